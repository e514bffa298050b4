// Counts over observatories that the user names: species of life-form and succulence
// groups per observatory or per rank of its plots, and the yearly increases on ranked
// plots. The statistics' workers count; these commands ask, turn the entry into the
// observatory list and hand the table on.

#include "SpeciesLists.h"

#include "analyse/commands/AnalysisCommon.h"
#include "species/SpeciesFormView.h"

#include "analyse/statistics/CellMap.h"
#include "analyse/statistics/Statistics.h"
#include "workspace/Workspace.h"
#include "dao/Database.h"
#include "dialogs/DialogOneEditField.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "tableau/Tableau.h"

namespace speciesanalyses::lists {

namespace {

// Shows the dialog until it gets a non-blank entry; false after Cancel.
bool AskEntry(CDialogOneEditField& dlg, QString& entry)
{
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return false;
        entry = dlg.m_strValue.trimmed();
        if (!entry.isEmpty())
            return true;
        ui::Message(QStringLiteral("Nothing is not a valid entry!"));
    }
}

QStringList ObservatoriesOfEntry(const QString& entry)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    return ObservatoryList(db, entry);
}

} // namespace

void OnListIncreaseRanked(CSpeciesFormView& view, bool tenByTen)
{
    const QString section = tenByTen ? QStringLiteral("SpeciesIncreases10x10") : QStringLiteral("SpeciesIncreases20x50");
    Profile profile;
    CDialogOneEditField dlg;
    dlg.m_strCaption = tenByTen ? QStringLiteral("Increase of species number / cover on 10m x 10m plots")
                                : QStringLiteral("Increase of species number / cover on 20m x 50m plots");
    dlg.m_strInfo = QStringLiteral("The function calculates increases/decreases of species with "
                                   "life forms phanerophyte or chamaephyte within a period "
                                   "defined by a from-year 2001 and a to-year 2016.\n"
                                   "All plots with rank IDs 1 to 20 will be considered.\n");
    dlg.m_strNote = QStringLiteral("You may specify the observatories in the edit field."
                                   "Semicolon separates single items, colon indicates a range.\n"
                                   "For example '10;11;22' means the observatories 10, 11, and 22. "
                                   "'10:22' means all observatories between 10 and 22. "
                                   "If you want all observatories in the database, set 0:100 "
                                   "(if 100 is larger than the maximum id number)");
    dlg.m_bShowPreview = 1;
    dlg.m_strValue = profile.GetString(section, QStringLiteral("Observatories"), QString());
    dlg.m_bPreview = profile.GetString(section, QStringLiteral("Preview"), QStringLiteral("false")) == QLatin1String("true");
    QString entry;
    if (!AskEntry(dlg, entry))
        return;
    const bool preview = dlg.m_bPreview != 0;
    profile.WriteString(section, QStringLiteral("Observatories"), entry);
    profile.WriteString(section, QStringLiteral("Preview"), preview ? QStringLiteral("true") : QStringLiteral("false"));
    QString fileName;
    if (!preview) {
        do {
            fileName = CCommonFunctions::ChooseExportFileName(
                CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath())
                    + (tenByTen ? QStringLiteral("Increases10x10.txt") : QStringLiteral("Increases20x50.txt")),
                QStringLiteral("txt"), section, QStringLiteral("FileName"));
        } while (fileName.isEmpty());
        if (fileName == CCommonFunctions::kErrorCase)
            return;
    }
    const QStringList observatories = ObservatoriesOfEntry(entry);
    ui::WaitCursor wait;
    // The marks are cleared when the command ends: no one sees them, so none are written.
    ScratchColumnsScope scratch(true, false);
    UnwrittenMarksScope unwritten;
    CPlotsSet plots;
    CellMap cells;
    if (!ListSpeciesIncreaseByRankedPlots(tenByTen ? 3 : 4, 2001, 2016, observatories, plots, cells))
        return;
    std::vector<int> edges{160};
    for (int x = 160; x <= 2050; x += 90)
        edges.push_back(x);
    CTableau& table = view.KitTableau();
    int rows = 0, columns = 0;
    FillAnalyseTableFromCellMap(cells, &edges, table, rows, columns);
    table.SetCellText(-1, 0, tenByTen ? QStringLiteral("Increases of species on plots of size 10m x 10m")
                                      : QStringLiteral("Increases of species on plots of size 20m x 50m"));
    Deliver(view, table, rows, columns, preview, fileName);
}

namespace {

// The observatory entry of the count lists, kept under "SpeciesCountObs"/"Entry".
bool AskCountEntry(QStringList& observatories)
{
    Profile profile;
    CDialogOneEditField dlg;
    dlg.m_strCaption = QStringLiteral("Observatories");
    dlg.m_strValue = profile.GetString(QStringLiteral("SpeciesCountObs"), QStringLiteral("Entry"), QString());
    dlg.m_strInfo = QStringLiteral("Type the ids of observatories you want to be analysed.\n"
                                   "for example\n"
                                   "10;11;22 means the observatories 10, 11, and 22\n"
                                   "10:22 means all observatories between 10 and 22\n"
                                   "semicolon separates single items, colon indicates a range.\n"
                                   "If you want all observatories in the database, set 0:100\n"
                                   "(if 100 is larger than the maximum id number)");
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return false;
        profile.WriteString(QStringLiteral("SpeciesCountObs"), QStringLiteral("Entry"), dlg.m_strValue);
        const QString entry = dlg.m_strValue.trimmed();
        if (!entry.isEmpty()) {
            observatories = ObservatoriesOfEntry(entry);
            return true;
        }
        ui::Message(QStringLiteral("Nothing is not a valid entry!"));
    }
}

// 150 for the captions, none for column 1, 200 for every further column.
std::vector<int> CountBoundaries(int columns)
{
    std::vector<int> edges{150};
    for (int c = 1; c < columns; ++c)
        edges.push_back(150 + 200 * (c - 1));
    return edges;
}

} // namespace

void OnListSpeciesCountsByObservatory(CSpeciesFormView& view)
{
    QStringList observatories;
    if (!AskCountEntry(observatories))
        return;
    ui::WaitCursor wait;
    ScratchColumnsScope scratch(true, false);
    UnwrittenMarksScope unwritten;
    CPlotsSet plots;
    CellMap cells;
    const int columns = ListSpeciesCountsByObservatory(observatories, plots, cells);
    const std::vector<int> edges = CountBoundaries(columns);
    CTableau& table = view.KitTableau();
    int rows = 0, used = 0;
    FillAnalyseTableFromCellMap(cells, &edges, table, rows, used);
    Deliver(view, table, rows + 1, used, true, QString());
}

void OnListSpeciesCountsRanked(CSpeciesFormView& view, bool tenByTen)
{
    QStringList observatories;
    if (!AskCountEntry(observatories))
        return;
    ui::WaitCursor wait;
    ScratchColumnsScope scratch(true, false);
    UnwrittenMarksScope unwritten;
    CPlotsSet plots;
    CellMap cells;
    ListSpeciesCountsAndCoversByRankedPlots(tenByTen ? 3 : 4, observatories, plots, cells);
    // Captions, an empty column and the ranks 1 to 20.
    const std::vector<int> edges = CountBoundaries(22);
    CTableau& table = view.KitTableau();
    int rows = 0, columns = 0;
    FillAnalyseTableFromCellMap(cells, &edges, table, rows, columns);
    Deliver(view, table, rows + 1, columns + 1, true, QString());
}

} // namespace speciesanalyses::lists
