// "Cut a subset" and "Delete unused records" of the main frame and the start panel.
#include "DatabaseFixture.h"

#include "app/KAVROBaseApp.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneEditField.h"
#include "dialogs/DialogOnePassWord.h"
#include "framework/UiTables.h"
#include "frames/MainFrame.h"
#include "functions/CommonFunctions.h"
#include "platform/Profile.h"

#include <QFileInfo>

using namespace dbtest;

namespace {

// Reads the profile through its own object, so a test sees what the command really wrote there and
// not a value held by the frame.
QString StoredObservatories()
{
    return Profile(CKAVROBaseApp::kProgramName).GetString("CutSubset", "Observatories");
}

} // namespace

// Each test queues its dialog answers on the host first, then runs a command on the frame, and at
// last compares messages and tables. The order matters because the dialogs are answered while the
// command runs. The frame is given no path: it works on the current database that the fixture has
// set.
class CutSubsetTest : public DatabaseTest {
protected:
    // The entry dialog answered with a text and the backup box, then the words in order.
    void Script(const QString& entry, bool backup, const QStringList& words)
    {
        // The handler runs later, inside the command, so the entry and the box are captured by
        // value; only the shown texts go through this.
        host->ExpectDialog("CDialogOneEditField", [=, this](ui::DialogBase& base) {
            auto& d = static_cast<CDialogOneEditField&>(base);
            // What the command put into the dialog has to be saved here, before the answer
            // overwrites m_strValue.
            shownCaption = d.m_strCaption;
            shownCheck = d.m_strCheckTwo;
            shownValue = d.m_strValue;
            d.m_strValue = entry;
            d.m_bCheckTwo = backup ? 1 : 0;
            return ui::Answer::Ok;
        });
        // One password dialog is expected for each word. A wrong word makes the command ask again,
        // so two words stand for one failed and one good try.
        for (const QString& w : words)
            host->ExpectDialog("CDialogOnePassWord", [w](ui::DialogBase& base) {
                static_cast<CDialogOnePassWord&>(base).m_strWord = w;
                return ui::Answer::Ok;
            });
    }
    // Leaves seven plots: five with an observatory of their own, 'nowhere' with Null, and
    // 'unspecified' with the 'unknown' that AddPlot takes by default. The tests count on this
    // number.
    void Fill()
    {
        AddPlot("A1-plot", "A1");
        AddPlot("B3-plot", "B3");
        AddPlot("B30-plot", "B30");   // between B2 and B5 as text, not as number
        AddPlot("B10-plot", "B10");   // neither
        AddPlot("C9-plot", "C9");
        // A plot without any observatory can't be matched by an id or a range, so a cut has to
        // remove it. The Null is why it can't go through AddPlot.
        ExecAsOldRow("Plots", "INSERT INTO Plots (PlotNumber, KavObs) VALUES ('nowhere', NULL)");
        AddPlot("unspecified");
        AddSpecies("A1-plot", "Carex nigra", "K1");
        AddSpecies("C9-plot", "Poa annua", "K2");
        // This record has to go although its plot stays: after the cut only the species record of
        // A1-plot is expected.
        AddSpecies("unspecified", "Carex nigra");
        // The rows come in pairs of which one survives. Of the two habitats only the one with a
        // date stays, and K1 stays because A1-plot uses it, while K2 is used by C9-plot alone.
        // Peru is in use until C9-plot is gone, so it disappears only if unused terms are looked
        // for after the plots were cut.
        ExecAll({"INSERT INTO [Habitats] ([PlotNumber], [Date]) VALUES ('unspecified', '20200101')",
                 "INSERT INTO [Habitats] ([PlotNumber], [Date]) VALUES ('unspecified', '')",
                 "INSERT INTO [Specimens] ([CollectionNumber]) VALUES ('K1')",
                 "INSERT INTO [Specimens] ([CollectionNumber]) VALUES ('K2')",
                 "INSERT INTO [Countries] ([Country]) VALUES ('Peru')",
                 "INSERT INTO [Substitutes] ([Substitute], [Original]) VALUES ('Carex nigar', "
                 "'Carex nigra')",
                 "INSERT INTO [Substitutes] ([Substitute], [Original]) VALUES ('Poa anua', 'Poa annua')",
                 "UPDATE [Plots] SET [Country]='Peru' WHERE [KavObs]='C9'"});
    }

