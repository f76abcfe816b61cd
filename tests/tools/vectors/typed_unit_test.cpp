// The visual adder at a unit length single precision does not hold: "0.3" in
// "Each Gridline Represents" is kept as 0.300000012, so a vector typed at two
// squares lies a few millionths of a pixel off its grid point, and a clicked
// vector worked out at the unit is off its value by hand by the same share.
// A step or a sum that is 0 by hand must still read as 0, with no direction;
// a step of a real pixel keeps its size and direction at every unit.

#include "tools/vectors/engine/adder.h"

#include "platform/num/num.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace velmora::vectors;
using velmora::num::val;

namespace velmora::vectors {
// A row as a failure names it.
void PrintTo(const VectorRowTexts &r, std::ostream *os)
{
    *os << '"' << r.number << " | " << r.dx << " | " << r.dy << " | " << r.magnitude << " | " << r.angle << '"';
}
} // namespace velmora::vectors

namespace {

constexpr int W = 670, H = 493;
const std::string kZero = ".00";

// The canvas row at which the pointer's y is `y` grid pixels (y down):
// trunc(row − 246.5) = y.
int canvasRow(int y)
{
    return y < 0 ? 246 + y : 247 + y;
}

// Rows typed into the manual table as components, at the unit typed as `unit`.
GridState typedAt(const std::vector<std::pair<std::string, std::string>> &rows, const std::string &unit, Method m)
{
    std::vector<ManualRow> manual;
    for (const auto &[dx, dy] : rows)
        manual.push_back({dx, dy, "", ""});
    GridState s;
    s.vectorinc = static_cast<std::int64_t>(rows.size());
    EXPECT_TRUE(placeManualHeads(s, manual, ManualEntry::Components, val(unit), m));
    return s;
}

// What the strip under the grid reads, the angle label as the window shows it.
std::vector<std::string> strip(const PointerReadout &r)
{
    return {r.xtext, r.ytext, r.magnitudetext, r.angle.value_or("Angle = ")};
}

const std::vector<std::string> kZeroStrip{"∆X = .00", "∆Y = .00", "Magnitude = .00", "Angle = "};

// A shown number reads `value` to within `share` of it; exactly 0 reads ".00".
::testing::AssertionResult readsWithin(const std::string &shown, double value, double share = 0.01)
{
    if (value == 0 ? shown == kZero : std::fabs(val(shown) - value) <= share * std::fabs(value))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << shown << "\" does not read " << value;
}

std::string after(const std::string &text, const std::string &caption)
{
    return text.rfind(caption, 0) == 0 ? text.substr(caption.size()) : "(" + text + ")";
}

// Each row as seen in the window: vectors typed at the unit, clicks at it,
// perhaps a new unit, then the pointer to a canvas point and a click there.
// The strip, the clicked row and the overall row (both overall lists show
// it) as worked out by hand.
TEST(TypedUnit, AStepOrASumThatIsZeroByHandReadsZero)
{
    struct Case {
        const char *what;
        Method method;
        const char *unit;
        std::vector<std::pair<std::string, std::string>> rows;
        std::vector<std::pair<int, int>> clicksBefore; // canvas points, at the unit
        const char *thenUnit;                          // typed after those, or nullptr
        int x, y;                                      // the pointer, then a click
        std::vector<std::string> strip;
        VectorRowTexts clicked, overall;
    } const cases[] = {
        // (385, 171) is (50, −75) pixels, the head exactly at 25 pixels a square
        {"head to tail, 0.3, on the head", Method::HeadToTail, "0.3", {{"0.6", "0.9"}}, {}, nullptr, 385, 171,
         kZeroStrip, {"2", ".00", ".00", ".00", ""}, {"", ".60", ".90", "1.08", "56.31º"}},
        {"head to tail, 0.001, on the head", Method::HeadToTail, "0.001", {{"0.013", "0.005"}}, {}, nullptr, 660, 121,
         kZeroStrip, {"2", ".00", ".00", ".00", ""}, {"", "1.30e-2", "5.00e-3", "1.39e-2", "21.04º"}},
        // (325, −125) pixels × 0.001 / 25 = (0.013, 0.005), the typed vector's opposite
        {"from origin, 0.001, the opposite", Method::FromOrigin, "0.001", {{"-0.013", "-0.005"}}, {}, nullptr, 660,
         121, {"∆X = 1.30e-2", "∆Y = 5.00e-3", "Magnitude = 1.39e-2", "Angle = 21.04º"},
         {"2", "1.30e-2", "5.00e-3", "1.39e-2", "21.04º"}, {"", ".00", ".00", ".00", ""}},
        // (−59, −19) pixels × 0.3 / 25 = (−0.708, 0.228)
        {"from origin, 0.3, the opposite", Method::FromOrigin, "0.3", {{"0.708", "-0.228"}}, {}, nullptr, 276, 227,
         {"∆X = -.71", "∆Y = .23", "Magnitude = .74", "Angle = 162.15º"}, {"2", "-.71", ".23", ".74", "162.15º"},
         {"", ".00", ".00", ".00", ""}},
        // control: a pixel right of the head is 0.3 / 25 = 0.012 at 0º
        {"control, a pixel right", Method::HeadToTail, "0.3", {{"0.6", "0.9"}}, {}, nullptr, 386, 171,
         {"∆X = 1.20e-2", "∆Y = .00", "Magnitude = 1.20e-2", "Angle = 0.00º"},
         {"2", "1.20e-2", ".00", "1.20e-2", "0.00º"}, {"", ".61", ".90", "1.09", "55.78º"}},
        // (−25, 5) pixels
        {"head to tail, 0.3, (−0.3, −0.06)", Method::HeadToTail, "0.3", {{"-0.3", "-0.06"}}, {}, nullptr, 310, 252,
         kZeroStrip, {"2", ".00", ".00", ".00", ""}, {"", "-.30", "-6.00e-2", ".31", "191.31º"}},
        // A click at (−230, −100) pixels adds (−205, −105) pixels, (−2.46, 1.26)
        // at 0.3; at unit 1 the chain ends at (−2.76, 1.2) units, (−69, −30)
        // pixels.
        {"a new unit, 0.3 then 1", Method::HeadToTail, "0.3", {{"-0.3", "-0.06"}}, {{105, 146}}, "1", 266, 216,
         kZeroStrip, {"3", ".00", ".00", ".00", ""}, {"", "-2.76", "1.20", "3.01", "156.50º"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GridState s = typedAt(c.rows, c.unit, c.method);
        for (auto [x, y] : c.clicksBefore) {
            pointerMoved(s, x, y, float(val(c.unit)), W, H, c.method);
            ASSERT_TRUE(addClickedVector(s, val(c.unit), W, H, c.method));
        }
        const std::string unit = c.thenUnit ? c.thenUnit : c.unit;
        if (c.thenUnit) {
            ASSERT_TRUE(scaleVectors(s, val(unit), c.method));
        }
        EXPECT_EQ(strip(pointerMoved(s, c.x, c.y, float(val(unit)), W, H, c.method)), c.strip);
        EXPECT_EQ(addClickedVector(s, val(unit), W, H, c.method), c.clicked);
        EXPECT_EQ(overallOfGrid(s).row, c.overall);
        // A pointer step from a clicked head is a whole pixel: the pointer
        // back on the head after the click reads 0 again.
        if (c.method == Method::HeadToTail) {
            EXPECT_EQ(strip(pointerMoved(s, c.x, c.y, float(val(unit)), W, H, c.method)), kZeroStrip);
        }
    }
}

// A unit typed as digits × 10^exponent, "3e-1" for 0.3; a vector of whole
// squares is typed as their number times the digits, "6e-1" for two.
struct Unit {
    int digits, exponent;
    std::string times(int squares) const
    {
        return std::to_string(squares * digits) + "e" + std::to_string(exponent);
    }
    std::string text() const { return times(1); }
    double value() const { return val(text()); }
};

// Every head of whole squares inside the canvas, typed at the units that
// single holds (0.5, 1, 2) and those it does not (0.3, 0.001, and the like,
// up to 1e30 and down to 1e-30, and negative): the pointer on the head reads
// 0, a click there adds a row of 0, and from the origin a click on the
// opposite point closes the sum. A pixel right of the head, or above it,
// reads a pixel's length, u / 25, in its direction.
TEST(TypedUnit, EveryWholeSquareHeadAtEveryUnit)
{
    const Unit units[] = {{3, -1},  {6, -1},  {15, -2}, {12, -1}, {1, -3},  {2, -3},  {1, -1},
                          {2, -1},  {5, -1},  {1, 0},   {2, 0},   {7, -1},  {-3, -1}, {-1, -3},
                          {3, -31}, {3, 29},  {1, -30}, {1, 30},  {-15, -2}};
    for (const Unit &u : units) {
        const float kept = float(u.value());
        const double pixel = double(kept) / 25; // a pixel in units
        int faults = 0;
        for (int a = -13; a <= 13; ++a)
            for (int b = -9; b <= 9; ++b) {
                SCOPED_TRACE(testing::Message() << "unit " << u.text() << ", (" << a << ", " << b << ") squares");
                const int x = 335 + 25 * a, y = canvasRow(-25 * b);

                GridState s = typedAt({{u.times(a), u.times(b)}}, u.text(), Method::HeadToTail);
                const PointerReadout on = pointerMoved(s, x, y, kept, W, H, Method::HeadToTail);
                faults += strip(on) != kZeroStrip;
                EXPECT_EQ(strip(on), kZeroStrip);

                // a pixel right and a pixel up keep their size and direction
                PointerReadout r = pointerMoved(s, x + 1, y, kept, W, H, Method::HeadToTail);
                EXPECT_TRUE(readsWithin(after(r.xtext, "∆X = "), pixel));
                EXPECT_EQ(r.ytext, "∆Y = .00");
                EXPECT_TRUE(readsWithin(after(r.magnitudetext, "Magnitude = "), std::fabs(pixel)));
                EXPECT_EQ(r.angle, kept > 0 ? "Angle = 0.00º" : "Angle = 180.00º");
                r = pointerMoved(s, x, canvasRow(-25 * b - 1), kept, W, H, Method::HeadToTail);
                EXPECT_EQ(r.xtext, "∆X = .00");
                EXPECT_TRUE(readsWithin(after(r.ytext, "∆Y = "), pixel));
                EXPECT_EQ(r.angle, kept > 0 ? "Angle = 90.00º" : "Angle = 270.00º");

                pointerMoved(s, x, y, kept, W, H, Method::HeadToTail);
                const auto row = addClickedVector(s, u.value(), W, H, Method::HeadToTail);
                EXPECT_EQ(row, (VectorRowTexts{"2", kZero, kZero, kZero, ""}));

                GridState o = typedAt({{u.times(-a), u.times(-b)}}, u.text(), Method::FromOrigin);
                pointerMoved(o, x, y, kept, W, H, Method::FromOrigin);
                addClickedVector(o, u.value(), W, H, Method::FromOrigin);
                EXPECT_EQ(overallOfGrid(o).row, (VectorRowTexts{"", kZero, kZero, kZero, ""}));
                // a pixel beside the opposite point leaves a pixel over
                GridState p = typedAt({{u.times(-a), u.times(-b)}}, u.text(), Method::FromOrigin);
                pointerMoved(p, x + 1, y, kept, W, H, Method::FromOrigin);
                addClickedVector(p, u.value(), W, H, Method::FromOrigin);
                const Overall left = overallOfGrid(p);
                EXPECT_TRUE(readsWithin(left.row.dx, pixel));
                EXPECT_EQ(left.row.dy, kZero);
                EXPECT_EQ(left.row.angle, kept > 0 ? "0.00º" : "180.00º");
            }
        EXPECT_EQ(faults, 0) << "unit " << u.text();
    }
}

// Clicks of whole squares at one unit, then a new unit: the chain's last head
// is laid out from the clicked vectors' values in units, worked out at the
// first unit, and lies on its grid point by hand where the new unit makes it
// a whole pixel. The pointer there reads 0; a pixel right reads a pixel.
TEST(TypedUnit, ClickedHeadsAfterANewUnit)
{
    const Unit first[] = {{3, -1}, {6, -1}, {15, -2}, {12, -1}, {1, -1}, {2, -1}, {5, -1}, {2, 0}, {-3, -1}};
    const Unit second[] = {{1, 0}, {3, -1}, {2, 0}, {-1, 0}};
    for (const Unit &u : first)
        for (const Unit &v : second)
            for (int a = -12; a <= 12; a += 4)
                for (int b = -8; b <= 8; b += 4) {
                    // at v, the head of (a, b) squares at u lies 25·a·u/v pixels right
                    const double hx = 25.0 * a * u.value() / v.value(), hy = 25.0 * b * u.value() / v.value();
                    if (std::fabs(hx - std::round(hx)) > 1e-9 || std::fabs(hy - std::round(hy)) > 1e-9 ||
                        std::fabs(hx) > 330 || std::fabs(hy) > 240)
                        continue;
                    SCOPED_TRACE(testing::Message() << "unit " << u.text() << " then " << v.text() << ", (" << a
                                                    << ", " << b << ") squares");
                    // a typed vector of a square, then a click at (a, b) squares
                    GridState s = typedAt({{u.times(1), u.times(-1)}}, u.text(), Method::HeadToTail);
                    pointerMoved(s, 335 + 25 * a, canvasRow(-25 * b), float(u.value()), W, H, Method::HeadToTail);
                    addClickedVector(s, u.value(), W, H, Method::HeadToTail);
                    ASSERT_TRUE(scaleVectors(s, v.value(), Method::HeadToTail));
                    const int x = 335 + int(std::lround(hx)), y = canvasRow(-int(std::lround(hy)));
                    EXPECT_EQ(strip(pointerMoved(s, x, y, float(v.value()), W, H, Method::HeadToTail)), kZeroStrip);
                    EXPECT_EQ(addClickedVector(s, v.value(), W, H, Method::HeadToTail)->angle, "");
                    const PointerReadout r = pointerMoved(s, x + 1, y, float(v.value()), W, H, Method::HeadToTail);
                    EXPECT_TRUE(readsWithin(after(r.xtext, "∆X = "), double(float(v.value())) / 25));
                }
}

// Either side of the bound: a typed head a millionth of a unit off its grid
// point keeps the step to it, as does one a hundred-thousandth off, read to
// its digits, while the head on the point reads 0. At 0.3 the bound there,
// twice the unit's and the head's rounding, is under 8e-6 pixels; the
// millionth is 8.3e-5 pixels and the hundred-thousandth 8.3e-4.
TEST(TypedUnit, AHeadJustOffItsGridPointKeepsItsStep)
{
    struct Case {
        const char *dx;
        double step; // the pointer at 2 squares right, in units
        double share;
        const char *angle;
    } const cases[] = {
        {"0.6", 0, 0, nullptr},
        {"0.600001", -1e-6, 0.05, "Angle = 180.00º"}, // single holds the head to 3.8e-6 pixels
        {"0.60001", -1e-5, 0.01, "Angle = 180.00º"},
        {"0.599999", 1e-6, 0.05, "Angle = 0.00º"},
        {"0.59999", 1e-5, 0.01, "Angle = 0.00º"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dx);
        GridState s = typedAt({{c.dx, "0"}}, "0.3", Method::HeadToTail);
        const PointerReadout r = pointerMoved(s, 385, 246, 0.3f, W, H, Method::HeadToTail);
        EXPECT_TRUE(readsWithin(after(r.xtext, "∆X = "), c.step, c.share));
        EXPECT_EQ(r.ytext, "∆Y = .00");
        EXPECT_EQ(r.angle, c.angle ? std::optional<std::string>(c.angle) : std::nullopt);
    }
}

} // namespace
