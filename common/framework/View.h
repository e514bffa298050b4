// A view: a widget that shows part of its document in a child frame. Views tell each
// other what happened through the document's UpdateAllViews and react in OnUpdate.
// Every view class declares Q_OBJECT: ClassName() is its meta-object class name, used in
// diagnostics and profile sections, and class tests accept derived classes.
#pragma once

#include "CmdTarget.h"

#include <QWidget>

class CDocument;
class CMDIChildWnd;
class CZelle;
class QAbstractButton;

class CView : public QWidget, public CCmdTarget {
    Q_OBJECT
public:
    explicit CView(QWidget* parent = nullptr);
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // The child frame the view lives in; null before it is placed.
    CMDIChildWnd* GetParentFrame() const;

    const char* ClassName() const { return metaObject()->className(); }
    bool IsKindOf(const char* className) const { return inherits(className); }

    // First update after the view was created and attached; the default calls
    // OnUpdate(nullptr, 0, nullptr).
    virtual void OnInitialUpdate();
    // A hint of another view of the document; the default repaints.
    virtual void OnUpdate(CView* sender, int hint, CZelle* pHint);
    // The view became the active view (activate) or stopped being it.
    virtual void OnActivateView(bool activate, CView* activated, CView* deactivated);

    // Runs a command as its menu entry does, on the route that starts at this view (the
    // view, its document, its frame, the main window, the application), with the route's
    // state check and error handling. True when a handler ran.
    bool SendCommand(int id);
    // A button of the view that sends its command so.
    void ConnectCommandButton(QAbstractButton* button, int id);

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
