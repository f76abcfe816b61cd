// The vector calculator's and the visual adder's arithmetic and drawing, as
// the texts a user reads.

#include "tools/vectors/engine/adder.h"
#include "tools/vectors/engine/calculator.h"
#include "tools/vectors/engine/grid_drawing.h"

#include "platform/num/num.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <algorithm>

using namespace velmora::vectors;
using velmora::draw::Op;
using velmora::draw::rgb;

namespace {

VectorRow byComponents(const char *x, const char *y)
{
    VectorRow r;
    r.entry = Entry::Components;
    r.cells.x = x;
    r.cells.y = y;
    return r;
}

VectorRow byMagnitude(const char *m, const char *a, int quadrant, bool fromVertical)
{
    VectorRow r;
    r.cells.mag = m;
    r.cells.angle = a;
    r.quadrant = quadrant;
    r.fromVertical = fromVertical;
    return r;
}

// ---- vector calculator

struct ResultantCase {
    VectorRow row;
    const char *xnet, *ynet, *magnitude, *one, *two, *origin;
    bool xRed, yRed;
    const char *pictureOne, *pictureTwo;
    std::vector<VectorRow> more = {}; // further rows after the first
};

TEST(VectorCalculator, ResultantWordingByQuadrantAndAxis)
{
    const ResultantCase cases[] = {
        {byComponents("3", "4"), "3.00", "4.00", "M = 5.00", "θ = 53.13º North of East", "ɸ = 36.87º East of North",
         "θ = 53.13º", false, false, "quad1horizontal", "quad1vertical"},
        {byMagnitude("10", "30", 2, true), "-5.00", "8.66", "M = 10.00", "θ = 60.00º North of West",
         "ɸ = 30.00º West of North", "θ = 120.00º", true, false, "quad2horizontal", "quad2vertical"},
        {byComponents("-3", "-4"), "-3.00", "-4.00", "M = 5.00", "θ = 53.13º South of West",
         "ɸ = 36.87º West of South", "θ = 233.13º", true, true, "quad3horizontal", "quad3vertical"},
        {byComponents("3", "-4"), "3.00", "-4.00", "M = 5.00", "θ = 53.13º South of East",
         "ɸ = 36.87º East of South", "θ = 306.87º", false, true, "quad4horizontal", "quad4vertical"},
        // On an axis: exact angles, the axis named.
        {byComponents("5", "0"), "5.00", ".00", "M = 5.00", "θ = 0.00º, due East", "ɸ = 90.00º East of North",
         "θ = 0.00º", false, false, "quad1horizontal", "quad1vertical"},
        {byComponents("0", "2"), ".00", "2.00", "M = 2.00", "θ = 90.00º North of East", "ɸ = 0.00º, due North",
         "θ = 90.00º", false, false, "quad1horizontal", "quad1vertical"},
        {byComponents("-5", "0"), "-5.00", ".00", "M = 5.00", "θ = 0.00º, due West", "ɸ = 90.00º West of North",
         "θ = 180.00º", true, false, "quad2horizontal", "quad2vertical"},
        {byComponents("0", "-2"), ".00", "-2.00", "M = 2.00", "θ = 90.00º South of East", "ɸ = 0.00º, due South",
         "θ = 270.00º", false, true, "quad4horizontal", "quad4vertical"},
        // Two vectors that cancel leave a remainder of rounding in Σx only
        // (negative): it has no sign, and the third vector's axis is named.
        {byMagnitude("10", "30", 1, false), ".00", "5.00", "M = 5.00", "θ = 90.00º North of East",
         "ɸ = 0.00º, due North", "θ = 90.00º", false, false, "quad1horizontal", "quad1vertical",
         {byMagnitude("10", "30", 3, false), byMagnitude("5", "90", 1, false)}},
        {byMagnitude("10", "30", 1, false), ".00", "5.00", "M = 5.00", "θ = 90.00º North of East",
         "ɸ = 0.00º, due North", "θ = 90.00º", false, false, "quad1horizontal", "quad1vertical",
         {byMagnitude("10", "30", 3, false), byMagnitude("5", "0", 1, true)}},
        {byMagnitude("10", "60", 2, true), "-5.00", ".00", "M = 5.00", "θ = 0.00º, due West",
         "ɸ = 90.00º West of North", "θ = 180.00º", true, false, "quad2horizontal", "quad2vertical",
         {byMagnitude("10", "60", 4, true), byMagnitude("5", "0", 2, false)}},
        {byMagnitude("10", "45", 1, false), ".00", "-2.00", "M = 2.00", "θ = 90.00º South of East",
         "ɸ = 0.00º, due South", "θ = 270.00º", false, true, "quad4horizontal", "quad4vertical",
         {byMagnitude("10", "45", 3, false), byComponents("0", "-2")}},
        // No resultant: no angles and no pictures.
        {byComponents("0", "0"), ".00", ".00", "M = .00", "θ = --", "ɸ = --", "θ = --", false, false, "", ""},
        {byMagnitude("abc", "30", 1, false), ".00", ".00", "M = .00", "θ = --", "ɸ = --", "θ = --", false, false, "",
         ""},
    };
    for (const ResultantCase &c : cases) {
        VectorTable t;
        t[0] = c.row;
        std::copy(c.more.begin(), c.more.end(), t.begin() + 1);
        const Resultant r = recompute(t, 0);
        SCOPED_TRACE(testing::Message() << c.one << " (" << r.sumX << ", " << r.sumY << ")");
        EXPECT_EQ(r.xnetText, c.xnet);
        EXPECT_EQ(r.ynetText, c.ynet);
        EXPECT_EQ(r.magnitudeText, c.magnitude);
        EXPECT_EQ(r.angleOne, c.one);
        EXPECT_EQ(r.angleTwo, c.two);
        EXPECT_EQ(r.fromOrigin, c.origin);
        EXPECT_EQ(r.xNegative, c.xRed);
        EXPECT_EQ(r.yNegative, c.yRed);
        EXPECT_EQ(r.pictureOne, c.pictureOne);
        EXPECT_EQ(r.pictureTwo, c.pictureTwo);
    }
}

TEST(VectorCalculator, AResultantWithoutAnAngleNamesTheAnglesOnly)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (auto [x, y] : {std::pair{inf, inf}, {-inf, inf}, {-inf, -inf}, {nan, 2.f}, {3.f, nan}}) {
        const Resultant r = describeResultant(x, y);
        SCOPED_TRACE(r.xnetText + ", " + r.ynetText);
        EXPECT_EQ(r.angleOne, "θ = --");
        EXPECT_EQ(r.angleTwo, "ɸ = --");
        EXPECT_EQ(r.fromOrigin, "θ = --");
        EXPECT_EQ(r.pictureOne, "");
        EXPECT_EQ(r.xNegative, x < 0);
    }
}

TEST(VectorCalculator, VectorsThatCancelHaveNoDirection)
{
    // Each pair cancels exactly as typed; in single precision its sums keep a
    // remainder of rounding, which has no direction and no sign.
    const std::pair<VectorRow, VectorRow> cancelling[] = {
        {byMagnitude("10", "30", 1, false), byMagnitude("10", "30", 3, false)}, // Σy exactly 0, Σx not
        {byMagnitude("10", "45", 1, false), byMagnitude("10", "45", 3, false)}, // both sums a remainder
        {byMagnitude("10", "60", 2, true), byMagnitude("10", "60", 4, true)},
        // 100 turns further round: the direction's rounding grows with the angle
        {byMagnitude("10", "36030", 1, false), byMagnitude("10", "30", 3, false)},
        {byMagnitude("1000000", "30", 1, false), byMagnitude("1000000", "30", 3, false)},
    };
    for (const auto &[first, second] : cancelling) {
        VectorTable t;
        t[0] = first;
        t[7] = second;
        const Resultant r = recompute(t, 0);
        SCOPED_TRACE(testing::Message() << r.sumX << ", " << r.sumY);
        ASSERT_TRUE(r.sumX != 0 || r.sumY != 0); // the remainder is there
        EXPECT_EQ(r.angleOne, "θ = --");
        EXPECT_EQ(r.angleTwo, "ɸ = --");
        EXPECT_EQ(r.fromOrigin, "θ = --");
        EXPECT_EQ(r.pictureOne, "");
        EXPECT_EQ(r.pictureTwo, "");
        EXPECT_FALSE(r.xNegative);
        EXPECT_FALSE(r.yNegative);
    }

    // A small resultant that the vectors really have keeps its direction.
    const struct {
        VectorRow first, second;
        const char *magnitude, *one, *two, *origin, *picture;
    } small[] = {
        {byMagnitude("10", "30", 1, false), byMagnitude("9.99", "30", 3, false), "M = 1.00e-2", "θ = 30.00º North of East",
         "ɸ = 60.00º East of North", "θ = 30.00º", "quad1horizontal"},
        {byComponents("-3", "4"), byComponents("3", "-3.999"), "M = 1.00e-3", "θ = 90.00º North of East",
         "ɸ = 0.00º, due North", "θ = 90.00º", "quad1horizontal"},
        {byMagnitude("100", "10", 2, true), byMagnitude("99.9", "10", 4, true), "M = .10",
         "θ = 80.00º North of West", "ɸ = 10.00º West of North", "θ = 100.00º", "quad2horizontal"},
    };
    for (const auto &c : small) {
        VectorTable t;
        t[0] = c.first;
        t[1] = c.second;
        const Resultant r = recompute(t, 0);
        SCOPED_TRACE(c.one);
        EXPECT_EQ(r.magnitudeText, c.magnitude);
        EXPECT_EQ(r.angleOne, c.one);
        EXPECT_EQ(r.angleTwo, c.two);
        EXPECT_EQ(r.fromOrigin, c.origin);
        EXPECT_EQ(r.pictureOne, c.picture);
    }
}

