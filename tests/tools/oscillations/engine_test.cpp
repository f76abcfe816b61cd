// The damped oscillator's values, read-out, graph, linked fields and data
// panel, from the oscillations window's worked values.

#include "tools/oscillations/engine/graph.h"
#include "tools/oscillations/engine/inputs.h"
#include "tools/oscillations/engine/oscillator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>

using namespace velmora;
using namespace velmora::oscillations;
using draw::Op;

namespace {

Oscillator osc(double m, double b, double A, double delta, double omega)
{
    return Oscillator{m, b, A, delta, omega};
}

std::vector<Op> curves(const draw::DrawList &g)
{
    return g.ofKind(Op::Kind::DrawPolyline);
}

struct Span {
    double lo = INFINITY, hi = -INFINITY; // rows
    void take(double y)
    {
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
};

// The rows a polyline's ink reaches between x = a and x = b: every point
// there, and the segments' ends cut at a and b.
Span inkBetween(const std::vector<draw::Point> &pts, double a, double b)
{
    Span s;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const draw::Point p = pts[i - 1], q = pts[i];
        if (q.x < a || p.x > b)
            continue;
        auto at = [&](double x) { return q.x == p.x ? p.y : p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x); };
        s.take(p.x >= a ? p.y : at(a));
        s.take(q.x <= b ? q.y : at(b));
    }
    return s;
}

using Quantity = double MotionValues::*;
constexpr Quantity kQuantities[] = {&MotionValues::x, &MotionValues::v, &MotionValues::a};

// The rows a curve takes over [t0, t1] (the oscillator's amplitude as the
// graph draws it, 0.3·A), sampled every 1/10 rad of its turn |−β + iω|·t
// and at least 16 times; each sample that is a crest or trough among its
// neighbours (an end among its one) is then polished by a golden-section
// search between them.
Span trueRows(const Oscillator &o, Quantity q, double mult, double t0, double t1)
{
    const auto rowAt = [&](double t) { return 150 - mult * (motionAt(o, t).*q); };
    const double rate = std::hypot(o.omega, o.b / (2 * o.m));
    const int n = std::max(16, int(std::ceil(rate * (t1 - t0) * 10)));
    std::vector<double> ts(n + 1), rows(n + 1);
    for (int j = 0; j <= n; ++j) {
        ts[j] = t0 + (t1 - t0) * j / n;
        rows[j] = rowAt(ts[j]);
    }
    Span s;
    for (int j = 0; j <= n; ++j)
        for (double sign : {-1.0, 1.0}) {
            const auto f = [&](double t) { return sign * rowAt(t); }; // greatest at the extreme
            if ((j > 0 && sign * rows[j] < sign * rows[j - 1]) || (j < n && sign * rows[j] < sign * rows[j + 1]))
                continue;
            double a = ts[std::max(0, j - 1)], b = ts[std::min(n, j + 1)];
            const double g = (std::sqrt(5.0) - 1) / 2;
            for (int k = 0; k < 40; ++k) {
                const double c = b - g * (b - a), d = a + g * (b - a);
                if (f(c) > f(d))
                    b = d;
                else
                    a = c;
            }
            s.take(sign * std::max(sign * rows[j], f((a + b) / 2)));
        }
    return s;
}

// The graph's curve as it has always been drawn: the curve's row at each
// column, t = i·Δ.
std::vector<draw::Point> pointPerColumn(const Oscillator &o, Quantity q, int row, double mult)
{
    std::vector<draw::Point> pts;
    for (int i = 0; i <= kGraphWidth; ++i)
        pts.push_back({double(i), 150 - mult * (motionAt(o, i * timeStep(row)).*q)});
    return pts;
}

// The oscillator the graph draws for a request: 0.3·A.
Oscillator drawn(Oscillator o)
{
    o.A *= 0.3;
    return o;
}

} // namespace

TEST(Oscillator, MassRule)
{
    EXPECT_EQ(effectiveMass(""), 1);
    EXPECT_EQ(effectiveMass("0"), 1);
    EXPECT_EQ(effectiveMass("heavy"), 1);
    EXPECT_EQ(effectiveMass("5"), 5);
    EXPECT_EQ(effectiveMass("-2"), -2);
}

