// The one-list dialog.
#include "LiveDialog.h"
#include "dialogs/DialogOneComboBox.h"
#include "platform/Profile.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The profile section the dialogs get from Use; the tests read and write the stored keys under the
// same name.
const QString kSection = "ReplaceCharactersPlots";

// A two-column table for the dialog: column 0 is the text shown in the list, column 1 the value
// returned for it. The number of rows is kept beside it, because the dialog is given the count
// separately.
struct Items {
    CTableau table;
    int count = 0;
    Items(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        // count is also the next free row: the first pair goes to row 0, and after three pairs it
        // is 3. An empty list leaves it at 0.
        for (auto [text, value] : rows) {
            table.SetCellText(count, 0, text);
            table.SetCellText(count, 1, value);
            ++count;
        }
    }
};

// The dialog gets the address of the table, so the Items object has to outlive it; the tests
// declare it first. Call this before Open or DoModal.
void Use(CDialogOneComboBox& d, const Items& items)
{
    d.m_pItems = &items.table;
    d.m_nItems = items.count;
    d.m_strSection = kSection;
}

} // namespace

// The temporary profile starts without stored keys, so the first half shows the defaults. The
// second half sorts, presses OK and reads both the returned fields and the keys written.
TEST(DialogOneComboBox, NothingStoredOpensUnsortedOnTheFirstItem)
{
    test::ScopedTestProfile profile;
    Items items{{"Plot number", "[PlotNumber]"}, {"Country", "[Country]"}, {"Locality", "[Locality]"}};
    CDialogOneComboBox d;
    Use(d, items);
    d.m_strCaption = "Replace characters";
    d.m_bShowSort = 1;
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Replace characters");
    auto* list = test::Control<QComboBox>(d, 1041);
    EXPECT_EQ(list->itemText(0), "Plot number");
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_FALSE(test::Control<QCheckBox>(d, 1111)->isChecked());
    EXPECT_TRUE(test::Control<QCheckBox>(d, 1111)->isVisible());
    // QWidget is enough as the type where just the visibility is tested.
    EXPECT_FALSE(test::Control<QWidget>(d, 1448)->isVisible());
    EXPECT_FALSE(test::Control<QWidget>(d, 1485)->isVisible());
    EXPECT_FALSE(test::Control<QWidget>(d, 57670)->isVisible());
    EXPECT_EQ(d.m_strSelectedText, "Plot number");

    // The list is editable, but a typed text is not used. Sorting on and off keeps the
    // chosen item; OK returns its text and value.
    EXPECT_TRUE(list->isEditable());
    // Locality is row 2 of the given order. Sorted, the list reads Country, Locality, Plot number,
    // so the same item moves to index 1, and the typed "Plot" is dropped.
    list->setCurrentIndex(2);
    list->setEditText("Plot");
    test::Click(d, 1111);
    EXPECT_EQ(list->itemText(0), "Country");
    EXPECT_EQ(list->currentText(), "Locality");
    EXPECT_EQ(d.m_nSelection, 1);
    test::Click(d, 1);
    EXPECT_EQ(d.m_strSelectedText, "Locality");
    EXPECT_EQ(d.m_strSelectedValue, "[Locality]");
    Profile p;
    // -5 is not among the expected values, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(p.GetInt(kSection, "FieldSort", -5), 1);
    EXPECT_EQ(p.GetInt(kSection, "Selection", -5), 1);
    EXPECT_EQ(p.GetInt(kSection, "Preview", -5), 0);
    // The key is written although the edit field is hidden in this dialog.
    EXPECT_TRUE(p.Contains(kSection, "EditOneContent"));
}

