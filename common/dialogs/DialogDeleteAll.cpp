// The confirmation of the removal of all filtered records.
#include "dialogs/DialogDeleteAll.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

// Builds a confirmation dialog whose texts and presets come from public members. The constructor
// only creates, connects and lays out the controls; OnInitDialog applies the caption and the
// visibility of the option box and then calls ToControls for the rest. OnOK carries the option
// state and the typed text back into the members.
CDialogDeleteAll::CDialogDeleteAll(QWidget* parent)
    : ui::DialogBase(parent)
{
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);
    m_btnHelp = dlg::MakeButton(this, dlg::kIdResourceHelp, QStringLiteral("Help"));
    m_btnPreview = dlg::MakeCheck(this, dlg::kIdPreview);
    m_pWord = new QLineEdit(this);
    SetControlId(m_pWord, dlg::kIdEditOne);
    m_pWord->setEchoMode(QLineEdit::Password);

    connect(ok, &QPushButton::clicked, this, &CDialogDeleteAll::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogDeleteAll::reject);
    // The topic is read at the click, so it may be set after construction.
    connect(m_btnHelp, &QPushButton::clicked, this, [this] { dlg::ShowHelpTopic(m_strHelpTopic); });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_btnHelp);
    buttons->addSpacing(8);
    buttons->addWidget(m_btnPreview);
    buttons->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0);
    grid->addLayout(buttons, 0, 1, 2, 1);
    grid->addWidget(m_pWord, 1, 0, Qt::AlignLeft);
    grid->setColumnStretch(0, 1);
    m_pInfo->setMinimumSize(400, 120);
    m_pWord->setMinimumWidth(140);
}

CDialogDeleteAll::~CDialogDeleteAll() = default;

void CDialogDeleteAll::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    m_btnPreview->setVisible(m_bShowPreview);
    m_btnHelp->show();
    ToControls();
}

void CDialogDeleteAll::ToControls()
{
    m_pInfo->setText(m_strInfo);
    m_btnPreview->setText(m_strPreview);
    // Any nonzero preset ticks the box, while OnOK hands back just 0 or 1: a preset of 5 left
    // ticked returns as 1.
    m_btnPreview->setChecked(m_bPreview != 0);
    m_pWord->setText(m_strWord);
}

bool CDialogDeleteAll::OnOK()
{
    // A hidden option box still holds its preset, so m_bPreview is written back even when the box
    // was not shown.
    m_bPreview = m_btnPreview->isChecked() ? 1 : 0;
    m_strWord = m_pWord->text();
    return true;
}
