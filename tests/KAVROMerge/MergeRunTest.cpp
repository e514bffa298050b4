// The merge run and the commands' common sequence on two fixture databases.
#include "MergeFixture.h"

#include "dialogs/DialogInfo.h"
#include "merge/MergeJob.h"
#include "merge/QuestionDatabase.h"

#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

using merge::JobResult;

namespace {

class MergeRunTest : public mt::MergeTest {
protected:
    MergeRunTest()
    {
        for (const QString& p : {S, T})
            AddWorkName(p, "Abies alba");
        AddWorkName(S, "Picea abies");
        AddWorkName(T, "Larix decidua");
        AddPlot(S, "P1", ", [Locality], [Altitude], [LatiDecimalDegreeCenterPoint]", ", 'Ridge', 450, -12.5");
        AddPlot(S, "P2", ", [Selection]", ", True");
        AddPlot(T, "P1", ", [Locality], [Altitude], [LatiDecimalDegreeCenterPoint]", ", 'Valley', -999, 0.0");
        AddPlot(T, "P3", ", [Selection], [NumericOrder]", ", True, 5");
        Exec(T, "UPDATE [WorkNames] SET [PicklistSpecies]=False");
        AddSpecies(S, "P1", "20200601", "Abies alba", ", [Abundance]", ", '3'");
        AddSpecies(S, "P2", "20200601", "Picea abies");
        AddSpecies(T, "P1", "20200601", "Abies alba");
        AddSpecies(T, "P3", "20190601", "Larix decidua");
        Exec(S, "INSERT INTO [Releves] ([ReleveNumber], [PlotNumber], [Date]) VALUES ('R1', 'P1', '20200601')");
        Exec(S, "INSERT INTO [ReleveStructure] ([ReleveNumber], [VegetationClass], [LayerCode], [Value]) "
                "VALUES ('R1', 'Tree', 'B1', '30')");
    }

    JobResult RunMerge(merge::JobCounts* counts = nullptr)
    {
        Confirm();
        return merge::RunMergeJob(merge::MergeRunJob(), S, T, nullptr, counts);
    }

