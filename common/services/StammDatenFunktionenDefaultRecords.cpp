// The default records of the tables of defined terms in the current database.
#include "services/StammDatenFunktionen.h"

#include "dao/Database.h"
#include "schema/DBStructureFunctions.h"

void CStammDatenFunktionen::EnsureDefaultRecords()
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    // A read-only file shows its records without them.
    if (!db.CanUpdate())
        return;
    db.BeginTrans();
    try {
        CDBStructureFunctions::WriteDefaultRecords(db);
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}
