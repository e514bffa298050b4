// The cross-query dialog.
#include "dialogs/CrossQueryDialog.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"
#include "platform/Host.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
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
    m_input.list = new QComboBox(this);
    SetControlId(m_input.list, kIdSpecies);
    m_input.fromFile = dlg::MakeCheck(this, kIdInputFromFile, QStringLiteral("Input from file"));
    m_input.browse = dlg::MakeButton(this, kIdBrowse, QStringLiteral("Browse"));
    m_input.path = new QLineEdit(this);
    SetControlId(m_input.path, kIdFileName);
    m_pAbscissa = new QComboBox(this);
    SetControlId(m_pAbscissa, kIdAbscissa);
    m_pOrdinate = new QComboBox(this);
    SetControlId(m_pOrdinate, kIdOrdinate);
    m_input.path->setEnabled(false);
    m_input.browse->setEnabled(false);

    connect(ok, &QPushButton::clicked, this, &CCrossQueryDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CCrossQueryDialog::reject);
    connect(help, &QPushButton::clicked, this, &CCrossQueryDialog::OnHelp);
    connect(m_input.fromFile, &QCheckBox::clicked, this, &CCrossQueryDialog::OnInputFromFile);
    connect(m_input.browse, &QPushButton::clicked, this, &CCrossQueryDialog::OnBrowse);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Species"), this), 0, 0, 1, 2);
    grid->addWidget(m_input.list, 1, 0, 1, 2);
    grid->addWidget(m_input.fromFile, 2, 0);
    grid->addWidget(m_input.browse, 2, 1);
    grid->addWidget(m_input.path, 3, 0, 1, 2);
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
    dlg::EnableContextHelp(this, [this] { OnHelp(); });
}

CCrossQueryDialog::~CCrossQueryDialog() = default;

void CCrossQueryDialog::OnInitDialog()
{
    m_input.list->clear();
    for (int row = 0; m_pSpecies && row < m_nSpecies; ++row)
        m_input.list->addItem(m_pSpecies->GetCellText(row, 0));
    m_pAbscissa->clear();
    m_pOrdinate->clear();
    for (int row = 0; m_pFields && row < m_nFields; ++row) {
        m_pAbscissa->addItem(m_pFields->GetCellText(row, 0));
        m_pOrdinate->addItem(m_pFields->GetCellText(row, 0));
    }
    ToControls();
    m_input.list->setFocus();
}

void CCrossQueryDialog::ToControls()
{
    m_input.list->setCurrentIndex(m_nSpeciesIndex);
    m_pAbscissa->setCurrentIndex(m_nAbscissa);
    m_pOrdinate->setCurrentIndex(m_nOrdinate);
    m_input.Show(m_bInputFromFile, m_strFileName);
}

void CCrossQueryDialog::OnInputFromFile()
{
    m_bInputFromFile = m_input.Toggle();
}

void CCrossQueryDialog::OnHelp()
{
    dlg::ShowHelpTopic(QString());
}

void CCrossQueryDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        OnHelp();
        return;
    }
    ui::DialogBase::keyPressEvent(event);
}

void CCrossQueryDialog::OnBrowse()
{
    m_input.Browse(m_strFileName);
}

bool CCrossQueryDialog::OnOK()
{
    m_nSpeciesIndex = m_input.list->currentIndex();
    m_nAbscissa = m_pAbscissa->currentIndex();
    m_nOrdinate = m_pOrdinate->currentIndex();
    m_input.Take(m_bInputFromFile, m_strFileName);
    return true;
}
