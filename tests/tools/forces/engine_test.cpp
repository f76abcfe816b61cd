// The force scenarios against their worked values: the rows a user types,
// with and without friction, and the texts the result labels then show.

#include "tools/forces/engine/blocks.h"
#include "tools/forces/engine/diagram.h"
#include "tools/forces/engine/dynamic_range.h"
#include "tools/forces/engine/half_atwood.h"
#include "tools/forces/engine/hanging.h"
#include "tools/forces/engine/scenarios.h"
#include "tools/forces/engine/solution.h"

#include "platform/num/num.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

using namespace velmora::forces;

namespace {

constexpr float g = 9.8f;
using Opt = std::optional<std::string>;
const Opt keep = std::nullopt;

struct Case {
    const char *what;
    int selection;
    Rows rows;
    bool friction;
    Style style;
    Opt accel;
    Opt sub1 = std::nullopt, sub2 = std::nullopt, sub3 = std::nullopt;
    int warningLine = -1; // the secondary line shown in the warning style
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.what;
}

class ScenarioTable : public ::testing::TestWithParam<Case> {};

TEST_P(ScenarioTable, ShowsTheWorkedTexts)
{
    const Case &c = GetParam();
    const Solution s = solve(c.selection, c.rows, c.friction);
    EXPECT_EQ(s.style, c.style);
    EXPECT_EQ(s.accel, c.accel);
    EXPECT_EQ(s.sub[0], c.sub1);
    EXPECT_EQ(s.sub[1], c.sub2);
    EXPECT_EQ(s.sub[2], c.sub3);
    EXPECT_EQ(s.subWarning, c.warningLine);
}

const std::string notEnough = "Not enough tension to cause an acceleration";
const std::string staticT = "Min Tension to overcome static friction: ";
const std::string steadyT = "Min Tension to move at a constant speed: ";
const std::string lowAngle = "Insufficient angle to cause an acceleration";
const std::string staticAngle = "Min Angle to overcome static friction > ";
const std::string steadyAngle = "Min angle to move at a constant speed > ";
const std::string gravityLow = "Insufficient gravity component to overcome other components";
const std::string eLow = "Insufficient mass two to overcome static friction";
const std::string eCoeff = "Min coefficient of friction for system to remain at rest: ";
const std::string eMass = "Min mass two to overcome static friction > ";
const std::string fLow = "M₂ is too small to overcome the friction or gravity of m₁";
const std::string fRest = "Min static friction for system to remain at rest > ";
const std::string fMassRest = "Mass two such that the system remains at rest < ";
const std::string fMassSteady = "Mass two such that the system moves at a consant speed = ";
const std::string gLow = "M₁ is too small to overcome friction or the weight of m₂";
const std::string jTension = "Tension between m₁ and m₂:  T = ";

// Rows per scenario, in row order.
// A: m1, T, φ, µk, µs, g            B: θ, g, µk, µs
// C/D: m1, θ, T, φ, g, µk, µs       E: m1, m2, g, µk, µs
// F/G: m1, θ1, m2, g, µk, µs        H/I: m1, θ1, m2, θ2, g, µk, µs
// J/K: m1, m2, g    L: m1, T, g    M: m1, θ1, θ2, g
INSTANTIATE_TEST_SUITE_P(
    BlocksAToD, ScenarioTable,
    ::testing::Values(
        Case{"A first selection: 0/0 takes the warning, both limits .00", 1, {0, 0, 0, 0, 0, g}, true, Style::Warning,
             notEnough, staticT + ".00 N", steadyT + ".00 N", ""},
        Case{"A pulled exactly at the kinetic limit: a = 0 is a result", 1, {2, 9.8f, 0, 0.5f, 0.6f, g}, true,
             Style::Result, "a = .00m/s²", staticT + "11.76 N", steadyT + "9.80 N", ""},
        Case{"A without friction: a = T/m1, kinetic limit .00, static still from µs", 1, {2, 10, 0, 0.5f, 0.6f, g},
             false, Style::Result, "a = 5.00m/s²", staticT + "11.76 N", steadyT + ".00 N", ""},
        Case{"A rope at 30 degrees without friction", 1, {2, 10, 30, 0, 0, g}, false, Style::Result, "a = 4.33m/s²",
             staticT + ".00 N", steadyT + ".00 N", ""},
        Case{"A pull below the friction", 1, {2, 5, 0, 0.5f, 0.6f, g}, true, Style::Warning, notEnough,
             staticT + "11.76 N", steadyT + "9.80 N", ""},
        Case{"A zero mass with a pull: +INF counts as an acceleration", 1, {0, 5, 0, 0, 0, g}, true, Style::Result,
             "a = INFm/s²", staticT + ".00 N", steadyT + ".00 N", ""},
        Case{"B flat ramp with friction", 2, {0, g, 0.3f, 0.5f}, true, Style::Warning, lowAngle,
             staticAngle + "26.57º", steadyAngle + "16.70 º", ""},
        Case{"B flat ramp without friction", 2, {0, g, 0.3f, 0}, false, Style::Warning, lowAngle,
             staticAngle + ".00º", steadyAngle + ".00 º", ""},
        Case{"B 30 degrees without friction", 2, {30, g, 0.3f, 0.5f}, false, Style::Result, "a = 4.90m/s²",
             staticAngle + "26.57º", steadyAngle + ".00 º", ""},
        Case{"B 45 degrees with µk = 1 lands just below zero", 2, {45, g, 1, 0}, true, Style::Warning, lowAngle,
             staticAngle + ".00º", steadyAngle + "45.00 º", ""},
        Case{"B 40 degrees with µk = .5", 2, {40, g, 0.5f, 0}, true, Style::Result, "a = 2.55m/s²",
             staticAngle + ".00º", steadyAngle + "26.57 º", ""},
        Case{"C first selection", 3, {0, 0, 0, 0, g, 0, 0}, true, Style::Warning, gravityLow, ""},
        Case{"C no rope without friction", 3, {2, 30, 0, 0, g, 0.4f, 0.9f}, false, Style::Result, "a = 4.90m/s²", ""},
        Case{"C rope stronger than the slope", 3, {1, 30, 10, 0, g, 0, 0}, false, Style::Warning, gravityLow, ""},
        Case{"C with friction", 3, {2, 30, 0, 0, g, 0.2f, 0}, true, Style::Result, "a = 3.20m/s²", ""},
        Case{"D without mass", 4, {0, 30, 10, 0, g, 0, 0}, true, Style::Result, "a = -- m/s²", ""},
        Case{"D weak pull on the level: negative, no warning", 4, {2, 0, 5, 0, g, 0.5f, 0.9f}, true, Style::Result,
             "a = -2.40m/s²", ""},
        Case{"D without friction", 4, {2, 30, 20, 0, g, 0.5f, 0}, false, Style::Result, "a = 5.10m/s²", ""}));

INSTANTIATE_TEST_SUITE_P(
    HalfAtwoodEToI, ScenarioTable,
    ::testing::Values(
        Case{"E without friction", 5, {2, 1, g, 0.5f, 0}, false, Style::Result, "a = 3.27 m/s²\rT = 6.53 N",
             eCoeff + ".50", ""},
        Case{"E at the kinetic limit", 5, {2, 1, g, 0.5f, 0}, true, Style::Result, "a = .00 m/s²\rT = 9.80 N",
             eCoeff + ".50", ""},
        Case{"E mass two too small", 5, {2, 0.5f, g, 0.5f, 0.4f}, true, Style::Warning, eLow, eCoeff + ".25",
             eMass + ".80 kg"},
        Case{"E without masses", 5, {0, 0, g, 0, 0.3f}, true, Style::Result, "a = --", "", eMass + ".00 kg"},
        Case{"E mass one zero: free fall, no coefficient line", 5, {0, 1, g, 0, 0}, true, Style::Result,
             "a = 9.80 m/s²\rT = .00 N", "", ""},
        Case{"F on the level equals E", 6, {2, 0, 1, g, 0.5f, 0.4f}, true, Style::Result, "a = .00m/s²\rT = 9.80 N",
             fRest + ".50", fMassRest + ".80 kg", fMassSteady + "1.00 kg"},
        Case{"F 30 degrees without friction", 6, {2, 30, 2, g, 0.5f, 0}, false, Style::Result,
             "a = 2.45m/s²\rT = 14.70 N", fRest + ".58", fMassRest + "1.00 kg", fMassSteady + "1.00 kg"},
        // m1 would slide down the ramp: holding it takes µs >= |m2 - m1·sin θ1| / (m1·cos θ1),
        // never a negative coefficient.
        Case{"F mass two too small", 6, {5, 30, 1, g, 0.2f, 0}, true, Style::Warning, fLow, fRest + ".35",
             fMassRest + "2.50 kg", fMassSteady + "3.37 kg"},
        Case{"F m1 would slide down: 0.9 / 1.732", 6, {2, 30, 0.1f, g, 0.2f, 0.3f}, true, Style::Warning, fLow,
             fRest + ".52", fMassRest + "1.52 kg", fMassSteady + "1.35 kg"},
        Case{"F m2 heavier than the ramp's pull: (1.5 - 1) / 1.732", 6, {2, 30, 1.5f, g, 0.2f, 0.3f}, true,
             Style::Result, "a = .43m/s²\rT = 14.05 N", fRest + ".29", fMassRest + "1.52 kg",
             fMassSteady + "1.35 kg"},
        Case{"F without masses: NaN through the mask", 6, {0, 0, 0, g, 0, 0}, true, Style::Result, "a = --",
             fRest + "NaN", fMassRest + ".00 kg", fMassSteady + ".00 kg"},
        Case{"G first selection", 7, {0, 0, 0, g, 0, 0}, true, Style::Warning, gLow, ""},
        Case{"G mass one zero", 7, {0, 0, 1, g, 0, 0}, true, Style::Warning, gLow, ""},
        Case{"G on the level, no mass two: a = 0 exactly", 7, {2, 0, 0, g, 0.5f, 0}, false, Style::Result,
             "a = .00m/s²\rT = .00 N", ""},
        Case{"G 30 degrees, no mass two", 7, {2, 30, 0, g, 0.5f, 0}, false, Style::Result, "a = 4.90m/s²\rT = .00 N", ""},
        Case{"G 30 degrees without friction", 7, {4, 30, 1, g, 0.5f, 0}, false, Style::Result,
             "a = 1.96m/s²\rT = 11.76 N", ""},
        Case{"G the same with friction", 7, {4, 30, 1, g, 0.5f, 0}, true, Style::Warning, gLow, ""},
        Case{"H first selection keeps the style", 8, {0, 0, 0, 0, g, 0, 0}, true, Style::Keep, "a = --", ""},
        Case{"H mass two zero", 8, {2, 30, 0, 0, g, 0, 0}, false, Style::Result, "a = 4.90m/s²\rT = .00 N", ""},
        Case{"H m2 pulls back: negative, no warning", 8, {1, 30, 2, 60, g, 0, 0}, false, Style::Result,
             "a = -4.02m/s²\rT = 8.92 N", ""},
        Case{"H with friction", 8, {4, 60, 1, 30, g, 0.1f, 0}, true, Style::Result, "a = 5.25m/s²\rT = 11.00 N", ""},
        Case{"H opposite masses: infinite through the mask; the negative mass presses away from its ramp", 8,
             {1, 30, -1, 0, g, 0, 0}, false, Style::Result, "a = INFm/s²\rT = -INF N", kMassTwoLiftsOff, keep, keep,
             0},
        Case{"I first selection keeps the style", 9, {0, 0, 0, 0, g, 0, 0}, false, Style::Keep, "a = --", ""},
        Case{"I balanced inclines", 9, {2, 30, 2, 30, g, 0.4f, 0}, false, Style::Result, "a = .00m/s²\rT = 9.80 N", ""},
        Case{"I with friction", 9, {1, 30, 4, 60, g, 0.1f, 0}, true, Style::Result, "a = 5.25m/s²\rT = 11.00 N", ""}));

INSTANTIATE_TEST_SUITE_P(
    HangingJToM, ScenarioTable,
    ::testing::Values(
        Case{"J heavier mass one", 10, {3, 2, g}, true, Style::Result, "a = 1.96m/s²\rT = 23.52 N",
             jTension + "23.52 N", "", ""},
        Case{"J equal masses", 10, {2, 2, g}, false, Style::Result, "a = .00m/s²\rT = 19.60 N", jTension + "19.60 N",
             "", ""},
        Case{"J lighter mass one", 10, {2, 3, g}, false, Style::Warning, "Mass one must be larger than mass two",
             jTension + "23.52 N", "", ""},
        Case{"J first selection", 10, {0, 0, g}, true, Style::Warning, "Mass one must be larger than mass two",
             jTension + "NaN N", "", ""},
        Case{"K heavier mass one", 11, {3, 2, g}, true, Style::Warning, "Mass two must be larger than mass one",
             jTension + "23.52 N", "", ""},
        Case{"K heavier mass two", 11, {2, 3, g}, true, Style::Result, "a = 1.96m/s²\rT = 23.52 N",
             jTension + "23.52 N", "", ""},
        Case{"L pulled up", 12, {2, 30, g}, true, Style::Result, "a = 5.20m/s²\rT = 30.00 N", "", "", ""},
        Case{"L sinking", 12, {2, 10, g}, false, Style::Result, "a = -4.80m/s²\rT = 10.00 N", "", "", ""},
        Case{"L no mass", 12, {0, 10, g}, true, Style::Result, "a = --", "", "", ""},
        Case{"M 30 and 60 degrees", 13, {1, 30, 60, g}, true, Style::Result, "T₁ = 4.90N\rT₂ =8.49 N", "", "", ""},
        Case{"M both strings upright", 13, {1, 90, 90, g}, false, Style::Result, "T₁ = 4.90N\rT₂ =4.90 N", "", "",
             ""},
        Case{"M one string upright", 13, {1, 30, 90, g}, false, Style::Result, "T₁ = .00N\rT₂ =9.80 N", "", "", ""},
        Case{"M both strings level: infinite", 13, {1, 0, 0, g}, true, Style::Result, "T₁ = INFN\rT₂ =INF N", "", "",
             ""},
        Case{"M no mass", 13, {0, 30, 60, g}, true, Style::Result, "T₁ = --\rT₂ = --", "", "", ""}));

// A normal force below zero means the block has left its surface: it has no
// friction, kinetic or static, and a secondary line says so in the warning
// style. With µ·N the friction would push the block on (A below: 9.10 m/s²).
// J to M have no surface.
INSTANTIATE_TEST_SUITE_P(
    LiftOff, ScenarioTable,
    ::testing::Values(
        Case{"A rope pulls up harder than the weight: T·cos φ / m1, not 9.10", 1, {2, 30, 60, 0.5f, 0.8f, g}, true,
             Style::Result, "a = 7.50m/s²", staticT + "13.15 N", steadyT + "10.50 N", kBlockLiftsOff, 2},
        Case{"A lifted without friction says so too", 1, {2, 30, 60, 0.5f, 0.8f, g}, false, Style::Result,
             "a = 7.50m/s²", staticT + "13.15 N", steadyT + ".00 N", kBlockLiftsOff, 2},
        Case{"A still pressing (N = 2.28 N): friction as ever", 1, {2, 20, 60, 0.5f, 0.8f, g}, true, Style::Result,
             "a = 4.43m/s²", staticT + "13.15 N", steadyT + "10.50 N", ""},
        Case{"A lifted by a weak pull on no mass", 1, {0, 5, 30, 0.5f, 0, g}, true, Style::Result, "a = INFm/s²",
             staticT + ".00 N", steadyT + ".00 N", kBlockLiftsOff, 2},
        Case{"B ramp tipped past upright: g·sin θ, not 10.94", 2, {120, g, 0.5f, 0.8f}, true, Style::Result,
             "a = 8.49m/s²", staticAngle + "38.66º", steadyAngle + "26.57 º", kBlockLiftsOff, 2},
        Case{"B upright ramp still touches", 2, {90, g, 0.5f, 0}, true, Style::Result, "a = 9.80m/s²",
             staticAngle + ".00º", steadyAngle + "26.57 º", ""},
        Case{"C rope lifts the block: 4.74, not 5.53", 3, {2, 60, 15, 60, g, 0.5f, 0.8f}, true, Style::Result,
             "a = 4.74m/s²", kBlockLiftsOff, keep, keep, 0},
        Case{"C lifted and pulled back up the ramp", 3, {2, 30, 30, 60, g, 0.5f, 0}, true, Style::Warning,
             gravityLow, kBlockLiftsOff, keep, keep, 0},
        Case{"D rope lifts the block: 2.60, not 4.85", 4, {2, 30, 30, 60, g, 0.5f, 0.8f}, true, Style::Result,
             "a = 2.60m/s²", kBlockLiftsOff, keep, keep, 0},
        Case{"E gravity upward lifts m1: no coefficient, no static limit", 5, {2, 1, -g, 0.5f, 0.4f}, true,
             Style::Warning, eLow, kMassOneLiftsOff, "", keep, 0},
        Case{"F ramp past upright: mass limits without friction", 6, {2, 120, 2, g, 0.5f, 0.4f}, true,
             Style::Result, "a = .66m/s²\rT = 18.29 N", kMassOneLiftsOff, fMassRest + "1.73 kg",
             fMassSteady + "1.73 kg", 0},
        Case{"G ramp past upright", 7, {4, 120, 1, g, 0.5f, 0}, true, Style::Result, "a = 4.83m/s²\rT = 14.63 N",
             kMassOneLiftsOff, keep, keep, 0},
        Case{"H m1's ramp past upright", 8, {4, 120, 1, 30, g, 0.1f, 0}, true, Style::Result,
             "a = 5.64m/s²\rT = 11.39 N", kMassOneLiftsOff, keep, keep, 0},
        Case{"H m2's ramp past upright", 8, {4, 60, 1, 150, g, 0.1f, 0}, true, Style::Result,
             "a = 5.42m/s²\rT = 10.32 N", kMassTwoLiftsOff, keep, keep, 0},
        Case{"H both ramps past upright", 8, {4, 120, 1, 150, g, 0.1f, 0}, true, Style::Result,
             "a = 5.81m/s²\rT = 10.71 N", kBothLiftOff, keep, keep, 0},
        Case{"I m1's ramp past upright", 9, {1, 120, 4, 60, g, 0.1f, 0}, true, Style::Result,
             "a = 4.70m/s²\rT = 13.19 N", kMassOneLiftsOff, keep, keep, 0}));

// One mass far heavier than the other: the tension comes from the lighter
// block's own equation, where the heavier one's, m2·g - m2·a in E, kept only
// the rounding of its weight (E at m2 3e8 showed ".00 N"). The rows' products
// are double, so a weight past 3.4e38 or below 1e-45 no longer turns a result
// single precision holds into INF, NaN or a wrong branch.
INSTANTIATE_TEST_SUITE_P(
    HeavyBesideLight, ScenarioTable,
    ::testing::Values(
        Case{"E m2 3e3: 2·(9.792 + 1.96), not 23.51", 5, {2, 3e3f, g, 0.2f, 0.3f}, true, Style::Result,
             "a = 9.79 m/s²\rT = 23.50 N", eCoeff + "1500.00", eMass + ".60 kg"},
        Case{"E m2 3e8: 2·(9.8 + 1.96), not .00", 5, {2, 3e8f, g, 0.2f, 0.3f}, true, Style::Result,
             "a = 9.80 m/s²\rT = 23.52 N", eCoeff + "150000000.00", eMass + ".60 kg"},
        // The rest line keeps m2·g in single precision: 1.7320507e8, a float step below the quotient.
        Case{"F m2 3e8: 2·(9.8 + 4.9 + 1.697)", 6, {2, 30, 3e8f, g, 0.2f, 0}, true, Style::Result,
             "a = 9.80m/s²\rT = 32.79 N", fRest + "173205072.00", fMassRest + "1.00 kg", fMassSteady + "1.35 kg"},
        Case{"H m1 5e8: 7.997 + 4.900 + .849", 8, {5e8f, 60, 1, 30, g, 0.1f, 0}, true, Style::Result,
             "a = 8.00m/s²\rT = 13.75 N", ""},
        Case{"I m1 1e7: 5·(-(-5.749) + 8.487 - .490)", 9, {1e7f, 30, 5, 60, g, 0.1f, 0}, true, Style::Result,
             "a = -5.75m/s²\rT = 68.73 N", ""},
        Case{"J m2 3e8: the tension line 2·(9.8 + 9.8)", 10, {2, 3e8f, g}, true, Style::Warning,
             "Mass one must be larger than mass two", jTension + "39.20 N", "", ""},
        Case{"E m2 1e38: its weight passes single precision, a = g", 5, {0, 1e38f, g, 0, 0}, true, Style::Result,
             "a = 9.80 m/s²\rT = .00 N", "", ""},
        Case{"K masses summing past 3.4e38: a = g/5, T beyond single", 11, {2e38f, 3e38f, g}, true, Style::Result,
             "a = 1.96m/s²\rT = INF N", jTension + "INF N", "", ""},
        Case{"A m1 1e38 without friction: T/m1", 1, {1e38f, 1e38f, 0, 0.5f, 0, g}, false, Style::Result,
             "a = 1.00m/s²", staticT + ".00 N", steadyT + ".00 N", ""},
        // a = g·(m2 - m1/2) / (m1 + m2) = 2.45e-30 and the mass limits m1/2 by hand; T, 1.5e-59, is
        // below what single precision holds.
        Case{"F every size 1e-30: the weights underflow single, not the ratio", 6,
             {2e-30f, 30, 2e-30f, 9.8e-30f, 0.5f, 0}, false, Style::Result, "a = 2.45e-30 m/s²\rT = .00 N",
             fRest + ".58", fMassRest + "1.00e-30 kg", fMassSteady + "1.00e-30 kg"}));

// E, F, H and I at mass ratios from 1e-8 to 1e8, m1 2 kg: each T within 1e-4
// of the lighter block's equation with its acceleration put in, worked here
// in long double as one closed form, T = m1·m2·g·(sum of the per-kilogram
// pulls) / (m1 + m2).
TEST(RopeTension, TheLighterBlocksEquationAtEveryMassRatio)
{
    using LD = long double;
    const LD k = 0.017453292519943L;
    auto sinD = [&](LD deg) { return std::sin(k * deg); };
    auto cosD = [&](LD deg) { return std::cos(k * deg); };
    struct Scenario {
        const char *name;
        RopeMotion (*motion)(const Rows &, bool);
        Rows (*rows)(float m2);
        LD (*pullSum)(LD g, LD sin1, LD cos1, LD sin2, LD cos2); // per kilogram, both blocks' terms
        float theta1, theta2;
    };
    const Scenario scenarios[] = {
        {"E", halfAtwoodMotion, [](float m2) { return Rows{2, m2, g, 0.2f, 0.3f}; },
         [](LD gg, LD, LD, LD, LD) { return gg * (1 + LD(0.2f)); }, 0, 0},
        {"F", angledHalfAtwoodFMotion, [](float m2) { return Rows{2, 30, m2, g, 0.2f, 0}; },
         [](LD gg, LD s1, LD c1, LD, LD) { return gg * (1 + s1 + LD(0.2f) * c1); }, 30, 0},
        {"H", dualAngledHalfAtwoodMotion, [](float m2) { return Rows{2, 60, m2, 30, g, 0.1f, 0}; },
         [](LD gg, LD s1, LD c1, LD s2, LD c2) { return gg * (s1 - LD(0.1f) * c1 + s2 + LD(0.1f) * c2); }, 60, 30},
        {"I", angledHalfAtwoodUpMotion, [](float m2) { return Rows{2, 30, m2, 60, g, 0.1f, 0}; },
         [](LD gg, LD s1, LD c1, LD s2, LD c2) { return gg * (s1 + LD(0.1f) * c1 + s2 - LD(0.1f) * c2); }, 30, 60},
    };
    for (const Scenario &sc : scenarios)
        for (float ratio : {1e-8f, 1e-6f, 1e-3f, 1.0f, 1e3f, 1e6f, 1e8f}) {
            const float m2 = 2 * ratio;
            const LD m1 = 2, M2 = m2;
            const LD want = m1 * M2 *
                            sc.pullSum(LD(g), sinD(sc.theta1), cosD(sc.theta1), sinD(sc.theta2), cosD(sc.theta2)) /
                            (m1 + M2);
            const RopeMotion got = sc.motion(sc.rows(m2), true);
            EXPECT_NEAR(got.T, double(want), 1e-4 * std::fabs(double(want))) << sc.name << " m2/m1 " << ratio;
        }
}

// Friction opposes the motion each scenario assumes, so switching it on can
// only lower the acceleration shown, whatever the angles and pulls; a block
// lifted off its surface has none to lower it with.
TEST(Scenarios, FrictionNeverAddsToTheAcceleration)
{
    auto accel = [](const Solution &s) {
        const std::string prefix = "a = ";
        if (s.style != Style::Result || !s.accel || s.accel->rfind(prefix, 0) != 0)
            return std::numeric_limits<double>::quiet_NaN();
        return std::strtod(s.accel->c_str() + prefix.size(), nullptr);
    };
    const float angles[] = {0, 30, 60, 89, 91, 120, 150, 179};
    const float pulls[] = {0, 10, 20, 30, 60};
    int compared = 0;
    for (float angle : angles)
        for (float other : angles)
            for (float pull : pulls) {
                const Rows bySelection[] = {
                    {2, pull, angle, 0.5f, 0.8f, g},        // A
                    {angle, g, 0.5f, 0.8f},                 // B
                    {2, angle, pull, other, g, 0.5f, 0.8f}, // C
                    {2, angle, pull, other, g, 0.5f, 0.8f}, // D
                    {2, pull / 10, g, 0.5f, 0.8f},          // E
                    {2, angle, pull / 10, g, 0.5f, 0.8f},   // F
                    {2, angle, pull / 10, g, 0.5f, 0.8f},   // G
                    {2, angle, pull / 10, other, g, 0.5f},  // H
                    {2, angle, pull / 10, other, g, 0.5f},  // I
                };
                for (int sel = 1; sel <= 9; ++sel) {
                    const Rows &rows = bySelection[sel - 1];
                    const double on = accel(solve(sel, rows, true)), off = accel(solve(sel, rows, false));
                    if (!std::isfinite(on) || !std::isfinite(off))
                        continue;
                    ++compared;
                    EXPECT_LE(on, off) << "scenario " << sel << ", angle " << angle << ", other " << other
                                       << ", pull " << pull;
                }
            }
    EXPECT_GT(compared, 1000);
}

TEST(Scenarios, FrictionFreeScenariosIgnoreTheSwitch)
{
    for (int sel = 10; sel <= 13; ++sel) {
        const Rows rows{3, 2, 40, g, 0.5f, 0.5f, 0.5f};
        const Solution on = solve(sel, rows, true), off = solve(sel, rows, false);
        EXPECT_EQ(on.accel, off.accel) << sel;
        EXPECT_EQ(on.sub, off.sub) << sel;
    }
}

TEST(Scenarios, UnusedStaticCoefficientChangesNothing)
{
    // µs enters no result of C, D, G, H and I.
    for (int sel : {3, 4, 7, 8, 9}) {
        Rows rows{2, 30, 1.5f, 20, g, 0.2f, 0.0f};
        if (sel == 7)
            rows = {2, 30, 0.5f, g, 0.2f, 0.0f, 0};
        Rows other = rows;
        other[sel == 7 ? 5 : 6] = 0.9f;
        EXPECT_EQ(solve(sel, rows, true).accel, solve(sel, other, true).accel) << sel;
    }
}

TEST(Scenarios, OnlySelectionsOneToThirteenSolve)
{
    for (int sel : {0, -1, 14, 1000}) {
        const Solution s = solve(sel, Rows{1, 1, 1, 1, 1, 1, 1}, true);
        EXPECT_FALSE(s.accel.has_value());
        EXPECT_EQ(s.style, Style::Keep);
    }
}

TEST(Scenarios, NonFiniteRowsNeverBreakATextOrTheStyle)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int sel = 1; sel <= 13; ++sel)
        for (float v : {inf, -inf, nan, 3.4e38f, -0.0f})
            for (int row = 0; row < 7; ++row) {
                Rows rows{1, 2, 3, 4, 5, 6, 7};
                rows[static_cast<size_t>(row)] = v;
                for (bool friction : {true, false}) {
                    const Solution s = solve(sel, rows, friction);
                    ASSERT_TRUE(s.accel.has_value());
                    EXPECT_FALSE(s.accel->empty());
                }
            }
}

