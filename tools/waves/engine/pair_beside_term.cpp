#include "tools/waves/engine/pair_beside_term.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace velmora::waves {

namespace {

constexpr double kPi = std::numbers::pi;

// The term's phases at the start of a round that are tabled, and the parts
// of a round.
constexpr int kVs = 64;
constexpr int kParts = 32;
// Sub-steps of a round: at least one for each of R's betas and
// kStepsPerTurn for each turn of the term, at most kMostSteps, and whole
// parts.
constexpr double kStepsPerTurn = 32;
constexpr double kMostSteps = 4096;

// The term as A sin(w t + phi) with A and w not negative.
struct Upright {
    double a = 0, w = 0, phi = 0;
};

Upright upright(const SineTerm &k)
{
    const double phi = (k.angular < 0 ? kPi - k.phase : k.phase) + (k.amp < 0 ? kPi : 0);
    return {std::abs(k.amp), std::abs(k.angular), phi};
}

// What is known of a stretch of a round, for one extreme: a bound above
// its greatest; the best value it surely reaches, and there the cosine of
// the term's phase and how far into the round it lies (0 to 1).
struct Reach {
    double above = -INFINITY, surely = -INFINITY, cosine = 0, s = 0;

    void take(const Reach &o)
    {
        above = std::max(above, o.above);
        if (o.surely > surely) {
            surely = o.surely;
            cosine = o.cosine;
            s = o.s;
        }
    }
};

// One extreme's tables, for the greatest of sign x (R + the term): the
// walk's R, sign x the pair's greatest (or least), per sub-step (a bound
// above it over the sub-step, and below it at its start); and at each
// tabled v the reach of each part of a round, of the parts before each
// (`heads`, kParts + 1 of them, the last the whole round) and of those
// from each on (`tails`). A column cuts a round at most at its two ends,
// and takes the whole parts it holds there as a head or a tail.
struct Side {
    std::vector<double> above, below;
    double steep = 0; // how fast R can change along a round, height a round
    std::vector<Reach> parts, heads, tails; // v by v: kParts, kParts + 1, kParts each
    // the whole round's bound at each tabled v, and the first again: the
    // rounds a column holds whole are read here, side by side in memory
    std::array<double, kVs + 1> whole{};
};

constexpr std::size_t kHeads = kParts + 1;

struct Tables {
    // what they were worked out for
    LockedPair pair{};
    double amp = NAN, angular = NAN, tolerance = NAN;
    // the sub-steps of a round, and the term's turns in one
    double steps = 0, r = 0;
    Side sides[2]; // the greatest, then the least
};

// The bound of a sub-step centred on the phase whose sine and cosine are
// sn, cs, the term A, half the sub-step's turn h (cos ch, sin sh): the
// greatest of the sine over the sub-step (1 where it passes its crest).
inline double greatestSine(double sn, double cs, double ch, double sh)
{
    return sn >= ch ? 1 : sn * ch + std::abs(cs) * sh;
}

// R along the walk, for `sign` x the pair's `values` at betas h apart:
// sub-step c of a round spans the table's positions sigma c n / N to
// sigma (c + 1) n / N (n betas, N sub-steps), each position within half a
// step of a beta, where R is within slope x h of it.
void walkOf(Side &side, std::span<const double> values, double sign, double sigma, double slopeStep, double steps)
{
    const double n = double(values.size());
    const auto at = [&](double position) {
        const double i = std::round(position);
        return sign * values[std::size_t(i - std::floor(i / n) * n)];
    };
    side.above.resize(std::size_t(steps));
    side.below.resize(std::size_t(steps));
    for (std::size_t c = 0; c < side.above.size(); ++c) {
        const double x0 = sigma * double(c) * n / steps, x1 = sigma * double(c + 1) * n / steps;
        double most = -INFINITY;
        for (double i = std::round(std::min(x0, x1)); i <= std::round(std::max(x0, x1)); ++i)
            most = std::max(most, at(i));
        side.above[c] = most + slopeStep / 2;
        side.below[c] = at(x0) - slopeStep * std::abs(x0 - std::round(x0));
    }
}

// The reach of each part of a round and of the whole round at the tabled
// v's: sub-step by sub-step, the term's phase at v + r s + shift turns.
void tabulate(Side &side, double a, double r, double shift, double steps)
{
    // the sine and cosine of each tabled v
    struct Turns {
        std::array<double, kVs> sin, cos;
    };
    static const Turns turn = [] {
        Turns out{};
        for (int m = 0; m < kVs; ++m) {
            out.sin[std::size_t(m)] = std::sin(2 * kPi * m / kVs);
            out.cos[std::size_t(m)] = std::cos(2 * kPi * m / kVs);
        }
        return out;
    }();
    const double half = kPi * r / steps, ch = std::cos(half), sh = std::sin(half);
    const double step = 2 * kPi * r / steps, sd = std::sin(step), cd = std::cos(step);
    const std::size_t perPart = std::size_t(steps) / kParts;
    side.parts.assign(std::size_t(kVs) * kParts, Reach{});
    // v by v, kept apart so that the loop over v runs in vector lanes
    std::array<double, kVs> above{}, surely{}, cosine{}, at{};
    const auto restart = [&] {
        above.fill(-INFINITY);
        surely.fill(-INFINITY);
        cosine.fill(0);
        at.fill(0);
    };
    restart();
    double sp = 0, cp = 1; // the sub-step's middle at v = 0
    for (std::size_t c = 0; c < side.above.size(); ++c) {
        if (c % 64 == 0) {
            const double psi = 2 * kPi * (shift + r * (double(c) + 0.5) / steps);
            sp = std::sin(psi);
            cp = std::cos(psi);
        }
        const double top = side.above[c], bottom = side.below[c], s = double(c) / steps;
        for (std::size_t m = 0; m < kVs; ++m) {
            // every value worked out before any is chosen, so that the
            // choices are selections the vector lanes make
            const double sn = turn.sin[m] * cp + turn.cos[m] * sp, cs = turn.cos[m] * cp - turn.sin[m] * sp;
            const double off = sn * ch + std::abs(cs) * sh, bound = top + a * (sn >= ch ? 1.0 : off);
            above[m] = bound > above[m] ? bound : above[m];
            // at the sub-step's start, half of it before its middle
            const double v = bottom + a * (sn * ch - cs * sh), c0 = cs * ch + sn * sh;
            const bool better = v > surely[m];
            surely[m] = better ? v : surely[m];
            cosine[m] = better ? c0 : cosine[m];
            at[m] = better ? s : at[m];
        }
        const double sn = sp * cd + cp * sd;
        cp = cp * cd - sp * sd;
        sp = sn;
        if ((c + 1) % perPart == 0) {
            const std::size_t k = c / perPart;
            for (std::size_t m = 0; m < kVs; ++m)
                side.parts[m * kParts + k] = {above[m], surely[m], cosine[m], at[m]};
            restart();
        }
    }
    side.heads.assign(std::size_t(kVs) * kHeads, Reach{});
    side.tails.assign(std::size_t(kVs) * kParts, Reach{});
    for (std::size_t m = 0; m < kVs; ++m) {
        for (std::size_t k = 0; k < kParts; ++k) {
            side.heads[m * kHeads + k + 1] = side.heads[m * kHeads + k];
            side.heads[m * kHeads + k + 1].take(side.parts[m * kParts + k]);
        }
        Reach tail;
        for (std::size_t k = kParts; k-- > 0;) {
            tail.take(side.parts[m * kParts + k]);
            side.tails[m * kParts + k] = tail;
        }
        side.whole[m] = side.heads[m * kHeads + kParts].above;
    }
    side.whole[kVs] = side.whole[0];
}

// The tabled v's beside v, i and j, and how far v lies from i towards j.
struct Between {
    std::size_t i, j;
    double part;
};
inline Between between(double v)
{
    const double x = (v - std::floor(v)) * kVs, below = std::min(std::floor(x), double(kVs - 1));
    const std::size_t i = std::size_t(below);
    return {i, (i + 1) % kVs, x - below};
}

// The gap between tabled v's: between two, a sub-step's bound, a sine of
// v, lies at most A kGap^2 / 8 above the straight line between its values
// there.
constexpr double kGap = 2 * kPi / kVs;

// The reach at v: the bound above, and what is surely reached, each tabled
// v's best value followed along its sine (second order, |sin''| <= 1).
Reach lookUp(const std::vector<Reach> &table, std::size_t stride, std::size_t first, double v, double a)
{
    const Between b = between(v);
    const Reach &p = table[b.i * stride + first], &q = table[b.j * stride + first];
    Reach out;
    out.above = p.above + (q.above - p.above) * b.part + a * kGap * kGap / 8 * (1 + 1e-9);
    const double dp = b.part * kGap, dq = dp - kGap;
    const double sp = p.surely + a * (p.cosine * dp - dp * dp / 2), sq = q.surely + a * (q.cosine * dq - dq * dq / 2);
    out.surely = std::max(sp, sq);
    out.s = sp >= sq ? p.s : q.s;
    return out;
}

// The reach of a round whose term starts at v turns between s = from and
// to, sub-step by sub-step: each bounded over the part of it that lies
// between them (a sub-step turns the term by up to a thirty-second of a
// turn, a fifth of A where it stands off its crest, which the ends of a
// stretch cut), and what is surely reached where each such part begins.
Reach searched(const Side &side, double a, double r, double shift, double steps, double v, double from, double to)
{
    const double half = kPi * r / steps, ch = std::cos(half), sh = std::sin(half);
    const double step = 2 * kPi * r / steps, sd = std::sin(step), cd = std::cos(step);
    const std::size_t first = std::size_t(std::clamp(std::floor(from * steps), 0.0, steps - 1));
    const std::size_t last = std::size_t(std::clamp(std::ceil(to * steps) - 1, double(first), steps - 1));
    const auto angle = [&](double s) { return 2 * kPi * (v + shift + r * s); };
    double sn = std::sin(angle((double(first) + 0.5) / steps)), cs = std::cos(angle((double(first) + 0.5) / steps));
    Reach out;
    const auto take = [&](double above, double surely, double cosine, double s) {
        out.above = std::max(out.above, above);
        if (surely > out.surely) {
            out.surely = surely;
            out.cosine = cosine;
            out.s = s;
        }
    };
    for (std::size_t c = first; c <= last; ++c) {
        const double s0 = std::max(from, double(c) / steps), s1 = std::min(to, double(c + 1) / steps);
        if (s0 == double(c) / steps && s1 == double(c + 1) / steps)
            take(side.above[c] + a * greatestSine(sn, cs, ch, sh), side.below[c] + a * (sn * ch - cs * sh),
                 cs * ch + sn * sh, s0);
        else if (s0 <= s1) {
            const double middle = angle((s0 + s1) / 2), part = kPi * r * (s1 - s0), start = angle(s0);
            // R falls from the sub-step's start at most as fast as the walk
            // steps through the table
            take(side.above[c] + a * greatestSine(std::sin(middle), std::cos(middle), std::cos(part), std::sin(part)),
                 side.below[c] - side.steep * (s0 - double(c) / steps) + a * std::sin(start), std::cos(start), s0);
        }
        const double next = sn * cd + cs * sd;
        cs = cs * cd - sn * sd;
        sn = next;
    }
    return out;
}

const Tables &tablesOf(const LockedPair &pair, const Upright &k, double tolerance, double round)
{
    static thread_local Tables kept;
    if (kept.amp == k.a && kept.angular == k.w && kept.tolerance == tolerance && samePair(kept.pair, pair))
        return kept;
    // every table is written afresh into the room the last picture's took:
    // a picture's first column costs no fresh pages
    kept.amp = NAN;
    const PairProfile profile = pairProfile(pair, tolerance);
    const double n = double(profile.greatest.size());
    kept.r = k.w * round / (2 * kPi);
    kept.steps = std::clamp(std::ceil(std::max(n, kStepsPerTurn * kept.r) / kParts) * kParts, double(kParts),
                            kMostSteps);
    const double sigma = profile.d < 0 ? -1 : 1, slopeStep = profile.slope * profile.h;
    walkOf(kept.sides[0], profile.greatest, 1, sigma, slopeStep, kept.steps);
    walkOf(kept.sides[1], profile.least, -1, sigma, slopeStep, kept.steps);
    kept.sides[0].steep = kept.sides[1].steep = slopeStep * n;
    tabulate(kept.sides[0], k.a, kept.r, 0, kept.steps);
    tabulate(kept.sides[1], k.a, kept.r, 0.5, kept.steps);
    kept.pair = pair;
    kept.amp = k.a;
    kept.angular = k.w;
    kept.tolerance = tolerance;
    return kept;
}

} // namespace

