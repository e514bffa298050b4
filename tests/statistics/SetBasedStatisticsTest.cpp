// The richness rows, the cover-index rows and the marking read all plots and years in a
// few statements. The procedures they replace (one query per plot, year or plot-year, one
// taxon search per name, one update per plot) are kept here as the reference: a table of
// cases runs both on the same fixture and compares every cell and every message.
#include "StatisticsFixture.h"

#include "analyse/statistics/Statistics.h"
#include "analyse/statistics/StatisticsInt.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/PlotsSet.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"

#include <array>
#include <sqlite3.h>
#include <climits>
#include <functional>
#include <optional>
#include <tuple>

namespace stats_test {
namespace {

// --- the reference procedures ---------------------------------------------------------

void ReferenceMarkSpeciesOfEachPlot(dao::Database& db, dao::Recordset& plots)
{
    // Sets the marks with one update for each plot and clears none, so a caller who wants just
    // these plots marked has to clear first. An empty set returns before MoveFirst, which would
    // have no record to go to.
    if (!stats::HasRecords(plots))
        return;
    for (plots.MoveFirst(); !plots.IsEOF(); plots.MoveNext())
        db.Execute(QStringLiteral("UPDATE [Species] SET [SelectionTemp]=True WHERE [PlotNumber]=")
                   + dao::QuoteText(plots.GetFieldValue(QStringLiteral("[PlotNumber]")).ToText()));
}

// Writes one richness row the plain way: a query and a count for each year, then one for all years
// together. The label goes in first, the year cells only after every year is counted, since the
// normalized form needs the largest count. On a stop it returns false and leaves row where it was.
bool ReferenceRichnessRow(const QString& group, int level, int status, int presentation, int& row,
                          dao::Database& readOnly, CTaxaSet& taxa, const QStringList& years, CellMap& cells,
                          ProgressState& progress, const QString& observatory = QStringLiteral("S1"))
{
    const QString indexLabel = TaxonLevelWord(level) + IndexGroupSuffix(group);
    // The text for the union is used as it stands, because it is no observatory whose name could
    // be looked up. The same text serves as row label and as progress text.
    const QString textOne = observatory == QLatin1String("all observatories")
                                ? observatory
                                : observatory + u' ' + CStammDatenFunktionen::ObservatoryNameOrError(observatory);
    cells.Add(row, 0, textOne);
    const int Y = int(years.size());
    // An unset value is a year without records, whose cell stays unset. It differs from a count of
    // -1, which is written to its cell but kept out of the summary.
    std::vector<std::optional<int>> values(static_cast<size_t>(Y));
    // The starting values are also what the table shows when no year gives a count: 2147483647 as
    // minimum and -2147483648 as maximum.
    int minimum = INT_MAX, maximum = INT_MIN, counted = 0;
    long long sum = 0;
    for (int j = 0; j < Y; ++j) {
        auto names = stats::Query(readOnly, stats::NamesOfYearSql(years[j]));
        if (stats::HasRecords(*names)) {
            const int value = CountTaxaForProcessStatus(status, group, level, *names, taxa, progress, textOne,
                                                        indexLabel + QStringLiteral(" year ") + years[j]);
            values[size_t(j)] = value;
            // A percentage that cannot be formed comes back as -1; taking it in would pull down
            // minimum and mean.
            if (value >= 0) {
                minimum = std::min(minimum, value);
                maximum = std::max(maximum, value);
                sum += value;
                ++counted;
            }
        }
        if (!progress.goOn)
            return false;
    }
    if (presentation == kPresentationTrue) {
        // The condition names no year, so marked records of years outside the list count too. The
        // grouping gives each name once.
        auto all = stats::Query(readOnly, QStringLiteral("SELECT [SpeciesName] FROM [Species] WHERE ")
                                              + stats::Marked() + QStringLiteral(" GROUP BY +[SpeciesName]"));
        const int allYears = stats::HasRecords(*all)
                                 ? CountTaxaForProcessStatus(status, group, level, *all, taxa, progress, textOne,
                                                             indexLabel + QStringLiteral(" all years"))
                                 : -1;
        for (int j = 0; j < Y; ++j)
            if (values[size_t(j)])
                cells.Add(row, j + 1, num::Format("%d", *values[size_t(j)]));
        cells.Add(row, Y + 1, num::Format("%d", allYears));
        cells.Add(row, Y + 2, num::Format("%d", minimum));
        // The sum is divided by the years that gave a count, not by Y: counts of 4 and 8 with a
        // year without records between them give 6.0.
        cells.Add(row, Y + 3, num::Format("%0.1f", counted > 0 ? double(sum) / double(counted) : -1.0));
        cells.Add(row, Y + 4, num::Format("%d", maximum));
        // The stop is tested after the summary is written, as it may have come during the count
        // over all years. The cells stay, but row does not move on.
        if (!progress.goOn)
            return false;
    } else {
        for (int j = 0; j < Y; ++j) {
            if (!values[size_t(j)])
                continue;
            const int value = *values[size_t(j)];
            // With a largest count of 0 the text stays empty, and the cell is set all the same.
            // Otherwise the largest year gives 100.0, and 4 beside 8 gives 50.0.
            QString text;
            if (value < 0)
                text = num::Format("%d", value);
            else if (maximum > 0)
                text = num::Format("%0.1f", double(value) * 100.0 / double(maximum));
            cells.Add(row, j + 1, text);
        }
    }
    ++row;
    return true;
}

// Writes a label row and eight rows of figures for one group, with a query for each plot and year.
// The plots set must be open and hold at least one plot, since the loop starts with MoveFirst for
// each year; after a full run it stands at its end.
bool ReferenceCoverRows(const QString& group, int status, int& row, dao::Database& readOnly, CTaxaSet& taxa,
                        const QStringList& years, dao::Recordset& plots, CellMap& cells, ProgressState& progress)
{
    const QString label = IndexGroupSuffix(group);
    cells.Add(row, 0, label);
    const QString textOne = QStringLiteral("S1 ") + CStammDatenFunktionen::ObservatoryNameOrError("S1");
    const int Y = int(years.size());
    // The figures are worked out year by year but written figure by figure, since each row of the
    // table runs across all years. They are therefore kept until the last year is done.
    std::vector<std::array<double, 8>> figures(static_cast<size_t>(Y));
    for (int j = 0; j < Y; ++j) {
        std::vector<double> values;
        for (plots.MoveFirst(); !plots.IsEOF(); plots.MoveNext()) {
            const QString number = plots.GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
            auto records = stats::Query(
                readOnly, stats::PlotYearSql(QStringLiteral("[SpeciesName],[Birdview]"), number, years[j]));
            // A plot without records in the year adds no value at all. Whatever sum the others
            // give is kept, the -1.0 of a refused status included.
            if (stats::HasRecords(*records)) {
                records->MoveFirst();
                values.push_back(CoverForProcessStatus(status, group, *records, taxa, progress, textOne,
                                                       label + QStringLiteral(" year ") + years[j]));
            }
            if (!progress.goOn)
                return false;
        }
        auto& f = figures[size_t(j)];
        // Too few values make this fail. The run then ends with its label written but no figures,
        // not even those of the years already worked out.
        if (!BoxWhiskerParameters(values, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]))
            return false;
    }
    // The year cells of the label row are set, though empty, so a comparison of cells notices when
    // they are left out.
    for (int j = 0; j < Y; ++j)
        cells.Add(row, j + 1, QString());
    // f[0] to f[7] follow the order of kBoxWhiskerLabels, from minimum to maximum. The index k
    // ties each figure to its label, so the two orders must change together.
    for (int k = 0; k < 8; ++k) {
        ++row;
        cells.Add(row, 0, QString::fromLatin1(kBoxWhiskerLabels[k]));
        for (int j = 0; j < Y; ++j)
            cells.Add(row, j + 1, num::Format("%0.1f", figures[size_t(j)][size_t(k)]));
    }
    // row then points past the block of nine rows, to the label of the next one.
    ++row;
    return true;
}

// Differs from the cover rows in three ways: a count below 0 is dropped and does not enter the
// box, the label is written only after every year has its figures, and the number format depends
// on the figure.
bool ReferenceRichnessBoxWhiskerRows(const QString& group, int level, int status, int& row, dao::Database& readOnly,
                                     CTaxaSet& taxa, const QStringList& years, dao::Recordset& plots,
                                     CellMap& cells, ProgressState& progress)
{
    const QString indexLabel = TaxonLevelWord(level) + IndexGroupSuffix(group);
    const QString textOne = QStringLiteral("S1 ") + CStammDatenFunktionen::ObservatoryNameOrError("S1");
    const int Y = int(years.size());
    std::vector<std::array<double, 8>> figures(static_cast<size_t>(Y));
    for (int j = 0; j < Y; ++j) {
        std::vector<double> values;
        for (plots.MoveFirst(); !plots.IsEOF(); plots.MoveNext()) {
            const QString number = plots.GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
            auto records = stats::Query(
                readOnly, stats::PlotYearSql(QStringLiteral("[SpeciesName],[Birdview]"), number, years[j]));
            if (stats::HasRecords(*records)) {
                const int value = CountTaxaForProcessStatus(status, group, level, *records, taxa, progress, textOne,
                                                            indexLabel + QStringLiteral(" year ") + years[j]);
                // A plot where no percentage can be formed would otherwise enter as -1 and move
                // the box. A dropped plot is also missing from the number of values a box needs.
                if (value >= 0)
                    values.push_back(double(value));
            }
            if (!progress.goOn)
                return false;
        }
        auto& f = figures[size_t(j)];
        if (!BoxWhiskerParameters(values, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]))
            return false;
    }
    cells.Add(row, 0, indexLabel);
    for (int j = 0; j < Y; ++j)
        cells.Add(row, j + 1, QString());
    for (int k = 0; k < 8; ++k) {
        ++row;
        cells.Add(row, 0, QString::fromLatin1(kBoxWhiskerLabels[k]));
        // Indices 3 and 4 are median and mean, shown with one decimal. The other six are rounded
        // to whole numbers, so a quartile of 5.25 reads 5.
        for (int j = 0; j < Y; ++j)
            cells.Add(row, j + 1, num::Format((k == 3 || k == 4) ? "%0.1f" : "%0.0f", figures[size_t(j)][size_t(k)]));
    }
    ++row;
    return true;
}

