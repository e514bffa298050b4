// The command table and the standard commands of the kit. The filters are in
// RecordViewKitFilters.cpp.
#include "RecordViewKit.h"

#include "PlotRecord.h"
#include "RecordNavigation.h"
#include "analyse/listtools/ListSelectedFields.h"
#include "analyse/listtools/ListTools.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "workspace/FrameServices.h"
#include "listview/ListViewFunctions.h"

#include "dao/Error.h"
#include "dao/Transaction.h"
#include "framework/CmdTarget.h"
#include "framework/DataExchange.h"
#include "framework/FormView.h"
#include "framework/View.h"
#include "framework/MDIChildWnd.h"
#include "framework/RecordPositioning.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "schema/PlotsSet.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <climits>
#include <memory>

namespace kit {

void ShowLine(QWidget* label, QString& stored, const QString& text)
{
    stored = text;
    if (auto* l = qobject_cast<QLabel*>(label))
        l->setText(text);
}

namespace {

using R = Rule;
constexpr R A = R::A, B = R::B, F = R::Forward, K = R::Backward, DF = R::DropFwd, DB = R::DropBwd,
            W = R::Always, N = R::None, J = R::AOnlyWhenModified;

} // namespace

const std::vector<CommandRow>& CommandTable()
{
    //                                        species taxa synonyms work names
    static const std::vector<CommandRow> table = {
        {59648, Op::First, {K, K, K, K}},
        {59651, Op::Prev, {K, K, K, K}},
        {59650, Op::Next, {F, F, F, F}},
        {59649, Op::Last, {F, F, F, F}},
        {32824, Op::Down, {DF, DF, F, F}},
        {32825, Op::Up, {DB, DB, K, K}},
        {32826, Op::PageDown, {F, W, W, W}},
        {32827, Op::PageUp, {K, W, W, W}},
        {32828, Op::First, {K, N, N, N}},
        {32829, Op::Last, {F, N, N, N}},
        {33038, Op::Jump, {J, J, J, J}},
        {33039, Op::JumpRepeat, {J, J, J, J}},
        {32962, Op::Search, {A, A, A, A}},
        {32963, Op::SearchNext, {A, A, A, A}},
        {33509, Op::SearchPrev, {A, A, A, A}},
        {33148, Op::Toggle, {A, A, A, W}},
        {33149, Op::Toggle, {N, N, N, A}},
        {32960, Op::SelectAll, {A, A, A, A}},
        {32961, Op::DeselectAll, {A, A, A, A}},
        {33165, Op::Random, {A, W, A, A}},
        {32910, Op::Sort, {A, A, A, A}},
        {32953, Op::SetEntries, {A, W, A, A}},
        {33228, Op::CopyContents, {A, A, A, A}},
        {33614, Op::Calculate, {A, A, A, A}},
        {33594, Op::Consecutive, {A, A, A, A}},
        {33089, Op::Trim, {A, A, A, A}},
        {33501, Op::Replace, {A, A, A, A}},
        {33040, Op::ListSelected, {A, A, A, A}},
        {33465, Op::ListLength, {A, A, A, W}},
        {33119, Op::ListMissing, {A, A, A, A}},
        {33308, Op::Close, {A, A, A, A}},
        {33051, Op::SwitchToList, {W, W, N, W}},
        {32885, Op::NoFilter, {A, A, A, A}},
        {33238, Op::StandardFilter, {A, A, A, A}},
        {32912, Op::ExtendedFilter, {A, A, A, A}},
        {33230, Op::RecoverFilter, {A, A, A, A}},
        {32913, Op::FileForFilter, {A, A, A, A}},
        // The views' own record commands and the frame's file commands: states only.
        {32807, Op::ViewOwn, {B, B, B, B}},
        {32812, Op::ViewOwn, {B, B, B, B}},
        {32810, Op::ViewOwn, {A, A, A, A}},
        {32808, Op::ViewOwn, {A, A, A, A}},
        {34001, Op::ViewOwn, {A, N, N, N}},
        {32809, Op::ViewOwn, {A, A, A, A}},
        {33017, Op::ViewOwn, {A, A, A, A}},
        {33091, Op::ViewOwn, {A, N, N, N}},
        {33062, Op::ViewOwn, {J, N, N, N}},
        {33070, Op::ViewOwn, {W, N, N, N}},
        {33071, Op::ViewOwn, {W, N, N, N}},
        {33072, Op::ViewOwn, {W, N, N, N}},
        {33204, Op::ViewOwn, {A, A, A, A}},
        {33087, Op::ViewOwn, {A, A, A, A}},
        {33243, Op::ViewOwn, {A, A, A, A}},
        {57665, Op::ViewOwn, {A, A, A, A}},
        // The species checks and corrections.
        {33426, Op::ViewOwn, {A, N, N, N}},
        {33429, Op::ViewOwn, {A, N, N, N}},
        {33431, Op::ViewOwn, {A, N, N, N}},
        {32938, Op::ViewOwn, {A, N, N, N}},
        {33021, Op::ViewOwn, {A, N, N, N}},
        {32901, Op::ViewOwn, {A, N, N, N}},
        {33043, Op::ViewOwn, {A, N, N, N}},
        {32925, Op::ViewOwn, {A, A, N, N}},
        {32984, Op::ViewOwn, {A, N, N, N}},
        {33044, Op::ViewOwn, {A, N, N, N}},
        {32927, Op::ViewOwn, {A, N, N, N}},
        {33181, Op::ViewOwn, {A, A, N, N}},
        {33606, Op::ViewOwn, {A, N, N, N}},
        {33102, Op::ViewOwn, {A, N, N, N}},
        {33128, Op::ViewOwn, {A, A, N, N}},
        {33020, Op::ViewOwn, {A, N, N, N}},
        {33019, Op::ViewOwn, {A, N, N, N}},
        {33199, Op::ViewOwn, {A, N, N, N}},
        {33502, Op::ViewOwn, {A, N, N, N}},
        {33345, Op::ViewOwn, {A, N, N, N}},
        // The taxonomic tools.
        {33598, Op::ViewOwn, {N, A, N, N}},
        {32975, Op::ViewOwn, {N, A, N, N}},
        {32976, Op::ViewOwn, {N, A, N, N}},
        {32977, Op::ViewOwn, {N, A, N, N}},
        {33095, Op::ViewOwn, {N, A, N, N}},
        {33343, Op::ViewOwn, {N, A, N, N}},
        {33251, Op::ViewOwn, {N, A, N, N}},
        {33135, Op::ViewOwn, {N, A, N, W}},
        {33438, Op::ViewOwn, {N, A, N, N}},
        {33129, Op::ViewOwn, {N, N, N, A}},
        {32951, Op::ViewOwn, {N, N, N, A}},
        {33167, Op::ViewOwn, {N, N, N, A}},
        {33179, Op::ViewOwn, {N, N, N, A}},
        {33180, Op::ViewOwn, {N, N, N, A}},
        {33699, Op::ViewOwn, {N, N, N, A}},
        {33698, Op::ViewOwn, {N, N, N, A}},
        {33701, Op::ViewOwn, {N, N, N, A}},
        {33700, Op::ViewOwn, {N, N, N, A}},
        {33351, Op::ViewOwn, {N, N, N, W}},
    };
    return table;
}

namespace {

using HF = HintField;

QString Field(dao::Recordset& set, const char* name)
{
    return set.GetFieldValue(QString::fromLatin1(name)).ToText();
}

// The bulk changes whose hint differs from the view's bulk-change fields.
struct BulkHintRow {
    const char* formClass;
    std::vector<int> commands;
    std::vector<HF> fields;
};
const std::vector<BulkHintRow>& BulkHintRows()
{
    static const std::vector<BulkHintRow> rows = {
        {"CSpeciesFormView", {33228}, {HF::Id, HF::PlotNumber, HF::Date}},
        {"CSpeciesFormView", {33089},
         {HF::Id, HF::PlotNumber, HF::Date, HF::SpeciesName, HF::Filter, HF::FieldName, HF::CollectionNumber}},
        {"CTaxaFormView", {33614, 33594, 33501}, {HF::Id, HF::SpeciesName, HF::Sort}},
        {"CTaxaFormView", {33089}, {HF::Id, HF::SpeciesName, HF::Sort, HF::Filter}},
        {"CSynonymsFormView", {33614, 33594, 33501}, {HF::Id, HF::Synonym, HF::ValidName, HF::Sort}},
        {"CSynonymsFormView", {33089}, {HF::Id, HF::Synonym, HF::ValidName, HF::Sort, HF::Filter}},
        {"CSynonymsFormView", {33228}, {HF::Id, HF::ValidName}},
        {"CSynonymsFormView", {32953}, {HF::Id, HF::Synonym, HF::ValidName, HF::Filter}},
        {"CWorkNamesFormView", {33614, 33594, 33501}, {HF::Id, HF::SpeciesName, HF::Sort}},
        {"CWorkNamesFormView", {33165}, {HF::Id, HF::SpeciesName, HF::Filter}},
        {"CWorkNamesFormView", {33089}, {HF::Id}},
        {"CSpecimensFormView", {33165}, {HF::Id, HF::CollectionNumber, HF::ChangeDate, HF::SpeciesName}},
        {"CSpecimensFormView", {33228}, {HF::Id, HF::ChangeDate}},
        {"CSpecimensFormView", {32953}, {HF::Id, HF::SpeciesName, HF::FieldName, HF::ChangeDate, HF::Filter}},
        {"CSpecimensFormView", {33614}, {HF::Id, HF::CollectionNumber, HF::ChangeDate, HF::SpeciesName, HF::Filter}},
        {"CSpecimensFormView", {33594, 33089, 33501}, {HF::Id, HF::CollectionNumber, HF::ChangeDate, HF::SpeciesName}},
    };
    return rows;
}

CFrameServices* Main()
{
    CWorkspace* app = CWorkspace::Get();
    return app ? app->MainFrame() : nullptr;
}


} // namespace

Seek SeekBookmark(IRecordForm& form, dao::Bookmark bookmark, bool keep)
{
    dao::Recordset* set = form.KitSet();
    if (!set || !set->IsOpen())
        return Seek::NoSet;
    try {
        set->SetBookmark(bookmark);
        if (keep)
            form.KitBookmark() = bookmark;
    } catch (const dao::Error&) {
        return Seek::Gone;
    }
    return Seek::Found;
}

Seek SeekNearest(IRecordForm& form, const QString& plotNumber, const QString& date)
{
    dao::Recordset* set = form.KitSet();
    if (!set || !set->IsOpen())
        return Seek::NoSet;
    CListViewFunctions::FindNearestByPlotNumberDate(*set, plotNumber, date);
    if (set->IsBOF() || set->IsEOF())
        return Seek::Gone;
    form.KitBookmark() = set->GetBookmark();
    return Seek::Found;
}

bool AtRecord(IRecordForm& form)
{
    dao::Recordset* set = form.KitSet();
    return set && set->IsOpen() && !set->IsBOF() && !set->IsEOF();
}

CZelle WorkNameHint(const QString& name)
{
    CZelle hint;
    hint.m_strSpeciesName = name;
    hint.m_strLastText = QStringLiteral("ChanceInWorkname");
    hint.m_pRecordsetClass = CWorkNamesSet::kClassName;
    return hint;
}

bool FindById(IRecordForm& form, int32_t id, const char* missing)
{
    dao::Recordset* set = form.KitSet();
    if (!set->FindFirst(QStringLiteral("[ID]=") + QString::number(id))) {
        ui::Message(QString::fromLatin1(missing));
        return false;
    }
    form.KitBookmark() = set->GetBookmark();
    return true;
}

void ShowAfterChange(IRecordForm& form)
{
    dao::Recordset* set = form.KitSet();
    if (!set->IsBOF() && !set->IsEOF())
        form.KitBookmark() = set->GetBookmark();
    form.KitRecordCount() = QString::number(set->GetRecordCount());
    form.KitShowRecord();
}

bool DeleteCurrent(IRecordForm& form, int32_t* id)
{
    int32_t deleted = -1;
    if (!CCommonFunctions::DeleteCurrentRecordGetId(*form.KitSet(), deleted, false))
        return false;
    if (id)
        *id = deleted;
    ShowAfterChange(form);
    return true;
}

QString PlotNumberArrangementText()
{
    return QStringLiteral("The function will interpret the plot number in the following way\n"
                          "- the first characters will be cut (how many you can determine)\n"
                          "- the rest of the text will be converted from text into numerical format\n"
                          "  (zero if this is not possible) if necessary with decimal digits.\n"
                          "- the result will be put in the field [NumericOrder]\n"
                          "For example: A12345.1 -> 12345.1\n"
                          "The current filter expression will be considered.\n"
                          "Therefore you can establish number circles.\n");
}

bool WriteCurrent(dao::Recordset& set, const char* cannotUpdate, const std::function<void(dao::Recordset&)>& fill,
                  const std::function<void()>& refused)
{
    if (!set.CanUpdate()) {
        ui::Message(QString::fromLatin1(cannotUpdate));
        return false;
    }
    try {
        set.Edit();
        fill(set);
        set.Update();
    } catch (const dao::Error& e) {
        set.CancelUpdate();
        ui::Message(e.Description());
        if (refused)
            refused();
        return false;
    }
    return true;
}

namespace {

const QString kTempMark = QStringLiteral("[SelectionTemp]=true");
const QString kOrTempMark = QStringLiteral(") OR ") + kTempMark;

// The filter that also takes the records carrying the temporary mark.
void AddTempMark(dao::Recordset& set)
{
    set.m_strFilter = u'(' + set.m_strFilter + kOrTempMark;
}

bool Requeried(dao::Recordset& set)
{
    try {
        set.Requery();
        return true;
    } catch (const dao::Error& e) {
        ui::Message(e.Description() + "\nFilter expression:\n" + set.m_strFilter);
        return false;
    }
}

} // namespace

bool RequeryAndFind(dao::Recordset& set, const QString& criterion, const char* empty, const char* missing)
{
    if (!Requeried(set))
        return false;
    if (set.IsBOF() && set.IsEOF()) {
        ui::Message(QString::fromLatin1(empty));
        return false;
    }
    if (!set.FindFirst(criterion)) {
        ui::Message(QString::fromLatin1(missing));
        return false;
    }
    return true;
}

void WidenByMark(dao::Recordset& set)
{
    if (!set.m_strFilter.isEmpty() && !set.m_strFilter.contains(kTempMark))
        AddTempMark(set);
}

bool RequeryAndFindMarked(dao::Recordset& set, const QString& criterion, const char* empty, const char* missing)
{
    if (!Requeried(set))
        return false;
    const bool none = set.IsBOF() && set.IsEOF();
    if (!none && set.FindFirst(criterion))
        return true;
    if (!set.m_strFilter.isEmpty() && !set.m_strFilter.endsWith(kOrTempMark)) {
        AddTempMark(set);
        return RequeryAndFind(set, criterion, empty, missing);
    }
    ui::Message(QString::fromLatin1(none ? empty : missing));
    return false;
}

void FocusAndSelect(QWidget* edit)
{
    if (auto* line = qobject_cast<QLineEdit*>(edit)) {
        line->setFocus(Qt::OtherFocusReason);
        line->selectAll();
    }
}

bool FollowListHint(IRecordForm& form, int hint, const CZelle& from, const std::function<void(dao::Bookmark)>& goTo)
{
    dao::Recordset* set = form.KitSet();
    if (hint == CH_FILTER || hint == CH_DEL) {
        form.KitRecordCount() = QString::number(set->GetRecordCount());
        form.KitSetFilterLine(CStammDatenFunktionen::FilterDescription(set, 1));
    } else if (hint == CH_SORT) {
        form.KitSetSortLine(CStammDatenFunktionen::SortDescription(set));
    } else if (hint != CH_MOVE && hint != CH_EDIT_ONE) {
        return false;
    }
    if (from.m_varBookmark)
        form.KitBookmark() = *from.m_varBookmark;
    goTo(form.KitBookmark());
    return true;
}

bool InOneTransaction(const std::function<void(dao::Database&)>& work)
{
    try {
        dao::InTransaction(work);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return false;
    }
    return true;
}

int FocusLeftWithinForm(const QWidget& form, QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return 0;
    auto* w = qobject_cast<QWidget*>(watched);
    const int id = w ? ControlId(w) : 0;
    QWidget* next = QApplication::focusWidget();
    return id > 0 && next && next != w && form.isAncestorOf(next) ? id : 0;
}

void PaintSortLine(QWidget* label)
{
    if (!label)
        return;
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 255));
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
}

