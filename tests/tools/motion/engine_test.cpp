// Motion at constant acceleration: the read-out, the zoom texts, the data
// table and the three graphs, from the motion analysis window's worked values.

#include "tools/motion/engine/graphs.h"
#include "tools/motion/engine/motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace velmora;
using namespace velmora::motion;
using draw::Op;

namespace {

Motion motionOf(double xo, double vi, double A, double T)
{
    return Motion{xo, vi, A, T};
}

} // namespace

TEST(MotionReadout, WorkedPositions)
{
    MotionReadout r = motionReadout(Motion{}, 150, 300);
    EXPECT_EQ(r.time, "t = 5.00 s");
    EXPECT_EQ(r.position, "x = 100.00 m");
    EXPECT_EQ(r.velocity, "v = 10.00 m/s");
    EXPECT_EQ(r.acceleration, "a =  -4.00 m/s\u00b2");
    EXPECT_EQ(r.xSign, Sign::Positive);
    EXPECT_EQ(r.vSign, Sign::Positive);
    EXPECT_EQ(r.aSign, Sign::Negative);

    r = motionReadout(Motion{}, 270, 300);
    EXPECT_EQ(r.position, "x = 108.00 m");
    EXPECT_EQ(r.velocity, "v = -6.00 m/s");
    EXPECT_EQ(r.vSign, Sign::Negative);

    r = motionReadout(Motion{}, 0, 300);
    EXPECT_EQ(r.time, "t = .00 s");
    EXPECT_EQ(r.position, "x = .00 m");
    EXPECT_EQ(r.xSign, Sign::Zero);

    r = motionReadout(motionOf(3, 30, 0, 0), 200, 300);
    EXPECT_EQ(r.time, "t = .00 s");
    EXPECT_EQ(r.position, "x = 3.00 m");
    EXPECT_EQ(r.aSign, Sign::Zero);
}

TEST(MotionZoom, SliderValuesAndLabels)
{
    EXPECT_FLOAT_EQ(zoomFromSlider(1), 0.1f);
    EXPECT_EQ(zoomFromSlider(10), 1.0f);
    EXPECT_EQ(zoomFromSlider(100), 10.0f);
    EXPECT_EQ(zoomLabel(zoomFromSlider(1)), " = 10%");
    EXPECT_EQ(zoomLabel(zoomFromSlider(10)), " = 100%");
    EXPECT_EQ(zoomLabel(zoomFromSlider(100)), " = 1000%");
}

TEST(MotionTable, OpeningTable)
{
    const MotionTableRows rows = motionTableRows(Motion{}, "0.25");
    ASSERT_EQ(rows.count, 41);
    EXPECT_EQ(tableRow(Motion{}, rows.step, 0), (TableRow{".00", ".00", "30.00", "-4.00"}));
    EXPECT_EQ(tableRow(Motion{}, rows.step, 30), (TableRow{"7.50", "112.50", ".00", "-4.00"}));
    EXPECT_EQ(tableRow(Motion{}, rows.step, 40), (TableRow{"10.00", "100.00", "-10.00", "-4.00"}));
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(tableCell(Motion{}, rows.step, 30, col), tableRow(Motion{}, rows.step, 30)[size_t(col)]);
    EXPECT_EQ(specificRow(Motion{}, "", false), (TableRow{".00", ".00", "30.00", "-4.00"}));
}

