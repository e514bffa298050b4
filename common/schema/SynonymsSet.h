// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Synonyms]: one member per column.
#pragma once

#include "TableSet.h"

class CSynonymsSet : public schema::TableSet<CSynonymsSet>,
    public schema::SelectionColumns,
    public schema::InfraspecificColumns {
public:
    static constexpr const char* kClassName = "CSynonymsSet";
    static constexpr const char* kTable = "[Synonyms]";
    static constexpr int kFieldCount = 16;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    double m_NumericOrder = 0.0;
    QString m_Genus;
    QString m_Epithet;
    QString m_SpeciesSynonym;
    QString m_SpeciesValidName;
    bool m_HomotypicSynonym = false;
    QString m_Notes;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