void RegisterViewCommand(CFormView& view, IRecordForm& form, CRecordViewKit& kit, int id, Rule rule,
                         std::function<void()> run)
{
    if (run) {
        const bool waits = rule == Rule::A || rule == Rule::Forward || rule == Rule::Backward;
        view.OnCommand(id, [&view, &form, run = std::move(run), waits] {
            // Unsaved edits stay: a command that would re-show the record waits for save or undo.
            if (waits && form.KitModified()) {
                if (form.KitDocument() && view.TableGuard())
                    form.KitDocument()->ReportUnsaved(*view.TableGuard());
                return;
            }
            try {
                run();
            } catch (const dao::Error& e) {
                ui::Message(e.Description());
            }
        });
    }
    view.OnUpdateCommand(id, [&kit, rule](CCmdUI& ui) {
        try {
            kit.RuleHolds(rule, ui);
        } catch (const dao::Error&) {
            ui.Enable(false);
        }
    });
}

void WaitFileCommands(CCmdTarget& target, IRecordForm& form)
{
    for (int id : {33204, 33087, 33243, 57665})
        target.OnUpdateCommand(id, [&form](CCmdUI& ui) { ui.Enable(!form.KitModified()); });
}

bool SenderIs(const CView* sender, std::initializer_list<const char*> classes)
{
    for (const char* c : classes)
        if (sender->inherits(c))
            return true;
    return false;
}

