// Paths, csv fields, range lists, filter expressions, criteria, names and sorting.
#include "dao/Database.h"
#include "functions/CommonFunctions.h"
#include "platform/Profile.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "tableau/Tableau.h"

#include <gtest/gtest.h>

using CF = CCommonFunctions;

namespace {
// Sets the current database path for one scope. The old path is read in the initialiser list,
// before the body replaces it, and the destructor puts it back, so a test that ends early leaves
// no changed path behind.
struct CurrentPath {
    explicit CurrentPath(const QString& p) : previous(dao::CurrentDatabasePath()) { dao::SetCurrentDatabasePath(p); }
    ~CurrentPath() { dao::SetCurrentDatabasePath(previous); }
    QString previous;
};
} // namespace

TEST(CommonPaths, SplitAndJoin)
{
    // The folder keeps its closing slash, so folder and file name put together give the path
    // again. A bare file name has an empty folder, and a path ending in a slash has an empty file
    // name.
    EXPECT_EQ(CF::FolderOfPath("Plots.txt"), "");
    EXPECT_EQ(CF::FolderOfPath("/data/x/Plots.txt"), "/data/x/");
    EXPECT_EQ(CF::FileNameOfPath("/data/"), "");
    EXPECT_EQ(CF::FileNameOfPath("Plots.txt"), "Plots.txt");
    EXPECT_EQ(CF::ExtensionOfPath("/data/Import.XLSX"), "XLSX");
    // Only the last dot separates the extension: "a.b.c" splits into "a.b" and "c".
    EXPECT_EQ(CF::ExtensionOfPath("a.b.c"), "c");
    EXPECT_EQ(CF::FileTitleOfPath("a.b.c"), "a.b");
    // A dot at the start of a name begins no extension, and a dot in a folder name such as "x.d"
    // does not count either.
    EXPECT_EQ(CF::FileTitleOfPath("/x.d/.profile"), ".profile");
    EXPECT_EQ(CF::ExtensionOfPath("/x.d/name"), "");
    // The closing slash is part of the folder's own name here, so the step goes up one level from
    // "photos". The root has nothing above it and gives an empty text.
    EXPECT_EQ(CF::ParentFolderOfPath("/data/photos/"), "/data/");
    EXPECT_EQ(CF::ParentFolderOfPath("/"), "");
    {
        // Without a database there is no folder to put in front, so the name comes back as it was.
        // The inner scope ends before the next path is set.
        CurrentPath cp(dao::kNoDatabase);
        EXPECT_EQ(CF::PathInDatabaseFolder("Plots.txt"), "Plots.txt");
    }
    CurrentPath cp("/data/db/survey.sqlite");
    EXPECT_EQ(CF::PathInDatabaseFolder("Plots.txt"), "/data/db/Plots.txt");
    EXPECT_EQ(CF::PathRelativeToDatabaseFolder("/data/db/pics/a.jpg"), "pics/a.jpg");
    EXPECT_EQ(CF::PathRelativeToDatabaseFolder("/other/a.jpg"), "/other/a.jpg");
    // Only as a prefix: the folder inside another path stays.
    EXPECT_EQ(CF::PathRelativeToDatabaseFolder("/backup/data/db/a.jpg"), "/backup/data/db/a.jpg");
    // The first text is taken when the number is 2 and the text is not empty; in the other cases
    // shown the last argument is used.
    EXPECT_EQ(CF::ChooseTextByCase("x", 2, "y"), "x");
    EXPECT_EQ(CF::ChooseTextByCase("", 2, "y"), "y");
    EXPECT_EQ(CF::ChooseTextByCase("x", 1, "y"), "y");
}

