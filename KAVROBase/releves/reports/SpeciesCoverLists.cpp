// The species cover of the nested plots of the observatories' hectares (10 m x 10 m and
// 20 m x 50 m) per year, and its minimum, mean and maximum over the years; the walk over
// the relevés of the filter that files one value per observatory, hectare, year and plot
// class is shared with the species richness list.
#include "releves/reports/ReleveReports.h"
#include "releves/reports/ReportsInt.h"

#include "analyse/listtools/ListTools.h"
#include "doc/KAVROBaseDoc.h"
#include "releves/RelevesFormView.h"

#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/RelevesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <algorithm>
#include <limits>

namespace releve_reports {

void WalkNestedPlots(CRelevesFormView& view, dao::Recordset& list, const NestedWalk& walk)
{
    dao::Database project;
    project.Open(dao::CurrentDatabasePath(), false, true);
    CRelevesSet releves;
    OpenViewReleves(view, releves);
    list.GetDatabase()->BeginTrans();
    for (; !releves.IsEOF(); releves.MoveNext()) {
        const QString plot = releves.m_PlotNumber;
        const QString year = releves.m_Date.left(4);
        QString observatory, hectare, rank, sizeClass;
        {
            dao::Recordset p(&project);
            if (OpenFirstPlot(p, plot, "[KavObs],[KavHa],[KavRank],[PlotSize],[PlotLength]")) {
                observatory = Text(p, "KavObs");
                hectare = num::Format("%d", p.GetFieldValue(QStringLiteral("KavHa")).ToLong());
                rank = num::Format("%d", p.GetFieldValue(QStringLiteral("KavRank")).ToLong());
                sizeClass = PlotSizeClass(Number(p, "PlotSize"), Number(p, "PlotLength"), walk.withHectare);
            }
            p.Close();
        }
        if (sizeClass.isEmpty())
            continue;
        // Every record of the plot dated in the year, from every relevé of that year.
        QString criterion = year.isEmpty()
                                ? QStringLiteral("[PlotNumber]=") + dao::QuoteText(plot)
                                      + QStringLiteral(" AND ([Date] IS NULL OR [Date]='')")
                                : QStringLiteral("[PlotNumber]=") + dao::QuoteText(plot) + QStringLiteral(" AND [Date] Like ")
                                      + dao::QuoteText(year + u'*');
        if (!walk.speciesFilter.isEmpty())
            criterion = u'(' + walk.speciesFilter + QStringLiteral(") AND (") + criterion + u')';
        const QString value = walk.value(project, criterion);

        const QString key = QStringLiteral("[Observatory]=") + dao::QuoteText(observatory) + QStringLiteral(" AND [Hectare]=")
                            + (walk.hectareAsNumber ? hectare : dao::QuoteText(hectare)) + QStringLiteral(" AND [Year]=")
                            + dao::QuoteText(year);
        if (list.FindFirst(key)) {
            list.Edit();
        } else {
            list.AddNew();
            list.SetFieldValue(QStringLiteral("Observatory"), dao::Value(observatory));
            if (walk.hectareAsNumber)
                list.SetFieldValue(QStringLiteral("Hectare"), dao::Value(short(hectare.toInt())));
            else
                list.SetFieldValue(QStringLiteral("Hectare"), dao::Value(hectare));
            list.SetFieldValue(QStringLiteral("Rank"), dao::Value(rank));
            list.SetFieldValue(QStringLiteral("Year"), dao::Value(year));
        }
        const int column = sizeClass == QLatin1String("100") ? 0 : sizeClass == QLatin1String("1000") ? 1 : 2;
        list.SetFieldValue(QString::fromLatin1(walk.columns[column]), dao::Value(value));
        list.Update();
    }
    list.GetDatabase()->CommitTrans();
    releves.Close();
    project.Close();
}

namespace {

const QString kTitle = QStringLiteral("Species cover of observatories plots");

// The summed cover of the selected species records, a negative cover counted as 0.
QString CoverValue(dao::Database& db, const QString& criterion)
{
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [Birdview] FROM [Species] WHERE ") + criterion, dao::dbReadOnly);
    double sum = 0;
    for (; !rs.IsEOF(); rs.MoveNext())
        sum += std::max(0.0, rs.GetFieldValue(0).ToDouble());
    rs.Close();
    return num::Format("%0.2f", sum);
}

struct Statistics {
    double min10 = std::numeric_limits<double>::max(), max10 = -std::numeric_limits<double>::max(), sum10 = 0, n10 = 0;
    double min20 = std::numeric_limits<double>::max(), max20 = -std::numeric_limits<double>::max(), sum20 = 0, n20 = 0;
};

void AccumulateCoverStatistics(const dao::Recordset& list, double& min10, double& max10, double& sum10, double& n10,
                               double& min20, double& max20, double& sum20, double& n20)
{
    auto add = [](double v, double& mn, double& mx, double& sum, double& n) {
        if (v < 0)
            return;
        mn = std::min(mn, v);
        mx = std::max(mx, v);
        sum += v;
        n += 1;
    };
    add(num::LeadingDouble(Text(list, "Cover__10x_10")), min10, max10, sum10, n10);
    add(num::LeadingDouble(Text(list, "Cover__20x_50")), min20, max20, sum20, n20);
}

void AddCoverStatisticsRow(int& row, CTableau& table, int& top, const QString& observatory, int hectare,
                           const QString& rank, int w, const Statistics& s)
{
    ++row;
    top += 16;
    RowWriter out(table, row, top, 16);
    out.Cell(observatory, w + 20, kCentre);
    out.Cell(CStammDatenFunktionen::ObservatoryName(observatory), w + 150, kLeft);
    out.Cell(num::Format("%d", hectare), w, kRight);
    out.Cell(rank, w, kRight);
    auto three = [&](double mn, double sum, double n, double mx, int firstWidth) {
        const bool any = n > 0;
        out.Cell(num::Format("%0.2f", any ? mn : -1.0), firstWidth, kRight);
        out.Cell(num::Format("%0.2f", any ? sum / n : -1.0), w + 50, kRight);
        out.Cell(num::Format("%0.2f", any ? mx : -1.0), w + 50, kRight);
    };
    three(s.min10, s.sum10, s.n10, s.max10, w + 20);
    three(s.min20, s.sum20, s.n20, s.max20, w + 50);
}

void ListCover(CRelevesFormView& view, bool statistics)
{
    CKAVROBaseDoc* doc = view.KitDocument();
    const QString speciesFilter = doc ? doc->m_SpeciesSet.m_strFilter : QString();
    CDialogInfo info;
    info.m_strCaption = kTitle;
    QString text = QStringLiteral("The function compiles a list with several columns:\n");
    if (!statistics)
        text += QStringLiteral("(1) Observatory ID\t(2) Name of observatory\n") + QStringLiteral("(3) Hectare ID\t\t(4) Rank\t(5) Year\n")
                + QStringLiteral("(6-7) Cover of species on 10mx10m, 20mx50m plots\n");
    else
        text += QStringLiteral("(1) Observatory ID\t(2) Name of observatory\n") + QStringLiteral("(3) Hectare ID\t\t(4) Rank\n")
                + QStringLiteral("(5-10) Cover (min,mean,max) of species on 10mx10m, 20mx50m plots\n");
    text += QStringLiteral("All records in the current filter will be considered.\n")
            + QStringLiteral("Also the current filter of the open view [Species] will be considered.\n");
    if (!speciesFilter.isEmpty())
        text += QStringLiteral("Currently, the filter is: ") + CStammDatenFunktionen::FilterDescription(&doc->m_SpeciesSet, 1);
    else if (doc && doc->m_SpeciesSet.IsOpen())
        text += QStringLiteral("Currently, no filter is activ. All species records will be considered.");
    else
        text += QStringLiteral("Currently, the view [Species] is closed. All species records will be considered.");
    info.m_strInfo = text;
    bool preview = false;
    if (!AskWithPreview(info, QStringLiteral("SpeciesCover"), false, preview))
        return;
    QString fileName;
    if (!preview) {
        fileName = AskExportFile(QStringLiteral("SpeciesCover"),
                                 statistics ? QStringLiteral("SpeciesCover.txt") : QStringLiteral("SpeciesRichness.txt"));
        if (fileName.isEmpty())
            return;
    }
    CTableau& t = view.KitTableau();
    int rows = -1;
    const int columns = statistics ? 10 : 7;
    RunReport([&] {
        ui::WaitCursor wait;
        WorkDatabase work(QStringLiteral("TempList892797281"), 838799, 838800);
        std::vector<WorkColumn> cols = {{"Observatory", dao::dbText, "0"}, {"Hectare", dao::dbText, "-1"},
                                        {"Rank", dao::dbText, "0"},        {"Year", dao::dbText, ""},
                                        {"Cover__10x_10", dao::dbText, "-1"}, {"Cover__20x_50", dao::dbText, "-1"}};
        if (statistics) {
            cols[0] = {"Observatory", dao::dbText, "unknown"};
            cols[1] = {"Hectare", dao::dbInteger, "-1"};
        }
        if (!work.Start(cols))
            return;
        dao::Recordset list(&work.Db());
        list.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [List] WHERE 1"));
        NestedWalk walk;
        walk.withHectare = false;
        walk.hectareAsNumber = statistics;
        walk.speciesFilter = speciesFilter;
        walk.value = CoverValue;
        walk.columns = {"Cover__10x_10", "Cover__20x_50", ""};
        WalkNestedPlots(view, list, walk);
        list.Close();
        t.RemoveAllCells();

        dao::Recordset sorted(&work.Db());
        sorted.Open(dao::dbOpenSnapshot,
                    QStringLiteral("SELECT * FROM [List] WHERE 1 ORDER BY [Observatory],[Hectare],[Year]"),
                    dao::dbReadOnly);
        int row = -1;
        if (!statistics) {
            RowWriter head(t, -1, 0, 16);
            head.Cell(QStringLiteral("Observatory ID"), 80, kCentre);
            head.Cell(QStringLiteral("Observatory name"), 210, kLeft);
            head.Cell(QStringLiteral("Hectare"), 60, kRight);
            head.Cell(QStringLiteral("Rank"), 60, kRight);
            head.Cell(QStringLiteral("Year"), 60, kRight);
            head.Cell(QStringLiteral("Cover_10x10"), 80, kRight);
            head.Cell(QStringLiteral("Cover_20x50"), 70, kRight);
            for (; !sorted.IsEOF(); sorted.MoveNext()) {
                ++row;
                RowWriter out(t, row, 16 * (row + 1), 16);
                const QString observatory = Text(sorted, "Observatory");
                out.Cell(observatory, 80, kCentre);
                out.Cell(CStammDatenFunktionen::ObservatoryName(observatory), 210, kLeft);
                out.Cell(Text(sorted, "Hectare"), 60, kRight);
                out.Cell(Text(sorted, "Rank"), 60, kRight);
                out.Cell(Text(sorted, "Year"), 60, kRight);
                out.Cell(Text(sorted, "Cover__10x_10"), 60, kRight);
                out.Cell(Text(sorted, "Cover__20x_50"), 60, kRight);
            }
        } else {
            RowWriter head(t, -1, 0, 16);
            head.Cell(QStringLiteral("Observatory ID"), 80, kCentre);
            head.Cell(QStringLiteral("Observatory name"), 210, kLeft);
            head.Cell(QStringLiteral("Hectare"), 60, kRight);
            head.Cell(QStringLiteral("Rank"), 60, kRight);
            for (const char* h : {"Cover_10x10 (min)", "Cover_10x10 (mean)", "Cover_10x10 (max)", "Cover_20x50 (min)",
                                  "Cover_20x50 (mean)", "Cover_20x50 (max)"})
                head.Cell(QString::fromLatin1(h), 110, kRight);
            int top = 0;
            if (!sorted.IsEOF()) {
                QString observatory = Text(sorted, "Observatory"), rank = Text(sorted, "Rank");
                int hectare = sorted.GetFieldValue(QStringLiteral("Hectare")).ToLong();
                Statistics s;
                for (; !sorted.IsEOF(); sorted.MoveNext()) {
                    const QString o = Text(sorted, "Observatory");
                    const int h = sorted.GetFieldValue(QStringLiteral("Hectare")).ToLong();
                    if (o != observatory || h != hectare) {
                        AddCoverStatisticsRow(row, t, top, observatory, hectare, rank, 60, s);
                        observatory = o;
                        hectare = h;
                        rank = Text(sorted, "Rank");
                        s = Statistics();
                    }
                    AccumulateCoverStatistics(sorted, s.min10, s.max10, s.sum10, s.n10, s.min20, s.max20, s.sum20,
                                              s.n20);
                }
                AddCoverStatisticsRow(row, t, top, observatory, hectare, rank, 60, s);
            }
        }
        sorted.Close();
        rows = row + 1;
    });
    if (rows < 0)
        return;
    // An empty list still writes its header row.
    Output(view, t, rows, columns, preview, fileName, true);
}

} // namespace

void ListSpeciesCover(CRelevesFormView& view)
{
    ListCover(view, false);
}

void ListSpeciesCoverStatistics(CRelevesFormView& view)
{
    ListCover(view, true);
}

void OnCreateCrossTable(CRelevesFormView& view)
{
    CZelle hint;
    const CRelevesSet* set = view.RelevesSet();
    if (!CreateCrossTable(2, set ? set->m_strFilter : QString(), dao::CurrentDatabasePath(), view.KitTableau(), hint, false))
        return;
    if (hint.m_bShowResult)
        ShowInAnalysesView(view, hint);
}

} // namespace releve_reports
