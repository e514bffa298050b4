// The KML 2.2 files of the Google Earth export: the file of one plot and the file of all
// plots of a filter, in UTF-8 without a byte-order mark, every line ended by CR LF, names
// and descriptions written as XML character data. The texts are built here without a
// database; CPlotsFormView reads the plots and opens the written file through the host.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace plotkml {

struct Placemark {
    QString name;           // the plot number
    QString description;    // Description() of the plot
    double latitude = 0.0;  // centre, decimal degrees
    double longitude = 0.0;
};

// Country, administration unit and locality joined by "-": "unknown" leaves the country
// or the administration unit out, an empty locality leaves the locality out.
QString Description(const QString& country, const QString& administrationUnit, const QString& locality);
// The text as XML character data: & < > " ' as entities, a line break (CR LF, CR or LF)
// as one blank, characters XML 1.0 cannot hold as a blank.
QString EscapeXml(const QString& text);
// The file name of one plot: every character a file name cannot hold (/ \ : * ? " < > |
// and control characters) becomes "-"; then ".kml".
QString FileNameOfPlot(const QString& plotNumber);

QByteArray AllPlotsKml(const std::vector<Placemark>& plots);
QByteArray OnePlotKml(const Placemark& plot);

// The folder "kml" beside the database file.
QString KmlFolder(const QString& databasePath);
// Moves an existing file of the path to its backup name, then writes the bytes. False
// with the reason when the file could not be written (a half-written file is removed).
bool WriteKmlFile(const QString& path, const QByteArray& bytes, QString* reason);

} // namespace plotkml
