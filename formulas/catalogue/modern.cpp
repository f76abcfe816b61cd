#include "formulas/catalogue/catalogue.h"

#include <cmath>

// Modern reads its rows in single precision. The steps named beside each
// formula are formed in float; the constant 1, the remaining sums, products,
// quotients and the square root are done in double on the widened values.
// Velocities are in units of c, so the relativity equations carry no c.

namespace velmora::formulas {
namespace {

float f(const Rows &x, int i) { return static_cast<float>(x[static_cast<size_t>(i)]); }

// u' = (u + v) / (1 + u·v)  (c, c, c)
// Rows: u, v, u'. Float steps: the sum or difference and the product.
double lorentzVelocity(int unknown, const Rows &x)
{
    const float u = f(x, 0), v = f(x, 1), u2 = f(x, 2);
    switch (unknown) {
    case 1: {
        const float diff = u2 - v, prod = u2 * v;
        return static_cast<double>(diff) / (1.0 - static_cast<double>(prod));
    }
    case 2: {
        const float diff = u - u2, prod = u * u2;
        return static_cast<double>(diff) / (static_cast<double>(prod) - 1.0);
    }
    case 3: {
        const float sum = u + v, prod = u * v;
        return static_cast<double>(sum) / (1.0 + static_cast<double>(prod));
    }
    default: return 0;
    }
}

// sqrt(1 − v²) with v² in float; shared by the dilation and contraction.
double lorentzRoot(float v)
{
    const float v2 = v * v;
    return std::sqrt(1.0 - static_cast<double>(v2));
}

// v = sqrt((−a²)/b² + 1) with both squares in float; never negative.
double speedFromRatio(float a, float b)
{
    const float a2 = a * a, b2 = b * b;
    return std::sqrt(static_cast<double>(-a2) / static_cast<double>(b2) + 1.0);
}

// T = To / √(1 − v²)  (s, s, c)
// Rows: To, v, T.
double timeDilation(int unknown, const Rows &x)
{
    const float To = f(x, 0), v = f(x, 1), T = f(x, 2);
    switch (unknown) {
    case 1: return static_cast<double>(T) * lorentzRoot(v);
    case 2: return speedFromRatio(To, T);
    case 3: return static_cast<double>(To) / lorentzRoot(v);
    default: return 0;
    }
}

// L = Li·√(1 − v²)  (m, m, c)
// Rows: Li, v, L.
double lengthContraction(int unknown, const Rows &x)
{
    const float Li = f(x, 0), v = f(x, 1), L = f(x, 2);
    switch (unknown) {
    case 1: return static_cast<double>(L) / lorentzRoot(v);
    case 2: return speedFromRatio(L, Li);
    case 3: return static_cast<double>(Li) * lorentzRoot(v);
    default: return 0;
    }
}

// E = m·c²  (J, kg, m/s)
// Rows: m, c, E.
double massEnergy(int unknown, const Rows &x)
{
    const float m = f(x, 0), c = f(x, 1), E = f(x, 2);
    switch (unknown) {
    case 1: {
        const float c2 = c * c;
        return static_cast<double>(E) / static_cast<double>(c2);
    }
    case 2: return std::sqrt(static_cast<double>(E) / static_cast<double>(m));
    case 3: return (m * c) * c;
    default: return 0;
    }
}

Section makeSection()
{
    Section s{.row = 11, .name = "Modern", .equations = {}};

    // The legend names u and v the other way round from the row labels, as it
    // always has; the legend follows the description, not the rows. Whatever the
    // names, u' is the second object's velocity in S, u its velocity in the frame
    // of the first, v the first's in S.
    s.equations.push_back({
        .listRow = 0,
        .listName = "Lorentz Velocity Transformation",
        .title = "Lorentz Velocity Transformation",
        .description = "The speed of light (c) is 3x10⁸ m/s and all calculations will be in terms of c for "
                       "simplicity. Lets say an object is moving with a velocity v relative to an inertial "
                       "frame S and a secondary object is moving with a velocity u with respect to the first "
                       "object; the velocity of the second object cannot be greater than c relative to "
                       "frame S, but instead a fraction of c.",
        .picture = "modern_velocityTransformation",
        .rowsShown = 3,
        .defaultUnknown = 3,
        .labels = {"u = ", "v = ", "u'= ", "", ""},
        .units = {"c", "c", "c", "", ""},
        .abbreviations = {{
            {"v", "the velocity of an object with respect to inertial frame S"},
            {"u", "the velocity of a second object moving with respect to the first object"},
            {"u'", "the velocity of object two relative to inertial frame S"},
            {"", ""},
            {"", ""},
        }},
        .constants = {},
        .solve = lorentzVelocity,
    });

    s.equations.push_back({
        .listRow = 1,
        .listName = "Time Dilation",
        .title = "Time Dilation",
        .description = "This equation finds the amount time is dilated (increased) due to high velocities near "
                       "the speed of light",
        .picture = "modern_timeDilation",
        .rowsShown = 3,
        .defaultUnknown = 3,
        .labels = {"To = ", "v = ", "T = ", "", ""},
        .units = {"s", "c", "s", "", ""},
        .abbreviations = {{
            {"To", "the amount of time in seconds measured in its own frame"},
            {"v", "the velocity in c relative to an outside frame"},
            {"T", "the amount that time in seconds relative to an outside frame"},
            {"", ""},
            {"", ""},
        }},
        .constants = {},
        .solve = timeDilation,
    });

    // Rows 4 and 5 stay hidden but have always carried labels and units.
    s.equations.push_back({
        .listRow = 2,
        .listName = "Length Contraction",
        .title = "Length Contraction",
        .description = "As perceived from an outside frame an object appears to contract in size as it nears "
                       "the speed of light.",
        .picture = "modern_lengthContraction",
        .rowsShown = 3,
        .defaultUnknown = 3,
        .labels = {"Li = ", "v = ", "L = ", "L = ", "E = "},
        .units = {"m", "c", "m", "m", "U"},
        .abbreviations = {{
            {"Li", "the initial length in meters as measured in its own frame"},
            {"v", "the velocity in c as measured from an outside frame"},
            {"L", "the contracted length in meters as measured from an outside frame"},
            {"", ""},
            {"", ""},
        }},
        .constants = {},
        .solve = lengthContraction,
    });

    s.equations.push_back({
        .listRow = 3,
        .listName = "Mass-Energy Equivalence",
        .title = "Mass-Energy Equivalence",
        .description = "This famous equation gives the relationship between mass and energy, that is, a given "
                       "amount of mass can be converted into a gigantic amount of energy.",
        .picture = "modern_Einstein",
        .rowsShown = 3,
        .defaultUnknown = 3,
        .labels = {"m = ", "c = ", "E = ", "", ""},
        .units = {"kg", "m/s", "J", "", ""},
        .abbreviations = {{
            {"m", "the mass in kilograms"},
            {"c", "the speed of light in meters per second"},
            {"E", "the converted energy in joules"},
            {"", ""},
            {"", ""},
        }},
        .constants = {{2, "3e8", ConstantAt::AfterShadow}},
        .solve = massEnergy,
    });

    return s;
}

} // namespace

const Section &modernSection()
{
    static const Section s = makeSection();
    return s;
}

} // namespace velmora::formulas
