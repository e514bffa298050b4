// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "HabitatsSet.h"

CHabitatsSet::CHabitatsSet(dao::Database* db) : dao::Recordset(db) {}

CHabitatsSet::~CHabitatsSet() = default;

QString CHabitatsSet::GetDefaultDBName() const
{
    return dao::CurrentDatabasePath();
}

QString CHabitatsSet::GetDefaultSQL() const
{
    return QStringLiteral("[Habitats]");
}

void CHabitatsSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Bool("[Selection]", m_Selection);
    fx.Double("[NumericOrder]", m_NumericOrder);
    fx.Text("[PlotNumber]", m_PlotNumber);
    fx.Text("[Date]", m_Date);
    fx.Text("[Notes]", m_Notes);
    fx.Text("[MicroTopography]", m_MicroTopography);
    fx.Text("[Substrate]", m_Substrate);
    fx.Text("[Lithology]", m_Lithology);
    fx.Text("[SoilType]", m_SoilType);
    fx.Double("[SoilDepth]", m_SoilDepth);
    fx.Text("[LimitationCrust]", m_LimitationCrust);
    fx.Double("[FineMaterial]", m_FineMaterial);
    fx.Double("[Gravel]", m_Gravel);
    fx.Double("[StonesSmall]", m_StonesSmall);
    fx.Double("[StonesMedium]", m_StonesMedium);
    fx.Double("[StonesLarge]", m_StonesLarge);
    fx.Double("[Bolders]", m_Bolders);
    fx.Double("[RockOutcrops]", m_RockOutcrops);
    fx.Double("[AbioticCrust]", m_AbioticCrust);
    fx.Double("[BioticCrust]", m_BioticCrust);
    fx.Double("[DeadWood]", m_DeadWood);
    fx.Double("[StandingDeadWood]", m_StandingDeadWood);
    fx.Double("[WoodyTopsoilLitter]", m_WoodyTopsoilLitter);
    fx.Double("[SoftLitter]", m_SoftLitter);
    fx.Double("[Dung]", m_Dung);
    fx.Double("[LichensCover]", m_LichensCover);
    fx.Short("[LichensHeight]", m_LichensHeight);
    fx.Double("[MossesCover]", m_MossesCover);
    fx.Short("[MossesHeight]", m_MossesHeight);
    fx.Double("[GramineaeCover]", m_GramineaeCover);
    fx.Short("[GramineaeHeight]", m_GramineaeHeight);
    fx.Text("[TermiteMounds]", m_TermiteMounds);
    fx.Text("[OtherBioticSoil]", m_OtherBioticSoil);
    fx.Text("[GeologicalFormation]", m_GeologicalFormation);
    fx.Text("[WindErosion]", m_WindErosion);
    fx.Text("[WindDeposition]", m_WindDeposition);
    fx.Text("[ShiftingSand]", m_ShiftingSand);
    fx.Text("[SheetErosion]", m_SheetErosion);
    fx.Text("[RillErosion]", m_RillErosion);
    fx.Text("[GulleyErosion]", m_GulleyErosion);
    fx.Text("[WaterDeposition]", m_WaterDeposition);
    fx.Text("[TextureClassByHoriba]", m_TextureClassByHoriba);
    fx.Text("[TextureClassBySediment]", m_TextureClassBySediment);
    fx.Text("[TextureClassByFingerTest]", m_TextureClassByFingerTest);
    fx.Text("[MicrostructureClass]", m_MicrostructureClass);
    fx.Text("[MicrostructureDevelopment]", m_MicrostructureDevelopment);
    fx.Double("[FineClayHoriba]", m_FineClayHoriba);
    fx.Double("[FineClaySediment]", m_FineClaySediment);
    fx.Double("[FineClayFingerTest]", m_FineClayFingerTest);
    fx.Double("[MiddleClayHoriba]", m_MiddleClayHoriba);
    fx.Double("[MiddleClaySediment]", m_MiddleClaySediment);
    fx.Double("[MiddleClayFingerTest]", m_MiddleClayFingerTest);
    fx.Double("[CoarseClayHoriba]", m_CoarseClayHoriba);
    fx.Double("[CoarseClaySediment]", m_CoarseClaySediment);
    fx.Double("[CoarseClayFingerTest]", m_CoarseClayFingerTest);
    fx.Double("[TotalClayHoriba]", m_TotalClayHoriba);
    fx.Double("[TotalClaySediment]", m_TotalClaySediment);
    fx.Double("[TotalClayFingerTest]", m_TotalClayFingerTest);
    fx.Double("[FineSiltHoriba]", m_FineSiltHoriba);
    fx.Double("[FineSiltSediment]", m_FineSiltSediment);
    fx.Double("[FineSiltFingerTest]", m_FineSiltFingerTest);
    fx.Double("[MiddleSiltHoriba]", m_MiddleSiltHoriba);
    fx.Double("[MiddleSiltSediment]", m_MiddleSiltSediment);
    fx.Double("[MiddleSiltFingerTest]", m_MiddleSiltFingerTest);
    fx.Double("[CoarseSiltHoriba]", m_CoarseSiltHoriba);
    fx.Double("[CoarseSiltSediment]", m_CoarseSiltSediment);
    fx.Double("[CoarseSiltFingerTest]", m_CoarseSiltFingerTest);
    fx.Double("[TotalSiltHoriba]", m_TotalSiltHoriba);
    fx.Double("[TotalSiltSediment]", m_TotalSiltSediment);
    fx.Double("[TotalSiltFingerTest]", m_TotalSiltFingerTest);
    fx.Double("[FineSandHoriba]", m_FineSandHoriba);
    fx.Double("[FineSandSediment]", m_FineSandSediment);
    fx.Double("[FineSandFingerTest]", m_FineSandFingerTest);
    fx.Double("[MiddleSandHoriba]", m_MiddleSandHoriba);
    fx.Double("[MiddleSandSediment]", m_MiddleSandSediment);
    fx.Double("[MiddleSandFingerTest]", m_MiddleSandFingerTest);
    fx.Double("[CoarseSandHoriba]", m_CoarseSandHoriba);
    fx.Double("[CoarseSandSediment]", m_CoarseSandSediment);
    fx.Double("[CoarseSandFingerTest]", m_CoarseSandFingerTest);
    fx.Double("[TotalSandHoriba]", m_TotalSandHoriba);
    fx.Double("[TotalSandSediment]", m_TotalSandSediment);
    fx.Double("[TotalSandFingerTest]", m_TotalSandFingerTest);
    fx.Double("[FineSceletonHoriba]", m_FineSceletonHoriba);
    fx.Double("[FineSceletonSediment]", m_FineSceletonSediment);
    fx.Double("[FineSceletonFingerTest]", m_FineSceletonFingerTest);
    fx.Text("[ColorField]", m_ColorField);
    fx.Text("[ColorMunsellDryHue]", m_ColorMunsellDryHue);
    fx.Double("[ColorMunsellDryValue]", m_ColorMunsellDryValue);
    fx.Double("[ColorMunsellDryChroma]", m_ColorMunsellDryChroma);
    fx.Text("[ColorMunsellWetHue]", m_ColorMunsellWetHue);
    fx.Double("[ColorMunsellWetValue]", m_ColorMunsellWetValue);
    fx.Double("[ColorMunsellWetChroma]", m_ColorMunsellWetChroma);
    fx.Double("[PHValueInWater]", m_PHValueInWater);
    fx.Double("[PHValueInCaCl2]", m_PHValueInCaCl2);
    fx.Double("[ConductivityInWater25]", m_ConductivityInWater25);
    fx.Double("[ConductivityInWater50]", m_ConductivityInWater50);
    fx.Short("[Carbonate_HCl-10]", m_Carbonate_HCl_10);
    fx.Double("[CoarseMaterial]", m_CoarseMaterial);
    fx.Double("[MammalActivity]", m_MammalActivity);
    fx.Bool("[SoilAnalyzed]", m_SoilAnalyzed);
    fx.Bool("[SampleCollected]", m_SampleCollected);
    fx.Text("[SampleDepository]", m_SampleDepository);
    fx.Double("[Fluoride]", m_Fluoride);
    fx.Double("[Chloride]", m_Chloride);
    fx.Double("[Bromide]", m_Bromide);
    fx.Double("[Nitrate]", m_Nitrate);
    fx.Double("[Nitrite]", m_Nitrite);
    fx.Double("[Phosphate]", m_Phosphate);
    fx.Double("[Sulfate]", m_Sulfate);
    fx.Double("[Lithium]", m_Lithium);
    fx.Double("[Sodium]", m_Sodium);
    fx.Double("[Ammonium]", m_Ammonium);
    fx.Double("[Potassium]", m_Potassium);
    fx.Double("[Magnesium]", m_Magnesium);
    fx.Double("[Calcium]", m_Calcium);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
}
