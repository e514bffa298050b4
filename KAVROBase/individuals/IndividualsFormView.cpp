#include "IndividualsFormView.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"
#include "views/KeyRecords.h"
#include "views/ReplaceSpeciesName.h"
#include "views/LinkedRecords.h"
#include "views/NewRecordPlot.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "framework/CmdTarget.h"
#include "framework/DataExchange.h"
#include "framework/DocTemplate.h"
#include "workspace/FrameServices.h"
#include "framework/MDIChildWnd.h"
#include "framework/RecordPositioning.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "reference/CodeLists.h"
#include "schema/IndividualsSet.h"
#include "schema/PlotsSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {


const FieldFormRow kRow = {
    fieldrec::kIndividuals, CKAVROBaseDoc::kIndividuals, "CIndividualsFormView", "CIndividualsListView",
    "Individuals ", FormViewHeaderBar::IDC_LINK_INDIVIDUALS, "", "Error 433100: record not available",
    "Error 073104: It is not possible to save the record in this moment.",
    /*ownList*/ 0, /*plots*/ 0, /*releves*/ 0, /*others*/ 0, false, false, nullptr,
    {"Error 533100: impossible case", "Error 5331001: impossible case", "Error 533200: impossible case"},
};

constexpr double kShortMax = 32000;

std::vector<FieldColumn> TableColumns()
{
    using K = ColKind;
    return {
        {"[SpeciesName]", CIndividualsFormView::IDC_SPECIES_NAME, K::Text},
        {"[ConsecutiveNumber]", CIndividualsFormView::IDC_CONSECUTIVE, K::Short, true, 0, kShortMax},
        {"[IndividualNumber]", CIndividualsFormView::IDC_INDIVIDUAL, K::Short, true, 0, kShortMax},
        {"[Abscissa]", CIndividualsFormView::IDC_ABSCISSA, K::Short, true, 0, kShortMax},
        {"[Ordinate]", CIndividualsFormView::IDC_ORDINATE, K::Short, true, 0, kShortMax},
        {"[CellNumber]", 0, K::Short},
        {"[Vitality]", CIndividualsFormView::IDC_VITALITY, K::Text},
        {"[Age]", CIndividualsFormView::IDC_AGE, K::Text},
        {"[Length]", CIndividualsFormView::IDC_LENGTH, K::Double, true, 0, 1000},
        {"[Width]", CIndividualsFormView::IDC_WIDTH, K::Double, true, 0, 1000},
        {"[Height]", CIndividualsFormView::IDC_HEIGHT, K::Double, true, 0, 100},
        {"[SizeRange]", CIndividualsFormView::IDC_SIZE_RANGE, K::Text},
        {"[FlowerCount]", CIndividualsFormView::IDC_FLOWERS, K::Short, true, 0, kShortMax},
        {"[FruitCount]", CIndividualsFormView::IDC_FRUITS, K::Short, true, 0, kShortMax},
        {"[LeafCount]", CIndividualsFormView::IDC_LEAVES, K::Short, true, 0, kShortMax},
        {"[Sex]", CIndividualsFormView::IDC_SEX, K::Text},
        {"[Notes]", CIndividualsFormView::IDC_NOTES_INDIVIDUALS, K::Text},
    };
}

// The four term lists with the label their check reports.
struct TermList {
    int control;
    const char* column;
    const char* label;
    reference::CodeList list;
};
const TermList kTermLists[] = {
    {CIndividualsFormView::IDC_VITALITY, "[Vitality]", "Vitality", reference::CodeList::Vitality},
    {CIndividualsFormView::IDC_SEX, "[Sex]", "Sex", reference::CodeList::Sex},
    {CIndividualsFormView::IDC_AGE, "[Age]", "Age", reference::CodeList::Age},
    {CIndividualsFormView::IDC_SIZE_RANGE, "[SizeRange]", "Size range", reference::CodeList::SizeRange},
};

// The work name "new" that a new record is given: the relation to [WorkNames] needs it.
void EnsureNewWorkName()
{
    CWorkNamesSet names;
    names.Open();
    const bool there = names.FindFirst(QStringLiteral("[SpeciesName]='new'"));
    names.Close();
    if (!there)
        kit::RegisterWorkName(QStringLiteral("new"), "PicklistSpecies");
}

bool OnRecord(const dao::Recordset& set)
{
    return set.IsOpen() && !set.IsBOF() && !set.IsEOF();
}

int ParsedShort(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString Upper(const QString& s, bool caseSensitive)
{
    return caseSensitive ? s : s.toUpper();
}

} // namespace

CIndividualsFormView::CIndividualsFormView() : CFieldFormView(kRow, TableColumns())
{
    m_pPickList = std::make_unique<CWorkNamesSet>();
    m_pPickList->m_strFilter = QStringLiteral("[PicklistSpecies]=true");
    m_pPickList->m_strSort = QStringLiteral("[SpeciesName]");
    try {
        m_pPickList->Open();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    m_bCaseSensitive = Profile().GetInt("Individuals", "NameCaseSensitive", 0) != 0;
    CreateFormFromTable();
    RegisterOwnCommands();
    RegisterGridCommands();
}

CIndividualsFormView::~CIndividualsFormView() = default;

QStringList CIndividualsFormView::VitalityTerms() { return reference::CodeListTermList(reference::CodeList::Vitality); }
QStringList CIndividualsFormView::AgeTerms() { return reference::CodeListTermList(reference::CodeList::Age); }
QStringList CIndividualsFormView::SizeRangeTerms() { return reference::CodeListTermList(reference::CodeList::SizeRange); }
QStringList CIndividualsFormView::SexTerms() { return reference::CodeListTermList(reference::CodeList::Sex); }

size_t CIndividualsFormView::ColumnOf(const char* column) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (qstrcmp(m_columns[i].column, column) == 0)
            return i;
    return 0;
}

