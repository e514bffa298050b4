// Adding databases: the check of plot and relevé numbers, the two additions with the
// questions on a record the target refuses, through the panel's commands.
#include "MergeFixture.h"

#include "app/MergePanelFormView.h"
#include "dao/TableDef.h"
#include "merge/MergeJob.h"
#include "merge/TableAdd.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

using Panel = CMergePanelFormView;

// Every table that holds records of a plot; the addition leaves out the last two.
const char* const kPlotTables[] = {"Species", "Habitats", "LandUses", "Releves", "PlotAdditionalPoints",
                                   "Photographs", "Individuals", "LowerPlants", "Animals"};

class AddTest : public mt::MergeTest {
protected:
    AddTest()
    {
        m_panel.m_strSourcePath = S;
        m_panel.m_strTargetPath = T;
        for (const QString& p : {S, T}) {
            AddWorkName(p, "Abies alba");
            Exec(p, "INSERT INTO [Literature] ([LiteratureCode]) VALUES ('L1')");
        }
        AddWorkName(S, "Picea abies");
        AddPlot(T, "P1", ", [Locality], [Altitude]", ", 'Valley', 100");
        AddPlot(S, "P1", ", [Locality], [Altitude]", ", 'Ridge', 450");
        AddPlot(S, "P2");
        PlotRecords(T, "P1", "20190601", "R1");
        PlotRecords(S, "P2", "20200601", "R2");
        AddSpecies(S, "P1", "20200601", "Abies alba");
        Exec(S, "INSERT INTO [Specimens] ([CollectionNumber], [ChangeDate]) VALUES ('C1', '2020')");
        Exec(S, "INSERT INTO [SpecimensLiterature] ([CollectionNumber], [ChangeDate], [LiteratureCode]) "
                "VALUES ('C1', '2020', 'L1')");
        Exec(S, "INSERT INTO [Synonyms] ([SpeciesSynonym], [SpeciesValidName]) VALUES ('Pinus abies', 'Picea abies')");
        Exec(S, "INSERT INTO [SynonymsLiterature] ([SpeciesSynonym], [LiteratureCode]) VALUES ('Pinus abies', 'L1')");
        m_targetPlotId = One(T, "SELECT [ID] FROM [Plots] WHERE [PlotNumber]='P1'");
    }

    // One record of the plot in every table that holds records of a plot.
    void PlotRecords(const QString& db, const QString& plot, const QString& date, const QString& releve)
    {
        const QString key = "'" + plot + "', '" + date + "'";
        AddSpecies(db, plot, date, "Abies alba");
        Exec(db, "INSERT INTO [Habitats] ([PlotNumber], [Date]) VALUES (" + key + ")");
        Exec(db, "INSERT INTO [LandUses] ([PlotNumber], [Date]) VALUES (" + key + ")");
        Exec(db, "INSERT INTO [Releves] ([ReleveNumber], [PlotNumber], [Date]) VALUES ('" + releve + "', " + key + ")");
        Exec(db, "INSERT INTO [ReleveStructure] ([ReleveNumber], [VegetationClass], [LayerCode]) VALUES ('" + releve
                     + "', 'Tree', 'B1')");
        Exec(db, "INSERT INTO [PlotAdditionalPoints] ([PlotNumber]) VALUES ('" + plot + "')");
        Exec(db, "INSERT INTO [Photographs] ([PlotNumber], [Date], [SpeciesName], [URL]) VALUES (" + key
                     + ", 'Abies alba', '" + plot + ".jpg')");
        for (const char* t : {"LowerPlants", "Animals", "Individuals"})
            Exec(db, QString("INSERT INTO [%1] ([PlotNumber], [Date], [SpeciesName]) VALUES (").arg(t) + key
                         + ", 'Abies alba')");
    }

    QString Count(const QString& table, const QString& where = QString())
    {
        return One(T, "SELECT COUNT(*) FROM [" + table + "]" + (where.isEmpty() ? QString() : " WHERE " + where));
    }

    // The refused plot P1 answered with the answer.
    void AddAll(ui::Answer onP1)
    {
        Confirm();
        m_host->QueueAnswer(onP1);
        m_panel.OnAddDatabases();
    }

