#pragma once

// Two masses joined over a pulley, one or both on a surface or incline
// (scenarios E to I): acceleration in m/s², tension in N, masses in kg,
// angles typed in degrees. Products of two rows (m·g, (µk·m)·g, m1 + m2) are
// single precision; sines, cosines, sums and quotients double; a and T are
// stored in single precision.
//
// A block on a surface has friction only while it presses on it, N = m·g·cos θ
// >= 0 (E: N = m1·g). Below zero it has left the surface: its friction, kinetic
// and static, is 0, and the first secondary line says so in the warning style.

#include "tools/forces/engine/solution.h"

namespace velmora::forces {

// E: m1 on a level surface, m2 hanging.
//   a = (m2·g - µk·m1·g) / (m1 + m2),  T = g·m2 - a·m2
Solution halfAtwood(const Rows &rows, bool friction);

// F: m1 pulled up an incline θ1 by the hanging m2.
//   a = (m2·g - m1·g·sin θ1 - µk·m1·g·cos θ1) / (m1 + m2),  T = g·m2 - a·m2
//   at rest while µs >= |m2 - m1·sin θ1| / (m1·cos θ1)
Solution angledHalfAtwoodF(const Rows &rows, bool friction);

// G: m1 slides down an incline θ1 and lifts the hanging m2.
//   a = (m1·g·sin θ1 - µk·m1·g·cos θ1 - m2·g) / (m1 + m2),  T = m2·(a + g)
Solution angledHalfAtwoodG(const Rows &rows, bool friction);

// H: m1 slides down incline θ1 and pulls m2 up incline θ2.
//   a = (m1g·sin θ1 - µk·m1g·cos θ1 - m2g·sin θ2 - µk·m2g·cos θ2) / (m1 + m2)
//   T = m1g·sin θ1 - µk·m1g·cos θ1 - m1·a
Solution dualAngledHalfAtwood(const Rows &rows, bool friction);

// I: m1 pulled up incline θ1 while m2 slides down incline θ2.
//   a = (-m1g·sin θ1 - µk·m1g·cos θ1 + m2g·sin θ2 - µk·m2g·cos θ2) / (m1 + m2)
//   T = m1g·sin θ1 + µk·m1g·cos θ1 + m1·a
Solution angledHalfAtwoodUp(const Rows &rows, bool friction);

} // namespace velmora::forces
