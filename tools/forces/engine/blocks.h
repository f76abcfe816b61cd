#pragma once

// One block on a level surface or a ramp (scenarios A to D): accelerations
// in m/s², tensions in N, angles typed in degrees, coefficients without unit.
// The rows are single precision, and so is the weight m1·g unless single
// cannot hold it; sines, cosines and the combining sums are double, and each
// shown result is stored in single precision first.
//
// Friction acts only while the block presses on its surface (N >= 0). A
// normal force below zero means the block has left the surface: its friction
// is 0, and a secondary line says so in the warning style.

#include "tools/forces/engine/solution.h"

namespace velmora::forces {

// A: a block pulled along a level surface by a rope at angle phi.
//   N = m1·g - T·sin φ,  a = (T·cos φ - µk·N) / m1
//   limits: T = µ·m1·g / (cos φ + µ·sin φ) for µs (start) and µk (steady)
//   lift-off warning on the third secondary line
Solution blockPulledAlong(const Rows &rows, bool friction);

// B: a block sliding down a ramp of angle θ under its own weight.
//   N = m1·g·cos θ,  a = g·(sin θ - µk·cos θ),  angle of repose θ = atan µ
//   lift-off warning on the third secondary line
Solution blockOnRamp(const Rows &rows, bool friction);

// C: a block on a ramp pulled up it; down the ramp counts positive.
//   N = m1g·cos θ - T·sin φ,  a = (m1g·sin θ - T·cos φ - µk·N) / m1
//   lift-off warning on the first secondary line
Solution blockPulledUpRamp(const Rows &rows, bool friction);

// D: a block on a ramp pulled down it; the pull counts positive.
//   N = m1g·cos θ - T·sin φ,  a = (T·cos φ - m1g·sin θ - µk·N) / m1
//   lift-off warning on the first secondary line
Solution blockPulledDownRamp(const Rows &rows, bool friction);

} // namespace velmora::forces
