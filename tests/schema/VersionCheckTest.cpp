// What the version check makes of a file, and what it tells the user.
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"
#include "testdb/TestDatabase.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "schema/DBStructureFunctions.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::vector<const char*> sql;   // run on a new database before the check
    const char* result;
    const char* message;            // "" for none; "%1" stands for the path
};

const char* const kOlder =
    "The database which you want to open is of an older version. In the meantime it was "
    "necessary to change the structure of tables or fields.\nYour database is of version:\t%2\n"
    "The latest version is:      \t20200811\nPlease open the same file with the tool KAVROUpdate "
    "and update the database. KAVROUpdate has to be of version: 27.03.2021 18:00\n"
    "You find the version at menu item Help>About...";

const Case kCases[] = {
    {"current", {}, "current", ""},
    {"trimmed", {"UPDATE Settings SET Content = '  20200811 ' WHERE Kind = 'DBSTRUCTURE'"},
     "current", ""},
    {"older", {"UPDATE Settings SET Content = '20190101' WHERE Kind = 'DBSTRUCTURE'"}, "20190101",
     kOlder},
    {"newer", {"UPDATE Settings SET Content = '20991231' WHERE Kind = 'DBSTRUCTURE'"}, "20991231",
     "The software is of an older version than the database:\nDatabase: \t20991231\nSoftware: "
     "\t20200811\nPlease use the KAVROBase version which fitted the datebase.\nYou can download "
     "the newest version from https://www.zelmarin.org/kavrobase > Downloads"},
    {"invalid", {"UPDATE Settings SET Content = 'invalid' WHERE Kind = 'DBSTRUCTURE'"}, "unknown",
     "Presumably, this is a KAVROBase database but not of a valid version. If there is an update "
     "run of a KAVROBase database which fails then the version is changed to 'invalid'. Please, "
     "look at a file like: 'FieldBackup01.sqlite'. This might be the backup of the last valid "
     "database."},
    {"old without product",
     {"DELETE FROM Settings WHERE Kind = 'PRODUCT'",
      "UPDATE Settings SET Content = '20100615' WHERE Kind = 'DBSTRUCTURE'"},
     "20100615", kOlder},
    {"newer without product",
     {"DELETE FROM Settings WHERE Kind = 'PRODUCT'",
      "UPDATE Settings SET Content = '20100616' WHERE Kind = 'DBSTRUCTURE'"},
     "unknown",
     "There is no product information in table [Settings].\nThis is no known KAVROBase "
     "database.\nSorry!"},
    {"no marks", {"DELETE FROM Settings WHERE Kind = 'PRODUCT'",
                  "DELETE FROM Settings WHERE Kind = 'DBSTRUCTURE'",
                  "INSERT INTO Settings (Kind, Content) VALUES ('Other', 'x')"},
     "unknown",
     "There is no information about the version in table [Settings].\nThis is an unknown "
     "KAVROBase database.\nSorry!"},
    {"product without version", {"DELETE FROM Settings WHERE Kind = 'DBSTRUCTURE'"}, "unknown",
     "There is no information about the version in table [Settings].\nThis is an unknown "
     "KAVROBase database.\nSorry!"},
    {"empty settings", {"DELETE FROM Settings"}, "unknown",
     "There is no record in table [Settings].\nThis is no known KAVROBase database.\nSorry!"},
    {"other product", {"UPDATE Settings SET Content = 'Foo' WHERE Kind = 'PRODUCT'"}, "unknown",
     "The file '%1' is not a KAVROBase database and not a KAVROCollections database but from "
     "type Foo.\n\nSorry!"},
    {"empty product", {"UPDATE Settings SET Content = '' WHERE Kind = 'PRODUCT'"}, "unknown",
     "The file '%1' is not a KAVROBase database and not a KAVROCollections database.\n\nSorry!"},
    {"first record counts",
     {"INSERT INTO Settings (Kind, Content) VALUES ('DBSTRUCTURE', '20190101')",
      "INSERT INTO Settings (Kind, Content) VALUES ('PRODUCT', 'Foo')"},
     "current", ""},
    {"no settings", {"DROP TABLE Settings"}, "unknown", "The file is not a KAVROBase database."},
};

// A new database of the current structure named Field.sqlite, changed by the statements.
QString Prepare(const ::test::TestDatabase& t, const std::vector<const char*>& sql)
{
    dao::Database db;
    db.Open(t.Path());
    for (const char* statement : sql) {
        if (QByteArray(statement).startsWith("DROP TABLE "))
            db.DeleteTableDef(QString::fromLatin1(statement + 11));
        else
            db.Execute(QString::fromLatin1(statement));
    }
    return t.Path();
}

} // namespace

