// The one-list dialog.
#include "dialogs/DialogOneComboBox.h"
#include "tableau/TableauSort.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/CriteriaInt.h"
#include "dialogs/Help.h"
#include "platform/Profile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Lets the user pick one row of a two-column table, in the caller's order or sorted, and remembers
// the state in a profile section. OnInitDialog reads the profile, builds the sorted copy and calls
// ToControls; after that the signal handlers keep the members in step with the controls, so OnOK
// can save the members without reading the controls. InUse decides which table the list shows, and
// m_nSelection is a row of that table, so the two must change together. m_bFilling keeps changes
// made by the code from being taken for choices of the user.
constexpr int kIdList = 1041;
constexpr int kIdSort = 1111;
constexpr int kIdCheckOne = 2217;
constexpr int kIdCheckTwo = 2218;
} // namespace

CDialogOneComboBox::CDialogOneComboBox(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Title"));
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);
    const dlg::OkCancelHelp okCancelHelp = dlg::MakeOkCancelHelp(this, [this] { return m_strHelpTopic; });
    m_pHelp = okCancelHelp.help;
    m_pPreview = dlg::MakeCheck(this, dlg::kIdPreview);
    m_pList = new QComboBox(this);
    SetControlId(m_pList, kIdList);
    // An editable drop-down list; what is typed there is never used, only the chosen item.
    m_pList->setEditable(true);
    // Enter in the edit line must not add an entry: TakeSelection uses the list index as a table
    // row, so the list may hold table rows only.
    m_pList->setInsertPolicy(QComboBox::NoInsert);
    m_pList->setMinimumWidth(170);
    m_pSortLabel = dlg::MakeStatic(this, -1);
    m_pSort = dlg::MakeCheck(this, kIdSort);
    m_pIcon = dlg::MakeSortIcon(this);
    m_pNote = dlg::MakeStatic(this, -1);
    m_pEditOne = dlg::MakeFixedWidthEdit(this, dlg::kIdEditOne, 170);
    m_pEditOneLabel = dlg::MakeStatic(this, -1);
    m_pEditTwo = dlg::MakeFixedWidthEdit(this, dlg::kIdEditTwo, 170);
    m_pEditTwoLabel = dlg::MakeStatic(this, -1);
    m_pCheckOne = dlg::MakeCheck(this, kIdCheckOne);
    m_pCheckTwo = dlg::MakeCheck(this, kIdCheckTwo);

    // Clearing and filling the list also changes the current index; without the flag, those
    // signals would overwrite m_nSelection.
    connect(m_pList, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_bFilling)
            OnSelectionChange();
    });
    // Uses clicked, not toggled, so that setChecked in ToControls does not run OnSortClick.
    connect(m_pSort, &QCheckBox::clicked, this, &CDialogOneComboBox::OnSortClick);
    connect(m_pPreview, &QCheckBox::toggled, this, [this](bool on) { m_bPreview = on ? 1 : 0; });
    connect(m_pCheckOne, &QCheckBox::toggled, this, [this](bool on) { m_bCheckOne = on ? 1 : 0; });
    connect(m_pCheckTwo, &QCheckBox::toggled, this, [this](bool on) { m_bCheckTwo = on ? 1 : 0; });
    connect(m_pEditOne, &QLineEdit::textChanged, this, [this](const QString& t) { m_strEditOne = t; });
    connect(m_pEditTwo, &QLineEdit::textChanged, this, [this](const QString& t) { m_strEditTwo = t; });

    auto* buttons = dlg::ButtonColumn(okCancelHelp, m_pPreview);

    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_pList);
    listRow->addWidget(m_pSortLabel);
    listRow->addWidget(m_pSort);
    listRow->addWidget(m_pIcon);
    listRow->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0, 1, 2);
    grid->addLayout(buttons, 0, 2, 2, 1);
    grid->addLayout(listRow, 1, 0, 1, 2);
    grid->addWidget(m_pNote, 2, 0, 1, 2);
    grid->addWidget(m_pEditOne, 3, 0);
    grid->addWidget(m_pEditOneLabel, 3, 1);
    grid->addWidget(m_pEditTwo, 4, 0);
    grid->addWidget(m_pEditTwoLabel, 4, 1);
    grid->addWidget(m_pCheckOne, 5, 0, 1, 3);
    grid->addWidget(m_pCheckTwo, 6, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    m_pInfo->setMinimumWidth(320);
}

