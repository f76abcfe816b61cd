// The data of the 40 motion and mechanics equations: what the window shows
// and what it relies on to build the rows (rows shown, default unknown,
// constant rows, picture), and properties every solve function must keep.
#include "formulas/catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace velmora::formulas;

struct Expected {
    const Section &(*section)();
    int listRow;
    std::string_view listName;
    std::string_view title;
    std::string_view picture;
    int rows;
    int constantRow;            // 0 = none
};

const std::vector<Expected> &expectedEquations()
{
    static const std::vector<Expected> all = {
        {kinematicsSection, 0, "Horizontal Position", "Horizontal Position", "Kinematics_HorizontalPosition", 5, 0},
        {kinematicsSection, 1, "Vertical Position", "Vertical Position", "Kinematics_VerticalPosition", 5, 0},
        {kinematicsSection, 2, "Linear Acceleration", "Linear Acceleration", "Kinematics_LinearAcceleration", 4, 0},
        {kinematicsSection, 3, "Centripetal Acceleration", "Centripetal Acceleration", "Kinematics_Centripetal", 3, 0},
        {kinematicsSection, 4, "Instantaneous Velocity", "Instantaneous Velocity", "Kinematics_InstantaneousVelocity", 4, 0},
        {kinematicsSection, 5, "Velocity thru Displacement", "Velocity through a displacement", "Kinematics_VelocityThruDisplacement", 4, 0},
        {kinematicsSection, 6, "Average Velocity (1)", "Average Velocity", "Kinematics_AverageVelocity", 4, 0},
        {kinematicsSection, 7, "Average Velocity (2)", "Average Velocity (2)", "Kinematics_AverageVelocity2", 3, 0},
        {kinematicsSection, 8, "Linear Velocity (circular)", "Linear velocity around a circle", "Kinematics_circularlinear", 3, 0},

        {projectilesSection, 0, "Initial Horizontal Velocity", "Horizontal Velocity Components", "Projectile_Xcomponent", 3, 0},
        {projectilesSection, 1, "Initial Vertical Velocity", "Vertical Velocity Components", "Projectile_Ycomponent", 3, 0},
        {projectilesSection, 2, "Horizontal Position", "Horizontal Position", "Projectile_HorizontalPosition", 4, 0},
        {projectilesSection, 3, "Vertical Position", "Vertical Position", "Projectile_VerticalPosition", 5, 4},
        {projectilesSection, 4, "Horizontal Range", "Horizontal Range", "Projectile_range", 4, 3},
        {projectilesSection, 5, "Overall Velocity", "Overall Velocity", "Projectile_overallVelocity", 3, 0},
        {projectilesSection, 6, "Overall Angle", "Projectile Angle", "Projectile_Angle", 3, 0},
        {projectilesSection, 7, "Vertical Velocity (time)", "Vertical Velocity (time)", "Projectile_verticalVelocity", 4, 2},
        {projectilesSection, 8, "Vertical Velocity (displacement)", "Vertical Velocity (displacement)", "Projectile_verticalVelocity2", 4, 2},

        {dynamicsSection, 0, "Newton's Second Law", "Newton's Second Law", "Dynamics_SecondLaw", 3, 0},
        {dynamicsSection, 1, "Weight", "Weight", "Dynamics_Weight", 3, 0},
        {dynamicsSection, 2, "Kinetic Frictional Force", "Kinetic Frictional Force", "Dynamics_kineticFrictionalForce", 3, 0},
        {dynamicsSection, 3, "Static Frictional Force", "Static Frictional Force", "Dynamics_StaticFrictionalForce", 3, 0},
        {dynamicsSection, 4, "Normal Force on an Incline", "Normal Force on an Incline", "Dynamics_NormalForce", 4, 0},
        {dynamicsSection, 5, "Hooke's Law", "Hooke's Law", "Dynamics_HooksLaw", 3, 0},
        {dynamicsSection, 6, "Pendulum", "Simple Harmonic Motion of a Pendulum", "Dynamics_SimpleHarmonicPendulum", 3, 2},
        {dynamicsSection, 7, "Mass on a Spring", "Mass on a Spring", "Dynamics_SimpleHarmonicMass", 3, 0},

        {workSection, 0, "Work", "Work", "work_work", 3, 0},
        {workSection, 1, "Work-Kinetic Energy Theorem", "Work-Kinetic Energy Theorem", "work_kineticenergytheorem", 3, 0},

        {energySection, 0, "Gravitational Potential Energy", "Gravitational Potential Energy", "Energy_GravitationalPotential", 4, 0},
        {energySection, 1, "Elastic Potential Energy", "Elastic Potential Energy", "elasticPotentialEnergy", 3, 0},
        {energySection, 2, "Kinetic Energy", "Kinetic Energy", "Energy_Kinetic", 3, 0},
        {energySection, 3, "Total Mechanical Energy", "Total Mechanical Energy", "Energy_TotalEnergy", 3, 0},
        {energySection, 4, "Power", "Power", "Energy_Power", 3, 0},
        {energySection, 5, "Energy lost to Friction", "Energy lost to Friction", "Energy_FrictionLost", 4, 0},
        {energySection, 6, "Conservation of Energy", "Conservation of Energy", "Energy_ConservationEnergy", 4, 0},

        {momentumSection, 0, "Momentum", "Momentum", "momentum_momentum", 3, 0},
        {momentumSection, 1, "Impulse", "Impulse", "momentum_impulse", 3, 0},
        {momentumSection, 2, "Change in Momentum", "Change in Momentum", "momentum_changeMomentum", 4, 0},
        {momentumSection, 3, "Elastic Coliision", "Elastic Collision", "momentum_elasticCollision", 4, 0},
        {momentumSection, 4, "Inelastic Collision", "Inelastic Collision", "momentum_inelasticCollision", 5, 0},
    };
    return all;
}

