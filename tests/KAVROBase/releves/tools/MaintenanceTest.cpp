// Maintenance of many relevés: relative image paths, zero structure values, replaced
// characters, the built-in selection and the unlinked relevés.
#include "ToolsFixture.h"

#include "dialogs/DialogDeleteAll.h"
#include "dialogs/DialogOneComboBox.h"
#include "platform/Profile.h"

#include <QFileInfo>

using namespace relevestest;
using namespace relevestools;
using RV = CRelevesFormView;

namespace {

// Gives plot/date pairs in text order, separated by blanks. Any value other than 0 counts as
// selected.
QString Selected()
{
    return Joined("SELECT [PlotNumber] || '/' || [Date] AS v FROM [Releves] WHERE [Selection]<>0 ORDER BY v");
}

} // namespace

// The folder is removed where the path starts with it in the same letter case, together with the
// slash after it: folder + "/photos/p1.jpg" becomes "photos/p1.jpg".
TEST_F(RelevesFormTest, OnlyAPathThatBeginsWithTheDatabaseFolderBecomesRelative)
{
    const QString folder = QFileInfo(dao::CurrentDatabasePath()).absolutePath();
    // In the second case the folder stands in the middle of the path, in the third it is written
    // in capitals. Both must come back unchanged.
    const struct {
        const char* date;
        const char* plot;
        QString photo, expected;
    } cases[] = {
        {"20240601", "P1", folder + "/photos/p1.jpg", "photos/p1.jpg"},
        {"20250601", "P1", "/archive" + folder + "/photos/p2.jpg", "/archive" + folder + "/photos/p2.jpg"},
        {"20240601", "P2", folder.toUpper() + "/photos/p3.jpg", folder.toUpper() + "/photos/p3.jpg"},
    };
    for (const auto& c : cases)
        Exec(QStringLiteral("UPDATE [Releves] SET [Photo]=%1 WHERE [PlotNumber]='%2' AND [Date]='%3'")
                 .arg(dao::QuoteText(c.photo), QLatin1String(c.plot), QLatin1String(c.date)));
    // A path that is relative already must stay as it is. This relevé is looked up by its number
    // 'rel' below.
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber], [Photo]) VALUES ('P2', '20250601', 'rel', 'photos/p4.jpg')");
    view->RelevesSet()->Requery();
    // The form stands on a chosen relevé before the command, so the last check can tell that the
    // walk over all of them returns to it.
    GoTo("P1", "20250601");
    ASSERT_TRUE(main->SendCommand(33106));
    for (const auto& c : cases)
        EXPECT_EQ(TextOf(QStringLiteral("SELECT [Photo] FROM [Releves] WHERE [PlotNumber]='%1' AND [Date]='%2'")
                             .arg(QLatin1String(c.plot), QLatin1String(c.date))),
                  c.expected);
    EXPECT_EQ(TextOf("SELECT [Photo] FROM [Releves] WHERE [ReleveNumber]='rel'"), "photos/p4.jpg");
    EXPECT_TRUE(host->Messages().empty());
    EXPECT_EQ(view->RelevesSet()->m_Date, "20250601");
}

