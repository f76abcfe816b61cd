// Sums of two or three fast waves, one of them in step with the even
// samples of a column or nearly, checked column by column against the sum
// sampled densely. The normal suite draws a couple of dozen sums; the long
// run (label long) draws twenty times as many from the same seed.

#include "tests/tools/waves/column_ink.h"
#include "tools/waves/engine/near_harmonics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <numeric>
#include <numbers>
#include <random>

using namespace velmora::waves;
using namespace velmora::waves::ink;

#ifdef VELMORA_WAVES_LONG
constexpr int kSums = 480;
constexpr int kEvery = 1; // column of the fixed sums below
constexpr double kMostLockedPeriods = 1e7; // of a locked pair's faster wave, a column
#define IN_STEP_SUITE SuperpositionDrawingLong
#else
constexpr int kSums = 24;
constexpr int kEvery = 3;
constexpr double kMostLockedPeriods = 12000;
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

// Two fast waves in a simple ratio keep their phases against each other:
// 8,000 and 12,000 Hz, 2 : 3, repeat every 0.25 ms and reach only +-95.1 of
// their 100 px. Beside a third, the sum reaches the pair's trough plus the
// third's where the third meets it there: at 50 s a gridline the 443 Hz wave
// steps 0.11075 of a turn from one trough of the pair to the next, 2,000 a
// column, and the sum falls to -125.1 px in every column, where columns
// were drawn from -108.2 to -116.4 px, searched beside the crests of the
// fastest wave rather than the pair's. Each column, its neighbours counted,
// reaches the sum sampled densely within the few percent, and none is a
// pixel wider; at 500 Hz all three are harmonics of 500 Hz.
TEST(IN_STEP_SUITE, ALockedPairBesideAThirdWaveReachesItsExtremes)
{
    const double pi = std::numbers::pi;
    struct Case {
        double timeScale;
        std::vector<Hz> sum;
    } const cases[] = {
        {50, {{60, 8000, 0}, {40, 12000, 0}, {30, 443, 0}}},
        {50, {{100, 8000, 0.25 * pi}, {30, 12000, pi}, {30, 443, 0}}},
        {50, {{50, 7758.202, 0}, {80, 11637.303, 0.25 * pi}, {20, 714.53, pi}}},
        {50, {{60, 8000, 0}, {40, 12000, 0}, {30, 500, 0}}},
    };
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const Case &c = cases[n];
        SCOPED_TRACE(testing::Message() << std::setprecision(12) << c.sum[0].hertz << " and " << c.sum[1].hertz
                                        << " Hz beside " << c.sum[2].hertz << " Hz at " << c.timeScale << " s");
        EXPECT_EQ(expectColumnsTrue(c.sum, c.timeScale, kEvery, int(n) % kEvery, true), 0);
    }
}

