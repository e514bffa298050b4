// The sort dialog and the sort-criterion file.
#include "dialogs/DialogSort.h"
#include "tableau/TableauSort.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dialogs/ControlsInt.h"
#include "dialogs/CriteriaInt.h"
#include "dialogs/DialogSelectFile.h"
#include "dialogs/Help.h"
#include "platform/Ansi.h"
#include "platform/AnsiLines.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "platform/Questions.h"
#include "schema/DBStructureFunctions.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Lets the user build a sort criterion from rows of table, field, alphabetic flag and direction,
// and exchanges it with the profile, an optional sort table and text files. Rows from the profile,
// a predefined case or a file become controls in CreateRow, and RowsFromControls reads them back
// for OK and for saving. The class of the record set decides which tables and cases are offered
// and which profile section is used. OnInitDialog has to run before the other handlers, because it
// sets that section.
constexpr int kIdAddField = 2108;
constexpr int kIdRemoveField = 2109;
constexpr int kIdGo = 5000;
constexpr int kIdLoad = 5001;
constexpr int kIdSave = 5002;
constexpr int kIdCases = 5003;

// These four words are stored in the profile and in criterion files and are compared exactly. If
// one were changed, values stored earlier would no longer match and would fall back to unchecked
// or ascending.
const QString kChecked = QStringLiteral("checked");
const QString kUnchecked = QStringLiteral("unchecked");
const QString kAscend = QStringLiteral("ascend");
const QString kDescend = QStringLiteral("descend");

// The block of predefined cases is shown for these classes only. They are the ones for which
// PredefinedCases has a list of its own, so a new class has to be entered in both places.
const QStringList kCaseClasses = {"CPlotsSet", "CRelevesSet", "CSpeciesSet", "CIndividualsSet",
                                  "CSpecimensSet", "CTaxaSet"};

const QString kAnsiAdvice = QStringLiteral(
    "The current filter file probably contains UNICODE characters.\n"
    "Please save your file in ANSI-Format.\n"
    "For instance: The Microsoft Notepad-Editor will do this\n"
    "if you execute a 'Save as' action and choose the 'Code'-Option in\n"
    "the printer dialog.\n");

// The term is taken by value, so the caller's text keeps its brackets: "[Plots]" gives "Plots".
QString Bare(QString term)
{
    return term.remove(u'[').remove(u']');
}

// The class of a table term, or empty after the term's message when it is unknown.
QString ClassOfTerm(const QString& term)
{
    // A result equal to the term without brackets counts as not translated: if "[Foo]" came back
    // as "Foo", the answer would be empty. A term that already is a class name, such as
    // "CPlotsSet", may come back unchanged and is accepted because it starts with C and ends with
    // Set.
    const QString className = CDBStructureFunctions::TranslateTableTerm(term, 4);
    if (className == Bare(term) && !(className.startsWith(u'C') && className.endsWith(QLatin1String("Set"))))
        return QString();
    return className;
}

QString DatabaseFolder()
{
    // An empty path gives an empty folder, which InFolder takes as a sign to leave the name as it
    // is.
    const QString db = dao::CurrentDatabasePath();
    return db.isEmpty() ? QString() : QFileInfo(db).absolutePath();
}

QString InFolder(const QString& folder, const QString& name)
{
    // QDir::filePath returns an absolute name unchanged, so only relative names are placed in the
    // folder.
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

// The first free name "<base>Backup<n>.<ext>" beside the file; the file is moved there.
bool MoveToBackup(const QString& path)
{
    const QFileInfo info(path);
    // suffix() is the part after the last dot, and one more character is cut for the dot itself.
    // "Sort.txt" has the suffix "txt", loses 4 characters and becomes "SortBackup1.txt", or
    // "SortBackup2.txt" if the first is taken.
    const QString suffix = info.suffix();
    QString stem = info.fileName();
    if (!suffix.isEmpty())
        stem.chop(suffix.size() + 1);
    for (int n = 1; n < 100000; ++n) {
        const QString name = info.dir().filePath(stem + QStringLiteral("Backup") + QString::number(n)
                                                 + (suffix.isEmpty() ? QString() : u'.' + suffix));
        if (QFileInfo::exists(name))
            continue;
        // The first free name decides the result; a failed rename is not tried again with the next
        // number. QFile::rename does not overwrite, so a file created under that name in the
        // meantime is kept.
        return QFile::rename(path, name);
    }
    return false;
}

} // namespace

// First line of a criterion file. ReadSortCriterionFile compares against the same constant, so a
// changed text would make files saved earlier unreadable.
const QString CDialogSort::kFileHeader = QStringLiteral("//Sort criterion of KAVROBase data");

