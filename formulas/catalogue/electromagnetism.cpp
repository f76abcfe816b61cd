#include "formulas/catalogue/catalogue.h"
#include "formulas/catalogue/degrees.h"
#include "formulas/catalogue/domain_edge.h"
#include "formulas/catalogue/fields_angles.h"

#include <cmath>

// Electromagnetism works in double precision, like Gravitation. Charges keep
// their signs everywhere: no magnitude is taken, so opposite charges give a
// negative force or energy and a square root of a negative quotient is NaN.

namespace velmora::formulas {
namespace {

using fields::kDegToRad;
using fields::kRadToDeg;

constexpr std::string_view kCoulombUnit = "N·m²/C²";
constexpr std::string_view kCoulombDefault = "9e9";

// F = k·Q₁·q₂ / r²  (N, N·m²/C², C, C, m)
// Rows: Q₁, q₂, k, r, F.
double coulombsLaw(int unknown, const Rows &x)
{
    const double Q1 = x[0], q2 = x[1], k = x[2], r = x[3], F = x[4];
    switch (unknown) {
    case 1: return ((r * r) * F) / (k * q2);
    case 2: return ((r * r) * F) / (Q1 * k);
    case 3: return ((r * r) * F) / (Q1 * q2);
    case 4: return std::sqrt(((k * Q1) * q2) / F);
    case 5: return ((Q1 * k) * q2) / (r * r);
    default: return 0;
    }
}

// F = q·v·B·sin θ  (N, C, m/s, T, degrees)
// Rows: q, v, B, θ, F. F = q·v·B is 90º (domain_edge.h; the rows are doubles).
double magneticForce(int unknown, const Rows &x)
{
    const double q = x[0], v = x[1], B = x[2], theta = x[3], F = x[4];
    switch (unknown) {
    case 1: return F / ((B * v) * sinDegrees(theta, kDegToRad));
    case 2: return F / ((B * q) * sinDegrees(theta, kDegToRad));
    case 3: return F / ((q * v) * sinDegrees(theta, kDegToRad));
    case 4: return std::asin(unitEdge(F / ((B * q) * v), kDoubleRowsRounding)) * kRadToDeg;
    case 5: return ((B * q) * v) * sinDegrees(theta, kDegToRad);
    default: return 0;
    }
}

// φ = E·A·cos θ  (N·m²/C, N/C, m², degrees), or with B  (T·m², T, m², degrees)
// Electric and magnetic flux share this one form. Rows: field (E or B), A, θ, φ;
// the fifth row is never read. φ = A times the field is 0º (domain_edge.h).
double flux(int unknown, const Rows &x)
{
    const double field = x[0], A = x[1], theta = x[2], phi = x[3];
    switch (unknown) {
    case 1: return phi / (cosDegrees(theta, kDegToRad) * A);
    case 2: return phi / (cosDegrees(theta, kDegToRad) * field);
    case 3: return std::acos(unitEdge(phi / (A * field), kDoubleRowsRounding)) * kRadToDeg;
    case 4: return (A * field) * cosDegrees(theta, kDegToRad);
    default: return 0;
    }
}

// E = k·q / r²  (N/C, N·m²/C², C, m)
// Rows: q, r, k, E.
double electricField(int unknown, const Rows &x)
{
    const double q = x[0], r = x[1], k = x[2], E = x[3];
    switch (unknown) {
    case 1: return ((r * r) * E) / k;
    case 2: return std::sqrt((k * q) / E);
    case 3: return ((r * r) * E) / q;
    case 4: return (k * q) / (r * r);
    default: return 0;
    }
}

// V = k·q / r  (J/C, N·m²/C², C, m)
// Rows: q, r, k, V. r is a plain quotient and keeps whatever sign it gets.
double electricPotential(int unknown, const Rows &x)
{
    const double q = x[0], r = x[1], k = x[2], V = x[3];
    switch (unknown) {
    case 1: return (V * r) / k;
    case 2: return (k * q) / V;
    case 3: return (V * r) / q;
    case 4: return (k * q) / r;
    default: return 0;
    }
}

// U = k·Q₁·q₂ / r  (J, N·m²/C², C, C, m)
// Rows: Q₁, q₂, k, r, U.
double electricPotentialEnergy(int unknown, const Rows &x)
{
    const double Q1 = x[0], q2 = x[1], k = x[2], r = x[3], U = x[4];
    switch (unknown) {
    case 1: return (U * r) / (k * q2);
    case 2: return (U * r) / (Q1 * k);
    case 3: return (U * r) / (Q1 * q2);
    case 4: return ((k * Q1) * q2) / U;
    case 5: return ((Q1 * k) * q2) / r;
    default: return 0;
    }
}

Section makeSection()
{
    Section s{.row = 8, .name = "Electromagnetism", .doublePrecision = true, .equations = {}};

    s.equations.push_back({
        .listRow = 0,
        .listName = "Coulomb's Law",
        .title = "Coulomb's Law",
        .description = "Coulomb's Law gives the amount of force between two charges seperated by a distance r",
        .picture = "Electromagnetism_CoulombsLaw",
        .rowsShown = 5,
        .defaultUnknown = 5,
        .labels = {"Q₁ = ", "q₂ = ", "k = ", "r = ", "F = "},
        .units = {"C", "C", kCoulombUnit, "m", "N"},
        .abbreviations = {{
            {"Q₁", "charge one in coulombs"},
            {"q₂", "charge two in coulombs"},
            {"k", "the Coulomb's Law constant"},
            {"r", "the distance between the charges"},
            {"F", "the amount of force between the charges in Newtons"},
        }},
        .constants = {{3, kCoulombDefault, ConstantAt::AfterFieldNum}},
        .solve = coulombsLaw,
    });

    s.equations.push_back({
        .listRow = 1,
        .listName = "Magnetic Force",
        .title = "Magnetic Force on a moving charge",
        .description = "The force on a charge moving through a magnetic field with a given velocity. The force "
                       "on the charge is maximized when the charge is moving perpindicular to the magnetic "
                       "field.",
        .picture = "Electromagnetism_magneticForce",
        .rowsShown = 5,
        .defaultUnknown = 5,
        .labels = {"q = ", "v = ", "B = ", "θ = ", "F = "},
        .units = {"C", "m/s", "T", "º", "N"},
        .abbreviations = {{
            {"q", "the charge that is moving in coulombs"},
            {"v", "the velocity of the moving charge in meters per second"},
            {"B", "the magnetic field strength in Teslas"},
            {"θ", "the angle the charge is moving through the magnetic field"},
            {"F", "the force in Newtons exerted on the charge by the magnetic field"},
        }},
        .constants = {},
        .solve = magneticForce,
    });

    // The flux label is Greek small phi (U+03C6), its abbreviation Latin
    // small phi (U+0278), as the solver has always shown them.
    s.equations.push_back({
        .listRow = 2,
        .listName = "Electric Flux",
        .title = "Electric Flux",
        .description = "The electric flux is defined as the amount of an electric field passing through a "
                       "given area",
        .picture = "Electromagnetism_electricFlux",
        .rowsShown = 4,
        .defaultUnknown = 4,
        .labels = {"E = ", "A = ", "θ = ", "φ = ", ""},
        .units = {"N/C", "m²", "º", "N/C·m²", ""},
        .abbreviations = {{
            {"E", "the strength of the electric field measured in Newtons per Coulomb"},
            {"A", "the area measured in meters squared"},
            {"θ", "the angle the electric field is passing through the given area"},
            {"ɸ", "the total flux in Newton-meters squared per Coulomb"},
            {"", ""},
        }},
        .constants = {},
        .solve = flux,
    });

    s.equations.push_back({
        .listRow = 3,
        .listName = "Magnetic Flux",
        .title = "Magnetic Flux",
        .description = "The magnetic flux is the amount of the magnetic field passing through a given area.",
        .picture = "Electromagnetism_MagneticFlux",
        .rowsShown = 4,
        .defaultUnknown = 4,
        .labels = {"B = ", "A = ", "θ = ", "φ = ", ""},
        .units = {"T", "m²", "º", "T·m²", ""},
        .abbreviations = {{
            {"B", "the strength of the magnetic field measured in Teslas"},
            {"A", "the area the magnetic field is passing through measured in meters squared"},
            {"θ", "the angle the magnetic field is passing through the given area"},
            {"ɸ", "the total magnetic flux in Tesla-meters squared"},
            {"", ""},
        }},
        .constants = {},
        .solve = flux,
    });

    s.equations.push_back({
        .listRow = 4,
        .listName = "Electric Field",
        .title = "Electric Field",
        .description = "An electric field forms around a charged particle or object within which a force would "
                       "be exerted on other charged particles or objects.",
        .picture = "Electromagnetism_electricField",
        .rowsShown = 4,
        .defaultUnknown = 4,
        .labels = {"q = ", "r = ", "k = ", "E = ", ""},
        .units = {"C", "m", kCoulombUnit, "N/C", ""},
        .abbreviations = {{
            {"q", "the charge measured in coulombs producing the electric field"},
            {"r", "the distance measured from the center of the charge measured in meters"},
            {"k", "the coulomb law constant"},
            {"E", "the electric field measured in Newtons per Coulomb"},
            {"", ""},
        }},
        .constants = {{3, kCoulombDefault, ConstantAt::AfterFieldNum}},
        .solve = electricField,
    });

    s.equations.push_back({
        .listRow = 5,
        .listName = "Electric Potential",
        .title = "Electric Potential",
        .description = "The electric potential is the amount of work per coulomb needed to move a positive charge to a "
                       "specific point inside a field without producing acceleration.",
        .picture = "Electromagnetism_electricPotential",
        .rowsShown = 4,
        .defaultUnknown = 4,
        .labels = {"q = ", "r = ", "k = ", "V = ", ""},
        .units = {"C", "m", kCoulombUnit, "J/C", ""},
        .abbreviations = {{
            {"q", "the charge measured in coulombs producing the electric field"},
            {"r", "the distance measured from the center of the charge measured in meters"},
            {"k", "the coulomb law constant"},
            {"V", "the electric potential measured in Joules per Coulomb"},
            {"", ""},
        }},
        .constants = {{3, kCoulombDefault, ConstantAt::AfterFieldNum}},
        .solve = electricPotential,
    });

    // This one block has always filled k after the title and its shadow
    // rather than right after the rows are shown.
    s.equations.push_back({
        .listRow = 6,
        .listName = "Electric Potential Energy",
        .title = "Electric Potential Energy",
        .description = "The electric potential energy is stored energy based on the configuration of charges, "
                       "that is, whether or not they are positive or negative and their separation in meters. "
                       "For example, if there are two positive charges they naturally want to be as far away "
                       "from each other as possible. If they are forced closer together than work is done on "
                       "the charges resulting in potential energy.",
        .picture = "Electromagnetism_electricPotentialEnergy",
        .rowsShown = 5,
        .defaultUnknown = 5,
        .labels = {"Q₁ = ", "q₂ = ", "k = ", "r = ", "U = "},
        .units = {"C", "C", kCoulombUnit, "m", "J"},
        .abbreviations = {{
            {"Q₁", "charge one in coulombs"},
            {"q₂", "charge two in coulombs"},
            {"k", "the coulombs law constant"},
            {"r", "the distance between the charges"},
            {"U", "the amount of potential energy between two charges seperated a distance r"},
        }},
        .constants = {{3, kCoulombDefault, ConstantAt::AfterShadow}},
        .solve = electricPotentialEnergy,
    });

    return s;
}

} // namespace

const Section &electromagnetismSection()
{
    static const Section s = makeSection();
    return s;
}

} // namespace velmora::formulas
