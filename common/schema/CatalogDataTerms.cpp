// Field and index rows of the tables of defined terms, in catalog order.
#include "CatalogData.h"

namespace schema::data {

namespace {

constexpr FieldRow kAdministrationUnitsFields[] = {
    kIDFieldRow,
    {"[AdministrationUnit]", "Administration unit", 13, dbText, 25, 2, 0, "unknown", 1, 200, "C25"},
    {"[SelectionTemp]", "SelectionTemp", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 40, ""},
    {"[SelectionTemp_2]", "SelectionTemp_2", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 40, ""},
    kSelectionFieldRow,
    kTextTemp1FieldRow,
    kTextTemp2FieldRow,
};

constexpr IndexRow kAdministrationUnitsIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("AdministrationUnit", "AdministrationUnit", false, true, true, false),
    kTextTemp1Index,
    kTextTemp2Index,
};

constexpr FieldRow kCountriesFields[] = {
    kIDFieldRow,
    {"[Country]", "Country", 14, dbText, 30, 2, 0, "unknown", 1, 50, "C12"},
    kSelectionTempFieldRow,
    kSelectionTemp2FieldRow,
    kSelectionFieldRow,
    kTextTemp1FieldRow,
    kTextTemp2FieldRow,
};

constexpr IndexRow kCountriesIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("Country", "Country", false, true, true, false),
    kTextTemp1Index,
    kTextTemp2Index,
};

constexpr FieldRow kFieldbooksFields[] = {
    kIDFieldRow,
    {"[Fieldbook]", "Field book", 13, dbText, 30, 2, 0, "unknown", 1, 100, "C30"},
    kSelectionTempFieldRow,
    kSelectionTemp2FieldRow,
    kSelectionFieldRow,
};

constexpr IndexRow kFieldbooksIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("Fieldbook", "Fieldbook", false, true, true, false),
};

constexpr FieldRow kResponsiblePersonsFields[] = {
    kIDFieldRow,
    {"[ResponsiblePerson]", "Responsible person", 13, dbText, 40, 2, 0, "unknown", 1, 200, "C40"},
    kSelectionTempFieldRow,
    kSelectionTemp2FieldRow,
    kSelectionFieldRow,
    kTextTemp1FieldRow,
    kTextTemp2FieldRow,
};

constexpr IndexRow kResponsiblePersonsIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("ResponsiblePerson", "ResponsiblePerson", false, true, true, false),
    kTextTemp1Index,
    kTextTemp2Index,
};

constexpr FieldRow kTypesOfPlotsFields[] = {
    kIDFieldRow,
    {"[TypeOfPlot]", "TypeOfPlot", 13, dbText, 25, 2, 0, "unknown", 1, 75, "C25"},
    kSelectionTempFieldRow,
    kSelectionTemp2FieldRow,
    kSelectionFieldRow,
};

constexpr IndexRow kTypesOfPlotsIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("TypeOfPlot", "TypeOfPlot", false, true, true, false),
};

constexpr FieldRow kPlantFormationsFields[] = {
    kIDFieldRow,
    {"[PlantFormation]", "Plant formation", 13, dbText, 60, 2, 0, "unknown", 1, 150, "C50"},
    kSelectionTempFieldRow,
    kSelectionTemp2FieldRow,
    kSelectionFieldRow,
};

constexpr IndexRow kPlantFormationsIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("PlantFormation", "PlantFormation", false, true, true, false),
};

constexpr FieldRow kSpecVegPatternsFields[] = {
    kIDFieldRow,
    {"[SpecVegPattern]", "Specific vegetation pattern", 13, dbText, 60, 2, 0, "unknown", 1, 150, "C50"},
    kSelectionTempFieldRow,
    kSelectionTemp2FieldRow,
    kSelectionFieldRow,
};

constexpr IndexRow kSpecVegPatternsIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("SpecVegPattern", "SpecVegPattern", false, true, true, false),
};

