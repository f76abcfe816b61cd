// The superposition picture checked column by column against the band worked
// with exact phases (exact_band.h): waves turning so fast that double no
// longer places their crests in time, pairs drifting off their lock beside
// a slow wave, and every kind of sum swept from tens of hertz to the
// largest frequencies and time scales a field takes. The long run (label
// long) checks three times as many columns and sums.

#include "tests/tools/waves/column_ink.h"
#include "tests/tools/waves/exact_band.h"
#include "platform/num/num.h"
#include "tools/waves/engine/repeating_sum.h"
#include "tools/waves/engine/sine_range.h"
#include "tools/waves/engine/superposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <numbers>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace velmora;
using namespace velmora::waves;
namespace exact = velmora::waves::exact;
using ink::Span;

#ifdef VELMORA_WAVES_LONG
#define EXACT_SUITE SuperpositionExactLong
constexpr int kSweepEvery = 16; // column of the swept sums
constexpr int kPairSums = 96;
#else
#define EXACT_SUITE SuperpositionExact
constexpr int kSweepEvery = 47;
constexpr int kPairSums = 24;
#endif

namespace {

// A wave as typed into its fields: amplitude (px), frequency (Hz, the text),
// phase constant (a multiple of pi).
struct Typed {
    double amp;
    std::string hertz;
    double phase = 0;
};

std::vector<exact::Wave> exactOf(const std::vector<Typed> &sum)
{
    std::vector<exact::Wave> out;
    for (const Typed &w : sum)
        out.push_back({w.amp, exact::parse(w.hertz), storedPhase(w.phase)});
    return out;
}

// The picture of `sum` at T seconds a gridline, as the window draws it from
// the same texts: the overall wave alone (only these waves included), or
// wave one's own curve alone.
draw::DrawList pictureOf(const std::vector<Typed> &sum, const std::string &T, bool ownCurve = false)
{
    SuperpositionInputs in = SuperpositionInputs::opening();
    in.timeadjust = std::stod(T);
    in.showSum = !ownCurve;
    in.waves[0].shown = ownCurve;
    for (std::size_t i = 0; i < 3; ++i) {
        in.waves[i].included = i < sum.size();
        if (i >= sum.size())
            continue;
        in.waves[i].amp = sum[i].amp;
        in.waves[i].freq = storedFrequency(std::stod(sum[i].hertz));
        in.waves[i].offset = storedPhase(sum[i].phase);
    }
    return superpositionDrawing(in);
}

std::string describe(const std::vector<Typed> &sum, const std::string &T)
{
    std::ostringstream s;
    for (const Typed &w : sum)
        s << w.amp << " px, " << w.hertz << " Hz, " << w.phase << " pi; ";
    s << T << " s a gridline";
    return s.str();
}

// A picture and the columns checked: every `every`-th from `first`.
struct Row {
    std::vector<Typed> sum;
    std::string T;
    int first = 3, every = 37;
};

struct Tally {
    int columns = 0, shortOnes = 0, wideOnes = 0, declined = 0;
    double mostShort = 0, mostWide = 0;
};

// Every `every`-th column from `first` (within columns 3 to 947, those
// wholly inside the frame) of the one curve drawn, against the band with
// exact phases. The rule: each extreme reached within 2 % of the amplitudes
// and a quarter pixel, the neighbouring columns' ink counted (where a
// column ends is where the next begins); and the column's own ink no wider
// than that beyond the band, unless `wideKept`. A column the model cannot
// decide is skipped and counted.
Tally checkColumns(const draw::DrawList &picture, const std::vector<Typed> &sum, const std::string &T, int every,
                   int first = 3, bool wideKept = false)
{
    Tally tally;
    const auto curves = picture.ofKind(draw::Op::Kind::DrawPolyline);
    EXPECT_EQ(curves.size(), 1u);
    if (curves.empty())
        return tally;
    const auto &pts = curves.front().points;
    const std::vector<exact::Wave> waves = exactOf(sum);
    const exact::Decimal scale = exact::parse(T);
    double total = 0;
    for (const Typed &w : sum)
        total += std::abs(w.amp);
    const double few = 0.02 * total + 0.25;
    for (int col = first; col <= 947; col += every) {
        const Span truth = exact::band(waves, scale, col);
        if (std::isnan(truth.lo) || std::isnan(truth.hi)) {
            ++tally.declined;
            continue;
        }
        ++tally.columns;
        const Span ink = ink::inkBetween(pts, col - 0.5, col + 0.5);
        const Span before = ink::inkBetween(pts, col - 1.5, col - 0.5), after = ink::inkBetween(pts, col + 0.5, col + 1.5);
        const Span reach = {std::min({ink.lo, before.lo, after.lo}), std::max({ink.hi, before.hi, after.hi})};
        const double shortBy = std::max(reach.lo - truth.lo, truth.hi - reach.hi);
        const double wideBy = std::max(truth.lo - ink.lo, ink.hi - truth.hi);
        tally.mostShort = std::max(tally.mostShort, shortBy);
        tally.mostWide = std::max(tally.mostWide, wideBy);
        const bool isShort = !(shortBy <= few), isWide = !wideKept && !(wideBy <= few);
        tally.shortOnes += isShort;
        tally.wideOnes += isWide;
        EXPECT_FALSE(isShort || isWide) << std::setprecision(6) << "column " << col << ": ink " << ink.lo << " to "
                                        << ink.hi << " (with its neighbours " << reach.lo << " to " << reach.hi
                                        << "), the band " << truth.lo << " to " << truth.hi << ", rule " << few;
    }
    return tally;
}

// No point of the curve beyond the sum of the amplitudes, which no sum
// passes.
void expectWithinTheSum(const draw::DrawList &picture, const std::vector<Typed> &sum)
{
    double total = 0;
    for (const Typed &w : sum)
        total += std::abs(w.amp);
    for (const auto &curve : picture.ofKind(draw::Op::Kind::DrawPolyline))
        for (const draw::Point &pt : curve.points)
            ASSERT_LE(std::abs(163 - pt.y), total) << "at x = " << pt.x;
}

// Each row's columns against the band worked exactly, every one decided,
// and no point past the sum of the amplitudes.
void expectRowsExact(const std::vector<Row> &rows)
{
    int columns = 0, declined = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(describe(row.sum, row.T));
        const draw::DrawList picture = pictureOf(row.sum, row.T);
        const Tally t = checkColumns(picture, row.sum, row.T, row.every, row.first);
        columns += t.columns;
        declined += t.declined;
        expectWithinTheSum(picture, row.sum);
    }
    EXPECT_EQ(declined, 0) << declined << " of " << columns + declined << " columns undecided";
}