std::optional<SineRange> pairBesideTerm(const LockedPair &pair, const SineTerm &term, double lo, double hi,
                                        double tolerance, double target)
{
    const Upright k = upright(term);
    const double d = pairDrift(pair), change = reachChange(pair), length = hi - lo;
    if (!(d != 0) || !(lo < hi) || !std::isfinite(k.a * k.w) || !std::isfinite(change))
        return std::nullopt;
    const double round = 2 * kPi / (pair.lock.p * std::abs(d));
    // either moves too little in the stretch to tell them apart; the term
    // passes its crest beside R's greatest, wherever that is; R passes its
    // greatest beside the term's, wherever that is
    if (change * length <= target || k.a * k.w * length <= target ||
        (k.w * length >= 2 * kPi && change * (2 * kPi / k.w) <= target) ||
        (length >= round && k.a * k.w * round <= target))
        return std::nullopt;
    const double first = std::floor(lo / round), last = std::ceil(hi / round) - 1;
    if (!(last - first < kMostRounds))
        return std::nullopt;
    const Tables &t = tablesOf(pair, k, tolerance, round);
    const double shift[2] = {0, 0.5};
    SineRange out;
    for (int e = 0; e < 2; ++e) {
        const Side &side = t.sides[e];
        Reach best;
        double bestAt = NAN;
        const auto take = [&](const Reach &x, double m) {
            if (x.surely > best.surely)
                bestAt = (m + x.s) * round;
            best.take(x);
        };
        struct Cut {
            double m, v, from, to;
            Reach table;
        };
        std::array<Cut, 4> cuts{};
        std::size_t cutCount = 0;
        const double start = (k.w * (first * round) + k.phi) / (2 * kPi);
        const auto cut = [&](double m, double v, double from, double to) {
            const double p = std::clamp(std::floor(from * kParts), 0.0, kParts - 1.0);
            if (cutCount < cuts.size())
                cuts[cutCount++] = {m, v, from, to, lookUp(side.parts, kParts, std::size_t(p), v, k.a)};
        };
        // The rounds held whole, bounded alone; what is surely reached is
        // looked up for the highest of them, and for the others only where
        // a cut part needs it.
        const double whole0 = lo / round <= first ? first : first + 1, whole1 = hi / round >= last + 1 ? last : last - 1;
        const auto vOf = [&](double m) {
            const double turns = start + (m - first) * t.r;
            return turns - std::floor(turns);
        };
        // v steps by the term's turns a round from one round to the next;
        // its rounding over a few hundred rounds, some 10^-14 of a turn,
        // lies far inside the bound's allowance for a sine's bend
        double highest = -INFINITY, highestAt = whole0;
        const double stepV = t.r - std::floor(t.r);
        double vm = vOf(whole0);
        for (double m = whole0; m <= whole1; ++m) {
            const double x = vm * kVs;
            const std::size_t i = std::min(std::size_t(x), std::size_t(kVs - 1));
            const double p = side.whole[i], q = side.whole[i + 1];
            if (const double above = p + (q - p) * (x - double(i)); above > highest) {
                highest = above;
                highestAt = m;
            }
            vm += stepV;
            vm = vm >= 1 ? vm - 1 : vm;
        }
        if (whole0 <= whole1)
            take(lookUp(side.heads, kHeads, kParts, vOf(highestAt), k.a), highestAt);
        for (double m = first; m <= last; m = m == first ? std::max(last, first + 1) : last + 1) {
            if (m >= whole0 && m <= whole1)
                continue;
            const double v = vOf(m);
            const double a = std::max(0.0, lo / round - m), b = std::min(1.0, hi / round - m);
            // the whole parts held, [from, to), and those cut either side,
            // or the one part that holds both ends
            const double from = std::ceil(a * kParts), to = std::floor(b * kParts);
            if (from > to) {
                cut(m, v, a, b);
                continue;
            }
            if (from == to)
                ; // none whole
            else if (from == 0)
                take(lookUp(side.heads, kHeads, std::size_t(to), v, k.a), m);
            else if (to == kParts)
                take(lookUp(side.tails, kParts, std::size_t(from), v, k.a), m);
            else
                for (double p = from; p < to; ++p)
                    take(lookUp(side.parts, kParts, std::size_t(p), v, k.a), m);
            if (a * kParts < from)
                cut(m, v, a, from / kParts);
            if (b * kParts > to)
                cut(m, v, to / kParts, b);
        }
        bool everySurely = whole1 - whole0 < 1;
        // the parts cut, the highest bound first: from the table where that
        // lies within `target` of what is surely reached, else searched
        for (std::size_t i = 1; i < cutCount; ++i)
            for (std::size_t j = i; j > 0 && cuts[j].table.above > cuts[j - 1].table.above; --j)
                std::swap(cuts[j], cuts[j - 1]);
        for (std::size_t i = 0; i < cutCount; ++i) {
            const Cut &c = cuts[i];
            if (c.table.above > best.surely + target && !everySurely) {
                for (double m = whole0; m <= whole1; ++m)
                    take(lookUp(side.heads, kHeads, kParts, vOf(m), k.a), m);
                everySurely = true;
            }
            if (c.table.above <= best.surely + target) {
                best.above = std::max(best.above, c.table.above);
                continue;
            }
            take(searched(side, k.a, t.r, shift[e], t.steps, c.v, c.from, c.to), c.m);
        }
        const double sign = e == 0 ? 1 : -1;
        SineValue &v = e == 0 ? out.greatest : out.least;
        v = {std::isnan(bestAt) ? lo + length / 2 : std::clamp(bestAt, lo, hi), sign * best.above};
    }
    return out;
}

} // namespace velmora::waves
