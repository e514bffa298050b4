// The index table per observatory, hectare and year reads the plots, species records and
// relevés of all listed hectares in one statement each. The procedure it replaces (one
// plots query and one marking per hectare, one query per cell, one taxon search per name)
// is kept here as the reference: a table of cases runs both on the fixture observatory
// and compares every cell, every message, the result and the marks left behind.

#include "ObservatoryFixture.h"

#include "analyse/statistics/Statistics.h"
#include "analyse/statistics/StatisticsInt.h"
#include "dao/Database.h"
#include "dao/Recordset.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/TaxaSet.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace {

using namespace observatorytest;

// --- the reference procedure ----------------------------------------------------------

namespace reference {

// Tells the indices whose cells are numbers of species. The kind decides three things in Rows: the
// query and format of a cell, the value of a year without records, and whether a total column and
// the row over all hectares are written.
bool IsCount(const QString& name)
{
    for (const char* n : kObservatoryIndexGroups)
        if (name == QLatin1String(n))
            return true;
    return name == QLatin1String("Species (richness, identified)") || name == QLatin1String("Identification rate")
           || name == QLatin1String("Z-value index");
}

// The two cover sums are matched by their full names. Their "(richness)" counterparts are counts
// and must not get here, as the cells of the two kinds are formatted differently.
bool IsCover(const QString& name)
{
    return name == QLatin1String("Duration: annual (cover)") || name == QLatin1String("Duration: perennial (cover)");
}

// Matches the text of the size, not its value: "100" becomes " 10x 10", padded to the seven
// characters of "100x100", while an empty or other text is shown as it came.
QString SizeColumn(const QString& size)
{
    if (size == QLatin1String("100"))
        return QStringLiteral(" 10x 10");
    if (size == QLatin1String("1000"))
        return QStringLiteral(" 20x 50");
    if (size == QLatin1String("10000"))
        return QStringLiteral("100x100");
    return size;
}

// The messages of both procedures are compared as whole texts, so the tabs and line breaks count
// too. It only reports; the caller has to stop the run.
void SyntaxErrorMessage(const QString& observatory, const QString& hectare, const QString& size,
                        const QString& description)
{
    ui::Message(QStringLiteral("Message 645658\nThere is a syntax error.\nObservatoryID\t: ") + observatory
                    + QStringLiteral("\nHectareID\t\t: ") + hectare + QStringLiteral("\nPlot size\t\t: ") + size
                    + QStringLiteral("\n(") + description + QStringLiteral(")\n\nThe job will be terminated."),
                ui::Buttons::Ok, ui::Icon::Warning);
}

// Gives the condition for the plots of one hectare, or nothing when the hectare or a given size is
// not a number. Both are parsed and written anew, so "0", "00" and "0.0" all select [KavHa]=0. An
// empty size leaves the size out and pools the plots of all sizes: hectare 0 then yields A0, B0,
// C0 and D0.
std::optional<QString> HectareFilter(const QString& observatory, const QString& hectare, const QString& size)
{
    const std::optional<double> ha = num::ToDouble(hectare);
    if (!ha)
        return std::nullopt;
    QString filter = QStringLiteral("[KavObs]=") + dao::QuoteText(observatory) + QStringLiteral(" AND [KavHa]=")
                     + num::Format("%.17g", *ha);
    if (!size.isEmpty()) {
        const std::optional<double> s = num::ToDouble(size);
        if (!s)
            return std::nullopt;
        filter += QStringLiteral(" AND [PlotSize]=") + num::Format("%.17g", *s);
    }
    return filter;
}

// Counts the names a query returns, with 0 for an empty result. The totals therefore never show
// the -1 that a yearly cell uses for a year without a relevé.
int CountNames(dao::Database& readOnly, const QString& sql, bool acceptedOnly, const QString& indexName,
               CTaxaSet& taxa)
{
    auto names = stats::Query(readOnly, sql);
    if (!stats::HasRecords(*names))
        return 0;
    return CountSpeciesOfIndexGroup(acceptedOnly, indexName, kLevelWorkNames, *names, taxa);
}

// Grouping by name over all years counts a species once, however many years it was found in, so
// the total can be smaller than the sum of the yearly cells. The list of years must not be empty:
// the condition would end in "AND ()", which is no valid SQL. Rows checks this before each call.
QString AllYearsSql(const QStringList& years)
{
    QStringList parts;
    for (const QString& y : years)
        parts << stats::YearCondition(y);
    return QStringLiteral("SELECT [SpeciesName] FROM [Species] WHERE ") + stats::Marked() + QStringLiteral(" AND (")
           + parts.join(QStringLiteral(" OR ")) + QStringLiteral(") GROUP BY +[SpeciesName] ORDER BY +[SpeciesName]");
}

// The rows: every hectare's plots filtered and marked in turn, one query per cell.
bool Rows(const QString& observatory, int& row, bool acceptedOnly, const QString& indexName,
          dao::Database& readOnly, CTaxaSet& taxa, const QStringList& hectares, const QStringList& years,
          CPlotsSet& plots, CellMap& cells, const QString& sizeText)
{
    stats::MarkedPlotsScope marks;
    const int Y = int(years.size());
    const bool count = IsCount(indexName);
    const bool cover = IsCover(indexName);
    const bool diversity = IsDiversityIndexName(indexName);
    std::vector<QString> filters;
    // The steps of a hectare depend on each other: its plots are filtered, then their species
    // records are marked, and only then do the cell queries run, because they select by the marks.
    // Stopping midway leaves the rows and marks made so far, and the comparison covers these too.
    for (const QString& hectare : hectares) {
        const std::optional<QString> filter = HectareFilter(observatory, hectare, sizeText);
        if (!filter) {
            SyntaxErrorMessage(observatory, hectare, sizeText,
                               QStringLiteral("the hectare identifier or the plot size is not a number"));
            return false;
        }
        stats::FilterPlots(plots, *filter);
        filters.push_back(*filter);
        struct Found {
            QString number, observatory;
            short rank, hectare;
            double size;
        };
        // The plots are copied out first, because the questions below compare neighbours and the
        // cells need the last plot after the loop.
        std::vector<Found> found;
        if (stats::HasRecords(plots))
            for (plots.MoveFirst(); !plots.IsEOF(); plots.MoveNext())
                found.push_back({plots.m_PlotNumber, plots.m_KavObs, plots.m_KavRank, plots.m_KavHa, plots.m_PlotSize});
        // Asks once for each plot after the first, naming the one before it: n plots give n - 1
        // questions. Hectare 0 without a size has four plots and asks three times. Cancel ends the
        // run before this hectare gets a row.
        for (size_t i = 1; i < found.size(); ++i) {
            const QString text = QStringLiteral("Error 938933: Constellation:\nObsID: ") + found[i].observatory
                                 + QStringLiteral("\nHecID: ") + num::Format("%d", found[i].hectare)
                                 + QStringLiteral("\nSize: ") + num::Format("%f", found[i].size)
                                 + QStringLiteral("\nisn't unique.\nPlot number: ") + found[i - 1].number
                                 + QStringLiteral("\nPlease check the data.\n[Ok] Go on.  [Cancel] Stop.\n");
            if (ui::Message(text, ui::Buttons::OkCancel) == ui::Answer::Cancel)
                return false;
        }
        // With several plots the row shows rank and number of the last one, although the species
        // records of all of them are marked and evaluated together. A hectare without a plot keeps
        // its row, with "-" in both columns.
        const QString rank = found.empty() ? QStringLiteral("-") : num::Format("%d", found.back().rank);
        const QString plotNumber = found.empty() ? QStringLiteral("-") : found.back().number;
        MarkSpeciesOfPlots(plots, false);
        cells.Add(row, 0, hectare);
        cells.Add(row, 1, rank);
        cells.Add(row, 2, plotNumber);
        cells.Add(row, 3, SizeColumn(sizeText));
        // An unknown index is noticed only here, after the records of the first hectare are marked
        // and four cells of its row written, so a failed run still leaves that partial row and
        // those marks.
        if (!count && !cover && !diversity) {
            ui::Message(QStringLiteral("Error 210802: Case unknown"));
            return false;
        }
        // Year j goes to column 4 + j, behind hectare, rank, plot number and size.
        for (int j = 0; j < Y; ++j) {
            // Counts need each name once. Covers and diversity indices need every record, sorted
            // by name and then ID, because the order in which floating-point covers are added can
            // change the last digit shown.
            const QString sql =
                count ? stats::NamesOfYearSql(years[j])
                      : QStringLiteral("SELECT [SpeciesName],[Birdview]") + (diversity ? QStringLiteral(",[Abundance]") : QString())
                            + QStringLiteral(" FROM [Species] WHERE ") + stats::MarkedOfYear(years[j])
                            + QStringLiteral(" ORDER BY +[SpeciesName],+[ID]");
            auto records = stats::Query(readOnly, sql);
            QString cell;
            if (stats::HasRecords(*records)) {
                if (count)
                    cell = num::Format("%d", CountSpeciesOfIndexGroup(acceptedOnly, indexName, kLevelWorkNames,
                                                                      *records, taxa));
                else if (cover)
                    cell = num::Format("%0.2f", DurationCoverOfRecords(indexName, *records, taxa));
                else
                    cell = num::Format("%0.4f", DiversityIndexOfRecords(indexName, *records));
            } else {
                // No species record in the year can mean two things, and the relevés decide: a
                // relevé without species gives 0 (1 for an evenness), no relevé gives -1. Covers
                // share the four decimals of the indices here, so an empty year reads "0.0000"
                // although a computed cover has two decimals.
                auto releves = stats::Query(readOnly, QStringLiteral("SELECT [ID] FROM [Releves] WHERE [PlotNumber]=")
                                                          + dao::QuoteText(plotNumber) + QStringLiteral(" AND ")
                                                          + stats::YearCondition(years[j]));
                const bool sampled = stats::HasRecords(*releves);
                if (count)
                    cell = sampled ? QStringLiteral("0") : QStringLiteral("-1");
                else if (!sampled)
                    cell = QStringLiteral("-1.0000");
                else
                    cell = indexName.startsWith(QLatin1String("Evenness")) ? QStringLiteral("1.0000")
                                                                            : QStringLiteral("0.0000");
            }
            cells.Add(row, 4 + j, cell);
        }
        if (count) {
            // A count without years ends at the first hectare, without a message and with its
            // first four cells already written.
            if (Y == 0)
                return false;
            cells.Add(row, 4 + Y, num::Format("%d", CountNames(readOnly, AllYearsSql(years), acceptedOnly, indexName, taxa)));
        }
        ++row;
    }
    if (!count)
        return true;
    {
        // The row over all hectares needs the plots of all filters at once, so they are marked in
        // the table and selected by that mark further down. Covers and indices have returned
        // before this point, which is why they leave the plot marks untouched.
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        // Old marks go first, otherwise plots of an earlier run would be counted too. Null is
        // asked for separately because a comparison with Null is never true in SQL.
        db.Execute(QStringLiteral("UPDATE [Plots] SET [SelectionTemp]=False WHERE [SelectionTemp]<>False OR "
                                  "[SelectionTemp] Is Null"));
        // A hectare listed twice, such as "0" and "00", marks the same plots again, so it has two
        // rows of its own but enters the common row once.
        for (const QString& filter : filters)
            db.Execute(QStringLiteral("UPDATE [Plots] SET [SelectionTemp]=True WHERE ") + filter);
    }
    // Marking the records of all these plots together makes a species found on several hectares
    // count once. Rank and plot number stay unset in this row, as they belong to single hectares.
    stats::FilterPlots(plots, QStringLiteral("[SelectionTemp]=true"));
    MarkSpeciesOfPlots(plots, false);
    cells.Add(row, 0, QStringLiteral("all shown hectares"));
    cells.Add(row, 3, SizeColumn(sizeText));
    for (int j = 0; j < Y; ++j)
        cells.Add(row, 4 + j, num::Format("%d", CountNames(readOnly, stats::NamesOfYearSql(years[j]), acceptedOnly,
                                                           indexName, taxa)));
    // Reached only when both the hectares and the years are empty: with a hectare in the list, a
    // run without years has already ended inside the loop.
    if (Y == 0) {
        ui::Message(QStringLiteral("Message 741258: No entries matching the criteria."));
        return false;
    }
    cells.Add(row, 4 + Y, num::Format("%d", CountNames(readOnly, AllYearsSql(years), acceptedOnly, indexName, taxa)));
    return true;
}

} // namespace reference