TEST(CommonCsv, QuoteAndSplitFields)
{
    // The separator is the semicolon, so a field containing one is put in quotes. A comma or inner
    // quotes alone change nothing.
    EXPECT_EQ(CF::QuoteCsvField("a;b"), "\"a;b\"");
    EXPECT_EQ(CF::QuoteCsvField("say \"hi\""), "say \"hi\"");
    // A field must stay on one line: CR LF together and a single LF each become one blank, while a
    // single CR is kept.
    EXPECT_EQ(CF::QuoteCsvField("x\r\ny\nz\rw"), "x y z\rw");
    EXPECT_EQ(CF::QuoteCsvField("a,b"), "a,b");

    QString line = "a;\"b;c\";d";
    // Each call cuts one field off the front of the line, together with its separator. The line
    // itself is the state of the loop, and an empty line marks the end.
    EXPECT_EQ(CF::NextCsvField(line), "a");
    EXPECT_EQ(CF::NextCsvField(line), "b;c");
    EXPECT_EQ(CF::NextCsvField(line), "d");
    EXPECT_TRUE(line.isEmpty());
    line = " x ;y";
    // Blanks around an unquoted field are dropped.
    EXPECT_EQ(CF::NextCsvField(line), "x");
    EXPECT_EQ(line, "y");
    // A quote that is never closed takes the rest of the line as the field and leaves the line
    // empty, so a reading loop still ends.
    line = "\"abc";
    EXPECT_EQ(CF::NextCsvField(line), "abc");
    EXPECT_TRUE(line.isEmpty());
    line = "\"a\"\"b\";c";
    // The doubled quote does not end the field, but it comes back doubled and is not reduced to
    // one.
    EXPECT_EQ(CF::NextCsvField(line), "a\"\"b");
    EXPECT_EQ(line, "c");
}

TEST(CommonRanges, ItemsAndRefusals)
{
    test::ScopedScriptedHost host;
    CTableau t;
    // The row is raised before an item is stored, so -1 makes the first item land in row 0, and
    // afterwards the variable holds the last row used.
    int row = -1;
    QString list = "1:10;15";
    while (!list.isEmpty())
        ASSERT_TRUE(CF::ParseNextRange(list, row, t));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(t.GetCellText(0, 0), "1");
    EXPECT_EQ(t.GetCellText(0, 1), "10");
    // A single value fills both columns, so 15 reads as the range from 15 to 15 and callers need
    // no separate case.
    EXPECT_EQ(t.GetCellText(1, 0), "15");
    EXPECT_EQ(t.GetCellText(1, 1), "15");

    // Quotes protect the separators inside them, so the semicolon belongs to the value and the
    // colon after the closing quote divides the range.
    list = "\"a;b\":c";
    row = -1;
    ASSERT_TRUE(CF::ParseNextRange(list, row, t));
    EXPECT_EQ(t.GetCellText(0, 0), "a;b");
    EXPECT_EQ(t.GetCellText(0, 1), "c");

    // Open ranges and empty items are valid at this level: three items come out, with the missing
    // ends as empty cells. Refusing them is left to the code that builds the criterion.
    list = ":5;;6:";
    row = -1;
    while (!list.isEmpty())
        ASSERT_TRUE(CF::ParseNextRange(list, row, t));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(t.GetCellText(0, 0), "");
    EXPECT_EQ(t.GetCellText(0, 1), "5");
    EXPECT_EQ(t.GetCellText(1, 0), "");
    EXPECT_EQ(t.GetCellText(2, 0), "6");
    EXPECT_EQ(t.GetCellText(2, 1), "");

    // Each pair of quotes belongs to its own item; a lone quote is a character.
    list = "\"a;b\";\"c;d\";e\"f";
    row = -1;
    while (!list.isEmpty())
        ASSERT_TRUE(CF::ParseNextRange(list, row, t));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(t.GetCellText(0, 0), "a;b");
    EXPECT_EQ(t.GetCellText(1, 0), "c;d");
    EXPECT_EQ(t.GetCellText(1, 1), "c;d");
    EXPECT_EQ(t.GetCellText(2, 0), "e\"f");

    // With two colons it is unclear where the range divides. The row stays at -1, so a refused
    // item leaves no gap in the table.
    list = "1:2:3";
    row = -1;
    EXPECT_FALSE(CF::ParseNextRange(list, row, t));
    EXPECT_EQ(row, -1);
    EXPECT_EQ(host->LastText(), "The range\n1:2:3\nisn't interpretable.");
}

