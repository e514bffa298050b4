#include "IndividualsListView.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"
#include "views/RecordListKit.h"

#include "dao/Error.h"
#include "framework/MDIChildWnd.h"
#include "platform/Host.h"
#include "tableau/Zelle.h"

using listhints::HintText;
using listhints::Reaction;
using listhints::Rule;

CIndividualsListView::CIndividualsListView() : m_rules(HintRules())
{
    SetCaption(QStringLiteral("Individuals (List)"));
    SetDoubleClickCommand(33226);
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp]"));
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp_2]"));
    m_list.AddColumn(QStringLiteral("PlotNo"), 100, QStringLiteral("[PlotNumber]"));
    m_list.AddColumn(QStringLiteral("Date"), 80, QStringLiteral("[Date]"));
    m_list.AddColumn(QStringLiteral("Species name"), 200, QStringLiteral("[SpeciesName]"));
    m_list.AddColumn(QStringLiteral("Abscissa"), 50, QStringLiteral("[Abscissa]"));
    m_list.AddColumn(QStringLiteral("Ordinate"), 50, QStringLiteral("[Ordinate]"));
    m_list.AddColumn(QStringLiteral("Consec. No"), 50, QStringLiteral("[ConsecutiveNumber]"));
    kit::RegisterListViewCommands(*this, {"CIndividualsListView", "CIndividualsFormView", false, false});
}

std::vector<Rule> CIndividualsListView::HintRules()
{
    const std::vector<const char*> own = {"CIndividualsFormView", "CIndividualsListView"};
    const std::vector<const char*> plots = {"CPlotsFormView", "CPlotsListView"};
    const std::vector<const char*> species = {"CSpeciesFormView",     "CSpeciesListView", "CLowerPlantsFormView",
                                              "CLowerPlantsListView", "CAnimalsFormView", "CAnimalsListView"};
    const std::vector<const char*> plotDate = {"CRelevesFormView",  "CRelevesListView",  "CHabitatsFormView",
                                               "CHabitatsListView", "CLandUsesFormView", "CLandUsesListView"};
    const std::vector<const char*> workNames = {"CWorkNamesFormView", "CWorkNamesListView"};
    const std::vector<int> follow = {CH_MOVE, CH_DEL, CH_COPY, CH_FILTER, CH_SORT};
    return {
        {own, {CH_MOVE}, Reaction::Replay},
        {own, {CH_KEY, CH_EDIT_ONE}, Reaction::RefreshInPlace},
        // The first visible row goes one record above the row the selection keeps.
        {own, {CH_COPY, CH_FILTER, CH_SORT, CH_EDIT_MANY}, Reaction::KeepRowCurrent, nullptr, HintText::None, -1, 1},
        {own, {CH_DEL}, Reaction::AfterDelete},
        {plots, follow, Reaction::FollowKey, "[PlotNumber]", HintText::PlotNumber},
        {plots, {CH_CALL}, Reaction::CallFollowKey, "[PlotNumber]", HintText::PlotNumber},
        {species, follow, Reaction::FollowPlotDateSpecies},
        {species, {CH_CALL}, Reaction::CallFollowPlotDateSpecies},
        {workNames, {CH_KEY, CH_COPY, CH_EDIT_ONE, CH_EDIT_MANY}, Reaction::ReRead},
        {workNames, {CH_MOVE}, Reaction::FollowKeyNoRepaint, "[SpeciesName]", HintText::SpeciesName},
        {plotDate, follow, Reaction::FollowPlotDate},
        {plotDate, {CH_CALL}, Reaction::CallFollowPlotDate},
        {{}, {CH_KEY}, Reaction::ReRead, nullptr, HintText::None, 27},
    };
}

dao::Recordset* CIndividualsListView::ListRecordset(CKAVROBaseDoc& doc)
{
    return &doc.m_IndividualsSet;
}

void CIndividualsListView::OnInitialUpdate()
{
    CKAVROBaseDoc* doc = Doc();
    if (!doc)
        return;
    dao::Recordset& set = doc->m_IndividualsSet;
    m_list.m_pSet = &set;
    CListViewFunctions::StartList(
        this, m_list, false,
        [&] {
            set.m_strSort = QStringLiteral("[PlotNumber],[Date],[SpeciesName],[ConsecutiveNumber]");
            set.Open();
            // Start near the plot and date another view shows.
            CListViewFunctions::StartNearOpenSet(set, {&doc->m_PlotsSet, &doc->m_HabitatsSet, &doc->m_LandUsesSet,
                                                 &doc->m_RelevesSet, &doc->m_SpeciesSet}, &doc->m_SpeciesSet);
        },
        [] { ui::Message(QStringLiteral("Error 392749: no record")); });
}

void CIndividualsListView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    listhints::ReactWhenOpen(m_rules, this, m_list, sender, hint, pHint);
}
