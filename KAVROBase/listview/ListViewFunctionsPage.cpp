// List engine: the page window (first, last and current rows) and its positioning. All
// page work runs on bookmarks and absolute positions of the open set; only a refresh
// with requery runs a query.
#include "ListViewFunctions.h"
#include "RecordListView.h"

#include "framework/RecordPositioning.h"
#include "platform/Host.h"
#include "services/StammDatenFunktionen.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace {

QString DaoText(const dao::Error& e) { return e.Description(); }

bool HasRecords(const ListState& s)
{
    return s.m_pSet && s.m_pSet->IsOpen() && s.m_pSet->GetRecordCount() > 0;
}

// The bookmark of the record at an absolute position, clamped into the set.
dao::Bookmark BookmarkAt(dao::Recordset& set, long position)
{
    const long n = set.GetRecordCount();
    // The set must hold at least one record, since std::clamp needs a lower bound that is not
    // above the upper one. The set is left on the new position, so callers put it back afterwards.
    set.SetAbsolutePosition(std::clamp(position, 0L, n - 1));
    return set.GetBookmark();
}

// The absolute position of a bookmark; -1 when it names no record. The set moves.
long PositionOf(dao::Recordset& set, const OptBookmark& bookmark)
{
    if (!CListViewFunctions::TrySetBookmark(set, bookmark))
        return -1;
    return set.GetAbsolutePosition();
}

} // namespace

// A missing bookmark and one that the set refuses both give false without a message, so callers
// can choose their own fallback row.
bool CListViewFunctions::TrySetBookmark(dao::Recordset& set, const OptBookmark& bookmark)
{
    if (!bookmark)
        return false;
    try {
        set.SetBookmark(*bookmark);
        return true;
    } catch (const dao::Error&) {
        return false;
    }
}

// Works out how many rows fit into the client area, then places the first and last visible rows so
// that the set's current record lies between them. It returns the rows of the page, 0 for a bad
// row height or an empty set, and -1 when no usable bookmark is found. MoveSelection and
// AdjustVisibleWindow raise a stored page size below 1 to 1.
int CListViewFunctions::MoveByPage(const QRect& client, ListState& s, bool exact, double h)
{
    if (h <= 0) {
        ui::Message(QStringLiteral("Error 286789: RowHeight<=0"));
        return 0;
    }
    if (!HasRecords(s))
        return 0;
    dao::Recordset& set = *s.m_pSet;
    const double H = client.bottom() + 1;
    // With h = 20 and a client bottom of 199, H is 200. If exact is false, (200 - 20 - 19) / 20 is
    // cut to 8 and C becomes 9; if it is true, 180 / 20 gives 9 and C becomes 10.
    long b = static_cast<long>((H - std::trunc(h) - (exact ? 0.0 : h - 1)) / h);
    // A client area lower than two rows would give a negative b; the page then still holds one
    // row.
    b = std::max(0L, b);
    const long C = b + 1;

    OptBookmark current;
    if (!set.IsBOF() && !set.IsEOF()) {
        current = set.GetBookmark();
    } else {
        try {
            set.MoveFirst();
            current = set.GetBookmark();
        } catch (const dao::Error&) {
            ui::Message(QStringLiteral("Error 458883: Bookmark '*pvarFirstVisibleRow' is invalid\nin class: ")
                        + QString::fromLatin1(set.ClassName()));
            return -1;
        }
    }
    // The position is read now because PositionOf moves the set while it looks up the first row.
    const long pCurrent = set.GetAbsolutePosition();
    long pFirst = PositionOf(set, s.varFirstVisibleRow);
    if (pFirst < 0) {
        if (!TrySetBookmark(set, current)) {
            ui::Message(QStringLiteral("Error 458793: Bookmark '*pvarFirstVisibleRow' is invalid\nin class: ")
                        + QString::fromLatin1(set.ClassName()));
            return -1;
        }
        // If the first row is lost, the page starts at the current record.
        pFirst = pCurrent;
    }
    const long N = set.GetRecordCount();
    long result = C;
    long pLast = pFirst + b;
    if (pLast >= N) {
        // Past the end: the page ends with the last record and holds at most C rows.
        pLast = N - 1;
        // With N = 12, b = 8 and pFirst = 7 the page would end at 15. It is pulled back to rows 3
        // to 11, still 9 rows. With N = 5 only 5 rows remain and the page starts at 0.
        result = std::min(C, N);
        pFirst = pLast - result + 1;
    }
    // The current record has to be on the page. One above it becomes the first row and one below
    // it the last: with 9 rows and N = 30, a current position of 20 under a page of 3 to 11 moves
    // the page to 12 to 20.
    if (pCurrent < pFirst) {
        pFirst = pCurrent;
        pLast = std::min(N - 1, pCurrent + result - 1);
    } else if (pCurrent > pLast) {
        pLast = pCurrent;
        pFirst = std::max(0L, pCurrent - (result - 1));
    }
    s.varFirstVisibleRow = BookmarkAt(set, pFirst);
    s.varLastVisibleRow = pLast == pFirst ? s.varFirstVisibleRow : OptBookmark(BookmarkAt(set, pLast));
    // BookmarkAt has moved the set, so it goes back to the record on which the caller left it.
    if (!TrySetBookmark(set, current)) {
        ui::Message(QStringLiteral("Error 458794"));
        return static_cast<int>(C - 1);
    }
    return static_cast<int>(result);
}

