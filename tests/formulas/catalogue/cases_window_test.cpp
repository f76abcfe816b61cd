// The rows of the sections' tables of cases that carry a shown text, typed
// into the real solver window as a user types them: the equation chosen from
// the lists, the unknown picked by its box, every other shown row typed, and
// the unknown's field read under the default (smart) rounding.
#include <gtest/gtest.h>

#include <QTest>

#include <array>
#include <charconv>
#include <string>

#include "formulas/catalogue/catalogue.h"
#include "formulas/window/formula_window.h"
#include "support.h"
#include "tests/formulas/solver_window_fixture.h"

namespace fm = velmora::formulas;
namespace ctl = velmora::formulas::formulaWindow_ctl;
using velmora::solvertest::q;

namespace {

// The shortest text that reads back as the row's value in the section's
// precision.
QString typed(const fm::Section &s, double value)
{
    std::array<char, 64> buf{};
    const auto end = s.doublePrecision ? std::to_chars(buf.data(), buf.data() + buf.size(), value).ptr
                                       : std::to_chars(buf.data(), buf.data() + buf.size(),
                                                       static_cast<float>(value)).ptr;
    return QString::fromLatin1(buf.data(), static_cast<qsizetype>(end - buf.data()));
}

class CatalogueWindowCases : public velmora::solvertest::SolverWindowTest {
protected:
    void SetUp() override
    {
        SolverWindowTest::SetUp();
        ASSERT_EQ(w->roundingType(), 5) << "the cases are written for the default rounding";
    }
};

} // namespace

TEST_F(CatalogueWindowCases, ShownTextsOfEverySectionTable)
{
    int typedCases = 0;
    for (const fm::test::SectionCases &table : fm::test::sectionCases()) {
        const fm::Section &s = table.section();
        for (const fm::test::SolveCase &c : table.cases) {
            if (!c.shown)
                continue;
            SCOPED_TRACE(std::string(s.name) + " eq " + std::to_string(c.listRow) + " unknown "
                         + std::to_string(c.unknown) + ": " + c.what);
            const fm::Equation *e = fm::equationAt(s, c.listRow);
            ASSERT_NE(e, nullptr);
            ASSERT_LE(c.unknown, e->rowsShown) << "a shown text needs a shown unknown";
            choose(s.row, c.listRow);
            clickBox(c.unknown - 1);
            for (int i = 0; i < e->rowsShown; ++i)
                if (i != c.unknown - 1)
                    type(i, typed(s, c.rows[static_cast<std::size_t>(i)]));
            EXPECT_EQ(text(c.unknown - 1), q(c.shown));
            ++typedCases;
        }
    }
    EXPECT_GT(typedCases, 0);
}

// The gas constant's default alone gives one atmosphere for one mole at
// 273.15 K in 22.4 L: the constant is in the rows' own units.
TEST_F(CatalogueWindowCases, IdealGasConstantDefaultIsInTheRowsUnits)
{
    choose(10, 3);
    EXPECT_EQ(text(2), "0.08206");
    type(0, "22.4");
    type(1, "1");
    type(3, "273.15");
    EXPECT_EQ(text(2), "0.08206");
    EXPECT_EQ(text(4), "1.00");
}

