// The spin-field dialog.
#include "LiveDialog.h"
#include "dialogs/DialogOneSpinField.h"
#include "platform/Profile.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Drives the spin-field dialog: stepping the first number, previewing what it cuts from a sample,
// and storing both numbers. A step changes the text of field 1001 and label 1005 then shows the
// sample without that many leading characters. OK copies the numbers to the fields and to the
// dialog's profile section, while Cancel leaves the section alone. Stored numbers are the starting
// values, so each test creates its temporary profile before the dialog.
TEST(DialogOneSpinField, StepsPreviewTheSampleAndOkStoresTheNumbers)
{
    test::ScopedTestProfile profile;
    CDialogOneSpinField d;
    d.m_strCaption = "Numerical order";
    d.m_strInfo = "Characters to cut";
    d.m_strLabelOne = "Characters";
    d.m_strLabelTwo = "Offset";
    d.m_strSample = "AB123";
    d.m_strHelpStem = "NumericalOrder";
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Numerical order");
    EXPECT_EQ(d.m_strSection, "DialogOneSpinField");
    auto* one = test::Control<QLineEdit>(d, 1001);
    EXPECT_EQ(one->text(), "0");
    auto* sample = test::Control<QLabel>(d, 1005);
    EXPECT_EQ(sample->text(), "AB123");
    EXPECT_EQ(test::Control<QLabel>(d, 1003)->text(), "Characters");
    EXPECT_TRUE(test::Control<QWidget>(d, 1002)->isVisible());
    EXPECT_TRUE(test::Control<QWidget>(d, 1000)->isVisible());

    // The sign runs against the number: 1 counts down and -1 counts up.
    d.OnSpinStep(1);                 // down from 0 stays 0
    EXPECT_EQ(one->text(), "0");
    d.OnSpinStep(-1);
    d.OnSpinStep(-1);
    EXPECT_EQ(one->text(), "2");
    // Two characters are cut from the front: "AB123" becomes "123".
    EXPECT_EQ(sample->text(), "123");
    test::Click(d, 1006);            // the up arrow
    EXPECT_EQ(one->text(), "3");
    // Setting the text alone is not the tested step; the next one reads the 7 and makes it 8. That
    // is more than the 5 characters of the sample, so the preview is empty, and 8 is what OK
    // stores.
    one->setText("7");               // 7 characters of 5 cut: nothing left
    d.OnSpinStep(-1);
    EXPECT_EQ(sample->text(), "");
    test::Control<QLineEdit>(d, 1002)->setText("25");
    test::Click(d, 1);
    EXPECT_EQ(d.m_nFieldOne, 8);
    EXPECT_EQ(d.m_nFieldTwo, 25);
    // The caller named no section, so the numbers go under the default one checked above.
    EXPECT_EQ(Profile().GetInt("DialogOneSpinField", "FieldOne", -1), 8);
    EXPECT_EQ(Profile().GetInt("DialogOneSpinField", "FieldTwo", -1), 25);
}

// A stored 4 under the caller's own section becomes the starting value. Sample, second label and
// help stem stay empty, which hides the controls that belong to them.
TEST(DialogOneSpinField, WithoutSampleAndSecondLabelAndTheScriptedHost)
{
    test::ScopedTestProfile profile;
    Profile().WriteInt("Spin", "FieldOne", 4);
    CDialogOneSpinField d;
    d.m_strSection = "Spin";
    test::Open(d);
    EXPECT_EQ(test::Control<QLineEdit>(d, 1001)->text(), "4");
    EXPECT_FALSE(test::Control<QWidget>(d, 1005)->isVisible());
    EXPECT_FALSE(test::Control<QWidget>(d, 1002)->isVisible());
    EXPECT_FALSE(test::Control<QWidget>(d, 1004)->isVisible());
    EXPECT_FALSE(test::Control<QPushButton>(d, 57670)->isVisible());
    test::Click(d, 2);
    EXPECT_EQ(Profile().GetInt("Spin", "FieldOne", -1), 4);

    test::ScopedScriptedHost host;
    host->ExpectDialog("CDialogOneSpinField", [](ui::DialogBase& base) {
        static_cast<CDialogOneSpinField&>(base).m_nFieldOne = 3;
        return ui::Answer::Ok;
    });
    CDialogOneSpinField asked;
    asked.m_strSection = "Spin";
    EXPECT_EQ(asked.DoModal(), ui::Answer::Ok);
    EXPECT_EQ(asked.m_nFieldOne, 3);
    // The scripted 3 replaces the stored 4, so a scripted OK writes to the profile as well.
    EXPECT_EQ(Profile().GetInt("Spin", "FieldOne", -1), 3);
}
