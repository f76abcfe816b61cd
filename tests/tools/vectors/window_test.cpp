// The vector windows driven through their real widgets: what a user types,
// clicks and picks, and the texts and pictures they see.

#include "tools/vectors/window/oldvectorWindow.h"
#include "tools/vectors/window/vectorWindow.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "platform/control_listbox.h"
#include "platform/controls.h"
#include "platform/draw_render.h"
#include "platform/numtext.h"
#include "tests/support/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <optional>
#include <gtest/gtest.h>


using namespace velmora;
using namespace velmora::vectors;

namespace {

namespace vc = vectorWindow_ctl;

class VectorCalculator : public test::WindowTest<vectorWindow> {
protected:
    QString text(const ui::Ctl<ui::Label> &h) const { return w->get(h)->Text(); }
    QString cell(int row, int col) const { return w->get(vc::vectorData)->Cell(row, col); }
    void pickEntry(int m) { pick(w->get(vc::enterPopUp), m); }
    void enter(const QString &first, const QString &second)
    {
        type(w->get(vc::magField), first);
        type(w->get(vc::angleField), second);
    }
    void clickSegment(const ui::Ctl<ui::SegmentedControl> &h, int i) { click(w->get(h)->segmentButton(i)); }
    int vectorNumber() const { return w->get(vc::vectorNumPopup)->ListIndex() + 1; }
    // Chooses a menu item with this window in front.
    bool choose(const char *item) { return ui::dispatcher().run(QString::fromLatin1(item), -1, w); }
};

TEST_F(VectorCalculator, OpensOnVectorOneInMagnitudeEntry)
{
    EXPECT_EQ(w->Title(), "Vector Calculator");
    EXPECT_EQ(vectorNumber(), 1);
    EXPECT_EQ(w->get(vc::vectorData)->ListCount(), 24);
    EXPECT_EQ(w->get(vc::vectorData)->Heading(2), "Angle(º)");
    EXPECT_EQ(cell(23, 0), "24");
    EXPECT_EQ(w->get(vc::vectorData)->ListIndex(), 0);
    EXPECT_EQ(w->get(vc::magField)->Text(), "0");
    EXPECT_EQ(w->get(vc::angleField)->Text(), "0");
    EXPECT_EQ(text(vc::DataStringOne), "Magnitude =");
    EXPECT_EQ(text(vc::DataStringTwo), "Angle =");
    EXPECT_EQ(text(vc::DegreeLabel), "º");
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 0);
    EXPECT_EQ(w->get(vc::angleControl)->Selected(), 0);
    EXPECT_TRUE(w->get(vc::angleControl)->Enabled());
    EXPECT_EQ(w->quadrantName, "quad1horizontal");
    EXPECT_EQ(text(vc::resultantMagnitude), "M = .00");
    // Each angle read-out names its angle and shows none before there is one.
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = --");
    EXPECT_EQ(text(vc::resultantAngleTwo), "ɸ = --");
    EXPECT_EQ(text(vc::anglefromOrigin), "θ = --");
}

TEST_F(VectorCalculator, ComponentsGiveTheWordedResultant)
{
    pickEntry(1);
    EXPECT_EQ(text(vc::DataStringOne), "X =");
    EXPECT_FALSE(w->get(vc::angleControl)->Enabled());
    enter("3", "4");
    EXPECT_EQ(cell(0, 1), "5.000");
    EXPECT_EQ(cell(0, 2), "53.130");
    EXPECT_EQ(text(vc::xnetText), "3.00");
    EXPECT_EQ(text(vc::ynetText), "4.00");
    EXPECT_EQ(text(vc::resultantMagnitude), "M = 5.00");
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 53.13º North of East");
    EXPECT_EQ(text(vc::resultantAngleTwo), "ɸ = 36.87º East of North");
    EXPECT_EQ(text(vc::anglefromOrigin), "θ = 53.13º");
    EXPECT_EQ(w->quadrantNameResult1, "quad1horizontal");
    EXPECT_EQ(w->quadrantNameResult2, "quad1vertical");

    // the signs pick the quadrant; a zero component leaves it
    enter("-3", "4");
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 1);
    type(w->get(vc::angleField), "-4");
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 2);
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 53.13º South of West");
    type(w->get(vc::angleField), "0");
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 2);
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 0.00º, due West");
    EXPECT_EQ(w->quadrantNameResult1, "quad2horizontal");
}

TEST_F(VectorCalculator, MagnitudeAngleQuadrantAndReference)
{
    clickSegment(vc::quadrantControl, 1);
    clickSegment(vc::angleControl, 1);
    EXPECT_EQ(w->quadrantName, "quad2vertical");
    enter("10", "30");
    EXPECT_EQ(cell(0, 1), "10");
    EXPECT_EQ(cell(0, 3), "-5.00");
    EXPECT_EQ(cell(0, 4), "8.66");
    EXPECT_EQ(text(vc::resultantMagnitude), "M = 10.00");
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 60.00º North of West");
    EXPECT_EQ(text(vc::resultantAngleTwo), "ɸ = 30.00º West of North");
    EXPECT_EQ(text(vc::anglefromOrigin), "θ = 120.00º");
    EXPECT_EQ(w->get(vc::xnetText)->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // the menu's reference toggle and quadrant choice
    EXPECT_TRUE(choose("NavigationChangeAngleReference"));
    EXPECT_EQ(w->get(vc::angleControl)->Selected(), 0);
    EXPECT_EQ(w->quadrantName, "quad2horizontal");
    EXPECT_EQ(cell(0, 3), "-8.66");
    EXPECT_TRUE(choose("NavigationChooseQuadrantThree"));
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 2);
    EXPECT_EQ(w->quadrantName, "quad3horizontal");
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 30.00º South of West");
}

TEST_F(VectorCalculator, EditsInComponentsLeaveMagnitudeVectors)
{
    clickSegment(vc::angleControl, 1);
    clickSegment(vc::quadrantControl, 1);
    enter("10", "30");
    click(w->get(vc::nextButton));
    EXPECT_EQ(vectorNumber(), 2);
    pickEntry(1);
    enter("3", "4");
    EXPECT_EQ(cell(0, 1), "10"); // vector 1 keeps what was typed
    EXPECT_EQ(cell(0, 2), "30");
    EXPECT_EQ(text(vc::xnetText), "-2.00");
    EXPECT_EQ(text(vc::ynetText), "12.66");

    // back to vector 1: its mode, quadrant and reference come back
    click(w->get(vc::previousButton));
    EXPECT_EQ(vectorNumber(), 1);
    EXPECT_EQ(w->get(vc::enterPopUp)->ListIndex(), 0);
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 1);
    EXPECT_EQ(w->get(vc::angleControl)->Selected(), 1);
    EXPECT_EQ(w->get(vc::magField)->Text(), "10");
    EXPECT_EQ(text(vc::xnetText), "-2.00");
}

// A row entered by components and switched to magnitude and direction keeps
// its vector: on an axis (whose signs name no quadrant), after a quadrant
// clicked against its signs, and after an angle reference of "Vertical".
TEST_F(VectorCalculator, SwitchingARowsModeKeepsItsVector)
{
    struct Case {
        const char *x, *y;
        int clickedQuadrant;  // -1 none, else the segment clicked in Components entry
        bool startVertical;   // "Vertical" chosen before the components were typed
        const char *sumX, *sumY, *angleOne, *fromOrigin;
    };
    const Case cases[] = {
        {"-3", "0", -1, false, "-3.00", ".00", "θ = 0.00º, due West", "θ = 180.00º"},
        {"0", "-5", -1, false, ".00", "-5.00", "θ = 90.00º South of East", "θ = 270.00º"},
        {"0", "5", 2, false, ".00", "5.00", "θ = 90.00º North of East", "θ = 90.00º"},
        {"3", "4", 2, false, "3.00", "4.00", "θ = 53.13º North of East", "θ = 53.13º"},
        {"-5", "8.66", -1, true, "-5.00", "8.66", "θ = 60.00º North of West", "θ = 120.00º"},
    };
    for (const Case &c : cases) {
        reopen();
        const std::string label = std::string("(") + c.x + ", " + c.y + ")";
        if (c.startVertical)
            clickSegment(vc::angleControl, 1);
        pickEntry(1);
        enter(c.x, c.y);
        if (c.clickedQuadrant >= 0)
            clickSegment(vc::quadrantControl, c.clickedQuadrant);
        EXPECT_EQ(text(vc::anglefromOrigin), c.fromOrigin) << label << " in Components";
        pickEntry(0);
        click(w->get(vc::nextButton));
        EXPECT_EQ(text(vc::xnetText), c.sumX) << label;
        EXPECT_EQ(text(vc::ynetText), c.sumY) << label;
        EXPECT_EQ(text(vc::resultantAngleOne), c.angleOne) << label;
        EXPECT_EQ(text(vc::anglefromOrigin), c.fromOrigin) << label;
        EXPECT_EQ(cell(0, 3), c.x) << label; // the row still reads as typed
        EXPECT_EQ(cell(0, 4), c.y) << label;
        test::saveScreenshot(w, QString("vectorWindow-mode-switch-%1-%2").arg(c.x, c.y));
        // Back on the row, the controls show the quadrant and reference that give it.
        click(w->get(vc::previousButton));
        EXPECT_EQ(w->get(vc::enterPopUp)->ListIndex(), 0) << label;
        EXPECT_EQ(w->get(vc::angleControl)->Selected(), 0) << label;
        EXPECT_EQ(text(vc::anglefromOrigin), c.fromOrigin) << label << " back on the row";
    }
}

// A row switched to components and back before anything was recomputed
// keeps what was typed, its quadrant and its reference.
TEST_F(VectorCalculator, AModeSwitchWithNoEditInBetweenChangesNothing)
{
    clickSegment(vc::quadrantControl, 1);
    clickSegment(vc::angleControl, 1);
    enter("10", "30");
    pickEntry(1);
    pickEntry(0);
    click(w->get(vc::nextButton));
    click(w->get(vc::previousButton));
    EXPECT_EQ(cell(0, 1), "10");
    EXPECT_EQ(cell(0, 2), "30");
    EXPECT_EQ(w->get(vc::angleControl)->Selected(), 1);
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 1);
    EXPECT_EQ(text(vc::anglefromOrigin), "θ = 120.00º");
}

