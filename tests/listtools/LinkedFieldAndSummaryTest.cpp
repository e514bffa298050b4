// The linked-field copy into scratch columns and the summary rows of a cross table.
#include "ListToolsFixture.h"
#include "analyse/listtools/ListTools.h"
#include "tableau/Tableau.h"
#include "functions/CommonFunctions.h"
#include "dao/Database.h"
#include "dao/Recordset.h"

namespace {

// The tests fill [Species] and the linked tables, run the copy through Copy, and read the scratch
// column back in the order of [ID].
class LinkedField : public listtest::ListToolsTest {
protected:
    LinkedField() : ListToolsTest(false) {}

    // Runs one copy on a database connection of its own and returns the function's answer. The
    // recordset is passed in unopened and must be closed again on every path, refusals included.
    // It is declared after the database it points to, so it is destroyed first.
    bool Copy(const QString& filter, const QString& view, const QString& linked, const QString& field,
              const QString& scratch = "[TextTemp_1]")
    {
        dao::Database db;
        db.Open(DbPath());
        dao::Recordset work(&db);
        const bool ok = CopyLinkedFieldToScratchColumn(filter, view, linked, field, scratch, work);
        EXPECT_FALSE(work.IsOpen());
        return ok;
    }
};

} // namespace

TEST_F(LinkedField, PlotsAndRelevesByTheirKeys)
{
    Exec({"INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P1','Hill')",
          "INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('O''Neil','Bay')",
          "INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P1','20200101','R1')",
          "INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P1','20210101','R2')",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[TextTemp_1]) VALUES ('P1','20200101','a','old')",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[TextTemp_1]) VALUES ('P1','20210101','b','old')",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[TextTemp_1]) VALUES ('O''Neil','20200101','c','old')",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[TextTemp_1]) VALUES ('P9','20200101','d','old')",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[TextTemp_2]) VALUES ('P1',NULL,'e','old')"});
    // Plots are linked by plot number alone, so the last record finds Hill in spite of its Null
    // date. P9 has no plot and gets the text that names the table searched.
    ASSERT_TRUE(Copy("", "[Species]", "[Plots]", "[Locality]"));
    EXPECT_EQ(Column("SELECT [TextTemp_1] FROM [Species] ORDER BY [ID]"),
              QStringList({"Hill", "Hill", "Bay", "value not in [Plots]", "Hill"}));

    // Each species record takes the relevé of its own date; records outside the filter keep theirs.
    ASSERT_TRUE(Copy("[SpeciesName]<>'d'", "[Species]", "[Releves]", "[ReleveNumber]", "[TextTemp_2]"));
    // Plot number and date must both match here: P1 gets R1 for 2020 and R2 for 2021. O'Neil has
    // no relevé; the record d is outside the filter and keeps its Null; the Null date of e
    // replaces "old" with an empty text.
    EXPECT_EQ(Column("SELECT [TextTemp_2] FROM [Species] ORDER BY [ID]"),
              QStringList({"R1", "R2", "value not in [Releves]", "<null>", ""}));
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST_F(LinkedField, RefusalsLeaveTheColumnAlone)
{
    Exec({"INSERT INTO [Plots] ([PlotNumber]) VALUES ('P1')",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[TextTemp_1]) VALUES ('P1','1','a','old')"});
    // Four calls, each refused for another reason: a pair of tables that is not handled, a filter
    // without records, an unknown linked field, and an unknown field in the filter. The messages
    // below are compared in this order.
    EXPECT_FALSE(Copy("", "[Plots]", "[Taxa]", "[Genus]"));
    EXPECT_FALSE(Copy("[SpeciesName]='none'", "[Species]", "[Plots]", "[Locality]"));
    EXPECT_FALSE(Copy("", "[Species]", "[Plots]", "[NoSuchField]"));
    EXPECT_FALSE(Copy("[NoSuchField]=1", "[Species]", "[Plots]", "[Locality]"));
    const QStringList texts = host->Texts();
    // Stops the test if the number is wrong, because the lines below index into the list.
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0], "Error 201878: something to do!");
    EXPECT_EQ(texts[1], "Error 634540: No valid records!");
    EXPECT_TRUE(texts[2].startsWith("Error 634541:\n"));
    EXPECT_TRUE(texts[3].startsWith("Error 634539:\n"));
    // One comparison after all four calls is enough, as a change by any of them would have
    // replaced "old".
    EXPECT_EQ(Column("SELECT [TextTemp_1] FROM [Species]"), QStringList({"old"}));
}

