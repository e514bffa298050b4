// Export of the analysis view's table to a ';'-separated ANSI file.
#include "analyse/view/AnalyseFixture.h"

#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"

#include <QDir>
#include <QFile>

using namespace analysetest;

namespace {

// Exports the view's table through a scripted file dialog and compares the written file byte for
// byte. Each test fills the tableau, sets m_nRows and m_nColumns, which bound what is written,
// queues the dialog with ChooseFile and then calls ExportToFile. Read fetches the file afterwards,
// and the host's messages tell whether the run reported success. The view stands alone here,
// without the application or a document. Members are built in the order of declaration, so the
// database, profile and host exist before the view and outlast it.
class ExportTest : public ::testing::Test {
protected:
    // The next file dialog is left with this name (empty: cancelled).
    void ChooseFile(const QString& name, QString* proposed = nullptr)
    {
        // The handler runs later, inside ExportToFile, so it copies the name and the pointer. The
        // string behind proposed has to live until then.
        host->ExpectDialog("CDialogSelectFile", [name, proposed](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogSelectFile&>(d);
            // Must come before the name is replaced below, and before the cancel branch, so the
            // proposal is also known for a cancelled dialog.
            if (proposed)
                *proposed = dlg.m_strFileName;
            EXPECT_EQ(dlg.m_strCaption, "Select or create a file for output");
            EXPECT_EQ(dlg.m_strInfo,
                      "Please type in or select a file name into which the data can be stored. "
                      "If the file name doesn't exit then a new file will be created. "
                      "The output format is a csv file. The separator is the semicolon ';'");
            EXPECT_EQ(dlg.m_nInfoHeight, 180);
            EXPECT_EQ(dlg.m_strBrowseName, "*.txt;*.csv");
            EXPECT_EQ(dlg.m_strBrowseFilter,
                      "Text Files (*.txt)|*.txt|Comma Separated Files(*.csv)|*.csv|All Files (*.*)|*.*||");
            EXPECT_TRUE(dlg.m_strHelpStem.isEmpty());
            EXPECT_FALSE(dlg.m_bMustExist);
            if (name.isEmpty())
                return ui::Answer::Cancel;
            dlg.m_strFileName = name;
            return ui::Answer::Ok;
        });
    }
    // Returns a marker text when the file cannot be opened, so a file that was never created
    // differs from an empty one.
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    test::TestDatabase db{true};
    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    CAnalyseView view;
};

} // namespace

TEST_F(ExportTest, CellsEndWithTheSeparatorAndLinesWithCrLf)
{
    CTableau& t = *view.m_pTableau;
    t.SetCellText(-1, 0, "Title");
    t.SetCellText(0, 0, "a;b");
    // A line break inside a cell would split the record, so a space is expected in its place.
    t.SetCellText(0, 1, "two\nlines");
    t.SetCellText(1, 1, QString::fromUtf8("Müller"));
    // Row 2 and column 2 lie just past the counts of 2 set below, so neither text may reach the
    // file.
    t.SetCellText(2, 0, "outside the rows");
    t.SetCellText(0, 2, "outside the columns");
    view.m_nRows = 2;
    view.m_nColumns = 2;
    const QString path = db.File("out.txt");
    ChooseFile(path);
    view.ExportToFile();
    // The heading line is filled up to both columns, giving "Title;;". A cell holding the
    // separator is put in quotes, and the ü becomes the single ANSI byte FC.
    EXPECT_EQ(Read(path), QByteArray("Title;;\r\n\"a;b\";two lines;\r\n;M\xFCller;\r\n"));
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "Done");
    EXPECT_EQ(host->Messages()[0].caption, "Export");
    EXPECT_EQ(host->Messages()[0].icon, ui::Icon::Information);

    // Without a heading text the file starts with row 0.
    t.SetCellText(-1, 0, "");
    const QString second = db.File("second.txt");
    ChooseFile(second);
    view.ExportToFile();
    EXPECT_TRUE(Read(second).startsWith("\"a;b\";"));
}

