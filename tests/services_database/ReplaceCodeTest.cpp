// Replacing a code in all records, and the distinct-value pick lists.
#include "DatabaseFixture.h"

#include "dialogs/DialogOnePassWord.h"
#include "dialogs/DialogTwoComboBoxes.h"
#include "frames/MainFrame.h"
#include "schema/PlotsSet.h"
#include "tableau/Tableau.h"

#include <QFileInfo>

using namespace dbtest;

// Replacing is tested through static functions of the main frame, so no frame object is needed.
// The first tests go through the dialogs, others hand over both codes directly.
class ReplaceCodeTest : public DatabaseTest {
protected:
    // All dependent records hang on P1, and P2 has none, so a replaced code is easy to see. The
    // specimen carries 'P1' as its species name: the same text in a field that is no plot number
    // must stay.
    void FillPlots()
    {
        AddPlot("P1");
        AddPlot("P2");
        AddSpecies("P1", "Carex nigra", "K1");
        ExecAll({"INSERT INTO [Releves] ([ReleveNumber], [PlotNumber]) VALUES ('R1', 'P1')",
                 "INSERT INTO [Habitats] ([PlotNumber]) VALUES ('P1')",
                 "INSERT INTO [Photographs] ([PlotNumber]) VALUES ('P1')",
                 "INSERT INTO [Specimens] ([CollectionNumber], [SpeciesName]) VALUES ('K1', 'P1')"});
    }
    // The pick dialog answered with the rows of both codes, then the words in order.
    void Script(int one, int two, const QStringList& words, bool backup = true)
    {
        // The rows refer to the sorted lists of the dialog: with P1 and P2, row 0 is P1 and row 1
        // is P2.
        host->ExpectDialog("CDialogTwoComboBoxes", [=, this](ui::DialogBase& base) {
            auto& d = static_cast<CDialogTwoComboBoxes&>(base);
            shownInfo = d.m_strInfo;
            shownCaption = d.m_strCaption;
            // Saved before the answer overwrites the selection.
            preselected = d.m_nSelectionOne;
            d.m_nSelectionOne = one;
            d.m_nSelectionTwo = two;
            d.m_bPreview = backup ? 1 : 0;
            return ui::Answer::Ok;
        });
        for (const QString& w : words)
            host->ExpectDialog("CDialogOnePassWord", [w](ui::DialogBase& base) {
                static_cast<CDialogOnePassWord&>(base).m_strWord = w;
                return ui::Answer::Ok;
            });
    }
    QString shownInfo, shownCaption;
    // Neither a row nor the -1 for no match, so a dialog that was never shown can be told apart.
    int preselected = -2;
};

// The last argument false makes the command ask for the codes and the word; with true it takes
// both codes as they are given, without any dialog.
TEST_F(ReplaceCodeTest, APlotNumberChangesInTheDependentTablesAfterTheWordAndTheBackup)
{
    FillPlots();
    const QString backup = m_file.File("testBackup1.sqlite");
    Script(0, 1, {"swivorn", "Swivorn"});
    // The second code starts empty and is filled from the selected row, here with P2.
    QString first = "P1", second;
    EXPECT_TRUE(CMainFrame::ReplaceCodeInAllRecords(59, first, second, false));
    EXPECT_EQ(first, "P1");
    EXPECT_EQ(second, "P2");
    EXPECT_EQ(shownCaption, "Replace plot number");
    EXPECT_EQ(preselected, 0);
    // A path of more than 55 characters is shortened to three dots and its last 52 characters,
    // which gives 55 again.
    EXPECT_EQ(shownInfo, "In all records of all views the first plot number will be replaced by the "
                         "second plot number. If the backup check box is marked then a backup file "
                         "will be created. You will find the backup file as\n"
                         + (backup.size() > 55 ? "..." + backup.right(52) : backup)
                         + "\nDo you really want this now? To ensure your wish, you will get a "
                           "password box. Use the password 'Swivorn'.");
    EXPECT_EQ(host->Texts(), QStringList{"The password is wrong. Please try again. Type in 'Swivorn'."});
    for (const char* table : {"Releves", "Habitats", "Species", "Photographs"})
        EXPECT_EQ(Rows(QStringLiteral("SELECT [PlotNumber] FROM [%1]").arg(table)), QStringList{"P2"})
            << table;
    // The plot table itself keeps both records; only the references to P1 have moved.
    EXPECT_EQ(Rows("SELECT [PlotNumber] FROM [Plots] ORDER BY [PlotNumber]"),
              (QStringList{"P1", "P2"}));
    EXPECT_EQ(Rows("SELECT [SpeciesName] FROM [Specimens]"), QStringList{"P1"});
    ASSERT_TRUE(QFileInfo::exists(backup));
    // The backup was made before the first change and still has the old number.
    EXPECT_EQ(RowsOf(backup, "SELECT [PlotNumber] FROM [Species]"), QStringList{"P1"});
    EXPECT_EQ(host->WaitCursorDepth(), 0);
}

