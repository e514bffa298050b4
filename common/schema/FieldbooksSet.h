// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Fieldbooks]: one member per column.
#pragma once

#include "TableSet.h"

class CFieldbooksSet : public schema::TableSet<CFieldbooksSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CFieldbooksSet";
    static constexpr const char* kTable = "[Fieldbooks]";
    static constexpr int kFieldCount = 5;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_Fieldbook;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
