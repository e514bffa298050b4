// The steps from 20061030 to 20070809, each on the fixture at its version.
#include "StepTest.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "schema/DBStructureFunctions.h"

using test::StepTest;

TEST_F(StepTest, Step20061030GivesTheVegetationClassesTheirNewTerms)
{
    At("20061030");
    Exec({"INSERT INTO ReleveHeader (PNR, Date, VegetationClass) VALUES ('P2', '20030102', 'e.g. Taxa')",
          "INSERT INTO ReleveHeader (PNR, Date, VegetationClass) VALUES ('P2', '20030102', 'Shrubs')"});
    ASSERT_TRUE(Run("20061030")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT VegetationClass FROM ReleveHeader ORDER BY ID"),
                 {"Total Cover", "Herbaceous perennial", "unknown", "Free text", "unknown"});
}

TEST_F(StepTest, Step20070104GivesTheTablesTheirNamesAndMakesTheReleves)
{
    At("20070104");
    ASSERT_TRUE(Run("20070104")) << reason.toStdString();
    const QStringList tables = Tables();
    for (const char* name : {"Taxa", "Plots", "LandUse", "TaxaDistribution", "TaxaLiterature", "Species", "Releves"})
        EXPECT_TRUE(tables.contains(name)) << name;
    for (const char* name : {"PlotData", "PlotLandUse", "SpeciesDistribution", "SpeciesLiterature", "SpecOccurr"})
        EXPECT_FALSE(tables.contains(name)) << name;
    EXPECT_TRUE(Rows("SELECT * FROM Releves").isEmpty());
    EXPECT_LINES(Indexes("Releves"), {"ID 1 1", "ReleveNumber 1 0", "PNR 0 0", "Date 0 0"});
    // The species records kept their plot numbers under the new name.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Species WHERE Abundance IS NOT NULL").value(0), "4");
}

TEST_F(StepTest, Step20070105MakesARelevePerPlotAndDateInUse)
{
    At("20070105");
    // Only trailing blanks go: the leading one stays when the relevé is looked for.
    Exec({"INSERT INTO Plots (PNR, Date) VALUES (' P7 ', '20030107')",
          "INSERT INTO Habitat (PNR, Date) VALUES (' P7 ', '20030107')"});
    ASSERT_TRUE(Run("20070105")) << reason.toStdString();
    const char* const tables[] = {"Plots", "Habitat", "LandUse", "Species", "Individuals", "ReleveHeader",
                                  "Photographs"};
    for (int n = 1; n <= 7; ++n) {
        const QString line = QStringLiteral("..construction of releve numbers of table [%1]..\nStep: %2 of 8 steps.")
                                 .arg(QLatin1StringView(tables[n - 1]))
                                 .arg(n);
        EXPECT_TRUE(shown.contains(line)) << line.toStdString();
    }
    EXPECT_TRUE(shown.contains("..construction of releve numbers of table [Plots]..\nStep: 1 of 8 steps.\n"
                               " record: 1 of 6"));
    // Plot numbers lose their trailing blanks; a date that is empty or Null gives one relevé.
    EXPECT_LINES(Rows("SELECT PNR, Date, ReleveNumber, ResponsiblePerson, Fieldbook FROM Releves ORDER BY ID"),
                 {"P1|20030101|P1.20030101|KB|FB 2003", "P2|20030102|P2.20030102|JO|unknown",
                  "P3||P3.|unknown|unknown", "P'4||P'4.|unknown|unknown", " P7|20030107| P7.20030107|unknown|unknown",
                  "P2|20030105|P2.20030105|JO|unknown"});
    EXPECT_LINES(Rows("SELECT PNR FROM Habitat WHERE Date = '20030107'"), {" P7"});
    EXPECT_LINES(Rows("SELECT DISTINCT PNR FROM Species ORDER BY PNR"), {"P'4", "P1", "P2"});
}

TEST_F(StepTest, Step20070105NamesTheTableOfARecordWithoutAPlot)
{
    At("20070105");
    Exec({"INSERT INTO Habitat (PNR, Date) VALUES ('P9', '20030109')"});
    EXPECT_FALSE(Run("20070105"));
    EXPECT_TRUE(reason.startsWith("UpdateStep20070105: no relevé can be made for [Habitat], record: 2 of 2:\n"))
        << reason.toStdString();
    EXPECT_EQ(Mark(), "20070105");
}

TEST_F(StepTest, Step20070106ListsThePersonsAndFieldBooksItRemoves)
{
    At("20070106");
    ASSERT_TRUE(Run("20070106")) << reason.toStdString();
    EXPECT_LINES(host->Texts(),
                 {"Message 286751: The responsible persons and field books of the plots, habitats, land uses, "
                  "species records and individuals are now kept in the relevés, one of each for a plot and date.\n"
                  "2 records name another person or field book than the relevé of their plot and date; these "
                  "names are removed:\n"
                  "[Habitat] [ID] 1, plot 'P1', date '20030101': field book 'FB soil' (relevé: 'FB 2003')\n"
                  "[Species] [ID] 2, plot 'P1', date '20030101': person 'JO' (relevé: 'KB')"});
    for (const char* table : {"Plots", "Habitat", "LandUse", "Species", "Individuals"}) {
        const QString fields = Fields(table).join(',');
        EXPECT_FALSE(fields.contains("ResponsiblePerson")) << table;
        EXPECT_FALSE(fields.contains("Fieldbook")) << table;
    }
}

