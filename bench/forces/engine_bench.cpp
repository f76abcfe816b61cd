// One solve of each scenario family alone: the work a keystroke asks of the
// engine before any label is written.

#include "tools/forces/engine/dynamic_range.h"
#include "tools/forces/engine/solution.h"

#include <benchmark/benchmark.h>

using namespace velmora::forces;

namespace {

void BM_Solve(benchmark::State &state)
{
    const int selection = static_cast<int>(state.range(0));
    Rows rows{4, 60, 1, 30, 9.8f, 0.1f, 0.2f};
    bool odd = false;
    for (auto _ : state) {
        rows[0] = odd ? 4.0f : 4.5f;
        odd = !odd;
        Solution s = solve(selection, rows, true);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Solve)->DenseRange(1, 13)->Unit(benchmark::kNanosecond);

void BM_SweepTexts(benchmark::State &state)
{
    for (auto _ : state)
        for (int v = 0; v <= 100; ++v) {
            std::string t = sweptText("2", "3", v);
            benchmark::DoNotOptimize(t);
        }
}
BENCHMARK(BM_SweepTexts)->Unit(benchmark::kMicrosecond);

} // namespace
