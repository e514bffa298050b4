#include "SpecimensListView.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"
#include "views/RecordListKit.h"

#include "dao/Error.h"
#include "framework/MDIChildWnd.h"
#include "framework/RecordPositioning.h"
#include "platform/Host.h"
#include "schema/SpeciesSet.h"
#include "schema/SpecimensSet.h"
#include "schema/TaxaSet.h"
#include "tableau/Zelle.h"

#include <QMouseEvent>

using listhints::HintText;
using listhints::Reaction;
using listhints::Rule;

CSpecimensListView::CSpecimensListView()
{
    SetCaption(QStringLiteral("Specimens (information about collected specimens) "));
    SetDoubleClickCommand(33023);
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp]"));
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp_2]"));
    m_list.AddColumn(QStringLiteral("Coll. number"), 100, QStringLiteral("[CollectionNumber]"));
    m_list.AddColumn(QStringLiteral("Date"), 80, QStringLiteral("[ChangeDate]"));
    m_list.AddColumn(QStringLiteral("Species name"), 300, QStringLiteral("[SpeciesName]"));
    kit::RegisterListViewCommands(*this, {"CSpecimensListView", "CSpecimensFormView", false, false});
    // New, copy and the extended filter belong to the form.
    for (int id : {listcmd::ID_NEW_RECORD, listcmd::ID_COPY_RECORD, listcmd::ID_EXTENDED_FILTER})
        OnUpdateCommand(id, [](CCmdUI& ui) { ui.Enable(false); });
    // Search previous has no rule here: it stays enabled beside unsaved edits.
    OnUpdateCommand(listcmd::ID_SEARCH_PREV, [](CCmdUI& ui) { ui.Enable(); });
}

dao::Recordset* CSpecimensListView::ListRecordset(CKAVROBaseDoc& doc)
{
    return &doc.m_SpecimensSet;
}

const std::vector<Rule>& CSpecimensListView::HintRules()
{
    const std::vector<const char*> own = {"CSpecimensFormView", "CSpecimensListView"};
    const std::vector<const char*> names = {"CIndividualsFormView", "CIndividualsListView", "CTaxaFormView",
                                            "CTaxaListView"};
    static const std::vector<Rule> rules = {
        {own, {CH_KEY, CH_EDIT_ONE, CH_MOVE}, Reaction::RefreshInPlace},
        {own, {CH_DEL}, Reaction::AfterDelete},
        {own, {CH_COPY, CH_FILTER, CH_SORT, CH_EDIT_MANY, CH_CALL, CH_CALL_PH}, Reaction::KeepRowCurrent},
        {names, {CH_MOVE, CH_DEL, CH_COPY, CH_FILTER, CH_SORT}, Reaction::FollowKey, "[SpeciesName]",
         HintText::SpeciesName},
        {{}, {CH_KEY}, Reaction::ReRead, nullptr, HintText::None, 27},
    };
    return rules;
}

void CSpecimensListView::OnInitialUpdate()
{
    CKAVROBaseDoc* doc = Doc();
    if (!doc)
        return;
    m_list.m_pSet = &doc->m_SpecimensSet;
    CSpecimensSet& set = doc->m_SpecimensSet;
    ui::WaitCursor wait;
    try {
        if (!set.IsOpen()) {
            set.m_strFilter.clear();
            set.m_strSort = QStringLiteral("[CollectionNumber],[ChangeDate],[ID]");
            set.Open();
            if (doc->m_SpeciesSet.IsOpen() && !doc->m_SpeciesSet.IsBOF() && !doc->m_SpeciesSet.IsEOF()) {
                const QString number = doc->m_SpeciesSet.m_CollectionNumber;
                if (!number.isEmpty())
                    FindRecordByKeyOrNearest(set, number, QStringLiteral("[CollectionNumber]"));
                else
                    FindRecordByKeyOrNearest(set, doc->m_SpeciesSet.m_SpeciesName, QStringLiteral("[SpeciesName]"));
            } else if (doc->m_TaxaSet.IsOpen() && !doc->m_TaxaSet.IsBOF() && !doc->m_TaxaSet.IsEOF()) {
                FindRecordByKeyOrNearest(set, doc->m_TaxaSet.m_SpeciesName, QStringLiteral("[SpeciesName]"));
            }
        }
        if (set.IsBOF() && set.IsEOF())
            ui::Message(QStringLiteral("Error 492760: no record"), ui::Buttons::Ok, ui::Icon::None,
                        QString::fromLatin1(CWorkspace::kProgramName));
        CListViewFunctions::StartOnCurrentRecord(m_list);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    CListViewFunctions::RefreshAfterMove(false, true, this, m_list);
}

void CSpecimensListView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!sender || !pHint || !m_list.m_pSet || !m_list.m_pSet->IsOpen())
        return;
    try {
        dao::Recordset& set = *m_list.m_pSet;
        if (sender->inherits("CSpeciesFormView") || sender->inherits("CSpeciesListView")) {
            if (hint == CH_MOVE || hint == CH_DEL || hint == CH_COPY || hint == CH_FILTER || hint == CH_SORT) {
                if (!pHint->m_strCollectionNumber.isEmpty())
                    FindRecordByKeyOrNearest(set, pHint->m_strCollectionNumber, QStringLiteral("[CollectionNumber]"));
                else
                    FindRecordByKeyOrNearest(set, pHint->m_strSpeciesName, QStringLiteral("[SpeciesName]"));
                if (!set.IsBOF() && !set.IsEOF())
                    m_list.varSelectedRow = set.GetBookmark();
                CListViewFunctions::RefreshAfterMove(false, false, this, m_list);
                InvalidateAll();
            } else if (hint == CH_CALL_SM) {
                set.Requery();
                m_list.m_lRecordCount = set.GetRecordCount();
                if (set.FindFirst("[CollectionNumber]=" + dao::QuoteText(pHint->m_strCollectionNumber)))
                    m_list.varSelectedRow = set.GetBookmark();
                else if (!set.IsBOF() && !set.IsEOF())
                    m_list.varSelectedRow = set.GetBookmark();
                CListViewFunctions::RefreshAfterMove(false, true, this, m_list);
                InvalidateAll();
            }
            return;
        }
        listhints::ReactToHint(HintRules(), this, m_list, sender, hint, pHint);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}