TEST_F(ExportTest, RowsAreWrittenStraightFromTheShownTable)
{
    // A heading only in a later column, texts beside the shown columns and below the shown
    // rows, colours and rectangles on the cells: the file holds the shown texts alone.
    CTableau& t = *view.m_pTableau;
    // One heading text in any shown column is enough for a heading line, so the two empty cells
    // before it are written as bare separators.
    t.SetCellText(-1, 2, "Heading");
    t.SetCellText(-1, 3, "beside the heading");
    QByteArray expected = ";;Heading;\r\n";
    for (int r = 0; r < 300; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Leaves every fourth cell on a diagonal without text though it gets a colour and a
            // rectangle. Row 0 thus becomes ";0.1;0.2;", and an empty cell still keeps its
            // separator.
            if ((r + c) % 4 != 0)
                t.SetCellText(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
            t.SetCellColour(r, c, 0x00FF00);
            t.SetCellRect(r, c, {c * 10, r * 16, c * 10 + 10, r * 16 + 16});
        }
        t.SetCellText(r, 3, "beside");
        // Repeats the rule used for filling, and leaves out column 3, which lies beside the shown
        // ones.
        for (int c = 0; c < 3; ++c)
            expected += ((r + c) % 4 != 0 ? QStringLiteral("%1.%2").arg(r).arg(c).toLatin1() : QByteArray()) + ";";
        expected += "\r\n";
    }
    t.SetCellText(300, 0, "below");
    view.m_nRows = 300;
    view.m_nColumns = 3;
    const QString path = db.File("straight.txt");
    ChooseFile(path);
    view.ExportToFile();
    EXPECT_EQ(Read(path), expected);
    EXPECT_EQ(t.GetCellText(299, 3), "beside");   // the shown table is left as it was
    EXPECT_EQ(host->LastText(), "Done");
}

TEST_F(ExportTest, EmptyTableGivesAnEmptyFile)
{
    view.m_nRows = 0;
    view.m_nColumns = 3;
    const QString path = db.File("empty.txt");
    ChooseFile(path);
    view.ExportToFile();
    // An empty array means that the file exists with no bytes, since Read would give the marker
    // for a missing file.
    EXPECT_EQ(Read(path), QByteArray());
    EXPECT_EQ(host->LastText(), "Done");
}

TEST_F(ExportTest, NameWithoutFolderLandsBesideTheDatabaseAndIsProposedNextTime)
{
    view.m_pTableau->SetCellText(0, 0, "x");
    view.m_nRows = 1;
    view.m_nColumns = 1;
    QString proposed;
    ChooseFile("plain.txt", &proposed);
    view.ExportToFile();
    EXPECT_EQ(proposed, CCommonFunctions::FolderOfPath(db.Path()) + "Transfer.txt");
    EXPECT_EQ(Read(db.File("plain.txt")), QByteArray("x;\r\n"));
    // Cancels this time, only to see which name the dialog proposes.
    ChooseFile("", &proposed);
    view.ExportToFile();
    // The name comes back as it was typed, without the folder where the file was written.
    EXPECT_EQ(proposed, "plain.txt");
}

TEST_F(ExportTest, SecondExportKeepsTheFirstAsBackupAndCancelAsksAgain)
{
    view.m_pTableau->SetCellText(0, 0, "first");
    view.m_nRows = 1;
    view.m_nColumns = 1;
    const QString path = db.File("same.txt");
    ChooseFile(path);
    view.ExportToFile();

    // Cancel at the question leads back to the file dialog.
    view.m_pTableau->SetCellText(0, 0, "second");
    // The queue follows the course of the run: file dialog, Cancel at the question, file dialog
    // again, then Ok.
    ChooseFile(path);
    host->QueueAnswer(ui::Answer::Cancel);
    ChooseFile(path);
    host->QueueAnswer(ui::Answer::Ok);
    view.ExportToFile();
    EXPECT_EQ(Read(path), QByteArray("second;\r\n"));
    // Searches by pattern because the test relies only on the word Backup following the stem.
    const QStringList backups = QDir(db.Folder()).entryList({"same*Backup*"});
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(Read(db.File(backups[0])), QByteArray("first;\r\n"));
    const QString question = "Caution: A file with this name already exists!\n"
                             "The content of the file will be overwritten.\n"
                             "A backup file will be created.\n"
                             "Press [Ok] to continue or cancel and try with another file name.";
    // The first export met no file and asked nothing, so both questions come from the two attempts
    // of the second.
    EXPECT_EQ(host->Texts().count(question), 2);
    for (const auto& m : host->Messages())
        if (m.text == question) {
            EXPECT_EQ(m.buttons, ui::Buttons::OkCancel);
        }
}

TEST_F(ExportTest, AFileThatCannotBeWrittenIsNeverDone)
{
    view.m_pTableau->SetCellText(0, 0, "x");
    view.m_nRows = 1;
    view.m_nColumns = 1;
    // The folder does not exist, so the file cannot be created in it.
    ChooseFile(db.File("no such folder/out.txt"));
    view.ExportToFile();
    EXPECT_FALSE(host->Texts().contains("Done"));
    // Stops the test here if nothing was reported, before the last text is looked at.
    ASSERT_FALSE(host->Messages().empty());
    // Compares the beginning only, as more text may follow the colon.
    EXPECT_TRUE(host->LastText().startsWith("Error 104995: The file cannot be written:"));
}
