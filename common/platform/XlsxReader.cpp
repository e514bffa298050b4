#include "XlsxReader.h"

#include <QDate>
#include <QDir>
#include <QTime>
#include <QXmlStreamReader>
#include <cmath>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <algorithm>

namespace xlsx {

namespace {

const QString kRelationshipsNs = QStringLiteral("relationships");

QString Damaged(const QString& what)
{
    return QStringLiteral("The MS Excel file is damaged: %1.").arg(what);
}

QString XmlProblem(const QString& part, const QXmlStreamReader& xml)
{
    return Damaged(QStringLiteral("%1, line %2: %3")
                       .arg(part)
                       .arg(xml.lineNumber())
                       .arg(xml.errorString()));
}

// The folder part of a part name ("xl/workbook.xml" -> "xl").
QString PartFolder(const QString& part)
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash);
}

// A relationship's target as a part name: absolute ("/xl/a.xml") or relative to the folder
// of the part that holds the relationship.
QString ResolveTarget(const QString& sourcePart, const QString& target)
{
    QString path = target;
    if (path.startsWith(QLatin1Char('/'))) {
        path = path.mid(1);
    } else {
        const QString folder = PartFolder(sourcePart);
        if (!folder.isEmpty())
            path = folder + QLatin1Char('/') + path;
    }
    path = QDir::cleanPath(path);
    while (path.startsWith(QLatin1String("../")))
        path = path.mid(3);
    return path;
}

QString RelationshipsPart(const QString& part)
{
    const QString folder = PartFolder(part);
    const QString file = part.mid(folder.isEmpty() ? 0 : folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") +
           file + QStringLiteral(".rels");
}

bool TypeIs(const QString& type, const char* suffix)
{
    return type.endsWith(QLatin1Char('/') + QLatin1String(suffix));
}

// Reads the next token. A document type declaration is refused: parts of a workbook have
// none, and without one no entity can expand, so the text of a part is never larger than
// the part.
void Next(QXmlStreamReader& xml)
{
    xml.readNext();
    if (xml.tokenType() == QXmlStreamReader::DTD)
        xml.raiseError(QStringLiteral("a document type declaration is not allowed"));
}

// The text of the current element and its children, of which at most limit characters are
// kept. The reader stands on the element's start and ends on its end element.
QString ReadBoundedText(QXmlStreamReader& xml, qsizetype limit)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        Next(xml);
        if (xml.isStartElement()) {
            ++depth;
        } else if (xml.isEndElement()) {
            --depth;
        } else if (xml.isCharacters() && text.size() < limit) {
            text += xml.text().left(limit - text.size());
        }
    }
    return text;
}

// A cell's text is cut to kMaxCellLength; a little more is kept so that the cut can
// respect surrogate pairs.
constexpr qsizetype kTextKept = ExcelWorkbook::kMaxCellLength + 2;

// The text of a string item (<si> or <is>): all <t> runs, phonetic runs left out, cut to
// a cell's length. The reader stands on the item's start element and ends on its end element.
QString ReadItemText(QXmlStreamReader& xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        Next(xml);
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("t"))
                text += ReadBoundedText(xml, std::max<qsizetype>(0, kTextKept - text.size()));
            else if (xml.name() == QLatin1String("rPh"))
                xml.skipCurrentElement();
            else
                ++depth;
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return ExcelWorkbook::LimitCellText(text);
}

// A built-in number format that shows a date or a time.
bool IsBuiltInDateFormat(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

} // namespace

// A part of the package as a stream for QXmlStreamReader, which reads it piece by piece.
// It counts what it unpacks and fails past kMaxPartSize, whatever the zip claims.
class PartStream : public QIODevice {
public:
    explicit PartStream(QuaZip* zip)
        : m_file(zip)
    {
    }
    ~PartStream() override
    {
        if (m_file.isOpen())
            m_file.close();
    }

    bool OpenFile()
    {
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        return open(QIODevice::ReadOnly);
    }
    qint64 Done() const { return m_done; }
    qint64 Total() const { return m_total; }
    void SetTotal(qint64 total) { m_total = total; }
    bool TooLarge() const { return m_tooLarge; }
    // A read error or a wrong checksum of what was read to the end.
    bool Failed()
    {
        if (m_failed)
            return true;
        if (m_file.atEnd()) {
            m_file.close();
            return m_file.getZipError() != UNZ_OK;
        }
        return false;
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_failed || m_tooLarge || !m_file.isOpen())
            return -1;
        const qint64 got = m_file.read(data, maxSize);
        if (got < 0) {
            m_failed = true;
            return -1;
        }
        m_done += got;
        if (m_done > kMaxPartSize) {
            m_tooLarge = true;
            return -1;
        }
        return got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QuaZipFile m_file;
    qint64 m_done = 0;
    qint64 m_total = 0;
    bool m_failed = false;
    bool m_tooLarge = false;
};