TEST(Oscillator, ReadoutTable)
{
    struct Case {
        Oscillator o;
        int row;
        double x;
        bool sx, sv, sa;
        const char *t, *px, *pv, *pa;
    } cases[] = {
        {osc(5, 2, 10, 0, 0), 0, 0, true, true, true, "t = .0 s", "x = 10.0 m", "v = -2.0 m/s", "a = .4 m/s\u00b2"},
        {osc(2, 4, 1, 0, 0), 0, 0, true, true, true, "t = .0 s", "x = 1.0 m", "v = -1.0 m/s", "a = 1.0 m/s\u00b2"},
        {osc(5, 2, 10, 0, 0), 0, 250, true, false, true, "t = 3.142 s", "x = 5.335 m", "v = n/a", "a = .213 m/s\u00b2"},
        {osc(1, 0, 0, 0, 3), 3, 250, true, true, true, "t = 12.566 s", "x = .0 m", "v = .0 m/s", "a = .0 m/s\u00b2"},
        {osc(1, 0, 10, 0, 0), 0, 499, false, false, false, "t = 6.271 s", "x = n/a", "v = n/a", "a = n/a"},
    };
    for (const Case &c : cases) {
        const Readout r = readout(c.o, c.row, c.x, c.sx, c.sv, c.sa);
        EXPECT_EQ(r.time, c.t);
        EXPECT_EQ(r.x, c.px);
        EXPECT_EQ(r.v, c.pv);
        EXPECT_EQ(r.a, c.pa);
    }
}

TEST(Oscillator, ReadoutWithZeroMassIsFinite)
{
    const Oscillator o = osc(effectiveMass("0"), 2, 10, 0, 1);
    const Readout r = readout(o, 0, 100, true, true, true);
    EXPECT_EQ(r.x.find("NaN"), std::string::npos);
    EXPECT_EQ(r.a.find("INF"), std::string::npos);
    EXPECT_EQ(r, (readout(osc(1, 2, 10, 0, 1), 0, 100, true, true, true)));
}

TEST(Oscillator, TimeScaleRows)
{
    EXPECT_DOUBLE_EQ(timeStep(0) * 250, 3.141592653589793);
    EXPECT_NEAR(timeSpan(3), 25.13, 0.01);
    EXPECT_EQ(timeStep(-1), 0);
    const char *row1[] = {"0", "\u03c0/2", "\u03c0", "3\u03c0/2", "2\u03c0", "5\u03c0/2", "6\u03c0/2", "7\u03c0/2", "4\u03c0"};
    for (int i = 0; i < 9; ++i)
        EXPECT_STREQ(timeLabels(1)[i], row1[i]);
    EXPECT_STREQ(timeLabels(0)[6], "6\u03c0/4");
    EXPECT_STREQ(timeLabels(2)[8], "6\u03c0");
    EXPECT_STREQ(timeLabels(3)[1], "\u03c0");
    EXPECT_DOUBLE_EQ(zoomFactor(150), 1.5);
    EXPECT_DOUBLE_EQ(zoomFactor(-100), -1);
}

TEST(OscillationGraph, StartingRows)
{
    GraphRequest req;
    req.osc = osc(1, 0, 10, 0, 0);
    req.mult = 1;
    EXPECT_DOUBLE_EQ(curves(oscillationGraph(req))[0].points[0].y, 147);
    req.mult = 20;
    EXPECT_DOUBLE_EQ(curves(oscillationGraph(req))[0].points[0].y, 90);

    req.osc = osc(5, 2, 10, 0, 1.4142);
    const auto c = curves(oscillationGraph(req));
    ASSERT_EQ(c.size(), 5u); // three curves, two auxiliary waves
    EXPECT_NEAR(c[0].points[0].y, 90, 1e-9);
    EXPECT_NEAR(c[1].points[0].y, 162, 1e-9);
    EXPECT_NEAR(c[2].points[0].y, 267.6, 0.01);
    EXPECT_EQ(c[0].points.size(), 501u);
    // The auxiliary waves, empty fields, lie on the centre row.
    for (const auto &p : c[3].points)
        ASSERT_EQ(p.y, 150);
}

