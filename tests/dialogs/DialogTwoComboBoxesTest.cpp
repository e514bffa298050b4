// The two-list dialog.
#include "LiveDialog.h"
#include "dialogs/DialogTwoComboBoxes.h"
#include "support/ScopedScriptedHost.h"
#include "tableau/Tableau.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {
// Writes the texts into column 0 from row 0 down, so a text's place in the list is its row. The
// tests give the same number of rows to the dialog as m_nItemsOne or m_nItemsTwo.
void Fill(CTableau& t, QStringList texts)
{
    for (int i = 0; i < texts.size(); ++i)
        t.SetCellText(i, 0, texts[i]);
}
} // namespace

// Follows one entry through sorting and back. The selection handed in counts tableau rows, but
// after opening it counts positions as shown, so the same entry has a different number in each
// state.
TEST(DialogTwoComboBoxes, SortedListsCountPositionsAsShown)
{
    test::ScopedScriptedHost host;
    // The dialog gets plain pointers to these tableaus. Declared before it, they are destroyed
    // after it.
    CTableau one, two;
    Fill(one, {"Quercus robur", "Abies alba", "Pinus sylvestris"});
    Fill(two, {"unknown", "Betula pendula"});
    CDialogTwoComboBoxes d;
    d.m_strCaption = "Replace species name";
    d.m_pItemsOne = &one;
    d.m_nItemsOne = 3;
    d.m_pItemsTwo = &two;
    d.m_nItemsTwo = 2;
    d.m_nSelectionOne = 2;
    d.m_nSelectionTwo = 1;
    d.m_bShowSortOne = 1;
    d.m_bSortOne = 1;
    test::Open(d);
    EXPECT_TRUE(host->Messages().empty());
    EXPECT_EQ(d.windowTitle(), "Replace species name");
    auto* first = test::Control<QComboBox>(d, 1041);
    EXPECT_EQ(first->itemText(0), "Abies alba");
    EXPECT_EQ(first->currentText(), "Pinus sylvestris");
    // Row 2, Pinus sylvestris, comes after Abies alba and before Quercus robur once sorted, so the
    // 2 handed in has become 1.
    EXPECT_EQ(d.m_nSelectionOne, 1);
    EXPECT_TRUE(test::Control<QCheckBox>(d, 1111)->isChecked());
    EXPECT_FALSE(test::Control<QCheckBox>(d, 2222)->isVisible());
    EXPECT_EQ(test::Control<QComboBox>(d, 1044)->currentText(), "Betula pendula");

    // Both lists are editable, but a typed text is not used: unsorting keeps the item.
    EXPECT_TRUE(first->isEditable());
    EXPECT_TRUE(test::Control<QComboBox>(d, 1044)->isEditable());
    first->setEditText("Quercus");
    // This click unticks the sort box and refills the list in row order. Pinus sylvestris is found
    // again at 2, although the edit field held "Quercus" at that moment.
    test::Click(d, 1111);
    EXPECT_EQ(first->itemText(0), "Quercus robur");
    EXPECT_EQ(first->currentText(), "Pinus sylvestris");
    EXPECT_EQ(d.m_nSelectionOne, 2);
    EXPECT_EQ(d.m_bSortOne, 0);
    first->setCurrentIndex(0);
    test::Control<QComboBox>(d, 1044)->setEditText("typed");
    test::Click(d, 1);
    // Unsorted position 0 is Quercus robur. The second list kept its item 1, so its result is that
    // item's text and not "typed".
    EXPECT_EQ(d.m_strSelectedOne, "Quercus robur");
    EXPECT_EQ(d.m_strSelectedTwo, "Betula pendula");
    EXPECT_EQ(d.m_nSelectionTwo, 1);
}

TEST(DialogTwoComboBoxes, NoPositionGivenAtOpening)
{
    test::ScopedScriptedHost host;
    CTableau one;
    Fill(one, {"a", "b"});
    CDialogTwoComboBoxes d;
    d.m_pItemsOne = &one;
    d.m_nItemsOne = 2;
    d.m_pItemsTwo = &one;
    d.m_nItemsTwo = 2;
    // Only the second list gets a position, so the single message expected below comes from the
    // first one, which then falls back to entry 0.
    d.m_nSelectionTwo = 1;
    test::Open(d);
    EXPECT_EQ(host->Texts(), QStringList{"Error 309289: Something wrong in DialogTwoComboBoxes-SortPickList"});
    EXPECT_EQ(test::Control<QComboBox>(d, 1041)->currentIndex(), 0);
    EXPECT_EQ(d.m_nSelectionOne, 0);
    EXPECT_EQ(d.m_strSelectedOne, "a");
    EXPECT_FALSE(test::Control<QPushButton>(d, 57670)->isVisible());

    // The script stands in for the user and changes only the position. The text "b" expected after
    // DoModal must therefore be looked up by the dialog from position 1.
    host->ExpectDialog("CDialogTwoComboBoxes", [](ui::DialogBase& base) {
        auto& t = static_cast<CDialogTwoComboBoxes&>(base);
        t.m_nSelectionOne = 1;
        return ui::Answer::Ok;
    });
    CDialogTwoComboBoxes asked;
    asked.m_pItemsOne = &one;
    asked.m_nItemsOne = 2;
    asked.m_pItemsTwo = &one;
    asked.m_nItemsTwo = 2;
    asked.m_nSelectionOne = 0;
    asked.m_nSelectionTwo = 0;
    EXPECT_EQ(asked.DoModal(), ui::Answer::Ok);
    EXPECT_EQ(asked.m_strSelectedOne, "b");
    EXPECT_EQ(asked.m_strSelectedTwo, "a");
}
