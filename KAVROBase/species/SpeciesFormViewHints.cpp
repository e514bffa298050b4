// How the species form follows the other views of the document, and the link buttons of
// its header bar.
#include "SpeciesFormView.h"

#include "analyse/view/AnalyseView.h"
#include "analyse/view/SendResult.h"
#include "workspace/Workspace.h"
#include "workspace/FrameServices.h"
#include "framework/DocTemplate.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"
#include "views/LinkedRecords.h"

#include "dao/Error.h"
#include "framework/MDIChildWnd.h"
#include "framework/RecordPositioning.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/SpeciesSet.h"
#include "schema/SpecimensSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

void CSpeciesFormView::ShowNearestRecord(const CZelle& hint)
{
    if (kit::SeekNearest(*this, hint.m_strPlotNumber, hint.m_strDate) != kit::Seek::NoSet)
        ShowRecord();
}

void CSpeciesFormView::ShowRecordAtBookmark(dao::Bookmark bookmark)
{
    // A record that is gone leaves the form on the record it shows.
    if (kit::SeekBookmark(*this, bookmark) != kit::Seek::NoSet)
        ShowRecord();
}

void CSpeciesFormView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!sender || !pHint || !m_pSet || !m_bInitialised || !m_pSet->IsOpen())
        return;
    if (TakeInputModeHint(m_header, m_bInputMode, hint, *pHint))
        return;
    auto atHint = [&] {
        if (pHint->m_varBookmark)
            ShowRecordAtBookmark(*pHint->m_varBookmark);
    };
    auto byId = [&](bool pickList) {
        const int32_t id = !m_pSet->IsBOF() && !m_pSet->IsEOF() ? m_pSet->m_ID : -1;
        m_pSet->Requery();
        if (id >= 0 && FindRecordById(*m_pSet, id, true)) {
            m_strRecordCount = QString::number(m_pSet->GetRecordCount());
            m_varBookmark = m_pSet->GetBookmark();
            ShowRecord();
        }
        if (pickList) {
            const int32_t pick = !m_pPickList->IsBOF() && !m_pPickList->IsEOF() ? m_pPickList->m_ID : -1;
            m_pPickList->Requery();
            if (pick >= 0)
                FindRecordById(*m_pPickList, pick, true);
        }
    };
    auto called = [&] {
        if (pHint->m_bSecondMark) {
            m_pSet->Requery();
            m_strRecordCount = QString::number(m_pSet->GetRecordCount());
        }
        // A plot without species records shows the first record of the set, where the link
        // put it.
        if (!pHint->m_strPlotNumber.isEmpty() && m_pSet->GetRecordCount() > 0
            && !m_pSet->FindFirst(QStringLiteral("[PlotNumber]=") + dao::QuoteText(pHint->m_strPlotNumber))) {
            m_pSet->MoveFirst();
            KitBookmark() = m_pSet->GetBookmark();
            ShowRecord();
        } else {
            ShowNearestRecord(*pHint);
        }
        if (m_strSpeciesName == QLatin1String("new"))
            if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SPECIES_NAME))) {
                e->setFocus(Qt::OtherFocusReason);
                e->selectAll();
            }
    };
    try {
        if (kit::SenderIs(sender, {"CSpeciesListView"})) {
            if (hint == CH_MOVE) {
                atHint();
            } else if (kit::IsCode(hint, {CH_FILTER, CH_DEL})) {
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
                atHint();
            } else if (hint == CH_SORT) {
                KitSetSortLine(CStammDatenFunktionen::SortDescription(m_pSet));
                atHint();
            } else if (kit::IsCode(hint, {CH_EDIT_ONE, CH_EDIT_MANY})) {
                ShowRecord();
            }
        } else if (kit::SenderIs(sender, {"CPlotsFormView", "CPlotsListView"})) {
            if (hint == CH_CALL) {
                called();
            } else if (kit::IsCode(hint, {CH_KEY, CH_DEL, CH_FILTER, CH_SORT, CH_COPY, CH_EDIT_MANY})) {
                if (kit::RequeryDroppingEmptyFilter(*m_pSet)) {
                    m_pSet->AddNew();
                    FillRecordFromForm(*m_pSet, 3);
                    m_pSet->Update();
                    m_pSet->Requery();
                }
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                ShowNearestRecord(*pHint);
                update();
            } else if (kit::IsCode(hint, {CH_MOVE, CH_EDIT_ONE})) {
                ShowNearestRecord(*pHint);
            }
        } else if (kit::SenderIs(sender, {"CRelevesFormView", "CRelevesListView"})) {
            // The relevé header is read from [Releves] at each display: the species set
            // only moves, and no table gets a record here.
            if (kit::IsCode(hint, {CH_MOVE, CH_FILTER, CH_COPY, CH_DEL, CH_KEY})) {
                ShowNearestRecord(*pHint);
            } else if (hint == CH_CALL) {
                called();
            } else if (kit::IsCode(hint, {CH_EDIT_ONE, CH_EDIT_MANY})) {
                byId(false);
            } else if (hint == CH_HOTKEYS) {
                Profile profile;
                m_hotKeys = {profile.GetString("HotKeyValues", "ValueOne", "0.01"),
                             profile.GetString("HotKeyValues", "ValueTwo", "0.05"),
                             profile.GetString("HotKeyValues", "ValueThree", "0.75")};
            }
        } else if (kit::SenderIs(sender, {"CWorkNamesFormView", "CWorkNamesListView"})) {
            if (kit::IsCode(hint, {CH_KEY, CH_COPY, CH_EDIT_MANY, CH_DEL})) {
                byId(true);
            } else if (hint == CH_EDIT_ONE) {
                const int32_t pick = !m_pPickList->IsBOF() && !m_pPickList->IsEOF() ? m_pPickList->m_ID : -1;
                m_pPickList->Requery();
                if (pick >= 0)
                    FindRecordById(*m_pPickList, pick, true);
            } else if (hint == CH_MOVE) {
                FindRecordByKeyOrNearest(*m_pSet, pHint->m_strSpeciesName, QStringLiteral("[SpeciesName]"));
                if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
                    m_varBookmark = m_pSet->GetBookmark();
                ShowRecord();
            }
        } else if (kit::SenderIs(sender, {"CSpecimensFormView", "CSpecimensListView"})) {
            const bool form = sender->inherits("CSpecimensFormView");
            if (form && kit::IsCode(hint, {CH_KEY, CH_EDIT_MANY})) {
                const int32_t id = !m_pSet->IsBOF() && !m_pSet->IsEOF() ? m_pSet->m_ID : -1;
                m_pSet->Requery();
                if (id >= 0 && FindRecordById(*m_pSet, id, true)) {
                    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                    m_varBookmark = m_pSet->GetBookmark();
                    ShowRecord();
                } else {
                    ui::Message(QStringLiteral("Error 751500: Impossible case"));
                }
            } else if (hint == CH_MOVE || (form && kit::IsCode(hint, {CH_FILTER, CH_CALL, CH_SORT}))) {
                const QString n = pHint->m_strCollectionNumber;
                if (!n.isEmpty() && m_pSet->FindFirst("[CollectionNumber]=" + dao::QuoteText(n) + " OR [2ndCollNumber]="
                                                      + dao::QuoteText(n)))
                    m_varBookmark = m_pSet->GetBookmark();
                ShowRecordAtBookmark(m_varBookmark);
            }
        } else if (kit::SenderIs(sender, {"CHabitatsFormView", "CHabitatsListView", "CLandUsesFormView",
                                    "CLandUsesListView", "CIndividualsFormView", "CIndividualsListView",
                                    "CLowerPlantsFormView", "CLowerPlantsListView", "CAnimalsFormView",
                                    "CAnimalsListView", "CPhotographsFormView", "CPhotographsListView"})) {
            if (kit::IsCode(hint, {CH_MOVE, CH_CALL}))
                ShowNearestRecord(*pHint);
        } else if (kit::SenderIs(sender, {"CTaxaFormView", "CTaxaListView"})) {
            if (hint == CH_MOVE) {
                if (m_pSet->FindFirst("[SpeciesName]=" + dao::QuoteText(pHint->m_strSpeciesName)))
                    m_varBookmark = m_pSet->GetBookmark();
                ShowRecordAtBookmark(m_varBookmark);
            }
        } else if (hint == CH_KEY && pHint->m_nSeventh == 27) {
            byId(true);
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CSpeciesFormView::ShowInAnalysesView(CZelle& hint)
{
    SendResultToAnalyseView(&hint, GetDocument(), this);
}

void CSpeciesFormView::OpenOrActivateView(CZelle& hint, CDocTemplate& templ, const char* viewClass, int code)
{
    CDocument* doc = GetDocument();
    CWorkspace* app = CWorkspace::Get();
    CFrameServices* main = app ? app->MainFrame() : nullptr;
    if (!doc || !main)
        return;
    CView* target = nullptr;
    for (CView* v : doc->GetViews())
        if (v->inherits(viewClass))
            target = target ? target : v;
    if (!target)
        target = main->OpenOrActivateView(templ, false);
    else if (CMDIChildWnd* frame = target->GetParentFrame())
        frame->ActivateFrame();
    if (!target)
        return;
    if (code == CH_CALL && qobject_cast<CAnalyseView*>(target)) {
        SendResultToAnalyseView(&hint, doc, this);
        return;
    }
    doc->UpdateAllViews(this, code, &hint);
}

void CSpeciesFormView::OnLinkButton(int id)
{
    CWorkspace* app = CWorkspace::Get();
    if (!app || !m_pDoc)
        return;
    if (OpenHeaderLink(this, *m_pDoc, id, FormViewHeaderBar::IDC_LINK_SPECIES, m_strPlotNumber, m_strDate,
                       m_strSpeciesName, {FormViewHeaderBar::IDC_LINK_INDIVIDUALS}, m_bInputMode))
        return;
    if (id == IDC_SPECIMENS) {
        UpdateData(true);
        const QString number = m_strCollectionNumber.trimmed();
        if (number.isEmpty()) {
            ui::Message(QStringLiteral("The entry in dialog field named [Collection number] ist empty.\n"
                                       "It ist impossible to link the record with a record in table [Specimens]."));
            return;
        }
        CZelle hint;
        hint.m_strCollectionNumber = number;
        hint.m_pRecordsetClass = CSpeciesSet::kClassName;
        try {
            CSpecimensSet specimens;
            specimens.m_strFilter = QStringLiteral("[CollectionNumber]=") + dao::QuoteText(number);
            specimens.Open();
            if (specimens.IsEOF()) {
                if (ui::Message(QStringLiteral("For this collection number exists no detail.\n"
                                               "Do want a new record in table [Specimens]?\n"),
                                ui::Buttons::OkCancel, ui::Icon::None, QStringLiteral("No record"))
                    != ui::Answer::Ok)
                    return;
                AddSpecimenIfMissing(number);
                hint.m_bSecondMark = true;
            }
        } catch (const dao::Error& e) {
            ui::Message(e.Description());
            return;
        }
        app->SetSplitFlag(SplitTable::Specimens, true);
        CDocTemplate* templ = app->Template(Tpl::SpecimensForm);
        CFrameServices* main = app->MainFrame();
        if (!templ || !main || !main->OpenOrActivateView(*templ, false))
            return;
        m_pDoc->UpdateAllViews(this, CH_CALL_SM, &hint);
        return;
    }
    if (id == IDC_TAXA) {
        CTaxaSet& taxa = m_pDoc->m_TaxaSet;
        try {
            taxa.m_strSort = QStringLiteral("[SpeciesName]");
            taxa.IsOpen() ? taxa.Requery() : taxa.Open();
            if (taxa.IsEOF() || !taxa.FindFirst("[SpeciesName]=" + dao::QuoteText(m_strSpeciesName))) {
                ui::Message(QStringLiteral("There is no information about this species name."));
                return;
            }
        } catch (const dao::Error& e) {
            ui::Message(e.Description());
            return;
        }
        CDocTemplate* templ = app->Template(Tpl::TaxaForm);
        if (!templ)
            return;
        CZelle hint;
        hint.m_strSpeciesName = m_strSpeciesName;
        hint.m_nRecordID = taxa.m_ID;
        hint.m_pRecordsetClass = CSpeciesSet::kClassName;
        OpenOrActivateView(hint, *templ, "CTaxaFormView", CH_MOVE);
    }
}
