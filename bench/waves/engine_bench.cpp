// The superposition picture computed (no drawing): the part of a keystroke
// that is arithmetic, at the opening inputs with all three waves shown, and
// with waves too fast for one point a column, drawn by their ranges.

#include "tools/waves/engine/superposition.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <random>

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
// one, only the overall wave shown; a wave of 1,809 periods a column riding
// on two slow ones, 458 Hz beside 1.5 and 0.088 Hz at 395 s; and two
// harmonic series a little out of tune, thousands of periods a column,
// 10,000, 14,974.5 and 20,001.4 Hz at 70.3939 s and 2,013.36, 3,034.34 and
// 4,024.74 Hz at 328.349 s; 8,000 and 12,000 Hz, locked 2 : 3, beside 443 Hz
// at 50 s; and two beating pairs, 440 and 442 Hz beside 1 Hz at 50 s, and
// 2,713.58 and 2,708.92 Hz beside their difference tone, 4.6556 Hz, at
// 107.7 s; and two pairs locked 2 : 3 of thousands of their common periods
// a column beside a third wave, 1 MHz and 1.5 MHz beside 101 Hz at 1,000 s
// (5 million a column) and 10,000 and 15,000 Hz beside 101 Hz at 4,000 s
// (200,000), which reach their own greatest and least wherever the third
// stands.
struct Sum {
    double timeScale;
    double hertz[3], amp[3], phase[3];
    bool shown;
};

SuperpositionInputs inputsOf(const Sum &sum)
{
    SuperpositionInputs in = SuperpositionInputs::opening();
    in.timeadjust = sum.timeScale;
    for (int i = 0; i < 3; ++i) {
        in.waves[i].shown = sum.shown;
        in.waves[i].freq = storedFrequency(sum.hertz[i]);
        in.waves[i].amp = sum.amp[i];
        in.waves[i].offset = sum.phase[i];
    }
    return in;
}

// A keystroke into the first amplitude, redrawing the whole picture.
void redraws(benchmark::State &state, const Sum &sum)
{
    SuperpositionInputs in = inputsOf(sum);
    bool odd = false;
    for (auto _ : state) {
        in.waves[0].amp = sum.amp[0] + (odd ? 1 : 0);
        odd = !odd;
        draw::DrawList g = superpositionDrawing(in);
        benchmark::DoNotOptimize(g);
    }
}

void BM_PictureFastWaves(benchmark::State &state)
{
    constexpr double pi = std::numbers::pi;
    const Sum sums[] = {
        {1, {100, 101, 1}, {100, 100, 100}, {0, 0, 0}, true},
        {1, {10000, 13000, 7000}, {100, 100, 100}, {0, 0, 0}, true},
        {100, {1000, 1024, 1}, {50, 50, 0}, {0, 0, 0}, false},
        {0.3909078037, {693401.1068, 767.901955, 568427.22}, {89.7526, -52.4514, -68.9355},
         {6.0963, 5.90144, 0.0265938}, false},
        {5.086647188, {13107.34014, 39375.47617, 14.78564582}, {35.0403, -57.827, -92.8726},
         {6.11575, 1.86033, 0.272613}, false},
        {395, {1.5, 0.088, 458}, {31, 17.5, 69.5}, {pi, 0.5 * pi, pi}, false},
        {70.3939, {10000, 14974.5, 20001.4}, {75, 50, 37.5}, {0.75 * pi, 0.75 * pi, 0}, false},
        {328.349, {2013.36, 3034.34, 4024.74}, {50, 33.33, 25}, {0, 0.25 * pi, 0.25 * pi}, false},
        {50, {8000, 12000, 443}, {60, 40, 30}, {0, 0, 0}, false},
        {50, {440, 442, 1}, {50, 50, 50}, {0, 0, 0}, false},
        {107.7, {4.6556, 2713.58, 2708.92}, {51.9, 31.8, 91.7}, {1.06 * pi, 0.85 * pi, 0.60 * pi}, false},
        {1000, {1e6, 1.5e6, 101}, {30, 60, 20}, {pi, 0.25 * pi, 0.5 * pi}, false},
        {4000, {1e4, 1.5e4, 101}, {30, 60, 20}, {pi, 0.25 * pi, 0.5 * pi}, false},
    };
    redraws(state, sums[state.range(0)]);
}
BENCHMARK(BM_PictureFastWaves)->DenseRange(0, 12)->Unit(benchmark::kMillisecond);

