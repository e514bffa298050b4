#include "exchange/turboveg/TurbovegXmlReading.h"

#include "platform/Ansi.h"
#include "platform/Host.h"

#include <QRegularExpression>

#include <algorithm>

namespace exchange::turboveg {

namespace {

// Bytes of one line at most: kXmlLineLimit characters of up to four bytes each.
constexpr qint64 kMaxLineBytes = 4 * qint64(kXmlLineLimit) + 8;

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

} // namespace

XmlLineReader::XmlLineReader(const QString& path) : m_file(path) {}

bool XmlLineReader::Open()
{
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = m_file.errorString();
        return false;
    }
    QByteArray head = m_file.peek(kMaxLineBytes);
    m_marked = head.startsWith(kUtf8Mark);
    if (m_marked)
        head.remove(0, kUtf8Mark.size());
    // The declaration ends at "?>", whatever follows it on its line.
    qsizetype end = head.indexOf("?>");
    for (const char c : {'\n', '\r'}) {
        const qsizetype at = head.indexOf(c);
        if (at >= 0 && (end < 0 || at < end))
            end = at;
    }
    const QString first = QString::fromLatin1(end < 0 ? head : head.left(end)).trimmed();
    QString declared;
    if (first.startsWith(QLatin1String("<?xml"))) {
        static const QRegularExpression kEncoding(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
        const QRegularExpressionMatch m = kEncoding.match(first);
        if (m.hasMatch())
            declared = m.captured(1).trimmed();
    }
    m_declared = declared;
    QString lower = declared.toLower();
    // The byte-order mark names UTF-8 whatever the declaration says. A file that names no
    // encoding is read as the other imports read text files: valid UTF-8 as UTF-8,
    // anything else as Windows-1252.
    bool utf8 = m_marked || lower == QLatin1String("utf-8") || lower == QLatin1String("utf8");
    if (declared.isEmpty() && !m_marked) {
        AnsiReader probe(m_file.fileName());
        if (!probe.Open()) {
            m_error = probe.ErrorString();
            m_file.close();
            return false;
        }
        utf8 = probe.IsUtf8();
        if (!utf8)
            lower = QStringLiteral("windows-1252");
    }
    if (utf8) {
        m_encodingName = QStringLiteral("UTF-8");
        m_decoder = QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        m_check = Check::Utf8;
    } else if (lower == QLatin1String("windows-1252") || lower == QLatin1String("cp1252")
               || lower == QLatin1String("iso-8859-1") || lower == QLatin1String("latin1")
               || lower == QLatin1String("us-ascii")) {
        // Files declaring ISO-8859-1 are written from Windows-1252 text, which differs only
        // in the printable characters that ISO-8859-1 lacks. Windows-1252 takes every byte
        // (the five it leaves undefined as the control characters of their number, as
        // Windows reads them); US-ASCII only the bytes below 0x80.
        m_encodingName = QStringLiteral("Windows-1252");
        m_decoder = QStringDecoder("windows-1252", QStringConverter::Flag::Stateless);
        m_check = lower == QLatin1String("us-ascii") ? Check::Ascii : Check::None;
    } else {
        m_encodingName = declared;
        m_decoder = QStringDecoder(declared.toLatin1().constData(), QStringConverter::Flag::Stateless);
        m_checker = QStringDecoder(declared.toLatin1().constData(), QStringConverter::Flag::Stateless);
        m_check = Check::Decoder;
    }
    if (!m_decoder.isValid()) {
        m_error = QStringLiteral("The file declares the encoding '") + declared
                  + QStringLiteral("', which KAVROBase cannot read.");
        m_file.close();
        return false;
    }
    return true;
}

bool XmlLineReader::Fill()
{
    constexpr qint64 kChunk = 1 << 16;
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    while (!m_atEnd && m_buffer.size() < kMaxLineBytes + 2) {
        const qsizetype kept = m_buffer.size();
        m_buffer.resize(kept + kChunk);
        const qint64 n = m_file.read(m_buffer.data() + kept, kChunk);
        m_buffer.resize(kept + std::max<qint64>(n, 0));
        if (n <= 0)
            m_atEnd = true;
    }
    return m_pos < m_buffer.size();
}

XmlLineReader::Status XmlLineReader::ReadLine(QString& line)
{
    line.clear();
    QByteArrayView raw;
    const Status status = ReadRaw(raw);
    return status == Status::Line ? Decode(raw, line) : status;
}

XmlLineReader::Status XmlLineReader::Decode(QByteArrayView raw, QString& line)
{
    line = m_decoder.decode(raw);
    // No encoding gives more characters than bytes.
    if (raw.size() + m_endCharacters >= kXmlLineLimit && line.size() + m_endCharacters >= kXmlLineLimit) {
        line.clear();
        return Status::TooLong;
    }
    line = std::move(line).trimmed();
    return Status::Line;
}

XmlLineReader::Status XmlLineReader::ReadRaw(QByteArrayView& raw)
{
    raw = QByteArrayView();
    if (!m_file.isOpen()) {
        m_error = QStringLiteral("The file is not open.");
        return Status::Failed;
    }
    // Every line that can be read whole lies in the buffer, with the byte after its end.
    if (m_buffer.size() - m_pos < kMaxLineBytes + 2 && !Fill()) {
        if (m_file.error() != QFileDevice::NoError) {
            m_error = m_file.errorString();
            return Status::Failed;
        }
        return Status::End;
    }
    if (m_first) {
        m_first = false;
        if (m_encodingName == QLatin1String("UTF-8") && QByteArrayView(m_buffer).sliced(m_pos).startsWith(kUtf8Mark))
            m_pos += kUtf8Mark.size();
    }
    const char* const data = m_buffer.constData();
    const qsizetype size = m_buffer.size();
    const qsizetype limit = std::min(size, m_pos + kMaxLineBytes + 1);
    qsizetype end = -1;       // where the line's bytes end
    qsizetype next = -1;      // where the next line starts
    int endCharacters = 1;    // what the line end counts towards the limit
    for (qsizetype i = m_pos; i < limit; ++i) {
        const char c = data[i];
        if (c == '\n') {
            end = i;
            next = i + 1;
            break;
        }
        if (c == '\r') {
            const bool crlf = i + 1 < size && data[i + 1] == '\n';
            end = i;
            next = i + (crlf ? 2 : 1);
            endCharacters = crlf ? 2 : 1;
            break;
        }
        if (c == '>') {
            // Blanks or tabs, then "<": the next element starts a line of its own.
            qsizetype j = i + 1;
            while (j < size && (data[j] == ' ' || data[j] == '\t'))
                ++j;
            if (j < size && data[j] == '<') {
                end = i + 1;
                next = j;
                break;
            }
        }
    }
    if (end < 0 && limit == size && m_atEnd && size - m_pos <= kMaxLineBytes) {
        end = size;   // the last line, without a line end: nothing counts for its end
        next = size;
        endCharacters = 0;
    }
    const QByteArrayView bytes(data + m_pos, (end < 0 ? limit : end) - m_pos);
    m_rawLine = m_fileLine;
    if ((!bytes.isEmpty() && uchar(bytes[0]) == 0xFF) || bytes.contains('\0'))
        return Status::Unicode;
    if (end < 0)
        return Status::TooLong;
    if (!IsText(bytes))
        return Status::Encoding;
    // A line that ends between two elements goes on on the same line of the file.
    if (end < size && (data[end] == '\n' || data[end] == '\r'))
        ++m_fileLine;
    m_pos = next;
    m_endCharacters = endCharacters;
    raw = bytes;
    return Status::Line;
}

bool XmlLineReader::IsText(QByteArrayView bytes)
{
    switch (m_check) {
    case Check::None:
        return true;
    case Check::Utf8:
        return AnsiReader::IsValidUtf8(bytes);
    case Check::Ascii:
        return std::none_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; });
    case Check::Decoder:
        (void)m_checker.decode(bytes);
        return !m_checker.hasError();
    }
    return true;
}

