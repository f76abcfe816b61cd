// One hover read-out (the mouse moving over a tile) and one full repaint of
// the periodic table window. Goal: a hover well under a millisecond, a repaint
// within one 16.7 ms frame. The table picture is loaded once, not per paint.

#include "tools/periodic/window/tabulon.h"

#include "platform/canvas.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <benchmark/benchmark.h>

using namespace velmora;
using namespace velmora::periodic;

namespace {

tabulon &openWindow()
{
    tabulon &w = ui::implicit<tabulon>();
    w.Show();
    QCoreApplication::processEvents();
    return w;
}

void BM_HoverTile(benchmark::State &state)
{
    tabulon &w = openWindow();
    int i = 0;
    for (auto _ : state) {
        ui::Canvas *c = w.tile(i);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), c->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c, &move);
        i = (i + 1) % kTileCount;
    }
}
BENCHMARK(BM_HoverTile)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint(benchmark::State &state)
{
    tabulon &w = openWindow();
    for (auto _ : state) {
        QPixmap shot = w.grab();
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

} // namespace
