// The dynaset: an ordered key list fixed at open and requery; rows are fetched by key, one
// at a time for jumps and in growing blocks of keys for walks, each block within one read
// transaction that ends within the call. Statements come from the connection's cache.
// A SELECT over several tables, with grouping, DISTINCT or aggregates is read only; its rows
// are read at open.
#include "Recordset.h"
#include "RecordsetForwardOnly.h"

#include "ConnectionInt.h"
#include "RecordsetKeysInt.h"
#include "RecordsetRowidsInt.h"
#include "SchemaInt.h"
#include "DialectInt.h"
#include "StatementInt.h"

#include <QLocale>
#include <algorithm>
#include <bit>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <unordered_set>

namespace dao {

// ---------------------------------------------------------------------------------------------
// FieldExchange

void FieldExchange::Long(const char* column, int32_t& member)
{
    m_bindings.push_back({detail::StripBrackets(QString::fromUtf8(column)), Kind::Long, &member});
}
void FieldExchange::Short(const char* column, short& member)
{
    m_bindings.push_back({detail::StripBrackets(QString::fromUtf8(column)), Kind::Short, &member});
}
void FieldExchange::Double(const char* column, double& member)
{
    m_bindings.push_back({detail::StripBrackets(QString::fromUtf8(column)), Kind::Double, &member});
}
void FieldExchange::Bool(const char* column, bool& member)
{
    m_bindings.push_back({detail::StripBrackets(QString::fromUtf8(column)), Kind::Bool, &member});
}
void FieldExchange::Text(const char* column, QString& member)
{
    m_bindings.push_back({detail::StripBrackets(QString::fromUtf8(column)), Kind::Text, &member});
}

// ---------------------------------------------------------------------------------------------

namespace {

constexpr int kBookmarkShift = 40;
// The largest block of keys one walk fetches in one read transaction. The rows of a block are
// read in the order of their keys, so the larger it is, the fewer pages each key costs.
constexpr size_t kMaxBlock = 65536;
// Blocks of at least this many keys are read by one statement that joins the block's keys
// with the table (or, where the table's columns cannot be named beside the join's, this many
// keys per statement: rowid IN (...)); smaller ones key by key.
constexpr size_t kKeysPerStatement = 128;
// A set of a table with fewer rows than this (or a smaller span of rowids) reads its keys by its
// one statement: the passes that spare a large table's sort or scan cost it more than they save.
constexpr size_t kSmallTable = 4096;

uint64_t NextGeneration()
{
    static std::atomic<uint64_t> counter{0};
    return (++counter) & ((uint64_t(1) << 22) - 1);
}

QString Bracket(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

Error NoCurrentRecord()
{
    return Error(kErrNoCurrentRecord, QStringLiteral("No current record."));
}

Error RecordDeleted()
{
    return Error(kErrRecordDeleted, QStringLiteral("Record is deleted."));
}

bool SameName(const QString& a, const QString& b)
{
    // Names differ in length far more often than in letter case.
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsSelect(const QString& sql)
{
    const QString t = sql.trimmed();
    return t.startsWith(QLatin1String("select"), Qt::CaseInsensitive)
           && (t.size() == 6 || !t[6].isLetterOrNumber());
}

// A strict number from a text for a numeric field.
bool TextToNumber(const QString& text, double& out)
{
    bool ok = false;
    out = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(out);
}

bool IsTextType(short type)
{
    return type == dbText || type == dbMemo || type == dbDate || type == dbGUID;
}

// Rows packed one after another in one buffer, each cell a kind byte and its payload (a text
// its length and UTF-8 bytes), so that a block of rows costs no allocation per row or text.
// Filled through the interface of Recordset::Impl::ConvertColumn.
class PackedRows {
public:
    // n rows, none read yet.
    void Reset(size_t n)
    {
        m_bytes.clear();
        m_at.assign(n, kGone);
    }
    void Release()
    {
        std::vector<char>().swap(m_bytes);
        std::vector<size_t>().swap(m_at);
    }
    size_t Size() const { return m_at.size(); }
    bool Has(size_t k) const { return m_at[k] != kGone; }
    // Row k's cells follow.
    void Begin(size_t k) { m_at[k] = m_bytes.size(); }
    // A row after the last; its cells follow.
    void Add() { m_at.push_back(m_bytes.size()); }
    // Gives back the spare room of a buffer filled to its end.
    void Compact()
    {
        m_bytes.shrink_to_fit();
        m_at.shrink_to_fit();
    }
    // Row k is the row of `as`.
    void Same(size_t k, size_t as) { m_at[k] = m_at[as]; }
    // Row k is gone.
    void Drop(size_t k) { m_at[k] = kGone; }

    void Null() { m_bytes.push_back(kNull); }
    void operator()(short v) { Put(kShort, v); }
    void operator()(int v) { Put(kLong, v); }
    void operator()(double v) { Put(kDouble, v); }
    void operator()(bool v) { Put(kBool, v); }
    void Text(const char* utf8, int bytes)
    {
        if (!utf8)
            return m_bytes.push_back(kNoText);
        Put(kText, bytes);
        std::memcpy(Grow(size_t(bytes)), utf8, size_t(bytes));
    }

    // The cells of row k into row, as many as it holds.
    void Unpack(size_t k, std::vector<Value>& row) const
    {
        const char* p = m_bytes.data() + m_at[k];
        for (Value& v : row)
            v = ValueOf(p);
    }

    // The cells of row k into the bound members, bindingOf(i) the binding of cell i (-1:
    // none). A cell of the member's own kind is written as it is, any other through its
    // value, as SetMember writes it.
    template <class BindingOf, class SetMember>
    void ToMembers(size_t k, size_t cells, const BindingOf& bindingOf,
                   const std::vector<FieldExchange::Binding>& bs, const SetMember& setMember) const
    {
        using K = FieldExchange::Kind;
        const char* p = m_bytes.data() + m_at[k];
        for (size_t i = 0; i < cells; ++i) {
            const int binding = bindingOf(i);
            if (binding < 0) {
                Skip(p);
                continue;
            }
            const FieldExchange::Binding& b = bs[size_t(binding)];
            const char kind = *p;
            if (kind == kText && b.kind == K::Text) {
                ++p;
                const int bytes = Get<int>(p);
                *static_cast<QString*>(b.member) = QString::fromUtf8(p, bytes);
                p += bytes;
            } else if (kind == kLong && b.kind == K::Long) {
                ++p;
                *static_cast<int32_t*>(b.member) = Get<int>(p);
            } else if (kind == kDouble && b.kind == K::Double) {
                ++p;
                *static_cast<double*>(b.member) = Get<double>(p);
            } else if (kind == kShort && b.kind == K::Short) {
                ++p;
                *static_cast<short*>(b.member) = Get<short>(p);
            } else {
                setMember(b, ValueOf(p));
            }
        }
    }

private:
    static constexpr size_t kGone = SIZE_MAX;
    enum : char { kNull, kShort, kLong, kDouble, kBool, kText, kNoText };
    // The cell at p as a value; p moves past it.
    static Value ValueOf(const char*& p)
    {
        switch (*p++) {
        case kNull: return Value::Null();
        case kShort: return Value(Get<short>(p));
        case kLong: return Value(Get<int>(p));
        case kDouble: return Value(Get<double>(p));
        case kBool: return Value(Get<bool>(p));
        case kNoText: return Value(QString());
        default: {
            const int bytes = Get<int>(p);
            Value v(QString::fromUtf8(p, bytes));
            p += bytes;
            return v;
        }
        }
    }
    static void Skip(const char*& p)
    {
        switch (*p++) {
        case kShort: p += sizeof(short); break;
        case kLong: p += sizeof(int); break;
        case kDouble: p += sizeof(double); break;
        case kBool: p += sizeof(bool); break;
        case kText: {
            const int bytes = Get<int>(p);
            p += bytes;
            break;
        }
        default: break;
        }
    }
    char* Grow(size_t bytes)
    {
        const size_t at = m_bytes.size();
        m_bytes.resize(at + bytes);
        return m_bytes.data() + at;
    }
    template <class T>
    void Put(char kind, T v)
    {
        char* p = Grow(1 + sizeof v);
        *p = kind;
        std::memcpy(p + 1, &v, sizeof v);
    }
    template <class T>
    static T Get(const char*& p)
    {
        T v;
        std::memcpy(&v, p, sizeof v);
        p += sizeof v;
        return v;
    }
    std::vector<char> m_bytes;
    std::vector<size_t> m_at;   // the start of each row in m_bytes; kGone for none
};

using detail::KeyList;

// A set of rowids to test keys against: a bitmap where they lie close together (one bit a
// rowid of their span, no more than the list's 64 bits a key), else the list itself.
class RowidSet {
public:
    // keys: ascending, not empty.
    explicit RowidSet(KeyList&& keys) : m_low(keys[0]), m_span(uint64_t(keys[keys.size() - 1]) - uint64_t(m_low))
    {
        if (m_span / 64 <= keys.size()) {
            m_bits.assign(size_t(m_span / 64 + 1), 0);
            for (size_t i = 0; i < keys.size(); ++i) {
                const uint64_t at = uint64_t(keys[i]) - uint64_t(m_low);
                m_bits[size_t(at >> 6)] |= uint64_t(1) << (at & 63);
            }
            keys.clear();
        } else {
            m_sorted = std::move(keys);
        }
    }
    bool Has(int64_t key) const
    {
        const uint64_t at = uint64_t(key) - uint64_t(m_low);
        if (at > m_span)
            return false;
        if (!m_bits.empty())
            return (m_bits[size_t(at >> 6)] >> (at & 63)) & 1;
        size_t lo = 0, hi = m_sorted.size();
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (m_sorted[mid] < key)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo < m_sorted.size() && m_sorted[lo] == key;
    }

private:
    int64_t m_low;
    uint64_t m_span;
    std::vector<uint64_t> m_bits;
    KeyList m_sorted;
};

// The rows of a set that holds them (see Recordset::Impl::RunKeys), packed in chunks of rows,
// so that a forward-only walk gives back each chunk once it has let all of its rows go.
class HeldRows {
public:
    size_t Size() const { return m_size; }
    void Clear()
    {
        std::vector<PackedRows>().swap(m_chunks);
        std::vector<size_t>().swap(m_let);
        m_size = 0;
    }
    // A new last row; its cells follow, written to the chunk returned.
    PackedRows& Add()
    {
        if (m_size % kChunk == 0) {
            if (!m_chunks.empty())
                m_chunks.back().Compact();
            m_chunks.emplace_back();
            m_let.push_back(0);
        }
        ++m_size;
        m_chunks.back().Add();
        return m_chunks.back();
    }
    void Compact()
    {
        if (!m_chunks.empty())
            m_chunks.back().Compact();
    }
    // Row k is row RowInChunk(k) of ChunkOf(k); Has: it is not let go.
    bool Has(size_t k) const { return m_chunks[k / kChunk].Size() > 0 && m_chunks[k / kChunk].Has(k % kChunk); }
    const PackedRows& ChunkOf(size_t k) const { return m_chunks[k / kChunk]; }
    static size_t RowInChunk(size_t k) { return k % kChunk; }
    // Whether letting row k go gives back its chunk.
    bool ReleasesChunk(size_t k) const
    {
        const PackedRows& c = m_chunks[k / kChunk];
        return c.Size() > 0 && c.Has(k % kChunk) && m_let[k / kChunk] + 1 == c.Size();
    }
    void LetGo(size_t k)
    {
        PackedRows& c = m_chunks[k / kChunk];
        if (c.Size() == 0 || !c.Has(k % kChunk))
            return;
        c.Drop(k % kChunk);
        if (++m_let[k / kChunk] == c.Size())
            c.Release();
    }

private:
    static constexpr size_t kChunk = 4096;
    std::vector<PackedRows> m_chunks;
    std::vector<size_t> m_let;   // per chunk: the rows let go
    size_t m_size = 0;
};

} // namespace

struct Recordset::Impl {
    struct Col {
        QString name;          // as the result names it
        FieldInfo info;
        bool byStorage = false;    // an expression: the value's own type
        bool writable = false;     // a column of the keyed table
        int binding = -1;
    };

    Recordset* self = nullptr;
    Database* db = nullptr;
    std::unique_ptr<Database> ownDb;
    bool open = false;
    bool readOnly = false;
    bool keyed = true;
    QString given;             // the SQL given to Open
    QString sqlRun;            // the statement as last run (dialect)
    QString sqlHead;           // of a table source: "SELECT <list> FROM [T]"
    int type = dbOpenDynaset;
    int options = 0;

    // Keyed sets
    QString table;
    detail::TableMeta meta;
    QString fetchSql;          // one row by rowid
    QString chunkSql;          // the rowid and the row of kKeysPerStatement keys
    QString joinSql;           // the rowid and the row of every key of a bound list; empty: none
    QString keyWhere;          // SQLite condition of the set (may be empty)
    QString keyOrder;          // SQLite ORDER BY list (may be empty)
    QString selectList;        // the columns the set's rows are read with
    std::map<QString, QString> writeSql;   // by the signature of the written fields
    // Read-only sets: the rows themselves
    QString snapshotSql;
    HeldRows rows;
    bool fallback = false;     // a keyed SELECT that may be read as rows instead

    std::vector<Col> cols;
    mutable QHash<QString, int> columnOfName;   // see FindColumn; emptied with cols
    bool colsBound = false;        // the members are bound to cols
    // What the columns of a table source were described for: a requery with the same
    // source and structure keeps them and only translates its filter and sort again.
    struct Described {
        QString source;
        std::shared_ptr<const detail::Schema> schema;
        int64_t schemaVersion = -1;
    };
    std::optional<Described> described;
    mutable QHash<QString, QString> plans;   // see PlanOf
    KeyList keys;                  // rowids, or row numbers of `rows`
    std::vector<size_t> deleted;   // sorted indexes into keys
    // While the keys of a large ordered set after its first ones are still being read: the
    // reader, the order it walks and the number of the set's records.
    std::unique_ptr<detail::KeyReader> reader;
    detail::KeyOrder readerOrder;
    long announced = 0;
    uint64_t generation = 0;

    long pos = -1;                 // -1 before the first; keys.size() after the last
    bool curValid = false;
    bool curDeleted = false;
    // The current record's values; while curRow names a row of the block, they are that
    // row's and are unpacked only when asked for (see Cur).
    mutable std::vector<Value> cur;
    mutable size_t curRow = kNoRow;
    mutable const PackedRows* curRows = nullptr;   // the block, or a chunk of held rows
    static constexpr size_t kNoRow = SIZE_MAX;

    // The block of rows fetched last: keys[blockFirst ... blockFirst + block.Size() - 1],
    // read at blockStamp; a record that was gone has no row.
    PackedRows block;
    size_t blockFirst = 0;
    detail::DataStamp blockStamp;
    int64_t blockVersion = -1;     // the count of other programs' changes the block was read at
    int64_t curVersion = -1;       // the same of the current record's values
    size_t blockSize = 1;          // the size of the next block of a walk

    // A record's values as the set had them, with the count of other programs' changes they
    // were read at.
    struct HeldRow {
        size_t idx = SIZE_MAX;
        int64_t version = -1;
        std::vector<Value> values;
        size_t row = SIZE_MAX;     // while the values are still row `row` of the block
    };
    // The record being left by a move, until the move has read its target.
    HeldRow leaving;
    // The record the set left at its first move after another program's change: the row it
    // had read and shown. A later move back to it (a command state asking for a next record
    // and stepping back, a list filling its page) gives these values again in place of
    // reading the row anew, so a save still compares the stored row with what was shown.
    // Move(0), ReadAgainIfChanged (a record shown again), a write or delete of the record, a
    // refused save and Requery let it go.
    HeldRow pinned;

    int editMode = dbEditNone;
    std::vector<Value> editValues;
    std::vector<char> setFlags;
    std::vector<Value> memberSnapshot;
    Bookmark lastModified = 0;

    FieldExchange fx;

    detail::Connection& Conn() const { return db->Conn(); }
    sqlite3* Handle() const { return db->Handle(); }
    long Size() const { return long(keys.size()); }
    long Count() const { return (reader ? announced : long(keys.size())) - long(deleted.size()); }
    // All keys read: waits for a reader still at work (what it leaves, the set reads itself).
    void Complete() const
    {
        if (reader)
            const_cast<Impl*>(this)->CompleteKeys();
    }
    // Whether the set has a record at index idx, its keys read that far.
    bool Has(long idx) const
    {
        if (size_t(idx) < keys.size())
            return true;
        Complete();
        return size_t(idx) < keys.size();
    }
    bool IsDeleted(size_t idx) const { return std::binary_search(deleted.begin(), deleted.end(), idx); }
    long PositionOf(size_t idx) const
    {
        return long(idx - size_t(std::lower_bound(deleted.begin(), deleted.end(), idx) - deleted.begin()));
    }
    size_t IndexOf(long position) const
    {
        size_t idx = size_t(position);
        for (size_t d : deleted) {
            if (d <= idx)
                ++idx;
            else
                break;
        }
        return idx;
    }
    void MarkDeleted(size_t idx)
    {
        const auto it = std::lower_bound(deleted.begin(), deleted.end(), idx);
        if (it == deleted.end() || *it != idx)
            deleted.insert(it, idx);
    }
    Bookmark BookmarkOf(size_t idx) const
    {
        return Bookmark((generation << kBookmarkShift) | (uint64_t(idx) + 1));
    }

    void RequireOpen() const
    {
        if (!open)
            throw Error(kErrGeneric, QStringLiteral("The record set is not open."));
        if (!db->IsOpen())
            throw Error(kErrGeneric, QStringLiteral("The database of the record set is closed."));
    }

    bool CanUpdate() const { return open && !readOnly && db && db->CanUpdate(); }

    void RequireUpdatable() const
    {
        RequireOpen();
        // A set of a read-only database gives the engine's read-only error, as its statements do.
        if (db && !db->CanUpdate())
            throw Error(kErrReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
        if (!CanUpdate())
            throw Error(kErrNotUpdatable, QStringLiteral("Database or object is read-only."));
    }

    // A record to read the bookmark of, to edit or to delete.
    void RequireCurrent() const
    {
        if (curDeleted)
            throw RecordDeleted();
        if (!curValid)
            throw NoCurrentRecord();
    }

    // Hands the column at i to out as the set reads it: out.Null(), out(short), out(int),
    // out(double), out(bool) or out.Text(utf8, bytes) (utf8 null when the engine gave none).
    template <class Out>
    static void ConvertColumn(sqlite3_stmt* st, int i, const Col& c, Out& out)
    {
        const int storage = sqlite3_column_type(st, i);
        if (storage == SQLITE_NULL)
            return out.Null();
        if (c.byStorage) {
            switch (storage) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(st, i);
                if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
                    return out(int(v));
                return out(double(v));
            }
            case SQLITE_FLOAT: return out(sqlite3_column_double(st, i));
            default: break;
            }
        } else {
            switch (c.info.type) {
            case dbBoolean:
                if (storage == SQLITE_TEXT)
                    return out(Value(TextOf(st, i)).ToBool());
                return out(sqlite3_column_double(st, i) != 0.0);
            case dbByte:
            case dbInteger: {
                const sqlite3_int64 v = sqlite3_column_int64(st, i);
                if (v >= -32768 && v <= 32767)
                    return out(short(v));
                return out(int(std::clamp<sqlite3_int64>(v, INT32_MIN, INT32_MAX)));
            }
            case dbLong: {
                if (storage == SQLITE_FLOAT)
                    return out(sqlite3_column_double(st, i));
                const sqlite3_int64 v = sqlite3_column_int64(st, i);
                if (v >= INT32_MIN && v <= INT32_MAX)
                    return out(int(v));
                return out(double(v));
            }
            case dbSingle:
            case dbDouble:
            case dbCurrency: return out(sqlite3_column_double(st, i));
            default: break;
            }
        }
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        out.Text(p, p ? sqlite3_column_bytes(st, i) : 0);
    }

    static QString TextOf(sqlite3_stmt* st, int i)
    {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        return p ? QString::fromUtf8(p, sqlite3_column_bytes(st, i)) : QString();
    }

    // Field descriptions from a prepared statement's result columns.
    void DescribeColumns(sqlite3_stmt* st)
    {
        cols.clear();
        columnOfName.clear();
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i) {
            Col c;
            c.name = QString::fromUtf8(sqlite3_column_name(st, i));
            const char* originTable = sqlite3_column_table_name(st, i);
            const char* originColumn = sqlite3_column_origin_name(st, i);
            const detail::ColumnMeta* m = nullptr;
            detail::TableMeta other;
            if (originTable && originColumn) {
                const QString t = QString::fromUtf8(originTable);
                const QString col = QString::fromUtf8(originColumn);
                if (keyed && SameName(t, table)) {
                    m = meta.Find(col);
                    c.writable = m != nullptr;
                } else if (const detail::TableMeta* tm = detail::FindTable(Conn(), t)) {
                    other = *tm;
                    m = other.Find(col);
                }
                c.info.sourceTable = m ? (keyed && c.writable ? meta.name : other.name) : t;
                c.info.sourceField = m ? m->name : col;
            }
            if (m) {
                c.info.name = c.name;
                c.info.type = m->type;
                c.info.size = m->size;
                c.info.attributes = m->attributes;
                c.info.allowZeroLength = m->allowZeroLength;
                c.info.defaultValue = m->defaultValue;
                c.info.required = m->required;
                c.info.ordinalPosition = short(i);
            } else {
                c.byStorage = true;
                c.info.name = c.name;
                const char* decl = sqlite3_column_decltype(st, i);
                c.info.type = dbText;
                c.info.size = 255;
                if (decl) {
                    const QString d = QString::fromUtf8(decl).toUpper();
                    if (d.startsWith(QLatin1String("INT")))
                        c.info.type = dbLong;
                    else if (d.contains(QLatin1String("DOUBLE")) || d.contains(QLatin1String("FLOAT"))
                             || d.contains(QLatin1String("REAL")))
                        c.info.type = dbDouble;
                }
                if (c.info.type != dbText)
                    c.info.size = DefaultSizeOf(c.info.type);
                c.info.ordinalPosition = short(i);
            }
            cols.push_back(std::move(c));
        }
    }

