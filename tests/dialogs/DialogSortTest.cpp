// The sort dialog and its sort-criterion file.
#include "LiveDialog.h"
#include "dao/Database.h"
#include "dialogs/DialogSelectFile.h"
#include "dialogs/DialogSort.h"
#include "platform/Profile.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

// Ids of the controls that exist once. Those of a row are counted from its index: 1000 + i is the
// table list and 2000 + i the check box for alphabetic order, so the fourth row has 1003 and 2003.
constexpr int kAdd = 2108, kRemove = 2109, kGo = 5000, kLoad = 5001, kSave = 5002, kCases = 5003;
using Row = CDialogSort::SortRow;

// The field list is asked from the dialog by row index. A missing row is reported with EXPECT,
// because the fatal ASSERT macros cannot be used in a function that returns a value.
QComboBox* FieldList(const CDialogSort& d, int i)
{
    QComboBox* list = d.FieldListOfRow(i);
    EXPECT_NE(list, nullptr) << "no row " << i;
    return list;
}

// Works like FieldList for the list with the two directions: index 0 is "ascend", index 1
// "descend".
QComboBox* DirectionList(const CDialogSort& d, int i)
{
    QComboBox* list = d.DirectionListOfRow(i);
    EXPECT_NE(list, nullptr) << "no row " << i;
    return list;
}

QString Stored(const QString& section, const QString& key)
{
    return Profile().GetString(section, key, "<none>");
}

// A database path in the folder, so that the file names fall into it.
struct DatabaseFolder {
    test::TempDir dir;
    // Members are initialised before the constructor body runs, so this keeps the old path before
    // it is replaced.
    QString previous = dao::CurrentDatabasePath();
    DatabaseFolder() { dao::SetCurrentDatabasePath(dir.File("field.sqlite")); }
    // The path is put back before dir is destroyed, since members go after the destructor body.
    ~DatabaseFolder() { dao::SetCurrentDatabasePath(previous); }
};

// Prepares the answer to one coming file dialog, so it has to be called before the click that
// opens it, once for each dialog.
void ExpectFile(test::ScopedScriptedHost& host, const QString& path)
{
    // path is captured by value: the callback runs after this function has returned.
    host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& base) {
        static_cast<CDialogSelectFile&>(base).m_strFileName = path;
        return ui::Answer::Ok;
    });
}

} // namespace

