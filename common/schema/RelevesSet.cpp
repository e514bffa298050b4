// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "RelevesSet.h"

// Ties each column of the table to the member that holds its value. The twenty calls match
// kFieldCount in the header, so a column added or dropped changes the calls, the members and that
// number together.
void CRelevesSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Text("[PlotNumber]", m_PlotNumber);
    fx.Text("[Date]", m_Date);
    // m_Selection, like the two SelectionTemp flags further down, is inherited from
    // schema::SelectionColumns. The three are bound singly because other columns stand between
    // them.
    fx.Bool("[Selection]", m_Selection);
    fx.Text("[ReleveNumber]", m_ReleveNumber);
    fx.Text("[ResponsiblePerson]", m_ResponsiblePerson);
    fx.Text("[Fieldbook]", m_Fieldbook);
    fx.Text("[Notes]", m_Notes);
    fx.Text("[JokerA]", m_JokerA);
    fx.Text("[JokerB]", m_JokerB);
    fx.Text("[Photo]", m_Photo);
    fx.Double("[NumericOrder]", m_NumericOrder);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
    fx.Text("[PlantFormation]", m_PlantFormation);
    fx.Text("[SpecVegPattern]", m_SpecVegPattern);
    fx.Text("[PlantCommunity]", m_PlantCommunity);
    fx.Double("[DiskPastureMetre]", m_DiskPastureMetre);
    fx.Text("[TextTemp_1]", m_TextTemp_1);
    fx.Text("[TextTemp_2]", m_TextTemp_2);
}
