// The heat-exchange model, the media, the graphs' drawing data and the
// heating curve, checked against worked values without a window.

#include "tools/thermo/engine/exchange.h"
#include "tools/thermo/engine/graphs.h"
#include "tools/thermo/engine/heating_curve.h"
#include "tools/thermo/engine/presets.h"

#include "platform/num/num.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace velmora;
using namespace velmora::thermo;

namespace {

// A body filled as the medium popup fills it, with a start temperature and a mass.
Body body(const Medium &m, float t0, float mass)
{
    Body b;
    b.t0 = t0;
    b.mass = mass;
    b.cSolid = float(num::val(m.cSolid));
    b.latentMelt = float(num::val(m.latentMelt));
    b.cLiquid = float(num::val(m.cLiquid));
    b.latentVapor = float(num::val(m.latentVapor));
    b.cVapor = float(num::val(m.cVapor));
    b.melt = float(num::val(m.melt));
    b.vapor = float(num::val(m.vapor));
    b.resistance = float(num::val(m.resistance));
    b.debye = m.debye.value_or(0.0f);
    return b;
}

const Medium &water = kMedia[0];
const Medium &lead = kMedia[3];
const Medium &copper = kMedia[2];

// The window's defaults: water at 400 K, 2 g against an infinite bath at
// 50 K, contact area 0.15 m², 0.1 s per tick, a 750 s graph span.
Inputs defaults()
{
    Inputs in;
    in.a = body(water, 400, 2);
    in.b = body(water, 50, 10);
    in.finite = false;
    in.dt = 0.1f;
    in.area = 0.15f;
    in.span = 750;
    return in;
}

// A against the default bath, typed to `bath` K.
Inputs bathRun(const Body &a, float bath)
{
    Inputs in = defaults();
    in.a = a;
    in.b.t0 = bath;
    return in;
}

struct RunResult {
    Ending ending = Ending::Running;
    std::size_t ticks = 0;
};

RunResult runToEnd(ExchangeRun &run, const Inputs &in, std::size_t limit = 10'000'000)
{
    run.start(in.a.t0, in.b.t0);
    RunResult r;
    while (r.ticks < limit) {
        const Tick t = run.tick(in);
        ++r.ticks;
        if (t.ending != Ending::Running) {
            r.ending = t.ending;
            break;
        }
    }
    return r;
}

// Counts the ticks at which a temperature column did not move.
std::size_t heldTicks(const std::vector<Sample> &rows, bool columnA, float near, std::size_t *firstHeld = nullptr)
{
    std::size_t held = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const float now = columnA ? rows[i].ta : rows[i].tb;
        const float was = columnA ? rows[i - 1].ta : rows[i - 1].tb;
        if (now == was && std::fabs(now - near) < 1) {
            if (held == 0 && firstHeld)
                *firstHeld = i;
            ++held;
        }
    }
    return held;
}

} // namespace

// ---------------------------------------------------------------- the step

TEST(ThermoExchange, FirstTicksShowTheWorkedValues)
{
    struct Case {
        const char *what;
        bool finite;
        const char *tf, *time, *ta, *tb;
    };
    const Case cases[] = {
        // τA = 4 × 0.497 × 2 / 0.15 ≈ 26.507 s: the vapour cools by 1.32 K in 0.1 s.
        {"infinite bath", false, "Tf = 50 K", "T = 0.1 s", "Ta = 398.6796 K", "Tb = 50 K"},
        // B is ice: (0.497·400·2 + 0.505·50·10)/(0.497·2 + 0.505·10) ≈ 107.5612 K
        // B takes in the 2 × 0.497 × 1.3204 cal A gave off: 1.3125 cal / (10 × 0.505) = 0.2599 K.
        {"finite systems", true, "Tf = 107.5612 K", "T = 0.1 s", "Ta = 398.6796 K", "Tb = 50.2599 K"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Inputs in = defaults();
        in.finite = c.finite;
        ExchangeRun run;
        run.start(400, 50);
        // Before the first tick: the start temperatures at 0 s, and already
        // the final temperature the tick will show.
        const Tick first = firstMoment(run.state(), in);
        EXPECT_EQ(finalTempText(first.tf), c.tf);
        EXPECT_EQ(timeText(first.sample.time), "T = 0 s");
        EXPECT_EQ(systemTempText(first.sample.ta), "Ta = 400 K");
        EXPECT_EQ(bathTempText(first.sample.tb), "Tb = 50 K");
        EXPECT_EQ(entropyText(first.sample.sa), "S = 0 J/K");
        EXPECT_EQ(entropyText(first.sample.sb), "S = 0 J/K");
        const Tick t = run.tick(in);
        EXPECT_EQ(t.ending, Ending::Running);
        EXPECT_EQ(finalTempText(t.tf), c.tf);
        EXPECT_EQ(timeText(t.sample.time), c.time);
        EXPECT_EQ(systemTempText(t.sample.ta), c.ta);
        EXPECT_EQ(bathTempText(t.sample.tb), c.tb);
        EXPECT_EQ("Ta = " + cellText(t.sample, 1) + " K", c.ta); // the table shows the same digits
        ASSERT_EQ(run.rows().size(), 1u);
    }
}

TEST(ThermoExchange, CapacitiesAndTimeConstants)
{
    EXPECT_NEAR(timeConstant(4, 0.497f, 2, 0.15f), 26.507, 0.001);

    struct Case {
        float t;
        float expected;
    };
    // Water: ice 0.505, liquid 1.0, vapour 0.497. A temperature exactly at
    // a phase point takes the phase above it rather than no capacity at all.
    const Case cases[] = {{200, 0.505f}, {273.14f, 0.505f}, {273.15f, 1.0f}, {300, 1.0f},
                          {373.15f, 0.497f}, {400, 0.497f}};
    for (const Case &c : cases)
        EXPECT_EQ(phaseCapacity(c.t, 273.15f, 373.15f, 0.505f, 1.0f, 0.497f), c.expected) << c.t;
}

// Debye's law for aluminium (Θ = 380 K, C-Solid 0.242 cal/(g·K)), worked by
// hand: D = 0.956 at 400 K, 0.924 at 300 K, 0.533 at 100 K, 0.0114 at 20 K.
TEST(ThermoExchange, TheSolidsCapacityFollowsDebyesLaw)
{
    struct Case {
        float t;
        double d, c; // D(T/Θ) and C-Solid·D in cal/(g·K)
    };
    const Case cases[] = {{400, 0.956, 0.231}, {300, 0.924, 0.224}, {100, 0.533, 0.129}, {20, 0.0114, 0.00276}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(debyeFunction(c.t / 380.0), c.d, 0.0015 * c.d + 0.0005);
        EXPECT_NEAR(debyeCapacity(c.t, 380, 0.242f), c.c, 0.003 * c.c + 0.0005);
    }
    // The limits: Dulong–Petit far above Θ, 1 − 1/(20t²) to first order;
    // (4π⁴/5)·t³ far below it.
    const double pi = std::acos(-1.0);
    EXPECT_NEAR(debyeFunction(10), 1 - 1 / 2000.0, 1e-6);
    for (const double t : {0.01, 0.02, 0.03})
        EXPECT_NEAR(debyeFunction(t), 4 * std::pow(pi, 4) / 5 * t * t * t, 1e-6 * 78 * t * t * t) << t;
    EXPECT_EQ(debyeFunction(0), 0);
    EXPECT_EQ(debyeFunction(-1), 0);
    // No Debye temperature yet ("Custom" before any metal): C-Solid as typed.
    EXPECT_EQ(debyeCapacity(400, 0, 0.242f), 0.242f);

    // Only the solid follows the law; the box off, none does.
    Body al = body(kMedia[1], 400, 2);
    EXPECT_EQ(bodyCapacity(al, 400, 300), 0.242f);
    al.variable = true;
    EXPECT_NEAR(bodyCapacity(al, 400, 300), 0.231, 0.001);
    EXPECT_EQ(bodyCapacity(al, 1000, 300), 0.242f); // liquid above 933.47 K
    al.debye = 0;
    EXPECT_EQ(bodyCapacity(al, 100, 300), 0.242f);
}

// Aluminium, 2 g at 400 K, against water, 10 g at 300 K, 1 s steps. With
// constant capacities they meet at (0.242·2·400 + 10·300)/(0.484 + 10) =
// 304.62 K. By Debye's law A gives off ∫ 2·0.242·D(T/380) dT from 400 K down
// to where they meet, about 2 × 0.227 × 95.6 = 43.4 cal: 304.4 K.
TEST(ThermoExchange, DebyesLawEndsNearTheConstantCapacitysTemperature)
{
    Inputs in = defaults();
    in.finite = true;
    in.dt = 1;
    in.a = body(kMedia[1], 400, 2);
    in.b = body(water, 300, 10);
    ExchangeRun constant;
    ASSERT_EQ(runToEnd(constant, in).ending, Ending::Converged);
    EXPECT_NEAR(constant.rows().back().tb, 304.62, 0.02);
    in.a.variable = true;
    ExchangeRun debye;
    ASSERT_EQ(runToEnd(debye, in).ending, Ending::Converged);
    EXPECT_NEAR(debye.rows().back().ta, debye.rows().back().tb, 0.03);
    // Where the heat A gives off warms B to A's temperature (to within what
    // thousands of float steps at 300 K keep).
    double heat = 0;
    const double tf = debye.rows().back().tb;
    for (double t = tf; t < 400; t += 0.01)
        heat += 2 * 0.242 * debyeFunction((t + 0.005) / 380) * 0.01;
    EXPECT_NEAR(heat, 10 * (tf - 300), 0.005 * heat);
    EXPECT_NEAR(tf, 304.4, 0.05);
    EXPECT_LT(debye.rows().size(), constant.rows().size() * 2);
    // Entropy: A's ∫ m·C/T dT at that capacity, B's 10 ln(Tf/300), in J/K.
    double sa = 0;
    for (double t = tf; t < 400; t += 0.01)
        sa -= 2 * 0.242 * debyeFunction((t + 0.005) / 380) * 0.01 / (t + 0.005);
    EXPECT_NEAR(debye.rows().back().sa, 4.184 * sa, 0.01 * 4.184 * std::fabs(sa));
    EXPECT_NEAR(debye.rows().back().sb, 4.184 * 10 * std::log(tf / 300), 0.01);
}

// The vapour cools to 373.15 K in 2.1 s, condenses in 2 × 598.139 × 4 /
// (0.15 × 323.15) = 98.7 s, the water cools to 273.15 K in 19.7 s, freezes in
// 19.1 s and the ice comes within 0.01 K of the bath in 26.9 × ln(223.15 /
// 0.01) = 269.6 s: 409 s in all.
TEST(ThermoExchange, DefaultRunEndsAfter4091Ticks)
{
    ExchangeRun run;
    const Inputs in = defaults();
    const RunResult r = runToEnd(run, in);
    EXPECT_EQ(r.ending, Ending::Converged);
    EXPECT_EQ(r.ticks, 4091u);
    ASSERT_EQ(run.rows().size(), 4091u);
    const Sample &last = run.rows().back();
    const Sample &before = run.rows()[run.rows().size() - 2];
    EXPECT_LT(std::fabs(last.ta - last.tb), 0.01f);
    EXPECT_GE(std::fabs(before.ta - before.tb), 0.01f);
    // Against the bath, B stays at its start temperature.
    for (const Sample &s : run.rows())
        ASSERT_EQ(s.tb, 50.0f);
    // The system passed both plateaus, giving off exactly their latent heats.
    EXPECT_EQ(run.state().dq, 598.139f * 2);
    EXPECT_EQ(run.state().dq2, 2 * 79.847f);
}

// Water at 400 K against the bath at 300 K, 1 s steps: the vapour reaches
// 373.15 K after 26.5 × ln(100/73.15) = 8.3 s (20 g: 82.9 s), and the tick
// that would pass the point lands on it, at 9 s (83 s). The contact passes
// 0.15/4 × 73.15 ≈ 2.74 cal/s on the plateau as off it, so condensing 2 g
// takes 2 × 598.139 / 2.74 ≈ 436 s, 20 g ten times as long.
TEST(ThermoExchange, APlateauLastsAsLongAsItsLatentHeatTakes)
{
    struct Case {
        float mass;
        double from, length; // s
    };
    const Case cases[] = {{2, 9, 436}, {20, 83, 4360}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mass);
        Inputs in = defaults();
        in.dt = 1;
        in.a.mass = c.mass;
        in.b.t0 = 300;
        ExchangeRun run;
        ASSERT_EQ(runToEnd(run, in).ending, Ending::Converged);
        std::size_t first = 0;
        const std::size_t held = heldTicks(run.rows(), true, 373.15f, &first);
        EXPECT_NEAR(run.rows()[first - 1].time, c.from, 0.02 * c.from);
        EXPECT_NEAR(double(held), c.length, 0.02 * c.length);
        EXPECT_EQ(run.state().dq, 598.139f * c.mass);
    }
}

// However coarse the step, no plateau is stepped over: a 0.5 g drop of
// vapour against the bath at 50 K gives off its latent heats and ends near
// 2 × the time and a quarter of the entropy of the 2 g default.
TEST(ThermoExchange, NoStepCarriesABodyPastAPhasePoint)
{
    for (const float dt : {0.1f, 0.5f, 1.0f}) {
        for (const bool finite : {false, true}) {
            SCOPED_TRACE(std::string("dt ") + num::strSingle(dt) + (finite ? ", finite" : ", bath"));
            Inputs in = defaults();
            in.dt = dt;
            in.a.mass = 0.5f;
            in.finite = finite;
            // B: much ice, which warms by less than a kelvin.
            in.b = body(water, 50, 1e5f);
            ExchangeRun run;
            ASSERT_EQ(runToEnd(run, in).ending, Ending::Converged);
            EXPECT_EQ(run.state().dq, 598.139f * 0.5f);
            EXPECT_EQ(run.state().dq2, 79.847f * 0.5f);
            // 0.5 g × [0.497 ln(373.15/400) − 598.139/373.15 + 1.0 ln(273.15/373.15)
            // − 79.847/273.15 + 0.505 ln(50/273.15)] × 4.184 J/cal
            EXPECT_NEAR(run.rows().back().sa, -6.48, 0.02 * 6.48);
        }
    }
    // B, too, stops at its melting point and takes in its latent heat there,
    // no more and no less, whatever the step: 0.5 g of ice at 260 K warmed
    // by 10 g of water at 350 K meet where 10 × (350 − Tf) = 0.5 × [0.505 ×
    // 13.15 + 79.847 + (Tf − 273.15)], at Tf = 342.22 K.
    for (const float dt : {0.1f, 1.0f, 5.0f}) {
        SCOPED_TRACE(dt);
        Inputs in = defaults();
        in.finite = true;
        in.dt = dt;
        in.area = 1.5f;
        in.a = body(water, 350, 10);
        in.b = body(water, 260, 0.5f);
        ExchangeRun run;
        ASSERT_EQ(runToEnd(run, in).ending, Ending::Converged);
        EXPECT_EQ(run.state().dq4, 79.847f * 0.5f);
        if (dt < 1) {
            EXPECT_GT(heldTicks(run.rows(), false, 273.15f), 10u);
        }
        EXPECT_NEAR(run.rows().back().tb, 342.22, 0.02);
        EXPECT_NEAR(run.rows().back().ta, 342.22, 0.02);
    }
}