// With nothing stored the dialog starts with one row on the view's own table. The test then
// changes the number of rows and checks both limits and the tab order.
TEST(DialogSort, AViewThatNeverSortedOpensWithOneDefaultRow)
{
    test::ScopedTestProfile profile;
    CDialogSort d;
    d.m_strSetClass = "CPlotsSet";
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Dialog sort");
    const std::pair<int, const char*> buttons[] = {{1, "OK"}, {2, "Cancel"}, {kAdd, "Add field"},
                                                   {kRemove, "Remove field"}, {57670, "Help"},
                                                   {kGo, "Go"}, {kLoad, "Load"}, {kSave, "Save"}};
    for (auto [id, text] : buttons)
        EXPECT_EQ(test::Control<QPushButton>(d, id)->text(), text);
    // Just the beginning is compared, so the rest of the text may change.
    EXPECT_TRUE(test::Control<QLabel>(d, 1098)->text().startsWith("Please choose fields for your sort criterion. "));
    EXPECT_EQ(d.m_nRows, 1);
    auto* table = test::Control<QComboBox>(d, 1000);
    EXPECT_EQ(table->count(), 1);
    EXPECT_EQ(table->currentText(), "Plots");
    // The focus is compared as a pointer, so it has to be this very list and not another with the
    // same content.
    EXPECT_EQ(d.focusWidget(), FieldList(d, 0));      // the first field, not OK
    EXPECT_EQ(FieldList(d, 0)->currentText(), "ID");
    EXPECT_FALSE(test::Control<QCheckBox>(d, 2000)->isChecked());
    EXPECT_EQ(DirectionList(d, 0)->currentText(), "ascend");
    EXPECT_EQ(DirectionList(d, 0)->count(), 2);
    auto* cases = test::Control<QComboBox>(d, kCases);
    EXPECT_TRUE(cases->isVisible());
    EXPECT_EQ(cases->count(), 3);
    EXPECT_EQ(cases->currentText(), "Obs | Hect | Size");

    // "Remove field" at one row does nothing; "Add field" stops at 50 rows.
    test::Click(d, kRemove);
    EXPECT_EQ(d.m_nRows, 1);
    // Tab runs through the rows, an added one included, before the buttons.
    test::Click(d, kAdd);
    std::vector<QWidget*> expected;
    for (int i = 0; i < 2; ++i)
        expected.insert(expected.end(), {test::Control(d, 1000 + i), FieldList(d, i),
                                         test::Control(d, 2000 + i), DirectionList(d, i)});
    // Go, Load, Save and the list of cases are visible but missing here, so Tab must not stop on
    // them.
    for (int id : {1, 2, kAdd, kRemove, 57670})
        expected.push_back(test::Control(d, id));
    std::vector<QWidget*> walked{table};
    // The focus chain is a ring over all widgets of the window, hence the filter for visible ones
    // that take Tab. The limit of 100 ends the loop if the chain never comes back to the start.
    for (QWidget* w = table->nextInFocusChain(); w != table && walked.size() < 100; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible())
            walked.push_back(w);
    EXPECT_EQ(walked, expected);
    // Two rows and 60 clicks would make 62, so the limit is surely reached.
    for (int i = 0; i < 60; ++i)
        test::Click(d, kAdd);
    EXPECT_EQ(d.m_nRows, 50);
    // Rows count from 0, so the 50th has the id 1049 and 1050 must not exist.
    EXPECT_NE(FindControl(&d, 1049), nullptr);
    EXPECT_EQ(FindControl(&d, 1050), nullptr);
    test::Click(d, kRemove);
    EXPECT_EQ(d.m_nRows, 49);
}

// The same dialog on a view of defined terms: the controls exist but stay hidden, and the hidden
// list of cases still has a current entry, "ID".
TEST(DialogSort, ADefinedTermsViewHidesTheCasesAndLoadAndSave)
{
    test::ScopedTestProfile profile;
    CDialogSort d;
    d.m_strSetClass = "CCountriesSet";
    test::Open(d);
    EXPECT_FALSE(test::Control<QWidget>(d, kCases)->isVisible());
    EXPECT_FALSE(test::Control<QWidget>(d, kLoad)->isVisible());
    EXPECT_FALSE(test::Control<QWidget>(d, kSave)->isVisible());
    EXPECT_EQ(test::Control<QComboBox>(d, kCases)->currentText(), "ID");
    EXPECT_EQ(test::Control<QComboBox>(d, 1000)->currentText(), "Countries");
}