// A mode switch keeps the vector also where the cells it is switched to show
// fewer digits than it has: the results read the same before the switch,
// after it, back on the row and after switching back.
TEST_F(VectorCalculator, SwitchingModesKeepsVectorsTheCellsShowTooFewDigitsOf)
{
    struct Case {
        int startMode;        // 0 Mag+Direction, 1 Components
        const char *first, *second;
        int quadrant;         // the segment clicked first, -1 none
        const char *shownFirst, *shownSecond; // the list's cells of the other mode, as written
        const char *sumX, *sumY, *angleOne, *fromOrigin;
    };
    const Case cases[] = {
        // 0.004 at 30º: X .00346, Y .002
        {0, "0.004", "30", -1, "3.46e-3", "2.00e-3", "3.46e-3", "2.00e-3", "θ = 30.00º North of East", "θ = 30.00º"},
        {0, "0.004", "30", 2, "-3.46e-3", "-2.00e-3", "-3.46e-3", "-2.00e-3", "θ = 30.00º South of West",
         "θ = 210.00º"},
        // 0.006 east twice: X .006 for each, together .012
        {0, "0.006", "0", -1, "6.00e-3", ".00", "1.20e-2", ".00", "θ = 0.00º, due East", "θ = 0.00º"},
        // (0.0002, 0): M .0002
        {1, "0.0002", "0", -1, "2.00e-4", "0", "2.00e-4", ".00", "θ = 0.00º, due East", "θ = 0.00º"},
        // (10000, 1): the angle .00573º
        {1, "10000", "1", -1, "10000.000", ".006", "10000.00", "1.00", "θ = .01º North of East", "θ = .01º"},
    };
    for (const Case &c : cases) {
        reopen();
        const std::string label = std::string(c.startMode ? "components " : "magnitude ") + c.first + ", " + c.second +
                                  (c.quadrant >= 0 ? ", quadrant 3" : "");
        auto expectResults = [&](const char *when) {
            EXPECT_EQ(text(vc::xnetText).toStdString(), c.sumX) << label << when;
            EXPECT_EQ(text(vc::ynetText).toStdString(), c.sumY) << label << when;
            EXPECT_EQ(text(vc::resultantAngleOne).toStdString(), c.angleOne) << label << when;
            EXPECT_EQ(text(vc::anglefromOrigin).toStdString(), c.fromOrigin) << label << when;
        };
        if (c.quadrant >= 0)
            clickSegment(vc::quadrantControl, c.quadrant);
        pickEntry(c.startMode);
        enter(c.first, c.second);
        if (c.first == std::string("0.006")) { // the same again in a second row
            click(w->get(vc::nextButton));
            enter("0.006", "0");
            click(w->get(vc::previousButton));
        }
        expectResults(", as typed");
        const int other = c.startMode ? 1 : 3; // the first list column of the other mode
        EXPECT_EQ(cell(0, other).toStdString(), c.shownFirst) << label;
        EXPECT_EQ(cell(0, other + 1).toStdString(), c.shownSecond) << label;

        pickEntry(1 - c.startMode);
        click(w->get(vc::nextButton));
        expectResults(", switched");
        EXPECT_EQ(cell(0, other).toStdString(), c.shownFirst) << label << ": the list shows the cells as written";
        EXPECT_EQ(cell(0, other + 1).toStdString(), c.shownSecond) << label;
        click(w->get(vc::previousButton));
        EXPECT_EQ(w->get(vc::magField)->Text().toStdString(), c.shownFirst) << label;
        expectResults(", back on the row");
        test::saveScreenshot(w, QString("vectorWindow-switched-%1-%2").arg(c.first, c.second));

        pickEntry(c.startMode);
        click(w->get(vc::nextButton));
        expectResults(", switched back");
    }
}

// An axis vector taken to Components and back keeps its quadrant: the
// components written at the switch carry single-precision noise on the axis
// (cos 90º is -4.4e-8), whose sign names no quadrant. Angle 30 then turns the
// vector within the quadrant it was given, as by hand: 5 at 30º is X 4.33,
// Y 2.50; 10 at 30º is X 8.66, Y 5.00.
TEST_F(VectorCalculator, AnAxisVectorKeepsItsQuadrantThroughComponentsAndBack)
{
    struct Case {
        int startMode;           // 0 Mag+Direction, 1 Components
        const char *first, *second;
        int quadrant;            // 1 to 4, chosen before typing in Mag+Direction
        bool vertical;           // "Vertical" chosen before typing
        const char *x, *y, *angleOne, *fromOrigin; // after Angle 30
    };
    const Case cases[] = {
        {1, "0", "5", 1, false, "4.33", "2.50", "θ = 30.00º North of East", "θ = 30.00º"},
        {0, "10", "90", 1, false, "8.66", "5.00", "θ = 30.00º North of East", "θ = 30.00º"},
        {0, "10", "0", 2, false, "-8.66", "5.00", "θ = 30.00º North of West", "θ = 150.00º"},
        {0, "10", "0", 4, false, "8.66", "-5.00", "θ = 30.00º South of East", "θ = 330.00º"},
        {0, "10", "90", 3, false, "-8.66", "-5.00", "θ = 30.00º South of West", "θ = 210.00º"},
        {0, "10", "0", 1, true, "8.66", "5.00", "θ = 30.00º North of East", "θ = 30.00º"},
    };
    for (const Case &c : cases) {
        reopen();
        const std::string label = std::string(c.startMode ? "components " : "") + c.first + (c.startMode ? ", " : " at ") +
                                  c.second + (c.startMode ? "" : "º") + " in quadrant " + std::to_string(c.quadrant) +
                                  (c.vertical ? " from the vertical" : "");
        if (c.startMode == 1) {
            // Straight back and forth, with nothing recomputed in between.
            pickEntry(1);
            enter(c.first, c.second);
            EXPECT_EQ(cell(0, 1), "5.000") << label;
            EXPECT_EQ(cell(0, 2), "90.000") << label;
            pickEntry(0);
            pickEntry(1);
            pickEntry(0);
        } else {
            clickSegment(vc::quadrantControl, c.quadrant - 1);
            if (c.vertical)
                clickSegment(vc::angleControl, 1);
            enter(c.first, c.second);
            pickEntry(1);
            // The row recomputed in Components entry: to vector 2 and back.
            click(w->get(vc::nextButton));
            click(w->get(vc::previousButton));
            pickEntry(0);
        }
        EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), c.quadrant - 1) << label;
        EXPECT_EQ(w->quadrantName, "quad" + std::to_string(c.quadrant) + "horizontal") << label;
        type(w->get(vc::angleField), "30");
        EXPECT_EQ(cell(0, 3).toStdString(), c.x) << label;
        EXPECT_EQ(cell(0, 4).toStdString(), c.y) << label;
        EXPECT_EQ(text(vc::resultantMagnitude).toStdString(), c.startMode ? "M = 5.00" : "M = 10.00") << label;
        EXPECT_EQ(text(vc::resultantAngleOne).toStdString(), c.angleOne) << label;
        EXPECT_EQ(text(vc::anglefromOrigin).toStdString(), c.fromOrigin) << label;
        EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), c.quadrant - 1) << label;
        test::saveScreenshot(w, QString("vectorWindow-axis-round-trip-%1-%2-q%3%4")
                                    .arg(c.first, c.second)
                                    .arg(c.quadrant)
                                    .arg(c.vertical ? "v" : ""));
    }
}

// Once a cell that was written at a mode switch is typed into, it counts as
// typed; the other cell still counts as the vector it was written from.
TEST_F(VectorCalculator, ACellTypedAfterAModeSwitchCountsAsTyped)
{
    enter("0.004", "30");
    pickEntry(1);
    click(w->get(vc::nextButton));
    click(w->get(vc::previousButton));
    type(w->get(vc::magField), "1");
    EXPECT_EQ(cell(0, 3).toStdString(), "1");
    EXPECT_EQ(text(vc::xnetText).toStdString(), "1.00");
    EXPECT_EQ(text(vc::anglefromOrigin).toStdString(), "θ = .11º"); // atan(0.002 / 1)
    type(w->get(vc::angleField), "0");
    EXPECT_EQ(text(vc::anglefromOrigin).toStdString(), "θ = 0.00º");
}

// The Sun's and the Earth's pulls on the Moon at first quarter, in newtons:
// √((4.34e20)² + (1.98e20)²) = 4.770e20, where the squares pass single
// precision; and vectors along an axis at magnitudes that show any noise
// across it.
TEST_F(VectorCalculator, TheMoonsPullsAndLargeAxisVectors)
{
    enter("4.34e20", "0");
    click(w->get(vc::nextButton));
    enter("1.98e20", "90");
    const QString m = text(vc::resultantMagnitude);
    ASSERT_TRUE(m.startsWith("M = ")) << m.toStdString();
    EXPECT_NEAR(Val(m.mid(4)), 4.770e20, 0.0005e20) << m.toStdString();
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 24.52º North of East");
    EXPECT_EQ(text(vc::resultantAngleTwo), "ɸ = 65.48º East of North");
    EXPECT_EQ(cell(1, 3), ".00");
    test::saveScreenshot(w, "vectorWindow-moon");

    struct Case {
        const char *magnitude, *angle;
        int across;            // the list column across the axis, 3 X or 4 Y
        const char *wording;   // of the angle read-out that names the axis
    };
    const Case cases[] = {
        {"1000000", "90", 3, "ɸ = 0.00º, due North"},
        {"1000000", "180", 4, "θ = 0.00º, due West"},
        {"1000000", "360", 4, "θ = 0.00º, due East"},
        {"10000000", "360", 4, "θ = 0.00º, due East"},
    };
    for (const Case &c : cases) {
        reopen();
        enter(c.magnitude, c.angle);
        const std::string label = std::string(c.magnitude) + " at " + c.angle;
        EXPECT_EQ(cell(0, c.across), ".00") << label;
        EXPECT_EQ(text(c.across == 3 ? vc::xnetText : vc::ynetText), ".00") << label;
        const QString wording = text(c.across == 3 ? vc::resultantAngleTwo : vc::resultantAngleOne);
        EXPECT_EQ(wording, QString::fromUtf8(c.wording)) << label;
    }

    // By components, a Mag cell past the squares' reach.
    reopen();
    pickEntry(1);
    enter("3e19", "4e19");
    EXPECT_NEAR(Val(cell(0, 1)), 5e19, 5e13) << cell(0, 1).toStdString();
    EXPECT_NEAR(Val(text(vc::resultantMagnitude).mid(4)), 5e19, 5e13);
}

TEST_F(VectorCalculator, SteppingStopsAtTheEndsAndTheListFollows)
{
    EXPECT_TRUE(choose("PreviousVector"));
    EXPECT_EQ(vectorNumber(), 1);
    pick(w->get(vc::vectorData), 23);
    EXPECT_EQ(vectorNumber(), 24);
    EXPECT_TRUE(choose("UntitledNextVector"));
    EXPECT_EQ(vectorNumber(), 24);
    // a lost selection keeps the current vector
    w->get(vc::vectorData)->SetListIndex(-1);
    EXPECT_EQ(vectorNumber(), 24);
    type(w->get(vc::magField), "abc");
    EXPECT_EQ(cell(23, 1), "0"); // the list shows what the text counts as
    EXPECT_EQ(w->get(vc::magField)->Text(), "abc");
    type(w->get(vc::magField), "-0");
    EXPECT_EQ(cell(23, 1), "0");
    type(w->get(vc::magField), "1e");
    EXPECT_EQ(cell(23, 1), "1");
    EXPECT_EQ(text(vc::resultantMagnitude), "M = 1.00");
}

TEST_F(VectorCalculator, PicturesAnswerClicksAndHelpOpensOnce)
{
    click(w->get(vc::quadrantCanvas));
    click(w->get(vc::resultCanvas2));
    ASSERT_EQ(boxes.messages().size(), 2);
    EXPECT_EQ(boxes.messages()[0], QString::fromUtf8(kNotClickable));
    click(w->get(vc::nextButton1));
    click(w->get(vc::nextButton1));
    auto *help = ui::existing<vectorHelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->get(vectorHelp_ctl::Label2)->Text(), "Much to do about vectors\n");
    help->Close();
}

