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
// gridline; three waves of hundreds of periods a column; 1,000 and 1,024 Hz
// at 100 s per gridline, 1,024 periods a column, in step with the even
// samples of a column, only the overall wave shown; and the slowest of a
// few hundred random sums before and after the sum was sampled off the
// beat too: two waves of thousands of periods a column and a slow one, and
// two of hundreds (666.7 and 2,003 periods, nearly 1 : 3) beside a slow
// one, only the overall wave shown.
void BM_PictureFastWaves(benchmark::State &state)
{
    struct Sum {
        double timeScale;
        double hertz[3], amp[3], phase[3];
        bool shown;
    } const sums[] = {
        {1, {100, 101, 1}, {100, 100, 100}, {0, 0, 0}, true},
        {1, {10000, 13000, 7000}, {100, 100, 100}, {0, 0, 0}, true},
        {100, {1000, 1024, 1}, {50, 50, 0}, {0, 0, 0}, false},
        {0.3909078037, {693401.1068, 767.901955, 568427.22}, {89.7526, -52.4514, -68.9355},
         {6.0963, 5.90144, 0.0265938}, false},
        {5.086647188, {13107.34014, 39375.47617, 14.78564582}, {35.0403, -57.827, -92.8726},
         {6.11575, 1.86033, 0.272613}, false},
    };
    const Sum &sum = sums[state.range(0)];
    SuperpositionInputs in = SuperpositionInputs::opening();
    in.timeadjust = sum.timeScale;
    for (int i = 0; i < 3; ++i) {
        in.waves[i].shown = sum.shown;
        in.waves[i].freq = storedFrequency(sum.hertz[i]);
        in.waves[i].amp = sum.amp[i];
        in.waves[i].offset = sum.phase[i];
    }
    bool odd = false;
    for (auto _ : state) {
        in.waves[0].amp = sum.amp[0] + (odd ? 1 : 0);
        odd = !odd;
        draw::DrawList g = superpositionDrawing(in);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_PictureFastWaves)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
