#include "tools/waves/engine/locked_pair.h"

#include "tools/waves/engine/moving_pair.h"

#include <algorithm>
#include <bit>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace velmora::waves {

namespace {

constexpr double kPi = std::numbers::pi;

// A pair is taken as one part while its phases turn against each other
// up to this many turns in a stretch, beyond the one turn within which
// phaseLocked counts them in step: 1,000 and 2,999.9 Hz beside 0.1 Hz at
// 1,000 s a gridline, a turn a column, reach 97.65 px of their 100 only
// where the slow wave's crest meets the pair's, which the pieces of a
// stretch find (sine_range.cpp); taken as unrelated, they drew 100.
constexpr double kPairTurns = 64;

// A wave beating with a member of a lock in step fewer times a column than
// this moves with that member: over the column the two stand as one wave
// whose height and phase drift (moving_pair.h), and neither reaches its
// crest wherever the other stands. Beating more often, it passes every
// phase against the member within the column, near the lock's crest, and
// is taken at its crest beside the pair.
constexpr double kBeatTurns = 3;

// The betas of a period of them in the table, at most.
constexpr double kMostBetas = 1024;

double rate(const SineTerm &k)
{
    return std::abs(k.angular);
}

// One pair's greatest and least at betas h apart from beta0, each worked
// out when a stretch first needs it; NaN until then.
struct Table {
    LockedPair pair;
    double tolerance = NAN;
    double beta0 = 0, d = 0, h = 0, n = 0;
    double slope = 0; // how fast the greatest (and least) can change with beta
    std::vector<double> greatest, least;
    // the same over blocks of kBlock betas, for stretches that pass many
    std::vector<double> blockGreatest, blockLeast;
    // how many betas are worked out; once all are, the greatest and least
    // over 2^k betas from each, k = 0, 1, ..., for any run of them at once
    std::size_t workedOut = 0;
    std::vector<std::vector<double>> runGreatest, runLeast;
};

// Betas a block.
constexpr std::size_t kBlock = 16;

// A change of beta moves the greatest by |A_j| of it at most, or, moving x
// by beta / q instead, by |A_k| p / q.
double slopeOf(const LockedPair &pair)
{
    return std::min(std::abs(pair.j.amp), std::abs(pair.k.amp) * pair.lock.p / pair.lock.q);
}

Table tableOf(const LockedPair &pair, double tolerance)
{
    Table t;
    t.pair = pair;
    t.tolerance = tolerance;
    const double p = pair.lock.p, q = pair.lock.q, period = 2 * kPi / p;
    t.beta0 = std::remainder(turnedPhase(pair.j) - q / p * turnedPhase(pair.k), period);
    t.d = pairDrift(pair);
    t.slope = slopeOf(pair);
    const double n = std::ceil(t.slope * period / (2 * tolerance));
    t.n = std::isnan(n) ? kMostBetas : std::clamp(n, 1.0, kMostBetas);
    t.h = period / t.n;
    t.greatest.assign(std::size_t(t.n), NAN);
    t.least.assign(std::size_t(t.n), NAN);
    t.blockGreatest.assign(std::size_t(t.n) / kBlock, NAN);
    t.blockLeast.assign(std::size_t(t.n) / kBlock, NAN);
    return t;
}

void workOut(Table &t, std::size_t i)
{
    if (!std::isnan(t.greatest[i]))
        return;
    const SineTerm terms[] = {{t.pair.k.amp, t.pair.lock.p, 0},
                              {t.pair.j.amp, t.pair.lock.q, t.beta0 + double(i) * t.h}};
    t.greatest[i] = greatestOver(terms, 1, 0, 2 * kPi, t.tolerance);
    t.least[i] = -greatestOver(terms, -1, 0, 2 * kPi, t.tolerance);
    if (++t.workedOut < t.greatest.size())
        return;
    t.runGreatest = {t.greatest};
    t.runLeast = {t.least};
    for (std::size_t span = 1; 2 * span <= t.greatest.size(); span *= 2) {
        const std::vector<double> &g = t.runGreatest.back(), &l = t.runLeast.back();
        std::vector<double> g2(g.size() - span), l2(l.size() - span);
        for (std::size_t j = 0; j < g2.size(); ++j) {
            g2[j] = std::max(g[j], g[j + span]);
            l2[j] = std::min(l[j], l[j + span]);
        }
        t.runGreatest.push_back(std::move(g2));
        t.runLeast.push_back(std::move(l2));
    }
}

// The greatest and least over betas a to b of the table (a <= b < n), all
// worked out.
std::pair<double, double> runOf(const Table &t, std::size_t a, std::size_t b)
{
    const std::size_t k = std::bit_width(b - a + 1) - 1, from = b + 1 - (std::size_t(1) << k);
    return {std::min(t.runLeast[k][a], t.runLeast[k][from]), std::max(t.runGreatest[k][a], t.runGreatest[k][from])};
}

void workOutBlock(Table &t, std::size_t b)
{
    if (!std::isnan(t.blockGreatest[b]))
        return;
    double greatest = -INFINITY, least = INFINITY;
    for (std::size_t i = b * kBlock; i < (b + 1) * kBlock; ++i) {
        workOut(t, i);
        greatest = std::max(greatest, t.greatest[i]);
        least = std::min(least, t.least[i]);
    }
    t.blockGreatest[b] = greatest;
    t.blockLeast[b] = least;
}

} // namespace

