// Field and index rows of specimens and photographs, in catalog order.
#include "CatalogData.h"

namespace schema::data {

namespace {

// Specimens, their literature and photographs are described by constant rows that the objects at
// the end expose, mostly as TableInfo. Both date columns are dbText with 8 characters: 20240517
// fits, 2024-05-17 with its 10 characters does not. CollectionNumber and ChangeDate have the same
// sizes in the two literature lists, so the pair can be carried over whole. The Etikett columns
// are separate booleans, so a new label option needs its own row. The six from EtikettInclination
// to EtikettPlotnumber have 0 after the default where the earlier ones have 1; copy the matching
// neighbour when adding one.
constexpr FieldRow kSpecimensFields[] = {
    kIDFieldRow,
    kSelectionFieldRow,
    {"[CollectionNumber]", "Collection number", 13, dbText, 12, 2, 0, "unspecified", 1, 60, ""},
    {"[ChangeDate]", "Date", 13, dbText, 8, 2, 1, "", 0, 60, ""},
    {"[External_FNR]", "External collection number", 13, dbText, 30, 2, 1, "", 0, 60, ""},
    {"[ErroneousNumber]", "Erroneous number", 13, dbText, 12, 2, 1, "", 0, 60, ""},
    {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0", 1, 40, "F7.2"},
    {"[CfGenus]", "cf. (Genus)", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 10, ""},
    {"[Genus]", "Genus", 13, dbText, 50, 2, 1, "", 0, 120, ""},
    {"[CfEpithet]", "cf. (epithet)", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 10, ""},
    {"[Epithet]", "Epithet", 13, dbText, 50, 2, 1, "", 0, 120, ""},
    {"[AuthorEpithet]", "Author (epithet)", 13, dbText, 100, 2, 1, "", 0, 120, ""},
    {"[SubSpecies]", "SubSpecies", 13, dbText, 50, 2, 1, "", 0, 120, ""},
    {"[AuthorSsp]", "Author (subspecies)", 13, dbText, 100, 2, 1, "", 0, 120, ""},
    {"[Variety]", "Variety", 13, dbText, 50, 2, 1, "", 0, 120, ""},
    {"[AuthorVar]", "Author (variety)", 13, dbText, 100, 2, 1, "", 0, 120, ""},
    {"[SpeciesName]", "Species name", 13, dbText, 110, 2, 1, "", 0, 300, ""},
    {"[Fieldname]", "Field name", 13, dbText, 110, 2, 1, "", 0, 300, ""},
    {"[DeterminedBy]", "Determined by", 13, dbText, 50, 2, 1, "", 0, 300, ""},
    {"[IDDate]", "Date of identification", 13, dbText, 8, 2, 1, "", 0, 300, ""},
    {"[TypeOfMaterialCode]", "Type of material code", 13, dbText, 6, 2, 1, "", 0, 60, ""},
    {"[NumberOfLivingPlants]", "Number of living plants", 13, dbInteger, 2, 1, 0, "0", 1, 60, ""},
    {"[LivPlants2ndGen]", "Number of living plants 2nd gen.", 13, dbInteger, 2, 1, 0, "0", 1, 60, ""},
    {"[NumberOfHerbariumSpecimen]", "Number of herbarium specimens", 13, dbInteger, 2, 1, 0, "0", 1, 60, ""},
    {"[Herbarium]", "Herbarium", 13, dbText, 35, 2, 1, "", 0, 60, ""},
    {"[HerbariumID]", "Herbarium ID", 13, dbText, 35, 2, 1, "", 0, 60, ""},
    {"[Fruits]", "Fruits", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[StateOfFruits]", "State of fruits", 13, dbText, 50, 2, 1, "", 0, 60, ""},
    {"[LivingPlantMaterial]", "Living plant material", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[StateOfProcessing]", "State of processing", 13, dbText, 50, 2, 1, "", 0, 60, ""},
    {"[Location]", "Location", 13, dbText, 30, 2, 1, "", 0, 60, ""},
    {"[Photo]", "Photo", 13, dbText, 255, 2, 1, "", 0, 300, ""},
    {"[EtikettLocality]", "Label locality", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 10, ""},
    {"[EtikettGeomorph]", "Label geomorphology", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 10, ""},
    {"[EtikettLandscape]", "Label landscape", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 10, ""},
    {"[EtikettSlopePosition]", "Label slope position", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 10, ""},
    {"[EtikettHabitat]", "Label habitat", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 10, ""},
    {"[EtikettAltitude]", "Label altitude", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 10, ""},
    {"[EtikettLatitude]", "Label latitude", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 10, ""},
    {"[EtikettLongitude]", "Label longitude", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 10, ""},
    {"[EtikettLifeForm]", "Label life form", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 10, ""},
    {"[EtikettGrowthForm]", "Label growth form", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 10, ""},
    {"[EtikettFlowerColour]", "Label flower colour", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 10, ""},
    {"[EtikettInclination]", "Label inclination", 13, dbBoolean, 1, 1, 0, "FALSE", 0, 10, ""},
    {"[EtikettExposition]", "Label exposition", 13, dbBoolean, 1, 1, 0, "FALSE", 0, 10, ""},
    {"[EtikettFineMaterialCover]", "Label fine material cover", 13, dbBoolean, 1, 1, 0, "FALSE", 0, 10, ""},
    {"[EtikettTotalStoneCover]", "Label total stone cover", 13, dbBoolean, 1, 1, 0, "FALSE", 0, 10, ""},
    {"[EtikettLithology]", "Label lithology", 13, dbBoolean, 1, 1, 0, "FALSE", 0, 10, ""},
    {"[EtikettPlotnumber]", "Label plot number", 13, dbBoolean, 1, 1, 0, "FALSE", 0, 10, ""},
    {"[Notes]", "Notes", 13, dbMemo, 0, 2, 1, "", 0, 500, ""},
    kSelectionTempFieldRow,
    kSelectionTemp2FieldRow,
};

// CollectionNumber has no index row, so nothing in this list stops two specimens from having the
// same number, and a search by number gets no help from an index.
constexpr IndexRow kSpecimensIndexes[] = {
    kPrimaryKeyIndex,
};

// Links a specimen to a literature code, with the pages as free text. The specimen is given by
// number and date, not by ID, so a change to either value in Specimens has to be repeated here to
// keep the link.
constexpr FieldRow kSpecimensLiteratureFields[] = {
    kIDFieldRow,
    {"[CollectionNumber]", "Collection number", 13, dbText, 12, 2, 0, "unspecified", 1, 60, "C25"},
    {"[ChangeDate]", "Date", 13, dbText, 8, 2, 1, "", 0, 60, "C25"},
    {"[LiteratureCode]", "Literature code", 12, dbText, 25, 2, 0, "unknown", 1, 50, "C10"},
    {"[Pages]", "Pages", 13, dbText, 50, 2, 1, "", 0, 50, "C10"},
};

// LiteratureCode has its second flag clear, so one work can be cited for several specimens.
constexpr IndexRow kSpecimensLiteratureIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("LiteratureCode", "LiteratureCode", false, false, true, false),
};

// Differs from kSpecimensLiteratureFields in one row: CollectionNumber lacks the "unspecified"
// default and has the numbers on either side of the default reversed. Keep that difference in
// place when editing the current list; the two are separate arrays, and a change to one doesn't
// reach the other.
constexpr FieldRow kSpecimensLiteratureOldFields[] = {
    kIDFieldRow,
    {"[CollectionNumber]", "Collection number", 13, dbText, 12, 2, 1, "", 0, 60, "C25"},
    {"[ChangeDate]", "Date", 13, dbText, 8, 2, 1, "", 0, 60, "C25"},
    {"[LiteratureCode]", "Literature code", 12, dbText, 25, 2, 0, "unknown", 1, 50, "C10"},
    {"[Pages]", "Pages", 13, dbText, 50, 2, 1, "", 0, 50, "C10"},
};

// The LiteratureCode index sets its second flag here and not in kSpecimensLiteratureIndexes, so
// the two index lists can't be swapped or merged.
constexpr IndexRow kSpecimensLiteratureOldIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("LiteratureCode", "LiteratureCode", false, true, true, false),
};

// Country, AdministrationUnit and Locality have the sizes used in kPlotsFields, 30, 25 and 255
// characters, so place data fits when copied from a plot. Notes is dbText here, so it ends at 255
// characters, unlike the dbMemo notes of Specimens. The two SelectionTemp rows are written out
// because their numbers differ from those in kPlotsFields, 13 instead of 17 and 60 instead of 40.
constexpr FieldRow kPhotographsFields[] = {
    kIDFieldRow,
    kSelectionFieldRow,
    {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.2"},
    kPlotNumberFieldRow,
    kDateFieldRow,
    {"[SpeciesName]", "Species name", 12, dbText, 110, 2, 0, "unspecified", 0, 300, "C12"},
    {"[CollectionNumber]", "Collection number", 13, dbText, 12, 2, 1, "", 0, 300, "C12"},
    LookupTextFieldRow("[Photographer]", "Photographer"),
    {"[Source]", "Source", 13, dbText, 255, 2, 1, "", 0, 300, "C12"},
    {"[URL]", "Path of file", 13, dbText, 255, 2, 1, "", 0, 300, "C1"},
    {"[Country]", "Country", 12, dbText, 30, 2, 0, "unknown", 1, 50, "C12"},
    {"[AdministrationUnit]", "Administration unit", 12, dbText, 25, 2, 0, "unknown", 1, 75, "C25"},
    {"[Locality]", "Locality", 13, dbText, 255, 2, 1, "", 0, 300, "C100"},
    {"[Sex]", "Sex", 12, dbText, 12, 2, 0, "unknown", 1, 50, "C10"},
    {"[Age]", "Age", 12, dbText, 14, 2, 0, "unknown", 1, 40, "C10"},
    {"[CfSpecies]", "cf.-Species", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 10, ""},
    LookupTextFieldRow("[Determinator]", "Determined by"),
    {"[CommonName1]", "Common name 1", 13, dbText, 50, 2, 1, "", 0, 300, "C12"},
    {"[Language1]", "Language 1", 12, dbText, 15, 2, 1, "unknown", 0, 300, "C12"},
    {"[CommonName2]", "Common name 2", 13, dbText, 50, 2, 1, "", 0, 300, "C12"},
    {"[Language2]", "Language 2", 12, dbText, 15, 2, 1, "unknown", 0, 300, "C12"},
    {"[ForeignKey]", "Foreign key", 13, dbText, 12, 2, 1, "", 0, 300, "C12"},
    {"[Notes]", "Notes", 13, dbText, 255, 2, 1, "", 0, 300, "C300"},
    {"[Filename]", "File name", 13, dbText, 100, 2, 1, "", 0, 300, "C1"},
    {"[SelectionTemp]", "SelectionTemp", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
    {"[SelectionTemp_2]", "SelectionTemp_2", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 60, ""},
};

// Plot, species and photographer may recur, as many pictures can show the same plot or plant, so
// the second flag is set for ID alone. The Photographer column comes from LookupTextFieldRow, and
// the name here has to match the one passed there, without its brackets.
constexpr IndexRow kPhotographsIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("PlotNumber", "PlotNumber", false, false, false, true),
    SingleFieldIndex("SpeciesName", "SpeciesName", false, false, false, false),
    SingleFieldIndex("Photographer", "Photographer", false, false, false, false),
};

} // namespace

// A const object at namespace scope is local to its source file unless an earlier declaration
// makes it extern, so other files can reach this table just through such a declaration.
constinit const TableInfo kSpecimensTable{"Specimens", "Specimens", "CSpecimensSet", 7, kSpecimensFields, kSpecimensIndexes};
// Uses the current literature rows; the older layout is exposed separately below.
constinit const TableInfo kSpecimensLiteratureTable{"SpecimensLiterature", "SpecimensLiterature", "CSpecimensLiteratureSet", -1, kSpecimensLiteratureFields, kSpecimensLiteratureIndexes};
// The older layout gets no TableInfo, just two bare views, so it has no table name or class name
// attached and its user has to supply them. A span doesn't own its rows; this one stays valid
// because the array has static storage.
constinit const std::span<const FieldRow> kSpecimensLiteratureOldFieldRows{kSpecimensLiteratureOldFields};
// Belongs with the field view above: use both together, since these index rows name columns of the
// older list. The span carries its own length, so added rows are picked up without a count.
constinit const std::span<const IndexRow> kSpecimensLiteratureOldIndexRows{kSpecimensLiteratureOldIndexes};
// Like the other tables, this must be initialised at compile time, which includes the rows made by
// LookupTextFieldRow.
constinit const TableInfo kPhotographsTable{"Photographs", "Photographs", "CPhotographsSet", 11, kPhotographsFields, kPhotographsIndexes};

} // namespace schema::data
