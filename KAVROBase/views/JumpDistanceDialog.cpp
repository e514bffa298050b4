#include "JumpDistanceDialog.h"

#include "app/KAVROBaseApp.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shellui {

CDialogOneEditField::CDialogOneEditField(QWidget* parent) : ui::DialogBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_info = new QLabel(this);
    m_info->setWordWrap(true);
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("1448"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDialogOneEditField::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDialogOneEditField::reject);
    connect(m_help, &QPushButton::clicked, this, [this] {
        if (CKAVROBaseApp* app = CKAVROBaseApp::Get())
            app->ShowHelpTopic(m_strHelpTopic);
    });
    layout->addWidget(m_info);
    layout->addWidget(m_note);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
}

void CDialogOneEditField::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    m_info->setText(m_strInfo);
    m_note->setText(m_strNote);
    m_help->setVisible(!m_strHelpTopic.isEmpty());
    ToControls();
}

void CDialogOneEditField::ToControls() { m_edit->setText(m_strValue); }

bool CDialogOneEditField::OnOK()
{
    m_strValue = m_edit->text();
    return true;
}

} // namespace shellui