TEST(ThermoExchange, PlateausHoldUntilTheLatentHeatHasPassed)
{
    // Cooling against the bath: held near the boiling point while dq stays
    // below mA·Lvap, then near the melting point while dq2 stays below mA·Lmelt.
    {
        ExchangeRun run;
        const Inputs in = defaults();
        run.start(400, 50);
        float dqBefore = 0;
        std::size_t boilingTicks = 0;
        for (int i = 0; i < 20000; ++i) {
            const float ta = run.state().temp1;
            const Tick t = run.tick(in);
            if (t.sample.ta == ta && std::fabs(ta - 373.15f) < 1) {
                ++boilingTicks;
                EXPECT_LT(dqBefore, 598.139f * 2);
            }
            dqBefore = run.state().dq;
            if (t.ending != Ending::Running)
                break;
        }
        EXPECT_GT(boilingTicks, 900u);
        EXPECT_GT(heldTicks(run.rows(), true, 273.15f), 100u);
    }
    // Finite systems, B hotter: a heated A holds at its melting point while
    // dq2 is below mA·Lmelt and warms on once it has reached it.
    {
        Inputs in = defaults();
        in.finite = true;
        in.a = body(water, 260, 2);
        in.b = body(water, 350, 1000);
        ExchangeRun run;
        runToEnd(run, in);
        std::size_t first = 0;
        const std::size_t held = heldTicks(run.rows(), true, 273.15f, &first);
        EXPECT_GT(held, 10u);
        EXPECT_GT(run.rows().back().ta, 274.0f);
        EXPECT_GE(run.state().dq2, 2 * 79.847f);
    }
}

TEST(ThermoExchange, EqualStartTemperaturesStopAtTheFirstTick)
{
    Inputs in = defaults();
    in.finite = true;
    in.a.t0 = in.b.t0 = 300;
    ExchangeRun run;
    const RunResult r = runToEnd(run, in);
    EXPECT_EQ(r.ending, Ending::Converged);
    EXPECT_EQ(r.ticks, 1u);
    ASSERT_EQ(run.rows().size(), 1u);
    EXPECT_EQ(run.rows()[0].ta, 300.0f);
    EXPECT_EQ(run.rows()[0].tb, 300.0f);
}

TEST(ThermoExchange, EntropyFallsOnTheHotSideAndRisesOnTheCold)
{
    // Two equal lead bodies far below their melting point meet halfway; the
    // hot one's entropy falls, the cold one's rises by more.
    Inputs in = defaults();
    in.finite = true;
    in.a = body(lead, 500, 10);
    in.b = body(lead, 300, 10);
    in.area = 1.5f;
    ExchangeRun run;
    const RunResult r = runToEnd(run, in);
    ASSERT_EQ(r.ending, Ending::Converged);
    for (const Sample &s : run.rows()) {
        ASSERT_LT(s.sa, 0.0f);
        ASSERT_GT(s.sb, 0.0f);
        ASSERT_GT(s.sa + s.sb, 0.0f);
    }
    // B takes in the heat A gives off: equal bodies meet at the mean.
    EXPECT_NEAR(run.rows().back().ta, 400.0f, 0.01f);
    EXPECT_NEAR(run.rows().back().tb, 400.0f, 0.01f);
    // A system warmed by the bath gains entropy.
    Inputs warm = defaults();
    warm.a.t0 = 50;
    warm.b.t0 = 200;
    ExchangeRun warmRun;
    warmRun.start(50, 200);
    EXPECT_GT(warmRun.tick(warm).sample.sa, 0.0f);
}

// ---------------------------------------------------------------- entropy

// The entropies runs end with, against figures worked by hand from the
// constants: m·C·ln(T1/T0) for each stretch a body warms or cools, ±m·L/T at
// each plateau, the bath's heat over its temperature; 1 cal = 4.184 J.
TEST(ThermoEntropy, RunsEndAtTheWorkedFigures)
{
    const double J = 4.184;
    // Water 400 K, 2 g against water 300 K, 100 g: A condenses, B stays liquid;
    // the energy balance gives where they meet.
    const double given = 2 * 0.497 * (400 - 373.15) + 2 * 598.139;
    const double tf = (given + 2 * 1.0 * 373.15 + 100 * 1.0 * 300) / (2 * 1.0 + 100 * 1.0);
    struct Case {
        const char *what;
        Inputs in;
        double sa, sb; // J/K
    };
    Inputs iceWarmed = defaults();
    iceWarmed.a.t0 = 250;
    iceWarmed.b.t0 = 300;
    Inputs lead = defaults();
    lead.finite = true;
    lead.a = body(kMedia[3], 500, 10);
    lead.b = body(kMedia[3], 300, 10);
    lead.area = 1.5f;
    Inputs condensing = defaults();
    condensing.finite = true;
    condensing.b = body(water, 300, 100);
    const Case cases[] = {
        // The window's defaults: 2 g × [0.497 ln(373.15/400) − 598.139/373.15
        // + 1.0 ln(273.15/373.15) − 79.847/273.15 + 0.505 ln(50/273.15)]
        // = −6.199 cal/K; the bath takes in 1,808 cal at 50 K.
        {"water cooled by the bath", defaults(), -25.9, 151.3},
        {"ice warmed through its melting point",
         iceWarmed,
         J * 2 * (0.505 * std::log(273.15 / 250) + 79.847 / 273.15 + 1.0 * std::log(300 / 273.15)),
         -J * 2 * (0.505 * (273.15 - 250) + 79.847 + 1.0 * (300 - 273.15)) / 300},
        {"lead against lead", lead, J * 10 * 0.035 * std::log(400.0 / 500), J * 10 * 0.035 * std::log(400.0 / 300)},
        {"vapour condensing into water",
         condensing,
         J * 2 * (0.497 * std::log(373.15 / 400) - 598.139 / 373.15 + 1.0 * std::log(tf / 373.15)),
         J * 100 * std::log(tf / 300)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ExchangeRun run;
        ASSERT_EQ(runToEnd(run, c.in).ending, Ending::Converged);
        const Sample &end = run.rows().back();
        EXPECT_NEAR(end.sa, c.sa, 0.02 * std::fabs(c.sa));
        EXPECT_NEAR(end.sb, c.sb, 0.02 * std::fabs(c.sb));
        // The table shows what the run holds.
        EXPECT_EQ(cellText(end, 3), num::strSingle(float(run.state().sa)));
        EXPECT_EQ(entropyText(end.sb), "S = " + cellText(end, 4) + " J/K");
        if (std::string_view(c.what) == "water cooled by the bath") {
            EXPECT_NEAR(end.sa + end.sb, 125.4, 0.02 * 125.4);
        }
    }
}

// Heat goes from the hotter body to the colder and no step carries one past
// the other, so the sum of the two entropies never falls, whatever the
// media, the temperatures, the time step or the arrangement.
TEST(ThermoEntropy, TheSumNeverFallsFromOneTickToTheNext)
{
    struct Case {
        const char *what;
        void (*edit)(Inputs &);
        void (*midway)(Inputs &) = nullptr; // an edit made after 500 ticks
    };
    const Case cases[] = {
        {"water cooled by the bath", [](Inputs &) {}},
        {"ice warmed by the bath", [](Inputs &in) { in.a.t0 = 100; in.b.t0 = 400; }},
        {"water against ice", [](Inputs &in) { in.finite = true; }},
        {"ice against vapour", [](Inputs &in) { in.finite = true; std::swap(in.a, in.b); }},
        {"vapour into much water", [](Inputs &in) { in.finite = true; in.b = body(water, 300, 100); }},
        {"copper into ice",
         [](Inputs &in) {
             in.finite = true;
             in.a = body(kMedia[2], 1500, 20);
             in.a.resistance = 4;
             in.b = body(water, 200, 5);
         }},
        {"aluminium and lead, Debye capacities",
         [](Inputs &in) {
             in.finite = true;
             in.a = body(kMedia[1], 300, 20);
             in.b = body(kMedia[3], 40, 50);
             in.a.variable = in.b.variable = true;
             in.area = 100;
         }},
        // Its last ticks pass less heat than the metal's float temperature
        // shows, so the metal keeps it in reserve.
        {"aluminium at 4 K, Debye capacity, into water",
         [](Inputs &in) {
             in.finite = true;
             in.a = body(kMedia[1], 4, 2);
             in.a.variable = true;
             in.b = body(water, 300, 10);
         }},
        {"a speck of B", [](Inputs &in) { in.finite = true; in.b.mass = 0.001f; }},
        {"a speck of A", [](Inputs &in) { in.finite = true; in.a.mass = 0.001f; }},
        {"a speck of B against ice held melting",
         [](Inputs &in) {
             in.finite = true;
             in.a = body(water, 273.5f, 1);
             in.b = body(water, 200, 0.01f);
         }},
        {"a contact area that lands each step", [](Inputs &in) { in.finite = true; in.area = 1e4f; }},
        // The start temperatures decide the run's direction; typed over
        // during the run, they no longer match which body is hotter.
        {"start temperatures swapped midway", [](Inputs &in) { in.finite = true; },
         [](Inputs &in) { std::swap(in.a.t0, in.b.t0); }},
        {"the bath typed hotter midway", [](Inputs &) {}, [](Inputs &in) { in.a.t0 = 10; }},
    };
    for (const Case &c : cases) {
        for (const float dt : {0.02f, 0.1f, 1.0f}) {
            SCOPED_TRACE(std::string(c.what) + ", dt " + num::strSingle(dt));
            Inputs in = defaults();
            c.edit(in);
            in.dt = dt;
            ExchangeRun run(200000);
            run.start(in.a.t0, in.b.t0);
            double before = 0;
            Ending ending = Ending::Running;
            for (int i = 0; ending == Ending::Running; ++i) {
                if (i == 500 && c.midway)
                    c.midway(in);
                ending = run.tick(in).ending;
                const double sum = run.state().sa + run.state().sb;
                ASSERT_GE(sum, before) << "tick " << i + 1;
                before = sum;
            }
            EXPECT_NE(ending, Ending::Invalid);
            EXPECT_GT(before, 0);
        }
    }
}

// ---------------------------------------------------------------- end states

namespace {

// The heat (cal) a body takes in on its way from its start temperature to
// T, worked out apart from the model: each phase's capacity over the
// stretch it covers, and each phase point passed with its latent heat, in
// while warming past it, out while cooling. A body that starts on a phase
// point starts in the phase it leaves: it passes that point's latent heat
// whichever way it goes. A Debye solid's capacity is integrated on a 0.05 K
// grid.
class HeatBalance {
public:
    // `toward`: where the body heads at its first tick, when not the way to
    // the temperatures asked for (a run turned back by an edit).
    explicit HeatBalance(const Body &b, double toward = std::numeric_limits<double>::quiet_NaN())
        : m_b(b), m_toward(toward)
    {
        if (b.variable && b.debye > 0) {
            const double top = b.melt;
            m_debye.push_back(0);
            double last = 0;
            for (double t = kGrid; t <= top + kGrid; t += kGrid) {
                const double next = b.cSolid * debyeFunction(t / b.debye);
                m_debye.push_back(m_debye.back() + 0.5 * (last + next) * kGrid);
                last = next;
            }
        }
    }

    double heatTo(double t) const { return m_b.mass * (perGram(t) - perGram(m_b.t0, cools(t))); }

    // The entropy (J/K) a body of fixed capacities gains from its start
    // temperature to t: m·C·ln(T1/T0) over each phase, m·L/T at each point
    // passed.
    double entropyTo(double t) const
    {
        return 4.184 * m_b.mass * (entropyPerGram(t) - entropyPerGram(m_b.t0, cools(t)));
    }

private:
    static constexpr double kGrid = 0.05;

    // Whether the body leaves its start toward lower temperatures.
    bool cools(double t) const { return (std::isnan(m_toward) ? t : m_toward) < m_b.t0; }

    // Heat content per gram above 0 K, counting every plateau below t, and
    // the one at t when `above` (a body at its point in the phase above).
    double perGram(double t, bool above = false) const
    {
        const Body &b = m_b;
        double h = solid(std::min(t, double(b.melt)));
        if (t > b.melt || (above && t == b.melt))
            h += b.latentMelt + b.cLiquid * (std::min(t, double(b.vapor)) - b.melt);
        if (t > b.vapor || (above && t == b.vapor))
            h += b.latentVapor + b.cVapor * (t - b.vapor);
        return h;
    }
    double solid(double t) const
    {
        if (m_debye.empty())
            return m_b.cSolid * t;
        const double at = t / kGrid;
        const std::size_t i = std::min(std::size_t(at), m_debye.size() - 2);
        return m_debye[i] + (at - double(i)) * (m_debye[i + 1] - m_debye[i]);
    }
    double entropyPerGram(double t, bool above = false) const
    {
        const Body &b = m_b;
        double e = b.cSolid * std::log(std::min(t, double(b.melt)));
        if (t > b.melt || (above && t == b.melt))
            e += b.latentMelt / b.melt + b.cLiquid * std::log(std::min(t, double(b.vapor)) / b.melt);
        if (t > b.vapor || (above && t == b.vapor))
            e += b.latentVapor / b.vapor + b.cVapor * std::log(t / b.vapor);
        return e;
    }

    Body m_b;
    double m_toward;
    std::vector<double> m_debye;
};

// Where the heat one body gives off warms the other to its temperature,
// both starting apart: the temperature at which the two balances sum to 0.
// At a phase point the sum jumps by the latent heat, and two bodies that
// meet there end there.
double equilibrium(const Body &a, const Body &b)
{
    const HeatBalance ha(a), hb(b);
    double lo = std::min(a.t0, b.t0), hi = std::max(a.t0, b.t0);
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        (ha.heatTo(mid) + hb.heatTo(mid) > 0 ? hi : lo) = mid;
    }
    return 0.5 * (lo + hi);
}

Inputs finiteRun(const Body &a, const Body &b, float dt)
{
    Inputs in = defaults();
    in.finite = true;
    in.a = a;
    in.b = b;
    in.dt = dt;
    return in;
}

Body debyeBody(const Medium &m, float t0, float mass)
{
    Body b = body(m, t0, mass);
    b.variable = true;
    return b;
}

// ∫ m·C-Solid·D(T/Θ)/T dT from t0 to t1, J/K, by the midpoint rule.
double debyeEntropyChange(const Body &b, double t0, double t1)
{
    const int n = 200000;
    const double h = (t1 - t0) / n;
    double s = 0;
    for (int i = 0; i < n; ++i) {
        const double t = t0 + (i + 0.5) * h;
        s += b.cSolid * debyeFunction(t / b.debye) / t * h;
    }
    return 4.184 * b.mass * s;
}

} // namespace

