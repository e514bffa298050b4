// A larger page cache for one bulk write over the records of a filter.
#pragma once

#include <sqlite3.h>

namespace dao {
class Database;
}

namespace listtools {

// While it lives, the connection's page cache holds at least 512 MiB: a write that changes
// every page of the filtered records would otherwise spill a smaller cache and sync the
// journal mid-change. The cache is set back afterwards, as the connection is the file's
// shared one.
class LargerPageCache {
public:
    explicit LargerPageCache(dao::Database& db);
    ~LargerPageCache();
    LargerPageCache(const LargerPageCache&) = delete;
    LargerPageCache& operator=(const LargerPageCache&) = delete;

private:
    long long Pragma(const char* name) const;

    sqlite3* m_db;
    long long m_before = 0;
    bool m_raised = false;
};

} // namespace listtools
