// The field, wave, heat and modern equations in the real solver window,
// driven as a user drives it: every one of the 36 chosen from the lists shows
// its texts, rows, unknown, constant and picture; typed values solve under
// smart rounding; one equation per section renders.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QTest>

#include <set>
#include <string>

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
namespace fm = velmora::formulas;

namespace {

class FieldsWindow : public velmora::solvertest::SolverWindowTest {
protected:
    void SetUp() override
    {
        SolverWindowTest::SetUp();
        ASSERT_EQ(w->roundingType(), 5);
    }
};

const fm::Section *const kOwn[] = {
    &fm::gravitationSection(), &fm::opticsSection(),  &fm::electromagnetismSection(), &fm::circuitsSection(),
    &fm::thermodynamicsSection(), &fm::modernSection(), &fm::otherSection(),
};

} // namespace

TEST_F(FieldsWindow, EveryEquationShowsItsTextsRowsAndPicture)
{
    for (const fm::Section *s : kOwn) {
        for (const fm::Equation &e : s->equations) {
            SCOPED_TRACE(std::string(s->name) + " / " + std::string(e.listName));
            choose(s->row, e.listRow);
            EXPECT_EQ(w->get(ctl::sectionList)->Text(), q(s->name));
            EXPECT_EQ(w->get(ctl::equationList)->Text(), q(e.listName));
            EXPECT_EQ(w->get(ctl::formulaName)->Text(), q(e.title));
            EXPECT_EQ(w->get(ctl::formulaNameDropShadow)->Text(), q(e.title));
            EXPECT_EQ(w->get(ctl::descriptionText)->Text(), q(e.description));
            EXPECT_TRUE(w->formulaGraphicName());
            EXPECT_EQ(w->memory().selection(w->currentKey()), e.defaultUnknown);
            for (int i = 0; i < 5; ++i) {
                const auto u = static_cast<size_t>(i);
                EXPECT_EQ(w->get(ctl::eqField, i)->Visible(), i < e.rowsShown) << "row " << i + 1;
                EXPECT_EQ(w->get(ctl::varText, i)->Text(), q(e.labels[u])) << "row " << i + 1;
                EXPECT_EQ(w->get(ctl::unitText, i)->Text(), q(e.units[u])) << "row " << i + 1;
                EXPECT_EQ(w->get(ctl::abbreviationListbox)->Cell(i, 0), q(e.abbreviations[u].abbreviation));
                EXPECT_EQ(w->get(ctl::abbreviationListbox)->Cell(i, 1), q(e.abbreviations[u].meaning));
                const bool unknown = i + 1 == e.defaultUnknown;
                EXPECT_EQ(w->get(ctl::eqRectangle, i)->FillColor(),
                          unknown ? ui::rgb(255, 255, 255) : ui::rgb(230, 230, 230))
                    << "row " << i + 1;
            }
            for (const fm::Constant &c : e.constants)
                EXPECT_EQ(text(c.row - 1), q(c.text));
        }
    }
}

TEST_F(FieldsWindow, TypedValuesSolveUnderSmartRounding)
{
    choose(6, 0); // Orbital Period: G filled, T unknown
    type(0, "2e30");
    type(2, "1.5e11");
    EXPECT_EQ(text(1), "6.67e-11");
    EXPECT_EQ(text(3), "3.16e7");

    choose(8, 0); // Coulomb's Law: opposite charges attract
    type(0, "1e-6");
    type(1, "-1e-6");
    type(3, "0.1");
    EXPECT_EQ(text(4), "-.90");

    choose(7, 1); // Critical Angle
    type(0, "1.5");
    type(1, "1");
    EXPECT_EQ(text(2), "41.81");

    choose(7, 3); // Interference Fringes: the angle is the unknown
    type(0, "1");
    type(1, "5e-7");
    type(3, "1e-6");
    EXPECT_EQ(text(2), "30.00");
    clickBox(1); // the wavelength, solved like the line number
    type(0, "2");
    EXPECT_EQ(text(1), "2.50e-7");

    choose(9, 4); // Resistors in Series, summed in float from R₄ down
    type(0, "1");
    type(1, "1");
    type(2, "1");
    type(3, "16777216");
    EXPECT_EQ(text(4), "1.68e7");

    choose(10, 3); // Ideal Gas Law: r filled
    EXPECT_EQ(text(2), "0.08206");
    type(0, "2");
    type(1, "1");
    type(2, "0.5");
    type(3, "4");
    EXPECT_EQ(text(4), "1.00");

    choose(11, 1); // Time Dilation faster than light has no time to show
    type(0, "1");
    type(1, "1.5");
    EXPECT_EQ(text(2), "--");
    type(1, "0.6");
    EXPECT_EQ(text(2), "1.25");

    choose(12, 0); // Percent Error
    type(0, "90");
    type(1, "100");
    EXPECT_EQ(text(2), "-10.00");
    EXPECT_EQ(w->get(ctl::eqExpression)->Text(), "Equation Expression");
}

TEST_F(FieldsWindow, OneEquationPerSectionRenders)
{
    w->show();
    const std::pair<int, int> picks[] = {{6, 4}, {7, 2}, {8, 1}, {9, 7}, {10, 0}, {11, 0}, {12, 0}};
    for (auto [section, equation] : picks) {
        SCOPED_TRACE(std::to_string(section) + "/" + std::to_string(equation));
        choose(section, equation);
        const QImage canvas = w->get(ctl::formulaCanvas)->grab().toImage();
        ASSERT_FALSE(canvas.isNull());
        std::set<QRgb> colours;
        for (int y = 0; y < canvas.height(); y += 3)
            for (int x = 0; x < canvas.width(); x += 3)
                colours.insert(canvas.pixel(x, y));
        EXPECT_GT(colours.size(), 2u) << "the equation's picture is drawn";
        w->grab().save(QDir::temp().filePath(
            QStringLiteral("velmora_fields_%1_%2.png").arg(section).arg(equation)));
    }
}
