// The steps from the oldest layout to 20050919, each on the fixture at its version.
#include "StepTest.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "schema/DBStructureFunctions.h"

using test::StepTest;

TEST_F(StepTest, Step20030617FoldsSlopeAndLandscapeCodesIntoTheNotes)
{
    At("20030617");
    ASSERT_TRUE(Run("20030617")) << reason.toStdString();
    EXPECT_EQ(Mark(), "20050126");
    // unknown + savanna, top + unknown, top + empty, a quote + Null, Null + unknown.
    EXPECT_LINES(Rows("SELECT PNR, NotesCommon, SlopePosition, SlopeComplexity, SlopeShape FROM PlotMain ORDER BY ID"), {"P1|savanna|unknown|unknown|unknown", "P2|top|unknown|unknown|unknown",
                           "P3|top; |unknown|unknown|unknown", "P'4 |foot's; |unknown|unknown|unknown",
                           "unspecified|<null>|unknown|unknown|unknown"});
    const QStringList tables = Tables();
    for (const char* gone : {"SlopePosition", "Landscapes", "Regions"})
        EXPECT_FALSE(tables.contains(gone)) << gone;
    for (const char* made : {"Settings", "AdministrationUnits", "Individuals", "Photographs"})
        EXPECT_TRUE(tables.contains(made)) << made;
    const QStringList plots = Fields("PlotMain").join(',').split(',');
    for (const char* gone : {"TVNr 4 4", "SlopePositionCode 10 10", "LandscapeCode 10 10"})
        EXPECT_FALSE(plots.contains(gone)) << gone;
    EXPECT_TRUE(plots.contains("NumericOrder 7 8"));
    EXPECT_LINES(Rows("SELECT LivPlants2ndGen, NumericOrder FROM Specimen"), {"0|0.0", "0|0.0", "0|0.0"});
    EXPECT_EQ(Fields("Photographs").size(), 11);
    // Of the new table's fields only the key and the plot number are required (not the marks).
    dao::Database db;
    db.Open(Path());
    dao::TableDef td(db);
    td.Open(QStringLiteral("Photographs"));
    QStringList required;
    for (int i = 0; i < td.GetFieldCount(); ++i)
        if (td.GetFieldInfo(i).required)
            required << td.GetFieldInfo(i).name;
    EXPECT_EQ(required, QStringList({"ID", "PNR"}));
}

TEST_F(StepTest, Step20050126WritesEachPlotsOwnLandscapeCode)
{
    At("20050126");
    {
        dao::Database db;
        db.Open(Path());
        dao::TableDef td(db);
        td.Open("PlotMain");
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("LandscapeCode", dao::dbText, 10, 2, true, "", false, 0));
        td.Close();
        db.Execute("UPDATE PlotMain SET LandscapeCode = 'dunes' WHERE PNR = 'P1'");
        db.Execute("UPDATE PlotMain SET LandscapeCode = 'unknown' WHERE PNR = 'P2'");
    }
    ASSERT_TRUE(Run("20050126")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT PNR, NotesCommon FROM PlotMain WHERE PNR IN ('P1', 'P2', 'P3') ORDER BY ID"), {"P1|dunes", "P2|top", "P3|top; "});
    // The landscape field stays; the photograph key cannot go and stays a counter.
    EXPECT_TRUE(Fields("PlotMain").contains("LandscapeCode 10 10"));
    EXPECT_EQ(Fields("Photographs").filter("ID ").first(), "ID 4 4");
    EXPECT_TRUE(Fields("Photographs").contains("SpeciesName 10 110"));
}

