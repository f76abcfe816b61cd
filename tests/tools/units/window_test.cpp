// The unit converter driven as a user would: choosing a category and a unit,
// typing values, clicking grid rows to copy their values, the reference
// tables of "Constants & Data", and a screenshot of the window.

#include "tools/units/window/mrunit.h"

#include "platform/control_listbox.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/numtext.h"
#include "tests/support/window_test.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::units;
namespace ctl = velmora::units::mrunit_ctl;

namespace {

class UnitWindow : public test::WindowTest<mrunit> {
protected:
    ui::ListBox *categories() const { return w->get(ctl::formulalist); }
    ui::ListBox *units() const { return w->get(ctl::partlist); }
    ui::ListBox *grid() const { return w->get(ctl::convertBox); }
    ui::TextField *value() const { return w->get(ctl::unitfield); }
    QString code() const { return w->get(ctl::decision)->Text(); }
    QString caption() const { return w->get(ctl::convertLabel)->Text(); }
    QString name(int row) const { return grid()->Cell(row, 0); }
    QString shown(int row) const { return grid()->Cell(row, 1); }

    // Picks the row of that text in a list, failing the test when there is none.
    void choose(ui::ListBox *list, const QString &text)
    {
        for (int r = 0; r < list->ListCount(); ++r)
            if (list->Cell(r, 0) == text) {
                pick(list, r);
                return;
            }
        ADD_FAILURE() << "no row " << text.toStdString();
    }
    void choose(const char *category, const char *unit)
    {
        choose(categories(), QString::fromUtf8(category));
        choose(units(), QString::fromUtf8(unit));
    }
    // A left click in the middle of a grid cell.
    void clickCell(int row, int col)
    {
        grid()->scrollTo(grid()->model()->index(row, col));
        const QRect cell = grid()->visualRect(grid()->model()->index(row, col));
        click(grid()->viewport(), cell.center());
    }
    bool gridEmpty() const
    {
        for (int r = 0; r < grid()->ListCount(); ++r)
            if (!name(r).isEmpty() || !shown(r).isEmpty())
                return false;
        return true;
    }
    // Whether the grid draws the row's text bold.
    bool bold(int row)
    {
        QImage image(10, 10, QImage::Format_ARGB32);
        Graphics g(&image);
        w->convertBox_CellTextPaint(*grid(), g, row, 1, 0, 0);
        return g.Bold;
    }
};

TEST_F(UnitWindow, OpensWithTheCategoriesAndAnEmptyGrid)
{
    EXPECT_EQ(w->Title(), "Unit Converter & Data Table");
    EXPECT_EQ(w->Width(), 668);
    EXPECT_EQ(w->Height(), 397);
    ASSERT_EQ(categories()->ListCount(), 11);
    EXPECT_EQ(categories()->Heading(0), "Choose Conversion");
    EXPECT_EQ(categories()->Cell(0, 0), "Length");
    EXPECT_EQ(categories()->Cell(9, 0), "");
    EXPECT_EQ(categories()->Cell(10, 0), "Constants & Data");
    EXPECT_EQ(categories()->ListIndex(), -1);
    EXPECT_EQ(units()->Heading(0), "Convert From");
    EXPECT_EQ(units()->ListCount(), 0);
    EXPECT_EQ(grid()->ListCount(), 16);
    EXPECT_TRUE(gridEmpty());
    EXPECT_EQ(caption(), "--");
    EXPECT_EQ(code(), "");
    EXPECT_TRUE(value()->Visible());
    EXPECT_EQ(w->get(ctl::StaticText1)->Text(), "Click Converted Unit to Copy to Clipboard");
    EXPECT_EQ(w->get(ctl::PopupMenu1)->ListCount(), 63);
    for (int r = 0; r < 16; ++r)
        EXPECT_FALSE(bold(r));
}

TEST_F(UnitWindow, TypingBeforeAnyUnitChangesNothing)
{
    type(value(), "12");
    EXPECT_TRUE(gridEmpty());
    EXPECT_TRUE(value()->Visible());
}

TEST_F(UnitWindow, ChoosingAUnitConvertsTheTypedValue)
{
    // the value field takes the focus only in the active window
    w->Show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    type(value(), "1");
    choose("Length", "Inches");
    EXPECT_EQ(code(), "1");
    EXPECT_EQ(caption(), "Inches to");
    EXPECT_EQ(name(0), "Inches");
    EXPECT_EQ(shown(0), "1");
    EXPECT_EQ(shown(1), Str(1.0 / 12));
    EXPECT_EQ(shown(5), "25.4");
    EXPECT_EQ(name(10), "Astron. Unit");
    EXPECT_EQ(name(11), "Light Year");
    for (int r : {4, 9, 12, 13, 14, 15})
        EXPECT_EQ(shown(r), "") << r;
    EXPECT_TRUE(bold(0));
    EXPECT_FALSE(bold(7));
    EXPECT_TRUE(value()->hasFocus());

    choose(units(), "Meters");
    EXPECT_EQ(code(), "8");
    EXPECT_TRUE(bold(7));
    EXPECT_EQ(shown(0), "39.3700787401575");

    // every keystroke converts again
    type(value(), "2.5");
    EXPECT_EQ(shown(7), "2.5");
    EXPECT_EQ(shown(8), "0.0025");
    type(value(), "");
    EXPECT_EQ(shown(0), "0");
    type(value(), "abc");
    EXPECT_EQ(shown(11), "0");
}

TEST_F(UnitWindow, EachCategoryConvertsItsUnits)
{
    struct Case {
        const char *category, *unit, *typed;
        int row;
        const char *expected;
    };
    const Case cases[] = {
        {"Mass", "Pounds", "1", 4, "453.59237"},
        {"Time", "Years", "1", 8, "12"},
        {"Force", "Pound Force", "1", 1, "444822.16152605"},
        {"Volume", "Gallon", "1", 3, "3.785411784"},
        {"Energy", "Joules", "1", 0, "0.000947817120313317"},
        {"Temperature", "Celsius", "100", 1, "212"},
        {"Temperature", "Kelvin", "0", 0, "-273.15"},
        {"Speed", "Meters/second", "1", 0, "2.2369362920544"},
        {"Pressure", "Atmospheres", "1", 4, "101325"},
        {"Energy", "Electron Volts", "1", 3, "1.602176634e-19"},
    };
    for (const Case &c : cases) {
        type(value(), QString::fromUtf8(c.typed));
        choose(c.category, c.unit);
        EXPECT_EQ(shown(c.row), c.expected) << c.category << " " << c.unit;
    }
}

// A student's round trip: type a value, click the converted row to copy it,
// choose that unit and paste the copy in; the first unit shows the typed value.
TEST_F(UnitWindow, AConvertedValueTypedBackShowsTheTypedValue)
{
    struct Case {
        const char *category, *from, *typed, *to;
        int row;
        const char *there;
        int back;
    };
    const Case cases[] = {
        {"Length", "Feet", "5280", "Miles", 3, "1", 1},
        {"Speed", "Miles/hour", "60", "Miles/minute", 1, "1", 0},
        {"Speed", "Miles/hour", "60", "Feet/second", 4, "88", 0},
        {"Time", "Years", "1", "Months", 8, "12", 9},
        {"Energy", "BTU", "1", "Electron Volts", 2, "6.58514067819067e+21", 0},
        {"Mass", "Tons", "1", "Kilograms", 5, "907.18474", 2},
        {"Pressure", "Inches of mercury", "10", "Centimeters of mercury", 2, "25.4", 3},
        {"Volume", "Gallon", "1", "Pint", 0, "8", 2},
        {"Force", "Pound Force", "1", "Newtons", 0, "4.4482216152605", 2},
    };
    for (const Case &c : cases) {
        type(value(), QString::fromUtf8(c.typed));
        choose(c.category, c.from);
        clickCell(c.row, 1);
        EXPECT_EQ(ClipboardText(), c.there) << c.from << " to " << c.to;
        choose(units(), QString::fromUtf8(c.to));
        type(value(), ClipboardText());
        EXPECT_EQ(shown(c.back), c.typed) << c.to << " back to " << c.from;
    }
}

// Fifteen digits in exponent form are wider than the value column: they are
// drawn smaller, whole, where a cut would drop the exponent.
TEST_F(UnitWindow, ALongValueIsDrawnWholeInItsCell)
{
    w->Show();
    type(value(), "-1");
    choose("Length", "Miles");
    QCoreApplication::processEvents();
    const auto fits = [&](int row, double *size) {
        const QRect cell = grid()->visualRect(grid()->model()->index(row, 1));
        QImage image(cell.size(), QImage::Format_ARGB32);
        Graphics g(&image);
        w->convertBox_CellTextPaint(*grid(), g, row, 1, 2, 0);
        *size = g.TextSize;
        return g.StringWidth(shown(row)) <= cell.width() - 4;
    };
    double size = 0;
    EXPECT_EQ(shown(11), "-1.70107795023251e-13");
    EXPECT_TRUE(fits(11, &size));
    EXPECT_GE(size, 9); // smaller, still readable
    EXPECT_EQ(shown(7), "-1609.344");
    EXPECT_TRUE(fits(7, &size));
    EXPECT_EQ(size, 0); // at the grid's own size
}

TEST_F(UnitWindow, ACategoryChangeEmptiesTheGridUntilAUnitIsChosen)
{
    type(value(), "2");
    choose("Length", "Miles");
    EXPECT_EQ(shown(0), "126720");
    choose(categories(), "Mass");
    EXPECT_EQ(units()->ListCount(), 6);
    EXPECT_EQ(units()->Cell(3, 0), "");
    EXPECT_TRUE(gridEmpty());
    EXPECT_EQ(caption(), "--");
    // no unit of the new category yet: typing converts nothing
    type(value(), "3");
    EXPECT_TRUE(gridEmpty());
    EXPECT_EQ(caption(), "--");
    choose(units(), "Pounds");
    EXPECT_EQ(caption(), "Pounds to");
    EXPECT_EQ(name(1), "Pounds");
    EXPECT_EQ(shown(1), "3");

    // the empty category row lists nothing and forgets the unit too
    choose(categories(), "");
    EXPECT_EQ(units()->ListCount(), 0);
    EXPECT_TRUE(gridEmpty());
    EXPECT_EQ(caption(), "--");
    type(value(), "4");
    EXPECT_TRUE(gridEmpty());
}

TEST_F(UnitWindow, AnEmptyUnitRowKeepsTheCodeAndReadsTo)
{
    type(value(), "1");
    choose("Length", "Feet");
    pick(units(), 4); // the gap between Miles and Milimeters
    EXPECT_EQ(code(), "2");
    EXPECT_EQ(caption(), " to");
    EXPECT_EQ(shown(1), "1");
    EXPECT_TRUE(bold(4));
}

TEST_F(UnitWindow, ConstantsAndDataShowTheTables)
{
    type(value(), "1");
    choose("Length", "Inches");
    choose(categories(), "Constants & Data");
    EXPECT_FALSE(value()->Visible());
    EXPECT_EQ(units()->ListCount(), 22);
    EXPECT_TRUE(gridEmpty());

    choose(units(), "Planets' Radius");
    EXPECT_TRUE(value()->Visible());
    EXPECT_EQ(code(), "106");
    EXPECT_EQ(name(12), "Sun");
    EXPECT_EQ(shown(12), "6.96e8");
    EXPECT_EQ(shown(0), "2440e3");
    EXPECT_EQ(shown(6), "25559e3"); // Uranus
    EXPECT_EQ(shown(9), "");
    EXPECT_TRUE(bold(10));

    choose(units(), "Escape Velocity");
    EXPECT_EQ(shown(12), "617700");

    choose(units(), "Common Greek Letters");
    EXPECT_EQ(name(14), QString(QChar(0x03D5)));
    EXPECT_EQ(name(6), QString(QChar(0x03BC)));

    choose(units(), "Fundamental");
    EXPECT_EQ(shown(5), "9e9");
    EXPECT_EQ(name(2), "");
    EXPECT_EQ(name(6), "H");
    // no old value is left in the table's blank rows
    for (int r = 7; r < 16; ++r)
        EXPECT_TRUE(name(r).isEmpty() && shown(r).isEmpty()) << r;

    // a beta particle is an electron: its charge has the Electron row's sign
    choose(units(), "Particle Charges");
    EXPECT_EQ(name(0), "Electron");
    EXPECT_EQ(shown(0), "-1.60217e-19");
    EXPECT_EQ(shown(4), "2+");
    EXPECT_EQ(name(5), "Beta");
    EXPECT_EQ(shown(5), "1-");

    choose(units(), "Notation");
    type(value(), "-0.00012346");
    EXPECT_EQ(name(0), "Notation:");
    EXPECT_EQ(shown(0), "-1.235e-4");
    for (int r = 0; r < 16; ++r)
        EXPECT_FALSE(bold(r)); // row 21 has no grid row
}

TEST_F(UnitWindow, AClickedRowCopiesItsValue)
{
    type(value(), "1");
    choose("Pressure", "Atmospheres");
    clickCell(3, 1);
    EXPECT_EQ(ClipboardText(), "29.9212555797485");
    // a click on the name copies the value beside it
    clickCell(1, 0);
    EXPECT_EQ(ClipboardText(), "1.01325");
    // an empty row copies the empty text
    clickCell(15, 1);
    EXPECT_EQ(ClipboardText(), "");

    choose("Constants & Data", "Planets' Mass");
    clickCell(4, 0);
    EXPECT_EQ(ClipboardText(), "18986e23");
    choose(units(), "Fundamental");
    clickCell(6, 1);
    EXPECT_EQ(ClipboardText(), "");
}

TEST_F(UnitWindow, TheHiddenPickerSetsItsRowAsTheCode)
{
    type(value(), "1");
    ui::PopupMenu *picker = w->get(ctl::PopupMenu1);
    EXPECT_FALSE(picker->Visible());
    pick(picker, 57);
    EXPECT_EQ(code(), "57");
    EXPECT_FALSE(value()->Visible());
    EXPECT_EQ(shown(5), ".35");
    pick(picker, 48); // no conversion: the grid stays
    EXPECT_EQ(code(), "48");
    EXPECT_EQ(shown(5), ".35");
    EXPECT_TRUE(value()->Visible());
    pick(picker, 25);
    type(value(), "180");
    EXPECT_EQ(shown(1), Str(3.141592653589793));
    EXPECT_EQ(caption(), "--");
}

TEST_F(UnitWindow, CloseWindowAndReopenStartsAfresh)
{
    type(value(), "5");
    choose("Speed", "Feet/hour");
    EXPECT_FALSE(pick("About")); // goes on to the application
    ASSERT_TRUE(ui::existing<mrunit>());
    pick("FileCloseWindow");
    reopen();
    EXPECT_EQ(code(), "");
    EXPECT_EQ(caption(), "--");
    EXPECT_EQ(value()->Text(), "");
    EXPECT_TRUE(gridEmpty());
    EXPECT_EQ(units()->ListCount(), 0);
}

TEST_F(UnitWindow, Screenshot)
{
    w->Show();
    type(value(), "1");
    choose("Length", "Meters");
    QApplication::processEvents();
    const QImage shot = w->grab().toImage();
    EXPECT_EQ(shot.width(), 668 * shot.devicePixelRatio());
    test::saveScreenshot(shot, "mrunit_length");
    if (!qEnvironmentVariableIsEmpty("VELMORA_SCREENSHOTS")) {
        choose("Constants & Data", "Planets' Radius");
        QApplication::processEvents();
        test::saveScreenshot(w, "mrunit_planets");
    }
}

} // namespace

TEST_F(UnitWindow, TheGridShowsAllSixteenRowsWithoutAScrollBar)
{
    ui::ListBox *g = grid();
    ASSERT_EQ(g->ListCount(), 16);
    QCoreApplication::processEvents(); // the list lays its rows out when the events run
    EXPECT_LE(g->rowViewportPosition(15) + g->rowHeight(15), g->viewport()->height());
    EXPECT_FALSE(g->verticalScrollBar()->isVisible());
}
