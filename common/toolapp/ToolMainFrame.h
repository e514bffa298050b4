// The main window the check and update tools share: menu 128 while no panel is open, the
// toolbar with help and about, the status bar, closing without a question, new and open
// of a panel, and the view toggles of the toolbar and the status bar.
#pragma once

#include "framework/MDIFrameWnd.h"

#include <QString>
#include <functional>
#include <memory>

class QLabel;
struct CUiTables;

class CToolMainFrame : public CMDIFrameWnd {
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

    CToolMainFrame();
    ~CToolMainFrame() override;

    QLabel* StatusPane(int index) const;   // 0 messages, 1 caps lock, 2 num lock, 3 scroll lock

protected:
    // Toolbar, status bar, title and commands; false when the bars could not be made.
    bool CreateToolFrame(int idResource, std::shared_ptr<const CUiTables> tables,
                         const QString& title);

    // The open-and-test command of the File menu: closes every panel, takes the database
    // `choose` gives (empty when cancelled; it may set a note put before the message),
    // makes it current, names it in the title beside programName and reports its structure
    // version in a message box, in the words of `versionText` for a version neither
    // current nor older. No panel is opened.
    void OpenAndTestDatabase(const QString& programName,
                             const std::function<QString(QString& note)>& choose,
                             const std::function<QString(const QString& version,
                                                         const QString& path)>& versionText);

private:
    void RegisterCommands();
    QLabel* m_panes[4] = {};
};
