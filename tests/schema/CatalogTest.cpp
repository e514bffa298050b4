// The contents of the built-in catalog: counts per table, the row format, the choice of
// rows by requested kind, index rows, relations and table names.
#include "schema/Catalog.h"
#include "schema/DBStructureFunctions.h"
#include "support/ScopedScriptedHost.h"
#include "tableau/Tableau.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using DBS = CDBStructureFunctions;

// Field names (cell 1) of rows 0 ... last.
QStringList FieldNames(const CTableau& t, int last)
{
    // The bound is a row index and not a count, so the return value of a catalog function can be
    // passed straight in. With -1 the loop does not run and the list is empty.
    QStringList names;
    for (int r = 0; r <= last; ++r)
        names << t.GetCellText(r, 1);
    return names;
}

// Adds the brackets that cell 1 carries around each column name, so that expected lists can be
// written with bare names.
QStringList Bracketed(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QStringLiteral("[%1]").arg(QLatin1StringView(n));
    return out;
}

// These are counts, whereas the catalog function of a single table returns the index of its last
// row: Plots has 57 rows here and FieldCatalogPlots gives 56.
struct TableCounts {
    const char* table;
    int rows;     // rows of the field catalog with requested kind 0
    int stored;   // stored columns: the bound columns of the table's record set
    int indexes;
};

// The sequence must equal that of schema::Tables(), because the test walks both with one index.
// Neither a plain case-sensitive nor a case-insensitive sort reproduces it: Landscapes stands
// before LandUses, but ReleveStructure before Releves. Rows and stored columns differ only for
// Orders (7 and 6) and Releves (32 and 20), the two tables with computed columns.
const TableCounts kCounts[] = {
    {"AdministrationUnits", 7, 7, 4}, {"Animals", 14, 14, 4},      {"Authors", 5, 5, 2},
    {"Colours", 7, 7, 2},             {"Countries", 7, 7, 4},      {"CoverTranslation", 3, 3, 1},
    {"Distributions", 6, 6, 2},       {"Endemism", 5, 5, 2},       {"Families", 7, 7, 2},
    {"Fieldbooks", 5, 5, 2},          {"Genera", 7, 7, 2},         {"Habitats", 118, 118, 3},
    {"Individuals", 24, 24, 6},       {"Landscapes", 12, 12, 4},   {"LandUses", 21, 21, 3},
    {"Literature", 6, 6, 2},          {"LndscpElements", 18, 18, 4}, {"LowerPlants", 15, 15, 4},
    {"Observatories", 7, 7, 2},       {"Orders", 7, 6, 2},         {"Photographs", 26, 26, 4},
    {"PlantFormations", 5, 5, 2},     {"PlotAdditionalPoints", 10, 10, 1}, {"Plots", 57, 57, 2},
    {"ReleveStructure", 7, 7, 4},     {"Releves", 32, 20, 5},      {"ResponsiblePersons", 7, 7, 4},
    {"Settings", 3, 3, 1},            {"SlopeElements", 10, 10, 2}, {"SmallscaleElements", 14, 14, 2},
    {"Species", 65, 65, 4},           {"Specimens", 52, 52, 1},    {"SpecimensLiterature", 5, 5, 2},
    {"SpecVegPatterns", 5, 5, 2},     {"Substitutes", 7, 7, 2},    {"Synonyms", 16, 16, 2},
    {"SynonymsLiterature", 4, 4, 2},  {"Taxa", 73, 73, 2},         {"TaxaDistributions", 3, 3, 1},
    {"TaxaLiterature", 4, 4, 2},      {"TypesOfPlots", 5, 5, 2},   {"WorkNames", 15, 15, 8},
};

TEST(Catalog, EveryTableHasItsRowsStoredColumnsAndIndexes)
{
    // An ASSERT, since the loop below indexes Tables() by the length of kCounts.
    ASSERT_EQ(schema::Tables().size(), std::size(kCounts));
    for (size_t i = 0; i < std::size(kCounts); ++i) {
        const TableCounts& c = kCounts[i];
        SCOPED_TRACE(c.table);
        const schema::TableInfo* info = schema::TableCatalog(QLatin1StringView(c.table));
        ASSERT_NE(info, nullptr);
        // The same pointer is expected from the list, from the look-up by name and from the
        // look-up by class name, so there is one catalog object per table.
        EXPECT_EQ(schema::Tables()[i], info); // in the order of the names
        EXPECT_EQ(int(info->fields.size()), c.rows);
        EXPECT_EQ(info->StoredFieldCount(), c.stored);
        EXPECT_EQ(int(info->indexes.size()), c.indexes);

        CTableau t;
        EXPECT_EQ(DBS::FieldCatalogByTable(info->Name(), t, 0), c.rows);
        CTableau stored;
        // Kind 3 drops the computed columns and keeps the rest, so its row count must equal the
        // stored column count.
        EXPECT_EQ(DBS::FieldCatalogByTable(info->Name(), stored, 3), c.stored);
        CTableau idx;
        EXPECT_EQ(DBS::IndexCatalogByTable(info->Name(), idx), c.indexes);
        EXPECT_EQ(schema::TableCatalogByClassName(info->ClassName()), info);
    }
}

