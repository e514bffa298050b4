// Two relevés of a plot merged into one, the couples of the filter, and the date shift.
#include "ToolsFixture.h"

#include "dialogs/DialogOneEditField.h"
#include "dialogs/DialogRelevesMerge.h"
#include "platform/Profile.h"

using namespace relevestest;
using namespace relevestools;

namespace {

// One text of seven tables, taken before and after a command to prove that nothing changed. A
// change in a table outside this list would go unnoticed.
QString AllTables()
{
    QString all;
    for (const char* t : {"Releves", "ReleveStructure", "Species", "LowerPlants", "Animals", "Plots", "Habitats"})
        all += Dump(QString::fromLatin1(t));
    return all;
}

// Lists each row as name:date, repeated names included. IFNULL is needed because joining text with
// NULL gives NULL, which would hide the row; an empty date shows as "Festuca:".
QString Dates(const char* table, const char* plot)
{
    return Joined(QStringLiteral("SELECT [SpeciesName] || ':' || IFNULL([Date], 'null') AS v FROM [%1] WHERE "
                                 "[PlotNumber]='%2' ORDER BY v")
                      .arg(QLatin1String(table), QLatin1String(plot)));
}

// Sets the second relevé and the one to survive. The first is not set here: it is the relevé the
// form stands on when the command is sent.
void AnswerMerge(ui::ScriptedHost& host, const QString& second, const QString& survivor)
{
    host.ExpectDialog("CDialogRelevesMerge", [=](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogRelevesMerge&>(d);
        dlg.m_strReleveNumberTwo = second;
        dlg.m_strReleveNumberResult = survivor;
        return ui::Answer::Ok;
    });
}

// The first box is about the date of the plot, the second about a remark in the notes.
void AnswerShift(ui::ScriptedHost& host, const QString& date, int plots, int notes)
{
    host.ExpectDialog("CDialogOneEditField", [=](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOneEditField&>(d);
        dlg.m_strValue = date;
        dlg.m_bCheckOne = plots;
        dlg.m_bCheckTwo = notes;
        return ui::Answer::Ok;
    });
}

class MergeTest : public RelevesFormTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because the inserts below add to the records it provides.
        RelevesFormTest::SetUp();
        // The relevé of 2025 with structure rows (one of a class and layer that the
        // relevé of 2024 holds too), a lower plant and an animal.
        Exec("INSERT INTO [ReleveStructure] ([ReleveNumber], [VegetationClass], [LayerCode], [Value]) VALUES "
             "('P1.20250601', 'trees', '20009999', '3'), ('P1.20250601', 'Shrubs', 'Birdview', '7')");
        Exec("INSERT INTO [LowerPlants] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P1', '20250601', 'Bryum')");
        Exec("INSERT INTO [Animals] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P1', '20250601', 'Lepus')");
    }
};

} // namespace

// The form stands on the relevé of 2025, which disappears into that of 2024. Records linked by
// plot and date get the survivor's date; structure rows are linked by relevé number and move to
// its number.
TEST_F(MergeTest, AMergeMovesTheLinkedRecordsToTheSurvivorWithoutAQuestion)
{
    GoTo("P1", "20250601");
    AnswerMerge(*host, "P1.20240601", "P1.20240601");
    ASSERT_TRUE(main->SendCommand(33205));
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join('|').toStdString();
    // The merge dialog is the one dialog shown, so no question follows it.
    EXPECT_EQ(host->Dialogs().size(), 1u);
    EXPECT_EQ(Count("Releves", "[ReleveNumber]='P1.20250601'"), 0);
    EXPECT_EQ(Dates("Species", "P1"), "Carex d'Urville:20240601 Festuca:20240601 Poa annua:20240601 Poa annua:20240601");
    EXPECT_EQ(Dates("LowerPlants", "P1"), "Bryum:20240601 Bryum:20240601");
    EXPECT_EQ(Dates("Animals", "P1"), "Lepus:20240601 Lepus:20240601");
    // Nothing of the structure is lost; where both held a value, the survivor's stays.
    EXPECT_EQ(TextOf("SELECT [Value] FROM [ReleveStructure] WHERE [VegetationClass]='Shrubs'"), "7");
    // Both relevés hold this class and layer: 12.5 of the survivor stays and the 3 is dropped,
    // without leaving a second row.
    EXPECT_EQ(Joined("SELECT [Value] AS v FROM [ReleveStructure] WHERE [VegetationClass]='trees'"), "12.5");
    EXPECT_EQ(Count("ReleveStructure", "[ReleveNumber]='P1.20240601'"), 7);
    EXPECT_EQ(view->RelevesSet()->m_ReleveNumber, "P1.20240601");
}

