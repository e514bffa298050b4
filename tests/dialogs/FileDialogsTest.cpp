// The file and folder dialogs: typed and browsed paths, the refusals that keep them open,
// the field list of the create-file dialog and the decisions of the copy dialog.
#include "LiveDialog.h"
#include "dialogs/DialogCopyFile.h"
#include "dialogs/DialogCreateFile.h"
#include "dialogs/DialogSelectFile.h"
#include "dialogs/DialogSelectFolder.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Several dialogs share these numbers: kBrowse finds the browse button of the file, folder and
// create-file dialogs, and kText the message of the file, folder and copy dialogs. A changed
// number here touches the tests of all of them.
constexpr int kOk = 1, kCancel = 2, kHelp = 57670, kText = 1098, kBrowse = 1184, kEdit = 1448,
              kName = 1450, kPreview = 1485;

// The tests compare whole message texts, so new wording in a dialog has to be repeated here.
const QString kNoFile = "File doesn't exist. Please choose another path or filename.";
const QString kNoFolder = "Folder doesn't exist. Please choose a folder with the browse button.";

// Puts the process's current folder back after a test that changes it.
struct KeepCurrentFolder {
    // Read when the object is created, so a test must declare it before the first click on OK that
    // may change the folder.
    QString folder = QDir::currentPath();
    // A destructor also runs when a failed ASSERT leaves the test early. The current folder
    // belongs to the whole process, so later tests would otherwise start in the wrong place.
    ~KeepCurrentFolder() { QDir::setCurrent(folder); }
};

} // namespace

TEST(DialogSelectFile, ControlsAndDefaults)
{
    CDialogSelectFile d;
    // Checked before anything is assigned, so these are the values a caller gets without asking. A
    // caller that wants to name a new file has to turn m_bMustExist off.
    EXPECT_TRUE(d.m_bMustExist);
    EXPECT_EQ(d.m_strBrowseName, "*.*");
    d.m_strFileName = "/data/plots.txt";
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Select file");
    EXPECT_EQ(test::Control<QLabel>(d, kText)->text(), "Please choose a file.");
    EXPECT_EQ(test::Control<QPlainTextEdit>(d, kEdit)->toPlainText(), "/data/plots.txt");
    EXPECT_EQ(test::Control<QPushButton>(d, kBrowse)->text(), "Browse");
    EXPECT_TRUE(test::Control<QPushButton>(d, kCancel)->isVisible());
    // Hidden because no help stem was set. Its number still appears in the tab order below, since
    // TabOrder goes by focus policy and not by visibility.
    EXPECT_FALSE(test::Control<QPushButton>(d, kHelp)->isVisible());
    // The path field is no tab stop.
    EXPECT_EQ(test::TabOrder(d), (std::vector<int>{kOk, kCancel, kHelp, kBrowse}));
}

// Goes through three refusals and one acceptance on the same open dialog, which shows that a
// refused OK leaves it usable.
TEST(DialogSelectFile, OkRefusesAFileThatCannotBeReadAndStaysOpen)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString existing = dir.Write("plots.txt", "x");
    CDialogSelectFile d;
    // The folder exists but this file is never written, so only the file name is at fault.
    d.m_strFileName = dir.File("missing.txt");
    test::Open(d);
    test::Click(d, kOk);
    EXPECT_EQ(host->Texts(), QStringList{kNoFile});
    EXPECT_TRUE(d.isVisible());
    // Visibility and the end of the run are separate states, and a refusal must leave both
    // untouched.
    EXPECT_FALSE(d.Ended());

    auto* edit = test::Control<QPlainTextEdit>(d, kEdit);
    for (const QString& bad : {QString(), dir.Path()}) {    // nothing typed, a folder
        // Without clearing, the messages of earlier rounds would add up and the comparison with a
        // single text would fail.
        host->ClearMessages();
        edit->setPlainText(bad);
        test::Click(d, kOk);
        EXPECT_EQ(host->Texts(), QStringList{kNoFile}) << bad.toStdString();
        EXPECT_TRUE(d.isVisible());
    }

    host->ClearMessages();
    edit->setPlainText(existing);
    QTest::keyClick(edit, Qt::Key_Return);      // Enter in the path field is OK
    EXPECT_TRUE(host->Texts().isEmpty());
    // A plain text field normally takes Enter as a line break. The unchanged text shows that the
    // key went to OK and did not become part of the path.
    EXPECT_EQ(edit->toPlainText(), existing);
    EXPECT_EQ(d.ResultCode(), ui::kIdOk);
    EXPECT_EQ(d.m_strFileName, existing);
}