TEST(VectorCalculator, ComponentsRowsGetMagnitudeAndUnsignedAngle)
{
    struct Case {
        const char *x, *y, *mag, *angle;
    } const cases[] = {
        {"3", "4", "5.000", "53.130"}, {"-3", "4", "5.000", "53.130"}, {"0", "5", "5.000", "90.000"},
        {"3", "0", "3.000", "0"},      {"0", "0", ".000", "0"},        {"abc", "4", "4.000", "90.000"},
    };
    for (const Case &c : cases) {
        VectorTable t;
        t[5] = byComponents(c.x, c.y);
        recompute(t, 0); // not the current row: components rows are rewritten all the same
        EXPECT_EQ(t[5].cells.mag, c.mag) << c.x << "," << c.y;
        EXPECT_EQ(t[5].cells.angle, c.angle) << c.x << "," << c.y;
    }
}

TEST(VectorCalculator, MagnitudeRowsWriteComponentsOnlyWhenCurrent)
{
    VectorTable t;
    t[0] = byMagnitude("10", "30", 1, false);
    t[1] = byMagnitude("10", "30", 1, false);
    const Resultant r = recompute(t, 0);
    EXPECT_EQ(t[0].cells.x, "8.66");
    EXPECT_EQ(t[0].cells.y, "5.00");
    EXPECT_EQ(t[1].cells.x, "0"); // not current: left as it was
    EXPECT_EQ(t[1].cells.y, "0");
    EXPECT_EQ(r.xnetText, "17.32");
    EXPECT_EQ(r.ynetText, "10.00");
}

TEST(VectorCalculator, EachRowKeepsItsOwnEntryMode)
{
    // A vector by magnitude and an angle from the vertical keeps its direction
    // while another row is edited by components.
    VectorTable t;
    t[0] = byMagnitude("10", "30", 2, true);
    t[1] = byComponents("3", "4");
    const Resultant r = recompute(t, 1);
    EXPECT_EQ(t[0].cells.mag, "10");
    EXPECT_EQ(t[0].cells.angle, "30");
    EXPECT_EQ(r.xnetText, "-2.00");
    EXPECT_EQ(r.ynetText, "12.66");
    const Resultant again = recompute(t, 0);
    EXPECT_EQ(again.xnetText, "-2.00");
    EXPECT_EQ(again.ynetText, "12.66");
}

// A components row switched to magnitude and angle keeps its direction:
// the row takes the horizontal reference its Angle cell is measured from and
// a quadrant whose direction is the vector's, also on an axis.
TEST(VectorCalculator, AComponentsRowKeepsItsVectorWhenSwitchedToMagnitude)
{
    struct Case {
        const char *x, *y;
        int quadrantBefore;
        bool verticalBefore;
        int quadrantAfter;
    };
    const Case cases[] = {
        {"-3", "0", 1, false, 2}, {"-3", "0", 3, false, 3}, {"0", "-5", 1, false, 4}, {"0", "-5", 3, true, 3},
        {"0", "5", 3, false, 1},  {"4", "0", 4, true, 4},   {"3", "4", 3, true, 1},   {"-5", "8.66", 2, true, 2},
    };
    for (const Case &c : cases) {
        VectorTable t;
        t[0].entry = Entry::Components;
        t[0].cells.x = c.x;
        t[0].cells.y = c.y;
        t[0].quadrant = c.quadrantBefore;
        t[0].fromVertical = c.verticalBefore;
        const Resultant before = recompute(t, 0);
        keepVectorForMagnitudeEntry(t[0]);
        t[0].entry = Entry::MagDirection;
        const Resultant after = recompute(t, 1);
        const std::string label = std::string("(") + c.x + ", " + c.y + ")";
        EXPECT_EQ(t[0].quadrant, c.quadrantAfter) << label;
        EXPECT_FALSE(t[0].fromVertical) << label;
        EXPECT_EQ(after.xnetText, before.xnetText) << label;
        EXPECT_EQ(after.ynetText, before.ynetText) << label;
        EXPECT_EQ(after.fromOrigin, before.fromOrigin) << label;
    }
    // Cells still as typed in magnitude entry are left as they are.
    VectorRow typed;
    typed.cells = {"10", "30", "-5.00", "8.66"};
    typed.quadrant = 2;
    typed.fromVertical = true;
    keepVectorForMagnitudeEntry(typed);
    EXPECT_EQ(typed.quadrant, 2);
    EXPECT_TRUE(typed.fromVertical);
}

// A row by magnitude and angle taken through Components and back, as the
// window does it: the row switched, recomputed in Components entry while
// another row is current, switched back and recomputed. Returns the
// components the row then counts.
std::pair<float, float> throughComponentsAndBack(VectorTable &t)
{
    keepVectorForComponentEntry(t[0]);
    t[0].entry = Entry::Components;
    recompute(t, 1);
    keepVectorForMagnitudeEntry(t[0]);
    t[0].entry = Entry::MagDirection;
    recompute(t, 1);
    return componentsOf(cellNumber(t[0].cells.mag, t[0].writtenMag), cellNumber(t[0].cells.angle, t[0].writtenAngle),
                        t[0].quadrant, t[0].fromVertical);
}

