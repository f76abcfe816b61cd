#include "formulas/catalogue/catalogue.h"
#include "formulas/catalogue/degrees.h"
#include "formulas/catalogue/domain_edge.h"
#include "formulas/catalogue/fields_angles.h"
#include "formulas/catalogue/single_step.h"

#include <cmath>

// Optics & Waves reads its rows in single precision and evaluates each
// formula in double from the widened rows; only the products marked below
// are formed in float, as single steps (single_step.h). The result is rounded
// to float once, by the hand-over.

namespace velmora::formulas {
namespace {

using fields::kDegToRad;
using fields::kRadToDeg;

// The rows arrive float-exact; narrowing again keeps the solve honest if a
// caller hands over a wider value.
float f(const Rows &x, int i) { return static_cast<float>(x[static_cast<size_t>(i)]); }
double d(const Rows &x, int i) { return f(x, i); }

// n = c / v  (no unit, m/s, m/s)
// Rows: v, c, n.
double indexOfRefraction(int unknown, const Rows &x)
{
    switch (unknown) {
    case 1: return d(x, 1) / d(x, 2);
    case 2: return f(x, 2) * f(x, 0);
    case 3: return d(x, 1) / d(x, 0);
    default: return 0;
    }
}

// sin θ = n₂ / n₁  (degrees, no unit, no unit)
// Rows: n₁, n₂, θ.
double criticalAngle(int unknown, const Rows &x)
{
    const double n1 = d(x, 0), n2 = d(x, 1), theta = d(x, 2);
    switch (unknown) {
    case 1: return n2 / sinDegrees(theta, kDegToRad);
    case 2: return n1 * sinDegrees(theta, kDegToRad);
    case 3: return kRadToDeg * std::asin(n2 / n1);
    default: return 0;
    }
}

// n₁·sin θ₁ = n₂·sin θ₂  (no unit, degrees, no unit, degrees)
// Rows: n₁, θ₁, n₂, θ₂. A sine of 1 by hand is 90º even where the degree
// factor puts sin 150º a hair above ½ (domain_edge.h): n₁ 1, n₂ 2 at 150º.
double snellesLaw(int unknown, const Rows &x)
{
    const double n1 = d(x, 0), theta1 = d(x, 1), n2 = d(x, 2), theta2 = d(x, 3);
    switch (unknown) {
    case 1: return (n2 * sinDegrees(theta2, kDegToRad)) / sinDegrees(theta1, kDegToRad);
    case 2: return kRadToDeg * std::asin(unitEdge((n2 * sinDegrees(theta2, kDegToRad)) / n1, kSingleRowsRounding));
    case 3: return (n1 * sinDegrees(theta1, kDegToRad)) / sinDegrees(theta2, kDegToRad);
    case 4: return kRadToDeg * std::asin(unitEdge((n1 * sinDegrees(theta1, kDegToRad)) / n2, kSingleRowsRounding));
    default: return 0;
    }
}

// n·λ = d·sin θ  (no unit, m, m, degrees)
// Rows: n, λ, θ, d. The wavelength was never solved before and showed 0; it is
// solved like n, in double from the widened rows. n·λ = d is 90º (domain_edge.h).
double interferenceFringes(int unknown, const Rows &x)
{
    const double n = d(x, 0), lambda = d(x, 1), theta = d(x, 2), spacing = d(x, 3);
    const double nLambda = singleProduct(f(x, 0), f(x, 1));
    switch (unknown) {
    case 1: return (spacing * sinDegrees(theta, kDegToRad)) / lambda;
    case 2: return (spacing * sinDegrees(theta, kDegToRad)) / n;
    case 3: return kRadToDeg * std::asin(unitEdge(nLambda / spacing, kSingleRowsRounding));
    case 4: return nLambda / sinDegrees(theta, kDegToRad);
    default: return 0;
    }
}

// v = f·λ  (m/s, Hz, m)
// Rows: f, λ, v.
double waveVelocity(int unknown, const Rows &x)
{
    switch (unknown) {
    case 1: return d(x, 2) / d(x, 1);
    case 2: return d(x, 2) / d(x, 0);
    case 3: return f(x, 0) * f(x, 1);
    default: return 0;
    }
}

// f = 1 / T  (Hz, s)
// Rows: f, T.
double frequency(int unknown, const Rows &x)
{
    switch (unknown) {
    case 1: return 1.0 / d(x, 1);
    case 2: return 1.0 / d(x, 0);
    default: return 0;
    }
}

Section makeSection()
{
    Section s{.row = 7, .name = "Optics & Waves", .equations = {}};

    s.equations.push_back({
        .listRow = 0,
        .listName = "Index of Refraction",
        .title = "Index of Refraction",
        .description = "The index of refraction is a measure of a bending of a ray of light when passing from "
                       "one medium to another medium. For example, when light passes from air into water, the "
                       "ray of light will bend.",
        .picture = "waves_indexRefraction",
        .rowsShown = 3,
        .defaultUnknown = 3,
        .labels = {"v = ", "c = ", "n = ", "", ""},
        .units = {"m/s", "m/s", "", "", ""},
        .abbreviations = {{
            {"v", "velocity of the light ray in meters per second"},
            {"c", "the speed of light in meters per second"},
            {"n", "the index of refraction which has no unit"},
            {"", ""},
            {"", ""},
        }},
        .constants = {{2, "3e8", ConstantAt::AfterFieldNum}},
        .solve = indexOfRefraction,
    });

    s.equations.push_back({
        .listRow = 1,
        .listName = "Critical Angle",
        .title = "Critical Angle",
        .description = "The threshold angle at which total internal reflection occurs",
        .picture = "waves_criticalAngle",
        .rowsShown = 3,
        .defaultUnknown = 3,
        .labels = {"n₁ = ", "n₂ = ", "θ= ", "", ""},
        .units = {"", "", "º", "", ""},
        .abbreviations = {{
            {"n₁", "the index of refraction of the first medium"},
            {"n₂", "the index of refraction of the second medium"},
            {"θ", "the angle at which total internal reflection occurs in degrees"},
            {"", ""},
            {"", ""},
        }},
        .constants = {},
        .solve = criticalAngle,
    });

    // The description's apostrophe is the typographic one (U+2019); the list
    // name and title keep the plain one.
    s.equations.push_back({
        .listRow = 2,
        .listName = "Snelle's Law",
        .title = "Snelle's Law",
        .description = "Snelle’s Law describes the relationship between the angle of incidence and refraction "
                       "when light passes from one medium into another.",
        .picture = "waves_snelleslaw",
        .rowsShown = 4,
        .defaultUnknown = 4,
        .labels = {"n₁ = ", "θ₁ = ", "n₂ = ", "θ₂ = ", ""},
        .units = {"", "º", "", "º", ""},
        .abbreviations = {{
            {"n₁", "the index of refraction for medium one"},
            {"θ₁", "the angle of the light ray for medium one"},
            {"n₂", "the index of refraction for medium two"},
            {"θ₂", "the angle of the light ray for medium two"},
            {"", ""},
        }},
        .constants = {},
        .solve = snellesLaw,
    });

    // The angle, not the last row, is the unknown of a first visit.
    s.equations.push_back({
        .listRow = 3,
        .listName = "Interference Fringes",
        .title = "Interference Fringes",
        .description = "When a chemical element is burned and the light is passed through a diffraction "
                       "grating, spectral lines are formed where d is the distance between neighbouring slits of "
                       "the grating, θ is the angle between the central line and line n, and n refers to the "
                       "spectral line number.",
        .picture = "waves_interferenceFringes",
        .rowsShown = 4,
        .defaultUnknown = 3,
        .labels = {"n = ", "λ = ", "θ = ", "d = ", ""},
        .units = {"", "m", "º", "m", ""},
        .abbreviations = {{
            {"n", "the spectral line number"},
            {"λ", "the wavelength in meters"},
            {"θ", "the angle in degrees between the central line and line n"},
            {"d", "the distance between neighbouring slits of the grating in meters"},
            {"", ""},
        }},
        .constants = {},
        .solve = interferenceFringes,
    });

    s.equations.push_back({
        .listRow = 4,
        .listName = "Wave Velocity",
        .title = "Velocity of a wave",
        .description = "The velocity of a wave is given by the product of the frequency of the wave and the "
                       "wavelength. The velocity of an electromagnetic wave in a vacuum is 3 x 10⁸ m/s",
        .picture = "waves_velocityWave",
        .rowsShown = 3,
        .defaultUnknown = 3,
        .labels = {"f = ", "λ = ", "v = ", "", ""},
        .units = {"Hz", "m", "m/s", "", ""},
        .abbreviations = {{
            {"f", "the frequency in hertz or inverse seconds"},
            {"λ", "the wavelength in meters"},
            {"v", "the velocity of the wave in meters per second"},
            {"", ""},
            {"", ""},
        }},
        .constants = {},
        .solve = waveVelocity,
    });

    s.equations.push_back({
        .listRow = 5,
        .listName = "Frequency",
        .title = "Frequency",
        .description = "Frequency is how often something repeats itself in a given amount of time whereas time "
                       "period is how long something takes to occur",
        .picture = "waves_frequency",
        .rowsShown = 2,
        .defaultUnknown = 2,
        .labels = {"f = ", "T = ", "", "", ""},
        .units = {"Hz", "s", "", "", ""},
        .abbreviations = {{
            {"f", "the frequency in hertz or inverse seconds"},
            {"T", "the time period in seconds"},
            {"", ""},
            {"", ""},
            {"", ""},
        }},
        .constants = {},
        .solve = frequency,
    });

    return s;
}

} // namespace

const Section &opticsSection()
{
    static const Section s = makeSection();
    return s;
}

} // namespace velmora::formulas
