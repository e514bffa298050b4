// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Plots]: one member per column.
#pragma once

#include "TableSet.h"

// Holds one row of [Plots] as public members, 54 declared here and three selection flags from
// SelectionColumns, 57 in all as in kFieldCount. The constructors are inherited from TableSet, and
// the initialisers below still apply with them, so a new object starts with these defaults unless
// a base constructor changes them.
class CPlotsSet : public schema::TableSet<CPlotsSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CPlotsSet";
    static constexpr const char* kTable = "[Plots]";
    static constexpr int kFieldCount = 57;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    double m_NumericOrder = 0.0;
    QString m_PlotNumber;
    QString m_PNRALT;
    // Dates are kept as text, so a plain comparison goes character by character and puts "10"
    // before "9".
    QString m_Date;
    QString m_Country;
    QString m_AdministrationUnit;
    QString m_Locality;
    QString m_BioGeo;
    QString m_TypeOfPlot;
    // 0.0 is also a valid latitude and longitude, so the value alone does not tell an unset point
    // from one on the equator or the prime meridian.
    double m_LatiDecimalDegreeCenterPoint = 0.0;
    double m_LongDecimalDegreeCenterPoint = 0.0;
    double m_LatiDecimalDegreeCornerPoint = 0.0;
    double m_LongDecimalDegreeCornerPoint = 0.0;
    QString m_PointAccuracy;
    QString m_GPSMap;
    QString m_GridOfMap;
    QString m_MarkCode;
    QString m_KavObs;
    short m_KavHa = 0;
    short m_KavRank = 0;
    double m_PlotSize = 0.0;
    double m_PlotLength = 0.0;
    // The one number in this class that does not start at 0, so resetting a row by zeroing its
    // numbers would lose this default.
    double m_GridResolution = 1.0;
    QString m_Foto;
    QString m_NotesGeneral;
    QString m_HabitatType;
    QString m_Biome;
    QString m_JokerA;
    QString m_JokerB;
    int32_t m_SOTERUnitID = 0;
    QString m_Landscape;
    QString m_NotesLandscape;
    QString m_LndscpEl_ETerm;
    double m_LndscpEl_Height = 0.0;
    double m_LndscpEl_Width = 0.0;
    double m_LndscpEl_Depth = 0.0;
    double m_LndscpEl_Diameter = 0.0;
    QString m_SmallscEl_ETerm;
    double m_SmallscEl_height = 0.0;
    double m_SmallscEl_width = 0.0;
    double m_SmallscEl_depth = 0.0;
    double m_SmallscEl_diameter = 0.0;
    QString m_NotesSmallscEl;
    // Holds whole numbers only, unlike the two doubles after it: assigning 1234.6 stores 1234.
    short m_Altitude = 0;
    double m_Exposition = 0.0;
    double m_Inclination = 0.0;
    QString m_SlopeComplexity;
    QString m_SlopeShape;
    QString m_SlopePosition;
    QString m_SlopeEl_ETerm;
    QString m_NotesLocalTopo;
    QString m_TextTemp_1;
    QString m_TextTemp_2;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
