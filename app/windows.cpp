#include "app/windows.h"

#include "app/app.h"
#include "formulas/window/formula_window.h"
#include "help/help.h"
#include "tools/calculators/window/calculators.h"
#include "tools/circuits/window/circuit_sim.h"
#include "tools/forces/window/fbdsim.h"
#include "tools/motion/window/motionanalysis.h"
#include "tools/oscillations/window/graph_window.h"
#include "tools/optics/window/optics.h"
#include "tools/orbits/window/orbits.h"
#include "tools/periodic/window/tabulon.h"
#include "tools/projectiles/window/trajectory.h"
#include "tools/relativity/window/relativitywindow.h"
#include "tools/spectrum/window/spectrum.h"
#include "tools/thermo/window/thermo_window.h"
#include "tools/units/window/mrunit.h"
#include "tools/waves/window/superposition.h"
#include "tools/vectors/window/vectorWindow.h"

namespace velmora {

void registerAllWindows()
{
    formulas::registerWindows();
    projectiles::registerWindows();
    forces::registerWindows();
    periodic::registerWindows();
    thermo::registerWindows();
    oscillations::registerWindows();
    motion::registerWindows();
    waves::registerWindows();
    calculators::registerWindows();
    circuits::registerWindows();
    vectors::registerWindows();
    orbits::registerWindows();
    optics::registerWindows();
    relativity::registerWindows();
    spectrum::registerWindows();
    units::registerWindows();
    help::registerWindows();
}

void startProgram()
{
    App &a = app();
    a.startUp();
    registerAllWindows();
    a.openDefaultWindow();
}

} // namespace velmora