// Follows the rows through OK to both places they go: the profile section, from which the next
// dialog starts, and the caller's table, which gets the field names for sorting.
TEST(DialogSort, OkHandsTheRowsOverAndStoresThem)
{
    test::ScopedTestProfile profile;
    CTableau result;
    CDialogSort d;
    d.m_strSetClass = "CSpeciesSet";
    d.m_pSortTable = &result;
    test::Open(d);
    EXPECT_EQ(test::Control<QComboBox>(d, 1000)->count(), 7);
    // Case "Plot number | Date | Cover": three rows of the own table, the last descending.
    auto* cases = test::Control<QComboBox>(d, kCases);
    cases->setCurrentIndex(cases->findText("Plot number | Date | Cover"));
    // Go replaces the rows: the single default row gives way to the three of the chosen case.
    test::Click(d, kGo);
    ASSERT_EQ(d.m_nRows, 3);
    EXPECT_EQ(FieldList(d, 2)->currentText(), "Cover total");
    EXPECT_EQ(DirectionList(d, 2)->currentText(), "descend");
    // Row 2 on another table: its first field is chosen.
    test::Click(d, kAdd);
    // 1003 belongs to the row just added, the fourth, with index 3.
    auto* table = test::Control<QComboBox>(d, 1003);
    table->setCurrentIndex(table->findText("Taxa"));
    // setCurrentIndex does not emit activated, which Qt sends when the user picks an entry, so it
    // is sent by hand to have the field list filled for Taxa.
    emit table->activated(table->currentIndex());
    EXPECT_EQ(FieldList(d, 3)->currentText(), "ID");
    FieldList(d, 3)->setCurrentIndex(FieldList(d, 3)->findText("Genus"));

    test::Click(d, 1);
    ASSERT_EQ(d.ResultCode(), ui::kIdOk);
    EXPECT_EQ(d.m_nRows, 4);
    // The section is "Sort" followed by the set class, so each view keeps its own criterion.
    const QString section = "SortCSpeciesSet";
    EXPECT_EQ(Stored(section, "FieldsCount"), "4");
    EXPECT_EQ(Stored(section, "EntryTable0"), "[Species]");
    EXPECT_EQ(Stored(section, "EntryField1"), "Date");
    EXPECT_EQ(Stored(section, "Direction2"), "descend");
    EXPECT_EQ(Stored(section, "FieldSort3"), "unchecked");
    EXPECT_EQ(Stored(section, "EntryTable3"), "[Taxa]");
    EXPECT_EQ(Stored(section, "SortPredefinedCases"), "Plot number | Date | Cover");
    // Layout of the handed-over table, one row for each sort field: column -1 the table, 0 the
    // caption, 1 the field name in brackets, 13 the direction.
    EXPECT_EQ(result.GetCellText(0, -1), "[Species]");
    EXPECT_EQ(result.GetCellText(0, 0), "Plot number");
    EXPECT_EQ(result.GetCellText(0, 1), "[PlotNumber]");
    EXPECT_EQ(result.GetCellText(2, 13), "descend");
    EXPECT_EQ(result.GetCellText(3, -1), "[Taxa]");
    EXPECT_EQ(result.GetCellText(3, 1), "[Genus]");

    // The next run starts where this one ended.
    CDialogSort again;
    again.m_strSetClass = "CSpeciesSet";
    test::Open(again);
    EXPECT_EQ(again.m_nRows, 4);
    EXPECT_EQ(test::Control<QComboBox>(again, 1003)->currentText(), "Taxa");
    EXPECT_EQ(FieldList(again, 3)->currentText(), "Genus");
    EXPECT_EQ(test::Control<QComboBox>(again, kCases)->currentText(), "Plot number | Date | Cover");
}

// The view is Specimens, but the case sorts by fields of Taxa, so its rows have to change their
// table before their fields can be found.
TEST(DialogSort, ACaseOfAnotherTableShowsThatTableAndNamesItsFields)
{
    test::ScopedTestProfile profile;
    CTableau result;
    CDialogSort d;
    d.m_strSetClass = "CSpecimensSet";
    d.m_pSortTable = &result;
    test::Open(d);
    auto* cases = test::Control<QComboBox>(d, kCases);
    cases->setCurrentIndex(cases->findText("Genus | Epithet | Subspecies | Variety"));
    test::Click(d, kGo);
    ASSERT_EQ(d.m_nRows, 4);
    EXPECT_EQ(test::Control<QComboBox>(d, 1001)->currentText(), "Taxa");
    test::Click(d, 1);
    // The caption "Subspecies" must come out as "[SubSpecies]": the name is looked up in the
    // table's fields and not made by putting brackets round the caption.
    const char* names[] = {"[Genus]", "[Epithet]", "[SubSpecies]", "[Variety]"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(result.GetCellText(i, -1), "[Taxa]");
        EXPECT_EQ(result.GetCellText(i, 1), names[i]);
    }
}