TEST_F(StepTest, Step20070107TurnsFieldNumbersIntoCollectionNumbers)
{
    At("20070107");
    ASSERT_TRUE(Run("20070107")) << reason.toStdString();
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join('\n').toStdString();
    // The numbers are not required: a Null stays Null.
    EXPECT_LINES(Rows("SELECT CollectionNumber, CollNumberExtern FROM Species ORDER BY ID"),
                 {"C1|X1", "C1|<null>", "C2|<null>", "<null>|<null>"});
    EXPECT_LINES(Rows("SELECT CollectionNumber FROM Specimen ORDER BY ID"), {"F1", "F1", "F2"});
    for (const char* table : {"Species", "Specimen", "Photographs"})
        EXPECT_TRUE(Fields(table).contains("CollectionNumber 10 12")) << table;
    EXPECT_TRUE(Indexes("Species").contains("CollectionNumber 0 0"));
}

TEST_F(StepTest, Step20070108CutsTheTermsApartAndTiesEveryPlot)
{
    At("20070108");
    {
        dao::Database db;
        db.Open(Path());
        CDBStructureFunctions::DeleteRelation(db, "Geomorphology", "Plots");
        db.Execute("UPDATE Plots SET GeomorphETerm = '' WHERE PNR = 'P1'");
        db.Execute("UPDATE Geomorphology SET EnglishTerm = 'Interdune corridor with pans A', "
                   "ShortDescription = 'old' WHERE Geomorphology = 'dune'");
        db.Execute("UPDATE Geomorphology SET EnglishTerm = 'Interdune corridor with pans B' "
                   "WHERE Geomorphology = 'pan'");
    }
    ASSERT_TRUE(Run("20070108")) << reason.toStdString();
    // The added "unknown" has no number and comes first. Two terms alike in their first 25
    // characters: the second takes a running number. A description never given stays Null.
    EXPECT_LINES(Rows("SELECT Geomorphology, EnglishTerm, ShortDescription FROM Geomorphology ORDER BY ID"),
                 {"unknown|unknown|", "unknown|Geomorph_0000|<null>",
                  "dune|Interdune corridor with p|old;Interdune corridor with pans A",
                  "pan|Interdune corridor with_1|;Interdune corridor with pans B"});
    // Empty and Null terms of the plots both take "unknown".
    EXPECT_LINES(Rows("SELECT DISTINCT GeomorphETerm FROM Plots"), {"unknown"});
    EXPECT_TRUE(Relations().contains("Geomorphology.EnglishTerm -> Plots.GeomorphETerm"));
    EXPECT_TRUE(Fields("Geomorphology").contains("EnglishTerm 10 25"));

    // When "unknown" is there, no record is added.
    TearDownFile();
    At("20070108");
    Exec({"UPDATE Geomorphology SET EnglishTerm = 'unknown' WHERE Geomorphology = 'unknown'"});
    ASSERT_TRUE(Run("20070108")) << reason.toStdString();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Geomorphology").value(0), "3");
}

