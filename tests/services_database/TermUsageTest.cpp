// The usage test of terms and the deletions of records that nothing refers to.
#include "DatabaseFixture.h"

#include "dialogs/DialogInfo.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"

using namespace dbtest;

namespace {

struct InfoShown {
    QString info, caption, topic;
    int icon = 0, height = 0;
};

} // namespace

class TermUsageTest : public DatabaseTest {
protected:
    bool InUse(int code, const QString& term, bool tell = false)
    {
        bool inUse = false;
        EXPECT_TRUE(CStammDatenFunktionen::IsTermInUse(inUse, code, term, {}, tell));
        return inUse;
    }
    int DeleteUnused(int code, const char* className)
    {
        std::unique_ptr<dao::Recordset> set = schema::CreateRecordset(className);
        return CStammDatenFunktionen::DeleteUnusedTerms(*set, code);
    }
    void ExpectInfo(InfoShown& shown)
    {
        host->ExpectDialog("CDialogInfo", [&shown](ui::DialogBase& base) {
            auto& d = static_cast<CDialogInfo&>(base);
            shown = {d.m_strInfo, d.m_strCaption, d.m_strHelpTopic, d.m_nIcon, d.m_nInfoHeight};
            return ui::Answer::Ok;
        });
    }
};

TEST_F(TermUsageTest, AHitIsToldInTheDialogOrInABoxWithTheRowsLines)
{
    AddPlot("P1");
    ExecAll({"INSERT INTO [ResponsiblePersons] ([ResponsiblePerson]) VALUES ('Smith')",
             "INSERT INTO [Photographs] ([PlotNumber], [Photographer], [Determinator]) VALUES ('P1', 'Smith', 'Cy')"});
    EXPECT_TRUE(InUse(14, "Cy"));   // a photograph's determinator is a use of the person
    InfoShown shown;
    ExpectInfo(shown);
    EXPECT_TRUE(InUse(14, "Smith", true));
    EXPECT_EQ(shown.info, "In [Photographs] exits at least one record with this current name of a "
                          "responsible person. It is not possible to delete a name of a responsible "
                          "person in this case. ");
    EXPECT_EQ(shown.caption, "Delete responsible person");
    EXPECT_EQ(shown.topic, "DeleteRecordRespPerss.htm");
    EXPECT_EQ(shown.icon, 64);
    EXPECT_EQ(shown.height, 90);

    AddWorkName("Carex nigra");
    Exec("INSERT INTO [LowerPlants] ([PlotNumber], [SpeciesName]) VALUES ('P1', 'Carex nigra')");
    EXPECT_TRUE(InUse(12, "Carex nigra", true));
    EXPECT_EQ(host->LastText(), "In [Lower plants] exits at least one record\nwith this current "
                                "work name.\nIt is not possible to delete a work name of a species "
                                "in this case.\n");
    EXPECT_FALSE(InUse(15, "unknown", true));   // field books are searched in relevés only
}

TEST_F(TermUsageTest, AnUnknownTableCodeCountsAsInUse)
{
    bool inUse = false;
    EXPECT_TRUE(CStammDatenFunktionen::IsTermInUse(inUse, 28, "anything", {}, false));
    EXPECT_TRUE(inUse);
    EXPECT_EQ(host->Texts(), QStringList{"Error 730662: Something to do!"});
    std::unique_ptr<dao::Recordset> set = schema::CreateRecordset("CPlantFormationsSet");
    EXPECT_EQ(CStammDatenFunktionen::DeleteUnusedTerms(*set, 28), 0);
    EXPECT_EQ(Count("PlantFormations"), 1);
}

TEST_F(TermUsageTest, UnusedTermsGoButUsedOnesTheDefaultAndTheirRecordsStay)
{
    ExecAll({"INSERT INTO [Countries] ([Country]) VALUES ('Peru')",
             "INSERT INTO [Countries] ([Country]) VALUES ('Chile')",
             "INSERT INTO [Countries] ([Country]) VALUES ('Unused')"});
    AddPlot("P1");
    Exec("UPDATE [Plots] SET [Country]='Peru'");
    Exec("INSERT INTO [Photographs] ([PlotNumber], [Country]) VALUES ('P1', 'Chile')");
    AddSpecies("P1", "Carex nigra");
    EXPECT_EQ(DeleteUnused(16, "CCountriesSet"), 1);
    EXPECT_EQ(Rows("SELECT [Country] FROM [Countries] ORDER BY [Country]"),
              (QStringList{"Chile", "Peru", "unknown"}));
    EXPECT_EQ(Count("Plots"), 1);
    EXPECT_EQ(Count("Species"), 1);
    EXPECT_EQ(Count("Photographs"), 1);
    EXPECT_EQ(host->MaxWaitCursorDepth(), 1);
    EXPECT_EQ(host->WaitCursorDepth(), 0);
}