// Values are compared as text and not as numbers: '0', '0.0', '0.00' and NULL go, while '0.000',
// '00' and ' 0' stay although they also amount to zero.
TEST_F(RelevesFormTest, DeleteZerosRemovesEmptyAndZeroStructureValuesOnly)
{
    Exec("INSERT INTO [ReleveStructure] ([ReleveNumber], [VegetationClass], [LayerCode], [Value]) VALUES "
         "('P2.20240601', 'a', 'Birdview', '0'), ('P2.20240601', 'b', 'Birdview', '0.0'), "
         "('P2.20240601', 'c', 'Birdview', '0.00'), ('P2.20240601', 'd', 'Birdview', NULL), "
         "('P2.20240601', 'e', 'Birdview', '0.000'), ('P2.20240601', 'f', 'Birdview', '00'), "
         "('P2.20240601', 'g', 'Birdview', ' 0')");
    const QString before = Dump("ReleveStructure");
    // The cancelled run comes first, while the zero rows are still there to be lost.
    host->ExpectDialogCancel("CDialogDeleteAll");
    ASSERT_TRUE(main->SendCommand(33588));
    EXPECT_EQ(Dump("ReleveStructure"), before);
    EXPECT_FALSE(host->Texts().contains("Done"));

    // The handler runs inside the command, so it can check the texts the command has put into the
    // dialog before it answers.
    host->ExpectDialog("CDialogDeleteAll", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogDeleteAll&>(d);
        EXPECT_TRUE(dlg.m_strInfo.startsWith("The function deletes all zero records in the relev\u00e9 structure.\n\n"));
        EXPECT_EQ(dlg.m_strCaption, "Delete all zero values in relev\u00e9 structure");
        dlg.m_strWord = "Zapnik";
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(33588));
    EXPECT_EQ(Joined("SELECT [VegetationClass] AS v FROM [ReleveStructure] WHERE [ReleveNumber]='P2.20240601' ORDER BY v"),
              "e f g");
    // The command is not limited to the rows added above: the 'Herbaceous' entry goes too, while
    // the five other rows of P1.20240601 remain.
    EXPECT_EQ(Count("ReleveStructure", "[VegetationClass]='Herbaceous'"), 0);
    EXPECT_EQ(Count("ReleveStructure", "[ReleveNumber]='P1.20240601'"), 5);
    EXPECT_EQ(host->LastText(), "Done");
}

// The replacement changes the very field the filter tests. After 'x' has become 'y' the old filter
// would match no relevé, so the form drops it but keeps its place.
TEST_F(RelevesFormTest, ReplacingTheFilteredTextShowsAllRelevésAfterwards)
{
    Exec("UPDATE [Releves] SET [JokerB]='x'");
    view->ApplyReleveFilter("[JokerB]='x'");
    GoTo("P1", "20250601");
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogOneComboBox&>(base);
        // The field is looked up by its bracketed name in column 1 of the dialog's list, which
        // keeps the test independent of the order of the fields.
        for (int r = 0; r < d.m_nItems; ++r)
            if (d.m_pItems->GetCellText(r, 1) == "[JokerB]")
                d.m_nSelection = r;
        d.m_strEditOne = "x";
        d.m_strEditTwo = "y";
        d.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(33501));
    EXPECT_EQ(Count("Releves", "[JokerB]='y'"), 3);
    EXPECT_EQ(view->RelevesSet()->m_strFilter, "");
    EXPECT_EQ(view->RelevesSet()->m_Date, "20250601");
    // The dropped filter is also recorded in the profile, not just in the record set.
    EXPECT_EQ(Profile("KAVROBase").GetString("FilterCriterion", "FilterRelevesKindOf", "?"), "FilterNoReleves");
    EXPECT_EQ(host->Texts(), QStringList{"Done,\n3 records have been changed."});
}

