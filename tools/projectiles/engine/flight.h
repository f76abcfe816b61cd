#pragma once

// Ideal (vacuum) and linear-drag flight of the projectile simulator, and the
// search for the drag flight time (m, s, m/s, degrees in, radians inside).
// All numbers are double precision; every routine takes the inputs as the
// fields parse them and applies the absolute values it needs itself, since
// the routines differ in that. No result is formed as the difference of two
// nearly equal terms where the physics writes it without one: the drag
// path's 1 - e^(-k*t) and 1 - k*t - e^(-k*t) come from expm1 or their series
// (dragTimeFactor, dragFallFactor), the drag peak's logarithm from log1p, and
// the flight time of a downward throw from the quadratic's other form, so a
// drag constant falling towards 0 gives the ideal flight, not its rounding.

#include <cstdint>
#include <optional>

namespace velmora::projectiles {

// Angle factors exactly as the simulator has always used them (not pi/180).
inline constexpr double kDegToRad = 0.017453292;
inline constexpr double kDegToRadSearch = 0.0174532925;
inline constexpr double kDegToRadComponents = 0.01745329252222222;
inline constexpr double kRadToDeg = 57.29577951;
inline constexpr double kRadToDegReadout = 57.29577951308233;

// The seven launch inputs, each the decimal parse of its field, signs kept.
struct LaunchInputs {
    double v0 = 10;      // launch speed, m/s
    double theta = 30;   // launch angle, degrees
    double y0 = 15;      // launch height, m
    double g = 9.8;      // gravity, m/s^2, positive pulls down
    double landing = 0;  // landing height, m
    double mass = 1;     // kg
    double k = 0.05;     // linear drag constant per unit mass, 1/s
};

// The ideal flight as the main pass computes it (launch speed as typed,
// gravity by magnitude).
struct IdealFlight {
    double thetaR = 0;  // launch angle in radians
    double vy0 = 0;     // vertical launch speed
    double T = 0;       // flight time, larger root of the landing equation
    double vx0 = 0;     // horizontal launch speed
    double R = 0;       // range
    double tH = 0;      // time of the peak, s: vy+/g with vy+ = max(vy0, 0)
    double Hmax = 0;    // peak height, m: y0 + vy+^2/(2g)
    double tHd = 0;     // time of the peak of the drag path, s: ln(1 + k*vy+/g)/k
    double g = 0;       // gravity used (magnitude)

    // A flight exists only for a positive flight time (NaN fails too).
    bool possible() const { return T > 0; }
    // Whether the range rather than the peak height spans the plot's 500
    // pixels: where it is the larger, and where the two are equal, since both
    // then give the same scale and the range's puts the landing on the right
    // edge. Equal values of 0 or infinity give no scale at all.
    bool rangeSetsScale() const;
    bool heightSetsScale() const { return Hmax > R; }
    // The plot extent: range or peak height, whichever is larger, the range
    // where they are equal; none where one is not a number, or where both
    // are 0 or infinite (no length to scale by).
    std::optional<double> extent() const;
};

// Direction of motion in degrees, measured as the launch angle is (from the
// forward horizontal, counterclockwise), from atanDegrees, the one-argument
// arctangent of vy/vx in degrees. That arctangent always points forward: for
// a projectile moving backward (vx negative, -0 included) it reads a rising
// ball as falling and a falling one as rising, so the direction is turned
// half a turn there, into (-180, 180]. Forward motion keeps the value as it
// is; a value that is not a number stays one.
double directionOfMotion(double atanDegrees, double vx);

// How far the ideal landing's discriminant vy0^2 - 2g(yl - y0) (m^2/s^2)
// may lie from its value by hand and still be 0 there: the launch angle's
// shortfall under the degree factor kDegToRad (sin 90º comes out 1 - 1.1e-15,
// sin 30º 2.7e-8 low) and the rounding of double precision. A landing height
// at the peak is a double root of the landing equation; within this slack the
// discriminant is taken as 0 and the flight lands at its peak. The speed as
// typed (m/s), the angle in degrees and as the main pass turns it into
// radians, vy0 (m/s), gravity by magnitude (m/s^2), launch and landing
// heights (m).
double landingDiscriminantSlack(double v0, double theta, double thetaR, double vy0, double g, double y0, double yl);

// The ideal flight (m, s): T is the larger root of (g/2)t^2 - vy0*t - (y0 - yl)
// = 0, its discriminant within landingDiscriminantSlack of 0 taken as 0,
// R = vx0*T; the peak lies at tH = vy+/g, Hmax = y0 + vy+^2/(2g) with
// vy+ = max(vy0, 0); the drag path peaks at tHd = ln(1 + k*vy+/g)/k, where
// its vertical velocity (vy0 + g/k)e^(-kt) - g/k comes to 0.
IdealFlight idealFlight(const LaunchInputs &in);

// (1 - e^(-k*t))/k, in s: the drag path's x = v0*cos*this and its vertical
// velocity loses g*this to gravity. Tends to t as k*t falls: near 0 it is
// t*(1 - k*t/2 + (k*t)^2/6 - ...), elsewhere -expm1(-k*t)/k. A drag constant
// of 0 leaves it 0/0, as the formula always has (no drag path).
double dragTimeFactor(double k, double t);

// (k*t - 1 + e^(-k*t))/k^2, in s^2: how far the drag path has fallen below
// its line of throw, per unit of g. Tends to t^2/2 as k*t falls: near 0 it is
// t^2*(1/2 - k*t/6 + (k*t)^2/24 - ...), elsewhere (expm1(-k*t) + k*t)/k^2.
// A drag constant of 0 leaves it 0/0.
double dragFallFactor(double k, double t);

// Time of the drag path's peak, s: ln(1 + k*up/g)/k for the upward launch
// speed up (m/s) under gravity g (m/s^2), from log1p, so that it tends to the
// ideal up/g as k falls.
double dragPeakTime(double k, double up, double g);

// Position on the ideal path t seconds after launch, in the sampling form the
// plot uses: t = T*u.
double idealSampleX(const IdealFlight &f, double T, double u);
double idealSampleY(const IdealFlight &f, double y0, double T, double u);

// The linear-drag path (acceleration -k*vx and -g - k*vy per unit mass), at
// time t after launch, in m and m/s:
// x = v0*cos*F, y = y0 + v0*sin*F - g*G, vx = v0*cos*e^(-k*t),
// vy = v0*sin*e^(-k*t) - g*F, with F = dragTimeFactor, G = dragFallFactor.
struct DragPath {
    double v0 = 0;      // launch speed, m/s
    double thetaR = 0;  // launch angle, radians
    double g = 0;       // gravity, m/s^2
    double y0 = 0;      // launch height, m
    double k = 0;       // drag constant per unit mass, 1/s

