// The steps from 20091127 to 20110201, each on the fixture at its version.
#include "StepTest.h"
#include "support/ScopedTestProfile.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"

using test::StepTest;

TEST_F(StepTest, Step20100112EnsuresTheIndexesByTheirFirstField)
{
    At("20100112");
    ASSERT_TRUE(Run("20100112")) << reason.toStdString();
    for (const char* table : {"Releves", "ReleveHeader", "Habitats", "LandUses", "Species"}) {
        const QString indexes = Indexes(table).join(',');
        EXPECT_EQ(indexes.count("PNR "), 1) << table << ": " << indexes.toStdString();
        EXPECT_EQ(indexes.count("Date "), 1) << table << ": " << indexes.toStdString();
    }
}

// A table that lacks a field the step indexes is the engine's failure: the step and the
// chain stop with its message, and the file keeps its version without the index.
TEST_F(StepTest, Step20100112EndsOnAFieldItsTableLacks)
{
    At("20100112");
    {
        dao::Database db;
        db.Open(Path());
        dao::TableDef td(db);
        td.Open("LandUses");
        for (int i = td.GetIndexCount() - 1; i >= 0; --i)
            if (const dao::IndexInfo ix = td.GetIndexInfo(i); ix.fields.front().name == "Date")
                td.DeleteIndex(ix.name);
        td.DeleteField("Date");
    }
    const QStringList species = Indexes("Species");
    EXPECT_FALSE(Run("20100112"));
    EXPECT_EQ(reason, "'Date' is not a field of the table 'LandUses'.");
    EXPECT_EQ(Mark(), "20100112");
    EXPECT_EQ(Indexes("Species"), species);

    update::Progress chainProgress;
    const update::ChainResult r = update::runUpdateChain(Path(), chainProgress, update::Chain(),
                                                         update::MakeBackupCopy);
    EXPECT_EQ(r.outcome, update::ChainResult::Outcome::StepFailed);
    EXPECT_EQ(r.stepsRun, 0);
    EXPECT_TRUE(host->LastText().startsWith("The update from 20100112 to 20100118 failed:\n"
                                            "'Date' is not a field of the table 'LandUses'.\n"))
        << host->LastText().toStdString();
    EXPECT_FALSE(host->Texts().contains("Done"));
    EXPECT_EQ(Mark(), "20100112");
}

