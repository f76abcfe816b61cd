// The motion and mechanics equations in the real solver window: each one
// chosen from the lists shows its texts, rows and picture, and typing into
// the rows shows the unknown as smart rounding writes it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "app/app.h"
#include "app/hosts.h"
#include "app/main_menu_bar.h"
#include "formulas/catalogue/catalogue.h"
#include "formulas/window/formula_window.h"
#include "tests/formulas/solver_window_fixture.h"
#include "platform/files.h"
#include "platform/menu.h"

using namespace velmora;
using velmora::solvertest::q;
using velmora::formulas::formulaWindow;
namespace ctl = velmora::formulas::formulaWindow_ctl;
namespace ui = velmora::ui;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

class MotionWindow : public velmora::solvertest::SolverWindowTest {
protected:
    // Ctrl+1 to Ctrl+5: the row becomes the unknown, solved at the next edit.
    void makeUnknown(int row) { w->_SelectEquationField_Action(row); }
};

} // namespace

TEST_F(MotionWindow, ChoosingEachEquationShowsItsTextsRowsAndPicture)
{
    using namespace velmora::formulas;
    for (const Section *s : {&kinematicsSection(), &projectilesSection(), &dynamicsSection(),
                             &workSection(), &energySection(), &momentumSection()}) {
        w->get(ctl::sectionList)->SetListIndex(s->row);
        ASSERT_EQ(w->get(ctl::equationList)->ListCount(), static_cast<int>(s->equations.size())) << s->name;
        for (const Equation &e : s->equations) {
            const std::string at = std::string(s->name) + " / " + std::string(e.listName);
            w->get(ctl::equationList)->SetListIndex(e.listRow);
            EXPECT_EQ(w->get(ctl::equationList)->Text(), q(e.listName)) << at;
            EXPECT_EQ(w->get(ctl::formulaName)->Text(), q(e.title)) << at;
            EXPECT_EQ(w->get(ctl::formulaNameDropShadow)->Text(), q(e.title)) << at;
            EXPECT_EQ(w->get(ctl::descriptionText)->Text(), q(e.description)) << at;
            EXPECT_TRUE(w->formulaGraphicName()) << at << ": picture " << e.picture;
            EXPECT_EQ(w->memory().selection(w->currentKey()), e.rowsShown) << at;
            for (int i = 0; i < 5; ++i) {
                const auto k = static_cast<size_t>(i);
                const bool shown = i < e.rowsShown;
                EXPECT_EQ(w->get(ctl::eqField, i)->Visible(), shown) << at << " row " << i + 1;
                EXPECT_EQ(w->get(ctl::varText, i)->Visible(), shown) << at << " row " << i + 1;
                EXPECT_EQ(w->get(ctl::unitText, i)->Visible(), shown) << at << " row " << i + 1;
                if (shown || !s->labelsOnlyForShownRows) {
                    EXPECT_EQ(w->get(ctl::varText, i)->Text(), q(e.labels[k])) << at << " row " << i + 1;
                    EXPECT_EQ(w->get(ctl::unitText, i)->Text(), q(e.units[k])) << at << " row " << i + 1;
                }
                EXPECT_EQ(w->get(ctl::abbreviationListbox)->Cell(i, 0), q(e.abbreviations[k].abbreviation)) << at;
                EXPECT_EQ(w->get(ctl::abbreviationListbox)->Cell(i, 1), q(e.abbreviations[k].meaning)) << at;
            }
            for (const Constant &c : e.constants)
                EXPECT_EQ(text(c.row - 1), "9.80") << at;
        }
    }
}