// --- the comparison -------------------------------------------------------------------

struct Case {
    const char* what;
    QString index;
    bool acceptedOnly = false;
    // Kept as texts, the way the procedures take them, so that cases can pass "00", "0.0" or "x".
    QStringList hectares;
    QStringList years = {"2021", "2022", "2023"};
    // An empty size pools the plots of all sizes of a hectare, which raises the constellation
    // questions that the answers below are for.
    QString size = "100";
    std::vector<ui::Answer> answers = {};   // to the constellation questions
};

// What a run gives: the result, the cells, the messages and the marks it leaves.
struct Outcome {
    bool done = false;
    std::vector<std::string> rows;   // from row 2, the cells joined by '|'

    std::vector<std::string> messages;
    // The keys of the records and plots still marked after the run, in key order, so that equal
    // sets give equal lists.
    std::vector<std::string> speciesMarks;
    std::vector<std::string> plotMarks;
};

std::vector<std::string> Texts(const QStringList& texts)
{
    std::vector<std::string> out;
    for (const QString& t : texts)
        out.push_back(t.toStdString());
    return out;
}

// Reads the marks through a connection of its own, so it sees what a run has written to the
// database and not what a record set of that run holds in memory.
QStringList Marked(const QString& table, const QString& key)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot,
            QStringLiteral("SELECT [%1] FROM [%2] WHERE [SelectionTemp]=True ORDER BY [%1]").arg(key, table));
    QStringList keys;
    for (; !rs.IsEOF(); rs.MoveNext())
        keys << rs.GetFieldValue(0).ToText();
    return keys;
}