CDialogOneComboBox::~CDialogOneComboBox() = default;

// Gives the table whose row order matches the list as shown. The empty table is static so that the
// returned reference stays valid when the caller has set no items.
const CTableau& CDialogOneComboBox::InUse() const
{
    static const CTableau empty;
    if (m_nSortByName)
        return m_sorted;
    return m_pItems ? *m_pItems : empty;
}

void CDialogOneComboBox::FillList()
{
    m_bFilling = true;
    m_pList->clear();
    const CTableau& items = InUse();
    for (int r = 0; r < m_nItems; ++r)
        m_pList->addItem(items.GetCellText(r, 0));
    m_bFilling = false;
}

// Sets the index and both result strings together. An index outside 0 to m_nItems - 1 is stored as
// it is and clears both strings, so no result of an earlier choice remains.
void CDialogOneComboBox::TakeSelection(int index)
{
    m_nSelection = index;
    const CTableau& items = InUse();
    if (index >= 0 && index < m_nItems) {
        m_strSelectedText = items.GetCellText(index, 0);
        m_strSelectedValue = items.GetCellText(index, 1);
    } else {
        m_strSelectedText.clear();
        m_strSelectedValue.clear();
    }
}

void CDialogOneComboBox::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    m_pInfo->setText(m_strInfo);
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());
    m_pSortLabel->setText(m_strSortLabel);
    m_pSortLabel->setVisible(!m_strSortLabel.isEmpty());
    m_pNote->setText(m_strComboNote);
    m_pNote->setVisible(!m_strComboNote.isEmpty());
    m_pSort->setVisible(m_bShowSort != 0);
    m_pIcon->setVisible(m_bShowSort != 0);
    m_pEditOneLabel->setText(m_strEditOneLabel);
    m_pEditTwoLabel->setText(m_strEditTwoLabel);

    Profile profile;
    // For this box, as for the edit fields and check boxes below, the profile is read only if the
    // control is shown; otherwise the member keeps the caller's value, and OnOK writes that value
    // to the profile.
    if (m_bShowPreview) {
        m_pPreview->setText(m_strPreview);
        m_bPreview = profile.GetInt(m_strSection, QStringLiteral("Preview"), 1);
        // With the caption "Backup" the box starts checked at each opening, whatever state was
        // stored.
        if (m_strPreview == QLatin1String("Backup"))
            m_bPreview = 1;
    }
    m_pPreview->setVisible(m_bShowPreview != 0);
    if (m_bShowEditOne)
        m_strEditOne = profile.GetString(m_strSection, QStringLiteral("EditOneContent"));
    m_pEditOne->setVisible(m_bShowEditOne != 0);
    m_pEditOneLabel->setVisible(m_bShowEditOne != 0);
    if (m_bShowEditTwo)
        m_strEditTwo = profile.GetString(m_strSection, QStringLiteral("EditTwoContent"));
    m_pEditTwo->setVisible(m_bShowEditTwo != 0);
    m_pEditTwoLabel->setVisible(m_bShowEditTwo != 0);
    if (m_bShowCheckOne) {
        m_pCheckOne->setText(m_strCheckOne);
        m_bCheckOne = profile.GetInt(m_strSection, QStringLiteral("CheckBoxStateOne"), 1);
    }
    m_pCheckOne->setVisible(m_bShowCheckOne != 0);
    if (m_bShowCheckTwo) {
        m_pCheckTwo->setText(m_strCheckTwo);
        // m_bCheckTwoOn overrides the stored state; without it a missing entry counts as checked.
        m_bCheckTwo = m_bCheckTwoOn ? 1 : profile.GetInt(m_strSection, QStringLiteral("CheckBoxStateTwo"), 1);
    }
    m_pCheckTwo->setVisible(m_bShowCheckTwo != 0);

    // The sorted copy of the caller's items.
    m_sorted.RemoveAllCells();
    for (int r = 0; m_pItems && r < m_nItems; ++r) {
        m_sorted.SetCellText(r, 0, m_pItems->GetCellText(r, 0));
        m_sorted.SetCellText(r, 1, m_pItems->GetCellText(r, 1));
    }
    // Sorts the copy, which leaves the caller's table in its own order for the unsorted view.
    tableau::ShellSortRows(m_sorted, m_nItems);

    // A stored selection below the list (an empty list stores -1) chooses the first item,
    // which the list shows.
    m_nSelection = std::min(profile.GetInt(m_strSection, QStringLiteral("Selection"), 0), m_nItems - 1);
    // With 5 items, a stored 7 has been cut to 4, and a stored -1 becomes 0 here. With no items
    // the value stays -1, meaning nothing is chosen.
    if (m_nSelection < 0 && m_nItems > 0)
        m_nSelection = 0;
    // Must be set before ToControls, since InUse reads it to choose the table that fills the list.
    m_nSortByName = profile.GetInt(m_strSection, QStringLiteral("FieldSort"), 0) ? 1 : 0;
    ToControls();
}