TEST(Scenarios, MaskShowsFractionsWithoutLeadingDigit)
{
    EXPECT_EQ(shown(0.5f), ".50");
    EXPECT_EQ(shown(-0.25f), "-.25");
    EXPECT_EQ(shown(0.0f), ".00");
    EXPECT_EQ(shown(std::numeric_limits<float>::infinity()), "INF");
    EXPECT_EQ(shown(-std::numeric_limits<float>::infinity()), "-INF");
    EXPECT_EQ(shown(std::numeric_limits<float>::quiet_NaN()), "NaN");
    // Within its rounding a remainder keeps the mask's text; beyond it, the small form.
    EXPECT_EQ(shown(-3e-7f, 1e-6), ".00");
    EXPECT_EQ(shown(-3e-7f, 1e-7), "-3.00e-7");
    EXPECT_EQ(echoed(0.006f), ".01");
    EXPECT_EQ(withUnit(shown(0.004f), "m/s²"), "4.00e-3 m/s²");
    EXPECT_EQ(withUnit(shown(4.3f), "m/s²"), "4.30m/s²");
    EXPECT_EQ(withUnit(shown(std::numeric_limits<float>::infinity()), "N"), "INFN");
}

// Small results a student meets: a 5 g hanger, a 2 g block. A value the
// mask "-#.00" shows with one significant digit or none reads in the small
// form; one it shows with two or more keeps its text, as does a typed value
// shown again. Each number is read back from the text a user sees and
// checked within 1 % of the value worked by hand.
struct SmallCase {
    const char *what;
    int selection;
    Rows rows;
    bool friction;
    int line;           // 0 the main result line, 1 to 3 the secondary lines
    std::string text;   // the whole line
    std::string before; // the text just before the number read back
    double byHand;
};

