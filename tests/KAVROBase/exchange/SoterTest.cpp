// The SOTER link: country codes, the terrain look-up, the stored link, the import of unit
// identifiers and the SOTER data dialog on a committed SOTER database.
#include "ExchangeFixture.h"

#include "exchange/CountryCodes.h"
#include "exchange/DialogSoterData.h"
#include "plots/PlotsExchange.h"
#include "exchange/SoterLink.h"

#include "dialogs/DialogSelectFile.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>

using namespace plotstest;
using namespace exchangetest;
using namespace exchange;

TEST(CountryToIsoCode, ComparesInCapitalsWithTheTableOfItsEdition)
{
    const struct {
        const char* name;
        const char* code;
    } cases[] = {
        {"Germany", "DE"}, {"gErMaNy", "DE"}, {"Germany ", ""}, {"MAROC", "MA"}, {"Morocco", "MA"},
        {"Serbia", ""}, {"Serbia and Montenegro", "CS"}, {"Netherlands Antilles", "AN"}, {"RSA", "ZA"},
        {"Cote d'Ivoire", "CI"}, {"U.S.Virgin Islands", "VI"}, {"Namibia", "NA"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountryToIsoCode(QString::fromLatin1(c.name)), QString::fromLatin1(c.code)) << c.name;
    EXPECT_EQ(CountryNameCount(), 242);
    EXPECT_EQ(CountryCodeCount(), 240);
}

class SoterFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(soter.Open(Fixture("soter.mdb"))) << soter.ErrorText().toStdString(); }
    test::ScopedScriptedHost host;
    AccessDatabase soter;
};

TEST_F(SoterFileTest, TheTerrainLookUpFindsTheUnitOfTheCountry)
{
    SoterTerrain t;
    EXPECT_TRUE(ShowSoterTerrain(&soter, "NA", 120, t));
    EXPECT_EQ(t.link, "DE120");
    EXPECT_EQ(t.landform, "LP");
    EXPECT_EQ(t.minElevation, "110");
    EXPECT_EQ(t.maxElevation, "245");
    EXPECT_EQ(t.reliefIntensity, "35");
    // Null fields keep "--".
    EXPECT_TRUE(ShowSoterTerrain(&soter, "NA", 122, t));
    EXPECT_EQ(t.landform, "--");
    EXPECT_EQ(t.minElevation, "--");
    EXPECT_EQ(t.maxElevation, "500");
    // Another country's unit, unit 0 and an empty code: not found, without a message.
    EXPECT_FALSE(ShowSoterTerrain(&soter, "NA", 7, t));
    EXPECT_FALSE(ShowSoterTerrain(&soter, "NA", 0, t));
    EXPECT_FALSE(ShowSoterTerrain(&soter, "", 120, t));
    EXPECT_EQ(t.link, "--");
    EXPECT_EQ(t.landform, "--");
    EXPECT_TRUE(host->Texts().isEmpty());
    // A country without terrain says so.
    EXPECT_FALSE(ShowSoterTerrain(&soter, "FR", 120, t));
    EXPECT_EQ(host->LastText(), "No records in [Terrain] of SOTER-database for ISO Country Code = 'FR'.");
    soter.Close();
    EXPECT_FALSE(ShowSoterTerrain(&soter, "NA", 120, t));
}

