// The solver window driven as a user drives it, on the offscreen platform:
// lists, rows, keys, the unknown's box, the sweep, the menus and toolbar, the
// memory per equation, the first opening and the window's look.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <limits>
#include <set>

#include "app/app.h"
#include "app/hosts.h"
#include "app/main_menu_bar.h"
#include "formulas/window/formula_window.h"
#include "tests/formulas/solver_window_fixture.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/menu.h"

using namespace velmora;
using velmora::formulas::formulaWindow;
namespace ctl = velmora::formulas::formulaWindow_ctl;
namespace ui = velmora::ui;

namespace velmora::ui {
void PrintTo(const Color &c, std::ostream *os)
{
    *os << "RGB(" << c.r << "," << c.g << "," << c.b << ")";
}
} // namespace velmora::ui
QT_BEGIN_NAMESPACE
void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

ui::Color fillOf(ui::Shape *s) { return s->FillColor(); }

class SolverWindow : public velmora::solvertest::SolverWindowTest {
protected:
    QStringList texts() const
    {
        QStringList t;
        for (int i = 0; i < 5; ++i)
            t << text(i);
        return t;
    }
    // A key pressed in one widget is released in whichever has the focus by then.
    static void key(QWidget *target, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyPress(target, k, m);
        QWidget *focus = QApplication::focusWidget();
        QTest::keyRelease(focus ? focus : target, k, m);
    }
    void clickField(int row) { QTest::mouseClick(w->get(ctl::eqField, row), Qt::LeftButton, {}, QPoint(10, 10)); }
    void clickListRow(ui::ListBox *list, int row)
    {
        const QRect r = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
};

} // namespace

TEST_F(SolverWindow, OpensOnTheFirstEquationWithRowFiveUnknown)
{
    EXPECT_EQ(w->Title(), "Velmora");
    EXPECT_EQ(w->Width(), 1200);
    EXPECT_EQ(w->MinWidth(), 1200);
    EXPECT_EQ(w->Height(), 594);
    ASSERT_EQ(w->get(ctl::sectionList)->ListCount(), 13);
    EXPECT_EQ(w->get(ctl::sectionList)->List(7), "Optics & Waves");
    EXPECT_EQ(w->get(ctl::sectionList)->ListIndex(), 0);
    EXPECT_EQ(w->get(ctl::equationList)->ListCount(), 9);
    EXPECT_EQ(w->get(ctl::equationList)->Text(), "Horizontal Position");
    EXPECT_EQ(texts(), QStringList({"0", "0", "0", "0", "0"}));
    EXPECT_EQ(w->memory().selection(0), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(w->get(ctl::eqField, i)->Visible());
        const bool unknown = i == 4;
        EXPECT_EQ(fillOf(w->get(ctl::eqRectangle, i)), unknown ? ui::rgb(255, 255, 255) : ui::rgb(230, 230, 230));
        EXPECT_EQ(fillOf(w->get(ctl::eqOval, i)), unknown ? ui::rgb(0, 255, 0) : ui::rgb(125, 125, 125));
    }
    EXPECT_EQ(w->get(ctl::formulaName)->Text(), "Horizontal Position");
    EXPECT_EQ(w->get(ctl::formulaNameDropShadow)->Text(), "Horizontal Position");
    EXPECT_EQ(w->get(ctl::varText, 0)->Text(), "xi = ");
    EXPECT_EQ(w->get(ctl::unitText, 2)->Text(), "m/s\u00b2");
    EXPECT_EQ(w->get(ctl::abbreviationListbox)->ListCount(), 5);
    EXPECT_EQ(w->get(ctl::abbreviationListbox)->Cell(2, 0), "t");
    EXPECT_EQ(w->get(ctl::abbreviationListbox)->Heading(1), "Meaning");
    EXPECT_FALSE(w->get(ctl::eqExpression)->Visible());
    EXPECT_EQ(w->get(ctl::slideVarName)->Text(), "--");
    EXPECT_FALSE(w->get(ctl::varSlider)->Enabled());
    EXPECT_EQ(w->get(ctl::incText)->Text(), "\u2206 = 1");
    EXPECT_TRUE(w->formulaGraphicName()) << "the first equation's picture";
}

TEST_F(SolverWindow, EveryKeystrokeSolvesTheUnknown)
{
    type(0, "1");
    EXPECT_EQ(text(4), "1.00");
    type(1, "2");
    type(2, "3");
    type(3, "4");
    EXPECT_EQ(text(4), "33.00");
    EXPECT_DOUBLE_EQ(w->memory().field(4, 0), 33.0) << "the shown result is remembered";
    type(3, "4abc");
    EXPECT_EQ(text(4), "33.00") << "text after a number is ignored";
    type(3, "");
    EXPECT_EQ(text(4), "1.00") << "an empty row reads 0";
    // Titles and labels stay as the equation set them.
    EXPECT_EQ(w->get(ctl::varText, 3)->Text(), "t = ");
}

