// Outside binary files are parsed in the reader process: a file that makes FreeXL or libmdb
// crash, allocate without end or loop ends only that process, and the call fails with the
// file's name; the next file reads as ever.
#include "platform/AccessReader.h"
#include "platform/ExcelReader.h"
#include "platform/ReaderProcess.h"
#include "support/ScopedScriptedHost.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

namespace {

// Reads every sheet; false with the reason at the first failure.
bool ReadWorkbook(const QString& path, QString& error)
{
    ExcelWorkbook book;
    if (!book.Open(path)) {
        error = book.ErrorText();
        return false;
    }
    for (int i = 0; i < book.SheetNames().size(); ++i) {
        ExcelSheet sheet;
        if (!book.ReadSheet(i, sheet)) {
            error = book.ErrorText();
            return false;
        }
    }
    return true;
}

// Reads every table; false with the reason at the first failure.
bool ReadDatabase(const QString& path, QString& error)
{
    AccessDatabase db;
    if (!db.Open(path)) {
        error = db.ErrorText();
        return false;
    }
    QVector<AccessRelation> relations;
    if (!db.Relations(relations)) {
        error = db.ErrorText();
        return false;
    }
    for (const QString& table : db.TableNames()) {
        QVector<AccessColumn> columns;
        QVector<AccessRow> rows;
        if (!db.ReadTable(table, columns, rows)) {
            error = db.ErrorText();
            return false;
        }
    }
    return true;
}

// All rows of every table, as texts, for comparing two files.
QStringList AllRows(const QString& path)
{
    QStringList all;
    AccessDatabase db;
    EXPECT_TRUE(db.Open(path)) << db.ErrorText().toStdString();
    for (const QString& table : db.TableNames()) {
        QVector<AccessColumn> columns;
        QVector<AccessRow> rows;
        EXPECT_TRUE(db.ReadTable(table, columns, rows)) << db.ErrorText().toStdString();
        for (const AccessRow& row : rows) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            all << table + u':' + cells.join(u'|');
        }
    }
    return all;
}

// The reader's time limit for one test.
class TimeLimit {
public:
    explicit TimeLimit(int ms) : m_before(reader::Process::TimeLimitMs()) { reader::Process::SetTimeLimitMs(ms); }
    ~TimeLimit() { reader::Process::SetTimeLimitMs(m_before); }

private:
    int m_before;
};

// A variable of the readers' environment for one test: a lower memory limit, or a reader
// that never answers.
class ReaderEnvironment {
public:
    ReaderEnvironment(const char* name, const QByteArray& value) : m_name(name) { qputenv(name, value); }
    ~ReaderEnvironment() { qunsetenv(m_name); }

private:
    const char* m_name;
};

} // namespace

TEST(ReaderProcess, DamagedFilesEndOnlyTheReaderAndAreRefusedWithTheirName)
{
    // The bad catalog asks for 1.5 GB: with a low limit the reader fails at its first step.
    const ReaderEnvironment memory("KAVRO_READER_MEMORY_LIMIT_MB", "256");
    struct Case {
        const char* file;
        const char* reason;   // after "The file <path> cannot be read: " where the reader ended
    };
    const auto expectRefused = [](const Case& c, const auto& read) {
        SCOPED_TRACE(c.file);
        const QString path = test::DataPath(QLatin1String(c.file));
        QString error;
        EXPECT_FALSE(read(path, error));
        const QString reason = QLatin1String(c.reason);
        if (reason.startsWith(QLatin1String("its reader")))
            EXPECT_TRUE(error.startsWith("The file " + path + " cannot be read: " + reason)) << error.toStdString();
        else
            EXPECT_TRUE(error.startsWith(reason)) << error.toStdString();
    };
    // Heap corruption in freexl_open; a format string read past its buffer, which FreeXL
    // notices later when the reader has no sanitizer.
    for (const Case& c : {Case{"excel/SecondDimensions.xls", "its reader ended without an answer"},
                          Case{"excel/LongFormatString.xls", "The MS Excel 97-2003 file is damaged"}})
        expectRefused(c, ReadWorkbook);
    expectRefused(Case{"jet/oldestLayoutBadCatalog.mdb", "its reader ended without an answer"}, ReadDatabase);
    // The sound files they were made from read as ever.
    QString error;
    EXPECT_TRUE(ReadWorkbook(test::DataPath("excel/Workbook.xls"), error)) << error.toStdString();
    EXPECT_TRUE(ReadDatabase(test::DataPath("jet/oldestLayout.mdb"), error)) << error.toStdString();
    EXPECT_TRUE(ReadDatabase(test::DataPath("jet/test2V2003.mdb"), error)) << error.toStdString();
}

