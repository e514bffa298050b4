// Random selection and calculated field entries on a test database.
#include "functions/CommonFunctions.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "testdb/TestDatabase.h"

#include <gtest/gtest.h>

using CF = CCommonFunctions;

namespace {
void AddPlots(int n)
{
    CPlotsSet s;
    s.Open();
    for (int i = 1; i <= n; ++i) {
        s.AddNew();
        s.m_PlotNumber = QString("P%1").arg(i);
        s.m_Altitude = static_cast<short>(i);
        s.m_Selection = true;
        s.Update();
    }
    s.Close();
}

int CountWhere(const QString& filter)
{
    CPlotsSet s;
    s.m_strFilter = filter;
    s.Open();
    const int n = (s.IsBOF() && s.IsEOF()) ? 0 : (s.MoveLast(), static_cast<int>(s.GetRecordCount()));
    s.Close();
    return n;
}
} // namespace

TEST(CommonRandomSelection, MarksExactlyNInsideTheFilter)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    AddPlots(10);
    CPlotsSet view, second;
    view.m_strFilter = "[Altitude]<=6";
    ASSERT_TRUE(CF::SelectRandomRecords(view, second, 4));
    EXPECT_EQ(CountWhere("[Selection]=TRUE"), 4);
    EXPECT_EQ(CountWhere("[Selection]=TRUE AND [Altitude]<=6"), 4);
    EXPECT_EQ(Profile().GetInt("Plots", "RandomSelection", 0), 4);
    ASSERT_TRUE(CF::SelectRandomRecords(view, second, 50));
    EXPECT_EQ(CountWhere("[Selection]=TRUE"), 6);
    EXPECT_FALSE(second.IsOpen());
    EXPECT_TRUE(host->Texts().isEmpty());

    // A filter without records, or one that tests Selection, changes no mark.
    view.m_strFilter = "[Altitude]>100";
    EXPECT_FALSE(CF::SelectRandomRecords(view, second, 2));
    EXPECT_EQ(host->LastText(), "Error 297095: No record found.");
    view.m_strFilter = "[Selection]=TRUE";
    EXPECT_FALSE(CF::SelectRandomRecords(view, second, 2));
    EXPECT_TRUE(host->LastText().startsWith("The field 'Selection' is part of the filter expression.\n"));
    EXPECT_EQ(CountWhere("[Selection]=TRUE"), 6);
}

TEST(CommonCalculate, IntegerRoundingDivisionAndText)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    {
        CPlotsSet s;
        s.Open();
        const short alt[] = {7, -7, 10};
        const double size[] = {1.5, 0.00005, 3};
        for (int i = 0; i < 3; ++i) {
            s.AddNew();
            s.m_PlotNumber = QString("P%1").arg(i);
            s.m_Altitude = alt[i];
            s.m_PlotSize = size[i];
            s.Update();
        }
        s.Close();
    }
    auto altitudes = [] {
        CPlotsSet s;
        s.m_strSort = "[PlotNumber]";
        s.Open();
        QList<int> v;
        for (; !s.IsEOF(); s.MoveNext())
            v << s.m_Altitude;
        return v;
    };
    CPlotsSet s;
    s.m_strSort = "[PlotNumber]";
    s.Open();
    s.MoveNext();
    ASSERT_TRUE(CF::CalculateFieldValues(s, "[Altitude]", "/ Division", 2));
    EXPECT_EQ(altitudes(), (QList<int>{4, -4, 5}));
    EXPECT_EQ(s.m_PlotNumber, "P1");
    ASSERT_TRUE(CF::CalculateFieldValues(s, "[Altitude]", "+ Addition", 2));
    EXPECT_EQ(altitudes(), (QList<int>{6, -2, 7}));
    ASSERT_TRUE(CF::CalculateFieldValues(s, "[Altitude]", "x Multiplication", 0.25));
    EXPECT_EQ(altitudes(), (QList<int>{2, -1, 2}));   // 1.5 -> 2, -0.5 -> -1, 1.75 -> 2
    ASSERT_TRUE(CF::CalculateFieldValues(s, "[Altitude]", "/ Division", 0));
    EXPECT_EQ(altitudes(), (QList<int>{2, -1, 2}));
    ASSERT_TRUE(CF::CalculateFieldValues(s, "[PlotSize]", "/ Division", 2));
    EXPECT_EQ(CountWhere("[PlotSize]=0.75"), 1);
    EXPECT_EQ(CountWhere("[PlotSize]=0.000025"), 1);
    ASSERT_TRUE(CF::CalculateFieldValues(s, "[PlotNumber]", "+ Addition", 1));
    EXPECT_EQ(CountWhere("[PlotNumber]='P2'"), 1);
    EXPECT_TRUE(host->Texts().isEmpty());

    EXPECT_FALSE(CF::CalculateFieldValues(s, "[Altitude]", "% Modulo", 2));
    EXPECT_EQ(host->LastText(), "Error 677837: Not a valid operation!");
    // A result outside the 16-bit field fails: nothing changes.
    EXPECT_FALSE(CF::CalculateFieldValues(s, "[Altitude]", "x Multiplication", 30000));
    EXPECT_TRUE(host->LastText().startsWith("Error 677839:"));
    EXPECT_EQ(altitudes(), (QList<int>{2, -1, 2}));
    EXPECT_EQ(s.m_PlotNumber, "P1");
}
