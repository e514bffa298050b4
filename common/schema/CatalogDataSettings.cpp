// Field and index rows of settings, cover translation and the collections table, in catalog order.
#include "CatalogData.h"

namespace schema::data {

namespace {

// Three small descriptions in the same form: constant rows for columns and indexes, tied together
// by the TableInfo objects at the end. Settings are stored as pairs of text, a Kind of up to 20
// characters and a Content of up to 255, so a new setting needs a new row of data and no schema
// change. Numbers kept in Content have to be converted by their reader.
constexpr FieldRow kSettingsFields[] = {
    kIDFieldRow,
    {"[Kind]", "Kind", 13, dbText, 20, 2, 1, "", 0, 50, "C20"},
    {"[Content]", "Content", 13, dbText, 255, 2, 1, "", 0, 50, "C20"},
};

// Kind has no index row, so nothing in this list prevents two settings of the same kind.
constexpr IndexRow kSettingsIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
};

// Maps a recorded cover value to the value to use in its place. Both are dbDouble, so an equality
// lookup needs exactly the same binary value: 0.1 + 0.2 does not match 0.3.
constexpr FieldRow kCoverTranslationFields[] = {
    kIDFieldRow,
    {"[CoverValueOriginal]", "", 13, dbDouble, 8, 1, 0, "0", 1, 50, "C10"},
    {"[CoverValueToUse]", "", 13, dbDouble, 8, 1, 0, "0", 1, 50, "C10"},
};

// The original cover value is not indexed; the ID is the sole key listed.
constexpr IndexRow kCoverTranslationIndexes[] = {
    kPrimaryKeyIndex,
};

// CollectionNumber allows 50 characters here but 12 in the species and specimen tables, so check
// the length before copying a number there. SpeciesName has 110 characters as in those tables.
constexpr FieldRow kCollectionsFields[] = {
    kIDFieldRow,
    {"[Selection]", "Selection", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 40, ""},
    {"[Family]", "Family", 13, dbText, 50, 2, 1, "", 0, 150, "C50"},
    {"[Genus]", "Genus", 13, dbText, 50, 2, 1, "", 0, 150, "C50"},
    {"[Epithet]", "Epithet", 13, dbText, 50, 2, 1, "", 0, 150, "C50"},
    {"[Subspecies]", "Subspecies", 13, dbText, 50, 2, 1, "", 0, 150, "C50"},
    {"[Variety]", "Variety", 13, dbText, 50, 2, 1, "", 0, 150, "C50"},
    {"[SpeciesName]", "Species name", 13, dbText, 110, 2, 0, "unknown", 1, 330, "C110"},
    {"[SpNameOriginal]", "Species name (original)", 13, dbText, 110, 2, 0, "unknown", 1, 330, "C110"},
    {"[Collector_Observer]", "Collector", 13, dbText, 120, 2, 1, "", 0, 360, "C120"},
    {"[CollectionNumber]", "Collection number", 13, dbText, 50, 2, 1, "", 0, 150, "C50"},
    kDateFieldRow,
    {"[GridRef]", "Grid reference", 13, dbText, 50, 2, 1, "", 0, 150, "C50"},
    {"[Latitude]", "Latitude", 13, dbDouble, 8, 1, 0, "0.0", 1, 100, "F7.4"},
    {"[Longitude]", "Longitude", 13, dbDouble, 8, 1, 0, "0.0", 1, 100, "F7.4"},
    {"[Locality]", "Locality", 13, dbText, 255, 2, 1, "", 0, 330, "C255"},
    {"[Altitude]", "Altitude", 13, dbInteger, 2, 1, 0, "-999", 1, 40, "I2"},
    {"[Notes]", "Notes", 13, dbMemo, 0, 2, 1, "", 0, 330, ""},
    {"[HerbarID]", "HerbarID", 13, dbText, 10, 2, 1, "", 0, 30, "C10"},
    {"[HerbarLocation]", "Herbar location", 13, dbText, 255, 2, 1, "", 0, 330, "C255"},
    {"[SourceProvider]", "Source provider", 13, dbText, 50, 2, 1, "", 0, 150, "C50"},
    {"[Proposal]", "Proposal", 13, dbMemo, 0, 2, 1, "", 0, 330, ""},
    {"[Rationale]", "Rationale", 13, dbMemo, 0, 2, 1, "", 0, 330, ""},
    {"[Changed]", "Changed", 13, dbBoolean, 1, 1, 0, "FALSE", 1, 40, ""},
    {"[SelectionTemp]", "SelectionTemp", 17, dbBoolean, 1, 1, 0, "FALSE", 1, 40, ""},
    {"[SelectionTemp_2]", "SelectionTemp_2", 17, dbBoolean, 1, 1, 0, "FALSE", 1, 40, ""},
};

// Latitude and longitude have an index each, not a combined one. Their second flag is clear, so
// several records may share a place.
constexpr IndexRow kCollectionsIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("SpeciesName", "SpeciesName", false, false, false, false),
    SingleFieldIndex("Latitude", "Latitude", false, false, false, false),
    SingleFieldIndex("Longitude", "Longitude", false, false, false, false),
};

} // namespace

// Stays constant-initialised, so it can be read during start-up.
constinit const TableInfo kSettingsTable{"Settings", "Settings", "CSettingsSet", -1, kSettingsFields, kSettingsIndexes};
// Pairs the field rows with an index list holding the shared primary key.
constinit const TableInfo kCoverTranslationTable{"CoverTranslation", "CoverTranslation", "CCoverTranslationSet", -1, kCoverTranslationFields, kCoverTranslationIndexes};
// Carries -1 like the two tables above, so look it up by name.
constinit const TableInfo kCollectionsTable{"Collections", "Collections", "", -1, kCollectionsFields, kCollectionsIndexes};

} // namespace schema::data