QString XmlLineReader::EncodingRefusal() const
{
    if (m_marked)
        return QStringLiteral("The file begins with the UTF-8 byte-order mark, but its line %1 holds bytes that "
                              "are not UTF-8.")
            .arg(m_rawLine);
    if (m_declared.isEmpty())
        return QStringLiteral("Line %1 of the file holds bytes that are not %2.").arg(m_rawLine).arg(m_encodingName);
    return QStringLiteral("The file declares the encoding %1, but its line %2 holds bytes that are not %1.")
        .arg(m_declared)
        .arg(m_rawLine);
}

QString GetXmlAttributeValue(const QString& nameWithEquals, const QString& line)
{
    const qsizetype at = line.indexOf(nameWithEquals);
    if (at < 0)
        return QString();
    const qsizetype start = at + nameWithEquals.size() + 1;
    const qsizetype end = line.indexOf(u'"', start);
    if (end < 0 || start > line.size())
        return QString();
    return line.mid(start, end - start);
}

QString FixedNeighbourValue(const QString& line, const QString& name, const QString& next)
{
    const qsizetype at = line.indexOf(name + u'=');
    if (at < 0)
        return QString();
    const qsizetype start = at + name.size() + 2;
    const qsizetype end = next.isEmpty() ? line.indexOf(QLatin1String("/>")) - 1 : line.indexOf(next + u'=') - 2;
    if (end < start)
        return QString();
    return line.mid(start, end - start);
}

