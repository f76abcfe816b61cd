// One step of the dragged incident-angle slider and of an index slider: the
// angles recomputed, the ray picture rebuilt and the canvas repainted, as the
// event loop would after the step. Goal: well within one 16.7 ms frame.

#include "tools/optics/window/optics.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace velmora;
namespace ctl = velmora::optics::optics_ctl;
using OpticsWindow = velmora::optics::optics;

namespace {

void sweep(benchmark::State &state, ui::Ctl<ui::Slider> handle, int lo, int hi)
{
    OpticsWindow &w = ui::implicit<OpticsWindow>();
    w.Show();
    QCoreApplication::processEvents();
    ui::Slider *s = w.get(handle);
    int v = lo;
    for (auto _ : state) {
        v = v >= hi ? lo : v + 1;
        s->SetValue(v);
        QCoreApplication::processEvents();
    }
    w.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_AngleSliderStep(benchmark::State &state)
{
    sweep(state, ctl::Slider1, 0, 90);
}
BENCHMARK(BM_AngleSliderStep)->Unit(benchmark::kMillisecond);

void BM_IndexSliderStep(benchmark::State &state)
{
    sweep(state, ctl::Slider4, 100, 300);
}
BENCHMARK(BM_IndexSliderStep)->Unit(benchmark::kMillisecond);

} // namespace
