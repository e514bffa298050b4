// Entry point of KAVROUpdate.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Zelmarin");
    QCoreApplication::setApplicationName("KAVROUpdate");
    QMainWindow frame;
    frame.setWindowTitle("KAVROUpdate");
    frame.resize(1024, 800);
    frame.show();
    return app.exec();
}
