// The extended filter dialog.
#include "dialogs/DialogFilterGeneral.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Lets the user state one or two filter conditions and hands each back as table name, field name,
// type class and criterion text or file. Presets travel from the public members through ToControls
// into the widgets; a change of table reloads the field list, and a change of field sets the name
// and type class. OnOK reads the widgets back with FromControls, checks the conditions in use and
// then fills the result members through CopyResults. The list-filling code and the combo box
// handlers share m_bFilling, which keeps programmatic changes from starting the handlers.
constexpr int kIdHelpButton = 9;

struct ConditionIds {
    int table, field, negation, criterion, inputFile, file, browse;
};
// Indexed like m_cond: 0 is condition one, 1 is condition two. The values follow the member order
// of ConditionIds, so 1425 is the field list of condition one and 1433 that of condition two.
constexpr ConditionIds kIds[2] = {{1553, 1425, 1501, 1419, 1429, 1431, 1183},
                                  {1554, 1433, 1502, 1452, 1430, 1432, 1191}};
// The order No, AND, OR is also that of m_pRadio and of the argument of OnRadio.
constexpr int kIdRadio[3] = {1426, 1427, 1428};

// One offered table: the text in the list, the name for the catalog, and the catalog request that
// condition one makes for it.
struct DisplayTable {
    const char* display;
    const char* table;
    int kindOne;
};
// Display names of the offered tables; names are compared exactly.
constexpr DisplayTable kDisplayTables[] = {
    {"Plots", "Plots", 1}, {"Releves", "Releves", 3}, {"Releve structure", "ReleveStructure", 1},
    {"Species", "Species", 1}, {"Individuals", "Individuals", 1}, {"Habitats", "Habitats", 1},
    {"Land uses", "LandUses", 1}, {"Specimens", "Specimens", 1}, {"Taxa", "Taxa", 1},
    {"Genera", "Genera", 1}, {"Families", "Families", 1}, {"Orders", "Orders", 3},
    {"Literature", "Literature", 1}, {"Distributions", "Distributions", 1},
    {"Photographs", "Photographs", 1}, {"Synonyms", "Synonyms", 1}, {"WorkNames", "WorkNames", 1},
    {"LowerPlants", "LowerPlants", 1}, {"Animals", "Animals", 1},
    {"ResponsiblePersons", "ResponsiblePersons", 1}, {"AdministrationUnits", "AdministrationUnits", 1},
    {"Fieldbooks", "Fieldbooks", 1}, {"Countries", "Countries", 1}, {"TypesOfPlots", "TypesOfPlots", 1},
    {"Endemism", "Endemism", 1}, {"Substitutes", "Substitutes", 1}, {"Observatories", "Observatories", 1},
    {"Authors", "Authors", 1}, {"Colours", "Colours", 1}, {"Landscapes", "Landscapes", 1},
    {"LndscpElements", "LndscpElements", 1}, {"SmallscaleElements", "SmallscaleElements", 1},
    {"SlopeElements", "SlopeElements", 1}, {"PlantFormations", "PlantFormations", 1},
    {"SpecVegPatterns", "SpecVegPatterns", 1}};

QLabel* Label(QWidget* parent, const char* text)
{
    return dlg::MakeStatic(parent, -1, QString::fromLatin1(text));
}

} // namespace

// Searches the list in order and stops at the first exact, case-sensitive match. Without a match
// the two output arguments keep what the caller put there.
bool CDialogFilterGeneral::TableOfDisplayName(const QString& name, int condition, QString& table, int& kind)
{
    for (const DisplayTable& t : kDisplayTables) {
        if (name == QLatin1String(t.display)) {
            table = QString::fromLatin1(t.table);
            // Condition two requests 1 for every table. "Orders" thus gives 3 for condition 0 and
            // 1 for condition 1, while "Plots" gives 1 for both.
            kind = condition == 0 ? t.kindOne : 1;
            return true;
        }
    }
    return false;
}

