// The additional points dialog: loading, the two calculations, the fields' checks and
// the save, run from the plots form's button with the scripted host playing the user.
#include "PlotsFormFixture.h"

#include "plots/PlotAdditionalPointsDlg.h"

using namespace plotstest;

namespace {

// QLineEdit::setText does not emit textEdited, which Qt keeps for the user's own typing, so the
// signal is emitted by hand to reach the dialog's handlers. With leave set, OnLeaveField runs as
// well, and that is where a field's text is completed and checked a second time. The ASSERT ends
// this helper alone; the calling test goes on.
void TypeIn(CPlotAdditionalPointsDlg& dlg, int id, const QString& text, bool leave = false)
{
    QLineEdit* e = dlg.Field(id);
    ASSERT_NE(e, nullptr) << id;
    e->setText(text);
    emit e->textEdited(text);
    if (leave)
        dlg.OnLeaveField(id);
}

QString Field(CPlotAdditionalPointsDlg& dlg, int id)
{
    return dlg.Field(id)->text();
}

} // namespace

class AdditionalPointsTest : public PlotsFormTest {
protected:
    // Runs the dialog from the form's button; the filler acts as the user.
    void Run(std::function<void(CPlotAdditionalPointsDlg&)> user)
    {
        // The script has to be in place before OnAdditionalPoints opens the dialog. The user
        // function gets the open dialog, and Cancel is answered afterwards, so a test that wants
        // something stored must call OnSave itself.
        host->ExpectDialog("CPlotAdditionalPointsDlg", [user](ui::DialogBase& d) {
            user(static_cast<CPlotAdditionalPointsDlg&>(d));
            return ui::Answer::Cancel;
        });
        ASSERT_TRUE(view->GetDlgItem(CPlotsFormView::IDC_ADDITIONAL_POINTS)->isEnabled());
        view->OnAdditionalPoints();
    }
    // Starts at FROM so that a test can put SELECT and a column in front of it.
    const QString where = " FROM [PlotAdditionalPoints] WHERE [PlotNumber]='P1'";
};

TEST_F(AdditionalPointsTest, LoadsTheFormsPointsAndTheStoredOnes)
{
    Run([](CPlotAdditionalPointsDlg& dlg) {
        // The centre latitude 10.1 is shown in parts too: 0.1 degree x 60 = 6 minutes, with no
        // seconds left, hence 10, 6 and 000.
        EXPECT_EQ(Field(dlg, 1010), "10.1000000");
        EXPECT_EQ(Field(dlg, 1334), "10");
        EXPECT_EQ(Field(dlg, 1338), "6");
        EXPECT_EQ(Field(dlg, 1015), "000");
        // Thousandths of a second of the corner latitude -23.123456789: 0.123456789 x 3600 =
        // 444.444 seconds, less 7 minutes (420) leaves 24.444.
        EXPECT_EQ(Field(dlg, 1068), "444");
        // No stored record: the other points are empty.
        EXPECT_EQ(Field(dlg, 1121), "");
        EXPECT_EQ(Field(dlg, 1132), "0");
        EXPECT_EQ(Field(dlg, 1141), "");
        EXPECT_FALSE(dlg.DataChanged());
    });
    // Inserted between two runs, so the second dialog has to read the table anew when it opens.
    Exec("INSERT INTO [PlotAdditionalPoints] ([PlotNumber], [LatiDecDegSecondDiagonalCorner], "
         "[LongiDecimalDegreeSecondOutsidePoint]) VALUES ('P1', 9.5, -120.000001389)");
    Run([](CPlotAdditionalPointsDlg& dlg) {
        EXPECT_EQ(Field(dlg, 1121), "9.5000000");
        EXPECT_EQ(Field(dlg, 1129), "N");
        EXPECT_EQ(Field(dlg, 1135), "30");
        // The sign moves into the letter and the degrees stay positive. The rest of -120.000001389
        // is 0.000001389 x 3600 = 0.005 seconds, shown as 005.
        EXPECT_EQ(Field(dlg, 1298), "W");
        EXPECT_EQ(Field(dlg, 1301), "120");
        EXPECT_EQ(Field(dlg, 1314), "005");
    });
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
}

