// An Access file cut short is refused as a whole, however cleanly libmdb reads what is
// left of it: its length against the pages its catalog and table definitions name, and
// each table's stored row count against the rows read. Every sound file still reads.
#include "platform/AccessReader.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Everything a caller can read of the file (schema, rows, relations), as texts; false with
// the reason at the first failure.
bool ReadAll(const QString& path, QStringList& all, QString& error)
{
    all.clear();
    AccessDatabase db;
    const auto fail = [&] {
        error = db.ErrorText();
        return false;
    };
    if (!db.Open(path))
        return fail();
    for (const QString& table : db.TableNames()) {
        QVector<AccessColumn> columns;
        QVector<AccessIndex> indexes;
        QVector<AccessRow> rows;
        if (!db.Columns(table, columns) || !db.Indexes(table, indexes) || !db.ReadTable(table, columns, rows))
            return fail();
        for (const AccessColumn& c : columns)
            all << QStringLiteral("%1.%2 %3 %4 %5 %6 %7 [%8]")
                       .arg(table, c.name)
                       .arg(int(c.type))
                       .arg(c.length)
                       .arg(c.required)
                       .arg(c.allowZeroLength)
                       .arg(c.autoNumber)
                       .arg(c.defaultValue);
        for (const AccessIndex& i : indexes)
            all << QStringLiteral("%1 index %2 (%3) %4%5").arg(table, i.name, i.columns.join(u',')).arg(i.primary).arg(i.unique);
        for (const AccessRow& row : rows) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << (v.isNull() ? QStringLiteral("<null>") : QString::fromLatin1(v.toByteArray().toBase64()));
            all << table + u':' + cells.join(u'|');
        }
        for (int unread : db.UnreadValues())
            all << QStringLiteral("%1 unread %2").arg(table).arg(unread);
    }
    QVector<AccessRelation> relations;
    if (!db.Relations(relations))
        return fail();
    for (const AccessRelation& r : relations)
        all << QStringLiteral("relation %1 %2 %3 %4").arg(r.name, r.table, r.foreignTable).arg(r.attributes);
    return true;
}

QString Cut(const test::TempDir& dir, const QString& path, qint64 length)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return dir.Write(QFileInfo(path).fileName(), file.read(length));
}

// The sound Access files of the test data.
QStringList SoundFiles()
{
    QStringList files;
    for (const char* folder : {"jet", "exchange"})
        for (const QFileInfo& f : QDir(test::DataPath(QLatin1String(folder)))
                                      .entryInfoList({QStringLiteral("*.mdb"), QStringLiteral("*.accdb")}, QDir::Files, QDir::Name))
            if (!f.fileName().contains(QLatin1String("Looping")) && !f.fileName().contains(QLatin1String("Bad"))
                && !f.fileName().contains(QLatin1String("Cut")))
                files << f.absoluteFilePath();
    return files;
}

void ExpectRefusedAsDamaged(const QString& path, const QString& message)
{
    QStringList read;
    QString error;
    EXPECT_FALSE(ReadAll(path, read, error));
    EXPECT_EQ(error.toStdString(), ("The MS Access database " + path + " is damaged: " + message).toStdString());
}

} // namespace

// Every sound file reads; Jet 4 files of several kinds, cut after a fifth, two fifths, three
// fifths and four fifths of their pages and without their last page, are refused as damaged
// or read as the whole file. (Some cuts of the files with many column properties make libmdb
// loop on the properties as it reads the catalog: the reader's time limit refuses those.)
TEST(AccessReaderCutFiles, EveryCutIsRefusedOrGivesEverything)
{
    const QStringList files = SoundFiles();
    ASSERT_GE(files.size(), 15);
    const QStringList cut = {QStringLiteral("oldestLayout.mdb"), QStringLiteral("collections.mdb"),
                             QStringLiteral("soter.mdb"), QStringLiteral("roundtripTest.mdb"),
                             QStringLiteral("delColTestV2003.mdb"), QStringLiteral("overflowTestV2003.mdb"),
                             QStringLiteral("indexTestV2003.mdb"), QStringLiteral("test2V2003.mdb")};
    int refused = 0;
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        QStringList sound;
        QString error;
        ASSERT_TRUE(ReadAll(path, sound, error)) << error.toStdString();
        if (!cut.contains(QFileInfo(path).fileName()))
            continue;
        const qint64 page = 4096;
        const qint64 pages = QFileInfo(path).size() / page;
        for (const qint64 kept : {pages / 5, pages * 2 / 5, pages * 3 / 5, pages * 4 / 5, pages - 1}) {
            SCOPED_TRACE(kept);
            test::TempDir dir;
            QStringList read;
            if (ReadAll(Cut(dir, path, kept * page), read, error)) {
                EXPECT_EQ(read.join(u'\n').toStdString(), sound.join(u'\n').toStdString());
            } else {
                ++refused;
                EXPECT_TRUE(error.contains(QLatin1String(" is damaged: "))) << error.toStdString();
            }
        }
    }
    EXPECT_GT(refused, 30);
}