// The widgets belong to the dialog as their parent; m_cond and m_pRadio merely point to them. The
// table lists stay empty here because m_pTables is set by the caller after construction, and
// OnInitDialog fills them.
CDialogFilterGeneral::CDialogFilterGeneral(QWidget* parent)
    : ui::DialogBase(parent)
{
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    auto* help = dlg::MakeButton(this, kIdHelpButton, QStringLiteral("Help"));
    connect(ok, &QPushButton::clicked, this, &CDialogFilterGeneral::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogFilterGeneral::reject);
    connect(help, &QPushButton::clicked, this, &CDialogFilterGeneral::OnHelp);

    auto* main = new QGridLayout(this);
    QGridLayout* grids[2] = {new QGridLayout, new QGridLayout};
    for (int c = 0; c < 2; ++c) {
        Condition& cond = m_cond[c];
        const ConditionIds& ids = kIds[c];
        QGridLayout* g = grids[c];
        cond.table = new QComboBox(this);
        SetControlId(cond.table, ids.table);
        cond.field = new QComboBox(this);
        SetControlId(cond.field, ids.field);
        cond.negation = dlg::MakeCheck(this, ids.negation, QStringLiteral("NOT"));
        cond.criterion = new QLineEdit(this);
        SetControlId(cond.criterion, ids.criterion);
        cond.inputFile = dlg::MakeCheck(this, ids.inputFile, QStringLiteral("Input from file"));
        cond.file = new QLineEdit(this);
        SetControlId(cond.file, ids.file);
        cond.browse = dlg::MakeButton(this, ids.browse, QStringLiteral("Browse"));

        g->addWidget(Label(this, "Database for filter"), 0, 0, 1, 2);
        g->addWidget(cond.table, 1, 0, 1, 2);
        g->addWidget(Label(this, "Field for filter"), 2, 0, 1, 2);
        g->addWidget(cond.field, 3, 0, 1, 2);
        g->addWidget(Label(this, "Criterion for field"), 4, 0, 1, 2);
        g->addWidget(cond.negation, 5, 0);
        g->addWidget(cond.criterion, 5, 1, 1, 2);
        g->addWidget(cond.inputFile, 6, 0, 1, 2);
        g->addWidget(cond.browse, 6, 2);
        g->addWidget(cond.file, 7, 0, 1, 3);
        g->setColumnStretch(1, 1);

        // currentIndexChanged also fires when code changes the list. The flag leaves such changes
        // to the filling code, which calls OnTableChange itself once the list is in its final
        // state.
        connect(cond.table, &QComboBox::currentIndexChanged, this, [this, c] {
            if (!m_bFilling)
                OnTableChange(c);
        });
        connect(cond.field, &QComboBox::currentIndexChanged, this, [this, c] {
            if (!m_bFilling)
                OnFieldChange(c);
        });
        // clicked comes from user action and not from setChecked, so presets do not move the
        // focus. A click moves it for condition one alone.
        connect(cond.inputFile, &QCheckBox::clicked, this, [this, c] { OnInputFile(c, c == 0); });
        connect(cond.browse, &QPushButton::clicked, this, [this, c] { OnBrowse(c); });
        QLineEdit* edit = cond.criterion;
        // The text is set again only when trimming changed it, because setText moves the cursor
        // and clears the undo history. FromControls trims once more, so the stored values do not
        // depend on this handler.
        connect(edit, &QLineEdit::editingFinished, this, [edit] {
            const QString trimmed = edit->text().trimmed();
            if (trimmed != edit->text())
                edit->setText(trimmed);
        });
    }

    const char* radioText[3] = {"No", "AND", "OR"};
    auto* connection = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_pRadio[i] = new QRadioButton(QString::fromLatin1(radioText[i]), this);
        SetControlId(m_pRadio[i], kIdRadio[i]);
        // Without auto-exclusivity the three buttons can take the presets one by one, including a
        // state with none checked. OnRadio keeps them exclusive for the user instead.
        m_pRadio[i]->setAutoExclusive(false);
        connection->addWidget(m_pRadio[i]);
        connect(m_pRadio[i], &QRadioButton::clicked, this, [this, i] { OnRadio(i); });
    }
    connection->addWidget(Label(this, "connection"));
    connection->addStretch(1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    buttons->addStretch(1);

    main->addLayout(grids[0], 0, 0);
    main->addLayout(buttons, 0, 1);
    main->addLayout(connection, 1, 0, 1, 2);
    main->addLayout(grids[1], 2, 0, 1, 2);
    main->setColumnStretch(0, 1);
    setMinimumWidth(480);
    // The order is given by control number, so a control whose number changes must be changed here
    // too.
    dlg::SetTabOrder(this, {ui::kIdOk, ui::kIdCancel, 1419, 1429, 1425, 1426, 1427, 1428, 1433, 1452, 1430,
                            1431, 1183, 1432, 1191, 1501, 1502, 1553, 1554, kIdHelpButton});

    // This start state matches the default "No" connection and unticked file boxes. ToControls
    // sets the states again from the presets.
    for (QWidget* w : {static_cast<QWidget*>(m_cond[1].table), static_cast<QWidget*>(m_cond[1].field),
                       static_cast<QWidget*>(m_cond[1].negation), static_cast<QWidget*>(m_cond[1].criterion),
                       static_cast<QWidget*>(m_cond[1].inputFile), static_cast<QWidget*>(m_cond[1].file),
                       static_cast<QWidget*>(m_cond[1].browse), static_cast<QWidget*>(m_cond[0].file),
                       static_cast<QWidget*>(m_cond[0].browse)})
        w->setEnabled(false);
    dlg::EnableContextHelp(this, [this] { OnHelp(); });
}

