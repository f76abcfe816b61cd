#pragma once

// What one solve of a force scenario shows: the main result line (or a
// warning) and the up to three secondary lines under it. Every number is a
// single-precision result put through the mask "-#.00", or through the small
// form where the mask would keep one significant digit or none (shown), and
// a typed value shown again keeps the mask's text (echoed); the solutions keep
// the single/double steps of each formula as the scenario files say, except
// that a single-precision product or sum that single precision cannot hold
// is kept in double (singleProduct, singleSum).
//
// A line a solution does not write is left as the window shows it; the
// acceleration line carries the style it is written in (or none, keeping the
// previous style).

#include "platform/num/num.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace velmora::forces {

// The seven input rows as read from their fields, single precision.
using Rows = std::array<float, 7>;

// Two blocks on one rope (scenarios E to I): the numbers behind the shown
// texts, each rounded once to single precision.
struct RopeMotion {
    float a = 0; // acceleration in the scenario's assumed sense, m/s²
    float T = 0; // the rope's tension, N
};

// How the main result line is styled before its text is set.
enum class Style {
    Keep,    // size and colour stay as the previous solve left them
    Result,  // text size 20, black
    Warning, // text size 14, red
};

struct Solution {
    Style style = Style::Keep;
    std::optional<std::string> accel;            // nullopt: not written
    std::array<std::optional<std::string>, 3> sub; // the secondary lines; nullopt: not written
    bool showSub1 = false;                       // the solution makes the first secondary line visible
    int subWarning = -1; // the secondary line (0 to 2) that holds a warning, drawn in the warning style; the
                         // other written lines are drawn in the layout's style
};

// A block whose normal force is below zero has left its surface: no friction
// acts on it, kinetic or static, so µ·N cannot turn into a push.
inline float frictionOnSurface(double normal, float mu)
{
    return normal < 0 ? 0.0f : mu;
}

// True where single precision holds v with all its digits: 0, or a
// magnitude from 1.2e-38 to 3.4e38.
inline bool fitsSingle(double v)
{
    const double m = std::fabs(v);
    return m == 0 || (m >= std::numeric_limits<float>::min() && m <= std::numeric_limits<float>::max());
}

// x·y rounded to single precision, as the scenarios form a weight m·g or a
// friction (µ·m)·g, so that balanced rows cancel exactly (µk·m1 = m2 gives
// a = 0). Where single precision cannot hold the product (a weight past
// 3.4e38 is INF, one below 1.2e-38 fades to 0) it stays in double, and a
// result that single precision holds is not lost on the way.
inline double singleProduct(double x, double y)
{
    if (!fitsSingle(x) || !fitsSingle(y))
        return x * y;
    return num::singleStep(double(static_cast<float>(x)) * double(static_cast<float>(y)));
}

// x + y rounded to single precision, as the scenarios form a mass sum or a
// difference of two weights, kept in double where single cannot hold it.
inline double singleSum(double x, double y)
{
    if (!fitsSingle(x) || !fitsSingle(y))
        return x + y;
    return num::singleStep(double(static_cast<float>(x)) + double(static_cast<float>(y)));
}

// What a secondary line says when a block leaves its surface.
inline constexpr const char *kBlockLiftsOff = "The block lifts off the surface: no friction.";
inline constexpr const char *kMassOneLiftsOff = "Block m₁ lifts off its surface: no friction on it.";
inline constexpr const char *kMassTwoLiftsOff = "Block m₂ lifts off its surface: no friction on it.";
inline constexpr const char *kBothLiftOff = "Both blocks lift off their surfaces: no friction.";

// Secondary line `line` holds `text`, one of the texts above in the warning
// style, or "" when every block presses on its surface: it is written on
// every solve, so the warning goes once the blocks are back down.
inline void liftOffLine(Solution &s, std::size_t line, const char *text)
{
    s.sub[line] = text;
    if (*text)
        s.subWarning = static_cast<int>(line);
}

// Degrees to radians as the solutions multiply it (in double precision); the
// 15 digits are part of the results (45 degrees lands just below pi/4).
inline constexpr double kDegToRad = 0.017453292519943;
// Radians to degrees, for the angles a solution shows.
inline constexpr double kRadToDeg = 57.29577951308232;

// A result number under the mask "-#.00" (".50", "-.25", "12.00"). A value
// the mask would show with one significant digit or none reads in the
// solver's small-number form instead, so a 5 g hanger's coefficient is
// "5.00e-3", not ".00" (num::formatKeepingDigits). A result formed from
// terms that cancel keeps the mask's ".00" while it lies within `rounding`,
// the most that single precision leaves of a result that is 0 by hand:
// balanced weights on a 30º ramp show a = .00, not the 5.03e-14 the degree
// factor leaves. Infinity and NaN give the platform's fixed texts.
std::string shown(float value, double rounding = 0);

// A typed value shown again beside the results (L's tension): the mask's
// text, as typed values keep theirs.
std::string echoed(float value);

// A shown number followed by a unit that the texts write straight after it
// ("4.30m/s²", "26.57º"); the small-number form takes a blank, so that its
// exponent does not run into the unit ("4.88e-2 m/s²").
std::string withUnit(const std::string &number, const char *unit);

// What rounding leaves of a result that is 0 by hand, given the sum of its
// terms' sizes (divide by a divisor's size after). The rows are rounded to
// single precision as they are read, and so is each product of them, each
// by 2^-24 of its size at most: a term gathers five such roundings at most
// ((µk·m1)·g: three rows, two products), and an angle typed up to a full
// turn moves its sine or cosine by 6.3 more at most, so sixteen bound every
// term. The sizes are taken before any sine or cosine, which also covers the
// remainders of the degree factor (cos 90º comes out as 2.7e-15).
inline double roundingOf(double termSizes)
{
    return 16.0 / 16777216.0 * termSizes;
}

// The number of scenarios, A (1) to M (13).
inline constexpr int kScenarioCount = 13;

// Solves scenario `selection` (1 to 13) on the rows; `friction` is the
// "Include Friction" switch, which scenarios 10 to 13 never read. Any other
// selection writes nothing.
Solution solve(int selection, const Rows &rows, bool friction);

} // namespace velmora::forces
