// The steps from 20161103 to 20200811, each on the fixture at its version.
#include "StepTest.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "schema/DBStructureFunctions.h"

using test::StepTest;

namespace {

const char* const kCheckTail = "Please run the KAVROCheck tool after the update has finished. If there is something "
                               "wrong please call the support.";

dao::FieldInfo FieldOf(const QString& path, const char* table, const char* field)
{
    dao::Database db;
    db.Open(path);
    dao::TableDef td(db);
    td.Open(table);
    return td.GetFieldInfo(field);
}

} // namespace

TEST_F(StepTest, Step20161103MakesTheAnimalsTableAndTheFinalNameParts)
{
    At("20161103");
    Exec({"UPDATE WorkNames SET Part_2=NULL, Part_3=''"});
    ASSERT_TRUE(Run("20161103")) << reason.toStdString();
    EXPECT_EQ(Fields("Animals").size(), 14);
    EXPECT_EQ(Indexes("Animals").join(','), "ID 1 1,PlotNumber 0 0,Date 0 0,SpeciesName 0 0");
    const QStringList relations = Relations();
    EXPECT_TRUE(relations.contains("Plots.PlotNumber -> Animals.PlotNumber"));
    EXPECT_TRUE(relations.contains("WorkNames.SpeciesName -> Animals.SpeciesName"));
    EXPECT_EQ(Rows("SELECT DISTINCT Part_3 || '|' || Part_4 FROM WorkNames"), QStringList{"a|a"});
    EXPECT_EQ(Rows("SELECT DISTINCT PicklistAnimals FROM WorkNames"), QStringList{"0"});
    EXPECT_EQ(FieldOf(Path(), "WorkNames", "Part_1").defaultValue, "a");
    // Deleting a plot deletes its animal records.
    Exec({"INSERT INTO Animals (PlotNumber, SpeciesName) VALUES ('P2', 'Grewia flava')", "DELETE FROM Plots WHERE "
                                                                                          "PlotNumber='P2'"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Animals").value(0), "0");
}

// An animals table that exists is told of and completed: its missing fields, indexes and
// relations; the work names are converted all the same.
TEST_F(StepTest, Step20161103CompletesAnAnimalsTableThatExists)
{
    At("20161103");
    {
        dao::Database db;
        db.Open(Path());
        dao::TableDef td(db);
        td.Create("Animals");
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("ID", dao::dbLong, 4, 17, false, "", false, 1));
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("SpeciesName", dao::dbText, 110, 2, true, "", false, 2));
        td.Append();
    }
    ASSERT_TRUE(Run("20161103")) << reason.toStdString();
    ASSERT_FALSE(host->Texts().isEmpty());
    EXPECT_EQ(host->Texts()[0], QStringLiteral("Message 606000: KAVROUpdate tried to insert a new table 'Animals', but "
                                               "such a table already exists. ")
                                    + kCheckTail);
    EXPECT_EQ(Fields("Animals").size(), 14);
    EXPECT_EQ(Indexes("Animals").size(), 4);
    EXPECT_TRUE(Relations().contains("Plots.PlotNumber -> Animals.PlotNumber"));
    EXPECT_TRUE(Relations().contains("WorkNames.SpeciesName -> Animals.SpeciesName"));
    EXPECT_TRUE(Fields("WorkNames").join(',').contains("PicklistAnimals "));
    EXPECT_EQ(Mark(), "20170112");
}

// A field that is there already stops the step; the step is undone whole.
TEST_F(StepTest, Step20170112StopsAtAFieldThatExists)
{
    At("20170112");
    AddField("Photographs", "Age", 10, 14);
    EXPECT_FALSE(Run("20170112"));
    EXPECT_LINES(host->Texts(), {QStringLiteral("Message 606303: KAVROUpdate tried to insert a new field "
                                                "[Photographs.Age], but such a field already exists. ")
                                 + kCheckTail});
    EXPECT_EQ(Mark(), "20170112");
    EXPECT_FALSE(Fields("Photographs").join(',').contains("Sex "));
}

TEST_F(StepTest, Step20170112And20170925DescribeThePhotographs)
{
    At("20170112");
    Exec({"UPDATE Photographs SET Notes='x'"});
    ASSERT_TRUE(Run("20170112")) << reason.toStdString();
    EXPECT_EQ(Rows("SELECT DISTINCT Sex || Age || CfSpecies || Determinator || Language FROM Photographs"),
              QStringList{"unknownunknown0unknownunknown"});
    Exec({"UPDATE Photographs SET CommonName='acacia', Language='English'"});
    ASSERT_TRUE(Run("20170925")) << reason.toStdString();
    EXPECT_EQ(Rows("SELECT DISTINCT CommonName1 || '|' || Language1 || '|' || Language2 FROM Photographs"),
              QStringList{"acacia|English|unknown"});
    EXPECT_TRUE(Fields("Photographs").contains("CommonName2 10 50"));
}

