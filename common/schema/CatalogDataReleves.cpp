// Field and index rows of relevés and species records, in catalog order.
#include "CatalogData.h"

namespace schema::data {

namespace {

// Stored columns and computed values share this one list. The rows with kComputedType, from the
// total cover to the evenness indexes, describe results and not stored columns, and have -1 in
// place of a size, so code that creates columns or builds queries from the list has to leave them
// out. They stand before the TextTemp rows, so an array position is not a column position:
// TextTemp_1 is element 30 counted from 0, but with the twelve computed rows left out it is number
// 18. The caption with "Relevé" has a non-ASCII letter, so its bytes depend on the source
// encoding.
constexpr FieldRow kRelevesFields[] = {
    kIDFieldRow,
    kPlotNumberFieldRow,
    kDateFieldRow,
    {"[Selection]", "Selection", 13, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[ReleveNumber]", "Releve number", 14, dbText, 50, 2, 0, "unspecified_", 1, 100, "C12"},
    LookupTextFieldRow("[ResponsiblePerson]", "Responsible person"),
    kFieldbookFieldRow,
    {"[Notes]", "Notes", 13, dbMemo, 0, 2, 1, "", 0, 500, "C25"},
    {"[JokerA]", "Joker A", 13, dbText, 25, 2, 1, "", 0, 500, "C50"},
    {"[JokerB]", "Joker B", 13, dbText, 25, 2, 1, "", 0, 500, "C50"},
    {"[Photo]", "Photo", 13, dbText, 255, 2, 1, "", 0, 500, "C10"},
    {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 50, "F4.3"},
    {"[SelectionTemp]", "SelectionTemp", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[SelectionTemp_2]", "SelectionTemp_2", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[PlantFormation]", "Plant formation", 12, dbText, 60, 2, 0, "unknown", 1, 300, "C60"},
    {"[SpecVegPattern]", "Specific vegetation pattern", 12, dbText, 60, 2, 0, "unknown", 1, 300, "C60"},
    {"[PlantCommunity]", "Plant community", 13, dbText, 255, 2, 1, "", 0, 500, "C255"},
    {"[DiskPastureMetre]", "DPM Disk pasture metre", 13, dbDouble, 8, 1, 0, "0.0", 0, 50, "F4.3"},
    {"", "Cover total (Relevé)", 19, kComputedType, -1, -1, -1, "0.0", 0, 50, "F3.2"},
    {"", "Addition of cover", 19, kComputedType, -1, -1, -1, "0.0", 0, 50, "F3.2"},
    {"", "Species richness (total)", 19, kComputedType, -1, -1, -1, "0.0", 0, 50, "F3.2"},
    {"", "Species richness (identified)", 19, kComputedType, -1, -1, -1, "0.0", 0, 50, "F3.2"},
    {"", "Genera richness", 19, kComputedType, -1, -1, -1, "0.0", 0, 50, "F3.2"},
    {"", "Families richness", 19, kComputedType, -1, -1, -1, "0.0", 0, 50, "F3.2"},
    {"", "Shannon index (cover)", 19, kComputedType, -1, -1, -1, "0.0", 0, 50, "F3.2"},
    {"", "Shannon index (abundance)", 19, kComputedType, -1, -1, -1, "0.0", 0, 50, "F3.2"},
    {"", "Simpson index (cover)", 19, kComputedType, -1, -1, -1, "0.0", 0, 50, "F3.2"},
    {"", "Simpson index (abundance)", 19, kComputedType, -1, -1, -1, "0.0", 0, 50, "F3.2"},
    {"", "Evenness index (cover)", 19, kComputedType, -1, -1, -1, "0.0", 0, 50, "F3.2"},
    {"", "Evenness index (abundance)", 19, kComputedType, -1, -1, -1, "0.0", 0, 50, "F3.2"},
    {"[TextTemp_1]", "TextTemp_1", 13, dbText, 255, 2, 1, "", 0, 60, ""},
    {"[TextTemp_2]", "TextTemp_2", 13, dbText, 255, 2, 1, "", 0, 60, ""},
};

// ReleveNumber has its second flag set and so names a single relevé. PlotNumber, Date and
// ResponsiblePerson leave that flag clear, because several relevés can share a plot, a day or a
// person. PlotNumber alone sets the fourth flag, as it does in kPhotographsIndexes, the other
// table here that refers to plots by number. The computed rows have no stored column and can't be
// indexed.
constexpr IndexRow kRelevesIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("ReleveNumber", "ReleveNumber", false, true, true, false),
    SingleFieldIndex("PlotNumber", "PlotNumber", false, false, false, true),
    SingleFieldIndex("Date", "Date", false, false, false, false),
    SingleFieldIndex("ResponsiblePerson", "ResponsiblePerson", false, false, false, false),
};

// Holds structure data in long form: a row gives one value for a relevé, a vegetation class and a
// layer, so a new class or layer needs new rows and no new column. The ReleveNumber row repeats
// the one in kRelevesFields, with 50 characters and the same default; keep the two alike so that
// the numbers still match. Value is dbText, so it sorts as text, with "10" before "9", and has to
// be converted before any arithmetic.
constexpr FieldRow kReleveStructureFields[] = {
    kIDFieldRow,
    {"[ReleveNumber]", "Releve number", 14, dbText, 50, 2, 0, "unspecified_", 1, 100, "C12"},
    {"[VegetationClass]", "VegetationClass", 13, dbText, 50, 2, 1, "", 0, 150, "C50"},
    {"[LayerCode]", "LayerCode", 13, dbText, 8, 2, 1, "", 0, 40, "C8"},
    {"[Value]", "Value", 13, dbText, 20, 2, 1, "", 0, 60, "C20"},
    {"[SelectionTemp]", "SelectionTemp", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[SelectionTemp_2]", "SelectionTemp_2", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
};

// ReleveNumber leaves the second flag clear here, unlike in kRelevesIndexes, because one relevé
// has several structure rows. Setting it would allow just one row for each relevé. The class and
// layer indexes are separate, so none of these rows guards against the same combination of relevé,
// class and layer being entered twice.
constexpr IndexRow kReleveStructureIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("ReleveNumber", "ReleveNumber", false, false, false, false),
    SingleFieldIndex("VegetationClass", "VegetationClass", false, false, false, false),
    SingleFieldIndex("LayerCode", "LayerCode", false, false, false, false),
};

// Concat joins the shared rows of kPlotDateHead with the rows listed here, as a plain array can't
// be spliced into another initialiser; a change to the shared head also changes this table. The
// cover columns are named by height class, with four digits for the lower and four for the upper
// bound in centimetres: 00500100 runs from 50 to 100 cm, captioned 0.5-1m, and 20009999 is the
// open class above 20 m. Names that begin with a digit need their square brackets in SQL. LeafType
// and SafeSite default to "unknown" but have the numbers around it reversed compared with the
// other "unknown" rows.
constexpr auto kSpeciesFields = Concat(
    kPlotDateHead,
    {{"[SpeciesName]", "Species name", 13, dbText, 110, 2, 1, "", 0, 300, ""},
     {"[CollectionNumber]", "Collection number", 13, dbText, 12, 2, 1, "", 0, 60, ""},
     {"[2ndCollNumber]", "2nd Collection number", 13, dbText, 12, 2, 1, "", 0, 60, ""},
     {"[CollNumberExtern]", "External collection number", 13, dbText, 12, 2, 1, "", 0, 60, ""},
     {"[FieldName]", "Field name", 13, dbText, 110, 2, 1, "", 0, 300, ""},
     {"[2ndFieldName]", "2nd Field name", 13, dbText, 110, 2, 1, "", 0, 300, ""},
     {"[Abundance]", "Abundance", 13, dbText, 15, 2, 1, "", 0, 80, ""},
     {"[Rank]", "Rank", 13, dbText, 15, 2, 1, "", 0, 80, ""},
     {"[LifeForm]", "Life form", 12, dbText, 37, 2, 0, "unknown", 1, 40, ""},
     {"[GrowthForm]", "Growth form", 12, dbText, 40, 2, 0, "unknown", 1, 40, ""},
     {"[LeafLength]", "Leaf length", 13, dbInteger, 2, 1, 0, "0", 1, 40, ""},
     {"[LeafletLength]", "Leaflet length", 13, dbInteger, 2, 1, 0, "0", 1, 40, ""},
     {"[LeafWidth]", "Leaf width", 13, dbInteger, 2, 1, 0, "0", 1, 40, ""},
     {"[LeafletWidth]", "Leaflet width", 13, dbInteger, 2, 1, 0, "0", 1, 40, ""},
     {"[LeafThickness]", "Leaf thickness", 13, dbInteger, 2, 1, 0, "0", 1, 40, ""},
     {"[LeafForm]", "Leaf form", 12, dbText, 15, 2, 0, "unknown", 1, 40, ""},
     {"[LeafletForm]", "Leaflet form", 12, dbText, 15, 2, 0, "unknown", 1, 40, ""},
     {"[LeafPersistenceType]", "Leaf persistence type", 12, dbText, 15, 2, 0, "unknown", 1, 40, ""},
     {"[LeafConsistency]", "Leaf consistency", 12, dbText, 15, 2, 0, "unknown", 1, 40, ""},
     {"[LeafType]", "Leaf type", 13, dbText, 35, 2, 1, "unknown", 0, 40, ""},
     {"[RootType]", "Root type", 12, dbText, 10, 2, 0, "unknown", 1, 40, ""},
     {"[Height]", "Height", 13, dbInteger, 2, 1, 0, "0", 1, 40, ""},
     {"[Diameter]", "Crown diameter", 13, dbInteger, 2, 1, 0, "0", 1, 40, ""},
     {"[GenPhenology]", "Generative phenological state", 12, dbText, 20, 2, 0, "unknown", 1, 40, ""},
     {"[VegPhenology]", "Vegetative phenological state", 12, dbText, 21, 2, 0, "unknown", 1, 40, ""},
     {"[FlowerColour]", "Dominate colour of flower", 12, dbText, 40, 2, 0, "unknown", 1, 40, ""},
     {"[ShootType]", "Shoot type", 12, dbText, 20, 2, 0, "unknown", 1, 40, ""},
     {"[ShootConsistency]", "Shoot consistency", 12, dbText, 20, 2, 0, "unknown", 1, 40, ""},
     {"[StemColour]", "Stem colour", 12, dbText, 20, 2, 0, "unknown", 1, 40, ""},
     {"[FruitType]", "Fruit type", 12, dbText, 20, 2, 0, "unknown", 1, 40, ""},
     {"[DiasporeDispersalType]", "Diaspore dispersal type", 12, dbText, 15, 2, 0, "unknown", 1, 40, ""},
     {"[DiasporeSize]", "Diaspore size", 12, dbText, 17, 2, 0, "unknown", 1, 40, ""},
     {"[SubStorageOrgans]", "Subterraneaus storage organs", 12, dbText, 15, 2, 0, "unknown", 1, 40, ""},
     {"[Duration]", "Life cycle duration", 12, dbText, 15, 2, 0, "unknown", 1, 40, ""},
     {"[Photographs]", "Photographs", 13, dbText, 50, 2, 1, "", 0, 300, ""},
     {"[Remarks]", "Notes", 13, dbMemo, 0, 2, 1, "", 0, 500, ""},
     {"[SafeSite]", "Safesite", 13, dbText, 20, 2, 1, "unknown", 0, 40, ""},
     {"[Habitat]", "Microhabitate", 13, dbText, 34, 2, 1, "", 0, 40, ""},
     {"[FAM]", "..obsolet", 15, dbText, 20, 2, 1, "", 0, 40, ""},
     {"[Autor]", "..obsolet", 15, dbText, 10, 2, 1, "", 0, 40, ""},
     {"[INCOLL]", "..obsolet", 15, dbText, 8, 2, 1, "", 0, 40, ""},
     {"[Birdview]", "Cover total", 13, dbDouble, 8, 1, 0, "0.0", 1, 80, ""},
     {"[00000005]", "Cover 0-5cm", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, ""},
     {"[00050015]", "Cover 5-15cm", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, ""},
     {"[00150050]", "Cover 15-50cm", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, ""},
     {"[00500100]", "Cover 0.5-1m", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, ""},
     {"[01000200]", "Cover 1-2m", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, ""},
     {"[02000500]", "Cover 2-5m", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, ""},
     {"[05001000]", "Cover 5-10m", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, ""},
     {"[10002000]", "Cover 10-20m", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, ""},
     {"[20009999]", "Cover >20m", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, ""},
     {"[Proposal]", "Proposal", 13, dbMemo, 0, 2, 1, "", 0, 500, ""},
     {"[Rationale]", "Rationale", 13, dbMemo, 0, 2, 1, "", 0, 500, ""},
     {"[DataSource]", "Data source", 13, dbText, 25, 2, 1, "", 0, 100, ""},
     {"[TextTemp_1]", "TextTemp_1", 13, dbText, 255, 2, 1, "", 0, 60, ""},
     {"[TextTemp_2]", "TextTemp_2", 13, dbText, 255, 2, 1, "", 0, 60, ""},
     {"[Latitude]", "Latitude center", 17, dbDouble, 8, 1, 0, "0.0", 1, 100, "F7.4"},
     {"[Longitude]", "Longitude center", 17, dbDouble, 8, 1, 0, "0.0", 1, 100, "F7.4"},
     kSelectionTempFieldRow,
     kSelectionTemp2FieldRow});


} // namespace

// The field and index arrays go in together and must describe the same table: an index row that
// names a column absent from kRelevesFields still compiles, since column names are plain strings.
constinit const TableInfo kRelevesTable{"Releves", "Releves", "CRelevesSet", 2, kRelevesFields, kRelevesIndexes};
// The arrays are passed without a length, so adding a row to either of them needs no change on
// this line. The order of the two arguments is fields first, then indexes.
constinit const TableInfo kReleveStructureTable{"ReleveStructure", "ReleveStructure", "CReleveStructureSet", -1, kReleveStructureFields, kReleveStructureIndexes};
// The index rows come from the shared kPlotDateSpeciesIndexes and not from this file. Renaming a
// species column here therefore means checking that shared list, and editing the list affects its
// other users as well.
constinit const TableInfo kSpeciesTable{"Species", "Species", "CSpeciesSet", 3, kSpeciesFields, kPlotDateSpeciesIndexes};

} // namespace schema::data
