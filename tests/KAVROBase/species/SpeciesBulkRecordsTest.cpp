// Species records made in bulk: from the individuals, and simulated on the plots of an
// observatory with a fixed seed; the simulation dialog's rows and its parameter file.
#include "SpeciesFixture.h"

#include "views/DialogSimulateRecords.h"
#include "species/DialogSimulateSpecies.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogSelectFile.h"
#include "platform/Ansi.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QFile>
#include <QToolButton>
#include <QLineEdit>

using namespace speciestest;

namespace {

// Observatory O1 with `count` plots Q1 ... of size 100, and one plot of another size.
void AddObservatory(int count)
{
    Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('O1')");
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.BeginTrans();
    for (int i = 1; i <= count; ++i)
        db.Execute(QStringLiteral("INSERT INTO [Plots] ([PlotNumber],[KavObs],[PlotSize]) VALUES ('Q%1','O1',100)").arg(i));
    db.Execute(QStringLiteral("INSERT INTO [Plots] ([PlotNumber],[KavObs],[PlotSize]) VALUES ('Q0','O1',400)"));
    db.CommitTrans();
}

QStringList PlotsOf(const QString& name)
{
    QStringList plots;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, "SELECT [PlotNumber] FROM [Species] WHERE [SpeciesName]=" + dao::QuoteText(name)
                                     + " AND [Date]='20100101' ORDER BY [PlotNumber]");
    for (; !rs.IsEOF(); rs.MoveNext())
        plots << rs.GetFieldValue(0).ToText();
    return plots;
}

using Rows = std::vector<CSpeciesFormView::SimulationRow>;

} // namespace

