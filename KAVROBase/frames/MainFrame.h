// The main window of KAVROBase: the menus of resource 128 while no view is active, the
// toolbar (help, about), the status bar, the window-wide commands (close all, refresh,
// internal check, help), the database commands (New, Open, Save as, Reset settings) and
// the opening and activating of views that every command and view uses.
#pragma once

#include "framework/MDIFrameWnd.h"

#include <QString>
#include <functional>

class CChildFrame;
class CKAVROBaseApp;
class CKAVROBaseDoc;
class QLabel;

class CMainFrame : public CMDIFrameWnd {
    Q_OBJECT
public:
    // Command numbers of the frame.
    enum : int {
        ID_CLOSE_ALL_WINDOWS = 32842,
        ID_REFRESH_SCREEN = 33608,
        ID_INTERNAL_CHECK = 33323,
        ID_HELP_TOPIC = 57667,
        ID_HELP_TOPIC_2 = 57670,
        ID_HELP_TOPIC_3 = 57671,
        ID_SHORT_MANUAL = 33715,
        ID_APP_ABOUT = 57664,
        ID_APP_EXIT = 57665,
        ID_NEW_DATABASE = 33204,
        ID_OPEN_DATABASE = 33087,
        ID_SAVE_DATABASE_AS = 33243,
        ID_RESET_SETTINGS = 33326,
        ID_OPEN_ALL_VIEWS = 33041,
        ID_OPEN_ALL_FORM_VIEWS = 33312,
        ID_OPEN_ALL_LIST_VIEWS = 33306,
        ID_CUT_SUBSET = 33492,
        ID_IMPORT_TURBOVEG_XML = 33733,
    };

    CMainFrame();
    ~CMainFrame() override;

    // Toolbar, status bar and menus; false when they could not be made.
    bool Create();

    // --- services for the views ---
    // True when the active document has unsaved changes (after its own message and
    // "Changes are not saved. ...").
    bool WarnIfUnsavedChanges();
    // Closes every document without asking and shows the start panel; false (nothing
    // closed) while changes are pending.
    bool CloseAllAndShowStartPanel();
    // Activates an open view of the template's class (for the defined-terms views one
    // of the current kind) or opens a new frame for it; the start panel goes first.
    // Without an active frame the current database is tested again and a failed test
    // opens the start panel instead. A new frame takes "LastWindowState" as its show
    // state unless told not to. The view activated or created; null when none.
    CView* OpenOrActivateView(CDocTemplate& templ, bool useLastWindowState = true);
    // The Close command of every view: closes the first view of that class.
    bool CloseViewOfClass(const QString& className);
    // Opens the start panel (its template).
    CView* OpenStartPanel();

    // The split mark of the next frame that OpenOrActivateView places.
    bool SplitMark() const { return m_splitMark; }
    void SetSplitMark(bool on) { m_splitMark = on; }

    // The caption for a database path: its file name without the extension, then
    // "......KAVROBase, 2021".
    static QString CaptionFor(const QString& databasePath);
    void SetCaptionFromDatabase();

    // Sends a hint from no sender to the views of the active document.
    void SendHintToViews(int hint);

    // --- the commands, for callers and tests ---
    void OnNewDatabase();
    void OnOpenDatabase();
    void OnSaveDatabaseAs();
    void OnResetSettings();
    void OnInternalCheck();
    void OnHelpTopic();
    void OnShortManual();
    void OnRefreshScreen();
    // The help topic of the view that has the focus.
    static QString HelpTopicFor(const QWidget* focus);

    QLabel* StatusPane(int index) const;   // 1 caps lock, 2 num lock, 3 scroll lock

protected:
    bool OnClose() override;

private:
    void RegisterCommands();
    void RegisterViewCommands();
    // A Views command: nothing without a database; the split flag and mark, then open.
    void OpenViewCommand(int slot, int splitTable, bool split, bool needsRecords,
                         const QString& table);
    void OnOpenAll(int command);
    // The placement of a frame that OpenOrActivateView created.
    void PlaceNewFrame(CView* view, const CDocTemplate& templ, bool useLastWindowState = true);
    bool IsDefTermsMatch(const CView* view) const;
    static CKAVROBaseApp* App();

    bool m_splitMark = false;
    QLabel* m_panes[4] = {};
};
