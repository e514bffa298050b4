// The services of the main frame that clean the current database: "Cut a subset" and
// "Delete unused records". Both work on the file through their own connections, inside
// one transaction, and send no hint.
#include "MainFrame.h"

#include "analyse/commands/AnalysisCommon.h"
#include "workspace/Workspace.h"
#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneEditField.h"
#include "dialogs/DialogOnePassWord.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"

#include <QSet>
#include <functional>
#include <optional>

namespace {

const char* const kSubsetWord = "Zapnik";

// What the old framework showed for a database error nobody caught.
void ReportEngineError(const dao::Error& e)
{
    ui::Message(e.Description(), ui::Buttons::Ok, ui::Icon::Error);
}

// Runs work inside one transaction of db: committed when work returns, rolled back and
// passed on when it throws.
void InOneTransaction(dao::Database& db, const std::function<void()>& work)
{
    db.BeginTrans();
    try {
        work();
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

// Runs work under the wait cursor, then ends it and shows "Done"; an engine error is
// shown instead. False from work: it has ended the cursor and said why itself.
void RunThenDone(std::optional<ui::WaitCursor>& wait, const std::function<bool()>& work)
{
    try {
        if (!work())
            return;
    } catch (const dao::Error& e) {
        wait.reset();
        ReportEngineError(e);
        return;
    }
    wait.reset();
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

// Runs the master-table clean-up of one table code with a set of its own; the number
// of records deleted.
int DeleteUnusedTermsOf(int tableCode, const char* className)
{
    std::unique_ptr<dao::Recordset> set = schema::CreateRecordset(className);
    return set ? CStammDatenFunktionen::DeleteUnusedTerms(*set, tableCode) : 0;
}

bool HasRecords(dao::Database& db, const QString& table)
{
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [ID] FROM ") + table);
    const bool any = !rs.IsEOF();
    rs.Close();
    return any;
}

// The observatory identifiers of [Plots] that the ranges select, each once.
QStringList KeptObservatories(dao::Database& db, const CTableau& ranges, int lastRow)
{
    QStringList kept;
    QSet<QString> seen;
    for (int row = 0; row <= lastRow; ++row) {
        const QString from = ranges.GetCellText(row, 0);
        const QString to = ranges.GetCellText(row, 1);
        // A range takes the observatories that the one range rule finds in it (numbers after
        // the same letters compare as numbers).
        const QString sql =
            from == to ? QStringLiteral("SELECT [KavObs] FROM [Plots] WHERE [KavObs]=") + dao::QuoteText(from)
                             + QStringLiteral(" GROUP BY [KavObs]")
                       : QStringLiteral("SELECT [KavObs] FROM [Plots] WHERE [KavObs] IS NOT NULL GROUP BY [KavObs]");
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot, sql, dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString id = rs.GetFieldValue(0).ToText();
            if (from != to && !speciesanalyses::ObservatoryInRange(id, from, to))
                continue;
            if (!seen.contains(id.toCaseFolded())) {
                seen.insert(id.toCaseFolded());
                kept << id;
            }
        }
        rs.Close();
    }
    return kept;
}

// Deletes every plot but the kept observatories' and "unspecified" (a plot without an
// observatory belongs to none of them), the records hanging on them through the
// relations, and the undated records of "unspecified"; then the records no longer needed.
void CutToObservatories(dao::Database& db, const QStringList& kept)
{
    QStringList quoted;
    quoted.reserve(kept.size());
    for (const QString& id : kept)
        quoted << dao::QuoteText(id);
    db.Execute(QStringLiteral("DELETE FROM [Plots] WHERE [PlotNumber]<>'unspecified' AND "
                              "([KavObs] IS NULL OR [KavObs] NOT IN (")
                   + quoted.join(u',') + QStringLiteral("))"),
               dao::dbFailOnError);
    for (const char* table : {"Species", "Individuals", "LowerPlants", "Animals"})
        db.Execute(QStringLiteral("DELETE FROM [%1] WHERE [PlotNumber]='unspecified'").arg(table),
                   dao::dbFailOnError);
    for (const char* table : {"Habitats", "LandUses"})
        db.Execute(QStringLiteral("DELETE FROM [%1] WHERE [PlotNumber]='unspecified' AND "
                                  "([Date]='' OR [Date] IS NULL)").arg(table),
                   dao::dbFailOnError);

    CStammDatenFunktionen::DeleteUnlinkedSpecimens();
    CStammDatenFunktionen::DeleteUnusedWorkNames();

    // The species pick list offers the names the species records still use.
    if (HasRecords(db, QStringLiteral("[Species]")) && HasRecords(db, QStringLiteral("[WorkNames]"))) {
        db.Execute(QStringLiteral("UPDATE [WorkNames] SET [PicklistSpecies]=False"), dao::dbFailOnError);
        db.Execute(QStringLiteral("UPDATE [WorkNames] SET [PicklistSpecies]=True WHERE [SpeciesName] IN "
                                  "(SELECT [SpeciesName] FROM [Species] WHERE [SpeciesName]<>'')"),
                   dao::dbFailOnError);
    }

    DeleteUnusedTermsOf(14, "CResponsiblePersonsSet");
    DeleteUnusedTermsOf(15, "CFieldbooksSet");
    DeleteUnusedTermsOf(16, "CCountriesSet");
    DeleteUnusedTermsOf(33, "CObservatoriesSet");
    DeleteUnusedTermsOf(17, "CAdministrationUnitsSet");
    DeleteUnusedTermsOf(18, "CTypesOfPlotsSet");
    DeleteUnusedTermsOf(27, "CSubstitutesSet");
}

} // namespace

void CMainFrame::OnCutSubset()
{
    if (!CCommonFunctions::RequireCurrentDatabase())
        return;
    const QString path = dao::CurrentDatabasePath();
    Profile profile;
    CDialogOneEditField ask;
    ask.m_strCaption = QStringLiteral("Cut a subset of the current database");
    ask.m_strInfo = QStringLiteral(
        "The function creates a subset of the current database on the bases of observatory IDs. "
        "The desired observatory IDs can be entered in the edit field. All plot records of other "
        "observatories will be deleted. "
        "The default plot number 'unspecified' will remain. Finally, the defined terms are reduced "
        "to the records that are really needed."
        "Type in one or more observatory IDs which should be in the resulting database. "
        "A semi-colon separates single IDs, a colon indicates a from-to-range. Enumarations and "
        "ranges may be combined. ");
    ask.m_strNote = QStringLiteral(
        "Do you really want this now? To ensure your wish, you will get a password box. "
        "Use the password 'Zapnik'.");
    ask.m_strValue = profile.GetString(QStringLiteral("CutSubset"), QStringLiteral("Observatories"));
    ask.m_bShowCheckTwo = true;
    ask.m_strCheckTwo = QStringLiteral("Backup in file: ") + CCommonFunctions::MakeNumberedBackupName(path);
    ask.m_bCheckTwo = 1;
    ask.m_strHelpTopic = QStringLiteral("CutASubset.htm");
    for (;;) {
        if (ask.DoModal() != ui::Answer::Ok)
            return;
        if (!ask.m_strValue.isEmpty())
            break;
        ui::Message(QStringLiteral("An empty entry is not a valid entry!Please, try again!"));
    }

    CDialogOnePassWord word;
    word.m_strCaption = QStringLiteral("Delete all records");
    word.m_strHeading = QStringLiteral("Do you really want to create the subset?");
    word.m_strInfo = QStringLiteral("Your password, please.");
    for (;;) {
        if (word.DoModal() != ui::Answer::Ok)
            return;
        if (word.m_strWord == QLatin1StringView(kSubsetWord))
            break;
        ui::Message(QStringLiteral("Error: The password is wrong."));
    }

    std::optional<ui::WaitCursor> wait(std::in_place);
    profile.WriteString(QStringLiteral("CutSubset"), QStringLiteral("Observatories"), ask.m_strValue);
    if (ask.m_bCheckTwo == 1 && !CCommonFunctions::CreateBackupCopy(path))
        return;

    QString list = ask.m_strValue;
    int lastRow = -1;
    CTableau ranges;
    while (!list.isEmpty())
        CCommonFunctions::ParseNextRange(list, lastRow, ranges);

    RunThenDone(wait, [&] {
        {
            // Nobody else may work on the file meanwhile.
            dao::Database exclusive;
            exclusive.Open(path, true, false);
            exclusive.Close();
        }
        dao::Database db;
        db.Open(path);
        const QStringList kept = KeptObservatories(db, ranges, lastRow);
        if (kept.isEmpty()) {
            wait.reset();
            ui::Message(QStringLiteral("The observatory ids are not valid.\n"
                                       "Please choose valid observatory ids and try again."));
            return false;
        }
        InOneTransaction(db, [&] { CutToObservatories(db, kept); });
        return true;
    });
}

void CMainFrame::OnDeleteUnusedRecords()
{
    if (!CCommonFunctions::RequireCurrentDatabase())
        return;
    const QString path = dao::CurrentDatabasePath();
    CDialogInfo ask;
    ask.m_strInfo = QStringLiteral(
        "The function deletes in several tables or views of the database "
        "records that are not needed in the current database. "
        "The action is helpful for keeping clean your database.\n"
        "The tables are:\n"
        "Responsible persons, Field books, Countries, Administration units, Types of plots, "
        "Observatories, Landscapes, Landscape elements, Smallscale elements, Slope elements, "
        "Genera, Families, Orders, Literature, Endemism, Distributions, Substitutes, "
        "Plant formations, Colours , Specimens, Work names\n");
    ask.m_strHelpTopic = QStringLiteral("DeleteUnlinkedRecordsStart.htm");
    ask.m_strCaption = QStringLiteral("Delete all unlinked records");
    ask.m_bShowCheckTwo = true;
    ask.m_strCheckTwo = QStringLiteral("Backup in file: ") + CCommonFunctions::MakeNumberedBackupName(path);
    ask.m_bCheckTwo = 1;
    if (ask.DoModal() != ui::Answer::Ok)
        return;
    if (ask.m_bCheckTwo == 1 && !CCommonFunctions::CreateBackupCopy(path))
        return;
    std::optional<ui::WaitCursor> wait(std::in_place);
    RunThenDone(wait, [&] {
        dao::Database db;
        db.Open(path);
        int deleted = 0;
        InOneTransaction(db, [&deleted] {
            // Genera before families before orders: a family whose last genus goes is
            // unused when families are tested, and so is an order whose last family goes.
            const std::pair<int, const char*> tables[] = {
                {14, "CResponsiblePersonsSet"}, {15, "CFieldbooksSet"}, {16, "CCountriesSet"},
                {17, "CAdministrationUnitsSet"}, {18, "CTypesOfPlotsSet"}, {33, "CObservatoriesSet"},
                {19, "CLandscapesSet"}, {20, "CLndscpElementsSet"}, {21, "CSmallscaleElementsSet"},
                {22, "CSlopeElementsSet"}, {31, "CGeneraSet"}, {23, "CFamiliesSet"},
                {32, "COrdersSet"}, {24, "CLiteratureSet"}, {34, "CAuthorsSet"},
                {25, "CEndemismSet"}, {26, "CDistributionsSet"}, {27, "CSubstitutesSet"},
                {29, "CPlantFormationsSet"}, {30, "CSpecVegPatternsSet"}, {35, "CColoursSet"}};
            for (const auto& [code, className] : tables)
                deleted += DeleteUnusedTermsOf(code, className);
            CStammDatenFunktionen::DeleteUnlinkedSpecimens(&deleted);
            CStammDatenFunktionen::DeleteUnusedWorkNames(&deleted);
        });
        if (deleted == 0) {
            wait.reset();
            ui::Message(QStringLiteral("No unused entries found: nothing was deleted."), ui::Buttons::Ok,
                        ui::Icon::Information);
            return false;
        }
        return true;
    });
}
