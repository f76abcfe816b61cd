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

// The rounding a row carries: how far single precision may have moved the
// decimal typed into it, half the gap from |v| to the next float out.
inline double rowRounding(float v)
{
    const float m = std::fabs(v);
    const float out = std::nextafter(m, std::numeric_limits<float>::infinity());
    const double gap = std::isfinite(out) ? static_cast<double>(out) - static_cast<double>(m)
                                           : static_cast<double>(m) - static_cast<double>(std::nextafter(m, 0.0f));
    return gap / 2;
}

// The rounding a single step put on its result s: half a unit of single
// where single holds it, half a unit of double where the step was kept in
// double (singleStep).
inline double stepRounding(double s)
{
    const bool single = s != 0 && std::fabs(s) >= static_cast<double>(std::numeric_limits<float>::min())
                        && static_cast<double>(static_cast<float>(s)) == s;
    return single ? rowRounding(static_cast<float>(s)) : std::fabs(s) * std::numeric_limits<double>::epsilon() / 2;
}

// The rounding of v·v formed in single (square): the row's own, doubled by
// the square, and the square's.
inline double squareRounding(float v, double square)
{
    const double e = rowRounding(v);
    return e * (2.0 * std::fabs(static_cast<double>(v)) + e) + stepRounding(square);
}

// The rounding of x·y formed in double from two values that carry ex and ey.
inline double productRounding(double x, double ex, double y, double ey)
{
    return std::fabs(x) * ey + std::fabs(y) * ex + ex * ey;
}

// The rounding of x − y formed in single (difference): none where the two
// rows are the same number, else theirs and the step's, about a unit of the
// larger.
inline double differenceRounding(float x, float y, double difference)
{
    return x == y ? 0.0 : rowRounding(x) + rowRounding(y) + stepRounding(difference);
}

// The rounding of the radicand v² ± 2·(p − q)·a of a time at a turning
// point, v² and p − q formed in single (square, difference).
inline double turnRounding(float v, double square, float p, float q, double difference, float a)
{
    return squareRounding(v, square)
           + 2.0 * productRounding(difference, differenceRounding(p, q, difference), a, rowRounding(a));
}

// The rounding of the radicand v² ± 2·a·d of a speed through a displacement,
// v² formed in single (square) and 2·a·d in double.
inline double speedRounding(float v, double square, float a, float d)
{
    return squareRounding(v, square) + 2.0 * productRounding(a, rowRounding(a), d, rowRounding(d));
}

// √(square + term), the root of a difference of squares that is 0 by hand
// where a body turns: at the top of a flight, where a braking body just
// stops, a speed from rest. square is a row squared in single, term a product
// of rows in double, and rounding what the rows' own rounding and the single
// steps can have moved square + term by (the helpers above).
//
// Every row is a typed decimal rounded to single, so a radicand that is 0 by
// hand comes out off 0 by up to that rounding, either side (19.6² −
// 2·9.8·19.6 is −1.1e-5), and the root of a negative one showed "--", "never
// reached", at the top of a textbook throw; where the rounding fell the other
// way the root magnified it into a speed, ".01" m/s at the top of a 16.464 m/s
// throw. A radicand within that rounding of 0, on either side, is that 0;
// one further below keeps its root of a negative, and one further above keeps
// its bits. Rounding the two terms to single again is not enough: the rows'
// own rounding leaves them a unit apart at 8.82 m/s, 9.8 m/s² and 3.969 m,
// the top after 0.9 s. The allowance is the rounding these rows carry, not a
// share of their size: back at the start of a throw from 1000 m (the same
// row twice) √0.0081 is 0.09 m/s, not a top, and 15.2 m/s braking at
// 4.9 m/s² over 23.5755 m ends at .01 m/s, √(231.04 − 231.0399), not at 0.
inline double rootWithinRounding(double square, double term, double rounding)
{
    const double radicand = square + term;
    const double formed = 2.0 * std::numeric_limits<double>::epsilon() * (std::fabs(square) + std::fabs(term));
    if (std::isfinite(radicand) && std::fabs(radicand) <= rounding + formed)
        return 0.0;
    return std::sqrt(radicand);
}

} // namespace velmora::formulas
