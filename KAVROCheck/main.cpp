// Entry point of KAVROCheck.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Zelmarin");
    QCoreApplication::setApplicationName("KAVROCheck");
    QMainWindow frame;
    frame.setWindowTitle("KAVROCheck");
    frame.resize(1024, 800);
    frame.show();
    return app.exec();
}
