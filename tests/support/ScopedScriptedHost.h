// Installs a scripted host for one test and puts the previous host back. Script failures
// (an unexpected dialog, a wrong answer, ...) fail the test; at the end, whatever the test
// queued and the code never asked for fails it too (see ui::ScriptedHost::Verify).
#pragma once

#include "platform/ScriptedHost.h"

namespace test {

class ScopedScriptedHost {
public:
    ScopedScriptedHost();
    ~ScopedScriptedHost();
    ScopedScriptedHost(const ScopedScriptedHost&) = delete;
    ScopedScriptedHost& operator=(const ScopedScriptedHost&) = delete;

    ui::ScriptedHost& operator*() { return m_host; }
    ui::ScriptedHost* operator->() { return &m_host; }
    ui::ScriptedHost& Host() { return m_host; }

    // Skip the check at the end (a test of the failure path itself).
    void SkipVerify() { m_verify = false; }

private:
    ui::ScriptedHost m_host;
    ui::Host* m_previous = nullptr;
    bool m_verify = true;
};

// The failure handler the test hosts use: a gtest failure with the script's text.
void FailTest(const QString& what);

} // namespace test
