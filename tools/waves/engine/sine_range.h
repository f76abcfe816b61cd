#pragma once

// The least and the greatest value that a sum of sines takes over a stretch
// of time, and when it takes them: what a column of the superposition
// picture must show once a wave turns through a large part of a period, or
// many periods, within the time of that one column.
//
// Units: time in seconds, angular frequency in radians per second, phase in
// radians, heights in whatever unit the amplitudes carry (pixels in the
// picture). All arithmetic is double.
//
// Precision rule: every value reported is the sum itself, evaluated at the
// time reported, A1 sin(w1 t + p1) + A2 sin(w2 t + p2) + ..., added in the
// order the terms are given, within the tolerance asked for of the truth
// while the fastest term turns up to 16 periods in the stretch, and beyond
// that a few percent short at most (2 % of the amplitudes). Where a term
// fills its band (stage 1), the rest's range is widened: never short, and
// too wide by at most what the bound it takes allows; such an extreme is no
// value of the sum at its time, so it is reported strictly inside the
// stretch (within a period of the fastest part of where the rest takes its
// extreme), never at an end, where a caller holds the sum's own value.
// Nor is one where double no longer places a crest in time: beyond about
// 10^15 radians one step of a double time turns a phase by a tenth of a
// turn or more, and the sum evaluated there is any value its terms can
// take. Where the rounding of a term's phase at the stretch's far end
// exceeds its share of the tolerance, its band comes from what is known of
// it, never from values at rounded phases: a lone term of kFillingTurns
// periods or more fills +-|A|, a locked pair its reach, unrelated terms
// their greatest and least together, a term in step with others the same
// as an unrelated one (never short), and terms in whole multiples of one
// frequency the range of their common period (repeating_sum.h).
//
// The stages, in order: what each answers, when it runs, and the most
// evaluations of the sum it takes, whatever the terms' frequencies and the
// length of the stretch (sumEvaluations counts them). Each answers and ends
// the search, or leaves what it found to the next.
// 1. Filled band: a term of 4,096 periods or more, or a locked pair of that
//    many common periods or drifting off its lock with its faster term of
//    that many (locked_pair.h), in step with no other term, widens the
//    rest's range by its reach; a few, and 1,024 pair ranges a picture.
//    Terms of one frequency are one wave to the pairs; a term beating with
//    a pair's member as few times a column as the pair may drift moves with
//    it, the pair's reach taken along the heights and phases the two pass
//    (moving_pair.h): its grid and ring once a picture, then a few dozen
//    bounds a column without evaluating the sum, or none for a column that
//    starts as one searched before. A
//    pair whose reach and the one term beside it both move over the stretch
//    is searched with it round by round of its reach (pair_beside_term.h):
//    its tables once a picture, then two lookups for each of up to 256
//    rounds and 4 x 128 sub-steps bounded, without evaluating the sum; then 6
//    evaluations.
// 2. One term left: its ends, crest and trough; 3.
// 3. Up to 16 periods of the fastest: branch and bound to the tolerance;
//    160 stretches of 1,024 samples an extreme.
// 4. Near harmonics (a term beyond 32 periods): one period of their common
//    frequency at a few moments, answers within its bound; 2,048.
// 5. Beats beside slow terms: envelope plus slow terms, answers where no gap
//    between samples leaves room; 512, then 8 x 17 and a period's search.
// 6. A fast term or pair beside slower ones: searched where those peak,
//    answers where it reaches their greatest plus its own; 32 parts.
// 7. A pair keeping its phases: the others at its crests, to the first
//    within the tolerance of their greatest; 4,096 crests (windows beyond).
// 8. Samples: 32 a period of the fastest, or off the beat beyond 32 periods,
//    searched around the best; 1,024 or 2,048, then 32 parts.
// 9. Room left beyond a few percent under a bound: stage 7 at the fastest
//    term's crests (under 4,096 periods) or a drifting pair's; 4,096 crests.
//
// A sum of whole multiples of one frequency repeats, and a picture's
// columns search one period of it once (repeating_sum.h).

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