TEST_F(VectorCalculator, HelpPageWorksItsExampleAndShowsEveryLine)
{
    click(w->get(vc::nextButton1));
    auto *help = ui::existing<vectorHelp>();
    ASSERT_NE(help, nullptr);
    namespace hc = vectorHelp_ctl;
    // 100 MPH at 60º: 50 MPH east, 100·sin 60º = 86.60 MPH north.
    const QString intro = help->get(hc::Label1)->Text();
    EXPECT_TRUE(intro.contains("50 MPH east and 86.60 MPH north")) << intro.toStdString();
    EXPECT_TRUE(intro.contains("the magnitude of the vector is 100 MPH")) << intro.toStdString();
    EXPECT_TRUE(help->get(hc::Label5)->Text().endsWith("= 86.60 MPH North"));
    EXPECT_FALSE(intro.contains("86.66"));
    // Each text, wrapped to its label's width, fits its label and the window.
    for (const auto *h : {&hc::Label1, &hc::Label3, &hc::Label5}) {
        ui::Label *l = help->get(*h);
        const QRect box = l->contentsRect();
        const int needed = l->fontMetrics()
                               .boundingRect(QRect(0, 0, box.width(), 100000),
                                             int(l->alignment()) | Qt::TextWordWrap | Qt::TextExpandTabs,
                                             l->text().chopped(l->text().endsWith('\n') ? 1 : 0))
                               .height() + (l->height() - box.height());
        SCOPED_TRACE(l->Text().left(30).toStdString());
        EXPECT_LE(needed, l->height());
        EXPECT_LE(l->y() + needed, help->Height());
    }
    // ...and no text box runs under the next one.
    EXPECT_LE(help->get(hc::Label1)->geometry().bottom(), help->get(hc::Label5)->y());
    EXPECT_LE(help->get(hc::Label1)->geometry().bottom(), help->get(hc::Canvas1)->y());
    EXPECT_LE(help->get(hc::Label5)->geometry().bottom(), help->get(hc::Label3)->y());
    EXPECT_TRUE(help->get(hc::Label3)->Text().endsWith("Overall Angle:   θ = atan(Σy / Σx)\n"));
    test::saveScreenshot(help, "vectorHelp");
    help->Close();
}

TEST_F(VectorCalculator, OwnMenuBarReachesTheApplication)
{
    ASSERT_NE(vectorWindow::vectorMenu()->item("NavigationChooseQuadrantFour"), nullptr);
    EXPECT_EQ(vectorWindow::vectorMenu()->item("FeaturesVectors")->Text(), "Vector Calc");
    EXPECT_EQ(vectorWindow::vectorMenu()->item("InternetGotoMakerSite")->Text().left(6), "Go to ");
    EXPECT_TRUE(choose("NavigationChooseQuadrantFour"));
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 3);
    pickEntry(1);
    enter("3", "-4");
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 53.13º South of East");
    EXPECT_EQ(text(vc::anglefromOrigin), "θ = 306.87º");
    test::saveScreenshot(w, "vectorWindow");
    EXPECT_TRUE(choose("FileCloseWindow"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existing<vectorWindow>(), nullptr);
    reopen();
    EXPECT_EQ(cell(0, 1), "0");
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 0);
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = --");
}

TEST_F(VectorCalculator, VectorsThatCancelShowNoDirection)
{
    w->Show();
    // Whether a result picture shows anything: an empty canvas is one colour.
    auto blank = [this](const ui::Ctl<ui::Canvas> &h) {
        const QImage img = w->get(h)->grab().toImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != img.pixel(0, 0))
                    return false;
        return true;
    };
    enter("10", "30");
    ASSERT_FALSE(blank(vc::resultCanvas1));
    click(w->get(vc::nextButton));
    clickSegment(vc::quadrantControl, 2);
    enter("10", "30");
    EXPECT_EQ(cell(1, 3), "-8.66");
    EXPECT_EQ(cell(1, 4), "-5.00");
    EXPECT_EQ(text(vc::xnetText), ".00");
    EXPECT_EQ(text(vc::ynetText), ".00");
    EXPECT_EQ(text(vc::resultantMagnitude), "M = .00");
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = --");
    EXPECT_EQ(text(vc::resultantAngleTwo), "ɸ = --");
    EXPECT_EQ(text(vc::anglefromOrigin), "θ = --");
    EXPECT_EQ(w->get(vc::xnetText)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(w->get(vc::ynetText)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_TRUE(blank(vc::resultCanvas1));
    EXPECT_TRUE(blank(vc::resultCanvas2));
    test::saveScreenshot(w, "vectorWindow-cancelling");

    // A hundredth left over is a resultant of its own, with its direction.
    type(w->get(vc::magField), "9.99");
    EXPECT_EQ(text(vc::resultantMagnitude), "M = 1.00e-2");
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 30.00º North of East");
    EXPECT_EQ(text(vc::resultantAngleTwo), "ɸ = 60.00º East of North");
    EXPECT_EQ(text(vc::anglefromOrigin), "θ = 30.00º");
    EXPECT_EQ(w->quadrantNameResult1, "quad1horizontal");
    EXPECT_FALSE(blank(vc::resultCanvas1));
    EXPECT_FALSE(blank(vc::resultCanvas2));
    test::saveScreenshot(w, "vectorWindow-small-resultant");
}

TEST_F(VectorCalculator, ASumOfRoundingAloneLeavesTheResultantOnTheOtherAxis)
{
    w->Show();
    enter("10", "30");
    click(w->get(vc::nextButton));
    clickSegment(vc::quadrantControl, 2);
    enter("10", "30");
    click(w->get(vc::nextButton));
    clickSegment(vc::quadrantControl, 0);
    enter("5", "90"); // straight up
    EXPECT_EQ(cell(2, 3), ".00");
    EXPECT_EQ(cell(2, 4), "5.00");
    // Σx keeps a remainder of rounding, below zero: neither red nor "West".
    EXPECT_EQ(text(vc::xnetText), ".00");
    EXPECT_EQ(text(vc::ynetText), "5.00");
    EXPECT_EQ(w->get(vc::xnetText)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(text(vc::resultantMagnitude), "M = 5.00");
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 90.00º North of East");
    EXPECT_EQ(text(vc::resultantAngleTwo), "ɸ = 0.00º, due North");
    EXPECT_EQ(text(vc::anglefromOrigin), "θ = 90.00º");
    EXPECT_EQ(w->quadrantNameResult1, "quad1horizontal");
    EXPECT_EQ(w->quadrantNameResult2, "quad1vertical");
    test::saveScreenshot(w, "vectorWindow-due-north");
}


// ---------------------------------------------------------------- visual adder

namespace oc = oldvectorWindow_ctl;

class VectorAdder : public test::WindowTest<oldvectorWindow> {
protected:
    ui::Canvas *canvas() const { return w->get(oc::vectorcanvas); }
    // The pointer to canvas point (x, y), then a click there.
    void clickAt(int x, int y)
    {
        QTest::mouseMove(canvas(), QPoint(x, y));
        if (w->state.xposition != x - 335) // the offscreen platform may not move the pointer
            w->vectorcanvas_MouseMove(*canvas(), x, y);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(x, y));
    }
    QString cell(const ui::Ctl<ui::ListBox> &h, int row, int col) const { return w->get(h)->Cell(row, col); }
    // Chooses a menu item with this window in front.
    bool choose(const char *item) { return ui::dispatcher().run(QString::fromLatin1(item), -1, w); }
    // A click on a cell of the manual table, and keys to whatever has the focus.
    void clickCell(int row, int col)
    {
        ui::ListBox *table = w->get(oc::vectorlistbox2);
        click(table->viewport(), table->visualRect(table->model()->index(row, col)).center());
    }
    static void keys(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    // A row of the manual table typed with keys: a click on its ∆X cell, ∆X,
    // Tab, ∆Y and Return.
    void typeRow(int r, const QString &dx, const QString &dy)
    {
        clickCell(r, 1);
        keys(dx);
        key(Qt::Key_Tab);
        keys(dy);
        key(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The manual tab's overall row, ∆X to the angle.
    QStringList overall() const
    {
        QStringList row;
        for (int c = 1; c <= 4; ++c)
            row << cell(oc::overalvectorlistbox1, 0, c);
        return row;
    }
    // An overall list's row, ∆X to the angle.
    QStringList overallIn(const ui::Ctl<ui::ListBox> &h) const
    {
        QStringList row;
        for (int c = 1; c <= 4; ++c)
            row << cell(h, 0, c);
        return row;
    }
    // The red overall vector runs from the centre to picture point (x, y).
    bool overallVectorTo(double x, double y) const
    {
        bool red = false, found = false;
        for (const draw::Op &op : w->foregroundList) {
            if (op.kind == draw::Op::Kind::ForeColor)
                red = op.color == draw::rgb(255, 0, 0);
            else if (red && op.kind == draw::Op::Kind::DrawLine)
                found = found || (op.a == 335 && op.b == 246.5 && op.c == x && op.d == y);
        }
        return found;
    }
    // The vector numbers drawn on the grid, one for each vector shown.
    QStringList numbersDrawn() const
    {
        QStringList n;
        for (const draw::Op &op : w->backgroundList.ofKind(draw::Op::Kind::DrawString))
            n << QString::fromStdString(op.text);
        return n;
    }
    // Types into a cell of the manual table as a user does.
    void typeCell(int row, int col, const QString &text)
    {
        ui::ListBox *l = w->get(oc::vectorlistbox2);
        l->EditCell(row, col);
        QWidget *editor = QApplication::focusWidget();
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->selectAll();
            QTest::keyClicks(line, text);
            QTest::keyClick(line, Qt::Key_Return);
        } else {
            l->SetCell(row, col, text);
            w->vectorlistbox2_CellTextChange(*l, row, col);
        }
    }
};

TEST_F(VectorAdder, OpensOnAnEmptyGrid)
{
    EXPECT_EQ(w->Title(), "Vector Addition");
    EXPECT_EQ(w->get(oc::unitlength)->Text(), "1");
    EXPECT_EQ(w->get(oc::vectormethodtype)->ListIndex(), 0);
    EXPECT_EQ(w->get(oc::vectormethodtype)->List(1), "All Vectors from Origin");
    EXPECT_EQ(w->get(oc::PopupMenu1)->List(1), "Magnitude and Direction");
    EXPECT_TRUE(w->get(oc::showbigred)->Value());
    EXPECT_TRUE(w->get(oc::ShowVectorNumber)->Value());
    EXPECT_EQ(w->get(oc::vectorlistbox)->Heading(1), "∆X");
    EXPECT_EQ(w->get(oc::vectorlistbox)->ListCount(), 0);
    EXPECT_EQ(w->get(oc::overalvectorlistbox)->ListCount(), 1);
    EXPECT_EQ(w->get(oc::TabPanel1)->Value(), 0);
    ASSERT_NE(w->vectorPicture, nullptr);
    EXPECT_EQ(w->vectorPicture->Width(), 670);
}

TEST_F(VectorAdder, ClicksHeadToTailThenFromOrigin)
{
    clickAt(360, 221);
    EXPECT_EQ(w->get(oc::xtext)->Text(), "∆X = 1.00");
    EXPECT_EQ(w->get(oc::vectorangle)->Text(), "Angle = 45.00º");
    clickAt(310, 196);
    ASSERT_EQ(w->get(oc::vectorlistbox)->ListCount(), 2);
    EXPECT_EQ(cell(oc::vectorlistbox, 0, 4), "45.00º");
    EXPECT_EQ(cell(oc::vectorlistbox, 1, 0), "2");
    EXPECT_EQ(cell(oc::vectorlistbox, 1, 1), "-2.00");
    EXPECT_EQ(cell(oc::vectorlistbox, 1, 4), "153.43º");
    EXPECT_EQ(cell(oc::overalvectorlistbox, 0, 1), "-1.00");
    EXPECT_EQ(cell(oc::overalvectorlistbox, 0, 2), "2.00");
    EXPECT_EQ(cell(oc::overalvectorlistbox, 0, 3), "2.24");
    EXPECT_EQ(cell(oc::overalvectorlistbox, 0, 4), "116.57º");
    test::saveScreenshot(w, "oldvectorWindow");

    pick(w->get(oc::vectormethodtype), 1);
    clickAt(360, 221);
    EXPECT_EQ(cell(oc::vectorlistbox, 2, 1), "1.00");
    EXPECT_EQ(cell(oc::vectorlistbox, 2, 2), "1.00");

    click(w->get(oc::resetbutton));
    EXPECT_EQ(w->get(oc::vectorlistbox)->ListCount(), 0);
    EXPECT_EQ(w->get(oc::overalvectorlistbox)->ListCount(), 1);
    EXPECT_EQ(cell(oc::overalvectorlistbox, 0, 1), "");
    EXPECT_EQ(w->state.vectorinc, 0);
}

// The canvas shows the grid and vectors drawn once with the pointer's layer
// drawn over them at each move: on screen that must be the whole picture.
TEST_F(VectorAdder, TheLayeredCanvasShowsTheWholePicture)
{
    clickAt(360, 221);
    clickAt(310, 196);
    auto expected = [&] {
        GridOptions o;
        o.secondaryAxes = w->get(oc::secondaryaxes)->Value();
        o.guidelines = w->get(oc::gridlines)->Value();
        o.vectorNumbers = w->get(oc::ShowVectorNumber)->Value();
        o.overallVector = w->get(oc::showbigred)->Value();
        GridState copy = w->state;
        return draw::renderPicture(gridPicture(copy, o, 1, canvas()->Width(), canvas()->Height()), canvas()->Width(),
                                   canvas()->Height())
            ->image()
            .convertToFormat(QImage::Format_RGB32);
    };
    for (QPoint at : {QPoint(200, 100), QPoint(500, 400)}) {
        w->vectorcanvas_MouseMove(*canvas(), at.x(), at.y());
        const QImage shown = canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == expected()) << "pointer at " << at.x() << "," << at.y();
    }
}

TEST_F(VectorAdder, AtMost128VectorsEverywhere)
{
    w->vectorcanvas_MouseMove(*canvas(), 345, 240);
    for (int i = 0; i < 128; ++i)
        w->vectorcanvas_MouseDown(*canvas(), 345, 240);
    EXPECT_TRUE(boxes.messages().isEmpty());
    w->vectorcanvas_MouseDown(*canvas(), 345, 240);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0], "You cannot have more than 128 vectors!");
    EXPECT_EQ(w->get(oc::vectorlistbox)->ListCount(), 128);
    click(w->get(oc::BevelButton1));
    EXPECT_EQ(boxes.messages().size(), 2);
    EXPECT_EQ(w->state.vectorinc, 128);

    click(w->get(oc::resetbutton));
    click(w->get(oc::BevelButton2)); // at 0: nothing
    EXPECT_EQ(w->state.vectorinc, 0);
    EXPECT_EQ(w->get(oc::vectorlistbox2)->ListCount(), 0);
}

