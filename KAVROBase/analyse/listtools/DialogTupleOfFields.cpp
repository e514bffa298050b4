// The field-choice dialog: fixed controls, field rows, OK and the profile.
#include "analyse/listtools/DialogTupleOfFields.h"

#include "analyse/listtools/DialogTupleOfFieldsInt.h"
#include "analyse/listtools/FieldValues.h"
#include "workspace/Workspace.h"
#include "dao/Recordset.h"
#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"
#include "framework/DataExchange.h"
#include "framework/WinApp.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace tuple_int {

const QString kChecked = QStringLiteral("checked");
const QString kUnchecked = QStringLiteral("unchecked");

QString ChosenText(const QComboBox* list)
{
    return list && list->currentIndex() >= 0 ? list->itemText(list->currentIndex()) : QString();
}

} // namespace tuple_int

using tuple_int::ChosenText;
using tuple_int::kChecked;
using tuple_int::kUnchecked;

namespace {

constexpr int kIdInfo = 1098;
constexpr int kIdAddField = 2108;
constexpr int kIdRemoveField = 2109;
constexpr int kIdHelp = 57670;
constexpr int kIdPreview = 1485;
constexpr int kIdDistinct = 8001;
constexpr int kIdFrequency = 8002;
constexpr int kIdJuice = 8003;
constexpr int kIdHeader = 8004;
constexpr int kIdGo = 6000;
constexpr int kIdLoad = 6001;
constexpr int kIdCases = 7003;
constexpr int kIdSave = 7002;

// A check box that does not flip itself on a click: the dialog's handler flips it.
class ManualCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

void Place(QWidget* w, int left, int top, int right, int bottom)
{
    w->setGeometry(left, top, right - left, bottom - top);
}

QFont SharedFont()
{
    if (const CWorkspace* app = CWorkspace::Get())
        return app->Font(1);
    return CWinApp::SharedFont(14);
}

// The width a button needs for its text: the text's advance and the style's frame.
int ButtonWidth(const QPushButton* b, int least)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.rect = QRect(0, 0, 100, 21);
    const int frame = 100 - b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
    return std::max(least, b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width() + frame);
}

QPushButton* MakeButton(QWidget* parent, int id, const QString& text, const QFont& font)
{
    auto* b = new QPushButton(text, parent);
    SetControlId(b, id);
    b->setAutoDefault(false);
    b->setFont(font);
    return b;
}

QCheckBox* MakeCheck(QWidget* parent, int id, const QString& text, const QFont& font)
{
    auto* c = new ManualCheckBox(text, parent);
    SetControlId(c, id);
    c->setFont(font);
    return c;
}

QLabel* MakeStatic(QWidget* parent, int id, const QString& text, const QFont& font)
{
    auto* l = new QLabel(text, parent);
    SetControlId(l, id);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(font);
    return l;
}

QComboBox* MakeList(QWidget* parent, int id, bool editable, const QFont& font)
{
    auto* c = new QComboBox(parent);
    SetControlId(c, id);
    c->setEditable(editable);
    if (editable)
        c->setInsertPolicy(QComboBox::NoInsert);
    c->setFont(font);
    return c;
}

int RowHeight(int rows)
{
    return CDialogTupleOfFields::kBaseHeight + 25 * std::max(0, rows - 3);
}

QStringList CaptionsOf(const CTableau& catalog, int lastRow, bool sorted)
{
    QStringList captions;
    for (int r = 0; r <= lastRow; ++r)
        captions << catalog.GetCellText(r, 0);
    if (sorted)
        CCommonFunctions::ShellSortStringArray(captions);
    return captions;
}

void Choose(QComboBox* list, const QString& text, bool firstWhenNone)
{
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    list->setCurrentIndex(index >= 0 ? index : (firstWhenNone && list->count() > 0 ? 0 : -1));
}

} // namespace

const QString CDialogTupleOfFields::kFileHeader = QStringLiteral("//List several fields of KAVROBase data");

