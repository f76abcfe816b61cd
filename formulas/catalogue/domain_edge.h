#pragma once
// Quotients that lie exactly at the edge of their function's domain by hand:
// the sine of a 45º range (g·∆x = vi²), the cosine of a flat incline (N = m·g),
// a sum of reciprocals that is 0 because the other resistors already make up
// the total. Each row is rounded once when it is read, and each product once
// as it is formed, so the quotient comes out a few units of the rows'
// precision to either side: 16.8 m/s, 9.8 m/s² and 28.8 m gave
// g·∆x / vi² = 1 + 1.1e-7 and an arcsine of no number ("--" for 45.00), and
// 9.1, 9.8, 8.45 gave 1 − 9.2e-8 and 44.99. Such a quotient is taken as the
// edge itself. A quotient truly past the edge (a range longer than vi²/g)
// is farther out than that rounding and keeps its no-number result.
#include <cfloat>
#include <cmath>

namespace velmora::formulas {

// The most a quotient of a few rows (each rounded once, each product once)
// lies from its value by hand, in the rows' own precision: a handful of
// units, here four units in the last place of 1.
inline constexpr double kSingleRowsRounding = 4.0 * FLT_EPSILON;  // 4.8e-7
inline constexpr double kDoubleRowsRounding = 4.0 * DBL_EPSILON;  // 8.9e-16

// The argument of an arcsine or arccosine: ±1 where it lies within `rounding`
// of ±1, on either side; anything else, NaN and the infinities included, as
// it came.
inline double unitEdge(double quotient, double rounding)
{
    if (std::fabs(std::fabs(quotient) - 1.0) <= rounding)
        return std::copysign(1.0, quotient);
    return quotient;
}

} // namespace velmora::formulas
