// The one-value dialog.
#include "dialogs/DialogOneEditField.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>


// Asks for one line of text and passes it, with the option box states, between the caller's
// members and the controls. The caller sets the members before opening; OnInitDialog shows them
// through ToControls and then settles visibility and size, and OnOK copies the entries back.
CDialogOneEditField::CDialogOneEditField(QWidget* parent)
    : CDialogWithOptions(parent)
{
    setWindowTitle(QStringLiteral("Title"));
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);
    m_pValue = dlg::MakeFixedWidthEdit(this, dlg::kIdEditOne, 170);
    m_pNote = dlg::MakeStatic(this, -1);
    const dlg::OkCancelHelp okCancelHelp = dlg::MakeOkCancelHelp(this, [this] { return m_strHelpTopic; });
    m_pHelp = okCancelHelp.help;
    MakeOptionBoxes(3);

    auto* buttons = dlg::ButtonColumn(okCancelHelp, m_pPreview);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0);
    grid->addLayout(buttons, 0, 1, 2, 1);
    grid->addWidget(m_pValue, 1, 0, Qt::AlignLeft);
    grid->addWidget(m_pNote, 2, 0, 1, 2);
    // Three boxes were requested above, so the loop stops at index 2; they take grid rows 3 to 5,
    // below the note.
    for (int i = 0; i < 3; ++i)
        grid->addWidget(m_pCheck[i], 3 + i, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    m_pInfo->setMinimumWidth(320);
}

CDialogOneEditField::~CDialogOneEditField() = default;

void CDialogOneEditField::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    ToControls();
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());
    ShowOptionBoxes();
    // A height of 0 or less leaves position and size to the layout and the window system.
    if (m_nWindowHeight > 0) {
        move(10, 10);
        resize(430, m_nWindowHeight);
    }
}

void CDialogOneEditField::ToControls()
{
    m_pInfo->setText(m_strInfo);
    m_pNote->setText(m_strNote);
    m_pValue->setText(m_strValue);
    LabelOptionBoxes();
    MarkOptionBoxes();
}

bool CDialogOneEditField::OnOK()
{
    // An empty field is accepted too and gives an empty m_strValue.
    m_strValue = m_pValue->text();
    ReadOptionBoxes();
    return true;
}
