#include "analyse/view/SendResult.h"

#include "analyse/view/AnalyseView.h"

#include "workspace/Workspace.h"
#include "workspace/FrameServices.h"
#include "tableau/Zelle.h"

#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/MDIChildWnd.h"

#include <QPointer>

#include <vector>

namespace {

CView* FirstAnalyseView(const CDocument* document)
{
    return CMDIFrameWnd::FindView(
        document, [](const CView* v) { return qobject_cast<const CAnalyseView*>(v) != nullptr; });
}

} // namespace

void SendResultToAnalyseView(CZelle* hint, CDocument* document, CView* sender)
{
    if (!document)
        return;
    CView* view = FirstAnalyseView(document);
    if (!view) {
        CWorkspace* app = CWorkspace::Get();
        CDocTemplate* templ = app ? app->Template(Tpl::Analyse) : nullptr;
        CFrameServices* main = app ? app->MainFrame() : nullptr;
        if (!templ || !main)
            return;
        CMDIChildWnd* frame = templ->CreateNewFrame(*main, *document);
        if (!frame)
            return;
        templ->InitialUpdateFrame(*frame, *main, true);
        view = FirstAnalyseView(document);
        if (!view)
            return;
    }
    // The result goes to the analysis views alone (every one of the document takes it):
    // the views that follow another view's record would take a hand-over that names no
    // record for a move, and the front. The first analysis view comes to the front.
    QPointer<CView> target = view;
    std::vector<QPointer<CView>> receivers;
    for (CView* v : document->GetViews())
        if (v != sender && qobject_cast<CAnalyseView*>(v))
            receivers.emplace_back(v);
    for (const QPointer<CView>& v : receivers)
        if (v)
            v->OnUpdate(sender, CH_CALL, hint);
    if (CMDIChildWnd* frame = target ? target->GetParentFrame() : nullptr)
        frame->ActivateFrame();
}
