#include "QueryRows.h"

#include "dao/Database.h"
#include "dao/Recordset.h"

namespace kit {

void ForEachRow(dao::Database& db, const QString& sql, const std::function<void(const dao::Recordset&)>& row)
{
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, sql, dao::dbReadOnly);
    for (; !rs.IsEOF(); rs.MoveNext())
        row(rs);
    rs.Close();
}

} // namespace kit
