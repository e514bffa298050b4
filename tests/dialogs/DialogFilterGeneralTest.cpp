// The extended filter dialog.
#include "LiveDialog.h"
#include "dialogs/DialogFilterGeneral.h"
#include "support/ScopedScriptedHost.h"
#include "tableau/Tableau.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Drives the extended filter dialog, in which one condition can be joined to a second by AND or
// OR, each with a table, a field and either a typed criterion or a file. Presets pass from members
// to controls on opening, and choosing a table refills the field list of its condition. OK checks
// the conditions in use, then leaves the bracketed table and field names and the type class in
// members for the caller. Tests that expect messages, file requests or help pages install the
// scripted host first, since it records them.
constexpr int kTableOne = 1553, kFieldOne = 1425, kCriterionOne = 1419, kFileBoxOne = 1429,
              kFileOne = 1431, kBrowseOne = 1183, kNo = 1426, kAnd = 1427, kOr = 1428,
              kTableTwo = 1554, kFieldTwo = 1433, kCriterionTwo = 1452, kFileBoxTwo = 1430,
              kFileTwo = 1432, kBrowseTwo = 1191, kNotTwo = 1502;

// Holds the table names, one per entry, together with their number, because the dialog takes a
// pointer and a separate count. It must outlive the dialog that points to it.
struct Tables {
    CTableau list;
    explicit Tables(QStringList names)
    {
        for (int i = 0; i < names.size(); ++i)
            list.SetCellText(i, 0, names[i]);
        count = static_cast<int>(names.size());
    }
    // This initialiser runs before the constructor body, so the size assigned there stands.
    int count = 0;
};

// Finds a field by its caption in the list of condition 0 or 1. The condition matters because the
// two lists do not hold the same fields, so an index from one need not fit the other.
int IndexOf(const CDialogFilterGeneral& d, int condition, const QString& caption)
{
    const auto& fields = d.Fields(condition);
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].caption == caption)
            return static_cast<int>(i);
    // A fatal assertion needs a function returning void, so the failure is recorded and the caller
    // carries on with -1, which selects nothing in a combo box.
    ADD_FAILURE() << "no field " << caption.toStdString();
    return -1;
}

} // namespace

