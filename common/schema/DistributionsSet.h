// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Distributions]: one member per column.
#pragma once

#include "TableSet.h"

class CDistributionsSet : public schema::TableSet<CDistributionsSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CDistributionsSet";
    static constexpr const char* kTable = "[Distributions]";
    static constexpr int kFieldCount = 6;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_DistributionCode;
    QString m_DistributionText;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
