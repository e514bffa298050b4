// The application object the tools share: the current database path, the help file
// beside the program, the panel's template, two fonts and two pens for the whole run.
#pragma once

#include "framework/WinApp.h"

#include <QFont>
#include <QPen>
#include <QRect>
#include <QString>
#include <memory>

class CDocTemplate;
class CMDIFrameWnd;

class CToolApp : public CWinApp {
public:
    ~CToolApp() override;

    static CToolApp* Get();

    virtual void OnAppAbout() = 0;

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

protected:
    // The name of the program: its settings and its help file are named after it.
    explicit CToolApp(QString programName);

    // The start of a tool: the program's folder, the main frame, fonts and pens, then the
    // panel's template with its first panel and the main window at its start rectangle.
    // False when the main frame could not be made.
    template <class Frame, class MakePanelTemplate>
    bool StartTool(MakePanelTemplate makePanelTemplate, const QRect& start)
    {
        EnsureProgramFolder();
        auto frame = std::make_unique<Frame>();
        if (!frame->Create())
            return false;
        Frame& shown = *frame;
        SetMainWnd(frame.release());
        InitFontsAndPens();
        OpenFirstPanel(shown, makePanelTemplate(), start);
        return true;
    }

    // The file dialog of the open commands: an existing file that the filter offers (%1
    // stands for the database extension without its dot); empty when cancelled.
    static QString ChooseExistingDatabase(const QString& filter);

    // The program's folder when none was set before.
    void EnsureProgramFolder();
    // Two sans-serif fonts of 14 pixels (normal, bold) and black pens of 1 and 2 pixels.
    void InitFontsAndPens();
    // Adopts the panel's template, opens its first panel maximised and shows the main
    // window normally at the rectangle.
    void OpenFirstPanel(CMDIFrameWnd& frame, std::unique_ptr<CDocTemplate> panelTemplate,
                        const QRect& start);

private:
    QString m_programName;
    CDocTemplate* m_panelTemplate = nullptr;
    QString m_databasePath;
    QString m_programFolder;
    QString m_helpFilePath;
    QFont m_normalFont;
    QFont m_boldFont;
    QPen m_thinPen;
    QPen m_thickPen;
};
