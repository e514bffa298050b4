// Control merging: the question records put to the user table by table, each decision
// carried out in the target and the question database, through the panel's command and
// the decision dialog filled by the scripted host.
#include "MergeFixture.h"

#include "app/DialogMergeControl.h"
#include "app/MergePanelFormView.h"
#include "merge/ControlMerging.h"
#include "merge/QuestionDatabase.h"
#include "tableau/Tableau.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <functional>

namespace {

struct Shown {
    QString table, keyTuple, current, count;
};

class ControlMergingTest : public mt::MergeTest {
protected:
    ControlMergingTest()
    {
        QString q;
        EXPECT_TRUE(merge::EnsureQuestionDatabase(T, q));
        Q = q;
        m_panel.m_strSourcePath = S;
        m_panel.m_strTargetPath = T;
    }

    // The next showing of the dialog ends with the code, after the rows' choices were set.
    void Answer(int code, std::function<void(CDialogMergeControl&)> choose = {})
    {
        m_host->ExpectDialog("CDialogMergeControl", [this, code, choose](ui::DialogBase& d) {
            auto& dlg = dynamic_cast<CDialogMergeControl&>(d);
            m_shown.push_back({dlg.m_strTable, dlg.m_strKeyTuple, dlg.m_strCurrent, dlg.m_strCount});
            if (choose)
                choose(dlg);
            dlg.EndDialog(code);
            return ui::Answer::Ok;
        });
    }

    static int RowOf(const CDialogMergeControl& dlg, const QString& field)
    {
        for (int r = 0; r < dlg.m_nRows; ++r)
            if (dlg.m_pTableau->GetCellText(r, 0) == field)
                return r;
        ADD_FAILURE() << "no row " << field.toStdString();
        return 0;
    }

    void Run()
    {
        Confirm();
        m_panel.OnControlMerging();
    }

    // Five target plots P1..P5 "T" and their question records "S".
    void FivePlots()
    {
        for (int i = 1; i <= 5; ++i) {
            AddPlot(T, QString("P%1").arg(i), ", [Locality]", ", 'T'");
            Exec(Q, QString("INSERT INTO [Plots] ([PlotNumber], [Locality]) VALUES ('P%1', 'S')").arg(i));
        }
    }
    QStringList Localities() { return Rows(T, "SELECT [Locality] FROM [Plots] ORDER BY [PlotNumber]"); }
    QStringList Questions() { return Rows(Q, "SELECT [PlotNumber] FROM [Plots] ORDER BY [PlotNumber]"); }

