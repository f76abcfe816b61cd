#include "formulas/catalogue/catalogue.h"
#include "formulas/catalogue/degrees.h"
#include "formulas/catalogue/domain_edge.h"
#include "formulas/catalogue/motion_rows.h"

#include <cmath>

namespace velmora::formulas {

namespace {

using motion::row;
using motion::wide;
using motion::solveProduct;

constexpr double degree = 0.017453292519943;
constexpr double radianToDegree = 57.29577951308232;
constexpr double pi = 3.141592653589793;
constexpr double twoPi = 6.283185307179586;
constexpr double fourPiSquared = 39.47841760435743;

// N = m·g·cos θ  (N, kg, m/s², degrees)
// Rows: 1 m, 2 g, 3 θ, 4 N. A flat incline, N = m·g, is 0º (domain_edge.h).
double solveIncline(int unknown, const Rows &r)
{
    const float m = row(r, 1), g = row(r, 2), theta = row(r, 3), normal = row(r, 4);
    switch (unknown) {
    case 1: return wide(normal) / (wide(g) * cosDegrees(wide(theta), degree));
    case 2: return wide(normal) / (wide(m) * cosDegrees(wide(theta), degree));
    case 3: return std::acos(unitEdge(wide(normal) / singleProduct(g, m), kSingleRowsRounding)) * radianToDegree;
    case 4: return singleProduct(g, m) * cosDegrees(wide(theta), degree);
    default: return 0.0;
    }
}

// F = −k·x  (N, N/m, m)
// Rows: 1 k, 2 x, 3 F.
double solveHooke(int unknown, const Rows &r)
{
    const float k = row(r, 1), x = row(r, 2), force = row(r, 3);
    switch (unknown) {
    case 1: return wide(-force) / wide(x);
    case 2: return wide(-force) / wide(k);
    case 3: return (-k) * x;
    default: return 0.0;
    }
}

// T = 2π·√(L / g)  (s, m, m/s²)
// Rows: 1 L, 2 g, 3 T.
double solvePendulum(int unknown, const Rows &r)
{
    const float length = row(r, 1), g = row(r, 2), period = row(r, 3);
    switch (unknown) {
    case 1: return singleStep(singleProduct(g, period) * wide(period)) / fourPiSquared;
    case 2: return (((4.0 * wide(length)) * pi) * pi) / singleProduct(period, period);
    case 3: return twoPi * std::sqrt(wide(length) / wide(g));
    default: return 0.0;
    }
}

// T = 2π·√(m / k)  (s, kg, N/m)
// Rows: 1 k, 2 m, 3 T.
double solveMassOnSpring(int unknown, const Rows &r)
{
    const float k = row(r, 1), m = row(r, 2), period = row(r, 3);
    switch (unknown) {
    case 1: return (((4.0 * wide(m)) * pi) * pi) / singleProduct(period, period);
    case 2: return singleStep(singleProduct(period, period) * wide(k)) / fourPiSquared;
    case 3: return std::sqrt((((4.0 * wide(m)) * pi) * pi) / wide(k));
    default: return 0.0;
    }
}

} // namespace

const Section &dynamicsSection()
{
    static const Section s{
        .row = 2,
        .name = "Dynamics",
        .equations = {
            {
                .listRow = 0,
                .listName = "Newton's Second Law",
                .title = "Newton's Second Law",
                .description = "A net force causes acceleration. The greater the force the greater the acceleration, but the greater the mass the smaller the acceleration. Think of it this way — a greater mass is harder to accelerate because it has more inertia to overcome.",
                .picture = "Dynamics_SecondLaw",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"m = ", "a = ", "ΣF= ", "D = ", "E = "},
                .units = {"kg", "m/s²", "N", "U", "U"},
                .abbreviations = {{
                    {"m", "mass in kilograms"},
                    {"a", "the acceleration measured in meters per second squared"},
                    {"ΣF", "the overall or net force in Newtons acting on the object"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveProduct,
            },
            {
                .listRow = 1,
                .listName = "Weight",
                .title = "Weight",
                .description = "Weight is the gravitational force acting on mass; it is the product of mass and the strength of gravity. While mass remains constant the weight changes depending on the strength of gravity. For example, a 100 kg person has a weight of 980 N on earth. However, on the moon the mass is still 100 kg, but the person's weight is 163 N since g = 1.63 N/kg.",
                .picture = "Dynamics_Weight",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"m = ", "g = ", "Fg= ", "D = ", "E = "},
                .units = {"kg", "N/kg", "N", "U", "U"},
                .abbreviations = {{
                    {"m", "mass in kilograms"},
                    {"g", "the strength of gravity in Newtons per kilogram"},
                    {"Fg", "the weight in Newtons"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveProduct,
            },
            {
                .listRow = 2,
                .listName = "Kinetic Frictional Force",
                .title = "Kinetic Frictional Force",
                .description = "When two surfaces are sliding past one another (like a hockey puck sliding on ice) we say it has kinetic frictional force which is in the opposite direction of motion. The frictional force depends on the coefficient of kinetic friction and the amount of normal force. The coefficient of friction tells you what percentage of the normal force becomes kinetic friction. With that said, the greater the normal force the greater the amount of frictional force",
                .picture = "Dynamics_kineticFrictionalForce",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"µk = ", "N = ", "Ff = ", "D = ", "E = "},
                .units = {"", "N", "N", "U", "U"},
                .abbreviations = {{
                    {"µk", "the coefficient of kinetic friction measured in no units since it is a ratio"},
                    {"N", "the normal force measured in Newtons"},
                    {"Ff", "the frictional force measured in Newtons"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveProduct,
            },
            {
                .listRow = 3,
                .listName = "Static Frictional Force",
                .title = "Static Frictional Force",
                .description = "When you push on an object and it doesn’t move we say a static frictional force is resisting motion — we can say it is two surfaces NOT moving relative to each other. The static frictional force can be any value up until its maximum at which point the static friction is overcome and the object starts to move. The frictional force depends on the coefficient of static friction and the amount of normal force. The coefficient of friction tells you what percentage of the normal force becomes static friction.",
                .picture = "Dynamics_StaticFrictionalForce",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"µs = ", "N = ", "Ff = ", "D = ", "E = "},
                .units = {"", "N", "N", "U", "U"},
                .abbreviations = {{
                    {"µs", "the coefficient of static friction measured in no units since it is a ratio"},
                    {"N", "the normal force measured in Newtons"},
                    {"Ff", "the frictional force measured in Newtons"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveProduct,
            },
            {
                .listRow = 4,
                .listName = "Normal Force on an Incline",
                .title = "Normal Force on an Incline",
                .description = "Normal force is a support force when an object is on a surface. It is called normal because we say the force is always perpindicular (or 90º) to that surface. When an object with no other forces is placed on the ground the normal force is simply N = mg, but the normal force becomes reduced once the angle of the incline increases",
                .picture = "Dynamics_NormalForce",
                .rowsShown = 4,
                .defaultUnknown = 4,
                .labels = {"m = ", "g = ", "θ = ", "N = ", "E = "},
                .units = {"kg", "m/s²", "º", "N", "U"},
                .abbreviations = {{
                    {"m", "the mass in kilograms"},
                    {"g", "the strength of gravity in meters per second squared"},
                    {"θ", "the angle in degrees"},
                    {"N", "the normal force in Newtons"},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveIncline,
            },
            {
                .listRow = 5,
                .listName = "Hooke's Law",
                .title = "Hooke's Law",
                .description = "Hooke's Law states the amount of force is proportional to the amount a spring is either compressed or stretched from its resting equilibrium point. Hooke's Law stands true for relatively compressions or stretches. There is a negative sign because the force is directed in the opposite direction of the deformation.",
                .picture = "Dynamics_HooksLaw",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"k = ", "x = ", "F = ", "", ""},
                .units = {"N/m", "m", "N", "", ""},
                .abbreviations = {{
                    {"k", "the spring constant in newtons per meter"},
                    {"x", "this variable represents the distance the spring is either compressed or stretched"},
                    {"F", "the amount of force in Newtons due to the deformation from equilibrium"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveHooke,
            },
            {
                .listRow = 6,
                .listName = "Pendulum",
                .title = "Simple Harmonic Motion of a Pendulum",
                .description = "The time period it takes for a pendulum to swing only depends on the strength of gravity and its length. The period of a pendulum does not depend on the mass at the end of the string.",
                .picture = "Dynamics_SimpleHarmonicPendulum",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"L = ", "g = ", "T = ", "", ""},
                .units = {"m", "m/s²", "s", "", ""},
                .abbreviations = {{
                    {"L", "the length of the pendulum in meters"},
                    {"g", "the strength of gravity in meters per second squared"},
                    {"T", "the time period of the pendulum in seconds"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {{.row = 2, .text = "9.80", .at = ConstantAt::AfterFieldNum}},
                .solve = solvePendulum,
            },
            {
                .listRow = 7,
                .listName = "Mass on a Spring",
                .title = "Mass on a Spring",
                .description = "When a mass is attached to a spring and the spring is either compressed or stretched the restoring force ofthe spring will set the mass into simple harmonic motion",
                .picture = "Dynamics_SimpleHarmonicMass",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"k = ", "m = ", "T = ", "", ""},
                .units = {"N/m", "kg", "s", "", ""},
                .abbreviations = {{
                    {"k", "the spring constant in newtons per meter"},
                    {"m", "the mass in kilograms"},
                    {"T", "the time period in seconds"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveMassOnSpring,
            },
        },
    };
    return s;
}

} // namespace velmora::formulas
