// The cross-table definition dialog.
#include "dialogs/DialogCrossTableDef.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Collects the definition of a cross table in three parallel parts, row, column and cell, each
// with a table list and a field list that depends on it. OnInitDialog derives the view's table
// from m_nViewKind, reads the stored choices, fills the table lists and leaves the rest to
// ToControls. After that, a change of table runs LoadFieldList, TakeField and ShowOptions in this
// order, and a change of field only the last two. While m_bFilling is set, the list handlers
// ignore changes made by code. m_bRefused marks a view without a table, for which ToControls and
// OnOK do nothing.
constexpr int kIdInfo = 2130;
constexpr int kIdHeader = 2190;
constexpr int kIdPlaceholder = 2247;
constexpr int kIdPoint = 2245;
constexpr int kIdComma = 2246;
// The arrays of three are indexed by Part, so one loop serves row, column and cell. For the cell,
// index 2 gives the controls 2150 and 2180 and the keys "TableForCell" and "FieldForCell".
constexpr int kIdTables[3] = {2120, 2140, 2150};
constexpr int kIdFields[3] = {2160, 2170, 2180};
constexpr int kIdYearOnly = 2241;
constexpr int kIdTranslate = 2240;
constexpr int kIdFrequencies = 2248;
constexpr int kIdPreview = 2200;

// Keys under which the choices are read from the profile. Whoever stores them has to use the same
// spelling, or the dialog opens with its defaults.
const char* const kKeyTable[3] = {"TableForRow", "TableForColumn", "TableForCell"};
const char* const kKeyField[3] = {"FieldForRow", "FieldForColumn", "FieldForCell"};

QString InfoText()
{
    return QStringLiteral(
               "A cross table is a two-way table consisting of rows and columns. It is typically used "
               "to determine whether there is a relation between row variables and column variables, "
               "for instance plot numbers and species names. The intersection cell of a row and column "
               "contains a cell value that is valid for the pair of the respective row and column "
               "variable. In the example above e.g. the cover value of that species at that plot.")
           + QStringLiteral("\n\n")
           + QStringLiteral(
               "Please select a field for the rows, colomns, and cell fields. Enable the preview "
               "checkbox if you want a preview. For enhanced performance disable the preview option. "
               "Then you get a file selection dialog to set an output file name. [OK] starts the process.");
}

// Tables whose field lists the dialog loads.
bool IsLoadableTable(const QString& name)
{
    // Compared as whole names with case. The list covers all names that TableOfViewKind and
    // LinkedTables can return; a table added there must be added here too, or LoadFieldList
    // reports it as invalid.
    static const QStringList tables = {
        QStringLiteral("Species"),  QStringLiteral("Releves"),     QStringLiteral("Plots"),
        QStringLiteral("Individuals"), QStringLiteral("LandUses"), QStringLiteral("Habitats"),
        QStringLiteral("Taxa"),     QStringLiteral("Specimens"),   QStringLiteral("Photographs"),
        QStringLiteral("Genera"),   QStringLiteral("LowerPlants")};
    return tables.contains(name);
}

// The linked tables a view offers for rows and columns besides its own.
QStringList LinkedTables(const QString& table)
{
    if (table == QLatin1String("Releves"))
        return {QStringLiteral("Plots")};
    if (table == QLatin1String("Species"))
        return {QStringLiteral("Plots"), QStringLiteral("Releves"), QStringLiteral("Habitats"),
                QStringLiteral("LandUses"), QStringLiteral("Taxa")};
    if (table == QLatin1String("Taxa"))
        return {QStringLiteral("Genera")};
    if (table == QLatin1String("LowerPlants"))
        return {QStringLiteral("Plots"), QStringLiteral("Releves"), QStringLiteral("Habitats"),
                QStringLiteral("LandUses")};
    // No linked tables: the view then offers just its own table for rows and columns.
    return {};
}
} // namespace

// The name returned is used in three ways: as the end of the profile section, as the first entry
// of the table lists and as the table whose fields are loaded.
QString CDialogCrossTableDef::TableOfViewKind(int viewKind)
{
    switch (viewKind) {
    case 1: return QStringLiteral("Plots");
    case 2: return QStringLiteral("Releves");
    case 3: return QStringLiteral("Species");
    case 4: return QStringLiteral("Individuals");
    case 5: return QStringLiteral("Habitats");
    case 6: return QStringLiteral("LandUses");
    case 7: return QStringLiteral("Specimens");
    case 9: return QStringLiteral("Taxa");
    case 11: return QStringLiteral("Photographs");
    case 36: return QStringLiteral("LowerPlants");
    // The empty name makes OnInitDialog refuse the view, as for kind 8 or 10.
    default: return QString();
    }
}

