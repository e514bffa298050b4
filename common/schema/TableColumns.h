// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// Runs of columns that several tables carry in the same order; a record-set class
// that carries a whole run derives from its struct and binds it by its Bind call.
#pragma once

#include <QString>
#include <cstdint>

namespace dao {
class FieldExchange;
}

namespace schema {

// Where, when and what was found.
struct FindingColumns {
    double m_NumericOrder = 0.0;
    QString m_PlotNumber;
    QString m_Date;
    QString m_SpeciesName;
    QString m_CollectionNumber;

    void BindFindingColumns(dao::FieldExchange& fx);
};

// The genus and the epithet of a name with their cf marks.
struct GenusEpithetColumns {
    bool m_CfGenus = false;
    QString m_Genus;
    bool m_CfEpithet = false;
    QString m_Epithet;

    void BindGenusEpithetColumns(dao::FieldExchange& fx);
};

// The author of the epithet, the subspecies and the variety of a name.
struct InfraspecificColumns {
    QString m_AuthorEpithet;
    QString m_SubSpecies;
    QString m_AuthorSsp;
    QString m_Variety;
    QString m_AuthorVar;

    void BindInfraspecificColumns(dao::FieldExchange& fx);
};

// The leaves' and the roots' kinds.
struct LeafColumns {
    QString m_LeafForm;
    QString m_LeafletForm;
    QString m_LeafPersistenceType;
    QString m_LeafConsistency;
    QString m_LeafType;
    QString m_RootType;

    void BindLeafColumns(dao::FieldExchange& fx);
};

// The shoots', fruits' and diaspores' kinds, the duration and the photographs.
struct ShootColumns {
    QString m_ShootType;
    QString m_ShootConsistency;
    QString m_StemColour;
    QString m_FruitType;
    QString m_DiasporeDispersalType;
    QString m_DiasporeSize;
    QString m_SubStorageOrgans;
    QString m_Duration;
    QString m_Photographs;

    void BindShootColumns(dao::FieldExchange& fx);
};

// A term in three languages, its synonyms and its description.
struct TermColumns {
    QString m_EnglishTerm;
    QString m_GermanTerm;
    QString m_FrenchTerm;
    QString m_Synonyms;
    QString m_ShortDescription;

    void BindTermColumns(dao::FieldExchange& fx);
};

} // namespace schema