CDialogTupleOfFields::CDialogTupleOfFields(QWidget* parent)
    : ui::DialogBase(parent)
    , m_pCatalog(std::make_unique<CTableau>())
{
    setWindowTitle(QStringLiteral("Title"));
    setFixedSize(kBaseWidth, kBaseHeight);
    const QFont font = SharedFont();

    m_pInfo = MakeStatic(this, kIdInfo, QString(), font);
    // The text takes the room up to the buttons, and the headings their line's height:
    // at the program's font the template's rectangles cut them.
    Place(m_pInfo, 10, 10, 500, 70);
    Place(MakeStatic(this, kIdInfo, QStringLiteral("View"), font), 10, 75, 80, 92);
    Place(MakeStatic(this, kIdInfo, QStringLiteral("Field"), font), 170, 75, 210, 92);
    Place(dlg::MakeSortIcon(this), 343, 75, 360, 91);

    auto* ok = MakeButton(this, ui::kIdOk, QStringLiteral("OK"), font);
    ok->setDefault(true);
    auto* cancel = MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"), font);
    auto* add = MakeButton(this, kIdAddField, QStringLiteral("Add field"), font);
    auto* remove = MakeButton(this, kIdRemoveField, QStringLiteral("Remove field"), font);
    auto* help = MakeButton(this, kIdHelp, QStringLiteral("Help"), font);
    Place(ok, 512, 10, ColumnRight(), 32);
    Place(cancel, 512, 35, ColumnRight(), 57);
    Place(add, 512, 60, ColumnRight(), 82);
    Place(remove, 512, 85, ColumnRight(), 107);
    Place(help, 512, 110, ColumnRight(), 132);
    connect(ok, &QPushButton::clicked, this, &CDialogTupleOfFields::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogTupleOfFields::reject);
    connect(add, &QPushButton::clicked, this, &CDialogTupleOfFields::OnAddField);
    connect(remove, &QPushButton::clicked, this, &CDialogTupleOfFields::OnRemoveField);
    connect(help, &QPushButton::clicked, this, &CDialogTupleOfFields::OnHelp);

    m_pPreview = MakeCheck(this, kIdPreview, QStringLiteral("Preview"), font);
    m_pDistinct = MakeCheck(this, kIdDistinct, QStringLiteral("Distinct"), font);
    m_pFrequency = MakeCheck(this, kIdFrequency, QStringLiteral("Frequency"), font);
    m_pJuice = MakeCheck(this, kIdJuice, QStringLiteral("JUICE"), font);
    m_pHeader = MakeCheck(this, kIdHeader, QStringLiteral("Header"), font);
    m_pJuice->hide();
    // The column on the right is as wide as its widest text needs, at least 70 pixels.
    for (QPushButton* b : {ok, cancel, add, remove, help})
        m_nColumnWidth = std::max(m_nColumnWidth, ButtonWidth(b, 70));
    for (QCheckBox* c : {m_pPreview, m_pDistinct, m_pFrequency, m_pJuice, m_pHeader})
        m_nColumnWidth = std::max(m_nColumnWidth, c->sizeHint().width());
    for (QPushButton* b : {ok, cancel, add, remove, help})
        b->resize(m_nColumnWidth, b->height());
    connect(m_pPreview, &QCheckBox::clicked, this, &CDialogTupleOfFields::OnTogglePreview);
    connect(m_pDistinct, &QCheckBox::clicked, this, &CDialogTupleOfFields::OnToggleDistinct);
    connect(m_pFrequency, &QCheckBox::clicked, this, &CDialogTupleOfFields::OnToggleFrequency);
    connect(m_pJuice, &QCheckBox::clicked, this, &CDialogTupleOfFields::OnToggleJuice);
    connect(m_pHeader, &QCheckBox::clicked, this, &CDialogTupleOfFields::OnToggleHeader);

    m_pCasesLabel = new QLabel(QStringLiteral("Predefined cases"), this);
    SetControlId(m_pCasesLabel, 0);
    m_pCasesLabel->setFont(font);
    m_pCases = MakeList(this, kIdCases, false, font);
    m_pGo = MakeButton(this, kIdGo, QStringLiteral("Go"), font);
    m_pLoad = MakeButton(this, kIdLoad, QStringLiteral("Load"), font);
    m_pSave = MakeButton(this, kIdSave, QStringLiteral("Save"), font);
    for (QWidget* w : {static_cast<QWidget*>(m_pCasesLabel), static_cast<QWidget*>(m_pCases),
                       static_cast<QWidget*>(m_pGo), static_cast<QWidget*>(m_pLoad), static_cast<QWidget*>(m_pSave)})
        w->hide();
    connect(m_pCases, &QComboBox::activated, this, [this] { Sync(); });
    connect(m_pGo, &QPushButton::clicked, this, &CDialogTupleOfFields::OnApplyPredefinedCase);
    connect(m_pLoad, &QPushButton::clicked, this, &CDialogTupleOfFields::OnLoadSelection);
    connect(m_pSave, &QPushButton::clicked, this, &CDialogTupleOfFields::OnSaveSelection);
    PlaceBlock();
}