TEST_F(LinkedField, AFailingUpdateChangesNothing)
{
    // A copied text longer than the scratch column refuses the update after the clearing.
    Exec("INSERT INTO [Plots] ([PlotNumber],[NotesGeneral]) VALUES ('P1','" + QString(300, 'x') + "')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[TextTemp_1]) VALUES ('P1','1','a','old')");
    // The 300 letters fit the notes field of the plot but not the scratch column, so the failure
    // comes in the middle of the work and not in the checks before it.
    EXPECT_FALSE(Copy("", "[Species]", "[Plots]", "[NotesGeneral]"));
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_TRUE(host->Texts()[0].startsWith("Error 634543:\n"));
    // The old text is back although the column had been cleared, so the clearing and the update
    // take effect together or not at all.
    EXPECT_EQ(Column("SELECT [TextTemp_1] FROM [Species]"), QStringList({"old"}));
}

namespace {

// The copy as a search and an update per key: the reference the one statement for text
// fields must equal.
void CopyPerKey(dao::Database& db, const QString& filter, const QString& view, const QString& linked,
                const QString& field, const QString& scratch, const QString& first, const QString& second)
{
    // With one key this is "[PlotNumber]", with two "[PlotNumber],[Date]". The same list serves
    // for selecting and for sorting.
    const QString keys = second.isEmpty() ? first : first + ',' + second;
    // The brackets keep a filter that contains OR together; without them AND would bind to its
    // first part only and records outside the key would be updated.
    const QString where = filter.isEmpty() ? QString() : " AND (" + filter + ")";
    dao::Recordset distinct(&db);
    distinct.Open(dao::dbOpenDynaset, "SELECT DISTINCT " + keys + " FROM " + view
                                          + (filter.isEmpty() ? QString() : " WHERE " + filter) + " ORDER BY " + keys);
    dao::Recordset search(&db);
    // The linked table is searched without the filter, which applies to the records of the view
    // table.
    search.Open(dao::dbOpenDynaset, "SELECT * FROM " + linked);
    // Records with a Null key get an empty text here, because a comparison with = never matches
    // Null and the loop below can't reach them.
    db.Execute("UPDATE " + view + " SET " + scratch + "='' WHERE (" + first + " Is Null"
               + (second.isEmpty() ? QString() : " OR " + second + " Is Null") + ")" + where);
    // The updates in the loop write the scratch column and leave the keys as they are, so the list
    // of keys stays valid while it is being read.
    for (; !distinct.IsEOF(); distinct.MoveNext()) {
        // Quoting the key keeps the apostrophe in O'Neil from ending the SQL text.
        QString condition = first + "=" + dao::QuoteText(CCommonFunctions::VariantToText(distinct.GetFieldValue(first)));
        if (!second.isEmpty())
            condition += " AND " + second + "=" + dao::QuoteText(CCommonFunctions::VariantToText(distinct.GetFieldValue(second)));
        // The first match decides when several linked records fit. For the key P1 with 20200101
        // both R1 and R1b fit if letter case is ignored, and R1 is taken.
        const QString text = search.FindFirst(condition) ? CCommonFunctions::VariantToText(search.GetFieldValue(field))
                                                         : "value not in " + linked;
        // Condition and filter are joined, so a record with the right key but outside the filter
        // keeps its text.
        db.Execute("UPDATE " + view + " SET " + scratch + "=" + dao::QuoteText(text) + " WHERE " + condition + where);
    }
}

} // namespace

