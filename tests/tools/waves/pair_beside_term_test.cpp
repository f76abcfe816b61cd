// A pair drifting off its lock beside one other term: what the two reach
// together, against the same worked by hand from the pair's pattern.

#include "tools/waves/engine/pair_beside_term.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <vector>

using namespace velmora::waves;

namespace {

constexpr double kPi = std::numbers::pi;

struct Case {
    const char *what;
    double ak, fk, phik; // the faster of the pair: px, Hz, rad
    double aj, fj, phij; // its partner, q / p times as fast and a little off
    double p, q;
    double a, f, phi; // the term beside them
    double lo, hi;    // s
};

// The greatest of sign x (pair + term) over [lo, hi], from the pair's
// greatest at each beta, G(beta) = greatest over x of sign x (A_k sin(p x)
// + A_j sin(q x + beta)), each sampled 1,024 times a turn of its fastest
// part (a bend's 2e-4 px short at most), and the stretch sampled so finely that the sum's bend leaves a
// thousandth of a pixel between samples. Over a period of x the drift and
// the term move by a hair beside that.
double byHand(const Case &c, double sign)
{
    const double w = 2 * kPi * c.fk / c.p, d = 2 * kPi * c.fj - c.q * w;
    const int xs = int(1024 * c.q);
    const auto greatest = [&](double beta) {
        double most = -INFINITY;
        for (int i = 0; i < xs; ++i) {
            const double x = 2 * kPi * i / xs;
            most = std::max(most, sign * (c.ak * std::sin(c.p * x) + c.aj * std::sin(c.q * x + beta)));
        }
        return most;
    };
    // G repeats every 2 pi / p of beta: tabled, and read between entries
    // on their line, which the bend of a sine of beta leaves a hair short
    constexpr int kBetas = 1024;
    std::vector<double> table(kBetas + 1);
    for (int i = 0; i <= kBetas; ++i)
        table[std::size_t(i)] = greatest(2 * kPi / c.p * i / kBetas);
    const auto at = [&](double beta) {
        double u = beta / (2 * kPi / c.p) * kBetas;
        u -= std::floor(u / kBetas) * kBetas;
        const double i = std::min(std::floor(u), double(kBetas - 1));
        return table[std::size_t(i)] + (table[std::size_t(i) + 1] - table[std::size_t(i)]) * (u - i) +
               std::abs(c.aj) * std::pow(2 * kPi / c.p / kBetas, 2) / 8;
    };
    const double beta0 = c.phij - c.q / c.p * c.phik, wt = 2 * kPi * c.f;
    const double bend = std::abs(c.a) * wt * wt + std::abs(c.aj) * d * d;
    const double n = std::ceil((c.hi - c.lo) * std::sqrt(bend / 8 / 1e-3)) + 1;
    double most = -INFINITY;
    for (double i = 0; i <= n; ++i) {
        const double t = c.lo + (c.hi - c.lo) * i / n;
        most = std::max(most, at(beta0 + d * t) + sign * c.a * std::sin(wt * t + c.phi));
    }
    return most;
}

} // namespace

