// Internal to the data-access layer: one prepared SQLite statement (already in SQLite's
// dialect), finalised on destruction. Failures throw dao::Error.
#pragma once

#include "Error.h"
#include "Value.h"

#include <QString>
#include <sqlite3.h>

namespace dao::detail {

class Statement {
public:
    // Exactly one statement: trailing text other than blanks, comments or ';' throws.
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, const Value& v);          // 1-based
    void BindText(int index, const QString& s);
    void BindInt64(int index, sqlite3_int64 v);
    void BindNull(int index);

    bool Step();                                   // true: a row is ready; false: done
    void Reset();

    int ColumnCount() const;
    QString ColumnName(int i) const;
    bool IsNull(int i) const;
    sqlite3_int64 Int64(int i) const;
    double Double(int i) const;
    QString Text(int i) const;
    int ColumnType(int i) const;                   // SQLITE_INTEGER, ...

    sqlite3_stmt* Handle() const { return m_stmt; }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// Runs one statement without rows (SQLite dialect); returns the number of changed rows.
long ExecRaw(sqlite3* db, const QString& sql);

// Throws the error of the connection's last failure.
[[noreturn]] void ThrowLast(sqlite3* db, int rc);

} // namespace dao::detail
