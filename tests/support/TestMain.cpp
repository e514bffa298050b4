// Test entry point: one QApplication for the whole run, on the offscreen platform. A
// scripted host stands in for the Qt host, so a test that shows a dialog without
// expecting it fails instead of waiting for a user, and the profile lives in a temporary
// folder, so no test touches the user's settings. Each run gets its own temporary folder
// too: work files with fixed names would otherwise collide between tests run in parallel.
#include "platform/Profile.h"
#include "platform/ReaderProcess.h"
#include "platform/ScriptedHost.h"
#include "support/ScopedScriptedHost.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The sanitizers' settings of every test run, also when ctest or a shell starts the binary
// without test.sh's environment (an environment variable still overrides them).
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options()
{
    return "detect_leaks=0";
}
extern "C" __attribute__((used, visibility("default"))) const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// The program under test, named by each test executable (kavro_test_folder's PROGRAM).
extern const char* const kTestProgramName;

int main(int argc, char** argv)
{
    QTemporaryDir tempDir;
    if (tempDir.isValid())
        qputenv("TMPDIR", tempDir.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Zelmarin");
    QCoreApplication::setApplicationName(QString::fromLatin1(kTestProgramName));

    ui::ScriptedHost fallback;
    fallback.SetFailureHandler(&test::FailTest);
    ui::Install(&fallback);

    QTemporaryDir profileDir;
    Profile::SetLocationForTests(profileDir.path());
    reader::Process::SetProgram(QStringLiteral(KAVRO_READER_PROGRAM));

    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    ui::Install(nullptr);
    return result;
}
