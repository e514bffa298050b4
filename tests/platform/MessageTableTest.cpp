// The table of numbered messages and the check every scripted host makes of what it shows.
#include "support/MessageTable.h"
#include "support/ScopedScriptedHost.h"
#include "support/TestData.h"

#include "platform/Host.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using test::CheckMessageText;
using test::MessageTable;

TEST(MessageTableTest, AShownTextIsCheckedAgainstTheTextsOfItsNumber)
{
    struct Case {
        QString shown;
        bool accepted;
    };
    const Case cases[] = {
        // Closed text: exactly.
        {"Error 292890: Grid not interpretable!", true},
        {"Error 292890: Grid not interpretable!!", false},
        {"Error 292890: Grid not", false},
        // A part filled in.
        {"Error 239378: File /tmp/a.txt does not exist!", true},
        {"Error 239378: File /tmp/a.txt does not exists!", false},
        // An open text goes on after its last part.
        {"Error 245334: The file contains lines with more than 1000 characters.\nKAVROBase cannot "
         "interpret such long lines.",
         true},
        // Two texts of one number: either.
        {"Error 728111: Goal-Set must not be open", true},
        {"Error 728111: Questionset must not be open", true},
        {"Error 728111: Question set must not be open", false},
        // No number of the table, or no number at the start: not checked.
        {"Done", true},
        {"Error 9999999: anything", true},
        {"Canceled\nError 104988: anything", true},
        // A longer number is another number.
        {"Error 1049881: anything", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckMessageText(c.shown).isEmpty(), c.accepted) << c.shown.toStdString();
}

TEST(MessageTableTest, EveryTextOfTheTableIsAnInstanceOfItselfAndNumbersAreWellFormed)
{
    std::set<QString> numbers;
    for (const test::MessageText& entry : MessageTable()) {
        const QString number = QString::fromLatin1(entry.number);
        const QString text = QString::fromUtf8(entry.text).replace(QChar(0x2026), QStringLiteral("x"));
        EXPECT_EQ(test::MessageNumber(text), number) << entry.text;
        EXPECT_TRUE(test::MatchesMessageText(text, entry)) << entry.text;
        numbers.insert(number);
    }
    EXPECT_GT(numbers.size(), 1000u);
}

TEST(MessageTableTest, TheScriptedHostFailsAMessageWhoseTextDiffersFromItsNumber)
{
    test::ScopedScriptedHost host;
    QStringList failures;
    host->SetFailureHandler([&](const QString& what) { failures << what; });
    ui::Message(QStringLiteral("Error 292890: Grid not interpretable!"));
    EXPECT_TRUE(failures.isEmpty());
    ui::Message(QStringLiteral("Error 292890: Grid not interpretable"));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].startsWith("message 292890 differs from its text")) << failures[0].toStdString();
}

} // namespace

// --- the programs' own texts, read from their sources ---

namespace {

// Whether two texts in which "…" stands for any text have a common instance.
bool Compatible(const QString& a, const QString& b)
{
    const QChar any(0x2026);
    const qsizetype n = a.size(), m = b.size();
    std::vector<std::vector<char>> fits(n + 1, std::vector<char>(m + 1, 0));
    fits[n][m] = 1;
    for (qsizetype i = n; i >= 0; --i) {
        for (qsizetype j = m; j >= 0; --j) {
            if (i == n && j == m)
                continue;
            bool r = false;
            if (i < n && a[i] == any)
                r = fits[i + 1][j] || (j < m && fits[i][j + 1]);
            if (!r && j < m && b[j] == any)
                r = fits[i][j + 1] || (i < n && fits[i + 1][j]);
            if (!r && i < n && j < m && a[i] == b[j] && a[i] != any)
                r = fits[i + 1][j + 1];
            fits[i][j] = r;
        }
    }
    return fits[0][0];
}

QString Unescape(QStringView raw)
{
    QString out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'\\' || i + 1 == raw.size()) {
            out += raw[i];
            continue;
        }
        const QChar c = raw[++i];
        out += c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c == u'r' ? QChar(u'\r') : c;
    }
    return out;
}

