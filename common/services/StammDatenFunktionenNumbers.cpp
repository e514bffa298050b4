// Consecutive numbers in [NumericOrder]: per record in the view's order, or per pair of
// plot number and date. Each run is one transaction.
#include "services/StammDatenFunktionen.h"

#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "services/BulkEditsInt.h"

namespace {

bool Confirm(const QString& caption, const QString& helpTopic, const QString& firstLine)
{
    CDialogInfo dialog;
    dialog.m_strCaption = caption;
    dialog.m_strHelpTopic = helpTopic;
    dialog.m_bShowPreview = false;
    dialog.m_strInfo = firstLine + QStringLiteral("The numbers starts with 1,2,3 and so on.\n")
                       + QStringLiteral("The sequence is defined by the current filter and sort criterion\n")
                       + QStringLiteral("\n\n") + QStringLiteral("The process can take a little moment.\n")
                       + QStringLiteral("Do you really want this now?");
    return dialog.DoModal() == ui::Answer::Ok;
}

// Back to the record the view showed, after the view's set has been requeried.
void Refresh(dao::Recordset* set, bool hadRecord, int32_t id)
{
    if (!set->IsOpen())
        return;
    set->Requery();
    if (hadRecord)
        bulk::ReturnToRecord(*set, id);
}

// field='text', a Null counted as the empty text.
QString Equals(const QString& field, const dao::Value& value)
{
    const QString text = value.ToText();
    if (text.isEmpty())
        return QStringLiteral("(") + field + QStringLiteral(" IS NULL OR ") + field + QStringLiteral("='')");
    return field + QStringLiteral("=") + dao::QuoteText(text);
}

// A transaction on its own connection; when it cannot be started, "Error 529888:" with the
// engine's text and the error passed on.
std::unique_ptr<bulk::Transaction> StartTransaction()
{
    try {
        return std::make_unique<bulk::Transaction>();
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 529888:\n") + e.Description());
        throw;
    }
}

} // namespace

bool CStammDatenFunktionen::SetConsecutiveNumbers(dao::Recordset* set, bool withoutConfirmation, CView* view)
{
    if (!bulk::GuardAllows(*set, view))
        return false;
    if (!withoutConfirmation
        && !Confirm(QStringLiteral("Set consecutive numbers"), QStringLiteral("SetConsecutiveNumbers.htm"),
                    QStringLiteral("The function sets consecutive numbers in the field 'Numerical order'.\n")))
        return false;
    ui::WaitCursor wait;
    int32_t id = 0;
    const bool hadRecord = bulk::CurrentId(*set, id);

    const std::unique_ptr<bulk::Transaction> transaction = StartTransaction();
    dao::Recordset records(&transaction->Db());
    records.m_strFilter = set->m_strFilter;
    records.m_strSort = set->m_strSort;
    try {
        records.Open(dao::dbOpenDynaset, set->GetDefaultSQL());
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 529889:\n") + e.Description());
        throw;
    }
    if (records.IsBOF() && records.IsEOF()) {
        records.Close();
        ui::Message(QStringLiteral("Error 529890: no record!"), ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    double counter = 0.0;
    for (; !records.IsEOF(); records.MoveNext()) {
        counter += 1.0;
        try {
            records.Edit();
            records.SetFieldValue(QStringLiteral("[NumericOrder]"), dao::Value(counter));
            records.Update();
        } catch (const dao::Error& e) {
            if (records.GetEditMode() != dao::dbEditNone)
                records.CancelUpdate();
            records.Close();
            ui::Message(QStringLiteral("Error 529885:\n") + e.Description());
            return false;
        }
    }
    records.Close();
    transaction->Commit();
    Refresh(set, hadRecord, id);
    return true;
}

bool CStammDatenFunktionen::SetConsecutiveReleveNumbers(dao::Recordset* set, bool withoutConfirmation, CView* view)
{
    if (!bulk::GuardAllows(*set, view))
        return false;
    if (!withoutConfirmation
        && !Confirm(QStringLiteral("Set consecutive artificial releve numbers"), QString(),
                    QStringLiteral("The function sets consecutive numbers in the field 'Numerical order' if a chance in the pair [Plot number, Date] occurs.\n")))
        return false;
    ui::WaitCursor wait;
    int32_t id = 0;
    const bool hadRecord = bulk::CurrentId(*set, id);

    const std::unique_ptr<bulk::Transaction> transaction = StartTransaction();
    const QString table = set->GetDefaultSQL();
    const QString filter = set->m_strFilter;
    QString select = QStringLiteral("SELECT DISTINCT [PlotNumber],[Date] FROM ") + table;
    if (!filter.isEmpty())
        select += QStringLiteral(" WHERE (") + filter + QStringLiteral(")");
    select += QStringLiteral(" ORDER BY [PlotNumber],[Date]");
    dao::Recordset pairs(&transaction->Db());
    try {
        pairs.Open(dao::dbOpenDynaset, select, dao::dbReadOnly);
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 645893:\n") + e.Description());
        return false;
    }
    if (pairs.IsBOF() && pairs.IsEOF()) {
        pairs.Close();
        ui::Message(QStringLiteral("Error 645894: no record!"), ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    double counter = 0.0;
    QString previous;
    bool first = true;
    for (; !pairs.IsEOF(); pairs.MoveNext()) {
        const dao::Value plot = pairs.GetFieldValue(0);
        const dao::Value date = pairs.GetFieldValue(1);
        // A Null and an empty text are the same pair.
        const QString key = plot.ToText() + QChar(0) + date.ToText();
        if (!first && key == previous)
            continue;
        first = false;
        previous = key;
        counter += 1.0;
        QString criterion = Equals(QStringLiteral("[PlotNumber]"), plot) + QStringLiteral(" AND ")
                            + Equals(QStringLiteral("[Date]"), date);
        if (!filter.isEmpty())
            criterion = QStringLiteral("(") + filter + QStringLiteral(") AND ") + criterion;
        try {
            transaction->Db().Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET [NumericOrder]=")
                                      + num::Format("%f", counter) + QStringLiteral(" WHERE ") + criterion);
        } catch (const dao::Error& e) {
            pairs.Close();
            ui::Message(QStringLiteral("Error 598426:\n") + e.Description());
            return false;
        }
    }
    pairs.Close();
    transaction->Commit();
    Refresh(set, hadRecord, id);
    return true;
}
