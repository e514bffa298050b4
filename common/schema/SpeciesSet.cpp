// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "SpeciesSet.h"

// The 45 direct calls and the three Bind calls together cover the 65 columns of kFieldCount, which
// leaves 20 columns to the finding, leaf and shoot helpers. When checking the number, count what
// the helpers bind and not just the lines here.
void CSpeciesSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Bool("[Selection]", m_Selection);
    // Passes the same exchange object to an inherited helper, so its columns come between
    // [Selection] and [2ndCollNumber]. Moving the call would change the order in which columns are
    // exchanged.
    BindFindingColumns(fx);
    fx.Text("[2ndCollNumber]", m_2ndCollNumber);
    fx.Text("[CollNumberExtern]", m_CollNumberExtern);
    fx.Text("[FieldName]", m_FieldName);
    fx.Text("[2ndFieldName]", m_2ndFieldName);
    fx.Text("[Abundance]", m_Abundance);
    fx.Text("[Rank]", m_Rank);
    fx.Text("[LifeForm]", m_LifeForm);
    fx.Text("[GrowthForm]", m_GrowthForm);
    // Long goes with int32_t members, Double with double and Text with QString; the call has to
    // agree with the member's declared type.
    fx.Long("[LeafLength]", m_LeafLength);
    fx.Long("[LeafletLength]", m_LeafletLength);
    fx.Long("[LeafWidth]", m_LeafWidth);
    fx.Long("[LeafletWidth]", m_LeafletWidth);
    fx.Long("[LeafThickness]", m_LeafThickness);
    BindLeafColumns(fx);
    fx.Long("[Height]", m_Height);
    fx.Long("[Diameter]", m_Diameter);
    fx.Text("[GenPhenology]", m_GenPhenology);
    fx.Text("[VegPhenology]", m_VegPhenology);
    fx.Text("[FlowerColour]", m_FlowerColour);
    BindShootColumns(fx);
    fx.Text("[Remarks]", m_Remarks);
    fx.Text("[SafeSite]", m_SafeSite);
    fx.Text("[Habitat]", m_Habitat);
    fx.Text("[FAM]", m_FAM);
    fx.Text("[Autor]", m_Autor);
    fx.Text("[INCOLL]", m_INCOLL);
    fx.Double("[Birdview]", m_Birdview);
    // The digits are the column's name and not a number, so the leading zeros belong to it. The
    // brackets let a name that starts with a digit stand as an identifier in SQL.
    fx.Double("[00000005]", m_00000005);
    fx.Double("[00050015]", m_00050015);
    fx.Double("[00150050]", m_00150050);
    fx.Double("[00500100]", m_00500100);
    fx.Double("[01000200]", m_01000200);
    fx.Double("[02000500]", m_02000500);
    fx.Double("[05001000]", m_05001000);
    fx.Double("[10002000]", m_10002000);
    fx.Double("[20009999]", m_20009999);
    fx.Text("[Proposal]", m_Proposal);
    fx.Text("[Rationale]", m_Rationale);
    fx.Text("[DataSource]", m_DataSource);
    fx.Text("[TextTemp_1]", m_TextTemp_1);
    fx.Text("[TextTemp_2]", m_TextTemp_2);
    fx.Double("[Latitude]", m_Latitude);
    fx.Double("[Longitude]", m_Longitude);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
}
