#pragma once

// What a column of the superposition picture should show, worked out with
// exact phases: the least and greatest of S(t) = sum A sin(2 pi F t + phi)
// over the column's time. Sampling the sum in double (column_ink.h) stops
// being the truth once 2 pi F t passes about 2^40 rad, where one ulp of t
// moves a wave whole turns: a light wave turns 10^12 times a column at 1 s a
// gridline. Here frequencies and times stay the decimals they are typed as,
// F t is reduced modulo one turn in integers, and only what is left of it,
// under a turn, ever becomes a double.
//
// A column whose fastest wave turns at most kDensePeriods times is sampled
// 64 times a period of that wave and each crest found by Newton's method:
// the band is the sum's own to within rounding. Beyond, the waves are taken
// by their structure, and the band is within kTolerance of the sum of the
// amplitudes of the truth:
// - waves that are whole multiples of one frequency f0 whose period fits in
//   the column (a set) repeat exactly every 1/f0 s: on their own they span
//   their pattern's range in every column. Beside slower waves the column is
//   searched by branch and bound over the periods of f0, a period sampled
//   exactly wherever the bounds cannot rule it out.
// - two fast waves nearly p : q (p, q <= 16) are searched the same way over
//   their common period, bounded by the pair's greatest with the drift
//   stopped.
// - two or three sets that take every combination of their phases within
//   any stretch over which the slower waves hold still (shown by the
//   continued fraction of the ratio of their frequencies, or a reduced basis
//   of the lattice their phases make) simply add their extremes to those of
//   the slow waves.
// Anything else answers NaN: a truth that guessed would be worse than none,
// and the caller skips and counts such columns. Where the structure declines
// and the fastest wave turns at most kDenseAnyway times, the column is
// sampled densely after all, only more slowly.

#include "tests/tools/waves/column_ink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <numbers>
#include <numeric>
#include <optional>
#include <queue>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::waves::exact {

// Decimals of up to 38 digits, and products of the small ones, in integers.
__extension__ typedef __int128 Int;
__extension__ typedef unsigned __int128 UInt;

// mantissa x 10^exp, the mantissa without trailing zeros (zero is {0, 0}),
// so two Decimals of one value are equal member for member.
struct Decimal {
    Int mantissa = 0;
    int exp = 0;
};

// Where a column's fastest wave turns at most this many periods, the column
// is sampled densely.
inline constexpr double kDensePeriods = 20000;
// Where the structure cannot decide, dense sampling still answers up to here,
// at some 13 million samples a column.
inline constexpr double kDenseAnyway = 200000;
// Beyond kDensePeriods the band is within this share of sum |A| of the truth.
inline constexpr double kTolerance = 1e-5;

namespace detail {

inline constexpr double kTwoPi = 2 * std::numbers::pi;
// Exponents beyond this are out of any double's reach by hundreds of decades;
// keeping them bounded keeps the sums of exponents below from overflowing.
inline constexpr long long kMostExponent = 100000;

inline UInt magnitude(Int v)
{
    return v < 0 ? UInt(0) - UInt(v) : UInt(v);
}

inline std::string digitsOf(UInt v)
{
    std::string s;
    do {
        s.push_back(char('0' + int(v % 10)));
        v /= 10;
    } while (v != 0);
    return {s.rbegin(), s.rend()};
}

// 10^k where it fits (k up to 38)
inline std::optional<Int> power10(long long k)
{
    if (k < 0 || k > 38)
        return std::nullopt;
    Int p = 1;
    for (long long i = 0; i < k; ++i)
        p *= 10;
    return p;
}

inline Int gcd(Int a, Int b)
{
    UInt x = magnitude(a), y = magnitude(b);
    while (y != 0) {
        const UInt r = x % y;
        x = y;
        y = r;
    }
    return Int(x);
}

// Unsigned integers of any length, little-endian 32-bit limbs with no zero
// limb on top: enough to reduce a product of two mantissas (up to 254 bits)
// modulo q 10^k (up to some 1,400 bits).
struct Big {
    std::vector<std::uint32_t> limbs;

    static Big of(UInt v)
    {
        Big b;
        for (; v != 0; v >>= 32)
            b.limbs.push_back(std::uint32_t(v));
        return b;
    }
    bool zero() const { return limbs.empty(); }
    int bits() const
    {
        return zero() ? 0 : int(32 * (limbs.size() - 1)) + 32 - __builtin_clz(limbs.back());
    }
    bool bit(int i) const
    {
        const std::size_t w = std::size_t(i) / 32;
        return w < limbs.size() && ((limbs[w] >> (i % 32)) & 1u);
    }
    void times(std::uint32_t m)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &l : limbs) {
            const std::uint64_t v = std::uint64_t(l) * m + carry;
            l = std::uint32_t(v);
            carry = v >> 32;
        }
        if (carry != 0)
            limbs.push_back(std::uint32_t(carry));
        if (m == 0)
            limbs.clear();
    }
    // 2 x this + low
    void doubled(bool low)
    {
        std::uint32_t carry = low ? 1 : 0;
        for (std::uint32_t &l : limbs) {
            const std::uint32_t top = l >> 31;
            l = (l << 1) | carry;
            carry = top;
        }
        if (carry != 0)
            limbs.push_back(carry);
    }
    // this - b, where this >= b
    void minus(const Big &b)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs.size(); ++i) {
            std::int64_t v = std::int64_t(limbs[i]) - borrow - (i < b.limbs.size() ? std::int64_t(b.limbs[i]) : 0);
            borrow = v < 0;
            if (v < 0)
                v += std::int64_t(1) << 32;
            limbs[i] = std::uint32_t(v);
        }
        while (!limbs.empty() && limbs.back() == 0)
            limbs.pop_back();
    }
    friend int compare(const Big &a, const Big &b)
    {
        if (a.limbs.size() != b.limbs.size())
            return a.limbs.size() < b.limbs.size() ? -1 : 1;
        for (std::size_t i = a.limbs.size(); i-- > 0;)
            if (a.limbs[i] != b.limbs[i])
                return a.limbs[i] < b.limbs[i] ? -1 : 1;
        return 0;
    }
};

inline Big product(UInt a, UInt b)
{
    const Big x = Big::of(a), y = Big::of(b);
    Big p;
    p.limbs.assign(x.limbs.size() + y.limbs.size(), 0);
    for (std::size_t i = 0; i < x.limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < y.limbs.size(); ++j) {
            const std::uint64_t v = std::uint64_t(x.limbs[i]) * y.limbs[j] + p.limbs[i + j] + carry;
            p.limbs[i + j] = std::uint32_t(v);
            carry = v >> 32;
        }
        p.limbs[i + y.limbs.size()] = std::uint32_t(carry);
    }
    while (!p.limbs.empty() && p.limbs.back() == 0)
        p.limbs.pop_back();
    return p;
}

