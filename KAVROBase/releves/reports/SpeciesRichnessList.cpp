// Species numbers of the nested plots (10 m x 10 m, 20 m x 50 m, 100 m x 100 m) per
// observatory, hectare and year, the species of the whole observatory in that year, and
// the exponents z of the species-area relation between neighbouring nested plots.
#include "releves/reports/ReleveReports.h"
#include "releves/reports/ReportsInt.h"

#include "releves/RelevesFormView.h"

#include "dialogs/DialogInfo.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/RelevesSet.h"

#include <cmath>

namespace releve_reports {

double SpeciesAreaExponent(double smaller, double larger)
{
    if (!(smaller > 0) || !(larger > 0))
        return -1;
    return (std::log(larger) - std::log(smaller)) / std::log(10.0);
}

namespace {

const QString kTitle = QStringLiteral("Species richness of observatories plots");

QString RecordCount(dao::Database& db, const QString& criterion)
{
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT COUNT(*) FROM [Species] WHERE ") + criterion, dao::dbReadOnly);
    const long n = rs.IsEOF() ? 0 : rs.GetFieldValue(0).ToLong();
    rs.Close();
    return num::Format("%d", n);
}

// The view's relevé filter with the names that [Species] and [Plots] share qualified.
QString QualifiedReleveFilter(QString filter)
{
    for (const char* name : {"Selection", "SelectionTemp", "SelectionTemp_2", "PlotNumber", "Date"}) {
        const QString bare = u'[' + QString::fromLatin1(name) + u']';
        filter.replace(bare, QStringLiteral("[Releves].") + bare);
    }
    return filter.isEmpty() ? QStringLiteral("1") : filter;
}

// The distinct species of the observatory in the year, on the plots with a relevé of the
// filter; -1 when there are none.
void FillObservatoryCounts(dao::Database& work, const QString& releveFilter)
{
    dao::Database project;
    project.Open(dao::CurrentDatabasePath(), false, true);
    std::vector<std::pair<QString, QString>> pairs;
    {
        dao::Recordset rs(&work);
        rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT DISTINCT [Observatory],[Year] FROM [List]"), dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext())
            pairs.emplace_back(rs.GetFieldValue(0).ToText(), rs.GetFieldValue(1).ToText());
        rs.Close();
    }
    work.BeginTrans();
    for (const auto& [observatory, year] : pairs) {
        dao::Recordset rs(&project);
        rs.Open(dao::dbOpenSnapshot,
                QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT [Species].[SpeciesName] FROM [Species],[Plots],[Releves] "
                               "WHERE (")
                    + releveFilter
                    + QStringLiteral(") AND [Releves].[PlotNumber]=[Plots].[PlotNumber] AND "
                                     "[Plots].[PlotNumber]=[Species].[PlotNumber] AND [Plots].[KavObs]=")
                    + dao::QuoteText(observatory) + QStringLiteral(" AND [Species].[Date] Like ")
                    + dao::QuoteText(year + u'*') + u')',
                dao::dbReadOnly);
        const long n = rs.IsEOF() ? 0 : rs.GetFieldValue(0).ToLong();
        rs.Close();
        if (n > 0)
            work.Execute(QStringLiteral("UPDATE [List] SET [SpeciesNumber_1sqkm]=") + dao::QuoteText(QString::number(n))
                             + QStringLiteral(" WHERE [Observatory]=") + dao::QuoteText(observatory)
                             + QStringLiteral(" AND [Year]=") + dao::QuoteText(year),
                         dao::dbFailOnError);
    }
    work.CommitTrans();
    project.Close();
}

} // namespace

