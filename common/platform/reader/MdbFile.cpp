#include "MdbFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <mdbtools.h>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace reader {

namespace {

// Room for one bound value: the longest memo libmdb delivers, in UTF-8.
constexpr size_t kBindSize = 256 * 1024;

MdbHandle* Handle(void* mdb)
{
    return static_cast<MdbHandle*>(mdb);
}

// An Access file begins with 00 01 00 00 and "Standard Jet DB" or "Standard ACE DB".
bool HasAccessHeader(const QByteArray& head)
{
    if (head.size() < 19 || !head.startsWith(QByteArray("\x00\x01\x00\x00", 4)))
        return false;
    const QByteArray kind = head.mid(4, 15);
    return kind == "Standard Jet DB" || kind == "Standard ACE DB";
}

AccessColumn::Type TypeOf(int mdbType)
{
    using T = AccessColumn::Type;
    switch (mdbType) {
    case MDB_BOOL: return T::Boolean;
    case MDB_BYTE: return T::Byte;
    case MDB_INT: return T::Integer;
    case MDB_LONGINT: return T::Long;
    case MDB_MONEY: return T::Currency;
    case MDB_FLOAT: return T::Single;
    case MDB_DOUBLE: return T::Double;
    case MDB_DATETIME: return T::DateTime;
    case MDB_BINARY: return T::Binary;
    case MDB_TEXT: return T::Text;
    case MDB_OLE: return T::OleObject;
    case MDB_MEMO: return T::Memo;
    case MDB_REPID: return T::ReplicationId;
    case MDB_NUMERIC: return T::Decimal;
    default: return T::Other;
    }
}

} // namespace

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five the code page leaves undefined map to the
// control characters of the same number, as Windows maps them.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString FromCp1252(const char* bytes, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

// A Replication ID's 16 bytes (three little-endian groups, then eight bytes as stored) in
// the form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
QString GuidText(const unsigned char* b)
{
    const auto hex = [](const unsigned char* p, std::initializer_list<int> order) {
        QString out;
        for (int i : order)
            out += QStringLiteral("%1").arg(p[i], 2, 16, QLatin1Char('0'));
        return out;
    };
    return (u'{' + hex(b, {3, 2, 1, 0}) + u'-' + hex(b, {5, 4}) + u'-' + hex(b, {7, 6}) + u'-'
            + hex(b, {8, 9}) + u'-' + hex(b, {10, 11, 12, 13, 14, 15}) + u'}')
        .toUpper();
}

// The whole stored value of a long-value column (OLE object or memo) of the row just
// fetched, read through its chain of pages into the column's bound buffer (of `capacity`
// bytes) chunk by chunk. False when the value's pages cannot be read in full.
bool ReadLongValue(MdbHandle* mdb, MdbColumn* col, size_t capacity, QByteArray& value)
{
    value.clear();
    const int start = col->cur_value_start;
    if (!col->bind_ptr || col->cur_value_len < MDB_MEMO_OVERHEAD || start < 0
        || start + MDB_MEMO_OVERHEAD > static_cast<int>(mdb->fmt->pg_size))
        return false;
    unsigned char header[MDB_MEMO_OVERHEAD];
    memcpy(header, mdb->pg_buf + start, MDB_MEMO_OVERHEAD);
    const qint64 length = qint64(mdb_get_int32(header, 0) & 0x3fffffff);
    // A chunk is at most one page; an inline value longer than the buffer is not read.
    if (capacity < size_t(mdb->fmt->pg_size))
        return false;
    size_t chunk = mdb_ole_read(mdb, col, header, capacity);
    while (chunk > 0 && chunk <= capacity) {
        value.append(static_cast<const char*>(col->bind_ptr), qsizetype(chunk));
        if (value.size() >= length)
            break;
        chunk = mdb_ole_read_next(mdb, col, header);
    }
    if (value.size() != length) {
        value.clear();
        return false;
    }
    return true;
}

