#pragma once
// Sine, cosine and tangent of an angle typed in degrees. Every section keeps
// its own degree factor (a little short of pi/180), and every angle goes
// through that factor and the library function as it always has, except the
// nonzero whole multiples of 90 degrees: there the factor's shortfall would
// turn cos 90º or sin 180º into a tiny non-zero number (2.6e-12 of a flux that
// is 0), so the exact 0, 1 or -1 is used. The tangent there is sin/cos of
// those exact values: 0 at the half turns, and at the odd quarter turns the
// infinity with the sign of the sine (tan 90º = INF, tan 270º = -INF, as the
// button calculator gives), so that the cotangent vx = vy / tan θ is exactly 0
// where the factor would leave tan 90º at 3.8e13.
#include <cmath>
#include <limits>

namespace velmora::formulas {

// 0..3 for a nonzero whole multiple of 90 degrees (the quarter turns modulo a
// full turn), -1 for any other angle, zero, infinities and NaN included.
// A double that is a multiple of 90 divides by 90 exactly, so no rounding
// can misplace a large angle.
inline int quarterTurns(double degrees)
{
    if (degrees == 0.0 || !std::isfinite(degrees) || std::fmod(degrees, 90.0) != 0.0)
        return -1;
    double turns = std::fmod(degrees / 90.0, 4.0);
    if (turns < 0.0)
        turns += 4.0;
    return static_cast<int>(turns);
}

// sin θ with θ in degrees; factor converts degrees to radians.
inline double sinDegrees(double degrees, double factor)
{
    switch (quarterTurns(degrees)) {
    case 0: case 2: return 0.0;
    case 1: return 1.0;
    case 3: return -1.0;
    default: return std::sin(degrees * factor);
    }
}

// cos θ with θ in degrees; factor converts degrees to radians.
inline double cosDegrees(double degrees, double factor)
{
    switch (quarterTurns(degrees)) {
    case 0: return 1.0;
    case 1: case 3: return 0.0;
    case 2: return -1.0;
    default: return std::cos(degrees * factor);
    }
}

// tan θ with θ in degrees; factor converts degrees to radians.
inline double tanDegrees(double degrees, double factor)
{
    switch (quarterTurns(degrees)) {
    case 0: case 2: return 0.0;
    case 1: return std::numeric_limits<double>::infinity();
    case 3: return -std::numeric_limits<double>::infinity();
    default: return std::tan(degrees * factor);
    }
}

} // namespace velmora::formulas
