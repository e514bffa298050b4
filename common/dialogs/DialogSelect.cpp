// The species-choice dialog.
#include "dialogs/DialogSelect.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"
#include "platform/Host.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Lets the user name one species, from a sorted list, by typing or through a file, and set a
// column width and two switches. Opening fills the controls from the public members, and OK copies
// them back. In between, the check boxes update their members at once, while the species name and
// the width are read only at OK. The file controls are grouped in m_input, which shows, toggles,
// browses and reads them as one unit.
constexpr int kIdSpecies = 1769;
constexpr int kIdInputFromFile = 1421;
constexpr int kIdShowCover = 1643;
constexpr int kIdFileName = 1431;
constexpr int kIdBrowse = 1183;
constexpr int kIdWidth = 1443;
constexpr int kIdPlotNumberInColumn = 1884;
} // namespace

CDialogSelect::CDialogSelect(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Select"));
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    m_pHelp = dlg::MakeButton(this, dlg::kIdResourceHelp, QStringLiteral("Help"));
    m_input.list = new QComboBox(this);
    SetControlId(m_input.list, kIdSpecies);
    m_input.list->setEditable(true);
    // A typed name stays in the edit field and is not added to the list when Enter is pressed.
    m_input.list->setInsertPolicy(QComboBox::NoInsert);
    m_input.fromFile = dlg::MakeCheck(this, kIdInputFromFile, QStringLiteral("Input from file"));
    m_pShowCover = dlg::MakeCheck(this, kIdShowCover, QStringLiteral("Show cover"));
    m_input.path = new QLineEdit(this);
    SetControlId(m_input.path, kIdFileName);
    m_input.browse = dlg::MakeButton(this, kIdBrowse, QStringLiteral("Browse"));
    m_pWidth = new QSpinBox(this);
    SetControlId(m_pWidth, kIdWidth);
    m_pWidth->setRange(0, 500);
    m_pPlotNumberInColumn = dlg::MakeCheck(this, kIdPlotNumberInColumn, QStringLiteral("Plotnumber in column"));
    m_input.path->setEnabled(false);
    m_input.browse->setEnabled(false);

    connect(ok, &QPushButton::clicked, this, &CDialogSelect::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogSelect::reject);
    connect(m_pHelp, &QPushButton::clicked, this, [] { dlg::ShowHelpTopic(QString()); });
    connect(m_input.fromFile, &QCheckBox::clicked, this, &CDialogSelect::OnInputFromFile);
    connect(m_input.browse, &QPushButton::clicked, this, &CDialogSelect::OnBrowse);
    // The clicked signal comes from the user's action and not from setChecked, so ToControls can
    // set the boxes without a guard flag.
    connect(m_pShowCover, &QCheckBox::clicked, this, [this](bool on) { m_bShowCover = on ? 1 : 0; });
    connect(m_pPlotNumberInColumn, &QCheckBox::clicked, this,
            [this](bool on) { m_bPlotNumberInColumn = on ? 1 : 0; });

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Which species do you want?"), this), 0, 0, 1, 2);
    grid->addWidget(m_input.list, 1, 0, 1, 2);
    grid->addWidget(m_input.fromFile, 2, 0);
    grid->addWidget(m_pShowCover, 2, 1);
    grid->addWidget(m_input.path, 3, 0, 1, 2);
    grid->addWidget(m_input.browse, 3, 2);
    grid->addWidget(m_pWidth, 4, 0);
    grid->addWidget(new QLabel(QStringLiteral("Column width"), this), 4, 1);
    grid->addWidget(m_pPlotNumberInColumn, 5, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_pHelp);
    buttons->addStretch(1);
    grid->addLayout(buttons, 0, 2, 3, 1);
}

CDialogSelect::~CDialogSelect() = default;

void CDialogSelect::OnInitDialog()
{
    // Without a caption from the caller, the title set in the constructor stays.
    if (!m_strCaption.isEmpty())
        setWindowTitle(m_strCaption);
    m_pHelp->setVisible(m_nHelpContext >= 0);
    QStringList names;
    for (int row = 0; m_pSpecies && row < m_nSpecies; ++row)
        names << m_pSpecies->GetCellText(row, 0);
    names.sort(Qt::CaseInsensitive);
    m_input.list->clear();
    m_input.list->addItems(names);
    // From here the spin box raises smaller values: the default m_nColumnWidth of 0 is shown as 2,
    // and OK then returns 2.
    m_pWidth->setRange(2, 500);
    ToControls();
}

void CDialogSelect::ToControls()
{
    // MatchFixedString ignores case, so a name in other capitals still finds its entry.
    const int found = m_input.list->findText(m_strSpeciesName, Qt::MatchFixedString);
    if (found >= 0)
        m_input.list->setCurrentIndex(found);
    // Set after the index, which puts the list's own spelling into the field. This restores the
    // caller's spelling and also shows a name that is not in the list.
    m_input.list->setEditText(m_strSpeciesName);
    m_pWidth->setValue(m_nColumnWidth);
    m_pPlotNumberInColumn->setChecked(m_bPlotNumberInColumn != 0);
    m_pShowCover->setChecked(m_bShowCover != 0);
    m_input.Show(m_bInputFromFile, m_strFileName);
}

void CDialogSelect::OnInputFromFile()
{
    m_bInputFromFile = m_input.Toggle();
}

void CDialogSelect::OnBrowse()
{
    // Typing in the path field does not update the member, so the current text is fetched before
    // Browse receives it.
    m_strFileName = m_input.path->text();
    m_input.Browse(m_strFileName);
}

bool CDialogSelect::OnOK()
{
    // Reads the edit text, which may be a name that matches no entry.
    m_strSpeciesName = m_input.list->currentText();
    m_input.Take(m_bInputFromFile, m_strFileName);
    m_nColumnWidth = m_pWidth->value();
    m_bPlotNumberInColumn = m_pPlotNumberInColumn->isChecked() ? 1 : 0;
    m_bShowCover = m_pShowCover->isChecked() ? 1 : 0;
    return true;
}