TEST(Catalog, StoredColumnsAreUniqueAndEveryIndexNamesOne)
{
    auto check = [](const schema::TableInfo& info) {
        SCOPED_TRACE(info.name);
        std::set<QString> names;
        for (const schema::FieldRow& f : info.fields) {
            // A computed column has no name and carries -1 in the four properties of a stored
            // column. The checks after the continue need a real column name, so such rows leave
            // here.
            if (f.IsComputed()) {
                EXPECT_STREQ(f.name, "");
                EXPECT_EQ(f.type, -1);
                EXPECT_EQ(f.size, -1);
                EXPECT_EQ(f.attributes, -1);
                EXPECT_EQ(f.allowZeroLength, -1);
                continue;
            }
            EXPECT_TRUE(f.Name().startsWith('[') && f.Name().endsWith(']')) << f.name;
            // Names are compared in lower case, so two columns that differ only in case count as
            // duplicates.
            EXPECT_TRUE(names.insert(f.ColumnName().toLower()).second) << f.name;
            EXPECT_GE(f.displayWidth, 10) << f.name;
            // Compares two conditions, so it fails both when ID is not auto-incremented and when
            // another column is.
            EXPECT_EQ(f.attributes == schema::kAutoIncrementField, f.ColumnName() == "ID") << f.name;
        }
        // Runs after the field loop because it needs the complete set of names. Fields are lowered
        // here as well, so an index may spell its column in a different case.
        for (const schema::IndexRow& ix : info.indexes) {
            EXPECT_TRUE(names.count(ix.Field().toLower())) << ix.name;
            EXPECT_EQ(ix.fieldCount, 1);
            EXPECT_FALSE(ix.descending || ix.clustered || ix.ignoreNulls);
        }
        EXPECT_EQ(info.fields.front().Name(), "[ID]");
    };
    for (const schema::TableInfo* info : schema::Tables())
        check(*info);
    // Collections is not part of Tables(), so the loop above does not reach it.
    check(schema::CollectionsCatalog());
}

TEST(Catalog, FieldRowCellsOfPlots)
{
    CTableau t;
    // The return value is the index of the last row: 57 rows, numbered 0 to 56.
    ASSERT_EQ(DBS::FieldCatalogPlots(t, 0), 56);

    // [ID]
    EXPECT_EQ(t.GetCellText(0, 0), "ID");
    EXPECT_EQ(t.GetCellText(0, 1), "[ID]");
    // A cell can hold text, a number and a flag side by side. The type is written as text and as
    // number, so both readings are checked.
    EXPECT_EQ(t.GetCellText(0, 2), "4");
    EXPECT_EQ(t.GetCellLong(0, 2), 4);
    EXPECT_EQ(t.GetCellText(0, 3), "4");
    EXPECT_EQ(t.GetCellLong(0, 4), 17);
    EXPECT_EQ(t.GetCellText(0, 4), "17");
    EXPECT_EQ(t.GetCellText(0, 5), "0");
    EXPECT_FALSE(t.GetCellFlag(0, 5));
    EXPECT_EQ(t.GetCellText(0, 6), "0");
    EXPECT_EQ(t.GetCellText(0, 7), "0");
    EXPECT_EQ(t.GetCellText(0, 8), "20");
    EXPECT_EQ(t.GetCellText(0, 9), "I20");
    EXPECT_EQ(t.GetCellLong(0, 10), 14);
    EXPECT_EQ(t.GetCellLong(0, 11), 4);
    // Cell 12 is the row number counted from one, so row 0 holds 1 and row 56 holds 57.
    EXPECT_EQ(t.GetCellLong(0, 12), 1);
    // Cells that the row format leaves without a value of that kind.
    EXPECT_EQ(t.GetCellLong(0, 5), 0);
    // Cell 10 has only a number, so its text reads as empty, just as the number of cell 5 above
    // reads as 0.
    EXPECT_EQ(t.GetCellText(0, 10), QString());

    // [PlotNumber], row 4.
    EXPECT_EQ(t.GetCellText(3, 1), "[PlotNumber]");
    EXPECT_EQ(t.GetCellText(3, 6), "unspecified");
    EXPECT_TRUE(t.GetCellFlag(3, 7));
    // Cell 11 is the type class derived from the field type: 6 here for text, 4 for the number in
    // [ID] and 9 for the boolean below.
    EXPECT_EQ(t.GetCellLong(3, 11), 6);
    EXPECT_EQ(t.GetCellText(3, 9), QString());
    // [Selection]: a boolean.
    EXPECT_EQ(t.GetCellText(1, 6), "FALSE");
    EXPECT_EQ(t.GetCellLong(1, 11), 9);
    // [PNRALT]: allows zero length.
    EXPECT_EQ(t.GetCellText(4, 5), "1");
    EXPECT_TRUE(t.GetCellFlag(4, 5));
    // [NotesGeneral]: a memo.
    EXPECT_EQ(t.GetCellText(26, 1), "[NotesGeneral]");
    EXPECT_EQ(t.GetCellLong(26, 2), 12);
    // A memo has size 0 but shares type class 6 with ordinary text.
    EXPECT_EQ(t.GetCellLong(26, 3), 0);
    EXPECT_EQ(t.GetCellLong(26, 11), 6);
    // The last row.
    EXPECT_EQ(t.GetCellText(56, 1), "[SelectionTemp_2]");
    EXPECT_EQ(t.GetCellLong(56, 12), 57);
    // The row after the last one must be empty, which shows that the catalog wrote nothing beyond
    // the index it returned.
    EXPECT_EQ(t.GetCellText(57, 1), QString());
}

