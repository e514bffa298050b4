// Shared steps of the bulk edits.
#include "services/BulkEditsInt.h"

#include "dao/Error.h"
#include "framework/Document.h"
#include "framework/View.h"

namespace bulk {

// Gives bulk edits their common steps: asking the table guard, noting the current [ID] and finding
// it again, and a transaction on its own database object that rolls back unless Commit succeeds.
bool GuardAllows(const dao::Recordset& set, CView* view)
{
    if (!view || !view->GetDocument())
        return true;
    CTableGuard* guard = view->GetDocument()->Guard(&set);
    return !guard || guard->Allow();
}

bool CurrentId(const dao::Recordset& set, int32_t& id)
{
    if (!set.IsOpen() || set.IsBOF() || set.IsEOF())
        return false;
    id = set.GetFieldValue(QStringLiteral("[ID]")).ToLong();
    return true;
}

bool ReturnToRecord(dao::Recordset& set, int32_t id)
{
    if (!set.IsOpen())
        return false;
    if (set.FindFirst(QStringLiteral("[ID]=") + QString::number(id)))
        return true;
    // BOF and EOF together mean an empty set, which has no first record to move to.
    if (!(set.IsBOF() && set.IsEOF()))
        set.MoveFirst();
    return false;
}

QString TableOf(const dao::Recordset& set)
{
    QString table = set.GetDefaultSQL();
    table.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return table;
}

Transaction::Transaction()
{
    m_db.Open(dao::CurrentDatabasePath());
    m_db.BeginTrans();
    m_open = true;
}

Transaction::~Transaction()
{
    if (m_open) {
        try {
            m_db.Rollback();
        } catch (const dao::Error&) {
        }
    }
}

void Transaction::Commit()
{
    m_db.CommitTrans();
    // Cleared only after CommitTrans returns, so a commit that throws still leads to the rollback
    // in the destructor.
    m_open = false;
}

} // namespace bulk
