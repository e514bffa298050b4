// The engine of every list view: a class of static functions without state. A list view
// owns its ListState and hands it in; the engine draws the page from the row cache,
// keeps the page window around the current record, reads only the rows that come into
// view, moves the record set by keys, clicks and the scroll bar, and tells the other
// views of the document what happened. Between calls the record set stands on the
// current record (varSelectedRow).
//
// Topics, one .cpp each: list model and drawing; page window and positioning; keyboard,
// mouse and scrolling; record operations and hints.
#pragma once

#include "ListState.h"

#include <QPalette>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>

class CDocument;
class CRecordListView;
class CZelle;
class QPainter;
class QWidget;

// Virtual-key codes the key navigation knows, and the code of a move by n records.
enum ListKey : int {
    VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_UP = 38, VK_DOWN = 40,
    VK_OTHER = 0, kKeyMoveByCount = 298198,
};
// Scroll codes of the vertical bar.
enum ScrollCode : int {
    SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5, SB_TOP = 6, SB_BOTTOM = 7, SB_ENDSCROLL = 8,
};
// The moved-rows values of End and Home.
constexpr int kMovedToEnd = std::numeric_limits<int32_t>::max();
constexpr int kMovedToHome = -std::numeric_limits<int32_t>::max();

class CListViewFunctions {
public:
    CListViewFunctions() = delete;

    // --- list model and drawing ---

    // Paints the header and rows 0..lastRow from the cache; nothing when printing or when
    // the list has no record. clip: the area being painted (its horizontal extent is filled).
    static void DrawList(QPainter& painter, const QRect& clip, const QPalette& palette,
                         CTableau& layout, const CTableau& rows, int lastRow, int rowHeight,
                         int lastColumn, long recordCount, int leftX = 0, bool printing = false);
    // Paints one data row from the layout's work cells.
    static void DrawRow(QPainter& painter, const QRect& clip, const QPalette& palette,
                        const CTableau& layout, int topY, bool isCurrent, bool isSelected,
                        int rowHeight, int lastColumn, int leftX = 0);
    // The display texts of the set's current record into the work cells (slot 2) and the
    // value types into slot 5. A field the set lacks throws the set's error.
    static void FormatRecordIntoLayout(dao::Recordset& set, CTableau& layout, int lastColumn);
    static void StoreRowInCache(int row, bool isCurrent, bool isSelected, const CTableau& layout,
                                int lastColumn, CTableau& rows);
    // Row `row` takes the texts and flags of row `row + offset`.
    static void ShiftCacheRow(int row, int offset, int lastColumn, CTableau& rows);
    // Brings the cache in line with the page after the current record moved by `moved`
    // rows (0: refill the page). Only rows that came into view are read; the set ends
    // where it stood.
    static void UpdateRowCache(int moved, ListState& s);

    // --- page window and positioning ---

    // Rows of the page in the client rectangle with rows of height h; the first and last
    // visible rows are normalised to a full page (fewer when the set is shorter) that holds
    // the current record. 0 for h <= 0, -1 when no record can be positioned.
    static int MoveByPage(const QRect& client, ListState& s, bool exact, double rowHeight);
    // Moves the current record by n rows (stopping at the ends) and returns the rows moved;
    // with Scroll Lock the page scrolls with it and 0 is returned.
    static int MoveSelection(ListState& s, int n, bool scrollLock);
    // Places the page around the current record after a move by `moved` rows and
    // invalidates what changed.
    static void AdjustVisibleWindow(CRecordListView* view, ListState& s, int moved);
    // Signed rows from the previous to the current record; -1 when they cannot be repaired.
    static int RowDistance(ListState& s);
    static int32_t IdOfCurrentRecord(dao::Recordset& set);
    static bool RefreshPosition(bool requery, CRecordListView* view, ListState& s, int& moved);
    // The common refresh after a change: position, scroll bar, page and cache.
    static void RefreshAfterMove(bool requery, bool repaintAll, CRecordListView* view, ListState& s);
    // At a view's start: the current record, if any, becomes the selected and first
    // visible row, and the set's count (whole at open) is taken.
    static void StartOnCurrentRecord(ListState& s);
    // The start of a list view on its set (s.m_pSet): the default records where asked,
    // `openClosed` where the set is still closed, `whenEmpty` on an empty set, then the
    // current record (StartOnCurrentRecord) and the list drawn. A database error is shown
    // and leaves the list undrawn.
    static void StartList(CRecordListView* view, ListState& s, bool ensureDefaults,
                          const std::function<void()>& openClosed,
                          const std::function<void()>& whenEmpty);
    // After a resize: rows per page again, the cache refilled when it changed.
    static void RecalcRowsPerPage(CRecordListView* view, ListState& s);