bool XmlElement::Has(const QString& name) const
{
    for (const auto& a : attributes)
        if (a.first == name)
            return true;
    return false;
}

QString XmlElement::Attribute(const QString& name) const
{
    for (const auto& a : attributes)
        if (a.first == name)
            return a.second;
    return QString();
}

XmlElement ParseElement(const QString& line)
{
    XmlElement e;
    const qsizetype n = line.size();
    if (n == 0 || line[0] != u'<')
        return e;
    qsizetype i = 1;
    auto stop = [&](QChar c) { return c.isSpace() || c == u'/' || c == u'>' || c == u'='; };
    while (i < n && !stop(line[i]))
        e.tag += line[i++];
    for (;;) {
        while (i < n && line[i].isSpace())
            ++i;
        if (i >= n || line[i] == u'/' || line[i] == u'>')
            break;
        QString name;
        while (i < n && !stop(line[i]))
            name += line[i++];
        while (i < n && line[i].isSpace())
            ++i;
        if (name.isEmpty() || i >= n || line[i] != u'=')
            break;
        ++i;
        while (i < n && line[i].isSpace())
            ++i;
        if (i >= n || (line[i] != u'"' && line[i] != u'\''))
            break;
        const QChar quote = line[i++];
        const qsizetype end = line.indexOf(quote, i);
        if (end < 0)
            break;
        e.attributes.emplace_back(name, line.mid(i, end - i));
        i = end + 1;
    }
    return e;
}

void AddLookUpListItem(const QString& line, const QString& attribute, const QString& scaleCode, LookUpList& list)
{
    const QString withEquals = attribute + u'=';
    if (!line.contains(QLatin1String("code=")) || !line.contains(withEquals))
        return;
    // An item goes to the first row without a code: an item of an empty code is taken
    // by the next one.
    if (!list.empty() && list.back().code.isEmpty())
        list.pop_back();
    list.push_back({GetXmlAttributeValue(QStringLiteral("code="), line), FixedNeighbourValue(line, attribute, QString()),
                    scaleCode});
}

bool LookUpItemDescription(const QString& key, const QString& code, const QString& scaleCode, const QString& line,
                           const LookUpList& list, QString& text)
{
    if (!line.contains(key))
        return false;
    for (const LookUpItem& item : list) {
        if (item.code == code && (scaleCode.isEmpty() || item.scaleCode == scaleCode)) {
            text = item.description;
            return true;
        }
    }
    // An empty code without a scale code is the empty value: every list has room for it.
    if (code.isEmpty() && scaleCode.isEmpty()) {
        text.clear();
        return true;
    }
    ui::Message(QStringLiteral("Error 653120: It was impossible to find a description of item: ") + key
                + QStringLiteral(" and code: ") + code + QStringLiteral("\nLine:\n") + line);
    return false;
}

} // namespace exchange::turboveg