TEST(CommonFilterExpression, ItemsConnectorsAndConsistency)
{
    test::ScopedScriptedHost host;
    CTableau t;
    // Row 0 holds the kind of filter as text and the number of items as a long; the items follow
    // from row 1. Their columns are NOT, set, field, value and the connector to the next item.
    ASSERT_TRUE(CF::ParseFilterExpression("Standard: (Plots.PlotSize=100) AND (NOT(Plots.Altitude=0))", t));
    EXPECT_EQ(t.GetCellText(0, 0), "Standard");
    EXPECT_EQ(t.GetCellLong(0, 0), 2);
    EXPECT_EQ(t.GetCellText(1, 1), "");
    EXPECT_EQ(t.GetCellText(1, 2), "Plots");
    EXPECT_EQ(t.GetCellText(1, 3), "PlotSize");
    EXPECT_EQ(t.GetCellText(1, 4), "100");
    EXPECT_EQ(t.GetCellText(1, 5), "AND");
    EXPECT_EQ(t.GetCellText(2, 1), "NOT");
    EXPECT_EQ(t.GetCellText(2, 3), "Altitude");
    // The inner parentheses of the NOT item are removed along with the word, so the value is "0"
    // and not "0)".
    EXPECT_EQ(t.GetCellText(2, 4), "0");
    // The last item has no follower, so its connector stays empty.
    EXPECT_EQ(t.GetCellText(2, 5), "");

    CTableau e;
    // An extended filter may combine different sets. The same expression as a standard filter is
    // refused below, because that kind is limited to one set.
    EXPECT_TRUE(CF::ParseFilterExpression("Extended: (Plots.A=1) OR (Releves.B=2)", e));
    CTableau z;
    // A kind without items is a valid filter with a count of 0, not an error.
    EXPECT_TRUE(CF::ParseFilterExpression("Standard:", z));
    EXPECT_EQ(z.GetCellLong(0, 0), 0);
    EXPECT_TRUE(host->Texts().isEmpty());

    CTableau s;
    EXPECT_FALSE(CF::ParseFilterExpression("Standard: (Plots.A=1) OR (Releves.B=2)", s));
    EXPECT_TRUE(host->LastText().contains("One set is: PlotsAnother set is: Releves"));
    CTableau m;
    // AND and OR in one expression are refused, so the meaning never depends on which of them
    // binds first.
    EXPECT_FALSE(CF::ParseFilterExpression("Extended: (P.A=1) OR (P.B=2) AND (P.C=3)", m));
    EXPECT_TRUE(host->LastText().contains("only one kind of connection"));
    CTableau k;
    EXPECT_FALSE(CF::ParseFilterExpression("Other: (P.A=1)", k));
    EXPECT_EQ(host->LastText(), "Error 2018908: Type of filter unknown: Other");
    // An item without parentheses ends the parse instead of looping.
    CTableau n;
    EXPECT_FALSE(CF::ParseFilterExpression("Standard: Plots.A=1", n));
}