// The order must match the texts in PlaceholderText, because only the index links a caption with
// its text. Index 5, "na (not available)", stands for "na".
QStringList CDialogCrossTableDef::PlaceholderEntries()
{
    return {QStringLiteral("<empty>"), QStringLiteral("0 (zero)"), QStringLiteral(". (dot)"),
            QStringLiteral("- (dash)"), QStringLiteral("* (asterisk)"), QStringLiteral("na (not available)")};
}

QString CDialogCrossTableDef::PlaceholderText(int index)
{
    static const char* const texts[] = {"", "0", ".", "-", "*", "na"};
    // The range check also covers the -1 that a combo box gives when nothing is selected. The
    // bound 6 is the number of texts and appears again in ToControls, so a new entry needs both
    // changed.
    return index >= 0 && index < 6 ? QString::fromLatin1(texts[index]) : QString();
}

CDialogCrossTableDef::CDialogCrossTableDef(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Cross table definition"));
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    m_pHelp = dlg::MakeButton(this, dlg::kIdResourceHelp, QStringLiteral("Help"));
    m_pInfo = dlg::MakeStatic(this, kIdInfo, QStringLiteral("Info"));
    m_pHeader = new QLineEdit(this);
    SetControlId(m_pHeader, kIdHeader);
    m_pPlaceholder = new QComboBox(this);
    SetControlId(m_pPlaceholder, kIdPlaceholder);
    m_pPoint = new QRadioButton(QStringLiteral("Point"), this);
    SetControlId(m_pPoint, kIdPoint);
    m_pPoint->setLayoutDirection(Qt::RightToLeft);
    // Qt does not let the checked button of an auto-exclusive group be unchecked by code. With
    // this off, OnPoint and OnComma can set both buttons directly and have to keep them opposite
    // themselves.
    m_pPoint->setAutoExclusive(false);
    m_pComma = new QRadioButton(QStringLiteral("Comma"), this);
    SetControlId(m_pComma, kIdComma);
    m_pComma->setAutoExclusive(false);
    m_pYearOnly = dlg::MakeCheck(this, kIdYearOnly, QStringLiteral("Year only"));
    m_pTranslate = dlg::MakeCheck(this, kIdTranslate, QStringLiteral("Translate cover values"));
    m_pFrequencies = dlg::MakeCheck(this, kIdFrequencies, QStringLiteral("Frequencies"));
    m_pPreview = dlg::MakeCheck(this, kIdPreview, QStringLiteral("Preview"));

    connect(ok, &QPushButton::clicked, this, &CDialogCrossTableDef::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogCrossTableDef::reject);
    connect(m_pHelp, &QPushButton::clicked, this,
            [] { dlg::ShowHelpTopic(QStringLiteral("CrossTableSpeciesDialog.htm")); });
    connect(m_pPoint, &QRadioButton::clicked, this, &CDialogCrossTableDef::OnPoint);
    connect(m_pComma, &QRadioButton::clicked, this, &CDialogCrossTableDef::OnComma);
    // currentIndexChanged also fires when code fills the list or sets the index, hence the test of
    // m_bFilling here and in the table and field handlers below.
    connect(m_pPlaceholder, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_bFilling)
            OnPlaceholderChanged();
    });
    // clicked comes from the user and not from setChecked, so these four handlers need no such
    // guard.
    connect(m_pFrequencies, &QCheckBox::clicked, this, [this](bool on) { m_bFrequencies = on ? 1 : 0; });
    connect(m_pPreview, &QCheckBox::clicked, this, [this](bool on) { m_bPreview = on ? 1 : 0; });
    connect(m_pYearOnly, &QCheckBox::clicked, this, [this](bool on) { m_bYearOnly = on ? 1 : 0; });
    connect(m_pTranslate, &QCheckBox::clicked, this, [this](bool on) { m_bTranslateCover = on ? 1 : 0; });

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Header"), this), 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Placeholder for empty cells"), this), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Decimal separator"), this), 1, 3);
    grid->addWidget(m_pHeader, 2, 0, 1, 2);
    grid->addWidget(m_pPlaceholder, 2, 2);
    auto* separator = new QHBoxLayout;
    separator->addWidget(m_pPoint);
    separator->addWidget(m_pComma);
    separator->addStretch(1);
    grid->addLayout(separator, 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("Database table"), this), 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("Field"), this), 3, 1);
    const int labelIds[3] = {2242, 2243, 2244};
    const char* labels[3] = {"Row", "Column", "Cell"};
    // An option shares a grid row with a part for the layout only. Year only stands beside the row
    // field but is shown when any of the three captions calls for it.
    QCheckBox* options[3] = {m_pYearOnly, m_pTranslate, m_pFrequencies};
    auto* tables = new QGridLayout;
    for (int part = 0; part < 3; ++part) {
        m_pTables[size_t(part)] = new QComboBox(this);
        SetControlId(m_pTables[size_t(part)], kIdTables[part]);
        m_pFields[size_t(part)] = new QComboBox(this);
        SetControlId(m_pFields[size_t(part)], kIdFields[part]);
        tables->addWidget(dlg::MakeStatic(this, labelIds[part], QString::fromLatin1(labels[part])), part, 0);
        tables->addWidget(m_pTables[size_t(part)], part, 1);
        tables->addWidget(m_pFields[size_t(part)], part, 2);
        tables->addWidget(options[part], part, 3);
        // part is captured by value, so each list keeps reporting its own number after the loop
        // has moved on.
        connect(m_pTables[size_t(part)], &QComboBox::currentIndexChanged, this, [this, part] {
            if (!m_bFilling)
                OnTableChanged(part);
        });
        connect(m_pFields[size_t(part)], &QComboBox::currentIndexChanged, this, [this, part] {
            if (!m_bFilling)
                OnFieldChanged(part);
        });
    }
    grid->addLayout(tables, 4, 0, 1, 4);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_pHelp);
    buttons->addStretch(1);
    buttons->addWidget(m_pPreview);
    grid->addLayout(buttons, 0, 4, 5, 1);
    m_pInfo->setMinimumSize(520, 110);
}

