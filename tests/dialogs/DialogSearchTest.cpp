// The search dialog.
#include "LiveDialog.h"
#include "dialogs/DialogSearch.h"
#include "support/ScopedScriptedHost.h"
#include "tableau/Tableau.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Column 0 holds the texts for the list and column 1 the names that label 1487 shows for the
// chosen row. The callers pass the row count, 2, on their own.
void FillChoices(CTableau& t)
{
    t.SetCellText(0, 0, "Plot number");
    t.SetCellText(0, 1, "[PlotNumber]");
    t.SetCellText(1, 0, "Locality");
    t.SetCellText(1, 1, "[Locality]");
}
} // namespace

// The table is declared before the dialog, which holds a pointer to it and so must not outlive it.
// The test opens on row 1, changes to row 0 and checks what OK returns.
TEST(DialogSearch, OpensWithTheCallersValuesAndTheValueSelected)
{
    CTableau choices;
    FillChoices(choices);
    CDialogSearch d;
    d.m_strCaption = "Search";
    d.m_pChoices = &choices;
    d.m_nChoices = 2;
    d.m_nChoice = 1;
    d.m_strValue = "old";
    d.m_strInfo = "first";
    d.m_strInfoTwo = "second";
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Search");
    EXPECT_EQ(test::Control<QPushButton>(d, 1)->text(), "OK");
    EXPECT_EQ(test::Control<QPushButton>(d, 2)->text(), "Cancel");
    EXPECT_EQ(test::Control<QLabel>(d, 1095)->text(), "first");
    EXPECT_EQ(test::Control<QLabel>(d, 1098)->text(), "second");
    auto* list = test::Control<QComboBox>(d, 1425);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(test::Control<QLabel>(d, 1487)->text(), "[Locality]");
    auto* value = test::Control<QLineEdit>(d, 1092);
    // The old value is selected as a whole, so the first key typed replaces it.
    EXPECT_EQ(value->selectedText(), "old");
    EXPECT_FALSE(test::Control<QCheckBox>(d, 2114)->isVisible());

    // Another choice keeps the typed value and shows its second column at once.
    value->setText("typed");
    // setCurrentIndex emits currentIndexChanged but not activated, so the label has to follow a
    // change made in code too.
    list->setCurrentIndex(0);
    EXPECT_EQ(test::Control<QLabel>(d, 1487)->text(), "[PlotNumber]");
    EXPECT_EQ(value->text(), "typed");
    test::Click(d, 1);
    EXPECT_EQ(d.ResultCode(), ui::kIdOk);
    EXPECT_EQ(d.m_nChoice, 0);
    EXPECT_EQ(d.m_strValue, "typed");
}

// m_nChoice is left at its default, which selects nothing: index -1, an empty name label, and
// still -1 after OK. A label text for the check box is what makes it visible; the test before sets
// none.
TEST(DialogSearch, NoChoiceAndTheCheckBox)
{
    CTableau choices;
    FillChoices(choices);
    CDialogSearch d;
    d.m_pChoices = &choices;
    d.m_nChoices = 2;
    d.m_bCheck = 1;
    d.m_strCheckLabel = "exact match";
    test::Open(d);
    EXPECT_EQ(test::Control<QComboBox>(d, 1425)->currentIndex(), -1);
    EXPECT_TRUE(test::Control<QLabel>(d, 1487)->text().isEmpty());
    auto* check = test::Control<QCheckBox>(d, 2114);
    EXPECT_TRUE(check->isVisible());
    EXPECT_TRUE(check->isChecked());
    // Tab runs in the order of the controls: the value before the list.
    EXPECT_EQ(test::TabOrder(d), (std::vector<int>{1, 2, 1092, 1425, 2114}));
    // The focus starts on the value field, in the middle of the tab order, so three Tabs pass the
    // list and the check box and then wrap round to OK.
    std::vector<int> tabbed{ControlId(d.focusWidget())};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
        tabbed.push_back(ControlId(d.focusWidget()));
    }
    EXPECT_EQ(tabbed, (std::vector<int>{1092, 1425, 2114, 1}));
    check->click();
    test::Click(d, 1);
    EXPECT_EQ(d.m_bCheck, 0);
    EXPECT_EQ(d.m_nChoice, -1);

    test::ScopedScriptedHost host;
    host->ExpectDialog("CDialogSearch", [](ui::DialogBase& base) {
        auto& s = static_cast<CDialogSearch&>(base);
        s.m_nChoice = 1;
        s.m_strValue = "Alta";
        return ui::Answer::Ok;
    });
    CDialogSearch asked;
    asked.m_pChoices = &choices;
    asked.m_nChoices = 2;
    // The script does not touch this field, so 1 must come back as the caller set it, although
    // without a label the box is hidden.
    asked.m_bCheck = 1;
    EXPECT_EQ(asked.DoModal(), ui::Answer::Ok);
    EXPECT_EQ(asked.m_nChoice, 1);
    EXPECT_EQ(asked.m_strValue, "Alta");
    EXPECT_EQ(asked.m_bCheck, 1);
}