// --- the fixture ------------------------------------------------------------------------

class SetBasedStatisticsTest : public StatisticsTest {
protected:
    // Builds data on which the counting rules part ways: accepted and pseudo species, a blank
    // author, an apostrophe in a name, genera with and without a family, and a name with no taxon
    // entry. The tests compare two procedures on it, so they need varied data more than results
    // known beforehand.
    SetBasedStatisticsTest()
    {
        // One transaction holds all the inserts. It is committed at the end because the tests read
        // through a second connection, which would not see uncommitted rows.
        m_db.BeginTrans();
        Observatory("S1", "One");
        Observatory("S2", "Two");
        Taxon("Poa annua", "L.", "T", "annual");
        Taxon("Poa annua ssp. supina", "L.", "T", "annual");
        Taxon("Poa alpina", "Pseudo-Species", "H", "perennial");
        Taxon("Festuca ovina", " ", "H", "perennial");
        Taxon("Allium cepa", "L.", "G", "perennial");
        Taxon("Allium ursinum", "Pseudo-Species", "G", "perennial");
        Taxon("Aloe vera", "Burm.", "Cnan", "perennial", "succulent", "succulent");
        Taxon("Carex o'hara", "Nob.", "G", "perennial");
        // Poa and Festuca share a family, so a plot with both has two genera but one family. Carex
        // and Nemo get no entry.
        Exec("INSERT INTO [Genera] ([Genus],[Family]) VALUES ('Poa','Poaceae'),('Festuca','Poaceae'),"
             "('Allium','Amaryllidaceae'),('Aloe','Asphodelaceae')");
        const QStringList names{"Poa annua", "Poa annua ssp. supina", "Poa alpina", "Festuca ovina", "Allium cepa",
                                "Aloe vera", "Carex o'hara", "Allium ursinum", "Nemo nobody"};
        // Eight plots of S1 of 100 m², one of 10 m², two of S2; records over three years, a
        // plot without records in 2002, repeated names (two relevés) and a name in other
        // letter case.
        for (int p = 0; p < 8; ++p) {
            const QString plot = QStringLiteral("A%1").arg(p);
            Plot(plot, "S1", p + 1, 1, 100);
            for (int y = 0; y < 3; ++y) {
                if (p == 3 && y == 1)
                    continue;
                const QString date = QString::number(2001 + y) + QStringLiteral("0601");
                // The number of names runs from 3 to 8: A0 gets 3 in 2001 and 3 + 5 = 8 in 2002.
                // The index steps by 2 through nine names, so this loop gives no name twice to a
                // plot and year; A0 takes entries 0, 2 and 4 in 2001.
                for (int k = 0; k < 3 + (p * 3 + y * 5) % 6; ++k) {
                    const QString& name = names[(p + 2 * y + 2 * k) % names.size()];
                    Record(plot, date, name, 5.0 * ((p + k + y) % 7) + 0.5);
                }
                // The same name again in a second relevé.
                Record(plot, QString::number(2001 + y) + QStringLiteral("0710"), names[p % names.size()], 2.5);
                Record(plot, QString::number(2001 + y) + QStringLiteral("0815"), "Poa alpina", 1.5);
            }
        }
        // The loop has already given A1 the name Poa annua in 2001, so this plot and year now hold
        // one name in two spellings.
        Record("A1", "20010602", "POA ANNUA", 3);
        // B1 has another size: it counts for size code 0 and not for 3, and so shows whether the
        // size clause is applied.
        Plot("B1", "S1", 20, 1, 10);
        Record("B1", "20010601", "Aloe vera", 40);
        Plot("C1", "S2", 1, 1, 100);
        Plot("C2", "S2", 2, 1, 100);
        Record("C1", "20010601", "Allium cepa", 10);
        Record("C2", "20020601", "Poa annua", 20);
        m_db.CommitTrans();
    }

