// Record operations of the list: no filter and the re-open, deletion, the selection mark,
// the refresh after a requery, the nearest-key searches.
#include "ListFixture.h"

#include "dialogs/DialogOneEditField.h"
#include "listview/ListViewFunctionsBB.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/SpecimensSet.h"

#include <QTest>

using namespace listtest;

// Runs list commands and CListViewFunctions on 30 plots, P001 to P030, and checks both sides: the
// stored rows through Count, and the list through its record count, cache, bookmarks and hints.
// SetUp makes the document before a list exists, so a test can set a recordset's filter that Open
// then uses. An answer to a dialog or a question is queued before the command that asks for it.
// The nearest-key tests need no list: they open a recordset of their own, sorted by the searched
// fields, and look at the record a search stops on.
class ListRecordsTest : public ListTest {
protected:
    void SetUp() override
    {
        AddPlots(30);
        MakeDoc();
    }
};

TEST_F(ListRecordsTest, NoFilterShowsAllRecordsOnTheSameRecordAndStoresTheKind)
{
    doc->m_PlotsSet.m_strFilter = "[PlotNumber]>'P010'";
    PlotsList* list = Open(10);
    EXPECT_EQ(list->m_list.m_lRecordCount, 20);
    QTest::keyClick(list, Qt::Key_Down);   // P012
    list->RunCommand(listcmd::ID_NO_FILTER);
    EXPECT_EQ(list->m_list.m_lRecordCount, 30);
    // The same record stays current although its position changes from 1 to 11 when the first ten
    // plots come back.
    EXPECT_EQ(Plot(list), "P012");
    EXPECT_TRUE(doc->m_PlotsSet.m_strFilter.isEmpty());
    ExpectCacheMatchesPage(list);
    EXPECT_EQ(Profile().GetString("FilterCriterion", "FilterPlotsKindOf"), "FilterNoPlots");
    EXPECT_TRUE(Profile().Contains("FilterCriterion", "FilterNoPlots"));
    // The command leaves no plot with a 0 in [SelectionTemp] or [SelectionTemp_2].
    EXPECT_EQ(Count("Plots", "[SelectionTemp]=0 OR [SelectionTemp_2]=0"), 0);
    EXPECT_EQ(recorder->Count(CH_FILTER), 1);
}

TEST_F(ListRecordsTest, AFilterThatFindsNothingIsTakenBack)
{
    PlotsList* list = Open(10);
    dao::Recordset& set = doc->m_PlotsSet;
    struct Case {
        QString previous;
        QString ending;
        long count;
    };
    // The first previous filter finds P001 to P004 and is put back. The second finds nothing
    // either, so the filter is dropped and all 30 plots appear.
    const Case cases[] = {
        {"[PlotNumber]<'P005'", "The last filter expression will be reconstructed.", 4},
        {"[PlotNumber]='none either'", "The filter will be opened.", 30},
    };
    for (const Case& c : cases) {
        host->ClearMessages();
        set.m_strFilter = "[PlotNumber]='nothing'";
        // False tells the caller that the wanted filter was not kept, even though the set has
        // records again.
        EXPECT_FALSE(CListViewFunctions::ApplyFilterOrRestoreLast(CH_FILTER, c.previous, "1", list, list->m_list));
        ASSERT_EQ(host->Texts().size(), 1);
        EXPECT_EQ(host->LastText(), "The filter expression doesn't find any record.\n" + c.ending);
        EXPECT_EQ(set.GetRecordCount(), c.count);
    }
    // Another code without records.
    host->ClearMessages();
    set.m_strFilter = "[PlotNumber]='nothing'";
    // An empty result under CH_SORT is reported as an error, with no words about a filter.
    EXPECT_FALSE(CListViewFunctions::ApplyFilterOrRestoreLast(CH_SORT, QString(), "1", list, list->m_list));
    EXPECT_EQ(host->LastText(), "Error 143500: Reason unknown");
}

TEST_F(ListRecordsTest, TogglingTheMarkTwiceRestoresItAndTellsTwice)
{
    PlotsList* list = Open(10);
    QTest::keyClick(list, Qt::Key_Down);
    list->RunCommand(listcmd::ID_TOGGLE_SELECTION);
    // Compared with <>0 because a set mark can be stored as -1, as in the drawing test.
    EXPECT_EQ(Count("Plots", "[Selection]<>0"), 1);
    // The cache row is renewed along with the stored value: P002 is row 1, and column 4 shows its
    // mark.
    EXPECT_TRUE(list->m_list.m_tabRows.GetCellFlag(1, kFlagSelected));
    EXPECT_EQ(list->m_list.m_tabRows.GetCellText(1, 4), "x");
    list->RunCommand(listcmd::ID_TOGGLE_SELECTION);
    EXPECT_EQ(Count("Plots", "[Selection]<>0"), 0);
    EXPECT_FALSE(list->m_list.m_tabRows.GetCellFlag(1, kFlagSelected));
    EXPECT_EQ(recorder->Count(CH_EDIT_ONE), 2);
    EXPECT_EQ(Plot(list), "P002");
}