// The stored fields are one the table has and one it lacks. On opening, the unknown one falls back
// to the first field, "ID"; on OK, an unknown caption gives an empty name.
TEST(DialogSort, AlphabeticFieldListsAndAnUnknownCaption)
{
    test::ScopedTestProfile profile;
    // Tables, directions and check box states are left out, so the rows also have to open from an
    // incomplete section.
    Profile().WriteInt("SortCPlotsSet", "FieldsCount", 2);
    Profile().WriteString("SortCPlotsSet", "EntryField0", "Plot size");
    Profile().WriteString("SortCPlotsSet", "EntryField1", "No such field");
    CTableau result;
    CDialogSort d;
    d.m_strSetClass = "CPlotsSet";
    d.m_pSortTable = &result;
    test::Open(d);
    auto* fields = FieldList(d, 0);
    EXPECT_EQ(fields->currentText(), "Plot size");
    // Ensures that the check after the click means something: the alphabetic first entry is not
    // first already.
    EXPECT_NE(fields->itemText(0), "Administration unit");
    test::Click(d, 2000);
    EXPECT_TRUE(test::Control<QCheckBox>(d, 2000)->isChecked());
    EXPECT_EQ(fields->itemText(0), "Administration unit");
    // Sorting moves the entries, so the choice has to be kept by its text and not by its index.
    EXPECT_EQ(fields->currentText(), "Plot size");
    // Starts at 1 because each entry is compared with the one before; equal captions are allowed.
    for (int i = 1; i < fields->count(); ++i)
        EXPECT_LE(QString::compare(fields->itemText(i - 1), fields->itemText(i)), 0);
    EXPECT_EQ(FieldList(d, 1)->currentText(), "ID");
    // A caption the table lacks gives no field name, never the row before's.
    FieldList(d, 1)->setEditable(true);
    FieldList(d, 1)->setEditText("No such field");
    test::Click(d, 1);
    EXPECT_EQ(result.GetCellText(0, 1), "[PlotSize]");
    EXPECT_EQ(result.GetCellText(1, 1), "");
    EXPECT_EQ(Stored("SortCPlotsSet", "FieldSort0"), "checked");
}

// A stored count of 0 is not the same as a missing one: it opens without rows, while a view
// without stored keys gets one.
TEST(DialogSort, NoRowsAndCancel)
{
    test::ScopedTestProfile profile;
    Profile().WriteInt("SortCTaxaSet", "FieldsCount", 0);
    CTableau result;
    CDialogSort d;
    d.m_strSetClass = "CTaxaSet";
    d.m_pSortTable = &result;
    test::Open(d);
    EXPECT_EQ(d.m_nRows, 0);
    EXPECT_EQ(FindControl(&d, 1000), nullptr);
    test::Click(d, 1);
    EXPECT_EQ(Stored("SortCTaxaSet", "FieldsCount"), "0");
    // With no rows, OK stores the count but leaves the caller's table empty.
    EXPECT_EQ(result.GetCellText(0, -1), "");

    CDialogSort cancelled;
    cancelled.m_strSetClass = "CPlotsSet";
    test::Open(cancelled);
    test::Click(cancelled, kAdd);
    test::Click(cancelled, 2);
    // The whole section must stay empty, although a row was added before Cancel.
    EXPECT_TRUE(Profile().Keys("SortCPlotsSet").isEmpty());
}

