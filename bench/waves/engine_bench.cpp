// The superposition picture computed (no drawing): the part of a keystroke
// that is arithmetic, at the opening inputs with all three waves shown, and
// with waves too fast for one point a column, drawn by their ranges.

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

// 100 Hz and 101 Hz beating with a 1 Hz wave, all shown, at 1 s per
// gridline; and three waves of hundreds of periods a column.
void BM_PictureFastWaves(benchmark::State &state)
{
    SuperpositionInputs in = SuperpositionInputs::opening();
    const double hertz[2][3] = {{100, 101, 1}, {10000, 13000, 7000}};
    for (int i = 0; i < 3; ++i) {
        in.waves[i].shown = true;
        in.waves[i].freq = storedFrequency(hertz[state.range(0)][i]);
    }
    bool odd = false;
    for (auto _ : state) {
        in.waves[0].amp = odd ? 101 : 100;
        odd = !odd;
        draw::DrawList g = superpositionDrawing(in);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_PictureFastWaves)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
