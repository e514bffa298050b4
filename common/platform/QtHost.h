// The host of the programs: real Qt message boxes, dialogs, file dialogs, the override
// wait cursor, the event pump of long runs, QDesktopServices and the print dialog.
#pragma once

#include "platform/Host.h"

#include <QObject>
#include <QString>
#include <memory>

namespace ui {

class QtHost : public Host {
public:
    QtHost();
    ~QtHost() override;

    Answer Message(const QString& text, Buttons buttons, Icon icon,
                   const QString& caption) override;
    Answer RunDialog(DialogBase& dialog) override;
    QString ChooseFile(const FileRequest& request) override;
    QString ChooseFolder(const QString& title, const QString& start) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    // Processes the pending events. A left-button press on any window of the program or a
    // shortcut taken from the queue stops the run and is consumed, as is RequestCancel.
    bool PumpAndCheckCancel() override;
    void RequestCancel() override;
    // Shown as the status bar's message of the program's main window.
    void ShowStatusText(const QString& text) override;
    bool OpenUrl(const QString& url) override;
    bool OpenFile(const QString& path) override;
    QPrinter* ChoosePrinter(const QString& jobName) override;
    bool PageSetup() override;

    // The desktop's file opener (xdg-open) and how long OpenFile waits for its end (-1:
    // until it ends). An opener that ends with an error found no program for the file; one
    // still running after the wait shows it.
    void SetFileOpener(const QString& program, int waitMs);

private:
    class PumpFilter;
    QPrinter& Printer();   // the one printer of every job, made on first use
    std::unique_ptr<PumpFilter> m_filter;
    std::unique_ptr<QPrinter> m_printer;
    QString m_opener = QStringLiteral("xdg-open");
    int m_openerWaitMs = 3000;
    int m_waitDepth = 0;
    bool m_cancel = false;
};

} // namespace ui