// The first half runs the dialog through DoModal with a scripted answer, the second opens it live
// to look at the browse request.
TEST(DialogSelectFile, WithoutMustExistANewNameIsAcceptedAndBrowseSavesIt)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString target = dir.File("export.txt");
    // The answer has to be registered before DoModal, which uses it in place of a user. The added
    // "x" turns export.txt into export.txtx, a file that does not exist either, so its acceptance
    // shows that no existence check took place.
    host->ExpectDialog("CDialogSelectFile", [](ui::DialogBase& base) {
        static_cast<CDialogSelectFile&>(base).m_strFileName += "x";
        return ui::Answer::Ok;
    });
    CDialogSelectFile d;
    d.m_bMustExist = false;
    d.m_strFileName = target;
    EXPECT_EQ(d.DoModal(), ui::Answer::Ok);
    EXPECT_EQ(d.m_strFileName, target + "x");
    EXPECT_TRUE(host->Texts().isEmpty());

    CDialogSelectFile browse;
    browse.m_bMustExist = false;
    test::Open(browse);
    host->QueueFile(target);
    test::Click(browse, kBrowse);
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(host->FileRequests().size(), 1u);
    // With m_bMustExist off, browsing asks for a file to save. With the default it asks for one to
    // open, as the next test shows.
    EXPECT_TRUE(host->FileRequests()[0].save);
}

TEST(DialogSelectFile, BrowseFillsThePathAndCancellingItChangesNothing)
{
    test::ScopedScriptedHost host;
    CDialogSelectFile d;
    d.m_strFileName = "old.sqlite";
    d.m_strBrowseName = "*.sqlite";
    // Pairs of caption and pattern, separated by bars and closed by a double bar. The dialog has
    // to turn this into the form Qt reads, which is checked below.
    d.m_strBrowseFilter = "Database (*.sqlite)|*.sqlite|All Files (*.*)|*.*||";
    d.m_strHelpStem = "ImportTurboveg";
    test::Open(d);
    EXPECT_TRUE(test::Control<QPushButton>(d, kHelp)->isVisible());

    // An empty name in the queue plays the part of a user who cancels the browse window.
    host->QueueFile(QString());
    test::Click(d, kBrowse);
    EXPECT_EQ(d.m_strFileName, "old.sqlite");
    EXPECT_EQ(test::Control<QPlainTextEdit>(d, kEdit)->toPlainText(), "old.sqlite");

    host->QueueFile("/data/new.sqlite");
    test::Click(d, kBrowse);
    // Browsing writes the member and the field at once, without waiting for OK.
    EXPECT_EQ(d.m_strFileName, "/data/new.sqlite");
    EXPECT_EQ(test::Control<QPlainTextEdit>(d, kEdit)->toPlainText(), "/data/new.sqlite");
    // The cancelled request is counted too, so the one that returned new.sqlite is number 1.
    ASSERT_EQ(host->FileRequests().size(), 2u);
    const ui::FileRequest& r = host->FileRequests()[1];
    EXPECT_FALSE(r.save);
    // The request carries the browse name, not the path that the field shows.
    EXPECT_EQ(r.fileName, "*.sqlite");
    // Qt takes the pattern from the brackets in the caption, so the separate patterns are dropped
    // and the two captions are joined with a double semicolon.
    EXPECT_EQ(r.filter, "Database (*.sqlite);;All Files (*.*)");
    EXPECT_TRUE(r.defaultSuffix.isEmpty());

    test::Click(d, kHelp);
    ASSERT_EQ(host->OpenedUrls().size(), 1);
    // The help stem becomes the fragment at the end of the address, with .htm added.
    EXPECT_TRUE(host->OpenedUrls()[0].endsWith("#ImportTurboveg.htm"));
    test::Click(d, kCancel);
    EXPECT_EQ(d.ResultCode(), ui::kIdCancel);
}