TEST(CommonFilterSettings, SavedStateReadsBack)
{
    test::ScopedTestProfile profile;
    auto d = CF::LoadExtendedFilterSettings("FilterStandardPlots");
    // In the radio fields 0 means chosen and -1 not chosen. With nothing stored, the "no
    // connection" button is the chosen one.
    EXPECT_EQ(d.radioAnd, -1);
    EXPECT_EQ(d.radioOr, -1);
    EXPECT_EQ(d.radioNo, 0);
    EXPECT_FALSE(d.checkNotOne);
    CF::ExtendedFilterSettings s;
    s.editFilterOne = "1:5";
    s.editFilterTwo = "x";
    s.editFileOne = "/f1";
    s.editFileTwo = "/f2";
    s.checkInputFileTwo = true;
    s.checkNotOne = true;
    // Choosing AND means setting radioAnd to 0 and taking radioNo back to -1, as the two belong to
    // one choice.
    s.radioAnd = 0;
    s.radioNo = -1;
    s.comboBoxFieldOne = 3;
    s.comboBoxSetTwo = 2;
    CF::SaveExtendedFilterSettings("FilterStandardPlots", s);
    const auto r = CF::LoadExtendedFilterSettings("FilterStandardPlots");
    EXPECT_EQ(r.editFilterOne, "1:5");
    EXPECT_EQ(r.editFilterTwo, "x");
    EXPECT_EQ(r.editFileTwo, "/f2");
    EXPECT_TRUE(r.checkInputFileTwo);
    // The flag for the second file was saved as true, the one for the first was not; this shows
    // that the two are stored under separate keys.
    EXPECT_FALSE(r.checkInputFileOne);
    EXPECT_TRUE(r.checkNotOne);
    EXPECT_EQ(r.radioAnd, 0);
    EXPECT_EQ(r.radioNo, -1);
    EXPECT_EQ(r.comboBoxFieldOne, 3);
    EXPECT_EQ(r.comboBoxSetTwo, 2);
    // The stored text is compared with regard to case, so an upper-case TRUE does not count as
    // set.
    Profile().WriteString("FilterStandardPlots", "CheckNotTwo", "TRUE");
    EXPECT_FALSE(CF::LoadExtendedFilterSettings("FilterStandardPlots").checkNotTwo);
}

TEST(CommonCriteria, ValueLists)
{
    test::ScopedScriptedHost host;
    // Items are joined by OR, and a range is put in parentheses so its AND stays together. Both
    // ends belong to the range.
    EXPECT_EQ(CF::BuildValueListCriterion("3:7;10", "[X]", CF::kTypeNumeric), "([X]>=3 AND [X]<=7) OR [X]=10");
    // An empty text value has to match both forms in which a field can be empty, null and a text
    // of length zero.
    EXPECT_EQ(CF::BuildValueListCriterion(";", "[F]", CF::kTypeText), "[F] IS NULL OR [F]=''");
    // A single text is compared with LIKE, a range with >= and <=. The quote in the value is
    // doubled for the SQL literal.
    EXPECT_EQ(CF::BuildValueListCriterion("O'Brien", "[F]", CF::kTypeText), "[F] LIKE 'O''Brien'");
    EXPECT_EQ(CF::BuildValueListCriterion("a:c", "[F]", CF::kTypeText), "([F]>='a' AND [F]<='c')");
    EXPECT_EQ(CF::BuildValueListCriterion("true", "[B]", CF::kTypeBoolean), "[B]=TRUE");
    EXPECT_EQ(CF::BuildValueListCriterion("0", "[B]", CF::kTypeBoolean), "[B]=FALSE");
    // An empty list is one empty value, as in the filter dialogs, not "every record".
    EXPECT_EQ(CF::BuildValueListCriterion("", "[F]", CF::kTypeText), "[F] IS NULL OR [F]=''");
    EXPECT_EQ(CF::BuildValueListCriterion("\"a;b\";\"c;d\"", "[F]", CF::kTypeText),
              "[F] LIKE 'a;b' OR [F] LIKE 'c;d'");
    // The blank after the colon is dropped before the number is checked and written.
    EXPECT_EQ(CF::BuildValueListCriterion("1: 3", "[X]", CF::kTypeNumeric), "([X]>=1 AND [X]<=3)");
    EXPECT_TRUE(host->Texts().isEmpty());
    // A number field has no empty text to compare with, so the empty list that is valid for text
    // is refused here.
    EXPECT_EQ(CF::BuildValueListCriterion("", "[X]", CF::kTypeNumeric), CF::kErrorCase);
    EXPECT_EQ(host->LastText(), "An empty value is invalid for a numeric field.");

    struct Refusal {
        const char* list;
        int type;
        const char* message;
    };
    // One bad item refuses the whole list: in "5;;6" both numbers are fine, but the empty item
    // between them is not. "1 OR 1=1" fails because an item must be a number from end to end.
    const Refusal refusals[] = {
        {"yes", CF::kTypeBoolean, "Type 'TRUE', 'true' or '1' if you want an item of value 'true'\n"
                                  "type 'FALSE', 'false' or '0' if you want an item of value 'false'"},
        {"1:x", CF::kTypeNumeric, "A non-numeric value is invalid for a numeric field."},
        {"1 OR 1=1", CF::kTypeNumeric, "A non-numeric value is invalid for a numeric field."},
        {"5;;6", CF::kTypeNumeric, "An empty value is invalid for a numeric field."},
        {":b", CF::kTypeText, "An empty from-value in a range is invalid!"},
        {"a:", CF::kTypeText, "An empty to-value in a range is invalid!"},
        {"0:1", CF::kTypeBoolean, "Boolean items cannot define intervals\nPlease, check your filter expression carefully."},
    };
    for (const auto& r : refusals) {
        // Clearing first makes sure that the message compared belongs to this row and not to the
        // one before.
        host->ClearMessages();
        EXPECT_EQ(CF::BuildValueListCriterion(r.list, "[X]", r.type), CF::kErrorCase) << r.list;
        EXPECT_EQ(host->LastText(), r.message) << r.list;
    }
}

