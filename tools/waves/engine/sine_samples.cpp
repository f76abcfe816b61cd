#include "tools/waves/engine/sine_samples.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <type_traits>
#include <vector>

namespace velmora::waves {

namespace {

// Samples taken at once, one to a lane: the sampling of a column is most of
// the time a picture of fast waves takes, and four single-precision lanes
// turn every term's phase for four samples in the time one took; eight
// where the processor has 256-bit vectors (AVX2), which take them in the
// same time again. A lane carries its phases that many samples on at a
// time; over a few thousand samples single precision drifts by some
// hundred-thousandths of a period and of a step, and the search around the
// best sample starts a step either side.
template <std::size_t L>
struct Width;
template <>
struct Width<4> {
    using Lanes = float __attribute__((vector_size(16)));
};
template <>
struct Width<8> {
    using Lanes = float __attribute__((vector_size(32)));
};

// Whether any lane of a comparison holds, without leaving the registers.
template <class Mask>
[[gnu::always_inline]] inline bool anyOf(const Mask &mask)
{
    Mask m = mask;
    if constexpr (sizeof(m) == 32) {
        m |= __builtin_shufflevector(m, m, 4, 5, 6, 7, 0, 1, 2, 3);
        m |= __builtin_shufflevector(m, m, 2, 3, 0, 1, 6, 7, 4, 5);
        m |= __builtin_shufflevector(m, m, 1, 0, 3, 2, 5, 4, 7, 6);
    } else {
        m |= __builtin_shufflevector(m, m, 2, 3, 0, 1);
        m |= __builtin_shufflevector(m, m, 1, 0, 3, 2);
    }
    return m[0] != 0;
}

// A turn by angle a, as its cosine and sine, after a turn by b.
struct Turn {
    double c = 1, s = 0;
    Turn operator*(const Turn &o) const { return {c * o.c - s * o.s, s * o.c + c * o.s}; }
};
Turn turnBy(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

// A turn repeated: t^k.
Turn power(Turn t, int k)
{
    Turn out;
    for (int i = 0; i < k; ++i)
        out = out * t;
    return out;
}

// The best sample of each extreme, N terms, or with N = 0 any number: with
// their count known when compiled the phases stay in registers. With
// `more`, the few best of each are kept there too. A lane's samples are
// looked at one by one only where one of them may beat the best (or the
// few best) so far, so the samples are taken in order as one at a time.
// With `windows` over 1 (even steps only), [lo, hi] is the first of that
// many stretches, each `apart` from the one before, all sampled alike.
// Inlined into each of its callers below, which are compiled for four
// lanes and, with 256-bit vectors, for eight.
template <std::size_t kLanes, std::size_t N, Spacing spacing, bool keepMore>
[[gnu::always_inline]] inline Samples sweep(std::span<const SineTerm> terms, double lo, double hi, double n,
                                            Candidates *more, double windows, double apart)
{
    using Lanes = typename Width<kLanes>::Lanes;
    using Row = std::conditional_t<N == 0, std::vector<Lanes>, std::array<Lanes, N>>;
    const std::size_t count = N == 0 ? terms.size() : N;
    // each term's amplitude, the sine and cosine of its phase in each lane,
    // and those of its turn from a lane's sample to its next, over the
    // longer and the shorter of two such turns off the beat
    Row amp{}, sj{}, cj{}, cl{}, sl{}, cs{}, ss{};
    if constexpr (N == 0)
        for (Row *r : {&amp, &sj, &cj, &cl, &sl, &cs, &ss})
            r->resize(count);
    // each term's phase at the start of the next window, its turn from one
    // window to the next, and over a step
    using Turns = std::conditional_t<N == 0, std::vector<Turn>, std::array<Turn, N>>;
    Turns next{}, jump{}, over{};
    if constexpr (N == 0)
        for (Turns *t : {&next, &jump, &over})
            t->resize(count);
    const double step = (hi - lo) / n;
    constexpr bool offBeat = spacing == Spacing::offBeat;
    // From one sample to the next the time grows by 1 + up or by up steps;
    // from a lane's sample to its next, kLanes samples on, by kLanes + up4
    // or kLanes + up4 - 1: `longs` turns of 1 + up and the rest of up, or
    // one fewer of 1 + up.
    constexpr double up = offBeat ? std::numbers::phi - 1 : 0;
    const double up4 = offBeat ? kLanes * up - std::floor(kLanes * up) : 0;
    const int longs = int(std::round(double(kLanes) * (1 - up) + up4));
    Lanes offset{}; // each lane's first sample, beyond its even step
    for (std::size_t l = 1; l < kLanes; ++l)
        offset[l] = offBeat ? double(l) * up - std::floor(double(l) * up) : 0;
    // Amplitudes in single precision as shares of the largest, so that
    // neither 1e300 px nor 1e-300 px leaves its range.
    double largest = 0;
    for (std::size_t i = 0; i < count; ++i)
        largest = std::max(largest, std::abs(terms[i].amp));
    const double unit = largest > 0 && std::isfinite(largest) ? largest : 1;
    for (std::size_t i = 0; i < count; ++i) {
        const SineTerm &k = terms[i];
        amp[i] = Lanes{} + float(k.amp / unit);
        // The lanes' first samples and their turns, from the turns over
        // one step and the longer and shorter one off the beat.
        const Turn longer = turnBy(k.angular * (step * (1 + up))), shorter = turnBy(k.angular * (step * up));
        next[i] = turnBy(k.angular * lo + k.phase);
        jump[i] = windows > 1 ? turnBy(k.angular * apart) : Turn{};
        over[i] = longer;
        Turn at = next[i];
        for (std::size_t l = 0; l < kLanes; ++l) {
            sj[i][l] = float(at.s);
            cj[i][l] = float(at.c);
            at = at * (offset[l] + up < 1 ? longer : shorter);
        }
        const Turn far = power(longer, longs) * power(shorter, int(kLanes) - longs);
        const Turn near = power(longer, longs - 1) * power(shorter, int(kLanes) - longs + 1);
        cl[i] = Lanes{} + float(far.c);
        sl[i] = Lanes{} + float(far.s);
        cs[i] = Lanes{} + float(near.c);
        ss[i] = Lanes{} + float(near.s);
    }
    Samples out{-INFINITY, lo, INFINITY, lo};
    double top = 0, bottom = 0; // j + offset of each, in steps
    const double last = offBeat ? n - 1 : n;
    // the few best of each, best first: value and j + offset
    std::array<double, kCandidates> tops, topAt{}, bottoms, bottomAt{};
    tops.fill(-INFINITY);
    bottoms.fill(INFINITY);
    for (double window = 0; window < windows; ++window) {
        if (window > 0)
            for (std::size_t i = 0; i < count; ++i) {
                next[i] = next[i] * jump[i];
                Turn at = next[i];
                for (std::size_t l = 0; l < kLanes; ++l) {
                    sj[i][l] = float(at.s);
                    cj[i][l] = float(at.c);
                    at = at * over[i];
                }
            }
        // the window's first step, in steps from lo
        const double first = window * apart / step;
        for (double j0 = 0; j0 <= last; j0 += kLanes) {
            Lanes v{};
#pragma GCC unroll 4
            for (std::size_t i = 0; i < count; ++i)
                v = amp[i] * sj[i] + v;
            const double above = keepMore ? (more->side < 0 ? INFINITY : tops.back()) : out.top;
            const double below = keepMore ? (more->side > 0 ? -INFINITY : bottoms.back()) : out.bottom;
            const auto beyond = (v > float(above)) | (v < float(below));
            const bool any = anyOf(beyond);
            for (std::size_t l = 0; any && l < kLanes && j0 + double(l) <= last; ++l) {
                const double x = v[l], at = first + j0 + double(l) + offset[l];
                if (x > out.top) {
                    out.top = x;
                    top = at;
                }
                if (x < out.bottom) {
                    out.bottom = x;
                    bottom = at;
                }
                if constexpr (keepMore) {
                    const auto keep = [&](auto &values, auto &when, auto better) {
                        if (!better(x, values.back()))
                            return;
                        std::size_t i = kCandidates - 1;
                        for (; i > 0 && better(x, values[i - 1]); --i) {
                            values[i] = values[i - 1];
                            when[i] = when[i - 1];
                        }
                        values[i] = x;
                        when[i] = at;
                    };
                    keep(tops, topAt, std::greater<>());
                    keep(bottoms, bottomAt, std::less<>());
                }
            }
            Lanes c{}, s{};
            const auto longer = offset + float(up4) < 1;
            if constexpr (offBeat)
                offset = longer ? offset + float(up4) : offset + float(up4) - 1;
#pragma GCC unroll 4
            for (std::size_t i = 0; i < count; ++i) {
                if constexpr (offBeat) {
                    c = longer ? cl[i] : cs[i];
                    s = longer ? sl[i] : ss[i];
                } else {
                    c = cl[i];
                    s = sl[i];
                }
                const Lanes sn = sj[i] * c + cj[i] * s;
                cj[i] = cj[i] * c - sj[i] * s;
                sj[i] = sn;
            }
        }
    }
    out.top *= unit;
    out.bottom *= unit;
    const double end = hi + (windows - 1) * apart;
    out.topT = std::min(lo + top * step, end);
    out.bottomT = std::min(lo + bottom * step, end);
    if constexpr (keepMore) {
        more->count = 0;
        for (std::size_t i = 0;
             i < kCandidates && (more->side < 0 || tops[i] > -INFINITY) && (more->side > 0 || bottoms[i] < INFINITY);
             ++i) {
            more->topT[i] = std::min(lo + topAt[i] * step, hi);
            more->bottomT[i] = std::min(lo + bottomAt[i] * step, hi);
            more->top[i] = tops[i] * unit;
            more->bottom[i] = bottoms[i] * unit;
            more->count = i + 1;
        }
    }
    return out;
}

template <std::size_t kLanes, Spacing spacing, bool keepMore>
[[gnu::always_inline]] inline Samples sampleSpacedAs(std::span<const SineTerm> terms, double lo, double hi,
                                                     double n, Candidates *more, double windows, double apart)
{
    switch (terms.size()) {
    case 1:
        return sweep<kLanes, 1, spacing, keepMore>(terms, lo, hi, n, more, windows, apart);
    case 2:
        return sweep<kLanes, 2, spacing, keepMore>(terms, lo, hi, n, more, windows, apart);
    case 3:
        return sweep<kLanes, 3, spacing, keepMore>(terms, lo, hi, n, more, windows, apart);
    default:
        return sweep<kLanes, 0, spacing, keepMore>(terms, lo, hi, n, more, windows, apart);
    }
}

template <Spacing spacing, bool keepMore>
Samples sampleNarrow(std::span<const SineTerm> terms, double lo, double hi, double n, Candidates *more,
                     double windows, double apart)
{
    return sampleSpacedAs<4, spacing, keepMore>(terms, lo, hi, n, more, windows, apart);
}

template <Spacing spacing, bool keepMore>
[[gnu::target("avx2")]] Samples sampleWide(std::span<const SineTerm> terms, double lo, double hi, double n,
                                           Candidates *more, double windows, double apart)
{
    return sampleSpacedAs<8, spacing, keepMore>(terms, lo, hi, n, more, windows, apart);
}

template <Spacing spacing, bool keepMore>
Samples sampleSpaced(std::span<const SineTerm> terms, double lo, double hi, double n, Candidates *more,
                     double windows = 1, double apart = 0)
{
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide ? sampleWide<spacing, keepMore>(terms, lo, hi, n, more, windows, apart)
                : sampleNarrow<spacing, keepMore>(terms, lo, hi, n, more, windows, apart);
}

} // namespace

Samples sample(std::span<const SineTerm> terms, double lo, double hi, double n, Spacing spacing, Candidates *more)
{
    sumsEvaluated += std::uint64_t(spacing == Spacing::even ? n + 1 : n);
    if (spacing == Spacing::even)
        return more ? sampleSpaced<Spacing::even, true>(terms, lo, hi, n, more)
                    : sampleSpaced<Spacing::even, false>(terms, lo, hi, n, nullptr);
    return sampleSpaced<Spacing::offBeat, false>(terms, lo, hi, n, nullptr);
}

Samples sampleWindows(std::span<const SineTerm> terms, double lo, double length, double n, double windows,
                      double apart)
{
    sumsEvaluated += std::uint64_t((n + 1) * std::max(windows, 1.0));
    return sampleSpaced<Spacing::even, false>(terms, lo, lo + length, n, nullptr, std::max(windows, 1.0), apart);
}

} // namespace velmora::waves
