// The cross-query dialog.
#include "dialogs/CrossQueryDialog.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"
#include "platform/Host.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int kIdSpecies = 1434;
constexpr int kIdInputFromFile = 1429;
constexpr int kIdFileName = 1431;
constexpr int kIdBrowse = 1183;
constexpr int kIdAbscissa = 1425;
constexpr int kIdOrdinate = 1433;
} // namespace

CCrossQueryDialog::CCrossQueryDialog(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Cross query"));
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    auto* help = dlg::MakeButton(this, dlg::kIdResourceHelp, QStringLiteral("Help"));
    m_pSpeciesList = new QComboBox(this);
    SetControlId(m_pSpeciesList, kIdSpecies);
    m_pInputFromFile = dlg::MakeCheck(this, kIdInputFromFile, QStringLiteral("Input from file"));
    m_pBrowse = dlg::MakeButton(this, kIdBrowse, QStringLiteral("Browse"));
    m_pFileName = new QLineEdit(this);
    SetControlId(m_pFileName, kIdFileName);
    m_pAbscissa = new QComboBox(this);
    SetControlId(m_pAbscissa, kIdAbscissa);
    m_pOrdinate = new QComboBox(this);
    SetControlId(m_pOrdinate, kIdOrdinate);
    m_pFileName->setEnabled(false);
    m_pBrowse->setEnabled(false);

    connect(ok, &QPushButton::clicked, this, &CCrossQueryDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CCrossQueryDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { dlg::ShowHelpTopic(QString()); });
    connect(m_pInputFromFile, &QCheckBox::clicked, this, &CCrossQueryDialog::OnInputFromFile);
    connect(m_pBrowse, &QPushButton::clicked, this, &CCrossQueryDialog::OnBrowse);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Species"), this), 0, 0, 1, 2);
    grid->addWidget(m_pSpeciesList, 1, 0, 1, 2);
    grid->addWidget(m_pInputFromFile, 2, 0);
    grid->addWidget(m_pBrowse, 2, 1);
    grid->addWidget(m_pFileName, 3, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Field for abscissa (x-axis)"), this), 4, 0);
    grid->addWidget(m_pAbscissa, 5, 0);
    grid->addWidget(new QLabel(QStringLiteral("Field for ordinate (y-axis)"), this), 6, 0);
    grid->addWidget(m_pOrdinate, 7, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    buttons->addStretch(1);
    grid->addLayout(buttons, 4, 1, 4, 1);
}

CCrossQueryDialog::~CCrossQueryDialog() = default;

void CCrossQueryDialog::OnInitDialog()
{
    m_pSpeciesList->clear();
    for (int row = 0; m_pSpecies && row < m_nSpecies; ++row)
        m_pSpeciesList->addItem(m_pSpecies->GetCellText(row, 0));
    m_pAbscissa->clear();
    m_pOrdinate->clear();
    for (int row = 0; m_pFields && row < m_nFields; ++row) {
        m_pAbscissa->addItem(m_pFields->GetCellText(row, 0));
        m_pOrdinate->addItem(m_pFields->GetCellText(row, 0));
    }
    ToControls();
    m_pSpeciesList->setFocus();
}

void CCrossQueryDialog::ToControls()
{
    m_pSpeciesList->setCurrentIndex(m_nSpeciesIndex);
    m_pAbscissa->setCurrentIndex(m_nAbscissa);
    m_pOrdinate->setCurrentIndex(m_nOrdinate);
    m_pInputFromFile->setChecked(m_bInputFromFile != 0);
    m_pFileName->setText(m_strFileName);
    EnableInput();
}

void CCrossQueryDialog::EnableInput()
{
    dlg::EnableFileInput(m_pInputFromFile->isChecked(), m_pSpeciesList, m_pFileName, m_pBrowse);
}

void CCrossQueryDialog::OnInputFromFile()
{
    m_bInputFromFile = m_pInputFromFile->isChecked() ? 1 : 0;
    EnableInput();
    if (m_bInputFromFile)
        m_pFileName->setFocus();
}

void CCrossQueryDialog::OnBrowse()
{
    const QString path = dlg::BrowseTextFile();
    if (path.isEmpty())
        return;
    m_strFileName = path;
    m_pFileName->setText(path);
}

bool CCrossQueryDialog::OnOK()
{
    m_nSpeciesIndex = m_pSpeciesList->currentIndex();
    m_nAbscissa = m_pAbscissa->currentIndex();
    m_nOrdinate = m_pOrdinate->currentIndex();
    m_bInputFromFile = m_pInputFromFile->isChecked() ? 1 : 0;
    m_strFileName = m_pFileName->text();
    return true;
}