TEST_F(AdditionalPointsTest, CalculationsAndASaveWithoutChangesKeepEveryDigit)
{
    Exec("UPDATE [Plots] SET [LatiDecimalDegreeCenterPoint]=10, [LongDecimalDegreeCenterPoint]=20, "
         "[LatiDecimalDegreeCornerPoint]=10.5, [LongDecimalDegreeCornerPoint]=20.5 WHERE [PlotNumber]='P1'");
    // The UPDATE went past the recordset. The record is read again and shown again, or the form
    // and the dialog opened from it would keep the earlier points.
    view->PlotsSet()->Move(0);
    view->ShowRecord(view->PlotsSet());
    Run([](CPlotAdditionalPointsDlg& dlg) {
        // The second corner is the first one mirrored at the centre: 2 x 10 - 10.5 = 9.5 and 2 x
        // 20 - 20.5 = 19.5.
        dlg.OnCalculateSecondCorner();
        EXPECT_EQ(Field(dlg, 1121), "9.5000000");
        EXPECT_EQ(Field(dlg, 1126), "19.5000000");
        EXPECT_TRUE(dlg.DataChanged());
        // The centre latitude is emptied first, so the value that returns must come from the two
        // corners: (10.5 + 9.5) / 2 = 10.
        TypeIn(dlg, 1010, "");
        dlg.OnCalculateCenter();
        EXPECT_EQ(Field(dlg, 1010), "10.0000000");
        EXPECT_EQ(Field(dlg, 1016), "20.0000000");
        EXPECT_TRUE(dlg.OnSave());
        EXPECT_FALSE(dlg.DataChanged());
    });
    EXPECT_EQ(Real("SELECT [LatiDecDegSecondDiagonalCorner]" + where), 9.5);
    EXPECT_EQ(Real("SELECT [LongDecDegSecondDiagonalCorner]" + where), 19.5);

    // A save that changes nothing leaves the stored values as they were, digit by digit.
    Exec("UPDATE [Plots] SET [LatiDecimalDegreeCornerPoint]=10.123456789 WHERE [PlotNumber]='P1'");
    Exec("UPDATE [PlotAdditionalPoints] SET [LatiDecDegAdditionalCorner]=-1.000001389");
    view->PlotsSet()->Move(0);
    view->ShowRecord(view->PlotsSet());
    Run([](CPlotAdditionalPointsDlg& dlg) {
        // Sets the mark without touching a field, so that OnSave has work to do although no value
        // differs. The fields show seven decimals; writing 10.1234568 back from the text would
        // lose the stored 10.123456789.
        dlg.SetDataChanged(true);
        EXPECT_TRUE(dlg.OnSave());
    });
    EXPECT_EQ(Real("SELECT [LatiDecimalDegreeCornerPoint] FROM [Plots] WHERE [PlotNumber]='P1'"), 10.123456789);
    EXPECT_EQ(Real("SELECT [LatiDecDegAdditionalCorner]" + where), -1.000001389);
    // The form shows what the dialog saved.
    EXPECT_EQ(Shown(view->CoordinateGroup(CPlotsFormView::kCornerLat).decimalId), "10.1234568");
}