class ObservatoryIndexReferenceTest : public ObservatoryTest {
protected:
    void SetUp() override
    {
        // The base class comes first, because the records below are added to its fixture.
        ObservatoryTest::SetUp();
        // Spellings that compare equal to the fixture's, a record without a name and one
        // without a cover.
        Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [Birdview], [Abundance]) "
             "VALUES ('a2', '20230601', 'poa ANNUA', 3, '2')");
        // Together with the record above, plot A2 has one species twice in 2023 under two
        // spellings: a count must take it once, a cover must add both 3 and 4.
        Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [Birdview], [Abundance]) "
             "VALUES ('A2', '20230601', 'Poa annua', 4, '1')");
        Exec("INSERT INTO [Species] ([PlotNumber], [Date], [Birdview], [Abundance]) "
             "VALUES ('A10', '20210601', 7, '2')");
        Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [Abundance]) "
             "VALUES ('A11', '20220601', 'Poa annua', '3')");
    }

    // Marks from another run: species records and plots of another observatory.
    static void MarkOthers()
    {
        // Gives each run the same known start. Without it the marks left by the reference would
        // still be there when the other procedure runs, and one that marked nothing could pass.
        // The plots of observatory 12 also show whether a run cleared foreign marks (counts) or
        // left them alone (covers and indices).
        Exec("UPDATE [Species] SET [SelectionTemp]=False");
        Exec("UPDATE [Plots] SET [SelectionTemp]=False");
        Exec("UPDATE [Species] SET [SelectionTemp]=True WHERE [PlotNumber]='X1' OR [PlotNumber]='R1'");
        Exec("UPDATE [Plots] SET [SelectionTemp]=True WHERE [KavObs]='12'");
    }

    // Runs one of the two procedures and collects what can be compared. Marks, messages and
    // answers are prepared before the run, because the answers are used up while it asks; the
    // messages and marks are read after it.
    Outcome Run(const Case& c, bool useReference)
    {
        MarkOthers();
        host->ClearMessages();
        for (ui::Answer a : c.answers)
            host->QueueAnswer(a);
        Outcome out;
        CPlotsSet plots;
        CSpeciesSet species;
        CellMap cells;
        if (useReference) {
            // The reference expects the plots, the taxa and a read-only connection to be ready,
            // whereas ComputeObservatoryIndex is handed a plots set that has not been filtered.
            CTaxaSet taxa;
            stats::FilterPlots(plots, QString());
            taxa.Open();
            dao::Database readOnly;
            stats::OpenReadOnly(readOnly);
            // Rows 0 and 1 are left to the headings, which the reference does not write; the
            // comparison below skips them for both procedures.
            int row = 2;
            out.done = reference::Rows("7", row, c.acceptedOnly, c.index, readOnly, taxa, c.hectares, c.years, plots,
                                       cells, c.size);
            plots.Close();
        } else {
            out.done = ComputeObservatoryIndex("7", c.acceptedOnly, c.index, c.hectares, c.years, plots, &species,
                                               cells, c.size);
        }
        // The extent comes from the largest indices in use. A run that stopped early is thus
        // compared with its partial last row, and one that wrote nothing gives no rows at all.
        int rows = 0, columns = 0;
        for (const auto& [at, text] : cells.Cells()) {
            if (at.first < 2)
                continue;
            rows = std::max(rows, at.first + 1);
            columns = std::max(columns, at.second + 1);
        }
        for (int r = 2; r < rows; ++r) {
            QStringList row;
            for (int c = 0; c < columns; ++c)
                row << cells.Text(r, c);
            out.rows.push_back(row.join(u'|').toStdString());
        }
        QStringList messages = host->Texts();
        // The reference writes no title, so it never says the title's type is unknown.
        if (!useReference)
            messages.removeAll(QStringLiteral("Error 210289: Type not specified!"));
        out.messages = Texts(messages);
        out.speciesMarks = Texts(Marked("Species", "ID"));
        out.plotMarks = Texts(Marked("Plots", "PlotNumber"));
        return out;
    }
};

