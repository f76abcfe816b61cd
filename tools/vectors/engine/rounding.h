#pragma once

// How far a sum formed in single precision may lie from the sum of the
// numbers it adds, and when such a sum counts as 0: the one rule by which the
// vector calculator's resultant and the visual adder's overall vector (and
// its pointer's steps from a head that additions laid out) tell vectors that
// cancel from a small vector.
//
// Precision: the terms and the sums are singles; the bounds are doubles, to
// first order in the unit roundoff u of single precision. A term's own
// rounding is what its caller knows of it (u·|term| for a number typed and
// rounded once to single); each addition adds at most u·|sum|.

#include <cmath>
#include <limits>

namespace velmora::vectors {

// Unit roundoff of single precision: a value rounded to single is off by at
// most u times itself.
inline constexpr double kUnitRoundoff = std::numeric_limits<float>::epsilon() / 2;

// The rounding of one addition sum = previous + term in single: at most
// u·|sum|, and none for a term of 0, which leaves the sum as it was.
inline double additionRounding(float term, float sum)
{
    return term != 0 ? kUnitRoundoff * std::fabs(double(sum)) : 0;
}

// Whether a value no larger than twice the bound on its rounding (the factor
// covering the higher-order terms and the double-precision steps) could be
// that rounding alone. An unbounded rounding proves nothing.
inline bool withinRounding(double value, double rounding)
{
    return std::isfinite(rounding) && std::fabs(value) <= 2 * rounding;
}

// A sum within its rounding has a sign and a direction of noise: it counts as 0.
inline float settledSum(float sum, double rounding)
{
    return withinRounding(sum, rounding) ? 0.0f : sum;
}

// A sum of singles accumulated in single from 0, with the bound on its
// rounding: each term brings its own and each addition its u·|sum|.
struct SingleSum {
    float value = 0;
    double rounding = 0;

    void add(float term, double termRounding)
    {
        value = value + term;
        rounding += termRounding + additionRounding(term, value);
    }
    float settled() const { return settledSum(value, rounding); }
};

} // namespace velmora::vectors