TEST_F(SolverWindow, ClickingABoxMakesItsRowTheUnknown)
{
    type(0, "1");
    type(1, "2");
    type(2, "3");
    type(3, "4");
    EXPECT_EQ(text(4), "33.00");
    clickBox(0);
    EXPECT_EQ(w->memory().selection(0), 1);
    EXPECT_EQ(fillOf(w->get(ctl::eqRectangle, 0)), ui::rgb(255, 255, 255));
    EXPECT_EQ(fillOf(w->get(ctl::eqOval, 0)), ui::rgb(0, 255, 0));
    EXPECT_EQ(fillOf(w->get(ctl::eqRectangle, 4)), ui::rgb(230, 230, 230));
    EXPECT_EQ(fillOf(w->get(ctl::eqOval, 3)), ui::rgb(0, 125, 255)) << "the row typed in last is the input row";
    EXPECT_EQ(text(0), "1") << "nothing is solved until the next change";
    EXPECT_EQ(text(4), "33.00") << "the old unknown keeps its value as an input";
    type(3, "2");
    EXPECT_EQ(text(0), "23.00");
    // Pressing a row's label or unit changes nothing.
    QTest::mouseClick(w->get(ctl::varText, 2), Qt::LeftButton);
    QTest::mouseClick(w->get(ctl::unitText, 2), Qt::LeftButton);
    EXPECT_EQ(w->memory().selection(0), 1);
    // A press on a row's dot, on whatever lies topmost there, chooses it as its box does.
    ui::Shape *dot = w->get(ctl::eqOval, 2);
    QWidget *under = dot->parentWidget()->childAt(dot->geometry().center());
    ASSERT_NE(under, nullptr);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(dot->parentWidget(), dot->geometry().center()));
    EXPECT_EQ(w->memory().selection(0), 3);
    EXPECT_EQ(fillOf(w->get(ctl::eqRectangle, 2)), ui::rgb(255, 255, 255));
    EXPECT_EQ(fillOf(w->get(ctl::eqOval, 2)), ui::rgb(0, 255, 0));
    EXPECT_EQ(fillOf(w->get(ctl::eqRectangle, 0)), ui::rgb(230, 230, 230));
    EXPECT_EQ(text(2), "3") << "nothing is solved until the next change";
}