// The sums a physics course draws first, the sum and the waves shown, phases
// 0: a wave and its second and third harmonics, 1,000 to 3,000 Hz at 10 and
// 100 s a gridline, hundreds to thousands of periods a column; 440 Hz and
// its harmonics at 1, 10 and 100 s; the first three terms of a square wave;
// two tuning forks' worth of beats, 1,000 and 1,024 Hz at 100 s; and the
// opening's slow waves, 1, 2 and 3 Hz at 1 s, as a control.
void BM_PictureHarmonics(benchmark::State &state)
{
    const Sum sums[] = {
        {100, {1000, 2000, 3000}, {100, 50, 33}, {0, 0, 0}, true},
        {10, {1000, 2000, 3000}, {100, 50, 33}, {0, 0, 0}, true},
        {100, {440, 880, 1320}, {100, 50, 33}, {0, 0, 0}, true},
        {10, {440, 880, 1320}, {100, 50, 33}, {0, 0, 0}, true},
        {1, {440, 880, 1320}, {100, 50, 33}, {0, 0, 0}, true},
        {100, {100, 300, 500}, {100, 33, 20}, {0, 0, 0}, true},
        {100, {1000, 1024, 1}, {50, 50, 0}, {0, 0, 0}, true},
        {1, {1, 2, 3}, {100, 50, 33}, {0, 0, 0}, true},
    };
    redraws(state, sums[state.range(0)]);
}
BENCHMARK(BM_PictureHarmonics)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// Waves turning faster than double follows, the overall wave alone at 1 s a
// gridline: green light, 5.6e14 Hz; a harmonic series of light, 5e14, 1e15
// and 1.5e15 Hz; two colours, 4.3e14 and 5.7e14 Hz. And pairs drifting off
// their lock beside a slow wave, searched round by round: 10,000 and
// 30,001 Hz beside 2 Hz at 50 s, 10,000 and 29,999.8 Hz beside 0.5 Hz at
// 200 s, 50,000 and 100,005 Hz beside 0.5 Hz at 10 s.
void BM_PictureLightAndDriftingPairs(benchmark::State &state)
{
    constexpr double pi = std::numbers::pi;
    const Sum sums[] = {
        {1, {5.6e14, 1, 1}, {100, 0, 0}, {0, 0, 0}, false},
        {1, {5e14, 1e15, 1.5e15}, {50, 30, 20}, {0, 0, 0}, false},
        {1, {4.3e14, 5.7e14, 1}, {50, 50, 0}, {0, 0, 0}, false},
        {50, {10000, 30001, 2}, {30, 30, 40}, {0.25 * pi, 0.5 * pi, 0}, false},
        {200, {10000, 29999.8, 0.5}, {40, 50, 40}, {0.25 * pi, 0.5 * pi, 0}, false},
        {10, {50000, 100005, 0.5}, {20, 50, 30}, {0.25 * pi, 0.5 * pi, 0}, false},
    };
    redraws(state, sums[state.range(0)]);
}
BENCHMARK(BM_PictureLightAndDriftingPairs)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// Pairs drifting a few turns a column off their lock beside a slow wave
// that turns too, searched where the drift and the slow wave meet: a radio
// carrier and its third harmonic 1.3 Hz off beside 10 Hz at 1,000 s, and
// its kind; and pairs whose common frequency turns fewer than 4,096 times a
// column while the faster fills its band, 2,500 and 5,002.6 Hz beside
// 0.7 Hz at 100 s and its kind. Only the overall wave shown.
void BM_PictureDriftingPairsBesideSlowWaves(benchmark::State &state)
{
    constexpr double pi = std::numbers::pi;
    const Sum sums[] = {
        {1000, {200e6, 300000001.3, 10}, {10, 60, 40}, {1.5 * pi, 1.5 * pi, pi}, false},
        {1000, {50000, 199998.7, 3}, {40, 40, 50}, {pi, pi, 0}, false},
        {1000, {1e7, 20000001.3, 50}, {50, 50, 40}, {0, 0.5 * pi, pi}, false},
        {10, {50000, 100010, 10}, {50, 10, 30}, {0.5 * pi, 0.5 * pi, 1.5 * pi}, false},
        {200, {1e7, 40000002, 0.5}, {40, 40, 50}, {0, 1.5 * pi, pi}, false},
        {1000, {100000, 499995, 5.1}, {30, 30, 40}, {0.25 * pi, 0.5 * pi, 0}, false},
        {24000, {2000, 8000.2, 10}, {60, 20, 20}, {1.5 * pi, 1.75 * pi, 0.75 * pi}, false},
        {4800, {10000, 30001, 50}, {60, 20, 20}, {1.5 * pi, 1.75 * pi, 0.75 * pi}, false},
        {1070, {20, 15000, 19999.5}, {40, 30, 30}, {0.3 * pi, 0.1 * pi, pi}, false},
        {100, {2500, 5002.6, 0.7}, {30, 40, 30}, {pi, 0.5 * pi, pi}, false},
        {100, {3000, 6002, 0.3}, {30, 40, 20}, {1.5 * pi, 0.5 * pi, 0}, false},
        {100, {2000, 6001.3, 0.05}, {50, 30, 50}, {0.75 * pi, 0.5 * pi, 0}, false},
        {10, {40000, 80020, 1}, {50, 30, 30}, {0, 0, 0}, false},
    };
    redraws(state, sums[state.range(0)]);
}
BENCHMARK(BM_PictureDriftingPairsBesideSlowWaves)->DenseRange(0, 12)->Unit(benchmark::kMillisecond);

