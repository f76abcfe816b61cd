#pragma once
// Centre of mass of particles on a line: x = Σ xᵢ·mᵢ / Σ mᵢ, masses in kg,
// positions and the result in metres.
//
// Precision: masses and positions are the decimal parse of their texts, held
// in double precision, and the moment, the total mass and the quotient are
// formed in double precision too: the Sun's moment about a point at Jupiter's
// distance, 1.5e39 kg·m, lies beyond single precision. The result is written
// through "-#.00"; a centre within a metre of the origin that it would show
// as ".00" or a single digit (a molecule's, 6.45e-11 m) goes scientific
// (num::formatKeepingDigits).

#include <string>
#include <string_view>

namespace velmora::calculators {

inline constexpr int kParticles = 24;

struct Particle {
    double mass = 0;      // kg
    double position = 0;  // m
};

// A particle from its row's two cells.
Particle particleFromCells(std::string_view massText, std::string_view positionText);

// The label's text: "= 4.00 m"; just "= " while the masses add up to 0 (or the
// quotient is not finite), since there is no centre to show.
std::string centreOfMassText(const Particle (&particles)[kParticles]);

} // namespace velmora::calculators
