// Cross tables of the species view and the relevés view.
#include "ListToolsFixture.h"
#include "analyse/listtools/ListTools.h"
#include "dialogs/DialogCrossTableDef.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

namespace {

// Tests name just the members they change, and designated initialisers must follow the order of
// declaration. The defaults describe a table of the species view that is previewed, with a decimal
// point and a dash in empty cells.
struct Definition {
    QString rowTable = "Species";
    QString row;                // column names, or captions of computed fields
    QString columnTable = "Species";
    QString column;
    QString cell;
    int preview = 1;
    int frequencies = 0;
    int yearOnly = 0;
    int comma = 0;
    int placeholder = 3;        // "- (dash)"
    int translate = 0;
};

// Finds the list position the dialog would return for a field. A caption counts only where the
// column name is empty, so a computed field cannot be mixed up with a stored field of the same
// caption. An unknown field marks the test as failed and yields 0, a position the dialog can still
// work with.
int FieldIndex(const QString& table, const QString& field)
{
    CTableau catalog;
    const int rows = CDBStructureFunctions::FieldCatalogByTable(table, catalog, 1);
    for (int r = 0; r < rows; ++r)
        if (catalog.GetCellText(r, 1) == field || (catalog.GetCellText(r, 1).isEmpty() && catalog.GetCellText(r, 0) == field))
            return r;
    ADD_FAILURE() << "no field " << field.toStdString();
    return 0;
}

class CrossTable : public listtest::ListToolsTest {
protected:
    CrossTable() : ListToolsTest(false) {}

    // Answers one dialog only, so each call of CreateCrossTable that gets as far as the dialog
    // needs its own Expect() before it.
    void Expect(const Definition& def)
    {
        host->ExpectDialog("CDialogCrossTableDef", [def](ui::DialogBase& base) {
            auto& d = static_cast<CDialogCrossTableDef&>(base);
            d.m_strHeader = "Header";
            // The three entries are the tables of row, column and cell. The cell's table is the
            // one the command itself set in the dialog, so it is known only inside the handler,
            // and the field positions below must be looked up in the same tables.
            d.m_strTable = {def.rowTable, def.columnTable, d.m_strTableName};
            d.m_nFieldIndex = {FieldIndex(def.rowTable, def.row), FieldIndex(def.columnTable, def.column),
                               FieldIndex(d.m_strTableName, def.cell)};
            d.m_bPreview = def.preview;
            d.m_bFrequencies = def.frequencies;
            d.m_bYearOnly = def.yearOnly;
            // Comma and point exclude each other: the chosen one gets 0 and the other -1.
            d.m_nComma = def.comma ? 0 : -1;
            d.m_nPoint = def.comma ? -1 : 0;
            d.m_nPlaceholderIndex = def.placeholder;
            d.m_bTranslateCover = def.translate;
            return ui::Answer::Ok;
        });
    }
    // Kind 3 is the species view and 2 the relevés view. The result lands in the members table and
    // hint, so a later Run() replaces what Row() reads.
    bool Run(const Definition& def, const QString& filter = QString(), int kind = 3)
    {
        Expect(def);
        return CreateCrossTable(kind, filter, DbPath(), table, hint, false);
    }
    // Row 0 holds the column heads and the data begin at row 1; the title is in row -1. The width
    // comes from hint, so a wrong column count shows up as a list of another length.
    QStringList Row(int r)
    {
        QStringList texts;
        for (int c = 0; c < hint.m_nColumns; ++c)
            texts << table.GetCellText(r, c);
        return texts;
    }
    // Each row gives plot, date, species and abundance. The rows are inserted one by one, in the
    // order given, which matters to tests about the first record. An empty string is stored as an
    // empty text, not as null; nulls need their own SQL.
    void Species(std::initializer_list<std::array<const char*, 4>> rows)
    {
        for (const auto& r : rows)
            Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Abundance]) VALUES ('%1','%2','%3','%4')")
                     .arg(r[0], r[1], r[2], r[3]));
    }

    CTableau table;
    CZelle hint;
};

} // namespace