namespace velmora::waves {

// A term of kFillingTurns periods or more in a stretch is taken to reach
// its crest and its trough wherever the rest stands (but where it keeps its
// phase against another term); counted from a
// billionth short of it, kFillingFrom, since the length of a stretch
// between two computed times comes out a few parts in 10^13 off.
inline constexpr double kFillingTurns = 4096;
inline constexpr double kFillingFrom = kFillingTurns * (1 - 1e-9);

// A stretch of up to this many periods of its fastest term is sampled
// kSamplesPerTurn times a period or more often; a longer one more sparsely.
inline constexpr double kFinelySampledTurns = 32;
inline constexpr double kSamplesPerTurn = 32;

// One term: amp sin(angular t + phase).
struct SineTerm {
    double amp = 0;     // height
    double angular = 0; // 2 pi F, radians per second (either sign)
    double phase = 0;   // radians
};

// sum of amp sin(angular t + phase) over the terms, in their order.
double sineSum(std::span<const SineTerm> terms, double t);

// How far the rounding of the terms' phases at t may move their sum:
// sum |A| |angular t + phase| 2^-52. Beyond the tolerance, sineSum at t is
// no value the sum takes there.
double phaseRounding(std::span<const SineTerm> terms, double t);

// Whether `off`, a turn or a drift worked out from angular frequencies of
// size `of` (rad/s, or rad), lies within their rounding, eight ulps of it:
// 4e14 and 6e14 Hz are exactly 2 : 3, though 2 pi times each rounds apart.
inline bool withinRounding(double off, double of)
{
    return std::abs(off) <= 8 * 0x1p-53 * of;
}

struct SineValue {
    double t = 0;     // seconds
    double value = 0; // the sum at t
};

struct SineRange {
    SineValue least, greatest;
};

// The least and greatest of the sum over t0 <= t <= t1 (either order), each
// within `tolerance` of the truth (height units). The search for the
// greatest ends once it finds a value of at least `enough`, and that for
// the least once it finds one of at most -enough: beyond the edge of a
// picture a better value would change nothing drawn.
//
// A sine's extremes over a stretch are exact: its ends and any crest or
// trough inside. A sum is sampled evenly, so finely that each sample's
// Taylor polynomial of second degree, with the third derivative's bound,
// holds the sum within the tolerance over the gap around it: the highest
// vertex of those polynomials is then within the tolerance of the
// greatest. Where that would take too many samples, the gaps whose bound
// still exceeds the best found are sampled again, the highest first.
SineRange sineSumRange(std::span<const SineTerm> terms, double t0, double t1, double tolerance,
                       double enough = INFINITY);

// What the search of one stretch passes on to the next of the same
// picture, taken in the picture's order: a moving pair's searches, where
// the last stretch ended, the periods already searched, and whether the
// envelope's bound or a period at a time is taken (moving_pair.h). A
// picture's stretches share one (SineSumRanges holds it), so that what a
// picture draws depends on its own stretches alone, never on the pictures
// drawn before it; a lone call of sineSumRange starts from a fresh one.
// Tables that are functions of their keys alone, bit for bit, may still be
// kept from one picture to the next.
class StretchMemory {
public:
    StretchMemory();
    ~StretchMemory();
    StretchMemory(StretchMemory &&) noexcept;
    StretchMemory &operator=(StretchMemory &&) noexcept;

    struct Kept; // moving_pair.cpp
    Kept &kept();

private:
    std::unique_ptr<Kept> kept_;
};

// sineSumRange for a stretch of a picture whose earlier stretches searched
// with `memory`.
SineRange sineSumRange(std::span<const SineTerm> terms, double t0, double t1, double tolerance, double enough,
                       StretchMemory &memory);

// How many times the range search has evaluated a sum in this thread (a
// sample, however it is taken, counts once): the work of a stretch, which
// its tests hold within a bound however fast the terms turn.
std::uint64_t sumEvaluations();

} // namespace velmora::waves
