// The per-connection cache of prepared statements.
#include "StatementCacheInt.h"

namespace dao::detail {

StatementCache::Lease::Lease(Statement* statement, bool* lent, std::unique_ptr<Statement> own)
    : m_statement(statement), m_lent(lent), m_own(std::move(own))
{
}

StatementCache::Lease::Lease(Lease&& other) noexcept
    : m_statement(other.m_statement), m_lent(other.m_lent), m_own(std::move(other.m_own))
{
    other.m_statement = nullptr;
    other.m_lent = nullptr;
}

StatementCache::Lease::~Lease()
{
    if (!m_statement)
        return;
    m_statement->Reset();
    if (m_lent)
        *m_lent = false;
}

StatementCache::Lease StatementCache::Acquire(sqlite3* db, const QString& sql)
{
    const auto found = m_index.constFind(sql);
    if (found != m_index.constEnd()) {
        const List::iterator it = found.value();
        if (it->lent) {
            auto own = std::make_unique<Statement>(db, sql);
            Statement* s = own.get();
            return Lease(s, nullptr, std::move(own));
        }
        m_entries.splice(m_entries.begin(), m_entries, it);
        it->lent = true;
        return Lease(it->statement.get(), &it->lent, nullptr);
    }
    auto statement = std::make_unique<Statement>(db, sql);
    // Beyond the limit the least recently used that is not lent goes.
    if (m_entries.size() >= m_limit) {
        for (auto it = std::prev(m_entries.end());; --it) {
            if (!it->lent) {
                m_index.remove(it->sql);
                m_entries.erase(it);
                break;
            }
            if (it == m_entries.begin())
                break;
        }
    }
    m_entries.push_front(Entry{sql, std::move(statement), true});
    m_index.insert(sql, m_entries.begin());
    return Lease(m_entries.front().statement.get(), &m_entries.front().lent, nullptr);
}

void StatementCache::Clear()
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->lent) {
            ++it;
            continue;
        }
        m_index.remove(it->sql);
        it = m_entries.erase(it);
    }
}

} // namespace dao::detail
