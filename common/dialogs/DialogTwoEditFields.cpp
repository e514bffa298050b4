// The two-text dialog.
#include "dialogs/DialogTwoEditFields.h"

#include "dialogs/ControlsInt.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CDialogTwoEditFields::CDialogTwoEditFields(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo, QStringLiteral("Infotext"));
    m_pLabelOne = dlg::MakeStatic(this, dlg::kIdLabelOne, QStringLiteral("Label field one"));
    m_editOne = new QLineEdit(this);
    SetControlId(m_editOne, dlg::kIdEditOne);
    m_pLabelTwo = dlg::MakeStatic(this, dlg::kIdLabelTwo, QStringLiteral("Label field two"));
    m_editTwo = new QLineEdit(this);
    SetControlId(m_editTwo, dlg::kIdEditTwo);
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &CDialogTwoEditFields::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogTwoEditFields::reject);

    auto* fields = new QVBoxLayout;
    fields->addWidget(m_pLabelOne);
    fields->addWidget(m_editOne);
    fields->addWidget(m_pLabelTwo);
    fields->addWidget(m_editTwo);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0, 1, 2);
    grid->addLayout(fields, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->setColumnStretch(0, 1);
    m_pInfo->setMinimumWidth(380);
    m_editOne->setMinimumWidth(180);
}

CDialogTwoEditFields::~CDialogTwoEditFields() = default;

void CDialogTwoEditFields::OnInitDialog()
{
    ToControls();
    setWindowTitle(m_strCaption);
}

void CDialogTwoEditFields::ToControls()
{
    m_editOne->setText(m_strOne);
    m_editTwo->setText(m_strTwo);
    m_pInfo->setText(m_strInfo);
    m_pLabelOne->setText(m_strLabelOne);
    m_pLabelTwo->setText(m_strLabelTwo);
}

bool CDialogTwoEditFields::OnOK()
{
    m_strOne = m_editOne->text();
    m_strTwo = m_editTwo->text();
    return true;
}
