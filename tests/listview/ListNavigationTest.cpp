// Keys, page moves, Scroll Lock, clicks, the wheel, the scroll bar and the jumps; the rows
// read into the cache and the hints sent.
#include "ListFixture.h"

#include "dialogs/DialogOneEditField.h"
#include "platform/Profile.h"

#include <QScrollBar>
#include <QTest>

using namespace listtest;

// Drives an open list with Qt key, mouse and wheel events, the scroll bar and command IDs, on 100
// plots named P001 to P100. A position counts from 0, so P012 is at position 11. After a step the
// tests compare the record that is current in the recordset, the bookmarks of the first and last
// visible row, the texts and the current mark in the row cache, and the hints in the recorder.
// Scroll Lock is switched through a static function and belongs to no single list, so TearDown
// turns it off before the base class closes the views.
class ListNavigationTest : public ListTest {
protected:
    void SetUp() override { AddPlots(100); }
    void TearDown() override
    {
        CListViewFunctions::SetScrollLock(false);
        ListTest::TearDown();
    }
};

TEST_F(ListNavigationTest, OpeningReadsOnlyTheFirstPage)
{
    PlotsList* list = Open(10);
    EXPECT_EQ(list->m_list.m_nRowsPerPage, 10);
    EXPECT_EQ(list->m_list.m_lRecordCount, 100);
    EXPECT_EQ(list->m_list.m_lRowsRead, 10);
    EXPECT_EQ(PositionOf(list, list->m_list.varFirstVisibleRow), 0);
    EXPECT_EQ(PositionOf(list, list->m_list.varLastVisibleRow), 9);
    ExpectCacheMatchesPage(list);
    // The bar's upper end is the number of records, not the last position, 99.
    EXPECT_EQ(list->m_list.m_scrollInfo.nMax, 100);
    EXPECT_EQ(list->m_list.m_scrollInfo.nPage, 10);
}

TEST_F(ListNavigationTest, MovesInsideThePageReadNothingAndMovesOutReadTheNewRows)
{
    PlotsList* list = Open(10);
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    // Nine steps from position 0 end in the last row of the page: each sends a hint, and the read
    // counter stays at 10.
    EXPECT_EQ(Plot(list), "P010");
    EXPECT_EQ(list->m_list.m_lRowsRead, 10);
    EXPECT_EQ(recorder->Count(CH_MOVE), 9);

    // One below the last visible row: one record read, the page scrolls by one row.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->m_list.m_lRowsRead, 11);
    EXPECT_EQ(PositionOf(list, list->m_list.varFirstVisibleRow), 1);
    ExpectCacheMatchesPage(list);

    // Up from the first visible row makes the previous record the first visible one.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(Plot(list), "P001");
    EXPECT_EQ(PositionOf(list, list->m_list.varFirstVisibleRow), 0);
    // Ten steps lead from position 10 to 0. The first nine stay on the page that starts at 1, and
    // the tenth leaves it at the top, which costs one read: 11 + 1.
    EXPECT_EQ(list->m_list.m_lRowsRead, 12);
    ExpectCacheMatchesPage(list);
    // The last hint names the current record.
    EXPECT_EQ(recorder->updates.back().plotNumber, "P001");
}

TEST_F(ListNavigationTest, PageKeysEndAndHome)
{
    PlotsList* list = Open(20);
    QTest::keyClick(list, Qt::Key_PageDown);
    EXPECT_EQ(Position(list), 20);
    ExpectCacheMatchesPage(list);
    EXPECT_EQ(list->m_list.m_scrollInfo.nPos, 20);
    QTest::keyClick(list, Qt::Key_PageUp);
    EXPECT_EQ(Position(list), 0);
    ExpectCacheMatchesPage(list);

    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(Plot(list), "P100");
    EXPECT_EQ(PositionOf(list, list->m_list.varLastVisibleRow), 99);
    ExpectCacheMatchesPage(list);
    // At the ends a move stays there and still tells the others.
    const size_t before = recorder->updates.size();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_PageDown);
    EXPECT_EQ(Plot(list), "P100");
    EXPECT_EQ(recorder->updates.size(), before + 2);
    EXPECT_EQ(recorder->updates.back().hint, CH_MOVE);

    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(Plot(list), "P001");
    ExpectCacheMatchesPage(list);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(Plot(list), "P001");
}

