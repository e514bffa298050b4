#include "PlotsListView.h"

#include "PlotDeletion.h"
#include "PlotsFormView.h"
#include "analyse/listtools/ListSelectedFields.h"
#include "analyse/listtools/ListTools.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "workspace/FrameServices.h"
#include "listview/ListViewFunctions.h"
#include "listview/ListViewFunctionsBB.h"
#include "ObservatoryLists.h"
#include "views/LinkedRecords.h"

#include "dao/Error.h"
#include "functions/CommonFunctions.h"
#include "framework/MDIChildWnd.h"
#include "framework/RecordPositioning.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QMouseEvent>

namespace {


// The views whose moves, filters and calls carry a plot number the list follows.
constexpr const char* kPlotLinkedViews[] = {
    "CRelevesFormView", "CRelevesListView", "CSpeciesFormView", "CSpeciesListView",
    "CIndividualsFormView", "CIndividualsListView", "CHabitatsFormView", "CHabitatsListView",
    "CLandUsesFormView", "CLandUsesListView", "CPhotographsFormView", "CPhotographsListView"};

// Commands refused while any table holds unsaved changes.
constexpr int kUnsavedBlocked[] = {
    57665, 33308, 33204, 33087, 33243, 33017, 32913, 32885, 33238, 33637, 33636, 33635, 33634,
    33465, 33119, 33165, 32808, 32809, 32810, 32962, 32963, 33509, 32960, 32961, 32910};

// True when the view's class or one of its bases has the name (without namespace).
bool IsViewClass(const CView* v, const char* name)
{
    for (const QMetaObject* mo = v ? v->metaObject() : nullptr; mo; mo = mo->superClass())
        if (linked::BareClassName(mo->className()) == QLatin1String(name))
            return true;
    return false;
}

} // namespace

CPlotsListView::CPlotsListView()
{
    SetCaption(QStringLiteral("Plots (List) "));
    SetDoubleClickCommand(32980, true);
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp]"));
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp_2]"));
    m_list.AddColumn(QStringLiteral("PlotNo"), 100, QStringLiteral("[PlotNumber]"));
    m_list.AddColumn(QStringLiteral("Date"), 80, QStringLiteral("[Date]"));
    m_list.AddColumn(QStringLiteral("Administration unit"), 150, QStringLiteral("[AdministrationUnit]"));
    m_list.AddColumn(QStringLiteral("   Latitude"), 90, QStringLiteral("[LatiDecimalDegreeCenterPoint]"));
    m_list.AddColumn(QStringLiteral("   Longitude"), 90, QStringLiteral("[LongDecimalDegreeCenterPoint]"));
    m_list.AddColumn(QStringLiteral("   Locality"), 190, QStringLiteral("[Locality]"));
    RegisterPlotsCommands();
}

dao::Recordset* CPlotsListView::ListRecordset(CKAVROBaseDoc& doc)
{
    return &doc.m_PlotsSet;
}