void ListSpeciesRichness(CRelevesFormView& view)
{
    CDialogInfo info;
    info.m_strCaption = kTitle;
    info.m_strInfo = QStringLiteral("The function compiles a list with several columns:\n") + QStringLiteral("(1) Observatory ID\n")
                     + QStringLiteral("(2) Hectare ID\n") + QStringLiteral("(3) Rank\n") + QStringLiteral("(4) Year\n")
                     + QStringLiteral("(5-7) Number of species on 10mx10m,20mx50m,100mx100m plots\n\n")
                     + QStringLiteral("All records in the current filter will be considered.");
    bool preview = false;
    if (!AskWithPreview(info, QStringLiteral("SpeciesRichness"), false, preview))
        return;
    QString fileName;
    if (!preview) {
        fileName = AskExportFile(QStringLiteral("SpeciesRichness"), QStringLiteral("SpeciesRichness.txt"));
        if (fileName.isEmpty())
            return;
    }
    CTableau& t = view.KitTableau();
    int rows = -1;
    RunReport([&] {
        ui::WaitCursor wait;
        WorkDatabase work(QStringLiteral("TempList189279728"), 838799, 838800);
        if (!work.Start({{"Observatory", dao::dbText, "0"},
                         {"Hectare", dao::dbText, "-1"},
                         {"Rank", dao::dbText, "0"},
                         {"Year", dao::dbText, ""},
                         {"SpeciesNumber__10x_10", dao::dbText, "-1"},
                         {"SpeciesNumber__20x_50", dao::dbText, "-1"},
                         {"SpeciesNumber_100x100", dao::dbText, "-1"},
                         {"SpeciesNumber_1sqkm", dao::dbText, "-1"}}))
            return;
        {
            dao::Recordset list(&work.Db());
            list.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [List] WHERE 1 ORDER BY [Observatory],[Rank],[Year]"));
            NestedWalk walk;
            walk.withHectare = true;
            walk.value = RecordCount;
            walk.columns = {"SpeciesNumber__10x_10", "SpeciesNumber__20x_50", "SpeciesNumber_100x100"};
            WalkNestedPlots(view, list, walk);
            list.Close();
        }
        const CRelevesSet* shown = view.RelevesSet();
        FillObservatoryCounts(work.Db(), QualifiedReleveFilter(shown ? shown->m_strFilter : QString()));

        t.RemoveAllCells();
        RowWriter head(t, -1, 0, 16);
        struct Head {
            const char* text;
            int width;
        };
        static const Head heads[] = {{"Observatory", 80},    {"Hectare", 60},        {"Rank", 50},
                                     {"Year", 50},           {"S_10x10", 75},        {"S_20x50", 60},
                                     {"S_100x100", 60},      {"S_1sqkm", 60},        {"Z_10^2 to 10^3", 85},
                                     {"Z_10^3 to 10^4", 85}};
        for (const Head& h : heads)
            head.Cell(QString::fromLatin1(h.text), h.width, kRight);
        dao::Recordset sorted(&work.Db());
        sorted.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT * FROM [List] WHERE 1 ORDER BY [Observatory],[Rank],[Year]"),
                    dao::dbReadOnly);
        int row = -1;
        for (; !sorted.IsEOF(); sorted.MoveNext()) {
            ++row;
            RowWriter out(t, row, 16 * (row + 1), 16);
            for (const char* c : {"Observatory", "Hectare", "Rank", "Year", "SpeciesNumber__10x_10", "SpeciesNumber__20x_50",
                                  "SpeciesNumber_100x100", "SpeciesNumber_1sqkm"})
                out.Cell(Text(sorted, c), 60, kRight);
            const double s10 = num::LeadingDouble(Text(sorted, "SpeciesNumber__10x_10"));
            const double s20 = num::LeadingDouble(Text(sorted, "SpeciesNumber__20x_50"));
            const double s100 = num::LeadingDouble(Text(sorted, "SpeciesNumber_100x100"));
            out.Cell(num::Format("%0.4f", SpeciesAreaExponent(s10, s20)), 72, kRight);
            out.Cell(num::Format("%0.4f", SpeciesAreaExponent(s20, s100)), 82, kRight);
        }
        sorted.Close();
        rows = row + 1;
    });
    if (rows < 0)
        return;
    Output(view, t, rows, 10, preview, fileName);
}

} // namespace releve_reports
