// The copy of Access files into databases of ours: real Access files against the JSON an
// independent reader wrote of them, and a fixture of the oldest layout converted to an
// Access file and copied back.
#include "OldestLayout.h"
#include "schema/SqlQuery.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"

#include "AccessCopy.h"
#include "StructureCheck.h"
#include "UpdateChain.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "platform/ReaderProcess.h"
#include "schema/DBStructureFunctions.h"
#include "schema/StructureVersion.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <gtest/gtest.h>
#include <sqlite3.h>

using schema::test::Rows;

namespace {

QString JetFile(const QString& name)
{
    return test::DataPath(QStringLiteral("jet/")) + name;
}

QJsonObject Json(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(f.readAll()).object();
}

short ExpectedType(const QString& jetType)
{
    static const std::pair<const char*, short> map[] = {
        {"TEXT", dao::dbText},      {"MEMO", dao::dbMemo},       {"BYTE", dao::dbByte},
        {"INT", dao::dbInteger},    {"LONG", dao::dbLong},       {"FLOAT", dao::dbSingle},
        {"DOUBLE", dao::dbDouble},  {"MONEY", dao::dbCurrency},  {"NUMERIC", dao::dbDouble},
        {"SHORT_DATE_TIME", dao::dbDate}, {"BOOLEAN", dao::dbBoolean},
        {"OLE", dao::dbLongBinary}, {"BINARY", dao::dbLongBinary}, {"GUID", dao::dbGUID},
    };
    for (const auto& [name, type] : map)
        if (jetType == QLatin1StringView(name))
            return type;
    return -1;
}

// One value in a form both sides agree on (OLE and binary values as base64).
QString Canonical(const QString& jetType, const QString& text, bool isNull)
{
    if (isNull)
        return QStringLiteral("<null>");
    if (jetType == u"DOUBLE" || jetType == u"MONEY" || jetType == u"NUMERIC")
        return QString::number(text.toDouble(), 'g', 15);
    if (jetType == u"FLOAT")
        return QString::number(double(text.toFloat()), 'g', 7);
    if (jetType == u"SHORT_DATE_TIME")
        return QString(text).replace(u'T', u' ');
    if (jetType == u"BOOLEAN")
        return text == u"true" || text == u"-1" ? QStringLiteral("-1") : QStringLiteral("0");
    return text;
}

QString JsonText(const QJsonValue& v)
{
    if (v.isObject())
        return v.toObject()["bytes"].toString();
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    return v.toString();
}

// Compares the copy of an Access file with the JSON of the original.
void ExpectCopyMatches(const QString& copy, const QJsonObject& json)
{
    dao::Database db;
    db.Open(copy);
    QStringList expectedTables;
    for (const QJsonValue& tv : json["tables"].toArray()) {
        const QJsonObject table = tv.toObject();
        const QString name = table["name"].toString();
        SCOPED_TRACE(name.toStdString());
        expectedTables << name;
        dao::TableDef td(db);
        td.Open(name);
        const QJsonArray columns = table["columns"].toArray();
        ASSERT_EQ(td.GetFieldCount(), columns.size());
        QStringList types;
        for (int i = 0; i < columns.size(); ++i) {
            const QJsonObject c = columns[i].toObject();
            const dao::FieldInfo f = td.GetFieldInfo(i);
            types << c["type"].toString();
            EXPECT_EQ(f.name, c["name"].toString());
            EXPECT_EQ(f.type, ExpectedType(c["type"].toString())) << f.name.toStdString();
            if (c["type"].toString() == u"TEXT") {
                EXPECT_EQ(f.size, c["lengthInChars"].toInt()) << f.name.toStdString();
            }
            if (c["required"].isBool() && c["type"].toString() != u"BOOLEAN") {
                EXPECT_EQ(f.required, c["required"].toBool()) << f.name.toStdString();
            }
            // Counters are Long; a GUID counter's values are the reader's limit anyway.
            if (c["type"].toString() == u"LONG") {
                EXPECT_EQ(bool(f.attributes & dao::dbAutoIncrField), c["autoNumber"].toBool())
                    << f.name.toStdString();
            }
        }
        // Every index but those a relationship makes, with its columns and flags.
        for (const QJsonValue& iv : table["indexes"].toArray()) {
            const QJsonObject ix = iv.toObject();
            if (ix["foreignKey"].toBool())
                continue;
            SCOPED_TRACE(ix["name"].toString().toStdString());
            const dao::IndexInfo ours = td.GetIndexInfo(ix["name"].toString());
            QStringList fields;
            for (const dao::IndexFieldInfo& f : ours.fields)
                fields << f.name + (f.descending ? "-" : "");
            QStringList expected;
            const QJsonArray order = ix["order"].toArray();
            for (int k = 0; k < ix["columns"].toArray().size(); ++k)
                expected << ix["columns"].toArray()[k].toString() + (order[k].toString() == u"DESC" ? "-" : "");
            EXPECT_EQ(fields, expected);
            EXPECT_EQ(ours.unique, ix["unique"].toBool());
            EXPECT_EQ(ours.primary, ix["primary"].toBool());
        }
        td.Close();

        // Rows, without regard to their order.
        QStringList expectedRows;
        for (const QJsonValue& rv : table["rows"].toArray()) {
            QStringList cells;
            const QJsonArray row = rv.toArray();
            for (int i = 0; i < row.size(); ++i)
                cells << Canonical(types[i], JsonText(row[i]), row[i].isNull());
            expectedRows << cells.join(u'|');
        }
        QStringList names;
        for (const QJsonValue& c : columns)
            names << QStringLiteral("\"%1\"").arg(c.toObject()["name"].toString());
        QStringList ourRows;
        dao::detail::Statement st(db.Handle(), QStringLiteral("SELECT %1 FROM \"%2\"").arg(names.join(", "), name));
        while (st.Step()) {
            QStringList canonical;
            for (int i = 0; i < st.ColumnCount(); ++i) {
                QString text;
                if (st.ColumnType(i) != SQLITE_BLOB)
                    text = st.IsNull(i) ? QString() : st.Text(i);
                else
                    text = QString::fromLatin1(
                        QByteArray(static_cast<const char*>(sqlite3_column_blob(st.Handle(), i)),
                                   sqlite3_column_bytes(st.Handle(), i))
                            .toBase64());
                canonical << Canonical(types[i], text, st.IsNull(i));
            }
            ourRows << canonical.join(u'|');
        }
        expectedRows.sort();
        ourRows.sort();
        EXPECT_EQ(ourRows.join(u'\n').toStdString(), expectedRows.join(u'\n').toStdString());
    }
    QStringList ourTables = db.TableNames();
    ourTables.sort(Qt::CaseInsensitive);
    expectedTables.sort(Qt::CaseInsensitive);
    EXPECT_EQ(ourTables, expectedTables);

    // Relationships with their tables, fields and cascades.
    const QJsonArray relations = json["relationships"].toArray();
    ASSERT_EQ(db.GetRelationCount(), relations.size());
    for (const QJsonValue& rv : relations) {
        const QJsonObject r = rv.toObject();
        SCOPED_TRACE(r["name"].toString().toStdString());
        bool found = false;
        for (int i = 0; i < db.GetRelationCount(); ++i) {
            const dao::RelationInfo ours = db.GetRelationInfo(i);
            if (ours.name != r["name"].toString())
                continue;
            found = true;
            EXPECT_EQ(ours.table, r["fromTable"].toString());
            EXPECT_EQ(ours.foreignTable, r["toTable"].toString());
            ASSERT_EQ(ours.fields.size(), size_t(r["columns"].toArray().size()));
            EXPECT_EQ(ours.fields[0].name, r["columns"].toArray()[0].toObject()["from"].toString());
            EXPECT_EQ(ours.fields[0].foreignName, r["columns"].toArray()[0].toObject()["to"].toString());
            EXPECT_EQ(bool(ours.attributes & dao::dbRelationUpdateCascade), r["cascadeUpdates"].toBool());
            EXPECT_EQ(bool(ours.attributes & dao::dbRelationDeleteCascade), r["cascadeDeletes"].toBool());
            EXPECT_EQ(!(ours.attributes & dao::dbRelationDontEnforce), r["enforced"].toBool());
        }
        EXPECT_TRUE(found);
    }
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(AccessCopy, RealAccessFilesComeOverWhole)
{
    test::ScopedScriptedHost host;
    // OLE objects of one page and of many, GUIDs, and Jet 3 texts with every byte.
    for (const char* name : {"testV1997.mdb", "test2V1997.mdb", "test2V2003.mdb",
                             "indexTestV2003.mdb", "testUnicodeCompV2003.mdb",
                             "fixedTextTestV2003.mdb", "testIndexCodesV1997.mdb",
                             "roundtripTest.mdb"}) {
        SCOPED_TRACE(name);
        test::TempDir dir;
        const QString mdb = dir.File(name);
        ASSERT_TRUE(QFile::copy(JetFile(name), mdb));
        const QByteArray before = Bytes(mdb);
        const QString target = update::CopyTargetFor(mdb);
        EXPECT_EQ(QFileInfo(target).fileName(), QFileInfo(mdb).completeBaseName() + ".sqlite");
        QString error;
        QString notice = QStringLiteral("unset");
        ASSERT_TRUE(update::CopyAccessDatabase(mdb, target, error, &notice)) << error.toStdString();
        EXPECT_EQ(notice, QString());   // every value came over
        EXPECT_EQ(Bytes(mdb), before);   // the Access file stays as it was
        ExpectCopyMatches(target, Json(JetFile(QString::fromLatin1(name) + ".json")));
        // Not a database of this system: the version check says so.
        EXPECT_EQ(CDBStructureFunctions::CheckDatabaseVersion(target, true), schema::kVersionUnknown);
    }
    EXPECT_TRUE(host->Messages().empty());
}

// A value the reader cannot read is Null in the copy, and the copy says where and how many:
// here a date of 1974 in the file made a number far beyond the year 9999.
TEST(AccessCopy, ValuesThatCannotBeReadAreNamedWithTheirCount)
{
    test::TempDir dir;
    const QString mdb = dir.File("dates.mdb");
    QByteArray bytes = Bytes(JetFile("testV1997.mdb"));
    const double days1974 = 27293.0;   // 1974-09-21, Table1.G of the second row
    const QByteArray stored(reinterpret_cast<const char*>(&days1974), 8);
    ASSERT_EQ(bytes.count(stored), 1);
    const double farAway = 1e300;
    bytes.replace(stored, QByteArray(reinterpret_cast<const char*>(&farAway), 8));
    QFile out(mdb);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    QString error, notice;
    ASSERT_TRUE(update::CopyAccessDatabase(mdb, dir.File("dates.sqlite"), error, &notice))
        << error.toStdString();
    EXPECT_EQ(notice.toStdString(),
              "Not every value of the Access database could be read. These fields hold values "
              "that are empty (Null) in the copy:\nTable [Table1], field [G]: 1 value\n");
    dao::Database db;
    db.Open(dir.File("dates.sqlite"));
    EXPECT_EQ(Rows(db, QStringLiteral("SELECT A, G FROM Table1 ORDER BY A")),
              QStringList({"a|1981-12-12 00:00:00", "abcdefg|<null>"}));
    EXPECT_EQ(update::UnreadNotice({"Table [T], field [F]: 2 values", "Table [U], field [G]: 1 value"})
                  .toStdString(),
              "Not every value of the Access database could be read. These fields hold values "
              "that are empty (Null) in the copy:\nTable [T], field [F]: 2 values\n"
              "Table [U], field [G]: 1 value\n");
}

// An index the reader cannot read (here one whose keys the file no longer gives) is left
// out of the copy and named in the notice; the rest of the table comes over.
TEST(AccessCopy, IndexesThatCannotBeReadAreNamed)
{
    test::TempDir dir;
    const QString mdb = dir.File("delColTestV2003.mdb");
    ASSERT_TRUE(QFile::copy(JetFile("delColTestV2003.mdb"), mdb));
    QString error, notice;
    ASSERT_TRUE(update::CopyAccessDatabase(mdb, dir.File("delCol.sqlite"), error, &notice)) << error.toStdString();
    EXPECT_EQ(notice.toStdString(), "Not every index of the Access database could be read. These indexes are "
                                    "not in the copy:\nTable [Table1], index [id2]\n");
    dao::Database db;
    db.Open(dir.File("delCol.sqlite"));
    EXPECT_EQ(Rows(db, QStringLiteral("SELECT * FROM Table1 ORDER BY id")),
              QStringList({"0|2|foo|foo2", "3|5|bar|bar2"}));
    dao::TableDef td(db);
    td.Open(QStringLiteral("Table1"));
    ASSERT_EQ(td.GetIndexCount(), 1);
    EXPECT_EQ(td.GetIndexInfo(0).name, "id");

    EXPECT_EQ(update::UnreadNotice({"Table [T], field [F]: 2 values"}, {"Table [T], index [I]"}).toStdString(),
              "Not every value of the Access database could be read. These fields hold values "
              "that are empty (Null) in the copy:\nTable [T], field [F]: 2 values\n"
              "Not every index of the Access database could be read. These indexes are not in the "
              "copy:\nTable [T], index [I]\n");
}

TEST(AccessCopy, AFailureLeavesNoFile)
{
    test::TempDir dir;
    const QString fake = dir.Write("fake.mdb", "not an access file");
    QString error;
    EXPECT_FALSE(update::CopyAccessDatabase(fake, dir.File("fake.sqlite"), error));
    EXPECT_TRUE(error.contains("not a MS Access database")) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.File("fake.sqlite")));
    EXPECT_FALSE(QFileInfo::exists(dir.File("fake.sqlite.part")));

