#pragma once
// Sine, cosine and tangent of an angle typed in degrees. Every section keeps
// its own degree factor (a little short of pi/180), and every angle goes
// through that factor and the library function as it always has, except the
// nonzero whole multiples of 90 degrees: there the factor's shortfall would
// turn cos 90º or sin 180º into a tiny non-zero number (2.6e-12 of a flux that
// is 0) and tan 90º into 3.8e13 (a cotangent of 1e-13 for 0), so the exact
// value is used: 0, 1 or -1, and for the tangent of an odd multiple of 90 the
// infinity with the sign of the sine (tan 90º = INF, tan 270º = -INF, as the
// button calculator gives).
#include "platform/num/num.h"

namespace velmora::formulas {

// sin θ with θ in degrees; factor converts degrees to radians.
inline double sinDegrees(double degrees, double factor)
{
    return num::sinDegrees(degrees, degrees * factor);
}

// cos θ with θ in degrees; factor converts degrees to radians.
inline double cosDegrees(double degrees, double factor)
{
    return num::cosDegrees(degrees, degrees * factor);
}

// tan θ with θ in degrees; factor converts degrees to radians.
inline double tanDegrees(double degrees, double factor)
{
    return num::tanDegrees(degrees, degrees * factor);
}

} // namespace velmora::formulas
