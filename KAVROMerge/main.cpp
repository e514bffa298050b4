// Entry point of KAVROMerge.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Zelmarin");
    QCoreApplication::setApplicationName("KAVROMerge");
    QMainWindow frame;
    frame.setWindowTitle("KAVROMerge");
    frame.resize(1024, 800);
    frame.show();
    return app.exec();
}