// Both procedures run on each case from the same start, and result, rows, messages and marks must
// agree. The reference defines what is right, so a case needs no expected values of its own, and
// the cases that fail or are cancelled count as much as the others.
TEST_F(ObservatoryIndexReferenceTest, EveryCellMessageAndMarkAsThePerCellProcedure)
{
    using ui::Answer;
    // Hectare 55 has no plot, so its row shows "-" and, for the years, the values of a hectare
    // that was never sampled.
    const QStringList all = {"0", "1", "2", "10", "11", "12", "20", "21", "22", "55"};
    // The answers must fit the questions. Hectares 0, 1 and 2 without a size have 4, 2 and 2
    // plots, which makes 3 + 1 + 1 = 5 questions. In the cancelled case hectare 10 has one plot
    // and asks nothing, so Ok and Cancel go to the first two questions of hectare 0: the row of
    // hectare 10 stays and hectare 1 is not reached.
    const std::vector<Case> cases = {
        {"total richness, a hectare without a plot", "Species (richness, total)", false, all},
        {"identified species only", "Species (richness, identified)", true, all},
        {"a life-form group", "Life form: Hemicryptophyte", false, {"0", "1", "11", "22"}},
        {"a duration group, accepted only", "Duration: annual (richness)", true, {"0", "1", "2"}, {"2021", "2022", "2023"}, "1000"},
        {"identification rate without a size: pooled plots", "Identification rate", true, {"0", "1", "2"},
         {"2021", "2022", "2023"}, "", {Answer::Ok, Answer::Ok, Answer::Ok, Answer::Ok, Answer::Ok}},
        {"years that are no four digits", "Species (richness, total)", false, {"0", "1", "2"}, {"2021", "202", "*", "2023"}},
        {"the same hectare twice", "Species (richness, total)", false, {"0", "00", "2", "0.0"}},
        {"no hectare", "Species (richness, total)", false, {}},
        {"annual cover", "Duration: annual (cover)", false, all},
        {"perennial cover without a size", "Duration: perennial (cover)", false, {"1", "2", "12"},
         {"2021", "2022", "2023"}, "", {Answer::Ok, Answer::Ok}},
        {"Shannon, cover based", "Shannon index cover based", false, all},
        {"Evenness, abundance based", "Evenness index abundance based", false, all},
        {"Simpson, abundance based, 1000 m²", "Simpson index abundance based", false, {"0", "1", "2", "10"},
         {"2021", "2022", "2023"}, "1000"},
        {"Evenness, cover based, years that are no four digits", "Evenness index cover based", false, {"0", "1", "2"},
         {"2023", "202", "2022"}},
        {"Evenness, cover based, no year", "Evenness index cover based", false, {"0", "1"}, {}},
        {"count without a year", "Species (richness, total)", false, {"0", "1"}, {}},
        {"cancel at the second hectare", "Species (richness, total)", false, {"10", "0", "1"},
         {"2021", "2022", "2023"}, "", {Answer::Ok, Answer::Cancel}},
        {"a hectare that is no number", "Shannon index cover based", false, {"1", "2", "x", "10"}},
        {"a size that is no number", "Species (richness, total)", false, {"1", "2"}, {"2021"}, "big"},
        {"an unknown index", "Number of trees", false, {"1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome expected = Run(c, true);
        const Outcome got = Run(c, false);
        // Two empty results would agree as well; a successful run with hectares must have produced
        // rows.
        if (expected.done && !c.hectares.isEmpty()) {
            EXPECT_FALSE(expected.rows.empty());
        }
        EXPECT_EQ(got.done, expected.done);
        EXPECT_EQ(got.rows, expected.rows);
        EXPECT_EQ(got.messages, expected.messages);
        EXPECT_EQ(got.speciesMarks, expected.speciesMarks);
        EXPECT_EQ(got.plotMarks, expected.plotMarks);
    }
}

// Runs one after another, as the identification rate and the Z values make them: the marks
// each run leaves are those of its own plots, also where the marks of the run before were
// taken as already written.
TEST_F(ObservatoryIndexReferenceTest, MarksOfRunsInARow)
{
    // Unlike Run of the fixture class, this does not reset the marks, so each call starts from
    // what the one before left. The sets and cells are new each time; the state carried over is
    // that of the database.
    auto run = [](const QString& index, bool acceptedOnly, const QStringList& hectares, const QString& size) {
        CPlotsSet plots;
        CSpeciesSet species;
        CellMap cells;
        return ComputeObservatoryIndex("7", acceptedOnly, index, hectares, {"2021", "2022", "2023"}, plots, &species,
                                       cells, size);
    };
    // Works out the expected marks from the plot numbers, independently of SelectionTemp, and
    // sorts by ID like Marked, so the two lists can be compared directly.
    auto idsOf = [](const QString& plotCondition) {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [ID] FROM [Species] WHERE [PlotNumber] IN (SELECT "
                                                    "[PlotNumber] FROM [Plots] WHERE ")
                                         + plotCondition + QStringLiteral(") ORDER BY [ID]"));
        QStringList ids;
        for (; !rs.IsEOF(); rs.MoveNext())
            ids << rs.GetFieldValue(0).ToText();
        return Texts(ids);
    };
    // Called once, so that only the first run meets foreign marks.
    MarkOthers();
    const QString a0a1 = "[PlotNumber]='A0' OR [PlotNumber]='A1'";
    ASSERT_TRUE(run("Species (richness, total)", false, {"0", "1"}, "100"));
    EXPECT_EQ(Texts(Marked("Species", "ID")), idsOf(a0a1));
    EXPECT_EQ(Texts(Marked("Plots", "PlotNumber")), (std::vector<std::string>{"A0", "A1"}));
    // The same plots as in the run before, with only the counting changed: the marks must be
    // complete again.
    ASSERT_TRUE(run("Species (richness, identified)", true, {"0", "1"}, "100"));
    EXPECT_EQ(Texts(Marked("Species", "ID")), idsOf(a0a1));
    // Another size selects other plots of the same hectares, so the marks of A0 and A1 must be
    // gone and those of B0 and B1 set.
    ASSERT_TRUE(run("Species (richness, total)", false, {"0", "1"}, "1000"));
    EXPECT_EQ(Texts(Marked("Species", "ID")), idsOf("[PlotNumber]='B0' OR [PlotNumber]='B1'"));
    // The index kinds leave the last hectare's records marked and the plots as they were.
    ASSERT_TRUE(run("Shannon index cover based", false, {"2", "10"}, "100"));
    EXPECT_EQ(Texts(Marked("Species", "ID")), idsOf("[PlotNumber]='A10'"));
    // B0 and B1 are still those of the last count, two runs after A0 and A1 were marked.
    EXPECT_EQ(Texts(Marked("Plots", "PlotNumber")), (std::vector<std::string>{"B0", "B1"}));
}

// The covers and indices name the plots of the hectares by their numbers: a number with a
// quote, records that spell their plot in another letter case, and a last hectare with two
// plots give the cells and marks of the per-cell procedure.
TEST_F(ObservatoryIndexReferenceTest, PlotsNamedByTheirNumbers)
{
    // Inside the SQL text the quote is doubled, so the plot is numbered Q'1. Q2 lies on the same
    // hectare with the same size, which makes one constellation question each time hectare 30 is
    // listed.
    Exec("INSERT INTO [Plots] ([PlotNumber], [KavObs], [KavHa], [KavRank], [PlotSize]) VALUES ('Q''1', '7', 30, 1, 100)");
    Exec("INSERT INTO [Plots] ([PlotNumber], [KavObs], [KavHa], [KavRank], [PlotSize]) VALUES ('Q2', '7', 30, 2, 100)");
    // The cover is the length of the plot number plus that of the name, which gives differing
    // values: "Q'1" with "Poa annua" is 3 + 9 = 12, "q2" with the same name 2 + 9 = 11.
    for (const char* plot : {"Q'1", "q'1", "q2"})
        for (const char* name : {"Poa annua", "Tribulus terrestris", "Poa pratensis"})
            Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [Birdview], [Abundance]) "
                                "VALUES (%1, '20220601', '%2', %3, '2')")
                     .arg(dao::QuoteText(QString::fromLatin1(plot)), QLatin1String(name))
                     .arg(std::strlen(plot) + std::strlen(name)));
    // Covers whose sum depends on the order of addition: by name as the column compares it,
    // then by record, 0.7 + 0.2 + 0.045 reads 0.94; in the order of the records, 0.95.
    Exec("INSERT INTO [Plots] ([PlotNumber], [KavObs], [KavHa], [KavRank], [PlotSize]) VALUES ('S1', '7', 40, 1, 100)");
    // Tribulus is inserted between the two spellings of Poa annua, so the order of the records
    // differs from the order by name.
    for (const auto& [name, cover] : {std::pair{"poa ANNUA", "0.7"}, {"Tribulus terrestris", "0.045"}, {"Poa annua", "0.2"}})
        Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [Birdview], [Abundance]) "
                            "VALUES ('S1', '20210601', '%1', %2, '1')")
                 .arg(QLatin1String(name), QLatin1String(cover)));
    using ui::Answer;
    // Hectare 30 is listed once or twice and has as many answers. In two of the cases it comes
    // last, so the marks left behind are those of both its plots.
    const std::vector<Case> cases = {
        {"annual cover", "Duration: annual (cover)", false, {"1", "30", "40"}, {"2021", "2022", "2023"}, "100",
         {Answer::Ok}},
        {"perennial cover, the hectare of two plots twice", "Duration: perennial (cover)", false, {"30", "1", "30"},
         {"2021", "2022", "2023"}, "100", {Answer::Ok, Answer::Ok}},
        {"Shannon, cover based", "Shannon index cover based", false, {"2", "30"}, {"2021", "2022", "2023"}, "100",
         {Answer::Ok}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome expected = Run(c, true);
        const Outcome got = Run(c, false);
        EXPECT_TRUE(expected.done);
        EXPECT_EQ(got.done, expected.done);
        EXPECT_EQ(got.rows, expected.rows);
        EXPECT_EQ(got.messages, expected.messages);
        EXPECT_EQ(got.speciesMarks, expected.speciesMarks);
        EXPECT_EQ(got.plotMarks, expected.plotMarks);
        // Equal but empty marks would prove nothing, so some record has to be marked.
        EXPECT_FALSE(got.speciesMarks.empty());
        // Covers have no common row, so three hectares give three rows. The last is hectare 40,
        // and field 4, after hectare, rank, plot number and size, is the year 2021.
        if (c.index == QLatin1String("Duration: annual (cover)")) {
            ASSERT_EQ(got.rows.size(), 3u);
            EXPECT_EQ(QString::fromStdString(got.rows[2]).section(u'|', 4, 4), "0.94");
        }
    }
}