CDialogFilterGeneral::~CDialogFilterGeneral() = default;

void CDialogFilterGeneral::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    // Adding the first item to an empty combo box moves its index from -1 to 0 and would start
    // OnTableChange before the list is complete.
    m_bFilling = true;
    for (Condition& cond : m_cond) {
        cond.table->clear();
        for (int r = 0; m_pTables && r < m_nTables; ++r)
            cond.table->addItem(m_pTables->GetCellText(r, 0));
    }
    m_bFilling = false;
    // ToControls must follow the filling, since it checks the preset indexes against the item
    // counts.
    ToControls();
    // The focus rests on condition one's criterion or file.
    (m_bInputFileOne ? m_cond[0].file : m_cond[0].criterion)->setFocus();
}

// Loads both conditions in a fixed order: the table first, because it determines the field list,
// then the field, then the plain values. The enabled states come last because they depend on the
// check boxes and radio buttons.
void CDialogFilterGeneral::ToControls()
{
    const int sets[2] = {m_nSetOne, m_nSetTwo};
    const int fields[2] = {m_nFieldOne, m_nFieldTwo};
    const QString criteria[2] = {m_strFilterOne, m_strFilterTwo};
    const bool nots[2] = {m_bNotOne, m_bNotTwo};
    const bool inputs[2] = {m_bInputFileOne, m_bInputFileTwo};
    const QString files[2] = {m_strFileOne, m_strFileTwo};
    for (int c = 0; c < 2; ++c) {
        Condition& cond = m_cond[c];
        m_bFilling = true;
        // An index outside the list becomes no selection: with 5 tables, presets 0 to 4 are taken
        // and 5 or -1 gives -1.
        cond.table->setCurrentIndex(sets[c] >= 0 && sets[c] < cond.table->count() ? sets[c] : -1);
        m_bFilling = false;
        // The call is explicit because the signal was held back, and because no signal would come
        // if the preset equals the current index. It also selects the first field, which the next
        // step replaces with the preset.
        OnTableChange(c);
        m_bFilling = true;
        cond.field->setCurrentIndex(fields[c] >= 0 && fields[c] < cond.field->count() ? fields[c] : -1);
        m_bFilling = false;
        // Brings fieldName and typeClass into line with the preset field. With no field selected
        // both are cleared, and OnOK then asks for a field.
        OnFieldChange(c);
        cond.criterion->setText(criteria[c]);
        cond.negation->setChecked(nots[c]);
        cond.inputFile->setChecked(inputs[c]);
        cond.file->setText(files[c]);
    }
    // The members hold 0 for a checked button and -1 for an unchecked one, so the values 0, -1, -1
    // check "No".
    const int radios[3] = {m_nRadioNo, m_nRadioAnd, m_nRadioOr};
    for (int i = 0; i < 3; ++i)
        m_pRadio[i]->setChecked(radios[i] == 0);
    // setChecked does not emit clicked, so the enabled states are worked out here. ApplyConnection
    // runs last and has the final word on condition two.
    OnInputFile(0, false);
    OnInputFile(1, false);
    ApplyConnection();
}

