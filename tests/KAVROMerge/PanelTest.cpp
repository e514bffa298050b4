// The merge panel: its buttons and commands, the per-table commands, the progress of a
// large table and the refusal of a second merge while one runs.
#include "MergeFixture.h"

#include "app/DialogOpenTwoDatabases.h"
#include "dao/Database.h"
#include "dao/TableDef.h"
#include "app/MergePanelFormView.h"
#include "platform/Profile.h"
#include "merge/MergeJob.h"
#include "merge/QuestionDatabase.h"
#include "merge/TableMerge.h"
#include "support/FullDisk.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>

namespace {

using Panel = CMergePanelFormView;

// Holds a panel that already has both paths but has not been through the Open databases dialog.
// Setting the paths is enough for the commands, which are judged by them when updated; the buttons
// change state only through the panel's own handlers, so a test that clicks one must enable it
// first.
class PanelTest : public mt::MergeTest {
protected:
    PanelTest()
    {
        m_panel.m_strSourcePath = S;
        m_panel.m_strTargetPath = T;
    }
    // Runs the panel's update handler on a new CCmdUI for each call, so the answer reflects the
    // panel's state at that moment and nothing carries over between two questions.
    bool Enabled(int id)
    {
        CCmdUI ui(id);
        m_panel.RunUpdate(ui);
        return ui.m_bEnabled;
    }
    Panel m_panel;
};

TEST_F(PanelTest, CommandsNeedBothPathsAndTheButtonsFollowTheRun)
{
    Panel fresh;
    EXPECT_TRUE(fresh.Button(Panel::IDC_OPEN_DATABASES)->isEnabled());
    EXPECT_FALSE(fresh.Button(Panel::IDC_MERGE_DATABASES)->isEnabled());
    EXPECT_FALSE(fresh.Button(Panel::IDC_CONTROL_MERGING)->isEnabled());
    // The panel without paths and the fixture's panel with both are asked about the same command,
    // so the paths account for the different answers.
    for (const merge::TableCommand& c : merge::TableCommands()) {
        CCmdUI ui(c.id);
        fresh.RunUpdate(ui);
        EXPECT_FALSE(ui.m_bEnabled) << c.id;
        EXPECT_TRUE(Enabled(c.id)) << c.id;
    }
    EXPECT_FALSE(fresh.HasBothDatabases());

    m_host->ExpectDialog("CDialogOpenTwoDatabases", [this](ui::DialogBase& d) {
        auto& dlg = dynamic_cast<CDialogOpenTwoDatabases&>(d);
        dlg.m_strDatabaseOne = S;
        dlg.m_strDatabaseTwo = T;
        return ui::Answer::Ok;
    });
    m_panel.OnOpenDatabases();
    EXPECT_TRUE(m_panel.Button(Panel::IDC_MERGE_DATABASES)->isEnabled());
    EXPECT_EQ(Profile().GetString("Databases", "DatabaseOne", ""), S);
    EXPECT_EQ(Profile().GetString("Databases", "DatabaseTwo", ""), T);

    EXPECT_TRUE(Enabled(Panel::ID_ENABLE_CONTROL_MERGING));
    // The answer has to be queued before the command starts, because the confirmation is asked
    // while OnMergeDatabases is still running.
    Confirm();
    m_panel.OnMergeDatabases();
    EXPECT_EQ(m_host->LastText(), "Done");
    EXPECT_TRUE(m_panel.m_bMerged);
    // Buttons and commands part ways after a finished merge: the merge button goes off and the
    // control merging button comes on, while the merge command stays available and the command
    // that enables control merging does not.
    EXPECT_TRUE(m_panel.Button(Panel::IDC_CONTROL_MERGING)->isEnabled());
    EXPECT_FALSE(m_panel.Button(Panel::IDC_MERGE_DATABASES)->isEnabled());
    EXPECT_TRUE(Enabled(Panel::ID_MERGE_DATABASES));
    EXPECT_FALSE(Enabled(Panel::ID_ENABLE_CONTROL_MERGING));
}

// Every per-table command merges its tables, parents first, and closes with its caption.
TEST_F(PanelTest, EachPerTableCommandMergesItsTables)
{
    struct Row {
        int id;
        const char* caption;
        ui::Icon icon;
        QStringList tables;   // the last ones merged, in order
    };
    const Row rows[] = {
        {33031, "Plots", ui::Icon::Information, {"Observatories", "Plots", "PlotAdditionalPoints"}},
        {33037, "Releves", ui::Icon::Information, {"Releves", "ReleveStructure"}},
        {33030, "Species", ui::Icon::Information, {"Species"}},
        {33208, "Individuals", ui::Icon::Information, {"Individuals"}},
        {33035, "Habitats", ui::Icon::Information, {"Habitats"}},
        {33036, "Land uses", ui::Icon::Information, {"LandUses"}},
        {33034, "Specimens", ui::Icon::Information, {"Specimens", "SpecimensLiterature"}},
        {33033, "Taxa", ui::Icon::Information, {"Colours", "Taxa", "TaxaLiterature", "TaxaDistributions"}},
        {33206, "Synonyms", ui::Icon::Information, {"Synonyms", "SynonymsLiterature"}},
        {33170, "Photographs", ui::Icon::Information, {"Observatories", "Plots", "Photographs"}},
        {33049, "Plots addional points", ui::Icon::Information, {"PlotAdditionalPoints"}},
        {33151, "Geomorphological objects", ui::Icon::Information, {"LndscpElements"}},
        {33205, "Families", ui::Icon::Information, {"Orders", "Families"}},
        {33204, "Genera", ui::Icon::Information, {"Orders", "Families", "Genera"}},
        {33207, "", ui::Icon::None, {"Substitutes"}},
        {33032, "Defined terms", ui::Icon::Information, {"Endemism", "Colours", "CoverTranslation"}},
    };
    // Both records go into the source before the loop, so the first command that covers their
    // table brings them over and later commands meet them again.
    AddPlot(S, "P7");
    Exec(S, "INSERT INTO [Orders] ([Order]) VALUES ('Pinales')");
    int backups = 0;
    for (const Row& r : rows) {
        const merge::TableCommand* c = merge::FindTableCommand(r.id);
        ASSERT_NE(c, nullptr) << r.id;
        merge::JobCounts counts;
        Confirm();
        ASSERT_EQ(merge::RunMergeJob(c->job, S, T, nullptr, &counts), merge::JobResult::Done) << r.id;
        // The names are taken in the order in which the counts list them; this is what lets the
        // comparison below check that parents come before their children.
        QStringList merged;
        for (const auto& [table, n] : counts)
            merged << table;
        // Only the tail is compared, since a command may merge other tables first. With three
        // expected names and five merged ones, mid(2) gives the last three; if fewer were merged
        // than expected, the lists differ and the check fails.
        EXPECT_EQ(merged.mid(merged.size() - r.tables.size()), r.tables) << r.id;
        const ui::MessageRecord& done = m_host->Messages().back();
        EXPECT_EQ(done.text, "Done") << r.id;
        // An empty caption in the row stands for the application's name, as with Substitutes,
        // which also closes without an icon.
        EXPECT_EQ(done.caption, *r.caption ? QString(r.caption) : QCoreApplication::applicationName()) << r.id;
        EXPECT_EQ(done.icon, r.icon) << r.id;
        // Each confirmed job adds one backup, and the numbers run on across jobs: the first row
        // expects targetBackup1.sqlite, the sixteenth targetBackup16.sqlite.
        EXPECT_TRUE(Files(m_target.Folder()).contains(QString("targetBackup%1.sqlite").arg(++backups))) << r.id;
    }
    // Plots is merged by 33031 and again by 33170, and Orders by both 33205 and 33204. A count of
    // one therefore shows that repeating a merge finds the existing record and adds no second one.
    EXPECT_EQ(One(T, "SELECT COUNT(*) FROM [Plots] WHERE [PlotNumber]='P7'"), "1");
    EXPECT_EQ(One(T, "SELECT COUNT(*) FROM [Orders] WHERE [Order]='Pinales'"), "1");
    // Backups belong beside the target; the source folder must gain no file from any of the jobs.
    EXPECT_EQ(Files(m_source.Folder()), QStringList({"source.sqlite"}));
}

TEST_F(PanelTest, CancelMakesNoBackupAndLeavesTheFlag)
{
    Confirm(false);
    m_panel.OnMergeTableCommand(33031);
    EXPECT_FALSE(m_panel.m_bMerged);
    // The target alone in its folder shows that neither the backup nor the question database is
    // made before the user has agreed.
    EXPECT_EQ(Files(m_target.Folder()), QStringList({"target.sqlite"}));
}

TEST_F(PanelTest, TheDefinedTermsClearTheFlagWhenTheyFail)
{
    // The flag starts as true, so that finding it false at the end proves the failed command
    // cleared it.
    m_panel.m_bMerged = true;
    // A term the target cannot take: its field there is too short for it.
    Exec(S, "INSERT INTO [Countries] ([Country]) VALUES ('Xlandia')");
    {
        // The inner block ends the life of these objects before the merge opens the same file.
        dao::Database db;
        db.Open(T);
        dao::TableDef td(db);
        td.Open("Countries");
        // The current description is read first and only its size is changed, so the field's other
        // properties go back as they were. Five characters cannot hold the seven of "Xlandia".
        dao::FieldInfo f = td.GetFieldInfo("Country");
        f.size = 5;
        td.AlterField("Country", f);
    }
    Confirm();
    m_panel.OnMergeTableCommand(33032);
    EXPECT_FALSE(m_host->Texts().contains("Done"));
    EXPECT_FALSE(m_panel.m_bMerged);
    EXPECT_FALSE(m_panel.Button(Panel::IDC_CONTROL_MERGING)->isEnabled());
}

// The disk holds the target's backup but not the question database, whether it fills at
// the new file's first write or while its tables are made: each button ends its command with one message that
// names the full disk, the program goes on, and neither database changes.
TEST_F(PanelTest, TheButtonsOnADiskThatCannotHoldTheQuestionDatabase)
{
    // Taken once before the rounds, so each comparison also catches a change left behind by an
    // earlier round.
    const QByteArray source = Content(S), target = Content(T);
    // As Open databases and Enable control merging leave them.
    m_panel.Button(Panel::IDC_MERGE_DATABASES)->setEnabled(true);
    m_panel.OnEnableControlMerging();
    for (const int id : {Panel::IDC_MERGE_DATABASES, Panel::IDC_CONTROL_MERGING}) {
        for (const int writes : {0, 40}) {
            SCOPED_TRACE(testing::Message() << id << " after " << writes << " writes");
            // The number of messages is checked in each round, so those of the round before have
            // to go first.
            m_host->ClearMessages();
            Confirm();
            {
                // The disk is full only within this block; the files are read again after it, once
                // writes are no longer refused.
                test::FullDisk disk;
                // The new file is made beside its name first.
                disk.Arm(m_target.File(".target_DBQuestion.sqlite."), writes);
                m_panel.Button(id)->click();
                // Without a refused write the round would prove nothing, for instance if the file
                // were written under a name the disk does not watch.
                EXPECT_GT(disk.Refused(), 0);
            }
            const QStringList texts = m_host->Texts();
            ASSERT_EQ(texts.size(), 1) << texts.join("\n---\n").toStdString();
            EXPECT_TRUE(texts[0].contains("System resource exceeded (database or disk is full).")) << texts[0].toStdString();
            EXPECT_FALSE(m_panel.IsMerging());
            EXPECT_EQ(Content(S), source);
            EXPECT_EQ(Content(T), target);
            // No partly made file may remain under the final name. It also means that the next
            // round has to create the question database anew.
            EXPECT_FALSE(QFileInfo::exists(merge::QuestionDatabasePath(T)));
        }
    }
    // The backup precedes the question database, so it exists although no merge came about.
    EXPECT_TRUE(Files(m_target.Folder()).contains("targetBackup1.sqlite"));
    EXPECT_FALSE(m_panel.m_bMerged);
}

// A host whose event pump delivers a user's click on "Merge databases" once.
class ClickingHost : public ui::ScriptedHost {
public:
    std::function<void()> click;
    bool PumpAndCheckCancel() override
    {
        // The callback is taken out before it is called. It starts commands of its own, and if one
        // of them pumped events while click was still set, the same click would be delivered again
        // from within itself.
        if (auto c = std::exchange(click, nullptr))
            c();
        return ScriptedHost::PumpAndCheckCancel();
    }
};

TEST_F(PanelTest, ASecondMergeIsRefusedWhileOneRuns)
{
    ClickingHost host;
    host.SetFailureHandler(test::FailTest);
    ui::Host* previous = ui::Install(&host);
    // Events are pumped per record only for tables of 100 records or more, so 120 plots make sure
    // that the click arrives during the merge.
    AddPlots(S, "Q", 120);
    host.click = [this] {
        EXPECT_TRUE(m_panel.IsMerging());
        EXPECT_FALSE(Enabled(Panel::ID_MERGE_DATABASES));
        // Both ways into a merge are tried, the whole one and a single table's, and each must
        // answer with its own refusal; hence the two messages counted below.
        m_panel.OnMergeDatabases();
        m_panel.OnMergeTableCommand(33031);
    };
    // Just one confirmation is expected. The refused commands must turn back before they ask for
    // theirs.
    host.ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    m_panel.OnMergeDatabases();
    // The host is a local object, so the earlier one must be installed again before this function
    // ends.
    ui::Install(previous);
    const QStringList texts = host.Texts();
    EXPECT_EQ(texts.count("Message 729801: A merge is running. Please wait until it has finished."), 2);
    EXPECT_EQ(texts.last(), "Done");
    EXPECT_GE(host.PumpCount(), 120);
    EXPECT_FALSE(m_panel.IsMerging());
    EXPECT_EQ(One(T, "SELECT COUNT(*) FROM [Plots] WHERE [PlotNumber] LIKE 'Q*'"), "120");
    EXPECT_TRUE(host.Verify());
}

// Records what a table merge shows.
class RecordingProgress : public merge::Progress {
public:
    int opened = 0;
    // Starts at -1 so that a bar never set can be told from one set to 0.
    int lastBar = -1;
    QStringList texts;
    void Open() override { ++opened; }
    void SetBar(int percent) override { lastBar = percent; }
    void SetTexts(const QString& table, const QString& records, const QString& remaining) override
    {
        texts << table + "|" + records + "|" + remaining;
    }
    void Close() override {}
};

TEST_F(PanelTest, ProgressFromOneHundredRecordsOn)
{
    // The two counts lie on either side of the limit: 99 records run without window or pumping,
    // 100 open it once and pump once per record.
    for (int n : {99, 100}) {
        Exec(S, "DELETE FROM [Plots]");
        AddPlots(S, "Q", n);
        dao::Database s, t, q;
        s.Open(S, false, true);
        t.Open(T);
        QString question;
        ASSERT_TRUE(merge::EnsureQuestionDatabase(T, question));
        q.Open(question);
        RecordingProgress progress;
        merge::TableCounts counts;
        QString failure;
        // The host counts pumps over the whole test, so each round measures its own share as a
        // difference.
        const int pumps = m_host->PumpCount();
        ASSERT_TRUE(merge::MergeTable(*merge::FindTableDef("Plots"), s, t, q, &progress, counts, failure));
        EXPECT_EQ(progress.opened, n >= 100 ? 1 : 0) << n;
        EXPECT_EQ(m_host->PumpCount() - pumps, n >= 100 ? n : 0) << n;
        if (n == 100) {
            // The final bar value of a 100-record table is 99; the bar is not set to 100 at the
            // end.
            EXPECT_EQ(progress.lastBar, 99);
            ASSERT_FALSE(progress.texts.isEmpty());
            // The estimate itself depends on the machine's speed.
            EXPECT_TRUE(QRegularExpression("^Plots\\|100\\|remaining time: \\d\\d+:\\d\\d:\\d\\d$").match(progress.texts.front()).hasMatch())
                << progress.texts.front().toStdString();
        }
    }
}

TEST(MergeEstimate, FormatsAndShowsOnlyWhatChangedEnough)
{
    // Seconds are cut to whole ones, raised by one and held at 59: 0.4 gives 01, 5 gives 06, and
    // 59.5 gives 59 where adding one would make 60. Hours are not wrapped into days and may take
    // three digits.
    EXPECT_EQ(merge::Estimate::Format(0.4), "remaining time: 00:00:01");
    EXPECT_EQ(merge::Estimate::Format(59.5), "remaining time: 00:00:59");
    EXPECT_EQ(merge::Estimate::Format(3 * 3600 + 4 * 60 + 5), "remaining time: 03:04:06");
    EXPECT_EQ(merge::Estimate::Format(123 * 3600.0), "remaining time: 123:00:01");

    // One object serves all calls, as each answer depends on the estimate shown before. Next takes
    // the elapsed seconds and the share done, and estimates 2 * elapsed * (1 / share - 1).
    merge::Estimate e;
    EXPECT_FALSE(e.Next(0, 0));                  // the first record gives none
    EXPECT_TRUE(e.Next(10, 0.5));                // 20 s
    // 2 * 10 * (1 / 0.6 - 1) is about 13.3 s, down from 20.
    EXPECT_TRUE(e.Next(10, 0.6));                // falls: shown at once
    // About 26.7 s, which is 13.3 more than the estimate on show, so the text stays.
    EXPECT_FALSE(e.Next(20, 0.6));               // grew by less than 20 s
    // About 53.3 s, far enough above the earlier values to be shown; Format turns it into
    // 00:00:54.
    EXPECT_TRUE(e.Next(40, 0.6));                // grew by more
    EXPECT_EQ(e.Text(), merge::Estimate::Format(2 * 40 * (1 / 0.6 - 1)));
}

} // namespace