int CIndividualsFormView::ShortOf(const char* column) const
{
    return ParsedShort(m_text[ColumnOf(column)]);
}

std::vector<CtrlRow> CIndividualsFormView::ControlTable()
{
    using namespace ctl;
    const unsigned same = kCtrlSameRow;
    auto col = [this](const char* c) -> const FieldColumn& { return m_columns[ColumnOf(c)]; };
    std::vector<CtrlRow> t = GeneralDataRows();
    t.push_back(ColumnRow(col("[SpeciesName]"), QStringLiteral("Species name"), {}, kCtrlWide));
    t.push_back(Check(IDC_CASE_SENSITIVE, QStringLiteral("Case sensitive"), &m_bCaseSensitive));
    t.push_back(Static(IDC_CURRENT_SUGGESTION, QString(), &m_suggestion[6], same));
    for (size_t i = 0; i < kSuggestions.size(); ++i)
        t.push_back(Static(kSuggestions[i], QString(), &m_suggestion[i], i % 2 ? same : 0u));
    t.push_back(ColumnRow(col("[ConsecutiveNumber]"), QStringLiteral("Consecutive No.")));
    t.push_back(ColumnRow(col("[IndividualNumber]"), QStringLiteral("Individual No."), {}, same));
    t.push_back(ColumnRow(col("[Abscissa]"), QStringLiteral("Abscissa")));
    t.push_back(ColumnRow(col("[Ordinate]"), QStringLiteral("Ordinate"), {}, same));
    t.push_back(Static(0, QStringLiteral("Cell number")));
    t.push_back(Static(IDC_CELL_NUMBER, QString(), &m_strCellNumber, same));
    t.push_back(ColumnDropList(col("[Vitality]"), QStringLiteral("Vitality"), VitalityTerms()));
    t.push_back(ColumnDropList(col("[Age]"), QStringLiteral("Age"), AgeTerms(), same));
    t.push_back(ColumnRow(col("[Length]"), QStringLiteral("Length [m]")));
    t.push_back(ColumnRow(col("[Width]"), QStringLiteral("Width [m]"), {}, same));
    t.push_back(ColumnRow(col("[Height]"), QStringLiteral("Height [m]")));
    t.push_back(ColumnDropList(col("[SizeRange]"), QStringLiteral("Size range"), SizeRangeTerms(), same));
    t.push_back(ColumnRow(col("[FlowerCount]"), QStringLiteral("Flower count")));
    t.push_back(ColumnRow(col("[FruitCount]"), QStringLiteral("Fruit count"), {}, same));
    t.push_back(ColumnRow(col("[LeafCount]"), QStringLiteral("Leaf count")));
    t.push_back(ColumnDropList(col("[Sex]"), QStringLiteral("Sex"), SexTerms(), same));
    t.push_back(Memo(IDC_NOTES_INDIVIDUALS, "Notes", &m_text[ColumnOf("[Notes]")], {}, kCtrlWide));
    t.push_back(Button(IDC_PHOTOGRAPHS, QStringLiteral("Photographs")));
    return t;
}

dao::Recordset& CIndividualsFormView::DocumentSet(CKAVROBaseDoc& doc)
{
    return doc.m_IndividualsSet;
}

std::vector<dao::Recordset*> CIndividualsFormView::StartingKeySets(CKAVROBaseDoc& doc)
{
    return {&doc.m_PlotsSet, &doc.m_HabitatsSet, &doc.m_LandUsesSet, &doc.m_RelevesSet};
}

void CIndividualsFormView::FillLists()
{
    for (const TermList& l : kTermLists)
        if (QComboBox* c = Combo(l.control)) {
            const QSignalBlocker block(c);
            CStammDatenFunktionen::FillComboWithList(c, reference::CodeListTermList(l.list));
        }
}

void CIndividualsFormView::RegisterOwnCommands()
{
    auto guarded = [this](int id, std::function<void()> f) { kit::OnGuardedCommand(*this, id, std::move(f)); };
    guarded(ID_NEW, [this] { RecordNewOrCopy(3, true); });
    guarded(ID_COPY, [this] { RecordNewOrCopy(2, true); });
    guarded(ID_COPY_HEADER, [this] { RecordNewOrCopy(4, true); });
    guarded(ID_NEXT_PLOT, [this] { StepSpeciesOrPlot(true); });
    guarded(ID_PREVIOUS_PLOT, [this] { StepSpeciesOrPlot(false); });
    guarded(ID_IMPORT, [this] { OnImportCsvFile(); });
    guarded(ID_REPLACE_NAME, [this] { OnReplaceSpeciesName(); });
    OnUpdateCommand(ID_REPLACE_NAME, [this](CCmdUI& ui) { ui.Enable(!IsFormModified()); });
    guarded(ID_CONTEXT_HELP, [this] { ShowContextHelp(); });
    guarded(ID_HELP_MENU, [] {
        if (CWorkspace* app = CWorkspace::Get())
            app->ShowHelpTopic(QStringLiteral("IndividualsFormView.htm"));
    });
    OnUpdateCommand(ID_COPY_HEADER, [this](CCmdUI& ui) { ui.Enable(!IsFormModified()); });
    connect(Page(), &CFormPage::buttonClicked, this, [this](int id) {
        if (id != IDC_PHOTOGRAPHS)
            return;
        try {
            OnPhotographs();
        } catch (const dao::Error& e) {
            ui::Message(e.Description());
        }
    });
    if (auto* box = qobject_cast<QCheckBox*>(GetDlgItem(IDC_CASE_SENSITIVE)))
        connect(box, &QCheckBox::toggled, this, [this](bool on) {
            m_bCaseSensitive = on;
            Profile().WriteInt("Individuals", "NameCaseSensitive", on ? 1 : 0);
        });
}

