// The Orbits window and the Gravitational Inspector, driven through their
// real controls.

#include "tools/orbits/window/gravityWindow.h"
#include "tools/orbits/window/orbits.h"

#include "tests/support/window_test.h"

#include <QImage>
#include <QTest>

using namespace velmora;
using namespace velmora::orbits;

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

namespace octl = orbits_ctl;
namespace gctl = gravityWindow_ctl;

class OrbitsWindow : public test::WindowTest<velmora::orbits::orbits> {
protected:
    QString text(ui::Ctl<ui::TextField> c) { return w->get(c)->Text(); }
    QString label(ui::Ctl<ui::Label> c) { return w->get(c)->Text(); }
    int slider(ui::Ctl<ui::Slider> c) { return w->get(c)->Value(); }
};

} // namespace

TEST_F(OrbitsWindow, OpensOnVenusAndTheGraph)
{
    EXPECT_EQ(w->Title(), "Orbits");
    EXPECT_EQ(w->get(octl::PagePanel1)->Value(), 1);
    EXPECT_EQ(w->get(octl::PopupMenu1)->Text(), "Venus");
    EXPECT_EQ(w->get(octl::PopupMenu1)->ListCount(), 13);
    EXPECT_EQ(text(octl::aaxis), "0.7233");
    EXPECT_EQ(text(octl::ecc), "0.0068");
    EXPECT_EQ(text(octl::baxis), ".7233");
    EXPECT_EQ(slider(octl::Slider1), 400);
    EXPECT_EQ(slider(octl::Slider2), 0);
    EXPECT_DOUBLE_EQ(w->graphscale, 0.7233);
    EXPECT_EQ(label(octl::op), "Orbital Period: .615 yr");
    EXPECT_EQ(label(octl::sc), "Scale: 1.447 AU");
    EXPECT_TRUE(w->OrbitPic != nullptr);
}

// The centre-to-focus distance is e·A, half of aphelion − perihelion; a
// near-circle's B, rounded to four decimals, must not decide it.
TEST_F(OrbitsWindow, TheFocusLiesEccentricityTimesAFromTheCentre)
{
    w->Show();
    // Venus on opening: .7233·.0068 = .00492, between .72 and .73.
    EXPECT_EQ(label(octl::Perihelion), "Perihelion: .72 AU");
    EXPECT_EQ(label(octl::aphelion), "Aphelion: .73 AU");
    EXPECT_EQ(label(octl::focusdistance), "Focus Distance: .005 AU");
    test::saveScreenshot(w, "orbits-focus-venus");
    struct Case {
        int row;
        const char *focus;
    } cases[] = {
        {3, "Focus Distance: .017 AU"}, // Earth, 1.0·.0167
        {1, "Focus Distance: .08 AU"},  // Mercury, .3871·.2056 = .0796
    };
    for (const Case &c : cases) {
        pick(w->get(octl::PopupMenu1), c.row);
        EXPECT_EQ(label(octl::focusdistance), c.focus);
    }
    // An ellipse typed in keeps √(A² − B²) = √3: e .8660 from Calculate.
    type(w->get(octl::aaxis), "2");
    type(w->get(octl::baxis), "1");
    click(w->get(octl::PushButton1));
    EXPECT_EQ(label(octl::focusdistance), "Focus Distance: 1.732 AU");
}

TEST_F(OrbitsWindow, PlanetsSetTheVerticalSlider)
{
    struct Case {
        int row;
        const char *a, *e;
        int slider2;
    } cases[] = {{3, "1.0", "0.0167", 0}, {11, "17.8792", "0.967", 298}, {9, "39.5294", "0.2482", 12}};
    for (const Case &c : cases) {
        pick(w->get(octl::PopupMenu1), c.row);
        EXPECT_EQ(text(octl::aaxis), c.a);
        EXPECT_EQ(text(octl::ecc), c.e);
        EXPECT_EQ(slider(octl::Slider2), c.slider2);
        EXPECT_EQ(slider(octl::Slider1), 400);
    }
    // The slider moves made while the planet was written changed no field.
    EXPECT_EQ(text(octl::aaxis), "39.5294");
}