namespace {

QString TooLargeText(const QString& part)
{
    return Damaged(QStringLiteral("the part %1 unpacks to more than %2 MB")
                       .arg(part)
                       .arg(kMaxPartSize / (1024 * 1024)));
}

} // namespace

bool ParseCellReference(const QString& reference, int& row, int& column)
{
    int i = 0;
    qint64 col = 0;
    while (i < reference.size() && reference[i].isLetter() && reference[i].unicode() < 128) {
        col = col * 26 + (reference[i].toUpper().unicode() - 'A' + 1);
        if (col > kMaxColumns)
            return false;
        ++i;
    }
    if (i == 0 || i == reference.size())
        return false;
    qint64 r = 0;
    for (; i < reference.size(); ++i) {
        if (!reference[i].isDigit() || reference[i].unicode() >= 128)
            return false;
        r = r * 10 + (reference[i].unicode() - '0');
        if (r > kMaxRows)
            return false;
    }
    if (r < 1)
        return false;
    row = static_cast<int>(r - 1);
    column = static_cast<int>(col - 1);
    return true;
}

bool IsDateFormatCode(const QString& code)
{
    // Leave out quoted texts, escaped and padding characters, and bracketed parts
    // ([Red], [$-407]) except the elapsed-time parts [h], [mm], [ss].
    QString rest;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('"')) {
            const int close = code.indexOf(QLatin1Char('"'), i + 1);
            i = close < 0 ? code.size() : close;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;
        } else if (c == QLatin1Char('[')) {
            const int close = code.indexOf(QLatin1Char(']'), i + 1);
            const QString inner = code.mid(i + 1, close < 0 ? -1 : close - i - 1).toLower();
            if (!inner.isEmpty() && (inner.count(inner[0]) == inner.size()) &&
                (inner[0] == QLatin1Char('h') || inner[0] == QLatin1Char('m') ||
                 inner[0] == QLatin1Char('s')))
                rest += inner;
            i = close < 0 ? code.size() : close;
        } else {
            rest += c;
        }
    }
    rest = rest.toLower();
    if (rest.contains(QLatin1String("general")))
        rest.remove(QLatin1String("general"));
    for (const QChar c : rest) {
        if (c == QLatin1Char('d') || c == QLatin1Char('m') || c == QLatin1Char('y') ||
            c == QLatin1Char('h') || c == QLatin1Char('s'))
            return true;
    }
    return false;
}

QString DateSerialText(double serial, bool date1904)
{
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466.0)   // up to 9999-12-31
        return ExcelWorkbook::NumberText(serial);
    double whole = std::floor(serial);
    qint64 seconds = std::llround((serial - whole) * 86400.0);
    if (seconds >= 86400) {
        whole += 1;
        seconds -= 86400;
    }
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(seconds));
    const qint64 days = static_cast<qint64>(whole);
    if (days == 0 && !date1904)
        return time.toString(QStringLiteral("HH:mm:ss"));
    QDate date;
    if (date1904)
        date = QDate(1904, 1, 1).addDays(days);
    else if (days >= 61)
        date = QDate(1899, 12, 30).addDays(days);
    else if (days == 60)
        date = QDate(1900, 2, 28);   // Excel's 1900-02-29, a day that never was
    else
        date = QDate(1899, 12, 31).addDays(days);
    QString text = date.toString(QStringLiteral("yyyy-MM-dd"));
    if (seconds != 0)
        text += QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss"));
    return text;
}

Package::Package() = default;
Package::~Package()
{
    if (m_zip)
        m_zip->close();
}

bool Package::OpenPart(const QString& part, PartStream& stream, QString& error)
{
    if (!m_zip->setCurrentFile(part, QuaZip::csInsensitive)) {
        error = Damaged(QStringLiteral("the part %1 is missing").arg(part));
        return false;
    }
    QuaZipFileInfo64 info;
    if (m_zip->getCurrentFileInfo(&info)) {
        if (info.uncompressedSize > static_cast<quint64>(kMaxPartSize)) {
            error = TooLargeText(part);
            return false;
        }
        stream.SetTotal(static_cast<qint64>(info.uncompressedSize));
    }
    if (!stream.OpenFile()) {
        error = Damaged(QStringLiteral("the part %1 cannot be unpacked").arg(part));
        return false;
    }
    return true;
}

