// The application object of KAVROCheck: the current database path, the help file, the
// panel's template, two fonts and two pens, held for the whole run.
#pragma once

#include "framework/WinApp.h"

#include <QFont>
#include <QPen>
#include <QRect>
#include <QString>
#include <memory>

class CDocTemplate;
class CMainFrame;
struct CUiTables;

class CKAVROCheckApp : public CWinApp {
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
    void OnAppAbout();

    CMainFrame* MainFrame() const;
    CDocTemplate* PanelTemplate() const { return m_panelTemplate; }

    // The database the open commands chose; empty before the first.
    QString DatabasePath() const { return m_databasePath; }
    // Makes the path current and writes it to "Database"/"DBFilename".
    void SetDatabasePath(const QString& path);

    const QFont& NormalFont() const { return m_normalFont; }
    const QFont& BoldFont() const { return m_boldFont; }
    const QPen& ThinPen() const { return m_thinPen; }
    const QPen& ThickPen() const { return m_thickPen; }

    // The folder of the program, with its final separator; the help file lies there.
    const QString& ProgramFolder() const { return m_programFolder; }
    void SetProgramFolder(const QString& folder);
    const QString& HelpFilePath() const { return m_helpFilePath; }
    // The help pages: the folder "help" beside the program.
    QString HelpFolder() const;
    // Opens the help topic "introduction.htm"; a clear message when it is not there.
    bool ShowHelp() const;

    // The file dialog of both open commands: an existing database file; empty when
    // cancelled.
    static QString ChooseDatabaseFile();

    // The menus, toolbar and keys of a resource (128 the main frame's, 314 the panel's).
    static std::shared_ptr<const CUiTables> UiTables(int idResource);

private:
    CDocTemplate* m_panelTemplate = nullptr;
    QString m_databasePath;
    QString m_programFolder;
    QString m_helpFilePath;
    QFont m_normalFont;
    QFont m_boldFont;
    QPen m_thinPen;
    QPen m_thickPen;
};
