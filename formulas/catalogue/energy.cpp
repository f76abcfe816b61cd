#include "formulas/catalogue/catalogue.h"
#include "formulas/catalogue/motion_rows.h"

#include <cmath>

namespace velmora::formulas {

namespace {

using motion::row;
using motion::wide;

// U = m·g·h  (J, kg, m/s², m)
// Rows: 1 m, 2 g, 3 h, 4 U.
double solveGravitationalPotential(int unknown, const Rows &r)
{
    const float m = row(r, 1), g = row(r, 2), h = row(r, 3), energy = row(r, 4);
    switch (unknown) {
    case 1: return wide(energy) / singleProduct(g, h);
    case 2: return wide(energy) / singleProduct(h, m);
    case 3: return wide(energy) / singleProduct(g, m);
    case 4: return singleProduct(m, g) * wide(h);
    default: return 0.0;
    }
}

// U = ½·c·q²  (J; c = k in N/m with q = x in m, or c = m in kg with q = v
// in m/s), shared by the elastic and the kinetic energy. Rows: 1 c, 2 q, 3 U.
// The root is never negative.
double solveHalfSquare(int unknown, const Rows &r)
{
    const float c = row(r, 1), q = row(r, 2), energy = row(r, 3);
    switch (unknown) {
    case 1: return (2.0 * wide(energy)) / singleProduct(q, q);
    case 2: return std::sqrt((2.0 * wide(energy)) / wide(c));
    case 3: return ((0.5 * wide(c)) * wide(q)) * wide(q);
    default: return 0.0;
    }
}

// Et = U + K  (J, J, J)
// Rows: 1 U, 2 K, 3 Et.
double solveTotalEnergy(int unknown, const Rows &r)
{
    const float potential = row(r, 1), kinetic = row(r, 2), total = row(r, 3);
    switch (unknown) {
    case 1: return total - kinetic;
    case 2: return total - potential;
    case 3: return potential + kinetic;
    default: return 0.0;
    }
}

// P = W / t  (W, J, s)
// Rows: 1 W, 2 t, 3 P.
double solvePower(int unknown, const Rows &r)
{
    const float work = row(r, 1), t = row(r, 2), power = row(r, 3);
    switch (unknown) {
    case 1: return power * t;
    case 2: return wide(work) / wide(power);
    case 3: return wide(work) / wide(t);
    default: return 0.0;
    }
}

// E = µ·N·x  (J, no unit, N, m)
// Rows: 1 µ, 2 N, 3 x, 4 E.
double solveFrictionLoss(int unknown, const Rows &r)
{
    const float mu = row(r, 1), normal = row(r, 2), x = row(r, 3), energy = row(r, 4);
    switch (unknown) {
    case 1: return wide(energy) / singleProduct(normal, x);
    case 2: return wide(energy) / singleProduct(mu, x);
    case 3: return wide(energy) / singleProduct(normal, mu);
    case 4: return singleProduct(mu, normal) * wide(x);
    default: return 0.0;
    }
}

// Ui + Ki = Uf + Kf  (J, J, J, J)
// Rows: 1 Ui, 2 Ki, 3 Uf, 4 Kf; every step in single precision, the first
// a single step (it may leave float while the result does not).
double solveConservation(int unknown, const Rows &r)
{
    const float ui = row(r, 1), ki = row(r, 2), uf = row(r, 3), kf = row(r, 4);
    switch (unknown) {
    case 1: return singleSum(uf, kf) - wide(ki);
    case 2: return singleDifference(uf, ui) + wide(kf);
    case 3: return singleSum(ki, ui) - wide(kf);
    case 4: return singleDifference(ki, uf) + wide(ui);
    default: return 0.0;
    }
}

} // namespace

const Section &energySection()
{
    static const Section s{
        .row = 4,
        .name = "Energy",
        .equations = {
            {
                .listRow = 0,
                .listName = "Gravitational Potential Energy",
                .title = "Gravitational Potential Energy",
                .description = "Gravitational potential energy is the stored energy an object has acquired as work was done it to raise it through a gravitaional field. For example, a 1 kg object has a weight of 9.8 N and if it is raised through a height of 10 m then 98 N·m of work has been done on it. We can say it posseses 98 J of stored gravitational potential energy. This potential energy has the ability to change into other forms of energy like kinetic energy.",
                .picture = "Energy_GravitationalPotential",
                .rowsShown = 4,
                .defaultUnknown = 4,
                .labels = {"m = ", "g = ", "h = ", "U = ", ""},
                .units = {"kg", "m/s²", "m", "J", "U"},
                .abbreviations = {{
                    {"m", "mass in kilograms"},
                    {"g", "the strength of gravity in meters per second squared"},
                    {"h", "the height in meters usually measured to the ground level"},
                    {"U", "the stored gravitational potential energy measured in Joules"},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveGravitationalPotential,
            },
            {
                .listRow = 1,
                .listName = "Elastic Potential Energy",
                .title = "Elastic Potential Energy",
                .description = "When a spring-like object is in its natural resting position it has no stored energy — it wont do anything. However, since work is done on the spring to either compress or stretch it, we say we give the spring an elastic potential energy. This potential energy has the ability to change into other forms of energy like kinetic energy.",
                .picture = "elasticPotentialEnergy",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"k = ", "x = ", "U= ", "D = ", "E = "},
                .units = {"N/m", "m", "J", "U", "U"},
                .abbreviations = {{
                    {"k", "the spring constant in newtons per meter"},
                    {"x", "the amount the spring is stretched or compressed from equilibrium"},
                    {"U", "the amount of potential energy stored in Joules"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveHalfSquare,
            },
            {
                .listRow = 2,
                .listName = "Kinetic Energy",
                .title = "Kinetic Energy",
                .description = "When an object is in motion we say it has kinetic energy or moving energy. The kinetic energy depends on the mass of the object, but since velocity is squared — any increases will have a dramatic affect.",
                .picture = "Energy_Kinetic",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"m = ", "v = ", "K = ", "x = ", "E = "},
                .units = {"kg", "m/s", "J", "m", "U"},
                .abbreviations = {{
                    {"m", "mass measured in kilograms"},
                    {"v", "velocity in meters/second"},
                    {"K", "the kinetic or moving energy measured in joules"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveHalfSquare,
            },
            {
                .listRow = 3,
                .listName = "Total Mechanical Energy",
                .title = "Total Mechanical Energy",
                .description = "The total mechanical energy of an object is the sum of all the potential energy and all the kinetic energy.",
                .picture = "Energy_TotalEnergy",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"U = ", "K = ", "Et = ", "", ""},
                .units = {"J", "J", "J", "", ""},
                .abbreviations = {{
                    {"U", "the total potential energy measured in joules"},
                    {"K", "the total kinetic energy measured in joules"},
                    {"Et", "the sum or total mechanical energy energy measured in joules"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveTotalEnergy,
            },
            {
                .listRow = 4,
                .listName = "Power",
                .title = "Power",
                .description = "Power is the amount of work done on an object in a certain amount of time.",
                .picture = "Energy_Power",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"W = ", "t = ", "P = ", "", ""},
                .units = {"J", "s", "W", "", ""},
                .abbreviations = {{
                    {"W", "the work done in joules or Newton-meters"},
                    {"t", "the time in seconds"},
                    {"P", "the amount of power measured in watts or joules per second"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solvePower,
            },
            {
                .listRow = 5,
                .listName = "Energy lost to Friction",
                .title = "Energy lost to Friction",
                .description = "The energy in joules lost to friction through a horizontal displacement",
                .picture = "Energy_FrictionLost",
                .rowsShown = 4,
                .defaultUnknown = 4,
                .labels = {"µ = ", "N = ", "x = ", "E = ", ""},
                .units = {"", "N", "m", "J", ""},
                .abbreviations = {{
                    {"µ", "the coefficient of friction which has no units"},
                    {"N", "the normal or support force"},
                    {"x", "the horizontal displacement the friction is acting over"},
                    {"E", "the amount of energy lost in joules"},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveFrictionLoss,
            },
            {
                .listRow = 6,
                .listName = "Conservation of Energy",
                .title = "Conservation of Energy",
                .description = "Energy is neither created nor destroyed but instead transformed from one type into another. The total sum of mechanical energy (potential and kinetic) is constant when no friction or other outside force does work",
                .picture = "Energy_ConservationEnergy",
                .rowsShown = 4,
                .defaultUnknown = 4,
                .labels = {"Ui = ", "Ki = ", "Uf = ", "Kf =", ""},
                .units = {"J", "J", "J", "J", ""},
                .abbreviations = {{
                    {"Ui ", "the inital potential energy in joules"},
                    {"Ki", "the inital kinetic energy in joules"},
                    {"Uf", "the final potential energy in joules"},
                    {"Kf", "the final kinetic energy in joules"},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveConservation,
            },
        },
    };
    return s;
}

} // namespace velmora::formulas