TEST_F(StepTest, Step20171023PassesOverTheCountriesWorkColumnsThatExist)
{
    At("20171023");
    {
        dao::Database db;
        db.Open(Path());
        dao::TableDef td(db);
        td.Open("Countries");
        td.DeleteField("TextTemp_2");
    }
    const short position = FieldOf(Path(), "Countries", "SelectionTemp_2").ordinalPosition;
    ASSERT_TRUE(Run("20171023")) << reason.toStdString();
    EXPECT_TRUE(host->Texts().isEmpty());
    EXPECT_EQ(FieldOf(Path(), "Countries", "TextTemp_2").ordinalPosition, position);
    for (const char* table : {"WorkNames", "AdministrationUnits", "ResponsiblePersons", "Landscapes", "LndscpElements"})
        EXPECT_TRUE(Fields(table).contains("TextTemp_2 10 255")) << table;
    EXPECT_TRUE(Fields("Plots").contains("Biome 10 100"));
}

TEST_F(StepTest, Step20171103GivesTheWorkColumnsTheDefaultA)
{
    At("20171103");
    Exec({"UPDATE WorkNames SET TextTemp_1=NULL, TextTemp_2=''", "UPDATE Countries SET TextTemp_1='kept'"});
    ASSERT_TRUE(Run("20171103")) << reason.toStdString();
    // Empty values read "a"; the work columns are not required, so a Null stays Null.
    EXPECT_EQ(Rows("SELECT DISTINCT TextTemp_1, TextTemp_2 FROM WorkNames"), QStringList{"<null>|a"});
    EXPECT_EQ(Rows("SELECT DISTINCT TextTemp_1 FROM Countries"), QStringList{"kept"});
    EXPECT_EQ(FieldOf(Path(), "LndscpElements", "TextTemp_2").defaultValue, "a");
    EXPECT_TRUE(Indexes("LndscpElements").contains("TextTemp_2 0 0"));
}

TEST_F(StepTest, Step20180511FillsTheNitriteAndEmptiesTheInterimNumbers)
{
    At("20180511");
    ASSERT_TRUE(Run("20180511")) << reason.toStdString();
    EXPECT_EQ(Rows("SELECT DISTINCT Nitrite FROM Habitats"), QStringList{"-1.0"});
    EXPECT_EQ(FieldOf(Path(), "Habitats", "Nitrite").ordinalPosition,
              FieldOf(Path(), "Habitats", "Nitrate").ordinalPosition + 1);
}

TEST_F(StepTest, Step20180626RenamesTheSoilAndSiteColumns)
{
    At("20180626");
    Exec({"UPDATE Habitats SET LITH='granite', O_MAT=''"});
    ASSERT_TRUE(Run("20180626")) << reason.toStdString();
    // Empty values take the new default.
    EXPECT_EQ(Rows("SELECT DISTINCT AbioticCrust || '|' || Lithology || '|' || Substrate FROM Habitats"),
              QStringList{"0.0|granite|"});
    const QString fields = Fields("Habitats").join(',');
    for (const char* old : {"O_CHEKRU ", "LITH ", "O_MAT "})
        EXPECT_FALSE(fields.contains(old)) << old;
}

// The plots' new columns take the positions after their neighbours', and the last step
// makes them optional.
TEST_F(StepTest, TheLastStepsPlaceThePlotsColumns)
{
    At("20181017");
    auto position = [&](const char* name) { return FieldOf(Path(), "Plots", name).ordinalPosition; };
    const short locality = position("Locality");
    ASSERT_TRUE(Run("20181017")) << reason.toStdString();
    EXPECT_EQ(position("BioGeo"), locality + 1);
    const short topography = position("NotesLocalTopo");
    ASSERT_TRUE(Run("20191228")) << reason.toStdString();
    EXPECT_EQ(position("TextTemp_1"), topography + 1);
    EXPECT_EQ(position("TextTemp_2"), position("TextTemp_1") + 1);
    EXPECT_TRUE(FieldOf(Path(), "Plots", "BioGeo").required);
    ASSERT_TRUE(Run("20200110")) << reason.toStdString();
    EXPECT_FALSE(FieldOf(Path(), "Plots", "BioGeo").required);
    EXPECT_FALSE(FieldOf(Path(), "Plots", "NotesSmallscEl").required);
    EXPECT_EQ(Mark(), "20200811");
}

// A field that places a new one and is missing ends the step with the engine's error; no
// message of the step, and the step is undone.
TEST_F(StepTest, AMissingPlacingFieldFailsTheStep)
{
    static const struct {
        const char* version;
        const char* table;
        const char* field;
    } cases[] = {{"20170112", "Photographs", "Locality"},
                 {"20171108", "Plots", "NotesGeneral"},
                 {"20180607", "Habitats", "GeologicalFormation"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        At(c.version);
        {
            dao::Database db;
            db.Open(Path());
            dao::TableDef td(db);
            td.Open(c.table);
            for (int i = td.GetIndexCount() - 1; i >= 0; --i)
                if (td.GetIndexInfo(i).fields.front().name.compare(c.field, Qt::CaseInsensitive) == 0)
                    td.DeleteIndex(td.GetIndexInfo(i).name);
            td.DeleteField(c.field);
        }
        host->ClearMessages();
        EXPECT_FALSE(Run(c.version));
        EXPECT_EQ(reason, "Item not found in this collection.");
        EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join('\n').toStdString();
        EXPECT_EQ(Mark(), c.version);
        TearDownFile();
    }
}
