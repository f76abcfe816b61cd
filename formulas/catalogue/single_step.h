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

} // namespace velmora::formulas