inline Big remainder(const Big &a, const Big &d)
{
    if (compare(a, d) < 0)
        return a;
    Big r;
    for (int i = a.bits() - 1; i >= 0; --i) {
        r.doubled(a.bit(i));
        if (compare(r, d) >= 0)
            r.minus(d);
    }
    return r;
}

// r / d for 0 <= r < d, to 64 significant bits and a sticky bit, so that the
// one rounding to double is the only one.
inline double ratio(Big r, const Big &d)
{
    if (r.zero())
        return 0;
    std::uint64_t q = 0;
    int e = 0;
    while (q < (std::uint64_t(1) << 63)) {
        r.doubled(false);
        ++e;
        q <<= 1;
        if (compare(r, d) >= 0) {
            r.minus(d);
            q |= 1;
        }
    }
    if (!r.zero())
        q |= 1;
    return std::ldexp(double(q), -e);
}

// frac(F t / q) in [0, 1), q a small whole number: the product of the
// mantissas modulo q 10^k in integers where F t = m 10^-k, and with the
// power of ten taken modulo q where F t is whole.
inline double turnsOver(const Decimal &F, const Decimal &t, std::uint32_t q)
{
    if (F.mantissa == 0 || t.mantissa == 0)
        return 0;
    const bool negative = (F.mantissa < 0) != (t.mantissa < 0);
    const Big m = product(magnitude(F.mantissa), magnitude(t.mantissa));
    const long long e = (long long)F.exp + t.exp;
    Big d = Big::of(q), r;
    if (e >= 0) {
        if (q == 1)
            return 0;
        std::uint64_t ten = 1, base = 10;
        for (long long k = e; k > 0; k >>= 1, base = base * base % q)
            if (k & 1)
                ten = ten * base % q;
        const Big low = remainder(m, d);
        r = Big::of((low.zero() ? 0 : low.limbs[0]) * ten % q);
    } else {
        // m < 2^254 < 10^77: beyond 10^-420 the value is below the least
        // double, and so is its distance from a whole turn
        if (-e > 420)
            return 0;
        long long k = -e;
        for (; k >= 9; k -= 9)
            d.times(1000000000u);
        for (; k > 0; --k)
            d.times(10);
        r = remainder(m, d);
    }
    if (negative && !r.zero()) {
        Big flipped = d;
        flipped.minus(r);
        r = flipped;
    }
    const double f = ratio(r, d);
    return f < 1 ? f : 0; // within half an ulp of a whole turn
}

// A value outside double's range as infinity or zero, not an exception.
inline double loose(const Decimal &d);

} // namespace detail

inline Decimal normalised(Int mantissa, long long exp)
{
    if (mantissa == 0)
        return {};
    while (mantissa % 10 == 0) {
        mantissa /= 10;
        ++exp;
    }
    if (exp > detail::kMostExponent || exp < -detail::kMostExponent)
        throw std::out_of_range("decimal exponent out of range");
    return {mantissa, int(exp)};
}

// "5.6e14", "82500.69", "-3", "0.001", "1e306", "1E-3": an optional sign,
// digits with at most one point, an optional exponent; up to 38 significant
// digits. Anything else throws std::invalid_argument (or std::out_of_range
// for too many digits).
inline Decimal parse(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    Int mantissa = 0;
    long long exp = 0;
    int zeros = 0; // held back until a nonzero digit follows them
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c == '.') {
            if (point)
                throw std::invalid_argument("two points in a decimal");
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        digits = true;
        if (point)
            --exp;
        if (c == '0') {
            ++zeros;
            continue;
        }
        for (int z = 0; z <= zeros; ++z)
            if (__builtin_mul_overflow(mantissa, Int(10), &mantissa))
                throw std::out_of_range("too many digits in a decimal");
        mantissa += c - '0';
        zeros = 0;
    }
    if (!digits)
        throw std::invalid_argument("no digits in a decimal");
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool down = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            down = text[i++] == '-';
        long long power = 0;
        const std::size_t from = i;
        for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i)
            power = std::min(power * 10 + (text[i] - '0'), 10 * detail::kMostExponent);
        if (i == from)
            throw std::invalid_argument("no digits in an exponent");
        exp += down ? -power : power;
    }
    if (i != n)
        throw std::invalid_argument("not a decimal");
    return normalised(negative ? -mantissa : mantissa, exp + zeros);
}

// "8250069e-2" for 82500.69: the same value as the text it was read from.
inline std::string text(const Decimal &d)
{
    return (d.mantissa < 0 ? "-" : "") + detail::digitsOf(detail::magnitude(d.mantissa)) + "e" +
           std::to_string(d.exp);
}

// The double std::stod makes of the typed text, as the program stores it:
// both round the same exact value once, to nearest.
inline double toDouble(const Decimal &d)
{
    return std::stod(text(d));
}

inline double detail::loose(const Decimal &d)
{
    return std::strtod(text(d).c_str(), nullptr);
}

// d x 10^k
inline Decimal scaled(Decimal d, int k)
{
    return normalised(d.mantissa, (long long)d.exp + k);
}

// a x b exactly; std::overflow_error where the mantissa would pass 2^127.
inline Decimal times(const Decimal &a, const Decimal &b)
{
    Int m;
    if (__builtin_mul_overflow(a.mantissa, b.mantissa, &m))
        throw std::overflow_error("decimal product out of range");
    return normalised(m, (long long)a.exp + b.exp);
}

// The mantissas of a and b brought to their lesser exponent, where they fit.
struct Aligned {
    Int a = 0, b = 0;
    int exp = 0;
};
inline std::optional<Aligned> aligned(const Decimal &a, const Decimal &b)
{
    const int e = std::min(a.exp, b.exp);
    const auto pa = detail::power10((long long)a.exp - e), pb = detail::power10((long long)b.exp - e);
    Aligned out{0, 0, e};
    if (!pa || !pb || __builtin_mul_overflow(a.mantissa, *pa, &out.a) ||
        __builtin_mul_overflow(b.mantissa, *pb, &out.b))
        return std::nullopt;
    return out;
}

// x a + y b exactly, or nullopt where it does not fit.
inline std::optional<Decimal> combination(Int x, const Decimal &a, Int y, const Decimal &b)
{
    const auto al = aligned(a, b);
    Int p, q, s;
    if (!al || __builtin_mul_overflow(x, al->a, &p) || __builtin_mul_overflow(y, al->b, &q) ||
        __builtin_add_overflow(p, q, &s))
        return std::nullopt;
    return normalised(s, al->exp);
}

