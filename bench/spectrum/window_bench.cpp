// One slider step in the Spectrum window as a user dragging the thumb sees
// it: the value change writes the read-outs and the band, and the repaint
// draws the spectrum picture, the marker and the wave. Goal: within one
// 16.7 ms frame, so the marker and the wave follow the thumb.

#include "tools/spectrum/window/spectrum.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace velmora;
namespace ctl = velmora::spectrum::spectrum_ctl;
using SpectrumWindow = velmora::spectrum::spectrum;

namespace {

void BM_SliderStep(benchmark::State &state)
{
    SpectrumWindow &w = ui::implicit<SpectrumWindow>();
    w.Show();
    QCoreApplication::processEvents();
    ui::Slider *slider = w.get(ctl::slider);
    int v = 0;
    for (auto _ : state) {
        v = (v + 7) % 1001;
        slider->SetValue(v);
        // Paint what the change invalidated, as the event loop does before the next frame.
        w.repaint();
    }
    w.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_SliderStep)->Unit(benchmark::kMillisecond);

} // namespace