TEST_F(SpeciesTest, SimulatedRecordsFollowTheSeedAndLeaveThePlotsSelectionAlone)
{
    AddObservatory(10);
    Exec("UPDATE [Plots] SET [Selection]=True WHERE [PlotNumber] IN ('Q2','P1')");
    // 0.004 x 1024 rounds to 4 plots; 0.5 asks for 512 and gets all ten.
    const Rows rows = {{"Poa annua", 0.004}, {"Stipa capensis", 0.5}};
    ASSERT_EQ(CSpeciesFormView::SimulateSpeciesRecords(rows, "O1", 100, "20100101", 4711), 14);
    const QStringList first = PlotsOf("Poa annua");
    EXPECT_EQ(first.size(), 4);
    EXPECT_EQ(PlotsOf("Stipa capensis").size(), 10);
    EXPECT_FALSE(PlotsOf("Stipa capensis").contains("Q0"));
    // The draw marks plots in memory: the user's selection is as it was.
    EXPECT_EQ(Count("Plots", "[Selection]=True"), 2);
    EXPECT_EQ(Count("Plots", "[Selection]=True AND [PlotNumber] IN ('Q2','P1')"), 2);

    // The same seed draws the same plots.
    Exec("DELETE FROM [Species] WHERE [Date]='20100101'");
    ASSERT_EQ(CSpeciesFormView::SimulateSpeciesRecords(rows, "O1", 100, "20100101", 4711), 14);
    EXPECT_EQ(PlotsOf("Poa annua"), first);

    // One record that the database refuses: the whole run is undone.
    Exec("CREATE TRIGGER [refuse] BEFORE INSERT ON [Species] WHEN NEW.[SpeciesName]='Poa annua' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    host->ClearMessages();
    EXPECT_EQ(CSpeciesFormView::SimulateSpeciesRecords({{"Acacia erioloba", 0.5}, {"Poa annua", 0.5}}, "O1", 100,
                                                       "20100101", 1),
              -1);
    EXPECT_TRUE(host->Texts().last().endsWith("\nNothing has been changed."));
    EXPECT_EQ(PlotsOf("Acacia erioloba").size(), 0);
    EXPECT_EQ(PlotsOf("Poa annua").size(), 4);
}

TEST_F(SpeciesTest, ASimulationThatCannotDrawIsRefusedBeforeTheFirstDraw)
{
    AddObservatory(1100);
    const long before = Count("Species");
    const struct {
        Rows rows;
        const char* message;
    } cases[] = {
        {{{"Poa annua", 0.5}, {"Stipa capensis", 0.0}}, "Error 687546: something wrong"},
        // 2 x 1024 plots of 1100, of which only 1024 can be drawn.
        {{{"Poa annua", 2.0}}, "Error 687547: The probability of Poa annua asks for 1100 plots, but only 1024 plots "
                               "can be drawn.\nNothing has been changed."},
    };
    for (const auto& c : cases) {
        host->ClearMessages();
        EXPECT_EQ(CSpeciesFormView::SimulateSpeciesRecords(c.rows, "O1", 100, "20100101", 3), -1);
        ASSERT_FALSE(host->Texts().isEmpty());
        EXPECT_EQ(host->Texts().last(), c.message);
        EXPECT_EQ(Count("Species"), before);
    }
    // No plot of the size at all.
    host->ClearMessages();
    EXPECT_EQ(CSpeciesFormView::SimulateSpeciesRecords({{"Poa annua", 0.5}}, "O1", 250, "20100101", 3), -1);
    EXPECT_EQ(host->Texts().last(), "Error 687546: something wrong");
}

TEST_F(SpeciesTest, RecordsFromIndividualsCountTheNumberedOnesAndOverrideOnlyWhenAsked)
{
    Exec("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName],[ConsecutiveNumber]) VALUES "
         "('P2','20240601','Stipa capensis',0),('P2','20240601','Stipa capensis',1),"
         "('P2','20240601','Stipa capensis',2),('P1','20240601','Poa annua',1),('P1','20240601','Poa annua',2),"
         "('P1','20240601','Poa annua',3),('P1','20240601','Acacia erioloba',0)");
    Exec("UPDATE [Species] SET [Abundance]='5' WHERE [SpeciesName]='Poa annua'");
    view->SpeciesSet()->m_strFilter = "[PlotNumber]='P1'";
    view->SpeciesSet()->Requery();
    for (bool override : {false, true}) {
        host->ExpectDialog("CDialogInfo", [override](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogInfo&>(d);
            dlg.m_bCheckOne = 0;
            dlg.m_bCheckTwo = override ? 1 : 0;
            return ui::Answer::Ok;
        });
        host->ClearMessages();
        ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_INSERT_FROM_INDIVIDUALS));
        EXPECT_EQ(host->Texts().last(), "Done");
        EXPECT_EQ(TextOf("SELECT [Abundance] FROM [Species] WHERE [PlotNumber]='P2' AND [SpeciesName]='Stipa capensis'"),
                  "2");
        EXPECT_EQ(TextOf("SELECT [Abundance] FROM [Species] WHERE [SpeciesName]='Poa annua'"), override ? "3" : "5");
        EXPECT_EQ(Count("Species", "[PlotNumber]='P2' AND [SpeciesName]='Stipa capensis'"), 1);
    }
    EXPECT_EQ(TextOf("SELECT [Abundance] FROM [Species] WHERE [SpeciesName]='Acacia erioloba'"), "");
    EXPECT_EQ(view->SpeciesSet()->m_strFilter, "");
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("SpeciesInsertFromIndividuals", "ChkBxOne", ""), "true");
}

