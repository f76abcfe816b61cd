#pragma once
// The converting kinds of the unit converter (length, time, mass, force,
// pressure, speed, volume, energy, and the energy and speed sets only the
// hidden picker reaches) as tables of stored factors: one factor per pair of
// source unit and grid row, each used as one double multiplication or
// division of the typed value. The factors are the converter's own rounded
// constants and are deliberately not derived from one another at run time, so
// a factor and its reverse need not be exact reciprocals (a year is 12.0083
// months; 1 newton is 0.2248 lbf while 1 lbf is 4.4482 N).
//
// Electron volts are the one exception: both directions rest on the exact
// 1.602176634e-19 J per eV, so a value converted into electron volts and back
// returns to the digits shown.

#include "tools/units/engine/grid.h"

#include <array>
#include <span>

namespace velmora::units {

struct Factor {
    double k = 1;
    bool divide = false; // x ÷ k instead of x × k
    // x × k, or x ÷ k for the few cells the table stores as a division
    double apply(double x) const { return divide ? x / k : x * k; }
};

inline constexpr int kMaxUnits = 10;

// One source unit: its code and its factor into each value row, in row order.
struct Source {
    int code = 0;
    std::array<Factor, kMaxUnits> to{};
};

// A kind of quantity: the grid's name column, the grid rows that carry a
// value (in the order of the factors), and one Source per unit code.
struct Quantity {
    std::array<const char *, kGridRows> labels{};
    std::array<int, kMaxUnits> rows{};
    int units = 0;
    std::span<const Source> sources;
};

// Every converting kind, looked up by code.
std::span<const Quantity *const> quantities();

// The kind and source unit of a code; nullptr when it converts no factor table.
const Quantity *quantityOf(int code, const Source **source);

// Fills the grid: names, then every value computed before any is written.
Grid convertQuantity(const Quantity &q, const Source &s, double x);

// Joules per electron volt (exact by definition of the SI).
inline constexpr double kJoulesPerElectronVolt = 1.602176634e-19;

} // namespace velmora::units