// Measures the row height from the font of the view and lets MoveByPage lay out the page with it.
// The caller has to store the returned rows in m_nRowsPerPage; this function does not.
int RestoreListViewPosition(QWidget* view, ListState& s)
{
    QRect client = view->rect();
    // A record list supplies its own list rectangle; any other widget is measured by its full
    // area.
    if (auto* list = qobject_cast<CRecordListView*>(view))
        client = list->ListClientRect();
    const QFontMetrics fm(view->font());
    s.m_nLineWidth = 57 * fm.averageCharWidth();
    s.m_nRowHeight = fm.height();
    const int rows = CListViewFunctions::MoveByPage(client, s, false, double(s.m_nRowHeight));
    if (!HasRecords(s))
        return rows;
    dao::Recordset& set = *s.m_pSet;
    OptBookmark current;
    if (!set.IsBOF() && !set.IsEOF())
        current = set.GetBookmark();
    // Both ends of the page are only tested here. A refused bookmark is reported but not replaced,
    // and the set then returns to its current record.
    if (!CListViewFunctions::TrySetBookmark(set, s.varFirstVisibleRow))
        ui::Message(QStringLiteral("Error 258466"));
    if (s.varLastVisibleRow != s.varFirstVisibleRow
        && !CListViewFunctions::TrySetBookmark(set, s.varLastVisibleRow))
        ui::Message(QStringLiteral("Error 258467"));
    CListViewFunctions::TrySetBookmark(set, current);
    return rows;
}

// Starts from the selected row, or from the first record if that row is lost, and leaves the set
// on the new record. It does not write varSelectedRow; AdjustVisibleWindow takes it from the set
// afterwards. Without Scroll Lock the result is the distance really travelled.
int CListViewFunctions::MoveSelection(ListState& s, int n, bool scrollLock)
{
    if (n == 0 || !HasRecords(s))
        return 0;
    dao::Recordset& set = *s.m_pSet;
    const long N = set.GetRecordCount();
    if (!TrySetBookmark(set, s.varSelectedRow))
        set.MoveFirst();
    const long p = set.GetAbsolutePosition();
    if (!scrollLock) {
        // With N = 10, p = 8 and n = 5 the target is 9 and the result 1, not 5, so the page and
        // the cache shift by what really happened.
        const long target = std::clamp(p + long(n), 0L, N - 1);
        if (target != p)
            set.Move(target - p);
        return static_cast<int>(target - p);
    }
    // Scroll Lock: the page moves by n and the current record keeps its screen row.
    const long R = std::max(1, s.m_nRowsPerPage);
    long pFirst = PositionOf(set, s.varFirstVisibleRow);
    long pLast = PositionOf(set, s.varLastVisibleRow);
    if (pFirst < 0)
        pFirst = p;
    if (pLast < 0)
        pLast = std::min(N - 1, pFirst + R - 1);
    if (n < 0) {
        // A page that would begin above the first record snaps to the top: with R = 9, pFirst = 3
        // and n = -5 it becomes rows 0 to 8.
        if (pFirst + n < 0) {
            pFirst = 0;
            pLast = std::min(N - 1, R - 1);
        } else {
            pFirst += n;
            pLast = std::max(0L, pLast + n);
        }
    } else {
        pFirst += n;
        pLast += n;
        // At the lower end the page is set to the last R records. With N = 20, R = 9 and a page of
        // 8 to 16, n = 5 would reach 21, so it becomes 11 to 19.
        if (pFirst > N - 1 || pLast > N - 1) {
            pLast = N - 1;
            pFirst = std::max(0L, N - R);
        }
    }
    s.varFirstVisibleRow = BookmarkAt(set, pFirst);
    s.varLastVisibleRow = BookmarkAt(set, pLast);
    // This has to follow the two BookmarkAt calls, which move the set themselves. The set ends on
    // the new current record, where AdjustVisibleWindow expects it.
    set.SetAbsolutePosition(std::clamp(p + long(n), 0L, N - 1));
    // The page has already been moved here, so no distance is left for the caller to apply.
    return 0;
}

