#pragma once
// Angle factors shared by the field, wave and optics equations. The degree
// factor is the fifteen-decimal value the solver has always used, a little
// short of pi/180; results at every angle but the whole multiples of 90
// degrees (see degrees.h) depend on it, so it must not be replaced by a
// computed pi/180.

namespace velmora::formulas::fields {

inline constexpr double kDegToRad = 0.017453292519943;
inline constexpr double kRadToDeg = 57.29577951308232;

// Narrowing of one step to single precision, for the steps done in float.
inline float single(double v) { return static_cast<float>(v); }

} // namespace velmora::formulas::fields
