#include "PlotsKml.h"

#include "functions/CommonFunctions.h"
#include "platform/Num.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace plotkml {

namespace {

const QByteArray kEnd = QByteArrayLiteral("\r\n");
const QString kNamespace = QStringLiteral("http://www.opengis.net/kml/2.2");

QString Number(double v)
{
    return num::Format("%f", v);
}

void Line(QByteArray& out, const QString& text)
{
    out += text.toUtf8();
    out += kEnd;
}

void PlacemarkLines(QByteArray& out, const Placemark& p, bool withAltitude)
{
    Line(out, QStringLiteral("\t<Placemark>"));
    Line(out, QStringLiteral("\t\t<name>") + EscapeXml(p.name) + QStringLiteral("</name>"));
    Line(out, QStringLiteral("\t\t<description>") + EscapeXml(p.description) + QStringLiteral("</description>"));
    Line(out, QStringLiteral("\t\t<Point>"));
    // The file of all plots writes its zero altitude without the comma.
    Line(out, QStringLiteral("\t\t\t<coordinates>") + Number(p.longitude) + u',' + Number(p.latitude)
                  + (withAltitude ? QStringLiteral(",0") : QStringLiteral("0")) + QStringLiteral("</coordinates>"));
    Line(out, QStringLiteral("\t\t</Point>"));
    Line(out, QStringLiteral("\t</Placemark>"));
}

} // namespace

QString Description(const QString& country, const QString& administrationUnit, const QString& locality)
{
    QString d;
    if (country != QLatin1String("unknown"))
        d += country;
    if (administrationUnit != QLatin1String("unknown")) {
        if (!d.isEmpty())
            d += u'-';
        d += administrationUnit;
    }
    if (!locality.isEmpty()) {
        if (!d.isEmpty())
            d += u'-';
        d += locality;
    }
    return d;
}

QString EscapeXml(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        case u'\'': out += QStringLiteral("&apos;"); break;
        case u'\r':
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += u' ';
            break;
        case u'\n': out += u' '; break;
        case u'\t': out += c; break;
        default:
            // Control characters and lone surrogates have no place in XML 1.0.
            if (c.unicode() < 0x20 || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF
                || (c.isHighSurrogate() && !(i + 1 < text.size() && text.at(i + 1).isLowSurrogate()))
                || (c.isLowSurrogate() && !(i > 0 && text.at(i - 1).isHighSurrogate())))
                out += u' ';
            else
                out += c;
        }
    }
    return out;
}

QString FileNameOfPlot(const QString& plotNumber)
{
    QString name = plotNumber;
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = u'-';
    return name + QStringLiteral(".kml");
}

QByteArray AllPlotsKml(const std::vector<Placemark>& plots)
{
    QByteArray out;
    Line(out, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    Line(out, QStringLiteral("<kml xmlns=\"") + kNamespace + QStringLiteral("\">"));
    Line(out, QStringLiteral("\t<Document>"));
    for (const Placemark& p : plots)
        PlacemarkLines(out, p, false);
    Line(out, QStringLiteral("  </Document>"));
    Line(out, QStringLiteral("</kml>"));
    Line(out, QString());
    return out;
}

QByteArray OnePlotKml(const Placemark& plot)
{
    QByteArray out;
    Line(out, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    Line(out, QStringLiteral("\t<kml xmlns=\"") + kNamespace + QStringLiteral("\">"));
    PlacemarkLines(out, plot, true);
    Line(out, QStringLiteral("</kml>"));
    Line(out, QString());
    return out;
}

QString KmlFolder(const QString& databasePath)
{
    return CCommonFunctions::FolderOfPath(databasePath) + QStringLiteral("kml");
}

bool WriteKmlFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    if (QFileInfo::exists(path)) {
        QString backup;
        if (!CCommonFunctions::RenameToBackup(path, backup)) {
            if (reason)
                *reason = QStringLiteral("The earlier file could not be moved to its backup name.");
            return false;
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace plotkml
