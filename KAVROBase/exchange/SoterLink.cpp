// SOTER link: the connection of the plots form, the stored link, the terrain look-up and the
// import of unit identifiers.

#include "SoterLink.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "platform/Ansi.h"
#include "platform/Host.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>

#include <memory>
#include <optional>

namespace exchange {

namespace {

const QString kLinkKind = QStringLiteral("SOTER_DB_NAME");

QString AsShortText(const QVector<AccessColumn>& columns, const AccessRow& row, const char* name)
{
    const int i = AccessDatabase::ColumnIndex(columns, QString::fromLatin1(name));
    if (i < 0 || row[i].isNull() || columns[i].type != AccessColumn::Type::Integer)
        return QStringLiteral("--");
    return QString::number(row[i].toInt());
}

QString AsText(const QVector<AccessColumn>& columns, const AccessRow& row, const char* name)
{
    const int i = AccessDatabase::ColumnIndex(columns, QString::fromLatin1(name));
    if (i < 0 || row[i].isNull())
        return QStringLiteral("--");
    const AccessColumn::Type t = columns[i].type;
    if (t != AccessColumn::Type::Text && t != AccessColumn::Type::Memo)
        return QStringLiteral("--");
    return row[i].toString();
}

// Stores the link text, replacing an earlier one, in one statement each inside a transaction.
void StoreLink(const QString& content)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.BeginTrans();
    try {
        db.Execute("DELETE FROM [Settings] WHERE [Kind]=" + dao::QuoteText(kLinkKind));
        if (!content.isNull())
            db.Execute("INSERT INTO [Settings] ([Kind], [Content]) VALUES (" + dao::QuoteText(kLinkKind) +
                       ", " + dao::QuoteText(content) + ")");
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

} // namespace

CSoterConnection& CSoterConnection::Of(QObject* view)
{
    if (auto* c = view->findChild<CSoterConnection*>(QString(), Qt::FindDirectChildrenOnly))
        return *c;
    return *new CSoterConnection(view);
}

bool ShowSoterTerrain(AccessDatabase* db, const QString& isoCode, int unit, SoterTerrain& out)
{
    out = SoterTerrain();
    if (!db || !db->IsOpen() || isoCode.isEmpty() || unit <= 0)
        return false;
    QVector<AccessColumn> columns;
    QVector<AccessRow> rows;
    if (!db->ReadRowsWhere(QStringLiteral("Terrain"), QStringLiteral("ISOC"), isoCode, columns, rows)) {
        ui::Message("Error 585979: Cannot open [Terrain] in SOTER-database.\n"
                    "Detailed error message of the database engine:\n" + db->ErrorText());
        return false;
    }
    if (rows.isEmpty()) {
        ui::Message("No records in [Terrain] of SOTER-database for ISO Country Code = '" + isoCode + "'.");
        return false;
    }
    const int suid = AccessDatabase::ColumnIndex(columns, QStringLiteral("SUID"));
    for (const AccessRow& row : rows) {
        if (suid < 0 || !AccessDatabase::ValueMatches(row[suid], unit))
            continue;
        out.link = AsText(columns, row, "LINK");
        out.landform = AsText(columns, row, "LNDF");
        out.minElevation = AsShortText(columns, row, "MNEL");
        out.maxElevation = AsShortText(columns, row, "MXEL");
        out.reliefIntensity = AsShortText(columns, row, "RELI");
        return true;
    }
    return false;
}

QString SoterPathFromStored(const QString& stored)
{
    if (stored.isEmpty())
        return QString();
    static const QRegularExpression oldForm(QStringLiteral("^[A-Za-z]:|\\\\"));
    if (oldForm.match(stored).hasMatch()) {
        const QString name = stored.section(QLatin1Char('\\'), -1).section(QLatin1Char('/'), -1);
        const QString last = name.contains(QLatin1Char(':')) ? name.section(QLatin1Char(':'), -1) : name;
        return CCommonFunctions::PathInDatabaseFolder(last);
    }
    if (QDir::isAbsolutePath(stored))
        return stored;
    return CCommonFunctions::PathInDatabaseFolder(stored);
}

QString SoterPathToStore(const QString& path)
{
    return CCommonFunctions::PathRelativeToDatabaseFolder(QDir::fromNativeSeparators(path));
}

QString StoredSoterLink()
{
    try {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot,
                "SELECT [Content] FROM [Settings] WHERE [Kind]=" + dao::QuoteText(kLinkKind) + " ORDER BY [ID]");
        const QString content = rs.IsEOF() ? QString() : rs.GetFieldValue(0).ToText();
        rs.Close();
        return content;
    } catch (const dao::Error&) {
        return QString();
    }
}

bool OpenStoredSoterLink(CSoterConnection& connection)
{
    connection.Close();
    const QString stored = StoredSoterLink();
    if (stored.isEmpty())
        return false;
    const QString path = SoterPathFromStored(stored);
    if (!connection.Database().Open(path)) {
        ui::Message("Error 417879: Cannot open file: '" + path);
        return false;
    }
    return true;
}

bool ConnectSoterDatabase(CSoterConnection& connection, QWidget* parent)
{
    connection.Close();
    connection.m_strTerrainLink = QStringLiteral("--");
    CDialogSelectFile dlg(parent);
    dlg.m_strCaption = QStringLiteral("Select a SOTER database");
    dlg.m_strInfo = QStringLiteral("Select a SOTER database. This is a MS Access file (mdb-file) delivered by the FAO. "
                                   "Please store the appropriated file on your hard disk and browse it to connect it "
                                   "to the KAVROBase database.");
    dlg.m_strHelpStem = QStringLiteral("SOTER");
    dlg.m_strFileName = SoterPathFromStored(StoredSoterLink());
    if (dlg.DoModal() != ui::Answer::Ok)
        return false;
    const QString path = dlg.m_strFileName;
    AccessDatabase& db = connection.Database();
    if (!db.Open(path)) {
        ui::Message("Error 585978: Cannot open file: '" + path + "'\n"
                    "Detailed error message of the database engine:\n" + db.ErrorText());
        return false;
    }
    QVector<AccessColumn> columns;
    for (const char* table : {"Terrain", "TerrainComponent", "TerrainComponentData"}) {
        if (!db.Columns(QString::fromLatin1(table), columns)) {
            // A refused file is not kept as the connection.
            db.Close();
            ui::Message(QStringLiteral("The file can't be a SOTER database.\nPlease try another file."));
            return false;
        }
    }
    try {
        StoreLink(SoterPathToStore(path));
    } catch (const dao::Error& e) {
        db.Close();
        ui::Message(e.Description());
        return false;
    }
    return true;
}

void DisconnectSoterDatabase(CSoterConnection& connection)
{
    connection.Close();
    connection.m_strTerrainLink = QStringLiteral("--");
    try {
        StoreLink(QString());
    } catch (const dao::Error& e) {
        ui::Message("Error 585976: Cannot delete the link in [Settings].\n" + e.Description());
        return;
    }
    ui::Message(QStringLiteral("Done"));
}

bool ParseSoterUnitLine(const QString& line, QString& plotNumber, int& unit)
{
    QString rest;
    if (line.startsWith(QLatin1Char('"'))) {
        const int close = line.indexOf(QLatin1String("\";"), 1);
        if (close < 0)
            return false;
        plotNumber = line.mid(1, close - 1);
        rest = line.mid(close + 2);
    } else {
        const int semi = line.indexOf(QLatin1Char(';'));
        if (semi < 0)
            return false;
        plotNumber = line.left(semi);
        rest = line.mid(semi + 1);
    }
    const int comma = rest.indexOf(QLatin1Char(','));
    const QString number = (comma < 0 ? rest : rest.left(comma)).trimmed();
    // A decimal comma ("77,5") is no whole number.
    if (comma >= 0 && comma + 1 < rest.size() && rest.at(comma + 1).isDigit())
        return false;
    static const QRegularExpression whole(QStringLiteral("^\\+?[0-9]{1,9}$"));
    if (!whole.match(number).hasMatch())
        return false;
    const long value = number.toLong();
    // The column holds a 16-bit number.
    if (value < 0 || value > 32767)
        return false;
    unit = int(value);
    return true;
}

bool ImportSoterUnitIds(const QString& path, QWidget* view)
{
    std::optional<ui::WaitCursor> wait(std::in_place);
    AnsiReader reader(path);
    const QString missing = "Error 987575: File does not exist!\n\n" + path + "\nPlease, check the entries.";
    if (!reader.Open()) {
        ui::Message(missing);
        return false;
    }
    // The progress text, a child of the view while the lines are read.
    const QString progressText = QStringLiteral("Processing .csv-file...\n");
    std::unique_ptr<QLabel> progress;
    if (view) {
        progress = std::make_unique<QLabel>(progressText, view);
        progress->setObjectName(QStringLiteral("SoterUnitProgress"));
        progress->setGeometry(QRect(QPoint(350, 350), QPoint(1000, 450)));
        progress->show();
    }
    CCommonFunctions::PumpMessages();
    QStringList rejected;
    dao::Database db;
    try {
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        QString previous;
        bool havePrevious = false;
        int read = 0;
        bool complete = true;
        for (;;) {
            QString line;
            const AnsiReader::Status status = reader.ReadLine(line);
            if (status == AnsiReader::Status::End)
                break;
            if (status != AnsiReader::Status::Line) {
                progress.reset();
                wait.reset();
                if (status == AnsiReader::Status::Unicode)
                    ui::Message(QStringLiteral("Error 228593: KAVROBase expects the text file in ANSI-Format.\n"
                                               "The current file probably contains UNICODE characters.\n"
                                               "Please save your file in ANSI-Format.\n"
                                               "For instance: The Microsoft Notepad-Editor will do this\n"
                                               "if you execute a 'Save as' action and choose the 'Code'-Option in\n"
                                               "the printer dialog.\n"));
                else if (status == AnsiReader::Status::TooLong)
                    ui::Message(QStringLiteral("Error 226388: The text file contains lines with more than 1000 "
                                               "characters.\nKAVROBase cannot interpret such long lines."));
                else if (status == AnsiReader::Status::Encoding)
                    ui::Message(reader.ErrorString());
                else
                    ui::Message(missing);
                complete = false;
                break;
            }
            ++read;
            if (progress)
                progress->setText(progressText + QStringLiteral("Handle row # ") + QString::number(read));
            if (line.isEmpty() || line.contains(QLatin1String("SUID")))
                continue;
            QString plot;
            int unit = 0;
            if (!ParseSoterUnitLine(line, plot, unit)) {
                rejected << line;
                continue;
            }
            if (havePrevious && plot == previous)
                continue;
            db.Execute("UPDATE [Plots] SET [SOTERUnitID]=" + QString::number(unit) +
                       " WHERE [PlotNumber]=" + dao::QuoteText(plot));
            previous = plot;
            havePrevious = true;
        }
        if (!complete) {
            db.Rollback();
            return false;
        }
        db.CommitTrans();
    } catch (const dao::Error& e) {
        if (db.IsOpen())
            db.Rollback();
        progress.reset();
        wait.reset();
        ui::Message("Error 205698: The SOTER unit IDs couldn't be stored.\n" + e.Description());
        return false;
    }
    progress.reset();
    if (rejected.isEmpty()) {
        wait.reset();
        ui::Message(QStringLiteral("Done"));
        return true;
    }
    const QString folder = CCommonFunctions::FolderOfPath(path);
    const QString listPath = folder + QStringLiteral("NotAcceptedLines.txt");
    AnsiWriter out(listPath);
    bool listed = out.Open();
    for (qsizetype i = 0; listed && i < rejected.size(); ++i)
        listed = out.WriteLine(rejected[i]);
    const QString reason = out.ErrorString();
    listed = out.Close() && listed;
    wait.reset();
    const QString count = "Error 205697: There are " + QString::number(rejected.size()) + " not accepted rows in the .csv-file.";
    // The message names the list only when the list was written.
    if (!listed) {
        CCommonFunctions::FileNotWrittenMessage(listPath, reason);
        ui::Message(count);
        return true;
    }
    ui::Message(count + "The deficient rows are listed in the text file: \n" + "'" + listPath + "'");
    return true;
}

} // namespace exchange
