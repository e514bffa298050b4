// The steps from the oldest layout to 20110201 run one after the other on the fixture.
#include "OldestLayout.h"
#include "StepTest.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"

#include "UpdateChain.h"

#include "dao/Database.h"

#include <gtest/gtest.h>

TEST(StepsChain, RunsFromTheOldestLayoutTo20110201)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString path = dir.File("old.sqlite");
    test::BuildAtVersion(path, "20110201");
    EXPECT_EQ(update::StoredVersionMark(path).toStdString(), "20110201");
    // Only the two notices before 20070809: the orders that the families name are there
    // before the relation from the orders to the families is made.
    const QStringList texts = host->Texts();
    EXPECT_EQ(texts.size(), 2) << texts.join('\n').toStdString();
    dao::Database db;
    db.Open(path);
    bool tied = false;
    for (int i = 0; i < db.GetRelationCount(); ++i)
        tied = tied || db.GetRelationInfo(i).name == QLatin1StringView("OrdersToFamilies");
    EXPECT_TRUE(tied);
}

using test::StepTest;

// The plot numbers and species names under their new names, tied by the new relations.
TEST_F(StepTest, At20110201ThePlotNumbersAndSpeciesNamesAreTiedByRelations)
{
    At("20110201");
    const QStringList relations = Relations();
    for (const char* table : {"PlotAdditionalPoints", "Releves", "ReleveHeader", "Species", "Individuals", "Habitats",
                              "LandUses", "Photographs"})
        EXPECT_TRUE(relations.contains(QStringLiteral("Plots.PlotNumber -> %1.PlotNumber").arg(table))) << table;
    for (const char* table : {"Species", "Individuals", "Photographs"})
        EXPECT_TRUE(relations.contains(QStringLiteral("WorkNames.SpeciesName -> %1.SpeciesName").arg(table))) << table;
    for (const char* table : {"Plots", "Releves", "Species", "Photographs"})
        EXPECT_FALSE(Fields(table).join(',').contains("PNR ")) << table;
    EXPECT_TRUE(Tables().contains("Genera"));
    EXPECT_FALSE(Tables().contains("GeneraAndFamilies"));
    EXPECT_EQ(Rows("SELECT Content FROM Settings WHERE Kind='PRODUCT'"), QStringList{"KAVROBase"});
}
