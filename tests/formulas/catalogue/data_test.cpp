// What the solver window takes from the catalogue besides the formulas, for
// all thirteen sections: section flags, list order, rows shown, the default
// unknown, constant defaults with their place in the rebuild, picture names,
// texts whose special characters are easy to get wrong, and properties every
// solve function must keep.
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::formulas::test {
namespace {

std::string where(const Section &s, const Equation &e)
{
    return std::string(s.name) + " / " + std::string(e.listName);
}

const std::vector<const Section *> &motionSections()
{
    static const std::vector<const Section *> all = {&kinematicsSection(), &projectilesSection(),
                                                     &dynamicsSection(),   &workSection(),
                                                     &energySection(),     &momentumSection()};
    return all;
}

const std::vector<const Section *> &fieldSections()
{
    static const std::vector<const Section *> all = {
        &gravitationSection(), &opticsSection(),  &electromagnetismSection(), &circuitsSection(),
        &thermodynamicsSection(), &modernSection(), &otherSection(),
    };
    return all;
}

struct SectionExpect {
    const Section &(*section)();
    int row;
    const char *name;
    bool doublePrecision, waits, expression, shownOnly;
    std::vector<const char *> listNames;
};

// Each section's place, flags and list, in list order.
TEST(CatalogueData, SectionsFlagsAndListOrder)
{
    const SectionExpect expected[] = {
        {kinematicsSection, 0, "Kinematics", false, true, false, true,
         {"Horizontal Position", "Vertical Position", "Linear Acceleration", "Centripetal Acceleration",
          "Instantaneous Velocity", "Velocity thru Displacement", "Average Velocity (1)", "Average Velocity (2)",
          "Linear Velocity (circular)"}},
        {projectilesSection, 1, "Projectiles", false, false, false, true,
         {"Initial Horizontal Velocity", "Initial Vertical Velocity", "Horizontal Position", "Vertical Position",
          "Horizontal Range", "Overall Velocity", "Overall Angle", "Vertical Velocity (time)",
          "Vertical Velocity (displacement)"}},
        {dynamicsSection, 2, "Dynamics", false, false, true, false,
         {"Newton's Second Law", "Weight", "Kinetic Frictional Force", "Static Frictional Force",
          "Normal Force on an Incline", "Hooke's Law", "Pendulum", "Mass on a Spring"}},
        {workSection, 3, "Work", false, false, true, false, {"Work", "Work-Kinetic Energy Theorem"}},
        {energySection, 4, "Energy", false, false, true, false,
         {"Gravitational Potential Energy", "Elastic Potential Energy", "Kinetic Energy", "Total Mechanical Energy",
          "Power", "Energy lost to Friction", "Conservation of Energy"}},
        {momentumSection, 5, "Momentum", false, false, true, false,
         {"Momentum", "Impulse", "Change in Momentum", "Elastic Coliision", "Inelastic Collision"}},
        {gravitationSection, 6, "Gravitation", true, false, true, false,
         {"Orbital Period", "Orbital Velocity", "Escape Velocity", "Gravitational Acceleration",
          "Gravitational Force", "Gravitational Potential Energy"}},
        {opticsSection, 7, "Optics & Waves", false, false, true, false,
         {"Index of Refraction", "Critical Angle", "Snelle's Law", "Interference Fringes", "Wave Velocity",
          "Frequency"}},
        {electromagnetismSection, 8, "Electromagnetism", true, false, true, false,
         {"Coulomb's Law", "Magnetic Force", "Electric Flux", "Magnetic Flux", "Electric Field",
          "Electric Potential", "Electric Potential Energy"}},
        {circuitsSection, 9, "Circuits", false, false, true, false,
         {"Current", "Ohm's Law", "Power (1)", "Power (2)", "Resistors in Series", "Two Resistors in Parallel",
          "Three Resistors in Parallel", "Four Resistors in Parallel"}},
        {thermodynamicsSection, 10, "Thermodynamics", false, false, true, false,
         {"Sensible Heat", "Latent Heat", "Linear Expansion", "Ideal Gas Law"}},
        {modernSection, 11, "Modern", false, false, true, false,
         {"Lorentz Velocity Transformation", "Time Dilation", "Length Contraction", "Mass-Energy Equivalence"}},
        {otherSection, 12, "Other", false, false, true, false, {"Percent Error"}},
    };
    int total = 0;
    for (const SectionExpect &x : expected) {
        const Section &s = x.section();
        SCOPED_TRACE(x.name);
        EXPECT_EQ(s.row, x.row);
        EXPECT_EQ(s.name, x.name);
        EXPECT_EQ(sectionAt(x.row), &s);
        EXPECT_EQ(s.doublePrecision, x.doublePrecision);
        EXPECT_EQ(s.waitsForLaunch, x.waits);
        EXPECT_EQ(s.setsEquationExpression, x.expression);
        EXPECT_EQ(s.labelsOnlyForShownRows, x.shownOnly);
        ASSERT_EQ(s.equations.size(), x.listNames.size());
        for (size_t i = 0; i < x.listNames.size(); ++i) {
            EXPECT_EQ(s.equations[i].listRow, static_cast<int>(i));
            EXPECT_EQ(s.equations[i].listName, x.listNames[i]);
            EXPECT_NE(s.equations[i].solve, nullptr);
            EXPECT_FALSE(s.equations[i].description.empty()) << x.listNames[i];
        }
        total += static_cast<int>(s.equations.size());
    }
    EXPECT_EQ(total, 76);
    EXPECT_EQ(sectionAt(-1), nullptr);
    EXPECT_EQ(sectionAt(13), nullptr);
}

struct EquationExpect {
    int section;
    int listRow;
    const char *title;
    const char *picture;
    int rowsShown;
    int defaultUnknown;
    int constantRow; // 0: none
    const char *constantText;
    ConstantAt constantAt;
};

constexpr ConstantAt kField = ConstantAt::AfterFieldNum;
constexpr ConstantAt kShadow = ConstantAt::AfterShadow;

TEST(CatalogueData, RowsUnknownsConstantsAndPictures)
{
    const EquationExpect expected[] = {
        {0, 0, "Horizontal Position", "Kinematics_HorizontalPosition", 5, 5, 0, nullptr, kField},
        {0, 1, "Vertical Position", "Kinematics_VerticalPosition", 5, 5, 0, nullptr, kField},
        {0, 2, "Linear Acceleration", "Kinematics_LinearAcceleration", 4, 4, 0, nullptr, kField},
        {0, 3, "Centripetal Acceleration", "Kinematics_Centripetal", 3, 3, 0, nullptr, kField},
        {0, 4, "Instantaneous Velocity", "Kinematics_InstantaneousVelocity", 4, 4, 0, nullptr, kField},
        {0, 5, "Velocity through a displacement", "Kinematics_VelocityThruDisplacement", 4, 4, 0, nullptr, kField},
        {0, 6, "Average Velocity", "Kinematics_AverageVelocity", 4, 4, 0, nullptr, kField},
        {0, 7, "Average Velocity (2)", "Kinematics_AverageVelocity2", 3, 3, 0, nullptr, kField},
        {0, 8, "Linear velocity around a circle", "Kinematics_circularlinear", 3, 3, 0, nullptr, kField},
        {1, 0, "Horizontal Velocity Components", "Projectile_Xcomponent", 3, 3, 0, nullptr, kField},
        {1, 1, "Vertical Velocity Components", "Projectile_Ycomponent", 3, 3, 0, nullptr, kField},
        {1, 2, "Horizontal Position", "Projectile_HorizontalPosition", 4, 4, 0, nullptr, kField},
        {1, 3, "Vertical Position", "Projectile_VerticalPosition", 5, 5, 4, "9.80", kField},
        {1, 4, "Horizontal Range", "Projectile_range", 4, 4, 3, "9.80", kField},
        {1, 5, "Overall Velocity", "Projectile_overallVelocity", 3, 3, 0, nullptr, kField},
        {1, 6, "Projectile Angle", "Projectile_Angle", 3, 3, 0, nullptr, kField},
        {1, 7, "Vertical Velocity (time)", "Projectile_verticalVelocity", 4, 4, 2, "9.80", kField},
        {1, 8, "Vertical Velocity (displacement)", "Projectile_verticalVelocity2", 4, 4, 2, "9.80", kField},
        {2, 0, "Newton's Second Law", "Dynamics_SecondLaw", 3, 3, 0, nullptr, kField},
        {2, 1, "Weight", "Dynamics_Weight", 3, 3, 0, nullptr, kField},
        {2, 2, "Kinetic Frictional Force", "Dynamics_kineticFrictionalForce", 3, 3, 0, nullptr, kField},
        {2, 3, "Static Frictional Force", "Dynamics_StaticFrictionalForce", 3, 3, 0, nullptr, kField},
        {2, 4, "Normal Force on an Incline", "Dynamics_NormalForce", 4, 4, 0, nullptr, kField},
        {2, 5, "Hooke's Law", "Dynamics_HooksLaw", 3, 3, 0, nullptr, kField},
        {2, 6, "Simple Harmonic Motion of a Pendulum", "Dynamics_SimpleHarmonicPendulum", 3, 3, 2, "9.80", kField},
        {2, 7, "Mass on a Spring", "Dynamics_SimpleHarmonicMass", 3, 3, 0, nullptr, kField},
        {3, 0, "Work", "work_work", 3, 3, 0, nullptr, kField},
        {3, 1, "Work-Kinetic Energy Theorem", "work_kineticenergytheorem", 3, 3, 0, nullptr, kField},
        {4, 0, "Gravitational Potential Energy", "Energy_GravitationalPotential", 4, 4, 0, nullptr, kField},
        {4, 1, "Elastic Potential Energy", "elasticPotentialEnergy", 3, 3, 0, nullptr, kField},
        {4, 2, "Kinetic Energy", "Energy_Kinetic", 3, 3, 0, nullptr, kField},
        {4, 3, "Total Mechanical Energy", "Energy_TotalEnergy", 3, 3, 0, nullptr, kField},
        {4, 4, "Power", "Energy_Power", 3, 3, 0, nullptr, kField},
        {4, 5, "Energy lost to Friction", "Energy_FrictionLost", 4, 4, 0, nullptr, kField},
        {4, 6, "Conservation of Energy", "Energy_ConservationEnergy", 4, 4, 0, nullptr, kField},
        {5, 0, "Momentum", "momentum_momentum", 3, 3, 0, nullptr, kField},
        {5, 1, "Impulse", "momentum_impulse", 3, 3, 0, nullptr, kField},
        {5, 2, "Change in Momentum", "momentum_changeMomentum", 4, 4, 0, nullptr, kField},
        {5, 3, "Elastic Collision", "momentum_elasticCollision", 4, 4, 0, nullptr, kField},
        {5, 4, "Inelastic Collision", "momentum_inelasticCollision", 5, 5, 0, nullptr, kField},
        {6, 0, "Orbital Time Period", "Gravitation_OrbitalPeriod", 4, 4, 2, "6.67e-11", kField},
        {6, 1, "Orbital Velocity", "Gravitation_OrbitalVelocity", 4, 4, 2, "6.67e-11", kField},
        {6, 2, "Escape Velocity", "Gravitation_EscapeVelocity", 4, 4, 2, "6.67e-11", kField},
        {6, 3, "Gravitational Acceleration", "Gravitation_Acceleration", 4, 4, 2, "6.67e-11", kField},
        {6, 4, "Gravitational Force", "Gravitation_GravitationalForce", 5, 5, 3, "6.67e-11", kField},
        {6, 5, "Gravitational Potential Energy", "Gravitation_PotentialEnergy", 5, 5, 3, "6.67e-11", kField},
        {7, 0, "Index of Refraction", "waves_indexRefraction", 3, 3, 2, "3e8", kField},
        {7, 1, "Critical Angle", "waves_criticalAngle", 3, 3, 0, nullptr, kField},
        {7, 2, "Snelle's Law", "waves_snelleslaw", 4, 4, 0, nullptr, kField},
        {7, 3, "Interference Fringes", "waves_interferenceFringes", 4, 3, 0, nullptr, kField},
        {7, 4, "Velocity of a wave", "waves_velocityWave", 3, 3, 0, nullptr, kField},
        {7, 5, "Frequency", "waves_frequency", 2, 2, 0, nullptr, kField},
        {8, 0, "Coulomb's Law", "Electromagnetism_CoulombsLaw", 5, 5, 3, "9e9", kField},
        {8, 1, "Magnetic Force on a moving charge", "Electromagnetism_magneticForce", 5, 5, 0, nullptr, kField},
        {8, 2, "Electric Flux", "Electromagnetism_electricFlux", 4, 4, 0, nullptr, kField},
        {8, 3, "Magnetic Flux", "Electromagnetism_MagneticFlux", 4, 4, 0, nullptr, kField},
        {8, 4, "Electric Field", "Electromagnetism_electricField", 4, 4, 3, "9e9", kField},
        {8, 5, "Electric Potential", "Electromagnetism_electricPotential", 4, 4, 3, "9e9", kField},
        {8, 6, "Electric Potential Energy", "Electromagnetism_electricPotentialEnergy", 5, 5, 3, "9e9", kShadow},
        {9, 0, "Current", "circuits_current", 3, 3, 0, nullptr, kField},
        {9, 1, "Ohm's Law", "circuits_ohmslaw", 3, 3, 0, nullptr, kField},
        {9, 2, "Power (1)", "circuits_powerOne", 3, 3, 0, nullptr, kField},
        {9, 3, "Power (2)", "circuits_powerTwo", 3, 3, 0, nullptr, kField},
        {9, 4, "Resistors in Series", "circuits_resistorSeries", 5, 5, 0, nullptr, kField},
        {9, 5, "Two resistors in parallel", "circuits_resistorParallelTwo", 3, 3, 0, nullptr, kField},
        {9, 6, "Three resistors in parallel", "circuits_resistorParallelThree", 4, 4, 0, nullptr, kField},
        {9, 7, "Four resistors in parallel", "circuits_resistorParalleFour", 5, 5, 0, nullptr, kField},
        {10, 0, "Sensible Heat", "thermo_heatEq", 4, 4, 0, nullptr, kField},
        {10, 1, "Latent Heat", "thermo_LatentHeat", 3, 3, 0, nullptr, kField},
        {10, 2, "Linear Expansion", "thermo_LinearExpansion", 4, 4, 0, nullptr, kField},
        {10, 3, "Ideal Gas Law", "thermo_idealGasLaw", 5, 5, 3, "0.08206", kShadow},
        {11, 0, "Lorentz Velocity Transformation", "modern_velocityTransformation", 3, 3, 0, nullptr, kField},
        {11, 1, "Time Dilation", "modern_timeDilation", 3, 3, 0, nullptr, kField},
        {11, 2, "Length Contraction", "modern_lengthContraction", 3, 3, 0, nullptr, kField},
        {11, 3, "Mass-Energy Equivalence", "modern_Einstein", 3, 3, 2, "3e8", kShadow},
        {12, 0, "Percent Error", "other_percentError", 3, 3, 0, nullptr, kField},
    };
    std::size_t listed = 0;
    for (const Section *s : sections())
        listed += s->equations.size();
    EXPECT_EQ(listed, std::size(expected)) << "an equation is missing or extra";

    for (const EquationExpect &x : expected) {
        SCOPED_TRACE(x.title);
        const Section *s = sectionAt(x.section);
        ASSERT_NE(s, nullptr);
        const Equation *e = equationAt(*s, x.listRow);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->title, x.title);
        EXPECT_EQ(e->picture, x.picture);
        EXPECT_EQ(e->rowsShown, x.rowsShown);
        EXPECT_EQ(e->defaultUnknown, x.defaultUnknown);
        if (x.constantRow == 0) {
            EXPECT_TRUE(e->constants.empty());
        } else {
            ASSERT_EQ(e->constants.size(), 1u);
            EXPECT_EQ(e->constants[0].row, x.constantRow);
            EXPECT_EQ(e->constants[0].text, x.constantText);
            EXPECT_EQ(e->constants[0].at, x.constantAt);
            // The motion and mechanics constant is always the gravity default.
            if (std::string_view(x.constantText) == "9.80") {
                EXPECT_EQ(e->labels[static_cast<size_t>(x.constantRow - 1)], "g = ");
            }
        }
    }
}

// Rows the equation uses have a label; in the two sections whose frame writes
// only the shown rows, nothing is kept for the others, and the abbreviation
// list is empty below the equation's rows wherever the texts leave it so.
TEST(CatalogueData, MotionRowsBeyondTheEquationAreEmptyWhereTheFrameSkipsThem)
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

// Hidden rows carry no abbreviation line; their label and unit are empty but
// for the two equations that have always kept texts there.
TEST(CatalogueData, FieldRowsBeyondTheShownOnes)
{
    for (const Section *s : fieldSections()) {
        for (const Equation &e : s->equations) {
            SCOPED_TRACE(where(*s, e));
            for (int i = 0; i < 5; ++i) {
                const auto &a = e.abbreviations[static_cast<size_t>(i)];
                if (i < e.rowsShown) {
                    EXPECT_FALSE(e.labels[static_cast<size_t>(i)].empty()) << "row " << i + 1;
                    EXPECT_TRUE(e.labels[static_cast<size_t>(i)].ends_with("= ")) << "row " << i + 1;
                    EXPECT_FALSE(a.abbreviation.empty()) << "row " << i + 1;
                    EXPECT_FALSE(a.meaning.empty()) << "row " << i + 1;
                } else {
                    EXPECT_TRUE(a.abbreviation.empty() && a.meaning.empty()) << "row " << i + 1;
                    if (e.listName != "Length Contraction" && e.listName != "Percent Error") {
                        EXPECT_TRUE(e.labels[static_cast<size_t>(i)].empty() &&
                                    e.units[static_cast<size_t>(i)].empty())
                            << "row " << i + 1;
                    }
                }
            }
        }
    }
    const Equation *contraction = equationAt(modernSection(), 2);
    EXPECT_EQ(contraction->labels[3], "L = ");
    EXPECT_EQ(contraction->units[3], "m");
    EXPECT_EQ(contraction->labels[4], "E = ");
    EXPECT_EQ(contraction->units[4], "U");
    const Equation *percent = equationAt(otherSection(), 0);
    EXPECT_EQ(percent->labels[3], "D = ");
    EXPECT_EQ(percent->units[3], "U");
    EXPECT_EQ(percent->labels[4], "E = ");
    EXPECT_EQ(percent->units[4], "U");
}

// The five hidden-row labels "D = "/"E = " and unit "U" of the three-row
// mechanics equations are written on every rebuild, so they must be there.
TEST(CatalogueData, HiddenRowFillersOfTheMechanicsFrame)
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

// The texts use U+2206 for the increment, U+03B8 for theta and U+00BA for
// degrees; the look-alikes U+0394 and U+00B0 would slip past a reader. Also
// Greek and Latin phi and subscript digits where the catalogue has them.
TEST(CatalogueData, TextsUseTheCatalogueCharacters)
{
    auto eq = [](const Section &s, int row) { return equationAt(s, row); };
    EXPECT_EQ(eq(electromagnetismSection(), 1)->units[3], "\xC2\xBA");
    EXPECT_EQ(eq(electromagnetismSection(), 1)->labels[3], "\xCE\xB8 = ");
    EXPECT_EQ(eq(electromagnetismSection(), 2)->labels[3], "\xCF\x86 = ");
    EXPECT_EQ(eq(electromagnetismSection(), 2)->abbreviations[3].abbreviation, "\xC9\xB8");
    EXPECT_EQ(eq(electromagnetismSection(), 0)->labels[0], "Q\xE2\x82\x81 = ");
    EXPECT_EQ(eq(electromagnetismSection(), 0)->units[2], "N\xC2\xB7m\xC2\xB2/C\xC2\xB2");
    EXPECT_EQ(eq(gravitationSection(), 0)->units[1], "N\xC2\xB7m\xC2\xB2/kg\xC2\xB2");
    EXPECT_EQ(eq(circuitsSection(), 0)->labels[0], "\xE2\x88\x86q = ");
    EXPECT_EQ(eq(circuitsSection(), 1)->units[1], "\xCE\xA9");
    EXPECT_EQ(eq(circuitsSection(), 7)->labels[3], "R\xE2\x82\x84 = ");
    EXPECT_EQ(eq(thermodynamicsSection(), 0)->labels[2], "\xE2\x88\x86T= ");
    EXPECT_EQ(eq(thermodynamicsSection(), 0)->units[1], "J/kg\xC2\xBA" "C");
    EXPECT_EQ(eq(thermodynamicsSection(), 2)->labels[1], "\xCE\xB1 = ");
    EXPECT_EQ(eq(opticsSection(), 2)->description.substr(0, 10), "Snelle\xE2\x80\x99s");
    EXPECT_EQ(eq(opticsSection(), 3)->labels[1], "\xCE\xBB = ");
    EXPECT_TRUE(eq(opticsSection(), 4)->description.ends_with("3 x 10\xE2\x81\xB8 m/s"));
    EXPECT_TRUE(eq(modernSection(), 0)->description.starts_with("The speed of light (c) is 3x10\xE2\x81\xB8 m/s"));

    // Nowhere a degree sign or a capital delta; the motion texts do use the
    // increment and the ordinal.
    const std::string_view greekDelta = "\u0394", degreeSign = "\u00B0";
    const std::string_view increment = "\u2206", ordinal = "\u00BA";
    int increments = 0, ordinals = 0;
    for (const Section *s : sections()) {
        const bool motion = std::ranges::find(motionSections(), s) != motionSections().end();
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
                if (motion) {
                    increments += t.find(increment) != std::string_view::npos;
                    ordinals += t.find(ordinal) != std::string_view::npos;
                }
            }
        }
    }
    EXPECT_GT(increments, 0);
    EXPECT_GT(ordinals, 0);
}

