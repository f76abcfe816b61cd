// One keystroke in the launch-speed field: the whole recompute it runs
// (memory, drag search, plot, result pages and the ideal table), on the
// default launch and on a very tall drop.

#include "bench/support/fresh_window.h"
#include "tools/projectiles/window/trajectory.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace velmora;
using namespace velmora::projectiles;
namespace ctl = velmora::projectiles::trajectory_ctl;

namespace {

void keystrokes(benchmark::State &state, trajectory &w)
{
    bool odd = false;
    for (auto _ : state) {
        w.get(ctl::initialvelocity)->SetText(odd ? "11" : "10");
        odd = !odd;
    }
}

void BM_KeystrokeDefault(benchmark::State &state)
{
    trajectory &w = bench::freshWindow<trajectory>();
    keystrokes(state, w);
}
BENCHMARK(BM_KeystrokeDefault)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeDefaultDragTablePage(benchmark::State &state)
{
    trajectory &w = bench::freshWindow<trajectory>();
    w.get(ctl::Dragcheckbox)->SetValue(true);
    w.get(ctl::SegmentedControl1)->Action(*w.get(ctl::SegmentedControl1), 2);
    keystrokes(state, w);
}
BENCHMARK(BM_KeystrokeDefaultDragTablePage)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeTallDrop(benchmark::State &state)
{
    trajectory &w = bench::freshWindow<trajectory>();
    w.get(ctl::Dragcheckbox)->SetValue(true);
    w.get(ctl::verticaldistance)->SetText("1000000000");
    keystrokes(state, w);
}
BENCHMARK(BM_KeystrokeTallDrop)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeTallDropTablePage(benchmark::State &state)
{
    trajectory &w = bench::freshWindow<trajectory>();
    w.get(ctl::Dragcheckbox)->SetValue(true);
    w.get(ctl::verticaldistance)->SetText("1000000000");
    w.get(ctl::SegmentedControl1)->Action(*w.get(ctl::SegmentedControl1), 1);
    keystrokes(state, w);
}
BENCHMARK(BM_KeystrokeTallDropTablePage)->Unit(benchmark::kMicrosecond);

} // namespace
