// A text file read whole: each line taken in turn, and the messages of a refused line.
#include "platform/AnsiLines.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

const AnsiRefusals kRefusals{QStringLiteral("16 bit"), QStringLiteral("too long"), QStringLiteral("unreadable"), true};

} // namespace

TEST(AnsiLines, TakesEveryLineOrStopsAtTheFirstRefusal)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool canceled;
        bool result;
        QStringList taken;
        QStringList messages;
    };
    const QByteArray longLine = QByteArray(1200, 'x');
    const Case cases[] = {
        {"plain", "a\r\nb\n\nc", true, true, {"a", "b", "", "c"}, {}},
        {"long", "a\n" + longLine + "\nb\n", true, false, {"a"}, {"too long", "Canceled"}},
        {"long without Canceled", "a\n" + longLine + "\n", false, false, {"a"}, {"too long"}},
        {"nul", QByteArray("a\nb\0c\nd\n", 8), true, false, {"a"}, {"16 bit", "Canceled"}},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScopedScriptedHost host;
        AnsiReader reader(dir.Write(QStringLiteral("lines.txt"), c.bytes));
        ASSERT_TRUE(reader.Open());
        AnsiRefusals refusals = kRefusals;
        refusals.canceled = c.canceled;
        QStringList taken;
        EXPECT_EQ(ReadAnsiLines(reader, refusals, [&](QString& line) {
                      taken << line;
                      return true;
                  }),
                  c.result);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(host->Texts(), c.messages);
    }
}

TEST(AnsiLines, StopsQuietlyWhereTheTakerDoes)
{
    test::TempDir dir;
    test::ScopedScriptedHost host;
    AnsiReader reader(dir.Write(QStringLiteral("lines.txt"), "a\nstop\nc\n"));
    ASSERT_TRUE(reader.Open());
    QStringList taken;
    EXPECT_FALSE(ReadAnsiLines(reader, kRefusals, [&](QString& line) {
        taken << line;
        return line != u"stop";
    }));
    EXPECT_EQ(taken, QStringList({"a", "stop"}));
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST(AnsiLines, AnUnreadableFileGivesItsMessageOrTheReadersReason)
{
    test::TempDir dir;
    for (const bool own : {true, false}) {
        test::ScopedScriptedHost host;
        AnsiReader reader(dir.File(QStringLiteral("missing.txt")));   // never opened
        AnsiRefusals refusals = kRefusals;
        if (!own)
            refusals.failed.clear();
        EXPECT_FALSE(ReadAnsiLines(reader, refusals, [](QString&) { return true; }));
        ASSERT_EQ(host->Texts().size(), 1);
        if (own)
            EXPECT_EQ(host->Texts()[0], "unreadable");
        else
            EXPECT_EQ(host->Texts()[0], reader.ErrorString());
    }
}
