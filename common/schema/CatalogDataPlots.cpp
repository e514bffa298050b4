// Field and index rows of plots and observatories, in catalog order.
#include "CatalogData.h"

namespace schema::data {

namespace {

// Constant rows describe columns and indexes, and the TableInfo objects at the end tie each pair
// of arrays to a table name, so adding a column means adding a row here. The array length follows
// from the initialiser, with no count to update. Defaults are written as text whatever the column
// type, so numbers and booleans are quoted too. Altitude starts at -999 because 0 is a real
// height, and KavHa and KavRank start at -1. All three are dbInteger, 16 bits wide, so 32767 is
// their largest value. A dbText column holds at most 255 characters; longer text needs dbMemo, as
// in NotesGeneral.
constexpr FieldRow kPlotsFields[] = {
    kIDFieldRow,
    {"[Selection]", "Selection", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 40, ""},
    {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.2"},
    kPlotNumberFieldRow,
    {"[PNRALT]", "Plot number (interim)", 13, dbText, 30, 2, 1, "", 0, 40, "C30"},
    kDateFieldRow,
    {"[Country]", "Country", 12, dbText, 30, 2, 0, "unknown", 1, 80, "C30"},
    {"[AdministrationUnit]", "Administration unit", 12, dbText, 25, 2, 0, "unknown", 1, 200, "C25"},
    {"[Locality]", "Locality", 13, dbText, 255, 2, 1, "", 0, 300, "C255"},
    {"[BioGeo]", "Biogeographical unit", 13, dbText, 50, 2, 1, "", 0, 25, "C50"},
    {"[TypeOfPlot]", "Type of releve/plot", 12, dbText, 25, 2, 0, "unknown", 1, 40, "C25"},
    {"[LatiDecimalDegreeCenterPoint]", "Latitude centre", 13, dbDouble, 8, 1, 0, "0.0", 1, 100, "F7.4"},
    {"[LongDecimalDegreeCenterPoint]", "Longitude centre", 13, dbDouble, 8, 1, 0, "0.0", 1, 100, "F7.4"},
    {"[LatiDecimalDegreeCornerPoint]", "Latitude corner", 13, dbDouble, 8, 1, 0, "0.0", 1, 100, "F7.4"},
    {"[LongDecimalDegreeCornerPoint]", "Longitude corner", 13, dbDouble, 8, 1, 0, "0.0", 1, 100, "F7.4"},
    {"[PointAccuracy]", "Point accuracy", 13, dbText, 20, 2, 1, "", 0, 100, "C20"},
    {"[GPSMap]", "GPS Map", 13, dbText, 20, 2, 1, "", 0, 40, "C20"},
    {"[GridOfMap]", "Map", 13, dbText, 50, 2, 1, "", 0, 100, "C50"},
    {"[MarkCode]", "Marked", 12, dbText, 15, 2, 0, "unknown", 1, 40, "C15"},
    {"[KavObs]", "Observ.ID", 12, dbText, 20, 2, 0, "unknown", 1, 40, "C20"},
    {"[KavHa]", "Hectare ID", 13, dbInteger, 2, 1, 0, "-1", 1, 40, "I3"},
    {"[KavRank]", "Rank ID", 13, dbInteger, 2, 1, 0, "-1", 1, 40, "I3"},
    {"[PlotSize]", "Plot size", 13, dbDouble, 8, 1, 0, "0.0", 1, 100, "F8.3"},
    {"[PlotLength]", "Plot length", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F8.3"},
    {"[GridResolution]", "Grid resolution", 13, dbDouble, 8, 1, 0, "1.0", 1, 60, "F8.0"},
    {"[Foto]", "Photographs", 13, dbText, 50, 2, 1, "", 0, 200, "C50"},
    {"[NotesGeneral]", "Notes general", 13, dbMemo, 0, 2, 1, "", 0, 500, "C500"},
    {"[HabitatType]", "Habitat type", 13, dbText, 100, 2, 1, "", 0, 500, "C200"},
    {"[Biome]", "Biome", 13, dbText, 100, 2, 1, "", 0, 500, "C200"},
    {"[JokerA]", "Joker A", 13, dbText, 25, 2, 1, "", 0, 500, "C50"},
    {"[JokerB]", "Joker B", 13, dbText, 25, 2, 1, "", 0, 500, "C50"},
    {"[SOTERUnitID]", "SOTER-unit ID", 13, dbInteger, 2, 1, 0, "0", 1, 10, "I6"},
    UnknownTextFieldRow("[Landscape]", "Landscape", 12),
    {"[NotesLandscape]", "Notes landscape", 13, dbText, 255, 2, 1, "", 0, 500, "C255"},
    UnknownTextFieldRow("[LndscpEl_ETerm]", "Landscape element", 12),
    {"[LndscpEl_height]", "Height (Landscape element)", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F8.3"},
    {"[LndscpEl_width]", "Width (Landscape element)", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F8.3"},
    {"[LndscpEl_depth]", "Depth (Landscape element)", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F8.3"},
    {"[LndscpEl_diameter]", "Diameter (Landscape element)", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F8.3"},
    UnknownTextFieldRow("[SmallscEl_ETerm]", "Smallscale element", 12),
    {"[SmallscEl_height]", "Height (Smallscale element)", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F8.3"},
    {"[SmallscEl_width]", "Width (Smallscale element)", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F8.3"},
    {"[SmallscEl_depth]", "Depth (Smallscale element)", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F8.3"},
    {"[SmallscEl_diameter]", "Diameter (Smallsc. element)", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F8.3"},
    {"[NotesSmallscEl]", "Notes (Smallsc. element)", 13, dbText, 255, 2, 1, "", 0, 500, "C255"},
    {"[Altitude]", "Altitude", 13, dbInteger, 2, 1, 0, "-999", 1, 40, "I5"},
    {"[Exposition]", "Exposition", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.2"},
    {"[Inclination]", "Inclination", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.2"},
    {"[SlopeComplexity]", "Slope complexity", 12, dbText, 8, 2, 0, "unknown", 1, 100, "C8"},
    {"[SlopeShape]", "Slope shape", 12, dbText, 16, 2, 0, "unknown", 1, 100, "C16"},
    {"[SlopePosition]", "Slope position", 12, dbText, 40, 2, 0, "unknown", 1, 100, "C40"},
    UnknownTextFieldRow("[SlopeEl_ETerm]", "Slope element", 12),
    {"[NotesLocalTopo]", "Notes local topography", 13, dbText, 255, 2, 1, "", 0, 500, "C255"},
    {"[TextTemp_1]", "TextTemp_1", 13, dbText, 255, 2, 1, "", 0, 60, ""},
    {"[TextTemp_2]", "TextTemp_2", 13, dbText, 255, 2, 1, "", 0, 60, ""},
    {"[SelectionTemp]", "SelectionTemp", 17, dbBoolean, 1, 1, 0, "FALSE", 1, 40, ""},
    {"[SelectionTemp_2]", "SelectionTemp_2", 17, dbBoolean, 1, 1, 0, "FALSE", 1, 40, ""},
};

// Index rows name their column without the square brackets used in the field rows, so renaming a
// column means changing both lists by hand. The PlotNumber row sets its second and third flags,
// while the PlotNumber row of kRelevesIndexes sets just the fourth: a plot number belongs to one
// row here but may recur among the relevés.
constexpr IndexRow kPlotsIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("PlotNumber", "PlotNumber", false, true, true, false),
};

// Further coordinate pairs for a plot, beyond the centre and corner points held in kPlotsFields.
// The shared kPlotNumberFieldRow gives both tables the same plot number column, so rows can be
// matched on it without conversion. Latitude and longitude are separate dbDouble columns and have
// to be read and written as a pair.
constexpr FieldRow kPlotAdditionalPointsFields[] = {
    kIDFieldRow,
    kPlotNumberFieldRow,
    {"[LatiDecDegSecondDiagonalCorner]", "LatiDecDegSecondDiagonalCorner", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.4"},
    {"[LongDecDegSecondDiagonalCorner]", "LongDecDegSecondDiagonalCorner", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.4"},
    {"[LatiDecDegAdditionalCorner]", "LatiDecDegAdditionalCorner", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.4"},
    {"[LongDecDegAdditionalCorner]", "LongDecDegAdditionalCorner", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.4"},
    {"[LatiDecimalDegreeFirstOutsidePoint]", "LatiDecimalDegreeFirstOutsidePoint", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.4"},
    {"[LongDecimalDegreeFirstOutsidePoint]", "LongDecimalDegreeFirstOutsidePoint", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.4"},
    {"[LatiDecimalDegreeSecondOutsidePoint]", "LatiDecimalDegreeSecondOutsidePoint", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.4"},
    {"[LongiDecimalDegreeSecondOutsidePoint]", "LongiDecimalDegreeSecondOutsidePoint", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.4"},
};

// The ID index comes from the shared constant here instead of being spelled out as in
// kPlotsIndexes. Compare the resulting rows, including the index name, before swapping one form
// for the other.
constexpr IndexRow kPlotAdditionalPointsIndexes[] = {
    kPrimaryKeyIndex,
};

// ObservatoryID has the same type, size and default as KavObs in kPlotsFields: dbText, 20
// characters, "unknown". Change both together, or an identifier that fits in one table may be too
// long for the other.
constexpr FieldRow kObservatoriesFields[] = {
    kIDFieldRow,
    kSelectionFieldRow,
    {"[SelectionTemp]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[SelectionTemp_2]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[ObservatoryID]", "Observatory ID", 12, dbText, 20, 2, 0, "unknown", 1, 100, "C20"},
    {"[ObservatoryName]", "Observatory name", 13, dbText, 50, 2, 0, "--", 1, 300, "C50"},
    {"[Notes]", "Notes", 13, dbMemo, 0, 2, 1, "", 0, 500, "C500"},
};

// ObservatoryID carries the same flags as PlotNumber in kPlotsIndexes, since here too the text
// identifier names one row, next to the ID.
constexpr IndexRow kObservatoriesIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("ObservatoryID", "ObservatoryID", false, true, true, false),
};

} // namespace

// The constinit keyword makes the compiler reject an initialiser that needs run-time code, so the
// table is ready before dynamic initialisers in other source files run. The helpers and shared
// rows used above must therefore stay usable in constant expressions.
constinit const TableInfo kPlotsTable{"Plots", "Plots", "CPlotsSet", 1, kPlotsFields, kPlotsIndexes};
// The value -1 is shared with other tables, among them ReleveStructure and Settings, so it can't
// be used to pick out one table; the table name can.
constinit const TableInfo kPlotAdditionalPointsTable{"PlotAdditionalPoints", "PlotAdditionalPoints", "CPlotAdditionalPointsSet", -1, kPlotAdditionalPointsFields, kPlotAdditionalPointsIndexes};
// The class name is a plain string that the compiler doesn't check against a real class, so
// renaming the class means editing this entry by hand.
constinit const TableInfo kObservatoriesTable{"Observatories", "Observatories", "CObservatoriesSet", 33, kObservatoriesFields, kObservatoriesIndexes};

} // namespace schema::data