// Expected are P1 of 2006 and P4 of 2008. Observatory '12' counts in 2006 but not in 2008, while
// '1' counts in 2008, so year and observatory are judged together.
TEST_F(RelevesFormTest, TheBuiltInSelectionMarksItsObservatoriesAndYears)
{
    for (const char* id : {"12", "7", "1"})
        Exec(QStringLiteral("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('%1')").arg(QLatin1String(id)));
    Exec("UPDATE [Plots] SET [KavObs]='12', [KavHa]=3 WHERE [PlotNumber]='P1'");
    Exec("UPDATE [Plots] SET [KavObs]='7', [KavHa]=1 WHERE [PlotNumber]='P2'");
    Exec("UPDATE [Releves] SET [Date]='20061015' WHERE [PlotNumber]='P1' AND [Date]='20240601'");
    Exec("UPDATE [Releves] SET [Date]='20081015' WHERE [PlotNumber]='P1' AND [Date]='20250601'");
    // This relevé is marked beforehand and is not part of the selection, so its mark must be gone
    // afterwards: old marks are replaced, not added to.
    Exec("UPDATE [Releves] SET [Date]='20080101', [Selection]=TRUE WHERE [PlotNumber]='P2'");
    // P3 and P4 differ in the hectare alone: -1 is not selected, 0 is.
    for (const char* p : {"'P3', '1', -1", "'P4', '1', 0"}) {
        Exec(QStringLiteral("INSERT INTO [Plots] ([PlotNumber], [KavObs], [KavHa]) VALUES (%1)").arg(QLatin1String(p)));
        // left(4) cuts the quoted plot number, such as 'P3' with its two quotes, out of the value
        // list. It serves as plot number and as relevé number.
        Exec(QStringLiteral("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES (%1, '20080505', %1)")
                 .arg(QLatin1String(p).left(4)));
    }
    // The filter shows P1 alone, yet P4 is marked as well: the selection works on all relevés and
    // not on the filtered ones.
    view->ApplyReleveFilter("[PlotNumber]='P1'");
    EXPECT_FALSE(Enabled(33457));   // the command stays disabled, as its state rule says
    // The handler is called directly, as the command is disabled.
    view->OnSqlFilter();
    EXPECT_EQ(Selected(), "P1/20061015 P4/20080505");
    EXPECT_TRUE(host->Texts().isEmpty());
}

// A relevé counts as unlinked when no linked record exists and its own fields are empty. U2 is
// kept out by a number, U3 by a note and U4 by a habitat of the same plot and date.
TEST_F(RelevesFormTest, UnlinkedRelevésWithoutOwnDataAreMarked)
{
    // An empty string must count as no note, which makes the relevé of P2 from 2024 the second one
    // found besides U1.
    Exec("UPDATE [Releves] SET [Notes]='' WHERE [PlotNumber]='P2'");
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('P2', '20300101', 'U1')");
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber], [DiskPastureMetre]) VALUES ('P2', '20300102', 'U2', 0.5)");
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber], [Notes]) VALUES ('P2', '20300103', 'U3', 'seen')");
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('P2', '20300104', 'U4')");
    Exec("INSERT INTO [Habitats] ([PlotNumber], [Date]) VALUES ('P2', '20300104')");
    // With each relevé marked at the start, the result shows both effects: marks inside the filter
    // are set anew, and those of P1 outside it stay.
    Exec("UPDATE [Releves] SET [Selection]=TRUE");
    view->ApplyReleveFilter("[PlotNumber]='P2'");
    AnswerInfo(*host);
    ASSERT_TRUE(main->SendCommand(33265));
    EXPECT_EQ(Selected(), "P1/20240601 P1/20250601 P2/20240601 P2/20300101");
    EXPECT_EQ(host->LastText(), "Done\n\nIn the set of filtered records 2 unlinked relev\u00e9s have been detected.");

    // A second walk runs to its end too: closing the first one's progress is no stop.
    AnswerInfo(*host);
    ASSERT_TRUE(main->SendCommand(33265));
    EXPECT_EQ(host->LastText(), "Done\n\nIn the set of filtered records 2 unlinked relev\u00e9s have been detected.");

    // Stopped by a click after the first relevé: the marks so far stay.
    host->ClearMessages();
    AnswerInfo(*host);
    // The walk ends after P2/20240601, the first relevé. U1 is not reached and has lost its
    // earlier mark, so the marks of the filter are cleared before the walk and not relevé by
    // relevé.
    host->CancelAfter(0);
    ASSERT_TRUE(main->SendCommand(33265));
    EXPECT_EQ(host->LastText(), "Done\n\nOne unlinked relev\u00e9 has been detected before cancelling the process.");
    EXPECT_EQ(Selected(), "P1/20240601 P1/20250601 P2/20240601");
}