// Runs end where the heat one body gives off brings the other to its
// temperature, at 0.1 s and at 1 s alike: a plateau holds only the body
// that leaves its phase there, a Debye solid takes its heat by its capacity
// over the whole change, and two bodies meet at a phase point.
TEST(ThermoEndStates, RunsEndAtTheHandHeatBalance)
{
    const double J = 4.184;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Body al4 = debyeBody(kMedia[1], 4, 2);
    struct Case {
        const char *what;
        Inputs in; // at 1 s; run again at 0.1 s
        double tf; // by hand
        double sa, sb; // J/K by hand, NaN: not checked here
        double dq, dq2, dq3, dq4; // the accumulators at the end, cal
    };
    // Default finite run: A gives off 2·0.497·26.85 + 2·598.139 + 2·1.0·100
    // = 1,423.0 cal down to 273.15 K; B needs 10·0.505·223.15 = 1,126.9 cal
    // up to it, and melts 296.1 cal' worth.
    const double defaultMelted = 2 * 0.497 * (400 - 373.15) + 2 * 598.139 + 2 * 100 - 10 * 0.505 * (273.15 - 50);
    const Case cases[] = {
        // Both liquid, equal m·C: (373 + 283)/2 = 328 K; 41.84·ln(328/373)
        // = −5.38 J/K and 41.84·ln(328/283) = +6.17 J/K. No plateau.
        {"water just below its boiling point", finiteRun(body(water, 373, 10), body(water, 283, 10), 1), 328,
         -5.38, 6.17, 0, 0, 0, 0},
        // 0.484·∫ D(T'/380) dT' from 4 K to T = 10·(300 − T) at 291.61 K;
        // S_A = ∫ m·C/T dT = +2.25 J/K, S_B = 41.84·ln(291.61/300) = −1.19 J/K.
        {"aluminium at 4 K", finiteRun(al4, body(water, 300, 10), 1), 291.61, 2.25, -1.19, 0, 0, 0, 0},
        // Ice 66.4 cal up to 273.15 K, water 268.5 cal down to it: 202.1 cal
        // melt 2.53 g. 4.184·(5.05·ln(273.15/260) + 202.1/273.15) = +4.14,
        // 41.84·ln(273.15/300) = −3.92 J/K.
        {"ice and water meeting at the melting point", finiteRun(body(water, 260, 10), body(water, 300, 10), 1),
         273.15, 4.14, -3.92, 0, 268.5 - 66.4, 0, 0},
        // Steam gives off 10·0.497·76.85 = 381.94 cal down to 373.15 K; the
        // ice takes 2·0.505·23.15 + 2·79.847 + 2·100 = 383.08 cal up to it:
        // 1.13 cal condense.
        {"steam and ice meeting at the boiling point", finiteRun(body(water, 450, 10), body(water, 250, 2), 1),
         373.15, nan, nan, 383.0755 - 381.9445, 0, 0, 2 * 79.847},
        {"the default finite run", finiteRun(body(water, 400, 2), body(water, 50, 10), 1), 273.15,
         J * 2 * (0.497 * std::log(373.15 / 400) - 598.139 / 373.15 + std::log(273.15 / 373.15)),
         J * (10 * 0.505 * std::log(273.15 / 50) + defaultMelted / 273.15), 2 * 598.139, 0, 0, defaultMelted},
        // The Debye case of the engine test above: about 304.4 K, 304.37 K
        // to two places.
        {"aluminium at 400 K", finiteRun(debyeBody(kMedia[1], 400, 2), body(water, 300, 10), 1), 304.37, nan,
         J * 10 * std::log(304.37 / 300), 0, 0, 0, 0},
        // 10·(350 − T) = 0.5·[0.505·13.15 + 79.847 + (T − 273.15)] at 342.2 K.
        {"a little ice in hot water", finiteRun(body(water, 260, 0.5f), body(water, 350, 10), 1), 342.22, nan,
         J * 10 * std::log(342.22 / 350), 0, 0.5 * 79.847, 0, 0},
    };
    for (const Case &c : cases) {
        for (const float dt : {0.1f, 1.0f}) {
            SCOPED_TRACE(std::string(c.what) + ", dt " + num::strSingle(dt));
            Inputs in = c.in;
            in.dt = dt;
            ExchangeRun run;
            const Ending ending = runToEnd(run, in).ending;
            // Where the exchange law's float step no longer moves a body, the
            // heat it cannot show yet waits in reserve: every run meets.
            ASSERT_EQ(ending, Ending::Converged);
            const State &end = run.state();
            EXPECT_NEAR(end.temp1, c.tf, 0.02);
            EXPECT_NEAR(end.temp2, c.tf, 0.02);
            EXPECT_NEAR(equilibrium(in.a, in.b), c.tf, 0.05); // the balance in the test agrees
            if (!std::isnan(c.sa)) {
                EXPECT_NEAR(end.sa, c.sa, 0.01);
            }
            if (!std::isnan(c.sb)) {
                EXPECT_NEAR(end.sb, c.sb, 0.01);
            }
            // Latent heat, in calories, to within the last 0.01 K of the
            // approach.
            const double latentOff = 0.01 * (in.a.mass + in.b.mass) + 0.01;
            EXPECT_NEAR(end.dq, c.dq, latentOff);
            EXPECT_NEAR(end.dq2, c.dq2, latentOff);
            EXPECT_NEAR(end.dq3, c.dq3, latentOff);
            EXPECT_NEAR(end.dq4, c.dq4, latentOff);
        }
    }
}

namespace {

// Runs to the end, typing `bathTo` into the bath's (or B's) "To:" at the
// first tick at or after `editAt` seconds (never, when it is 0).
Ending runWithEdit(ExchangeRun &run, Inputs in, float editAt, float bathTo)
{
    run.start(in.a.t0, in.b.t0);
    for (std::size_t ticks = 0; ticks < 10'000'000; ++ticks) {
        if (editAt > 0 && run.state().time >= editAt - 0.5f * in.dt)
            in.b.t0 = bathTo;
        const Tick t = run.tick(in);
        if (t.ending != Ending::Running)
            return t.ending;
    }
    return Ending::Running;
}

} // namespace

// Heavy bodies and small contact areas move each tick by less than half a
// float step kelvins from the balance: the heat waits in reserve until it
// shows, so the run goes on at the contact's rate to the balance, at 0.1 s
// as at 1 s. A bath edited during a run turns the heat back: a body then
// passes on each plateau what is left to pass that way, and ends in the
// state, and so with the entropy, it started from.
TEST(ThermoEndStates, SlowEndsAndTurnedBackRunsEndAtTheHandBalance)
{
    const double J = 4.184;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Medium &aluminium = kMedia[1];
    auto withArea = [](Inputs in, float area) {
        in.area = area;
        return in;
    };
    struct Case {
        const char *what;
        Inputs in;               // at 0.1 s; run again at 1 s
        float editAt, bathTo;    // s, K: the bath's "To:" typed mid-run (0: not edited)
        double tf, sa, sb;       // K, J/K by hand; NaN: not checked here
        double dq, dq2, dq3, dq4; // latent heat the accumulators hold at the end, cal
        double seconds;          // about, by e^(−t/τ); 0: not checked
        double shortB = 0;       // cal/K of a B the stop rule leaves short of A's plateau
    };
    const Case cases[] = {
        // Tf = (500·293 + 18.4·373)/518.4 = 295.8395 K; S = 2092·ln(Tf/293)
        // = +20.176 and 76.99·ln(Tf/373) = −17.842 J/K. The gap closes at
        // 0.0375·(1/500 + 1/18.4) a second: 80 K to 0.01 K in about 4,250 s.
        {"water with a copper block from boiling water",
         finiteRun(body(water, 293, 500), body(copper, 373, 200), 0.1f), 0, 0, 295.8395, 20.176, -17.842, 0, 0, 0, 0,
         4250},
        // Tf = (4.84·900 + 0.184·300)/5.024 = 878.025 K; 20.25·ln(Tf/900)
        // = −0.5006, 0.770·ln(Tf/300) = +0.8267 J/K.
        {"aluminium with a little copper", finiteRun(body(aluminium, 900, 20), body(copper, 300, 2), 0.1f), 0, 0,
         878.025, -0.5006, 0.8267, 0, 0, 0, 0, 0},
        // Tf = (1000·300 + 100·350)/1100 = 304.545 K; +62.918, −58.205 J/K.
        {"a kilogram of water with 100 g", finiteRun(body(water, 300, 1000), body(water, 350, 100), 0.1f), 0, 0,
         304.545, 62.918, -58.205, 0, 0, 0, 0, 0},
        // Tf = (20·1400 + 1380)/21 = 1399.048 K; 7.698·ln(Tf/1400) = −0.0052,
        // 0.385·ln(Tf/1380) = +0.0053 J/K.
        {"copper on copper through 0.01 m²",
         withArea(finiteRun(body(copper, 1400, 20), body(copper, 1380, 1), 0.1f), 0.01f), 0, 0, 1399.048, -0.0052,
         0.0053, 0, 0, 0, 0, 0},
        // Solid at its melting point while it warms: it melts all 927.9 cal,
        // then takes 2.42·66.53 = 161.0 cal up to the bath.
        // S_A = 4.184·(927.9/933.47 + 2.42·ln(1000/933.47)) = +4.856 J/K,
        // S_bath = −4.184·1,088.9/1000 = −4.556 J/K.
        {"aluminium melting in a 1000 K bath", bathRun(body(aluminium, 933.47f, 10), 1000), 0, 0, 1000, 4.856,
         -4.556, 0, 10 * 92.79, 0, 0, 0},
        // Steam at its boiling point while it cools condenses what warms the
        // water to it: 2000·90.15 = 180,300 cal.
        {"steam on a kilogram of water's plateau",
         withArea(finiteRun(body(water, 373.15f, 1000), body(water, 283, 2000), 0.1f), 1), 0, 0, 373.15, nan,
         J * 2000 * std::log(373.15 / 283), 180300, 0, 0, 0, 0, 2000},
        // The default run, its bath raised to 400 K at 300 s with A ice at
        // 50.6 K: A melts back its 159.7 cal and boils back its 1,196.3 cal
        // on the way up and ends vapour at 400 K, as it started:
        // S_A = 4.184·2·0.497·ln(399.99/400) ≈ −0.0001 J/K.
        {"the default run with its bath raised", defaults(), 300, 400, 400, 0, nan, 0, 0, 0, 0, 0},
        // Water at 300 K in a 250 K bath, the bath raised to 300 K after 45 s
        // with 3.4 cal frozen: it melts back what it froze and warms to 300 K.
        {"freezing water whose bath is raised", bathRun(body(water, 300, 2), 250), 45, 300, 300, 0, nan, 0, 0, 0,
         0, 0},
    };
    for (const Case &c : cases) {
        for (const float dt : {0.1f, 1.0f}) {
            SCOPED_TRACE(std::string(c.what) + ", dt " + num::strSingle(dt));
            Inputs in = c.in;
            in.dt = dt;
            ExchangeRun run;
            ASSERT_EQ(runWithEdit(run, in, c.editAt, c.bathTo), Ending::Converged);
            const State &end = run.state();
            EXPECT_NEAR(end.temp1, c.tf, 0.02);
            EXPECT_NEAR(end.temp2, c.tf, 0.02);
            // The stop rule ends a run up to 0.01 K from the balance; for a
            // kilogram of water that last stretch carries 0.01–0.2 J/K.
            auto lastStretch = [&c, J](const Body &b, float t) {
                return J * b.mass * phaseCapacity(t, b.melt, b.vapor, b.cSolid, b.cLiquid, b.cVapor) *
                       std::fabs(double(t) - c.tf) / c.tf;
            };
            if (!std::isnan(c.sa)) {
                EXPECT_NEAR(end.sa, c.sa, 0.01 + lastStretch(in.a, end.temp1));
            }
            if (!std::isnan(c.sb)) {
                EXPECT_NEAR(end.sb, c.sb, 0.01 + (in.finite ? lastStretch(in.b, end.temp2) : 0));
            }
            // The stop rule ends a run with B up to 0.01 K short of A's
            // plateau: the heat of that last stretch is not passed there.
            const double stopShort = c.shortB * (c.tf - double(end.temp2));
            EXPECT_NEAR(end.dq, c.dq - stopShort, 0.5);
            EXPECT_NEAR(end.dq2, c.dq2, 0.5);
            EXPECT_NEAR(end.dq3, c.dq3, 0.5);
            EXPECT_NEAR(end.dq4, c.dq4, 0.5);
            if (c.seconds > 0) {
                EXPECT_NEAR(end.time, c.seconds, 0.03 * c.seconds);
            }
        }
    }
}

