// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Genera]: one member per column.
#pragma once

#include "TableSet.h"

class CGeneraSet : public schema::TableSet<CGeneraSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CGeneraSet";
    static constexpr const char* kTable = "[Genera]";
    static constexpr int kFieldCount = 7;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_Genus;
    QString m_Family;
    QString m_Description;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
