// kavro-reader: parses one outside binary file for a program that started it (see
// platform/reader/ReaderProtocol.h), under limits on its memory and time, so that a library
// that a damaged file makes crash, allocate without end or loop ends only this process.
#include "platform/reader/MdbFile.h"
#include "platform/reader/ReaderProtocol.h"
#include "platform/reader/XlsBook.h"

#include <QFile>
#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KAVRO_HAS_ASAN 1
#endif
#endif
#ifndef KAVRO_HAS_ASAN
#define KAVRO_HAS_ASAN 0
#endif

namespace {

int g_out = -1;   // the frames' descriptor: the standard output as it was at the start

// The memory limit; tests may lower it (never raise it) through the environment, so that a
// file that needs much memory reaches it at once.
qint64 MemoryLimit()
{
    const qint64 lower = qEnvironmentVariableIntValue("KAVRO_READER_MEMORY_LIMIT_MB");
    return lower > 0 && lower * 1024 * 1024 < reader::kMemoryLimit ? lower * 1024 * 1024 : reader::kMemoryLimit;
}

void LimitThisProcess()
{
    // Ends with the program that started it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto limit = [](int resource, rlim_t value) {
        rlimit r{};
        if (getrlimit(resource, &r) == 0 && (r.rlim_max == RLIM_INFINITY || r.rlim_max > value)) {
            r.rlim_cur = value;
            r.rlim_max = value;
            setrlimit(resource, &r);
        }
    };
    // The address sanitizer's shadow memory alone is larger than any sensible limit (only a
    // fuzzing build has it here).
#if !defined(__SANITIZE_ADDRESS__) && !KAVRO_HAS_ASAN
    limit(RLIMIT_AS, static_cast<rlim_t>(MemoryLimit()));
#endif
    limit(RLIMIT_CPU, reader::kCpuSecondsLimit);
    limit(RLIMIT_CORE, 0);
    // What the libraries print to the standard output must not enter the frames.
    g_out = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

void Send(reader::Frame& frame)
{
    const QByteArray& bytes = frame.Bytes();
    if (!reader::WriteAll(g_out, bytes.constData(), bytes.size()))
        _exit(0);   // the program no longer listens
}

void SendFailed(const QString& reason)
{
    reader::Frame frame(reader::Kind::Failed);
    frame.Stream() << reason;
    Send(frame);
}

// Data items gathered into frames of about kBatchBytes.
class Batch {
public:
    explicit Batch(reader::Kind kind) : m_kind(kind) { Reset(); }
    QDataStream& Item()
    {
        ++m_count;
        return *m_stream;
    }
    bool Full() const { return m_bytes.size() >= reader::kBatchBytes; }
    // Sends what was gathered; an empty frame too when `always` (a Cells frame always
    // carries the progress).
    void Flush(bool always = false, qint64 done = 0, qint64 total = 0)
    {
        if (m_count == 0 && !always && m_kind != reader::Kind::Cells)
            return;
        reader::Frame frame(m_kind);
        if (m_kind == reader::Kind::Cells)
            frame.Stream() << done << total;
        frame.Stream() << m_count;
        frame.Stream().writeRawData(m_bytes.constData(), static_cast<int>(m_bytes.size()));
        Send(frame);
        Reset();
    }

private:
    void Reset()
    {
        m_bytes.clear();
        m_stream = std::make_unique<QDataStream>(&m_bytes, QIODevice::WriteOnly);
        m_stream->setVersion(reader::kStreamVersion);
        m_count = 0;
    }