    // A file on which libmdb allocates without end ends only the reader process; a low memory
    // limit of the reader reaches that end at once.
    qputenv("KAVRO_READER_MEMORY_LIMIT_MB", "256");
    const struct Restore {
        ~Restore() { qunsetenv("KAVRO_READER_MEMORY_LIMIT_MB"); }
    } restore;
    const QString damaged = dir.File("oldestLayoutBadCatalog.mdb");
    ASSERT_TRUE(QFile::copy(JetFile("oldestLayoutBadCatalog.mdb"), damaged));
    const QString target = update::CopyTargetFor(damaged);
    EXPECT_FALSE(update::CopyAccessDatabase(damaged, target, error));
    EXPECT_TRUE(error.startsWith("The file " + damaged + " cannot be read: its reader ")) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(target + ".part"));

    // A long-value chain that points to itself ends at the reader's memory limit: libmdb gives
    // the value up, and the copy holds the rows of the sound file.
    QStringList copies;
    for (const char* name : {"test2V2003.mdb", "test2V2003LoopingLongValues.mdb"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(QFile::copy(JetFile(name), dir.File(name)));
        copies << update::CopyTargetFor(dir.File(name));
        EXPECT_TRUE(update::CopyAccessDatabase(dir.File(name), copies.back(), error)) << error.toStdString();
    }
    dao::Database sound, looping;
    sound.Open(copies[0]);
    looping.Open(copies[1]);
    const QString tables = "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%' ORDER BY name";
    ASSERT_EQ(Rows(looping, tables), Rows(sound, tables));
    for (const QString& table : Rows(sound, tables))
        EXPECT_EQ(Rows(looping, "SELECT * FROM [" + table + "]"), Rows(sound, "SELECT * FROM [" + table + "]"))
            << table.toStdString();

    // A copy never replaces a file; the next free name is offered instead.
    const QString mdb = dir.File("old.mdb");
    ASSERT_TRUE(QFile::copy(JetFile("testV1997.mdb"), mdb));
    dir.Write("old.sqlite", "mine");
    EXPECT_FALSE(update::CopyAccessDatabase(mdb, dir.File("old.sqlite"), error));
    EXPECT_EQ(test::TempDir::Read(dir.File("old.sqlite")), "mine");
    EXPECT_EQ(update::CopyTargetFor(mdb), dir.File("old_2.sqlite"));
}