// A body cooling below a phase point, or warming above it, has nothing
// left to pass there: against a bath it moves straight on. Aluminium at
// 4 K takes 0.484·∫ D dT from the 300 K bath, not a tick's worth at its
// 4 K capacity.
TEST(ThermoEndStates, AgainstTheBathOnlyTheLeavingSideIsHeld)
{
    struct Case {
        const char *what;
        Body a;
        float bath;
        double sa; // J/K
    };
    // R typed as 220, so that the solid's small capacity at 4 K shows in
    // its first ticks.
    Body al4 = debyeBody(kMedia[1], 4, 2);
    al4.resistance = 220;
    const Case cases[] = {
        {"water at 373 K into a 293 K bath", body(water, 373, 2), 293, 4.184 * 2 * std::log(293.0 / 373)},
        {"ice at 273 K into a 250 K bath", body(water, 273, 2), 250, 4.184 * 2 * 0.505 * std::log(250.0 / 273)},
        {"aluminium at 4 K into a 300 K bath", al4, 300, debyeEntropyChange(al4, 4, 300)},
    };
    for (const Case &c : cases) {
        for (const float dt : {0.1f, 1.0f}) {
            SCOPED_TRACE(std::string(c.what) + ", dt " + num::strSingle(dt));
            Inputs in = defaults();
            in.a = c.a;
            in.b.t0 = c.bath;
            in.dt = dt;
            ExchangeRun run;
            const Ending ending = runToEnd(run, in).ending;
            ASSERT_EQ(ending, Ending::Converged);
            EXPECT_GT(run.rows().size(), 50u);
            EXPECT_EQ(run.state().dq, 0.0f);
            EXPECT_EQ(run.state().dq2, 0.0f);
            EXPECT_NEAR(run.state().temp1, c.bath, 0.01);
            EXPECT_NEAR(run.state().sa, c.sa, 0.01);
            // The first tick moves A at the contact's rate, not the whole way.
            EXPECT_LT(std::fabs(run.rows()[0].ta - c.a.t0), 0.5 * std::fabs(c.bath - c.a.t0));
        }
    }
}

// Near its end a run passes less heat in a 0.1 s tick than moves 2 g of
// aluminium at 290 K by half a float step (6.8e-5 cal/(K·s) × 0.1 K × 0.1 s
// against 0.45 cal/K × 3.05e-5 K / 2): the solid keeps it in reserve until its
// temperature can show it, B takes in all that A takes in, and the run ends
// where the 1 s run ends, by A's heat content from its Debye law.
TEST(ThermoEndStates, ADebyeSolidKeepsWhatItsTemperatureCannotShowYet)
{
    const Body al = debyeBody(kMedia[1], 4, 2);
    auto contentA = [&al](double t) { return al.mass * al.cSolid * al.debye * debyeEnergy(t / al.debye); };
    std::vector<State> ends;
    for (const float dt : {0.1f, 1.0f}) {
        SCOPED_TRACE(dt);
        const Inputs in = finiteRun(al, body(water, 300, 10), dt);
        ExchangeRun run;
        ASSERT_EQ(runToEnd(run, in).ending, Ending::Converged);
        const State &end = run.state();
        // What A took in, shown and kept, is what B gave off, shown and kept.
        const double intoA = contentA(end.temp1) - contentA(4) + end.restA;
        const double intoB = 10 * 1.0 * (double(end.temp2) - 300) + end.restB;
        EXPECT_NEAR(intoA + intoB, 0, 1e-6);
        // Less than one float step's heat waits in either reserve.
        EXPECT_LT(std::fabs(end.restA), 0.45 * 3.05e-5);
        EXPECT_LT(std::fabs(end.restB), 10 * 3.05e-5);
        EXPECT_NEAR(end.temp1, 291.60, 0.01);
        ends.push_back(end);
    }
    EXPECT_NEAR(ends[0].temp1, ends[1].temp1, 0.001);
    EXPECT_NEAR(ends[0].temp2, ends[1].temp2, 0.001);
    EXPECT_NEAR(ends[0].sa, ends[1].sa, 0.001);
    EXPECT_NEAR(ends[0].sb, ends[1].sb, 0.001);
}

// A heavy body shows nothing of a tick's heat for thousands of rows while a
// light one still moves by it: 100 kg of water at 300 K moves by one float
// step for about 3 cal, 1 g of copper for 3e-6 cal. Each run goes on at the
// contact's rate to the balance, at the finest step as at the coarsest:
// the gap closes at (area/R_A)·(1/(mA·CA) + 1/(mB·CB)) of itself a second.
TEST(ThermoEndStates, AHeavyBodyAgainstALightOneGoesOnToTheBalance)
{
    const double J = 4.184;
    auto withArea = [](Inputs in, float area) {
        in.area = area;
        return in;
    };
    // 100 kg of water at 300 K, 1 g of copper at 350 K, through 1e-4 m²:
    // Tf = (1e5·300 + 0.092·350)/(1e5 + 0.092) = 300.000046 K; S_A =
    // 4.184·1e5·ln(Tf/300) = +0.06415, S_B = 4.184·0.092·ln(Tf/350)
    // = −0.05934 J/K; the gap closes at 2.5e-5·(1e-5 + 1/0.092) = 2.7174e-4
    // a second, from 50 K to 0.01 K in ln(5000)/2.7174e-4 = 31,343 s.
    const Inputs heavyWater = withArea(finiteRun(body(water, 300, 1e5f), body(copper, 350, 1), 0.1f), 1e-4f);
    // The same from 293 K and 373 K: Tf = 293.0000736 K, +0.10510 and
    // −0.09292 J/K, 33,073 s. 1,000,000 rows of 0.02 s end at 20,000 s with
    // B 80·e^(−2.7174e-4·20,000) = 0.3490 K above A.
    const Inputs colderWater = withArea(finiteRun(body(water, 293, 1e5f), body(copper, 373, 1), 0.1f), 1e-4f);
    // 64,050 g of aluminium at 2480.4 K, R typed as 220, with 0.196 g of
    // lead vapour at 2539.8 K through 0.000502 m²: Tf = 2480.400026 K,
    // +0.000687 and −0.000679 J/K; the gap closes at (0.000502/220)·
    // (1/15,500 + 1/0.00686) = 3.3263e-4 a second, from 59.4 K to 0.01 K in
    // 26,124 s.
    Inputs aluminiumLead =
        withArea(finiteRun(body(kMedia[1], 2480.4f, 64050), body(lead, 2539.8f, 0.196f), 0.1f), 0.000502f);
    aluminiumLead.a.resistance = 220;
    Inputs lightA = heavyWater; // the light body as A, the heavy one as B
    std::swap(lightA.a, lightA.b);
    lightA.a.resistance = 4; // copper's contact as water's
    struct Case {
        const char *what;
        Inputs in;
        float dt;
        double tf, sa, sb; // K, J/K by hand
        double seconds;    // about
        double gap = 0;    // > 0: the run reaches the row limit, B this far from A, K
    };
    const Case cases[] = {
        {"100 kg of water, 1 g of copper", heavyWater, 0.1f, 300.000046, 0.06415, -0.05934, 31343},
        {"100 kg of water, 1 g of copper", heavyWater, 1, 300.000046, 0.06415, -0.05934, 31343},
        {"1 g of copper as A, 100 kg of water as B", lightA, 0.1f, 300.000046, -0.05934, 0.06415, 31343},
        {"from 293 K and 373 K", colderWater, 0.02f, 293.0000736, 0, 0, 20000, 0.3490},
        {"from 293 K and 373 K", colderWater, 0.1f, 293.0000736, 0.10510, -0.09292, 33073},
        {"from 293 K and 373 K", colderWater, 1, 293.0000736, 0.10510, -0.09292, 33073},
        {"64 kg of aluminium, 0.2 g of lead", aluminiumLead, 0.1f, 2480.400026, 0.000687, -0.000679, 26124},
        {"64 kg of aluminium, 0.2 g of lead", aluminiumLead, 1, 2480.400026, 0.000687, -0.000679, 26124},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", dt " + num::strSingle(c.dt));
        Inputs in = c.in;
        in.dt = c.dt;
        ExchangeRun run;
        const Ending ending = runToEnd(run, in).ending;
        const State &end = run.state();
        const std::size_t ticks = run.rows().size();
        // A's moves of a few float steps pass the contact's heat, not whole
        // float steps, so a light A is not hurried either.
        EXPECT_NEAR(double(ticks) * c.dt, c.seconds, 0.01 * c.seconds);
        if (c.gap > 0) {
            ASSERT_EQ(ending, Ending::RowCap);
            EXPECT_EQ(endingNote(ending, in, run.rowCap()),
                      "The run stopped at 1,000,000 rows: A and B have not yet reached one temperature.");
            EXPECT_NEAR(end.temp1, c.tf, 0.02);
            EXPECT_NEAR(double(end.temp2) - double(end.temp1), c.gap, 0.02);
            continue;
        }
        ASSERT_EQ(ending, Ending::Converged);
        EXPECT_NEAR(end.temp1, c.tf, 0.02);
        EXPECT_NEAR(end.temp2, c.tf, 0.02);
        // Within 0.01 J/K and the entropy of the stretch between the shown
        // temperature and the balance: a float step of 100 kg is 3 cal.
        auto lastStretch = [&c, J](const Body &b, float t) {
            return J * b.mass * phaseCapacity(t, b.melt, b.vapor, b.cSolid, b.cLiquid, b.cVapor) *
                   std::fabs(double(t) - c.tf) / c.tf;
        };
        EXPECT_NEAR(end.sa, c.sa, 0.01 + lastStretch(in.a, end.temp1));
        EXPECT_NEAR(end.sb, c.sb, 0.01 + lastStretch(in.b, end.temp2));
    }

    // Kept: a run whose ticks could show nothing within the row limit on
    // either body stops at once, and so does one whose B is typed level with
    // A, which moves nothing at all.
    Inputs tiny = heavyWater;
    tiny.area = 1e-30f;
    ExchangeRun stalled;
    EXPECT_EQ(runToEnd(stalled, tiny).ending, Ending::Stalled);
    EXPECT_TRUE(stalled.rows().empty());
    Inputs level = heavyWater;
    level.area = 0.01f;
    ExchangeRun typed;
    typed.start(level.a.t0, level.b.t0);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(typed.tick(level).ending, Ending::Running);
    level.b.t0 = level.a.t0;
    const Tick t = typed.tick(level);
    EXPECT_EQ(t.ending, Ending::Stalled);
    EXPECT_EQ(endingNote(t.ending, level, typed.rowCap()),
              "The run stopped: one time step is too small to change the temperatures.");
    EXPECT_EQ(typed.rows().size(), 100u);
}

namespace {

// The heat (cal) that moves a body's float temperature at t by one step.
double floatStepHeat(const Body &b, float t)
{
    const double step = double(std::nextafter(t, std::numeric_limits<float>::infinity())) - double(t);
    return double(b.mass) * phaseCapacity(t, b.melt, b.vapor, b.cSolid, b.cLiquid, b.cVapor) * step;
}

// The temperature at which a body has taken in `heat` (cal, negative: given
// off) since its start, by its heat balance.
double temperatureWithHeat(const Body &b, double heat)
{
    const HeatBalance hb(b);
    double lo = 1e-3, hi = 1e5;
    for (int i = 0; i < 100; ++i) {
        const double mid = 0.5 * (lo + hi);
        (hb.heatTo(mid) > heat ? hi : lo) = mid;
    }
    return 0.5 * (lo + hi);
}

// The heat (cal) a body takes in from its start until it stands at a phase
// point, come from the side it starts on, before that point's latent heat.
double heatToPoint(const Body &b, float point)
{
    const double latent = b.mass * (point == b.melt ? b.latentMelt : b.latentVapor);
    return HeatBalance(b).heatTo(point) + (b.t0 > point ? latent : 0);
}

// How long a body stays on its plateau at `point` while `latent` cal pass
// there, by hand: its partner, of heat capacity c (cal/K), stands at
// `partner` K as the plateau begins and passes g·|partner − point| a second
// through the contact g = area/R_A, closing the gap by the heat it passes:
//   t = (c/g)·ln(1 / (1 − latent/(c·|partner − point|))).
double plateauSeconds(double latent, double c, double partner, double point, double g)
{
    return -c / g * std::log1p(-latent / (c * std::fabs(partner - point)));
}

// How long a column of the table stands at a phase point, s.
double secondsAt(const std::vector<Sample> &rows, bool columnA, float point, float dt)
{
    std::size_t n = 0;
    for (const Sample &s : rows)
        n += (columnA ? s.ta : s.tb) == point;
    return double(n) * dt;
}

// A body of fixed capacities against a bath at a fixed temperature, worked
// out tick by tick apart from the model: the contact passes
// (area/R)·|TB − T|·dt calories a tick at the temperature T the body stands
// at. A tick ends where the body reaches a phase point between it and the
// bath, or the bath; at a point the body then passes that point's latent
// heat, tick after tick, before it moves on. A body that starts on a phase
// point passes its latent heat first, whichever way it goes.
class BathExchange {
public:
    BathExchange(const Body &a, double bath, double area, double dt)
        : m_a(a), m_bath(bath), m_perKelvin(area / a.resistance * dt), m_t(a.t0), m_dir(bath > a.t0 ? 1 : -1)
    {
        if (a.t0 == a.melt || a.t0 == a.vapor)
            m_latentLeft = latentAt(a.t0);
    }

    void tick()
    {
        const double contact = m_perKelvin * std::fabs(m_bath - m_t);
        double q = 0;
        if (m_latentLeft > 0) {
            q = std::min(contact, m_latentLeft);
            m_latentLeft -= q;
        } else {
            double next = m_bath;
            for (const double point : {double(m_a.melt), double(m_a.vapor)})
                if (m_dir * (point - m_t) > 0 && m_dir * (next - point) > 0)
                    next = point;
            const float middle = float(0.5 * (m_t + next));
            const double c = double(m_a.mass) *
                             phaseCapacity(middle, m_a.melt, m_a.vapor, m_a.cSolid, m_a.cLiquid, m_a.cVapor);
            const double need = c * std::fabs(next - m_t);
            if (contact >= need) {
                q = need;
                m_t = next;
                if (next != m_bath)
                    m_latentLeft = latentAt(next);
            } else {
                q = contact;
                m_t += m_dir * q / c;
            }
        }
        m_heat += m_dir * q;
        m_last = q;
    }

