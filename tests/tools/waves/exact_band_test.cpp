// The truth model of a column's band (exact_band.h) against values worked
// out by hand or sampled another way: its phases must be exact where double
// no longer holds them, and its extremes must be the sum's own.

#include "tests/tools/waves/exact_band.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace ink = velmora::waves::ink;
using velmora::waves::kSuperWidth;
using namespace velmora::waves::exact;

namespace {

constexpr double pi = std::numbers::pi;

Wave wave(double amp, const char *hertz, double phase = 0)
{
    return {amp, parse(hertz), phase};
}

// The least and greatest of f over [0, 1), sampled n times: the pattern of
// a set of harmonics by brute force, not through the model.
template <class F>
ink::Span sampledPeriod(F f, int n)
{
    ink::Span s;
    for (int i = 0; i < n; ++i) {
        const double y = f(double(i) / n);
        s.lo = std::min(s.lo, y);
        s.hi = std::max(s.hi, y);
    }
    return s;
}

} // namespace

TEST(ExactBand, DecimalsReadAsTyped)
{
    struct Case {
        const char *text;
        long long mantissa;
        int exp;
    } const cases[] = {
        {"5.6e14", 56, 13}, {"82500.69", 8250069, -2}, {"-3", -3, 0},   {"0.001", 1, -3},
        {"1e306", 1, 306},  {"1E-3", 1, -3},           {"1200", 12, 2}, {"+0.50", 5, -1},
        {"0", 0, 0},        {"2.000001e6", 2000001, 0},
    };
    for (const Case &c : cases) {
        const Decimal d = parse(c.text);
        EXPECT_TRUE(d.mantissa == c.mantissa && d.exp == c.exp)
            << c.text << ": " << text(d) << ", not " << c.mantissa << "e" << c.exp;
        // the double the program stores from the same text
        EXPECT_EQ(toDouble(d), std::stod(c.text)) << c.text;
    }
    for (const char *bad : {"", "-", ".", "e5", "1.2.3", "1e", "1e+", "abc", "1.5x", "0x10"})
        EXPECT_THROW(parse(bad), std::invalid_argument) << bad;
    EXPECT_THROW(parse("123456789012345678901234567890123456789012"), std::out_of_range);
    // trailing zeros are no digits of the mantissa
    EXPECT_EQ(parse("1000000000000000000000000000000000000000000000").exp, 45);
}

