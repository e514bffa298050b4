// The field-selection file behind Save and Load of the field-choice dialog.
#include "analyse/listtools/DialogTupleOfFieldsFixture.h"

#include "dialogs/DialogSelectFile.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"

#include <QDir>
#include <QFile>

namespace {

using tuple_test::TupleTest;

class TupleFileTest : public TupleTest {
protected:
    void ChooseFile(const QString& path)
    {
        m_host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& base) {
            static_cast<CDialogSelectFile&>(base).m_strFileName = path;
            return ui::Answer::Ok;
        });
    }
    QString WriteFile(const QByteArray& bytes) { return m_dir.Write("selection.txt", bytes); }
    void Load(const QString& path)
    {
        ChooseFile(path);
        m_dialog->OnLoadSelection();
    }
    static QByteArray Header(const char* table) { return "//List several fields of KAVROBase data\r\n" + QByteArray(table) + "\r\n"; }
};

TEST_F(TupleFileTest, SavedSelectionLoadsBackTheSameRows)
{
    CRelevesSet set;
    Open(set);
    m_dialog->m_aRows = {{"[Releves]", "Date", false, true, ""},
                         {"[Plots]", "Plot size", true, false, ""},
                         {"[Releves]", "Evenness index (cover)", false, false, "Life form: Herb"}};
    m_dialog->RunToControls();
    const auto rows = m_dialog->m_aRows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].indexGroup, "Life form: Herb");

    const QString path = m_dir.File("fields.txt");
    m_host->ExpectDialog("CDialogSelectFile", [&](ui::DialogBase& base) {
        auto& f = static_cast<CDialogSelectFile&>(base);
        EXPECT_EQ(f.m_strFileName, QDir(m_dir.Path()).filePath("ListSelectedFieldsReleves.txt"));
        EXPECT_EQ(f.m_strCaption, "Select or create a file for output");
        EXPECT_FALSE(f.m_bMustExist);
        f.m_strFileName = path;
        return ui::Answer::Ok;
    });
    m_dialog->OnSaveSelection();
    ASSERT_EQ(m_host->Messages().size(), 1u);
    EXPECT_EQ(m_host->Messages()[0].text, "Done");
    EXPECT_EQ(m_host->Messages()[0].caption, "Save selection");
    EXPECT_EQ(m_host->Messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(test::TempDir::Read(path).toStdString(), "//List several fields of KAVROBase data\r\n[Releves]\r\n"
                                         "[Releves];Date;unchecked;checked;unspecified\r\n"
                                         "[Plots];Plot size;checked;unchecked;unspecified\r\n"
                                         "[Releves];Evenness index (cover);unchecked;unchecked;Life form: Herb\r\n");
    EXPECT_EQ(Profile().GetString("FrequenciesCRelevesSet", "SaveFileName"), path);

    // Another selection on screen, then Load: the file's rows, unchanged options.
    m_dialog->OnRemoveField();
    m_dialog->OnRemoveField();
    m_dialog->OnTogglePreview();
    m_host->ExpectDialog("CDialogSelectFile", [&](ui::DialogBase& base) {
        auto& f = static_cast<CDialogSelectFile&>(base);
        EXPECT_EQ(f.m_strFileName, path);     // the remembered name
        EXPECT_TRUE(f.m_bMustExist);
        EXPECT_EQ(f.m_strCaption, "Select a file for input");
        return ui::Answer::Ok;
    });
    m_dialog->OnLoadSelection();
    EXPECT_EQ(m_dialog->m_aRows, rows);
    EXPECT_EQ(m_dialog->m_nPreview, 0);
    EXPECT_EQ(Stored("FieldCount"), "<none>");
}

TEST_F(TupleFileTest, ReadingTrimsSkipsBlankLinesAndFillsMissingCells)
{
    CSpeciesSet set;
    Open(set);
    Load(WriteFile(Header("[Species]") + "  [Species] ; Date ;unchecked; checked ;unspecified;extra\r\n"
                   "\r\n   \r\n"
                   "[Taxa];Genus\n"));
    EXPECT_EQ(Rows(), QStringList({"[Species]|Date|-o|", "[Taxa]|Genus|--|"}));
    EXPECT_EQ(OutputForm(0)->text(), "year only");
    EXPECT_TRUE(m_host->Messages().empty());
}