TEST_F(CrossTable, PlaceholderCountsAndFrequencies)
{
    Species({{"P1", "1", "a", "1"}, {"P1", "1", "a", "2"}, {"P1", "1", "b", "3"}, {"P2", "1", "a", "r"}, {"P3", "1", "c", "x"}});
    // The filter leaves out P3, and with it species c, which occurs only there: two heads and two
    // data rows remain.
    ASSERT_TRUE(Run({.row = "[PlotNumber]", .column = "[SpeciesName]", .cell = "[Abundance]"}, "[PlotNumber]<>'P3'"));
    EXPECT_EQ(table.GetCellText(-1, 0), "Header");
    EXPECT_EQ(Row(0), QStringList({"Plot number \\ Species name", "a", "b"}));
    // A cell with one record shows its value and a cell with several shows "!" and their number:
    // P1 has two records of "a", hence "!2", and one of "b" with abundance 3.
    EXPECT_EQ(Row(1), QStringList({"P1", "!2", "3"}));
    EXPECT_EQ(Row(2), QStringList({"P2", "r", "-"}));
    EXPECT_EQ(hint.m_nRows, 3);
    EXPECT_EQ(hint.m_nColumns, 3);
    EXPECT_EQ(hint.m_nCode, 321);
    EXPECT_EQ(hint.m_pTableau, &table);
    EXPECT_TRUE(hint.m_bShowResult);
    // The title row is 800 wide. Below it the first column is 150 wide, the others 75, and each
    // row is 18 high. Cell (2, 2) therefore starts at 150 + 75 = 225 from the left and at 18 + 2 *
    // 18 = 54 from the top.
    EXPECT_EQ(table.GetCellRect(-1, 0), (CRectL{0, 0, 800, 18}));
    EXPECT_EQ(table.GetCellRect(0, 0), (CRectL{0, 18, 150, 36}));
    EXPECT_EQ(table.GetCellRect(2, 2), (CRectL{225, 54, 300, 72}));
    const QString section = "CrossTableDef_Species";
    EXPECT_EQ(Profile().GetString(section, "TableForRow"), "Species");
    EXPECT_EQ(Profile().GetInt(section, "PlaceholderIndex", -1), 3);
    EXPECT_EQ(Profile().GetString(section, "DecimalComma"), "false");
    EXPECT_EQ(Profile().GetInt(section, "Preview", -1), 1);

    // Without the filter P3 and "c" are back. With frequencies each filled cell shows its number
    // of records without the "!", and a cell without records still shows the dash, not 0.
    ASSERT_TRUE(Run({.row = "[PlotNumber]", .column = "[SpeciesName]", .cell = "[Abundance]", .frequencies = 1}));
    EXPECT_EQ(Row(1), QStringList({"P1", "2", "1", "-"}));
    EXPECT_EQ(Row(3), QStringList({"P3", "-", "-", "1"}));
    EXPECT_TRUE(host->Texts().isEmpty());
}

// P1 and p1 make one row, and "a" and "A" one column, so the first two records meet in one cell as
// "!2". P2 takes 3 from its own record and 4 from the one written as p2.
TEST_F(CrossTable, TextsOfEitherCaseShareTheirCells)
{
    Species({{"P1", "1", "a", "1"}, {"p1", "1", "A", "2"}, {"P2", "1", "A", "3"}, {"p2", "1", "b", "4"}});
    ASSERT_TRUE(Run({.row = "[PlotNumber]", .column = "[SpeciesName]", .cell = "[Abundance]"}));
    EXPECT_EQ(Row(0), QStringList({"Plot number \\ Species name", "a", "b"}));
    EXPECT_EQ(Row(1), QStringList({"P1", "!2", "-"}));
    EXPECT_EQ(Row(2), QStringList({"P2", "3", "4"}));
    EXPECT_EQ(hint.m_nRows, 3);
}

