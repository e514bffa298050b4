#include "FieldListView.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"
#include "views/RecordListKit.h"

#include "dao/Error.h"
#include "framework/MDIChildWnd.h"
#include "platform/Host.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

using listhints::HintText;
using listhints::Reaction;
using listhints::Rule;

namespace {

const FieldListRow kHabitatsRow = {"CHabitatsListView", "CHabitatsFormView", "CLandUsesFormView",
                                   "CLandUsesListView", "Habitats (List) ", "Error 492750: no record", 33193, true, 0};
const FieldListRow kLandUsesRow = {"CLandUsesListView", "CLandUsesFormView", "CHabitatsFormView",
                                   "CHabitatsListView", "Land uses (List)", "Error 492749: no record", 33197, false, 1};

} // namespace

CFieldListView::CFieldListView(const FieldListRow& row) : m_row(row)
{
    SetCaption(QString::fromLatin1(m_row.caption));
    SetDoubleClickCommand(m_row.formCommand);
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp]"));
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp_2]"));
    m_list.AddColumn(QStringLiteral("PlotNo"), 100, QStringLiteral("[PlotNumber]"));
    m_list.AddColumn(QStringLiteral("Date"), 80, QStringLiteral("[Date]"));
    kit::RegisterListViewCommands(*this, {row.ownClass, row.formClass, false, false});
    const std::vector<const char*> own = {row.formClass, row.ownClass};
    const std::vector<const char*> linked = {
        "CPlotsFormView",   "CPlotsListView",       "CRelevesFormView",     "CRelevesListView",
        "CSpeciesFormView", "CSpeciesListView",     "CIndividualsFormView", "CIndividualsListView",
        "CLowerPlantsFormView", "CLowerPlantsListView", "CAnimalsFormView", "CAnimalsListView",
        row.otherForm,      row.otherList};
    const std::vector<int> follow = {CH_MOVE, CH_FILTER, CH_SORT, CH_KEY, CH_COPY, CH_DEL};
    m_rules = {
        {own, {CH_MOVE}, Reaction::Replay},
        {own, {CH_DEL}, Reaction::AfterDelete},
        // A copy puts the first visible row one record higher than the selection's row
        // keeps; the land-uses list does the same after a filter, sort or bulk edit.
        {own, {CH_COPY}, Reaction::KeepRowCurrent, nullptr, HintText::None, -1, 1},
        {own, {CH_FILTER, CH_SORT, CH_EDIT_MANY}, Reaction::KeepRowHint, nullptr, HintText::None, -1,
         row.filterExtraBack},
        {own, {CH_KEY, CH_EDIT_ONE}, Reaction::RefreshInPlace},
        {linked, {CH_CALL}, Reaction::CallAddedFollowPlotDate},
        row.followByPlotOnly
            ? Rule{linked, follow, Reaction::FollowKey, "[PlotNumber]", HintText::PlotNumber}
            : Rule{linked, follow, Reaction::FollowPlotDate},
    };
}

void CFieldListView::OnInitialUpdate()
{
    CKAVROBaseDoc* doc = Doc();
    if (!doc)
        return;
    dao::Recordset* set = ListRecordset(*doc);
    m_list.m_pSet = set;
    CListViewFunctions::StartList(
        this, m_list, false,
        [&] {
            set->m_strSort = QStringLiteral("[PlotNumber],[Date],[ID]");
            set->Open();
            // Start near the plot and date another view shows.
            CListViewFunctions::StartNearOpenSet(*set, {&doc->m_PlotsSet, &doc->m_SpeciesSet, &doc->m_RelevesSet,
                                                 OtherSet(*doc), &doc->m_IndividualsSet});
        },
        [this] { ui::Message(QString::fromLatin1(m_row.emptyMessage)); });
}

void CFieldListView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    listhints::ReactWhenOpen(m_rules, this, m_list, sender, hint, pHint);
}

CHabitatsListView::CHabitatsListView() : CFieldListView(kHabitatsRow) {}

dao::Recordset* CHabitatsListView::ListRecordset(CKAVROBaseDoc& doc)
{
    return &doc.m_HabitatsSet;
}

dao::Recordset* CHabitatsListView::OtherSet(CKAVROBaseDoc& doc)
{
    return &doc.m_LandUsesSet;
}

CLandUsesListView::CLandUsesListView() : CFieldListView(kLandUsesRow)
{
    m_list.AddColumn(QStringLiteral("Bush encro."), 100, QStringLiteral("[BushEncroachmentEffects]"));
    m_list.AddColumn(QStringLiteral("Grazing"), 100, QStringLiteral("[GrazingEffects]"));
    m_list.AddColumn(QStringLiteral("Browsing"), 100, QStringLiteral("[BrowsingEffects]"));
    m_list.AddColumn(QStringLiteral("Wood cutting"), 100, QStringLiteral("[WoodCuttingEffects]"));
    m_list.AddColumn(QStringLiteral("Trampling"), 100, QStringLiteral("[TramplingEffects]"));
}

dao::Recordset* CLandUsesListView::ListRecordset(CKAVROBaseDoc& doc)
{
    return &doc.m_LandUsesSet;
}

dao::Recordset* CLandUsesListView::OtherSet(CKAVROBaseDoc& doc)
{
    return &doc.m_HabitatsSet;
}
