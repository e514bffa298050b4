// The dialog of the from-field and the to-field of a copy.
#include "dialogs/DialogCopyContent.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"
#include "platform/Host.h"
#include "schema/CatalogTypes.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {

using namespace dlg::appendgroup;
constexpr int kIdFrom = 1041;
constexpr int kIdTo = 1044;

QComboBox* MakeSeparatorList(QWidget* parent, int id)
{
    auto* combo = new QComboBox(parent);
    SetControlId(combo, id);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(CDialogCopyContent::SeparatorEntries());
    return combo;
}

void SelectPosition(QComboBox* combo, int position)
{
    if (position >= 0 && position < combo->count())
        combo->setCurrentIndex(position);
}
} // namespace

QStringList CDialogCopyContent::SeparatorEntries()
{
    return dlg::appendgroup::SeparatorEntries();
}

CDialogCopyContent::CDialogCopyContent(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Ersetzen"));
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    m_pHelp = dlg::MakeButton(this, dlg::kIdResourceHelp, QStringLiteral("Help"));
    m_pBackup = dlg::MakeCheck(this, kIdBackup, QStringLiteral("Backup"));
    m_pLabelOne = dlg::MakeStatic(this, dlg::kIdLabelOne, QStringLiteral("Label field one"));
    m_pLabelTwo = dlg::MakeStatic(this, dlg::kIdLabelTwo, QStringLiteral("Label field two"));
    m_pFrom = new QComboBox(this);
    SetControlId(m_pFrom, kIdFrom);
    m_pTo = new QComboBox(this);
    SetControlId(m_pTo, kIdTo);
    m_pAppend = dlg::MakeCheck(this, kIdAppend, QStringLiteral("Append"));
    m_pPrepend = dlg::MakeCheck(this, kIdPrepend, QStringLiteral("Prepend"));
    m_pAppendLabel = dlg::MakeStatic(this, kIdAppendLabel, QStringLiteral("Separator"));
    m_pPrependLabel = dlg::MakeStatic(this, kIdPrependLabel, QStringLiteral("Separator"));
    m_pAppendSeparator = MakeSeparatorList(this, kIdAppendSeparator);
    m_pPrependSeparator = MakeSeparatorList(this, kIdPrependSeparator);
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo, QStringLiteral("Info"));
    m_pPrependLabel->hide();
    m_pPrependSeparator->hide();

    connect(ok, &QPushButton::clicked, this, &CDialogCopyContent::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogCopyContent::reject);
    connect(m_pHelp, &QPushButton::clicked, this, [this] { dlg::ShowHelpTopic(m_strHelpTopic); });
    connect(m_pTo, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_bFilling)
            OnTargetChanged();
    });
    connect(m_pAppend, &QCheckBox::clicked, this, &CDialogCopyContent::OnAppendClicked);
    connect(m_pPrepend, &QCheckBox::clicked, this, &CDialogCopyContent::OnPrependClicked);
    connect(m_pAppendSeparator, &QComboBox::activated, this,
            [this](int index) { m_nSeparatorAppendIndex = index; });
    connect(m_pPrependSeparator, &QComboBox::activated, this,
            [this](int index) { m_nSeparatorPrependIndex = index; });

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pLabelOne, 0, 0, 1, 3);
    grid->addWidget(m_pFrom, 1, 0, 1, 3);
    grid->addWidget(m_pLabelTwo, 2, 0, 1, 3);
    grid->addWidget(m_pTo, 3, 0, 1, 3);
    grid->addWidget(m_pAppend, 4, 0);
    grid->addWidget(m_pAppendLabel, 4, 1);
    grid->addWidget(m_pAppendSeparator, 4, 2);
    grid->addWidget(m_pPrepend, 5, 0);
    grid->addWidget(m_pPrependLabel, 5, 1);
    grid->addWidget(m_pPrependSeparator, 5, 2);
    grid->addWidget(m_pInfo, 6, 0, 1, 4);
    auto* buttons = dlg::ButtonColumn({ok, cancel, m_pHelp});
    buttons->addWidget(m_pBackup);
    buttons->addStretch(1);
    grid->addLayout(buttons, 0, 3, 6, 1);
    grid->setColumnStretch(0, 1);
    m_pInfo->setMinimumSize(420, 90);
}

CDialogCopyContent::~CDialogCopyContent() = default;

void CDialogCopyContent::OnInitDialog()
{
    m_bFilled = false;
    if (!m_pTableauFrom) {
        ui::Message(QStringLiteral("Error 231918: Please, define a TableauFrom-Object for the dialog"));
        return;
    }
    if (!m_pTableauTo) {
        ui::Message(QStringLiteral("Error 231919: Please, define a TableauTo-Object for the dialog"));
        return;
    }
    setWindowTitle(m_strCaption);
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());
    m_pBackup->setVisible(m_bShowBackup);
    m_pBackup->setText(m_strBackup);

    m_bFilling = true;
    m_pFrom->clear();
    for (int row = 0; row < m_nRowsFrom; ++row)
        m_pFrom->addItem(m_pTableauFrom->GetCellText(row, 0));
    m_pTo->clear();
    for (int row = 0; row < m_nRowsTo; ++row)
        m_pTo->addItem(m_pTableauTo->GetCellText(row, 0));
    m_pAppendSeparator->setCurrentIndex(0);
    m_pPrependSeparator->setCurrentIndex(0);
    m_bFilling = false;
    m_bFilled = true;
    ToControls();
}

