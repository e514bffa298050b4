// A read-only query walked row by row, as the analyses' lists read their tables.
#pragma once

#include <QString>

#include <functional>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace kit {

// Runs the query read-only and calls row for each record.
void ForEachRow(dao::Database& db, const QString& sql, const std::function<void(const dao::Recordset&)>& row);

} // namespace kit
