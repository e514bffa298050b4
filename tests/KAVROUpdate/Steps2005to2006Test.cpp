// The steps from 20050919 to 20061030, each on the fixture at its version.
#include "StepTest.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "schema/DBStructureFunctions.h"

using test::StepTest;

namespace {

short Position(const QString& path, const QString& table, const QString& field)
{
    dao::Database db;
    db.Open(path);
    dao::TableDef td(db);
    td.Open(table);
    return td.GetFieldInfo(field).ordinalPosition;
}

} // namespace

TEST_F(StepTest, Step20050919GivesTheCountryThePositionOfTheKey)
{
    At("20050919");
    {
        // The key at a position of its own, so that the move shows.
        dao::Database db;
        db.Open(Path());
        dao::TableDef td(db);
        td.Open("Countries");
        dao::FieldInfo f = td.GetFieldInfo("ID");
        f.ordinalPosition = 3;
        td.AlterField("ID", f);
    }
    ASSERT_EQ(Position(Path(), "Countries", "Country"), 0);
    ASSERT_TRUE(Run("20050919")) << reason.toStdString();
    EXPECT_EQ(Position(Path(), "Countries", "Country"), 3);
    EXPECT_EQ(Position(Path(), "Countries", "ID"), 3);
}

TEST_F(StepTest, Step20060207KeepsTheNotesOfTheSynonyms)
{
    At("20060207");
    Exec({"INSERT INTO Synonyms (SpeciesSynonym, Notes) VALUES ('Acacia mellifera', 'seen at the pan')",
          "INSERT INTO Synonyms (SpeciesSynonym) VALUES ('Grewia flava')"});
    ASSERT_TRUE(Run("20060207")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT SpeciesSynonym, Notes FROM Synonyms ORDER BY ID"),
                 {"Acacia mellifera|seen at the pan", "Grewia flava|<null>"});
    EXPECT_TRUE(Fields("Synonyms").contains("Notes 10 255"));
}

TEST_F(StepTest, Step20060425FindsTheDistributionIndexMadeBefore)
{
    At("20060425");
    ASSERT_TRUE(Run("20060425")) << reason.toStdString();
    EXPECT_LINES(host->Texts(), {"The Index of the [DistributionCode] already exists. \n"
                                 "            A new index is not necessary. \n"
                                 "                Press 'OK' to continue"});
    EXPECT_EQ(Mark(), "20060510");
    EXPECT_TRUE(Fields("Distribution").contains("DistributionText 10 50"));
    EXPECT_FALSE(Fields("Species").join(',').contains("Distribution "));
    EXPECT_TRUE(Relations().contains("Distribution.DistributionCode -> SpeciesDistribution.DistributionCode"));
}

TEST_F(StepTest, Step20060510CodesTheLiteratureAndConvertsTheVulnerabilities)
{
    At("20060510");
    Exec({"DELETE FROM Species",
          "INSERT INTO Species (SpeciesName, Vulnerability) VALUES ('a', 'R')",
          "INSERT INTO Species (SpeciesName, Vulnerability) VALUES ('b', 'RR')",
          "INSERT INTO Species (SpeciesName, Vulnerability) VALUES ('c', 'LC')",
          "INSERT INTO Species (SpeciesName, Vulnerability) VALUES ('d', 'EN')",
          "INSERT INTO Species (SpeciesName, Vulnerability) VALUES ('g', '?" "?')",
          "INSERT INTO Species (SpeciesName, Vulnerability) VALUES ('h', 'R?')",
          "INSERT INTO Species (SpeciesName, Vulnerability) VALUES ('i', 'r')",
          "INSERT INTO Species (SpeciesName, Vulnerability) VALUES ('j', '')",
          "INSERT INTO Species (SpeciesName, Vulnerability) VALUES ('k', NULL)",
          "INSERT INTO Species (SpeciesName, Vulnerability) VALUES ('l', 'RR?')",
          "INSERT INTO Species (SpeciesName, Vulnerability) VALUES ('m', 'DD')"});
    ASSERT_TRUE(Run("20060510")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT SpeciesName || '=' || Vulnerability || '.' FROM Species ORDER BY SpeciesName"),
                 {"a=R  .", "b=RR .", "c=V  .", "d=unknown.", "g=?" "? .", "h=R? .", "i=unknown.", "j=unknown.",
                  "k=unknown.", "l=RR?.", "m=V  ."});
    EXPECT_LINES(Rows("SELECT LiteratureCode, LiteratureText FROM Literature ORDER BY ID"),
                 {"L000|Flora of Namibia", "L001|Smith & Jones's flora", "L002|"});
    EXPECT_TRUE(Relations().contains("Literature.LiteratureCode -> SpeciesLiterature.LiteratureCode"));
}

