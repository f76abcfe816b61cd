#include "formulas/catalogue/catalogue.h"
#include "formulas/catalogue/single_step.h"

// Thermodynamics is computed in single precision: every product and quotient
// is rounded to float as it is formed, in the order written, except a product
// that float cannot hold while the result can (the Sun's r·t·n of 4.06e39 for
// a pressure of 2.90e9 atm): that one is kept in double (single_step.h), and
// the result is rounded once at the hand-over. No unit factor enters: the rows
// are used as typed, in the units they name.

namespace velmora::formulas {
namespace {

float f(const Rows &x, int i) { return static_cast<float>(x[static_cast<size_t>(i)]); }
double wide(float v) { return static_cast<double>(v); }

// Q = m·c·∆T  (J, kg, J/kg·ºC, ºC)
// Rows: m, c, ∆T, Q.
double sensibleHeat(int unknown, const Rows &x)
{
    const float m = f(x, 0), c = f(x, 1), dT = f(x, 2), Q = f(x, 3);
    switch (unknown) {
    case 1: return wide(Q) / singleProduct(c, dT);
    case 2: return wide(Q) / singleProduct(m, dT);
    case 3: return wide(Q) / singleProduct(c, m);
    case 4: return singleProduct(m, c) * wide(dT);
    default: return 0;
    }
}

// Q = m·L  (J, kg, J/kg)
// Rows: m, L, Q.
double latentHeat(int unknown, const Rows &x)
{
    const float m = f(x, 0), L = f(x, 1), Q = f(x, 2);
    switch (unknown) {
    case 1: return Q / L;
    case 2: return Q / m;
    case 3: return m * L;
    default: return 0;
    }
}

// ∆L = α·Li·∆T  (m, /ºC, m, ºC)
// Rows: Li, α, ∆T, ∆L. Row 4 is the change in length, the product of the
// other three (not the new length Li + ∆L).
double linearExpansion(int unknown, const Rows &x)
{
    const float Li = f(x, 0), alpha = f(x, 1), dT = f(x, 2), dL = f(x, 3);
    switch (unknown) {
    case 1: return wide(dL) / singleProduct(dT, alpha);
    case 2: return wide(dL) / singleProduct(dT, Li);
    case 3: return wide(dL) / singleProduct(alpha, Li);
    case 4: return singleProduct(Li, alpha) * wide(dT);
    default: return 0;
    }
}

// P·V = n·r·t  (atm, L, mol, L·atm/(mol·K), K)
// Rows: V, n, r, t, P.
double idealGasLaw(int unknown, const Rows &x)
{
    const float V = f(x, 0), n = f(x, 1), r = f(x, 2), t = f(x, 3), P = f(x, 4);
    switch (unknown) {
    case 1: return singleStep(singleProduct(r, t) * wide(n)) / wide(P);
    case 2: return singleProduct(P, V) / singleProduct(r, t);
    case 3: return singleProduct(P, V) / singleProduct(t, n);
    case 4: return singleProduct(P, V) / singleProduct(r, n);
    case 5: return singleStep(singleProduct(r, t) * wide(n)) / wide(V);
    default: return 0;
    }
}

Section makeSection()
{
    Section s{.row = 10, .name = "Thermodynamics", .equations = {}};

    s.equations.push_back({
        .listRow = 0,
        .listName = "Sensible Heat",
        .title = "Sensible Heat",
        .description = "The amount of heat in joules required to raise a given amount of mass a given "
                       "temperature. For example, you can use this equation to calculate how much energy is "
                       "required to heat 100 g of water by 10ºC hotter.",
        .picture = "thermo_heatEq",
        .rowsShown = 4,
        .defaultUnknown = 4,
        .labels = {"m = ", "c = ", "∆T= ", "Q = ", ""},
        .units = {"kg", "J/kgºC", "ºC", "J", ""},
        .abbreviations = {{
            {"m", "the amount of mass in kilograms"},
            {"c", "the specific heat in joules per kilogram-degree celsius"},
            {"∆T", "the change in temperature in degrees celsius"},
            {"Q", "the amount of heat in joules"},
            {"", ""},
        }},
        .constants = {},
        .solve = sensibleHeat,
    });

    s.equations.push_back({
        .listRow = 1,
        .listName = "Latent Heat",
        .title = "Latent Heat",
        .description = "The amount of heat required to change the phase of a given amount of mass",
        .picture = "thermo_LatentHeat",
        .rowsShown = 3,
        .defaultUnknown = 3,
        .labels = {"m = ", "L = ", "Q = ", "", ""},
        .units = {"kg", "J/kg", "J", "", ""},
        .abbreviations = {{
            {"m", "the amount of mass in kilograms"},
            {"L", "the latent heat of fusion or vaporization in joules per kilogram"},
            {"Q", "the amount of heat in joules"},
            {"", ""},
            {"", ""},
        }},
        .constants = {},
        .solve = latentHeat,
    });

    s.equations.push_back({
        .listRow = 2,
        .listName = "Linear Expansion",
        .title = "Linear Expansion",
        .description = "As a metal heats up the kinetic energy of the atoms increases and causes the metal to "
                       "expand with a given  expansion value and change in temperature in Kelvin",
        .picture = "thermo_LinearExpansion",
        .rowsShown = 4,
        .defaultUnknown = 4,
        .labels = {"Li = ", "α = ", "∆T = ", "∆L = ", ""},
        .units = {"m", "/ºC", "ºC", "m", ""},
        .abbreviations = {{
            {"Li", "the initial length of the metal in meters"},
            {"α", "the expansion value of the metal per degree celsius"},
            {"∆T", "the change in temperature in celsius"},
            {"∆L", "the change in length of the metal in meters"},
            {"", ""},
        }},
        .constants = {},
        .solve = linearExpansion,
    });

    s.equations.push_back({
        .listRow = 3,
        .listName = "Ideal Gas Law",
        .title = "Ideal Gas Law",
        .description = "The ideal gas law gives a relationship between the number of moles of the gas, volume, "
                       "and pressure of a gas.",
        .picture = "thermo_idealGasLaw",
        .rowsShown = 5,
        .defaultUnknown = 5,
        .labels = {"V = ", "n = ", "r = ", "t = ", "P = "},
        .units = {"L", "mol", "L·atm/(mol·K)", "K", "atm"},
        .abbreviations = {{
            {"V", "the volume in liters"},
            {"n", "the number of moles"},
            {"r", "the gas constant in liter-atmospheres per mole-kelvin"},
            {"t", "the temperature in kelvin"},
            {"P", "the presure in atmospheres"},
        }},
        .constants = {{3, "0.08206", ConstantAt::AfterShadow}},
        .solve = idealGasLaw,
    });

    return s;
}

} // namespace

const Section &thermodynamicsSection()
{
    static const Section s = makeSection();
    return s;
}

} // namespace velmora::formulas
