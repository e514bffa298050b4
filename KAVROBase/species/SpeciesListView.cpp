#include "SpeciesListView.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"
#include "listview/ListViewFunctionsBB.h"
#include "views/RecordListKit.h"

#include "dao/Error.h"
#include "framework/MDIChildWnd.h"
#include "platform/Host.h"
#include "schema/SpeciesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QMouseEvent>

using listhints::HintText;
using listhints::Reaction;
using listhints::Rule;

CSpeciesListView::CSpeciesListView()
{
    SetCaption(QStringLiteral("Species (List)"));
    SetDoubleClickCommand(32981);
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp]"));
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp_2]"));
    m_list.AddColumn(QStringLiteral("PlotNo"), 100, QStringLiteral("[PlotNumber]"));
    m_list.AddColumn(QStringLiteral("Date"), 80, QStringLiteral("[Date]"));
    m_list.AddColumn(QStringLiteral("Species name"), 300, QStringLiteral("[SpeciesName]"));
    m_list.AddColumn(QStringLiteral("Cover"), 50, QStringLiteral("[Birdview]"));
    m_list.AddColumn(QStringLiteral("Abundance"), 80, QStringLiteral("[Abundance]"));
    m_list.AddColumn(QStringLiteral("Field name"), 300, QStringLiteral("[FieldName]"));
    m_list.AddColumn(QStringLiteral("Collection number"), 300, QStringLiteral("[CollectionNumber]"));
    kit::RegisterListViewCommands(*this, {"CSpeciesListView", "CSpeciesFormView", false, false});
    OnCommand(ID_REPLACE_SPECIES_NAME, [this] { ReplaceSpeciesName(); });
    OnUpdateCommand(ID_REPLACE_SPECIES_NAME, [this](CCmdUI& ui) { ui.Enable(ReplaceEnabled()); });
}

dao::Recordset* CSpeciesListView::ListRecordset(CKAVROBaseDoc& doc)
{
    return &doc.m_SpeciesSet;
}

const std::vector<Rule>& CSpeciesListView::HintRules()
{
    const std::vector<const char*> own = {"CSpeciesFormView", "CSpeciesListView"};
    const std::vector<const char*> plotDate = {
        "CRelevesFormView",   "CRelevesListView",   "CIndividualsFormView", "CIndividualsListView",
        "CHabitatsFormView",  "CHabitatsListView",  "CLandUsesFormView",    "CLandUsesListView",
        "CLowerPlantsFormView", "CLowerPlantsListView", "CAnimalsFormView", "CAnimalsListView",
        "CPhotographsFormView", "CPhotographsListView"};
    const std::vector<const char*> specimens = {"CSpecimensFormView", "CSpecimensListView"};
    const std::vector<const char*> taxa = {"CTaxaFormView", "CTaxaListView"};
    static const std::vector<Rule> rules = [&] {
        std::vector<Rule> r = listhints::PlotDateListRules(own, plotDate);
        r.insert(r.end(),
                 {
                     {specimens, {CH_CALL, CH_MOVE}, Reaction::FindExact, "[CollectionNumber]",
                      HintText::CollectionNumber},
                     {specimens, {CH_KEY}, Reaction::ReRead},
                     {taxa, {CH_MOVE}, Reaction::FindExactNoRepaint, "[SpeciesName]", HintText::SpeciesName},
                     {{}, {CH_KEY}, Reaction::ReRead, nullptr, HintText::None, 27},
                 });
        return r;
    }();
    return rules;
}

void CSpeciesListView::OnInitialUpdate()
{
    CKAVROBaseDoc* doc = Doc();
    if (!doc)
        return;
    m_list.m_pSet = &doc->m_SpeciesSet;
    CSpeciesSet& set = doc->m_SpeciesSet;
    CListViewFunctions::StartList(
        this, m_list, true,
        [&] {
            set.m_strSort = QStringLiteral("[PlotNumber],[Date],[SpeciesName]");
            set.Open();
            // Start near the plot and date another view shows.
            CListViewFunctions::StartNearOpenSet(set, {&doc->m_PlotsSet, &doc->m_HabitatsSet, &doc->m_LandUsesSet,
                                                 &doc->m_RelevesSet, &doc->m_IndividualsSet});
        },
        [this] { CListViewFunctionsBB::NewOrCopyRecord(3, this, m_list); });
}

void CSpeciesListView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!sender || !pHint || !m_list.m_pSet || !m_list.m_pSet->IsOpen())
        return;
    try {
        if (hint == CH_SP_NAME && (sender->inherits("CSpecimensFormView") || sender->inherits("CSpecimensListView"))) {
            m_list.m_pSet->m_strFilter = pHint->m_strFilter;
            m_strNewSpeciesName = pHint->m_strSpeciesName;
            m_strExpectedFieldName = pHint->m_strFurtherText;
            CListViewFunctions::RefreshAfterMove(true, true, this, m_list);
            return;
        }
        listhints::ReactToHint(HintRules(), this, m_list, sender, hint, pHint);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

bool CSpeciesListView::ReplaceEnabled() const
{
    const dao::Recordset* set = m_list.m_pSet;
    if (m_strNewSpeciesName.isEmpty() || !set || !set->IsOpen() || set->IsBOF() || set->IsEOF())
        return false;
    return set->GetFieldValue(QStringLiteral("[FieldName]")).ToText().trimmed() == m_strExpectedFieldName;
}

void CSpeciesListView::ReplaceSpeciesName()
{
    dao::Recordset* set = m_list.m_pSet;
    if (!set || !set->IsOpen() || set->IsBOF() || set->IsEOF())
        return;
    if (set->GetFieldValue(QStringLiteral("[FieldName]")).ToText().trimmed() != m_strExpectedFieldName) {
        ui::Message(QStringLiteral("Error: The record has not the correct field name.\n"
                                   "Do you have chanced the filter expression?\nCheck and try again."));
        return;
    }
    set->Edit();
    set->SetFieldValue(QStringLiteral("[SpeciesName]"), dao::Value(m_strNewSpeciesName));
    set->Update();
    CListViewFunctions::RefreshAfterMove(false, false, this, m_list);
    CZelle hint;
    hint.m_varBookmark = set->GetBookmark();
    hint.m_nRecordID = set->GetFieldValue(QStringLiteral("[ID]")).ToLong();
    hint.m_strPlotNumber = set->GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
    hint.m_strDate = set->GetFieldValue(QStringLiteral("[Date]")).ToText();
    hint.m_strSpeciesName = m_strNewSpeciesName;
    if (GetDocument())
        GetDocument()->UpdateAllViews(this, CH_EDIT_ONE, &hint);
}
