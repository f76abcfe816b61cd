// Opening the help browser and switching its topic, each up to the picture a
// user sees. Goal: the window open and painted in under 50 ms, a topic switch
// with its repaint in under 5 ms.

#include "help/newhelpwindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <benchmark/benchmark.h>

using namespace velmora;
using namespace velmora::help;
namespace ctl = velmora::help::newhelpwindow_ctl;

namespace {

void closeHelp()
{
    if (auto *old = ui::existing<newhelpwindow>()) {
        old->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Built, filled, shown and painted once, as Help > Help does.
void BM_OpenHelp(benchmark::State &state)
{
    closeHelp();
    for (auto _ : state) {
        newhelpwindow &w = ui::implicit<newhelpwindow>();
        w.SetVisible(true);
        QPixmap shot = w.grab();
        benchmark::DoNotOptimize(shot);
        state.PauseTiming();
        closeHelp();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenHelp)->Unit(benchmark::kMillisecond);

// One topic chosen in the list, with the repaint of the header and page.
void BM_TopicSwitch(benchmark::State &state)
{
    closeHelp();
    newhelpwindow &w = ui::implicit<newhelpwindow>();
    w.SetVisible(true);
    ui::ListBox *list = w.get(ctl::Listbox1);
    QWidget *page = w.get(ctl::PagePanel1);
    int topic = 0;
    for (auto _ : state) {
        topic = (topic + 7) % kTopicCount; // every topic in turn, text and icon pages alike
        list->SetListIndex(topic);
        QPixmap header = w.get(ctl::Rectangle1)->grab();
        QPixmap shown = page->grab();
        benchmark::DoNotOptimize(header);
        benchmark::DoNotOptimize(shown);
    }
    closeHelp();
}
BENCHMARK(BM_TopicSwitch)->Unit(benchmark::kMicrosecond);

} // namespace
