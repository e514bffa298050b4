// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [TaxaDistributions]: one member per column.
#pragma once

#include "TableSet.h"

class CTaxaDistributionsSet : public schema::TableSet<CTaxaDistributionsSet> {
public:
    static constexpr const char* kClassName = "CTaxaDistributionsSet";
    static constexpr const char* kTable = "[TaxaDistributions]";
    static constexpr int kFieldCount = 3;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_DistributionCode;
    QString m_SpeciesName;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
