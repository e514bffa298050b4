// The dialog of a field and an output file.
#include "dialogs/DialogCreateFile.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

namespace {
// Lets the user choose one row of a caller's table and name an output file, and hands both back in
// the public members. OnInitDialog makes a sorted copy of the rows, and TableInUse decides whether
// that copy or the caller's table stands behind the list. FillList adds the rows in table order,
// so a list index is also the row number in the table in use; any switch of the table must
// therefore refill the list. The handlers keep the members up to date while the dialog is open,
// and OnOK reads the controls once more.
constexpr int kIdList = 1425;
constexpr int kIdSort = 1486;
constexpr int kIdSortIcon = 1756;
constexpr int kIdFileName = 1431;
}

CDialogCreateFile::CDialogCreateFile(QWidget* parent)
    : ui::DialogBase(parent)
{
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    m_pHelp = dlg::MakeButton(this, dlg::kIdResourceHelp, QStringLiteral("Help"));
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);
    auto* fieldLabel = new QLabel(QStringLiteral("Field of interest"), this);
    m_pList = new QComboBox(this);
    SetControlId(m_pList, kIdList);
    m_pList->setEditable(false);
    m_pSort = dlg::MakeCheck(this, kIdSort);
    m_pSortIcon = dlg::MakeSortIcon(this, kIdSortIcon);
    auto* fileLabel = new QLabel(QStringLiteral("File name"), this);
    m_pFileName = new QLineEdit(this);
    SetControlId(m_pFileName, kIdFileName);
    m_pBrowse = dlg::MakeButton(this, dlg::kIdBrowse, QStringLiteral("Browse"));
    m_pPreview = dlg::MakeCheck(this, dlg::kIdPreview);

    connect(ok, &QPushButton::clicked, this, &CDialogCreateFile::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogCreateFile::reject);
    connect(m_pHelp, &QPushButton::clicked, this, [this] { dlg::ShowHelpTopic(m_strHelpTopic); });
    connect(m_pBrowse, &QPushButton::clicked, this, &CDialogCreateFile::OnBrowse);
    connect(m_pSort, &QCheckBox::clicked, this, &CDialogCreateFile::OnSortClicked);
    connect(m_pPreview, &QCheckBox::clicked, this, &CDialogCreateFile::OnPreviewClicked);
    // In Qt, activated reports choices by the user, not setCurrentIndex calls. Code that sets the
    // index therefore has to update m_strSelectedValue itself, as OnSortClicked does.
    connect(m_pList, &QComboBox::activated, this, &CDialogCreateFile::OnSelectionChanged);
    // A path longer than the field shows its end, the file name; the tip shows it whole.
    connect(m_pFileName, &QLineEdit::textChanged, m_pFileName, &QLineEdit::setToolTip);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_pHelp);
    buttons->addStretch(1);

    auto* sort = new QHBoxLayout;
    sort->addWidget(m_pSort);
    sort->addWidget(m_pSortIcon);
    sort->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0);
    grid->addLayout(buttons, 0, 1);
    grid->addWidget(fieldLabel, 1, 0);
    grid->addWidget(m_pList, 2, 0);
    grid->addLayout(sort, 2, 1);
    grid->addWidget(fileLabel, 3, 0);
    grid->addWidget(m_pFileName, 4, 0);
    grid->addWidget(m_pBrowse, 4, 1);
    grid->addWidget(m_pPreview, 5, 1);
    grid->setColumnStretch(0, 1);
    m_pInfo->setMinimumSize(320, 60);
}

CDialogCreateFile::~CDialogCreateFile() = default;

// Returns a reference, so the case without a caller's table needs an object that outlives the
// call: the static empty table.
const CTableau& CDialogCreateFile::TableInUse() const
{
    static const CTableau empty;
    if (m_nSortByName)
        return m_sorted;
    return m_pItems ? *m_pItems : empty;
}

// Relies on m_nItems being 0 when there is no table, which OnInitDialog ensures. QComboBox makes
// the first added entry current, so both callers set the index they want afterwards.
void CDialogCreateFile::FillList()
{
    const CTableau& table = TableInUse();
    m_pList->clear();
    for (int row = 0; row < m_nItems; ++row)
        m_pList->addItem(table.GetCellText(row, 0));
}

void CDialogCreateFile::EnableFileName()
{
    // Both conditions are needed: with m_bPreviewInsteadOfFile true and m_bPreview 1 the file
    // controls are disabled; with the flag false a tick changes nothing here.
    const bool enabled = !(m_bPreviewInsteadOfFile && m_bPreview != 0);
    m_pFileName->setEnabled(enabled);
    m_pBrowse->setEnabled(enabled);
}