// Which columns of the row just fetched hold a value: libmdb binds a zero-length text and
// Null alike, the row's null mask tells them apart.
std::vector<bool> PresentColumns(MdbHandle* mdb, MdbTableDef* def)
{
    std::vector<bool> present(def->num_cols, false);
    int start = 0;
    size_t size = 0;
    if (def->cur_row == 0 || mdb_find_row(mdb, static_cast<int>(def->cur_row) - 1, &start, &size) != 0)
        return present;
    std::vector<MdbField> fields(std::max<size_t>(def->num_cols, MDB_MAX_COLS));
    const int count = mdb_crack_row(def, start, size, fields.data());
    for (int f = 0; f < count && f < static_cast<int>(fields.size()); ++f) {
        const int column = fields[f].colnum;
        if (column >= 0 && column < static_cast<int>(present.size()) && !fields[f].is_null)
            present[column] = true;
    }
    return present;
}

// The value of a bound column of the row just fetched. `lost` tells that the file holds a
// value there that could not be read (the result is then Null). The bound buffer holds
// `capacity` bytes. A text or memo without bytes is a zero-length text when `present` (the
// row's null mask says it holds a value), else Null.
QVariant ValueOf(MdbHandle* mdb, MdbColumn* col, const char* bound, int length, size_t capacity,
                 bool present, bool& lost)
{
    lost = false;
    if (col->col_type == MDB_BOOL)
        return QVariant(bound[0] == '1');
    if (col->cur_value_len <= 0)
        return present && (col->col_type == MDB_TEXT || col->col_type == MDB_MEMO) ? QVariant(QStringLiteral(""))
                                                                                    : QVariant();

    const int start = col->cur_value_start;
    const auto fits = [&](int size) {
        return start >= 0 && size > 0 && start + size <= static_cast<int>(mdb->fmt->pg_size);
    };
    const auto none = [&lost]() {
        lost = true;
        return QVariant();
    };
    const QByteArray text(bound, length);
    switch (col->col_type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return QVariant(text.toInt());
    case MDB_FLOAT:
        return fits(4) ? QVariant(mdb_get_single(mdb->pg_buf, start)) : none();
    case MDB_DOUBLE:
        return fits(8) ? QVariant(mdb_get_double(mdb->pg_buf, start)) : none();
    case MDB_DATETIME: {
        if (!fits(8))
            return none();
        const QDateTime d = AccessDatabase::DateTimeFromDays(mdb_get_double(mdb->pg_buf, start));
        return d.isValid() ? QVariant(d) : none();
    }
    case MDB_MONEY:
    case MDB_NUMERIC: {
        // libmdb writes these digit by digit; a decimal comma would come from a locale.
        QByteArray number = text;
        number.replace(',', '.');
        bool ok = false;
        const double value = number.toDouble(&ok);
        return ok ? QVariant(value) : none();
    }
    case MDB_TEXT:
        // Jet 3 texts are single bytes of code page 1252, taken as stored: libmdb's
        // conversion turns the bytes the code page leaves undefined into '?'.
        if (IS_JET3(mdb))
            return fits(col->cur_value_len)
                       ? QVariant(FromCp1252(reinterpret_cast<const char*>(mdb->pg_buf) + start,
                                             col->cur_value_len))
                       : none();
        return QVariant(QString::fromUtf8(text));
    case MDB_MEMO:
        if (IS_JET3(mdb)) {
            QByteArray bytes;
            return ReadLongValue(mdb, col, capacity, bytes)
                       ? QVariant(FromCp1252(bytes.constData(), bytes.size()))
                       : none();
        }
        return QVariant(QString::fromUtf8(text));
    case MDB_REPID:
        return fits(16) ? QVariant(GuidText(mdb->pg_buf + start)) : none();
    case MDB_BINARY:
        return fits(col->cur_value_len)
                   ? QVariant(QByteArray(reinterpret_cast<const char*>(mdb->pg_buf) + start,
                                         col->cur_value_len))
                   : none();
    case MDB_OLE: {
        QByteArray bytes;
        return ReadLongValue(mdb, col, capacity, bytes) ? QVariant(bytes) : none();
    }
    default:
        // A type the reader does not know.
        return none();
    }
}

} // namespace

