// One keystroke in the launch-speed field: the whole recompute it runs
// (memory, drag search, plot, result pages and the ideal table), on the
// default launch and on a very tall drop; and one keystroke of a 20-digit
// landing height on a table page, reachable far below (both tables at their
// 5,000 rows, the drag search to its bound) or out of reach above (the
// message, recorded here, and the recompute after the landing goes back to 0).

#include "bench/support/fresh_window.h"
#include "platform/desktop.h"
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

void landingKeystrokes(benchmark::State &state, int page, const char *even, const char *odd)
{
    trajectory &w = bench::freshWindow<trajectory>();
    desktop::Recorder boxes;
    w.get(ctl::Dragcheckbox)->SetValue(true);
    w.get(ctl::SegmentedControl1)->Action(*w.get(ctl::SegmentedControl1), page);
    bool isOdd = false;
    for (auto _ : state) {
        w.get(ctl::landing)->SetText(isOdd ? odd : even);
        isOdd = !isOdd;
    }
    state.counters["boxes"] = double(boxes.messages().size());
}

void BM_KeystrokeDeepLandingIdealTablePage(benchmark::State &state)
{
    landingKeystrokes(state, 1, "-12345678901234567890", "-1234567890123456789");
}
BENCHMARK(BM_KeystrokeDeepLandingIdealTablePage)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeDeepLandingDragTablePage(benchmark::State &state)
{
    landingKeystrokes(state, 2, "-12345678901234567890", "-1234567890123456789");
}
BENCHMARK(BM_KeystrokeDeepLandingDragTablePage)->Unit(benchmark::kMicrosecond);

// A landing height above the 16.3 m peak: each key opens the message and
// sets the landing back to "0", which recomputes once more.
void BM_KeystrokeUnreachableLandingTablePage(benchmark::State &state)
{
    landingKeystrokes(state, 1, "75504527594957316046", "7550452759495731604");
}
BENCHMARK(BM_KeystrokeUnreachableLandingTablePage)->Unit(benchmark::kMicrosecond);

} // namespace
