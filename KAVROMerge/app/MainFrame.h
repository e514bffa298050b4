// The merge tool's main window: toolbar (help, about), status bar of four panes, the help
// command and the framework's file commands (new, open and save of a panel document).
#pragma once

#include "framework/MDIFrameWnd.h"

class QLabel;

class CMainFrame : public CMDIFrameWnd {
    Q_OBJECT
public:
    enum : int {
        ID_FILE_NEW = 57600,
        ID_FILE_OPEN = 57601,
        ID_FILE_SAVE = 57603,
        ID_APP_ABOUT = 57664,
        ID_APP_EXIT = 57665,
        ID_HELP_FINDER = 57667,
        ID_HELP = 57669,
        ID_CONTEXT_HELP = 57670,
        ID_DEFAULT_HELP = 57671,
        ID_VIEW_TOOLBAR = 59392,
        ID_VIEW_STATUS_BAR = 59393,
    };

    CMainFrame();
    ~CMainFrame() override;

    // Menus, toolbar and status bar; false when they could not be made.
    bool Create();
    QLabel* StatusPane(int index) const;

private:
    void RegisterCommands();
    void OnFileOpen();
    void OnFileSave();

    QLabel* m_panes[4] = {};
};
