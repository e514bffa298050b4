// Field and index rows of individuals, lower plants and animals, in catalog order.
#include "CatalogData.h"

namespace schema::data {

namespace {

// Concat counts the rows of both parts at compile time: 5 from the shared head and 19 from the
// braced list make 24. The counts, coordinates and numbers are dbInteger, a 16-bit type in DAO, so
// they end at 32767.
constexpr auto kIndividualsFields = Concat(
    kPlotDateHead,
    {{"[SpeciesName]", "Species name", 13, dbText, 110, 2, 1, "", 0, 330, "C110"},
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
     kSelectionTemp2FieldRow});

// The four shared indexes come first and the two coordinates follow, six in all. The coordinates
// are not unique, so several individuals may share an abscissa or ordinate.
constexpr auto kIndividualsIndexes =
    Concat(kPlotDateSpeciesIndexes, {SingleFieldIndex("Abscissa", "Abscissa", false, false, false, false),
                                     SingleFieldIndex("Ordinate", "Ordinate", false, false, false, false)});

// Lower plants and animals: the record of one species name on a plot and date.
constexpr FieldRow kSingleDateNames[] = {
    {"[SpeciesName]", "Species name", 13, dbText, 110, 2, 1, "", 0, 300, ""},
    {"[CollectionNumber]", "Collection number", 13, dbText, 12, 2, 1, "", 0, 60, ""},
    {"[FieldName]", "Field name", 13, dbText, 110, 2, 1, "", 0, 300, ""},
    {"[Abundance]", "Abundance", 13, dbText, 15, 2, 1, "", 0, 80, ""},
};

// Notes is a dbMemo here, with size 0 in place of a text length, unlike the 255-character Notes of
// the individuals.
constexpr FieldRow kSingleDateTail[] = {
    {"[Notes]", "Notes", 13, dbMemo, 0, 2, 1, "", 0, 500, "C500"},
    {"[TextTemp_1]", "TextTemp_1", 13, dbText, 255, 2, 1, "", 0, 60, ""},
    {"[TextTemp_2]", "TextTemp_2", 13, dbText, 255, 2, 1, "", 0, 60, ""},
    kSelectionTempFieldRow,
    kSelectionTemp2FieldRow,
};

// The inner braces make the row and the outer ones an array of one, which Concat needs. CoverTotal
// thus lands between Abundance and Notes, giving 5 + 4 + 1 + 5 = 15 rows.
constexpr auto kLowerPlantsFields =
    Concat(kPlotDateHead, kSingleDateNames, {{"[CoverTotal]", "Cover total", 13, dbDouble, 8, 1, 0, "0.0", 1, 80, ""}},
           kSingleDateTail);

// The 5 + 4 + 5 = 14 rows equal CAnimalsSet::kFieldCount; a row added to a shared part changes
// this table too, and the record set must follow.
constexpr auto kAnimalsFields = Concat(kPlotDateHead, kSingleDateNames, kSingleDateTail);

} // namespace

// The extern declaration in CatalogData.h gives these const objects external linkage; without it
// they would be local to this unit and the table list could not link to them.
constinit const TableInfo kIndividualsTable{"Individuals", "Individuals", "CIndividualsSet", 4, kIndividualsFields, kIndividualsIndexes};
constinit const TableInfo kLowerPlantsTable{"LowerPlants", "Lower plants", "CLowerPlantsSet", 36, kLowerPlantsFields, kPlotDateSpeciesIndexes};
constinit const TableInfo kAnimalsTable{"Animals", "Animals", "CAnimalsSet", 37, kAnimalsFields, kPlotDateSpeciesIndexes};

} // namespace schema::data
