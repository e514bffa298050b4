// The calculation dialog.
#include "dialogs/DialogCalcFieldEntries.h"
#include "tableau/TableauSort.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/CriteriaInt.h"
#include "dialogs/Help.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kIdFields = 1041;
constexpr int kIdOperations = 1044;
constexpr int kIdSort = 1111;

const QStringList kOperations = {"+ Addition", "- Subtraction", "x Multiplication", "/ Division"};

// A sign or a point without digits yet: the number is still being typed.
bool Unfinished(const QString& text)
{
    return text == QLatin1String("-") || text == QLatin1String(".") || text == QLatin1String("-.");
}

} // namespace

CDialogCalcFieldEntries::CDialogCalcFieldEntries(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(m_strCaption);
    // Editable drop-down lists: the chosen entries count, a typed text only for the texts
    // read back on OK.
    m_pFields = new QComboBox(this);
    m_pFields->setEditable(true);
    m_pFields->setInsertPolicy(QComboBox::NoInsert);
    SetControlId(m_pFields, kIdFields);
    m_pOperations = new QComboBox(this);
    m_pOperations->setEditable(true);
    m_pOperations->setInsertPolicy(QComboBox::NoInsert);
    SetControlId(m_pOperations, kIdOperations);
    m_pSort = dlg::MakeCheck(this, kIdSort);
    m_pValue = new QLineEdit(this);
    SetControlId(m_pValue, dlg::kIdEditOne);
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);
    const dlg::OkCancelHelp okCancelHelp = dlg::MakeOkCancelHelp(this, [this] { return m_strHelpTopic; });
    m_pHelp = okCancelHelp.help;

    connect(m_pSort, &QCheckBox::clicked, this, &CDialogCalcFieldEntries::OnSortClick);
    connect(m_pFields, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_bFilling)
            return;
        m_nFieldIndex = index;
        m_strSelectedText = m_pFields->itemText(m_pFields->currentIndex());
    });
    connect(m_pOperations, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_bFilling)
            m_nOperation = index;
    });
    connect(m_pValue, &QLineEdit::textChanged, this, &CDialogCalcFieldEntries::OnValueChanged);

    auto* grid = new QGridLayout;
    grid->addWidget(m_pFields, 0, 0);
    auto* fieldLabel = new QHBoxLayout;
    fieldLabel->addWidget(dlg::MakeStatic(this, -1, QStringLiteral("Field")));
    fieldLabel->addWidget(m_pSort);
    fieldLabel->addWidget(dlg::MakeSortIcon(this));
    fieldLabel->addStretch(1);
    grid->addLayout(fieldLabel, 0, 1);
    grid->addWidget(m_pOperations, 1, 0);
    grid->addWidget(dlg::MakeStatic(this, -1, QStringLiteral("Operation")), 1, 1);
    grid->addWidget(m_pValue, 2, 0);
    grid->addWidget(dlg::MakeStatic(this, -1, QStringLiteral("Constant")), 2, 1);
    m_pFields->setMinimumWidth(170);

    auto* buttons = dlg::ButtonColumn(okCancelHelp);
    buttons->addStretch(1);

    auto* main = new QGridLayout(this);
    main->addLayout(grid, 0, 0);
    main->addLayout(buttons, 0, 1);
    main->addWidget(m_pInfo, 1, 0, 1, 2);
    m_pInfo->setMinimumWidth(320);
}

CDialogCalcFieldEntries::~CDialogCalcFieldEntries() = default;

bool CDialogCalcFieldEntries::Sorted() const
{
    return m_strSortMode.isEmpty() || m_strSortMode == QLatin1String("alphalike");
}

void CDialogCalcFieldEntries::FillFieldList()
{
    const QString remembered = m_pFields->currentIndex() >= 0 ? m_pFields->itemText(m_pFields->currentIndex()) : QString();
    QStringList texts;
    for (int r = 0; m_pItems && r < m_nItems; ++r)
        texts << m_pItems->GetCellText(r, 0);
    if (Sorted())
        tableau::ShellSortTexts(texts);
    m_bFilling = true;
    m_pFields->clear();
    m_pFields->addItems(texts);
    m_bFilling = false;
    if (remembered.isEmpty())
        return;
    int chosen = 0;
    for (int i = 0; i < m_pFields->count(); ++i) {
        if (m_pFields->itemText(i).compare(remembered, Qt::CaseInsensitive) == 0) {
            chosen = i;
            break;
        }
    }
    m_pFields->setCurrentIndex(chosen);
    m_nFieldIndex = chosen;
    m_strSelectedText = m_pFields->itemText(m_pFields->currentIndex());
}

void CDialogCalcFieldEntries::SetValueText(double value)
{
    const QSignalBlocker block(m_pValue);
    m_pValue->setText(num::Format("%g", value));
}

void CDialogCalcFieldEntries::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    m_strInfo = QStringLiteral(
        "This function calculates a value in a field of your choice in all records seen by the current filter. "
        "The current value of the field of the current record will be added or multiplied by a constant value "
        "that you may insert in an edit field. "
        "This is convenient if you want to change many records with a single action. But be cautious. "
        "There is no undo function and all records in the current filter will be changed.\n\n"
        "The field is selectable in the first combo box that provides all numeric fields. "
        "The value can be inserted in the second field. "
        "The entry will be put in the respective field of all records which are in the current filter.");
    m_pInfo->setText(m_strInfo);
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());
    if (m_nItems <= 0) {
        ui::Message(QStringLiteral("no field"), ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    m_dValue = m_dValueStart;
    ToControls();
}

void CDialogCalcFieldEntries::ToControls()
{
    if (m_nItems <= 0)
        return;
    m_pSort->setChecked(Sorted());
    m_bFilling = true;
    m_pFields->clear();
    m_bFilling = false;
    FillFieldList();
    m_pFields->setCurrentIndex(0);
    if (m_nFieldIndex >= 0 && m_nFieldIndex < m_nItems)
        m_pFields->setCurrentIndex(m_nFieldIndex);
    m_nFieldIndex = m_pFields->currentIndex();
    m_strSelectedText = m_pFields->itemText(m_pFields->currentIndex());
    if (m_pOperations->count() == 0) {
        m_bFilling = true;
        m_pOperations->addItems(kOperations);
        m_bFilling = false;
    }
    const int operation = m_nOperation >= 0 && m_nOperation <= 3 ? m_nOperation : 0;
    m_pOperations->setCurrentIndex(operation);
    m_nOperation = operation;
    SetValueText(m_dValue);
}

void CDialogCalcFieldEntries::OnSortClick()
{
    m_strSortMode = m_pSort->isChecked() ? QStringLiteral("alphalike") : QStringLiteral("viewlike");
    FillFieldList();
}

void CDialogCalcFieldEntries::OnValueChanged(const QString& text)
{
    if (Unfinished(text))
        return;
    double value = 0;
    if (dlg::ValidateRational(text, true, &value)) {
        m_dValue = value;
        return;
    }
    SetValueText(m_dValue);
}

bool CDialogCalcFieldEntries::OnOK()
{
    const QString text = m_pValue->text();
    if (m_nItems > 0 && !dlg::ValidateRational(text, true, &m_dValue)) {
        m_pValue->setFocus();
        m_pValue->selectAll();
        return false;
    }
    m_strFieldText = m_pFields->currentText();
    m_strOperationText = m_pOperations->currentText();
    m_nFieldIndex = m_pFields->currentIndex();
    m_strSelectedText = m_strFieldText;
    m_nOperation = m_pOperations->currentIndex();
    return true;
}
