// The options dialog of the list analyses.
#include "dialogs/DialogForLists.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Lays out a message, a labelled value and four option boxes, and carries their contents between
// public members and controls. The caller fills the members first; OnInitDialog then sends them to
// the controls through ToControls, and OnOK reads the two value fields and the boxes back. While
// the dialog is open, m_strValue and m_strValueTwo do not follow the typing.
constexpr int kIdValueTwo = 1463;
} // namespace

CDialogForLists::CDialogForLists(QWidget* parent)
    : CDialogWithOptions(parent)
{
    setWindowTitle(QStringLiteral("Title"));
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);
    m_pLabel = dlg::MakeStatic(this, -1);
    m_pValue = dlg::MakeFixedWidthEdit(this, dlg::kIdEditOne, 170);
    m_pNote = dlg::MakeStatic(this, -1);
    // The topic is handed over as a lambda because the caller sets m_strHelpTopic only after
    // construction; a copy taken here would still be empty.
    const dlg::OkCancelHelp okCancelHelp = dlg::MakeOkCancelHelp(this, [this] { return m_strHelpTopic; });
    m_pHelp = okCancelHelp.help;
    // Has to precede the layout code, which uses m_pPreview and m_pCheck[0] to m_pCheck[3]; this
    // constructor does not set them itself.
    MakeOptionBoxes(4);
    m_pValueTwo = dlg::MakeFixedWidthEdit(this, kIdValueTwo, 100);

    auto* buttons = dlg::ButtonColumn(okCancelHelp, m_pPreview);

    auto* third = new QHBoxLayout;
    third->addWidget(m_pCheck[2]);
    third->addWidget(m_pValueTwo);
    third->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0);
    grid->addLayout(buttons, 0, 1, 3, 1);
    grid->addWidget(m_pLabel, 1, 0);
    grid->addWidget(m_pValue, 2, 0, Qt::AlignLeft);
    grid->addWidget(m_pNote, 3, 0, 1, 2);
    grid->addWidget(m_pCheck[0], 4, 0, 1, 2);
    grid->addWidget(m_pCheck[1], 5, 0, 1, 2);
    grid->addLayout(third, 6, 0, 1, 2);
    grid->addWidget(m_pCheck[3], 7, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    m_pInfo->setMinimumWidth(320);
}

CDialogForLists::~CDialogForLists() = default;

void CDialogForLists::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    ToControls();
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());
    ShowOptionBoxes();
}

void CDialogForLists::ToControls()
{
    m_pInfo->setText(m_strInfo);
    m_pLabel->setText(m_strLabel);
    m_pNote->setText(m_strNote);
    m_pValue->setText(m_strValue);
    m_pValueTwo->setText(m_strValueTwo);
    LabelOptionBoxes();
    MarkOptionBoxes();
}

// Takes both texts exactly as typed, without trimming or checking, so judging them is left to the
// caller.
bool CDialogForLists::OnOK()
{
    m_strValue = m_pValue->text();
    m_strValueTwo = m_pValueTwo->text();
    ReadOptionBoxes();
    return true;
}