CDialogTupleOfFields::~CDialogTupleOfFields() = default;

QString CDialogTupleOfFields::SetClass() const
{
    return m_pRecordset ? QString::fromLatin1(m_pRecordset->ClassName()) : QString();
}

QString CDialogTupleOfFields::OwnTable() const
{
    return CDBStructureFunctions::TranslateTableTerm(SetClass(), 3);
}

std::pair<QString, QString> CDialogTupleOfFields::OutputFormTexts(const QString& caption)
{
    std::pair<QString, QString> texts;
    if (caption.contains(QLatin1String("Latitude")))
        texts = {QStringLiteral("decimal"), QStringLiteral("nautical")};
    if (caption.contains(QLatin1String("Longitude")))
        texts = {QStringLiteral("decimal"), QStringLiteral("nautical")};
    if (caption.contains(QLatin1String("Species name")))
        texts = {QStringLiteral("without author"), QStringLiteral("with author")};
    if (caption.contains(QLatin1String("Date")))
        texts = {QStringLiteral("full date"), QStringLiteral("year only")};
    return texts;
}

bool CDialogTupleOfFields::IsIndexField(const QString& caption)
{
    static const char* const kIndexFields[] = {
        "Species richness (total)", "Species richness (identified)", "Shannon index (cover)",
        "Shannon index (abundance)", "Simpson index (cover)", "Simpson index (abundance)",
        "Evenness index (cover)", "Evenness index (abundance)"};
    for (const char* f : kIndexFields)
        if (caption.contains(QLatin1String(f)))
            return true;
    return false;
}

void CDialogTupleOfFields::FillIndexGroupList(QComboBox& list, const QString& caption)
{
    if (!IsIndexField(caption))
        return;
    list.clear();
    list.addItems(IndexGroupNames());
}

int CDialogTupleOfFields::AddPresetRow(int row, const QString& table, const QString& field,
                                       const QString& sortFlag, const QString& outputForm, CTableau& preset)
{
    preset.SetCellText(row, 0, table);
    preset.SetCellText(row, 1, field);
    preset.SetCellText(row, 2, sortFlag);
    preset.SetCellText(row, 3, outputForm);
    return row + 1;
}

