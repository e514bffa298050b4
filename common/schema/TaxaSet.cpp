// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "TaxaSet.h"

void CTaxaSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Bool("[Selection]", m_Selection);
    fx.Double("[NumericOrder]", m_NumericOrder);
    BindGenusEpithetColumns(fx);
    BindInfraspecificColumns(fx);
    fx.Text("[SpeciesName]", m_SpeciesName);
    fx.Text("[UsedFieldNames]", m_UsedFieldNames);
    fx.Text("[LifeForm]", m_LifeForm);
    fx.Text("[GrowthForm]", m_GrowthForm);
    fx.Long("[LeafLengthMean]", m_LeafLengthMean);
    fx.Long("[LeafLengthSpan]", m_LeafLengthSpan);
    fx.Long("[LeafletLengthMean]", m_LeafletLengthMean);
    fx.Long("[LeafletLengthSpan]", m_LeafletLengthSpan);
    fx.Long("[LeafWidthMean]", m_LeafWidthMean);
    fx.Long("[LeafWidthSpan]", m_LeafWidthSpan);
    fx.Long("[LeafletWidthMean]", m_LeafletWidthMean);
    fx.Long("[LeafletWidthSpan]", m_LeafletWidthSpan);
    fx.Long("[LeafThicknessMean]", m_LeafThicknessMean);
    fx.Long("[LeafThicknessSpan]", m_LeafThicknessSpan);
    BindLeafColumns(fx);
    fx.Text("[FlowerColour1]", m_FlowerColour1);
    fx.Text("[FlowerColour2]", m_FlowerColour2);
    BindShootColumns(fx);
    fx.Text("[Notes]", m_Notes);
    fx.Text("[GrazingValue]", m_GrazingValue);
    fx.Text("[GrazingStatus]", m_GrazingStatus);
    fx.Text("[PlantSuccession]", m_PlantSuccession);
    fx.Double("[AltitudeMean]", m_AltitudeMean);
    fx.Double("[AltitudeSpan]", m_AltitudeSpan);
    fx.Double("[PlantHeightMean]", m_PlantHeightMean);
    fx.Double("[PlantHeightSpan]", m_PlantHeightSpan);
    fx.Double("[PlantWidthMean]", m_PlantWidthMean);
    fx.Double("[PlantWidthSpan]", m_PlantWidthSpan);
    fx.Text("[Vulnerability]", m_Vulnerability);
    fx.Text("[Endemism]", m_Endemism);
    fx.Text("[Pallatability]", m_Pallatability);
    fx.Text("[Metabolism]", m_Metabolism);
    fx.Text("[Alien]", m_Alien);
    fx.Text("[Cites]", m_Cites);
    fx.Text("[ProtectedSpecies]", m_ProtectedSpecies);
    fx.Text("[FlowerType]", m_FlowerType);
    fx.Text("[FlowerSymmetry]", m_FlowerSymmetry);
    fx.Text("[SelfIncompatibility]", m_SelfIncompatibility);
    fx.Double("[FlowerHeightMean]", m_FlowerHeightMean);
    fx.Double("[FlowerHeightSpan]", m_FlowerHeightSpan);
    fx.Double("[FlowerWidthMean]", m_FlowerWidthMean);
    fx.Double("[FlowerWidthSpan]", m_FlowerWidthSpan);
    fx.Double("[FlowerNumberMean]", m_FlowerNumberMean);
    fx.Double("[FlowerNumberSpan]", m_FlowerNumberSpan);
    fx.Text("[TextTemp_1]", m_TextTemp_1);
    fx.Text("[TextTemp_2]", m_TextTemp_2);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
}
