#include "ObservatoryDialogBase.h"

#include "analyse/commands/DialogPlacement.h"

#include "dialogs/Help.h"
#include "platform/Profile.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <QPushButton>

using namespace speciesanalyses::place;

CObservatoryDialogBase::CObservatoryDialogBase(QWidget* parent) : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Title"));
    setFont(DialogFont());
}

CObservatoryDialogBase::~CObservatoryDialogBase() = default;

int CObservatoryDialogBase::BuildObservatoryControls(int previewTopWithoutHelp)
{
    const int y = m_nListTop > 0 ? m_nListTop : 100;
    auto* info = Label(this, m_strInfo, 10, 10, 367, y + 10);
    info->setWordWrap(true);
    auto* ok = At<QPushButton>(this, 1, 370, 10, 430, 32);
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = At<QPushButton>(this, 2, 370, 35, 430, 57);
    cancel->setText(QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    const bool help = !m_strHelpTopic.isEmpty();
    const int helpTop = help ? 60 : 35;
    auto* helpButton = At<QPushButton>(this, 57670, 370, helpTop, 430, helpTop + 22);
    helpButton->setText(QStringLiteral("Help"));
    helpButton->setVisible(help);
    connect(helpButton, &QPushButton::clicked, this, [this] { dlg::ShowHelpTopic(m_strHelpTopic); });
    m_pPreview = Box(this, 1485, m_strPreviewCaption, 370, help ? 85 : previewTopWithoutHelp, 450, 18);
    m_pPreview->setVisible(m_bShowPreview != 0);
    connect(m_pPreview, &QCheckBox::clicked, this, [this] { m_bPreview = m_pPreview->isChecked() ? 1 : 0; });
    m_pList = At<QComboBox>(this, 1041, 10, y, 180, y + 22);
    m_pList->setEditable(true);
    connect(m_pList, qOverload<int>(&QComboBox::activated), this, [this](int row) { SelectObservatory(row); });
    Label(this, m_strLabelOne, 182, y + 3, 210, y + 20);
    const bool second = !m_strLabelTwo.isEmpty();
    QLabel* two = second ? Label(this, m_strLabelTwo, 10, y + 25, 365, y + 45) : Label(this, QString(), 10, y, 365, y + 25);
    two->setVisible(second);
    return second ? y + 45 : y + 25;
}

void CObservatoryDialogBase::InitObservatoryControls(Profile& profile)
{
    setWindowTitle(m_strCaption);
    if (m_bShowPreview) {
        m_bPreview = profile.GetInt(m_strSection, QStringLiteral("Preview"), 1);
        m_pPreview->setChecked(m_bPreview != 0);
    }
    int selection = profile.GetInt(m_strSection, QStringLiteral("Selection"), 0);
    if (selection > m_nObservatories - 1)
        selection = m_nObservatories - 1;
    m_pList->clear();
    for (int r = 0; m_pObservatories && r < m_nObservatories; ++r)
        m_pList->addItem(m_pObservatories->GetCellText(r, 0));
    SelectObservatory(selection);
}

void CObservatoryDialogBase::SaveObservatoryControls(Profile& profile) const
{
    profile.WriteInt(m_strSection, QStringLiteral("Preview"), m_bPreview);
    profile.WriteInt(m_strSection, QStringLiteral("Selection"), m_nSelection);
}

void CObservatoryDialogBase::SelectObservatory(int row)
{
    if (!m_pObservatories || row < 0 || row >= m_nObservatories)
        return;
    m_nSelection = row;
    m_strSelectedText = m_pObservatories->GetCellText(row, 0);
    m_strSelectedID = m_pObservatories->GetCellText(row, 1);
    m_pList->setCurrentIndex(row);
}