TEST_F(OrbitsWindow, CustomKeepsTheSliderAndShowsBareCaptions)
{
    pick(w->get(octl::PopupMenu1), 11); // Haley's Comet: Slider2 at 298
    pick(w->get(octl::PopupMenu1), 12); // Custom
    EXPECT_EQ(text(octl::aaxis), "");
    EXPECT_EQ(text(octl::ecc), "");
    EXPECT_EQ(text(octl::baxis), ".0000");
    EXPECT_EQ(slider(octl::Slider2), 298);
    EXPECT_EQ(label(octl::op), "Orbital Period: .000 yr");
    EXPECT_EQ(label(octl::sc), "Scale:");
    EXPECT_EQ(label(octl::av), "Average Velocity:");
    EXPECT_DOUBLE_EQ(w->graphscale, 0);
    // With no scale a slider move gives zero axes, and nothing fails.
    w->get(octl::Slider1)->SetValue(300);
    EXPECT_EQ(text(octl::aaxis), ".0000");
    EXPECT_EQ(text(octl::baxis), ".0000");
}

TEST_F(OrbitsWindow, CalculateWarnsWhenBIsLarger)
{
    type(w->get(octl::aaxis), "1");
    type(w->get(octl::baxis), "2");
    click(w->get(octl::PushButton1));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0], "The major axis must be larger than the minor axis.");
    EXPECT_EQ(text(octl::ecc), ".8660");
    EXPECT_EQ(slider(octl::Slider2), 200);
    EXPECT_DOUBLE_EQ(w->graphscale, 1);
    EXPECT_EQ(label(octl::Perihelion), "Perihelion: .27 AU");

    type(w->get(octl::aaxis), "2");
    type(w->get(octl::baxis), "1");
    click(w->get(octl::PushButton1));
    EXPECT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(text(octl::ecc), ".8660");
    EXPECT_EQ(slider(octl::Slider1), 400);
    EXPECT_EQ(slider(octl::Slider2), 200);
    EXPECT_DOUBLE_EQ(w->graphscale, 2);
}

TEST_F(OrbitsWindow, SlidersReshapeTheOrbit)
{
    type(w->get(octl::aaxis), "2");
    type(w->get(octl::baxis), "1");
    click(w->get(octl::PushButton1));
    w->get(octl::Slider2)->SetValue(0); // equal extents
    EXPECT_EQ(text(octl::ecc), "0");
    EXPECT_EQ(text(octl::aaxis), "2.0000");
    EXPECT_EQ(text(octl::baxis), "2.0000");
    EXPECT_EQ(label(octl::focusdistance), "Focus Distance: 0 AU");
    w->get(octl::Slider1)->SetValue(100); // taller than wide
    EXPECT_EQ(text(octl::ecc), ".9682");
    EXPECT_EQ(text(octl::aaxis), "2.0000");
    EXPECT_EQ(text(octl::baxis), ".5000");
}

TEST_F(OrbitsWindow, ConvertersAndPages)
{
    type(w->get(octl::au1), "1");
    EXPECT_EQ(text(octl::m1), "1.496e+11");
    type(w->get(octl::m2), "1.49598e11");
    EXPECT_EQ(text(octl::au2), "1.000");
    type(w->get(octl::m2), "");
    EXPECT_EQ(text(octl::au2), ".000");

    ui::PushButton *more = w->get(octl::PushButton2);
    click(more);
    EXPECT_EQ(w->get(octl::PagePanel1)->Value(), 0);
    EXPECT_EQ(more->Caption(), "Show Graph");
    EXPECT_TRUE(w->get(octl::StaticText23)->isVisibleTo(w));
    EXPECT_FALSE(w->get(octl::Canvas1)->isVisibleTo(w));
    click(w->get(octl::StaticText40));
    EXPECT_EQ(w->get(octl::PagePanel1)->Value(), 2);
    EXPECT_TRUE(w->get(octl::StaticText38)->isVisibleTo(w));
    EXPECT_FALSE(w->get(octl::StaticText23)->isVisibleTo(w));
    click(more);
    EXPECT_EQ(w->get(octl::PagePanel1)->Value(), 1);
    EXPECT_EQ(more->Caption(), "More Info");
}