// Seeded pictures of a wave beating with a member of a locked pair: locks
// 2 : 1 to 5 : 4 either way round in turn, their common frequency `fewest`
// to `fewest` + `spread` periods a column over the larger multiple, the
// slower drifting and the wave beating beside either member so many turns
// a column as picked from the lists; `height` gives each wave's amplitude
// (the member 0, the beating wave 1, the other 2), and each wave stands in
// each field in turn. Every `every`-th column is checked.
std::vector<Row> beatingBesideLocks(std::uint32_t seed, int count, std::span<const char *const> scales,
                                    std::span<const char *const> drifts, std::span<const char *const> beats, int fewest,
                                    int spread, int every,
                                    const std::function<double(int n, int wave, std::mt19937 &)> &height)
{
    std::mt19937 random(seed);
    const auto pick = [&](std::span<const char *const> options) { return options[random() % options.size()]; };
    struct Ratio {
        int p, q;
    } const ratios[] = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {5, 3}, {1, 2}, {2, 3}, {4, 5}};
    std::vector<Row> rows;
    for (int n = 0; n < count; ++n) {
        const std::string T = pick(scales);
        // a hertz is T / 100 turns a column: f turns a column is f x 100 / T Hz
        const int perColumn = 2 - int(std::lround(std::log10(std::stod(T))));
        const auto hertz = [&](const char *turns) { return exact::scaled(exact::parse(turns), perColumn); };
        const Ratio r = ratios[std::size_t(n) % std::size(ratios)];
        const int most = std::max(r.p, r.q);
        const int common = fewest / most + int(random() % std::uint32_t(spread / most));
        const exact::Decimal w = hertz(std::to_string(common).c_str());
        const exact::Decimal fk = *exact::combination(r.p, w, 0, w);
        const exact::Decimal fj = *exact::combination(r.q, w, random() % 2 ? 1 : -1, hertz(pick(drifts)));
        const bool onK = n % 2 == 0;
        const exact::Decimal beat = *exact::combination(1, onK ? fk : fj, n / 2 % 2 ? 1 : -1, hertz(pick(beats)));
        std::vector<Typed> sum = {{height(n, 0, random), exact::text(onK ? fk : fj), 0.25 * double(random() % 8)},
                                  {height(n, 1, random), exact::text(beat), 0.25 * double(random() % 8)},
                                  {height(n, 2, random), exact::text(onK ? fj : fk), 0.25 * double(random() % 8)}};
        std::swap(sum[0], sum[std::size_t(n) % 3]);
        rows.push_back({sum, T, 3 + n % every, every});
    }
    return rows;
}

} // namespace

// Waves turning faster than double can follow with nothing slower beside
// them: from about 10^15 rad of phase one step of a double time moves a
// phase by a tenth of a turn or more, and values of the sum at rounded
// phases drew frayed bands up to 198 px short in most columns. Each picture
// is every column of the band worked exactly: a lone wave fills +-A, waves
// in whole multiples of one frequency span their common period's range. The
// lone waves are drawn as wave one's own curve too. The controls, with a
// slow wave beside the fast ones or at a short time scale, were right
// before.
TEST(EXACT_SUITE, WavesFasterThanDoubleFollowsFillTheirBandInEveryColumn)
{
    struct Row {
        std::vector<Typed> sum;
        std::string T;
    } const rows[] = {
        {{{100, "5.6e14"}}, "1"},
        {{{100, "1e14"}}, "1"},
        {{{100, "1e15"}}, "1"},
        {{{100, "3e18"}}, "1"},
        {{{100, "1e300"}}, "1"},
        {{{100, "1e4"}}, "1e11"},
        {{{50, "4.3e14"}, {50, "5.7e14"}}, "1"},
        {{{50, "1e15"}, {50, "1.33e15"}}, "1"},
        {{{40, "4e14"}, {40, "6e14"}}, "1"},
        {{{60, "2e14", 0}, {40, "4e14", 0.3}, {30, "6e14", 0.1}}, "1"},
        {{{50, "5e14"}, {30, "1e15"}, {20, "1.5e15"}}, "1"},
        {{{50, "1e4"}, {30, "2e4"}, {20, "3e4"}}, "1e11"},
        {{{60, "3.16e14", 0}, {40, "4.74e14", 0.3}, {30, "7.9e13", 0.1}}, "1"},
        {{{100, "4e14"}, {100, "6e14"}}, "1"},
        {{{50, "4e14"}, {50, "6e14"}}, "1"},
        {{{50, "4e14"}, {50, "6e14"}}, "0.1"},
        {{{50, "4e14"}, {50, "5e14"}, {50, "6e14"}}, "1"},
        {{{50, "4e14"}, {50, "8e14"}, {50, "1.2e15"}}, "1"},
        // controls
        {{{100, "5.6e14"}, {100, "1"}, {100, "1"}}, "1"},
        {{{50, "4.6e14"}, {50, "6.5e14"}, {60, "1"}}, "1"},
        {{{100, "5.6e14"}}, "0.001"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(describe(row.sum, row.T));
        const Tally overall = checkColumns(pictureOf(row.sum, row.T), row.sum, row.T, 1);
        EXPECT_EQ(overall.declined, 0);
        if (row.sum.size() == 1) {
            SCOPED_TRACE("as wave one's own curve");
            const Tally own = checkColumns(pictureOf(row.sum, row.T, true), row.sum, row.T, 1);
            EXPECT_EQ(own.declined, 0);
        }
    }
}

// A pair drifting off its lock through a good part of its phase in a
// column, beside a slow wave that turns within the column too: the pair's
// greatest and the slow wave's come at different times, and the band drawn
// as the sum of the two was 13 px too wide (a third harmonic 1 Hz off,
// 10,000 and 30,001 Hz beside 2 Hz at 50 s, reaches -96.42 to +86.39 px in
// column 500). The three rows found so, and a seeded set of their kind:
// round numbers, 1 to 100 kHz with a harmonic up to the fifth 0.01 to 5 Hz
// off, beside 0.1 to 5 Hz, at 10 to 1,000 s a gridline, every 37th column.
// Round numbers often put the drift in step with the slow wave (5 Hz off
// beside 5 Hz): the sum then repeats with both, and never lines up the
// pair's greatest with the slow wave's however many turns a column holds.
TEST(EXACT_SUITE, PairsDriftingOffTheirLockBesideASlowWaveAreNoWiderThanTheSum)
{
    struct Row {
        std::vector<Typed> sum;
        std::string T;
    };
    std::vector<Row> rows = {
        {{{30, "10000", 0.25}, {30, "30001", 0.5}, {40, "2", 0}}, "50"},
        {{{40, "10000", 0.25}, {50, "29999.8", 0.5}, {40, "0.5", 0}}, "200"},
        {{{20, "50000", 0.25}, {50, "100005", 0.5}, {30, "0.5", 0}}, "10"},
        // the pair's drift in step with the slow wave, 50 turns a column
        // (96.93 px, drawn 100), and 63 turns a column either way round
        {{{30, "100000", 0.25}, {30, "499995", 0.5}, {40, "5", 0}}, "1000"},
        {{{20, "1000", 1.5}, {60, "2999.9", 1.75}, {20, "0.1", 0.75}}, "63000"},
        {{{60, "1000", 1.5}, {20, "2999.9", 1.75}, {20, "0.1", 0.75}}, "63000"},
    };
    {
        const std::vector<exact::Wave> first = exactOf(rows[0].sum);
        const Span column500 = exact::band(first, exact::parse("50"), 500);
        EXPECT_NEAR(column500.lo, -96.42, 0.01);
        EXPECT_NEAR(column500.hi, 86.39, 0.01);
    }
    std::mt19937 random(20261216);
    const auto pick = [&random](const auto &list) { return list[random() % std::size(list)]; };
    const char *bases[] = {"1000", "2000", "5000", "10000", "20000", "50000", "100000"};
    const char *offs[] = {"0.01", "0.02", "0.05", "0.1", "0.2", "0.5", "1", "2", "5"};
    const char *slows[] = {"0.1", "0.2", "0.5", "1", "2", "5"};
    const char *scales[] = {"10", "20", "50", "100", "200", "500", "1000"};
    const double amps[] = {10, 20, 30, 40, 50, 60};
    for (int n = 0; n < kPairSums; ++n) {
        const exact::Decimal base = exact::parse(pick(bases));
        const int harmonic = 2 + int(random() % 4);
        const int sign = random() % 2 ? -1 : 1;
        const exact::Decimal partner = *exact::combination(harmonic, base, sign, exact::parse(pick(offs)));
        rows.push_back({{{pick(amps), exact::text(base), 0.25 * double(random() % 8)},
                         {pick(amps), exact::text(partner), 0.25 * double(random() % 8)},
                         {pick(amps), pick(slows), 0.25 * double(random() % 8)}},
                        pick(scales)});
    }
    int columns = 0, declined = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(describe(rows[i].sum, rows[i].T));
        const Tally t = checkColumns(pictureOf(rows[i].sum, rows[i].T), rows[i].sum, rows[i].T, 37, 3 + int(i % 37));
        columns += t.columns;
        declined += t.declined;
    }
    // the model decides nearly every column of these
    EXPECT_LE(declined, columns / 20) << declined << " of " << columns + declined << " columns undecided";
}

