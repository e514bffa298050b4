// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "LandUsesSet.h"

// Binds the 21 columns of [LandUses], 18 to members of the class itself and three to the inherited
// selection flags.
void CLandUsesSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Bool("[Selection]", m_Selection);
    fx.Double("[NumericOrder]", m_NumericOrder);
    fx.Text("[PlotNumber]", m_PlotNumber);
    fx.Text("[Date]", m_Date);
    // The presence and effect columns are text, not yes/no values, so they have to be tested by
    // content and not as a bool.
    fx.Text("[CattlePresence]", m_CattlePresence);
    fx.Text("[SheepPresence]", m_SheepPresence);
    fx.Text("[GoatsPresence]", m_GoatsPresence);
    fx.Text("[DonkeysPresence]", m_DonkeysPresence);
    fx.Text("[HorsesPresence]", m_HorsesPresence);
    fx.Text("[GameAndOtherPresence]", m_GameAndOtherPresence);
    fx.Text("[BushEncroachmentEffects]", m_BushEncroachmentEffects);
    fx.Text("[GrazingEffects]", m_GrazingEffects);
    fx.Text("[BrowsingEffects]", m_BrowsingEffects);
    fx.Text("[WoodCuttingEffects]", m_WoodCuttingEffects);
    fx.Text("[TramplingEffects]", m_TramplingEffects);
    fx.Text("[OtherLandUseEffects]", m_OtherLandUseEffects);
    fx.Text("[OtherLandUseDescription]", m_OtherLandUseDescription);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
    // Bound after the temporary flags here but before them in CIndividualsSet, so the position of
    // a column in one set tells nothing about another.
    fx.Text("[Notes]", m_Notes);
}
