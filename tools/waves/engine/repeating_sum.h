#pragma once

// A sum of sines whose frequencies are all whole multiples of one
// frequency F0 (a wave and its harmonics, the odd terms of a square wave,
// 1,000 and 1,024 Hz as 125 and 128 times 8 Hz) repeats every 1 / F0, and
// over any stretch of that period or more takes the least and the greatest
// it takes over one period. Its many stretches, the columns of a picture,
// need that one period searched once.
//
// Units as in sine_range.h: time in seconds, angular frequency in radians
// per second, heights in the amplitudes' unit.

#include "tools/waves/engine/sine_range.h"

#include <span>
#include <vector>

namespace velmora::waves {

// The least time after which every term repeats, 2 pi / w0, where each
// term's |angular| is a whole multiple n w0 within a trillionth, and the
// fastest at most kFillingTurns w0; 0 where no such w0 is. Terms of no
// amplitude, or too small to move the sum in double precision, and
// constant terms do not count.
double commonPeriod(std::span<const SineTerm> terms);

// The ranges of one sum over many stretches, each as sineSumRange gives it
// within the same `tolerance` and `enough`. Over a stretch of a common
// period or more, however many periods of its terms that holds, the least
// and greatest over one period, searched once in stretches of
// kFinelySampledTurns periods of the fastest term at most, are reported at
// their times moved by whole periods into the stretch, each with the sum's
// own value there: the terms keep their phases against one another, and
// none fills its band whatever the others do. That holds while the terms,
// whole multiples only to within a trillionth, drift from their multiples
// by less than `tolerance` in all up to the stretch's far end; a drift
// within the rounding of their angular frequencies is none. Where the
// rounding of the phases at the time moved to could move the sum by more
// than `tolerance`, the value reported is the one the period searched near
// time 0 takes, a period inside the stretch, not the sum evaluated there.
class SineSumRanges {
public:
    SineSumRanges(std::span<const SineTerm> terms, double tolerance, double enough = INFINITY);
    SineRange operator()(double t0, double t1);

private:
    std::vector<SineTerm> terms_;
    double tolerance_, enough_;
    double period_ = 0; // the common period, s; 0 where the terms have none
    double drift_ = 0;  // sum |A| |w P - 2 pi n|: how far they drift a period
    bool searched_ = false;
    SineRange one_; // over one period from time 0
    StretchMemory memory_; // the picture's own, from its first stretch on
};

} // namespace velmora::waves