TEST(Catalog, ComputedColumnsAreWrittenOnlyWhenAskedFor)
{
    CTableau orders;
    ASSERT_EQ(DBS::FieldCatalogOrders(orders, 0), 6);
    EXPECT_EQ(orders.GetCellText(6, 0), "Phylum");
    // A computed row can be recognised by its empty name; the caption in cell 0 is still there.
    EXPECT_EQ(orders.GetCellText(6, 1), QString());
    EXPECT_EQ(orders.GetCellText(6, 2), "-1");
    EXPECT_EQ(orders.GetCellLong(6, 2), -1);
    EXPECT_EQ(orders.GetCellLong(6, 3), -1);
    EXPECT_EQ(orders.GetCellText(6, 5), "-1");
    // The flag is on because -1 is not zero. Code that reads this flag has to sort out computed
    // rows first, or they look like columns that allow zero length.
    EXPECT_TRUE(orders.GetCellFlag(6, 5));
    EXPECT_EQ(orders.GetCellLong(6, 10), 19);
    EXPECT_EQ(orders.GetCellLong(6, 11), 0);
    CTableau stored;
    // Six stored columns remain of the seven rows, so the last index falls from 6 to 5.
    EXPECT_EQ(DBS::FieldCatalogOrders(stored, 3), 5);

    CTableau releves;
    ASSERT_EQ(DBS::FieldCatalogReleves(releves, 0), 31);
    EXPECT_EQ(releves.GetCellText(18, 0), QString::fromUtf8("Cover total (Relevé)"));
    EXPECT_EQ(releves.GetCellText(18, 1), QString());
    EXPECT_EQ(releves.GetCellText(29, 0), "Evenness index (abundance)");
    EXPECT_EQ(releves.GetCellText(30, 1), "[TextTemp_1]");
    CTableau relevesStored;
    ASSERT_EQ(DBS::FieldCatalogReleves(relevesStored, 3), 19);
    // A computed row would show up as an empty name in the list, so the absence of an empty string
    // proves that none was written.
    EXPECT_FALSE(FieldNames(relevesStored, 19).contains(QString()));
    // The same column stood at row 30 with kind 0. The 12 computed rows before it are gone, and 30
    // - 12 = 18, so row numbers from one kind must not be used with another.
    EXPECT_EQ(relevesStored.GetCellText(18, 1), "[TextTemp_1]");
}

