// Translation of the old dialect, Like patterns and the registered functions.
#include "dao/Database.h"
#include "dao/DialectInt.h"
#include "dao/SchemaInt.h"
#include "dao/StatementInt.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace dao;

// Compares translated statements with their exact expected text. True and False become -1 and 0,
// and '&' becomes a CASE that is NULL only when both operands are. An UPDATE over several tables
// keeps the table named in SET as its target and moves the others to FROM, so
// [Families],[Genera],[Taxa] with SET [Taxa].[F] updates [Taxa] from the other two. The target's
// qualifier is dropped in SET, where SQLite takes bare column names. Left is bracketed only when
// called as a function, because LEFT JOIN needs the keyword.
TEST(Dialect, TranslatesStatements)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"UPDATE [Plots] SET [Selection]=TRUE WHERE [KavObs]='1'",
         "UPDATE [Plots] SET [Selection]=-1 WHERE [KavObs]='1'"},
        {"UPDATE Plots SET NumericOrder=0", "UPDATE Plots SET NumericOrder=0"},
        {"SELECT * FROM [T] WHERE [a]=false OR [b]=True OR [c]=tRuE",
         "SELECT * FROM [T] WHERE [a]=0 OR [b]=-1 OR [c]=-1"},
        // Inside literals and brackets nothing changes.
        {"SELECT * FROM [T] WHERE [a]='True & False' AND [b & c]=1",
         "SELECT * FROM [T] WHERE [a]='True & False' AND [b & c]=1"},
        {"SELECT [a] & 'x' FROM [T]",
         "SELECT (CASE WHEN ([a]) IS NULL AND ('x') IS NULL THEN NULL ELSE ifnull(([a]),'') || "
         "ifnull(('x'),'') END COLLATE NOCASE) FROM [T]"},
        {"SELECT [n]+1 & [T.b] AS c FROM [T]",
         "SELECT (CASE WHEN ([n]+1) IS NULL AND ([T].[b]) IS NULL THEN NULL ELSE ifnull(([n]+1),'') "
         "|| ifnull(([T].[b]),'') END COLLATE NOCASE) AS c FROM [T]"},
        // An operand missing: left for SQLite to refuse.
        {"SELECT 'a' & FROM [T]", "SELECT 'a' || FROM [T]"},
        {"SELECT [Releves.PlotNumber],[Plots.PlotNumber] FROM [Releves],[Plots]",
         "SELECT [Releves].[PlotNumber],[Plots].[PlotNumber] FROM [Releves],[Plots]"},
        {"SELECT DISTINCTROW [a] FROM [T]", "SELECT DISTINCT [a] FROM [T]"},
        {"SELECT * FROM [T] WHERE [a]=\"it's\" OR [b]=\"say \"\"hi\"\"\"",
         "SELECT * FROM [T] WHERE [a]='it''s' OR [b]='say \"hi\"'"},
        {"SELECT * FROM [T] WHERE [a] Mod 2 = 1", "SELECT * FROM [T] WHERE [a] % 2 = 1"},
        {"SELECT Left([a],2), right ([a],1) FROM [T] LEFT JOIN [U] ON 1",
         "SELECT [Left]([a],2), [right] ([a],1) FROM [T] LEFT JOIN [U] ON 1"},
        {"UPDATE [Taxa],[Genera] SET [Taxa].[Selection]=true WHERE [Genera].[Family] LIKE 'A*' "
         "AND [Genera].[Genus]=[Taxa].[Genus]",
         "UPDATE [Taxa] SET [Selection]=-1 FROM [Genera] WHERE [Genera].[Family] LIKE 'A*' "
         "AND [Genera].[Genus]=[Taxa].[Genus]"},
        {"UPDATE [Families],[Genera],[Taxa] SET [Taxa].[F]=true WHERE [Families].[Order] LIKE 'x'",
         "UPDATE [Taxa] SET [F]=-1 FROM [Families],[Genera] WHERE [Families].[Order] LIKE 'x'"},
        {"UPDATE [Releves],[Plots] SET Releves.SelectionTemp=true WHERE "
         "Releves.PlotNumber=Plots.PlotNumber",
         "UPDATE [Releves] SET SelectionTemp=-1 FROM [Plots] WHERE "
         "Releves.PlotNumber=Plots.PlotNumber"},
        {"UPDATE [Taxa] SET [Taxa].[a]=1, [b]=[Taxa].[c]", "UPDATE [Taxa] SET [a]=1, [b]=[Taxa].[c]"},
        {"DELETE FROM [Plots] WHERE [A] Is Null AND Not [B] <> 'x'",
         "DELETE FROM [Plots] WHERE [A] Is Null AND Not [B] <> 'x'"},
        // Malformed texts pass through for SQLite to refuse.
        {"SELECT * FROM [T] WHERE [a]='open", "SELECT * FROM [T] WHERE [a]='open"},
        {"SELECT * FROM [T WHERE", "SELECT * FROM [T WHERE"},
        {"UPDATE [A],[B] SET [C].[x]=1", "UPDATE [A],[B] SET [C].[x]=1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TranslateSql(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    // A criterion is a bare condition without a statement around it. The doubled quote inside the
    // literal must survive, while True outside it is replaced.
    EXPECT_EQ(TranslateCriterion("[SpeciesName]='O''Brien' AND [Sel]=True"),
              "[SpeciesName]='O''Brien' AND [Sel]=-1");
}