// --- the cell rule ---

int CIndividualsFormView::CellsPerRow(double plotLength, double gridResolution)
{
    const double cells = std::floor(plotLength * gridResolution);
    return cells >= 1 && cells <= 32767 ? int(cells) : 0;
}

int CIndividualsFormView::ComputeCellNumber(int abscissa, int ordinate, int cellsPerRow)
{
    return abscissa + cellsPerRow * (ordinate - 1);
}

void CIndividualsFormView::RecomputeCellNumber()
{
    // Without the record's plot the stored number stays: no other plot's grid is used.
    if (m_nCellsPerRow <= 0)
        return;
    // The typed coordinates, before the form's values are taken over.
    auto typed = [this](int id) {
        auto* e = qobject_cast<QLineEdit*>(GetDlgItem(id));
        return e ? ParsedShort(e->text()) : 0;
    };
    const int cell = ComputeCellNumber(typed(IDC_ABSCISSA), typed(IDC_ORDINATE), m_nCellsPerRow);
    m_nCellNumber = std::clamp(cell, -32768, 32767);
    m_strCellNumber = QString::number(m_nCellNumber);
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(IDC_CELL_NUMBER)))
        label->setText(m_strCellNumber);
}

// --- showing ---

QString CIndividualsFormView::ShownText(const FieldColumn& c, const dao::Value& stored)
{
    if (c.kind == ColKind::Short && c.control) {
        const int v = stored.ToShort();
        return QString::number(v > kShortMax ? 0 : v);
    }
    if (c.kind == ColKind::Double) {
        const double v = stored.ToDouble();
        return QString::number(v < 0 ? 0.0 : v, 'g', 15);
    }
    for (const TermList& l : kTermLists)
        if (l.control == c.control) {
            const QString text = stored.ToText();
            QComboBox* combo = Combo(l.control);
            if (combo && !CCommonFunctions::CheckComboBoxValue(text, QString::fromLatin1(l.label), *combo, true))
                return QStringLiteral("unknown");
            if (combo) {
                const int at = combo->findText(text.trimmed(), Qt::MatchFixedString);
                if (at >= 0)
                    return combo->itemText(at);
            }
            return text;
        }
    return CFieldFormView::ShownText(c, stored);
}

void CIndividualsFormView::ShowExtras()
{
    dao::Recordset& s = *m_pSet;
    m_nCellNumber = s.GetFieldValue(QStringLiteral("[CellNumber]")).ToShort();
    m_strCellNumber = num::Format("%d", m_nCellNumber);
    // The plot of this record gives the line and the grid; without it the cells per row
    // are unknown, so the cell number is not recomputed from another record's plot.
    m_nCellsPerRow = 0;
    if (!m_strPlotNumber.isEmpty()) {
        CPlotsSet plots;
        plots.m_strFilter = QStringLiteral("[PlotNumber]=") + dao::QuoteText(m_strPlotNumber);
        plots.Open();
        if (!plots.IsEOF()) {
            m_header.shortInfo->setText(m_strRecordCount + "| " + QString::number(s.GetAbsolutePosition() + 1) + ": "
                                        + num::Format("obs %s/ ha %d/size %0.0f/", plots.m_KavObs, plots.m_KavHa,
                                                      plots.m_PlotSize)
                                        + "reg " + plots.m_AdministrationUnit + "/loc " + plots.m_Locality);
            // One cell rule for the form, "Write cell numbers" and the grid lists.
            m_nCellsPerRow = CellsPerRow(plots.m_PlotLength, plots.m_GridResolution);
        }
    }
    for (QString& t : m_suggestion)
        t.clear();
    m_strPreviousName = m_text[kSpeciesColumn];
    bool photographs = false;
    if (!m_strPlotNumber.isEmpty()) {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        dao::Recordset found(&db);
        found.Open(dao::dbOpenSnapshot, "SELECT 1 FROM [Photographs] WHERE [PlotNumber]=" + dao::QuoteText(m_strPlotNumber));
        photographs = !found.IsEOF();
    }
    CWorkspace* app = CWorkspace::Get();
    if (QWidget* b = GetDlgItem(IDC_PHOTOGRAPHS))
        b->setEnabled(photographs && app && app->Template(Tpl::PhotographsForm));
}

QString CIndividualsFormView::FrameTitle() const
{
    return QStringLiteral("Individuals ") + m_strPlotNumber;
}

QString CIndividualsFormView::Suggestion(int id) const
{
    if (id == IDC_CURRENT_SUGGESTION)
        return m_suggestion[6];
    for (size_t i = 0; i < kSuggestions.size(); ++i)
        if (kSuggestions[i] == id)
            return m_suggestion[i];
    return QString();
}