    Panel m_panel;
    QString m_targetPlotId;
};

// Yes takes the source's fields into the target's plot, which keeps its [ID] and every
// record linked to it; the source's records of both plots are added.
TEST_F(AddTest, YesOnADuplicatePlotUpdatesTheTargetPlotAndKeepsItsLinkedRecords)
{
    AddAll(ui::Answer::Yes);
    const ui::MessageRecord& q = m_host->Messages().front();
    EXPECT_EQ(q.buttons, ui::Buttons::YesNoCancel);
    EXPECT_TRUE(q.text.startsWith("It is impossible to add a record.\nTable: [Plots]\nPlot number (source): P1\n"
                                  "Press [Yes] and the source record will be choosen.\n"
                                  "Press [No] and the goal record will be choosen.\n"
                                  "Press [Cancel] and the process will be stopped.\nAdditional information:\n"))
        << q.text.toStdString();
    EXPECT_EQ(Rows(T, "SELECT [ID], [Locality], [Altitude] FROM [Plots] WHERE [PlotNumber]='P1'"),
              QStringList({m_targetPlotId + "|Ridge|450"}));
    EXPECT_EQ(Count("Plots"), "2");
    for (const QString table : kPlotTables) {
        const QString own = table == "PlotAdditionalPoints" ? "[PlotNumber]='P1'"
                                                            : "[PlotNumber]='P1' AND [Date]='20190601'";
        EXPECT_EQ(Count(table, own), "1") << table.toStdString();
        const bool added = table != "LowerPlants" && table != "Animals";
        EXPECT_EQ(Count(table, "[PlotNumber]='P2'"), added ? "1" : "0") << table.toStdString();
    }
    EXPECT_EQ(Count("Species", "[PlotNumber]='P1'"), "2");
    EXPECT_EQ(Count("ReleveStructure"), "2");
    EXPECT_EQ(Count("Specimens"), "1");
    EXPECT_EQ(Count("SpecimensLiterature"), "0");
    EXPECT_EQ(Count("Synonyms", "[SpeciesSynonym]='Pinus abies'"), "1");
    EXPECT_EQ(Count("SynonymsLiterature"), "0");
    const QString done = m_host->LastText();
    EXPECT_TRUE(done.startsWith("Done\n\nRecords of the source:\n[Plots]: 1 added, 1 taken into the target's records\n"
                                "[PlotAdditionalPoints]: 1 added\n"))
        << done.toStdString();
    for (const char* line : {"[Species]: 2 added", "[Photographs]: 1 added"})
        EXPECT_TRUE(done.contains(line)) << line;
    const QString question = merge::AddDatabasesJob().text;
    EXPECT_TRUE(question.contains("[Habitats],[Land uses],[Species],[Individuals],[Specimens],[Photographs]\n"
                                  "of each database must not contain records with the same keys.\n"));
    EXPECT_TRUE(question.contains("[Taxa],[TaxaLiterature],[TaxaDistributions] and [Synonyms]  will be merged.\n"));
    for (const char* table : {"[LowerPlants]", "[Animals]", "[SpecimensLiterature]", "[SynonymsLiterature]"}) {
        EXPECT_FALSE(done.contains(table)) << table;
        EXPECT_FALSE(question.contains(table)) << table;
    }
    EXPECT_TRUE(m_panel.m_bMerged);
    EXPECT_TRUE(m_panel.Button(Panel::IDC_CONTROL_MERGING)->isEnabled());
    EXPECT_FALSE(m_panel.Button(Panel::IDC_MERGE_DATABASES)->isEnabled());
}