    static long Appended(const merge::JobCounts& counts)
    {
        long n = 0;
        for (const auto& [table, c] : counts)
            n += c.appended;
        return n;
    }
};

TEST_F(MergeRunTest, MergesRowByRowAndLeavesTheRealDifferencesAsQuestions)
{
    const QByteArray sourceBefore = Content(S);
    ASSERT_EQ(RunMerge(), JobResult::Done);

    EXPECT_EQ(Rows(T, "SELECT [PlotNumber], [Locality], [Altitude], [LatiDecimalDegreeCenterPoint], [Selection] "
                      "FROM [Plots] ORDER BY [PlotNumber]"),
              QStringList({"P1|Valley|450|-12.5|False", "P2|NULL|-999|0|False", "P3|NULL|-999|0|False"}));
    EXPECT_EQ(One(T, "SELECT COUNT(*) FROM [Plots] WHERE [NumericOrder]<>0"), "0");
    EXPECT_EQ(One(T, "SELECT COUNT(*) FROM [WorkNames] WHERE [PicklistSpecies]=False"), "0");
    EXPECT_EQ(Rows(T, "SELECT [PlotNumber], [Date], [SpeciesName], [Abundance] FROM [Species] "
                      "ORDER BY [PlotNumber]"),
              QStringList({"P1|20200601|Abies alba|3", "P2|20200601|Picea abies|NULL",
                           "P3|20190601|Larix decidua|NULL"}));
    EXPECT_EQ(Rows(T, "SELECT [SpeciesName] FROM [WorkNames] WHERE [SpeciesName]<>'unspecified' "
                      "ORDER BY [SpeciesName]"),
              QStringList({"Abies alba", "Larix decidua", "Picea abies"}));
    // The relevé comes before its structure, which refers to it.
    EXPECT_EQ(Rows(T, "SELECT [ReleveNumber], [PlotNumber] FROM [Releves]"), QStringList({"R1|P1"}));
    EXPECT_EQ(Rows(T, "SELECT [ReleveNumber], [LayerCode], [Value] FROM [ReleveStructure]"),
              QStringList({"R1|B1|30"}));

    const QString question = merge::QuestionDatabasePath(T);
    EXPECT_EQ(QFileInfo(question).fileName(), "target_DBQuestion.sqlite");
    EXPECT_EQ(Rows(question, "SELECT [PlotNumber], [Locality], [Altitude] FROM [Plots]"),
              QStringList({"P1|Ridge|450"}));
    EXPECT_EQ(One(question, "SELECT COUNT(*) FROM [Species]"), "0");

    // The source's marks are cleared in a working copy: its file stays byte for byte.
    EXPECT_EQ(Content(S), sourceBefore) << "the source database changed";
    EXPECT_TRUE(Files(m_source.Folder()).contains("sourceBackup1.sqlite"));
    EXPECT_TRUE(Files(m_target.Folder()).contains("targetBackup1.sqlite"));
    // The question database is made without a word and used by every later table.
    EXPECT_EQ(m_host->Texts(), QStringList{"Done"});
    const ui::MessageRecord& done = m_host->Messages().back();
    EXPECT_EQ(done.text, "Done");
    EXPECT_EQ(done.caption, "Merge");
    EXPECT_EQ(done.icon, ui::Icon::Information);
    EXPECT_EQ(m_host->WaitCursorDepth(), 0);
}

TEST_F(MergeRunTest, ASecondRunAppendsNothingAndFindsTheSameQuestions)
{
    ASSERT_EQ(RunMerge(), JobResult::Done);
    const QStringList plots = Rows(T, "SELECT * FROM [Plots] ORDER BY [ID]");
    merge::JobCounts counts;
    ASSERT_EQ(RunMerge(&counts), JobResult::Done);
    EXPECT_EQ(Appended(counts), 0);
    EXPECT_EQ(Rows(T, "SELECT * FROM [Plots] ORDER BY [ID]"), plots);
    EXPECT_EQ(One(merge::QuestionDatabasePath(T), "SELECT COUNT(*) FROM [Plots]"), "1");
    EXPECT_TRUE(Files(m_target.Folder()).contains("targetBackup2.sqlite"));
}

TEST_F(MergeRunTest, CancelOrARefusedPairChangesNothing)
{
    QString asked;
    m_host->ExpectDialog("CDialogInfo", [&](ui::DialogBase& d) {
        auto& info = static_cast<CDialogInfo&>(d);
        asked = info.m_strCaption + "|" + info.m_strInfo + "|" + QString::number(info.m_nIcon)
                + QString::number(info.m_strHelpTopic.isEmpty()) + QString::number(info.m_bShowCancel)
                + QString::number(info.m_bShowPreview);
        return ui::Answer::Cancel;
    });
    EXPECT_EQ(merge::RunMergeJob(merge::MergeRunJob(), S, T, nullptr), JobResult::Cancelled);
    EXPECT_EQ(asked, "Merge main run|The function merges two databases of the same structure.\n"
                     "About the conditions please see the help info.\n"
                     "The process can take a little moment.\nDo you really want this now?|0110");

    Confirm();
    EXPECT_EQ(merge::RunMergeJob(merge::MergeRunJob(), T, T, nullptr), JobResult::Refused);
    EXPECT_TRUE(m_host->LastText().startsWith("Error 728020: The source database and the target database are the same file"));

    Exec(S, "UPDATE [Settings] SET [Content]='20190101' WHERE [Kind]='DBSTRUCTURE'");
    Confirm();
    EXPECT_EQ(merge::RunMergeJob(merge::MergeRunJob(), S, T, nullptr), JobResult::Refused);
    EXPECT_TRUE(m_host->LastText().startsWith("Error 728021: The source database"));
    EXPECT_TRUE(m_host->LastText().contains("(its version: 20190101)"));

    EXPECT_EQ(Files(m_source.Folder()), QStringList({"source.sqlite"}));
    EXPECT_EQ(Files(m_target.Folder()), QStringList({"target.sqlite"}));
    EXPECT_EQ(m_host->WaitCursorDepth(), 0);
}

TEST_F(MergeRunTest, ATargetTheUserMayNotChangeIsRefusedBeforeTheQuestion)
{
    QFile::setPermissions(T, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const JobResult result = merge::RunMergeJob(merge::MergeRunJob(), S, T, nullptr);
    const QStringList texts = m_host->Texts();
    QFile::setPermissions(T, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(result, JobResult::Refused);
    EXPECT_EQ(texts, QStringList{"The target database\n" + QDir::toNativeSeparators(T)
                                 + "\nis read-only: you may not change this file. Nothing was changed."});
    EXPECT_EQ(Files(m_target.Folder()), QStringList({"target.sqlite"}));
}

TEST_F(MergeRunTest, AMissingTargetEndsAtTheBackup)
{
    Confirm();
    EXPECT_EQ(merge::RunMergeJob(merge::MergeRunJob(), S, m_target.File("gone.sqlite"), nullptr),
              JobResult::NoBackup);
    EXPECT_EQ(m_host->LastText(), "No backup, no update!");
    ASSERT_EQ(m_host->Messages().size(), 2u) << "the copy's own error comes first";
    EXPECT_EQ(m_host->Messages().back().icon, ui::Icon::None);
    EXPECT_EQ(Files(m_source.Folder()), QStringList({"source.sqlite"}));
}

TEST_F(MergeRunTest, NullKeysAreReportedAndNeverAppended)
{
    AddSpecies(S, "P1", "20200601", QString());
    const QString id = One(S, "SELECT [ID] FROM [Species] WHERE [SpeciesName] IS NULL");
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(RunMerge(), JobResult::Done);
        const QStringList texts = m_host->Texts();
        ASSERT_GE(texts.size(), 2);
        EXPECT_EQ(texts[texts.size() - 2],
                  "Message 729712: These source records were not merged, because one of their key fields "
                  "holds no value:\n[Species]: ID " + id);
    }
    EXPECT_EQ(One(T, "SELECT COUNT(*) FROM [Species] WHERE [SpeciesName] IS NULL"), "0");
}

TEST_F(MergeRunTest, AKeyOfSeveralGoalRecordsIsAQuestion)
{
    AddSpecies(T, "P1", "20200601", "Abies alba", ", [Abundance]", ", '5'");
    merge::JobCounts counts;
    ASSERT_EQ(RunMerge(&counts), JobResult::Done);
    EXPECT_EQ(Rows(T, "SELECT [Abundance] FROM [Species] WHERE [PlotNumber]='P1' ORDER BY [ID]"),
              QStringList({"NULL", "5"}));
    EXPECT_EQ(Rows(merge::QuestionDatabasePath(T), "SELECT [PlotNumber], [SpeciesName], [Abundance] FROM [Species]"),
              QStringList({"P1|Abies alba|3"}));
}

TEST_F(MergeRunTest, KeysMatchAsTheDatabaseComparesAndDoubleKeysByValue)
{
    // Letter case of a text key as the unique index sees it; a cover value by its value.
    Exec(S, "INSERT INTO [CoverTranslation] ([CoverValueOriginal], [CoverValueToUse]) VALUES (12.5000001, 7)");
    Exec(S, "INSERT INTO [CoverTranslation] ([CoverValueOriginal], [CoverValueToUse]) VALUES (0.125, 3)");
    Exec(T, "INSERT INTO [CoverTranslation] ([CoverValueOriginal], [CoverValueToUse]) VALUES (12.5, 7)");
    Exec(T, "INSERT INTO [CoverTranslation] ([CoverValueOriginal], [CoverValueToUse]) VALUES (0.125, 0)");
    Exec(S, "INSERT INTO [Countries] ([Country]) VALUES ('O''Hara land')");
    Exec(T, "INSERT INTO [Countries] ([Country]) VALUES ('o''hara LAND')");
    ASSERT_EQ(RunMerge(), JobResult::Done);
    EXPECT_EQ(Rows(T, "SELECT [CoverValueOriginal], [CoverValueToUse] FROM [CoverTranslation] "
                      "ORDER BY [CoverValueOriginal]"),
              QStringList({"0.125|3", "12.5|7", "12.5000001|7"}));
    EXPECT_EQ(Rows(T, "SELECT [Country] FROM [Countries] WHERE [Country] LIKE 'o*'"), QStringList({"o'hara LAND"}));
    EXPECT_EQ(Rows(merge::QuestionDatabasePath(T), "SELECT [Country] FROM [Countries]"),
              QStringList({"O'Hara land"}));
}

TEST_F(MergeRunTest, ARecordThatCannotBeMergedStoresNothing)
{
    // A species record of a plot that the target lacks: the per-table command cannot append it.
    AddSpecies(S, "P2", "20210601", "Abies alba");
    const QStringList before = Rows(T, "SELECT * FROM [Species] ORDER BY [ID]");
    Confirm();
    const merge::TableCommand* species = merge::FindTableCommand(33030);
    ASSERT_NE(species, nullptr);
    EXPECT_EQ(merge::RunMergeJob(species->job, S, T, nullptr), JobResult::Failed);
    const QString text = m_host->LastText();
    EXPECT_TRUE(text.startsWith("Error 349389: Update impossible\nTable: [Species]\n"
                                "Key: [PlotNumber]='P2', [Date]='20200601', [SpeciesName]='Picea abies'\n"
                                "Field: [PlotNumber]= P2\n"
                                "Field: [Date]= 20200601\nField: [SpeciesName]= Picea abies\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\nMessage: ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("Nothing of it was stored: the target database and the question database are as "
                              "they were before."));
    EXPECT_FALSE(m_host->Texts().contains("Done"));
    EXPECT_EQ(Rows(T, "SELECT * FROM [Species] ORDER BY [ID]"), before);
    EXPECT_TRUE(Files(m_target.Folder()).contains("targetBackup1.sqlite"));
}

TEST_F(MergeRunTest, AGoalRecordThatCannotBeUpdatedIsNamedByItsKeyAndTheRuleThatWrote)
{
    // Each row: what makes P1's goal take one field, the field a trigger refuses, the first line.
    struct Case {
        const char* sourceSet;
        const char* targetSet;
        const char* field;
        const char* firstLine;
    };
    const Case cases[] = {
        // The target's altitude is at its default: the source's 450 is written into it.
        {nullptr, nullptr, "Altitude", "Error 359292: Update impossible"},
        {"[Locality]='Valley'", "[Locality]='Valley '", "Locality", "Error 359277: Update impossible"},
        {"[MarkCode]='--'", "[MarkCode]='  '", "MarkCode", "Error 359290: Update impossible"},
        {"[NotesGeneral]='steep'", "[NotesGeneral]='--'", "NotesGeneral", "Error 349290: Update impossible"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        if (c.sourceSet) {
            Exec(S, QString("UPDATE [Plots] SET %1 WHERE [PlotNumber]='P1'").arg(c.sourceSet));
            Exec(T, QString("UPDATE [Plots] SET %1 WHERE [PlotNumber]='P1'").arg(c.targetSet));
        }
        Exec(T, QString("CREATE TRIGGER [Refuse] BEFORE UPDATE OF [%1] ON [Plots] "
                        "BEGIN SELECT RAISE(ABORT, 'field refused'); END").arg(c.field));
        const QStringList before = Rows(T, "SELECT * FROM [Plots] ORDER BY [ID]");
        m_host->ClearMessages();
        EXPECT_EQ(RunMerge(), JobResult::Failed);
        const QString text = m_host->LastText();
        EXPECT_TRUE(text.startsWith(QString(c.firstLine) + "\nTable: [Plots]\nKey: [PlotNumber]='P1'\n"
                                                           "Message: "))
            << text.toStdString();
        EXPECT_TRUE(text.contains("field refused")) << text.toStdString();
        EXPECT_FALSE(m_host->Texts().contains("Done"));
        EXPECT_EQ(Rows(T, "SELECT * FROM [Plots] ORDER BY [ID]"), before);
        Exec(T, "DROP TRIGGER [Refuse]");
    }
}

// Whatever way a run that reached the tables ends, the target is the current database
// after it; a run that ended before them leaves the current database as it was.
TEST_F(MergeRunTest, TheTargetIsTheCurrentDatabaseAfterARunThatReachedTheTables)
{
    struct Case {
        const char* what;
        const char* targetTrigger;   // refuses the plots' merge
        bool confirmed;
        JobResult result;
        bool current;
    };
    const Case cases[] = {
        {"a record refused", "CREATE TRIGGER [Refuse] BEFORE UPDATE ON [Plots] BEGIN SELECT RAISE(ABORT, 'no'); END",
         true, JobResult::Failed, true},
        {"done", nullptr, true, JobResult::Done, true},
        {"cancelled", nullptr, false, JobResult::Cancelled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.targetTrigger)
            Exec(T, c.targetTrigger);
        dao::SetCurrentDatabasePath(QString());
        if (c.confirmed)
            Confirm();
        else
            m_host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Cancel; });
        EXPECT_EQ(merge::RunMergeJob(merge::MergeRunJob(), S, T, nullptr), c.result);
        EXPECT_EQ(dao::CurrentDatabasePath(), c.current ? T : QString());
        if (c.targetTrigger)
            Exec(T, "DROP TRIGGER [Refuse]");
    }
}

// The disk of the target fills while the species records are appended: the engine ends the
// whole transaction, and the message names the full disk as its cause, not the work name
// that the merge added before and the engine has undone. The target is as it was, with no
// journal left beside it.
TEST_F(MergeRunTest, AFullDiskIsNamedAsTheCauseAndStoresNothing)
{
    // The source's first species record names the plot and the work name that this run adds.
    Exec(S, "DELETE FROM [Species] WHERE [SpeciesName]='Abies alba'");
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(S.toUtf8().constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                   "INSERT INTO Species(PlotNumber, Date, SpeciesName, Remarks) "
                                   "SELECT 'P1', printf('2021%04d', i), 'Picea abies', hex(randomblob(1500)) FROM n",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    const QStringList before = Rows(T, "SELECT * FROM [Species] ORDER BY [ID]");
    const QStringList plotsBefore = Rows(T, "SELECT * FROM [Plots] ORDER BY [ID]");
    test::FullDisk disk;
    disk.Arm(T, 0, /*journalToo=*/false);
    EXPECT_EQ(RunMerge(), JobResult::Failed);
    EXPECT_GT(disk.Refused(), 0);
    disk.Disarm();
    const QString text = m_host->LastText();
    EXPECT_TRUE(text.contains("\nTable: [Species]\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\nMessage: System resource exceeded (database or disk is full)."
                              "\n\nThe merge was stopped. Nothing of it was stored: the target database and the "
                              "question database are as they were before."))
        << text.toStdString();
    EXPECT_FALSE(m_host->Texts().contains("Done"));
    EXPECT_FALSE(QFileInfo::exists(T + "-journal"));
    EXPECT_EQ(Rows(T, "SELECT * FROM [Species] ORDER BY [ID]"), before);
    EXPECT_EQ(Rows(T, "SELECT * FROM [Plots] ORDER BY [ID]"), plotsBefore);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(T.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
}

TEST_F(MergeRunTest, AnOutdatedQuestionDatabaseIsMovedAside)
{
    const QString question = merge::QuestionDatabasePath(T);
    ASSERT_TRUE(QFile::copy(S, question));
    Exec(question, "UPDATE [Settings] SET [Content]='20190101' WHERE [Kind]='DBSTRUCTURE'");
    ASSERT_EQ(RunMerge(), JobResult::Done);
    // The version check's explanation, then the rename, once for the whole run.
    const QStringList texts = m_host->Texts();
    ASSERT_EQ(texts.size(), 3) << texts.join("\n---\n").toStdString();
    EXPECT_TRUE(texts[0].startsWith("The database which you want to open is of an older version."));
    EXPECT_EQ(texts[1], "The old database 'target_DBQuestion.sqlite' will be renamed to\n"
                            + QDir::toNativeSeparators(m_target.File("target_DBQuestionBackup1.sqlite"))
                            + "\nA new 'target_DBQuestion.sqlite' in the correct format will be created.");
    EXPECT_EQ(texts[2], "Done");
    EXPECT_EQ(One(question, "SELECT [Content] FROM [Settings] WHERE [Kind]='DBSTRUCTURE'"), "20200811");
    EXPECT_EQ(One(question, "SELECT COUNT(*) FROM [Plots]"), "1");
}

} // namespace
