// The work of a column of the superposition picture, counted as the sum's
// evaluations (every sample the range search takes), stays under one bound
// for each kind of sum however fast its waves turn: swept from 100 periods
// of the fastest a column to the largest frequencies and time scales whose
// phases stay finite across the picture, once by frequency at 1 s a
// gridline and once by time scale at a fixed frequency. Beyond about 10^13
// periods a column double precision no longer holds a wave's phase, and the
// picture must still come at once.

#include "tools/waves/engine/repeating_sum.h"
#include "tools/waves/engine/sine_range.h"
#include "tools/waves/engine/superposition.h"
#include "tests/tools/waves/column_ink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <numbers>
#include <vector>

using namespace velmora::waves;
using namespace velmora::waves::ink;

namespace {

// The most evaluations any one column of the picture of `sum` at timeScale
// takes, its ranges asked for as the picture asks for them: within a
// quarter pixel, searched no farther than 1,000 px.
std::uint64_t mostForAColumn(const std::vector<Hz> &sum, double timeScale)
{
    std::vector<SineTerm> terms;
    double total = 0;
    for (const Hz &w : sum) {
        terms.push_back({w.amp, 2 * std::numbers::pi * (storedFrequency(w.hertz) / 100), w.phase});
        total += std::abs(w.amp);
    }
    SineSumRanges ranges(terms, std::max(0.25, total * 1e-12), 1000);
    std::uint64_t most = 0;
    for (int c = 0; c <= kSuperWidth; ++c) {
        const std::uint64_t before = sumEvaluations();
        ranges((c - 0.5) * timeScale / 100, (c + 0.5) * timeScale / 100);
        most = std::max(most, sumEvaluations() - before);
    }
    return most;
}

// The sum with its frequencies scaled so that the fastest turns `periods`
// a column at timeScale.
std::vector<Hz> turning(std::vector<Hz> sum, double periods, double timeScale)
{
    double fastest = 0;
    for (const Hz &w : sum)
        fastest = std::max(fastest, std::abs(w.hertz));
    for (Hz &w : sum)
        w.hertz *= periods / (timeScale / 100) / fastest;
    return sum;
}

} // namespace

TEST(SuperpositionDrawing, AColumnsWorkIsBoundedForEveryKindOfSum)
{
    const double pi = std::numbers::pi;
    struct Kind {
        const char *what;
        std::vector<Hz> sum;
        std::uint64_t bound; // evaluations a column
    } const kinds[] = {
        {"a lone fast wave", {{100, 1, 0}}, 16},
        {"two unrelated fast waves", {{60, std::numbers::sqrt2 / 2, 0.3}, {50, 1, 1.1}}, 4000},
        {"a pair locked 2 : 3", {{30, 2, pi}, {60, 3, 0.25 * pi}}, 200},
        {"a locked pair beside a third", {{30, 1e6, pi}, {60, 1.5e6, 0.25 * pi}, {20, 101, 0.5 * pi}}, 2000},
        {"a drifting pair beside a third",
         {{25.045, 82500.69, 1.1652}, {-10.781, 123751.04, 1.2837}, {-54.887, 1026.42, 0.445}},
         6000},
        {"a beating pair beside a slow wave", {{50, 440, 0}, {50, 442, 0}, {50, 1, 0}}, 25000},
        {"a beating pair beside its difference tone",
         {{51.9, 4.6556, 1.06 * pi}, {31.8, 2713.58, 0.85 * pi}, {91.7, 2708.92, 0.6 * pi}},
         3000},
        {"a harmonic series", {{100, 1000, 0}, {50, 2000, 0}, {33, 3000, 0}}, 20000},
        {"a harmonic series out of tune", {{100, 1000.01, 0}, {50, 2000, 0}, {33, 2999.98, 0}}, 40000},
        {"a fast wave riding on slow ones", {{31, 1.5, pi}, {17.5, 0.088, 0.5 * pi}, {69.5, 458, pi}}, 4000},
        // moving with the member from some 10^4 periods a column, as long as
        // the beat and the lock's drift turn fewer than 64 times a column
        {"a wave beating with a locked pair's member",
         {{60, 7225, 0}, {5, 7225.5, 0}, {45, 14460, 0}},
         6000},
        {"a wave beating with a member of a pair in step",
         {{50, 5e14, pi}, {10, 5.000000001e14, pi}, {20, 1e15, 0.5 * pi}},
         6000},
        // taken a period of the beat or of the drift at a time; the first
        // column works out the grid of the pair's reach that the picture
        // shares, and searches three of its columns first
        {"a wave beating many times beside a drifting lock",
         {{22, 9840.031, 1.75 * pi}, {43, 4919.53, 1.5 * pi}, {12, 4920, 1.5 * pi}},
         12000},
        {"a wave beating as fast as a lock drifts",
         {{16, 41703.83, 0.5 * pi}, {69, 31278, 0.25 * pi}, {6, 31278.5, 0}},
         50000},
    };
    // 10^2 to 10^16 periods a column in quarter decades, then sparser to
    // 10^304 (the fastest at 10^306 Hz, whose stored frequency, 100 times
    // that, is about the largest double)
    std::vector<double> decades;
    for (double e = 2; e <= 304; e += e < 16 ? 0.25 : e < 40 ? 4 : 25)
        decades.push_back(e);
    for (const Kind &k : kinds) {
        SCOPED_TRACE(k.what);
        // by frequency at 1 s a gridline, and by time scale with the fastest
        // at 100 periods a column at 1 s; the first column over the bound
        // ends the kind's sweep, however long the rest would take
        for (const bool byTime : {false, true})
            for (const double e : decades) {
                const double timeScale = byTime ? std::pow(10.0, e - 2) : 1;
                const auto sum = turning(k.sum, byTime ? 100 * timeScale : std::pow(10.0, e), timeScale);
                const std::uint64_t most = mostForAColumn(sum, timeScale);
                EXPECT_LE(most, k.bound) << std::setprecision(6) << (byTime ? "by time scale, " : "by frequency, ")
                                         << "10^" << e << " periods a column at " << timeScale << " s";
                if (most > k.bound)
                    break;
            }
    }
    // two light waves exactly 2 : 3 typed into the opening window, and a
    // pair of 10^13 Hz beside 1.3 Hz
    EXPECT_LE(mostForAColumn({{100, 4e14, 0}, {100, 6e14, 0}, {100, 1, 0}}, 1), 2000u);
    EXPECT_LE(mostForAColumn({{60, 1e13, 0}, {40, 1.5e13, 0.3 * pi}, {30, 1.3, 0}}, 1), 2000u);
}

