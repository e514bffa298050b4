// Selection flags and [NumericOrder] over the records of a set's filter.
#include "services/StammDatenFunktionen.h"

#include "dao/Error.h"
#include "framework/DataExchange.h"
#include "framework/Document.h"
#include "framework/View.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Opens a closed set for the call and closes it again.
class OpenForCall {
public:
    // Notes whether the set was closed before opening it. A set that was already open is left open
    // at the end, so the caller's view keeps its records.
    explicit OpenForCall(dao::Recordset& set) : m_set(set), m_opened(!set.IsOpen())
    {
        if (m_opened)
            m_set.Open();
    }
    ~OpenForCall()
    {
        // Asks again, since the set may have been closed during the call.
        if (m_opened && m_set.IsOpen())
            m_set.Close();
    }
    // A copy would carry m_opened along, and the first of the two to be destroyed would close the
    // set under the other.
    OpenForCall(const OpenForCall&) = delete;
    OpenForCall& operator=(const OpenForCall&) = delete;

private:
    // Held by reference, so the set must outlive this object.
    dao::Recordset& m_set;
    bool m_opened;
};

// Runs the statements in one transaction; a failure rolls all back and is rethrown.
void ExecuteInTransaction(dao::Database& db, const QStringList& statements)
{
    db.BeginTrans();
    try {
        // Without dbFailOnError DAO can skip records it fails to update and report nothing; with
        // it the failure arrives as an exception and reaches the rollback.
        for (const QString& sql : statements)
            db.Execute(sql, dao::dbFailOnError);
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

// An empty filter yields a statement without WHERE, which changes every record of the table.
QString UpdateStatement(const QString& table, const QString& assignment, const QString& filter)
{
    QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + assignment;
    if (!filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + filter;
    return sql;
}

// Back to the record of the kept [ID]; when it left the filter, the filter is dropped.
void ReturnToRecord(dao::Recordset& set, int32_t id)
{
    // Requery rebuilds the records and makes older bookmarks useless, so the place is found again
    // by [ID].
    const QString criterion = QStringLiteral("[ID]=") + QString::number(id);
    set.Requery();
    if (!set.IsBOF()) {
        set.MoveFirst();
        if (set.FindFirst(criterion))
            return;
    }
    // Second attempt, on the unfiltered set: the update itself may have moved the record out of
    // the filter.
    set.m_strFilter.clear();
    set.Requery();
    if (set.IsBOF())
        return;
    set.MoveFirst();
    if (set.FindFirst(criterion)) {
        ui::Message(QStringLiteral("The previously selected record couldn't be found.\n")
                        + QStringLiteral("It was out of the current filter.\n")
                        + QStringLiteral("CAUTION: Now there is no filter activ!"),
                    ui::Buttons::Ok, ui::Icon::Information);
    } else {
        ui::Message(QStringLiteral("Error 446288: Record not found!"));
    }
}

// Without a view, a document or a guard there is nobody to ask and the change may go ahead. The
// cast also gives null for a window that is not a CView.
bool GuardAllows(const dao::Recordset& set, QWidget* window)
{
    auto* view = qobject_cast<CView*>(window);
    if (!view || !view->GetDocument())
        return true;
    CTableGuard* guard = view->GetDocument()->Guard(&set);
    return !guard || guard->Allow();
}

} // namespace

void CStammDatenFunktionen::SetFlagInFilter(bool value, dao::Recordset* set, QString column, bool requery,
                                            QWidget* window)
{
    ui::WaitCursor wait;
    if (!GuardAllows(*set, window))
        return;
    // Declared before the first early return, so a set opened here is closed again on every way
    // out, exceptions included.
    OpenForCall open(*set);
    if (set->IsBOF())
        return;
    // Read before the updates, while the set still stands on the user's record.
    const int32_t id = set->GetFieldValue(QStringLiteral("[ID]")).ToLong();
    const QString table = set->GetDefaultSQL();
    const QString filter = set->m_strFilter;
    // Accepts "Selection" as well as "[Selection]". The comparison for the selection case below
    // relies on the bracketed form.
    if (!column.contains(u'['))
        column = u'[' + column + u']';
    const QString assignment = column + u'=' + (value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));

    // Changing the flag the filter tests: the filter's records are kept in [SelectionTemp]
    // first, and the filter is dropped afterwards.
    const bool selectionCase = column == QLatin1String("[Selection]") && filter.contains(QLatin1String("[Selection]"));
    QStringList statements;
    if (selectionCase) {
        // The order matters: clear the mark everywhere, set it within the filter, then change the
        // flag. With the filter [Selection]=TRUE and the value false, no record meets the filter
        // after the last statement, yet [SelectionTemp] still marks the ones it had.
        statements << UpdateStatement(table, QStringLiteral("[SelectionTemp]=FALSE"), QString())
                   << UpdateStatement(table, QStringLiteral("[SelectionTemp]=TRUE"), filter);
    }
    statements << UpdateStatement(table, assignment, filter);
    ExecuteInTransaction(*set->GetDatabase(), statements);

    if (selectionCase) {
        const QString stem = StemOfClass(QString::fromLatin1(set->ClassName()));
        Profile profile;
        // The stored filter choice is changed along with the set's own. For a stem "Plots" the
        // entry "FilterPlotsKindOf" then holds "FilterNoPlots", the name of the entry written
        // next.
        profile.WriteString(QStringLiteral("FilterCriterion"), QStringLiteral("Filter") + stem + QStringLiteral("KindOf"),
                            QStringLiteral("FilterNo") + stem);
        profile.WriteString(QStringLiteral("FilterCriterion"), QStringLiteral("FilterNo") + stem, QString());
        set->m_strFilter.clear();
        if (window) {
            // The description may be shown in a label or in an edit field; a window with neither
            // is left as it is. The text is fetched after the filter was cleared and so describes
            // the new state.
            QWidget* control = FindControl(window, 1648);
            const QString text = FilterDescription(set, 1);
            if (auto* label = qobject_cast<QLabel*>(control))
                label->setText(text);
            else if (auto* edit = qobject_cast<QLineEdit*>(control))
                edit->setText(text);
        }
        // The set still holds the records of the dropped filter, so the requery is forced whatever
        // the caller asked for.
        requery = true;
    }
    if (requery)
        ReturnToRecord(*set, id);
}

// Sets the order number to 0 in the records of the filter. The requery is unconditional here,
// since a filter or sort may depend on that number.
void CStammDatenFunktionen::ClearNumericOrder(dao::Recordset* set, CCmdTarget* /*target*/)
{
    ui::WaitCursor wait;
    OpenForCall open(*set);
    if (set->IsBOF())
        return;
    const int32_t id = set->GetFieldValue(QStringLiteral("[ID]")).ToLong();
    const QString table = CDBStructureFunctions::TranslateTableTerm(QString::fromLatin1(set->ClassName()), 1);
    ExecuteInTransaction(*set->GetDatabase(),
                         {UpdateStatement(table, QStringLiteral("NumericOrder=0"), set->m_strFilter)});
    ReturnToRecord(*set, id);
}
