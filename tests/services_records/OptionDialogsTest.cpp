// The option dialogs and the two- and three-text dialogs.
#include "dialogs/DialogForLists.h"
#include "dialogs/DialogRadioButtons.h"
#include "dialogs/DialogSetTicks.h"
#include "dialogs/DialogThreeEditFields.h"
#include "dialogs/DialogTwoEditFields.h"
#include "dialogs/LiveDialog.h"
#include "platform/Profile.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The caller fills the members before opening, the dialog copies them into its controls, and OK
// copies the controls back. What was not asked for stays hidden.
TEST(DialogForLists, ShowsWhatIsAskedForAndReturnsTheValues)
{
    test::ScopedScriptedHost host;
    CDialogForLists d;
    d.m_strCaption = "Covers of life forms per observatory";
    d.m_strValue = "OBS1";
    d.m_strValueTwo = "25";
    d.m_bShowCheckOne = true;
    // Box four is shown without a label from the caller, so it keeps its default text "Checkbox
    // four"; box one takes the given label.
    d.m_bShowCheckFour = true;
    d.m_strCheckOne = "Keep the temporary file";
    d.m_bCheckOne = 1;
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Covers of life forms per observatory");
    EXPECT_EQ(test::Control<QLineEdit>(d, 1448)->text(), "OBS1");
    auto* valueTwo = test::Control<QLineEdit>(d, 1463);
    EXPECT_TRUE(valueTwo->isVisible());   // also without its check box
    EXPECT_EQ(valueTwo->text(), "25");
    EXPECT_FALSE(test::Control<QCheckBox>(d, 2219)->isVisible());
    EXPECT_FALSE(test::Control<QCheckBox>(d, 2218)->isVisible());
    EXPECT_FALSE(test::Control<QCheckBox>(d, 1485)->isVisible());
    EXPECT_FALSE(test::Control<QPushButton>(d, 57670)->isVisible());
    auto* one = test::Control<QCheckBox>(d, 2217);
    EXPECT_TRUE(one->isChecked());
    EXPECT_EQ(one->text(), "Keep the temporary file");
    EXPECT_EQ(test::Control<QCheckBox>(d, 2220)->text(), "Checkbox four");

    // Neither field scrolls: typing stops at its visible width.
    for (int id : {1448, 1463}) {
        auto* edit = test::Control<QLineEdit>(d, id);
        // The old text would use up part of the width, so the field is emptied before typing.
        edit->clear();
        // W is a wide letter, so the limit is reached long before 200. The exact count depends on
        // the font, which is why the checks below allow a range.
        QTest::keyClicks(edit, QString(200, u'W'));
        EXPECT_GT(edit->text().size(), 3) << id;
        EXPECT_LT(edit->text().size(), 200) << id;
    }

    // Each click reverses a box: one goes from 1 to 0, four from 0 to 1.
    one->click();
    test::Control<QCheckBox>(d, 2220)->click();
    test::Control<QLineEdit>(d, 1448)->setText("OBS2");
    valueTwo->setText("100");
    test::Click(d, 1);
    EXPECT_EQ(d.ResultCode(), ui::kIdOk);
    EXPECT_EQ(d.m_bCheckOne, 0);
    EXPECT_EQ(d.m_bCheckFour, 1);
    EXPECT_EQ(d.m_strValue, "OBS2");
    EXPECT_EQ(d.m_strValueTwo, "100");
}

