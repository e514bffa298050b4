// Name corrections of the species form over the view's filter: replacing a species name
// (after the confirmation word; a clash with the key changes nothing), marking invalid
// names and names equal to their field names, filling empty field names and compiling
// the species pick list. Each bulk change is one transaction.
#include "SpeciesFormView.h"

#include "doc/KAVROBaseDoc.h"
#include "workspace/RecordCodes.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogOnePassWord.h"
#include "dialogs/DialogTwoComboBoxes.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/SpeciesSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

namespace {

// The filter in brackets and the condition, or the condition alone.
QString Within(const QString& filter, const QString& condition)
{
    return filter.isEmpty() ? condition : "(" + filter + ") AND " + condition;
}

QString WhereOf(const QString& filter)
{
    return filter.isEmpty() ? QString() : " WHERE " + filter;
}

} // namespace

void CSpeciesFormView::ReturnToRecord(int32_t id)
{
    m_pSet->Requery();
    m_pSet->FindFirst(QStringLiteral("[ID]=") + QString::number(id));
    kit::ShowAfterChange(*this);
}

void CSpeciesFormView::ReturnAfterBulkEdit(int32_t id)
{
    ReturnToRecord(id);
    CZelle hint;
    m_kit.FillHint(kit::kBulkGroup, hint);
    SendHint(CH_EDIT_MANY, hint);
}