TEST_F(StepTest, Step20100309NumbersEqualSynonymsAndMakesAnObservatoryOfEachIdentifier)
{
    At("20100309");
    Exec({"DELETE FROM Synonyms", "INSERT INTO Synonyms (SpeciesSynonym) VALUES ('Poa')",
          "INSERT INTO Synonyms (SpeciesSynonym) VALUES ('Poa')", "INSERT INTO Synonyms (SpeciesSynonym) VALUES ('unspecified')",
          "INSERT INTO Synonyms (SpeciesSynonym) VALUES ('unspecified')",
          "UPDATE Plots SET KavObs='1' WHERE PNR='P1'", "UPDATE Plots SET KavObs='01' WHERE PNR='P2'"});
    ASSERT_TRUE(Run("20100309")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT SpeciesSynonym FROM Synonyms ORDER BY ID"), {"Poa", "Poa#1", "unspecified", "unspecified#1"});
    // "1" and "01" are two observatories, so the unique index and the relation hold.
    EXPECT_LINES(Rows("SELECT ObservatoryID, ObservatoryName FROM Observatories ORDER BY ObservatoryID"),
                 {"01|unknown", "1|unknown"});
    const QStringList relations = Relations();
    EXPECT_TRUE(relations.contains("Observatories.ObservatoryID -> Plots.KavObs"));
    EXPECT_TRUE(relations.contains("Synonyms.SpeciesSynonym -> SynonymsLiterature.SpeciesSynonym"));
    EXPECT_TRUE(relations.contains("Literature.LiteratureCode -> SynonymsLiterature.LiteratureCode"));
}

TEST_F(StepTest, Step20100504WritesTheProductMarkOfACompleteDatabaseOnly)
{
    At("20100504");
    Exec({"DELETE FROM Settings WHERE Kind='PRODUCT'"});
    ASSERT_TRUE(Run("20100504")) << reason.toStdString();
    EXPECT_EQ(Rows("SELECT Content FROM Settings WHERE Kind='PRODUCT'"), QStringList{"KAVROBase"});
    EXPECT_TRUE(Indexes("Observatories").join(',').contains("ID 1 1"));
    TearDownFile();

    At("20100504");
    Exec({"UPDATE Settings SET Content='other' WHERE Kind='PRODUCT'"});
    {
        dao::Database db;
        db.Open(Path());
        db.DeleteTableDef("CoverTranslation");
    }
    EXPECT_FALSE(Run("20100504"));
    EXPECT_EQ(host->Texts(), QStringList{"This is not a valid KAVROBase database"});
    EXPECT_EQ(Mark(), "20100504");
    TearDownFile();

    // A file marked already is not asked for its tables; another mark is replaced.
    for (const char* content : {"KAVROBase", "other"}) {
        SCOPED_TRACE(content);
        At("20100504");
        Exec({QStringLiteral("INSERT INTO Settings (Kind, Content) VALUES ('PRODUCT', '%1')").arg(content).toUtf8().constData()});
        if (QByteArray(content) == "KAVROBase") {
            dao::Database db;
            db.Open(Path());
            db.DeleteTableDef("CoverTranslation");
        }
        ASSERT_TRUE(Run("20100504")) << reason.toStdString();
        EXPECT_EQ(Rows("SELECT Content FROM Settings WHERE Kind='PRODUCT'"), QStringList{"KAVROBase"});
        EXPECT_TRUE(host->Texts().isEmpty());
        TearDownFile();
    }
}

TEST_F(StepTest, Step20100504GivesTheProductMarkTheKeyOneWhereTheKeyIsAText)
{
    At("20100504");
    {
        dao::Database db;
        db.Open(Path());
        db.DeleteTableDef("Settings");
        dao::TableDef td(db);
        td.Create("Settings");
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("ID", dao::dbText, 10, dao::dbVariableField, false, QString(), true, 1));
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("Kind", dao::dbText, 20, dao::dbVariableField, true, QString(), false, 2));
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("Content", dao::dbText, 255, dao::dbVariableField, true, QString(), false, 3));
        td.Append();
        db.Execute("INSERT INTO Settings (ID, Kind, Content) VALUES ('0', 'DBSTRUCTURE', '20100504')");
    }
    ASSERT_TRUE(Run("20100504")) << reason.toStdString();
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join('\n').toStdString();
    EXPECT_LINES(Rows("SELECT ID, Kind, Content FROM Settings ORDER BY ID"), {"0|DBSTRUCTURE|20100616", "1|PRODUCT|KAVROBase"});
}

TEST_F(StepTest, Step20100806TellsOfAnAuthorsTableThatExistsAndAddsUnknownOnce)
{
    At("20100806");
    {
        dao::Database db;
        db.Open(Path());
        dao::TableDef td(db);
        td.Create("Authors");
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("ID", dao::dbLong, 4, 17, false, "0", true, 1));
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("Selection", dao::dbBoolean, 1, 1, false, "FALSE", false, 2));
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("Author", dao::dbText, 255, 2, false, "unknown", true, 3));
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("SelectionTemp", dao::dbBoolean, 1, 1, false, "FALSE", false, 4));
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("SelectionTemp_2", dao::dbBoolean, 1, 1, false, "FALSE", false, 5));
        td.Append();
        dao::IndexInfo id;
        id.name = "ID";
        id.fields = {{"ID", false}};
        id.primary = id.unique = id.required = true;
        td.CreateIndex(id);
        dao::IndexInfo author;
        author.name = "AuthorIndex";
        author.fields = {{"Author", false}};
        author.unique = true;
        td.CreateIndex(author);
        db.Execute("INSERT INTO Authors (Author) VALUES ('unknown')");
    }
    ASSERT_TRUE(Run("20100806")) << reason.toStdString();
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(texts[i].startsWith(QStringLiteral("Message 30300%1: KAVROUpdate tried to ").arg(i + 1)))
            << texts[i].toStdString();
        EXPECT_TRUE(texts[i].endsWith("Please run the KAVROCheck tool after the update has finished. If there is "
                                      "something wrong please call the support."));
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Authors WHERE Author='unknown'").value(0), "1");
    EXPECT_TRUE(Tables().contains("Genera"));
}