    // The order with its ordinals (ORDER BY 2) naming the columns of the set's own select
    // list: the key statement selects the rowid alone.
    QString OwnColumnsOrder(const QString& order) const
    {
        std::vector<QString> columns;
        return detail::ReplaceOrderOrdinals(order, [&](int k) {
            if (columns.empty())
                columns = ColumnExpressions();
            if (k < 1 || size_t(k) > columns.size())
                throw ErrorFromEngine(SQLITE_ERROR, QStringLiteral("ORDER BY term out of range - should be between 1 "
                                                                   "and %1").arg(cols.size()));
            return columns[size_t(k - 1)];
        });
    }

    // The expression of each column of the select list, "*" spelt out.
    std::vector<QString> ColumnExpressions() const
    {
        const std::vector<QString> items = detail::SelectListItems(selectList);
        const auto star = [](const QString& item) {
            return item == QLatin1String("*") || item.endsWith(QLatin1String(".*"));
        };
        const size_t stars = size_t(std::count_if(items.begin(), items.end(), star));
        const size_t plain = items.size() - stars;
        if (cols.size() < plain || (stars > 0 && (cols.size() - plain) % stars != 0)
            || (stars == 0 && cols.size() != plain))
            return {};
        const size_t perStar = stars > 0 ? (cols.size() - plain) / stars : 0;
        std::vector<QString> out;
        for (const QString& item : items) {
            if (!star(item)) {
                out.push_back(item);
                continue;
            }
            for (size_t j = 0; j < perStar; ++j) {
                const Col& c = cols[out.size()];
                out.push_back(Bracket(c.info.sourceField.isEmpty() ? c.name : c.info.sourceField));
            }
        }
        return out;
    }

