// Windows-1252 text, the line reader's limits and marks, and the writer's line ends.
#include "platform/Ansi.h"
#include "support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(Ansi, EncodesAndDecodesWindows1252)
{
    const QByteArray bytes("\x80\x8a\x9f\xe4\xf6\xfc\xdf\xe9 a;b", 12);
    const QString text = QString::fromUtf8("€ŠŸäöüßé a;b");
    EXPECT_EQ(Ansi::Decode(bytes), text);
    EXPECT_EQ(Ansi::Encode(text), bytes);
    EXPECT_TRUE(Ansi::CanEncode(text));
    // Without a 1252 form: '?', one for a character outside the basic plane.
    EXPECT_FALSE(Ansi::CanEncode(QString::fromUtf8("Ā")));
    EXPECT_EQ(Ansi::Encode(QString::fromUtf8("aĀb😀c\x1a")), QByteArray("a?b?c\x1a"));
    EXPECT_EQ(Ansi::Encode(u"x"), "x");
    EXPECT_EQ(Ansi::Encode(QString::fromUtf8("Ā")), "?");     // again after a clean one
    EXPECT_FALSE(Ansi::CanEncode(QString::fromUtf8("Ā")));
    // All 256 bytes decode, and the defined ones come back unchanged.
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    EXPECT_EQ(Ansi::Encode(Ansi::Decode(all)), all);
}

namespace {

struct Read {
    AnsiReader::Status status;
    QString line;
    int number;
};

std::vector<Read> ReadAll(const QString& path, AnsiReader::UnicodeCheck check = AnsiReader::UnicodeCheck::EveryLine)
{
    AnsiReader reader(path);
    reader.SetUnicodeCheck(check);
    EXPECT_TRUE(reader.Open());
    std::vector<Read> out;
    for (;;) {
        QString line;
        const AnsiReader::Status s = reader.ReadLine(line);
        if (s == AnsiReader::Status::End)
            break;
        out.push_back({s, line, reader.LineNumber()});
        if (out.size() > 20)
            break;
    }
    return out;
}

} // namespace

TEST(AnsiReader, LineLimitCountsTheLineEnd)
{
    test::TempDir dir;
    using S = AnsiReader::Status;
    const QByteArray a998(998, 'a'), a999(999, 'b'), a997(997, 'c');
    // 998 + LF passes, 999 + LF is refused; with CR LF 997 is the most.
    const QString path = dir.Write("t.txt", a998 + "\n" + a999 + "\n" + a997 + "\r\n" + a998 + "\r\nnext\n"
                                                + QByteArray(2500, 'x') + "\nlast");
    const std::vector<Read> r = ReadAll(path);
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0].status, S::Line);
    EXPECT_EQ(r[0].line.size(), 998);
    EXPECT_EQ(r[1].status, S::TooLong);
    EXPECT_EQ(r[1].number, 2);
    EXPECT_EQ(r[2].status, S::Line);
    EXPECT_EQ(r[2].line, QString(997, 'c'));    // CR LF removed
    EXPECT_EQ(r[3].status, S::TooLong);
    EXPECT_EQ(r[4].status, S::Line);             // reading goes on after a refused line
    EXPECT_EQ(r[4].line, "next");
    EXPECT_EQ(r[4].number, 5);
    EXPECT_EQ(r[5].status, S::TooLong);          // more than two buffers long: one refusal
    EXPECT_EQ(r[6].status, S::Line);
    EXPECT_EQ(r[6].line, "last");                // last line without a line end
    EXPECT_EQ(r[6].number, 7);

    // A last line without an end counts as if it had one.
    const std::vector<Read> tail = ReadAll(dir.Write("u.txt", "x\n" + a999));
    ASSERT_EQ(tail.size(), 2u);
    EXPECT_EQ(tail[1].status, S::TooLong);
    EXPECT_EQ(ReadAll(dir.Write("v.txt", a998))[0].status, S::Line);

    // Measured by its own characters, a last line without an end is refused from the limit
    // on; lines with an end are measured as before.
    const auto own = [&](const QByteArray& bytes) {
        AnsiReader reader(dir.Write("own.txt", bytes));
        reader.SetLastLineCountsEnd(false);
        EXPECT_TRUE(reader.Open());
        std::vector<S> out;
        QString line;
        for (S s; (s = reader.ReadLine(line)) != S::End;)
            out.push_back(s);
        return out;
    };
    EXPECT_EQ(own("x\n" + a999), (std::vector<S>{S::Line, S::Line}));
    EXPECT_EQ(own("x\n" + QByteArray(1000, 'd')), (std::vector<S>{S::Line, S::TooLong}));
    EXPECT_EQ(own(a999 + "\n" + a998 + "\r"), (std::vector<S>{S::TooLong, S::Line}));
    EXPECT_EQ(own(a998 + "\r\n"), (std::vector<S>{S::TooLong}));
}