// Three openings share one profile section. The first is cancelled and stores nothing, the second
// is accepted with other choices, and the third has to open on those.
TEST(DialogRadioButtons, OpensFromTheProfileAndStoresOnOkOnly)
{
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    const QString section = "ReleveNumbers";
    // Sets what a caller supplies and leaves the marks alone, so that these come from the profile
    // or from the defaults. It must run before the dialog opens.
    const auto make = [&](CDialogRadioButtons& d) {
        d.m_strSection = section;
        d.m_strCaption = "Construct new releve numbers";
        d.m_strGroupOne = "Method";
        d.m_bShowRadio11 = d.m_bShowRadio12 = d.m_bShowRadio13 = true;
        d.m_bShowRadio21 = d.m_bShowRadio22 = true;
    };
    {
        CDialogRadioButtons d;
        make(d);
        test::Open(d);
        // With nothing stored yet, the first button of each group is marked.
        EXPECT_TRUE(test::Control<QRadioButton>(d, 1001)->isChecked());
        EXPECT_TRUE(test::Control<QRadioButton>(d, 2001)->isChecked());
        for (int id : {1002, 1003, 1004, 2002})
            EXPECT_FALSE(test::Control<QRadioButton>(d, id)->isChecked()) << id;
        // make asks for three buttons in the first group, so the fourth stays hidden.
        EXPECT_FALSE(test::Control<QRadioButton>(d, 1004)->isVisible());
        EXPECT_TRUE(test::Control<QLabel>(d, 3002)->isVisible());
        EXPECT_FALSE(test::Control<QCheckBox>(d, 1485)->isVisible());
        EXPECT_FALSE(test::Control<QPushButton>(d, 57670)->isVisible());
        // A button without a text from the caller shows its default one, which is also the name of
        // its profile entry.
        EXPECT_EQ(test::Control<QRadioButton>(d, 1003)->text(), "RadioButton_1_3");

        // A click marks its button and clears the others of its group only.
        test::Click(d, 1003);
        // The second click on the same button must leave it marked; it does not switch off like a
        // check box.
        test::Click(d, 1003);
        test::Click(d, 2002);
        EXPECT_TRUE(test::Control<QRadioButton>(d, 1003)->isChecked());
        EXPECT_FALSE(test::Control<QRadioButton>(d, 1001)->isChecked());
        EXPECT_FALSE(test::Control<QRadioButton>(d, 2001)->isChecked());
        test::Click(d, 2);
        EXPECT_TRUE(Profile().GetString(section, "RadioButton_1_1").isEmpty());   // Cancel stores nothing
    }
    {
        CDialogRadioButtons d;
        make(d);
        // The script writes the members directly, so no click clears the other button of a group.
        // It has to do that itself to keep one mark per group.
        host->ExpectDialog("CDialogRadioButtons", [](ui::DialogBase& base) {
            auto& r = static_cast<CDialogRadioButtons&>(base);
            r.m_bRadio11 = 0;
            r.m_bRadio13 = 1;
            r.m_bRadio21 = 0;
            r.m_bRadio22 = 1;
            return ui::Answer::Ok;
        });
        EXPECT_EQ(d.DoModal(), ui::Answer::Ok);
        EXPECT_EQ(d.m_bRadio13, 1);
        EXPECT_EQ(d.m_bRadio11, 0);
        EXPECT_EQ(d.m_bRadio22, 1);
    }
    Profile p;
    // The fallback -1 tells a stored 0 from an entry that was never written.
    EXPECT_EQ(p.GetInt(section, "RadioButton_1_1", -1), 0);
    EXPECT_EQ(p.GetInt(section, "RadioButton_1_3", -1), 1);
    EXPECT_EQ(p.GetInt(section, "RadioButton_2_2", -1), 1);
    // This entry is stored along with the buttons, although no step here sets it.
    EXPECT_EQ(p.GetInt(section, "Preview", -1), 0);
    {
        CDialogRadioButtons d;
        make(d);
        // With both of its buttons hidden, the second group must hide its label 3002 too.
        d.m_bShowRadio21 = d.m_bShowRadio22 = false;
        d.m_bShowCancel = false;
        test::Open(d);
        // The mark comes from the profile written by the second opening, as this dialog object is
        // new.
        EXPECT_TRUE(test::Control<QRadioButton>(d, 1003)->isChecked());
        EXPECT_FALSE(test::Control<QRadioButton>(d, 1001)->isChecked());
        EXPECT_FALSE(test::Control<QLabel>(d, 3002)->isVisible());
        EXPECT_FALSE(test::Control<QPushButton>(d, 2)->isVisible());
        test::Click(d, 1);
        EXPECT_EQ(d.m_bRadio13, 1);
    }
}

