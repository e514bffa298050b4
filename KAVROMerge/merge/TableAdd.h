// Adding a table: every record of the source table is appended to the target table,
// field by field by name (all but [ID]), without looking for it in the target first. A
// record the target refuses is put to the user at once: for a plot or a relevé whose
// number the target has already, take the source's fields into the target's record (which
// keeps its [ID] and everything linked to it), keep the target's record, or stop; for any
// other record, leave it out or stop.
#pragma once

#include "MergeTables.h"
#include "TableMerge.h"

namespace dao { class Database; }

namespace merge {

struct AddCounts {
    long added = 0;
    long replaced = 0;   // target records that took the source record's fields
    long leftOut = 0;    // refused records left out, the target's kept
};

// Adds one table. False when the user stopped in one of the questions. Database errors of
// opening and reading reach the caller as dao::Error.
bool AddTable(const TableDef& def, dao::Database& source, dao::Database& goal, Progress* progress,
              AddCounts& counts);

} // namespace merge
