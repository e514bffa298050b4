// Internal to the data-access layer: the prepared statements of one connection, kept by
// their SQL text (SQLite's dialect) for reuse. A statement is lent to one user at a time and
// given back reset, so no statement stays open between calls; the least recently used go
// beyond the limit.
#pragma once

#include "StatementInt.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <list>
#include <memory>

namespace dao::detail {

class StatementCache {
    struct Entry {
        QString sql;
        std::unique_ptr<Statement> statement;
        bool lent = false;
    };
    using List = std::list<Entry>;

public:
    explicit StatementCache(size_t limit = 96) : m_limit(limit) {}
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // A statement lent from the cache, or one of its own when the cached one is lent
    // already; reset with its bindings cleared when it goes.
    class Lease {
    public:
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&&) = delete;
        Lease(const Lease&) = delete;
        ~Lease();
        Statement& operator*() const { return *m_statement; }
        Statement* operator->() const { return m_statement; }

    private:
        friend class StatementCache;
        Lease(Statement* statement, bool* lent, std::unique_ptr<Statement> own);
        Statement* m_statement;
        bool* m_lent;                        // the cache entry's flag; null for an own one
        std::unique_ptr<Statement> m_own;
    };

    // Prepares on a miss; preparing failures throw as for Statement.
    Lease Acquire(sqlite3* db, const QString& sql);
    // Finalises every statement not lent (before the connection closes).
    void Clear();
    size_t Size() const { return m_entries.size(); }

private:
    size_t m_limit;
    List m_entries;                          // most recently used first
    QHash<QString, List::iterator> m_index;
};

} // namespace dao::detail
