// What the relevé tools share: the return to a relevé by [ID] after a requery, existence
// tests by a criterion, the backup offer and the test of a date.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

namespace releve_tools {

// Requeries the set and stands on the record of id, else on the first; the record count
// ("%d") and the bookmark of the record (unchanged for an empty set). False when the set
// is empty.
bool ReturnToId(dao::Recordset& set, int32_t id, QString& recordCount, dao::Bookmark& bookmark);

// [ID] of the set's current record, 0 without one.
int32_t CurrentId(const dao::Recordset& set);

// True when a row of the table (a bare name) fulfils the criterion; on the current
// database's shared connection, so it sees the writes of an open transaction.
bool AnyRow(const QString& table, const QString& criterion);

// A yyyymmdd date of the calendar.
bool IsDateText(const QString& date);

} // namespace releve_tools
