#pragma once
// Three reference planes and what each observes of the others (special
// relativity). Each plane has a velocity v in units of c measured by an
// outside observer (positive to the right), a rest length Lo in metres, a rest
// mass mo in kilograms and a proper time to in seconds. Plane a sees plane b
// move at b's velocity in a's frame, and sees b's length contracted, its mass
// increased and its time dilated by the Lorentz factor of that speed.
//
// Precision: every step is a double; c = 299792458 m/s exactly. Velocities are
// turned into metres per second first and composed there, then divided by c
// for display, so results near u = c are fixed to the last bit.
#include <array>
#include <optional>
#include <string>

namespace velmora::relativity {

inline constexpr double kSpeedOfLight = 299792458.0; // m/s
inline constexpr const char *kFasterThanLight =
    "Faster than light travel is not permitted, use only numbers below 1.0 c";

struct Plane {
    double velocity = 0; // units of c, signed
    double restLength = 0; // m
    double restMass = 0;   // kg
    double properTime = 0; // s
};

// The four lines of one observation box, as the user reads them.
struct Observation {
    std::string speed;  // "v: .8 c"
    std::string length; // "L: 6.0 m", or "L: " when zero or undefined
    std::string mass;   // "m: 5.0 kg"
    std::string time;   // "t: 10.0 s"
};

// The six boxes, observer → observed.
enum Box { P1seesP2, P2seesP1, P1seesP3, P3seesP1, P2seesP3, P3seesP2, kBoxCount };
inline constexpr int kObserver[kBoxCount] = {0, 1, 0, 2, 1, 2};
inline constexpr int kObserved[kBoxCount] = {1, 0, 2, 0, 2, 1};

// u = (V_b − V_a) / (1 − V_a·V_b / c²)   (V in m/s; u in m/s)
// The velocity of b as plane a measures it: relativistic velocity subtraction.
double relativeVelocity(double vaMetresPerSecond, double vbMetresPerSecond);

// s = √(1 − u²/c²)   (u in m/s): the inverse Lorentz factor 1/γ. NaN when
// |u| > c, 0 at |u| = c.
double inverseLorentzFactor(double uMetresPerSecond);

// True when a velocity in units of c is faster than light: |v| > 1.0
// (exactly 1.0 is accepted; NaN is not faster).
bool fasterThanLight(double velocity);

// What `observer` sees of `observed`: the speed line of the relative
// velocity with its sign, and L = s·Lo, m = mo/s, t = to/s of the observed
// plane. A value of zero or NaN leaves its line as the bare prefix.
Observation observe(const Plane &observer, const Plane &observed);

// The six boxes for three planes, or nothing when a velocity is faster than
// light (the caller shows kFasterThanLight and keeps the old lines).
std::optional<std::array<Observation, kBoxCount>> observeAll(const std::array<Plane, 3> &planes);

} // namespace velmora::relativity
