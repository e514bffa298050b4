// Outside binary files are parsed in the reader process: a file that makes FreeXL or libmdb
// crash, allocate without end or loop ends only that process, and the call fails with the
// file's name; the next file reads as ever.
#include "platform/AccessReader.h"
#include "platform/ExcelReader.h"
#include "platform/ReaderProcess.h"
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

// The reader's time limit for one test.
class TimeLimit {
public:
    explicit TimeLimit(int ms) : m_before(reader::Process::TimeLimitMs()) { reader::Process::SetTimeLimitMs(ms); }
    ~TimeLimit() { reader::Process::SetTimeLimitMs(m_before); }

private:
    int m_before;
};

} // namespace

TEST(ReaderProcess, DamagedFilesEndOnlyTheReaderAndAreRefusedWithTheirName)
{
    // The looping file sends nothing more: a short limit ends its reader soon.
    const TimeLimit limit(2000);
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
    // 1.5 GB for the catalog; long-value pages that point to themselves.
    for (const Case& c : {Case{"jet/oldestLayoutBadCatalog.mdb", "its reader ended without an answer"},
                          Case{"jet/test2V2003LoopingLongValues.mdb", "its reader found no end within 2 seconds"}})
        expectRefused(c, ReadDatabase);
    // The sound files they were made from read as ever.
    QString error;
    EXPECT_TRUE(ReadWorkbook(test::DataPath("excel/Workbook.xls"), error)) << error.toStdString();
    EXPECT_TRUE(ReadDatabase(test::DataPath("jet/oldestLayout.mdb"), error)) << error.toStdString();
    EXPECT_TRUE(ReadDatabase(test::DataPath("jet/test2V2003.mdb"), error)) << error.toStdString();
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