MdbFile::~MdbFile()
{
    Close();
}

void MdbFile::Close()
{
    if (m_mdb)
        mdb_close(Handle(m_mdb));
    m_mdb = nullptr;
    m_path.clear();
    m_file.close();
    m_pages = 0;
}

bool MdbFile::Open(const QString& path)
{
    Close();
    m_error.clear();

    if (!QFileInfo::exists(path)) {
        m_error = QStringLiteral("The file %1 does not exist.").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("The file %1 cannot be opened: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray head = file.read(32);
    file.close();
    if (!HasAccessHeader(head)) {
        m_error = QStringLiteral("The file %1 is not a MS Access database.").arg(path);
        return false;
    }

    const QByteArray local = QFile::encodeName(path);
    MdbHandle* mdb = mdb_open(local.constData(), MDB_NOFLAGS);
    if (!mdb) {
        m_error = QStringLiteral("The MS Access database %1 cannot be read.").arg(path);
        return false;
    }
    m_mdb = mdb;
    m_path = path;
    const auto fail = [this] {
        const QString error = m_error;
        Close();
        m_error = error;
        return false;
    };
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("The file %1 cannot be opened: %2").arg(path, m_file.errorString());
        return fail();
    }
    // The header gives the page size; a file cut inside a page would send libmdb searching
    // for what is missing until the time limit ends it.
    const qint64 pageSize = mdb->fmt->pg_size;
    if (m_file.size() % pageSize != 0) {
        m_error = QStringLiteral("The MS Access database %1 is damaged: its length of %2 bytes is not a whole "
                                 "number of its pages of %3 bytes.")
                      .arg(path)
                      .arg(m_file.size())
                      .arg(pageSize);
        return fail();
    }
    m_pages = m_file.size() / pageSize;
    // libmdb reads the catalog's rows and the properties in them as soon as it reads the
    // catalog, and searches the whole address space for pages its usage map has lost.
    if (!CheckCatalogMap() || !CheckCatalogRows())
        return fail();
    if (!mdb_read_catalog(mdb, MDB_ANY)) {
        m_error = QStringLiteral("The MS Access database %1 is damaged: its catalog cannot be read.")
                      .arg(path);
        return fail();
    }
    mdb_set_boolean_fmt_numbers(mdb);
    mdb_set_bind_size(mdb, kBindSize);
    if (!CheckDeclaredPages())
        return fail();
    return true;
}

namespace {

quint32 Int32At(const QByteArray& bytes, qsizetype at)
{
    if (at < 0 || at + 4 > bytes.size())
        return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

quint32 Int16At(const QByteArray& bytes, qsizetype at)
{
    if (at < 0 || at + 2 > bytes.size())
        return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return quint32(b[0]) | quint32(b[1]) << 8;
}

} // namespace

bool MdbFile::Beyond(quint32 page, const QString& table)
{
    if (page < m_pages)
        return false;
    m_error = QStringLiteral("The MS Access database %1 is damaged: it ends before page %2, which its "
                             "table %3 needs.")
                  .arg(m_path)
                  .arg(page)
                  .arg(table);
    return true;
}

bool MdbFile::ReadPage(quint32 page, QByteArray& bytes)
{
    const qint64 size = Handle(m_mdb)->fmt->pg_size;
    if (page >= m_pages || !m_file.seek(qint64(page) * size))
        return false;
    bytes = m_file.read(size);
    return bytes.size() == size;
}

// The usage map of the catalog's table (whose definition is on page 2), read from the
// file's bytes: a pointer in the definition to a row on another page.
bool MdbFile::CheckCatalogMap()
{
    const QString catalog = QStringLiteral("MSysObjects");
    MdbHandle* mdb = Handle(m_mdb);
    QByteArray page;
    if (!ReadPage(2, page))
        return true;   // too short for a catalog: libmdb says so
    const quint32 pointer = Int32At(page, mdb->fmt->tab_usage_map_offset);
    if (Beyond(pointer >> 8, catalog))
        return false;
    if (!ReadPage(pointer >> 8, page))
        return true;
    const quint32 row = pointer & 0xff;
    const int rowCount = mdb->fmt->row_count_offset;
    if (row >= Int16At(page, rowCount))
        return true;
    const qsizetype start = Int16At(page, rowCount + 2 + 2 * row) & 0x1fff;
    const qsizetype end = row == 0 ? page.size() : qsizetype(Int16At(page, rowCount + 2 * row) & 0x1fff);
    if (start >= end || end > page.size())
        return true;
    const QByteArray map = page.mid(start, end - start);
    return CheckUsageMap(reinterpret_cast<const unsigned char*>(map.constData()), size_t(map.size()), catalog);
}

bool MdbFile::CheckDeclaredPages()
{
    MdbHandle* mdb = Handle(m_mdb);
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && !CheckTablePages(entry))
            return false;
    }
    return true;
}

