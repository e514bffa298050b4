// The steps from 20130909 to 20161103, each on the fixture at its version.
#include "StepTest.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "schema/DBStructureFunctions.h"

using test::StepTest;

namespace {

const char* const kCheckTail = "Please run the KAVROCheck tool after the update has finished. If there is something "
                               "wrong please call the support.";

} // namespace

TEST_F(StepTest, Step20130909MakesTheColourListAndTiesTheTaxaToIt)
{
    At("20130909");
    Exec({"UPDATE Taxa SET FlowerColour='yellow' WHERE SpeciesName='Acacia mellifera'",
          "UPDATE Taxa SET FlowerColour='' WHERE SpeciesName='Grewia flava'"});
    ASSERT_TRUE(Run("20130909")) << reason.toStdString();
    const QStringList colours = Rows("SELECT ID, ColourTerm, ColourRGB FROM Colours ORDER BY ID");
    ASSERT_EQ(colours.size(), 24);
    EXPECT_EQ(colours.front(), "1|unknown|0");
    EXPECT_EQ(colours.back(), "24|yellowish-orange|947949");
    EXPECT_EQ(Rows("SELECT Notes FROM Colours WHERE ColourTerm='green'").value(0), QStringLiteral("RAL 6037 Pure\u00A0green"));
    EXPECT_LINES(Rows("SELECT SpeciesName, FlowerColour1, FlowerColour2, FlowerType, SelfIncompatibility, FlowerWidthMean "
                      "FROM Taxa WHERE SpeciesName IN ('Acacia mellifera', 'Grewia flava') ORDER BY SpeciesName"),
                 {"Acacia mellifera|yellow|unknown|unknown|unknown|0.0", "Grewia flava|unknown|unknown|unknown|unknown|0.0"});
    const QStringList relations = Relations();
    EXPECT_TRUE(relations.contains("Colours.ColourTerm -> Taxa.FlowerColour1"));
    EXPECT_TRUE(relations.contains("Colours.ColourTerm -> Taxa.FlowerColour2"));
    EXPECT_TRUE(host->Texts().isEmpty());
}

// A colour table that exists is completed: its missing field, the built-in colours, the
// indexes and both relations; the taxa's new traits are filled all the same.
TEST_F(StepTest, Step20130909CompletesAColourTableThatExists)
{
    At("20130909");
    {
        dao::Database db;
        db.Open(Path());
        dao::TableDef td(db);
        td.Create("Colours");
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("ID", dao::dbLong, 4, 17, false, "", false, 1));
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("ColourTerm", dao::dbText, 50, 2, false, "unknown", true, 2));
        td.Append();
        db.Execute("INSERT INTO Colours (ColourTerm) VALUES ('golden')");
    }
    Exec({"UPDATE Taxa SET FlowerColour='golden' WHERE SpeciesName='Acacia mellifera'"});
    ASSERT_TRUE(Run("20130909")) << reason.toStdString();
    EXPECT_LINES(host->Texts(), {QStringLiteral("Message 845600: KAVROUpdate tried to insert a new table 'Colours', but "
                                                "such a table already exists. ") + kCheckTail});
    EXPECT_TRUE(Fields("Colours").contains("ColourRGB 4 4"));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Colours").value(0), "25");
    EXPECT_TRUE(Indexes("Colours").contains("ColourTerm 1 0"));
    EXPECT_TRUE(Relations().contains("Colours.ColourTerm -> Taxa.FlowerColour1"));
    EXPECT_EQ(Rows("SELECT DISTINCT FlowerType FROM Taxa"), QStringList{"unknown"});
}