void PrintTo(const SmallCase &c, std::ostream *os)
{
    *os << c.what;
}

class SmallResults : public ::testing::TestWithParam<SmallCase> {};

TEST_P(SmallResults, ReadBackWithinOnePercentOfTheHandValue)
{
    const SmallCase &c = GetParam();
    const Solution s = solve(c.selection, c.rows, c.friction);
    const std::optional<std::string> &line = c.line == 0 ? s.accel : s.sub[static_cast<size_t>(c.line - 1)];
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, c.text);
    const size_t at = line->find(c.before);
    ASSERT_NE(at, std::string::npos) << *line;
    const std::string number = line->substr(at + c.before.size());
    // The small form within 1 %; a text the mask keeps within its half hundredth.
    const bool small = number.find('e') < number.find(' ');
    const double read = velmora::num::val(number);
    EXPECT_NEAR(read, c.byHand, small ? 0.01 * std::fabs(c.byHand) : 0.005) << *line;
}

// E: a = m2·g / (m1 + m2) and T = m1·a without friction; rest needs µs >= m2/m1.
// A pulled level: the static limit µs·m1·g.
INSTANTIATE_TEST_SUITE_P(
    TheIssuesRows, SmallResults,
    ::testing::Values(
        SmallCase{"E 5 g hanger on a 1 kg cart: m2/m1", 5, {1, 0.005f, g, 0, 0}, true, 1,
                  eCoeff + "5.00e-3", eCoeff, 0.005},
        SmallCase{"E 5 g hanger: a = .049 / 1.005", 5, {1, 0.005f, g, 0, 0}, true, 0,
                  "a = 4.88e-2 m/s²\rT = 4.88e-2 N", "a = ", 0.049 / 1.005},
        SmallCase{"E 5 g hanger: T = m1·a", 5, {1, 0.005f, g, 0, 0}, true, 0,
                  "a = 4.88e-2 m/s²\rT = 4.88e-2 N", "T = ", 0.049 / 1.005},
        SmallCase{"E 2 g on .5 kg", 5, {0.5f, 0.002f, g, 0, 0}, true, 1, eCoeff + "4.00e-3", eCoeff, 0.004},
        SmallCase{"A 2 g block, µs .2, level pull", 1, {0.002f, 0, 0, 0, 0.2f, g}, true, 1,
                  staticT + "3.92e-3 N", staticT, 0.2 * 0.002 * 9.8},
        SmallCase{"A 2 g block, its kinetic limit at µk .1", 1, {0.002f, 0, 0, 0.1f, 0.2f, g}, true, 2,
                  steadyT + "1.96e-3 N", steadyT, 0.1 * 0.002 * 9.8},
        SmallCase{"control: E .452 and .353 kg, a", 5, {0.452f, 0.353f, g, 0, 0}, false, 0,
                  "a = 4.30 m/s²\rT = 1.94 N", "a = ", 0.353 * 9.8 / 0.805},
        SmallCase{"control: E .452 and .353 kg, T", 5, {0.452f, 0.353f, g, 0, 0}, false, 0,
                  "a = 4.30 m/s²\rT = 1.94 N", "T = ", 0.452 * 0.353 * 9.8 / 0.805},
        SmallCase{"control: E .452 and .353 kg, m2/m1", 5, {0.452f, 0.353f, g, 0, 0}, false, 1,
                  eCoeff + ".78", eCoeff, 0.353 / 0.452}));

