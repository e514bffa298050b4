// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Habitats]: one member per column.
#pragma once

#include "TableSet.h"

// Holds one row of [Habitats] as plain public members: 115 declared here and three selection flags
// inherited from SelectionColumns, which together make the 118 of kFieldCount. The class passes
// itself to TableSet as a template argument, so the base can read the static constants below
// without a virtual call. DoFieldExchange ties members to columns, so a new column changes the
// member list, the exchange and the count together. Related numbers sit side by side as
// independent columns, and nothing here derives one from another.
class CHabitatsSet : public schema::TableSet<CHabitatsSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CHabitatsSet";
    // The square brackets are part of the string and quote the name for Access SQL, so a
    // comparison with a bare table name has to allow for them.
    static constexpr const char* kTable = "[Habitats]";
    static constexpr int kFieldCount = 118;

    using TableSet::TableSet;

    // A fixed 32-bit type, because a C++ long is 64 bits wide on some platforms.
    int32_t m_ID = 0;
    double m_NumericOrder = 0.0;
    QString m_PlotNumber;
    QString m_Date;
    QString m_Notes;
    QString m_MicroTopography;
    QString m_Substrate;
    QString m_Lithology;
    QString m_SoilType;
    double m_SoilDepth = 0.0;
    QString m_LimitationCrust;
    double m_FineMaterial = 0.0;
    double m_Gravel = 0.0;
    double m_StonesSmall = 0.0;
    double m_StonesMedium = 0.0;
    double m_StonesLarge = 0.0;
    double m_Bolders = 0.0;
    double m_RockOutcrops = 0.0;
    double m_AbioticCrust = 0.0;
    double m_BioticCrust = 0.0;
    double m_DeadWood = 0.0;
    double m_StandingDeadWood = 0.0;
    double m_WoodyTopsoilLitter = 0.0;
    double m_SoftLitter = 0.0;
    double m_Dung = 0.0;
    double m_LichensCover = 0.0;
    // The heights are whole numbers, unlike the cover values next to them: assigning 2.7 stores 2.
    short m_LichensHeight = 0;
    double m_MossesCover = 0.0;
    short m_MossesHeight = 0;
    double m_GramineaeCover = 0.0;
    short m_GramineaeHeight = 0;
    QString m_TermiteMounds;
    QString m_OtherBioticSoil;
    QString m_GeologicalFormation;
    QString m_WindErosion;
    QString m_WindDeposition;
    QString m_ShiftingSand;
    QString m_SheetErosion;
    QString m_RillErosion;
    QString m_GulleyErosion;
    QString m_WaterDeposition;
    QString m_TextureClassByHoriba;
    QString m_TextureClassBySediment;
    QString m_TextureClassByFingerTest;
    QString m_MicrostructureClass;
    QString m_MicrostructureDevelopment;
    // Thirteen fractions by three suffixes (Horiba, Sediment, FingerTest) give the 39 members down
    // to m_FineSceletonFingerTest. Keep to one suffix when values are added or compared.
    double m_FineClayHoriba = 0.0;
    double m_FineClaySediment = 0.0;
    double m_FineClayFingerTest = 0.0;
    double m_MiddleClayHoriba = 0.0;
    double m_MiddleClaySediment = 0.0;
    double m_MiddleClayFingerTest = 0.0;
    double m_CoarseClayHoriba = 0.0;
    double m_CoarseClaySediment = 0.0;
    double m_CoarseClayFingerTest = 0.0;
    // Stored, not computed: writing 10, 5 and 5 to the fine, middle and coarse clay with this
    // suffix leaves the total at 0.0 until it is set as well.
    double m_TotalClayHoriba = 0.0;
    double m_TotalClaySediment = 0.0;
    double m_TotalClayFingerTest = 0.0;
    double m_FineSiltHoriba = 0.0;
    double m_FineSiltSediment = 0.0;
    double m_FineSiltFingerTest = 0.0;
    double m_MiddleSiltHoriba = 0.0;
    double m_MiddleSiltSediment = 0.0;
    double m_MiddleSiltFingerTest = 0.0;
    double m_CoarseSiltHoriba = 0.0;
    double m_CoarseSiltSediment = 0.0;
    double m_CoarseSiltFingerTest = 0.0;
    double m_TotalSiltHoriba = 0.0;
    double m_TotalSiltSediment = 0.0;
    double m_TotalSiltFingerTest = 0.0;
    double m_FineSandHoriba = 0.0;
    double m_FineSandSediment = 0.0;
    double m_FineSandFingerTest = 0.0;
    double m_MiddleSandHoriba = 0.0;
    double m_MiddleSandSediment = 0.0;
    double m_MiddleSandFingerTest = 0.0;
    double m_CoarseSandHoriba = 0.0;
    double m_CoarseSandSediment = 0.0;
    double m_CoarseSandFingerTest = 0.0;
    double m_TotalSandHoriba = 0.0;
    double m_TotalSandSediment = 0.0;
    double m_TotalSandFingerTest = 0.0;
    double m_FineSceletonHoriba = 0.0;
    double m_FineSceletonSediment = 0.0;
    double m_FineSceletonFingerTest = 0.0;
    QString m_ColorField;
    // A Munsell colour takes three members, with the hue as text because it mixes digits and
    // letters: 10YR 5/3 becomes hue "10YR", value 5 and chroma 3.
    QString m_ColorMunsellDryHue;
    double m_ColorMunsellDryValue = 0.0;
    double m_ColorMunsellDryChroma = 0.0;
    QString m_ColorMunsellWetHue;
    double m_ColorMunsellWetValue = 0.0;
    double m_ColorMunsellWetChroma = 0.0;
    double m_PHValueInWater = 0.0;
    double m_PHValueInCaCl2 = 0.0;
    double m_ConductivityInWater25 = 0.0;
    double m_ConductivityInWater50 = 0.0;
    short m_Carbonate_HCl_10 = 0;
    double m_CoarseMaterial = 0.0;
    double m_MammalActivity = 0.0;
    bool m_SoilAnalyzed = false;
    bool m_SampleCollected = false;
    QString m_SampleDepository;
    double m_Fluoride = 0.0;
    double m_Chloride = 0.0;
    double m_Bromide = 0.0;
    double m_Nitrate = 0.0;
    double m_Nitrite = 0.0;
    double m_Phosphate = 0.0;
    double m_Sulfate = 0.0;
    double m_Lithium = 0.0;
    double m_Sodium = 0.0;
    double m_Ammonium = 0.0;
    double m_Potassium = 0.0;
    double m_Magnesium = 0.0;
    double m_Calcium = 0.0;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
