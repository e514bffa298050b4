// One unit of work on the current database: the record sets share its connection, so
// what they write inside fn is committed or rolled back together.
#pragma once

#include "Database.h"

namespace dao {

// Runs fn(db) in one transaction on the current database; a failure rolls back and
// rethrows.
template <class Fn>
void InTransaction(Fn&& fn)
{
    Database db;
    db.Open(CurrentDatabasePath());
    db.BeginTrans();
    try {
        fn(db);
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

} // namespace dao