// A pair drifting a few turns a column off its lock beside a slow wave
// that turns too: a radio carrier with its third harmonic 1.3 Hz off beside
// 10 Hz at 1,000 s a gridline, and its kind, searched where the pair's
// drift and the slow wave meet (each column once took up to 76 ms); and a
// pair whose common frequency turns fewer than 4,096 times a column though
// its faster wave fills its band, which every build before drew as that
// wave's crest beside the rest, 7 to 11 px too wide (2,500 and 5,002.6 Hz
// beside 0.7 Hz at 100 s reach +94.25 px in column 500, drawn 100). Every
// column checked within the rule, and no ink beyond the sum of the
// amplitudes, which no sum passes.
TEST(EXACT_SUITE, PairsDriftingAFewTurnsAColumnBesideASlowWaveStayWithinTheSum)
{
    struct Row {
        std::vector<Typed> sum;
        std::string T;
    } const rows[] = {
        {{{10, "200000000", 1.5}, {60, "300000001.3", 1.5}, {40, "10", 1}}, "1000"},
        {{{40, "50000", 1}, {40, "199998.7", 1}, {50, "3", 0}}, "1000"},
        {{{50, "1e7", 0}, {50, "20000001.3", 0.5}, {40, "50", 1}}, "1000"},
        {{{50, "50000", 0.5}, {10, "100010", 0.5}, {30, "10", 1.5}}, "10"},
        {{{40, "1e7", 0}, {40, "40000002", 1.5}, {50, "0.5", 1}}, "200"},
        {{{30, "100000", 0.25}, {30, "499995", 0.5}, {40, "5.1", 0}}, "1000"},
        {{{60, "2000", 1.5}, {20, "8000.2", 1.75}, {20, "10", 0.75}}, "24000"},
        {{{60, "10000", 1.5}, {20, "30001", 1.75}, {20, "50", 0.75}}, "4800"},
        {{{40, "20", 0.3}, {30, "15000", 0.1}, {30, "19999.5", 1}}, "1070"},
        // fewer than 4,096 common periods a column
        {{{30, "2500", 1}, {40, "5002.6", 0.5}, {30, "0.7", 1}}, "100"},
        {{{30, "3000", 1.5}, {40, "6002", 0.5}, {20, "0.3", 0}}, "100"},
        {{{50, "2000", 0.75}, {30, "6001.3", 0.5}, {50, "0.05", 0}}, "100"},
        {{{50, "40000", 0}, {30, "80020", 0}, {30, "1", 0}}, "10"},
        // the first either side of its faster wave's 4,096 periods a column
        // (at 81.88 s): searched below as before, a pair above, where every
        // build before drew it 19.6 px too wide
        {{{30, "2500", 1}, {40, "5002.6", 0.5}, {30, "0.7", 1}}, "81.8"},
        {{{30, "2500", 1}, {40, "5002.6", 0.5}, {30, "0.7", 1}}, "81.9"},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row &row = rows[i];
        SCOPED_TRACE(describe(row.sum, row.T));
        const draw::DrawList picture = pictureOf(row.sum, row.T);
        const Tally t = checkColumns(picture, row.sum, row.T, 37, 3 + int(i % 37));
        EXPECT_EQ(t.declined, 0);
        expectWithinTheSum(picture, row.sum);
    }
    // The second kind's phases are small, and their truth is the sum
    // sampled densely: the first's column 500 four million times.
    const std::vector<Typed> slow = {{30, "2500", 1}, {40, "5002.6", 0.5}, {30, "0.7", 1}};
    const Span column500 = exact::band(exactOf(slow), exact::parse("100"), 500);
    const Span sampled = ink::sampledSpan({{30, 2500, storedPhase(1)}, {40, 5002.6, storedPhase(0.5)},
                                           {30, 0.7, storedPhase(1)}},
                                          499.5, 500.5, 4e6);
    EXPECT_NEAR(column500.hi, sampled.hi, 0.01);
    EXPECT_NEAR(column500.lo, sampled.lo, 0.01);
}