TEST_F(SpeciesTest, TheSimulationDialogKeepsItsRowsInsideAndItsParameterFileRoundTrips)
{
    AddObservatory(3);
    test::TempDir dir;
    const QString path = dir.File("SimulateSpecies.txt");
    host->ExpectDialog("CDialogSimulateSpecies", [&](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogSimulateSpecies&>(d);
        EXPECT_EQ(dlg.m_RowCount, 0);
        dlg.SelectObservatory("O1");
        EXPECT_EQ(dlg.PlotSizes()->count(), 2);
        dlg.PlotSizes()->setCurrentIndex(0);
        for (int i = 0; i < 26; ++i)
            EXPECT_TRUE(dlg.AddRow());
        // Row 26 opens a second column; every control lies inside the window.
        EXPECT_EQ(dlg.height(), 795);
        EXPECT_EQ(dlg.SpeciesList(25)->geometry().left(), 250);
        for (QWidget* w : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(dlg.rect().contains(w->geometry())) << w->objectName().toStdString();
        }
        while (dlg.m_RowCount > 2)
            dlg.RemoveRow();
        dlg.SpeciesList(0)->setCurrentIndex(dlg.SpeciesList(0)->findText("Poa annua"));
        dlg.ProbabilityEdit(0)->setText("0.25");
        dlg.SpeciesList(1)->setCurrentIndex(dlg.SpeciesList(1)->findText("O'Hara grass"));
        dlg.ProbabilityEdit(1)->setText("0.5");
        dlg.DateEdit()->setText("20240615");
        EXPECT_TRUE(dlg.WriteFile(path));

        // A file with a bad date line changes nothing.
        const QString bad = dir.Write("bad.txt", "//Parameter\r\nObsID: O1\r\nPlotSize: 100\r\nDay: 1\r\nPoa annua;1\r\n");
        EXPECT_FALSE(dlg.LoadFile(bad));
        EXPECT_EQ(dlg.m_RowCount, 2);

        dlg.RemoveRow();
        EXPECT_TRUE(dlg.LoadFile(path));
        EXPECT_EQ(dlg.m_RowCount, 2);
        EXPECT_EQ(dlg.m_SpeciesNames, QStringList({"Poa annua", "O'Hara grass"}));
        EXPECT_EQ(dlg.m_Probabilities, QList<double>({0.25, 0.5}));
        EXPECT_EQ(dlg.DateEdit()->text(), "20240615");
        dlg.m_Date = "202406151";
        return ui::Answer::Ok;   // nine characters: refused
    });
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_SIMULATE_SPECIES_RECORDS));
    EXPECT_EQ(host->Refusals().size(), 1);
    EXPECT_TRUE(host->Texts().contains(
        "The date exceeds the feasible number of maximal 8 characters.\nChange the entry, please."));
    EXPECT_EQ(test::TempDir::Read(path), QByteArray("//Parameter of simulation of species occurrence\r\nObsID: O1\r\n"
                                            "PlotSize: 100\r\nDate: 20240615\r\nPoa annua;0.25\r\nO'Hara grass;0.5\r\n"));
}

// The stored date shows when the dialog opens; Save writes a file that did not exist; a row
// that opens a new column widens the window to that column.
TEST_F(SpeciesTest, TheSimulationDialogShowsItsDateSavesANewFileAndWidensForANewColumn)
{
    AddObservatory(3);
    Profile(CKAVROBaseApp::kProgramName).WriteString("SimulateSpecies", "Date", "20240615");
    test::TempDir dir;
    const QString path = dir.File("new.txt");
    host->ExpectDialog("CDialogSimulateSpecies", [&](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogSimulateSpecies&>(d);
        EXPECT_EQ(dlg.DateEdit()->text(), "20240615");
        for (int i = 0; i < 51; ++i)
            EXPECT_TRUE(dlg.AddRow());
        EXPECT_EQ(dlg.width(), 735);   // 10 + 240 · 2 + 245
        dlg.RemoveRow();
        EXPECT_EQ(dlg.width(), 500);
        while (dlg.m_RowCount > 1)
            dlg.RemoveRow();
        host->ExpectDialog("CDialogSelectFile", [&](ui::DialogBase& f) {
            static_cast<CDialogSelectFile&>(f).m_strFileName = path;
            return ui::Answer::Ok;
        });
        dlg.OnSave();
        return ui::Answer::Cancel;
    });
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_SIMULATE_SPECIES_RECORDS));
    EXPECT_EQ(host->Texts(), QStringList{"Done"});
    EXPECT_TRUE(test::TempDir::Read(path).startsWith("//Parameter of simulation of species occurrence\r\n"));
}

