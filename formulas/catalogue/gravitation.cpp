#include "formulas/catalogue/catalogue.h"

#include <cmath>

// Gravitation works in double precision throughout: G·M·m for two stellar
// masses lies far beyond the single-precision range while the force itself
// does not. Only the hand-over narrows the result to float.

namespace velmora::formulas {
namespace {

// 4π² as the nearest double, and the cube root taken as the power 0.3333333
// (not one third), as the solver has always computed the orbital radius.
constexpr double kFourPiSquared = 39.47841760435743;
constexpr double kCubeRootPower = 0.3333333;
constexpr std::string_view kGravityUnit = "N·m²/kg²";
constexpr std::string_view kGravityDefault = "6.67e-11";

// T² = 4π²·r³ / (G·M)  (s, m, N·m²/kg², kg)
// Rows: M, G, r, T.
double orbitalPeriod(int unknown, const Rows &v)
{
    const double M = v[0], G = v[1], r = v[2], T = v[3];
    switch (unknown) {
    case 1: return (kFourPiSquared * ((r * r) * r)) / ((T * T) * G);
    case 2: return (kFourPiSquared * ((r * r) * r)) / ((T * T) * M);
    case 3: return std::pow((G * M) * ((T * T) / kFourPiSquared), kCubeRootPower);
    case 4: return std::sqrt((kFourPiSquared * ((r * r) * r)) / (G * M));
    default: return 0;
    }
}

// v = √(G·M / r)  (m/s, N·m²/kg², kg, m)
// Rows: M, G, r, v.
double orbitalVelocity(int unknown, const Rows &x)
{
    const double M = x[0], G = x[1], r = x[2], v = x[3];
    switch (unknown) {
    case 1: return ((v * v) * r) / G;
    case 2: return ((v * v) * r) / M;
    case 3: return (G * M) / (v * v);
    case 4: return std::sqrt((G * M) / r);
    default: return 0;
    }
}

// v = √(2·G·M / r)  (m/s, N·m²/kg², kg, m)
// Rows: M, G, r, v.
double escapeVelocity(int unknown, const Rows &x)
{
    const double M = x[0], G = x[1], r = x[2], v = x[3];
    switch (unknown) {
    case 1: return ((v * v) * r) / (2 * G);
    case 2: return ((v * v) * r) / (2 * M);
    case 3: return ((2 * G) * M) / (v * v);
    case 4: return std::sqrt(((2 * G) * M) / r);
    default: return 0;
    }
}

// a = G·M / r²  (m/s², N·m²/kg², kg, m)
// Rows: M, G, r, a.
double acceleration(int unknown, const Rows &x)
{
    const double M = x[0], G = x[1], r = x[2], a = x[3];
    switch (unknown) {
    case 1: return ((r * r) * a) / G;
    case 2: return ((r * r) * a) / M;
    case 3: return std::sqrt((G * M) / a);
    case 4: return (G * M) / (r * r);
    default: return 0;
    }
}

// F = G·M·m / r²  (N, N·m²/kg², kg, kg, m)
// Rows: M, m, G, r, F.
double force(int unknown, const Rows &x)
{
    const double M = x[0], m = x[1], G = x[2], r = x[3], F = x[4];
    switch (unknown) {
    case 1: return ((r * r) * F) / (G * m);
    case 2: return ((r * r) * F) / (G * M);
    case 3: return ((r * r) * F) / (M * m);
    case 4: return std::sqrt(((G * M) * m) / F);
    case 5: return ((G * M) * m) / (r * r);
    default: return 0;
    }
}

// U = −G·M·m / r  (J, N·m²/kg², kg, kg, m)
// Rows: M, m, G, r, U.
double potentialEnergy(int unknown, const Rows &x)
{
    const double M = x[0], m = x[1], G = x[2], r = x[3], U = x[4];
    switch (unknown) {
    case 1: return ((-U) * r) / (G * m);
    case 2: return ((-U) * r) / (G * M);
    case 3: return ((-U) * r) / (M * m);
    case 4: return ((G * M) * m) / (-U);
    case 5: return (((-G) * M) * m) / r;
    default: return 0;
    }
}

Section makeSection()
{
    Section s{.row = 6, .name = "Gravitation", .doublePrecision = true, .equations = {}};

    s.equations.push_back({
        .listRow = 0,
        .listName = "Orbital Period",
        .title = "Orbital Time Period",
        .description = "The amount of time in seconds it takes for, say, a planet to revolve around the sun. "
                       "The mass in the equation refers to the object being orbited.",
        .picture = "Gravitation_OrbitalPeriod",
        .rowsShown = 4,
        .defaultUnknown = 4,
        .labels = {"M = ", "G = ", "r = ", "T = ", ""},
        .units = {"kg", kGravityUnit, "m", "s", ""},
        .abbreviations = {{
            {"M", "the mass of the central planet or star being orbitted in kilograms"},
            {"G", "the universal gravitational constant"},
            {"r", "the orbital radius in meters"},
            {"T", "the time period to orbit the central body once in seconds"},
            {"", ""},
        }},
        .constants = {{2, kGravityDefault, ConstantAt::AfterFieldNum}},
        .solve = orbitalPeriod,
    });

    s.equations.push_back({
        .listRow = 1,
        .listName = "Orbital Velocity",
        .title = "Orbital Velocity",
        .description = "The orbital velocity in meters per second of, say, a planet revolving around the sun. "
                       "The mass in the equation refers to the object being orbited.",
        .picture = "Gravitation_OrbitalVelocity",
        .rowsShown = 4,
        .defaultUnknown = 4,
        .labels = {"M = ", "G = ", "r = ", "v = ", ""},
        .units = {"kg", kGravityUnit, "m", "m/s", ""},
        .abbreviations = {{
            {"M", "mass of the planentary body being orbited in kilograms"},
            {"G", "the universal gravitational constant in N·m²/kg²"},
            {"r", "the distance from the center of the planet to the orbit in meters"},
            {"v", "the orbital velocity in meters per second"},
            {"", ""},
        }},
        .constants = {{2, kGravityDefault, ConstantAt::AfterFieldNum}},
        .solve = orbitalVelocity,
    });

    s.equations.push_back({
        .listRow = 2,
        .listName = "Escape Velocity",
        .title = "Escape Velocity",
        .description = "The escape velocity needed to completely escape the gravity well of a planet and "
                       "not be pulled back.",
        .picture = "Gravitation_EscapeVelocity",
        .rowsShown = 4,
        .defaultUnknown = 4,
        .labels = {"M = ", "G = ", "r = ", "v = ", ""},
        .units = {"kg", kGravityUnit, "m", "m/s", ""},
        .abbreviations = {{
            {"M", "mass of the planentary body being escaped from in kilograms"},
            {"G", "the universal gravitational constant in N·m²/kg²"},
            {"r", "the distance from the center of the planet to the orbit in meters"},
            {"v", "the escape velocity in meters per second"},
            {"", ""},
        }},
        .constants = {{2, kGravityDefault, ConstantAt::AfterFieldNum}},
        .solve = escapeVelocity,
    });

    s.equations.push_back({
        .listRow = 3,
        .listName = "Gravitational Acceleration",
        .title = "Gravitational Acceleration",
        .description = "The gravitational acceleration is the strength of gravity from a given radius from "
                       "the center of the planet",
        .picture = "Gravitation_Acceleration",
        .rowsShown = 4,
        .defaultUnknown = 4,
        .labels = {"M = ", "G = ", "r = ", "a = ", ""},
        .units = {"kg", kGravityUnit, "m", "m/s²", ""},
        .abbreviations = {{
            {"M", "the mass of the body being orbitted in kilograms"},
            {"G", "the universal gravitational constant in N·m²/kg²"},
            {"r", "the radius from the center of the planet to the height of the orbit in meters"},
            {"a", "the gravitational acceleration in meters per second squared"},
            {"", ""},
        }},
        .constants = {{2, kGravityDefault, ConstantAt::AfterFieldNum}},
        .solve = acceleration,
    });

    s.equations.push_back({
        .listRow = 4,
        .listName = "Gravitational Force",
        .title = "Gravitational Force",
        .description = "The gravitational force in Newtons between two masses seperted by a distance r. This "
                       "equation is usually used to find, say, the force between two celestial bodies like "
                       "the earth and the moon",
        .picture = "Gravitation_GravitationalForce",
        .rowsShown = 5,
        .defaultUnknown = 5,
        .labels = {"M = ", "m = ", "G = ", "r = ", "F = "},
        .units = {"kg", "kg", kGravityUnit, "m", "N"},
        .abbreviations = {{
            {"M", "mass one in kilograms"},
            {"m", "mass two in kilograms"},
            {"G", "the universal gravitational constant in N·m²/kg²"},
            {"r", "the distance between the two masses"},
            {"F", "the force between the two masses in Newtons"},
        }},
        .constants = {{3, kGravityDefault, ConstantAt::AfterFieldNum}},
        .solve = force,
    });

    s.equations.push_back({
        .listRow = 5,
        .listName = "Gravitational Potential Energy",
        .title = "Gravitational Potential Energy",
        .description = "The gravitional potential energy is negative because it indicates a body is bound to "
                       "the gravitational pull of a planet until enough energy is provided for it to escape. "
                       "As the mass approaches the planet positive work is done on the object by gravity.",
        .picture = "Gravitation_PotentialEnergy",
        .rowsShown = 5,
        .defaultUnknown = 5,
        .labels = {"M = ", "m = ", "G = ", "r = ", "U = "},
        .units = {"kg", "kg", kGravityUnit, "m", "J"},
        .abbreviations = {{
            {"M", "mass in kilograms"},
            {"m", "mass two in kilograms"},
            {"G", "the universal gravitational constant in N·m²/kg²"},
            {"r", "radius in meters"},
            {"U", "gravitational potential energy in joules"},
        }},
        .constants = {{3, kGravityDefault, ConstantAt::AfterFieldNum}},
        .solve = potentialEnergy,
    });

    return s;
}

} // namespace

const Section &gravitationSection()
{
    static const Section s = makeSection();
    return s;
}

} // namespace velmora::formulas
