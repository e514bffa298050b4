// The radio-button dialog.
#include "dialogs/DialogRadioButtons.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"
#include "platform/Profile.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The arrays here, Mark() and the label and visibility lists in OnInitDialog share one index: 0 to
// 3 are group one, 4 and 5 group two. A change of order or count has to be made in all of them.
constexpr int kIdRadio[6] = {1001, 1002, 1003, 1004, 2001, 2002};
constexpr int kIdGroupOne = 3001;
constexpr int kIdGroupTwo = 3002;
constexpr const char* kEntries[6] = {"RadioButton_1_1", "RadioButton_1_2", "RadioButton_1_3",
                                     "RadioButton_1_4", "RadioButton_2_1", "RadioButton_2_2"};
// Used for entries missing from the profile: the first button of each group is then marked.
constexpr int kDefaults[6] = {1, 0, 0, 0, 1, 0};

int GroupOf(int k)
{
    return k < 4 ? 0 : 1;
}
} // namespace

CDialogRadioButtons::CDialogRadioButtons(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Title"));
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);
    // The topic is read through the function, because m_strHelpTopic is set by the caller after
    // construction.
    const dlg::OkCancelHelp okCancelHelp = dlg::MakeOkCancelHelp(this, [this] { return m_strHelpTopic; });
    m_pCancel = okCancelHelp.cancel;
    m_pHelp = okCancelHelp.help;
    m_pPreview = dlg::MakeCheck(this, dlg::kIdPreview, QStringLiteral("Preview"));
    m_pGroupOne = dlg::MakeStatic(this, kIdGroupOne);
    m_pGroupTwo = dlg::MakeStatic(this, kIdGroupTwo);
    QFont bold = font();
    bold.setBold(true);
    m_pGroupOne->setFont(bold);
    m_pGroupTwo->setFont(bold);

    auto* choices = new QVBoxLayout;
    choices->setSpacing(0);
    choices->addWidget(m_pGroupOne);
    for (int k = 0; k < 6; ++k) {
        // The dialog sets the marks itself.
        m_pRadio[k] = new QRadioButton(this);
        // All six buttons have the same parent, so Qt's automatic exclusion would treat them as
        // one group, and a choice in group two would clear the one in group one. OnRadioClick does
        // the exclusion per group instead.
        m_pRadio[k]->setAutoExclusive(false);
        SetControlId(m_pRadio[k], kIdRadio[k]);
        connect(m_pRadio[k], &QRadioButton::clicked, this, [this, k] { OnRadioClick(k); });
        // Index 4 is the first button of group two, so the gap and the second title go in before
        // it.
        if (k == 4) {
            choices->addSpacing(15);
            choices->addWidget(m_pGroupTwo);
        }
        choices->addWidget(m_pRadio[k]);
    }
    choices->addStretch(1);

    auto* buttons = dlg::ButtonColumn(okCancelHelp, m_pPreview);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0);
    grid->addLayout(buttons, 0, 1, 2, 1);
    grid->addLayout(choices, 1, 0);
    grid->setColumnStretch(0, 1);
    m_pInfo->setMinimumWidth(350);
}

CDialogRadioButtons::~CDialogRadioButtons() = default;

// Gives the loops access by index to the separately named public members. k must be 0 to 5; it is
// not checked.
int* CDialogRadioButtons::Mark(int k)
{
    int* marks[6] = {&m_bRadio11, &m_bRadio12, &m_bRadio13, &m_bRadio14, &m_bRadio21, &m_bRadio22};
    return marks[k];
}

void CDialogRadioButtons::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    m_pInfo->setText(m_strInfo);
    m_pInfo->setMinimumHeight(m_nInfoHeight > 0 ? m_nInfoHeight : 100);
    m_pGroupOne->setText(m_strGroupOne);
    m_pGroupTwo->setText(m_strGroupTwo);
    // The second title is shown only if at least one button of its group is.
    m_pGroupTwo->setVisible(m_bShowRadio21 || m_bShowRadio22);
    m_pCancel->setVisible(m_bShowCancel);
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());
    m_pPreview->setText(m_strPreview);
    m_pPreview->setVisible(m_bShowPreview);
    const QString labels[6] = {m_strRadio11, m_strRadio12, m_strRadio13, m_strRadio14, m_strRadio21, m_strRadio22};
    const bool shown[6] = {m_bShowRadio11, m_bShowRadio12, m_bShowRadio13, m_bShowRadio14, m_bShowRadio21, m_bShowRadio22};
    Profile profile;
    // Marks of hidden buttons are loaded as well. Any nonzero profile value becomes 1.
    for (int k = 0; k < 6; ++k) {
        m_pRadio[k]->setText(labels[k]);
        m_pRadio[k]->setVisible(shown[k]);
        *Mark(k) = profile.GetInt(m_strSection, QLatin1String(kEntries[k]), kDefaults[k]) ? 1 : 0;
    }
    // Preview starts unchecked at each opening, whatever the caller put into the member.
    m_bPreview = 0;
    ToControls();
}

void CDialogRadioButtons::ToControls()
{
    m_pInfo->setText(m_strInfo);
    m_pPreview->setChecked(m_bPreview != 0);
    for (int k = 0; k < 6; ++k)
        m_pRadio[k]->setChecked(*Mark(k) != 0);
}

// Sets the whole group of the clicked button anew. Without automatic exclusion a click on a marked
// button would unmark it; setting j == k marks it again. A click on 5 clears 4, marks 5 and leaves
// 0 to 3 alone. setChecked does not emit clicked, so this does not call itself.
void CDialogRadioButtons::OnRadioClick(int k)
{
    for (int j = 0; j < 6; ++j)
        if (GroupOf(j) == GroupOf(k))
            m_pRadio[j]->setChecked(j == k);
}

// All six marks are stored, hidden ones included: with only group one shown and an empty profile
// section, OK still writes 1 for "RadioButton_2_1", its default.
bool CDialogRadioButtons::OnOK()
{
    Profile profile;
    for (int k = 0; k < 6; ++k) {
        *Mark(k) = m_pRadio[k]->isChecked() ? 1 : 0;
        profile.WriteInt(m_strSection, QLatin1String(kEntries[k]), *Mark(k));
    }
    m_bPreview = m_pPreview->isChecked() ? 1 : 0;
    profile.WriteInt(m_strSection, QStringLiteral("Preview"), m_bPreview);
    return true;
}