TEST(CommonCriteria, CombineAndPlotDate)
{
    test::ScopedScriptedHost host;
    const QString e = CF::kErrorCase;
    // Each part gets its own parentheses, so an OR inside one part cannot mix with the AND that
    // joins them.
    EXPECT_EQ(CF::CombineFilterCriteria("a", "b", "AND"), "(a) AND (b)");
    EXPECT_EQ(CF::CombineFilterCriteria("a", "b", "OR"), "(a) OR (b)");
    EXPECT_EQ(CF::CombineFilterCriteria("a", "b", "NO"), "a");
    // The two sides are not treated alike: a second criterion in error is dropped and the first
    // one stands.
    EXPECT_EQ(CF::CombineFilterCriteria("a", e, "AND"), "a");
    // With OR a first criterion in error can be left out. With AND, further down, the same error
    // makes the whole result an error, because no record could meet both.
    EXPECT_EQ(CF::CombineFilterCriteria(e, "b", "OR"), "b");
    EXPECT_TRUE(host->Texts().isEmpty());
    // Connectors are compared with regard to case, so "and" is an unknown one.
    EXPECT_EQ(CF::CombineFilterCriteria("a", "b", "and"), e);
    EXPECT_EQ(host->LastText(), "Error 132266: Impossible case");
    EXPECT_EQ(CF::CombineFilterCriteria(e, "b", "AND"), e);
    EXPECT_EQ(host->LastText(), "No valid record for the current query");
    EXPECT_EQ(CF::CombineFilterCriteria(e, e, "OR"), e);

    EXPECT_EQ(CF::PlotNumberDateCriterion("O'1", "20200101", "[Date]"),
              "[PlotNumber]='O''1' AND [Date]='20200101'");
    // Entities are decoded and a quote they give is doubled too.
    EXPECT_EQ(CF::PlotNumberDateCriterion("A&amp;B&apos;C", "2020&gt;&lt;&quot;", "[Date]"),
              "[PlotNumber]='A&B''C' AND [Date]='2020><\"'");
    // A missing date is searched as null or empty text. The parentheses keep the OR from loosening
    // the condition on the plot number.
    EXPECT_EQ(CF::PlotNumberDateCriterion("P1", "", "[Date]"),
              "[PlotNumber]='P1' AND ([Date] IS NULL OR [Date]='')");
    EXPECT_EQ(CF::PlotNumberDateCriterion("", "x", "[Date]"), e);
    EXPECT_EQ(host->LastText(), "Message 392899: The plot number must not be an empty string..");

    // The width is kept and no decimals are added. A format that is already a float stays as it
    // is; other letters, and a small "i" too, come back unchanged.
    EXPECT_EQ(CF::IntegerFormatToFloatFormat("I5"), "F5.0");
    EXPECT_EQ(CF::IntegerFormatToFloatFormat("F8.2"), "F8.2");
    EXPECT_EQ(CF::IntegerFormatToFloatFormat("C25"), "C25");
    EXPECT_EQ(host->LastText(), "Error 937400: Type of data unknown");
    EXPECT_EQ(CF::IntegerFormatToFloatFormat("i5"), "i5");
}