void CDialogCopyContent::ToControls()
{
    m_pInfo->setText(m_strInfo);
    m_pLabelOne->setText(m_strLabelOne);
    m_pLabelTwo->setText(m_strLabelTwo);
    m_pBackup->setChecked(m_bBackup != 0);
    if (!m_bFilled)
        return;
    m_bFilling = true;
    m_pFrom->setCurrentIndex(m_nIndexFrom >= 0 && m_nIndexFrom < m_pFrom->count() ? m_nIndexFrom : -1);
    m_pTo->setCurrentIndex(m_nIndexTo >= 0 && m_nIndexTo < m_pTo->count() ? m_nIndexTo : -1);
    m_bFilling = false;
    m_pAppend->setChecked(m_bAppend != 0);
    m_pPrepend->setChecked(m_bPrepend != 0);
    CheckTarget();
    SelectPosition(m_pAppendSeparator, m_nSeparatorAppendIndex);
    SelectPosition(m_pPrependSeparator, m_nSeparatorPrependIndex);
}

void CDialogCopyContent::CheckTarget()
{
    const int row = m_pTo->currentIndex();
    m_strTargetCaption = row >= 0 ? m_pTo->currentText() : QString();
    bool allowed = true;
    if (row >= 0 && m_pTableauTo) {
        const int labelKind = m_pTableauTo->GetCellLong(row, 10);
        const int typeClass = m_pTableauTo->GetCellLong(row, 11);
        allowed = labelKind != schema::kLabelCoded && labelKind != schema::kLabelKey
                  && typeClass != schema::kClassBoolean && typeClass != schema::kClassNumber;
    }
    m_bAppendAllowed = allowed;
    m_bPrependAllowed = allowed;
    if (!allowed) {
        m_bAppend = 0;
        m_bPrepend = 0;
        m_pAppend->setChecked(false);
        m_pPrepend->setChecked(false);
    }
    m_pAppend->setVisible(allowed);
    m_pPrepend->setVisible(allowed);
    ShowSeparators();
}

void CDialogCopyContent::ShowSeparators()
{
    const bool append = m_bAppendAllowed && m_pAppend->isChecked();
    const bool prepend = m_bPrependAllowed && m_pPrepend->isChecked();
    m_pAppendLabel->setVisible(append);
    m_pAppendSeparator->setVisible(append);
    m_pPrependLabel->setVisible(prepend);
    m_pPrependSeparator->setVisible(prepend);
}

void CDialogCopyContent::OnTargetChanged()
{
    m_nIndexTo = m_pTo->currentIndex();
    CheckTarget();
}

void CDialogCopyContent::OnAppendClicked()
{
    m_bAppend = m_pAppend->isChecked() ? 1 : 0;
    ShowSeparators();
    if (m_bAppend)
        SelectPosition(m_pAppendSeparator, m_nSeparatorAppendIndex);
}

void CDialogCopyContent::OnPrependClicked()
{
    m_bPrepend = m_pPrepend->isChecked() ? 1 : 0;
    ShowSeparators();
    if (m_bPrepend)
        SelectPosition(m_pPrependSeparator, m_nSeparatorPrependIndex);
}

void CDialogCopyContent::ReadControls()
{
    m_nIndexFrom = m_pFrom->currentIndex();
    m_nIndexTo = m_pTo->currentIndex();
    m_strTargetCaption = m_nIndexTo >= 0 ? m_pTo->currentText() : QString();
    m_bAppend = m_bAppendAllowed && m_pAppend->isChecked() ? 1 : 0;
    m_bPrepend = m_bPrependAllowed && m_pPrepend->isChecked() ? 1 : 0;
    m_bBackup = m_pBackup->isChecked() ? 1 : 0;
    // A typed separator keeps the last chosen position; its text is what counts.
    m_strSeparatorAppend = m_pAppendSeparator->currentText();
    m_strSeparatorPrepend = m_pPrependSeparator->currentText();
    const int append = m_pAppendSeparator->findText(m_strSeparatorAppend, Qt::MatchExactly);
    const int prepend = m_pPrependSeparator->findText(m_strSeparatorPrepend, Qt::MatchExactly);
    if (append >= 0)
        m_nSeparatorAppendIndex = append;
    if (prepend >= 0)
        m_nSeparatorPrependIndex = prepend;
}

bool CDialogCopyContent::OnOK()
{
    if (m_bFilled)
        ReadControls();
    return true;
}