TEST_F(AddTest, NoKeepsTheTargetPlotAndCancelStoresNothing)
{
    AddAll(ui::Answer::No);
    EXPECT_EQ(Rows(T, "SELECT [ID], [Locality], [Altitude] FROM [Plots] WHERE [PlotNumber]='P1'"),
              QStringList({m_targetPlotId + "|Valley|100"}));
    EXPECT_EQ(Count("Species", "[PlotNumber]='P1'"), "2");
    EXPECT_TRUE(m_host->LastText().startsWith("Done\n\nRecords of the source:\n[Plots]: 1 added, 1 left out\n"));

    const QStringList before = Rows(T, "SELECT [PlotNumber], [Locality] FROM [Plots] ORDER BY 1")
                               + Rows(T, "SELECT [PlotNumber], [Date] FROM [Species] ORDER BY 1, 2");
    Panel fresh;
    fresh.m_strSourcePath = S;
    fresh.m_strTargetPath = T;
    m_host->ClearMessages();
    Confirm();
    m_host->QueueAnswer(ui::Answer::Cancel);
    fresh.OnAddDatabases();
    EXPECT_TRUE(m_host->LastText().startsWith("Addition of table [Plots] failed\n\n")) << m_host->LastText().toStdString();
    EXPECT_EQ(Rows(T, "SELECT [PlotNumber], [Locality] FROM [Plots] ORDER BY 1")
                  + Rows(T, "SELECT [PlotNumber], [Date] FROM [Species] ORDER BY 1, 2"),
              before);
    EXPECT_FALSE(fresh.m_bMerged);
}

TEST_F(AddTest, ADuplicateReleveIsDecidedTheSameWay)
{
    Exec(S, "UPDATE [Releves] SET [ReleveNumber]='R1', [Notes]='source' WHERE [ReleveNumber]='R2'");
    Confirm();
    m_host->QueueAnswers({ui::Answer::No, ui::Answer::Yes});
    m_panel.OnAddDatabases();
    EXPECT_EQ(m_host->Texts()[1], "It is impossible to add a record.\nTable: [Releves]\nReleve number (source): R1\n"
                                  "Press [Yes] and the source record will be choosen.\n"
                                  "Press [No] and the goal record will be choosen.\n"
                                  "Press [Cancel] and the process will be stopped.\n");
    EXPECT_EQ(Rows(T, "SELECT [ReleveNumber], [PlotNumber], [Notes] FROM [Releves]"),
              QStringList({"R1|P2|source"}));
    EXPECT_EQ(Count("ReleveStructure", "[ReleveNumber]='R1'"), "2");
}

