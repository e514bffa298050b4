// The standard filter dialog.
#include "dialogs/DialogFilterStandard.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/CriteriaInt.h"
#include "dialogs/Help.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Lets the user build a filter from any number of field and criterion rows, all joined by the same
// connection, and turns them into one SQL condition. OnInitDialog loads the field catalog and the
// choice stored for the table, and ToControls creates and fills the rows. Buttons add or drop the
// last row; before that, FromControls copies the widgets into the parallel arrays m_aField, m_aNot
// and m_aCriterion. OnOK builds the expression, stores the rows for the next opening and also
// writes the first two in the form of the extended filter. For a table not in the list the dialog
// has no rows and returns the error case.
constexpr int kIdAnd = 1736;
constexpr int kIdOr = 2223;
constexpr int kIdRemove = 2109;
constexpr int kIdShowSql = 2224;
constexpr int kIdSqlBox = 1;

// The tables this dialog can filter, written with brackets because m_strTable is compared in that
// form. The list is built once, at the first call.
const QStringList& KnownTables()
{
    static const QStringList tables = {
        "[Plots]", "[Releves]", "[Species]", "[Individuals]", "[Habitats]", "[LandUses]", "[Taxa]",
        "[Specimens]", "[WorkNames]", "[Photographs]", "[Synonyms]", "[Collections]", "[LowerPlants]",
        "[Animals]", "[ResponsiblePersons]", "[AdministrationUnits]", "[Fieldbooks]", "[Countries]",
        "[TypesOfPlots]", "[Orders]", "[Families]", "[Genera]", "[Literature]", "[Distributions]",
        "[Endemism]", "[Substitutes]", "[PlantFormations]", "[SpecVegPatterns]", "[Observatories]",
        "[Authors]", "[Colours]", "[Landscapes]", "[LndscpElements]", "[SmallscaleElements]",
        "[SlopeElements]"};
    return tables;
}

// Row number of a key: two digits up to 9, plain from 10 on.
QString RowKey(const char* stem, int n)
{
    // Row 3 of "Field" gives "Field03" and row 12 gives "Field12". Loading and storing both use
    // this function, so the keys agree.
    return QString::fromLatin1(stem) + (n < 10 ? QStringLiteral("0") : QString()) + QString::number(n);
}

// Works on its own copy and takes out every bracket, so "[Plots]" becomes "Plots" and the caller's
// name stays whole.
QString Bare(QString table)
{
    return table.remove(u'[').remove(u']');
}

const QString kInformation = QStringLiteral(
    "The dialog allows to filter the records in the current database table. Please select a field "
    "from the combo box and fill in the desired values. Values can be separated by a semicolon "
    "\u2018;\u2019. Ranges may be specified with a from-value to a to-value with a colon \u2018:\u2019 "
    "as separator. For textual fields, the so-called the wild cards work. Use an asterisk \u2018*\u2019 "
    "as a placeholder for any sequence of characters or a question mark \u2018?\u2019 for a single "
    "character. Tick the checkbox to make the logical complement of the criterion.\n\nA click on "
    "button \u2018AND\u2019 or \u2018OR\u2019 opens another area for field and criterion.");

} // namespace

// Creates the fixed part of the dialog and an empty layout for the rows. Rows are made later,
// because their field lists need the catalog of the table.
CDialogFilterStandard::CDialogFilterStandard(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Set a filter"));
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    m_pAnd = dlg::MakeButton(this, kIdAnd, QStringLiteral("AND"));
    m_pOr = dlg::MakeButton(this, kIdOr, QStringLiteral("OR"));
    auto* remove = dlg::MakeButton(this, kIdRemove, QStringLiteral("Remove"));
    auto* showSql = dlg::MakeButton(this, kIdShowSql, QStringLiteral("Show SQL"));
    auto* help = dlg::MakeButton(this, dlg::kIdHelp, QStringLiteral("Help"));
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);

    connect(ok, &QPushButton::clicked, this, &CDialogFilterStandard::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogFilterStandard::reject);
    connect(m_pAnd, &QPushButton::clicked, this, &CDialogFilterStandard::OnAnd);
    connect(m_pOr, &QPushButton::clicked, this, &CDialogFilterStandard::OnOr);
    connect(remove, &QPushButton::clicked, this, &CDialogFilterStandard::OnRemove);
    connect(showSql, &QPushButton::clicked, this, &CDialogFilterStandard::OnShowSql);
    connect(help, &QPushButton::clicked, this, &CDialogFilterStandard::OnHelp);

    auto* buttons = new QGridLayout;
    buttons->addWidget(ok, 0, 0);
    buttons->addWidget(cancel, 0, 1);
    buttons->addWidget(m_pAnd, 1, 0);
    buttons->addWidget(m_pOr, 1, 1);
    buttons->addWidget(remove, 2, 0);
    buttons->addWidget(showSql, 2, 1);
    buttons->addWidget(help, 3, 1);
    buttons->setRowStretch(4, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(m_pInfo, 1);
    top->addLayout(buttons);
    m_pInfo->setMinimumWidth(420);

    m_pMain = new QVBoxLayout(this);
    m_pMain->addLayout(top);
    // The rows have a layout of their own between the top part and the stretch, so added rows stay
    // in order above the SQL box.
    m_pRowsLayout = new QVBoxLayout;
    m_pMain->addLayout(m_pRowsLayout);
    m_pMain->addStretch(1);
}

