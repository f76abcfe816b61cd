// One keystroke's conversion of the whole grid for the largest kinds (ten
// units): the typed text parsed and every value turned into its text.

#include "tools/units/engine/grid.h"

#include <benchmark/benchmark.h>

using namespace velmora::units;

namespace {

void BM_ConvertLength(benchmark::State &state)
{
    bool odd = false;
    for (auto _ : state) {
        auto g = convert("12", typedValue(odd ? "1234.5678" : "1234.567"));
        benchmark::DoNotOptimize(g);
        odd = !odd;
    }
}
BENCHMARK(BM_ConvertLength)->Unit(benchmark::kMicrosecond);

void BM_ConvertTime(benchmark::State &state)
{
    for (auto _ : state) {
        auto g = convert("23", typedValue("2.5"));
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_ConvertTime)->Unit(benchmark::kMicrosecond);

} // namespace