TEST_F(LinkedField, TextFieldsCopiedAsThePerKeySearchCopiesThem)
{
    // Keys in other letter cases, empty and missing dates and plots, two linked records of
    // one key (the first counts), a linked field without value, quotes in keys and texts.
    // A plot number is unique without regard to letter case; a relevé's key is not.
    Exec({"INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P1','Hill')",
          "INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('O''Neil','Bay ''north''')",
          "INSERT INTO [Plots] ([PlotNumber]) VALUES ('P2')",
          "INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P1','20200101','R1')",
          "INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('p1','20200101','R1b')",
          "INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P1','','R-empty')",
          "INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('O''Neil','20200101','R''3')"});
    // The values are complete SQL literals with their quotes, which lets the table hold both an
    // empty date ('') and a missing one (NULL).
    const char* const species[][3] = {{"'P1'", "'20200101'", "'a'"},      {"'p1'", "'20200101'", "'b'"},
                                      {"'P1'", "''", "'c'"},              {"'P1'", "NULL", "'d'"},
                                      {"'O''Neil'", "'20200101'", "'e'"}, {"'P2'", "'20200101'", "'f'"},
                                      {"'P9'", "'20200101'", "'g'"},      {"'o''neil'", "NULL", "'h'"},
                                      {"'P1'", "'20200101'", "'i'"}};
    for (const auto& r : species)
        Exec(QString("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[TextTemp_1],[TextTemp_2]) "
                     "VALUES (%1,%2,%3,'old','old')").arg(r[0], r[1], r[2]));
    // The two key columns are needed by CopyPerKey only; Copy is not told them and has to derive
    // them from the linked table. An empty second key means that the plot number alone links.
    struct Case {
        const char* filter;
        const char* linked;
        const char* field;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"", "[Plots]", "[Locality]", "[PlotNumber]", ""},
        {"", "[Releves]", "[ReleveNumber]", "[PlotNumber]", "[Date]"},
        {"[SpeciesName]<>'b' AND [SpeciesName]<>'h'", "[Releves]", "[ReleveNumber]", "[PlotNumber]", "[Date]"},
        {"[SpeciesName]>'c'", "[Plots]", "[Locality]", "[PlotNumber]", ""},
        // A filter that names the view table.
        {"[Species].[SpeciesName]<'h' AND [Species].[Date] Is Not Null", "[Releves]", "[ReleveNumber]", "[PlotNumber]",
         "[Date]"},
    };
    // The cases run one after another on the same nine records. Both scratch columns start with
    // "old" and go through the same steps, so they must also agree where a filter leaves the text
    // of an earlier case standing.
    for (const Case& c : cases) {
        // Adds the linked table and the filter to each failure message, as the lines are shared by
        // all cases.
        SCOPED_TRACE(std::string(c.linked) + " " + c.filter);
        ASSERT_TRUE(Copy(c.filter, "[Species]", c.linked, c.field, "[TextTemp_1]"));
        dao::Database db;
        db.Open(DbPath());
        CopyPerKey(db, c.filter, "[Species]", c.linked, c.field, "[TextTemp_2]", c.first, c.second);
        const QStringList ours = Column("SELECT [TextTemp_1] FROM [Species] ORDER BY [ID]");
        EXPECT_EQ(ours, Column("SELECT [TextTemp_2] FROM [Species] ORDER BY [ID]"));
        // Rules out that the two lists are equal merely because both are empty.
        EXPECT_EQ(ours.size(), 9);
        // The unfiltered relevé case is also compared with fixed texts, so that an error common to
        // both methods would show. In order: p1 finds R1, the empty date finds R-empty, the two
        // Null dates give empty texts, and P2 and P9 have no relevé.
        if (QString(c.linked) == "[Releves]" && !*c.filter) {
            EXPECT_EQ(ours, QStringList({"R1", "R1", "R-empty", "", "R'3", "value not in [Releves]",
                                         "value not in [Releves]", "", "R1"}));
        }
    }
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST_F(LinkedField, ACopyAgainWritesTheRecordsWhoseTextDiffers)
{
    // A text that differs in letter case only is written with the linked record's letters.
    Exec({"INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P1','Hill')",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[TextTemp_1]) VALUES ('P1','1','a','Hill')",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[TextTemp_1]) VALUES ('P1','1','b','HILL')",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[TextTemp_1]) VALUES ('P1','1','c',NULL)",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[TextTemp_1]) VALUES ('P9','1','d','value not in [Plots]')",
          "CREATE TABLE [Written] ([Name] TEXT)",
          "CREATE TRIGGER [written] AFTER UPDATE OF [TextTemp_1] ON [Species] BEGIN "
          "INSERT INTO [Written] VALUES (NEW.[SpeciesName]); END"});
    // The trigger notes each record whose scratch column is updated, which makes visible what the
    // final texts alone can't show: a record written with the text it already had.
    ASSERT_TRUE(Copy("", "[Species]", "[Plots]", "[Locality]"));
    EXPECT_EQ(Column("SELECT [TextTemp_1] FROM [Species] ORDER BY [ID]"),
              QStringList({"Hill", "Hill", "Hill", "value not in [Plots]"}));
    // Only b (other letter case) and c (Null) were written, and each once. The right text in a and
    // the "value not in" text in d were left alone. Sorting by name makes the result independent
    // of the order of the updates.
    EXPECT_EQ(Column("SELECT [Name] FROM [Written] ORDER BY [Name]"), QStringList({"b", "c"}));
}

