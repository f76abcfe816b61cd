#include "formulas/catalogue/catalogue.h"
#include "formulas/catalogue/single_step.h"

#include <cmath>

// Modern reads its rows in single precision. The steps named beside each
// formula are single steps (single_step.h): rounded to float where float holds
// them, kept in double where it would make them infinite or 0. The constant 1,
// the remaining sums, products, quotients and the square root are done in
// double on the widened values. Velocities are in units of c, so the
// relativity equations carry no c.

namespace velmora::formulas {
namespace {

float f(const Rows &x, int i) { return static_cast<float>(x[static_cast<size_t>(i)]); }
double wide(float v) { return static_cast<double>(v); }

// u' = (u + v) / (1 + u·v)  (c, c, c)
// Rows: u, v, u'. Float steps: the sum or difference and the product.
double lorentzVelocity(int unknown, const Rows &x)
{
    const float u = f(x, 0), v = f(x, 1), u2 = f(x, 2);
    switch (unknown) {
    case 1: {
        const double diff = singleStep(wide(u2) - wide(v)), prod = singleProduct(u2, v);
        return diff / (1.0 - prod);
    }
    case 2: {
        const double diff = singleStep(wide(u) - wide(u2)), prod = singleProduct(u, u2);
        return diff / (prod - 1.0);
    }
    case 3: {
        const double sum = singleStep(wide(u) + wide(v)), prod = singleProduct(u, v);
        return sum / (1.0 + prod);
    }
    default: return 0;
    }
}

// sqrt(1 − v²) with v² a single step; shared by the dilation and contraction.
double lorentzRoot(float v)
{
    return std::sqrt(1.0 - singleProduct(v, v));
}

// v = sqrt((−a²)/b² + 1) with both squares single steps; never negative. In
// float the square of a length past 1.84e19 m is infinite, and that of a time
// below 1.1e-19 s loses digits (below 2.6e-23 s it is 0), while their ratio
// lies well inside float.
double speedFromRatio(float a, float b)
{
    const double a2 = singleProduct(a, a), b2 = singleProduct(b, b);
    return std::sqrt(-a2 / b2 + 1.0);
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
    case 1: return wide(E) / singleProduct(c, c);
    case 2: return std::sqrt(wide(E) / wide(m));
    case 3: return singleProduct(m, c) * wide(c);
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