// The texts that look like slips but are the catalogue's own.
TEST(CatalogueData, OddTextsStayAsTheyAre)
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
    EXPECT_EQ(eq(energySection(), 5).units[0], "");
    EXPECT_EQ(eq(energySection(), 6).labels[3], "Kf =");
    EXPECT_EQ(eq(energySection(), 6).abbreviations[0].abbreviation, "Ui ");
    EXPECT_EQ(eq(momentumSection(), 1).labels[2], "I= ");
    EXPECT_EQ(eq(momentumSection(), 3).labels[4], "y= ");
    EXPECT_EQ(eq(dynamicsSection(), 0).labels[2], "ΣF= ");
    EXPECT_EQ(eq(dynamicsSection(), 4).labels[4], "E = ");
    EXPECT_EQ(eq(dynamicsSection(), 5).labels[3], "");
    EXPECT_EQ(eq(workSection(), 0).description.back(), ' ');
    EXPECT_NE(eq(kinematicsSection(), 1).description.find("m/s².  The"), std::string_view::npos);
    // Abbreviation order is the list's own: t before a in the two positions.
    EXPECT_EQ(eq(kinematicsSection(), 0).abbreviations[2].abbreviation, "t");
    EXPECT_EQ(eq(kinematicsSection(), 0).labels[2], "a = ");

    EXPECT_EQ(eq(circuitsSection(), 1).labels[2], "V= ");
    EXPECT_EQ(eq(opticsSection(), 1).labels[2], "\xCE\xB8= ");
    EXPECT_EQ(eq(thermodynamicsSection(), 2).labels[2], "\xE2\x88\x86T = ");
    EXPECT_EQ(eq(modernSection(), 0).labels[2], "u'= ");
    EXPECT_EQ(eq(modernSection(), 0).abbreviations[0].abbreviation, "v");
    EXPECT_EQ(eq(modernSection(), 0).abbreviations[1].abbreviation, "u");
    EXPECT_EQ(eq(thermodynamicsSection(), 2).description,
              "As a metal heats up the kinetic energy of the atoms increases and causes the metal to expand "
              "with a given  expansion value and change in temperature in Kelvin");
    EXPECT_EQ(eq(circuitsSection(), 5).description, eq(circuitsSection(), 7).description);
    EXPECT_FALSE(eq(circuitsSection(), 5).description.ends_with("."));
}

