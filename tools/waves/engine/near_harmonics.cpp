#include "tools/waves/engine/near_harmonics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::waves {

namespace {

constexpr double kPi = std::numbers::pi;

// Samples at most a stretch: as many as the search samples it off the beat
// otherwise, where all the terms are taken, and half that for a bound alone.
constexpr double kMostSamples = 2 * kSamplesPerTurn * kFinelySampledTurns;

// The greatest multiple tried, and how far from a multiple a term left out
// of the rest may drift over the stretch, in periods.
constexpr int kMostMultiple = 32;
constexpr double kNearTurns = 0.5;

Harmonics chooseHarmonics(std::span<const SineTerm> terms, double length, double few)
{
    double total = 0;
    for (const SineTerm &k : terms)
        total += std::abs(k.amp);
    const double single = 1e-4 * total; // the samples' rounding, with room
    Harmonics best;
    for (bool all : {true, false}) {
        double cost = all ? kMostSamples : kMostSamples / 2;
        for (const SineTerm &k : terms)
            for (int n = 1; n <= kMostMultiple; ++n) {
                const double w0 = std::abs(k.angular) / n, period = 2 * kPi / w0;
                if (!(period <= length))
                    break;
                double drift = 0, m2 = 0, q = 0, most = 0, least = INFINITY;
                int in = 0;
                for (const SineTerm &j : terms) {
                    const double multiple = std::floor(std::abs(j.angular) / w0 + 0.5);
                    const double d = std::abs(j.angular) - multiple * w0;
                    if (!all && !(multiple >= 1 && std::abs(d) * length <= 2 * kPi * kNearTurns))
                        continue;
                    ++in;
                    drift += std::abs(j.amp * d);
                    m2 += std::abs(j.amp) * (multiple * w0) * (multiple * w0);
                    q += std::abs(j.amp) * d * d;
                    most = std::max(most, multiple);
                    least = std::min(least, multiple);
                }
                if (most > kMostMultiple || most < 1 || in < 2 || (!all && (in == int(terms.size()) || least == most)))
                    continue;
                const double samples = kSamplesPerTurn * most, gap = period / samples;
                const double room = few / 2 - single - drift * period - m2 * gap * gap / 8;
                if (!(room > 0))
                    continue;
                const double parts = std::max(1.0, std::ceil(length * std::sqrt(q / (8 * room))));
                if (!(length / parts >= period) || !((parts + 1) * (samples + 1) < cost))
                    continue;
                cost = (parts + 1) * (samples + 1);
                const double between = length / parts;
                best.w0 = w0;
                best.parts = parts;
                best.samples = samples;
                best.slack = single + drift * period + m2 * gap * gap / 8 + q * between * between / 8;
                best.single = single;
                best.drift = drift;
                best.m2 = m2;
                best.q = q;
                best.all = all;
            }
        if (best.parts > 0)
            break;
    }
    for (const SineTerm &j : best.parts > 0 ? terms : std::span<const SineTerm>()) {
        const double multiple = std::floor(std::abs(j.angular) / best.w0 + 0.5);
        const bool near = multiple >= 1 &&
                          std::abs(std::abs(j.angular) - multiple * best.w0) * length <= 2 * kPi * kNearTurns;
        (best.all || near ? best.in : best.out).push_back(j);
    }
    return best;
}

} // namespace

double columnLength(double length)
{
    int exponent = 0;
    const double mantissa = std::frexp(length, &exponent);
    return std::ldexp(std::round(std::ldexp(mantissa, 30)), exponent - 30);
}

bool sameTerms(std::span<const SineTerm> a, std::span<const SineTerm> b)
{
    return std::ranges::equal(a, b, [](const SineTerm &x, const SineTerm &y) {
        return sameBits(x.amp, y.amp) && sameBits(x.angular, y.angular) && sameBits(x.phase, y.phase);
    });
}

// The choice is made once for the columns of a picture (columnLength), and
// only its slack worked out for each.
Harmonics nearHarmonics(std::span<const SineTerm> terms, double lo, double hi, double few)
{
    struct Chosen {
        std::vector<SineTerm> terms;
        double length = 0, few = 0;
        Harmonics h;
    };
    static thread_local Chosen last;
    const double length = hi - lo, rounded = columnLength(length);
    if (!(last.length == rounded && last.few == few && sameTerms(terms, last.terms)))
        last = {{terms.begin(), terms.end()}, rounded, few, chooseHarmonics(terms, rounded, few)};
    Harmonics h = last.h;
    if (h.parts > 0) {
        const double period = 2 * kPi / h.w0, gap = period / h.samples, between = length / h.parts;
        if (!(between >= period))
            return {};
        h.slack = h.single + h.drift * period + h.m2 * gap * gap / 8 + h.q * between * between / 8;
    }
    return h;
}

Lock lockOf(const SineTerm &k, const SineTerm &j, double length, double few, double negligible, double turns)
{
    const double w = std::abs(k.angular), a = std::abs(k.amp), v = std::abs(j.angular), b = std::abs(j.amp);
    // p and q up to kMostMultiple: no ratio further from 1 than that
    if (!(a > negligible) || !(b > negligible) || !(v > 0) || !(w > 0) || v == w ||
        !(w < (kMostMultiple + 0.5) * v && v < (kMostMultiple + 0.5) * w))
        return {};
    // How far their greatest falls short of a + b at most: q theta_k -
    // p theta_j stands within half a turn of where both crests meet, and
    // either phase takes that up (k's by a q-th of it, j's by a p-th), or
    // each half of it.
    const auto shortOf = [a, b](double p, double q) {
        const auto off = [](double amp, double angle) { return amp * (1 - std::cos(angle)); };
        return std::min({off(a, kPi / q), off(b, kPi / p), off(a, kPi / (2 * q)) + off(b, kPi / (2 * p))});
    };
    // A turn within the rounding of the two angular frequencies (eight
    // ulps) is none: 1e35 and 1.5e35 Hz are exactly 2 : 3, though 2 pi
    // times each rounds apart by 10^19 rad/s, turns without end a column.
    for (int q = 1; q <= kMostMultiple; ++q) {
        const double p = std::round(q * w / v);
        const double off = withinRounding(q * w - p * v, q * w + p * v) ? 0 : std::abs(q * w - p * v);
        if (p >= 1 && p <= kMostMultiple && p != q && off * length < 2 * kPi * turns && shortOf(p, q) > few)
            return {p, double(q)};
    }
    return {};
}

bool phaseLocked(const SineTerm &k, std::span<const SineTerm> terms, double length, double few, double negligible)
{
    if (!(std::abs(k.amp) > negligible))
        return false;
    return std::ranges::any_of(terms, [&](const SineTerm &j) { return lockOf(k, j, length, few, negligible).p > 0; });
}

} // namespace velmora::waves