std::string where(const Section &s, const Equation &e)
{
    return std::string(s.name) + " / " + std::string(e.listName);
}

TEST(MotionCatalogueData, EveryEquationIsListedInOrderWithItsData)
{
    const std::vector<const Section *> mine = {&kinematicsSection(), &projectilesSection(),
                                               &dynamicsSection(),   &workSection(),
                                               &energySection(),     &momentumSection()};
    size_t listed = 0;
    for (const Section *s : mine)
        listed += s->equations.size();
    EXPECT_EQ(listed, expectedEquations().size()) << "an equation is missing or extra";

    for (const Expected &x : expectedEquations()) {
        const Section &s = x.section();
        ASSERT_LT(static_cast<size_t>(x.listRow), s.equations.size()) << s.name;
        const Equation &e = s.equations[static_cast<size_t>(x.listRow)];
        const std::string at = where(s, e);
        EXPECT_EQ(e.listRow, x.listRow) << at;
        EXPECT_EQ(e.listName, x.listName) << at;
        EXPECT_EQ(e.title, x.title) << at;
        EXPECT_EQ(e.picture, x.picture) << at;
        EXPECT_EQ(e.rowsShown, x.rows) << at;
        EXPECT_EQ(e.defaultUnknown, x.rows) << at << ": the last shown row is the default unknown";
        EXPECT_NE(e.solve, nullptr) << at;
        EXPECT_FALSE(e.description.empty()) << at;
        if (x.constantRow == 0) {
            EXPECT_TRUE(e.constants.empty()) << at << " has no constant row";
        } else {
            ASSERT_EQ(e.constants.size(), 1u) << at;
            EXPECT_EQ(e.constants[0].row, x.constantRow) << at;
            EXPECT_EQ(e.constants[0].text, "9.80") << at;
            EXPECT_EQ(e.constants[0].at, ConstantAt::AfterFieldNum) << at;
            EXPECT_EQ(e.labels[static_cast<size_t>(x.constantRow - 1)], "g = ") << at;
        }
    }
}

