// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Countries]: one member per column.
#pragma once

#include "TableSet.h"

class CCountriesSet : public schema::TableSet<CCountriesSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CCountriesSet";
    static constexpr const char* kTable = "[Countries]";
    static constexpr int kFieldCount = 7;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_Country;
    QString m_TextTemp_1;
    QString m_TextTemp_2;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
