#include "app/windows.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Qt 6 scales for high-resolution displays on its own.
    QApplication qtApp(argc, argv);
    velmora::startProgram();
    return qtApp.exec();
}