// Two round trips keep the vector (within the rounding of its direction) and
// its quadrant code. On an axis the components' signs name no quadrant, and
// single-precision noise such as cos 90º = -4.4e-8 must not name one either.
// The shortest text that reads back as exactly v.
std::string exactText(float v)
{
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

void expectRoundTripsKeep(float magnitude, float angle, int quadrant, bool vertical, const std::string &label)
{
    VectorTable t;
    t[0].cells.mag = exactText(magnitude);
    t[0].cells.angle = exactText(angle);
    t[0].quadrant = quadrant;
    t[0].fromVertical = vertical;
    const auto [x, y] = componentsOf(magnitude, angle, quadrant, vertical);
    // As the calculator bounds it: u·(|x| + |y|)·(2 + |a|·π/180 + 2|θ|), and
    // once more for the way back.
    const double u = std::numeric_limits<float>::epsilon() / 2;
    const double theta = directionRadians(angle, quadrant, vertical);
    const double rounding =
        2 * u * (std::fabs(x) + std::fabs(y)) * (2 + std::fabs(angle) * 3.14159265358979 / 180 + 2 * std::fabs(theta));
    for (int trip = 1; trip <= 2; ++trip) {
        const auto [x2, y2] = throughComponentsAndBack(t);
        EXPECT_EQ(t[0].quadrant, quadrant) << label << ", trip " << trip;
        EXPECT_NEAR(x2, x, rounding) << label << ", trip " << trip;
        EXPECT_NEAR(y2, y, rounding) << label << ", trip " << trip;
    }
}

TEST(VectorCalculator, AxisVectorsKeepTheirQuadrantThroughComponentsAndBack)
{
    // Every axis direction a quadrant and reference can name: 0º and 90º (and
    // a turn more) in each quadrant from either axis.
    for (bool vertical : {false, true})
        for (int quadrant = 1; quadrant <= 4; ++quadrant)
            for (float angle : {0.0f, 90.0f, 360.0f, 450.0f})
                for (float magnitude : {10.0f, 5.0f, 0.37f, 12345.6f}) {
                    const std::string label = velmora::num::strSingle(magnitude) + " at " +
                                              velmora::num::strSingle(angle) + "º in quadrant " +
                                              std::to_string(quadrant) + (vertical ? " from the vertical" : "");
                    expectRoundTripsKeep(magnitude, angle, quadrant, vertical, label);
                }
    // On an axis the row comes back exactly on it: the noise does not survive
    // as an angle a hair off 90º.
    VectorTable t;
    t[0] = byMagnitude("10", "90", 1, false);
    throughComponentsAndBack(t);
    EXPECT_EQ(cellNumber(t[0].cells.angle, t[0].writtenAngle), 90.0f);
    EXPECT_EQ(cellNumber(t[0].cells.mag, t[0].writtenMag), 10.0f);
}

TEST(VectorCalculator, SeededRandomVectorsKeepTheirQuadrantThroughComponentsAndBack)
{
    std::mt19937 random(20261215);
    std::uniform_real_distribution<float> exponent(-3, 5), angle(0, 90);
    std::uniform_int_distribution<int> quadrant(1, 4), reference(0, 1), axis(0, 9);
    for (int i = 0; i < 2000; ++i) {
        const float m = std::pow(10.0f, exponent(random));
        // One in ten lies on an axis, the others anywhere in their quadrant.
        const int onAxis = axis(random);
        const float a = onAxis == 0 ? 0.0f : onAxis == 1 ? 90.0f : angle(random);
        const int q = quadrant(random);
        const bool vertical = reference(random) == 1;
        expectRoundTripsKeep(m, a, q, vertical,
                             "random vector " + std::to_string(i) + ": " + exactText(m) + " at " + exactText(a) + "º in quadrant " + std::to_string(q) +
                                 (vertical ? " from the vertical" : ""));
    }
}

// A component written at a mode switch carries the rounding of its direction
// into the resultant: 10 at 720º is due East, and the y of 3.5e-6 its two
// turns leave in single precision is no reason to word it "North of East".
TEST(VectorCalculator, AWrittenAxisVectorSumsOnItsAxis)
{
    VectorTable t;
    t[0] = byMagnitude("10", "720", 1, false);
    EXPECT_EQ(recompute(t, 0).angleOne, "θ = 0.00º, due East");
    keepVectorForComponentEntry(t[0]);
    t[0].entry = Entry::Components;
    const Resultant r = recompute(t, 1);
    EXPECT_EQ(r.angleOne, "θ = 0.00º, due East");
    EXPECT_EQ(r.angleTwo, "ɸ = 90.00º East of North");
    EXPECT_EQ(r.fromOrigin, "θ = 0.00º");
    EXPECT_EQ(r.pictureOne, "quad1horizontal");
}

TEST(VectorCalculator, DirectionsAndQuadrants)
{
    EXPECT_DOUBLE_EQ(directionDegrees(30, 1, false), 30);
    EXPECT_DOUBLE_EQ(directionDegrees(30, 2, false), 150);
    EXPECT_DOUBLE_EQ(directionDegrees(30, 3, false), 210);
    EXPECT_DOUBLE_EQ(directionDegrees(30, 4, false), 330);
    EXPECT_DOUBLE_EQ(directionDegrees(30, 1, true), 60);
    EXPECT_DOUBLE_EQ(directionDegrees(30, 2, true), 120);
    EXPECT_DOUBLE_EQ(directionDegrees(30, 3, true), 240);
    EXPECT_DOUBLE_EQ(directionDegrees(30, 4, true), 300);
    EXPECT_EQ(quadrantOfComponents(-3, 4), 2);
    EXPECT_EQ(quadrantOfComponents(-3, -4), 3);
    EXPECT_EQ(quadrantOfComponents(-3, 0), std::nullopt);
    EXPECT_EQ(quadrantOfComponents(static_cast<float>(1e-50), 1), std::nullopt); // 0 in single
    EXPECT_EQ(quadrantPicture(3, true), "quad3vertical");
    EXPECT_EQ(quadrantPicture(0, false), "");
}

// ---- visual adder, on the 670 × 493 canvas with 25-pixel squares

constexpr int W = 670, H = 493;

GridState clicked(std::initializer_list<std::pair<int, int>> points, float unit, Method m,
                  std::vector<VectorRowTexts> *rows = nullptr)
{
    GridState s;
    for (auto [x, y] : points) {
        pointerMoved(s, x, y, unit, W, H, m);
        auto row = addClickedVector(s, unit, W, H, m);
        if (rows && row)
            rows->push_back(*row);
    }
    return s;
}

TEST(VisualAdder, ClicksHeadToTailAndFromOrigin)
{
    std::vector<VectorRowTexts> rows;
    GridState s = clicked({{360, 221}, {310, 196}}, 1, Method::HeadToTail, &rows);
    EXPECT_EQ(s.xfvector[1], 25);
    EXPECT_EQ(s.yfvector[1], -25);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (VectorRowTexts{"1", "1.00", "1.00", "1.41", "45.00º"}));
    EXPECT_EQ(rows[1], (VectorRowTexts{"2", "-2.00", "1.00", "2.24", "153.43º"}));
    Overall o = overallOfGrid(s);
    EXPECT_EQ(o.row.dx, "-1.00");
    EXPECT_EQ(o.row.dy, "2.00");
    EXPECT_EQ(o.row.magnitude, "2.24");
    EXPECT_EQ(o.row.angle, "116.57º");
    EXPECT_FLOAT_EQ(o.sx, -1);
    EXPECT_FLOAT_EQ(o.sy, 2);

    rows.clear();
    clicked({{360, 221}, {310, 196}}, 1, Method::FromOrigin, &rows);
    EXPECT_EQ(rows[0].dx, "1.00");
    EXPECT_EQ(rows[0].dy, "1.00");
    EXPECT_EQ(rows[1].dx, "-1.00");
    EXPECT_EQ(rows[1].dy, "2.00");

    rows.clear();
    clicked({{360, 221}}, 2, Method::HeadToTail, &rows);
    EXPECT_EQ(rows[0], (VectorRowTexts{"1", "2.00", "2.00", "2.83", "45.00º"}));
}

TEST(VisualAdder, PointerReadoutAndZeroLengthVectors)
{
    GridState s;
    PointerReadout r = pointerMoved(s, 360, 221, 1, W, H, Method::HeadToTail);
    EXPECT_EQ(s.xposition, 25);
    EXPECT_EQ(s.yposition, -25);
    EXPECT_EQ(r.xtext, "∆X = 1.00");
    EXPECT_EQ(r.ytext, "∆Y = 1.00");
    EXPECT_EQ(r.magnitudetext, "Magnitude = 1.41");
    EXPECT_EQ(r.angle, "Angle = 45.00º");
    // rows 246 and 247 are both y = 0
    pointerMoved(s, 335, 247, 1, W, H, Method::HeadToTail);
    EXPECT_EQ(s.yposition, 0);
    r = pointerMoved(s, 335, 246, 1, W, H, Method::HeadToTail);
    EXPECT_EQ(r.angle, std::nullopt);

    // two clicks without a move: the second vector has no length
    std::vector<VectorRowTexts> rows;
    GridState t;
    pointerMoved(t, 360, 221, 1, W, H, Method::HeadToTail);
    rows.push_back(*addClickedVector(t, 1, W, H, Method::HeadToTail));
    rows.push_back(*addClickedVector(t, 1, W, H, Method::HeadToTail));
    EXPECT_EQ(rows[1], (VectorRowTexts{"2", ".00", ".00", ".00", ""}));
}

TEST(VisualAdder, AxisVectorsGetTheirAxisAngle)
{
    EXPECT_EQ(angleText(1, 0), "0.00º");
    EXPECT_EQ(angleText(0, 1), "90.00º");
    EXPECT_EQ(angleText(-1, 0), "180.00º");
    EXPECT_EQ(angleText(0, -1), "270.00º");
    EXPECT_EQ(angleText(0, 0), std::nullopt);
    EXPECT_EQ(angleText(1, -1), "315.00º");
}