namespace {

// Fill builds a small cross table, AppendCrossTableSummaryRows adds its rows below, and Row reads
// them back for comparison.
class Summary : public listtest::ListToolsTest {
protected:
    // Rows 1..n of column 0 hold the row heads, the cells the given texts.
    void Fill(const std::vector<QString>& heads, const std::vector<std::vector<QString>>& columns)
    {
        // Row 0 is left free, so the first head goes to row 1; the cells below are shifted by one
        // column as well because column 0 holds the heads.
        for (size_t r = 0; r < heads.size(); ++r)
            table.SetCellText(int(r) + 1, 0, heads[r]);
        for (size_t c = 0; c < columns.size(); ++c)
            for (size_t r = 0; r < columns[c].size(); ++r)
                table.SetCellText(int(r) + 1, int(c) + 1, columns[c][r]);
    }
    // Returns columns + 1 texts, as the head in column 0 comes first.
    QStringList Row(int r, int columns)
    {
        QStringList texts;
        for (int c = 0; c <= columns; ++c)
            texts << table.GetCellText(r, c);
        return texts;
    }
    // Each test gets a new fixture object and with it an empty table.
    CTableau table;
};

} // namespace

TEST_F(Summary, FrequenciesDryWeightsAndDiversity)
{
    Fill({"x1", "x2", "x3"}, {{"1", "1", "2"}, {"3", "-", "-"}});
    // With three data rows the summary begins in row 4. The last argument is the text for an empty
    // cell, so the two "-" in the second column are not counted as occurrences.
    AppendCrossTableSummaryRows(table, 3, 2, "-");
    EXPECT_EQ(Row(4, 2), QStringList({"Abs. frequency of occurrence", "3", "1"}));
    // The second column occurs in one of three rows: 100 / 3 gives 33.3.
    EXPECT_EQ(Row(5, 2), QStringList({"Frequency per 100 samples", "100.0", "33.3"}));
    EXPECT_EQ(Row(6, 2), QStringList({"Abs. frequency of 1", "2", "0"}));
    EXPECT_EQ(Row(7, 2), QStringList({"Abs. frequency of 2", "1", "0"}));
    EXPECT_EQ(Row(8, 2), QStringList({"Abs. frequency of 3", "0", "1"}));
    EXPECT_EQ(Row(9, 2), QStringList({"Dry weight", "16", "1"}));
    // The shares come from the dry weights 16 and 1: 16 / 17 is 94.1 % and 1 / 17 is 5.9 %.
    EXPECT_EQ(Row(10, 2), QStringList({"Estimate %", "94.1", "5.9"}));
    EXPECT_EQ(Row(12, 5), QStringList({"", "S", "H", "D", "E", "Biomass (Tons/ha)"}));
    // No relevé of these plot numbers: the biomass of a mean reading of 0.
    EXPECT_EQ(Row(13, 5), QStringList({"Diversity statistics", "2", "0.2242", "0.1110", "0.3235", "-3.0190"}));
}

TEST_F(Summary, BiomassFromTheRelevesAndDegenerateColumns)
{
    // The row heads A and B are plot numbers here, and through them the readings 6 and 2 of the
    // relevés are found.
    Exec({"INSERT INTO [Plots] ([PlotNumber]) VALUES ('A')", "INSERT INTO [Plots] ([PlotNumber]) VALUES ('B')",
          "INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber],[DiskPastureMetre]) VALUES ('A','1','A.1',6)",
          "INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber],[DiskPastureMetre]) VALUES ('B','1','B.1',2)"});
    // Counts and texts other than 1, 2 and 3 weigh nothing: every share is the placeholder.
    Fill({"A", "B"}, {{"!2", "x"}});
    AppendCrossTableSummaryRows(table, 2, 1, ".");
    EXPECT_EQ(Row(8, 1), QStringList({"Dry weight", "0"}));
    // The sum of the dry weights is 0, so no share can be calculated; the placeholder passed in
    // stands in its place.
    EXPECT_EQ(Row(9, 1), QStringList({"Estimate %", "."}));
    // The column still counts as one species, so S is 1. Without shares H is 0 and D is 1 - 0 = 1;
    // E is 0, where dividing by ln 1 = 0 would have no result. The biomass belongs to the mean
    // reading (6 + 2) / 2 = 4.
    EXPECT_EQ(Row(12, 5), QStringList({"Diversity statistics", "1", "0.0000", "1.0000", "0.0000", "1.5010"}));
}
