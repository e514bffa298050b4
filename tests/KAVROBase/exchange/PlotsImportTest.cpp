// Import of plots from ';' text files and from workbooks that LibreOffice wrote.
#include "ExchangeFixture.h"

#include "plots/PlotsExchange.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogSelectFile.h"

#include <QDir>

using namespace plotstest;
using namespace exchangetest;

namespace {

class PlotsImportTest : public PlotsFormTest {
protected:
    void Choose(const QString& path)
    {
        host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = path;
            return ui::Answer::Ok;
        });
    }
    void RunText(const QByteArray& content)
    {
        Choose(WriteFile(db, "plots.txt", content));
        ASSERT_TRUE(main->SendCommand(exchange::ID_IMPORT_CSV_FILE));
    }
    void ExpectImported()
    {
        EXPECT_EQ(TextOf("SELECT [Locality] FROM [Plots] WHERE [PlotNumber]='X1'"), "Bengo river");
        EXPECT_EQ(Real("SELECT [Altitude] FROM [Plots] WHERE [PlotNumber]='X1'"), 120);
        EXPECT_EQ(Real("SELECT [LatiDecimalDegreeCenterPoint] FROM [Plots] WHERE [PlotNumber]='X1'"), -8.25);
        // Cut to the field's 25 characters, not one less.
        EXPECT_EQ(TextOf("SELECT [JokerA] FROM [Plots] WHERE [PlotNumber]='X1'"), "abcdefghijklmnopqrstuvwxy");
        EXPECT_EQ(TextOf("SELECT [Locality] FROM [Plots] WHERE [PlotNumber]='P2'"), "Okahandja");
        EXPECT_EQ(Count("Countries", "[Country]='Angola'"), 1);
        EXPECT_GE(view->Combo(CPlotsFormView::IDC_COUNTRY)->findText("Angola"), 0);
        EXPECT_EQ(host->LastText(), "Done\n1 new record has been inserted.\n1 new record has been updated.");
    }
};

} // namespace

TEST_F(PlotsImportTest, ATextFileAddsAndChangesPlots)
{
    GoTo("P1");
    Choose(Fixture("plots.csv"));
    ASSERT_TRUE(main->SendCommand(exchange::ID_IMPORT_CSV_FILE));
    ExpectImported();
    EXPECT_EQ(view->PlotsSet()->m_PlotNumber, "P1");   // the plot that was current

    // The same plot twice: added, then changed; only the keyword row: nothing.
    host->ClearMessages();
    RunText("Plot number;Locality\nX2;a\nX2;b\n");
    EXPECT_EQ(TextOf("SELECT [Locality] FROM [Plots] WHERE [PlotNumber]='X2'"), "b");
    EXPECT_EQ(host->LastText(), "Done\n1 new record has been inserted.\n1 new record has been updated.");
    host->ClearMessages();
    RunText("Plot number;Locality\n");
    EXPECT_EQ(host->LastText(), "Done\nNo record has been inserted.\nNo record has been updated.");
    // Apostrophes stay as typed, in the plot, its key and the term it adds; a second run finds them.
    for (const char* counts : {"1 new record has been inserted.\nNo record has been updated.",
                               "No record has been inserted.\n1 new record has been updated."}) {
        host->ClearMessages();
        RunText("Plot number;Country;Locality\nO'P1;Cote d'Ivoire;Farmer's field\n");
        EXPECT_EQ(host->LastText(), QString("Done\n") + counts);
    }
    EXPECT_EQ(TextOf("SELECT [Locality] || '|' || [Country] FROM [Plots] WHERE [PlotNumber]='O''P1'"),
              "Farmer's field|Cote d'Ivoire");
    EXPECT_EQ(Count("Countries", "[Country]='Cote d''Ivoire'"), 1);
}

// A file with the UTF-8 byte-order mark whose bytes are not UTF-8 is refused whole, naming
// the line of the first such byte: decoded, it would store replacement characters.
TEST_F(PlotsImportTest, AMarkedFileThatIsNotUtf8IsRefusedWhole)
{
    const long plots = Count("Plots");
    const QString path = WriteFile(db, "plots.txt", "\xEF\xBB\xBFPlot number;Locality\r\nU1;Okahandja\r\nU2;L\xFC" "deritz\r\n");
    Choose(path);
    ASSERT_TRUE(main->SendCommand(exchange::ID_IMPORT_CSV_FILE));
    EXPECT_EQ(host->LastText().toStdString(),
              ("Error 239390: The file " + QDir::toNativeSeparators(path)
               + " begins with the UTF-8 byte-order mark, but its line 3 holds bytes that are not UTF-8.\n"
                 "KAVROBase reads nothing of it: please save it again as UTF-8 or in ANSI-Format.")
                  .toStdString());
    EXPECT_EQ(Count("Plots"), plots);
    // The same file in UTF-8 imports its names as they are.
    host->ClearMessages();
    RunText("\xEF\xBB\xBFPlot number;Locality\r\nU2;L\xC3\xBC" "deritz\r\n");
    EXPECT_EQ(TextOf("SELECT [Locality] FROM [Plots] WHERE [PlotNumber]='U2'"), "L\u00fcderitz");
}

TEST_F(PlotsImportTest, AStoppedImportLeavesNothingAndSaysSo)
{
    const int plots = Count("Plots", "1=1");
    const QString nothing = "Done\nNo record has been inserted.\nNo record has been updated.";
    // A value the converter does not handle stops at the first data row; rows before it go too.
    RunText("Plot number;Country;ID\nX1;Angola;\nX2;Angola;5\n");
    EXPECT_EQ(host->Texts(), (QStringList{"Error 987561: Data type 4 not available.", nothing}));
    // A keyword that is no caption (the letter case counts).
    host->ClearMessages();
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    RunText("plot number;Locality\nX1;a\n");
    EXPECT_EQ(host->Texts(), QStringList{nothing});
    host->ClearMessages();
    RunText("Locality\na\n");
    EXPECT_EQ(host->Texts(), (QStringList{"Message 239383: The keyword 'Plot number' can't be found.\n"
                                          "Please, check your import file.",
                                          nothing}));
    // An empty term is looked up like any other: the term table refuses it, then the plot.
    host->ClearMessages();
    RunText("Plot number;Country;Locality\nX1;;a\n");
    EXPECT_EQ(host->Texts(),
              (QStringList{"Error 715489: Cannot update 'CCountriesSet, entry: ''\n\nReason:\n"
                           "Field 'Countries.Country' cannot be a zero-length string.",
                           "Message 659234: An unexpected error occurred.\nPlease, check your import file.\n"
                           "Field 'Plots.Country' cannot be a zero-length string.",
                           nothing}));
    EXPECT_EQ(Count("Plots", "1=1"), plots);
    EXPECT_EQ(Count("Countries", "[Country]='Angola'"), 0);
}

TEST_F(PlotsImportTest, WorkbooksOfLibreOfficeImportLikeTheText)
{
    for (const char* name : {"plots.xlsx", "plots.xls"}) {
        SCOPED_TRACE(name);
        Exec("DELETE FROM [Plots] WHERE [PlotNumber]='X1'");
        Exec("UPDATE [Plots] SET [Locality]='' WHERE [PlotNumber]='P2'");
        host->ClearMessages();
        Choose(Fixture(QString::fromLatin1(name)));
        // The sheet question, answered with its preset (the one sheet).
        host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase&) { return ui::Answer::Ok; });
        ASSERT_TRUE(main->SendCommand(exchange::ID_IMPORT_EXCEL_FILE));
        ExpectImported();
    }
}