TEST(VisualAdder, OverallAddsTheVectorsAsDrawn)
{
    // five vectors of 3 pixels at 0.1 units a square: each is 0.012, and
    // the five together are 15 pixels, 0.06
    std::vector<VectorRowTexts> rows;
    const GridState s =
        clicked({{338, 246}, {341, 246}, {344, 246}, {347, 246}, {350, 246}}, 0.1f, Method::HeadToTail, &rows);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].dx, "1.20e-2");
    EXPECT_EQ(overallOfGrid(s).row.dx, "6.00e-2");
    EXPECT_EQ(overallOfGrid(GridState{}).row.dx, ".00");
    EXPECT_EQ(overallOfGrid(GridState{}).row.angle, "");
}

TEST(VisualAdder, AtMost128Vectors)
{
    GridState s;
    pointerMoved(s, 340, 240, 1, W, H, Method::FromOrigin);
    for (int i = 0; i < 128; ++i)
        ASSERT_TRUE(addClickedVector(s, 1, W, H, Method::FromOrigin).has_value());
    const GridState before = s;
    EXPECT_FALSE(addClickedVector(s, 1, W, H, Method::FromOrigin).has_value());
    EXPECT_EQ(s.vectorinc, 128);
    EXPECT_EQ(s.xfvector, before.xfvector);
    // a count out of range never reaches past the arrays
    s.vectorinc = 1000;
    EXPECT_EQ(s.count(), 128);
    s.vectorinc = -3;
    EXPECT_EQ(s.count(), 0);
    EXPECT_NO_FATAL_FAILURE(pointerMoved(s, 1, 1, 1, W, H, Method::HeadToTail));
}

TEST(VisualAdder, ManualRowsPlaceHeads)
{
    GridState s;
    s.vectorinc = 2;
    const std::vector<ManualRow> rows = {{"2", "3", "", ""}};
    ASSERT_TRUE(placeManualHeads(s, rows, ManualEntry::Components, 1, Method::FromOrigin));
    EXPECT_EQ(s.xfvector[1], 50);
    EXPECT_EQ(s.yfvector[1], -75);
    EXPECT_EQ(s.xfvector[2], 0); // no row: 0
    ASSERT_TRUE(placeManualHeads(s, rows, ManualEntry::Components, 0.5f, Method::FromOrigin));
    EXPECT_EQ(s.xfvector[1], 100);
    EXPECT_EQ(s.yfvector[1], -150);
    // a unit of 0 leaves the heads
    EXPECT_FALSE(placeManualHeads(s, {{"9", "9", "", ""}}, ManualEntry::Components, 0, Method::FromOrigin));
    EXPECT_EQ(s.xfvector[1], 100);
    // magnitude and direction
    ASSERT_TRUE(placeManualHeads(s, {{"", "", "2", "90"}}, ManualEntry::MagnitudeDirection, 1, Method::FromOrigin));
    EXPECT_NEAR(s.xfvector[1], 0, 1e-4);
    EXPECT_FLOAT_EQ(s.yfvector[1], -50);
    auto [x, y] = manualComponents({"", "", "10", "30"}, ManualEntry::MagnitudeDirection);
    EXPECT_NEAR(x, 8.660254, 1e-5);
    EXPECT_NEAR(y, 5, 1e-9);
}

// A row is read by the entry's two cells, or by the other two while both of
// the entry's are empty.
TEST(VisualAdder, ARowIsReadByTheCellsItWasTypedIn)
{
    struct Case {
        ManualRow row;
        ManualEntry entry;
        double x, y;
    };
    const Case cases[] = {
        {{"3", "4", "", ""}, ManualEntry::MagnitudeDirection, 3, 4},
        {{"", "", "2", "90"}, ManualEntry::Components, 0, 2},
        {{"3", "", "", ""}, ManualEntry::MagnitudeDirection, 3, 0},
        {{"3", "4", "5", ""}, ManualEntry::MagnitudeDirection, 5, 0},
        {{"3", "4", "2", "90"}, ManualEntry::Components, 3, 4},
        {{" ", "", "", ""}, ManualEntry::MagnitudeDirection, 0, 0},
    };
    for (const Case &c : cases) {
        const auto [x, y] = manualComponents(c.row, c.entry);
        EXPECT_NEAR(x, c.x, 1e-12) << c.row.dx << "," << c.row.dy << "," << c.row.magnitude << "," << c.row.angle;
        EXPECT_NEAR(y, c.y, 1e-12) << c.row.dx << "," << c.row.dy << "," << c.row.magnitude << "," << c.row.angle;
    }
}

// A new unit redraws every vector, typed or clicked, from its components in
// units, so each run on the grid is its row at the new unit; a click after it
// is read at that unit from where the chain now ends.
TEST(VisualAdder, ANewUnitRescalesEveryVector)
{
    GridState s;
    s.vectorinc = 1;
    placeManualHeads(s, {{"2", "3", "", ""}}, ManualEntry::Components, 1, Method::HeadToTail);
    pointerMoved(s, 385, 246, 1, W, H, Method::HeadToTail);
    addClickedVector(s, 1, W, H, Method::HeadToTail); // head (50, 0): vector 2 is (0, −3)
    ASSERT_TRUE(scaleVectors(s, 2, Method::HeadToTail));
    EXPECT_EQ(s.xfvector[1], 25);
    EXPECT_EQ(s.yfvector[1], -37.5f);
    EXPECT_EQ(s.xfvector[2], 25); // the clicked vector runs 37.5 pixels down: 3 units at 2 a line
    EXPECT_EQ(s.yfvector[2], 0);
    for (float unit : {0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(scaleVectors(s, unit, Method::HeadToTail));
        EXPECT_EQ(s.xfvector[1], 25);
        EXPECT_EQ(s.yfvector[2], 0);
    }
    EXPECT_EQ(overallOfGrid(s).row.dy, ".00"); // 3 typed, then −3 clicked
    // From the origin each head is its own row at the unit.
    ASSERT_TRUE(scaleVectors(s, 1, Method::FromOrigin));
    EXPECT_EQ(s.xfvector[1], 50);
    EXPECT_EQ(s.yfvector[1], -75);
    EXPECT_EQ(s.xfvector[2], 0);
    EXPECT_EQ(s.yfvector[2], 75);

    ASSERT_TRUE(scaleVectors(s, 2, Method::HeadToTail));
    addClickedVector(s, 2, W, H, Method::HeadToTail); // the pointer is still at (50, 0)
    EXPECT_EQ(overallOfGrid(s).row, (VectorRowTexts{"", "4.00", ".00", "4.00", "0.00º"}));
}

// Each typed row is its vector's components: head to tail the heads add up,
// from the origin each head is the row itself.
TEST(VisualAdder, TypedRowsAreComponents)
{
    struct Case {
        std::vector<ManualRow> rows;
        Method method;
        float heads[2][2]; // grid pixels, y down
    };
    const Case cases[] = {
        {{{"3", "4", "", ""}, {"2", "-1", "", ""}}, Method::HeadToTail, {{75, -100}, {125, -75}}},
        {{{"3", "4", "", ""}, {"2", "-1", "", ""}}, Method::FromOrigin, {{75, -100}, {50, 25}}},
        {{{"1", "0", "", ""}, {"1", "0", "", ""}}, Method::HeadToTail, {{25, 0}, {50, 0}}},
        {{{"1", "0", "", ""}, {"1", "0", "", ""}}, Method::FromOrigin, {{25, 0}, {25, 0}}},
    };
    for (const Case &c : cases) {
        GridState s;
        s.vectorinc = 2;
        ASSERT_TRUE(placeManualHeads(s, c.rows, ManualEntry::Components, 1, c.method));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(s.xfvector[i + 1], c.heads[i][0]) << c.rows[0].dx << " vector " << i + 1;
            EXPECT_EQ(s.yfvector[i + 1], c.heads[i][1]) << c.rows[0].dx << " vector " << i + 1;
        }
    }
    // The heads follow a method chosen after the rows were typed.
    GridState s;
    s.vectorinc = 2;
    placeManualHeads(s, cases[0].rows, ManualEntry::Components, 1, Method::HeadToTail);
    layOutTypedHeads(s, Method::FromOrigin);
    EXPECT_EQ(s.xfvector[2], 50);
    EXPECT_EQ(s.yfvector[2], 25);
    layOutTypedHeads(s, Method::HeadToTail);
    EXPECT_EQ(s.xfvector[2], 125);

    const Overall o = overallOfComponents({{3, 4}, {2, -1}});
    EXPECT_EQ(o.row, (VectorRowTexts{"", "5.00", "3.00", "5.83", "30.96º"}));
    // Typed rows add as typed, not rounded to two decimals first.
    EXPECT_EQ(overallOfComponents(std::vector<VectorInUnits>(100, {0.004, 0})).row.dx, ".40");
}

