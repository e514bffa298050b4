#include "ReplaceSpeciesName.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogOnePassWord.h"
#include "dialogs/DialogTwoComboBoxes.h"
#include "workspace/RecordCodes.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "tableau/Tableau.h"

namespace speciesname {

bool ReplaceSpeciesNameInFilter(const ReplaceNameRequest& r)
{
    QString backupName = CCommonFunctions::MakeNumberedBackupName(dao::CurrentDatabasePath());
    if (backupName.size() > 55)
        backupName = "..." + backupName.right(52);
    CTableau one, two;
    int indexOne = -1, indexTwo = -1;
    dao::Recordset& lists = *r.lists;
    const int nOne = CRecordCodes::LoadDistinctValues(lists, QStringLiteral("[SpeciesName]"), r.currentName, indexOne,
                                                      one, r.filter);
    const int nTwo = CRecordCodes::LoadDistinctValues(lists, QStringLiteral("[SpeciesName]"), r.currentName, indexTwo,
                                                      two, QString());
    if (nOne < 0 || nTwo < 0)
        return false;
    QString first, second;
    bool backup = true;
    for (;;) {
        CDialogTwoComboBoxes dlg;
        dlg.m_strCaption = QStringLiteral("Replace species names");
        dlg.m_strInfo = "In all records of the current filter the first species name will be replaced by the second "
                        "species name. If the backup check box is marked then a backup file will be created. You find "
                        "the backup file as\n"
                        + backupName
                        + "\nDo you really want this now? To ensure your wish, you will get a password box. Use the "
                          "password 'Swivorn'.";
        dlg.m_strLabelOne = QStringLiteral("Replace this species name");
        dlg.m_strLabelTwo = QStringLiteral("by this species name");
        dlg.m_strHelpTopic = QString::fromLatin1(r.helpTopic);
        dlg.m_pItemsOne = &one;
        dlg.m_nItemsOne = nOne;
        dlg.m_nSelectionOne = indexOne;
        dlg.m_pItemsTwo = &two;
        dlg.m_nItemsTwo = nTwo;
        dlg.m_nSelectionTwo = indexTwo;
        dlg.m_strPreview = QStringLiteral("Backup");
        dlg.m_bShowPreview = 1;
        dlg.m_bPreview = 1;
        if (dlg.DoModal() != ui::Answer::Ok)
            return false;
        first = dlg.m_strSelectedOne;
        second = dlg.m_strSelectedTwo;
        backup = dlg.m_bPreview != 0;
        if (first == second) {
            ui::Message(QStringLiteral("There is nothing to do!\nThe terms must be different."));
            continue;
        }
        bool confirmed = false;
        for (;;) {
            CDialogOnePassWord word;
            word.m_strCaption = QStringLiteral("Replace the code");
            word.m_strHeading = QStringLiteral("Do you really want to replace the code?");
            word.m_strInfo = QStringLiteral("Your password, please.");
            if (word.DoModal() != ui::Answer::Ok)
                break;
            if (word.m_strWord == QLatin1String("Swivorn")) {
                confirmed = true;
                break;
            }
            ui::Message(QStringLiteral("The password is wrong. Please try again. Type in 'Swivorn'."));
        }
        if (confirmed)
            break;
    }
    ui::WaitCursor wait;
    const QString table = QString::fromLatin1(r.table);
    QString where = "[SpeciesName]=" + dao::QuoteText(first);
    if (!r.filter.isEmpty())
        where = "(" + r.filter + ") AND " + where;
    where = " WHERE " + where;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    if (backup)
        CCommonFunctions::CreateBackupCopy(dao::CurrentDatabasePath());
    if (r.clashText) {
        // A record that would meet a record of its key with the second name makes a
        // doublet: nothing is changed, the clashes are listed.
        QString same = " AND Nz(o.[Date],'')=Nz(" + table + ".[Date],'')";
        for (const char* k : r.keyColumns)
            same += QStringLiteral(" AND o.%1=%2.%1").arg(QString::fromLatin1(k), table);
        dao::Recordset clash(&db);
        clash.Open(dao::dbOpenSnapshot, "SELECT [PlotNumber],[Date] FROM " + table + where + " AND EXISTS (SELECT 1 FROM "
                                            + table + " AS o WHERE o.[PlotNumber]=" + table + ".[PlotNumber]" + same
                                            + " AND o.[SpeciesName]=" + dao::QuoteText(second) + ")");
        QStringList clashes;
        for (; !clash.IsEOF(); clash.MoveNext())
            clashes << clash.GetFieldValue(QStringLiteral("[PlotNumber]")).ToText() + u' '
                       + clash.GetFieldValue(QStringLiteral("[Date]")).ToText();
        if (!clashes.isEmpty()) {
            ui::Message(QString::fromLatin1(r.clashText) + "\n" + clashes.join(u'\n'));
            return false;
        }
    }
    {
        dao::Recordset count(&db);
        count.Open(dao::dbOpenSnapshot, "SELECT Count(*) FROM " + table + where);
        const int n = count.GetFieldValue(0).ToLong();
        if (n == 0)
            return false;
        if (n > 100
            && ui::Message(QString::number(n) + " records will be changed?\nDo you really want to do this?",
                           ui::Buttons::YesNo, ui::Icon::Information, QString::fromLatin1(r.confirmTitle))
                   != ui::Answer::Yes)
            return false;
    }
    db.BeginTrans();
    try {
        db.Execute("UPDATE " + table + " SET [SpeciesName]=" + dao::QuoteText(second) + where, dao::dbFailOnError);
        db.CommitTrans();
    } catch (const dao::Error& e) {
        db.Rollback();
        ui::Message(e.Description());
        return false;
    }
    return true;
}

} // namespace speciesname