TEST_F(StepTest, Step20151117GivesObservatoriesWithoutIdentifierDistinctOnes)
{
    At("20151117");
    // Old records without identifier, from before the field refused them.
    {
        dao::Database db;
        db.Open(Path());
        ASSERT_TRUE(CDBStructureFunctions::DeleteRelation(db, "Observatories", "Plots"));
        dao::TableDef td(db);
        td.Open("Observatories");
        td.DeleteIndex(QStringLiteral("ObservatoryID"));
        dao::FieldInfo f = td.GetFieldInfo(QStringLiteral("ObservatoryID"));
        f.required = false;
        f.allowZeroLength = true;
        td.AlterField(QStringLiteral("ObservatoryID"), f);
    }
    Exec({"DELETE FROM Observatories", "INSERT INTO Observatories (ObservatoryID) VALUES ('')",
          "INSERT INTO Observatories (ObservatoryID) VALUES (NULL)", "INSERT INTO Observatories (ObservatoryID) VALUES ('12')",
          "UPDATE Plots SET KavObs='12' WHERE PlotNumber='P1'", "UPDATE Plots SET KavObs=NULL WHERE PlotNumber<>'P1'"});
    ASSERT_TRUE(Run("20151117")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT ObservatoryID FROM Observatories ORDER BY ID"), {"unknown", "unknown_1", "12"});
    EXPECT_EQ(Rows("SELECT DISTINCT KavObs FROM Plots WHERE PlotNumber<>'P1'"), QStringList{"unknown"});
    EXPECT_TRUE(Relations().contains("Observatories.ObservatoryID -> Plots.KavObs"));
    EXPECT_TRUE(Fields("Observatories").contains("Notes 12 0"));
}

// The observatory name's default is written as the two hyphens it is compared with, so a
// database that has them is left alone.
TEST_F(StepTest, Step20160121WritesTheBareHyphensAsDefault)
{
    At("20160121");
    Exec({"UPDATE Habitats SET NumericOrder=1"});
    ASSERT_TRUE(Run("20160121")) << reason.toStdString();
    auto nameDefault = [this] {
        dao::Database db;
        db.Open(Path());
        dao::TableDef td(db);
        td.Open("Observatories");
        return td.GetFieldInfo(QStringLiteral("ObservatoryName")).defaultValue;
    };
    EXPECT_EQ(nameDefault(), "--");
    EXPECT_EQ(Rows("SELECT DISTINCT GramineaeCover || '|' || GramineaeHeight FROM Habitats"), QStringList{"0.0|0"});
    // Again on the result: only the fields' warnings, the definition stays.
    Exec({"UPDATE Settings SET Content='20160121' WHERE Kind='DBSTRUCTURE'"});
    ASSERT_TRUE(Run("20160121")) << reason.toStdString();
    EXPECT_EQ(nameDefault(), "--");
    ASSERT_EQ(host->Texts().size(), 2);
    EXPECT_EQ(host->Texts()[0], QStringLiteral("Message 546985: KAVROUpdate tried to insert a new field "
                                               "[Habitats.GramineaeCover], but such a field already exists. ")
                                    + kCheckTail);
}

TEST_F(StepTest, Step20160513FoldsTheOldColumnsIntoTheNotesAndAddsTheSoilColumns)
{
    At("20160513");
    for (const char* f : {"HabitatDescription", "WindIntensity", "WaterIntensity", "REMARKS", "Foto"})
        AddField("Habitats", f, 10, 50);
    Exec({"DELETE FROM Habitats",
          "INSERT INTO Habitats (PlotNumber, Notes, WindIntensity, WaterIntensity) VALUES ('P1', NULL, 'strong', 'unknown')",
          "INSERT INTO Habitats (PlotNumber, Notes, HabitatDescription, REMARKS) VALUES ('P2', 'dry slope', 'scree', "
          "'grazed')"});
    ASSERT_TRUE(Run("20160513")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT Notes FROM Habitats ORDER BY PlotNumber"),
                 {"WindIntensity: strong", "dry slope; HabitatDescription: scree; REMARKS: grazed"});
    const QString fields = Fields("Habitats").join(',');
    for (const char* gone : {"WindIntensity ", "WaterIntensity ", "HabitatDescription ", "REMARKS ", "Foto "})
        EXPECT_FALSE(fields.contains(gone)) << gone;
    EXPECT_EQ(Rows("SELECT DISTINCT TextureClassByHoriba || '|' || FineClayHoriba || '|' || Calcium FROM Habitats"),
              QStringList{"--|-1.0|-1.0"});
    EXPECT_TRUE(host->Texts().isEmpty());
}

// A soil column that exists is told of and taken as it is; the others are still made.
TEST_F(StepTest, Step20160513TakesAnExistingColumnAsItIs)
{
    At("20160513");
    AddField("Habitats", "FineClayHoriba", dao::dbDouble, 8);
    Exec({"UPDATE Habitats SET FineClayHoriba=3.5"});
    ASSERT_TRUE(Run("20160513")) << reason.toStdString();
    EXPECT_LINES(host->Texts(), {QStringLiteral("Message 984027: KAVROUpdate tried to insert a new field "
                                                "[Habitats.FineClayHoriba], but such a field already exists. ")
                                 + kCheckTail});
    EXPECT_EQ(Rows("SELECT DISTINCT FineClayHoriba || '|' || FineClaySediment || '|' || Calcium FROM Habitats"),
              QStringList{"3.5|-1.0|-1.0"});
    EXPECT_EQ(Mark(), "20160628");
}

TEST_F(StepTest, Step20160628AddsTheFreeColumnsThatAreMissing)
{
    At("20160628");
    AddField("Plots", "JokerA", 10, 25);
    Exec({"UPDATE Plots SET JokerA='x'"});
    ASSERT_TRUE(Run("20160628")) << reason.toStdString();
    for (const char* table : {"Plots", "Releves"})
        EXPECT_EQ(Rows(QStringLiteral("SELECT DISTINCT '[' || JokerA || '|' || JokerB || ']' FROM %1").arg(table)),
                  QStringList{"[|]"})
            << table;
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST_F(StepTest, Step20160810SplitsTheWorkNamesIntoParts)
{
    At("20160810");
    Exec({"INSERT INTO WorkNames (SpeciesName) VALUES ('Festuca ovina subsp. guestfalica')",
          "INSERT INTO WorkNames (SpeciesName) VALUES ('Aa bb cc dd ee')"});
    ASSERT_TRUE(Run("20160810")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT SpeciesName, Part_1, Part_2, Part_3, Part_4 FROM WorkNames WHERE SpeciesName IN "
                      "('Festuca ovina subsp. guestfalica', 'Aa bb cc dd ee', 'Grewia flava') ORDER BY SpeciesName"),
                 {"Aa bb cc dd ee|Aa|bb|cc|dd ee", "Festuca ovina subsp. guestfalica|Festuca|ovina|guestfalica|",
                  "Grewia flava|Grewia|flava||"});
    EXPECT_TRUE(Tables().contains("LowerPlants"));
    const QStringList relations = Relations();
    EXPECT_TRUE(relations.contains("Plots.PlotNumber -> LowerPlants.PlotNumber"));
    EXPECT_TRUE(relations.contains("WorkNames.SpeciesName -> LowerPlants.SpeciesName"));
}

// A lower-plants table that exists gets the fields, indexes and relations it lacks.
TEST_F(StepTest, Step20160810CompletesALowerPlantsTableThatExists)
{
    At("20160810");
    {
        dao::Database db;
        db.Open(Path());
        dao::TableDef td(db);
        td.Create("LowerPlants");
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("ID", dao::dbLong, 4, 17, false, "", false, 1));
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("PlotNumber", dao::dbText, 12, 2, false, "unspecified", true, 2));
        td.Append();
    }
    ASSERT_TRUE(Run("20160810")) << reason.toStdString();
    ASSERT_FALSE(host->Texts().isEmpty());
    EXPECT_EQ(host->Texts()[0], QStringLiteral("Message 605891: KAVROUpdate tried to insert a new table 'LowerPlants', "
                                               "but such a table already exists. ")
                                    + kCheckTail);
    EXPECT_EQ(Fields("LowerPlants").size(), 15);
    EXPECT_EQ(Indexes("LowerPlants").size(), 4);
    EXPECT_TRUE(Relations().contains("WorkNames.SpeciesName -> LowerPlants.SpeciesName"));
}

// A table that exists with a field of another type is refused, and nothing changes.
TEST_F(StepTest, Step20160810RefusesALowerPlantsTableOfOtherTypes)
{
    At("20160810");
    {
        dao::Database db;
        db.Open(Path());
        dao::TableDef td(db);
        td.Create("LowerPlants");
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("PlotNumber", dao::dbLong, 4, 1, false, "", false, 1));
        td.Append();
    }
    EXPECT_FALSE(Run("20160810"));
    EXPECT_TRUE(reason.contains("the table [LowerPlants] exists with fields that differ:\n[PlotNumber] is of type 4"))
        << reason.toStdString();
    EXPECT_EQ(Mark(), "20160810");
    EXPECT_EQ(Fields("LowerPlants").size(), 1);
}
