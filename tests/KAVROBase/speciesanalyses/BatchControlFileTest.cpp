// The one reader of batch control files: keyword rows, request rows, the line limits, the
// UNICODE test and the output paths of requests.

#include "analyse/commands/BatchControlFile.h"

#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "support/TempDir.h"
#include "testdb/TestDatabase.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace speciesanalyses;

namespace {

BatchSpec Spec()
{
    BatchSpec spec;
    spec.keywords = {"Filter", "Level", "FileName"};
    spec.missing = {{0, "missing Filter"}, {1, "missing Level"}, {2, "missing FileName"}};
    spec.notFound = 245311;
    spec.badStream = 245312;
    spec.unicodeKeywords = 245313;
    spec.longKeywords = 245314;
    spec.unicodeRequest = 245323;
    spec.longRequest = 245324;
    return spec;
}

class BatchReaderTest : public ::testing::Test {
protected:
    bool Read(const QByteArray& bytes)
    {
        path = dir.Write("control.txt", bytes);
        return ReadBatchControlFile(path, Spec(), file);
    }
    test::ScopedScriptedHost host;
    test::TempDir dir;
    QString path;
    BatchFile file;
};

} // namespace

TEST_F(BatchReaderTest, KeywordsInAnyOrderNameTheColumnsAndQuotedCellsKeepTheirSemicolons)
{
    ASSERT_TRUE(Read(" FileName ; Filter;Level;\r\n"
                     "out.txt;\"Standard: ([Species].[SpeciesName]=a;b)\";Genera level\r\n"
                     "\r\n"
                     "   \n"
                     "short.txt\n"));
    EXPECT_EQ(file.positions, (std::vector<int>{2, 3, 1}));
    ASSERT_EQ(file.requests.size(), 2u);
    EXPECT_EQ(file.Cell(file.requests[0], 0), "Standard: ([Species].[SpeciesName]=a;b)");
    EXPECT_EQ(file.Cell(file.requests[0], 1), "Genera level");
    EXPECT_EQ(file.Cell(file.requests[0], 2), "out.txt");
    // A shorter row keeps the defaults of its missing cells.
    bool present = true;
    EXPECT_EQ(file.Cell(file.requests[1], 1, &present), "");
    EXPECT_FALSE(present);
    EXPECT_EQ(file.KeywordAt(1), 2);
    EXPECT_EQ(file.KeywordAt(4), -1);
    EXPECT_TRUE(host->Messages().empty());
}

TEST_F(BatchReaderTest, UnquotedRangeListIsCutIntoCells)
{
    ASSERT_TRUE(Read("Filter;Level;FileName\n10;11;22\n"));
    EXPECT_EQ(file.requests[0].cells, (QStringList{"10", "11", "22"}));
}

TEST_F(BatchReaderTest, RefusedFilesEndWithTheirMessage)
{
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList messages;
    } cases[] = {
        {"keyword in other case", "filter;Level;FileName\n", {"The keyword\nfilter\ncan't be interpreted. Please, check "
                                                              "your import file.\nValid keywords are: see info after call\n"}},
        {"empty cell between keywords", "Filter;;Level;FileName\n", {"The keyword\n\ncan't be interpreted. Please, check "
                                                                    "your import file.\nValid keywords are: see info after call\n"}},
        {"blanks after the last ';'", "Filter;Level;FileName; \n", {"The keyword\n\ncan't be interpreted. Please, "
                                                                     "check your import file.\nValid keywords are: see "
                                                                     "info after call\n"}},
        {"first missing keyword only", "FileName\n", {"missing Filter"}},
        {"no keyword row", "", {"missing Filter"}},
        {"unicode keyword row", "\xFF\xFE" "F", {}},
        {"unicode request row", "Filter;Level;FileName\n\xFFx\n", {}},
    };
    for (const auto& c : cases) {
        host->ClearMessages();
        EXPECT_FALSE(Read(c.bytes)) << c.name;
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(host->Texts(), c.messages) << c.name;
        }
    }
    host->ClearMessages();
    Read("\xFF\xFE");
    EXPECT_TRUE(host->Texts().value(0).startsWith("Error 245313: KAVROBase expects the filter file in ANSI-Format.\n"
                                                  "The current filter file probably contains UNICODE characters.\n"));
    host->ClearMessages();
    Read("Filter;Level;FileName\n\xFFx\n");
    ASSERT_EQ(host->Texts().size(), 2);
    EXPECT_TRUE(host->Texts()[0].startsWith("Error 245323: KAVROBase expects"));
    EXPECT_EQ(host->Texts()[1], "Canceled");

    host->ClearMessages();
    EXPECT_FALSE(ReadBatchControlFile(dir.File("none.txt"), Spec(), file));
    EXPECT_EQ(host->LastText(), "Error 245311: File " + dir.File("none.txt") + " does not exist!");
}

TEST_F(BatchReaderTest, UtfBomPassesTheUnicodeTestAndFailsAsAKeyword)
{
    EXPECT_FALSE(Read("\xEF\xBB\xBF" "Filter;Level;FileName\n"));
    EXPECT_TRUE(host->LastText().startsWith("The keyword\n"));
    EXPECT_FALSE(host->LastText().contains("ANSI"));
}

TEST_F(BatchReaderTest, LineLimits)
{
    const QByteArray keywords = "Filter;Level;FileName\n";
    // A request row of 999 characters is taken, one of 1000 refused.
    EXPECT_TRUE(Read(keywords + QByteArray(999, 'a') + "\n"));
    ASSERT_EQ(file.requests.size(), 1u);
    EXPECT_FALSE(Read(keywords + "  " + QByteArray(1000, 'a') + "\n"));
    EXPECT_EQ(host->Texts().mid(host->Texts().size() - 2),
              (QStringList{"Error 245324: The filter file contains lines with more than 1000 characters.\n"
                           "KAVROBase cannot interpret such long lines.",
                           "Canceled"}));
    // The keyword row counts its line end: 998 characters pass, 999 do not.
    host->ClearMessages();
    EXPECT_FALSE(Read("Filter;Level;" + QByteArray(977, ' ') + "FileName;\n"));
    EXPECT_EQ(host->LastText(), "Error 245314: The file contains lines with more than 1000 characters.\n"
                                "KAVROBase cannot interpret such long lines.");
    EXPECT_TRUE(Read("Filter;Level;" + QByteArray(976, ' ') + "FileName;\n"));
}

TEST(BatchOutputPathTest, RelativeNamesGoBelowTheDatabaseFolder)
{
    test::ScopedScriptedHost host;
    test::TestDatabase db;
    const QString folder = QFileInfo(db.Path()).absolutePath();
    EXPECT_EQ(BatchOutputPath("out.csv"), folder + "/out.csv");
    EXPECT_EQ(BatchOutputPath("res\\out.csv"), folder + "/res/out.csv");
    EXPECT_TRUE(QFileInfo(folder + "/res").isDir());
    EXPECT_EQ(BatchOutputPath("D:\\x.csv"), "D:\\x.csv");
    // An absolute path stays where it points; nothing is made below the database folder.
    const QString absolute = folder + "/elsewhere/out.csv";
    EXPECT_EQ(BatchOutputPath(absolute), absolute);
    EXPECT_EQ(BatchOutputPath("/data/out/x.csv"), "/data/out/x.csv");
    EXPECT_FALSE(QFileInfo::exists(folder + "/data"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/elsewhere"));
}