// The catalog's own table, whose definition is always on page 2: its pages, its rows and
// the pages of the column properties kept in them, before libmdb reads them: a property
// value whose pages the file lacks sends libmdb's property parser round in circles until
// the reader's time limit.
bool MdbFile::CheckCatalogRows()
{
    MdbHandle* mdb = Handle(m_mdb);
    if (m_pages <= 2)
        return true;   // too short for a catalog: libmdb says so
    MdbCatalogEntry catalog{};
    catalog.mdb = mdb;
    catalog.object_type = MDB_TABLE;
    catalog.table_pg = 2;
    std::strcpy(catalog.object_name, "MSysObjects");
    if (!CheckTablePages(&catalog))
        return false;
    MdbTableDef* def = mdb_read_table(&catalog);
    if (!def || !mdb_read_columns(def)) {
        if (def)
            mdb_free_tabledef(def);
        return true;   // libmdb read the catalog its own way
    }
    std::vector<std::vector<char>> buffers;
    std::vector<int> lengths;
    const bool whole = FetchAll(def, QString::fromLatin1(catalog.object_name), buffers, lengths, {});
    mdb_free_tabledef(def);
    return whole;
}

// A table's definition pages, its usage maps (the pages that hold its rows) and the pages
// those maps are kept on.
bool MdbFile::CheckTablePages(void* catalogEntry)
{
    auto* entry = static_cast<MdbCatalogEntry*>(catalogEntry);
    MdbHandle* mdb = Handle(m_mdb);
    const QString table = QString::fromUtf8(entry->object_name);
    QByteArray page;
    quint32 number = quint32(entry->table_pg);
    for (qint64 step = 0; number != 0 && step <= m_pages; ++step) {
        if (Beyond(number, table))
            return false;
        if (!ReadPage(number, page))
            return true;
        if (step == 0) {
            // Row and page of each usage map: one byte, then three.
            for (const int at : {int(mdb->fmt->tab_usage_map_offset), int(mdb->fmt->tab_free_map_offset)})
                if (Beyond(Int32At(page, at) >> 8, table))
                    return false;
        }
        number = Int32At(page, 4);   // the definition's next page
    }
    MdbTableDef* def = mdb_read_table(entry);
    if (!def)
        return true;   // a table libmdb cannot read fails when it is read
    const bool whole = CheckUsageMap(def->usage_map, def->map_sz, table)
                       && CheckUsageMap(def->free_usage_map, def->freemap_sz, table);
    mdb_free_tabledef(def);
    return whole;
}

