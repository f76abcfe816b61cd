// What the solver window takes from the field, wave and modern catalogues
// besides the formulas: section flags, list order, rows shown, the default
// unknown, constant defaults with their place in the rebuild, picture names,
// and texts whose special characters are easy to get wrong.
#include "fields_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::formulas::test {
namespace {

struct SectionExpect {
    const Section &(*section)();
    int row;
    const char *name;
    bool doublePrecision;
    std::vector<const char *> listNames;
};

TEST(FieldsCatalogueData, SectionsAndListOrder)
{
    const SectionExpect expected[] = {
        {gravitationSection, 6, "Gravitation", true,
         {"Orbital Period", "Orbital Velocity", "Escape Velocity", "Gravitational Acceleration",
          "Gravitational Force", "Gravitational Potential Energy"}},
        {opticsSection, 7, "Optics & Waves", false,
         {"Index of Refraction", "Critical Angle", "Snelle's Law", "Interference Fringes", "Wave Velocity",
          "Frequency"}},
        {electromagnetismSection, 8, "Electromagnetism", true,
         {"Coulomb's Law", "Magnetic Force", "Electric Flux", "Magnetic Flux", "Electric Field",
          "Electric Potential", "Electric Potential Energy"}},
        {circuitsSection, 9, "Circuits", false,
         {"Current", "Ohm's Law", "Power (1)", "Power (2)", "Resistors in Series", "Two Resistors in Parallel",
          "Three Resistors in Parallel", "Four Resistors in Parallel"}},
        {thermodynamicsSection, 10, "Thermodynamics", false,
         {"Sensible Heat", "Latent Heat", "Linear Expansion", "Ideal Gas Law"}},
        {modernSection, 11, "Modern", false,
         {"Lorentz Velocity Transformation", "Time Dilation", "Length Contraction", "Mass-Energy Equivalence"}},
        {otherSection, 12, "Other", false, {"Percent Error"}},
    };
    int total = 0;
    for (const SectionExpect &x : expected) {
        const Section &s = x.section();
        SCOPED_TRACE(x.name);
        EXPECT_EQ(s.row, x.row);
        EXPECT_EQ(s.name, x.name);
        EXPECT_EQ(sectionAt(x.row), &s);
        EXPECT_EQ(s.doublePrecision, x.doublePrecision);
        EXPECT_FALSE(s.waitsForLaunch);
        EXPECT_TRUE(s.setsEquationExpression);
        EXPECT_FALSE(s.labelsOnlyForShownRows);
        ASSERT_EQ(s.equations.size(), x.listNames.size());
        for (size_t i = 0; i < x.listNames.size(); ++i) {
            EXPECT_EQ(s.equations[i].listRow, static_cast<int>(i));
            EXPECT_EQ(s.equations[i].listName, x.listNames[i]);
            EXPECT_NE(s.equations[i].solve, nullptr);
        }
        total += static_cast<int>(s.equations.size());
    }
    EXPECT_EQ(total, 36);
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

TEST(FieldsCatalogueData, RowsUnknownsConstantsAndPictures)
{
    const EquationExpect expected[] = {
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
        {10, 3, "Ideal Gas Law", "thermo_idealGasLaw", 5, 5, 3, "1.38e-23", kShadow},
        {11, 0, "Lorentz Velocity Transformation", "modern_velocityTransformation", 3, 3, 0, nullptr, kField},
        {11, 1, "Time Dilation", "modern_timeDilation", 3, 3, 0, nullptr, kField},
        {11, 2, "Length Contraction", "modern_lengthContraction", 3, 3, 0, nullptr, kField},
        {11, 3, "Mass-Energy Equivalence", "modern_Einstein", 3, 3, 2, "3e8", kShadow},
        {12, 0, "Percent Error", "other_percentError", 3, 3, 0, nullptr, kField},
    };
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
        }
    }
}

const std::vector<const Section *> &ownSections()
{
    static const std::vector<const Section *> all = {
        &gravitationSection(), &opticsSection(),  &electromagnetismSection(), &circuitsSection(),
        &thermodynamicsSection(), &modernSection(), &otherSection(),
    };
    return all;
}