TEST(DialogSelectFolder, OkUsesTheFolderOfBrowseOrCallerNotTheTypedText)
{
    test::ScopedScriptedHost host;
    KeepCurrentFolder keep;
    // Both folders exist. If OK used the typed one it would succeed as well, and only the
    // comparison of the paths could tell the difference.
    test::TempDir chosen, typed;
    CDialogSelectFolder d;
    d.m_strFolder = chosen.Path();
    // This text only fills the field. The folder that OK enters is m_strFolder, so the two may
    // differ, as they do here.
    d.m_strFolderText = "start";
    d.m_strName = "Copy";
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Select folder");
    EXPECT_EQ(test::Control<QLabel>(d, kText)->text(), "Please choose a folder.");
    EXPECT_EQ(test::Control<QLabel>(d, 1459)->text(), "Please select a folder");
    EXPECT_EQ(test::Control<QLabel>(d, 1461)->text(), "Please type in a folder name");
    EXPECT_EQ(test::Control<QPlainTextEdit>(d, kEdit)->toPlainText(), "start");
    // The folder field is a tab stop, the name field is not.
    EXPECT_EQ(test::TabOrder(d), (std::vector<int>{kOk, kCancel, kHelp, kBrowse, kEdit}));
    EXPECT_FALSE(test::Control<QPushButton>(d, kHelp)->isVisible());

    test::Control<QPlainTextEdit>(d, kEdit)->setPlainText(typed.Path());
    test::Control<QPlainTextEdit>(d, kName)->setPlainText("Parallel");
    test::Click(d, kOk);
    EXPECT_EQ(d.ResultCode(), ui::kIdOk);
    EXPECT_EQ(d.m_strFolder, chosen.Path());
    // Unlike the folder field, the name field is read on OK: "Copy" has been replaced by what was
    // typed.
    EXPECT_EQ(d.m_strName, "Parallel");
    // OK also makes the folder the current one of the process, hence KeepCurrentFolder above.
    // Canonical paths are compared because a temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(chosen.Path()).canonicalPath());
}

TEST(DialogSelectFolder, AFolderThatCannotBeEnteredKeepsItOpenUntilBrowseGivesOne)
{
    test::ScopedScriptedHost host;
    KeepCurrentFolder keep;
    test::TempDir dir;
    CDialogSelectFolder d;
    d.m_strFolderLabel = "Source folder";
    d.m_strNameLabel = "Target name";
    // A path inside the temporary folder that is never created, so it cannot be entered.
    d.m_strFolder = dir.File("gone");
    test::Open(d);
    EXPECT_EQ(test::Control<QLabel>(d, 1459)->text(), "Source folder");
    EXPECT_EQ(test::Control<QLabel>(d, 1461)->text(), "Target name");
    test::Click(d, kOk);
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, kNoFolder);
    EXPECT_EQ(host->Messages()[0].icon, ui::Icon::Information);
    EXPECT_TRUE(d.isVisible());

    host->QueueFolder(QString());           // cancelled: nothing changes
    test::Click(d, kBrowse);
    EXPECT_EQ(d.m_strFolder, dir.File("gone"));
    // Browsing starts from the folder held so far, even when that folder does not exist.
    EXPECT_EQ(host->FolderRequests(), QStringList{dir.File("gone")});

    host->QueueFolder(dir.Path());
    test::Click(d, kBrowse);
    EXPECT_EQ(d.m_strFolder, dir.Path());
    EXPECT_EQ(test::Control<QPlainTextEdit>(d, kEdit)->toPlainText(), dir.Path());
    test::Click(d, kOk);
    EXPECT_EQ(d.ResultCode(), ui::kIdOk);
    // Messages were not cleared in this test, so a count still at 1 means that the second OK added
    // none.
    EXPECT_EQ(host->Messages().size(), 1u);
}

namespace {

// Column 0 holds the caption that the list shows, column 1 the value that the dialog hands back.
// The lower-case "date" makes the sort order visible, because its code lies after those of the
// capitals.
void FillFields(CTableau& t)
{
    const char* rows[][2] = {{"Plot number", "[PlotNumber]"}, {"date", "[Date]"},
                             {"Country", "[Country]"}, {"Altitude", "[Altitude]"}};
    // The tests pass the same 4 as m_nItems, so a new row needs a change in both places.
    for (int r = 0; r < 4; ++r) {
        t.SetCellText(r, 0, rows[r][0]);
        t.SetCellText(r, 1, rows[r][1]);
    }
}

} // namespace

