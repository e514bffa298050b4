// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Animals]: one member per column.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

class CAnimalsSet : public dao::Recordset {
public:
    explicit CAnimalsSet(dao::Database* db = nullptr);
    ~CAnimalsSet() override;

    static constexpr const char* kClassName = "CAnimalsSet";
    static constexpr int kFieldCount = 14;

    const char* ClassName() const override { return kClassName; }
    QString GetDefaultDBName() const override;
    QString GetDefaultSQL() const override;

    int m_nFields = kFieldCount;
    int32_t m_ID = 0;
    bool m_Selection = false;
    double m_NumericOrder = 0.0;
    QString m_PlotNumber;
    QString m_Date;
    QString m_SpeciesName;
    QString m_CollectionNumber;
    QString m_FieldName;
    QString m_Abundance;
    QString m_Notes;
    QString m_TextTemp_1;
    QString m_TextTemp_2;
    bool m_SelectionTemp = false;
    bool m_SelectionTemp_2 = false;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
