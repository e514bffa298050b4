/*
 * Shows the records of one kind of term as a list, through a shared base and two thin views for
 * plain and extended kinds. The constructor takes the kind from the workspace and builds columns
 * and commands from its row; without a fitting kind the list stays inert, which is why later
 * methods test m_kind. The initial update sets the sort order before the base class sets up the
 * list, and later changes arrive as hints in OnUpdate.
 */
#include "DefTermsListView.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "workspace/FrameServices.h"
#include "listview/ListViewFunctions.h"
#include "listview/ListViewFunctionsBB.h"
#include "views/RecordListKit.h"

#include "dao/Error.h"
#include "framework/MDIChildWnd.h"
#include "platform/Host.h"
#include "tableau/Zelle.h"
#include "services/StammDatenFunktionen.h"

#include <QMouseEvent>

using namespace defterms;

CDefTermsListBase::CDefTermsListBase(bool extended)
{
    CWorkspace* app = CWorkspace::Get();
    m_kind = FindKind(app ? app->DefTermsKind() : 0);
    // Kinds 20 to 22 belong to the extended list and the others to the plain one; a mismatch is
    // handled like an unknown kind.
    if (m_kind && m_kind->extended != extended)
        m_kind = nullptr;
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp]"));
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp_2]"));
    if (!m_kind) {
        ui::Message(extended ? QStringLiteral("Error 743813: Something to do!")
                             : QStringLiteral("Error 743713: Something to do!"));
        // Leaves before any command is registered, so the handlers below can use m_kind without
        // testing it.
        return;
    }
    if (extended) {
        m_list.AddColumn(QStringLiteral("English term"), 300, QStringLiteral("[EnglishTerm]"));
        m_list.AddColumn(QStringLiteral("German term"), 300, QStringLiteral("[GermanTerm]"));
        m_list.AddColumn(QStringLiteral("French term"), 300, QStringLiteral("[FrenchTerm]"));
        m_list.AddColumn(QStringLiteral("Description"), 300, QStringLiteral("[ShortDescription]"));
    } else {
        // Countries have one caption and get one column; families get two, Family and Order, each
        // 180 wide.
        for (const ListColumn& c : m_kind->columns)
            if (c.caption)
                m_list.AddColumn(QString::fromLatin1(c.caption), c.width, QString::fromLatin1(c.field));
    }
    kit::RegisterListTools(*this);
    // The commands that change, filter, sort, search or read the whole set, and the
    // database and close commands, wait for the form's unsaved edits.
    for (int id : {57665, 33308, 33204, 33087, 33243, 33017, 32809, 32885, 32910, 32912, 32913, 32960,
                   32961, 32962, 32963, 33119, 33165, 33238, 33465, 33509})
        OnUpdateCommand(id, [this](CCmdUI& ui) {
            // Disables but never enables, so with nothing unsaved the state set elsewhere stands.
            if (GetDocument() && GetDocument()->HasUnsavedChanges(true))
                ui.Enable(false);
        });
    // Deleting from the list keeps the default record and the terms in use.
    OnCommand(listcmd::ID_DELETE_RECORD, [this] { DeleteRecord(); });
    OnCommand(33308, [this] {
        if (CWorkspace* a = CWorkspace::Get(); a && a->MainFrame())
            a->MainFrame()->CloseViewOfClass(QString::fromLatin1(ClassName()));
    });
    // The document's views may sit in several frames; comparing frames keeps the switch to the
    // form inside this window.
    OnCommand(33051, [this] {
        if (CMDIChildWnd* frame = GetParentFrame(); frame && GetDocument())
            for (CView* v : GetDocument()->GetViews())
                if (v->inherits(FormClass()) && v->GetParentFrame() == frame)
                    frame->SetActiveView(v, true);
    });
    if (!extended)
        OnCommand(33660, [this] {
            if (m_kind->kind == 19)
                ui::Message(QStringLiteral("Error 649854: Something to do!"));
            if (CWorkspace* a = CWorkspace::Get())
                a->ShowHelpTopic(m_kind->kind == 19 ? QStringLiteral("Introduction.htm")
                                                    : QString::fromLatin1(m_kind->helpPage));
        });
}

dao::Recordset* CDefTermsListBase::ListRecordset(CKAVROBaseDoc& doc)
{
    return m_kind ? DocumentSet(doc, *m_kind) : nullptr;
}