namespace {

// Whether a pair drifting off its lock, of fewer than kFillingTurns common
// periods in a stretch of `length`, is one part all the same: where its
// faster term fills its band, the pair passes every phase of x at each
// beta, reaching its greatest within half a common period of any moment,
// over which the terms that do not fill their own band and the pair's
// drift move the sum by a quarter of `few` at most. 2,500 and 5,002.6 Hz
// beside 0.7 Hz at 100 s a gridline, 2,500 common periods a column, reach
// -99.84 to +94.25 px in column 500, where the faster taken to fill its
// band beside the rest drew +-100.
bool fillsAround(std::span<const SineTerm> terms, std::size_t fast, std::size_t slow, const Lock &lock, double length,
                 double few, double negligible)
{
    if (!(rate(terms[fast]) * length >= 2 * kPi * kFillingFrom))
        return false;
    const LockedPair pair{terms[fast], terms[slow], lock};
    double moving = reachChange(pair);
    for (std::size_t i = 0; i < terms.size(); ++i)
        if (i != fast && i != slow && std::abs(terms[i].amp) > negligible &&
            rate(terms[i]) * length < 2 * kPi * kFillingFrom)
            moving += std::abs(terms[i].amp) * rate(terms[i]);
    return moving * kPi / commonAngular(pair) <= few / 4;
}

// Terms of one frequency are one wave: A sin(w t + a) + B sin(w t + b) is
// C sin(w t + c), C = |A e^(ia) + B e^(ib)|, which neither reaches its crest
// apart from the other. Each voice is such a wave, the terms it is made of
// listed in `of`; a term alone at its frequency is its voice as it stands.
struct Voice {
    SineTerm term;
    std::vector<std::size_t> of;
};

std::vector<Voice> voicesOf(std::span<const SineTerm> terms)
{
    std::vector<Voice> voices;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const auto same = std::ranges::find_if(voices, [&](const Voice &v) { return rate(v.term) == rate(terms[i]); });
        if (same == voices.end()) {
            voices.push_back({terms[i], {i}});
            continue;
        }
        double re = 0, im = 0;
        for (const SineTerm &k : {same->term, terms[i]}) {
            re += k.amp * std::cos(turnedPhase(k));
            im += k.amp * std::sin(turnedPhase(k));
        }
        same->term = {std::hypot(re, im), rate(terms[i]), std::atan2(im, re)};
        same->of.push_back(i);
    }
    return voices;
}

// How many turns two angular frequencies (rad/s) part by in `length` s.
double turnsApart(double w, double v, double length)
{
    return std::abs(w - v) * length / (2 * kPi);
}

// Whether two voices of different frequencies beat fewer than `turns` times
// in a stretch of `length`: over it they stand as one wave whose height and
// phase drift, not two that pass every phase against each other, so that
// neither reaches its crest wherever the other stands, nor is one of them a
// part of a pair whose reach the other may be added beside.
bool beatTogether(const SineTerm &u, const SineTerm &v, double length, double turns, double negligible)
{
    return std::abs(u.amp) > negligible && std::abs(v.amp) > negligible && rate(u) != rate(v) &&
           turnsApart(rate(u), rate(v), length) < turns;
}

