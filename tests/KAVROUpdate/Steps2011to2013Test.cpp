// The steps from 20110201 to 20130909, each on the fixture at its version.
#include "StepTest.h"
#include "support/ScopedTestProfile.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"

using test::StepTest;

TEST_F(StepTest, Step20110201GivesPlotsWithIndividualsTheFinerGrid)
{
    At("20110201");
    for (const char* name : {"Acacia mellifera", "Grewia flava"})
        Exec({("INSERT INTO Individuals (PlotNumber, SpeciesName, Abscissa, CellNumber, FlowerCount, FruitCount, Height, "
               "Length, Ordinate, Width) VALUES ('P1', '" + std::string(name) + "', 0, 0, 0, 0, 0, 0, 0, 0)").c_str()});
    ASSERT_TRUE(Run("20110201")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT PlotNumber, GridResolution FROM Plots ORDER BY PlotNumber"),
                 {"P'4|1.0", "P1|2.0", "P2|1.0", "P3|1.0", "unspecified|1.0"});
    EXPECT_TRUE(Fields("Plots").contains("GridResolution 7 8"));
}

// Each relevé of a plot and date gets the structure records of that plot and date; records
// that no relevé takes are counted in a message before they go.
TEST_F(StepTest, Step20111024KeysTheRelevéStructureByRelevéNumber)
{
    At("20111024");
    // An old record without plot number, from before the field was required.
    {
        dao::Database db;
        db.Open(Path());
        dao::TableDef td(db);
        td.Open("ReleveHeader");
        dao::FieldInfo f = td.GetFieldInfo(QStringLiteral("PlotNumber"));
        f.required = false;
        td.AlterField(QStringLiteral("PlotNumber"), f);
    }
    Exec({"DELETE FROM ReleveHeader", "DELETE FROM Releves",
          "INSERT INTO Releves (PlotNumber, Date, ReleveNumber) VALUES ('P1', '20030101', 'R1')",
          "INSERT INTO Releves (PlotNumber, Date, ReleveNumber) VALUES ('P1', '20030101', 'R2')",
          "INSERT INTO Releves (PlotNumber, Date, ReleveNumber) VALUES ('P2', '', 'R3')",
          "INSERT INTO ReleveHeader (PlotNumber, Date, VegetationClass) VALUES ('p1', '20030101', 'shrubland')",
          "INSERT INTO ReleveHeader (PlotNumber, Date, VegetationClass) VALUES ('P2', NULL, 'grassland')",
          "INSERT INTO ReleveHeader (PlotNumber, Date, VegetationClass) VALUES ('P2', '20990101', 'lost')",
          "INSERT INTO ReleveHeader (PlotNumber, Date, VegetationClass) VALUES (NULL, '20030101', 'nowhere')"});
    ASSERT_TRUE(Run("20111024")) << reason.toStdString();
    // The old header's one value per class is the whole relevé's: the layer "Birdview".
    EXPECT_LINES(Rows("SELECT ReleveNumber, VegetationClass, LayerCode FROM ReleveStructure ORDER BY ReleveNumber"),
                 {"R1|shrubland|Birdview", "R2|shrubland|Birdview", "R3|grassland|Birdview"});
    EXPECT_LINES(host->Texts(), {"Message 353812: Relevé header records that no relevé takes were removed:\n"
                                 "1 without a plot number\n1 whose plot number and date no relevé has"});
    const QString fields = Fields("ReleveStructure").join(',');
    EXPECT_FALSE(fields.contains("PlotNumber ")) << fields.toStdString();
    EXPECT_FALSE(fields.contains("Date ")) << fields.toStdString();
    EXPECT_TRUE(fields.contains("LayerCode 10 8")) << fields.toStdString();
    EXPECT_TRUE(Relations().contains("Releves.ReleveNumber -> ReleveStructure.ReleveNumber"));
    EXPECT_FALSE(Tables().contains("ReleveHeader"));
}

TEST_F(StepTest, Step20111024KeepsTheLayerCodesOfAHeaderThatHasThem)
{
    At("20111024");
    AddField("ReleveHeader", "LayerCode", 10, 8);
    Exec({"DELETE FROM ReleveHeader",
          "INSERT INTO ReleveHeader (PlotNumber, Date, VegetationClass, LayerCode) "
          "VALUES ('P1', '20030101', 'shrubs', '00500100')",
          "INSERT INTO ReleveHeader (PlotNumber, Date, VegetationClass) VALUES ('P1', '20030101', 'trees')"});
    ASSERT_TRUE(Run("20111024")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT VegetationClass, coalesce(LayerCode, '') FROM ReleveStructure ORDER BY ID"),
                 {"shrubs|00500100", "trees|"});
}