// Builds the fixed parts only. The sort rows depend on the set class and the profile, neither of
// which is known yet, and are added by CreateRow.
CDialogSort::CDialogSort(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Title"));
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    auto* add = dlg::MakeButton(this, kIdAddField, QStringLiteral("Add field"));
    auto* remove = dlg::MakeButton(this, kIdRemoveField, QStringLiteral("Remove field"));
    auto* help = dlg::MakeButton(this, dlg::kIdHelp, QStringLiteral("Help"));
    connect(ok, &QPushButton::clicked, this, &CDialogSort::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogSort::reject);
    connect(add, &QPushButton::clicked, this, &CDialogSort::OnAddField);
    connect(remove, &QPushButton::clicked, this, &CDialogSort::OnRemoveField);
    connect(help, &QPushButton::clicked, this, &CDialogSort::OnHelp);

    auto* info = dlg::MakeStatic(this, dlg::kIdInfo,
                                 QStringLiteral("Please choose fields for your sort criterion. "
                                                "Press [Add field] to enable further comboxes for a table, "
                                                "field name, and sort direction. "
                                                "Press [Remove field] to delete the last row. "));
    info->setMinimumWidth(380);

    m_pRowsGrid = new QGridLayout;
    // The captions take grid row 0, which is why CreateRow puts sort row i into grid row i + 1.
    m_pRowsGrid->addWidget(dlg::MakeStatic(this, dlg::kIdInfo, QStringLiteral("Database table")), 0, 0);
    m_pRowsGrid->addWidget(dlg::MakeStatic(this, dlg::kIdInfo, QStringLiteral("Field")), 0, 1);
    auto* icon = dlg::MakeSortIcon(this);
    m_pRowsGrid->addWidget(icon, 0, 2);
    m_pRowsGrid->addWidget(dlg::MakeStatic(this, dlg::kIdInfo, QStringLiteral("Direction")), 0, 3);
    m_pRowsGrid->setColumnStretch(0, 2);
    m_pRowsGrid->setColumnStretch(1, 3);
    m_pRowsGrid->setColumnStretch(3, 1);

    // The controls for the cases share one parent widget, so that the block can be shown or hidden
    // with a single call.
    m_pBlock = new QWidget(this);
    auto* block = new QGridLayout(m_pBlock);
    block->setContentsMargins(0, 0, 0, 0);
    auto* caseLabel = dlg::MakeStatic(m_pBlock, -1, QStringLiteral("Predefined cases"));
    caseLabel->setWordWrap(false);
    m_pCases = new QComboBox(m_pBlock);
    SetControlId(m_pCases, kIdCases);
    auto* go = dlg::MakeButton(m_pBlock, kIdGo, QStringLiteral("Go"));
    auto* load = dlg::MakeButton(m_pBlock, kIdLoad, QStringLiteral("Load"));
    auto* save = dlg::MakeButton(m_pBlock, kIdSave, QStringLiteral("Save"));
    // With ClickFocus these controls are reached by mouse but not by Tab. That agrees with
    // OrderTabs, whose chain holds just the rows and the main buttons.
    for (QWidget* w : {static_cast<QWidget*>(m_pCases), static_cast<QWidget*>(go), static_cast<QWidget*>(load),
                       static_cast<QWidget*>(save)})
        w->setFocusPolicy(Qt::ClickFocus);
    block->addWidget(caseLabel, 0, 0, 1, 4);
    block->addWidget(m_pCases, 1, 0);
    block->addWidget(go, 1, 1);
    block->addWidget(load, 1, 2);
    block->addWidget(save, 1, 3);
    block->setColumnStretch(0, 1);
    connect(go, &QPushButton::clicked, this, &CDialogSort::OnGo);
    connect(load, &QPushButton::clicked, this, &CDialogSort::OnLoad);
    connect(save, &QPushButton::clicked, this, &CDialogSort::OnSave);
    m_pBlock->hide();

    // This order is used twice: for the button column here and for the end of the Tab chain in
    // OrderTabs.
    m_buttons = {ok, cancel, add, remove, help};
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : m_buttons)
        buttons->addWidget(b);
    buttons->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(info);
    left->addLayout(m_pRowsGrid);
    left->addWidget(m_pBlock);
    left->addStretch(1);

    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(buttons);
}

CDialogSort::~CDialogSort() = default;

// A record set given by the caller takes precedence; m_strSetClass counts only when m_pSet is
// null.
QString CDialogSort::SetClass() const
{
    return m_pSet ? QString::fromLatin1(m_pSet->ClassName()) : m_strSetClass;
}

// Uses form 3 of the term, the same as RowTable, so it can serve as a row's table. It is also the
// second line of a criterion file, where it is compared on loading.
QString CDialogSort::OwnTable() const
{
    return CDBStructureFunctions::TranslateTableTerm(SetClass(), 3);
}