TEST(Catalog, RequestedKindsChooseTheRows)
{
    // Holds a pointer to the catalog function, so that one loop can run all catalogs. Only the
    // leading names are compared; with an empty list just the last row is checked.
    struct Case {
        int (*catalog)(CTableau&, int);
        const char* what;
        int kind;
        int last;                       // last row written
        std::vector<const char*> first; // the leading field names (without brackets)
    };
    const Case cases[] = {
        {&DBS::FieldCatalogPlots, "Plots", 1, 54, {"ID", "Selection"}},
        {&DBS::FieldCatalogPlots, "Plots", 2, 53, {"Selection", "NumericOrder", "PlotNumber"}},
        {&DBS::FieldCatalogPlots, "Plots", 12, 13, {"ID", "PlotNumber", "Country"}},
        {&DBS::FieldCatalogPlots, "Plots", 4, 22,
         {"ID", "NumericOrder", "LatiDecimalDegreeCenterPoint", "LongDecimalDegreeCenterPoint",
          "LatiDecimalDegreeCornerPoint", "LongDecimalDegreeCornerPoint", "KavHa", "KavRank",
          "PlotSize", "PlotLength", "GridResolution", "SOTERUnitID", "LndscpEl_height",
          "LndscpEl_width", "LndscpEl_depth", "LndscpEl_diameter", "SmallscEl_height",
          "SmallscEl_width", "SmallscEl_depth", "SmallscEl_diameter", "Altitude", "Exposition",
          "Inclination"}},
        {&DBS::FieldCatalogPlotAdditionalPoints, "PlotAdditionalPoints", 2, 8, {"PlotNumber"}},
        {&DBS::FieldCatalogReleves, "Releves", 4, 2, {"ID", "NumericOrder", "DiskPastureMetre"}},
        {&DBS::FieldCatalogReleveStructure, "ReleveStructure", 1, 4, {"ID"}},
        {&DBS::FieldCatalogSpecies, "Species", 1, 57, {"ID"}},
        {&DBS::FieldCatalogIndividuals, "Individuals", 12, 5,
         {"ID", "PlotNumber", "Vitality", "Age", "SizeRange", "Sex"}},
        {&DBS::FieldCatalogHabitats, "Habitats", 4, 85, {"ID"}},
        {&DBS::FieldCatalogHabitats, "Habitats", 12, 13, {"ID", "PlotNumber"}},
        {&DBS::FieldCatalogHabitats, "Habitats", 18, 14, {"PlotNumber"}},
        {&DBS::FieldCatalogLandUses, "LandUses", 5, 0, {"NumericOrder"}},
        {&DBS::FieldCatalogPhotographs, "Photographs", 1, 25, {"ID"}},
        {&DBS::FieldCatalogPhotographs, "Photographs", 4, 1, {"ID", "NumericOrder"}},
        {&DBS::FieldCatalogSpecimens, "Specimens", 12, 0, {"ID"}},
        {&DBS::FieldCatalogSpecimens, "Specimens", 4, 4,
         {"ID", "NumericOrder", "NumberOfLivingPlants", "LivPlants2ndGen",
          "NumberOfHerbariumSpecimen"}},
        {&DBS::FieldCatalogTaxa, "Taxa", 1, 70, {"ID"}},
        {&DBS::FieldCatalogTaxa, "Taxa", 5, 22, {}},
        {&DBS::FieldCatalogTaxa, "Taxa", 12, 27, {"ID"}},
        {&DBS::FieldCatalogTaxaDistributions, "TaxaDistributions", 2, 1, {"DistributionCode"}},
        {&DBS::FieldCatalogOrders, "Orders", 3, 5, {"ID"}},
        {&DBS::FieldCatalogAuthors, "Authors", 1, 2, {"ID", "Selection", "Author"}},
        {&DBS::FieldCatalogWorkNames, "WorkNames", 12, 0, {"ID"}},
        {&DBS::FieldCatalogCountries, "Countries", 12, 1, {"ID", "Country"}},
        {&DBS::FieldCatalogAdministrationUnits, "AdministrationUnits", 12, 0, {"ID"}},
        {&DBS::FieldCatalogLndscpElements, "LndscpElements", 6, 8,
         {"Geomorphology", "EnglishTerm", "GermanTerm", "FrenchTerm", "Synonyms",
          "ShortDescription", "Topic", "TextTemp_1", "TextTemp_2"}},
        {&DBS::FieldCatalogSettings, "Settings", 1, 2, {"ID", "Kind", "Content"}},
        {&DBS::FieldCatalogSettings, "Settings", 2, 1, {"Kind", "Content"}},
        {&DBS::FieldCatalogCoverTranslation, "CoverTranslation", 5, 1,
         {"CoverValueOriginal", "CoverValueToUse"}},
        // Kinds 10 and 16 of the three catalogs that take them.
        {&DBS::FieldCatalogAnimals, "Animals", 10, 10,
         {"Selection", "NumericOrder", "PlotNumber", "Date", "SpeciesName", "FieldName", "Notes",
          "TextTemp_1", "TextTemp_2", "SelectionTemp", "SelectionTemp_2"}},
        {&DBS::FieldCatalogLowerPlants, "LowerPlants", 10, 10,
         {"Selection", "NumericOrder", "PlotNumber", "Date", "SpeciesName", "FieldName", "Notes",
          "TextTemp_1", "TextTemp_2", "SelectionTemp", "SelectionTemp_2"}},
        {&DBS::FieldCatalogSpecies, "Species", 10, 51, {"Selection", "NumericOrder", "PlotNumber"}},
        {&DBS::FieldCatalogSpecies, "Species", 16, 10,
         {"SpeciesName", "Birdview", "00000005", "00050015", "00150050", "00500100", "01000200",
          "02000500", "05001000", "10002000", "20009999"}},
        {&DBS::FieldCatalogAnimals, "Animals", 16, -1, {}},
        {&DBS::FieldCatalogLowerPlants, "LowerPlants", 16, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " kind " + std::to_string(c.kind));
        CTableau t;
        // An ASSERT, because the checks below use the expected last index to address rows.
        ASSERT_EQ(c.catalog(t, c.kind), c.last);
        for (size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(t.GetCellText(int(i), 1), QStringLiteral("[%1]").arg(c.first[i]));
        EXPECT_EQ(t.GetCellText(c.last + 1, 1), QString());
        // Where no row is expected the last index is -1, and there is no row whose number could be
        // checked.
        if (c.last >= 0) {
            EXPECT_EQ(t.GetCellLong(c.last, 12), c.last + 1);
        }
    }
}

// One field of each label kind and type class against every requested kind: the letters
// name the fields a kind writes. [id] is not the field "[ID]".
TEST(Catalog, RequestedKindsChooseByLabelKindTypeClassAndTheExactIdName)
{
    // The type class is the expected result and is not passed to AddFieldRow, which has to derive
    // it from the type: 4, 6 and 7 give 4, 10 and 12 give 6, 1 gives 9, while 8 and -1 give 0.
    struct Field { char letter; const char* name; int label; int type; int typeClass; };
    // The rows differ in just one respect where a rule needs it: a and b only in the case of the
    // name, c and e only in the label kind apart from their names.
    const Field fields[] = {
        {'a', "[ID]", 14, 4, 4},  {'b', "[id]", 14, 4, 4},  {'c', "[C]", 12, 10, 6},
        {'d', "[D]", 13, 12, 6},  {'e', "[E]", 15, 10, 6},  {'f', "[F]", 15, 7, 4},
        {'g', "[G]", 17, 1, 9},   {'h', "", 19, -1, 0},     {'i', "[I]", 13, 6, 4},
        {'j', "[J]", 13, 8, 0},
    };
    // Kind 4 takes type class 4, hence a, b, f and i. Kind 5 drops from these the exact name [ID]
    // and label kind 15, which leaves b and i. Kind 12 takes label kinds 12 and 14, hence a, b and
    // c. Kind 3 drops only the computed h.
    const std::pair<int, const char*> kinds[] = {
        {0, "abcdefghij"}, {16, "abcdefghij"}, {1, "abcdhij"}, {2, "bcdhij"}, {3, "abcdefgij"},
        {4, "abfi"},       {5, "bi"},          {6, "cde"},     {11, "abcdefi"}, {12, "abc"},
        {13, "dij"},       {18, "d"},
    };
    for (const auto& [kind, written] : kinds) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        ::test::ScopedScriptedHost host;
        CTableau t;
        // -1 means that no row has been written yet, so the first accepted field goes to row 0.
        int last = -1;
        QString got;
        for (const Field& f : fields) {
            const int row = DBS::AddFieldRow(last, f.name, "x", kind, f.label, t, f.type, 1, 1, 0, "", 0, 10, "");
            // An unwanted field gives back the row that was passed in, and this is the only sign
            // that it was skipped. The next call can go on from the same value, so no gaps arise.
            if (row == last)
                continue;
            EXPECT_EQ(row, last + 1);
            EXPECT_EQ(t.GetCellLong(row, 11), f.typeClass) << f.letter;
            got += QChar::fromLatin1(f.letter);
            last = row;
        }
        EXPECT_EQ(got, QString::fromLatin1(written));
        EXPECT_TRUE(host->Messages().empty());
    }
    // Every other kind writes nothing and says so once per field, with an OK button.
    for (int kind : {-1, 7, 8, 9, 10, 14, 15, 17, 19}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        ::test::ScopedScriptedHost host;
        CTableau t;
        // Starts from row 4 to show that a refused kind returns the given row unchanged, whatever
        // it is, and leaves row 5 empty.
        for (const Field& f : fields)
            EXPECT_EQ(DBS::AddFieldRow(4, f.name, "x", kind, f.label, t, f.type, 1, 1, 0, "", 0, 10, ""), 4);
        EXPECT_EQ(t.GetCellText(5, 0), QString());
        EXPECT_EQ(host->Texts(), QStringList(int(std::size(fields)), "Error 063103: Not valid kind of label"));
        for (const ui::MessageRecord& m : host->Messages())
            EXPECT_EQ(m.buttons, ui::Buttons::Ok);
    }
}