void CPlotsListView::OnInitialUpdate()
{
    CKAVROBaseDoc* doc = Doc();
    if (!doc)
        return;
    ui::WaitCursor wait;
    CPlotsSet& set = doc->m_PlotsSet;
    m_list.m_pSet = &set;
    try {
        CStammDatenFunktionen::EnsureDefaultRecords();
        if (!set.IsOpen()) {
            if (!CStammDatenFunktionen::OpenWithStoredCriteria(&set, QStringLiteral("PlotNumber")))
                return;
            // Start on the plot that another view of the document shows.
            for (dao::Recordset* other : std::initializer_list<dao::Recordset*>{
                     &doc->m_RelevesSet, &doc->m_SpeciesSet, &doc->m_IndividualsSet, &doc->m_HabitatsSet,
                     &doc->m_LandUsesSet}) {
                if (other->IsOpen() && !other->IsBOF() && !other->IsEOF()) {
                    FindRecordByKeyOrNearest(set, other->GetFieldValue(QStringLiteral("[PlotNumber]")).ToText(),
                                             QStringLiteral("[PlotNumber]"));
                    break;
                }
            }
        }
        if (set.IsBOF() && set.IsEOF()) {
            CListViewFunctionsBB::NewOrCopyRecord(3, this, m_list);
            if (set.IsBOF() && set.IsEOF())
                return;
        }
        if (set.IsBOF() || set.IsEOF())
            set.MoveFirst();
        const dao::Bookmark here = set.GetBookmark();
        set.MoveLast();
        set.SetBookmark(here);
        m_list.varSelectedRow = here;
        m_list.m_lRecordCount = set.GetRecordCount();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    CListViewFunctions::RefreshAfterMove(false, true, this, m_list);
}

void CPlotsListView::Refill(bool full)
{
    dao::Recordset& set = *m_list.m_pSet;
    if (set.IsBOF() || set.IsEOF()) {
        if (set.GetRecordCount() == 0)
            return;
        set.MoveFirst();
    }
    m_list.varSelectedRow = set.GetBookmark();
    m_list.m_lRecordCount = set.GetRecordCount();
    CListViewFunctions::RefreshAfterMove(false, full, this, m_list);
}

void CPlotsListView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!sender || !pHint || !m_list.m_pSet || !m_list.m_pSet->IsOpen())
        return;
    if (IsViewClass(sender, "CPlotsFormView") || IsViewClass(sender, "CPlotsListView")) {
        if (!pHint->m_pRecordsetClass)
            pHint->m_pRecordsetClass = m_list.m_pSet->ClassName();
        CRecordListView::OnUpdate(sender, hint, pHint);
        return;
    }
    for (const char* name : kPlotLinkedViews) {
        if (!IsViewClass(sender, name))
            continue;
        if (hint == CH_MOVE || hint == CH_FILTER || hint == CH_SORT || hint == CH_COPY || hint == CH_DEL
            || hint == CH_CALL) {
            if (MoveBlocked(true))
                return;
            try {
                FindRecordByKeyOrNearest(*m_list.m_pSet, pHint->m_strPlotNumber, QStringLiteral("[PlotNumber]"));
                Refill(true);
            } catch (const dao::Error& e) {
                ui::Message(e.Description());
            }
        }
        return;
    }
}

void CPlotsListView::ActivatePlotsFormView()
{
    CDocument* doc = GetDocument();
    if (!doc)
        return;
    for (CView* v : doc->GetViews()) {
        if (IsViewClass(v, "CPlotsFormView")) {
            if (CMDIChildWnd* frame = v->GetParentFrame())
                frame->SetActiveView(v);
            return;
        }
    }
}

void CPlotsListView::OnDeleteRecord()
{
    dao::Recordset* set = m_list.m_pSet;
    if (!set || !set->IsOpen() || set->GetRecordCount() == 0 || MoveBlocked(false))
        return;
    CListViewFunctions::TrySetBookmark(*set, m_list.varSelectedRow);
    const QString plot = set->GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
    if (!plots::ConfirmPlotDeletion(this, plot))
        return;
    CListViewFunctions::DeleteCurrentRecord(this, m_list);
}

