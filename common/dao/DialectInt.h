// Internal to the data-access layer: the old dialect's pattern matching and the functions
// registered on every connection.
#pragma once

#include <QString>

#include <functional>
#include <vector>

struct sqlite3;

namespace dao::detail {

// Registers like() (the old engine's patterns) and the dialect's functions on a connection.
void RegisterFunctions(sqlite3* db);

// Matches text against a pattern of the old engine: * any run, ? one character, # one
// digit, [abc] [a-z] one of, [!abc] none of; without regard to case. A malformed pattern
// (an unclosed '[') matches nothing.
bool LikeMatch(const QString& pattern, const QString& text);

} // namespace dao::detail

namespace dao::detail {

// The clauses of a plain SELECT (already in SQLite's dialect), without their keywords.
struct SelectParts {
    bool distinct = false;
    QString list;
    QString from;
    QString where;
    QString groupBy;
    QString having;
    QString orderBy;
    // The one table of FROM without alias or join (brackets removed); empty otherwise.
    QString singleTable;
    bool aggregate = false;   // the select list calls an aggregate function
};

// False when the text is not one plain SELECT (compound, LIMIT, VALUES, ...).
bool SplitSelect(const QString& sqliteSql, SelectParts& out);

// The items of a select list (split at its commas outside parentheses), each trimmed and
// without its "AS alias"; "*" and "t.*" stay as they are.
std::vector<QString> SelectListItems(const QString& list);

// An ORDER BY list whose terms that are a whole number K (an ordinal: the K-th column of the
// select list, as SQLite reads it) stand for column(K), the expression of that column (in
// parentheses unless it is a column name); what follows the number (ASC, DESC, COLLATE)
// stays. column may throw for a K that names no column.
QString ReplaceOrderOrdinals(const QString& orderBy, const std::function<QString(int)>& column);

// An ORDER BY list whose plain column terms carry a unary '+', so that SQLite filters by a
// scan and then sorts instead of walking the sort index and looking every row up.
QString ScanThenSortOrder(const QString& orderBy);

// Puts a NOCASE range before every "column LIKE 'text'" whose pattern starts with fixed
// text and whose column the test calls a text column (qualifier, column; both without
// brackets), so that SQLite can walk the column's index: the dialect's like() function is
// opaque to SQLite's planner. Where the pattern is the fixed text and one '*', the range
// stands alone. The result selects the same rows.
QString AddLikeRanges(const QString& criterion,
                      const std::function<bool(const QString&, const QString&)>& isTextColumn);

} // namespace dao::detail
