// List engine: keys, clicks, the scroll bar and the jumps.
#include "ListViewFunctions.h"
#include "RecordListView.h"

#include "dialogs/DialogOneEditField.h"
#include "framework/Document.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "tableau/Zelle.h"

#include <algorithm>
#include <cmath>

namespace {

// One flag for every list: the key, scroll bar and jump paths all read it through ScrollLockOn in
// NavigateByKey, so setting it for one view changes how the others move too.
bool g_scrollLock = false;

bool HasRecords(const ListState& s)
{
    return s.m_pSet && s.m_pSet->IsOpen() && s.m_pSet->GetRecordCount() > 0;
}

const QString kJumpEntry = QStringLiteral("Jump");

} // namespace

bool CListViewFunctions::ScrollLockOn() { return g_scrollLock; }
void CListViewFunctions::SetScrollLock(bool on) { g_scrollLock = on; }

// Without a current record the hint carries only the class name of the set, because
// FillHintFromRecord reads fields of the record the set stands on. Callers therefore place the set
// on the selected row first.
void CListViewFunctions::Broadcast(CRecordListView* view, ListState& s, int hint, int code, int count)
{
    CZelle zelle;
    zelle.m_nCode = code;
    zelle.m_nCount = count;
    if (s.m_pSet && s.m_pSet->IsOpen() && !s.m_pSet->IsBOF() && !s.m_pSet->IsEOF())
        FillHintFromRecord(*s.m_pSet, zelle);
    else if (s.m_pSet)
        zelle.m_pRecordsetClass = s.m_pSet->ClassName();
    // This replaces the bookmark that FillHintFromRecord took from the set, so the receivers get
    // the list's selected row even if the set stands elsewhere.
    zelle.m_varBookmark = s.varSelectedRow;
    if (view && view->GetDocument())
        view->GetDocument()->UpdateAllViews(view, hint, &zelle);
}

// False is returned only when the move is blocked. An empty or closed set counts as handled and
// returns true, but nothing is moved or broadcast.
bool CListViewFunctions::NavigateByKey(int key, CRecordListView* view, ListState& s, bool blocked, int n)
{
    if (blocked)
        return false;
    if (!HasRecords(s))
        return true;
    dao::Recordset& set = *s.m_pSet;
    const bool scrollLock = ScrollLockOn();
    int moved = 0;
    switch (key) {
    case VK_PRIOR:
    case VK_NEXT: {
        const QRect client = view ? view->ListClientRect() : QRect();
        // MoveByPage gives the rows of one page and also rewrites the first and last visible rows.
        // Without a view the empty rectangle has a bottom of -1, so the page shrinks to a single
        // row.
        const int m = MoveByPage(client, s, false, double(s.m_nRowHeight));
        moved = MoveSelection(s, key == VK_NEXT ? m : -m, scrollLock);
        break;
    }
    case VK_END:
        set.MoveLast();
        // The move to either end is reported with a marker instead of a distance;
        // AdjustVisibleWindow compares with it and repaints the whole list.
        moved = kMovedToEnd;
        break;
    case VK_HOME:
        set.MoveFirst();
        moved = kMovedToHome;
        break;
    case VK_UP: moved = MoveSelection(s, -1, scrollLock); break;
    case VK_DOWN: moved = MoveSelection(s, +1, scrollLock); break;
    case kKeyMoveByCount: moved = MoveSelection(s, n, scrollLock); break;
    default:
        // Any other key re-reads the current record.
        if (!TrySetBookmark(set, s.varSelectedRow))
            set.Move(0);
        moved = 0;
        break;
    }
    // AdjustVisibleWindow comes first because it takes the selected row from the position of the
    // set, which the cache and the hint then rely on. The record count is refreshed before
    // ApplyScrollInfo, which reads it.
    AdjustVisibleWindow(view, s, moved);
    UpdateRowCache(moved, s);
    s.m_lRecordCount = set.GetRecordCount();
    ApplyScrollInfo(view, s);
    // Under Scroll Lock MoveSelection reports 0 although the page itself has moved, so the bands
    // that AdjustVisibleWindow invalidates would not cover the shifted rows.
    if (scrollLock && view)
        view->InvalidateAll();
    // The move is told with its key, so that another list of the table can repeat it.
    Broadcast(view, s, CH_MOVE, key, key == kKeyMoveByCount ? n : -1);
    return true;
}