TEST(OscillationGraph, GridAndColours)
{
    GraphRequest req;
    req.osc = osc(1, 0, 0, 0, 1);
    const draw::DrawList g = oscillationGraph(req);
    const auto lines = g.ofKind(Op::Kind::DrawLine);
    ASSERT_EQ(lines.size(), 11u); // the axis and ten gridlines
    EXPECT_EQ(lines[0].b, 150);
    EXPECT_EQ(lines[1].a, 62);
    EXPECT_EQ(lines[10].a, 437);
    // Empty amplitude: every curve lies on the centre row.
    for (const auto &c : curves(g))
        for (const auto &p : c.points)
            ASSERT_EQ(p.y, 150);
    std::vector<draw::Color> colours;
    for (const auto &op : g.ofKind(Op::Kind::ForeColor))
        colours.push_back(op.color);
    EXPECT_EQ(colours[4], kPositionColor);
    EXPECT_EQ(colours[5], kVelocityColor);
    EXPECT_EQ(colours[6], kAccelerationColor);

    req.showX = req.showV = req.showA = false;
    const draw::DrawList none = oscillationGraph(req);
    EXPECT_EQ(curves(none).size(), 2u);
    EXPECT_EQ(none.ofKind(Op::Kind::ForeColor).back().color, kVelocityColor);
    EXPECT_TRUE(none.ofKind(Op::Kind::PenWidth).empty());
}

TEST(OscillationGraph, ExtremeValuesComplete)
{
    GraphRequest req;
    req.osc = osc(1e-300, 1e300, 1e308, 0, 1e300);
    req.mult = std::numeric_limits<double>::infinity();
    req.A2 = 1e308;
    req.f2 = 1e308;
    const auto c = curves(oscillationGraph(req));
    ASSERT_EQ(c.size(), 5u);
    for (const auto &cv : c)
        EXPECT_EQ(cv.points.size(), 501u);
}