// Copies the widgets into the public value members, for OnOK as well as OnBrowse. The result
// members are not touched; CopyResults fills those.
void CDialogFilterGeneral::FromControls()
{
    for (Condition& cond : m_cond)
        cond.criterion->setText(cond.criterion->text().trimmed());
    m_nSetOne = m_cond[0].table->currentIndex();
    m_nFieldOne = m_cond[0].field->currentIndex();
    m_strFilterOne = m_cond[0].criterion->text();
    m_bNotOne = m_cond[0].negation->isChecked();
    m_bInputFileOne = m_cond[0].inputFile->isChecked();
    m_strFileOne = m_cond[0].file->text();
    m_nSetTwo = m_cond[1].table->currentIndex();
    m_nFieldTwo = m_cond[1].field->currentIndex();
    m_strFilterTwo = m_cond[1].criterion->text();
    m_bNotTwo = m_cond[1].negation->isChecked();
    m_bInputFileTwo = m_cond[1].inputFile->isChecked();
    m_strFileTwo = m_cond[1].file->text();
    m_nRadioNo = m_pRadio[0]->isChecked() ? 0 : -1;
    m_nRadioAnd = m_pRadio[1]->isChecked() ? 0 : -1;
    m_nRadioOr = m_pRadio[2]->isChecked() ? 0 : -1;
}

// Rebuilds the field list and the catalog of one condition from its selected table, then selects
// the first field. The table name is replaced only after the display name has been found.
void CDialogFilterGeneral::OnTableChange(int condition)
{
    Condition& cond = m_cond[condition];
    QString display = cond.table->currentText();
    // With no table selected the first entry of the list supplies the fields, though the list
    // itself keeps showing no selection.
    if (cond.table->currentIndex() < 0)
        display = cond.table->count() > 0 ? cond.table->itemText(0) : QString();
    // Clearing the list changes its index and would otherwise start OnFieldChange in the middle of
    // the rebuild.
    m_bFilling = true;
    cond.field->clear();
    m_bFilling = false;
    cond.fields.clear();
    QString table;
    int kind = 1;
    if (!TableOfDisplayName(display, condition, table, kind)) {
        // The table, field and type class stay those of the earlier table.
        ui::Message(condition == 0 ? QStringLiteral("Error 609114: Impossible case")
                                   : QStringLiteral("Error 609113: Impossible case"));
        return;
    }
    // The catalog object is kept from one table to the next, so the cells of the earlier table
    // have to go first.
    cond.catalog.RemoveAllCells();
    const int last = CDBStructureFunctions::FieldCatalogByTable(table, cond.catalog, kind) - 1;
    cond.tableName = u'[' + table + u']';
    cond.fields = dlg::OfferedFields(cond.catalog, last);
    m_bFilling = true;
    // The captions are added in the order of cond.fields, so a list index is also an index into
    // that vector. OnFieldChange relies on this.
    for (const dlg::CatalogField& f : cond.fields)
        cond.field->addItem(f.caption);
    cond.field->setCurrentIndex(cond.fields.empty() ? -1 : 0);
    m_bFilling = false;
    // The selection above was made under the flag, so the name and type class of the first field
    // are set by this call.
    OnFieldChange(condition);
}

// Looks the selected index up in cond.fields. With no selection the empty name left here is what
// OnOK tests to refuse the condition.
void CDialogFilterGeneral::OnFieldChange(int condition)
{
    Condition& cond = m_cond[condition];
    const int index = cond.field->currentIndex();
    if (index >= 0 && index < static_cast<int>(cond.fields.size())) {
        cond.fieldName = cond.fields[index].name;
        cond.typeClass = cond.fields[index].typeClass;
    } else {
        cond.fieldName.clear();
        cond.typeClass = 0;
    }
}

// Makes typed criterion and file exclusive for one condition: the tick enables the file and Browse
// and disables the criterion, and clearing it does the reverse. The text in the disabled edit is
// kept.
void CDialogFilterGeneral::OnInputFile(int condition, bool moveFocus)
{
    Condition& cond = m_cond[condition];
    // Condition one always takes part; condition two is off while "No" is checked.
    const bool enabled = condition == 0 || !m_pRadio[0]->isChecked();
    const bool fromFile = cond.inputFile->isChecked();
    cond.criterion->setEnabled(enabled && !fromFile);
    cond.file->setEnabled(enabled && fromFile);
    cond.browse->setEnabled(enabled && fromFile);
    // The focus moves after enabling, since a disabled widget cannot take it.
    if (moveFocus)
        (fromFile ? cond.file : cond.criterion)->setFocus();
}

// Checks the clicked button and clears the other two. A click on an already checked button would
// clear it when auto-exclusivity is off; the loop checks it again.
void CDialogFilterGeneral::OnRadio(int which)
{
    for (int i = 0; i < 3; ++i)
        m_pRadio[i]->setChecked(i == which);
    ApplyConnection();
}

