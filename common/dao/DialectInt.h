// Internal to the data-access layer: the old dialect's pattern matching and the functions
// registered on every connection.
#pragma once

#include <QString>

struct sqlite3;

namespace dao::detail {

// Registers like() (the old engine's patterns) and the dialect's functions on a connection.
void RegisterFunctions(sqlite3* db);

// Matches text against a pattern of the old engine: * any run, ? one character, # one
// digit, [abc] [a-z] one of, [!abc] none of; without regard to case. A malformed pattern
// (an unclosed '[') matches nothing.
bool LikeMatch(const QString& pattern, const QString& text);

} // namespace dao::detail