TEST(DialogFilterGeneral, OpensWithThePresetsAndConditionTwoDisabled)
{
    Tables tables({"Plots", "Species"});
    CDialogFilterGeneral d;
    d.m_strCaption = "Extended filter for Plots";
    d.m_pTables = &tables.list;
    d.m_nTables = tables.count;
    d.m_strFilterOne = "A*";
    // Chooses the second table, "Species", for condition two. The choice must be loaded although
    // the condition starts disabled.
    d.m_nSetTwo = 1;
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Extended filter for Plots");
    const std::pair<int, const char*> captions[] = {{1, "OK"}, {2, "Cancel"}, {9, "Help"}, {kBrowseOne, "Browse"},
                                                    {kFileBoxOne, "Input from file"}, {1501, "NOT"},
                                                    {kNo, "No"}, {kAnd, "AND"}, {kOr, "OR"}};
    // All of these are looked up as QAbstractButton, the common base of push buttons, check boxes
    // and radio buttons.
    for (auto [id, text] : captions)
        EXPECT_EQ(test::Control<QAbstractButton>(d, id)->text(), text);
    EXPECT_EQ(test::Control<QComboBox>(d, kTableOne)->currentText(), "Plots");
    EXPECT_EQ(test::Control<QComboBox>(d, kFieldOne)->currentIndex(), 0);
    EXPECT_EQ(test::Control<QComboBox>(d, kTableTwo)->currentText(), "Species");
    EXPECT_EQ(test::Control<QLineEdit>(d, kCriterionOne)->text(), "A*");
    EXPECT_TRUE(test::Control<QRadioButton>(d, kNo)->isChecked());
    EXPECT_FALSE(test::Control<QRadioButton>(d, kAnd)->isChecked());
    // The focus goes to the criterion because condition one is not read from a file; with a file
    // it goes to the file name instead, as the Browse test shows.
    EXPECT_EQ(d.focusWidget(), test::Control<QWidget>(d, kCriterionOne));
    EXPECT_FALSE(test::Control<QWidget>(d, kFileOne)->isEnabled());
    EXPECT_FALSE(test::Control<QWidget>(d, kBrowseOne)->isEnabled());
    for (int id : {kTableTwo, kFieldTwo, kCriterionTwo, kFileBoxTwo, kFileTwo, kBrowseTwo, kNotTwo})
        EXPECT_FALSE(test::Control<QWidget>(d, id)->isEnabled()) << id;

    // "AND" enables condition two (its criterion, as it is not read from a file).
    test::Click(d, kAnd);
    EXPECT_FALSE(test::Control<QRadioButton>(d, kNo)->isChecked());
    for (int id : {kTableTwo, kFieldTwo, kCriterionTwo, kFileBoxTwo, kNotTwo})
        EXPECT_TRUE(test::Control<QWidget>(d, id)->isEnabled()) << id;
    // The file name stays disabled even with the condition on, until its own box is ticked.
    EXPECT_FALSE(test::Control<QWidget>(d, kFileTwo)->isEnabled());
    // Ticking the box swaps the two sources: the criterion is disabled, and the file name's Browse
    // button becomes usable.
    test::Click(d, kFileBoxTwo);
    EXPECT_FALSE(test::Control<QWidget>(d, kCriterionTwo)->isEnabled());
    EXPECT_TRUE(test::Control<QWidget>(d, kBrowseTwo)->isEnabled());
    test::Click(d, kOr);
    EXPECT_FALSE(test::Control<QRadioButton>(d, kAnd)->isChecked());
    test::Click(d, kNo);
    // "No" outranks the ticked file box, so Browse is disabled again.
    EXPECT_FALSE(test::Control<QWidget>(d, kBrowseTwo)->isEnabled());
}

TEST(DialogFilterGeneral, TabRunsInTheOrderOfTheControls)
{
    Tables tables({"Plots"});
    CDialogFilterGeneral d;
    d.m_pTables = &tables.list;
    d.m_nTables = tables.count;
    test::Open(d);
    // This order lists disabled controls too, so it does not change with the state of the dialog.
    EXPECT_EQ(test::TabOrder(d), (std::vector<int>{1, 2, kCriterionOne, kFileBoxOne, kFieldOne, kNo, kAnd, kOr,
                                                   kFieldTwo, kCriterionTwo, kFileBoxTwo, kFileOne, kBrowseOne,
                                                   kFileTwo, kBrowseTwo, 1501, kNotTwo, kTableOne, kTableTwo, 9}));
    // With condition two off, Tab from the criterion skips its disabled controls.
    std::vector<int> tabbed{ControlId(d.focusWidget())};
    // Starting from the focused criterion, eight key presses give nine ids. The file name and
    // Browse button of condition one are skipped as well, since its file box is not ticked. Each
    // of the three radio buttons is a stop of its own.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
        tabbed.push_back(ControlId(d.focusWidget()));
    }
    EXPECT_EQ(tabbed, (std::vector<int>{kCriterionOne, kFileBoxOne, kFieldOne, kNo, kAnd, kOr, 1501, kTableOne, 9}));
}

TEST(DialogFilterGeneral, ComputedColumnsAreNeverOffered)
{
    Tables tables({"Releves"});
    CDialogFilterGeneral d;
    d.m_pTables = &tables.list;
    d.m_nTables = tables.count;
    test::Open(d);
    auto* one = test::Control<QComboBox>(d, kFieldOne);
    auto* two = test::Control<QComboBox>(d, kFieldTwo);
    // An empty list would let the loop below pass without comparing anything, so both lists must
    // hold entries first.
    ASSERT_GT(one->count(), 0);
    ASSERT_GT(two->count(), 0);
    for (auto* list : {one, two})
        for (int i = 0; i < list->count(); ++i)
            EXPECT_NE(list->itemText(i), "Cover total (Relevé)");
    // Condition one lists every stored field, the internal ones included.
    EXPECT_GE(one->findText("SelectionTemp"), 0);
    // Condition two leaves this field out, so the lists differ.
    EXPECT_LT(two->findText("SelectionTemp"), 0);
}