TEST_F(TupleFileTest, FileWithoutRowsRemovesEveryRowAndSaveThenWritesNothing)
{
    CSpeciesSet set;
    Open(set);
    Load(WriteFile(Header("[Species]")));
    EXPECT_EQ(m_dialog->m_nFieldCount, 0);
    EXPECT_TRUE(Rows().isEmpty());
    const QString path = m_dir.File("none.txt");
    ChooseFile(path);
    m_dialog->OnSaveSelection();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(m_host->Messages().empty());
    EXPECT_EQ(Profile().GetString("FrequenciesCSpeciesSet", "SaveFileName"), path);
}

TEST_F(TupleFileTest, RefusedFilesLeaveTheRowsAsTheyWere)
{
    const QString advice = " KAVROBase expects the filter file in ANSI-Format.\n"
                           "The current filter file probably contains UNICODE characters.\n"
                           "Please save your file in ANSI-Format.\n"
                           "For instance: The Microsoft Notepad-Editor will do this\n"
                           "if you execute a 'Save as' action and choose the 'Code'-Option in\n"
                           "the printer dialog.\n";
    const QByteArray longLine(1200, 'x');
    struct Case {
        QByteArray bytes;
        QStringList texts;
    };
    const Case cases[] = {
        {Header("[Species]"), {"Error 243756: The file contains no frequency criterion for the current view.\n"
                               "KAVROBase cannot interpret the content in this case.\n"}},
        {"//List several fields of KAVROBase data \r\n[Plots]\r\n",
         {"Error 243753: The file contains no frequency criterion.\nKAVROBase cannot interpret the content.\n"}},
        {"\xff\xfe/\0/\0", {"Error 243751:" + advice}},
        {longLine + "\r\n", {"Error 243752: The file contains lines with more than 1000 characters.\n"
                             "KAVROBase cannot interpret such long lines.\n"}},
        {"//List several fields of KAVROBase data\r\n" + longLine + "\r\n",
         {"Error 243755: The file contains lines with more than 1000 characters.\n"
          "KAVROBase cannot interpret such long lines.\n"}},
        {Header("[Plots]") + "[Plots];Plot size\r\n" + longLine + "\r\n",
         {"Error 243758: The filter file contains lines with more than 1000 characters.\n"
          "KAVROBase cannot interpret such long lines.\n", "Canceled"}},
        {Header("[Plots]") + "[Plots];Plot size\r\n\xff\xfe\r\n", {"Error 243757:" + advice, "Canceled"}},
    };
    CPlotsSet set;
    Open(set);
    m_dialog->OnAddField();
    const QStringList before = Rows();
    for (const Case& c : cases) {
        m_host->ClearMessages();
        Load(WriteFile(c.bytes));
        EXPECT_EQ(m_host->Texts(), c.texts);
        EXPECT_EQ(Rows(), before);
    }
    m_host->ClearMessages();
    CTableau preset;
    int count = -1;
    EXPECT_FALSE(CDialogTupleOfFields::ReadSelectionFile(m_dir.File("missing.txt"), "[Plots]", preset, count));
    EXPECT_EQ(count, -1);
    EXPECT_EQ(m_host->Texts(), QStringList({"Error 243749: File " + m_dir.File("missing.txt") + " does not exist!"}));
}

TEST_F(TupleFileTest, FileOfMoreThanFiftyRowsIsCutWithAMessage)
{
    QByteArray bytes = Header("[Plots]");
    for (int i = 0; i < 55; ++i)
        bytes += "[Plots];Plot size;unchecked;unchecked;unspecified\r\n";
    CPlotsSet set;
    Open(set);
    Load(WriteFile(bytes));
    EXPECT_EQ(m_dialog->m_nFieldCount, 50);
    EXPECT_EQ(m_host->Texts(), QStringList({"Message 243761: The file holds more than 50 fields.\n"
                                            "Only the first 50 fields are taken."}));
}

