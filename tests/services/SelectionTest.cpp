// Selection flags and [NumericOrder] over the records of a filter.
#include "ServicesFixture.h"

#include "framework/DataExchange.h"
#include "schema/PlotsSet.h"
#include "services/StammDatenFunktionen.h"

#include <QLabel>

using SDF = CStammDatenFunktionen;

namespace {

class SelectionTest : public svc::ServicesTest {
protected:
    SelectionTest() { AddPlots(6); }
    QStringList Flagged(const QString& column)
    {
        return Column("SELECT [PlotNumber] FROM [Plots] WHERE [" + column + "]=True ORDER BY [PlotNumber]");
    }
};

TEST_F(SelectionTest, SelectsTheFilterOnlyAndStaysOnTheRecord)
{
    CPlotsSet set;
    set.m_strFilter = "[PlotNumber]>='P4'";
    set.Open();
    ASSERT_TRUE(set.FindFirst("[PlotNumber]='P5'"));
    SDF::SetFlagInFilter(true, &set, "Selection", true, nullptr);
    EXPECT_EQ(Flagged("Selection"), (QStringList{"P4", "P5", "P6"}));
    EXPECT_EQ(set.m_PlotNumber, "P5");
    EXPECT_EQ(set.m_strFilter, "[PlotNumber]>='P4'");

    set.m_strFilter.clear();
    set.Requery();
    SDF::SetFlagInFilter(false, &set, "[Selection]", false, nullptr);   // empty filter: all
    EXPECT_TRUE(Flagged("Selection").isEmpty());
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(SelectionTest, AClosedSetIsOpenedForTheCallAndClosedAgain)
{
    CPlotsSet set;
    set.m_strFilter = "[PlotNumber]='P2'";
    SDF::SetFlagInFilter(true, &set, "SelectionTemp_2", true, nullptr);
    EXPECT_FALSE(set.IsOpen());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM [Plots] WHERE [SelectionTemp_2]=True AND [PlotNumber]='P2'"), "1");
}

TEST_F(SelectionTest, DeselectingThroughASelectionFilterKeepsTheShownRecordsInSelectionTemp)
{
    Exec("UPDATE [Plots] SET [Selection]=True WHERE [PlotNumber] IN ('P2','P3','P5')");
    Exec("UPDATE [Plots] SET [SelectionTemp]=True WHERE [PlotNumber]='P1'");
    Profile().WriteString("FilterCriterion", "FilterPlotsKindOf", "FilterStandardPlots");
    QWidget window;
    auto* line = new QLabel(&window);
    SetControlId(line, 1648);
    CPlotsSet set;
    set.m_strFilter = "[Selection]=TRUE";
    set.Open();
    ASSERT_TRUE(set.FindFirst("[PlotNumber]='P3'"));

    SDF::SetFlagInFilter(false, &set, "Selection", false, &window);
    EXPECT_EQ(Flagged("SelectionTemp"), (QStringList{"P2", "P3", "P5"}));
    EXPECT_TRUE(Flagged("Selection").isEmpty());
    EXPECT_TRUE(set.m_strFilter.isEmpty());
    EXPECT_EQ(set.m_PlotNumber, "P3");
    EXPECT_EQ(Profile().GetString("FilterCriterion", "FilterPlotsKindOf"), "FilterNoPlots");
    EXPECT_EQ(line->text(), "no filter");
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(SelectionTest, TheCurrentRecordLeavingTheFilterDropsTheFilterWithANote)
{
    Exec("UPDATE [Plots] SET [SelectionTemp]=True");
    CPlotsSet set;
    set.m_strFilter = "[SelectionTemp]=TRUE";
    set.Open();
    ASSERT_TRUE(set.FindFirst("[PlotNumber]='P4'"));
    set.m_strFilter = "[SelectionTemp]=TRUE AND [PlotNumber]='P4'";
    SDF::SetFlagInFilter(false, &set, "SelectionTemp", true, nullptr);
    EXPECT_TRUE(set.m_strFilter.isEmpty());
    EXPECT_EQ(set.m_PlotNumber, "P4");
    EXPECT_EQ(m_host->LastText(), "The previously selected record couldn't be found.\n"
                                  "It was out of the current filter.\n"
                                  "CAUTION: Now there is no filter activ!");
    EXPECT_EQ(m_host->Messages().back().icon, ui::Icon::Information);
}

TEST_F(SelectionTest, ARecordDeletedBehindTheSetIsNotFoundAgain)
{
    CPlotsSet set;
    set.Open();
    ASSERT_TRUE(set.FindFirst("[PlotNumber]='P2'"));
    Exec("DELETE FROM [Plots] WHERE [PlotNumber]='P2'");
    SDF::SetFlagInFilter(true, &set, "SelectionTemp", true, nullptr);
    EXPECT_EQ(Texts(), QStringList{"Error 446288: Record not found!"});
    EXPECT_TRUE(set.m_strFilter.isEmpty());
}

TEST_F(SelectionTest, AFailedStatementChangesNothing)
{
    Exec("UPDATE [Plots] SET [Selection]=True WHERE [PlotNumber] IN ('P1','P2')");
    Exec("UPDATE [Plots] SET [SelectionTemp]=True WHERE [PlotNumber]='P6'");
    CPlotsSet set;
    set.m_strFilter = "[Selection]=TRUE";
    set.Open();
    set.m_strFilter = "[Selection]=TRUE AND [NoSuchColumn]=1";
    EXPECT_THROW(SDF::SetFlagInFilter(false, &set, "Selection", true, nullptr), dao::Error);
    EXPECT_EQ(Flagged("SelectionTemp"), QStringList{"P6"});
    EXPECT_EQ(Flagged("Selection"), (QStringList{"P1", "P2"}));
}

TEST_F(SelectionTest, ClearNumericOrderZeroesTheFilter)
{
    Exec("UPDATE [Plots] SET [NumericOrder]=7");
    CPlotsSet set;
    set.m_strFilter = "[PlotNumber]<='P2'";
    set.Open();
    set.MoveLast();
    SDF::ClearNumericOrder(&set, nullptr);
    EXPECT_EQ(Column("SELECT [NumericOrder] FROM [Plots] ORDER BY [PlotNumber]"),
              (QStringList{"0", "0", "7", "7", "7", "7"}));
    EXPECT_EQ(set.m_PlotNumber, "P2");
}

} // namespace
