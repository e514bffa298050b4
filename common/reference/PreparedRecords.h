// Prepared records of defined terms: built-in sample lists with which a new database's
// tables of defined terms can be filled. The index lists give "ErrorCaseError" for every
// index outside the list, negative ones included; a caller walks them from 0 until then.
#pragma once

#include <QString>

namespace reference {

// 85 orders: "unknown", then the order-table keys (less five) in case-blind order.
QString PreparedOrderByIndex(int index);
// 224 families: "unknown", then 223 families of the family table.
QString PreparedFamilyByIndex(int index);
// 1848 genera: the genus-table keys (less 52) and "plant", in case-blind order.
QString PreparedGenusByIndex(int index);
// 24 plant formations, the last "unknown".
QString PreparedPlantFormationByIndex(int index);
// 14 specific vegetation patterns, the last "unknown".
QString PreparedSpecVegPatternByIndex(int index);

// One step of the observatory chain. "unknown" gives the first identifier; an identifier
// of the chain gives the one after it, the last one the empty identifier. `next` receives
// that identifier and the result is its site name ("--" where it has none; empty at the
// end). An identifier outside the chain (compared exactly) leaves `next` unchanged and
// gives the empty text. `previous` is a copy, so one variable may serve as both.
QString NextPreparedObservatory(QString previous, QString& next);

} // namespace reference
