// The one-value dialog.
#include "LiveDialog.h"
#include "dialogs/DialogOneEditField.h"
#include "support/ScopedScriptedHost.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Drives the one-value dialog in two ways: live through its control ids, and through a scripted
// host that answers DoModal. Fields set before Open fill the controls, and after OK the fields
// hold what the controls show. Id 1448 is the edit field, 1485 the preview box, 2217 to 2219 check
// boxes one to three and 57670 the Help button. Unlike the list and spin dialogs, it is tested
// without a profile: its values travel through the members.
TEST(DialogOneEditField, ShowsWhatTheCallerAsksForAndReturnsTheValues)
{
    CDialogOneEditField d;
    EXPECT_EQ(d.m_strPreview, "Preview");
    EXPECT_EQ(d.m_strCheckTwo, "Checkbox two");
    d.m_strCaption = "Jump to record";
    d.m_strInfo = "Type the number.";
    d.m_strNote = "1 to 200";
    d.m_strValue = "12";
    d.m_bShowPreview = 1;
    d.m_strPreview = "Backup";
    d.m_bPreview = 1;
    d.m_bShowCheckTwo = true;
    d.m_strCheckTwo = "Only selected";
    // The height asked for is that of the whole dialog widget, as d.height() must return exactly
    // 300.
    d.m_nWindowHeight = 300;
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Jump to record");
    EXPECT_EQ(test::Control<QLabel>(d, 1098)->text(), "Type the number.");
    EXPECT_EQ(test::Control<QLineEdit>(d, 1448)->text(), "12");
    EXPECT_EQ(test::Control<QPushButton>(d, 1)->text(), "OK");
    EXPECT_EQ(test::Control<QPushButton>(d, 2)->text(), "Cancel");
    EXPECT_FALSE(test::Control<QPushButton>(d, 57670)->isVisible());
    auto* preview = test::Control<QCheckBox>(d, 1485);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->text(), "Backup");
    EXPECT_TRUE(preview->isChecked());
    // Boxes one and three are tested around the shown box two, so a flag applied to the wrong
    // neighbour is noticed.
    EXPECT_FALSE(test::Control<QCheckBox>(d, 2217)->isVisible());
    EXPECT_TRUE(test::Control<QCheckBox>(d, 2218)->isVisible());
    EXPECT_EQ(test::Control<QCheckBox>(d, 2218)->text(), "Only selected");
    EXPECT_FALSE(test::Control<QCheckBox>(d, 2219)->isVisible());
    EXPECT_EQ(d.height(), 300);

    test::Control<QLineEdit>(d, 1448)->setText("13");
    // Preview goes from 1 to 0 and box two from 0 to 1, which covers both directions of the way
    // back.
    test::Click(d, 1485);
    test::Click(d, 2218);
    test::Click(d, 1);
    EXPECT_EQ(d.ResultCode(), ui::kIdOk);
    EXPECT_EQ(d.m_strValue, "13");
    EXPECT_EQ(d.m_bPreview, 0);
    EXPECT_EQ(d.m_bCheckTwo, 1);
    EXPECT_EQ(d.m_bCheckOne, 0);
}

TEST(DialogOneEditField, TypingStopsAtTheVisibleWidth)
{
    CDialogOneEditField d;
    test::Open(d);
    auto* edit = d.ValueEdit();
    const QString longText(200, u'W');
    // Key events are sent one by one, as the limit concerns typing; W is a wide letter, so 200 of
    // them go far beyond the field.
    QTest::keyClicks(edit, longText);
    // The lower bound rules out a field that refuses input altogether.
    EXPECT_GT(edit->text().size(), 3);
    EXPECT_LT(edit->text().size(), longText.size());
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width());
}

TEST(DialogOneEditField, HelpAndTheScriptedHost)
{
    // One host serves both halves: it records the help address first and answers the expected
    // dialog later.
    test::ScopedScriptedHost host;
    CDialogOneEditField d;
    d.m_strHelpTopic = "CutSubset.htm";
    test::Open(d);
    ASSERT_TRUE(test::Control<QPushButton>(d, 57670)->isVisible());
    test::Click(d, 57670);
    ASSERT_EQ(host->OpenedUrls().size(), 1);
    EXPECT_TRUE(host->OpenedUrls()[0].endsWith("#CutSubset.htm"));

    host->ExpectDialog("CDialogOneEditField", [](ui::DialogBase& base) {
        auto& e = static_cast<CDialogOneEditField&>(base);
        e.m_strValue = "Obs1;Obs2";
        e.m_bCheckThree = 1;
        return ui::Answer::Ok;
    });
    CDialogOneEditField asked;
    EXPECT_EQ(asked.DoModal(), ui::Answer::Ok);
    EXPECT_EQ(asked.m_strValue, "Obs1;Obs2");
    // The answer for box three comes back although the caller never asked to show that box.
    EXPECT_EQ(asked.m_bCheckThree, 1);
}