namespace {

// Every table's fields, indexes and rows, and the relations; with namesOnly the names of
// the fields, indexes and relations alone, sorted.
QStringList Structure(const QString& path, bool namesOnly = false)
{
    dao::Database db;
    db.Open(path);
    QStringList out;
    for (const QString& table : db.TableNames()) {
        dao::TableDef td(db);
        td.Open(table);
        for (int i = 0; i < td.GetFieldCount(); ++i) {
            const dao::FieldInfo f = td.GetFieldInfo(i);
            out << (namesOnly ? table + u'.' + f.name
                              : QStringLiteral("%1.%2 %3 %4 %5").arg(table, f.name).arg(f.type).arg(f.size)
                                    .arg(f.attributes & dao::dbAutoIncrField));
        }
        for (int i = 0; i < td.GetIndexCount(); ++i) {
            const dao::IndexInfo ix = td.GetIndexInfo(i);
            if (namesOnly)
                out << table + QStringLiteral(" index ") + ix.name;
            else if (!ix.foreign)
                out << QStringLiteral("%1 index %2 on %3 unique %4 primary %5")
                           .arg(table, ix.name, ix.fields.front().name).arg(ix.unique).arg(ix.primary);
        }
        if (namesOnly)
            continue;
        QStringList rows;
        // The reader gives zero-length texts as Null.
        for (const QString& r : Rows(db, QStringLiteral("SELECT * FROM \"%1\"").arg(table))) {
            QStringList cells = r.split(u'|');
            for (QString& c : cells)
                if (c.isEmpty())
                    c = QStringLiteral("<null>");
            rows << cells.join(u'|');
        }
        rows.sort();
        for (const QString& r : rows)
            out << table + ": " + r;
    }
    for (int i = 0; i < db.GetRelationCount(); ++i) {
        const dao::RelationInfo r = db.GetRelationInfo(i);
        out << (namesOnly ? QStringLiteral("relation ") + r.name
                          : QStringLiteral("relation %1 -> %2 (%3) %4")
                                .arg(r.table, r.foreignTable, r.fields.front().name)
                                .arg(r.attributes));
    }
    if (namesOnly)
        out.sort(Qt::CaseInsensitive);
    return out;
}

} // namespace

