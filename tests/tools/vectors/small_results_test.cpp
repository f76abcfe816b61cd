// Small results and small sums in the vector calculator and the visual adder,
// typed as a student types textbook exercises: every text read back against
// the value worked out by hand.

#include "tools/vectors/engine/adder.h"
#include "tools/vectors/engine/calculator.h"
#include "tools/vectors/engine/grid_drawing.h"

#include "platform/num/num.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace velmora::vectors;
using velmora::num::val;

namespace {

constexpr int W = 670, H = 493;
constexpr double kPi = 3.14159265358979323846;

// A shown number reads `value` to within 1 %; exactly 0 must read ".00".
::testing::AssertionResult readsWithin(const std::string &shown, double value)
{
    if (value == 0 ? shown == ".00" : std::fabs(val(shown) - value) <= 0.01 * std::fabs(value))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << shown << "\" does not read " << value;
}

std::string after(const std::string &text, const std::string &caption)
{
    return text.rfind(caption, 0) == 0 ? text.substr(caption.size()) : "(" + text + ")";
}

VectorRow magnitudeRow(const std::string &m, const std::string &a, int quadrant = 1)
{
    VectorRow r;
    r.cells.mag = m;
    r.cells.angle = a;
    r.quadrant = quadrant;
    return r;
}

VectorRow componentsRow(const std::string &x, const std::string &y)
{
    VectorRow r;
    r.entry = Entry::Components;
    r.cells.x = x;
    r.cells.y = y;
    return r;
}

// The rows in the calculator's first lines, the last one current.
Resultant calculate(VectorTable &t, const std::vector<VectorRow> &rows)
{
    for (size_t i = 0; i < rows.size(); ++i)
        t[i] = rows[i];
    return recompute(t, static_cast<int>(rows.size()) - 1);
}

// Rows typed into the adder's manual table as components.
GridState typed(const std::vector<std::pair<std::string, std::string>> &rows, Method m = Method::HeadToTail)
{
    std::vector<ManualRow> manual;
    for (const auto &[dx, dy] : rows)
        manual.push_back({dx, dy, "", ""});
    GridState s;
    s.vectorinc = static_cast<std::int64_t>(rows.size());
    EXPECT_TRUE(placeManualHeads(s, manual, ManualEntry::Components, 1, m));
    return s;
}

// ---- small results written as 0

// Each written result reads its value by hand; on an axis a component is
// exactly 0 and reads ".00".
TEST(SmallResults, TheCalculatorWritesEveryResultWithItsDigits)
{
    struct Case {
        std::vector<VectorRow> rows;
        std::vector<std::pair<double, double>> components; // each row's (x, y) by hand
        double sumX, sumY, magnitude;
        const char *angleOne;
    } const cases[] = {
        // the net Coulomb force on 1 nC from two 1 nC charges 0.1 m away at right angles
        {{magnitudeRow("8.99e-7", "0"), magnitudeRow("8.99e-7", "90")},
         {{8.99e-7, 0}, {0, 8.99e-7}}, 8.99e-7, 8.99e-7, std::sqrt(2.0) * 8.99e-7, "θ = 45.00º North of East"},
        {{magnitudeRow("2.3e-3", "45"), magnitudeRow("1.1e-3", "45")},
         {{2.3e-3 / std::sqrt(2.0), 2.3e-3 / std::sqrt(2.0)}, {1.1e-3 / std::sqrt(2.0), 1.1e-3 / std::sqrt(2.0)}},
         3.4e-3 / std::sqrt(2.0), 3.4e-3 / std::sqrt(2.0), 3.4e-3, "θ = 45.00º North of East"},
        // the electron–proton force in hydrogen
        {{magnitudeRow("8.2e-8", "30")}, {{7.1014e-8, 4.1e-8}}, 7.1014e-8, 4.1e-8, 8.2e-8, "θ = 30.00º North of East"},
        // in Components entry the Mag cell is written, "#.000"
        {{componentsRow("0.0003", "-0.0004")}, {{3e-4, -4e-4}}, 3e-4, -4e-4, 5e-4, "θ = 53.13º South of East"},
    };
    for (const Case &c : cases) {
        for (size_t current = 0; current < c.rows.size(); ++current) {
            VectorTable t;
            for (size_t i = 0; i < c.rows.size(); ++i)
                t[i] = c.rows[i];
            const Resultant r = recompute(t, static_cast<int>(current));
            SCOPED_TRACE(testing::Message() << c.rows[0].cells.mag << c.rows[0].cells.x << ", row " << current + 1);
            const auto [x, y] = c.components[current];
            if (t[current].entry == Entry::MagDirection) {
                EXPECT_TRUE(readsWithin(t[current].cells.x, x));
                EXPECT_TRUE(readsWithin(t[current].cells.y, y));
            } else {
                EXPECT_TRUE(readsWithin(t[current].cells.mag, std::hypot(x, y)));
            }
            EXPECT_TRUE(readsWithin(r.xnetText, c.sumX));
            EXPECT_TRUE(readsWithin(r.ynetText, c.sumY));
            EXPECT_TRUE(readsWithin(after(r.magnitudeText, "M = "), c.magnitude));
            EXPECT_EQ(r.angleOne, c.angleOne);
        }
    }

    // Controls: results shown with two digits or more keep their texts.
    VectorTable t;
    Resultant r = calculate(t, {magnitudeRow("3", "0"), magnitudeRow("4", "90")});
    EXPECT_EQ(r.xnetText, "3.00");
    EXPECT_EQ(r.ynetText, "4.00");
    EXPECT_EQ(r.magnitudeText, "M = 5.00");
    EXPECT_EQ(r.angleOne, "θ = 53.13º North of East");
    EXPECT_EQ(t[1].cells.x, ".00");
    EXPECT_EQ(t[1].cells.y, "4.00");
    t = {};
    r = calculate(t, {magnitudeRow("10", "30"), magnitudeRow("10", "60")});
    EXPECT_EQ(r.magnitudeText, "M = 19.32");
    EXPECT_EQ(t[1].cells.x, "5.00");
    EXPECT_EQ(t[1].cells.y, "8.66");
}

// Just below and above the last decimal of each mask: "-#.00" for the
// components, sums and M, "#.000" for the Mag cell. A value the mask shows
// with two digits keeps its text; with one or none it is written "-#.00e".
TEST(SmallResults, EachMaskKeepsTwoDigitsAndWritesFewerInTheSmallForm)
{
    struct Case {
        const char *x, *y;
        const char *xnet, *ynet, *magnitude, *magCell;
    } const cases[] = {
        {"0.0049", "0.0051", "4.90e-3", "5.10e-3", "M = 7.07e-3", "7.07e-3"},
        {"0.094", "0.096", "9.40e-2", ".10", "M = .13", ".134"},
        {"-0.003", "0.0999", "-3.00e-3", ".10", "M = .10", ".100"},
        {"0.0094", "0", "9.40e-3", ".00", "M = 9.40e-3", "9.40e-3"},
        {"0.0096", "0", "9.60e-3", ".00", "M = 9.60e-3", ".010"},
        {"0.0004", "-0.0006", "4.00e-4", "-6.00e-4", "M = 7.21e-4", "7.21e-4"},
        {"0.1", "0.49", ".10", ".49", "M = .50", ".500"},
        {"0", "0", ".00", ".00", "M = .00", ".000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        VectorTable t;
        const Resultant r = calculate(t, {componentsRow(c.x, c.y)});
        EXPECT_EQ(r.xnetText, c.xnet);
        EXPECT_EQ(r.ynetText, c.ynet);
        EXPECT_EQ(r.magnitudeText, c.magnitude);
        EXPECT_EQ(t[0].cells.mag, c.magCell);
        EXPECT_EQ(r.xNegative, val(c.x) < 0);

        // The adder writes the same sums and length.
        const Overall o = overallOfGrid(typed({{c.x, c.y}}));
        EXPECT_EQ(o.row.dx, c.xnet);
        EXPECT_EQ(o.row.dy, c.ynet);
        EXPECT_EQ("M = " + o.row.magnitude, c.magnitude);
    }
}

// A row switched to Components shows its small components with their digits
// and keeps its vector; switched back, its Mag cell reads as written and the
// resultant is the same.
TEST(SmallResults, ASmallWrittenVectorKeepsItsValueThroughModeSwitches)
{
    VectorTable t;
    t[0] = magnitudeRow("8.2e-8", "30");
    const Resultant before = recompute(t, 0);
    keepVectorForComponentEntry(t[0]);
    t[0].entry = Entry::Components;
    EXPECT_EQ(t[0].cells.x, "7.10e-8");
    EXPECT_EQ(t[0].cells.y, "4.10e-8");
    EXPECT_TRUE(readsAsWritten(t[0].cells.x, t[0].writtenX));
    const Resultant components = recompute(t, 0);
    EXPECT_EQ(t[0].cells.mag, "8.20e-8");
    EXPECT_EQ(t[0].cells.angle, "30.000");
    keepVectorForMagnitudeEntry(t[0]);
    t[0].entry = Entry::MagDirection;
    const Resultant back = recompute(t, 0);
    for (const Resultant *r : {&components, &back}) {
        EXPECT_EQ(r->xnetText, before.xnetText);
        EXPECT_EQ(r->ynetText, before.ynetText);
        EXPECT_EQ(r->magnitudeText, "M = 8.20e-8");
        EXPECT_EQ(r->angleOne, "θ = 30.00º North of East");
        EXPECT_FLOAT_EQ(r->sumX, before.sumX);
        EXPECT_FLOAT_EQ(r->sumY, before.sumY);
    }
    EXPECT_EQ(t[0].quadrant, 1);
    EXPECT_FALSE(t[0].fromVertical);

    // A typed value keeps its text: only the number it counts as is shown.
    t = {};
    t[0] = componentsRow("7.1e-8", "4.1e-8");
    recompute(t, 0);
    EXPECT_EQ(t[0].cells.x, "7.1e-8");
    EXPECT_FALSE(readsAsWritten(t[0].cells.x, t[0].writtenX));
}

TEST(SmallResults, TheAdderWritesEveryResultWithItsDigits)
{
    struct Case {
        std::vector<std::pair<std::string, std::string>> rows;
        double dx, dy, magnitude;
        const char *angle;
    } const cases[] = {
        {{{"8.2e-8", "0"}, {"0", "8.2e-8"}}, 8.2e-8, 8.2e-8, 1.1597e-7, "45.00º"},
        {{{"0.003", "0.004"}}, 3e-3, 4e-3, 5e-3, "53.13º"},
        {{{"-0.003", "0"}}, -3e-3, 0, 3e-3, "180.00º"},
    };
    for (const Case &c : cases)
        for (Method m : {Method::HeadToTail, Method::FromOrigin}) {
            SCOPED_TRACE(c.rows[0].first);
            const Overall o = overallOfGrid(typed(c.rows, m));
            EXPECT_TRUE(readsWithin(o.row.dx, c.dx));
            EXPECT_TRUE(readsWithin(o.row.dy, c.dy));
            EXPECT_TRUE(readsWithin(o.row.magnitude, c.magnitude));
            EXPECT_EQ(o.row.angle, c.angle);
        }
    // control
    EXPECT_EQ(overallOfGrid(typed({{"0.49", "0.49"}})).row, (VectorRowTexts{"", ".49", ".49", ".69", "45.00º"}));

    // Clicked at a unit of 0.001 a square is a thousandth: the pointer's strip,
    // the clicked row, the overall row and the pointer's place on the grid.
    GridState s;
    const PointerReadout p = pointerMoved(s, 360, 221, 0.001f, W, H, Method::HeadToTail);
    EXPECT_TRUE(readsWithin(after(p.xtext, "∆X = "), 1e-3));
    EXPECT_TRUE(readsWithin(after(p.ytext, "∆Y = "), 1e-3));
    EXPECT_TRUE(readsWithin(after(p.magnitudetext, "Magnitude = "), std::sqrt(2.0) * 1e-3));
    EXPECT_EQ(p.angle, "Angle = 45.00º");
    const auto drawn = gridPicture(s, GridOptions{}, 0.001f, W, H).ofKind(velmora::draw::Op::Kind::DrawString);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].text, "From Origin: X =1.00e-3, 1.00e-3");
    const auto row = addClickedVector(s, 0.001f, W, H, Method::HeadToTail);
    EXPECT_EQ(*row, (VectorRowTexts{"1", "1.00e-3", "1.00e-3", "1.41e-3", "45.00º"}));
    EXPECT_EQ(overallOfGrid(s).row, (VectorRowTexts{"", "1.00e-3", "1.00e-3", "1.41e-3", "45.00º"}));

