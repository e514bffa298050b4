// Changing the plot number and date pair of a relevé without losing its records: the
// merge of two relevés of one plot (the records of the disappearing date move to the
// surviving date, its structure rows to the surviving number, then its [Releves] record
// goes), the merge of every "couple" of the filter (two relevés of a plot, one without a
// usable date), and the shift of the current relevé to a new date. Each runs in one
// transaction: a refused statement leaves every table as it was.
#include "releves/RelevesFormView.h"
#include "releves/tools/RelevesToolsInt.h"
#include "views/BackupQuestion.h"

#include "workspace/Workspace.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "platform/Host.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneEditField.h"
#include "dialogs/DialogRelevesMerge.h"
#include "functions/CommonFunctions.h"
#include "platform/Profile.h"
#include "schema/Recordsets.h"
#include "schema/ReleveStructureSet.h"
#include "schema/RelevesSet.h"
#include "services/BulkEditsInt.h"
#include "tableau/Zelle.h"

#include <cstring>
#include <optional>
#include <vector>

namespace {

// The tables whose records follow a relevé's date, in the order they are changed, in a
// merge and in a shift alike.
const char* const kDatedTables[] = {"Plots", "Habitats", "LandUses", "Species", "Individuals", "LowerPlants", "Animals"};

QString WithinFilter(const QString& filter, const QString& criterion)
{
    return filter.isEmpty() ? criterion : "(" + filter + ") AND (" + criterion + ")";
}

bool NumberInFilter(const QString& filter, const QString& number)
{
    return releve_tools::AnyRow(QStringLiteral("Releves"), WithinFilter(filter, "[ReleveNumber]=" + dao::QuoteText(number)));
}

// The merge's changes inside the caller's transaction; false after a message when a
// relevé number is not in the filter (nothing is then changed).
bool MergeInTransaction(dao::Database& db, const QString& filter, const QString& numberOne, const QString& dateOne,
                        const QString& numberTwo, const QString& dateTwo, const QString& survivingNumber,
                        const QString& plotNumber, const QString& survivingDate)
{
    const QString disappearingDate = survivingDate != dateOne ? dateOne : dateTwo;
    QString disappearing;
    if (survivingNumber != numberTwo) {
        if (!NumberInFilter(filter, numberTwo)) {
            ui::Message(QStringLiteral("Error 378290: The second Releve number couldn't be found!"));
            return false;
        }
        if (!NumberInFilter(filter, numberOne)) {
            ui::Message(QStringLiteral("Error 378291: The first Releve number couldn't be found!"));
            return false;
        }
        disappearing = numberTwo;
    } else {
        if (!NumberInFilter(filter, numberOne)) {
            ui::Message(QStringLiteral("Error 378123: The first releve number\n") + numberOne
                        + QStringLiteral("\n couldn't be found!"));
            return false;
        }
        if (!NumberInFilter(filter, numberTwo)) {
            ui::Message(QStringLiteral("Error 378289: The second Releve number\n") + numberTwo
                        + QStringLiteral("\n  couldn't be found!"));
            return false;
        }
        disappearing = numberOne;
    }
    const QString survivor = disappearing == numberOne ? numberTwo : numberOne;
    const QString criterion = CCommonFunctions::PlotNumberDateCriterion(plotNumber, disappearingDate, QStringLiteral("[Date]"));
    if (criterion == CCommonFunctions::kErrorCase)
        return false;
    for (const char* table : kDatedTables)
        db.Execute(QStringLiteral("UPDATE [%1] SET [Date]=").arg(QLatin1String(table)) + dao::QuoteText(survivingDate)
                       + " WHERE " + criterion,
                   dao::dbFailOnError);
    // Structure rows follow the surviving number; where both relevés hold a value of one
    // class and layer, the survivor's stays.
    db.Execute("DELETE FROM [ReleveStructure] WHERE [ReleveNumber]=" + dao::QuoteText(disappearing)
                   + " AND EXISTS (SELECT 1 FROM [ReleveStructure] AS [Kept] WHERE [Kept].[ReleveNumber]="
                   + dao::QuoteText(survivor)
                   + " AND [Kept].[VegetationClass]=[ReleveStructure].[VegetationClass]"
                     " AND [Kept].[LayerCode]=[ReleveStructure].[LayerCode])",
               dao::dbFailOnError);
    db.Execute("UPDATE [ReleveStructure] SET [ReleveNumber]=" + dao::QuoteText(survivor)
                   + " WHERE [ReleveNumber]=" + dao::QuoteText(disappearing),
               dao::dbFailOnError);
    db.Execute("DELETE FROM [Releves] WHERE [ReleveNumber]=" + dao::QuoteText(disappearing), dao::dbFailOnError);
    return true;
}

bool UsableDate(const QString& date)
{
    const QString d = date.trimmed();
    return !d.isEmpty() && d != QLatin1String("18991230");
}

} // namespace

