// The oscillations window driven as a user would: choosing the system,
// typing the constants and rates, picking the time scale and zoom, moving
// over the graph and pressing Analyze.

#include "tools/oscillations/window/graph_window.h"

#include "platform/numtext.h"
#include "tests/support/window_test.h"

#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::oscillations;
namespace ctl = velmora::oscillations::GraphWindow_ctl;
using draw::Op;

namespace {

class OscillationsWindow : public test::WindowTest<GraphWindow> {
protected:
    QString text(const ui::Ctl<ui::Label> &h) const { return w->get(h)->Text(); }
    QString text(const ui::Ctl<ui::TextField> &h) const { return w->get(h)->Text(); }

    void moveTo(int x) { w->GraphCanvas_MouseMove(*w->get(ctl::GraphCanvas), x, 100); }

    void analyze() { QTest::mouseClick(w->get(ctl::PushButton1), Qt::LeftButton); }

    std::vector<Op> curves() const { return w->graph.ofKind(Op::Kind::DrawPolyline); }
};

QString q(const char *s)
{
    return QString::fromUtf8(s);
}

// Pixels of the graph's inside that carry a curve's ink: neither the white
// ground nor the black axis nor a gridline, and off the centre rows, where
// the spare page's flat waves lie whatever ω is.
int curveInk(const QImage &canvas)
{
    int n = 0;
    for (int y = 2; y < canvas.height() - 2; ++y) {
        if (y >= 147 && y <= 153)
            continue;
        for (int x = 2; x < canvas.width() - 2; ++x) {
            const QColor c = canvas.pixelColor(x, y);
            if (c != QColor(255, 255, 255) && c != QColor(180, 222, 255) && c != QColor(0, 0, 0))
                ++n;
        }
    }
    return n;
}

// The top and bottom rows of canvas column x that carry a colour's ink
// (-1, -1 where it has none); the graph is drawn without smoothing.
std::pair<int, int> inkRows(const QImage &canvas, int x, QColor colour)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y)
        if (canvas.pixelColor(x, y) == colour) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    return {top, bottom};
}

const QColor kPositionInk(0, 144, 81), kVelocityInk(255, 147, 0);

} // namespace

TEST_F(OscillationsWindow, OpensOnTheGraphAtItsStartingInputs)
{
    EXPECT_EQ(w->Title(), "Oscillations");
    EXPECT_EQ(w->Width(), 948);
    EXPECT_EQ(w->Height(), 469);
    EXPECT_EQ(w->controls().size(), 107u);
    EXPECT_EQ(w->mult, 1.0);
    EXPECT_EQ(w->get(ctl::ComboBox1)->Text(), "100");
    EXPECT_EQ(w->get(ctl::ComboBox1)->ListCount(), 8);
    EXPECT_EQ(w->get(ctl::PopupMenu2)->ListIndex(), 0);
    EXPECT_EQ(w->get(ctl::PopupMenu2)->Text(), q("2\u03c0"));
    EXPECT_EQ(w->get(ctl::PopupMenu1)->Text(), "Mass on a Spring");
    // The spring choice relabelled the constants and emptied k.
    EXPECT_EQ(text(ctl::StaticText5), "k:");
    EXPECT_EQ(text(ctl::StaticText6), "M:");
    EXPECT_EQ(text(ctl::StaticText8), "kg");
    EXPECT_EQ(text(ctl::optfield1), "");
    EXPECT_TRUE(w->get(ctl::optfield1)->Enabled());
    EXPECT_EQ(text(ctl::optfield2), "5");
    EXPECT_EQ(text(ctl::omega), "");
    EXPECT_EQ(text(ctl::timeshow), "t =");
    EXPECT_EQ(w->get(ctl::PushButton2)->Caption(), "More Info");
    // The panel shows what the first drawing used.
    EXPECT_EQ(text(ctl::damp), "A: 10.0 m");
    EXPECT_EQ(text(ctl::dmass), "M: 5.0 kg");
    EXPECT_EQ(text(ctl::dlenght), "L: n/a");
    EXPECT_EQ(text(ctl::denergy), "Eo:");
    EXPECT_EQ(curves().size(), 5u);
    EXPECT_DOUBLE_EQ(curves()[0].points[0].y, 147);
}

