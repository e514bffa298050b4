// The modeless progress window.
#include "dialogs/DialogWorkInProcess.h"

#include "dialogs/ControlsInt.h"

#include <QGridLayout>
#include <QProgressBar>

namespace {

constexpr int kIdProgress = 1;
constexpr int kIdTopRight = 2;
constexpr int kIdBottomRight = 3;
constexpr int kIdBottomMiddle = 4;
constexpr int kIdLineOne = 5;
constexpr int kIdLineTwo = 6;

QLabel* MakeStatus(QWidget* parent, int id)
{
    QLabel* label = dlg::MakeStatic(parent, id);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

CDialogWorkInProcess::CDialogWorkInProcess(QWidget* parent)
    : ui::DialogBase(parent)
{
    m_pLineOne = dlg::MakeStatic(this, kIdLineOne);
    m_pLineTwo = dlg::MakeStatic(this, kIdLineTwo);
    m_pLineOne->setWordWrap(false);
    m_pLineTwo->setWordWrap(false);
    m_pTopRight = MakeStatus(this, kIdTopRight);
    m_progress = new QProgressBar(this);
    SetControlId(m_progress, kIdProgress);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_pBottomRight = MakeStatus(this, kIdBottomRight);
    m_pBottomMiddle = MakeStatus(this, kIdBottomMiddle);
    m_pCancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    connect(m_pCancel, &QPushButton::clicked, this, &CDialogWorkInProcess::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pLineOne, 0, 0, 1, 3);
    grid->addWidget(m_pLineTwo, 1, 0, 1, 2);
    grid->addWidget(m_pTopRight, 1, 2);
    grid->addWidget(m_progress, 2, 0, 1, 3);
    grid->addWidget(m_pBottomMiddle, 3, 1);
    grid->addWidget(m_pBottomRight, 3, 2);
    grid->addWidget(m_pCancel, 4, 2, Qt::AlignRight);
    grid->setColumnMinimumWidth(0, 90);
    grid->setColumnMinimumWidth(1, 200);
    grid->setColumnMinimumWidth(2, 200);
    setModal(false);
}

CDialogWorkInProcess::~CDialogWorkInProcess() = default;

bool CDialogWorkInProcess::Create()
{
    BeginRun();
    RunInit();
    show();
    return true;
}

void CDialogWorkInProcess::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    ToControls();
    m_pCancel->show();
}

void CDialogWorkInProcess::ToControls()
{
    m_pLineOne->setText(m_strLineOne);
    m_pLineTwo->setText(m_strLineTwo);
    m_pTopRight->setText(m_strTopRight);
    m_pBottomMiddle->setText(m_strBottomMiddle);
    m_pBottomRight->setText(m_strBottomRight);
}

bool CDialogWorkInProcess::UpdateData(bool bSaveAndValidate)
{
    if (!bSaveAndValidate) {
        ToControls();
        return true;
    }
    m_strLineOne = m_pLineOne->text();
    m_strLineTwo = m_pLineTwo->text();
    m_strTopRight = m_pTopRight->text();
    m_strBottomMiddle = m_pBottomMiddle->text();
    m_strBottomRight = m_pBottomRight->text();
    return true;
}

void CDialogWorkInProcess::reject()
{
    ui::host().RequestCancel();
    if (m_pOwner)
        return;                 // the owner's run ends and takes the window with it
    ui::DialogBase::reject();
}
