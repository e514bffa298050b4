// Internal to the data-access layer: the key list of a record set, and the reader that reads
// the keys of a large ordered set after its first ones on a connection and a thread of its
// own, in chunks that each hold the file's shared lock only briefly.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct sqlite3;
struct sqlite3_value;
struct sqlite3_stmt;

namespace dao::detail {

// Row keys in chunks of a fixed size: the list grows without moving what it holds, so n keys
// take 8n bytes (and one chunk's spare room) at every moment, where a doubling vector takes up
// to three times that while it grows and shrinks. The first chunk grows as a vector, so a small
// set stays small.
class KeyList {
public:
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    int64_t operator[](size_t i) const { return m_chunks[i >> kShift][i & kMask]; }
    void push_back(int64_t key)
    {
        if ((m_size >> kShift) == m_chunks.size()) {
            m_chunks.emplace_back();
            if (m_chunks.size() > 1)
                m_chunks.back().reserve(kChunk);
        }
        m_chunks.back().push_back(key);
        ++m_size;
    }
    // Gives back what the last chunk holds in spare.
    void Compact()
    {
        if (!m_chunks.empty())
            m_chunks.back().shrink_to_fit();
    }
    void clear()
    {
        std::vector<std::vector<int64_t>>().swap(m_chunks);
        m_size = 0;
    }
    // Keeps the first n keys.
    void Truncate(size_t n)
    {
        if (n >= m_size)
            return;
        m_chunks.resize((n + kChunk - 1) >> kShift);
        if (!m_chunks.empty())
            m_chunks.back().resize(n - ((m_chunks.size() - 1) << kShift));
        m_size = n;
    }
    // The first index from start on, in direction (+1 or -1), whose key passes test; -1 for
    // none. Each chunk is searched as one array.
    template <class Test>
    long Search(long start, int direction, const Test& test) const
    {
        const long n = long(m_size);
        for (long i = start; i >= 0 && i < n;) {
            const std::vector<int64_t>& c = m_chunks[size_t(i) >> kShift];
            const long base = long((size_t(i) >> kShift) << kShift);
            const int64_t* k = c.data();
            if (direction > 0) {
                const int64_t* end = k + c.size();
                const int64_t* hit = std::find_if(k + (i - base), end, test);
                if (hit != end)
                    return base + long(hit - k);
                i = base + long(c.size());
            } else {
                const auto rend = std::make_reverse_iterator(k);
                const auto hit = std::find_if(std::make_reverse_iterator(k + (i - base) + 1), rend, test);
                if (hit != rend)
                    return base + long(hit.base() - k) - 1;
                i = base - 1;
            }
        }
        return -1;
    }

private:
    static constexpr size_t kShift = 16;
    static constexpr size_t kChunk = size_t(1) << kShift;
    static constexpr size_t kMask = kChunk - 1;
    std::vector<std::vector<int64_t>> m_chunks;
    size_t m_size = 0;
};

// The file's change counter (its header's, which every commit of any connection moves on),
// read through the connection's own file; the caller holds a read transaction.
uint32_t ChangeCounter(sqlite3* db);

// Where a walk of the set's order stopped: the key and the sort values of the last record
// read, copied so that a statement of another connection can be bound to them.
class KeyBoundary {
public:
    KeyBoundary() = default;
    ~KeyBoundary();
    KeyBoundary(const KeyBoundary&) = delete;
    KeyBoundary& operator=(const KeyBoundary&) = delete;
    KeyBoundary(KeyBoundary&& other) noexcept;
    KeyBoundary& operator=(KeyBoundary&& other) noexcept;

    bool empty() const { return m_values.empty(); }
    bool HasNull() const;
    int64_t Key() const { return m_key; }
    const std::vector<sqlite3_value*>& Values() const { return m_values; }
    // The key and sort values of a row whose column 0 is the key and 1.. the sort values.
    void Take(sqlite3_stmt* st, int sortColumns);

private:
    void Free();
    std::vector<sqlite3_value*> m_values;
    int64_t m_key = 0;
};

// The statements that walk a table's order (plain columns, ascending, then the rowid) from
// a boundary on, as one connection prepares them.
struct KeyOrder {
    QString table;              // bracketed
    QStringList columns;        // bracketed, in the order's order
    QString orderBy;            // the set's ORDER BY list, without ",rowid"
    // The index gives only the first columns of the order: the engine sorts the rows of each
    // group of equal first values, so a walk that stops inside a group sorts it again. A chunk
    // then ends with the group of its first column.
    bool grouped = false;

    // The first rows: rowid and sort values, up to a bound count (?1).
    QString FirstSql() const;
    // The rows after a boundary without Null sort values: (c1,...,ck,rowid) > (?1,...,?k+1).
    QString AfterSql() const;
    // For a boundary with Null sort values: the rows from its first sort value on (?1; from
    // the first row where that is Null), each with a last column that tells whether it lies
    // after the boundary (values ?1 ... ?k, key ?k+1; nulls[i]: value i is Null).
    QString FromFirstSql(const std::vector<bool>& nulls) const;
};

// Reads the keys after `boundary` in the order, on connection db, into keys: at most
// `limit` of them (0: all), in a grouped order up to the end of the group of the first column
// that the limit falls into. Returns false at the end of the order. The caller holds a read
// transaction. Throws dao::Error.
bool ReadKeysAfter(sqlite3* db, const KeyOrder& order, KeyBoundary& boundary, KeyList& keys, size_t limit,
                   const std::atomic<bool>* stop = nullptr);

// Reads in the background, on a read-only connection of its own to `path`, the keys of an
// order after the first ones, in chunks of a short read transaction each: a writer waits at
// most for one chunk. Each chunk first compares the file's change counter with the one the
// first keys were read at; where another commit came between, the reader stops there.
class KeyReader {
public:
    struct Result {
        KeyList keys;            // the first keys, then those read
        KeyBoundary boundary;    // after the last of them
        bool complete = false;   // the order was read to its end at the first keys' state
    };

    KeyReader(const QString& path, KeyOrder order, KeyList firstKeys, KeyBoundary boundary, uint32_t counter);
    ~KeyReader();   // stops the reader and waits for it
    KeyReader(const KeyReader&) = delete;
    KeyReader& operator=(const KeyReader&) = delete;

    // Waits for the reader's end and hands over what it read.
    Result Finish();

    // For tests: while held, readers read no further chunk until they are released or asked
    // to finish.
    static void Hold(bool held);
    // For tests: the readers started so far.
    static long Started();

private:
    void Run();
    bool WaitWhileHeld();

    QString m_path;
    KeyOrder m_order;
    Result m_result;
    uint32_t m_counter;
    std::atomic<bool> m_stop{false};
    // Finish waits: a hold no longer applies, and a lock that another connection holds is
    // not waited for (the waiting caller may hold it; it reads the rest itself).
    std::atomic<bool> m_wanted{false};
    std::thread m_thread;
};

// Keys per chunk of a reader, the first keys a set reads at once, and the least number of
// rows (estimated by the span of the table's rowids, then counted) of a table whose set
// reads its keys in the background. Settable for tests.
struct KeyReadSizes {
    size_t chunk = 16384;
    size_t first = 4096;
    size_t backgroundRows = 500000;
};
KeyReadSizes& KeyReadTuning();

} // namespace dao::detail