void CIndividualsFormView::AmendHint(CZelle& hint)
{
    if (hint.m_strSpeciesName.isEmpty())
        hint.m_strSpeciesName = m_text[kSpeciesColumn];
    if (hint.m_nRecordID < 0 && m_pSet && OnRecord(*m_pSet))
        hint.m_nRecordID = m_pSet->GetFieldValue(QStringLiteral("[ID]")).ToLong();
}

// --- the form into the record ---

void CIndividualsFormView::FillRecordFromForm(int mode)
{
    dao::Recordset& set = *m_pSet;
    for (QString* t : {&m_strPlotNumber, &m_strDate})
        *t = t->trimmed();
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].kind == ColKind::Text)
            m_text[i] = m_text[i].trimmed();
    auto put = [&set](const QString& column, const dao::Value& v) { set.SetFieldValue(column, v); };
    auto putColumn = [&](size_t i) {
        const FieldColumn& c = m_columns[i];
        const QString column = QString::fromLatin1(c.column);
        // An unedited number is written as shown: the stored value, or 0 for one beyond the
        // form's range; a term the list lacks is written as the "unknown" it shows.
        if (c.kind == ColKind::Text) {
            PutText(set, column, m_text[i]);
        } else if (m_text[i] == m_shown[i] && c.kind == ColKind::Short) {
            const int v = m_stored[i].ToShort();
            put(column, dao::Value(short(c.control && v > kShortMax ? 0 : v)));
        } else if (m_text[i] == m_shown[i]) {
            const double v = m_stored[i].ToDouble();
            put(column, dao::Value(v < 0 ? 0.0 : v));
        } else if (c.kind == ColKind::Short) {
            put(column, dao::Value(short(ParsedShort(m_text[i]))));
        } else {
            put(column, dao::Value(m_typed[i]));
        }
    };
    const QString name = m_text[kSpeciesColumn];
    if (mode == 1 || mode == 2 || mode == 4) {
        put(QStringLiteral("[PlotNumber]"), m_strPlotNumber);
        PutText(set, QStringLiteral("[Date]"), m_strDate);
        PutText(set, QStringLiteral("[SpeciesName]"), name);
        for (const char* c : {"[Abscissa]", "[Ordinate]"})
            putColumn(ColumnOf(c));
    }
    if (mode == 1 || mode == 2) {
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const QString column = QString::fromLatin1(m_columns[i].column);
            if (column == QLatin1String("[CellNumber]") || column == QLatin1String("[SpeciesName]"))
                continue;
            putColumn(i);
        }
        put(QStringLiteral("[CellNumber]"), dao::Value(short(m_nCellNumber)));
        put(QStringLiteral("[Selection]"), m_bSelection);
        put(QStringLiteral("[NumericOrder]"), m_dNumericOrder);
        if (mode == 1)
            return;
    }
    if (mode != 2 && mode != 4) {
        if (mode == 3) {
            CPlotsSet plots;
            if (!kit::OpenPlotsForNewRecord(plots))
                return;
            if (!plots.FindFirst("[PlotNumber]=" + dao::QuoteText(m_strPlotNumber)))
                plots.MoveFirst();
            m_strPlotNumber = plots.m_PlotNumber;
            put(QStringLiteral("[PlotNumber]"), m_strPlotNumber);
            EnsureNewWorkName();
            put(QStringLiteral("[SpeciesName]"), QStringLiteral("new"));
        } else {
            ui::Message(QStringLiteral("Error 087846: not a possible case"));
            ui::Message(QStringLiteral("Error 638752: no record found"));
        }
        PutText(set, QStringLiteral("[Date]"), QString());
        put(QStringLiteral("[Abscissa]"), dao::Value(short(0)));
        put(QStringLiteral("[Ordinate]"), dao::Value(short(0)));
    }
    if (mode == 2 || mode == 3 || mode == 4) {
        const QString plot = set.GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
        const QString date = set.GetFieldValue(QStringLiteral("[Date]")).ToText();
        const QString species = set.GetFieldValue(QStringLiteral("[SpeciesName]")).ToText();
        const int x = set.GetFieldValue(QStringLiteral("[Abscissa]")).ToShort();
        const int y = set.GetFieldValue(QStringLiteral("[Ordinate]")).ToShort();
        const int next = NextConsecutiveNumber(plot, date, species, x, y);
        put(QStringLiteral("[ConsecutiveNumber]"), dao::Value(short(next)));
        m_text[ColumnOf("[ConsecutiveNumber]")] = QString::number(next);
    } else {
        put(QStringLiteral("[ConsecutiveNumber]"), dao::Value(short(0)));
    }
    if (mode != 2)
        WriteDefaults(set);
}

void CIndividualsFormView::WriteDefaults(dao::Recordset& set)
{
    auto put = [&set](const char* column, const dao::Value& v) { set.SetFieldValue(QString::fromLatin1(column), v); };
    put("[CellNumber]", dao::Value(short(0)));
    for (const char* c : {"[Length]", "[Width]", "[Height]", "[NumericOrder]"})
        put(c, dao::Value(0.0));
    for (const char* c : {"[Vitality]", "[Age]", "[SizeRange]", "[Sex]"})
        put(c, dao::Value(QStringLiteral("unknown")));
    PutText(set, QStringLiteral("[Notes]"), QString());
    for (const char* c : {"[FlowerCount]", "[FruitCount]", "[LeafCount]", "[IndividualNumber]"})
        put(c, dao::Value(short(0)));
    put("[Selection]", dao::Value(false));
}