// A wave at the frequency of a pair's member, or beating with it a turn a
// column or less, is one wave with that member: 60 px and 5 px of 5,000 Hz
// in opposite phase are 55 px, and the pair they make with 10 px of
// 4,001 Hz reaches +-65 where the 5 px wave added at its whole height beside
// the pair drew +-75. Beats at 1 Hz, 20 columns each, swell and pinch
// between +-75 and +-65.07 in place of a flat +-75 band. The rows found so,
// then each kind of them: the small wave at the carrier's frequency in each
// of eight phases, or 0.01 to 2 Hz off it (from a few thousandths of a beat
// to 40 beats a column), beside a third wave near 1 : 2, 2 : 3, 3 : 4,
// 4 : 5, 3 : 5 and 5 : 4 of the carrier, either side of the pair's 4,096
// common periods a column and of 64 turns of its drift; each the first,
// second or third wave. No point is drawn beyond the sum of the amplitudes.
TEST(EXACT_SUITE, AWaveMovingWithAPairsMemberIsOneWaveWithIt)
{
    std::vector<Row> rows = {
        {{{60, "5000", 0}, {5, "5000", 1}, {10, "4001", 0}}, "100"},
        {{{60, "5000", 0}, {5, "5000", 1}, {10, "4001", 0}}, "500"},
        {{{60, "5000", 0}, {5, "5000", 1}, {10, "4001", 0}}, "50"},
        {{{60, "100100", 0}, {5, "100101", 0}, {10, "60000", 0}}, "5", 80, 5},
        {{{60, "12000", 1.5}, {4, "12000", 0.5}, {15, "7199.7", 0.5}}, "100"},
        // the small wave beside the slower member, and as the faster one
        {{{10, "4001", 0}, {60, "5000", 0}, {5, "4001", 1}}, "500"},
        {{{5, "10000.3", 0.5}, {60, "10000", 0}, {20, "5000.2", 0}}, "200"},
        // the beat in step with the pair's drift, and a beat of a fifth of a
        // turn a column beside a pair drifting one and a half: drawn 3.42
        // and 7.21 px too wide before they were searched whole
        {{{61, "20000", 1}, {27, "10000.1", 0.5}, {4, "19999.9", 1.75}}, "5000"},
        {{{52, "12500", 1}, {38, "7499.7", 0.25}, {4, "12499.8", 1.5}}, "100"},
        // a beat of 8 turns beside a drift of 44, whose best moments meet:
        // drawn by the bound, not searched whole, which fell 3 px short
        {{{9, "3450", 1}, {57, "3448.4", 0.75}, {40, "2296", 1.75}}, "500"},
    };
    // by hand: the pair drifts five turns a column and reaches 55 + 10 px;
    // the beats swell to 60 + 5 + 10 px at 5 s (column 100) and pinch at
    // 4.5 s (column 90) to |60 - 5 e^(i 0.05 pi)| + 10, the column's ends
    // 0.025 s either side of the pinch
    {
        const Span row1 = exact::band(exactOf(rows[0].sum), exact::parse("100"), 500);
        EXPECT_NEAR(row1.hi, 65, 1e-3);
        EXPECT_NEAR(row1.lo, -65, 1e-3);
        const std::vector<exact::Wave> beats = exactOf(rows[3].sum);
        EXPECT_NEAR(exact::band(beats, exact::parse("5"), 100).hi, 75, 1e-3);
        const double pinch = std::sqrt(3625 - 600 * std::cos(0.05 * std::numbers::pi)) + 10;
        EXPECT_NEAR(exact::band(beats, exact::parse("5"), 90).hi, pinch, 0.01);
    }
    // the kinds: q : p of a carrier p w, the third wave off by `off` Hz, at
    // 2,000 or 8,000 periods of w a column (T = 100 periods / w), the pair's
    // drift q off T / 100 turns a column from a few to some 250
    struct Ratio {
        int p, q;
    } const ratios[] = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {5, 3}, {4, 5}};
    struct Common {
        const char *w, *at2000, *at8000;
    } const commons[] = {{"400", "500", "2000"}, {"2000", "100", "400"}, {"10000", "20", "80"}};
    const char *offs[] = {"0.37", "3.1"};
    const char *nears[] = {"0", "0.01", "0.13", "0.5", "2"};
    std::mt19937 random(20261217);
    for (std::size_t n = 0; n < 36; ++n) {
        const Ratio r = ratios[n % std::size(ratios)];
        const Common &c = commons[n / 6 % 3];
        const exact::Decimal w = exact::parse(c.w);
        const exact::Decimal carrier = *exact::combination(r.p, w, 0, w);
        const exact::Decimal third = *exact::combination(r.q, w, n % 2 ? 1 : -1, exact::parse(offs[n / 18]));
        const exact::Decimal near =
            *exact::combination(1, carrier, n / 3 % 2 ? 1 : -1, exact::parse(nears[n % std::size(nears)]));
        std::vector<Typed> sum = {{double(45 + n % 20), exact::text(carrier), 0.25 * double(random() % 8)},
                                  {double(3 + n % 5), exact::text(near), 0.25 * double(n % 8)},
                                  {double(15 + n % 25), exact::text(third), 0.25 * double(random() % 8)}};
        std::swap(sum[0], sum[n % 3]);
        rows.push_back({sum, n / 2 % 2 ? c.at8000 : c.at2000});
    }
    int columns = 0, declined = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        SCOPED_TRACE(describe(row.sum, row.T));
        const draw::DrawList picture = pictureOf(row.sum, row.T);
        const Tally t = checkColumns(picture, row.sum, row.T, row.every, row.first == 3 ? 3 + int(i % 37) : row.first);
        columns += t.columns;
        declined += t.declined;
        expectWithinTheSum(picture, row.sum);
    }
    EXPECT_EQ(declined, 0) << declined << " of " << columns + declined << " columns undecided";
}