// The texts are keys as well as captions: RowsOfCase compares them literally and the profile
// stores the chosen one. Changing a text here alone would leave its case without rows. Other
// classes get "ID", which has no rows, but for them the block with the Go button stays hidden.
QStringList CDialogSort::PredefinedCases(const QString& setClass)
{
    if (setClass == QLatin1String("CPlotsSet"))
        return {"Obs | Hect | Size", "Lat | Long", "Plot number"};
    if (setClass == QLatin1String("CRelevesSet"))
        return {"Releve number", "Plot number | Date", "Obs | Hect | Size", "Lat | Long"};
    if (setClass == QLatin1String("CSpeciesSet"))
        return {"Plot number", "Plot number | Date", "Plot number | Date | Species name",
                "Plot number | Date | Cover", "Lat | Long", "Obs | Hect | Size | Family | Species name",
                "Genus | Epithet | Subspecies | Variety"};
    if (setClass == QLatin1String("CIndividualsSet"))
        return {"Plot number", "Species name", "Plot number | Date", "Plot number | Date | Species name",
                "Plot number | Date | Species name | Abs | Ord | Cons No"};
    if (setClass == QLatin1String("CSpecimensSet"))
        return {"Collection number | Date", "Species name", "Genus | Epithet | Subspecies | Variety"};
    if (setClass == QLatin1String("CTaxaSet"))
        return {"Species name", "Genus | Epithet | Subspecies | Variety"};
    return {"ID"};
}

// Turns a case text into the rows it stands for. Each case that PredefinedCases offers for the six
// classes with a visible block has its branch here; any other combination gives an empty list.
std::vector<CDialogSort::SortRow> CDialogSort::RowsOfCase(const QString& setClass, const QString& caseText)
{
    using Rows = std::vector<SortRow>;
    // Makes one ascending, not alphabetic row per field, all of the same table, in the order of
    // the fields. The order matters, since the first row is the first sort key.
    const auto rows = [](const QString& table, QStringList fields) {
        Rows r;
        for (const QString& f : fields)
            r.push_back({table, f, false, kAscend});
        return r;
    };
    // The cases of any view first.
    if (caseText == QLatin1String("Obs | Hect | Size"))
        return rows("[Plots]", {"Observ.ID", "Hectare ID", "Plot size"});
    if (caseText == QLatin1String("Lat | Long"))
        return rows("[Plots]", {"Latitude centre", "Longitude centre"});
    if (caseText == QLatin1String("Releve number"))
        return rows("[Releves]", {"Releve number"});
    if (caseText == QLatin1String("Obs | Hect | Size | Family | Species name")) {
        // This case spans three tables and gives five rows: three of [Plots], then one of [Genera]
        // and one of [Species].
        Rows r = rows("[Plots]", {"Observ.ID", "Hectare ID", "Plot size"});
        r.push_back({"[Genera]", "Family", false, kAscend});
        r.push_back({"[Species]", "Species name", false, kAscend});
        return r;
    }
    if (caseText == QLatin1String("Genus | Epithet | Subspecies | Variety"))
        return rows("[Taxa]", {"Genus", "Epithet", "SubSpecies", "Variety"});

    // From here on the same text means different tables, so the class is compared too: "Plot
    // number" sorts by [Plots] for CPlotsSet but by [Species] for CSpeciesSet.
    if (setClass == QLatin1String("CPlotsSet") && caseText == QLatin1String("Plot number"))
        return rows("[Plots]", {"Plot number"});
    if (setClass == QLatin1String("CRelevesSet") && caseText == QLatin1String("Plot number | Date"))
        return rows("[Releves]", {"Plot number", "Date"});
    if (setClass == QLatin1String("CSpeciesSet")) {
        if (caseText == QLatin1String("Plot number"))
            return rows("[Species]", {"Plot number"});
        if (caseText == QLatin1String("Plot number | Date"))
            return rows("[Species]", {"Plot number", "Date"});
        if (caseText == QLatin1String("Plot number | Date | Species name"))
            return rows("[Species]", {"Plot number", "Date", "Species name"});
        if (caseText == QLatin1String("Plot number | Date | Cover")) {
            Rows r = rows("[Species]", {"Plot number", "Date", "Cover total"});
            // Only the last row, the cover, is turned round, so that within one plot and date the
            // highest cover comes first.
            r.back().direction = kDescend;
            return r;
        }
    }
    if (setClass == QLatin1String("CIndividualsSet")) {
        if (caseText == QLatin1String("Plot number"))
            return rows("[Individuals]", {"Plot number"});
        if (caseText == QLatin1String("Species name"))
            return rows("[Individuals]", {"Species name"});
        if (caseText == QLatin1String("Plot number | Date"))
            return rows("[Individuals]", {"Plot number", "Date"});
        if (caseText == QLatin1String("Plot number | Date | Species name"))
            return rows("[Individuals]", {"Plot number", "Date", "Species name"});
        if (caseText == QLatin1String("Plot number | Date | Species name | Abs | Ord | Cons No"))
            return rows("[Individuals]",
                        {"Plot number", "Date", "Species name", "Abscissa", "Ordinate", "Consecutive number"});
    }
    if (setClass == QLatin1String("CSpecimensSet")) {
        if (caseText == QLatin1String("Collection number | Date"))
            return rows("[Specimens]", {"Collection number", "Date"});
        if (caseText == QLatin1String("Species name"))
            return rows("[Specimens]", {"Species name"});
    }
    if (setClass == QLatin1String("CTaxaSet") && caseText == QLatin1String("Species name"))
        return rows("[Taxa]", {"Species name"});
    return {};
}