TEST_F(StepTest, Step20111024LeavesTheHeadersAloneWithoutRelevés)
{
    At("20111024");
    Exec({"DELETE FROM Releves"});
    const QStringList before = Rows("SELECT VegetationClass FROM ReleveHeader ORDER BY ID");
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(Run("20111024")) << reason.toStdString();
    EXPECT_EQ(Rows("SELECT VegetationClass FROM ReleveStructure ORDER BY ID"), before);
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST_F(StepTest, TheSettingsStepsResetTheMainProgramsSettings)
{
    for (const char* version : {"20110221", "20130805"}) {
        SCOPED_TRACE(version);
        test::ScopedTestProfile profile;
        Profile("KAVROBase").WriteString("Database", "Last", "x.sqlite");
        Profile("KAVROCheck").WriteString("Database", "DBFilename", "x.sqlite");
        At(version);
        ASSERT_TRUE(Run(version)) << reason.toStdString();
        EXPECT_TRUE(Profile("KAVROBase").Sections().isEmpty());
        EXPECT_EQ(Profile("KAVROCheck").Sections(), QStringList{"Database"});
        TearDownFile();
    }
}

// The run's closing box says when a step of it reset the main program's settings.
TEST_F(StepTest, TheClosingBoxSaysThatTheMainProgramsSettingsWereReset)
{
    const struct {
        const char* version;
        bool reset;
    } cases[] = {{"20130805", true}, {"20130812", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        test::ScopedTestProfile profile;
        Profile("KAVROBase").WriteString("Database", "DBFilename", "x.sqlite");
        At(c.version);
        host->ClearMessages();
        const update::ChainResult r = update::runUpdateChain(Path(), progress);
        ASSERT_EQ(r.outcome, update::ChainResult::Outcome::Done) << host->Texts().join(u'\n').toStdString();
        EXPECT_EQ(host->LastText(),
                  c.reset ? "Done\n\nThe update has reset the settings of KAVROBase: its filters, sort criteria, "
                            "last database and window places are gone."
                          : "Done");
        EXPECT_EQ(Profile("KAVROBase").Sections().isEmpty(), c.reset);
        TearDownFile();
    }
}

TEST_F(StepTest, Step20121129AppendsTheGeomorphologyToTheLandscapeNotes)
{
    At("20121129");
    Exec({"UPDATE Plots SET Geomorphology='dune', NotesLandscape='flat' WHERE PlotNumber='P1'",
          "UPDATE Plots SET Geomorphology='pan', NotesLandscape=NULL WHERE PlotNumber='P2'",
          "UPDATE Plots SET Geomorphology='unknown', NotesLandscape='kept' WHERE PlotNumber='P3'"});
    ASSERT_TRUE(Run("20121129")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT PlotNumber, NotesLandscape FROM Plots WHERE PlotNumber IN ('P1','P2','P3') ORDER BY "
                      "PlotNumber"),
                 {"P1|flat; dune", "P2|pan", "P3|kept"});
    EXPECT_FALSE(Fields("Plots").join(',').contains("Geomorphology "));
    EXPECT_TRUE(Fields("Species").contains("Rank 10 15"));
}

// Notes that the appended geomorphology would make too long are listed; nothing changes.
TEST_F(StepTest, Step20121129RefusesNotesThatWouldBeCut)
{
    At("20121129");
    Exec({"UPDATE Plots SET Geomorphology='dune'",
          ("UPDATE Plots SET NotesLandscape='" + std::string(250, 'n') + "' WHERE PlotNumber='P2'").c_str()});
    EXPECT_FALSE(Run("20121129"));
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_TRUE(host->Texts()[0].startsWith("Message 794357: The geomorphology cannot be added to the landscape "
                                            "notes of these plots: the notes would be longer than 255 characters."))
        << host->Texts()[0].toStdString();
    EXPECT_TRUE(host->Texts()[0].endsWith("\nplot 'P2': 256 characters"));
    EXPECT_EQ(Mark(), "20121129");
    EXPECT_TRUE(Fields("Plots").join(',').contains("Geomorphology "));
    EXPECT_FALSE(Fields("Species").join(',').contains("Rank "));
}

TEST_F(StepTest, Step20130618RelinksTheLiteratureCodes)
{
    At("20130618");
    ASSERT_TRUE(Run("20130618")) << reason.toStdString();
    const QStringList relations = Relations();
    for (const char* table : {"SpecimensLiterature", "SynonymsLiterature", "TaxaLiterature"}) {
        EXPECT_TRUE(relations.contains(QStringLiteral("Literature.LiteratureCode -> %1.LiteratureCode").arg(table)))
            << table;
        EXPECT_TRUE(Fields(table).contains("LiteratureCode 10 25")) << table;
    }
    EXPECT_TRUE(Indexes("Literature").contains("LiteratureCode 1 0"));
    EXPECT_FALSE(Fields("SpecimensLiterature").join(',').contains("SpecimenFNR "));
}

TEST_F(StepTest, Step20130805StopsSilentlyWithoutTheResponsiblePersonField)
{
    At("20130805");
    // A persons table without its field.
    {
        dao::Database db;
        db.Open(Path());
        for (int i = db.GetRelationCount() - 1; i >= 0; --i) {
            const dao::RelationInfo r = db.GetRelationInfo(i);
            if (r.table == "ResponsiblePersons")
                db.DeleteRelation(r.name);
        }
        db.DeleteTableDef("ResponsiblePersons");
        dao::TableDef td(db);
        td.Create("ResponsiblePersons");
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("Person", dao::dbText, 40, 2, true, "", false, 1));
        td.Append();
    }
    EXPECT_FALSE(Run("20130805"));
    EXPECT_TRUE(host->Texts().isEmpty());
    EXPECT_EQ(Mark(), "20130805");
}

TEST_F(StepTest, Step20130812ChangesOnlyTheMarkAfter20130805)
{
    At("20130812");
    const QStringList fields = Fields("Photographs");
    const QStringList relations = Relations();
    ASSERT_TRUE(Run("20130812")) << reason.toStdString();
    EXPECT_EQ(Fields("Photographs"), fields);
    EXPECT_EQ(Relations(), relations);
    EXPECT_EQ(Mark(), "20130909");
}