CDialogFilterStandard::~CDialogFilterStandard() = default;

// Each table has its own stored choice: "[Plots]" uses the section "FilterStandardPlots".
QString CDialogFilterStandard::Section() const
{
    return QStringLiteral("FilterStandard") + Bare(m_strTable);
}

// m_strTable must be set before this runs, as the title, the catalog and the profile section
// derive from it. The catalog is loaded before the rows, whose field lists are filled from
// m_fields.
void CDialogFilterStandard::OnInitDialog()
{
    m_strInformation = kInformation;
    m_pInfo->setText(m_strInformation);
    setWindowTitle(QStringLiteral("Standard filter for ") + m_strTable);

    m_bKnownTable = KnownTables().contains(m_strTable);
    // For an unlisted table the method stops before the catalog and profile are read.
    // m_bKnownTable stays false and also blocks the adding of rows.
    if (!m_bKnownTable) {
        ui::Message(QStringLiteral("Error 619124: Something to do!"));
        m_nRows = 0;
        return;
    }
    m_catalog.RemoveAllCells();
    m_nLastRow = CDBStructureFunctions::FieldCatalogByTable(Bare(m_strTable), m_catalog, 1) - 1;
    m_fields = dlg::OfferedFields(m_catalog, m_nLastRow);

    Profile profile;
    const QString section = Section();
    // A negative stored number counts as 0, and a missing one gives a single row.
    m_nRows = std::max(0, profile.GetInt(section, QStringLiteral("SectionsNumber"), 1));
    m_nConnection = profile.GetInt(section, QStringLiteral("Connection"), 1);
    m_aField.clear();
    m_aNot.clear();
    m_aCriterion.clear();
    // The arrays are filled completely before ToControls, which creates the rows and reads their
    // values from them. Keys count from 1 and the arrays from 0, so "Field01" goes to m_aField[0].
    for (int n = 1; n <= m_nRows; ++n) {
        m_aField.push_back(profile.GetInt(section, RowKey("Field", n), 0));
        m_aNot.push_back(profile.GetInt(section, RowKey("Negation", n), 0) != 0);
        m_aCriterion << profile.GetString(section, RowKey("Criterion", n));
    }
    ToControls();
    // The dialog opens with the focus on its first input.
    if (!m_rows.empty())
        m_rows.front().field->setFocus(Qt::OtherFocusReason);
}

// All rows share one connection, so from two rows on just the button of the connection in use
// stays enabled. With one row the choice is still open and both are enabled.
void CDialogFilterStandard::UpdateConnectionButtons()
{
    const bool several = m_rows.size() > 1;
    m_pAnd->setEnabled(!several || m_nConnection == 1);
    m_pOr->setEnabled(!several || m_nConnection == 2);
}