    // The [ID] of every marked species record, ascending.
    QStringList MarkedIds()
    {
        dao::Recordset q(&m_db);
        q.Open(dao::dbOpenSnapshot, "SELECT [ID] FROM [Species] WHERE [SelectionTemp]=True ORDER BY [ID]");
        QStringList ids;
        // A recordset just opened stands at its first record, so the loop needs no MoveFirst, and
        // an empty set gives an empty list.
        for (; !q.IsEOF(); q.MoveNext())
            ids << q.GetFieldValue(0).ToText();
        return ids;
    }
    // Exactly the records of the plots (a list of quoted numbers) marked; their [ID]s.
    QStringList MarkOnly(const char* plotNumbers)
    {
        // Sets the marks by plain SQL and not by the functions under test, so each run starts from
        // marks they did not write. The list goes into the SQL as it is and must bring its own
        // quotes.
        Exec("UPDATE [Species] SET [SelectionTemp]=False");
        Exec(QStringLiteral("UPDATE [Species] SET [SelectionTemp]=True WHERE [PlotNumber] IN (%1)")
                 .arg(QLatin1String(plotNumbers)));
        return MarkedIds();
    }

    // The fixture has no records of 2004, so a row over these years includes one without a value.
    const QStringList m_years{"2001", "2002", "2003", "2004"};
};

// One row to compare. The box-and-whisker cases put 0 for presentation, which their test does not
// read.
struct RowCase {
    int status;
    const char* group;
    int level;
    int presentation;
};

// Runs the reference and the function on the same marks, with a progress and a cell map for each.
// Cells, messages, row and progress position must agree. Cells() holds the places as well as the
// texts, so an unset cell and an empty one count as different.
TEST_F(SetBasedStatisticsTest, RichnessRowsEqualThoseOfOneQueryPerYear)
{
    const RowCase cases[] = {
        {kStatusAll, "Species (richness, total)", kLevelWorkNames, kPresentationTrue},
        {kStatusAll, "Species (richness, total)", kLevelSpecies, kPresentationTrue},
        {kStatusAll, "Species (richness, total)", kLevelGenera, kPresentationNormalized},
        {kStatusAll, "Species (richness, total)", kLevelFamilies, kPresentationTrue},
        {kStatusAccepted, "Species (richness, total)", kLevelWorkNames, kPresentationTrue},
        {kStatusAccepted, "Life form: Geophyte", kLevelSpecies, kPresentationNormalized},
        {kStatusPercentAccepted, "Duration: annual (richness)", kLevelWorkNames, kPresentationTrue},
        {kStatusPercentAccepted, "Life form: Hemicryptophyte", kLevelGenera, kPresentationNormalized},
        {kStatusAll, "All succulent species leaf and shoot consistency (all kinds)", kLevelWorkNames,
         kPresentationTrue},
        {kStatusAll, "Life form: Phanerophyte", kLevelWorkNames, kPresentationTrue},   // -1 marks
        {7, "Species (richness, total)", kLevelWorkNames, kPresentationTrue},                         // status refused
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " status " + std::to_string(c.status) + " level "
                     + std::to_string(c.level) + " presentation " + std::to_string(c.presentation));
        for (int sizeCode : {3, 0}) {
            stats::MarkedPlotsScope scope;
            CPlotsSet plots;
            CTaxaSet taxa;
            taxa.Open();
            dao::Database readOnly;
            stats::OpenReadOnly(readOnly);
            ASSERT_TRUE(stats::SelectObservatory(plots, "S1", sizeCode, false));
            ProgressState expectedProgress, progress;
            expectedProgress.maximum = progress.maximum = 50;
            CellMap expected, cells;
            int expectedRow = 1, row = 1;
            m_host->ClearMessages();
            const bool expectedOk = ReferenceRichnessRow(c.group, c.level, c.status, c.presentation, expectedRow,
                                                         readOnly, taxa, m_years, expected, expectedProgress);
            const QStringList expectedTexts = Texts();
            // The reference puts out messages of its own. They are saved and cleared in between,
            // so that the second list holds only those of the function.
            m_host->ClearMessages();
            const bool ok = CountRichnessRowVersusYears(0, c.group, c.level, c.status, c.presentation, row, readOnly,
                                                        taxa, "S1", m_years, cells, progress);
            EXPECT_EQ(ok, expectedOk);
            EXPECT_EQ(row, expectedRow);
            EXPECT_EQ(cells.Cells(), expected.Cells());
            EXPECT_EQ(Texts(), expectedTexts);
            EXPECT_EQ(progress.currentItem, expectedProgress.currentItem);
        }
    }
}

