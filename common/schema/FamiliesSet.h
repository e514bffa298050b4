// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Families]: one member per column.
#pragma once

#include "TableSet.h"

class CFamiliesSet : public schema::TableSet<CFamiliesSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CFamiliesSet";
    static constexpr const char* kTable = "[Families]";
    static constexpr int kFieldCount = 7;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_Family;
    QString m_Order;
    QString m_Description;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