bool Package::PartResult(const QString& part, PartStream& stream, const QXmlStreamReader& xml, QString& error)
{
    if (stream.TooLarge()) {
        error = TooLargeText(part);
        return false;
    }
    if (stream.Failed()) {
        error = Damaged(QStringLiteral("the part %1 cannot be unpacked").arg(part));
        return false;
    }
    if (xml.hasError()) {
        error = XmlProblem(part, xml);
        return false;
    }
    return true;
}

template <class OnNode>
bool Package::ReadPart(const QString& part, QString& error, OnNode onNode)
{
    PartStream stream(m_zip.get());
    if (!OpenPart(part, stream, error))
        return false;
    QXmlStreamReader xml(&stream);
    while (!xml.atEnd()) {
        Next(xml);
        onNode(xml);
    }
    return PartResult(part, stream, xml, error);
}

QHash<QString, QString> Package::Relationships(const QString& part, QString& error,
                                               QHash<QString, QString>* types)
{
    // Id -> target part; a package without the relationships part has none.
    QHash<QString, QString> targets;
    const QString relsPart = RelationshipsPart(part);
    if (!m_zip->setCurrentFile(relsPart, QuaZip::csInsensitive))
        return targets;
    ReadPart(relsPart, error, [&](QXmlStreamReader& xml) {
        if (!xml.isStartElement() || xml.name() != QLatin1String("Relationship"))
            return;
        const auto attributes = xml.attributes();
        if (attributes.value(QLatin1String("TargetMode")) == QLatin1String("External"))
            return;
        const QString id = attributes.value(QLatin1String("Id")).toString();
        targets.insert(id, ResolveTarget(part, attributes.value(QLatin1String("Target"))
                                                   .toString()));
        if (types)
            types->insert(id, attributes.value(QLatin1String("Type")).toString());
    });
    return targets;
}

bool Package::Open(const QString& path, QString& error)
{
    m_zip = std::make_unique<QuaZip>(path);
    if (!m_zip->open(QuaZip::mdUnzip)) {
        error = Damaged(QStringLiteral("it is not a readable zip archive"));
        m_zip.reset();
        return false;
    }

    // The workbook part: the package's office document, else the usual place.
    QString workbook;
    QHash<QString, QString> types;
    const QHash<QString, QString> root = Relationships(QString(), error, &types);
    if (!error.isEmpty())
        return false;
    for (auto it = root.cbegin(); it != root.cend(); ++it) {
        if (TypeIs(types.value(it.key()), "officeDocument"))
            workbook = it.value();
    }
    if (workbook.isEmpty())
        workbook = QStringLiteral("xl/workbook.xml");
    if (!m_zip->setCurrentFile(workbook, QuaZip::csInsensitive)) {
        error = Damaged(QStringLiteral("it holds no workbook"));
        return false;
    }
    return ReadWorkbook(workbook, error);
}

bool Package::ReadWorkbook(const QString& part, QString& error)
{
    QHash<QString, QString> types;
    const QHash<QString, QString> targets = Relationships(part, error, &types);
    if (!error.isEmpty())
        return false;

    const bool read = ReadPart(part, error, [&](QXmlStreamReader& xml) {
        if (!xml.isStartElement())
            return;
        const auto attributes = xml.attributes();
        if (xml.name() == QLatin1String("workbookPr")) {
            const auto value = attributes.value(QLatin1String("date1904"));
            m_date1904 = value == QLatin1String("1") || value == QLatin1String("true");
        } else if (xml.name() == QLatin1String("sheet")) {
            QString id;
            for (const auto& attribute : attributes) {
                if (attribute.name() == QLatin1String("id") &&
                    attribute.namespaceUri().endsWith(kRelationshipsNs))
                    id = attribute.value().toString();
            }
            // Chart, dialog and macro sheets hold no rows.
            if (!TypeIs(types.value(id), "worksheet"))
                return;
            m_sheets.append({attributes.value(QLatin1String("name")).toString(),
                             targets.value(id)});
        }
    });
    if (!read)
        return false;

    for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
        const QString type = types.value(it.key());
        if (TypeIs(type, "sharedStrings") && !ReadSharedStrings(it.value(), error))
            return false;
        if (TypeIs(type, "styles") && !ReadStyles(it.value(), error))
            return false;
    }
    return true;
}