TEST_F(OrbitsWindow, CloseWindowHidesAndKeepsTheState)
{
    pick(w->get(octl::PopupMenu1), 4);
    w->Show();
    // The action hides the window and lets the application's handler run too.
    EXPECT_FALSE(w->runMenuHandler("FileCloseWindow", -1));
    EXPECT_FALSE(w->Visible());
    ASSERT_EQ(ui::existing<velmora::orbits::orbits>(), w);
    w->SetVisible(true);
    EXPECT_EQ(text(octl::aaxis), "1.5237");
}

TEST_F(OrbitsWindow, CursorReadout)
{
    type(w->get(octl::aaxis), "2");
    type(w->get(octl::baxis), "1");
    click(w->get(octl::PushButton1));
    w->Canvas1_MouseMove(*w->get(octl::Canvas1), 100, 17);
    EXPECT_EQ(label(octl::xinau), "X: 1.000 AU");
    EXPECT_EQ(label(octl::yinau), "Y: .866 AU");
    // No width: the semi-axis drawn across is now 0, and the column has no
    // position along it.
    w->get(octl::Slider1)->SetValue(0);
    w->Canvas1_MouseMove(*w->get(octl::Canvas1), 100, 17);
    EXPECT_EQ(label(octl::xinau), "X: NaN AU");
}

TEST_F(OrbitsWindow, EveryEccentricityShowsItsDigits)
{
    // Earth, then a slider a step or two off the circle: the eccentricity,
    // perihelion and aphelion follow the axes shown, as Calculate on the
    // same axes gives them. e = √(1 − (398/400)²) = .0999, √(1 − (399/400)²) = .0707.
    struct Case {
        ui::Ctl<ui::Slider> slider;
        Qt::Key key;
        int presses;
        const char *ecc, *a, *b, *perihelion, *aphelion;
    } cases[] = {
        // the vertical slider's handle two steps down from the top
        {octl::Slider2, Qt::Key_Down, 2, ".0999", "1.0000", ".9950", "Perihelion: .9 AU", "Aphelion: 1.1 AU"},
        {octl::Slider1, Qt::Key_Left, 1, ".0707", "1.0000", ".9975", "Perihelion: .93 AU", "Aphelion: 1.07 AU"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ecc);
        reopen();
        pick(w->get(octl::PopupMenu1), 3);
        ui::Slider *s = w->get(c.slider);
        s->setFocus();
        for (int i = 0; i < c.presses; ++i)
            QTest::keyClick(s, c.key);
        EXPECT_EQ(text(octl::ecc), c.ecc);
        EXPECT_EQ(text(octl::aaxis), c.a);
        EXPECT_EQ(text(octl::baxis), c.b);
        EXPECT_EQ(label(octl::Perihelion), c.perihelion);
        EXPECT_EQ(label(octl::aphelion), c.aphelion);
        click(w->get(octl::PushButton1));
        EXPECT_EQ(text(octl::ecc), c.ecc);
        EXPECT_EQ(label(octl::Perihelion), c.perihelion);
        EXPECT_EQ(label(octl::aphelion), c.aphelion);
    }
}

