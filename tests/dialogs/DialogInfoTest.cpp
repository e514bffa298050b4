// The information dialog: its controls, their show flags and states, the compact layout.
#include "LiveDialog.h"
#include "dialogs/DialogInfo.h"
#include "support/ScopedScriptedHost.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {
// Boxes one to four have consecutive ids from kOne on, so kOne + 1 is box two (2218) and kOne + 2
// is box three (2219).
constexpr int kOk = 1, kCancel = 2, kHelp = 57670, kText = 1098, kPreview = 1485, kOne = 2217;
}

// The default labels and the Cancel flag are read before Open, so they come from the constructor;
// the control states are read from the live window afterwards.
TEST(DialogInfo, DefaultsShowTheMessageWithOkAndCancelOnly)
{
    CDialogInfo d;
    EXPECT_EQ(d.m_strPreview, "Preview");
    EXPECT_EQ(d.m_strCheckOne, "Checkbox one");
    EXPECT_EQ(d.m_strCheckFour, "Checkbox four");
    EXPECT_TRUE(d.m_bShowCancel);
    // A line break, a tag and an ampersand are in the text because rich text would interpret them;
    // as plain text the label must hand back the same string.
    d.m_strInfo = "Line one\nLine <b>two</b> & more";
    test::Open(d);

    EXPECT_TRUE(d.windowTitle().isEmpty());     // no placeholder caption
    EXPECT_EQ(test::Control<QLabel>(d, kText)->text(), d.m_strInfo);
    EXPECT_EQ(test::Control<QLabel>(d, kText)->textFormat(), Qt::PlainText);
    EXPECT_EQ(test::Control<QPushButton>(d, kOk)->text(), "OK");
    EXPECT_TRUE(test::Control<QPushButton>(d, kOk)->isDefault());
    EXPECT_TRUE(test::Control<QPushButton>(d, kCancel)->isVisible());
    EXPECT_FALSE(test::Control<QPushButton>(d, kHelp)->isVisible());
    EXPECT_FALSE(test::Control<QCheckBox>(d, kPreview)->isVisible());
    // The id is added to the failure text, since all four passes share one line.
    for (int id = kOne; id < kOne + 4; ++id)
        EXPECT_FALSE(test::Control<QCheckBox>(d, id)->isVisible()) << id;
}

// Fields set before Open fill the controls, the clicks change the controls, and OK carries the
// states back to the fields.
TEST(DialogInfo, ShownBoxesCarryTheirLabelsAndStatesBackAfterOk)
{
    CDialogInfo d;
    d.m_strCaption = "Cut a subset";
    d.m_bShowPreview = true;
    d.m_strPreview = "Backup";
    // Preview starts at 1 and box two at its default 0, so one click on each covers both
    // directions: 1 to 0 and 0 to 1.
    d.m_bPreview = 1;
    d.m_bShowCheckTwo = true;
    d.m_strCheckTwo = "Keep the marks";
    d.m_bCheckFour = 1;                 // hidden: comes back as the caller set it
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Cut a subset");
    auto* preview = test::Control<QCheckBox>(d, kPreview);
    auto* two = test::Control<QCheckBox>(d, kOne + 1);
    EXPECT_EQ(preview->text(), "Backup");
    EXPECT_TRUE(preview->isChecked());
    EXPECT_EQ(two->text(), "Keep the marks");
    EXPECT_FALSE(two->isChecked());

    preview->click();
    two->click();
    test::Click(d, kOk);
    EXPECT_EQ(d.ResultCode(), ui::kIdOk);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.m_bPreview, 0);
    EXPECT_EQ(d.m_bCheckTwo, 1);
    EXPECT_EQ(d.m_bCheckOne, 0);
    EXPECT_EQ(d.m_bCheckFour, 1);
}

// The scripted host has to exist before the Help click, because it records the address that the
// test reads back.
TEST(DialogInfo, HelpSitsUnderOkWhenCancelIsHiddenAndOpensItsTopic)
{
    test::ScopedScriptedHost host;
    CDialogInfo d;
    d.m_bShowCancel = false;
    d.m_strHelpTopic = "CutASubset.htm";
    test::Open(d);
    auto* ok = test::Control<QPushButton>(d, kOk);
    auto* help = test::Control<QPushButton>(d, kHelp);
    EXPECT_FALSE(test::Control<QPushButton>(d, kCancel)->isVisible());
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->text(), "Help");
    EXPECT_GT(help->y(), ok->y());
    // bottom() is y + height - 1. With OK at y 10 and height 24 it is 33, so Help at y 40 passes
    // with a distance of 7, while a left-out row where Cancel would stand gives 24 or more and
    // fails.
    EXPECT_LT(help->y() - ok->geometry().bottom(), ok->height());     // the next row
    help->click();
    ASSERT_EQ(host->OpenedUrls().size(), 1);
    // Comparing just the end keeps the test independent of where the help file lies.
    EXPECT_TRUE(host->OpenedUrls()[0].endsWith(".chm#CutASubset.htm")) << host->OpenedUrls()[0].toStdString();

    // Esc ends with Cancel although no Cancel button is shown.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.ResultCode(), ui::kIdCancel);
    EXPECT_FALSE(d.isVisible());
}