TEST_F(SoterFileTest, TheDialogContentsFollowTheTypesOfTheColumns)
{
    const SoterDataContent c = ReadSoterData(soter, "DE120");
    EXPECT_TRUE(c.error.isEmpty());
    EXPECT_EQ(c.terrain[0], "110");
    EXPECT_EQ(c.terrain[4], "LP");
    EXPECT_EQ(c.meanings[0], "plain, level land");   // trimmed
    EXPECT_EQ(c.meanings[3], "10-25 km/qkm: dissected");
    ASSERT_EQ(c.components.size(), 2u);
    const SoterComponent& one = c.components[0];
    EXPECT_EQ(one.number, "1");
    EXPECT_EQ(one.proportion, "60");
    ASSERT_TRUE(one.hasData);
    EXPECT_EQ(one.rows[0].value, "G");
    EXPECT_EQ(one.rows[0].meaning, "gently sloping (2-5 %)");
    EXPECT_EQ(one.rows[4].value, "1.50");            // single
    EXPECT_EQ(one.rows[10].value, "--");             // double
    EXPECT_EQ(one.rows[13].value, "3");              // byte month
    EXPECT_EQ(one.rows[13].meaning, "March");
    EXPECT_EQ(one.rows[14].value, "13");
    EXPECT_EQ(one.rows[14].meaning, "13");
    EXPECT_EQ(one.rows[15].value, "--");             // long
    EXPECT_EQ(c.components[1].rows[2].value, "X");   // a code without meaning
    EXPECT_EQ(c.components[1].rows[2].meaning, "--");

    const SoterDataContent d = ReadSoterData(soter, "DE121");
    EXPECT_EQ(d.meanings[3], "--");                  // DISS 4
    ASSERT_EQ(d.components.size(), 1u);
    EXPECT_FALSE(d.components[0].hasData);
    const SoterDataContent none = ReadSoterData(soter, "XX");
    EXPECT_EQ(none.terrain[0], "--");
    EXPECT_TRUE(none.components.empty());
    EXPECT_EQ(SoterMonthName("12"), "December");
    EXPECT_EQ(SoterMonthName("0"), "0");
}

TEST_F(SoterFileTest, TheDialogLaysOutOneOrTwoComponentColumns)
{
    for (const char* link : {"DE120", "MA7", "DE121"}) {
        host->ExpectDialog("CDialogSOTER_Data", [](ui::DialogBase&) { return ui::Answer::Cancel; });
        CDialogSOTER_Data dlg;
        dlg.m_pSoterDatabase = &soter;
        dlg.m_strTerrainLink = link;
        dlg.DoModal();
        const QString l = QString::fromLatin1(link);
        ASSERT_NE(dlg.FixedEdit(1967), nullptr);
        if (l == "DE120") {
            EXPECT_EQ(dlg.FixedEdit(1967)->text(), "LP");
            EXPECT_EQ(dlg.CreatedEdits().size(), 36u);
            EXPECT_EQ(dlg.CreatedLabels().size(), 18u);
            // Component 2's values lie at least 140 pixels right of component 1's, and right of
            // its meanings; labels end before the values.
            EXPECT_GE(dlg.CreatedEdits()[18]->x() - dlg.CreatedEdits()[0]->x(), 140);
            for (QLabel* d : dlg.CreatedDescriptions()) {
                if (d->x() < dlg.CreatedEdits()[18]->x()) {
                    EXPECT_LT(d->x() + d->fontMetrics().horizontalAdvance(d->text()), dlg.CreatedEdits()[18]->x());
                }
            }
            for (QLabel* l : dlg.CreatedLabels()) {
                EXPECT_LE(10 + l->fontMetrics().horizontalAdvance(l->text()), dlg.CreatedEdits()[0]->x());
            }
            EXPECT_EQ(dlg.CreatedEdits()[17]->geometry().bottom() + 1, 280 + 17 * 20 + 18);
        } else if (l == "MA7") {
            EXPECT_EQ(dlg.CreatedEdits().size(), 18u);
            // The widest code meaning of the component ("eolian deposits") sets the width.
            EXPECT_EQ(dlg.width(), dlg.CreatedEdits()[0]->x() + 40 + 6 * 15 + 20);
        } else {
            EXPECT_EQ(dlg.CreatedEdits().size(), 2u);   // number and proportion only
        }
    }
}

