// Carrying a decision about a question record into the target: the whole source record,
// or a choice per field (take the source value, keep the target value, join both texts).
// The question set stands on the question record, the goal set on its goal record; both
// are of one class. A decided question record is removed.
#pragma once

#include <vector>

namespace dao { class Recordset; }

namespace merge {

enum FieldChoice : int { kTakeSource = 1, kKeepTarget = 2, kJoinTexts = 3 };

// Every field but [ID] takes the question record's value.
void TakeQuestionRecord(dao::Recordset& question, dao::Recordset& goal);

// choices: one per field other than [ID], in field order. A joined text is the target
// text, "," and the source text; one longer than its field is refused with a message
// naming the record and the field, and one the field does not take (twice) is reported
// with the engine's text; then nothing is stored or removed (false).
bool TakeChosenFields(dao::Recordset& question, dao::Recordset& goal, const std::vector<int>& choices);

} // namespace merge