// A row typed by magnitude and angle on an axis lies exactly on it, so its
// direction reads as the same vector typed by components does: 10 at 360º
// or 720º is (10, 0), "0.00º", where the remainder the degree factor leaves
// of sin 360º (-1.9e-11) once worded it "360.00º".
TEST(VisualAdder, TypedAxisAnglesLieOnTheirAxis)
{
    struct Case {
        const char *angle;
        double dx, dy;
        const char *shown;
    } const cases[] = {
        {"0", 10, 0, "0.00º"},     {"90", 0, 10, "90.00º"},   {"180", -10, 0, "180.00º"},
        {"270", 0, -10, "270.00º"}, {"360", 10, 0, "0.00º"},   {"720", 10, 0, "0.00º"},
        {"-90", 0, -10, "270.00º"}, {"450", 0, 10, "90.00º"},  {"30", 8.660254037844387, 5.000000000000001, "30.00º"},
    };
    for (const Case &c : cases) {
        const auto [dx, dy] = manualComponents({"", "", "10", c.angle}, ManualEntry::MagnitudeDirection);
        EXPECT_NEAR(dx, c.dx, 1e-10) << c.angle;
        EXPECT_NEAR(dy, c.dy, 1e-10) << c.angle;
        if (c.dx == 0 || c.dy == 0) {
            EXPECT_EQ(dx, c.dx) << c.angle;
            EXPECT_EQ(dy, c.dy) << c.angle;
        }
        EXPECT_EQ(overallOfComponents({{dx, dy}}).row.angle, c.shown) << c.angle;
    }
}

// Typed and clicked vectors in the order they were made: the last one made
// is the one taken away, the reset keeps the typed ones, and the overall
// vector adds them all.
TEST(VisualAdder, TypedAndClickedVectorsKeepTheirOrder)
{
    GridState m;
    pointerMoved(m, 385, 246, 1, W, H, Method::HeadToTail);
    addClickedVector(m, 1, W, H, Method::HeadToTail);
    ASSERT_TRUE(addTypedVector(m));
    pointerMoved(m, 385, 171, 1, W, H, Method::HeadToTail);
    addClickedVector(m, 1, W, H, Method::HeadToTail); // (0, 3) from the typed vector's head
    EXPECT_EQ(overallOfGrid(m).row, (VectorRowTexts{"", "2.00", "3.00", "3.61", "56.31º"}));
    EXPECT_FALSE(lastVectorTyped(m));
    removeLastVector(m);
    EXPECT_TRUE(lastVectorTyped(m));
    removeLastVector(m);
    EXPECT_FALSE(lastVectorTyped(m));
    EXPECT_EQ(overallOfGrid(m).row.dx, "2.00");

    // The reset keeps the typed vectors, closed up in their order.
    GridState r;
    r.vectorinc = 3;
    placeManualHeads(r, {{"1", "1", "", ""}, {"2", "0", "", ""}, {"0", "2", "", ""}}, ManualEntry::Components, 1,
                     Method::HeadToTail);
    r.typed[2] = false; // as if vector 2 had been clicked
    keepTypedVectors(r);
    EXPECT_EQ(r.vectorinc, 2);
    EXPECT_EQ(overallOfGrid(r).row, (VectorRowTexts{"", "1.00", "3.00", "3.16", "71.57º"}));
    layOutTypedHeads(r, Method::HeadToTail);
    EXPECT_EQ(r.xfvector[2], 25);
    EXPECT_EQ(r.yfvector[2], -75);
}

// ---- the grid picture

bool hasLine(const velmora::draw::DrawList &d, double x1, double y1, double x2, double y2)
{
    const auto lines = d.ofKind(Op::Kind::DrawLine);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Op &o) { return o.a == x1 && o.b == y1 && o.c == x2 && o.d == y2; });
}

// Lines drawn in a colour.
int linesIn(const velmora::draw::DrawList &d, velmora::draw::Color c)
{
    int n = 0;
    bool on = false;
    for (const Op &op : d) {
        if (op.kind == Op::Kind::ForeColor)
            on = op.color == c;
        else if (on && op.kind == Op::Kind::DrawLine)
            ++n;
    }
    return n;
}

// A click after typed rows starts at the end of their chain (head to tail),
// and its row reads the vector drawn.
TEST(VisualAdder, AClickAfterTypedRowsStartsWhereTheyEnd)
{
    GridState s;
    s.vectorinc = 2;
    placeManualHeads(s, {{"3", "4", "", ""}, {"2", "-1", "", ""}}, ManualEntry::Components, 1, Method::HeadToTail);
    const PointerReadout r = pointerMoved(s, 485, 196, 1, W, H, Method::HeadToTail);
    EXPECT_EQ(r.xtext, "∆X = 1.00");
    EXPECT_EQ(r.ytext, "∆Y = -1.00");
    EXPECT_EQ(addClickedVector(s, 1, W, H, Method::HeadToTail),
              (VectorRowTexts{"3", "1.00", "-1.00", "1.41", "315.00º"}));
    const auto d = gridPicture(s, GridOptions{}, 1, W, H);
    EXPECT_TRUE(hasLine(d, 460, 171.5, 485, 196.5));

    // After "Delete a Vector Position" a click takes the deleted number: its
    // head is where it was clicked, not the typed row's.
    s.vectorinc = 1;
    pointerMoved(s, 335, 146, 1, W, H, Method::HeadToTail);
    EXPECT_EQ(addClickedVector(s, 1, W, H, Method::HeadToTail),
              (VectorRowTexts{"2", "-3.00", ".00", "3.00", "180.00º"}));
    gridPicture(s, GridOptions{}, 1, W, H);
    EXPECT_EQ(s.xfvector[2], 0);
    EXPECT_EQ(s.yfvector[2], -100);
}

TEST(GridPicture, HeadToTailChainAndSecondaryAxes)
{
    GridState s = clicked({{360, 221}, {310, 196}}, 1, Method::HeadToTail);
    const auto d = gridPicture(s, GridOptions{}, 1, W, H);
    EXPECT_TRUE(hasLine(d, 335, 246.5, 360, 221.5));
    EXPECT_TRUE(hasLine(d, 360, 221.5, 310, 196.5));
    EXPECT_TRUE(hasLine(d, 0, 196.5, 670, 196.5)); // secondary axes through the last head
    EXPECT_TRUE(hasLine(d, 310, 0, 310, 493));
    EXPECT_EQ(linesIn(d, rgb(200, 200, 200)), 2);
    EXPECT_TRUE(hasLine(d, 335, 246.5, 310, 196.5)); // the overall vector ends at the pointer
    EXPECT_EQ(d.ofKind(Op::Kind::DrawString)[0].text, "1");
    // 27 pairs of vertical and 20 of horizontal grid lines, then the rest
    EXPECT_TRUE(hasLine(d, 335 + 27 * 25, 0, 335 + 27 * 25, 493));
    EXPECT_FALSE(hasLine(d, 335 + 28 * 25, 0, 335 + 28 * 25, 493));
    EXPECT_TRUE(hasLine(d, 0, 246.5 - 20 * 25, 670, 246.5 - 20 * 25));
    EXPECT_EQ(s.xivector[2], 25);
}