QString CIndividualsFormView::SaveKeyCriterion(const QString& plotNumber, const QString& date,
                                               const QString& speciesName, int abscissa, int ordinate, int consecutive)
{
    QString c = "[PlotNumber]=" + dao::QuoteText(plotNumber) + " AND ";
    // A save stores an empty date as Null or as the empty text: both are the same key.
    c += date.isEmpty() ? QStringLiteral("([Date] IS NULL OR [Date]='') AND ")
                        : "[Date]=" + dao::QuoteText(date) + " AND ";
    c += speciesName.isEmpty() ? QStringLiteral("([SpeciesName] IS NULL OR [SpeciesName]='')")
                               : "[SpeciesName]=" + dao::QuoteText(speciesName);
    c += " AND [Abscissa]=" + QString::number(abscissa) + " AND [Ordinate]=" + QString::number(ordinate)
         + " AND [ConsecutiveNumber]=" + QString::number(consecutive);
    return c;
}

int CIndividualsFormView::NextConsecutiveNumber(const QString& plotNumber, const QString& date,
                                                const QString& speciesName, int abscissa, int ordinate)
{
    QString c = "[PlotNumber]=" + dao::QuoteText(plotNumber);
    // Without a date the place covers all dates; with one, Null and empty text agree.
    if (!date.isEmpty())
        c += " AND [Date]=" + dao::QuoteText(date);
    c += " AND [SpeciesName]=" + dao::QuoteText(speciesName) + " AND [Abscissa]=" + QString::number(abscissa)
         + " AND [Ordinate]=" + QString::number(ordinate);
    CIndividualsSet set;
    set.m_strFilter = c;
    set.m_strSort = QStringLiteral("[PlotNumber],[Date],[SpeciesName],[Abscissa],[Ordinate],[ConsecutiveNumber] DESC");
    set.Open();
    return set.IsEOF() ? 1 : set.m_ConsecutiveNumber + 1;
}

// --- save ---

bool CIndividualsFormView::OnSave()
{
    if (!m_pSet || !OnRecord(*m_pSet))
        return false;
    if (!UpdateData(true))
        return false;
    QString& name = m_text[kSpeciesColumn];
    name = name.trimmed();
    if (name.isEmpty()) {
        ui::Message(QStringLiteral("The name must not be empty.\nPlease type or select a name\nand retry to save the record."));
        return false;
    }
    const QString oldPlot = m_pSet->GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
    const QString oldDate = m_pSet->GetFieldValue(QStringLiteral("[Date]")).ToText();
    const QString oldName = m_pSet->GetFieldValue(QStringLiteral("[SpeciesName]")).ToText();
    const int32_t id = m_pSet->GetFieldValue(QStringLiteral("[ID]")).ToLong();
    // The plot is checked as typed; the doublet test takes the key as the fill will store it.
    if (!CStammDatenFunktionen::CheckPlotNumber(oldPlot, m_strPlotNumber, GetDlgItem(IDC_PLOT_NUMBER), true))
        return false;
    m_strPlotNumber = m_strPlotNumber.trimmed();
    m_strDate = m_strDate.trimmed();
    {
        CIndividualsSet same;
        same.m_strFilter = SaveKeyCriterion(m_strPlotNumber, m_strDate, name, ShortOf("[Abscissa]"),
                                            ShortOf("[Ordinate]"), ShortOf("[ConsecutiveNumber]"));
        same.Open();
        for (; !same.IsEOF(); same.MoveNext())
            if (same.m_ID != id) {
                ui::Message(QStringLiteral("The key constellation (Plot number,Date,Name,Abscissa,Ordinate,Consecutive "
                                           "number) must be unique!\nThis is not true in this case.\nPlease, edit the "
                                           "record and try again."));
                return false;
            }
    }
    if (m_pPickList->FindFirst("[SpeciesName]=" + dao::QuoteText(name))) {
        if (m_pPickList->m_SpeciesName != name) {
            ui::Message(QStringLiteral("Caution! The entered name and an already existing work name\ndiffer only in "
                                       "upper and lower letters. The existing name will be used."));
            name = m_pPickList->m_SpeciesName;
        }
    } else {
        kit::RegisterWorkName(name, "PicklistSpecies");
        m_pPickList->Requery();
    }
    if (!kit::WriteCurrent(*m_pSet, m_row.saveRefused, [this](dao::Recordset&) { FillRecordFromForm(1); }))
        return false;
    SetModified(false);
    if (!m_pSet->FindFirst(QStringLiteral("[ID]=") + QString::number(id))) {
        ui::Message(QStringLiteral("Error 073105: Impossible case"));
        if (OnRecord(*m_pSet) || !(m_pSet->IsBOF() && m_pSet->IsEOF()))
            m_pSet->MoveFirst();
        ShowRecord();
        return true;
    }
    m_varBookmark = m_pSet->GetBookmark();
    ShowRecord();
    CZelle hint;
    hint.m_strPlotNumber = m_strPlotNumber;
    hint.m_strDate = m_strDate;
    hint.m_strSpeciesName = m_text[kSpeciesColumn];
    hint.m_strLastText = oldName;
    hint.m_varBookmark = m_varBookmark;
    hint.m_nRecordID = id;
    const bool keyChanged = oldPlot != m_strPlotNumber || oldDate != m_strDate || oldName != hint.m_strSpeciesName;
    SendHint(keyChanged ? CH_KEY : CH_EDIT_ONE, hint);
    return true;
}