// A usage map names pages by a bitmap: kept in the map itself after its first page (type
// 0), or on pages of its own that the map names (type 1).
bool MdbFile::CheckUsageMap(const unsigned char* map, size_t size, const QString& table)
{
    if (!map || size < 5)
        return true;
    const QByteArray bytes(reinterpret_cast<const char*>(map), qsizetype(size));
    const auto eachBit = [&](const QByteArray& bitmap, qsizetype from, quint32 first) {
        for (qsizetype i = from; i < bitmap.size(); ++i) {
            const auto b = static_cast<unsigned char>(bitmap[i]);
            for (int bit = 0; b != 0 && bit < 8; ++bit)
                if ((b & (1 << bit)) != 0 && Beyond(first + quint32((i - from) * 8 + bit), table))
                    return false;
        }
        return true;
    };
    if (map[0] == 0)
        return eachBit(bytes, 5, Int32At(bytes, 1));
    if (map[0] != 1)
        return true;
    const quint32 perPage = quint32(Handle(m_mdb)->fmt->pg_size - 4) * 8;
    QByteArray page;
    for (qsizetype i = 0; 1 + 4 * i + 4 <= bytes.size(); ++i) {
        const quint32 mapPage = Int32At(bytes, 1 + 4 * i);
        if (mapPage == 0)
            continue;
        if (Beyond(mapPage, table))
            return false;
        if (ReadPage(mapPage, page) && !eachBit(page, 4, quint32(i) * perPage))
            return false;
    }
    return true;
}

// The pages of a long value (memo or OLE object) whose 12-byte header is given: kept in the
// row, on one page, or on a chain of pages each of whose rows begins with the next.
bool MdbFile::CheckLongValue(const unsigned char* header, const QString& table)
{
    const QByteArray bytes(reinterpret_cast<const char*>(header), MDB_MEMO_OVERHEAD);
    const quint32 length = Int32At(bytes, 0);
    if ((length & 0x80000000u) != 0)
        return true;
    const bool onePage = (length & 0x40000000u) != 0;
    const int rowCount = Handle(m_mdb)->fmt->row_count_offset;
    quint32 pageRow = Int32At(bytes, 4);
    QByteArray page;
    // A chain that points back into itself is not followed round.
    for (qint64 step = 0; pageRow != 0 && step <= m_pages; ++step) {
        if (Beyond(pageRow >> 8, table))
            return false;
        if (onePage || !ReadPage(pageRow >> 8, page))
            return true;
        const quint32 row = pageRow & 0xff;
        if (row >= Int16At(page, rowCount))
            return true;
        pageRow = Int32At(page, qsizetype(Int16At(page, rowCount + 2 + 2 * row) & 0x1fff));
    }
    return true;
}

bool MdbFile::FetchAll(void* tableDef, const QString& table, std::vector<std::vector<char>>& buffers,
                       std::vector<int>& lengths, const std::function<void()>& onRow)
{
    auto* def = static_cast<MdbTableDef*>(tableDef);
    MdbHandle* mdb = Handle(m_mdb);
    const int count = static_cast<int>(def->num_cols);
    buffers.assign(count, std::vector<char>(kBindSize + 1, '\0'));
    lengths.assign(count, 0);
    for (int i = 0; i < count; ++i)
        mdb_bind_column(def, i + 1, buffers[i].data(), &lengths[i]);
    bool whole = true;
    qint64 fetched = 0;
    mdb_rewind_table(def);
    while (whole && mdb_fetch_row(def)) {
        ++fetched;
        for (int i = 0; whole && i < count; ++i) {
            auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, i));
            const int start = col->cur_value_start;
            if ((col->col_type == MDB_MEMO || col->col_type == MDB_OLE)
                && col->cur_value_len >= MDB_MEMO_OVERHEAD && start >= 0
                && start + MDB_MEMO_OVERHEAD <= static_cast<int>(mdb->fmt->pg_size))
                whole = CheckLongValue(mdb->pg_buf + start, table);
        }
        if (whole && onRow)
            onRow();
    }
    // The buffers are the caller's; the definition must not point at them after this.
    for (int i = 0; i < count; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, i));
        col->bind_ptr = nullptr;
        col->len_ptr = nullptr;
    }
    if (whole && fetched != qint64(def->num_rows)) {
        m_error = QStringLiteral("The MS Access database %1 is damaged: its table %2 holds %3 of the "
                                 "%4 rows it declares.")
                      .arg(m_path)
                      .arg(table)
                      .arg(fetched)
                      .arg(def->num_rows);
        whole = false;
    }
    return whole;
}