// Each code gets its own dialog, since m_nIcon has to be set before Open. The icon is not looked
// up itself; the position of the message tells whether room was made for it.
TEST(DialogInfo, OnlyTheInformationAndQuestionCodesShowAnIcon)
{
    for (const int code : {64, 32, 16, 48, 0}) {
        CDialogInfo d;
        d.m_nIcon = code;
        d.m_strInfo = "x";
        test::Open(d);
        auto* text = test::Control<QLabel>(d, kText);
        // For 64 and 32 the message must start right of x = 40; for 16, 48 and 0 it must start at
        // 40 or less.
        const bool icon = code == 64 || code == 32;
        // With an icon the message moves right of it.
        EXPECT_EQ(text->x() > 40, icon) << code;
        d.close();
    }
}

// Setting m_nInfoHeight selects the compact layout; the second dialog leaves it at its default and
// gets the fixed one. The first stays open, as the two heights are compared at the end.
TEST(DialogInfo, CompactLayoutPutsTheShownBoxesDirectlyUnderTheMessage)
{
    CDialogInfo d;
    d.m_strInfo = "Short";
    d.m_nInfoHeight = 40;
    d.m_bShowCheckOne = true;
    d.m_bShowCheckThree = true;
    test::Open(d);
    auto* text = test::Control<QLabel>(d, kText);
    auto* one = test::Control<QCheckBox>(d, kOne);
    auto* three = test::Control<QCheckBox>(d, kOne + 2);
    EXPECT_GE(text->height(), 40);
    EXPECT_LT(one->y() - text->geometry().bottom(), 15);
    // bottom() is the last pixel row inside the box, so + 1 means the boxes touch: box one at y 60
    // with height 20 ends at 79 and box three starts at 80.
    EXPECT_EQ(three->y(), one->geometry().bottom() + 1);   // box two takes no row

    CDialogInfo full;
    full.m_strInfo = "Short";
    full.m_bShowCheckOne = true;
    test::Open(full);
    EXPECT_GT(full.height(), d.height());       // the fixed layout keeps the template's size
    EXPECT_GE(test::Control<QLabel>(full, kText)->height(), 175);
}

// The first dialog is live and driven by a key. The host is created after it, and DoModal is then
// answered by the callback, which sees the caller's fields and changes them as a user would.
TEST(DialogInfo, EnterIsOkAndTheScriptedHostFillsIt)
{
    CDialogInfo d;
    test::Open(d);
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(d.ResultCode(), ui::kIdOk);

    test::ScopedScriptedHost host;
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& base) {
        // The static cast checks nothing at run time, so the name given to ExpectDialog has to be
        // the class that is cast to.
        auto& info = static_cast<CDialogInfo&>(base);
        EXPECT_EQ(info.m_strInfo, "Delete?");
        info.m_bCheckOne = 1;
        return ui::Answer::Ok;
    });
    CDialogInfo asked;
    asked.m_strInfo = "Delete?";
    asked.m_bShowCheckOne = true;
    EXPECT_EQ(asked.DoModal(), ui::Answer::Ok);
    EXPECT_EQ(asked.m_bCheckOne, 1);
    EXPECT_EQ(asked.m_strInfo, "Delete?");
}

// The same object is opened twice on purpose: the first run leaves OK as the result, so a way of
// closing that forgets to set Cancel is caught by the old code.
TEST(DialogInfo, CancelEscapeAndClosingAnswerCancel)
{
    const std::function<void(CDialogInfo&)> ways[] = {
        [](CDialogInfo& d) { test::Click(d, kCancel); },
        [](CDialogInfo& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](CDialogInfo& d) { d.close(); },
    };
    for (const auto& way : ways) {
        CDialogInfo d;
        test::Open(d);
        QTest::keyClick(&d, Qt::Key_Return);
        // Without OK in place here the check after the second run would prove nothing, hence
        // ASSERT.
        ASSERT_EQ(d.ResultCode(), ui::kIdOk);
        test::Open(d);
        way(d);
        EXPECT_EQ(d.ResultCode(), ui::kIdCancel);
        EXPECT_FALSE(d.isVisible());
    }
}
