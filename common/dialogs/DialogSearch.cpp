// The search dialog.
#include "dialogs/DialogSearch.h"

#include "dialogs/ControlsInt.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Shows the caller's rows in a list, with a value field and an optional check box, and hands the
// result back through public members. Opening fills the list and copies the members to the
// controls. A new choice reads the controls back, looks up the text shown beside the list and
// writes everything out again; OK reads the controls a last time. While the code itself changes
// the list, m_bFilling keeps the change handler from running.
constexpr int kIdValue = 1092;
constexpr int kIdInfoOne = 1095;
constexpr int kIdList = 1425;
constexpr int kIdChoiceInfo = 1487;
constexpr int kIdCheck = 2114;
} // namespace

CDialogSearch::CDialogSearch(QWidget* parent)
    : ui::DialogBase(parent)
{
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    m_pInfo = dlg::MakeStatic(this, kIdInfoOne);
    m_pList = new QComboBox(this);
    SetControlId(m_pList, kIdList);
    m_pChoiceInfo = dlg::MakeStatic(this, kIdChoiceInfo);
    m_pValue = new QLineEdit(this);
    SetControlId(m_pValue, kIdValue);
    m_pCheck = dlg::MakeCheck(this, kIdCheck, QStringLiteral("exact match"));
    m_pInfoTwo = dlg::MakeStatic(this, dlg::kIdInfo);

    connect(ok, &QPushButton::clicked, this, &CDialogSearch::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogSearch::reject);
    connect(m_pList, &QComboBox::currentIndexChanged, this, [this] {
        // Adding the first entry to an empty list already changes the index. Unguarded, that would
        // run FromControls and replace the caller's m_nChoice with 0.
        if (!m_bFilling)
            OnSelectChoice();
    });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0, 1, 2);
    grid->addLayout(buttons, 0, 2);
    grid->addWidget(m_pList, 1, 0);
    grid->addWidget(m_pChoiceInfo, 1, 1, 1, 2);
    grid->addWidget(m_pValue, 2, 0);
    grid->addWidget(m_pCheck, 2, 1, 1, 2);
    grid->addWidget(m_pInfoTwo, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    m_pList->setMinimumWidth(180);
    m_pInfo->setMinimumWidth(300);
    dlg::SetTabOrder(this, {ui::kIdOk, ui::kIdCancel, kIdValue, kIdList, kIdCheck});
}

CDialogSearch::~CDialogSearch() = default;

QString CDialogSearch::ChoiceInfo(int row) const
{
    if (!m_pChoices || row < 0 || row >= m_nChoices)
        return QString();
    return m_pChoices->GetCellText(row, 1);
}

void CDialogSearch::OnInitDialog()
{
    m_bFilling = true;
    m_pList->clear();
    for (int r = 0; m_pChoices && r < m_nChoices; ++r)
        m_pList->addItem(m_pChoices->GetCellText(r, 0));
    m_bFilling = false;
    // Must precede ToControls, which writes this text beside the list.
    m_strChoiceInfo = ChoiceInfo(m_nChoice);
    ToControls();
    setWindowTitle(m_strCaption);
    m_pValue->setFocus();
    m_pValue->selectAll();
    if (m_strCheckLabel.isEmpty()) {
        m_pCheck->hide();
    } else {
        m_pCheck->setText(m_strCheckLabel);
        m_pCheck->show();
    }
}

void CDialogSearch::ToControls()
{
    m_bFilling = true;
    m_pValue->setText(m_strValue);
    m_pInfo->setText(m_strInfo);
    m_pInfoTwo->setText(m_strInfoTwo);
    // The texts keep their own line breaks: each label is as wide as its longest line.
    for (QLabel* info : {m_pInfo, m_pInfoTwo}) {
        int widest = 0;
        for (const QString& line : info->text().split(u'\n'))
            widest = std::max(widest, info->fontMetrics().horizontalAdvance(line));
        // With no margin, a longest line of 340 pixels gives 344 for either label; one of 120
        // gives 300 for the upper and 124 for the lower.
        info->setMinimumWidth(std::max(info == m_pInfo ? 300 : 0, widest + 2 * info->margin() + 4));
    }
    // An index outside the list selects nothing: with 3 entries, 5 becomes -1.
    m_pList->setCurrentIndex(m_nChoice >= 0 && m_nChoice < m_pList->count() ? m_nChoice : -1);
    m_pChoiceInfo->setText(m_strChoiceInfo);
    m_pCheck->setChecked(m_bCheck != 0);
    m_bFilling = false;
}

void CDialogSearch::FromControls()
{
    m_strValue = m_pValue->text();
    m_nChoice = m_pList->currentIndex();
    m_bCheck = m_pCheck->isChecked() ? 1 : 0;
}

void CDialogSearch::OnSelectChoice()
{
    // Read first, because ToControls writes all fields back and would otherwise undo a value typed
    // or a box ticked since the last read.
    FromControls();
    m_strChoiceInfo = ChoiceInfo(m_nChoice);
    ToControls();
}

bool CDialogSearch::OnOK()
{
    FromControls();
    return true;
}
