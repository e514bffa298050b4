// The main window of KAVROCheck: the tools' shared frame and the open-and-test command of
// the File menu.
#pragma once

#include "toolapp/ToolMainFrame.h"

class CMainFrame : public CToolMainFrame {
    Q_OBJECT
public:
    // Toolbar, status bar and menus; false when they could not be made.
    bool Create();

    // Closes every panel, lets the user choose a database, makes it current and reports
    // its structure version in a message box. No panel is opened.
    void OnOpenAndTestDatabase();
};