// Whether a pair whose member moves with a third wave is one part: where
// their common frequency w turns kFillingTurns periods or more, as for a
// pair; or where the fastest of them fills its band and, within half a
// period of w, W (moving_pair.h) and the terms that fill no band move the
// sum by a quarter of `few` at most. 48 px of 1,052 Hz beside 7 px 0.45 Hz
// off and 20 px of 526.035 Hz at 500 s a gridline, 2,630 periods of w a
// column, move it by 0.04 px; 60 px of 100,100 Hz beside 5 px of
// 100,101 Hz and 10 px of 60,000 Hz at 5 s, 1,001 periods, by 1 px, and are
// left to the envelope of their beats.
bool movingFills(std::span<const SineTerm> heard, const LockedPair &pair, std::initializer_list<std::size_t> of,
                 double length, double few, double negligible)
{
    const double w = commonAngular(pair);
    if (w * length >= 2 * kPi * kFillingFrom)
        return true;
    if (!(std::max(rate(pair.k), rate(pair.with)) * length >= 2 * kPi * kFillingFrom))
        return false;
    double moving = movingPairChange(pair);
    for (std::size_t i = 0; i < heard.size(); ++i)
        if (std::ranges::find(of, i) == of.end() && std::abs(heard[i].amp) > negligible &&
            rate(heard[i]) * length < 2 * kPi * kFillingFrom)
            moving += std::abs(heard[i].amp) * rate(heard[i]);
    return moving * kPi / w <= few / 4;
}

Locks findLocks(std::span<const SineTerm> terms, double rounded, double few, double negligible)
{
    Locks out;
    out.locked.resize(terms.size());
    out.pairOf.assign(terms.size(), -1);
    const std::vector<Voice> voices = voicesOf(terms);
    std::vector<SineTerm> heard;
    for (const Voice &v : voices) {
        heard.push_back(v.term);
        out.height += std::abs(v.term.amp);
    }
    // A voice that keeps its phase against another is searched with it.
    std::vector<bool> locked(voices.size());
    for (std::size_t a = 0; a < voices.size(); ++a)
        locked[a] = phaseLocked(heard[a], heard, rounded, few, negligible);
    for (std::size_t a = 0; a < voices.size(); ++a)
        for (std::size_t i : voices[a].of)
            out.locked[i] = locked[a] && std::abs(terms[i].amp) > negligible;
    // a pair's faster term fills its band
    if (std::ranges::none_of(heard, [&](const SineTerm &k) {
            return rate(k) * rounded >= 2 * kPi * kFillingFrom && std::abs(k.amp) > negligible;
        }))
        return out;
    const auto fillsAlone = [&](std::size_t fast, const Lock &lock) {
        return rate(heard[fast]) / lock.p * rounded >= 2 * kPi * kFillingFrom;
    };
    // Pairs in step (a turn of their phases at most), then, among the voices
    // left with no partner in step, pairs drifting up to kPairTurns. A voice
    // beating with another as few times in the stretch is such a partner:
    // the pair's reach holds for the two waves it is worked from alone. The
    // voices joined so make a group: two locked to each other alone are a
    // pair; two locked, and a third beating with one of them (and, it may
    // be, locked to the other as that one is), a pair whose member moves
    // with the third (moving_pair.h). Any other group is no part.
    struct Edge {
        std::size_t a, b; // a the faster, where they keep a lock
        Lock lock;        // none for a beat
    };
    std::vector<bool> taken(voices.size());
    for (const double turns : {1.0, kPairTurns}) {
        std::vector<Edge> edges;
        for (std::size_t a = 0; a < voices.size(); ++a)
            for (std::size_t b = a + 1; b < voices.size(); ++b) {
                if (taken[a] || taken[b])
                    continue;
                const std::size_t fast = rate(heard[a]) >= rate(heard[b]) ? a : b, slow = a + b - fast;
                if (const Lock lock = lockOf(heard[fast], heard[slow], rounded, few, negligible, turns); lock.p > 0)
                    edges.push_back({fast, slow, lock});
                else if (beatTogether(heard[a], heard[b], rounded, turns > 1 ? turns : kBeatTurns, negligible))
                    edges.push_back({a, b, {}});
            }
        // the groups: each voice named by the least of its group
        std::vector<std::size_t> group(voices.size());
        for (std::size_t a = 0; a < voices.size(); ++a)
            group[a] = a;
        for (bool joined = true; joined;) {
            joined = false;
            for (const Edge &e : edges)
                if (const std::size_t g = std::min(group[e.a], group[e.b]); group[e.a] != g || group[e.b] != g) {
                    group[e.a] = group[e.b] = g;
                    joined = true;
                }
        }
        for (std::size_t g = 0; g < voices.size(); ++g) {
            std::vector<const Edge *> in, locks, beats;
            for (const Edge &e : edges)
                if (group[e.a] == g) {
                    in.push_back(&e);
                    (e.lock.p > 0 ? locks : beats).push_back(&e);
                }
            if (locks.empty())
                continue;
            std::size_t size = 0;
            for (std::size_t a = 0; a < voices.size(); ++a)
                if (group[a] == g) {
                    ++size;
                    taken[a] = true;
                }
            const Edge &lock = *locks.front();
            const auto take = [&](LockedPair pair, std::initializer_list<std::size_t> of) {
                for (const std::size_t v : of)
                    for (std::size_t i : voices[v].of)
                        out.pairOf[i] = int(out.pairs.size());
                out.pairs.push_back(pair);
            };
            if (size == 2 && in.size() == 1) {
                if (fillsAlone(lock.a, lock.lock) ||
                    (turns > 1 && fillsAround(heard, lock.a, lock.b, lock.lock, rounded, few, negligible)))
                    take({heard[lock.a], heard[lock.b], lock.lock}, {lock.a, lock.b});
                continue;
            }
            if (size != 3 || beats.size() != 1)
                continue;
            // the beating wave and the member it beats with: the member is
            // one of the first lock's voices
            const Edge &beat = *beats.front();
            const bool firstIsMember = beat.a == lock.a || beat.a == lock.b;
            const std::size_t member = firstIsMember ? beat.a : beat.b, with = firstIsMember ? beat.b : beat.a;
            if (member != lock.a && member != lock.b)
                continue;
            const std::size_t other = lock.a + lock.b - member;
            // a second lock, the beating wave's with the other voice, in
            // the same ratio
            if (locks.size() > 2 ||
                (locks.size() == 2 && !(locks[1]->lock.p == lock.lock.p && locks[1]->lock.q == lock.lock.q &&
                                        (locks[1]->a == other) == (lock.a == other))))
                continue;
            LockedPair pair{heard[lock.a], heard[lock.b], lock.lock};
            pair.with = heard[with];
            pair.withFaster = member == lock.a;
            if (movingFills(heard, pair, {other, member, with}, rounded, few, negligible))
                take(pair, {lock.a, lock.b, with});
        }
    }
    return out;
}

} // namespace

