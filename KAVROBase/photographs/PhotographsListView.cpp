#include "PhotographsListView.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"
#include "views/RecordListKit.h"

#include "dao/Error.h"
#include "framework/MDIChildWnd.h"
#include "framework/RecordPositioning.h"
#include "platform/Host.h"
#include "schema/PhotographsSet.h"
#include "tableau/Zelle.h"

#include <QMouseEvent>

using listhints::HintText;
using listhints::Reaction;
using listhints::Rule;

CPhotographsListView::CPhotographsListView()
{
    SetCaption(QStringLiteral("Photographs (List)"));
    SetDoubleClickCommand(33194);
    SetRandomSelectionHint(CH_EDIT_ONE);
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp]"));
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp_2]"));
    m_list.AddColumn(QStringLiteral("Species name"), 300, QStringLiteral("[SpeciesName]"));
    m_list.AddColumn(QStringLiteral("Plot number"), 100, QStringLiteral("[PlotNumber]"));
    m_list.AddColumn(QStringLiteral("Date"), 100, QStringLiteral("[Date]"));
    m_list.AddColumn(QStringLiteral("Photographer"), 300, QStringLiteral("[Photographer]"));
    kit::RegisterListViewCommands(*this, {"CPhotographsListView", "CPhotographsFormView", false, false});
    // New, copy and the extended filter belong to the form; help has no handler here.
    for (int id : {int(listcmd::ID_NEW_RECORD), int(listcmd::ID_COPY_RECORD), int(listcmd::ID_EXTENDED_FILTER), 33660, 33661})
        OnUpdateCommand(id, [](CCmdUI& ui) { ui.Enable(false); });
}

dao::Recordset* CPhotographsListView::ListRecordset(CKAVROBaseDoc& doc)
{
    return &doc.m_PhotographsSet;
}

const std::vector<Rule>& CPhotographsListView::HintRules()
{
    const std::vector<const char*> own = {"CPhotographsFormView", "CPhotographsListView"};
    // Every other record view is followed by the plot number its hint carries.
    const std::vector<const char*> others = {
        "CPlotsFormView",     "CPlotsListView",     "CRelevesFormView",     "CRelevesListView",
        "CSpeciesFormView",   "CSpeciesListView",   "CIndividualsFormView", "CIndividualsListView",
        "CHabitatsFormView",  "CHabitatsListView",  "CLandUsesFormView",    "CLandUsesListView",
        "CSpecimensFormView", "CSpecimensListView", "CTaxaFormView",        "CTaxaListView",
        "CSynonymsFormView",  "CSynonymsListView",  "CWorkNamesFormView",   "CWorkNamesListView"};
    static const std::vector<Rule> rules = {
        {own, {CH_KEY, CH_EDIT_ONE}, Reaction::RefreshInPlace},
        {own, {CH_MOVE}, Reaction::Replay},
        {own, {CH_COPY, CH_FILTER, CH_SORT, CH_EDIT_MANY}, Reaction::KeepRowCurrent},
        {own, {CH_DEL}, Reaction::AfterDelete},
        {others, {CH_MOVE, CH_DEL, CH_COPY, CH_FILTER, CH_SORT}, Reaction::FollowKey, "[PlotNumber]",
         HintText::PlotNumber},
        {{}, {CH_KEY}, Reaction::ReRead, nullptr, HintText::None, 27},
    };
    return rules;
}

void CPhotographsListView::OnInitialUpdate()
{
    CKAVROBaseDoc* doc = Doc();
    if (!doc)
        return;
    m_list.m_pSet = &doc->m_PhotographsSet;
    CPhotographsSet& set = doc->m_PhotographsSet;
    ui::WaitCursor wait;
    const QString program = QString::fromLatin1(CWorkspace::kProgramName);
    try {
        if (!set.IsOpen()) {
            set.m_strFilter.clear();
            set.m_strSort = QStringLiteral("[PlotNumber],[SpeciesName],[ID]");
            set.Open();
            if (set.IsBOF() && set.IsEOF())
                ui::Message(QStringLiteral("Error 592873: no record in Photographs set"), ui::Buttons::Ok,
                            ui::Icon::None, program);
            // The first open set of the document names the key to start on.
            struct Start {
                dao::Recordset* set;
                const char* key;
            };
            const Start starts[] = {
                {&doc->m_PlotsSet, "[PlotNumber]"},      {&doc->m_RelevesSet, "[PlotNumber]"},
                {&doc->m_SpeciesSet, "[SpeciesName]"},   {&doc->m_IndividualsSet, "[SpeciesName]"},
                {&doc->m_HabitatsSet, "[PlotNumber]"},   {&doc->m_LandUsesSet, "[PlotNumber]"},
                {&doc->m_SpecimensSet, "[SpeciesName]"}, {&doc->m_TaxaSet, "[SpeciesName]"},
                {&doc->m_WorkNamesSet, "[SpeciesName]"},
            };
            bool placed = false;
            for (const Start& s : starts) {
                if (!s.set->IsOpen())
                    continue;
                if (!s.set->IsBOF() && !s.set->IsEOF() && !(set.IsBOF() && set.IsEOF())) {
                    const QString key = QString::fromLatin1(s.key);
                    FindRecordByKeyOrNearest(set, s.set->GetFieldValue(key).ToText(), key);
                    if (set.IsEOF())
                        set.MoveLast();
                    placed = true;
                }
                break;
            }
            if (!placed && !(set.IsBOF() && set.IsEOF()))
                set.MoveFirst();
        } else if (set.IsBOF() && set.IsEOF()) {
            try {
                set.MoveFirst();
            } catch (const dao::Error& e) {
                ui::Message("Error 592874: no record in Photographs set.\n" + e.Description());
            }
        }
        CListViewFunctions::StartOnCurrentRecord(m_list);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    CListViewFunctions::RefreshAfterMove(false, true, this, m_list);
}

void CPhotographsListView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    listhints::ReactWhenOpen(HintRules(), this, m_list, sender, hint, pHint);
}
