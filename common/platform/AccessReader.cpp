#include "AccessReader.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <mdbtools.h>
#include <vector>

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

QDateTime AccessDatabase::DateTimeFromDays(double days)
{
    if (!std::isfinite(days) || std::fabs(days) > 3000000.0)   // beyond the years 1 to 9999
        return QDateTime();
    const double whole = std::trunc(days);
    qint64 seconds = std::llround(std::fabs(days - whole) * 86400.0);
    QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    if (seconds >= 86400) {
        date = date.addDays(days < 0 ? -1 : 1);
        seconds -= 86400;
    }
    // As stored, without a zone: UTC, so no daylight-saving gap moves it.
    return QDateTime(date, QTime(0, 0).addSecs(static_cast<int>(seconds)), Qt::UTC);
}

namespace {

// The value of a bound column of the row just fetched.
QVariant ValueOf(MdbHandle* mdb, MdbColumn* col, const char* bound, int length)
{
    if (col->col_type == MDB_BOOL)
        return QVariant(bound[0] == '1');
    if (col->cur_value_len <= 0)
        return QVariant();

    const int start = col->cur_value_start;
    const auto fits = [&](int size) {
        return start >= 0 && size > 0 && start + size <= static_cast<int>(mdb->fmt->pg_size);
    };
    const QByteArray text(bound, length);
    switch (col->col_type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return QVariant(text.toInt());
    case MDB_FLOAT:
        return fits(4) ? QVariant(mdb_get_single(mdb->pg_buf, start)) : QVariant();
    case MDB_DOUBLE:
        return fits(8) ? QVariant(mdb_get_double(mdb->pg_buf, start)) : QVariant();
    case MDB_DATETIME:
        return fits(8) ? QVariant(AccessDatabase::DateTimeFromDays(mdb_get_double(mdb->pg_buf, start))) : QVariant();
    case MDB_MONEY:
    case MDB_NUMERIC: {
        // libmdb writes these digit by digit; a decimal comma would come from a locale.
        QByteArray number = text;
        number.replace(',', '.');
        bool ok = false;
        const double value = number.toDouble(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    case MDB_TEXT:
    case MDB_MEMO:
    case MDB_REPID:
        return QVariant(QString::fromUtf8(text));
    case MDB_BINARY:
        return fits(col->cur_value_len)
                   ? QVariant(QByteArray(reinterpret_cast<const char*>(mdb->pg_buf) + start,
                                         col->cur_value_len))
                   : QVariant();
    default:
        // OLE objects and unknown types are not read.
        return QVariant();
    }
}

bool IsNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

bool AccessDatabase::ValueMatches(const QVariant& field, const QVariant& value)
{
    if (value.isNull() || field.isNull())
        return value.isNull() && field.isNull();
    if (field.typeId() == QMetaType::QString)
        return field.toString().compare(value.toString(), Qt::CaseInsensitive) == 0;
    if (IsNumber(field)) {
        bool ok = IsNumber(value);
        const double wanted = ok ? value.toDouble() : value.toString().trimmed().toDouble(&ok);
        return ok && field.toDouble() == wanted;
    }
    if (field.typeId() == QMetaType::QDateTime)
        return field.toDateTime() == value.toDateTime();
    return field == value;
}

AccessDatabase::AccessDatabase() = default;

AccessDatabase::~AccessDatabase()
{
    Close();
}

void AccessDatabase::Close()
{
    if (m_mdb)
        mdb_close(Handle(m_mdb));
    m_mdb = nullptr;
    m_path.clear();
}

bool AccessDatabase::Open(const QString& path)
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
    if (!mdb_read_catalog(mdb, MDB_ANY)) {
        mdb_close(mdb);
        m_error = QStringLiteral("The MS Access database %1 is damaged: its catalog cannot be read.")
                      .arg(path);
        return false;
    }
    mdb_set_boolean_fmt_numbers(mdb);
    mdb_set_bind_size(mdb, kBindSize);
    m_mdb = mdb;
    m_path = path;
    return true;
}

QStringList AccessDatabase::TableNames() const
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

bool AccessDatabase::HasTable(const QString& table) const
{
    return FindEntry(table) != nullptr;
}

void* AccessDatabase::FindEntry(const QString& table) const
{
    if (!m_mdb)
        return nullptr;
    MdbHandle* mdb = Handle(m_mdb);
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (mdb_is_user_table(entry) &&
            QString::fromUtf8(entry->object_name).compare(table, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return nullptr;
}

int AccessDatabase::ColumnIndex(const QVector<AccessColumn>& columns, const QString& name)
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

namespace {

QVector<AccessColumn> ColumnsOf(MdbTableDef* def)
{
    QVector<AccessColumn> columns;
    for (unsigned int i = 0; i < def->num_cols; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, i));
        columns.append({QString::fromUtf8(col->name), TypeOf(col->col_type), col->col_size});
    }
    return columns;
}

} // namespace

void* AccessDatabase::OpenTableDef(const QString& table)
{
    void* entry = FindEntry(table);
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

bool AccessDatabase::Columns(const QString& table, QVector<AccessColumn>& columns)
{
    m_error.clear();
    columns.clear();
    auto* def = static_cast<MdbTableDef*>(OpenTableDef(table));
    if (!def)
        return false;
    columns = ColumnsOf(def);
    mdb_free_tabledef(def);
    return true;
}

bool AccessDatabase::ReadTable(const QString& table, QVector<AccessColumn>& columns,
                               QVector<AccessRow>& rows)
{
    return ReadRowsWhere(table, QString(), QVariant(), columns, rows);
}

bool AccessDatabase::ReadRowsWhere(const QString& table, const QString& column,
                                   const QVariant& value, QVector<AccessColumn>& columns,
                                   QVector<AccessRow>& rows)
{
    m_error.clear();
    columns.clear();
    rows.clear();
    auto* def = static_cast<MdbTableDef*>(OpenTableDef(table));
    if (!def)
        return false;
    columns = ColumnsOf(def);

    int filter = -1;
    if (!column.isEmpty()) {
        filter = ColumnIndex(columns, column);
        if (filter < 0) {
            mdb_free_tabledef(def);
            m_error = QStringLiteral("The table %1 has no column %2.").arg(table, column);
            columns.clear();
            return false;
        }
    }

    MdbHandle* mdb = Handle(m_mdb);
    const int count = static_cast<int>(def->num_cols);
    std::vector<std::vector<char>> buffers(count, std::vector<char>(kBindSize + 1, '\0'));
    std::vector<int> lengths(count, 0);
    for (int i = 0; i < count; ++i)
        mdb_bind_column(def, i + 1, buffers[i].data(), &lengths[i]);

    mdb_rewind_table(def);
    while (mdb_fetch_row(def)) {
        AccessRow row;
        row.reserve(count);
        for (int i = 0; i < count; ++i) {
            auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, i));
            const int length = qBound(0, lengths[i], static_cast<int>(kBindSize));
            row.append(ValueOf(mdb, col, buffers[i].data(), length));
        }
        if (filter < 0 || ValueMatches(row[filter], value))
            rows.append(std::move(row));
    }
    // The buffers are ours; the definition must not point at them after this.
    for (int i = 0; i < count; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, i));
        col->bind_ptr = nullptr;
        col->len_ptr = nullptr;
    }
    mdb_free_tabledef(def);
    return true;
}
