// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "TableColumns.h"

#include "dao/Recordset.h"

namespace schema {

void FindingColumns::BindFindingColumns(dao::FieldExchange& fx)
{
    fx.Double("[NumericOrder]", m_NumericOrder);
    fx.Text("[PlotNumber]", m_PlotNumber);
    fx.Text("[Date]", m_Date);
    fx.Text("[SpeciesName]", m_SpeciesName);
    fx.Text("[CollectionNumber]", m_CollectionNumber);
}

void GenusEpithetColumns::BindGenusEpithetColumns(dao::FieldExchange& fx)
{
    fx.Bool("[CfGenus]", m_CfGenus);
    fx.Text("[Genus]", m_Genus);
    fx.Bool("[CfEpithet]", m_CfEpithet);
    fx.Text("[Epithet]", m_Epithet);
}

void InfraspecificColumns::BindInfraspecificColumns(dao::FieldExchange& fx)
{
    fx.Text("[AuthorEpithet]", m_AuthorEpithet);
    fx.Text("[SubSpecies]", m_SubSpecies);
    fx.Text("[AuthorSsp]", m_AuthorSsp);
    fx.Text("[Variety]", m_Variety);
    fx.Text("[AuthorVar]", m_AuthorVar);
}

void LeafColumns::BindLeafColumns(dao::FieldExchange& fx)
{
    fx.Text("[LeafForm]", m_LeafForm);
    fx.Text("[LeafletForm]", m_LeafletForm);
    fx.Text("[LeafPersistenceType]", m_LeafPersistenceType);
    fx.Text("[LeafConsistency]", m_LeafConsistency);
    fx.Text("[LeafType]", m_LeafType);
    fx.Text("[RootType]", m_RootType);
}

void ShootColumns::BindShootColumns(dao::FieldExchange& fx)
{
    fx.Text("[ShootType]", m_ShootType);
    fx.Text("[ShootConsistency]", m_ShootConsistency);
    fx.Text("[StemColour]", m_StemColour);
    fx.Text("[FruitType]", m_FruitType);
    fx.Text("[DiasporeDispersalType]", m_DiasporeDispersalType);
    fx.Text("[DiasporeSize]", m_DiasporeSize);
    fx.Text("[SubStorageOrgans]", m_SubStorageOrgans);
    fx.Text("[Duration]", m_Duration);
    fx.Text("[Photographs]", m_Photographs);
}

void TermColumns::BindTermColumns(dao::FieldExchange& fx)
{
    fx.Text("[EnglishTerm]", m_EnglishTerm);
    fx.Text("[GermanTerm]", m_GermanTerm);
    fx.Text("[FrenchTerm]", m_FrenchTerm);
    fx.Text("[Synonyms]", m_Synonyms);
    fx.Text("[ShortDescription]", m_ShortDescription);
}

} // namespace schema
