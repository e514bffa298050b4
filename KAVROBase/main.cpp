// Entry point of KAVROBase.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Zelmarin");
    QCoreApplication::setApplicationName("KAVROBase");
    QMainWindow frame;
    frame.setWindowTitle("KAVROBase");
    frame.resize(1024, 800);
    frame.show();
    return app.exec();
}
