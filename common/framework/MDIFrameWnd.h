// The main window: an MDI area of child frames, the menu bar, toolbar and shortcuts of
// the active view's template (its own while no child is open), and the command router.
//
// Commands run along the route active view -> its document -> active child frame ->
// main frame -> application. Menu entries are brought up to date just before their menu
// opens; toolbar buttons on a short timer and after each command; a shortcut evaluates
// its command's state just before it runs. A disabled command never runs.
//
// A menu entry, button or shortcut runs its command inside Qt's delivery of the action
// (QMenu's mouse handling is still on the stack, and a dialog the command opens runs a
// nested event loop). While that lasts the menu bar, toolbar and shortcuts stay as they
// are; a change of the active template is applied once the delivery has returned.
#pragma once

#include "CmdTarget.h"
#include "UiTables.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QTimer;
class CDocTemplate;
class CDocument;
class CView;
class CMDIChildWnd;

class CMDIFrameWnd : public QMainWindow, public CCmdTarget {
    Q_OBJECT
public:
    explicit CMDIFrameWnd(QWidget* parent = nullptr);
    ~CMDIFrameWnd() override;

    // The frame's standard commands: show or hide the toolbars and the status bar (the
    // entries carry the check mark), and the page setup of the next print jobs.
    enum : int { ID_VIEW_TOOLBAR = 59392, ID_VIEW_STATUS_BAR = 59393, ID_FILE_PRINT_SETUP = 57606 };
    bool ToolbarsShown() const { return m_toolbarsShown; }
    bool StatusBarShown() const { return m_statusBarShown; }

    // The program's prompts: every action the frame builds takes its status text and tool
    // tip from here by command number. Set before the first tables are applied.
    void SetPrompts(const CCommandPrompts* prompts) { m_prompts = prompts; }
    const CCommandPrompts* Prompts() const { return m_prompts; }

    // The frame's own resource: menu, toolbar and accelerators while no child is open,
    // and its toolbar always.
    void SetOwnUi(int idResource, std::shared_ptr<const CUiTables> ui);
    int GetOwnResourceId() const { return m_ownResourceId; }

    QMdiArea* MdiArea() const { return m_mdiArea; }
    CMDIChildWnd* MDIGetActive() const;
    CView* GetActiveView() const;          // of the active child frame
    CDocument* GetActiveDocument() const;  // of the active view
    std::vector<CMDIChildWnd*> ChildFrames() const;

    // The first view of the document that the test accepts; null when none.
    static CView* FindView(const CDocument* doc, const std::function<bool(const CView*)>& test);

    // With an active child: activates an open view of the active document that the test
    // accepts (by default: of the template's view class), else opens a new frame of the
    // template on the active document. Without one: the template opens a new document.
    // Returns the view activated or created; null when nothing could be opened.
    CView* OpenOrActivateView(CDocTemplate& templ,
                              const std::function<bool(const CView*)>& test = {});

    // --- commands ---
    CCmdRoute Route() const;
    CCmdUI CommandState(int id) const { return Route().State(id); }
    // Sends a command as a menu entry, a button or a shortcut does. True when it ran.
    bool SendCommand(int id);
    // Brings the entries of one menu, or the toolbar buttons, up to date.
    void UpdateMenu(QMenu* menu) const;
    // Own and view toolbars shown as the Toolbar switch and the applied tables say.
    void ShowToolbars();
    void UpdateToolbars() const;

    // The actions of the current menu bar, toolbar and accelerators (first match).
    QAction* MenuAction(int id) const;
    QAction* ToolbarAction(int id) const;
    QAction* AcceleratorAction(int id) const;
    const std::vector<QAction*>& AcceleratorActions() const { return m_accelerators; }
    // The command an action of the frame sends; 0 for none.
    static int CommandOfAction(const QAction* action);
    // The resource whose tables are applied now.
    int AppliedResourceId() const { return m_appliedResourceId; }

    // Takes the active child and its active view again: applies the template's tables
    // and tells the views that lost and got the activation.
    void RecalcActiveView();

    // While one lives, views follow a hint: a frame they activate (a field of theirs taking
    // the focus) gives the activation back to the frame that had it when the first scope
    // began, and gets that focus when the user activates it.
    class FollowScope {
    public:
        explicit FollowScope(CMDIFrameWnd* main);
        ~FollowScope();
        FollowScope(const FollowScope&) = delete;
        FollowScope& operator=(const FollowScope&) = delete;

    private:
        QPointer<CMDIFrameWnd> m_main;
    };

signals:
    void activeViewChanged(CView* view);

protected:
    void closeEvent(QCloseEvent* event) override;
    // The main window's close request; true lets it close.
    virtual bool OnClose() { return true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnFocusChanged(QWidget* old, QWidget* now);
    void EndFollowing();
    // An activated frame's active view: the pane with the focus; else the view wanted (or
    // the one that asked for the focus while the frame was inactive, or the first view).
    void SettleActiveView(CMDIChildWnd* child, CView* wanted);
    bool IsMenuKey(const QKeySequence& key) const;
    void FillWindowList(QMenu* menu);
    void ApplyUi(int idResource, const std::shared_ptr<const CUiTables>& ui);
    void BuildUi(int idResource, const std::shared_ptr<const CUiTables>& ui);
    void DeliverAction(int id);
    void ApplyPendingUi();
    QMenu* BuildMenu(const CMenuEntry& entry, QWidget* parent);
    QAction* MakeCommandAction(const QString& text, int id, const QString& prompt,
                               QObject* parent);
    QAction* MakeToolbarAction(const CToolbarButton& button, QObject* parent);
    static void ApplyState(QAction* action, const CCmdRoute& route);

    QMdiArea* m_mdiArea = nullptr;
    const CCommandPrompts* m_prompts = nullptr;
    int m_ownResourceId = 0;
    std::shared_ptr<const CUiTables> m_ownUi;
    std::shared_ptr<const CUiTables> m_appliedUi;
    int m_appliedResourceId = -1;
    QToolBar* m_ownToolbar = nullptr;
    QToolBar* m_viewToolbar = nullptr;
    std::vector<QAction*> m_accelerators;
    std::vector<QKeySequence> m_menuKeys;        // keys of accelerators whose command a menu shows
    std::vector<QKeySequence> m_windowKeys;      // the keys that step through the frames
    QPointer<CView> m_activeView;
    QTimer* m_idleTimer = nullptr;
    bool m_toolbarsShown = true;
    bool m_statusBarShown = true;
    int m_actionDepth = 0;                      // actions being delivered now
    std::shared_ptr<const CUiTables> m_pendingUi;
    int m_pendingResourceId = -1;
    int m_followDepth = 0;                      // FollowScopes alive
    QPointer<QMdiSubWindow> m_followActive;     // the active frame when they began
    QPointer<QWidget> m_followFocus;            // and its focus
};