bool IsCode(int code, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (code == c)
            return true;
    return false;
}

bool RequeryDroppingEmptyFilter(dao::Recordset& set)
{
    set.Requery();
    if (set.IsBOF() && set.IsEOF()) {
        set.m_strFilter.clear();
        set.Requery();
    }
    return set.IsBOF() && set.IsEOF();
}

bool EnsureUnspecifiedPlot(CPlotsSet* shown)
{
    CPlotsSet plots;
    plots.Open();
    // A read-only file shows its plots without it.
    if (!plots.CanUpdate() || plots.FindFirst(QStringLiteral("[PlotNumber]='unspecified'")))
        return false;
    CPlotsSet& target = shown && shown->IsOpen() ? *shown : plots;
    target.AddNew();
    kit::InitPlotRecord(3, QStringLiteral("unspecified"), target, nullptr);
    target.Update();
    return true;
}

void OpenWithProfileCriteria(dao::Recordset& set, const QString& stem, const QString& sortSection,
                             const QString& defaultSort, const QString& fallbackSort)
{
    if (set.IsOpen())
        return;
    Profile profile;
    const QString kind = profile.GetString("FilterCriterion", "Filter" + stem + "KindOf", "FilterNo" + stem);
    set.m_strFilter = profile.GetString("FilterCriterion", kind, QString());
    set.m_strSort = profile.GetString("SortCriterion", sortSection, defaultSort);
    try {
        set.Open();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        set.m_strFilter.clear();
        set.m_strSort = fallbackSort;
        set.Open();
    }
}

