// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Observatories]: one member per column.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

class CObservatoriesSet : public dao::Recordset {
public:
    explicit CObservatoriesSet(dao::Database* db = nullptr);
    ~CObservatoriesSet() override;

    static constexpr const char* kClassName = "CObservatoriesSet";
    static constexpr int kFieldCount = 7;

    const char* ClassName() const override { return kClassName; }
    QString GetDefaultDBName() const override;
    QString GetDefaultSQL() const override;

    int m_nFields = kFieldCount;
    int32_t m_ID = 0;
    bool m_Selection = false;
    bool m_SelectionTemp = false;
    bool m_SelectionTemp_2 = false;
    QString m_ObservatoryID;
    QString m_ObservatoryName;
    QString m_Notes;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