TEST_F(TermUsageTest, LiteratureCitedBySynonymsOnlyIsInUse)
{
    AddWorkName("Carex nigra");
    ExecAll({"INSERT INTO [Literature] ([LiteratureCode]) VALUES ('Flora 1')",
             "INSERT INTO [Literature] ([LiteratureCode]) VALUES ('Flora 2')",
             "INSERT INTO [Synonyms] ([SpeciesSynonym], [SpeciesValidName]) VALUES ('Carex fusca', "
             "'Carex nigra')",
             "INSERT INTO [SynonymsLiterature] ([SpeciesSynonym], [LiteratureCode]) VALUES "
             "('Carex fusca', 'Flora 1')"});
    EXPECT_TRUE(InUse(24, "Flora 1"));
    EXPECT_EQ(DeleteUnused(24, "CLiteratureSet"), 1);
    EXPECT_EQ(Rows("SELECT [LiteratureCode] FROM [Literature] ORDER BY [LiteratureCode]"),
              (QStringList{"Flora 1", "unknown"}));
    EXPECT_EQ(Rows("SELECT [LiteratureCode] FROM [SynonymsLiterature]"), QStringList{"Flora 1"});
}

TEST_F(TermUsageTest, ASubstituteIsInUseWhereEitherOfItsFormsNamesARecord)
{
    AddPlot("P1");
    AddSpecies("P1", "Carex nigra");
    AddSpecies("P1", "Carex nigar");
    ExecAll({"INSERT INTO [Substitutes] ([Substitute], [Original]) VALUES ('Carex nigra L', "
             "'Carex nigra')",
             "INSERT INTO [Substitutes] ([Substitute], [Original]) VALUES ('Carex nigar', "
             "'Carex nigrum')",
             "INSERT INTO [Substitutes] ([Substitute], [Original]) VALUES ('Poa anua', 'Poa annua')",
             "INSERT INTO [Substitutes] ([Substitute], [Original]) VALUES ('unknown', 'unknown')"});
    EXPECT_TRUE(InUse(27, "Carex nigra L"));   // its true form
    EXPECT_TRUE(InUse(27, "Carex nigar"));     // its wrong form
    EXPECT_FALSE(InUse(27, "Poa anua"));
    EXPECT_EQ(DeleteUnused(27, "CSubstitutesSet"), 1);
    EXPECT_EQ(Rows("SELECT [Substitute] FROM [Substitutes] ORDER BY [Substitute]"),
              (QStringList{"Carex nigar", "Carex nigra L", "unknown"}));
}

TEST_F(TermUsageTest, AnEmptyTermIsInUseWhereAFieldHoldsNoValue)
{
    AddPlot("P1");
    ExecAsOldRow("Releves", "INSERT INTO Releves (ReleveNumber, PlotNumber, Fieldbook) VALUES ('R1', "
                            "'P1', NULL)");
    EXPECT_TRUE(InUse(15, ""));
    Exec("UPDATE [Releves] SET [Fieldbook]='unknown'");
    EXPECT_FALSE(InUse(15, ""));
}

