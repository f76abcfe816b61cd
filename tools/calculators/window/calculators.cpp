#include "tools/calculators/window/calculators.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "tools/calculators/window/center_mass.h"
#include "tools/calculators/window/lab_report.h"
#include "tools/calculators/window/quadratic.h"
#include "tools/calculators/window/quickcalc.h"
#include "tools/calculators/window/resistorcalc.h"
#include "tools/calculators/window/traywindow.h"

namespace velmora::calculators {

namespace {
template <class W>
void add(const char *name)
{
    ui::registerWindow(name, [] { ui::implicit<W>().Show(); }, [] { ui::implicit<W>().SetVisible(true); });
}
} // namespace

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    add<quickcalc>(names::quickcalc);
    add<Quadratic>(names::Quadratic);
    add<helpwindow>(names::helpwindow);
    add<traywindow>(names::traywindow);
    add<LabReport>(names::LabReport);
    add<CenterMassWindow>(names::CenterMassWindow);
    add<resistorcalc>(names::resistorcalc);
}

} // namespace velmora::calculators