TEST(MotionCatalogueData, SectionsCarryTheirFrame)
{
    struct Frame {
        const Section &(*section)();
        int row;
        std::string_view name;
        bool waits, expression, shownOnly;
    };
    const Frame frames[] = {
        {kinematicsSection, 0, "Kinematics", true, false, true},
        {projectilesSection, 1, "Projectiles", false, false, true},
        {dynamicsSection, 2, "Dynamics", false, true, false},
        {workSection, 3, "Work", false, true, false},
        {energySection, 4, "Energy", false, true, false},
        {momentumSection, 5, "Momentum", false, true, false},
    };
    for (const Frame &f : frames) {
        const Section &s = f.section();
        EXPECT_EQ(s.row, f.row) << f.name;
        EXPECT_EQ(s.name, f.name);
        EXPECT_EQ(sectionAt(f.row), &s) << f.name;
        EXPECT_FALSE(s.doublePrecision) << f.name;
        EXPECT_EQ(s.waitsForLaunch, f.waits) << f.name;
        EXPECT_EQ(s.setsEquationExpression, f.expression) << f.name;
        EXPECT_EQ(s.labelsOnlyForShownRows, f.shownOnly) << f.name;
    }
}

// Rows the equation uses have a label; in the two sections whose frame writes
// only the shown rows, nothing is kept for the others, and the abbreviation
// list is empty below the equation's rows wherever the texts leave it so.
TEST(MotionCatalogueData, RowsBeyondTheEquationAreEmptyWhereTheFrameSkipsThem)
{
    for (const Section *s : {&kinematicsSection(), &projectilesSection()}) {
        for (const Equation &e : s->equations) {
            for (int i = 0; i < 5; ++i) {
                const auto k = static_cast<size_t>(i);
                if (i < e.rowsShown) {
                    EXPECT_FALSE(e.labels[k].empty()) << where(*s, e) << " row " << i + 1;
                    EXPECT_FALSE(e.abbreviations[k].abbreviation.empty()) << where(*s, e) << " row " << i + 1;
                } else {
                    EXPECT_TRUE(e.labels[k].empty()) << where(*s, e) << " row " << i + 1;
                    EXPECT_TRUE(e.units[k].empty()) << where(*s, e) << " row " << i + 1;
                    EXPECT_TRUE(e.abbreviations[k].abbreviation.empty()) << where(*s, e);
                    EXPECT_TRUE(e.abbreviations[k].meaning.empty()) << where(*s, e);
                }
            }
        }
    }
}

// The texts use U+2206 for the increment, U+03B8 for theta and U+00BA for
// degrees; the look-alikes U+0394 and U+00B0 would slip past a reader.
TEST(MotionCatalogueData, TextsUseTheCatalogueCharacters)
{
    const std::string_view greekDelta = "\u0394", degreeSign = "\u00B0";
    const std::string_view increment = "\u2206", ordinal = "\u00BA";
    int increments = 0, ordinals = 0;
    for (const Section *s : {&kinematicsSection(), &projectilesSection(), &dynamicsSection(),
                             &workSection(), &energySection(), &momentumSection()}) {
        for (const Equation &e : s->equations) {
            std::vector<std::string_view> texts = {e.listName, e.title, e.description};
            for (size_t i = 0; i < 5; ++i) {
                texts.push_back(e.labels[i]);
                texts.push_back(e.units[i]);
                texts.push_back(e.abbreviations[i].abbreviation);
                texts.push_back(e.abbreviations[i].meaning);
            }
            for (std::string_view t : texts) {
                EXPECT_EQ(t.find(greekDelta), std::string_view::npos) << where(*s, e) << ": " << t;
                EXPECT_EQ(t.find(degreeSign), std::string_view::npos) << where(*s, e) << ": " << t;
                increments += t.find(increment) != std::string_view::npos;
                ordinals += t.find(ordinal) != std::string_view::npos;
            }
        }
    }
    EXPECT_GT(increments, 0);
    EXPECT_GT(ordinals, 0);
}

