#include "DocTemplate.h"

#include "Document.h"
#include "MDIChildWnd.h"
#include "MDIFrameWnd.h"
#include "View.h"
#include "WinApp.h"

#include <QMdiArea>
#include <QPointer>

CDocTemplate::CDocTemplate(int idResource, std::shared_ptr<const CUiTables> ui, DocFactory doc,
                           FrameFactory frame, ViewFactory view, ViewTest isView,
                           QString viewClassName)
    : m_idResource(idResource), m_ui(ui ? std::move(ui) : std::make_shared<const CUiTables>()),
      m_docFactory(std::move(doc)), m_frameFactory(std::move(frame)),
      m_viewFactory(std::move(view)), m_isView(std::move(isView)),
      m_viewClassName(std::move(viewClassName))
{
    if (!m_frameFactory)
        m_frameFactory = [] { return new CMDIChildWnd; };
    if (!m_isView)
        m_isView = [](const CView*) { return false; };
}

CDocTemplate::~CDocTemplate() = default;

CDocument* CDocTemplate::CreateDocument() const
{
    CDocument* doc = m_docFactory ? m_docFactory() : nullptr;
    if (doc)
        doc->m_pDocTemplate = const_cast<CDocTemplate*>(this);
    return doc;
}

CView* CDocTemplate::CreateView() const
{
    return m_viewFactory ? m_viewFactory() : nullptr;
}

CMDIChildWnd* CDocTemplate::CreateFrame() const
{
    CMDIChildWnd* frame = m_frameFactory();
    if (frame)
        frame->m_pTemplate = const_cast<CDocTemplate*>(this);
    return frame;
}

CDocument* CDocTemplate::OpenNewDocument(CMDIFrameWnd& main)
{
    CDocument* doc = CreateDocument();
    if (!doc)
        return nullptr;
    if (CWinApp* app = CWinApp::Get())
        app->AddDocument(doc);
    if (!doc->OnNewDocument()) {
        delete doc;
        return nullptr;
    }
    CMDIChildWnd* frame = CreateNewFrame(main, *doc);
    if (!frame) {
        delete doc;
        return nullptr;
    }
    InitialUpdateFrame(*frame, main);
    return doc;
}

CMDIChildWnd* CDocTemplate::CreateNewFrame(CMDIFrameWnd& main, CDocument& doc)
{
    CMDIChildWnd* frame = CreateFrame();
    if (!frame)
        return nullptr;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    CCreateContext context{this, &doc};
    // A document that got views and lost them again closes; keep it alive until the
    // frame is settled.
    const bool autoDelete = doc.m_bAutoDelete;
    doc.m_bAutoDelete = false;
    const bool ok = frame->OnCreateClient(context);
    if (!ok) {
        delete frame;
        doc.m_bAutoDelete = autoDelete;
        return nullptr;
    }
    doc.m_bAutoDelete = autoDelete;
    if (frame->windowTitle().isEmpty()) {
        const QString first = m_ui->docString.section('\n', 0, 0);
        frame->setWindowTitle(first.isEmpty() ? m_viewClassName : first);
    }
    main.MdiArea()->addSubWindow(frame);
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CMDIChildWnd& frame, CMDIFrameWnd& main, bool visible)
{
    QPointer<CMDIChildWnd> guard(&frame);
    for (CView* v : frame.Views()) {
        v->OnInitialUpdate();
        if (!guard)
            return;
    }
    if (visible) {
        frame.show();
        main.MdiArea()->setActiveSubWindow(&frame);
    }
}
