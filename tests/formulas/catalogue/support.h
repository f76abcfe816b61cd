#pragma once
// Shared by the catalogue tests: run one solve the way the solver frame does
// (single-precision sections read their rows as float, every result is handed
// over as float) and compare results bit for bit.
#include "formulas/catalogue/catalogue.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::formulas::test {

inline constexpr float kInf = std::numeric_limits<float>::infinity();
inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct SolveCase {
    const char *what;
    int listRow;
    int unknown;     // 1-based
    Rows rows;       // row 1 first
    float expected;  // compared bit for bit; any NaN matches a NaN
    // What the unknown's field shows under the default (smart) rounding when
    // the rows are typed into the real window; cases without it are checked
    // on the solve function only.
    const char *shown = nullptr;
};

// One section's table of cases.
struct SectionCases {
    const Section &(*section)();
    std::vector<SolveCase> cases;
};

// Every section's table, in section order (solve_cases.cpp).
const std::vector<SectionCases> &sectionCases();

inline Rows asRead(const Section &s, Rows rows)
{
    if (!s.doublePrecision)
        for (double &v : rows)
            v = static_cast<float>(v);
    return rows;
}

inline float handedOver(const Section &s, int listRow, int unknown, const Rows &rows)
{
    const Equation *e = equationAt(s, listRow);
    if (!e || !e->solve)
        return kNaN;
    return static_cast<float>(e->solve(unknown, asRead(s, rows)));
}

// Same bits, except that any NaN matches any NaN: the rounding shows every
// NaN as "--". Signed zeros are told apart.
inline bool sameResult(float a, float b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

struct Bits {
    float v;
};
inline std::ostream &operator<<(std::ostream &os, Bits b)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g (%a)", static_cast<double>(b.v), static_cast<double>(b.v));
    return os << buf;
}

} // namespace velmora::formulas::test