TEST_F(CrossTable, YearOnlyNullsAndEmptyTexts)
{
    Species({{"P1", "20200101", "a", "1"}, {"P1", "20200505", "a", "1"}, {"P1", "20210101", "a", "1"}});
    // Two dates of 2020 fall into one row with two records; 2021 keeps its single abundance.
    ASSERT_TRUE(Run({.row = "[Date]", .column = "[SpeciesName]", .cell = "[Abundance]", .yearOnly = 1}));
    EXPECT_EQ(Row(1), QStringList({"2020", "!2"}));
    EXPECT_EQ(Row(2), QStringList({"2021", "1"}));
    EXPECT_EQ(hint.m_nRows, 3);

    // A null and an empty text each make a row; both take the records of either.
    Exec("UPDATE [Species] SET [Abundance]=IIf([Date]='20200101',Null,IIf([Date]='20200505','','3'))");
    // After the update the 2020 records hold a null and an empty text. Each makes a row of its
    // own, yet both rows count both records, hence "!2" twice where separate matching would show
    // one date each.
    ASSERT_TRUE(Run({.row = "[Abundance]", .column = "[SpeciesName]", .cell = "[Date]"}));
    EXPECT_EQ(Row(1), QStringList({"", "!2"}));
    EXPECT_EQ(Row(2), QStringList({"", "!2"}));
    EXPECT_EQ(Row(3), QStringList({"3", "20210101"}));
}

