// The command set of the field-record form views (habitats, land uses, individuals): the
// records of one plot at one date. The three views share nearly every command; this file
// holds them once, as a table of command numbers with one state rule per view, and one
// row per view for what differs (profile sections, messages, link tables of the extended
// filter). The standard commands run through the record-view kit; added here are the
// numerical arrangement, the deletion of all shown records and an extended filter that
// clears the marks of the whole table before it sets them.
#pragma once

#include "views/RecordViewKit.h"

#include <QString>
#include <vector>

class CCmdTarget;

namespace fieldrec {

// The views of the set, in the columns of the command table.
enum ViewIndex : int { kHabitats, kLandUses, kIndividuals, kViewCount };

// What a command of the set does.
enum class Op : unsigned char {
    First, Prev, Next, Last, Down, Up, PageDown, PageUp, Jump, JumpRepeat, Search, SearchNext,
    SearchPrev, Toggle, SelectAll, DeselectAll, Random, Sort, SetEntries, CopyContents, Calculate,
    Consecutive, Trim, Replace, ListSelected, ListLength, ListMissing, Close, SwitchToList, NoFilter,
    StandardFilter, ExtendedFilter, RecoverFilter, FileForFilter, Arrange, ArrangeStored, DeleteAll,
    ViewOwn,   // the view's own handler: only the state comes from here
};

struct CommandRow {
    int id;
    Op op;
    kit::Rule rules[kViewCount];
};
const std::vector<CommandRow>& CommandTable();

// What differs between the views.
struct ViewRow {
    ViewIndex index;
    kit::KitViewRow kit;          // stem, table, messages, hint fields and link tables
    const char* sortSection;      // "SortCHabitatsSet"
    const char* arrangeSection;   // "ArrangeNumOrderHabitats"
    const char* noRecordError;    // numerical arrangement over an empty filter
    const char* emptyTableError;  // the table stays empty after deleting all shown records
    bool pageFromList;            // Page Down/Up move by the rows of the list view's page
};
const ViewRow& RowOf(ViewIndex index);

// What a form view gives the set beyond the kit's interface.
class IFieldForm : public kit::IRecordForm {
public:
    // Adds a record with the defaults of a new record to the view's set and makes it
    // current; false when none could be made (no plot at all).
    virtual bool FieldAddDefaultRecord() = 0;
};

class CFieldRecordCommands {
public:
    CFieldRecordCommands(IFieldForm& form, ViewIndex index);

    // Registers the handlers and states of the view's column on the target.
    void Register(CCmdTarget& target);

    kit::CRecordViewKit& Kit() { return m_kit; }
    const ViewRow& Row() const { return m_row; }

    // [NumericOrder] = the plot number less its first cut characters, as a number, plus
    // the offset, over the filter in one transaction; then sorted by it. The dialog asks.
    void ArrangeNumerically();
    // The same with the numbers the dialog stored last, without asking.
    void ArrangeWithStoredValues();
    bool ArrangeWith(int cut, int offset);
    void DeleteAllShown();
    void ExtendedFilter();
    void ApplyExtendedFilter(dao::Recordset* set, const QString& expression);
    // Each condition on another table first clears its mark column over the whole view
    // table (only when the condition finds records), then the kit marks and combines.
    QString BuildExtendedFilter(const QString& tableOne, const QString& criterionOne,
                                const QString& tableTwo, const QString& criterionTwo,
                                const QString& connection);

private:
    void Run(Op op);
    void ClearMarksFor(const QString& table, const QString& criterion, const QString& flag);
    void WriteNoFilterProfile();

    IFieldForm& m_form;
    const ViewRow& m_row;
    kit::CRecordViewKit m_kit;
};

} // namespace fieldrec