TEST_F(ListNavigationTest, ShortSetGivesAPageOfItsRecords)
{
    Exec("DELETE FROM [Plots] WHERE [PlotNumber]>'P005'");
    PlotsList* list = Open(20);
    EXPECT_EQ(list->m_list.m_nRowsPerPage, 5);
    EXPECT_EQ(PositionOf(list, list->m_list.varLastVisibleRow), 4);
    // A page key with less than a page ahead goes to the last record, here from position 0 to 4.
    QTest::keyClick(list, Qt::Key_PageDown);
    EXPECT_EQ(Plot(list), "P005");
}

TEST_F(ListNavigationTest, ScrollLockScrollsThePageAndKeepsTheScreenRow)
{
    PlotsList* list = Open(10);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);   // current on screen row 2
    QTest::keyClick(list, Qt::Key_ScrollLock);
    ASSERT_TRUE(CListViewFunctions::ScrollLockOn());
    list->update();
    QCoreApplication::processEvents();
    QTest::keyClick(list, Qt::Key_Down);
    // Current record and first visible row both move by one, from 2 to 3 and from 0 to 1, so the
    // mark stays in screen row 3 - 1 = 2.
    EXPECT_EQ(Plot(list), "P004");
    EXPECT_EQ(PositionOf(list, list->m_list.varFirstVisibleRow), 1);
    EXPECT_EQ(CurrentRow(list), 2);
    EXPECT_TRUE(list->PendingRepaint().contains(list->rect()));
    ExpectCacheMatchesPage(list);
    // At the end the page stops with the last record in the last row.
    for (int i = 0; i < 120; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    // P100 is 96 records from P004, so the rest of the 120 keys run against the end and must
    // change nothing.
    EXPECT_EQ(Plot(list), "P100");
    EXPECT_EQ(PositionOf(list, list->m_list.varLastVisibleRow), 99);
    ExpectCacheMatchesPage(list);
}

TEST_F(ListNavigationTest, OtherKeysRereadTheRecordAndTellTheOthers)
{
    PlotsList* list = Open(10);
    QTest::keyClick(list, Qt::Key_Down);
    // Drops the hint of the Down key, so that entries 0 and 1 belong to Shift and Left.
    recorder->updates.clear();
    QTest::keyClick(list, Qt::Key_Shift);
    QTest::keyClick(list, Qt::Key_Left);
    EXPECT_EQ(Plot(list), "P002");
    ASSERT_EQ(recorder->updates.size(), 2u);
    EXPECT_EQ(recorder->updates[0].hint, CH_MOVE);
    EXPECT_EQ(recorder->updates[0].plotNumber, "P002");
}

TEST_F(ListNavigationTest, ClicksSelectTheRowUnderThePointer)
{
    PlotsList* list = Open(10);
    const int h = RowHeight();
    // The header takes the first row height, so data row 3 begins at 4 * h; half a row more aims
    // at its middle.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(50, 4 * h + h / 2));   // data row 3
    EXPECT_EQ(Plot(list), "P004");
    EXPECT_EQ(list->m_list.m_lRowsRead, 10);
    EXPECT_EQ(recorder->Count(CH_MOVE), 1);
    ExpectCacheMatchesPage(list);
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(50, h / 2));           // header
    EXPECT_EQ(Plot(list), "P001");
    // Below the last row: the record after the page.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(50, 11 * h + 2));
    // At 11 * h + 2 the pointer is in data row 10, one beyond the last row, 9, so position 10
    // becomes current and the page scrolls.
    EXPECT_EQ(Plot(list), "P011");
    ExpectCacheMatchesPage(list);
}

TEST_F(ListNavigationTest, WheelMovesByOneRecord)
{
    PlotsList* list = Open(10);
    // An angle of 120 is one notch of a usual wheel; a negative one turns towards the user and
    // goes to the next record.
    QWheelEvent down(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list, &down);
    EXPECT_EQ(Plot(list), "P002");
    QWheelEvent up(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list, &up);
    EXPECT_EQ(Plot(list), "P001");
}

TEST_F(ListNavigationTest, UnsavedEditsOfTheTableBlockMoves)
{
    PlotsList* list = Open(10);
    // Marks the plots table as having unsaved edits, the state in which each way of moving tried
    // below has to stay on P001.
    doc->SetFlag(CKAVROBaseDoc::kPlots, true);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_PageDown);
    list->VScrollBar()->setSliderPosition(50);
    EXPECT_EQ(Plot(list), "P001");
    EXPECT_TRUE(host->Messages().empty());   // the keys and the bar say nothing
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(50, 4 * RowHeight() + 2));
    EXPECT_EQ(Plot(list), "P001");
    ASSERT_EQ(host->Messages().size(), 1u);   // a click names the table
    EXPECT_EQ(host->Texts().first(), "Data changes of [Plots] arn't saved or rejected!");
    // A blocked move sends no hint, unlike a move that is stopped by the end of the records.
    EXPECT_TRUE(recorder->updates.empty());
}