// A pair locked p : q, of thousands of its common periods a column, beside
// a wave that turns against it, reaches its own greatest and least wherever
// that wave stands: 1 MHz and 1.5 MHz at 1,000 s a gridline, 5 million
// common periods a column, repeat every 2 us as 30 sin(2x + pi) + 60 sin(3x +
// pi / 4) and reach +90.00 and -77.24 px, so beside 101 Hz the band spans
// +110.00 to -97.24 px in every column. Searched at every crest of the pair,
// such pictures took seconds, and two light waves typed into the opening
// window, 4e14 and 6e14 Hz, froze it. Each column, its neighbours counted,
// reaches the band by hand (or the sum sampled densely, where it turns at
// most kDensePeriods a column) within the few percent, and none is a pixel
// wider; the light waves and the 1e13 Hz pair turn so many periods that
// double precision no longer holds their phases, and their columns' ends,
// values the sum no longer takes, stay within the band.
TEST(IN_STEP_SUITE, ALockedPairOfThousandsOfCommonPeriodsBesideAThirdWaveReachesItsExtremes)
{
    const double pi = std::numbers::pi;
    const auto row = [&](double hertz, double third) {
        return std::vector<Hz>{{30, hertz, pi}, {60, 1.5 * hertz, 0.25 * pi}, {20, third, 0.5 * pi}};
    };
    const Locked twoThree{1, 0, 3, 2};
    struct Case {
        double timeScale;
        std::vector<Hz> sum;
        Locked pair;
        int every;
    } const cases[] = {
        {1000, row(1e6, 101), twoThree, kEvery},
        {100, row(1e6, 443), twoThree, kEvery},
        {100, {{50, 1e6, 0}, {30, 2e6, 0.5 * pi}, {20, 440, 0}}, {1, 0, 2, 1}, kEvery},
        {500, row(1e4, 101), twoThree, kEvery},
        {1000, row(1e4, 101), twoThree, kEvery},
        {4000, row(1e4, 101), twoThree, kEvery},
        {300, {{60, 8000, 0}, {40, 12000, 0}, {30, 443, 0}}, twoThree, kEvery},
        {900, {{60, 8000, 0}, {40, 12000, 0}, {30, 443, 0}}, twoThree, kEvery},
        {1000, row(1e7, 101), twoThree, kEvery},
        // the opening window, 100 px and 1 Hz each, with the light waves
        {1, {{100, 4e14, 0}, {100, 6e14, 0}, {100, 1, 0}}, twoThree, kEvery},
        {1, {{60, 1e13, 0}, {40, 1.5e13, 0.3 * pi}, {30, 1.3, 0}}, twoThree, kEvery},
        // a pair 0.0016 of a turn a column off 2 : 3, 13,274 and 19,911
        // periods a column, against the sum sampled densely
        {16.09, {{25.045, 82500.69, 1.1652}, {-10.781, 123751.04, 1.2837}, {-54.887, 1026.42, 0.445}}, twoThree,
         kEvery * 5},
        // either side of 4,096 common periods a column (searched at its
        // crests, then filling its band), and a pair 0.9 of a turn a column
        // off 2 : 3, whose greatest changes across each column
        {4095.0 / 40, {{60, 8000, 0}, {40, 12000, 0}, {30, 443, 0}}, twoThree, kEvery * 5},
        {4097.0 / 40, {{60, 8000, 0}, {40, 12000, 0}, {30, 443, 0}}, twoThree, kEvery * 5},
        {300, {{60, 8000, 0}, {40, 12000.15, 0.3}, {30, 443, 1}}, twoThree, kEvery},
    };
    // the band by hand, within the dense sampling's share of the 101 Hz wave
    const Span first = bandByHand(cases[0].sum, twoThree, 4.995, 5.005);
    EXPECT_NEAR(first.hi, 110.00, 0.03);
    EXPECT_NEAR(first.lo, -97.24, 0.03);
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const Case &c = cases[n];
        SCOPED_TRACE(testing::Message() << std::setprecision(12) << c.sum[0].hertz << " and " << c.sum[1].hertz
                                        << " Hz beside " << c.sum[2].hertz << " Hz at " << c.timeScale << " s");
        EXPECT_EQ(expectColumnsTrue(c.sum, c.timeScale, c.every, int(n) % c.every, true, c.pair), 0);
    }
    // The first row's column at 5 s, its amplitudes scaled by 10^-30 to
    // 10^30, the tolerance with them: +110.00 and -97.24 of the unit.
    for (double scale = 1e-30; scale <= 1e30; scale *= 1e10) {
        std::vector<SineTerm> terms;
        for (const Hz &w : cases[0].sum)
            terms.push_back({w.amp * scale, 2 * pi * w.hertz, w.phase});
        const SineRange r = sineSumRange(terms, 4.995, 5.005, 0.25 * scale);
        EXPECT_NEAR(r.greatest.value / scale, 110.00, 0.3) << scale;
        EXPECT_NEAR(r.least.value / scale, -97.24, 0.3) << scale;
    }
}

