#include "app/app.h"
#include "app/windows.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication qtApp(argc, argv);
    velmora::app();
    velmora::registerAllWindows();
    QMainWindow w;
    w.setWindowTitle("Velmora");
    w.resize(800, 600);
    w.show();
    return qtApp.exec();
}
