// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Colours]: one member per column.
#pragma once

#include "TableSet.h"

class CColoursSet : public schema::TableSet<CColoursSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CColoursSet";
    static constexpr const char* kTable = "[Colours]";
    static constexpr int kFieldCount = 7;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_ColourTerm;
    int32_t m_ColourRGB = 0;
    QString m_Notes;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
