// The program's side of a reader process (see reader/ReaderProtocol.h): starts kavro-reader
// for one file, sends requests and takes its frames. A reader that ends without its answer
// (a crash, an allocation beyond its memory limit) or sends nothing within the time limit
// ends the call with a readable reason; the program goes on.
#pragma once

#include "platform/Host.h"
#include "platform/reader/ReaderProtocol.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <optional>

namespace reader {

class Process {
public:
    // kind: "xls" or "mdb".
    Process(const QString& kind, const QString& path);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts the reader on the file and takes its answer to the opening: true with the Done
    // frame's fields in answer, false with the reason (the reader's own or the process's).
    bool Start(QByteArray& answer, QString& error);
    bool IsRunning() const { return m_process.state() != QProcess::NotRunning; }
    // Ends the reader.
    void Stop();

    // While a request runs, the caller's windows are painted now and then through the
    // host's work-in-progress pump, under the wait cursor, the status bar saying which file
    // is being read (on the program's main thread).
    void SetPumpWhileWaiting(bool pump) { m_pump = pump; }

    // Sends a request, then takes its frames with Receive until Done or Failed.
    bool Send(Frame& request, QString& error);
    // The next frame: its kind and fields. False when the reader ended, broke the stream or
    // sent nothing within the time limit (it is then ended), with the reason.
    bool Receive(Kind& kind, QByteArray& fields, QString& error);

    // Where the reader program lies: beside the running program unless set (tests and
    // benchmarks set the build tree's).
    static QString Program();
    static void SetProgram(const QString& path);
    // The time a reader may stay silent before it is ended; tests may lower it.
    static int TimeLimitMs();
    static void SetTimeLimitMs(int ms);

private:
    bool TakeFrame(Kind& kind, QByteArray& fields, QString& error);
    QString Failure(const QString& what) const;
    // The pump's turn, when it is due.
    void Paint();
    // The wait cursor and the status text, from a request's start to its end.
    void BeginWait();

    QString m_kind;
    QString m_path;
    QProcess m_process;
    QByteArray m_buffer;
    qsizetype m_offset = 0;
    bool m_pump = false;
    QElapsedTimer m_sincePaint;                 // runs while a request does
    // From a request's start to its end: the wait cursor, and the status bar saying which
    // file is being read (both seen once the windows are painted).
    struct Busy {
        explicit Busy(const QString& text) : status(text) {}
        ui::WaitCursor cursor;
        ui::StatusText status;
    };
    std::optional<Busy> m_wait;
};

// The reason of a Failed frame's fields.
QString FailedReason(const QByteArray& fields);

} // namespace reader
