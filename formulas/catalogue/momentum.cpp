#include "formulas/catalogue/catalogue.h"
#include "formulas/catalogue/motion_rows.h"

namespace velmora::formulas {

namespace {

using motion::row;
using motion::wide;
using motion::solveProduct;

// ∆p = m·(vf − vi)  (kg·m/s, kg, m/s, m/s)
// Rows: 1 m, 2 vi, 3 vf, 4 ∆p. The sums after a quotient stay in double: rounding
// the quotient first would change the last digit.
double solveChangeInMomentum(int unknown, const Rows &r)
{
    const float m = row(r, 1), vi = row(r, 2), vf = row(r, 3), dp = row(r, 4);
    switch (unknown) {
    case 1: return wide(dp) / singleDifference(vf, vi);
    case 2: return wide(-dp) / wide(m) + wide(vf);
    case 3: return wide(vi) + wide(dp) / wide(m);
    case 4: return singleDifference(vf, vi) * wide(m);
    default: return 0.0;
    }
}

// 2·a − b as one single step (2·a is exact).
double twiceLess(float a, float b)
{
    return singleStep(2.0 * wide(a) - wide(b));
}

// v₂ = 2·m₁·v₁ / (m₁ + m₂)  (kg, m/s, kg, m/s)
// A one-dimensional elastic collision with object two at rest before it: v₁ is
// object one's velocity before, v₂ object two's after. Rows: 1 m₁, 2 v₁, 3 m₂,
// 4 v₂. Products, sums and differences in single (single steps), each
// quotient in double.
double solveElasticCollision(int unknown, const Rows &r)
{
    const float m1 = row(r, 1), v1 = row(r, 2), m2 = row(r, 3), v2 = row(r, 4);
    switch (unknown) {
    case 1: return singleProduct(m2, v2) / twiceLess(v1, v2);
    case 2: return singleProduct(v2, singleSum(m1, m2)) / singleStep(2.0 * wide(m1));
    case 3: return singleStep(wide(m1) * twiceLess(v1, v2)) / wide(v2);
    case 4: return singleStep((2.0 * wide(m1)) * wide(v1)) / singleSum(m1, m2);
    default: return 0.0;
    }
}

// m₁·v₁ + m₂·v₂ = (m₁ + m₂)·v  (kg, m/s, kg, m/s, m/s)
// Rows: 1 m₁, 2 v₁, 3 m₂, 4 v₂, 5 v.
double solveInelasticCollision(int unknown, const Rows &r)
{
    const float m1 = row(r, 1), v1 = row(r, 2), m2 = row(r, 3), v2 = row(r, 4), v = row(r, 5);
    switch (unknown) {
    case 1: return singleProduct(singleDifference(v, v2), m2) / singleDifference(v1, v);
    case 2: return singleProduct(singleDifference(v, v2), m2) / wide(m1) + wide(v);
    case 3: return singleProduct(singleDifference(v, v1), m1) / singleDifference(v2, v);
    case 4: return singleProduct(singleDifference(v, v1), m1) / wide(m2) + wide(v);
    case 5: return singleSum(singleProduct(m1, v1), singleProduct(m2, v2)) / singleSum(m1, m2);
    default: return 0.0;
    }
}

} // namespace

const Section &momentumSection()
{
    static const Section s{
        .row = 5,
        .name = "Momentum",
        .equations = {
            {
                .listRow = 0,
                .listName = "Momentum",
                .title = "Momentum",
                .description = "Momentum, a vector quanity, is defined by the mass by velocity.",
                .picture = "momentum_momentum",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"m = ", "v = ", "p = ", "D = ", "E = "},
                .units = {"kg", "m/s", "kg·m/s", "U", "U"},
                .abbreviations = {{
                    {"m", "mass in kilograms"},
                    {"v", "velocity in meters per second"},
                    {"p", "momentum in kilogram-meters per second"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveProduct,
            },
            {
                .listRow = 1,
                .listName = "Impulse",
                .title = "Impulse",
                .description = "Impulse is defined by the amount of force over a given time interval. The impulse is equal to the object's change in momentum",
                .picture = "momentum_impulse",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"F = ", "∆t = ", "I= ", "D = ", "E = "},
                .units = {"N", "s", "N·s", "U", "U"},
                .abbreviations = {{
                    {"F", "the amount of force in Newtons"},
                    {"∆t", "the time during a collision in seconds"},
                    {"I", "the impuse in Newton-Seconds which is the change in momentum"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveProduct,
            },
            {
                .listRow = 2,
                .listName = "Change in Momentum",
                .title = "Change in Momentum",
                .description = "The object changes its momentum when it changes its velocity.",
                .picture = "momentum_changeMomentum",
                .rowsShown = 4,
                .defaultUnknown = 4,
                .labels = {"m = ", "vi = ", "vf = ", "∆p = ", "E = "},
                .units = {"kg", "m/s", "m/s", "kg·m/s", "U"},
                .abbreviations = {{
                    {"m", "the mass in kilograms"},
                    {"vi", "the initial velocity in meters per second"},
                    {"vf", "the final velocity in meters per second"},
                    {"∆p", "the change in momentum in kilogram-meters per second"},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveChangeInMomentum,
            },
            {
                .listRow = 3,
                .listName = "Elastic Coliision",
                .title = "Elastic Collision",
                .description = "Momentum is always conserved during a collision and there is no loss kinetic energy in an elastic collision. An elastic collision is like two billiard balls colliding and 'bouncing' and then each having their own different velocities after the collison.",
                .picture = "momentum_elasticCollision",
                .rowsShown = 4,
                .defaultUnknown = 4,
                .labels = {"m₁ = ", "v₁ = ", "m₂ = ", "v₂ = ", "y= "},
                .units = {"kg", "m/s", "kg", "m/s", "m"},
                .abbreviations = {{
                    {"m₁", "mass of object one in kilograms"},
                    {"v₁", "velocity of object one in meters per second before the collision"},
                    {"m₂", "mass of object two in kilograms, at rest before the collision"},
                    {"v₂", "velocity of object two in meters per second after the collision"},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveElasticCollision,
            },
            {
                .listRow = 4,
                .listName = "Inelastic Collision",
                .title = "Inelastic Collision",
                .description = "An inelastic collision occurs when two objects collide and 'stick perfectly together and have one final, unified velocity. Kinetic energy is lost during such a collision",
                .picture = "momentum_inelasticCollision",
                .rowsShown = 5,
                .defaultUnknown = 5,
                .labels = {"m₁ = ", "v₁ = ", "m₂ = ", "v₂ = ", "v = "},
                .units = {"kg", "m/s", "kg", "m/s", "m/s"},
                .abbreviations = {{
                    {"m₁", "mass of object one in kilograms before the collison"},
                    {"v₁", "velocity of object one in meters per second before the collison"},
                    {"m₂", "mass of object two in kilograms before the collison"},
                    {"v₂", "velocity of object two in meter per second before the collison"},
                    {"v", "the combined velocity of mass one and two after the collison"},
                }},
                .constants = {},
                .solve = solveInelasticCollision,
            },
        },
    };
    return s;
}

} // namespace velmora::formulas