    double heat() const { return m_heat; }     // taken in since the start, cal
    double lastTick() const { return m_last; } // passed in the last tick, cal

private:
    double latentAt(double point) const
    {
        return m_a.mass * double(point == m_a.melt ? m_a.latentMelt : m_a.latentVapor);
    }

    Body m_a;
    double m_bath, m_perKelvin, m_t;
    int m_dir;
    double m_latentLeft = 0, m_heat = 0, m_last = 0;
};

// Compares a bath run's rows, every `every`-th and the last, with the same
// run worked out by BathExchange: A's temperature within the heat of 1 % of
// what it has taken in, two float steps and one tick (the table's
// temperature lags its heat by up to a float step, and a move of many float
// steps keeps the exchange law's rounding), the bath's entropy −4.184·Q/TB
// with that heat, and A's own, off its plateaus, that of the temperature it
// shows. Returns the number of rows compared.
int expectTheBathBalanceAlongTheRun(const std::vector<Sample> &rows, const Inputs &in, std::size_t every)
{
    const Body &a = in.a;
    const double tb = in.b.t0;
    BathExchange hand(a, tb, in.area, in.dt);
    const HeatBalance balance(a, tb);
    int compared = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        hand.tick();
        if (i % every != 0 && i + 1 != rows.size())
            continue;
        const Sample &s = rows[i];
        const double q = hand.heat();
        const double slack = 0.01 * std::fabs(q) + 2 * floatStepHeat(a, s.ta) + hand.lastTick();
        const double low = temperatureWithHeat(a, q - slack), high = temperatureWithHeat(a, q + slack);
        EXPECT_TRUE(low <= s.ta && s.ta <= high)
            << "row " << i + 1 << " at " << s.time << " s: " << s.ta << " K, by hand " << low << " to " << high << " K";
        EXPECT_NEAR(s.sb, -4.184 * q / tb, 4.184 * slack / tb + 1e-6 * std::fabs(s.sb)) << "row " << i + 1;
        if (s.ta != a.melt && s.ta != a.vapor) {
            const double sa = balance.entropyTo(s.ta);
            EXPECT_NEAR(s.sa, sa, 1e-3 * std::fabs(sa) + 4.184 * 2 * floatStepHeat(a, s.ta) / s.ta + 1e-6)
                << "row " << i + 1;
        }
        ++compared;
    }
    return compared;
}

} // namespace

// A heavy A's move in a tick may be only a few float steps of its
// temperature: one step of 100 kg of water at 300 K is 3 cal, of 100 kg of
// copper 0.28 cal, the size of a tick's heat. A and B still exchange exactly
// the contact's heat, (area/R_A)·ΔT a second, so the light body's plateau
// lasts m·L·R_A/(area·ΔT); the tick in which they meet passes exactly the
// heat that brings them to one temperature, and no body stepping onto a
// plateau passes its partner. Each row runs at 0.02, 0.1 and 1 s, and with
// A and B swapped (the light A given the heavy one's R, for the same
// contact).
TEST(ThermoEndStates, AHeavyAPassesTheContactsHeatNotWholeFloatStepsOfItsTemperature)
{
    const Medium &aluminium = kMedia[1];
    const Body tank = body(water, 300, 1e5f);
    const Body ice = body(water, 273.15f, 10);
    struct Case {
        const char *what;
        Body a, b;
        float area;
        double seconds = 0; // the whole run at 0.02 s by hand; 0: not checked
    };
    const Case cases[] = {
        // The contact passes (2.5/4)·26.85 = 16.78 cal/s: melting 798.5 cal
        // takes 47.6 s, warming the water to 0.01 K of the tank
        // (10/0.625)·ln(2,684) = 126.3 s more.
        {"ice in a tank, 2.5 m²", tank, ice, 2.5f, 173.9},
        // 119.0, 59.5, 39.7, 34.0 and 26.4 s of melting.
        {"ice in a tank, 1 m²", tank, ice, 1},
        {"ice in a tank, 2 m²", tank, ice, 2},
        {"ice in a tank, 3 m²", tank, ice, 3},
        {"ice in a tank, 3.5 m²", tank, ice, 3.5f},
        {"ice in a tank, 4.5 m²", tank, ice, 4.5f},
        // (0.0002/0.0025974)·26.8 = 2.064 cal/s: 386.8 s of melting, then
        // 129.9·ln(2,676) = 1,024.9 s.
        {"ice against 100 kg of copper", body(copper, 300, 1e5f), ice, 0.0002f, 1411.7},
        // The lead needs 0.0035·1,143 = 4.0 cal to reach the steam, and ends
        // there below its boiling point of 2022 K.
        {"lead against steam", body(water, 2015, 1e5f), body(lead, 872, 0.1f), 1},
        // The copper's boiling point lies 0.02 K above the water: it closes
        // 76.03 K to 0.01 K with a time constant of 1.8 s, in 16.1 s.
        {"copper below its boiling point", body(water, 2834.98f, 37185.8f), body(copper, 2758.95f, 0.62154f),
         0.126761f, 16.1},
        // Tf = (24200·300 + 0.092·350)/24200.092 = 300.00019 K, S_A =
        // +0.06415, S_B = −0.05934 J/K, in one tick.
        {"1 g of copper against 100 kg of aluminium", body(aluminium, 300, 1e5f), body(copper, 350, 1), 0.15f},
        {"0.1 g of copper against 100 kg of aluminium", body(aluminium, 300, 1e5f), body(copper, 350, 0.1f), 0.15f},
        {"1 g of copper against 100 kg of water", tank, body(copper, 350, 1), 1},
        // Tf = 300.00072 K, +0.024406 and −0.022573 J/K.
        {"1 g of lead against 10 kg of aluminium", body(aluminium, 300, 1e4f), body(lead, 350, 1), 0.15f},
        {"1 g of lead against 100 kg of copper", body(copper, 300, 1e5f), body(lead, 350, 1), 0.15f},
    };
    const double J = 4.184;
    for (const Case &c : cases) {
        for (const bool swapped : {false, true}) {
            for (const float dt : {0.02f, 0.1f, 1.0f}) {
                SCOPED_TRACE(std::string(c.what) + (swapped ? ", swapped" : "") + ", dt " + num::strSingle(dt));
                Inputs in = finiteRun(c.a, c.b, dt);
                in.area = c.area;
                if (swapped) {
                    std::swap(in.a, in.b);
                    in.a.resistance = c.a.resistance;
                }
                ExchangeRun run;
                run.start(in.a.t0, in.b.t0);
                const double side = in.b.t0 > in.a.t0 ? 1 : -1;
                Ending ending = Ending::Running;
                double past = 0; // the farthest B went past A (or A past B), K
                while (ending == Ending::Running) {
                    ending = run.tick(in).ending;
                    past = std::max(past, side * (double(run.state().temp1) - double(run.state().temp2)));
                }
                EXPECT_LE(past, 0.01);
                EXPECT_EQ(ending, Ending::Converged);
                const State &end = run.state();
                const double tf = equilibrium(in.a, in.b);
                EXPECT_NEAR(end.temp1, tf, 0.02);
                EXPECT_NEAR(end.temp2, tf, 0.02);

                // m·C·ln(Tf/T0) and L/T at each point passed, within 1 % and
                // the last stretch the stop rule leaves.
                auto lastStretch = [tf, J](const Body &b, float t) {
                    return J * b.mass * phaseCapacity(t, b.melt, b.vapor, b.cSolid, b.cLiquid, b.cVapor) *
                           std::fabs(double(t) - tf) / tf;
                };
                const double sa = HeatBalance(in.a).entropyTo(tf), sb = HeatBalance(in.b).entropyTo(tf);
                EXPECT_NEAR(end.sa, sa, 0.01 * std::fabs(sa) + lastStretch(in.a, end.temp1));
                EXPECT_NEAR(end.sb, sb, 0.01 * std::fabs(sb) + lastStretch(in.b, end.temp2));

                // The heat A gives off is the heat B takes in (to the float
                // rounding of the plateau's m·L): each shows it to within one
                // float step of its temperature, and holds the rest in
                // reserve.
                const double heatA = HeatBalance(in.a).heatTo(end.temp1) + end.restA;
                const double heatB = HeatBalance(in.b).heatTo(end.temp2) + end.restB;
                EXPECT_NEAR(heatA, -heatB, 1e-7 * std::fabs(heatB));
                EXPECT_LE(std::fabs(end.restA), floatStepHeat(in.a, end.temp1));
                EXPECT_LE(std::fabs(end.restB), floatStepHeat(in.b, end.temp2));

                // The light body's plateau: its partner stands where giving
                // the heat that brought the light body to the point left it.
                const Body &light = swapped ? in.a : in.b;
                const Body &heavy = swapped ? in.b : in.a;
                const float points[] = {light.melt, light.vapor};
                for (const float point : points) {
                    const bool crossed = (light.t0 <= point && tf > point) || (light.t0 >= point && tf < point);
                    if (!crossed || dt > 0.1f)
                        continue;
                    const double latent = light.mass * (point == light.melt ? light.latentMelt : light.latentVapor);
                    const double partner = temperatureWithHeat(heavy, -heatToPoint(light, point));
                    const double capacity = heavy.mass * phaseCapacity(float(partner), heavy.melt, heavy.vapor,
                                                                       heavy.cSolid, heavy.cLiquid, heavy.cVapor);
                    const double hand =
                        plateauSeconds(latent, capacity, partner, point, double(in.area) / in.a.resistance);
                    EXPECT_NEAR(secondsAt(run.rows(), swapped, point, dt), hand, 0.02 * hand) << "at " << point;
                }
                if (c.seconds > 0 && dt < 0.1f) {
                    EXPECT_NEAR(double(run.rows().size()) * dt, c.seconds, 0.02 * c.seconds);
                }
            }
        }
    }
}

// On its own plateau a heavy A passes the contact's heat too, not whole
// float steps of its accumulator: 100 kg of ice at its melting point with
// 7.9e6 cal melted (a float step of the accumulator is 0.5 cal) against
// 100 kg of water at 300 K through 2.5 m², 0.1 s a tick. The water closes
// its gap at g·dt/(m·C) = 6.25e-7 a tick, so 1,000 ticks pass
// 1e5·26.85·(1 − (1 − 6.25e-7)^1000) = 1,677.6 cal, 1.68 cal a tick, where
// whole steps of the accumulator would pass 1.5. Against a 300 K bath the
// gap stays, and 1,000 ticks pass 1,000·0.1·(2.5/4)·26.85 = 1,678.1 cal,
// which the bath gives off at 300 K.
TEST(ThermoEndStates, AHeavyAOnItsPlateauPassesTheContactsHeat)
{
    for (const bool finite : {true, false}) {
        SCOPED_TRACE(finite ? "against 100 kg of water" : "against the bath");
        Inputs in = finiteRun(body(water, 273.15f, 1e5f), body(water, 300, 1e5f), 0.1f);
        in.finite = finite;
        in.area = 2.5f;
        ExchangeRun run;
        run.start(in.a.t0, in.b.t0);
        ASSERT_EQ(run.tick(in).ending, Ending::Running);
        State &s = run.state();
        ASSERT_EQ(s.dq2Side, 1); // melting
        s.dq2 = 7.9e6f;
        const State before = s;
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(run.tick(in).ending, Ending::Running);
        const double capacityB = 1e5;
        const double gap = 300.0 - double(273.15f);
        const double perTick = 0.1 * 2.5 / 4;
        const double hand =
            finite ? capacityB * gap * (1 - std::pow(1 - perTick / capacityB, 1000)) : 1000 * perTick * gap;
        const double melted = double(s.dq2) - before.dq2 + (s.restA - before.restA);
        EXPECT_NEAR(melted, hand, 1e-4 * hand);
        EXPECT_EQ(s.temp1, 273.15f);
        if (finite) {
            // The water gave off what the ice took in.
            const HeatBalance water(in.b);
            const double given = water.heatTo(before.temp2) + before.restB - water.heatTo(s.temp2) - s.restB;
            EXPECT_NEAR(given, melted, 1e-6 * hand);
        } else {
            EXPECT_EQ(s.temp2, 300.0f);
            EXPECT_NEAR(s.sb - before.sb, -4.184 * melted / 300, 1e-6 * std::fabs(s.sb - before.sb));
        }
    }
}

