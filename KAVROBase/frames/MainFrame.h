// The main window of KAVROBase: the menus of resource 128 while no view is active, the
// toolbar (help, about), the status bar, the window-wide commands (close all, refresh,
// internal check, help), the database commands (New, Open, Save as, Reset settings) and
// the opening and activating of views that every command and view uses.
#pragma once

#include "framework/MDIFrameWnd.h"

#include <QString>
#include <functional>

class CChildFrame;
class CTableau;
namespace dao {
class Recordset;
}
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
        ID_DELETE_UNUSED_RECORDS = 33129,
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
    // Services: reduce the current database to the plots of the observatories the user
    // names ("Cut a subset"), and delete the records nothing refers to ("Delete unused
    // records"). Both confirm first, offer a backup and change the file in one transaction.
    void OnCutSubset();
    void OnDeleteUnusedRecords();

    // Replaces a code (kind 59 plot number, 10 species name, 13 work name, 14 ... 32 terms)
    // in every record of the tables that carry it, in one transaction; the master record
    // itself is the caller's. Without noDialog the user picks both codes, confirms with a
    // word and may take a backup; first and second then hold the codes picked. True when
    // the records were changed.
    static bool ReplaceCodeInAllRecords(int kind, QString& first, QString& second, bool noDialog);
    // The confirmation word of the replacements, asked until it is right; false on Cancel.
    static bool ConfirmWithReplaceWord();
    // The distinct values of a field (in brackets) of the set's table, ascending, into
    // column 0 of rows 0 ... n-1 of the list; index becomes the row of the current value
    // (-1 when absent). n, or -1 after "Error 783688: No record available.".
    static int LoadDistinctValues(dao::Recordset& set, const QString& field, const QString& current,
                                  int& index, CTableau& list, const QString& condition);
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
