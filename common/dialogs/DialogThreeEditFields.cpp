// The three-text dialog.
#include "dialogs/DialogThreeEditFields.h"

#include "dialogs/ControlsInt.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {
// Shows three edit fields below OK and Cancel and moves their texts between controls and members.
// ToControls writes the members into the fields and OnOK reads them back, both with the same
// crossed order of middle and bottom. A change to one of the two needs the same change in the
// other, or two texts trade places on the way through.
constexpr int kIdBottom = 1463;

QLineEdit* MakeEdit(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    SetControlId(edit, id);
    edit->setMinimumWidth(360);
    return edit;
}
} // namespace

CDialogThreeEditFields::CDialogThreeEditFields(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Abbrechen"));
    connect(ok, &QPushButton::clicked, this, &CDialogThreeEditFields::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogThreeEditFields::reject);
    // Created from top to bottom, so that the Tab key follows the order on the screen.
    m_pTop = MakeEdit(this, dlg::kIdEditOne);
    m_pMiddle = MakeEdit(this, dlg::kIdEditTwo);
    m_pBottom = MakeEdit(this, kIdBottom);

    auto* grid = new QGridLayout(this);
    grid->addWidget(ok, 0, 1);
    grid->addWidget(cancel, 1, 1);
    // Row 2 holds no control; its height alone parts the buttons from the fields.
    grid->setRowMinimumHeight(2, 12);
    grid->addWidget(m_pTop, 3, 0, 1, 2);
    grid->addWidget(m_pMiddle, 4, 0, 1, 2);
    grid->addWidget(m_pBottom, 5, 0, 1, 2);
    grid->setColumnStretch(0, 1);
}

CDialogThreeEditFields::~CDialogThreeEditFields() = default;

void CDialogThreeEditFields::ToControls()
{
    m_pTop->setText(m_strFieldOne);
    m_pBottom->setText(m_strFieldTwo);
    m_pMiddle->setText(m_strFieldThree);
}

bool CDialogThreeEditFields::OnOK()
{
    m_strFieldOne = m_pTop->text();
    m_strFieldTwo = m_pBottom->text();
    m_strFieldThree = m_pMiddle->text();
    return true;
}