// Calls the writer and reader directly, without opening a dialog. The file is compared byte for
// byte first and then read back, so an error made alike on both sides still shows.
TEST(SortCriterionFile, WhatTheWriterQuotesTheReaderUnquotes)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString path = dir.File("sort.txt");
    // The second caption holds the separator and quotation marks, the first a dot, which needs no
    // quoting.
    const std::vector<Row> rows = {{"[Plots]", "Observ.ID", false, "ascend"},
                                   {"[Species]", "Odd; \"caption\"", true, "descend"},
                                   {"[Releves]", "Date", false, "ascend"}};
    ASSERT_TRUE(CDialogSort::WriteSortCriterionFile(path, "[Species]", rows));
    // A mark line and the view's table come before the rows. Odd; "caption" is put in quotation
    // marks as a whole and its own marks are doubled; the plain captions stay bare.
    EXPECT_EQ(test::TempDir::Read(path),
              "//Sort criterion of KAVROBase data\r\n[Species]\r\n[Plots];Observ.ID;unchecked;ascend\r\n"
              "[Species];\"Odd; \"\"caption\"\"\";checked;descend\r\n[Releves];Date;unchecked;ascend\r\n");
    std::vector<Row> read;
    ASSERT_TRUE(CDialogSort::ReadSortCriterionFile(path, "[Species]", read));
    EXPECT_EQ(read, rows);
    EXPECT_TRUE(host->Messages().empty());

    // A file that cannot be written says so.
    EXPECT_FALSE(CDialogSort::WriteSortCriterionFile(dir.File("no/such/folder/sort.txt"), "[Species]", rows));
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_TRUE(host->LastText().startsWith("Error 247759: The sort criterion could not be written"));
}