TEST_F(ListRecordsTest, SelectAllMarksTheFilterAndStaysOnTheRecord)
{
    doc->m_PlotsSet.m_strFilter = "[PlotNumber]<='P020'";
    PlotsList* list = Open(10);
    QTest::keyClick(list, Qt::Key_PageDown);
    list->RunCommand(listcmd::ID_SELECT_ALL);
    // Count looks at the whole table, so 20 also shows that the ten plots outside the filter
    // stayed unmarked.
    EXPECT_EQ(Count("Plots", "[Selection]<>0"), 20);
    EXPECT_EQ(Plot(list), "P011");
    EXPECT_EQ(recorder->Count(CH_FILTER), 1);
    for (int i = 0; i < list->m_list.m_nRowsPerPage; ++i)
        EXPECT_TRUE(list->m_list.m_tabRows.GetCellFlag(i, kFlagSelected));
    list->RunCommand(listcmd::ID_DESELECT_ALL);
    EXPECT_EQ(Count("Plots", "[Selection]<>0"), 0);
}

TEST_F(ListRecordsTest, DeletingTheFirstVisibleRowMovesThePageToTheNextRecord)
{
    PlotsList* list = Open(10);
    QTest::keyClick(list, Qt::Key_PageDown);   // P011, page P002..P011
    QTest::keyClick(list, Qt::Key_PageUp);     // P001, page P001..P010
    host->QueueAnswer(ui::Answer::Yes);
    list->RunCommand(listcmd::ID_DELETE_RECORD);
    EXPECT_EQ(Count("Plots"), 29);
    // The next record takes the place of the deleted one: P002 moves up to position 0 and becomes
    // both current and first visible.
    EXPECT_EQ(Plot(list), "P002");
    EXPECT_EQ(PositionOf(list, list->m_list.varFirstVisibleRow), 0);
    EXPECT_EQ(list->m_list.m_tabRows.GetCellText(0, 0), "P002");
    EXPECT_EQ(list->m_list.m_lRecordCount, 29);
    EXPECT_EQ(recorder->Count(CH_DEL), 1);

    // Declined: nothing deleted, the hint goes all the same.
    host->QueueAnswer(ui::Answer::No);
    list->RunCommand(listcmd::ID_DELETE_RECORD);
    EXPECT_EQ(Count("Plots"), 29);
    EXPECT_EQ(recorder->Count(CH_DEL), 2);
    EXPECT_EQ(recorder->updates.back().plotNumber, "P002");
}

TEST_F(ListRecordsTest, RefreshWithRequeryRepairsTheList)
{
    PlotsList* list = Open(10);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    // The current record is gone: the first record becomes current.
    Exec("DELETE FROM [Plots] WHERE [PlotNumber]='P003'");
    // The row was deleted past the list, so its selected-row bookmark points to a record that the
    // requery no longer finds.
    CListViewFunctions::RefreshAfterMove(true, true, list, list->m_list);
    EXPECT_EQ(Plot(list), "P001");
    EXPECT_EQ(list->m_list.m_lRecordCount, 29);
    // A filter left empty by the requery is dropped.
    doc->m_PlotsSet.m_strFilter = "[PlotNumber]='P001'";
    doc->m_PlotsSet.Requery();
    Exec("DELETE FROM [Plots] WHERE [PlotNumber]='P001'");
    // The set was requeried without the list, so the list's bookmark is set here to the record of
    // the new result, P001.
    list->m_list.varSelectedRow = doc->m_PlotsSet.GetBookmark();
    CListViewFunctions::RefreshAfterMove(true, true, list, list->m_list);
    EXPECT_TRUE(doc->m_PlotsSet.m_strFilter.isEmpty());
    EXPECT_EQ(list->m_list.m_lRecordCount, 28);
    // The refresh drops the filter silently, while ApplyFilterOrRestoreLast shows a message.
    EXPECT_TRUE(host->Messages().empty());
}

TEST_F(ListRecordsTest, AnEmptySpeciesTableGetsAPlaceholder)
{
    auto* list = Open<SpeciesList>(10);
    EXPECT_EQ(list->m_list.m_lRecordCount, 0);
    CListViewFunctions::RefreshAfterMove(true, true, list, list->m_list);
    EXPECT_TRUE(host->Messages().empty()) << host->Texts().join("|").toStdString();
    // The refresh itself has added the record. ASSERT stops here if it has not, since a line below
    // reads a field of it.
    ASSERT_EQ(Count("Species"), 1);
    EXPECT_EQ(list->m_list.m_lRecordCount, 1);
    EXPECT_EQ(doc->m_SpeciesSet.GetFieldValue("[PlotNumber]").ToText(), "unspecified");
}

