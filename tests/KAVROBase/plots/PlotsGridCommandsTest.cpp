// The plots form's two grid conversions: the form's refresh, its hint and one "Done".
#include "PlotsFormFixture.h"

#include "app/KAVROBaseApp.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneComboBox.h"
#include "platform/Profile.h"

using namespace plotstest;

// Runs the two conversion commands on the open plots form and follows each effect from the table
// through the form's set to the messages and the hint sent to other views. Rows are changed by SQL
// behind the form, so the set is requeried before each command. Each dialog answer is queued
// before the command that opens the dialog, and the host's messages are cleared between the halves
// so that "Done" is counted afresh.
TEST_F(PlotsFormTest, GridConversionsRefreshTheFormAndSayDoneOnce)
{
    Exec("UPDATE [Plots] SET [LatiDecimalDegreeCenterPoint]=-25.74, [LongDecimalDegreeCenterPoint]=28.19, "
         "[GridOfMap]=NULL WHERE [PlotNumber]='P1'");
    Exec("UPDATE [Plots] SET [GridOfMap]='x' WHERE [PlotNumber]<>'P1'");
    // A filter that the conversion empties: the form falls back to no filter on the same plot.
    view->PlotsSet()->m_strFilter = "[GridOfMap] IS NULL";
    view->PlotsSet()->Requery();
    // The probe lives on the stack while the document refers to it, so it has to be removed again
    // at the end of the test.
    shelltest::HintCopies probe;
    view->GetDocument()->AddView(&probe);
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOneComboBox&>(d);
        dlg.m_nSelection = 2;
        dlg.m_bCheckTwo = 0;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(33572));
    // 25.74 S, 28.19 E lies in degree square E028S25. The fractions .74 and .19 fall in its
    // south-western half-degree square C, and the remainders .24 and .19 in the north-western
    // quarter A of that.
    EXPECT_EQ(Count("Plots", "[GridOfMap]='E028S25CA'"), 1);
    EXPECT_EQ(view->PlotsSet()->m_strFilter, "");
    EXPECT_EQ(view->PlotsSet()->m_PlotNumber, "P1");
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("FilterCriterion", "FilterPlotsKindOf", ""),
              "FilterNoPlots");
    EXPECT_EQ(host->Texts(), QStringList{"Done"});
    ASSERT_FALSE(probe.codes.empty());
    EXPECT_EQ(probe.codes.back(), CH_EDIT_MANY);
    EXPECT_EQ(probe.hints.back().m_strPlotNumber, "P1");
    EXPECT_EQ(probe.hints.back().m_nRecordID, view->PlotsSet()->m_ID);
    EXPECT_TRUE(probe.hints.back().m_varBookmark.has_value());

    // Co-ordinates from the grid reach the plot's species records silently: one "Done".
    host->ClearMessages();
    Exec("UPDATE [Plots] SET [GridOfMap]='2528CA' WHERE [PlotNumber]='P2'");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P2','20240601','Poa')");
    view->PlotsSet()->m_strFilter = "[PlotNumber]='P2'";
    view->PlotsSet()->Requery();
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        static_cast<CDialogInfo&>(d).m_bCheckTwo = 0;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(33571));
    EXPECT_EQ(host->Texts(), QStringList{"Done"});
    EXPECT_EQ(Count("Plots", "[PlotNumber]='P2' AND [LatiDecimalDegreeCenterPoint]<-25"), 1);
    EXPECT_EQ(Count("Species", "[PlotNumber]='P2' AND [Latitude]<-25"), 1);
    view->GetDocument()->RemoveView(&probe);
}