// Against the bath, too, a heavy A's move of a few float steps takes the
// contact's heat: a litre of water at 300 K in a 330 K bath through the
// default 0.15 m² moves 3.7 float steps of 3.05e-5 K a 0.1 s tick, which
// whole steps would round the same way for thousands of ticks. A of a fixed
// capacity C follows TA(t) = TB + (TA0 − TB)·e^(−t/τ), τ = R·C·m/area; it
// takes in Q = m·C·(TA − TA0), so S_A = 4.184·m·C·ln(TA/TA0) and the bath's
// entropy is −4.184·Q/TB. Each run, at 0.02, 0.1 and 1 s, is checked at its
// row nearest 1,000 s: within 0.5 % of the rise, each entropy within 1 %.
TEST(ThermoEndStates, AHeavyBodyInABathTakesTheContactsHeat)
{
    const Medium &aluminium = kMedia[1];
    struct Case {
        const char *what;
        Body a;
        float bath, area;
    };
    const Case cases[] = {
        // τ = 4·1·1,000/0.15 = 26,667 s: at 1,000 s 301.1042 K, S_A
        // +15.371, the bath −13.9995 J/K.
        {"1 kg of water", body(water, 300, 1000), 330, 0.15f},
        // τ = 133,333 s: 300.2242 K, +15.625 and −14.210 J/K.
        {"5 kg of water", body(water, 300, 5000), 330, 0.15f},
        // τ = 4·1e5/2.5 = 160,000 s: 300.1869 K, +260.60 and −236.99 J/K.
        {"100 kg of water through 2.5 m²", body(water, 300, 1e5f), 330, 2.5f},
        // τ = 266,667 s: 349.8129 K, −22.378 and +26.101 J/K.
        {"10 kg of water cooling into a 300 K bath", body(water, 350, 1e4f), 300, 0.15f},
        // τ = 0.0045455·0.242·1e5/0.01 = 11,000 s: 302.6070 K, +876.07 and
        // −799.88 J/K.
        {"100 kg of aluminium through 0.01 m²", body(aluminium, 300, 1e5f), 330, 0.01f},
        // The default run's 2 g, τ = 53.3 s: it meets the bath at about
        // 53.3·ln(3,000) = 427 s, its last row the one nearest 1,000 s.
        {"2 g of water, the control", body(water, 300, 2), 330, 0.15f},
    };
    for (const Case &c : cases) {
        for (const float dt : {0.02f, 0.1f, 1.0f}) {
            SCOPED_TRACE(std::string(c.what) + ", dt " + num::strSingle(dt));
            Inputs in = bathRun(c.a, c.bath);
            in.area = c.area;
            in.dt = dt;
            ExchangeRun run;
            run.start(in.a.t0, in.b.t0);
            Ending ending = Ending::Running;
            while (ending == Ending::Running && run.state().time < 1000)
                ending = run.tick(in).ending;
            ASSERT_NE(ending, Ending::Stalled);
            const std::vector<Sample> &rows = run.rows();
            ASSERT_GE(rows.size(), 2u);
            const Sample &last = rows.back(), &before = rows[rows.size() - 2];
            const Sample &s = std::fabs(before.time - 1000) < std::fabs(last.time - 1000) ? before : last;

            const Body &a = c.a;
            const double m = a.mass, capacity = phaseCapacity(a.t0, a.melt, a.vapor, a.cSolid, a.cLiquid, a.cVapor);
            const double tau = a.resistance * capacity * m / c.area;
            const double t0 = a.t0, tb = c.bath;
            const double hand = tb + (t0 - tb) * std::exp(-double(s.time) / tau);
            EXPECT_NEAR(s.ta, hand, 0.005 * std::fabs(hand - t0)) << "at " << s.time << " s";
            const double sa = 4.184 * m * capacity * std::log(hand / t0);
            const double sb = -4.184 * m * capacity * (hand - t0) / tb;
            EXPECT_NEAR(s.sa, sa, 0.01 * std::fabs(sa));
            EXPECT_NEAR(s.sb, sb, 0.01 * std::fabs(sb));
        }
    }
}

// A metal's R of a few thousandths gives a small piece over a large contact
// a time constant far below one tick: 2 g of copper through 0.15 m² has
// τ = 0.0025974·0.092·2/0.15 = 0.0032 s. A tick passes no more heat than
// brings the two sides to one temperature, and passes a plateau's latent
// heat whole, so each run ends at its hand balance in a tick or a few, at
// the finest step as at the coarsest.
TEST(ThermoEndStates, AFastMetalMeetsItsPartnerInATickOrAFew)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *what;
        Inputs in;
        std::size_t rows[3];      // at 0.02 s, 0.1 s, 1 s
        double tf, sa, sb;        // K, J/K by hand
        double dq, dq2, dq3, dq4; // latent heat the accumulators hold at the end, cal; NaN: not checked
    };
    const Case cases[] = {
        // 4.184·0.184·ln(50/400) = −1.60087 J/K; the bath takes in
        // 0.184·350 = 64.4 cal at 50 K, +5.38899 J/K.
        {"copper into the default bath", bathRun(body(copper, 400, 2), 50), {1, 1, 1}, 50, -1.60087, 5.38899, 0, 0, nan,
         nan},
        // (0.184·400 + 5.05·50)/5.234 = 62.3042 K; 4.184·0.184·ln(Tf/400)
        // = −1.43150, 4.184·5.05·ln(Tf/50) = +4.64854 J/K.
        {"copper against ice", finiteRun(body(copper, 400, 2), body(water, 50, 10), 1), {1, 1, 1}, 62.3042, -1.43150,
         4.64854, 0, 0, 0, 0},
        // 200 g of copper at 1000 K warms 10 g of ice at 250 K, melts it
        // (798.47 cal), warms the water and boils it away (5,981.39 cal):
        // 18.4·(1000 − T) = 7,896.77 + 4.97·(T − 373.15) at 528.7885 K;
        // −49.0527 and +101.4706 J/K. 200 g of copper has τ = 0.32 s: the
        // melting takes 0.02 s, the boiling τ·ln(522.9/197.9) = 0.31 s and
        // the vapour's last 198 K ln(19,800)/(3.14·(1 + 18.4/4.97)) =
        // 0.67 s, about 1 s in all; a 1 s tick does it all at once.
        {"copper melts ice and boils it away", finiteRun(body(copper, 1000, 200), body(water, 250, 10), 1),
         {46, 4, 1},
         528.7885, -49.0527, 101.4706, 0, 0, 5981.39, 798.47},
        // Liquid copper at 1400 K in a 300 K bath lands on 1356 K, freezes
        // (98.056 cal) and lands on the bath: 4.184·[0.184·ln(1356/1400) −
        // 98.056/1356 + 0.184·ln(300/1356)] = −1.48848 J/K; the bath takes in
        // 300.456 cal at 300 K, +4.19036 J/K.
        {"liquid copper freezing in a bath", bathRun(body(copper, 1400, 2), 300), {3, 3, 3}, 300, -1.48848, 4.19036, 0,
         98.056, nan, nan},
    };
    const float steps[] = {0.02f, 0.1f, 1.0f};
    for (const Case &c : cases) {
        for (int k = 0; k < 3; ++k) {
            const float dt = steps[k];
            SCOPED_TRACE(std::string(c.what) + ", dt " + num::strSingle(dt));
            Inputs in = c.in;
            in.dt = dt;
            ExchangeRun run;
            run.start(in.a.t0, in.b.t0);
            const double side = in.b.t0 > in.a.t0 ? 1 : -1;
            Ending ending = Ending::Running;
            while (ending == Ending::Running) {
                ending = run.tick(in).ending;
                // Never past the partner or the bath.
                ASSERT_GE(side * (double(run.state().temp2) - double(run.state().temp1)), 0);
            }
            ASSERT_EQ(ending, Ending::Converged);
            EXPECT_EQ(endingNote(ending, in, run.rowCap()), "");
            EXPECT_EQ(run.rows().size(), c.rows[k]);
            const State &end = run.state();
            EXPECT_NEAR(end.temp1, c.tf, 0.01);
            EXPECT_NEAR(end.temp2, c.tf, 0.01);
            EXPECT_NEAR(end.sa, c.sa, 0.01);
            EXPECT_NEAR(end.sb, c.sb, 0.01);
            const double held[] = {end.dq, end.dq2, end.dq3, end.dq4};
            const double expected[] = {c.dq, c.dq2, c.dq3, c.dq4};
            for (int i = 0; i < 4; ++i)
                if (!std::isnan(expected[i])) {
                    EXPECT_NEAR(held[i], expected[i], 0.05) << "accumulator " << i;
                }
        }
    }
}

// A few hundred random runs of every medium through contact areas from
// 1e-4 to 1000 m², a quarter of the bodies starting on a phase point. Half
// set a heavy finite body against a light one, either way round, their heat
// capacities 10 to 1e6 apart, most of them across one of the light body's
// phase points; the others take any two bodies from 0.1 g to a kilogram,
// against a finite B or a bath, with the bath's or B's "To:" typed anew
// part-way through in most of them. No run
// stops short for want of a step that shows, and every run that does not
// reach the row limit meets: two finite bodies at the heat balance worked
// out above (B's "To:" does not change B's heat), a body in a bath at the
// bath's last temperature, with the entropy of the state it ends in,
// whichever way its heat went in between. Two finite bodies left alone
// also end with the entropies of the balance, the heat one gave off in the
// other, neither past the other in any row, and each plateau of more than
// a few ticks lasting as long as the contact takes to pass its latent heat.
TEST(ThermoEndStates, RandomRunsEndAtTheirHeatBalance)
{
    constexpr std::size_t kRandomRows = 20'000;
    std::mt19937 random(20261215);
    auto uniform = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto logUniform = [&uniform](double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); };
    auto anyMedium = [&random]() -> const Medium & {
        return kMedia[std::size_t(std::uniform_int_distribution<int>(0, 3)(random))];
    };
    auto anyBody = [&](const Medium &m, double mass) {
        Body b = body(m, float(uniform(5, 1000)), float(mass));
        if (uniform(0, 1) < 0.25)
            b.t0 = uniform(0, 1) < 0.5 ? b.melt : b.vapor;
        // Water's box is disabled in the window; for a metal it is ticked or not.
        b.variable = m.debye.has_value() && uniform(0, 1) < 0.5;
        return b;
    };
    auto capacity = [](const Body &b, float t) {
        return double(b.mass) * phaseCapacity(t, b.melt, b.vapor, b.cSolid, b.cLiquid, b.cVapor);
    };
    int checked = 0, heavyChecked = 0, plateaus = 0;
    for (int i = 0; i < 400; ++i) {
        // Half of the runs set a heavy body against a light one (0.1 to
        // 10 g), either way round; the others take any two bodies from
        // 0.1 g to a kilogram.
        const int pairing = std::uniform_int_distribution<int>(0, 3)(random);
        Body a, b;
        if (pairing < 2) {
            Body light = anyBody(anyMedium(), logUniform(0.1, 10));
            const Medium &heavyMedium = anyMedium();
            Body heavy = anyBody(heavyMedium, 1);
            // Most of them across one of the light body's phase points from
            // it, so that it passes a plateau on its way.
            const float point = uniform(0, 1) < 0.5 ? light.melt : light.vapor;
            if (heavy.t0 != heavy.melt && heavy.t0 != heavy.vapor && uniform(0, 1) < 0.75) {
                const bool above = light.t0 < point || (light.t0 == point && uniform(0, 1) < 0.5);
                heavy.t0 = float(above ? point + uniform(5, 300) : point * uniform(0.1, 0.98));
            }
            heavy.mass = float(logUniform(10, 1e6) * capacity(light, light.t0) / capacity(heavy, heavy.t0));
            a = pairing == 0 ? heavy : light;
            b = pairing == 0 ? light : heavy;
        } else {
            a = anyBody(anyMedium(), logUniform(0.1, 1e3));
            b = anyBody(anyMedium(), logUniform(0.1, 1e3));
        }
        const bool finite = pairing < 2 || uniform(0, 1) < 0.5;
        const float area = float(logUniform(1e-4, 1e3));
        const bool edited = pairing >= 2 && uniform(0, 1) < 0.6;
        const float editAt = edited ? float(uniform(1, 2000)) : 0;
        const float typed = float(uniform(5, 1000));
        const double tf = finite ? equilibrium(a, b) : 0;
        std::size_t rowsAt1s = 0;
        for (const float dt : {1.0f, 0.1f}) {
            // A run of ten times as many ticks as the 1 s run's would stop
            // at the row limit.
            if (dt < 1 && rowsAt1s > kRandomRows / 10)
                continue;
            Inputs in = finiteRun(a, b, dt);
            in.finite = finite;
            in.area = area;
            ExchangeRun run(kRandomRows);
            run.start(a.t0, b.t0);
            const double side = b.t0 > a.t0 ? 1 : -1;
            double past = 0; // the farthest either finite body went past the other, K
            Ending ending = Ending::Running;
            while (ending == Ending::Running) {
                if (edited && run.state().time >= editAt)
                    in.b.t0 = typed;
                ending = run.tick(in).ending;
                past = std::max(past, side * (double(run.state().temp1) - double(run.state().temp2)));
            }
            rowsAt1s = run.rows().size();
            if (ending == Ending::RowCap)
                continue;
            const double end = finite ? tf : in.b.t0;
            SCOPED_TRACE(::testing::Message()
                         << "run " << i << ", dt " << dt << ": A " << a.t0 << " K, " << a.mass << " g, cSolid "
                         << a.cSolid << (a.variable ? " Debye" : "") << "; B " << b.t0 << " K, " << b.mass
                         << " g, cSolid " << b.cSolid << (b.variable ? " Debye" : "") << (finite ? "" : " bath")
                         << "; area " << area << "; typed " << (edited ? typed : 0) << " K at " << editAt
                         << " s (0: none); end " << end << " K");
            ASSERT_EQ(ending, Ending::Converged);
            if (!finite && !edited && !a.variable)
                expectTheBathBalanceAlongTheRun(run.rows(), in, 50);
            const State &s = run.state();
            EXPECT_NEAR(s.temp1, end, 0.05);
            EXPECT_NEAR(s.temp2, end, 0.05);
            auto nearAPoint = [](const Body &x, double t) {
                return std::fabs(t - x.melt) < 0.05 || std::fabs(t - x.vapor) < 0.05;
            };
            if (!finite && !a.variable && !nearAPoint(a, s.temp1)) {
                EXPECT_NEAR(s.sa, HeatBalance(a, b.t0).entropyTo(s.temp1), 0.01 + 1e-6 * std::fabs(s.sa));
            }
            ++checked;
            heavyChecked += finite && pairing < 2;
            if (!finite || edited)
                continue;

            EXPECT_LE(past, 0.01);
            if (a.variable || b.variable || nearAPoint(a, tf) || nearAPoint(b, tf))
                continue;
            // m·C·ln(Tf/T0) and m·L/T over each body's way to the balance,
            // within 1 % and the last stretch the stop rule leaves.
            auto lastStretch = [tf, &capacity](const Body &x, float t) {
                return 4.184 * capacity(x, t) * std::fabs(double(t) - tf) / tf;
            };
            const double sa = HeatBalance(a).entropyTo(tf), sb = HeatBalance(b).entropyTo(tf);
            EXPECT_NEAR(s.sa, sa, 0.01 * std::fabs(sa) + lastStretch(a, s.temp1) + 1e-9);
            EXPECT_NEAR(s.sb, sb, 0.01 * std::fabs(sb) + lastStretch(b, s.temp2) + 1e-9);
            const double heatA = HeatBalance(a).heatTo(s.temp1) + s.restA;
            const double heatB = HeatBalance(b).heatTo(s.temp2) + s.restB;
            EXPECT_NEAR(heatA, -heatB, 1e-7 * std::fabs(heatB) + 1e-9);

            // Each plateau passed, where the partner keeps one phase all the
            // while and changes by less than a fiftieth of its gap a tick.
            const double g = double(area) / a.resistance;
            for (const bool onA : {true, false}) {
                const Body &body = onA ? a : b;
                const Body &partner = onA ? b : a;
                for (const float point : {body.melt, body.vapor}) {
                    if (!((body.t0 <= point && tf > point) || (body.t0 >= point && tf < point)))
                        continue;
                    const double heat = heatToPoint(body, point);
                    const double latent = body.mass * (point == body.melt ? body.latentMelt : body.latentVapor);
                    const double from = temperatureWithHeat(partner, -heat);
                    const double to = temperatureWithHeat(partner, -heat - (tf > point ? latent : -latent));
                    const double c = capacity(partner, float(from));
                    auto between = [from, to](double p) {
                        return std::min(from, to) - 0.05 <= p && p <= std::max(from, to) + 0.05;
                    };
                    if (between(partner.melt) || between(partner.vapor) || c / g < 50 * dt)
                        continue;
                    const double hand = plateauSeconds(latent, c, from, point, g);
                    if (hand < 20 * dt)
                        continue;
                    EXPECT_NEAR(secondsAt(run.rows(), onA, point, dt), hand, 0.02 * hand + 2 * dt)
                        << (onA ? "A" : "B") << " at " << point << " K, partner from " << from << " to " << to;
                    ++plateaus;
                }
            }
        }
    }
    // Most runs end within the row limit, a heavy body against a light one
    // among them, and many pass a plateau on the way.
    EXPECT_GT(checked, 300);
    EXPECT_GT(heavyChecked, 50);
    EXPECT_GT(plateaus, 30);
}

