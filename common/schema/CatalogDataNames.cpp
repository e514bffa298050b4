// Field and index rows of names, synonyms and systematics, in catalog order.
#include "CatalogData.h"

namespace schema::data {

namespace {

// The name is held twice: in parts, each rank below the genus with its author, and as the whole
// text in SpeciesSynonym. Nothing in these rows ties the two together, so code that changes a part
// has to renew the whole text as well.
constexpr FieldRow kSynonymsFields[] = {
    kIDFieldRow,
    kSelectionFieldRow,
    {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.2"},
    {"[Genus]", "Genus", 13, dbText, 50, 2, 1, "", 0, 60, "C50"},
    {"[Epithet]", "Epithet", 13, dbText, 50, 2, 1, "", 0, 60, "C12"},
    {"[AuthorEpithet]", "Author (epithet)", 13, dbText, 100, 2, 1, "", 0, 60, "C12"},
    {"[SubSpecies]", "SubSpecies", 13, dbText, 50, 2, 1, "", 0, 60, "C12"},
    {"[AuthorSsp]", "Author (subspecies)", 13, dbText, 100, 2, 1, "", 0, 60, "C12"},
    {"[Variety]", "Variety", 13, dbText, 50, 2, 1, "", 0, 60, "C12"},
    {"[AuthorVar]", "Author (variety)", 13, dbText, 100, 2, 1, "", 0, 60, "C12"},
    {"[SpeciesSynonym]", "Species synonym", 12, dbText, 110, 2, 0, "unspecified", 1, 300, "C12"},
    {"[SpeciesValidName]", "Species valid name", 12, dbText, 110, 2, 1, "", 0, 300, "C12"},
    {"[HomotypicSynonym]", "Homotypic Synonym", 12, dbBoolean, 1, 1, 0, "FALSE", 0, 20, "C12"},
    {"[Notes]", "Notes", 13, dbText, 255, 2, 1, "", 0, 50, "C4"},
    kSelectionTempFieldRow,
    kSelectionTemp2FieldRow,
};

// SpeciesSynonym is unique, so one synonym leads to one valid name. SpeciesValidName has no index,
// and many synonyms may share the same valid name. The default "unspecified" can also stand in one
// record only.
constexpr IndexRow kSynonymsIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("SpeciesSynonym", "SpeciesSynonym", false, true, true, false),
};

// Each record ties a synonym to a literature code and its pages. SpeciesSynonym has the 110
// characters it has in the synonyms table, and LiteratureCode the 25 of the literature table; keep
// the pairs equal, or a longer value fits on one side only.
constexpr FieldRow kSynonymsLiteratureFields[] = {
    kIDFieldRow,
    {"[SpeciesSynonym]", "Species synonym", 13, dbText, 110, 2, 0, "unspecified", 1, 300, "C110"},
    {"[LiteratureCode]", "Literature code", 12, dbText, 25, 2, 0, "unknown", 1, 50, "C15"},
    {"[Pages]", "Pages", 13, dbText, 50, 2, 1, "", 0, 50, "C50"},
};

// LiteratureCode is not unique here, in contrast to kLiteratureIndexes, because one work may be
// cited for many synonyms.
constexpr IndexRow kSynonymsLiteratureIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("LiteratureCode", "LiteratureCode", false, false, true, false),
};

// The three picklist marks default to TRUE, so a new name belongs to the species, lower plants and
// animals lists until a mark is cleared. The four parts default to "a" and not to empty text, so a
// test for an empty part misses one that was never filled.
constexpr FieldRow kWorkNamesFields[] = {
    kIDFieldRow,
    {"[Selection]", "Selection", 13, dbBoolean, 1, 1, 0, "FALSE", 0, 40, ""},
    {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.2"},
    {"[SpeciesName]", "Species name", 13, dbText, 110, 2, 1, "", 1, 330, "C110"},
    {"[Part_1]", "Part 1", 13, dbText, 110, 2, 0, "a", 1, 330, "C110"},
    {"[Part_2]", "Part 2", 13, dbText, 110, 2, 0, "a", 1, 330, "C110"},
    {"[Part_3]", "Part 3", 13, dbText, 110, 2, 0, "a", 1, 330, "C110"},
    {"[Part_4]", "Part 4", 13, dbText, 110, 2, 0, "a", 1, 330, "C110"},
    {"[PicklistSpecies]", "Picklist(Species)", 13, dbBoolean, 1, 1, 0, "TRUE", 0, 40, ""},
    {"[PicklistLowerPlants]", "Picklist(Lower plants)", 13, dbBoolean, 1, 1, 0, "TRUE", 0, 40, ""},
    {"[PicklistAnimals]", "Picklist(Animals)", 13, dbBoolean, 1, 1, 0, "TRUE", 0, 40, ""},
    {"[SelectionTemp]", "SelectionTemp", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 40, ""},
    {"[SelectionTemp_2]", "SelectionTemp_2", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 40, ""},
    kTextTemp1FieldRow,
    kTextTemp2FieldRow,
};

// Only the whole name is unique among the name columns. The parts are indexed without that rule,
// since different names may have a part in common and unfilled parts all hold the same default.
constexpr IndexRow kWorkNamesIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("SpeciesName", "SpeciesName", false, true, true, false),
    SingleFieldIndex("Part_1", "Part_1", false, false, true, false),
    SingleFieldIndex("Part_2", "Part_2", false, false, true, false),
    SingleFieldIndex("Part_3", "Part_3", false, false, true, false),
    SingleFieldIndex("Part_4", "Part_4", false, false, true, false),
    kTextTemp1Index,
    kTextTemp2Index,
};

// The captions tell the direction that the column names leave open: Substitute holds the wrong
// form and Original the true one. Swapping them would turn each correction round.
constexpr FieldRow kSubstitutesFields[] = {
    kIDFieldRow,
    {"[Selection]", "Selection", 13, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[Substitute]", "Wrong case", 12, dbText, 110, 2, 0, "new000", 1, 500, "C10"},
    {"[Original]", "True case", 12, dbText, 110, 2, 0, "unknown", 1, 500, "C10"},
    {"[Notes]", "Notes", 13, dbMemo, 0, 2, 1, "", 0, 500, "C500"},
    {"[SelectionTemp]", "SelectionTemp", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[SelectionTemp_2]", "SelectionTemp_2", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
};

// One wrong form has one true form, while several wrong forms may share a true one.
// SubstitutesOldIndexes() hands out these rows for the earlier form as well, so an index on Notes,
// which that form lacks, would name a missing column there.
constexpr IndexRow kSubstitutesIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("Substitute", "Substitute", false, true, true, false),
};

// The earlier form has six rows: there is no Notes, and Selection follows Original instead of
// standing second. It describes an older layout, so new columns go into kSubstitutesFields and not
// here.
constexpr FieldRow kSubstitutesOldFields[] = {
    kIDFieldRow,
    {"[Substitute]", "Substitute", 12, dbText, 110, 2, 0, "new000", 1, 500, "C10"},
    {"[Original]", "Original", 12, dbText, 110, 2, 0, "unknown", 1, 500, "C10"},
    {"[Selection]", "Selection", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[SelectionTemp]", "SelectionTemp", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[SelectionTemp_2]", "SelectionTemp_2", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
};

// The default family "unknown" is the same word that BuiltInFamilyOfGenus() returns for a genus it
// can't find, so a stored "unknown" does not tell whether a look-up failed or was never made.
constexpr FieldRow kGeneraFields[] = {
    kIDFieldRow,
    kSelectionFieldRow,
    {"[Genus]", "Genus", 12, dbText, 50, 2, 0, "unspecified", 1, 150, "C50"},
    {"[Family]", "Family", 12, dbText, 50, 2, 0, "unknown", 1, 150, "C50"},
    {"[Description]", "Description", 13, dbMemo, 0, 2, 1, "", 0, 300, "C500"},
    kSelectionTempFieldRow,
    kSelectionTemp2FieldRow,
};

constexpr IndexRow kGeneraIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("Genus", "Genus", false, true, true, false),
};

// Family is the name that the Family column of the genera refers to, and Order leads on to the
// orders table. All of these are 50 characters wide, so a name fits at each step of the chain.
constexpr FieldRow kFamiliesFields[] = {
    kIDFieldRow,
    {"[Family]", "Family", 13, dbText, 50, 2, 0, "unknown", 1, 150, "C50"},
    {"[Order]", "Order", 12, dbText, 50, 2, 0, "unknown", 1, 150, "C50"},
    {"[Description]", "Description", 13, dbMemo, 0, 2, 1, "", 0, 300, "C500"},
    kSelectionTempFieldRow,
    kSelectionTemp2FieldRow,
    kSelectionFieldRow,
};

constexpr IndexRow kFamiliesIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("Family", "Family", false, true, true, false),
};

// The last row has no column name and the type kComputedType: Phylum is shown but not stored.
// Seven rows therefore stand for six columns, and code that creates or binds columns from the rows
// has to pass over this one.
constexpr FieldRow kOrdersFields[] = {
    kIDFieldRow,
    {"[Selection]", "Selection", 13, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[Order]", "Order", 13, dbText, 50, 2, 0, "unknown", 1, 150, "C50"},
    {"[Class]", "Class", 12, dbText, 50, 2, 0, "unknown", 1, 150, "C50"},
    kSelectionTempFieldRow,
    kSelectionTemp2FieldRow,
    {"", "Phylum", 19, kComputedType, -1, -1, -1, "unknown", 0, 100, "C20"},
};

// ORDER is a keyword of SQL, so statements need the bracketed form [Order] of the field row; the
// index row carries the bare name.
constexpr IndexRow kOrdersIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("Order", "Order", false, true, true, false),
};

// The five rows match CAuthorsSet::kFieldCount. The two scratch marks have empty captions, so a
// heading can't be taken from them.
constexpr FieldRow kAuthorsFields[] = {
    kIDFieldRow,
    {"[Selection]", "Selection", 13, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[Author]", "Author", 13, dbText, 255, 2, 0, "unknown", 1, 300, "C50"},
    {"[SelectionTemp]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[SelectionTemp_2]", "", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
};

// Author is unique, but its third flag is off, unlike the other unique name indexes here, so
// TermIndexes() would not give the same rows.
constexpr IndexRow kAuthorsIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("Author", "Author", false, true, false, false),
};

// LiteratureCode is the short key by which other records cite a work; LiteratureText may stay
// empty.
constexpr FieldRow kLiteratureFields[] = {
    kIDFieldRow,
    {"[LiteratureText]", "Literature", 13, dbText, 255, 2, 1, "", 0, 150, "C50"},
    {"[LiteratureCode]", "Literature code", 13, dbText, 25, 2, 0, "unknown", 1, 50, "C10"},
    {"[SelectionTemp]", "SelectionTemp", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[SelectionTemp_2]", "SelectionTemp_2", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    kSelectionFieldRow,
};

constexpr IndexRow kLiteratureIndexes[] = {
    kPrimaryKeyIndex,
    SingleFieldIndex("LiteratureCode", "LiteratureCode", false, true, true, false),
};

// The code is limited to 10 characters, which still holds the default "unknown" with its 7.
constexpr FieldRow kDistributionsFields[] = {
    kIDFieldRow,
    {"[DistributionCode]", "Distribution code", 13, dbText, 10, 2, 0, "unknown", 1, 50, "C10"},
    {"[DistributionText]", "Distribution text", 13, dbText, 50, 2, 1, "", 0, 100, "C25"},
    {"[SelectionTemp]", "SelectionTemp", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    {"[SelectionTemp_2]", "SelectionTemp_2", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 60, ""},
    kSelectionFieldRow,
};

constexpr IndexRow kDistributionsIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("DistributionCode", "DistributionCode", false, true, true, false),
};

constexpr FieldRow kEndemismFields[] = {
    kIDFieldRow,
    {"[Endemism]", "Endemism", 12, dbText, 100, 2, 1, "unknown", 0, 40, "C12"},
    {"[SelectionTemp]", "SelectionTemp", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 40, ""},
    {"[SelectionTemp_2]", "SelectionTemp_2", 17, dbBoolean, 1, 1, 0, "FALSE", 0, 40, ""},
    kSelectionFieldRow,
};

constexpr IndexRow kEndemismIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("Endemism", "Endemism", false, true, true, false),
};

} // namespace

constinit const TableInfo kSynonymsTable{"Synonyms", "Synonyms", "CSynonymsSet", 10, kSynonymsFields, kSynonymsIndexes};
constinit const TableInfo kSynonymsLiteratureTable{"SynonymsLiterature", "SynonymsLiterature", "CSynonymsLiteratureSet", -1, kSynonymsLiteratureFields, kSynonymsLiteratureIndexes};
// TableCatalog() matches the first text, "WorkNames", exactly; the caption "Work names" with its
// blank finds nothing.
constinit const TableInfo kWorkNamesTable{"WorkNames", "Work names", "CWorkNamesSet", 12, kWorkNamesFields, kWorkNamesIndexes};
constinit const TableInfo kSubstitutesTable{"Substitutes", "Substitutes", "CSubstitutesSet", 27, kSubstitutesFields, kSubstitutesIndexes};
// Only the rows of the earlier form are exported, not a TableInfo, so a search by table or class
// name gives the current form.
constinit const std::span<const FieldRow> kSubstitutesOldFieldRows{kSubstitutesOldFields};
constinit const TableInfo kGeneraTable{"Genera", "Genera", "CGeneraSet", 31, kGeneraFields, kGeneraIndexes};
constinit const TableInfo kFamiliesTable{"Families", "Families", "CFamiliesSet", 23, kFamiliesFields, kFamiliesIndexes};
constinit const TableInfo kOrdersTable{"Orders", "Orders", "COrdersSet", 32, kOrdersFields, kOrdersIndexes};
constinit const TableInfo kAuthorsTable{"Authors", "Authors", "CAuthorsSet", 34, kAuthorsFields, kAuthorsIndexes};
constinit const TableInfo kLiteratureTable{"Literature", "Literature", "CLiteratureSet", 24, kLiteratureFields, kLiteratureIndexes};
constinit const TableInfo kDistributionsTable{"Distributions", "Distributions", "CDistributionsSet", 26, kDistributionsFields, kDistributionsIndexes};
constinit const TableInfo kEndemismTable{"Endemism", "Endemism", "CEndemismSet", 25, kEndemismFields, kEndemismIndexes};

} // namespace schema::data
