// The two-list dialog.
#include "dialogs/DialogTwoComboBoxes.h"
#include "tableau/TableauSort.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/CriteriaInt.h"
#include "dialogs/Help.h"
#include "platform/Host.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {
// Fills two drop-down lists from the first column of two tables and keeps the chosen position and
// text of each in members. OnInitDialog fills the lists through SortPickList, which turns a table
// row into a position in the list as shown; ToControls then selects that position, and Take copies
// position and text back. Later choices and clicks on a sort box end in Take as well, and OnOK
// runs it once more for both lists. While m_bFilling is set, changes made by the code itself do
// not reach Take.
constexpr int kIdList[2] = {1041, 1044};
constexpr int kIdSort[2] = {1111, 2222};
} // namespace

CDialogTwoComboBoxes::CDialogTwoComboBoxes(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Title"));
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);
    // The topic is read when the lambda runs, so it may be set after construction.
    const dlg::OkCancelHelp okCancelHelp = dlg::MakeOkCancelHelp(this, [this] { return m_strHelpTopic; });
    m_pHelp = okCancelHelp.help;
    m_pPreview = dlg::MakeCheck(this, dlg::kIdPreview, QStringLiteral("Preview"));
    m_pIcon = dlg::MakeSortIcon(this);
    connect(m_pPreview, &QCheckBox::toggled, this, [this](bool on) { m_bPreview = on ? 1 : 0; });

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0, 1, 3);
    grid->addWidget(m_pIcon, 1, 1);
    for (int k = 0; k < 2; ++k) {
        m_pList[k] = new QComboBox(this);
        SetControlId(m_pList[k], kIdList[k]);
        // Editable drop-down lists; what is typed there is never used, only the chosen item.
        m_pList[k]->setEditable(true);
        // Without this, Enter would add the typed text as a new item and shift the positions.
        m_pList[k]->setInsertPolicy(QComboBox::NoInsert);
        m_pSort[k] = dlg::MakeCheck(this, kIdSort[k]);
        m_pLabel[k] = dlg::MakeStatic(this, -1);
        grid->addWidget(m_pList[k], 2 + k, 0);
        grid->addWidget(m_pSort[k], 2 + k, 1);
        grid->addWidget(m_pLabel[k], 2 + k, 2);
        connect(m_pList[k], &QComboBox::currentIndexChanged, this, [this, k] {
            if (!m_bFilling)
                Take(k);
        });
        // Uses clicked, not toggled: setChecked in ToControls then does not sort the list again.
        connect(m_pSort[k], &QCheckBox::clicked, this, [this, k](bool on) {
            int& sorted = k == 0 ? m_bSortOne : m_bSortTwo;
            int& selection = k == 0 ? m_nSelectionOne : m_nSelectionTwo;
            sorted = on ? 1 : 0;
            selection = SortPickList(m_pList[k], k == 0 ? m_pItemsOne : m_pItemsTwo,
                                     k == 0 ? m_nItemsOne : m_nItemsTwo, on, selection);
            // Needed here because SortPickList holds the change signal back while it fills.
            Take(k);
        });
    }
    auto* buttons = dlg::ButtonColumn(okCancelHelp, m_pPreview);
    grid->addLayout(buttons, 0, 3, 4, 1);
    grid->setColumnStretch(2, 1);
    m_pInfo->setMinimumWidth(320);
}

CDialogTwoComboBoxes::~CDialogTwoComboBoxes() = default;

