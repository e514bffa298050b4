// The link of the plots form to a SOTER soil and terrain database (an outside Access file,
// read only): the connection the form keeps, the stored link in [Settings], the terrain
// look-up of a plot's unit and the import of unit identifiers from a text file.
#pragma once

#include "platform/AccessReader.h"

#include <QObject>
#include <QString>

class QWidget;

namespace exchange {

// The terrain texts of one unit; "--" where nothing was found.
struct SoterTerrain {
    QString landform = QStringLiteral("--");
    QString minElevation = QStringLiteral("--");
    QString reliefIntensity = QStringLiteral("--");
    QString maxElevation = QStringLiteral("--");
    QString link = QStringLiteral("--");
};

// The SOTER connection of one plots form: a child object of the view, made on first use.
class CSoterConnection : public QObject {
    Q_OBJECT
public:
    explicit CSoterConnection(QObject* parent) : QObject(parent) {}
    static CSoterConnection& Of(QObject* view);

    AccessDatabase& Database() { return m_db; }
    bool IsOpen() const { return m_db.IsOpen(); }
    void Close() { m_db.Close(); }
    // The [LINK] of the last terrain look-up.
    QString m_strTerrainLink = QStringLiteral("--");

private:
    AccessDatabase m_db;
};

// Looks the unit of a country up in [Terrain]; false (all texts "--") when the connection
// is closed, the code empty, the unit 0 or less, or the unit not found.
bool ShowSoterTerrain(AccessDatabase* db, const QString& isoCode, int unit, SoterTerrain& out);

// The path of a stored link: absolute paths of this platform as they are, others in the
// database folder; a path of the old system (drive letter, backslashes) by its last
// component in the database folder.
QString SoterPathFromStored(const QString& stored);
// The text to store: relative to the database folder when the file lies below it.
QString SoterPathToStore(const QString& path);

// The stored link, or empty.
QString StoredSoterLink();
// Opens the stored link as the view's connection; false (after a message when the file
// cannot be opened) when there is none.
bool OpenStoredSoterLink(CSoterConnection& connection);
// Lets the user choose a SOTER file, tests it and stores the link.
bool ConnectSoterDatabase(CSoterConnection& connection, QWidget* parent);
// Closes the connection and removes the stored link; "Done" in every case.
void DisconnectSoterDatabase(CSoterConnection& connection);

// Reads plot numbers with their SOTER unit identifiers from a text file into
// [Plots].[SOTERUnitID], in one transaction; lines that are not accepted go to
// "NotAcceptedLines.txt" beside the file. False when the command ended with an error.
// `view` (may be null) holds the progress text while the lines are read.
bool ImportSoterUnitIds(const QString& path, QWidget* view = nullptr);
// One line of that file: the plot number and the unit, or false when it is not accepted.
bool ParseSoterUnitLine(const QString& line, QString& plotNumber, int& unit);

} // namespace exchange