TEST(MotionTable, RowCounts)
{
    struct Case {
        double T;
        const char *step;
        std::size_t rows;
        const char *last; // time of the last row
    } cases[] = {
        {10, "0.3", 35, "10.20"},  {10, "0", 1002, "10.01"},   {10, "-1", 1002, "10.01"},
        {10, "", 1002, "10.01"},   {10, "abc", 1002, "10.01"}, {10, "0.01", 1002, "10.01"},
        {10, "25", 2, "25.00"},    {0, "0.25", 1, ".00"},      {-0.1, "0.25", 1, ".00"},
        {-0.25, "0.25", 0, ""},    {-5, "0.25", 0, ""},
        // Ten seconds at a millisecond: every row, none cut off.
        {10, "0.001", 10001, "10.00"}, {9999, "0.25", 39997, "9999.00"},
    };
    for (const Case &c : cases) {
        const Motion m = motionOf(0, 30, -4, c.T);
        const MotionTableRows rows = motionTableRows(m, c.step);
        ASSERT_EQ(rows.count, int(c.rows)) << c.T << " " << c.step;
        EXPECT_FALSE(rows.stopped) << c.T << " " << c.step;
        if (rows.count > 0) {
            EXPECT_EQ(tableCell(m, rows.step, rows.count - 1, 0), c.last) << c.T << " " << c.step;
        }
    }
}

TEST(MotionTable, BoundedForHugeOrNonFiniteSpans)
{
    // Beyond the bound the table lists its first rows and says it stops;
    // exactly at the bound nothing is cut off.
    struct Case {
        double T;
        const char *step;
        int rows;
        bool stopped;
    } cases[] = {
        {2499999.75, "0.25", kMaxTableRows, false},
        {2500000, "0.25", kMaxTableRows, true},
        {1e9, "0.25", kMaxTableRows, true},
        {1e12, "0.25", kMaxTableRows, true},
        {10, "1e-30", kMaxTableRows, true},
        // More rows than a float counts, and a span without end.
        {1e39, "0.25", kMaxTableRows, true},
        {std::numeric_limits<double>::infinity(), "1", kMaxTableRows, true},
        {-std::numeric_limits<double>::infinity(), "1", 0, false},
        {std::nan(""), "1", 0, false},
    };
    for (const Case &c : cases) {
        const MotionTableRows rows = motionTableRows(motionOf(0, 30, -4, c.T), c.step);
        EXPECT_EQ(rows.count, c.rows) << c.T << " " << c.step;
        EXPECT_EQ(rows.stopped, c.stopped) << c.T << " " << c.step;
    }
    EXPECT_EQ(std::string(kTableStopNote), "\u2026 the table stops at 10,000,000 rows");
    // The last row of the longest table still has its own time.
    const MotionTableRows longest = motionTableRows(motionOf(0, 30, -4, 1e12), "1");
    EXPECT_EQ(tableCell(Motion{}, longest.step, longest.count - 1, 0), "9999999.00");
}

TEST(MotionTable, SpecificTime)
{
    EXPECT_EQ(specificRow(Motion{}, "-2", true), (TableRow{"2.00", "52.00", "22.00", "-4.00"}));
    EXPECT_EQ(specificRow(Motion{}, "-2", false), (TableRow{"-2.00", "-68.00", "38.00", "-4.00"}));
}

TEST(MotionGraphs, TimeLineBands)
{
    struct Case {
        double T;
        std::size_t lines;
        double first, last;
    } cases[] = {
        {10, 9, 30, 270}, {1, 9, 30, 270}, {0.5, 4, 60, 240}, {25, 6, 48, 288},
        {100, 9, 30, 270}, {0.1, 0, 0, 0}, {-3, 0, 0, 0},
    };
    for (const Case &c : cases) {
        const auto cols = timeLineColumns(c.T, 300);
        ASSERT_EQ(cols.size(), c.lines) << c.T;
        if (!cols.empty()) {
            EXPECT_DOUBLE_EQ(cols.front(), c.first) << c.T;
            EXPECT_DOUBLE_EQ(cols.back(), c.last) << c.T;
        }
    }
    // A huge span crowds a line into every column, one each, and no more.
    EXPECT_EQ(timeLineColumns(1e15, 300).size(), 299u);
    EXPECT_TRUE(timeLineColumns(std::numeric_limits<double>::infinity(), 300).empty());
    EXPECT_TRUE(timeLineColumns(std::nan(""), 300).empty());
}