TEST(VersionCheck, ResultsAndMessages)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ::test::TestDatabase t(false, true, "Field.sqlite");
        const QString path = Prepare(t, c.sql);
        for (bool silent : {false, true}) {
            ::test::ScopedScriptedHost host;
            EXPECT_EQ(CDBStructureFunctions::CheckDatabaseVersion(path, silent), c.result);
            if (silent || !*c.message) {
                EXPECT_TRUE(host->Messages().empty()) << silent;
                continue;
            }
            ASSERT_EQ(host->Messages().size(), 1u);
            EXPECT_EQ(host->Messages()[0].text,
                      QString::fromUtf8(c.message).replace("%1", path).replace("%2", c.result));
            EXPECT_EQ(host->Messages()[0].buttons, ui::Buttons::Ok);
        }
    }
}

TEST(VersionCheck, CollectionsDatabaseIsToldAlsoWhenSilent)
{
    ::test::TestDatabase t(false);
    const QString path =
        Prepare(t, {"UPDATE Settings SET Content = 'KAVROCollections' WHERE Kind = 'PRODUCT'"});
    for (bool silent : {false, true}) {
        ::test::ScopedScriptedHost host;
        EXPECT_EQ(CDBStructureFunctions::CheckDatabaseVersion(path, silent), "unknown");
        ASSERT_EQ(host->Messages().size(), 1u);
        EXPECT_EQ(host->Messages()[0].text,
                  "The file is not a KAVROBase database but a KAVROCollections database.\n\n"
                  "Please, call the file with the KAVROCollections software.");
    }
}

TEST(VersionCheck, FilesThatAreNoDatabase)
{
    ::test::TempDir dir;
    const QString missing = dir.File("missing.sqlite");
    const QString text = dir.Write("notes.sqlite", "This is not a database at all.\n");
    for (const QString& path : {missing, text}) {
        SCOPED_TRACE(path.toStdString());
        {
            ::test::ScopedScriptedHost host;
            EXPECT_EQ(CDBStructureFunctions::CheckDatabaseVersion(path, false), "unknown");
            ASSERT_EQ(host->Messages().size(), 1u);
            EXPECT_TRUE(host->Messages()[0].text.startsWith("Message 466718:\n"));
            EXPECT_GT(host->Messages()[0].text.size(), 17);
        }
        ::test::ScopedScriptedHost host;
        EXPECT_EQ(CDBStructureFunctions::CheckDatabaseVersion(path, true), "unknown");
        EXPECT_TRUE(host->Messages().empty());
    }
    EXPECT_FALSE(QFileInfo::exists(missing));   // the check never creates a file
}

TEST(VersionCheck, OldestStructureIsKnownByItsTables)
{
    const char* tables[] = {"CollMain",   "Family",        "FieldBook",   "GeomMorphObjects",
                            "Landscapes", "Literature",    "MarkNames",   "PlotAdditionalPoints",
                            "PlotLandUse", "PlotMain",     "PlotQuick",   "PlotSoil",
                            "Regions",    "SlopePosition", "Species",     "Specimen",
                            "TypesOfPlots", "WhoNames",    "WorkNames"};
    ::test::TempDir dir;
    const QString path = dir.File("old.sqlite");
    {
        dao::Database db;
        db.Create(path);
        for (const char* name : tables) {
            dao::TableDef td(db);
            td.Create(QString::fromLatin1(name));
            dao::FieldInfo f;
            f.name = "ID";
            f.type = dao::dbLong;
            f.size = 4;
            f.attributes = dao::dbFixedField;
            td.CreateField(f);
            td.Append();
        }
    }
    {
        ::test::ScopedScriptedHost host;
        EXPECT_EQ(CDBStructureFunctions::CheckDatabaseVersion(path, false), "20030617");
        EXPECT_TRUE(host->Messages().empty());
    }
    {
        dao::Database db;
        db.Open(path);
        db.DeleteTableDef("WhoNames");
    }
    ::test::ScopedScriptedHost host;
    EXPECT_EQ(CDBStructureFunctions::CheckDatabaseVersion(path, false), "unknown");
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "The file is not a KAVROBase database.");
}

// The check reads the file as it is, beside other connections, and holds none after it.
TEST(VersionCheck, ChangesNothingAndHoldsNoConnection)
{
    ::test::TestDatabase t(false);
    auto hash = [&] {
        QFile f(t.Path());
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1)
                                           : QByteArray();
    };
    const QByteArray before = hash();
    {
        dao::Database other;
        other.Open(t.Path());
        ::test::ScopedScriptedHost host;
        EXPECT_EQ(CDBStructureFunctions::CheckDatabaseVersion(t.Path(), false), "current");
        EXPECT_TRUE(host->Messages().empty());
    }
    EXPECT_EQ(hash(), before);
    dao::Database exclusive;
    EXPECT_NO_THROW(exclusive.Open(t.Path(), true));
}
