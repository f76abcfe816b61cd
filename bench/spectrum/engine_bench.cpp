// The engine's share of one slider step: the read-out texts and band, the
// wave's 500 segments and the marker.

#include "tools/spectrum/engine/spectrum.h"

#include <benchmark/benchmark.h>

using namespace velmora::spectrum;

namespace {

void BM_SliderStepEngine(benchmark::State &state)
{
    int v = 0;
    for (auto _ : state) {
        v = (v + 7) % (kSliderMax + 1);
        Reading r = readingAt(v);
        auto wave = waveDrawing(v, 70);
        auto marker = markerDrawing(v);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(wave);
        benchmark::DoNotOptimize(marker);
    }
}
BENCHMARK(BM_SliderStepEngine)->Unit(benchmark::kMicrosecond);

} // namespace