TEST_F(VectorAdder, ManualRowsPlaceHeadsAndGiveTheirOwnOverall)
{
    w->get(oc::TabPanel1)->SetValue(1);
    click(w->get(oc::BevelButton1));
    click(w->get(oc::BevelButton1));
    ASSERT_EQ(w->get(oc::vectorlistbox2)->ListCount(), 2);
    typeCell(0, 1, "2");
    typeCell(0, 2, "3");
    EXPECT_EQ(w->state.xfvector[1], 50);
    EXPECT_EQ(w->state.yfvector[1], -75);
    typeCell(1, 1, "1");
    EXPECT_EQ(cell(oc::overalvectorlistbox1, 0, 1), "3.00");
    EXPECT_EQ(cell(oc::overalvectorlistbox1, 0, 2), "3.00");
    EXPECT_EQ(cell(oc::overalvectorlistbox1, 0, 4), "45.00º");

    // a unit of 0 leaves the heads where they were
    type(w->get(oc::unitlength), "0");
    typeCell(0, 1, "9");
    EXPECT_EQ(w->state.xfvector[1], 50);

    // magnitude and direction
    type(w->get(oc::unitlength), "1");
    pick(w->get(oc::PopupMenu1), 1);
    typeCell(0, 3, "2");
    typeCell(0, 4, "90");
    EXPECT_NEAR(w->state.xfvector[1], 0, 1e-4);
    EXPECT_FLOAT_EQ(w->state.yfvector[1], -50);

    click(w->get(oc::BevelButton2));
    EXPECT_EQ(w->get(oc::vectorlistbox2)->ListCount(), 1);
    EXPECT_EQ(w->state.vectorinc, 1);
}

TEST_F(VectorAdder, AManualEditTakesOverTheGrid)
{
    clickAt(360, 221);
    clickAt(310, 196);
    w->vectorcanvas_MouseMove(*canvas(), 500, 400);
    w->get(oc::TabPanel1)->SetValue(1);
    click(w->get(oc::BevelButton1));
    typeCell(0, 1, "2");
    typeCell(0, 2, "3");
    // The clicked vectors left as the reset takes them away; the overall row
    // of the "Mouse Input" tab sums the typed vector left on the grid.
    EXPECT_EQ(w->get(oc::vectorlistbox)->ListCount(), 0);
    ASSERT_EQ(w->get(oc::overalvectorlistbox)->ListCount(), 1);
    EXPECT_EQ(cell(oc::overalvectorlistbox, 0, 1), "2.00");
    EXPECT_EQ(w->state.vectorinc, 1);
    EXPECT_EQ(cell(oc::overalvectorlistbox1, 0, 1), "2.00");
    EXPECT_EQ(cell(oc::overalvectorlistbox1, 0, 2), "3.00");

    // The overall vector ends at the table's head, 50 right of and 75 above
    // the centre, and nothing runs to the pointer.
    auto lines = [&](double x1, double y1, double x2, double y2) {
        bool found = false;
        for (const draw::Op &op : w->foregroundList.ofKind(draw::Op::Kind::DrawLine))
            found = found || (op.a == x1 && op.b == y1 && op.c == x2 && op.d == y2);
        return found;
    };
    EXPECT_TRUE(lines(335, 246.5, 385, 171.5));
    for (const draw::Op &op : w->foregroundList.ofKind(draw::Op::Kind::DrawLine))
        EXPECT_FALSE(op.c == 500 && op.d == 399.5) << "a line to the pointer";
    EXPECT_EQ(w->get(oc::xtext)->Text(), "∆X = ");
    EXPECT_EQ(w->get(oc::vectorangle)->Text(), "Angle = ");
    test::saveScreenshot(w, "oldvectorWindow-manual");

    // From the origin the overall vector is the rows' sum as well.
    click(w->get(oc::BevelButton1));
    pick(w->get(oc::vectormethodtype), 1);
    typeCell(1, 1, "-4");
    EXPECT_TRUE(lines(335, 246.5, 335 - 50, 171.5));

    // Once the pointer is back over the grid, the candidate follows it again.
    w->vectorcanvas_MouseMove(*canvas(), 500, 400);
    EXPECT_TRUE(lines(335, 246.5, 500, 399.5)); // the candidate from the origin
    EXPECT_EQ(w->get(oc::xtext)->Text(), "∆X = 6.60");
}

// The manual table's rows are the vectors' components in either method: the
// drawing and the overall row show the same vectors.
TEST_F(VectorAdder, TypedRowsAreComponentsInEitherMethod)
{
    // A line of the drawing in a colour: the listed vectors lie in the
    // grid's layer, the overall vector in the pointer's.
    auto drawn = [](const draw::DrawList &d, draw::Color colour, double x1, double y1, double x2, double y2) {
        bool on = false, found = false;
        for (const draw::Op &op : d) {
            if (op.kind == draw::Op::Kind::ForeColor)
                on = op.color == colour;
            else if (on && op.kind == draw::Op::Kind::DrawLine)
                found = found || (op.a == x1 && op.b == y1 && op.c == x2 && op.d == y2);
        }
        return found;
    };
    const draw::Color red = draw::rgb(255, 0, 0);
    struct Case {
        int method; // 0 "Head to Tail Method", 1 "All Vectors from Origin"
        const char *x1, *y1, *x2, *y2;
        const char *overall[4];
        double second[4]; // vector 2 on the canvas
        double end[2];    // the overall vector's end
    };
    const Case cases[] = {
        {0, "3", "4", "2", "-1", {"5.00", "3.00", "5.83", "30.96º"}, {410, 146.5, 460, 171.5}, {460, 171.5}},
        {1, "3", "4", "2", "-1", {"5.00", "3.00", "5.83", "30.96º"}, {335, 246.5, 385, 271.5}, {460, 171.5}},
        {0, "1", "0", "1", "0", {"2.00", ".00", "2.00", "0.00º"}, {360, 246.5, 385, 246.5}, {385, 246.5}},
        {1, "1", "0", "1", "0", {"2.00", ".00", "2.00", "0.00º"}, {335, 246.5, 360, 246.5}, {385, 246.5}},
    };
    w->get(oc::TabPanel1)->SetValue(1);
    click(w->get(oc::BevelButton1));
    click(w->get(oc::BevelButton1));
    for (const Case &c : cases) {
        const QString label = QString("(%1, %2) and (%3, %4), method %5").arg(c.x1, c.y1, c.x2, c.y2).arg(c.method);
        pick(w->get(oc::vectormethodtype), c.method);
        typeCell(0, 1, c.x1);
        typeCell(0, 2, c.y1);
        typeCell(1, 1, c.x2);
        typeCell(1, 2, c.y2);
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(cell(oc::overalvectorlistbox1, 0, col), c.overall[col - 1]) << qPrintable(label);
        const double firstEnd[2] = {335 + 25 * QString(c.x1).toDouble(), 246.5 - 25 * QString(c.y1).toDouble()};
        EXPECT_TRUE(drawn(w->backgroundList, vectorColor(1), 335, 246.5, firstEnd[0], firstEnd[1])) << qPrintable(label);
        EXPECT_TRUE(drawn(w->backgroundList, vectorColor(2), c.second[0], c.second[1], c.second[2], c.second[3]))
            << qPrintable(label);
        EXPECT_TRUE(drawn(w->foregroundList, red, 335, 246.5, c.end[0], c.end[1])) << qPrintable(label);
    }
    test::saveScreenshot(w, "oldvectorWindow-typed-origin");

    // The same rows from the origin and head to tail, redrawn as the method
    // is chosen: the vectors chain up and the overall vector stays.
    pick(w->get(oc::vectormethodtype), 0);
    typeCell(0, 1, "3");
    typeCell(0, 2, "4");
    typeCell(1, 1, "2");
    typeCell(1, 2, "-1");
    pick(w->get(oc::vectormethodtype), 1);
    EXPECT_TRUE(drawn(w->backgroundList, vectorColor(2), 335, 246.5, 385, 271.5));
    EXPECT_TRUE(drawn(w->foregroundList, red, 335, 246.5, 460, 171.5));
    click(w->get(oc::gridlines)); // an option's redraws change no vector
    click(w->get(oc::gridlines));
    EXPECT_TRUE(drawn(w->backgroundList, vectorColor(2), 335, 246.5, 385, 271.5));
    pick(w->get(oc::vectormethodtype), 0);
    EXPECT_TRUE(drawn(w->backgroundList, vectorColor(2), 410, 146.5, 460, 171.5));
    EXPECT_TRUE(drawn(w->foregroundList, red, 335, 246.5, 460, 171.5));
    test::saveScreenshot(w, "oldvectorWindow-typed-head-to-tail");

    // A click then adds a vector from the chain's end, and its row on the
    // "Mouse Input" tab reads the vector drawn.
    clickAt(485, 196);
    ASSERT_EQ(w->get(oc::vectorlistbox)->ListCount(), 1);
    EXPECT_EQ(cell(oc::vectorlistbox, 0, 0), "3");
    EXPECT_EQ(cell(oc::vectorlistbox, 0, 1), "1.00");
    EXPECT_EQ(cell(oc::vectorlistbox, 0, 2), "-1.00");
    EXPECT_EQ(cell(oc::vectorlistbox, 0, 4), "315.00º");
    EXPECT_TRUE(drawn(w->backgroundList, vectorColor(3), 460, 171.5, 485, 196.5));
}

