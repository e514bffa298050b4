// The steps from 20070809 to 20081119, each on the fixture at its version.
#include "StepTest.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "schema/DBStructureFunctions.h"

using test::StepTest;

TEST_F(StepTest, Step20070905DeletesTheOldPlotFieldsTheTableHas)
{
    At("20070905");
    AddField("Plots", "Gradient");
    AddField("Habitat", "USE");
    ASSERT_TRUE(Fields("Plots").join(',').contains("Gradient"));
    ASSERT_TRUE(Run("20070905")) << reason.toStdString();
    EXPECT_FALSE(Fields("Plots").join(',').contains("Gradient"));
    EXPECT_FALSE(Fields("Habitat").join(',').contains("USE "));
    EXPECT_EQ(Mark(), "20071024");
}

// The widened and redefined fields are not looked for first: a table without one fails the step,
// which leaves the file as it was.
TEST_F(StepTest, StepsNeedTheFieldsTheyRedefine)
{
    struct Case {
        const char* version;
        const char* table;
        const char* field;
    } cases[] = {
        {"20070822", "Specimen", "External_FNR"},
        {"20071024", "Species", "Remarks"},
        {"20080128", "Habitat", "Gravel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        TearDownFile();
        At(c.version);
        {
            dao::Database db;
            db.Open(Path());
            dao::TableDef td(db);
            td.Open(c.table);
            td.DeleteField(c.field);
        }
        EXPECT_FALSE(Run(c.version));
        EXPECT_TRUE(reason.contains(QStringLiteral("the field [%1] of [%2] cannot be redefined").arg(c.field, c.table)))
            << reason.toStdString();
        EXPECT_EQ(Mark(), c.version);
    }
}

TEST_F(StepTest, Step20071024FillsTheCountriesAndFamiliesAndTiesThemToTheirRecords)
{
    At("20071024");
    Exec({"INSERT INTO Plots (PNR, Country) VALUES ('K1', ' Kenya')", "INSERT INTO Plots (PNR, Country) VALUES ('K2', 'Kenya ')",
          "INSERT INTO Plots (PNR, Country) VALUES ('K3', 'O''Hara')", "INSERT INTO Plots (PNR, Country) VALUES ('K4', ' Kenya')",
          "INSERT INTO Plots (PNR, Country) VALUES ('K5', 'O''Hara')", "INSERT INTO Plots (PNR, Country) VALUES ('K6', '')",
          "INSERT INTO Plots (PNR, Country) VALUES ('K7', '')"});
    ASSERT_TRUE(Run("20071024")) << reason.toStdString();
    // A country the table lacks is trimmed, an empty or Null one becomes "unknown"; each
    // term once, however often it comes.
    EXPECT_LINES(Rows("SELECT DISTINCT Country FROM Plots ORDER BY Country"),
                 {"Côte d'Ivoire", "Kenya", "Namibia", "O'Hara", "unknown"});
    EXPECT_LINES(Rows("SELECT Country FROM Countries ORDER BY Country"),
                 {"Côte d'Ivoire", "Kenya", "Namibia", "O'Hara", "unknown"});
    const QStringList relations = Relations();
    EXPECT_TRUE(relations.contains("Countries.Country -> Plots.Country"));
    EXPECT_TRUE(relations.contains("Family.Family -> Taxa.Family"));
}

TEST_F(StepTest, Step20071024FailsWholeWhenTheCountriesCannotBeTied)
{
    At("20071024");
    Exec({"INSERT INTO Family (Family) VALUES ('Fabaceae')", "INSERT INTO Plots (PNR, Country) VALUES ('K1', ' Kenya')"});
    EXPECT_FALSE(Run("20071024"));
    EXPECT_TRUE(reason.startsWith("UpdateStep20071024: the unique index [Family] of [Family] cannot be made"))
        << reason.toStdString();
    EXPECT_EQ(Mark(), "20071024");
    // Nothing of the countries' fill before it is kept.
    EXPECT_EQ(Rows("SELECT Country FROM Plots WHERE PNR='K1'"), QStringList{" Kenya"});
    EXPECT_FALSE(Relations().contains("Countries.Country -> Plots.Country"));
}

TEST_F(StepTest, Step20080408StopsAtAnEmptyCountryAndPassesAnExistingRelation)
{
    At("20080408");
    // The relation made in 20071024 is there: nothing to do.
    ASSERT_TRUE(Run("20080408")) << reason.toStdString();
    EXPECT_TRUE(host->Texts().isEmpty());

    // Without it: a Null country is passed over, an empty one stops the step.
    TearDownFile();
    At("20080408");
    {
        dao::Database db;
        db.Open(Path());
        CDBStructureFunctions::DeleteRelation(db, "Countries", "Plots");
        db.Execute("UPDATE Plots SET Country = NULL WHERE PNR = 'P2'");
        db.Execute("UPDATE Plots SET Country = '' WHERE PNR = 'P3'");
    }
    EXPECT_FALSE(Run("20080408"));
    EXPECT_LINES(host->Texts(), {"Error 392679: The field 'Plots.Country' is empty.\nThis isn't a valid entry."});
    EXPECT_EQ(Mark(), "20080408");
    Exec({"UPDATE Plots SET Country = 'Chad' WHERE PNR = 'P3'"});
    ASSERT_TRUE(Run("20080408")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT Country FROM Countries WHERE Country = 'Chad'"), {"Chad"});
    EXPECT_TRUE(Relations().contains("Countries.Country -> Plots.Country"));
}

TEST_F(StepTest, Step20080428GivesEmptyLookupsTheirTermsWithoutLosingRecords)
{
    At("20080428");
    Exec({"INSERT INTO Taxa (SpeciesName, Family) VALUES ('Poa annua', NULL)",
          "INSERT INTO Plots (PNR) VALUES ('')",
          "INSERT INTO Species (PNR, SpeciesName) VALUES ('', 'Poa annua')",
          "INSERT INTO ReleveHeader (PNR) VALUES ('')",
          "UPDATE Habitat SET TextureClassByAnalysis='\"-', MicrostructureClass='--', ColorField=NULL"});
    ASSERT_TRUE(Run("20080428")) << reason.toStdString();
    EXPECT_EQ(Rows("SELECT Family FROM Taxa WHERE SpeciesName='Poa annua'"), QStringList{"unknown"});
    EXPECT_EQ(Rows("SELECT PNR FROM Species WHERE SpeciesName='Poa annua'"), QStringList{"unspecified"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Plots WHERE PNR=''").value(0), "0");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ReleveHeader WHERE PNR=''").value(0), "0");
    EXPECT_LINES(Rows("SELECT DISTINCT TextureClassByAnalysis, MicrostructureClass, ColorField FROM Habitat"),
                 {"--|--|unknown"});
    EXPECT_LINES(Rows("SELECT Endemism FROM Endemism WHERE Endemism IN ('unknown', 'not endemic') ORDER BY 1"),
                 {"not endemic", "unknown"});
    EXPECT_LINES(host->Texts(), {"Message 221480: 1 taxa and specimens without a family now have the family "
                                 "'unknown'; 1 records of plots without a plot number now belong to the plot "
                                 "'unspecified'."});
}

TEST_F(StepTest, Step20080428FillsOnlyTheEmptyTraitsAndNamesTheRecordItCannotChange)
{
    // Records of old, written before the fields refused empty values.
    At("20080428");
    Exec({"DROP TRIGGER \"kavro_tr_Species.i\"",
          "INSERT INTO Species (PNR, SpeciesName, LifeForm, GrowthForm) VALUES ('P1', 'Poa annua', '', 'tree')",
          "INSERT INTO Species (PNR, SpeciesName, LifeForm, GrowthForm) VALUES ('P1', 'Poa alpina', 'herb', '')"});
    ASSERT_TRUE(Run("20080428")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT SpeciesName, LifeForm, GrowthForm FROM Species "
                      "WHERE SpeciesName IN ('Poa annua', 'Poa alpina') ORDER BY SpeciesName"),
                 {"Poa alpina|herb|unknown", "Poa annua|unknown|tree"});
    TearDownFile();

    // Two empty traits that a unique index keeps apart: the second record is named.
    // Records of old, written before the fields refused empty values.
    At("20080428");
    Exec({"DROP TRIGGER \"kavro_tr_Species.i\"",
          "INSERT INTO Species (PNR, SpeciesName, LifeForm, GrowthForm) VALUES ('P1', 'Poa annua', '', 'tree')",
          "INSERT INTO Species (PNR, SpeciesName, LifeForm, GrowthForm) VALUES ('P1', 'Poa alpina', NULL, '')",
          "CREATE UNIQUE INDEX OneLifeForm ON Species (LifeForm) WHERE SpeciesName IN ('Poa annua', 'Poa alpina')"});
    EXPECT_FALSE(Run("20080428"));
    EXPECT_TRUE(reason.startsWith("UpdateStep20080428: the record [ID] ") && reason.contains(" of [Species] cannot be changed"))
        << reason.toStdString();
}

TEST_F(StepTest, Step20080606TurnsTheMicroTopographyIntoLandscapesAndMergesTheNotes)
{
    At("20080606");
    Exec({"UPDATE Plots SET REMARKS='general', NotesCommon='  common  ', HabitatDescription='' WHERE PNR='P1'",
          "UPDATE Plots SET REMARKS=NULL, NotesCommon='common', HabitatDescription='habitat' WHERE PNR='P2'",
          "UPDATE Plots SET REMARKS=' ', NotesCommon=NULL, HabitatDescription=' ' WHERE PNR='P3'"});
    ASSERT_TRUE(Run("20080606")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT PNR, NotesGeneral FROM Plots WHERE PNR IN ('P1', 'P2', 'P3') ORDER BY PNR"),
                 {"P1|general; common", "P2|common; habitat", "P3|"});
    const QString plots = Fields("Plots").join(',');
    EXPECT_FALSE(plots.contains("NotesCommon"));
    EXPECT_FALSE(plots.contains("HabitatDescription"));
    EXPECT_TRUE(Tables().contains("Landscape"));
    EXPECT_TRUE(Relations().contains("Landscape.Landscape -> Plots.Landscape"));
    EXPECT_EQ(Rows("SELECT DISTINCT PlantFormation || SpecVegPatterns FROM Releves"), QStringList{"unknownunknown"});
}

TEST_F(StepTest, Step20080915KeepsACollectionsTableWithData)
{
    struct Case {
        const char* rows;
        bool deleted;
    };
    for (const Case& c : {Case{"INSERT INTO Collections (SpeciesName, SpNameOriginal) VALUES ('unknown', 'unknown')", true},
                          Case{"INSERT INTO Collections (SpeciesName, SpNameOriginal) VALUES ('Poa annua', 'unknown')", false}}) {
        SCOPED_TRACE(c.rows);
        At("20080915");
        Exec({c.rows});
        EXPECT_EQ(Run("20080915"), c.deleted) << reason.toStdString();
        EXPECT_EQ(Tables().contains("Collections"), !c.deleted);
        EXPECT_EQ(Tables().contains("Families"), c.deleted);
        if (!c.deleted) {
            ASSERT_EQ(host->Texts().size(), 1);
            EXPECT_TRUE(host->Texts()[0].startsWith("Operation not completed!\nKAVROUpdate cannot delete the table "
                                                    "[Collections] because it contains any data.\n"));
            EXPECT_EQ(Mark(), "20080915");
        }
        TearDownFile();
    }
}