// Appends one row of widgets with its handlers and makes sure the three arrays have an entry for
// it. It does not change m_nRows; the callers set that from m_rows.
void CDialogFilterStandard::AddRow()
{
    const int n = static_cast<int>(m_rows.size()) + 1;
    Row row;
    // The box is the parent of the row's other widgets, so deleting it removes the whole row.
    row.box = new QWidget(this);
    auto* grid = new QGridLayout(row.box);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* fieldLabel = dlg::MakeStatic(row.box, 1999 + n, QStringLiteral("Field"));
    row.field = new QComboBox(row.box);
    // Control numbers follow the row: the first row has 2000 for the label, 2100 for the field,
    // 2200, 2300 and 2400 for the rest, and the second has each one higher.
    SetControlId(row.field, 2099 + n);
    for (const dlg::CatalogField& f : m_fields)
        row.field->addItem(f.caption);
    if (row.field->count() > 0)
        row.field->setCurrentIndex(0);
    auto* criterionLabel = dlg::MakeStatic(row.box, 2199 + n, QStringLiteral("Criterion"));
    row.negation = dlg::MakeCheck(row.box, 2299 + n, QStringLiteral("NOT"));
    row.criterion = new QLineEdit(row.box);
    SetControlId(row.criterion, 2399 + n);
    grid->addWidget(fieldLabel, 0, 0);
    grid->addWidget(row.field, 0, 1, 1, 2);
    grid->addWidget(criterionLabel, 1, 0);
    grid->addWidget(row.negation, 1, 1);
    grid->addWidget(row.criterion, 1, 2);
    grid->setColumnStretch(2, 1);
    m_pRowsLayout->addWidget(row.box);
    row.box->show();

    // The handlers capture the index by value. It stays right for the life of the row because rows
    // are added and dropped only at the end.
    const int index = n - 1;
    // The size test covers a row whose array entry does not exist yet or has been cut off.
    connect(row.negation, &QCheckBox::toggled, this, [this, index](bool on) {
        if (index < static_cast<int>(m_aNot.size()))
            m_aNot[index] = on;
    });
    connect(row.criterion, &QLineEdit::textChanged, this, [this, index](const QString& text) {
        if (index < m_aCriterion.size())
            m_aCriterion[index] = text;
    });
    m_rows.push_back(row);
    // Missing entries get the defaults: first field, no negation, empty criterion. Entries loaded
    // from the profile are already there and stay. FromControls counts on the padding, since it
    // shortens m_aCriterion but does not lengthen it.
    while (static_cast<int>(m_aField.size()) < n)
        m_aField.push_back(0);
    while (static_cast<int>(m_aNot.size()) < n)
        m_aNot.push_back(false);
    while (m_aCriterion.size() < n)
        m_aCriterion << QString();
}

// Needs at least one row, which both callers check. Deleting the box also takes it out of the
// layout; the arrays are left for the caller to shorten.
void CDialogFilterStandard::DropLastRow()
{
    delete m_rows.back().box;
    m_rows.pop_back();
}

// Adds or drops rows at the end until there are n. From 1 row to 3 it calls AddRow twice, and
// existing rows are kept.
void CDialogFilterStandard::SetRowCount(int n)
{
    if (!m_bKnownTable)
        return;
    while (static_cast<int>(m_rows.size()) < n)
        AddRow();
    while (static_cast<int>(m_rows.size()) > n)
        DropLastRow();
}

// Shows the arrays in the widgets after bringing the number of rows to m_nRows.
void CDialogFilterStandard::ToControls()
{
    SetRowCount(m_nRows);
    // For an unknown table SetRowCount adds nothing, so the number is taken from the rows that
    // exist and the loop stays within m_rows.
    m_nRows = static_cast<int>(m_rows.size());
    for (int i = 0; i < m_nRows; ++i) {
        Row& row = m_rows[i];
        const int field = i < static_cast<int>(m_aField.size()) ? m_aField[i] : 0;
        // A stored index can lie outside the present field list; it then shows as no selection
        // instead of another field.
        row.field->setCurrentIndex(field >= 0 && field < row.field->count() ? field : -1);
        row.negation->setChecked(i < static_cast<int>(m_aNot.size()) && m_aNot[i]);
        row.criterion->setText(i < m_aCriterion.size() ? m_aCriterion[i] : QString());
    }
    UpdateConnectionButtons();
    adjustSize();
}

// Makes the arrays as long as the list of rows and copies each row into them. The field index has
// no handler of its own, so a changed field reaches m_aField just here.
void CDialogFilterStandard::FromControls()
{
    m_nRows = static_cast<int>(m_rows.size());
    m_aField.resize(m_nRows);
    m_aNot.resize(m_nRows);
    while (m_aCriterion.size() > m_nRows)
        m_aCriterion.removeLast();
    for (int i = 0; i < m_nRows; ++i) {
        m_aField[i] = m_rows[i].field->currentIndex();
        m_aNot[i] = m_rows[i].negation->isChecked();
        m_aCriterion[i] = m_rows[i].criterion->text();
    }
}

