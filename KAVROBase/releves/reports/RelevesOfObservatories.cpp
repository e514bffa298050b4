// Relevés of observatories: for each chosen observatory and plot size of its plots, the
// number of relevés in each year, as a cross table of the analysis view or a file.
#include "releves/reports/ReleveReports.h"
#include "releves/reports/ReportsInt.h"

#include "analyse/statistics/CellMap.h"
#include "analyse/statistics/Statistics.h"
#include "workspace/Workspace.h"
#include "releves/RelevesFormView.h"
#include "analyse/commands/AnalysisCommon.h"

#include "dialogs/DialogOneEditField.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"

namespace releve_reports {

namespace {

const QString kTitle = QStringLiteral("Releves of observatories");

// The years of the dated relevés of the observatories' plots, each once, in date order.
QStringList YearsOfObservatories(dao::Database& db, const QStringList& observatories)
{
    QStringList quoted;
    for (const QString& o : observatories)
        quoted << dao::QuoteText(o);
    if (quoted.isEmpty())
        return {};
    return speciesanalyses::YearsOf(
        db, QStringLiteral("SELECT DISTINCT [Releves].[Date] FROM [Releves] INNER JOIN [Plots] ON "
                           "[Releves].[PlotNumber]=[Plots].[PlotNumber] WHERE [Plots].[KavObs] IN (")
                + quoted.join(u',') + QStringLiteral(") AND [Releves].[Date]>'0' ORDER BY [Releves].[Date]"));
}

} // namespace

void RelevesOfObservatories(CRelevesFormView& view)
{
    const QString section = QStringLiteral("ObsReleves");
    Profile profile;
    QString entry;
    bool preview = true;
    for (;;) {
        CDialogOneEditField dlg;
        dlg.m_strCaption = kTitle;
        dlg.m_strHelpTopic = QStringLiteral("RelevesObservatories.htm");
        dlg.m_strInfo = QStringLiteral("\n") + QStringLiteral("A cross table shows which releves are available at the observatories.");
        dlg.m_strNote = QStringLiteral("Type in the ids of observatories you want to be analysed, for example:\n"
                                       "S10;S11;S22 means the observatories S10, S11, and S22\n"
                                       "S10:S22 means all observatories between 10 and 22\n"
                                       "semicolon separates single items, colon indicates a range.\n"
                                       "If you want all observatories in the database, set 0:z\n");
        dlg.m_strValue = profile.GetString(section, QStringLiteral("Entry"), QStringLiteral("0"));
        dlg.m_bShowPreview = 1;
        dlg.m_bPreview = profile.GetString(section, QStringLiteral("Preview"), QStringLiteral("true")) == QLatin1String("true");
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        profile.WriteString(section, QStringLiteral("Entry"), dlg.m_strValue);
        entry = dlg.m_strValue.trimmed();
        if (entry.isEmpty()) {
            ui::Message(QStringLiteral("'Nothing' is not a valid entry!"));
            continue;
        }
        profile.WriteString(section, QStringLiteral("Entry"), entry);
        preview = dlg.m_bPreview != 0;
        profile.WriteString(section, QStringLiteral("Preview"), preview ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    }
    QString fileName;
    if (!preview) {
        fileName = AskExportFile(section, QStringLiteral("ObsReleves.csv"));
        if (fileName.isEmpty())
            return;
    }
    CTableau& t = view.KitTableau();
    int rows = 0, columns = 0;
    bool done = false;
    RunReport([&] {
        ui::WaitCursor wait;
        QStringList observatories, years;
        {
            dao::Database db;
            db.Open(dao::CurrentDatabasePath(), false, true);
            observatories = speciesanalyses::ObservatoryList(db, entry);
            years = YearsOfObservatories(db, observatories);
            db.Close();
        }
        if (years.isEmpty()) {
            ui::Message(QStringLiteral("Messages 569875: No releve records of observatory ")
                            + (observatories.isEmpty() ? QString() : observatories.last()),
                        ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("No releve record found"));
            return;
        }
        CellMap cells;
        CrossTablePlotSizesVersusYears(observatories, years, cells);
        const std::vector<int> edges = ColumnBoundaries(int(years.size()) + 1, 85, 50);
        FillAnalyseTableFromCellMap(cells, &edges, t, rows, columns);
        t.SetCellText(-1, 0, kTitle);
        done = true;
    });
    if (!done)
        return;
    if (preview) {
        Output(view, t, rows, columns, true, QString());
        return;
    }
    if (CCommonFunctions::WriteTableauToFile(t, rows, columns, fileName, QStringLiteral(";"), true, true))
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information, kTitle);
}

} // namespace releve_reports
