// Rows for the navigation and link tests, written straight into the test database.
#pragma once

#include "dao/Database.h"
#include "dao/Recordset.h"

#include <QString>
#include <QStringList>

namespace navtest {

// Each call opens its own connection at the current database path and closes it again, so that
// path must already point to the test database.
inline void Exec(const QString& sql)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.Execute(sql);
    db.Close();
}

inline void AddPlots(const QStringList& numbers)
{
    for (const QString& n : numbers)
        Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES (" + dao::QuoteText(n) + ")");
}

inline QString PlotNumber(const dao::Recordset& set)
{
    return set.GetFieldValue("[PlotNumber]").ToText();
}

// The condition goes in bare, without the word WHERE and unquoted: "[ID]=3" gives "SELECT * FROM
// [Plots] WHERE [ID]=3". An empty one counts the whole table.
inline long Count(const QString& table, const QString& where = QString())
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenDynaset, "SELECT * FROM [" + table + "]" + (where.isEmpty() ? QString() : " WHERE " + where));
    const long n = rs.GetRecordCount();
    rs.Close();
    return n;
}

} // namespace navtest