TEST_F(AdditionalPointsTest, TheFieldsReadThousandthsAndRangesAsTheFormDoes)
{
    Run([this](CPlotAdditionalPointsDlg& dlg) {
        // "5" is 0.005 seconds while typing and 0.5 seconds ("500") once the field is left;
        // "005" stays 0.005 seconds.
        TypeIn(dlg, 1132, "10");
        // 0.005 / 3600 = 0.0000014 degrees while typing. On leaving, "5" is filled up on the right
        // to "500", and 0.5 / 3600 = 0.0001389.
        TypeIn(dlg, 1141, "5");
        EXPECT_EQ(Field(dlg, 1121), "10.0000014");
        dlg.OnLeaveField(1141);
        EXPECT_EQ(Field(dlg, 1141), "500");
        EXPECT_EQ(Field(dlg, 1121), "10.0001389");
        TypeIn(dlg, 1141, "005", true);
        EXPECT_EQ(Field(dlg, 1141), "005");
        EXPECT_EQ(Field(dlg, 1121), "10.0000014");
        // 90 degrees and 30 minutes is no latitude; 120 east is a longitude.
        host->ClearMessages();
        TypeIn(dlg, 1170, "90");
        // 90 by itself is still a latitude; the 30 minutes make it 90.5. The range message comes
        // while typing, the field's own on leaving, so the order of the two texts matters.
        TypeIn(dlg, 1173, "30", true);
        EXPECT_EQ(host->Texts().value(0), "Input is not a valid value between -90.0 and 90.0.\n");
        EXPECT_EQ(host->LastText(), "The input isn't a valid degree.");
        host->ClearMessages();
        TypeIn(dlg, 1164, "120", true);
        EXPECT_TRUE(host->Texts().isEmpty());
        EXPECT_EQ(Field(dlg, 1201), "120");
        // A minute of 75: the conversion's message while typing, the field's on leaving.
        TypeIn(dlg, 1173, "75", true);
        // Comparing the whole list also proves that no third message appears.
        EXPECT_EQ(host->Texts(), (QStringList{"inadmissible minute value: 75\nadmissible range is [0,59]",
                                              "The input isn't a valid minute."}));
        // Nothing out of range is saved.
        host->ClearMessages();
        TypeIn(dlg, 1221, "95", true);
        EXPECT_EQ(host->LastText(), "The input isn't a valid degree.\n");
        // The save repeats the check, names the point and its value, and keeps the changed mark so
        // that the user can correct the entry.
        EXPECT_FALSE(dlg.OnSave());
        EXPECT_TRUE(host->LastText().startsWith("The input isn't a valid degree.\nfirst outside point, latitude: 95"));
        EXPECT_TRUE(dlg.DataChanged());
    });
    EXPECT_EQ(Count("PlotAdditionalPoints"), 0);
    EXPECT_EQ(Real("SELECT [LatiDecimalDegreeCenterPoint] FROM [Plots] WHERE [PlotNumber]='P1'"), 10.1);
}

TEST_F(AdditionalPointsTest, ZeroPointsKeepAStoredRecordAndMakeNoNewOne)
{
    // The save succeeds with the changed mark set, but points that are all empty do not create a
    // record.
    Run([](CPlotAdditionalPointsDlg& dlg) {
        dlg.SetDataChanged(true);
        EXPECT_TRUE(dlg.OnSave());
    });
    EXPECT_EQ(Count("PlotAdditionalPoints"), 0);
    Exec("INSERT INTO [PlotAdditionalPoints] ([PlotNumber], [LatiDecDegAdditionalCorner]) VALUES ('P1', 3.25)");
    Run([this](CPlotAdditionalPointsDlg& dlg) {
        // With 0 typed here no other point is left, so the stored 3.25 is neither overwritten nor
        // deleted. The new centre still goes to [Plots], and the changed mark stays set because
        // the save ended before the second table.
        TypeIn(dlg, 1161, "0", true);
        TypeIn(dlg, 1010, "11", true);
        EXPECT_TRUE(dlg.OnSave());
        EXPECT_TRUE(dlg.DataChanged());   // the points' record was not reached
        // Read while the dialog is still open, so the value was written by OnSave and not on
        // closing.
        EXPECT_EQ(Real("SELECT [LatiDecimalDegreeCenterPoint] FROM [Plots] WHERE [PlotNumber]='P1'"), 11.0);
    });
    EXPECT_EQ(Count("PlotAdditionalPoints"), 1);
    EXPECT_EQ(Real("SELECT [LatiDecDegAdditionalCorner]" + where), 3.25);
}

TEST_F(AdditionalPointsTest, OkAtOnceWritesNothingAndAChangedFormIsSavedFirst)
{
    // Closes the dialog with Ok and no edit. This is the one dialog scripted here: the second
    // call, made on a changed form, has to end at the message before a dialog opens.
    host->ExpectDialog("CPlotAdditionalPointsDlg", [](ui::DialogBase&) { return ui::Answer::Ok; });
    view->OnAdditionalPoints();
    EXPECT_EQ(Count("PlotAdditionalPoints"), 0);
    Type(CPlotsFormView::IDC_LOCALITY, "x");
    view->OnAdditionalPoints();
    EXPECT_EQ(host->LastText(), "Message 731127: Please save or undo the changes of this plot first.");
    // The refused command neither saves nor drops the user's typing.
    EXPECT_TRUE(view->IsFormModified());
}
