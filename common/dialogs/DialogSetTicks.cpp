// The tick dialog.
#include "dialogs/DialogSetTicks.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"

#include <QGridLayout>
#include <QVBoxLayout>

// Builds all check boxes once and moves their ticks between the caller's int members and the
// controls. The constructor runs before the caller has set a text or a mark, so captions, labels
// and visibility are applied in OnInitDialog. ToControls shows the marks and OnOK writes them
// back; both go through Marks(), whose order ties box k to its member.
CDialogSetTicks::CDialogSetTicks(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Title"));
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);
    // The topic is handed over as a function, because m_strHelpTopic is still empty while the
    // constructor runs.
    const dlg::OkCancelHelp okCancelHelp = dlg::MakeOkCancelHelp(this, [this] { return m_strHelpTopic; });
    m_pHelp = okCancelHelp.help;

    auto* ticks = new QVBoxLayout;
    ticks->setSpacing(0);
    for (int k = 0; k < kTicks; ++k) {
        // Box k has control number 1001 + k, so the last one, k = 16, is 1017. The text given here
        // is replaced in OnInitDialog.
        m_pTick[k] = dlg::MakeCheck(this, 1001 + k, k == 0 ? QStringLiteral("01") : QString());
        ticks->addWidget(m_pTick[k]);
    }
    ticks->addStretch(1);

    auto* buttons = dlg::ButtonColumn(okCancelHelp);
    buttons->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0);
    grid->addLayout(buttons, 0, 1, 2, 1);
    grid->addLayout(ticks, 1, 0);
    grid->setColumnStretch(0, 1);
    m_pInfo->setMinimumWidth(350);
}

CDialogSetTicks::~CDialogSetTicks() = default;

// Entry k must belong to the same box as entry k of the labels and shown lists in OnInitDialog. A
// shorter list would still compile, but the remaining entries would be null and ToControls would
// dereference them.
std::array<int*, CDialogSetTicks::kTicks> CDialogSetTicks::Marks()
{
    return {&m_bTick01, &m_bTick02, &m_bTick03, &m_bTick04, &m_bTick05, &m_bTick06,
            &m_bTick07, &m_bTick08, &m_bTick09, &m_bTick10, &m_bTick11, &m_bTick12,
            &m_bTick13, &m_bTick14, &m_bTick15, &m_bTick16, &m_bTick17};
}

void CDialogSetTicks::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    ToControls();
    const QString* labels[kTicks] = {&m_strTick01, &m_strTick02, &m_strTick03, &m_strTick04, &m_strTick05,
                                     &m_strTick06, &m_strTick07, &m_strTick08, &m_strTick09, &m_strTick10,
                                     &m_strTick11, &m_strTick12, &m_strTick13, &m_strTick14, &m_strTick15,
                                     &m_strTick16, &m_strTick17};
    const bool shown[kTicks] = {m_bShowTick01, m_bShowTick02, m_bShowTick03, m_bShowTick04, m_bShowTick05,
                                m_bShowTick06, m_bShowTick07, m_bShowTick08, m_bShowTick09, m_bShowTick10,
                                m_bShowTick11, m_bShowTick12, m_bShowTick13, m_bShowTick14, m_bShowTick15,
                                m_bShowTick16, m_bShowTick17};
    // Hidden boxes take no room, so every shown box lies inside the window.
    for (int k = 0; k < kTicks; ++k) {
        m_pTick[k]->setText(*labels[k]);
        m_pTick[k]->setVisible(shown[k]);
    }
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());
}

void CDialogSetTicks::ToControls()
{
    m_pInfo->setText(m_strInfo);
    const auto marks = Marks();
    for (int k = 0; k < kTicks; ++k)
        m_pTick[k]->setChecked(*marks[k] != 0);
}

bool CDialogSetTicks::OnOK()
{
    // Hidden boxes are written back too, and a mark comes back as 0 or 1: a 5 set by the caller
    // returns as 1 if the box stays ticked.
    const auto marks = Marks();
    for (int k = 0; k < kTicks; ++k)
        *marks[k] = m_pTick[k]->isChecked() ? 1 : 0;
    return true;
}
