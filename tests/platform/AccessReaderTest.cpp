// The Access reader's refusals. No tool on this machine writes an Access database, so the
// reading of tables is not exercised here; these files are made by the test itself.
#include "platform/AccessReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class AccessReaderTest : public ::testing::Test {
protected:
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The first bytes of a Jet 4 file followed by pages of noise: the header is right,
    // the catalog is not there.
    QByteArray FakeJet(int size)
    {
        QByteArray bytes(size, '\0');
        bytes.replace(0, 4, QByteArray("\x00\x01\x00\x00", 4));
        bytes.replace(4, 15, "Standard Jet DB");
        bytes[0x14] = 1;
        for (int i = 4096; i < size; ++i)
            bytes[i] = static_cast<char>((i * 7919) % 251);
        return bytes;
    }

    QTemporaryDir dir;
};

TEST_F(AccessReaderTest, RefusesFilesThatAreNoAccessDatabase)
{
    const std::pair<QString, QString> cases[] = {
        {dir.filePath("missing.mdb"), "does not exist"},
        {dir.path(), "cannot be opened"},
        {Write("text.mdb", "Kind;Content\nPRODUCT;KAVROCollections\n"), "is not a MS Access database"},
        {Write("empty.mdb", ""), "is not a MS Access database"},
        {Write("short.mdb", FakeJet(4096).left(100)),
         "is damaged: its length of 100 bytes is not a whole number of its pages of 4096 bytes."},
        {Write("onepage.mdb", FakeJet(4096)), "is damaged: its catalog cannot be read"},
        {Write("noise.mdb", FakeJet(3 * 4096)), "is damaged: it ends before page"},
    };
    for (const auto& [path, reason] : cases) {
        AccessDatabase db;
        EXPECT_FALSE(db.Open(path)) << path.toStdString();
        EXPECT_FALSE(db.IsOpen());
        EXPECT_TRUE(db.ErrorText().contains(reason)) << path.toStdString() << ": " << db.ErrorText().toStdString();
        EXPECT_TRUE(db.ErrorText().contains(path)) << db.ErrorText().toStdString();
        EXPECT_TRUE(db.TableNames().isEmpty());
    }
}

TEST_F(AccessReaderTest, ReadsNothingWhenNotOpen)
{
    AccessDatabase db;
    ASSERT_FALSE(db.Open(Write("noise.mdb", FakeJet(3 * 4096))));
    QVector<AccessColumn> columns;
    QVector<AccessRow> rows;
    EXPECT_FALSE(db.HasTable("Terrain"));
    EXPECT_FALSE(db.Columns("Terrain", columns));
    EXPECT_EQ(db.ErrorText(), "No MS Access database is open.");
    EXPECT_FALSE(db.ReadTable("Terrain", columns, rows));
    EXPECT_FALSE(db.ReadRowsWhere("Terrain", "LINK", QStringLiteral("x"), columns, rows));
    EXPECT_TRUE(columns.isEmpty());
    EXPECT_TRUE(rows.isEmpty());
    db.Close();
    EXPECT_FALSE(db.IsOpen());
}

TEST(AccessColumnIndex, FindsNamesWithoutRegardToCase)
{
    const QVector<AccessColumn> columns = {{"LINK", AccessColumn::Type::Text, 20},
                                           {"Mnel", AccessColumn::Type::Integer, 2}};
    EXPECT_EQ(AccessDatabase::ColumnIndex(columns, "link"), 0);
    EXPECT_EQ(AccessDatabase::ColumnIndex(columns, "MNEL"), 1);
    EXPECT_EQ(AccessDatabase::ColumnIndex(columns, "RELI"), -1);
}

} // namespace

namespace {

TEST(AccessValueMatches, ComparesTextsWithoutCaseAndNumbersByValue)
{
    struct Case { QVariant field, value; bool matches; };
    const Case cases[] = {
        {QStringLiteral("AT-12"), QStringLiteral("at-12"), true},
        {QStringLiteral("AT-12"), QStringLiteral("AT-12 "), false},
        {QVariant(17), QVariant(17.0), true},
        {QVariant(17), QStringLiteral("17"), true},
        {QVariant(17), QStringLiteral("17a"), false},
        {QVariant(2.5f), QVariant(2.5), true},
        {QVariant(true), QVariant(true), true},
        {QVariant(), QVariant(), true},
        {QVariant(), QStringLiteral(""), false},
        {QStringLiteral("x"), QVariant(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccessDatabase::ValueMatches(c.field, c.value), c.matches)
            << c.field.toString().toStdString() << " / " << c.value.toString().toStdString();
}

TEST(AccessDateTime, CountsDaysFrom1899AndTheFractionAsTimeOfDay)
{
    const auto at = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
    };
    EXPECT_EQ(AccessDatabase::DateTimeFromDays(0.0), at(1899, 12, 30));
    EXPECT_EQ(AccessDatabase::DateTimeFromDays(45063.0), at(2023, 5, 17));
    EXPECT_EQ(AccessDatabase::DateTimeFromDays(45063.75), at(2023, 5, 17, 18));
    EXPECT_EQ(AccessDatabase::DateTimeFromDays(45063.0 + 59.0 / 86400.0 + 1e-9), at(2023, 5, 17, 0, 0, 59));
    EXPECT_EQ(AccessDatabase::DateTimeFromDays(45063.9999999999), at(2023, 5, 18));
    EXPECT_EQ(AccessDatabase::DateTimeFromDays(-1.25), at(1899, 12, 29, 6));   // the fraction counts forward
    EXPECT_FALSE(AccessDatabase::DateTimeFromDays(1e300).isValid());
}

} // namespace
