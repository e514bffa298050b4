// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Authors]: one member per column.
#pragma once

#include "TableSet.h"

class CAuthorsSet : public schema::TableSet<CAuthorsSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CAuthorsSet";
    static constexpr const char* kTable = "[Authors]";
    static constexpr int kFieldCount = 5;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_Author;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