void CDialogFilterStandard::AddConnectionRow(int connection)
{
    if (!m_bKnownTable)
        return;
    // Saves the present rows first, so the entries AddRow appends follow complete data.
    FromControls();
    AddRow();
    m_nRows = static_cast<int>(m_rows.size());
    // The connection applies to all rows, not just the new one. The buttons are updated afterwards
    // because their state depends on both the connection and the number of rows.
    m_nConnection = connection;
    UpdateConnectionButtons();
    // The SQL text describes the rows before the change, so the box goes until it is asked for
    // again.
    RemoveSqlBox();
    adjustSize();
}

void CDialogFilterStandard::OnAnd()
{
    AddConnectionRow(1);
}

void CDialogFilterStandard::OnOr()
{
    AddConnectionRow(2);
}

void CDialogFilterStandard::OnRemove()
{
    // The first row always stays. With 3 rows, the third is dropped and the arrays are cut to 2;
    // with 1 row nothing is removed.
    if (m_rows.size() > 1) {
        FromControls();
        DropLastRow();
        m_nRows = static_cast<int>(m_rows.size());
        m_aField.resize(m_nRows);
        m_aNot.resize(m_nRows);
        // FromControls has just made the list as long as the rows, so taking off one entry matches
        // the one dropped row.
        m_aCriterion.removeLast();
        RemoveSqlBox();
    }
    UpdateConnectionButtons();
    adjustSize();
}

// Deleting a null pointer does nothing, so this may be called when no box is open. Clearing the
// pointer lets OnShowSql create a new one.
void CDialogFilterStandard::RemoveSqlBox()
{
    delete m_pSql;
    m_pSql = nullptr;
}

// Reads the widgets and joins the conditions of all rows. Each is bracketed so that the connection
// cannot split it: conditions a and b with the second negated and "AND" chosen give "(a) AND (NOT
// (b))". The first refused row ends the work and is kept in m_nFailedRow.
QString CDialogFilterStandard::BuildExpression()
{
    FromControls();
    m_nFailedRow = -1;
    QString expression;
    for (int i = 0; i < m_nRows; ++i) {
        const int index = m_aField[i];
        // A row without a valid field goes to the criterion builder with an empty name and type
        // class 0.
        QString name;
        int typeClass = 0;
        if (index >= 0 && index < static_cast<int>(m_fields.size())) {
            name = m_fields[index].name;
            typeClass = m_fields[index].typeClass;
        }
        QString condition = dlg::BuildValueListCriterion(m_aCriterion[i], name, typeClass);
        if (condition == dlg::kErrorCase) {
            m_nFailedRow = i;
            return dlg::kErrorCase;
        }
        if (m_aNot[i])
            condition = QStringLiteral("NOT (") + condition + u')';
        condition = u'(' + condition + u')';
        // The connection is put before every row but the first; 1 means AND and any other value
        // OR.
        if (i > 0)
            expression += m_nConnection == 1 ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
        expression += condition;
    }
    return expression;
}

void CDialogFilterStandard::OnShowSql()
{
    const QString expression = BuildExpression();
    if (!m_pSql) {
        m_pSql = new QPlainTextEdit(this);
        SetControlId(m_pSql, kIdSqlBox);
        m_pSql->setFixedHeight(100);
        // The last item of the main layout is the stretch. With the top part, the rows layout and
        // the stretch, count is 3 and the box goes in at index 2, just before the stretch.
        m_pMain->insertWidget(m_pMain->count() - 1, m_pSql);
    }
    m_pSql->setPlainText(QStringLiteral("SELECT * FROM ") + m_strTable + QStringLiteral(" WHERE ") + expression);
    m_pSql->show();
    adjustSize();
}

void CDialogFilterStandard::OnHelp()
{
    dlg::ShowHelpTopic(QStringLiteral("FilterStandard.htm"));
}

// F1 is handled here and does not reach the base class.
void CDialogFilterStandard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        OnHelp();
        return;
    }
    ui::DialogBase::keyPressEvent(event);
}