// The case with status 7 shows that a refused status is no failure of the run: the reference goes
// on with -1.0 as values and succeeds, and the function has to do the same.
TEST_F(SetBasedStatisticsTest, CoverRowsEqualThoseOfOneQueryPerPlotAndYear)
{
    const std::pair<int, const char*> cases[] = {
        {kStatusAll, "Species (richness, total)"},
        {kStatusAccepted, "Species (richness, total)"},
        {kStatusAll, "Life form: Hemicryptophyte"},
        {kStatusAccepted, "Life form: Geophyte"},
        {kStatusAll, "Duration: perennial (richness)"},
        {kStatusAll, "Leaf consistency: succulent"},
        {kStatusAll, "Life form: Phanerophyte"},
        {7, "Species (richness, total)"},   // status refused: -1.0 per plot-year
    };
    // Each year listed needs enough plots with records, or the run ends without figures. 2004 has
    // none and cannot stand here; in 2001 and 2003 all eight plots have records.
    const QStringList years{"2001", "2003"};
    for (const auto& [status, group] : cases) {
        SCOPED_TRACE(std::string(group) + " status " + std::to_string(status));
        stats::MarkedPlotsScope scope;
        CPlotsSet plots;
        CTaxaSet taxa;
        taxa.Open();
        dao::Database readOnly;
        stats::OpenReadOnly(readOnly);
        ASSERT_TRUE(stats::SelectObservatory(plots, "S1", 3, true));
        ProgressState expectedProgress, progress;
        expectedProgress.maximum = progress.maximum = 80;
        CellMap expected, cells;
        int expectedRow = 1, row = 1;
        m_host->ClearMessages();
        const bool expectedOk =
            ReferenceCoverRows(group, status, expectedRow, readOnly, taxa, years, plots, expected, expectedProgress);
        const QStringList expectedTexts = Texts();
        m_host->ClearMessages();
        const bool ok =
            CoverIndexBoxWhiskerRows(group, status, row, readOnly, taxa, "S1", years, plots, cells, progress);
        // Stops the test if the reference itself failed, because two failed runs could agree with
        // hardly any cells compared.
        ASSERT_TRUE(expectedOk);
        EXPECT_EQ(ok, expectedOk);
        EXPECT_EQ(row, expectedRow);
        EXPECT_EQ(cells.Cells(), expected.Cells());
        EXPECT_EQ(Texts(), expectedTexts);
        EXPECT_EQ(progress.currentItem, expectedProgress.currentItem);
    }
    // A year with plots left out: fewer than four plots end the run.
    stats::MarkedPlotsScope scope;
    // Seven of the plots have records in 2002, as A3 has none; without these five only A6 and A7
    // remain, too few for a box. The plots themselves stay in the set, so it is the number of
    // values that ends the run.
    Exec("DELETE FROM [Species] WHERE [PlotNumber] IN ('A0','A1','A2','A4','A5') AND [Date] Like '2002*'");
    CPlotsSet plots;
    CTaxaSet taxa;
    taxa.Open();
    dao::Database readOnly;
    stats::OpenReadOnly(readOnly);
    ASSERT_TRUE(stats::SelectObservatory(plots, "S1", 3, true));
    ProgressState progress;
    CellMap cells;
    int row = 1;
    m_host->ClearMessages();
    EXPECT_FALSE(CoverIndexBoxWhiskerRows(kTotalGroup, kStatusAll, row, readOnly, taxa, "S1", {"2001", "2002"},
                                          plots, cells, progress));
    EXPECT_EQ(Texts(), QStringList{"Error 645831: Calculation impossible, too few items for Box and Whisker Plots."});
}

TEST_F(SetBasedStatisticsTest, RichnessBoxWhiskerRowsEqualThoseOfOneQueryPerPlotAndYear)
{
    // The percentage case also tests dropped plots: A2 has no annual species in 2001, gives -1 and
    // leaves the box, and enough plots must remain for the reference to succeed.
    const RowCase cases[] = {
        {kStatusAll, "Species (richness, total)", kLevelWorkNames, 0},
        {kStatusAll, "Species (richness, total)", kLevelGenera, 0},
        {kStatusAccepted, "Life form: Hemicryptophyte", kLevelWorkNames, 0},
        {kStatusAll, "Life form: Hemicryptophyte", kLevelWorkNames, 0},   // repeated names adjacent
        {kStatusPercentAccepted, "Duration: annual (richness)", kLevelSpecies, 0},
        {kStatusAll, "Life form: Geophyte", kLevelFamilies, 0},
    };
    const QStringList years{"2001", "2003"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " status " + std::to_string(c.status) + " level "
                     + std::to_string(c.level));
        stats::MarkedPlotsScope scope;
        CPlotsSet plots;
        CTaxaSet taxa;
        taxa.Open();
        dao::Database readOnly;
        stats::OpenReadOnly(readOnly);
        ASSERT_TRUE(stats::SelectObservatory(plots, "S1", 3, true));
        ProgressState expectedProgress, progress;
        expectedProgress.maximum = progress.maximum = 80;
        CellMap expected, cells;
        int expectedRow = 1, row = 1;
        m_host->ClearMessages();
        const bool expectedOk = ReferenceRichnessBoxWhiskerRows(c.group, c.level, c.status, expectedRow, readOnly,
                                                                taxa, years, plots, expected, expectedProgress);
        const QStringList expectedTexts = Texts();
        m_host->ClearMessages();
        const bool ok = CountRichnessBoxWhiskerRows(c.group, c.level, c.status, row, readOnly, taxa, "S1", years,
                                                    plots, cells, progress);
        ASSERT_TRUE(expectedOk);
        EXPECT_EQ(ok, expectedOk);
        EXPECT_EQ(row, expectedRow);
        EXPECT_EQ(cells.Cells(), expected.Cells());
        EXPECT_EQ(Texts(), expectedTexts);
        EXPECT_EQ(progress.currentItem, expectedProgress.currentItem);
    }
}