TEST(CommonNames, SpeciesAndTaxonNames)
{
    test::ScopedScriptedHost host;
    // Each "cf." stands directly before the part it puts in doubt: before the genus here, before
    // the epithet in the Poa case.
    EXPECT_EQ(CF::ComposeSpeciesName(true, "Carex", false, "nigra", "alpina", ""), "cf. Carex nigra ssp. alpina");
    // Parts are trimmed and empty ones skipped, so no blank is left at the start or between the
    // words.
    EXPECT_EQ(CF::ComposeSpeciesName(false, "", false, " nigra ", "", ""), "nigra");
    EXPECT_EQ(CF::ComposeSpeciesName(false, "Poa", true, "annua", "", "x"), "Poa cf. annua var. x");
    EXPECT_TRUE(host->Texts().isEmpty());
    const QString longName = CF::ComposeSpeciesName(false, QString(60, 'g'), false, QString(50, 'e'), "", "");
    // 60 letters, a blank and 50 letters make 111 characters. The name is cut to 110, and the user
    // is told.
    EXPECT_EQ(longName.size(), 110);
    EXPECT_TRUE(host->LastText().startsWith("The species name build out of the components\n"));

    host->ClearMessages();
    // The subspecies repeats the epithet, so the author stands after the species name and the
    // subspecies author is left out.
    EXPECT_EQ(CF::ComposeFullTaxonName(false, "Poaceae", "Festuca", "rubra", "L.", "rubra", "Hack.", "", ""),
              "Poaceae Festuca rubra L. ssp. rubra");
    // "Pseudo-Species" is not printed as an author; the author of the variety follows the
    // variety's name.
    EXPECT_EQ(CF::ComposeFullTaxonName(false, "F", "G", "e", "Pseudo-Species", "", "", "v", "A."), "F G e var. v A.");
    EXPECT_TRUE(host->Texts().isEmpty());
    // An empty family is reported, but the name is still built from the rest. An empty epithet
    // gives no name at all.
    EXPECT_EQ(CF::ComposeFullTaxonName(false, "", "G", "e", "", "", "", "", ""), "G e");
    EXPECT_EQ(host->LastText(), "Textstring for Family is empty!");
    EXPECT_EQ(CF::ComposeFullTaxonName(false, "F", "G", "", "", "", "", "", ""), "");
    EXPECT_EQ(host->LastText(), "Textstring for Epithet is empty!");
    host->ClearMessages();
    // With true as first argument the missing parts are not reported; the empty result is the only
    // sign.
    EXPECT_EQ(CF::ComposeFullTaxonName(true, "", "", "e", "", "", "", "", ""), "");
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST(CommonSort, ShellsortOfEveryContainer)
{
    std::vector<double> empty;
    CF::ShellSortArray(empty);
    EXPECT_TRUE(empty.empty());
    for (int n : {1, 8, 9, 36, 200}) {
        std::vector<double> v;
        // 37 and 101 have no common factor, so the values repeat only after 101 elements. The run
        // with 200 therefore also sorts duplicates, and the offset of 50.5 gives negative numbers.
        for (int i = 0; i < n; ++i)
            v.push_back((i * 37) % 101 - 50.5);
        std::vector<double> expected = v;
        std::sort(expected.begin(), expected.end());
        // The list is copied before the vector is sorted in place; taken later, it would already
        // be in order and test nothing.
        std::list<double> l(v.begin(), v.end());
        CF::ShellSortArray(v);
        EXPECT_EQ(v, expected) << n;
        CF::ShellSortDoubleList(l);
        EXPECT_EQ(std::vector<double>(l.begin(), l.end()), expected) << n;
    }
    QStringList texts{"b", "B", "a"};
    CF::ShellSortStringArray(texts);
    // Texts are compared by character code, so capitals come before small letters.
    EXPECT_EQ(texts, (QStringList{"B", "a", "b"}));

    CTableau t;
    const char* keys[] = {"c", "a", "b", "a"};
    for (int r = 0; r < 4; ++r) {
        t.SetCellText(r, 0, keys[r]);
        // Column 1 carries the key and its original row, so the checks can follow where a row's
        // text went.
        t.SetCellText(r, 1, QString(keys[r]) + QString::number(r));
        t.SetCellLong(r, 2, r);
    }
    CF::ShellSortTableauRows(t, 4);
    EXPECT_EQ(t.GetCellText(0, 0), "a");
    EXPECT_EQ(t.GetCellText(1, 0), "a");
    EXPECT_EQ(t.GetCellText(2, 1), "b2");
    EXPECT_EQ(t.GetCellText(3, 1), "c0");
    // Shellsort does not keep the order of equal keys, so either a1 or a3 may come first and only
    // the letter is checked.
    EXPECT_TRUE(t.GetCellText(0, 1).startsWith("a"));
    EXPECT_EQ(t.GetCellLong(0, 2), 0);   // other cells stay where they are
}

TEST(CommonRandom, SequenceRangeAndLetterGroups)
{
    // A negative seed starts a new sequence. The first call sets it to 1, and the later ones
    // continue from state held outside the seed variable.
    int32_t seed = -12345;
    std::vector<double> first;
    for (int i = 0; i < 200; ++i)
        first.push_back(CF::RandomUniform(&seed));
    EXPECT_EQ(seed, 1);
    // Setting the same negative seed again restarts the sequence, and the numbers must be
    // identical, not merely close.
    seed = -12345;
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(CF::RandomUniform(&seed), first[i]);
    for (int32_t s : {-1, -161803398, -2000000000, CF::TimeSeed()}) {
        seed = s;
        for (int i = 0; i < 1000; ++i) {
            const double u = CF::RandomUniform(&seed);
            ASSERT_GE(u, 0.0);
            // 1.0 itself must not occur, so a number scaled by a table size stays inside the
            // table.
            ASSERT_LT(u, 1.0);
        }
    }
    // A start value from the clock must be negative, or RandomUniform would not begin a new
    // sequence with it.
    EXPECT_LT(CF::TimeSeed(), 0);

    std::vector<double> p;
    QStringList g;
    ASSERT_TRUE(CF::InitLetterGroupTable(p, g));
    ASSERT_EQ(p.size(), 32u);
    EXPECT_EQ(g[23], "qu");
    EXPECT_NEAR(p[31], 0.03, 1e-12);
    double sum = 0;
    for (double x : p)
        sum += x;
    // The table holds single probabilities, not running totals, so they add up to 1 apart from
    // rounding.
    EXPECT_NEAR(sum, 1.0, 1e-12);

    EXPECT_TRUE(CF::IsLetterGroupAllowed(3, 15, 0));
    EXPECT_FALSE(CF::IsLetterGroupAllowed(12, 20, 0));
    EXPECT_FALSE(CF::IsLetterGroupAllowed(7, 7, 0));

    // A table whose first entry already holds everything never goes beyond it.
    std::vector<double> one(32, 0.0);
    // The whole weight sits on index 12, so no draw may end at a higher index.
    one[12] = 1.0;
    int last = 0, before = -1;
    seed = -7;
    for (int i = 0; i < 50; ++i) {
        const QString grp = CF::DrawNextLetterGroup(&seed, one, g, last, before);
        // A draw may find no group that is allowed to follow. That is a regular outcome here and
        // leaves the indices alone.
        if (grp == CF::kErrorCase)
            continue;
        EXPECT_LE(last, 12);
        // Setting the last index back gives the next draw the same predecessor again.
        last = 0;
    }
    // Nothing that may follow: the error text and the indices unchanged.
    std::vector<double> vowels(32, 0.0);
    vowels[0] = 1.0;
    // Only index 0 has any weight, and it may not follow these predecessors. The call must give up
    // with the error text instead of drawing forever.
    last = 1;
    before = 5;
    EXPECT_EQ(CF::DrawNextLetterGroup(&seed, vowels, g, last, before), CF::kErrorCase);
    // The unchanged indices let the caller go on from the same position after a failed draw.
    EXPECT_EQ(last, 1);
    EXPECT_EQ(before, 5);
}
