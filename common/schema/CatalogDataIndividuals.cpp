// Field and index rows of individuals, lower plants and animals, in catalog order.
#include "CatalogData.h"

namespace schema::data {

namespace {

constexpr FieldRow kIndividualsFields[] = {
    kIDFieldRow,
    kSelectionFieldRow,
    {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.2"},
    kPlotNumberFieldRow,
    kDateFieldRow,
    {"[SpeciesName]", "Species name", 13, dbText, 110, 2, 1, "", 0, 330, "C110"},
    {"[ConsecutiveNumber]", "Consecutive number", 13, dbInteger, 2, 1, 0, "0", 1, 40, "I8"},
    {"[IndividualNumber]", "Individual number", 13, dbInteger, 2, 1, 0, "0", 1, 40, "I8"},
    {"[Abscissa]", "Abscissa", 13, dbInteger, 2, 1, 0, "0", 1, 60, "I8"},
    {"[Ordinate]", "Ordinate", 13, dbInteger, 2, 1, 0, "0", 1, 60, "I8"},
    {"[CellNumber]", "Cell number", 13, dbInteger, 2, 1, 0, "0", 1, 60, "I8"},
    {"[Vitality]", "Vitality", 12, dbText, 10, 2, 0, "unknown", 1, 40, "C10"},
    {"[Age]", "Age", 12, dbText, 10, 2, 0, "unknown", 1, 40, "C10"},
    {"[Length]", "Length (m)", 13, dbDouble, 8, 1, 0, "0.0", 1, 50, "F4.3"},
    {"[Width]", "Width (m)", 13, dbDouble, 8, 1, 0, "0.0", 1, 50, "F4.3"},
    {"[Height]", "Height (m)", 13, dbDouble, 8, 1, 0, "0.0", 1, 50, "F4.3"},
    {"[SizeRange]", "Size range", 12, dbText, 10, 2, 0, "unknown", 1, 50, "C4"},
    {"[FlowerCount]", "Flower count", 13, dbInteger, 2, 1, 0, "0", 1, 50, "I4"},
    {"[FruitCount]", "Fruit count", 13, dbInteger, 2, 1, 0, "0", 1, 50, "I4"},
    {"[LeafCount]", "Leaf count", 13, dbInteger, 2, 1, 0, "0", 1, 50, "I4"},
    {"[Sex]", "Sex", 12, dbText, 10, 2, 0, "unknown", 1, 50, "C10"},
    {"[Notes]", "Notes", 13, dbText, 255, 2, 1, "", 0, 50, "C255"},
    kSelectionTempFieldRow,
    kSelectionTemp2FieldRow,
};

constexpr IndexRow kIndividualsIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("PlotNumber", "PlotNumber", false, false, false, true),
    SingleFieldIndex("Date", "Date", false, false, false, false),
    SingleFieldIndex("SpeciesName", "SpeciesName", false, false, false, false),
    SingleFieldIndex("Abscissa", "Abscissa", false, false, false, false),
    SingleFieldIndex("Ordinate", "Ordinate", false, false, false, false),
};

constexpr FieldRow kLowerPlantsFields[] = {
    kIDFieldRow,
    kSelectionFieldRow,
    {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.2"},
    kPlotNumberFieldRow,
    kDateFieldRow,
    {"[SpeciesName]", "Species name", 13, dbText, 110, 2, 1, "", 0, 300, ""},
    {"[CollectionNumber]", "Collection number", 13, dbText, 12, 2, 1, "", 0, 60, ""},
    {"[FieldName]", "Field name", 13, dbText, 110, 2, 1, "", 0, 300, ""},
    {"[Abundance]", "Abundance", 13, dbText, 15, 2, 1, "", 0, 80, ""},
    {"[CoverTotal]", "Cover total", 13, dbDouble, 8, 1, 0, "0.0", 1, 80, ""},
    {"[Notes]", "Notes", 13, dbMemo, 0, 2, 1, "", 0, 500, "C500"},
    {"[TextTemp_1]", "TextTemp_1", 13, dbText, 255, 2, 1, "", 0, 60, ""},
    {"[TextTemp_2]", "TextTemp_2", 13, dbText, 255, 2, 1, "", 0, 60, ""},
    kSelectionTempFieldRow,
    kSelectionTemp2FieldRow,
};

constexpr IndexRow kLowerPlantsIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("PlotNumber", "PlotNumber", false, false, false, true),
    SingleFieldIndex("Date", "Date", false, false, false, false),
    SingleFieldIndex("SpeciesName", "SpeciesName", false, false, false, false),
};

constexpr FieldRow kAnimalsFields[] = {
    kIDFieldRow,
    kSelectionFieldRow,
    {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.2"},
    kPlotNumberFieldRow,
    kDateFieldRow,
    {"[SpeciesName]", "Species name", 13, dbText, 110, 2, 1, "", 0, 300, ""},
    {"[CollectionNumber]", "Collection number", 13, dbText, 12, 2, 1, "", 0, 60, ""},
    {"[FieldName]", "Field name", 13, dbText, 110, 2, 1, "", 0, 300, ""},
    {"[Abundance]", "Abundance", 13, dbText, 15, 2, 1, "", 0, 80, ""},
    {"[Notes]", "Notes", 13, dbMemo, 0, 2, 1, "", 0, 500, "C500"},
    {"[TextTemp_1]", "TextTemp_1", 13, dbText, 255, 2, 1, "", 0, 60, ""},
    {"[TextTemp_2]", "TextTemp_2", 13, dbText, 255, 2, 1, "", 0, 60, ""},
    kSelectionTempFieldRow,
    kSelectionTemp2FieldRow,
};

constexpr IndexRow kAnimalsIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("PlotNumber", "PlotNumber", false, false, false, true),
    SingleFieldIndex("Date", "Date", false, false, false, false),
    SingleFieldIndex("SpeciesName", "SpeciesName", false, false, false, false),
};

} // namespace

constinit const TableInfo kIndividualsTable{"Individuals", "Individuals", "CIndividualsSet", 4, kIndividualsFields, kIndividualsIndexes};
constinit const TableInfo kLowerPlantsTable{"LowerPlants", "Lower plants", "CLowerPlantsSet", 36, kLowerPlantsFields, kLowerPlantsIndexes};
constinit const TableInfo kAnimalsTable{"Animals", "Animals", "CAnimalsSet", 37, kAnimalsFields, kAnimalsIndexes};

} // namespace schema::data