// Row 4 of Linear Expansion is the change in length, and the gas constant is
// given in the Ideal Gas Law's own units (litres, atmospheres, moles, kelvin).
TEST(CatalogueData, ThermodynamicsTextsSayWhatIsComputed)
{
    const Equation &expansion = *equationAt(thermodynamicsSection(), 2);
    EXPECT_EQ(expansion.labels[3], "\xE2\x88\x86L = ");
    EXPECT_EQ(expansion.units[3], "m");
    EXPECT_EQ(expansion.abbreviations[3].abbreviation, "\xE2\x88\x86L");
    EXPECT_EQ(expansion.abbreviations[3].meaning, "the change in length of the metal in meters");

    const Equation &gas = *equationAt(thermodynamicsSection(), 3);
    EXPECT_EQ(gas.labels[2], "r = ");
    EXPECT_EQ(gas.units[2], "L\xC2\xB7" "atm/(mol\xC2\xB7K)");
    EXPECT_EQ(gas.abbreviations[2].abbreviation, "r");
    EXPECT_EQ(gas.abbreviations[2].meaning, "the gas constant in liter-atmospheres per mole-kelvin");
    EXPECT_EQ(gas.units[0], "L");
    EXPECT_EQ(gas.units[3], "K");
    EXPECT_EQ(gas.units[4], "atm");
}