TEST_F(CrossTable, RealFieldsSelectByTheirStoredValues)
{
    Exec({"INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('P1','1','a',1234567.5)",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('P2','1','a',1234567.7)",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('P3','1','a',1.5)",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('P4','1','b',1.50005)"});
    // Heads show six significant digits, so 1234567.5 and 1234567.7 look alike but stay two rows,
    // each with its own plot. Matching by the shown text would mix them up. The rows follow the
    // numbers: 1.5 comes before 1.23457e+06, which a sort of the texts would reverse.
    ASSERT_TRUE(Run({.row = "[Birdview]", .column = "[SpeciesName]", .cell = "[PlotNumber]"}));
    EXPECT_EQ(Row(1), QStringList({"1.5", "P3", "-"}));
    EXPECT_EQ(Row(2), QStringList({"1.50005", "-", "P4"}));
    EXPECT_EQ(Row(3), QStringList({"1.23457e+06", "P1", "-"}));
    EXPECT_EQ(Row(4), QStringList({"1.23457e+06", "P2", "-"}));

    // The comma changes numbers read, never texts or counts.
    Exec("UPDATE [Species] SET [Abundance]='12.5', [Birdview]=12.5");
    // Birdview is a number and shows "12,5"; Abundance holds the text "12.5" and keeps its point
    // under the same setting.
    ASSERT_TRUE(Run({.row = "[PlotNumber]", .column = "[SpeciesName]", .cell = "[Birdview]", .comma = 1}));
    EXPECT_EQ(Row(1), QStringList({"P1", "12,5", "-"}));
    ASSERT_TRUE(Run({.row = "[PlotNumber]", .column = "[SpeciesName]", .cell = "[Abundance]", .comma = 1}));
    EXPECT_EQ(Row(1), QStringList({"P1", "12.5", "-"}));
}

TEST_F(CrossTable, LinkedTableRows)
{
    Exec({"INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P1','Hill')"});
    Species({{"P1", "1", "a", "1"}, {"P9", "1", "b", "2"}});
    // The row comes from Plots while the records come from Species. P9 has no plot, so its record
    // is not dropped but goes to a row headed "value not in [Plots]".
    ASSERT_TRUE(Run({.rowTable = "Plots", .row = "[Locality]", .column = "[SpeciesName]", .cell = "[Abundance]"}));
    EXPECT_EQ(Row(0), QStringList({"Locality \\ Species name", "a", "b"}));
    EXPECT_EQ(Row(1), QStringList({"Hill", "1", "-"}));
    EXPECT_EQ(Row(2), QStringList({"value not in [Plots]", "-", "2"}));
}

// A head of a field without index keeps the spelling of the first record whose value it is,
// in the records' order, also for a linked field read from the scratch column.
TEST_F(CrossTable, AHeadKeepsTheSpellingOfItsFirstRecord)
{
    Exec({"INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P1','hill')",
          "INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P2','Hill')",
          "INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P3','HILL')"});
    // The record of P2 comes first, so the shared row of the three spellings is headed "Hill",
    // although P1 with "hill" was the first plot inserted. Under "a" the records of P2 and P1
    // meet.
    Species({{"P2", "1", "a", "x"}, {"P1", "1", "b", "X"}, {"P3", "1", "c", "x"}, {"P1", "2", "a", "X"}});
    ASSERT_TRUE(Run({.rowTable = "Plots", .row = "[Locality]", .column = "[SpeciesName]", .cell = "[Abundance]"}));
    EXPECT_EQ(Row(1), QStringList({"Hill", "!2", "X", "x"}));
    EXPECT_EQ(hint.m_nRows, 2);
    ASSERT_TRUE(Run({.row = "[Abundance]", .column = "[SpeciesName]", .cell = "[Date]"}));
    EXPECT_EQ(Row(1), QStringList({"x", "!2", "1", "1"}));
    // With P2 filtered out the first record is the one with "X", which now gives the head. The "2"
    // under "a" is the date of the one record left there, not a count.
    ASSERT_TRUE(Run({.row = "[Abundance]", .column = "[SpeciesName]", .cell = "[Date]"}, "[PlotNumber]<>'P2'"));
    EXPECT_EQ(Row(1), QStringList({"X", "2", "1", "1"}));
}

// The heads of a scratch column as column (read in the pass over the records): each keeps the
// spelling of its first record in the filter, in the order of the case-blind comparison of
// text columns; a null and an empty text each make a column, and both take the records of
// either.
TEST_F(CrossTable, ScratchColumnHeadsAsTheSortedDistinctValuesGiveThem)
{
    Exec({"INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P1','hill')",
          "INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P2','Hill')",
          "INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P3','HILL')"});
    // P9 has no plot and adds a column for the missing link.
    Species({{"P2", "1", "a", "x"}, {"P1", "1", "b", "X"}, {"P3", "1", "c", "x"}, {"P1", "2", "a", "X"}, {"P9", "1", "b", "y"}});
    const Definition linked{.row = "[SpeciesName]", .columnTable = "Plots", .column = "[Locality]", .cell = "[Abundance]"};
    ASSERT_TRUE(Run(linked));
    EXPECT_EQ(Row(0), QStringList({"Species name \\ Locality", "Hill", "value not in [Plots]"}));
    EXPECT_EQ(Row(1), QStringList({"a", "!2", "-"}));
    EXPECT_EQ(Row(2), QStringList({"b", "X", "y"}));
    EXPECT_EQ(Row(3), QStringList({"c", "x", "-"}));
    // Without P2 the first record belongs to P1, so the head changes to "hill", and "a" keeps a
    // single record, the "X" of date 2.
    ASSERT_TRUE(Run(linked, "[PlotNumber]<>'P2'"));
    EXPECT_EQ(Row(0), QStringList({"Species name \\ Locality", "hill", "value not in [Plots]"}));
    EXPECT_EQ(Row(1), QStringList({"a", "X", "-"}));

    // Letters fold as ASCII letters only: "_" sorts before "a", "É" after "z" and apart from "é".
    for (const char* text : {"Ka", "k_", "\u00e9", "\u00c9", "ka", "", "Z"})
        Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Abundance],[TextTemp_2]) "
                            "VALUES ('P1','3','z','%1','%1')")
                 .arg(QString::fromUtf8(text)));
    // TextTemp_2 is left out and so stays null; the abundance is the plain text "null", which
    // would show if this record stood alone in its cell.
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Abundance]) VALUES ('P1','4','z','null')");
    // The filter keeps the records of the earlier part out of the heads.
    ASSERT_TRUE(Run({.row = "[SpeciesName]", .column = "[TextTemp_2]", .cell = "[Abundance]"}, "[SpeciesName]='z'"));
    // The null and the empty text lead with two blank heads. "Ka" and "ka" share one head, spelled
    // as inserted first, and "k_" precedes it because "_" lies below the small "a" but above the
    // capital "A".
    EXPECT_EQ(Row(0), QStringList({"Species name \\ TextTemp_2", "", "", "k_", "Ka", "Z", "\u00c9", "\u00e9"}));
    EXPECT_EQ(Row(1), QStringList({"z", "!2", "!2", "k_", "!2", "Z", "\u00c9", "\u00e9"}));
    EXPECT_EQ(hint.m_nRows, 2);
}