TEST(DialogCreateFile, NoSelectionShowsNoEntryAndSortingKeepsTheChosenField)
{
    CTableau fields;
    FillFields(fields);
    CDialogCreateFile d;
    d.m_pItems = &fields;
    d.m_nItems = 4;
    d.m_bShowSort = true;
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Select or create file");
    auto* list = test::Control<QComboBox>(d, 1425);
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(0), "Plot number");
    // An unset selection is allowed here and leaves the list without a current entry. The two-list
    // dialog reports an error in that case and takes entry 0.
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_TRUE(d.m_strSelectedValue.isEmpty());
    EXPECT_TRUE(test::Control<QCheckBox>(d, 1486)->isVisible());
    EXPECT_FALSE(test::Control<QCheckBox>(d, kPreview)->isVisible());
    EXPECT_FALSE(test::Control<QPushButton>(d, 9)->isVisible());

    list->setCurrentIndex(2);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex. The test
    // sends it by hand so that the dialog takes over the new position.
    emit list->activated(2);
    EXPECT_EQ(d.m_nSelection, 2);
    EXPECT_EQ(d.m_strSelectedValue, "[Country]");

    // Country moves from position 2 to position 1 behind Altitude, while "date" goes last, since d
    // (100) is greater than P (80).
    test::Click(d, 1486);                   // sorted by caption, character codes
    EXPECT_EQ(d.m_nSortByName, 1);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i);
    EXPECT_EQ(shown, (QStringList{"Altitude", "Country", "Plot number", "date"}));
    EXPECT_EQ(list->currentText(), "Country");
    EXPECT_EQ(d.m_strSelectedValue, "[Country]");

    test::Control<QLineEdit>(d, 1431)->setText("/data/out.txt");
    test::Click(d, kOk);
    EXPECT_EQ(d.ResultCode(), ui::kIdOk);
    // The position now counts the sorted list: 1 is Country as shown, although its row in the
    // tableau is 2. The value stays [Country], so it is independent of the order.
    EXPECT_EQ(d.m_nSelection, 1);
    EXPECT_EQ(d.m_strSelectedValue, "[Country]");
    EXPECT_EQ(d.m_strFileName, "/data/out.txt");
}

TEST(DialogCreateFile, ALongPathShowsItsFileNameAndWholeInTheTip)
{
    test::ScopedScriptedHost host;
    CDialogCreateFile d;
    const QString path = "/home/ecologist/fieldwork/namib-2024/observatories/gobabeb/plots-and-releves/"
                         "filter-of-the-plot-numbers.txt";
    d.m_strFileName = path;
    test::Open(d);
    auto* name = test::Control<QLineEdit>(d, 1431);
    // Precondition of the test: were the field wide enough for the path, the checks on the cursor
    // would prove nothing.
    ASSERT_LT(name->width(), name->fontMetrics().horizontalAdvance(path));   // longer than the field
    EXPECT_EQ(name->toolTip(), path);
    EXPECT_EQ(name->cursorPosition(), path.size());
    // The end, the file name, is in sight once the field is drawn.
    (void)name->grab();
    // The rectangle is in the field's own coordinates. A centre between 0 and the width means that
    // the text has scrolled far enough to show its end.
    const int cursor = name->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    EXPECT_TRUE(cursor > 0 && cursor < name->width()) << cursor << " of " << name->width();
    // The tip must follow every change of the text, not just the path given at opening.
    name->setText("/data/out.txt");
    EXPECT_EQ(name->toolTip(), "/data/out.txt");
}