// frac(F t): the turns F makes in t seconds past the last whole one, in
// [0, 1), exact but for the one rounding to double.
inline double turns(const Decimal &F, const Decimal &t)
{
    return detail::turnsOver(F, t, 1);
}

// The time at the left (side -1) or right (side +1) edge of a column, T
// seconds a gridline: (2 column + side) T / 200.
inline Decimal columnEdge(int column, int side, const Decimal &T)
{
    return times(T, Decimal{Int(5) * (2 * column + side), -3});
}

// A wave as typed: amplitude (px), frequency (Hz), phase (radians).
struct Wave {
    double amp = 0;
    Decimal hertz;
    double phase = 0;
};

namespace detail {

// A wave as the samples of a stretch see it: at sample x (not necessarily
// whole) its phase is 2 pi (turns0 + x perStep) + phase, turns0 in [0, 1)
// and perStep at most a 64th of a turn, so the large part of F t never
// passes through a double.
struct Term {
    double amp, turns0, perStep, phase;
};

// How far sum A sin can bend, per sample squared: between two samples the
// sum rises at most an eighth of this above the higher of them.
inline double bend(const std::vector<Term> &terms)
{
    double c = 0;
    for (const Term &t : terms)
        c += std::abs(t.amp) * (kTwoPi * t.perStep) * (kTwoPi * t.perStep);
    return c;
}

// sigma S at sample x, and its first two derivatives.
inline double valueAt(const std::vector<Term> &terms, double x, double sigma, double &d1, double &d2)
{
    double y = 0;
    d1 = d2 = 0;
    for (const Term &t : terms) {
        double u = t.turns0 + x * t.perStep;
        u -= std::floor(u);
        const double th = kTwoPi * u + t.phase, w = kTwoPi * t.perStep;
        const double s = std::sin(th), c = std::cos(th);
        y += t.amp * s;
        d1 += t.amp * w * c;
        d2 -= t.amp * w * w * s;
    }
    d1 *= sigma;
    d2 *= sigma;
    return sigma * y;
}

// The greatest of sigma S within [lo, hi] near sample x: Newton's method on
// S', kept within the stretch, never less than the sample itself. The crest
// of a sum sampled 64 times a period of its fastest wave lies within a
// sample of the best sample near it, where S is all but a parabola.
inline double climb(const std::vector<Term> &terms, double lo, double hi, double x, double sigma)
{
    double d1, d2;
    double best = valueAt(terms, x, sigma, d1, d2);
    for (int i = 0; i < 30; ++i) {
        double next = d2 < 0 ? x - d1 / d2 : d1 > 0 ? (x + hi) / 2 : d1 < 0 ? (x + lo) / 2 : x;
        next = std::clamp(next, lo, hi);
        if (next == x)
            break;
        const bool settled = std::abs(next - x) < 1e-10;
        x = next;
        best = std::max(best, valueAt(terms, x, sigma, d1, d2));
        if (settled)
            break;
    }
    return best;
}

inline constexpr int kLow = 1, kHigh = 2, kBoth = kLow | kHigh;

// The least and greatest (as `sides` asks) of S over samples 0..n, each
// crest among the samples refined. A wave's phase is carried from sample to
// sample by a rotation and set afresh from its exact turns every 4,096
// samples, so rounding cannot build up. Every sample that is a local
// extreme within the bend of the best is kept and refined, best first,
// until none left can beat what is found.
inline ink::Span sweep(const std::vector<Term> &terms, std::int64_t n, int sides = kBoth)
{
    const std::size_t m = terms.size();
    std::vector<double> amp(m), s(m), c(m), sd(m), cd(m);
    for (std::size_t i = 0; i < m; ++i) {
        amp[i] = terms[i].amp;
        sd[i] = std::sin(kTwoPi * terms[i].perStep);
        cd[i] = std::cos(kTwoPi * terms[i].perStep);
    }
    const double slack = bend(terms) / 8;
    struct Mark {
        std::int64_t k;
        double y; // sigma S
    };
    std::vector<Mark> marks[2]; // least (as -S), greatest
    double best[2] = {-INFINITY, -INFINITY};
    // a local extreme (the first of a run of equal samples) that may come
    // within the bend of the best
    const auto offer = [&](int side, std::int64_t k, double y) {
        if (y < best[side] - slack)
            return;
        marks[side].push_back({k, y});
        if (marks[side].size() > (std::size_t(1) << 20))
            std::erase_if(marks[side], [&](const Mark &mk) { return mk.y < best[side] - slack; });
    };
    const bool low = sides & kLow, high = sides & kHigh;
    double y2 = NAN, y1 = NAN; // samples k - 2 and k - 1
    for (std::int64_t from = 0; from <= n; from += 4096) {
        for (std::size_t i = 0; i < m; ++i) {
            double u = terms[i].turns0 + double(from) * terms[i].perStep;
            u -= std::floor(u);
            s[i] = std::sin(kTwoPi * u + terms[i].phase);
            c[i] = std::cos(kTwoPi * u + terms[i].phase);
        }
        const std::int64_t to = std::min(n, from + 4095);
        for (std::int64_t k = from; k <= to; ++k) {
            double y = 0;
            for (std::size_t i = 0; i < m; ++i) {
                y += amp[i] * s[i];
                const double sn = s[i] * cd[i] + c[i] * sd[i];
                c[i] = c[i] * cd[i] - s[i] * sd[i];
                s[i] = sn;
            }
            best[0] = std::max(best[0], -y);
            best[1] = std::max(best[1], y);
            if (k >= 1) {
                if (high && y1 >= y && (k == 1 || y1 > y2))
                    offer(1, k - 1, y1);
                if (low && y1 <= y && (k == 1 || y1 < y2))
                    offer(0, k - 1, -y1);
            }
            y2 = y1;
            y1 = y;
        }
    }
    if (high && (n == 0 || y1 > y2))
        offer(1, n, y1);
    if (low && (n == 0 || y1 < y2))
        offer(0, n, -y1);
    double found[2] = {best[0], best[1]};
    for (int side = 0; side < 2; ++side) {
        if (!(sides & (side ? kHigh : kLow)))
            continue;
        std::vector<Mark> &mk = marks[side];
        std::sort(mk.begin(), mk.end(), [](const Mark &a, const Mark &b) { return a.y > b.y; });
        for (const Mark &k : mk) {
            if (k.y + slack <= found[side])
                break;
            const double x = double(k.k);
            found[side] = std::max(found[side], climb(terms, std::max(0.0, x - 1), std::min(double(n), x + 1), x,
                                                      side ? 1.0 : -1.0));
        }
    }
    return {(sides & kLow) ? -found[0] : NAN, (sides & kHigh) ? found[1] : NAN};
}

// Samples enough for `periods` turns of the fastest wave: 64 a period.
inline std::int64_t samplesFor(double periods)
{
    return std::int64_t(std::ceil(64 * std::abs(periods))) + 64;
}

} // namespace detail

