// The species import from ';' text and from workbooks that LibreOffice wrote: records
// added and updated by their key, plots, relevés and work names made on the way,
// apostrophes kept, "ImportProtocol.txt", the backup, and a stop that leaves nothing.
#include "ExchangeFixture.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogSelectFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace exchangetest32;
using namespace speciesanalyses;

namespace {

class SpeciesImportTest : public SpeciesExchangeTest {
protected:
    // An unknown keyword is reported in an information dialog of its own.
    void Run(int command, const QString& path, bool backup = false, bool unknownKeyword = false)
    {
        host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = path;
            return ui::Answer::Ok;
        });
        if (command == ID_IMPORT_EXCEL)
            host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase&) { return ui::Answer::Ok; });
        host->ExpectDialog("CDialogInfo", [backup](ui::DialogBase& d) {
            auto& info = static_cast<CDialogInfo&>(d);
            EXPECT_EQ(info.m_strCheckOne, "Backup");
            EXPECT_EQ(info.m_bCheckOne, 1);
            info.m_bCheckOne = backup ? 1 : 0;
            return ui::Answer::Ok;
        });
        if (unknownKeyword)
            host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
        ASSERT_TRUE(main->SendCommand(command));
    }
    QString Text(const QByteArray& content) { return dir.Write("import.txt", content); }
    QString Protocol() const { return QFileInfo(db.Path()).absolutePath() + "/ImportProtocol.txt"; }
    void ExpectFixtureImported()
    {
        using speciestest::Count;
        using speciestest::TextOf;
        EXPECT_EQ(TextOf("SELECT [Birdview] FROM [Species] WHERE [PlotNumber]='N1' AND [SpeciesName]='Poa annua'"),
                  "12.5");
        // The apostrophes stay as typed, in the record and in the work names; no second spelling.
        EXPECT_EQ(TextOf("SELECT [FieldName] FROM [Species] WHERE [SpeciesName]='O''Brien''s sedge'"), "sedge sp.");
        EXPECT_EQ(Count("WorkNames", "[SpeciesName]='O''Brien''s sedge'"), 1);
        EXPECT_EQ(Count("WorkNames", "[SpeciesName] LIKE '*\u00b4*'"), 0);
        EXPECT_EQ(Count("Species", "[SpeciesName] LIKE '*\u00b4*'"), 0);
        // An empty field name takes the species name; a new plot and relevé are made.
        EXPECT_EQ(TextOf("SELECT [FieldName] FROM [Species] WHERE [PlotNumber]='N1' AND [SpeciesName]='Poa annua'"),
                  "Poa annua");
        EXPECT_EQ(Count("Plots", "[PlotNumber]='N1'"), 1);
        EXPECT_EQ(TextOf("SELECT [ResponsiblePerson] || '/' || [Fieldbook] FROM [Releves] WHERE [PlotNumber]='N1'"),
                  "unknown/unknown");
        // P1, 20240601, Poa annua existed: updated, and listed in the protocol.
        EXPECT_EQ(TextOf("SELECT [Abundance] FROM [Species] WHERE [PlotNumber]='P1' AND [Date]='20240601' AND "
                         "[SpeciesName]='Poa annua'"),
                  "2");
        EXPECT_EQ(Bytes(Protocol()), QByteArray("Plot number; Date; Species name\r\nP1;20240601;Poa annua\r\n"
                                                "Done\r\n2 new records have been inserted.\r\n"
                                                "1 record has been updated.\r\n"));
        EXPECT_EQ(host->LastText(), "Done\n2 new records have been inserted.\n1 record has been updated.");
    }
};

} // namespace

TEST_F(SpeciesImportTest, ATextFileAddsAndUpdatesByKey)
{
    Run(ID_IMPORT_CSV, Fixture("species.csv"));
    ExpectFixtureImported();
    // The second run updates every row.
    host->ClearMessages();
    Run(ID_IMPORT_CSV, Fixture("species.csv"));
    EXPECT_EQ(host->LastText(), "Done\nNo record has been inserted.\n3 records have been updated.");
    EXPECT_TRUE(Bytes(Protocol()).contains("N1;20240315;O'Brien's sedge\r\n"));
}

