#pragma once

// Masses hanging on strings, no friction (scenarios J to M): acceleration in
// m/s², tensions in N, masses in kg, angles typed in degrees. Products and
// differences of rows are single precision (double where single cannot hold
// them), quotients and trigonometry double; shown results are stored in
// single precision. An Atwood machine's tension comes from the lighter
// mass's equation in double, as in E to I.

#include "tools/forces/engine/solution.h"

namespace velmora::forces {

// J: Atwood machine, m1 moving down counts positive.
//   a = (m1·g - m2·g) / (m1 + m2),  T = m1·(g - a)  or  m2·(a + g)
Solution atwoodUp(const Rows &rows);

// K: Atwood machine, m2 moving down counts positive.
//   a = (m2·g - m1·g) / (m1 + m2),  T = m1·(a + g)  or  m2·(g - a)
Solution atwoodDown(const Rows &rows);

// L: one mass on a vertical string of tension T.
//   a = (T - m1·g) / m1
Solution massOnString(const Rows &rows);

// M: one mass at rest on two strings at angles θ1 and θ2 above the level.
//   T1 = m1·g / (sin θ1 + cos θ1·sin θ2 / cos θ2),  T2 = T1·cos θ1 / cos θ2
Solution massOnTwoStrings(const Rows &rows);

} // namespace velmora::forces
