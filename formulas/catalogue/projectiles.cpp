#include "formulas/catalogue/catalogue.h"
#include "formulas/catalogue/degrees.h"
#include "formulas/catalogue/domain_edge.h"
#include "formulas/catalogue/motion_rows.h"

#include <cmath>

namespace velmora::formulas {

namespace {

using motion::row;
using motion::squareDifference;
using motion::wide;

// The velocity components convert degrees with a shorter factor than the
// range and angle equations; both are kept as the catalogue has always had them.
constexpr double componentDegree = 0.01745329251994;
constexpr double degree = 0.017453292519943;
constexpr double rangeRadianToDegree = 57.29577951308232;
constexpr double angleRadianToDegree = 57.2957;

// vix = vi·cos θ  (m/s, m/s, degrees)
// Rows: 1 vi, 2 θ, 3 vix.
double solveXComponent(int unknown, const Rows &r)
{
    const float vi = row(r, 1), theta = row(r, 2), vix = row(r, 3);
    switch (unknown) {
    case 1: return wide(vix) / cosDegrees(wide(theta), componentDegree);
    case 2: return std::acos(wide(vix) / wide(vi)) / componentDegree;
    case 3: return wide(vi) * cosDegrees(wide(theta), componentDegree);
    default: return 0.0;
    }
}

// viy = vi·sin θ  (m/s, m/s, degrees)
// Rows: 1 vi, 2 θ, 3 viy.
double solveYComponent(int unknown, const Rows &r)
{
    const float vi = row(r, 1), theta = row(r, 2), viy = row(r, 3);
    switch (unknown) {
    case 1: return wide(viy) / sinDegrees(wide(theta), componentDegree);
    case 2: return std::asin(wide(viy) / wide(vi)) / componentDegree;
    case 3: return wide(vi) * sinDegrees(wide(theta), componentDegree);
    default: return 0.0;
    }
}

// x = xi + vix·t  (m, m, m/s, s)
// Rows: 1 xi, 2 vix, 3 t, 4 x.
double solveHorizontalPosition(int unknown, const Rows &r)
{
    const float xi = row(r, 1), vix = row(r, 2), t = row(r, 3), x = row(r, 4);
    switch (unknown) {
    case 1: return wide(x) - singleProduct(t, vix);
    case 2: return singleDifference(x, xi) / wide(t);
    case 3: return singleDifference(x, xi) / wide(vix);
    case 4: return singleProduct(t, vix) + wide(xi);
    default: return 0.0;
    }
}

// y = yi + viy·t − ½·g·t²  (m, m, m/s, s, m/s², s)
// Rows: 1 yi, 2 viy, 3 t, 4 g, 5 y.
double solveVerticalPosition(int unknown, const Rows &r)
{
    const float yi = row(r, 1), viy = row(r, 2), t = row(r, 3), g = row(r, 4), y = row(r, 5);
    switch (unknown) {
    case 1: {
        const double rest = singleStep(wide(y) - singleProduct(t, viy));
        const double fall = singleStep(singleProduct(t, g) * wide(t));
        return rest + fall / 2.0;
    }
    case 2: {
        const double fall = singleStep(singleProduct(g, t) * wide(t));
        return (fall / 2.0 + wide(y) - wide(yi)) / wide(t);
    }
    case 3: {
        // With g = 0 the flight is linear, t = (y − yi)/viy, and the root
        // formula would divide by 0; with viy = 0 as well no one time answers.
        if (g == 0.0f)
            return viy == 0.0f ? std::nan("") : singleDifference(y, yi) / wide(viy);
        // The later passage of the height: the earlier root is never given.
        // Thrown downward (viy < 0), viy + √D subtracts two nearly equal
        // speeds; the same root is then 2·(yi − y) / (√D − viy), as the
        // projectile simulator takes it. A zero time keeps the sign 0/g gives it.
        // At the top D is 0 by hand, and below 0 only by the rounding of the
        // rows (rootWithinRounding): the top is reached, at viy/g.
        const double vv = singleProduct(viy, viy);
        const double drop = singleDifference(yi, y);
        const double root = rootWithinRounding(vv, (2.0 * drop) * wide(g), turnRounding(viy, vv, yi, y, drop, g));
        const auto signedZero = [&](double t) { return t == 0.0 ? 0.0 / wide(g) : t; };
        const double taken = viy < 0.0f ? signedZero((2.0 * drop) / (root - wide(viy))) : (wide(viy) + root) / wide(g);
        // With g typed negative (a net upward pull, or g written as −9.8) that
        // root is the earlier one and can lie before the launch while the
        // other does not; the time asked for is then the other, taken without
        // cancellation as Kinematics takes it: 2·(y − yi) / (viy + √D), or
        // (viy − √D)/g for viy ≤ 0. Where both lie before the launch, the
        // taken root stays.
        if (taken < 0.0) {
            const double other = viy > 0.0f ? signedZero((2.0 * singleDifference(y, yi)) / (wide(viy) + root))
                                            : (wide(viy) - root) / wide(g);
            if (other >= 0.0)
                return other;
        }
        return taken;
    }
    case 4: {
        const double rise = singleSum(singleDifference(yi, y), singleProduct(t, viy));
        const double tt = singleProduct(t, t);
        return (2.0 * rise) / tt;
    }
    case 5: {
        const double s = singleStep(singleProduct(viy, t) + wide(yi));
        return s - ((0.5 * wide(g)) * wide(t)) * wide(t);
    }
    default:
        return 0.0;
    }
}

// ∆x = vi²·sin 2θ / g  (m, m/s, degrees, m/s²)
// Rows: 1 vi, 2 θ, 3 g, 4 ∆x. The greatest range, g·∆x = vi², is 45º
// (domain_edge.h).
double solveRange(int unknown, const Rows &r)
{
    const float vi = row(r, 1), theta = row(r, 2), g = row(r, 3), dx = row(r, 4);
    switch (unknown) {
    case 1: return std::sqrt(singleProduct(g, dx) / sinDegrees(2.0 * wide(theta), degree));
    case 2: {
        const double sine = unitEdge(singleProduct(g, dx) / singleProduct(vi, vi), kSingleRowsRounding);
        return (rangeRadianToDegree * std::asin(sine)) / 2.0;
    }
    case 3: return (singleProduct(vi, vi) * sinDegrees(2.0 * wide(theta), degree)) / wide(dx);
    case 4: return (singleProduct(vi, vi) * sinDegrees(2.0 * wide(theta), degree)) / wide(g);
    default: return 0.0;
    }
}

// v² = vx² + vy²  (m/s, m/s, m/s)
// Rows: 1 vx, 2 vy, 3 v. Components come out without sign.
double solveOverallVelocity(int unknown, const Rows &r)
{
    const float vx = row(r, 1), vy = row(r, 2), v = row(r, 3);
    switch (unknown) {
    case 1: return std::sqrt(squareDifference(v, vy));
    case 2: return std::sqrt(singleStep(singleProduct(-vx, vx) + singleProduct(v, v)));
    case 3: return std::sqrt(singleStep(singleProduct(vx, vx) + singleProduct(vy, vy)));
    default: return 0.0;
    }
}

// tan θ = vy / vx  (degrees, m/s, m/s)
// Rows: 1 vx, 2 vy, 3 θ. The one-argument arctangent ignores the quadrant.
double solveAngle(int unknown, const Rows &r)
{
    const float vx = row(r, 1), vy = row(r, 2), theta = row(r, 3);
    switch (unknown) {
    case 1: return wide(vy) / tanDegrees(wide(theta), degree);
    case 2: return wide(vx) * tanDegrees(wide(theta), degree);
    case 3: return angleRadianToDegree * std::atan(wide(vy) / wide(vx));
    default: return 0.0;
    }
}

// vfy = viy − g·t  (m/s, m/s, m/s², s)
// Rows: 1 viy, 2 g, 3 t, 4 vfy.
double solveVerticalVelocityTime(int unknown, const Rows &r)
{
    const float viy = row(r, 1), g = row(r, 2), t = row(r, 3), vfy = row(r, 4);
    switch (unknown) {
    case 1: return singleProduct(g, t) + wide(vfy);
    case 2: return singleDifference(viy, vfy) / wide(t);
    case 3: return singleDifference(viy, vfy) / wide(g);
    case 4: return -singleProduct(g, t) + wide(viy);
    default: return 0.0;
    }
}

// vfy² = viy² − 2·g·∆y  (m/s, m/s, m/s², m)
// Rows: 1 viy, 2 g, 3 ∆y, 4 vfy. Both velocities come out as the non-negative
// root; at the top of a flight, or for a body dropped from rest, that speed is
// 0, not the root of the rounding of the rows.
double solveVerticalVelocityDisplacement(int unknown, const Rows &r)
{
    const float viy = row(r, 1), g = row(r, 2), dy = row(r, 3), vfy = row(r, 4);
    const double fall = (2.0 * wide(g)) * wide(dy);
    switch (unknown) {
    case 1: {
        const double vfy2 = singleProduct(vfy, vfy);
        return rootWithinRounding(vfy2, fall, speedRounding(vfy, vfy2, g, dy));
    }
    case 2: return squareDifference(viy, vfy) / (2.0 * wide(dy));
    case 3: return squareDifference(viy, vfy) / (2.0 * wide(g));
    case 4: {
        const double viy2 = singleProduct(viy, viy);
        return rootWithinRounding(viy2, -fall, speedRounding(viy, viy2, g, dy));
    }
    default: return 0.0;
    }
}

} // namespace

const Section &projectilesSection()
{
    static const Section s{
        .row = 1,
        .name = "Projectiles",
        .setsEquationExpression = false,
        .labelsOnlyForShownRows = true,
        .equations = {
            {
                .listRow = 0,
                .listName = "Initial Horizontal Velocity",
                .title = "Horizontal Velocity Components",
                .description = "The initial horizontal velocity component of a projectile in the x-direction. The initial velocity is broken into two velocity components; the horizontal and vertical. These velocity components tell you much velocity there is in the x and y-dimensions.",
                .picture = "Projectile_Xcomponent",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"vi = ", "θ = ", "vix= ", "", ""},
                .units = {"m/s", "º", "m/s", "", ""},
                .abbreviations = {{
                    {"vi", "initial velocity in meters per second"},
                    {"θ", "the launch angle measured in degrees"},
                    {"vix", "the amount of velocity in the x-direction in meters per second"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveXComponent,
            },
            {
                .listRow = 1,
                .listName = "Initial Vertical Velocity",
                .title = "Vertical Velocity Components",
                .description = "The initial vertical velocity component of a projectile in the y-direction. The initial velocity is broken into two velocity components; the horizontal and vertical. These velocity components tell you much velocity there is in the x and y-dimensions.",
                .picture = "Projectile_Ycomponent",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"vi = ", "θ = ", "viy= ", "", ""},
                .units = {"m/s", "º", "m/s", "", ""},
                .abbreviations = {{
                    {"vi", "initial velocity in meters per second"},
                    {"θ", "the launch angle measured in degrees"},
                    {"viy", "the amount of velocity in the y-direction in meters/second"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveYComponent,
            },
            {
                .listRow = 2,
                .listName = "Horizontal Position",
                .title = "Horizontal Position",
                .description = "This gives the projectile's horizontal position as a function of time. There is no acceleration term in this equation since projectiles do not accelerate in the x-direction, but only the y-direction.",
                .picture = "Projectile_HorizontalPosition",
                .rowsShown = 4,
                .defaultUnknown = 4,
                .labels = {"xi = ", "vix = ", "t = ", "x = ", ""},
                .units = {"m", "m/s", "s", "m", ""},
                .abbreviations = {{
                    {"xi", "the initial position in meters"},
                    {"vix", "the initial horizontal horizontal velocity in meters/second"},
                    {"t", "the clock time in seconds"},
                    {"x", "the final horizontal position in meters"},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveHorizontalPosition,
            },
            {
                .listRow = 3,
                .listName = "Vertical Position",
                .title = "Vertical Position",
                .description = "The vertical position of the projectile as a function of time. Unlike the horizontal position equation this equation does have the term g because projectiles are affected by the force of gravity in the y-direction",
                .picture = "Projectile_VerticalPosition",
                .rowsShown = 5,
                .defaultUnknown = 5,
                .labels = {"yi = ", "viy = ", "t = ", "g = ", "y= "},
                .units = {"m", "m/s", "s", "m/s²", "m"},
                .abbreviations = {{
                    {"yi", "the initial vertical position in meters"},
                    {"viy", "the initial vertical velocity in meters/second"},
                    {"t", "the clock time in seconds"},
                    {"g", "the strength of gravity in meters per second squared"},
                    {"y", "the final vertical position in meters"},
                }},
                .constants = {{.row = 4, .text = "9.80", .at = ConstantAt::AfterFieldNum}},
                .solve = solveVerticalPosition,
            },
            {
                .listRow = 4,
                .listName = "Horizontal Range",
                .title = "Horizontal Range",
                .description = "The range equation calculates the total change in horizontal position or simply the horizontal displacement of a projectile. The equation assumes the projectile is launched and then lands at the same height  — usually the ground level.",
                .picture = "Projectile_range",
                .rowsShown = 4,
                .defaultUnknown = 4,
                .labels = {"vi = ", "θ = ", "g = ", "∆x = ", ""},
                .units = {"m/s", "º", "m/s²", "m", ""},
                .abbreviations = {{
                    {"vi", "the initial velocity in meters per second"},
                    {"θ", "the launch angle measured in degrees"},
                    {"g", "the strength of gravity in meters per second squared"},
                    {"∆x", "the change in horizontal position measured in meters"},
                    {"", ""},
                }},
                .constants = {{.row = 3, .text = "9.80", .at = ConstantAt::AfterFieldNum}},
                .solve = solveRange,
            },
            {
                .listRow = 5,
                .listName = "Overall Velocity",
                .title = "Overall Velocity",
                .description = "The overall velocity of a projectile is made up of two parts: the horizontal and vertical velocity component. These components make up the adjacent and opposite sides of a triangle and the overall velocity is found by using the pythagoren theorem to find the hypotenuse.",
                .picture = "Projectile_overallVelocity",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"vx = ", "vy = ", "v = ", "", ""},
                .units = {"m/s", "m/s", "m/s", "", ""},
                .abbreviations = {{
                    {"vx", "horizontal velocity in meters per second"},
                    {"vy", "vertical velocity in meters per second"},
                    {"v", "overall velocity in meters per second"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveOverallVelocity,
            },
            {
                .listRow = 6,
                .listName = "Overall Angle",
                .title = "Projectile Angle",
                .description = "A projectile's angle can be found using the horizontal (vx) and vertical velocity (vy) components by applying tangent to the velocity vector triangle",
                .picture = "Projectile_Angle",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"vx = ", "vy = ", "θ = ", "", ""},
                .units = {"m/s", "m/s", "º", "", ""},
                .abbreviations = {{
                    {"vx", "horizontal velocity in meters per second"},
                    {"vy", "vertical velocity in meters per second"},
                    {"θ", "angle of the projectile measured in degrees"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveAngle,
            },
            {
                .listRow = 7,
                .listName = "Vertical Velocity (time)",
                .title = "Vertical Velocity (time)",
                .description = "The horizontal velocity of a projectile doesnt change because there is no force i the x-direction, but the vertical velocity changes by -9.8 m/s every second due to the acceleration of gravity in the y-direction",
                .picture = "Projectile_verticalVelocity",
                .rowsShown = 4,
                .defaultUnknown = 4,
                .labels = {"viy = ", "g = ", "t = ", "vfy = ", ""},
                .units = {"m/s", "m/s2", "s", "m/s", ""},
                .abbreviations = {{
                    {"viy", "initial vertical velocity in meters per second"},
                    {"g", "the strength of gravity in meters per second squared"},
                    {"t", "time in seconds"},
                    {"vfy", "the final vertical velocity in meters per second"},
                    {"", ""},
                }},
                .constants = {{.row = 2, .text = "9.80", .at = ConstantAt::AfterFieldNum}},
                .solve = solveVerticalVelocityTime,
            },
            {
                .listRow = 8,
                .listName = "Vertical Velocity (displacement)",
                .title = "Vertical Velocity (displacement)",
                .description = "This equation finds the final vertical velocity through a vertical displacement — it is a useful equation when you do not know the time.",
                .picture = "Projectile_verticalVelocity2",
                .rowsShown = 4,
                .defaultUnknown = 4,
                .labels = {"viy = ", "g = ", "∆y = ", "vfy = ", ""},
                .units = {"m/s", "m/s²", "m", "m/s", ""},
                .abbreviations = {{
                    {"viy", "initial vertical velocity in meters per second"},
                    {"g", "the strength of gravity in meters per second squared"},
                    {"∆y", "vertical displacement in meters"},
                    {"vfy", "the final vertical velocity in meters per second"},
                    {"", ""},
                }},
                .constants = {{.row = 2, .text = "9.80", .at = ConstantAt::AfterFieldNum}},
                .solve = solveVerticalVelocityDisplacement,
            },
        },
    };
    return s;
}

} // namespace velmora::formulas