    // The column of a name as the caller writes it, remembered until the columns change.
    int FindColumn(const QString& rawName) const
    {
        const auto it = columnOfName.constFind(rawName);
        if (it != columnOfName.constEnd())
            return *it;
        const int found = LookUpColumn(rawName);
        columnOfName.insert(rawName, found);
        return found;
    }

    int LookUpColumn(const QString& rawName) const
    {
        QString name = rawName.trimmed();
        // [Table].[Field] or Table.Field
        QString tablePart;
        const qsizetype dot = name.indexOf(QLatin1String("].["));
        if (dot > 0) {
            tablePart = detail::StripBrackets(name.left(dot + 1));
            name = name.mid(dot + 2);
        }
        name = detail::StripBrackets(name);
        if (tablePart.isEmpty() && !name.contains(QLatin1Char(']'))) {
            const qsizetype d = name.indexOf(QLatin1Char('.'));
            if (d > 0 && FindByName(name) < 0) {
                tablePart = name.left(d);
                name = name.mid(d + 1);
            }
        }
        if (!tablePart.isEmpty()) {
            for (size_t i = 0; i < cols.size(); ++i)
                if (SameName(cols[i].info.sourceTable, tablePart) && SameName(cols[i].info.sourceField, name))
                    return int(i);
            return -1;
        }
        return FindByName(name);
    }

    int FindByName(const QString& name) const
    {
        for (size_t i = 0; i < cols.size(); ++i)
            if (SameName(cols[i].name, name))
                return int(i);
        for (size_t i = 0; i < cols.size(); ++i)
            if (SameName(cols[i].info.sourceField, name))
                return int(i);
        return -1;
    }

    int RequireColumn(const QString& name) const
    {
        const int i = FindColumn(name);
        if (i < 0)
            throw Error(kErrItemNotFound,
                        QStringLiteral("Item not found in this collection (%1).").arg(name));
        return i;
    }

    // Members
    Value MemberValue(const FieldExchange::Binding& b) const
    {
        switch (b.kind) {
        case FieldExchange::Kind::Long: return Value(int(*static_cast<int32_t*>(b.member)));
        case FieldExchange::Kind::Short: return Value(*static_cast<short*>(b.member));
        case FieldExchange::Kind::Double: return Value(*static_cast<double*>(b.member));
        case FieldExchange::Kind::Bool: return Value(*static_cast<bool*>(b.member));
        case FieldExchange::Kind::Text: return Value(*static_cast<QString*>(b.member));
        }
        return Value();
    }

    static void SetMember(const FieldExchange::Binding& b, const Value& v)
    {
        try {
            switch (b.kind) {
            case FieldExchange::Kind::Long: *static_cast<int32_t*>(b.member) = v.ToLong(); break;
            case FieldExchange::Kind::Short: *static_cast<short*>(b.member) = v.ToShort(); break;
            case FieldExchange::Kind::Double: *static_cast<double*>(b.member) = v.ToDouble(); break;
            case FieldExchange::Kind::Bool: *static_cast<bool*>(b.member) = v.ToBool(); break;
            case FieldExchange::Kind::Text: *static_cast<QString*>(b.member) = v.ToText(); break;
            }
        } catch (const Error&) {
            SetMember(b, Value());
        }
    }

    // The current record's values.
    const std::vector<Value>& Cur() const
    {
        if (curRow != kNoRow) {
            cur.resize(cols.size());
            curRows->Unpack(curRow, cur);
            curRow = kNoRow;
        }
        return cur;
    }

    // The held rows go; the current record keeps its values.
    void ClearRows()
    {
        Cur();
        rows.Clear();
    }

    // A forward-only walk has left held row k.
    void LetGo(size_t k)
    {
        if (curRow != kNoRow && curRows == &rows.ChunkOf(k) && rows.ReleasesChunk(k))
            Cur();
        rows.LetGo(k);
    }

    void LoadMembers()
    {
        const auto& bs = fx.Bindings();
        if (curRow != kNoRow) {
            curRows->ToMembers(curRow, cols.size(), [this](size_t i) { return cols[i].binding; }, bs, SetMember);
            return;
        }
        for (const Col& c : cols)
            if (c.binding >= 0)
                SetMember(bs[size_t(c.binding)], cur[size_t(&c - cols.data())]);
    }

    void SnapshotMembers()
    {
        memberSnapshot.clear();
        for (const auto& b : fx.Bindings())
            memberSnapshot.push_back(MemberValue(b));
    }

    detail::StatementCache::Lease Prepared(const QString& sql) const
    {
        return Conn().statements.Acquire(Handle(), sql);
    }

    // The record being left holds its values itself before the block it names is read anew.
    void KeepLeaving()
    {
        if (leaving.row != kNoRow) {
            leaving.values.resize(cols.size());
            block.Unpack(leaving.row, leaving.values);
            leaving.row = kNoRow;
        }
    }
    void Unpin(size_t idx)
    {
        if (pinned.idx == idx)
            pinned = HeldRow();
    }

    void ForgetBlock()
    {
        Cur();
        KeepLeaving();
        block.Reset(0);
        blockSize = 1;
    }

    // The row of the statement, its columns from first on, as row k of the block.
    void PackRow(sqlite3_stmt* st, int first, size_t k)
    {
        block.Begin(k);
        for (size_t i = 0; i < cols.size(); ++i)
            ConvertColumn(st, first + int(i), cols[i], block);
    }

    void TakeBlockRow(size_t k)
    {
        curRows = &block;
        curRow = k;
        curVersion = blockVersion;
    }

