// The message, the Preview box and the check boxes of the options dialogs.
#include "dialogs/DialogWithOptions.h"

#include "dialogs/ControlsInt.h"

#include <algorithm>

namespace {
constexpr int kIdCheckOne = 2217;
}

CDialogWithOptions::CDialogWithOptions(QWidget* parent)
    : ui::DialogBase(parent)
{
}

CDialogWithOptions::~CDialogWithOptions() = default;

void CDialogWithOptions::MakeOptionBoxes(int checks)
{
    m_nChecks = std::clamp(checks, 0, 4);
    m_pPreview = dlg::MakeCheck(this, dlg::kIdPreview);
    for (int i = 0; i < m_nChecks; ++i)
        m_pCheck[i] = dlg::MakeCheck(this, kIdCheckOne + i);
}

void CDialogWithOptions::ShowOptionBoxes()
{
    m_pPreview->setVisible(m_bShowPreview);
    const bool shown[4] = {m_bShowCheckOne, m_bShowCheckTwo, m_bShowCheckThree, m_bShowCheckFour};
    for (int i = 0; i < m_nChecks; ++i)
        m_pCheck[i]->setVisible(shown[i]);
}

void CDialogWithOptions::LabelOptionBoxes()
{
    m_pPreview->setText(m_strPreview);
    const QString* labels[4] = {&m_strCheckOne, &m_strCheckTwo, &m_strCheckThree, &m_strCheckFour};
    for (int i = 0; i < m_nChecks; ++i)
        m_pCheck[i]->setText(*labels[i]);
}

void CDialogWithOptions::MarkOptionBoxes()
{
    m_pPreview->setChecked(m_bPreview != 0);
    const int marks[4] = {m_bCheckOne, m_bCheckTwo, m_bCheckThree, m_bCheckFour};
    for (int i = 0; i < m_nChecks; ++i)
        m_pCheck[i]->setChecked(marks[i] != 0);
}

void CDialogWithOptions::ReadOptionBoxes()
{
    m_bPreview = m_pPreview->isChecked() ? 1 : 0;
    int* marks[4] = {&m_bCheckOne, &m_bCheckTwo, &m_bCheckThree, &m_bCheckFour};
    for (int i = 0; i < m_nChecks; ++i)
        *marks[i] = m_pCheck[i]->isChecked() ? 1 : 0;
}
