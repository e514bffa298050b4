#include "Document.h"

#include "MDIChildWnd.h"
#include "MDIFrameWnd.h"
#include "View.h"
#include "WinApp.h"
#include "platform/Host.h"

#include <QPointer>
#include <algorithm>

CTableGuard::CTableGuard(CDocument& doc, QString table, QString caption, ViewTest isFormView,
                         const dao::Recordset* set)
    : m_doc(doc), m_table(std::move(table)), m_caption(std::move(caption)),
      m_isFormView(std::move(isFormView)), m_set(set)
{
}

bool CTableGuard::Allow(bool silent) const
{
    if (!m_modified)
        return true;
    if (!silent)
        m_doc.ReportUnsaved(*this);
    return false;
}

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    for (CView* v : m_views)
        v->m_pDocument = nullptr;
    if (CWinApp* app = CWinApp::Get())
        app->ReleaseDocument(this);
}

void CDocument::AddView(CView* view)
{
    Q_ASSERT(view && !view->m_pDocument);
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view->m_pDocument = nullptr;
    if (m_views.empty() && m_bAutoDelete)
        Close();
}

void CDocument::UpdateAllViews(CView* sender, int hint, CZelle* pHint)
{
    // Receivers may close views; each one still attached is called once.
    std::vector<QPointer<CView>> views(m_views.begin(), m_views.end());
    // A view that follows keeps the activation where the user works.
    CMDIChildWnd* frame = sender ? sender->GetParentFrame() : nullptr;
    if (!frame)
        for (CView* v : m_views)
            if ((frame = v->GetParentFrame()))
                break;
    CMDIFrameWnd::FollowScope follow(frame ? frame->GetMDIFrame() : nullptr);
    for (const QPointer<CView>& v : views) {
        if (!v || v.data() == sender || v->m_pDocument != this)
            continue;
        v->OnUpdate(sender, hint, pHint);
    }
}

void CDocument::Close()
{
    if (m_closing)
        return;
    m_closing = true;
    OnCloseDocument();
    if (CWinApp* app = CWinApp::Get())
        app->ReleaseDocument(this);
    deleteLater();
}

void CDocument::CloseAllFrames()
{
    std::vector<QPointer<CMDIChildWnd>> frames;
    for (CView* v : m_views)
        if (CMDIChildWnd* f = v->GetParentFrame())
            if (std::find(frames.begin(), frames.end(), f) == frames.end())
                frames.push_back(f);
    for (const QPointer<CMDIChildWnd>& f : frames)
        if (f)
            f->MDIDestroy();
}

CTableGuard& CDocument::AddTableGuard(const QString& table, const QString& caption,
                                      CTableGuard::ViewTest isFormView, const dao::Recordset* set)
{
    m_guards.push_back(std::make_unique<CTableGuard>(*this, table, caption,
                                                     std::move(isFormView), set));
    return *m_guards.back();
}

CTableGuard* CDocument::Guard(const QString& table) const
{
    for (const auto& g : m_guards)
        if (g->Table() == table)
            return g.get();
    return nullptr;
}

CTableGuard* CDocument::Guard(const dao::Recordset* set) const
{
    if (!set)
        return nullptr;
    for (const auto& g : m_guards)
        if (g->Recordset() == set)
            return g.get();
    return nullptr;
}

bool CDocument::HasUnsavedChanges(bool silent) const
{
    for (const auto& g : m_guards) {
        if (!g->IsModified())
            continue;
        if (!silent)
            ReportUnsaved(*g);
        return true;
    }
    return false;
}

void CDocument::ClearUnsavedChanges()
{
    for (const auto& g : m_guards)
        g->SetModified(false);
}

QString CDocument::UnsavedChangesMessage(const CTableGuard& guard) const
{
    return "Data changes of " + guard.Caption() + " arn't saved or rejected!";
}

void CDocument::ReportUnsaved(const CTableGuard& guard) const
{
    ui::Message(UnsavedChangesMessage(guard), ui::Buttons::Ok);
    ActivateViews([&guard](const CView* v) { return guard.IsFormView(v); });
}

void CDocument::ActivateViews(const CTableGuard::ViewTest& test) const
{
    std::vector<QPointer<CView>> views(m_views.begin(), m_views.end());
    for (const QPointer<CView>& v : views) {
        if (!v || !test(v.data()))
            continue;
        if (CMDIChildWnd* frame = v->GetParentFrame()) {
            frame->SetActiveView(v.data());
            frame->ActivateFrame();
        }
    }
}