// The boxes have the control numbers 1001 to 1017, so box k is 1000 + k. Boxes 1, 2 and 17 are
// asked for; the gap between them shows that each box follows its own switch.
TEST(DialogSetTicks, ShowsTheAskedBoxesWithTheCallersLabels)
{
    test::ScopedScriptedHost host;
    CDialogSetTicks d;
    d.m_bShowTick01 = d.m_bShowTick02 = d.m_bShowTick17 = true;
    d.m_strTick17 = "Collector";
    d.m_bTick02 = 1;
    d.m_bTick05 = 1;   // hidden, kept
    test::Open(d);
    for (int k = 1; k <= 17; ++k)
        EXPECT_EQ(test::Control<QCheckBox>(d, 1000 + k)->isVisible(), k == 1 || k == 2 || k == 17) << k;
    auto* last = test::Control<QCheckBox>(d, 1017);
    EXPECT_EQ(last->text(), "Collector");
    // No label was set for this box, so its default text remains.
    EXPECT_EQ(test::Control<QCheckBox>(d, 1001)->text(), "Checkbox 01");
    EXPECT_TRUE(test::Control<QCheckBox>(d, 1002)->isChecked());
    // Every shown box lies inside the window.
    EXPECT_LE(last->mapTo(&d, QPoint(0, last->height())).y(), d.height());
    // After these two clicks box 17 goes from 0 to 1 and box 2 from 1 to 0. The hidden box 5 has
    // to come back as 1, as the caller set it.
    last->click();
    test::Control<QCheckBox>(d, 1002)->click();
    test::Click(d, 1);
    EXPECT_EQ(d.m_bTick17, 1);
    EXPECT_EQ(d.m_bTick02, 0);
    EXPECT_EQ(d.m_bTick05, 1);
}

// Two openings: OK hands the edited texts to the members, Cancel leaves the members as they were.
TEST(DialogTwoEditFields, ShowsTheCallersTextsAndReturnsBothFields)
{
    test::ScopedScriptedHost host;
    CDialogTwoEditFields d;
    d.m_strCaption = "Change the path";
    d.m_strInfo = "Replace a path in all records of the filter.";
    d.m_strLabelOne = "old path";
    d.m_strOne = "C:/photos";
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Change the path");
    EXPECT_EQ(test::Control<QLabel>(d, 1098)->text(), "Replace a path in all records of the filter.");
    EXPECT_EQ(test::Control<QLabel>(d, 1459)->text(), "old path");
    EXPECT_EQ(test::Control<QLabel>(d, 1461)->text(), "");   // an empty label replaces the resource text
    EXPECT_EQ(d.m_editOne->text(), "C:/photos");
    // Field two was opened empty and gets its text in the control; the member follows when OK is
    // clicked.
    d.m_editTwo->setText("/home/photos");
    test::Click(d, 1);
    EXPECT_EQ(d.m_strOne, "C:/photos");
    EXPECT_EQ(d.m_strTwo, "/home/photos");

    CDialogTwoEditFields cancelled;
    cancelled.m_strOne = "kept";
    host->ExpectDialog("CDialogTwoEditFields", [](ui::DialogBase& base) {
        // The text goes into the control and not into the member, so the check after Cancel shows
        // that it was not copied back.
        static_cast<CDialogTwoEditFields&>(base).m_editOne->setText("typed");
        return ui::Answer::Cancel;
    });
    EXPECT_EQ(cancelled.DoModal(), ui::Answer::Cancel);
    EXPECT_EQ(cancelled.m_strOne, "kept");
}

// The numbering of the members does not follow the screen: from top to bottom the fields belong to
// One, Three and Two. A caller that sets them in reading order would swap the last two.
TEST(DialogThreeEditFields, TheSecondMemberIsTheBottomField)
{
    test::ScopedScriptedHost host;
    CDialogThreeEditFields d;
    d.m_strFieldOne = "a";
    d.m_strFieldTwo = "b";
    d.m_strFieldThree = "c";
    test::Open(d);
    // No caption was given, so the title stays at the dialog's default, as does the text of the
    // Cancel button.
    EXPECT_EQ(d.windowTitle(), "Dialog");
    EXPECT_EQ(test::Control<QPushButton>(d, 2)->text(), "Abbrechen");
    auto* top = test::Control<QLineEdit>(d, 1448);
    auto* middle = test::Control<QLineEdit>(d, 1450);
    auto* bottom = test::Control<QLineEdit>(d, 1463);
    EXPECT_EQ(top->text(), "a");
    EXPECT_EQ(middle->text(), "c");
    EXPECT_EQ(bottom->text(), "b");
    // The vertical positions tie the control numbers to the order on the screen; without them the
    // test would prove only which number goes with which member.
    EXPECT_LT(top->y(), middle->y());
    EXPECT_LT(middle->y(), bottom->y());
    // Three different letters show the way back as well: "z" from the bottom field must arrive in
    // m_strFieldTwo and "y" from the middle one in m_strFieldThree.
    top->setText("x");
    middle->setText("y");
    bottom->setText("z");
    test::Click(d, 1);
    EXPECT_EQ(d.m_strFieldOne, "x");
    EXPECT_EQ(d.m_strFieldTwo, "z");
    EXPECT_EQ(d.m_strFieldThree, "y");
}

} // namespace