TEST_F(CrossTable, RefusalsAndTheFile)
{
    Exec({"INSERT INTO [Plots] ([PlotNumber]) VALUES ('P1')",
          "INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P1','1','R1')"});
    CTableau t;
    CZelle h;
    // An unsupported view is refused before the dialog, so nothing is scripted for it.
    EXPECT_FALSE(CreateCrossTable(8, "", DbPath(), t, h, false));
    EXPECT_EQ(host->LastText(), "Message 105998: Cross table for this view is not yet considered.");

    // A computed field serves as a cell only: as row or as column it has no stored type to group
    // by, and each of the two has its own error number.
    Expect({.rowTable = "Releves", .row = "Species richness (total)", .columnTable = "Releves", .column = "[PlotNumber]",
            .cell = "[Date]"});
    EXPECT_FALSE(CreateCrossTable(2, "", DbPath(), t, h, false));
    EXPECT_EQ(host->LastText(), "Error 714600: Row has no valid data type!");
    Expect({.rowTable = "Releves", .row = "[PlotNumber]", .columnTable = "Releves", .column = "Genera richness",
            .cell = "[Date]"});
    EXPECT_FALSE(CreateCrossTable(2, "", DbPath(), t, h, false));
    EXPECT_EQ(host->LastText(), "Error 714602: Column has no valid data type!");
    // The refusals have left the caller's hint without a row count.
    EXPECT_EQ(h.m_nRows, -1);

    Expect({.rowTable = "Releves", .row = "[PlotNumber]", .columnTable = "Releves", .column = "[Date]",
            .cell = "[ReleveNumber]"});
    EXPECT_FALSE(CreateCrossTable(2, "[PlotNumber]='none'", DbPath(), t, h, false));
    EXPECT_EQ(host->LastText(), "Error 292738: No valid records!");

    // Without Preview the table goes to the chosen file; Cancel in the chooser ends the command.
    Definition def{.rowTable = "Releves", .row = "[PlotNumber]", .columnTable = "Releves", .column = "[Date]",
                   .cell = "[ReleveNumber]", .preview = 0};
    Expect(def);
    // An empty file name stands for Cancel in the file chooser.
    host->QueueFile(QString());
    EXPECT_FALSE(CreateCrossTable(2, "", DbPath(), t, h, false));
    Expect(def);
    host->QueueFile(File("cross.txt"));
    ASSERT_TRUE(CreateCrossTable(2, "", DbPath(), t, h, false));
    EXPECT_FALSE(h.m_bShowResult);
    // The title line ends with a semicolon, while in the other lines semicolons stand only between
    // the cells.
    EXPECT_EQ(Read(File("cross.txt")), QByteArray("Header;\r\nPlot number \\ Date;1\r\nP1;R1\r\n"));
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(Profile().GetString("CrossTableDef_Releves", "ExportFilename"), File("cross.txt"));
}