// The band of a column sampled densely with exact phases, whatever its
// waves turn (the caller keeps it to what it can afford: some 64 samples a
// period of the fastest wave).
inline ink::Span denseExact(const std::vector<Wave> &waves, const Decimal &T, int column)
{
    const Decimal t0 = columnEdge(column, -1, T), span = scaled(T, -2);
    const double seconds = detail::loose(span);
    double fastest = 0;
    for (const Wave &w : waves)
        if (w.amp != 0)
            fastest = std::max(fastest, std::abs(detail::loose(w.hertz) * seconds));
    const std::int64_t n = detail::samplesFor(fastest);
    std::vector<detail::Term> terms;
    for (const Wave &w : waves)
        if (w.amp != 0)
            terms.push_back({w.amp, turns(w.hertz, t0), detail::loose(w.hertz) * seconds / double(n), w.phase});
    if (terms.empty())
        return {0, 0};
    return detail::sweep(terms, n);
}

namespace detail {

inline constexpr ink::Span kUndecided{NAN, NAN};
inline constexpr double kMostWhole = 4503599627370496.0; // 2^52: whole clock periods a double still counts
// A set's pattern is sampled 64 times a period of its highest harmonic, once
// for all the columns of a sum: up to some 34 million samples.
inline constexpr Int kMostHarmonic = Int(1) << 19;
// But a set of such high harmonics is two waves all but unrelated, whose
// crests meet a third's only by chance: beside other sets the waves are
// taken one by one where their harmonics pass this.
inline constexpr Int kMostHarmonicBeside = 4096;
inline constexpr int kMostLock = 16;

// A wave against a clock of f_c Hz that counts the column in its periods
// u = f_c (t - t0): at u = k + v (k whole) its phase is
// 2 pi (turns0 + whole v + rest (k + v)) + phase, `whole` a whole number of
// turns a clock period and `rest` what it turns beyond (a slow wave is all
// rest). The whole turns of k periods never enter a double.
struct Clocked {
    double amp, turns0, whole, rest, phase;
};

struct Clock {
    double hertz;
    std::int64_t periods; // whole periods in the column
    double part;          // and the turn of a period left at its end
};

// The greatest of S over the column by branch and bound over the clock's
// periods. A run of periods is bounded by the fast waves' greatest there
// (fastAt at its ends, widened by `lip` per period between them, never
// beyond `cap`) plus the slow waves' greatest (the higher end plus their
// bend); a single period is sampled exactly. Runs that cannot beat the best
// found by more than a tenth of the tolerance are dropped. Returns NaN where
// the work runs out before the best is within the tolerance of every bound.
inline double clockSearch(const std::vector<Clocked> &fast, const std::vector<Clocked> &slow, const Clock &clock,
                          const std::function<double(double)> &fastAt, double lip, double cap, double total,
                          double &work)
{
    const double uEnd = double(clock.periods) + clock.part;
    const std::int64_t lastPeriod = clock.part > 0 ? clock.periods : clock.periods - 1;
    double slowBend = 0, fastestRate = 0;
    for (const Clocked &w : slow) {
        slowBend += std::abs(w.amp) * (kTwoPi * w.rest) * (kTwoPi * w.rest);
        fastestRate = std::max(fastestRate, std::abs(w.rest));
    }
    for (const Clocked &w : fast)
        fastestRate = std::max(fastestRate, std::abs(w.whole + w.rest));
    const auto slowAt = [&](double u) {
        double y = 0;
        for (const Clocked &w : slow) {
            double x = w.turns0 + w.rest * u;
            x -= std::floor(x);
            y += w.amp * std::sin(kTwoPi * x + w.phase);
        }
        return y;
    };
    const auto endOf = [&](std::int64_t last) { return last >= lastPeriod ? uEnd : double(last + 1); };
    struct Run {
        double bound;
        std::int64_t first, last;
        double slowA, slowB, fastA, fastB;
        bool operator<(const Run &o) const { return bound < o.bound; }
    };
    const auto bounded = [&](Run r) {
        const double a = double(r.first), b = endOf(r.last);
        const double fastBound = std::min(cap, (r.fastA + r.fastB) / 2 + lip * (b - a) / 2);
        r.bound = fastBound + std::max(r.slowA, r.slowB) + slowBend * (b - a) * (b - a) / 8;
        return r;
    };
    // a run in up to 16 pieces, the values at their ends worked out once
    const auto split = [&](const Run &r) {
        std::vector<Run> pieces;
        const std::int64_t count = r.last - r.first + 1, many = std::min<std::int64_t>(16, count);
        std::int64_t from = r.first;
        double slowFrom = r.slowA, fastFrom = r.fastA;
        for (std::int64_t p = 1; p <= many; ++p) {
            const std::int64_t last = r.first + count * p / many - 1;
            const double u = endOf(last);
            const double slowTo = p == many ? r.slowB : slowAt(u), fastTo = p == many ? r.fastB : fastAt(u);
            pieces.push_back(bounded({0, from, last, slowFrom, slowTo, fastFrom, fastTo}));
            from = last + 1;
            slowFrom = slowTo;
            fastFrom = fastTo;
        }
        work += double(many) * double(slow.size() + 1);
        return pieces;
    };
    const auto sampled = [&](const Run &r) {
        const double len = endOf(r.last) - double(r.first);
        const std::int64_t n = samplesFor(fastestRate * len);
        std::vector<Term> terms;
        for (const auto *set : {&fast, &slow})
            for (const Clocked &w : *set) {
                double x = w.turns0 + w.rest * double(r.first);
                x -= std::floor(x);
                terms.push_back({w.amp, x, (w.whole + w.rest) * len / double(n), w.phase});
            }
        work += double(n) * double(terms.size());
        return sweep(terms, n, kHigh).hi;
    };
    const Run whole = bounded({0, 0, lastPeriod, slowAt(0), slowAt(uEnd), fastAt(0), fastAt(uEnd)});
    // A first best from one period, reached by always taking the piece whose
    // ends stand highest: with it most pieces are dropped as they are made,
    // not after the coarse pieces' bends have all been worked down.
    Run dive = whole;
    while (dive.first != dive.last) {
        const std::vector<Run> pieces = split(dive);
        dive = *std::max_element(pieces.begin(), pieces.end(), [](const Run &a, const Run &b) {
            return std::max(a.slowA, a.slowB) + a.fastA + a.fastB < std::max(b.slowA, b.slowB) + b.fastA + b.fastB;
        });
    }
    double best = sampled(dive);
    const double enough = 0.1 * kTolerance * total;
    std::priority_queue<Run> runs;
    runs.push(whole);
    while (!runs.empty()) {
        const Run r = runs.top();
        if (r.bound <= best + enough)
            return best;
        if (work > 3e7)
            return r.bound <= best + kTolerance * total ? best : NAN;
        runs.pop();
        if (r.first == r.last) {
            best = std::max(best, sampled(r));
            continue;
        }
        for (const Run &piece : split(r))
            if (piece.bound > best + enough)
                runs.push(piece);
    }
    return best;
}

// Waves that are whole multiples n of f0 Hz, one of them fast at least.
struct FastSet {
    Decimal base;                // f0
    std::vector<std::size_t> of; // indices into the column's waves
    std::vector<Int> multiple;   // n of each
};

// A wave ready for the column: its turns at the column's start.
struct Placed {
    double amp;
    Decimal hertz;
    double phase;
    double turns0;
    double hz; // hertz as a double
};

// The pattern of a set over one period of f0: a wave n f0 Hz has turned
// frac(n f0 t0) = frac(n frac(f0 t0)) at the column's start, the same shift
// of the pattern for every wave, so its range is that of the waves from
// their typed phases alone and the same in every column. Kept for the next
// column of the same sum.
inline ink::Span patternOf(const FastSet &set, const std::vector<Placed> &waves)
{
    std::vector<double> key;
    Int most = 1;
    for (std::size_t i = 0; i < set.of.size(); ++i) {
        const Placed &w = waves[set.of[i]];
        key.insert(key.end(), {w.amp, double(set.multiple[i]), w.phase});
        most = std::max(most, set.multiple[i]);
    }
    static std::mutex guard;
    static std::map<std::vector<double>, ink::Span> kept;
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (const auto it = kept.find(key); it != kept.end())
            return it->second;
    }
    const std::int64_t n = samplesFor(double(most));
    std::vector<Term> terms;
    for (std::size_t i = 0; i < set.of.size(); ++i) {
        const Placed &w = waves[set.of[i]];
        terms.push_back({w.amp, 0, double(set.multiple[i]) / double(n), w.phase});
    }
    const ink::Span range = sweep(terms, n);
    const std::lock_guard<std::mutex> lock(guard);
    if (kept.size() >= 1024)
        kept.clear();
    kept.emplace(std::move(key), range);
    return range;
}