TEST_F(TermUsageTest, UnusedWorkNamesGoAndTheirRecordsNever)
{
    AddPlot("P1");
    AddSpecies("P1", "Carex nigra");
    AddWorkName("Poa annua");
    AddWorkName("unknown");
    Exec("INSERT INTO [Animals] ([PlotNumber], [SpeciesName]) VALUES ('P1', 'unspecified')");
    EXPECT_TRUE(CStammDatenFunktionen::DeleteUnusedWorkNames());
    EXPECT_EQ(Rows("SELECT [SpeciesName] FROM [WorkNames] ORDER BY [SpeciesName]"),
              (QStringList{"Carex nigra", "unspecified"}));
    EXPECT_EQ(Count("Species"), 1);
    EXPECT_EQ(Count("Animals"), 1);
    Exec("DELETE FROM [Animals]");
    Exec("DELETE FROM [Species]");
    int deleted = 0;
    EXPECT_TRUE(CStammDatenFunktionen::DeleteUnusedWorkNames(&deleted));
    EXPECT_EQ(deleted, 1);
    // The default work name stays, used or not.
    EXPECT_EQ(Rows("SELECT [SpeciesName] FROM [WorkNames]"), QStringList{"unspecified"});
    EXPECT_TRUE(CStammDatenFunktionen::DeleteUnusedWorkNames(&deleted));
    EXPECT_EQ(deleted, 1);
}

TEST_F(TermUsageTest, UnlinkedSpecimensGoWithTheirLiterature)
{
    EXPECT_FALSE(CStammDatenFunktionen::DeleteUnlinkedSpecimens());
    EXPECT_EQ(host->Texts(), QStringList{"Message 298937: In [Species] exits no record.\nThis must be "
                                         "an error.\nIt is not possible to delete a specimen record "
                                         "in this case.\n"});
    host->ClearMessages();
    AddPlot("P1");
    AddSpecies("P1", "Carex nigra", "C1");
    Exec("UPDATE [Species] SET [2ndCollNumber]='C2'");
    EXPECT_FALSE(CStammDatenFunktionen::DeleteUnlinkedSpecimens());   // no specimens, no message
    EXPECT_TRUE(host->Messages().empty());
    ExecAll({"INSERT INTO [Literature] ([LiteratureCode]) VALUES ('Flora 1')",
             "INSERT INTO [Specimens] ([CollectionNumber], [ChangeDate]) VALUES ('C1', '20200101')",
             "INSERT INTO [Specimens] ([CollectionNumber], [ChangeDate]) VALUES ('C2', '20200101')",
             "INSERT INTO [Specimens] ([CollectionNumber], [ChangeDate]) VALUES ('C''3', '20200101')",
             "INSERT INTO [SpecimensLiterature] ([CollectionNumber], [ChangeDate], [LiteratureCode]) "
             "VALUES ('C''3', '20200101', 'Flora 1')",
             "INSERT INTO [SpecimensLiterature] ([CollectionNumber], [ChangeDate], [LiteratureCode]) "
             "VALUES ('C1', '20200101', 'Flora 1')"});
    EXPECT_TRUE(CStammDatenFunktionen::DeleteUnlinkedSpecimens());
    EXPECT_EQ(Rows("SELECT [CollectionNumber] FROM [Specimens] ORDER BY [CollectionNumber]"),
              (QStringList{"C1", "C2"}));
    EXPECT_EQ(Rows("SELECT [CollectionNumber] FROM [SpecimensLiterature]"), QStringList{"C1"});
    EXPECT_TRUE(host->Messages().empty());
}

TEST_F(TermUsageTest, LiteratureRecordsOfAFilterAreDeletedForSpecimensOnly)
{
    ExecAll({"INSERT INTO [SpecimensLiterature] ([CollectionNumber], [ChangeDate], [LiteratureCode]) "
             "VALUES ('C1', '20200101', 'unknown')",
             "INSERT INTO [SpecimensLiterature] ([CollectionNumber], [ChangeDate], [LiteratureCode]) "
             "VALUES ('C2', '20200101', 'unknown')"});
    std::unique_ptr<dao::Recordset> set = schema::CreateRecordset("CSpecimensLiteratureSet");
    EXPECT_FALSE(CStammDatenFunktionen::DeleteLiteratureRecords(*set, "[CollectionNumber]='C1'", 9));
    EXPECT_EQ(Count("SpecimensLiterature"), 2);
    EXPECT_TRUE(CStammDatenFunktionen::DeleteLiteratureRecords(*set, "[CollectionNumber]='C1'", 7));
    EXPECT_EQ(Rows("SELECT [CollectionNumber] FROM [SpecimensLiterature]"), QStringList{"C2"});
    EXPECT_TRUE(CStammDatenFunktionen::DeleteLiteratureRecords(*set, "[CollectionNumber]='C9'", 7));
}