bool CRelevesFormView::MergeTwoReleves(dao::Bookmark& bookmark, const QString& numberOne, const QString& dateOne,
                                       const QString& numberTwo, const QString& dateTwo, const QString& survivingNumber,
                                       const QString& plotNumber, const QString& survivingDate)
{
    {
        bulk::Transaction transaction;
        if (!MergeInTransaction(transaction.Db(), m_pSet->m_strFilter, numberOne, dateOne, numberTwo, dateTwo,
                                survivingNumber, plotNumber, survivingDate))
            return false;
        transaction.Commit();
    }
    m_pSet->Requery();
    if (!m_pSet->FindFirst("[ReleveNumber]=" + dao::QuoteText(survivingNumber)))
        return false;
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    bookmark = m_pSet->GetBookmark();
    return true;
}

void CRelevesFormView::OnReplaceReleveNumber()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    CDialogRelevesMerge dlg(this);
    dlg.m_strReleveNumberOne = m_strReleveNumber;
    dlg.m_strPlotNumberOne = m_strPlotNumber;
    dlg.m_strDateOne = m_strDate;
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const bool firstSurvives = dlg.m_strReleveNumberResult == m_strReleveNumber;
    if (!kit::AskWithBackup(
            QStringLiteral("Replace releve number"),
            QStringLiteral("The releve ") + (firstSurvives ? dlg.m_strReleveNumberTwo : m_strReleveNumber)
                + QStringLiteral(" will be replaced by the releve ") + dlg.m_strReleveNumberResult
                + QStringLiteral(". Its records in the linked views take the date '") + dlg.m_strDateResult
                + QStringLiteral("'.\n\nDo you really want this now?"),
            QString()))
        return;
    {
        ui::WaitCursor wait;
        MergeTwoReleves(m_varBookmark, m_strReleveNumber, m_strDate, dlg.m_strReleveNumberTwo, dlg.m_strDateTwo,
                        dlg.m_strReleveNumberResult, m_strPlotNumber, dlg.m_strDateResult);
    }
    RefreshView(0);
    SendRecordHint(CH_DEL);
}

void CRelevesFormView::OnReplaceCoupleReleveNumbers()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Replace all 'couple' releve numbers");
    dlg.m_bShowCheckOne = true;
    dlg.m_strCheckOne = QStringLiteral("Backup");
    dlg.m_bCheckOne = 1;
    dlg.m_strInfo = QStringLiteral("The function finds all releve records in the current filter which are 'couples'.\n")
                    + QStringLiteral("A 'couple' consists of exactly two releves with the same plot number and ")
                    + QStringLiteral("one releve has an empty date field (Date='') or a typical failure entry "
                                     "(Date='18991230').\n")
                    + QStringLiteral("For each such couple the releve with a blank date will be replaced by the releve "
                                     "with a meaningful date.")
                    + QStringLiteral("\n\n") + QStringLiteral("The process can take a little moment. ")
                    + QStringLiteral("Do you really want this now?");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    std::optional<ui::WaitCursor> wait(std::in_place);
    if (dlg.m_bCheckOne && !CCommonFunctions::CreateBackupCopy(dao::CurrentDatabasePath()))
        return;
    const QString filter = m_pSet->m_strFilter;
    {
        bulk::Transaction transaction;
        dao::Database& db = transaction.Db();
        std::vector<int32_t> walk;
        {
            dao::Recordset rs(&db);
            rs.Open(dao::dbOpenSnapshot, "SELECT [ID] FROM [Releves]" + (filter.isEmpty() ? QString() : " WHERE " + filter)
                                             + (m_pSet->m_strSort.isEmpty() ? QString() : " ORDER BY " + m_pSet->m_strSort));
            for (; !rs.IsEOF(); rs.MoveNext())
                walk.push_back(rs.GetFieldValue(0).ToLong());
        }
        if (walk.empty())
            return;
        for (int32_t id : walk) {
            // A relevé that an earlier merge of this run removed is passed over.
            CRelevesSet r(&db);
            r.m_strFilter = "[ID]=" + QString::number(id);
            r.Open();
            if (r.IsEOF())
                continue;
            const QString plot = r.m_PlotNumber;
            r.Close();
            CRelevesSet pair(&db);
            pair.m_strFilter = WithinFilter(filter, "[PlotNumber]=" + dao::QuoteText(plot));
            pair.m_strSort = QStringLiteral("[ID]");
            pair.Open();
            if (pair.GetRecordCount() != 2)
                continue;
            const QString numberA = pair.m_ReleveNumber, dateA = pair.m_Date;
            pair.MoveNext();
            const QString numberB = pair.m_ReleveNumber, dateB = pair.m_Date;
            pair.Close();
            if (UsableDate(dateA) && UsableDate(dateB))
                continue;
            const bool aSurvives = UsableDate(dateA);
            if (!MergeInTransaction(db, filter, numberA, dateA, numberB, dateB, aSurvives ? numberA : numberB, plot,
                                    aSurvives ? dateA : dateB))
                return;
        }
        transaction.Commit();
    }
    m_pSet->Requery();
    if (!(m_pSet->IsBOF() && m_pSet->IsEOF())) {
        m_pSet->MoveLast();
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
        m_pSet->MoveFirst();
        m_varBookmark = m_pSet->GetBookmark();
    } else {
        m_strRecordCount = QStringLiteral("0");
    }
    RefreshView(0);
    SendRecordHint(CH_DEL);
    wait.reset();
    ui::Message(QStringLiteral("Done"));
}