// The set must stand on the new current record, since the selected row is taken from it. From its
// place on the page the function decides whether the page stays or the record becomes its first or
// last row. A null view updates the bookmarks without any repainting.
void CListViewFunctions::AdjustVisibleWindow(CRecordListView* view, ListState& s, int moved)
{
    if (!HasRecords(s))
        return;
    dao::Recordset& set = *s.m_pSet;
    if (set.IsBOF() || set.IsEOF())
        set.MoveFirst();
    const long N = set.GetRecordCount();
    const int R = std::max(1, s.m_nRowsPerPage);
    const int h = s.m_nRowHeight;
    // Bookmark and position are saved before the PositionOf calls below move the set away.
    s.varSelectedRow = set.GetBookmark();
    const long pCurrent = set.GetAbsolutePosition();

    long pFirst = PositionOf(set, s.varFirstVisibleRow);
    if (pFirst < 0) {
        s.varFirstVisibleRow = s.varSelectedRow;
        pFirst = pCurrent;
    }
    long n;
    if (moved >= 0) {
        // After a move forward or none, n is the row on the page counted from the first one. With
        // R = 9 and pFirst = 10, position 14 gives n = 4; position 40 is capped at 10, which leads
        // to the last-row case below.
        n = pCurrent < pFirst ? 0 : std::min<long>(pCurrent - pFirst, R + 1);
    } else {
        long pLast = PositionOf(set, s.varLastVisibleRow);
        if (pLast < 0) {
            s.varLastVisibleRow = s.varSelectedRow;
            pLast = pCurrent;
        }
        // After a move back the row is counted from the last one. With R = 9 and pLast = 18,
        // position 12 gives 8 - 6 = 2; position 5 gives -5, raised to -2, and the record becomes
        // the first row.
        n = pCurrent > pLast ? R - 1 : std::max<long>(R - 1 - (pLast - pCurrent), -2);
    }
    // From here on the previous and the selected row are the same, so RowDistance has to be asked
    // before this function runs; afterwards it finds 0 until the selection changes again.
    s.varPrevSelectedRow = s.varSelectedRow;

    if (n <= 0) {
        s.varFirstVisibleRow = s.varSelectedRow;
        long pLast = pCurrent + R - 1;
        if (pLast >= N) {
            pLast = N - 1;
            s.varSelectedRow = BookmarkAt(set, pLast);
            s.varPrevSelectedRow = s.varSelectedRow;
        }
        s.varLastVisibleRow = BookmarkAt(set, pLast);
        // Looking up the last row has moved the set; it must stand on the selected row again for
        // the callers.
        TrySetBookmark(set, s.varSelectedRow);
        if (view)
            view->InvalidateAll();
    } else if (n < R - 1) {
        TrySetBookmark(set, s.varSelectedRow);
        if (view) {
            // The page stays, so the new row and the old one are enough to repaint. The extra 1
            // skips the row height above the first record: with h = 20, n = 4 and moved = 1 the
            // bands are 100 to 120 and 80 to 100.
            view->InvalidateBand(int(n + 1) * h, int(n + 2) * h);
            // The two markers are no distances, so the place of the old row cannot be worked out
            // from them and everything is repainted.
            if (moved == kMovedToEnd || moved == kMovedToHome)
                view->InvalidateAll();
            else if (moved != 0)
                view->InvalidateBand(int(n - moved + 1) * h, int(n - moved + 2) * h);
        }
    } else {
        s.varLastVisibleRow = s.varSelectedRow;
        // The current record closes the page, with R - 1 rows above it: position 40 and R = 9 give
        // a first row of 32. BookmarkAt raises a negative start to 0.
        s.varFirstVisibleRow = BookmarkAt(set, pCurrent - (R - 1));
        TrySetBookmark(set, s.varSelectedRow);
        if (view)
            view->InvalidateAll();
    }
}