constexpr FieldRow kColoursFields[] = {
    kIDFieldRow,
    {"[Selection]", "Selection", 13, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[ColourTerm]", "Colour term", 13, dbText, 50, 2, 0, "unknown", 1, 100, "C50"},
    {"[ColourRGB]", "Colour RGB", 13, dbLong, 4, 1, 0, "0", 1, 10, "C10"},
    {"[Notes]", "Notes", 13, dbMemo, 0, 2, 1, "", 0, 500, "C500"},
    {"[SelectionTemp]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[SelectionTemp_2]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
};

constexpr IndexRow kColoursIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("ColourTerm", "ColourTerm", false, true, false, false),
};

constexpr FieldRow kLandscapesFields[] = {
    kIDFieldRow,
    {"[Selection]", "Selection", 13, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 50, "C10"},
    UnknownTextFieldRow("[EnglishTerm]", "English term", 14),
    kGermanTermFieldRow,
    kFrenchTermFieldRow,
    kSynonymsFieldRow,
    {"[ShortDescription]", "Short description", 13, dbMemo, 0, 2, 1, "", 0, 50, "C10"},
    {"[SelectionTemp]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[SelectionTemp_2]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    kTextTemp1FieldRow,
    kTextTemp2FieldRow,
};

constexpr IndexRow kLandscapesIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("EnglishTerm", "EnglishTerm", false, true, true, false),
    kTextTemp1Index,
    kTextTemp2Index,
};

constexpr FieldRow kLndscpElementsFields[] = {
    kIDFieldRow,
    {"[Selection]", "Selection", 13, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 50, "C10"},
    {"[Geomorphology]", "Geomorphology", 13, dbText, 25, 2, 1, "", 0, 75, "C25"},
    UnknownTextFieldRow("[EnglishTerm]", "English term", 14),
    kGermanTermFieldRow,
    kFrenchTermFieldRow,
    kSynonymsFieldRow,
    {"[ShortDescription]", "Short description", 13, dbMemo, 0, 2, 1, "", 0, 50, "C10"},
    {"[Topic]", "Topic", 13, dbText, 50, 2, 0, "unknown", 1, 100, "C50"},
    {"[Height]", "Height required?", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[Width]", "Width required?", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[Depth]", "Depth required?", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[Diameter]", "Diameter required?", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[SelectionTemp]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[SelectionTemp_2]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    kTextTemp1FieldRow,
    kTextTemp2FieldRow,
};

constexpr IndexRow kLndscpElementsIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("EnglishTerm", "EnglishTerm", false, true, true, false),
    kTextTemp1Index,
    kTextTemp2Index,
};

constexpr FieldRow kSmallscaleElementsFields[] = {
    kIDFieldRow,
    UnknownTextFieldRow("[EnglishTerm]", "English term", 14),
    kGermanTermFieldRow,
    kFrenchTermFieldRow,
    kSynonymsFieldRow,
    {"[ShortDescription]", "Short description", 13, dbMemo, 0, 2, 1, "", 0, 500, ""},
    {"[Height]", "Height required?", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[Width]", "Width required?", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[Depth]", "Depth required?", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[Diameter]", "Diameter required?", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 50, "C10"},
    kSelectionFieldRow,
    {"[SelectionTemp]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[SelectionTemp_2]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
};

constexpr IndexRow kSmallscaleElementsIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("EnglishTerm", "EnglishTerm", false, true, true, false),
};

constexpr FieldRow kSlopeElementsFields[] = {
    kIDFieldRow,
    UnknownTextFieldRow("[EnglishTerm]", "English term", 14),
    kGermanTermFieldRow,
    kFrenchTermFieldRow,
    kSynonymsFieldRow,
    {"[ShortDescription]", "Short description", 13, dbMemo, 0, 2, 1, "", 0, 500, ""},
    {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 50, "C10"},
    kSelectionFieldRow,
    {"[SelectionTemp]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[SelectionTemp_2]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
};

constexpr IndexRow kSlopeElementsIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("EnglishTerm", "EnglishTerm", false, true, true, false),
};

} // namespace

constinit const TableInfo kAdministrationUnitsTable{"AdministrationUnits", "Administration units", "CAdministrationUnitsSet", 17, kAdministrationUnitsFields, kAdministrationUnitsIndexes};
constinit const TableInfo kCountriesTable{"Countries", "Countries", "CCountriesSet", 16, kCountriesFields, kCountriesIndexes};
constinit const TableInfo kFieldbooksTable{"Fieldbooks", "Field books", "CFieldbooksSet", 15, kFieldbooksFields, kFieldbooksIndexes};
constinit const TableInfo kResponsiblePersonsTable{"ResponsiblePersons", "Responsible persons", "CResponsiblePersonsSet", 14, kResponsiblePersonsFields, kResponsiblePersonsIndexes};
constinit const TableInfo kTypesOfPlotsTable{"TypesOfPlots", "Types of plots", "CTypesOfPlotsSet", 18, kTypesOfPlotsFields, kTypesOfPlotsIndexes};
constinit const TableInfo kPlantFormationsTable{"PlantFormations", "Plant formations", "CPlantFormationsSet", 29, kPlantFormationsFields, kPlantFormationsIndexes};
constinit const TableInfo kSpecVegPatternsTable{"SpecVegPatterns", "Specific vegetation patterns", "CSpecVegPatternsSet", 30, kSpecVegPatternsFields, kSpecVegPatternsIndexes};
constinit const TableInfo kColoursTable{"Colours", "Colours", "CColoursSet", 35, kColoursFields, kColoursIndexes};
constinit const TableInfo kLandscapesTable{"Landscapes", "Landscapes", "CLandscapesSet", 19, kLandscapesFields, kLandscapesIndexes};
constinit const TableInfo kLndscpElementsTable{"LndscpElements", "Landscape elements", "CLndscpElementsSet", 20, kLndscpElementsFields, kLndscpElementsIndexes};
constinit const TableInfo kSmallscaleElementsTable{"SmallscaleElements", "Smallscale elements", "CSmallscaleElementsSet", 21, kSmallscaleElementsFields, kSmallscaleElementsIndexes};
constinit const TableInfo kSlopeElementsTable{"SlopeElements", "Slope elements", "CSlopeElementsSet", 22, kSlopeElementsFields, kSlopeElementsIndexes};

} // namespace schema::data
