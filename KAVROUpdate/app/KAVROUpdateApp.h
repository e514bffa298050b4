// The application object of KAVROUpdate: the current database path, the help file, the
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

class CKAVROUpdateApp : public CWinApp {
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
    void OnAppAbout();

    CMainFrame* MainFrame() const;
    CDocTemplate* PanelTemplate() const { return m_panelTemplate; }

    QString DatabasePath() const { return m_databasePath; }
    // Makes the path current and writes it to "Database"/"DBFilename".
    void SetDatabasePath(const QString& path);

    const QFont& NormalFont() const { return m_normalFont; }
    const QFont& BoldFont() const { return m_boldFont; }
    const QPen& ThinPen() const { return m_thinPen; }
    const QPen& ThickPen() const { return m_thickPen; }

    const QString& ProgramFolder() const { return m_programFolder; }
    void SetProgramFolder(const QString& folder);
    const QString& HelpFilePath() const { return m_helpFilePath; }
    QString HelpFolder() const;
    bool ShowHelp() const;

    // The file dialog of the open commands: a database of this system or an Access file
    // of the old system; empty when cancelled.
    static QString ChooseDatabaseFile();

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