TEST_F(VectorAdder, AxisVectorsAndOptions)
{
    clickAt(385, 246); // straight right: 2 squares
    EXPECT_EQ(cell(oc::vectorlistbox, 0, 4), "0.00º");
    clickAt(385, 196); // straight up from there
    EXPECT_EQ(cell(oc::vectorlistbox, 1, 4), "90.00º");
    click(w->get(oc::TabPanel1)); // nothing happens to the lists
    w->get(oc::showbigred)->SetValue(false);
    w->get(oc::ShowVectorNumber)->SetValue(false);
    EXPECT_EQ(w->get(oc::vectorlistbox)->ListCount(), 2);
    EXPECT_TRUE(choose("FileCloseWindow"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existing<oldvectorWindow>(), nullptr);
    reopen();
    EXPECT_EQ(w->get(oc::vectorlistbox)->ListCount(), 0);
}

} // namespace

// ---------------------------------------------------------------- what stays in view

namespace {

// A click as a user makes it while a real message box is modal: the box
// opened by the press takes that press's release.
void clickThroughBox(desktop::Recorder &boxes, QWidget *target, QPoint at = {})
{
    const auto before = boxes.messages().size();
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    if (boxes.messages().size() == before)
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

} // namespace

TEST_F(VectorCalculator, EveryClickOnAResultPictureAfterItsMessageIsAnswered)
{
    for (int i = 0; i < 3; ++i)
        clickThroughBox(boxes, w->get(vc::resultCanvas2));
    EXPECT_EQ(boxes.messages().size(), 3);
}

TEST_F(VectorCalculator, AWrittenMagnitudeShowsItsStartAndEveryColumnLiesInTheList)
{
    type(w->get(vc::magField), "5000000.009");
    click(w->get(vc::nextButton));
    click(w->get(vc::previousButton));
    ui::TextField *mag = w->get(vc::magField);
    ASSERT_EQ(mag->Text(), "5000000.009");
    mag->grab(); // the field scrolls its text when it paints
    EXPECT_EQ(mag->cursorPositionAt(QPoint(mag->contentsRect().left() + 6, mag->height() / 2)), 0);
    ui::ListBox *list = w->get(vc::vectorData);
    for (int c = 0; c < list->ColumnCount(); ++c) {
        EXPECT_LE(list->columnViewportPosition(c) + list->columnWidth(c), list->viewport()->width()) << c;
        EXPECT_TRUE(list->headingFits(c)) << c;
    }
}

TEST_F(VectorAdder, TheFirstGridClickAfterTheLimitsMessageAndResetAddsAVector)
{
    w->vectorcanvas_MouseMove(*canvas(), 345, 240);
    for (int i = 0; i < 128; ++i)
        w->vectorcanvas_MouseDown(*canvas(), 345, 240);
    clickThroughBox(boxes, canvas(), QPoint(345, 240));
    ASSERT_EQ(boxes.messages().size(), 1);
    click(w->get(oc::resetbutton));
    ASSERT_EQ(w->get(oc::vectorlistbox)->ListCount(), 0);
    clickAt(400, 200);
    EXPECT_EQ(w->get(oc::vectorlistbox)->ListCount(), 1);
    // The overall vector's one-row lists show their heading and row whole.
    for (auto h : {oc::overalvectorlistbox, oc::overalvectorlistbox1}) {
        ui::ListBox *l = w->get(h);
        EXPECT_GE(l->viewport()->height(), l->verticalHeader()->defaultSectionSize());
        for (int c = 0; c < l->ColumnCount(); ++c)
            EXPECT_TRUE(!l->HasHeading() || l->headingFits(c)) << c;
    }
}

// The manual table typed into as a user types: a click opens a cell, and the
// keys go wherever the focus is, Tab moving them on to the next cell.
TEST_F(VectorAdder, TabTakesTheTypingOnThroughTheManualTable)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->get(oc::TabPanel1)->SetValue(1);
    click(w->get(oc::BevelButton1));
    ui::ListBox *table = w->get(oc::vectorlistbox2);

    clickCell(0, 1);
    keys("3");
    key(Qt::Key_Tab);
    keys("4");
    key(Qt::Key_Return);
    QCoreApplication::processEvents(); // Return's commit comes once the key is done
    EXPECT_EQ(cell(oc::vectorlistbox2, 0, 1), "3");
    EXPECT_EQ(cell(oc::vectorlistbox2, 0, 2), "4");
    EXPECT_EQ(overall(), QStringList({"3.00", "4.00", "5.00", QString::fromUtf8("53.13º")}));
    EXPECT_EQ(table->activeEditor(), nullptr);

    // Escape takes back what was typed, and the grid with it.
    clickCell(0, 2);
    keys("12");
    EXPECT_EQ(overall()[1], "12.00");
    key(Qt::Key_Escape);
    EXPECT_EQ(table->activeEditor(), nullptr);
    EXPECT_EQ(cell(oc::vectorlistbox2, 0, 2), "4");
    EXPECT_EQ(overall(), QStringList({"3.00", "4.00", "5.00", QString::fromUtf8("53.13º")}));
    EXPECT_EQ(w->state.yfvector[1], -100);
}

// A deleted vector leaves the sum and the grid at once: the overall row is
// the sum of the rows left, and the picture draws only their vectors.
TEST_F(VectorAdder, DeletingAVectorTakesItOutOfTheSumAndThePicture)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->get(oc::TabPanel1)->SetValue(1);
    click(w->get(oc::BevelButton1));
    click(w->get(oc::BevelButton1));
    ui::ListBox *table = w->get(oc::vectorlistbox2);
    // The vector numbers drawn on the grid, one for each vector shown.
    auto numbersDrawn = [this] {
        QStringList n;
        for (const draw::DrawList *list : {&w->backgroundList, &w->foregroundList})
            for (const draw::Op &op : list->ofKind(draw::Op::Kind::DrawString))
                n << QString::fromStdString(op.text);
        return n;
    };
    auto overallLineTo = [this](double x, double y) {
        bool found = false;
        for (const draw::Op &op : w->foregroundList.ofKind(draw::Op::Kind::DrawLine))
            found = found || (op.a == 335 && op.b == 246.5 && op.c == x && op.d == y);
        return found;
    };

    clickCell(0, 1);
    keys("3");
    key(Qt::Key_Tab);
    keys("4");
    key(Qt::Key_Tab);
    QCoreApplication::processEvents();
    clickCell(1, 1);
    keys("5");
    key(Qt::Key_Tab);
    keys("0");
    key(Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(overall(), QStringList({"8.00", "4.00", "8.94", QString::fromUtf8("26.57º")}));
    EXPECT_TRUE(numbersDrawn().contains("2"));

    click(w->get(oc::BevelButton2));
    EXPECT_EQ(table->ListCount(), 1);
    EXPECT_EQ(cell(oc::vectorlistbox2, 0, 1), "3");
    EXPECT_EQ(overall(), QStringList({"3.00", "4.00", "5.00", QString::fromUtf8("53.13º")}));
    EXPECT_TRUE(numbersDrawn().contains("1"));
    EXPECT_FALSE(numbersDrawn().contains("2"));
    EXPECT_TRUE(overallLineTo(335 + 75, 246.5 - 100)); // 25 pixels per unit
    EXPECT_FALSE(overallLineTo(335 + 200, 246.5 - 100));
    test::saveScreenshot(w, "oldvectorWindow-after-delete");

    click(w->get(oc::BevelButton2));
    EXPECT_EQ(table->ListCount(), 0);
    EXPECT_EQ(overall(), QStringList({"", "", "", ""}));
    EXPECT_FALSE(numbersDrawn().contains("1"));
    EXPECT_FALSE(overallLineTo(335 + 75, 246.5 - 100));
}

// Vectors clicked onto the grid after typed ones are the last vectors, so a
// delete takes the last clicked one out of the mouse list and its sum.
TEST_F(VectorAdder, DeletingAfterClicksTakesTheLastClickedVector)
{
    clickAt(360, 221);
    clickAt(310, 196);
    ASSERT_EQ(cell(oc::overalvectorlistbox, 0, 3), "2.24");
    click(w->get(oc::BevelButton2));
    EXPECT_EQ(w->state.vectorinc, 1);
    ASSERT_EQ(w->get(oc::vectorlistbox)->ListCount(), 1);
    EXPECT_EQ(cell(oc::overalvectorlistbox, 0, 1), "1.00");
    EXPECT_EQ(cell(oc::overalvectorlistbox, 0, 2), "1.00");
    EXPECT_EQ(cell(oc::overalvectorlistbox, 0, 4), QString::fromUtf8("45.00º"));
    click(w->get(oc::BevelButton2));
    EXPECT_EQ(w->get(oc::vectorlistbox)->ListCount(), 0);
    EXPECT_EQ(cell(oc::overalvectorlistbox, 0, 1), "");
}

// ---------------------------------------------------------------- typed and clicked vectors together

