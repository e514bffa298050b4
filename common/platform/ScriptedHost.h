// The host of the tests: records everything the code shows to the user and answers from
// what the test queued, so every command runs headless.
//
// Messages: every message is recorded (text, buttons, icon, caption). Answers come from
//   QueueAnswer in order; when the queue is empty the answer is Ok for Ok and OkCancel,
//   Yes for YesNo and YesNoCancel, and Cancel for RetryCancel (so retry loops end).
//   A queued answer that is not a button of the box is a script failure.
// Dialogs: ExpectDialog(className, filler) queues a filler per dialog class (the
//   unqualified Qt class name, DialogBase::ClassName). A run calls OnInitDialog, then the
//   filler, which sets the dialog's members the way the user would leave them and returns
//   the button: Ok runs ToControls and then the dialog's OK path (OnOK, validation
//   included); Cancel ends without it; Yes, No or Retry end with that code. A filler may
//   instead call EndDialog(code) for a dialog's own result code. When the OK path refuses, the refusal is recorded
//   (Refusals()) and the run ends with Cancel, as a user who gives up. A dialog nobody
//   expected is a script failure and ends with Cancel.
// Files and folders: answered from their queues (an empty text = the user cancelled);
//   each request is recorded; a request with an empty queue is a script failure.
// Wait cursor: depth and the deepest depth are kept; an End without a Begin is a failure.
// Pump: counts its calls; CancelAfter(n) lets n calls go on and stops the (n+1)th;
//   RequestCancel stops the next call.
// Shell: opened URLs and files are recorded; the result is SetShellResult (default true).
// Printing: ChoosePrinter gives a PDF printer writing into a temporary folder of the host
//   (one file per job); PrintedFiles() lists them. CancelNextPrint() answers Cancel once.
//   PageSetup takes the next QueuePageLayout (the later jobs print with it); with none
//   queued it answers Cancel.
// Modal loops: with SetModalLoops(true) every message, dialog and file or folder choice
//   first runs a modal window's event loop for a moment, as the Qt host does, so what
//   the program's event loop would do meanwhile (deferred deletions included) happens.
// Failures go to the failure handler (tests install one that fails the test); without one
// they throw ui::ScriptError. Verify() reports what the test queued and was never used,
// and a wait cursor left on.
#pragma once

#include "platform/Host.h"

#include <QPageLayout>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace ui {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MessageRecord {
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    QString caption;
    Answer answer = Answer::Ok;
};

struct DialogRecord {
    QString className;
    Answer answer = Answer::Cancel;
    int resultCode = kIdCancel;
    bool refused = false;       // the OK path refused the filler's values
};

class ScriptedHost : public Host {
public:
    using Filler = std::function<Answer(DialogBase&)>;
    using FailureHandler = std::function<void(const QString&)>;

    ScriptedHost();
    ~ScriptedHost() override;

    // --- script ---
    void QueueAnswer(Answer answer);
    void QueueAnswers(std::initializer_list<Answer> answers);
    void ExpectDialog(const QString& className, Filler filler);
    void ExpectDialogCancel(const QString& className);
    void QueueFile(const QString& path);        // empty: cancel
    void QueueFolder(const QString& path);      // empty: cancel
    void CancelAfter(int ticks);
    // With no answer queued, a message that offers this button gets it (others their default).
    void SetUnqueuedAnswer(Answer answer) { m_unqueued = answer; }
    void SetShellResult(bool ok) { m_shellResult = ok; }
    void SetModalLoops(bool on) { m_modalLoops = on; }
    void CancelNextPrint() { m_cancelNextPrint = true; }
    // The page setup's answer: the layout the user chooses (the next jobs print with it).
    void QueuePageLayout(const QPageLayout& layout) { m_pageLayouts.push_back(layout); }
    void SetFailureHandler(FailureHandler handler) { m_onFailure = std::move(handler); }
    // Looks at every message text shown; a non-empty result is a script failure.
    using TextCheck = std::function<QString(const QString&)>;
    void SetTextCheck(TextCheck check) { m_textCheck = std::move(check); }

    // --- what happened ---
    const std::vector<MessageRecord>& Messages() const { return m_messages; }
    QStringList Texts() const;
    QString LastText() const;
    void ClearMessages() { m_messages.clear(); }
    const std::vector<DialogRecord>& Dialogs() const { return m_dialogs; }
    QStringList Refusals() const;               // class names of refused OK paths
    const std::vector<FileRequest>& FileRequests() const { return m_fileRequests; }
    const QStringList& FolderRequests() const { return m_folderRequests; }
    int WaitCursorDepth() const { return m_waitDepth; }
    int MaxWaitCursorDepth() const { return m_maxWaitDepth; }
    int PumpCount() const { return m_pumpCount; }
    const QStringList& OpenedUrls() const { return m_urls; }
    const QStringList& OpenedFiles() const { return m_files; }
    const QStringList& PrintedFiles() const { return m_printed; }
    int PageSetupCount() const { return m_pageSetups; }
    QString LastPdfPath() const { return m_printed.isEmpty() ? QString() : m_printed.last(); }
    const QStringList& Failures() const { return m_failures; }
    // The status-bar texts shown, in their order (an empty one ends the one before).
    const QStringList& StatusTexts() const { return m_statusTexts; }

    // Reports (through the failure handler) queued answers, dialogs, files and folders
    // that were never asked for, and a wait cursor left on. True when all is clean.
    bool Verify();

    // --- Host ---
    Answer Message(const QString& text, Buttons buttons, Icon icon,
                   const QString& caption) override;
    Answer RunDialog(DialogBase& dialog) override;
    QString ChooseFile(const FileRequest& request) override;
    QString ChooseFolder(const QString& title, const QString& start) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    bool PumpAndCheckCancel() override;
    void RequestCancel() override { m_cancel = true; }
    // Records each text; the empty text that ends one too.
    void ShowStatusText(const QString& text) override { m_statusTexts << text; }
    bool OpenUrl(const QString& url) override;
    bool OpenFile(const QString& path) override;
    QPrinter* ChoosePrinter(const QString& jobName) override;
    bool PageSetup() override;

private:
    void Fail(const QString& what);
    void RunModalLoop() const;

    std::deque<Answer> m_answers;
    std::optional<Answer> m_unqueued;
    std::map<QString, std::deque<Filler>> m_fillers;
    std::deque<QString> m_fileAnswers;
    std::deque<QString> m_folderAnswers;
    std::vector<MessageRecord> m_messages;
    std::vector<DialogRecord> m_dialogs;
    std::vector<FileRequest> m_fileRequests;
    QStringList m_folderRequests;
    QStringList m_urls;
    QStringList m_files;
    QStringList m_printed;
    QStringList m_failures;
    FailureHandler m_onFailure;
    TextCheck m_textCheck;
    std::unique_ptr<QTemporaryDir> m_printDir;
    std::unique_ptr<QPrinter> m_printer;
    int m_waitDepth = 0;
    int m_maxWaitDepth = 0;
    int m_pumpCount = 0;
    int m_cancelAt = -1;        // pump call number that stops, -1: none
    bool m_cancel = false;
    QStringList m_statusTexts;
    bool m_shellResult = true;
    bool m_modalLoops = false;
    std::deque<QPageLayout> m_pageLayouts;
    std::optional<QPageLayout> m_pageLayout;   // chosen in the page setup
    int m_pageSetups = 0;
    bool m_cancelNextPrint = false;
};

} // namespace ui
