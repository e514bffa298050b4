// The shared list commands: new and copied records, delete all shown records, search.
#include "ListFixture.h"

#include "dialogs/DialogDeleteAll.h"
#include "dialogs/DialogFilterGeneral.h"
#include "dialogs/DialogFilterStandard.h"
#include "schema/DBStructureFunctions.h"
#include "dialogs/DialogSearch.h"
#include "dialogs/DialogSort.h"
#include "listview/ListViewFunctionsBB.h"
#include "platform/Profile.h"

#include <QTest>

using namespace listtest;

// Adds nothing to the base fixture but a suite name. The tests run a command and compare what it
// leaves in the database, in the cached list rows, in the recorded view updates and in the
// profile.
class ListCommandsTest : public ListTest {};

TEST_F(ListCommandsTest, NewReleveMakesANewPlotAndARelevéWithoutDate)
{
    AddPlots(2);
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P001','20200101','R1')");
    auto* list = Open<RelevesList>(10);
    // The route must refuse the command and leave the table alone. The function is therefore
    // called directly below, where 3 asks for a new record and 2 for a copy of the current one.
    EXPECT_FALSE(CCmdRoute({list}).Execute(listcmd::ID_NEW_RECORD));   // disabled in this list
    EXPECT_EQ(Count("Releves"), 1);
    CListViewFunctionsBB::NewOrCopyRecord(3, list, list->m_list);
    // A relevé belongs to a plot, so a new one brings its own plot under the reserved number.
    EXPECT_EQ(Count("Plots"), 3);
    EXPECT_EQ(Count("Plots", "[PlotNumber]='unspecified'"), 1);
    EXPECT_EQ(Count("Releves", "[PlotNumber]='unspecified' AND ([Date] IS NULL OR [Date]='')"), 1);
    // The record set must stand on the new record, not on the one that was current before.
    EXPECT_EQ(doc->m_RelevesSet.GetFieldValue("[PlotNumber]").ToText(), "unspecified");
    EXPECT_EQ(list->m_list.m_lRecordCount, 2);
    // New records are announced to the other views with the same hint as copies.
    EXPECT_EQ(recorder->Count(CH_COPY), 1);
    // The next new plot number once "unspecified" is taken.
    EXPECT_EQ(CListViewFunctionsBB::MakeNewPlotNumber(), "new00");
}

TEST_F(ListCommandsTest, CopyingASpeciesRecordLeavesNoPlotWithoutRecords)
{
    AddPlots(1);
    Exec("INSERT INTO [Species] ([PlotNumber],[Date]) VALUES ('P001','20200101')");
    auto* list = Open<SpeciesList>(10);
    CListViewFunctionsBB::NewOrCopyRecord(2, list, list->m_list);
    // The copy takes over plot and date, so both records match the same condition.
    EXPECT_EQ(Count("Species", "[PlotNumber]='P001' AND [Date]='20200101'"), 2);
    EXPECT_EQ(Count("Plots"), 1);   // the copy stays on its plot: no plot of its own
    EXPECT_EQ(list->m_list.m_lRecordCount, 2);
    EXPECT_TRUE(host->Messages().empty());
}

TEST_F(ListCommandsTest, AFailedNewRecordLeavesNoPlot)
{
    AddPlots(1);
    auto* list = Open<SpeciesList>(10);
    // The replacement writes a species name that the database refuses. The plot is made for the
    // record beforehand, so this checks that it does not remain when the record fails.
    CListViewFunctionsBB::SetSpeciesInitializer(
        [](int, const QString& plot, const QString&, dao::Recordset& target, dao::Recordset*) {
            target.SetFieldValue("[PlotNumber]", plot);
            target.SetFieldValue("[SpeciesName]", "not a work name");   // refused by the relation
        });
    CListViewFunctionsBB::NewOrCopyRecord(3, list, list->m_list);
    // The initializer is set on the class and not on a list, so it would stay active in later
    // tests if it were not reset.
    CListViewFunctionsBB::SetSpeciesInitializer(nullptr);
    EXPECT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(Count("Plots"), 1);
    EXPECT_EQ(Count("Species"), 0);
}