TEST(AnsiReader, RefusesUnicodeMarksDecodesAndReportsOpenFailures)
{
    test::TempDir dir;
    using S = AnsiReader::Status;
    const QString utf16 = dir.Write("w.txt", QByteArray("\xff\xfe" "a\0\n\0", 6));
    EXPECT_EQ(ReadAll(utf16)[0].status, S::Unicode);

    const QString later = dir.Write("l.txt", "Plot number;Cover\n\xff" "x\nP1;\xe4\xe9\n\n");
    std::vector<Read> every = ReadAll(later);
    ASSERT_EQ(every.size(), 4u);
    EXPECT_EQ(every[0].line, "Plot number;Cover");
    EXPECT_EQ(every[1].status, S::Unicode);
    EXPECT_EQ(every[1].number, 2);
    EXPECT_EQ(every[2].line, QString::fromUtf8("P1;äé"));
    EXPECT_EQ(every[3].status, S::Line);
    EXPECT_EQ(every[3].line, "");
    std::vector<Read> first = ReadAll(later, AnsiReader::UnicodeCheck::FirstLine);
    EXPECT_EQ(first[1].status, S::Line);
    EXPECT_EQ(first[1].line, QString::fromUtf8("ÿx"));

    EXPECT_TRUE(ReadAll(dir.Write("e.txt", "")).empty());

    AnsiReader missing(dir.File("missing.txt"));
    EXPECT_FALSE(missing.Open());
    EXPECT_FALSE(missing.ErrorString().isEmpty());
    QString line;
    EXPECT_EQ(missing.ReadLine(line), S::Failed);
}

TEST(AnsiReader, RefusesLinesWithNulBytes)
{
    test::TempDir dir;
    using S = AnsiReader::Status;
    const std::vector<Read> r = ReadAll(dir.Write("n.txt", QByteArray("ab\0cd\n\0\0\0\nok\n", 13)),
                                        AnsiReader::UnicodeCheck::None);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].status, S::Unicode);
    EXPECT_EQ(r[1].status, S::Unicode);
    EXPECT_EQ(r[2].status, S::Line);
    EXPECT_EQ(r[2].line, "ok");
}

TEST(AnsiReader, LoneCrEndsALine)
{
    test::TempDir dir;
    const std::vector<Read> r = ReadAll(dir.Write("mac.txt", "Plot number;Cover\rP1;2\r\nP2\n\rlast\r"));
    QStringList lines;
    for (const Read& read : r)
        lines << read.line;
    EXPECT_EQ(lines, QStringList({"Plot number;Cover", "P1;2", "P2", "", "last"}));
    // A lone CR counts one character of the limit, CR LF two.
    const QByteArray a998(998, 'a');
    const std::vector<Read> limit = ReadAll(dir.Write("l.txt", a998 + "\r" + a998 + "\r\n"));
    ASSERT_EQ(limit.size(), 2u);
    EXPECT_EQ(limit[0].status, AnsiReader::Status::Line);
    EXPECT_EQ(limit[1].status, AnsiReader::Status::TooLong);
}

TEST(AnsiReader, TakesUtf8FilesAsUtf8AndOthersAsWindows1252)
{
    test::TempDir dir;
    struct Case {
        const char* name;
        QByteArray bytes;
        bool utf8;
        QString first;
    };
    const Case cases[] = {
        {"valid UTF-8", "Gr\xc3\xb6\xc3\x9f" "e;\xe2\x82\xac\nx\n", true, QString::fromUtf8("Größe;€")},
        {"mark, then ASCII", "\xef\xbb\xbf" "Plot number\n", true, "Plot number"},
        {"ASCII only", "Plot number\n", false, "Plot number"},
        {"Windows-1252", "Gr\xf6\xdf" "e\n", false, QString::fromUtf8("Größe")},
        // Valid at the start, not later on: the whole file is Windows-1252.
        {"UTF-8 then 1252", "\xc3\xa4\n\xe4\n", false, QString::fromUtf8("Ã¤")},
        {"overlong form", "\xc0\xaf" "x\n", false, QString::fromUtf8("À¯x")},
        {"cut sequence at the end", "a\n\xe2\x82", false, "a"},
    };
    for (const Case& c : cases) {
        AnsiReader reader(dir.Write("c.txt", c.bytes));
        ASSERT_TRUE(reader.Open()) << c.name;
        EXPECT_EQ(reader.IsUtf8(), c.utf8) << c.name;
        QString line;
        EXPECT_EQ(reader.ReadLine(line), AnsiReader::Status::Line) << c.name;
        EXPECT_EQ(line, c.first) << c.name;
    }
    // A sequence split across the reader's chunks is still one character.
    const QByteArray big = QByteArray(64 * 1024 - 1, 'a') + "\xc3\xa4\n";
    EXPECT_TRUE(AnsiReader::IsUtf8Text(big));
    AnsiReader split(dir.Write("split.txt", QByteArray("x\n") + big));
    ASSERT_TRUE(split.Open());
    EXPECT_TRUE(split.IsUtf8());

    // In a UTF-8 file the limit counts characters: 998 umlauts and LF pass, 999 do not.
    QByteArray umlauts;
    for (int i = 0; i < 999; ++i)
        umlauts += "\xc3\xa4";
    const std::vector<Read> r = ReadAll(dir.Write("u.txt", umlauts.left(998 * 2) + "\n" + umlauts + "\n"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].status, AnsiReader::Status::Line);
    EXPECT_EQ(r[0].line, QString(998, QChar(0xE4)));
    EXPECT_EQ(r[1].status, AnsiReader::Status::TooLong);

}

