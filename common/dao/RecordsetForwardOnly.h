// A further open option of dao::Recordset, beside RecordsetOption: a set that holds its
// rows (a query of several tables) lets each row go when MoveNext leaves it, for a walk
// from the start to the end that reads every row once; a move back to such a row throws.
#pragma once

namespace dao {

inline constexpr int dbForwardOnly = 256;

} // namespace dao
