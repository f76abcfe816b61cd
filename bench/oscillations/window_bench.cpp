// The oscillations window: one full redraw (Analyze: graph computed, canvas
// painted, data panel rewritten) at the opening inputs and at extreme ones,
// and one keystroke in a linked rate field.

#include "bench/support/fresh_window.h"
#include "tools/oscillations/window/graph_window.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

using namespace velmora;
using namespace velmora::oscillations;
namespace ctl = velmora::oscillations::GraphWindow_ctl;

namespace {

void analyzes(benchmark::State &state, GraphWindow &w)
{
    ui::Canvas *canvas = w.get(ctl::GraphCanvas);
    for (auto _ : state) {
        w.get(ctl::PushButton1)->Push();
        QImage img = canvas->grab().toImage();
        benchmark::DoNotOptimize(img);
    }
}

void BM_AnalyzeDefault(benchmark::State &state)
{
    GraphWindow &w = bench::freshWindow<GraphWindow>();
    w.get(ctl::optfield1)->setText("20");
    w.get(ctl::omega)->setText("2");
    analyzes(state, w);
}
BENCHMARK(BM_AnalyzeDefault)->Unit(benchmark::kMillisecond);

void BM_AnalyzeHugeFrequencyAndZoom(benchmark::State &state)
{
    GraphWindow &w = bench::freshWindow<GraphWindow>();
    w.get(ctl::omega)->setText("1e300");
    w.get(ctl::amplitude)->setText("1e300");
    w.get(ctl::ComboBox1)->SetText("5000");
    w.get(ctl::PopupMenu2)->SetListIndex(3);
    analyzes(state, w);
}
BENCHMARK(BM_AnalyzeHugeFrequencyAndZoom)->Unit(benchmark::kMillisecond);

// A typed period rewrites the frequency and ω fields.
void BM_LinkedFieldKeystroke(benchmark::State &state)
{
    GraphWindow &w = bench::freshWindow<GraphWindow>();
    ui::TextField *period = w.get(ctl::period);
    bool odd = false;
    for (auto _ : state) {
        period->setText(odd ? "3" : "2");
        emit period->textEdited(period->text());
        odd = !odd;
    }
}
BENCHMARK(BM_LinkedFieldKeystroke)->Unit(benchmark::kMicrosecond);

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