const Locks &locksOf(std::span<const SineTerm> terms, double length, double few, double negligible)
{
    // The two most recent: a search of the terms left beside those that
    // fill their band asks for its own.
    struct Chosen {
        std::vector<SineTerm> terms;
        double length = NAN, few = 0, negligible = 0;
        Locks locks;
    };
    static thread_local std::array<Chosen, 2> kept;
    static thread_local std::size_t newest = 0;
    const double rounded = columnLength(length);
    for (std::size_t i : {newest, 1 - newest}) {
        const Chosen &c = kept[i];
        if (c.length == rounded && c.few == few && c.negligible == negligible && sameTerms(terms, c.terms)) {
            newest = i;
            return c.locks;
        }
    }
    newest = 1 - newest;
    kept[newest] = {{terms.begin(), terms.end()}, rounded, few, negligible, findLocks(terms, rounded, few, negligible)};
    return kept[newest].locks;
}

double turnedPhase(const SineTerm &k)
{
    return k.angular < 0 ? kPi - k.phase : k.phase;
}

bool samePair(const LockedPair &a, const LockedPair &b)
{
    return sameTerms({&a.k, 1}, {&b.k, 1}) && sameTerms({&a.j, 1}, {&b.j, 1}) && a.lock.p == b.lock.p &&
           a.lock.q == b.lock.q && sameTerms({&a.with, 1}, {&b.with, 1}) && a.withFaster == b.withFaster;
}

double commonAngular(const LockedPair &pair)
{
    return rate(pair.k) / pair.lock.p;
}

double pairDrift(const LockedPair &pair)
{
    const double d = rate(pair.j) - pair.lock.q * (rate(pair.k) / pair.lock.p);
    return withinRounding(d, rate(pair.j)) ? 0 : d;
}