TEST(AccessReaderCutFiles, TheCommittedCutsAreRefusedWithWhatIsMissing)
{
    ExpectRefusedAsDamaged(test::DataPath(QStringLiteral("jet/oldestLayoutCut.mdb")),
                           QStringLiteral("it ends before page 103, which its table MSysObjects needs."));
    ExpectRefusedAsDamaged(test::DataPath(QStringLiteral("exchange/collectionsCut.mdb")),
                           QStringLiteral("it ends before page 59, which its table Collections needs."));
}

// Cuts that leave the catalog's rows whole but not the pages of the column properties kept
// in them are refused by the file's structure before libmdb parses those properties (which
// it would do round in circles until the reader's time limit): the refusal names the page.
TEST(AccessReaderCutFiles, ACatalogWhosePropertiesArePartlyMissingIsRefusedByItsStructure)
{
    const QString sound = test::DataPath(QStringLiteral("jet/test2V2003.mdb"));
    // Each cut lacks its first missing page, which a property value of the catalog names.
    for (const int pages : {31, 32, 33}) {
        SCOPED_TRACE(pages);
        test::TempDir dir;
        const QString path = Cut(dir, sound, qint64(pages) * 4096);
        AccessDatabase db;
        EXPECT_FALSE(db.Open(path));
        EXPECT_EQ(db.ErrorText().toStdString(),
                  QStringLiteral("The MS Access database %1 is damaged: it ends before page %2, which its table "
                                 "MSysObjects needs.")
                      .arg(path)
                      .arg(pages)
                      .toStdString());
    }
}

// While the reader works the status bar says which file is being read, and says it no more
// once the answer is in, whether the file is read or refused.
TEST(AccessReaderCutFiles, TheStatusBarSaysThatTheFileIsBeingRead)
{
    const QString sound = test::DataPath(QStringLiteral("jet/test2V2003.mdb"));
    test::TempDir dir;
    const QString cut = Cut(dir, sound, 31 * 4096);
    for (const QString& path : {sound, cut}) {
        SCOPED_TRACE(path.toStdString());
        test::ScopedScriptedHost host;
        AccessDatabase db;
        const bool read = db.Open(path);
        EXPECT_EQ(read, path == sound);
        const QString reading = QStringLiteral("Reading the file %1 ...").arg(QDir::toNativeSeparators(path));
        ASSERT_FALSE(host->StatusTexts().isEmpty());
        EXPECT_EQ(host->StatusTexts().first(), reading);
        EXPECT_EQ(host->StatusTexts().last(), QString());
        EXPECT_EQ(host->WaitCursorDepth(), 0);
    }
}

// A sound file without its last 100 bytes is refused at its opening by its length, before
// libmdb would search the file for what is missing (Jet 3 files have pages of 2048 bytes).
TEST(AccessReaderCutFiles, AFileCutInsideAPageIsRefusedByItsLength)
{
    for (const char* name : {"jet/testV1997.mdb", "jet/testIndexCodesV1997.mdb", "jet/overflowTestV2003.mdb",
                             "jet/fixedNumericTestV2003.mdb", "jet/oldestLayout.mdb", "jet/test2V2010.accdb"}) {
        SCOPED_TRACE(name);
        test::TempDir dir;
        const QString sound = test::DataPath(QLatin1String(name));
        const qint64 length = QFileInfo(sound).size() - 100;
        const QString path = Cut(dir, sound, length);
        AccessDatabase db;
        EXPECT_FALSE(db.Open(path));
        EXPECT_EQ(db.ErrorText().toStdString(),
                  QStringLiteral("The MS Access database %1 is damaged: its length of %2 bytes is not a whole number "
                                 "of its pages of %3 bytes.")
                      .arg(path)
                      .arg(length)
                      .arg(QString(name).contains("1997") ? 2048 : 4096)
                      .toStdString());
    }
}

// Rows that the table declares but its pages do not hold (here its data page counts one row
// less) refuse the table.
TEST(AccessReaderCutFiles, ATableWithFewerRowsThanItsStoredCountIsRefused)
{
    test::TempDir dir;
    QFile sound(test::DataPath(QStringLiteral("exchange/collections.mdb")));
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    QByteArray bytes = sound.readAll();
    // The row count of the Collections data page (page 58), which holds the table's 6 rows.
    const qsizetype count = 58 * 4096 + 12;
    ASSERT_EQ(int(bytes[count]), 6);
    bytes[count] = 5;
    const QString path = dir.Write(QStringLiteral("collections.mdb"), bytes);
    AccessDatabase db;
    ASSERT_TRUE(db.Open(path)) << db.ErrorText().toStdString();
    QVector<AccessColumn> columns;
    QVector<AccessRow> rows;
    EXPECT_FALSE(db.ReadTable(QStringLiteral("Collections"), columns, rows));
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(db.ErrorText().toStdString(),
              ("The MS Access database " + path + " is damaged: its table Collections holds 5 of the 6 rows it declares.")
                  .toStdString());
    EXPECT_FALSE(db.ReadRowsWhere(QStringLiteral("Collections"), QStringLiteral("ID"), 1, columns, rows));
}
