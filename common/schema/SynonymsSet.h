// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Synonyms]: one member per column.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

class CSynonymsSet : public dao::Recordset {
public:
    explicit CSynonymsSet(dao::Database* db = nullptr);
    ~CSynonymsSet() override;

    static constexpr const char* kClassName = "CSynonymsSet";
    static constexpr int kFieldCount = 16;

    const char* ClassName() const override { return kClassName; }
    QString GetDefaultDBName() const override;
    QString GetDefaultSQL() const override;

    int m_nFields = kFieldCount;
    int32_t m_ID = 0;
    bool m_Selection = false;
    double m_NumericOrder = 0.0;
    QString m_Genus;
    QString m_Epithet;
    QString m_AuthorEpithet;
    QString m_SubSpecies;
    QString m_AuthorSsp;
    QString m_Variety;
    QString m_AuthorVar;
    QString m_SpeciesSynonym;
    QString m_SpeciesValidName;
    bool m_HomotypicSynonym = false;
    QString m_Notes;
    bool m_SelectionTemp = false;
    bool m_SelectionTemp_2 = false;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