    // Built after the fixture's members, as a base class comes first, so the profile, the scripted
    // host and the database already exist at this point.
    CMainFrame frame;
    QString shownCaption, shownCheck, shownValue;
};

// The entry has three parts: a single id, a range and a text with two colons that is no range. The
// bad part is reported and skipped, and the cut goes on with the other two.
TEST_F(CutSubsetTest, KeepsTheNamedObservatoriesAndWhatTheyNeed)
{
    Fill();
    // Stored before the command runs, so that the entry dialog has an earlier value to offer.
    Profile(CKAVROBaseApp::kProgramName).WriteString("CutSubset", "Observatories", "A1");
    const QString backup = m_file.File("testBackup1.sqlite");
    // The word is compared with its letter case: 'zapnik' gives the error message, 'Zapnik' lets
    // the command go on.
    Script("A1;B2:B5;x:y:z", true, {"zapnik", "Zapnik"});
    frame.OnCutSubset();

    EXPECT_EQ(shownCaption, "Cut a subset of the current database");
    EXPECT_EQ(shownCheck, "Backup in file: " + backup);
    EXPECT_EQ(shownValue, "A1");
    // The order of the texts counts too: the entry is interpreted only after the right word was
    // given.
    EXPECT_EQ(host->Texts(), (QStringList{"Error: The password is wrong.",
                                          "The range\nx:y:z\nisn't interpretable.", "Done"}));
    EXPECT_EQ(host->Messages().back().icon, ui::Icon::Information);
    // The whole entry is stored as typed, with the part that could not be interpreted.
    EXPECT_EQ(StoredObservatories(), "A1;B2:B5;x:y:z");

    // A1 selects A1-plot, and B2:B5 selects B3-plot since 3 lies between 2 and 5, whereas 30 and
    // 10 don't. 'unspecified' stays without being named.
    EXPECT_EQ(Rows("SELECT [PlotNumber] FROM [Plots] ORDER BY [PlotNumber]"),
              (QStringList{"A1-plot", "B3-plot", "unspecified"}));
    EXPECT_EQ(Rows("SELECT [PlotNumber] FROM [Species]"), QStringList{"A1-plot"});
    EXPECT_EQ(Rows("SELECT [Date] FROM [Habitats]"), QStringList{"20200101"});
    EXPECT_EQ(Rows("SELECT [CollectionNumber] FROM [Specimens]"), QStringList{"K1"});
    // The default work name stays; the species pick list offers the names in use.
    EXPECT_EQ(Rows("SELECT [SpeciesName], [PicklistSpecies] FROM [WorkNames] ORDER BY [SpeciesName]"),
              (QStringList{"Carex nigra|True", "unspecified|False"}));
    EXPECT_EQ(Rows("SELECT [Country] FROM [Countries]"), QStringList{"unknown"});
    // B10, B30 and C9 lost their plots and are removed as unused; 'unknown' stays as a default
    // record.
    EXPECT_EQ(Rows("SELECT [ObservatoryID] FROM [Observatories] ORDER BY [ObservatoryID]"),
              (QStringList{"A1", "B3", "unknown"}));
    // The substitution table keeps the pair whose name is still used.
    EXPECT_EQ(Rows("SELECT [Substitute] FROM [Substitutes]"), QStringList{"Carex nigar"});

    // The backup holds the database as it was before the first change.
    ASSERT_TRUE(QFileInfo::exists(backup));
    EXPECT_EQ(RowsOf(backup, "SELECT count(*) FROM [Plots]"), QStringList{"7"});
    EXPECT_EQ(RowsOf(backup, "SELECT count(*) FROM [Substitutes]"), QStringList{"2"});
}

// The word is right, but Z1 matches no observatory. The command must stop before it deletes, as an
// empty selection would otherwise remove nearly everything.
TEST_F(CutSubsetTest, NoValidObservatoryDeletesNothing)
{
    Fill();
    Script("Z1", false, {"Zapnik"});
    frame.OnCutSubset();
    EXPECT_EQ(host->Texts(), QStringList{"The observatory ids are not valid.\nPlease choose valid "
                                         "observatory ids and try again."});
    EXPECT_EQ(Count("Plots"), 7);
    // The entry is stored even though it turned out to be of no use.
    EXPECT_EQ(StoredObservatories(), "Z1");
    EXPECT_FALSE(QFileInfo::exists(m_file.File("testBackup1.sqlite")));
}