TEST_F(TupleFileTest, SaveOverAnExistingFileKeepsABackupOrChoosesAgain)
{
    CPlotsSet set;
    Open(set);
    const QString path = m_dir.Write("old.txt", "old content");
    // Cancel at the question: the file choice comes again; its Cancel ends Save.
    ChooseFile(path);
    m_host->QueueAnswer(ui::Answer::Cancel);
    m_host->ExpectDialogCancel("CDialogSelectFile");
    m_dialog->OnSaveSelection();
    EXPECT_EQ(m_host->Texts(), QStringList({"Caution: A file with this name already exists!\n"
                                            "The content of the file will be overwritten.\n"
                                            "A backup file will be created.\n"
                                            "Press [Ok] to continue or cancel and try with another file name."}));
    EXPECT_EQ(test::TempDir::Read(path), "old content");
    // OK: the old file under its backup name, the new one under the chosen name.
    m_host->ClearMessages();
    ChooseFile(path);
    m_dialog->OnSaveSelection();
    EXPECT_EQ(m_host->LastText(), "Done");
    EXPECT_TRUE(test::TempDir::Read(path).startsWith("//List several fields of KAVROBase data\r\n[Plots]\r\n"));
    const QStringList files = QDir(m_dir.Path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 2) << files.join(',').toStdString();
    const QString backup = files[0] == "old.txt" ? files[1] : files[0];
    EXPECT_EQ(test::TempDir::Read(m_dir.File(backup)), "old content");
}

TEST_F(TupleFileTest, SaveThatCannotWriteSaysSoAndNeverDone)
{
    CPlotsSet set;
    Open(set);
    const QString path = m_dir.File("no/such/folder/x.txt");
    ChooseFile(path);
    m_dialog->OnSaveSelection();
    ASSERT_EQ(m_host->Messages().size(), 1u);
    EXPECT_TRUE(m_host->LastText().startsWith("Error 243759: The field selection could not be written to the file "
                                              + path + ".\n"))
        << m_host->LastText().toStdString();
    EXPECT_EQ(m_host->Messages()[0].icon, ui::Icon::Warning);
}

TEST_F(TupleFileTest, StoredNameWithoutFolderGoesToTheDatabaseFolderForSaveOnly)
{
    CPlotsSet set;
    Open(set);
    const auto expectProposal = [this](const QString& name) {
        m_host->ExpectDialog("CDialogSelectFile", [name](ui::DialogBase& base) {
            EXPECT_EQ(static_cast<CDialogSelectFile&>(base).m_strFileName, name);
            return ui::Answer::Cancel;
        });
    };
    // Nothing stored: Load proposes the database folder's "ListFrequencies" file.
    expectProposal(QDir(m_dir.Path()).filePath("ListFrequenciesPlots.txt"));
    m_dialog->OnLoadSelection();
    Profile().WriteString("FrequenciesCPlotsSet", "SaveFileName", "mine.txt");
    expectProposal(QDir(m_dir.Path()).filePath("mine.txt"));
    m_dialog->OnSaveSelection();
    expectProposal("mine.txt");
    m_dialog->OnLoadSelection();
}

TEST_F(TupleFileTest, TheFileChoicesOfSaveAndLoadAndTheDoneOfSave)
{
    CPlotsSet set;
    Open(set);
    const QString path = m_dir.File("texts.txt");
    m_host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& base) {
        auto& d = static_cast<CDialogSelectFile&>(base);
        EXPECT_EQ(d.m_strCaption, "Select or create a file for output");
        EXPECT_EQ(d.m_strInfo, "Please type in or select a file name into which the data can be stored. "
                               "If the file name doesn't exit then a new file will be created. "
                               "The output format is a txt- or csv-file. The separator is the semicolon ';'");
        EXPECT_FALSE(d.m_bMustExist);
        d.m_strFileName = path;
        return ui::Answer::Ok;
    });
    m_dialog->OnSaveSelection();
    ASSERT_EQ(m_host->Messages().size(), 1u);
    EXPECT_EQ(m_host->Messages()[0].text, "Done");
    EXPECT_EQ(m_host->Messages()[0].caption, "Save selection");
    EXPECT_EQ(m_host->Messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(test::TempDir::Read(path).toStdString(), "//List several fields of KAVROBase data\r\n[Plots]\r\n"
                                         "[Plots];ID;unchecked;unchecked;unspecified\r\n");

    m_host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& base) {
        auto& d = static_cast<CDialogSelectFile&>(base);
        EXPECT_EQ(d.m_strCaption, "Select a file for input");
        EXPECT_EQ(d.m_strInfo, "Please type in or select a csv-file name in which the data is stored. "
                               "The separator is the semicolon ';'");
        EXPECT_TRUE(d.m_bMustExist);
        EXPECT_EQ(d.m_strFileName, path);
        return ui::Answer::Cancel;
    });
    m_dialog->OnLoadSelection();
}

} // namespace