    // --- keyboard, mouse and scrolling ---

    // Moves by a key (ListKey; kKeyMoveByCount moves by n) and broadcasts CH_MOVE. False
    // when blocked.
    static bool NavigateByKey(int key, CRecordListView* view, ListState& s, bool blocked, int n = 0);
    // A click at (x, y) of the view selects the row under it; CH_MOVE follows.
    static void SelectRowAtPoint(int x, int y, bool blocked, CRecordListView* view, ListState& s);
    // The vertical scroll bar; trackPos is the thumb's position for SB_THUMBTRACK.
    static void OnVScroll(int code, CRecordListView* view, ListState& s);
    // Asks for a distance ("Jump to a distant record"), stores it under the set's class,
    // entry "Jump", and moves by it. False when cancelled or blocked.
    static bool JumpDialog(CRecordListView* view, ListState& s, bool blocked);
    // Moves by the stored distance.
    static bool RepeatJump(CRecordListView* view, ListState& s, bool blocked);

    // Scroll Lock: on while toggled. The view toggles it on the Scroll Lock key.
    static bool ScrollLockOn();
    static void SetScrollLock(bool on);

    // --- record operations and hints ---

    // The current record's identity into the hint: bookmark, class, filter, [ID] and keys.
    static bool FillHintFromRecord(dao::Recordset& set, CZelle& hint);
    // Requery under the filter or sort the caller has put into the set; with no record the
    // previous filter comes back (CH_FILTER) or "Error 143500: Reason unknown" is shown,
    // and false is returned. Otherwise the record of idText ([ID]) or the first record is
    // current, the page is rebuilt and the hint is broadcast.
    static bool ApplyFilterOrRestoreLast(int hint, const QString& previousFilter,
                                         const QString& idText, CRecordListView* view,
                                         ListState& s);
    // "No filter": all records, the same record current, the stored filter kind "FilterNo".
    static bool RemoveFilter(CRecordListView* view, ListState& s);
    // Deletes the current record after the confirmation; CH_DEL in every case.
    static void DeleteCurrentRecord(CRecordListView* view, ListState& s);
    // Turns the current record's [Selection] over; CH_EDIT_ONE.
    static void ToggleSelection(CRecordListView* view, ListState& s);
    // [Selection] of every record of the filter; CH_FILTER with the view's hint.
    static void SetSelectionOfAll(bool value, CRecordListView* view, ListState& s, CZelle& hint);

    // Positions the set on the key or the nearest record before the next greater key;
    // the set is expected in the order of the key fields.
    static void FindNearestByPlotNumberDate(dao::Recordset& set, const QString& plotNumber,
                                            const QString& date);
    static void FindNearestByPlotDateSpecies(dao::Recordset& set, const QString& plotNumber,
                                             const QString& date, const QString& speciesName);
    static void FindNearestByCollectionNumber(dao::Recordset& set, const QString& collectionNumber,
                                              const QString& changeDate);
    // A list opened while other views are open starts near the plot and date of the first
    // open set among others (with the species name of speciesSet, when that one is first).
    static void StartNearOpenSet(dao::Recordset& set, std::initializer_list<dao::Recordset*> others,
                                 const dao::Recordset* speciesSet = nullptr);

    // --- helpers shared by the topics ---

    // Positions the set on a bookmark; false (set unchanged) when it names no record.
    static bool TrySetBookmark(dao::Recordset& set, const OptBookmark& bookmark);
    // The set's class stem: "CPlotsSet" -> "Plots".
    static QString StemOfSet(const dao::Recordset& set);
    // Sets the scroll bar from the state and shows it.
    static void ApplyScrollInfo(CRecordListView* view, ListState& s);
    // Broadcasts a hint filled from the current record, its bookmark varSelectedRow.
    // code and count: the movement code and the rows of a move (-1: none).
    static void Broadcast(CRecordListView* view, ListState& s, int hint, int code = -1, int count = -1);
};

// Rows per page of the view for its set: measures the view's font (row height, line
// width), computes the page with MoveByPage and checks the page bookmarks. Form views
// use it too (the view is then the list view whose page size they follow).
int RestoreListViewPosition(QWidget* view, ListState& s);