// Either side of the mask's last decimal (.004 shows .00, .006 shows .01)
// and of its second digit (.094 shows .09, .096 shows .10): one digit or
// none reads in the small form, two keep the mask's text.
INSTANTIATE_TEST_SUITE_P(
    EitherSideOfTheMasksDigits, SmallResults,
    ::testing::Values(
        SmallCase{"E m2/m1 .004, below the last decimal", 5, {1, 0.004f, g, 0, 0}, true, 1,
                  eCoeff + "4.00e-3", eCoeff, 0.004},
        SmallCase{"E m2/m1 .006, above it", 5, {1, 0.006f, g, 0, 0}, true, 1, eCoeff + "6.00e-3", eCoeff, 0.006},
        SmallCase{"E m2/m1 .094, one digit", 5, {1, 0.094f, g, 0, 0}, true, 1, eCoeff + "9.40e-2", eCoeff, 0.094},
        SmallCase{"E m2/m1 .096, two digits", 5, {1, 0.096f, g, 0, 0}, true, 1, eCoeff + ".10", eCoeff, 0.096},
        SmallCase{"L .01 m/s² short of rest: negative, one digit", 12, {1, 9.79f, g}, true, 0,
                  "a = -1.00e-2 m/s²\rT = 9.79 N", "a = ", -0.01},
        SmallCase{"L .25 m/s² short: two digits keep the mask", 12, {1, 9.55f, g}, true, 0,
                  "a = -.25m/s²\rT = 9.55 N", "a = ", -0.25}));