QStringList MdbFile::TableNames() const
{
    QStringList names;
    if (!m_mdb)
        return names;
    MdbHandle* mdb = Handle(m_mdb);
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (mdb_is_user_table(entry))
            names.append(QString::fromUtf8(entry->object_name));
    }
    return names;
}

void* MdbFile::FindEntry(const QString& table, bool systemTables) const
{
    if (!m_mdb)
        return nullptr;
    MdbHandle* mdb = Handle(m_mdb);
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        const bool wanted = mdb_is_user_table(entry)
                            || (systemTables && entry->object_type == MDB_TABLE);
        if (wanted &&
            QString::fromUtf8(entry->object_name).compare(table, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return nullptr;
}

namespace {

bool PropertyIsTrue(const MdbColumn* col, const char* key)
{
    const char* value = col->props ? mdb_col_get_prop(col, key) : nullptr;
    if (!value)
        return false;
    const QByteArray v = QByteArray(value).trimmed().toLower();
    return v == "yes" || v == "true" || v == "1" || v == "-1";
}

QVector<AccessColumn> ColumnsOf(MdbHandle* mdb, MdbTableDef* def)
{
    QVector<AccessColumn> columns;
    const bool jet3 = IS_JET3(mdb);
    for (unsigned int i = 0; i < def->num_cols; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, i));
        AccessColumn c;
        c.name = QString::fromUtf8(col->name);
        c.type = TypeOf(col->col_type);
        c.size = col->col_size;
        c.length = c.type == AccessColumn::Type::Text && !jet3 ? col->col_size / 2 : col->col_size;
        c.fixedSize = col->is_fixed != 0;
        c.autoNumber = col->is_long_auto != 0 || col->is_uuid_auto != 0;
        c.required = PropertyIsTrue(col, "Required");
        c.allowZeroLength = PropertyIsTrue(col, "AllowZeroLength");
        if (const char* d = col->props ? mdb_col_get_prop(col, "DefaultValue") : nullptr)
            c.defaultValue = QString::fromUtf8(d);
        c.precision = col->col_prec;
        c.scale = col->col_scale;
        columns.append(c);
    }
    return columns;
}

} // namespace

void* MdbFile::OpenTableDef(const QString& table, bool systemTables)
{
    void* entry = FindEntry(table, systemTables);
    if (!entry) {
        m_error = m_mdb ? QStringLiteral("The database has no table %1.").arg(table)
                        : QStringLiteral("No MS Access database is open.");
        return nullptr;
    }
    MdbTableDef* def = mdb_read_table(static_cast<MdbCatalogEntry*>(entry));
    if (!def || !mdb_read_columns(def)) {
        if (def)
            mdb_free_tabledef(def);
        m_error = QStringLiteral("The table %1 cannot be read.").arg(table);
        return nullptr;
    }
    return def;
}

bool MdbFile::Columns(const QString& table, QVector<AccessColumn>& columns)
{
    m_error.clear();
    columns.clear();
    auto* def = static_cast<MdbTableDef*>(OpenTableDef(table));
    if (!def)
        return false;
    columns = ColumnsOf(Handle(m_mdb), def);
    mdb_free_tabledef(def);
    return true;
}