TEST_F(StepTest, Step20060523CitesTheSpecimensLiteratureByTheirCollectionNumbers)
{
    At("20060523");
    // Specimens with a date of their own, with the number of a dated species record, and
    // with the number of a species record without a date.
    Exec({"INSERT INTO Specimen (FNR, IDLiterature) VALUES ('F3', ' New flora')",
          "INSERT INTO Specimen (FNR, ChangeDate, IDLiterature) VALUES ('F4', '19990101', 'Flora of Namibia')",
          "INSERT INTO Specimen (FNR, IDLiterature) VALUES ('C1', 'Flora of Namibia')",
          "INSERT INTO Specimen (FNR) VALUES ('C2')",
          "INSERT INTO Distribution (DistributionCode, DistributionText) VALUES ('NA', 'Namibia')",
          "INSERT INTO SpeciesDistribution (SpeciesName, DistributionCode) VALUES ('Boscia albitrunca', 'NA')"});
    ASSERT_TRUE(Run("20060523")) << reason.toStdString();
    // Cleaned in both tables, so the specimen finds its literature again.
    EXPECT_LINES(Rows("SELECT LiteratureCode, LiteratureText FROM Literature ORDER BY ID"),
                 {"L000|Flora of Namibia", "L001|Smith and Jones\u00b4s flora", "L002|", "L003|New flora"});
    // A specimen without a date takes its species record's, else the version the step starts
    // from, and a second specimen of the number the next free date; its citations name it by
    // that key.
    EXPECT_LINES(Rows("SELECT FNR, ChangeDate FROM Specimen ORDER BY ID"),
                 {"F1|20060523", "F1|20060524", "F2|20060523", "F3|20060523", "F4|19990101", "C1|20030101",
                  "C2|20060523"});
    EXPECT_LINES(Rows("SELECT CollectionNumber, ChangeDate, LiteratureCode FROM SpecimenLiterature ORDER BY ID"),
                 {"F1|20060523|L001", "F2|20060523|L000", "F3|20060523|L003", "F4|19990101|L000",
                  "C1|20030101|L000"});
    EXPECT_FALSE(Fields("Specimen").join(',').contains("IDLiterature"));
    EXPECT_LINES(host->Texts(), {"There is a missing species in the table [Species]:\nBoscia albitrunca\n"
                                 "This species is needed to update the table [Species distribution]\n"
                                 "In table [Species] a record will be added.\n"});
    EXPECT_LINES(Rows("SELECT SpeciesName FROM Species WHERE SpeciesName = 'Boscia albitrunca'"),
                 {"Boscia albitrunca"});
    for (const char* r : {"Literature.LiteratureCode -> SpecimenLiterature.LiteratureCode",
                          "Species.SpeciesName -> SpeciesDistribution.SpeciesName",
                          "Species.SpeciesName -> SpeciesLiterature.SpeciesName"})
        EXPECT_TRUE(Relations().contains(r)) << r;
}

TEST_F(StepTest, Step20060630MakesTheEnglishTermsUnique)
{
    At("20060630");
    Exec({"UPDATE Geomorphology SET EnglishTerm = 'Dune' WHERE Geomorphology IN ('dune', 'pan')",
          "UPDATE Geomorphology SET EnglishTerm = '' WHERE Geomorphology = 'unknown'"});
    ASSERT_TRUE(Run("20060630")) << reason.toStdString();
    // The first of two equal terms that the walk reaches gives way; an empty one is numbered.
    EXPECT_LINES(Rows("SELECT Geomorphology, EnglishTerm FROM Geomorphology ORDER BY ID"),
                 {"unknown|Geomorph_0000", "dune|Dune_0000", "pan|Dune"});
    EXPECT_TRUE(Relations().contains("Geomorphology.EnglishTerm -> PlotMain.GeomorphETerm"));
}

TEST_F(StepTest, Step20060828StopsAtARenameThatFails)
{
    At("20060828");
    {
        dao::Database db;
        db.Open(Path());
        dao::TableDef td(db);
        td.Create("SpecOccurr");
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("x", dao::dbLong, 4, 1, false, "", false, 0));
        td.Append();
    }
    EXPECT_FALSE(Run("20060828"));
    ASSERT_EQ(host->Texts().size(), 2);
    EXPECT_TRUE(host->Texts()[0].startsWith("Message 466754, Object: 'CollMain':\n")) << host->Texts()[0].toStdString();
    EXPECT_EQ(host->Texts()[1], "Error 466722: Cannot rename table 'CollMain' to 'SpecOccurr'");
    // The step is undone whole: the file keeps its version and its names.
    EXPECT_EQ(Mark(), "20060828");
    EXPECT_TRUE(Tables().contains("PlotMain"));
}

TEST_F(StepTest, Step20060425NamesTheRootTypesTooLongForTheirNewField)
{
    At("20060425");
    Exec({"UPDATE Species SET RootType = 'deep taproots' WHERE SpeciesName = 'Acacia mellifera'"});
    EXPECT_FALSE(Run("20060425"));
    EXPECT_EQ(reason.toStdString(), "UpdateStep20060425: the field [RootType] of [Species] cannot be redefined with "
                                    "11 characters:\nrecord [ID] 1 holds 'deep taproots'");
    EXPECT_TRUE(Fields("Species").contains("RootType 10 20"));
}