// A source field the target lacks: Cancel leaves the field out; OK asks whether to save
// the record without it (No leaves the record out).
TEST_F(AddTest, AFieldTheTargetLacksIsPutToTheUser)
{
    for (const char* table : {"Species", "SpecimensLiterature", "Specimens"})
        Exec(S, QString("DELETE FROM [%1]").arg(table));
    {
        dao::Database db;
        db.Open(S);
        dao::TableDef def(db);
        def.Open("Habitats");
        dao::FieldInfo extra;
        extra.name = "Extra";
        extra.size = 10;
        def.CreateField(extra);
        db.Execute("UPDATE [Habitats] SET [Extra]='x'");
    }
    struct Case {
        std::initializer_list<ui::Answer> answers;
        const char* habitats;
        bool done;
    };
    const Case cases[] = {
        {{ui::Answer::Yes, ui::Answer::Ok, ui::Answer::Yes}, "2", true},
        {{ui::Answer::Yes, ui::Answer::Ok, ui::Answer::No}, "1", true},
        {{ui::Answer::Yes, ui::Answer::Cancel}, "2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.habitats);
        Panel panel;
        panel.m_strSourcePath = S;
        panel.m_strTargetPath = T;
        m_host->ClearMessages();
        Confirm();
        m_host->QueueAnswers(c.answers);
        panel.OnAddDatabases();
        const QStringList texts = m_host->Texts();
        ASSERT_GE(texts.size(), 2);
        EXPECT_TRUE(texts[1].startsWith("Error 376291: Add records\nTable: Habitats\nField: Extra\nValue:\tx\n"))
            << texts[1].toStdString();
        if (c.answers.size() > 2) {
            EXPECT_EQ(texts[2], "Do you want to safe the record without this special field?");
        }
        EXPECT_EQ(m_host->LastText().startsWith("Done"), c.done);
        EXPECT_EQ(Count("Habitats"), c.habitats);
        // Back to the fixture's target for the next case.
        Exec(T, "DELETE FROM [Plots] WHERE [PlotNumber]='P2'");
        Exec(T, "DELETE FROM [Habitats] WHERE [PlotNumber]<>'P1'");
    }
}

TEST_F(AddTest, ThePlotAdditionAddsOnlyThePlotTablesAndKeepsTheMarks)
{
    Exec(T, "UPDATE [Plots] SET [Selection]=True");
    Confirm();
    m_host->QueueAnswer(ui::Answer::No);
    m_panel.OnAddPlots();
    EXPECT_EQ(m_host->Messages().back().text,
              "Done\n\nRecords of the source:\n[Plots]: 1 added, 1 left out\n[PlotAdditionalPoints]: 1 added");
    EXPECT_EQ(Count("Plots"), "2");
    EXPECT_EQ(Count("Species"), "1");
    EXPECT_EQ(Count("Plots", "[PlotNumber]='P1' AND [Selection]=True"), "1");
    EXPECT_FALSE(m_panel.Button(Panel::IDC_MERGE_DATABASES)->isEnabled());
    EXPECT_TRUE(m_panel.m_bMerged);
}

TEST_F(AddTest, ATableOfOneHundredRecordsLetsEventsThroughBeforeEachRecord)
{
    for (int n : {99, 100}) {
        Exec(S, "DELETE FROM [Plots]");
        AddPlots(S, "Q" + QString::number(n), n);
        dao::Database s, t;
        s.Open(S, false, true);
        t.Open(T);
        merge::AddCounts counts;
        const int pumps = m_host->PumpCount();
        ASSERT_TRUE(merge::AddTable(*merge::FindTableDef("Plots"), s, t, nullptr, counts));
        EXPECT_EQ(m_host->PumpCount() - pumps, n >= 100 ? n : 0) << n;
        EXPECT_EQ(counts.added, n);
    }
}

// The check names the shared numbers, leaves the target as it was and says nothing on an
// empty source table.
TEST_F(AddTest, TheCheckNamesSharedNumbersAndLeavesNoMarks)
{
    struct Case {
        const char* what;
        QStringList sourceStatements;
        QString message;   // empty: none
        bool framework = false;   // the framework's report of an engine error
    };
    const Case cases[] = {
        {"shared plots", {"INSERT INTO [Plots] ([PlotNumber]) VALUES ('a0'), ('unspecified')"},
         "It is impossible to add these two databases!\nThe following plot numbers are in both [Plots]-tables.\n"
         "A0; P1; "},
        {"shared releves",
         {"DELETE FROM [Plots] WHERE [PlotNumber] IN ('P1', 'a0')", "UPDATE [Releves] SET [ReleveNumber]='r1'"},
         "It is impossible to add these two databases!\nThe following releves numbers are in both "
         "[Releves]-tables.\nR1; "},
        {"disjoint", {"UPDATE [Releves] SET [ReleveNumber]='R2'"}, "Ok, it is possible to add these two databases."},
        {"no releves", {"DELETE FROM [Releves]"}, ""},
        {"no plots", {"DELETE FROM [Plots]"}, ""},
        // An engine error is reported as the framework reports one: the engine's text alone.
        {"engine error", {"INSERT INTO [Plots] ([PlotNumber]) VALUES ('Q1')", "DROP TABLE [Releves]"},
         "The database engine cannot find the input table or query 'Releves'.", true},
    };
    AddPlot(T, "A0");
    AddPlot(T, "unspecified");
    Exec(T, "UPDATE [Releves] SET [SelectionTemp]=True");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& sql : c.sourceStatements)
            Exec(S, sql);
        const QByteArray target = Content(T);
        m_host->ClearMessages();
        Confirm();
        m_panel.OnCheckAddition();
        EXPECT_EQ(Content(T), target) << "the target changed";
        if (c.message.isEmpty()) {
            EXPECT_TRUE(m_host->Texts().isEmpty()) << m_host->Texts().join("|").toStdString();
            continue;
        }
        EXPECT_EQ(m_host->LastText(), c.message);
        const ui::MessageRecord& m = m_host->Messages().back();
        EXPECT_EQ(m.caption, c.framework ? QString() : QCoreApplication::applicationName());
        EXPECT_EQ(m.icon, ui::Icon::None);
    }
}

} // namespace