    // Five vectors 3 pixels long at a unit of 0.1: each 0.012, together 0.06.
    GridState five;
    for (int i = 1; i <= 5; ++i) {
        pointerMoved(five, 335 + 3 * i, 246, 0.1f, W, H, Method::HeadToTail);
        EXPECT_TRUE(readsWithin(addClickedVector(five, 0.1f, W, H, Method::HeadToTail)->dx, 0.012));
    }
    EXPECT_TRUE(readsWithin(overallOfGrid(five).row.dx, 0.06));
    // and a whole square's length keeps its two decimals
    GridState whole;
    pointerMoved(whole, 360, 246, 0.1f, W, H, Method::HeadToTail);
    EXPECT_EQ(addClickedVector(whole, 0.1f, W, H, Method::HeadToTail)->dx, ".10");
}

// ---- the zero-sum bound counts only the rounding there is

TEST(ZeroSumBound, ASmallVectorBesideLargeCancellingOnesKeepsItsDirection)
{
    // The large vectors are held exactly in single at 10^-3, 1 and 10^3, where
    // the small one keeps its angle; at other sizes they are rounded, by more
    // than the small one is long. Closed polygons have no angle at any size.
    struct AdderCase {
        std::vector<std::pair<const char *, const char *>> rows;
        const char *angle;
        double dx, dy; // at k = 0
    } const adder[] = {
        {{{"50000", "0"}, {"-50000", "0"}, {"0.01", "0.05"}}, "78.69º", 0.01, 0.05},
        {{{"3000", "0"}, {"-3000", "0"}, {"0.001", "0.05"}}, "88.85º", 0.001, 0.05},
        // controls: the last issue's closed polygon, and one that is 0 exactly
        {{{"1.1", "2.2"}, {"2.2", "1.1"}, {"-3.3", "-3.3"}}, "", 0, 0},
        {{{"50000", "0"}, {"-50000", "0"}}, "", 0, 0},
    };
    struct CalculatorCase {
        std::vector<VectorRow> rows; // magnitudes and components as at k = 0
        const char *angleOne;
    };
    auto scaled = [](const char *text, int k) { return k == 0 ? std::string(text) : text + ("e" + std::to_string(k)); };
    for (int k : {-30, -20, -10, -3, 0, 3, 10, 20, 30}) {
        const bool exact = std::abs(k) <= 3;
        for (const AdderCase &c : adder)
            for (Method m : {Method::HeadToTail, Method::FromOrigin}) {
                if (!exact && *c.angle != 0)
                    continue;
                std::vector<std::pair<std::string, std::string>> rows;
                for (const auto &[dx, dy] : c.rows)
                    rows.emplace_back(scaled(dx, k), scaled(dy, k));
                SCOPED_TRACE(testing::Message() << c.rows.back().first << ", " << c.rows.back().second << " ×1e" << k);
                const Overall o = overallOfGrid(typed(rows, m));
                EXPECT_EQ(o.row.angle, c.angle);
                if (k == 0) {
                    EXPECT_TRUE(readsWithin(o.row.dx, c.dx));
                    EXPECT_TRUE(readsWithin(o.row.dy, c.dy));
                    EXPECT_TRUE(readsWithin(o.row.magnitude, std::hypot(c.dx, c.dy)));
                }
            }

        const CalculatorCase calculator[] = {
            {{componentsRow(scaled("5000", k), "0"), componentsRow(scaled("-5000", k), "0"),
              componentsRow(scaled("0.01", k), scaled("0.000875", k))},
             "θ = 5.00º North of East"},
            {{magnitudeRow(scaled("500", k), "90", 1), magnitudeRow(scaled("500", k), "90", 4),
              magnitudeRow(scaled("0.01", k), "5", 1)},
             "θ = 5.00º North of East"},
            {{magnitudeRow(scaled("20000", k), "0", 2), magnitudeRow(scaled("20000", k), "180", 2),
              magnitudeRow(scaled("0.02", k), "60", 3)},
             "θ = 60.00º South of West"},
            // controls
            {{componentsRow(scaled("500", k), "0"), componentsRow(scaled("-500", k), "0"),
              componentsRow(scaled("0.01", k), scaled("0.000875", k))},
             "θ = 5.00º North of East"},
            {{magnitudeRow(scaled("10", k), "30", 1), magnitudeRow(scaled("10", k), "30", 3)}, "θ = --"},
            {{magnitudeRow(scaled("10", k), "45", 1), magnitudeRow(scaled("10", k), "45", 3)}, "θ = --"},
            {{componentsRow(scaled("1.1", k), scaled("2.2", k)), componentsRow(scaled("2.2", k), scaled("1.1", k)),
              componentsRow(scaled("-3.3", k), scaled("-3.3", k))},
             "θ = --"},
        };
        for (const CalculatorCase &c : calculator) {
            if (!exact && std::string(c.angleOne) != "θ = --")
                continue;
            VectorTable t;
            const Resultant r = calculate(t, c.rows);
            SCOPED_TRACE(testing::Message() << c.rows[0].cells.mag << c.rows[0].cells.x << " (" << r.xnetText << ", "
                                            << r.ynetText << ") ×1e" << k);
            EXPECT_EQ(r.angleOne, c.angleOne);
            if (std::string(c.angleOne) == "θ = --") {
                EXPECT_EQ(r.xnetText, ".00"); // a remainder of rounding is no result
                EXPECT_EQ(r.ynetText, ".00");
                EXPECT_EQ(r.magnitudeText, "M = .00");
            }
        }
    }
}