// The profile is filled before the dialog opens, because Open reads it. The second dialog shows
// that a flag of the caller goes before the stored state.
TEST(DialogOneComboBox, StoredStateSelectionBeyondTheListAndBackup)
{
    test::ScopedTestProfile profile;
    Profile p;
    // The list has two items, so the stored 9 is brought down to the last index, 1, which is "a"
    // with the value "1".
    p.WriteInt(kSection, "Selection", 9);
    // The box labelled "Backup" is expected to open checked in spite of this stored 0, while box
    // two follows its own 0.
    p.WriteInt(kSection, "Preview", 0);
    p.WriteInt(kSection, "CheckBoxStateTwo", 0);
    p.WriteString(kSection, "EditOneContent", "abc");
    Items items{{"b", "2"}, {"a", "1"}};
    CDialogOneComboBox d;
    Use(d, items);
    d.m_bShowPreview = 1;
    d.m_strPreview = "Backup";
    d.m_bShowCheckOne = 1;
    d.m_bShowCheckTwo = 1;
    d.m_bShowEditOne = 1;
    d.m_strEditOneLabel = "old text";
    test::Open(d);
    EXPECT_EQ(test::Control<QComboBox>(d, 1041)->currentIndex(), 1);
    EXPECT_EQ(d.m_strSelectedValue, "1");
    EXPECT_TRUE(test::Control<QCheckBox>(d, 1485)->isChecked());
    EXPECT_EQ(test::Control<QCheckBox>(d, 1485)->text(), "Backup");
    // Nothing is stored for box one, and it opens checked.
    EXPECT_TRUE(test::Control<QCheckBox>(d, 2217)->isChecked());
    EXPECT_FALSE(test::Control<QCheckBox>(d, 2218)->isChecked());
    EXPECT_EQ(test::Control<QLineEdit>(d, 1448)->text(), "abc");
    EXPECT_FALSE(test::Control<QWidget>(d, 1450)->isVisible());
    // The edit field does not scroll: typing stops at its visible width.
    QTest::keyClicks(test::Control<QLineEdit>(d, 1448), QString(200, u'W'));
    EXPECT_LT(test::Control<QLineEdit>(d, 1448)->text().size(), 200);

    // Cancel after changes writes nothing.
    test::Click(d, 1111);
    test::Control<QLineEdit>(d, 1448)->setText("changed");
    test::Click(d, 2);
    EXPECT_EQ(p.GetString(kSection, "EditOneContent"), "abc");
    // Still 9: the index corrected at opening is not written back unless the dialog ends with OK.
    EXPECT_EQ(p.GetInt(kSection, "Selection", -5), 9);
    EXPECT_FALSE(p.Contains(kSection, "FieldSort"));

    // Check box two forced on.
    CDialogOneComboBox forced;
    Use(forced, items);
    forced.m_bShowCheckTwo = 1;
    // The profile still holds 0 for box two, since Cancel wrote nothing; this flag overrules it.
    forced.m_bCheckTwoOn = 1;
    test::Open(forced);
    EXPECT_TRUE(test::Control<QCheckBox>(forced, 2218)->isChecked());
}

// With no items the selection is -1, and OK must return empty strings instead of reading a row.
// The live part comes before the host is created.
TEST(DialogOneComboBox, AnEmptyListAndTheScriptedHost)
{
    test::ScopedTestProfile profile;
    Items none{};
    CDialogOneComboBox d;
    Use(d, none);
    test::Open(d);
    EXPECT_EQ(d.m_nSelection, -1);
    test::Click(d, 1);
    EXPECT_TRUE(d.m_strSelectedText.isEmpty());
    EXPECT_TRUE(d.m_strSelectedValue.isEmpty());

    test::ScopedScriptedHost host;
    Items items{{"b", "2"}, {"a", "1"}, {"c", "3"}};
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& base) {
        auto& c = static_cast<CDialogOneComboBox&>(base);
        c.m_nSortByName = 1;
        // The script sets an index, not a text. After the answer the dialog looks up the row
        // itself, so index 2 comes back as "c" and "3".
        c.m_nSelection = 2;
        c.m_strEditOne = "typed";
        return ui::Answer::Ok;
    });
    CDialogOneComboBox asked;
    Use(asked, items);
    asked.m_bShowEditOne = 1;
    EXPECT_EQ(asked.DoModal(), ui::Answer::Ok);
    EXPECT_EQ(asked.m_strSelectedText, "c");
    EXPECT_EQ(asked.m_strSelectedValue, "3");
    // OK from the script stores the edit text like OK in the live window, so this part needs the
    // temporary profile too.
    EXPECT_EQ(Profile().GetString(kSection, "EditOneContent"), "typed");
}