// A wave beating slowly with a member of a locked pair moves that member's
// wave: the two stand as one wave whose height and phase drift, and the
// pair reaches, along the heights and phases they pass, its greatest with
// that one wave. Searched whole, such sums fell short on one side in step
// with the samples at some carriers (60 px of 7,225 Hz beside 5 px of
// 7,225.5 Hz and 45 px of 14,460 Hz at 100 s, drawn from -55.79 to
// +109.86 where the band is +-109.99), stepped to the sum of the
// amplitudes where double cannot place the phases (two laser lines 100 kHz
// apart beside the second harmonic), and took tens of milliseconds. The
// rows found so; carriers swept a hertz at a time about the first; then
// each kind, seeded: locks 2 : 1 to 5 : 4 in step or drifting from a
// hundredth of a turn to 40 turns a column, the beating wave beside either
// member, larger or smaller than it, a thousandth of a turn to two turns a
// column, 1,500 to 30,000 periods a column, and radio to light carriers.
TEST(EXACT_SUITE, AWaveBeatingSlowlyWithAPairsMemberMovesItsWave)
{
    std::vector<Row> rows = {
        {{{60, "7225", 0}, {5, "7225.5", 0}, {45, "14460", 0}}, "100", 3, 47},
        {{{50, "5e14", 1}, {10, "5.000000001e14", 1}, {20, "1e15", 0.5}}, "0.001"},
        {{{64, "9801", 1.75}, {11, "9800", 0.25}, {57, "14700", 1}}, "100"},
        {{{40, "12500", 0.5}, {30, "10000.01", 0}, {20, "10000", 0}}, "10000"},
        // a thousandth of a beat a column, the beating wave the larger
        {{{50, "67530", 1.5}, {51, "45020.01", 0}, {27, "45020", 1.75}}, "10"},
    };
    // by hand: the 2 : 1 pair drifts ten turns a column and reaches
    // 60 + 5 + 45 px where the 5 px wave stands in phase, at 500 s; the
    // laser lines: -50 sin x + 20 cos 2x reaches 35.625 at sin x = -0.625
    // and -70 at sin x = 1, the 10 px line its crest beside either
    {
        const Span row1 = exact::band(exactOf(rows[0].sum), exact::parse("100"), 500);
        EXPECT_NEAR(row1.hi, 110, 0.02);
        EXPECT_NEAR(row1.lo, -110, 0.02);
        const Span light = exact::band(exactOf(rows[1].sum), exact::parse("0.001"), 500);
        EXPECT_NEAR(light.hi, 45.625, 1e-3);
        EXPECT_NEAR(light.lo, -80, 1e-3);
        // and drawn so, not -55.79 below, nor +80 above from column 235 on
        const auto pts = pictureOf(rows[0].sum, "100").ofKind(draw::Op::Kind::DrawPolyline).front().points;
        const Span ink = ink::inkBetween(pts, 499.5, 500.5);
        EXPECT_NEAR(ink.hi, 110, 0.3);
        EXPECT_NEAR(ink.lo, -110, 0.3);
        const auto lightPts = pictureOf(rows[1].sum, "0.001").ofKind(draw::Op::Kind::DrawPolyline).front().points;
        for (const double col : {200.0, 300.0, 500.0, 900.0}) {
            const Span at = ink::inkBetween(lightPts, col - 0.5, col + 0.5);
            EXPECT_NEAR(at.hi, 45.625 + 0.15, 0.2) << "column " << col;
            EXPECT_NEAR(at.lo, -80, 0.1) << "column " << col;
        }
        // and no instant of a column, picked at random to a billionth of
        // it, its phases reduced exactly, lies outside the ink: none where
        // a wave turns a whole number of times between even samples
        std::mt19937_64 instants(113);
        for (const auto &[row, where] : {std::pair{&rows[0], &pts}, std::pair{&rows[1], &lightPts}}) {
            const std::vector<exact::Wave> waves = exactOf(row->sum);
            const exact::Decimal T = exact::parse(row->T);
            for (const int col : {100, 377, 500, 501, 868}) {
                const Span ink = ink::inkBetween(*where, col - 0.5, col + 0.5);
                const exact::Decimal start = exact::columnEdge(col, -1, T), end = exact::columnEdge(col, 1, T);
                for (int k = 0; k < 4000; ++k) {
                    // start + (end - start) u, u a random fraction to nine places
                    const exact::Decimal u{exact::Int(instants() % 1000000000), -9};
                    const exact::Decimal t = *exact::combination(1, start, 1, exact::times(*exact::combination(1, end, -1, start), u));
                    double sum = 0;
                    for (const exact::Wave &w : waves)
                        sum += w.amp * std::sin(2 * std::numbers::pi * exact::turns(w.hertz, t) + w.phase);
                    ASSERT_LE(sum, ink.hi + 1e-6) << "column " << col;
                    ASSERT_GE(sum, ink.lo - 1e-6) << "column " << col;
                }
            }
        }
    }
    // the first row's column 500 with its heights scaled by 10^k: the band
    // scales with them, never short and within the rule (or the quarter
    // pixel, for the smallest); a height typed negative is the wave half a
    // turn on
    {
        const double pi = std::numbers::pi;
        for (int k = -30; k <= 30; k += 10) {
            const double s = std::pow(10.0, k), total = 110 * s, few = 0.02 * total + 0.25;
            const SineTerm terms[] = {{60 * s, 2 * pi * 7225, 0}, {5 * s, 2 * pi * 7225.5, 0}, {45 * s, 2 * pi * 14460, 0}};
            const SineRange r = sineSumRange(terms, 499.5, 500.5, std::max(0.25, total * 1e-12), INFINITY);
            EXPECT_GE(r.greatest.value, 109.98 * s) << "10^" << k;
            EXPECT_LE(r.greatest.value, 109.99 * s + few) << "10^" << k;
            EXPECT_LE(r.least.value, -109.98 * s) << "10^" << k;
            EXPECT_GE(r.least.value, -109.99 * s - few) << "10^" << k;
        }
        for (const double column : {100.0, 333.0, 501.0}) {
            const SineTerm negative[] = {{-60, 2 * pi * 7225, 0}, {5, 2 * pi * 7225.5, 0}, {45, 2 * pi * 14460, 0}};
            const SineTerm turned[] = {{60, 2 * pi * 7225, pi}, {5, 2 * pi * 7225.5, 0}, {45, 2 * pi * 14460, 0}};
            const SineRange a = sineSumRange(negative, column - 0.5, column + 0.5, 0.25, INFINITY);
            const SineRange b = sineSumRange(turned, column - 0.5, column + 0.5, 0.25, INFINITY);
            EXPECT_NEAR(a.greatest.value, b.greatest.value, 1e-9) << "column " << column;
            EXPECT_NEAR(a.least.value, b.least.value, 1e-9) << "column " << column;
        }
    }
    for (int hertz = 7218; hertz <= 7232; ++hertz) {
        const std::string f = std::to_string(hertz), beat = f + ".5", twice = std::to_string(2 * hertz + 10);
        rows.push_back({{{60, f, 0}, {5, beat, 0}, {45, twice, 0}}, "100", 3 + hertz % 41, 113});
    }
    const char *const scales[] = {"1", "10", "100", "1000"};
    const char *const drifts[] = {"0", "0", "0.01", "0.2", "0.9", "1", "3", "10", "40"};
    const char *const beats[] = {"0.001", "0.01", "0.1", "0.25", "0.5", "1", "1.3", "2"};
    for (Row &row : beatingBesideLocks(2026121713, 28, scales, drifts, beats, 1500, 28000, 47,
                                       [](int n, int wave, std::mt19937 &random) {
                                           if (wave == 1)
                                               return double(n % 3 ? 3 + random() % 10 : 3 + random() % 70);
                                           return double(wave == 0 ? 30 + random() % 40 : 10 + random() % 40);
                                       }))
        rows.push_back(std::move(row));
    // radio and light carriers beating a turn a column, their phases beyond
    // what double places
    rows.push_back({{{40, "3e8", 1.5}, {15, "300010000", 0}, {25, "6e8", 0.25}}, "0.01"});
    rows.push_back({{{45, "1.23e8", 0.5}, {12, "123070000", 1.25}, {30, "3.69e8", 0}}, "0.001"});
    rows.push_back({{{45, "9.7e10", 0.5}, {12, "9.70001e10", 1.25}, {30, "1.94e11", 0}}, "0.001"});
    rows.push_back({{{12, "4.5000001e12", 1.25}, {45, "4.5e12", 0.5}, {30, "9e12", 0}}, "0.001"});
    expectRowsExact(rows);
}