// Equal codes are refused before the password is asked for, so no word is scripted. The pick
// dialog then comes again and has to be cancelled to end the command.
TEST_F(ReplaceCodeTest, TheSameCodeTwiceIsNothingToDo)
{
    FillPlots();
    Script(0, 0, {});
    host->ExpectDialogCancel("CDialogTwoComboBoxes");
    QString first = "P1", second;
    EXPECT_FALSE(CMainFrame::ReplaceCodeInAllRecords(59, first, second, false));
    EXPECT_EQ(host->Texts(), QStringList{"There is nothing to do!\nThe terms must be different."});
    EXPECT_FALSE(QFileInfo::exists(m_file.File("testBackup1.sqlite")));
    EXPECT_EQ(Rows("SELECT [PlotNumber] FROM [Species]"), QStringList{"P1"});
}

// 'Carex nigra' isn't a work name yet. The records can refer to it only if it is added to
// [WorkNames] first, and the command does that itself.
TEST_F(ReplaceCodeTest, ANewNameIsRegisteredWhereTheRelationsNeedItAndQuotesAreText)
{
    AddPlot("P1");
    AddSpecies("P1", "Carex o'nigra");
    ExecAll({"INSERT INTO [Taxa] ([SpeciesName]) VALUES ('Carex o''nigra')",
             "INSERT INTO [Synonyms] ([SpeciesSynonym], [SpeciesValidName]) VALUES ('Carex fusca', "
             "'Carex o''nigra')"});
    // The apostrophe stands here as plain text. It is doubled only in the SQL statements above,
    // and the command has to quote it on its own.
    QString first = "Carex o'nigra", second = "Carex nigra";
    EXPECT_TRUE(CMainFrame::ReplaceCodeInAllRecords(10, first, second, true));
    EXPECT_EQ(Rows("SELECT [SpeciesName] FROM [Species]"), QStringList{"Carex nigra"});
    EXPECT_EQ(Rows("SELECT [SpeciesSynonym], [SpeciesValidName] FROM [Synonyms]"),
              QStringList{"Carex fusca|Carex nigra"});
    EXPECT_EQ(Rows("SELECT count(*) FROM [WorkNames] WHERE [SpeciesName]='Carex nigra'"),
              QStringList{"1"});
    // The taxon keeps its old name; only the tables that refer to the name were changed.
    EXPECT_EQ(Rows("SELECT [SpeciesName] FROM [Taxa]"), QStringList{"Carex o'nigra"});
    EXPECT_TRUE(host->Messages().empty());
}

