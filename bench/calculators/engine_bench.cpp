// The quadratic graph's drawing data (5320 samples, ticks every unit) and one
// lab-statistics recompute with the most terms; each should take well under a
// millisecond.

#include "tools/calculators/engine/lab_statistics.h"
#include "tools/calculators/engine/quadratic.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace velmora::calculators;

namespace {

void BM_QuadraticGraph(benchmark::State &state)
{
    for (auto _ : state) {
        auto list = quadraticGraph("0.01", "-0.5", "-20", 1, 1, 0);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_QuadraticGraph);

void BM_LabStatisticsTwentyTerms(benchmark::State &state)
{
    std::vector<float> stored;
    std::vector<std::string> cells;
    for (int i = 0; i < kMaxLabTerms; ++i) {
        stored.push_back(9.8f + 0.01f * float(i));
        cells.push_back(std::to_string(9.8 + 0.01 * i));
    }
    for (auto _ : state) {
        LabStatistics s = labStatistics(stored, cells, "9.81");
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_LabStatisticsTwentyTerms);

} // namespace
