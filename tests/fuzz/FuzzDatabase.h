// What the fuzz targets of the imports share: the application, a scripted host, a profile
// of their own, and per input a fresh copy of a new database made the system's way, with
// a digest of every table to tell whether a run changed anything.
#pragma once

#include "platform/ScriptedHost.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace fuzz {

class FuzzRun {
public:
    // A new database copy made current, the input written to a file of the given name
    // beside it, and a scripted host installed whose script failures abort.
    FuzzRun(const uint8_t* data, size_t size, const QString& inputName);
    ~FuzzRun();
    FuzzRun(const FuzzRun&) = delete;
    FuzzRun& operator=(const FuzzRun&) = delete;

    QString InputPath() const { return m_input; }
    ui::ScriptedHost& Host() { return *m_host; }
    // Every row of every table of the current database, in key order.
    QByteArray Digest() const;
    // Aborts unless every table holds what the new database held.
    void RequireUnchanged() const;

private:
    QString m_database;
    QString m_input;
    std::unique_ptr<ui::ScriptedHost> m_host;
    ui::Host* m_previous = nullptr;
};

// True when the last message of the run starts with "Done".
bool EndedWithDone(const ui::ScriptedHost& host);

} // namespace fuzz