// A small result in every scenario and every kind of line that shows one;
// a typed value shown again keeps the mask's text.
INSTANTIATE_TEST_SUITE_P(
    EveryScenario, SmallResults,
    ::testing::Values(
        SmallCase{"L a typed tension of 5 mN keeps the mask's text", 12, {0.0005f, 0.005f, g}, true, 0,
                  "a = .20m/s²\rT = .00 N", "a = ", 0.2},
        SmallCase{"B µs .001: the angle of repose .0573º", 2, {30, g, 0, 0.001f}, true, 1,
                  staticAngle + "5.73e-2 º", staticAngle, 0.0572958},
        SmallCase{"B µk .001 with friction", 2, {30, g, 0.001f, 0}, true, 2,
                  steadyAngle + "5.73e-2 º", steadyAngle, 0.0572958},
        SmallCase{"C 1 g·sin .01º", 3, {1, 0.01f, 0, 0, g, 0, 0}, false, 0,
                  "a = 1.71e-3 m/s²", "a = ", 9.8 * 1.745329e-4},
        SmallCase{"D a slope of .01º against no pull", 4, {1, 0.01f, 0, 0, g, 0, 0}, false, 0,
                  "a = -1.71e-3 m/s²", "a = ", -9.8 * 1.745329e-4},
        SmallCase{"E µs·m1: 1.5 g", 5, {0.01f, 0.5f, g, 0, 0.15f}, true, 2, eMass + "1.50e-3 kg", eMass, 0.0015},
        SmallCase{"A 3 mN on 1 kg", 1, {1, 0.003f, 0, 0, 0, g}, false, 0, "a = 3.00e-3 m/s²", "a = ", 0.003},
        SmallCase{"F 5 g hanger on the level: m2/m1", 6, {1, 0, 0.005f, g, 0, 0.2f}, true, 1,
                  fRest + "5.00e-3", fRest, 0.005},
        SmallCase{"F 5 g hanger on the level: a", 6, {1, 0, 0.005f, g, 0, 0.2f}, true, 0,
                  "a = 4.88e-2 m/s²\rT = 4.88e-2 N", "a = ", 0.049 / 1.005},
        SmallCase{"F a 2 g block on a 30º ramp, µk .3", 6, {0.002f, 30, 1, g, 0.3f, 0.2f}, true, 3,
                  fMassSteady + "1.52e-3 kg", fMassSteady, 0.002 * (0.5 + 0.3 * 0.8660254)},
        SmallCase{"G .49 kg against 1 kg at 30º: .098 / 1.49", 7, {1, 30, 0.49f, g, 0, 0}, false, 0,
                  "a = 6.58e-2 m/s²\rT = 4.83 N", "a = ", 0.098 / 1.49},
        SmallCase{"H 1 g against 2 kg at 30º and 30º", 8, {2, 30, 1.99f, 30, g, 0, 0}, false, 0,
                  "a = 1.23e-2 m/s²\rT = 9.78 N", "a = ", 0.01 * 4.9 / 3.99},
        SmallCase{"I 1 g against 2 kg at 30º and 30º", 9, {1.99f, 30, 2, 30, g, 0, 0}, false, 0,
                  "a = 1.23e-2 m/s²\rT = 9.78 N", "a = ", 0.01 * 4.9 / 3.99},
        SmallCase{"J 1.001 against 1 kg", 10, {1.001f, 1, g}, true, 0,
                  "a = 4.90e-3 m/s²\rT = 9.80 N", "a = ", 9.8 * 0.001 / 2.001},
        SmallCase{"K 1 against 1.001 kg", 11, {1, 1.001f, g}, true, 0,
                  "a = 4.90e-3 m/s²\rT = 9.80 N", "a = ", 9.8 * 0.001 / 2.001},
        SmallCase{"J 2 g against 1 g: the tension line", 10, {0.002f, 0.001f, g}, true, 1,
                  jTension + "1.31e-2 N", jTension, 2 * 0.002 * 0.001 * 9.8 / 0.003},
        SmallCase{"M a 5 g mass on 30º and 60º ropes", 13, {0.005f, 30, 60, g}, true, 0,
                  "T₁ = 2.45e-2 N\rT₂ =4.24e-2 N", "T₁ = ", 0.049 / 2},
        SmallCase{"M the second rope", 13, {0.005f, 30, 60, g}, true, 0,
                  "T₁ = 2.45e-2 N\rT₂ =4.24e-2 N", "T₂ =", 0.049 * 0.8660254}));

