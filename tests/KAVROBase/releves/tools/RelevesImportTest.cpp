// Relevé headers imported from ';' text files and from workbooks that LibreOffice wrote.
#include "ToolsFixture.h"

#include "dialogs/DialogSelectFile.h"
#include "support/TestData.h"

#include <QComboBox>
#include <QFile>

using namespace relevestest;
using namespace relevestools;
using RV = CRelevesFormView;

namespace {

QString Fixture(const QString& name)
{
    return test::DataPath(QStringLiteral("releves/")) + name;
}

class RelevesImportTest : public RelevesFormTest {
protected:
    void Choose(const QString& path, bool backupQuestion = true)
    {
        host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = path;
            return ui::Answer::Ok;
        });
        if (backupQuestion)
            AnswerInfo(*host);
    }
    QString WriteText(const QByteArray& content)
    {
        const QString path = db.File("releves.txt");
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
        return path;
    }
    void RunText(const QByteArray& content, bool backupQuestion = true)
    {
        Choose(WriteText(content), backupQuestion);
        ASSERT_TRUE(main->SendCommand(33135));
    }
    QString Releve(const char* plot, const char* date)
    {
        return TextOf(QStringLiteral("SELECT [ReleveNumber] || '|' || [ResponsiblePerson] || '|' || [PlantFormation] || '|' "
                                     "|| [Notes] FROM [Releves] WHERE [PlotNumber]='%1' AND [Date]='%2'")
                          .arg(QLatin1String(plot), QLatin1String(date)));
    }
    // The fixture file read into the fixture database: what every source gives.
    void ExpectFixtureImported()
    {
        EXPECT_EQ(Releve("P1", "20240601"), "P1.20240601|Anna Berg|Forest|");
        EXPECT_EQ(Releve("P3", "20260601"), "R-P3|Anna Berg|Grassland|again");
        EXPECT_EQ(Releve("P2", "20270101"), "P2.20270101|Anna Berg|unknown|");
        EXPECT_EQ(Releve("PLOTNUMBER-T", "20260701"), "LONG-1|Anna Berg|Shrubland|cut");
        // The new plot with the plots form's defaults; the person offered at once.
        EXPECT_EQ(TextOf("SELECT [Altitude] || '|' || [Country] FROM [Plots] WHERE [PlotNumber]='P3'"), "-999|unknown");
        EXPECT_GE(view->Combo(RV::IDC_RESPONSIBLE_PERSON)->findText("Anna Berg"), 0);
        const QStringList texts = host->Texts();
        ASSERT_EQ(texts.size(), 3) << texts.join('|').toStdString();
        EXPECT_EQ(texts[0], "A releve number provided for import exits already.\nP1.20250601\nThis releve number will be skipped.");
        EXPECT_EQ(texts[1], "A releve number provided for import exits already.\nP2.20240601\nAn unique releve number will be created.");
        EXPECT_EQ(texts[2], "Done\n3 new records have been inserted.\n2 new records have been updated.");
    }
};

} // namespace

TEST_F(RelevesImportTest, ATextFileAddsAndUpdatesAndAReimportAddsNothing)
{
    Choose(Fixture("releves.csv"));
    ASSERT_TRUE(main->SendCommand(33135));
    ExpectFixtureImported();
    const int releves = Count("Releves", "1=1");

    // Looked up as stored (the plot number cut to its 12 characters): all found again.
    host->ClearMessages();
    Choose(Fixture("releves.csv"));
    ASSERT_TRUE(main->SendCommand(33135));
    EXPECT_EQ(Count("Releves", "1=1"), releves);
    EXPECT_EQ(host->LastText(), "Done\nNo record has been inserted.\n5 new records have been updated.");
    EXPECT_EQ(Count("Plots", "[PlotNumber] LIKE 'PLOTNUMBER*'"), 1);
}

TEST_F(RelevesImportTest, WorkbooksOfLibreOfficeImportLikeTheText)
{
    for (const char* name : {"releves.xlsx", "releves.xls"}) {
        SCOPED_TRACE(name);
        Exec("DELETE FROM [Releves] WHERE [PlotNumber] IN ('P3', 'PLOTNUMBER-T') OR [Date]='20270101'");
        Exec("UPDATE [Releves] SET [Notes]='n', [ResponsiblePerson]='unknown' WHERE [ReleveNumber]='P1.20240601'");
        host->ClearMessages();
        host->ExpectDialog("CDialogSelectFile", [name](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = Fixture(QString::fromLatin1(name));
            return ui::Answer::Ok;
        });
        // The sheet question, answered with its preset (the one sheet).
        host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase&) { return ui::Answer::Ok; });
        AnswerInfo(*host);
        ASSERT_TRUE(main->SendCommand(33630));
        ExpectFixtureImported();
    }
}