    // Fetches the rows of keys[first ... first + n - 1] in the order of their keys, within one
    // read transaction (the caller's when one is open).
    void FetchBlock(size_t first, size_t n)
    {
        std::vector<std::pair<int64_t, size_t>> order(n);
        for (size_t i = 0; i < n; ++i)
            order[i] = {keys[first + i], i};
        std::sort(order.begin(), order.end());
        Cur();
        KeepLeaving();
        block.Reset(n);
        blockFirst = first;
        blockStamp = detail::StampOf(Conn());
        OwnTransaction transaction(*this, OwnTransaction::Read);
        const int rc = n < kKeysPerStatement ? FetchKeyByKey(order)
                       : joinSql.isEmpty()     ? FetchByChunks(order)
                                               : FetchByJoin(order);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW)
            blockVersion = detail::ForeignVersion(Conn());
        transaction.Commit();
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            ForgetBlock();
            detail::ThrowLast(Handle(), rc);
        }
    }

    // The block's rows by the one-row statement; the last step's result code.
    int FetchKeyByKey(const std::vector<std::pair<int64_t, size_t>>& order)
    {
        int rc = SQLITE_DONE;
        auto lease = Prepared(fetchSql);
        sqlite3_stmt* st = lease->Handle();
        for (size_t i = 0; i < order.size() && (rc == SQLITE_DONE || rc == SQLITE_ROW); ++i) {
            sqlite3_bind_int64(st, 1, order[i].first);
            rc = sqlite3_step(st);
            if (rc == SQLITE_ROW)
                PackRow(st, 0, order[i].second);
            const int reset = sqlite3_reset(st);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE && reset != SQLITE_OK)
                rc = reset;
        }
        return rc;
    }

    // The row of the statement's current key (column 0) as the row of every entry of order
    // from hint on that lists it; hint moves past them. The rows come in the order of their
    // keys as a rule.
    using OrderIt = std::vector<std::pair<int64_t, size_t>>::const_iterator;
    void TakeKeyedRow(sqlite3_stmt* st, OrderIt begin, OrderIt end, OrderIt& hint)
    {
        const int64_t key = sqlite3_column_int64(st, 0);
        if (hint == end || hint->first != key)
            hint = std::lower_bound(begin, end, std::make_pair(key, size_t(0)));
        if (hint != end && hint->first == key)
            PackRow(st, 1, hint->second);
        for (auto same = hint; hint != end && hint->first == key; ++hint)
            block.Same(hint->second, same->second);
    }

    // The block's rows by one statement over the bound key list.
    int FetchByJoin(const std::vector<std::pair<int64_t, size_t>>& order)
    {
        auto lease = Prepared(joinSql);
        sqlite3_stmt* st = lease->Handle();
        const detail::RowidList list{order.data(), order.size()};
        sqlite3_bind_pointer(st, 1, const_cast<detail::RowidList*>(&list), detail::kRowidListType, nullptr);
        auto hint = order.begin();
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            TakeKeyedRow(st, order.begin(), order.end(), hint);
        const int reset = sqlite3_reset(st);
        sqlite3_bind_null(st, 1);
        return rc != SQLITE_DONE && reset != SQLITE_OK ? reset : rc;
    }

    // The block's rows kKeysPerStatement keys per statement; a last short chunk repeats its
    // last key. A key listed twice gets its row twice.
    int FetchByChunks(const std::vector<std::pair<int64_t, size_t>>& order)
    {
        int rc = SQLITE_DONE;
        auto lease = Prepared(chunkSql);
        sqlite3_stmt* st = lease->Handle();
        const auto begin = order.begin();
        for (size_t at = 0; at < order.size() && rc == SQLITE_DONE; at += kKeysPerStatement) {
            const size_t m = std::min(kKeysPerStatement, order.size() - at);
            for (size_t j = 0; j < kKeysPerStatement; ++j)
                sqlite3_bind_int64(st, int(j + 1), order[at + std::min(j, m - 1)].first);
            const auto chunkBegin = begin + ptrdiff_t(at);
            const auto chunkEnd = chunkBegin + ptrdiff_t(m);
            auto hint = chunkBegin;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW)
                TakeKeyedRow(st, chunkBegin, chunkEnd, hint);
            const int reset = sqlite3_reset(st);
            if (rc != SQLITE_DONE && reset != SQLITE_OK)
                rc = reset;
        }
        return rc;
    }

    // Loads the row at idx; false when it is gone. A walk (idx next to the block read
    // last, in either direction) reads the following keys with it in a block that doubles
    // while the walk goes on; any other move, and a walk whose block went stale, reads one
    // row. fresh: read from the file even when the block holds the row.
    bool Load(size_t idx, bool fresh = false)
    {
        if (!keyed) {
            const size_t k = size_t(keys[idx]);
            if (!rows.Has(k))
                throw NoCurrentRecord();   // let go by a forward-only walk
            curRows = &rows.ChunkOf(k);
            curRow = HeldRows::RowInChunk(k);
            return true;
        }
        const size_t n = block.Size();
        const bool valid = n > 0 && blockStamp == detail::StampOf(Conn());
        if (valid && !fresh && idx >= blockFirst && idx < blockFirst + n) {
            if (!block.Has(idx - blockFirst))
                return false;
            TakeBlockRow(idx - blockFirst);
            return true;
        }
        const bool forward = n > 0 && idx == blockFirst + n;
        const bool backward = n > 0 && idx + 1 == blockFirst;
        if (!fresh && valid && (forward || backward)) {
            blockSize = std::min(blockSize * 2, kMaxBlock);
            const size_t size = size_t(Size());
            const size_t first = forward ? idx : idx + 1 - std::min(blockSize, idx + 1);
            const size_t count = forward ? std::min(blockSize, size - idx) : idx + 1 - first;
            FetchBlock(first, count);
            if (!block.Has(idx - blockFirst))
                return false;
            TakeBlockRow(idx - blockFirst);
            return true;
        }
        // One row; it starts the block a walk goes on from.
        blockSize = 1;
        auto lease = Prepared(fetchSql);
        sqlite3_stmt* st = lease->Handle();
        sqlite3_bind_int64(st, 1, keys[idx]);
        const detail::DataStamp stamp = detail::StampOf(Conn());
        Cur();
        KeepLeaving();
        block.Reset(1);
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            PackRow(st, 0, 0);
            blockVersion = detail::ForeignVersion(Conn());   // while the row's read is open
        }
        const int reset = sqlite3_reset(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            ForgetBlock();
            detail::ThrowLast(Handle(), reset != SQLITE_OK ? reset : rc);
        }
        blockFirst = idx;
        blockStamp = stamp;
        if (rc != SQLITE_ROW)
            return false;
        TakeBlockRow(0);
        return true;
    }

    void SetBOF()
    {
        pos = -1;
        curValid = false;
        curDeleted = false;
    }
    void SetEOF()
    {
        Complete();
        pos = Size();
        curValid = false;
        curDeleted = false;
    }

    // Makes idx current; a record that is gone is marked deleted and the move goes on in
    // `direction` (0: fails).
    void GoTo(long idx, int direction, bool fresh = false)
    {
        if (!keyed) {
            GoToRow(idx, direction, fresh);
            return;
        }
        if (fresh)
            Unpin(size_t(idx));
        const bool away = idx != pos && curValid && !curDeleted;
        if (!away) {
            GoToRow(idx, direction, fresh);
            return;
        }
        leaving = HeldRow();
        leaving.idx = size_t(pos);
        leaving.version = curVersion;
        if (curRow != kNoRow && curRows == &block)
            leaving.row = curRow;
        else
            leaving.values.swap(cur);
        try {
            GoToRow(idx, direction, fresh);
        } catch (...) {
            // Still on the record: it keeps its values.
            if (curValid && pos == long(leaving.idx) && leaving.row == kNoRow && curRow == kNoRow)
                cur.swap(leaving.values);
            leaving = HeldRow();
            throw;
        }
        // Another program changed the file since the record left was read: it is pinned. A
        // move that read no row (to BOF or EOF) asks the file itself.
        const int64_t now = curValid ? detail::ForeignVersion(Conn()) : detail::ForeignVersionNow(Conn());
        if (pinned.idx != leaving.idx && leaving.version >= 0 && now >= 0 && now != leaving.version) {
            KeepLeaving();
            pinned = std::move(leaving);
        }
        leaving = HeldRow();
    }

    void GoToRow(long idx, int direction, bool fresh)
    {
        while (idx >= 0 && Has(idx)) {
            if (!IsDeleted(size_t(idx))) {
                if (!fresh && pinned.idx == size_t(idx)) {
                    cur = pinned.values;
                    curRow = kNoRow;
                    curVersion = pinned.version;
                    pos = idx;
                    curValid = true;
                    curDeleted = false;
                    LoadMembers();
                    return;
                }
                if (Load(size_t(idx), fresh)) {
                    pos = idx;
                    curValid = true;
                    curDeleted = false;
                    LoadMembers();
                    return;
                }
                MarkDeleted(size_t(idx));
            }
            if (direction == 0)
                throw RecordDeleted();
            idx += direction;
        }
        if (idx < 0)
            SetBOF();
        else
            SetEOF();
    }

    void CancelEdit()
    {
        if (editMode == dbEditNone)
            return;
        editMode = dbEditNone;
        editValues.clear();
        setFlags.clear();
        memberSnapshot.clear();
        if (curValid && !curDeleted)
            LoadMembers();
    }

    // A transaction of one call, where the caller has none open (inside the caller's it does
    // nothing). Read: what the call reads is of one state of the file; leaving commits it.
    // Write: an edit or a delete with the test that the stored row is unchanged, begun with the
    // write lock so that no other program commits in between; leaving without Commit rolls it
    // back.
    class OwnTransaction {
    public:
        enum Kind { Read, Write };
        OwnTransaction(const Impl& d, Kind kind)
            : m_d(d), m_kind(kind), m_own(sqlite3_get_autocommit(d.Handle()) != 0)
        {
            if (m_own)
                m_d.Prepared(m_kind == Read ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"))->Step();
        }
        ~OwnTransaction()
        {
            if (m_own && sqlite3_get_autocommit(m_d.Handle()) == 0) {
                try {
                    m_d.Prepared(m_kind == Read ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"))->Step();
                } catch (const Error&) {
                }
            }
        }
        OwnTransaction(const OwnTransaction&) = delete;
        OwnTransaction& operator=(const OwnTransaction&) = delete;
        void Commit()
        {
            // Where the commit fails, leaving rolls a write transaction back; a read one is not
            // ended again.
            const bool own = m_own;
            if (m_kind == Read)
                m_own = false;
            if (own && sqlite3_get_autocommit(m_d.Handle()) == 0)
                m_d.Prepared(QStringLiteral("COMMIT"))->Step();
            m_own = false;
        }

    private:
        const Impl& m_d;
        Kind m_kind;
        bool m_own;
    };
    bool RequireUnchanged(bool deleting);

    void RunKeys();
    bool StartKeysInBackground();
    void CompleteKeys();
    void ReadKeys(sqlite3_stmt* whole);
    bool ReadKeysInTwoPasses(sqlite3_stmt* whole);
    void ReadAllKeys(sqlite3_stmt* whole);
    bool ReadAllKeysFromIndex();
    QString PlanOf(const QString& sql) const;
    void Build();
    int64_t SchemaVersion() const;
    QString KeyWhere(const QString& where) const;
    void Write();
    Value ConvertForColumn(const Col& c, const Value& v) const;
    bool Find(const QString& criterion, long start, int direction);
};

// ---------------------------------------------------------------------------------------------
// Opening

void Recordset::Impl::Build()
{
    const QString source = given.isEmpty() ? self->GetDefaultSQL() : given;
    if (source.trimmed().isEmpty())
        throw Error(kErrSyntax, QStringLiteral("The record set has no SQL statement or table."));
    if (!IsSelect(source) && described && described->source == source && described->schema == Conn().schema
        && described->schemaVersion == SchemaVersion()) {
        ForgetBlock();
        const QString filter = self->m_strFilter.trimmed();
        const QString sort = self->m_strSort.trimmed();
        const QString filterSql = filter.isEmpty() ? QString() : TranslateCriterion(filter);
        keyOrder = sort.isEmpty() ? QString() : OwnColumnsOrder(TranslateCriterion(sort));
        keyWhere = KeyWhere(filterSql);
        sqlRun = sqlHead + (filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter)
                 + (sort.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + sort);
        return;
    }
    described.reset();
    plans.clear();
    colsBound = false;
    cols.clear();
    columnOfName.clear();
    ClearRows();
    ForgetBlock();
    writeSql.clear();
    keyed = true;
    fallback = false;
    table.clear();
    const QString filter = self->m_strFilter.trimmed();
    const QString sort = self->m_strSort.trimmed();
    const QString filterSql = filter.isEmpty() ? QString() : TranslateCriterion(filter);
    const QString sortSql = sort.isEmpty() ? QString() : TranslateCriterion(sort);
    QString list;
    QString where;
    QString order;
    detail::SelectParts parts;
    bool plainSelect = false;

    if (!IsSelect(source)) {
        // A table: its bound columns, or all.
        const detail::TableMeta* tm = detail::FindTable(Conn(), source.trimmed());
        if (!tm)
            throw Error(kErrNoSuchTable,
                        QStringLiteral("The database engine cannot find the input table or query "
                                       "'%1'.").arg(detail::StripBrackets(source.trimmed())));
        meta = *tm;
        table = meta.name;
        if (fx.Bindings().empty()) {
            for (const auto& c : meta.columns)
                list += (list.isEmpty() ? QString() : QStringLiteral(",")) + Bracket(c.name);
        } else {
            for (const auto& b : fx.Bindings()) {
                if (!meta.Find(b.column))
                    throw Error(kErrTooFewParameters,
                                QStringLiteral("Too few parameters. Expected 1. (unknown field "
                                               "[%1] of [%2])").arg(b.column, table));
                list += (list.isEmpty() ? QString() : QStringLiteral(",")) + Bracket(b.column);
            }
        }
        where = filterSql;
        order = sortSql;
        sqlHead = QStringLiteral("SELECT ") + list + QStringLiteral(" FROM ") + Bracket(table);
        sqlRun = sqlHead + (filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter)
                 + (sort.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + sort);
    } else {
        const QString translated = TranslateSql(source);
        plainSelect = detail::SplitSelect(translated, parts);
        const detail::TableMeta* tm =
            plainSelect && !parts.singleTable.isEmpty() ? detail::FindTable(Conn(), parts.singleTable)
                                                        : nullptr;
        keyed = tm && !parts.distinct && parts.groupBy.isEmpty() && parts.having.isEmpty()
                && !parts.aggregate;
        if (keyed) {
            meta = *tm;
            table = meta.name;
            list = parts.list;
            where = parts.where;
            if (!filterSql.isEmpty())
                where = where.isEmpty() ? filterSql
                                        : QStringLiteral("(") + where + QStringLiteral(") AND (")
                                              + filterSql + QStringLiteral(")");
            order = sortSql.isEmpty() ? parts.orderBy : sortSql;
        }
        if (plainSelect) {
            QString w = parts.where;
            if (!filterSql.isEmpty())
                w = w.isEmpty() ? filterSql
                                : QStringLiteral("(") + w + QStringLiteral(") AND (") + filterSql
                                      + QStringLiteral(")");
            snapshotSql = QStringLiteral("SELECT ") + (parts.distinct ? QStringLiteral("DISTINCT ") : QString())
                          + parts.list + QStringLiteral(" FROM ") + parts.from
                          + (w.isEmpty() ? QString() : QStringLiteral(" WHERE ") + w)
                          + (parts.groupBy.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + parts.groupBy)
                          + (parts.having.isEmpty() ? QString() : QStringLiteral(" HAVING ") + parts.having);
            const QString o = sortSql.isEmpty() ? parts.orderBy : sortSql;
            if (!o.isEmpty())
                snapshotSql += QStringLiteral(" ORDER BY ") + o;
        } else {
            snapshotSql = QStringLiteral("SELECT * FROM (") + translated + QStringLiteral(")");
            if (!filterSql.isEmpty())
                snapshotSql += QStringLiteral(" WHERE ") + filterSql;
            if (!sortSql.isEmpty())
                snapshotSql += QStringLiteral(" ORDER BY ") + sortSql;
        }
        sqlRun = (filter.isEmpty() && sort.isEmpty()) ? source : snapshotSql;
        // A keyed SELECT whose condition or order names its own result columns is read as rows.
        fallback = keyed;
    }

    if (keyed) {
        fetchSql = QStringLiteral("SELECT ") + list + QStringLiteral(" FROM ") + Bracket(table)
                   + QStringLiteral(" WHERE rowid=?");
        chunkSql = QStringLiteral("SELECT rowid,") + list + QStringLiteral(" FROM ") + Bracket(table)
                   + QStringLiteral(" WHERE rowid IN (?") + QStringLiteral(",?").repeated(kKeysPerStatement - 1)
                   + QStringLiteral(")");
        // Names of the list that the join's function would make ambiguous (rowid) leave the
        // statements by chunks.
        joinSql = QStringLiteral("SELECT k.kavro_rowid,") + list + QStringLiteral(" FROM kavro_rowids(?) AS k CROSS JOIN ")
                  + Bracket(table) + QStringLiteral(" WHERE ") + Bracket(table) + QStringLiteral(".rowid=k.kavro_rowid");
        try {
            Prepared(joinSql);
        } catch (const Error&) {
            joinSql.clear();
        }
        // A cached statement prepared before a change of the table's structure describes
        // the old columns until it is stepped: one step without a row prepares it again then.
        {
            auto lease = Prepared(fetchSql);
            sqlite3_stmt* st = lease->Handle();
            sqlite3_bind_null(st, 1);
            const int rc = sqlite3_step(st);
            if (rc != SQLITE_DONE && rc != SQLITE_ROW)
                detail::ThrowLast(Handle(), sqlite3_reset(st));
            sqlite3_reset(st);
            DescribeColumns(st);
        }
        keyWhere = KeyWhere(where);
        selectList = list;
        keyOrder = OwnColumnsOrder(order);
        if (!IsSelect(source))
            described = Described{source, Conn().schema, SchemaVersion()};
    }
}

int64_t Recordset::Impl::SchemaVersion() const
{
    auto st = Prepared(QStringLiteral("PRAGMA schema_version"));
    return st->Step() ? int64_t(st->Int64(0)) : -1;
}

QString Recordset::Impl::KeyWhere(const QString& where) const
{
    return where.isEmpty() ? where : detail::AddLikeRanges(where, [this](const QString& qualifier, const QString& column) {
        if (!qualifier.isEmpty() && qualifier.compare(table, Qt::CaseInsensitive) != 0)
            return false;
        const detail::ColumnMeta* c = meta.Find(column);
        return c && (c->type == dbText || c->type == dbMemo);
    });
}

void Recordset::Impl::RunKeys()
{
    reader.reset();
    keys.clear();
    deleted.clear();
    ClearRows();
    ForgetBlock();
    pinned = HeldRow();
    generation = NextGeneration();
    if (keyed) {
        QString sql = QStringLiteral("SELECT rowid FROM ") + Bracket(table);
        if (!keyWhere.isEmpty())
            sql += QStringLiteral(" WHERE ") + keyWhere;
        // With a filter, plain sort columns are sorted after the scan (see ScanThenSortOrder).
        if (!keyOrder.isEmpty())
            sql += QStringLiteral(" ORDER BY ")
                   + (keyWhere.isEmpty() ? keyOrder : detail::ScanThenSortOrder(keyOrder))
                   + QStringLiteral(",rowid");
        else
            sql += QStringLiteral(" ORDER BY rowid");
        std::optional<detail::StatementCache::Lease> prepared;
        try {
            prepared.emplace(Prepared(sql));
        } catch (const Error&) {
            if (!fallback)
                throw;
            keyed = false;
            readOnly = true;
            RunKeys();
            return;
        }
        sqlite3_stmt* whole = (*prepared)->Handle();
        if (keyWhere.isEmpty() && keyOrder.isEmpty())
            ReadAllKeys(whole);
        else if (keyWhere.isEmpty() && StartKeysInBackground()) {
        } else if (keyWhere.isEmpty() || keyOrder.isEmpty() || !ReadKeysInTwoPasses(whole))
            ReadKeys(whole);
        // The statement has let its sorter go: the list keeps only what it holds, which leaves
        // the room a walk's blocks take.
        keys.Compact();
    } else {
        detail::Statement st(Handle(), snapshotSql);
        DescribeColumns(st.Handle());
        sqlite3_stmt* h = st.Handle();
        int rc;
        while ((rc = sqlite3_step(h)) == SQLITE_ROW) {
            keys.push_back(int64_t(rows.Size()));
            PackedRows& chunk = rows.Add();
            for (size_t i = 0; i < cols.size(); ++i)
                ConvertColumn(h, int(i), cols[i], chunk);
        }
        if (rc != SQLITE_DONE)
            detail::ThrowLast(Handle(), sqlite3_reset(h));
        rows.Compact();
    }
    // Bind members to their columns.
    if (!keyed || !colsBound) {
        for (Col& c : cols)
            c.binding = -1;
        const auto& bs = fx.Bindings();
        for (size_t b = 0; b < bs.size(); ++b) {
            const int i = FindColumn(bs[b].column);
            if (i < 0)
                throw Error(kErrItemNotFound,
                            QStringLiteral("Item not found in this collection (%1).").arg(bs[b].column));
            cols[size_t(i)].binding = int(b);
        }
        colsBound = keyed;
    }
    SetBOF();
    lastModified = 0;
    if (!keys.empty())
        GoTo(0, +1);
}

// The keys of a large table's set without filter, whose order is a list of its columns
// (ascending) that an index gives, whole or by its first columns: the first keys and the count at once, in one read
// transaction, the rest by a reader in the background (see detail::KeyReader). False, with
// nothing read, where the set is not such a set, the table is smaller or this connection is
// inside a transaction (the reader would not see what it changed).
bool Recordset::Impl::StartKeysInBackground()
{
    const detail::KeyReadSizes& sizes = detail::KeyReadTuning();
    if (!sqlite3_get_autocommit(Handle()) || Conn().exclusive || Conn().path.isEmpty())
        return false;
    detail::KeyOrder order;
    order.table = Bracket(table);
    order.orderBy = keyOrder;
    for (QString term : keyOrder.split(QLatin1Char(','))) {
        term = term.trimmed();
        if (term.endsWith(QLatin1String(" ASC"), Qt::CaseInsensitive))
            term = term.left(term.size() - 4).trimmed();
        // A column by its name, bare or in brackets.
        const bool bracketed = term.startsWith(QLatin1Char('[')) && term.endsWith(QLatin1Char(']'));
        const QString name = bracketed ? term.mid(1, term.size() - 2) : term;
        const bool plain = std::all_of(name.begin(), name.end(), [bracketed](QChar ch) {
            return bracketed ? ch != QLatin1Char('[') && ch != QLatin1Char(']')
                             : ch.isLetterOrNumber() || ch == QLatin1Char('_');
        });
        const detail::ColumnMeta* c = plain && !name.isEmpty() ? meta.Find(name) : nullptr;
        if (!c)
            return false;
        order.columns << Bracket(c->name);
    }
    {
        auto range = Prepared(QStringLiteral("SELECT (SELECT min(rowid) FROM %1),(SELECT max(rowid) FROM %1)").arg(order.table));
        if (!range->Step() || uint64_t(range->Int64(1)) - uint64_t(range->Int64(0)) < sizes.backgroundRows)
            return false;
    }
    // The order comes from an index: whole, or its first columns, each group of theirs sorted
    // by the engine as it is read (a block sort) for the rest.
    const QString afterPlan = PlanOf(order.AfterSql());
    const QString orderPlan = PlanOf(QStringLiteral("SELECT rowid FROM ") + order.table + QStringLiteral(" ORDER BY ")
                                     + keyOrder + QStringLiteral(",rowid"));
    const auto sorts = [](const QString& plan, bool& grouped) {
        for (const QStringView line : QStringView(plan).split(QLatin1Char('\n'))) {
            if (!line.contains(QLatin1String("TEMP B-TREE")))
                continue;
            if (!line.contains(QLatin1String("RIGHT PART OF ORDER BY")) && !line.contains(QLatin1String("LAST TERM"))
                && !line.contains(QLatin1String(" TERMS OF ORDER BY")))
                return true;
            grouped = true;
        }
        return false;
    };
    if (afterPlan.isEmpty() || orderPlan.isEmpty() || sorts(afterPlan, order.grouped) || sorts(orderPlan, order.grouped)
        || !afterPlan.contains(QLatin1String("SEARCH")))
        return false;
    OwnTransaction transaction(*this, OwnTransaction::Read);
    int64_t count = 0;
    {
        auto st = Prepared(QStringLiteral("SELECT count(*) FROM ") + order.table);
        count = st->Step() ? int64_t(st->Int64(0)) : 0;
    }
    if (count < int64_t(sizes.backgroundRows))
        return false;
    detail::KeyBoundary boundary;
    {
        auto lease = Prepared(order.FirstSql());
        sqlite3_stmt* st = lease->Handle();
        sqlite3_bind_int64(st, 1, int64_t(std::max<size_t>(1, sizes.first)));
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            keys.push_back(sqlite3_column_int64(st, 0));
            if (keys.size() == std::max<size_t>(1, sizes.first))
                boundary.Take(st, int(order.columns.size()));
        }
        if (rc != SQLITE_DONE) {
            keys.clear();
            detail::ThrowLast(Handle(), sqlite3_reset(st));
        }
    }
    const uint32_t counter = detail::ChangeCounter(Handle());
    transaction.Commit();
    if (boundary.empty() || int64_t(keys.size()) >= count)
        return true;
    announced = long(count);
    readerOrder = order;
    reader = std::make_unique<detail::KeyReader>(Conn().path, order, keys, std::move(boundary), counter);
    return true;
}

