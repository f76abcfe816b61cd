// The damped oscillator's values, read-out, graph, linked fields and data
// panel, from the oscillations window's worked values.

#include "tools/oscillations/engine/graph.h"
#include "tools/oscillations/engine/inputs.h"
#include "tools/oscillations/engine/oscillator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