TEST(ReaderProcess, AReaderThatSendsNothingIsEndedAtTheTimeLimit)
{
    const ReaderEnvironment silent("KAVRO_READER_SILENT", "1");
    const TimeLimit limit(300);
    const QString path = test::DataPath("jet/test2V2003.mdb");
    QString error;
    EXPECT_FALSE(ReadDatabase(path, error));
    EXPECT_EQ(error, "The file " + path + " cannot be read: its reader found no end within 0.3 seconds; the file may "
                                          "be damaged.");
    EXPECT_FALSE(ReadWorkbook(test::DataPath("excel/Workbook.xls"), error));
    EXPECT_TRUE(error.endsWith("its reader found no end within 0.3 seconds; the file may be damaged."))
        << error.toStdString();
}

// While the program waits for an Access reader, its windows are painted through the host's
// pump, under the wait cursor, which is gone when the call ends.
TEST(ReaderProcess, TheWindowsArePaintedWhileAnAccessReaderWorks)
{
    test::ScopedScriptedHost host;
    const ReaderEnvironment silent("KAVRO_READER_SILENT", "1");
    const TimeLimit limit(1000);
    AccessDatabase db;
    EXPECT_FALSE(db.Open(test::DataPath("jet/test2V2003.mdb")));
    EXPECT_TRUE(db.ErrorText().endsWith("its reader found no end within 1 seconds; the file may be damaged."))
        << db.ErrorText().toStdString();
    EXPECT_GT(host->PumpCount(), 0);
    EXPECT_EQ(host->MaxWaitCursorDepth(), 1);
    EXPECT_EQ(host->WaitCursorDepth(), 0);
}

TEST(ReaderProcess, ALongValueChainThatPointsToItselfEndsAtTheMemoryLimitWithTheRowsOfTheSoundFile)
{
    // libmdb follows the chain until the reader's memory is used up, then gives the value up;
    // a lower limit reaches that end sooner with the same rows.
    const ReaderEnvironment memory("KAVRO_READER_MEMORY_LIMIT_MB", "256");
    const QStringList sound = AllRows(test::DataPath("jet/test2V2003.mdb"));
    ASSERT_FALSE(sound.isEmpty());
    EXPECT_EQ(AllRows(test::DataPath("jet/test2V2003LoopingLongValues.mdb")), sound);
}

TEST(ReaderProcess, AMissingReaderProgramIsNamed)
{
    const QString program = reader::Process::Program();
    reader::Process::SetProgram(QStringLiteral("/nonexistent/kavro-reader"));
    const QString path = test::DataPath("jet/test2V2003.mdb");
    AccessDatabase db;
    EXPECT_FALSE(db.Open(path));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(db.ErrorText(), "The file " + path +
                                  " cannot be read: the reader program /nonexistent/kavro-reader cannot be started.");
    ExcelWorkbook book;
    EXPECT_FALSE(book.Open(test::DataPath("excel/Workbook.xls")));
    EXPECT_TRUE(book.ErrorText().endsWith("the reader program /nonexistent/kavro-reader cannot be started."));
    reader::Process::SetProgram(program);
}
