// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "WorkNamesSet.h"

void CWorkNamesSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Bool("[Selection]", m_Selection);
    fx.Double("[NumericOrder]", m_NumericOrder);
    fx.Text("[SpeciesName]", m_SpeciesName);
    fx.Text("[Part_1]", m_Part_1);
    fx.Text("[Part_2]", m_Part_2);
    fx.Text("[Part_3]", m_Part_3);
    fx.Text("[Part_4]", m_Part_4);
    fx.Bool("[PicklistSpecies]", m_PicklistSpecies);
    fx.Bool("[PicklistLowerPlants]", m_PicklistLowerPlants);
    fx.Bool("[PicklistAnimals]", m_PicklistAnimals);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
    fx.Text("[TextTemp_1]", m_TextTemp_1);
    fx.Text("[TextTemp_2]", m_TextTemp_2);
}
