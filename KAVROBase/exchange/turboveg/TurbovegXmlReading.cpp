#include "exchange/turboveg/TurbovegXmlReading.h"

#include "platform/Host.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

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
    const bool marked = head.startsWith(kUtf8Mark);
    if (marked)
        head.remove(0, kUtf8Mark.size());
    const qsizetype end = head.indexOf('\n');
    const QString first = QString::fromLatin1(end < 0 ? head : head.left(end)).trimmed();
    QString declared;
    if (first.startsWith(QLatin1String("<?xml"))) {
        static const QRegularExpression kEncoding(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
        const QRegularExpressionMatch m = kEncoding.match(first);
        if (m.hasMatch())
            declared = m.captured(1).trimmed();
    }
    const QString lower = declared.toLower();
    if (declared.isEmpty() || lower == QLatin1String("utf-8") || lower == QLatin1String("utf8")) {
        m_encodingName = QStringLiteral("UTF-8");
        m_decoder = QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    } else if (lower == QLatin1String("windows-1252") || lower == QLatin1String("cp1252")
               || lower == QLatin1String("iso-8859-1") || lower == QLatin1String("latin1")
               || lower == QLatin1String("us-ascii")) {
        // Files declaring ISO-8859-1 are written from Windows-1252 text, which differs only
        // in the printable characters that ISO-8859-1 lacks.
        m_encodingName = QStringLiteral("Windows-1252");
        m_decoder = QStringDecoder("windows-1252", QStringConverter::Flag::Stateless);
    } else {
        m_encodingName = declared;
        m_decoder = QStringDecoder(declared.toLatin1().constData(), QStringConverter::Flag::Stateless);
    }
    if (!m_decoder.isValid()) {
        m_error = QStringLiteral("The file declares the encoding '") + declared
                  + QStringLiteral("', which KAVROBase cannot read.");
        m_file.close();
        return false;
    }
    return true;
}

XmlLineReader::Status XmlLineReader::ReadLine(QString& line)
{
    line.clear();
    if (!m_file.isOpen()) {
        m_error = QStringLiteral("The file is not open.");
        return Status::Failed;
    }
    if (m_file.atEnd())
        return Status::End;
    QByteArray bytes(kMaxLineBytes + 1, Qt::Uninitialized);
    const qint64 n = m_file.readLine(bytes.data(), bytes.size());
    if (n < 0) {
        m_error = m_file.errorString();
        return Status::Failed;
    }
    bytes.truncate(n);
    const bool whole = bytes.endsWith('\n') || m_file.atEnd();
    if (m_first) {
        m_first = false;
        if (bytes.startsWith(kUtf8Mark) && m_encodingName == QLatin1String("UTF-8"))
            bytes.remove(0, kUtf8Mark.size());
    }
    if ((!bytes.isEmpty() && uchar(bytes[0]) == 0xFF) || bytes.contains('\0'))
        return Status::Unicode;
    if (!whole)
        return Status::TooLong;
    const QString text = m_decoder.decode(bytes);
    // A last line without its line feed counts as if it had one.
    const qsizetype characters = text.size() + (text.endsWith(u'\n') ? 0 : 1);
    if (characters >= kXmlLineLimit)
        return Status::TooLong;
    line = text.trimmed();
    return Status::Line;
}

bool CheckXmlFile(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    QXmlStreamReader reader(&file);
    bool markup = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            markup = true;
    }
    if (!reader.hasError())
        return true;
    if (!markup && reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return true;
    error = QStringLiteral("Line %1, column %2: %3")
                .arg(reader.lineNumber())
                .arg(reader.columnNumber())
                .arg(reader.errorString());
    return false;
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
    if (code.isEmpty()) {
        text.clear();
        return true;
    }
    ui::Message(QStringLiteral("Error 653120: It was impossible to find a description of item: ") + key
                + QStringLiteral(" and code: ") + code + QStringLiteral("\nLine:\n") + line);
    return false;
}

} // namespace exchange::turboveg