TEST(Catalog, KindsLeaveOutWhatTheyMust)
{
    CTableau plots;
    // The catalog call is an argument, so it has filled the tableau before FieldNames reads it
    // through its reference.
    const QStringList kind2 = FieldNames(plots, DBS::FieldCatalogPlots(plots, 2));
    EXPECT_FALSE(kind2.contains("[ID]"));
    EXPECT_FALSE(kind2.contains("[SelectionTemp]"));
    EXPECT_FALSE(kind2.contains("[SelectionTemp_2]"));
    // Cell 12 counts the rows written and not the position in the table: without [ID], [Selection]
    // comes first and gets number 1.
    EXPECT_EQ(plots.GetCellLong(0, 12), 1);

    CTableau species;
    const QStringList kind1 = FieldNames(species, DBS::FieldCatalogSpecies(species, 1));
    // The list is complete: Species has 65 rows, kind 1 writes 58, and these seven names are the
    // difference.
    for (const QString& gone : Bracketed({"FAM", "Autor", "INCOLL", "Latitude", "Longitude",
                                          "SelectionTemp", "SelectionTemp_2"}))
        EXPECT_FALSE(kind1.contains(gone)) << gone.toStdString();

    CTableau copy;
    // AddFieldRow itself refuses kind 10, so the catalog has to choose the columns and write them
    // with another kind.
    const QStringList kind10 = FieldNames(copy, DBS::FieldCatalogSpecies(copy, 10));
    for (const QString& gone : Bracketed({"ID", "CollectionNumber", "Abundance", "Birdview",
                                          "00000005", "20009999"}))
        EXPECT_FALSE(kind10.contains(gone)) << gone.toStdString();
    EXPECT_TRUE(kind10.contains("[FAM]")); // written with kind 0

    // Photographs keeps its selection columns under kind 1 (label kind 13 there).
    CTableau photos;
    EXPECT_TRUE(FieldNames(photos, DBS::FieldCatalogPhotographs(photos, 1)).contains("[SelectionTemp]"));

    // Kind 12 of Habitats: key and coded columns.
    CTableau habitats;
    const int last = DBS::FieldCatalogHabitats(habitats, 12);
    // Only label kinds 12 and 14 may appear, whatever the type of the column.
    for (int r = 0; r <= last; ++r) {
        const int label = habitats.GetCellLong(r, 10);
        EXPECT_TRUE(label == 12 || label == 14);
    }
}

TEST(Catalog, DefaultsAndCaptionsAreKeptAsGiven)
{
    CTableau habitats;
    const int last = DBS::FieldCatalogHabitats(habitats, 0);
    const int horiba = habitats.FindRowWithText("[TextureClassByHoriba]", 1, last);
    // Stops the test when the column is not found, because the result is used as a row index and
    // as the base of an offset below.
    ASSERT_GE(horiba, 0);
    // The quotation marks belong to the default value and have to stay in the cell.
    EXPECT_EQ(habitats.GetCellText(horiba, 6), "\"--\"");
    // The offset of 4 relies on the order of the columns, so the name is checked before the
    // default of that row is read.
    EXPECT_EQ(habitats.GetCellText(horiba + 4, 1), "[MicrostructureDevelopment]");
    EXPECT_EQ(habitats.GetCellText(horiba + 4, 6), "\"--\"");
    const int bolders = habitats.FindRowWithText("[Bolders]", 1, last);
    ASSERT_GE(bolders, 0);
    // Caption and column name are independent: the column [Bolders] is shown as Blocks.
    EXPECT_EQ(habitats.GetCellText(bolders, 0), "Blocks");

    CTableau releves;
    DBS::FieldCatalogReleves(releves, 0);
    EXPECT_EQ(releves.GetCellText(4, 1), "[ReleveNumber]");
    // The trailing underscore is part of this default, unlike the plain "unspecified" of
    // [PlotNumber] in Plots.
    EXPECT_EQ(releves.GetCellText(4, 6), "unspecified_");

    CTableau colours;
    const int c = DBS::FieldCatalogColours(colours, 0);
    const int temp = colours.FindRowWithText("[SelectionTemp]", 1, c);
    ASSERT_GE(temp, 0);
    // An empty caption is kept empty and not replaced by the column name.
    EXPECT_EQ(colours.GetCellText(temp, 0), QString());

    CTableau cover;
    DBS::FieldCatalogCoverTranslation(cover, 0);
    EXPECT_EQ(cover.GetCellText(1, 0), QString());
    EXPECT_EQ(cover.GetCellText(1, 9), "C10");
}

