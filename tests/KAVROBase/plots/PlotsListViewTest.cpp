// The plots list beside the plots form, the extended filter's marks on the plots, and
// every command of the plots menus run once through the command routing.
#include "PlotsFormFixture.h"

#include "plots/PlotsListView.h"
#include "workspace/ViewCommands.h"

#include "dialogs/DialogOnePassWord.h"
#include "framework/UiTables.h"
#include "listview/ListState.h"

#include <functional>
#include <set>

namespace {

using plotstest::PlotsFormTest;
using navtest::Count;
using navtest::Exec;

// Opens the plots list next to the fixture's form and checks that both work on one record set: a
// move, a save or a deletion in one must be seen in the other. The tests send command numbers
// through the main window or call the views directly, flush the event queue where windows open or
// close, and then compare the set, the list's cells and the database. The last two tests go wider,
// to the filter marks that linked tables put on plots and to a walk through the menus.
class PlotsListTest : public PlotsFormTest {
protected:
    // Flushing lets the new frame become active before the active view is asked for. The cast
    // yields null when another kind of view is in front, so callers assert the result before using
    // it.
    CPlotsListView* OpenList()
    {
        EXPECT_TRUE(main->SendCommand(32789));
        shelltest::Flush();
        return dynamic_cast<CPlotsListView*>(main->GetActiveView());
    }
    // Reads the record the list's set stands on, not the text drawn in the highlighted row; a
    // stale display would go unnoticed here.
    static QString Current(CPlotsListView* list) { return list->m_list.m_pSet->GetFieldValue("[PlotNumber]").ToText(); }
};

TEST_F(PlotsListTest, ColumnsCaptionsAndTheSplitFrame)
{
    CPlotsListView* list = OpenList();
    ASSERT_NE(list, nullptr);
    const struct {
        const char* caption;
        int width;
        const char* field;
    } columns[] = {{"", 5, "[SelectionTemp]"},
                   {"", 5, "[SelectionTemp_2]"},
                   {"PlotNo", 100, "[PlotNumber]"},
                   {"Date", 80, "[Date]"},
                   {"Administration unit", 150, "[AdministrationUnit]"},
                   {"   Latitude", 90, "[LatiDecimalDegreeCenterPoint]"},
                   {"   Longitude", 90, "[LongDecimalDegreeCenterPoint]"},
                   {"   Locality", 190, "[Locality]"}};
    // The last column is an index: 7 stands for eight columns, which the loop below visits as 0 to
    // 7.
    ASSERT_EQ(list->m_list.m_nLastColumn, 7);
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(list->m_list.m_tabLayout.GetCellText(c, kSlotCaption), columns[c].caption) << c;
        EXPECT_EQ(list->m_list.m_tabLayout.GetCellLong(c, kSlotWidth), columns[c].width) << c;
        EXPECT_EQ(list->m_list.m_tabLayout.GetCellText(c, kSlotField), columns[c].field) << c;
    }
    EXPECT_EQ(list->GetParentFrame()->windowTitle(), "Plots (List) ");
    // The list shares the form's set.
    EXPECT_EQ(list->m_list.m_pSet, view->PlotsSet());
    EXPECT_TRUE(main->CommandState(32912).m_bEnabled == false);

    // Plots (split): form and list in one frame.
    for (CChildFrame* f : Frames())
        f->close();
    // The closed frames must be gone before the split one opens, or the count of one frame below
    // would not hold.
    shelltest::Flush();
    ASSERT_TRUE(main->SendCommand(32780));
    shelltest::Flush();
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_TRUE(Frames()[0]->IsSplit());
    bool hasList = false, hasForm = false;
    for (CView* v : Frames()[0]->Views()) {
        hasList = hasList || v->inherits("CPlotsListView");
        hasForm = hasForm || v->inherits("CPlotsFormView");
    }
    EXPECT_TRUE(hasList && hasForm);
}

