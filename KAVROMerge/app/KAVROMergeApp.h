// The application object of KAVROMerge: one template whose view is the merge panel, the
// help file beside the program, two fonts and two pens for the whole run.
#pragma once

#include "framework/WinApp.h"
#include "framework/UiTables.h"

#include <QFont>
#include <QPen>
#include <QString>
#include <memory>

class CDocTemplate;
class CMainFrame;

class CKAVROMergeApp : public CWinApp {
public:
    static constexpr const char* kProgramName = "KAVROMerge";
    static constexpr const char* kProgramVersion = "27.03.2021 18:00";
    static constexpr int kPanelResource = 305;
    static constexpr int kFrameResource = 128;

    CKAVROMergeApp();
    ~CKAVROMergeApp() override;

    static CKAVROMergeApp* Get();

    // Main frame, fonts and pens, the panel's template, one panel opened at once and
    // maximised, the main window at (100, 100)-(550, 450). False when the frame could not
    // be made.
    bool InitInstance() override;
    void OnAppAbout();
    // New: one more panel on a new document.
    void OnFileNew();

    CMainFrame* MainFrame() const;
    CDocTemplate* PanelTemplate() const { return m_panelTemplate; }
    // The menus, toolbar and keys of a resource (128 the main frame's, 305 the panel's).
    static std::shared_ptr<const CUiTables> UiTables(int idResource);
    // The status texts and tool tips of the program's commands.
    static const CCommandPrompts& Prompts();

    const QFont& NormalFont() const { return m_normalFont; }
    const QFont& BoldFont() const { return m_boldFont; }
    const QPen& ThinPen() const { return m_thinPen; }
    const QPen& ThickPen() const { return m_thickPen; }
    const QString& ProgramFolder() const { return m_programFolder; }
    void SetProgramFolder(const QString& folder);   // with its final separator
    const QString& HelpFilePath() const { return m_helpFilePath; }
    // Opens the help topic "introduction.htm"; a clear message when it is not there.
    bool ShowHelp() const;

private:
    CDocTemplate* m_panelTemplate = nullptr;
    QFont m_normalFont;
    QFont m_boldFont;
    QPen m_thinPen;
    QPen m_thickPen;
    QString m_programFolder;
    QString m_helpFilePath;
};