// The texts that look like slips but are the catalogue's own.
TEST(MotionCatalogueData, OddTextsStayAsTheyAre)
{
    auto eq = [](const Section &s, int row) -> const Equation & { return *equationAt(s, row); };
    EXPECT_EQ(eq(projectilesSection(), 0).labels[2], "vix= ");
    EXPECT_EQ(eq(projectilesSection(), 2).labels[1], "vix = ");
    EXPECT_EQ(eq(projectilesSection(), 3).labels[4], "y= ");
    EXPECT_EQ(eq(projectilesSection(), 7).units[1], "m/s2");
    EXPECT_EQ(eq(projectilesSection(), 8).units[1], "m/s²");
    EXPECT_EQ(eq(projectilesSection(), 0).units[1], "º");
    EXPECT_EQ(eq(energySection(), 1).labels[2], "U= ");
    EXPECT_EQ(eq(energySection(), 2).labels[3], "x = ");
    EXPECT_EQ(eq(energySection(), 0).units[4], "U");
    EXPECT_EQ(eq(energySection(), 0).labels[4], "");
    EXPECT_EQ(eq(energySection(), 5).abbreviations[3].abbreviation, "J");
    EXPECT_EQ(eq(energySection(), 5).units[0], "");
    EXPECT_EQ(eq(energySection(), 6).labels[3], "Kf =");
    EXPECT_EQ(eq(energySection(), 6).abbreviations[0].abbreviation, "Ui ");
    EXPECT_EQ(eq(momentumSection(), 1).labels[2], "I= ");
    EXPECT_EQ(eq(momentumSection(), 3).labels[4], "y= ");
    EXPECT_EQ(eq(momentumSection(), 3).abbreviations[4].abbreviation, "y");
    EXPECT_EQ(eq(momentumSection(), 3).abbreviations[4].meaning, "");
    EXPECT_EQ(eq(dynamicsSection(), 0).labels[2], "ΣF= ");
    EXPECT_EQ(eq(dynamicsSection(), 4).labels[4], "E = ");
    EXPECT_EQ(eq(dynamicsSection(), 5).labels[3], "");
    EXPECT_EQ(eq(workSection(), 0).description.back(), ' ');
    EXPECT_NE(eq(kinematicsSection(), 1).description.find("m/s².  The"), std::string_view::npos);
    // Abbreviation order is the list's own: t before a in the two positions.
    EXPECT_EQ(eq(kinematicsSection(), 0).abbreviations[2].abbreviation, "t");
    EXPECT_EQ(eq(kinematicsSection(), 0).labels[2], "a = ");
}

// The five hidden-row labels "D = "/"E = " and unit "U" of the three-row
// mechanics equations are written on every rebuild, so they must be there.
TEST(MotionCatalogueData, HiddenRowFillersOfTheMechanicsFrame)
{
    for (const Section *s : {&dynamicsSection(), &workSection(), &momentumSection()}) {
        for (const Equation &e : s->equations) {
            if (e.rowsShown != 3 || e.listName == "Hooke's Law" || e.listName == "Pendulum"
                || e.listName == "Mass on a Spring")
                continue;
            EXPECT_EQ(e.labels[3], "D = ") << where(*s, e);
            EXPECT_EQ(e.labels[4], "E = ") << where(*s, e);
            EXPECT_EQ(e.units[3], "U") << where(*s, e);
            EXPECT_EQ(e.units[4], "U") << where(*s, e);
        }
    }
}

// Every row past the equation's rows has no formula (result 0), and no
// formula reads the unknown's own row: a wrong row index shows up here.
TEST(MotionCatalogueData, SolveIgnoresTheUnknownsRowAndRowsWithoutFormula)
{
    const Rows sample{1.5, 2.25, 3.5, 4.75, 5.5};
    for (const Section *s : {&kinematicsSection(), &projectilesSection(), &dynamicsSection(),
                             &workSection(), &energySection(), &momentumSection()}) {
        for (const Equation &e : s->equations) {
            for (int unknown = e.rowsShown + 1; unknown <= 5; ++unknown)
                EXPECT_EQ(e.solve(unknown, sample), 0.0) << where(*s, e) << " row " << unknown;
            EXPECT_EQ(e.solve(0, sample), 0.0) << where(*s, e);
            EXPECT_EQ(e.solve(-1, sample), 0.0) << where(*s, e);
            for (int unknown = 1; unknown <= e.rowsShown; ++unknown) {
                Rows changed = sample;
                changed[static_cast<size_t>(unknown - 1)] = 97.0;
                const double a = e.solve(unknown, sample), b = e.solve(unknown, changed);
                if (std::isnan(a))
                    EXPECT_TRUE(std::isnan(b)) << where(*s, e) << " row " << unknown;
                else
                    EXPECT_EQ(a, b) << where(*s, e) << " row " << unknown;
            }
        }
    }
}