// Two ways out in one run: the empty entry is refused and the entry dialog comes again, then the
// password dialog is cancelled.
TEST_F(CutSubsetTest, CancelOrAnEmptyEntryChangeNothing)
{
    Fill();
    host->ExpectDialog("CDialogOneEditField", [](ui::DialogBase& base) {
        static_cast<CDialogOneEditField&>(base).m_strValue.clear();
        return ui::Answer::Ok;
    });
    host->ExpectDialog("CDialogOneEditField", [](ui::DialogBase& base) {
        static_cast<CDialogOneEditField&>(base).m_strValue = "A1";
        return ui::Answer::Ok;
    });
    host->ExpectDialogCancel("CDialogOnePassWord");
    frame.OnCutSubset();
    EXPECT_EQ(host->Texts(), QStringList{"An empty entry is not a valid entry!Please, try again!"});
    EXPECT_EQ(Count("Plots"), 7);
    // A1 was entered but never confirmed by the word, so it must not reach the profile.
    EXPECT_EQ(StoredObservatories(), "");
    EXPECT_FALSE(QFileInfo::exists(m_file.File("testBackup1.sqlite")));
}

// The kept list grows with the data: one range that selects two thousand observatories.
TEST_F(CutSubsetTest, ManyObservatoriesAreKept)
{
    // One transaction holds the four thousand and one inserts, because SQLite would otherwise
    // commit each of them on its own. The connection is closed before the command needs the file.
    dao::Database db;
    db.Open(Path());
    db.BeginTrans();
    for (int i = 0; i < 2000; ++i) {
        // The number is padded to four digits, so 7 gives O0007 and each id lies within
        // O0000:O9999.
        const QString id = QStringLiteral("O%1").arg(i, 4, 10, QLatin1Char('0'));
        db.Execute("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('" + id + "')");
        db.Execute("INSERT INTO [Plots] ([PlotNumber], [KavObs]) VALUES ('P" + id + "', '" + id + "')");
    }
    // The one plot outside the range; it shows that the cut really deletes and doesn't just keep
    // everything.
    db.Execute("INSERT INTO [Plots] ([PlotNumber], [KavObs]) VALUES ('other', 'unknown')");
    db.CommitTrans();
    db.Close();
    Script("O0000:O9999", false, {"Zapnik"});
    frame.OnCutSubset();
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(Count("Plots"), 2000);
    // The two thousand selected ones and the default record 'unknown'.
    EXPECT_EQ(Count("Observatories"), 2001);
}

// Poaceae becomes unused only when Poa is gone, and Poales only when Poaceae is gone. One run
// removes all three only if it goes from genera to families to orders. Carex is carried by a taxon
// and so holds Cyperaceae.
TEST_F(CutSubsetTest, DeleteUnusedRecordsCleansTheTermTablesInTheirOrder)
{
    ExecAll({"INSERT INTO [Orders] ([Order]) VALUES ('Poales')",
             "INSERT INTO [Families] ([Family], [Order]) VALUES ('Poaceae', 'Poales')",
             "INSERT INTO [Genera] ([Genus], [Family]) VALUES ('Poa', 'Poaceae')",
             "INSERT INTO [Families] ([Family], [Order]) VALUES ('Cyperaceae', 'unknown')",
             "INSERT INTO [Genera] ([Genus], [Family]) VALUES ('Carex', 'Cyperaceae')",
             "INSERT INTO [Taxa] ([SpeciesName], [Genus]) VALUES ('Carex nigra', 'Carex')",
             "INSERT INTO [Countries] ([Country]) VALUES ('Peru')"});
    // The backup box is already ticked and the handler leaves it so; the backup read at the end
    // depends on that.
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogInfo&>(base);
        EXPECT_EQ(d.m_strCaption, "Delete all unlinked records");
        EXPECT_TRUE(d.m_bShowCheckTwo);
        EXPECT_EQ(d.m_bCheckTwo, 1);
        return ui::Answer::Ok;
    });
    frame.OnDeleteUnusedRecords();
    // With no species record at all, unused specimens can't be told from used ones. The command
    // says so, leaves them out and still cleans the term tables.
    EXPECT_EQ(host->Texts(), (QStringList{"Message 298937: In [Species] exits no record.\nThis must "
                                          "be an error.\nIt is not possible to delete a specimen "
                                          "record in this case.\n",
                                          "Done"}));
    EXPECT_EQ(Rows("SELECT [Genus] FROM [Genera] ORDER BY [Genus]"), (QStringList{"Carex", "unknown"}));
    EXPECT_EQ(Rows("SELECT [Family] FROM [Families] ORDER BY [Family]"),
              (QStringList{"Cyperaceae", "unknown"}));
    EXPECT_EQ(Rows("SELECT [Order] FROM [Orders]"), QStringList{"unknown"});
    EXPECT_EQ(Rows("SELECT [Country] FROM [Countries]"), QStringList{"unknown"});
    EXPECT_EQ(Count("Taxa"), 1);
    EXPECT_EQ(RowsOf(m_file.File("testBackup1.sqlite"), "SELECT [Genus] FROM [Genera] ORDER BY [Genus]"),
              (QStringList{"Carex", "Poa", "unknown"}));
    // Each wait cursor that was started has been ended again.
    EXPECT_EQ(host->WaitCursorDepth(), 0);
}