// Seeded sums of three kinds, every thirteenth column checked as above (a
// different thirteenth for each sum):
// - a pair in a ratio p : q (each up to 32, unequal, in lowest terms), the
//   faster 4,096 to 12,000 periods a column (in the long run up to ten
//   million, checked against the band by hand beyond kDensePeriods, where
//   the third is drawn again while it keeps in step with either), beside a
//   third wave of 0.1 to 8,000 periods a column, random phases;
// - a pair of close frequencies, 16 to 4,000 periods a column and 0.05 to
//   16 periods apart, beating beside a slow wave of 0.05 to 8 periods;
// - the same pair beside its difference tone, a little off it or not.
TEST(IN_STEP_SUITE, LockedAndBeatingPairsBesideAThirdWaveReachTheirExtremes)
{
    std::mt19937 random(20261217);
    const auto unit = [&random] { return double(random()) / 4294967296.0; }; // [0, 1)
    const auto between = [&](double a, double b) { return a * std::pow(b / a, unit()); };
    const auto amp = [&] { return (unit() < 0.5 ? -1 : 1) * (10 + 90 * unit()); };
    const auto phase = [&] { return 2 * std::numbers::pi * unit(); };
    for (int n = 0; n < kSums / 2; ++n) {
        const double timeScale = 0.25 * std::pow(4000.0, unit());
        const auto hz = [&](double periods) { return periods * 100 / timeScale; };
        std::vector<Hz> sum;
        Locked pair;
        const int kind = n % 3;
        if (kind == 0) {
            // drawn again until the pair's lock holds them more than the
            // few percent short of their amplitudes (a weaker one fills
            // its band, a little too wide, as it always has)
            for (bool locked = false; !locked;) {
                int p = 1, q = 1;
                while (p == q || std::gcd(p, q) != 1) {
                    p = 1 + int(unit() * 32);
                    q = 1 + int(unit() * 32);
                }
                const double fastest = between(4096, kMostLockedPeriods);
                const double base = fastest / std::max(p, q); // periods a column
                sum = {{amp(), hz(p * base), phase()},
                       {amp(), hz(q * base), phase()},
                       {amp(), hz(between(0.1, 8000)), phase()}};
                const double few = 0.02 * (std::abs(sum[0].amp) + std::abs(sum[1].amp) + std::abs(sum[2].amp));
                const auto term = [](const Hz &w) { return SineTerm{w.amp, 2 * std::numbers::pi * w.hertz, w.phase}; };
                const auto inStep = [&](const Hz &w) {
                    return lockOf(term(w), term(sum[0]), timeScale / 100, few, 0).p > 0 ||
                           lockOf(term(w), term(sum[1]), timeScale / 100, few, 0).p > 0;
                };
                while (fastest > kDensePeriods && inStep(sum[2]))
                    sum[2].hertz = hz(between(0.1, 8000));
                locked = lockOf(term(sum[0]), term(sum[1]), timeScale / 100, few, 0).p > 0;
                pair = p > q ? Locked{0, 1, double(p), double(q)} : Locked{1, 0, double(q), double(p)};
            }
        } else {
            const double carrier = between(16, 4000), apart = between(0.05, 16);
            const double third = kind == 1 ? between(0.05, 8) : apart * (unit() < 0.5 ? 1 : 1 + 0.02 * (unit() - 0.5));
            sum = {{amp(), hz(carrier), phase()}, {amp(), hz(carrier + apart), phase()}, {amp(), hz(third), phase()}};
        }
        SCOPED_TRACE(testing::Message() << std::setprecision(12) << "sum " << n << " at " << timeScale << " s: "
                                        << sum[0].hertz << ", " << sum[1].hertz << ", " << sum[2].hertz << " Hz");
        expectColumnsTrue(sum, timeScale, 13, n % 13, true, pair);
    }
}