TEST_F(StepTest, Step20050315TurnsCodesIntoTermsTiedToThePlotTables)
{
    At("20050315");
    ASSERT_TRUE(Run("20050315")) << reason.toStdString();
    EXPECT_EQ(Mark(), "20050321");
    const QStringList tables = Tables();
    for (const char* gone : {"WhoNames", "FieldBook", "GeomMorphObjects", "MarkNames"})
        EXPECT_FALSE(tables.contains(gone)) << gone;
    for (const char* made : {"ResponsiblePersons", "Fieldbooks", "TypesOfPlots", "Geomorphology", "Countries",
                             "MicroTopography"})
        EXPECT_TRUE(tables.contains(made)) << made;
    EXPECT_LINES(Rows("SELECT PNR, Country, AdministrationUnit, ResponsiblePerson, Fieldbook, TypeOfPlot, "
                   "Geomorphology FROM PlotMain ORDER BY ID"), {"P1|Namibia|Kunene|KB|FB 2003|permanent|dune",
                           "P2|Côte d'Ivoire|Erongo|JO|unknown|unknown|pan",
                           "P3|unknown|unknown|<null>|<null>|unknown|<null>",
                           "P'4 |unknown|unknown|<null>|<null>|unknown|<null>",
                           "unspecified|unknown|unknown|<null>|<null>|unknown|<null>"});
    // A plot without a country gets "unknown", which is added once.
    EXPECT_LINES(Rows("SELECT Country FROM Countries ORDER BY ID"), {"Namibia", "Côte d'Ivoire", "unknown"});
    // A person or field book without a code is gone; the others keep their codes.
    EXPECT_LINES(Rows("SELECT ResponsiblePerson FROM ResponsiblePersons ORDER BY ResponsiblePerson"), {"JO", "KB", "unknown"});
    EXPECT_LINES(Rows("SELECT AdministrationUnit FROM AdministrationUnits ORDER BY ID"), {"unknown", "Kunene", "Erongo"});
    // The soil record's field book, missing from [Fieldbooks], comes from the soil table.
    EXPECT_LINES(Rows("SELECT Fieldbook FROM Fieldbooks ORDER BY Fieldbook"), {"FB 2003", "FB soil", "unknown"});
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join('\n').toStdString();
    EXPECT_LINES(Relations(), {"AdministrationUnits.AdministrationUnit -> PlotMain.AdministrationUnit",
                           "Countries.Country -> PlotMain.Country",
                           "Fieldbooks.Fieldbook -> CollMain.Fieldbook",
                           "Fieldbooks.Fieldbook -> PlotLandUse.Fieldbook",
                           "Fieldbooks.Fieldbook -> PlotMain.Fieldbook",
                           "Fieldbooks.Fieldbook -> PlotSoil.Fieldbook",
                           "Geomorphology.Geomorphology -> PlotMain.Geomorphology",
                           "MicroTopography.Microtopography -> PlotMain.MicroTopography",
                           "ResponsiblePersons.ResponsiblePerson -> CollMain.ResponsiblePerson",
                           "ResponsiblePersons.ResponsiblePerson -> PlotLandUse.ResponsiblePerson",
                           "ResponsiblePersons.ResponsiblePerson -> PlotMain.ResponsiblePerson",
                           "ResponsiblePersons.ResponsiblePerson -> PlotSoil.ResponsiblePerson",
                           "TypesOfPlots.TypeOfPlot -> PlotMain.TypeOfPlot"});
    for (const char* table : {"PlotMain", "CollMain", "PlotSoil", "PlotLandUse"}) {
        const QString fields = Fields(table).join(',');
        EXPECT_FALSE(fields.contains("WhoCode")) << table;
        EXPECT_FALSE(fields.contains("FieldBookCode")) << table;
    }
}

