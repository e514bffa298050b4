// The steps from 20081119 to 20091127, each on the fixture at its version.
#include "StepTest.h"

#include "dao/Database.h"
#include "schema/DBStructureFunctions.h"

using test::StepTest;

TEST_F(StepTest, Step20081119MakesTheCoverTranslationFromTheCatalog)
{
    At("20081119");
    ASSERT_TRUE(Run("20081119")) << reason.toStdString();
    EXPECT_TRUE(Tables().contains("CoverTranslation"));
    EXPECT_FALSE(Fields("CoverTranslation").isEmpty());
    EXPECT_FALSE(Indexes("CoverTranslation").isEmpty());
}

TEST_F(StepTest, Step20090519ListsTheGeneraWhoseTaxaDifferInTheirFamily)
{
    At("20090519");
    Exec({"UPDATE Taxa SET Genus='Acacia'", "INSERT INTO Taxa (SpeciesName, Family) VALUES ('Nogenus', 'Fabaceae')",
          "INSERT INTO Taxa (SpeciesName, Family, Genus) VALUES ('Ziziphus x', NULL, ' Ziziphus ')"});
    ASSERT_TRUE(Run("20090519")) << reason.toStdString();
    // Each genus once, trimmed, with the family of its first taxon ("unknown" for none); a
    // taxon without genus adds nothing.
    EXPECT_LINES(Rows("SELECT Genus, Family FROM GeneraAndFamilies ORDER BY Genus"),
                 {"Acacia|Fabaceae", "Ziziphus|unknown"});
    EXPECT_LINES(host->Texts(), {"Message 392831: 1 genera have taxa of different families. Each genus keeps the "
                                 "family of its first taxon; the families were:\nAcacia: Fabaceae, Malvaceae"});
    EXPECT_FALSE(Fields("Taxa").join(',').contains("Family "));
    EXPECT_TRUE(Fields("Photographs").join(',').contains("Locality "));
}

TEST_F(StepTest, Step20090603SetsOnlyTheEmptyPlacesOfPhotographs)
{
    At("20090603");
    AddField("Photographs", "Country", 10, 30);
    Exec({"INSERT INTO Countries (Country) VALUES ('Botswana')",
          "UPDATE Photographs SET Country='Botswana' WHERE ID=(SELECT MIN(ID) FROM Photographs)"});
    ASSERT_FALSE(Rows("SELECT ID FROM Photographs").isEmpty());
    ASSERT_TRUE(Run("20090603")) << reason.toStdString();
    const QStringList countries = Rows("SELECT Country FROM Photographs ORDER BY ID");
    EXPECT_EQ(countries.value(0), "Botswana");
    EXPECT_TRUE(countries.mid(1).filter("unknown").size() == countries.size() - 1) << countries.join(',').toStdString();
    EXPECT_EQ(Rows("SELECT DISTINCT AdministrationUnit FROM Photographs"), QStringList{"unknown"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Countries WHERE Country='unknown'").value(0), "1");
    const QStringList relations = Relations();
    EXPECT_TRUE(relations.contains("Countries.Country -> Photographs.Country"));
    EXPECT_TRUE(relations.contains("AdministrationUnits.AdministrationUnit -> Photographs.AdministrationUnit"));
}

TEST_F(StepTest, Step20090619CleansTheColourFields)
{
    At("20090619");
    Exec({"UPDATE Habitats SET ColorField='unknown', ColorMunsellWetHue='10YR'"});
    ASSERT_TRUE(Run("20090619")) << reason.toStdString();
    EXPECT_EQ(Rows("SELECT DISTINCT ColorField || '|' || ColorMunsellDryHue || '|' || ColorMunsellWetHue FROM Habitats"),
              QStringList{"|unknown|10YR"});
}

TEST_F(StepTest, Step20090707MovesTheSynonymsOfTaxaIntoTheirNotes)
{
    At("20090707");
    AddField("Taxa", "SpeciesSynonym", 10, 110);
    Exec({"INSERT INTO Taxa (SpeciesName, SpeciesSynonym, Notes) VALUES ('T1', 'S1', NULL)",
          "INSERT INTO Taxa (SpeciesName, SpeciesSynonym, Notes) VALUES ('T2', 'S2', 'old')",
          "INSERT INTO Taxa (SpeciesName, SpeciesSynonym, Notes) VALUES ('T3', NULL, 'kept')",
          "INSERT INTO Taxa (SpeciesName, SpeciesSynonym, Notes) VALUES ('T4', 'S4', NULL)"});
    ASSERT_TRUE(Run("20090707")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT SpeciesName, Notes FROM Taxa WHERE SpeciesName IN ('T1', 'T2', 'T3', 'T4') ORDER BY SpeciesName"),
                 {"T1|Synonym: S1", "T2|old; Synonym: S2", "T3|kept", "T4|Synonym: S4"});
    EXPECT_FALSE(Fields("Taxa").join(',').contains("SpeciesSynonym"));
}

TEST_F(StepTest, Step20091115FillsTheTaxonomicTablesFromTheBuiltInList)
{
    At("20091115");
    Exec({"UPDATE Taxa SET Genus='Acacia' WHERE SpeciesName='Acacia mellifera'",
          "INSERT INTO GeneraAndFamilies (Genus, Family) VALUES ('Nosuchgenus', 'unknown')"});
    ASSERT_TRUE(Run("20091115")) << reason.toStdString();
    EXPECT_EQ(Rows("SELECT Family FROM GeneraAndFamilies WHERE Genus='Acacia'"), QStringList{"Fabaceae"});
    EXPECT_EQ(Rows("SELECT Family FROM GeneraAndFamilies WHERE Genus='Nosuchgenus'"), QStringList{"unknown"});
    EXPECT_EQ(Rows("SELECT [Order] FROM Families WHERE Family='Fabaceae'"), QStringList{"Fabales"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Orders WHERE [Order]='Fabales' AND Class<>'unknown'").value(0), "1");
}

TEST_F(StepTest, Step20091115FailsWholeOnAValueItCannotWrite)
{
    At("20091115");
    Exec({"UPDATE Taxa SET Genus='Acacia' WHERE SpeciesName='Acacia mellifera'"});
    {
        // A class field too short for "Magnoliopsida", the class of the Fabales.
        dao::Database db;
        db.Open(Path());
        CDBStructureFunctions::ChangeFieldDefinition(db, "Orders", "Class", "Class", dao::dbText, 8,
                                                     dao::dbVariableField, false, "unknown", true, 4);
    }
    EXPECT_FALSE(Run("20091115"));
    // The order came with the family before; its class is what cannot be written.
    EXPECT_TRUE(reason.startsWith("UpdateStep20091115: Error 213189:\nFamily = 'Fabaceae'\nOrder = 'Fabales'\n"))
        << reason.toStdString();
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_TRUE(host->Texts()[0].startsWith("Error 127538: Cannot write a value into the table field:\n"));
    EXPECT_EQ(Mark(), "20091115");
    EXPECT_TRUE(Rows("SELECT * FROM GeneraAndFamilies WHERE Genus='Acacia'").isEmpty());
}
