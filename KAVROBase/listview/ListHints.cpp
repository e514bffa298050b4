#include "ListHints.h"

#include "ListViewFunctions.h"
#include "RecordListView.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "framework/RecordPositioning.h"
#include "platform/Host.h"
#include "tableau/Zelle.h"

namespace listhints {

namespace {

// Replays in progress; a list told of a move during one does not repeat it.
int g_replayDepth = 0;

bool Has(const std::vector<int>& codes, int hint)
{
    for (int c : codes)
        if (c == hint)
            return true;
    return false;
}

bool SenderMatches(const Rule& r, const CView* sender, const CZelle& hint)
{
    if (r.senders.empty())
        return r.tableCode < 0 || hint.m_nSeventh == r.tableCode;
    if (r.tableCode >= 0 && hint.m_nSeventh != r.tableCode)
        return false;
    for (const char* c : r.senders)
        if (sender->inherits(c))
            return true;
    return false;
}

QString ValueOf(HintText t, const CZelle& h)
{
    switch (t) {
    case HintText::PlotNumber: return h.m_strPlotNumber;
    case HintText::SpeciesName: return h.m_strSpeciesName;
    case HintText::ValidName: return h.m_strValidSpeciesName;
    case HintText::CollectionNumber: return h.m_strCollectionNumber;
    case HintText::None: break;
    }
    return QString();
}

bool OnRecord(const dao::Recordset& set)
{
    return set.IsOpen() && !set.IsBOF() && !set.IsEOF();
}

void TakeCurrent(ListState& s)
{
    if (OnRecord(*s.m_pSet))
        s.varSelectedRow = s.m_pSet->GetBookmark();
}

} // namespace

bool ReplayMove(CRecordListView* view, ListState& s, int code, int count)
{
    if (g_replayDepth > 0)
        return false;
    ++g_replayDepth;
    try {
        // The sender has moved the shared set already: the list travels from its selection
        // to the set's record, so its page and cache follow the rows moved, and passes
        // the move on.
        if (OnRecord(*s.m_pSet)) {
            s.varPrevSelectedRow = s.varSelectedRow;
            s.varSelectedRow = s.m_pSet->GetBookmark();
        }
        CListViewFunctions::RefreshAfterMove(false, false, view, s);
        CListViewFunctions::Broadcast(view, s, CH_MOVE, code, count);
    } catch (...) {
        --g_replayDepth;
        throw;
    }
    --g_replayDepth;
    return true;
}

bool ReplayCount(CRecordListView* view, ListState& s, int count)
{
    if (g_replayDepth > 0)
        return false;
    ++g_replayDepth;
    bool done = false;
    try {
        done = CListViewFunctions::NavigateByKey(kKeyMoveByCount, view, s, false, count);
    } catch (...) {
        --g_replayDepth;
        throw;
    }
    --g_replayDepth;
    return done;
}

void KeepRow(CRecordListView* view, ListState& s, int extraBack)
{
    dao::Recordset& set = *s.m_pSet;
    if (!OnRecord(set)) {
        CListViewFunctions::RefreshAfterMove(false, true, view, s);
        return;
    }
    s.varSelectedRow = set.GetBookmark();
    const int n = TakeFirstFlaggedRow(s.m_tabRows, s.m_nRowsPerPage - 1);
    // n rows back from the selection is the first row: the selection keeps page row n.
    const long back = std::max(0, n) + std::max(0, extraBack);
    const long p = set.GetAbsolutePosition();
    if (p - back <= 0)
        set.MoveFirst();
    else
        set.Move(-back);
    s.varFirstVisibleRow = set.GetBookmark();
    set.SetBookmark(*s.varSelectedRow);
    s.varPrevSelectedRow = s.varSelectedRow;
    s.m_lRecordCount = set.GetRecordCount();
    CListViewFunctions::RefreshAfterMove(false, true, view, s);
    if (view)
        view->InvalidateAll();
}

std::vector<Rule> PlotDateListRules(const std::vector<const char*>& own,
                                    const std::vector<const char*>& plotDate)
{
    const std::vector<const char*> plots = {"CPlotsFormView", "CPlotsListView"};
    const std::vector<const char*> workNames = {"CWorkNamesFormView", "CWorkNamesListView"};
    return {
        {own, {CH_KEY, CH_EDIT_ONE}, Reaction::RefreshInPlace},
        {own, {CH_MOVE}, Reaction::Replay},
        {own, {CH_COPY}, Reaction::KeepRowCurrent},
        {own, {CH_DEL}, Reaction::AfterDelete},
        {own, {CH_FILTER, CH_SORT, CH_EDIT_MANY}, Reaction::KeepRowHint},
        {plots, {CH_MOVE, CH_DEL, CH_COPY, CH_EDIT_ONE, CH_EDIT_MANY, CH_FILTER, CH_SORT}, Reaction::FollowKey,
         "[PlotNumber]", HintText::PlotNumber},
        {plots, {CH_CALL}, Reaction::CallFollowKey, "[PlotNumber]", HintText::PlotNumber},
        {plotDate, {CH_MOVE, CH_DEL, CH_COPY, CH_FILTER, CH_SORT}, Reaction::FollowPlotDate},
        {plotDate, {CH_CALL}, Reaction::CallFollowPlotDate},
        {workNames, {CH_KEY, CH_COPY, CH_EDIT_ONE, CH_EDIT_MANY}, Reaction::ReRead},
        {workNames, {CH_MOVE}, Reaction::FollowKeyNoRepaint, "[SpeciesName]", HintText::SpeciesName},
    };
}

bool ReactToHint(const std::vector<Rule>& rules, CRecordListView* view, ListState& s, CView* sender, int hint,
                 CZelle* pHint)
{
    if (!sender || !pHint || !s.m_pSet || !s.m_pSet->IsOpen())
        return false;
    const Rule* rule = nullptr;
    for (const Rule& r : rules)
        if (Has(r.hints, hint) && SenderMatches(r, sender, *pHint)) {
            rule = &r;
            break;
        }
    if (!rule)
        return false;
    dao::Recordset& set = *s.m_pSet;
    auto follow = [&](bool plotDate, bool species = false) {
        if (species)
            CListViewFunctions::FindNearestByPlotDateSpecies(set, pHint->m_strPlotNumber, pHint->m_strDate,
                                                             pHint->m_strSpeciesName);
        else if (plotDate)
            CListViewFunctions::FindNearestByPlotNumberDate(set, pHint->m_strPlotNumber, pHint->m_strDate);
        else
            FindRecordByKeyOrNearest(set, ValueOf(rule->value, *pHint), QString::fromLatin1(rule->field));
        TakeCurrent(s);
    };
    switch (rule->reaction) {
    case Reaction::RefreshInPlace:
        TakeCurrent(s);
        CListViewFunctions::RefreshAfterMove(false, false, view, s);
        break;
    case Reaction::CurrentFullRepaint:
        TakeCurrent(s);
        CListViewFunctions::RefreshAfterMove(false, true, view, s);
        break;
    case Reaction::Replay:
        ReplayMove(view, s, pHint->m_nCode, pHint->m_nCount);
        break;
    case Reaction::KeepRowCurrent:
        KeepRow(view, s, rule->extraBack);
        break;
    case Reaction::KeepRowHint:
        if (pHint->m_varBookmark)
            CListViewFunctions::TrySetBookmark(set, *pHint->m_varBookmark);
        KeepRow(view, s, rule->extraBack);
        break;
    case Reaction::AfterDelete: {
        const bool wasFirst = s.varSelectedRow && s.varFirstVisibleRow && *s.varSelectedRow == *s.varFirstVisibleRow;
        TakeCurrent(s);
        if (wasFirst)
            s.varFirstVisibleRow = s.varSelectedRow;
        s.varPrevSelectedRow = s.varSelectedRow;
        CListViewFunctions::RefreshAfterMove(false, true, view, s);
        break;
    }
    case Reaction::FollowKey:
    case Reaction::FollowKeyNoRepaint:
    case Reaction::FollowPlotDate:
    case Reaction::FollowPlotDateSpecies:
        follow(rule->reaction == Reaction::FollowPlotDate, rule->reaction == Reaction::FollowPlotDateSpecies);
        CListViewFunctions::RefreshAfterMove(false, false, view, s);
        if (view && rule->reaction != Reaction::FollowKeyNoRepaint)
            view->InvalidateAll();
        break;
    case Reaction::CallFollowKey:
    case Reaction::CallFollowPlotDate:
    case Reaction::CallFollowPlotDateSpecies: {
        // A link to a plot that has no records here leaves the set on its first record.
        const bool byKey = rule->reaction == Reaction::CallFollowKey;
        const QString field = byKey ? QString::fromLatin1(rule->field) : QStringLiteral("[PlotNumber]");
        const QString key = byKey ? ValueOf(rule->value, *pHint) : pHint->m_strPlotNumber;
        if (!key.isEmpty() && set.GetRecordCount() > 0 && !set.FindFirst(field + u'=' + dao::QuoteText(key))) {
            set.MoveFirst();
            TakeCurrent(s);
        } else {
            follow(rule->reaction == Reaction::CallFollowPlotDate,
                   rule->reaction == Reaction::CallFollowPlotDateSpecies);
        }
        CListViewFunctions::RefreshAfterMove(false, pHint->m_bSecondMark, view, s);
        break;
    }
    case Reaction::CallAddedFollowPlotDate:
        if (pHint->m_bSecondMark) {
            follow(true);
            CListViewFunctions::RefreshAfterMove(false, true, view, s);
        }
        break;
    case Reaction::ReRead:
        CListViewFunctions::RefreshAfterMove(true, true, view, s);
        break;
    case Reaction::FindExact:
    case Reaction::FindExactNoRepaint: {
        const QString value = ValueOf(rule->value, *pHint);
        const QString field = QString::fromLatin1(rule->field);
        // An empty collection number finds nothing.
        if ((rule->value == HintText::CollectionNumber && value.isEmpty())
            || !set.FindFirst(field + u'=' + dao::QuoteText(value))) {
            CListViewFunctions::TrySetBookmark(set, s.varSelectedRow);
            break;
        }
        TakeCurrent(s);
        CListViewFunctions::RefreshAfterMove(false, false, view, s);
        if (view && rule->reaction == Reaction::FindExact)
            view->InvalidateAll();
        break;
    }
    case Reaction::ReReadById: {
        const int32_t id = OnRecord(set) ? set.GetFieldValue(QStringLiteral("[ID]")).ToLong() : -1;
        set.Requery();
        if (id >= 0)
            FindRecordById(set, id, false);
        KeepRow(view, s);
        break;
    }
    }
    return true;
}

void ReactWhenOpen(const std::vector<Rule>& rules, CRecordListView* view, ListState& s, CView* sender, int hint,
                   CZelle* pHint, bool withRecord)
{
    if (!sender || !pHint || !s.m_pSet || !s.m_pSet->IsOpen())
        return;
    if (withRecord && (s.m_pSet->IsBOF() || s.m_pSet->IsEOF()))
        return;
    try {
        ReactToHint(rules, view, s, sender, hint, pHint);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

} // namespace listhints