TEST(Catalog, StandardRowsAndPlainAddFieldRow)
{
    CTableau t;
    // Each call takes the last row used and returns the new one, so the results are chained.
    // Starting with -1, the four accepted fields fill rows 0 to 3.
    int last = DBS::AddIDFieldRow(-1, 0, t);
    last = DBS::AddFieldbookFieldRow(last, 0, t);
    last = DBS::AddUnknownTextFieldRow(last, 0, t, "[Landscape]", "Landscape", 12);
    last = DBS::AddLookupTextFieldRow(last, 0, t, "[Photographer]", "Photographer");
    last = DBS::AddIDFieldRow(last, 2, t); // not wanted: the previous row comes back
    ASSERT_EQ(last, 3);
    EXPECT_EQ(t.GetCellText(1, 1), "[Fieldbook]");
    EXPECT_EQ(t.GetCellText(1, 8), "150");
    EXPECT_EQ(t.GetCellLong(1, 10), 12);
    EXPECT_EQ(t.GetCellText(2, 0), "Landscape");
    EXPECT_EQ(t.GetCellText(2, 6), "unknown");
    EXPECT_EQ(t.GetCellText(2, 8), "120");
    EXPECT_EQ(t.GetCellText(2, 9), "C40");
    EXPECT_EQ(t.GetCellText(3, 8), "200");
    // Label kind 12 is set by the look-up helper itself, as the call does not pass one.
    EXPECT_EQ(t.GetCellLong(3, 10), 12);
    EXPECT_EQ(t.GetCellText(4, 1), QString());

    // A width below 1 is written as "40"; the row lands after the previous one given.
    CTableau w;
    // The tableau is still empty, yet the row goes to index 7: the position follows only from the
    // row passed in. Cell 12 then holds 8.
    EXPECT_EQ(DBS::AddFieldRow(6, "[X]", "X", 0, 13, w, 10, 5, 2, 1, "", 0, 0, "C5"), 7);
    EXPECT_EQ(w.GetCellText(7, 8), "40");
    EXPECT_EQ(w.GetCellLong(7, 12), 8);
    EXPECT_EQ(DBS::AddFieldRow(7, "[Y]", "Y", 0, 13, w, 7, 8, 1, 0, "0", 1, -5, ""), 8);
    EXPECT_EQ(w.GetCellText(8, 8), "40");
    // Single counts as a number.
    EXPECT_EQ(DBS::AddFieldRow(8, "[Z]", "Z", 4, 13, w, 6, 4, 1, 0, "0", 1, 40, ""), 9);
}

TEST(Catalog, CatalogsOverwriteTheirRowsAndLeaveLaterOnes)
{
    CTableau t;
    // Fills 20 rows, while Authors writes only rows 0 to 4. Rows 5 to 19 keep their old text, so a
    // tableau reused for a shorter catalog still shows the tail of the longer one. Whoever needs a
    // clean result starts with a fresh tableau or goes by the returned index.
    for (int r = 0; r < 20; ++r)
        t.SetCellText(r, 1, "old");
    t.SetCellLong(0, 5, 77); // a kind the row format does not set for this cell
    EXPECT_EQ(DBS::FieldCatalogAuthors(t, 0), 4);
    EXPECT_EQ(t.GetCellText(0, 1), "[ID]");
    EXPECT_EQ(t.GetCellText(5, 1), "old");
    EXPECT_EQ(t.GetCellText(19, 1), "old");
    // Setting the text and flag of a cell does not clear its number, so the 77 survives.
    EXPECT_EQ(t.GetCellLong(0, 5), 77);
}

TEST(Catalog, CatalogsOutsideTheFortyTwoTables)
{
    CTableau coll;
    EXPECT_EQ(DBS::FieldCatalogCollections(coll, 0), 25);
    CTableau collIdx;
    // As with the field catalogs, this is the last index and not a count: four index rows, of
    // which row 3 is Longitude.
    EXPECT_EQ(DBS::IndexCatalogCollections(collIdx), 3);
    EXPECT_EQ(collIdx.GetCellText(3, 0), "Longitude");

    CTableau sub;
    // The two Old functions describe a different layout under the same table names, so each is
    // compared with its current counterpart. Here there are 6 columns instead of 7.
    ASSERT_EQ(DBS::FieldCatalogSubstitutesOld(sub, 0), 5);
    EXPECT_EQ(FieldNames(sub, 5), Bracketed({"ID", "Substitute", "Original", "Selection",
                                             "SelectionTemp", "SelectionTemp_2"}));
    EXPECT_EQ(sub.GetCellText(1, 0), "Substitute");
    EXPECT_EQ(sub.GetCellText(2, 0), "Original");
    EXPECT_EQ(sub.GetCellText(1, 6), "new000");
    EXPECT_EQ(sub.GetCellLong(3, 10), 17);
    CTableau subNow;
    DBS::FieldCatalogSubstitutes(subNow, 0);
    // The column in row 2 has another caption in the current catalog, so the two must not be mixed
    // up when captions are shown.
    EXPECT_EQ(subNow.GetCellText(2, 0), "Wrong case");
    CTableau subIdx;
    EXPECT_EQ(DBS::IndexCatalogSubstitutesOld(subIdx), 1);
    EXPECT_EQ(subIdx.GetCellText(1, 0), "Substitute");

    CTableau lit;
    ASSERT_EQ(DBS::FieldCatalogSpecimensLiteratureOld(lit, 0), 4);
    EXPECT_EQ(lit.GetCellText(1, 1), "[CollectionNumber]");
    // The old [CollectionNumber] allows zero length and has no default, while the current row has
    // the default "unspecified" and its flag in cell 7 set.
    EXPECT_TRUE(lit.GetCellFlag(1, 5));
    EXPECT_FALSE(lit.GetCellFlag(1, 7));
    EXPECT_EQ(lit.GetCellText(1, 6), QString());
    CTableau litNow;
    DBS::FieldCatalogSpecimensLiterature(litNow, 0);
    EXPECT_EQ(litNow.GetCellText(1, 6), "unspecified");
    EXPECT_TRUE(litNow.GetCellFlag(1, 7));
    CTableau litIdx;
    ASSERT_EQ(DBS::IndexCatalogSpecimensLiteratureOld(litIdx), 1);
    EXPECT_TRUE(litIdx.GetCellFlag(1, 5));  // unique
    EXPECT_TRUE(litIdx.GetCellFlag(1, 8));  // required
    CTableau litIdxNow;
    DBS::IndexCatalogSpecimensLiterature(litIdxNow);
    // The index in row 1 was unique in the old layout and is not in the current one.
    EXPECT_FALSE(litIdxNow.GetCellFlag(1, 5));
}

