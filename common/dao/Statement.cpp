// Prepared statements and the mapping of SQLite failures to dao::Error.
#include "StatementInt.h"

#include "ConnectionInt.h"

namespace dao::detail {

void ThrowLast(sqlite3* db, int rc)
{
    Error error = ErrorFromEngine(rc, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    throw db ? NoteFailure(db, std::move(error)) : error;
}

Statement::Statement(sqlite3* db, const QString& sql) : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, &tail);
    if (rc != SQLITE_OK)
        ThrowLast(db, rc);
    if (!m_stmt)
        throw Error(kErrSyntax, QStringLiteral("The statement is empty."));
    // Anything after the statement must be blanks, comments or semicolons.
    if (tail && *tail) {
        sqlite3_stmt* next = nullptr;
        const char* rest = tail;
        while (*rest) {
            const char* after = nullptr;
            if (sqlite3_prepare_v2(db, rest, -1, &next, &after) != SQLITE_OK || next) {
                sqlite3_finalize(next);
                sqlite3_finalize(m_stmt);
                m_stmt = nullptr;
                throw Error(kErrSyntax,
                            QStringLiteral("Characters found after end of SQL statement."));
            }
            if (after == rest)
                break;
            rest = after;
        }
    }
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

void Statement::Bind(int index, const Value& v)
{
    int rc = SQLITE_OK;
    switch (v.GetKind()) {
    case Value::Kind::Empty:
    case Value::Kind::Null: rc = sqlite3_bind_null(m_stmt, index); break;
    case Value::Kind::Short:
    case Value::Kind::Long: rc = sqlite3_bind_int64(m_stmt, index, v.ToLong()); break;
    case Value::Kind::Bool: rc = sqlite3_bind_int64(m_stmt, index, v.ToBool() ? -1 : 0); break;
    case Value::Kind::Double: rc = sqlite3_bind_double(m_stmt, index, v.ToDouble()); break;
    case Value::Kind::Text: BindText(index, v.ToText()); return;
    }
    if (rc != SQLITE_OK)
        ThrowLast(m_db, rc);
}

void Statement::BindText(int index, const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    const int rc = sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()),
                                     SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        ThrowLast(m_db, rc);
}

void Statement::BindInt64(int index, sqlite3_int64 v)
{
    const int rc = sqlite3_bind_int64(m_stmt, index, v);
    if (rc != SQLITE_OK)
        ThrowLast(m_db, rc);
}

void Statement::BindNull(int index)
{
    const int rc = sqlite3_bind_null(m_stmt, index);
    if (rc != SQLITE_OK)
        ThrowLast(m_db, rc);
}

bool Statement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3_reset(m_stmt);
    ThrowLast(m_db, rc);
}

void Statement::Reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::ColumnCount() const { return sqlite3_column_count(m_stmt); }
QString Statement::ColumnName(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}
bool Statement::IsNull(int i) const { return sqlite3_column_type(m_stmt, i) == SQLITE_NULL; }
sqlite3_int64 Statement::Int64(int i) const { return sqlite3_column_int64(m_stmt, i); }
double Statement::Double(int i) const { return sqlite3_column_double(m_stmt, i); }
QString Statement::Text(int i) const
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, i)) : QString();
}
int Statement::ColumnType(int i) const { return sqlite3_column_type(m_stmt, i); }

long ExecRaw(sqlite3* db, const QString& sql)
{
    Statement st(db, sql);
    while (st.Step()) {
    }
    return long(sqlite3_changes(db));
}

} // namespace dao::detail