// Loading a parameter file: a decimal comma ends the number, a name without a work name
// selects "unspecified", a line without ";" has probability 0; each refused line gives its
// message and leaves rows and date as they were.
TEST_F(SpeciesTest, TheParameterFileLoadReadsItsLinesOrChangesNothing)
{
    AddObservatory(3);
    test::TempDir dir;
    host->ExpectDialog("CDialogSimulateSpecies", [&](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogSimulateSpecies&>(d);
        const QString good = dir.Write("good.txt", "//Parameter of simulation\r\nObsID: O1\r\nPlotSize: 100\r\n"
                                                   "Date: 20150321\r\n Poa annua;0,5 \r\nNo such name;1\r\n\r\nPoa annua\r\n");
        EXPECT_TRUE(dlg.LoadFile(good));
        if (dlg.m_RowCount != 3) {
            ADD_FAILURE() << dlg.m_RowCount << " rows";
            return ui::Answer::Cancel;
        }
        EXPECT_EQ(dlg.m_SpeciesNames, QStringList({"Poa annua", "unspecified", "Poa annua"}));
        EXPECT_EQ(dlg.m_Probabilities, QList<double>({0.0, 1.0, 0.0}));
        EXPECT_EQ(dlg.DateEdit()->text(), "20150321");
        const std::pair<QByteArray, QStringList> refused[] = {
            {"//Other\r\n", {"KAVROBase cannot interpret the content."}},
            {"\r\nObs: O1\r\n", {"Error 247756: The file contains no second line beginning with 'ObsID: '.\n"
                                 "KAVROBase cannot interpret the content in this case."}},
            {"\r\nObsID: O1\r\nSize: 1\r\n", {"KAVROBase cannot interpret the content in this case."}},
            {"\r\nObsID: O1\r\nPlotSize: 1\r\nDate: 1\r\n" + QByteArray(1000, 'a') + "\r\n",
             {"Error 247758: The filter file contains lines with more than 1000 characters.\n"
              "KAVROBase cannot interpret such long lines.",
              "Canceled"}},
        };
        for (const auto& [content, messages] : refused) {
            host->ClearMessages();
            EXPECT_FALSE(dlg.LoadFile(dir.Write("bad.txt", content)));
            EXPECT_EQ(host->Texts(), messages);
            EXPECT_EQ(dlg.m_RowCount, 3);
            EXPECT_EQ(dlg.DateEdit()->text(), "20150321");
        }
        host->ClearMessages();
        EXPECT_FALSE(dlg.LoadFile(dir.File("none.txt")));
        EXPECT_EQ(host->Texts(), QStringList{"Error 247749: File " + dir.File("none.txt") + " does not exist!"});
        return ui::Answer::Cancel;
    });
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_SIMULATE_SPECIES_RECORDS));
}

TEST(SimulateRecordsDialog, StepsKeepTheirLowerBoundsAndOkReadsTheControls)
{
    test::ScopedScriptedHost host;
    CDialogSimulateRecords dlg;
    dlg.m_Title = "Simulation of species names";
    dlg.m_NameCount = "100";
    dlg.m_GenusSpProportion = 140;   // shown within 0 ... 100
    host->ExpectDialog("CDialogSimulateRecords", [](ui::DialogBase& d) {
        auto& s = static_cast<CDialogSimulateRecords&>(d);
        EXPECT_EQ(s.windowTitle(), "Simulation of species names");
        s.Step(1716, 1);    // the lowering step at 1 keeps 1
        EXPECT_EQ(s.m_EpiPerGenus, 1);
        s.Step(1716, -1);
        s.Step(1716, -1);
        s.Step(1452, 1);    // 0 stays 0
        s.Step(1453, -1);
        // The upper arrow raises its count, the lower one lowers it.
        auto* up = s.findChild<QToolButton*>("1452");
        EXPECT_EQ(up->arrowType(), Qt::UpArrow);
        up->click();
        up->click();
        EXPECT_EQ(s.m_SspPerSpecies, 2);
        QToolButton* down = nullptr;
        for (QToolButton* b : s.findChildren<QToolButton*>())
            if (b->arrowType() == Qt::DownArrow && b->x() == up->x() && b->y() > up->y()
                && (!down || b->y() < down->y()))
                down = b;
        EXPECT_NE(down, nullptr);
        if (down)
            down->click();
        EXPECT_EQ(s.m_SspPerSpecies, 1);
        s.Step(1452, 1);
        return ui::Answer::Ok;
    });
    ASSERT_EQ(dlg.DoModal(), ui::Answer::Ok);
    EXPECT_EQ(dlg.m_EpiPerGenus, 3);
    EXPECT_EQ(dlg.m_SspPerSpecies, 0);
    EXPECT_EQ(dlg.m_VarPerSpecies, 1);
    EXPECT_EQ(dlg.m_GenusSpProportion, 100);
    EXPECT_EQ(dlg.m_NameCount, "100");
}