void CDialogTupleOfFields::OnInitDialog()
{
    m_bInit = true;
    setWindowTitle(m_strTitle);
    m_pInfo->setText(m_strInfo);
    const QString setClass = SetClass();
    if (m_bSpeciesTable) {
        Place(m_pJuice, 512, 188, ColumnRight(), 206);
        Place(m_pHeader, 512, 204, ColumnRight(), 222);
    } else {
        Place(m_pJuice, 512, 172, ColumnRight(), 190);
        Place(m_pHeader, 512, 188, ColumnRight(), 206);
    }
    Place(m_pPreview, 512, 140, ColumnRight(), 158);
    Place(m_pDistinct, 512, 156, ColumnRight(), 174);
    Place(m_pFrequency, 512, 172, ColumnRight(), 190);
    m_pJuice->setVisible(setClass == QLatin1String("CSpeciesSet"));
    m_pHeader->show();

    Profile profile;
    const QStringList cases = PredefinedCases(setClass);
    m_bBlockShown = !cases.isEmpty();
    m_pCases->clear();
    m_pCases->addItems(cases.isEmpty() ? QStringList{QStringLiteral("ID")} : cases);
    Choose(m_pCases, profile.GetString(m_strSection, QStringLiteral("SortPredefinedCases")), true);
    for (QWidget* w : {static_cast<QWidget*>(m_pCasesLabel), static_cast<QWidget*>(m_pCases),
                       static_cast<QWidget*>(m_pGo), static_cast<QWidget*>(m_pLoad), static_cast<QWidget*>(m_pSave)})
        w->setVisible(m_bBlockShown);

    while (!m_rows.empty())
        DeleteLastRow();
    int count = profile.GetInt(m_strSection, QStringLiteral("FieldCount"), 1);
    if (count > kMaxRows) {
        ui::Message(QStringLiteral("Message 243762: The stored field selection holds more than 50 fields.\n"
                                   "Only the first 50 fields are taken."),
                    ui::Buttons::Ok, ui::Icon::Information);
        count = kMaxRows;
    }
    for (int k = 0; k < count; ++k)
        CreateFieldRow(k, nullptr);
    PlaceBlock();

    m_pPreview->setEnabled(m_bPreviewAllowed != 0);
    m_nPreview = profile.GetInt(m_strSection, QStringLiteral("Preview"), 1) != 0;
    m_nDistinct = profile.GetInt(m_strSection, QStringLiteral("Distinct"), 0) != 0;
    m_nFrequency = profile.GetInt(m_strSection, QStringLiteral("Frequency"), 0) != 0;
    m_nJuice = profile.GetInt(m_strSection, QStringLiteral("JUICE"), 0) != 0;
    m_nHeader = profile.GetInt(m_strSection, QStringLiteral("Header"), 0) != 0;
    m_pPreview->setChecked(m_nPreview);
    m_pDistinct->setChecked(m_nDistinct);
    m_pFrequency->setChecked(m_nFrequency);
    m_pJuice->setChecked(m_nJuice);
    m_pHeader->setChecked(m_nHeader);
    Sync();
}

void CDialogTupleOfFields::FillFieldList(int k, const QString& className, bool sorted)
{
    QComboBox* list = m_rows[k].field;
    list->clear();
    CTableau catalog;
    const int last = CDBStructureFunctions::FieldCatalogByClassName(className, catalog, 1);
    list->addItems(CaptionsOf(catalog, last, sorted));
}

void CDialogTupleOfFields::ShowOutputForm(int k, const QString& caption, bool checked)
{
    QCheckBox* button = m_rows[k].outputForm;
    const auto texts = OutputFormTexts(caption);
    if (texts.first.isEmpty()) {
        button->hide();
        button->setChecked(false);
        return;
    }
    button->setChecked(checked);
    button->setText(checked ? texts.second : texts.first);
    button->show();
}