// A wave beating many times a column with a member of a drifting lock, or
// beside a lock drifting many turns, takes each column a period of the
// beat or of the drift at a time, each bounded from the periods searched
// before; a turn or two of either a column, a part of a period at a time.
// The band is the same, not the search's alone: the pictures that took 10
// to 25 ms, beats of 1 to 40 turns a column beside locks drifting 2 to 25,
// the beating wave the larger or the smaller, each ratio either way round
// (those of more than 20,000 periods a column with their offsets kept and
// the carrier brought down to 4,096 to 20,000 periods, where the band is
// decided exactly);
// then each kind seeded, a beat of 1 to 63 turns a column beside a drift of
// 1 to 60, checked in columns the whole width across, after the periods
// are taken.
TEST(EXACT_SUITE, ABeatOrDriftOfManyTurnsAColumnIsTakenAPeriodAtATime)
{
    std::vector<Row> rows = {
        {{{22, "400.031", 1.75}, {43, "199.53", 1.5}, {12, "200", 1.5}}, "5000"},
        {{{16, "999.83", 0.5}, {69, "750", 0.25}, {6, "750.5", 0}}, "2000"},
        {{{60, "54216", 0.75}, {27, "67769.75", 0.25}, {3, "54217", 1}}, "1000"},
        {{{56, "15260.99", 1}, {13, "15260", 0.25}, {22, "7631.5", 0.75}}, "100"},
        {{{23, "2049.923", 0.75}, {61, "1230", 0.25}, {5, "1230.27", 1.5}}, "1000"},
        {{{5, "53356", 1.75}, {48, "53355", 0.5}, {18, "88924.7", 1.25}}, "200"},
        {{{13, "2340", 0.5}, {37, "3510.021", 1.75}, {63, "2340.081", 1.5}}, "5000"},
        {{{29, "791.61", 1.75}, {9, "1583.2", 0.75}, {66, "1583.4", 0}}, "1000"},
        {{{4, "1680.77", 0.25}, {64, "1680", 0.5}, {31, "1259.937", 0}}, "1000"},
        {{{6, "4890", 1}, {37, "3260.013", 1.5}, {42, "4890.9", 1.25}}, "200"},
        {{{65, "630", 0.5}, {5, "629.9", 0.25}, {24, "839.969", 0.25}}, "2000"},
        {{{69, "420.2", 0.75}, {14, "420", 1.75}, {29, "252.02", 1}}, "5000"},
        {{{60, "10000", 0}, {5, "10064", 0.5}, {45, "5010", 0.25}}, "100"},
        // taken a beat at a time: two of like height beating twice a column
        // beside a lock drifting a twentieth of a turn, or 12 to 22 turns,
        // and 9 times beside 22
        {{{43, "100019.9", 0.75}, {42, "80000", 1.25}, {61, "99999.9", 0.75}}, "10"},
        {{{33, "109200", 0.5}, {66, "145560", 0.5}, {63, "145540", 0}}, "10"},
        {{{62, "80080", 1.5}, {46, "100080", 0.5}, {65, "80100", 0.25}}, "10"},
        {{{50, "2182.2", 1}, {15, "2911.04", 0.5}, {20, "2184", 0.25}}, "500"},
        // taken a period at a time, and searched whole again where the
        // periods do not pay: two beating two and a half turns a column
        // beside a 5 : 4 lock all but still; and never taken where bounding
        // a column's parts alone would cost more than half of searching it
        // whole: a 1 : 3 lock drifting 28 turns a column beside a beat of
        // four tenths (the rows above keep them)
        {{{35, "17300", 1}, {25, "17295", 1}, {10, "21624.9992", 0}}, "50"},
        {{{15, "520883.3", 1.25}, {65, "1561556.8", 1.75}, {65, "1561541", 1}}, "2.6"},
    };
    for (Row &row : rows)
        row.every = 17;
    const char *const scales[] = {"10", "100", "1000"};
    const char *const drifts[] = {"1", "2.5", "6.3", "10", "25", "60"};
    const char *const beats[] = {"1", "1.7", "3", "5.5", "10", "23.5", "40", "63"};
    // the beating wave the larger every fourth picture
    for (Row &row : beatingBesideLocks(2026121714, 16, scales, drifts, beats, 2000, 20000, 23,
                                       [](int n, int wave, std::mt19937 &random) {
                                           const bool larger = n % 4 == 3;
                                           if (wave == 0)
                                               return double(larger ? 3 + random() % 15 : 30 + random() % 40);
                                           if (wave == 1)
                                               return double(larger ? 40 + random() % 30 : 3 + random() % 20);
                                           return double(10 + random() % 40);
                                       }))
        rows.push_back(std::move(row));
    expectRowsExact(rows);
    // the second row's heights scaled by 10^k, its columns taken in turn as
    // a picture takes them, so that the periods are taken: the band scales
    // with the heights, never short and within the rule (or the quarter
    // pixel, for the smallest)
    const double pi = std::numbers::pi;
    const std::vector<exact::Wave> waves = exactOf(rows[1].sum);
    for (int k = -30; k <= 30; k += 10) {
        const double s = std::pow(10.0, k), total = 91 * s, few = 0.02 * total + 0.25;
        const SineTerm terms[] = {{16 * s, 2 * pi * 999.83, 0.5 * pi}, {69 * s, 2 * pi * 750, 0.25 * pi},
                                  {6 * s, 2 * pi * 750.5, 0}};
        SineSumRanges ranges(terms, std::max(0.25, total * 1e-12));
        for (int col = 0; col <= 950; ++col) {
            const SineRange r = ranges((col - 0.5) * 20, (col + 0.5) * 20);
            if (col % 200 != 100)
                continue;
            const Span truth = exact::band(waves, exact::parse("2000"), col);
            EXPECT_GE(r.greatest.value, (truth.hi - 0.01) * s) << "10^" << k << ", column " << col;
            EXPECT_LE(r.greatest.value, truth.hi * s + few) << "10^" << k << ", column " << col;
            EXPECT_LE(r.least.value, (truth.lo + 0.01) * s) << "10^" << k << ", column " << col;
            EXPECT_GE(r.least.value, truth.lo * s - few) << "10^" << k << ", column " << col;
        }
    }
}

