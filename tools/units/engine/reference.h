#pragma once
// The fixed reference tables of "Constants & Data" (abbreviations, the
// fundamental constants, Greek letters, heats of fusion, planetary data, math
// symbols, particle masses and charges) and the hidden picker's friction and
// drag coefficients. Every cell is a text shown and copied exactly as written
// ("9e9", "88.0", "18986e23" are not normalised); nothing is computed. The
// planetary values are in SI units: kg, m, m, days, m/s, m/s.

#include "tools/units/engine/grid.h"

#include <span>

namespace velmora::units {

struct ReferenceRow {
    const char *item;  // column 0
    const char *value; // column 1
};

// A reference table: its code and its rows from row 0 down; the rows not
// listed are blank in both columns.
struct ReferenceTable {
    int code = 0;
    std::span<const ReferenceRow> rows;
    bool valueFieldVisible = true;
};

// The table of a code, nullptr when the code shows none.
const ReferenceTable *referenceTable(int code);

// The grid of a table: all fifteen rows written, the unused ones empty.
Grid referenceGrid(const ReferenceTable &t);

} // namespace velmora::units