TEST_F(MotionWindow, TypingShowsTheUnknownUnderSmartRounding)
{
    // Instantaneous Velocity with the acceleration unknown: 1/3.
    choose(0, 4);
    makeUnknown(1);
    type(0, "0");
    type(3, "1");
    type(2, "3");
    EXPECT_EQ(text(1), ".33");

    // Velocity through a displacement: never a negative root; no root shows --.
    choose(0, 5);
    type(0, "-3");
    type(1, "2");
    type(2, "4");
    EXPECT_EQ(text(3), "5.00");
    makeUnknown(0);
    type(3, "1");
    EXPECT_EQ(text(0), "--");

    // Horizontal Range takes its gravity default and the short angle factor.
    choose(1, 4);
    EXPECT_EQ(text(2), "9.80");
    type(0, "20");
    type(1, "45");
    EXPECT_EQ(text(3), "40.82");
    type(1, "90");
    EXPECT_EQ(text(3), "0");

    // Projectile Angle falls short of 45 with its radian factor.
    choose(1, 6);
    type(0, "3");
    type(1, "4");
    EXPECT_EQ(text(2), "53.13");

    // Pendulum: the period for the default gravity.
    choose(2, 6);
    type(0, "1");
    EXPECT_EQ(text(2), "2.01");

    // Work solved for the force with a zero displacement: 0/0 shows --.
    choose(3, 0);
    makeUnknown(0);
    type(2, "5");
    type(2, "0");
    EXPECT_EQ(text(0), "--");

    // Conservation of Energy: sums in single precision cancel to exactly 0.
    choose(4, 6);
    makeUnknown(0);
    type(1, "0.3");
    type(2, "0.1");
    type(3, "0.2");
    EXPECT_EQ(text(0), "0");

    // Inelastic Collision: the common velocity.
    choose(5, 4);
    type(0, "2");
    type(1, "3");
    type(2, "1");
    type(3, "0");
    EXPECT_EQ(text(4), "2.00");
    // Typing into a row leaves the title and labels as the choice set them.
    EXPECT_EQ(w->get(ctl::formulaName)->Text(), "Inelastic Collision");
    EXPECT_EQ(w->get(ctl::eqExpression)->Text(), "Equation Expression");
}

TEST_F(MotionWindow, ValuesAndUnknownsAreRememberedPerEquation)
{
    choose(4, 2); // Kinetic Energy
    type(0, "2");
    type(1, "3");
    EXPECT_EQ(text(2), "9.00");
    choose(4, 4); // Power
    EXPECT_EQ(w->get(ctl::formulaName)->Text(), "Power");
    EXPECT_EQ(w->get(ctl::varText, 3)->Text(), "") << "hidden rows are rewritten by the mechanics frame";
    choose(4, 2);
    EXPECT_EQ(text(0), "2");
    EXPECT_EQ(text(2), "9.00");
    EXPECT_EQ(w->get(ctl::varText, 3)->Text(), "x = ");
}

// Two supermassive black holes colliding and the Earth's orbital speed with
// a small push, typed key by key: m₁ + m₂ of 4e38 kg lies beyond float (the
// velocity read "0"), and the root formula's time lost its digits (33.53).
TEST_F(MotionWindow, HugeMassesAndAFastBodyShowTheirHandValues)
{
    choose(5, 4); // Inelastic Collision, v unknown
    type(0, "2e38");
    type(1, "3");
    type(2, "2e38");
    type(3, "5");
    EXPECT_EQ(text(4), "4.00");
    w->show();
    velmora::test::saveScreenshot(w, "solver_inelastic_black_holes");

    choose(0, 0); // Horizontal Position, t unknown
    makeUnknown(3);
    type(0, "0");
    type(1, "29780");
    type(2, "0.006");
    type(4, "1000000");
    EXPECT_EQ(text(3), "33.58");
    velmora::test::saveScreenshot(w, "solver_position_time_orbital_speed");

    choose(1, 3); // Projectiles' Vertical Position, t unknown: thrown down
    makeUnknown(2);
    type(0, "0");
    type(1, "-29780");
    type(3, "0.006");
    type(4, "-1000000");
    EXPECT_EQ(text(2), "33.58");
}

// The top of a throw and a net upward pull, typed key by key: the top read
// "--" (never reached), and g typed as -9.8 gave a time before the launch.
TEST_F(MotionWindow, TheTopOfAFlightAndANegativeGShowTheirTimes)
{
    choose(1, 3); // Projectiles' Vertical Position, t unknown
    makeUnknown(2);
    EXPECT_EQ(text(3), "9.80");
    type(0, "0");
    type(1, "19.6");
    type(4, "19.6");
    EXPECT_EQ(text(2), "2.00");
    w->show();
    velmora::test::saveScreenshot(w, "solver_top_of_a_flight");
    type(4, "19.61");
    EXPECT_EQ(text(2), "--");

    type(1, "10");
    type(3, "-9.8");
    type(4, "5");
    EXPECT_EQ(text(2), ".42");
    velmora::test::saveScreenshot(w, "solver_negative_g");

    choose(0, 5); // Velocity through a displacement, vf unknown: a car that just stops
    type(0, "24.5");
    type(1, "-4.9");
    type(2, "61.25");
    EXPECT_EQ(text(3), "0");
}