// Every row past the equation's rows has no formula (result 0), and no
// formula reads the unknown's own row: a wrong row index shows up here.
TEST(CatalogueData, MotionSolveIgnoresTheUnknownsRowAndRowsWithoutFormula)
{
    const Rows sample{1.5, 2.25, 3.5, 4.75, 5.5};
    for (const Section *s : motionSections()) {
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

// A result without a finite number stays in the unknown's row ("--", "INF")
// and is read with the other rows at the next solve: no formula may take it
// in, or the row would never show a number again. Rows past the shown ones
// are not read either.
TEST(CatalogueData, NoFormulaReadsANonFiniteUnknownOrHiddenRow)
{
    const Rows sample{0.5, 0.6, 0.7, 0.8, 0.9};
    for (int row = 0; const Section *s = sectionAt(row); ++row) {
        for (const Equation &e : s->equations) {
            for (int unknown = 1; unknown <= e.rowsShown; ++unknown) {
                const float clean = handedOver(*s, e.listRow, unknown, sample);
                for (double odd : {static_cast<double>(kNaN), static_cast<double>(kInf), -static_cast<double>(kInf)}) {
                    Rows changed = sample;
                    changed[static_cast<size_t>(unknown - 1)] = odd;
                    for (int hidden = e.rowsShown; hidden < 5; ++hidden)
                        changed[static_cast<size_t>(hidden)] = odd;
                    EXPECT_TRUE(sameResult(handedOver(*s, e.listRow, unknown, changed), clean))
                        << where(*s, e) << " row " << unknown << " beside " << odd;
                }
            }
        }
    }
}

// Every shown row has a formula, and no row beyond them does: a generic set
// of row values gives something other than 0 for each shown unknown (NaN
// counts) and exactly 0 for the rows beyond and for out-of-range unknowns.
TEST(CatalogueData, FieldEveryShownRowSolvesAndNoOtherDoes)
{
    const Rows generic{0.5, 0.6, 0.7, 0.8, 0.9};
    for (const Section *s : fieldSections()) {
        for (const Equation &e : s->equations) {
            SCOPED_TRACE(where(*s, e));
            for (int row = 1; row <= e.rowsShown; ++row)
                EXPECT_NE(handedOver(*s, e.listRow, row, generic), 0.0f) << "row " << row;
            for (int row : {-1, 0, e.rowsShown + 1, e.rowsShown + 2, 6}) {
                EXPECT_TRUE(sameResult(handedOver(*s, e.listRow, row, generic), 0.0f)) << "row " << row;
            }
        }
    }
}

// Solving the default unknown and then each other row from that result gives
// the input back: each formula solves the same relation as its siblings.
TEST(CatalogueData, MotionEveryRowSolvesTheSameRelation)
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
        Rows r = asRead(s, x.rows); // the window reads rows in single precision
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
} // namespace velmora::formulas::test