    reader::Kind m_kind;
    QByteArray m_bytes;
    std::unique_ptr<QDataStream> m_stream;
    quint32 m_count = 0;
};

// Takes requests until the program closes the standard input; calls serve with each
// request's kind and fields.
template <typename Serve>
void ServeRequests(Serve serve)
{
    QByteArray payload;
    while (reader::ReadFrame(STDIN_FILENO, payload)) {
        QDataStream in(payload);
        in.setVersion(reader::kStreamVersion);
        quint8 kind = 0;
        in >> kind;
        serve(static_cast<reader::Kind>(kind), in);
    }
}

int ServeXls(const QString& path)
{
    reader::XlsBook book;
    QString error;
    if (!book.Open(path, error)) {
        SendFailed(error);
        return 0;
    }
    {
        reader::Frame opened(reader::Kind::Done);
        opened.Stream() << book.SheetNames();
        Send(opened);
    }
    ServeRequests([&](reader::Kind kind, QDataStream& in) {
        if (kind != reader::Kind::ReadSheet) {
            SendFailed(QStringLiteral("The reader does not know this request."));
            return;
        }
        qint32 index = 0;
        in >> index;
        Batch cells(reader::Kind::Cells);
        const auto sink = [&cells](int row, int column, ExcelCell&& cell) {
            cells.Item() << qint32(row) << quint16(column) << cell;
            if (cells.Full())
                cells.Flush();
        };
        const auto progress = [&cells](qint64 done, qint64 total) {
            cells.Flush(true, done, total);
            return true;
        };
        QString reason;
        if (!book.ReadSheet(index, sink, progress, reason)) {
            SendFailed(reason);
            return;
        }
        cells.Flush();
        reader::Frame done(reader::Kind::Done);
        Send(done);
    });
    return 0;
}

int ServeMdb(const QString& path)
{
    reader::MdbFile db;
    if (!db.Open(path)) {
        SendFailed(db.ErrorText());
        return 0;
    }
    {
        reader::Frame opened(reader::Kind::Done);
        opened.Stream() << db.TableNames() << db.IsJet3();
        Send(opened);
    }
    // The Done frame with what a request read, or its failure.
    const auto answer = [&db](bool ok, const auto& result) {
        if (!ok) {
            SendFailed(db.ErrorText());
            return;
        }
        reader::Frame done(reader::Kind::Done);
        done.Stream() << result;
        Send(done);
    };
    ServeRequests([&](reader::Kind kind, QDataStream& in) {
        QString table;
        switch (kind) {
        case reader::Kind::Columns: {
            in >> table;
            QVector<AccessColumn> columns;
            answer(db.Columns(table, columns), columns);
            break;
        }
        case reader::Kind::Indexes: {
            in >> table;
            QVector<AccessIndex> indexes;
            answer(db.Indexes(table, indexes), indexes);
            break;
        }
        case reader::Kind::Relations: {
            QVector<AccessRelation> relations;
            answer(db.Relations(relations), relations);
            break;
        }
        case reader::Kind::ReadRows: {
            QString column;
            QVariant value;
            in >> table >> column >> value;
            Batch rows(reader::Kind::Rows);
            QVector<AccessColumn> columns;
            const auto sink = [&rows](AccessRow&& row) {
                rows.Item() << row;
                if (rows.Full())
                    rows.Flush();
            };
            // Rows that do not match are read too: the program hears of the reader meanwhile.
            const auto tick = [&rows] { rows.Flush(true); };
            const bool ok = db.ReadRowsWhere(table, column, value, columns, sink, tick);
            if (!ok) {
                SendFailed(db.ErrorText());
                break;
            }
            rows.Flush();
            reader::Frame done(reader::Kind::Done);
            done.Stream() << columns << db.UnreadValues();
            Send(done);
            break;
        }
        default:
            SendFailed(QStringLiteral("The reader does not know this request."));
            break;
        }
    });
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    LimitThisProcess();
    if (argc != 3)
        return 2;
    // Tests of the program's time limit: a reader that never answers.
    if (qEnvironmentVariableIsSet("KAVRO_READER_SILENT"))
        for (;;)
            pause();
    const QByteArray kind = argv[1];
    const QString path = QFile::decodeName(argv[2]);
    if (kind == "xls")
        return ServeXls(path);
    if (kind == "mdb")
        return ServeMdb(path);
    return 2;
}
