#include "tools/waves/engine/repeating_sum.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace velmora::waves {

namespace {

constexpr double kPi = std::numbers::pi;

// The ratio x > 0 as p / q in lowest terms with q at most maxQ, found by
// its continued fraction, where one lies within a trillionth of x; q is 0
// where none does. Frequencies typed as whole multiples of one come out
// within a few parts in 10^16 of it. Over a picture whose columns hold
// fewer than 4,096 periods, 2.4e7 radians in its 951 columns, a trillionth
// drifts a term by 2.4e-5 radians from its period, 0.0024 px of 100.
std::pair<double, double> wholeRatio(double x, double maxQ)
{
    double h0 = 1, h = std::floor(x), k0 = 0, k = 1, rest = x - h;
    while (std::abs(x - h / k) > 1e-12 * x) {
        if (!(rest > 0))
            return {0, 0};
        const double y = 1 / rest, a = std::floor(y);
        rest = y - a;
        h0 = std::exchange(h, a * h + h0);
        k0 = std::exchange(k, a * k + k0);
        if (k > maxQ)
            return {0, 0};
    }
    return {h, k};
}

// Whether a term is large enough beside the others to move the sum in
// double precision; the range search leaves out those that are not.
bool counts(const SineTerm &k, double total)
{
    return std::abs(k.amp) > total * 1e-17;
}

double totalAmplitude(std::span<const SineTerm> terms)
{
    double total = 0;
    for (const SineTerm &k : terms)
        total += std::abs(k.amp);
    return total;
}

double fastestOf(std::span<const SineTerm> terms)
{
    const double total = totalAmplitude(terms);
    double fastest = 0;
    for (const SineTerm &k : terms)
        if (counts(k, total))
            fastest = std::max(fastest, std::abs(k.angular));
    return fastest;
}

} // namespace

double commonPeriod(std::span<const SineTerm> terms)
{
    const double total = totalAmplitude(terms), fastest = fastestOf(terms);
    if (!std::isfinite(total) || !std::isfinite(fastest))
        return 0;
    double w0 = 0; // every term so far a whole multiple of it
    for (const SineTerm &k : terms) {
        const double w = std::abs(k.angular);
        if (!counts(k, total) || w == 0)
            continue;
        if (w0 == 0) {
            w0 = w;
            continue;
        }
        // w0 / q stays at least fastest / kFillingTurns
        const double q = wholeRatio(w / w0, w0 * kFillingTurns / fastest).second;
        if (q == 0)
            return 0;
        w0 /= q;
    }
    // the fastest a whole multiple of w0 up to kFillingTurns, and not above
    return w0 > 0 && fastest <= (kFillingTurns + 0.5) * w0 ? 2 * kPi / w0 : 0;
}

SineSumRanges::SineSumRanges(std::span<const SineTerm> terms, double tolerance, double enough)
    : terms_(terms.begin(), terms.end()), tolerance_(tolerance), enough_(enough), period_(commonPeriod(terms))
{
    // A term's turn over the period within the rounding of its angular
    // frequency and of the period (eight ulps) is a whole number of turns:
    // 5e14, 1e15 and 1.5e15 Hz are exact multiples of 5e14, though 2 pi
    // times each rounds apart by a part in 10^16, which over the 10^15
    // periods of a picture at 1 s a gridline would count as a drift of
    // hundreds of pixels.
    for (const SineTerm &k : terms) {
        const double turn = std::abs(k.angular) * period_;
        const double off = std::abs(turn - 2 * kPi * std::round(turn / (2 * kPi)));
        if (!withinRounding(off, 2 * turn))
            drift_ += std::abs(k.amp) * off;
    }
}

SineRange SineSumRanges::operator()(double t0, double t1)
{
    const double lo = std::min(t0, t1), hi = std::max(t0, t1);
    // moved by up to as many periods as the far end lies from time 0
    const double periods = std::max(std::abs(lo), std::abs(hi)) / period_ + 1;
    if (!(period_ > 0 && hi - lo >= period_ && drift_ * periods <= tolerance_))
        return sineSumRange(terms_, t0, t1, tolerance_, enough_, memory_);
    if (!searched_) {
        searched_ = true;
        const double turns = fastestOf(terms_) * period_ / (2 * kPi);
        const double parts = std::max(1.0, std::ceil(turns / kFinelySampledTurns));
        for (double i = 0; i < parts; ++i) {
            const SineRange r =
                sineSumRange(terms_, period_ * i / parts, period_ * (i + 1) / parts, tolerance_, enough_, memory_);
            if (i == 0 || r.least.value < one_.least.value)
                one_.least = r.least;
            if (i == 0 || r.greatest.value > one_.greatest.value)
                one_.greatest = r.greatest;
        }
    }
    // Moved by whole periods to the first such time in the stretch, with
    // the sum's own value there. Where the terms' phases there are so large
    // that their rounding alone could move the sum by more than the
    // tolerance (a part in 10^16 of 10^16 radians is a radian), double
    // places no crest at that time, and the sum evaluated there is any
    // value the terms can take: 5.6e14 Hz at 1 s a gridline frayed from a
    // full band into strokes of any height. The period searched near time
    // 0, where the phases are small, is then the truth; its value is
    // reported a period inside the stretch's ends, never at one, where the
    // caller holds the value at the end.
    const auto into = [&](const SineValue &v) {
        double t = std::clamp(v.t + period_ * std::ceil((lo - v.t) / period_), lo, hi);
        if (!(phaseRounding(terms_, t) > tolerance_))
            return SineValue{t, sineSum(terms_, t)};
        if (!(t > lo && t < hi))
            t = t <= lo ? lo + period_ : hi - period_;
        if (!(t > lo && t < hi))
            t = lo + (hi - lo) / 2;
        return SineValue{t, v.value};
    };
    return {into(one_.least), into(one_.greatest)};
}

} // namespace velmora::waves