TEST(Catalog, FieldCatalogByClassNameGivesTheLastRow)
{
    CTableau t;
    // Gives the last row, 56, where FieldCatalogByTable gives the count, 57, for the same table
    // and kind. The two results are not interchangeable in a loop bound.
    EXPECT_EQ(DBS::FieldCatalogByClassName("CPlotsSet", t, 0), 56);
    CTableau s;
    EXPECT_EQ(DBS::FieldCatalogByClassName("CSpeciesSet", s, 16), 10);
}

TEST(Catalog, IndexRowCells)
{
    CTableau t;
    // Releves has five indexes, in rows 0 to 4.
    ASSERT_EQ(DBS::IndexCatalogReleves(t), 4);
    EXPECT_EQ(t.GetCellText(0, 0), "ID");
    EXPECT_EQ(t.GetCellText(0, 1), "ID");
    EXPECT_FALSE(t.GetCellFlag(0, 2));
    // The number of fields in the index, written as text; every index in the catalog has one
    // field.
    EXPECT_EQ(t.GetCellText(0, 3), "1");
    EXPECT_TRUE(t.GetCellFlag(0, 4));
    EXPECT_TRUE(t.GetCellFlag(0, 5));
    EXPECT_FALSE(t.GetCellFlag(0, 6));
    EXPECT_FALSE(t.GetCellFlag(0, 7));
    EXPECT_TRUE(t.GetCellFlag(0, 8));
    EXPECT_FALSE(t.GetCellFlag(0, 9));
    EXPECT_EQ(t.GetCellText(2, 0), "PlotNumber");
    // The index on [PlotNumber] is not unique, so several rows of Releves can share one plot
    // number.
    EXPECT_FALSE(t.GetCellFlag(2, 4));
    EXPECT_FALSE(t.GetCellFlag(2, 5));
    EXPECT_TRUE(t.GetCellFlag(2, 9));

    CTableau p;
    EXPECT_EQ(DBS::IndexCatalogPlotAdditionalPoints(p), 0);
    // The name of an index need not be that of its field: this one is called PrimaryKey, while the
    // first index of Releves is named after ID.
    EXPECT_EQ(p.GetCellText(0, 0), "PrimaryKey");
}

TEST(Catalog, ExpectedRelations)
{
    // Both arrays have to be empty at the start, since the function appends and compares their
    // indexes and lengths.
    std::vector<schema::RelationInfo> relations;
    std::vector<schema::RelationFieldInfo> fields;
    ASSERT_EQ(DBS::ExpectedRelations(relations, fields), 40);
    ASSERT_EQ(relations.size(), 40u);
    ASSERT_EQ(fields.size(), 40u);
    for (const schema::RelationInfo& r : relations) {
        EXPECT_EQ(r.attributes, 4352);
        EXPECT_EQ(r.numberOfFields, 1);
        // Tests only the beginning of the name, because the rest is cut from the name itself. For
        // ColoursToTaxa1 the prefix has 7 + 2 + 4 = 13 characters, and the "1" that follows is
        // accepted as it is.
        EXPECT_EQ(r.name, r.table + "To" + r.foreignTable + r.name.mid(r.table.size() + 2 + r.foreignTable.size()));
    }
    EXPECT_EQ(relations[0].name, "AdministrationUnitsToPlots");
    EXPECT_EQ(relations[0].table, "AdministrationUnits");
    EXPECT_EQ(relations[0].foreignTable, "Plots");
    EXPECT_EQ(relations[33].name, "ObservatoriesToPlots");
    // Entry i of fields belongs to entry i of relations. The column names on the two sides may
    // differ, as ObservatoryID and KavObs do.
    EXPECT_EQ(fields[33].name, "ObservatoryID");
    EXPECT_EQ(fields[33].foreignName, "KavObs");
    // Two relations join the same pair of tables through different columns, and the number at the
    // end keeps their names unique.
    EXPECT_EQ(relations[34].name, "ColoursToTaxa1");
    EXPECT_EQ(relations[35].name, "ColoursToTaxa2");
    EXPECT_EQ(fields[34].foreignName, "FlowerColour1");
    EXPECT_EQ(fields[35].foreignName, "FlowerColour2");
    EXPECT_EQ(relations[39].name, "WorkNamesToAnimals2");
    for (int i : {4, 7, 25, 26}) {
        EXPECT_EQ(fields[i].name, "EnglishTerm");
        EXPECT_EQ(relations[i].foreignTable, "Plots");
    }
    EXPECT_EQ(fields[7].foreignName, "Landscape");
    EXPECT_EQ(fields[17].name, "ResponsiblePerson");
    EXPECT_EQ(fields[17].foreignName, "Photographer");

    std::set<QString> names;
    for (const schema::RelationInfo& r : relations)
        EXPECT_TRUE(names.insert(r.name).second) << r.name.toStdString();
}

