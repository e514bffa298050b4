// The command kit of the record form views (species, taxa, synonyms, work names): the
// standard commands (moves, jumps, search, selection flags, random selection, sort, bulk
// edits, list tools, close, switch to the list), their states and the five filter
// commands. It is written once and driven by tables: a view joins with one row of
// KitViewRow (its classes, stem, services and texts), its hint fields per command group,
// its link targets for the extended filter, and a column in the command table that names
// the state rule of each command. The view itself supplies only what is its own through
// IRecordForm: its set, its record display, its filter and sort lines.
#pragma once

#include "dao/Recordset.h"
#include "framework/FormPage.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class CCmdTarget;
class CCmdUI;
class CFormView;
class CKAVROBaseDoc;
class CPlotsSet;
class CTableau;
class CView;
class CZelle;
class QColor;
class QEvent;
class QObject;
class QWidget;
namespace dao {
class Database;
class Error;
} // namespace dao

namespace kit {

class IRecordForm;
class CRecordViewKit;

// The four views of the kit, in the columns of the command table.
enum ViewIndex : int { kSpecies, kTaxa, kSynonyms, kWorkNames, kViewCount };

// State rules of the command table.
enum class Rule : unsigned char {
    None,       // the view has no handler: disabled
    A,          // while the form holds no unsaved changes
    B,          // while it does
    Forward,    // A and a record follows
    Backward,   // A and a record precedes
    DropFwd,    // an open drop-down list keeps it available, else Forward
    DropBwd,    // the same, else Backward
    Always,
    AOnlyWhenModified,   // disabled while modified, else left as it is (the jumps)
    TableClear,          // while the document's unsaved-changes flag of the table is clear
    TableClearOnly,      // disabled while that flag is set, else left as it is
};

// What a command does.
enum class Op : unsigned char {
    First, Prev, Next, Last, Down, Up, PageDown, PageUp, Jump, JumpRepeat, Search, SearchNext,
    SearchPrev, Toggle, SelectAll, DeselectAll, Random, Sort, SetEntries, CopyContents,
    Calculate, Consecutive, Trim, Replace, ListSelected, ListLength, ListMissing, Close,
    SwitchToList, NoFilter, StandardFilter, ExtendedFilter, RecoverFilter, FileForFilter,
    ViewOwn,    // the view's own handler (save, undo, new, ...): only the state comes from here
};

struct CommandRow {
    int id;
    Op op;
    Rule rules[kViewCount];
};

// What a state rule looks at: the form's unsaved changes, its set and an open drop-down.
struct FormState {
    bool modified = false;
    dao::Recordset* set = nullptr;
    bool listOpen = false;
    // The document's unsaved-changes flag of the table; a form sets it with its own flag,
    // but a key may change the form alone.
    bool tableChanged = false;
};
// Sets ui by the rule and says whether the command is available. An open drop-down list
// leaves DropFwd/DropBwd to the list (true, ui untouched).
bool ApplyRule(Rule rule, CCmdUI& ui, const FormState& state);
// The state rule of one command of a form outside the kit's four views (the plots form).
struct StateRow {
    int id;
    Rule rule;
};
// Registers an update handler per row that applies its rule to the form's state now.
void RegisterStates(CCmdTarget& target, std::span<const StateRow> rows, std::function<FormState()> state);
// Every command the kit knows, with the rule of each view.
const std::vector<CommandRow>& CommandTable();

// A row of the command table of a form outside the kit's command table: its number, its
// state rule and its handler (null: none).
template <class V>
struct ViewCommand {
    int id;
    Rule rule;
    void (*run)(V&);
};
template <class T>
void Append(std::vector<T>& to, std::vector<T> rows)
{
    to.insert(to.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}
// The kit's jumps, searches and sort as rows of state A.
template <class V>
std::vector<ViewCommand<V>> JumpSearchSortRows();
// The kit's bulk edits (set field entries ... replace characters) as rows of state A.
template <class V>
std::vector<ViewCommand<V>> BulkEditRows();

// Fields a hint of a command group carries, read from the current record.
enum class HintField : unsigned char {
    Id, PlotNumber, Date, SpeciesName, CollectionNumber, FieldName, ValidName, Synonym, Sort,
    Filter, ChangeDate,   // ChangeDate: [ChangeDate] into the hint's date
};
enum HintGroup : int { kMoveGroup, kSearchGroup, kToggleGroup, kSelectAllGroup, kBulkGroup, kGroupCount };

// How the extended filter carries a condition of another table to the view's table.
struct LinkRow {
    const char* table;                    // "[Plots]"
    std::vector<const char*> keys;        // key columns equal in both tables; empty: a join
    const char* joinHead = nullptr;       // "UPDATE [Species],[Taxa],[Genera] SET [Species].["
    const char* joinWhere = nullptr;      // "WHERE [Genera]." + C + joinWhere
    const char* joinError = nullptr;      // "Error 628671: Query failed.\n"
    bool noRowIsError = false;            // a join: no row of the table meets the criterion,
                                          // the condition fails ("ErrorCaseError")
};

// Adds the plot "unspecified" unless the plots table holds it: through shown when that set
// (the document's plots set) is open, else through a set of its own. True when it was added.
bool EnsureUnspecifiedPlot(CPlotsSet* shown = nullptr);

// Opens the set unless it is open: with the filter the profile keeps for the kind under
// "Filter<stem>KindOf" and the sort under sortSection (defaultSort when none). When the
// database refuses them, the message is shown and the set opens unfiltered, sorted by
// fallbackSort.
void OpenWithProfileCriteria(dao::Recordset& set, const QString& stem, const QString& sortSection,
                             const QString& defaultSort, const QString& fallbackSort);

// The filter and sort lines of a form's table: each a caption with its criterion beside it.
std::vector<CtrlRow> FilterSortRows(int filterId, QString* filterLine, int sortId, QString* sortLine);

// The background of a filter line: yellow while a filter is set, else normal.
void ColourFilterLine(QWidget* line, const QString& text, const QColor& normal);
// A filter or sort line of a form: kept in stored and shown in label (a QLabel; else none).
void ShowLine(QWidget* label, QString& stored, const QString& text);

// True when the sender of a hint inherits one of the classes.
bool SenderIs(const CView* sender, std::initializer_list<const char*> classes);
// True when the hint code is one of the codes.
bool IsCode(int code, std::initializer_list<int> codes);
// Reads the set again; when its filter leaves it empty the filter is dropped. True when the
// set holds no record even so.
bool RequeryDroppingEmptyFilter(dao::Recordset& set);

// After a failure in the transaction of db: rolled back, the failure shown with "Nothing has
// been changed.".
void RollBackUnchanged(dao::Database& db, const dao::Error& e);
// The question before a pick list is compiled from the names of the filter; true on OK.
bool AskCompilePickList();

// Runs a command body; a database failure is shown, never thrown on.
void Guarded(const std::function<void()>& body);
// Registers a command handler whose database failure is shown, never thrown on.
void OnGuardedCommand(CCmdTarget& target, int id, std::function<void()> handler);

// The row of a view.
struct KitViewRow {
    ViewIndex index;
    const char* formClass;       // "CSpeciesFormView"
    const char* listClass;       // the list view Ctrl+Q activates; null: none
    const char* stem;            // "Species"
    const char* table;           // "[Species]"
    int (*fieldCatalog)(CTableau&, int);   // numeric fields for Calculate field entries
    const char* replaceError;    // "Error 687351: Something wrong."
    const char* unknownTableError;   // the builder's message for a table it does not know
    bool cautionTest;            // Select / Deselect all test the filter for [Selection]
    bool noFilterAfterSelect;    // a worker that dropped a [Selection] filter: No filter
    bool selectByBoolField;      // work names: the common functions' marking
    int selectAllHint;           // CH_FILTER, or CH_EDIT_MANY (work names)
    int setEntriesHint;          // CH_EDIT_MANY, or CH_EDIT_ONE (synonyms)
    bool pageFromSpeciesList;    // Page Down/Up follow the species list's page
    bool moveAfterRandom;        // work names: MoveBy(0) after the random selection
    bool noFilterByBoolField;    // species: No filter marks with the common functions
    bool extendedProfileOnFail;  // species: an extended filter that found nothing adjusts the profile
    std::vector<HintField> hintFields[kGroupCount];
    std::vector<LinkRow> links;  // condition tables other than the view's own
    // Photographs: only Deselect all tests the filter, for "[Selection]=TRUE" exactly or
    // joined by AND.
    bool cautionOnDeselectOnly = false;
};
// One row of a form's own command table: a handler that, under rules A, Forward and
// Backward, waits while the form holds unsaved edits (the document reports them) and shows
// a database failure; a state by the rule, disabled on a database failure.
void RegisterViewCommand(CFormView& view, IRecordForm& form, CRecordViewKit& kit, int id, Rule rule,
                         std::function<void()> run);
// The main frame's file commands wait while the form holds unsaved edits.
void WaitFileCommands(CCmdTarget& target, IRecordForm& form);
// The rows of a form's own command table, then the waiting file commands.
template <class V>
void RegisterViewCommands(V& view, CRecordViewKit& kit, const std::vector<ViewCommand<V>>& rows)
{
    for (const ViewCommand<V>& c : rows) {
        std::function<void()> run;
        if (c.run)
            run = [&view, f = c.run] { f(view); };
        RegisterViewCommand(view, view, kit, c.id, c.rule, std::move(run));
    }
    WaitFileCommands(view, view);
}

template <class V>
std::vector<ViewCommand<V>> JumpSearchSortRows()
{
    return {
        {33038, Rule::A, [](V& v) { v.Kit().Jump(true); }},
        {33039, Rule::A, [](V& v) { v.Kit().Jump(false); }},
        {32962, Rule::A, [](V& v) { v.Kit().Search(0); }},
        {32963, Rule::A, [](V& v) { v.Kit().Search(1); }},
        {33509, Rule::A, [](V& v) { v.Kit().Search(2); }},
        {32910, Rule::A, [](V& v) { v.Kit().Sort(); }},
    };
}

template <class V>
std::vector<ViewCommand<V>> BulkEditRows()
{
    return {
        {32953, Rule::A, [](V& v) { v.Kit().SetFieldEntries(); }},
        {33228, Rule::A, [](V& v) { v.Kit().CopyContents(); }},
        {33614, Rule::A, [](V& v) { v.Kit().CalculateFieldEntries(); }},
        {33594, Rule::A, [](V& v) { v.Kit().SetConsecutiveNumbers(); }},
        {33089, Rule::A, [](V& v) { v.Kit().TrimOrReplace(false); }},
        {33501, Rule::A, [](V& v) { v.Kit().TrimOrReplace(true); }},
    };
}

// What a form view gives the kit.
class IRecordForm {
public:
    virtual ~IRecordForm() = default;
    virtual CView* KitView() = 0;
    virtual CKAVROBaseDoc* KitDocument() = 0;
    virtual dao::Recordset* KitSet() = 0;
    virtual dao::Bookmark& KitBookmark() = 0;
    virtual QString& KitRecordCount() = 0;
    virtual CTableau& KitTableau() = 0;
    virtual bool KitModified() const = 0;
    virtual bool KitTableChanged() const { return KitModified(); }
    virtual void KitShowRecord() = 0;
    virtual void KitSetFilterLine(const QString& text) = 0;
    virtual void KitSetSortLine(const QString& text) = 0;
    // An open drop-down list of the form takes Down (+1) and Up (-1); false when none is open.
    virtual bool KitStepOpenList(int /*step*/) { return false; }
    virtual bool KitListOpen() const { return false; }
    // The state of Next record ran (the species view sets its Specimens button).
    virtual void KitForwardRuleRan(bool /*available*/) {}
    // The rows of a page of the species list view (Page Down/Up); 20 without one.
    virtual int KitPageRows() { return 20; }
    // The fields of a move that the form shows; the view may add to the hint.
    virtual void KitAmendHint(HintGroup /*group*/, int /*commandId*/, CZelle& /*hint*/) {}
    // A move by a number of records has shown its record (the work-names view titles its frame).
    virtual void KitMoved() {}
};

// The members a form of the kit keeps for it (its document, the bookmark of the record it
// shows, the record count line, the list tools' table) and the calls that hand them out.
// View is the form view; Interface is IRecordForm or an interface derived from it.
template <class View, class Interface = IRecordForm>
class CKitForm : public Interface {
public:
    CView* KitView() override { return static_cast<View*>(this); }
    CKAVROBaseDoc* KitDocument() override { return m_pDoc; }
    dao::Bookmark& KitBookmark() override { return m_varBookmark; }
    QString& KitRecordCount() override { return m_strRecordCount; }
    CTableau& KitTableau() override { return *m_pTableau; }
    const QString& RecordCount() const { return m_strRecordCount; }

protected:
    CKAVROBaseDoc* m_pDoc = nullptr;
    std::unique_ptr<CTableau> m_pTableau;
    QString m_strRecordCount;
    dao::Bookmark m_varBookmark = 0;
};

// What a seek on a form's set found.
enum class Seek : unsigned char { NoSet, Gone, Found };
// Makes the record at bookmark current and, with keep, keeps the bookmark; a record that is
// gone leaves the set where it is.
Seek SeekBookmark(IRecordForm& form, dao::Bookmark bookmark, bool keep = true);
// Makes the record of the plot number and date, or the nearest one, current and keeps its
// bookmark.
Seek SeekNearest(IRecordForm& form, const QString& plotNumber, const QString& date);
// Whether the form's set is open and on a record.
bool AtRecord(IRecordForm& form);
// Whether the form stands on a record and its controls' values could be taken for a save.
template <class Form>
bool ReadyToSave(Form& form)
{
    return AtRecord(form) && form.UpdateData(true);
}
// The hint that tells the views a work name was added (CH_KEY) or changed (CH_EDIT_ONE).
CZelle WorkNameHint(const QString& name);
// Makes the record of the ID current and keeps its bookmark; a record not found shows
// missing and says false.
bool FindById(IRecordForm& form, int32_t id, const char* missing);
// After a change of the form's set: keeps the bookmark of the current record (when there is
// one), counts the records and shows the current one.
void ShowAfterChange(IRecordForm& form);
// Deletes the current record after asking, then ShowAfterChange; false when none was deleted.
// id: the deleted record's ID.
bool DeleteCurrent(IRecordForm& form, int32_t* id = nullptr);
// Writes the current record: Edit, fill, Update. A set that cannot be updated shows
// cannotUpdate, a failed update the database's message and is cancelled; both say false.
// The explanation of the numerical arrangement by the plot number that the species and
// individuals views show.
QString PlotNumberArrangementText();

// refused, when given, runs after the database's message.
bool WriteCurrent(dao::Recordset& set, const char* cannotUpdate, const std::function<void(dao::Recordset&)>& fill,
                  const std::function<void()>& refused = {});
// Requeries the set and finds the record of the criterion. A failed requery shows the
// database's message with the filter, an empty set empty, a record not found missing; all
// three say false.
bool RequeryAndFind(dao::Recordset& set, const QString& criterion, const char* empty, const char* missing);
// A new record hidden by the set's filter: unless the filter holds the text
// "[SelectionTemp]=true", it becomes "(" + filter + ") OR [SelectionTemp]=true".
void WidenByMark(dao::Recordset& set);
// RequeryAndFind for a record that carries the temporary mark. A filter that holds the mark
// and still hides the record (the mark joined to another condition) is widened by the mark
// before the messages are given.
bool RequeryAndFindMarked(dao::Recordset& set, const QString& criterion, const char* empty, const char* missing);
// Puts the focus into a line edit and selects its text.
void FocusAndSelect(QWidget* edit);
// A hint of the form's own list view: a move or an edit of one record takes the list's
// bookmark, a filter or a deletion the record count and the filter line too, a sort the sort
// line; then goTo shows the record of the form's bookmark. False for any other hint.
bool FollowListHint(IRecordForm& form, int hint, const CZelle& from, const std::function<void(dao::Bookmark)>& goTo);
// Runs work(db) in one transaction on the current database; a failure rolls back, shows the
// database's message and says false.
bool InOneTransaction(const std::function<void(dao::Database&)>& work);
// Runs each(walk) on every record of the filter in a set of class Set, in one transaction as
// InOneTransaction (false after a failure); the statement reset, where given, runs first.
template <class Set, class Each>
bool EachOfFilter(const QString& filter, Each&& each, const QString& reset = QString())
{
    return InOneTransaction([&](dao::Database& db) {
        if (!reset.isEmpty())
            db.Execute(reset);
        Set walk(&db);
        walk.m_strFilter = filter;
        walk.Open();
        for (; !walk.IsEOF(); walk.MoveNext())
            each(walk);
        walk.Close();
    });
}
// The number of the control that a focus-out event on watched leaves for another control of
// the form; 0 for any other event, and where a frame closes or its window loses the focus.
int FocusLeftWithinForm(const QWidget& form, QObject* watched, QEvent* event);
// The white-on-blue look of a form's sort line.
void PaintSortLine(QWidget* label);

// The kit of one view: registers the commands and states of its column on the view.
class CRecordViewKit {
public:
    CRecordViewKit(IRecordForm& form, const KitViewRow& row);

    void Register(CCmdTarget& target);

    // --- the operations, for the view's own callers and the tests ---
    void MoveBy(int32_t n);
    void Jump(bool ask);
    void Search(int mode);
    void ToggleSelection();
    void SelectAll(bool value);
    void RandomSelection();
    void Sort();
    void ApplySort(const QString& text);
    void SetFieldEntries();
    void CopyContents();
    void CalculateFieldEntries();
    void SetConsecutiveNumbers();
    void TrimOrReplace(bool replace);
    void Close();
    void SwitchToList();
    void NoFilter();
    void StandardFilter();
    void ExtendedFilter();
    // After the extended filter's dialog: the expression in force on set, kept in the profile.
    void ApplyExtendedFilter(dao::Recordset* set, const QString& expression);
    void RecoverExtendedFilter();
    void FileForFilter();
    // The extended filter's dialog: build makes the expression of the two conditions and their
    // connection ("ErrorCaseError" when it failed), apply takes it; both under the wait cursor.
    using ExtendedBuilder = std::function<QString(const QString& tableOne, const QString& criterionOne,
                                                  const QString& tableTwo, const QString& criterionTwo,
                                                  const QString& connection)>;
    void RunExtendedFilter(const ExtendedBuilder& build,
                           const std::function<void(dao::Recordset& set, const QString& expression)>& apply);
    // The extended filter's builder: condition two first, then condition one, combined.
    QString BuildExtendedFilter(const QString& tableOne, const QString& criterionOne,
                                const QString& tableTwo, const QString& criterionTwo,
                                const QString& connection);
    // One condition carried to the view's table in mark column flag.
    QString MarkCondition(const QString& table, const QString& criterion, const QString& flag);

    // Whether a state rule holds now.
    bool RuleHolds(Rule rule, CCmdUI& ui);
    // Fills the hint of a group from the current record, with the movement code; a bulk
    // change of commandId may carry other fields than the view's bulk-change row.
    void FillHint(HintGroup group, CZelle& hint, int code = -1, int count = -1, int commandId = 0);
    void Broadcast(int hintCode, CZelle& hint);

    // The movement code of a move by n records.
    static int MovementCode(int32_t n);
    // Whether the filter asks for selected (forDeselect) or unselected records.
    static bool CautionHit(const QString& filter, bool forDeselect);

    const KitViewRow& Row() const { return m_row; }
    // Runs the command of the table.
    void Run(Op op);

private:
    void WriteNoFilterProfile();
    void ShowAndBroadcast(HintGroup group, int hintCode, int commandId = 0);
    bool HasRecord() const;

    IRecordForm& m_form;
    const KitViewRow& m_row;
};

} // namespace kit
