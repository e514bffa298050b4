// Keys of texts as text columns compare them without regard to case.
#pragma once

#include <QString>

namespace dao {

// The text with ASCII letters folded, as text columns compare: equal keys are exactly the
// texts that compare equal.
QString NoCaseKey(const QString& text);

} // namespace dao
