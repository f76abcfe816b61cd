// The motion analysis window driven as a user would: typing the inputs,
// pressing the step buttons, moving the sliders, moving over the graphs and
// reading the data table.

#include "tools/motion/window/motionanalysis.h"

#include "platform/numtext.h"
#include "tests/support/window_test.h"

#include <QCoreApplication>
#include <QImage>
#include <QTabBar>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::motion;
namespace ctl = velmora::motion::motionanalysis_ctl;
using draw::Op;

namespace {

class MotionWindow : public test::WindowTest<motionanalysis> {
protected:
    QString text(const ui::Ctl<ui::Label> &h) const { return w->get(h)->Text(); }
    QColor colour(const ui::Ctl<ui::Label> &h) const { return w->get(h)->palette().color(QPalette::WindowText); }
    void press(const ui::Ctl<ui::PushButton> &h) { QTest::mouseClick(w->get(h), Qt::LeftButton); }
    void moveTo(int x) { w->graph_MouseMove(*w->get(ctl::pgraph), x, 100); }
    void page(int p) { w->get(ctl::TabPanel1)->tabBar()->setCurrentIndex(p); }

    QStringList row(const ui::Ctl<ui::ListBox> &h, int r) const
    {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << w->get(h)->Cell(r, c);
        return cells;
    }
};

QString q(const char *s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST_F(MotionWindow, OpensWithTheGraphsDrawn)
{
    EXPECT_EQ(w->Title(), "Motion Analysis");
    EXPECT_EQ(w->Width(), 1251);
    EXPECT_EQ(w->Height(), 453);
    EXPECT_EQ(w->controls().size(), 59u);
    EXPECT_EQ(w->motion.vi, 30);
    EXPECT_EQ(w->motion.A, -4);
    EXPECT_EQ(w->motion.time, 10);
    EXPECT_EQ(w->zoomA, 1.0f);
    EXPECT_EQ(w->get(ctl::TabPanel1)->Value(), 0);
    EXPECT_EQ(w->get(ctl::Slider4)->Value(), 1);
    EXPECT_EQ(text(ctl::zoomtexta), "= 100%");
    EXPECT_EQ(text(ctl::positiontext), q("\u2206Y = "));
    EXPECT_EQ(text(ctl::accelerationtext), "A =");
    EXPECT_EQ(w->get(ctl::motionlist)->ListCount(), 0);
    EXPECT_EQ(w->get(ctl::motionlist)->Heading(3), q("Acceleration (m/s\u00b2)"));
    ASSERT_TRUE(w->drawn);
    EXPECT_EQ(w->pictures.position.ofKind(Op::Kind::FillOval).size(), 10u);
}

TEST_F(MotionWindow, ReadoutUnderTheMouse)
{
    moveTo(150);
    EXPECT_EQ(text(ctl::time1), "t = 5.00 s");
    EXPECT_EQ(text(ctl::time3), "t = 5.00 s");
    EXPECT_EQ(text(ctl::positiontext), "x = 100.00 m");
    EXPECT_EQ(text(ctl::velocitytext), "v = 10.00 m/s");
    EXPECT_EQ(text(ctl::accelerationtext), q("a =  -4.00 m/s\u00b2"));
    EXPECT_EQ(colour(ctl::velocitytext), QColor(0, 0, 0));
    EXPECT_EQ(colour(ctl::accelerationtext), QColor(255, 0, 0));
    // The tracer follows on all three graphs.
    EXPECT_EQ(w->pictures.acceleration.ofKind(Op::Kind::DrawOval)[0].a, 150 - 6);
    moveTo(270);
    EXPECT_EQ(text(ctl::positiontext), "x = 108.00 m");
    EXPECT_EQ(text(ctl::velocitytext), "v = -6.00 m/s");
    EXPECT_EQ(colour(ctl::velocitytext), QColor(255, 0, 0));
    w->graph_MouseMove(*w->get(ctl::agraph), 0, 3);
    EXPECT_EQ(text(ctl::time2), "t = .00 s");
}

// A negative time span is read back with its sign, as are the position and
// velocity worked out from it.
TEST_F(MotionWindow, ANegativeTimeReadsBackWithItsSign)
{
    type(w->get(ctl::initialposition), "0");
    type(w->get(ctl::initialvelocity), "30");
    type(w->get(ctl::accelerationfield), "-4");
    type(w->get(ctl::timefield), "-5");
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ui::Canvas *graph = w->get(ctl::pgraph);
    graph->setMouseTracking(true);
    QTest::mouseMove(graph, QPoint(graph->Width() / 2, 100));
    if (text(ctl::positiontext) == q("\u2206Y = ")) // the offscreen platform may not move the pointer
        moveTo(graph->Width() / 2);
    for (const auto *t : {&ctl::time1, &ctl::time2, &ctl::time3})
        EXPECT_EQ(text(*t), "t = -2.50 s");
    EXPECT_EQ(text(ctl::positiontext), "x = -87.50 m"); // 30·(−2.5) − 2·6.25
    EXPECT_EQ(text(ctl::velocitytext), "v = 40.00 m/s"); // 30 + 10
}

TEST_F(MotionWindow, ReadoutFollowsEveryInputOnceShown)
{
    // Before the pointer has been over a graph, inputs leave the labels laid out.
    type(w->get(ctl::initialvelocity), "20");
    EXPECT_EQ(text(ctl::positiontext), q("\u2206Y = "));
    type(w->get(ctl::initialvelocity), "30");

    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ui::Canvas *graph = w->get(ctl::vgraph);
    graph->setMouseTracking(true);
    QTest::mouseMove(graph, QPoint(150, 100));
    ASSERT_EQ(text(ctl::positiontext), "x = 100.00 m");

    type(w->get(ctl::initialvelocity), "abc");
    EXPECT_EQ(text(ctl::time1), "t = 5.00 s");
    EXPECT_EQ(text(ctl::positiontext), "x = -50.00 m");
    EXPECT_EQ(text(ctl::velocitytext), "v = -20.00 m/s");
    EXPECT_EQ(colour(ctl::positiontext), QColor(255, 0, 0));
    type(w->get(ctl::initialvelocity), "30");
    EXPECT_EQ(text(ctl::positiontext), "x = 100.00 m");
    EXPECT_EQ(text(ctl::velocitytext), "v = 10.00 m/s");
    EXPECT_EQ(colour(ctl::positiontext), QColor(0, 0, 0));

    // A step button: x\u2080 = 1 moves x by a metre.
    press(ctl::BevelButton7);
    EXPECT_EQ(text(ctl::positiontext), "x = 101.00 m");
    press(ctl::BevelButton14);
    EXPECT_EQ(text(ctl::accelerationtext), q("a =  -5.00 m/s\u00b2"));
    EXPECT_EQ(text(ctl::positiontext), "x = 88.50 m");
    // The time slider: the tracer keeps its column, now t = 20 s of 40 s.
    w->get(ctl::Slider4)->SetValue(40);
    EXPECT_EQ(text(ctl::time2), "t = 20.00 s");
    EXPECT_EQ(text(ctl::velocitytext), "v = -70.00 m/s");
}

TEST_F(MotionWindow, InputsStepButtonsAndSliders)
{
    type(w->get(ctl::initialvelocity), "");
    EXPECT_EQ(w->motion.vi, 0);
    type(w->get(ctl::initialposition), "abc");
    press(ctl::BevelButton7);
    EXPECT_EQ(w->motion.xo, 1);
    EXPECT_EQ(w->get(ctl::initialposition)->Text(), "1");
    for (int i = 0; i < 11; ++i)
        press(ctl::BevelButton13);
    EXPECT_EQ(w->motion.time, -1);
    EXPECT_EQ(w->get(ctl::timefield)->Text(), "-1");
    press(ctl::BevelButton14);
    EXPECT_EQ(w->motion.A, -5);

    w->get(ctl::Slider4)->SetValue(37);
    EXPECT_EQ(w->get(ctl::timefield)->Text(), "37");
    EXPECT_EQ(w->motion.time, 37);
    type(w->get(ctl::timefield), "12.5");
    EXPECT_EQ(w->motion.time, 12.5);
    EXPECT_EQ(w->get(ctl::Slider4)->Value(), 37);

    w->get(ctl::Slider1)->SetValue(1);
    EXPECT_FLOAT_EQ(w->zoomA, 0.1f);
    EXPECT_EQ(text(ctl::zoomtexta), " = 10%");
    w->get(ctl::Slider3)->SetValue(100);
    EXPECT_EQ(w->ZoomC, 10.0f);
    EXPECT_EQ(text(ctl::zoomtextc), " = 1000%");
    w->get(ctl::Slider6)->SetValue(20);
    EXPECT_EQ(w->zoomA, 2.0f);
    EXPECT_EQ(text(ctl::zoomtexta), " = 200%");
    EXPECT_EQ(w->get(ctl::Slider1)->Value(), 1);

    QTest::mouseClick(w->get(ctl::tracercheck), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_TRUE(w->pictures.position.ofKind(Op::Kind::DrawOval).empty());
}

TEST_F(MotionWindow, DataTable)
{
    page(1);
    EXPECT_EQ(w->get(ctl::TabPanel1)->Value(), 1);
    ui::ListBox *l = w->get(ctl::motionlist);
    ASSERT_EQ(l->ListCount(), 41);
    EXPECT_EQ(row(ctl::motionlist, 0), (QStringList{".00", ".00", "30.00", "-4.00"}));
    EXPECT_EQ(row(ctl::motionlist, 30), (QStringList{"7.50", "112.50", ".00", "-4.00"}));
    EXPECT_EQ(row(ctl::motionlist, 40), (QStringList{"10.00", "100.00", "-10.00", "-4.00"}));
    EXPECT_EQ(row(ctl::motionlist1, 0), (QStringList{".00", ".00", "30.00", "-4.00"}));

    type(w->get(ctl::timewidthfield), "0.3");
    EXPECT_EQ(l->ListCount(), 35);
    type(w->get(ctl::timewidthfield), "0");
    EXPECT_EQ(l->ListCount(), 1002);
    // Ten seconds at a millisecond list every row, to the last.
    type(w->get(ctl::timewidthfield), "0.001");
    ASSERT_EQ(l->ListCount(), 10001);
    EXPECT_EQ(row(ctl::motionlist, 10000), (QStringList{"10.00", "100.00", "-10.00", "-4.00"}));
    EXPECT_EQ(row(ctl::motionlist, 2500), (QStringList{"2.50", "62.50", "20.00", "-4.00"}));
    w->Show();
    QCoreApplication::processEvents(); // the list lays out its scroll range
    l->SetScrollPosition(l->ListCount() - 1);
    test::saveScreenshot(w, "motion_table_end");
    type(w->get(ctl::timewidthfield), "0.25");

    type(w->get(ctl::customtime), "-2");
    EXPECT_EQ(row(ctl::motionlist1, 0), (QStringList{"2.00", "52.00", "22.00", "-4.00"}));
    // An input edit on this page rebuilds both lists at once.
    type(w->get(ctl::timefield), "20");
    EXPECT_EQ(l->ListCount(), 81);
    EXPECT_EQ(row(ctl::motionlist1, 0), (QStringList{"-2.00", "-68.00", "38.00", "-4.00"}));

    // A huge span lists a bounded number of rows, the last one still right.
    type(w->get(ctl::timefield), "1e12");
    ASSERT_EQ(l->ListCount(), kMaxTableRows + 1);
    EXPECT_EQ(w->get(ctl::motionlist)->Cell(kMaxTableRows - 1, 0), "2499999.75");
}

// A table cut at its bound says so in a last row, where the user scrolling
// to the end looks; a table that just fits ends on its own last row.
TEST_F(MotionWindow, TableSaysWhereItStops)
{
    w->Show();
    page(1);
    ui::ListBox *l = w->get(ctl::motionlist);
    type(w->get(ctl::timefield), "1e9");
    ASSERT_EQ(l->ListCount(), kMaxTableRows + 1);
    EXPECT_EQ(row(ctl::motionlist, kMaxTableRows - 1),
              (QStringList{"2499999.75", "-12499922452480.00", "-9999969.00", "-4.00"}));
    const QString note = QString::fromUtf8("\u2026 the table stops at 10,000,000 rows");
    EXPECT_EQ(row(ctl::motionlist, kMaxTableRows), (QStringList{note, "", "", ""}));
    QCoreApplication::processEvents(); // the list lays out its scroll range
    l->SetScrollPosition(l->ListCount() - 1);
    QCoreApplication::processEvents();
    // The note is on screen and fits its column whole.
    const QRect cell = l->visualRect(l->model()->index(kMaxTableRows, 0));
    EXPECT_TRUE(l->viewport()->rect().contains(cell)) << "the last row scrolls into view";
    EXPECT_LE(l->fontMetrics().horizontalAdvance(note) + 8, cell.width());
    test::saveScreenshot(w, "motion_table_stops");
    // The specific-time row stays a row of the motion.
    EXPECT_EQ(w->get(ctl::motionlist1)->ListCount(), 1);

    // Exactly 10,000,000 rows: nothing is cut, so nothing is said.
    type(w->get(ctl::timefield), "2499999.75");
    ASSERT_EQ(l->ListCount(), kMaxTableRows);
    EXPECT_EQ(l->Cell(kMaxTableRows - 1, 0), "2499999.75");
    // A span beyond every count, too, lists the first rows and says so.
    type(w->get(ctl::timefield), "1e400");
    ASSERT_EQ(l->ListCount(), kMaxTableRows + 1);
    EXPECT_EQ(l->Cell(kMaxTableRows, 0), note);
    type(w->get(ctl::timefield), "10");
    EXPECT_EQ(l->ListCount(), 41);
    EXPECT_EQ(row(ctl::motionlist, 40), (QStringList{"10.00", "100.00", "-10.00", "-4.00"}));
}

TEST_F(MotionWindow, CloseWindowOnlyHides)
{
    type(w->get(ctl::initialvelocity), "12");
    EXPECT_TRUE(w->runMenuHandler("FileCloseWindow", 0));
    EXPECT_FALSE(w->Visible());
    EXPECT_EQ(ui::existing<motionanalysis>(), w);
    ui::implicit<motionanalysis>().Show();
    EXPECT_EQ(w->get(ctl::initialvelocity)->Text(), "12");
    EXPECT_EQ(w->motion.vi, 12);
}

TEST_F(MotionWindow, GraphsOnScreen)
{
    w->Show();
    moveTo(100);
    const QImage img = w->grab().toImage();
    test::saveScreenshot(img, "motion");
    const QImage canvas = w->get(ctl::vgraph)->grab().toImage();
    EXPECT_EQ(canvas.pixelColor(100, 5), QColor(255, 147, 0)); // the tracer
    EXPECT_EQ(canvas.pixelColor(60, 20), QColor(194, 223, 255)); // a time line
}

TEST_F(MotionWindow, LongValuesShowTheirStartAndShortListsTheirRowWhole)
{
    type(w->get(ctl::initialvelocity), "9e18");
    moveTo(150);
    ui::Label *x = w->get(ctl::positiontext);
    ASSERT_GT(x->Text().size(), 20);
    EXPECT_TRUE(x->shownText().startsWith("x = ")) << x->shownText().toStdString();
    EXPECT_TRUE(x->shownText().endsWith(QChar(0x2026))) << x->shownText().toStdString();
    EXPECT_TRUE(x->contentsRect().contains(x->shownInk()));
    test::saveScreenshot(w, "motion_long_values");

    page(1);
    type(w->get(ctl::customtime), "2");
    ui::ListBox *one = w->get(ctl::motionlist1);
    ASSERT_EQ(one->ListCount(), 1);
    EXPECT_LE(one->rowViewportPosition(0) + one->rowHeight(0), one->viewport()->height());
    for (int c = 0; c < one->ColumnCount(); ++c)
        EXPECT_TRUE(one->headingFits(c)) << c;
    ui::ListBox *table = w->get(ctl::motionlist);
    EXPECT_GT(table->ListCount(), 20);
    QCoreApplication::processEvents(); // the list lays its rows out when the events run
    EXPECT_TRUE(table->verticalScrollBar()->isVisible()) << "rows beyond the list's height scroll into view";
    test::saveScreenshot(w, "motion_data_table");
    page(2);
    ui::Label *info = w->get(ctl::StaticText15);
    EXPECT_TRUE(info->contentsRect().contains(info->shownInk()));
}
