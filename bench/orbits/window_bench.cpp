// One step of a dragged orbit slider: the shape recomputed, the 400 × 400
// picture rebuilt and the canvas repainted, as the event loop would after the
// step. Goal: well within one 16.7 ms frame.

#include "tools/orbits/window/orbits.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace velmora;
namespace ctl = velmora::orbits::orbits_ctl;
using OrbitsWindow = velmora::orbits::orbits;

namespace {

void BM_OrbitSliderStep(benchmark::State &state)
{
    OrbitsWindow &w = ui::implicit<OrbitsWindow>();
    w.Show();
    QCoreApplication::processEvents();
    ui::Slider *s = w.get(ctl::Slider2);
    int v = 0;
    for (auto _ : state) {
        v = (v + 7) % 400;
        s->SetValue(v);
        QCoreApplication::processEvents();
    }
    w.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_OrbitSliderStep)->Unit(benchmark::kMillisecond);

} // namespace