// Gives the rows between the previous and the selected row, negative for a move up. An empty set
// also gives -1, so callers must check for records first. Lost bookmarks are replaced on the way,
// and the set ends on the selected row.
int CListViewFunctions::RowDistance(ListState& s)
{
    if (!HasRecords(s))
        return -1;
    dao::Recordset& set = *s.m_pSet;
    if (set.IsBOF() || set.IsEOF()) {
        ui::Message(QStringLiteral("Error 458801: Recordset is invalid."));
        set.MoveFirst();
    }
    // Read before the lookups move the set, as the substitute for a lost first row.
    const long here = set.GetAbsolutePosition();
    long pFirst = PositionOf(set, s.varFirstVisibleRow);
    if (pFirst < 0) {
        ui::Message(QStringLiteral("Error 458798: Bookmark 'varFirstVisibleRow' is invalid."));
        pFirst = here;
        s.varFirstVisibleRow = BookmarkAt(set, here);
    }
    long pPrev = PositionOf(set, s.varPrevSelectedRow);
    // A missing previous row is normal when a list has just started, so the first visible row
    // takes its place without a message.
    if (pPrev < 0) {
        pPrev = pFirst;
        s.varPrevSelectedRow = s.varFirstVisibleRow;
    }
    long pCurrent = PositionOf(set, s.varSelectedRow);
    if (pCurrent < 0) {
        ui::Message(QStringLiteral("Error 458800: Bookmark 'varSelectedRow' is invalid."));
        pCurrent = pPrev;
        s.varSelectedRow = s.varPrevSelectedRow;
    }
    // Counting rows through the page and the difference of the positions agree.
    TrySetBookmark(set, s.varSelectedRow);
    return static_cast<int>(pCurrent - pPrev);
}

// If the ID of the current record cannot be read, the following records are tried one after
// another, and the first record of the set comes last. The set may therefore stand on another
// record afterwards. An empty set gives 0.
int32_t CListViewFunctions::IdOfCurrentRecord(dao::Recordset& set)
{
    if (set.GetRecordCount() == 0)
        return 0;
    try {
        return set.GetFieldValue(QStringLiteral("ID")).ToLong();
    } catch (const dao::Error& e) {
        // At the end of the set there is no record to step on from, so the error is reported and
        // passed on.
        if (set.IsEOF()) {
            ui::Message(QStringLiteral("Error 2401023:\n") + DaoText(e));
            throw;
        }
    }
    set.MoveNext();
    if (!set.IsEOF())
        return IdOfCurrentRecord(set);
    try {
        set.MoveFirst();
        return set.GetFieldValue(QStringLiteral("ID")).ToLong();
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 2401024:\n") + DaoText(e));
        throw;
    }
}