// The choice is carried over by text, since sorting changes positions. With the rows B, A, C and
// position 0 the kept text is B; sorted, the list shows A, B, C and the result is 1.
int CDialogTwoComboBoxes::SortPickList(QComboBox* list, const CTableau* items, int rows, bool sorted, int position)
{
    // Reads the item and not the edit line, which may hold typed text.
    QString keep = list->currentIndex() >= 0 ? list->itemText(list->currentIndex()) : QString();
    // With nothing chosen in the list yet, position counts as a row of the table.
    if (list->currentIndex() < 0 && items && position >= 0 && position < rows)
        keep = items->GetCellText(position, 0);
    m_bFilling = true;
    list->clear();
    QStringList texts;
    for (int r = 0; items && r < rows; ++r)
        texts << items->GetCellText(r, 0);
    if (sorted)
        tableau::ShellSortTexts(texts);
    list->addItems(texts);
    int chosen = 0;
    if (keep.isEmpty()) {
        // This early return has to clear the flag too, or later choices would be ignored.
        m_bFilling = false;
        ui::Message(QStringLiteral("Error 309289: Something wrong in DialogTwoComboBoxes-SortPickList"));
        return 0;
    }
    chosen = -1;
    for (int i = 0; i < list->count(); ++i) {
        // Case is ignored, and the first of several equal texts is chosen.
        if (list->itemText(i).compare(keep, Qt::CaseInsensitive) == 0) {
            chosen = i;
            break;
        }
    }
    // When the kept text is no longer among the items, the first item is taken, or -1 in an empty
    // list.
    if (chosen < 0)
        chosen = list->count() > 0 ? 0 : -1;
    list->setCurrentIndex(chosen);
    m_bFilling = false;
    return chosen;
}

// With nothing chosen the position is -1 and the text empty.
void CDialogTwoComboBoxes::Take(int which)
{
    (which == 0 ? m_nSelectionOne : m_nSelectionTwo) = m_pList[which]->currentIndex();
    (which == 0 ? m_strSelectedOne : m_strSelectedTwo) = m_pList[which]->itemText(m_pList[which]->currentIndex());
}

void CDialogTwoComboBoxes::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    m_pInfo->setText(m_strInfo);
    m_pLabel[0]->setText(m_strLabelOne);
    m_pLabel[1]->setText(m_strLabelTwo);
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());
    m_pPreview->setVisible(m_bShowPreview != 0);
    m_pPreview->setText(m_strPreview);
    m_pSort[0]->setVisible(m_bShowSortOne != 0);
    m_pSort[1]->setVisible(m_bShowSortTwo != 0);
    m_pIcon->setVisible(m_bShowSortOne || m_bShowSortTwo);
    // Emptied first, so that SortPickList finds no old choice and goes by the row given in the
    // selection member.
    for (QComboBox* list : m_pList) {
        m_bFilling = true;
        list->clear();
        m_bFilling = false;
    }
    // Needs a valid row with a non-empty text; the initial -1 leads to the error message. From
    // here on the member holds a position in the list as shown.
    m_nSelectionOne = SortPickList(m_pList[0], m_pItemsOne, m_nItemsOne, m_bSortOne != 0, m_nSelectionOne);
    m_nSelectionTwo = SortPickList(m_pList[1], m_pItemsTwo, m_nItemsTwo, m_bSortTwo != 0, m_nSelectionTwo);
    ToControls();
}

void CDialogTwoComboBoxes::ToControls()
{
    m_pPreview->setChecked(m_bPreview != 0);
    const int sorted[2] = {m_bSortOne, m_bSortTwo};
    const int counts[2] = {m_nItemsOne, m_nItemsTwo};
    int* selections[2] = {&m_nSelectionOne, &m_nSelectionTwo};
    for (int k = 0; k < 2; ++k) {
        m_pSort[k]->setChecked(sorted[k] != 0);
        const int selection = *selections[k];
        m_bFilling = true;
        // The first item is the fallback: a selection of 7 in a list of three rows ends at 0.
        m_pList[k]->setCurrentIndex(counts[k] > 0 ? 0 : -1);
        if (selection >= 0 && selection < m_pList[k]->count())
            m_pList[k]->setCurrentIndex(selection);
        m_bFilling = false;
        // Called directly because the flag kept the signal from doing it; it also replaces an
        // out-of-range selection in the member.
        Take(k);
    }
}

bool CDialogTwoComboBoxes::OnOK()
{
    Take(0);
    Take(1);
    m_bPreview = m_pPreview->isChecked() ? 1 : 0;
    return true;
}