void CDefTermsListBase::OnInitialUpdate()
{
    if (!m_kind) {
        ui::Message(inherits("CDefTermsExtListView") ? QStringLiteral("Error 833713: Something to do!")
                                                     : QStringLiteral("Error 730713: Something to do!"));
        return;
    }
    // Has to come before the base call below. A set that is already open keeps its order.
    if (CKAVROBaseDoc* doc = Doc())
        if (dao::Recordset* set = DocumentSet(*doc, *m_kind); set && !set->IsOpen())
            set->m_strSort = QString::fromLatin1(m_kind->listSort);
    CRecordListView::OnInitialUpdate();
    // A table without records (a read-only file the form could not give its default
    // record): the plain list asks the engine for a new record, the extended one says so.
    if (m_list.m_pSet && m_list.m_pSet->IsOpen() && m_list.m_pSet->GetRecordCount() == 0) {
        if (m_kind->extended)
            ui::Message(QStringLiteral("Error 592876: no record"));
        else
            CListViewFunctionsBB::NewOrCopyRecord(3, this, m_list);
    }
}

void CDefTermsListBase::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    if (activate && m_kind) {
        if (CMDIChildWnd* frame = GetParentFrame())
            frame->setWindowTitle(QString::fromLatin1(m_kind->listCaption));
        // The constructor reads this same number, so it has to follow the list the user activates.
        if (CWorkspace* app = CWorkspace::Get())
            app->SetDefTermsKind(m_kind->kind);
    }
    CRecordListView::OnActivateView(activate, activated, deactivated);
}

void CDefTermsListBase::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!m_kind || !pHint || !m_list.m_pSet || !m_list.m_pSet->IsOpen())
        return;
    // Genera follow changes of families, and families those of orders: a changed parent record
    // refreshes the whole list. If moving is blocked, the hint goes to the base class instead.
    if (m_kind->parentClass && pHint->IsRecordsetClass(m_kind->parentClass)
        && (hint == CH_KEY || hint == CH_DEL || hint == CH_COPY || hint == CH_EDIT_ONE) && !MoveBlocked(true)) {
        try {
            CListViewFunctions::RefreshAfterMove(true, true, this, m_list);
        } catch (const dao::Error& e) {
            ui::Message(e.Description());
        }
        // Also reached after an error, so the base class does not handle the same hint again.
        return;
    }
    // The base class receives a key change as an edit of one record; other hints pass unchanged.
    CRecordListView::OnUpdate(sender, hint == CH_KEY ? CH_EDIT_ONE : hint, pHint);
}

void CDefTermsListBase::DeleteRecord()
{
    dao::Recordset* set = m_list.m_pSet;
    if (!m_kind || !set || !set->IsOpen() || MoveBlocked(false, true))
        return;
    try {
        // The deletion works on the current record, so the set must first stand on the selected
        // row; the next test catches a set left without one.
        CListViewFunctions::TrySetBookmark(*set, m_list.varSelectedRow);
        if (set->IsBOF() || set->IsEOF())
            return;
        const QString term = set->GetFieldValue(QString::fromLatin1(m_kind->keyColumn)).ToText();
        // The refusal has already been reported to the user by this check.
        if (!MayDeleteTerm(*m_kind, term))
            return;
        CListViewFunctions::DeleteCurrentRecord(this, m_list);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CDefTermsListBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    // OnDoubleClick of both views reads m_kind untested and relies on this condition.
    if (event->button() == Qt::LeftButton && m_kind)
        OnDoubleClick();
}

CDefTermsListView::CDefTermsListView() : CDefTermsListBase(false) {}

void CDefTermsListView::OnDoubleClick()
{
    // Kinds below 29 open their form by the row's command, for example 33085 for families.
    if (m_kind->kind >= 29) {
        ui::Message(QStringLiteral("Error 733713: Something to do!"));
        return;
    }
    if (CWorkspace* a = CWorkspace::Get(); a && a->MainFrame())
        a->MainFrame()->SendCommand(m_kind->viewCommand);
}

CDefTermsExtListView::CDefTermsExtListView() : CDefTermsListBase(true) {}

void CDefTermsExtListView::OnDoubleClick()
{
    if (m_kind->kind != 20) {
        ui::Message(QStringLiteral("Error 733913: Something to do!"));
        return;
    }
    if (CWorkspace* a = CWorkspace::Get(); a && a->MainFrame())
        a->MainFrame()->SendCommand(33254);
}
