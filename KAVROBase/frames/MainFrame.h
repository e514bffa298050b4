// The main window of KAVROBase: the menus of resource 128 while no view is active, the
// toolbar (help, about), the status bar, the window-wide commands (close all, refresh,
// internal check, help), the database commands (New, Open, Save as, Reset settings) and
// the opening and activating of views that every command and view uses.
#pragma once

#include "workspace/FrameServices.h"
#include "workspace/RecordCodes.h"

#include <QString>
#include <functional>

class CChildFrame;
class CTableau;
namespace dao {
class Recordset;
}
class CWorkspace;
class CKAVROBaseDoc;
class QLabel;

class CMainFrame : public CFrameServices {
    Q_OBJECT
public:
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
    bool CloseAllAndShowStartPanel() override;
    // Activates an open view of the template's class (for the defined-terms views one
    // of the current kind) or opens a new frame for it; the start panel goes first.
    // Without an active frame the current database is tested again and a failed test
    // opens the start panel instead. A new frame takes "LastWindowState" as its show
    // state unless told not to. The view activated or created; null when none.
    CView* OpenOrActivateView(CDocTemplate& templ, bool useLastWindowState = true) override;
    // The Close command of every view: closes the first view of that class.
    bool CloseViewOfClass(const QString& className) override;
    // Opens the start panel (its template).
    CView* OpenStartPanel();

    // The split mark of the next frame that OpenOrActivateView places.
    bool SplitMark() const override { return m_splitMark; }
    void SetSplitMark(bool on) override { m_splitMark = on; }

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

    // The records' code routines (CRecordCodes), where callers name them as the frame's.
    static bool ReplaceCodeInAllRecords(int kind, QString& first, QString& second, bool noDialog)
    {
        return CRecordCodes::ReplaceCodeInAllRecords(kind, first, second, noDialog);
    }
    static bool ConfirmWithReplaceWord() { return CRecordCodes::ConfirmWithReplaceWord(); }
    static int LoadDistinctValues(dao::Recordset& set, const QString& field, const QString& current,
                                  int& index, CTableau& list, const QString& condition)
    {
        return CRecordCodes::LoadDistinctValues(set, field, current, index, list, condition);
    }
    // The help topic of the view that has the focus.
    static QString HelpTopicFor(const QWidget* focus);

    QLabel* StatusPane(int index) const;   // 1 caps lock, 2 num lock, 3 scroll lock

protected:
    bool OnClose() override;

private:
    void RegisterCommands();
    // Makes the next (or previous) view of the active child frame its active view.
    void ActivateNextPane(bool forward);
    void RegisterViewCommands();
    // A Views command: nothing without a database; the split flag and mark, then open.
    void OpenViewCommand(int slot, int splitTable, bool split, bool needsRecords,
                         const QString& table);
    void OnOpenAll(int command);
    // The placement of a frame that OpenOrActivateView created.
    void PlaceNewFrame(CView* view, const CDocTemplate& templ, bool useLastWindowState = true);
    bool IsDefTermsMatch(const CView* view) const;
    static CWorkspace* Workspace();

    bool m_splitMark = false;
    QLabel* m_panes[4] = {};
};