// The convergents h / k of a = num / den (0 < num < den) with k up to `most`,
// each with |k a - h| as a double and as the exact remainder.
struct Convergent {
    Int h, k, gap; // |k num - h den| = gap
    double off;    // gap / den
};
inline std::vector<Convergent> convergents(Int num, Int den, double most)
{
    std::vector<Convergent> out;
    Int x = num, y = den, h2 = 0, h1 = 1, k2 = 1, k1 = 0;
    while (y != 0) {
        const Int a = x / y, rest = x % y;
        Int ak, k, h;
        if (__builtin_mul_overflow(a, k1, &ak) || __builtin_add_overflow(ak, k2, &k) || double(k) > most ||
            __builtin_mul_overflow(a, h1, &h) || __builtin_add_overflow(h, h2, &h))
            break;
        out.push_back({h, k, rest, double(rest) / double(den)});
        h2 = h1;
        h1 = h;
        k2 = k1;
        k1 = k;
        x = y;
        y = rest;
    }
    return out;
}

// How near, in turns of the slower set's base, the crests of the faster
// come to any phase of the slower within `crests` crests: half the largest
// gap, which is under (1/k + |k a - h|) / 2 for a convergent h / k of the
// ratio a of the bases with k <= crests (the first k multiples of a lie each
// within |k a - h| of the k points j / k, all pushed one way). NaN where the
// ratio cannot be had exactly.
inline double reachOf(const Decimal &faster, const Decimal &slower, double crests)
{
    const double most = std::min(crests, 4e18);
    if (const auto al = aligned(slower, faster)) {
        double reach = 0.5;
        for (const Convergent &c : convergents(al->a, al->b, most))
            reach = std::min(reach, (1 / double(c.k) + c.off) / 2);
        return reach;
    }
    // bases decades apart: the crests see the slower base creep a turns each
    const double a = loose(slower) / loose(faster);
    if (a < 0x1p-60)
        return 1 / a <= most ? a : 0.5;
    return NAN;
}

inline double bendOf(const FastSet &set, const std::vector<Placed> &waves)
{
    double c = 0;
    for (std::size_t i = 0; i < set.of.size(); ++i)
        c += std::abs(waves[set.of[i]].amp) * std::pow(kTwoPi * double(set.multiple[i]), 2);
    return c;
}

// A column's waves: all of them (sets index these), and the slow ones in no
// set, with what they span over the column and how fast they can change.
struct Scene {
    Decimal t0, span;
    double seconds = 0, total = 0;
    std::vector<Placed> waves, slow;
    ink::Span slowSpan{0, 0};
    double slowSlope = 0;   // sum |A| 2 pi F of the slow waves
    double slowFastest = 0; // Hz
};

// Slow waves that turn more than this a clock period leave the search by
// the clock's periods nothing to prune: dense sampling is the better way.
inline constexpr double kMostSlowTurns = 1.0 / 16;

inline std::vector<Clocked> slowAgainst(const Scene &sc, double clockHz, double sigma)
{
    std::vector<Clocked> out;
    for (const Placed &w : sc.slow)
        out.push_back({sigma * w.amp, w.turns0, 0, w.hz / clockHz, w.phase});
    return out;
}

inline std::optional<Clock> clockOf(const Decimal &hertz, std::uint32_t per, const Scene &sc)
{
    const double periods = loose(hertz) * sc.seconds / per;
    if (!(periods < kMostWhole))
        return std::nullopt;
    const double part = turnsOver(hertz, sc.span, per);
    return Clock{loose(hertz) / per, std::llround(periods - part), part};
}

// One set of fast waves beside the slow ones.
inline ink::Span oneSet(const Scene &sc, const FastSet &set)
{
    const ink::Span g = patternOf(set, sc.waves);
    if (sc.slow.empty())
        return g;
    const double f0 = loose(set.base);
    // a crest of the set falls within every stretch of 1/f0 s, over which the
    // slow waves move less than a hair
    if (sc.slowSlope / f0 <= 1e-9 * sc.total || !(f0 * sc.seconds < kMostWhole))
        return {sc.slowSpan.lo + g.lo, sc.slowSpan.hi + g.hi};
    const auto clock = clockOf(set.base, 1, sc);
    if (!clock || sc.slowFastest / clock->hertz > kMostSlowTurns)
        return kUndecided;
    double ends[2];
    for (int side = 0; side < 2; ++side) {
        const double sigma = side ? 1 : -1;
        double work = 0;
        std::vector<Clocked> fast;
        for (std::size_t i = 0; i < set.of.size(); ++i) {
            const Placed &w = sc.waves[set.of[i]];
            fast.push_back({sigma * w.amp, w.turns0, double(set.multiple[i]), 0, w.phase});
        }
        const double top = side ? g.hi : -g.lo;
        ends[side] = sigma * clockSearch(fast, slowAgainst(sc, clock->hertz, sigma), *clock,
                                         [top](double) { return top; }, 0, top, sc.total, work);
    }
    if (std::isnan(ends[0]) || std::isnan(ends[1]))
        return kUndecided;
    return {ends[0], ends[1]};
}