TEST_F(OrbitsWindow, ReadoutMeasuresAlongTheAxesDrawn)
{
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ui::Canvas *canvas = w->get(octl::Canvas1);
    // No position before the pointer has been over the orbit.
    EXPECT_EQ(label(octl::xinau), "X:");
    EXPECT_EQ(label(octl::yinau), "Y:");
    // Venus, the horizontal slider to 200: 200 px wide, 400 px tall, so B
    // (.3617) is drawn across and A (.7233) up.
    ui::Slider *across = w->get(octl::Slider1);
    across->setFocus();
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(across, Qt::Key_PageDown);
    ASSERT_EQ(slider(octl::Slider1), 200);
    EXPECT_EQ(text(octl::aaxis), ".7233");
    EXPECT_EQ(text(octl::baxis), ".3617");
    struct Case {
        int column;
        const char *x, *y;
    } cases[] = {
        {300, "X: .362 AU", "Y: .000 AU"}, // the ellipse's right edge
        {250, "X: .181 AU", "Y: .626 AU"}, // √(1 − ¼)·.7233
        {200, "X: .000 AU", "Y: .723 AU"}, // the top of the orbit
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        QTest::mouseMove(canvas, QPoint(c.column, 123));
        EXPECT_EQ(label(octl::xinau), c.x);
        EXPECT_EQ(label(octl::yinau), c.y);
    }
    test::saveScreenshot(w, "orbits-readout-venus");
    // The read-out follows a new orbit under the pointer: Earth is a circle
    // of 1 AU across the whole picture.
    pick(w->get(octl::PopupMenu1), 3);
    EXPECT_EQ(label(octl::xinau), "X: .000 AU");
    EXPECT_EQ(label(octl::yinau), "Y: 1.000 AU");
    test::saveScreenshot(w, "orbits-readout-earth");
}

// The pointer at the end of an orbit narrowed by the slider reads the height
// there, 0, not "NaN".
TEST_F(OrbitsWindow, TheOrbitsEndReadsAHeightOf0)
{
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    pick(w->get(octl::PopupMenu1), 3); // Earth
    ui::Slider *across = w->get(octl::Slider1);
    across->setFocus();
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(across, Qt::Key_PageDown);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(across, Qt::Key_Right);
    ASSERT_EQ(slider(octl::Slider1), 224);
    EXPECT_EQ(text(octl::aaxis), "1.0000");
    EXPECT_EQ(text(octl::baxis), ".5600");
    ui::Canvas *canvas = w->get(octl::Canvas1);
    struct Case {
        int column;
        const char *x, *y;
    } cases[] = {
        {312, "X: .560 AU", "Y: .000 AU"}, // the right end, 200 + 224/2
        {88, "X: .560 AU", "Y: .000 AU"},  // the left end
        {311, "X: .555 AU", "Y: .133 AU"}, // a pixel inside
        {313, "X: .565 AU", "Y: NaN AU"},  // a pixel past the orbit
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        QTest::mouseMove(canvas, QPoint(c.column, 200));
        EXPECT_EQ(label(octl::xinau), c.x);
        EXPECT_EQ(label(octl::yinau), c.y);
    }
    QTest::mouseMove(canvas, QPoint(312, 200));
    test::saveScreenshot(w, "orbits-readout-end");
}

TEST_F(OrbitsWindow, TheOrbitIsDrawn)
{
    type(w->get(octl::aaxis), "2");
    type(w->get(octl::baxis), "1");
    click(w->get(octl::PushButton1)); // S1 400, S2 200
    w->Show();
    const QImage img = w->get(octl::Canvas1)->grab().toImage();
    test::saveScreenshot(w, "orbits");
    ASSERT_EQ(img.width(), 400);
    EXPECT_EQ(QColor(img.pixel(5, 5)), QColor(0, 0, 80));   // sky
    EXPECT_EQ(QColor(img.pixel(300, 150)), QColor(0, 0, 80)); // outside the ellipse, above the axis
    // c = √(200² − 100²) = 173: the sun round the focus at 27, the empty
    // focus at 369.
    EXPECT_EQ(QColor(img.pixel(27, 201)), QColor(255, 255, 0));
    EXPECT_EQ(QColor(img.pixel(19, 201)), QColor(0, 0, 80)); // not beside it
    EXPECT_EQ(QColor(img.pixel(372, 201)), QColor(200, 200, 200));
    EXPECT_EQ(QColor(img.pixel(200, 120)), QColor(255, 125, 0)); // minor axis
}