// The richness table of observatories: each observatory marked and counted in turn, then
// the union marked and counted. The table and the marks left after the run are the same.
TEST_F(SetBasedStatisticsTest, RichnessOfObservatoriesEqualsMarkingEachInTurn)
{
    const QStringList observatories{"S1", "S2", "S9"};
    auto marks = [&] {
        dao::Recordset q(&m_db);
        q.Open(dao::dbOpenSnapshot, "SELECT [ID] FROM [Species] WHERE [SelectionTemp]=True ORDER BY [ID]");
        QStringList ids;
        for (; !q.IsEOF(); q.MoveNext())
            ids << q.GetFieldValue(0).ToText();
        return ids;
    };
    for (const auto& [status, level, presentation, sizeCode] :
         {std::tuple{kStatusAll, int(kLevelWorkNames), int(kPresentationTrue), 3},
          std::tuple{kStatusPercentAccepted, int(kLevelGenera), int(kPresentationNormalized), 0}}) {
        SCOPED_TRACE(status);
        // C2 belongs to S2 and starts out marked. A run that did not clear it would take its
        // record into the set of S1.
        Exec("UPDATE [Species] SET [SelectionTemp]=True WHERE [PlotNumber]='C2'");   // marks of before
        CellMap expected;
        {
            // The block ends the scope and closes the sets before the marks are read, so
            // expectedMarks holds what stays after a finished run.
            stats::MarkedPlotsScope scope;
            CPlotsSet plots;
            stats::FilterPlots(plots, QString());
            CTaxaSet taxa;
            taxa.Open();
            dao::Database readOnly;
            stats::OpenReadOnly(readOnly);
            ProgressState progress;
            progress.maximum = 20;
            int row = 1;
            QStringList union_;
            for (const QString& observatory : observatories) {
                stats::FilterPlots(plots, stats::ObservatoryFilter(observatory, PlotSizeClause(sizeCode)));
                ASSERT_TRUE(MarkSpeciesOfPlots(plots, true));
                // An observatory without plots, S9 here, adds no filter to the union. The brackets
                // keep each filter whole when they are joined with OR.
                if (stats::HasRecords(plots))
                    union_ << u'(' + plots.m_strFilter + u')';
                ASSERT_TRUE(ReferenceRichnessRow(kTotalGroup, level, status, presentation, row, readOnly, taxa,
                                                 m_years, expected, progress, observatory));
            }
            ClearSpeciesSelection();
            // The marks were cleared once and are now added for each observatory, so the last row
            // counts over the union and a name found in both S1 and S2 counts once.
            for (const QString& observatory : observatories) {
                stats::FilterPlots(plots, stats::ObservatoryFilter(observatory, PlotSizeClause(sizeCode)));
                ReferenceMarkSpeciesOfEachPlot(m_db, plots);
            }
            stats::SetMarkedPlots(union_.join(QStringLiteral(" OR ")));
            ASSERT_TRUE(ReferenceRichnessRow(kTotalGroup, level, status, presentation, row, readOnly, taxa,
                                             m_years, expected, progress, "all observatories"));
        }
        const QStringList expectedMarks = marks();
        // The reference left the union marked. The same starting marks are set again, so the
        // function meets what the reference met.
        Exec("UPDATE [Species] SET [SelectionTemp]=False");
        Exec("UPDATE [Species] SET [SelectionTemp]=True WHERE [PlotNumber]='C2'");
        CPlotsSet plots;
        CellMap cells;
        m_host->ClearMessages();
        ASSERT_TRUE(RichnessObservatoriesVersusYears(observatories, QString(), m_years, status, sizeCode,
                                                     presentation, 11, level, plots, cells, nullptr));
        // Compared in both directions: the texts of the reference in the table, then the places of
        // the table in the reference. Row 0 is left out of the second, as the reference writes no
        // heading here.
        for (const auto& [at, text] : expected.Cells())
            EXPECT_EQ(cells.Text(at.first, at.second), text) << at.first << "," << at.second;
        for (const auto& [at, text] : cells.Cells()) {
            if (at.first > 0) {
                EXPECT_TRUE(expected.Has(at.first, at.second)) << at.first << "," << at.second;
            }
        }
        EXPECT_EQ(marks(), expectedMarks);
        EXPECT_TRUE(Texts().isEmpty());
    }
}

// The richness table of observatories from one join, against the procedure of one
// marking and one query per observatory and year: every cell and message. A name in two
// spellings within a set (here across observatories and across years) leaves that set to
// the engine's grouping. Within an UnwrittenMarksScope the table and the messages are the
// same and the marks stay as they were.
TEST_F(SetBasedStatisticsTest, RichnessOfObservatoriesFromOneJoinEqualsOneMarkingPerObservatory)
{
    Observatory("S3", "Three");
    Plot("D1", "S3", 1, 1, 100);
    Plot("D2", "S3", 2, 1, 100);
    Plot("D3", "S3", 3, 1, 10);
    Record("D1", "20020601", "ALLIUM CEPA", 5);   // S1 spells it "Allium cepa" in 2002
    Record("D1", "20010601", "Poa annua", 5);
    Record("D2", "20030601", "poa annua", 5);     // S3's all-years set holds both spellings
    Record("D2", "19990601", "Festuca ovina", 5); // a year outside the list counts for all years
    Record("D2", "", "Aloe vera", 5);
    Record("D3", "20020601", "Allium ursinum", 5);
    struct Case {
        QStringList observatories;
        QStringList years;
        int status, sizeCode, presentation, attribute, level;
    };
    // The cases vary what could make one join differ from separate runs. An observatory named
    // twice, in two letter cases, still gets a row for each mention; an empty list leaves the row
    // of the union alone below the heading.
    const Case cases[] = {
        {{"S1", "S2", "S9"}, m_years, kStatusAll, 3, kPresentationTrue, 11, kLevelWorkNames},
        {{"S3", "S2"}, m_years, kStatusAll, 0, kPresentationTrue, 11, kLevelWorkNames},
        {{"S2", "s2", "S3"}, m_years, kStatusAll, 0, kPresentationTrue, 11, kLevelSpecies},   // named twice
        {{"S3", "S1"}, m_years, kStatusPercentAccepted, 0, kPresentationNormalized, 18, kLevelGenera},
        {{"S1", "S3"}, m_years, kStatusAll, 3, kPresentationTrue, 11, kLevelGenera},   // "POA ANNUA", "Poa alpina"
        {{"S2", "S3"}, {"2001", "2002"}, kStatusAccepted, 7, kPresentationTrue, 14, kLevelWorkNames},   // size told
        {{"S3", "S2"}, m_years, kStatusAll, 3, kPresentationTrue, 14, kLevelFamilies},
        {{"S3", "S1"}, {"200", "2002"}, kStatusAll, 0, kPresentationTrue, 11, kLevelWorkNames},   // not four digits
        {{"S2", "S3"}, m_years, 7, 0, kPresentationTrue, 11, kLevelWorkNames},                    // status refused
        {{}, m_years, kStatusAll, 3, kPresentationTrue, 11, kLevelWorkNames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.observatories.join(u',').toStdString() + " / " + c.years.join(u',').toStdString()
                     + " status " + std::to_string(c.status) + " size " + std::to_string(c.sizeCode) + " level "
                     + std::to_string(c.level));
        // The function takes the attribute code, the reference the group text, so the code is
        // translated once here.
        const QString group = IndexGroupOfAttributeCode(c.attribute);
        bool knownSize = true;
        const QString clause = PlotSizeClause(c.sizeCode, &knownSize);
        CellMap expected;
        m_host->ClearMessages();
        {
            const int Y = int(c.years.size());
            expected.Add(0, 0, "Observ");
            for (int j = 0; j < Y; ++j)
                expected.Add(0, j + 1, c.years[j]);
            if (c.presentation == kPresentationTrue) {
                expected.Add(0, Y + 1, "all years");
                expected.Add(0, Y + 2, "min");
                expected.Add(0, Y + 3, "mean");
                expected.Add(0, Y + 4, "max");
            }
            CPlotsSet plots;
            CTaxaSet taxa;
            taxa.Open();
            dao::Database readOnly;
            stats::OpenReadOnly(readOnly);
            ProgressState progress;
            progress.maximum = 50;
            int row = 1;
            for (const QString& observatory : c.observatories) {
                // An unknown size is told once for each observatory in both passes, for the rows
                // and for the union. The reference repeats that here and in the loop below, so two
                // observatories make four messages.
                if (!knownSize)
                    ui::Message("Error 266576: case unknown");
                stats::FilterPlots(plots, stats::ObservatoryFilter(observatory, clause));
                // Clearing inside the loop gives each row its own observatory; the later loop
                // clears once before it starts, so there the marks add up to the union.
                Exec("UPDATE [Species] SET [SelectionTemp]=False");
                ReferenceMarkSpeciesOfEachPlot(m_db, plots);
                ASSERT_TRUE(ReferenceRichnessRow(group, c.level, c.status, c.presentation, row, readOnly, taxa,
                                                 c.years, expected, progress, observatory));
            }
            Exec("UPDATE [Species] SET [SelectionTemp]=False");
            for (const QString& observatory : c.observatories) {
                if (!knownSize)
                    ui::Message("Error 266576: case unknown");
                stats::FilterPlots(plots, stats::ObservatoryFilter(observatory, clause));
                ReferenceMarkSpeciesOfEachPlot(m_db, plots);
            }
            ASSERT_TRUE(ReferenceRichnessRow(group, c.level, c.status, c.presentation, row, readOnly, taxa,
                                             c.years, expected, progress, "all observatories"));
        }
        const QStringList expectedTexts = Texts();
        const QStringList expectedMarks = MarkedIds();
        for (bool written : {true, false}) {
            SCOPED_TRACE(written ? "marks written" : "marks not written");
            const QStringList before = MarkOnly("'C2','D3'");   // marks of before
            // The scope is made in the second pass only and lasts to the end of that pass, so the
            // marks are still read within it. A written run must leave the marks of the reference,
            // an unwritten one those of before.
            std::optional<UnwrittenMarksScope> unwritten;
            if (!written)
                unwritten.emplace();
            CPlotsSet plots;
            CellMap cells;
            m_host->ClearMessages();
            ASSERT_TRUE(RichnessObservatoriesVersusYears(c.observatories, QString(), c.years, c.status, c.sizeCode,
                                                         c.presentation, c.attribute, c.level, plots, cells, nullptr));
            EXPECT_EQ(cells.Cells(), expected.Cells());
            EXPECT_EQ(Texts(), expectedTexts);
            EXPECT_EQ(MarkedIds(), written ? expectedMarks : before);
        }
    }
}

