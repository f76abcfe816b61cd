#pragma once

// How far a sum formed in single precision may lie from the sum of the
// numbers it adds, and when such a sum counts as 0: the one rule by which the
// vector calculator's resultant and the visual adder's overall vector (and
// its pointer's steps from a head that additions laid out) tell vectors that
// cancel from a small vector.
//
// Precision: the terms and the sums are singles; the bounds are doubles. Each
// axis carries its own bound and counts only the rounding that happened on
// it: a term brings the rounding its caller knows of (none for a number that
// single holds exactly, a typed 50000 or a component on an axis), and an
// addition brings its own error, which double holds exactly. A bound that
// counted u·|sum| at every addition would take 0.01 beside 50000 and −50000
// for rounding.

#include <cmath>
#include <limits>

namespace velmora::vectors {

// Unit roundoff of single precision: a value rounded to single is off by at
// most u times itself.
inline constexpr double kUnitRoundoff = std::numeric_limits<float>::epsilon() / 2;

// A bound on how far the x and y of a vector, a head or a sum may lie from
// their values by hand, one for each axis.
struct Rounding {
    double x = 0, y = 0;
};

// How far a double moves when it is rounded to single: 0 where single holds
// it. Past the largest single the rounding is unbounded.
inline double singleRounding(double exact)
{
    // Where the x and y of a vector are paired into one vector register, GCC
    // 12 dropped this round trip and gave 0 for every value: the build
    // switches that pairing off (CMakeLists.txt), and
    // NumText.APairOfRoundTripsThroughSingleIsKept fails without it.
    const float rounded = static_cast<float>(exact);
    return std::fabs(double(rounded) - exact);
}

// How far a value moves when it is rounded to single, as a share of the
// single it becomes: a product or a quotient with that single lies off its
// value by hand by this share of itself. 0 where single holds the value (a
// unit length of 1, 0.5 or 2), and for a value that becomes 0, through which
// everything is 0 exactly; unbounded past the largest single.
inline double singleRoundingShare(double exact)
{
    const float rounded = static_cast<float>(exact);
    if (rounded == 0)
        return 0;
    if (!std::isfinite(rounded))
        return std::numeric_limits<double>::infinity();
    return singleRounding(exact) / std::fabs(double(rounded));
}

// The error of one addition sum = previous + term in single, |previous +
// term − sum|. The exact sum of two singles may need more digits than double
// has (1e30 + 1e-30), so it is split into its double and the remainder of
// that (Knuth's two-sum), each exact. 0 where single adds exactly.
inline double additionRounding(float previous, float term, float sum)
{
    const double a = previous, b = term;
    const double s = a + b;
    const double bb = s - a;
    const double lost = (a - (s - bb)) + (b - bb); // a + b = s + lost, exactly
    return std::fabs(s - double(sum)) + std::fabs(lost);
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

// A sum of singles accumulated in single from 0 along one axis, with the
// bound on its rounding: each term brings its own and each addition its error.
struct SingleSum {
    float value = 0;
    double rounding = 0;

    void add(float term, double termRounding)
    {
        const float previous = value;
        value = value + term;
        rounding += termRounding + additionRounding(previous, term, value);
    }
    float settled() const { return settledSum(value, rounding); }
};

} // namespace velmora::vectors
