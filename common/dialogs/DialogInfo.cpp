// The information and confirmation dialog.
#include "dialogs/DialogInfo.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"

#include <QApplication>
#include <QGridLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int kIdCheckOne = 2217;
}

CDialogInfo::CDialogInfo(QWidget* parent)
    : ui::DialogBase(parent)
{
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);
    const dlg::OkCancelHelp okCancelHelp = dlg::MakeOkCancelHelp(this, [this] { return m_strHelpTopic; });
    m_pOk = okCancelHelp.ok;
    m_pCancel = okCancelHelp.cancel;
    m_pHelp = okCancelHelp.help;
    m_pPreview = dlg::MakeCheck(this, dlg::kIdPreview);
    for (int i = 0; i < 4; ++i)
        m_pCheck[i] = dlg::MakeCheck(this, kIdCheckOne + i);
    m_pIcon = new QLabel(this);

    auto* buttons = dlg::ButtonColumn(okCancelHelp);
    buttons->addSpacing(8);
    buttons->addWidget(m_pPreview);
    buttons->addStretch(1);

    auto* checks = new QVBoxLayout;
    checks->setSpacing(0);
    for (QCheckBox* box : m_pCheck)
        checks->addWidget(box);

    m_pGrid = new QGridLayout(this);
    m_pGrid->addWidget(m_pIcon, 0, 0, Qt::AlignTop);
    m_pGrid->addWidget(m_pInfo, 0, 1);
    m_pGrid->addLayout(buttons, 0, 2, 2, 1);
    m_pGrid->addLayout(checks, 1, 0, 1, 2);
    m_pGrid->setColumnStretch(1, 1);
}

CDialogInfo::~CDialogInfo() = default;

void CDialogInfo::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    m_pCancel->setVisible(m_bShowCancel);
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());

    QStyle::StandardPixmap standard = QStyle::SP_CustomBase;
    if (m_nIcon == kIconInformation)
        standard = QStyle::SP_MessageBoxInformation;
    else if (m_nIcon == kIconQuestion)
        standard = QStyle::SP_MessageBoxQuestion;
    if (standard != QStyle::SP_CustomBase) {
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        m_pIcon->setPixmap(style()->standardIcon(standard, nullptr, this).pixmap(size, size));
        m_pIcon->show();
    } else {
        m_pIcon->clear();
        m_pIcon->hide();
    }

    if (m_nInfoHeight > 0) {
        // Compact: the message takes the caller's height and the shown boxes follow it.
        m_pInfo->setMinimumSize(300, m_nInfoHeight);
        setMinimumSize(0, 0);
    } else {
        m_pInfo->setMinimumSize(300, 175);
        setMinimumSize(460, 260);
    }
    ToControls();
    // A long box caption widens the dialog instead of being cut.
    setMinimumSize(minimumSize().expandedTo(m_pGrid->minimumSize()));
    adjustSize();
}

void CDialogInfo::ToControls()
{
    m_pInfo->setText(m_strInfo);

    const bool shows[5] = {m_bShowPreview, m_bShowCheckOne, m_bShowCheckTwo, m_bShowCheckThree,
                           m_bShowCheckFour};
    const QString* labels[5] = {&m_strPreview, &m_strCheckOne, &m_strCheckTwo, &m_strCheckThree,
                                &m_strCheckFour};
    const int states[5] = {m_bPreview, m_bCheckOne, m_bCheckTwo, m_bCheckThree, m_bCheckFour};
    QCheckBox* boxes[5] = {m_pPreview, m_pCheck[0], m_pCheck[1], m_pCheck[2], m_pCheck[3]};
    for (int i = 0; i < 5; ++i) {
        boxes[i]->setVisible(shows[i]);
        if (shows[i])
            boxes[i]->setText(*labels[i]);
        boxes[i]->setChecked(states[i] != 0);
    }
}

bool CDialogInfo::OnOK()
{
    m_bPreview = m_pPreview->isChecked() ? 1 : 0;
    m_bCheckOne = m_pCheck[0]->isChecked() ? 1 : 0;
    m_bCheckTwo = m_pCheck[1]->isChecked() ? 1 : 0;
    m_bCheckThree = m_pCheck[2]->isChecked() ? 1 : 0;
    m_bCheckFour = m_pCheck[3]->isChecked() ? 1 : 0;
    return true;
}