TEST_F(RelevesImportTest, NumbersOfNewRelevésAndTheirKeys)
{
    // Without a number column: plot number + "." + date; two rows of one key insert, then update.
    RunText("Plot number;Date;Notes\r\nP2;20280101;one\r\nP2;20280101;two\r\nP1;20280102;undated\r\n");
    EXPECT_EQ(Releve("P2", "20280101"), "P2.20280101|unknown|unknown|two");
    EXPECT_EQ(host->LastText(), "Done\n2 new records have been inserted.\n1 new record has been updated.");
    // An empty date finds the relevé whose date is empty or missing (one of an older file).
    Exec("UPDATE [Releves] SET [Date]=NULL WHERE [PlotNumber]='P1' AND [Date]='20280102'");
    host->ClearMessages();
    RunText("Date;Plot number;Notes\r\n;P1;again\r\n");
    EXPECT_EQ(host->LastText(), "Done\nNo record has been inserted.\n1 new record has been updated.");
    EXPECT_EQ(Count("Releves", "[PlotNumber]='P1' AND [Notes]='again'"), 1);
    // Apostrophes stay as typed, in the relevé, its plot and the person it adds; a second run finds them.
    for (const char* counts : {"1 new record has been inserted.\nNo record has been updated.",
                               "No record has been inserted.\n1 new record has been updated."}) {
        host->ClearMessages();
        RunText("Plot number;Date;Responsible person;Notes\r\nO'P1;20280103;Ann O'Neil;it's\r\n");
        EXPECT_EQ(host->LastText(), QString("Done\n") + counts);
    }
    EXPECT_EQ(Releve("O''P1", "20280103"), "O'P1.20280103|Ann O'Neil|unknown|it's");
    EXPECT_EQ(Count("Plots", "[PlotNumber]='O''P1'"), 1);
    EXPECT_EQ(Count("ResponsiblePersons", "[ResponsiblePerson]='Ann O''Neil'"), 1);
}

