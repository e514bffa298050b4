// Windows-1252 text and its files.
#include "platform/Ansi.h"

#include <QStringEncoder>

#include <optional>

namespace {

constexpr const char* kCodec = "windows-1252";

// One converter per thread: opening one costs more than converting a line. Its error
// state sticks, so after an error a new one is built in place (a moved ICU converter
// would report its errors to the old object).
QStringEncoder& Encoder()
{
    thread_local std::optional<QStringEncoder> encoder;
    if (!encoder || encoder->hasError())
        encoder.emplace(kCodec);
    return *encoder;
}

QStringDecoder& Decoder()
{
    thread_local QStringDecoder decoder(kCodec);
    return decoder;
}

// Encodes one code point; false when it has no form in the code page.
bool EncodeOne(QStringView codePoint, QByteArray& out)
{
    QStringEncoder encoder(kCodec);
    QByteArray bytes = encoder.encode(codePoint);
    if (encoder.hasError() || bytes.size() != 1)
        return false;
    out += bytes;
    return true;
}

} // namespace

QByteArray Ansi::Encode(QStringView text)
{
    QStringEncoder& encoder = Encoder();
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError() && bytes.size() == text.size())
        return bytes;
    // Some character has no form: one code point at a time, '?' for those.
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype n = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            n = 2;
        if (n == 2 || !EncodeOne(text.mid(i, 1), out))
            out += '?';
        i += n - 1;
    }
    return out;
}

QString Ansi::Decode(QByteArrayView bytes)
{
    return Decoder().decode(bytes);
}

bool Ansi::CanEncode(QStringView text)
{
    QStringEncoder& encoder = Encoder();
    const QByteArray bytes = encoder.encode(text);
    return !encoder.hasError() && bytes.size() == text.size();
}

// --- AnsiReader ---

AnsiReader::AnsiReader(const QString& path, int limit)
    : m_file(path)
    , m_limit(limit)
{
}

AnsiReader::~AnsiReader() = default;

bool AnsiReader::Open()
{
    if (m_file.isOpen())
        return true;
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = m_file.errorString();
        return false;
    }
    m_lineNumber = 0;
    return true;
}

AnsiReader::Status AnsiReader::ReadLine(QString& line)
{
    line.clear();
    if (!m_file.isOpen()) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("The file is not open.");
        return Status::Failed;
    }
    if (m_file.atEnd())
        return Status::End;

    // As fgets into a buffer of m_limit characters: at most m_limit - 1 bytes a read.
    m_buffer.resize(std::max(m_limit, 2));
    const qint64 got = m_file.readLine(m_buffer.data(), m_buffer.size());
    if (got < 0) {
        m_error = m_file.errorString();
        return Status::Failed;
    }
    ++m_lineNumber;
    QByteArrayView bytes(m_buffer.constData(), got);
    const bool ended = bytes.endsWith('\n');
    const bool filled = !ended && (got >= m_limit - 1 || !m_file.atEnd());
    if (filled) {
        // The buffer filled before the line end: skip the rest of the line.
        char c = 0;
        while (m_file.getChar(&c) && c != '\n') {}
    }
    if (!bytes.isEmpty() && static_cast<unsigned char>(bytes.front()) == 0xFF
        && (m_check == UnicodeCheck::EveryLine
            || (m_check == UnicodeCheck::FirstLine && m_lineNumber == 1)))
        return Status::Unicode;
    if (filled)
        return Status::TooLong;
    if (ended)
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    line = Ansi::Decode(bytes);
    return Status::Line;
}

// --- AnsiWriter ---

AnsiWriter::AnsiWriter(const QString& path, LineEnd lineEnd)
    : m_file(path)
    , m_lineEnd(lineEnd)
{
}

AnsiWriter::~AnsiWriter()
{
    if (m_file.isOpen())
        m_file.close();
}

bool AnsiWriter::Open(bool append)
{
    m_failed = false;
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate);
    if (!m_file.open(mode)) {
        m_error = m_file.errorString();
        m_failed = true;
        return false;
    }
    return true;
}

bool AnsiWriter::Put(const QByteArray& bytes)
{
    if (!m_file.isOpen()) {
        m_error = QStringLiteral("The file is not open.");
        m_failed = true;
        return false;
    }
    if (m_file.write(bytes) != bytes.size()) {
        m_error = m_file.errorString();
        m_failed = true;
        return false;
    }
    return true;
}

bool AnsiWriter::Write(const QString& text)
{
    QByteArray bytes = Ansi::Encode(text);
    if (m_lineEnd == LineEnd::CrLf) {
        QByteArray out;
        out.reserve(bytes.size() + 16);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
                out += '\r';
            out += bytes[i];
        }
        bytes = std::move(out);
    }
    return Put(bytes);
}

bool AnsiWriter::WriteLine(const QString& text)
{
    if (!Write(text))
        return false;
    return Put(m_lineEnd == LineEnd::CrLf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n"));
}

bool AnsiWriter::Close()
{
    if (!m_file.isOpen())
        return !m_failed;
    if (!m_file.flush()) {
        m_error = m_file.errorString();
        m_failed = true;
    }
    m_file.close();
    if (m_file.error() != QFileDevice::NoError && !m_failed) {
        m_error = m_file.errorString();
        m_failed = true;
    }
    return !m_failed;
}