// The trigger makes the update of one table fail in the middle of the merge. Changes already made
// to other tables must be taken back too, which holds only while the whole merge is one unit.
TEST_F(MergeTest, ARefusedRowLeavesEveryTableAsItWas)
{
    AddRefusingTrigger("CREATE TRIGGER [RefuseAnimals] BEFORE UPDATE ON [Animals] BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QString before = AllTables();
    GoTo("P1", "20250601");
    AnswerMerge(*host, "P1.20240601", "P1.20240601");
    ASSERT_TRUE(main->SendCommand(33205));
    EXPECT_TRUE(host->LastText().contains("refused")) << host->LastText().toStdString();
    EXPECT_EQ(AllTables(), before);
}

// A couple is two relevés of a plot of which at most one has a usable date. P1 pairs a real date
// with an empty one, P2 pairs 18991230 with an empty one, and P3 has two real dates and stays as
// it is.
TEST_F(MergeTest, CouplesMergeIntoTheRelevéWithAUsableDate)
{
    Exec("UPDATE [Releves] SET [Date]='' WHERE [ReleveNumber]='P1.20250601'");
    Exec("UPDATE [Species] SET [Date]='' WHERE [Date]='20250601'");
    // Species rows get an empty date and lower plants NULL. SQL does not treat the two as equal,
    // so the merge has to find linked records in both forms.
    Exec("UPDATE [LowerPlants] SET [Date]=NULL WHERE [Date]='20250601'");
    Exec("UPDATE [Releves] SET [Date]='18991230' WHERE [ReleveNumber]='P2.20240601'");
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('P2', '', 'P2 blank')");
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P2', '18991230', 'Festuca')");
    // Two usable dates: no couple.
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('P3')");
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('P3', '20200101', 'P3a'), "
         "('P3', '20210101', 'P3b')");
    view->RelevesSet()->Requery();
    AnswerInfo(*host, 0);
    ASSERT_TRUE(main->SendCommand(33269));
    EXPECT_EQ(host->Texts(), QStringList{"Done"});
    EXPECT_EQ(Joined("SELECT [ReleveNumber] AS v FROM [Releves] ORDER BY v"), "P1.20240601 P2 blank P3a P3b");
    EXPECT_EQ(Dates("Species", "P1"), "Carex d'Urville:20240601 Festuca:20240601 Poa annua:20240601 Poa annua:20240601");
    EXPECT_EQ(Dates("LowerPlants", "P1"), "Bryum:20240601 Bryum:20240601");
    // The failure entry disappears into the relevé with the empty date.
    EXPECT_EQ(Dates("Species", "P2"), "Festuca:");
    // Six relevés less one each for P1 and P2 leave four, and the form's record set has been read
    // again to show it.
    EXPECT_EQ(view->RelevesSet()->GetRecordCount(), 4);
}

TEST_F(MergeTest, TheDateShiftChecksTheDateBeforeAnythingChanges)
{
    // The plot gets the date of the relevé, so the later check can show that it stays behind when
    // its box is not ticked.
    Exec("UPDATE [Plots] SET [Date]='20250601' WHERE [PlotNumber]='P1'");
    GoTo("P1", "20250601");
    const QString before = AllTables();
    // One date in the wrong form, one that does not exist since June has 30 days, and one on which
    // the plot has a relevé already. Each must give a single message and change nothing.
    for (const char* date : {"2025-06-15", "20250631", "20240601"}) {
        host->ClearMessages();
        AnswerShift(*host, QString::fromLatin1(date), 1, 1);
        ASSERT_TRUE(main->SendCommand(33454));
        EXPECT_EQ(AllTables(), before) << date;
        ASSERT_EQ(host->Texts().size(), 1) << date;
    }
    EXPECT_EQ(host->LastText(), "The plot P1 has a relev\u00e9 on 20240601 already.\nThe date has not been changed.");
    // The entered date is remembered in the profile even though it was refused.
    EXPECT_EQ(Profile("KAVROBase").GetString("ReleveShiftDate", "Date", "?"), "20240601");

    host->ClearMessages();
    AnswerShift(*host, "20250615", 0, 1);
    ASSERT_TRUE(main->SendCommand(33454));
    EXPECT_TRUE(host->Texts().isEmpty());
    // The relevé number keeps the old date in its text, so the record can still be found by it.
    // The remark is added to the existing note 'n' after a semicolon.
    EXPECT_EQ(TextOf("SELECT [Notes] FROM [Releves] WHERE [ReleveNumber]='P1.20250601'"),
              "n;Date '20250601' changed in '20250615'");
    EXPECT_EQ(Dates("Species", "P1").contains("Festuca:20250615"), true);
    // The animal of the other relevé keeps 20240601: the shift touches records of the old date
    // alone.
    EXPECT_EQ(Dates("Animals", "P1"), "Lepus:20240601 Lepus:20250615");
    EXPECT_EQ(TextOf("SELECT [Date] FROM [Plots] WHERE [PlotNumber]='P1'"), "20250601");
    EXPECT_EQ(view->RelevesSet()->m_Date, "20250615");
    EXPECT_EQ(Profile("KAVROBase").GetInt("ReleveShiftDate", "CheckBoxOne", -1), 0);
}