TEST_F(ListRecordsTest, HintCarriesTheKeysOrTheirDefaults)
{
    Exec("INSERT INTO [Plots] ([PlotNumber],[Date]) VALUES ('K1','20200101')");
    CPlotsSet plots;
    plots.m_strFilter = "[PlotNumber]='K1'";
    plots.Open();
    CZelle hint;
    ASSERT_TRUE(CListViewFunctions::FillHintFromRecord(plots, hint));
    EXPECT_EQ(hint.m_strPlotNumber, "K1");
    EXPECT_EQ(hint.m_strDate, "20200101");
    // A plots set has no species name or collection number; the first falls back to a fixed word,
    // the second to an empty text.
    EXPECT_EQ(hint.m_strSpeciesName, "unspecified");   // no such field
    EXPECT_EQ(hint.m_strCollectionNumber, "");
    EXPECT_EQ(hint.m_strFilter, "[PlotNumber]='K1'");
    EXPECT_TRUE(hint.IsRecordsetClass("CPlotsSet"));
    EXPECT_GT(hint.m_nRecordID, 0);
}

// The nearest-key searches, on a set sorted by its keys.
TEST_F(ListRecordsTest, NearestKeySearches)
{
    Exec("DELETE FROM [Plots]");
    for (const char* p : {"11", "13", "O'Hara 1"})
        Exec(QStringLiteral("INSERT INTO [Plots] ([PlotNumber]) VALUES (%1)").arg(dao::QuoteText(p)));
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('11','20200101',NULL)");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('11','20200601',NULL)");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('13','20200101',NULL)");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('O''Hara 1','',NULL)");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('O''Hara 1',NULL,NULL)");
    CSpeciesSet set;
    // The searches are made for this order; [ID] settles it between records with the same plot and
    // date.
    set.m_strSort = "[PlotNumber],[Date],[ID]";
    set.Open();
    // A null date and an empty one both read as empty text here, so the two O'Hara records give
    // the same result.
    auto at = [&set] {
        return set.GetFieldValue("[PlotNumber]").ToText() + "/" + set.GetFieldValue("[Date]").ToText();
    };
    struct Case {
        const char* plot;
        const char* date;
        const char* expected;
    };
    // The set holds 11/20200101, 11/20200601, 13/20200101 and two O'Hara 1 records in this order.
    // Plot 12 would stand before 13, so the search steps back to 11/20200601; a missing date
    // within plot 11 goes forward instead. The &apos; form must find the same plot as a plain
    // quote.
    const Case cases[] = {
        {"11", "20200601", "11/20200601"},
        {"11", "20200301", "11/20200601"},   // between two dates: the later one
        {"12", "20200101", "11/20200601"},   // missing plot: last record of the plot before
        {"O'Hara 1", "", "O'Hara 1/"},
        {"O&apos;Hara 1", "", "O'Hara 1/"},
        {"ZZ", "", "O'Hara 1/"},             // beyond the last plot
    };
    for (const Case& c : cases) {
        set.MoveFirst();
        CListViewFunctions::FindNearestByPlotNumberDate(set, c.plot, c.date);
        EXPECT_EQ(at(), c.expected) << c.plot << " " << c.date;
    }
    // A species record without a date is found again by plot, empty date and species name.
    set.MoveFirst();
    CListViewFunctions::FindNearestByPlotDateSpecies(set, "O'Hara 1", "", "");
    EXPECT_EQ(at(), "O'Hara 1/");
    set.MoveFirst();
    CListViewFunctions::FindNearestByPlotDateSpecies(set, "13", "20200101", "");
    EXPECT_EQ(at(), "13/20200101");
}

TEST_F(ListRecordsTest, NearestCollectionNumberDoublesQuotesOnly)
{
    Exec("INSERT INTO [Specimens] ([CollectionNumber],[ChangeDate]) VALUES ('A''1','20200101')");
    Exec("INSERT INTO [Specimens] ([CollectionNumber],[ChangeDate]) VALUES ('B','20200101')");
    CSpecimensSet set;
    set.m_strSort = "[CollectionNumber],[ChangeDate]";
    set.Open();
    // Starts on B, so that the search has to move to reach A'1.
    set.MoveLast();
    CListViewFunctions::FindNearestByCollectionNumber(set, "A'1", "20200101");
    EXPECT_EQ(set.GetFieldValue("[CollectionNumber]").ToText(), "A'1");
    set.MoveLast();
    // A'0 sorts before A'1, so there is no record in front to fall back on.
    CListViewFunctions::FindNearestByCollectionNumber(set, "A'0", "");
    EXPECT_EQ(set.GetFieldValue("[CollectionNumber]").ToText(), "A'1");   // nothing before: the first
}

