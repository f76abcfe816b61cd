// One keystroke in the vector calculator with all 24 rows filled, and one
// pointer move over the adder's grid with 128 vectors (picture rebuilt and
// painted). Goal: each well under a millisecond.

#include "bench/support/fresh_window.h"
#include "tools/vectors/window/oldvectorWindow.h"
#include "tools/vectors/window/vectorWindow.h"

#include "platform/controls.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace velmora;
using namespace velmora::vectors;

namespace {

template <class W>
W &fresh()
{
    W &w = bench::freshWindow<W>();
    w.Show();
    QCoreApplication::processEvents();
    return w;
}

void BM_CalculatorKeystroke24Rows(benchmark::State &state)
{
    vectorWindow &w = fresh<vectorWindow>();
    namespace ctl = vectorWindow_ctl;
    for (int r = 0; r < kVectorCount; ++r) {
        w.get(ctl::vectorNumPopup)->SetListIndex(r);
        w.get(ctl::magField)->SetText(QString::number(r + 2));
        w.get(ctl::angleField)->SetText(QString::number(5 + r * 3));
    }
    ui::TextField *field = w.get(ctl::magField);
    bool odd = false;
    for (auto _ : state) {
        field->SetText(odd ? QStringLiteral("12.5") : QStringLiteral("13.5"));
        odd = !odd;
        QCoreApplication::processEvents();
    }
    w.Close();
}
BENCHMARK(BM_CalculatorKeystroke24Rows)->Unit(benchmark::kMicrosecond);

void BM_AdderPointerMove128Vectors(benchmark::State &state)
{
    oldvectorWindow &w = fresh<oldvectorWindow>();
    namespace ctl = oldvectorWindow_ctl;
    ui::Canvas *c = w.get(ctl::vectorcanvas);
    for (int i = 0; i < kMaxGridVectors; ++i) {
        w.vectorcanvas_MouseMove(*c, 185 + (i * 37) % 300, 46 + (i * 53) % 400);
        w.vectorcanvas_MouseDown(*c, 0, 0);
    }
    int x = 100;
    for (auto _ : state) {
        w.vectorcanvas_MouseMove(*c, x, 200);
        x = x == 100 ? 101 : 100;
        QCoreApplication::processEvents();
    }
    w.Close();
}
BENCHMARK(BM_AdderPointerMove128Vectors)->Unit(benchmark::kMicrosecond);

} // namespace
