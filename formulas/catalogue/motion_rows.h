#pragma once
// Shared arithmetic of the motion and mechanics catalogues. Row values reach
// the solve functions as doubles that hold single-precision numbers exactly;
// the formulas mix single- and double-precision steps on purpose, so the
// helpers keep the two kinds apart at the call site. A single step that float
// cannot hold while the result can (a square of 1e20 m/s, a product of 1e-30)
// is kept in double (single_step.h).
#include "formulas/catalogue/catalogue.h"
#include "formulas/catalogue/single_step.h"

namespace velmora::formulas::motion {

// Row i (1-based) as the single-precision value the window read.
inline float row(const Rows &r, int i)
{
    return static_cast<float>(r[static_cast<size_t>(i - 1)]);
}

// A single-precision value widened exactly to double.
inline double wide(float v)
{
    return static_cast<double>(v);
}

// a² − b² as single steps: each square, then their difference.
inline double squareDifference(float a, float b)
{
    return singleStep(singleProduct(a, a) - singleProduct(b, b));
}

// c = a·b, row 3 the product of rows 1 and 2: ΣF = m·a  (N, kg, m/s²),
// W = m·g  (N, kg, N/kg), Ff = µ·N  (N, no unit, N), W = F·∆x  (N·m, N, m),
// p = m·v  (kg·m/s, kg, m/s), I = F·∆t  (N·s, N, s). The product in single
// precision, the quotients in double.
inline double solveProduct(int unknown, const Rows &r)
{
    const float first = row(r, 1), second = row(r, 2), product = row(r, 3);
    switch (unknown) {
    case 1: return wide(product) / wide(second);
    case 2: return wide(product) / wide(first);
    case 3: return first * second;
    default: return 0.0;
    }
}

} // namespace velmora::formulas::motion
