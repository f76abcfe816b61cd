// The superposition picture computed (no drawing): the part of a keystroke
// that is arithmetic, at the opening inputs with all three waves shown.

#include "tools/waves/engine/superposition.h"

#include <benchmark/benchmark.h>

using namespace velmora;
using namespace velmora::waves;

namespace {

void BM_PictureDefaultAllShown(benchmark::State &state)
{
    SuperpositionInputs in = SuperpositionInputs::opening();
    in.waves[1].shown = in.waves[2].shown = true;
    bool odd = false;
    for (auto _ : state) {
        in.waves[0].amp = odd ? 101 : 100;
        odd = !odd;
        draw::DrawList g = superpositionDrawing(in);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_PictureDefaultAllShown)->Unit(benchmark::kMicrosecond);

} // namespace
