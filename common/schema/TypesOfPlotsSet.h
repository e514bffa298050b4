// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [TypesOfPlots]: one member per column.
#pragma once

#include "TableSet.h"

class CTypesOfPlotsSet : public schema::TableSet<CTypesOfPlotsSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CTypesOfPlotsSet";
    static constexpr const char* kTable = "[TypesOfPlots]";
    static constexpr int kFieldCount = 5;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_TypeOfPlot;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