CDialogCrossTableDef::~CDialogCrossTableDef() = default;

void CDialogCrossTableDef::OnInitDialog()
{
    // Cleared at each start, so that an earlier refusal does not block a dialog that is opened
    // again with a valid view kind.
    m_bRefused = false;
    m_strInfo = InfoText();
    m_pInfo->setText(m_strInfo);
    m_pHelp->setVisible(false);
    m_strTableName = TableOfViewKind(m_nViewKind);
    if (m_strTableName.isEmpty()) {
        ui::Message(QStringLiteral("Message 478256: Cross table for this view is not yet considered."));
        // The dialog closes at once, as cancelled.
        m_bRefused = true;
        EndDialog(ui::kIdCancel);
        // A zero timer fires once the event loop runs, so this second call also ends the dialog if
        // it is still open after this method has returned.
        QTimer::singleShot(0, this, [this] { EndDialog(ui::kIdCancel); });
        return;
    }
    // The help page is the one on species cross tables, so the button appears for view kind 3
    // only.
    if (m_nViewKind == 3)
        m_pHelp->setVisible(true);

    // Every table has its own section, so view kind 3 reads "CrossTableDef_Species" and does not
    // disturb the choices of other views.
    const QString section = QStringLiteral("CrossTableDef_") + m_strTableName;
    Profile profile;
    m_strHeader = profile.GetString(section, QStringLiteral("Header"));
    for (int part = 0; part < 3; ++part) {
        m_strTable[size_t(part)] = profile.GetString(section, QString::fromLatin1(kKeyTable[part]));
        // A view without a stored table starts with its own table in all three parts.
        if (m_strTable[size_t(part)].isEmpty())
            m_strTable[size_t(part)] = m_strTableName;
        // The stored value is a position in the field list, not a field name. It can be checked
        // only after the list is loaded, which ToControls does.
        m_nFieldIndex[size_t(part)] = profile.GetInt(section, QString::fromLatin1(kKeyField[part]), 0);
    }
    m_bPreview = profile.GetInt(section, QStringLiteral("Preview"), 0);
    m_bFrequencies = profile.GetInt(section, QStringLiteral("Frequencies"), 0);
    m_bTranslateCover = profile.GetString(section, QStringLiteral("TranslateCover"), QStringLiteral("false"))
                                == QLatin1String("true") ? 1 : 0;
    // Year only is stored under the key "TranslateDate". As with "TranslateCover", only the exact
    // text "true" switches it on; "True" or "1" leaves it off.
    m_bYearOnly = profile.GetString(section, QStringLiteral("TranslateDate"), QStringLiteral("false"))
                          == QLatin1String("true") ? 1 : 0;
    // Tested the other way round from the two switches above: any stored text except "false"
    // chooses the comma, and a missing key gives the point.
    const bool comma = profile.GetString(section, QStringLiteral("DecimalComma"), QStringLiteral("false"))
                       != QLatin1String("false");
    // 0 marks the chosen separator and -1 the other one, so exactly one of the two members is 0.
    m_nPoint = comma ? -1 : 0;
    m_nComma = comma ? 0 : -1;
    m_nPlaceholderIndex = profile.GetInt(section, QStringLiteral("PlaceholderIndex"), 0);

    // Clearing and filling change the current index. Without the flag OnTableChanged would load
    // field lists and overwrite the stored field indexes just read.
    m_bFilling = true;
    for (int part = 0; part < 3; ++part) {
        QComboBox* list = m_pTables[size_t(part)];
        list->clear();
        // The view's own table comes first, so index 0 is a valid fallback for a stored table that
        // is not offered.
        list->addItem(m_strTableName);
        // Cell values can come from the view's own table only; linked tables serve rows and
        // columns.
        if (part != kCell)
            list->addItems(LinkedTables(m_strTableName));
    }
    m_pPlaceholder->clear();
    m_pPlaceholder->addItems(PlaceholderEntries());
    m_bFilling = false;
    ToControls();
}

