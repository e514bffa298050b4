// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Orders]: one member per column.
#pragma once

#include "TableSet.h"

class COrdersSet : public schema::TableSet<COrdersSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "COrdersSet";
    static constexpr const char* kTable = "[Orders]";
    static constexpr int kFieldCount = 6;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_Order;
    QString m_Class;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