TEST(DialogFilterGeneral, OkChecksTheCriteriaThatWillBeUsed)
{
    test::ScopedScriptedHost host;
    Tables tables({"Plots"});
    CDialogFilterGeneral d;
    d.m_pTables = &tables.list;
    d.m_nTables = tables.count;
    test::Open(d);
    const int size = IndexOf(d, 0, "Plot size");
    test::Control<QComboBox>(d, kFieldOne)->setCurrentIndex(size);
    auto* one = test::Control<QLineEdit>(d, kCriterionOne);
    // Both ends of a range must be numbers: "1" passes but "x" does not, so the whole criterion is
    // refused, the dialog stays open and the text is selected for retyping.
    one->setText("1:x");
    test::Click(d, 1);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(host->LastText(), "A non-numeric value is invalid for a numeric field.");
    EXPECT_EQ(one->selectedText(), "1:x");

    // With "No" condition two is not looked at, whatever it holds.
    one->setText("  1:2.5 ");
    // Reuses the index found in the list of condition one; the name "[PlotSize]" checked at the
    // end confirms that it means the same field here.
    test::Control<QComboBox>(d, kFieldTwo)->setCurrentIndex(size);
    test::Control<QLineEdit>(d, kCriterionTwo)->setText("-");
    host->ClearMessages();
    test::Click(d, 1);
    EXPECT_TRUE(d.Ended());
    EXPECT_TRUE(host->Messages().empty());
    // The blanks around the typed "  1:2.5 " are gone from the value handed back.
    EXPECT_EQ(d.m_strFilterOne, "1:2.5");
    EXPECT_EQ(d.m_strTableOne, "[Plots]");
    EXPECT_EQ(d.m_strFieldNameOne, "[PlotSize]");
    // The class goes with the chosen field and decides the check: 4 is tested as a number, while
    // the text field in the next test gives 6.
    EXPECT_EQ(d.m_nTypeClassOne, 4);
    EXPECT_EQ(d.m_nFieldOne, size);
    // In the radio members 0 means chosen and -1 means not chosen, so they cannot be read as
    // booleans.
    EXPECT_EQ(d.m_nRadioNo, 0);

    // With "AND" it is.
    test::Open(d);
    test::Click(d, kAnd);
    test::Click(d, 1);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(host->LastText(), "A non-numeric value is invalid for a numeric field.");
    EXPECT_EQ(test::Control<QLineEdit>(d, kCriterionTwo)->selectedText(), "-");
    // ...unless it is read from a file.
    test::Click(d, kFileBoxTwo);
    test::Click(d, 1);
    EXPECT_TRUE(d.Ended());
    EXPECT_EQ(d.m_nRadioAnd, 0);
    EXPECT_EQ(d.m_nRadioNo, -1);
    EXPECT_TRUE(d.m_bInputFileTwo);
    EXPECT_EQ(d.m_strFieldNameTwo, "[PlotSize]");
}