// Fills the visible captions and m_listFieldNames side by side, so the same index gives a caption
// and its column name. Both must be cleared and extended together.
void CDialogCrossTableDef::LoadFieldList(int part)
{
    QComboBox* list = m_pFields[size_t(part)];
    QStringList& names = m_listFieldNames[size_t(part)];
    const QString table = m_pTables[size_t(part)]->currentText();
    // The old state is restored instead of simply clearing the flag: ToControls calls with it set
    // and still has to choose a field silently, while OnTableChanged calls with it clear.
    const bool filling = m_bFilling;
    m_bFilling = true;
    list->clear();
    names.clear();
    if (IsLoadableTable(table)) {
        CTableau catalog;
        const int rows = CDBStructureFunctions::FieldCatalogByTable(table, catalog, 1);
        for (int row = 0; row < rows; ++row) {
            list->addItem(catalog.GetCellText(row, 0));
            names << catalog.GetCellText(row, 1);
        }
    } else {
        ui::Message(QStringLiteral("Error 147965: Invalid table name: '") + table + QStringLiteral("'"));
        // One empty entry goes into both lists, so they stay equally long and index 0 remains
        // valid after the message.
        list->addItem(QString());
        names << QString();
    }
    // A catalog without rows leaves the list empty, and the index is then -1.
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    m_bFilling = filling;
}

// Copies the state of one part from the controls to the members, so index, caption, column name
// and table always belong together. With no field selected the index is -1 and both texts are
// empty.
void CDialogCrossTableDef::TakeField(int part)
{
    QComboBox* list = m_pFields[size_t(part)];
    const int index = list->currentIndex();
    m_nFieldIndex[size_t(part)] = index;
    m_strFieldCaption[size_t(part)] = index >= 0 ? list->currentText() : QString();
    const QStringList& names = m_listFieldNames[size_t(part)];
    m_strFieldName[size_t(part)] = index >= 0 && index < names.size() ? names[index] : QString();
    m_strTable[size_t(part)] = m_pTables[size_t(part)]->currentText();
}

void CDialogCrossTableDef::ShowOptions()
{
    bool cover = false;
    bool date = false;
    // Looks at all three captions, so one match is enough to show an option. Case counts: "Date"
    // matches "Date of survey" but not "Last update". The captions must be current, so TakeField
    // has to run first.
    for (const QString& caption : m_strFieldCaption) {
        cover = cover || caption.contains(QLatin1String("Cover"), Qt::CaseSensitive);
        date = date || caption.contains(QLatin1String("Date"), Qt::CaseSensitive);
    }
    m_pTranslate->setVisible(cover);
    m_pYearOnly->setVisible(date);
}

