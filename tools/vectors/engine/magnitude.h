#pragma once

// The length of a vector held as two single-precision components, shared by
// the vector calculator and the visual adder.
//
// Units: those of the components. Precision: the squares and their sum are
// formed in double and the root is rounded once to single. In single a
// square overflows once a component passes 1.84e19 and is 0 once it falls
// below about 3e-23, though the vector and its length lie far inside single
// precision; in double neither happens for any single component.

#include <cmath>

namespace velmora::vectors {

// |v| = √(x² + y²)
inline float magnitudeOf(float x, float y)
{
    const double dx = x, dy = y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

} // namespace velmora::vectors
