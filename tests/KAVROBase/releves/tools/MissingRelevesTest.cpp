// Relevés added for the plot numbers and dates of other tables that have none.
#include "ToolsFixture.h"

#include "platform/Profile.h"

using namespace relevestest;
using namespace relevestools;

TEST_F(RelevesFormTest, MissingRelevésOfOneTableAreAddedMarkedAndShown)
{
    for (const char* name : {"Poa annua", "Festuca", "Poa annua"})
        Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P2', '20260101', '%1')")
                 .arg(QLatin1String(name)));
    // The number plot number + "." + date is taken: it is made unique.
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('P1', '20990101', 'P2.20260101')");
    QString caption;
    AnswerInfo(*host, -1, &caption);
    ASSERT_TRUE(main->SendCommand(33221));
    EXPECT_EQ(caption, "Check and insert releves [Species]");
    EXPECT_EQ(host->LastText(), "Done\nOne record has been inserted.");
    EXPECT_EQ(host->Messages().back().caption, "Check [Species]");
    EXPECT_EQ(Count("Releves", "[PlotNumber]='P2' AND [Date]='20260101' AND [JokerA]='NewFromSpecies'"), 1);
    EXPECT_NE(TextOf("SELECT [ReleveNumber] FROM [Releves] WHERE [JokerA]='NewFromSpecies'"), "P2.20260101");
    EXPECT_EQ(view->RelevesSet()->m_strFilter, "[JokerA]='NewFromSpecies'");
    EXPECT_EQ(view->RelevesSet()->GetRecordCount(), 1);
    Profile profile("KAVROBase");
    EXPECT_EQ(profile.GetString("FilterCriterion", "FilterRelevesKindOf", "?"), "FilterStandardReleves");
    EXPECT_EQ(profile.GetString("FilterStandardReleves", "Criterion01", "?"), "NewFromSpecies");
    EXPECT_EQ(profile.GetString("FilterStandardReleves", "CheckNotOne", "?"), "false");
    EXPECT_EQ(profile.GetInt("FilterStandardReleves", "SectionsNumber", 0), 1);

    // A second run clears the mark of the first and, adding nothing, keeps the filter.
    host->ClearMessages();
    AnswerInfo(*host);
    ASSERT_TRUE(main->SendCommand(33221));
    EXPECT_EQ(host->LastText(), "Done\nNo record has been inserted.");
    EXPECT_EQ(Count("Releves", "[JokerA]='NewFromSpecies'"), 0);
    EXPECT_EQ(view->RelevesSet()->m_strFilter, "[JokerA]='NewFromSpecies'");

    // An empty date is matched by an empty or missing one, else a relevé with it is added.
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P1', '', 'Festuca')");
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P2', NULL, 'Festuca')");
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('P1', NULL, 'P1 undated')");
    AnswerInfo(*host);
    ASSERT_TRUE(main->SendCommand(33221));
    EXPECT_EQ(host->LastText(), "Done\nOne record has been inserted.");
    EXPECT_EQ(Count("Releves", "[PlotNumber]='P2' AND [Date]='' AND [JokerA]='NewFromSpecies'"), 1);
}

TEST_F(RelevesFormTest, TheAllTablesCheckCountsOnlyTheTablesThatSucceeded)
{
    Exec("INSERT INTO [Habitats] ([PlotNumber], [Date]) VALUES ('P2', '20270101')");
    Exec("INSERT INTO [LowerPlants] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P2', '20270202', 'Bryum')");
    // The relevé of an animal is refused: that table's check fails and adds nothing.
    Exec("INSERT INTO [Animals] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P2', '20270303', 'Lepus')");
    AddRefusingTrigger("CREATE TRIGGER [RefuseAnimalMarks] BEFORE INSERT ON [Releves] WHEN NEW.[JokerA]='NewFromAnimals' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Exec("UPDATE [Plots] SET [Date]='20240601'");
    const int before = Count("Releves", "1=1");
    AnswerInfo(*host);
    ASSERT_TRUE(main->SendCommand(33270));
    EXPECT_TRUE(host->Texts().join('|').contains("refused"));
    const int added = Count("Releves", "1=1") - before;
    EXPECT_GE(added, 2);
    EXPECT_EQ(host->LastText(), "Done\n" + QString::number(added) + " records have been inserted.");
    EXPECT_EQ(host->Messages().back().caption, "Check all views");
    EXPECT_EQ(Count("Releves", "[JokerA]='NewFromHabitats' AND [Date]='20270101'"), 1);
    EXPECT_EQ(Count("Releves", "[JokerA]='NewFromLowerPlants' AND [Date]='20270202'"), 1);
    EXPECT_EQ(Count("Releves", "[Date]='20270303'"), 0);
    EXPECT_EQ(view->RelevesSet()->GetRecordCount(), added);
    EXPECT_EQ(Profile("KAVROBase").GetString("FilterStandardReleves", "Criterion01", "?"),
              "NewFromPlots;NewFromSpecies;NewFromIndividuals;NewFromHabitats;NewFromLandUses;NewFromLowerPlants;"
              "NewFromAnimals");

    // Nothing to add and a failing table: the run was not successful.
    host->ClearMessages();
    Exec("DELETE FROM [Habitats]");
    Exec("DELETE FROM [LowerPlants]");
    AnswerInfo(*host);
    ASSERT_TRUE(main->SendCommand(33270));
    EXPECT_EQ(host->LastText(), "Done\nThe action wasn't successful.");
}