bool MdbFile::ReadRowsWhere(const QString& table, const QString& column, const QVariant& value,
                            QVector<AccessColumn>& columns, const RowSink& sink,
                            const std::function<void()>& tick)
{
    m_error.clear();
    m_unread.clear();
    columns.clear();
    auto* def = static_cast<MdbTableDef*>(OpenTableDef(table));
    if (!def)
        return false;
    columns = ColumnsOf(Handle(m_mdb), def);

    int filter = -1;
    if (!column.isEmpty()) {
        filter = AccessDatabase::ColumnIndex(columns, column);
        if (filter < 0) {
            mdb_free_tabledef(def);
            m_error = QStringLiteral("The table %1 has no column %2.").arg(table, column);
            columns.clear();
            return false;
        }
    }

    MdbHandle* mdb = Handle(m_mdb);
    const int count = static_cast<int>(def->num_cols);
    std::vector<std::vector<char>> buffers;
    std::vector<int> lengths;
    m_unread = QVector<int>(count, 0);
    QVector<int> rowUnread;
    qint64 fetched = 0;
    const auto onRow = [&] {
        if (tick && ++fetched % kTickRows == 0)
            tick();
        AccessRow row;
        row.reserve(count);
        std::vector<bool> present;   // read once a text of the row is without bytes
        for (int i = 0; i < count; ++i) {
            auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, i));
            const int length = qBound(0, lengths[i], static_cast<int>(kBindSize));
            if (present.empty() && col->cur_value_len <= 0
                && (col->col_type == MDB_TEXT || col->col_type == MDB_MEMO))
                present = PresentColumns(mdb, def);
            bool lost = false;
            row.append(ValueOf(mdb, col, buffers[i].data(), length, kBindSize,
                               !present.empty() && present[i], lost));
            if (lost)
                rowUnread.append(i);
        }
        if (filter < 0 || AccessDatabase::ValueMatches(row[filter], value)) {
            for (int i : rowUnread)
                ++m_unread[i];
            sink(std::move(row));
        }
        rowUnread.clear();
    };
    const bool whole = FetchAll(def, table, buffers, lengths, onRow);
    mdb_free_tabledef(def);
    if (!whole) {
        columns.clear();
        m_unread.clear();
    }
    return whole;
}

bool MdbFile::IsJet3() const
{
    return m_mdb && IS_JET3(Handle(m_mdb));
}

bool MdbFile::Indexes(const QString& table, QVector<AccessIndex>& indexes)
{
    m_error.clear();
    indexes.clear();
    auto* def = static_cast<MdbTableDef*>(OpenTableDef(table));
    if (!def)
        return false;
    // libmdb fills the table's index list; its result says nothing about success.
    mdb_read_indices(def);
    for (unsigned int i = 0; def->indices && i < def->indices->len; ++i) {
        auto* idx = static_cast<MdbIndex*>(g_ptr_array_index(def->indices, i));
        AccessIndex ix;
        ix.name = QString::fromUtf8(idx->name);
        // Index type 1 is the primary key, 2 an index made for a relationship.
        ix.primary = idx->index_type == 1;
        ix.foreign = idx->index_type == 2;
        ix.unique = ix.primary || (idx->flags & MDB_IDX_UNIQUE) != 0;
        ix.ignoreNulls = (idx->flags & MDB_IDX_IGNORENULLS) != 0;
        ix.required = ix.primary || (idx->flags & MDB_IDX_REQUIRED) != 0;
        bool whole = idx->num_keys > 0 && idx->num_keys <= MDB_MAX_IDX_COLS;
        for (unsigned int k = 0; whole && k < idx->num_keys; ++k) {
            const int number = idx->key_col_num[k];   // 1-based
            if (number < 1 || number > static_cast<int>(def->num_cols)) {
                whole = false;
                break;
            }
            auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, number - 1));
            ix.columns << QString::fromUtf8(col->name);
            ix.descending << (idx->key_col_order[k] == MDB_DESC);
        }
        // An index whose keys cannot all be read comes without columns.
        if (!whole) {
            ix.columns.clear();
            ix.descending.clear();
        }
        indexes.append(ix);
    }
    mdb_free_tabledef(def);
    return true;
}