void CListViewFunctions::SelectRowAtPoint(int /*x*/, int y, bool blocked, CRecordListView* view, ListState& s)
{
    if (blocked || !HasRecords(s) || s.m_nRowHeight <= 0)
        return;
    dao::Recordset& set = *s.m_pSet;
    const int top = view ? view->ListClientRect().top() : 0;
    const double h = s.m_nRowHeight;
    // One row height is left out above the first record. With h = 20, top = 0 and y = 65 the
    // result is 2, the third visible row; y = 10 gives -0.5, which is cut to 0, the first row.
    const long i = static_cast<long>((double(y) - h - top) / h);
    try {
        set.SetBookmark(s.varFirstVisibleRow.value_or(0));
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 558797:\n") + e.Description());
        set.MoveFirst();
    }
    if (i != 0) {
        // The click is counted from the first visible row, on which the set stands now. A click
        // below the last record selects the last one instead of running past the end.
        const long target = set.GetAbsolutePosition() + i;
        if (target >= set.GetRecordCount())
            set.MoveLast();
        else if (target < 0)
            set.MoveFirst();
        else
            set.Move(i);
    }
    s.varSelectedRow = set.GetBookmark();
    RefreshAfterMove(false, false, view, s);
    Broadcast(view, s, CH_MOVE);
}

void CListViewFunctions::OnVScroll(int code, CRecordListView* view, ListState& s)
{
    switch (code) {
    case SB_LINEUP: NavigateByKey(VK_UP, view, s, false); return;
    case SB_LINEDOWN: NavigateByKey(VK_DOWN, view, s, false); return;
    case SB_PAGEUP: NavigateByKey(VK_PRIOR, view, s, false); return;
    case SB_PAGEDOWN: NavigateByKey(VK_NEXT, view, s, false); return;
    case SB_THUMBTRACK: break;
    default: return;
    }
    if (!HasRecords(s))
        return;
    dao::Recordset& set = *s.m_pSet;
    if (!TrySetBookmark(set, s.varSelectedRow))
        set.MoveFirst();
    const long t = view ? view->TrackPosition() : s.m_scrollInfo.nTrackPos;
    const long p = set.GetAbsolutePosition();
    const long P = s.m_scrollInfo.nPage;
    // With p = 10, P = 20 and t = 50, m is 61 and the target 71. That row becomes the last of the
    // page, so a page of 20 rows starts at 52, close to the thumb. With t = 4, m is -7 and the
    // target 3.
    const long m = t > p ? t - p + P + 1 : t - p - 1;
    const long target = std::clamp(p + m, 0L, set.GetRecordCount() - 1);
    if (target != p)
        set.Move(target - p);
    s.varPrevSelectedRow = s.varSelectedRow;
    s.varSelectedRow = set.GetBookmark();
    // The page and the cache follow the rows actually travelled (a move cut at an end
    // would otherwise shift the cache against the page).
    const int moved = static_cast<int>(target - p);
    AdjustVisibleWindow(view, s, moved);
    UpdateRowCache(moved, s);
    ApplyScrollInfo(view, s);
    Broadcast(view, s, CH_MOVE);
}

bool CListViewFunctions::JumpDialog(CRecordListView* view, ListState& s, bool blocked)
{
    if (!s.m_pSet || blocked)
        return false;
    // The distance is stored under the class name of the set, so each class of record set
    // remembers its own last jump.
    const QString section = QString::fromLatin1(s.m_pSet->ClassName());
    CDialogOneEditField dlg(view);
    dlg.m_strCaption = QStringLiteral("Jump to a distant record");
    dlg.m_strInfo = QStringLiteral(
        "Sometimes you want to go to a record quite a distance from those of the current record. "
        "Then you can estimate the distance and make a jump in the direction. ");
    dlg.m_strNote = QStringLiteral("Type any positiv number to get a record ahead or "
                                   "a negativ number to get a record back and click [OK]");
    dlg.m_strValue = num::Format("%d", Profile().GetInt(section, kJumpEntry, 0));
    if (dlg.DoModal() != ui::Answer::Ok)
        return false;
    const int n = num::LeadingInt(dlg.m_strValue);
    // Storing comes before the move, so RepeatJump can use the number again even if this jump is
    // cut short at an end of the set.
    Profile().WriteInt(section, kJumpEntry, n);
    return NavigateByKey(kKeyMoveByCount, view, s, blocked, n);
}

bool CListViewFunctions::RepeatJump(CRecordListView* view, ListState& s, bool blocked)
{
    if (!s.m_pSet)
        return false;
    // If no distance has been stored, 0 is used: the selection stays, but the page, the scroll bar
    // and the other views are still brought up to date.
    const int n = Profile().GetInt(QString::fromLatin1(s.m_pSet->ClassName()), kJumpEntry, 0);
    return NavigateByKey(kKeyMoveByCount, view, s, blocked, n);
}