void CDialogOneComboBox::ToControls()
{
    m_pSort->setChecked(m_nSortByName != 0);
    FillList();
    m_bFilling = true;
    m_pList->setCurrentIndex(m_nSelection >= 0 && m_nSelection < m_nItems ? m_nSelection : (m_nItems > 0 ? 0 : -1));
    m_bFilling = false;
    TakeSelection(m_nSelection >= 0 && m_nSelection < m_nItems ? m_nSelection : -1);
    // The setters below fire the toggled and textChanged handlers, which write these same members;
    // the copies hold the values to be shown apart from those writes.
    const int preview = m_bPreview, one = m_bCheckOne, two = m_bCheckTwo;
    const QString editOne = m_strEditOne, editTwo = m_strEditTwo;
    m_pPreview->setChecked(preview != 0);
    m_pCheckOne->setChecked(one != 0);
    m_pCheckTwo->setChecked(two != 0);
    m_pEditOne->setText(editOne);
    m_pEditTwo->setText(editTwo);
}

void CDialogOneComboBox::OnSelectionChange()
{
    TakeSelection(m_pList->currentIndex());
}

// Changes the order of the list but keeps the chosen item by finding its text again. If "Oak" is
// row 2 of Pine, Ash, Oak, it becomes row 1 of Ash, Oak, Pine, and m_nSelection changes from 2 to
// 1.
void CDialogOneComboBox::OnSortClick()
{
    // Must be read before FillList clears the list.
    const QString chosen = m_pList->itemText(m_pList->currentIndex());
    m_nSortByName = m_pSort->isChecked() ? 1 : 0;
    FillList();
    int index = -1;
    for (int i = 0; i < m_pList->count(); ++i) {
        // The comparison ignores case, and among equal texts the first row in the new order is
        // taken.
        if (m_pList->itemText(i).compare(chosen, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    }
    if (index < 0 && m_pList->count() > 0)
        index = 0;
    m_bFilling = true;
    m_pList->setCurrentIndex(index);
    m_bFilling = false;
    TakeSelection(index);
}

bool CDialogOneComboBox::OnOK()
{
    Profile profile;
    profile.WriteInt(m_strSection, QStringLiteral("Preview"), m_bPreview);
    profile.WriteInt(m_strSection, QStringLiteral("CheckBoxStateOne"), m_bCheckOne);
    profile.WriteInt(m_strSection, QStringLiteral("CheckBoxStateTwo"), m_bCheckTwo);
    profile.WriteInt(m_strSection, QStringLiteral("FieldSort"), m_nSortByName);
    // The index counts rows in the order now shown, so it is meaningful only together with the
    // FieldSort value stored above.
    profile.WriteInt(m_strSection, QStringLiteral("Selection"), m_nSelection);
    profile.WriteString(m_strSection, QStringLiteral("EditOneContent"), m_strEditOne);
    profile.WriteString(m_strSection, QStringLiteral("EditTwoContent"), m_strEditTwo);
    // Derives the result strings from m_nSelection once more, so they agree with it even if the
    // public member was set directly.
    TakeSelection(m_nSelection);
    return true;
}
