#include "MDIChildWnd.h"

#include "DocTemplate.h"
#include "Document.h"
#include "MDIFrameWnd.h"
#include "View.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMdiArea>
#include <algorithm>

CMDIChildWnd::CMDIChildWnd()
{
    // The window menu keeps its entries but not their keys: keys belong to the
    // accelerator tables (Ctrl+F4 is a view's Close command there).
    if (QMenu* menu = systemMenu())
        for (QAction* a : menu->actions())
            a->setShortcut(QKeySequence());
}

CMDIChildWnd::~CMDIChildWnd()
{
    // Views go first, while the frame is still whole: each detaches from its document.
    if (QWidget* w = widget()) {
        setWidget(nullptr);
        delete w;
    }
}

bool CMDIChildWnd::OnCreateClient(CCreateContext& context)
{
    CView* view = CreateView(context);
    if (!view)
        return false;
    setWidget(view);
    return true;
}

CView* CMDIChildWnd::CreateView(CCreateContext& context, QWidget* parent,
                                const std::function<CView*()>& factory)
{
    CView* view = factory ? factory() : (context.pTemplate ? context.pTemplate->CreateView() : nullptr);
    if (!view)
        return nullptr;
    if (parent)
        view->setParent(parent);
    if (context.pDocument)
        context.pDocument->AddView(view);
    m_views.push_back(view);
    connect(view, &QObject::destroyed, this, [this, view] {
        m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
        if (m_pActiveView == view)
            m_pActiveView = m_views.empty() ? nullptr : m_views.front();
    });
    if (!m_pActiveView)
        m_pActiveView = view;
    return view;
}

void CMDIChildWnd::MDIDestroy()
{
    m_bForceClose = true;
    close();
}

CDocument* CMDIChildWnd::GetActiveDocument() const
{
    return m_pActiveView ? m_pActiveView->GetDocument() : nullptr;
}

void CMDIChildWnd::SetActiveView(CView* view, bool notify)
{
    if (!view || view == m_pActiveView
        || std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        return;
    m_pActiveView = view;
    if (notify)
        if (CMDIFrameWnd* main = GetMDIFrame())
            main->RecalcActiveView();
}

std::vector<CView*> CMDIChildWnd::Views() const
{
    return m_views;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* main = qobject_cast<CMDIFrameWnd*>(w))
            return main;
    return nullptr;
}

void CMDIChildWnd::ActivateFrame()
{
    if (isHidden())
        show();
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
}

void CMDIChildWnd::closeEvent(QCloseEvent* event)
{
    if (!m_bForceClose && !OnClose()) {
        event->ignore();
        return;
    }
    m_bForceClose = false;
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    // The frame is gone for the program from here on, as if destroyed at once: its views
    // leave their document now (the last one closes it).
    m_bClosing = true;
    for (CView* v : m_views)
        if (CDocument* doc = v->GetDocument())
            doc->RemoveView(v);
    if (CMDIFrameWnd* main = GetMDIFrame())
        main->RecalcActiveView();
}