namespace {

// An empty table of the record tables gets one record so that its list can show it.
bool AddPlaceholderRecord(dao::Recordset& set)
{
    // The table is recognised by its default SQL, which must be exactly the bracketed table name;
    // any other text is reported and no record is added.
    const QString sql = set.GetDefaultSQL();
    const bool plotTable = sql == QLatin1String("[Species]") || sql == QLatin1String("[Habitats]")
                           || sql == QLatin1String("[LandUses]") || sql == QLatin1String("[Releves]");
    const bool collections = sql == QLatin1String("[Collections]");
    if (!plotTable && !collections) {
        ui::Message(QStringLiteral("Error 574526: No instruction to handle the current runtimeclass"));
        return false;
    }
    try {
        if (plotTable) {
            // The record refers to its plot: the reserved plot is made when it is missing.
            dao::Database db;
            db.Open(dao::CurrentDatabasePath());
            // The condition makes the statement repeatable: if the plot is already there, nothing
            // is inserted.
            db.Execute(QStringLiteral("INSERT INTO [Plots] ([PlotNumber]) SELECT 'unspecified' WHERE NOT EXISTS "
                                      "(SELECT 1 FROM [Plots] WHERE [PlotNumber]='unspecified')"));
            db.Close();
        }
        set.AddNew();
        if (plotTable)
            set.SetFieldValue(QStringLiteral("PlotNumber"), QStringLiteral("unspecified"));
        else
            set.SetFieldValue(QStringLiteral("SpeciesName"), QStringLiteral("new record"));
        set.Update();
    } catch (const dao::Error& e) {
        // An error can arrive after AddNew has started an edit; that edit is dropped so that the
        // set does not stay in edit mode.
        if (set.GetEditMode() != dao::dbEditNone)
            set.CancelUpdate();
        ui::Message((plotTable ? QStringLiteral("Error 574527: No valid record.\n")
                               : QStringLiteral("Error 674528: No valid record.\n"))
                    + QStringLiteral("Further information:\n") + e.Description());
        return false;
    }
    return true;
}

// The bookmark of the record with that [ID], or of the first record.
dao::Bookmark FindAgain(dao::Recordset& set, int32_t id, const char* errorPrefix)
{
    try {
        if (!FindRecordById(set, id, false))
            set.MoveFirst();
        return set.GetBookmark();
    } catch (const dao::Error& e) {
        ui::Message(QString::fromLatin1(errorPrefix) + e.Description());
        throw;
    }
}

} // namespace

// With requery, the four rows are remembered by their ID, the set is read again, and the rows are
// looked up by ID to get new bookmarks. False means that there is no record to show. The moved
// argument receives the distance for the cache and the repaint.
bool CListViewFunctions::RefreshPosition(bool requery, CRecordListView* view, ListState& s, int& moved)
{
    moved = 0;
    if (!s.m_pSet || !s.m_pSet->IsOpen())
        return false;
    dao::Recordset& set = *s.m_pSet;
    if (requery) {
        // A set that shows nothing before the requery (its records went elsewhere) is
        // requeried all the same; its rows are then found again from the first record.
        int32_t idCurrent = -1;
        if (TrySetBookmark(set, s.varSelectedRow)) {
            idCurrent = IdOfCurrentRecord(set);
        } else if (set.GetRecordCount() > 0) {
            set.MoveFirst();
            s.varSelectedRow = set.GetBookmark();
            idCurrent = IdOfCurrentRecord(set);
        }
        auto idOf = [&](const OptBookmark& b) {
            // A row whose bookmark is lost takes the ID of the current record, or -1 if there was
            // none.
            return TrySetBookmark(set, b) ? IdOfCurrentRecord(set) : idCurrent;
        };
        const int32_t idPrev = idOf(s.varPrevSelectedRow);
        const int32_t idFirst = idOf(s.varFirstVisibleRow);
        const int32_t idLast = idOf(s.varLastVisibleRow);

        set.Requery();
        if (set.GetRecordCount() == 0) {
            // Nothing found may be due to the filter, so it is dropped before the table counts as
            // empty. Only then is a placeholder added, and another requery brings it into the set.
            set.m_strFilter.clear();
            set.Requery();
        }
        if (set.GetRecordCount() == 0) {
            if (!AddPlaceholderRecord(set))
                return false;
            set.Requery();
            if (set.GetRecordCount() == 0) {
                ui::Message(QStringLiteral("Error 574528: No valid record"));
                return false;
            }
        }
        s.m_lRecordCount = set.GetRecordCount();
        // An ID that no longer exists leads to the first record, so each of the four rows gets a
        // bookmark that belongs to the new result. The differing error numbers tell which row
        // failed.
        s.varFirstVisibleRow = FindAgain(set, idFirst, "Error 260105:\n");
        s.varPrevSelectedRow = FindAgain(set, idPrev, "Error 260106:\n");
        s.varLastVisibleRow = FindAgain(set, idLast, "Error 260107:\n");
        s.varSelectedRow = FindAgain(set, idCurrent, "Error 260108:\n");
    }
    if (set.GetRecordCount() == 0)
        return false;
    if (!TrySetBookmark(set, s.varSelectedRow)) {
        if (set.IsBOF() || set.IsEOF())
            set.MoveFirst();
        // If the selected row is lost, the record on which the set stands becomes the selection.
        s.varSelectedRow = set.GetBookmark();
    }
    s.m_nRowsPerPage = view ? RestoreListViewPosition(view, s) : s.m_nRowsPerPage;
    // The distance is taken before AdjustVisibleWindow makes the previous row equal to the
    // selected one.
    moved = RowDistance(s);
    AdjustVisibleWindow(view, s, moved);
    return true;
}

