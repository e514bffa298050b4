// The records of the key tables that a new or edited record of a form refers to: its plot
// in [Plots], its name in [WorkNames], the relevé of its plot and date.
#pragma once

class CDocument;
class CView;
class QString;
namespace dao {
class Recordset;
} // namespace dao

namespace kit {

// Adds the plot, initialised as a new plot record, when [Plots] lacks it; an empty plot
// number adds none.
void EnsurePlotRecord(const QString& plot);
// Adds a [WorkNames] record with only the name when none has it; true when it was added.
bool EnsureWorkName(const QString& name);
// Flags the name in the pick list of pickFlag ([WorkNames] column), adding the name with its
// word parts and only that pick list flagged when [WorkNames] lacks it.
void RegisterWorkName(const QString& name, const char* pickFlag);
// Makes "new" a name of the pick list: RegisterWorkName under pickFlag, the pick list
// requeried and the document's other views told with WorkNameHint (CH_EDIT_ONE when
// [WorkNames] held the name, else CH_KEY). False after a message: addError (CH_KEY) or
// editError, a line break and the engine's description when the writing fails; missing
// when the pick list still lacks the name. True at once when the pick list holds it.
bool EnsureNewOnPickList(dao::Recordset& pickList, const char* pickFlag, const QString& addError,
                         const QString& editError, const QString& missing, CDocument* document, CView* sender);
// Fills the [WorkNames] record a caller adds or edits: mode 2 from the source, else
// "unspecified".
void InitWorkNameRecord(int mode, dao::Recordset& target, dao::Recordset* source);
// The number, responsible person and field book of the relevé of the criterion; false, and
// the three left as they are, when [Releves] has none.
bool FindReleveInfo(const QString& criterion, QString& number, QString& person, QString& fieldbook);
// A relevé, and a record of one, is known by its plot and date: a record that would get an
// empty date is refused. True, after the message "A relevé needs a date." with the hint on
// the next line, when the date is empty.
bool RefuseUndated(const QString& date, const QString& hint);

} // namespace kit