TEST_F(ReplaceCodeTest, AFailureLeavesEveryTableAsItWas)
{
    FillPlots();
    // A write to the photographs, the seventh table of the run, is refused (a temporary
    // trigger on the connection that every object on the file shares).
    dao::Database keep;
    // Has to stay open during the command, because a temporary trigger ends with its connection.
    keep.Open(Path());
    // In SQLite, ABORT takes back only the refused statement. The updates already made in the
    // other tables disappear only if the whole run is one transaction that is rolled back.
    keep.Execute("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON Photographs BEGIN SELECT RAISE(ABORT, "
                 "'refused'); END");
    QString first = "P1", second = "P2";
    EXPECT_FALSE(CMainFrame::ReplaceCodeInAllRecords(59, first, second, true));
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_TRUE(host->LastText().contains("refused"));
    for (const char* table : {"Releves", "Habitats", "Species", "Photographs"})
        EXPECT_EQ(Rows(QStringLiteral("SELECT [PlotNumber] FROM [%1]").arg(table)), QStringList{"P1"})
            << table;
}

// A species name contains its genus, so changing the genus alone would make the two disagree. The
// check comes after the word and the backup, which is why a backup exists although nothing was
// replaced.
TEST_F(ReplaceCodeTest, AGenusThatATaxonCarriesIsRefused)
{
    ExecAll({"INSERT INTO [Genera] ([Genus]) VALUES ('Carex')",
             "INSERT INTO [Genera] ([Genus]) VALUES ('Poa')",
             "INSERT INTO [Taxa] ([SpeciesName], [Genus]) VALUES ('Carex nigra', 'Carex')"});
    Script(0, 1, {"Swivorn"});
    QString first = "Carex", second;
    EXPECT_FALSE(CMainFrame::ReplaceCodeInAllRecords(30, first, second, false));
    EXPECT_EQ(host->Texts(),
              QStringList{"The genus >Carex< is in table [Taxa] in use.\nTherefore this genus cannot "
                          "be replaced\nbecause the parts of the species name would not fit with the "
                          "species name.\nPlease check the species name in question in table [Taxa]\n"
                          "before you try this action again."});
    EXPECT_EQ(Rows("SELECT [Genus] FROM [Taxa]"), QStringList{"Carex"});
    EXPECT_TRUE(QFileInfo::exists(m_file.File("testBackup1.sqlite")));
}

// An unknown kind ends with a message before any dialog, so none is scripted.
TEST_F(ReplaceCodeTest, AKindWithoutARowChangesNothing)
{
    QString first = "a", second = "b";
    EXPECT_FALSE(CMainFrame::ReplaceCodeInAllRecords(33, first, second, false));
    EXPECT_EQ(host->Texts(), QStringList{"Error 730001: Something to do!"});
    EXPECT_EQ(host->WaitCursorDepth(), 0);
}

TEST_F(ReplaceCodeTest, DistinctValuesAreSortedWithTheRowOfTheCurrentOne)
{
    CPlotsSet plots;
    CTableau list;
    // Any value that no call would give by itself; it shows below that index stays untouched when
    // there are no records.
    int index = 7;
    EXPECT_EQ(CMainFrame::LoadDistinctValues(plots, "[PlotNumber]", "P1", index, list, ""), -1);
    EXPECT_EQ(index, 7);
    EXPECT_EQ(host->Texts(), QStringList{"Error 783688: No record available."});
    // Added out of order, so that the sorting is really tested.
    AddPlot("P2");
    AddPlot("P1");
    AddPlot("P3");
    EXPECT_EQ(CMainFrame::LoadDistinctValues(plots, "[PlotNumber]", "P2", index, list, ""), 3);
    // In the list P1, P2, P3 the current value P2 is in row 1, counted from 0.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(list.GetCellText(0, 0), "P1");
    EXPECT_EQ(list.GetCellText(2, 0), "P3");
    // The filter removes P1 and leaves two values.
    EXPECT_EQ(CMainFrame::LoadDistinctValues(plots, "[PlotNumber]", "p2", index, list,
                                             "[PlotNumber]<>'P1'"),
              2);
    EXPECT_EQ(index, -1);   // the current value is compared exactly
}
