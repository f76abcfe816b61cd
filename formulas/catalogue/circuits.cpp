#include "formulas/catalogue/catalogue.h"
#include "formulas/catalogue/domain_edge.h"
#include "formulas/catalogue/fields_angles.h"
#include "formulas/catalogue/single_step.h"

#include <cmath>
#include <initializer_list>
#include <limits>

// Circuits read their rows in single precision. Products (and the series
// sums) are formed in float; quotients and square roots are taken in double
// from float operands and rounded once to float, and the parallel networks
// add their reciprocals in double. A square or a product that float cannot
// hold while the result can (V² of 1e20 V for a power of 1e10 W) is kept in
// double before the root or division (single_step.h).

namespace velmora::formulas {
namespace {

using fields::single;

float f(const Rows &x, int i) { return static_cast<float>(x[static_cast<size_t>(i)]); }
double quotient(double a, double b) { return single(a / b); }

// I = ∆q / ∆t  (A, C, s)
// Rows: ∆q, ∆t, I.
double current(int unknown, const Rows &x)
{
    const float dq = f(x, 0), dt = f(x, 1), I = f(x, 2);
    switch (unknown) {
    case 1: return I * dt;
    case 2: return quotient(dq, I);
    case 3: return quotient(dq, dt);
    default: return 0;
    }
}

// V = I·R  (V, A, Ω)
// Rows: I, R, V.
double ohmsLaw(int unknown, const Rows &x)
{
    const float I = f(x, 0), R = f(x, 1), V = f(x, 2);
    switch (unknown) {
    case 1: return quotient(V, R);
    case 2: return quotient(V, I);
    case 3: return I * R;
    default: return 0;
    }
}

// P = I·V  (W, A, V)
// Rows: I, V, P.
double powerOne(int unknown, const Rows &x)
{
    const float I = f(x, 0), V = f(x, 1), P = f(x, 2);
    switch (unknown) {
    case 1: return quotient(P, V);
    case 2: return quotient(P, I);
    case 3: return I * V;
    default: return 0;
    }
}

// P = V² / R  (W, V, Ω)
// Rows: V, R, P.
double powerTwo(int unknown, const Rows &x)
{
    const float V = f(x, 0), R = f(x, 1), P = f(x, 2);
    switch (unknown) {
    case 1: return single(std::sqrt(singleProduct(P, R)));
    case 2: return quotient(singleProduct(V, V), P);
    case 3: return quotient(singleProduct(V, V), R);
    default: return 0;
    }
}

// Rt = R₁ + R₂ + R₃ + R₄  (Ω, Ω, Ω, Ω, Ω)
// Rows: R₁, R₂, R₃, R₄, Rt; strictly left to right in float, so a large resistor taken
// first swallows small ones exactly as the solver always did. The partial sums are
// single steps: with a negative resistor one can leave float while Rt does not.
double series(int unknown, const Rows &x)
{
    const float R1 = f(x, 0), R2 = f(x, 1), R3 = f(x, 2), R4 = f(x, 3), Rt = f(x, 4);
    switch (unknown) {
    case 1: return singleDifference(singleDifference(Rt, R2), R3) - R4;
    case 2: return singleDifference(singleSum(-R1, Rt), R3) - R4;
    case 3: return singleSum(singleDifference(-R2, R1), Rt) - R4;
    case 4: return singleDifference(singleDifference(-R3, R2), R1) + Rt;
    case 5: return singleSum(singleSum(R4, R3), R2) + R1;
    default: return 0;
    }
}

// Reciprocal terms of the parallel networks, in double from the float rows.
double inv(const Rows &x, int i) { return 1.0 / static_cast<double>(f(x, i)); }
double negInv(const Rows &x, int i) { return -1.0 / static_cast<double>(f(x, i)); }
double close(double sum) { return single(1.0 / sum); }

// 1 / sum for three or four resistors, where `sum` adds the reciprocals of
// the rows `used`. Where the others already make up the total (R₂ 1, R₃ 4,
// Rt .8), the sum is 0 by hand and only the rows' rounding is left: 1/.8 in
// float is 1.2499999814, and R₁ came out -5.37e7. A sum within single-
// precision rounding of its terms' size is that 0, and the resistor is not
// needed: INF, as 1/0 gives with two resistors. A row of 0 (an infinite
// term) keeps its IEEE result.
double closeNetwork(double sum, const Rows &x, std::initializer_list<int> used)
{
    double size = 0.0;
    for (int i : used)
        size += std::fabs(inv(x, i));
    if (std::isfinite(size) && std::fabs(sum) <= kSingleRowsRounding * size)
        return std::numeric_limits<double>::infinity();
    return close(sum);
}

// 1/Rt = 1/R₁ + 1/R₂  (Ω, Ω, Ω)
// Rows: R₁, R₂, Rt.
double parallelTwo(int unknown, const Rows &x)
{
    switch (unknown) {
    case 1: return close(inv(x, 2) - inv(x, 1));
    case 2: return close(negInv(x, 0) + inv(x, 2));
    case 3: return close(inv(x, 1) + inv(x, 0));
    default: return 0;
    }
}

// 1/Rt = 1/R₁ + 1/R₂ + 1/R₃  (Ω, Ω, Ω, Ω)
// Rows: R₁, R₂, R₃, Rt.
double parallelThree(int unknown, const Rows &x)
{
    switch (unknown) {
    case 1: return closeNetwork((inv(x, 3) - inv(x, 1)) - inv(x, 2), x, {3, 1, 2});
    case 2: return closeNetwork((negInv(x, 0) + inv(x, 3)) - inv(x, 2), x, {0, 3, 2});
    case 3: return closeNetwork((negInv(x, 1) - inv(x, 0)) + inv(x, 3), x, {1, 0, 3});
    case 4: return closeNetwork((inv(x, 2) + inv(x, 1)) + inv(x, 0), x, {2, 1, 0});
    default: return 0;
    }
}

// 1/Rt = 1/R₁ + 1/R₂ + 1/R₃ + 1/R₄  (Ω, Ω, Ω, Ω, Ω)
// Rows: R₁, R₂, R₃, R₄, Rt.
double parallelFour(int unknown, const Rows &x)
{
    switch (unknown) {
    case 1: return closeNetwork(((inv(x, 4) - inv(x, 3)) - inv(x, 2)) - inv(x, 1), x, {4, 3, 2, 1});
    case 2: return closeNetwork(((negInv(x, 0) + inv(x, 4)) - inv(x, 3)) - inv(x, 2), x, {0, 4, 3, 2});
    case 3: return closeNetwork(((negInv(x, 1) - inv(x, 0)) + inv(x, 4)) - inv(x, 3), x, {1, 0, 4, 3});
    case 4: return closeNetwork(((negInv(x, 2) - inv(x, 1)) - inv(x, 0)) + inv(x, 4), x, {2, 1, 0, 4});
    case 5: return closeNetwork(((inv(x, 3) + inv(x, 2)) + inv(x, 1)) + inv(x, 0), x, {3, 2, 1, 0});
    default: return 0;
    }
}

constexpr std::string_view kParallelDescription =
    "The overall resistance decreases as resistors are added in parallel since the electrical current has "
    "more paths to take";

Section makeSection()
{
    Section s{.row = 9, .name = "Circuits", .equations = {}};

    s.equations.push_back({
        .listRow = 0,
        .listName = "Current",
        .title = "Current",
        .description = "The amount of current is defined as the amount of charge in coulombs passing a "
                       "certain point in a givrn amount of time",
        .picture = "circuits_current",
        .rowsShown = 3,
        .defaultUnknown = 3,
        .labels = {"∆q = ", "∆t = ", "I = ", "", ""},
        .units = {"C", "s", "C/s", "", ""},
        .abbreviations = {{
            {"∆q", "the amount of charge in coulombs"},
            {"∆t", "the time in seconds"},
            {"I", "the current in coulombs per second or simply amps"},
            {"", ""},
            {"", ""},
        }},
        .constants = {},
        .solve = current,
    });

    s.equations.push_back({
        .listRow = 1,
        .listName = "Ohm's Law",
        .title = "Ohm's Law",
        .description = "Ohm's Law gives the relationship between voltage, current, and resistance. As voltage "
                       "increases so does the current, but an increase of resistance reduces the amount of "
                       "electrical current",
        .picture = "circuits_ohmslaw",
        .rowsShown = 3,
        .defaultUnknown = 3,
        .labels = {"I = ", "R = ", "V= ", "", ""},
        .units = {"A", "Ω", "V", "", ""},
        .abbreviations = {{
            {"I", "the amount of current in amps"},
            {"R", "the amount of resistance in ohms"},
            {"V", "the amount of voltage in, well, volts :)"},
            {"", ""},
            {"", ""},
        }},
        .constants = {},
        .solve = ohmsLaw,
    });

    s.equations.push_back({
        .listRow = 2,
        .listName = "Power (1)",
        .title = "Power (1)",
        .description = "The amount of power in watts is defined as the product of the voltage and the current",
        .picture = "circuits_powerOne",
        .rowsShown = 3,
        .defaultUnknown = 3,
        .labels = {"I = ", "V = ", "P = ", "", ""},
        .units = {"A", "V", "W", "", ""},
        .abbreviations = {{
            {"I", "the amount of electrical current in amps"},
            {"V", "the amount of voltage in volts"},
            {"P", "the amount of power in watts"},
            {"", ""},
            {"", ""},
        }},
        .constants = {},
        .solve = powerOne,
    });

    s.equations.push_back({
        .listRow = 3,
        .listName = "Power (2)",
        .title = "Power (2)",
        .description = "The amount of power in watts can be computed by the voltage used and the amount of "
                       "resistance",
        .picture = "circuits_powerTwo",
        .rowsShown = 3,
        .defaultUnknown = 3,
        .labels = {"V = ", "R = ", "P = ", "", ""},
        .units = {"V", "Ω", "W", "", ""},
        .abbreviations = {{
            {"V", "the voltage used in volts"},
            {"R", "the resistance in ohms"},
            {"P", "the power used in watts"},
            {"", ""},
            {"", ""},
        }},
        .constants = {},
        .solve = powerTwo,
    });

    s.equations.push_back({
        .listRow = 4,
        .listName = "Resistors in Series",
        .title = "Resistors in Series",
        .description = "Resistors in connected one after another have a total resistance where all the "
                       "resistances simply add.",
        .picture = "circuits_resistorSeries",
        .rowsShown = 5,
        .defaultUnknown = 5,
        .labels = {"R₁ = ", "R₂ = ", "R₃ = ", "R₄ = ", "Rt = "},
        .units = {"Ω", "Ω", "Ω", "Ω", "Ω"},
        .abbreviations = {{
            {"R₁", "resistor one in ohms"},
            {"R₂", "resistor two in ohms"},
            {"R₃", "resistor three in ohms"},
            {"R₄", "resistor four in ohms"},
            {"Rt", "the total resistance in ohms"},
        }},
        .constants = {},
        .solve = series,
    });

    s.equations.push_back({
        .listRow = 5,
        .listName = "Two Resistors in Parallel",
        .title = "Two resistors in parallel",
        .description = kParallelDescription,
        .picture = "circuits_resistorParallelTwo",
        .rowsShown = 3,
        .defaultUnknown = 3,
        .labels = {"R₁ = ", "R₂ = ", "Rt = ", "", ""},
        .units = {"Ω", "Ω", "Ω", "", ""},
        .abbreviations = {{
            {"R₁", "resistor one in ohms"},
            {"R₂", "resistor two in ohms"},
            {"Rt", "overall resistance in ohms"},
            {"", ""},
            {"", ""},
        }},
        .constants = {},
        .solve = parallelTwo,
    });

    s.equations.push_back({
        .listRow = 6,
        .listName = "Three Resistors in Parallel",
        .title = "Three resistors in parallel",
        .description = kParallelDescription,
        .picture = "circuits_resistorParallelThree",
        .rowsShown = 4,
        .defaultUnknown = 4,
        .labels = {"R₁ = ", "R₂ = ", "R₃ = ", "Rt = ", ""},
        .units = {"Ω", "Ω", "Ω", "Ω", ""},
        .abbreviations = {{
            {"R₁", "resistor one in ohms"},
            {"R₂", "resistor two in ohms"},
            {"R₃", "resistor three in ohms"},
            {"Rt", "overall resistance in ohms"},
            {"", ""},
        }},
        .constants = {},
        .solve = parallelThree,
    });

    // The picture's name has always been spelt "Paralle".
    s.equations.push_back({
        .listRow = 7,
        .listName = "Four Resistors in Parallel",
        .title = "Four resistors in parallel",
        .description = kParallelDescription,
        .picture = "circuits_resistorParalleFour",
        .rowsShown = 5,
        .defaultUnknown = 5,
        .labels = {"R₁ = ", "R₂ = ", "R₃ = ", "R₄ = ", "Rt = "},
        .units = {"Ω", "Ω", "Ω", "Ω", "Ω"},
        .abbreviations = {{
            {"R₁", "resistor one in ohms"},
            {"R₂", "resistor two in ohms"},
            {"R₃", "resistor three in ohms"},
            {"R₄", "resistor four in ohms"},
            {"Rt", "overall resistance in ohms"},
        }},
        .constants = {},
        .solve = parallelFour,
    });

    return s;
}

} // namespace

const Section &circuitsSection()
{
    static const Section s = makeSection();
    return s;
}

} // namespace velmora::formulas
