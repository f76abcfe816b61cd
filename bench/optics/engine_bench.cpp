// The refraction captions and the ray diagram as a draw list.

#include "tools/optics/engine/refraction.h"

#include <benchmark/benchmark.h>

using namespace velmora::optics;

namespace {

void BM_Refract(benchmark::State &state)
{
    RefractionInputs in{"1.5", "1.33", "45", 0};
    for (auto _ : state) {
        in.slider = (in.slider + 1) % 91;
        Refraction r = refract(in);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Refract);

} // namespace
