// Sums of two or three fast waves, one of them in step with the even
// samples of a column or nearly, checked column by column against the sum
// sampled densely. The normal suite draws a couple of dozen sums; the long
// run (label long) draws twenty times as many from the same seed.

#include "tests/tools/waves/column_ink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <numbers>
#include <random>

using namespace velmora::waves;
using namespace velmora::waves::ink;

#ifdef VELMORA_WAVES_LONG
constexpr int kSums = 480;
constexpr int kEvery = 1; // column of the fixed sums below
#define IN_STEP_SUITE SuperpositionDrawingLong
#else
constexpr int kSums = 24;
constexpr int kEvery = 3;
#define IN_STEP_SUITE SuperpositionDrawing
#endif

// A wave turning a whole number, or a half, a third, a quarter, two thirds
// or three quarters, of a period from one of a column's 1,024 even samples
// to the next, exactly or up to three periods a column off; partners 16 to
// 2,000 periods a column from it either way, some in step too; amplitudes
// either sign, phases 0 or random, time scales 0.25 to 1,000 s. All stay
// below 4,096 periods a column, beyond which a wave fills its band whatever
// the samples see. Every thirteenth column, a different one for each sum,
// may be short of the sum's least or greatest by no more than the few
// percent of the sampled search, where its neighbours' ink does not make it
// up, and is nowhere a pixel too wide.
TEST(IN_STEP_SUITE, WavesInStepWithTheSamplesOfAColumnReachTheirExtremes)
{
    std::mt19937 random(20261216);
    const auto unit = [&random] { return double(random()) / 4294967296.0; }; // [0, 1)
    const double inStep[] = {1, 2, 3, 0.5, 1.5, 2.5, 1.0 / 3, 2.0 / 3, 4.0 / 3, 0.25, 0.75, 1.25};
    const auto pick = [&] { return inStep[std::size_t(unit() * std::size(inStep))] * 1024; };
    const auto wave = [&](double periods, double timeScale) {
        return Hz{(unit() < 0.5 ? -1 : 1) * (10 + 90 * unit()), periods * 100 / timeScale,
                  unit() < 0.5 ? 0 : 2 * std::numbers::pi * unit()};
    };
    for (int n = 0; n < kSums; ++n) {
        const double timeScale = 0.25 * std::pow(4000.0, unit());
        const double off = unit() < 0.5 ? 0 : (unit() < 0.5 ? -1 : 1) * std::pow(10.0, -3 + 3.5 * unit());
        const double base = pick() + off; // periods a column
        std::vector<Hz> sum{wave(base, timeScale)};
        for (int i = 1 + (unit() < 0.5); i < 3; ++i) {
            const double apart = 16 * std::pow(2000.0 / 16, unit());
            double periods = unit() < 0.5 ? base + apart : base - apart;
            if (unit() < 0.3)
                periods = pick() + (unit() < 0.5 ? 0 : std::pow(10.0, -3 + 3 * unit()));
            if (periods < 16 || periods > 4000)
                periods = base > 2000 ? base - apart : base + apart;
            sum.push_back(wave(periods, timeScale));
        }
        SCOPED_TRACE(testing::Message() << std::setprecision(12) << "sum " << n << " at " << timeScale << " s: "
                                        << sum[0].hertz << ", " << sum[1].hertz << (sum.size() > 2 ? ", " : "")
                                        << (sum.size() > 2 ? sum[2].hertz : 0) << " Hz");
        expectColumnsTrue(sum, timeScale, 13, n % 13, true);
    }
}

// Three waves, 2,560, 256 and 1,906 periods a column, all three at once
// near their troughs only between the samples a period or so of the
// fastest apart: the best sample lay beside a lesser meeting, and columns
// drew -136.6 px of the -141.0 the sum falls to.
TEST(IN_STEP_SUITE, ThreeWavesMeetingBetweenTheSamplesReachTheirExtremes)
{
    const std::vector<Hz> sum{{26.615589840803295, 278.1448228083409, 0},
                              {32.710376465693116, 27.814482280834088, 0},
                              {-82.093894921708852, 207.06869589323645, 3.7755432249299932}};
    EXPECT_EQ(expectColumnsTrue(sum, 920.38383966758192, 13, 2, true), 0);
}

// A fast wave riding on two slow ones, 1.5 and 0.088 Hz at 395 s a gridline
// (5.9 and 0.35 periods a column): its samples off the beat, 0.887 of its
// period apart at 458 Hz, saw it at about two phases drifting slowly, and
// columns drew up to 18 px short of where the slow waves peak and it
// reaches its crest (column 46 to 104 of its 118 px, row 53 for 45); so
// did 629 Hz beside 2 and 0.08 Hz at 580 s, and the fast wave of the first
// at 1,675 to 2,200 periods a column. At 400 s, or at 460 Hz, it was drawn
// right. Every third column (every column in the long run), a different
// third for each sum, its neighbours counted, reaches the sum sampled
// densely within the few percent, and none is a pixel wider.
TEST(IN_STEP_SUITE, AFastWaveRidingOnSlowOnesReachesTheirPeaks)
{
    const double pi = std::numbers::pi;
    const auto riding = [&](double hertz) {
        return std::vector<Hz>{{31, 1.5, pi}, {17.5, 0.088, 0.5 * pi}, {69.5, hertz, pi}};
    };
    struct Case {
        double timeScale;
        std::vector<Hz> sum;
    } const cases[] = {
        {395, riding(458)},
        {580, {{40, 2, pi}, {20, 0.08, 0.5 * pi}, {40, 629, 0}}},
        {395, riding(1675 / 3.95)},
        {395, riding(1800 / 3.95)},
        {395, riding(2150 / 3.95)},
        {395, riding(2200 / 3.95)},
        {400, riding(458)},
        {395, riding(460)},
    };
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const Case &c = cases[n];
        SCOPED_TRACE(testing::Message() << std::setprecision(12) << c.sum[2].hertz << " Hz beside "
                                        << c.sum[0].hertz << " and " << c.sum[1].hertz << " Hz at " << c.timeScale
                                        << " s");
        EXPECT_EQ(expectColumnsTrue(c.sum, c.timeScale, kEvery, int(n) % kEvery, true), 0);
    }
}