TEST_F(RelevesImportTest, RefusedKeywordsAndValuesLeaveNothingWrittenAndSaySo)
{
    const QString before = Dump("Releves") + Dump("Plots");
    const QString nothing = "Done\nNo record has been inserted.\nNo record has been updated.";
    // A keyword whose letter case differs is no keyword.
    Choose(WriteText("plot number;Date\r\nP9;20240101\r\n"));
    QString refusal;
    host->ExpectDialog("CDialogInfo", [&refusal](ui::DialogBase& d) {
        refusal = static_cast<CDialogInfo&>(d).m_strCaption;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(33135));
    EXPECT_EQ(refusal, "Field name cannot be understood");
    EXPECT_EQ(host->Texts(), QStringList{nothing});
    host->ClearMessages();
    RunText("Plot number;Notes\r\nP9;x\r\n");
    EXPECT_EQ(host->Texts(), (QStringList{"Message 239843: The keyword Date can't be found.\nPlease, check your import file.",
                                          nothing}));
    host->ClearMessages();
    RunText("Date;Notes\r\n20240101;x\r\n");
    EXPECT_EQ(host->Texts(), (QStringList{"Message 796485: The keyword 'Plot number' can't be found.\nPlease, check your "
                                          "import file.",
                                          nothing}));
    // A column whose type cannot be stored stops at the first data row; the rows before go too.
    host->ClearMessages();
    RunText("Plot number;Date;Notes;ID\r\nP9;20240101;x\r\nP9;20240102;y;5\r\n");
    EXPECT_EQ(host->Texts(), (QStringList{"Error 987561: Data type 4 not available.", nothing}));
    EXPECT_EQ(Dump("Releves") + Dump("Plots"), before);
    // A row without a date stops the run; the rows before go too.
    host->ClearMessages();
    RunText("Plot number;Date;Notes\r\nP9;20240101;x\r\nP9;;y\r\n");
    EXPECT_EQ(host->Texts(), (QStringList{QString::fromUtf8("In row 2 there is an empty date. A relev\u00e9 needs a date. Please, check the import file."), nothing}));
    EXPECT_EQ(Dump("Releves") + Dump("Plots"), before);
    // Only the keyword row: nothing.
    host->ClearMessages();
    RunText("Plot number;Date\r\n");
    EXPECT_EQ(host->Texts(), QStringList{nothing});
    EXPECT_EQ(Dump("Releves") + Dump("Plots"), before);
    // Cancel of the backup offer: nothing is read.
    host->ClearMessages();
    host->ExpectDialogCancel("CDialogInfo");
    RunText("Plot number;Date\r\nP9;20240101\r\n", false);
    EXPECT_EQ(Dump("Releves") + Dump("Plots"), before);
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST_F(RelevesImportTest, AReleveTheEngineRefusesEndsTheImportWithTheEnginesMessageAlone)
{
    const QString before = Dump("Releves") + Dump("Plots");
    AddRefusingTrigger("CREATE TRIGGER [RefuseReleve] BEFORE INSERT ON [Releves] WHEN NEW.[Notes]='refuse' "
                       "BEGIN SELECT RAISE(ABORT, 'no such relevé here'); END");
    RunText("Plot number;Date;Notes\r\nP9;20240101;x\r\nP9;20240102;refuse\r\nP9;20240103;y\r\n");
    // The framework's report of the engine's text, and no summary after it.
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 1) << texts.join('|').toStdString();
    EXPECT_TRUE(texts[0].contains(QString::fromUtf8("no such relevé here"))) << texts[0].toStdString();
    EXPECT_FALSE(texts[0].contains("Done")) << texts[0].toStdString();
    EXPECT_EQ(Dump("Releves") + Dump("Plots"), before);
}

TEST_F(RelevesImportTest, TheOfferedBackupHoldsTheDatabaseAsItWasBeforeTheImport)
{
    QString caption, preview;
    int ticked = -1;
    Choose(WriteText("Plot number;Date\r\nP9;20240101\r\n"), false);
    host->ExpectDialog("CDialogInfo", [&](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogInfo&>(d);
        caption = dlg.m_strCaption;
        preview = dlg.m_strPreview;
        ticked = dlg.m_bPreview;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(33135));
    EXPECT_EQ(caption, "Import releves");
    EXPECT_EQ(ticked, 1);
    ASSERT_TRUE(preview.startsWith("Backup in file: ")) << preview.toStdString();
    const QString backup = preview.mid(16);
    ASSERT_TRUE(QFile::exists(backup)) << backup.toStdString();
    EXPECT_EQ(Count("Releves", "[PlotNumber]='P9'"), 1);
    dao::Database copy;
    copy.Open(backup);
    dao::Recordset rs(&copy);
    rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT COUNT(*) FROM [Releves] WHERE [PlotNumber]='P9'"));
    EXPECT_EQ(rs.GetFieldValue(0).ToLong(), 0);
}

TEST_F(RelevesImportTest, LaterRowsSeeTheKeysAndNumbersOfEarlierRows)
{
    // Row 1 finds P1/20240601 without regard to letter case and frees its number for row 2;
    // row 3 finds the relevé of row 2 and may not take row 1's new number in other letters;
    // row 4's number is taken in other letters, so its own is made.
    RunText("Plot number;Date;Releve number;Notes\r\n"
            "p1;20240601;NEWNUM;case\r\n"
            "P7;20300101;P1.20240601;freed\r\n"
            "P7;20300101;newnum;again\r\n"
            "P8;20300101;p2.20240601;taken\r\n");
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 3) << texts.join('|').toStdString();
    EXPECT_EQ(texts[0], "A releve number provided for import exits already.\nnewnum\nThis releve number will be skipped.");
    EXPECT_EQ(texts[1], "A releve number provided for import exits already.\np2.20240601\nAn unique releve number will be created.");
    EXPECT_EQ(texts[2], "Done\n2 new records have been inserted.\n2 new records have been updated.");
    EXPECT_EQ(TextOf("SELECT [ReleveNumber] || '|' || [Notes] FROM [Releves] WHERE [Date]='20240601' AND [PlotNumber]='P1'"),
              "NEWNUM|case");
    EXPECT_EQ(TextOf("SELECT [ReleveNumber] || '|' || [Notes] FROM [Releves] WHERE [PlotNumber]='P7'"), "P1.20240601|again");
    EXPECT_EQ(TextOf("SELECT [ReleveNumber] FROM [Releves] WHERE [PlotNumber]='P8'"), "P8.20300101");
    EXPECT_EQ(Count("Releves", "[PlotNumber]='P7'"), 1);
}