struct SourceText {
    QString file;
    int line;
    QString text; // from the number on; "…" where the source puts in a value
};

// Every string literal that holds a numbered message, joined with the literals that follow
// it through '+' or side by side, then "…": the program may add to it where the source ends.
std::vector<SourceText> NumberedTexts(const QString& file, const QString& source)
{
    struct Literal {
        qsizetype begin, end; // the quotes
    };
    std::vector<Literal> literals;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == u'/' && source.mid(i, 2) == u"//") {
            i = source.indexOf(u'\n', i);
            if (i < 0)
                break;
        } else if (c == u'/' && source.mid(i, 2) == u"/*") {
            i = source.indexOf(u"*/", i + 2);
            if (i < 0)
                break;
            ++i;
        } else if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < source.size() && source[j] != c)
                j += source[j] == u'\\' ? 2 : 1;
            if (c == u'"')
                literals.push_back({i, j});
            i = j;
        }
    }
    static const QRegularExpression number(QStringLiteral("(?:Error|Message) \\d+"));
    static const QRegularExpression wrapper(QStringLiteral("^\\s*\\)?\\s*\\+\\s*(?:QStringLiteral\\s*\\(\\s*|QString\\s*\\(\\s*)?$"));
    static const QRegularExpression sideBySide(QStringLiteral("^\\s*$"));
    std::vector<SourceText> found;
    for (std::size_t k = 0; k < literals.size(); ++k) {
        const QString first = Unescape(QStringView(source).mid(literals[k].begin + 1, literals[k].end - literals[k].begin - 1));
        const QRegularExpressionMatch m = number.match(first);
        if (!m.hasMatch())
            continue;
        QString text = first.mid(m.capturedStart());
        std::size_t next = k;
        for (;;) {
            const qsizetype after = literals[next].end + 1;
            if (next + 1 < literals.size()) {
                const QString between = source.mid(after, literals[next + 1].begin - after);
                if (sideBySide.match(between).hasMatch() || wrapper.match(between).hasMatch()) {
                    ++next;
                    text += Unescape(QStringView(source).mid(literals[next].begin + 1,
                                                             literals[next].end - literals[next].begin - 1));
                    continue;
                }
            }
            break;
        }
        static const QRegularExpression arg(QStringLiteral("%\\d"));
        text.replace(arg, QString(QChar(0x2026)));
        // What follows may add to it (an argument, the engine's text, a later line).
        text += QChar(0x2026);
        found.push_back({file, int(source.left(literals[k].begin).count(u'\n')) + 1, text});
    }
    return found;
}

} // namespace

TEST(MessageTableTest, EveryNumberedTextOfTheProgramsSourcesIsOneOfItsNumbersTexts)
{
    QHash<QString, std::vector<const test::MessageText*>> table;
    for (const test::MessageText& entry : MessageTable())
        table[QString::fromLatin1(entry.number)].push_back(&entry);
    const QString root = QDir(test::DataPath()).absoluteFilePath(QStringLiteral("../.."));
    int checked = 0;
    QStringList differ;
    for (const char* folder : {"common", "KAVROBase", "KAVROUpdate", "KAVROCheck", "KAVROMerge"}) {
        QDirIterator files(root + u'/' + QString::fromLatin1(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            for (const SourceText& s : NumberedTexts(path.mid(root.size() + 1), QString::fromUtf8(f.readAll()))) {
                const auto entries = table.constFind(test::MessageNumber(s.text));
                if (entries == table.constEnd())
                    continue;
                ++checked;
                bool fits = false;
                for (const test::MessageText* e : *entries) {
                    QString expected = QString::fromUtf8(e->text);
                    if (!e->closed)
                        expected += QChar(0x2026);
                    fits = fits || Compatible(s.text, expected);
                }
                if (!fits)
                    differ << QStringLiteral("%1:%2: %3").arg(s.file).arg(s.line).arg(s.text);
            }
        }
    }
    EXPECT_GT(checked, 800);
    EXPECT_TRUE(differ.isEmpty()) << differ.join(u'\n').toStdString();
}
