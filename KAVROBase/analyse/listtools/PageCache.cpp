#include "analyse/listtools/PageCache.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/StatementInt.h"

#include <QString>

namespace listtools {

namespace {
constexpr long long kKibibytes = 512 * 1024;
}

LargerPageCache::LargerPageCache(dao::Database& db) : m_db(db.Handle())
{
    try {
        m_before = Pragma("cache_size");
        const long long kibibytes = m_before < 0 ? -m_before : m_before * Pragma("page_size") / 1024;
        if (kibibytes >= kKibibytes)
            return;
        dao::detail::ExecRaw(m_db, QStringLiteral("PRAGMA main.cache_size=%1").arg(-kKibibytes));
        m_raised = true;
    } catch (const dao::Error&) {
    }
}

LargerPageCache::~LargerPageCache()
{
    if (!m_raised)
        return;
    try {
        dao::detail::ExecRaw(m_db, QStringLiteral("PRAGMA main.cache_size=%1").arg(m_before));
    } catch (const dao::Error&) {
    }
}

long long LargerPageCache::Pragma(const char* name) const
{
    dao::detail::Statement st(m_db, QStringLiteral("PRAGMA main.") + QLatin1String(name));
    return st.Step() ? st.Int64(0) : 0;
}

} // namespace listtools