void ColourFilterLine(QWidget* line, const QString& text, const QColor& normal)
{
    if (!line)
        return;
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, text == QLatin1String("no filter") ? normal : QColor(255, 255, 0));
    line->setPalette(p);
}

std::vector<CtrlRow> FilterSortRows(int filterId, QString* filterLine, int sortId, QString* sortLine)
{
    using namespace ctl;
    return {
        Static(-1, QStringLiteral("Filter")),
        Static(filterId, QStringLiteral("filter criterion"), filterLine, kCtrlSameRow | kCtrlWide),
        Static(-1, QStringLiteral("Sort")),
        Static(sortId, QStringLiteral("sort criterion"), sortLine, kCtrlSameRow | kCtrlWide),
    };
}

void RollBackUnchanged(dao::Database& db, const dao::Error& e)
{
    db.Rollback();
    ui::Message(e.Description() + QStringLiteral("\nNothing has been changed."));
}

bool AskCompilePickList()
{
    return ui::Message(QStringLiteral("The function compiles the pick list for the species names\n"
                                      "so that only the species names that occur in the current filter\n"
                                      "will be visible in the pick list."),
                       ui::Buttons::OkCancel, ui::Icon::None, QStringLiteral("Compile pick list"))
           == ui::Answer::Ok;
}

