// The work marks of the main program's views (selections, temporary marks, label flags,
// pick-list flags and the numeric order), reset before a merge so that every record
// enters it unmarked.
#pragma once

namespace dao { class Database; }

namespace merge {

// Selection flags and label flags false, the work names' pick-list flags true and the
// numeric order 0, in every record of the tables that carry them; one statement per
// table and field, in the database's current transaction when it has one.
void ClearWorkMarks(dao::Database& db);

} // namespace merge
