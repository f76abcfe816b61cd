#pragma once
// The steps that the single-precision sections form in float: a product, a
// square, a difference or a quotient of row values on the way to the result.
//
// Each such step is worked out in double from its operands and then rounded
// to single (num::singleStep), which for one operation gives exactly the
// float the solver has always formed, so every ordinary result keeps its
// last bit. Single cannot hold every step whose result it can hold, though:
// (2e19)² is 4e38 and infinite in float, (2e-23)² is 4e-46 and 0, so Li
// 2e19 and L 1.6e19 gave a speed of 1 for .6, and the ideal gas law's r·t·n
// of 4.06e39 an INF pressure for 2.90e9 atm. Where single would make a step infinite, zero or a denormal
// of a few digits, the step is kept in double instead, and the result is
// rounded to single once, at the hand-over. A result beyond single's range
// is still infinite there.
#include "platform/num/num.h"

#include <cmath>
#include <limits>

namespace velmora::formulas {

using num::singleStep;

// a·b as a single step of two float row values.
inline double singleProduct(double a, double b)
{
    return singleStep(a * b);
}

// a + b and a − b as single steps. A sum of two rows leaves single while the
// result it leads to need not: m₁ + m₂ of two masses of 2e38 kg is INF in
// float, and the collision's velocity came out 0 for 1. Only a sum or
// difference on the way to a result is formed so; one that is the result is
// rounded at the hand-over as before.
inline double singleSum(double a, double b)
{
    return singleStep(a + b);
}
inline double singleDifference(double a, double b)
{
    return singleStep(a - b);
}

// √(square + term), the root of a difference of squares that is 0 by hand
// where a body turns: at the top of a flight, where a braking body just
// stops, a speed from rest. square is a row squared in single, term a product
// of rows in double, and size the sum of the magnitudes whose rounding reaches
// the radicand: square + |term| where the term's rows are typed values, the
// rows' own sizes where a difference of two rows enters the term.
//
// Every row is a typed decimal rounded to single, so a radicand that is 0 by
// hand comes out up to about three 2⁻²⁴ of size either side of 0 (19.6² −
// 2·9.8·19.6 is −1.1e-5), and the root of a negative one showed "--", "never
// reached", at the top of a textbook throw; where the rounding fell the other
// way the root magnified it into a speed, ".01" m/s at the top of a 16.464 m/s
// throw. A radicand within two units of single precision of size of 0, on
// either side, is that 0; one further below keeps its root of a negative, and
// one further above keeps its bits. Rounding the two terms to single again is
// not enough: the rows' own rounding leaves them a unit apart at 8.82 m/s,
// 9.8 m/s² and 3.969 m, the top after 0.9 s.
inline double rootWithinRounding(double square, double term, double size)
{
    const double radicand = square + term;
    if (std::isfinite(radicand)
        && std::fabs(radicand) <= 2.0 * static_cast<double>(std::numeric_limits<float>::epsilon()) * size)
        return 0.0;
    return std::sqrt(radicand);
}

} // namespace velmora::formulas
