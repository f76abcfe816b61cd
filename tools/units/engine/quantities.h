#pragma once
// The converting kinds of the unit converter (length, time, mass, force,
// pressure, speed, volume, energy, and the energy and speed sets only the
// hidden picker reaches), each as one table of unit sizes: every unit is its
// exact defined size in the kind's SI unit (m, s, kg, N, Pa, m/s, m³, J), so
// 1 ft is 0.3048 m, 1 mile 1609.344 m and 1 month a twelfth of the Julian
// year of 365.25 days.
//
// Precision: all in double. A value is x × (size(from) ÷ size(to)), one
// division and one multiplication, so every value carries an error of a few
// units in the last bit, far below the 15 digits the grid shows; a unit into
// itself is x × 1 exactly. The factor from A to B and the one from B to A are
// reciprocals to those last bits, so a value converted there and back shows
// the typed value again (5280 ft is 1 mile, 1 year 12 months).

#include "tools/units/engine/grid.h"

#include <array>
#include <span>

namespace velmora::units {

inline constexpr int kMaxUnits = 10;

// One unit: its code and its size in the SI unit of its kind.
struct Unit {
    int code = 0;
    double size = 1;
};

// A kind of quantity: the grid's name column, the grid row of each unit (in
// the order of the units), and the units themselves.
struct Quantity {
    std::array<const char *, kGridRows> labels{};
    std::array<int, kMaxUnits> rows{};
    std::span<const Unit> units;
};

// Every converting kind.
std::span<const Quantity *const> quantities();

// The kind and the unit of a code; nullptr when the code is no unit of a kind.
const Quantity *quantityOf(int code, const Unit **unit);

// x in `from` expressed in `to`: x × size(from) / size(to).
double convertUnit(double x, const Unit &from, const Unit &to);

// Fills the grid: names, then every value computed before any is written.
Grid convertQuantity(const Quantity &q, const Unit &from, double x);

// Joules per electron volt (exact by definition of the SI).
inline constexpr double kJoulesPerElectronVolt = 1.602176634e-19;

} // namespace velmora::units
