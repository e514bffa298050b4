// The confirmation-word dialogs and the progress window.
#include "LiveDialog.h"
#include "dialogs/DialogDeleteAll.h"
#include "dialogs/DialogOnePassWord.h"
#include "dialogs/DialogWorkInProcess.h"
#include "support/ScopedScriptedHost.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {
// Opens the confirmation-word dialogs and the progress window with real widgets, drives them by
// control id, and checks the members that come back. Member texts are set first and appear in the
// controls on opening; OK carries the typed word back into m_strWord, while Cancel leaves that
// member as it was. The word dialog is also answered by a scripted host, whose callback fills the
// members in place of a user. For the progress window, the request to stop is read through
// ui::host(), so those tests set up a ScopedScriptedHost before creating it.
constexpr int kOk = 1, kCancel = 2, kText = 1098, kWord = 1448, kPreview = 1485;
}

TEST(DialogOnePassWord, OpensEmptyWithTheFocusOnAHiddenWordField)
{
    CDialogOnePassWord d;
    test::Open(d);
    auto* word = test::Control<QLineEdit>(d, kWord);
    // Stops the test if the id and the member lead to different widgets, because the lines below
    // work through the pointer found by id.
    ASSERT_EQ(word, d.m_editWord);
    EXPECT_EQ(word->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.focusWidget(), word);
    EXPECT_TRUE(d.windowTitle().isEmpty());
    EXPECT_TRUE(test::Control<QLabel>(d, 1095)->text().isEmpty());
    EXPECT_TRUE(test::Control<QLabel>(d, kText)->text().isEmpty());

    // The edit field holds the typed text until OK copies it into m_strWord, so the member is read
    // after the click.
    word->setText("Zapnik");
    test::Click(d, kOk);
    EXPECT_EQ(d.ResultCode(), ui::kIdOk);
    EXPECT_EQ(d.m_strWord, "Zapnik");
}

TEST(DialogOnePassWord, ShowsTheCallersTextsAndCancelKeepsTheWord)
{
    CDialogOnePassWord d;
    d.m_strCaption = "Cut a subset";
    d.m_strHeading = "Your password, please.";
    d.m_strInfo = "(Type in 'Zapnik' to ensure your wish)";
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Cut a subset");
    EXPECT_EQ(test::Control<QLabel>(d, 1095)->text(), d.m_strHeading);
    EXPECT_EQ(test::Control<QLabel>(d, kText)->text(), d.m_strInfo);
    // Text typed before Cancel must not reach m_strWord, which stays at its empty default.
    d.m_editWord->setText("typed");
    test::Click(d, kCancel);
    EXPECT_EQ(d.ResultCode(), ui::kIdCancel);
    EXPECT_TRUE(d.m_strWord.isEmpty());

    test::ScopedScriptedHost host;
    // The callback is tied to the class name, which is what makes its static_cast valid. It writes
    // the member directly, and the answer it returns becomes the result of DoModal.
    host->ExpectDialog("CDialogOnePassWord", [](ui::DialogBase& base) {
        static_cast<CDialogOnePassWord&>(base).m_strWord = "Swivorn";
        return ui::Answer::Ok;
    });
    CDialogOnePassWord asked;
    EXPECT_EQ(asked.DoModal(), ui::Answer::Ok);
    EXPECT_EQ(asked.m_strWord, "Swivorn");
}

TEST(DialogDeleteAll, BackupBoxOpensTickedAndUntickingReturnsZero)
{
    CDialogDeleteAll d;
    // The default label is checked before the caller's own text "Backup" replaces it.
    EXPECT_EQ(d.m_strPreview, "Preview");
    d.m_strCaption = "Delete all";
    d.m_strInfo = "All records of the filter will be deleted.";
    d.m_bShowPreview = true;
    d.m_strPreview = "Backup";
    d.m_bPreview = 1;
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Delete all");
    ASSERT_EQ(test::Control<QCheckBox>(d, kPreview), d.m_btnPreview);
    EXPECT_TRUE(d.m_btnPreview->isVisible());
    EXPECT_EQ(d.m_btnPreview->text(), "Backup");
    EXPECT_TRUE(d.m_btnPreview->isChecked());
    EXPECT_EQ(test::Control<QLabel>(d, kText)->text(), d.m_strInfo);
    EXPECT_EQ(test::Control<QLineEdit>(d, kWord)->echoMode(), QLineEdit::Password);
    ASSERT_EQ(test::Control<QPushButton>(d, 9), d.m_btnHelp);
    EXPECT_TRUE(d.m_btnHelp->isVisible());

    // One click unticks the box that opened ticked, so a preset of 1 must come back as 0 after OK.
    d.m_btnPreview->click();
    test::Control<QLineEdit>(d, kWord)->setText("Zapnik");
    test::Click(d, kOk);
    EXPECT_EQ(d.ResultCode(), ui::kIdOk);
    EXPECT_EQ(d.m_bPreview, 0);
    EXPECT_EQ(d.m_strWord, "Zapnik");
}

