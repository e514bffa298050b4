#include "ReaderProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <algorithm>

namespace reader {

namespace {

QString g_program;
int g_timeLimitMs = kTimeLimitMs;
// How long a request goes without painting the windows.
constexpr int kPaintIntervalMs = 100;

bool OnMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

QString Process::Program()
{
    if (!g_program.isEmpty())
        return g_program;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kavro-reader"));
}

void Process::SetProgram(const QString& path)
{
    g_program = path;
}

int Process::TimeLimitMs()
{
    return g_timeLimitMs;
}

void Process::SetTimeLimitMs(int ms)
{
    g_timeLimitMs = ms;
}

QString FailedReason(const QByteArray& fields)
{
    QDataStream in(fields);
    in.setVersion(kStreamVersion);
    QString reason;
    in >> reason;
    return reason;
}

Process::Process(const QString& kind, const QString& path) : m_kind(kind), m_path(path)
{
    // libmdb and FreeXL print their complaints; nobody reads them.
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.setProgram(Program());
    m_process.setArguments({kind, path});
}

Process::~Process()
{
    Stop();
}

void Process::Stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    m_buffer.clear();
    m_offset = 0;
    m_sincePaint.invalidate();
    m_wait.reset();
}

void Process::Paint()
{
    if (!m_pump || !m_sincePaint.isValid() || m_sincePaint.elapsed() < kPaintIntervalMs || !OnMainThread())
        return;
    BeginWait();
    // The reading has no stop: a click that the pump takes for one is dropped.
    ui::host().PumpAndCheckCancel();
    m_sincePaint.restart();
}

void Process::BeginWait()
{
    if (m_pump && !m_wait && OnMainThread())
        m_wait.emplace(QStringLiteral("Reading the file %1 ...").arg(QDir::toNativeSeparators(m_path)));
}

QString Process::Failure(const QString& what) const
{
    return QStringLiteral("The file %1 cannot be read: %2").arg(m_path, what);
}

bool Process::Start(QByteArray& answer, QString& error)
{
    Stop();
    m_process.start(QIODevice::ReadWrite);
    m_sincePaint.start();
    BeginWait();
    if (!m_process.waitForStarted(g_timeLimitMs)) {
        error = Failure(QStringLiteral("the reader program %1 cannot be started.").arg(Program()));
        Stop();
        return false;
    }
    Kind kind = Kind::Failed;
    if (!Receive(kind, answer, error))
        return false;
    if (kind == Kind::Done)
        return true;
    error = kind == Kind::Failed ? FailedReason(answer) : Failure(QStringLiteral("the reader's answer is broken."));
    Stop();
    return false;
}

bool Process::Send(Frame& request, QString& error)
{
    if (m_process.state() != QProcess::Running) {
        error = Failure(QStringLiteral("the reader has ended."));
        return false;
    }
    m_sincePaint.start();
    BeginWait();
    const QByteArray& bytes = request.Bytes();
    if (m_process.write(bytes) != bytes.size()) {
        error = Failure(QStringLiteral("the reader takes no request."));
        Stop();
        return false;
    }
    return true;
}

bool Process::TakeFrame(Kind& kind, QByteArray& fields, QString& error)
{
    const qsizetype available = m_buffer.size() - m_offset;
    if (available < 4)
        return false;
    const auto* head = reinterpret_cast<const unsigned char*>(m_buffer.constData() + m_offset);
    const quint32 length = FrameLength(head);
    if (length == 0 || length > kMaxFrame) {
        error = Failure(QStringLiteral("the reader's answer is broken."));
        kind = Kind::Failed;
        return true;
    }
    if (available < 4 + qsizetype(length))
        return false;
    kind = static_cast<Kind>(head[4]);
    fields = m_buffer.mid(m_offset + 5, qsizetype(length) - 1);
    m_offset += 4 + qsizetype(length);
    // What was taken is dropped now and then, so the buffer holds about one frame.
    if (m_offset > kBatchBytes && m_offset * 2 > m_buffer.size()) {
        m_buffer.remove(0, m_offset);
        m_offset = 0;
    }
    return true;
}

bool Process::Receive(Kind& kind, QByteArray& fields, QString& error)
{
    error.clear();
    QElapsedTimer silence;
    silence.start();
    for (;;) {
        if (TakeFrame(kind, fields, error)) {
            if (!error.isEmpty()) {
                Stop();
                return false;
            }
            if (kind == Kind::Done || kind == Kind::Failed) {
                m_sincePaint.invalidate();
                m_wait.reset();
            }
            return true;
        }
        const QByteArray more = m_process.readAllStandardOutput();
        if (!more.isEmpty()) {
            m_buffer.append(more);
            silence.restart();
            Paint();
            continue;
        }
        if (m_process.state() == QProcess::NotRunning) {
            error = Failure(QStringLiteral("its reader ended without an answer; the file may be damaged, or "
                                           "need more memory than the reader may take."));
            Stop();
            return false;
        }
        const int left = g_timeLimitMs - static_cast<int>(silence.elapsed());
        if (left <= 0) {
            error = Failure(QStringLiteral("its reader found no end within %1 seconds; the file may be damaged.")
                                .arg(QString::number(g_timeLimitMs / 1000.0)));
            Stop();
            return false;
        }
        m_process.waitForReadyRead(m_pump ? std::min(left, kPaintIntervalMs) : left);
        Paint();
    }
}

} // namespace reader
