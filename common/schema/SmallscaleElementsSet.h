// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [SmallscaleElements]: one member per column.
#pragma once

#include "TableSet.h"

class CSmallscaleElementsSet : public schema::TableSet<CSmallscaleElementsSet>,
    public schema::SelectionColumns,
    public schema::TermColumns {
public:
    static constexpr const char* kClassName = "CSmallscaleElementsSet";
    static constexpr const char* kTable = "[SmallscaleElements]";
    static constexpr int kFieldCount = 14;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    bool m_Height = false;
    bool m_Width = false;
    bool m_Depth = false;
    bool m_Diameter = false;
    double m_NumericOrder = 0.0;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