// Texts that once named the wrong quantity or unit, read where the window
// shows them: the row's unit and label, the abbreviation list and the
// description.
TEST_F(CatalogueWindowCases, TextsNameTheRightQuantityAndUnit)
{
    enum What { Unit, Label, Abbreviation, Meaning, Description };
    struct Shown {
        int section, equation;
        What what;
        int row; // 0-based; unused for the description
        const char *text;
    };
    const Shown shown[] = {
        {8, 4, Unit, 3, "N/C"},
        {8, 5, Unit, 3, "J/C"},
        {11, 3, Unit, 1, "m/s"},
        {10, 3, Unit, 4, "atm"},
        {10, 2, Unit, 2, "ºC"},
        {7, 0, Unit, 2, ""},
        {8, 3, Meaning, 0, "the strength of the magnetic field measured in Teslas"},
        {8, 2, Meaning, 3, "the total flux in Newton-meters squared per Coulomb"},
        {4, 2, Label, 2, "K = "},
        {4, 2, Abbreviation, 2, "K"},
        {4, 5, Abbreviation, 3, "E"},
        {4, 6, Description, 0,
         "Energy is neither created nor destroyed but instead transformed from one type into another. "
         "The total sum of mechanical energy (potential and kinetic) is constant when no friction or other "
         "outside force does work"},
        {5, 3, Meaning, 1, "velocity of object one in meters per second before the collision"},
        {5, 3, Meaning, 2, "mass of object two in kilograms, at rest before the collision"},
        {5, 3, Meaning, 3, "velocity of object two in meters per second after the collision"},
        {5, 3, Abbreviation, 4, ""},
        {6, 2, Meaning, 3, "the escape velocity in meters per second"},
        {8, 3, Description, 0, "The magnetic flux is the amount of the magnetic field passing through a given area."},
        {8, 5, Description, 0,
         "The electric potential is the amount of work per coulomb needed to move a positive charge to a "
         "specific point inside a field without producing acceleration."},
        {7, 3, Meaning, 2, "the angle in degrees between the central line and line n"},
        {7, 3, Meaning, 3, "the distance between neighbouring slits of the grating in meters"},
        {7, 3, Description, 0,
         "When a chemical element is burned and the light is passed through a diffraction grating, spectral "
         "lines are formed where d is the distance between neighbouring slits of the grating, θ is the angle "
         "between the central line and line n, and n refers to the spectral line number."},
        {11, 0, Meaning, 1, "the velocity of a second object moving with respect to the first object"},
        {11, 0, Meaning, 2, "the velocity of object two relative to inertial frame S"},
        {11, 0, Description, 0,
         "The speed of light (c) is 3x10⁸ m/s and all calculations will be in terms of c for simplicity. "
         "Lets say an object is moving with a velocity v relative to an inertial frame S and a secondary "
         "object is moving with a velocity u with respect to the first object; the velocity of the second "
         "object cannot be greater than c relative to frame S, but instead a fraction of c."},
        {1, 3, Meaning, 1, "the initial vertical velocity in meters/second"},
        {1, 3, Meaning, 4, "the final vertical position in meters"},
    };
    for (const Shown &c : shown) {
        SCOPED_TRACE(std::to_string(c.section) + "/" + std::to_string(c.equation) + " row "
                     + std::to_string(c.row + 1) + ": " + c.text);
        choose(c.section, c.equation);
        QString got;
        switch (c.what) {
        case Unit: got = w->get(ctl::unitText, c.row)->Text(); break;
        case Label: got = w->get(ctl::varText, c.row)->Text(); break;
        case Abbreviation: got = w->get(ctl::abbreviationListbox)->Cell(c.row, 0); break;
        case Meaning: got = w->get(ctl::abbreviationListbox)->Cell(c.row, 1); break;
        case Description: got = w->get(ctl::descriptionText)->Text(); break;
        }
        EXPECT_EQ(got, q(c.text));
    }
    // For looking at: the two equations whose pictures changed with their texts.
    w->show();
    choose(4, 2);
    velmora::test::saveScreenshot(w, "solver_kinetic_energy");
    choose(5, 3);
    velmora::test::saveScreenshot(w, "solver_elastic_collision");
}


// The greatest range typed back: 16.8 m/s at g 9.8 reaches 28.8 m at 45º,
// and the window solving for the angle says so (it showed "--"); 40.82 m at
// 20 m/s lies past the greatest range and has no angle.
TEST_F(CatalogueWindowCases, GreatestRangeTypedBackGivesFortyFiveDegrees)
{
    w->show();
    choose(1, 4);
    clickBox(1);
    type(0, "16.8");
    type(2, "9.8");
    type(3, "28.8");
    EXPECT_EQ(text(1), "45.00");
    velmora::test::saveScreenshot(w, "solver_range_45");
    type(0, "20");
    type(3, "40.82");
    EXPECT_EQ(text(1), "--");
    type(3, "40.81");
    EXPECT_EQ(text(1), "44.50");
}