// The committed Access file was made once from the fixture builder's database by the
// converter in the shared Jet folder, keeping the index names (Java is not needed here; see
// tests/data/jet/make-oldestLayout.sh). KAVRO_WRITE_FIXTURES=<folder> writes the builder's
// database there for a new conversion.
TEST(AccessCopy, AnOldestLayoutFixtureConvertedToAccessComesBackTheSame)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString built = dir.File("oldest.sqlite");
    test::BuildOldestLayout(built);
    if (const QString folder = qEnvironmentVariable("KAVRO_WRITE_FIXTURES"); !folder.isEmpty())
        test::BuildOldestLayout(QDir(folder).filePath("oldestLayout.sqlite"));

    const QString mdb = dir.File("oldestLayout.mdb");
    ASSERT_TRUE(QFile::copy(test::DataPath(QStringLiteral("jet/oldestLayout.mdb")), mdb));
    const QString copy = update::CopyTargetFor(mdb);
    QString error;
    ASSERT_TRUE(update::CopyAccessDatabase(mdb, copy, error)) << error.toStdString();
    EXPECT_EQ(Structure(copy).join(u'\n').toStdString(), Structure(built).join(u'\n').toStdString());
    EXPECT_EQ(CDBStructureFunctions::CheckDatabaseVersion(copy, true), schema::kOldestStructure);
}