// Takes over what the reader read; where it stopped early (the file changed, or it failed),
// reads the rest after its boundary, in the file's state now, leaving out keys listed
// already.
void Recordset::Impl::CompleteKeys()
{
    detail::KeyReader::Result result = reader->Finish();
    reader.reset();
    keys = std::move(result.keys);
    if (!result.complete) {
        KeyList rest;
        {
            OwnTransaction transaction(*this, OwnTransaction::Read);
            detail::ReadKeysAfter(Handle(), readerOrder, result.boundary, rest, 0);
            transaction.Commit();
        }
        if (!rest.empty()) {
            std::vector<int64_t> listed;
            listed.reserve(keys.size());
            for (size_t i = 0; i < keys.size(); ++i)
                listed.push_back(keys[i]);
            std::sort(listed.begin(), listed.end());
            for (size_t i = 0; i < rest.size(); ++i)
                if (!std::binary_search(listed.begin(), listed.end(), rest[i]))
                    keys.push_back(rest[i]);
        }
    }
    keys.Compact();
}

// The rowids of the statement's rows into keys.
void Recordset::Impl::ReadKeys(sqlite3_stmt* st)
{
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        keys.push_back(sqlite3_column_int64(st, 0));
    if (rc != SQLITE_DONE)
        detail::ThrowLast(Handle(), sqlite3_reset(st));
}