TEST(Catalog, RelationsJoinExistingColumnsAndParentKeysAreUnique)
{
    for (const schema::RelationRow& r : schema::Relations()) {
        SCOPED_TRACE(r.Name().toStdString());
        const schema::TableInfo* parent = schema::TableCatalog(QLatin1StringView(r.table));
        const schema::TableInfo* child = schema::TableCatalog(QLatin1StringView(r.foreignTable));
        ASSERT_TRUE(parent && child);
        // Finds a column by its exact name without brackets and returns nullptr when there is
        // none. The return type is spelled out because the two returns have different types.
        auto column = [](const schema::TableInfo& t, const char* name) -> const schema::FieldRow* {
            for (const schema::FieldRow& f : t.fields)
                if (f.ColumnName() == QLatin1StringView(name))
                    return &f;
            return nullptr;
        };
        const schema::FieldRow* key = column(*parent, r.field);
        const schema::FieldRow* ref = column(*child, r.foreignField);
        ASSERT_TRUE(key && ref);
        // Both sides of a relation must have the same field type to be joined.
        EXPECT_EQ(key->type, ref->type);
        // One unique index on the parent column is enough. Without it a value in the child table
        // could match several parent rows.
        bool unique = false;
        for (const schema::IndexRow& ix : parent->indexes)
            unique = unique || (ix.Field() == QLatin1StringView(r.field) && ix.unique);
        EXPECT_TRUE(unique);
    }
}

TEST(Catalog, AllTableNamesAppends)
{
    QStringList names{"kept"};
    // The return value is the number of names added and not the length of the list: with "kept" in
    // front, the list has 43 entries.
    EXPECT_EQ(DBS::AllTableNames(names), 42);
    ASSERT_EQ(names.size(), 43);
    EXPECT_EQ(names[1], "AdministrationUnits");
    EXPECT_EQ(names[25], "ReleveStructure");
    EXPECT_EQ(names[26], "Releves");
    EXPECT_EQ(names[42], "WorkNames");
    EXPECT_EQ(DBS::AllTableNames(names), 42);
    // A second call appends all names again without looking for duplicates: 43 + 42 = 85.
    EXPECT_EQ(names.size(), 85);
}

TEST(Catalog, TableTermsTranslate)
{
    struct Case { const char* term; int mode; const char* result; };
    // The mode chooses the form of the result: 0 the display name, 1 the plain table name, 3 the
    // name in brackets, 4 the class name. The term itself may come in any of these four forms.
    const Case cases[] = {
        {"[Fieldbooks]", 0, "Field books"},
        {"Field books", 3, "[Fieldbooks]"},
        {"CFieldbooksSet", 1, "Fieldbooks"},
        {"Landscape elements", 4, "CLndscpElementsSet"},
        {"LndscpElements", 4, "CLndscpElementsSet"},
        {"CLndscpElementsSet", 4, "CLndscpElementsSet"},
        {"CSynonymsLiteratureSet", 0, "SynonymsLiterature"},
        {"CSynonymsLiteratureSet", 1, "SynonymsLiterature"},
        {"CSynonymsLiteratureSet", 3, "[SynonymsLiterature]"},
        {"CSynonymsLiteratureSet", 4, "CSynonymsLiteratureSet"},
        {"[Plots]", 2, "Plots"},      // no look-up
        {"[nothing]", 7, "nothing"},  // no look-up
        {"Specific vegetation patterns", 1, "SpecVegPatterns"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DBS::TranslateTableTerm(c.term, c.mode), c.result) << c.term << " " << c.mode;

    // A code can be asked for with any form of the name, as the term is translated first.
    EXPECT_EQ(DBS::TableCodeOfTerm("[Plots]"), 1);
    EXPECT_EQ(DBS::TableCodeOfTerm("Animals"), 37);
    EXPECT_EQ(DBS::TableCodeOfTerm("CWorkNamesSet"), 12);
    // Takes off the leading C and the trailing Set.
    EXPECT_EQ(schema::TableStem(u"CPlotsSet"), "Plots");
    EXPECT_EQ(schema::TableStem(u"CLndscpElementsSet"), "LndscpElements");
}

TEST(Catalog, TableCodesRunFromOneTo37WithGaps)
{
    std::set<int> codes;
    int without = 0;
    for (const schema::TableInfo* t : schema::Tables()) {
        // A negative code marks a table without one. Such tables are only counted, as they would
        // otherwise clash in the set.
        if (t->code < 0) {
            ++without;
        } else {
            EXPECT_TRUE(codes.insert(t->code).second) << t->name;
        }
    }
    EXPECT_EQ(without, 8);
    // The numbers have to agree: 1 to 37 without the three gaps are 34 codes, and with the 8
    // tables without a code that makes the 42 tables.
    EXPECT_EQ(codes.size(), 34u);
    EXPECT_EQ(*codes.begin(), 1);
    EXPECT_EQ(*codes.rbegin(), 37);
    for (int gap : {8, 13, 28})
        EXPECT_FALSE(codes.count(gap));
}

} // namespace
