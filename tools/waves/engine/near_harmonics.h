#pragma once

// Sums whose terms turn nearly whole multiples of one frequency, and a
// bound on their greatest and least over a stretch of many periods of it,
// for the range search (sine_range.cpp). Units as in sine_range.h.

#include "tools/waves/engine/sine_range.h"

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace velmora::waves {

// The columns of a picture are stretches of one length, give or take a few
// parts in 10^13, of one sum: a choice made for a column is made for a
// length rounded to 30 bits, so that it is the same for all of them,
// whichever is searched first, and kept while the terms are bit for bit
// the same.
double columnLength(double length);
// Bit for bit: 0 and -0 compare equal, but a phase of -0 may turn a sign
// that a table then keeps.
inline bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
bool sameTerms(std::span<const SineTerm> a, std::span<const SineTerm> b);

// Terms that turn nearly whole multiples n_i of one angular frequency w0:
// a wave and its harmonics, a little out of tune, or waves in step with
// the samples of a column, which are such multiples of a twelfth of 1,024
// periods a column. With d_i = |w_i| - n_i w0 their drifts, the sum is
// f(t) = H(t, t), H(x, tau) = sum A_i sin(n_i w0 x + p_i + d_i tau), which
// repeats every period P of w0 in x and changes slowly in tau. Sampled over
// one period at each of m + 1 moments evenly across the stretch, S samples
// a period, the samples hold every phase of H at those moments, and
//   f <= the greatest sample + e + drift P + M2 (P / S)^2 / 8 + Q (L / m)^2 / 8
// over the whole stretch L: e for the samples' single precision; drift =
// sum |A_i d_i|, for a sample's tau lying within a period of its moment;
// M2 = sum |A_i| (n_i w0)^2, between samples a period apart; and Q = sum
// |A_i| d_i^2, between moments, where each phase of H is at most that far
// above the greater of its values at the moments either side. The same
// holds for the least. So where the greatest sample lies within `few` of
// that bound, it is the sum's greatest within `few`, and no other search
// need run; elsewhere the bound still stops the searches that cannot find
// more. The range search samples `in` so, over m + 1 windows of a period
// (sampleWindows). Chosen: the w0 that takes the fewest samples, within 2,048 a
// stretch, to bring the bound within half of `few` of the samples; the
// drift of the sum of the terms' amplitudes is least at some w0 = |w_k| / n
// (it is a sum of |.| of lines in w0), so those are the ones tried. `parts`
// is m, 0 where no w0 will do.
//
// Where no w0 will do for all the terms, those of them that drift less
// than half a period over the stretch from multiples, two or more and not
// all of one (whose beats their envelope bounds), are bounded so, within
// 1,024 samples, and the rest added at their greatest there: 2,560 and 512
// periods a column beside 101.8 reach the greatest of the first two plus
// the third's amplitude, no more. Only a bound then, `in` the terms
// sampled.
struct Harmonics {
    double w0 = 0, parts = 0, samples = 0, slack = INFINITY;
    double single = 0, drift = 0, m2 = 0, q = 0; // the parts of the slack
    std::vector<SineTerm> in, out;
    bool all = true; // no term left out
};

// The choice for the stretch from lo to hi, where `few` is how far short of
// its greatest or least the sum's range may be found.
Harmonics nearHarmonics(std::span<const SineTerm> terms, double lo, double hi, double few);

// Whether term k keeps its phase against another of `terms` (one of a
// different frequency, and more than `negligible` high) over a stretch of
// `length`, so that their sum may stay more than `few` short of the sum of
// their amplitudes there: where they turn nearly p and q times one
// frequency, p and q whole, unequal and each up to the greatest multiple
// tried above, q theta_k - p theta_j turns less than a whole turn in the
// stretch. Then k reaches its crest only where the other stands at one
// phase, and their sum comes no nearer the sum of their amplitudes than it
// does over one period of that frequency, however many the stretch holds.
bool phaseLocked(const SineTerm &k, std::span<const SineTerm> terms, double length, double few, double negligible);

// How term k keeps its phase against term j, as phaseLocked asks it: k
// turns nearly p times, and j q times, one frequency (p / q in lowest
// terms, since the least q is taken); p = q = 0 where they keep none.
// With `turns`, q theta_k - p theta_j may turn less than that many whole
// turns in the stretch: a pair drifting off its lock.
struct Lock {
    double p = 0, q = 0;
};
Lock lockOf(const SineTerm &k, const SineTerm &j, double length, double few, double negligible, double turns = 1);

} // namespace velmora::waves
