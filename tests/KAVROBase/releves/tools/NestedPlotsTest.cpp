// The nesting rule of an observatory hectare: 10 x 10 m in 20 x 50 m in 100 x 100 m.
#include "ToolsFixture.h"

using namespace relevestest;
using namespace relevestools;

namespace {

class NestedPlotsTest : public RelevesFormTest {
protected:
    void SetUp() override
    {
        RelevesFormTest::SetUp();
        // P1 is 100 square metres: out of the way.
        Exec("UPDATE [Plots] SET [PlotSize]=50 WHERE [PlotNumber]='P1'");
        Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('S1')");
        struct Plot {
            const char* number;
            int hectare;
            double size;
        };
        // Hectare 3 of S1 with its three plots (sizes at the ends of their classes), a plot
        // of no class, and hectare 4 with a 20 x 50 m plot only.
        const Plot plots[] = {{"H10", 3, 100.05}, {"H20", 3, 999.95}, {"H100", 3, 10000}, {"X10", 3, 100.2}, {"G20", 4, 1000}};
        for (const Plot& p : plots) {
            Exec(QStringLiteral("INSERT INTO [Plots] ([PlotNumber], [KavObs], [KavHa], [PlotSize]) VALUES ('%1', 'S1', %2, %3)")
                     .arg(QLatin1String(p.number)).arg(p.hectare).arg(p.size));
            Exec(QStringLiteral("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('%1', '20240601', '%1')")
                     .arg(QLatin1String(p.number)));
        }
        const char* species[][2] = {{"H10", "Poa annua"}, {"H10", "Festuca"}, {"H20", "Poa annua"},
                                    {"H20", "Festuca"},   {"H100", "Poa annua"}, {"X10", "Lepus"}, {"G20", "Festuca"}};
        for (auto [plot, name] : species)
            Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('%1', '20240601', '%2')")
                     .arg(QLatin1String(plot), QLatin1String(name)));
        Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [LifeForm], [Remarks], [Birdview], [00000005], "
             "[Abundance], [CollectionNumber]) VALUES ('H10', '20240601', 'Bryum', 'Hydr', 'wet', 5, 5, '3', 'C9')");
        view->RelevesSet()->Requery();
    }
    QStringList Row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells << view->KitTableau().GetCellText(r, c);
        return cells;
    }
    static const char* MissingHectareText()
    {
        return "Plot [S1,4,100mx100m] is missing\nYes:\tFurther messages will be shown\n"
               "No:\tFurther messages will not be shown\nCancel:\tAbort the check utility";
    }
};

} // namespace

TEST_F(NestedPlotsTest, TheCheckListsTheSpeciesMissingInTheSurroundingPlot)
{
    AnswerInfo(*host);
    host->QueueAnswer(ui::Answer::No);
    ASSERT_TRUE(main->SendCommand(32902));
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, MissingHectareText());
    EXPECT_EQ(host->Messages()[0].caption, "Consistency");
    CTableau& t = view->KitTableau();
    EXPECT_EQ(t.GetCellText(0, 0), "The following species names are missing in the relevés!");
    EXPECT_EQ(Row(1).join('|'), "Obs.|Hec.|Size|PNo.|Date|Species name");
    EXPECT_EQ(Row(2).join('|'), "S1|3|20x50|H20|20240601|Bryum");
    EXPECT_EQ(Row(3).join('|'), "S1|3|100x100|H100|20240601|Festuca");
    EXPECT_EQ(t.GetCellText(4, 0), "There are 2 inconsistencies.");
    EXPECT_EQ(t.GetCellRect(2, 5).top, 46);
    EXPECT_EQ(t.GetCellRect(4, 0).right, 550);
    EXPECT_EQ(t.GetCellColour(3, 2), 0xFFFFFFu);

    // The 20 x 50 m plot without a relevé at the date: every species is missing there.
    host->ClearMessages();
    Exec("UPDATE [Species] SET [Date]='20240602' WHERE [PlotNumber]='H20'");
    view->GetParentFrame()->ActivateFrame();   // the list took the focus
    main->RecalcActiveView();
    AnswerInfo(*host);
    host->QueueAnswer(ui::Answer::No);
    ASSERT_TRUE(main->SendCommand(32902));
    // The species of a relevé in the order of the table.
    EXPECT_EQ(Row(2).join('|'), "S1|3|20x50|H20|20240601|Poa annua");
    EXPECT_EQ(Row(3).join('|'), "S1|3|20x50|H20|20240601|Festuca");
    EXPECT_EQ(Row(4).join('|'), "S1|3|20x50|H20|20240601|Bryum");
    EXPECT_EQ(t.GetCellText(5, 0), "There are 3 inconsistencies.");
}

TEST_F(NestedPlotsTest, GeneratingAddsTheMissingSpeciesUpToTheHectareOnce)
{
    AnswerInfo(*host);
    ASSERT_TRUE(main->SendCommand(32950));
    EXPECT_EQ(host->Texts(), QStringList{"Done"});   // no question for the missing plot
    EXPECT_EQ(Joined("SELECT [SpeciesName] AS v FROM [Species] WHERE [PlotNumber]='H20' ORDER BY v"),
              "Bryum Festuca Poa annua");
    // Carried on through the 20 x 50 m plot in the second pass.
    EXPECT_EQ(Joined("SELECT [SpeciesName] AS v FROM [Species] WHERE [PlotNumber]='H100' ORDER BY v"),
              "Bryum Festuca Poa annua");
    EXPECT_EQ(TextOf("SELECT [LifeForm] || '|' || [Remarks] || '|' || [Birdview] || '|' || [00000005] || '|' || "
                     "[Abundance] || '|' || [CollectionNumber] || '|' || [Date] FROM [Species] "
                     "WHERE [PlotNumber]='H20' AND [SpeciesName]='Bryum'"),
              "Hydr|wet|0.0|0.0|||20240601");
    EXPECT_EQ(Count("Species", "[PlotNumber]='X10'"), 1);

    const QString before = Dump("Species");
    host->ClearMessages();
    AnswerInfo(*host);
    ASSERT_TRUE(main->SendCommand(32950));
    EXPECT_EQ(Dump("Species"), before);

    // Nothing missing any more: the list says so.
    AnswerInfo(*host);
    host->QueueAnswer(ui::Answer::No);
    ASSERT_TRUE(main->SendCommand(32902));
    EXPECT_EQ(view->KitTableau().GetCellText(2, 0), "There are 0 inconsistencies.");
}
