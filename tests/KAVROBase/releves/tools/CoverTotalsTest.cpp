// Bird's-eye covers from a single layer, and the structure's total cover from the species.
#include "ToolsFixture.h"

#include "platform/Profile.h"

using namespace relevestest;
using namespace relevestools;

namespace {

QString TotalCover(const char* releve)
{
    return TextOf(QStringLiteral("SELECT [Value] FROM [ReleveStructure] WHERE [ReleveNumber]='%1' "
                                 "AND [VegetationClass]='Total Cover' AND [LayerCode]='Birdview'")
                      .arg(QLatin1String(releve)));
}

} // namespace

// The command changes the grid and leaves the table alone; the last check reads the database and
// still finds the old 0.
TEST_F(RelevesFormTest, ASpeciesOfOneLayerTakesItsCoverAsTotalInTheGrid)
{
    // A total of 0 beside one filled layer of 12.5: the simple case, in which the layer's cover
    // becomes the total.
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [Birdview], [00500100]) "
         "VALUES ('P1', '20240601', 'Festuca', 0, 12.5)");
    // Two layers above 0, so there is no single cover to take over. The doubled apostrophe is
    // SQL's way to write one inside a string.
    Exec("UPDATE [Species] SET [00000005]=1, [00050015]=2, [Birdview]=3 WHERE [SpeciesName]='Carex d''Urville'");
    GoTo("P1", "20240601");
    CTableau& grid = view->SpeciesGrid();
    const int festuca = SpeciesRow("Festuca"), carex = SpeciesRow("Carex d'Urville");
    ASSERT_GT(festuca, 0);
    // The name "Poa annua" occurs more than once in this relevé, so the row is found by its cover
    // of 20.00 as well. If none matches, -1 remains and the ASSERT below stops the test.
    int grass2 = -1;
    for (int r = 1; r < view->SpeciesRows() - 1; ++r)
        if (view->SpeciesNameOfRow(r) == "Poa annua" && grid.GetCellText(r, 1) == "20.00")
            grass2 = r;
    ASSERT_GT(grass2, 0);
    ASSERT_TRUE(main->SendCommand(32938));
    EXPECT_EQ(grid.GetCellText(festuca, 1), "12.50");
    // Column 0 carries a flag for rows the command has changed; the row of "Carex d'Urville",
    // whose total was kept, has none.
    EXPECT_TRUE(grid.GetCellFlag(festuca, 0));
    EXPECT_EQ(grid.GetCellText(grass2, 1), "0.10");   // one layer above 0 replaces another total
    EXPECT_EQ(grid.GetCellText(carex, 1), "3.00");    // two layers: kept
    EXPECT_FALSE(grid.GetCellFlag(carex, 0));
    EXPECT_TRUE(view->IsInventoryModified());
    EXPECT_EQ(TextOf("SELECT [Birdview] FROM [Species] WHERE [SpeciesName]='Festuca' AND [Date]='20240601'"), "0");
}

TEST_F(RelevesFormTest, TheStructureTotalIsTheSpeciesSumAtMostAHundred)
{
    // P2.20240601 gets a stored total but has no species rows, so there is nothing to sum for it
    // in any of the runs below.
    Exec("INSERT INTO [ReleveStructure] ([ReleveNumber], [VegetationClass], [LayerCode], [Value]) "
         "VALUES ('P2.20240601', 'Total Cover', 'Birdview', '50')");
    // Only empty fields: the missing record of P1.20250601 is added, the others stay.
    AnswerInfo(*host, 1);
    ASSERT_TRUE(main->SendCommand(33755));
    EXPECT_EQ(TotalCover("P1.20240601"), "85");
    EXPECT_EQ(TotalCover("P1.20250601"), "4.00");
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(host->Messages().back().caption, "Fill total cover");
    // An answer of OK stores the state of the check box in the profile.
    EXPECT_EQ(Profile("KAVROBase").GetInt("FillGrandTotalCover", "BoxOne", -1), 1);

    // All fields: 10 + 20 + 0; a relevé without species records keeps its value.
    AnswerInfo(*host, 0);
    ASSERT_TRUE(main->SendCommand(33755));
    EXPECT_EQ(TotalCover("P1.20240601"), "30.00");
    EXPECT_EQ(TotalCover("P2.20240601"), "50");
    // 115 alone is beyond the limit, so the result is 100.00 whatever the other rows add.
    Exec("UPDATE [Species] SET [Birdview]=115 WHERE [FieldName]='grass 1'");
    AnswerInfo(*host, 0);
    ASSERT_TRUE(main->SendCommand(33755));
    EXPECT_EQ(TotalCover("P1.20240601"), "100.00");
    // A sum of 0 deletes the record and adds none.
    Exec("UPDATE [Species] SET [Birdview]=0 WHERE [PlotNumber]='P1'");
    AnswerInfo(*host, 0);
    ASSERT_TRUE(main->SendCommand(33755));
    EXPECT_EQ(TotalCover("P1.20240601"), "<none>");
    EXPECT_EQ(TotalCover("P1.20250601"), "<none>");

    // Cancel changes nothing, the box's state included.
    const QString before = Dump("ReleveStructure");
    // The box is set to 1 before cancelling, while the last run answered with OK stored 0. Finding
    // 0 afterwards shows that the cancelled state was not written.
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        static_cast<CDialogInfo&>(d).m_bCheckOne = 1;
        return ui::Answer::Cancel;
    });
    ASSERT_TRUE(main->SendCommand(33755));
    EXPECT_EQ(Dump("ReleveStructure"), before);
    EXPECT_EQ(Profile("KAVROBase").GetInt("FillGrandTotalCover", "BoxOne", -1), 0);
}

TEST_F(RelevesFormTest, TheStructureTotalOfAFilterWithoutRelevésDoesNothingAndSaysNothing)
{
    // The filter's relevés were changed elsewhere since the form applied it.
    view->ApplyReleveFilter("[Notes]='n'");
    // The change goes past the form, whose filter still asks for the note 'n'. No relevé matches
    // it any more when the command runs.
    Exec("UPDATE [Releves] SET [Notes]='x'");
    const QString before = Dump("ReleveStructure");
    host->ClearMessages();
    AnswerInfo(*host, 0);
    ASSERT_TRUE(main->SendCommand(33755));
    EXPECT_EQ(Dump("ReleveStructure"), before);
    EXPECT_TRUE(host->Messages().empty()) << host->LastText().toStdString();
    // The state of the box is stored even though nothing was there to fill; had it not been
    // written, the default of -1 would come back.
    EXPECT_EQ(Profile("KAVROBase").GetInt("FillGrandTotalCover", "BoxOne", -1), 0);
}