TEST_F(PlotsListTest, TheListFollowsTheFormAndThePlotLinkedViews)
{
    GoTo("P1");
    CPlotsListView* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Current(list), "P1");
    // A move of the form is repeated by the list.
    view->RunCommand(59650);
    EXPECT_EQ(Current(list), "P2");
    // The selected row is held as a bookmark, so comparing it with the form's bookmark shows that
    // the highlight moved along with the record.
    EXPECT_EQ(*list->m_list.varSelectedRow, view->PlotsSet()->GetBookmark());
    // A species view's move puts the list on its plot, or the last one before it.
    plotstest::CSpeciesFormView species;
    CZelle hint;
    hint.m_strPlotNumber = "P3";
    // The hint is handed over directly, without the document in between: the sender, the code and
    // the plot number in the hint decide what the list does.
    list->OnUpdate(&species, CH_MOVE, &hint);
    EXPECT_EQ(Current(list), "P3");
    // In text order P35 comes after P3 and before P4. No plot has that number, so the list stops
    // at P3.
    hint.m_strPlotNumber = "P35";
    list->OnUpdate(&species, CH_CALL, &hint);
    EXPECT_EQ(Current(list), "P3");
    // Codes the list does not know change nothing and say nothing.
    hint.m_strPlotNumber = "P1";
    list->OnUpdate(&species, CH_EDIT_ONE, &hint);
    EXPECT_EQ(Current(list), "P3");
    EXPECT_TRUE(host->Texts().isEmpty());

    // Ctrl+Q goes to the form and back.
    list->RunCommand(33051);
    EXPECT_EQ(view->GetParentFrame()->GetActiveView(), view);
}

TEST_F(PlotsListTest, ASavedNewPlotNumberShowsInTheListAtOnce)
{
    CPlotsListView* list = OpenList();
    ASSERT_NE(list, nullptr);
    view->RunCommand(CPlotsFormView::ID_NEW_RECORD);
    ASSERT_EQ(view->PlotsSet()->m_PlotNumber, "new00");
    ASSERT_EQ(Current(list), "new00");
    // Looks through the rows of the visible page for the one flagged as current and joins its plot
    // number and date with a bar. It reads the cells the list has stored, so it notices a row that
    // was not refreshed although the set has moved on. A new plot without a date gives "new00|".
    auto shownRow = [list]() -> QString {
        for (int r = 0; r < list->m_list.m_nRowsPerPage; ++r)
            if (list->m_list.m_tabRows.GetCellFlag(r, kFlagCurrent))
                return list->m_list.m_tabRows.GetCellText(r, 2) + u'|' + list->m_list.m_tabRows.GetCellText(r, 3);
        return QStringLiteral("<no current row>");
    };
    EXPECT_EQ(shownRow(), "new00|");
    // The handler expects a point of the page, so the position inside the edit is mapped to the
    // page first.
    view->OnLButtonDblClk(Edit(CPlotsFormView::IDC_PLOT_NUMBER)->mapTo(view->Page(), QPoint(3, 3)));
    Type(CPlotsFormView::IDC_PLOT_NUMBER, "KAV-S01");
    ASSERT_TRUE(view->OnSaveRecord()) << host->Texts().join("|").toStdString();
    EXPECT_EQ(Current(list), "KAV-S01");
    // Just the part before the bar is compared, which leaves the date in the row open.
    EXPECT_EQ(shownRow().section(u'|', 0, 0), "KAV-S01");
}

TEST_F(PlotsListTest, DeletingAPlotWithLinkedRecordsAsksForTheWord)
{
    GoTo("P1");
    CPlotsListView* list = OpenList();
    ASSERT_NE(list, nullptr);
    host->ClearMessages();
    // Two answers are queued for one deletion: "Zap" is refused with the error message, then
    // "Zapnik" is accepted when the dialog comes again.
    for (const char* word : {"Zap", "Zapnik"})
        host->ExpectDialog("CDialogOnePassWord", [word](ui::DialogBase& d) {
            static_cast<CDialogOnePassWord&>(d).m_strWord = QString::fromLatin1(word);
            return ui::Answer::Ok;
        });
    list->RunCommand(32809);
    EXPECT_TRUE(host->Texts().contains("Error: The password is wrong."));
    EXPECT_EQ(Count("Plots", "[PlotNumber]='P1'"), 0);
    EXPECT_EQ(Count("Releves", "[PlotNumber]='P1'"), 0);
    // A plot without links asks no word.
    host->ClearMessages();
    list->RunCommand(32809);
    // Three plots remain after two deletions, P1 and the plot that became current after it.
    EXPECT_EQ(Count("Plots"), 3);
    EXPECT_FALSE(host->Texts().contains("Error: The password is wrong."));
}

TEST_F(PlotsListTest, OpeningOnAnEmptyTableMakesOnePlot)
{
    for (CChildFrame* f : Frames())
        f->close();
    shelltest::Flush();
    // The form went with its frame, so the fixture's pointer to it must not be used from here on.
    view = nullptr;
    Exec("DELETE FROM [Plots]");
    CPlotsListView* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Count("Plots"), 1);
    EXPECT_EQ(list->m_list.m_lRecordCount, 1);
}