// Random heavy bodies against the bath: a kilogram to 100 kg of any medium,
// warming or cooling, from 5 to 1,000 K, a quarter of them starting on a
// phase point, through contact areas from 1e-4 to 1,000 m² at 0.02, 0.1 or
// 1 s a tick. A sixth of them start by moving half a float step to 64 float
// steps a tick, moves that whole steps would round. Along the whole run, up
// to 5,000 rows, each run's temperature and entropies follow the heat
// balance worked out apart from the model; no run stalls, and a run that
// ends meets the bath.
TEST(ThermoEndStates, RandomHeavyBodiesInABathFollowTheirHeatBalance)
{
    constexpr std::size_t kRows = 5'000;
    std::mt19937 random(20261216);
    auto uniform = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto logUniform = [&uniform](double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); };
    const float steps[] = {0.02f, 0.1f, 1.0f};
    int fewSteps = 0, met = 0, crossed = 0;
    for (int i = 0; i < 150; ++i) {
        const Medium &medium = kMedia[std::size_t(std::uniform_int_distribution<int>(0, 3)(random))];
        Body a = body(medium, float(uniform(5, 1000)), float(logUniform(1e3, 1e5)));
        if (uniform(0, 1) < 0.25)
            a.t0 = uniform(0, 1) < 0.5 ? a.melt : a.vapor;
        Inputs in = bathRun(a, float(uniform(5, 1000)));
        in.area = float(logUniform(1e-4, 1e3));
        in.dt = steps[std::uniform_int_distribution<int>(0, 2)(random)];
        SCOPED_TRACE(::testing::Message() << "run " << i << ": " << medium.name << " " << a.mass << " g at " << a.t0
                                          << " K, bath " << in.b.t0 << " K, area " << in.area << ", dt " << in.dt);
        ExchangeRun run(kRows);
        const Ending ending = runToEnd(run, in).ending;
        ASSERT_TRUE(ending == Ending::Converged || ending == Ending::RowCap) << int(ending);
        expectTheBathBalanceAlongTheRun(run.rows(), in, 25);
        if (ending == Ending::Converged) {
            EXPECT_NEAR(run.state().temp1, in.b.t0, 0.01);
            ++met;
        }
        // The first tick's move in float steps of A's temperature.
        const double move = double(in.dt) * in.area / a.resistance * std::fabs(in.b.t0 - a.t0) /
                            floatStepHeat(a, a.t0);
        fewSteps += move >= 0.5 && move < 64;
        const double low = std::min(a.t0, in.b.t0), high = std::max(a.t0, in.b.t0);
        crossed += (low < a.melt && a.melt < high) || (low < a.vapor && a.vapor < high);
    }
    EXPECT_GT(fewSteps, 20);
    EXPECT_GT(met, 20);
    EXPECT_GT(crossed, 40);
}

// The integrals of the Debye function give its heat and entropy: their
// slopes are D(t) and D(t)/t, from far below Θ to far above it.
TEST(ThermoEndStates, DebyeIntegralsHaveTheFunctionAsSlope)
{
    for (const double t : {0.005, 0.02, 0.1, 0.3, 1.0, 3.0}) {
        SCOPED_TRACE(t);
        const double h = 1e-4 * t;
        EXPECT_NEAR((debyeEnergy(t + h) - debyeEnergy(t - h)) / (2 * h), debyeFunction(t), 1e-6 * debyeFunction(t) + 1e-12);
        EXPECT_NEAR((debyeEntropy(t + h) - debyeEntropy(t - h)) / (2 * h), debyeFunction(t) / t,
                    1e-6 * debyeFunction(t) / t + 1e-12);
    }
    // Both start from 0: (π⁴/5)·t⁴ and (4π⁴/15)·t³ far below Θ.
    const double pi4 = std::pow(std::acos(-1.0), 4);
    EXPECT_NEAR(debyeEnergy(0.01), pi4 / 5 * 1e-8, 1e-14);
    EXPECT_NEAR(debyeEntropy(0.01), 4 * pi4 / 15 * 1e-6, 1e-12);
    EXPECT_EQ(debyeEnergy(0), 0);
    EXPECT_EQ(debyeEntropy(-1), 0);
}