// The analyses of one observatory give the same table and messages when they read its
// records through its plots, inside an UnwrittenMarksScope, and leave the marks as they were.
TEST_F(SetBasedStatisticsTest, ObservatoryAnalysesWithoutWritingMarksGiveTheSameTables)
{
    std::vector<int> groups(15, 0);
    groups[0] = groups[5] = groups[6] = 1;
    std::vector<int> levels(8, 0);
    levels[4] = levels[7] = 1;
    // 200 is no full year. It stands between two that are, so a run has to handle both kinds in
    // one list and keep their columns in order.
    const QStringList years{"2001", "200", "2003"};
    using Run = std::function<bool(CPlotsSet&, CellMap&)>;
    // Each lambda has a type of its own; std::function gives them a common one, so they fit in one
    // array.
    const std::pair<const char*, Run> runs[] = {
        {"cover indices",
         [&](CPlotsSet& plots, CellMap& cells) {
             return CoverIndicesVersusYears("S1", "S1 One", years, groups, kStatusAccepted, 3, plots, cells, nullptr);
         }},
        {"richness indices",
         [&](CPlotsSet& plots, CellMap& cells) {
             return RichnessIndicesVersusYears("S1", "S1 One", years, groups, levels, kStatusPercentAccepted, 0,
                                               kPresentationTrue, plots, cells, nullptr);
         }},
        {"richness box-and-whisker",
         [&](CPlotsSet& plots, CellMap& cells) {
             return RichnessIndicesBoxWhiskerVersusYears("S1", "S1 One", years, groups, levels, kStatusAll, 3, plots,
                                                         cells, nullptr);
         }},
        {"no plot",
         [&](CPlotsSet& plots, CellMap& cells) {
             return CoverIndicesVersusYears("S9", "S9", years, groups, kStatusAll, 3, plots, cells, nullptr);
         }},
    };
    for (const auto& [name, run] : runs) {
        SCOPED_TRACE(name);
        CellMap expected;
        bool expectedOk = false;
        QStringList expectedTexts, expectedMarks;
        // The written pass must come first: it fills the expected values the second pass is
        // compared with, and then ends with continue.
        for (bool written : {true, false}) {
            SCOPED_TRACE(written ? "marks written" : "marks not written");
            const QStringList before = MarkOnly("'A2','C2'");   // marks of before
            std::optional<UnwrittenMarksScope> unwritten;
            if (!written)
                unwritten.emplace();
            CPlotsSet plots;
            CellMap cells;
            m_host->ClearMessages();
            const bool ok = run(plots, cells);
            if (written) {
                expected = cells;
                expectedOk = ok;
                expectedTexts = Texts();
                expectedMarks = MarkedIds();
                // A run that succeeds replaces the marks of A2 and C2 by those of S1; a refused
                // run, S9 here, leaves them.
                EXPECT_EQ(expectedMarks == before, !ok);   // marked unless refused
                continue;
            }
            EXPECT_EQ(ok, expectedOk);
            EXPECT_EQ(cells.Cells(), expected.Cells());
            EXPECT_EQ(Texts(), expectedTexts);
            EXPECT_EQ(MarkedIds(), before);
        }
    }
}