TEST_F(OscillationsWindow, ReadoutUnderTheMouse)
{
    moveTo(0);
    EXPECT_EQ(text(ctl::timeshow), "t = .0 s");
    EXPECT_EQ(text(ctl::xshow), "x = 10.0 m");
    EXPECT_EQ(text(ctl::vshow), "v = -2.0 m/s");
    EXPECT_EQ(text(ctl::ashow), q("a = .4 m/s\u00b2"));
    moveTo(250);
    EXPECT_EQ(text(ctl::timeshow), "t = 3.142 s");
    w->get(ctl::PopupMenu2)->SetListIndex(3);
    moveTo(250);
    EXPECT_EQ(text(ctl::timeshow), "t = 12.566 s");

    QTest::mouseClick(w->get(ctl::showvelocity), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(curves().size(), 4u);
    moveTo(0);
    EXPECT_EQ(text(ctl::vshow), "v = n/a");
    EXPECT_EQ(text(ctl::xshow), "x = 10.0 m");

    // A mass of 0 or no number is taken as 1 kg, like an empty field. (With
    // k empty such a mass leaves ω without a number, so ω is typed after it.)
    for (const char *mass : {"", "0", "abc"}) {
        type(w->get(ctl::optfield2), mass);
        type(w->get(ctl::omega), "0");
        type(w->get(ctl::decayconstant), "4");
        type(w->get(ctl::amplitude), "1");
        moveTo(0);
        EXPECT_EQ(text(ctl::xshow), "x = 1.0 m") << mass;
        EXPECT_EQ(text(ctl::ashow), q("a = 4.0 m/s\u00b2")) << mass;
    }
}

TEST_F(OscillationsWindow, SystemsAndLinkedFields)
{
    w->get(ctl::PopupMenu1)->SetListIndex(1);
    EXPECT_EQ(text(ctl::optfield1), "9.8");
    EXPECT_EQ(text(ctl::StaticText5), "g:");
    EXPECT_EQ(text(ctl::StaticText7), q("m/s\u00b2"));
    EXPECT_EQ(text(ctl::StaticText6), "L:");
    type(w->get(ctl::optfield2), "2.45");
    EXPECT_EQ(text(ctl::omega), "2.0");
    type(w->get(ctl::optfield2), "5");
    EXPECT_EQ(text(ctl::omega), "1.4");
    w->get(ctl::PopupMenu1)->SetListIndex(0);
    EXPECT_EQ(text(ctl::optfield1), "");
    EXPECT_EQ(text(ctl::optfield2), "5");
    EXPECT_EQ(text(ctl::omega), ".0"); // the emptied k gives no rate
    EXPECT_EQ(text(ctl::frequencyy), ".0");
    type(w->get(ctl::optfield1), "20");
    EXPECT_EQ(text(ctl::omega), "2.0");
    EXPECT_EQ(text(ctl::frequencyy), ".3183");
    EXPECT_EQ(text(ctl::period), "3.1416");

    // Each edit writes the other two once; what it writes starts nothing.
    type(w->get(ctl::period), "2");
    EXPECT_EQ(text(ctl::period), "2");
    EXPECT_EQ(text(ctl::frequencyy), ".5");
    EXPECT_EQ(text(ctl::omega), "3.1416");
    type(w->get(ctl::period), "3");
    EXPECT_EQ(text(ctl::frequencyy), ".3333");
    EXPECT_EQ(text(ctl::omega), "2.0944");
    type(w->get(ctl::frequencyy), "2");
    EXPECT_EQ(text(ctl::period), ".5");
    EXPECT_EQ(text(ctl::omega), "12.5664");
    type(w->get(ctl::omega), "10");
    EXPECT_EQ(text(ctl::frequencyy), "1.5915");
    EXPECT_EQ(text(ctl::period), ".6283");
    type(w->get(ctl::period), "0");
    EXPECT_EQ(text(ctl::frequencyy), "INF");

    // The spare frequency field reruns the edit of the main one.
    type(w->get(ctl::frequencyy), "2");
    w->get(ctl::period)->SetText("x");
    type(w->get(ctl::frequency22), "77");
    EXPECT_EQ(text(ctl::period), ".5");
    EXPECT_EQ(text(ctl::omega), "12.5664");
}

TEST_F(OscillationsWindow, TimeScaleAndZoom)
{
    w->get(ctl::PopupMenu2)->SetListIndex(1);
    const char *row1[] = {"0", "\u03c0/2", "\u03c0", "3\u03c0/2", "2\u03c0", "5\u03c0/2", "6\u03c0/2", "7\u03c0/2", "4\u03c0"};
    const ui::Ctl<ui::Label> *t[] = {&ctl::t1, &ctl::t2, &ctl::t3, &ctl::t4, &ctl::t5,
                                     &ctl::t6, &ctl::t7, &ctl::t8, &ctl::t9};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(text(*t[i]), q(row1[i]));
    w->get(ctl::PopupMenu2)->SetListIndex(2);
    w->get(ctl::PopupMenu2)->SetListIndex(0);
    EXPECT_EQ(text(ctl::t7), q("6\u03c0/4"));

    ui::ComboBox *zoom = w->get(ctl::ComboBox1);
    zoom->SetListIndex(4);
    EXPECT_DOUBLE_EQ(w->mult, 5);
    zoom->SetListIndex(0);
    EXPECT_DOUBLE_EQ(w->mult, 0.25);
    zoom->lineEdit()->selectAll();
    QTest::keyClicks(zoom->lineEdit(), "150");
    EXPECT_DOUBLE_EQ(w->mult, 1.5);
    zoom->lineEdit()->selectAll();
    QTest::keyClicks(zoom->lineEdit(), "-100");
    EXPECT_DOUBLE_EQ(w->mult, -1);
    EXPECT_DOUBLE_EQ(curves()[0].points[0].y, 153);
}

TEST_F(OscillationsWindow, AnalyzeRefreshesGraphAndPanel)
{
    type(w->get(ctl::optfield1), "10");
    type(w->get(ctl::amplitude), "0.5");
    EXPECT_EQ(text(ctl::damp), "A: 10.0 m"); // not before Analyze
    analyze();
    EXPECT_EQ(text(ctl::damp), "A: .5 m");
    EXPECT_EQ(text(ctl::dkconstant), "k: 10.0 N/m");
    EXPECT_EQ(text(ctl::denergy), "Eo:1.25 J");
    type(w->get(ctl::amplitude), "10");
    analyze();
    EXPECT_EQ(text(ctl::denergy), "Eo:500.0 J");
    type(w->get(ctl::optfield2), "0");
    type(w->get(ctl::omega), "1"); // a zero mass leaves ω without end
    analyze();
    EXPECT_EQ(text(ctl::dmass), "M: .0 kg");
    EXPECT_EQ(text(ctl::denergy), "Eo:");
    // The graph damps a zero mass as 1 kg: no curve point is NaN.
    for (const auto &c : curves())
        for (const auto &p : c.points)
            ASSERT_TRUE(std::isfinite(p.y));

    w->get(ctl::PopupMenu1)->SetListIndex(1);
    type(w->get(ctl::optfield2), "2");
    analyze();
    EXPECT_EQ(text(ctl::dkconstant), q("g: 9.8 m/s\u00b2"));
    EXPECT_EQ(text(ctl::dlenght), "L: 2.0 m");
    EXPECT_EQ(text(ctl::dmass), "M: n/a");
    EXPECT_EQ(text(ctl::denergy), "Eo: n/a");
    test::saveScreenshot(w, "oscillations-pendulum");
}

TEST_F(OscillationsWindow, ConstantsCarryThroughToFrequencyAndPeriod)
{
    type(w->get(ctl::optfield1), "20");
    EXPECT_EQ(text(ctl::omega), "2.0");
    EXPECT_EQ(text(ctl::frequencyy), ".3183");
    EXPECT_EQ(text(ctl::period), "3.1416");
    type(w->get(ctl::decayconstant), "0.5");
    analyze();
    EXPECT_EQ(text(ctl::domega), q("\u03c9: 2.0 rad/s"));
    EXPECT_EQ(text(ctl::dfreq), "f: .318 Hz");
    EXPECT_EQ(text(ctl::dkconstant), "k: 20.0 N/m");
    EXPECT_EQ(text(ctl::dmass), "M: 5.0 kg");
    EXPECT_EQ(text(ctl::ddecay), "b: .5 kg/s");
    EXPECT_EQ(text(ctl::damp), "A: 10.0 m");
    EXPECT_EQ(text(ctl::StaticText15), "m");
    EXPECT_EQ(text(ctl::StaticText19), "kg/s");
    test::saveScreenshot(w, "oscillations-spring");

    // A new mass, then a change of system, carry through the same way.
    type(w->get(ctl::optfield2), "20");
    EXPECT_EQ(text(ctl::omega), "1.0");
    EXPECT_EQ(text(ctl::frequencyy), ".1592");
    EXPECT_EQ(text(ctl::period), "6.2832");
    w->get(ctl::PopupMenu1)->SetListIndex(1);
    type(w->get(ctl::optfield2), "2.45");
    EXPECT_EQ(text(ctl::omega), "2.0");
    EXPECT_EQ(text(ctl::frequencyy), ".3183");
    w->get(ctl::PopupMenu1)->SetListIndex(0);
    EXPECT_EQ(text(ctl::omega), ".0");
    EXPECT_EQ(text(ctl::frequencyy), ".0");
}

// A mass or length of 0: ω is infinite, and f = ω/2π and T = 1/f agree with
// it rather than with the 0 that its text "INF" reads as.
TEST_F(OscillationsWindow, AZeroMassOrLengthGivesAnInfiniteRateAndNoPeriod)
{
    type(w->get(ctl::optfield1), "10");
    type(w->get(ctl::optfield2), "0");
    EXPECT_EQ(text(ctl::omega), "INF");
    EXPECT_EQ(text(ctl::frequencyy), "INF");
    EXPECT_EQ(text(ctl::period), ".0");
    type(w->get(ctl::optfield2), "2.5");
    EXPECT_EQ(text(ctl::omega), "2.0");
    EXPECT_EQ(text(ctl::period), "3.1416");

    w->get(ctl::PopupMenu1)->SetListIndex(1);
    type(w->get(ctl::optfield2), "0");
    EXPECT_EQ(text(ctl::omega), "INF");
    EXPECT_EQ(text(ctl::frequencyy), "INF");
    EXPECT_EQ(text(ctl::period), ".0");
}

// A mass of 0 leaves ω without end, a negative k/m without a number: the
// panel and the graph take the fields as they read, never as a rate of 0.
TEST_F(OscillationsWindow, RatesWithoutANumberShowAsTheFieldsDo)
{
    w->Show();
    type(w->get(ctl::optfield1), "20");
    analyze();
    const int ordinaryInk = curveInk(w->get(ctl::GraphCanvas)->grab().toImage());
    EXPECT_GT(ordinaryInk, 500);

    struct Case {
        const char *k, *M;
        const char *omega, *f, *T;                // the fields
        const char *panelOmega, *panelF, *panelK, *panelM; // the panel
        const char *shot;
    } cases[] = {
        {"10", "0", "INF", "INF", ".0", "ω: INF rad/s", "f: INF Hz", "k: 10.0 N/m", "M: .0 kg", "oscillations-omega-inf"},
        {"-20", "5", "NaN", "NaN", "NaN", "ω: NaN rad/s", "f: NaN Hz", "k: -20.0 N/m", "M: 5.0 kg", "oscillations-omega-nan"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shot);
        type(w->get(ctl::optfield1), c.k);
        type(w->get(ctl::optfield2), c.M);
        EXPECT_EQ(text(ctl::omega), c.omega);
        EXPECT_EQ(text(ctl::frequencyy), c.f);
        EXPECT_EQ(text(ctl::period), c.T);
        analyze();
        EXPECT_EQ(text(ctl::domega), q(c.panelOmega));
        EXPECT_EQ(text(ctl::dfreq), c.panelF);
        EXPECT_EQ(text(ctl::dkconstant), c.panelK);
        EXPECT_EQ(text(ctl::dmass), c.panelM);
        // No curve point has a place, so none is drawn; no plain decay
        // stands in for a rate the fields do not have.
        const std::vector<Op> drawn = curves();
        ASSERT_EQ(drawn.size(), 5u);
        for (int i = 0; i < 3; ++i)
            for (const auto &p : drawn[i].points)
                ASSERT_FALSE(std::isfinite(p.y)) << "curve " << i << " at " << p.x;
        const QImage canvas = w->get(ctl::GraphCanvas)->grab().toImage();
        EXPECT_EQ(curveInk(canvas), 0);
        test::saveScreenshot(w, c.shot);
        moveTo(100);
        EXPECT_EQ(text(ctl::xshow), "x = NaN m");
    }

    // Back to a spring with a number: the graph and panel as before.
    type(w->get(ctl::optfield1), "20");
    type(w->get(ctl::optfield2), "5");
    analyze();
    EXPECT_EQ(text(ctl::domega), q("ω: 2.0 rad/s"));
    EXPECT_EQ(curveInk(w->get(ctl::GraphCanvas)->grab().toImage()), ordinaryInk);

    // A period typed as negative: its rates keep their sign in the panel.
    type(w->get(ctl::period), "-4");
    analyze();
    EXPECT_EQ(text(ctl::domega), q("ω: -1.571 rad/s"));
    EXPECT_EQ(text(ctl::dfreq), "f: -.25 Hz");
}

TEST_F(OscillationsWindow, MoreInfoAndClose)
{
    ui::PushButton *b = w->get(ctl::PushButton2);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(w->get(ctl::PagePanel1)->Value(), 1);
    EXPECT_EQ(b->Caption(), "Show Graph");
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(w->get(ctl::PagePanel1)->Value(), 0);
    EXPECT_EQ(b->Caption(), "More Info");

    type(w->get(ctl::amplitude), "3");
    EXPECT_FALSE(w->runMenuHandler("FileCloseWindow", 0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existing<GraphWindow>(), nullptr);
    w = &ui::implicit<GraphWindow>();
    EXPECT_EQ(text(ctl::amplitude), "10");
}

TEST_F(OscillationsWindow, GraphOnScreen)
{
    type(w->get(ctl::optfield1), "20");
    type(w->get(ctl::decayconstant), "0.5");
    w->get(ctl::ComboBox1)->SetListIndex(6);
    w->get(ctl::PopupMenu2)->SetListIndex(1);
    w->Show();
    const QImage img = w->grab().toImage();
    test::saveScreenshot(img, "oscillations");
    const QImage canvas = w->get(ctl::GraphCanvas)->grab().toImage();
    EXPECT_EQ(canvas.pixelColor(62, 5), QColor(180, 222, 255)); // a gridline
    EXPECT_EQ(canvas.pixelColor(0, 5), QColor(0, 0, 0));        // the frame
}

// A stiff spring, 100 N/m and 0.1 kg (ω 31.6228 rad/s), A 10 m, undamped,
// at 8π: the velocity swings 0.3 × 10 × 31.62 = 94.9 px either side of the
// axis, rows 55 to 245, with a crest and a trough every 4 columns. One
// point a column drew beats that are not there: its top edge swung between
// rows 54 and 98, its bottom between 195 and 244.
TEST_F(OscillationsWindow, StiffSpringKeepsItsSwingAcrossTheGraph)
{
    w->Show();
    type(w->get(ctl::optfield1), "100");
    type(w->get(ctl::optfield2), "0.1");
    type(w->get(ctl::decayconstant), "0");
    EXPECT_EQ(text(ctl::omega), "31.6228");
    click(w->get(ctl::showacceleration), QPoint(8, 10));
    pick(w->get(ctl::PopupMenu2), 3);
    analyze();
    EXPECT_EQ(text(ctl::t9), q("8\u03c0"));
    EXPECT_EQ(w->get(ctl::ComboBox1)->Text(), "100");
    const QImage canvas = w->get(ctl::GraphCanvas)->grab().toImage();
    test::saveScreenshot(w, "oscillations-stiff-spring-8pi");
    for (int x = 2; x + 4 <= 498; ++x) {
        int top = 300, bottom = -1;
        for (int j = x; j < x + 4; ++j) {
            const auto [from, to] = inkRows(canvas, j, kVelocityInk);
            ASSERT_GE(from, 0) << "column " << j;
            top = std::min(top, from);
            bottom = std::max(bottom, to);
        }
        ASSERT_NEAR(top, 55, 2) << "columns " << x << " to " << x + 3;
        ASSERT_NEAR(bottom, 245, 2) << "columns " << x << " to " << x + 3;
    }
}

// 2500 N/m and 0.01 kg (ω 500 rad/s) at 2π and 1000 %: 500 oscillations in
// the span, one a column. One point a column caught each at the same phase
// and drew the position as a flat line at rows 119-120 and the velocity
// flat on the axis. Every column of the position now spans its band, 30 px
// either side of the axis (rows 120 to 180), and the velocity, 15,000 px
// either side, fills the canvas.
TEST_F(OscillationsWindow, SpringOfOneOscillationAColumnFillsItsBand)
{
    w->Show();
    type(w->get(ctl::optfield1), "2500");
    type(w->get(ctl::optfield2), "0.01");
    type(w->get(ctl::decayconstant), "0");
    EXPECT_EQ(text(ctl::omega), "500.0");
    w->get(ctl::ComboBox1)->SetListIndex(5);
    EXPECT_EQ(w->get(ctl::ComboBox1)->Text(), "1000");
    test::saveScreenshot(w, "oscillations-one-oscillation-a-column");
    click(w->get(ctl::showvelocity), QPoint(8, 10));
    click(w->get(ctl::showacceleration), QPoint(8, 10));
    const QImage position = w->get(ctl::GraphCanvas)->grab().toImage();
    test::saveScreenshot(w, "oscillations-one-oscillation-a-column-position");
    for (int x = 2; x < 498; ++x) {
        const auto [top, bottom] = inkRows(position, x, kPositionInk);
        ASSERT_NEAR(top, 120, 1) << "column " << x;
        ASSERT_NEAR(bottom, 180, 1) << "column " << x;
    }
    click(w->get(ctl::showvelocity), QPoint(8, 10));
    const QImage velocity = w->get(ctl::GraphCanvas)->grab().toImage();
    for (int x = 2; x < 498; ++x) {
        const auto [top, bottom] = inkRows(velocity, x, kVelocityInk);
        ASSERT_EQ(top, 0) << "column " << x;
        ASSERT_EQ(bottom, 299) << "column " << x;
    }
}
