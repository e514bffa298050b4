// The application object of KAVROUpdate: the current database path, the help file, the
// panel's template, two fonts and two pens, held for the whole run.
#pragma once

#include "toolapp/ToolApp.h"
#include "framework/UiTables.h"

#include <QRect>
#include <QString>
#include <memory>

class CMainFrame;

class CKAVROUpdateApp : public CToolApp {
public:
    static constexpr const char* kProgramName = "KAVROUpdate";
    static constexpr const char* kSupportAddress = "support@zelmarin.example";
    static constexpr const char* kDeveloperAddress = "developer@zelmarin.example";
    static constexpr const char* kWebAddress = "https://www.zelmarin.example/kavrobase";
    static constexpr int kMainResource = 128;
    static constexpr int kPanelResource = 314;
    // The main window's normal rectangle at start.
    static QRect StartRectangle() { return QRect(QPoint(100, 100), QPoint(549, 449)); }

    CKAVROUpdateApp();
    ~CKAVROUpdateApp() override;

    static CKAVROUpdateApp* Get();

    bool InitInstance() override;
    void OnAppAbout() override;

    CMainFrame* MainFrame() const;

    // The file dialog of the open commands: a database of this system or an Access file
    // of the old system; empty when cancelled.
    static QString ChooseDatabaseFile();

    static std::shared_ptr<const CUiTables> UiTables(int idResource);
    // The status texts and tool tips of the program's commands.
    static const CCommandPrompts& Prompts();
};