TEST_F(SolverWindow, KeysMoveBetweenRowsAndLists)
{
    w->show();
    QApplication::setActiveWindow(w);
    ui::TextField *f1 = w->get(ctl::eqField, 1);
    f1->setFocus();
    key(f1, Qt::Key_Return);
    EXPECT_TRUE(w->get(ctl::eqField, 2)->hasFocus());
    EXPECT_EQ(w->fieldInputSelection(), 2) << "the key's release marks the row it lands in";
    EXPECT_EQ(fillOf(w->get(ctl::eqOval, 2)), ui::rgb(0, 125, 255));
    key(w->get(ctl::eqField, 2), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(w->get(ctl::eqField, 3)->hasFocus());
    key(w->get(ctl::eqField, 3), Qt::Key_Down);
    EXPECT_TRUE(w->get(ctl::eqField, 4)->hasFocus());
    key(w->get(ctl::eqField, 4), Qt::Key_Return);
    EXPECT_TRUE(w->get(ctl::eqField, 4)->hasFocus()) << "the last row keeps the focus";
    key(w->get(ctl::eqField, 4), Qt::Key_Up);
    EXPECT_TRUE(w->get(ctl::eqField, 3)->hasFocus());
    key(w->get(ctl::eqField, 3), Qt::Key_Left);
    EXPECT_TRUE(w->get(ctl::equationList)->hasFocus());

    // In the equation list: down, up, right to the first row; left to the sections.
    key(w->get(ctl::equationList), Qt::Key_Down);
    EXPECT_EQ(w->get(ctl::equationList)->Text(), "Vertical Position");
    key(w->get(ctl::equationList), Qt::Key_Down);
    key(w->get(ctl::equationList), Qt::Key_Up);
    EXPECT_EQ(w->get(ctl::equationList)->ListIndex(), 1);
    key(w->get(ctl::equationList), Qt::Key_Up);
    key(w->get(ctl::equationList), Qt::Key_Up);
    EXPECT_EQ(w->get(ctl::equationList)->ListIndex(), 0) << "the top row stays";
    key(w->get(ctl::equationList), Qt::Key_A);
    EXPECT_EQ(w->get(ctl::equationList)->ListIndex(), 0) << "other keys are swallowed";
    key(w->get(ctl::equationList), Qt::Key_Right);
    EXPECT_TRUE(w->get(ctl::eqField, 0)->hasFocus());
    EXPECT_EQ(w->get(ctl::equationList)->ListIndex(), 0);
    key(w->get(ctl::eqField, 0), Qt::Key_Left);
    key(w->get(ctl::equationList), Qt::Key_Left);
    EXPECT_TRUE(w->get(ctl::sectionList)->hasFocus());

    // In the section list: the ends hold, right lands on the first equation.
    key(w->get(ctl::sectionList), Qt::Key_Up);
    EXPECT_EQ(w->get(ctl::sectionList)->ListIndex(), 0);
    for (int i = 0; i < 15; ++i)
        key(w->get(ctl::sectionList), Qt::Key_Down);
    EXPECT_EQ(w->get(ctl::sectionList)->Text(), "Other");
    EXPECT_EQ(w->get(ctl::equationList)->Text(), "Percent Error");
    key(w->get(ctl::sectionList), Qt::Key_Up);
    EXPECT_EQ(w->get(ctl::equationList)->Text(), "Lorentz Velocity Transformation");
    w->get(ctl::equationList)->SetListIndex(2);
    key(w->get(ctl::sectionList), Qt::Key_Right);
    EXPECT_EQ(w->get(ctl::equationList)->ListIndex(), 0);
    EXPECT_TRUE(w->get(ctl::equationList)->hasFocus());
}

TEST_F(SolverWindow, ListsPickSectionsAndEquationsByClick)
{
    clickListRow(w->get(ctl::sectionList), 3);
    EXPECT_EQ(w->get(ctl::sectionList)->Text(), "Work");
    ASSERT_EQ(w->get(ctl::equationList)->ListCount(), 2);
    EXPECT_EQ(w->get(ctl::equationList)->List(1), "Work-Kinetic Energy Theorem");
    EXPECT_EQ(w->get(ctl::equationList)->ListIndex(), 0);
    clickListRow(w->get(ctl::sectionList), 2);
    clickListRow(w->get(ctl::equationList), 6);
    EXPECT_EQ(w->get(ctl::formulaName)->Text(), "Simple Harmonic Motion of a Pendulum");
    EXPECT_EQ(w->get(ctl::formulaNameDropShadow)->Text(), w->get(ctl::formulaName)->Text());
    EXPECT_EQ(text(1), "9.80") << "the empty gravity row gets its default";
    EXPECT_FALSE(w->get(ctl::eqField, 3)->Visible());
    EXPECT_FALSE(w->get(ctl::eqRectangle, 4)->Visible());
    EXPECT_EQ(fillOf(w->get(ctl::eqRectangle, 2)), ui::rgb(255, 255, 255));
    // Switching sections always lands on the first equation.
    clickListRow(w->get(ctl::sectionList), 4);
    EXPECT_EQ(w->get(ctl::equationList)->ListIndex(), 0);
    // A click on the abbreviation list leaves nothing selected.
    clickListRow(w->get(ctl::abbreviationListbox), 1);
    EXPECT_EQ(w->get(ctl::abbreviationListbox)->ListIndex(), -1);
}

TEST_F(SolverWindow, ValuesAndUnknownsSurviveSwitchingEquationsAndSections)
{
    choose(2, 6); // Pendulum
    EXPECT_EQ(w->get(ctl::eqExpression)->Text(), "Expression");
    type(0, "2");
    EXPECT_EQ(w->get(ctl::eqExpression)->Text(), "Equation Expression") << "a keystroke without a rebuild";
    const QString period = text(2);
    EXPECT_NE(period, "0");
    clickBox(1);
    choose(2, 1); // Weight
    EXPECT_EQ(texts().mid(0, 3), QStringList({"0", "0", "0"}));
    type(0, "0.0005");
    type(1, "250000");
    choose(2, 6);
    EXPECT_EQ(text(0), "2");
    EXPECT_EQ(text(2), period);
    EXPECT_EQ(w->memory().selection(26), 2) << "the chosen unknown is kept";
    EXPECT_EQ(fillOf(w->get(ctl::eqRectangle, 1)), ui::rgb(255, 255, 255));
    choose(0, 0);
    choose(2, 1);
    EXPECT_EQ(text(0), "5.00e-4") << "small and large values come back in scientific form";
    EXPECT_EQ(text(1), "2.50e5");
    // Horizontal Position in Kinematics and in Projectiles are two equations.
    choose(0, 0);
    type(0, "7");
    choose(1, 2);
    EXPECT_EQ(text(0), "0");
    choose(0, 0);
    EXPECT_EQ(text(0), "7");
}

// Going to another equation and back changes no typed value and no result:
// a value the short forms would cut comes back with every digit it needs, and
// the unknown is solved again from exactly those values.
TEST_F(SolverWindow, TypedValuesComeBackWithEveryDigitTheyHeld)
{
    w->show();
    ui::ListBox *sections = w->get(ctl::sectionList);
    ui::ListBox *equations = w->get(ctl::equationList);
    clickListRow(sections, 7);
    ASSERT_EQ(equations->Text(), "Index of Refraction");
    type(0, "1.23456789e8");
    type(1, "2.99792458e8");
    ASSERT_EQ(text(2), "2.43") << "n = c / v = 2.428319";
    velmora::test::saveScreenshot(w, "solver_values_typed");
    // Back as the shorter of the exact texts, so each is whole in its field.
    const QStringList typed{"123456789", "299792458", "2.43"};

    clickListRow(equations, 1);
    ASSERT_EQ(equations->Text(), "Critical Angle");
    clickListRow(equations, 0);
    EXPECT_EQ(texts().mid(0, 3), typed) << "not 1.23e8, 3.00e8 and 2.44";
    velmora::test::saveScreenshot(w, "solver_values_back_in_full");
    // Again, and by way of another section: nothing drifts.
    clickListRow(equations, 1);
    clickListRow(equations, 0);
    clickListRow(sections, 0);
    clickListRow(sections, 7);
    EXPECT_EQ(texts().mid(0, 3), typed);

    // The unknown is solved again under the rounding in force on the way back.
    clickListRow(equations, 1);
    app().settings().setRoundingType(3);
    clickListRow(equations, 0);
    EXPECT_EQ(texts().mid(0, 2), typed.mid(0, 2));
    EXPECT_EQ(text(2), "2.428319");
    app().settings().setRoundingType(5);

    // Coulomb's Law, worked in double: k keeps its seven digits, so F keeps
    // its five. A value the short forms show in full comes back as before.
    clickListRow(sections, 8);
    ASSERT_EQ(equations->Text(), "Coulomb's Law");
    type(0, "0.001");
    type(1, "1e-4");
    type(2, "8.987551e9");
    type(3, "1");
    ASSERT_EQ(text(4), "898.76");
    const QStringList coulomb{"0.001", "1.00e-4", "8.987551e9", "1", "898.76"};
    clickListRow(equations, 1);
    clickListRow(equations, 0);
    EXPECT_EQ(texts(), coulomb) << "not k 8.99e9 and F 899.00";
    clickListRow(equations, 1);
    clickListRow(equations, 0);
    EXPECT_EQ(texts(), coulomb);
}

TEST_F(SolverWindow, RoundingFollowsTheSettingAtEachSolve)
{
    type(0, "1");
    type(1, "2");
    type(2, "3");
    app().settings().setRoundingType(2);
    EXPECT_EQ(text(4), "1.00") << "a change of type rewrites nothing";
    type(3, "1.5");
    EXPECT_EQ(text(4), "7.4");
    app().settings().setRoundingType(3);
    type(3, "1.25");
    EXPECT_EQ(text(4), "5.84375");
    app().settings().setRoundingType(4);
    type(3, "2");
    EXPECT_EQ(text(4), "5.84375") << "the separator row writes nothing";
    app().settings().setRoundingType(0);
    type(3, "2");
    EXPECT_EQ(text(4), "11.0");
}

TEST_F(SolverWindow, SweepDrivesTheInputRow)
{
    type(1, "1");
    type(2, "0");
    clickField(3); // t: an input row
    EXPECT_TRUE(w->get(ctl::varSlider)->Enabled());
    EXPECT_EQ(w->get(ctl::slideVarName)->Text(), "t = ");
    EXPECT_EQ(w->get(ctl::slideUnitName)->Text(), "s");
    w->get(ctl::varSlider)->SetValue(37);
    EXPECT_EQ(text(3), "37.00");
    EXPECT_EQ(text(4), "37.00");
    QTest::mouseClick(w->get(ctl::forwardOneButton), Qt::LeftButton);
    EXPECT_EQ(text(3), "38.00");
    QTest::mouseClick(w->get(ctl::backOneButton), Qt::LeftButton);
    QTest::mouseClick(w->get(ctl::backOneButton), Qt::LeftButton);
    EXPECT_EQ(text(3), "36.00");
    w->get(ctl::varSlider)->SetValue(0);
    EXPECT_EQ(text(3), ".00");
    QTest::mouseClick(w->get(ctl::backOneButton), Qt::LeftButton);
    EXPECT_EQ(w->get(ctl::varSlider)->Value(), 0);

    w->get(ctl::initalSliderVal)->setFocus();
    w->get(ctl::initalSliderVal)->selectAll();
    QTest::keyClicks(w->get(ctl::initalSliderVal), "-10");
    w->get(ctl::finalSliderVal)->selectAll();
    QTest::keyClicks(w->get(ctl::finalSliderVal), "10");
    EXPECT_EQ(w->get(ctl::incText)->Text(), "\u2206 = 0.2");
    EXPECT_EQ(text(3), ".00") << "a new end moves nothing";
    w->get(ctl::varSlider)->SetValue(25);
    EXPECT_EQ(text(3), "-5.00");

    // The unknown's own field switches the group off.
    clickField(4);
    EXPECT_FALSE(w->get(ctl::varSlider)->Enabled());
    EXPECT_FALSE(w->get(ctl::incText)->Enabled());
    EXPECT_EQ(w->get(ctl::slideVarName)->Text(), "--");
    EXPECT_EQ(fillOf(w->get(ctl::eqOval, 4)), ui::rgb(0, 255, 0));
    // A change of equation switches it off too.
    clickField(3);
    EXPECT_TRUE(w->get(ctl::varSlider)->Enabled());
    choose(0, 1);
    EXPECT_FALSE(w->get(ctl::forwardOneButton)->Enabled());
    EXPECT_EQ(w->get(ctl::slideUnitName)->Text(), "--");
}

// The slider follows a typed value, so that the buttons step on from it.
TEST_F(SolverWindow, SliderStepsOnFromATypedValue)
{
    w->get(ctl::varSlider)->SetValue(50);
    type(0, "5");
    type(1, "3");
    type(2, "2");
    type(3, "4");
    EXPECT_EQ(text(3), "4") << "the typed text stays as typed";
    EXPECT_EQ(text(4), "33.00");
    EXPECT_EQ(w->get(ctl::varSlider)->Value(), 4);
    QTest::mouseClick(w->get(ctl::forwardOneButton), Qt::LeftButton);
    EXPECT_EQ(text(3), "5.00");
    EXPECT_EQ(text(4), "45.00");
    type(3, "2.6");
    QTest::mouseClick(w->get(ctl::backOneButton), Qt::LeftButton);
    EXPECT_EQ(text(3), "2.00") << "from the nearest step, 3";

    // Beyond the ends the slider waits at the nearer end.
    type(3, "250");
    EXPECT_EQ(w->get(ctl::varSlider)->Value(), 100);
    QTest::mouseClick(w->get(ctl::forwardOneButton), Qt::LeftButton);
    EXPECT_EQ(text(3), "250");
    QTest::mouseClick(w->get(ctl::backOneButton), Qt::LeftButton);
    EXPECT_EQ(text(3), "99.00");

    // Typing into the unknown moves nothing: its text is the solver's.
    type(4, "60");
    EXPECT_EQ(w->get(ctl::varSlider)->Value(), 99);
    // Nor does typing while the ends are equal.
    clickField(3);
    w->get(ctl::finalSliderVal)->setFocus();
    w->get(ctl::finalSliderVal)->selectAll();
    QTest::keyClicks(w->get(ctl::finalSliderVal), "0");
    EXPECT_EQ(w->get(ctl::finalSliderVal)->Text(), "0");
    EXPECT_EQ(w->get(ctl::initalSliderVal)->Text(), "0");
    type(3, "7");
    EXPECT_EQ(w->get(ctl::varSlider)->Value(), 99);
}

TEST_F(SolverWindow, SelectAndEditMenuItems)
{
    type(0, "1");
    type(1, "2");
    ui::dispatcher().run("SelectEquationField", 1, w);
    EXPECT_EQ(w->memory().selection(0), 2);
    EXPECT_EQ(fillOf(w->get(ctl::eqRectangle, 1)), ui::rgb(255, 255, 255));
    EXPECT_EQ(fillOf(w->get(ctl::eqOval, 1)), ui::rgb(0, 255, 0)) << "green, although it is the input row";
    EXPECT_EQ(text(1), "2");
    type(3, "2");
    EXPECT_EQ(text(1), "0") << "the next keystroke solves for the new unknown";
    type(4, "9");
    EXPECT_EQ(text(1), "4.00");

    // Clear current formula: every row reads 0 but the unknown's result.
    choose(2, 1); // Weight, three rows
    type(0, "3");
    type(1, "9.8");
    EXPECT_EQ(text(2), "29.40");
    ASSERT_TRUE(ui::menuItem("SelectEquationField", 3));
    EXPECT_FALSE(ui::menuItem("SelectEquationField", 3)->Visible());
    EXPECT_TRUE(ui::menuItem("SelectEquationField", 2)->Visible());
    ui::dispatcher().run("DeleteFields", -1, w);
    EXPECT_EQ(texts(), QStringList({"0", "0", "0", "0", "0"}));
    EXPECT_EQ(w->memory().selection(21), 3);
    choose(0, 0);
    EXPECT_EQ(text(0), "1") << "other equations keep their values";

    // The slider items push the buttons.
    clickField(3);
    const int before = w->get(ctl::varSlider)->Value();
    ui::dispatcher().run("SelectIncrementSlider", 1, w);
    EXPECT_EQ(w->get(ctl::varSlider)->Value(), before + 1);
    ui::dispatcher().run("SelectDecrementSlider", -1, w);
    EXPECT_EQ(w->get(ctl::varSlider)->Value(), before);
}

TEST_F(SolverWindow, CloseAndReopenStartsAfreshWithTheRunsSettings)
{
    type(0, "5");
    app().settings().setRoundingType(1);
    ui::dispatcher().run("FileCloseWindow", -1, w);
    flushDeletes();
    EXPECT_EQ(ui::existing<formulaWindow>(), nullptr);
    w = &ui::implicit<formulaWindow>();
    EXPECT_EQ(text(0), "0");
    EXPECT_EQ(w->roundingType(), 1) << "the settings store outlives the window";
    type(0, "1");
    EXPECT_EQ(text(4), "1.0");
}

TEST_F(SolverWindow, ToolbarCaptionsOpenTheirWindows)
{
    ui::Toolbar *bar = w->get(ctl::FormulaToolbar1);
    ASSERT_NE(bar, nullptr);
    QStringList captions;
    for (QAction *a : bar->actions())
        captions << a->text();
    EXPECT_EQ(captions, QStringList({"Motion", "Vectors", "Projectiles", "Forces", "Gravity", "Circuits", "Optics",
                                     "Spectrum", "Orbits", "Superposition", "Oscillations", "ZudiduvezaviRI",
                                     "Untitled", "Unit Converter", "Calculator", "Quadratic", "Untitled",
                                     "Center of Mass", "Tabulon", "VadAduz", "Preferences"}));
    for (QAction *a : bar->actions())
        EXPECT_TRUE(a->toolTip().isEmpty() || a->toolTip() == a->text()) << a->text().toStdString();

    int shown = 0, madeVisible = 0;
    app().registerWindow("trajectory", [&] { ++shown; });
    app().registerWindow("mrunit", [&] { ++shown; }, [&] { ++madeVisible; });
    bar->Press("Projectiles");
    bar->Press("Projectiles");
    EXPECT_EQ(shown, 2);
    bar->Press("Unit Converter");
    EXPECT_EQ(madeVisible, 1) << "the unit converter is only made visible";
    EXPECT_EQ(shown, 2);
    bar->Press("Untitled");
    bar->Press("Gravity"); // no such window in this program: nothing happens
    EXPECT_EQ(shown, 2);
}

// At the window's default width every item sits on the bar itself, in three
// groups: the left one from the left edge, the right one ending at the right
// edge, the middle one between two spaces that take the slack.
TEST_F(SolverWindow, EveryToolbarItemFitsAtTheDefaultWidth)
{
    ui::Toolbar *bar = w->get(ctl::FormulaToolbar1);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_EQ(w->Width(), 1200);
    QCoreApplication::processEvents();

    auto *overflow = bar->findChild<QToolButton *>("qt_toolbar_ext_button");
    EXPECT_TRUE(overflow == nullptr || !overflow->isVisible()) << "the overflow button shows";

    const QList<QAction *> items = bar->actions();
    ASSERT_EQ(items.size(), 21);
    QList<QRect> boxes;
    for (QAction *a : items) {
        QWidget *widget = bar->widgetForAction(a);
        ASSERT_NE(widget, nullptr) << a->text().toStdString();
        EXPECT_TRUE(widget->isVisible()) << a->text().toStdString() << " is in the overflow";
        EXPECT_TRUE(bar->rect().contains(widget->geometry())) << a->text().toStdString();
        if (auto *button = qobject_cast<QToolButton *>(widget)) {
            // The caption is drawn whole, not elided.
            const QFontMetrics fm(button->font());
            EXPECT_GE(button->width(), fm.horizontalAdvance(a->text())) << a->text().toStdString();
        }
        boxes << widget->geometry();
    }
    for (int i = 1; i < boxes.size(); ++i)
        EXPECT_GE(boxes[i].left(), boxes[i - 1].right()) << "item " << i << " overlaps the one before";
    // The two spaces part the groups and share what the buttons leave.
    EXPECT_GT(boxes[12].width(), 8);
    EXPECT_GT(boxes[16].width(), 8);
    EXPECT_LE(bar->width() - boxes[20].right(), 16) << "the right-hand group ends at the right edge";
    EXPECT_LE(boxes[0].left(), 16);
}

TEST_F(SolverWindow, HeaderColoursFollowActivation)
{
    w->Event_Deactivate();
    EXPECT_EQ(fillOf(w->get(ctl::blueRectangle)), ui::rgb(55, 55, 55));
    EXPECT_EQ(fillOf(w->get(ctl::blueRectangle2)), ui::rgb(97, 97, 97));
    EXPECT_EQ(fillOf(w->get(ctl::blueRectangle1)), ui::rgb(135, 135, 135));
    w->Event_Activate();
    EXPECT_EQ(fillOf(w->get(ctl::blueRectangle)), ui::rgb(0, 64, 141));
    EXPECT_EQ(fillOf(w->get(ctl::blueRectangle2)), ui::rgb(30, 103, 234));
    EXPECT_EQ(fillOf(w->get(ctl::blueRectangle1)), ui::rgb(56, 149, 233));
}

TEST_F(SolverWindow, ResizingStretchesThePanels)
{
    EXPECT_EQ(w->get(ctl::blueRectangle)->Width(), 837);
    EXPECT_EQ(w->get(ctl::RoundRectangle1)->Height(), 289);
    EXPECT_EQ(w->get(ctl::abbreviationListbox)->Top(), 456);
    EXPECT_EQ(w->get(ctl::forwardOneButton)->Left(), 1145);
    EXPECT_EQ(w->get(ctl::formulaCanvas)->Left(), 741);
    w->SetSize(1400, 700);
    EXPECT_EQ(w->get(ctl::blueRectangle)->Width(), 1037);
    EXPECT_EQ(w->get(ctl::RoundRectangle1)->Width(), 999);
    EXPECT_EQ(w->get(ctl::RoundRectangle1)->Height(), 395);
    EXPECT_EQ(w->get(ctl::abbreviationListbox)->Top(), 562);
    EXPECT_EQ(w->get(ctl::abbreviationListbox)->Width(), 956);
    EXPECT_EQ(w->get(ctl::varSlider)->Width(), 555);
    EXPECT_EQ(w->get(ctl::sectionList)->Height(), 700);
    EXPECT_EQ(w->get(ctl::formulaCanvas)->Left(), 641 + (734 - 333) / 2);
    EXPECT_EQ(w->get(ctl::eqField, 0)->Left(), 451) << "the rows stay where they are";
}

TEST_F(SolverWindow, PictureFillsTheCanvasAndTheWindowRenders)
{
    w->show();
    choose(0, 2);
    QImage canvas = w->get(ctl::formulaCanvas)->grab().toImage();
    ASSERT_FALSE(canvas.isNull());
    EXPECT_EQ(canvas.size(), QSize(333, 125));
    std::set<QRgb> colours;
    for (int y = 0; y < canvas.height(); y += 3)
        for (int x = 0; x < canvas.width(); x += 3)
            colours.insert(canvas.pixel(x, y));
    EXPECT_GT(colours.size(), 2u) << "the equation's picture is drawn";
    choose(1, 3);
    type(1, "20");
    clickField(2);
    type(2, "1.5");
    w->grab().save(QDir::temp().filePath("velmora_solver_1200.png"));
    w->SetSize(1500, 800);
    w->grab().save(QDir::temp().filePath("velmora_solver_1500.png"));
}

TEST_F(SolverWindow, OutOfRangeStateWritesNothing)
{
    // An unknown of 0 names no row: the result goes nowhere.
    w->memory().setSelection(0, 0);
    type(0, "5");
    EXPECT_EQ(texts(), QStringList({"5", "0", "0", "0", "0"}));
    EXPECT_DOUBLE_EQ(w->memory().field(0, 0), 5.0);
    w->memory().setSelection(0, 5);

    // With no section selected there is no key: nothing is stored or solved.
    w->get(ctl::sectionList)->SetListIndex(-1);
    ASSERT_EQ(w->get(ctl::sectionList)->ListIndex(), -1);
    type(1, "7");
    EXPECT_DOUBLE_EQ(w->memory().field(1, 0), 0.0);
    EXPECT_EQ(text(4), "0");
    ui::dispatcher().run("SelectEquationField", 2, w);
    clickBox(1);
    EXPECT_EQ(w->memory().selection(0), 5);
    EXPECT_EQ(fillOf(w->get(ctl::eqRectangle, 4)), ui::rgb(255, 255, 255)) << "the marking stays as it was";
    EXPECT_EQ(fillOf(w->get(ctl::eqRectangle, 2)), ui::rgb(230, 230, 230));
}

TEST_F(SolverWindow, MissingPictureDrawsNothing)
{
    w->show();
    w->setFormulaPicture("NoSuchPicture");
    EXPECT_FALSE(w->formulaGraphicName());
    w->get(ctl::formulaCanvas)->Refresh(true);
    const QImage canvas = w->get(ctl::formulaCanvas)->grab().toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            colours.insert(canvas.pixel(x, y));
    EXPECT_EQ(colours.size(), 1u) << "only the box behind the canvas shows";
}

TEST_F(SolverWindow, ConstantRowChosenAsTheUnknownSettles)
{
    // Pendulum with its gravity row as the unknown, solved from zeros: the
    // result is no number, and choosing the equation again must not fill the
    // row with its default over and over.
    choose(2, 6);
    clickBox(1);
    type(0, "0");
    EXPECT_EQ(text(1), "--");
    choose(2, 5);
    choose(2, 6);
    EXPECT_EQ(text(1), "--");
    type(0, "1");
    type(2, "2");
    EXPECT_EQ(text(1), "9.87");
}

// A result that is not a number shows "--" under every rounding type with a
// format: a height never reached, the root of a negative.
TEST_F(SolverWindow, ResultWithoutANumberShowsDashes)
{
    w->show();
    choose(0, 1); // Vertical Position: yi, vi, a, t, y
    clickBox(3);
    type(0, "0");
    type(1, "1");
    type(2, "-9.8");
    type(4, "0.05");
    EXPECT_EQ(text(3), ".09") << "just below the top, 1/19.6 m";
    type(4, "10");
    EXPECT_EQ(text(3), "--") << "the ball never gets there";
    velmora::test::saveScreenshot(w, "solver_height_never_reached");
    for (int type : {0, 1, 2, 3}) {
        app().settings().setRoundingType(type);
        this->type(4, "10");
        EXPECT_EQ(text(3), "--") << "rounding type " << type;
    }
    app().settings().setRoundingType(4);
    type(4, "0.05");
    EXPECT_EQ(text(3), "--") << "the separator row writes nothing";
    app().settings().setRoundingType(5);

    choose(0, 5); // Velocity thru Displacement: vi, a, ∆x, vf
    type(0, "0");
    type(1, "9.8");
    type(2, "10");
    EXPECT_EQ(text(3), "14.00");
    type(1, "-9.8");
    EXPECT_EQ(text(3), "--") << "from rest, no speed brings it 10 m against its acceleration";
}

// The memory keeps what a row shows: "--" as no number, "INF" as infinite.
// Restored, they show as before; as an input once another row is the
// unknown, they give no number or the infinite's limit, never a value from 0.
TEST_F(SolverWindow, ResultsWithoutAFiniteNumberAreRememberedAsShown)
{
    choose(0, 1); // Vertical Position
    clickBox(3);
    type(1, "1");
    type(2, "-9.8");
    type(4, "10");
    ASSERT_EQ(text(3), "--");
    EXPECT_TRUE(std::isnan(w->memory().field(3, 1))) << "no number, not 0";
    choose(0, 0);
    choose(0, 1);
    EXPECT_EQ(text(3), "--");
    clickBox(4); // y from a time that is no number
    type(0, "0");
    EXPECT_EQ(text(4), "--") << "not the height at t = 0";
    type(3, "1");
    EXPECT_EQ(text(4), "-3.90");

    choose(0, 2); // Linear Acceleration: vi, vf, ∆t, a
    EXPECT_EQ(text(3), "--") << "a from zeros is 0/0";
    clickBox(2);
    type(0, "2");
    type(1, "12");
    EXPECT_EQ(text(2), "--") << "a shows no number, and is none";
    type(3, "0");
    ASSERT_EQ(text(2), "INF");
    EXPECT_EQ(w->memory().field(2, 2), std::numeric_limits<float>::infinity());
    choose(0, 3);
    choose(0, 2);
    EXPECT_EQ(text(2), "INF");
    clickBox(3);
    type(1, "12");
    EXPECT_EQ(text(3), "0") << "10 m/s gained over an endless time, not over 0 s";
}

// Copy puts what the row shows on the clipboard, "--" as well: copying
// nothing would leave an older number there to be pasted. Pasted into a row,
// "--" and "INF" keep their meaning, and the slider, which follows typed
// values, finds no step to follow.
TEST_F(SolverWindow, CopiedAndPastedDashesAndINFStayWhatTheyAre)
{
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        GTEST_SKIP() << "this platform does not activate windows";
    choose(0, 1); // Vertical Position
    clickBox(3);
    type(1, "1");
    type(2, "-9.8");
    type(w->get(ctl::initalSliderVal), "-1");
    type(w->get(ctl::finalSliderVal), "1");
    type(4, "10");
    ASSERT_EQ(text(3), "--");
    SetClipboardText("9.8");
    w->get(ctl::eqField, 3)->setFocus();
    w->get(ctl::eqField, 3)->selectAll();
    ASSERT_TRUE(ui::dispatcher().run("EditCopy", -1, w));
    EXPECT_EQ(ClipboardText(), "--");

    const auto pasteInto = [this](int row) {
        w->get(ctl::eqField, row)->setFocus();
        w->get(ctl::eqField, row)->selectAll();
        return ui::dispatcher().run("EditPaste", -1, w);
    };
    type(4, "0.04");
    EXPECT_EQ(text(3), ".05");
    ASSERT_EQ(w->get(ctl::varSlider)->Value(), 52);
    ASSERT_TRUE(pasteInto(1));
    EXPECT_EQ(text(1), "--");
    EXPECT_EQ(text(3), "--") << "no speed, no time";
    EXPECT_TRUE(std::isnan(w->memory().field(1, 1)));
    EXPECT_EQ(w->get(ctl::varSlider)->Value(), 52);

    SetClipboardText("INF");
    type(1, "1");
    type(4, "0.04");
    ASSERT_EQ(text(3), ".05");
    ASSERT_TRUE(pasteInto(4));
    EXPECT_EQ(text(3), "--") << "an endless height is never reached";
    EXPECT_EQ(w->memory().field(4, 1), std::numeric_limits<float>::infinity());
    EXPECT_EQ(w->get(ctl::varSlider)->Value(), 52) << "not the step of 0";
}

// The sweep steps into heights never reached and out again; a row left
// showing "--" when another row became the unknown is swept like any input.
TEST_F(SolverWindow, SweepStepsIntoAndOutOfResultsWithoutANumber)
{
    choose(0, 1); // Vertical Position
    clickBox(3);
    type(1, "1");
    type(2, "-9.8");
    type(w->get(ctl::initalSliderVal), "-1");
    type(w->get(ctl::finalSliderVal), "1");
    clickField(4);
    w->get(ctl::varSlider)->SetValue(52);
    EXPECT_EQ(text(4), ".04");
    EXPECT_EQ(text(3), ".05");
    QTest::mouseClick(w->get(ctl::forwardOneButton), Qt::LeftButton);
    EXPECT_EQ(text(4), ".06");
    EXPECT_EQ(text(3), "--");
    QTest::mouseClick(w->get(ctl::backOneButton), Qt::LeftButton);
    EXPECT_EQ(text(3), ".05");
    w->get(ctl::varSlider)->SetValue(100);
    EXPECT_EQ(text(3), "--");

    clickField(3); // the unknown's own field
    EXPECT_FALSE(w->get(ctl::varSlider)->Enabled());
    clickBox(4);
    EXPECT_EQ(text(3), "--");
    clickField(3);
    EXPECT_TRUE(w->get(ctl::varSlider)->Enabled());
    w->get(ctl::varSlider)->SetValue(50);
    EXPECT_EQ(text(3), ".00");
    EXPECT_EQ(text(4), "0");
    w->get(ctl::varSlider)->SetValue(100);
    EXPECT_EQ(text(3), "1.00");
    EXPECT_EQ(text(4), "-3.90");
}

TEST_F(SolverWindow, ShortcutsReachTheWindowWhileARowHasTheFocus)
{
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        GTEST_SKIP() << "this platform does not activate windows";
    type(0, "4");
    ui::TextField *f = w->get(ctl::eqField, 0);
    f->setFocus();
    QTest::keyClick(f, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(w->memory().selection(0), 2);
    QTest::keyClick(f, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(texts(), QStringList({"0", "--", "0", "0", "0"})) << "vi from no time and no way";
}

TEST_F(SolverWindow, EveryCatalogueEquationIsChosenTypedIntoAndSettles)
{
    using velmora::formulas::equationAt;
    using velmora::formulas::sectionAt;
    for (int s = 0; s < 13; ++s) {
        choose(s, 0);
        for (int e = 0; e < w->get(ctl::equationList)->ListCount(); ++e) {
            const auto *eq = equationAt(*sectionAt(s), e);
            if (!eq)
                continue; // not in the catalogue yet
            SCOPED_TRACE(std::string(eq->listName));
            choose(s, e);
            EXPECT_EQ(w->get(ctl::formulaName)->Text(), QString::fromUtf8(eq->title.data(), qsizetype(eq->title.size())));
            EXPECT_EQ(w->get(ctl::formulaNameDropShadow)->Text(), w->get(ctl::formulaName)->Text());
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(w->get(ctl::eqField, i)->Visible(), i < eq->rowsShown);
            const int key = s * 10 + e;
            const int unknown = int(w->memory().selection(key));
            ASSERT_GE(unknown, 1);
            ASSERT_LE(unknown, eq->rowsShown);
            const int input = unknown == 1 ? 1 : 0;
            type(input, "2");
            EXPECT_FALSE(text(unknown - 1).isEmpty());
            // Every row in turn as the unknown, the equation chosen again each time.
            for (int r = 0; r < eq->rowsShown; ++r) {
                ui::dispatcher().run("SelectEquationField", r, w);
                type(r == 0 ? 1 : 0, "0");
                choose(s, e == 0 ? 1 % w->get(ctl::equationList)->ListCount() : 0);
                choose(s, e);
                EXPECT_EQ(w->memory().selection(key), r + 1);
            }
        }
    }
}
