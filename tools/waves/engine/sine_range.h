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
// order the terms are given; so the reported least and greatest are values
// the sum really takes, short of the true ones by at most the tolerance
// asked for while the fastest term turns up to 16 periods in the stretch.
// Beyond that the search starts from samples a thirty-second of a period
// apart (1024 at most), and from about 32 periods on may fall a few
// percent short. Where a term turns faster than those samples follow, the
// sum is sampled instead at uneven times no wave keeps in step with (2048
// at most), so that samples falling on one phase of a wave all through
// the stretch leave it no further short. Where even those are sparser than
// a thirty-second of a period of the fastest term, or three or more terms
// turn that fast, and a bound still leaves room a few percent beyond what
// was found (each term at its greatest, a pair that keeps its phases at
// the greatest it reaches, the greatest of the envelope of close
// frequencies with the other terms at theirs, or that of terms that turn
// nearly whole multiples of one frequency), the sum is sampled again at
// every crest (for the least, every trough) of the fastest and searched
// around the best of those, which also sees the swell of beats and where
// samples off the beat fell in step; where the fastest keeps its phase
// against another term (turns nearly p and q times one frequency), at
// every crest of the two together instead, once a period of that
// frequency, however fast they turn, and before the sparse samples,
// which run only where a bound then still leaves room. A lone such term
// (or such a pair) is first searched within its period of where the
// slower terms peak. Where the only terms that turn that fast are close
// frequencies that beat, beside terms of a few periods or less, the sum
// is first searched where their envelope and the slower terms together
// are greatest; that envelope plus the slower terms bounds the sum at
// every moment, and where that bound, sampled and bounded between samples
// by its slope and bend, nowhere lies a few percent above what was found,
// nothing else runs. Terms that turn nearly
// whole multiples of one frequency, a wave and its harmonics a little out
// of tune or waves in step with the samples, are sampled over one period
// of that frequency at a few moments across the stretch, and where their
// bound lies within a few percent of the best of those samples, that is
// taken without further search. A term of 4096 periods or more in the
// stretch (to within a billionth, whatever the rounding of the stretch) is
// taken to reach its crest and its trough wherever the rest of the sum
// stands, its phase against the rest turning all through the stretch,
// unless it keeps its phase against another term (turns nearly a simple
// ratio of its frequency, so that their sum may stay more than a few
// percent short of their amplitudes): the range of the rest is widened
// by its amplitude, after the terms of one frequency are added as
// phasors, so waves that cancel stay cancelled. Such terms of
// several close frequencies beat: together they reach only the greatest of
// their envelope |sum P e^(i w t)| over the stretch, which is searched like
// the rest (its square is a sum of sines of the differences of their
// frequencies), so the band pinches where they cancel. A slower term
// nearer in frequency to one of them than to standing still beats with it
// and joins them in that envelope. Groups of them whose frequencies differ
// by thousands of periods in the stretch add their envelopes' greatest, as
// lone terms add their amplitudes. Beside a rest that changes too, the rest's extreme and the
// envelope's greatest are added although they may fall at different times
// in the stretch: never short, and over by at most the lesser of their
// changes across it. Such a widened extreme is no value of the sum at its
// time, so it is always reported at a time strictly inside the stretch
// (within one period of the slowest such term of where the rest takes its
// extreme, or with no rest of where the envelope is greatest), never at an
// end, where a caller holds the sum's own value.

#include <cmath>
#include <cstdint>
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

// How many times the range search has evaluated a sum in this thread (a
// sample, however it is taken, counts once): the work of a stretch, which
// its tests hold within a bound however fast the terms turn.
std::uint64_t sumEvaluations();

} // namespace velmora::waves
