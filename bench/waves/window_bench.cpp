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

// A wave and its second and third harmonics, 1,000, 2,000 and 3,000 Hz at
// 100, 50 and 33 px, at 100 s a gridline: thousands of periods a column,
// the sum drawn by its range.
void BM_RedrawHarmonicSeries(benchmark::State &state)
{
    superposition &w = bench::freshWindow<superposition>();
    w.get(ctl::ff1)->SetText("1000");
    w.get(ctl::ff2)->SetText("2000");
    w.get(ctl::ff3)->SetText("3000");
    w.get(ctl::aamp2)->SetText("50");
    w.get(ctl::aamp3)->SetText("33");
    w.get(ctl::EditField1)->SetText("100");
    redraws(state, w);
}
BENCHMARK(BM_RedrawHarmonicSeries)->Unit(benchmark::kMillisecond);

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
