// Deleting the records of a defined-terms table that no data record uses: after the
// confirmation (with Cancel) and the offered backup copy, every term but the default
// records; the view's filter is removed and an emptied table gets its default record.
#include "DefTermsFormBase.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

// Works in a fixed order: explain and confirm, back up, delete through a separate record set, then
// bring this view's own set, count and filter lines up to date and notify the other views. Without
// a table kind or a record set it only shows a message.
void CDefTermsFormBase::OnDeleteUnusedRecords()
{
    if (!m_kind || !m_pSet) {
        ui::Message(QStringLiteral("Error 730671: Something to do!"));
        return;
    }
    const defterms::Kind& k = *m_kind;
    QString text = QString::fromUtf8(k.unusedText);
    // Extended kinds and the others get the same explanation with different line breaks; kind 27
    // shows its unusedText alone.
    if (k.extended)
        text += QStringLiteral("and in no other table or view of the data base\n"
                               "then it is of no use and it is ok to delete the record.\n"
                               "\n"
                               "The function looks for each record, if the term is\n"
                               "in use elsewhere, and if not, the record will be deleted.");
    else if (k.kind != 27)
        text += QStringLiteral("and in no other table or view of the database "
                               "then it is of no use and it is ok to delete the record.\n"
                               "\n"
                               "The function looks for each record, if the term is "
                               "in use elsewhere, and if not, the record will be deleted.");
    CDialogInfo dlg;
    dlg.m_strCaption = k.extended ? QStringLiteral("Delete all unlinked records") : QStringLiteral("Delete unused records");
    dlg.m_strInfo = text;
    dlg.m_strHelpTopic = QString::fromLatin1(k.unusedHelp);
    dlg.m_nIcon = CDialogInfo::kIconInformation;
    dlg.m_nInfoHeight = 100;
    dlg.m_bShowCancel = true;
    // The deletion cannot be undone: a backup copy is offered, on by default.
    dlg.m_bShowPreview = true;
    dlg.m_strPreview = QStringLiteral("Backup");
    dlg.m_bPreview = 1;
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    // m_bPreview now holds the user's choice. If a copy was asked for and cannot be made, the
    // command ends before anything is deleted; with the choice switched off the deletion goes on
    // without a copy.
    if (dlg.m_bPreview && !CCommonFunctions::CreateBackupCopy(dao::CurrentDatabasePath()))
        return;
    // Lives outside the lambda because the summary needs it after Guarded has returned.
    int deleted = 0;
    const bool finished = Guarded([&] {
        {
            // The inner block ends the wait cursor and destroys master before m_pSet is queried
            // again.
            ui::WaitCursor wait;
            auto master = schema::CreateRecordset(k.setClass);
            deleted = CStammDatenFunktionen::DeleteUnusedTerms(*master, k.kind);
        }
        // No filter, and the default record where the table became empty.
        m_pSet->m_strFilter.clear();
        // The stored filter state is emptied together with m_strFilter, so that the two agree.
        StoreFilterState(defterms::FilterNoEntry(k), QString());
        // The rows were deleted through master, so m_pSet has to be queried again before its count
        // can show whether the table is empty.
        m_pSet->Requery();
        if (m_pSet->GetRecordCount() == 0) {
            // Records are added from the top down: for kind 31 the order, then the parent record
            // if the kind has a parent table, then the term itself. A parent is thus in place
            // before a record that may refer to it.
            if (k.kind == 31) {
                auto orders = schema::CreateRecordset("COrdersSet");
                CCommonFunctions::AddRecordIfKeyMissing(*orders, "[Order]", "[Class]", "unknown", "unknown");
            }
            if (k.parentClass) {
                auto parent = schema::CreateRecordset(k.parentClass);
                CCommonFunctions::AddRecordIfKeyMissing(*parent, u'[' + QString::fromLatin1(k.parentColumn) + u']',
                                                        u'[' + QString::fromLatin1(k.parentSecond) + u']',
                                                        "unknown", "unknown");
            }
            m_pSet->AddNew();
            m_pSet->SetFieldValue(QString::fromLatin1(k.keyColumn), QStringLiteral("unknown"));
            if (k.defaultColumn)
                m_pSet->SetFieldValue(QString::fromLatin1(k.defaultColumn), QString::fromLatin1(k.defaultValue));
            m_pSet->Update();
            m_pSet->Requery();
        }
        // Read after the default record was added, so an emptied table shows 1 and not 0.
        m_strCount = QString::number(m_pSet->GetRecordCount());
        if (m_pSet->GetRecordCount() > 0) {
            m_pSet->MoveFirst();
            // Taken after the last Requery, since a bookmark belongs to the result of one query.
            m_bookmark = m_pSet->GetBookmark();
        }
        RefreshFilterLines();
        ShowRecord();
        CZelle hint;
        FillHint(hint);
        m_pDoc->UpdateAllViews(this, CH_DEL, &hint);
    });
    // A database error ends the command with its message.
    if (!finished)
        return;
    if (k.extended) {
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Delete all records"));
        return;
    }
    // The count picks the wording: 0 and 1 have sentences of their own, and 7 gives "7 records
    // have been deleted".
    const QString summary = deleted == 0   ? QStringLiteral("Done\nNo record has been deleted.")
                            : deleted == 1 ? QStringLiteral("Done\nA single record has been deleted.")
                                           : QStringLiteral("Done\n%1 records have been deleted").arg(deleted);
    ui::Message(summary, ui::Buttons::Ok, ui::Icon::Information);
}
