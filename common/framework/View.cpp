#include "View.h"

#include "Document.h"
#include "MDIChildWnd.h"
#include "MDIFrameWnd.h"
#include "WinApp.h"

#include <QAbstractButton>
#include <QPointer>

CView::CView(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

CMDIChildWnd* CView::GetParentFrame() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<CMDIChildWnd*>(w))
            return frame;
    return nullptr;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, int, CZelle*)
{
    update();
}

void CView::OnActivateView(bool, CView*, CView*) {}

bool CView::SendCommand(int id)
{
    CWinApp* app = CWinApp::Get();
    const QPointer<CMDIFrameWnd> main = app ? app->GetMainWnd() : nullptr;
    const bool ran = CCmdRoute({this, GetDocument(), GetParentFrame(), main.data(), app}).Execute(id);
    if (main)
        main->UpdateToolbars();
    return ran;
}

void CView::ConnectCommandButton(QAbstractButton* button, int id)
{
    connect(button, &QAbstractButton::clicked, this, [this, id] { SendCommand(id); });
}