// Relies on m_lRecordCount, m_nRowsPerPage and the position of the set, so all three must be up to
// date before the call. Without a view only the stored scroll data changes.
void CListViewFunctions::ApplyScrollInfo(CRecordListView* view, ListState& s)
{
    ScrollInfo& si = s.m_scrollInfo;
    si.nMin = 1;
    si.nMax = int(s.m_lRecordCount);
    si.nPage = s.m_nRowsPerPage;
    dao::Recordset* set = s.m_pSet;
    si.nPos = set && set->IsOpen() && !set->IsBOF() && !set->IsEOF() ? int(set->GetAbsolutePosition()) : 0;
    if (view) {
        view->SetVScrollInfo(si);
        view->ShowVScrollBar();
    }
}

void CListViewFunctions::StartOnCurrentRecord(ListState& s)
{
    dao::Recordset& set = *s.m_pSet;
    // The set's count is whole at open: no move to its end (which would wait for the keys of
    // a large set that are still being read) is needed for it.
    if (!set.IsBOF() && !set.IsEOF()) {
        s.varSelectedRow = set.GetBookmark();
        s.varFirstVisibleRow = s.varSelectedRow;
    }
    s.m_lRecordCount = set.GetRecordCount();
}

// The order matters: default records, opening, then the handling of an empty set, and only then
// the first bookmarks. Both callbacks run inside the try block, so a database error in them is
// shown and ends the start before anything is refreshed.
void CListViewFunctions::StartList(CRecordListView* view, ListState& s, bool ensureDefaults,
                                   const std::function<void()>& openClosed,
                                   const std::function<void()>& whenEmpty)
{
    dao::Recordset& set = *s.m_pSet;
    ui::WaitCursor wait;
    try {
        if (ensureDefaults)
            CStammDatenFunktionen::EnsureDefaultRecords();
        if (!set.IsOpen())
            openClosed();
        // Standing before the first and behind the last record at once is how a record set shows
        // that it is empty.
        if (set.IsBOF() && set.IsEOF())
            whenEmpty();
        StartOnCurrentRecord(s);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    RefreshAfterMove(false, true, view, s);
}

void CListViewFunctions::RefreshAfterMove(bool requery, bool repaintAll, CRecordListView* view, ListState& s)
{
    int moved = 0;
    // The result is not needed, because HasRecords below decides between an empty list and a
    // filled one.
    RefreshPosition(requery, view, s, moved);
    if (!HasRecords(s)) {
        // Nothing to show: no page, no rows.
        s.m_lRecordCount = 0;
        s.m_nRowsPerPage = 0;
        // Old bookmarks are cleared so that no later call tries to find rows which have gone.
        s.varFirstVisibleRow = s.varLastVisibleRow = s.varSelectedRow = s.varPrevSelectedRow = {};
        s.m_tabRows.RemoveAllCells();
        ApplyScrollInfo(view, s);
        if (view)
            view->InvalidateAll();
        return;
    }
    s.m_lRecordCount = s.m_pSet->GetRecordCount();
    ApplyScrollInfo(view, s);
    AdjustVisibleWindow(view, s, moved);
    UpdateRowCache(repaintAll ? 0 : moved, s);
    if (repaintAll && view)
        view->InvalidateAll();
}

void CListViewFunctions::RecalcRowsPerPage(CRecordListView* view, ListState& s)
{
    // Before a list has been started there is no selected row and so no page to lay out again.
    if (!HasRecords(s) || !s.varSelectedRow)
        return;
    const int rows = RestoreListViewPosition(view, s);
    if (rows != s.m_nRowsPerPage) {
        s.m_nRowsPerPage = rows;
        // The null view keeps this step to the bookmarks: the page is fitted to the new row count
        // without any band being invalidated.
        AdjustVisibleWindow(nullptr, s, 0);
        UpdateRowCache(0, s);
    }
    ApplyScrollInfo(view, s);
}