    double x(double t) const;
    double y(double t) const;
    double vx(double t) const;
    double vy(double t) const;
};

// The drag path as the main pass draws it (speed as typed, |g|, angle factor
// of the main pass).
DragPath mainDragPath(const LaunchInputs &in);
// The drag path as the flight-time search follows it (speed as typed, |g|,
// the search's own angle factor): the path drawn, so that the time found is
// where the drawn path lands.
DragPath searchDragPath(const LaunchInputs &in);

// Time step of the search for a launch speed magnitude s (upper bounds
// included, lower excluded). A speed outside the bands takes the nearest
// band's step: 0 the smallest, above 1e6 (or infinite) the largest. 0 only
// for a speed that is not a number.
double searchStep(double s);

// Exact double value of `n` repeated additions x = x + step from x = 0,
// computed without performing every addition. Stops growing where an
// addition no longer changes x.
double accumulatedTime(double step, std::uint64_t n);

// The search gives up past this many steps and reports no landing.
inline constexpr std::uint64_t kMaxSearchSteps = std::uint64_t(1) << 40;

enum class SearchOutcome {
    Landed,      // the height came down to the landing level (or became NaN)
    NoDrag,      // drag constant 0: the drag formulas divide by it, there is no drag path
    NeverLands,  // gravity 0 or a negative drag constant: the path need not come down
    NoLanding,   // no landing within the bound
    NeverRises,  // launched below the landing level, the path peaks at or below it
    NoSearch,    // a launch speed that is not a number: no step to search with
};

struct DragSearchResult {
    double time = 0;           // the running time the search ends at; 0 unless landed
    std::uint64_t steps = 0;   // steps taken to the landing
    double step = 0;           // the step size used
    double landing = 0;        // where the drawn path comes down to the landing level, s; 0 unless landed
    SearchOutcome outcome = SearchOutcome::NoSearch;

    // The drag flight time to hand on, the landing inside the last step, or
    // none when there is no drag flight: every outcome but a landing.
    std::optional<double> flightTime() const;
};

// The drag flight-time search. `bandSpeed` is the magnitude of the launch
// speed that chooses the step; the path searched takes the speed with its
// sign. Finds the first step at which the drag height is at or below the
// landing height (or not a number), the same step that stepping one at a time
// would stop at, without taking every step. Launched below the landing level,
// the projectile lands where it comes back down to it, as the ideal flight
// does (the larger root): the steps before the drag path's peak, on its way
// up, are passed over, and a path that peaks at or below the landing level
// never lands.
// The step it stops at may lie far past the landing where the flight takes
// only a few steps (a fast throw downward), so the landing itself is then
// found inside that last step: the time at which the drawn path
// (mainDragPath, the one the results, the plot and the ideal flight share
// their angle factor with) comes down to the landing level, by bisection to
// the last bit of the time. Where the drawn path comes down a hair outside
// the step (the two angle factors differ in their last digits), its own
// crossing is taken just beside it.
DragSearchResult searchDragFlightTime(const LaunchInputs &in, double bandSpeed);

} // namespace velmora::projectiles
