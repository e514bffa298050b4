// Entry point of KAVROUpdate.
#include "app/KAVROUpdateApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The QApplication must exist before any widget; app is declared after it and so is destroyed
    // first.
    QApplication qtApp(argc, argv);
    QCoreApplication::setOrganizationName("Zelmarin");
    QCoreApplication::setApplicationName(CKAVROUpdateApp::kProgramName);
    CKAVROUpdateApp app;
    if (!app.InitInstance())
        return 0;
    return app.Run();
}