TEST_F(ListCommandsTest, CopyInAnEmptyPlotsListDoesNothingAndOtherListsAreNotBuilt)
{
    PlotsList* plots = Open(10);
    // An empty list has no current record to copy, so neither a plot nor an update to other views
    // may result.
    CListViewFunctionsBB::NewOrCopyRecord(2, plots, plots->m_list);
    EXPECT_EQ(Count("Plots"), 0);
    EXPECT_TRUE(recorder->updates.empty());
    // The plots list copies its current record under a new number.
    EXPECT_TRUE(CCmdRoute({plots}).Execute(listcmd::ID_NEW_RECORD));
    // The first new plot takes the reserved number. The copy after it finds that number in use and
    // gets "new00".
    EXPECT_EQ(Count("Plots", "[PlotNumber]='unspecified'"), 1);
    plots->RunCommand(listcmd::ID_COPY_RECORD);
    EXPECT_EQ(Count("Plots", "[PlotNumber]='new00'"), 1);
    EXPECT_EQ(Plot(plots), "new00");
    // The last update must carry the new number, so that the other views follow to the copy.
    EXPECT_EQ(recorder->updates.back().plotNumber, "new00");

    Close();
    auto* taxa = Open<TaxaList>(10);
    CListViewFunctionsBB::NewOrCopyRecord(3, taxa, taxa->m_list);
    EXPECT_EQ(host->LastText(), "under construction!");
}