namespace {
class GravityWindow : public test::WindowTest<gravityWindow> {
protected:
    QString cell(ui::Ctl<ui::ListBox> l, int row, int col) { return w->get(l)->Cell(row, col); }
};
} // namespace

TEST_F(GravityWindow, OpensOnEarth)
{
    EXPECT_EQ(w->Title(), "Gravitational Inspector");
    EXPECT_EQ(w->get(gctl::PlanetPopUp)->Text(), "Earth");
    EXPECT_EQ(w->get(gctl::planetMassField)->Text(), "5.974e24");
    EXPECT_EQ(w->get(gctl::planetRadiusField)->Text(), "6.378e6");
    EXPECT_EQ(w->get(gctl::sunDIstanceField)->Text(), "1.496e11");
    EXPECT_EQ(w->get(gctl::gravBox)->ListCount(), 11);
    EXPECT_EQ(w->get(gctl::gravBox)->Heading(3), "Orbital Velocity (m/s)");
    EXPECT_EQ(w->get(gctl::gravBox)->Heading(0), "Radius from Center"); // its rows count radii, 1R to 10R
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(cell(gctl::gravBox, 0, c), "0");
    const QStringList row1{"1R", "9.795", "979.540", "7.904e3", "5.070e3"};
    const QStringList row10{"10R", ".098", "9.795", "2.500e3", "1.603e5"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(cell(gctl::gravBox, 1, c), row1[c]);
        EXPECT_EQ(cell(gctl::gravBox, 10, c), row10[c]);
    }
    const QStringList sun{".005961", ".596", "3.561e22", "2.986e4", "3.148e7"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(cell(gctl::gravSunBox, 0, c), sun[c]);
    // No distance typed yet: the fixed text for an infinite value.
    EXPECT_EQ(cell(gctl::calcBox, 0, 0), "INF");
}

TEST_F(GravityWindow, TypingAndChoosingRecompute)
{
    type(w->get(gctl::radiusCenterField), "7e6");
    const QStringList at{"8.132", "8.132e2", "7.545e3", "5.830e3"};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(cell(gctl::calcBox, 0, c), at[c]);
    EXPECT_EQ(w->get(gctl::PlanetPopUp)->ListIndex(), 2);

    pick(w->get(gctl::PlanetPopUp), 0);
    EXPECT_EQ(w->get(gctl::planetRadiusField)->Text(), "2.440e6");
    EXPECT_EQ(cell(gctl::gravBox, 1, 1), "3.699");
    EXPECT_EQ(w->get(gctl::gravBox)->ListCount(), 11);
    EXPECT_EQ(w->get(gctl::calcBox)->ListCount(), 1);

    type(w->get(gctl::planetMassField), "-5");
    EXPECT_EQ(cell(gctl::gravBox, 1, 3), "NaN");
    w->Show();
    test::saveScreenshot(w, "gravity");
}

TEST_F(GravityWindow, UranusAndANegativeMass)
{
    pick(w->get(gctl::PlanetPopUp), 6);
    EXPECT_EQ(w->get(gctl::planetRadiusField)->Text(), "2.556e7");
    // from the radius as the field shows it, 2.556e7 (8.866 from 2.5559e7)
    EXPECT_EQ(cell(gctl::gravBox, 1, 1), "8.865");

    pick(w->get(gctl::PlanetPopUp), 2);
    type(w->get(gctl::planetMassField), "-5.974e24");
    type(w->get(gctl::radiusCenterField), "7e6");
    const QStringList row1{"1R", "-9.795", "-979.540", "NaN", "NaN"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(cell(gctl::gravBox, 1, c), row1[c]);
    EXPECT_EQ(cell(gctl::calcBox, 0, 0), "-8.132");
    EXPECT_EQ(cell(gctl::calcBox, 0, 1), "-8.132e2");
    EXPECT_EQ(cell(gctl::gravSunBox, 0, 2), "-3.561e22");
    EXPECT_EQ(cell(gctl::gravSunBox, 0, 0), ".005961");
}