// The planner's plan of a statement of the set's table, its steps one a line; empty when it
// cannot be prepared.
QString Recordset::Impl::PlanOf(const QString& sql) const
{
    auto it = plans.find(sql);
    if (it == plans.end()) {
        QString plan;
        try {
            detail::Statement st(Handle(), QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
            while (st.Step())
                plan += st.Text(st.ColumnCount() - 1) + QLatin1Char('\n');
        } catch (const Error&) {
            plan.clear();
        }
        it = plans.insert(sql, plan);
    }
    return *it;
}

// The keys of a set without filter or order: a small table's by the statement, a larger one's
// from an index where it can (ReadAllKeysFromIndex).
void Recordset::Impl::ReadAllKeys(sqlite3_stmt* whole)
{
    int rc = SQLITE_DONE;
    while (keys.size() < kSmallTable && (rc = sqlite3_step(whole)) == SQLITE_ROW)
        keys.push_back(sqlite3_column_int64(whole, 0));
    if (keys.size() < kSmallTable) {
        if (rc != SQLITE_DONE)
            detail::ThrowLast(Handle(), sqlite3_reset(whole));
        return;
    }
    sqlite3_reset(whole);
    keys.clear();
    if (!ReadAllKeysFromIndex())
        ReadKeys(whole);
}

// All the keys of a set without filter or order, in rowid order, from the narrowest index of
// the table where the planner scans one for them (its entries are narrower than the table's
// rows): each rowid marks its bit in a map of their span, which is read out in order. False,
// with nothing read, where the table has no such index or its rowids lie far apart.
bool Recordset::Impl::ReadAllKeysFromIndex()
{
    const QString scan = QStringLiteral("SELECT rowid FROM ") + Bracket(table);
    if (!PlanOf(scan).contains(QLatin1String("COVERING INDEX")))
        return false;
    OwnTransaction transaction(*this, OwnTransaction::Read);
    int64_t low = 0, high = 0, count = 0;
    {
        auto range = Prepared(QStringLiteral("SELECT (SELECT min(rowid) FROM %1),(SELECT max(rowid) FROM %1),"
                                             "(SELECT count(*) FROM %1)").arg(Bracket(table)));
        if (!range->Step())
            return false;
        low = range->Int64(0);
        high = range->Int64(1);
        count = range->Int64(2);
    }
    if (count == 0)
        return true;
    const uint64_t span = uint64_t(high) - uint64_t(low);
    if (span / 64 > uint64_t(count))
        return false;
    std::vector<uint64_t> bits(size_t(span / 64 + 1), 0);
    {
        auto lease = Prepared(scan);
        sqlite3_stmt* st = lease->Handle();
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const uint64_t at = uint64_t(sqlite3_column_int64(st, 0)) - uint64_t(low);
            if (at <= span)
                bits[size_t(at >> 6)] |= uint64_t(1) << (at & 63);
        }
        if (rc != SQLITE_DONE)
            detail::ThrowLast(Handle(), sqlite3_reset(st));
    }
    transaction.Commit();
    for (size_t w = 0; w < bits.size(); ++w)
        for (uint64_t word = bits[w]; word != 0; word &= word - 1)
            keys.push_back(int64_t(uint64_t(low) + (uint64_t(w) << 6) + uint64_t(std::countr_zero(word))));
    return true;
}

// The keys of a filtered and ordered table set in two passes where an index gives the
// order, so that the sort of the whole statement is spared: the rowids the filter passes,
// then the table's order read from the index, keeping those rowids. Where the filter passes
// few of the rows it scanned, only those rows are sorted, by a join with their list. Each
// pass has the set's own condition or ORDER BY, so the plan decides the speed alone. False,
// with nothing read, where the table is small or no index gives the order.
bool Recordset::Impl::ReadKeysInTwoPasses(sqlite3_stmt* whole)
{
    {
        auto range = Prepared(QStringLiteral("SELECT (SELECT min(rowid) FROM %1),(SELECT max(rowid) FROM %1)")
                                  .arg(Bracket(table)));
        if (!range->Step() || uint64_t(range->Int64(1)) - uint64_t(range->Int64(0)) < kSmallTable)
            return false;
    }
    const QString orderSql = QStringLiteral("SELECT rowid FROM ") + Bracket(table) + QStringLiteral(" ORDER BY ")
                             + keyOrder + QStringLiteral(",rowid");
    // The order is read from an index where the planner sorts nothing for it.
    const QString plan = PlanOf(orderSql);
    if (plan.isEmpty() || plan.contains(QLatin1String("TEMP B-TREE")))
        return false;
    OwnTransaction transaction(*this, OwnTransaction::Read);
    KeyList passed;
    bool ascending = true;
    int scanned = 0;
    {
        auto lease = Prepared(QStringLiteral("SELECT rowid FROM ") + Bracket(table) + QStringLiteral(" WHERE ") + keyWhere);
        sqlite3_stmt* st = lease->Handle();
        sqlite3_stmt_status(st, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const int64_t key = sqlite3_column_int64(st, 0);
            ascending = ascending && (passed.empty() || key > passed[passed.size() - 1]);
            passed.push_back(key);
        }
        if (rc != SQLITE_DONE)
            detail::ThrowLast(Handle(), sqlite3_reset(st));
        scanned = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
    }
    if (passed.empty())
        return true;
    if (!ascending) {
        std::vector<int64_t> sorted;
        sorted.reserve(passed.size());
        for (size_t i = 0; i < passed.size(); ++i)
            sorted.push_back(passed[i]);
        std::sort(sorted.begin(), sorted.end());
        passed.clear();
        for (int64_t key : sorted)
            passed.push_back(key);
    }
    const size_t wanted = passed.size();
    // Reading the index costs a fraction of sorting a row; below about one row in eight the
    // sort of the rows passed is the cheaper.
    if (scanned > 0 && wanted * 8 >= size_t(scanned)) {
        const RowidSet set(std::move(passed));
        auto lease = Prepared(orderSql);
        sqlite3_stmt* st = lease->Handle();
        int rc = SQLITE_DONE;
        while (keys.size() < wanted && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            const int64_t key = sqlite3_column_int64(st, 0);
            if (set.Has(key))
                keys.push_back(key);
        }
        if (keys.size() < wanted && rc != SQLITE_DONE)
            detail::ThrowLast(Handle(), sqlite3_reset(st));
    } else {
        std::vector<std::pair<int64_t, size_t>> order(wanted);
        for (size_t i = 0; i < wanted; ++i)
            order[i] = {passed[i], i};
        passed.clear();
        std::optional<detail::StatementCache::Lease> lease;
        try {
            lease.emplace(Prepared(QStringLiteral("SELECT ") + Bracket(table) + QStringLiteral(".rowid FROM kavro_rowids(?) AS k CROSS JOIN ")
                                   + Bracket(table) + QStringLiteral(" WHERE ") + Bracket(table)
                                   + QStringLiteral(".rowid=k.kavro_rowid ORDER BY ") + detail::ScanThenSortOrder(keyOrder)
                                   + QStringLiteral(",") + Bracket(table) + QStringLiteral(".rowid")));
        } catch (const Error&) {
            // A sort term that the join makes ambiguous (rowid): the whole statement.
            ReadKeys(whole);
            transaction.Commit();
            return true;
        }
        sqlite3_stmt* st = (*lease)->Handle();
        const detail::RowidList list{order.data(), order.size()};
        sqlite3_bind_pointer(st, 1, const_cast<detail::RowidList*>(&list), detail::kRowidListType, nullptr);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            keys.push_back(sqlite3_column_int64(st, 0));
        const int reset = sqlite3_reset(st);
        sqlite3_bind_null(st, 1);
        if (rc != SQLITE_DONE)
            detail::ThrowLast(Handle(), reset != SQLITE_OK ? reset : rc);
    }
    transaction.Commit();
    return true;
}

Recordset::Recordset(Database* db) : m_impl(std::make_unique<Impl>())
{
    m_impl->self = this;
    m_impl->db = db;
}

Recordset::~Recordset()
{
    try {
        Close();
    } catch (...) {
    }
}

QString Recordset::GetDefaultDBName() const { return CurrentDatabasePath(); }
QString Recordset::GetDefaultSQL() const { return QString(); }
void Recordset::DoFieldExchange(FieldExchange&) {}

void Recordset::Open(int type, const QString& sql, int options)
{
    Close();
    Impl& d = *m_impl;
    Database* external = d.db;
    try {
        if (!external) {
            d.ownDb = std::make_unique<Database>();
            d.ownDb->Open(GetDefaultDBName(), false, (options & dbReadOnly) != 0);
            d.db = d.ownDb.get();
        } else if (!external->IsOpen()) {
            throw Error(kErrGeneric, QStringLiteral("The database of the record set is not open."));
        }
        d.type = type;
        d.options = options;
        d.given = sql;
        d.fx = FieldExchange();
        DoFieldExchange(d.fx);
        d.Build();
        d.readOnly = !d.keyed || type == dbOpenSnapshot || (options & dbReadOnly) || !d.db->CanUpdate();
        d.RunKeys();
        d.open = true;
    } catch (...) {
        d.reader.reset();
        d.ForgetBlock();
        d.writeSql.clear();
        d.described.reset();
        d.colsBound = false;
        d.ownDb.reset();
        d.db = external;
        d.keys.clear();
        d.ClearRows();
        throw;
    }
}

void Recordset::Close()
{
    Impl& d = *m_impl;
    if (!d.open && !d.ownDb)
        return;
    d.editMode = dbEditNone;
    d.reader.reset();
    d.ForgetBlock();
    d.block.Release();
    d.pinned = Impl::HeldRow();
    d.leaving = Impl::HeldRow();
    d.writeSql.clear();
    d.keys.clear();
    d.deleted.clear();
    d.ClearRows();
    d.cols.clear();
    d.columnOfName.clear();
    d.described.reset();
    d.colsBound = false;
    d.cur.clear();
    d.curRow = Impl::kNoRow;
    d.curValid = false;
    d.open = false;
    if (d.ownDb) {
        d.ownDb.reset();
        d.db = nullptr;
    }
}

bool Recordset::IsOpen() const { return m_impl->open; }

void Recordset::Requery()
{
    Impl& d = *m_impl;
    d.RequireOpen();
    d.CancelEdit();
    d.Build();
    d.readOnly = !d.keyed || d.type == dbOpenSnapshot || (d.options & dbReadOnly) || !d.db->CanUpdate();
    d.RunKeys();
}

// ---------------------------------------------------------------------------------------------
// Positions