// Every shown row has a formula, and no row beyond them does: a generic set
// of row values gives something other than 0 for each shown unknown (NaN
// counts) and exactly 0 for the rows beyond and for out-of-range unknowns.
TEST(FieldsCatalogueData, EveryShownRowSolvesAndNoOtherDoes)
{
    const Rows generic{0.5, 0.6, 0.7, 0.8, 0.9};
    for (const Section *s : ownSections()) {
        for (const Equation &e : s->equations) {
            SCOPED_TRACE(std::string(s->name) + " / " + std::string(e.listName));
            for (int row = 1; row <= e.rowsShown; ++row)
                EXPECT_NE(handedOver(*s, e.listRow, row, generic), 0.0f) << "row " << row;
            for (int row : {-1, 0, e.rowsShown + 1, e.rowsShown + 2, 6}) {
                EXPECT_TRUE(sameResult(handedOver(*s, e.listRow, row, generic), 0.0f)) << "row " << row;
            }
        }
    }
}

// Hidden rows carry no abbreviation line; their label and unit are empty but
// for the two equations that have always kept texts there.
TEST(FieldsCatalogueData, RowsBeyondTheShownOnes)
{
    for (const Section *s : ownSections()) {
        for (const Equation &e : s->equations) {
            SCOPED_TRACE(std::string(s->name) + " / " + std::string(e.listName));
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

// Look-alike characters: the masculine ordinal (not the degree sign), the
// increment sign (not capital delta), Greek and Latin phi, subscript digits.
TEST(FieldsCatalogueData, SpecialCharactersAreTheIntendedOnes)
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

    // Nowhere a degree sign or a capital delta.
    for (const Section *s : ownSections())
        for (const Equation &e : s->equations) {
            std::vector<std::string_view> texts{e.listName, e.title, e.description};
            for (int i = 0; i < 5; ++i) {
                texts.push_back(e.labels[static_cast<size_t>(i)]);
                texts.push_back(e.units[static_cast<size_t>(i)]);
                texts.push_back(e.abbreviations[static_cast<size_t>(i)].abbreviation);
                texts.push_back(e.abbreviations[static_cast<size_t>(i)].meaning);
            }
            for (std::string_view t : texts) {
                EXPECT_EQ(t.find("\xC2\xB0"), std::string_view::npos) << t;
                EXPECT_EQ(t.find("\xCE\x94"), std::string_view::npos) << t;
            }
        }
}

// A few texts kept exactly as the solver has always shown them.
TEST(FieldsCatalogueData, OddTextsKept)
{
    EXPECT_EQ(equationAt(circuitsSection(), 1)->labels[2], "V= ");
    EXPECT_EQ(equationAt(opticsSection(), 1)->labels[2], "\xCE\xB8= ");
    EXPECT_EQ(equationAt(thermodynamicsSection(), 2)->labels[2], "\xE2\x88\x86T = ");
    EXPECT_EQ(equationAt(thermodynamicsSection(), 2)->units[2], "C");
    EXPECT_EQ(equationAt(modernSection(), 0)->labels[2], "u'= ");
    EXPECT_EQ(equationAt(modernSection(), 0)->abbreviations[0].abbreviation, "v");
    EXPECT_EQ(equationAt(modernSection(), 0)->abbreviations[1].abbreviation, "u");
    EXPECT_EQ(equationAt(modernSection(), 3)->units[1], "m/sl");
    EXPECT_EQ(equationAt(electromagnetismSection(), 4)->units[3], "N/c");
    EXPECT_EQ(equationAt(thermodynamicsSection(), 2)->description,
              "As a metal heats up the kinetic energy of the atoms increases and causes the metal to expand "
              "with a given  expansion value and change in temperature in Kelvin");
    EXPECT_EQ(equationAt(circuitsSection(), 5)->description, equationAt(circuitsSection(), 7)->description);
    EXPECT_FALSE(equationAt(circuitsSection(), 5)->description.ends_with("."));
}

} // namespace
} // namespace velmora::formulas::test