double reachChange(const LockedPair &pair)
{
    return slopeOf(pair) * std::abs(pairDrift(pair));
}

namespace {

// The table of the pair last asked for, shared by pairReach and
// pairProfile.
Table &tableFor(const LockedPair &pair, double tolerance)
{
    static thread_local Table kept;
    if (!(kept.tolerance == tolerance && samePair(kept.pair, pair)))
        kept = tableOf(pair, tolerance);
    return kept;
}

} // namespace

PairProfile pairProfile(const LockedPair &pair, double tolerance)
{
    Table &t = tableFor(pair, tolerance);
    for (std::size_t i = 0; i < t.greatest.size(); ++i)
        workOut(t, i);
    return {t.beta0, t.h, t.d, t.slope, t.greatest, t.least};
}

PairReach pairReach(const LockedPair &pair, double lo, double hi, double tolerance)
{
    Table &t = tableFor(pair, tolerance);
    // the stretch's betas, in steps of h from beta0
    double u0 = t.d * lo / t.h, u1 = t.d * hi / t.h;
    if (u0 > u1)
        std::swap(u0, u1);
    // one that passes nearly a period passes every beta, each within h / 2
    // of one in the table
    if (!(std::isfinite(u0) && std::isfinite(u1)) || u1 - u0 >= t.n - 1) {
        u0 = -0.5;
        u1 = t.n - 0.5;
    }
    PairReach out{INFINITY, -INFINITY};
    const auto take = [&](std::size_t i, double slack) {
        workOut(t, i);
        out.greatest = std::max(out.greatest, t.greatest[i] + slack);
        out.least = std::min(out.least, t.least[i] - slack);
    };
    const double base = std::floor(u0 / t.n) * t.n;
    u0 -= base;
    u1 -= base;
    // each beta bounded by its nearest in the table, i, and how far it lies
    // from it: half a step for all but the first and the last, whole blocks
    // of those taken at once
    const double first = std::floor(u0 + 0.5), last = std::floor(u1 + 0.5);
    // Once every beta is worked out, those between the first and the last
    // are taken as one or two runs (where they wrap round the period).
    if (!t.runGreatest.empty() && last - first >= 2) {
        take(std::size_t(std::clamp(first - std::floor(first / t.n) * t.n, 0.0, t.n - 1)),
             t.slope * t.h * std::max({0.0, first - u0, std::min(u1, first + 0.5) - first}));
        take(std::size_t(std::clamp(last - std::floor(last / t.n) * t.n, 0.0, t.n - 1)),
             t.slope * t.h * std::max({0.0, last - std::max(u0, last - 0.5), u1 - last}));
        const auto run = [&](std::size_t a, std::size_t b) {
            const auto [least, greatest] = runOf(t, a, b);
            out.greatest = std::max(out.greatest, greatest + t.slope * t.h / 2);
            out.least = std::min(out.least, least - t.slope * t.h / 2);
        };
        const double inner = last - first - 1; // betas between
        const std::size_t a = std::size_t(first + 1 - std::floor((first + 1) / t.n) * t.n);
        if (inner >= t.n)
            run(0, std::size_t(t.n) - 1);
        else if (double(a) + inner <= t.n)
            run(a, a + std::size_t(inner) - 1);
        else {
            run(a, std::size_t(t.n) - 1);
            run(0, std::size_t(double(a) + inner - t.n) - 1);
        }
        return out;
    }
    for (double i = first; i <= last;) {
        const double index = std::clamp(i - std::floor(i / t.n) * t.n, 0.0, t.n - 1);
        const std::size_t at = std::size_t(index);
        if (i > first && at % kBlock == 0 && at + kBlock <= t.greatest.size() && i + double(kBlock) <= last) {
            workOutBlock(t, at / kBlock);
            out.greatest = std::max(out.greatest, t.blockGreatest[at / kBlock] + t.slope * t.h / 2);
            out.least = std::min(out.least, t.blockLeast[at / kBlock] - t.slope * t.h / 2);
            i += double(kBlock);
            continue;
        }
        const double from = std::max(u0, i - 0.5), to = std::min(u1, i + 0.5);
        take(at, t.slope * t.h * std::max({0.0, i - from, to - i}));
        ++i;
    }
    return out;
}

} // namespace velmora::waves
