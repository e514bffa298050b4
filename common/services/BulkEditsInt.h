// Shared steps of the bulk edits: the unsaved-edits guard, one transaction around a
// change, the return to the record a view showed.
#pragma once

#include "dao/Database.h"
#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

class CView;

namespace bulk {

// False (after the document's message) while the set's table has unsaved edits in its
// form view; true without a view or a guard.
bool GuardAllows(const dao::Recordset& set, CView* view);

// [ID] of the set's current record; false when it has none.
bool CurrentId(const dao::Recordset& set, int32_t& id);

// Finds the record by [ID], else the first record. False when it had to fall back.
bool ReturnToRecord(dao::Recordset& set, int32_t id);

// The bare table name of a set ("[Plots]" -> "Plots").
QString TableOf(const dao::Recordset& set);

// A transaction on the current database, rolled back unless committed. Every set opened
// without a database object shares its connection, so their writes are part of it.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    dao::Database& Db() { return m_db; }
    void Commit();

private:
    dao::Database m_db;
    bool m_open = false;
};

} // namespace bulk