TEST(ThermoExchange, EveryRunEnds)
{
    struct Case {
        const char *what;
        void (*edit)(Inputs &);
        Ending ending;
        long rows; // -1: some rows before the end
    };
    const Case cases[] = {
        {"no contact area", [](Inputs &in) { in.area = 0; }, Ending::Invalid, 0},
        {"negative contact area", [](Inputs &in) { in.area = -1; }, Ending::Invalid, 0},
        {"no mass", [](Inputs &in) { in.a.mass = 0; }, Ending::Invalid, 0},
        {"negative resistance", [](Inputs &in) { in.a.resistance = -4; }, Ending::Invalid, 0},
        {"zero capacity", [](Inputs &in) { in.a.cVapor = 0; }, Ending::Invalid, 0},
        {"start at 0 K", [](Inputs &in) { in.a.t0 = 0; }, Ending::Invalid, 0},
        {"bath below 0 K", [](Inputs &in) { in.b.t0 = -10; }, Ending::Invalid, 0},
        {"infinite start", [](Inputs &in) { in.a.t0 = std::numeric_limits<float>::infinity(); }, Ending::Invalid, 0},
        // No Debye temperature: the capacities as typed.
        {"Debye capacity at Θ = 0", [](Inputs &in) { in.a.variable = true; in.a.debye = 0; }, Ending::Converged, 4091},
        {"B without mass, finite", [](Inputs &in) { in.finite = true; in.b.mass = 0; }, Ending::Invalid, 0},
        // The bath's own constants do not matter while it is infinite.
        {"bath without mass", [](Inputs &in) { in.b.mass = 0; }, Ending::Converged, 4091},
        // A factor dt/τ above 1 carries no body past the bath or a phase
        // point: one step lands on the boiling point, one passes its latent
        // heat, one lands on the melting point, one passes that latent heat
        // and the last lands on the bath.
        {"huge contact area", [](Inputs &in) { in.area = 1e6f; }, Ending::Converged, 5},
        // The step is too small for float to move the temperature at all.
        {"tiny contact area", [](Inputs &in) { in.area = 1e-30f; }, Ending::Stalled, 0},
        // A Debye solid keeps what its temperature cannot show yet, but a
        // tick's heat that would take more ticks than a run has rows to show
        // moves nothing.
        {"tiny contact area, Debye solid",
         [](Inputs &in) {
             in.area = 1e-30f;
             in.a = body(kMedia[1], 4, 2);
             in.a.variable = true;
             in.b.t0 = 300;
         },
         Ending::Stalled, 0},
        // Two lead bodies whose last steps are below float's resolution at
        // 400 K (A's R typed as 35): the heat waits in reserve until it
        // shows, and they meet.
        {"lead against lead",
         [](Inputs &in) {
             in.finite = true;
             in.a = body(lead, 500, 10);
             in.a.resistance = 35;
             in.b = body(lead, 300, 10);
         },
         Ending::Converged, -1},
        // A run that would take ages stops at the row limit.
        {"slow run", [](Inputs &in) { in.a.resistance = 1e5f; }, Ending::RowCap, 500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Inputs in = defaults();
        c.edit(in);
        ExchangeRun run(c.ending == Ending::RowCap ? 500 : 100000);
        const RunResult r = runToEnd(run, in, 200000);
        EXPECT_EQ(r.ending, c.ending);
        if (c.rows >= 0)
            EXPECT_EQ(long(run.rows().size()), c.rows);
        else
            EXPECT_GT(run.rows().size(), 100u);
        for (const Sample &s : run.rows()) {
            ASSERT_TRUE(std::isfinite(s.ta) && std::isfinite(s.tb) && std::isfinite(s.sa) && std::isfinite(s.sb));
        }
    }
    // A temperature exactly at the boiling point takes the vapour's capacity
    // and steps like any other.
    Inputs at = defaults();
    at.a.t0 = 373.15f;
    ExchangeRun run;
    run.start(373.15f, 50);
    EXPECT_EQ(run.tick(at).ending, Ending::Running);
}

// A run that ends before the temperatures meet says why; one that meets or
// goes on says nothing.
TEST(ThermoExchange, EveryEarlyEndingSaysWhy)
{
    struct Case {
        const char *what;
        Ending ending;
        void (*edit)(Inputs &);
        std::size_t cap;
        const char *note;
    };
    const auto none = [](Inputs &) {};
    const Case cases[] = {
        {"met", Ending::Converged, none, 1'000'000, ""},
        {"going on", Ending::Running, none, 1'000'000, ""},
        {"stalled", Ending::Stalled, none, 1'000'000,
         "The run stopped: one time step is too small to change the temperatures."},
        {"row limit, bath", Ending::RowCap, none, 1'000'000,
         "The run stopped at 1,000,000 rows: A has not yet reached the bath's temperature."},
        {"row limit, finite", Ending::RowCap, [](Inputs &in) { in.finite = true; }, 12'345,
         "The run stopped at 12,345 rows: A and B have not yet reached one temperature."},
        {"row limit, small", Ending::RowCap, none, 500,
         "The run stopped at 500 rows: A has not yet reached the bath's temperature."},
        {"mass edited to 0", Ending::Invalid, [](Inputs &in) { in.a.mass = 0; }, 1'000'000,
         "An edit stopped the run. This must be a positive number:\r\nSystem A: m"},
        {"two edits", Ending::Invalid, [](Inputs &in) { in.a.mass = -2; in.area = 0; }, 1'000'000,
         "An edit stopped the run. These must be positive numbers:\r\nSystem A: m, Contact area"},
        // Every input positive, but R·C·m beyond float's range.
        {"time constant out of range", Ending::Invalid, [](Inputs &in) { in.a.mass = 1e30f; in.a.resistance = 1e30f; },
         1'000'000, "The run stopped: the inputs are too large or too small to work with."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Inputs in = defaults();
        c.edit(in);
        EXPECT_EQ(endingNote(c.ending, in, c.cap), c.note);
    }
    // The last case is one the first tick finds.
    Inputs huge = defaults();
    huge.a.mass = 1e30f;
    huge.a.resistance = 1e30f;
    ASSERT_TRUE(nonPositiveInputs(huge).empty());
    ExchangeRun run;
    run.start(400, 50);
    EXPECT_EQ(run.tick(huge).ending, Ending::Invalid);
}

TEST(ThermoExchange, StartNamesWhatMustBePositive)
{
    struct Case {
        const char *what;
        void (*edit)(Inputs &);
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"the defaults", [](Inputs &) {}, {}},
        {"no mass", [](Inputs &in) { in.a.mass = 0; }, {"System A: m"}},
        {"negative resistance and capacity", [](Inputs &in) { in.a.resistance = -4; in.a.cVapor = 0; },
         {"System A: R", "System A: C-Vapor"}},
        {"start at 0 K", [](Inputs &in) { in.a.t0 = 0; }, {"System A: To"}},
        {"bath below 0 K", [](Inputs &in) { in.b.t0 = -10; }, {"Heat Bath: To"}},
        {"too hot for a float", [](Inputs &in) { in.b.t0 = std::numeric_limits<float>::infinity(); }, {"Heat Bath: To"}},
        {"no contact area", [](Inputs &in) { in.area = 0; }, {"Contact area"}},
        // an infinite bath needs only its temperature
        {"bath without mass", [](Inputs &in) { in.b.mass = 0; in.b.cSolid = -1; }, {}},
        {"B without mass, finite", [](Inputs &in) { in.finite = true; in.b.mass = 0; in.b.cLiquid = -1; },
         {"System B: m", "System B: C-Liquid"}},
        // B takes in what A gives off: its resistance sets nothing.
        {"B without resistance, finite", [](Inputs &in) { in.finite = true; in.b.resistance = 0; }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Inputs in = defaults();
        c.edit(in);
        EXPECT_EQ(nonPositiveInputs(in), c.names);
    }
    EXPECT_EQ(nonPositiveMessage({"System A: m", "Contact area"}),
              "To start, these must be positive numbers:\r\nSystem A: m\r\nContact area");
}

// ---------------------------------------------------------------- media

TEST(ThermoPresets, TheMediaWriteTheirTexts)
{
    ASSERT_EQ(kMediumRows.size(), 5u);
    EXPECT_EQ(kMediumRows[4], "Custom");
    EXPECT_EQ(mediumForRow(kCustomRow), nullptr);
    EXPECT_EQ(mediumForRow(-1), nullptr);
    const Medium *al = mediumForRow(1);
    ASSERT_NE(al, nullptr);
    EXPECT_EQ(al->name, "Aluminum");
    const std::string_view written[] = {al->cSolid, al->latentMelt, al->cLiquid, al->latentVapor,
                                        al->cVapor, al->melt,       al->vapor,   al->resistance};
    const std::string_view expected[] = {"0.242", "92.79", "0.242", "2582", "0.242", "933.47", "2792", "0.0045455"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(written[i], expected[i]);
    EXPECT_EQ(al->debye, 380.0f);
    EXPECT_EQ(mediumForRow(2)->debye, 310.0f);
    EXPECT_EQ(mediumForRow(3)->debye, 86.0f);
    EXPECT_FALSE(water.debye.has_value());
    // Ice holds about half the heat of liquid water per kelvin.
    EXPECT_EQ(water.cSolid, "0.505");
    EXPECT_EQ(water.cLiquid, "1.0");
    EXPECT_FALSE(variableCapacityOffered(0));
    EXPECT_TRUE(variableCapacityOffered(4));
    EXPECT_EQ(diagramTitles(0).lower, "Heat Bath");
    EXPECT_EQ(diagramTitles(1).upper, "System A");
}

// A thermal resistance in K·m/W is 1/k of the conductivity k in W/(m·K):
// aluminium 220, copper 385, lead 35 (handbook 205–237, 385–401, 35), to
// five figures, the last one rounded; water's k of 0.6 makes 1.7, of the
// order of its kept 4. So the metals conduct, copper best. Copper boils at
// 2835 K (2562 ºC).
TEST(ThermoPresets, TheMetalsResistancesAreReciprocalConductivities)
{
    struct Case {
        int row;
        const char *name;
        double k;          // W/(m·K)
        const char *r;     // the text "R:" shows
        const char *vapor; // "Vapor Temp:", K
    };
    const Case cases[] = {{1, "Aluminum", 220, "0.0045455", "2792"},
                          {2, "Copper", 385, "0.0025974", "2835"},
                          {3, "Lead", 35, "0.028571", "2022"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Medium *m = mediumForRow(c.row);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->name, c.name);
        EXPECT_EQ(m->resistance, c.r);
        EXPECT_EQ(m->vapor, c.vapor);
        // 1/k to the last digit shown: within half a unit of it.
        const std::string_view r = m->resistance;
        const double lastDigit = std::pow(10.0, -double(r.size() - r.find('.') - 1));
        EXPECT_NEAR(num::val(r), 1 / c.k, 0.5 * lastDigit);
    }
    // Conduction, 1/R: copper > aluminium > lead > water.
    const double r[] = {num::val(kMedia[2].resistance), num::val(kMedia[1].resistance),
                        num::val(kMedia[3].resistance), num::val(kMedia[0].resistance)};
    EXPECT_TRUE(r[0] < r[1] && r[1] < r[2] && r[2] < r[3]);
    EXPECT_EQ(kMedia[0].resistance, "4");
}

// ---------------------------------------------------------------- graphs

TEST(ThermoGraphs, GridLinesSkipTheMiddleRow)
{
    using K = draw::Op::Kind;
    std::vector<double> rows;
    int verticals = 0;
    draw::Color color = 0;
    const draw::DrawList bg = canvasBackground();
    for (const draw::Op &op : bg) {
        if (op.kind == K::ForeColor)
            color = op.color;
        if (op.kind != K::DrawLine)
            continue;
        EXPECT_EQ(color, draw::rgb(212, 233, 255));
        if (op.b == op.d)
            rows.push_back(op.b);
        else
            ++verticals;
    }
    const std::vector<double> expected = {179, 149, 119, 89, 59, 29, -1, 239, 269, 299, 329, 359, 389, 419};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(verticals, 14); // x = 0 to 390
    ASSERT_GE(bg.size(), 2u);
    EXPECT_EQ(bg[bg.size() - 1].kind, K::DrawRect);
    EXPECT_EQ(bg[bg.size() - 2].color, draw::rgb(100, 100, 100));
}

TEST(ThermoGraphs, TemperatureLabelsFollowTheDotsScale)
{
    std::vector<std::string> labels;
    for (const draw::Op &op : pictureBackground(Graph::Temperature, 400, 50).ofKind(draw::Op::Kind::DrawString)) {
        labels.push_back(op.text);
        EXPECT_EQ(op.a, 5);
        EXPECT_EQ(op.b, 30.0 * double(labels.size()) - 2);
    }
    ASSERT_EQ(labels.size(), 13u);
    // The line at y = 29 stands for 400 − 350 × 29 / 415 K, the one at 389
    // for 400 − 350 × 389 / 415 K: what a dot drawn there means.
    EXPECT_EQ(labels[0], "375.5");
    EXPECT_EQ(labels[12], "71.9");
    for (int k = 1; k <= 13; ++k) {
        EXPECT_EQ(labelText(k, 50, 400), labelText(k, 400, 50)) << "either side may start hotter";
        EXPECT_EQ(labelText(k, 300, 300), "300");
    }
    EXPECT_TRUE(pictureBackground(Graph::Heating, 400, 50).ofKind(draw::Op::Kind::DrawString).empty());
}

TEST(ThermoGraphs, TheEntropyScaleHoldsBothCurvesAndLabelsItsLines)
{
    // Nothing to hold yet: 1 J/K a square, 0 on the middle line.
    EXPECT_EQ(entropyScale(0, 0), (EntropyScale{7, 1}));
    EXPECT_EQ(entropyLabelText(EntropyScale{}, 7), "0");
    EXPECT_EQ(EntropyScale{}.y(0), 209);

    // The default run ends with A at −25.9 and the bath at 151.3 J/K: 20 J/K
    // a square, 180 at the first line down to −60 at the thirteenth.
    ExchangeRun run;
    runToEnd(run, defaults());
    const EntropyScale scale = entropyScale(run.entropyLow(), run.entropyHigh());
    EXPECT_EQ(scale, (EntropyScale{10, 20}));
    const draw::DrawList pic = entropyPicture(scale, run.rows(), 750);
    std::vector<std::string> labels;
    for (const draw::Op &op : pic.ofKind(draw::Op::Kind::DrawString)) {
        labels.push_back(op.text);
        EXPECT_EQ(op.b, 30.0 * double(labels.size()) - 2);
    }
    const std::vector<std::string> expected = {"180", "160", "140", "120", "100", "80", "60",
                                               "40",  "20",  "0",   "-20", "-40", "-60"};
    EXPECT_EQ(labels, expected);
    // Every dot lies between the first and the thirteenth line; the lowest
    // and the highest are the table's last values.
    double top = 415, bottom = 0;
    for (const draw::Op &op : pic.ofKind(draw::Op::Kind::DrawOval)) {
        top = std::min(top, op.b);
        bottom = std::max(bottom, op.b);
    }
    EXPECT_GE(top, 29);
    EXPECT_LE(bottom, 389);
    EXPECT_NEAR(top, scale.y(run.rows().back().sb), 1e-4);
    EXPECT_NEAR(bottom, scale.y(run.rows().back().sa), 1e-4);
    // The many rows that share a pixel are drawn once.
    EXPECT_LT(pic.ofKind(draw::Op::Kind::DrawOval).size(), 2 * run.rows().size() / 2);

    // Small entropies get a fine scale, and the labels say so.
    const EntropyScale fine = entropyScale(-0.0003, 0.002);
    EXPECT_EQ(fine.step, 0.0002);
    EXPECT_EQ(entropyLabelText(fine, 1), "0.002");
    EXPECT_EQ(entropyLabelText(fine, 13), "-0.0004");
    EXPECT_TRUE(fine.holds(-0.0003) && fine.holds(0.002));

    // While the run goes on, the scale of the values so far only grows and
    // holds every one of them.
    EntropyScale shown;
    float low = 0, high = 0;
    int changes = 0; // the first leaves the scale of Start
    for (const Sample &s : run.rows()) {
        low = std::min({low, s.sa, s.sb});
        high = std::max({high, s.sa, s.sb});
        const EntropyScale next = entropyScale(low, high);
        ASSERT_TRUE(next.holds(s.sa) && next.holds(s.sb));
        if (next != shown && ++changes > 1) {
            ASSERT_GE(next.step, shown.step);
        }
        shown = next;
    }
    EXPECT_EQ(shown, scale);
}

TEST(ThermoGraphs, DotsOfTheFirstDefaultTick)
{
    using K = draw::Op::Kind;
    ExchangeRun run;
    run.start(400, 50);
    const Tick t = run.tick(defaults());
    draw::DrawList temp, entropy;
    temperatureDots(t.dots, temp);
    entropyDots(t.dots, EntropyScale{}, entropy);
    const auto ovals = temp.ofKind(K::DrawOval);
    const auto colors = temp.ofKind(K::ForeColor);
    ASSERT_EQ(ovals.size(), 2u);
    ASSERT_EQ(colors.size(), 2u);
    // System A started hotter: its dot first, dark blue, near the top.
    EXPECT_EQ(temp[0].kind, K::ForeColor);
    EXPECT_EQ(colors[0].color, kHotDot);
    EXPECT_NEAR(ovals[0].a, 0.1 / 750 * 415, 1e-6);
    EXPECT_NEAR(ovals[0].b, (400 - 398.6796) * 415 / 350, 1e-3);
    EXPECT_EQ(ovals[0].c, 2);
    EXPECT_EQ(colors[1].color, kColdDot);
    EXPECT_EQ(ovals[1].b, 415);
    // At 1 J/K a square, 0 on the middle line (y = 209): the bath gained
    // 1.3125 cal at 50 K, A gave it off near 399.3 K.
    const auto sOvals = entropy.ofKind(K::DrawOval);
    ASSERT_EQ(sOvals.size(), 2u);
    EXPECT_NEAR(sOvals[0].b, 209 + 30 * 4.184 * 1.3125 / 399.34, 1e-3);
    EXPECT_NEAR(sOvals[1].b, 209 - 30 * 4.184 * 1.3125 / 50, 1e-3);
    EXPECT_EQ(entropy.ofKind(K::ForeColor)[0].color, kEntropyDot);

    // Equal start temperatures have no scale: no temperature dots.
    Dots flat;
    flat.temperature = false;
    draw::DrawList none;
    temperatureDots(flat, none);
    EXPECT_TRUE(none.empty());
}

// The labels are written from the start temperatures, so a "To:" typed during
// the run leaves the dots on that scale: the default run with its bath raised
// to 400 K (A's own start) keeps drawing A as it warms back, against the
// labels of 400 K at the top and 50 K at the foot.
TEST(ThermoGraphs, DotsKeepTheStartScaleWhenToIsTypedMidRun)
{
    ExchangeRun run;
    Inputs in = defaults();
    run.start(in.a.t0, in.b.t0);
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(run.tick(in).ending, Ending::Running);
    for (const float typed : {400.0f, 300.0f}) {
        in.b.t0 = typed;
        const Tick t = run.tick(in);
        ASSERT_TRUE(t.recorded);
        EXPECT_TRUE(t.dots.temperature) << typed;
        EXPECT_TRUE(t.dots.aStartedHotter) << typed;
        EXPECT_NEAR(t.dots.yA, (400 - double(t.sample.ta)) * 415 / 350, 1e-3) << typed;
        EXPECT_NEAR(t.dots.yB, 415 - (double(t.sample.tb) - 50) * 415 / 350, 1e-3) << typed;
    }
}

// ---------------------------------------------------------------- heating curve

TEST(ThermoHeatingCurve, StagesOfTheDefaultRun)
{
    HeatingConstants c = iceWaterVapor();
    activationValues(c); // the solid's 1.05 cal/(g·K) of the activation
    HeatingState s;
    s.temperature = 255;
    const HeatingInputs in{3000, 10, 1, false};
    std::vector<std::size_t> dotsPerTick;
    std::vector<HeatingState> after;
    for (int i = 0; i < 1240; ++i) {
        dotsPerTick.push_back(heatingStep(s, c, in).dots.ofKind(draw::Op::Kind::DrawOval).size());
        after.push_back(s);
    }
    auto at = [&](int tick) { return after[size_t(tick - 1)]; };
    EXPECT_EQ(num::strSingle(at(1).temperature), "255.5714");
    EXPECT_NEAR(at(32).temperature, 273.286f, 0.001f);
    EXPECT_EQ(at(33).temperature, at(32).temperature); // the melting plateau
    EXPECT_EQ(at(165).temperature, at(32).temperature);
    EXPECT_EQ(at(166).heattomelt, 402000.0f);
    EXPECT_GT(at(166).temperature, at(32).temperature); // the first liquid step, same tick
    EXPECT_EQ(dotsPerTick[165], 2u);
    EXPECT_NEAR(at(332).temperature, 373.487f, 0.001f);
    EXPECT_EQ(at(332).heat, 996000.0f);
    EXPECT_EQ(at(1231).temperature, at(332).temperature); // the boiling plateau
    EXPECT_EQ(at(1232).heattovapor, 2700000.0f);
    EXPECT_NEAR(at(1232).temperature, 374.737f, 0.001f);
    EXPECT_NEAR(at(1233).temperature - at(1232).temperature, 1.25f, 1e-4f);

    // With the preset's 0.5 the solid warms by 1.2 K a tick.
    HeatingState p;
    p.temperature = 255;
    heatingStep(p, iceWaterVapor(), in);
    EXPECT_NEAR(p.temperature, 256.2f, 1e-4f);
}

TEST(ThermoHeatingCurve, RadiationLowersOnlyTheHeat)
{
    EXPECT_NEAR(radiatedHeat(255, 1, 10), 573.0f, 0.05f);
    HeatingConstants c = iceWaterVapor();
    activationValues(c);
    HeatingState s;
    s.temperature = 255;
    const HeatingTick t = heatingStep(s, c, HeatingInputs{3000, 10, 1, true});
    EXPECT_NEAR(s.heat, 2427.0f, 0.05f);
    EXPECT_NEAR(s.temperature, 255 + 3000 / 5250.0, 1e-4);
    const auto ovals = t.dots.ofKind(draw::Op::Kind::DrawOval);
    ASSERT_EQ(ovals.size(), 1u);
    EXPECT_NEAR(ovals[0].a, 2427.0 / 15000, 1e-5);
    EXPECT_EQ(ovals[0].c, 3);
    EXPECT_EQ(t.dots[0].color, kHeatingDot);
    EXPECT_EQ(heatingTemperatureText(255.5f), "T: 255.5 K");
    EXPECT_EQ(heatingHeatText(2427), "Q: " + num::format(2427, "#.##e") + " Cal");
}
