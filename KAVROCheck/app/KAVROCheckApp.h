// The application object of KAVROCheck: the current database path, the help file, the
// panel's template, two fonts and two pens, held for the whole run.
#pragma once

#include "toolapp/ToolApp.h"
#include "framework/UiTables.h"

#include <QRect>
#include <QString>
#include <memory>

class CMainFrame;

class CKAVROCheckApp : public CToolApp {
public:
    static constexpr const char* kProgramName = "KAVROCheck";
    static constexpr const char* kProgramVersion = "27.03.2021 18:00";
    static constexpr const char* kSupportAddress = "support@zelmarin.example";
    static constexpr const char* kWebAddress = "https://www.zelmarin.example/kavrobase";
    // Resources: the main frame's menu and toolbar, and the panel's template.
    static constexpr int kMainResource = 128;
    static constexpr int kPanelResource = 314;
    // The main window's normal rectangle at start and after each open.
    static QRect StartRectangle() { return QRect(QPoint(100, 100), QPoint(549, 449)); }

    CKAVROCheckApp();
    ~CKAVROCheckApp() override;

    static CKAVROCheckApp* Get();

    // Main frame, fonts and pens, the panel's template and its first panel, the main
    // window at its start rectangle. False when the main frame could not be made.
    bool InitInstance() override;
    void OnAppAbout() override;

    CMainFrame* MainFrame() const;

    // The file dialog of both open commands: an existing database file; empty when
    // cancelled.
    static QString ChooseDatabaseFile();

    // The menus, toolbar and keys of a resource (128 the main frame's, 314 the panel's).
    static std::shared_ptr<const CUiTables> UiTables(int idResource);
    // The status texts and tool tips of the program's commands.
    static const CCommandPrompts& Prompts();
};