TEST_F(SpeciesImportTest, WorkbooksOfLibreOfficeImportLikeTheText)
{
    for (const char* name : {"species.xlsx", "species.xls"}) {
        SCOPED_TRACE(name);
        Exec("DELETE FROM [Species] WHERE [PlotNumber]='N1'");
        Exec("UPDATE [Species] SET [Abundance]='' WHERE [PlotNumber]='P1'");
        host->ClearMessages();
        Run(ID_IMPORT_EXCEL, Fixture(QString::fromLatin1(name)));
        ExpectFixtureImported();
    }
}

TEST_F(SpeciesImportTest, AStopLeavesTheDatabaseAsItWas)
{
    using speciestest::Count;
    const long records = Count("Species", "1=1"), plots = Count("Plots", "1=1");
    // An empty plot number in the third data row, after two good rows.
    Run(ID_IMPORT_CSV, Text("Plot number;Date;Species name\nX1;2024;A b\nX2;2024;C d\n;2024;E f\n"));
    // The summary follows every stop: nothing was kept.
    const QString summary = "Done\nNo record has been inserted.\nNo record has been updated.";
    EXPECT_EQ(host->Texts(), (QStringList{"Message 782468:\nIn row 3 there is an empty plot number. This is not valid. "
                                          "Please, check the import file.",
                                          summary}));
    EXPECT_EQ(Count("Species", "1=1"), records);
    EXPECT_EQ(Count("Plots", "1=1"), plots);
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='A b'"), 0);
    EXPECT_EQ(Bytes(Protocol()), QByteArray("Plot number; Date; Species name\r\n"
                                            "The import has been stopped; nothing was changed.\r\n"
                                            "Done\r\nNo record has been inserted.\r\nNo record has been updated.\r\n"));
    // A row without a date would make a relevé without one: refused the same way.
    host->ClearMessages();
    Run(ID_IMPORT_CSV, Text("Plot number;Date;Species name\nX1;2024;A b\nX1;;C d\n"));
    EXPECT_EQ(host->Texts(), (QStringList{QString::fromUtf8("In row 2 there is an empty date. A relev\u00e9 needs a date. Please, check the import file."), summary}));
    EXPECT_EQ(Count("Species", "1=1"), records);
    EXPECT_EQ(Count("Releves", "[PlotNumber]='X1'"), 0);
    // A missing required keyword, in this order; a stop at the keyword row writes no
    // protocol, so that of the run before stays.
    const QByteArray earlier = "Plot number; Date; Species name\r\nP1;20240601;Poa annua\r\n";
    {
        QFile file(Protocol());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    const std::pair<const char*, const char*> cases[] = {
        {"Date;Species name\n", "Message 357884: The keyword 'Plot number' can't be found.\nPlease, check your import file."},
        {"Plot number;Species name\n", "Message 641684: The keyword Date can't be found.\nPlease, check your import file."},
        {"Plot number;Date\n", "Message 646571: The keyword Species name can't be found.\nPlease, check your import file."},
        {"Plot number;Date;Species name;No such field\nX1;2024;A b;1\n", nullptr},
    };
    for (const auto& [content, message] : cases) {
        host->ClearMessages();
        Run(ID_IMPORT_CSV, Text(content), false, !message);
        if (message)
            EXPECT_EQ(host->Texts(), (QStringList{QString::fromLatin1(message), summary}));
        else
            EXPECT_EQ(host->Texts(), QStringList{summary});
        EXPECT_EQ(Bytes(Protocol()), earlier) << content;
    }
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='A b'"), 0);
}

TEST_F(SpeciesImportTest, ARecordTheEngineRefusesEndsTheImportWithTheEnginesMessageAlone)
{
    using speciestest::Count;
    const long records = Count("Species", "1=1");
    const QByteArray earlier = "Plot number; Date; Species name\r\nP1;20240601;Poa annua\r\n";
    {
        QFile file(Protocol());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    Exec("CREATE TRIGGER [RefuseSpecies] BEFORE INSERT ON [Species] WHEN NEW.[SpeciesName]='C d' "
         "BEGIN SELECT RAISE(ABORT, 'species refused here'); END");
    Run(ID_IMPORT_CSV, Text("Plot number;Date;Species name\nX1;2024;A b\nX2;2024;C d\nX3;2024;E f\n"));
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 1) << texts.join('|').toStdString();
    EXPECT_TRUE(texts[0].contains("species refused here")) << texts[0].toStdString();
    EXPECT_FALSE(texts[0].contains("Done")) << texts[0].toStdString();
    EXPECT_EQ(Count("Species", "1=1"), records);
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='A b'"), 0);
    EXPECT_EQ(Bytes(Protocol()), earlier);
}

TEST_F(SpeciesImportTest, TheBackupIsMadeWhenTickedAndAnEmptyViewIsNoImpossibleCase)
{
    using speciestest::Count;
    const QFileInfo info(db.Path());
    const auto backups = [&] { return QDir(info.absolutePath()).entryList({info.completeBaseName() + "Backup*"}); };
    // Cancel of the question reads nothing.
    host->ExpectDialog("CDialogSelectFile", [path = Text("Plot number;Date;Species name\nX1;2024;A b\n")](ui::DialogBase& d) {
        static_cast<CDialogSelectFile&>(d).m_strFileName = path;
        return ui::Answer::Ok;
    });
    host->ExpectDialogCancel("CDialogInfo");
    ASSERT_TRUE(main->SendCommand(ID_IMPORT_CSV));
    EXPECT_TRUE(host->Texts().isEmpty());
    EXPECT_EQ(Count("Species", "[PlotNumber]='X1'"), 0);
    EXPECT_TRUE(backups().isEmpty());
    // The view shows a filter that the import leaves empty.
    view->SpeciesSet()->m_strFilter = "[PlotNumber]='none'";
    view->SpeciesSet()->Requery();
    Run(ID_IMPORT_CSV, Text("Plot number;Date;Species name\nX1;2024;A b\n"), true);
    EXPECT_EQ(host->Texts(), QStringList{"Done\n1 new record has been inserted.\nNo record has been updated."});
    EXPECT_EQ(Count("Species", "[PlotNumber]='X1'"), 1);
    EXPECT_EQ(backups().size(), 1);
}

// A row updates the stored record whose key compares equal as the columns compare (letters
// of either case), also a record the same file added; any other key adds a record.
TEST_F(SpeciesImportTest, RowsFindTheirRecordsAsTheKeyColumnsCompare)
{
    using speciestest::Count;
    using speciestest::TextOf;
    Run(ID_IMPORT_CSV, Fixture("species.csv"));
    struct Case {
        const char* what;
        const char* rows;
        const char* counts;
        const char* protocolRows;
        long added;
    };
    const Case cases[] = {
        {"letters of the other case", "p1;20240601;POA ANNUA;7\n", "No record has been inserted.\n1 record has been updated.",
         "p1;20240601;POA ANNUA\r\n", 0},
        {"a key twice in the file", "Z9;2024;Carex nigra;1\nz9;2024;carex NIGRA;2\n",
         "1 new record has been inserted.\n1 record has been updated.", "z9;2024;carex NIGRA\r\n", 1},
        {"keys that differ in one part", "P1;20240602;Poa annua;3\nP1;20240601;Poa annuus;3\nP2;20240601;Poa annua;3\n",
         "3 new records have been inserted.\nNo record has been updated.", "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host->ClearMessages();
        const long before = Count("Species", "1=1");
        Run(ID_IMPORT_CSV, Text(QByteArray("Plot number;Date;Species name;Abundance\n") + c.rows));
        EXPECT_EQ(host->LastText(), QString("Done\n") + c.counts);
        EXPECT_TRUE(Bytes(Protocol()).startsWith(QByteArray("Plot number; Date; Species name\r\n") + c.protocolRows
                                                 + "Done\r\n"));
        EXPECT_EQ(Count("Species", "1=1"), before + c.added);
    }
    EXPECT_EQ(TextOf("SELECT [Abundance] FROM [Species] WHERE [PlotNumber]='P1' AND [Date]='20240601' AND "
                     "[SpeciesName]='Poa annua'"),
              "7");
    EXPECT_EQ(TextOf("SELECT [Abundance] FROM [Species] WHERE [PlotNumber]='Z9'"), "2");
}

