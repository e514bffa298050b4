// Entry point of KAVROCheck.
#include "app/KAVROCheckApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    QCoreApplication::setOrganizationName("Zelmarin");
    QCoreApplication::setApplicationName(CKAVROCheckApp::kProgramName);
    CKAVROCheckApp app;
    if (!app.InitInstance())
        return 0;
    return app.Run();
}