// The greatest of a sin(2 pi Q v + pa) + b sin(2 pi (P v + x) + pb) over v,
// at M + 1 even steps of x over [0, 1/Q], beyond which it repeats (v moved
// by 1/Q moves the second wave P/Q of a turn). It does not depend on the
// column, and is kept for the next.
struct PairTable {
    static constexpr int M = 8192;
    double Q = 1, lip = 0; // lip: how fast the greatest can change, per turn of x
    double bend = 0;       // and how fast any value at one v bends, per turn of x squared
    std::vector<double> at;

    // Never below the greatest at x: each neighbouring entry widened by how
    // far it is from x, or the line between them widened by the bend. The
    // greatest over v of values that each bend by at most `bend`, plus
    // bend x^2 / 2, is convex, so it lies under its chord: near a flat top,
    // where the widened entries leave a good part of lip x step, the line
    // leaves a hair (a pair's drift and a slow wave meet over thousands of
    // common periods there).
    double above(double x) const
    {
        x -= std::floor(x * Q) / Q;
        const double step = 1 / (Q * M);
        const int j = std::clamp(int(x / step), 0, M - 1);
        const double p = at[std::size_t(j)], q = at[std::size_t(j) + 1];
        const double d0 = std::clamp(x - j * step, 0.0, step), d1 = step - d0;
        const double chord = p + (q - p) * d0 / step + bend / 2 * d0 * d1;
        return std::min({p + lip * std::abs(x - j * step), q + lip * std::abs((j + 1) * step - x), chord});
    }
};

inline PairTable pairTable(double a, double pa, double b, double pb, int P, int Q)
{
    static std::mutex guard;
    static std::map<std::vector<double>, PairTable> kept;
    std::vector<double> key{a, pa, b, pb, double(P), double(Q)};
    const std::lock_guard<std::mutex> lock(guard);
    if (const auto it = kept.find(key); it != kept.end())
        return it->second;
    PairTable table;
    table.Q = Q;
    table.lip = kTwoPi * std::abs(b);
    table.bend = kTwoPi * kTwoPi * std::abs(b);
    const std::int64_t n = samplesFor(std::max(P, Q));
    for (int j = 0; j <= PairTable::M; ++j) {
        const double x = double(j) / (double(Q) * PairTable::M);
        table.at.push_back(sweep({{a, 0, double(Q) / double(n), pa}, {b, x, double(P) / double(n), pb}}, n, kHigh).hi);
    }
    if (kept.size() >= 64)
        kept.clear();
    return kept.emplace(std::move(key), std::move(table)).first->second;
}

// Two fast waves nearly p : q (p, q <= 16) beside the slow ones, searched by
// the periods of their common frequency; at each, the pair stands as its
// pattern with the drift stopped there bounds it.
inline ink::Span lockedPair(const Scene &sc, const Placed &faster, const Placed &slower)
{
    const auto al = aligned(slower.hertz, faster.hertz);
    if (!al)
        return kUndecided;
    std::optional<Convergent> lock;
    for (const Convergent &c : convergents(al->a, al->b, kMostLock))
        if (c.h >= 1 && c.h <= kMostLock)
            lock = c;
    if (!lock)
        return kUndecided;
    // the faster turns Q = k times a common period, the slower P = h times
    // and drift Hz more: Q F_slower - P F_faster = Q drift
    const auto lag = combination(lock->k, slower.hertz, -lock->h, faster.hertz);
    if (!lag)
        return kUndecided;
    const int P = int(lock->h), Q = int(lock->k);
    const double drift = loose(*lag) / Q;
    if (std::abs(drift * Q * sc.seconds) > 65536)
        return kUndecided;
    const auto clock = clockOf(faster.hertz, std::uint32_t(Q), sc);
    if (!clock || sc.slowFastest / clock->hertz > kMostSlowTurns)
        return kUndecided;
    const double rest = drift / clock->hertz; // turns a common period
    // where the pattern stands at u: the slower's lead over the faster's
    // P/Q, the same shift of v for both
    const double lead = slower.turns0 - P * faster.turns0 / Q;
    double ends[2];
    for (int side = 0; side < 2; ++side) {
        const double sigma = side ? 1 : -1;
        double work = 0;
        const std::vector<Clocked> fast{{sigma * faster.amp, faster.turns0, double(Q), 0, faster.phase},
                                        {sigma * slower.amp, slower.turns0, double(P), rest, slower.phase}};
        const PairTable table = pairTable(sigma * faster.amp, faster.phase, sigma * slower.amp, slower.phase, P, Q);
        ends[side] = sigma * clockSearch(fast, slowAgainst(sc, clock->hertz, sigma), *clock,
                                         [&](double u) { return table.above(lead + rest * u); },
                                         kTwoPi * std::abs(slower.amp * rest),
                                         std::abs(faster.amp) + std::abs(slower.amp), sc.total, work);
    }
    if (std::isnan(ends[0]) || std::isnan(ends[1]))
        return kUndecided;
    return {ends[0], ends[1]};
}

// The crests of a set of base f0 that any stretch of w s holds: floor(f0 w),
// exact over the whole column, where a column of a whole number of periods
// holds just that many.
inline double crestsIn(const Scene &sc, const Decimal &base, double w)
{
    if (w == sc.seconds) {
        try {
            const Decimal d = times(base, sc.span);
            if (d.exp >= 0)
                return loose(d);
            if (const auto p = power10(-(long long)d.exp))
                return double(d.mantissa / *p);
        } catch (const std::overflow_error &) {
        }
    }
    return std::floor(loose(base) * w);
}

