// The solver window at work: one keystroke's full recompute, from the row's
// text change to the unknown's new text; a keystroke as the user types it,
// key press and release included; and the window's opening.

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <utility>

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

// A digit typed over the whole text of a row, as the user types it: the key's
// press (the row keys' handling, the text change, the solve and the nested
// solve that the written result sets off) and its release (the row becomes
// the input row: the sweep group's captions and the dots are set again).
void typedKeystroke(benchmark::State &state, int section, int equation, int row)
{
    formulaWindow &w = ui::implicit<formulaWindow>();
    w.get(ctl::sectionList)->SetListIndex(section);
    w.get(ctl::equationList)->SetListIndex(equation);
    ui::TextField *field = w.get(ctl::eqField, row);
    const int unknown = static_cast<int>(w.memory().selection(w.currentKey())) - 1;
    const std::pair<Qt::Key, QString> keys[2] = {{Qt::Key_4, QStringLiteral("4")}, {Qt::Key_5, QStringLiteral("5")}};
    int i = 0;
    for (auto _ : state) {
        field->selectAll();
        QKeyEvent press(QEvent::KeyPress, keys[i].first, Qt::NoModifier, keys[i].second);
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, keys[i].first, Qt::NoModifier, keys[i].second);
        QCoreApplication::sendEvent(field, &release);
        i ^= 1;
        benchmark::DoNotOptimize(w.get(ctl::eqField, unknown)->Text());
    }
    w.Close();
    flushDeletes();
}

void BM_TypedKeystrokePendulum(benchmark::State &state) { typedKeystroke(state, 2, 6, 0); }
BENCHMARK(BM_TypedKeystrokePendulum);

void BM_TypedKeystrokeKinematics(benchmark::State &state) { typedKeystroke(state, 0, 0, 3); }
BENCHMARK(BM_TypedKeystrokeKinematics);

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
