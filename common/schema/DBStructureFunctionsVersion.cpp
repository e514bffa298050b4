// The structure version check of a database file.
#include "DBStructureFunctions.h"

#include "StructureVersion.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "platform/Host.h"

#include <QFileInfo>

using namespace schema;

namespace {

// The tables of the oldest structure, which has no [Settings].
constexpr const char* kOldestTables[] = {
    "CollMain",   "Family",       "FieldBook",     "GeomMorphObjects", "Landscapes",
    "Literature", "MarkNames",    "PlotAdditionalPoints", "PlotLandUse", "PlotMain",
    "PlotQuick",  "PlotSoil",     "Regions",       "SlopePosition",    "Species",
    "Specimen",   "TypesOfPlots", "WhoNames",      "WorkNames",
};

// "D:/data/Field.sqlite" -> "FieldBackup01.sqlite".
QString BackupFileName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString title = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    return title + QStringLiteral("Backup01.") + extension;
}

// The content of the first record of the kind; false when there is none.
bool FindKind(dao::Recordset& rs, const char* kind, QString& content)
{
    if (!rs.FindFirst(QStringLiteral("[Kind]='%1'").arg(QString::fromLatin1(kind))))
        return false;
    content = rs.GetFieldValue(QStringLiteral("[Content]")).ToText();
    return true;
}

} // namespace

QString CDBStructureFunctions::CheckDatabaseVersion(const QString& databasePath, bool silent)
{
    const QString unknown = QString::fromLatin1(kVersionUnknown);
    auto show = [silent](const QString& text) {
        if (!silent)
            ui::Message(text);
    };

    dao::Database db;
    try {
        db.Open(databasePath, false, true);
    } catch (const dao::Error& e) {
        show(QStringLiteral("Message 466718:\n") + e.Description());
        return unknown;
    }

    dao::Recordset rs(&db);
    try {
        rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM Settings"), dao::dbReadOnly);
    } catch (const dao::Error&) {
        for (const char* table : kOldestTables) {
            if (!TableExists(db, QString::fromLatin1(table))) {
                show(QStringLiteral("The file is not a KAVROBase database."));
                return unknown;
            }
        }
        return QString::fromLatin1(kOldestStructure);
    }

    // A refusal: the message ends with "Sorry!".
    auto refuse = [&](const QString& text) {
        show(text + QStringLiteral("Sorry!"));
        return unknown;
    };
    const QString noVersion = QStringLiteral("There is no information about the version in table "
                                             "[Settings].\nThis is an unknown KAVROBase database.\n");

    if (rs.IsBOF() && rs.IsEOF())
        return refuse(QStringLiteral("There is no record in table [Settings].\n"
                                     "This is no known KAVROBase database.\n"));

    QString product;
    if (!FindKind(rs, kProductKind, product)) {
        QString version;
        if (!FindKind(rs, kStructureKind, version))
            return refuse(noVersion);
        if (QString::compare(version.trimmed(), QLatin1StringView(kProductMarkSince)) >= 0)
            return refuse(QStringLiteral("There is no product information in table [Settings].\n"
                                         "This is no known KAVROBase database.\n"));
        product = QString::fromLatin1(kProduct);
    }

    if (product != QLatin1StringView(kProduct)) {
        if (product == QLatin1StringView(kCollectionsProduct)) {
            ui::Message(QStringLiteral("The file is not a KAVROBase database but a KAVROCollections "
                                       "database.\n\nPlease, call the file with the "
                                       "KAVROCollections software."));
            return unknown;
        }
        QString text = QStringLiteral("The file '") + databasePath
                       + QStringLiteral("' is not a KAVROBase database and not a KAVROCollections "
                                        "database");
        if (!product.isEmpty())
            text += QStringLiteral(" but from type ") + product;
        return refuse(text + QStringLiteral(".\n\n"));
    }

    QString version;
    if (!FindKind(rs, kStructureKind, version))
        return refuse(noVersion);
    version = version.trimmed();
    const QString current = QString::fromLatin1(kCurrentStructure);
    if (version == current)
        return QString::fromLatin1(kVersionCurrent);
    if (version == QLatin1StringView(kInvalidStructure)) {
        show(QStringLiteral("Presumably, this is a KAVROBase database but not of a valid version. "
                            "If there is an update run of a KAVROBase database which fails then "
                            "the version is changed to 'invalid'. Please, look at a file like: '")
             + BackupFileName(databasePath)
             + QStringLiteral("'. This might be the backup of the last valid database."));
        return unknown;
    }
    // Versions compare as texts, character by character.
    if (QString::compare(version, current, Qt::CaseSensitive) < 0)
        show(QStringLiteral("The database which you want to open is of an older version. In the "
                            "meantime it was necessary to change the structure of tables or "
                            "fields.\nYour database is of version:\t")
             + version + QStringLiteral("\nThe latest version is:      \t") + current
             + QStringLiteral("\nPlease open the same file with the tool KAVROUpdate and update "
                              "the database. KAVROUpdate has to be of version: ")
             + QString::fromLatin1(kUpdateToolVersion)
             + QStringLiteral("\nYou find the version at menu item Help>About..."));
    else
        show(QStringLiteral("The software is of an older version than the database:\nDatabase: \t")
             + version + QStringLiteral("\nSoftware: \t") + current
             + QStringLiteral("\nPlease use the KAVROBase version which fitted the datebase.\n"
                              "You can download the newest version from ")
             + QString::fromLatin1(kDownloadPage) + QStringLiteral(" > Downloads"));
    return version;
}
