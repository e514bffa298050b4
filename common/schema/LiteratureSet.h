// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Literature]: one member per column.
#pragma once

#include "TableSet.h"

class CLiteratureSet : public schema::TableSet<CLiteratureSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CLiteratureSet";
    static constexpr const char* kTable = "[Literature]";
    static constexpr int kFieldCount = 6;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_LiteratureText;
    QString m_LiteratureCode;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
