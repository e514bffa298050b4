// Field and index rows of the tables of defined terms, in catalog order.
#include "CatalogData.h"

namespace schema::data {

namespace {

// The English term, its translations and synonyms of the element and landscape terms.
constexpr FieldRow kEnglishTermRows[] = {
    UnknownTextFieldRow("[EnglishTerm]", "English term", 14),
    kGermanTermFieldRow,
    kFrenchTermFieldRow,
    kSynonymsFieldRow,
};

// Whether an element asks for its height, width, depth and diameter.
constexpr FieldRow kSizeRequiredRows[] = {
    {"[Height]", "Height required?", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[Width]", "Width required?", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[Depth]", "Depth required?", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[Diameter]", "Diameter required?", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
};

constexpr FieldRow kAdministrationUnitsFields[] = {
    kIDFieldRow,
    {"[AdministrationUnit]", "Administration unit", 13, dbText, 25, 2, 0, "unknown", 1, 200, "C25"},
    {"[SelectionTemp]", "SelectionTemp", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 40, ""},
    {"[SelectionTemp_2]", "SelectionTemp_2", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 40, ""},
    kSelectionFieldRow,
    kTextTemp1FieldRow,
    kTextTemp2FieldRow,
};

constexpr auto kAdministrationUnitsIndexes = TermIndexesWithTexts("AdministrationUnit");

constexpr auto kCountriesFields =
    TermFieldsWithTexts({"[Country]", "Country", 14, dbText, 30, 2, 0, "unknown", 1, 50, "C12"});

constexpr IndexRow kCountriesIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("Country", "Country", false, true, true, false),
    kTextTemp1Index,
    kTextTemp2Index,
};

constexpr auto kFieldbooksFields =
    TermFields({"[Fieldbook]", "Field book", 13, dbText, 30, 2, 0, "unknown", 1, 100, "C30"});
constexpr auto kFieldbooksIndexes = TermIndexes("Fieldbook");

constexpr auto kResponsiblePersonsFields = TermFieldsWithTexts(
    {"[ResponsiblePerson]", "Responsible person", 13, dbText, 40, 2, 0, "unknown", 1, 200, "C40"});
constexpr auto kResponsiblePersonsIndexes = TermIndexesWithTexts("ResponsiblePerson");

constexpr auto kTypesOfPlotsFields =
    TermFields({"[TypeOfPlot]", "TypeOfPlot", 13, dbText, 25, 2, 0, "unknown", 1, 75, "C25"});
constexpr auto kTypesOfPlotsIndexes = TermIndexes("TypeOfPlot");

constexpr auto kPlantFormationsFields =
    TermFields({"[PlantFormation]", "Plant formation", 13, dbText, 60, 2, 0, "unknown", 1, 150, "C50"});
constexpr auto kPlantFormationsIndexes = TermIndexes("PlantFormation");

constexpr auto kSpecVegPatternsFields = TermFields(
    {"[SpecVegPattern]", "Specific vegetation pattern", 13, dbText, 60, 2, 0, "unknown", 1, 150, "C50"});
constexpr auto kSpecVegPatternsIndexes = TermIndexes("SpecVegPattern");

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

constexpr auto kLandscapesFields = Concat(
    {kIDFieldRow,
     {"[Selection]", "Selection", 13, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
     {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 50, "C10"}},
    kEnglishTermRows,
    {{"[ShortDescription]", "Short description", 13, dbMemo, 0, 2, 1, "", 0, 50, "C10"},
     {"[SelectionTemp]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
     {"[SelectionTemp_2]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
     kTextTemp1FieldRow,
     kTextTemp2FieldRow});

constexpr IndexRow kLandscapesIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("EnglishTerm", "EnglishTerm", false, true, true, false),
    kTextTemp1Index,
    kTextTemp2Index,
};

constexpr auto kLndscpElementsFields = Concat(
    {kIDFieldRow,
     {"[Selection]", "Selection", 13, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
     {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 50, "C10"},
     {"[Geomorphology]", "Geomorphology", 13, dbText, 25, 2, 1, "", 0, 75, "C25"}},
    kEnglishTermRows,
    {{"[ShortDescription]", "Short description", 13, dbMemo, 0, 2, 1, "", 0, 50, "C10"},
     {"[Topic]", "Topic", 13, dbText, 50, 2, 0, "unknown", 1, 100, "C50"}},
    kSizeRequiredRows,
    {{"[SelectionTemp]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
     {"[SelectionTemp_2]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
     kTextTemp1FieldRow,
     kTextTemp2FieldRow});

constexpr auto kLndscpElementsIndexes = TermIndexesWithTexts("EnglishTerm");

constexpr auto kSmallscaleElementsFields = Concat(
    {kIDFieldRow},
    kEnglishTermRows,
    {{"[ShortDescription]", "Short description", 13, dbMemo, 0, 2, 1, "", 0, 500, ""}},
    kSizeRequiredRows,
    {{"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 50, "C10"},
     kSelectionFieldRow,
     {"[SelectionTemp]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
     {"[SelectionTemp_2]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""}});

constexpr auto kSmallscaleElementsIndexes = TermIndexes("EnglishTerm");

constexpr auto kSlopeElementsFields = Concat(
    {kIDFieldRow},
    kEnglishTermRows,
    {{"[ShortDescription]", "Short description", 13, dbMemo, 0, 2, 1, "", 0, 500, ""},
     {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 50, "C10"},
     kSelectionFieldRow,
     {"[SelectionTemp]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
     {"[SelectionTemp_2]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""}});

constexpr auto kSlopeElementsIndexes = TermIndexes("EnglishTerm");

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