TEST_F(ListCommandsTest, DeletingAllShownPlotsKeepsTheReservedPlot)
{
    AddPlots(5);
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('unspecified')");
    MakeDoc();
    // The filter is set before the list opens. It matches P004 and P005 but also "unspecified", as
    // the letter u sorts behind P. All three are deleted, and the reserved plot is then made anew:
    // 6 - 3 + 1 = 4.
    doc->m_PlotsSet.m_strFilter = "[PlotNumber]>'P003'";
    PlotsList* list = Open(10);
    host->ExpectDialog("CDialogDeleteAll", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogDeleteAll&>(d);
        EXPECT_TRUE(dlg.m_strInfo.contains("Use the password 'Zapnik'."));
        EXPECT_TRUE(dlg.m_strInfo.contains("[Releves],[Species],[Individuals],[Habitats],[Land uses] and [Photographs].\n\n"));
        dlg.m_strWord = "Zapnik";
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    list->RunCommand(listcmd::ID_DELETE_ALL_SHOWN);
    EXPECT_EQ(Count("Plots"), 4);   // P001..P003 and a new "unspecified"
    EXPECT_EQ(Count("Plots", "[PlotNumber]='unspecified'"), 1);
    // The list shows the whole table, the new plot among it.
    EXPECT_EQ(list->m_list.m_lRecordCount, 4);
    // Rows count from zero, so the new plot stands last, behind P001 to P003.
    EXPECT_EQ(list->m_list.m_tabRows.GetCellText(3, 0), "unspecified");
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(recorder->Count(CH_DEL), 1);
    // The old filter would hide the plots that are left, so the stored kind of filter is set to
    // none as well.
    EXPECT_EQ(Profile().GetString("FilterCriterion", "FilterPlotsKindOf"), "FilterNoPlots");
}

TEST_F(ListCommandsTest, DeletingAllShownSpeciesLeavesOneRecordOfDefaults)
{
    AddPlots(1);
    Exec("INSERT INTO [Species] ([PlotNumber],[Date]) VALUES ('P001','20200101')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date]) VALUES ('P001','20210101')");
    MakeDoc();
    // The filter matches both records. Still, one remains afterwards, because the list is given a
    // fresh record instead of staying empty.
    doc->m_SpeciesSet.m_strFilter = "[PlotNumber]='P001'";
    auto* list = Open<SpeciesList>(10);
    host->ExpectDialog("CDialogDeleteAll", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogDeleteAll&>(d);
        EXPECT_TRUE(dlg.m_strInfo.contains("and all related records. \n\n"));
        dlg.m_strWord = "Zapnik";
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    list->RunCommand(listcmd::ID_DELETE_ALL_SHOWN);
    EXPECT_EQ(Count("Species"), 1);
    EXPECT_EQ(list->m_list.m_lRecordCount, 1);
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(recorder->Count(CH_DEL), 1);
}

TEST_F(ListCommandsTest, ASearchHitMovesTheListByTheSameDistance)
{
    AddPlots(40);
    PlotsList* list = Open(10);
    QTest::keyClick(list, Qt::Key_Down);
    // The key press has moved the list to P002 and reported it. Clearing the updates leaves only
    // the move made by the search to be counted.
    recorder->updates.clear();
    host->ExpectDialog("CDialogSearch", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogSearch&>(d);
        // The choice is looked up by field name, since its place among the offered fields is not
        // fixed here.
        for (int i = 0; i < dlg.m_nChoices; ++i)
            if (dlg.m_pChoices->GetCellText(i, 1).contains("PlotNumber"))
                dlg.m_nChoice = i;
        dlg.m_strValue = "P005";
        return ui::Answer::Ok;
    });
    list->RunCommand(listcmd::ID_SEARCH);
    EXPECT_EQ(Plot(list), "P005");
    // The search goes from P002 to P005, a distance of 3, and the row moves from 1 to 4 with it.
    EXPECT_EQ(CurrentRow(list), 4);
    ExpectCacheMatchesPage(list);
    EXPECT_EQ(recorder->Count(CH_MOVE), 1);
    // Nothing more to find: the list stays.
    list->RunCommand(listcmd::ID_SEARCH_NEXT);
    EXPECT_EQ(Plot(list), "P005");
    EXPECT_EQ(host->LastText(), "There exists no such value in the field!");
}

namespace {

// The place of a field among those the filter dialogs offer for a table and kind.
int OfferedIndex(const QString& table, int kind, const QString& field)
{
    CTableau catalog;
    const int rows = CDBStructureFunctions::FieldCatalogByTable(table, catalog, kind);
    int index = 0;
    for (int row = 0; row < rows; ++row) {
        // Catalog rows without a field name are not counted. With the names "", "[A]" and "[B]"
        // the result for "[B]" is 1, although it stands in row 2.
        if (catalog.GetCellText(row, 1).isEmpty())
            continue;
        if (catalog.GetCellText(row, 1) == field)
            return index;
        ++index;
    }
    // A field that is not offered gives -1, which is no valid choice in the dialogs.
    return -1;
}

} // namespace

TEST_F(ListCommandsTest, StandardFilterIsStoredAndOneThatFindsNothingPutsBackTheDialogState)
{
    AddPlots(30);
    PlotsList* list = Open(10);
    const int field = OfferedIndex("Plots", 1, "[PlotNumber]");
    // Queues one answer of the filter dialog. It must be called again before each filter command,
    // as an answer serves one dialog only.
    auto criterion = [this, field](const QString& text) {
        host->ExpectDialog("CDialogFilterStandard", [field, text](ui::DialogBase& d) {
            auto& f = static_cast<CDialogFilterStandard&>(d);
            // The row count and the three lists belong together: one row, so one entry in each.
            f.m_nRows = 1;
            f.m_aField = {field};
            f.m_aNot = {false};
            f.m_aCriterion = QStringList{text};
            return ui::Answer::Ok;
        });
    };
    criterion("P02*");
    list->RunCommand(listcmd::ID_STANDARD_FILTER);
    // P02* finds P020 to P029, which makes ten records, and the list starts on the first of them.
    EXPECT_EQ(list->m_list.m_lRecordCount, 10);
    EXPECT_EQ(Plot(list), "P020");
    ExpectCacheMatchesPage(list);
    Profile stored;
    // The filter is stored in two steps: one key names the kind of filter, and the key of that
    // name holds the expression.
    EXPECT_EQ(stored.GetString("FilterCriterion", "FilterPlotsKindOf"), "FilterStandardPlots");
    EXPECT_EQ(stored.GetString("FilterCriterion", "FilterStandardPlots"), doc->m_PlotsSet.m_strFilter);
    EXPECT_EQ(recorder->Count(CH_FILTER), 1);

    // A filter that finds nothing: the previous one and the dialog's stored state come back.
    const QString kept = Profile().GetString("FilterStandardPlots", "EditFilterOne");
    // The expression in force is kept for the comparison, because the next command replaces it
    // before it turns out to find nothing.
    const QString previous = doc->m_PlotsSet.m_strFilter;
    criterion("nothing*");
    list->RunCommand(listcmd::ID_STANDARD_FILTER);
    EXPECT_EQ(host->LastText(),
              "The filter expression doesn't find any record.\nThe last filter expression will be reconstructed.");
    EXPECT_EQ(doc->m_PlotsSet.m_strFilter, previous);
    EXPECT_EQ(Plot(list), "P020");
    EXPECT_EQ(list->m_list.m_lRecordCount, 10);
    EXPECT_EQ(Profile().GetString("FilterStandardPlots", "EditFilterOne"), kept);
    // The filter itself stays stored as it was asked for.
    EXPECT_EQ(Profile().GetString("FilterCriterion", "FilterPlotsKindOf"), "FilterStandardPlots");
    const QString refused = Profile().GetString("FilterCriterion", "FilterStandardPlots");
    // Shows that two different expressions exist now: the set uses the old one, while the profile
    // holds the refused one.
    EXPECT_NE(refused, previous);
    EXPECT_TRUE(refused.contains("nothing")) << refused.toStdString();
}

TEST_F(ListCommandsTest, ExtendedFilterStoresItsKindAndExpression)
{
    AddPlots(30);
    PlotsList* list = Open(10);
    const int field = OfferedIndex("Plots", 1, "[PlotNumber]");
    host->ExpectDialog("CDialogFilterGeneral", [field](ui::DialogBase& d) {
        auto& f = static_cast<CDialogFilterGeneral&>(d);
        f.m_nSetOne = 0;
        f.m_nFieldOne = field;
        f.m_strFilterOne = "P01*";
        return ui::Answer::Ok;
    });
    list->RunCommand(listcmd::ID_EXTENDED_FILTER);
    // P01* finds P010 to P019, again ten records.
    EXPECT_EQ(list->m_list.m_lRecordCount, 10);
    Profile stored;
    // The same key that names a standard filter names the extended one here, so only one kind is
    // in force at a time.
    EXPECT_EQ(stored.GetString("FilterCriterion", "FilterPlotsKindOf"), "FilterExtendedPlots");
    EXPECT_EQ(stored.GetString("FilterCriterion", "FilterExtendedPlots"), doc->m_PlotsSet.m_strFilter);
    // Without this check the comparison above would also pass if both expressions were empty.
    EXPECT_FALSE(doc->m_PlotsSet.m_strFilter.isEmpty());
    ExpectCacheMatchesPage(list);
}

TEST_F(ListCommandsTest, SortOfAnEmptyListIsNotStored)
{
    PlotsList* list = Open(10);
    host->ExpectDialog("CDialogSort", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogSort&>(d);
        CDialogSort::SortRow row;
        row.table = "[Plots]";
        row.field = "Plot number";
        row.direction = "descend";
        dlg.m_aRows = {row};
        return ui::Answer::Ok;
    });
    list->RunCommand(listcmd::ID_SORT);
    // The sort must have reached the record set. Otherwise the missing profile entry below would
    // prove nothing.
    ASSERT_TRUE(doc->m_PlotsSet.m_strSort.contains("DESC")) << doc->m_PlotsSet.m_strSort.toStdString();
    // The database has not run the sort, so it is not stored.
    EXPECT_EQ(Profile().GetString("SortCriterion", "SortCPlotsSet", "<none>"), "<none>");
}