void CDialogTupleOfFields::CreateFieldRow(int k, const CTableau* preset)
{
    if (k != static_cast<int>(m_rows.size()) || k >= kMaxRows)
        return;
    const QFont font = SharedFont();
    const int y = 92 + 25 * k;
    RowControls row;
    row.table = MakeList(this, 1000 + k, false, font);
    row.field = MakeList(this, 2000 + k, true, font);
    row.sort = MakeCheck(this, 3000 + k, QString(), font);
    row.sort->setLayoutDirection(Qt::RightToLeft);
    row.outputForm = MakeCheck(this, 4000 + k, QStringLiteral("-"), font);
    row.outputForm->setLayoutDirection(Qt::RightToLeft);
    row.indexGroup = MakeList(this, 5000 + k, true, font);
    Place(row.table, 10, y, 167, y + 25);
    Place(row.field, 170, y, 340, y + 25);
    Place(row.sort, 343, y - 2, 356, y + 23);
    // As wide as the index list in its place: "without author" fits at the program font.
    Place(row.outputForm, 359, y - 2, 509, y + 23);
    Place(row.indexGroup, 359, y, 509, y + 25);
    row.outputForm->hide();
    row.indexGroup->hide();
    m_rows.push_back(row);
    connect(row.table, &QComboBox::activated, this, [this, k] { OnTableChanged(1000 + k); });
    connect(row.field, &QComboBox::activated, this, [this, k] { OnFieldChanged(2000 + k); });
    connect(row.sort, &QCheckBox::clicked, this, [this, k] { OnToggleSort(3000 + k); });
    connect(row.outputForm, &QCheckBox::clicked, this, [this, k] { OnToggleOutputForm(4000 + k); });
    connect(row.indexGroup, &QComboBox::activated, this, [this] { Sync(); });

    const QString setClass = SetClass();
    row.table->addItems(TableCaptions(setClass));

    Profile profile;
    const QString n = num::Format("%d", k);
    const QString term = preset ? preset->GetCellText(k, 0)
                                : profile.GetString(m_strSection, QStringLiteral("EntryTable") + n, OwnTable());
    // The entry that names the term's table (entries may use another form of its name).
    const QString bracketed = CDBStructureFunctions::TranslateTableTerm(term, 3);
    int tableIndex = -1;
    for (int i = 0; i < row.table->count() && tableIndex < 0; ++i)
        if (CDBStructureFunctions::TranslateTableTerm(row.table->itemText(i), 3) == bracketed)
            tableIndex = i;
    row.table->setCurrentIndex(tableIndex >= 0 ? tableIndex : 0);

    m_pCatalog->RemoveAllCells();
    int last = CDBStructureFunctions::FieldCatalogByClassName(CDBStructureFunctions::TranslateTableTerm(term, 4),
                                                              *m_pCatalog, 1);
    // A known table that the view does not offer: the row lists the fields of the table
    // its list shows, so that table and field always belong together.
    if (tableIndex < 0 && last >= 0) {
        m_pCatalog->RemoveAllCells();
        last = CDBStructureFunctions::FieldCatalogByClassName(
            CDBStructureFunctions::TranslateTableTerm(row.table->itemText(0), 4), *m_pCatalog, 1);
    }

    const QString sortFlag = preset ? preset->GetCellText(k, 2)
                                    : profile.GetString(m_strSection, QStringLiteral("FieldSort") + n, kUnchecked);
    const bool sorted = sortFlag == kChecked;
    row.sort->setChecked(sorted);
    row.field->addItems(CaptionsOf(*m_pCatalog, last, sorted));

    const QString firstCaption = last >= 0 ? m_pCatalog->GetCellText(0, 0) : QString();
    const QString field = preset ? preset->GetCellText(k, 1)
                                 : profile.GetString(m_strSection, QStringLiteral("EntryField") + n, firstCaption);
    const QString outForm = preset ? preset->GetCellText(k, 3)
                                   : profile.GetString(m_strSection, field + n + QStringLiteral("OutForm"), kUnchecked);
    ShowOutputForm(k, field, outForm == kChecked);

    if (IsIndexField(field)) {
        FillIndexGroupList(*row.indexGroup, field);
        const QString group = preset ? preset->GetCellText(k, 4)
                                     : profile.GetString(m_strSection, field + n + QStringLiteral("Param"),
                                                         QStringLiteral("all"));
        Choose(row.indexGroup, group, false);
        row.indexGroup->show();
    }
    Choose(row.field, field, true);
    for (QWidget* w : {static_cast<QWidget*>(row.table), static_cast<QWidget*>(row.field),
                       static_cast<QWidget*>(row.sort)})
        w->show();
    PlaceBlock();
}

void CDialogTupleOfFields::DeleteLastRow()
{
    RowControls& row = m_rows.back();
    delete row.table;
    delete row.field;
    delete row.sort;
    delete row.outputForm;
    delete row.indexGroup;
    m_rows.pop_back();
}

int CDialogTupleOfFields::ColumnRight() const
{
    return 512 + m_nColumnWidth;
}

