// The motion analysis window: one full redraw (a mouse move over a graph:
// read-out, three graphs computed, three canvases painted) at the opening
// inputs and at extreme ones, and a keystroke on the data table page with
// the smallest step the table falls back to.

#include "bench/support/fresh_window.h"
#include "tools/motion/window/motionanalysis.h"

#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <benchmark/benchmark.h>

using namespace velmora;
using namespace velmora::motion;
namespace ctl = velmora::motion::motionanalysis_ctl;

namespace {

void mouseMoves(benchmark::State &state, motionanalysis &w)
{
    int x = 0;
    for (auto _ : state) {
        w.graph_MouseMove(*w.get(ctl::pgraph), x, 100);
        x = (x + 7) % 300;
        for (const auto *c : {&ctl::pgraph, &ctl::vgraph, &ctl::agraph}) {
            QImage img = w.get(*c)->grab().toImage();
            benchmark::DoNotOptimize(img);
        }
    }
}

void BM_MouseMoveDefault(benchmark::State &state)
{
    mouseMoves(state, bench::freshWindow<motionanalysis>());
}
BENCHMARK(BM_MouseMoveDefault)->Unit(benchmark::kMillisecond);

void BM_MouseMoveHugeSpanSmallestZoom(benchmark::State &state)
{
    motionanalysis &w = bench::freshWindow<motionanalysis>();
    w.get(ctl::timefield)->SetText("1e300");
    w.get(ctl::Slider1)->SetValue(1);
    w.get(ctl::Slider2)->SetValue(1);
    w.get(ctl::Slider3)->SetValue(1);
    mouseMoves(state, w);
}
BENCHMARK(BM_MouseMoveHugeSpanSmallestZoom)->Unit(benchmark::kMillisecond);

// On the table page every keystroke rebuilds the table: 1,002 rows at the
// fallback step of 0.01 s.
void BM_TableKeystrokeTinyStep(benchmark::State &state)
{
    motionanalysis &w = bench::freshWindow<motionanalysis>();
    w.get(ctl::TabPanel1)->tabBar()->setCurrentIndex(1);
    w.get(ctl::timewidthfield)->SetText("0");
    bool odd = false;
    for (auto _ : state) {
        w.get(ctl::initialvelocity)->SetText(odd ? "31" : "30");
        odd = !odd;
    }
}
BENCHMARK(BM_TableKeystrokeTinyStep)->Unit(benchmark::kMillisecond);

// A span the table cannot list whole: the rows stop at the cap.
void BM_TableKeystrokeCappedRows(benchmark::State &state)
{
    motionanalysis &w = bench::freshWindow<motionanalysis>();
    w.get(ctl::TabPanel1)->tabBar()->setCurrentIndex(1);
    w.get(ctl::timefield)->SetText("9999");
    bool odd = false;
    for (auto _ : state) {
        w.get(ctl::initialposition)->SetText(odd ? "31" : "30");
        odd = !odd;
    }
}
BENCHMARK(BM_TableKeystrokeCappedRows)->Unit(benchmark::kMillisecond);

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