TEST(SoterUnitLines, AcceptWholeNumbersOfTheColumnsRangeOnly)
{
    const struct {
        const char* line;
        bool ok;
        const char* plot;
        int unit;
    } cases[] = {
        {"P1;120", true, "P1", 120},
        {"\"P;1\";12", true, "P;1", 12},
        {"P7;12,the rest", true, "P7", 12},
        {"P6;32767", true, "P6", 32767},
        {"P0;0", true, "P0", 0},
        {"P5;32768", false, "", 0},
        {"P2;-5", false, "", 0},
        {"P3;77,5", false, "", 0},       // a decimal comma
        {"\"P4\"12", false, "", 0},
        {"P8", false, "", 0},
        {"P9;", false, "", 0},
        {"P9;1e3", false, "", 0},
    };
    for (const auto& c : cases) {
        QString plot;
        int unit = -1;
        EXPECT_EQ(ParseSoterUnitLine(QString::fromLatin1(c.line), plot, unit), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(plot, QString::fromLatin1(c.plot)) << c.line;
            EXPECT_EQ(unit, c.unit) << c.line;
        }
    }
}

TEST_F(PlotsFormTest, SoterUnitIdsComeFromTheFileAndRefusedLinesAreListed)
{
    const QString path = exchangetest::WriteFile(db, "units.csv",
                                                 "PlotNumber;SUID\r\nP1;120\r\nP1;121\r\nP2;-5\r\nP3;77,5\r\n"
                                                 "P4;40000\r\nnone;3\r\n\r\n");
    host->QueueFile(path);
    const int pumps = host->PumpCount();
    ASSERT_TRUE(main->SendCommand(exchange::ID_GET_SOTER_UNIT_IDS));
    EXPECT_EQ(Real("SELECT [SOTERUnitID] FROM [Plots] WHERE [PlotNumber]='P1'"), 120);
    EXPECT_EQ(Real("SELECT [SOTERUnitID] FROM [Plots] WHERE [PlotNumber]='P3'"), 0);
    EXPECT_EQ(host->LastText(), "Error 205697: There are 3 not accepted rows in the .csv-file."
                                "The deficient rows are listed in the text file: \n'" + db.Folder() +
                                "/NotAcceptedLines.txt'");
    EXPECT_EQ(exchangetest::ReadFile(db.File("NotAcceptedLines.txt")), "P2;-5\r\nP3;77,5\r\nP4;40000\r\n");
    // Waiting messages are dispatched once, under the progress text, which is gone at the end.
    EXPECT_EQ(host->PumpCount(), pumps + 1);
    EXPECT_EQ(view->findChild<QWidget*>("SoterUnitProgress"), nullptr);

    host->ClearMessages();
    host->QueueFile(exchangetest::WriteFile(db, "units2.csv", "P2;7\n"));
    ASSERT_TRUE(main->SendCommand(exchange::ID_GET_SOTER_UNIT_IDS));
    EXPECT_EQ(host->Texts(), QStringList{"Done"});
    EXPECT_EQ(Real("SELECT [SOTERUnitID] FROM [Plots] WHERE [PlotNumber]='P2'"), 7);
}

// A write that fails is told and never followed by success: the list of refused lines that
// cannot be written is not named as written, and a link that cannot be deleted gives no "Done".
TEST_F(PlotsFormTest, AFailedWriteOfTheSoterCommandsIsNeverReportedAsDone)
{
    ASSERT_TRUE(QDir().mkpath(db.File("NotAcceptedLines.txt")));
    host->QueueFile(exchangetest::WriteFile(db, "units.csv", "P1;120\r\nP2;-5\r\n"));
    ASSERT_TRUE(main->SendCommand(exchange::ID_GET_SOTER_UNIT_IDS));
    ASSERT_EQ(host->Texts().size(), 2) << host->Texts().join(" | ").toStdString();
    EXPECT_TRUE(host->Texts()[0].startsWith("Error 104995: The file cannot be written:\n" + db.File("NotAcceptedLines.txt")
                                            + "\n"))
        << host->Texts()[0].toStdString();
    EXPECT_EQ(host->LastText(), "Error 205697: There are 1 not accepted rows in the .csv-file.");
    EXPECT_EQ(Real("SELECT [SOTERUnitID] FROM [Plots] WHERE [PlotNumber]='P1'"), 120);

    Exec("INSERT INTO [Settings] ([Kind],[Content]) VALUES ('SOTER_DB_NAME','soter.mdb')");
    Exec("CREATE TRIGGER [KeepLink] BEFORE DELETE ON [Settings] BEGIN SELECT RAISE(ABORT, 'link kept'); END");
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(exchange::ID_DISCONNECT_SOTER));
    ASSERT_EQ(host->Texts().size(), 1) << host->Texts().join(" | ").toStdString();
    EXPECT_TRUE(host->LastText().startsWith("Error 585976: Cannot delete the link in [Settings].\n"));
    EXPECT_TRUE(host->LastText().contains("link kept"));
    EXPECT_EQ(Count("Settings", "[Kind]='SOTER_DB_NAME'"), 1);
}