// Two sets that take every combination of their phases: within any stretch
// of w s, over which the slow waves move at most half the tolerance, the
// faster set's crests (or troughs) meet the slower set's within half the
// tolerance too.
inline ink::Span independentSets(const Scene &sc, const FastSet &x, const FastSet &y)
{
    const double tol = kTolerance * sc.total;
    const double w = sc.slowSlope > 0 ? std::min(sc.seconds, tol / 2 / sc.slowSlope) : sc.seconds;
    const double crests = crestsIn(sc, x.base, w);
    const double reach = reachOf(x.base, y.base, crests);
    if (!(reach <= std::sqrt(tol / bendOf(y, sc.waves))))
        return kUndecided;
    const ink::Span gx = patternOf(x, sc.waves), gy = patternOf(y, sc.waves);
    return {sc.slowSpan.lo + gx.lo + gy.lo, sc.slowSpan.hi + gx.hi + gy.hi};
}

// The waves gathered into sets of whole multiples of one frequency F0 whose
// period fits in the column (F0 x seconds >= 1), so that the column spans
// the set's whole pattern: exact ratios p / q, p and q up to `most`,
// joined transitively. Only sets that hold a fast wave are returned (a slow
// wave in one is part of its pattern); nullopt where a set so joined fails
// that.
inline std::optional<std::vector<FastSet>> setsOf(const std::vector<Placed> &waves, const std::vector<bool> &isFast,
                                                  double seconds, Int most)
{
    const std::size_t n = waves.size();
    std::vector<std::size_t> root(n);
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&](std::size_t i) {
        while (root[i] != i)
            i = root[i] = root[root[i]];
        return i;
    };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (const auto al = aligned(waves[i].hertz, waves[j].hertz)) {
                const Int g = gcd(al->a, al->b);
                if (al->a / g <= most && al->b / g <= most &&
                    loose(normalised(g, al->exp)) * seconds >= 1)
                    root[find(i)] = find(j);
            }
    std::vector<FastSet> sets;
    for (std::size_t r = 0; r < n; ++r) {
        if (find(r) != r)
            continue;
        FastSet set;
        bool anyFast = false;
        for (std::size_t i = 0; i < n; ++i)
            if (find(i) == r) {
                set.of.push_back(i);
                anyFast = anyFast || isFast[i];
            }
        if (!anyFast)
            continue;
        int e = waves[set.of[0]].hertz.exp;
        for (std::size_t i : set.of)
            e = std::min(e, waves[i].hertz.exp);
        Int g = 0;
        std::vector<Int> m;
        for (std::size_t i : set.of) {
            const auto p = power10((long long)waves[i].hertz.exp - e);
            Int v;
            if (!p || __builtin_mul_overflow(waves[i].hertz.mantissa, *p, &v))
                return std::nullopt;
            m.push_back(v);
            g = gcd(g, v);
        }
        set.base = normalised(g, e);
        if (!(loose(set.base) * seconds >= 1))
            return std::nullopt;
        for (Int v : m) {
            if (v / g > most)
                return std::nullopt;
            set.multiple.push_back(v / g);
        }
        sets.push_back(set);
    }
    return sets;
}

