// The calculation dialog.
#include "LiveDialog.h"
#include "dialogs/CriteriaInt.h"
#include "dialogs/DialogCalcFieldEntries.h"
#include "support/ScopedScriptedHost.h"
#include "tableau/Tableau.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Checks the number validation by itself, then the calculation dialog with real controls and
// answered by a scripted host. The fixture supplies three field names; the dialog reaches them
// through a raw pointer, so the fixture is declared before the dialog and outlives it. A field
// index is a position in the list in its current order: "Plot size" is 2 when sorted by name and 0
// in table order. Refused input is reported through the host, whose recorded messages the tests
// compare.
struct Fields {
    CTableau table;
    Fields()
    {
        table.SetCellText(0, 0, "Plot size");
        table.SetCellText(1, 0, "Altitude");
        table.SetCellText(2, 0, "Inclination");
    }
};
} // namespace

TEST(ValidateRational, SignsAndPointsAloneAreNoNumbers)
{
    struct Case {
        const char* text;
        const char* message;   // nullptr: a number
    };
    // One digit is enough, with or without a point beside it, so ".5" and "5." pass. A misplaced
    // minus and a second point have messages of their own; the other refused texts are quoted in
    // the general one, exponents such as "1e5" included.
    const Case cases[] = {
        {"12", nullptr}, {"-1.5", nullptr}, {".5", nullptr}, {"5.", nullptr},
        {"", "An empty string is not a valid double value."},
        {"-", "No numeric value: '-' !"}, {".", "No numeric value: '.' !"}, {"-.", "No numeric value: '-.' !"},
        {"1e5", "No numeric value: '1e5' !"}, {"a", "No numeric value: 'a' !"},
        {"1-", "Minus has to be the first character in the string."},
        {"1.2.3", "More than one point (.) is not allowed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new host for each case keeps the messages of one text from showing up in the
        // comparison of the next.
        test::ScopedScriptedHost host;
        EXPECT_EQ(dlg::ValidateRational(c.text, true), c.message == nullptr);
        EXPECT_EQ(host->Texts(), c.message ? QStringList{c.message} : QStringList{});
    }
}

TEST(DialogCalcFieldEntries, OpensWithThePresetsAndKeepsTheLastValidConstant)
{
    test::ScopedScriptedHost host;
    Fields fields;
    CDialogCalcFieldEntries d;
    d.m_pItems = &fields.table;
    d.m_nItems = 3;
    d.m_nFieldIndex = 2;
    // A preset of 7 must open as "+ Addition", as checked below, without any message.
    d.m_nOperation = 7;
    d.m_dValueStart = 2.5;
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Calculate field entries");
    auto* list = test::Control<QComboBox>(d, 1041);
    EXPECT_TRUE(test::Control<QCheckBox>(d, 1111)->isChecked());
    EXPECT_EQ(list->itemText(0), "Altitude");
    EXPECT_EQ(list->currentText(), "Plot size");
    EXPECT_EQ(test::Control<QComboBox>(d, 1044)->currentText(), "+ Addition");
    auto* value = test::Control<QLineEdit>(d, 1448);
    EXPECT_EQ(value->text(), "2.5");
    EXPECT_FALSE(test::Control<QPushButton>(d, 57670)->isVisible());
    EXPECT_TRUE(host->Messages().empty());

    // Each change of the text is checked at once, before OK: a refused text is reported and the
    // field returns to "2.5", the last valid one.
    value->setText("2.5x");
    EXPECT_EQ(host->LastText(), "No numeric value: '2.5x' !");
    EXPECT_EQ(value->text(), "2.5");
    value->setText("");
    EXPECT_EQ(host->LastText(), "An empty string is not a valid double value.");
    EXPECT_EQ(value->text(), "2.5");

    // A sign alone waits for its digits; OK refuses it and the dialog stays open.
    host->ClearMessages();
    value->setText("-");
    EXPECT_TRUE(host->Messages().empty());
    test::Click(d, 1);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(host->LastText(), "No numeric value: '-' !");
    value->setText("-4");
    test::Control<QComboBox>(d, 1044)->setCurrentIndex(3);
    // Both lists are editable drop-down lists; a typed text chooses nothing.
    EXPECT_TRUE(list->isEditable());
    EXPECT_TRUE(test::Control<QComboBox>(d, 1044)->isEditable());
    // Typing changes the text shown but not the selected entry, so the reordering that follows
    // must bring back "Plot size" and not "Altitude".
    list->setEditText("Alt");
    test::Click(d, 1111);        // table order, the field kept
    EXPECT_EQ(list->itemText(0), "Plot size");
    EXPECT_EQ(list->currentText(), "Plot size");
    test::Click(d, 1);
    EXPECT_TRUE(d.Ended());
    EXPECT_EQ(d.m_dValue, -4.0);
    EXPECT_EQ(d.m_nOperation, 3);
    EXPECT_EQ(d.m_strOperationText, "/ Division");
    EXPECT_EQ(d.m_strFieldText, "Plot size");
    // The field is the same as at the start, but its position went from 2 to 0 with the change to
    // table order.
    EXPECT_EQ(d.m_nFieldIndex, 0);
    EXPECT_EQ(d.m_strSortMode, "viewlike");
}

TEST(DialogCalcFieldEntries, NoFieldsAndTheScriptedHost)
{
    test::ScopedScriptedHost host;
    CDialogCalcFieldEntries empty;
    // Without a field table the dialog still opens, with an empty list and one message.
    test::Open(empty);
    EXPECT_EQ(host->Texts(), QStringList{"no field"});
    EXPECT_EQ(test::Control<QComboBox>(empty, 1041)->count(), 0);

    Fields fields;
    host->ExpectDialog("CDialogCalcFieldEntries", [](ui::DialogBase& base) {
        auto& c = static_cast<CDialogCalcFieldEntries&>(base);
        // In "viewlike" order index 1 is "Altitude"; sorted by name it would be "Inclination". The
        // expected text therefore also proves that the sort mode was respected.
        c.m_nFieldIndex = 1;
        c.m_nOperation = 2;
        c.m_dValue = 1.5;
        return ui::Answer::Ok;
    });
    CDialogCalcFieldEntries d;
    d.m_pItems = &fields.table;
    d.m_nItems = 3;
    d.m_strSortMode = "viewlike";
    EXPECT_EQ(d.DoModal(), ui::Answer::Ok);
    // The callback set numbers alone; the texts for field and operation are derived from them
    // after it returns.
    EXPECT_EQ(d.m_strSelectedText, "Altitude");
    EXPECT_EQ(d.m_strOperationText, "x Multiplication");
    EXPECT_EQ(d.m_dValue, 1.5);
}