TEST(ExactBand, TurnsAreExactWhereDoubleIsNot)
{
    struct Case {
        const char *hertz, *seconds;
        double turns;
    } const cases[] = {
        {"5.6e14", "0.555", 0},                            // 3.108e14, whole
        {"82500.69", "0.005", 0.50345},                    // 412.50345
        {"1e306", "0.01", 0},                              // 10^304, whole
        {"1234567890123456789.25", "0.2", 0.85},           // 246913578024691357.85
        {"123456789012345678901234567", "1e-25", 0.3456789012345678901234567},
        {"5.6e14", "1e-15", 0.56},
        {"3", "-0.1", 0.7}, // -0.3 turns is 0.7 of one
        {"1e-30", "2", 2e-30},
        {"7", "1e300", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(turns(parse(c.hertz), parse(c.seconds)), c.turns) << c.hertz << " Hz for " << c.seconds << " s";

    EXPECT_EQ(text(columnEdge(25, -1, parse("1"))), "245e-3");
    EXPECT_EQ(text(columnEdge(25, +1, parse("1"))), "255e-3");
    EXPECT_EQ(text(columnEdge(0, -1, parse("50"))), "-25e-2");
    EXPECT_EQ(text(times(parse("82500.69"), parse("0.005"))), "41250345e-5");
}

// A light wave at 1 s a gridline turns 5.6 x 10^12 times a column: it fills
// its band, +-100 px, wherever the column lies.
TEST(ExactBand, ALoneLightWaveFillsItsBand)
{
    for (int column : {3, 500, 947}) {
        const ink::Span b = band({wave(100, "5.6e14")}, parse("1"), column);
        EXPECT_NEAR(b.lo, -100, 1e-9) << column;
        EXPECT_NEAR(b.hi, 100, 1e-9) << column;
    }
}

// 40 sin(2 pi 4e14 t) + 40 sin(2 pi 6e14 t) repeats every 5 fs as
// 40 sin 2x + 40 sin 3x, and the column start is a whole number of its
// periods: every column spans that pattern's range, about +-76.24 px.
TEST(ExactBand, TwoLightWavesReachTheirCommonPattern)
{
    const ink::Span byHand = sampledPeriod(
        [](double x) { return 40 * std::sin(2 * pi * 2 * x) + 40 * std::sin(2 * pi * 3 * x); }, 1000000);
    EXPECT_NEAR(byHand.hi, 76.24, 0.005);
    EXPECT_NEAR(byHand.lo, -76.24, 0.005);
    for (int column : {0, 1, 333, 950}) {
        const ink::Span b = band({wave(40, "4e14"), wave(40, "6e14")}, parse("1"), column);
        EXPECT_NEAR(b.lo, byHand.lo, 1e-5) << column;
        EXPECT_NEAR(b.hi, byHand.hi, 1e-5) << column;
    }
}

// Harmonics of 5e14 Hz (50, 30 and 20 px on the first three) repeat exactly:
// the band is the same in every column, and odd, as the pattern is.
TEST(ExactBand, AHarmonicSeriesOfLightIsTheSameInEveryColumn)
{
    const std::vector<Wave> sum{wave(50, "5e14"), wave(30, "1e15"), wave(20, "1.5e15")};
    const ink::Span first = band(sum, parse("1"), 0);
    EXPECT_NEAR(first.hi, 79.585, 0.001); // 50 sin x + 30 sin 2x + 20 sin 3x sampled by hand
    EXPECT_NEAR(first.lo, -first.hi, 1e-9);
    for (int column = 1; column <= kSuperWidth; ++column) {
        const ink::Span b = band(sum, parse("1"), column);
        ASSERT_NEAR(b.lo, first.lo, 1e-9) << column;
        ASSERT_NEAR(b.hi, first.hi, 1e-9) << column;
    }
}

// 100 sin(2 pi t) over column 25, t from 0.245 to 0.255 s: its crest at
// 0.25 s falls between samples and is found anyway, and its ends are the
// least. The same a hundred billion times slower and longer.
TEST(ExactBand, ASlowWaveIsRefinedBetweenItsSamples)
{
    struct Case {
        const char *hertz, *timeScale;
    } const cases[] = {{"1", "1"}, {"1e-11", "1e11"}, {"0.5", "2"}};
    for (const Case &c : cases) {
        const ink::Span b = band({wave(100, c.hertz)}, parse(c.timeScale), 25);
        EXPECT_NEAR(b.hi, 100, 1e-6) << c.hertz;
        EXPECT_NEAR(b.lo, 100 * std::sin(2 * pi * 0.245), 1e-6) << c.hertz;
    }
}

// 10,000 and 30,001 Hz, a hertz off 1 : 3, beside 2 Hz at 50 s a gridline:
// 15,000 periods a column, sampled densely. Column 500 (249.75 to 250.25 s)
// spans -96.42 to +86.39 px, as four million samples of the sum, its phases
// reduced exactly, put it.
TEST(ExactBand, ADriftingPairBesideASlowWave)
{
    const ink::Span b =
        band({wave(30, "10000", 0.25 * pi), wave(30, "30001", 0.5 * pi), wave(40, "2")}, parse("50"), 500);
    EXPECT_NEAR(b.lo, -96.42, 0.05);
    EXPECT_NEAR(b.hi, 86.39, 0.05);
}

// 50 sin(2 pi 1e6 t) + 50 sin(2 pi 2.00000025e6 t) = 50 sin x + 50 sin(2x + g),
// g = 2 pi 0.25 t drifting a quarter turn a column at 100 s a gridline, two
// million periods a column: too many to sample, so the pair is searched by its
// drift. Column 3 (2.5 to 3.5 s) passes g = 3 pi / 2, where both crest at
// once (+100), and its least is the pair's at g = pi / 4 and 3 pi / 4 (where
// it is greatest in column 1), sampled here over a period by brute force.
TEST(ExactBand, ANearlyLockedPairFollowsItsDrift)
{
    const std::vector<Wave> pair{wave(50, "1e6"), wave(50, "2.00000025e6")};
    const ink::Span atQuarter = sampledPeriod(
        [](double x) { return 50 * std::sin(2 * pi * x) + 50 * std::sin(4 * pi * x + pi / 4); }, 1000000);
    EXPECT_NEAR(atQuarter.hi, 74.00, 0.005);
    const ink::Span third = band(pair, parse("100"), 3), first = band(pair, parse("100"), 1);
    EXPECT_NEAR(third.hi, 100, 1e-4);
    EXPECT_NEAR(third.lo, -atQuarter.hi, 1e-4);
    EXPECT_NEAR(first.hi, atQuarter.hi, 1e-4);
    EXPECT_NEAR(first.lo, -100, 1e-4);
}

// 1 MHz and 1.5 MHz, 30 sin(2x + pi) + 60 sin(3x + pi / 4), reach +90.00 and
// -77.24 px; beside 20 px at 101 Hz, which turns 1,010 times a column at
// 1,000 s a gridline, the band spans +110.00 to -97.24 px in every column.
TEST(ExactBand, ALockedPairBesideASlowWaveAddsItsExtremes)
{
    const std::vector<Wave> sum{wave(30, "1e6", pi), wave(60, "1.5e6", 0.25 * pi), wave(20, "101", 0.5 * pi)};
    for (int column : {3, 500, 947}) {
        const ink::Span b = band(sum, parse("1000"), column);
        EXPECT_NEAR(b.hi, 110.00, 0.005) << column;
        EXPECT_NEAR(b.lo, -97.24, 0.005) << column;
    }
}

// Fast waves that share no small ratio come within a hair of every
// combination of their phases in any stretch of a column, so their
// amplitudes add, on top of what a slow wave does over the column: 4e14 and
// 5.123456789e14 Hz beside 1 Hz (column 25 as above); and a pair 4.66e9 Hz
// apart beside 4.6556e9 Hz, its beat and the third drifting 44,000 turns a
// column, at 1 s a gridline.
TEST(ExactBand, UnrelatedFastWavesAddTheirAmplitudes)
{
    struct Case {
        std::vector<Wave> sum;
        int column;
        double lo, hi;
    } const cases[] = {
        {{wave(40, "4e14"), wave(40, "5.123456789e14"), wave(100, "1")},
         25,
         -80 + 100 * std::sin(2 * pi * 0.245),
         180},
        {{wave(51.9, "4.6556e9", 1.06 * pi), wave(31.8, "2.71358e12", 0.85 * pi), wave(91.7, "2.70892e12", 0.6 * pi)},
         30,
         -175.4,
         175.4},
    };
    for (const Case &c : cases) {
        const ink::Span b = band(c.sum, parse("1"), c.column);
        EXPECT_NEAR(b.lo, c.lo, 1e-3) << text(c.sum[0].hertz);
        EXPECT_NEAR(b.hi, c.hi, 1e-3) << text(c.sum[0].hertz);
    }
}

// Sums held in step over a whole column, too tightly to take every
// combination of phases, too finely to tell which they take, and too fast to
// sample: 1.6 MHz and 1,700,000.00003 Hz, 16 : 17 but for 0.00048 Hz, at
// 1,000 s a gridline; and three waves of gigahertz, the third the sum of the
// others but for a millihertz. The model says so.
TEST(ExactBand, SumsTheModelCannotDecideDecline)
{
    struct Case {
        std::vector<Wave> sum;
        const char *timeScale;
    } const cases[] = {
        {{wave(50, "1.6e6"), wave(50, "1700000.00003")}, "1000"},
        {{wave(40, "1.000000007e9"), wave(40, "1.300000011e9"), wave(40, "2.300000018001e9")}, "1"},
    };
    for (const Case &c : cases) {
        const ink::Span b = band(c.sum, parse(c.timeScale), 400);
        EXPECT_TRUE(std::isnan(b.lo) && std::isnan(b.hi)) << text(c.sum[0].hertz) << ": " << b.lo << " to " << b.hi;
    }
}