void CSpeciesFormView::OnReplaceSpeciesName()
{
    const QString path = dao::CurrentDatabasePath();
    QString backup = CCommonFunctions::MakeNumberedBackupName(path);
    if (backup.size() > 55)
        backup = QStringLiteral("...") + backup.right(52);
    CTableau inFilter, all;
    int indexOne = -1, indexTwo = -1;
    int countOne = 0, countTwo = 0;
    {
        CSpeciesSet set;
        countOne = CRecordCodes::LoadDistinctValues(set, QStringLiteral("[SpeciesName]"), m_strSpeciesName, indexOne,
                                                    inFilter, m_pSet->m_strFilter);
        CSpeciesSet other;
        countTwo = CRecordCodes::LoadDistinctValues(other, QStringLiteral("[SpeciesName]"), m_strSpeciesName, indexTwo,
                                                    all, QString());
    }
    CDialogTwoComboBoxes pick;
    pick.m_strCaption = QStringLiteral("Replace species names");
    pick.m_strInfo = QStringLiteral("In all records of the current filter the first species name will be replaced by "
                                    "the second species name. "
                                    "If the backup check box is marked then a backup file will be created. "
                                    "You find the backup file as\n")
                     + backup
                     + QStringLiteral("\nDo you really want this now? To ensure your wish, you will get a password box. "
                                      "Use the password 'Swivorn'.");
    pick.m_strLabelOne = QStringLiteral("Replace this species name");
    pick.m_strLabelTwo = QStringLiteral("by this species name");
    pick.m_strHelpTopic = QStringLiteral("ReplaceSpeciesNameViewSpecies.htm");
    pick.m_pItemsOne = &inFilter;
    pick.m_pItemsTwo = &all;
    pick.m_nItemsOne = std::max(countOne, 0);
    pick.m_nItemsTwo = std::max(countTwo, 0);
    pick.m_nSelectionOne = indexOne;
    pick.m_nSelectionTwo = indexTwo;
    pick.m_bShowPreview = 1;
    pick.m_strPreview = QStringLiteral("Backup");
    pick.m_bPreview = 1;
    QString oldName, newName;
    for (;;) {
        if (pick.DoModal() != ui::Answer::Ok)
            return;
        oldName = pick.m_strSelectedOne;
        newName = pick.m_strSelectedTwo;
        if (oldName == newName) {
            ui::Message(QStringLiteral("There is nothing to do!\nThe terms must be different."));
            continue;
        }
        if (CRecordCodes::ConfirmWithReplaceWord())
            break;
    }
    ui::WaitCursor wait;
    if (pick.m_bPreview == 1 && !CCommonFunctions::CreateBackupCopy(path))
        return;
    const QString filter = Within(m_pSet->m_strFilter, "[SpeciesName]=" + dao::QuoteText(oldName));
    const int32_t current = m_pSet->IsEOF() || m_pSet->IsBOF() ? 0 : m_pSet->m_ID;
    {
        dao::Database db;
        db.Open(path);
        dao::Recordset count(&db);
        count.Open(dao::dbOpenSnapshot, "SELECT Count(*) FROM [Species] WHERE " + filter);
        const long n = count.GetFieldValue(0).ToLong();
        count.Close();
        if (n == 0)
            return;
        if (n > 100
            && ui::Message(QString::number(n) + QStringLiteral(" records will be changed?\nDo you really want to do this?"),
                           ui::Buttons::YesNo, ui::Icon::None, QStringLiteral("???"))
                   != ui::Answer::Yes)
            return;
        // A relevé that holds the new name already would get it twice: nothing changes.
        dao::Recordset clash(&db);
        clash.Open(dao::dbOpenSnapshot,
                   "SELECT [PlotNumber],[Date] FROM [Species] WHERE " + filter
                       + " AND EXISTS (SELECT 1 FROM [Species] AS [Other] WHERE [Other].[PlotNumber]=[Species].[PlotNumber]"
                         " AND [Other].[Date]=[Species].[Date] AND [Other].[SpeciesName]="
                       + dao::QuoteText(newName) + ")");
        if (!clash.IsEOF()) {
            const QString plot = clash.GetFieldValue(0).ToText(), date = clash.GetFieldValue(1).ToText();
            clash.Close();
            ui::Message(QStringLiteral("The species name cannot be replaced.\nThe record of plot number ") + plot
                        + QStringLiteral(", date ") + date + QStringLiteral(" and species name ") + newName
                        + QStringLiteral(" exists already.\nNothing has been changed."));
            return;
        }
        clash.Close();
        db.BeginTrans();
        try {
            db.Execute("UPDATE [Species] SET [SpeciesName]=" + dao::QuoteText(newName) + " WHERE " + filter);
            db.CommitTrans();
        } catch (const dao::Error& e) {
            kit::RollBackUnchanged(db, e);
            return;
        }
    }
    ReturnAfterBulkEdit(current);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

void CSpeciesFormView::OnCheckInvalidSpeciesNames()
{
    ui::WaitCursor wait;
    int marked = 0;
    {
        const bool done = kit::EachOfFilter<CSpeciesSet>(
            m_pSet->m_strFilter,
            [&marked](CSpeciesSet& walk) {
                QString family, genus, epithet, subspecies, variety;
                int cfGenus = 0, cfEpithet = 0;
                bool messages = false, stop = false;
                const QString name = walk.m_SpeciesName;
                const bool split = CStammDatenFunktionen::SplitSpeciesName(name, family, cfGenus, genus, cfEpithet,
                                                                           epithet, subspecies, variety, messages, stop);
                if (split && !name.contains(QLatin1String("cf ")))
                    return;
                walk.Edit();
                walk.SetFieldValue(QStringLiteral("[SelectionTemp]"), true);
                walk.Update();
                ++marked;
            },
            "UPDATE [Species] SET [SelectionTemp]=FALSE" + WhereOf(m_pSet->m_strFilter));
        if (!done)
            return;
    }
    if (marked == 0) {
        ui::Message(QStringLiteral("There are no invalid species names.\nDone"));
        return;
    }
    m_pSet->m_strFilter = QStringLiteral("[SelectionTemp]");
    ShowNewFilterResult(QString(), CH_FILTER, false);
    ui::Message(QStringLiteral("There are several invalid species names.\n"
                               "All the records you see, have invalid species names.\nDone"));
}

void CSpeciesFormView::OnShowNameEqualsFieldName()
{
    ui::WaitCursor wait;
    const QString description = CStammDatenFunktionen::FilterDescription(m_pSet, 1);
    if (description.contains(QLatin1String("Extended"))) {
        ui::Message(QStringLiteral("An Extended Filter is currently enabled. Unfortunately it is impossible to combine "
                                   "an Extended Filter with the Special Filter. You may use a Standard Filter."),
                    ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    const QString f = m_pSet->m_strFilter;
    {
        const bool done = kit::InOneTransaction([&](dao::Database& db) {
            db.Execute("UPDATE [Species] SET [SelectionTemp]=FALSE" + WhereOf(f));
            db.Execute(QStringLiteral("UPDATE [Species] SET [SelectionTemp]=true WHERE [SpeciesName]=[FieldName]"));
        });
        if (!done)
            return;
    }
    m_pSet->m_strFilter = f.isEmpty() ? QStringLiteral("SelectionTemp") : "(" + f + ") AND SelectionTemp";
    try {
        m_pSet->Requery();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        m_pSet->m_strFilter = f;
        m_pSet->Requery();
        ShowRecord();
        return;
    }
    const QString line = f.isEmpty() ? QStringLiteral("Specials: Species.Species name=Species.Field name")
                                     : "Specials: Species.Species name=Species.Field name AND " + description.mid(10);
    ShowNewFilterResult(line, CH_FILTER, true);
}

void CSpeciesFormView::OnFillEmptyFieldNames()
{
    if (ui::Message(QStringLiteral("In all records you see in the current filter\n"
                                   "the field [field name] will be substituted\n"
                                   "with the entry of the field [name]\n"
                                   "if and only if the entry in [field name] is empty."),
                    ui::Buttons::OkCancel, ui::Icon::None, QStringLiteral("fill field names"))
        != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    const int32_t current = m_pSet->IsEOF() || m_pSet->IsBOF() ? 0 : m_pSet->m_ID;
    {
        const bool done = kit::InOneTransaction([&](dao::Database& db) {
            db.Execute("UPDATE [Species] SET [FieldName]=[SpeciesName] WHERE "
                       + Within(m_pSet->m_strFilter, QStringLiteral("([FieldName] IS NULL OR [FieldName]='')")));
        });
        if (!done)
            return;
    }
    ReturnAfterBulkEdit(current);
    ui::Message(QStringLiteral("Done"));
}

void CSpeciesFormView::OnCompilePickList()
{
    if (!kit::AskCompilePickList())
        return;
    ui::WaitCursor wait;
    QStringList missing;
    {
        const bool done = kit::InOneTransaction([&](dao::Database& db) {
            db.Execute(QStringLiteral("UPDATE [WorkNames] SET [PicklistSpecies]=FALSE"));
            db.Execute("UPDATE [WorkNames] SET [PicklistSpecies]=TRUE WHERE [SpeciesName] IN (SELECT [SpeciesName] FROM "
                       "[Species]"
                       + WhereOf(m_pSet->m_strFilter) + ")");
            dao::Recordset lost(&db);
            lost.Open(dao::dbOpenSnapshot, "SELECT DISTINCT [SpeciesName] FROM [Species] WHERE "
                                               + Within(m_pSet->m_strFilter,
                                                        QStringLiteral("[SpeciesName] NOT IN (SELECT [SpeciesName] "
                                                                       "FROM [WorkNames])"))
                                               + " ORDER BY [SpeciesName]");
            for (; !lost.IsEOF(); lost.MoveNext())
                missing << lost.GetFieldValue(0).ToText();
            lost.Close();
        });
        if (!done)
            return;
    }
    for (qsizetype i = 0; i < missing.size(); ++i)
        ui::Message(QStringLiteral("Error 392809: Please, ask the software designer!"));
    if (m_pPickList)
        m_pPickList->Requery();
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::None, QStringLiteral("Compile pick list"));
}
