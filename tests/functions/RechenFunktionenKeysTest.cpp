/*
 * Checks how a key is counted up by its numeric tail and how NextFreeKey searches a table for an
 * unused one, plus small helpers for joining texts and reading digits. The table tests create a
 * TestDatabase first, fill it through AddPlots and then pass in a CPlotsSet that is either closed
 * or already open. That state matters: a closed set is opened and closed again by the call, an
 * open one stays open and restricts the search to its filter.
 */
#include "functions/RechenFunktionen.h"
#include "support/ScopedScriptedHost.h"
#include "testdb/TestDatabase.h"

#include "dao/Error.h"
#include "schema/PlotsSet.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using R = CRechenFunktionen;

// Writes through a set of its own and closes it, so the tests start with an unopened set. Callers
// need a TestDatabase in place beforehand.
void AddPlots(const QStringList& numbers)
{
    CPlotsSet plots;
    plots.Open();
    for (const QString& number : numbers) {
        plots.AddNew();
        plots.m_PlotNumber = number;
        plots.Update();
    }
    plots.Close();
}

TEST(RechenFunktionenKeys, IncrementByNumericTail)
{
    // length is a minimum width, not a limit: "P7" with 4 becomes "P008", while "new999" with 6
    // grows to "new1000". A key without digits counts as number 0, so its successor ends in 1.
    const struct {
        const char* key;
        int length;
        const char* next;
    } cases[] = {
        {"new009", 6, "new010"},
        {"new099", 6, "new100"},
        {"new999", 6, "new1000"},
        {"new_00", 6, "new_01"},
        {"new00", 5, "new01"},
        {"abc", 3, "abc1"},
        {"9", 1, "10"},
        {"999", 3, "1000"},
        // Zeros go in front of the number, not in front of the key.
        {"P7", 4, "P008"},
        {"abc", 6, "abc001"},
        {"7", 3, "008"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::IncrementKey(c.key, c.length), c.next) << c.key;
}

TEST(RechenFunktionenKeys, NextFreeKeyInTable)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    AddPlots({"new00", "new01", "new02", "O'Brien1", "P7"});

    CPlotsSet plots;
    // The fifth argument true keeps counting until a key is unused: new00, new01 and new02 are
    // taken, so new03. False takes a single step and returns new01 although it exists.
    EXPECT_EQ(R::NextFreeKey(plots, "[PlotNumber]", "new00", 0, true, true), "new03");
    EXPECT_FALSE(plots.IsOpen());   // closed again
    EXPECT_EQ(R::NextFreeKey(plots, "[PlotNumber]", "new00", 0, false, true), "new01");
    // An unused key is returned as it is, without being filled up to the length of 8.
    EXPECT_EQ(R::NextFreeKey(plots, "[PlotNumber]", "free", 8, true, true), "free");
    // The apostrophe would end a quoted SQL literal early, so the lookup has to escape it to find
    // this row.
    EXPECT_EQ(R::NextFreeKey(plots, "[PlotNumber]", "O'Brien1", 0, true, true), "O'Brien2");
    EXPECT_EQ(R::NextFreeKey(plots, "[PlotNumber]", "P7", 4, true, true), "P008");
    EXPECT_EQ(R::NextFreeKey(plots, "[PlotNumber]", "", 0, true, true), "0");
    EXPECT_TRUE(host->Texts().isEmpty());

    // An open set: only its filter counts, and it goes back to its first record.
    plots.m_strFilter = "[PlotNumber]<>'new01'";
    // The sort order makes the first record predictable, and MoveLast leaves it, so the later
    // check proves that the call moved back.
    plots.m_strSort = "[PlotNumber]";
    plots.Open();
    plots.MoveLast();
    // new01 is in the table, but the filter hides it, so it counts as free.
    EXPECT_EQ(R::NextFreeKey(plots, "[PlotNumber]", "new00", 0, true, true), "new01");
    ASSERT_TRUE(plots.IsOpen());
    EXPECT_EQ(plots.m_PlotNumber, "new00");   // the first record in the sort order
    plots.Close();

    plots.m_strFilter = "[PlotNumber]='none'";
    plots.Open();
    EXPECT_EQ(R::NextFreeKey(plots, "[PlotNumber]", "new00", 0, true, true), "new00");
    plots.Close();
}