// --- new and copies ---

bool CIndividualsFormView::EnsureNewOnPickList()
{
    return kit::EnsureNewOnPickList(*m_pPickList, "PicklistSpecies", QStringLiteral("Error 598461:"),
                                    QStringLiteral("Error 598461:"), QStringLiteral("Error 648982:\nrecord not available."),
                                    GetDocument(), this);
}

bool CIndividualsFormView::RecordNewOrCopy(int mode, bool broadcast)
{
    if (mode != 2 && mode != 3 && mode != 4) {
        ui::Message(QStringLiteral("Error 788321: invalid parameter in call of RecordNewOrCopy"));
        return false;
    }
    if (!m_pSet || !OnRecord(*m_pSet)) {
        ui::Message(QStringLiteral("Error 795213: There is no record to copy"));
        return false;
    }
    if (mode == 3 && PlotsEmpty()) {
        // No plot at all: a new record would stay a copy of the current one.
        ui::Message(QStringLiteral("There is no valid plotnumber.\nEdit first [Plot data]"));
        return false;
    }
    if (!EnsureNewOnPickList())
        return false;
    if (!NewOrCopyRecord(mode, broadcast))
        return false;
    FocusSpeciesName();
    return true;
}

void CIndividualsFormView::FocusSpeciesName()
{
    if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SPECIES_NAME))) {
        e->setFocus(Qt::OtherFocusReason);
        e->selectAll();
    }
}

void CIndividualsFormView::InitIndividualRecord(int mode, const QString& plotNumber, const QString& date,
                                                dao::Recordset& target, dao::Recordset* source)
{
    auto put = [&target](const char* c, const dao::Value& v) { target.SetFieldValue(QString::fromLatin1(c), v); };
    if ((mode == 2 || mode == 4) && source) {
        put("[PlotNumber]", plotNumber);
        put("[Date]", source->GetFieldValue(QStringLiteral("[Date]")));
        put("[Selection]", mode == 2 ? source->GetFieldValue(QStringLiteral("[Selection]")) : dao::Value(false));
    } else {
        if (mode == 3)
            CStammDatenFunktionen::EnsureDefaultRecords();
        put("[PlotNumber]", plotNumber);
        put("[Date]", date);
        put("[ConsecutiveNumber]", dao::Value(short(0)));
        EnsureNewWorkName();
        put("[SpeciesName]", QStringLiteral("new"));
        put("[Selection]", dao::Value(false));
    }
    for (const char* c : {"[SelectionTemp]", "[SelectionTemp_2]"})
        put(c, source ? source->GetFieldValue(QString::fromLatin1(c)) : dao::Value(false));
}

void CIndividualsFormView::RegisterRecordMakers()
{
    linked::SetRecordInitializer(linked::kIndividuals,
                                 [](dao::Recordset& target, const QString& plot, const QString& date) {
                                     InitIndividualRecord(3, plot, date, target, nullptr);
                                 });
}

// --- type-ahead and stepping ---

void CIndividualsFormView::OnControlEdited(int id)
{
    // The case switch is a setting, not an edit of the record.
    if (id == IDC_CASE_SENSITIVE)
        return;
    CFieldFormView::OnControlEdited(id);
    if (!m_bInitialised || m_bShowing)
        return;
    try {
        if (id == IDC_SPECIES_NAME)
            OnSpeciesNameTyped();
        else if (id == IDC_ABSCISSA || id == IDC_ORDINATE)
            RecomputeCellNumber();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CIndividualsFormView::OnDoubleClick(QWidget* w, const QPoint& globalPoint)
{
    // A suggestion that is not empty becomes the species name, as if typed.
    for (int id : {1305, 1308, 1309, 1310, 1311, 1312, int(IDC_CURRENT_SUGGESTION)}) {
        auto* label = qobject_cast<QLabel*>(GetDlgItem(id));
        if (!label || label->text().isEmpty() || !label->isVisible()
            || !label->rect().contains(label->mapFromGlobal(globalPoint)))
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SPECIES_NAME))) {
            edit->setText(label->text());
            OnControlEdited(IDC_SPECIES_NAME);
        }
        break;
    }
    CFieldFormView::OnDoubleClick(w, globalPoint);
}

void CIndividualsFormView::OnSpeciesNameTyped()
{
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SPECIES_NAME));
    const QString before = m_strPreviousName;
    const QString typed = edit ? edit->text() : m_text[kSpeciesColumn];
    m_text[kSpeciesColumn] = typed;
    m_strPreviousName = typed;
    if (typed.isEmpty() || typed == before.left(before.size() - 1))
        return;
    if (!m_pPickList->FindFirst("[SpeciesName]>=" + dao::QuoteText(typed)))
        return;
    const QString found = m_pPickList->m_SpeciesName;
    if (edit && Upper(found, m_bCaseSensitive).startsWith(Upper(typed, m_bCaseSensitive))) {
        const QSignalBlocker block(edit);
        edit->setText(found);
        edit->setSelection(int(typed.size()), int(found.size() - typed.size()));
        m_text[kSpeciesColumn] = found;
        m_strPreviousName = typed;
    } else if (edit) {
        edit->setCursorPosition(int(typed.size()));
    }
    FillSpeciesSuggestions();
}