TEST_F(CutSubsetTest, DeleteUnusedRecordsKeepsTheDefaultRecordsAndSaysWhenNothingGoes)
{
    // A default record in another letter case is the same record; observatories keep "--" too.
    ExecAll({"UPDATE [Countries] SET [Country]='Unknown' WHERE [Country]='unknown'",
             "INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('--')"});
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    frame.OnDeleteUnusedRecords();
    // Nothing refers to either of the two records here, so they stay only because they are
    // defaults.
    EXPECT_EQ(Rows("SELECT [Endemism] FROM [Endemism] ORDER BY [Endemism]"),
              (QStringList{"not endemic", "unknown"}));
    EXPECT_EQ(Rows("SELECT [SpeciesName] FROM [WorkNames]"), QStringList{"unspecified"});
    EXPECT_EQ(Rows("SELECT [Country] FROM [Countries]"), QStringList{"Unknown"});
    EXPECT_EQ(Rows("SELECT [ObservatoryID] FROM [Observatories] ORDER BY [ObservatoryID]"),
              (QStringList{"--", "unknown"}));
    ASSERT_FALSE(host->Texts().isEmpty());
    // Only the last text is compared, since other messages may come before it.
    EXPECT_EQ(host->LastText(), "No unused entries found: nothing was deleted.");
    EXPECT_FALSE(host->Texts().contains("Done"));
}

TEST_F(CutSubsetTest, CommandsOnTheDatabaseTellWhenThereIsNone)
{
    // Takes the place of the path set by the fixture. The file still exists, but the commands must
    // not find it.
    dao::SetCurrentDatabasePath(dao::kNoDatabase);
    const QString noDatabase = "No database is open.\nPlease open a database with menu: File > Open.";
    frame.OnDeleteUnusedRecords();
    frame.OnCutSubset();
    EXPECT_TRUE(CCommonFunctions::CreateBackupCopy(dao::kNoDatabase) == false);
    EXPECT_EQ(host->Texts(), (QStringList{noDatabase, noDatabase, noDatabase}));
    EXPECT_TRUE(host->Dialogs().empty());
    // This would be the name of a backup if the placeholder text were treated as a file path.
    EXPECT_FALSE(QFileInfo::exists("no databaseBackup1"));
}

TEST_F(CutSubsetTest, TheStartPanelsServicesMenuNamesDeleteUnusedRecords)
{
    // Points into the menu table itself. The loop has to go by reference, as the address of a copy
    // would be invalid after the loop.
    const CMenuEntry* services = nullptr;
    for (const CMenuEntry& top : CKAVROBaseApp::UiTables(455)->menu)
        if (top.text == "&Services")
            services = &top;
    // Both assertions stop the test before a null pointer or a missing item is used below.
    ASSERT_NE(services, nullptr);
    ASSERT_GE(services->items.size(), 2u);
    EXPECT_EQ(services->items[0].command, 33492);
    EXPECT_EQ(services->items[1].command, 33129);
    EXPECT_EQ(services->items[1].text, "Delete unused records");
}
