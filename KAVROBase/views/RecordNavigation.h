// Record navigation of the form views: moving a record set by a number of records, the
// jump to a distant record and its repetition, and a small helper of the record
// initialisers.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>
#include <limits>

class CDocument;
class CView;
class CZelle;
class QWidget;

namespace nav {

constexpr int32_t kFirst = std::numeric_limits<int32_t>::min();
constexpr int32_t kLast = std::numeric_limits<int32_t>::max();
// The navigation code of a hint that moves by m_nCount records.
constexpr int32_t kMoveByCount = 298198;

// Browse command numbers of the form views.
enum : int {
    ID_RECORD_FIRST = 59648,
    ID_RECORD_LAST = 59649,
    ID_RECORD_NEXT = 59650,
    ID_RECORD_PREV = 59651,
    ID_JUMP = 33038,
    ID_JUMP_REPEAT = 33039,
};

} // namespace nav

// Moves the set: kFirst the first record, kLast the last, -1 the previous, +1 the next,
// any other n by n records; a move past either end stops on the end record. The record
// moved to holds its stored values (dao::Recordset::ReadAgainIfChanged). The bookmark
// of the new record goes to bookmark. False, without a move, when the document has
// unsaved changes (after its message) or the set has no record.
bool MoveRecordsetBy(int32_t n, CDocument& doc, dao::Recordset& set, dao::Bookmark& bookmark);

// For a record about to be shown however it came onto the screen (a move, a search, a
// list's click, another view's hint): when another program changed the file since its
// values were read, it is read again as stored, and a save compares with those values; one
// that program deleted is passed over. False when the set then stands on no record.
bool ReadAsStored(dao::Recordset& set);

// After a tool changed the table: requeries the set and stands on the record of id (the
// first record when id < 0 or gone); the count text, the bookmark and the filter text
// follow the set.
void RequeryOnId(dao::Recordset& set, int32_t id, QString& recordCount, dao::Bookmark& bookmark,
                 QString& filterInfo);

// The jump: with ask the distance is asked for ("Jump to a distant record") and stored
// under the set's class name, entry "Jump"; without, the stored distance (0) is used.
// Then the set moves and every other view gets CH_MOVE with the record's keys. False
// when the user cancelled or the set has no record.
bool JumpToDistantRecord(bool ask, CDocument& doc, CView* sender, dao::Recordset& set,
                         dao::Bookmark& bookmark);

// The keys of the set's current record by its class, as a move tells them: bookmark,
// [ID], plot number and date, relevé number, collection number, field name, species name.
void FillMoveHint(CZelle& hint, dao::Recordset& set);

// The value truncated toward zero; a value above the 32-bit minimum that differs from
// the result by more than 0.001 is reported ("Abweichung bei Feld " + field).
int32_t RoundToIntegerWithWarning(QWidget* parent, double value, const QString& fieldName);
