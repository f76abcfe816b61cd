#pragma once

// A solid's heat capacity by Debye's law, and the integrals of it that give
// the solid's heat content and entropy over a change of temperature.
//
// Units: temperatures in K, specific heats in cal/(g·K). The Debye function
// and its integrals are dimensionless functions of t = T/Θ.
//
// Precision: everything in double; the specific heat is stored back as a
// float, as the model keeps its capacities. The integrals are evaluated by
// Gauss–Legendre quadrature to double's digits.

namespace velmora::thermo {

// The normalised Debye function of t = T/Θ:
//   D(t) = 3t³ · ∫₀^{1/t} x⁴eˣ/(eˣ − 1)² dx,
// the solid's heat capacity as a fraction of its high-temperature (Dulong–
// Petit) value: 1 at high temperature, (4π⁴/5)·t³ at low temperature. 0 for
// t ≤ 0 or not a number.
double debyeFunction(double t);

// Its integrals, which give a Debye solid's heat and entropy (per gram, in
// units of C-Solid) without stepping through its capacity:
//   debyeEnergy(t)  = ∫₀^t D(u) du           = 3t⁴ · ∫₀^{1/t} x³/(eˣ − 1) dx,
//   debyeEntropy(t) = ∫₀^t D(u)/u du         = 4t³ · ∫₀^{1/t} x³/(eˣ − 1) dx − ln(1 − e^{−1/t}),
// so that heat from T0 to T1 is m·C-Solid·Θ·[debyeEnergy]  and entropy
// m·C-Solid·[debyeEntropy], both at t = T/Θ. 0 for t ≤ 0.
double debyeEnergy(double t);
double debyeEntropy(double t);

// Specific heat of the solid by Debye's law, cal/(g·K):
//   C(T) = C-Solid · D(T/Θ),
// C-Solid being the high-temperature limit. A Debye temperature that is not
// positive leaves C-Solid as typed.
float debyeCapacity(float t, float debye, float cSolid);

} // namespace velmora::thermo