void Recordset::MoveFirst()
{
    Impl& d = *m_impl;
    d.RequireOpen();
    d.CancelEdit();
    if (d.Count() == 0)
        throw NoCurrentRecord();
    d.GoTo(0, +1);
}

void Recordset::MoveLast()
{
    Impl& d = *m_impl;
    d.RequireOpen();
    d.CancelEdit();
    if (d.Count() == 0)
        throw NoCurrentRecord();
    d.Complete();
    d.GoTo(d.Size() - 1, -1);
}

void Recordset::MoveNext()
{
    Impl& d = *m_impl;
    d.RequireOpen();
    d.CancelEdit();
    // From a record just deleted the move goes on even when it was the last one left.
    if (d.pos >= d.Size() || (d.Count() == 0 && !d.curDeleted))
        throw NoCurrentRecord();
    const long left = d.pos;
    d.GoTo(d.pos + 1, +1);
    if ((d.options & dbForwardOnly) && !d.keyed && left >= 0)
        d.LetGo(size_t(d.keys[size_t(left)]));
}

void Recordset::MovePrev()
{
    Impl& d = *m_impl;
    d.RequireOpen();
    d.CancelEdit();
    if (d.pos < 0 || (d.Count() == 0 && !d.curDeleted))
        throw NoCurrentRecord();
    d.GoTo(d.pos - 1, -1);
}

void Recordset::Move(long rows)
{
    Impl& d = *m_impl;
    d.RequireOpen();
    d.CancelEdit();
    if (rows == 0) {
        if (!d.curValid || d.curDeleted)
            throw NoCurrentRecord();
        d.GoTo(d.pos, 0, true);
        return;
    }
    long target;
    if (d.pos < 0) {
        if (rows < 0)
            throw NoCurrentRecord();
        target = rows - 1;
    } else if (d.pos >= d.Size()) {
        if (rows > 0)
            throw NoCurrentRecord();
        target = d.Count() + rows;
    } else {
        const long p = d.PositionOf(size_t(d.pos));
        target = (d.curDeleted && rows > 0) ? p + rows - 1 : p + rows;
    }
    if (target < 0)
        d.SetBOF();
    else if (target >= d.Count())
        d.SetEOF();
    else
        d.GoTo(long(d.IndexOf(target)), rows > 0 ? +1 : -1);
}

void Recordset::ReadAgainIfChanged(int direction)
{
    Impl& d = *m_impl;
    d.RequireOpen();
    if (!d.keyed || !d.curValid || d.curDeleted || d.editMode != dbEditNone)
        return;
    const int64_t now = detail::ForeignVersionNow(d.Conn());
    if (now >= 0 && now == d.curVersion && d.pinned.idx != size_t(d.pos))
        return;
    d.GoTo(d.pos, direction < 0 ? -1 : +1, true);
}

bool Recordset::IsBOF() const
{
    const Impl& d = *m_impl;
    d.RequireOpen();
    return d.pos < 0 || d.Count() == 0;
}

bool Recordset::IsEOF() const
{
    const Impl& d = *m_impl;
    d.RequireOpen();
    return d.pos >= d.Size() || d.Count() == 0;
}

long Recordset::GetRecordCount() const
{
    const Impl& d = *m_impl;
    d.RequireOpen();
    return d.Count();
}

long Recordset::GetAbsolutePosition() const
{
    const Impl& d = *m_impl;
    d.RequireOpen();
    if (!d.curValid || d.curDeleted)
        return -1;
    return d.PositionOf(size_t(d.pos));
}

void Recordset::SetAbsolutePosition(long position)
{
    Impl& d = *m_impl;
    d.RequireOpen();
    d.CancelEdit();
    if (position < 0 || position >= d.Count())
        throw Error(kErrInvalidArgument, QStringLiteral("Invalid argument: position %1 of %2 records.")
                                             .arg(position).arg(d.Count()));
    d.GoTo(long(d.IndexOf(position)), +1);
}

Bookmark Recordset::GetBookmark() const
{
    const Impl& d = *m_impl;
    d.RequireOpen();
    d.RequireCurrent();
    return d.BookmarkOf(size_t(d.pos));
}

void Recordset::SetBookmark(Bookmark bookmark)
{
    Impl& d = *m_impl;
    d.RequireOpen();
    const uint64_t raw = uint64_t(bookmark);
    const uint64_t idx1 = raw & ((uint64_t(1) << kBookmarkShift) - 1);
    if (bookmark <= 0 || (raw >> kBookmarkShift) != d.generation || idx1 == 0
        || !d.Has(long(idx1 - 1)) || d.IsDeleted(size_t(idx1 - 1)))
        throw Error(kErrInvalidBookmark, QStringLiteral("Not a valid bookmark."));
    d.CancelEdit();
    try {
        d.GoTo(long(idx1 - 1), 0);
    } catch (const Error& e) {
        if (e.Number() == kErrRecordDeleted)
            throw Error(kErrInvalidBookmark, QStringLiteral("Not a valid bookmark."));
        throw;
    }
}

Bookmark Recordset::GetLastModifiedBookmark() const
{
    const Impl& d = *m_impl;
    d.RequireOpen();
    if (d.lastModified == 0)
        throw NoCurrentRecord();
    return d.lastModified;
}

// ---------------------------------------------------------------------------------------------
// Finding

bool Recordset::Impl::Find(const QString& criterion, long start, int direction)
{
    RequireOpen();
    if (criterion.trimmed().isEmpty())
        throw Error(kErrSyntax, QStringLiteral("The search criterion is empty."));
    const QString crit = TranslateCriterion(criterion);
    CancelEdit();
    long found = -1;
    if (keyed) {
        std::vector<int64_t> matches;
        {
            auto st = Prepared(QStringLiteral("SELECT rowid FROM ") + Bracket(table) + QStringLiteral(" WHERE (")
                               + crit + QStringLiteral(")"));
            while (st->Step())
                matches.push_back(st->Int64(0));
        }
        if (matches.empty())
            return false;
        const auto [minIt, maxIt] = std::minmax_element(matches.begin(), matches.end());
        const int64_t lo = *minIt, hi = *maxIt;
        // The first listed match from start on that is not deleted. While the keys are still
        // being read, a match among those read is the first; the others wait for the rest.
        const auto search = [&](const auto& test) {
            for (;;) {
                long i = start;
                while ((i = keys.Search(i, direction, test)) >= 0 && IsDeleted(size_t(i)))
                    i += direction;
                if (i >= 0 || !reader)
                    return i;
                Complete();
            }
        };
        if (matches.size() == 1) {
            const int64_t m = matches.front();
            found = search([m](int64_t v) { return v == m; });
        } else if (matches.size() <= 8) {
            // Equality tests only: they almost never hold, so the branch predicts well.
            found = search([&matches](int64_t v) {
                bool hit = false;
                for (int64_t m : matches)
                    hit |= (m == v);
                return hit;
            });
        } else if (uint64_t(hi - lo) < (uint64_t(1) << 26)) {
            std::vector<char> bits(size_t(hi - lo + 1), 0);
            for (int64_t m : matches)
                bits[size_t(m - lo)] = 1;
            const uint64_t range = uint64_t(hi - lo);
            found = search([&bits, lo, range](int64_t v) {
                const uint64_t off = uint64_t(v - lo);
                return off <= range && bits[size_t(off)];
            });
        } else {
            const std::unordered_set<int64_t> set(matches.begin(), matches.end());
            found = search([&set](int64_t v) { return set.count(v) != 0; });
        }
    } else {
        std::vector<char> hit;
        {
            auto st = Prepared(QStringLiteral("SELECT (") + crit + QStringLiteral(") FROM (") + snapshotSql
                               + QStringLiteral(")"));
            while (st->Step())
                hit.push_back(st->Int64(0) != 0 || (st->ColumnType(0) == SQLITE_FLOAT && st->Double(0) != 0));
        }
        for (long i = start; i >= 0 && i < Size(); i += direction) {
            const size_t row = size_t(keys[size_t(i)]);
            if (row < hit.size() && hit[row] && !IsDeleted(size_t(i))) {
                found = i;
                break;
            }
        }
    }
    if (found < 0)
        return false;
    GoTo(found, 0);
    return true;
}

bool Recordset::FindFirst(const QString& criterion) { return m_impl->Find(criterion, 0, +1); }
bool Recordset::FindLast(const QString& criterion)
{
    m_impl->Complete();
    return m_impl->Find(criterion, m_impl->Size() - 1, -1);
}
bool Recordset::FindNext(const QString& criterion)
{
    const Impl& d = *m_impl;
    return m_impl->Find(criterion, d.pos < 0 ? 0 : d.pos + 1, +1);
}
bool Recordset::FindPrev(const QString& criterion)
{
    const Impl& d = *m_impl;
    d.Complete();
    return m_impl->Find(criterion, d.pos >= d.Size() ? d.Size() - 1 : d.pos - 1, -1);
}

// ---------------------------------------------------------------------------------------------
// Changing

bool Recordset::CanUpdate() const
{
    return m_impl->CanUpdate();
}

int Recordset::GetEditMode() const { return m_impl->editMode; }

void Recordset::AddNew()
{
    Impl& d = *m_impl;
    d.RequireUpdatable();
    d.CancelEdit();
    // The new record's key follows all others.
    d.Complete();
    d.editMode = dbEditAdd;
    d.editValues.assign(d.cols.size(), Value::Null());
    d.setFlags.assign(d.cols.size(), 0);
    // The members start empty; those the caller changes are written.
    for (const auto& b : d.fx.Bindings())
        Impl::SetMember(b, Value());
    d.SnapshotMembers();
}

void Recordset::Edit()
{
    Impl& d = *m_impl;
    d.RequireUpdatable();
    d.RequireCurrent();
    d.CancelEdit();
    d.editMode = dbEditInProgress;
    d.editValues = d.Cur();
    d.setFlags.assign(d.cols.size(), 0);
    d.SnapshotMembers();
}

Value Recordset::Impl::ConvertForColumn(const Col& c, const Value& v) const
{
    const FieldInfo& f = c.info;
    const auto where = [&f] { return f.sourceTable + QLatin1Char('.') + f.sourceField; };
    if (v.IsEmptyOrNull()) {
        if (f.required)
            throw Error(kErrRequired,
                        QStringLiteral("The field '%1' cannot contain a Null value because the "
                                       "Required property for this field is set to True. Enter a "
                                       "value in this field.").arg(where()));
        return Value::Null();
    }
    const auto conversion = [&] {
        return Error(kErrConversion,
                     QStringLiteral("Data type conversion error: '%1' for the field '%2'.")
                         .arg(v.ToText(), where()));
    };
    const auto overflow = [&] {
        return Error(kErrNumericFieldOverflow,
                     QStringLiteral("Numeric field overflow in field '%1'.").arg(where()));
    };
    if (IsTextType(f.type)) {
        const QString text = v.ToText();
        if (text.isEmpty() && !f.allowZeroLength)
            throw Error(kErrZeroLength,
                        QStringLiteral("Field '%1' cannot be a zero-length string.").arg(where()));
        if (f.type == dbText && f.size > 0 && text.size() > f.size)
            throw Error(kErrFieldTooSmall,
                        QStringLiteral("The field '%1' is too small to accept the amount of data "
                                       "you attempted to add (%2 characters, at most %3).")
                            .arg(where()).arg(text.size()).arg(f.size));
        return Value(text);
    }
    double number = 0;
    if (v.GetKind() == Value::Kind::Text) {
        const QString t = v.ToText().trimmed();
        if (f.type == dbBoolean && (SameName(t, QStringLiteral("true")) || SameName(t, QStringLiteral("false"))))
            return Value(SameName(t, QStringLiteral("true")));
        if (!TextToNumber(t, number))
            throw conversion();
    } else {
        number = v.ToDouble();
    }
    switch (f.type) {
    case dbBoolean: return Value(number != 0.0);
    case dbByte:
    case dbInteger:
    case dbLong: {
        const double r = std::nearbyint(number);
        const double lo = f.type == dbByte ? 0 : f.type == dbInteger ? -32768 : -2147483648.0;
        const double hi = f.type == dbByte ? 255 : f.type == dbInteger ? 32767 : 2147483647.0;
        if (!(r >= lo && r <= hi))
            throw overflow();
        return Value(int(r));
    }
    default: return Value(number);
    }
}