TEST(DialogFilterGeneral, TableChangesPresetsBeyondTheListAndUnknownNames)
{
    test::ScopedScriptedHost host;
    Tables tables({"Plots", "Taxa", "Nonsense"});
    CDialogFilterGeneral d;
    d.m_pTables = &tables.list;
    d.m_nTables = tables.count;
    // Both presets lie beyond their lists: there are three tables, and no field with the index
    // 500.
    d.m_nSetOne = 7;
    d.m_nFieldOne = 500;
    test::Open(d);
    // Indexes out of range select nothing, yet the field list is filled, beginning with "ID".
    EXPECT_EQ(test::Control<QComboBox>(d, kTableOne)->currentIndex(), -1);
    EXPECT_EQ(test::Control<QComboBox>(d, kFieldOne)->currentIndex(), -1);
    EXPECT_EQ(d.Fields(0).front().caption, "ID");
    // Fields() and the combo box must stay the same length, because a position in one is used as
    // an index into the other.
    EXPECT_EQ(d.Fields(0).size(), test::Control<QComboBox>(d, kFieldOne)->count());

    // A field-less condition is refused.
    test::Click(d, 1);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(host->LastText(), "Please choose a field for the filter.");

    // Another table selects its first field, and the check uses that field's type.
    test::Control<QComboBox>(d, kTableOne)->setCurrentIndex(1);
    EXPECT_EQ(test::Control<QComboBox>(d, kFieldOne)->currentIndex(), 0);
    test::Control<QComboBox>(d, kFieldOne)->setCurrentIndex(IndexOf(d, 0, "Species name"));
    test::Control<QLineEdit>(d, kCriterionOne)->setText("Abies*");
    test::Click(d, 1);
    EXPECT_TRUE(d.Ended());
    EXPECT_EQ(d.m_strTableOne, "[Taxa]");
    EXPECT_EQ(d.m_strFieldNameOne, "[SpeciesName]");
    EXPECT_EQ(d.m_nTypeClassOne, 6);

    // An unknown name empties the field list but keeps the earlier table and field, also
    // through Browse; OK then takes them.
    test::Open(d);
    host->ClearMessages();
    // Index 2 is "Nonsense", for which the dialog has no fields.
    test::Control<QComboBox>(d, kTableOne)->setCurrentIndex(2);
    EXPECT_EQ(host->Texts(), QStringList{"Error 609114: Impossible case"});
    EXPECT_EQ(test::Control<QComboBox>(d, kFieldOne)->count(), 0);
    test::Click(d, kOr);
    test::Control<QComboBox>(d, kTableTwo)->setCurrentIndex(2);
    EXPECT_EQ(host->LastText(), "Error 609113: Impossible case");
    test::Click(d, kFileBoxOne);
    test::Click(d, kFileBoxTwo);
    // The answer for the file dialog has to be queued before the click that opens it.
    host->QueueFile("/data/taxa.txt");
    test::Click(d, kBrowseOne);
    EXPECT_EQ(test::Control<QLineEdit>(d, kFileOne)->text(), "/data/taxa.txt");
    // Comparing the complete list shows that Browse did not report the unknown table a second
    // time.
    EXPECT_EQ(host->Texts(), (QStringList{"Error 609114: Impossible case", "Error 609113: Impossible case"}));
    host->ClearMessages();
    test::Click(d, 1);
    EXPECT_TRUE(d.Ended());
    EXPECT_TRUE(host->Messages().empty());
    // The indexes follow what the lists show, while the names stay with the last known table. Here
    // index 2, "Nonsense", and field -1 go together with "[Taxa]" and "[SpeciesName]", so the
    // indexes must not be used to work out the names again.
    EXPECT_EQ(d.m_nSetOne, 2);
    EXPECT_EQ(d.m_nFieldOne, -1);
    EXPECT_EQ(d.m_strTableOne, "[Taxa]");
    EXPECT_EQ(d.m_strFieldNameOne, "[SpeciesName]");
    EXPECT_EQ(d.m_nTypeClassOne, 6);
    EXPECT_EQ(d.m_strTableTwo, "[Plots]");
    EXPECT_FALSE(d.m_strFieldNameTwo.isEmpty());
}

