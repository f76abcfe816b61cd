#pragma once

// Two terms that keep their phases against each other, taken as one
// periodic part of a sum, for the range search (sine_range.cpp). Term k
// turns p times and term j q times one angular frequency w = |w_k| / p
// (lockOf, near_harmonics.h), so that their sum is
//   A_k sin(p x) + A_j sin(q x + beta),   x = w t + phi_k / p,
//   beta = phi_j - (q / p) phi_k + d t,   d = |w_j| - q w,
// each phase turned as for a positive angular frequency. beta turns less
// than 2 pi / p over a stretch where they keep their phases, and the sum's
// greatest and least over a period of x repeat every 2 pi / p of beta.
// Over a stretch of thousands of periods of w, x runs through every phase
// at each beta the stretch passes, so the pair reaches the greatest (and
// least) it takes at those betas wherever the rest of the sum stands, as a
// lone term of thousands of periods reaches its amplitude.
//
// Units as in sine_range.h: time in seconds, angular frequency in radians
// per second, heights in the amplitudes' unit. Precision: double
// throughout; each greatest and least within the range search's tolerance
// of the truth (pairReach).

#include "tools/waves/engine/near_harmonics.h"
#include "tools/waves/engine/sine_range.h"

#include <span>
#include <vector>

namespace velmora::waves {

struct LockedPair {
    SineTerm k, j; // k the faster
    Lock lock;     // k turns p times, j q times, w
    // A wave beating slowly with k (withFaster) or with j: the member and
    // it stand as one wave whose height and phase move (moving_pair.h);
    // none where its amplitude is 0.
    SineTerm with{0, 0, 0};
    bool withFaster = false;
};

// How the terms of a sum keep their phases over a stretch of `length`,
// rounded as for the columns of a picture, and worked out once for them.
// Terms of one frequency are taken as the one wave they make (a voice):
// 60 px and 5 px of 5,000 Hz in opposite phase are 55 px of it. Then:
// - `locked`: whether each term's voice keeps its phase against another
//   (phaseLocked): searched with it, not at its crest wherever the rest
//   stands;
// - `pairs`: those taken as one periodic part each. Voices joined by a lock
//   (lockOf, their phases turning up to 64 turns against each other in the
//   stretch) or by a beat (fewer turns of their difference than that; a
//   few, beside a lock in step) make a group: two locked to each other
//   alone are a pair, whose reach holds for its two waves alone; two
//   locked and a third beating with one of them, a pair whose member moves
//   with the third (`with`, moving_pair.h). Each of the pair is a voice's
//   wave; `pairOf` names each term's pair, the terms of a voice alike. A
//   pair is taken where its common frequency w turns kFillingTurns periods
//   or more in the stretch; or, drifting off their lock by a turn or more,
//   whose faster term does, where the pair reaches its greatest at each
//   beta before the terms that fill no band and its own drift move the sum
//   by a quarter of `few`; a moving pair likewise, where the fastest of its
//   three fills its band and the wave it makes moves the sum by no more
//   within half a period of w. A term locked to a third as well keeps in
//   step with the pair, which is then searched with it.
// Valid until the next call for other terms or another length.
struct Locks {
    std::vector<bool> locked;
    std::vector<LockedPair> pairs;
    std::vector<int> pairOf; // each term's pair in `pairs`, -1 for none
    double height = 0;       // the sum of the voices' heights, which no sum passes
};
const Locks &locksOf(std::span<const SineTerm> terms, double length, double few, double negligible);

// The pair's w, rad/s.
double commonAngular(const LockedPair &pair);

// A term's phase as for a positive angular frequency: A sin(-w t + phi) =
// A sin(w t + pi - phi).
double turnedPhase(const SineTerm &k);

// Whether two pairs are the same terms in the same lock: what a table kept
// for one pair is kept for.
bool samePair(const LockedPair &a, const LockedPair &b);

// The least and greatest the pair reaches over [lo, hi] wherever the rest
// stands, each within `tolerance`: over a period of x at every beta the
// stretch passes. They are worked out once for the picture, at betas
// 2 pi / (p N) apart from beta at time 0, as the stretches need them, and
// a beta between two is bounded by the nearer one's and how fast the
// greatest can change with beta, min(|A_j|, |A_k| p / q). N is as many as
// bring that within the tolerance, 1,024 at most. A drift d within the
// rounding of the angular frequencies is taken as none: 4e14 and 6e14 Hz
// are exactly 2 : 3, though 2 pi times each rounds apart by a part in 10^16.
struct PairReach {
    double least = 0, greatest = 0;
};
PairReach pairReach(const LockedPair &pair, double lo, double hi, double tolerance);

// The pair's whole table, every beta of it worked out: its greatest and
// least at beta0 + i h, i = 0 .. n - 1, over one period of beta, 2 pi / p,
// and how fast either can change with beta (`slope`, height a radian), for
// a search that walks beta through whole periods (pair_beside_term.h).
// Valid until pairReach or pairProfile is next asked of another pair or
// tolerance.
struct PairProfile {
    double beta0 = 0, h = 0, d = 0, slope = 0; // rad, rad, rad/s (pairDrift), height a radian
    std::span<const double> greatest, least;
};
PairProfile pairProfile(const LockedPair &pair, double tolerance);

// How fast beta turns, d = |w_j| - q w, rad/s: none within the rounding of
// the angular frequencies. The pair's greatest and least repeat every
// 2 pi / (p |d|) s.
double pairDrift(const LockedPair &pair);

// How fast the pair's greatest and least can change as beta turns, height
// a second: min(|A_j|, |A_k| p / q) |d|, none where d is within the
// rounding of the angular frequencies.
double reachChange(const LockedPair &pair);

// The greatest of sign x the sum over [lo, hi], within `tolerance`, by the
// range search's branch and bound (sine_range.cpp).
double greatestOver(std::span<const SineTerm> terms, double sign, double lo, double hi, double tolerance);

} // namespace velmora::waves
