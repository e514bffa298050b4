// The dialog of a new or copied relevé.
#include "dialogs/DialogReleveCopy.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"
#include "framework/DataExchange.h"
#include "platform/Profile.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kIdFreeText = 1451;
// The rule arrays, Flag() and m_pRule share one index from 0 to 4, so a rule keeps its place in
// all of them.
constexpr int kIdRules[5] = {1747, 1748, 1749, 1750, 1751};
constexpr const char* kSection = "ReleveCopy";
constexpr const char* kEntries[5] = {"DateSpecific", "YearPart", "ShortVersion", "PNoOnly", "RNoElse"};
// These texts contain a non-ASCII letter and are therefore converted with fromUtf8, while the
// plain ASCII profile names go through QLatin1String.
constexpr const char* kRuleTexts[5] = {
    "Date specific: Relevé number = Plot number.Date",
    "Year part only: Relevé number = Plot number.Year",
    "Short version: Relevé number = Plot number.1 (then .2,.3 and so on)",
    "Plot number only: Relevé number = Plot number",
    "else",
};
// Index of the rule "else", the one rule for which the free text field is shown.
constexpr int kElse = 4;
} // namespace

CDialogReleveCopy::CDialogReleveCopy(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);
    m_pLabelOne = dlg::MakeStatic(this, dlg::kIdLabelOne, QStringLiteral("Label field one"));
    m_pFieldOne = new QLineEdit(this);
    SetControlId(m_pFieldOne, dlg::kIdEditOne);
    m_pLabelTwo = dlg::MakeStatic(this, dlg::kIdLabelTwo, QStringLiteral("Label field two"));
    m_pFieldTwo = new QLineEdit(this);
    SetControlId(m_pFieldTwo, dlg::kIdEditTwo);
    // The button group is exclusive by default, so checking one rule unchecks the others.
    // ToControls relies on this and only ever checks a button.
    auto* rules = new QButtonGroup(this);
    for (int k = 0; k < 5; ++k) {
        m_pRule[k] = new QRadioButton(QString::fromUtf8(kRuleTexts[k]), this);
        SetControlId(m_pRule[k], kIdRules[k]);
        rules->addButton(m_pRule[k]);
        connect(m_pRule[k], &QRadioButton::clicked, this, [this, k] { OnRuleClick(k); });
    }
    m_pFreeText = new QLineEdit(this);
    SetControlId(m_pFreeText, kIdFreeText);
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    auto* help = dlg::MakeButton(this, dlg::kIdResourceHelp, QStringLiteral("Help"));
    connect(ok, &QPushButton::clicked, this, &CDialogReleveCopy::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogReleveCopy::reject);
    // The topic is read at the click, so the caller can set m_strHelpTopic after construction.
    connect(help, &QPushButton::clicked, this, [this] { dlg::ShowHelpTopic(m_strHelpTopic); });

    auto* fields = new QVBoxLayout;
    fields->addWidget(m_pLabelOne);
    fields->addWidget(m_pFieldOne);
    fields->addWidget(m_pLabelTwo);
    fields->addWidget(m_pFieldTwo);
    fields->addWidget(dlg::MakeStatic(this, -1, QString::fromUtf8("Relevé number")));
    for (QRadioButton* rule : m_pRule)
        fields->addWidget(rule);
    fields->addWidget(m_pFreeText);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    buttons->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0, 1, 2);
    grid->addLayout(fields, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->setColumnStretch(0, 1);
    m_pInfo->setMinimumWidth(420);
    m_pFieldOne->setMaximumWidth(200);
    m_pFieldTwo->setMaximumWidth(200);
    m_pFreeText->setMaximumWidth(200);
}

CDialogReleveCopy::~CDialogReleveCopy() = default;

// Lets the loops reach the five separately named flags by index. k must be 0 to 4; it is not
// checked.
int* CDialogReleveCopy::Flag(int k)
{
    int* flags[5] = {&m_nDateSpecific, &m_nYearPart, &m_nShortVersion, &m_nPNoOnly, &m_nRNoElse};
    return flags[k];
}

void CDialogReleveCopy::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    Profile profile;
    // The rules come from the profile and replace what the caller set in the flags. Without stored
    // entries the first rule gets 1 and the others 0. The plot number and the date are not read
    // here and stay the caller's.
    for (int k = 0; k < 5; ++k)
        *Flag(k) = profile.GetInt(QLatin1String(kSection), QLatin1String(kEntries[k]), k == 0 ? 1 : 0);
    m_strFreeText = profile.GetString(QLatin1String(kSection), QStringLiteral("RNoFreeText"));
    ToControls();
}

void CDialogReleveCopy::ToControls()
{
    m_pInfo->setText(m_strInfo);
    m_pLabelOne->setText(m_strLabelOne);
    m_pLabelTwo->setText(m_strLabelTwo);
    m_pFieldOne->setText(m_strFieldOne);
    m_pFieldTwo->setText(m_strFieldTwo);
    m_pFreeText->setText(m_strFreeText);
    // One rule is chosen: the first flag set, else the whole date.
    int chosen = 0;
    // Stored flags may hold several nonzero values or none. With 0, 0, 1, 0, 1 the loop stops at
    // index 2; with five zeros chosen stays 0. The flags themselves are not corrected here, but
    // OnRuleClick and OnOK set them from the buttons, which leaves one at 1.
    for (int k = 0; k < 5; ++k)
        if (*Flag(k)) {
            chosen = k;
            break;
        }
    m_pRule[chosen]->setChecked(true);
    // setChecked does not emit clicked, so OnRuleClick does not run and the visibility has to be
    // set here too.
    m_pFreeText->setVisible(chosen == kElse);
}

// Runs after the button group has moved the mark, so reading all the buttons gives 1 for the
// clicked rule and 0 for the rest. The flags follow each click, but the profile is written in OnOK
// only.
void CDialogReleveCopy::OnRuleClick(int k)
{
    for (int j = 0; j < 5; ++j)
        *Flag(j) = m_pRule[j]->isChecked() ? 1 : 0;
    m_pFreeText->setVisible(k == kElse);
}

bool CDialogReleveCopy::OnOK()
{
    // The rule and the free text are stored first; a refused plot number keeps the dialog open.
    m_strFreeText = m_pFreeText->text();
    Profile profile;
    for (int k = 0; k < 5; ++k) {
        *Flag(k) = m_pRule[k]->isChecked() ? 1 : 0;
        profile.WriteInt(QLatin1String(kSection), QLatin1String(kEntries[k]), *Flag(k));
    }
    // The free text is kept even when another rule is chosen, so it is there again when the user
    // returns to "else".
    profile.WriteString(QLatin1String(kSection), QStringLiteral("RNoFreeText"), m_strFreeText);
    CDataExchange dx(this, true);
    // The plot number goes into a local first. If it is refused, for instance with 13 characters
    // where kMaxPlotNumber is 12, m_strFieldOne and m_strFieldTwo keep their earlier values.
    QString plotNumber;
    DDX_Text(&dx, dlg::kIdEditOne, plotNumber);
    DDV_MaxChars(&dx, plotNumber, kMaxPlotNumber);
    if (dx.Failed())
        return false;
    m_strFieldOne = plotNumber;
    // The date is taken over as typed, without a check of its form.
    m_strFieldTwo = m_pFieldTwo->text();
    return true;
}