// A hectare without a plot of the size has no relevé, also where some plot is numbered "-".
TEST_F(ObservatoryIndexReferenceTest, HectareWithoutAPlotIsNeverSampled)
{
    // The plot belongs to another observatory, but its number equals the "-" that stands for a
    // missing plot, and it has a relevé in the year asked for.
    Exec("INSERT INTO [Plots] ([PlotNumber], [KavObs], [KavHa], [KavRank], [PlotSize]) VALUES ('-', '100', 1, 2, 100)");
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('-', '20210601', 'dash')");
    // One count and one diversity index, because the two kinds write "not sampled" differently:
    // "-1" and "-1.0000". A "0" or "0.0000" would mean that the relevé of the plot "-" had been
    // taken for one of hectare 55.
    for (const char* index : {"Species (richness, total)", "Simpson index cover based"}) {
        CPlotsSet plots;
        CSpeciesSet species;
        CellMap cells;
        ASSERT_TRUE(ComputeObservatoryIndex("7", false, index, {"55"}, {"2021"}, plots, &species, cells, "100"));
        EXPECT_EQ(cells.Text(2, 2), "-");
        EXPECT_EQ(cells.Text(2, 4), QString(index).startsWith("Species") ? "-1" : "-1.0000") << index;
    }
}

} // namespace