// A small wave at the frequency of a pair's member, or beating with it,
// beside the pair's other wave: one wave with that member. 60 px and 5 px of
// 5,000 Hz in opposite phase beside 10 px of 4,001 Hz at 100, 500 and 50 s;
// 5 px beating at 1 Hz with 60 px of 100,100 Hz beside 10 px of 60,000 Hz at
// 5 s; 60 px and 4 px of 12,000 Hz beside 15 px of 7,199.7 Hz at 100 s; and
// 7 px beating 2.25 times a column with 48 px of 1,052 Hz, locked 2 : 1 to
// 20 px of 526.035 Hz, at 500 s, where they are searched whole. Only the
// overall wave shown.
void BM_PictureWaveBesidePairsMember(benchmark::State &state)
{
    constexpr double pi = std::numbers::pi;
    const Sum sums[] = {
        {100, {5000, 5000, 4001}, {60, 5, 10}, {0, pi, 0}, false},
        {500, {5000, 5000, 4001}, {60, 5, 10}, {0, pi, 0}, false},
        {50, {5000, 5000, 4001}, {60, 5, 10}, {0, pi, 0}, false},
        {5, {100100, 100101, 60000}, {60, 5, 10}, {0, 0, 0}, false},
        {100, {12000, 12000, 7199.7}, {60, 4, 15}, {1.5 * pi, 0.5 * pi, 0.5 * pi}, false},
        {500, {1052.45, 1052, 526.035}, {7, 48, 20}, {0.5 * pi, 1.25 * pi, 0.5 * pi}, false},
    };
    redraws(state, sums[state.range(0)]);
}
BENCHMARK(BM_PictureWaveBesidePairsMember)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// A wave beating slowly with a locked pair's member, the two moving as one
// wave: 5 px half a hertz off 60 px of 7,225 Hz beside 45 px of 14,460 Hz
// at 100 s, the pair drifting ten turns a column; laser lines 100 kHz apart
// beside their second harmonic at 0.001 s; 11 px of 9,800 Hz beside 64 px
// of 9,801 Hz and 57 px of 14,700 Hz at 100 s; 30 px of 10,000.01 Hz beside
// 20 px of 10,000 Hz and 40 px of 12,500 Hz at 10,000 s; a thousandth of a
// beat a column beside a lock 3 : 2 in step; and 52 px of 6,000 Hz beside
// 5 px 0.13 Hz off and 22 px of 4,000.37 Hz at 400 s. Only the overall wave
// shown.
void BM_PictureWaveBeatingWithPairsMember(benchmark::State &state)
{
    constexpr double pi = std::numbers::pi;
    const Sum sums[] = {
        {100, {7225, 7225.5, 14460}, {60, 5, 45}, {0, 0, 0}, false},
        {0.001, {5e14, 5.000000001e14, 1e15}, {50, 10, 20}, {pi, pi, 0.5 * pi}, false},
        {100, {9801, 9800, 14700}, {64, 11, 57}, {1.75 * pi, 0.25 * pi, pi}, false},
        {10000, {12500, 10000.01, 10000}, {40, 30, 20}, {0.5 * pi, 0, 0}, false},
        {10, {67530, 45020.01, 45020}, {50, 51, 27}, {1.5 * pi, 0, 1.75 * pi}, false},
        {400, {5999.87, 6000, 4000.37}, {5, 52, 22}, {1.75 * pi, pi, pi}, false},
    };
    redraws(state, sums[state.range(0)]);
}
BENCHMARK(BM_PictureWaveBeatingWithPairsMember)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// A wave beating many times a column with a member of a drifting lock, or
// beside a lock drifting many turns, each column taken a period of the beat
// or of the drift at a time: 43 px of 4,919.53 Hz beside 12 px of 4,920 Hz
// and 22 px of 9,840.031 Hz at 5,000 s (24 beats a column beside a lock
// drifting a turn or two); 6 px half a hertz off 69 px of 31,278 Hz beside 16 px of
// 41,703.83 Hz at 2,000 s (10 beats, 10 turns); 3 px a hertz off 60 px of
// 54,216 Hz beside 27 px of 67,769.75 Hz at 1,000 s (10 and 10); 13 px of
// 15,260 Hz beside 56 px a hertz off and 22 px of 7,631.5 Hz at 100 s (a
// beat and two turns); the beating wave the larger, 63 px of 2,340.081 Hz
// beside 13 px of 2,340 Hz and 37 px of 3,510.021 Hz at 5,000 s; and two
// of like height beating twice beside a 5 : 4 lock drifting a twentieth of
// a turn. Only the overall wave shown.
void BM_PictureBeatOrDriftOfManyTurns(benchmark::State &state)
{
    constexpr double pi = std::numbers::pi;
    const Sum sums[] = {
        {5000, {9840.031, 4919.53, 4920}, {22, 43, 12}, {1.75 * pi, 1.5 * pi, 1.5 * pi}, false},
        {2000, {41703.83, 31278, 31278.5}, {16, 69, 6}, {0.5 * pi, 0.25 * pi, 0}, false},
        {1000, {54216, 67769.75, 54217}, {60, 27, 3}, {0.75 * pi, 0.25 * pi, pi}, false},
        {100, {15260.99, 15260, 7631.5}, {56, 13, 22}, {pi, 0.25 * pi, 0.75 * pi}, false},
        {5000, {2340, 3510.021, 2340.081}, {13, 37, 63}, {0.5 * pi, 1.75 * pi, 1.5 * pi}, false},
        {10, {277019.9, 221600, 276999.9}, {43, 42, 61}, {0.75 * pi, 1.25 * pi, 0.75 * pi}, false},
    };
    redraws(state, sums[state.range(0)]);
}
BENCHMARK(BM_PictureBeatOrDriftOfManyTurns)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// A lock drifting tens of turns a column beside a wave beating a fraction
// of a turn with its member, radio carriers: 13.6 px of 52,088,330.46 Hz
// beside 67.3 px of 156,263,898.30 Hz and 67.5 px of 156,263,882.50 Hz at
// 2.599 s, and 42.7 px of 250,150,030.72 Hz beside 27.9 px of
// 250,150,031.86 Hz and 28.6 px of 166,766,681.54 Hz at 29.69 s, whose
// periods searched do not pay for the parts bounded from them; 42.6 px of
// 6,361.98 Hz beside 25.2 px of 6,360.78 Hz and 54.8 px of 7,954.23 Hz at
// 456.6 s, where they do; and 46 px of 246,983.13 Hz beside 17.7 px of
// 246,976.49 Hz and 61 px of 82,325.44 Hz at 24.75 s, a beat and a half a
// column, searched whole. Only the overall wave shown.
void BM_PictureLockBesideABeatingWave(benchmark::State &state)
{
    constexpr double pi = std::numbers::pi;
    const Sum sums[] = {
        {2.5991332513122796,
         {52088330.46427878, 156263898.29637328, 156263882.4993146},
         {13.646, 67.349, 67.538},
         {1.227 * pi, 1.9319 * pi, 1.0157 * pi},
         false},
        {29.692008339665,
         {250150030.72267488, 250150031.85959783, 166766681.5350307},
         {42.715, 27.911, 28.568},
         {0.108 * pi, 1.596 * pi, 0.0928 * pi},
         false},
        {456.63312071372434,
         {6361.975898410293, 6360.784621548789, 7954.228669331865},
         {42.605, 25.168, 54.776},
         {0.7108 * pi, 1.7977 * pi, 0.2511 * pi},
         false},
        {24.753441064825736,
         {246983.13026643143, 246976.48678384465, 82325.43688822817},
         {46.019, 17.681, 61.035},
         {0.9216 * pi, 1.9545 * pi, 0.2962 * pi},
         false},
    };
    redraws(state, sums[state.range(0)]);
}
BENCHMARK(BM_PictureLockBesideABeatingWave)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Sum n of a seeded set: time scales 0.01 to 1,000 s a gridline; two or
// three waves, each 0.01 to 8,000 periods a column, and four in ten of them
// in step with a column's 1,024 even samples (a whole number or a simple
// fraction of a period a sample, exactly or nearly); amplitudes of either
// sign, phases random; only the overall wave shown.
Sum randomSum(int n)
{
    std::mt19937 random(20261218u + unsigned(n));
    const auto unit = [&random] { return double(random()) / 4294967296.0; }; // [0, 1)
    const double inStep[] = {1, 2, 3, 0.5, 1.5, 2.5, 1.0 / 3, 2.0 / 3, 4.0 / 3, 0.25, 0.75, 1.25};
    Sum sum{0.01 * std::pow(1e5, unit()), {}, {}, {}, false};
    const int waves = unit() < 0.3 ? 2 : 3;
    for (int i = 0; i < waves; ++i) {
        double periods = 0.01 * std::pow(8e5, unit()); // a column
        if (unit() < 0.4)
            periods = inStep[std::size_t(unit() * std::size(inStep))] * 1024 +
                      (unit() < 0.5 ? 0 : (unit() < 0.5 ? -1 : 1) * std::pow(10.0, -3 + 3.5 * unit()));
        sum.hertz[i] = periods * 100 / sum.timeScale;
        sum.amp[i] = (unit() < 0.5 ? -1 : 1) * (10 + 90 * unit());
        sum.phase[i] = 2 * std::numbers::pi * unit();
    }
    return sum;
}

// The slowest of 1,000 such sums: each drawn twice and timed by its faster
// drawing, then the slowest timed as the rows above are. Its number is the
// counter `sum`.
void BM_PictureSlowestRandomSum(benchmark::State &state)
{
    static const int slowest = [] {
        int worst = 0;
        double most = 0;
        for (int n = 0; n < 1000; ++n) {
            const SuperpositionInputs in = inputsOf(randomSum(n));
            double fastest = INFINITY;
            for (int k = 0; k < 2; ++k) {
                const auto start = std::chrono::steady_clock::now();
                draw::DrawList g = superpositionDrawing(in);
                benchmark::DoNotOptimize(g);
                const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
                fastest = std::min(fastest, took.count());
            }
            if (fastest > most) {
                most = fastest;
                worst = n;
            }
        }
        return worst;
    }();
    state.counters["sum"] = slowest;
    redraws(state, randomSum(slowest));
}
BENCHMARK(BM_PictureSlowestRandomSum)->Unit(benchmark::kMillisecond);

} // namespace