void CDialogCrossTableDef::ToControls()
{
    if (m_bRefused)
        return;
    m_pHeader->setText(m_strHeader);
    for (int part = 0; part < 3; ++part) {
        QComboBox* tables = m_pTables[size_t(part)];
        int t = tables->findText(m_strTable[size_t(part)], Qt::MatchExactly);
        if (t < 0)
            t = 0;
        m_bFilling = true;
        // Filling a combo box already makes entry 0 current, so on first opening the index may
        // equal t although no fields are loaded. The empty field list then forces the load.
        const bool reload = tables->currentIndex() != t || m_pFields[size_t(part)]->count() == 0;
        tables->setCurrentIndex(t);
        if (reload)
            LoadFieldList(part);
        QComboBox* fields = m_pFields[size_t(part)];
        const int index = m_nFieldIndex[size_t(part)];
        // A stored index beyond the list falls back to the first field: 12 with 10 fields becomes
        // 0. An empty list gets -1.
        fields->setCurrentIndex(index >= 0 && index < fields->count() ? index : (fields->count() > 0 ? 0 : -1));
        m_bFilling = false;
        // Writes the index actually used back to m_nFieldIndex and fetches caption and column
        // name, since the handlers were silent during the changes above.
        TakeField(part);
    }
    ShowOptions();
    m_pPreview->setChecked(m_bPreview != 0);
    m_pFrequencies->setChecked(m_bFrequencies != 0);
    m_pYearOnly->setChecked(m_bYearOnly != 0);
    m_pTranslate->setChecked(m_bTranslateCover != 0);
    m_pPoint->setChecked(m_nPoint == 0);
    m_pComma->setChecked(m_nComma == 0);
    m_bFilling = true;
    m_pPlaceholder->setCurrentIndex(m_nPlaceholderIndex >= 0 && m_nPlaceholderIndex < 6 ? m_nPlaceholderIndex : 0);
    m_bFilling = false;
    // Called directly because the signal was suppressed; it brings caption and text into line with
    // the index shown.
    OnPlaceholderChanged();
}

// Loading selects the first field of the new table without a signal, so the new field has to be
// taken over here before the options are judged by its caption.
void CDialogCrossTableDef::OnTableChanged(int part)
{
    LoadFieldList(part);
    TakeField(part);
    ShowOptions();
}

void CDialogCrossTableDef::OnFieldChanged(int part)
{
    TakeField(part);
    ShowOptions();
}

void CDialogCrossTableDef::OnPlaceholderChanged()
{
    m_nPlaceholderIndex = m_pPlaceholder->currentIndex();
    m_strPlaceholderCaption = m_pPlaceholder->currentText();
    m_strPlaceholder = PlaceholderText(m_nPlaceholderIndex);
}

void CDialogCrossTableDef::OnPoint()
{
    m_nPoint = 0;
    m_nComma = -1;
    // Without auto-exclusivity a second click on Point would switch it off. Setting both buttons
    // again keeps exactly one of them on.
    m_pPoint->setChecked(true);
    m_pComma->setChecked(false);
}

void CDialogCrossTableDef::OnComma()
{
    m_nPoint = -1;
    m_nComma = 0;
    m_pPoint->setChecked(false);
    m_pComma->setChecked(true);
}

// Reads the boxes, not the members, so changes made by setChecked are included, although they
// trigger no clicked handler.
void CDialogCrossTableDef::ReadSwitches()
{
    m_bPreview = m_pPreview->isChecked() ? 1 : 0;
    m_bFrequencies = m_pFrequencies->isChecked() ? 1 : 0;
    m_bYearOnly = m_pYearOnly->isChecked() ? 1 : 0;
    m_bTranslateCover = m_pTranslate->isChecked() ? 1 : 0;
    m_nPoint = m_pPoint->isChecked() ? 0 : -1;
    m_nComma = m_pComma->isChecked() ? 0 : -1;
}

bool CDialogCrossTableDef::OnOK()
{
    // In a refused dialog the lists were not filled for this view, so there is nothing to take
    // over.
    if (m_bRefused)
        return false;
    m_strHeader = m_pHeader->text();
    for (int part = 0; part < 3; ++part)
        TakeField(part);
    // Decides by the final fields which options are hidden. isHidden then tells whether the box
    // itself was hidden, independently of whether the dialog is on screen.
    ShowOptions();
    // A hidden option comes back off.
    if (m_pYearOnly->isHidden())
        m_pYearOnly->setChecked(false);
    if (m_pTranslate->isHidden())
        m_pTranslate->setChecked(false);
    // Must follow the unticking. If Translate was ticked for a cover field and another field was
    // chosen later, m_bTranslateCover is still 1 until this call sets it to 0.
    ReadSwitches();
    OnPlaceholderChanged();
    return true;
}