// Solving the default unknown and then each other row from that result gives
// the input back: each formula solves the same relation as its siblings.
TEST(MotionCatalogueData, EveryRowSolvesTheSameRelation)
{
    struct Sample {
        const Section &(*section)();
        int listRow;
        Rows rows; // inputs on rows 1..n-1; row n is solved first
    };
    const Sample samples[] = {
        {kinematicsSection, 0, {1, 2, 3, 4, 0}},
        {kinematicsSection, 1, {10, 12, 2, 1.5, 0}},
        {kinematicsSection, 2, {2, 12, 4, 0, 0}},
        {kinematicsSection, 3, {3, 2, 0, 0, 0}},
        {kinematicsSection, 4, {2, 3, 4, 0, 0}},
        {kinematicsSection, 5, {3, 2, 4, 0, 0}},
        {kinematicsSection, 6, {10, 2, 4, 0, 0}},
        {kinematicsSection, 7, {3, 5, 0, 0, 0}},
        {kinematicsSection, 8, {2, 4, 0, 0, 0}},
        {projectilesSection, 0, {20, 30, 0, 0, 0}},
        {projectilesSection, 1, {20, 30, 0, 0, 0}},
        {projectilesSection, 2, {5, 3, 2, 0, 0}},
        {projectilesSection, 3, {1, 10, 1.5, 9.8, 0}},
        {projectilesSection, 4, {20, 30, 9.8, 0, 0}},
        {projectilesSection, 5, {3, 4, 0, 0, 0}},
        {projectilesSection, 6, {3, 4, 0, 0, 0}},
        {projectilesSection, 7, {10, 9.8, 2, 0, 0}},
        {projectilesSection, 8, {10, 9.8, 3, 0, 0}},
        {dynamicsSection, 0, {2, 3, 0, 0, 0}},
        {dynamicsSection, 1, {2, 9.8, 0, 0, 0}},
        {dynamicsSection, 2, {0.25, 40, 0, 0, 0}},
        {dynamicsSection, 3, {0.5, 20, 0, 0, 0}},
        {dynamicsSection, 4, {2, 9.8, 30, 0, 0}},
        {dynamicsSection, 5, {200, 0.1, 0, 0, 0}},
        {dynamicsSection, 6, {1.5, 9.8, 0, 0, 0}},
        {dynamicsSection, 7, {100, 2, 0, 0, 0}},
        {workSection, 0, {5, 10, 0, 0, 0}},
        {workSection, 1, {20, 50, 0, 0, 0}},
        {energySection, 0, {2, 9.8, 10, 0, 0}},
        {energySection, 1, {200, 0.1, 0, 0, 0}},
        {energySection, 2, {2, 3, 0, 0, 0}},
        {energySection, 3, {5, 3, 0, 0, 0}},
        {energySection, 4, {100, 4, 0, 0, 0}},
        {energySection, 5, {0.5, 20, 3, 0, 0}},
        {energySection, 6, {100, 5, 20, 0, 0}},
        {momentumSection, 0, {2, 3, 0, 0, 0}},
        {momentumSection, 1, {4, 0.5, 0, 0, 0}},
        {momentumSection, 2, {3, 2, 5, 0, 0}},
        {momentumSection, 3, {2, 3, 4, 0, 0}},
        {momentumSection, 4, {2, 3, 1, -1, 0}},
    };
    for (const Sample &x : samples) {
        const Section &s = x.section();
        const Equation &e = *equationAt(s, x.listRow);
        Rows r = x.rows;
        for (double &v : r)
            v = static_cast<float>(v); // the window reads rows in single precision
        const auto n = static_cast<size_t>(e.rowsShown);
        r[n - 1] = static_cast<float>(e.solve(e.rowsShown, r));
        ASSERT_TRUE(std::isfinite(r[n - 1])) << where(s, e);
        for (int unknown = 1; unknown < e.rowsShown; ++unknown) {
            const double given = r[static_cast<size_t>(unknown - 1)];
            const double back = static_cast<float>(e.solve(unknown, r));
            EXPECT_NEAR(back, given, 1e-4 * std::max(1.0, std::fabs(given)))
                << where(s, e) << " row " << unknown;
        }
    }
}

} // namespace