    CMergePanelFormView m_panel;
    QString Q;
    std::vector<Shown> m_shown;
};

TEST_F(ControlMergingTest, WithoutQuestionsEveryTableIsPassedAndTheRunEndsWithDone)
{
    QFile::remove(Q);
    Run();
    EXPECT_TRUE(QFileInfo::exists(Q));
    EXPECT_TRUE(m_shown.empty());
    ASSERT_EQ(m_host->Messages().size(), 1u);
    EXPECT_EQ(m_host->LastText(), "Done");
    EXPECT_EQ(m_host->Messages().back().caption, "Control merging");
    EXPECT_EQ(m_host->Messages().back().icon, ui::Icon::Information);
}

// A double, integers, an empty text against a Null, an apostrophe and another
// letter case: each key finds its goal record, and every table after them is reached.
TEST_F(ControlMergingTest, KeysOfEveryTypeFindTheirGoalRecords)
{
    AddWorkName(T, "Abies alba");
    AddWorkName(T, "Carex d''Urvillei");
    AddPlot(T, "P1");
    Exec(T, "INSERT INTO [CoverTranslation] ([CoverValueOriginal], [CoverValueToUse]) VALUES (0.1, 1), (2.5, 3)");
    Exec(Q, "INSERT INTO [CoverTranslation] ([CoverValueOriginal], [CoverValueToUse]) VALUES (0.1, 7)");
    AddSpecies(T, "P1", "20200601", "Carex d''Urvillei", ", [Abundance]", ", '1'");
    Exec(Q, "INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [Abundance]) "
            "VALUES ('p1', '20200601', 'carex d''urvillei', '2')");
    const QString ind = "INSERT INTO [Individuals] ([PlotNumber], [Date], [SpeciesName], [Abscissa], [Ordinate], "
                        "[ConsecutiveNumber], [Notes]) VALUES ('P1', '20200601', 'Abies alba', 3, 0, 7, '%1')";
    Exec(T, ind.arg("old"));
    Exec(Q, ind.arg("new"));
    Exec(T, "INSERT INTO [Photographs] ([PlotNumber], [Date], [SpeciesName], [URL], [Source]) "
            "VALUES ('P1', NULL, 'Abies alba', 'a.jpg', 'old')");
    Exec(Q, "INSERT INTO [Photographs] ([PlotNumber], [Date], [SpeciesName], [URL], [Source]) "
            "VALUES ('P1', '', 'Abies alba', 'a.jpg', 'new')");
    for (int i = 0; i < 4; ++i)
        Answer(merge::kTakeSourceRecord);

    Run();
    ASSERT_EQ(m_shown.size(), 4u);
    EXPECT_EQ(m_shown[0].table, "CoverTranslation");
    EXPECT_EQ(m_shown[0].keyTuple, "0.100000");
    EXPECT_EQ(m_shown[1].keyTuple, "p1 | 20200601 | carex d'urvillei");
    EXPECT_EQ(m_shown[2].keyTuple, "P1 | 20200601 | Abies alba | 3 | 0 | 7");
    EXPECT_EQ(m_shown[3].table, "Photographs");
    EXPECT_EQ(Rows(T, "SELECT [CoverValueOriginal], [CoverValueToUse] FROM [CoverTranslation] ORDER BY 1"),
              QStringList({"0.1|7", "2.5|3"}));
    EXPECT_EQ(One(T, "SELECT [Abundance] FROM [Species]"), "2");
    EXPECT_EQ(One(T, "SELECT [Notes] FROM [Individuals]"), "new");
    EXPECT_EQ(One(T, "SELECT [Source] FROM [Photographs]"), "new");
    for (const char* table : {"CoverTranslation", "Species", "Individuals", "Photographs"})
        EXPECT_EQ(One(Q, QString("SELECT COUNT(*) FROM [%1]").arg(table)), "0") << table;
    EXPECT_EQ(m_host->LastText(), "Done");
}

TEST_F(ControlMergingTest, EachDecisionButtonDoesWhatItSays)
{
    struct Case {
        const char* what;
        int code;
        bool choose;            // S on Altitude, M on Locality
        const char* target;     // Locality|Altitude afterwards
        const char* questions;  // question records left
        const char* last;       // the last message
    };
    const Case cases[] = {
        {"take source", merge::kTakeSourceRecord, false, "Ridge|450", "0", "Done"},
        {"take target", merge::kTakeTargetRecord, false, "Valley|100", "0", "Done"},
        {"take selected", merge::kTakeSelectedFields, true, "Valley,Ridge|450", "0", "Done"},
        {"selected, none chosen", merge::kTakeSelectedFields, false, "Valley|100", "0", "Done"},
        {"no decision", merge::kNoDecision, true, "Valley|100", "1", "Done"},
        {"cancel", merge::kDecisionCancel, false, "Valley|100", "1", "Canceled"},
        {"enter", ui::kIdOk, false, "Valley|100", "1", "Done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Exec(T, "DELETE FROM [Plots]");
        Exec(Q, "DELETE FROM [Plots]");
        AddPlot(T, "P1", ", [Locality], [Altitude]", ", 'Valley', 100");
        Exec(Q, "INSERT INTO [Plots] ([PlotNumber], [Locality], [Altitude]) VALUES ('P1', 'Ridge', 450)");
        m_host->ClearMessages();
        Answer(c.code, [&](CDialogMergeControl& dlg) {
            if (!c.choose)
                return;
            dlg.OnSourceChoice(RowOf(dlg, "Altitude"));
            dlg.OnBothChoice(RowOf(dlg, "Locality"));
        });
        Run();
        EXPECT_EQ(One(T, "SELECT [Locality], [Altitude] FROM [Plots]"), c.target);
        EXPECT_EQ(One(Q, "SELECT COUNT(*) FROM [Plots]"), c.questions);
        EXPECT_EQ(m_host->LastText(), c.last);
        if (c.code == merge::kDecisionCancel) {
            EXPECT_EQ(m_host->Messages().back().caption, "Plots");
        }
        if (c.code == ui::kIdOk) {
            EXPECT_TRUE(m_host->Texts().contains("Error 345673: not a valid decision code"));
        }
    }
}

TEST_F(ControlMergingTest, AnAlwaysDecisionStandsForTheRestOfTheTableAfterItsConfirmation)
{
    struct Case {
        const char* what;
        int code;
        const char* title;
        QStringList localities;
        QStringList questions;
    };
    const Case cases[] = {
        {"source", merge::kAlwaysSourceRecord, "Source record allways", {"T", "S", "S", "S", "S"}, {"P1"}},
        {"target", merge::kAlwaysTargetRecord, "Goal record allways", {"T", "T", "T", "T", "T"}, {"P1"}},
        {"selected", merge::kAlwaysSelectedFields, "Chosen fields allways", {"T", "T,S", "T,S", "T,S", "T,S"}, {"P1"}},
        {"no decision", merge::kAlwaysNoDecision, "No decision allways", {"T", "T", "T", "T", "T"},
         {"P1", "P2", "P3", "P4", "P5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Exec(T, "DELETE FROM [Plots]");
        Exec(Q, "DELETE FROM [Plots]");
        FivePlots();
        m_host->ClearMessages();
        m_shown.clear();
        Answer(merge::kNoDecision);
        Answer(c.code, [](CDialogMergeControl& dlg) { dlg.OnBothChoice(RowOf(dlg, "Locality")); });
        Run();
        EXPECT_EQ(m_shown.size(), 2u);
        EXPECT_EQ(m_host->Messages().front().caption, c.title);
        EXPECT_EQ(m_host->Messages().front().icon, ui::Icon::Question);
        EXPECT_EQ(Localities(), c.localities);
        EXPECT_EQ(Questions(), c.questions);
        EXPECT_EQ(m_host->LastText(), "Done");
    }
}

TEST_F(ControlMergingTest, CancelInTheConfirmationShowsTheSameRecordAgain)
{
    FivePlots();
    Answer(merge::kNoDecision);
    Answer(merge::kAlwaysTargetRecord);
    m_host->QueueAnswer(ui::Answer::Cancel);
    for (int i = 0; i < 4; ++i)
        Answer(merge::kNoDecision);
    Run();
    QStringList currents;
    for (const Shown& s : m_shown)
        currents << s.current + "/" + s.count;
    EXPECT_EQ(currents, QStringList({"1/5", "2/5", "2/5", "3/5", "4/5", "5/5"}));
    EXPECT_EQ(Questions().size(), 5);
    EXPECT_EQ(m_host->Messages().front().text,
              "Do you really want to take the record out of\nthe goal database FOR ALL the following records?");
}

TEST_F(ControlMergingTest, AQuestionWithoutGoalRecordIsReportedAndOkGoesOn)
{
    AddPlot(T, "P2", ", [Locality]", ", 'T'");
    Exec(Q, "INSERT INTO [Plots] ([PlotNumber], [Locality]) VALUES ('P''9', 'S'), ('P2', 'S')");
    Answer(merge::kTakeSourceRecord);
    Run();
    const ui::MessageRecord& m = m_host->Messages().front();
    EXPECT_EQ(m.caption, "Inconsistency");
    EXPECT_EQ(m.text, "Error 727701: It is impossible in this context\nthat a record you looked for is not in the "
                      "goal set.\nTable: [Plots]\nThe term of the find criterion is:\n[PlotNumber]='P''9'");
    EXPECT_EQ(Questions(), QStringList({"P'9"}));
    EXPECT_EQ(One(T, "SELECT [Locality] FROM [Plots]"), "S");

    m_host->ClearMessages();
    m_host->QueueAnswer(ui::Answer::Cancel);
    Run();
    EXPECT_EQ(m_host->LastText(), "Canceled");
    EXPECT_EQ(m_host->Messages().back().caption, "Plots");
}

// A database error stores nothing of the run, the decisions before it included.
TEST_F(ControlMergingTest, AFailedDecisionStoresNothingOfTheRun)
{
    AddWorkName(T, "Abies alba");
    AddPlot(T, "P1", ", [Locality]", ", 'Valley'");
    Exec(Q, "INSERT INTO [Plots] ([PlotNumber], [Locality]) VALUES ('P1', 'Ridge')");
    Exec(T, "INSERT INTO [Photographs] ([PlotNumber], [Date], [SpeciesName], [URL]) "
            "VALUES ('P1', '2020', 'Abies alba', 'a.jpg')");
    Exec(Q, "INSERT INTO [Photographs] ([PlotNumber], [Date], [SpeciesName], [URL], [Photographer]) "
            "VALUES ('P1', '2020', 'Abies alba', 'a.jpg', 'Nobody known')");
    Answer(merge::kTakeSourceRecord);
    Answer(merge::kTakeSourceRecord);
    Run();
    EXPECT_TRUE(m_host->LastText().startsWith("Error 728130: Control merging failed in table [Photographs]."))
        << m_host->LastText().toStdString();
    EXPECT_EQ(One(T, "SELECT [Locality] FROM [Plots]"), "Valley");
    EXPECT_EQ(Questions(), QStringList({"P1"}));
    EXPECT_EQ(One(Q, "SELECT COUNT(*) FROM [Photographs]"), "1");
}

// A joined text the goal field does not take (a number field) is reported with the engine's
// text; only that pair stays undecided, and the decisions before and after it are made.
TEST_F(ControlMergingTest, AJoinTheFieldDoesNotTakeLeavesOnlyThatPairUndecided)
{
    for (int i = 1; i <= 3; ++i) {
        AddPlot(T, QString("P%1").arg(i), ", [Locality], [Altitude]", QString(", 'T', %1").arg(100 * i));
        Exec(Q, QString("INSERT INTO [Plots] ([PlotNumber], [Locality], [Altitude]) VALUES ('P%1', 'S', %2)")
                    .arg(i)
                    .arg(100 * i + 5));
    }
    Answer(merge::kTakeSelectedFields, [](CDialogMergeControl& dlg) { dlg.OnBothChoice(RowOf(dlg, "Locality")); });
    Answer(merge::kTakeSelectedFields, [](CDialogMergeControl& dlg) {
        dlg.OnBothChoice(RowOf(dlg, "Locality"));
        dlg.OnBothChoice(RowOf(dlg, "Altitude"));
    });
    Answer(merge::kTakeSelectedFields, [](CDialogMergeControl& dlg) { dlg.OnSourceChoice(RowOf(dlg, "Altitude")); });
    Run();
    ASSERT_EQ(m_host->Messages().size(), 2u);
    const ui::MessageRecord& m = m_host->Messages().front();
    EXPECT_TRUE(m.text.startsWith("Error 598125: SetFieldValue failed.\n")) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains("conversion")) << m.text.toStdString();   // the engine's text
    EXPECT_EQ(m.icon, ui::Icon::Error);
    EXPECT_EQ(Rows(T, "SELECT [PlotNumber], [Locality], [Altitude] FROM [Plots] ORDER BY 1"),
              QStringList({"P1|T,S|100", "P2|T|200", "P3|T|305"}));
    EXPECT_EQ(Questions(), QStringList({"P2"}));
    EXPECT_EQ(m_host->LastText(), "Done");
}

TEST_F(ControlMergingTest, TheMenuItemFollowsTheMergedFlagAndTheButtonRunsTheCommand)
{
    const auto enabled = [this] {
        CCmdUI ui(CMergePanelFormView::ID_CONTROL_MERGING);
        m_panel.RunUpdate(ui);
        return ui.m_bEnabled;
    };
    EXPECT_FALSE(enabled());
    m_panel.m_bMerged = true;
    EXPECT_TRUE(enabled());
    m_panel.OnEnableControlMerging();
    Confirm();
    m_panel.Button(CMergePanelFormView::IDC_CONTROL_MERGING)->click();
    EXPECT_EQ(m_host->LastText(), "Done");
}

} // namespace