TEST_F(PlotsListTest, ExtendedFilterConditionsMarkExactlyTheLinkedPlots)
{
    // An earlier mark on P4 must not count.
    Exec("UPDATE [Plots] SET [SelectionTemp]=-1 WHERE [PlotNumber]='P4'");
    int n = 0;
    for (const char* table : {"Releves", "Species", "Habitats", "LandUses", "Photographs"}) {
        // Clears the date used in the condition, so that the P2 row inserted next is the one
        // record that can match it.
        Exec(QStringLiteral("DELETE FROM [%1] WHERE [Date]='20991231'").arg(table));
        const bool releves = QLatin1String(table) == QLatin1String("Releves");
        // P3 gets a record one day earlier. It would appear in the result if the condition matched
        // more than the exact date.
        for (const char* row : {"'P2', '20991231'", "'P3', '20991230'"})
            Exec(QStringLiteral("INSERT INTO [%1] ([PlotNumber], [Date]%2) VALUES (%3%4)")
                     .arg(table, releves ? ", [ReleveNumber]" : "", row,
                          releves ? QStringLiteral(", 'R") + QString::number(++n) + u'\'' : QString()));
        // The condition's records are marked as the extended filter marks them, then the
        // marks go to their plots.
        const QString bracketed = QStringLiteral("[%1]").arg(table);
        // Three steps depend on each other: the linked table's records are marked, the marks are
        // carried over to the plots as a filter text, and that filter is applied to the form's
        // set.
        const QString marks = CStammDatenFunktionen::MarkConditionRecords(
            1, view->PlotsSet(), bracketed, "[Date]", false, "20991231", QString(), false, view);
        ASSERT_EQ(marks, "[SelectionTemp]=true") << table;
        const QString filter = CStammDatenFunktionen::MarkTwoConditions(bracketed, marks, QString(),
                                                                        "ErrorCaseError", "NO", view->PlotsSet(), view);
        ASSERT_TRUE(CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, filter, view->PlotsSet(), view, nullptr,
                                                                 nullptr))
            << table;
        // One record means that neither P3 with its other date nor P4 with its old mark got
        // through.
        EXPECT_EQ(view->PlotsSet()->GetRecordCount(), 1) << table;
        EXPECT_EQ(view->PlotsSet()->m_PlotNumber, "P2") << table;
        Exec(QStringLiteral("UPDATE [%1] SET [Date]='20991230' WHERE [Date]='20991231'").arg(table));
        // An empty filter brings back all plots, so the next table does not start from the result
        // of this one.
        ASSERT_TRUE(CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, QString(), view->PlotsSet(), view,
                                                                 nullptr, nullptr));
    }
}

TEST_F(PlotsListTest, EveryCommandOfThePlotsMenusRunsThroughTheRouting)
{
    // The walk answers every dialog with Cancel and every question as the host does.
    host->SetFailureHandler([](const QString&) {});
    host.SkipVerify();
    const auto ui = CKAVROBaseApp::UiTables(133);
    std::vector<int> commands;
    // A std::function is needed because the lambda calls itself for submenus. Entries with command
    // 0 add nothing.
    std::function<void(const std::vector<CMenuEntry>&)> walk = [&](const std::vector<CMenuEntry>& items) {
        for (const CMenuEntry& e : items) {
            if (e.IsPopup())
                walk(e.items);
            else if (e.command)
                commands.push_back(e.command);
        }
    };
    walk(ui->menu);
    // Commands that leave the view or the database are run by their own tests.
    const std::set<int> leaving = {57665, 33308, 33204, 33087, 33243, 33326, 33041, 33312, 33306, 33492, 32842, 57648};
    int ran = 0;
    // The first pass runs with the form in front, the second after a list has been opened, so the
    // same numbers are routed to different views.
    for (bool inList : {false, true}) {
        if (inList) {
            ASSERT_NE(OpenList(), nullptr);
        }
        for (int id : commands) {
            // Commands that open views are left out as well, since they would change which view
            // receives the rest. The view table is asked just for numbers from 32700 to 34099.
            if (leaving.count(id) || id == 32780 || id == 32980 || id == 32789 || (id >= 32700 && id < 34100
                                                                                   && FindViewCommand(id)))
                continue;
            // The state is asked immediately before each command, because an earlier one may have
            // changed it.
            if (main->CommandState(id).m_bEnabled) {
                main->SendCommand(id);
                shelltest::Flush();
                ++ran;
            }
        }
    }
    // Disabled commands are passed over without a failure, so this lower bound keeps the walk from
    // succeeding with hardly anything run.
    EXPECT_GT(ran, 60);
    // The form and a list are still there, the database still readable.
    EXPECT_GE(Count("Plots"), 1);
    // Later parts' commands stay disabled.
    for (int id : {32894, 33251, 33352, 33135, 33630, 33203, 33349})
        EXPECT_FALSE(main->CommandState(id).m_bEnabled) << id;
}

} // namespace
