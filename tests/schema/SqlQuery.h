// Reads rows of a database straight through SQLite, for checks of what a file holds.
#pragma once

#include "dao/Database.h"
#include "dao/StatementInt.h"

#include <QStringList>

namespace schema::test {

// Every row of an SQLite query, its columns joined by '|' (Null as "<null>").
inline QStringList Rows(const dao::Database& db, const QString& sql)
{
    dao::detail::Statement st(db.Handle(), sql);
    QStringList rows;
    while (st.Step()) {
        QStringList cells;
        for (int i = 0; i < st.ColumnCount(); ++i)
            cells << (st.IsNull(i) ? QStringLiteral("<null>") : st.Text(i));
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace schema::test
