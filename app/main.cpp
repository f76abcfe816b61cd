#include "app/windows.h"
#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char **argv)
{
    velmora::startFontListLoad();
    // Qt 6 scales for high-resolution displays on its own.
    QApplication qtApp(argc, argv);
    velmora::startProgram();
    return qtApp.exec();
}
