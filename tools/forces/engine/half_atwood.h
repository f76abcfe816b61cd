#pragma once

// Two masses joined over a pulley, one or both on a surface or incline
// (scenarios E to I): acceleration in m/s², tension in N, masses in kg,
// angles typed in degrees. Products of two rows (m·g, (µk·m)·g, m1 + m2)
// are single precision, or double where single cannot hold them; sines,
// cosines, sums and quotients double; a and T are stored in single precision.
//
// The tension comes from the lighter block's own equation, worked wholly in
// double (ropeTension) and rounded once. The heavier block's equation writes
// T as the difference of two terms near its own weight (E: T = m2·g - m2·a),
// which keeps only their rounding once one mass is a thousand times the
// other; the lighter block's sums T from terms of its own size
// (E: T = m1·(a + µk·g)).
//
// A block on a surface has friction only while it presses on it, N = m·g·cos θ
// >= 0 (E: N = m1·g). Below zero it has left the surface: its friction, kinetic
// and static, is 0, and the first secondary line says so in the warning style.

#include "tools/forces/engine/solution.h"

namespace velmora::forces {

// E: m1 on a level surface, m2 hanging.
//   a = (m2·g - µk·m1·g) / (m1 + m2)
//   T = m1·(a + µk·g)  or  m2·(g - a)
RopeMotion halfAtwoodMotion(const Rows &rows, bool friction);
Solution halfAtwood(const Rows &rows, bool friction);

// F: m1 pulled up an incline θ1 by the hanging m2.
//   a = (m2·g - m1·g·sin θ1 - µk·m1·g·cos θ1) / (m1 + m2)
//   T = m1·(a + g·sin θ1 + µk·g·cos θ1)  or  m2·(g - a)
//   at rest while µs >= |m2 - m1·sin θ1| / (m1·cos θ1)
RopeMotion angledHalfAtwoodFMotion(const Rows &rows, bool friction);
Solution angledHalfAtwoodF(const Rows &rows, bool friction);

// G: m1 slides down an incline θ1 and lifts the hanging m2.
//   a = (m1·g·sin θ1 - µk·m1·g·cos θ1 - m2·g) / (m1 + m2)
//   T = m1·(g·sin θ1 - µk·g·cos θ1 - a)  or  m2·(a + g)
RopeMotion angledHalfAtwoodGMotion(const Rows &rows, bool friction);
Solution angledHalfAtwoodG(const Rows &rows, bool friction);

// H: m1 slides down incline θ1 and pulls m2 up incline θ2.
//   a = (m1g·sin θ1 - µk·m1g·cos θ1 - m2g·sin θ2 - µk·m2g·cos θ2) / (m1 + m2)
//   T = m1·(g·sin θ1 - µk·g·cos θ1 - a)  or  m2·(a + g·sin θ2 + µk·g·cos θ2)
RopeMotion dualAngledHalfAtwoodMotion(const Rows &rows, bool friction);
Solution dualAngledHalfAtwood(const Rows &rows, bool friction);

// I: m1 pulled up incline θ1 while m2 slides down incline θ2.
//   a = (-m1g·sin θ1 - µk·m1g·cos θ1 + m2g·sin θ2 - µk·m2g·cos θ2) / (m1 + m2)
//   T = m1·(a + g·sin θ1 + µk·g·cos θ1)  or  m2·(g·sin θ2 - µk·g·cos θ2 - a)
RopeMotion angledHalfAtwoodUpMotion(const Rows &rows, bool friction);
Solution angledHalfAtwoodUp(const Rows &rows, bool friction);

// Two blocks on one rope moving together: the leading block's own forces
// drive it on at pullLead per kilogram (N/kg) while the rope holds it back;
// the rope draws the trailing block on against its pullTrail. In double:
//   a = (mLead·pullLead + mTrail·pullTrail) / (mLead + mTrail)
//   T = mLead·(pullLead - a) = mTrail·(a - pullTrail), in N
// taken from the lighter block, whose terms are of T's own size.
double ropeTension(double mLead, double pullLead, double mTrail, double pullTrail);

// What rounding leaves of that tension where it is 0 by hand (equal pulls
// per kilogram): T = mLead·mTrail·(pullLead - pullTrail) / (mLead + mTrail),
// taken of the pulls' sizes before any sine or cosine (roundingOf).
double ropeTensionRounding(double mLead, double pullLeadSize, double mTrail, double pullTrailSize);

} // namespace velmora::forces