TEST(DialogFilterGeneral, BrowseFillsTheFileAndHelpShowsItsTopic)
{
    test::ScopedScriptedHost host;
    Tables tables({"Plots"});
    CDialogFilterGeneral d;
    d.m_pTables = &tables.list;
    d.m_nTables = tables.count;
    d.m_bInputFileOne = true;
    test::Open(d);
    // With a file preset, the focus starts on the file name and the criterion is disabled.
    EXPECT_EQ(d.focusWidget(), test::Control<QWidget>(d, kFileOne));
    EXPECT_FALSE(test::Control<QWidget>(d, kCriterionOne)->isEnabled());
    host->QueueFile("/data/plots.txt");
    test::Click(d, kBrowseOne);
    ASSERT_EQ(host->FileRequests().size(), 1u);
    // Browse asks for a file to open, not one to save, and offers "*.txt" as the name to start
    // from.
    EXPECT_FALSE(host->FileRequests()[0].save);
    EXPECT_EQ(host->FileRequests()[0].fileName, "*.txt");
    EXPECT_EQ(test::Control<QLineEdit>(d, kFileOne)->text(), "/data/plots.txt");
    // Help, F1 and the caption's context-help button followed by a click on a control.
    test::Click(d, 9);
    QTest::keyClick(test::Control<QWidget>(d, kFileOne), Qt::Key_F1);
    EXPECT_TRUE(d.windowFlags() & Qt::WindowContextHelpButtonHint);
    QHelpEvent click(QEvent::WhatsThis, QPoint(2, 2), QPoint(2, 2));
    // The event goes to a control and not to the dialog, as a real click would. This combo box is
    // disabled while "No" is chosen, and the help must open all the same.
    QApplication::sendEvent(test::Control<QWidget>(d, kTableTwo), &click);
    // One page each for the button, F1 and the context-help click, all with the same address.
    ASSERT_EQ(host->OpenedUrls().size(), 3);
    EXPECT_TRUE(host->OpenedUrls()[0].endsWith("#FilterExtended.htm"));
    EXPECT_EQ(host->OpenedUrls()[1], host->OpenedUrls()[0]);
    EXPECT_EQ(host->OpenedUrls()[2], host->OpenedUrls()[0]);
    // A file condition is taken as named, unread.
    test::Click(d, 1);
    EXPECT_TRUE(d.Ended());
    EXPECT_EQ(d.m_strFileOne, "/data/plots.txt");
}

TEST(DialogFilterGeneral, ScriptedHostFillsTheValues)
{
    test::ScopedScriptedHost host;
    Tables tables({"Plots", "Species"});
    host->ExpectDialog("CDialogFilterGeneral", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogFilterGeneral&>(base);
        // Members do not exclude each other as radio buttons do, so the script has to clear "No"
        // as well as set "OR".
        d.m_nRadioNo = -1;
        d.m_nRadioOr = 0;
        d.m_strFilterOne = "P1";
        // The field lists are already filled when the callback runs, so captions can be looked up
        // here. Each condition searches the list of its own table.
        d.m_nFieldOne = IndexOf(d, 0, "Plot number");
        d.m_strFilterTwo = "O'Neil";
        d.m_nFieldTwo = IndexOf(d, 1, "Species name");
        return ui::Answer::Ok;
    });
    CDialogFilterGeneral d;
    d.m_pTables = &tables.list;
    d.m_nTables = tables.count;
    d.m_nSetTwo = 1;
    EXPECT_EQ(d.DoModal(), ui::Answer::Ok);
    // The script set indexes alone; DoModal turns them into names after the callback returns.
    EXPECT_EQ(d.m_strFieldNameOne, "[PlotNumber]");
    EXPECT_EQ(d.m_strTableTwo, "[Species]");
    EXPECT_EQ(d.m_nRadioOr, 0);
    // The apostrophe comes back as typed: this dialog hands over the raw criterion and does not
    // quote it for SQL.
    EXPECT_EQ(d.m_strFilterTwo, "O'Neil");
    EXPECT_EQ(d.m_strFieldNameTwo, "[SpeciesName]");
    EXPECT_TRUE(host->Refusals().isEmpty());
}
