// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [TaxaLiterature]: one member per column.
#pragma once

#include "TableSet.h"

class CTaxaLiteratureSet : public schema::TableSet<CTaxaLiteratureSet> {
public:
    static constexpr const char* kClassName = "CTaxaLiteratureSet";
    static constexpr const char* kTable = "[TaxaLiterature]";
    static constexpr int kFieldCount = 4;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_LiteratureCode;
    QString m_Pages;
    QString m_SpeciesName;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
