// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "PlotsSet.h"

// Binds the 57 columns of [Plots], 54 to members of CPlotsSet and three to the inherited selection
// flags. Each call pairs a bracketed column name with the member of that name after m_. The
// compiler sees the column name only as text, so it cannot notice a misspelled column, nor two
// members of the same type that have changed places.
void CPlotsSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Bool("[Selection]", m_Selection);
    fx.Double("[NumericOrder]", m_NumericOrder);
    fx.Text("[PlotNumber]", m_PlotNumber);
    fx.Text("[PNRALT]", m_PNRALT);
    fx.Text("[Date]", m_Date);
    fx.Text("[Country]", m_Country);
    fx.Text("[AdministrationUnit]", m_AdministrationUnit);
    fx.Text("[Locality]", m_Locality);
    fx.Text("[BioGeo]", m_BioGeo);
    fx.Text("[TypeOfPlot]", m_TypeOfPlot);
    // Latitude comes before longitude in both pairs, and all four are doubles, so an exchange of
    // the two would compile without a message.
    fx.Double("[LatiDecimalDegreeCenterPoint]", m_LatiDecimalDegreeCenterPoint);
    fx.Double("[LongDecimalDegreeCenterPoint]", m_LongDecimalDegreeCenterPoint);
    fx.Double("[LatiDecimalDegreeCornerPoint]", m_LatiDecimalDegreeCornerPoint);
    fx.Double("[LongDecimalDegreeCornerPoint]", m_LongDecimalDegreeCornerPoint);
    fx.Text("[PointAccuracy]", m_PointAccuracy);
    fx.Text("[GPSMap]", m_GPSMap);
    fx.Text("[GridOfMap]", m_GridOfMap);
    fx.Text("[MarkCode]", m_MarkCode);
    fx.Text("[KavObs]", m_KavObs);
    fx.Short("[KavHa]", m_KavHa);
    fx.Short("[KavRank]", m_KavRank);
    fx.Double("[PlotSize]", m_PlotSize);
    fx.Double("[PlotLength]", m_PlotLength);
    fx.Double("[GridResolution]", m_GridResolution);
    fx.Text("[Foto]", m_Foto);
    fx.Text("[NotesGeneral]", m_NotesGeneral);
    fx.Text("[HabitatType]", m_HabitatType);
    fx.Text("[Biome]", m_Biome);
    fx.Text("[JokerA]", m_JokerA);
    fx.Text("[JokerB]", m_JokerB);
    // Long means a 32-bit value here and goes with an int32_t member, as for the ID; the smaller
    // whole numbers of this table go through Short.
    fx.Long("[SOTERUnitID]", m_SOTERUnitID);
    fx.Text("[Landscape]", m_Landscape);
    fx.Text("[NotesLandscape]", m_NotesLandscape);
    fx.Text("[LndscpEl_ETerm]", m_LndscpEl_ETerm);
    fx.Double("[LndscpEl_Height]", m_LndscpEl_Height);
    fx.Double("[LndscpEl_Width]", m_LndscpEl_Width);
    fx.Double("[LndscpEl_Depth]", m_LndscpEl_Depth);
    fx.Double("[LndscpEl_Diameter]", m_LndscpEl_Diameter);
    fx.Text("[SmallscEl_ETerm]", m_SmallscEl_ETerm);
    // The four sizes of this group are written in lower case, unlike those of the LndscpEl_ group
    // above. C++ names are case-sensitive, so a line copied from there fails to compile until the
    // member name is adapted.
    fx.Double("[SmallscEl_height]", m_SmallscEl_height);
    fx.Double("[SmallscEl_width]", m_SmallscEl_width);
    fx.Double("[SmallscEl_depth]", m_SmallscEl_depth);
    fx.Double("[SmallscEl_diameter]", m_SmallscEl_diameter);
    fx.Text("[NotesSmallscEl]", m_NotesSmallscEl);
    fx.Short("[Altitude]", m_Altitude);
    fx.Double("[Exposition]", m_Exposition);
    fx.Double("[Inclination]", m_Inclination);
    fx.Text("[SlopeComplexity]", m_SlopeComplexity);
    fx.Text("[SlopeShape]", m_SlopeShape);
    fx.Text("[SlopePosition]", m_SlopePosition);
    fx.Text("[SlopeEl_ETerm]", m_SlopeEl_ETerm);
    fx.Text("[NotesLocalTopo]", m_NotesLocalTopo);
    fx.Text("[TextTemp_1]", m_TextTemp_1);
    fx.Text("[TextTemp_2]", m_TextTemp_2);
    // The selection flags are not adjacent: m_Selection is bound second, these two last.
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
}
