// The species form's numerical arrangement and a replacement that empties the filter.
#include "SpeciesFixture.h"
#include "app/KAVROBaseApp.h"
#include "dialogs/DialogOneComboBox.h"
#include "dialogs/DialogOneSpinField.h"
#include "platform/Profile.h"
#include "tableau/Tableau.h"

using namespace speciestest;

TEST_F(SpeciesTest, NumericalArrangementCutsThePlotNumberAddsTheOffsetAndSortsByIt)
{
    for (const char* n : {"A12345.1", "A1", "ABC"})
        Exec(QString("INSERT INTO [Plots] ([PlotNumber]) VALUES ('%1')").arg(n));
    Exec("UPDATE [Species] SET [PlotNumber]='A12345.1' WHERE [SpeciesName]='Poa annua'");
    Exec("UPDATE [Species] SET [PlotNumber]='A1' WHERE [SpeciesName]='Poa bulbosa'");
    Exec("UPDATE [Species] SET [PlotNumber]='ABC' WHERE [SpeciesName]='Stipa capensis'");
    view->SpeciesSet()->Requery();
    GoTo("Poa annua");
    QString caption, info, l1, l2, sample, help, section;
    host->ExpectDialog("CDialogOneSpinField", [&](ui::DialogBase& b) {
        auto& d = static_cast<CDialogOneSpinField&>(b);
        caption = d.m_strCaption;
        info = d.m_strInfo;
        l1 = d.m_strLabelOne;
        l2 = d.m_strLabelTwo;
        sample = d.m_strSample;
        help = d.m_strHelpStem;
        section = d.m_strSection;
        d.m_nFieldOne = 1;
        d.m_nFieldTwo = 0;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(33091));
    EXPECT_EQ(caption, "Arrange plots in numerical order");
    EXPECT_TRUE(info.startsWith("The function will interpret the plot number in the following way\n"));
    EXPECT_TRUE(info.endsWith("Therefore you can establish number circles.\n"));
    EXPECT_EQ(l1, "character(s) will be cut");
    EXPECT_EQ(l2, "offset");
    EXPECT_EQ(sample, "A12345.1");
    EXPECT_EQ(help, "ArrangeNumOrderPlotNumber");
    EXPECT_EQ(section, "ArrangeNumOrderSpecies");
    EXPECT_EQ(TextOf("SELECT [NumericOrder] FROM [Species] WHERE [SpeciesName]='Poa annua'"), "12345.1");
    EXPECT_EQ(TextOf("SELECT [NumericOrder] FROM [Species] WHERE [SpeciesName]='Poa bulbosa'"), "1");
    EXPECT_EQ(TextOf("SELECT [NumericOrder] FROM [Species] WHERE [SpeciesName]='Stipa capensis'"), "0");
    EXPECT_EQ(host->Messages().back().text, "Done");
    EXPECT_EQ(host->Messages().back().caption, "Arrange numerical order");
    Profile p(CKAVROBaseApp::kProgramName);
    EXPECT_EQ(p.GetString("SortCSpeciesSet", "EntryField0", ""), "Numerical order");
    EXPECT_EQ(p.GetString("SortCSpeciesSet", "EntryField1", ""), "Date");
    EXPECT_EQ(p.GetString("SortCSpeciesSet", "FieldSort", ""), "unchecked");
    EXPECT_EQ(p.GetInt("SortCSpeciesSet", "FieldsCount", 0), 2);
    EXPECT_EQ(view->SpeciesSet()->m_strSort, "[NumericOrder],[Date]");
    host->ClearMessages();
    // Two characters cut: "A1" is taken whole, "ABC" reads as 0.
    host->ExpectDialog("CDialogOneSpinField", [&](ui::DialogBase& b) {
        auto& d = static_cast<CDialogOneSpinField&>(b);
        d.m_nFieldOne = 2;
        d.m_nFieldTwo = 5;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(33091));
    EXPECT_EQ(TextOf("SELECT [NumericOrder] FROM [Species] WHERE [SpeciesName]='Poa bulbosa'"), "6");
    EXPECT_EQ(TextOf("SELECT [NumericOrder] FROM [Species] WHERE [SpeciesName]='Stipa capensis'"), "5");
    EXPECT_EQ(TextOf("SELECT [NumericOrder] FROM [Species] WHERE [SpeciesName]='Poa annua'"), "2350.1");
    host->ClearMessages();
    host->ExpectDialogCancel("CDialogOneSpinField");
    ASSERT_TRUE(main->SendCommand(33091));
    EXPECT_TRUE(host->Texts().isEmpty());
    // A filter without records: nothing to number.
    view->SpeciesSet()->m_strFilter = "[ID]<0";
    view->SpeciesSet()->Requery();
    ASSERT_TRUE(main->SendCommand(33090));
    EXPECT_EQ(host->Texts(), QStringList{"Error 477331: No record"});
}

TEST_F(SpeciesTest, AReplacementThatEmptiesTheFilterEndsWithoutFilterOnTheSameRecord)
{
    view->SpeciesSet()->m_strFilter = "[FieldName] LIKE 'Poa*'";
    view->SpeciesSet()->Requery();
    GoTo("Poa bulbosa");
    const int id = view->SpeciesSet()->m_ID;
    host->ExpectDialog("CDialogOneComboBox", [=](ui::DialogBase& base) {
        auto& d = static_cast<CDialogOneComboBox&>(base);
        for (int r = 0; r < d.m_nItems; ++r)
            if (d.m_pItems->GetCellText(r, 1) == "[FieldName]")
                d.m_nSelection = r;
        d.m_strEditOne = "Poa";
        d.m_strEditTwo = "Xoa";
        d.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(33501));
    EXPECT_EQ(view->SpeciesSet()->m_strFilter, "");
    EXPECT_EQ(view->SpeciesSet()->m_ID, id);
    Profile p(CKAVROBaseApp::kProgramName);
    EXPECT_EQ(p.GetString("FilterCriterion", "FilterSpeciesKindOf", ""), "FilterNoSpecies");
    EXPECT_EQ(p.GetString("FilterCriterion", "FilterNoSpecies", "x"), "");
    EXPECT_TRUE(host->Texts().filter("687351").isEmpty());
}