TEST_F(StepTest, Step20070110WarnsOfFixedWidthPlotNumbers)
{
    // Every table's field of fixed width alone is told of, in the steps' order; [Species]
    // has a further attribute bit and is not.
    for (const char* field : {"PNR", "Date"}) {
        SCOPED_TRACE(field);
        const bool plot = QString::fromLatin1(field) == "PNR";
        const QString version = plot ? "20070110" : "20070111";
        TearDownFile();
        At(version);
        {
            dao::Database db;
            db.Open(Path());
            for (const char* table : {"Plots", "PlotAdditionalPoints", "Habitat", "LandUse", "Releves", "Individuals",
                                      "Species", "Photographs", "ReleveHeader"}) {
                if (!plot && QString::fromLatin1(table) == "PlotAdditionalPoints")
                    continue;   // it has no date
                dao::TableDef td(db);
                td.Open(table);
                dao::FieldInfo f = td.GetFieldInfo(field);
                f.attributes = QString::fromLatin1(table) == "Species" ? dao::dbFixedField | dao::dbUpdatableField
                                                                      : dao::dbFixedField;
                td.AlterField(field, f);
            }
        }
        ASSERT_TRUE(Run(version)) << reason.toStdString();
        if (plot)
            EXPECT_LINES(host->Texts(),
                         {"Message 286734: Plotnumber must be changed", "Message 286735: Plotnumber must be changed",
                          "Message 286736: Plotnumber must be changed", "Message 286737: Plotnumber must be changed",
                          "Message 286739: Plotnumber must be changed", "Message 286740: Plotnumber must be changed",
                          "Message 286744: Plotnumber must be changed", "Message 286743: Plotnumber must be changed"});
        else
            EXPECT_LINES(host->Texts(),
                         {"Message 286734: Date must be changed", "Message 286736: Date must be changed",
                          "Message 286737: Date must be changed", "Message 286739: Date must be changed",
                          "Message 286740: Date must be changed", "Message 286742: Date must be changed",
                          "Message 286743: Date must be changed"});
        EXPECT_EQ(Mark(), plot ? "20070111" : "20070306");
    }
    // Variable widths give no message.
    TearDownFile();
    At("20070110");
    ASSERT_TRUE(Run("20070110")) << reason.toStdString();
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST_F(StepTest, Step20070503GivesTheSoilFieldsOfExistingHabitatsTheirStartingValues)
{
    At("20070503");
    // A field the table has already stays as it is; its Nulls still get the starting value.
    AddField("Habitat", "ClayByAnalysis", dao::dbDouble, 8);
    Exec({"UPDATE Habitat SET ClayByAnalysis = 5", "INSERT INTO Habitat (PNR, Date) VALUES ('P1', '20030101')"});
    ASSERT_TRUE(Run("20070503")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT FineSandByAnalysis, ClayByFingerTest, ColorMunsellWetChroma, TextureClassByAnalysis, "
                      "MicrostructureClass, ColorField, ClayByAnalysis FROM Habitat ORDER BY ID"),
                 {"-1.0|-1.0|0.0|<null>|<null>|<null>|5.0", "-1.0|-1.0|0.0|<null>|<null>|<null>|-1.0"});
    EXPECT_TRUE(Fields("Habitat").contains("ClayByAnalysis 7 8"));
    Exec({"INSERT INTO Habitat (PNR, Date) VALUES ('P2', '20030102')"});
    EXPECT_LINES(Rows("SELECT FineSandByAnalysis, TextureClassByAnalysis, ColorField FROM Habitat WHERE ID = 3"),
                 {"-1.0|--|unknown"});
}

// The soil steps one after the other: a field the table has already (of another type) stays,
// its Nulls still get -1.0; old records get -1.0 (-1 for the carbonate), new ones the default;
// the old soil fields go also when one of them is gone already.
TEST_F(StepTest, Steps20070529To20070618GiveTheSoilMeasurementsTheirStartingValues)
{
    At("20070529");
    AddField("Habitat", "PHValueInWater");
    Exec({"UPDATE Habitat SET PHValueInWater = 'acid'", "INSERT INTO Habitat (PNR, Date) VALUES ('P1', '20030101')"});
    {
        dao::Database db;
        db.Open(Path());
        dao::TableDef td(db);
        td.Open("Habitat");
        td.DeleteField("FMTEX");
    }
    for (const char* version : {"20070529", "20070604", "20070608", "20070615", "20070618"})
        ASSERT_TRUE(Run(version)) << version << ' ' << reason.toStdString();
    EXPECT_EQ(Mark(), "20070621");
    EXPECT_TRUE(Fields("Habitat").contains("PHValueInWater 10 255"));
    EXPECT_LINES(Rows("SELECT PHValueInWater, PHValueInCaCl2, ConductivityInWater50, SandByAnalysis, SiltByFingerTest, "
                      "[Carbonate_HCl-10] FROM Habitat ORDER BY ID"),
                 {"acid|-1.0|-1.0|-1.0|-1.0|-1", "-1.0|-1.0|-1.0|-1.0|-1.0|-1"});
    Exec({"INSERT INTO Habitat (PNR, Date) VALUES ('P2', '20030102')"});
    EXPECT_LINES(Rows("SELECT PHValueInCaCl2, SandByAnalysis, [Carbonate_HCl-10], MicrostructureDevelopment FROM Habitat "
                      "WHERE PNR = 'P2'"),
                 {"-1.0|-1.0|-1|--"});
    const QString fields = Fields("Habitat").join(',');
    for (const char* gone : {"FMTEX", "FMCOLOR", "COLORDRY", "BODMEMO"})
        EXPECT_FALSE(fields.contains(gone)) << gone;
}

TEST_F(StepTest, Step20070621PutsEveryWorkNameOnThePickList)
{
    At("20070621");
    // A flag the table has already: false becomes true as well.
    AddField("WorkNames", "PicklistSpecies", dao::dbBoolean, 1);
    Exec({"UPDATE WorkNames SET PicklistSpecies = 0"});
    ASSERT_TRUE(Run("20070621")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT DISTINCT PicklistSpecies FROM WorkNames"), {"-1"});
}

TEST_F(StepTest, Step20070723NeedsTheDateIndexOfTheReleveHeaders)
{
    At("20070723");
    ASSERT_TRUE(Run("20070723")) << reason.toStdString();
    EXPECT_TRUE(Fields("ReleveHeader").contains("Date 10 8"));
    EXPECT_TRUE(Indexes("ReleveHeader").contains("Date 0 0"));

    TearDownFile();
    At("20070723");
    {
        dao::Database db;
        db.Open(Path());
        dao::TableDef td(db);
        td.Open("ReleveHeader");
        td.DeleteIndex("Date");
    }
    EXPECT_FALSE(Run("20070723"));
    EXPECT_EQ(Mark(), "20070723");
}
