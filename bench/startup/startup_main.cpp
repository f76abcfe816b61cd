// The program's own start sequence, ended after its first paint.
#include "app/windows.h"
#include "bench/startup/first_paint.h"

int main(int argc, char **argv)
{
    QApplication qtApp(argc, argv);
    QuitAfterFirstPaint quit;
    qtApp.installEventFilter(&quit);
    velmora::startProgram();
    return qtApp.exec();
}