// The drivers of one observatory read its records once for all rows; the rows that read
// their own give the same cells and messages.
TEST_F(SetBasedStatisticsTest, ObservatoryDriversReadingOnceEqualRowsReadingTheirOwn)
{
    // Five groups and the level flags 3, 4 and 7 are ticked. Work names go with the total group
    // only, so the total gives three entries and each other group two, eleven in all. The cover
    // rows ignore the levels and give one entry per group.
    const std::vector<int> groups{1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0};
    const std::vector<int> levels{0, 0, 0, 1, 1, 0, 0, 1};
    const QStringList years{"2001", "2002", "2003"};
    enum Kind { kRows, kBoxWhisker, kCover };
    for (const auto& [kind, status, presentation] :
         {std::tuple{kRows, int(kStatusPercentAccepted), int(kPresentationTrue)},
          std::tuple{kRows, int(kStatusAccepted), int(kPresentationNormalized)},
          std::tuple{kBoxWhisker, int(kStatusAll), 0}, std::tuple{kCover, int(kStatusAccepted), 0}}) {
        SCOPED_TRACE(std::to_string(kind) + " status " + std::to_string(status));
        CellMap expected;
        m_host->ClearMessages();
        {
            CPlotsSet plots;
            ASSERT_TRUE(stats::SelectObservatory(plots, "S1", 3, true));
            CTaxaSet taxa;
            taxa.Open();
            dao::Database readOnly;
            stats::OpenReadOnly(readOnly);
            ProgressState progress;
            expected.Add(0, 0, "Index");
            for (int j = 0; j < int(years.size()); ++j)
                expected.Add(0, j + 1, years[j]);
            // Three years fill columns 1 to 3, so the summary headings stand in columns 4 to 7.
            // The normalized form and the other two kinds have none.
            if (presentation == kPresentationTrue) {
                expected.Add(0, 4, "all years");
                expected.Add(0, 5, "min");
                expected.Add(0, 6, "mean");
                expected.Add(0, 7, "max");
            }
            int row = 1;
            // Groups outside, levels inside, and row running on through both: this is the order of
            // the driver's table, and the comparison by place would fail with another.
            for (const QString& group : stats::TickedIndexGroups(groups)) {
                if (kind == kCover) {
                    ASSERT_TRUE(CoverIndexBoxWhiskerRows(group, status, row, readOnly, taxa, "S1", years, plots,
                                                         expected, progress));
                    continue;
                }
                for (size_t l = 0; l < 8; ++l) {
                    const int level = kLevelOfFlag[l];
                    if (!levels[l] || (level == kLevelWorkNames && group != kTotalGroup))
                        continue;
                    ASSERT_TRUE(kind == kRows
                                    ? CountRichnessRowVersusYears(1, group, level, status, presentation, row, readOnly,
                                                                  taxa, "S1", years, expected, progress)
                                    : CountRichnessBoxWhiskerRows(group, level, status, row, readOnly, taxa, "S1",
                                                                  years, plots, expected, progress));
                }
            }
        }
        const QStringList expectedTexts = Texts();
        CPlotsSet plots;
        CellMap cells;
        m_host->ClearMessages();
        ASSERT_TRUE(kind == kRows ? RichnessIndicesVersusYears("S1", "S1 One", years, groups, levels, status, 3,
                                                               presentation, plots, cells, nullptr)
                    : kind == kBoxWhisker
                        ? RichnessIndicesBoxWhiskerVersusYears("S1", "S1 One", years, groups, levels, status, 3, plots,
                                                               cells, nullptr)
                        : CoverIndicesVersusYears("S1", "S1 One", years, groups, status, 3, plots, cells, nullptr));
        EXPECT_EQ(cells.Cells(), expected.Cells());
        EXPECT_EQ(Texts(), expectedTexts);
    }
}

// The marks of a plots set are set in one statement; they equal those of one update per plot,
// whatever was marked before.
TEST_F(SetBasedStatisticsTest, MarkingEqualsOneUpdatePerPlot)
{
    // The second filter writes s2 in lower case although the fixture has S2. The check that some
    // record is marked shows that it still finds the plots.
    const char* const filters[] = {"[KavObs]='S1' AND [PlotSize]>99.9 AND [PlotSize]<100.1", "[KavObs]='s2'",
                                   "[PlotNumber] Like 'A*' OR [PlotNumber]='B1'", "[KavObs]='S1'"};
    auto marks = [&] {
        dao::Recordset q(&m_db);
        q.Open(dao::dbOpenSnapshot, "SELECT [ID] FROM [Species] WHERE [SelectionTemp]=True ORDER BY [ID]");
        QStringList ids;
        for (; !q.IsEOF(); q.MoveNext())
            ids << q.GetFieldValue(0).ToText();
        return ids;
    };
    for (const char* filter : filters) {
        SCOPED_TRACE(filter);
        CPlotsSet plots;
        stats::FilterPlots(plots, filter);
        ClearSpeciesSelection();
        ReferenceMarkSpeciesOfEachPlot(m_db, plots);
        const QStringList expected = marks();
        EXPECT_FALSE(expected.isEmpty());
        ClearSpeciesSelection();
        stats::MarkSpeciesOfEachPlot(m_db, plots);
        EXPECT_EQ(marks(), expected);
        // Over earlier marks, inside and outside the set, known or not, the same marks stay.
        for (bool known : {false, true}) {
            SCOPED_TRACE(known);
            Exec("UPDATE [Species] SET [SelectionTemp]=False");
            // These marks come from plain SQL, so the marking functions did not write them. In the
            // known pass the functions then mark the A plots themselves, and the call under test
            // starts from marks of their own.
            Exec("UPDATE [Species] SET [SelectionTemp]=True WHERE [ID]<=20 OR [ID]>60");
            if (known) {
                CPlotsSet others;
                stats::FilterPlots(others, "[PlotNumber] Like 'A*'");
                ASSERT_TRUE(MarkSpeciesOfPlots(others, true));
            }
            ASSERT_TRUE(MarkSpeciesOfPlots(plots, true));
            EXPECT_EQ(marks(), expected);
        }
    }
    // No plot: no record stays marked.
    CPlotsSet none;
    stats::FilterPlots(none, "[KavObs]='none'");
    // An empty set still has to clear: the marks of the last filter stand until this call.
    ASSERT_TRUE(MarkSpeciesOfPlots(none, true));
    EXPECT_TRUE(marks().isEmpty());
}