TEST_F(StepTest, Step20050315StopsAtTermsItCannotMakeAKeyOf)
{
    struct Case {
        const char* row;
        const char* message;
    } cases[] = {
        // A blank code leaves the term empty; a code differing only in its case is the same key.
        {"INSERT INTO WhoNames (WhoCode, WhoName) VALUES ('  ', 'blank')",
         "UpdateStep20050315: the unique index [ResponsiblePerson] of [WhoNames] cannot be made:\n"
         "1 records without [ResponsiblePerson]"},
        // A region without a code cannot give the required term.
        {"INSERT INTO AdministrationUnits (RegionCode, RegionName) VALUES (NULL, 'none')",
         "UpdateStep20050315: the record [ID] 4 of [AdministrationUnits] cannot be changed:\n"},
        // A plot naming a region that its table lacks.
        {"UPDATE PlotMain SET RegionCode = 'Oshana' WHERE PNR = 'P3'",
         "UpdateStep20050315: the relation 'AdminUnitPlotMain' cannot be made: [AdministrationUnit] of "
         "[PlotMain] names values that [AdministrationUnit] of [AdministrationUnits] does not hold:\n"
         "record [ID] 3 holds 'Oshana'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TearDownFile();
        At("20050315");
        Exec({c.row});
        EXPECT_FALSE(Run("20050315"));
        EXPECT_TRUE(reason.startsWith(c.message)) << reason.toStdString();
        EXPECT_EQ(Mark(), "20050315");
        EXPECT_TRUE(Tables().contains("WhoNames"));
    }
}

// A soil record whose field book stays unknown after the repair (an empty text, which the
// repair passes over): the second attempt is told of and the step goes on without that relation.
TEST_F(StepTest, Step20050315GoesOnWhenTheRepairedSoilRelationStillFails)
{
    At("20050315");
    Exec({"UPDATE PlotSoil SET FieldBookCode = ''"});
    ASSERT_TRUE(Run("20050315")) << reason.toStdString();
    EXPECT_EQ(Mark(), "20050321");
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.front().startsWith("Error 288636: Cannot create this relationship")) << texts.front().toStdString();
    const QStringList relations = Relations();
    EXPECT_FALSE(relations.contains("Fieldbooks.Fieldbook -> PlotSoil.Fieldbook"));
    EXPECT_TRUE(relations.contains("Fieldbooks.Fieldbook -> PlotLandUse.Fieldbook"));
}

// A name or photographer with blanks around it is found trimmed, but the photograph keeps its
// own value, which its relation then refuses: the step's message, and the version stays.
TEST_F(StepTest, Step20050420StopsAtARelationItCannotMake)
{
    struct Case {
        const char* row;
        const char* message;
    } cases[] = {
        {"INSERT INTO Photographs (PNR, SpeciesName, Photographer) VALUES ('P1', ' Acacia ', 'KB')", "Error 893813: "},
        {"INSERT INTO Photographs (PNR, SpeciesName, Photographer) VALUES ('P1', 'Acacia', 'KB ')", "Error 893814: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TearDownFile();
        At("20050420");
        Exec({c.row});
        EXPECT_FALSE(Run("20050420"));
        EXPECT_EQ(Mark(), "20050420");
        const QStringList texts = host->Texts();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_TRUE(texts.front().startsWith(QString::fromLatin1(c.message) + "Cannot create this relationship"))
            << texts.front().toStdString();
    }
}

TEST_F(StepTest, Step20050420MakesTheReservedPlotAndTiesPhotographsToPlotsNamesAndPersons)
{
    At("20050420");
    Exec({"DELETE FROM PlotMain WHERE PNR = 'unspecified'",
          "DELETE FROM MicroTopography",
          "INSERT INTO Photographs (PNR, SpeciesName, Photographer) VALUES ('P9', '  ', '')",
          "INSERT INTO Photographs (PNR, SpeciesName, Photographer) VALUES ('P1', 'Acacia mellifera', 'KB')"});
    ASSERT_TRUE(Run("20050420")) << host->Texts().join('\n').toStdString();
    EXPECT_LINES(Rows("SELECT PNR, KavObs, KavHa, Altitude, PlotSize, MicroTopography, Country FROM PlotMain "
                   "WHERE PNR = 'unspecified'"), {"unspecified|-1|-1|-999|0.0|unknown|unknown"});
    EXPECT_LINES(Rows("SELECT MicroTopography FROM MicroTopography"), {"unknown"});
    // The orphan goes to "unspecified"; an empty name becomes "unspecified"; an empty
    // photographer names nobody, while "unspecified" is added to the persons.
    EXPECT_LINES(Rows("SELECT PNR, SpeciesName, Photographer FROM Photographs ORDER BY ID"),
                 {"unspecified|unspecified|<null>", "P1|Acacia mellifera|KB"});
    EXPECT_LINES(Rows("SELECT Name FROM WorkNames WHERE Name = 'unspecified'"), {"unspecified"});
    EXPECT_LINES(Rows("SELECT ResponsiblePerson FROM ResponsiblePersons WHERE ResponsiblePerson = 'unspecified'"), {"unspecified"});
    EXPECT_TRUE(Relations().contains("PlotMain.PNR -> Photographs.PNR"));
    EXPECT_TRUE(Relations().contains("Worknames.Name -> Photographs.SpeciesName")
                || Relations().contains("WorkNames.Name -> Photographs.SpeciesName"));
}