void CDialogCreateFile::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    m_pPreview->setVisible(m_bShowPreview);
    if (m_bShowPreview)
        m_pPreview->setText(m_strPreview);
    m_pSort->setVisible(m_bShowSort);
    m_pSortIcon->setVisible(m_bShowSort);
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());

    // Own copy of the fields, sorted by caption (character codes, case counts).
    std::vector<std::pair<QString, QString>> rows;
    for (int row = 0; m_pItems && row < m_nItems; ++row)
        rows.emplace_back(m_pItems->GetCellText(row, 0), m_pItems->GetCellText(row, 1));
    // Caption and value move as a pair, so a value stays with its caption. Upper case comes before
    // lower case: "Zone" sorts before "area". Equal captions keep the caller's order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m_sorted.RemoveAllCells();
    for (int row = 0; row < int(rows.size()); ++row) {
        m_sorted.SetCellText(row, 0, rows[row].first);
        m_sorted.SetCellText(row, 1, rows[row].second);
    }
    // Without a table a count set by the caller would have no rows behind it. This must precede
    // ToControls, whose list filling and range check use m_nItems.
    if (!m_pItems)
        m_nItems = 0;
    // m_nSelection counts in the order shown. With m_nSortByName set, 0 means the first row of
    // m_sorted, so the sorted copy has to be ready before this line.
    m_strSelectedValue = m_nSelection >= 0 ? TableInUse().GetCellText(m_nSelection, 1) : QString();
    ToControls();
    m_pFileName->setFocus();
}

void CDialogCreateFile::ToControls()
{
    m_pInfo->setText(m_strInfo);
    m_pFileName->setText(m_strFileName);
    // Moves the cursor to the end without selecting, which scrolls the end of a long path into
    // view.
    m_pFileName->end(false);
    m_pPreview->setChecked(m_bPreview != 0);
    m_pSort->setChecked(m_nSortByName != 0);
    FillList();
    // An index outside the list shows no choice: with 5 entries, 4 is accepted and 5 becomes -1.
    m_pList->setCurrentIndex(m_nSelection >= 0 && m_nSelection < m_nItems ? m_nSelection : -1);
    EnableFileName();
}

void CDialogCreateFile::OnSelectionChanged(int index)
{
    m_nSelection = index;
    m_strSelectedValue = index >= 0 ? TableInUse().GetCellText(index, 1) : QString();
}

void CDialogCreateFile::OnSortClicked()
{
    // The caption is kept because the same index means another row after the switch. With captions
    // "b", "a" and "b" chosen, index 0 becomes index 1 in the sorted list.
    const QString chosen = m_pList->currentText();
    m_nSortByName = m_pSort->isChecked() ? 1 : 0;
    FillList();
    int index = m_pList->findText(chosen, Qt::MatchFixedString);     // whole text, any case
    if (index < 0 && m_nItems > 0)
        index = 0;
    // If nothing was chosen before, the search text is empty and normally finds nothing, so the
    // first entry is taken; an empty list stays at -1.
    m_pList->setCurrentIndex(index);
    OnSelectionChanged(index);
}

void CDialogCreateFile::OnPreviewClicked()
{
    m_bPreview = m_pPreview->isChecked() ? 1 : 0;
    EnableFileName();
}

void CDialogCreateFile::OnBrowse()
{
    // Takes over what was typed first, so m_strFileName agrees with the field even if no path is
    // chosen.
    m_strFileName = m_pFileName->text();
    ui::FileRequest request;
    request.save = true;                // names the output file
    request.fileName = QStringLiteral("*.txt");
    request.defaultSuffix = QStringLiteral("txt");
    request.confirmOverwrite = true;
    const QString path = ui::host().ChooseFile(request);
    if (path.isEmpty())
        return;
    m_strFileName = path;
    m_pFileName->setText(path);
    m_pFileName->end(false);
}

// Accepts any input: an empty file name or a selection of -1 with an empty value reaches the
// caller, who has to deal with it.
bool CDialogCreateFile::OnOK()
{
    m_nSelection = m_pList->currentIndex();
    m_strSelectedValue = m_nSelection >= 0 ? TableInUse().GetCellText(m_nSelection, 1) : QString();
    m_strFileName = m_pFileName->text();
    m_bPreview = m_pPreview->isChecked() ? 1 : 0;
    m_nSortByName = m_pSort->isChecked() ? 1 : 0;
    return true;
}
