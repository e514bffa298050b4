// Entry point of KAVROMerge.
#include "app/KAVROMergeApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    QCoreApplication::setOrganizationName("Zelmarin");
    QCoreApplication::setApplicationName(CKAVROMergeApp::kProgramName);
    CKAVROMergeApp app;
    // A false result here ends the program with exit code 0, and the event loop in Run never
    // starts.
    if (!app.InitInstance())
        return 0;
    return app.Run();
}