// Every kind of sum, swept by frequency at 1 s a gridline, the fastest wave
// from tens of hertz to 10^306 Hz (about the largest whose stored form, 100
// times it, is a finite double), light and X-rays among them, and by time
// scale from 1 ms to 10^302 s with the fastest at a few kilohertz: each
// picture's columns against the band worked exactly, a lone wave as its own
// curve too. Beating pairs of thousands of periods a column beside a slow
// wave or their difference tone are drawn within the bound of their
// envelope, which may be wide: for those only shortness is checked there.
TEST(EXACT_SUITE, EveryKindOfSumIsTheExactBandAtAnyFrequencyAndTimeScale)
{
    struct Kind {
        const char *what;
        std::vector<Typed> sum;
        bool beats = false; // a beating pair beside a slow wave or its difference tone
    } const kinds[] = {
        {"a lone fast wave", {{100, "1"}}},
        {"two unrelated fast waves", {{60, "0.70710678", 0.1}, {50, "1", 0.35}}},
        {"a pair locked 2 : 3", {{30, "2", 1}, {60, "3", 0.25}}},
        {"a locked pair beside a third", {{30, "1e6", 1}, {60, "1.5e6", 0.25}, {20, "101", 0.5}}},
        {"a drifting pair beside a third", {{25.045, "82500.69", 0.371}, {-10.781, "123751.04", 0.409}, {-54.887, "1026.42", 0.142}}},
        {"a beating pair beside a slow wave", {{50, "440"}, {50, "442"}, {50, "1"}}, true},
        {"a beating pair beside its difference tone", {{51.9, "4.6556", 1.06}, {31.8, "2713.58", 0.85}, {91.7, "2708.92", 0.6}}, true},
        {"a harmonic series", {{100, "1000"}, {50, "2000"}, {33, "3000"}}},
        {"a harmonic series out of tune", {{100, "1000.01"}, {50, "2000"}, {33, "2999.98"}}},
        {"a fast wave riding on slow ones", {{31, "1.5", 1}, {17.5, "0.088", 0.5}, {69.5, "458", 1}}},
        {"three close frequencies", {{40, "440"}, {40, "441.5"}, {40, "443"}}},
    };
    const auto shifted = [](std::vector<Typed> sum, int k) {
        for (Typed &w : sum)
            w.hertz = exact::text(exact::scaled(exact::parse(w.hertz), k));
        return sum;
    };
    // the power of ten of the fastest wave's leading digit
    const auto order = [](const std::vector<Typed> &sum) {
        double fastest = 0;
        for (const Typed &w : sum)
            fastest = std::max(fastest, std::stod(w.hertz));
        return int(std::floor(std::log10(fastest)));
    };
    std::vector<int> byFrequency, byTime; // decades
    for (int e = 1; e <= 305; e += e < 20 ? 1 : e < 40 ? 5 : 25)
        byFrequency.push_back(e);
    byFrequency.push_back(305);
    for (int e = -3; e <= 302; e += e < 20 ? 1 : e < 40 ? 5 : 25)
        byTime.push_back(e);
    byTime.push_back(302);
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.what);
        Tally all;
        const auto check = [&](const std::vector<Typed> &sum, const std::string &T) {
            SCOPED_TRACE(describe(sum, T));
            double fastest = 0;
            for (const Typed &w : sum)
                fastest = std::max(fastest, std::stod(w.hertz));
            const bool kept = kind.beats && fastest * std::stod(T) / 100 >= 4096;
            const int first = 3 + (all.columns + all.declined) % kSweepEvery;
            for (const bool own : {false, true}) {
                if (own && sum.size() > 1)
                    continue;
                const Tally t = checkColumns(pictureOf(sum, T, own), sum, T, kSweepEvery, first, kept);
                all.columns += t.columns;
                all.declined += t.declined;
                all.shortOnes += t.shortOnes;
                all.wideOnes += t.wideOnes;
            }
        };
        // the fastest from 10^e to 10^(e+1) Hz at 1 s, then at 1,000 to
        // 10,000 Hz at 10^e s
        for (const int e : byFrequency)
            check(shifted(kind.sum, e - order(kind.sum)), "1");
        for (const int e : byTime)
            check(shifted(kind.sum, 3 - order(kind.sum)), "1e" + std::to_string(e));
        EXPECT_LE(all.declined, all.columns / 10) << all.declined << " of " << all.columns + all.declined
                                                  << " columns undecided";
    }
}

namespace {

// The window's fields as a user leaves them, read as the window reads them
// at every keystroke (Val of the text), the overall wave alone shown.
struct Fields {
    std::string amp[3], hertz[3], phase[3], zoom = "100", T = "1";
    bool included[3] = {true, true, true};

    SuperpositionInputs inputs() const
    {
        SuperpositionInputs in = SuperpositionInputs::opening();
        in.waves[0].shown = false;
        in.zoomy = num::val(zoom);
        in.timeadjust = num::val(T);
        for (int i = 0; i < 3; ++i) {
            in.waves[i].included = included[i];
            in.waves[i].amp = num::val(amp[i]);
            in.waves[i].freq = storedFrequency(num::val(hertz[i]));
            in.waves[i].offset = storedPhase(num::val(phase[i]));
        }
        return in;
    }
};

Fields fieldsOf(const std::vector<Typed> &sum, const std::string &T)
{
    Fields f;
    f.T = T;
    for (std::size_t i = 0; i < 3; ++i) {
        f.amp[i] = num::strDouble(sum[i].amp);
        f.hertz[i] = sum[i].hertz;
        f.phase[i] = num::strDouble(sum[i].phase);
    }
    return f;
}

// The picture drawn alone: on a thread of its own, whose kept tables start
// empty, without the window's kept sines.
draw::DrawList drawnAlone(const SuperpositionInputs &in)
{
    draw::DrawList picture;
    std::thread([&] { picture = superpositionDrawing(in); }).join();
    return picture;
}

// Draws each state as the window does, one after another with its kept
// sines, and each alone; counts the states that differ.
class Session {
public:
    explicit Session(Fields start) : fields_(std::move(start)) { draw(); }

    // Selects a field's text and types `text` over it key by key: each
    // prefix is a state the window draws.
    void type(std::string Fields::*field, const std::string &text) { typeInto(fields_.*field, text); }
    void type(std::string (Fields::*field)[3], int wave, const std::string &text)
    {
        typeInto((fields_.*field)[wave], text);
    }
    void toggle(int wave)
    {
        fields_.included[wave] = !fields_.included[wave];
        draw();
    }

    const draw::DrawList &last() const { return last_; }
    const Fields &fields() const { return fields_; }
    int states() const { return states_; }
    int differing() const { return differing_; }

private:
    void typeInto(std::string &target, const std::string &text)
    {
        for (std::size_t n = 1; n <= text.size(); ++n) {
            target = text.substr(0, n);
            draw();
        }
    }

    void draw()
    {
        const SuperpositionInputs in = fields_.inputs();
        last_ = superpositionDrawing(in, &sines_);
        ++states_;
        if (!(last_ == drawnAlone(in))) {
            ++differing_;
            ADD_FAILURE() << "drawn otherwise after the states before than alone: time scale " << fields_.T
                          << ", zoom " << fields_.zoom << "; " << fields_.amp[0] << " px, " << fields_.hertz[0]
                          << " Hz, " << fields_.phase[0] << " pi (" << fields_.included[0] << "); " << fields_.amp[1]
                          << " px, " << fields_.hertz[1] << " Hz, " << fields_.phase[1] << " pi ("
                          << fields_.included[1] << "); " << fields_.amp[2] << " px, " << fields_.hertz[2] << " Hz, "
                          << fields_.phase[2] << " pi (" << fields_.included[2] << ")";
        }
    }

    Fields fields_;
    SuperpositionSines sines_;
    draw::DrawList last_;
    int states_ = 0, differing_ = 0;
};

} // namespace

