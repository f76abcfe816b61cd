// The orbit picture as a draw list, and the quantities it comes with.

#include "tools/orbits/engine/diagram.h"
#include "tools/orbits/engine/quantities.h"

#include <benchmark/benchmark.h>

using namespace velmora::orbits;

namespace {

void BM_OrbitDiagram(benchmark::State &state)
{
    int v = 0;
    for (auto _ : state) {
        v = (v + 7) % 400;
        auto list = orbitDiagram(400, v);
        auto texts = orbitTexts(2, 1.2, 0.8);
        benchmark::DoNotOptimize(list);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_OrbitDiagram);

} // namespace
