// Entry point of KAVROBase.
#include "app/KAVROBaseApp.h"

#include <QApplication>

// Organization and application names are set before CKAVROBaseApp is built; a failed InitInstance
// still exits with code 0.
int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    QCoreApplication::setOrganizationName("Zelmarin");
    QCoreApplication::setApplicationName(CKAVROBaseApp::kProgramName);
    CKAVROBaseApp app;
    if (!app.InitInstance())
        return 0;
    return app.Run();
}