TEST_F(ListRecordsTest, OtherListsFollowFiltersAndDeletions)
{
    doc->m_PlotsSet.m_strFilter = "[PlotNumber]>'P020'";
    PlotsList* one = Open(10);
    PlotsList* two = Open(10);
    QTest::keyClick(one, Qt::Key_Down);   // P022
    one->RunCommand(listcmd::ID_NO_FILTER);
    EXPECT_EQ(two->m_list.m_lRecordCount, 30);
    // Among the ten filtered plots P022 was at position 1; among all 30 it is at 21.
    EXPECT_EQ(PositionOf(two, two->m_list.varSelectedRow), 21);
    ExpectCacheMatchesPage(two);

    host->QueueAnswer(ui::Answer::Yes);
    one->RunCommand(listcmd::ID_DELETE_RECORD);
    EXPECT_EQ(two->m_list.m_lRecordCount, 29);
    EXPECT_EQ(Plot(one), "P023");
    // P023 has moved up into position 21, so the number stays while the record changes.
    EXPECT_EQ(PositionOf(two, two->m_list.varSelectedRow), 21);
    ExpectCacheMatchesPage(two);
}

TEST_F(ListRecordsTest, RandomSelectionMarksRecordsAndRereadsThePage)
{
    // With 30 rows the page holds every plot, so the marks in the cache can be counted against
    // those in the table.
    PlotsList* list = Open(30);
    QTest::keyClick(list, Qt::Key_Down);
    host->ExpectDialog("CDialogOneEditField", [](ui::DialogBase& d) {
        static_cast<CDialogOneEditField&>(d).m_strValue = "7";
        return ui::Answer::Ok;
    });
    host->ClearMessages();
    list->RunCommand(listcmd::ID_RANDOM_SELECTION);
    EXPECT_EQ(Count("Plots", "[Selection]<>0"), 7);
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "Done");
    EXPECT_EQ(host->Messages()[0].icon, ui::Icon::Information);
    int marked = 0;
    for (int i = 0; i < list->m_list.m_nRowsPerPage; ++i)
        marked += list->m_list.m_tabRows.GetCellFlag(i, kFlagSelected);
    EXPECT_EQ(marked, 7);
    EXPECT_EQ(Plot(list), "P002");
    EXPECT_EQ(recorder->Count(CH_EDIT_MANY), 1);
    ASSERT_FALSE(host->Messages().empty());
    EXPECT_EQ(host->Messages().back().text, "Done");
    EXPECT_EQ(host->Messages().back().icon, ui::Icon::Information);
}

// By the species name alone when plot and date are empty; by all three keys, else by plot and date.
TEST_F(ListRecordsTest, NearestSpeciesName)
{
    Exec("DELETE FROM [Plots]");
    for (const char* p : {"11", "13"})
        Exec(QStringLiteral("INSERT INTO [Plots] ([PlotNumber]) VALUES ('%1')").arg(p));
    for (const char* w : {"Bb", "Dd", "Ff"})
        Exec(QStringLiteral("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('%1')").arg(w));
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('11','20200101','Bb')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('11','20200101','Dd')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('13','20200101','Ff')");
    CSpeciesSet set;
    // Sorted by name the set reads Bb, Dd, Ff, the order in which the search by name alone goes
    // back from the next greater name.
    set.m_strSort = "[SpeciesName]";
    set.Open();
    struct Case {
        const char* plot;
        const char* date;
        const char* name;
        const char* expected;
    };
    // Cc: the next greater name is Dd, and one back is Bb. Xx: plot 11 on 20200101 has Bb and Dd,
    // and the first in name order is the result.
    const Case cases[] = {
        {"", "", "Dd", "Dd"},
        {"", "", "Cc", "Bb"},   // the name before the next greater one
        {"", "", "Aa", "Bb"},   // nothing before: the first
        {"", "", "Zz", "Ff"},   // beyond the last name: the last
        {"", "", "", "Ff"},     // nothing to look for: stays
        {"11", "20200101", "Dd", "Dd"},
        {"11", "20200101", "Xx", "Bb"},   // no such name: by plot and date
    };
    for (const Case& c : cases) {
        // Every search starts on Ff, which is what makes the case with no keys end there.
        set.MoveLast();
        CListViewFunctions::FindNearestByPlotDateSpecies(set, c.plot, c.date, c.name);
        EXPECT_EQ(set.GetFieldValue("[SpeciesName]").ToText(), c.expected) << c.plot << " " << c.name;
    }
}