// The view's own table comes first and the further tables that may be sorted by follow. CreateRow
// relies on this when it falls back to entry 0.
QStringList CDialogSort::TableCaptions(const QString& setClass)
{
    if (setClass == QLatin1String("CRelevesSet"))
        return {"Releves", "Plots", "Habitats", "Land uses"};
    if (setClass == QLatin1String("CHabitatsSet"))
        return {"Habitats", "Plots", "Releves", "Land uses"};
    if (setClass == QLatin1String("CLandUsesSet"))
        return {"Land uses", "Plots", "Releves", "Habitats"};
    if (setClass == QLatin1String("CSpeciesSet"))
        return {"Species", "Plots", "Releves", "Habitats", "Land uses", "Taxa", "Genera"};
    if (setClass == QLatin1String("CSpecimensSet"))
        return {"Specimens", "Genera", "Families"};
    if (setClass == QLatin1String("CTaxaSet"))
        return {"Taxa", "Genera", "Families"};
    return {CDBStructureFunctions::TranslateTableTerm(setClass, 0)};
}

void CDialogSort::OnInitDialog()
{
    setWindowTitle(QStringLiteral("Dialog sort"));
    const QString setClass = SetClass();
    // Each class has its own section, for example "SortCPlotsSet", so views do not overwrite each
    // other's criteria.
    m_strSection = QStringLiteral("Sort") + setClass;

    Profile profile;
    m_pCases->clear();
    m_pCases->addItems(PredefinedCases(setClass));
    // A stored case that is not in this class's list is ignored, and the first case is selected
    // instead.
    const int stored = m_pCases->findText(profile.GetString(m_strSection, QStringLiteral("SortPredefinedCases")),
                                          Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_pCases->setCurrentIndex(stored >= 0 ? stored : 0);
    m_bBlockShown = kCaseClasses.contains(setClass);
    m_pBlock->setVisible(m_bBlockShown);

    // Without a stored count the dialog opens with one row. The clamp keeps a damaged or too large
    // profile value within 0 and kMaxRows.
    const int count = std::clamp(profile.GetInt(m_strSection, QStringLiteral("FieldsCount"), 1), 0, kMaxRows);
    std::vector<SortRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(ProfileRow(i));
    SetRows(rows);
    // The rows are read back rather than copied from the profile values, because CreateRow may
    // have replaced some, such as an empty field by the table's first one. ToControls then finds
    // m_aRows equal to the controls and does not rebuild them.
    m_aRows = RowsFromControls();
    m_strPredefinedCase = m_pCases->currentText();
    // The dialog opens with the focus on the first row's field.
    if (!m_rows.empty())
        m_rows.front().field->setFocus(Qt::OtherFocusReason);
}

// Reads the row stored under number i, counting from 0 ("EntryTable0"). Missing values fall back
// to the view's own table, an empty field, unchecked and ascending, so a number never stored still
// gives a usable row.
CDialogSort::SortRow CDialogSort::ProfileRow(int i) const
{
    Profile profile;
    const QString n = QString::number(i);
    SortRow row;
    row.table = profile.GetString(m_strSection, QStringLiteral("EntryTable") + n, OwnTable());
    // An empty field stands for the first field of the row's table.
    row.field = profile.GetString(m_strSection, QStringLiteral("EntryField") + n);
    // The alphabetic flag concerns the order of the entries in the field list, not the sorting of
    // the data.
    row.alphabetic = profile.GetString(m_strSection, QStringLiteral("FieldSort") + n, kUnchecked) == kChecked;
    row.direction = profile.GetString(m_strSection, QStringLiteral("Direction") + n, kAscend);
    return row;
}

// Reloads the field catalogue of row i, without touching its controls; FillFieldList has to follow
// to show it. The old fields are cleared first, so an unknown table leaves an empty list rather
// than the fields of the previous table.
void CDialogSort::LoadFields(int i, const QString& table)
{
    RowControls& row = m_rows[i];
    row.fields.clear();
    const QString className = ClassOfTerm(table);
    if (className.isEmpty())
        return;
    CTableau catalog;
    const int last = CDBStructureFunctions::FieldCatalogByClassName(className, catalog, 1);
    row.fields = dlg::OfferedFields(catalog, last);
}

void CDialogSort::FillFieldList(int i, bool sorted, const QString& select)
{
    RowControls& row = m_rows[i];
    // Sorting works on a copy of the captions. row.fields stays in catalogue order, from which
    // CreateRow takes the default field.
    QStringList captions;
    for (const dlg::CatalogField& f : row.fields)
        captions << f.caption;
    if (sorted)
        tableau::ShellSortTexts(captions);
    row.field->clear();
    row.field->addItems(captions);
    // An unknown or empty selection falls back to the first entry. A list without entries gets -1,
    // and the row's field then reads as an empty text.
    const int index = row.field->findText(select, Qt::MatchExactly | Qt::MatchCaseSensitive);
    row.field->setCurrentIndex(index >= 0 ? index : (captions.isEmpty() ? -1 : 0));
}

// Appends one row of controls and fills it from the preset. The controls have to exist in m_rows
// before the fields are loaded, because LoadFields and FillFieldList address the row by its index.
void CDialogSort::CreateRow(const SortRow& preset)
{
    // The index gives the control numbers: row 2 has table list 1002 and check box 2002, while its
    // field and direction lists both have 2. FieldListOfRow and DirectionListOfRow tell those two
    // apart.
    const int i = static_cast<int>(m_rows.size());
    RowControls row;
    row.table = new QComboBox(this);
    SetControlId(row.table, 1000 + i);
    row.field = new QComboBox(this);
    SetControlId(row.field, i);
    row.alphabetic = dlg::MakeCheck(this, 2000 + i);
    row.direction = new QComboBox(this);
    SetControlId(row.direction, i);
    m_pRowsGrid->addWidget(row.table, i + 1, 0);
    m_pRowsGrid->addWidget(row.field, i + 1, 1);
    m_pRowsGrid->addWidget(row.alphabetic, i + 1, 2);
    m_pRowsGrid->addWidget(row.direction, i + 1, 3);
    m_rows.push_back(row);

    // The reference holds only as long as m_rows does not grow, which is the case to the end of
    // this method.
    RowControls& r = m_rows.back();
    const QString setClass = SetClass();
    r.table->addItems(TableCaptions(setClass));
    const QString className = ClassOfTerm(preset.table);
    if (!className.isEmpty()) {
        // The list shows the table whose fields it lists, also one the view does not offer.
        const QString caption = CDBStructureFunctions::TranslateTableTerm(className, 0);
        int index = r.table->findText(caption, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // For example, the specimens view does not offer Taxa, but its case "Genus | Epithet |
        // Subspecies | Variety" needs that table. The caption is then appended to this row's list
        // only.
        if (index < 0) {
            r.table->addItem(caption);
            index = r.table->count() - 1;
        }
        r.table->setCurrentIndex(index);
    } else {
        r.table->setCurrentIndex(0);
    }
    LoadFields(i, preset.table);
    r.alphabetic->setChecked(preset.alphabetic);
    // An empty preset selects the first field of the catalogue, even when the list is shown
    // alphabetically: with the captions "B", "A" the sorted list is A, B and B is selected. The
    // fallback in FillFieldList would have taken A.
    FillFieldList(i, preset.alphabetic, preset.field.isEmpty() && !r.fields.empty() ? r.fields.front().caption
                                                                                      : preset.field);
    r.direction->addItems({kAscend, kDescend});
    // Any text other than "descend" counts as ascending.
    r.direction->setCurrentIndex(preset.direction == kDescend ? 1 : 0);

    // The handlers capture the index and not the row, because the vector may move its elements
    // when it grows. The index stays right since rows are removed only at the end. activated and
    // clicked report user actions only, so filling the controls from code does not call the
    // handlers.
    connect(r.table, &QComboBox::activated, this, [this, i] { OnTableChange(i); });
    connect(r.alphabetic, &QCheckBox::clicked, this, [this, i] { OnAlphabetic(i); });
    // Qt does not show children by itself when they are added to a window that is already visible,
    // as happens with Add field.
    for (QWidget* w : {static_cast<QWidget*>(r.table), static_cast<QWidget*>(r.field),
                       static_cast<QWidget*>(r.alphabetic), static_cast<QWidget*>(r.direction)})
        w->show();
    m_nRows = static_cast<int>(m_rows.size());
    // New controls join the end of the Tab order, behind the buttons, so the chain is set again
    // after each new row.
    OrderTabs();
}

void CDialogSort::OrderTabs()
{
    // Tab runs through the rows, row by row, then through the buttons.
    std::vector<QWidget*> chain;
    for (const RowControls& r : m_rows)
        chain.insert(chain.end(), {r.table, r.field, r.alphabetic, r.direction});
    chain.insert(chain.end(), m_buttons.begin(), m_buttons.end());
    // setTabOrder links just two widgets, so the pairs must be set from front to back. Two rows
    // give 8 controls, with the 5 buttons 13, and therefore 12 calls.
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Needs at least one row, which both callers check. Deleting the widgets also removes them from
// the grid, from the Tab chain and from their connections, so the next CreateRow can use the same
// index and cells again.
void CDialogSort::DeleteLastRow()
{
    RowControls& row = m_rows.back();
    delete row.table;
    delete row.field;
    delete row.alphabetic;
    delete row.direction;
    m_rows.pop_back();
    m_nRows = static_cast<int>(m_rows.size());
}

// Replaces all rows by new controls; list pointers obtained earlier from FieldListOfRow or
// DirectionListOfRow are invalid afterwards. Rows beyond kMaxRows are dropped, and an empty list
// leaves no row.
void CDialogSort::SetRows(const std::vector<SortRow>& rows)
{
    while (!m_rows.empty())
        DeleteLastRow();
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kMaxRows); ++i)
        CreateRow(rows[i]);
    m_nRows = static_cast<int>(m_rows.size());
    adjustSize();
}

void CDialogSort::ToControls()
{
    // Rebuilding deletes and recreates every control, so it is done only when m_aRows differs from
    // what the controls show.
    if (RowsFromControls() != m_aRows)
        SetRows(m_aRows);
    const int index = m_pCases->findText(m_strPredefinedCase, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_pCases->setCurrentIndex(index);
}

void CDialogSort::OnTableChange(int i)
{
    RowControls& row = m_rows[i];
    // The list shows captions, whereas LoadFields is given form 3 of the table term, the one the
    // rows use.
    LoadFields(i, CDBStructureFunctions::TranslateTableTerm(row.table->currentText(), 3));
    // The field chosen before belonged to another table, so no selection is passed and the first
    // field of the new table is taken.
    FillFieldList(i, false, QString());
}

void CDialogSort::OnAlphabetic(int i)
{
    RowControls& row = m_rows[i];
    // The chosen field has to be read before the list is refilled, which clears it. It is then
    // selected again at its new place in the list.
    const QString selected = row.field->currentText();
    LoadFields(i, CDBStructureFunctions::TranslateTableTerm(row.table->currentText(), 3));
    FillFieldList(i, row.alphabetic->isChecked(), selected);
}

QString CDialogSort::RowTable(int i) const
{
    return CDBStructureFunctions::TranslateTableTerm(m_rows[i].table->currentText(), 3);
}

// The one place where the controls are turned into rows; OK, saving and the comparison in
// ToControls all use it. Tables come back in form 3, not as the captions shown.
std::vector<CDialogSort::SortRow> CDialogSort::RowsFromControls() const
{
    std::vector<SortRow> rows;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const RowControls& r = m_rows[i];
        rows.push_back({RowTable(i), r.field->currentText(), r.alphabetic->isChecked(), r.direction->currentText()});
    }
    return rows;
}

// An index outside the current rows gives null, so callers have to check the result.
QComboBox* CDialogSort::FieldListOfRow(int i) const
{
    return i >= 0 && i < static_cast<int>(m_rows.size()) ? m_rows[i].field : nullptr;
}

QComboBox* CDialogSort::DirectionListOfRow(int i) const
{
    return i >= 0 && i < static_cast<int>(m_rows.size()) ? m_rows[i].direction : nullptr;
}

void CDialogSort::OnAddField()
{
    if (static_cast<int>(m_rows.size()) >= kMaxRows)
        return;
    // The new row's number is the present count, and its preset is whatever the profile holds
    // under that number. A row removed in an earlier session can therefore return with its old
    // values.
    CreateRow(ProfileRow(static_cast<int>(m_rows.size())));
    adjustSize();
}

void CDialogSort::OnRemoveField()
{
    // The button does not remove the last remaining row.
    if (m_rows.size() < 2)
        return;
    DeleteLastRow();
    adjustSize();
}

void CDialogSort::OnGo()
{
    // The case replaces all present rows and is not added to them.
    std::vector<SortRow> rows = RowsOfCase(SetClass(), m_pCases->currentText());
    SetRows(rows);
}

void CDialogSort::OnHelp()
{
    dlg::ShowHelpTopic(QStringLiteral("SortStandard.htm"));
}

bool CDialogSort::OnOK()
{
    // m_nRows equals the number of rows here, because CreateRow and DeleteLastRow both update it.
    // The loop below relies on that when it indexes m_aRows.
    m_aRows = RowsFromControls();
    m_strPredefinedCase = m_pCases->currentText();
    Profile profile;
    // Only rows below this count are written. Entries of higher numbers stay in the profile, are
    // ignored when the dialog opens, and serve as presets for Add field.
    profile.WriteInt(m_strSection, QStringLiteral("FieldsCount"), m_nRows);
    for (int i = 0; i < m_nRows; ++i) {
        const SortRow& row = m_aRows[i];
        const QString n = QString::number(i);
        profile.WriteString(m_strSection, QStringLiteral("EntryTable") + n, row.table);
        profile.WriteString(m_strSection, QStringLiteral("EntryField") + n, row.field);
        profile.WriteString(m_strSection, QStringLiteral("FieldSort") + n, row.alphabetic ? kChecked : kUnchecked);
        profile.WriteString(m_strSection, QStringLiteral("Direction") + n, row.direction);
        // The sort table is optional. It receives the table, the caption, the field name and the
        // direction, but not the alphabetic flag, which only matters to the dialog's list.
        if (m_pSortTable) {
            // Each row names its own field: empty when its table has no field of that caption.
            QString fieldName;
            int typeClass = 0;
            dlg::FindFieldInCatalog(row.table, row.field, fieldName, typeClass);
            m_pSortTable->SetCellText(i, -1, row.table);
            m_pSortTable->SetCellText(i, 0, row.field);
            m_pSortTable->SetCellText(i, 1, fieldName);
            m_pSortTable->SetCellText(i, 13, row.direction);
        }
    }
    profile.WriteString(m_strSection, QStringLiteral("SortPredefinedCases"), m_strPredefinedCase);
    return true;
}

// --- the sort-criterion file ---

bool CDialogSort::WriteSortCriterionFile(const QString& path, const QString& ownTable,
                                         const std::vector<SortRow>& rows)
{
    // The file holds the header, the view's own table and then one line per row with four parts
    // separated by semicolons. Apart from quoting, a line looks like [Plots];Plot
    // number;unchecked;ascend.
    AnsiWriter writer(path);
    bool ok = writer.Open();
    if (ok) {
        ok = writer.WriteLine(kFileHeader) && writer.WriteLine(ownTable);
        for (const SortRow& row : rows) {
            if (!ok)
                break;
            ok = writer.WriteLine(dlg::QuoteCsvField(row.table) + u';' + dlg::QuoteCsvField(row.field) + u';'
                                  + (row.alphabetic ? kChecked : kUnchecked) + u';'
                                  + dlg::QuoteCsvField(row.direction));
        }
    }
    // Close() stands first so that it runs even after a failed write. An error that shows up only
    // on closing also counts as a failure.
    if (!writer.Close() || !ok) {
        ui::Message(QStringLiteral("Error 247759: The sort criterion could not be written to the file ") + path
                        + QStringLiteral(".\n") + writer.ErrorString(),
                    ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    return true;
}

// Returns true only when the whole file was read. After a failure the caller's rows are unchanged,
// and the message has been given here or by the reading helpers.
bool CDialogSort::ReadSortCriterionFile(const QString& path, const QString& ownTable, std::vector<SortRow>& rows)
{
    // The limit of 1000 characters is also named in the messages below, so both have to be changed
    // together.
    AnsiReader reader(path, 1000);
    reader.SetUnicodeCheck(AnsiReader::UnicodeCheck::EveryLine);
    if (!reader.Open()) {
        ui::Message(QStringLiteral("Error 247749: File ") + path + QStringLiteral(" does not exist!"));
        return false;
    }
    // Both leading lines are checked in the same way and differ in the expected text and the error
    // numbers. They have to be checked in file order, since each call goes on reading from the
    // same reader.
    const auto header = [&reader](const QString& expected, const char* unicode, const char* tooLong,
                                  const QString& wrong) {
        return dlg::ReadCriterionHeader(
            reader, expected,
            QString::fromLatin1(unicode) + QStringLiteral(" KAVROBase expects the filter file in ANSI-Format.\n")
                + kAnsiAdvice,
            QString::fromLatin1(tooLong)
                + QStringLiteral(" The file contains lines with more than 1000 characters.\n"
                                 "KAVROBase cannot interpret such long lines."),
            QString(), wrong);
    };
    if (!header(kFileHeader, "Error 247751:", "Error 247752:",
                QStringLiteral("Error 247753: The file contains no sort criterion.\n"
                               "KAVROBase cannot interpret the content.")))
        return false;
    // The second line has to name this view's own table, so a criterion saved from another view is
    // refused.
    if (!header(ownTable, "Error 247754:", "Error 247755:",
                QStringLiteral("Error 247756: The file contains no sort criterion for the current view.\n"
                               "KAVROBase cannot interpret the content in this case.")))
        return false;

    // Rows are collected here first, so that an error halfway through the file does not leave a
    // partly replaced criterion.
    std::vector<SortRow> read;
    const AnsiRefusals refusals{
        QStringLiteral("Error 247757: KAVROBase expects the filter file in ANSI-Format.\n") + kAnsiAdvice,
        QStringLiteral("Error 247758: The filter file contains lines with more than 1000 "
                       "characters.\nKAVROBase cannot interpret such long lines."),
        QStringLiteral("Error 247749: File ") + path + QStringLiteral(" does not exist!"), true};
    const bool complete = ReadAnsiLines(reader, refusals, [&](QString& line) {
        line = line.trimmed();
        // Blank lines are skipped and do not become rows; returning true goes on with the next
        // line.
        if (line.isEmpty())
            return true;
        const QStringList fields = dlg::SplitCsvLine(line);
        SortRow row;
        // QStringList::value gives an empty text for a missing part. A line with only a table and
        // a field thus becomes an unchecked, ascending row.
        row.table = fields.value(0);
        row.field = fields.value(1);
        row.alphabetic = fields.value(2) == kChecked;
        row.direction = fields.value(3) == kDescend ? kDescend : kAscend;
        read.push_back(row);
        return true;
    });
    if (!complete)
        return false;
    // Surplus rows at the end are cut off without a message.
    if (read.size() > static_cast<size_t>(kMaxRows))
        read.resize(kMaxRows);
    rows = read;
    return true;
}

void CDialogSort::OnSave()
{
    Profile profile;
    // OnLoad builds its default name from the same form of the term, so a file saved under the
    // default name is also the one proposed for loading.
    const QString ownName = CDBStructureFunctions::TranslateTableTerm(SetClass(), 1);
    QString name = profile.GetString(m_strSection, QStringLiteral("SaveFileName"),
                                     QStringLiteral("SortCriterion") + ownName + QStringLiteral(".txt"));
    // A bare name goes into the folder of the current database. A path with a slash, such as one
    // stored by an earlier save, is kept.
    if (!name.contains(u'/'))
        name = InFolder(DatabaseFolder(), name);

    // Asks until a usable name is found. Cancel leaves the method, a refused overwrite asks again
    // with the same name proposed, and a free name or a successful move to the backup ends the
    // loop.
    for (;;) {
        CDialogSelectFile choose;
        choose.m_strFileName = name;
        choose.m_strCaption = QStringLiteral("Select or create a file for output");
        choose.m_strInfo = QStringLiteral(
            "With this function you can export the data into a csv-file.\n"
            "The separator is the semicolon ';'.\n"
            "You may select an existing file or you can type in a file name for a new file. "
            "If you write only the name of a file without the full path then the file will be stored in the same "
            "folder as the current database."
            "You may select an existing file or you can type in a file name for a new file. If you write only the "
            "name of a file without the full "
            "path then the file will be stored in the same folder as the current database.");
        choose.m_strBrowseName = QStringLiteral("*.txt;*.csv");
        choose.m_strBrowseFilter = QStringLiteral(
            "Text Files (*.txt)|*.txt|Comma Separated Files(*.csv)|*.csv|All Files (*.*)|*.*||");
        choose.m_bMustExist = false;
        if (choose.DoModal() != ui::Answer::Ok)
            return;
        name = choose.m_strFileName;
        if (!name.contains(u'/'))
            name = InFolder(DatabaseFolder(), name);
        if (!QFileInfo::exists(name))
            break;
        if (!ui::AskOverwrite())
            continue;
        // An existing file is renamed, not overwritten, so its content survives under the backup
        // name. If that fails, the method ends before anything is written or the name is stored.
        if (!MoveToBackup(name)) {
            ui::Message(QStringLiteral("Error 247760: The file ") + name
                            + QStringLiteral(" could not be renamed to its backup name. Nothing was written."),
                        ui::Buttons::Ok, ui::Icon::Warning);
            return;
        }
        break;
    }
    profile.WriteString(m_strSection, QStringLiteral("SaveFileName"), name);
    if (m_rows.empty())
        return;
    // WriteSortCriterionFile reports its own errors, so only success needs a message here.
    if (WriteSortCriterionFile(name, OwnTable(), RowsFromControls()))
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::None, QStringLiteral("Save sort criterion"));
}

void CDialogSort::OnLoad()
{
    const QString ownName = CDBStructureFunctions::TranslateTableTerm(SetClass(), 1);
    const QString path = CDialogSelectFile::ChooseCsvInput(
        m_strSection, InFolder(DatabaseFolder(), QStringLiteral("SortCriterion") + ownName + QStringLiteral(".txt")));
    // An empty path means there is no file to read; the rows stay as they are.
    if (path.isEmpty())
        return;
    std::vector<SortRow> rows;
    // The rows on screen are replaced only after a complete read. They then count as the dialog's
    // choice but reach the profile only with OK.
    if (ReadSortCriterionFile(path, OwnTable(), rows))
        SetRows(rows);
}
