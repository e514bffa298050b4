// The end of the update chain: the tables take the catalog's definitions where the steps
// of the old layouts left them otherwise.
#pragma once

#include <QStringList>

namespace dao {
class Database;
}

namespace update {

// For every table of the catalog that the database holds, inside the caller's transaction:
// - a missing [ID] is added as the counter, a plain [ID] becomes it;
// - a field of the catalog's type and size takes its zero-length rule, required flag and
//   default; Null and empty values the new rule refuses take the default first;
// - the catalog's indexes are made, or remade with its properties;
// - a plain (not unique) index on a field the catalog does not index is removed;
// then, in every table, a Null in a required field takes the field's default, and the
// stored columns take the order of the table's fields.
// Each change is its own nested transaction: one the rows do not allow (duplicates for a
// unique index, a required field without a default) is undone and listed in the result,
// "table.field", and the others go on.
QStringList ConformToCatalog(dao::Database& db);

} // namespace update