void CDialogTupleOfFields::PlaceBlock()
{
    const int n = static_cast<int>(m_rows.size());
    m_nFieldCount = n;
    m_nBlockTop = n <= 3 ? 167 : 92 + 25 * n;
    setFixedSize(kBaseWidth + ColumnRight() - 582, RowHeight(n));
    const int y = m_nBlockTop;
    m_pCasesLabel->setGeometry(10, y, 140, 14);
    m_pCases->setGeometry(10, y + 14, 330, 25);
    // Each button 31 pixels wide, or as wide as its text needs, the next one beside it.
    int x = 341;
    for (QPushButton* b : {m_pGo, m_pLoad, m_pSave}) {
        const int w = ButtonWidth(b, 31);
        b->setGeometry(x, y + 14, w, 21);
        x += w + 1;
    }
}

void CDialogTupleOfFields::SetRows(const std::vector<FieldRow>& rows)
{
    CTableau preset;
    int count = 0;
    for (const FieldRow& r : rows) {
        if (count >= kMaxRows)
            break;
        AddPresetRow(count, r.table, r.field, r.sorted ? kChecked : kUnchecked, r.outputForm ? kChecked : kUnchecked,
                     preset);
        preset.SetCellText(count, 4, r.indexGroup);
        ++count;
    }
    ReplaceRows(preset, count);
}

void CDialogTupleOfFields::ReplaceRows(const CTableau& preset, int count)
{
    while (!m_rows.empty())
        DeleteLastRow();
    PlaceBlock();
    for (int k = 0; k < count && k < kMaxRows; ++k)
        CreateFieldRow(k, &preset);
    PlaceBlock();
    Sync();
}

QString CDialogTupleOfFields::RowTable(int k) const
{
    return CDBStructureFunctions::TranslateTableTerm(ChosenText(m_rows[k].table), 3);
}

CDialogTupleOfFields::FieldRow CDialogTupleOfFields::RowOf(int k) const
{
    const RowControls& r = m_rows[k];
    return {RowTable(k), ChosenText(r.field), r.sort->isChecked(), r.outputForm->isChecked(),
            ChosenText(r.indexGroup)};
}

std::vector<CDialogTupleOfFields::FieldRow> CDialogTupleOfFields::RowsFromControls() const
{
    std::vector<FieldRow> rows;
    for (int k = 0; k < static_cast<int>(m_rows.size()); ++k)
        rows.push_back(RowOf(k));
    return rows;
}

void CDialogTupleOfFields::Sync()
{
    m_nFieldCount = static_cast<int>(m_rows.size());
    m_aRows = RowsFromControls();
    m_strPredefinedCase = ChosenText(m_pCases);
    m_nPreview = m_pPreview->isChecked();
    m_nDistinct = m_pDistinct->isChecked();
    m_nFrequency = m_pFrequency->isChecked();
    m_nJuice = m_pJuice->isChecked();
    m_nHeader = m_pHeader->isChecked();
}