TEST(RechenFunktionenKeys, NextFreeKeyMessages)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    AddPlots({"new0000"});
    CPlotsSet plots;
    // The seven-character key does not fit the length 4, so an underscore is appended. The second
    // call, with the last argument false, gives the same key without a message.
    EXPECT_EQ(R::NextFreeKey(plots, "[PlotNumber]", "new0000", 4, true, true), "new0000_");
    EXPECT_EQ(R::NextFreeKey(plots, "[PlotNumber]", "new0000", 4, true, false), "new0000_");
    EXPECT_EQ(R::NextFreeKey(plots, "", "new0000", 0, true, true), "ErrorCaseError");
    EXPECT_EQ(host->Texts(), (QStringList{"Info 209989: Parameter inconsistent. Too few numeric characters:\n"
                                          "A numeric character will be added to this item."
                                          "Press [ OK ] to continue",
                                          "Error 276594: No key field found."}));
}

TEST(RechenFunktionenKeys, NextFreeKeyWithoutDatabase)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    CPlotsSet plots;
    // The unknown column makes opening the set fail. NextFreeKey turns that into a message and an
    // error text in place of a key, so callers must compare the result.
    plots.m_strFilter = "[NoSuchColumn]=1";
    EXPECT_EQ(R::NextFreeKey(plots, "[PlotNumber]", "new00", 0, true, true), "ErrorCaseError");
    EXPECT_EQ(host->Texts(), QStringList{"Error: 897639: Database couldn't be opened!"});
}

TEST(RechenFunktionenKeys, FailedKeyTestClosesTheSetItOpened)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    CPlotsSet plots;
    // Here the set opens and the lookup fails afterwards. The exception reaches the caller, but
    // the set must be closed on the way out.
    EXPECT_THROW(R::NextFreeKey(plots, "[NoSuchColumn]", "new00", 0, true, true), dao::Error);
    EXPECT_FALSE(plots.IsOpen());
}

TEST(RechenFunktionenKeys, JoinDigitsAndPrefixedNumbers)
{
    EXPECT_EQ(R::JoinWithSemicolon("  first  ", " second "), "first;second");
    // A line break at the end of the first text already separates the two, so it is kept and no
    // semicolon is added.
    EXPECT_EQ(R::JoinWithSemicolon("first \r\n", " second "), "first \r\nsecond");
    EXPECT_EQ(R::JoinWithSemicolon("   ", " second "), "second");
    EXPECT_EQ(R::JoinWithSemicolon(" first ", "  "), "first");

    EXPECT_EQ(R::CountDigits(0), 0);
    EXPECT_EQ(R::CountDigits(-5), 0);
    EXPECT_EQ(R::CountDigits(9), 1);
    EXPECT_EQ(R::CountDigits(10), 2);
    // The largest int has ten digits; counting with a growing int power of ten would overflow
    // here.
    EXPECT_EQ(R::CountDigits(2147483647), 10);

    EXPECT_EQ(R::ParseNumberSkippingPrefix("P12"), 12.0);
    EXPECT_EQ(R::ParseNumberSkippingPrefix("12b"), 12.0);
    EXPECT_EQ(R::ParseNumberSkippingPrefix("abc"), 0.0);
    // Everything before the first digit is skipped, a minus sign included, so the result is not
    // negative.
    EXPECT_EQ(R::ParseNumberSkippingPrefix("-5"), 5.0);
    EXPECT_EQ(R::ParseNumberSkippingPrefix("0.5"), 0.5);
    EXPECT_EQ(R::ParseNumberSkippingPrefix("Rel-3.5x"), 3.5);
}

} // namespace