namespace {

const QString kDeg = QString::fromUtf8("º");

// A typed vector and a clicked one are both drawn, and both overall rows and
// the red overall vector add them, in either method.
TEST_F(VectorAdder, EveryOverallRowSumsEveryVectorDrawn)
{
    struct Case {
        int method;
        QPoint click; // the canvas point that makes the clicked vector (0, 2)
    };
    for (const Case &c : {Case{0, {385, 196}}, Case{1, {335, 196}}}) {
        reopen();
        const std::string label = c.method == 0 ? "head to tail" : "from origin";
        pick(w->get(oc::vectormethodtype), c.method);
        w->get(oc::TabPanel1)->SetValue(1);
        click(w->get(oc::BevelButton1));
        typeCell(0, 1, "2");
        typeCell(0, 2, "0");
        w->get(oc::TabPanel1)->SetValue(0);
        clickAt(c.click.x(), c.click.y());
        ASSERT_EQ(w->get(oc::vectorlistbox)->ListCount(), 1) << label;
        EXPECT_EQ(cell(oc::vectorlistbox, 0, 1), ".00") << label;
        EXPECT_EQ(cell(oc::vectorlistbox, 0, 2), "2.00") << label;
        const QStringList sum{"2.00", "2.00", "2.83", "45.00" + kDeg};
        EXPECT_EQ(overallIn(oc::overalvectorlistbox), sum) << label;
        EXPECT_EQ(overallIn(oc::overalvectorlistbox1), sum) << label;
        EXPECT_EQ(numbersDrawn(), (QStringList{"1", "2"})) << label;
        EXPECT_TRUE(overallVectorTo(385, 196.5)) << label;
        test::saveScreenshot(w, c.method == 0 ? "oldvectorWindow-typed-and-clicked" : "oldvectorWindow-typed-and-clicked-origin");
    }
}

// The reset takes the clicked vectors away; the typed rows stay in the
// table, drawn and summed, and the count goes on covering every one of them.
TEST_F(VectorAdder, ResetKeepsTheTypedRowsDrawnAndSummed)
{
    w->get(oc::TabPanel1)->SetValue(1);
    click(w->get(oc::BevelButton1));
    click(w->get(oc::BevelButton1));
    typeCell(0, 1, "1");
    typeCell(0, 2, "1");
    typeCell(1, 1, "2");
    typeCell(1, 2, "0");
    ASSERT_EQ(overall(), (QStringList{"3.00", "1.00", "3.16", "18.43" + kDeg}));
    clickAt(385, 146); // a clicked vector (−1, 3) after them, for the reset to take away
    ASSERT_EQ(overall()[1], "4.00");

    click(w->get(oc::resetbutton));
    EXPECT_EQ(w->get(oc::vectorlistbox)->ListCount(), 0);
    EXPECT_EQ(w->get(oc::vectorlistbox2)->ListCount(), 2);
    EXPECT_EQ(w->state.vectorinc, 2);
    EXPECT_EQ(numbersDrawn(), (QStringList{"1", "2"}));
    EXPECT_EQ(overall(), (QStringList{"3.00", "1.00", "3.16", "18.43" + kDeg}));
    EXPECT_EQ(overallIn(oc::overalvectorlistbox), overall());

    typeCell(1, 2, "1");
    EXPECT_EQ(overall(), (QStringList{"3.00", "2.00", "3.61", "33.69" + kDeg}));
    click(w->get(oc::BevelButton1));
    typeCell(2, 1, "0");
    typeCell(2, 2, "2");
    EXPECT_EQ(w->get(oc::vectorlistbox2)->ListCount(), 3);
    EXPECT_EQ(numbersDrawn(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(overall(), (QStringList{"3.00", "4.00", "5.00", "53.13" + kDeg}));
    EXPECT_TRUE(overallVectorTo(335 + 75, 246.5 - 100));
}

// "Delete a Vector Position" takes away the last vector made, here the empty
// row just added, from the table, the grid and the sums alike.
TEST_F(VectorAdder, AddThenDeleteTakesAwayOnlyTheRowJustAdded)
{
    clickAt(385, 246); // 2 lines right of the centre
    clickAt(385, 171); // then 3 up
    ASSERT_EQ(cell(oc::vectorlistbox, 1, 1), ".00");
    ASSERT_EQ(cell(oc::vectorlistbox, 1, 2), "3.00");
    const QStringList both{"2.00", "3.00", "3.61", "56.31" + kDeg};
    ASSERT_EQ(overallIn(oc::overalvectorlistbox), both);

    w->get(oc::TabPanel1)->SetValue(1);
    click(w->get(oc::BevelButton1));
    EXPECT_EQ(w->get(oc::vectorlistbox2)->ListCount(), 1);
    click(w->get(oc::BevelButton2));
    EXPECT_EQ(w->get(oc::vectorlistbox2)->ListCount(), 0);
    EXPECT_EQ(w->get(oc::vectorlistbox)->ListCount(), 2);
    EXPECT_EQ(w->state.vectorinc, 2);
    EXPECT_EQ(overallIn(oc::overalvectorlistbox), both);
    EXPECT_EQ(overallIn(oc::overalvectorlistbox1), both);
    EXPECT_EQ(numbersDrawn(), (QStringList{"1", "2"}));

    w->get(oc::TabPanel1)->SetValue(0);
    clickAt(310, 171); // the point (−1, 3)
    ASSERT_EQ(w->get(oc::vectorlistbox)->ListCount(), 3);
    EXPECT_EQ(cell(oc::vectorlistbox, 2, 0), "3");
    EXPECT_EQ(cell(oc::vectorlistbox, 2, 1), "-3.00");
    EXPECT_EQ(cell(oc::vectorlistbox, 2, 2), ".00");
    EXPECT_EQ(cell(oc::vectorlistbox, 2, 4), "180.00" + kDeg);
    const QStringList after{"-1.00", "3.00", "3.16", "108.43" + kDeg};
    EXPECT_EQ(overallIn(oc::overalvectorlistbox), after);
    EXPECT_EQ(overallIn(oc::overalvectorlistbox1), after);
    EXPECT_EQ(numbersDrawn(), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(overallVectorTo(310, 171.5));
}

// The two buttons below the content area never take the focus: Tab from the
// unit field goes on to a control in view, and Space there adds no vector.
TEST_F(VectorAdder, NoHiddenButtonTakesTheFocus)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    click(w->get(oc::unitlength));
    ASSERT_EQ(QApplication::focusWidget(), w->get(oc::unitlength));
    key(Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    EXPECT_NE(next, w->get(oc::PushButton1));
    key(Qt::Key_Space);
    EXPECT_EQ(w->state.vectorinc, 0);
    EXPECT_EQ(w->get(oc::vectorlistbox)->ListCount(), 0);
    EXPECT_EQ(numbersDrawn(), QStringList{});
    // Once round the window and back, never on either of them.
    for (int i = 0; i < 30; ++i) {
        key(i % 2 ? Qt::Key_Tab : Qt::Key_Backtab);
        key(Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), w->get(oc::PushButton1)) << i;
        EXPECT_NE(QApplication::focusWidget(), w->get(oc::PushButton2)) << i;
    }
}

} // namespace

// ---------------------------------------------------------------- the unit, the sums and the entry popup

namespace {

// The red overall vector's end, if one is drawn.
std::optional<QPointF> overallEnd(const draw::DrawList &front)
{
    bool red = false;
    std::optional<QPointF> end;
    for (const draw::Op &op : front) {
        if (op.kind == draw::Op::Kind::ForeColor)
            red = op.color == draw::rgb(255, 0, 0);
        else if (red && op.kind == draw::Op::Kind::DrawLine && op.a == 335 && op.b == 246.5)
            end = QPointF(op.c, op.d);
    }
    return end;
}

// A typed vector is drawn at the unit in the field: a new unit moves its head
// at once, while the overall row, in units, stays. A unit of 0 or text that
// is not a number leaves it where it was and draws no overall vector, and a
// unit that is a number again draws it where its row says.
TEST_F(VectorAdder, ANewUnitRedrawsTheTypedVectors)
{
    struct Step {
        const char *unit;   // typed into "Each Gridline Represents"
        const char *dx;     // typed into row 1's ∆X after the unit, or nullptr
        double head[2];     // head 1 on the picture
        const char *overall[4];
        bool red;           // the overall vector drawn, to head 1
    };
    const Step steps[] = {
        {"2", nullptr, {360, 209}, {"2.00", "3.00", "3.61", "56.31º"}, true},
        {"0.5", nullptr, {435, 96.5}, {"2.00", "3.00", "3.61", "56.31º"}, true},
        {"0", nullptr, {435, 96.5}, {"2.00", "3.00", "3.61", "56.31º"}, false},
        {"0", "4", {435, 96.5}, {"4.00", "3.00", "5.00", "36.87º"}, false},
        {"abc", nullptr, {435, 96.5}, {"4.00", "3.00", "5.00", "36.87º"}, false},
        {"1", nullptr, {435, 171.5}, {"4.00", "3.00", "5.00", "36.87º"}, true},
    };
    for (int method : {0, 1}) {
        reopen();
        pick(w->get(oc::vectormethodtype), method);
        w->get(oc::TabPanel1)->SetValue(1);
        click(w->get(oc::BevelButton1));
        typeCell(0, 1, "2");
        typeCell(0, 2, "3");
        for (const Step &s : steps) {
            const std::string label = std::string(method ? "from origin" : "head to tail") + ", unit " + s.unit +
                                      (s.dx ? std::string(", ∆X ") + s.dx : "");
            type(w->get(oc::unitlength), s.unit);
            if (s.dx)
                typeCell(0, 1, s.dx);
            bool drawn = false;
            for (const draw::Op &op : w->backgroundList.ofKind(draw::Op::Kind::DrawLine))
                drawn = drawn || (op.a == 335 && op.b == 246.5 && op.c == s.head[0] && op.d == s.head[1]);
            EXPECT_TRUE(drawn) << label;
            for (int col = 1; col <= 4; ++col)
                EXPECT_EQ(cell(oc::overalvectorlistbox1, 0, col).toStdString(), s.overall[col - 1]) << label;
            const auto end = overallEnd(w->foregroundList);
            EXPECT_EQ(end.has_value(), s.red) << label;
            if (end && s.red) {
                EXPECT_EQ(*end, QPointF(s.head[0], s.head[1])) << label;
            }
        }
        test::saveScreenshot(w, QString("oldvectorWindow-new-unit-%1").arg(method));
    }
}

// Clicked vectors keep their rows as a new unit is typed and are drawn at it,
// as the typed ones are: two clicks at unit 1, 2 lines right of the centre
// and then at (2, 3), the pointer left on the second. The read-out strip
// measures the candidate vector from the head drawn last (head to tail) or
// the centre, and the red overall vector ends at the rows' sum plus that
// candidate. A unit of 0 or text that is not a number leaves the vectors
// where they were and draws no overall vector; a click after the change is
// read at the new unit.
TEST_F(VectorAdder, ANewUnitRedrawsTheClickedVectorsAtTheirRows)
{
    struct Step {
        const char *unit;
        double heads[2][2]; // heads 1 and 2 on the picture
        const char *readout[2];
        std::optional<QPointF> red; // the red overall vector's end, if drawn
    };
    struct Case {
        int method;
        const char *rows[2][2];
        QStringList overall;
        std::vector<Step> steps;
        const char *row3[2];   // the click at (410, 171) at unit 2, 3 lines right and 3 up
        QStringList overall3;
        QPointF red3;
    };
    const Case cases[] = {
        {0,
         {{"2.00", ".00"}, {".00", "3.00"}},
         {"2.00", "3.00", "3.61", "56.31" + kDeg},
         {
             {"2", {{360, 246.5}, {360, 209}}, {"2.00", "3.00"}, QPointF(385, 171.5)},
             {"0", {{360, 246.5}, {360, 209}}, {".00", ".00"}, std::nullopt},
             {"abc", {{360, 246.5}, {360, 209}}, {".00", ".00"}, std::nullopt},
             {"0.5", {{435, 246.5}, {435, 96.5}}, {"-1.00", "-1.50"}, QPointF(385, 171.5)},
             {"1", {{385, 246.5}, {385, 171.5}}, {".00", ".00"}, QPointF(385, 171.5)},
             {"2", {{360, 246.5}, {360, 209}}, {"2.00", "3.00"}, QPointF(385, 171.5)},
         },
         {"4.00", "3.00"},
         {"6.00", "6.00", "8.49", "45.00" + kDeg},
         QPointF(410, 171.5)},
        {1,
         {{"2.00", ".00"}, {"2.00", "3.00"}},
         {"4.00", "3.00", "5.00", "36.87" + kDeg},
         {
             {"2", {{360, 246.5}, {360, 209}}, {"4.00", "6.00"}, QPointF(435, 134)},
             {"0", {{360, 246.5}, {360, 209}}, {".00", ".00"}, std::nullopt},
             {"abc", {{360, 246.5}, {360, 209}}, {".00", ".00"}, std::nullopt},
             {"0.5", {{435, 246.5}, {435, 96.5}}, {"1.00", "1.50"}, QPointF(585, 21.5)},
             {"1", {{385, 246.5}, {385, 171.5}}, {"2.00", "3.00"}, QPointF(485, 96.5)},
             {"2", {{360, 246.5}, {360, 209}}, {"4.00", "6.00"}, QPointF(435, 134)},
         },
         {"6.00", "6.00"},
         {"10.00", "9.00", "13.45", "41.99" + kDeg},
         QPointF(460, 134)},
    };
    for (const Case &c : cases) {
        reopen();
        const std::string method = c.method ? "from origin" : "head to tail";
        pick(w->get(oc::vectormethodtype), c.method);
        clickAt(385, 246);
        clickAt(385, 171);
        for (int r = 0; r < 2; ++r) {
            ASSERT_EQ(cell(oc::vectorlistbox, r, 1), c.rows[r][0]) << method;
            ASSERT_EQ(cell(oc::vectorlistbox, r, 2), c.rows[r][1]) << method;
        }
        ASSERT_EQ(overallIn(oc::overalvectorlistbox), c.overall) << method;
        for (const Step &s : c.steps) {
            const std::string label = method + ", unit " + s.unit;
            type(w->get(oc::unitlength), s.unit);
            ASSERT_EQ(w->get(oc::unitlength)->Text(), s.unit) << label;
            // Each vector drawn from its tail (head to tail) or the centre to its head.
            for (int i = 0; i < 2; ++i) {
                const double tx = c.method == 0 && i == 1 ? s.heads[0][0] : 335;
                const double ty = c.method == 0 && i == 1 ? s.heads[0][1] : 246.5;
                bool drawn = false;
                for (const draw::Op &op : w->backgroundList.ofKind(draw::Op::Kind::DrawLine))
                    drawn = drawn || (op.a == tx && op.b == ty && op.c == s.heads[i][0] && op.d == s.heads[i][1]);
                EXPECT_TRUE(drawn) << label << ", vector " << i + 1;
            }
            for (int r = 0; r < 2; ++r) {
                EXPECT_EQ(cell(oc::vectorlistbox, r, 1), c.rows[r][0]) << label;
                EXPECT_EQ(cell(oc::vectorlistbox, r, 2), c.rows[r][1]) << label;
            }
            EXPECT_EQ(overallIn(oc::overalvectorlistbox), c.overall) << label;
            EXPECT_EQ(overallIn(oc::overalvectorlistbox1), c.overall) << label;
            EXPECT_EQ(w->get(oc::xtext)->Text().toStdString(), std::string("∆X = ") + s.readout[0]) << label;
            EXPECT_EQ(w->get(oc::ytext)->Text().toStdString(), std::string("∆Y = ") + s.readout[1]) << label;
            EXPECT_EQ(overallEnd(w->foregroundList), s.red) << label;
        }
        test::saveScreenshot(w, QString("oldvectorWindow-clicked-new-unit-%1").arg(c.method));

        clickAt(410, 171);
        ASSERT_EQ(w->get(oc::vectorlistbox)->ListCount(), 3) << method;
        EXPECT_EQ(cell(oc::vectorlistbox, 2, 1), c.row3[0]) << method;
        EXPECT_EQ(cell(oc::vectorlistbox, 2, 2), c.row3[1]) << method;
        EXPECT_EQ(overallIn(oc::overalvectorlistbox), c.overall3) << method;
        EXPECT_EQ(overallEnd(w->foregroundList), c.red3) << method;
    }
}

// A change of method lays every vector out afresh from its row: clicked from
// the origin at (1, 1) and (-1, 2), head to tail they run (1, 1) then on to
// (0, 3), and back from the origin again, the rows and the overall row
// unchanged throughout.
TEST_F(VectorAdder, AChangeOfMethodDrawsTheVectorsTheRowsName)
{
    pick(w->get(oc::vectormethodtype), 1);
    clickAt(360, 221);
    clickAt(310, 196);
    ASSERT_EQ(cell(oc::vectorlistbox, 0, 1), "1.00");
    ASSERT_EQ(cell(oc::vectorlistbox, 0, 2), "1.00");
    ASSERT_EQ(cell(oc::vectorlistbox, 1, 1), "-1.00");
    ASSERT_EQ(cell(oc::vectorlistbox, 1, 2), "2.00");
    const QStringList overall{".00", "3.00", "3.00", "90.00" + kDeg};
    struct Line {
        double a, b, c, d;
    };
    const auto drawn = [&](const Line &l) {
        for (const draw::Op &op : w->backgroundList.ofKind(draw::Op::Kind::DrawLine))
            if (op.a == l.a && op.b == l.b && op.c == l.c && op.d == l.d)
                return true;
        return false;
    };
    struct Case {
        int method;
        Line second; // vector 2 as drawn: from its tail to its head
    } cases[] = {
        {0, {360, 221.5, 335, 171.5}}, // from the head of vector 1 to (0, 3)
        {1, {335, 246.5, 310, 196.5}}, // from the centre
    };
    for (const Case &c : cases) {
        pick(w->get(oc::vectormethodtype), c.method);
        SCOPED_TRACE(c.method ? "from origin" : "head to tail");
        EXPECT_TRUE(drawn({335, 246.5, 360, 221.5}));
        EXPECT_TRUE(drawn(c.second));
        EXPECT_EQ(cell(oc::vectorlistbox, 1, 1), "-1.00");
        EXPECT_EQ(cell(oc::vectorlistbox, 1, 2), "2.00");
        EXPECT_EQ(overallIn(oc::overalvectorlistbox), overall);
        EXPECT_EQ(overallIn(oc::overalvectorlistbox1), overall);
    }
}

// The pointer's read-outs follow a new unit at once: the strip under the grid
// and the position on it read the same point in the new unit.
TEST_F(VectorAdder, ANewUnitRereadsThePointer)
{
    w->vectorcanvas_MouseMove(*canvas(), 385, 171); // 2 lines right, 3 up
    ASSERT_EQ(w->get(oc::xtext)->Text(), "∆X = 2.00");
    type(w->get(oc::unitlength), "2");
    EXPECT_EQ(w->get(oc::xtext)->Text(), "∆X = 4.00");
    EXPECT_EQ(w->get(oc::ytext)->Text(), "∆Y = 6.00");
    EXPECT_EQ(w->get(oc::magnitudetext)->Text(), "Magnitude = 7.21");
    EXPECT_EQ(w->get(oc::vectorangle)->Text(), "Angle = 56.31º");
    const auto texts = w->foregroundList.ofKind(draw::Op::Kind::DrawString);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "From Origin: X =4.00, 6.00");
}

// The overall rows add the vectors clicked as they are drawn, not their rows
// rounded: five clicks of 3 pixels at 0.1 units a line each read 0.012 and
// together 0.06, where the red overall vector ends.
TEST_F(VectorAdder, TheOverallRowAddsTheVectorsAsDrawn)
{
    struct Case {
        int method;
        int x[5]; // the canvas points clicked, on the centre's row
    };
    // With the pointer still on the last click, the red overall vector ends
    // 15 pixels right of the centre in both methods: head to tail at the end
    // of the chain, from the origin at the pointer moved by the vectors
    // listed before that click.
    const Case cases[] = {
        {0, {338, 341, 344, 347, 350}},
        {1, {338, 338, 338, 338, 338}},
    };
    for (const Case &c : cases) {
        reopen();
        const std::string label = c.method ? "from origin" : "head to tail";
        pick(w->get(oc::vectormethodtype), c.method);
        type(w->get(oc::unitlength), "0.1");
        for (int x : c.x)
            clickAt(x, 246);
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(cell(oc::vectorlistbox, r, 1), "1.20e-2") << label;
        const QStringList sum{"6.00e-2", ".00", "6.00e-2", "0.00" + QString::fromUtf8("º")};
        EXPECT_EQ(overallIn(oc::overalvectorlistbox), sum) << label;
        EXPECT_EQ(overallIn(oc::overalvectorlistbox1), sum) << label;
        const auto end = overallEnd(w->foregroundList);
        ASSERT_TRUE(end.has_value()) << label;
        EXPECT_NEAR(end->x(), 335 + 15, 1e-4) << label;
    }
}

// Rows typed by components stay what they were when "Enter vectors by" is
// changed: a row is read by the chosen entry's cells, and by the other two
// while both of those are empty, so the table, the drawing and both overall
// rows go on showing the same vectors.
TEST_F(VectorAdder, RowsTypedByTheOtherEntryStayDrawnAndSummed)
{
    const QString deg = QString::fromUtf8("º");
    w->get(oc::TabPanel1)->SetValue(1);
    click(w->get(oc::BevelButton1));
    click(w->get(oc::BevelButton1));
    typeCell(0, 1, "3");
    typeCell(0, 2, "4");
    typeCell(1, 1, "2");
    typeCell(1, 2, "-1");
    ASSERT_EQ(overall(), (QStringList{"5.00", "3.00", "5.83", "30.96" + deg}));

    pick(w->get(oc::PopupMenu1), 1); // "Magnitude and Direction"
    click(w->get(oc::BevelButton1));
    typeCell(2, 3, "1");
    typeCell(2, 4, "90");
    EXPECT_EQ(overall(), (QStringList{"5.00", "4.00", "6.40", "38.66" + deg}));
    EXPECT_EQ(overallIn(oc::overalvectorlistbox), overall());
    EXPECT_EQ(numbersDrawn(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(overallEnd(w->foregroundList), QPointF(335 + 125, 246.5 - 100));

    // An edit of a row's components is still read.
    typeCell(0, 1, "4");
    EXPECT_EQ(overall(), (QStringList{"6.00", "4.00", "7.21", "33.69" + deg}));
    // A row given a magnitude as well is read by it.
    typeCell(0, 3, "5");
    EXPECT_EQ(overall(), (QStringList{"7.00", ".00", "7.00", "0.00" + deg}));
    test::saveScreenshot(w, "oldvectorWindow-both-entries");
}

// Vectors whose squares pass single precision, typed and clicked: the Moon's
// two pulls by magnitude and direction, and (3, 4) grid lines at 1e20 a line.
TEST_F(VectorAdder, VectorsPastTheSquaresReach)
{
    type(w->get(oc::unitlength), "1e20");
    w->get(oc::TabPanel1)->SetValue(1);
    pick(w->get(oc::PopupMenu1), 1); // "Magnitude and Direction"
    click(w->get(oc::BevelButton1));
    click(w->get(oc::BevelButton1));
    typeCell(0, 3, "4.34e20");
    typeCell(0, 4, "0");
    typeCell(1, 3, "1.98e20");
    typeCell(1, 4, "90");
    const QStringList row = overall();
    EXPECT_NEAR(Val(row[2]), 4.770e20, 0.0005e20) << row[2].toStdString();
    EXPECT_EQ(row[3], "24.52" + QString::fromUtf8("º"));
    test::saveScreenshot(w, "oldvectorWindow-moon");

    reopen();
    type(w->get(oc::unitlength), "1e20");
    clickAt(410, 146); // 3 lines right of the centre and 4 above it
    const QString pointer = w->get(oc::magnitudetext)->Text();
    ASSERT_TRUE(pointer.startsWith("Magnitude = ")) << pointer.toStdString();
    EXPECT_NEAR(Val(pointer.mid(12)), 5e20, 5e14) << pointer.toStdString();
    EXPECT_NEAR(Val(cell(oc::vectorlistbox, 0, 3)), 5e20, 5e14) << cell(oc::vectorlistbox, 0, 3).toStdString();
    EXPECT_NEAR(Val(cell(oc::overalvectorlistbox, 0, 3)), 5e20, 5e14);
}

// A closed polygon typed into the manual table as a user types it, keys,
// Tab, Return, Escape and a paste: its sums leave 2.4e-7 on each axis in
// single, which is no vector, so neither overall row gives it a direction,
// and the red overall vector ends on the centre. At a unit of 0.7 the chain
// of its heads ends 7.6e-6 pixels from the centre: the pointer back there
// reads no direction either, and a click there adds a vector of 0.
TEST_F(VectorAdder, AClosedPolygonTypedInHasNoDirection)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->get(oc::TabPanel1)->SetValue(1);
    for (int i = 0; i < 3; ++i)
        click(w->get(oc::BevelButton1));
    typeRow(0, "1.1", "2.2");
    typeRow(1, "2.2", "1.1");
    // the third row's ∆X pasted in
    QApplication::clipboard()->setText("-3.3");
    clickCell(2, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_Tab);
    keys("-3.3");
    key(Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(cell(oc::vectorlistbox2, 2, 1), "-3.3");
    ASSERT_EQ(cell(oc::vectorlistbox2, 2, 2), "-3.3");

    const QStringList none{".00", ".00", ".00", ""};
    EXPECT_EQ(overall(), none);
    EXPECT_EQ(overallIn(oc::overalvectorlistbox), none);
    EXPECT_EQ(overallEnd(w->foregroundList), QPointF(335, 246.5));
    test::saveScreenshot(w, "oldvectorWindow-closed-polygon");

    // A tenth left open keeps its direction; Escape takes it back.
    clickCell(2, 2);
    keys("-3.2");
    EXPECT_EQ(overall(), (QStringList{".00", ".10", ".10", "90.00" + kDeg}));
    key(Qt::Key_Escape);
    EXPECT_EQ(cell(oc::vectorlistbox2, 2, 2), "-3.3");
    EXPECT_EQ(overall(), none);

    type(w->get(oc::unitlength), "0.7");
    ASSERT_NE(w->state.xfvector[3], 0); // the chain's remainder
    w->get(oc::TabPanel1)->SetValue(0);
    clickAt(335, 246);
    EXPECT_EQ(w->get(oc::xtext)->Text(), "∆X = .00");
    EXPECT_EQ(w->get(oc::magnitudetext)->Text(), "Magnitude = .00");
    EXPECT_EQ(w->get(oc::vectorangle)->Text(), "Angle = ");
    ASSERT_EQ(w->get(oc::vectorlistbox)->ListCount(), 1);
    EXPECT_EQ(cell(oc::vectorlistbox, 0, 4), "");
    EXPECT_EQ(overallIn(oc::overalvectorlistbox), none);
    clickAt(360, 246); // a line to the right
    EXPECT_EQ(cell(oc::vectorlistbox, 1, 4), "0.00" + kDeg);
    EXPECT_EQ(overallIn(oc::overalvectorlistbox), (QStringList{".70", ".00", ".70", "0.00" + kDeg}));
}

// The net Coulomb force on a 1 nC charge from two 1 nC charges 0.1 m away at
// right angles, 8.99e-7 N each: every result reads with its digits, M =
// √2 × 8.99e-7 = 1.27e-6 N at 45º. A small written component keeps its value
// through both mode switches, and a typed one its text.
TEST_F(VectorCalculator, SmallResultsReadWithTheirDigits)
{
    enter("8.99e-7", "0");
    EXPECT_EQ(cell(0, 3), "8.99e-7");
    EXPECT_EQ(cell(0, 4), ".00");
    click(w->get(vc::nextButton));
    enter("8.99e-7", "90");
    auto expectResults = [this](const char *when) {
        EXPECT_EQ(text(vc::xnetText), "8.99e-7") << when;
        EXPECT_EQ(text(vc::ynetText), "8.99e-7") << when;
        EXPECT_EQ(text(vc::resultantMagnitude), "M = 1.27e-6") << when;
        EXPECT_EQ(text(vc::resultantAngleOne), "θ = 45.00º North of East") << when;
        EXPECT_EQ(text(vc::anglefromOrigin), "θ = 45.00º") << when;
    };
    EXPECT_EQ(cell(1, 3), ".00");
    EXPECT_EQ(cell(1, 4), "8.99e-7");
    expectResults("as typed");
    test::saveScreenshot(w, "vectorWindow-coulomb");

    // the second vector to Components: its written cells fill the fields
    pickEntry(1);
    click(w->get(vc::previousButton));
    click(w->get(vc::nextButton));
    EXPECT_EQ(w->get(vc::magField)->Text(), ".00");
    EXPECT_EQ(w->get(vc::angleField)->Text(), "8.99e-7");
    EXPECT_EQ(cell(1, 1), "8.99e-7");
    expectResults("in Components");
    // and back: the Mag cell written from them counts as their magnitude
    pickEntry(0);
    click(w->get(vc::previousButton));
    click(w->get(vc::nextButton));
    EXPECT_EQ(w->get(vc::magField)->Text(), "8.99e-7");
    EXPECT_EQ(w->get(vc::angleField)->Text(), "90.000");
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 0);
    expectResults("back in Mag+Direction");

    // the electron–proton force in hydrogen, 8.2e-8 N at 30º
    reopen();
    enter("8.2e-8", "30");
    EXPECT_EQ(cell(0, 3), "7.10e-8");
    EXPECT_EQ(cell(0, 4), "4.10e-8");
    EXPECT_EQ(text(vc::resultantMagnitude), "M = 8.20e-8");
    pickEntry(1);
    click(w->get(vc::nextButton));
    click(w->get(vc::previousButton));
    EXPECT_EQ(w->get(vc::magField)->Text(), "7.10e-8");
    EXPECT_EQ(text(vc::resultantMagnitude), "M = 8.20e-8");
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 30.00º North of East");
    // typed over, the cell counts as typed and shows it as typed cells do
    type(w->get(vc::magField), "7.1e-8");
    EXPECT_EQ(cell(0, 3), "7.1e-08");
    EXPECT_EQ(text(vc::xnetText), "7.10e-8");
}

// 0.01 east and 0.000875 north beside 5000 and −5000 east: Σy is 8.75e-4
// and the resultant 5.00º North of East, as by hand.
TEST_F(VectorCalculator, ASmallVectorBesideLargeCancellingOnesKeepsItsDirection)
{
    pickEntry(1);
    enter("5000", "0");
    click(w->get(vc::nextButton));
    pickEntry(1);
    enter("-5000", "0");
    click(w->get(vc::nextButton));
    pickEntry(1);
    enter("0.01", "0.000875");
    EXPECT_EQ(text(vc::xnetText), "1.00e-2");
    EXPECT_EQ(text(vc::ynetText), "8.75e-4");
    EXPECT_EQ(text(vc::resultantMagnitude), "M = 1.00e-2");
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 5.00º North of East");
    EXPECT_EQ(cell(2, 1), ".010");
    test::saveScreenshot(w, "vectorWindow-small-beside-large");
}

// Rows typed into the manual table, with Tab and Return: (8.2e-8, 0) and
// (0, 8.2e-8) sum to 1.16e-7 at 45º; (50000, 0), (−50000, 0), (0.01, 0.05)
// to 0.051 at 78.69º. At a unit of 0.001 the pointer's strip and a click
// read a thousandth.
TEST_F(VectorAdder, SmallResultsReadWithTheirDigits)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->get(oc::TabPanel1)->SetValue(1);
    for (int i = 0; i < 2; ++i)
        click(w->get(oc::BevelButton1));
    typeRow(0, "8.2e-8", "0");
    typeRow(1, "0", "8.2e-8");
    ASSERT_EQ(cell(oc::vectorlistbox2, 1, 2), "8.2e-8"); // typed cells keep their text
    const QStringList electric{"8.20e-8", "8.20e-8", "1.16e-7", "45.00" + kDeg};
    EXPECT_EQ(overall(), electric);
    EXPECT_EQ(overallIn(oc::overalvectorlistbox), electric);
    test::saveScreenshot(w, "oldvectorWindow-small-overall");

    click(w->get(oc::BevelButton1));
    typeRow(0, "50000", "0");
    typeRow(1, "-50000", "0");
    typeRow(2, "0.01", "0.05");
    EXPECT_EQ(overall(), (QStringList{"1.00e-2", "5.00e-2", "5.10e-2", "78.69" + kDeg}));

    w->get(oc::TabPanel1)->SetValue(0);
    click(w->get(oc::resetbutton));
    for (int i = 0; i < 3; ++i)
        click(w->get(oc::BevelButton2));
    type(w->get(oc::unitlength), "0.001");
    clickAt(360, 221);
    EXPECT_EQ(w->get(oc::xtext)->Text(), "∆X = 1.00e-3");
    EXPECT_EQ(w->get(oc::ytext)->Text(), "∆Y = 1.00e-3");
    EXPECT_EQ(w->get(oc::magnitudetext)->Text(), "Magnitude = 1.41e-3");
    const QStringList click{"1.00e-3", "1.00e-3", "1.41e-3", "45.00" + kDeg};
    EXPECT_EQ(overallIn(oc::vectorlistbox), click);
    EXPECT_EQ(overallIn(oc::overalvectorlistbox), click);
}

// "0.3" in "Each Gridline Represents" is kept as 0.300000012, so a head typed
// at whole squares, (0.6, 0.9), lies a few millionths of a pixel off (50, −75)
// pixels. The pointer there makes a step of 0 by hand, and a click there a
// vector of 0: no size and no direction; a pixel right is 0.3 / 25 at 0º.
// From the origin at 0.001, a click on the opposite of a typed (−0.013,
// −0.005), (325, −125) pixels, closes both overall rows.
TEST_F(VectorAdder, AStepOfZeroByHandReadsZeroAtAUnitSingleDoesNotHold)
{
    auto strip = [this] {
        return QStringList{w->get(oc::xtext)->Text(), w->get(oc::ytext)->Text(), w->get(oc::magnitudetext)->Text(),
                           w->get(oc::vectorangle)->Text()};
    };
    auto moveTo = [this](int x, int y) {
        QTest::mouseMove(canvas(), QPoint(x, y));
        if (w->state.xposition != x - 335) // the offscreen platform may not move the pointer
            w->vectorcanvas_MouseMove(*canvas(), x, y);
    };
    auto row = [this](const ui::Ctl<ui::ListBox> &h, int r) {
        QStringList cells;
        for (int c = 0; c <= 4; ++c)
            cells << cell(h, r, c);
        return cells;
    };
    const QStringList zero{"∆X = .00", "∆Y = .00", "Magnitude = .00", "Angle = "};
    for (int method : {0, 1}) {
        reopen();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        pick(w->get(oc::vectormethodtype), method);
        type(w->get(oc::unitlength), method == 0 ? "0.3" : "0.001");
        w->get(oc::TabPanel1)->SetValue(1);
        click(w->get(oc::BevelButton1));
        if (method == 0)
            typeRow(0, "0.6", "0.9");
        else
            typeRow(0, "-0.013", "-0.005");
        w->get(oc::TabPanel1)->SetValue(0);
        if (method == 0) {
            moveTo(386, 171);
            EXPECT_EQ(strip(), (QStringList{"∆X = 1.20e-2", "∆Y = .00", "Magnitude = 1.20e-2", "Angle = 0.00" + kDeg}));
            clickAt(385, 171);
            EXPECT_EQ(strip(), zero);
            EXPECT_EQ(row(oc::vectorlistbox, 0), (QStringList{"2", ".00", ".00", ".00", ""}));
            const QStringList sum{".60", ".90", "1.08", "56.31" + kDeg};
            EXPECT_EQ(overallIn(oc::overalvectorlistbox), sum);
            EXPECT_EQ(overallIn(oc::overalvectorlistbox1), sum);
            test::saveScreenshot(w, "oldvectorWindow-zero-step-on-a-typed-head");
        } else {
            clickAt(660, 121);
            EXPECT_EQ(row(oc::vectorlistbox, 0), (QStringList{"2", "1.30e-2", "5.00e-3", "1.39e-2", "21.04" + kDeg}));
            const QStringList none{".00", ".00", ".00", ""};
            EXPECT_EQ(overallIn(oc::overalvectorlistbox), none);
            EXPECT_EQ(overallIn(oc::overalvectorlistbox1), none);
            // at the next move the red overall vector is the pointer moved by 0
            w->vectorcanvas_MouseMove(*canvas(), 660, 121);
            EXPECT_EQ(overallEnd(w->foregroundList), QPointF(660, 121.5));
            test::saveScreenshot(w, "oldvectorWindow-closed-at-a-thousandth");
        }
    }
}

} // namespace