void CPlotsListView::OnRandomSelection()
{
    dao::Recordset* set = m_list.m_pSet;
    if (!set || !set->IsOpen() || set->GetRecordCount() == 0 || MoveBlocked(false))
        return;
    CListViewFunctions::TrySetBookmark(*set, m_list.varSelectedRow);
    const int32_t id = set->GetFieldValue(QStringLiteral("[ID]")).ToLong();
    CPlotsSet second;
    if (!CCommonFunctions::RandomSelection(*set, second))
        return;
    if (!FindRecordById(*set, id, false) && set->GetRecordCount() > 0)
        set->MoveFirst();
    Refill(false);
    CListViewFunctions::Broadcast(this, m_list, CH_EDIT_MANY);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

void CPlotsListView::RegisterPlotsCommands()
{
    auto set = [this]() -> CPlotsSet* { return dynamic_cast<CPlotsSet*>(m_list.m_pSet); };
    OnCommand(listcmd::ID_DELETE_RECORD, [this] { OnDeleteRecord(); });
    OnUpdateCommand(listcmd::ID_EXTENDED_FILTER, [](CCmdUI& ui) { ui.Enable(false); });
    OnCommand(33040, [this] {
        CTableau result;
        if (m_list.m_pSet)
            ListSelectedFields(*m_list.m_pSet, result, GetDocument(), this);
    });
    OnCommand(33119, [this] { ListMissingEntries(this, GetDocument(), m_list.m_pSet); });
    OnCommand(33465, [this] { ListLengthOfFieldEntries(m_list.m_pSet, GetDocument(), this); });
    OnCommand(32913, [this] { CreateFileForFilter(this, GetDocument(), m_list.m_pSet); });
    for (auto [id, list] : {std::pair{33499, &observatory::lists::ListAnnualsPerennialsPerObservatory},
                            std::pair{33503, &observatory::lists::ListAnnualsPerennialsPerPlot}})
        OnCommand(id, [this, set, list = list] { if (CPlotsSet* p = set()) observatory::lists::Guarded([&] { list(*p, this, GetDocument()); }); });
    auto googleEarth = [this, set](bool all, bool ask) {
        CPlotsSet* plots = set();
        if (!plots || !plots->IsOpen() || plots->GetRecordCount() == 0)
            return;
        if (ask && !CPlotsFormView::ConfirmGoogleEarth(this, all, 60))
            return;
        CListViewFunctions::TrySetBookmark(*plots, m_list.varSelectedRow);
        if (all)
            CPlotsFormView::ShowAllPlotsInGoogleEarth(*plots);
        else
            CPlotsFormView::ShowCurrentPlotInGoogleEarth(*plots);
    };
    OnCommand(33634, [googleEarth] { googleEarth(false, true); });
    OnCommand(33635, [googleEarth] { googleEarth(false, false); });
    OnCommand(33636, [googleEarth] { googleEarth(true, true); });
    OnCommand(33637, [googleEarth] { googleEarth(true, false); });
    OnCommand(33660, [] {
        if (CWorkspace* app = CWorkspace::Get())
            app->ShowHelpTopic(QStringLiteral("PlotsListView.htm"));
    });
    OnCommand(33308, [] {
        if (CWorkspace* app = CWorkspace::Get(); app && app->MainFrame())
            app->MainFrame()->CloseViewOfClass(QStringLiteral("CPlotsListView"));
    });
    OnCommand(33051, [this] { ActivatePlotsFormView(); });
    OnCommand(listcmd::ID_RANDOM_SELECTION, [this] { OnRandomSelection(); });
    for (int id : kUnsavedBlocked)
        OnUpdateCommand(id, [this, id](CCmdUI& ui) {
            const bool blocked = MoveBlocked(true, true);
            if (id == listcmd::ID_NEW_RECORD || id == listcmd::ID_COPY_RECORD)
                ui.Enable(!blocked && NewAndCopyEnabled());
            else
                ui.Enable(!blocked);
        });
    for (int id : {int(listcmd::ID_JUMP), int(listcmd::ID_JUMP_REPEAT)})
        OnUpdateCommand(id, [this](CCmdUI& ui) {
            if (MoveBlocked(true, true))
                ui.Enable(false);
        });
    auto moveState = [this](bool forward) {
        return [this, forward](CCmdUI& ui) {
            dao::Recordset* s = m_list.m_pSet;
            bool can = s && s->IsOpen() && s->GetRecordCount() > 0 && !MoveBlocked(true, true);
            if (can) {
                CListViewFunctions::TrySetBookmark(*s, m_list.varSelectedRow);
                const long pos = s->GetAbsolutePosition();
                can = forward ? pos + 1 < s->GetRecordCount() : pos > 0;
            }
            ui.Enable(can);
        };
    };
    OnUpdateCommand(listcmd::ID_RECORD_FIRST, moveState(false));
    OnUpdateCommand(listcmd::ID_RECORD_PREV, moveState(false));
    OnUpdateCommand(listcmd::ID_RECORD_LAST, moveState(true));
    OnUpdateCommand(listcmd::ID_RECORD_NEXT, moveState(true));
}
