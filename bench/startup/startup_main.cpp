// The program's own start sequence, ended after its first paint.
#include "app/windows.h"
#include "bench/startup/first_paint.h"
#include "platform/fonts.h"

int main(int argc, char **argv)
{
    velmora::startFontListLoad();
    QApplication qtApp(argc, argv);
    QuitAfterFirstPaint quit;
    qtApp.installEventFilter(&quit);
    velmora::startProgram();
    return qtApp.exec();
}
