// Field and index rows of taxa, in catalog order.
#include "CatalogData.h"

namespace schema::data {

namespace {

// Taxa describes a species as a whole, while kSpeciesFields records single finds, so a measure
// such as LeafLength there becomes a mean and a span here. Altitude shows how defaults differ
// within a pair: the mean starts at -999.0, since 0 is a real height, and the span at 0.0.
// SpeciesName holds 110 characters, but the name parts hold 50 each: genus and epithet with a
// space need at most 101 and fit, while a full-length subspecies brings that to 152 and does not.
// RootType has 11 characters here and 10 in kSpeciesFields, so check the length before copying a
// value.
constexpr FieldRow kTaxaFields[] = {
    kIDFieldRow,
    kSelectionFieldRow,
    {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.2"},
    {"[CfGenus]", "cf. (Genus)", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 10, ""},
    {"[Genus]", "Genus", 13, dbText, 50, 2, 1, "", 0, 120, "C50"},
    {"[CfEpithet]", "cf. (epithet)", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 10, ""},
    {"[Epithet]", "Epithet", 13, dbText, 50, 2, 1, "", 0, 120, "C50"},
    {"[AuthorEpithet]", "Author (epithet)", 13, dbText, 100, 2, 1, "", 0, 150, "C50"},
    {"[SubSpecies]", "SubSpecies", 13, dbText, 50, 2, 1, "", 0, 150, "C50"},
    {"[AuthorSsp]", "Author (subspecies)", 13, dbText, 100, 2, 1, "", 0, 150, "C50"},
    {"[Variety]", "Variety", 13, dbText, 50, 2, 1, "", 0, 150, "C50"},
    {"[AuthorVar]", "Author (variety)", 13, dbText, 100, 2, 1, "", 0, 150, "C50"},
    {"[SpeciesName]", "Species name", 13, dbText, 110, 2, 0, "unknown", 1, 330, "C110"},
    {"[UsedFieldNames]", "Used field name", 13, dbMemo, 0, 2, 1, "", 0, 500, "C500"},
    {"[LifeForm]", "Life form", 12, dbText, 37, 2, 0, "unknown", 1, 120, "C37"},
    UnknownTextFieldRow("[GrowthForm]", "Growth form", 12),
    {"[LeafLengthMean]", "Leaf length (mean)", 13, dbInteger, 2, 1, 0, "0", 1, 40, "I8"},
    {"[LeafLengthSpan]", "Leaf length (span)", 13, dbInteger, 2, 1, 0, "0", 1, 40, "I8"},
    {"[LeafletLengthMean]", "Leaflet length (mean)", 13, dbInteger, 2, 1, 0, "0", 1, 40, "I8"},
    {"[LeafletLengthSpan]", "Leaflet length (span)", 13, dbInteger, 2, 1, 0, "0", 1, 40, "I8"},
    {"[LeafWidthMean]", "Leaf width (mean)", 13, dbInteger, 2, 1, 0, "0", 1, 40, "I8"},
    {"[LeafWidthSpan]", "Leaf width (span)", 13, dbInteger, 2, 1, 0, "0", 1, 40, "I8"},
    {"[LeafletWidthMean]", "Leaflet width (mean)", 13, dbInteger, 2, 1, 0, "0", 1, 40, "I8"},
    {"[LeafletWidthSpan]", "Leaflet width (span)", 13, dbInteger, 2, 1, 0, "0", 1, 40, "I8"},
    {"[LeafThicknessMean]", "Leaf thickness (mean)", 13, dbInteger, 2, 1, 0, "0", 1, 40, "I8"},
    {"[LeafThicknessSpan]", "Leaf thickness (span)", 13, dbInteger, 2, 1, 0, "0", 1, 40, "I8"},
    {"[LeafForm]", "Leaf form", 12, dbText, 15, 2, 0, "unknown", 1, 40, "I8"},
    {"[LeafletForm]", "Leaflet form", 12, dbText, 15, 2, 0, "unknown", 1, 40, "I8"},
    {"[LeafPersistenceType]", "Leaf persistence type", 12, dbText, 15, 2, 0, "unknown", 1, 40, "I8"},
    {"[LeafConsistency]", "Leaf consistency", 12, dbText, 15, 2, 0, "unknown", 1, 40, "I8"},
    {"[LeafType]", "Leaf type", 13, dbText, 35, 2, 1, "", 0, 40, "I8"},
    {"[RootType]", "Root type", 12, dbText, 11, 2, 0, "unknown", 1, 40, "C11"},
    UnknownTextFieldRow("[FlowerColour1]", "Dominant colour of flower", 12),
    UnknownTextFieldRow("[FlowerColour2]", "Secondary colour of flower", 12),
    {"[ShootType]", "Shoot type", 12, dbText, 20, 2, 0, "unknown", 1, 60, "C20"},
    {"[ShootConsistency]", "Shoot consistency", 12, dbText, 20, 2, 0, "unknown", 1, 60, "C20"},
    {"[StemColour]", "Stem colour", 12, dbText, 20, 2, 0, "unknown", 1, 60, "C20"},
    {"[FruitType]", "Fruit type", 12, dbText, 20, 2, 0, "unknown", 1, 60, "C20"},
    {"[DiasporeDispersalType]", "Diaspore dispersal type", 12, dbText, 15, 2, 0, "unknown", 1, 60, "C15"},
    {"[DiasporeSize]", "Diaspore size", 12, dbText, 17, 2, 0, "unknown", 1, 60, "C17"},
    {"[SubStorageOrgans]", "Subterraneous storage organs", 12, dbText, 15, 2, 0, "unknown", 1, 60, "C15"},
    {"[Duration]", "Life cycle duration", 12, dbText, 15, 2, 0, "unknown", 1, 100, "C15"},
    {"[Photographs]", "Photographs", 13, dbText, 50, 2, 1, "", 0, 150, "C50"},
    {"[Notes]", "Notes", 13, dbMemo, 0, 2, 1, "", 0, 999, "C255"},
    {"[GrazingValue]", "Grazing value", 12, dbText, 7, 2, 0, "unknown", 1, 40, "C7"},
    {"[GrazingStatus]", "Grazing status", 12, dbText, 16, 2, 0, "unknown", 1, 60, "C16"},
    {"[PlantSuccession]", "Plant succession", 12, dbText, 15, 2, 0, "unknown", 1, 60, "C15"},
    {"[AltitudeMean]", "Altitude (mean)", 13, dbDouble, 8, 1, 0, "-999.0", 1, 60, "F7.4"},
    {"[AltitudeSpan]", "Altitude (span)", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F7.4"},
    {"[PlantHeightMean]", "Plant height (mean)", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F7.4"},
    {"[PlantHeightSpan]", "Plant height (span)", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F7.4"},
    {"[PlantWidthMean]", "Plant width (mean)", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F7.4"},
    {"[PlantWidthSpan]", "Plant width (span)", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.4"},
    {"[Vulnerability]", "Vulnerability", 12, dbText, 7, 2, 0, "unknown", 1, 40, "C7"},
    {"[Endemism]", "Endemism", 12, dbText, 100, 2, 0, "unknown", 1, 300, "C100"},
    {"[Pallatability]", "Pallatability", 12, dbText, 15, 2, 0, "unknown", 1, 60, "C15"},
    {"[Metabolism]", "Metabolism", 12, dbText, 7, 2, 0, "unknown", 1, 40, "C7"},
    {"[Alien]", "Alien", 12, dbText, 15, 2, 0, "unknown", 1, 60, "C15"},
    {"[Cites]", "Cites", 12, dbText, 15, 2, 0, "unknown", 1, 60, "C15"},
    {"[ProtectedSpecies]", "ProtectedSpecies", 12, dbText, 7, 2, 0, "unknown", 1, 40, "C7"},
    {"[FlowerType]", "Flower type", 13, dbText, 20, 2, 0, "unknown", 0, 40, "C20"},
    {"[FlowerSymmetry]", "Flower symmetry", 13, dbText, 20, 2, 0, "unknown", 0, 40, "C20"},
    {"[SelfIncompatibility]", "Self incompatibility", 13, dbText, 25, 2, 0, "unknown", 1, 40, "C20"},
    {"[FlowerHeightMean]", "Flower height (mean)", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F7.4"},
    {"[FlowerHeightSpan]", "Flower height (span)", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F7.4"},
    {"[FlowerWidthMean]", "Flower width (mean)", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F7.4"},
    {"[FlowerWidthSpan]", "Flower width (span)", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.4"},
    {"[FlowerNumberMean]", "Flower number (mean)", 13, dbDouble, 8, 1, 0, "0.0", 1, 60, "F7.4"},
    {"[FlowerNumberSpan]", "Flower number (span)", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.4"},
    {"[TextTemp_1]", "TextTemp_1", 13, dbText, 255, 2, 1, "", 0, 200, "C200"},
    {"[TextTemp_2]", "TextTemp_2", 13, dbText, 255, 2, 1, "", 0, 200, "C200"},
    kSelectionTempFieldRow,
    kSelectionTemp2FieldRow,
};

// SpeciesName sets its second and third flags, so a name stands for one taxon and other tables can
// refer to a taxon by name. In kCollectionsIndexes and kPhotographsIndexes the same column leaves
// both flags clear, because there a species may occur many times. Clearing them here would let two
// taxa share a name and make those references ambiguous.
constexpr IndexRow kTaxaIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("SpeciesName", "SpeciesName", false, true, true, false),
};

// One row links one species to one distribution code, so a species found in three regions takes
// three rows. The link is the name and not the ID of the taxon: renaming a species in Taxa leaves
// these rows behind unless they are updated too. Keep SpeciesName at 110 characters, the size in
// kTaxaFields, so that any valid name fits.
constexpr FieldRow kTaxaDistributionsFields[] = {
    kIDFieldRow,
    {"[DistributionCode]", "Distribution code", 12, dbText, 10, 2, 0, "unknown", 1, 50, "C10"},
    {"[SpeciesName]", "Species name", 13, dbText, 110, 2, 1, "", 0, 300, "C25"},
};

// Neither the code nor the species name is indexed, so this list doesn't prevent the same pair
// from being entered twice.
constexpr IndexRow kTaxaDistributionsIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
};

// Follows the pattern of kSpecimensLiteratureFields, but refers to a species by name where that
// list uses a collection number and a date. LiteratureCode is 25 characters with the default
// "unknown" in both, so codes can be compared across the two tables; change the size in both
// places. Pages is free text, so an entry such as 12-15 is allowed, but it can't be sorted as a
// number.
constexpr FieldRow kTaxaLiteratureFields[] = {
    kIDFieldRow,
    {"[LiteratureCode]", "Literature code", 12, dbText, 25, 2, 0, "unknown", 1, 50, "C10"},
    {"[Pages]", "Pages", 13, dbText, 50, 2, 1, "", 0, 50, "C10"},
    {"[SpeciesName]", "Species name", 13, dbText, 110, 2, 1, "", 0, 300, "C110"},
};

// The flags of LiteratureCode match those in kSpecimensLiteratureIndexes. The second one stays
// clear because one work can treat many species; setting it would limit a code to a single row.
constexpr IndexRow kTaxaLiteratureIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("LiteratureCode", "LiteratureCode", false, false, true, false),
};

} // namespace

// The number 9 differs from the positive numbers of the other tables here, such as 7 for Specimens
// and 11 for Photographs. Keep it distinct, and don't derive it from the order of the tables, as
// the numbers have gaps.
constinit const TableInfo kTaxaTable{"Taxa", "Taxa", "CTaxaSet", 9, kTaxaFields, kTaxaIndexes};
// Name, class name and arrays are matched by hand. The compiler would accept the arrays of another
// table here, because they have the same row types, so check all the arguments when copying this
// line.
constinit const TableInfo kTaxaDistributionsTable{"TaxaDistributions", "TaxaDistributions", "CTaxaDistributionsSet", -1, kTaxaDistributionsFields, kTaxaDistributionsIndexes};
// Closes the group of tables that depend on species names from Taxa; a change to that column has
// to be carried through the distribution and literature rows as well.
constinit const TableInfo kTaxaLiteratureTable{"TaxaLiterature", "TaxaLiterature", "CTaxaLiteratureSet", -1, kTaxaLiteratureFields, kTaxaLiteratureIndexes};

} // namespace schema::data