bool MdbFile::Relations(QVector<AccessRelation>& relations)
{
    m_error.clear();
    relations.clear();
    if (!m_mdb) {
        m_error = QStringLiteral("No MS Access database is open.");
        return false;
    }
    const QString system = QStringLiteral("MSysRelationships");
    if (!FindEntry(system, true))
        return true;   // a file without relationships
    QVector<AccessColumn> columns;
    QVector<AccessRow> rows;
    {
        // ReadRowsWhere reads user tables only; the system table is read alike.
        const auto read = [&]() {
            auto* d = static_cast<MdbTableDef*>(OpenTableDef(system, true));
            if (!d)
                return false;
            columns = ColumnsOf(Handle(m_mdb), d);
            MdbHandle* mdb = Handle(m_mdb);
            const int count = static_cast<int>(d->num_cols);
            std::vector<std::vector<char>> buffers;
            std::vector<int> lengths;
            const bool whole = FetchAll(d, system, buffers, lengths, [&] {
                AccessRow row;
                for (int i = 0; i < count; ++i) {
                    auto* col = static_cast<MdbColumn*>(g_ptr_array_index(d->columns, i));
                    bool lost = false;
                    row.append(ValueOf(mdb, col, buffers[i].data(), qBound(0, lengths[i], int(kBindSize)),
                                       kBindSize, false, lost));
                }
                rows.append(row);
            });
            mdb_free_tabledef(d);
            return whole;
        };
        if (!read())
            return false;
    }
    const int cName = AccessDatabase::ColumnIndex(columns, QStringLiteral("szRelationship"));
    const int cObject = AccessDatabase::ColumnIndex(columns, QStringLiteral("szObject"));
    const int cColumn = AccessDatabase::ColumnIndex(columns, QStringLiteral("szColumn"));
    const int cRefObject = AccessDatabase::ColumnIndex(columns, QStringLiteral("szReferencedObject"));
    const int cRefColumn = AccessDatabase::ColumnIndex(columns, QStringLiteral("szReferencedColumn"));
    const int cGrbit = AccessDatabase::ColumnIndex(columns, QStringLiteral("grbit"));
    const int cOrder = AccessDatabase::ColumnIndex(columns, QStringLiteral("icolumn"));
    if (cName < 0 || cObject < 0 || cColumn < 0 || cRefObject < 0 || cRefColumn < 0) {
        m_error = QStringLiteral("The relationships of the database cannot be read.");
        return false;
    }
    // One row per column pair; the pairs of a relationship in their order.
    std::sort(rows.begin(), rows.end(), [&](const AccessRow& a, const AccessRow& b) {
        const int byName = a[cName].toString().compare(b[cName].toString());
        if (byName != 0)
            return byName < 0;
        return cOrder >= 0 && a[cOrder].toInt() < b[cOrder].toInt();
    });
    for (const AccessRow& row : rows) {
        const QString name = row[cName].toString();
        const QString table = row[cRefObject].toString();
        const QString foreign = row[cObject].toString();
        if (table.startsWith(QLatin1StringView("MSys"), Qt::CaseInsensitive)
            || foreign.startsWith(QLatin1StringView("MSys"), Qt::CaseInsensitive))
            continue;
        if (relations.isEmpty() || relations.last().name != name) {
            AccessRelation r;
            r.name = name;
            r.table = table;
            r.foreignTable = foreign;
            r.attributes = cGrbit >= 0 ? row[cGrbit].toLongLong() : 0;
            relations.append(r);
        }
        relations.last().columns << row[cRefColumn].toString();
        relations.last().foreignColumns << row[cColumn].toString();
    }
    return true;
}

} // namespace reader
