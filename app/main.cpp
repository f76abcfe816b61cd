#include "app/app.h"
#include "app/windows.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Qt 6 scales for high-resolution displays on its own.
    QApplication qtApp(argc, argv);
    velmora::App &app = velmora::app();
    app.startUp();
    velmora::registerAllWindows();
    app.openDefaultWindow();
    return qtApp.exec();
}
