// The information and confirmation dialog.
#include "dialogs/DialogInfo.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"

#include <QApplication>
#include <QGridLayout>
#include <QStyle>
#include <QVBoxLayout>

// Shows a message with an optional icon, Cancel, Help and check boxes, and sizes itself to what is
// visible. The constructor makes the controls once; OnInitDialog shows or hides them according to
// the members the caller has set, fills them through ToControls and fixes the dialog's size last.
// On OK the option box states are read back, nothing else.
CDialogInfo::CDialogInfo(QWidget* parent)
    : CDialogWithOptions(parent)
{
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);
    const dlg::OkCancelHelp okCancelHelp = dlg::MakeOkCancelHelp(this, [this] { return m_strHelpTopic; });
    m_pOk = okCancelHelp.ok;
    m_pCancel = okCancelHelp.cancel;
    m_pHelp = okCancelHelp.help;
    MakeOptionBoxes(4);
    m_pIcon = new QLabel(this);

    auto* buttons = dlg::ButtonColumn(okCancelHelp, m_pPreview, 8);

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

    // SP_CustomBase stands for "no icon" here: when m_nIcon is neither 64 nor 32 it stays in
    // place, and the icon label is emptied and hidden below.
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
        // Removes the dialog's own lower limit so that it can shrink around a short message. With
        // m_nInfoHeight 40 the text needs 300 by 40 and the grid decides the rest; with 0 the
        // limit is 460 by 260.
        setMinimumSize(0, 0);
    } else {
        m_pInfo->setMinimumSize(300, 175);
        setMinimumSize(460, 260);
    }
    // Must come before the size is worked out, because the texts and visible boxes set here
    // determine the grid's minimum size.
    ToControls();
    // A long box caption widens the dialog instead of being cut.
    setMinimumSize(minimumSize().expandedTo(m_pGrid->minimumSize()));
    adjustSize();
}

void CDialogInfo::ToControls()
{
    m_pInfo->setText(m_strInfo);
    ShowOptionBoxes();
    LabelOptionBoxes();
    MarkOptionBoxes();
}

bool CDialogInfo::OnOK()
{
    ReadOptionBoxes();
    return true;
}
