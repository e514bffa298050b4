// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [SlopeElements]: one member per column.
#pragma once

#include "TableSet.h"

class CSlopeElementsSet : public schema::TableSet<CSlopeElementsSet>,
    public schema::SelectionColumns,
    public schema::TermColumns {
public:
    static constexpr const char* kClassName = "CSlopeElementsSet";
    static constexpr const char* kTable = "[SlopeElements]";
    static constexpr int kFieldCount = 10;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    double m_NumericOrder = 0.0;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