TEST_F(ListCommandsTest, SortReopensOnTheSameRecordAndStoresTheSort)
{
    AddPlots(30);
    PlotsList* list = Open(10);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);   // P003
    CTableau catalog;
    QString caption;
    const int rows = CDBStructureFunctions::FieldCatalogByTable("Plots", catalog, 1);
    // The sort dialog takes the caption of a field, not its bracketed name, so the caption is
    // looked up in the catalog.
    for (int row = 0; row < rows; ++row)
        if (catalog.GetCellText(row, 1) == "[PlotNumber]")
            caption = catalog.GetCellText(row, 0);
    host->ExpectDialog("CDialogSort", [caption](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogSort&>(d);
        CDialogSort::SortRow row;
        row.table = "[Plots]";
        row.field = caption;
        row.direction = "descend";
        dlg.m_aRows = {row};
        return ui::Answer::Ok;
    });
    list->RunCommand(listcmd::ID_SORT);
    ASSERT_TRUE(doc->m_PlotsSet.m_strSort.contains("DESC")) << doc->m_PlotsSet.m_strSort.toStdString();
    EXPECT_EQ(Plot(list), "P003");
    // In descending order P030 has position 0, so P003 has position 30 - 3 = 27. The list stays on
    // its record, and the position changes from 2.
    EXPECT_EQ(Position(list), 27);
    ExpectCacheMatchesPage(list);
    // P001 at position 29 fills the last row of the page. The page is thus filled up to the end of
    // the table instead of starting at P003 with empty rows below.
    EXPECT_EQ(list->m_list.m_tabRows.GetCellText(list->m_list.m_nRowsPerPage - 1, 0), "P001");
    // The sort has been run on real records here, so it is stored, unlike that of the empty list.
    EXPECT_EQ(Profile().GetString("SortCriterion", "SortCPlotsSet"), doc->m_PlotsSet.m_strSort);
    EXPECT_EQ(recorder->Count(CH_SORT), 1);
}
