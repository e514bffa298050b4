// The options dialog of the list analyses.
#include "dialogs/DialogForLists.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int kIdChecks[4] = {2217, 2218, 2219, 2220};
constexpr int kIdValueTwo = 1463;
} // namespace

CDialogForLists::CDialogForLists(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Title"));
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);
    m_pLabel = dlg::MakeStatic(this, -1);
    m_pValue = new QLineEdit(this);
    SetControlId(m_pValue, dlg::kIdEditOne);
    m_pValue->setFixedWidth(170);
    m_pNote = dlg::MakeStatic(this, -1);
    const dlg::OkCancelHelp okCancelHelp = dlg::MakeOkCancelHelp(this, [this] { return m_strHelpTopic; });
    m_pHelp = okCancelHelp.help;
    m_pPreview = dlg::MakeCheck(this, dlg::kIdPreview);
    for (int i = 0; i < 4; ++i)
        m_pCheck[i] = dlg::MakeCheck(this, kIdChecks[i]);
    m_pValueTwo = new QLineEdit(this);
    SetControlId(m_pValueTwo, kIdValueTwo);
    m_pValueTwo->setFixedWidth(100);

    auto* buttons = dlg::ButtonColumn(okCancelHelp);
    buttons->addWidget(m_pPreview);
    buttons->addStretch(1);

    auto* third = new QHBoxLayout;
    third->addWidget(m_pCheck[2]);
    third->addWidget(m_pValueTwo);
    third->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0);
    grid->addLayout(buttons, 0, 1, 3, 1);
    grid->addWidget(m_pLabel, 1, 0);
    grid->addWidget(m_pValue, 2, 0, Qt::AlignLeft);
    grid->addWidget(m_pNote, 3, 0, 1, 2);
    grid->addWidget(m_pCheck[0], 4, 0, 1, 2);
    grid->addWidget(m_pCheck[1], 5, 0, 1, 2);
    grid->addLayout(third, 6, 0, 1, 2);
    grid->addWidget(m_pCheck[3], 7, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    m_pInfo->setMinimumWidth(320);
}

CDialogForLists::~CDialogForLists() = default;

void CDialogForLists::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    ToControls();
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());
    m_pPreview->setVisible(m_bShowPreview != 0);
    const bool shown[4] = {m_bShowCheckOne, m_bShowCheckTwo, m_bShowCheckThree, m_bShowCheckFour};
    for (int i = 0; i < 4; ++i)
        m_pCheck[i]->setVisible(shown[i]);
}

void CDialogForLists::ToControls()
{
    m_pInfo->setText(m_strInfo);
    m_pLabel->setText(m_strLabel);
    m_pNote->setText(m_strNote);
    m_pValue->setText(m_strValue);
    m_pValueTwo->setText(m_strValueTwo);
    m_pPreview->setText(m_strPreview);
    m_pPreview->setChecked(m_bPreview != 0);
    const QString labels[4] = {m_strCheckOne, m_strCheckTwo, m_strCheckThree, m_strCheckFour};
    const int marks[4] = {m_bCheckOne, m_bCheckTwo, m_bCheckThree, m_bCheckFour};
    for (int i = 0; i < 4; ++i) {
        m_pCheck[i]->setText(labels[i]);
        m_pCheck[i]->setChecked(marks[i] != 0);
    }
}

bool CDialogForLists::OnOK()
{
    m_strValue = m_pValue->text();
    m_strValueTwo = m_pValueTwo->text();
    m_bPreview = m_pPreview->isChecked() ? 1 : 0;
    int* marks[4] = {&m_bCheckOne, &m_bCheckTwo, &m_bCheckThree, &m_bCheckFour};
    for (int i = 0; i < 4; ++i)
        *marks[i] = m_pCheck[i]->isChecked() ? 1 : 0;
    return true;
}