// Results that are 0 by hand come out of the single-precision rows as a
// remainder of their rounding, or of the degree factor's: they keep ".00",
// as before, rather than showing that remainder in the small form.
INSTANTIATE_TEST_SUITE_P(
    ZeroByHandKeepsTheMask, ScenarioTable,
    ::testing::Values(
        Case{"F 1 kg balancing 2 kg on a 30º ramp", 6, {2, 30, 1, g, 0, 0}, false, Style::Result,
             "a = .00m/s²\rT = 9.80 N", fRest + ".00", fMassRest + "1.00 kg", fMassSteady + "1.00 kg"},
        Case{"L 1.5 kg held by 14.7 N", 12, {1.5f, 14.7f, g}, true, Style::Result, "a = .00m/s²\rT = 14.70 N", "", "",
             ""},
        Case{"A a rope straight up, lighter than the block", 1, {2, 10, 90, 0, 0, g}, false, Style::Result,
             "a = .00m/s²", staticT + ".00 N", steadyT + ".00 N", ""},
        Case{"H equal masses on two upright ramps with friction", 8, {1, 90, 1, 90, g, 0.2f, 0}, true, Style::Result,
             "a = .00m/s²\rT = 9.80 N", ""},
        Case{"M one rope straight up carries it all", 13, {0.005f, 30, 90, g}, true, Style::Result,
             "T₁ = .00N\rT₂ =4.90e-2 N", "", "", ""}));

