// Scripted host of one test.
#include "support/ScopedScriptedHost.h"

#include "support/MessageTable.h"

#include <gtest/gtest.h>

namespace test {

void FailTest(const QString& what)
{
    ADD_FAILURE() << "scripted host: " << what.toStdString();
}

ScopedScriptedHost::ScopedScriptedHost()
{
    m_host.SetFailureHandler(&FailTest);
    m_host.SetTextCheck(&CheckMessageText);
    m_previous = ui::Install(&m_host);
}

ScopedScriptedHost::~ScopedScriptedHost()
{
    if (m_verify)
        m_host.Verify();
    ui::Install(m_previous);
}

} // namespace test
