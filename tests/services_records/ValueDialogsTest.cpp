// What the value-input dialogs add to their tests in tests/dialogs: a stored selection
// below the list, and the arrow keys of the spin field.
#include "dialogs/DialogOneComboBox.h"
#include "dialogs/DialogOneSpinField.h"
#include "dialogs/LiveDialog.h"
#include "platform/Profile.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

TEST(DialogOneComboBox, ASelectionStoredByAnEmptyListChoosesTheShownFirstItem)
{
    test::ScopedTestProfile profile;
    // A stored -1 names no item, yet the box shows the first one, so m_nSelection has to become 0
    // to agree with it.
    Profile().WriteInt("TrimAllEntriesPlots", "Selection", -1);
    CTableau items;
    items.SetCellText(0, 0, "Plot number");
    items.SetCellText(0, 1, "[PlotNumber]");
    items.SetCellText(1, 0, "Country");
    items.SetCellText(1, 1, "[Country]");
    CDialogOneComboBox d;
    // The dialog holds a pointer to the table, which must outlive it; declared first, the table is
    // destroyed last. Column 0 is the shown text and column 1 the value handed back.
    d.m_pItems = &items;
    d.m_nItems = 2;
    d.m_strSection = "TrimAllEntriesPlots";
    test::Open(d);
    EXPECT_EQ(test::Control<QComboBox>(d, 1041)->currentText(), "Plot number");
    EXPECT_EQ(d.m_nSelection, 0);
    test::Click(d, 1);
    EXPECT_EQ(d.m_strSelectedText, "Plot number");
    EXPECT_EQ(d.m_strSelectedValue, "[PlotNumber]");
    // The default of -5 differs from both 0 and the old -1, so 0 can only come from what the
    // dialog stored.
    EXPECT_EQ(Profile().GetInt("TrimAllEntriesPlots", "Selection", -5), 0);
}

TEST(DialogOneSpinField, TheArrowKeysStepTheFirstNumber)
{
    test::ScopedTestProfile profile;
    CDialogOneSpinField d;
    d.m_strSample = "AB123";
    test::Open(d);
    auto* one = test::Control<QLineEdit>(d, 1001);
    QTest::keyClick(one, Qt::Key_Down);   // never below 0
    EXPECT_EQ(one->text(), "0");
    QTest::keyClick(one, Qt::Key_Up);
    QTest::keyClick(one, Qt::Key_Up);
    EXPECT_EQ(one->text(), "2");
    // The label shows the sample without as many leading characters as the field says: 2 turns
    // AB123 into 123, and 1 leaves B123.
    EXPECT_EQ(test::Control<QLabel>(d, 1005)->text(), "123");
    QTest::keyClick(one, Qt::Key_Down);
    EXPECT_EQ(one->text(), "1");
    EXPECT_EQ(test::Control<QLabel>(d, 1005)->text(), "B123");
}

} // namespace
