#include "formulas/catalogue/catalogue.h"
#include "formulas/catalogue/motion_rows.h"

#include <cmath>

namespace velmora::formulas {

namespace {

using motion::row;
using motion::squareDifference;
using motion::wide;

// The two times at which x = xi + vi·t + ½·a·t² reaches x, the +√D root first:
// t = (−vi ± √D) / a, D = vi² − 2·(xi − x)·a, with vi² and xi − x in single
// precision. Where √D is close to |vi| (a small push on a fast body), one of
// −vi ± √D subtracts two nearly equal numbers and keeps only the error of
// the rounded vi²: 29780 m/s pushed by 0.006 m/s² over 1e6 m took 33.53 s for
// 33.58, and a positive time could come out negative. That root is taken as
// 2·(x − xi) / (vi ± √D) instead, the same root since the two roots multiply
// to −2·(x − xi)/a; the other root keeps the root formula. A zero time keeps
// the sign 0/a gives it. At the turning point D is 0 by hand and only the
// rounding of the rows puts it below (rootWithinRounding): the top of a throw
// and the stop of a braking car are reached, at t = −vi/a.
struct PositionTimes {
    double plus, minus;
};
PositionTimes positionTimes(const Rows &r)
{
    const float xi = row(r, 1), vi = row(r, 2), a = row(r, 3), x = row(r, 5);
    const double q = singleProduct(vi, vi);
    const double d = singleDifference(xi, x);
    const double root = rootWithinRounding(q, -((2.0 * d) * wide(a)), turnRounding(vi, q, xi, x, d, a));
    PositionTimes times{(-wide(vi) + root) / wide(a), (-wide(vi) - root) / wide(a)};
    const auto signedZero = [&](double t) { return t == 0.0 ? 0.0 / wide(a) : t; };
    if (vi > 0.0f)
        times.plus = signedZero((2.0 * singleDifference(x, xi)) / (wide(vi) + root));
    else if (vi < 0.0f)
        times.minus = signedZero((2.0 * singleDifference(x, xi)) / (wide(vi) - root));
    return times;
}

// x = xi + vi·t + ½·a·t²  (m, m, m/s, s, m/s², s); the vertical position is the
// same relation with y. Rows: 1 xi, 2 vi, 3 a, 4 t, 5 x.
// A time before the start is no answer to "when is it at x": where the +√D
// root is negative and the other root is not (only possible with a < 0), t is
// the other root; otherwise the +√D root. With a = 0 the motion is linear and
// the root formula is 0/0 or infinite: t = (x − xi)/vi, the difference in
// single precision; with vi = 0 as well no one time answers, so t is no number.
double solvePosition(int unknown, const Rows &r)
{
    const float xi = row(r, 1), vi = row(r, 2), a = row(r, 3), t = row(r, 4), x = row(r, 5);
    switch (unknown) {
    case 1: {
        const double s = singleStep(wide(x) - singleProduct(vi, t));
        return s - ((0.5 * wide(a)) * wide(t)) * wide(t);
    }
    case 2: {
        const double d = singleDifference(x, xi);
        return (d - ((0.5 * wide(a)) * wide(t)) * wide(t)) / wide(t);
    }
    case 3: {
        const double rest = singleStep(singleStep(wide(x) - singleProduct(vi, t)) - wide(xi));
        return rest / ((0.5 * wide(t)) * wide(t));
    }
    case 4: {
        if (a == 0.0f)
            return vi == 0.0f ? std::nan("") : singleDifference(x, xi) / wide(vi);
        const PositionTimes times = positionTimes(r);
        return times.plus < 0.0 && times.minus >= 0.0 ? times.minus : times.plus;
    }
    case 5: {
        const double s = singleStep(singleProduct(vi, t) + wide(xi));
        return s + ((0.5 * wide(a)) * wide(t)) * wide(t);
    }
    default:
        return 0.0;
    }
}

// a = (vf − vi) / ∆t  (m/s², m/s, m/s, s)
// Rows: 1 vi, 2 vf, 3 ∆t, 4 a.
double solveLinearAcceleration(int unknown, const Rows &r)
{
    const float vi = row(r, 1), vf = row(r, 2), dt = row(r, 3), a = row(r, 4);
    switch (unknown) {
    case 1: return wide(vf) - singleProduct(a, dt);
    case 2: return singleProduct(a, dt) + wide(vi);
    case 3: return singleDifference(vf, vi) / wide(a);
    case 4: return singleDifference(vf, vi) / wide(dt);
    default: return 0.0;
    }
}

// a = v² / r  (m/s², m/s, m)
// Rows: 1 v, 2 r, 3 a.
double solveCentripetal(int unknown, const Rows &r)
{
    const float v = row(r, 1), radius = row(r, 2), a = row(r, 3);
    switch (unknown) {
    case 1: return std::sqrt(singleProduct(a, radius));
    case 2: return singleProduct(v, v) / wide(a);
    case 3: return singleProduct(v, v) / wide(radius);
    default: return 0.0;
    }
}

// vf = vi + a·t  (m/s, m/s, m/s², s)
// Rows: 1 vi, 2 a, 3 t, 4 vf.
double solveInstantaneousVelocity(int unknown, const Rows &r)
{
    const float vi = row(r, 1), a = row(r, 2), t = row(r, 3), vf = row(r, 4);
    switch (unknown) {
    case 1: return wide(vf) - singleProduct(a, t);
    case 2: return singleDifference(vf, vi) / wide(t);
    case 3: return singleDifference(vf, vi) / wide(a);
    case 4: return singleProduct(a, t) + wide(vi);
    default: return 0.0;
    }
}

// vf² = vi² + 2·a·∆x  (m/s, m/s, m/s², m)
// Rows: 1 vi, 2 a, 3 ∆x, 4 vf. Velocities come out as the non-negative root;
// a body that just stops (or starts from rest) has a speed of 0, not the root
// of the rounding of its rows.
double solveVelocityThruDisplacement(int unknown, const Rows &r)
{
    const float vi = row(r, 1), a = row(r, 2), dx = row(r, 3), vf = row(r, 4);
    const double push = (2.0 * wide(a)) * wide(dx);
    switch (unknown) {
    case 1: {
        const double vf2 = singleProduct(vf, vf);
        return rootWithinRounding(vf2, -push, speedRounding(vf, vf2, a, dx));
    }
    case 2: return squareDifference(vf, vi) / (2.0 * wide(dx));
    case 3: return squareDifference(vf, vi) / (2.0 * wide(a));
    case 4: {
        const double vi2 = singleProduct(vi, vi);
        return rootWithinRounding(vi2, push, speedRounding(vi, vi2, a, dx));
    }
    default: return 0.0;
    }
}

// v = (x − xi) / ∆t  (m/s, m, m, s)
// Rows: 1 x, 2 xi, 3 ∆t, 4 v.
double solveAverageVelocity(int unknown, const Rows &r)
{
    const float x = row(r, 1), xi = row(r, 2), dt = row(r, 3), v = row(r, 4);
    switch (unknown) {
    case 1: return wide(xi) + singleProduct(dt, v);
    case 2: return wide(x) - singleProduct(dt, v);
    case 3: return singleDifference(x, xi) / wide(v);
    case 4: return singleDifference(x, xi) / wide(dt);
    default: return 0.0;
    }
}

// v = (vi + vf) / 2  (m/s, m/s, m/s)
// Rows: 1 vi, 2 vf, 3 v.
double solveAverageVelocity2(int unknown, const Rows &r)
{
    const float vi = row(r, 1), vf = row(r, 2), v = row(r, 3);
    switch (unknown) {
    case 1: return 2.0 * wide(v) - wide(vf);
    case 2: return 2.0 * wide(v) - wide(vi);
    case 3: return singleSum(vi, vf) / 2.0;
    default: return 0.0;
    }
}

// v = 2π·r / t  (m/s, m, s)
// Rows: 1 r, 2 t, 3 v.
double solveCircularVelocity(int unknown, const Rows &r)
{
    constexpr double twoPi = 6.283185307179586;
    const float radius = row(r, 1), t = row(r, 2), v = row(r, 3);
    switch (unknown) {
    case 1: return singleProduct(t, v) / twoPi;
    case 2: return (twoPi * wide(radius)) / wide(v);
    case 3: return (twoPi * wide(radius)) / wide(t);
    default: return 0.0;
    }
}

} // namespace

const Section &kinematicsSection()
{
    static const Section s{
        .row = 0,
        .name = "Kinematics",
        .waitsForLaunch = true,
        .setsEquationExpression = false,
        .labelsOnlyForShownRows = true,
        .equations = {
            {
                .listRow = 0,
                .listName = "Horizontal Position",
                .title = "Horizontal Position",
                .description = "This equation finds the horizontal position as a function of time when the initial position, initial velocity, and acceleration is known. Set a = 0 m/s² when an object is moving at a constant speed. The first derivative of this function is velocity as a function of time and the second derivative of this function is the acceleration function.",
                .picture = "Kinematics_HorizontalPosition",
                .rowsShown = 5,
                .defaultUnknown = 5,
                .labels = {"xi = ", "vi = ", "a = ", "t = ", "x = "},
                .units = {"m", "m/s", "m/s²", "s", "m"},
                .abbreviations = {{
                    {"xi", "initial horizontal position in meters"},
                    {"vi", "initial velocity in meters per second"},
                    {"t", "time in seconds"},
                    {"a", "acceleration in meters per second squared"},
                    {"x", "final horizontal position in meters"},
                }},
                .constants = {},
                .solve = solvePosition,
            },
            {
                .listRow = 1,
                .listName = "Vertical Position",
                .title = "Vertical Position",
                .description = "This equation gives the vertical position as a function of time. If an object is under the influence of gravity such as a ball dropped from a height, set a = -9.8 m/s².  The first derivative of this function is velocity as a function of time and the second derivative of this function is the acceleration function.",
                .picture = "Kinematics_VerticalPosition",
                .rowsShown = 5,
                .defaultUnknown = 5,
                .labels = {"yi = ", "vi = ", "a = ", "t = ", "y = "},
                .units = {"m", "m/s", "m/s²", "s", "m"},
                .abbreviations = {{
                    {"yi", "initial vertical position in meters"},
                    {"vi", "initial velocity in meters per second"},
                    {"t", "time in seconds"},
                    {"a", "acceleration in meters per second squared"},
                    {"y", "final vertical position in meters"},
                }},
                .constants = {},
                .solve = solvePosition,
            },
            {
                .listRow = 2,
                .listName = "Linear Acceleration",
                .title = "Linear Acceleration",
                .description = "Acceleration is defined as the change of velocity (m/s) over the change of time (s) which gives a unit of m/s/s or m/s². This unit represents the change of velocity per second. For example, if the acceleration is 5 m/s² then the object is gaining 5 m/s of velocity every second.",
                .picture = "Kinematics_LinearAcceleration",
                .rowsShown = 4,
                .defaultUnknown = 4,
                .labels = {"vi = ", "vf = ", "∆t = ", "a = ", ""},
                .units = {"m/s", "m/s", "s", "m/s²", ""},
                .abbreviations = {{
                    {"vi", "initial velocity in meters per second"},
                    {"vf", "final velocity in meters per second"},
                    {"∆t", "change of time in seconds"},
                    {"a", "acceleration in meters per second squared"},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveLinearAcceleration,
            },
            {
                .listRow = 3,
                .listName = "Centripetal Acceleration",
                .title = "Centripetal Acceleration",
                .description = "When an object goes around in a circular path even at a constant speed, there is a circular acceleration directed toward the center of the circle.",
                .picture = "Kinematics_Centripetal",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"v = ", "r = ", "a = ", "", ""},
                .units = {"m/s", "m", "m/s²", "", ""},
                .abbreviations = {{
                    {"v", "velocity in meters per second"},
                    {"r", "radius in meters to the center of the circle"},
                    {"a", "centripetal acceleration in m/s² directed to the center of the circle"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveCentripetal,
            },
            {
                .listRow = 4,
                .listName = "Instantaneous Velocity",
                .title = "Instantaneous Velocity",
                .description = "The first derivative of the position function gives you this — the velocity as a function of time. More simply, this function tells you the object's exact velocity at a given point in time when the initial velocity and acceleration is known.",
                .picture = "Kinematics_InstantaneousVelocity",
                .rowsShown = 4,
                .defaultUnknown = 4,
                .labels = {"vi = ", "a = ", "t = ", "vf = ", ""},
                .units = {"m/s", "m/s²", "s", "m/s", ""},
                .abbreviations = {{
                    {"vi", "initial velocity in meters per second"},
                    {"a", "acceleration in meters per second squared"},
                    {"t", "clock time in seconds"},
                    {"vf", "final velocity in meters per second"},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveInstantaneousVelocity,
            },
            {
                .listRow = 5,
                .listName = "Velocity thru Displacement",
                .title = "Velocity through a displacement",
                .description = "Find the final velocity of an object as it accelerates through a given displacement when the time interval is unknown.",
                .picture = "Kinematics_VelocityThruDisplacement",
                .rowsShown = 4,
                .defaultUnknown = 4,
                .labels = {"vi = ", "a = ", "∆x = ", "vf = ", ""},
                .units = {"m/s", "m/s²", "m", "m/s", ""},
                .abbreviations = {{
                    {"vi", "initial velocity in meters per second"},
                    {"a", "acceleration in meters per second squared"},
                    {"∆x", "change of posiition in meters — can be vertical or horizontal"},
                    {"vf", "final velocity in meters per second"},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveVelocityThruDisplacement,
            },
            {
                .listRow = 6,
                .listName = "Average Velocity (1)",
                .title = "Average Velocity",
                .description = "Average velocity is defined at the change of position over the change of time giving a unit of meters per second.",
                .picture = "Kinematics_AverageVelocity",
                .rowsShown = 4,
                .defaultUnknown = 4,
                .labels = {"x = ", "xi = ", "∆t = ", "v = ", ""},
                .units = {"m", "m", "s", "m/s", ""},
                .abbreviations = {{
                    {"x", "final position in meters"},
                    {"xi", "initial position in meters"},
                    {"∆t", "change in time in seconds"},
                    {"v", "velocity in meters per second"},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveAverageVelocity,
            },
            {
                .listRow = 7,
                .listName = "Average Velocity (2)",
                .title = "Average Velocity (2)",
                .description = "The midpoint between the initial and final velocity is the average velocity",
                .picture = "Kinematics_AverageVelocity2",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"vi = ", "vf = ", "v = ", "", ""},
                .units = {"m/s", "m/s", "m/s", "", ""},
                .abbreviations = {{
                    {"vi", "the initial velocity in meters per second"},
                    {"vf", "the final velocity in meters per second"},
                    {"v", "the average velocity in meters per second"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveAverageVelocity2,
            },
            {
                .listRow = 8,
                .listName = "Linear Velocity (circular)",
                .title = "Linear velocity around a circle",
                .description = "The linear velocity of an object going around a circular path with a circumference of C = 2πr",
                .picture = "Kinematics_circularlinear",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"r = ", "t = ", "v = ", "", ""},
                .units = {"m", "s", "m/s", "", ""},
                .abbreviations = {{
                    {"r", "the radius in meters to the center of the circle"},
                    {"t", "the time period to complete one rotation around the circle in seconds"},
                    {"v", "the linear velocity in meters per second"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveCircularVelocity,
            },
        },
    };
    return s;
}

} // namespace velmora::formulas
