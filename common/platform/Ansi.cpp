// Windows-1252 text and its files.
#include "platform/Ansi.h"

#include <QDir>
#include <QStringEncoder>

#include <algorithm>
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

namespace {

// Bytes read from the file at a time.
constexpr qint64 kChunk = 64 * 1024;

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF), fed piece by
// piece; a sequence may be split between pieces.
struct Utf8Check {
    int need = 0;                           // continuation bytes still expected
    unsigned char low = 0x80, high = 0xBF;  // range of the next continuation byte
    bool valid = true;
    bool nonAscii = false;

    void Feed(QByteArrayView bytes)
    {
        for (const char ch : bytes) {
            const auto b = static_cast<unsigned char>(ch);
            if (need > 0) {
                if (b < low || b > high) {
                    valid = false;
                    return;
                }
                low = 0x80;
                high = 0xBF;
                --need;
                continue;
            }
            if (b < 0x80)
                continue;
            nonAscii = true;
            if (b >= 0xC2 && b <= 0xDF) {
                need = 1;
            } else if (b == 0xE0) {
                need = 2;
                low = 0xA0;
            } else if (b == 0xED) {
                need = 2;
                high = 0x9F;
            } else if (b >= 0xE1 && b <= 0xEF) {
                need = 2;
            } else if (b == 0xF0) {
                need = 3;
                low = 0x90;
            } else if (b >= 0xF1 && b <= 0xF3) {
                need = 3;
            } else if (b == 0xF4) {
                need = 3;
                high = 0x8F;
            } else {
                valid = false;
                return;
            }
        }
    }
    bool IsUtf8() const { return valid && need == 0 && nonAscii; }
};

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

} // namespace

bool AnsiReader::IsUtf8Text(QByteArrayView bytes)
{
    Utf8Check check;
    check.Feed(bytes);
    return check.IsUtf8();
}

bool AnsiReader::ProbeEncoding(const QString& path, bool& utf8, QString& refusal)
{
    AnsiReader probe(path);
    utf8 = false;
    refusal.clear();
    if (!probe.Open())
        return true;
    QString line;
    if (probe.ReadLine(line) == Status::Encoding) {
        refusal = probe.ErrorString();
        return false;
    }
    utf8 = probe.IsUtf8();
    return true;
}

bool AnsiReader::IsValidUtf8(QByteArrayView bytes)
{
    Utf8Check check;
    check.Feed(bytes);
    return check.valid && check.need == 0;
}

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
    m_chunk.clear();
    m_pos = 0;
    m_readFailed = false;
    if (!DetectEncoding()) {
        m_error = m_file.errorString();
        m_file.close();
        return false;
    }
    return true;
}

bool AnsiReader::DetectEncoding()
{
    const QByteArray head = m_file.peek(kUtf8Mark.size());
    if (head == kUtf8Mark) {
        m_utf8 = true;
        // The mark names UTF-8: the line of the first byte that is not.
        if (!m_file.seek(kUtf8Mark.size()))
            return false;
        Utf8Check check;
        int line = 1;
        bool cr = false;   // the last byte was a CR (a LF after it ends no further line)
        QByteArray piece(kChunk, Qt::Uninitialized);
        while (check.valid && m_badLine == 0) {
            const qint64 got = m_file.read(piece.data(), kChunk);
            if (got < 0)
                return false;
            if (got == 0) {
                if (check.need > 0)
                    m_badLine = line;   // a character cut short by the file's end
                break;
            }
            for (qint64 i = 0; i < got; ++i) {
                const char c = piece[i];
                check.Feed(QByteArrayView(&c, 1));
                if (!check.valid) {
                    m_badLine = line;
                    break;
                }
                if (c == '\n' && !cr)
                    ++line;
                cr = c == '\r';
                if (cr)
                    ++line;
            }
        }
        return m_file.seek(kUtf8Mark.size());
    }
    // One pass; it stops at the first byte that UTF-8 cannot hold.
    Utf8Check check;
    QByteArray piece(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = m_file.read(piece.data(), kChunk);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        check.Feed(QByteArrayView(piece.constData(), got));
        if (!check.valid)
            break;
    }
    m_utf8 = check.IsUtf8();
    return m_file.seek(0);
}

bool AnsiReader::Fill()
{
    if (m_pos < m_chunk.size())
        return true;
    if (m_readFailed)
        return false;
    m_chunk.resize(kChunk);
    const qint64 got = m_file.read(m_chunk.data(), kChunk);
    m_pos = 0;
    if (got < 0) {
        m_readFailed = true;
        m_error = m_file.errorString();
        m_chunk.clear();
        return false;
    }
    m_chunk.resize(got);
    return got > 0;
}

AnsiReader::Status AnsiReader::ReadLine(QString& line)
{
    line.clear();
    if (!m_file.isOpen()) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("The file is not open.");
        return Status::Failed;
    }
    if (m_badLine > 0) {
        m_lineNumber = m_badLine;
        m_error = QStringLiteral("Error 239390: The file %1 begins with the UTF-8 byte-order mark, but its line %2 "
                                 "holds bytes that are not UTF-8.\nKAVROBase reads nothing of it: please save it "
                                 "again as UTF-8 or in ANSI-Format.")
                      .arg(QDir::toNativeSeparators(m_file.fileName()))
                      .arg(m_badLine);
        return Status::Encoding;
    }
    if (!Fill())
        return m_readFailed ? Status::Failed : Status::End;
    ++m_lineNumber;

    // The line's bytes are kept only as far as the limit can reach, so a line of any
    // length costs no more memory than a long legal one.
    const qsizetype keep = static_cast<qsizetype>(std::max(m_limit, 2)) * 4;
    QByteArray bytes;
    qsizetype length = 0;   // bytes; the characters of UTF-8 are counted once decoded
    int ending = m_lastLineCountsEnd ? 1 : 0;   // what a last line without a line end adds
    bool nul = false;
    while (Fill()) {
        const char* begin = m_chunk.constData() + m_pos;
        const qsizetype available = m_chunk.size() - m_pos;
        qsizetype n = 0;
        while (n < available && begin[n] != '\n' && begin[n] != '\r')
            ++n;
        const QByteArrayView piece(begin, n);
        length += n;
        nul = nul || piece.contains('\0');
        if (bytes.size() < keep)
            bytes.append(piece.first(std::min(n, keep - bytes.size())));
        m_pos += n;
        if (n < available) {
            const char end = begin[n];
            ++m_pos;
            ending = 1;
            if (end == '\r' && Fill() && m_chunk[m_pos] == '\n') {
                ++m_pos;
                ending = m_crLfCountsTwo ? 2 : 1;
            }
            break;
        }
    }
    if (m_readFailed)
        return Status::Failed;

    if (!bytes.isEmpty() && static_cast<unsigned char>(bytes.front()) == 0xFF
        && (m_check == UnicodeCheck::EveryLine
            || (m_check == UnicodeCheck::FirstLine && m_lineNumber == 1)))
        return Status::Unicode;
    if (nul)
        return Status::Unicode;
    if (!m_utf8) {
        if (length + ending >= m_limit)
            return Status::TooLong;
        line = Ansi::Decode(bytes);
        return Status::Line;
    }
    // The characters as decoded: a malformed byte is a replacement character of its own.
    // The kept bytes reach the limit whenever the whole line does.
    const QString decoded = QString::fromUtf8(bytes);
    qsizetype characters = 0;
    for (const QChar c : decoded)
        characters += !c.isLowSurrogate();
    if (characters + ending >= m_limit)
        return Status::TooLong;
    line = decoded;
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