TEST_F(ListNavigationTest, ThumbDragMovesByTheTrackPosition)
{
    PlotsList* list = Open(10);
    // Down to the middle: t > p moves to t + P + 1.
    list->VScrollBar()->setSliderPosition(50);
    // With the bar at 0, a page of 10 and the track at 50, the sum is 50 + 10 + 1 = 61.
    EXPECT_EQ(Position(list), 61);
    ExpectCacheMatchesPage(list);
    EXPECT_EQ(recorder->Count(CH_MOVE), 1);

    // Back up near the top: the move is cut at the first record and the cache follows the
    // rows actually travelled.
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    list->VScrollBar()->setSliderPosition(0);
    EXPECT_EQ(Position(list), 0);
    ExpectCacheMatchesPage(list);

    // The bar's own page step goes through the engine as a page key.
    list->VScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(Position(list), 10);
    EXPECT_EQ(list->VScrollBar()->value(), 10);
    ExpectCacheMatchesPage(list);
}

TEST_F(ListNavigationTest, JumpsByATypedAndByTheStoredDistance)
{
    PlotsList* list = Open(10);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    // Builds the handler for one scripted dialog. The text is captured by value because the
    // handler runs later, when typed has returned.
    auto typed = [](const QString& text) {
        return [text](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogOneEditField&>(d);
            EXPECT_EQ(dlg.m_strCaption, "Jump to a distant record");
            EXPECT_EQ(dlg.m_strInfo, "Sometimes you want to go to a record quite a distance from those of the "
                                     "current record. Then you can estimate the distance and make a jump in the "
                                     "direction. ");
            EXPECT_EQ(dlg.m_strNote, "Type any positiv number to get a record ahead or a negativ number to get "
                                     "a record back and click [OK]");
            dlg.m_strValue = text;
            return ui::Answer::Ok;
        };
    };
    host->ExpectDialog("CDialogOneEditField", typed("-5"));
    // Position 2 minus 5 would lie before the first record, so the jump ends at 0; it still
    // returns true.
    EXPECT_TRUE(CListViewFunctions::JumpDialog(list, list->m_list, false));
    EXPECT_EQ(Plot(list), "P001");

    host->ExpectDialog("CDialogOneEditField", typed("25"));
    list->RunCommand(listcmd::ID_JUMP);
    EXPECT_EQ(Plot(list), "P026");
    ExpectCacheMatchesPage(list);
    // Repeats the stored 25 without a dialog: position 25 becomes 50, which is P051.
    list->RunCommand(listcmd::ID_JUMP_REPEAT);
    EXPECT_EQ(Plot(list), "P051");
    EXPECT_EQ(Profile().GetInt("CPlotsSet", "Jump", -1), 25);

    host->ExpectDialog("CDialogOneEditField", typed("abc"));
    list->RunCommand(listcmd::ID_JUMP);
    EXPECT_EQ(Plot(list), "P051");
    // Text that is no number counts as 0: the list stays where it is, and the 0 replaces the
    // stored 25.
    EXPECT_EQ(Profile().GetInt("CPlotsSet", "Jump", -1), 0);

    // Cancel and blocked jumps do nothing.
    host->ExpectDialogCancel("CDialogOneEditField");
    EXPECT_FALSE(CListViewFunctions::JumpDialog(list, list->m_list, false));
    EXPECT_FALSE(CListViewFunctions::JumpDialog(list, list->m_list, true));
}

TEST_F(ListNavigationTest, OtherListsOfTheDocumentFollow)
{
    PlotsList* one = Open(10);
    PlotsList* two = Open(10);
    QTest::keyClick(one, Qt::Key_PageDown);
    QTest::keyClick(one, Qt::Key_Down);
    EXPECT_EQ(Plot(one), "P012");
    // The keys went to the first list only; the second has taken over position 10 + 1 through the
    // hints.
    EXPECT_EQ(PositionOf(two, two->m_list.varSelectedRow), 11);
    ExpectCacheMatchesPage(two);
    // A move by a distance is replayed.
    CZelle hint;
    hint.m_pRecordsetClass = "CPlotsSet";
    hint.m_nCode = kKeyMoveByCount;
    hint.m_nCount = 30;
    // No record is named, so the second list has to go by the code and the count: 11 + 30 = 41.
    hint.m_nRecordID = -1;
    two->OnUpdate(one, CH_MOVE, &hint);
    EXPECT_EQ(PositionOf(two, two->m_list.varSelectedRow), 41);
}