TEST(DialogCreateFile, PreviewInsteadOfFileDisablesTheFileNameWhileTicked)
{
    test::ScopedScriptedHost host;
    CTableau fields;
    FillFields(fields);
    CDialogCreateFile d;
    d.m_pItems = &fields;
    d.m_nItems = 4;
    d.m_nSelection = 1;
    d.m_bShowPreview = true;
    d.m_strPreview = "Preview only";
    // Makes a ticked preview box switch off the file name and the browse button. With m_bPreview
    // set as well, both are already disabled when the dialog opens.
    d.m_bPreviewInsteadOfFile = true;
    d.m_bPreview = 1;
    test::Open(d);
    EXPECT_EQ(d.m_strSelectedValue, "[Date]");
    auto* preview = test::Control<QCheckBox>(d, kPreview);
    auto* name = test::Control<QLineEdit>(d, 1431);
    auto* browse = test::Control<QPushButton>(d, kBrowse);
    EXPECT_EQ(preview->text(), "Preview only");
    EXPECT_TRUE(preview->isChecked());
    EXPECT_FALSE(name->isEnabled());
    EXPECT_FALSE(browse->isEnabled());
    preview->click();
    // The member follows the click at once, before any OK.
    EXPECT_EQ(d.m_bPreview, 0);
    EXPECT_TRUE(name->isEnabled());
    EXPECT_TRUE(browse->isEnabled());

    // Nothing creates this file. Browsing asks for a name to save under, so a file that does not
    // exist is a valid answer.
    host->QueueFile("/data/missing.txt");
    browse->click();
    EXPECT_EQ(name->text(), "/data/missing.txt");
    ASSERT_EQ(host->FileRequests().size(), 1u);
    EXPECT_EQ(host->FileRequests()[0].fileName, "*.txt");
    // This dialog passes a default suffix, whereas the request of the select-file dialog above
    // left it empty.
    EXPECT_EQ(host->FileRequests()[0].defaultSuffix, "txt");
    EXPECT_TRUE(host->FileRequests()[0].save);
}

TEST(DialogCopyFile, EachDecisionEndsWithItsOwnCodeAndEscWithCancel)
{
    // Each code is both the number of the button and the result of pressing it, so one value
    // serves to find the button and to check the outcome.
    const std::pair<int, const char*> decisions[] = {
        {CDialogCopyFile::kOverwrite, "Overwrite"},   {CDialogCopyFile::kOverwriteAll, "Overwrite all"},
        {CDialogCopyFile::kDuplicate, "Duplicate"},   {CDialogCopyFile::kDuplicateAll, "Duplicate all"},
        {CDialogCopyFile::kSkip, "Skip"},             {CDialogCopyFile::kSkipAll, "Skip all"},
        {ui::kIdCancel, "Cancel"}};
    for (const auto& [code, text] : decisions) {
        // A decision ends the run, so each round needs a fresh dialog.
        CDialogCopyFile d;
        d.m_strFileName = "/photos/a.jpg";
        test::Open(d);
        EXPECT_EQ(d.windowTitle(), "Dialog copy file");
        auto* button = test::Control<QPushButton>(d, code);
        // Control already reports a missing button but carries on. The ASSERT stops here, before
        // the null pointer is used.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), text);
        button->click();
        EXPECT_EQ(d.ResultCode(), code) << text;
        EXPECT_FALSE(d.isVisible());
    }
    CDialogCopyFile d;
    test::Open(d);
    // The key goes to the dialog itself and not to a button, so it is the dialog that must
    // translate Esc into the cancel code.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.ResultCode(), ui::kIdCancel);
}

TEST(DialogCopyFile, NamesTheFileAndHelpOpensItsTopic)
{
    test::ScopedScriptedHost host;
    CDialogCopyFile d;
    d.m_strFileName = "/photos/a.jpg";
    test::Open(d);
    const QString text = test::Control<QLabel>(d, kText)->text();
    // Only the beginning and the end of the text are fixed. The explanation between them can
    // change without breaking the test.
    EXPECT_TRUE(text.startsWith("The file name\n/photos/a.jpg\nexists already.\n\n"));
    EXPECT_TRUE(text.endsWith("[..all]-option.\n\n[Cancel] stops the loop."));
    test::Click(d, kHelp);
    ASSERT_EQ(host->OpenedUrls().size(), 1);
    EXPECT_TRUE(host->OpenedUrls()[0].endsWith("#CopyFileDlg.htm"));

    // The script ends the dialog with a decision code and still answers Ok.
    host->ExpectDialog("CDialogCopyFile", [](ui::DialogBase& base) {
        base.EndDialog(CDialogCopyFile::kSkipAll);
        return ui::Answer::Ok;
    });
    CDialogCopyFile asked;
    EXPECT_EQ(asked.DoModal(), ui::Answer::Ok);
    // DoModal gives only the general answer. Which decision was taken has to be read from
    // ResultCode, which keeps the code passed to EndDialog.
    EXPECT_EQ(asked.ResultCode(), CDialogCopyFile::kSkipAll);
}