void Guarded(const std::function<void()>& body)
{
    try {
        body();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void OnGuardedCommand(CCmdTarget& target, int id, std::function<void()> handler)
{
    target.OnCommand(id, [handler = std::move(handler)] { Guarded(handler); });
}

CRecordViewKit::CRecordViewKit(IRecordForm& form, const KitViewRow& row) : m_form(form), m_row(row) {}

void CRecordViewKit::Register(CCmdTarget& target)
{
    for (const CommandRow& c : CommandTable()) {
        const Rule rule = c.rules[m_row.index];
        if (rule == Rule::None)
            continue;
        if (c.op != Op::ViewOwn) {
            const Op op = c.op;
            target.OnCommand(c.id, [this, op] { Guarded([&] { Run(op); }); });
        }
        target.OnUpdateCommand(c.id, [this, rule](CCmdUI& ui) {
            try {
                RuleHolds(rule, ui);
            } catch (const dao::Error&) {
                ui.Enable(false);
            }
        });
    }
}

bool CRecordViewKit::HasRecord() const
{
    dao::Recordset* set = m_form.KitSet();
    return set && set->IsOpen() && !set->IsBOF() && !set->IsEOF();
}

bool ApplyRule(Rule rule, CCmdUI& ui, const FormState& state)
{
    dao::Recordset* set = state.set;
    auto step = [&](bool forward) {
        if (state.modified || !set || !set->IsOpen() || (forward ? set->IsEOF() : set->IsBOF()))
            return false;
        // Asks the set itself and puts it back on its record.
        if (forward) {
            set->MoveNext();
            const bool on = !set->IsEOF();
            set->MovePrev();
            return on;
        }
        set->MovePrev();
        const bool on = !set->IsBOF();
        set->MoveNext();
        return on;
    };
    bool on = true;
    switch (rule) {
    case Rule::None: on = false; ui.Enable(false); break;
    case Rule::A:
    case Rule::AOnlyWhenModified:
        // Disabled while modified; otherwise as the command's handler leaves it.
        if (state.modified)
            ui.Enable(false);
        on = !state.modified;
        break;
    case Rule::TableClear: on = !state.tableChanged; ui.Enable(on); break;
    case Rule::TableClearOnly:
        if (state.tableChanged)
            ui.Enable(false);
        on = !state.tableChanged;
        break;
    case Rule::B: on = state.modified; ui.Enable(on); break;
    case Rule::Always: ui.Enable(true); break;
    case Rule::DropFwd:
    case Rule::DropBwd:
        if (state.listOpen)
            return true;
        on = step(rule == Rule::DropFwd);
        ui.Enable(on);
        break;
    case Rule::Forward:
    case Rule::Backward:
        on = step(rule == Rule::Forward);
        ui.Enable(on);
        break;
    }
    return on;
}

void RegisterStates(CCmdTarget& target, std::span<const StateRow> rows, std::function<FormState()> state)
{
    auto shared = std::make_shared<std::function<FormState()>>(std::move(state));
    for (const StateRow& row : rows) {
        const Rule rule = row.rule;
        target.OnUpdateCommand(row.id, [shared, rule](CCmdUI& ui) {
            try {
                ApplyRule(rule, ui, (*shared)());
            } catch (const dao::Error&) {
                ui.Enable(false);
            }
        });
    }
}

bool CRecordViewKit::RuleHolds(Rule rule, CCmdUI& ui)
{
    const bool on = ApplyRule(rule, ui, {m_form.KitModified(), m_form.KitSet(), m_form.KitListOpen(),
                                         m_form.KitTableChanged()});
    if (rule == Rule::Forward && ui.m_nID == 59650)
        m_form.KitForwardRuleRan(on);
    return on;
}

void CRecordViewKit::Run(Op op)
{
    switch (op) {
    case Op::First: MoveBy(nav::kFirst); break;
    case Op::Prev: MoveBy(-1); break;
    case Op::Next: MoveBy(1); break;
    case Op::Last: MoveBy(nav::kLast); break;
    case Op::Down:
        if (!m_form.KitStepOpenList(1))
            MoveBy(1);
        break;
    case Op::Up:
        if (!m_form.KitStepOpenList(-1))
            MoveBy(-1);
        break;
    case Op::PageDown: MoveBy(m_row.pageFromSpeciesList ? m_form.KitPageRows() : 20); break;
    case Op::PageUp: MoveBy(-(m_row.pageFromSpeciesList ? m_form.KitPageRows() : 20)); break;
    case Op::Jump: Jump(true); break;
    case Op::JumpRepeat: Jump(false); break;
    case Op::Search: Search(0); break;
    case Op::SearchNext: Search(1); break;
    case Op::SearchPrev: Search(2); break;
    case Op::Toggle: ToggleSelection(); break;
    case Op::SelectAll: SelectAll(true); break;
    case Op::DeselectAll: SelectAll(false); break;
    case Op::Random: RandomSelection(); break;
    case Op::Sort: Sort(); break;
    case Op::SetEntries: SetFieldEntries(); break;
    case Op::CopyContents: CopyContents(); break;
    case Op::Calculate: CalculateFieldEntries(); break;
    case Op::Consecutive: SetConsecutiveNumbers(); break;
    case Op::Trim: TrimOrReplace(false); break;
    case Op::Replace: TrimOrReplace(true); break;
    case Op::ListSelected:
        if (m_form.KitSet())
            ListSelectedFields(*m_form.KitSet(), m_form.KitTableau(), m_form.KitDocument(), m_form.KitView());
        break;
    case Op::ListLength: ListLengthOfFieldEntries(m_form.KitSet(), m_form.KitDocument(), m_form.KitView()); break;
    case Op::ListMissing: ListMissingEntries(m_form.KitView(), m_form.KitDocument(), m_form.KitSet()); break;
    case Op::Close: Close(); break;
    case Op::SwitchToList: SwitchToList(); break;
    case Op::NoFilter: NoFilter(); break;
    case Op::StandardFilter: StandardFilter(); break;
    case Op::ExtendedFilter: ExtendedFilter(); break;
    case Op::RecoverFilter: RecoverExtendedFilter(); break;
    case Op::FileForFilter: FileForFilter(); break;
    case Op::ViewOwn: break;
    }
}

int CRecordViewKit::MovementCode(int32_t n)
{
    if (n == 1)
        return 40;
    if (n == -1)
        return 38;
    if (n == INT_MAX)
        return 35;
    if (n == INT_MIN)
        return 36;
    if (n >= 2)
        return 34;
    if (n <= -2)
        return 33;
    return -1;
}

void CRecordViewKit::FillHint(HintGroup group, CZelle& hint, int code, int count, int commandId)
{
    dao::Recordset* set = m_form.KitSet();
    if (set)
        hint.m_pRecordsetClass = set->ClassName();
    hint.m_nCode = code;
    hint.m_nCount = count;
    if (!HasRecord())
        return;
    hint.m_varBookmark = set->GetBookmark();
    const std::vector<HintField>* fields = &m_row.hintFields[group];
    if (group == kBulkGroup)
        for (const BulkHintRow& r : BulkHintRows())
            if (qstrcmp(r.formClass, m_row.formClass) == 0
                && std::find(r.commands.begin(), r.commands.end(), commandId) != r.commands.end())
                fields = &r.fields;
    for (HintField f : *fields) {
        switch (f) {
        case HF::Id: hint.m_nRecordID = set->GetFieldValue(QStringLiteral("[ID]")).ToLong(); break;
        case HF::PlotNumber: hint.m_strPlotNumber = Field(*set, "[PlotNumber]"); break;
        case HF::Date: hint.m_strDate = Field(*set, "[Date]"); break;
        case HF::SpeciesName: hint.m_strSpeciesName = Field(*set, "[SpeciesName]"); break;
        case HF::CollectionNumber: hint.m_strCollectionNumber = Field(*set, "[CollectionNumber]"); break;
        case HF::FieldName: hint.m_strFurtherText = Field(*set, "[FieldName]"); break;
        case HF::ValidName: hint.m_strValidSpeciesName = Field(*set, "[SpeciesValidName]"); break;
        case HF::Synonym: hint.m_strSpeciesName = Field(*set, "[SpeciesSynonym]"); break;
        case HF::Sort: hint.m_strSort = set->m_strSort; break;
        case HF::Filter: hint.m_strFilter = set->m_strFilter; break;
        case HF::ChangeDate: hint.m_strDate = Field(*set, "[ChangeDate]"); break;
        }
    }
}

void CRecordViewKit::Broadcast(int hintCode, CZelle& hint)
{
    if (CView* v = m_form.KitView())
        if (CDocument* doc = v->GetDocument())
            doc->UpdateAllViews(v, hintCode, &hint);
}

void CRecordViewKit::ShowAndBroadcast(HintGroup group, int hintCode, int commandId)
{
    if (HasRecord())
        m_form.KitBookmark() = m_form.KitSet()->GetBookmark();
    m_form.KitShowRecord();
    CZelle hint;
    FillHint(group, hint, -1, -1, commandId);
    Broadcast(hintCode, hint);
}

// --- moves, jumps, search ---

void CRecordViewKit::MoveBy(int32_t n)
{
    dao::Recordset* set = m_form.KitSet();
    CKAVROBaseDoc* doc = m_form.KitDocument();
    if (!set || !doc || !set->IsOpen())
        return;
    // A refused move still shows and announces the record it stands on.
    MoveRecordsetBy(n, *doc, *set, m_form.KitBookmark());
    m_form.KitShowRecord();
    m_form.KitMoved();
    CZelle hint;
    FillHint(kMoveGroup, hint, MovementCode(n));
    m_form.KitAmendHint(kMoveGroup, 0, hint);
    Broadcast(CH_MOVE, hint);
}

void CRecordViewKit::Jump(bool ask)
{
    dao::Recordset* set = m_form.KitSet();
    CKAVROBaseDoc* doc = m_form.KitDocument();
    if (!set || !doc)
        return;
    JumpToDistantRecord(ask, *doc, m_form.KitView(), *set, m_form.KitBookmark());
    m_form.KitShowRecord();
}

void CRecordViewKit::Search(int mode)
{
    dao::Recordset* set = m_form.KitSet();
    if (!set || !set->IsOpen())
        return;
    const long before = set->GetAbsolutePosition();
    if (!CStammDatenFunktionen::SearchRecord(mode, set, &m_form.KitBookmark(), m_form.KitView()))
        return;
    m_form.KitShowRecord();
    const long after = set->GetAbsolutePosition();
    CZelle hint;
    FillHint(kSearchGroup, hint, nav::kMoveByCount, static_cast<int>(after - before));
    Broadcast(CH_MOVE, hint);
}

// --- selection flags ---

void CRecordViewKit::ToggleSelection()
{
    if (!HasRecord())
        return;
    dao::Recordset& set = *m_form.KitSet();
    set.Edit();
    set.SetFieldValue(QStringLiteral("[Selection]"), dao::Value(!set.GetFieldValue(QStringLiteral("[Selection]")).ToBool()));
    set.Update();
    ShowAndBroadcast(kToggleGroup, CH_EDIT_ONE);
}

bool CRecordViewKit::CautionHit(const QString& filter, bool forDeselect)
{
    const QString on = forDeselect ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    const QString off = forDeselect ? QStringLiteral("FALSE") : QStringLiteral("TRUE");
    return filter == "[Selection]=" + on || filter == "NOT ([Selection]=" + off + ")"
           || filter.contains("AND ([Selection]=" + on + ")") || filter.contains("([Selection]=" + on + ") AND")
           || filter.contains("AND (NOT([Selection]=" + off + "))")
           || filter.contains("(NOT ([Selection]=" + off + ")) AND");
}

void CRecordViewKit::SelectAll(bool value)
{
    dao::Recordset* set = m_form.KitSet();
    if (!set || !set->IsOpen())
        return;
    const QString& filter = set->m_strFilter;
    const bool hit = m_row.cautionOnDeselectOnly
                         ? !value
                               && (filter == QLatin1String("[Selection]=TRUE")
                                   || filter.contains(QLatin1String("AND ([Selection]=TRUE)"))
                                   || filter.contains(QLatin1String("([Selection]=TRUE) AND")))
                         : CautionHit(filter, !value);
    if (m_row.cautionTest && hit) {
        ui::Message(value ? QStringLiteral("CAUTION!\nCurrent filter criterion requires 'not-selected' records "
                                           "('selection'-checkbox is NOT checked).\nThe filter will be abolished. "
                                           "Else no record could be found after selection.")
                          : QStringLiteral("CAUTION!\nCurrent filter criterion requires 'selected' records "
                                           "('selection'-checkbox is checked).\nThe filter will be abolished. "
                                           "Else no record could be found after deselection."));
        NoFilter();
    }
    const QString before = set->m_strFilter;
    if (m_row.selectByBoolField)
        CCommonFunctions::SetBoolFieldInFilteredRecords(value, *set, QStringLiteral("Selection"), true);
    else
        CStammDatenFunktionen::SetFlagInFilter(value, set, QStringLiteral("Selection"), true, m_form.KitView());
    if (m_row.noFilterAfterSelect && set->m_strFilter.isEmpty() && before != set->m_strFilter)
        NoFilter();
    ShowAndBroadcast(kSelectAllGroup, m_row.selectAllHint);
}

void CRecordViewKit::RandomSelection()
{
    dao::Recordset* set = m_form.KitSet();
    if (!set || !set->IsOpen())
        return;
    std::unique_ptr<dao::Recordset> second = schema::CreateRecordset(set->ClassName());
    if (!second || !CCommonFunctions::RandomSelection(*set, *second))
        return;
    if (m_row.moveAfterRandom) {
        MoveBy(0);
    } else {
        if (HasRecord())
            set->Move(0);
        m_form.KitShowRecord();
    }
    CZelle hint;
    FillHint(kBulkGroup, hint, -1, -1, 33165);
    Broadcast(CH_EDIT_MANY, hint);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

// --- sort ---

void CRecordViewKit::Sort()
{
    const QString text = CStammDatenFunktionen::SortRecords(m_form.KitSet());
    if (text == CStammDatenFunktionen::kErrorCase)
        return;
    ApplySort(text);
}

void CRecordViewKit::ApplySort(const QString& text)
{
    ui::WaitCursor wait;
    if (CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_SORT, text, m_form.KitSet(), m_form.KitView(),
                                                     &m_form.KitRecordCount(), &m_form.KitBookmark())) {
        m_form.KitSetSortLine(CStammDatenFunktionen::SortDescription(m_form.KitSet()));
        m_form.KitShowRecord();
    }
}

// --- bulk edits ---

void CRecordViewKit::SetFieldEntries()
{
    CStammDatenFunktionen::SetFieldEntries(m_form.KitSet(), m_form.KitView());
    ShowAndBroadcast(kBulkGroup, m_row.setEntriesHint, 32953);
}

void CRecordViewKit::CopyContents()
{
    CopyFieldContents(m_form.KitView(), m_form.KitSet(), false);
    if (HasRecord())
        m_form.KitSet()->Move(0);
    ShowAndBroadcast(kBulkGroup, CH_EDIT_MANY, 33228);
}

void CRecordViewKit::CalculateFieldEntries()
{
    dao::Recordset* set = m_form.KitSet();
    if (!set || !m_row.fieldCatalog)
        return;
    CTableau catalog;
    const int last = m_row.fieldCatalog(catalog, 5);
    if (!CCommonFunctions::CalculateFieldEntries(*set, catalog, last))
        return;
    ShowAndBroadcast(kBulkGroup, CH_EDIT_MANY, 33614);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

void CRecordViewKit::SetConsecutiveNumbers()
{
    if (!CStammDatenFunktionen::SetConsecutiveNumbers(m_form.KitSet(), false, m_form.KitView()))
        return;
    ShowAndBroadcast(kBulkGroup, CH_EDIT_MANY, 33594);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

void CRecordViewKit::WriteNoFilterProfile()
{
    const QString stem = QString::fromLatin1(m_row.stem);
    Profile profile;
    profile.WriteString("FilterCriterion", "Filter" + stem + "KindOf", "FilterNo" + stem);
    profile.WriteString("FilterCriterion", "FilterNo" + stem, QString());
}

void CRecordViewKit::TrimOrReplace(bool replace)
{
    dao::Recordset* set = m_form.KitSet();
    if (!set || !set->IsOpen())
        return;
    ui::WaitCursor wait;
    const int32_t id = HasRecord() ? set->GetFieldValue(QStringLiteral("[ID]")).ToLong() : -1;
    const bool done = replace ? CStammDatenFunktionen::ReplaceCharacters(set, m_form.KitView())
                              : CStammDatenFunktionen::TrimFieldEntries(set, m_form.KitView());
    if (!done)
        return;
    set->Requery();
    if (!FindRecordById(*set, id, false)) {
        if (set->GetRecordCount() > 0) {
            set->MoveFirst();
        } else if (replace) {
            // The filter holds no record any more: all records, the same one current.
            set->m_strFilter.clear();
            set->Requery();
            if (!FindRecordById(*set, id, false))
                ui::Message(QString::fromLatin1(m_row.replaceError), ui::Buttons::Ok, ui::Icon::Error);
            WriteNoFilterProfile();
            m_form.KitSetFilterLine(CStammDatenFunktionen::FilterDescription(set, 1));
        }
        // A trim that moved every record out of the filter leaves the view on the empty set.
    }
    if (HasRecord())
        m_form.KitBookmark() = set->GetBookmark();
    m_form.KitRecordCount() = QString::number(set->GetRecordCount());
    m_form.KitShowRecord();
    CZelle hint;
    FillHint(kBulkGroup, hint, -1, -1, replace ? 33501 : 33089);
    m_form.KitAmendHint(kBulkGroup, replace ? 33501 : 33089, hint);
    Broadcast(CH_EDIT_MANY, hint);
}

// --- close and the list view ---

void CRecordViewKit::Close()
{
    if (CFrameServices* main = Main())
        main->CloseViewOfClass(QString::fromLatin1(m_row.formClass));
}

void CRecordViewKit::SwitchToList()
{
    CView* self = m_form.KitView();
    CDocument* doc = self ? self->GetDocument() : nullptr;
    if (!doc || !m_row.listClass)
        return;
    for (CView* v : doc->GetViews()) {
        if (v->inherits(m_row.listClass)) {
            if (CMDIChildWnd* frame = v->GetParentFrame()) {
                frame->SetActiveView(v, true);
                frame->ActivateFrame();
            }
            return;
        }
    }
}

} // namespace kit
