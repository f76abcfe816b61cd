#pragma once

// The sum of sines sampled many times over a stretch, for the range search
// (sine_range.cpp) to start from: the best sample of each extreme, and
// where asked the few best. Units as in sine_range.h.

#include "tools/waves/engine/sine_range.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace velmora::waves {

// Every evaluation of a sum in this thread, however it is taken: what
// sumEvaluations reports.
inline thread_local std::uint64_t sumsEvaluated = 0;

// The best sample of each extreme: the greatest and the least value found,
// and when.
struct Samples {
    double top = -INFINITY, topT = 0;
    double bottom = INFINITY, bottomT = 0;
};

// When the two best samples of each extreme were taken, best first: samples
// a period of a fast term apart see the other terms at whatever phase they
// stand then, and the best of them need not lie beside the true extreme.
inline constexpr std::size_t kCandidates = 2;
// With `side` +1 only the greatest are looked for, with -1 only the least,
// which spares looking at the samples that only the other side would keep.
struct Candidates {
    std::array<double, kCandidates> topT{}, bottomT{};
    std::array<double, kCandidates> top{}, bottom{}; // their values
    std::size_t count = 0;
    int side = 0;
};

// How the samples of a stretch lie.
enum class Spacing {
    // n + 1 samples, from lo to hi, a step of (hi - lo) / n apart.
    even,
    // n samples from lo, the j-th beyond the j-th even step by the
    // fractional part of j (phi - 1) of a step: times that no wave keeps in
    // step with. A wave that turns a whole or half number of periods a step,
    // which the even samples see at one or two phases only, is seen here at
    // every phase, spread as evenly as the golden ratio spreads its
    // multiples; and so are two waves whose frequencies differ by such a
    // number.
    offBeat,
};

// The best sample of each extreme of the sum over [lo, hi], n steps; with
// `more` (even steps only), the two best of each there too. The samples
// only choose where to search, and the search reports the sum's own values:
// they are taken four at once in single precision, each term's phase carried
// by rotations, within a few millionths of the amplitudes of the sum.
Samples sample(std::span<const SineTerm> terms, double lo, double hi, double n, Spacing spacing = Spacing::even,
               Candidates *more = nullptr);

// The same, evenly, over `windows` stretches of `length`, the first from lo
// and each `apart` from the one before: a few periods of a sum spread over
// a long stretch, taken for the cost of sampling them side by side.
Samples sampleWindows(std::span<const SineTerm> terms, double lo, double length, double n, double windows,
                      double apart);

} // namespace velmora::waves