// Whether, within any `crests` crests of set x, set y comes within ey and
// set z within ez turns of their bases of any phases at once. The crests
// see the lattice of (k, k ay - m, k az - l), ay and az the ratios of the
// bases: where three independent vectors of it have sizes that sum, in each
// coordinate, to at most crests, 2 ey and 2 ez, every translate of the box
// (crests / 2, ey, ez) about a point holds a point of the lattice (each
// point of space lies in the vectors' parallelepiped centred on one). The
// ratios being exact fractions, the phases repeat after `period` crests:
// where a column holds that many, two vectors of the plane of (y, z) that
// the lattice projects to will do. The vectors are sought by LLL in long
// double and checked in integers.
inline bool meetsEverywhere(const Decimal &fx, const Decimal &fy, const Decimal &fz, double crests, double ey,
                            double ez)
{
    const int e = std::min({fx.exp, fy.exp, fz.exp});
    Int m[3];
    const Decimal *f[3] = {&fx, &fy, &fz};
    for (int i = 0; i < 3; ++i) {
        const auto p = power10((long long)f[i]->exp - e);
        if (!p || __builtin_mul_overflow(f[i]->mantissa, *p, &m[i]) || m[i] <= 0)
            return false;
    }
    crests = std::min(crests, 4e18);
    if (!(crests >= 2))
        return false;
    using Long = long double;
    const Long ay = Long(m[1]) / Long(m[0]), az = Long(m[2]) / Long(m[0]);
    // A reduced basis of the lattice, k weighed by 1 / reach, as whole
    // multiples of (1, ay, az), (0, 1, 0) and (0, 0, 1); with the exact
    // offsets (k, y, z) of each vector, y and z in 1 / m[0] of a turn.
    struct Vector {
        Int k, y, z;
    };
    const auto reduced = [&](Long reach, Vector (&out)[3]) {
        Long b[3][3] = {{1 / reach, ay / ey, az / ez}, {0, 1 / Long(ey), 0}, {0, 0, 1 / Long(ez)}};
        Int u[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        const auto dot = [](const Long *a, const Long *c) { return a[0] * c[0] + a[1] * c[1] + a[2] * c[2]; };
        Long star[3][3], mu[3][3], norm[3];
        const auto orthogonalise = [&] {
            for (int i = 0; i < 3; ++i) {
                std::copy(b[i], b[i] + 3, star[i]);
                for (int j = 0; j < i; ++j) {
                    mu[i][j] = dot(b[i], star[j]) / norm[j];
                    for (int c = 0; c < 3; ++c)
                        star[i][c] -= mu[i][j] * star[j][c];
                }
                norm[i] = dot(star[i], star[i]);
            }
        };
        orthogonalise();
        int k = 1;
        for (int steps = 0; k < 3; ++steps) {
            if (steps > 10000)
                return false;
            for (int j = k - 1; j >= 0; --j) {
                const Long q = std::nearbyint(mu[k][j]);
                if (q == 0)
                    continue;
                if (!(std::abs(q) < 1e30L))
                    return false;
                const Int qi = Int(q);
                for (int c = 0; c < 3; ++c) {
                    b[k][c] -= q * b[j][c];
                    Int t;
                    if (__builtin_mul_overflow(qi, u[j][c], &t) || __builtin_sub_overflow(u[k][c], t, &u[k][c]))
                        return false;
                }
                orthogonalise();
            }
            if (norm[k] >= (Long(0.99) - mu[k][k - 1] * mu[k][k - 1]) * norm[k - 1]) {
                ++k;
            } else {
                std::swap(b[k], b[k - 1]);
                std::swap(u[k], u[k - 1]);
                orthogonalise();
                k = std::max(k - 1, 1);
            }
        }
        for (int i = 0; i < 3; ++i) {
            Int t, off;
            out[i].k = u[i][0];
            if (__builtin_mul_overflow(u[i][0], m[1], &t) || __builtin_mul_overflow(u[i][1], m[0], &off) ||
                __builtin_add_overflow(t, off, &out[i].y) || __builtin_mul_overflow(u[i][0], m[2], &t) ||
                __builtin_mul_overflow(u[i][2], m[0], &off) || __builtin_add_overflow(t, off, &out[i].z))
                return false;
        }
        return true;
    };
    const auto size = [&](Int v) { return std::abs(double(v) / double(m[0])); };
    Vector v[3];
    const Int period = m[0] / gcd(gcd(m[0], m[1]), m[2]);
    if (double(period) <= crests && reduced(Long(period) * 1e6L, v))
        for (int i = 0; i < 3; ++i)
            if (v[i].y == 0 && v[i].z == 0) {
                const Vector &a = v[(i + 1) % 3], &b = v[(i + 2) % 3];
                if (size(a.y) + size(b.y) <= 2 * ey && size(a.z) + size(b.z) <= 2 * ez)
                    return true;
            }
    if (!reduced(Long(crests) / 2, v))
        return false;
    double sum[3] = {0, 0, 0};
    for (const Vector &w : v) {
        sum[0] += std::abs(double(w.k));
        sum[1] += size(w.y);
        sum[2] += size(w.z);
    }
    return sum[0] <= crests && sum[1] <= 2 * ey && sum[2] <= 2 * ez;
}

// Three sets that take every combination of their phases, as two do below.
inline ink::Span threeSets(const Scene &sc, std::vector<FastSet> sets)
{
    std::sort(sets.begin(), sets.end(),
              [](const FastSet &a, const FastSet &b) { return loose(a.base) > loose(b.base); });
    const double tol = kTolerance * sc.total;
    const double w = sc.slowSlope > 0 ? std::min(sc.seconds, tol / 2 / sc.slowSlope) : sc.seconds;
    const double crests = crestsIn(sc, sets[0].base, w);
    const double ey = std::sqrt(tol / 2 / bendOf(sets[1], sc.waves)), ez = std::sqrt(tol / 2 / bendOf(sets[2], sc.waves));
    if (!meetsEverywhere(sets[0].base, sets[1].base, sets[2].base, crests, ey, ez))
        return kUndecided;
    ink::Span out = sc.slowSpan;
    for (const FastSet &set : sets) {
        const ink::Span g = patternOf(set, sc.waves);
        out.lo += g.lo;
        out.hi += g.hi;
    }
    return out;
}

// The band where the fastest wave turns more than kDensePeriods a column,
// for waves of positive frequency and nonzero amplitude.
inline ink::Span structured(const std::vector<Wave> &waves, const Decimal &T, int column)
{
    Scene sc;
    sc.t0 = columnEdge(column, -1, T);
    sc.span = scaled(T, -2);
    sc.seconds = loose(sc.span);
    std::vector<bool> isFast;
    for (const Wave &w : waves) {
        sc.waves.push_back({w.amp, w.hertz, w.phase, turns(w.hertz, sc.t0), loose(w.hertz)});
        sc.total += std::abs(w.amp);
        isFast.push_back(sc.waves.back().hz * sc.seconds > kDensePeriods);
    }
    auto sets = setsOf(sc.waves, isFast, sc.seconds, kMostHarmonic);
    if (sets && sets->size() > 1)
        for (const FastSet &set : *sets)
            if (*std::max_element(set.multiple.begin(), set.multiple.end()) > kMostHarmonicBeside) {
                sets = setsOf(sc.waves, isFast, sc.seconds, kMostHarmonicBeside);
                break;
            }
    if (!sets || sets->empty())
        return kUndecided;
    std::vector<bool> inSet(sc.waves.size());
    for (const FastSet &set : *sets)
        for (std::size_t i : set.of)
            inSet[i] = true;
    double most = 0;
    for (std::size_t i = 0; i < sc.waves.size(); ++i) {
        if (inSet[i])
            continue;
        const Placed &w = sc.waves[i];
        sc.slow.push_back(w);
        most = std::max(most, w.hz * sc.seconds);
        sc.slowSlope += std::abs(w.amp) * kTwoPi * w.hz;
        sc.slowFastest = std::max(sc.slowFastest, w.hz);
    }
    if (!sc.slow.empty()) {
        const std::int64_t n = samplesFor(most);
        std::vector<Term> terms;
        for (const Placed &w : sc.slow)
            terms.push_back({w.amp, w.turns0, w.hz * sc.seconds / double(n), w.phase});
        sc.slowSpan = sweep(terms, n);
    }
    if (sets->size() == 3)
        return threeSets(sc, *sets);
    if (sets->size() > 3)
        return kUndecided;
    const auto pairOf = [&](std::size_t i, std::size_t j) {
        const Placed &a = sc.waves[i], &b = sc.waves[j];
        return a.hz >= b.hz ? lockedPair(sc, a, b) : lockedPair(sc, b, a);
    };
    if (sets->size() == 1) {
        // two waves whose common period the slow waves outrun are still a
        // pair nearly in step
        const FastSet &set = sets->front();
        const ink::Span one = oneSet(sc, set);
        if (!std::isnan(one.lo) || set.of.size() != 2)
            return one;
        return pairOf(set.of[0], set.of[1]);
    }
    FastSet x = (*sets)[0], y = (*sets)[1];
    if (loose(x.base) < loose(y.base))
        std::swap(x, y);
    const ink::Span apart = independentSets(sc, x, y);
    if (!std::isnan(apart.lo) || x.of.size() != 1 || y.of.size() != 1)
        return apart;
    return pairOf(x.of[0], y.of[0]);
}

} // namespace detail

// The least and greatest of the sum of `waves` over column `column` (time
// (column -/+ 1/2) T / 100 s, T seconds a gridline), with exact phases; NaN
// for both where the model cannot decide. Waves of amplitude 0 drop out, and
// one of negative frequency turns the other way: A sin(-2 pi F t + phi) =
// A sin(2 pi F t + pi - phi).
inline ink::Span band(const std::vector<Wave> &waves, const Decimal &T, int column)
{
    std::vector<Wave> sum;
    double fastest = 0;
    const double seconds = detail::loose(T) / 100;
    for (Wave w : waves) {
        if (w.amp == 0)
            continue;
        if (w.hertz.mantissa < 0) {
            w.hertz.mantissa = -w.hertz.mantissa;
            w.phase = std::numbers::pi - w.phase;
        }
        fastest = std::max(fastest, detail::loose(w.hertz) * std::abs(seconds));
        sum.push_back(w);
    }
    if (sum.empty())
        return {0, 0};
    if (fastest <= kDensePeriods)
        return denseExact(sum, T, column);
    const ink::Span s = detail::structured(sum, T, column);
    if (std::isnan(s.lo) && fastest <= kDenseAnyway)
        return denseExact(sum, T, column);
    return s;
}

} // namespace velmora::waves::exact