// m_bShowPreview keeps its default here, which hides the box. Its state must still survive the
// round trip: 1 goes in and 1 comes back after OK.
TEST(DialogDeleteAll, HiddenOptionGivesBackTheCallersStateAndHelpOpensTheTopic)
{
    test::ScopedScriptedHost host;
    CDialogDeleteAll d;
    d.m_bPreview = 1;
    d.m_strHelpTopic = "DeleteAll.htm";
    test::Open(d);
    EXPECT_FALSE(d.m_btnPreview->isVisible());
    EXPECT_TRUE(test::Control<QLabel>(d, kText)->text().isEmpty());
    d.m_btnHelp->click();
    ASSERT_EQ(host->OpenedUrls().size(), 1);
    // Compares the topic after '#' alone, so the test does not depend on where the help file lies.
    EXPECT_TRUE(host->OpenedUrls()[0].endsWith("#DeleteAll.htm"));
    test::Click(d, kOk);
    EXPECT_EQ(d.m_bPreview, 1);
    EXPECT_TRUE(d.m_strWord.isEmpty());
}

TEST(DialogWorkInProcess, ShowsItsTextsAndBarAndCancelWithoutOwnerClosesAndStopsTheRun)
{
    test::ScopedScriptedHost host;
    CDialogWorkInProcess d;
    d.m_strCaption = "Cross table";
    d.m_strLineOne = "Building the cross table";
    // Create shows the window without blocking, so the test can go on changing it while it is
    // visible.
    ASSERT_TRUE(d.Create());
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.isModal());
    EXPECT_EQ(d.windowTitle(), "Cross table");
    EXPECT_EQ(test::Control<QLabel>(d, 5)->text(), "Building the cross table");
    auto* bar = test::Control<QProgressBar>(d, 1);
    ASSERT_EQ(bar, d.m_progress);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);

    d.m_progress->setValue(40);
    d.m_strLineTwo = "Plots";
    d.m_strTopRight = "remaining time: 00:01:05";
    d.m_strBottomMiddle = "current item 40";
    d.m_strBottomRight = "max items 100";
    // The bar is moved directly on its widget, but the four texts are members, and
    // UpdateData(false) copies them into their labels.
    d.UpdateData(false);
    EXPECT_EQ(test::Control<QLabel>(d, 6)->text(), "Plots");
    EXPECT_EQ(test::Control<QLabel>(d, 2)->text(), "remaining time: 00:01:05");
    EXPECT_EQ(test::Control<QLabel>(d, 4)->text(), "current item 40");
    EXPECT_EQ(test::Control<QLabel>(d, 3)->text(), "max items 100");
    EXPECT_EQ(test::Control<QLabel>(d, 3)->alignment() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_FALSE(ui::host().PumpAndCheckCancel());

    ASSERT_NE(d.m_pCancel, nullptr);
    EXPECT_EQ(d.m_pCancel->text(), "Cancel");
    d.m_pCancel->click();
    EXPECT_FALSE(d.isVisible());
    // The first call reports the cancel and uses it up, so the second call returns false again.
    EXPECT_TRUE(ui::host().PumpAndCheckCancel());
    EXPECT_FALSE(ui::host().PumpAndCheckCancel());
}

TEST(DialogWorkInProcess, WithAnOwnerCancelStopsTheRunAndTheWindowStays)
{
    test::ScopedScriptedHost host;
    QObject owner;
    CDialogWorkInProcess d;
    // With an owner set, Cancel requests the stop but leaves the window open.
    d.m_pOwner = &owner;
    ASSERT_TRUE(d.Create());
    d.m_pCancel->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(ui::host().PumpAndCheckCancel());
    d.close();                          // the close box too
    EXPECT_TRUE(d.isVisible());
    // The request made by the Cancel button was used up by the previous check, so this one can
    // come from close() alone.
    EXPECT_TRUE(ui::host().PumpAndCheckCancel());
}