TEST(SoterStoredPath, RelativeOldAndAbsoluteForms)
{
    test::TestDatabase db;
    const QString folder = db.Folder() + "/";
    EXPECT_EQ(SoterPathFromStored("soter.mdb"), folder + "soter.mdb");
    EXPECT_EQ(SoterPathFromStored("C:\\Data\\SOTER\\Soter.mdb"), folder + "Soter.mdb");
    EXPECT_EQ(SoterPathFromStored("/srv/soter.mdb"), "/srv/soter.mdb");
    EXPECT_EQ(SoterPathToStore(folder + "soter.mdb"), "soter.mdb");
    EXPECT_EQ(SoterPathToStore("/srv/soter.mdb"), "/srv/soter.mdb");
    EXPECT_EQ(SoterPathFromStored(""), "");
}

TEST_F(PlotsFormTest, ConnectingShowsTheTerrainOfThePlotAndStoresTheLink)
{
    Exec("UPDATE [Plots] SET [SOTERUnitID]=120 WHERE [PlotNumber]='P1'");
    const QString file = CopyFixture(db, "soter.mdb");
    // A refused file: no link, no connection.
    const QString other = CopyFixture(db, "collections.mdb");
    host->ExpectDialog("CDialogSelectFile", [&](ui::DialogBase& d) {
        static_cast<CDialogSelectFile&>(d).m_strFileName = other;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(exchange::ID_CONNECT_SOTER));
    EXPECT_EQ(host->LastText(), "The file can't be a SOTER database.\nPlease try another file.");
    EXPECT_EQ(Count("Settings", "[Kind]='SOTER_DB_NAME'"), 0);
    EXPECT_FALSE(CSoterConnection::Of(view).IsOpen());

    // A link that cannot be stored: the engine's message, no connection.
    Exec("CREATE TRIGGER [NoLink] BEFORE INSERT ON [Settings] BEGIN SELECT RAISE(ABORT, 'no link here'); END");
    host->ClearMessages();
    host->ExpectDialog("CDialogSelectFile", [&](ui::DialogBase& d) {
        static_cast<CDialogSelectFile&>(d).m_strFileName = file;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(exchange::ID_CONNECT_SOTER));
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_TRUE(host->LastText().contains("no link here")) << host->LastText().toStdString();
    EXPECT_FALSE(host->LastText().contains("585977"));
    EXPECT_FALSE(CSoterConnection::Of(view).IsOpen());
    Exec("DROP TRIGGER [NoLink]");

    host->ClearMessages();
    host->ExpectDialog("CDialogSelectFile", [&](ui::DialogBase& d) {
        static_cast<CDialogSelectFile&>(d).m_strFileName = file;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(exchange::ID_CONNECT_SOTER));
    EXPECT_EQ(host->LastText(), "SOTER data successfully connected!");
    EXPECT_EQ(TextOf("SELECT [Content] FROM [Settings] WHERE [Kind]='SOTER_DB_NAME'"), "soter.mdb");
    GoTo("P1");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_MAJOR_LANDFORM), "LP");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_MAX_ELEVATION), "245");
    EXPECT_TRUE(view->GetDlgItem(CPlotsFormView::IDC_SOTER_DATA)->isEnabled());

    // A unit the file does not know.
    Type(CPlotsFormView::IDC_SOTER_UNIT, "999");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_MAJOR_LANDFORM), "--");
    EXPECT_FALSE(view->GetDlgItem(CPlotsFormView::IDC_SOTER_DATA)->isEnabled());
    Type(CPlotsFormView::IDC_SOTER_UNIT, "121");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_MAJOR_LANDFORM), "SH");
    ASSERT_TRUE(main->SendCommand(CPlotsFormView::ID_UNDO_RECORD));

    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(exchange::ID_DISCONNECT_SOTER));
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(Count("Settings", "[Kind]='SOTER_DB_NAME'"), 0);
    EXPECT_FALSE(CSoterConnection::Of(view).IsOpen());
    EXPECT_EQ(Shown(CPlotsFormView::IDC_MAJOR_LANDFORM), "--");
}