// Tells whether the row refused by the last BuildExpression has a field that is neither text nor
// boolean. It needs the values that call left in m_nFailedRow and m_aField; without a failed row
// or a valid field the answer is false.
bool CDialogFilterStandard::FailedOnANumber() const
{
    if (m_nFailedRow < 0 || m_nFailedRow >= static_cast<int>(m_rows.size()))
        return false;
    const int index = m_aField[m_nFailedRow];
    if (index < 0 || index >= static_cast<int>(m_fields.size()))
        return false;
    const int typeClass = m_fields[index].typeClass;
    return typeClass != dlg::kTypeText && typeClass != dlg::kTypeBoolean;
}

bool CDialogFilterStandard::OnOK()
{
    // OK is accepted for an unknown table, with the error case as the result and nothing written
    // to the profile.
    if (!m_bKnownTable) {
        m_strExpression = dlg::kErrorCase;
        return true;
    }
    const QString expression = BuildExpression();
    // Both tests are needed: a refused text criterion passes on, so the error case becomes the
    // result and the rows are still stored.
    if (expression == dlg::kErrorCase && FailedOnANumber()) {
        // A number that does not read as one is refused here; the builder has said why and
        // the faulty criterion gets the focus. Any other refused criterion is handed back.
        m_rows[m_nFailedRow].criterion->setFocus();
        m_rows[m_nFailedRow].criterion->selectAll();
        return false;
    }
    m_strExpression = expression;

    Profile profile;
    const QString section = Section();
    profile.WriteInt(section, QStringLiteral("SectionsNumber"), m_nRows);
    profile.WriteInt(section, QStringLiteral("Connection"), m_nConnection);
    // Writes the keys that OnInitDialog reads, one set for each row counted in SectionsNumber.
    // Keys of higher rows from an earlier, longer filter are not read again, since loading stops
    // at that number.
    for (int n = 1; n <= m_nRows; ++n) {
        profile.WriteInt(section, RowKey("Field", n), m_aField[n - 1]);
        profile.WriteInt(section, RowKey("Negation", n), m_aNot[n - 1] ? 1 : 0);
        profile.WriteString(section, RowKey("Criterion", n), m_aCriterion[n - 1]);
    }

    // The first two rows, readable as an extended filter.
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    if (m_nRows >= 1) {
        profile.WriteInt(section, QStringLiteral("ComboBoxFieldOne"), m_aField[0]);
        profile.WriteString(section, QStringLiteral("EditFilterOne"), m_aCriterion[0]);
        profile.WriteString(section, QStringLiteral("CheckNotOne"), flag(m_aNot[0]));
    }
    // The radio values use the coding of the extended dialog, 0 for checked and -1 for not. Three
    // rows joined by OR give RadioNo -1, RadioAnd -1 and RadioOr 0.
    const bool one = m_nRows <= 1;
    profile.WriteInt(section, QStringLiteral("RadioNo"), one ? 0 : -1);
    profile.WriteInt(section, QStringLiteral("RadioAnd"), !one && m_nConnection == 1 ? 0 : -1);
    profile.WriteInt(section, QStringLiteral("RadioOr"), !one && m_nConnection != 1 ? 0 : -1);
    if (m_nRows >= 2) {
        profile.WriteInt(section, QStringLiteral("ComboBoxFieldTwo"), m_aField[1]);
        // The extended form has room for two conditions, so dots after the second criterion show
        // that more rows follow: with 3 rows "7" is stored as "7...", with 2 rows as "7".
        profile.WriteString(section, QStringLiteral("EditFilterTwo"),
                            m_aCriterion[1] + (m_nRows > 2 ? QStringLiteral("...") : QString()));
        profile.WriteString(section, QStringLiteral("CheckNotTwo"), flag(m_aNot[1]));
    }
    // This dialog takes typed criteria only, so the file settings of the extended form are written
    // as unused.
    profile.WriteString(section, QStringLiteral("CheckInputFileOne"), QStringLiteral("false"));
    profile.WriteString(section, QStringLiteral("CheckInputFileTwo"), QStringLiteral("false"));
    profile.WriteString(section, QStringLiteral("EditFileOne"), QString());
    profile.WriteString(section, QStringLiteral("EditFileTwo"), QString());
    return true;
}
