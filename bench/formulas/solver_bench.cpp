// The solver window at work: one keystroke's full recompute, from the row's
// text change to the unknown's new text, and the window's opening.

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include "formulas/window/formula_window.h"

using namespace velmora;
using velmora::formulas::formulaWindow;
namespace ctl = velmora::formulas::formulaWindow_ctl;

namespace {

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A row edit on an equation of each precision: the stored value, the solve,
// the formatted result written into the unknown, and the solve that settles.
void keystroke(benchmark::State &state, int section, int equation, int row)
{
    formulaWindow &w = ui::implicit<formulaWindow>();
    w.get(ctl::sectionList)->SetListIndex(section);
    w.get(ctl::equationList)->SetListIndex(equation);
    ui::TextField *field = w.get(ctl::eqField, row);
    const int unknown = static_cast<int>(w.memory().selection(w.currentKey())) - 1;
    const QString texts[2] = {QStringLiteral("4.5"), QStringLiteral("4.25")};
    int i = 0;
    for (auto _ : state) {
        field->SetText(texts[i]);
        i ^= 1;
        benchmark::DoNotOptimize(w.get(ctl::eqField, unknown)->Text());
    }
    w.Close();
    flushDeletes();
}

void BM_KeystrokeKinematics(benchmark::State &state) { keystroke(state, 0, 0, 3); }
BENCHMARK(BM_KeystrokeKinematics);

void BM_KeystrokeDynamicsPendulum(benchmark::State &state) { keystroke(state, 2, 6, 0); }
BENCHMARK(BM_KeystrokeDynamicsPendulum);

void BM_KeystrokeGravitation(benchmark::State &state) { keystroke(state, 6, 0, 0); }
BENCHMARK(BM_KeystrokeGravitation);

// Creating and opening the window: its 59 controls, the lists, the first
// equation's rebuild.
void BM_WindowOpen(benchmark::State &state)
{
    for (auto _ : state) {
        formulaWindow &w = ui::implicit<formulaWindow>();
        benchmark::DoNotOptimize(w.get(ctl::equationList)->ListCount());
        state.PauseTiming();
        w.Close();
        flushDeletes();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowOpen)->Unit(benchmark::kMillisecond);

} // namespace
