// Putting a record set on a given record: after another view told which record it moved
// to (by a key value or by [ID]), a view positions its own set on the same record or on
// the nearest one.
#pragma once

#include <QString>
#include <cstdint>

namespace dao {
class Recordset;
}

// Positions the set on the first record whose field ("[PlotNumber]") equals the value;
// otherwise on the last record before the first greater value (the first record when no
// record lies before it, the last record when no value is greater). An empty value goes
// to the last record. The set's own sort decides what comes before what.
void FindRecordByKeyOrNearest(dao::Recordset& set, const QString& value, const QString& field);

// Positions the set on the record with that [ID]; true when found. When it is not found
// and the filter may be dropped, a non-empty filter is emptied, the set requeried and
// the record searched again.
bool FindRecordById(dao::Recordset& set, int32_t id, bool mayDropFilter);
