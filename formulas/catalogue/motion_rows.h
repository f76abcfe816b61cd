#pragma once
// Shared arithmetic of the motion and mechanics catalogues. Row values reach
// the solve functions as doubles that hold single-precision numbers exactly;
// the formulas mix single- and double-precision steps on purpose, so the
// helpers keep the two kinds apart at the call site.
#include "formulas/catalogue/catalogue.h"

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

} // namespace velmora::formulas::motion
