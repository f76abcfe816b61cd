#pragma once

// Motion at constant acceleration:
//   x(t) = x₀ + v₀·t + ½·a·t²,  v(t) = v₀ + a·t,  a constant
// in metres, seconds, m/s and m/s². The motion analysis window keeps x₀, v₀,
// a and the span T as doubles; its zoom factors, its read-out values and
// its table's times are single precision, as below.

#include <string>
#include <vector>

namespace velmora::motion {

struct Motion {
    double xo = 0;    // x₀, m
    double vi = 30;   // v₀, m/s
    double A = -4;    // a, m/s²
    double time = 10; // T, s
};

// ---- zoom sliders (1..100, 10 = 100 %)

// Z = value / 10 in single precision: 0.1 at 1, 1.0 at 10, 10.0 at 100.
float zoomFromSlider(int value);
// " = " + Format(Z × 100, "####") + "%".
std::string zoomLabel(float zoom);

// ---- read-out under the mouse

enum class Sign { Negative, Zero, Positive };

struct MotionReadout {
    std::string time;          // "t = " + Format(t, "-#.00") + " s", one text for all three panels
    std::string position;      // "x = " + Format(x, "-#.00") + " m"
    std::string velocity;      // "v = " + Format(v, "-#.00") + " m/s"
    std::string acceleration;  // "a =  " + Format(a, "-#.00") + " m/s²"
    Sign xSign, vSign, aSign;  // black above 0, red below, unchanged at 0
};

// At pointer column X of a canvas W pixels wide: t = X × T / W.
MotionReadout motionReadout(const Motion &m, double X, double W);

// ---- data table

// One row of four cells: time, position, velocity, acceleration, each
// Format(value, "-#.00").
using TableRow = std::vector<std::string>;

// The most rows of the motion the table holds; an end time and step that
// would need more list the first ones, then one row more whose first cell
// says the table stops there. Rows are counted in single precision as their
// times are, which stays exact well beyond this bound.
inline constexpr int kMaxTableRows = 10'000'000;
static_assert(kMaxTableRows < (1 << 24), "row numbers must stay exact in single precision");
inline constexpr const char *kTableStopNote = "\u2026 the table stops at 10,000,000 rows";
static_assert(kMaxTableRows == 10'000'000, "the stop note names the bound");

// The step the table uses: Val of its text in single precision, or just
// below 0.01 s when that is 0 or less.
float tableStep(const std::string &stepText);

// The table as a step and a row count, without its texts: rows at t = 0, s,
// 2s, … up to the first multiple of s at or beyond T; none when T ≤ −s or
// when the count is not a number. A list shows them by asking tableCell for
// the cells on screen only, so a long table costs no more than a short one.
// A count beyond kMaxTableRows (also one beyond every float, from an endless
// T or a tiny step) gives the first kMaxTableRows rows and `stopped`.
struct MotionTableRows {
    float step = 0.01f;   // s, as tableStep gives it
    int count = 0;        // rows of the motion
    bool stopped = false; // the motion needs more rows than the table holds
};
MotionTableRows motionTableRows(const Motion &m, const std::string &stepText);

// Cell `col` (0 time, 1 position, 2 velocity, 3 acceleration) of row k,
// Format(value, "-#.00"); the row's time is s × k in single precision.
std::string tableCell(const Motion &m, float step, int row, int col);
TableRow tableRow(const Motion &m, float step, int row);

// The row at one chosen time t* (single precision), as typed (absolute value
// when `absolute`).
TableRow specificRow(const Motion &m, const std::string &timeText, bool absolute);

} // namespace velmora::motion
