// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [SynonymsLiterature]: one member per column.
#pragma once

#include "TableSet.h"

class CSynonymsLiteratureSet : public schema::TableSet<CSynonymsLiteratureSet> {
public:
    static constexpr const char* kClassName = "CSynonymsLiteratureSet";
    static constexpr const char* kTable = "[SynonymsLiterature]";
    static constexpr int kFieldCount = 4;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_SpeciesSynonym;
    QString m_LiteratureCode;
    QString m_Pages;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