TEST(MotionGraphs, OpeningGraphs)
{
    const MotionGraphs g = motionGraphs(GraphInputs{});

    // Ten time marks at columns 30 … 300: seven green, then three red.
    const auto marks = g.position.ofKind(Op::Kind::FillOval);
    ASSERT_EQ(marks.size(), 10u);
    EXPECT_EQ(marks[0].a, 30);
    EXPECT_EQ(marks[9].a, 300);
    std::vector<draw::Color> markColours;
    const auto &ops = g.position.ops();
    for (std::size_t i = 1; i < ops.size(); ++i)
        if (ops[i].kind == Op::Kind::FillOval)
            markColours.push_back(ops[i - 1].color);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(markColours[i], i < 7 ? kForwardMark : kBackwardMark) << i;

    // Grid: nine time lines and eight pairs of value lines 15.625 px apart.
    const auto vlines = g.velocity.ofKind(Op::Kind::DrawLine);
    EXPECT_EQ(vlines[0].a, 30);
    EXPECT_DOUBLE_EQ(vlines[9].b, 125 + 15.625);
    EXPECT_DOUBLE_EQ(vlines[10].b, 125 - 15.625);
    EXPECT_DOUBLE_EQ(vlines[24].b, 0);

    // The acceleration line 20 px below the axis, the tracer rings at
    // column 0 on each graph's value.
    const auto alines = g.acceleration.ofKind(Op::Kind::DrawLine);
    bool found = false;
    for (const auto &l : alines)
        found = found || (l.b == 145 && l.d == 145 && l.a == 0 && l.c == 300);
    EXPECT_TRUE(found);
    EXPECT_EQ(g.position.ofKind(Op::Kind::DrawOval)[0].b, 125 - 6);
    EXPECT_EQ(g.velocity.ofKind(Op::Kind::DrawOval)[0].b, 95 - 6);
    EXPECT_EQ(g.acceleration.ofKind(Op::Kind::DrawOval)[0].b, 145 - 6);

    const auto titles = g.acceleration.ofKind(Op::Kind::DrawObject);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].shape.text, "Acceleration (m/s\u00b2) >");
    EXPECT_DOUBLE_EQ(titles[0].shape.rotation, -1.57079632);
}

TEST(MotionGraphs, SwitchesAndZeroMotion)
{
    GraphInputs in;
    in.grid = false;
    in.tracer = false;
    MotionGraphs g = motionGraphs(in);
    EXPECT_TRUE(g.position.ofKind(Op::Kind::DrawOval).empty());
    EXPECT_EQ(g.position.ofKind(Op::Kind::FillOval).size(), 10u);
    // Frame axes only: zero axis, vertical axis and 299 curve segments.
    EXPECT_EQ(g.velocity.ofKind(Op::Kind::DrawLine).size(), 2u + 299u);

    in.motion = motionOf(0, 0, 0, 10);
    g = motionGraphs(in);
    EXPECT_TRUE(g.position.ofKind(Op::Kind::FillOval).empty());
    EXPECT_EQ(g.position.ofKind(Op::Kind::DrawLine).size(), 2u);
    EXPECT_EQ(g.velocity.ofKind(Op::Kind::DrawLine).size(), 2u);
    EXPECT_EQ(g.acceleration.ofKind(Op::Kind::DrawLine).size(), 3u);

    // Zoom 10: the only pair of value lines lies outside the picture.
    in = GraphInputs{};
    in.ZoomB = 10;
    in.tracer = false;
    const auto lines = motionGraphs(in).velocity.ofKind(Op::Kind::DrawLine);
    EXPECT_EQ(lines.size(), 9u + 2u + 2u + 299u);
}

TEST(MotionGraphs, ExtremeInputsComplete)
{
    GraphInputs in;
    in.motion = motionOf(1e308, -1e308, 1e308, 1e300);
    in.xtime = 1e300;
    in.zoomA = 0.1f;
    const MotionGraphs g = motionGraphs(in);
    EXPECT_LE(g.position.ofKind(Op::Kind::DrawLine).size(), 1000u);
    in.motion.time = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(motionGraphs(in).velocity.empty());
}