// Enables or disables all controls of condition two from the connection. Their contents stay, so
// going to "No" and back to "AND" loses nothing.
void CDialogFilterGeneral::ApplyConnection()
{
    // The first checked of "No", "AND", "OR" wins; none checked counts as "No".
    const bool alone = m_pRadio[0]->isChecked() || (!m_pRadio[1]->isChecked() && !m_pRadio[2]->isChecked());
    Condition& two = m_cond[1];
    two.table->setEnabled(!alone);
    two.field->setEnabled(!alone);
    two.negation->setEnabled(!alone);
    two.inputFile->setEnabled(!alone);
    // Even with a connection, just one of criterion and file is open for input, as in OnInputFile.
    const bool fromFile = two.inputFile->isChecked();
    two.criterion->setEnabled(!alone && !fromFile);
    two.file->setEnabled(!alone && fromFile);
    two.browse->setEnabled(!alone && fromFile);
}

void CDialogFilterGeneral::OnBrowse(int condition)
{
    // The members take over the present state of all controls before the file dialog opens, and
    // they keep it even if no file is chosen.
    FromControls();
    ui::FileRequest request;
    request.save = false;
    request.fileName = QStringLiteral("*.txt");
    request.defaultSuffix = QStringLiteral("txt");
    request.filter = QStringLiteral("Text files (*.txt);;All files (*)");
    const QString path = ui::host().ChooseFile(request);
    if (path.isEmpty())
        return;
    // Only the file changes: the table and field lists keep their selections and fields.
    (condition == 0 ? m_strFileOne : m_strFileTwo) = path;
    m_cond[condition].file->setText(path);
}

void CDialogFilterGeneral::OnHelp()
{
    dlg::ShowHelpTopic(QStringLiteral("FilterExtended.htm"));
}

// F1 opens the help topic and is not passed on to the base class; other keys are.
void CDialogFilterGeneral::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        OnHelp();
        return;
    }
    ui::DialogBase::keyPressEvent(event);
}

// Runs the typed text through the criterion builder merely to see whether it gives a condition.
// The built text is dropped; a refused criterion gets the focus with its text selected for
// retyping.
bool CDialogFilterGeneral::CheckCriterion(int condition)
{
    Condition& cond = m_cond[condition];
    const QString result = dlg::BuildValueListCriterion(cond.criterion->text(), cond.fieldName, cond.typeClass);
    if (result != dlg::kErrorCase)
        return true;
    cond.criterion->setFocus();
    cond.criterion->selectAll();
    return false;
}

// Copies both conditions, even if condition two is not in use. The caller tells from the radio
// values whether the second set counts.
void CDialogFilterGeneral::CopyResults()
{
    m_strTableOne = m_cond[0].tableName;
    m_strFieldNameOne = m_cond[0].fieldName;
    m_nTypeClassOne = m_cond[0].typeClass;
    m_strTableTwo = m_cond[1].tableName;
    m_strFieldNameTwo = m_cond[1].fieldName;
    m_nTypeClassTwo = m_cond[1].typeClass;
}

bool CDialogFilterGeneral::OnOK()
{
    // This comes first because it trims the criteria that CheckCriterion reads from the edits and
    // sets the values tested below.
    FromControls();
    // The same rule as in ApplyConnection, applied to the stored values: 0, 0, -1 counts as alone
    // because "No" wins over "AND", and -1, -1, -1 counts as alone too.
    const bool alone = m_nRadioNo == 0 || (m_nRadioAnd != 0 && m_nRadioOr != 0);
    // A condition without a field cannot be marked.
    for (int c = 0; c < (alone ? 1 : 2); ++c) {
        if (m_cond[c].fieldName.isEmpty()) {
            ui::Message(QStringLiteral("Please choose a field for the filter."));
            m_cond[c].field->setFocus();
            return false;
        }
    }
    // A condition that takes its input from a file has no typed criterion to check, and condition
    // two is checked only when it is joined.
    if (!m_bInputFileOne && !CheckCriterion(0))
        return false;
    if (!alone && !m_bInputFileTwo && !CheckCriterion(1))
        return false;
    // Reached after all checks have passed, so a refused OK leaves the result members as they
    // were.
    CopyResults();
    return true;
}
