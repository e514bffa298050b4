// User interaction behind one interface: every message box, modal dialog, file or folder
// choice, wait cursor, progress pump, shell request and print job goes through the
// installed host. The programs use the Qt host (the default when nothing is installed);
// tests install the scripted host.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QWidget;
class QPrinter;

namespace ui {

// Buttons of a message box, as the old message-box kinds offered them.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };

// Icon of a message box.
enum class Icon { None, Information, Warning, Error, Question };

// Answer of a message box or a modal dialog.
enum class Answer { Ok, Cancel, Yes, No, Retry };

// Result codes of a dialog as the old dialogs returned them (IDOK, IDCANCEL, ...).
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdRetry = 4;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

// Answer for a dialog's result code; a code of the dialog's own (a decision number)
// counts as Ok: the caller reads DialogBase::ResultCode().
Answer AnswerOfCode(int code);
int CodeOfAnswer(Answer answer);

// Whether the answer is one of the buttons of the kind.
bool IsAnswerOf(Buttons buttons, Answer answer);

// Readable names, for test output and failure texts.
QString ToString(Answer answer);
QString ToString(Buttons buttons);
QString ToString(Icon icon);

class DialogBase;

// What a file dialog asks for.
struct FileRequest {
    bool save = false;          // save dialog (else open)
    QString title;              // caption; empty: the platform's default
    QString folder;             // initial folder
    QString fileName;           // initial file name (may be a full path)
    QString filter;             // Qt filter text: "Text files (*.txt);;All files (*)"
    QString defaultSuffix;      // appended by a save dialog when the name has none
    bool confirmOverwrite = true;   // save dialog asks before an existing file is replaced
};

// Turns an old filter text ("Text files (*.txt)|*.txt|All Files (*.*)|*.*||") into the
// Qt form ("Text files (*.txt);;All Files (*.*)"). A name without its patterns in
// brackets gets them appended; "*.a;*.b" becomes "*.a *.b".
QString QtFilter(const QString& pipeFilter);

class Host {
public:
    virtual ~Host() = default;

    // A message box; returns the button the user chose.
    virtual Answer Message(const QString& text, Buttons buttons = Buttons::Ok,
                           Icon icon = Icon::None, const QString& caption = QString()) = 0;

    // Runs a dialog modally and returns how it ended. Called by DialogBase::DoModal.
    virtual Answer RunDialog(DialogBase& dialog) = 0;

    // A file to open or to save; empty when cancelled.
    virtual QString ChooseFile(const FileRequest& request) = 0;
    // A folder; empty when cancelled.
    virtual QString ChooseFolder(const QString& title, const QString& start) = 0;

    // Wait cursor, nested: each Begin needs one End.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;

    // Work-in-progress pump: processes pending events; true when the user asked to stop
    // since the last call (a click or a command, or a RequestCancel). Reporting the stop
    // clears it.
    virtual bool PumpAndCheckCancel() = 0;
    // Asks the running loop to stop: the next PumpAndCheckCancel returns true. The Cancel
    // button of a work-in-progress dialog calls this.
    virtual void RequestCancel() = 0;

    // A text in the program's status bar while a long wait runs (what the program waits
    // for); an empty text ends it and the bar shows what it showed before.
    virtual void ShowStatusText(const QString& text) = 0;

    // Shell requests: a web address, a "mailto:" link, a file in the program it belongs
    // to. False when the platform could not hand it on.
    virtual bool OpenUrl(const QString& url) = 0;
    virtual bool OpenFile(const QString& path) = 0;

    // A printer for a print job, or nullptr when the user cancelled. The host owns it
    // until the next call.
    virtual QPrinter* ChoosePrinter(const QString& jobName) = 0;
    // The page setup (paper, orientation, margins) that the next print jobs use; false
    // when the user cancelled.
    virtual bool PageSetup() = 0;
};

// The installed host; the Qt host when none is installed.
Host& host();
// Installs a host (the caller keeps ownership; nullptr: back to the Qt host); returns
// the previous one (nullptr when it was the default).
Host* Install(Host* h);

// Shorthand for host().Message.
inline Answer Message(const QString& text, Buttons buttons = Buttons::Ok,
                      Icon icon = Icon::None, const QString& caption = QString())
{
    return host().Message(text, buttons, icon, caption);
}

// Scoped wait cursor.
class WaitCursor {
public:
    WaitCursor() { host().BeginWaitCursor(); }
    ~WaitCursor() { host().EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Scoped status-bar text of a long wait.
class StatusText {
public:
    explicit StatusText(const QString& text) { host().ShowStatusText(text); }
    ~StatusText() { host().ShowStatusText(QString()); }
    StatusText(const StatusText&) = delete;
    StatusText& operator=(const StatusText&) = delete;
};

} // namespace ui