// A sum that cancels at every size: a mass on a string held by exactly its
// weight, and F's m2 = m1·sin 30º, typed as exact decimals from 1e-6 to
// 1e6 kg, read .00; opened by a thousandth of a term they read that
// thousandth's share.
TEST(SmallResults, ZeroByHandAndATinyRealResultAtEverySize)
{
    std::mt19937 rng(20261216);
    std::uniform_int_distribution<int> mantissa(100, 999);
    auto row = [](long long digits, int exponent) {
        return static_cast<float>(velmora::num::val(std::to_string(digits) + "e" + std::to_string(exponent)));
    };
    auto readAfter = [](const std::string &line, const std::string &before) {
        return velmora::num::val(line.substr(line.find(before) + before.size()));
    };
    for (int k = -8; k <= 4; ++k)
        for (int trial = 0; trial < 20; ++trial) {
            const long long n = mantissa(rng);
            SCOPED_TRACE(testing::Message() << n << "e" << k);
            // L: T = m1·9.8, a = 0; T·1.001 gives a = 9.8e-3.
            const std::string held = *solve(12, {row(n, k), row(n * 98, k - 1), g}, true).accel;
            EXPECT_EQ(held.substr(0, held.find('\r')), "a = .00m/s²");
            const std::string rising = *solve(12, {row(n, k), row(n * 98 * 1001, k - 4), g}, true).accel;
            EXPECT_NEAR(readAfter(rising, "a = "), 9.8e-3, 9.8e-5) << rising;
            // F: m2 = m1/2 on 30º balances; m2 = 1.001·m1/2 gives a = 9.8·.0005/1.5005
            // and a rest coefficient of .0005 / cos 30º.
            const Solution balanced = solve(6, {row(2 * n, k), 30, row(n, k), g, 0, 0}, false);
            EXPECT_EQ(balanced.accel->substr(0, balanced.accel->find('\r')), "a = .00m/s²");
            EXPECT_EQ(*balanced.sub[0], fRest + ".00");
            const Solution open = solve(6, {row(2 * n, k), 30, row(n * 1001, k - 3), g, 0, 0}, false);
            EXPECT_NEAR(readAfter(*open.accel, "a = "), 9.8 * 0.0005 / 1.5005, 9.8e-2 * 0.0005 / 1.5005) << *open.accel;
            EXPECT_NEAR(readAfter(*open.sub[0], "> "), 0.0005 / 0.8660254, 0.01 * 0.0005 / 0.8660254) << *open.sub[0];
        }
}

struct SetUpCase {
    const char *caption;
    int selection;
    const char *name;
    int rows;
    int gRow;
    const char *picture;
};

TEST(Scenarios, SetUpTable)
{
    const SetUpCase cases[] = {
        {"A", 1, "Block pulled along with a tension", 6, 5, "fbd_simA"},
        {"B", 2, "Block on an angled ramp", 4, 1, "fbd_simB"},
        {"C", 3, "Block being pulled up a ramp", 7, 4, "fbd_simC"},
        {"D", 4, "Block being pulled down a ramp", 7, 4, "fbd_simD"},
        {"E", 5, "Half-Atwood", 5, 2, "fbd_simE"},
        {"F", 6, "Angled Half-Atwood (Down)", 6, 3, "fbd_simF"},
        {"G", 7, "Angled Half-Atwood (Down)", 6, 3, "fbd_simG"},
        {"H", 8, "Dual Angled Half-Atwood (Up)", 7, 4, "fbd_simH"},
        {"I", 9, "Angled Half-Atwood (Up)", 7, 4, "fbd_simI"},
        {"J", 10, "Atwood (Up)", 3, 2, "fbd_simJ"},
        {"K", 11, "Atwood (Down)", 3, 2, "fbd_simK"},
        {"L", 12, "Mass on a string", 3, 2, "fbd_simL"},
        {"M", 13, "Mass on two angled tensions", 4, 3, "fbd_simM"},
    };
    for (const SetUpCase &c : cases) {
        const Scenario *s = scenarioForCaption(c.caption);
        ASSERT_NE(s, nullptr) << c.caption;
        EXPECT_EQ(s, scenarioFor(c.selection));
        EXPECT_EQ(s->selection, c.selection);
        EXPECT_EQ(s->name, c.name);
        EXPECT_EQ(s->rowsShown, c.rows);
        EXPECT_EQ(s->gRow, c.gRow);
        EXPECT_EQ(s->rows[static_cast<size_t>(c.gRow)].label, "g =") << c.caption;
        EXPECT_EQ(s->rows[static_cast<size_t>(c.gRow)].unit, "m/s²") << c.caption;
        EXPECT_EQ(s->picture, c.picture);
        for (int r = 0; r < c.rows; ++r)
            EXPECT_FALSE(s->rows[static_cast<size_t>(r)].label.empty()) << c.caption << r;
    }
    EXPECT_EQ(scenarioForCaption("Untitled"), nullptr);
    EXPECT_EQ(scenarioForCaption(""), nullptr);
    EXPECT_EQ(scenarioFor(0), nullptr);
    EXPECT_EQ(scenarioFor(14), nullptr);
}

TEST(Scenarios, EquationLinesFollowTheSwitchWithTheirSpacing)
{
    const Scenario &a = *scenarioFor(1);
    EXPECT_EQ(equationLines(a, true)[0], "m₁:    ΣFx = T·cosφ - μ(m₁g - T·sinφ) = m₁a"); // U+03BC here
    EXPECT_EQ(equationLines(a, false)[0], "m₁:    ΣFx = T·cosφ = m₁a");
    EXPECT_EQ(equationLines(a, true)[2], "m₂:    ");
    EXPECT_EQ(equationLines(*scenarioFor(2), false)[0], "m₁:    ΣFx = m₁g·sinθ= m₁a");
    EXPECT_EQ(equationLines(*scenarioFor(9), false)[0], "m₁:   ΣFx = T - m₁g·sinθ₁= m₁a");
    EXPECT_EQ(equationLines(*scenarioFor(10), false)[1], "m₁:     ΣFy = m₁g - T = m₁a");
    EXPECT_EQ(equationLines(*scenarioFor(11), false)[3], "m₂:     ΣFy = m₂g - T= m₂a");
    EXPECT_EQ(equationLines(*scenarioFor(12), false)[3], "m₂:     ");
    EXPECT_EQ(equationLines(*scenarioFor(13), true), equationLines(*scenarioFor(13), false));
    // Row labels: ɸ (U+0278) in C and D, φ (U+03C6) in A.
    EXPECT_EQ(scenarioFor(3)->rows[3].label, "ɸ =");
    EXPECT_EQ(scenarioFor(1)->rows[2].label, "φ =");
}

// On a ramp y is normal to the surface, so each block's y-balance holds its
// weight's normal component: N = m·g·cos θ (less a rope's lift), the N its
// x-line's friction term and the solution use. Both friction states.
TEST(Scenarios, RampYLinesBalanceTheWeightsNormalComponent)
{
    struct Case {
        const char *caption;
        const char *m1y;
        const char *m2y; // nullptr: m2 hangs or is absent
    } cases[] = {
        {"B", "m₁:    ΣFy = N - m₁g·cosθ = 0", nullptr},
        {"C", "m₁:    ΣFy = N + T·sinφ - m₁g·cosθ = 0", nullptr},
        {"D", "m₁:    ΣFy = N + T·sinφ - m₁g·cosθ = 0", nullptr},
        {"F", "m₁:    ΣFy = N₁ - m₁g·cosθ₁ = 0", nullptr},
        {"G", "m₁:    ΣFy = N₁ - m₁g·cosθ₁ = 0", nullptr},
        {"H", "m₁:    ΣFy = N₁ - m₁g·cosθ₁ = 0", "m₂:    ΣFy = N₂ - m₂g·cosθ₂ = 0"},
        {"I", "m₁:   ΣFy = N₁ - m₁g·cosθ₁ = 0", "m₂:   ΣFy = N₂ - m₂g·cosθ₂ = 0"},
    };
    for (const Case &c : cases) {
        const Scenario &s = *scenarioForCaption(c.caption);
        for (bool friction : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.caption << (friction ? " with friction" : " without friction"));
            const auto lines = equationLines(s, friction);
            EXPECT_EQ(lines[1], c.m1y);
            if (c.m2y)
                EXPECT_EQ(lines[3], c.m2y);
            else
                EXPECT_EQ(lines[3].find("cos"), std::string_view::npos);
        }
    }
    // The level floors keep the whole weight.
    EXPECT_EQ(equationLines(*scenarioFor(1), true)[1], "m₁:    ΣFy = N + T·sinφ - m₁g = 0");
    EXPECT_EQ(equationLines(*scenarioFor(5), false)[1], "m₁:    ΣFy = N - m₁g = 0");
}

