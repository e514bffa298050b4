// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Animals]: one member per column.
#pragma once

#include "TableSet.h"

class CAnimalsSet : public schema::TableSet<CAnimalsSet>,
    public schema::SelectionColumns,
    public schema::FindingColumns {
public:
    static constexpr const char* kClassName = "CAnimalsSet";
    static constexpr const char* kTable = "[Animals]";
    static constexpr int kFieldCount = 14;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_FieldName;
    QString m_Abundance;
    QString m_Notes;
    QString m_TextTemp_1;
    QString m_TextTemp_2;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
