// The confirmation-word dialog.
#include "dialogs/DialogOnePassWord.h"

#include "dialogs/ControlsInt.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Asks for a word with masked typing and hands it back in m_strWord. OnInitDialog fills the
// controls from the caller's members, and OnOK stores the text; comparing it with an expected word
// is not done here, so the caller has to do that after OK.
constexpr int kIdHeading = 1095;
}

CDialogOnePassWord::CDialogOnePassWord(QWidget* parent)
    : ui::DialogBase(parent)
{
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    m_pHeading = dlg::MakeStatic(this, kIdHeading);
    m_editWord = new QLineEdit(this);
    SetControlId(m_editWord, dlg::kIdEditOne);
    // Masks only the display; text() still returns the real characters, which OnOK relies on.
    m_editWord->setEchoMode(QLineEdit::Password);
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);

    connect(ok, &QPushButton::clicked, this, &CDialogOnePassWord::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogOnePassWord::reject);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pHeading, 0, 0);
    grid->addWidget(m_editWord, 1, 0);
    grid->addLayout(buttons, 0, 1, 2, 1);
    grid->addWidget(m_pInfo, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    m_pHeading->setMinimumWidth(180);
    setMinimumWidth(300);
}

CDialogOnePassWord::~CDialogOnePassWord() = default;

void CDialogOnePassWord::OnInitDialog()
{
    ToControls();
    setWindowTitle(m_strCaption);
    // Puts the cursor in the word field so that the user can type at once.
    m_editWord->setFocus();
}

void CDialogOnePassWord::ToControls()
{
    // A word already in m_strWord appears masked in the field and is returned unchanged if the
    // user just presses OK.
    m_editWord->setText(m_strWord);
    m_pInfo->setText(m_strInfo);
    m_pHeading->setText(m_strHeading);
}

bool CDialogOnePassWord::OnOK()
{
    // Taken as typed, with case and spaces kept; an empty word is accepted as well.
    m_strWord = m_editWord->text();
    return true;
}