void Recordset::Impl::Write()
{
    // The fields to write: those set by name and the bound members that changed.
    const auto& bs = fx.Bindings();
    std::vector<std::pair<size_t, Value>> values;
    for (size_t i = 0; i < cols.size(); ++i) {
        const Col& c = cols[i];
        Value v;
        bool write = false;
        if (setFlags[i]) {
            v = editValues[i];
            write = true;
        } else if (c.binding >= 0) {
            const Value now = MemberValue(bs[size_t(c.binding)]);
            if (!(now == memberSnapshot[size_t(c.binding)])) {
                v = now;
                write = true;
            }
        }
        if (!write)
            continue;
        if (!c.writable)
            throw Error(kErrFieldNotUpdatable, QStringLiteral("Field '%1' cannot be updated.").arg(c.name));
        if (c.info.attributes & dbAutoIncrField)
            throw Error(kErrFieldNotUpdatable,
                        QStringLiteral("Field '%1' cannot be updated: it is a counter.").arg(c.name));
        values.emplace_back(i, ConvertForColumn(c, v));
    }
    sqlite3* h = Handle();
    detail::FlushTriggers(Conn());
    // The kind of write, then one code unit per written column.
    QString signature;
    signature.reserve(qsizetype(values.size()) + 1);
    signature += editMode == dbEditAdd ? u'I' : u'U';
    for (const auto& [i, v] : values)
        signature += QChar(char16_t(i + 1));
    if (editMode == dbEditInProgress && values.empty())
        return;
    std::optional<OwnTransaction> transaction;
    if (editMode == dbEditInProgress) {
        transaction.emplace(*this, OwnTransaction::Write);
        if (!RequireUnchanged(false))
            throw RecordDeleted();
    }
    QString& sql = writeSql[signature];
    if (sql.isEmpty()) {
        if (editMode == dbEditAdd) {
            if (values.empty()) {
                sql = QStringLiteral("INSERT INTO ") + Bracket(table) + QStringLiteral(" DEFAULT VALUES");
            } else {
                QString names, marks;
                for (const auto& [i, v] : values) {
                    names += (names.isEmpty() ? QString() : QStringLiteral(",")) + Bracket(cols[i].info.sourceField);
                    marks += (marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?"));
                }
                sql = QStringLiteral("INSERT INTO ") + Bracket(table) + QStringLiteral(" (") + names
                      + QStringLiteral(") VALUES (") + marks + QStringLiteral(")");
            }
        } else {
            QString sets;
            for (const auto& [i, v] : values)
                sets += (sets.isEmpty() ? QString() : QStringLiteral(",")) + Bracket(cols[i].info.sourceField)
                        + QStringLiteral("=?");
            sql = QStringLiteral("UPDATE ") + Bracket(table) + QStringLiteral(" SET ") + sets
                  + QStringLiteral(" WHERE rowid=?");
        }
    }
    auto lease = Prepared(sql);
    detail::Statement& st = *lease;
    int n = 1;
    for (const auto& [i, v] : values)
        st.Bind(n++, v);
    if (editMode == dbEditInProgress)
        st.BindInt64(n, keys[size_t(pos)]);
    try {
        st.Step();
    } catch (...) {
        st.Reset();
        throw;
    }
    st.Reset();
    if (editMode == dbEditAdd) {
        keys.push_back(sqlite3_last_insert_rowid(h));
        lastModified = BookmarkOf(keys.size() - 1);
        // The end position moves with the list.
        if (pos >= Size() - 1 && !curValid)
            pos = Size();
    } else {
        if (sqlite3_changes(h) == 0) {
            MarkDeleted(size_t(pos));
            curDeleted = true;
            throw RecordDeleted();
        }
        transaction->Commit();
        lastModified = BookmarkOf(size_t(pos));
    }
}

namespace {

Error WriteConflict(bool deleting)
{
    return Error(kErrWriteConflict,
                 deleting ? QStringLiteral("The record was changed by another user or program after it was "
                                           "read: it was not deleted.")
                          : QStringLiteral("The record was changed by another user or program after it was "
                                           "read: your changes were not saved. Saving again stores them over "
                                           "the other changes."));
}

} // namespace

bool Recordset::Impl::RequireUnchanged(bool deleting)
{
    // The program's own sets share one connection and see each other's writes at their next
    // read; only a change that another program committed since the read conflicts.
    const int64_t now = detail::ForeignVersionNow(Conn());
    if (now >= 0 && now == curVersion)
        return true;
    std::vector<Value> stored(cols.size());
    {
        auto lease = Prepared(fetchSql);
        sqlite3_stmt* st = lease->Handle();
        sqlite3_bind_int64(st, 1, keys[size_t(pos)]);
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            PackedRows row;
            row.Reset(1);
            row.Begin(0);
            for (size_t i = 0; i < cols.size(); ++i)
                ConvertColumn(st, int(i), cols[i], row);
            row.Unpack(0, stored);
        }
        const int reset = sqlite3_reset(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            detail::ThrowLast(Handle(), reset != SQLITE_OK ? reset : rc);
        if (rc != SQLITE_ROW) {
            MarkDeleted(size_t(pos));
            curDeleted = true;
            return false;
        }
    }
    if (stored == Cur()) {
        curVersion = now;
        return true;
    }
    // The stored row becomes the record's values; an edit in progress stays on top of it, so
    // that a second Update stores it over the other program's change.
    ForgetBlock();
    Unpin(size_t(pos));
    cur = std::move(stored);
    curRow = kNoRow;
    curVersion = now;
    if (editMode == dbEditInProgress) {
        for (size_t i = 0; i < cols.size(); ++i)
            if (!setFlags[i])
                editValues[i] = cur[i];
    } else {
        LoadMembers();
    }
    throw WriteConflict(deleting);
}

void Recordset::Update()
{
    Impl& d = *m_impl;
    d.RequireOpen();
    if (d.editMode == dbEditNone)
        throw Error(kErrUpdateWithoutEdit,
                    QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    d.Write();
    d.editMode = dbEditNone;
    d.editValues.clear();
    d.setFlags.clear();
    d.memberSnapshot.clear();
    // The current record is read again (after AddNew it is the one current before).
    if (d.curValid && !d.curDeleted) {
        d.Unpin(size_t(d.pos));
        if (d.Load(size_t(d.pos), true))
            d.LoadMembers();
        else {
            d.MarkDeleted(size_t(d.pos));
            d.curDeleted = true;
        }
    }
}

void Recordset::CancelUpdate()
{
    Impl& d = *m_impl;
    d.RequireOpen();
    d.CancelEdit();
}

void Recordset::Delete()
{
    Impl& d = *m_impl;
    d.RequireUpdatable();
    d.RequireCurrent();
    d.CancelEdit();
    detail::FlushTriggers(d.Conn());
    Impl::OwnTransaction transaction(d, Impl::OwnTransaction::Write);
    if (d.RequireUnchanged(true)) {
        auto st = d.Prepared(QStringLiteral("DELETE FROM ") + Bracket(d.table) + QStringLiteral(" WHERE rowid=?"));
        st->BindInt64(1, d.keys[size_t(d.pos)]);
        st->Step();
    }
    transaction.Commit();
    d.Unpin(size_t(d.pos));
    d.MarkDeleted(size_t(d.pos));
    d.curDeleted = true;
}

// ---------------------------------------------------------------------------------------------
// Fields

int Recordset::GetFieldCount() const
{
    m_impl->RequireOpen();
    return int(m_impl->cols.size());
}

FieldInfo Recordset::GetFieldInfo(int index) const
{
    const Impl& d = *m_impl;
    d.RequireOpen();
    if (index < 0 || index >= int(d.cols.size()))
        throw Error(kErrItemNotFound, QStringLiteral("Item not found in this collection (field %1).").arg(index));
    return d.cols[size_t(index)].info;
}

FieldInfo Recordset::GetFieldInfo(const QString& name) const
{
    const Impl& d = *m_impl;
    d.RequireOpen();
    return d.cols[size_t(d.RequireColumn(name))].info;
}

bool Recordset::HasField(const QString& name) const
{
    const Impl& d = *m_impl;
    d.RequireOpen();
    return d.FindColumn(name) >= 0;
}

Value Recordset::GetFieldValue(int index) const
{
    const Impl& d = *m_impl;
    d.RequireOpen();
    if (index < 0 || index >= int(d.cols.size()))
        throw Error(kErrItemNotFound, QStringLiteral("Item not found in this collection (field %1).").arg(index));
    if (d.editMode != dbEditNone)
        return d.editValues[size_t(index)];
    if (d.curDeleted)
        throw RecordDeleted();
    if (!d.curValid)
        throw NoCurrentRecord();
    return d.Cur()[size_t(index)];
}

Value Recordset::GetFieldValue(const QString& name) const
{
    m_impl->RequireOpen();
    return GetFieldValue(m_impl->RequireColumn(name));
}

void Recordset::SetFieldValue(const QString& name, const Value& value)
{
    Impl& d = *m_impl;
    d.RequireOpen();
    const int i = d.RequireColumn(name);
    if (d.editMode == dbEditNone)
        throw Error(kErrUpdateWithoutEdit,
                    QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    const Impl::Col& c = d.cols[size_t(i)];
    if (!c.writable || (c.info.attributes & dbAutoIncrField))
        throw Error(kErrFieldNotUpdatable, QStringLiteral("Field '%1' cannot be updated.").arg(c.name));
    // Converted now, so a wrong value and a text too long for its field fail at once, as
    // on the old engine; the required and zero-length rules apply at Update.
    Value v = value;
    const bool text = IsTextType(c.info.type);
    if (!value.IsEmptyOrNull() && (text || value.GetKind() == Value::Kind::Text)) {
        Impl::Col relaxed = c;
        relaxed.info.required = false;
        relaxed.info.allowZeroLength = true;
        v = d.ConvertForColumn(relaxed, value);
    }
    d.editValues[size_t(i)] = v;
    d.setFlags[size_t(i)] = 1;
}

void Recordset::SetFieldValueNull(const QString& name) { SetFieldValue(name, Value::Null()); }

Database* Recordset::GetDatabase() const { return m_impl->db; }
QString Recordset::GetSQL() const { return m_impl->sqlRun; }

} // namespace dao