TEST_F(CrossTable, ComputedCellsAndTheSummary)
{
    Exec({"INSERT INTO [Plots] ([PlotNumber]) VALUES ('P1')",
          "INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P1','1','R1')",
          "INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P1','2','R2')",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','1','Poa annua')"});
    ASSERT_TRUE(Run({.rowTable = "Releves", .row = "[PlotNumber]", .columnTable = "Releves", .column = "[Date]",
                     .cell = "Species richness (total)"},
                    QString(), 2));
    // The relevé of date 2 exists but has no species, so its cell shows a computed 0 and not the
    // dash of a cell without a record.
    EXPECT_EQ(Row(1), QStringList({"P1", "1", "0"}));

    Species({{"P1", "1", "a", "1"}, {"P2", "1", "a", "3"}});
    Expect({.row = "[PlotNumber]", .column = "[SpeciesName]", .cell = "[Abundance]"});
    // Called directly because Run() passes false for the last argument, which adds the summary.
    // The 13 rows are the heads, P1 and P2 and ten summary rows, 3 to 12; the last one starts at
    // 18 + 12 * 18 = 234.
    ASSERT_TRUE(CreateCrossTable(3, "[SpeciesName]='a'", DbPath(), table, hint, true));
    EXPECT_EQ(hint.m_nRows, 13);
    EXPECT_EQ(table.GetCellText(3, 0), "Abs. frequency of occurrence");
    EXPECT_EQ(table.GetCellText(12, 0), "Diversity statistics");
    EXPECT_EQ(table.GetCellRect(12, 1), (CRectL{150, 234, 225, 252}));
}

TEST_F(CrossTable, TranslatedCoverValues)
{
    // Removes the steps already there, so that just the two below apply.
    Exec({"DELETE FROM [CoverTranslation]",
          "INSERT INTO [CoverTranslation] ([CoverValueOriginal],[CoverValueToUse]) VALUES (0,1)",
          "INSERT INTO [CoverTranslation] ([CoverValueOriginal],[CoverValueToUse]) VALUES (10,20)",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('P1','1','a',5)",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('P2','1','a',12.5)"});
    // A value takes the translation of the step it has reached: 5 lies between 0 and 10 and gives
    // 1, 12.5 is past 10 and gives 20. The corner head is empty with translated values.
    ASSERT_TRUE(Run({.row = "[PlotNumber]", .column = "[SpeciesName]", .cell = "[Birdview]", .translate = 1}));
    EXPECT_EQ(Row(0), QStringList({"", "a"}));
    EXPECT_EQ(Row(1), QStringList({"P1", "1"}));
    EXPECT_EQ(Row(2), QStringList({"P2", "20"}));
    EXPECT_EQ(Profile().GetString("CrossTableDef_Species", "TranslateCover"), "true");
}

TEST_F(CrossTable, CellsOfOneRecordShowTheirOwnValuesAmongManyAlike)
{
    // Texts that differ in case or only in being null or empty, and numbers read by the
    // grouped query (a required field, so never null), each shown as its own record holds it, however many cells share it.
    Exec({"INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Abundance],[Birdview]) VALUES ('P1','1','a','x',1.5)",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Abundance],[Birdview]) VALUES ('P1','1','b','X',2.25)",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Abundance],[Birdview]) VALUES ('P2','1','a','x',1.5)",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Abundance],[Birdview]) VALUES ('P2','1','b','',-3)",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Abundance],[Birdview]) VALUES ('P3','1','a',Null,4)",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Abundance],[Birdview]) VALUES ('P3','1','b','x ',1.5)",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Abundance],[Birdview]) VALUES ('P3','1','c','x',1.5)",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Abundance],[Birdview]) VALUES ('P3','1','c','y',7)"});
    struct Case {
        const char* cell;
        int comma;
        QStringList p1, p2, p3;
    };
    // An empty text and a null both show as an empty cell; the dash stands only where no record
    // exists, as for P1 and P2 under "c". "x " keeps its blank, and the two records of P3 under
    // "c" give "!2" for either field.
    const Case cases[] = {
        {"[Abundance]", 0, {"P1", "x", "X", "-"}, {"P2", "x", "", "-"}, {"P3", "", "x ", "!2"}},
        {"[Birdview]", 1, {"P1", "1,5", "2,25", "-"}, {"P2", "1,5", "-3", "-"}, {"P3", "4", "1,5", "!2"}},
    };
    for (const Case& c : cases) {
        // Names the cell field in a failure message, since both cases run the same checks.
        SCOPED_TRACE(c.cell);
        ASSERT_TRUE(Run({.row = "[PlotNumber]", .column = "[SpeciesName]", .cell = c.cell, .comma = c.comma}));
        EXPECT_EQ(Row(1), c.p1);
        EXPECT_EQ(Row(2), c.p2);
        EXPECT_EQ(Row(3), c.p3);
    }
}
