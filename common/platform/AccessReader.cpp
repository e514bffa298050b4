/*
 * Reads an Access database through a separate reader process instead of opening the file itself.
 * Open starts the process and keeps the table list it answers with; after that each query builds a
 * request frame, sends it through Call and unpacks the closing answer with ReadAnswer. Failures
 * return false and leave their reason in m_error, which each query clears at its start.
 */
#include "AccessReader.h"

#include "ReaderProcess.h"

AccessDatabase::AccessDatabase() = default;

AccessDatabase::~AccessDatabase()
{
    Close();
}

// m_error is left alone here, so a reason for failure outlives closing.
void AccessDatabase::Close()
{
    m_reader.reset();
    m_open = false;
    m_jet3 = false;
    m_tables.clear();
    m_path.clear();
}

bool AccessDatabase::Open(const QString& path)
{
    Close();
    m_error.clear();
    m_reader = std::make_unique<reader::Process>(QStringLiteral("mdb"), path);
    m_reader->SetPumpWhileWaiting(true);
    QByteArray answer;
    if (!m_reader->Start(answer, m_error)) {
        m_reader.reset();
        return false;
    }
    // Names and flag must be read in the order the reader writes them.
    QDataStream in(answer);
    in.setVersion(reader::kStreamVersion);
    in >> m_tables >> m_jet3;
    m_open = true;
    m_path = path;
    return true;
}

// Sends one request and takes answers until Done or Failed ends it. Frames of other kinds in
// between go to onData, or are dropped when there is none.
bool AccessDatabase::Call(reader::Frame& request, QByteArray& done,
                          const std::function<void(reader::Kind, QDataStream&)>& onData)
{
    if (!m_open) {
        m_error = QStringLiteral("No MS Access database is open.");
        return false;
    }
    // A reader that a damaged table ended is started again for the next request.
    if (!m_reader->IsRunning()) {
        // The new process sends its opening answer again; it is not used, as the table list from
        // Open still stands.
        QByteArray answer;
        if (!m_reader->Start(answer, m_error))
            return false;
    }
    if (!m_reader->Send(request, m_error))
        return false;
    for (;;) {
        reader::Kind kind = reader::Kind::Failed;
        QByteArray fields;
        if (!m_reader->Receive(kind, fields, m_error))
            return false;
        switch (kind) {
        case reader::Kind::Done:
            done = fields;
            return true;
        case reader::Kind::Failed:
            m_error = reader::FailedReason(fields);
            return false;
        default:
            if (onData) {
                QDataStream in(fields);
                in.setVersion(reader::kStreamVersion);
                onData(kind, in);
            }
            break;
        }
    }
}

namespace {

// The fold reads from left to right, so the arguments must stand in the order the reader wrote the
// fields.
template <typename... T>
void ReadAnswer(const QByteArray& fields, T&... out)
{
    QDataStream in(fields);
    in.setVersion(reader::kStreamVersion);
    (in >> ... >> out);
}

} // namespace

QStringList AccessDatabase::TableNames() const
{
    return m_tables;
}

// Letter case is ignored, as Access does with table names. With no database open the list is empty
// and the answer is false.
bool AccessDatabase::HasTable(const QString& table) const
{
    return m_tables.contains(table, Qt::CaseInsensitive);
}

bool AccessDatabase::IsJet3() const
{
    return m_open && m_jet3;
}

// The caller's list is emptied first, so after a failure it holds nothing from an earlier call.
// Indexes and Relations work the same way.
bool AccessDatabase::Columns(const QString& table, QVector<AccessColumn>& columns)
{
    m_error.clear();
    columns.clear();
    reader::Frame request(reader::Kind::Columns);
    request.Stream() << table;
    QByteArray done;
    if (!Call(request, done))
        return false;
    ReadAnswer(done, columns);
    return true;
}

bool AccessDatabase::Indexes(const QString& table, QVector<AccessIndex>& indexes)
{
    m_error.clear();
    indexes.clear();
    reader::Frame request(reader::Kind::Indexes);
    request.Stream() << table;
    QByteArray done;
    if (!Call(request, done))
        return false;
    ReadAnswer(done, indexes);
    return true;
}

bool AccessDatabase::Relations(QVector<AccessRelation>& relations)
{
    m_error.clear();
    relations.clear();
    reader::Frame request(reader::Kind::Relations);
    QByteArray done;
    if (!Call(request, done))
        return false;
    ReadAnswer(done, relations);
    return true;
}

// Asks for the whole table by passing no column and no value to filter on.
bool AccessDatabase::ReadTable(const QString& table, QVector<AccessColumn>& columns, QVector<AccessRow>& rows)
{
    return ReadRowsWhere(table, QString(), QVariant(), columns, rows);
}

// Rows arrive in any number of frames and are appended in that order; the columns and m_unread
// come only with the closing answer.
bool AccessDatabase::ReadRowsWhere(const QString& table, const QString& column, const QVariant& value,
                                   QVector<AccessColumn>& columns, QVector<AccessRow>& rows)
{
    m_error.clear();
    m_unread.clear();
    columns.clear();
    rows.clear();
    reader::Frame request(reader::Kind::ReadRows);
    request.Stream() << table << column << value;
    QByteArray done;
    const bool read = Call(request, done, [&rows](reader::Kind kind, QDataStream& in) {
        if (kind != reader::Kind::Rows)
            return;
        quint32 count = 0;
        in >> count;
        // The status check ends the loop when a frame holds less than its count claims; otherwise
        // empty rows would be appended up to that count.
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            AccessRow row;
            in >> row;
            rows.append(std::move(row));
        }
    });
    if (!read) {
        // Rows received before the failure are dropped, so the caller never takes part of a table
        // for the whole.
        rows.clear();
        return false;
    }
    ReadAnswer(done, columns, m_unread);
    return true;
}