// The whole chain runs on the copy of the Access file, as the panel opens one: the early
// steps find the indexes by their names.
TEST(AccessCopy, TheWholeChainUpdatesTheCopyOfAnOldestLayoutAccessFile)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString mdb = dir.File("oldestLayout.mdb");
    ASSERT_TRUE(QFile::copy(test::DataPath(QStringLiteral("jet/oldestLayout.mdb")), mdb));
    const QString copy = update::CopyTargetFor(mdb);
    QString error;
    ASSERT_TRUE(update::CopyAccessDatabase(mdb, copy, error)) << error.toStdString();
    update::Progress progress;
    const update::ChainResult r = update::runUpdateChain(copy, progress);
    ASSERT_EQ(r.outcome, update::ChainResult::Outcome::Done) << host->Texts().join(u'\n').toStdString();
    EXPECT_EQ(update::StoredVersionMark(copy).toStdString(), schema::kCurrentStructure);
    EXPECT_TRUE(host->LastText().startsWith("Done\n\nThe update has reset the settings of KAVROBase"))
        << host->LastText().toStdString();
    const check::StructureCheckResult checked = check::CheckDatabaseStructure(copy);
    EXPECT_EQ(checked.errorCount, 0) << checked.entries.toStdString();
    // The same tables, fields, indexes and relations as the chain makes of the fixture
    // itself (the converter writes no defaults or required flags, so those may differ).
    const QString chained = dir.File("chained.sqlite");
    test::CopyFixtureAt(schema::kCurrentStructure, chained);
    EXPECT_EQ(Structure(copy, true).join(u'\n').toStdString(), Structure(chained, true).join(u'\n').toStdString());
}