void CIndividualsFormView::FillSpeciesSuggestions()
{
    // The pick list stands on the found name.
    m_suggestion.fill(QString());
    const dao::Bookmark at = m_pPickList->GetBookmark();
    m_pPickList->MovePrev();
    if (!m_pPickList->IsBOF())
        m_suggestion[0] = m_pPickList->m_SpeciesName;
    m_pPickList->SetBookmark(at);
    for (size_t i = 1; i < kSuggestions.size(); ++i) {
        m_pPickList->MoveNext();
        if (m_pPickList->IsEOF())
            break;
        m_suggestion[i] = m_pPickList->m_SpeciesName;
    }
    m_pPickList->SetBookmark(at);
    for (size_t i = 0; i < kSuggestions.size(); ++i)
        if (auto* label = qobject_cast<QLabel*>(GetDlgItem(kSuggestions[i])))
            label->setText(m_suggestion[i]);
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(IDC_CURRENT_SUGGESTION)))
        label->setText(QString());
}

void CIndividualsFormView::StepSpeciesOrPlot(bool next)
{
    QWidget* focus = focusWidget();
    if (focus && focus == GetDlgItem(IDC_PLOT_NUMBER)) {
        StepPlotNumber(next);
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SPECIES_NAME));
    if (!edit || focus != edit)
        return;
    const QString typed = edit->text();
    if (!m_pPickList->FindFirst("[SpeciesName]>=" + dao::QuoteText(typed)))
        return;
    const dao::Bookmark at = m_pPickList->GetBookmark();
    if (next)
        m_pPickList->MoveNext();
    else
        m_pPickList->MovePrev();
    if (m_pPickList->IsEOF() || m_pPickList->IsBOF()) {
        m_pPickList->SetBookmark(at);
        return;
    }
    const QString name = m_pPickList->m_SpeciesName;
    {
        const QSignalBlocker block(edit);
        edit->setText(name);
    }
    m_text[kSpeciesColumn] = name;
    m_strPreviousName = name;
    FillSpeciesSuggestions();
    SetModified(true);
}

bool CIndividualsFormView::KitListOpen() const
{
    for (const TermList& l : kTermLists)
        if (QComboBox* c = Combo(l.control); c && c->view() && c->view()->isVisible())
            return true;
    return false;
}

bool CIndividualsFormView::KitStepOpenList(int step)
{
    for (const TermList& l : kTermLists) {
        QComboBox* c = Combo(l.control);
        if (!c || !c->view() || !c->view()->isVisible())
            continue;
        c->setCurrentIndex(std::clamp(c->currentIndex() + step, 0, c->count() - 1));
        return true;
    }
    return false;
}

// --- hints ---

void CIndividualsFormView::PositionByHint(const QString& plotNumber, const QString& date, const QString& speciesName)
{
    if (!m_pSet || !m_pSet->IsOpen() || IsFormModified())
        return;
    CListViewFunctions::FindNearestByPlotDateSpecies(*m_pSet, plotNumber, date, speciesName);
    if (OnRecord(*m_pSet))
        m_varBookmark = m_pSet->GetBookmark();
    ShowRecord();
}

