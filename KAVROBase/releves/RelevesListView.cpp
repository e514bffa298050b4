#include "RelevesListView.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"
#include "listview/ListViewFunctionsBB.h"
#include "views/RecordListKit.h"

#include "dao/Error.h"
#include "framework/MDIChildWnd.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QMouseEvent>

using listhints::Reaction;
using listhints::Rule;

namespace {

const std::vector<const char*> kOwn = {"CRelevesFormView", "CRelevesListView"};
const std::vector<const char*> kPlots = {"CPlotsListView", "CPlotsFormView"};
const std::vector<const char*> kPlotDate = {
    "CSpeciesFormView",     "CSpeciesListView",     "CHabitatsFormView",    "CHabitatsListView",
    "CLandUsesFormView",    "CLandUsesListView",    "CIndividualsFormView", "CIndividualsListView",
    "CLowerPlantsFormView", "CLowerPlantsListView", "CAnimalsFormView",     "CAnimalsListView",
    "CPhotographsFormView", "CPhotographsListView"};

bool SentBy(const CView* sender, const std::vector<const char*>& classes)
{
    for (const char* c : classes)
        if (sender->inherits(c))
            return true;
    return false;
}

} // namespace

CRelevesListView::CRelevesListView()
{
    SetCaption(QStringLiteral("Releves (List)"));
    SetDoubleClickCommand(33157, true);
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp]"));
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp_2]"));
    m_list.AddColumn(QStringLiteral("PlotNo"), 100, QStringLiteral("[PlotNumber]"));
    m_list.AddColumn(QStringLiteral("Date"), 80, QStringLiteral("[Date]"));
    m_list.AddColumn(QStringLiteral("Releve number"), 150, QStringLiteral("[ReleveNumber]"));
    m_list.AddColumn(QStringLiteral("Responsible person"), 150, QStringLiteral("[ResponsiblePerson]"));
    m_list.AddColumn(QStringLiteral("Field book"), 150, QStringLiteral("[Fieldbook]"));
    kit::RegisterListViewCommands(*this, {"CRelevesListView", "CRelevesFormView", false, false});
}

dao::Recordset* CRelevesListView::ListRecordset(CKAVROBaseDoc& doc)
{
    return &doc.m_RelevesSet;
}

const std::vector<Rule>& CRelevesListView::HintRules()
{
    static const std::vector<Rule> rules = {
        {kOwn, {CH_EDIT_ONE, CH_CALL}, Reaction::RefreshInPlace},
        {kOwn, {CH_MOVE}, Reaction::Replay},
        {kPlots, {CH_EDIT_ONE, CH_MOVE}, Reaction::FollowPlotDate},
        {kPlotDate, {CH_EDIT_ONE, CH_MOVE, CH_CALL, CH_KEY, CH_SORT, CH_FILTER, CH_DEL}, Reaction::FollowPlotDate},
    };
    return rules;
}

void CRelevesListView::OnInitialUpdate()
{
    CKAVROBaseDoc* doc = Doc();
    if (!doc)
        return;
    CRelevesSet& set = doc->m_RelevesSet;
    m_list.m_pSet = &set;
    CListViewFunctions::StartList(
        this, m_list, true,
        [&] {
            set.m_strSort = Profile().GetString("SortCriterion", "SortReleves", "[PlotNumber],[Date]");
            set.Open();
            // Start near the plot and date another view shows.
            CListViewFunctions::StartNearOpenSet(set, {&doc->m_PlotsSet, &doc->m_SpeciesSet, &doc->m_IndividualsSet,
                                                 &doc->m_LandUsesSet, &doc->m_HabitatsSet});
        },
        [this] { CListViewFunctionsBB::NewOrCopyRecord(3, this, m_list); });
}

void CRelevesListView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!sender || !pHint || !m_list.m_pSet || !m_list.m_pSet->IsOpen())
        return;
    dao::Recordset& set = *m_list.m_pSet;
    try {
        if (listhints::ReactToHint(HintRules(), this, m_list, sender, hint, pHint))
            return;
        if (SentBy(sender, kOwn)) {
            // A filter, sort, deletion or bulk edit of the form: recount, take its record.
            m_list.m_lRecordCount = set.GetRecordCount();
            if (pHint->m_varBookmark)
                CListViewFunctions::TrySetBookmark(set, *pHint->m_varBookmark);
            if (!set.IsBOF() && !set.IsEOF())
                m_list.varSelectedRow = set.GetBookmark();
            CListViewFunctions::RefreshAfterMove(false, true, this, m_list);
        } else if (SentBy(sender, kPlots)) {
            const bool call = hint == CH_CALL;
            if (!call && hint != CH_KEY && hint != CH_SORT && hint != CH_FILTER && hint != CH_DEL)
                return;
            if (!call)
                set.Requery();
            CListViewFunctions::FindNearestByPlotNumberDate(set, pHint->m_strPlotNumber, pHint->m_strDate);
            if (!set.IsBOF() && !set.IsEOF())
                m_list.varSelectedRow = set.GetBookmark();
            m_list.m_lRecordCount = set.GetRecordCount();
            CListViewFunctions::RefreshAfterMove(false, call ? pHint->m_bSecondMark : true, this, m_list);
            if (!call)
                InvalidateAll();
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}