TEST(GridPicture, FromOriginOverallAndOptions)
{
    GridState s = clicked({{360, 221}, {310, 196}}, 1, Method::FromOrigin);
    s.vxsum = 0;
    s.vysum = 3;
    GridOptions o;
    o.method = Method::FromOrigin;
    auto d = gridPicture(s, o, 1, W, H);
    EXPECT_TRUE(hasLine(d, 335, 246.5, 310, 196.5 - 75)); // 75 pixels above the pointer
    EXPECT_EQ(linesIn(d, rgb(200, 200, 200)), 0);         // no secondary axes from the origin
    EXPECT_TRUE(hasLine(d, 335, 246.5, 360, 221.5));

    o.overallVector = o.vectorNumbers = o.guidelines = false;
    d = gridPicture(s, o, 1, W, H);
    for (const Op &op : d.ofKind(Op::Kind::ForeColor))
        EXPECT_NE(op.color, rgb(255, 0, 0));
    for (const Op &op : d.ofKind(Op::Kind::DrawString))
        EXPECT_EQ(op.text.rfind("From Origin: X =", 0), 0u);

    // a unit of 0 draws everything but the overall vector
    o.overallVector = true;
    d = gridPicture(s, o, 0, W, H);
    for (const Op &op : d.ofKind(Op::Kind::ForeColor))
        EXPECT_NE(op.color, rgb(255, 0, 0));
    EXPECT_TRUE(hasLine(d, 335, 0, 335, 493));
}

// The window redraws only the pointer's layer as the pointer moves: the
// background must not depend on the pointer, and the two layers together
// must be the whole picture.
TEST(GridPicture, LayersSplitWhatFollowsThePointer)
{
    GridState s = clicked({{360, 221}, {310, 196}}, 1, Method::HeadToTail);
    velmora::draw::DrawList back, front;
    gridBackground(back, s, GridOptions{}, W, H);
    gridForeground(front, s, GridOptions{}, 1, W, H);
    velmora::draw::DrawList joined = back;
    joined.append(front);
    EXPECT_EQ(joined, gridPicture(s, GridOptions{}, 1, W, H));

    pointerMoved(s, 200, 100, 1, W, H, Method::HeadToTail);
    velmora::draw::DrawList backAfter, frontAfter;
    gridBackground(backAfter, s, GridOptions{}, W, H);
    gridForeground(frontAfter, s, GridOptions{}, 1, W, H);
    EXPECT_EQ(backAfter, back);
    EXPECT_NE(frontAfter, front);
    EXPECT_TRUE(hasLine(frontAfter, 335, 0, 335, 493)) << "the main axes lie over the candidate vector";
}

// After a change in the manual table the picture shows the typed vectors
// alone: no candidate vector, and in both methods the overall vector runs
// from the origin to the sum of the rows that the overall row shows.
TEST(GridPicture, TypedRowsAndTheirOverallVector)
{
    struct Case {
        Method method;
        const char *x1, *y1, *x2, *y2;
        double lines[2][4]; // picture pixels
        double end[2];      // of the overall vector
    };
    const Case cases[] = {
        {Method::HeadToTail, "3", "4", "2", "-1", {{335, 246.5, 410, 146.5}, {410, 146.5, 460, 171.5}}, {460, 171.5}},
        {Method::FromOrigin, "3", "4", "2", "-1", {{335, 246.5, 410, 146.5}, {335, 246.5, 385, 271.5}}, {460, 171.5}},
        {Method::HeadToTail, "1", "0", "1", "0", {{335, 246.5, 360, 246.5}, {360, 246.5, 385, 246.5}}, {385, 246.5}},
        {Method::FromOrigin, "1", "0", "1", "0", {{335, 246.5, 360, 246.5}, {335, 246.5, 360, 246.5}}, {385, 246.5}},
    };
    for (const Case &c : cases) {
        GridState s;
        pointerMoved(s, 500, 400, 1, W, H, c.method);
        s.vectorinc = 2;
        const std::vector<ManualRow> rows = {{c.x1, c.y1, "", ""}, {c.x2, c.y2, "", ""}};
        placeManualHeads(s, rows, ManualEntry::Components, 1, c.method);
        const Overall o = overallOfGrid(s);
        s.vxsum = o.sx;
        s.vysum = o.sy;
        s.candidate = false;
        GridOptions opt;
        opt.method = c.method;
        velmora::draw::DrawList back, front;
        gridBackground(back, s, opt, W, H);
        gridForeground(front, s, opt, 1, W, H);
        const std::string label = std::string(c.x1) + (c.method == Method::HeadToTail ? " head to tail" : " from origin");
        for (const auto &l : c.lines)
            EXPECT_TRUE(hasLine(back, l[0], l[1], l[2], l[3])) << label << " to " << l[2] << "," << l[3];
        EXPECT_TRUE(hasLine(front, 335, 246.5, c.end[0], c.end[1])) << label;
        EXPECT_EQ(linesIn(front, rgb(255, 0, 0)), 1) << label;
        for (const Op &op : front.ofKind(Op::Kind::DrawLine))
            EXPECT_FALSE(op.c == 500 && op.d == 399.5) << label << ": a line to the pointer";
    }

    // Once the pointer is back over the grid, the candidate follows it again.
    GridState s;
    s.vectorinc = 2;
    placeManualHeads(s, {{"3", "4", "", ""}, {"2", "-1", "", ""}}, ManualEntry::Components, 1, Method::HeadToTail);
    pointerMoved(s, 500, 400, 1, W, H, Method::HeadToTail);
    EXPECT_TRUE(s.candidate);
    EXPECT_TRUE(hasLine(gridPicture(s, GridOptions{}, 1, W, H), 460, 171.5, 500, 399.5));
}

TEST(GridPicture, PointerReadoutText)
{
    GridState s;
    pointerMoved(s, 360, 221, 1, W, H, Method::HeadToTail);
    const auto d = gridPicture(s, GridOptions{}, 1, W, H);
    const auto texts = d.ofKind(Op::Kind::DrawString);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "From Origin: X =1.00, 1.00");
    EXPECT_EQ(vectorColor(9), vectorColor(1));
}

// ---- magnitudes and axes at every scale single precision holds

