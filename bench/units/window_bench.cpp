// One keystroke in the value field with a length unit chosen: the parse, the
// ten conversions and the thirty grid cells written.

#include "bench/support/fresh_window.h"
#include "tools/units/window/mrunit.h"

#include "platform/control_listbox.h"
#include "platform/controls.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace velmora;
using namespace velmora::units;
namespace ctl = velmora::units::mrunit_ctl;

namespace {

void BM_KeystrokeLength(benchmark::State &state)
{
    mrunit &w = bench::freshWindow<mrunit>();
    w.get(ctl::formulalist)->SetListIndex(0); // Length
    w.get(ctl::partlist)->SetListIndex(11);   // Light Years
    bool odd = false;
    for (auto _ : state) {
        w.get(ctl::unitfield)->SetText(odd ? "1234.5678" : "1234.567");
        odd = !odd;
    }
    w.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_KeystrokeLength)->Unit(benchmark::kMicrosecond);

} // namespace
