// Positioning a record set by a key value or by [ID].
#include "NavigationFixture.h"

#include "framework/RecordPositioning.h"
#include "schema/PlotsSet.h"
#include "testdb/TestDatabase.h"

#include <gtest/gtest.h>

using namespace navtest;

TEST(RecordPositioning, KeyOrNearestStandsOnTheLastRecordBeforeTheFirstGreaterOne)
{
    test::TestDatabase db;
    Exec("DELETE FROM [Plots]");
    AddPlots({"A30", "A10", "O'Brien", "A20"});
    CPlotsSet set;
    set.m_strSort = "[PlotNumber]";
    set.Open();
    const struct {
        const char* value;
        const char* expected;
    } cases[] = {
        {"A20", "A20"}, {"A25", "A20"}, {"A05", "A10"}, {"Z99", "O'Brien"}, {"", "O'Brien"},
        {"O'Brien", "O'Brien"}, {"B", "A30"},
    };
    for (const auto& c : cases) {
        set.MoveFirst();
        FindRecordByKeyOrNearest(set, c.value, "[PlotNumber]");
        EXPECT_EQ(PlotNumber(set), c.expected) << c.value;
    }
}

TEST(RecordPositioning, ByIdDropsAHidingFilterOnlyWhenAllowed)
{
    test::TestDatabase db;
    Exec("DELETE FROM [Plots]");
    AddPlots({"P1", "P2", "P3"});
    CPlotsSet set;
    set.Open();
    set.FindFirst("[PlotNumber]='P3'");
    const int32_t id3 = set.m_ID;
    set.Close();

    set.m_strFilter = "[PlotNumber]<>'P3'";
    set.Open();
    EXPECT_FALSE(FindRecordById(set, id3, false));
    EXPECT_EQ(set.m_strFilter, "[PlotNumber]<>'P3'");
    EXPECT_TRUE(FindRecordById(set, id3, true));
    EXPECT_TRUE(set.m_strFilter.isEmpty());
    EXPECT_EQ(PlotNumber(set), "P3");
    EXPECT_EQ(set.GetRecordCount(), 3);

    // A missing record with an empty filter: nothing to drop.
    EXPECT_FALSE(FindRecordById(set, 999999, true));
}