bool CRelevesFormView::ShiftReleveDate(const QString& plotNumber, const QString& oldDate, const QString& newDate,
                                       bool changePlots)
{
    // The new date is checked before anything changes; a date the plot has a relevé on
    // already is refused.
    if (!releve_tools::IsDateText(newDate)) {
        ui::Message(QStringLiteral("The new date '") + newDate
                    + QStringLiteral("' is not a date of the form yyyymmdd.\nThe date has not been changed."));
        return false;
    }
    const QString criterion = CCommonFunctions::PlotNumberDateCriterion(plotNumber, oldDate, QStringLiteral("[Date]"));
    const QString taken = CCommonFunctions::PlotNumberDateCriterion(plotNumber, newDate, QStringLiteral("[Date]"));
    if (criterion == CCommonFunctions::kErrorCase || taken == CCommonFunctions::kErrorCase)
        return false;
    if (newDate != oldDate && releve_tools::AnyRow(QStringLiteral("Releves"), taken)) {
        ui::Message(QStringLiteral("The plot ") + plotNumber + QStringLiteral(" has a relev\u00e9 on ") + newDate
                    + QStringLiteral(" already.\nThe date has not been changed."));
        return false;
    }
    bulk::Transaction transaction;
    try {
        m_pSet->Edit();
        m_pSet->SetFieldValue(QStringLiteral("[Date]"), newDate);
        m_pSet->Update();
    } catch (const dao::Error& e) {
        m_pSet->CancelUpdate();
        ui::Message(QStringLiteral("Message:\n") + e.Description() + QStringLiteral("\n") + QStringLiteral("Date (new): ")
                    + newDate);
        return false;
    }
    for (const char* table : kDatedTables) {
        if (!changePlots && std::strcmp(table, "Plots") == 0)
            continue;
        transaction.Db().Execute(QStringLiteral("UPDATE [%1] SET [Date]=").arg(QLatin1String(table))
                                     + dao::QuoteText(newDate) + " WHERE " + criterion,
                                 dao::dbFailOnError);
    }
    transaction.Commit();
    return true;
}

void CRelevesFormView::OnShiftReleveDate()
{
    if (!m_pSet || !m_pSet->IsOpen() || m_pSet->IsBOF() || m_pSet->IsEOF())
        return;
    Profile profile;
    const QString section = QStringLiteral("ReleveShiftDate");
    CDialogOneEditField dlg(this);
    dlg.m_strCaption = QStringLiteral("Shift date of relev\u00e9");
    dlg.m_strNote = QStringLiteral("New date yyyymmdd");
    dlg.m_strInfo = QStringLiteral("The function changes the date of the relev\u00e9 record in this view and in all linked "
                                   "records in tables/views ")
                    + QStringLiteral("[Plots],[Species],[Individuals],[LowerPlants],[Animals],[Habitats],[Land uses].")
                    + QStringLiteral("\n\n") + QStringLiteral("Do you really want this now?");
    dlg.m_strValue = profile.GetString(section, "Date", QString());
    dlg.m_bShowCheckOne = dlg.m_bShowCheckTwo = true;
    dlg.m_strCheckOne = QStringLiteral("Change date field in [Plots]? Ticked: yes, not ticked: no");
    dlg.m_strCheckTwo = QStringLiteral("Note the change in field 'Notes'? Ticked: yes, not ticked: no");
    dlg.m_bCheckOne = profile.GetInt(section, "CheckBoxOne", 0);
    dlg.m_bCheckTwo = profile.GetInt(section, "CheckBoxTwo", 1);
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    const QString newDate = dlg.m_strValue;
    profile.WriteString(section, "Date", newDate);
    profile.WriteInt(section, "CheckBoxOne", dlg.m_bCheckOne ? 1 : 0);
    profile.WriteInt(section, "CheckBoxTwo", dlg.m_bCheckTwo ? 1 : 0);
    const QString oldDate = m_strDate;
    if (!ShiftReleveDate(m_strPlotNumber, oldDate, newDate, dlg.m_bCheckOne != 0))
        return;
    if (dlg.m_bCheckTwo) {
        m_pSet->Edit();
        QString notes = m_pSet->m_Notes;
        if (!notes.isEmpty())
            notes += u';';
        notes += QStringLiteral("Date '") + oldDate + QStringLiteral("' changed in '") + newDate + u'\'';
        m_pSet->m_Notes = notes;
        m_pSet->Update();
    }
    RefreshView(0);
    SendRecordHint(CH_DEL);
}