// A wave beating slowly with a locked pair's member, the beat and the
// lock's drift a few whole or simple turns a column: every column is the
// same curve as one before, or nearly, and each period of the drift one
// searched before. Searched anew in every column (and each period of them
// searched again, to the same end), they took 30,000 to 68,000 evaluations
// a picture and 8 to 16 ms; a column of them now costs a few on average.
TEST(SuperpositionDrawing, ColumnsOfAMovingPairThatStartAlikeAreSearchedOnce)
{
    const double pi = std::numbers::pi;
    struct Row {
        std::vector<Hz> sum;
        double timeScale;
    } const rows[] = {
        {{{20, 52495, 0.75 * pi}, {20, 35000, 0.5 * pi}, {5, 35005, 1.5 * pi}}, 50},
        {{{5, 950.5, 0.75 * pi}, {25, 1900, 0.75 * pi}, {5, 1899.8, 1.5 * pi}}, 500},
        {{{50, 10000, 0}, {30, 10001, 0}, {30, 5001, 0.5 * pi}}, 100},
    };
    // each at its heights, and scaled by 10^k: the columns that start
    // alike are bounded alike at any scale, the band scaling with the
    // heights within the few percent, or the quarter pixel of heights far
    // below one; far above the picture the tolerance is 10^-12 of them,
    // to which the grid's corners are worked out once for the picture
    for (const Row &row : rows)
        for (int k = -30; k <= 30; k += 15) {
            const double scale = std::pow(10.0, k);
            std::vector<SineTerm> terms, plain;
            double total = 0;
            for (const Hz &w : row.sum) {
                plain.push_back({w.amp, 2 * pi * (storedFrequency(w.hertz) / 100), w.phase});
                terms.push_back({w.amp * scale, plain.back().angular, w.phase});
                total += std::abs(w.amp);
            }
            SineSumRanges ranges(terms, std::max(0.25, total * scale * 1e-12), 1000 * scale);
            SineSumRanges unscaled(plain, std::max(0.25, total * 1e-12), 1000);
            const double within = (0.02 * total + 0.25) * scale + 2 * std::max(0.25, total * scale * 1e-12);
            const std::uint64_t before = sumEvaluations();
            std::vector<SineRange> scaled;
            for (int c = 0; c <= kSuperWidth; ++c)
                scaled.push_back(ranges((c - 0.5) * row.timeScale / 100, (c + 0.5) * row.timeScale / 100));
            EXPECT_LE(sumEvaluations() - before, (k > 0 ? 256u : 16u) * (kSuperWidth + 1))
                << row.sum[0].hertz << " Hz at " << row.timeScale << " s, heights x 10^" << k;
            for (int c = 0; c <= kSuperWidth; c += 97) {
                const SineRange r = unscaled((c - 0.5) * row.timeScale / 100, (c + 0.5) * row.timeScale / 100);
                EXPECT_NEAR(scaled[std::size_t(c)].greatest.value, r.greatest.value * scale, within)
                    << row.sum[0].hertz << " Hz, heights x 10^" << k << ", column " << c;
                EXPECT_NEAR(scaled[std::size_t(c)].least.value, r.least.value * scale, within)
                    << row.sum[0].hertz << " Hz, heights x 10^" << k << ", column " << c;
            }
        }
}
