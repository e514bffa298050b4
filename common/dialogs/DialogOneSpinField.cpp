// The spin-field dialog.
#include "dialogs/DialogOneSpinField.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"
#include "platform/Num.h"
#include "platform/Profile.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// These numbers are part of the dialog's contract: SetControlId and MakeStatic attach them to the
// widgets, and the header lists most of them. The two arrow buttons have numbers of their own
// beside the number of the spin control that holds them.
constexpr int kIdSpin = 1000;
constexpr int kIdFieldOne = 1001;
constexpr int kIdFieldTwo = 1002;
constexpr int kIdLabelOne = 1003;
constexpr int kIdLabelTwo = 1004;
constexpr int kIdSample = 1005;
constexpr int kIdSpinUp = 1006;
constexpr int kIdSpinDown = 1007;

// Only digits can be typed, so the user cannot enter a sign; an emptied field is accepted as well.
// The validator is a child of the edit and is deleted with it.
QLineEdit* NumberEdit(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    SetControlId(edit, id);
    edit->setAlignment(Qt::AlignRight);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setMaximumWidth(90);
    return edit;
}
} // namespace

CDialogOneSpinField::CDialogOneSpinField(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Title"));
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);
    // The help topic is handed over as a function because the caller fills m_strHelpStem after
    // construction; the stem is read when the function runs, not here.
    const dlg::OkCancelHelp okCancelHelp =
        dlg::MakeOkCancelHelp(this, [this] { return m_strHelpStem + QStringLiteral(".htm"); });
    m_pHelp = okCancelHelp.help;
    m_pSample = dlg::MakeStatic(this, kIdSample);
    m_pFieldOne = NumberEdit(this, kIdFieldOne);
    m_pFieldTwo = NumberEdit(this, kIdFieldTwo);
    m_pLabelOne = dlg::MakeStatic(this, kIdLabelOne);
    m_pLabelTwo = dlg::MakeStatic(this, kIdLabelTwo);

    // The spin control: an up and a down arrow beside the first number.
    m_pSpin = new QWidget(this);
    SetControlId(m_pSpin, kIdSpin);
    auto* spinLayout = new QVBoxLayout(m_pSpin);
    spinLayout->setContentsMargins(0, 0, 0, 0);
    spinLayout->setSpacing(0);
    auto* up = new QToolButton(m_pSpin);
    up->setArrowType(Qt::UpArrow);
    SetControlId(up, kIdSpinUp);
    auto* down = new QToolButton(m_pSpin);
    down->setArrowType(Qt::DownArrow);
    SetControlId(down, kIdSpinDown);
    spinLayout->addWidget(up);
    spinLayout->addWidget(down);
    // The up arrow passes -1 and the down arrow 1, the sign convention of OnSpinStep. The event
    // filter below maps the arrow keys the same way, so both must change together.
    connect(up, &QToolButton::clicked, this, [this] { OnSpinStep(-1); });
    m_pFieldOne->installEventFilter(this);
    connect(down, &QToolButton::clicked, this, [this] { OnSpinStep(1); });

    auto* buttons = dlg::ButtonColumn(okCancelHelp);
    buttons->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0, 1, 3);
    grid->addLayout(buttons, 0, 3, 4, 1);
    grid->addWidget(m_pSample, 1, 0, 1, 3);
    grid->addWidget(m_pFieldOne, 2, 0);
    grid->addWidget(m_pSpin, 2, 1);
    grid->addWidget(m_pLabelOne, 2, 2);
    grid->addWidget(m_pFieldTwo, 3, 0);
    grid->addWidget(m_pLabelTwo, 3, 2);
    grid->setColumnStretch(2, 1);
    m_pInfo->setMinimumWidth(320);
}

CDialogOneSpinField::~CDialogOneSpinField() = default;

// The order matters: the section name is settled before the profile is read, and the numbers and
// m_strCallerSample are in place before ToControls shows them.
void CDialogOneSpinField::OnInitDialog()
{
    if (m_strSection.isEmpty())
        m_strSection = QStringLiteral("DialogOneSpinField");
    // With m_bRemember false the profile is not touched, and the numbers set by the caller stay as
    // the starting values.
    if (m_bRemember) {
        Profile profile;
        m_nFieldOne = profile.GetInt(m_strSection, QStringLiteral("FieldOne"), 0);
        m_nFieldTwo = profile.GetInt(m_strSection, QStringLiteral("FieldTwo"), 0);
    }
    setWindowTitle(m_strCaption);
    m_pInfo->setText(m_strInfo);
    m_pLabelOne->setText(m_strLabelOne);
    m_pLabelTwo->setText(m_strLabelTwo);
    m_pSample->setVisible(!m_strSample.isEmpty());
    m_pFieldTwo->setVisible(!m_strLabelTwo.isEmpty());
    m_pLabelTwo->setVisible(!m_strLabelTwo.isEmpty());
    m_pHelp->setVisible(!m_strHelpStem.isEmpty());
    // ShowSample cuts from this copy, so each preview starts from the whole sample and not from an
    // already shortened label text.
    m_strCallerSample = m_strSample;
    ToControls();
}

void CDialogOneSpinField::ToControls()
{
    m_pFieldOne->setText(QString::number(m_nFieldOne));
    m_pFieldTwo->setText(QString::number(m_nFieldTwo));
    ShowSample(m_nFieldOne);
}

// Shows the sample from position cut on. With the sample "ABCDE", 0 shows all of it, 2 shows
// "CDE", and 5, or any cut outside the text, shows an empty label.
void CDialogOneSpinField::ShowSample(int cut)
{
    m_pSample->setText(cut >= 0 && cut < m_strCallerSample.size() ? m_strCallerSample.mid(cut) : QString());
}

// Starts from the text in the field and not from m_nFieldOne, so a number just typed is the one
// stepped. From 3, delta 1 gives 2 and delta -1 gives 4; from 0, delta 1 stays at 0. The member
// itself changes on OK only.
void CDialogOneSpinField::OnSpinStep(int delta)
{
    int n = num::LeadingInt(m_pFieldOne->text());
    if (delta == 1)
        n = std::max(0, n - 1);
    else if (delta == -1)
        n = n + 1;
    m_pFieldOne->setText(QString::number(n));
    m_pFieldOne->deselect();
    ShowSample(n);
}

bool CDialogOneSpinField::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, since only key events may be treated as QKeyEvent.
    if (watched == m_pFieldOne && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            OnSpinStep(key == Qt::Key_Up ? -1 : 1);
            // Returning true ends the handling of the key here, so the edit does not process it
            // too.
            return true;
        }
    }
    return ui::DialogBase::eventFilter(watched, event);
}

bool CDialogOneSpinField::OnOK()
{
    // The second number is read even when its field is hidden. ToControls filled that field at
    // opening, so a hidden number goes back to the member and, with m_bRemember, to the profile.
    m_nFieldOne = num::LeadingInt(m_pFieldOne->text());
    m_nFieldTwo = num::LeadingInt(m_pFieldTwo->text());
    if (!m_bRemember)
        return true;
    Profile profile;
    profile.WriteInt(m_strSection, QStringLiteral("FieldOne"), m_nFieldOne);
    profile.WriteInt(m_strSection, QStringLiteral("FieldTwo"), m_nFieldTwo);
    return true;
}
