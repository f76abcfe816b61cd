// One keystroke in the launch-speed field: the whole recompute it runs
// (memory, drag search, plot, result pages and the ideal table), on the
// default launch and on a very tall drop; and one keystroke of a 20-digit
// landing height on a table page, reachable far below (both tables at their
// 5,000 rows, the drag search to its bound) or out of reach above (the
// message, recorded here, and the recompute after the landing goes back to 0);
// and long entries typed whole, key by key, as the random user types them.

#include "bench/support/fresh_window.h"
#include "platform/desktop.h"
#include "tools/projectiles/window/trajectory.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

using namespace velmora;
using namespace velmora::projectiles;
namespace ctl = velmora::projectiles::trajectory_ctl;

namespace {

void keystrokes(benchmark::State &state, trajectory &w)
{
    bool odd = false;
    for (auto _ : state) {
        w.get(ctl::initialvelocity)->SetText(odd ? "11" : "10");
        odd = !odd;
    }
}

void BM_KeystrokeDefault(benchmark::State &state)
{
    trajectory &w = bench::freshWindow<trajectory>();
    keystrokes(state, w);
}
BENCHMARK(BM_KeystrokeDefault)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeDefaultDragTablePage(benchmark::State &state)
{
    trajectory &w = bench::freshWindow<trajectory>();
    w.get(ctl::Dragcheckbox)->SetValue(true);
    w.get(ctl::SegmentedControl1)->Action(*w.get(ctl::SegmentedControl1), 2);
    keystrokes(state, w);
}
BENCHMARK(BM_KeystrokeDefaultDragTablePage)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeTallDrop(benchmark::State &state)
{
    trajectory &w = bench::freshWindow<trajectory>();
    w.get(ctl::Dragcheckbox)->SetValue(true);
    w.get(ctl::verticaldistance)->SetText("1000000000");
    keystrokes(state, w);
}
BENCHMARK(BM_KeystrokeTallDrop)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeTallDropTablePage(benchmark::State &state)
{
    trajectory &w = bench::freshWindow<trajectory>();
    w.get(ctl::Dragcheckbox)->SetValue(true);
    w.get(ctl::verticaldistance)->SetText("1000000000");
    w.get(ctl::SegmentedControl1)->Action(*w.get(ctl::SegmentedControl1), 1);
    keystrokes(state, w);
}
BENCHMARK(BM_KeystrokeTallDropTablePage)->Unit(benchmark::kMicrosecond);

void landingKeystrokes(benchmark::State &state, int page, const char *even, const char *odd)
{
    trajectory &w = bench::freshWindow<trajectory>();
    desktop::Recorder boxes;
    w.get(ctl::Dragcheckbox)->SetValue(true);
    w.get(ctl::SegmentedControl1)->Action(*w.get(ctl::SegmentedControl1), page);
    bool isOdd = false;
    for (auto _ : state) {
        w.get(ctl::landing)->SetText(isOdd ? odd : even);
        isOdd = !isOdd;
    }
    state.counters["boxes"] = double(boxes.messages().size());
}

void BM_KeystrokeDeepLandingIdealTablePage(benchmark::State &state)
{
    landingKeystrokes(state, 1, "-12345678901234567890", "-1234567890123456789");
}
BENCHMARK(BM_KeystrokeDeepLandingIdealTablePage)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeDeepLandingDragTablePage(benchmark::State &state)
{
    landingKeystrokes(state, 2, "-12345678901234567890", "-1234567890123456789");
}
BENCHMARK(BM_KeystrokeDeepLandingDragTablePage)->Unit(benchmark::kMicrosecond);

// A landing height above the 16.3 m peak: each key opens the message and
// sets the landing back to "0", which recomputes once more.
void BM_KeystrokeUnreachableLandingTablePage(benchmark::State &state)
{
    landingKeystrokes(state, 1, "75504527594957316046", "7550452759495731604");
}
BENCHMARK(BM_KeystrokeUnreachableLandingTablePage)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// A whole long entry typed key by key over the field's selection, as the
// random user types it: every key one recompute, and where the flight is
// rejected also the message (recorded here, not shown) and the landing set
// back to "0", so that the next key types after that 0. The "key" counter is
// the time of one key.
void typeEntry(benchmark::State &state, trajectory &w, ui::Ctl<ui::TextField> field, const QString &entry)
{
    desktop::Recorder boxes;
    ui::TextField *f = w.get(field);
    for (auto _ : state) {
        f->setFocus();
        f->selectAll();
        for (QChar ch : entry) {
            const int key = ch == QLatin1Char('-') ? Qt::Key_Minus : Qt::Key_0 + ch.digitValue();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(f, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(f, &release);
        }
    }
    state.counters["key"] = benchmark::Counter(double(entry.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                                          benchmark::Counter::kInvert);
    state.counters["boxes per entry"] = double(boxes.messages().size()) / double(state.iterations());
}

const QString kLongSpeed = QStringLiteral("-9276754227741497185578230750");
const QString kLongLanding = QStringLiteral("-070391637914030485073628371238062119");

// A launch speed of 29 digits: from about the eleventh key on, the flight
// time of the downward throw is lost to rounding and every key is rejected.
void BM_TypeLongLaunchSpeed(benchmark::State &state)
{
    trajectory &w = bench::freshWindow<trajectory>();
    typeEntry(state, w, ctl::initialvelocity, kLongSpeed);
}
BENCHMARK(BM_TypeLongLaunchSpeed)->Unit(benchmark::kMillisecond);

// A landing height of 37 characters under that launch speed: every key is
// rejected.
void BM_TypeLongLandingRejected(benchmark::State &state)
{
    trajectory &w = bench::freshWindow<trajectory>();
    {
        desktop::Recorder boxes;
        w.get(ctl::initialvelocity)->SetText(kLongSpeed);
    }
    typeEntry(state, w, ctl::landing, kLongLanding);
}
BENCHMARK(BM_TypeLongLandingRejected)->Unit(benchmark::kMillisecond);

// The same landing height under the default launch, with drag on and the
// ideal table shown: a landing far below, both tables at their 5,000 rows.
void BM_TypeLongLandingIdealTablePage(benchmark::State &state)
{
    trajectory &w = bench::freshWindow<trajectory>();
    w.get(ctl::Dragcheckbox)->SetValue(true);
    w.get(ctl::SegmentedControl1)->Action(*w.get(ctl::SegmentedControl1), 1);
    typeEntry(state, w, ctl::landing, kLongLanding);
}
BENCHMARK(BM_TypeLongLandingIdealTablePage)->Unit(benchmark::kMillisecond);

} // namespace
