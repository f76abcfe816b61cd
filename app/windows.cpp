#include "app/windows.h"

#include "app/app.h"
#include "formulas/window/formula_window.h"
#include "tools/forces/window/fbdsim.h"
#include "tools/projectiles/window/trajectory.h"
#include "tools/vectors/window/vectorWindow.h"

namespace velmora {

void registerAllWindows()
{
    formulas::registerWindows();
    projectiles::registerWindows();
    forces::registerWindows();
    vectors::registerWindows();
}

void startProgram()
{
    App &a = app();
    a.startUp();
    registerAllWindows();
    a.openDefaultWindow();
}

} // namespace velmora