bool Package::ReadSharedStrings(const QString& part, QString& error)
{
    return ReadPart(part, error, [&](QXmlStreamReader& xml) {
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
            m_stringText += ReadItemText(xml);
            m_stringEnds.push_back(static_cast<quint32>(m_stringText.size()));
        }
    });
}

bool Package::ReadStyles(const QString& part, QString& error)
{
    QHash<int, bool> customDate;   // number format id -> shows a date
    bool inCellXfs = false;
    return ReadPart(part, error, [&](QXmlStreamReader& xml) {
        if (xml.isStartElement()) {
            const auto attributes = xml.attributes();
            if (xml.name() == QLatin1String("numFmt")) {
                customDate.insert(attributes.value(QLatin1String("numFmtId")).toInt(),
                                  IsDateFormatCode(attributes.value(QLatin1String("formatCode"))
                                                       .toString()));
            } else if (xml.name() == QLatin1String("cellXfs")) {
                inCellXfs = true;
            } else if (inCellXfs && xml.name() == QLatin1String("xf")) {
                const int id = attributes.value(QLatin1String("numFmtId")).toInt();
                m_dateStyles.append(customDate.contains(id) ? customDate.value(id)
                                                            : IsBuiltInDateFormat(id));
                xml.skipCurrentElement();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        }
    });
}

bool Package::IsDateStyle(int style) const
{
    return style >= 0 && style < m_dateStyles.size() && m_dateStyles[style];
}

QStringList Package::SheetNames() const
{
    QStringList names;
    for (const Sheet& sheet : m_sheets)
        names.append(sheet.name);
    return names;
}

bool Package::ReadSheet(int index, Grid& rows, int& columns, QString& error, const ExcelProgress& progress)
{
    rows.clear();
    columns = 0;
    const Sheet& sheet = m_sheets.at(index);
    if (sheet.part.isEmpty()) {
        error = Damaged(QStringLiteral("the sheet %1 has no part").arg(sheet.name));
        return false;
    }
    PartStream stream(m_zip.get());
    if (!OpenPart(sheet.part, stream, error))
        return false;

    const auto fail = [&](const QString& what) {
        error = Damaged(what);
        rows.clear();
        columns = 0;
        return false;
    };
    const auto cellProblem = [&](const QString& reference, const QString& what) {
        return fail(QStringLiteral("the cell %1 of the sheet %2 %3").arg(reference, sheet.name, what));
    };

    // The keyword row (row 0) sets the width; once a later row begins, cells beyond it are
    // not kept.
    int width = kMaxColumns;
    // Progress is reported after each piece of this many unpacked bytes.
    constexpr qint64 kProgressStep = 1024 * 1024;
    qint64 reported = 0;

    QXmlStreamReader xml(&stream);
    int row = -1;
    int column = -1;
    while (!xml.atEnd()) {
        Next(xml);
        if (!xml.isStartElement())
            continue;
        if (progress && stream.Done() - reported >= kProgressStep) {
            reported = stream.Done();
            if (!progress(reported, stream.Total())) {
                error = QStringLiteral("The reading of the sheet %1 was stopped.").arg(sheet.name);
                rows.clear();
                columns = 0;
                return false;
            }
        }
        if (xml.name() == QLatin1String("row")) {
            const auto r = xml.attributes().value(QLatin1String("r"));
            if (r.isEmpty()) {
                // Rows without a number follow the previous one; the limit holds for them too.
                if (row + 1 >= kMaxRows)
                    return fail(QStringLiteral("the sheet %1 has more than %2 rows").arg(sheet.name).arg(kMaxRows));
                ++row;
            } else {
                bool ok = false;
                const int number = r.toInt(&ok);
                if (!ok || number < 1 || number > kMaxRows)
                    return fail(QStringLiteral("the sheet %1 has a row numbered %2").arg(sheet.name, r.toString()));
                row = number - 1;
            }
            if (row > 0)
                width = std::min(width, columns);
            column = -1;
            continue;
        }
        if (xml.name() != QLatin1String("c"))
            continue;

        const auto attributes = xml.attributes();
        const QString reference = attributes.value(QLatin1String("r")).toString();
        if (reference.isEmpty()) {
            row = qMax(row, 0);
            ++column;
            if (column >= kMaxColumns)
                return cellProblem(QStringLiteral("after XFD"), QStringLiteral("is beyond the last column"));
        } else {
            int cellRow = 0;
            if (!ParseCellReference(reference, cellRow, column))
                return cellProblem(reference, QStringLiteral("has no valid reference"));
            row = cellRow;
        }
        if (row > 0)
            width = std::min(width, columns);
        if (column >= width) {
            xml.skipCurrentElement();
            continue;
        }
        const QString type = attributes.value(QLatin1String("t")).toString();
        const int style = attributes.value(QLatin1String("s")).toInt();

        QString value;
        QString inlineText;
        bool hasValue = false;
        bool hasInline = false;
        while (!xml.atEnd()) {
            Next(xml);
            if (xml.isStartElement()) {
                if (xml.name() == QLatin1String("v")) {
                    // No value that a cell keeps is longer than this.
                    value = ReadBoundedText(xml, kTextKept + 64);
                    hasValue = true;
                } else if (xml.name() == QLatin1String("is")) {
                    inlineText = ReadItemText(xml);
                    hasInline = true;
                } else {
                    xml.skipCurrentElement();
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
                break;
            }
        }
        if (xml.hasError())
            break;

        ExcelCell cell;
        if (type == QLatin1String("inlineStr")) {
            if (hasInline) {
                cell.kind = ExcelCellKind::Text;
                cell.text = inlineText;
            }
        } else if (!hasValue) {
            // A formatted cell without a value holds nothing.
        } else if (type == QLatin1String("s")) {
            bool ok = false;
            const int item = value.trimmed().toInt(&ok);
            if (!ok || item < 0 || item >= static_cast<int>(m_stringEnds.size()))
                return cellProblem(reference, QStringLiteral("names no shared string"));
            cell.kind = ExcelCellKind::Text;
            const quint32 start = item == 0 ? 0 : m_stringEnds[item - 1];
            cell.text = m_stringText.mid(start, m_stringEnds[item] - start);
        } else if (type == QLatin1String("str")) {
            cell.kind = ExcelCellKind::Text;
            cell.text = value;
        } else if (type == QLatin1String("b")) {
            const bool truth = value.trimmed() == QLatin1String("1") ||
                               value.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
            cell.kind = ExcelCellKind::Boolean;
            cell.number = truth ? 1.0 : 0.0;
            cell.text = truth ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else if (type == QLatin1String("e")) {
            cell.kind = ExcelCellKind::Error;
            cell.text = value.trimmed();
        } else if (type == QLatin1String("d")) {
            QString iso = value.trimmed();
            iso.replace(QLatin1Char('T'), QLatin1Char(' '));
            iso = iso.left(19);
            if (iso.endsWith(QLatin1String(" 00:00:00")))
                iso.chop(9);
            double serial = 0;
            if (!DateTextSerial(iso, serial))
                return cellProblem(reference, QStringLiteral("holds no date"));
            cell.kind = ExcelCellKind::Date;
            cell.number = serial;
            cell.text = iso;
        } else {
            bool ok = false;
            const double number = value.trimmed().toDouble(&ok);
            if (!ok)
                return cellProblem(reference, QStringLiteral("holds no number"));
            cell.number = number;
            if (IsDateStyle(style)) {
                cell.kind = ExcelCellKind::Date;
                cell.text = DateSerialText(number, m_date1904);
            } else {
                cell.kind = ExcelCellKind::Number;
                cell.text = ExcelWorkbook::NumberText(number);
            }
        }
        if (cell.kind == ExcelCellKind::Empty)
            continue;
        cell.text = ExcelWorkbook::LimitCellText(cell.text);
        auto& cells = rows[row];
        if (static_cast<int>(cells.size()) <= column)
            cells.resize(column + 1);
        cells[column] = std::move(cell);
        if (row == 0)
            columns = qMax(columns, column + 1);
    }
    if (!PartResult(sheet.part, stream, xml, error)) {
        rows.clear();
        columns = 0;
        return false;
    }
    // Cells of rows before row 0 was complete (rows out of order) may pass its width.
    for (auto& [number, cells] : rows) {
        if (static_cast<int>(cells.size()) > columns)
            cells.resize(columns);
    }
    for (auto it = rows.begin(); it != rows.end();) {
        if (it->second.empty())
            it = rows.erase(it);
        else
            ++it;
    }
    return true;
}

} // namespace xlsx
