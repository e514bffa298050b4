// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Taxa]: one member per column.
#pragma once

#include "TableSet.h"

class CTaxaSet : public schema::TableSet<CTaxaSet>,
    public schema::SelectionColumns,
    public schema::GenusEpithetColumns,
    public schema::InfraspecificColumns,
    public schema::LeafColumns,
    public schema::ShootColumns {
public:
    static constexpr const char* kClassName = "CTaxaSet";
    static constexpr const char* kTable = "[Taxa]";
    static constexpr int kFieldCount = 73;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    double m_NumericOrder = 0.0;
    QString m_SpeciesName;
    QString m_UsedFieldNames;
    QString m_LifeForm;
    QString m_GrowthForm;
    int32_t m_LeafLengthMean = 0;
    int32_t m_LeafLengthSpan = 0;
    int32_t m_LeafletLengthMean = 0;
    int32_t m_LeafletLengthSpan = 0;
    int32_t m_LeafWidthMean = 0;
    int32_t m_LeafWidthSpan = 0;
    int32_t m_LeafletWidthMean = 0;
    int32_t m_LeafletWidthSpan = 0;
    int32_t m_LeafThicknessMean = 0;
    int32_t m_LeafThicknessSpan = 0;
    QString m_FlowerColour1;
    QString m_FlowerColour2;
    QString m_Notes;
    QString m_GrazingValue;
    QString m_GrazingStatus;
    QString m_PlantSuccession;
    double m_AltitudeMean = 0.0;
    double m_AltitudeSpan = 0.0;
    double m_PlantHeightMean = 0.0;
    double m_PlantHeightSpan = 0.0;
    double m_PlantWidthMean = 0.0;
    double m_PlantWidthSpan = 0.0;
    QString m_Vulnerability;
    QString m_Endemism;
    QString m_Pallatability;
    QString m_Metabolism;
    QString m_Alien;
    QString m_Cites;
    QString m_ProtectedSpecies;
    QString m_FlowerType;
    QString m_FlowerSymmetry;
    QString m_SelfIncompatibility;
    double m_FlowerHeightMean = 0.0;
    double m_FlowerHeightSpan = 0.0;
    double m_FlowerWidthMean = 0.0;
    double m_FlowerWidthSpan = 0.0;
    double m_FlowerNumberMean = 0.0;
    double m_FlowerNumberSpan = 0.0;
    QString m_TextTemp_1;
    QString m_TextTemp_2;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