void CDialogTupleOfFields::ToControls()
{
    if (!m_bInit)
        return;
    const int index = m_pCases->findText(m_strPredefinedCase, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_pCases->setCurrentIndex(index);
    m_pPreview->setChecked(m_nPreview != 0);
    m_pDistinct->setChecked(m_nDistinct != 0);
    m_pFrequency->setChecked(m_nFrequency != 0);
    m_pJuice->setChecked(m_nJuice != 0);
    m_pHeader->setChecked(m_nHeader != 0);
    if (RowsFromControls() != m_aRows)
        SetRows(m_aRows);
    Sync();
}

void CDialogTupleOfFields::OnTableChanged(int id)
{
    const int k = id - 1000;
    if (k < 0 || k >= static_cast<int>(m_rows.size()))
        return;
    RowControls& row = m_rows[k];
    FillFieldList(k, CDBStructureFunctions::TranslateTableTerm(ChosenText(row.table), 4), row.sort->isChecked());
    row.field->setCurrentIndex(row.field->count() > 0 ? 0 : -1);
    OnFieldChanged(2000 + k);
}

void CDialogTupleOfFields::OnFieldChanged(int id)
{
    const int k = id - 2000;
    if (k < 0 || k >= static_cast<int>(m_rows.size()))
        return;
    RowControls& row = m_rows[k];
    const QString caption = ChosenText(row.field);
    const auto texts = OutputFormTexts(caption);
    if (!texts.first.isEmpty()) {
        row.outputForm->show();
        row.indexGroup->hide();
        row.outputForm->setText(row.outputForm->isChecked() ? texts.second : texts.first);
    } else if (IsIndexField(caption)) {
        FillIndexGroupList(*row.indexGroup, caption);
        row.indexGroup->setCurrentIndex(0);
        row.indexGroup->show();
        row.outputForm->hide();
    } else {
        row.outputForm->hide();
        row.indexGroup->hide();
    }
    Sync();
}

void CDialogTupleOfFields::OnToggleSort(int id)
{
    const int k = id - 3000;
    if (k < 0 || k >= static_cast<int>(m_rows.size()))
        return;
    RowControls& row = m_rows[k];
    FlipCheck(row.sort);
    const QString chosen = ChosenText(row.field);
    FillFieldList(k, CDBStructureFunctions::TranslateTableTerm(ChosenText(row.table), 4), row.sort->isChecked());
    Choose(row.field, chosen, true);
    Sync();
}

void CDialogTupleOfFields::OnToggleOutputForm(int id)
{
    const int k = id - 4000;
    if (k < 0 || k >= static_cast<int>(m_rows.size()))
        return;
    QCheckBox* button = m_rows[k].outputForm;
    QString text = button->text();
    if (button->isChecked()) {
        button->setChecked(false);
        if (text == QLatin1String("nautical"))
            text = QStringLiteral("decimal");
        else if (text == QLatin1String("with author"))
            text = QStringLiteral("without author");
        else if (text == QLatin1String("year only"))
            text = QStringLiteral("full date");
    } else {
        button->setChecked(true);
        if (text == QLatin1String("decimal"))
            text = QStringLiteral("nautical");
        else if (text == QLatin1String("without author"))
            text = QStringLiteral("with author");
        else if (text == QLatin1String("full date"))
            text = QStringLiteral("year only");
    }
    button->setText(text);
    Sync();
}

void CDialogTupleOfFields::OnAddField()
{
    if (static_cast<int>(m_rows.size()) >= kMaxRows)
        return;
    CreateFieldRow(static_cast<int>(m_rows.size()), nullptr);
    Sync();
}

void CDialogTupleOfFields::OnRemoveField()
{
    if (m_rows.size() <= 1)
        return;
    DeleteLastRow();
    PlaceBlock();
    Sync();
}

void CDialogTupleOfFields::FlipCheck(QCheckBox* box)
{
    box->setChecked(!box->isChecked());
    Sync();
}

void CDialogTupleOfFields::OnTogglePreview() { FlipCheck(m_pPreview); }
void CDialogTupleOfFields::OnToggleDistinct() { FlipCheck(m_pDistinct); }
void CDialogTupleOfFields::OnToggleFrequency() { FlipCheck(m_pFrequency); }
void CDialogTupleOfFields::OnToggleJuice() { FlipCheck(m_pJuice); }
void CDialogTupleOfFields::OnToggleHeader() { FlipCheck(m_pHeader); }

QString CDialogTupleOfFields::HelpTopic() const
{
    if (m_strTitle != QLatin1String("List selected fields"))
        return QStringLiteral("Introduction.htm");
    const QString sql = m_pRecordset ? m_pRecordset->GetDefaultSQL() : QString();
    if (sql == QLatin1String("[Releves]"))
        return QStringLiteral("ListSeveralFieldsReleves.htm");
    if (sql == QLatin1String("[Orders]"))
        return QStringLiteral("ListSelectedFieldsOrders.htm");
    if (sql == QLatin1String("[Families]"))
        return QStringLiteral("ListSelectedFieldsFamilies.htm");
    if (sql == QLatin1String("[Genera]"))
        return QStringLiteral("ListSelectedFieldsGenera.htm");
    return QStringLiteral("ListSeveralFields.htm");
}

void CDialogTupleOfFields::OnHelp()
{
    if (const CWorkspace* app = CWorkspace::Get())
        app->ShowHelpTopic(HelpTopic());
    else
        dlg::ShowHelpTopic(HelpTopic());
}

bool CDialogTupleOfFields::OnOK()
{
    Sync();
    Profile profile;
    const QString& section = m_strSection;
    profile.WriteInt(section, QStringLiteral("FieldCount"), m_nFieldCount);
    for (int i = 0; i < m_nFieldCount; ++i) {
        const RowControls& row = m_rows[i];
        const QString n = num::Format("%d", i);
        const QString tableCaption = ChosenText(row.table);
        const QString term = CDBStructureFunctions::TranslateTableTerm(tableCaption, 3);
        profile.WriteString(section, QStringLiteral("EntryTable") + n, term);
        const QString field = ChosenText(row.field);
        profile.WriteString(section, QStringLiteral("EntryField") + n, field);

        QString columnName;
        int typeClass = 0;
        const int r = CStammDatenFunktionen::FindFieldInCatalog(term, field, columnName, typeClass);
        CTableau catalog;
        if (r >= 0)
            CDBStructureFunctions::FieldCatalogByClassName(CDBStructureFunctions::TranslateTableTerm(tableCaption, 4),
                                                           catalog, 0);
        const QString outForm = row.outputForm->isChecked() ? kChecked : kUnchecked;
        const QString group = ChosenText(row.indexGroup);

        if (m_pResult) {
            CTableau& out = *m_pResult;
            out.SetCellText(i, -1, term);
            if (r >= 0) {
                out.SetCellText(i, 1, columnName);
                out.SetCellText(i, 0, field);
                out.SetCellText(i, 14, tableCaption + u'.' + field);
                out.SetCellLong(i, 8, num::LeadingInt(catalog.GetCellText(r, 8)));
                out.SetCellText(i, 15, outForm);
                out.SetCellLong(i, 10, catalog.GetCellLong(r, 10));
                out.SetCellText(i, 16, group);
                out.SetCellLong(i, 2, catalog.GetCellLong(r, 2));
                out.SetCellLong(i, 3, catalog.GetCellLong(r, 3));
                out.SetCellLong(i, 4, catalog.GetCellLong(r, 4));
                out.SetCellFlag(i, 5, catalog.GetCellFlag(r, 5));
                out.SetCellText(i, 6, catalog.GetCellText(r, 6));
                out.SetCellFlag(i, 7, catalog.GetCellFlag(r, 7));
            } else {
                // No catalog row (the row's table is unknown): no column to read.
                out.SetCellText(i, 1, QString());
                out.SetCellText(i, 0, field);
                out.SetCellText(i, 14, tableCaption + u'.' + field);
                out.SetCellLong(i, 8, 0);
                out.SetCellText(i, 15, outForm);
                out.SetCellLong(i, 10, 19);
                out.SetCellText(i, 16, group);
                out.SetCellLong(i, 2, -1);
                out.SetCellLong(i, 3, 0);
                out.SetCellLong(i, 4, 0);
                out.SetCellFlag(i, 5, false);
                out.SetCellText(i, 6, QString());
                out.SetCellFlag(i, 7, false);
            }
        }
        profile.WriteString(section, QStringLiteral("FieldSort") + n, row.sort->isChecked() ? kChecked : kUnchecked);
        profile.WriteString(section, field + n + QStringLiteral("OutForm"), outForm);
        if (!group.isEmpty())
            profile.WriteString(section, field + n + QStringLiteral("Param"), group);
    }
    profile.WriteString(section, QStringLiteral("SortPredefinedCases"), ChosenText(m_pCases));
    profile.WriteInt(section, QStringLiteral("Preview"), m_nPreview);
    profile.WriteInt(section, QStringLiteral("Distinct"), m_nDistinct);
    profile.WriteInt(section, QStringLiteral("Frequency"), m_nFrequency);
    profile.WriteInt(section, QStringLiteral("JUICE"), m_nJuice);
    profile.WriteInt(section, QStringLiteral("Header"), m_nHeader);
    return true;
}
