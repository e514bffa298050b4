// A child frame in the main frame's MDI area. Its client is built once, by
// OnCreateClient: by default the one view of its template; a derived frame may build a
// splitter of several views with CreateView. The frame keeps its active view (the pane
// that had the focus last) and is a command target after that view and its document.
#pragma once

#include "CmdTarget.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <functional>
#include <vector>

class CDocTemplate;
class CDocument;
class CView;
class CMDIFrameWnd;

struct CCreateContext {
    CDocTemplate* pTemplate = nullptr;   // the template that creates the frame
    CDocument* pDocument = nullptr;      // the document the views attach to
};

class CMDIChildWnd : public QMdiSubWindow, public CCmdTarget {
    Q_OBJECT
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    // Builds the frame's views; false abandons the frame. The default creates the
    // template's view and makes it the frame's widget.
    virtual bool OnCreateClient(CCreateContext& context);
    // Creates a view (the template's view class when no factory is given), attaches it
    // to the context's document and returns it, parented to the given widget.
    CView* CreateView(CCreateContext& context, QWidget* parent = nullptr,
                      const std::function<CView*()>& factory = {});

    // The close request (close box, window menu): true lets the frame close. The
    // default allows it.
    virtual bool OnClose() { return true; }
    // Closes the frame without asking OnClose.
    void MDIDestroy();

    CDocTemplate* GetTemplate() const { return m_pTemplate; }
    CDocument* GetActiveDocument() const;
    CView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CView* view, bool notify = true);
    // The views of this frame, in creation order.
    std::vector<CView*> Views() const;
    CMDIFrameWnd* GetMDIFrame() const;

    // Shows (when hidden) and activates the frame in its MDI area.
    void ActivateFrame();
    // The field that gets the focus when the user next activates the frame (a view of it
    // asked for the focus while another frame was active); taken once.
    void SetPendingFocus(QWidget* w) { m_pendingFocus = w; }
    QWidget* TakePendingFocus() { QWidget* w = m_pendingFocus; m_pendingFocus = nullptr; return w; }

    // True once the frame accepted its close: it no longer counts as open, and its views
    // have left their document (the widgets are deleted a moment later).
    bool IsClosing() const { return m_bClosing; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class CDocTemplate;
    CDocTemplate* m_pTemplate = nullptr;
    CView* m_pActiveView = nullptr;
    std::vector<CView*> m_views;
    bool m_bForceClose = false;
    bool m_bClosing = false;
    QPointer<QWidget> m_pendingFocus;
};