TEST_F(PlotsFormTest, ConnectingAsksForTheFileAndACancelOrAnUnreadableFileKeepsTheLink)
{
    const QString file = CopyFixture(db, "soter.mdb");
    host->ExpectDialog("CDialogSelectFile", [&](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogSelectFile&>(d);
        EXPECT_EQ(dlg.m_strCaption, "Select a SOTER database");
        EXPECT_EQ(dlg.m_strInfo, "Select a SOTER database. This is a MS Access file (mdb-file) delivered by the FAO. "
                                 "Please store the appropriated file on your hard disk and browse it to connect it to "
                                 "the KAVROBase database.");
        EXPECT_EQ(dlg.m_strHelpStem, "SOTER");
        dlg.m_strFileName = file;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(exchange::ID_CONNECT_SOTER));
    EXPECT_EQ(host->Messages().back().icon, ui::Icon::Information);
    // Cancel: the stored link was the preset; no connection is left, the link stays.
    host->ExpectDialog("CDialogSelectFile", [&](ui::DialogBase& d) {
        EXPECT_EQ(static_cast<CDialogSelectFile&>(d).m_strFileName, file);
        return ui::Answer::Cancel;
    });
    ASSERT_TRUE(main->SendCommand(exchange::ID_CONNECT_SOTER));
    EXPECT_FALSE(CSoterConnection::Of(view).IsOpen());
    EXPECT_EQ(TextOf("SELECT [Content] FROM [Settings] WHERE [Kind]='SOTER_DB_NAME'"), "soter.mdb");
    // A file that is no database.
    const QString text = exchangetest::WriteFile(db, "notes.mdb", "no database");
    host->ClearMessages();
    host->ExpectDialog("CDialogSelectFile", [&](ui::DialogBase& d) {
        static_cast<CDialogSelectFile&>(d).m_strFileName = text;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(exchange::ID_CONNECT_SOTER));
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_TRUE(host->LastText().startsWith("Error 585978: Cannot open file: '" + text +
                                            "'\nDetailed error message of the database engine:\n"))
        << host->LastText().toStdString();
    EXPECT_EQ(TextOf("SELECT [Content] FROM [Settings] WHERE [Kind]='SOTER_DB_NAME'"), "soter.mdb");
}

class StoredSoterLinkTest : public shelltest::ShellTest {
protected:
    test::TestDatabase db;
};

TEST_F(StoredSoterLinkTest, AStoredFileThatCannotBeOpenedIsNamedAndTheFormWorksWithoutIt)
{
    FillFixture();
    Exec("INSERT INTO [Settings] ([Kind], [Content]) VALUES ('SOTER_DB_NAME', 'missing.mdb')");
    Start(false);
    ASSERT_TRUE(main->SendCommand(32980));
    shelltest::Flush();
    auto* view = dynamic_cast<CPlotsFormView*>(main->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(host->Texts(), QStringList{"Error 417879: Cannot open file: '" + db.Folder() + "/missing.mdb"});
    EXPECT_FALSE(CSoterConnection::Of(view).IsOpen());
    auto* landform = qobject_cast<QLineEdit*>(view->GetDlgItem(CPlotsFormView::IDC_MAJOR_LANDFORM));
    ASSERT_NE(landform, nullptr);
    EXPECT_EQ(landform->text(), "--");
    EXPECT_FALSE(view->GetDlgItem(CPlotsFormView::IDC_SOTER_DATA)->isEnabled());
}