// The first part runs files that must be refused, each with its exact messages; the second shows
// what the reader accepts and how it fills gaps.
TEST(SortCriterionFile, ReaderRefusalsAndLooseRows)
{
    test::TempDir dir;
    // The two lines a file needs to be accepted; cases that test a bad row put it after them.
    const QByteArray head = "//Sort criterion of KAVROBase data\r\n[Species]\r\n";
    const QString advice = "The current filter file probably contains UNICODE characters.\n"
                           "Please save your file in ANSI-Format.\n"
                           "For instance: The Microsoft Notepad-Editor will do this\n"
                           "if you execute a 'Save as' action and choose the 'Code'-Option in\n"
                           "the printer dialog.\n";
    struct Case {
        const char* name;
        // Made from a plain literal, the bytes end at the first zero, so "unicode1" is a file of
        // three bytes: FF, FE and a slash.
        QByteArray bytes;
        QStringList messages;
    };
    // A fault in the leading lines gives one message, a fault in a row is followed by "Canceled".
    // "longrow" lies just over the limit: 999 characters and the two of the line end make 1001.
    const Case cases[] = {
        {"empty", "", {"Error 247753: The file contains no sort criterion.\nKAVROBase cannot interpret the content."}},
        {"plots", "//Sort criterion of KAVROBase data\r\n[Plots]\r\n[Plots];ID;unchecked;ascend\r\n",
         {"Error 247756: The file contains no sort criterion for the current view.\n"
          "KAVROBase cannot interpret the content in this case."}},
        {"unicode1", "\xff\xfe/\0/\0", {"Error 247751: KAVROBase expects the filter file in ANSI-Format.\n" + advice}},
        {"long2", "//Sort criterion of KAVROBase data\r\n" + QByteArray(1200, 'x') + "\r\n",
         {"Error 247755: The file contains lines with more than 1000 characters.\n"
          "KAVROBase cannot interpret such long lines."}},
        {"unicoderow", head + "\xff row\r\n",
         {"Error 247757: KAVROBase expects the filter file in ANSI-Format.\n" + advice, "Canceled"}},
        {"longrow", head + QByteArray(999, 'y') + "\r\n",
         {"Error 247758: The filter file contains lines with more than 1000 characters.\n"
          "KAVROBase cannot interpret such long lines.",
          "Canceled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case, so that Texts() holds the messages of this case alone.
        test::ScopedScriptedHost host;
        // The vector starts with one row to show that a refused file leaves the caller's rows in
        // place.
        std::vector<Row> rows = {{"[Species]", "Date", false, "ascend"}};
        EXPECT_FALSE(CDialogSort::ReadSortCriterionFile(dir.Write(c.name, c.bytes), "[Species]", rows));
        EXPECT_EQ(host->Texts(), c.messages);
        EXPECT_EQ(rows.size(), 1u);
    }

    test::ScopedScriptedHost host;
    // Three rows to begin with: a file with nothing after the leading lines is valid and must
    // empty the vector.
    std::vector<Row> rows(3);
    ASSERT_TRUE(CDialogSort::ReadSortCriterionFile(dir.Write("heads", head), "[Species]", rows));
    EXPECT_TRUE(rows.empty());
    // Blanks round the cells are dropped and the empty line is skipped. Missing cells give false
    // and "ascend", as do the unknown words "maybe" and "sideways"; a fifth cell is ignored, and a
    // bare line feed also ends a line.
    ASSERT_TRUE(CDialogSort::ReadSortCriterionFile(
        dir.Write("loose", head + "  [Releves] ; Date \r\n\r\n[Plots];Plot size;maybe;sideways;extra\n"), "[Species]",
        rows));
    const std::vector<Row> expected = {{"[Releves]", "Date", false, "ascend"}, {"[Plots]", "Plot size", false, "ascend"}};
    EXPECT_EQ(rows, expected);
    EXPECT_FALSE(CDialogSort::ReadSortCriterionFile(dir.File("missing.txt"), "[Species]", rows));
    EXPECT_EQ(host->LastText(), "Error 247749: File " + dir.File("missing.txt") + " does not exist!");
}

// Goes through saving in four rounds: a new file, an existing one with the question refused, the
// same with it accepted, and a path that cannot be written. The saved file is then loaded into
// another dialog.
TEST(DialogSort, SaveThenLoadGivesTheSameRows)
{
    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    // Created before the dialog, since the proposed file name is built from the current database
    // path.
    DatabaseFolder db;
    CDialogSort d;
    d.m_strSetClass = "CPlotsSet";
    test::Open(d);
    test::Click(d, kAdd);
    FieldList(d, 0)->setCurrentIndex(FieldList(d, 0)->findText("Plot number"));
    // The box reorders the field list of row 1, so it is clicked before findText gets the index of
    // "Locality".
    test::Click(d, 2001);
    FieldList(d, 1)->setCurrentIndex(FieldList(d, 1)->findText("Locality"));
    DirectionList(d, 1)->setCurrentIndex(1);

    // The proposed name lies beside the database.
    host->ExpectDialog("CDialogSelectFile", [&](ui::DialogBase& base) {
        // The callback runs during the click on Save. It answers OK without changing the name, so
        // the proposal itself is used.
        auto& f = static_cast<CDialogSelectFile&>(base);
        EXPECT_EQ(f.m_strFileName, db.dir.File("SortCriterionPlots.txt"));
        EXPECT_EQ(f.m_strCaption, "Select or create a file for output");
        EXPECT_FALSE(f.m_bMustExist);
        return ui::Answer::Ok;
    });
    test::Click(d, kSave);
    const QString path = db.dir.File("SortCriterionPlots.txt");
    ASSERT_TRUE(QFile::exists(path));
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "Done");
    EXPECT_EQ(host->Messages()[0].caption, "Save sort criterion");
    EXPECT_EQ(Stored("SortCPlotsSet", "SaveFileName"), path);
    EXPECT_TRUE(test::TempDir::Read(path).startsWith("//Sort criterion of KAVROBase data\r\n[Plots]\r\n"));

    // Saving again over it: Cancel in the question shows the file choice again.
    host->ClearMessages();
    // The answers are lined up in the order of use: the file choice, Cancel for the question, then
    // Cancel in the file choice that comes back.
    ExpectFile(host, path);
    host->QueueAnswer(ui::Answer::Cancel);
    host->ExpectDialogCancel("CDialogSelectFile");
    test::Click(d, kSave);
    EXPECT_EQ(host->Texts(), QStringList{"Caution: A file with this name already exists!\n"
                                         "The content of the file will be overwritten.\n"
                                         "A backup file will be created.\n"
                                         "Press [Ok] to continue or cancel and try with another file name."});
    // A refused question must not have made a backup yet.
    EXPECT_FALSE(QFile::exists(db.dir.File("SortCriterionPlotsBackup1.txt")));
    // OK there keeps the old file as the backup.
    ExpectFile(host, path);
    // No answer is queued for the question this time and the saving goes on to the backup and
    // "Done".
    test::Click(d, kSave);
    EXPECT_TRUE(QFile::exists(db.dir.File("SortCriterionPlotsBackup1.txt")));
    EXPECT_EQ(host->LastText(), "Done");
    // A file that cannot be written never shows "Done".
    host->ClearMessages();
    ExpectFile(host, db.dir.File("gone/x.txt"));
    test::Click(d, kSave);
    // Exactly one message, the error: the file does not exist, so there is no question about
    // overwriting.
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_NE(host->LastText(), "Done");

    // Load into a fresh dialog.
    CDialogSort loaded;
    loaded.m_strSetClass = "CPlotsSet";
    test::Open(loaded);
    ExpectFile(host, path);
    test::Click(loaded, kLoad);
    // The fresh dialog had its one default row; loading replaces it with the two from the file.
    ASSERT_EQ(loaded.m_nRows, 2);
    EXPECT_EQ(FieldList(loaded, 0)->currentText(), "Plot number");
    EXPECT_FALSE(test::Control<QCheckBox>(loaded, 2000)->isChecked());
    EXPECT_TRUE(test::Control<QCheckBox>(loaded, 2001)->isChecked());
    EXPECT_EQ(FieldList(loaded, 1)->currentText(), "Locality");
    EXPECT_EQ(DirectionList(loaded, 1)->currentText(), "descend");
    EXPECT_TRUE(host->Verify());
}

TEST(DialogSort, ScriptedHostFillsTheRows)
{
    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    host->ExpectDialog("CDialogSort", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogSort&>(base);
        // The script fills the rows directly instead of the lists. They use captions as shown to
        // the user, and DoModal still has to turn them into field names, store them and set
        // m_nRows.
        d.m_aRows = {{"[Releves]", "Date", false, "descend"}, {"[Plots]", "Plot size", true, "ascend"}};
        return ui::Answer::Ok;
    });
    CTableau result;
    CDialogSort d;
    d.m_strSetClass = "CRelevesSet";
    d.m_pSortTable = &result;
    EXPECT_EQ(d.DoModal(), ui::Answer::Ok);
    EXPECT_EQ(d.m_nRows, 2);
    EXPECT_EQ(result.GetCellText(0, 1), "[Date]");
    EXPECT_EQ(result.GetCellText(0, 13), "descend");
    EXPECT_EQ(result.GetCellText(1, -1), "[Plots]");
    // The second row sorts by another table than the view's, so the caption is looked up in Plots:
    // "Plot size" gives "[PlotSize]".
    EXPECT_EQ(result.GetCellText(1, 1), "[PlotSize]");
    EXPECT_EQ(Stored("SortCRelevesSet", "FieldSort1"), "checked");
}

// The topic is the same one whatever the caller sets, as no help field is filled here; the host
// records the address instead of the test having to watch a viewer.
TEST(DialogSort, HelpShowsItsTopic)
{
    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    CDialogSort d;
    d.m_strSetClass = "CTaxaSet";
    test::Open(d);
    test::Click(d, 57670);
    ASSERT_EQ(host->OpenedUrls().size(), 1);
    EXPECT_TRUE(host->OpenedUrls()[0].endsWith("#SortStandard.htm"));
}
