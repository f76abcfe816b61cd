// The thermodynamics window's timer tick as the window runs it (reading every
// field, stepping the model, recording the row and the dots; the screen is
// brought up to date separately at its refresh rate), and a whole default run
// of 6,632 ticks from Start to equilibrium, with no repaint in between.
// Goals: a tick well under 50 µs, the default run well under a second.

#include "bench/support/fresh_window.h"
#include "tools/thermo/window/thermo_window.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace velmora;
using namespace velmora::thermo;
namespace ctl = velmora::thermo::Thermowindow_ctl;

namespace {

void BM_WindowTick(benchmark::State &state)
{
    Thermowindow &w = bench::freshWindow<Thermowindow>();
    w.get(ctl::resistance1)->SetText("100000"); // a run that does not end while measured
    ui::Timer &timer = *w.get(ctl::Timer1);
    w.get(ctl::PushButton1)->Push();
    for (auto _ : state) {
        w.Timer1_Action(timer);
        if (!w.running())
            w.get(ctl::PushButton1)->Push();
    }
    timer.SetMode(ui::Timer::ModeOff);
}
BENCHMARK(BM_WindowTick)->Unit(benchmark::kMicrosecond);

void BM_WindowDefaultRun(benchmark::State &state)
{
    Thermowindow &w = bench::freshWindow<Thermowindow>();
    ui::Timer &timer = *w.get(ctl::Timer1);
    std::size_t rows = 0;
    for (auto _ : state) {
        w.get(ctl::PushButton1)->Push();
        while (w.running())
            w.Timer1_Action(timer);
        rows = w.run().rows().size();
    }
    state.counters["ticks"] = double(rows);
}
BENCHMARK(BM_WindowDefaultRun)->Unit(benchmark::kMillisecond);

} // namespace