// Each case against the hand's value: never short of it, and too wide by no
// more than the rule a column is drawn by (2 % of the amplitudes, twice the
// target); where it declines, the pair's greatest over the stretch and the
// term's add up to within the target, which is what the caller then takes.
// The drift either way, a stretch of part of a round or up to the most
// rounds, starting and ending mid-round, the term in step with the rounds
// or not, slower than them or many turns a round.
TEST(PairBesideTerm, ReachesWhatThePairAndTheTermReachTogether)
{
    const Case cases[] = {
        // 2,500 and 5,002.6 Hz beside 0.7 Hz: 2.6 rounds and 0.7 turns a second
        {"one column at 100 s a gridline", 30, 2500, kPi, 40, 5002.6, 0.5 * kPi, 1, 2, 30, 0.7, kPi, 27.5, 28.5},
        {"the drift the other way", 30, 2500, kPi, 40, 4997.4, 0.3 * kPi, 1, 2, 30, 0.7, kPi, 27.5, 28.5},
        {"a part of a round", 30, 2500, kPi, 40, 5002.6, 0.5 * kPi, 1, 2, 30, 0.7, kPi, 3.01, 3.2},
        {"partner and term swapped in size", 50, 2000, 0.75 * kPi, 30, 6001.3, 0.5 * kPi, 1, 3, 50, 0.05, 0,
         10.3, 11.3},
        // 50 kHz and 100,010 Hz beside 10 Hz at 10 s: 10 rounds, 10 turns
        {"term in step with the rounds", 50, 50000, 0.5 * kPi, 10, 100010, 0.5 * kPi, 1, 2, 30, 10, 1.5 * kPi,
         4.95, 5.05},
        {"term a little off the rounds", 50, 50000, 0.5 * kPi, 10, 100010, 0.5 * kPi, 1, 2, 30, 10.37, 1.5 * kPi,
         4.95, 5.05},
        {"term many turns a round", 40, 50000, kPi, 40, 199998.7, kPi, 1, 4, 50, 3, 0, 200.5, 210.5},
        {"2 : 3, a third harmonic 1 Hz off", 30, 10000, 0.25 * kPi, 30, 15000.5, 0.5 * kPi, 2, 3, 40, 2, 0, 7.3,
         7.8},
        {"many rounds, term slower", 20, 1000, 1.5 * kPi, 60, 2999.9, 1.75 * kPi, 1, 3, 20, 0.013, 0.75 * kPi, 100,
         2600},
        {"negative amplitudes", -40, 20000, 0.3 * kPi, -30, 40001.7, 0.1 * kPi, 1, 2, -30, 1.1, kPi, 2.2, 4.9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const LockedPair pair{{c.ak, 2 * kPi * c.fk, c.phik}, {c.aj, 2 * kPi * c.fj, c.phij}, {c.p, c.q}};
        const SineTerm term{c.a, 2 * kPi * c.f, c.phi};
        const double total = std::abs(c.ak) + std::abs(c.aj) + std::abs(c.a), target = 0.01 * total;
        const double tolerance = 0.25;
        const std::optional<SineRange> r = pairBesideTerm(pair, term, c.lo, c.hi, tolerance, target);
        const double hi = byHand(c, 1), lo = -byHand(c, -1);
        if (!r) {
            const PairReach reach = pairReach(pair, c.lo, c.hi, tolerance);
            EXPECT_LE(reach.greatest + std::abs(c.a), hi + target + tolerance);
            EXPECT_GE(reach.least - std::abs(c.a), lo - target - tolerance);
            continue;
        }
        EXPECT_GE(r->greatest.value, hi - 1e-3);
        EXPECT_LE(r->greatest.value, hi + 2 * target);
        EXPECT_LE(r->least.value, lo + 1e-3);
        EXPECT_GE(r->least.value, lo - 2 * target);
        for (const double t : {r->least.t, r->greatest.t}) {
            EXPECT_GE(t, c.lo);
            EXPECT_LE(t, c.hi);
        }
    }
}

// The tables are kept from one column to the next: a column answers the
// same whether its neighbours were asked just before or another pair was.
TEST(PairBesideTerm, AColumnAnswersAloneAsBesideItsNeighbours)
{
    const LockedPair pair{{30, 2 * kPi * 2500, kPi}, {40, 2 * kPi * 5002.6, 0.5 * kPi}, {1, 2}};
    const LockedPair other{{30, 2 * kPi * 2500, kPi}, {40, 2 * kPi * 7501.3, 0.5 * kPi}, {1, 3}};
    const SineTerm term{30, 2 * kPi * 0.7, kPi};
    std::vector<SineRange> inTurn;
    for (int col = 0; col < 40; ++col)
        inTurn.push_back(*pairBesideTerm(pair, term, col - 0.5, col + 0.5, 0.25, 1));
    for (int col = 39; col >= 0; col -= 7) {
        ASSERT_TRUE(pairBesideTerm(other, term, col - 0.5, col + 0.5, 0.25, 1));
        const SineRange alone = *pairBesideTerm(pair, term, col - 0.5, col + 0.5, 0.25, 1);
        EXPECT_EQ(alone.greatest.value, inTurn[std::size_t(col)].greatest.value) << col;
        EXPECT_EQ(alone.least.value, inTurn[std::size_t(col)].least.value) << col;
    }
}

// Nothing in the search is a height of its own: the first case's heights,
// the tolerance and the target all scaled by 10^k, from 10^-30 to 10^30,
// answer the same to a part in 10^9.
TEST(PairBesideTerm, AmplitudesOfAnySizeAnswerAlike)
{
    const auto at = [](double scale) {
        const LockedPair pair{{30 * scale, 2 * kPi * 2500, kPi}, {40 * scale, 2 * kPi * 5002.6, 0.5 * kPi}, {1, 2}};
        const SineTerm term{30 * scale, 2 * kPi * 0.7, kPi};
        return *pairBesideTerm(pair, term, 27.5, 28.5, 0.25 * scale, scale);
    };
    const SineRange one = at(1);
    for (int k = -30; k <= 30; k += 5) {
        SCOPED_TRACE(k);
        const double scale = std::pow(10.0, k);
        const SineRange scaled = at(scale);
        EXPECT_NEAR(scaled.greatest.value / scale, one.greatest.value, 1e-9 * std::abs(one.greatest.value));
        EXPECT_NEAR(scaled.least.value / scale, one.least.value, 1e-9 * std::abs(one.least.value));
    }
}
