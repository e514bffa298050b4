// Relevé numbers by the four rules, made unique among all relevés.
#include "services/ServicesFixture.h"

#include "schema/RelevesSet.h"
#include "services/StammDatenFunktionen.h"

using SDF = CStammDatenFunktionen;

namespace {

// Take writes plot P1 into its rows, so the constructor stores that plot before a test body runs.
class ReleveNumbersTest : public svc::ServicesTest {
protected:
    ReleveNumbersTest() { Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('P1')"); }
    void Take(const QString& number)
    {
        Exec(QString("INSERT INTO [Releves] ([ReleveNumber], [PlotNumber], [Date]) VALUES (%1, 'P1', '20080512')")
                 .arg(dao::QuoteText(number)));
    }
    // Date stands for the case with none of the three flags set; the other values set exactly one
    // flag in Make.
    enum Rule { Date, Year, Short, PlotOnly };
    QString Make(Rule rule, const QString& plot = "P1")
    {
        // A fresh set, never opened, goes into the call, so no filter or position carries over
        // from an earlier case.
        CRelevesSet set;
        return SDF::MakeReleveNumber(set, plot, "20080512", ".", rule == PlotOnly, rule == Year, rule == Short);
    }
};

TEST_F(ReleveNumbersTest, AnEmptyTableTakesTheCandidate)
{
    EXPECT_EQ(Make(Date), "P1.20080512");
    EXPECT_EQ(Make(Year), "P1.2008");
    EXPECT_EQ(Make(Short), "P1.1");
    EXPECT_EQ(Make(PlotOnly), "P1");
}

TEST_F(ReleveNumbersTest, TakenNumbersAreMadeUnique)
{
    struct Case {
        Rule rule;
        QStringList taken;
        const char* result;
    };
    // A taken date number first gets the date appended again, and after that the last date counts
    // up: 20080512 becomes 20080513. Short counts on to the first free number, past 9 to 10. A
    // taken plot number gets the date, and Year gets the first free letter.
    const Case cases[] = {
        {Date, {}, "P1.20080512"}, // another relevé is there, not this number
        {Date, {"P1.20080512"}, "P1.20080512.20080512"},
        {Date, {"P1.20080512", "P1.20080512.20080512"}, "P1.20080512.20080513"},
        {Short, {"P1.1"}, "P1.2"},
        {Short, {"P1.1", "P1.2", "P1.3", "P1.4", "P1.5", "P1.6", "P1.7", "P1.8", "P1.9"}, "P1.10"},
        {PlotOnly, {"P1"}, "P1.20080512"},
        {PlotOnly, {"P1", "P1.20080512"}, "P1.20080513"},
        {Year, {"P1.2008"}, "P1.2008a"},
        {Year, {"P1.2008", "P1.2008a", "P1.2008b"}, "P1.2008c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        Exec("DELETE FROM [Releves]");
        Take("X");
        for (const QString& number : c.taken)
            Take(number);
        EXPECT_EQ(Make(c.rule), c.result);
    }
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(ReleveNumbersTest, AllLettersOfAYearTakenFallBackToTheDate)
{
    Take("P1.2008");
    for (char letter = 'a'; letter <= 'z'; ++letter)
        Take(QString("P1.2008") + letter);
    // With 2008 and 2008a to 2008z gone, the date number comes next; it is taken as well, so the
    // day moves on to 13.
    Take("P1.20080512");
    EXPECT_EQ(Make(Year), "P1.20080513");
    ASSERT_EQ(m_host->Messages().size(), 1u);
    EXPECT_EQ(m_host->Messages()[0].text, "Messages 786356: This case is not considered yet.\nPlot number: P1\n"
                                          "Date: 20080512\nToo many visit of this plot in one year.");
    EXPECT_EQ(m_host->Messages()[0].icon, ui::Icon::Information);
}

TEST_F(ReleveNumbersTest, QuotesInThePlotNumberAreSearchedAsText)
{
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('O''Hara')");
    Exec("INSERT INTO [Releves] ([ReleveNumber], [PlotNumber], [Date]) VALUES ('O''Hara', 'O''Hara', '20080512')");
    // The appended date proves that the search found the stored O'Hara; the apostrophe did not end
    // the search text early.
    EXPECT_EQ(Make(PlotOnly, "O'Hara"), "O'Hara.20080512");
}

TEST_F(ReleveNumbersTest, TheSetIsHandedBackAsItWasFound)
{
    Take("A");
    Take("B");
    Take("P1.20080512");
    CRelevesSet open;
    open.m_strFilter = "[ReleveNumber]<>'A'";
    open.m_strSort = "[ReleveNumber] DESC";
    open.Open();
    // This stands on B, the last row in descending order. Filter, sort and both rows survive the
    // calls below, but the position does not: afterwards the first row, P1.20080512, is current.
    open.MoveLast();
    EXPECT_EQ(SDF::MakeReleveNumber(open, "P1", "20080512", "_", false, false, false), "P1_20080512");
    EXPECT_EQ(SDF::MakeReleveNumber(open, "P1", "20080512", ".", false, false, false), "P1.20080512.20080512");
    EXPECT_EQ(open.m_strFilter, "[ReleveNumber]<>'A'");
    EXPECT_EQ(open.m_strSort, "[ReleveNumber] DESC");
    EXPECT_EQ(open.GetRecordCount(), 2);
    EXPECT_EQ(open.m_ReleveNumber, "P1.20080512");

    CRelevesSet closed;
    // A set handed in closed comes back closed, with the filter it had not yet used.
    closed.m_strFilter = "[ReleveNumber]='A'";
    EXPECT_EQ(SDF::MakeReleveNumber(closed, "P1", "20080512", ".", false, false, true), "P1.1");
    EXPECT_FALSE(closed.IsOpen());
    EXPECT_EQ(closed.m_strFilter, "[ReleveNumber]='A'");
}

} // namespace
