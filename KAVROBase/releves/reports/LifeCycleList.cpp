// Per relevé of the filter: its species and how many of them are annual, perennial or of
// unknown life-cycle duration ([Taxa].[Duration]), with its plot, observatory, size and
// place.
#include "releves/reports/ReleveReports.h"
#include "releves/reports/ReportsInt.h"

#include "releves/RelevesFormView.h"

#include "dialogs/DialogInfo.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/RelevesSet.h"

namespace releve_reports {

namespace {

int DistinctSpecies(dao::Database& db, const QString& plot, const QString& date, const QString& durations)
{
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot,
            QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT [Species].[SpeciesName] FROM [Species] INNER JOIN [Taxa] "
                           "ON [Species].[SpeciesName]=[Taxa].[SpeciesName] WHERE [Species].[PlotNumber]=")
                + dao::QuoteText(plot) + QStringLiteral(" AND [Species].[Date]=") + dao::QuoteText(date)
                + (durations.isEmpty() ? QString() : QStringLiteral(" AND [Taxa].[Duration] IN (") + durations + u')')
                + u')',
            dao::dbReadOnly);
    const int n = rs.IsEOF() ? 0 : rs.GetFieldValue(0).ToLong();
    rs.Close();
    return n;
}

} // namespace

void ListAnnualsPerennialsPerReleve(CRelevesFormView& view)
{
    const QString section = QStringLiteral("ListAnnsPerennsPerReleve");
    CDialogInfo info;
    info.m_strCaption = QStringLiteral("Frequencies of annual/perennial species per relevé");
    info.m_strHelpTopic = QStringLiteral("list_annuals_perennuals_releve.htm");
    info.m_strInfo = QStringLiteral("\n\nThe function provides a list of frequencies of annual and perennial species found on "
                                    "one or more relevés.")
                     + QStringLiteral("\n\n") + QStringLiteral("The current filter will be mentioned.\n");
    bool preview = true;
    if (!AskWithPreview(info, section, true, preview))
        return;
    QString fileName;
    if (!preview) {
        fileName = AskExportFile(section, QStringLiteral("Annuals_and_perennuals_per_releve.txt"));
        if (fileName.isEmpty())
            return;
    }
    CTableau t;
    int rows = -1;
    RunReport([&] {
        ui::WaitCursor wait;
        t.SetCellText(-1, 0, QStringLiteral("Frequencies of annual and perennial species per relevé"));
        t.SetCellRect(-1, 0, CRectL{0, 0, 500, 20});
        struct Head {
            const char* text;
            int header, data;
        };
        static const Head heads[] = {{"RNo", 100, 100},       {"PNo", 50, 50},      {"Date", 50, 50},
                                     {"ObsID", 50, 50},       {"Name of observatory", 200, 200},
                                     {"Size", 50, 50},        {"Latitude", 60, 60}, {"Longitude", 60, 60},
                                     {"#species", 50, 50},    {"#annual", 50, 50},  {"#perennial", 60, 50},
                                     {"#unknown", 60, 50}};
        RowWriter head(t, 0, 20, 20);
        for (const Head& h : heads)
            head.Plain(QString::fromLatin1(h.text), h.header);
        dao::Database project;
        project.Open(dao::CurrentDatabasePath(), false, true);
        CRelevesSet releves;
        OpenViewReleves(view, releves);
        int row = 0;
        for (; !releves.IsEOF(); releves.MoveNext()) {
            ++row;
            const QString plot = releves.m_PlotNumber, date = releves.m_Date;
            QString obsId = QStringLiteral("-1"), name, size = QStringLiteral("-1"), latitude = QStringLiteral("0"),
                    longitude = QStringLiteral("0");
            {
                dao::Recordset p(&project);
                if (OpenFirstPlot(p, plot,
                                  "[KavObs],[PlotSize],[LatiDecimalDegreeCenterPoint],[LongDecimalDegreeCenterPoint]")) {
                    obsId = Text(p, "KavObs");
                    size = num::Format("%g", Number(p, "PlotSize"));
                    latitude = num::Format("%0.5f", Number(p, "LatiDecimalDegreeCenterPoint"));
                    longitude = num::Format("%0.5f", Number(p, "LongDecimalDegreeCenterPoint"));
                    dao::Recordset o(&project);
                    o.Open(dao::dbOpenSnapshot,
                           QStringLiteral("SELECT [ObservatoryName] FROM [Observatories] WHERE [ObservatoryID]=")
                               + dao::QuoteText(obsId) + QStringLiteral(" ORDER BY [ID]"),
                           dao::dbReadOnly);
                    if (!o.IsEOF())
                        name = o.GetFieldValue(0).ToText();
                    o.Close();
                }
                p.Close();
            }
            const int all = DistinctSpecies(project, plot, date, QString());
            const int annual = DistinctSpecies(project, plot, date, QStringLiteral("'annual','ann. occ. per.'"));
            const int perennial = DistinctSpecies(
                project, plot, date, QStringLiteral("'biennial','perennial','ann. or per.','per. occ. ann.'"));
            const int unknown = DistinctSpecies(project, plot, date, QStringLiteral("'unknown'"));
            const QString texts[12] = {releves.m_ReleveNumber,    plot,
                                       date,                      obsId,
                                       name,                      size,
                                       latitude,                  longitude,
                                       num::Format("%d", all),    num::Format("%d", annual),
                                       num::Format("%d", perennial), num::Format("%d", unknown)};
            RowWriter out(t, row, 20 * (row + 1), 20);
            for (int c = 0; c < 12; ++c)
                out.Plain(texts[c], heads[c].data);
        }
        releves.Close();
        project.Close();
        rows = row + 1;
    });
    if (rows < 0)
        return;
    Output(view, t, rows, 12, preview, fileName);
}

} // namespace releve_reports