// The misspelt field takes its right name with its values: a Null stays Null, as the field
// is not required.
TEST_F(StepTest, Step20100819RenamesThePlantCommunityAndKeepsItsNulls)
{
    At("20100819");
    Exec({"DELETE FROM Releves", "INSERT INTO Releves (ReleveNumber, PlantComunity) VALUES ('R1', NULL)",
          "INSERT INTO Releves (ReleveNumber, PlantComunity) VALUES ('R2', '')",
          "INSERT INTO Releves (ReleveNumber, PlantComunity) VALUES ('R3', 'Acacia savanna')"});
    ASSERT_TRUE(Run("20100819")) << reason.toStdString();
    EXPECT_LINES(Rows("SELECT ReleveNumber, PlantCommunity FROM Releves ORDER BY ReleveNumber"),
                 {"R1|<null>", "R2|", "R3|Acacia savanna"});
    EXPECT_FALSE(Fields("Releves").join(',').contains("PlantComunity "));
}

TEST_F(StepTest, Step20101210ResetsTheTaxaOrderAndRemovesTheMainProgramsSortKeys)
{
    test::ScopedTestProfile profile;
    {
        Profile main("KAVROBase");
        main.WriteString("SortCriterion", "Plots", "[PNR]");
        main.WriteString("SortCPlotsSet", "Order", "[PNR]");
        main.WriteString("SortCPlotsSet\\Columns", "1", "[Date]");
        main.WriteString("SortGeneralTaxa", "Order", "[SpeciesName]");
        main.WriteString("SortGeneralCTypesOfPlotsSet", "Order", "[TypeOfPlot]");
        main.WriteString("FilterCriterion", "Plots", "x");
    }
    At("20101210");
    ASSERT_TRUE(Run("20101210")) << reason.toStdString();
    EXPECT_EQ(Profile("KAVROBase").Sections(), QStringList{"FilterCriterion"});
    EXPECT_EQ(Rows("SELECT DISTINCT NumericOrder FROM Taxa"), QStringList{"0.0"});
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST_F(StepTest, Step20110124CountsTheRecordsItDeletes)
{
    At("20110124");
    Exec({"INSERT INTO ReleveHeader (PNR) VALUES ('P''9')", "INSERT INTO WorkNames (Name) VALUES ('')",
          "INSERT INTO Photographs (PNR, SpeciesName) VALUES ('P1', NULL)",
          "INSERT INTO Species (PNR, SpeciesName) VALUES ('P1', 'Poa annua')",
          "INSERT INTO Species (PNR, SpeciesName) VALUES ('P1', NULL)"});
    ASSERT_TRUE(Run("20110124")) << reason.toStdString();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ReleveHeader WHERE PlotNumber='P''9'").value(0), "0");
    // The species record's name joins the work names; the one without a name goes.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM WorkNames WHERE SpeciesName='Poa annua'").value(0), "1");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Species WHERE SpeciesName IS NULL").value(0), "0");
    EXPECT_LINES(host->Texts(), {"Message 353811: Records that the new relations of the plots and work names cannot "
                                 "hold were deleted:\n"
                                 "1 relevé headers whose plot number no plot has\n"
                                 "1 work names without a name\n"
                                 "1 photographs without a species name\n"
                                 "1 records of [Species] without a species name"});
    EXPECT_TRUE(Indexes("PlotAdditionalPoints").filter("PlotNumber").isEmpty());
}

TEST_F(StepTest, Step20110124FailsOnASpeciesRecordOfAPlotThatIsNot)
{
    At("20110124");
    Exec({"INSERT INTO Species (PNR, SpeciesName) VALUES ('P9', 'Acacia mellifera')"});
    EXPECT_FALSE(Run("20110124"));
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_TRUE(host->Texts()[0].startsWith("Error 353803:\n")) << host->Texts()[0].toStdString();
    EXPECT_EQ(Mark(), "20110124");
    EXPECT_TRUE(Fields("Plots").join(',').contains("PNR "));
}