TEST(Dialect, QuoteTextDoublesQuotes)
{
    EXPECT_EQ(QuoteText("O'Hara"), "'O''Hara'");
    EXPECT_EQ(QuoteText(""), "''");
    // Each row gives one text as a string literal and as an identifier. A literal doubles single
    // quotes and leaves double quotes alone, and an identifier does the reverse: a"b" becomes
    // 'a"b"' and "a""b""".
    const struct {
        const char* text;
        const char* literal;
        const char* ident;
    } cases[] = {
        {"", "''", R"("")"},
        {"Plots", "'Plots'", R"("Plots")"},
        {"'", "''''", R"("'")"},
        {R"(")", R"('"')", R"("""")"},
        {"it's 'x''", "'it''s ''x'''''", R"("it's 'x''")"},
        {R"(a"b")", R"('a"b"')", R"("a""b""")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(detail::Literal(QString::fromUtf8(c.text)), QString::fromUtf8(c.literal)) << c.text;
        EXPECT_EQ(detail::Ident(QString::fromUtf8(c.text)), QString::fromUtf8(c.ident)) << c.text;
    }
}

TEST(Dialect, LikePatterns)
{
    // '*' stands for any run of characters, even an empty one, '?' for one character, '#' for one
    // digit, and brackets for one character from a set, or outside it after '!'. '%' and '_' are
    // ordinary characters here, unlike in SQLite's own LIKE. Case is ignored beyond ASCII too, as
    // ÄRGER shows.
    const struct {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"Acacia*", "acacia karroo", true}, {"Acacia*", "Acaci", false},
        {"2008*", "20080512", true},        {"*", "", true},
        {"a?c", "abc", true},               {"a?c", "ac", false},
        {"a#c", "a5c", true},               {"a#c", "abc", false},
        {"[a-c]x", "Bx", true},             {"[a-c]x", "dx", false},
        {"[!a-c]x", "dx", true},            {"[!a-c]x", "ax", false},
        {"[*]", "*", true},                 {"[*]", "a", false},
        {"a*b*c", "aXXbYYc", true},         {"a*b*c", "aXXbYY", false},
        {"100%", "100%", true},             {"100%", "1000", false},
        {"a_b", "a_b", true},               {"a_b", "axb", false},
        {"ÄRGER", "ärger", true},           {"", "", true},
        {"", "a", false},                   {"O'Brien", "o'brien", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(detail::LikeMatch(QString::fromUtf8(c.pattern), QString::fromUtf8(c.text)), c.match)
            << c.pattern << " / " << c.text;
    // An unclosed bracket matches nothing, not even the identical text, and neither does a range
    // whose ends are reversed.
    EXPECT_FALSE(detail::LikeMatch("abc[", "abc["));
    EXPECT_FALSE(detail::LikeMatch("[z-a]", "b"));
}

namespace {

// Owns a private in-memory database that exists as long as the object does. Functions belong to a
// single SQLite connection, so the constructor registers them for this one. Statements have to be
// finished before the destructor runs, because sqlite3_close refuses a connection that still has
// some.
struct MemoryDb {
    sqlite3* db = nullptr;
    MemoryDb()
    {
        sqlite3_open(":memory:", &db);
        sqlite3_extended_result_codes(db, 1);
        detail::RegisterFunctions(db);
    }
    ~MemoryDb() { sqlite3_close(db); }
    // Translates the text, runs it and returns the first column of the first row. A missing row
    // and a NULL come back as marker texts, so they can be told from an empty string. The
    // statement is local and ends with the call.
    QString One(const QString& dialectSql)
    {
        detail::Statement st(db, TranslateSql(dialectSql));
        if (!st.Step())
            return QStringLiteral("<no row>");
        return st.IsNull(0) ? QStringLiteral("<null>") : st.Text(0);
    }
};

} // namespace

TEST(Dialect, FunctionsOnAConnection)
{
    MemoryDb m;
    // Results are compared as text, so their type shows: Sqr(9) gives 3.0 and CLng(3.5) gives 4.
    // CLng rounds halves to the even number, making 2.5 into 2, and Int rounds down, making -1.5
    // into -2.0. InStr counts from the start of the text even when the search begins later.
    // Lengths count UTF-16 units: the plant sign takes two, so Left(..., 3) returns 'a' and the
    // whole sign.
    const struct {
        const char* sql;
        const char* result;
    } cases[] = {
        {"SELECT 'Acacia x' LIKE 'acacia*'", "1"},
        {"SELECT 'abc' LIKE 'a%'", "0"},
        {"SELECT NULL LIKE 'a*'", "<null>"},
        {"SELECT IIf(1=1,'yes','no')", "yes"},
        {"SELECT IIf(NULL,'yes','no')", "no"},
        {"SELECT Nz(NULL,'d')", "d"},
        {"SELECT Nz(NULL)", ""},
        {"SELECT Nz(5,'d')", "5"},
        {"SELECT Mid('abcdef',2,3)", "bcd"},
        {"SELECT Mid('abcdef',4)", "def"},
        {"SELECT Left('abcdef',2)", "ab"},
        {"SELECT Right('abcdef',2)", "ef"},
        {"SELECT Len('äbc')", "3"},
        {"SELECT UCase('äbc')", "ÄBC"},
        {"SELECT LCase('ÄBC')", "äbc"},
        {"SELECT InStr('abcabc','CA')", "3"},
        {"SELECT InStr(4,'abcabc','a')", "4"},
        {"SELECT InStr('abc','z')", "0"},
        {"SELECT Val(' 12.5abc')", "12.5"},
        {"SELECT Val('x')", "0"},
        {"SELECT Val('42')", "42"},
        {"SELECT CStr(12)", "12"},
        {"SELECT Str(12)", " 12"},
        {"SELECT CLng(2.5)", "2"},
        {"SELECT CLng(3.5)", "4"},
        {"SELECT CInt('7')", "7"},
        {"SELECT CDbl('1.5')", "1.5"},
        {"SELECT Int(-1.5)", "-2.0"},
        {"SELECT Sqr(9)", "3.0"},
        {"SELECT Trim('  a  ') || '|'", "a|"},
        // Null in a text gives Null; see below for Null where a number is needed.
        {"SELECT IIf(1, NULL, 'x')", "<null>"},
        {"SELECT Nz(NULL, NULL)", "<null>"},
        {"SELECT Left(NULL, 2)", "<null>"},
        {"SELECT Right(NULL, 2)", "<null>"},
        {"SELECT Mid(NULL, 2)", "<null>"},
        {"SELECT Mid(NULL, 1, 2)", "<null>"},
        {"SELECT Len(NULL)", "<null>"},
        {"SELECT UCase(NULL)", "<null>"},
        {"SELECT LCase(NULL)", "<null>"},
        {"SELECT InStr(NULL, 'a')", "<null>"},
        {"SELECT InStr('a', NULL)", "<null>"},
        {"SELECT InStr(2, NULL, 'a')", "<null>"},
        {"SELECT Val(NULL)", "<null>"},
        {"SELECT Str(NULL)", "<null>"},
        {"SELECT Int(NULL)", "<null>"},
        {"SELECT Sqr(NULL)", "<null>"},
        {"SELECT Len(12.5)", "4"},
        {"SELECT Left(12345, 2)", "12"},
        {"SELECT Left('abc', 9)", "abc"},
        {"SELECT Left('abc', 0)", ""},
        {"SELECT Left('abäc', 3)", "abä"},
        {"SELECT Left('äbc', 2)", "äb"},
        {"SELECT Left('a🌿' || 'b', 3)", "a🌿"},
        {"SELECT Left(2.5, 2)", "2."},
        // A malformed pattern matches nothing, not even its own text.
        {"SELECT 'a[' LIKE 'a['", "0"},
        {"SELECT '[a' LIKE '[a'", "0"},
        {"SELECT 'b' LIKE '[z-a]'", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m.One(QString::fromUtf8(c.sql)), QString::fromUtf8(c.result)) << c.sql;

    // Each of these must raise an error instead of returning a value. 40000 is above 32767, the
    // largest 16-bit integer, and positions in Mid start at 1. With three arguments the first of
    // InStr is a number, so NULL fails there, whereas InStr(NULL, 'a') has a text in that place
    // and gives NULL.
    const char* failing[] = {"SELECT CInt(40000)", "SELECT Sqr(-1)",
                             "SELECT Mid('a',0)", "SELECT CDbl('x')", "SELECT Left('a',-1)",
                             // Null where a number is needed.
                             "SELECT CStr(NULL)", "SELECT CLng(NULL)", "SELECT CInt(NULL)",
                             "SELECT CDbl(NULL)", "SELECT Left('a', NULL)", "SELECT Right(NULL, NULL)",
                             "SELECT Mid('a', NULL)", "SELECT Mid('a', 1, NULL)",
                             "SELECT InStr(NULL, 'a', 'b')"};
    for (const char* sql : failing) {
        try {
            m.One(QString::fromUtf8(sql));
            // Reached only when the statement raised no error.
            ADD_FAILURE() << sql;
        } catch (const Error& e) {
            EXPECT_FALSE(e.Description().isEmpty()) << sql;
            EXPECT_FALSE(e.Description().contains("KAVRO#")) << sql;
        }
    }
    // A column as the pattern.
    detail::ExecRaw(m.db, "CREATE TABLE t(name TEXT, pat TEXT)");
    // The pattern comes from each row, so it cannot be prepared once for the whole query.
    // 'acacia*' and 'C[a-c]rex' match their names, while 'B?t' covers three characters and not all
    // of 'Betula', which makes 2.
    detail::ExecRaw(m.db, "INSERT INTO t VALUES('Acacia karroo','acacia*'),('Betula','B?t'),"
                          "('Carex','C[a-c]rex')");
    EXPECT_EQ(m.One("SELECT count(*) FROM t WHERE [name] LIKE [pat]"), "2");
}

TEST(Dialect, ConcatenationTreatsNullAsEmptyText)
{
    MemoryDb m;
    // The columns compare without case, as the conditions below rely on, and one column has '&' in
    // its name to show that a bracketed name is not split.
    detail::ExecRaw(m.db, "CREATE TABLE T(a TEXT COLLATE NOCASE, b TEXT COLLATE NOCASE, n INTEGER,"
                          " \"p & q\" TEXT)");
    // The second row is NULL throughout and the first has a NULL only in b, so the cases over the
    // table meet both one missing operand and two.
    detail::ExecRaw(m.db, "INSERT INTO T VALUES('Ab',NULL,3,'x'),(NULL,NULL,NULL,NULL),"
                          "('s1&','c',10,'y')");
    // The order of evaluation shows in the results: 1 + 2 & 3 joins 3 and 3 to 33, and 2 * 3 & 4 -
    // 1 joins 6 and 3 to 63. A comparison takes the joined text as its operand, without regard to
    // case, so Null & 'a' = 'A' is true. In the DISTINCT case the all-NULL row yields NULL, which
    // group_concat leaves out.
    const struct {
        const char* sql;
        const char* result;
    } cases[] = {
        {"SELECT 'a' & 'b'", "ab"},
        {"SELECT Null & 'x'", "x"},
        {"SELECT 'x' & Null", "x"},
        {"SELECT Null & Null", "<null>"},
        {"SELECT Null & Null & 'y'", "y"},
        {"SELECT 'a' & 'b' & 'c'", "abc"},
        {"SELECT '' & Null", ""},
        // Looser than the arithmetic operators, tighter than comparisons.
        {"SELECT 1 + 2 & 3", "33"},
        {"SELECT 2 * 3 & 4 - 1", "63"},
        {"SELECT 7 Mod 4 & 'x'", "3x"},
        {"SELECT -1 & 'x'", "-1x"},
        {"SELECT 'v' & 1.5", "v1.5"},
        {"SELECT 'a' & 'b' = 'ab' And 'c' & Null = 'c'", "1"},
        {"SELECT Null & 'a' = 'A'", "1"},
        {"SELECT Not 'a' & 'b' = 'x'", "1"},
        {"SELECT 'S1x' Like 'S' & '1*'", "1"},
        {"SELECT 'a' & 'b' Is Null", "0"},
        {"SELECT Null & Null Is Null", "1"},
        // Parentheses, function calls, IIf, CASE.
        {"SELECT 'a' & (Null & Null)", "a"},
        {"SELECT ('a' & ('b' & Null)) & 'c'", "abc"},
        {"SELECT (((Null & Null))) & (Null)", "<null>"},
        {"SELECT Left('abc' & 'def', 4) & '!'", "abcd!"},
        {"SELECT Mid('x' & Null & 'yz', 2, 2 + 0)", "yz"},
        {"SELECT IIf(Null & Null Is Null, 'n' & Null, 'v')", "n"},
        {"SELECT IIf(1=1, Null & 'x', 'y') & ''", "x"},
        {"SELECT CASE WHEN 1 THEN 'a' & Null ELSE 'b' END & 'c'", "ac"},
        // '&' inside a literal or a bracketed name is no operator.
        {"SELECT 'a & b' & '[x]'", "a & b[x]"},
        {"SELECT [p & q] & [a] FROM T WHERE [n]=3", "xAb"},
        // Over a table: in the select list, WHERE and ORDER BY.
        {"SELECT count(*) FROM T WHERE [a] & [b] Is Null", "1"},
        {"SELECT count(*) FROM T WHERE [a] & [b] Like 'S1&*'", "1"},
        {"SELECT count(*) FROM T WHERE [a] & '-' & [n] = 'ab-3' OR [b] & [a] = 'C'", "1"},
        {"SELECT group_concat(v, ',') FROM (SELECT [a] & '/' & [b] AS v FROM T "
         "ORDER BY [b] & [a] DESC, [n])", "s1&/c,Ab/,/"},
        {"SELECT group_concat(v, ',') FROM (SELECT DISTINCT [a] & [b] AS v FROM T)", "Ab,s1&c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m.One(QString::fromUtf8(c.sql)), QString::fromUtf8(c.result)) << c.sql;

    // In a statement: SET and WHERE.
    detail::ExecRaw(m.db, TranslateSql("UPDATE T SET [b] = [b] & '+' & [a] WHERE [n] & '' <> '10'"));
    // In the first row, NULL & '+' & 'Ab' gives '+Ab'. In the second, n is NULL, but [n] & '' is
    // an empty text that differs from '10', so the row is updated to '+'. Comparing n directly
    // would have given NULL and passed it over. The third row has n = 10 and keeps 'c'.
    EXPECT_EQ(m.One("SELECT group_concat(ifnull(b,'<null>'), ',') FROM T"), "+Ab,+,c");

    // Malformed texts fail as errors, however deep.
    for (const QString& sql : {QStringLiteral("SELECT 'a' &"), QStringLiteral("SELECT & 'a'"),
                               QStringLiteral("SELECT ") + QString(5000, '(') + "'a' & 'b'",
                               QStringLiteral("SELECT (CASE WHEN 1 THEN 'a' & 'b')")}) {
        try {
            m.One(sql);
            // Shows only the first 40 characters, because one of the texts opens 5000 parentheses.
            ADD_FAILURE() << sql.left(40).toStdString();
        } catch (const Error& e) {
            EXPECT_FALSE(e.Description().isEmpty());
        }
    }
}

TEST(Dialect, LikeRangesOnlyWhereTheyStandForTheWholeComparison)
{
    // Tells the rewriting which names are text columns: SpeciesName and Notes, either unqualified
    // or qualified by Species. Conditions on other columns, or on the same name in another table,
    // must come back unchanged.
    const auto text = [](const QString& qualifier, const QString& column) {
        return (qualifier.isEmpty() || qualifier == QLatin1String("Species"))
               && (column == QLatin1String("SpeciesName") || column == QLatin1String("Notes"));
    };
    // The fixed start of a pattern becomes a lower bound, and the same text with its last
    // character raised by one becomes the upper: 'acacia 1' to 'acacia 2', 'z' to '{'. LIKE stays
    // beside the range wherever the range admits more than the pattern. For 'A@*' the range runs
    // up to 'aA', which NOCASE reads as 'aa', so 'a_' falls inside although the pattern rejects
    // it. Each result has its own parentheses, so a NOT or AND around it applies to the whole.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        // A fixed start and one '*': the range says it all.
        {"[SpeciesName] LIKE 'Acacia 1*'",
         "([SpeciesName] >= 'acacia 1' COLLATE NOCASE AND [SpeciesName] < 'acacia 2' COLLATE NOCASE)"},
        {"[SpeciesName] LIKE 'Acacia 1?'",
         "([SpeciesName] >= 'acacia 1' COLLATE NOCASE AND [SpeciesName] < 'acacia 2' COLLATE NOCASE"
         " AND [SpeciesName] LIKE 'Acacia 1?')"},
        // '@' + 1 is 'A', which NOCASE folds: the range holds more than the pattern.
        {"[SpeciesName] LIKE 'A@*'",
         "([SpeciesName] >= 'a@' COLLATE NOCASE AND [SpeciesName] < 'aA' COLLATE NOCASE"
         " AND [SpeciesName] LIKE 'A@*')"},
        // 's' and 'k' end the prefix; a quote in it stays doubled.
        {"[Species].[SpeciesName] LIKE 'Ab''cs*' AND [Rank]=1",
         "([Species].[SpeciesName] >= 'ab''c' COLLATE NOCASE AND [Species].[SpeciesName] < 'ab''d'"
         " COLLATE NOCASE AND [Species].[SpeciesName] LIKE 'Ab''cs*') AND [Rank]=1"},
        {"NOT ([Notes] LIKE 'Z*')",
         "NOT (([Notes] >= 'z' COLLATE NOCASE AND [Notes] < '{' COLLATE NOCASE))"},
        // Not a text column, another table, no fixed start, not the whole comparison.
        {"[Rank] LIKE '1*'", "[Rank] LIKE '1*'"},
        {"[Plots].[SpeciesName] LIKE 'A*'", "[Plots].[SpeciesName] LIKE 'A*'"},
        {"[SpeciesName] LIKE '*a'", "[SpeciesName] LIKE '*a'"},
        {"[SpeciesName] LIKE 'sa*'", "[SpeciesName] LIKE 'sa*'"},
        {"[SpeciesName] LIKE [Notes]", "[SpeciesName] LIKE [Notes]"},
        {"'x' & [SpeciesName] LIKE 'xA*'", "'x' & [SpeciesName] LIKE 'xA*'"},
        {"[SpeciesName] LIKE 'A*' || 'b'", "[SpeciesName] LIKE 'A*' || 'b'"},
        {"[SpeciesName] NOT LIKE 'A*'", "[SpeciesName] NOT LIKE 'A*'"},
        {"[SpeciesName] LIKE 'Ä*'", "[SpeciesName] LIKE 'Ä*'"},
    };
    // The comparison is on exact text, so spacing and the case of the prefix count: the bounds are
    // in lower case, while a LIKE that is kept repeats its pattern as written.
    for (const auto& c : cases)
        EXPECT_EQ(detail::AddLikeRanges(QString::fromUtf8(c.in), text), QString::fromUtf8(c.out)) << c.in;
}
