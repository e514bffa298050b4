// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "SynonymsSet.h"

void CSynonymsSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Bool("[Selection]", m_Selection);
    fx.Double("[NumericOrder]", m_NumericOrder);
    fx.Text("[Genus]", m_Genus);
    fx.Text("[Epithet]", m_Epithet);
    BindInfraspecificColumns(fx);
    fx.Text("[SpeciesSynonym]", m_SpeciesSynonym);
    fx.Text("[SpeciesValidName]", m_SpeciesValidName);
    fx.Bool("[HomotypicSynonym]", m_HomotypicSynonym);
    fx.Text("[Notes]", m_Notes);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
}