// The distinct plots of the marked records per year, summed, in one grouped query: equal to
// one query per year, repeated and other than four-digit years included.
TEST_F(SetBasedStatisticsTest, DistinctPlotsOfYearsEqualsOneQueryPerYear)
{
    auto reference = [](dao::Database& readOnly, const QStringList& years) {
        int sum = 0;
        for (const QString& year : years) {
            auto q = stats::Query(readOnly, QStringLiteral("SELECT [PlotNumber] FROM [Species] WHERE ")
                                                + stats::MarkedOfYear(year) + QStringLiteral(" GROUP BY +[PlotNumber]"));
            if (stats::HasRecords(*q)) {
                // In DAO the record count of a set is sure only after its last record was visited,
                // hence MoveLast before GetRecordCount.
                q->MoveLast();
                sum += int(q->GetRecordCount());
            }
        }
        return sum;
    };
    // Added before the marks are set, so that it can be marked with the others. It must not add a
    // plot to 2002: a2 and A2 are one plot, and the sum at the end still has 7 for that year.
    Record("a2", "20020601", "Poa annua");   // the plot number in other letter case
    stats::MarkedPlotsScope scope;
    CPlotsSet plots;
    ASSERT_TRUE(stats::SelectObservatory(plots, "S1", 0, false));
    dao::Database readOnly;
    stats::OpenReadOnly(readOnly);
    // A year listed twice counts twice, 7 + 7 = 14, and an empty list gives 0.
    const QStringList cases[] = {{"2001", "2002", "2003", "2004"}, {"2002", "2002"}, {}, {"2001", "200"}, {"1999"}};
    for (const QStringList& years : cases)
        EXPECT_EQ(stats::DistinctPlotsOfYears(readOnly, years), reference(readOnly, years))
            << years.join(u',').toStdString();
    // A0 ... A7 and B1 in 2001, all but A3 in 2002, A0 ... A7 in 2003.
    EXPECT_EQ(stats::DistinctPlotsOfYears(readOnly, {"2001", "2002", "2003"}), 9 + 7 + 8);
}

// The cover rows with years other than four digits take the records of every year that
// starts so, as the per-plot queries do.
TEST_F(SetBasedStatisticsTest, CoverRowsOfOtherYearsEqualThoseOfOneQueryPerPlotAndYear)
{
    // 200 takes in 2001, 2002 and 2003 together, so the records of 2003 count in both columns.
    const QStringList years{"200", "2003"};
    stats::MarkedPlotsScope scope;
    CPlotsSet plots;
    CTaxaSet taxa;
    taxa.Open();
    dao::Database readOnly;
    stats::OpenReadOnly(readOnly);
    ASSERT_TRUE(stats::SelectObservatory(plots, "S1", 3, true));
    ProgressState expectedProgress, progress;
    CellMap expected, cells;
    int expectedRow = 1, row = 1;
    ASSERT_TRUE(ReferenceCoverRows("Life form: Geophyte", kStatusAll, expectedRow, readOnly, taxa, years, plots,
                                   expected, expectedProgress));
    EXPECT_TRUE(CoverIndexBoxWhiskerRows("Life form: Geophyte", kStatusAll, row, readOnly, taxa, "S1", years, plots,
                                         cells, progress));
    EXPECT_EQ(cells.Cells(), expected.Cells());
    EXPECT_EQ(progress.currentItem, expectedProgress.currentItem);
}

// Marks the statistics wrote are cleared by their plots while the file is unchanged, and
// not written again for the same plots; a change of the file through this connection or
// any other makes them unknown, so that every mark of before is cleared.
TEST_F(SetBasedStatisticsTest, MarksStayExactAcrossRunsAndChangesOfTheFile)
{
    auto ids = [&](const QString& condition) {
        dao::Recordset q(&m_db);
        q.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [ID] FROM [Species] WHERE ") + condition + QStringLiteral(" ORDER BY [ID]"));
        QStringList found;
        for (; !q.IsEOF(); q.MoveNext())
            found << q.GetFieldValue(0).ToText();
        return found;
    };
    // A record counts as marked if its value is anything but False, Null included, so a mark left
    // behind in another form than True is found too.
    auto marks = [&] { return ids(QStringLiteral("[SelectionTemp]<>False OR [SelectionTemp] Is Null")); };
    // Works out the expected records from [Plots] alone, without the filter functions under test.
    // The bounds are those of a 100 m² plot, so B1 is out.
    auto recordsOf = [&](const char* observatory) {
        return ids(QStringLiteral("[PlotNumber] IN (SELECT [PlotNumber] FROM [Plots] WHERE [KavObs]='%1' AND "
                                  "[PlotSize]>99.9 AND [PlotSize]<100.1)")
                       .arg(QLatin1String(observatory)));
    };
    // A second SQLite connection that changes the file without the fixture's own taking part. The
    // path goes over as UTF-8, as sqlite3_open_v2 expects, and the marks are written as -1, the
    // value of True in DAO.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(m_file.Path().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    auto otherExec = [&](const char* sql) { EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK); };

    CPlotsSet plots;
    ASSERT_TRUE(stats::SelectObservatory(plots, "S1", 3, true));
    EXPECT_EQ(marks(), recordsOf("S1"));
    ASSERT_TRUE(stats::SelectObservatory(plots, "S2", 3, true));   // the marks of S1 known
    EXPECT_EQ(marks(), recordsOf("S2"));
    // Nothing has changed since the last call, so the marks may stay as they are. The next steps
    // repeat the call after a change from outside and after one through the fixture's own
    // connection.
    ASSERT_TRUE(stats::SelectObservatory(plots, "S2", 3, true));   // the same plots again
    EXPECT_EQ(marks(), recordsOf("S2"));
    // A0 and B1 belong to S1. A call that went by its memory of the last plots would take S2 as
    // marked already and leave these two standing.
    otherExec("UPDATE Species SET SelectionTemp=-1 WHERE PlotNumber IN ('A0','B1')");
    ASSERT_TRUE(stats::SelectObservatory(plots, "S2", 3, true));
    EXPECT_EQ(marks(), recordsOf("S2"));
    Exec("UPDATE [Species] SET [SelectionTemp]=True WHERE [PlotNumber]='A1'");
    ASSERT_TRUE(stats::SelectObservatory(plots, "S2", 3, true));
    EXPECT_EQ(marks(), recordsOf("S2"));
    m_db.BeginTrans();
    // The rollback brings back the marks of S2, while the last call was for S1. Asking for S1
    // again has to write the marks anew and not take them as done.
    ASSERT_TRUE(stats::SelectObservatory(plots, "S1", 3, true));   // marked, then undone
    m_db.Rollback();
    ASSERT_TRUE(stats::SelectObservatory(plots, "S1", 3, true));
    EXPECT_EQ(marks(), recordsOf("S1"));

    ClearSpeciesSelection();
    EXPECT_TRUE(marks().isEmpty());
    // Marks set from outside after a clearing: the second clearing must not be skipped on the
    // ground that nothing was marked.
    otherExec("UPDATE Species SET SelectionTemp=-1 WHERE PlotNumber='A0'");
    ClearSpeciesSelection();
    EXPECT_TRUE(marks().isEmpty());
    sqlite3_close_v2(other);
    EXPECT_TRUE(Texts().isEmpty());
}

} // namespace
} // namespace stats_test
