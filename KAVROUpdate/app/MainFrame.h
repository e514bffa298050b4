// The main window of KAVROUpdate: menu 128 while no panel is open, the toolbar with help
// and about, the status bar, closing without a question, and the open-and-test command of
// the File menu.
#pragma once

#include "framework/MDIFrameWnd.h"

#include <QString>

class QLabel;

class CMainFrame : public CMDIFrameWnd {
    Q_OBJECT
public:
    enum : int {
        ID_OPEN_AND_TEST = 33087,
        ID_UPDATE_PREVIOUS_VERSIONS = 32864,
        ID_FILE_NEW = 57600,
        ID_FILE_OPEN = 57601,
        ID_APP_ABOUT = 57664,
        ID_APP_EXIT = 57665,
        ID_HELP_TOPIC = 57667,
        ID_HELP_INDEX = 57669,
        ID_HELP_USING = 57670,
        ID_HELP_CONTEXT = 57671,
    };

    CMainFrame();
    ~CMainFrame() override;

    // Toolbar, status bar and menus; false when they could not be made.
    bool Create();

    // Closes every panel, lets the user choose a database, makes it current and reports
    // its structure version in a message box. No panel is opened.
    void OnOpenAndTestDatabase();

    QLabel* StatusPane(int index) const;   // 0 messages, 1 caps lock, 2 num lock, 3 scroll lock

private:
    void RegisterCommands();
    QLabel* m_panes[4] = {};
};