void CIndividualsFormView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!sender || !pHint || !m_pSet || !m_pSet->IsOpen() || sender == this)
        return;
    try {
        if (TakeInputModeHint(m_header, m_bInputMode, hint, *pHint))
            return;
        const QString plot = pHint->m_strPlotNumber, date = pHint->m_strDate, name = pHint->m_strSpeciesName;
        auto toBookmark = [&] {
            if (pHint->m_varBookmark)
                GoToBookmark(*pHint->m_varBookmark);
        };
        auto called = [&] {
            if (pHint->m_bSecondMark && !(m_pSet->IsBOF() && m_pSet->IsEOF())) {
                m_pSet->Requery();
                if (!(m_pSet->IsBOF() && m_pSet->IsEOF()))
                    m_pSet->MoveLast();
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
            }
            PositionByHint(plot, date, name);
            if (QString(QStringLiteral("new")).startsWith(m_text[kSpeciesColumn]))
                FocusSpeciesName();
        };
        auto reRead = [&] {
            // The work names changed: the set is read again and returns to its record.
            const int32_t id = OnRecord(*m_pSet) ? m_pSet->GetFieldValue(QStringLiteral("[ID]")).ToLong() : -1;
            m_pSet->Requery();
            if (id >= 0 && FindRecordById(*m_pSet, id, true)) {
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                m_varBookmark = m_pSet->GetBookmark();
                ShowRecord();
            }
            m_pPickList->Requery();
        };
        if (sender->inherits("CIndividualsListView")) {
            switch (hint) {
            case CH_MOVE: toBookmark(); return;
            case CH_FILTER:
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
                toBookmark();
                return;
            case CH_SORT:
                KitSetSortLine(CStammDatenFunktionen::SortDescription(m_pSet));
                toBookmark();
                return;
            case CH_EDIT_ONE:
            case CH_EDIT_MANY: ShowRecord(); return;
            case CH_DEL:
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
                toBookmark();
                return;
            default: return;
            }
        }
        if (kit::SenderIs(sender, {"CPlotsFormView", "CPlotsListView"})) {
            switch (hint) {
            case CH_CALL: called(); return;
            case CH_KEY:
            case CH_DEL:
            case CH_FILTER:
            case CH_SORT:
                RequeryKeepingRecords();
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                PositionByHint(plot, date, QString());
                return;
            case CH_MOVE: PositionByHint(plot, date, QString()); return;
            default: return;
            }
        }
        if (kit::SenderIs(sender, {"CRelevesFormView", "CRelevesListView"})) {
            switch (hint) {
            case CH_CALL: called(); return;
            case CH_DEL:
            case CH_COPY:
            case CH_KEY:
            case CH_MOVE: PositionByHint(plot, date, QString()); return;
            case CH_EDIT_ONE: ShowRecord(); return;
            default: return;
            }
        }
        if (kit::SenderIs(sender, {"CSpeciesFormView", "CSpeciesListView"})) {
            PositionByHint(plot, date, name);
            return;
        }
        if (kit::SenderIs(sender, {"CWorkNamesFormView", "CWorkNamesListView"})) {
            if (hint == CH_KEY || hint == CH_COPY || hint == CH_EDIT_MANY || hint == CH_DEL)
                reRead();
            return;
        }
        if (kit::SenderIs(sender, {"CHabitatsFormView", "CHabitatsListView", "CLandUsesFormView", "CLandUsesListView",
                              "CLowerPlantsFormView", "CLowerPlantsListView", "CAnimalsFormView", "CAnimalsListView",
                              "CPhotographsFormView", "CPhotographsListView"})) {
            if (hint == CH_MOVE || hint == CH_CALL)
                PositionByHint(plot, date, QString());
            return;
        }
        if (hint == CH_KEY && pHint->m_nSeventh == 27)
            reRead();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

// --- replacing a species name ---

void CIndividualsFormView::OnReplaceSpeciesName()
{
    if (!m_pSet || !OnRecord(*m_pSet))
        return;
    CIndividualsSet lists;
    // Every matching record of the filter takes the new name.
    const speciesname::ReplaceNameRequest request{
        "[Individuals]", m_pSet->m_strFilter, m_text[kSpeciesColumn].trimmed(), "ReplaceSpeciesNameViewIndividuals.htm",
        {}, nullptr, "???", &lists};
    if (!speciesname::ReplaceSpeciesNameInFilter(request))
        return;
    // The current record is read again: the change went past the view's set.
    if (OnRecord(*m_pSet))
        m_pSet->Move(0);
    ShowRecord();
    CZelle hint;
    hint.m_strPlotNumber = m_strPlotNumber;
    hint.m_strDate = m_strDate;
    hint.m_varBookmark = m_varBookmark;
    SendHint(CH_EDIT_MANY, hint);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

// --- photographs and help ---

void CIndividualsFormView::OnPhotographs()
{
    UpdateData(true);
    const QString plot = m_strPlotNumber.trimmed();
    if (plot.isEmpty()) {
        ui::Message(QStringLiteral("The entry in field named 'Plot number' ist empty.\n"));
        return;
    }
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset found(&db);
    found.Open(dao::dbOpenSnapshot, "SELECT 1 FROM [Photographs] WHERE [PlotNumber]=" + dao::QuoteText(plot));
    if (found.IsEOF()) {
        ui::Message(QStringLiteral("For this species exists no photograph.\n"), ui::Buttons::Ok, ui::Icon::None,
                    QStringLiteral("No record"));
        return;
    }
    CWorkspace* app = CWorkspace::Get();
    CDocTemplate* templ = app ? app->Template(Tpl::PhotographsForm) : nullptr;
    if (!templ)
        return;
    app->SetSplitFlag(SplitTable::Photographs, true);
    if (CFrameServices* main = app->MainFrame())
        main->OpenOrActivateView(*templ);
    CZelle hint;
    hint.m_strPlotNumber = plot;
    hint.m_strSpeciesName = m_text[kSpeciesColumn];
    GetDocument()->UpdateAllViews(this, CH_CALL_PH, &hint);
}

void CIndividualsFormView::ShowContextHelp()
{
    static const std::pair<int, const char*> topics[] = {
        {1000, "PlotNumberIndividuals.htm"}, {1002, "DateIndividuals.htm"},
        {1992, "ReleveNumberIndividuals.htm"}, {1993, "RespPersIndividuals.htm"},
        {1966, "FieldBookIndividuals.htm"}, {1004, "SpeciesNameIndividuals.htm"},
        {1819, "ConsecutiveNo.htm"}, {1831, "IndividualNo.htm"}, {1820, "Abscissa.htm"},
        {1821, "Ordinate.htm"}, {1822, "Vitality.htm"}, {1823, "Age.htm"}, {1824, "Length.htm"},
        {1825, "Width.htm"}, {1826, "Height.htm"}, {1827, "SizeRange.htm"}, {1828, "FlowerCount.htm"},
        {1829, "FruitCount.htm"}, {1832, "LeafCount.htm"}, {1830, "Sex.htm"}, {1086, "NotesIndividuals.htm"},
        {1111, "NumericalOrder.htm"}, {1797, "Selection.htm"}, {1798, "CaseSensitiveIndividuals.htm"},
    };
    QWidget* focus = QApplication::focusWidget();
    int id = focus && isAncestorOf(focus) ? ControlId(focus) : 0;
    if (focus && focus == m_header.numericalOrder)
        id = FormViewHeaderBar::IDC_NUMERICAL_ORDER;
    else if (focus && focus == m_header.selection)
        id = FormViewHeaderBar::IDC_SELECTION;
    QString topic = QStringLiteral("IndividualsFormView.htm");
    for (const auto& [control, name] : topics)
        if (control == id)
            topic = QString::fromLatin1(name);
    if (CWorkspace* app = CWorkspace::Get())
        app->ShowHelpTopic(topic);
}