// A shown value reads `value`: within 1e-6 of it, or, where the mask keeps
// fewer digits than that, within half its last decimal.
::testing::AssertionResult reads(const std::string &shown, double value, int decimals)
{
    const double tolerance = std::max(1e-6 * std::fabs(value), 0.5000001 * std::pow(10.0, -decimals));
    const double read = velmora::num::val(shown);
    if (std::fabs(read - value) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << shown << "\" does not read " << value;
}

std::string after(const std::string &text, const std::string &caption)
{
    return text.rfind(caption, 0) == 0 ? text.substr(caption.size()) : "(" + text + ")";
}

// (3, 4)·10^k has the length 5·10^k wherever it is shown. In single
// precision the squares pass 3.4e38 from k = 19 on and fall below 1e-45 from
// k = -23 down, though the vector and its length lie far inside it.
TEST(VectorMagnitude, ThreeFourFiveAtEveryPowerOfTen)
{
    for (int k = -30; k <= 34; ++k) {
        SCOPED_TRACE("(3, 4)·1e" + std::to_string(k));
        const double five = 5 * std::pow(10.0, k);
        const std::string three = "3e" + std::to_string(k), four = "4e" + std::to_string(k);
        const float unit = static_cast<float>(velmora::num::val("1e" + std::to_string(k)));

        // The calculator, by components: the Mag cell and M.
        VectorTable t;
        t[0] = byComponents(three.c_str(), four.c_str());
        Resultant r = recompute(t, 0);
        EXPECT_NEAR(r.magnitude, five, 1e-6 * five);
        EXPECT_TRUE(reads(t[0].cells.mag, five, 3));
        EXPECT_TRUE(reads(after(r.magnitudeText, "M = "), five, 2));
        // By magnitude and angle: 3·10^k at 0º and 4·10^k at 90º.
        t = VectorTable{};
        t[0] = byMagnitude(three.c_str(), "0", 1, false);
        t[1] = byMagnitude(four.c_str(), "90", 1, false);
        r = recompute(t, 1);
        EXPECT_NEAR(r.magnitude, five, 1e-6 * five);
        EXPECT_TRUE(reads(after(r.magnitudeText, "M = "), five, 2));

        // The adder at 10^k a grid line: the pointer 3 lines right of and 4
        // above the origin, its read-out, the clicked row and the overall row.
        for (Method method : {Method::HeadToTail, Method::FromOrigin}) {
            GridState s;
            const PointerReadout p = pointerMoved(s, 410, 146, unit, W, H, method);
            EXPECT_TRUE(reads(after(p.magnitudetext, "Magnitude = "), five, 2));
            const auto row = addClickedVector(s, unit, W, H, method);
            ASSERT_TRUE(row);
            EXPECT_TRUE(reads(row->magnitude, five, 2));
            EXPECT_TRUE(reads(overallOfGrid(s).row.magnitude, five, 2));
        }
        // The manual table's overall row.
        GridState s;
        addTypedVector(s);
        placeManualHeads(s, {{three, four, "", ""}}, ManualEntry::Components, unit, Method::HeadToTail);
        EXPECT_TRUE(reads(overallOfGrid(s).row.magnitude, five, 2));
    }
}

// The Sun's (4.34e20 N) and the Earth's (1.98e20 N) pulls on the Moon at first
// quarter: √((4.34e20)² + (1.98e20)²) = 4.770e20 N at 24.52º North of East.
TEST(VectorMagnitude, TheMoonsPullsAddUp)
{
    VectorTable t;
    t[0] = byMagnitude("4.34e20", "0", 1, false);
    t[1] = byMagnitude("1.98e20", "90", 1, false);
    const Resultant r = recompute(t, 1);
    EXPECT_NEAR(velmora::num::val(after(r.magnitudeText, "M = ")), 4.770e20, 0.0005e20) << r.magnitudeText;
    EXPECT_TRUE(reads(r.xnetText, 4.34e20, 2));
    EXPECT_TRUE(reads(r.ynetText, 1.98e20, 2));
    EXPECT_EQ(t[1].cells.x, ".00");
    EXPECT_EQ(r.angleOne, "θ = 24.52º North of East");
    EXPECT_EQ(r.angleTwo, "ɸ = 65.48º East of North");
    EXPECT_EQ(r.fromOrigin, "θ = 24.52º");

    // The same two typed into the adder's table by magnitude and direction.
    GridState s;
    addTypedVector(s);
    addTypedVector(s);
    placeManualHeads(s, {{"", "", "4.34e20", "0"}, {"", "", "1.98e20", "90"}}, ManualEntry::MagnitudeDirection, 1e20f,
                     Method::HeadToTail);
    const Overall o = overallOfGrid(s);
    EXPECT_NEAR(velmora::num::val(o.row.magnitude), 4.770e20, 0.0005e20) << o.row.magnitude;
    EXPECT_TRUE(reads(o.row.dx, 4.34e20, 2));
    EXPECT_TRUE(reads(o.row.dy, 1.98e20, 2));
    EXPECT_EQ(o.row.angle, "24.52º");
}

// A vector along an axis shows no component across it at any magnitude: of θ
// rounded to single, cos 90º is -4.4e-8, which 1e6 showed as an X of -.04
// and 1.98e20 as -8654855077888.00.
TEST(VectorCalculator, AxisVectorsShowNoComponentAcrossTheirAxis)
{
    const char *headings[] = {"θ = 0.00º, due East", "θ = 90.00º North of East", "θ = 0.00º, due West",
                              "θ = 90.00º South of East"};
    for (const char *m : {"10", "1e6", "1.98e20"})
        for (const char *a : {"90", "180", "270", "360", "450"})
            for (bool vertical : {false, true})
                for (int quadrant = 1; quadrant <= 4; ++quadrant) {
                    SCOPED_TRACE(std::string(m) + " at " + a + "º in quadrant " + std::to_string(quadrant) +
                                 (vertical ? " from the vertical" : " from the horizontal"));
                    VectorTable t;
                    t[0] = byMagnitude(m, a, quadrant, vertical);
                    const Resultant r = recompute(t, 0);
                    // Quarter turns counter-clockwise from +x: 0 East, 1 North, 2 West, 3 South.
                    const double d = directionDegrees(std::stof(a), quadrant, vertical);
                    const int turns = ((static_cast<int>(d) / 90) % 4 + 4) % 4;
                    const bool alongX = turns % 2 == 0;
                    const float along = std::stof(m) * (turns < 2 ? 1 : -1);
                    EXPECT_EQ(alongX ? t[0].cells.y : t[0].cells.x, ".00");
                    EXPECT_EQ(alongX ? r.ynetText : r.xnetText, ".00");
                    EXPECT_EQ(alongX ? t[0].cells.x : t[0].cells.y, velmora::num::format(along, "-#.00"));
                    EXPECT_EQ(r.angleOne, headings[turns]);
                }
}

// A unit of 1e36 or 1e37 a grid line: a step times its factor, and the
// overall sum times the grid size, pass 3.4e38 in single though the vectors
// and the picture do not.
TEST(VisualAdder, VeryLargeUnitsKeepTheirRowsAndTheirOverallVector)
{
    std::vector<VectorRowTexts> rows;
    clicked({{360, 246}}, 1e36f, Method::HeadToTail, &rows); // one line right
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(reads(rows[0].dx, 1e36, 2)) << rows[0].dx;
    EXPECT_TRUE(reads(rows[0].magnitude, 1e36, 2)) << rows[0].magnitude;

    GridState s = clicked({{385, 246}}, 1e37f, Method::FromOrigin, &rows); // two lines right
    const Overall o = overallOfGrid(s);
    s.vxsum = o.sx;
    s.vysum = o.sy;
    EXPECT_TRUE(reads(o.row.dx, 2e37, 2)) << o.row.dx;
    GridOptions opt;
    opt.method = Method::FromOrigin;
    // The red overall vector: the pointer, two lines right, moved by the
    // sum, two lines more.
    std::optional<Op> overall;
    bool red = false;
    const velmora::draw::DrawList picture = gridPicture(s, opt, 1e37f, W, H);
    for (const Op &op : picture) {
        if (op.kind == Op::Kind::ForeColor)
            red = op.color == rgb(255, 0, 0);
        else if (red && op.kind == Op::Kind::DrawLine)
            overall = op;
    }
    ASSERT_TRUE(overall);
    EXPECT_NEAR(overall->c, 435, 0.01);
    EXPECT_NEAR(overall->d, 246.5, 0.01);
}

// ---- the overall vector of vectors that cancel

// The unit length typed as "1e<k>", as the field reads it.
double typedPowerOfTen(int k)
{
    return velmora::num::val("1e" + std::to_string(k));
}

// Vectors typed into the manual table as components, their texts each scaled
// by 10^k ("1.1e-20"), and laid out at a unit typed as 10^k.
GridState typedVectors(const std::vector<std::pair<const char *, const char *>> &rows, int k, Method m)
{
    const std::string scale = k == 0 ? "" : "e" + std::to_string(k);
    std::vector<ManualRow> manual;
    for (const auto &[dx, dy] : rows)
        manual.push_back({dx + scale, dy + scale, "", ""});
    GridState s;
    s.vectorinc = static_cast<std::int64_t>(rows.size());
    EXPECT_TRUE(placeManualHeads(s, manual, ManualEntry::Components, typedPowerOfTen(k), m));
    return s;
}

// Each axis sum counts as 0 within the rounding of its own additions: a
// closed polygon has no direction, as (1, 2), (2, 3), (−3, −5) never had,
// while a sum a few times that rounding, or an axis that really sums to
// something, keeps its direction and digits, at every size.
TEST(VisualAdder, TheOverallVectorOfAClosedPolygonHasNoDirection)
{
    struct Case {
        std::vector<std::pair<const char *, const char *>> rows;
        VectorRowTexts shown; // at k = 0; the angle at every k
    } const cases[] = {
        // in single these sums leave 2.4e-7 on one axis or both
        {{{"1.1", "2.2"}, {"2.2", "1.1"}, {"-3.3", "-3.3"}}, {"", ".00", ".00", ".00", ""}},
        {{{"1.2", "0.4"}, {"2.3", "1.7"}, {"-3.5", "-2.1"}}, {"", ".00", ".00", ".00", ""}},
        {{{"3", "4"}, {"-1.1", "2.2"}, {"-0.7", "-3.3"}, {"-1.2", "-2.9"}}, {"", ".00", ".00", ".00", ""}},
        {{{"5", "-1.1"}, {"0", "-2.2"}, {"0", "3.3"}}, {"", "5.00", ".00", "5.00", "0.00º"}},
        // controls: sums exact in single
        {{{"1", "2"}, {"2", "3"}, {"-3", "-5"}}, {"", ".00", ".00", ".00", ""}},
        {{{"5", "0"}}, {"", "5.00", ".00", "5.00", "0.00º"}},
        // a hundred-thousandth left over, some ten times the rounding: kept,
        // to the few digits single precision holds of it beside 3.3
        {{{"1.1", "2.2"}, {"2.2", "1.1"}, {"-3.3", "-3.29999"}}, {"", ".00", "1.03e-5", "1.03e-5", "90.00º"}},
        {{{"1.1", "2.2"}, {"2.2", "1.1"}, {"-3.29999", "-3.29999"}}, {"", "1.03e-5", "1.03e-5", "1.45e-5", "45.00º"}},
        {{{"1", "2"}, {"2", "3"}, {"-3", "-4.99999"}}, {"", ".00", "1.00e-5", "1.00e-5", "90.00º"}},
        {{{"1.1", "2.2"}, {"2.2", "1.1"}, {"-3.30001", "-3.3"}}, {"", "-9.78e-6", ".00", "9.78e-6", "180.00º"}},
        // far past it
        {{{"1.1", "2.2"}, {"2.2", "1.1"}, {"-3.3", "-3.2"}}, {"", ".00", ".10", ".10", "90.00º"}},
        {{{"1.2", "0.4"}, {"2.3", "1.7"}, {"-3.6", "-2.2"}}, {"", "-.10", "-.10", ".14", "225.00º"}},
    };
    for (const Case &c : cases)
        for (int k : {-30, -20, -10, -3, 0, 3, 10, 20, 30})
            for (Method m : {Method::HeadToTail, Method::FromOrigin}) {
                SCOPED_TRACE(testing::Message() << c.rows.back().first << ", " << c.rows.back().second << " ×1e" << k);
                const Overall o = overallOfGrid(typedVectors(c.rows, k, m));
                EXPECT_EQ(o.row.angle, c.shown.angle);
                if (k == 0) {
                    EXPECT_EQ(o.row, c.shown);
                } else if (c.shown.angle.empty()) {
                    EXPECT_EQ(o.row, (VectorRowTexts{"", ".00", ".00", ".00", ""}));
                }
            }
}

// Head to tail the pointer's step is measured from the last head, which the
// typed vectors' additions laid out: at a unit of 0.3 the head of the second
// polygon above lies 1.5e-5 pixels below the centre. The pointer back on the
// centre makes a step of 0, with no direction, and a click there a vector of
// 0; a pixel away the step keeps its direction.
TEST(VisualAdder, APointerStepBackOntoALaidOutHeadHasNoDirection)
{
    GridState s = typedVectors({{"1.2", "0.4"}, {"2.3", "1.7"}, {"-3.5", "-2.1"}}, 0, Method::HeadToTail);
    ASSERT_TRUE(scaleVectors(s, 0.3f, Method::HeadToTail));
    ASSERT_NE(s.yfvector[3], 0); // the remainder is there

    PointerReadout r = pointerMoved(s, 335, 246, 0.3f, W, H, Method::HeadToTail);
    EXPECT_EQ(r.xtext, "∆X = .00");
    EXPECT_EQ(r.ytext, "∆Y = .00");
    EXPECT_EQ(r.magnitudetext, "Magnitude = .00");
    EXPECT_EQ(r.angle, std::nullopt);
    r = pointerMoved(s, 335, 245, 0.3f, W, H, Method::HeadToTail);
    EXPECT_EQ(r.ytext, "∆Y = 1.20e-2");
    EXPECT_EQ(r.angle, "Angle = 90.00º");
    r = pointerMoved(s, 336, 246, 0.3f, W, H, Method::HeadToTail);
    EXPECT_EQ(r.angle, "Angle = 0.00º");

    pointerMoved(s, 335, 246, 0.3f, W, H, Method::HeadToTail);
    EXPECT_EQ(addClickedVector(s, 0.3f, W, H, Method::HeadToTail), (VectorRowTexts{"4", ".00", ".00", ".00", ""}));
    EXPECT_EQ(overallOfGrid(s).row, (VectorRowTexts{"", ".00", ".00", ".00", ""}));
    // the clicked head is exactly the pixel: a pixel off it is a step again
    r = pointerMoved(s, 335, 247, 0.3f, W, H, Method::HeadToTail);
    EXPECT_EQ(r.angle, std::nullopt); // rows 246 and 247 are both the centre's
    r = pointerMoved(s, 334, 246, 0.3f, W, H, Method::HeadToTail);
    EXPECT_EQ(r.angle, "Angle = 180.00º");
}

// The angle (∆X, ∆Y) has by hand, counter-clockwise from +x, 0 to 360.
double angleByHand(double dx, double dy)
{
    const double a = std::atan2(dy, dx) * 180 / 3.14159265358979323846;
    return a < 0 ? a + 360 : a;
}

// Seeded random closed polygons: one-decimal components typed at a size of
// 10^k, or head-to-tail clicks back to the centre at a unit of 10^k, or typed
// vectors that a click closes. No sum zero by hand is written with a
// direction; the same polygon left open by a tenth or so keeps its angle.
TEST(VisualAdder, SeededClosedPolygonsHaveNoDirection)
{
    std::mt19937 rng(20261216);
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto tenths = [](int t) { return velmora::num::strSingle(float(t) / 10); };
    const VectorRowTexts none{"", ".00", ".00", ".00", ""};
    for (int trial = 0; trial < 2000; ++trial) {
        const int n = uniform(3, 6);
        const int k = uniform(0, 3) == 0 ? uniform(-20, 20) : 0;
        const Method m = uniform(0, 1) == 0 ? Method::HeadToTail : Method::FromOrigin;
        std::vector<std::pair<int, int>> t; // components in tenths
        int sx = 0, sy = 0;
        for (int i = 0; i + 1 < n; ++i) {
            t.emplace_back(uniform(-99, 99), uniform(-99, 99));
            sx += t.back().first;
            sy += t.back().second;
        }
        t.emplace_back(-sx, -sy);
        std::vector<std::string> texts;
        for (auto [x, y] : t) {
            texts.push_back(tenths(x));
            texts.push_back(tenths(y));
        }
        auto rows = [&texts] {
            std::vector<std::pair<const char *, const char *>> r;
            for (size_t i = 0; i < texts.size(); i += 2)
                r.emplace_back(texts[i].c_str(), texts[i + 1].c_str());
            return r;
        };
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", " << n << " vectors ×1e" << k);
        GridState s = typedVectors(rows(), k, m);
        ASSERT_EQ(overallOfGrid(s).row, none);

        // Head to tail the pointer back on the centre closes the polygon again.
        const double unit = typedPowerOfTen(k);
        layOutTypedHeads(s, Method::HeadToTail);
        ASSERT_EQ(pointerMoved(s, 335, 246, float(unit), W, H, Method::HeadToTail).angle, std::nullopt);
        ASSERT_EQ(addClickedVector(s, unit, W, H, Method::HeadToTail)->angle, "");
        ASSERT_EQ(overallOfGrid(s).row, none);

        // Left open by (a, b) tenths, it keeps the direction of (a, b).
        const int a = uniform(-3, 3), b = a == 0 ? 1 : uniform(-3, 3);
        texts[texts.size() - 2] = tenths(a - sx);
        texts.back() = tenths(b - sy);
        const Overall open = overallOfGrid(typedVectors(rows(), k, m));
        ASSERT_FALSE(open.row.angle.empty());
        EXPECT_NEAR(velmora::num::val(open.row.angle), angleByHand(a, b), 0.006) << a << ", " << b;
    }

    // Clicked head to tail, the last click on the centre; after typed vectors
    // or not.
    for (int trial = 0; trial < 500; ++trial) {
        const int k = uniform(-20, 20);
        const double unit = velmora::num::val(std::to_string(uniform(1, 99)) + "e" + std::to_string(k - 1));
        SCOPED_TRACE(testing::Message() << "clicks " << trial << ", unit " << unit);
        GridState s;
        if (trial % 2 == 1)
            s = typedVectors({{"1.3", "-0.7"}, {"0.2", "2.9"}}, 0, Method::HeadToTail);
        scaleVectors(s, unit, Method::HeadToTail);
        for (int i = uniform(1, 4); i > 0; --i) {
            pointerMoved(s, uniform(0, W - 1), uniform(0, H - 1), float(unit), W, H, Method::HeadToTail);
            addClickedVector(s, unit, W, H, Method::HeadToTail);
        }
        pointerMoved(s, 335, 246, float(unit), W, H, Method::HeadToTail);
        addClickedVector(s, unit, W, H, Method::HeadToTail);
        ASSERT_EQ(overallOfGrid(s).row.angle, "");
        ASSERT_EQ(overallOfGrid(s).row.magnitude, ".00");
    }
}

} // namespace