// A text that reads back as exactly the single f: every digit of the double.
std::string exactText(float f)
{
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, double(f)).ptr;
    return std::string(buf, end);
}

// The angle (x, y) has by hand, counter-clockwise from +x, 0 to 360.
double angleByHand(double x, double y)
{
    const double a = std::atan2(y, x) * 180 / kPi;
    return a < 0 ? a + 360 : a;
}

// Seeded: polygons closed by hand, typed with one decimal at a size of 10^k,
// show no angle in the calculator (the adder's own seeded check covers it);
// opposite magnitudes at any angle cancel too. Large vectors that single
// holds exactly, each followed by its opposite, and a small real vector a
// millionth of their size or less keep the small vector's direction in both
// windows, whatever the size.
TEST(ZeroSumBound, SeededClosedAndNearlyClosedPolygons)
{
    std::mt19937 rng(20261217);
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int trial = 0; trial < 1000; ++trial) {
        const int k = uniform(-30, 30);
        const std::string scale = "e" + std::to_string(k);
        auto tenths = [&scale](int t) { return velmora::num::strSingle(float(t) / 10) + scale; };
        SCOPED_TRACE(testing::Message() << "trial " << trial << " ×1e" << k);

        // closed: components in tenths, the last one closing them
        const int n = uniform(3, 8);
        std::vector<VectorRow> rows;
        int sx = 0, sy = 0;
        for (int i = 0; i + 1 < n; ++i) {
            const int x = uniform(-99, 99), y = uniform(-99, 99);
            sx += x;
            sy += y;
            rows.push_back(componentsRow(tenths(x), tenths(y)));
        }
        rows.push_back(componentsRow(tenths(-sx), tenths(-sy)));
        // and a magnitude at an angle with its opposite
        const std::string m = tenths(uniform(1, 999)), a = velmora::num::strSingle(float(uniform(1, 899)) / 10);
        const int q = uniform(1, 4);
        rows.push_back(magnitudeRow(m, a, q));
        rows.push_back(magnitudeRow(m, a, (q + 1) % 4 + 1));
        VectorTable t;
        Resultant r = calculate(t, rows);
        ASSERT_EQ(r.angleOne, "θ = --") << r.sumX << ", " << r.sumY;
        ASSERT_EQ(r.magnitudeText, "M = .00");

        // open: exact large pairs at 2^e, then a small vector
        const int e = uniform(-60, 60);
        auto large = [&] { return std::ldexp(float(uniform(-9999999, 9999999)), e); };
        rows.clear();
        std::vector<std::pair<std::string, std::string>> typedRows;
        for (int i = uniform(1, 4); i > 0; --i) {
            const float x = large(), y = large();
            if (uniform(0, 1) == 0) {
                rows.push_back(componentsRow(exactText(x), exactText(y)));
                rows.push_back(componentsRow(exactText(-x), exactText(-y)));
            } else { // on an axis, by magnitude
                const int axis = uniform(0, 1) * 90;
                rows.push_back(magnitudeRow(exactText(std::fabs(x)), std::to_string(axis), 1));
                rows.push_back(magnitudeRow(exactText(std::fabs(x)), std::to_string(axis), 3));
            }
            typedRows.emplace_back(exactText(x), exactText(y));
            typedRows.emplace_back(exactText(-x), exactText(-y));
        }
        const double size = std::ldexp(9999999.0, e);
        const int exponent = int(std::floor(std::log10(size))) - uniform(6, 9);
        const int smallX = uniform(-99, 99), smallY = smallX == 0 ? uniform(1, 99) : uniform(-99, 99);
        const std::string small = "e" + std::to_string(exponent);
        rows.push_back(componentsRow(std::to_string(smallX) + small, std::to_string(smallY) + small));
        typedRows.emplace_back(std::to_string(smallX) + small, std::to_string(smallY) + small);
        t = {};
        r = calculate(t, rows);
        const double hand = angleByHand(smallX, smallY);
        SCOPED_TRACE(testing::Message() << "(" << smallX << ", " << smallY << ")" << small << " beside 2^" << e);
        ASSERT_NE(r.fromOrigin, "θ = --");
        EXPECT_NEAR(val(after(r.fromOrigin, "θ = ")), hand, 0.006);
        const Overall o = overallOfGrid(typed(typedRows, uniform(0, 1) ? Method::HeadToTail : Method::FromOrigin));
        ASSERT_FALSE(o.row.angle.empty());
        EXPECT_NEAR(val(o.row.angle), hand, 0.006);
    }
}

} // namespace