// A picture is what the window shows and nothing else: drawn after any
// other pictures it is bit for bit the picture drawn alone. A pair's member
// beating slowly with a third wave kept its first picture's searches and
// choices through a new time scale: 50 px of 1e8 Hz, 30 px of 100000001 Hz
// and 40 px of 200000010 Hz at 0.01 s, after 1, 10 and 100 s were typed,
// drew a solid band at the sum of the amplitudes, column 275 +-119.72 where
// the band is -119.72 to +60.91. The typing, each state against the
// drawing alone and the states it names against the band worked exactly;
// then seeded sessions over the kinds of the last pictures mended (a wave
// beating with a locked pair's member, a small wave at a drifting pair's
// faster frequency, a pair drifting beside a slow wave, light waves): the
// time scale typed key by key up and down through 1 ms to 1,000 s, the
// zoom, each amplitude, frequency and phase, and a wave left out and back.
TEST(EXACT_SUITE, APictureIsTheSameAfterAnyOthersAsDrawnAlone)
{
    struct Typing {
        std::vector<Typed> sum;
        std::vector<std::string> scales; // typed in turn, from the first
        std::vector<int> columns;        // of the last state, against the band
    } const typings[] = {
        {{{50, "1e8", 0}, {30, "100000001", 0}, {40, "200000010", 0}}, {"0.01", "100", "0.01"}, {100, 275, 600, 900}},
        // a million turns a column, which the band worked exactly does not
        // decide: against the drawing alone only
        {{{50, "1e8", 0}, {30, "100000001", 0}, {40, "200000010", 0}}, {"0.01", "100", "1"}, {}},
        {{{60, "1e6", 0}, {50, "1000000.5", 0}, {55, "2000005", 0}}, {"1000", "1"}, {6, 300, 700}},
        {{{20, "2e6", 0}, {70, "2000000.2", 0}, {50, "4000001.3", 0}}, {"1000", "1"}, {25, 400, 800}},
        {{{60, "200000", 0}, {20, "200003", 0}, {40, "300010", 0}}, {"100", "2"}, {95, 500, 850}},
    };
    for (const Typing &t : typings) {
        SCOPED_TRACE(describe(t.sum, t.scales.front()) + ", then " + t.scales.back());
        Session session(fieldsOf(t.sum, t.scales.front()));
        for (std::size_t i = 1; i < t.scales.size(); ++i)
            session.type(&Fields::T, t.scales[i]);
        EXPECT_EQ(session.differing(), 0) << "of " << session.states() << " states";
        const std::string &T = t.scales.back();
        for (const int col : t.columns) {
            const Tally tally = checkColumns(session.last(), t.sum, T, 1000, col);
            EXPECT_EQ(tally.declined, 0) << "column " << col;
        }
        expectWithinTheSum(session.last(), t.sum);
    }

    // seeded sessions: a start of each kind, then edits
#ifdef VELMORA_WAVES_LONG
    constexpr int kSessions = 150;
#else
    constexpr int kSessions = 24;
#endif
    std::mt19937 random(2026121717);
    const auto pick = [&random](const auto &list) { return list[random() % std::size(list)]; };
    const char *const scales[] = {"0.001", "0.01", "0.1", "1", "2", "5", "10", "50", "100", "500", "1000"};
    const char *const amps[] = {"5", "10", "20", "30", "40", "50", "60", "70"};
    const char *const phases[] = {"0", "0.25", "0.5", "0.75", "1", "1.5"};
    const char *const zooms[] = {"50", "100", "150", "200"};
    const auto number = [](double x) {
        std::ostringstream s;
        s << std::setprecision(15) << x;
        return s.str();
    };
    int states = 0, differing = 0;
    for (int n = 0; n < kSessions; ++n) {
        std::vector<Typed> sum(3);
        for (Typed &w : sum)
            w = {num::val(pick(amps)), "", num::val(pick(phases))};
        const double carrier = std::pow(10.0, 2 + double(random() % 6000) / 1000); // 100 Hz to 100 MHz
        const double base = std::round(carrier / std::pow(10.0, std::floor(std::log10(carrier)) - 2)) *
                            std::pow(10.0, std::floor(std::log10(carrier)) - 2);
        const double offs[] = {0, 0.001, 0.01, 0.1, 0.2, 0.5, 1, 2, 3, 5, 10, 64};
        const int ratios[][2] = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {3, 1}, {1, 2}, {2, 3}};
        std::string T = pick(scales);
        switch (n % 4) {
        case 0: { // a wave beating slowly with a locked pair's member
            const auto r = pick(ratios);
            sum[0].hertz = number(base);
            sum[1].hertz = number(base + pick(offs) * (random() % 2 ? 1 : -1));
            sum[2].hertz = number(base * r[1] / r[0] + pick(offs));
            break;
        }
        case 1: { // a small wave at the frequency of a drifting pair's faster wave
            const auto r = pick(ratios);
            sum[0].hertz = number(base);
            sum[1].hertz = number(base * r[1] / r[0] + pick(offs));
            sum[2] = {5, number(std::max(base, base * r[1] / r[0])), num::val(pick(phases))};
            break;
        }
        case 2: { // a pair drifting off its lock beside a slow wave
            sum[0].hertz = number(base);
            sum[1].hertz = number(base * double(2 + random() % 4) + pick(offs));
            sum[2].hertz = pick(phases) == std::string("0") ? "0.5" : number(double(1 + random() % 50) / 10);
            break;
        }
        default: // light waves
            sum[0].hertz = number(4e14 + 1e12 * double(random() % 300));
            sum[1].hertz = number(num::val(sum[0].hertz) * 1.5);
            sum[2].hertz = random() % 2 ? "1" : number(num::val(sum[0].hertz) * 2);
            T = pick(scales);
            break;
        }
        std::swap(sum[0], sum[std::size_t(n) % 3]);
        SCOPED_TRACE("session " + std::to_string(n) + ": " + describe(sum, T));
        Session session(fieldsOf(sum, T));
        for (int edit = 0; edit < 6; ++edit) {
            const int wave = int(random() % 3);
            switch (random() % 8) {
            case 0:
            case 1: // the time scale up or down
                session.type(&Fields::T, pick(scales));
                break;
            case 2:
                session.type(&Fields::zoom, pick(zooms));
                break;
            case 3:
                session.type(&Fields::amp, wave, pick(amps));
                break;
            case 4: // a frequency a little off, or a turn of its digits
                session.type(&Fields::hertz, wave,
                             number(num::val(session.fields().hertz[wave]) + double(random() % 200) / 100 - 1));
                break;
            case 5:
                session.type(&Fields::phase, wave, pick(phases));
                break;
            default: // a wave left out and back
                session.toggle(wave);
                session.toggle(wave);
                break;
            }
        }
        states += session.states();
        differing += session.differing();
    }
    EXPECT_EQ(differing, 0) << "of " << states << " states";
}
