// One keystroke in the force diagram window, recomputed and redrawn, on the
// scenario that writes the most (F: the acceleration with its tension and
// three secondary lines) and on H; and a whole Dynamic Range sweep from one
// end of the slider to the other. Goal: a keystroke well under a millisecond,
// so a dragged slider never lags.

#include "bench/support/fresh_window.h"
#include "tools/forces/window/fbdsim.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace velmora;
using namespace velmora::forces;
namespace ctl = velmora::forces::fbdsim_ctl;

namespace {

fbdsim &freshWindow(const char *scenario, std::initializer_list<const char *> rows)
{
    fbdsim &w = bench::freshWindow<fbdsim>();
    w.Show();
    w.get(ctl::fbdToolbar1)->Press(QString::fromLatin1(scenario));
    int r = 0;
    for (const char *text : rows)
        w.get(ctl::field, r++)->SetText(QString::fromLatin1(text));
    QCoreApplication::processEvents();
    return w;
}

// The text write runs the solve and the label updates; processing the
// events paints what changed, as the event loop would after a key.
void keystrokes(benchmark::State &state, fbdsim &w)
{
    ui::TextField *row = w.get(ctl::field, 0);
    bool odd = false;
    for (auto _ : state) {
        row->SetText(odd ? "4" : "4.5");
        odd = !odd;
        QCoreApplication::processEvents();
    }
}

void BM_KeystrokeHalfAtwoodF(benchmark::State &state)
{
    keystrokes(state, freshWindow("F", {"4", "30", "1", "9.8", "0.1", "0.2"}));
}
BENCHMARK(BM_KeystrokeHalfAtwoodF)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeDualAngledH(benchmark::State &state)
{
    keystrokes(state, freshWindow("H", {"4", "60", "1", "30", "9.8", "0.1", "0.2"}));
}
BENCHMARK(BM_KeystrokeDualAngledH)->Unit(benchmark::kMicrosecond);

// 101 slider values, each written into the swept row, solved and painted.
void BM_SweepAcrossTheSlider(benchmark::State &state)
{
    fbdsim &w = freshWindow("F", {"4", "30", "1", "9.8", "0.1", "0.2"});
    w.get(ctl::startField)->SetText("0");
    w.get(ctl::EndField)->SetText("10");
    ui::Slider *slider = w.get(ctl::RangeSlider);
    for (auto _ : state) {
        for (int v = 0; v <= 100; ++v) {
            slider->SetValue(v);
            QCoreApplication::processEvents();
        }
        slider->SetValue(0);
    }
}
BENCHMARK(BM_SweepAcrossTheSlider)->Unit(benchmark::kMillisecond);

} // namespace
