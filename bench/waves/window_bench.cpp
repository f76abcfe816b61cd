// One full redraw of the superposition picture, as a keystroke in a field
// runs it (compute the picture, repaint the canvas), at the opening inputs
// and at extreme ones.

#include "bench/support/fresh_window.h"
#include "tools/waves/window/superposition.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

using namespace velmora;
using namespace velmora::waves;
namespace ctl = velmora::waves::superposition_ctl;

namespace {

// A keystroke in the amplitude field, then the canvas painted.
void redraws(benchmark::State &state, superposition &w)
{
    bool odd = false;
    ui::Canvas *canvas = w.get(ctl::Canvas1);
    for (auto _ : state) {
        w.get(ctl::aamp1)->SetText(odd ? "101" : "100");
        odd = !odd;
        QImage img = canvas->grab().toImage();
        benchmark::DoNotOptimize(img);
    }
}

void BM_RedrawDefault(benchmark::State &state)
{
    superposition &w = bench::freshWindow<superposition>();
    w.get(ctl::w2)->SetValue(true);
    w.get(ctl::w3)->SetValue(true);
    redraws(state, w);
}
BENCHMARK(BM_RedrawDefault)->Unit(benchmark::kMillisecond);

void BM_RedrawHugeFrequencyAndZoom(benchmark::State &state)
{
    superposition &w = bench::freshWindow<superposition>();
    w.get(ctl::w2)->SetValue(true);
    w.get(ctl::w3)->SetValue(true);
    w.get(ctl::ff1)->SetText("1e300");
    w.get(ctl::ff2)->SetText("55555555");
    w.get(ctl::zoomzoomzoom)->SetText("1e9");
    redraws(state, w);
}
BENCHMARK(BM_RedrawHugeFrequencyAndZoom)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
