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

// A long span: 40,000 rows at the opening step.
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

// Ten seconds at a millisecond: 10,001 rows, every one listed.
void BM_TableKeystrokeMillisecondStep(benchmark::State &state)
{
    motionanalysis &w = bench::freshWindow<motionanalysis>();
    w.get(ctl::TabPanel1)->tabBar()->setCurrentIndex(1);
    w.get(ctl::timewidthfield)->SetText("0.001");
    bool odd = false;
    for (auto _ : state) {
        w.get(ctl::initialvelocity)->SetText(odd ? "31" : "30");
        odd = !odd;
    }
}
BENCHMARK(BM_TableKeystrokeMillisecondStep)->Unit(benchmark::kMillisecond);

// A span beyond the most rows the table lists: the table at its bound.
void BM_TableKeystrokeRowBound(benchmark::State &state)
{
    motionanalysis &w = bench::freshWindow<motionanalysis>();
    w.get(ctl::TabPanel1)->tabBar()->setCurrentIndex(1);
    w.get(ctl::timefield)->SetText("1e12");
    bool odd = false;
    for (auto _ : state) {
        w.get(ctl::initialposition)->SetText(odd ? "31" : "30");
        odd = !odd;
    }
}
BENCHMARK(BM_TableKeystrokeRowBound)->Unit(benchmark::kMillisecond);

// A keystroke on the table page of a shown window and the list painted
// again, scrolled to its end: what listing only the rows on screen costs.
void tableKeystrokesPainted(benchmark::State &state, const char *span, const char *step)
{
    motionanalysis &w = bench::freshWindow<motionanalysis>();
    w.Show();
    w.get(ctl::TabPanel1)->tabBar()->setCurrentIndex(1);
    w.get(ctl::timefield)->SetText(span);
    w.get(ctl::timewidthfield)->SetText(step);
    ui::ListBox *list = w.get(ctl::motionlist);
    bool odd = false;
    for (auto _ : state) {
        w.get(ctl::initialvelocity)->SetText(odd ? "31" : "30");
        odd = !odd;
        list->SetScrollPosition(list->ListCount() - 1);
        QImage img = list->grab().toImage();
        benchmark::DoNotOptimize(img);
    }
}

void BM_TableKeystrokePaintedMillisecondStep(benchmark::State &state)
{
    tableKeystrokesPainted(state, "10", "0.001");
}
BENCHMARK(BM_TableKeystrokePaintedMillisecondStep)->Unit(benchmark::kMillisecond);

void BM_TableKeystrokePaintedRowBound(benchmark::State &state)
{
    tableKeystrokesPainted(state, "1e12", "0.25");
}
BENCHMARK(BM_TableKeystrokePaintedRowBound)->Unit(benchmark::kMillisecond);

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
