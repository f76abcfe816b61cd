#include "tools/projectiles/engine/grid.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace velmora::projectiles {

namespace {

// 10^n as the decimal literal "1e<n>" reads (0.1 and 0.01 exactly as written,
// not 1/10 computed); 0 below the smallest double, infinite above the largest.
double powerOfTen(int n)
{
    const std::string text = "1e" + std::to_string(n);
    return std::strtod(text.c_str(), nullptr);
}

// v * 10^m for m >= 0, in steps that cannot overflow on the way for the
// smallest extents (10^324 itself is past the largest double).
double timesPowerOfTen(double v, int m)
{
    while (m > 300) {
        v *= 1e300;
        m -= 300;
    }
    return v * powerOfTen(m);
}

const char *const kSuperscript[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                    "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};

} // namespace

std::string gridCaption(int n)
{
    std::string size;
    if (n >= 0 && n <= 8) {
        size = "1" + std::string(std::size_t(n), '0');
        // Grouped from 100,000 up; the shorter sizes as they have always read.
        if (n >= 5)
            for (int at = int(size.size()) - 3; at > 0; at -= 3)
                size.insert(std::size_t(at), ",");
    } else if (n < 0 && n >= -6) {
        size = "." + std::string(std::size_t(-n - 1), '0') + "1";
    } else {
        size = "10";
        if (n < 0)
            size += "\u207B";
        for (char c : std::to_string(n < 0 ? -n : n))
            size += kSuperscript[c - '0'];
    }
    return "Gridsize = " + size + " m";
}

std::optional<GridChoice> chooseGrid(double E, double V)
{
    if (!(E > 0) || !std::isfinite(E))
        return std::nullopt;
    // A first guess from the logarithm, then set right against the exact
    // bounds: the logarithm may round across a power of ten.
    int n = int(std::floor(std::log10(E)));
    while (!(E <= powerOfTen(n + 1)))
        ++n;
    while (!(E > powerOfTen(n)))
        --n;
    // The count by a division for whole cells, by a multiplication for
    // fractions of a metre, so that no inexact tenth enters it.
    const double count = n >= 0 ? V / powerOfTen(n) : timesPowerOfTen(V, -n);
    return GridChoice{count, gridCaption(n)};
}

} // namespace velmora::projectiles
