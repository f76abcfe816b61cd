#pragma once
// The solver's per-equation memory: the last value of each row and the
// unknown's row, one entry per equation key. A row's value is kept as its
// text reads, in double, so that the row can come back as it was: a single
// would cut a typed 1.23456789e8 to 1.2345679e8, and in the double-precision
// sections it would change the value the solve reads. Keys and rows come
// from list selections and stored state, so every access is range-checked: a
// read out of range gives "nothing chosen" (value 0, unknown -1) and a write
// out of range is dropped.
#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora::formulas {

class SolverMemory {
public:
    static constexpr int kKeyUpper = 256;  // keys 0..256
    static constexpr int kRowUpper = 5;    // rows 0..5 (0..4 used)

    static bool keyInRange(int key) { return key >= 0 && key <= kKeyUpper; }
    static bool rowInRange(int row) { return row >= 0 && row <= kRowUpper; }

    double field(int row, int key) const;
    void setField(int row, int key, double value);

    std::int64_t selection(int key) const;
    void setSelection(int key, std::int64_t row);

    // What the window's opening does: rows 0..4 of keys 0..255 become 0,
    // every unknown of keys 0..255 is unchosen, and key 0 gets row 5.
    void resetForOpen();

private:
    std::array<std::array<double, kKeyUpper + 1>, kRowUpper + 1> field_{};
    std::array<std::int64_t, kKeyUpper + 1> selection_{};
};

} // namespace velmora::formulas
