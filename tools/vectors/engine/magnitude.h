#pragma once

// The length of a vector held as two single-precision components, shared by
// the vector calculator and the visual adder.
//
// Units: those of the components. Precision: the squares and their sum are
// formed in double and the root is rounded once to single where it is
// kept (the Mag cell writes the double root itself). In single a
// square overflows once a component passes 1.84e19 and is 0 once it falls
// below about 3e-23, though the vector and its length lie far inside single
// precision; in double neither happens for any single component.

#include <cmath>

namespace velmora::vectors {

// |v| = √(x² + y²), in double: the calculator's Mag cell writes this root
// with three decimals, unrounded.
inline double magnitudeInDouble(float x, float y)
{
    const double dx = x, dy = y;
    return std::sqrt(dx * dx + dy * dy);
}

// |v| = √(x² + y²), rounded once to single: a magnitude the tools keep.
inline float magnitudeOf(float x, float y) { return static_cast<float>(magnitudeInDouble(x, y)); }

} // namespace velmora::vectors