// The byte-order mark names UTF-8: a marked file whose bytes are not UTF-8 is refused whole
// at the first line read, naming the file's line of the first such byte; decoded, its
// bytes would be stored as replacement characters.
TEST(AnsiReader, AMarkedFileThatIsNotUtf8IsRefusedWhole)
{
    test::TempDir dir;
    const struct {
        const char* what;
        QByteArray bytes;
        int line;
    } cases[] = {
        {"a bad byte", "\xef\xbb\xbf\xe4\n", 1},
        {"stray continuation bytes", "\xef\xbb\xbf" "a;b\n" + QByteArray(998, '\x89') + "\n", 2},
        {"after CR LF, CR and LF line ends", "\xef\xbb\xbf" "a\r\nb\rc\nL\xfc" "deritz\n", 4},
        {"cut inside a character at the end", "\xef\xbb\xbf" "a\n\xc3\xa4\n\xe2\x82", 3},
    };
    for (const auto& c : cases) {
        const QString path = dir.Write("m.txt", c.bytes);
        const std::vector<Read> r = ReadAll(path);
        ASSERT_FALSE(r.empty()) << c.what;
        EXPECT_EQ(r[0].status, AnsiReader::Status::Encoding) << c.what;
        EXPECT_TRUE(r[0].line.isEmpty()) << c.what;
        AnsiReader reader(path);
        ASSERT_TRUE(reader.Open());
        QString line;
        EXPECT_EQ(reader.ReadLine(line), AnsiReader::Status::Encoding) << c.what;
        EXPECT_EQ(reader.ErrorString().toStdString(),
                  QStringLiteral("Error 239390: The file %1 begins with the UTF-8 byte-order mark, but its line %2 holds "
                                 "bytes that are not UTF-8.\nKAVROBase reads nothing of it: please save it again as "
                                 "UTF-8 or in ANSI-Format.")
                      .arg(QDir::toNativeSeparators(path))
                      .arg(c.line)
                      .toStdString())
            << c.what;
        // Nothing of it is read, however often asked.
        EXPECT_EQ(reader.ReadLine(line), AnsiReader::Status::Encoding) << c.what;
        bool utf8 = false;
        QString refusal;
        EXPECT_FALSE(AnsiReader::ProbeEncoding(path, utf8, refusal)) << c.what;
        EXPECT_EQ(refusal, reader.ErrorString()) << c.what;
    }
    // Windows-1252 maps every byte, the five it leaves undefined to the control characters of
    // their number, so such a file is read as it is.
    const std::vector<Read> ansi = ReadAll(dir.Write("a.txt", "L\xfc\x81\x8d\x8f\x90\x9d\n"));
    ASSERT_EQ(ansi.size(), 1u);
    EXPECT_EQ(ansi[0].status, AnsiReader::Status::Line);
    EXPECT_EQ(ansi[0].line, QString::fromUtf16(u"L\u00fc\u0081\u008d\u008f\u0090\u009d"));
}

TEST(AnsiWriter, WritesCrLfOrLfAndAppends)
{
    test::TempDir dir;
    const QString path = dir.File("out.txt");
    {
        AnsiWriter writer(path);
        ASSERT_TRUE(writer.Open());
        EXPECT_TRUE(writer.WriteLine(QString::fromUtf8("Plot;Größe €")));
        EXPECT_TRUE(writer.Write("a\nb\r\n"));
        EXPECT_TRUE(writer.WriteLine(QString::fromUtf8("Ā")));
        EXPECT_TRUE(writer.Close());
    }
    EXPECT_EQ(test::TempDir::Read(path), QByteArray("Plot;Gr\xf6\xdf" "e \x80\r\na\r\nb\r\n?\r\n"));
    {
        AnsiWriter writer(path, AnsiWriter::LineEnd::Lf);
        ASSERT_TRUE(writer.Open(true));
        EXPECT_TRUE(writer.WriteLine("x"));
        EXPECT_TRUE(writer.Write("y\n"));
        EXPECT_TRUE(writer.Close());
    }
    EXPECT_TRUE(test::TempDir::Read(path).endsWith("?\r\nx\ny\n"));

    AnsiWriter bad(dir.File("no/such/folder/f.txt"));
    EXPECT_FALSE(bad.Open());
    EXPECT_FALSE(bad.ErrorString().isEmpty());
    EXPECT_FALSE(bad.WriteLine("x"));
    EXPECT_FALSE(bad.Close());
}
