// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [ReleveStructure]: one member per column.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

class CReleveStructureSet : public dao::Recordset {
public:
    explicit CReleveStructureSet(dao::Database* db = nullptr);
    ~CReleveStructureSet() override;

    static constexpr const char* kClassName = "CReleveStructureSet";
    static constexpr int kFieldCount = 7;

    const char* ClassName() const override { return kClassName; }
    QString GetDefaultDBName() const override;
    QString GetDefaultSQL() const override;

    int m_nFields = kFieldCount;
    int32_t m_ID = 0;
    QString m_ReleveNumber;
    QString m_VegetationClass;
    QString m_LayerCode;
    QString m_Value = QStringLiteral("0.0");
    bool m_SelectionTemp = false;
    bool m_SelectionTemp_2 = false;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