// Springs of A 10 m, b 0, δ 0 that turn a large part of a period or more
// a column. One point a column drew the first a velocity that beat between
// rows 54 and 98 at its top, the second a flat position line at rows
// 119-120 and a flat velocity, the third a smooth wave of 10 periods in
// place of 490. Now each column's ink spans the rows the curve takes in the
// column's time (from half a column before to half a column after, within
// the graph), to within a quarter pixel and never beyond; and the bands
// read as by hand. The last two rows were right and stay so: the control
// turns 0.4 rad a column, and the opening values keep one point a column.
TEST(OscillationGraph, FastSpringsSpanTheirRangeInEveryColumn)
{
    struct Band {
        int curve;            // 0 position, 1 velocity, 2 acceleration
        int every;            // reached within every so many neighbouring columns
        double top, bottom;   // rows, by hand: 150 ∓ 0.3·A·ω^k·zoom
    };
    struct Case {
        const char *what;
        double k, m, b;       // N/m, kg, kg/s: ω as the field shows it
        const char *typedOmega; // or ω typed
        int row;              // time scale
        double mult;          // zoom / 100
        bool showA;
        std::vector<Band> bands;
        double wider = 0;     // px the ink may reach past the curve, beside the rounding of its rows
    } cases[] = {
        {"100 N/m, 0.1 kg at 8π", 100, 0.1, 0, nullptr, 3, 1, false,
         {{1, 4, 150 - 94.868, 150 + 94.868}, {0, 4, 147, 153}}},
        {"2500 N/m, 0.01 kg at 2π, 1000 %", 2500, 0.01, 0, nullptr, 0, 10, true,
         {{0, 1, 120, 180}, {1, 1, 150 - 15000, 150 + 15000}, {2, 1, 150 - 7.5e6, 150 + 7.5e6}}},
        {"ω typed 490 at 2π, 1000 %", 2500, 0.01, 0, "490", 0, 10, true, {{0, 1, 120, 180}}},
        {"100 N/m, 0.1 kg at 2π (control)", 100, 0.1, 0, nullptr, 0, 1, true,
         {{0, 16, 147, 153}, {1, 16, 150 - 94.868, 150 + 94.868}}},
        // A point a column: the chords bow from the curve by 1e-4 px.
        {"10 N/m, 5 kg, b 2 (the opening values)", 10, 5, 2, nullptr, 0, 1, true, {}, 1e-3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GraphRequest req;
        const char *omegaText = c.typedOmega;
        const RateTexts rates = ratesFromConstants(c.k, c.m);
        if (!omegaText)
            omegaText = rates.omega.c_str();
        req.osc = osc(c.m, c.b, 10, 0, rateValue(omegaText));
        req.row = c.row;
        req.mult = c.mult;
        req.showA = c.showA;
        const auto drawnCurves = curves(oscillationGraph(req));
        ASSERT_EQ(drawnCurves.size(), c.showA ? 5u : 4u);
        const double dt = timeStep(c.row);
        std::vector<std::vector<Span>> inks(3);
        for (int k = 0; k < (c.showA ? 3 : 2); ++k) {
            SCOPED_TRACE(k == 0 ? "position" : k == 1 ? "velocity" : "acceleration");
            for (int col = 0; col <= kGraphWidth; ++col) {
                const double xa = std::max(0.0, col - 0.5), xb = std::min(500.0, col + 0.5);
                const Span ink = inkBetween(drawnCurves[k].points, xa, xb);
                const Span truth = trueRows(drawn(req.osc), kQuantities[k], c.mult, xa * dt, xb * dt);
                const double wider = c.wider + 1e-12 * std::max(std::abs(truth.lo - 150), std::abs(truth.hi - 150));
                ASSERT_GE(ink.lo, truth.lo - wider) << "column " << col;
                ASSERT_LE(ink.hi, truth.hi + wider) << "column " << col;
                ASSERT_LE(ink.lo, truth.lo + 0.25) << "column " << col;
                ASSERT_GE(ink.hi, truth.hi - 0.25) << "column " << col;
                inks[k].push_back(ink);
            }
        }
        // Columns 0 and 500 stand for half a column's time each.
        for (const Band &b : c.bands)
            for (int col = 1; col + b.every <= kGraphWidth; ++col) {
                Span reach;
                for (int j = col; j < col + b.every; ++j) {
                    reach.take(inks[b.curve][j].lo);
                    reach.take(inks[b.curve][j].hi);
                }
                ASSERT_NEAR(reach.lo, b.top, 0.25 + 1e-6 * std::abs(b.top)) << "curve " << b.curve << " from column " << col;
                ASSERT_NEAR(reach.hi, b.bottom, 0.25 + 1e-6 * std::abs(b.bottom)) << "curve " << b.curve << " from column " << col;
            }
    }
}

// The opening values (k empty or 10 N/m, 5 kg, A 10 m, b 2) keep their
// drawing bit for bit at every time scale and zoom: the curve's row at each
// column, t = i·Δ.
TEST(OscillationGraph, OpeningValuesKeepOnePointAColumn)
{
    for (double omega : {0.0, 1.4142})
        for (int row = 0; row < 4; ++row)
            for (double mult : {0.25, 1.0, 20.0, 50.0, -1.0}) {
                GraphRequest req;
                req.osc = osc(5, 2, 10, 0, omega);
                req.row = row;
                req.mult = mult;
                const auto c = curves(oscillationGraph(req));
                ASSERT_EQ(c.size(), 5u);
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(c[k].points, pointPerColumn(drawn(req.osc), kQuantities[k], row, mult))
                        << "ω " << omega << " row " << row << " zoom " << mult << " curve " << k;
            }
}

// Springs and pendulums across their inputs, and ω on and near whole and
// simple fractions of a turn a column: no column's ink falls short of the
// rows the curve takes in its time, or reaches past them, by more than 2 %
// of the curve's height there plus a quarter pixel. (One point a column
// misses a crest by up to 0.8 % of the height while the curve turns less
// than a quarter radian a column.)
TEST(OscillationGraph, SeededSpringsAndPendulumsSpanTheirColumns)
{
    std::mt19937_64 gen(20261216);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    auto logUniform = [&](double a, double b) { return std::exp(uniform(std::log(a), std::log(b))); };
    const double fractions[] = {0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 1, 4.0 / 3, 1.5, 2, 2.5, 3};
    const double nearBy[] = {0, 1e-6, -1e-4, 1e-3, -1e-2, 0.05};
    for (int n = 0; n < 36; ++n) {
        GraphRequest req;
        req.row = int(gen() % 4);
        const double dt = timeStep(req.row);
        const int kind = n % 3; // a spring, a pendulum, a turn a column
        const double k = kind == 1 ? 9.8 : logUniform(1, 1000);
        const double m = kind == 1 ? logUniform(0.05, 10) : logUniform(0.1, 10);
        double omega = rateValue(ratesFromConstants(k, m).omega);
        if (kind == 2)
            omega = fractions[gen() % std::size(fractions)] * 2 * std::numbers::pi / dt *
                    (1 + nearBy[gen() % std::size(nearBy)]);
        // Mostly textbook damping; also none, a growing swing and heavy damping.
        const int damping = int(gen() % 6);
        const double b = damping == 0 ? 0 : damping == 1 ? uniform(-1, 0) : damping == 2 ? uniform(2, 20) : uniform(0, 2);
        req.osc = osc(m, b, logUniform(0.1, 10), uniform(-std::numbers::pi, std::numbers::pi), omega);
        req.mult = logUniform(1, 50);
        std::ostringstream what;
        what << "k " << k << " m " << m << " b " << b << " A " << req.osc.A << " δ " << req.osc.delta << " ω "
             << omega << " row " << req.row << " zoom " << req.mult;
        SCOPED_TRACE(what.str());

        const Oscillator o = drawn(req.osc);
        const double beta = b / (2 * m), rate = std::hypot(omega, beta);
        const auto c = curves(oscillationGraph(req));
        for (int q = 0; q < 3; ++q)
            for (int col = 0; col <= kGraphWidth; ++col) {
                const double xa = std::max(0.0, col - 0.5), xb = std::min(500.0, col + 0.5);
                const Span ink = inkBetween(c[q].points, xa, xb);
                const Span truth = trueRows(o, kQuantities[q], req.mult, xa * dt, xb * dt);
                const double height =
                    req.mult * o.A * std::pow(rate, q) * std::exp(std::max(-beta * xa * dt, -beta * xb * dt));
                const double allowed = 0.02 * height + 0.25;
                ASSERT_NEAR(ink.lo, truth.lo, allowed) << "curve " << q << " column " << col;
                ASSERT_NEAR(ink.hi, truth.hi, allowed) << "curve " << q << " column " << col;
            }
    }
}

// An ω without a number (a mass of 0, a negative k/m) gives no point of any
// curve a place; the spare page's waves, which ω does not enter, still lie
// on the centre row.
TEST(OscillationGraph, OmegaWithoutANumberDrawsNoCurve)
{
    for (double omega : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        GraphRequest req;
        req.osc = osc(5, 2, 10, 0, omega);
        const auto c = curves(oscillationGraph(req));
        ASSERT_EQ(c.size(), 5u);
        for (int i = 0; i < 3; ++i)
            for (const auto &p : c[i].points)
                ASSERT_FALSE(std::isfinite(p.y)) << omega << " curve " << i << " at " << p.x;
        for (const auto &p : c[3].points)
            ASSERT_EQ(p.y, 150);
    }
}

TEST(OscillationInputs, SystemsAndOmega)
{
    EXPECT_STREQ(systemCaptions(0).name2, "M:");
    EXPECT_STREQ(systemCaptions(0).field1, "");
    EXPECT_STREQ(systemCaptions(1).unit1, "m/s\u00b2");
    EXPECT_STREQ(systemCaptions(1).field1, "9.8");
    // ω, f and T agree: f = ω/2π and T = 1/f, also where ω has no number.
    struct Case {
        double k, m;
        const char *omega, *f, *T;
    } cases[] = {
        {20, 5, "2.0", ".3183", "3.1416"},
        {9.8, 2.45, "2.0", ".3183", "3.1416"},
        {9.8, 5, "1.4", ".2228", "4.488"},
        // f and T follow ω as shown (1.8257), as a typed ω would give them;
        // the unrounded 1.82574... would give T 3.4414.
        {10, 3, "1.8257", ".2906", "3.4415"},
        {0, 5, ".0", ".0", "INF"},
        {10, 0, "INF", "INF", ".0"},  // a spring's mass of 0
        {9.8, 0, "INF", "INF", ".0"}, // a pendulum's length of 0
        {-10, 5, "NaN", "NaN", "NaN"},
        {0, 0, "NaN", "NaN", "NaN"},
    };
    for (const Case &c : cases) {
        const RateTexts r = ratesFromConstants(c.k, c.m);
        EXPECT_EQ(r.omega, c.omega) << c.k << " / " << c.m;
        EXPECT_EQ(r.frequency, c.f) << c.k << " / " << c.m;
        EXPECT_EQ(r.period, c.T) << c.k << " / " << c.m;
    }
}

TEST(OscillationInputs, LinkedFields)
{
    struct Case {
        LinkedTexts got;
        const char *first, *second;
    } cases[] = {
        {fromPeriod(2), ".5", "3.1416"},      {fromPeriod(-4), "-.25", "-1.5708"},
        {fromPeriod(3), ".3333", "2.0944"},   {fromPeriod(0), "INF", "INF"},
        {fromFrequency(2), ".5", "12.5664"},  {fromFrequency(3), ".3333", "18.8496"},
        {fromFrequency(0), "INF", ".0"},      {fromOmega(10), "1.5915", ".6283"},
        {fromOmega(6.2832), "1.0", "1.0"},    {fromOmega(0), ".0", "INF"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.got.first, c.first);
        EXPECT_EQ(c.got.second, c.second);
    }
}

// What a rate field's text stands for: the texts written for values without
// a number stand for those values; anything else reads as Val reads it.
TEST(OscillationInputs, RateValues)
{
    EXPECT_EQ(rateValue("INF"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(rateValue("-INF"), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(rateValue("NaN")));
    EXPECT_EQ(rateValue("1.4142"), 1.4142);
    EXPECT_EQ(rateValue("-.25"), -0.25);
    EXPECT_EQ(rateValue(""), 0);
    EXPECT_EQ(rateValue("INFO"), 0);
    EXPECT_EQ(rateValue("inf"), 0);
    // What a field shows, read back, is what it was written from.
    for (double v : {0.0, 2.0, -1.5708, 1e300})
        EXPECT_EQ(rateValue(fieldText(v)), v);
    EXPECT_EQ(fieldText(rateValue(fieldText(1.0 / 0.0))), "INF");
    EXPECT_EQ(fieldText(rateValue(fieldText(-1.0 / 0.0))), "-INF");
    EXPECT_EQ(fieldText(rateValue(fieldText(std::nan("")))), "NaN");
}

TEST(OscillationPanel, Lines)
{
    PanelInputs in;
    in.k = 10;
    in.A = 10;
    in.M = 5;
    in.omega = 1.4142;
    PanelTexts p = panelTexts(in);
    EXPECT_EQ(p.energy, "Eo:500.0 J");
    EXPECT_EQ(p.omega, "\u03c9: 1.414 rad/s");
    EXPECT_EQ(p.length, "L: n/a");
    EXPECT_EQ(p.kconstant, "k: 10.0 N/m");
    EXPECT_EQ(p.decay, "b: .0 kg/s");

    in.A = 0.5;
    EXPECT_EQ(panelTexts(in).amp, "A: .5 m");
    in.A = 0;
    EXPECT_EQ(panelTexts(in).amp, "A: .0 m");

    in.M = 0;
    p = panelTexts(in);
    EXPECT_EQ(p.mass, "M: .0 kg");
    EXPECT_EQ(p.energy, "Eo:");
    in.M = 5;
    in.k = -1;
    EXPECT_EQ(panelTexts(in).energy, "Eo:");

    PanelInputs pend;
    pend.pendulum = true;
    pend.k = 9.8;
    pend.M = 2;
    pend.A = 10;
    p = panelTexts(pend);
    // The pendulum's fields are g and L; it has no mass, and ½gA² is no energy.
    EXPECT_EQ(p.kconstant, "g: 9.8 m/s\u00b2");
    EXPECT_EQ(p.mass, "M: n/a");
    EXPECT_EQ(p.length, "L: 2.0 m");
    EXPECT_EQ(p.energy, "Eo: n/a");
}

// Every line shows a negative value with its sign, and ω and f without a
// number as their fields show them.
TEST(OscillationPanel, SignsAndValuesWithoutANumber)
{
    PanelInputs in;
    in.k = -20;
    in.M = -5;
    in.b = -2;
    in.A = -3;
    in.delta = -0.5;
    in.omega = -1.5708;
    in.f = -0.25;
    PanelTexts p = panelTexts(in);
    EXPECT_EQ(p.kconstant, "k: -20.0 N/m");
    EXPECT_EQ(p.mass, "M: -5.0 kg");
    EXPECT_EQ(p.decay, "b: -2.0 kg/s");
    EXPECT_EQ(p.amp, "A: -3.0 m");
    EXPECT_EQ(p.offset, "δ: -.5 rads");
    EXPECT_EQ(p.omega, "ω: -1.571 rad/s");
    EXPECT_EQ(p.freq, "f: -.25 Hz");
    EXPECT_EQ(p.energy, "Eo:");
    in.pendulum = true;
    p = panelTexts(in);
    EXPECT_EQ(p.kconstant, "g: -20.0 m/s²");
    EXPECT_EQ(p.length, "L: -5.0 m");

    struct Case {
        const char *omegaField, *fField, *omega, *f;
    } cases[] = {
        {"INF", "INF", "ω: INF rad/s", "f: INF Hz"},
        {"NaN", "NaN", "ω: NaN rad/s", "f: NaN Hz"},
        {".0", ".0", "ω: .0 rad/s", "f: .0 Hz"},
        {"-INF", "-INF", "ω: -INF rad/s", "f: -INF Hz"},
    };
    for (const Case &c : cases) {
        PanelInputs r;
        r.omega = rateValue(c.omegaField);
        r.f = rateValue(c.fField);
        EXPECT_EQ(panelTexts(r).omega, c.omega);
        EXPECT_EQ(panelTexts(r).freq, c.f);
    }
}