TEST(Scenarios, DiagramPictureByTheSwitch)
{
    EXPECT_EQ(diagramFor(1, true), "fbd_simA");
    EXPECT_EQ(diagramFor(1, false), "fbd_simA_alt");
    EXPECT_EQ(diagramFor(9, false), "fbd_simI_alt");
    EXPECT_EQ(diagramFor(10, false), "fbd_simJ");
    EXPECT_EQ(diagramFor(11, true), "fbd_simK");
    EXPECT_EQ(diagramFor(12, false), "");
    EXPECT_EQ(diagramFor(13, true), "");
    EXPECT_EQ(diagramFor(0, true), "");
}

TEST(Scenarios, ToolbarOrder)
{
    std::string captions;
    for (const ToolItem &t : toolItems())
        captions += std::string(t.caption) + ",";
    EXPECT_EQ(captions, "Untitled,A,B,C,D,E,F,G,H,I,J,K,L,M,Untitled,");
    EXPECT_TRUE(toolItems().front().flexibleSpace);
    EXPECT_TRUE(toolItems().back().flexibleSpace);
    EXPECT_EQ(toolItems()[10].property, "ToolItem7");
    EXPECT_EQ(toolItems()[10].iconSet, "Force_Set_J");
}

TEST(DynamicRange, SweepAndStep)
{
    struct {
        const char *start, *end;
        int slider;
        const char *row, *step;
    } cases[] = {
        {"0", "100", 37, "37", "∆ = 1"},     {"10", "0", 25, "7.5", "∆ = -0.1"},
        {"2", "3", 50, "2.5", "∆ = 0.01"},   {"abc", "4", 50, "2", "∆ = 0.04"},
        {"2", "3", 0, "2", "∆ = 0.01"},      {"2", "3", 100, "3", "∆ = 0.01"},
        {"5", "5", 63, "5", "∆ = 0"},        {"", "", 40, "0", "∆ = 0"},
        {"1e39", "0", 50, "NaN", "∆ = -INF"}, {"0", "1e39", 50, "INF", "∆ = INF"},
        // A span past single precision between two ends inside it.
        {"-3e38", "3e38", 0, "-3e+38", "∆ = 6.00000001099551e+36"},
        {"-3e38", "3e38", 100, "3e+38", "∆ = 6.00000001099551e+36"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(sweptText(c.start, c.end, c.slider), c.row) << c.start << " " << c.end << " " << c.slider;
        EXPECT_EQ(stepLabel(c.start, c.end), c.step) << c.start << " " << c.end;
    }
}

TEST(DynamicRange, RowMemoryPerScenario)
{
    RowMemory m;
    EXPECT_EQ(m.text(1, 0), "0");
    m.store(1, 0, rowValue("2.50"));
    m.store(2, 0, rowValue("x"));
    m.store(13, 6, 7);
    m.store(14, 0, 1);  // ignored
    m.store(1, 7, 1);   // ignored
    m.store(-1, 0, 1);  // ignored
    EXPECT_EQ(m.text(1, 0), "2.5");
    EXPECT_EQ(m.text(2, 0), "0");
    EXPECT_EQ(m.value(13, 6), 7);
    EXPECT_EQ(m.value(14, 0), 0);
    EXPECT_EQ(m.value(1, 7), 0);
}

TEST(Drawing, PicturesStretchedOverTheirCanvas)
{
    const auto diagram = diagramOps("fbd_simA", 800, 508);
    ASSERT_EQ(diagram.size(), 1u);
    EXPECT_EQ(diagram[0].picture, "fbd_simA");
    EXPECT_EQ(diagram[0].width, 800);
    EXPECT_EQ(diagram[0].height, 508);
    EXPECT_TRUE(diagramOps("", 800, 508).empty());

    EXPECT_EQ(helpIconOps(1, 25, 25).at(0).picture, "orange_questionmark144");
    EXPECT_EQ(helpIconOps(0, 25, 25).at(0).picture, "gray_questionmark144");
    EXPECT_TRUE(helpIconOps(2, 25, 25).empty());
    EXPECT_NE(kMassOneHelp.find("for mass one."), std::string_view::npos);
    EXPECT_NE(kMassTwoHelp.find("for mass two."), std::string_view::npos);
    EXPECT_NE(kMassTwoHelp.back(), '.');
}

// At whole multiples of 90º the angles' sine and cosine are exact: a
// vertical ramp gives m1 no normal force, so no coefficient holds the
// machine (INF, where the degree factor's remainder of cos 90º showed
// 18878939791360.00), the same at 270º as at -90º; two level ropes hold the
// weight at no tension (INF, as at 0º, where 360º or 180º showed 3.7e14).
TEST(RightAngles, ExactValuesNotHugeNumbers)
{
    const std::string rest = "Min static friction for system to remain at rest > ";
    // F: m1 2 kg on the ramp, m2 3 kg hanging: a = (29.4 - 19.6)/5 = 1.96.
    for (float theta : {90.0f, 450.0f}) {
        const Solution s = solve(6, {2, theta, 3, g, 0.3f, 0.45f, 0}, true);
        EXPECT_EQ(s.accel, "a = 1.96m/s²\rT = 23.52 N") << theta;
        EXPECT_EQ(s.sub[0], rest + "INF") << theta;
        EXPECT_EQ(s.sub[1], "Mass two such that the system remains at rest < 2.00 kg") << theta;
    }
    for (float theta : {270.0f, -90.0f})
        EXPECT_EQ(solve(6, {2, theta, 3, g, 0.3f, 0.45f, 0}, true).sub[0], rest + "INF") << theta;
    // Equal weights on a vertical ramp balance: they need no friction at all.
    EXPECT_EQ(solve(6, {2, 90, 2, g, 0.3f, 0.45f, 0}, true).sub[0], rest + ".00");
    // M: 2 kg on two ropes, W = 19.6 N.
    struct Ropes {
        float theta1, theta2;
        const char *shown;
    } const ropes[] = {
        {0, 0, "T₁ = INFN\rT₂ =INF N"},
        {360, 0, "T₁ = INFN\rT₂ =INF N"},
        {180, 180, "T₁ = INFN\rT₂ =INF N"},
        {0, 90, "T₁ = .00N\rT₂ =19.60 N"}, // the rope straight up carries it all
        {30, 30, "T₁ = 19.60N\rT₂ =19.60 N"}, // W / (2·sin 30º)
    };
    for (const Ropes &r : ropes)
        EXPECT_EQ(solve(13, {2, r.theta1, r.theta2, g, 0, 0, 0}, false).accel, r.shown)
            << r.theta1 << ", " << r.theta2;
}

} // namespace
