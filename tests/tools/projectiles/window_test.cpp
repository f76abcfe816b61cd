// The projectile simulator window driven as a user would: typing into the
// fields, choosing presets and pages, moving over the plot, stepping through
// the help slides and opening the About box.

#include "tools/projectiles/window/trajectory.h"
#include "tools/projectiles/window/trajectory_layout.h"

#include "platform/desktop.h"
#include "tests/support/window_test.h"
#include "platform/numtext.h"
#include "tools/projectiles/engine/flight.h"
#include "tools/projectiles/engine/motion.h"
#include "tools/projectiles/engine/texts.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

using namespace velmora;
using namespace velmora::projectiles;
namespace ctl = velmora::projectiles::trajectory_ctl;

namespace {

class TrajectoryWindow : public test::WindowTest<trajectory> {
protected:
    QString label(ui::Ctl<ui::Label> h) const { return w->get(h)->Text(); }

    void showDragOptions() { click(w->get(ctl::DisclosureTriangle1)); }

    void dragOn()
    {
        showDragOptions();
        QTest::mouseClick(w->get(ctl::Dragcheckbox), Qt::LeftButton, {}, QPoint(8, 10));
        ASSERT_TRUE(w->get(ctl::Dragcheckbox)->Value());
    }

    void page(int segment) { w->get(ctl::SegmentedControl1)->segmentButton(segment)->click(); }

    static QStringList row(ui::ListBox *list, int r)
    {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells << list->Cell(r, c);
        return cells;
    }
};

QString q(const char *s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST_F(TrajectoryWindow, OpensWithItsLayoutAndTheFirstPlot)
{
    EXPECT_EQ(w->Title(), "Projectiles");
    EXPECT_EQ(w->Width(), 1061);
    EXPECT_EQ(w->Height(), 576);
    ASSERT_EQ(w->controls().size(), 184u);
    std::set<QString> names;
    for (ui::Control *c : w->controls())
        names.insert(c->Name());
    EXPECT_EQ(names.size(), 184u);
    for (const ui::Row &r : trajectoryLayout())
        EXPECT_NE(w->controlByName(QString::fromUtf8(r.name), r.index), nullptr) << r.name;

    // Settings as laid out, the presets filled, the graph page shown.
    EXPECT_EQ(w->get(ctl::initialvelocity)->Text(), "10");
    EXPECT_EQ(w->get(ctl::kconstant)->Text(), ".05");
    EXPECT_EQ(w->get(ctl::Slider1)->Value(), 0);
    EXPECT_FALSE(w->get(ctl::Placard1)->Visible());
    EXPECT_FALSE(w->get(ctl::mass)->Visible());
    EXPECT_EQ(w->get(ctl::PopupMenu1)->ListCount(), 12);
    EXPECT_EQ(w->get(ctl::PopupMenu1)->Text(), "Earth");
    EXPECT_EQ(w->get(ctl::PagePanel1)->Value(), 0);
    EXPECT_EQ(w->get(ctl::SegmentedControl1)->Selected(), 0);
    EXPECT_TRUE(w->get(ctl::dragless)->Value());
    EXPECT_EQ(w->N(), 1);
    EXPECT_EQ(w->canvastag, 1);

    // The plot canvas's opening ran the first pass.
    EXPECT_EQ(label(ctl::initialvelocityd), "Vi = 10.00 m/s\r");
    EXPECT_EQ(label(ctl::timed), "T = 2.333 s\r");
    EXPECT_EQ(label(ctl::StaticText22), "Fke = 197.00 J");
    EXPECT_EQ(label(ctl::StaticText11), "Gridsize = 10 m");
    EXPECT_EQ(label(ctl::StaticText18), "Gridsize = 10 m");
    EXPECT_EQ(label(ctl::basictime), "T: 2.333 s\r");
    EXPECT_EQ(label(ctl::dragtime), "T: ");
    EXPECT_EQ(label(ctl::minustime), "");
    EXPECT_EQ(label(ctl::timedrag), "T =");
    EXPECT_EQ(label(ctl::StaticText14), "---");
    EXPECT_EQ(w->get(ctl::xfield)->Text(), "0.01");
    EXPECT_EQ(Val(w->get(ctl::EditField2)->Text()), Val(Str(idealFlight(LaunchInputs{}).R)));
    ASSERT_TRUE(w->plotPicture());

    // Lists with their headings and no rows; the help slides at the first.
    EXPECT_EQ(w->get(ctl::ListBox3)->Heading(1), q("\u03B8 (\u00BA)"));
    EXPECT_EQ(w->get(ctl::ListBox2)->Heading(5), "Y (m)");
    EXPECT_EQ(w->get(ctl::ListBox1)->ListCount(), 0);
    EXPECT_EQ(w->get(ctl::PopupMenuHelp)->ListCount(), 17);
    EXPECT_EQ(w->get(ctl::PopupMenuHelp)->ListIndex(), 0);
    EXPECT_FALSE(w->get(ctl::leftbutton)->Enabled());
    EXPECT_TRUE(w->get(ctl::rightbutton)->Enabled());
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_F(TrajectoryWindow, TypingIntoEachInputRecomputesThePanels)
{
    showDragOptions();
    struct Case {
        ui::Ctl<ui::TextField> field;
        const char *typed;
        ui::Ctl<ui::Label> label;
        const char *shows;
    };
    const Case cases[] = {
        {ctl::initialvelocity, "12", ctl::initialvelocityd, "Vi = 12.00 m/s\r"},
        {ctl::theta, "45", ctl::thetad, "\u03B8 = 45.00 \u00BA\r"},
        {ctl::verticaldistance, "20", ctl::heightmaximumdistanced, "Hm = 23.67 m\r"},
        {ctl::gravity, "3.7", ctl::gravityd, "g = 3.70 m/s\u00B2\r"},
        {ctl::landing, "2", ctl::timed, "T = 6.165 s\r"},
        {ctl::mass, "2", ctl::StaticText22, "Fke = 277.20 J"},
    };
    for (const Case &c : cases) {
        type(w->get(c.field), q(c.typed));
        EXPECT_EQ(label(c.label), q(c.shows)) << c.label.name;
        EXPECT_EQ(w->get(ctl::nfield)->Text(), Str(w->N())) << c.label.name;
    }
    // Typing into the gravity field chose "Custom".
    EXPECT_EQ(w->get(ctl::PopupMenu1)->Text(), "Custom");

    // The drag constant, with drag on: the drag flight time follows it.
    QTest::mouseClick(w->get(ctl::Dragcheckbox), Qt::LeftButton, {}, QPoint(8, 10));
    ASSERT_TRUE(w->get(ctl::Dragcheckbox)->Value());
    type(w->get(ctl::kconstant), "0.2");
    const LaunchInputs in = w->readInputs();
    EXPECT_EQ(in.k, 0.2);
    const double Td = *searchDragFlightTime(in, in.v0).flightTime();
    EXPECT_EQ(w->get(ctl::xfield)->Text(), Str(Td));
    EXPECT_EQ(label(ctl::timedrag), "T = " + Format(Val(Str(Td)), "0.000") + " s\r");

    // An emptied field stops its own recompute; an emptied mass counts as 0.
    const std::int64_t before = w->N();
    w->get(ctl::initialvelocity)->SetText("");
    EXPECT_EQ(w->N(), before);
    w->get(ctl::mass)->SetText("");
    EXPECT_EQ(w->N(), before + 1);
    EXPECT_EQ(label(ctl::StaticText22), "Fke = 0.00 J");
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_F(TrajectoryWindow, GravityPresets)
{
    w->get(ctl::PopupMenu1)->SetListIndex(9);
    EXPECT_EQ(w->get(ctl::gravity)->Text(), "274");
    EXPECT_EQ(label(ctl::gravityd), q("g = 274.00 m/s\u00B2\r"));
    w->get(ctl::PopupMenu1)->SetListIndex(11);  // Custom writes nothing
    EXPECT_EQ(w->get(ctl::gravity)->Text(), "274");
    w->get(ctl::PopupMenu1)->SetListIndex(10);
    EXPECT_EQ(w->get(ctl::gravity)->Text(), "1.62");
    EXPECT_EQ(label(ctl::gravityd), q("g = 1.62 m/s\u00B2\r"));
    // A key in the field switches to Custom before it changes the text.
    QTest::keyClick(w->get(ctl::gravity), Qt::Key_Left);
    EXPECT_EQ(w->get(ctl::PopupMenu1)->ListIndex(), 11);
    EXPECT_EQ(w->get(ctl::gravity)->Text(), "1.62");
}

TEST_F(TrajectoryWindow, SwitchingPages)
{
    const std::int64_t n = w->N();
    page(1);
    EXPECT_EQ(w->get(ctl::PagePanel1)->Value(), 1);
    EXPECT_TRUE(w->get(ctl::ListBox1)->isVisible());
    EXPECT_FALSE(w->get(ctl::Canvas1)->isVisible());
    EXPECT_FALSE(w->get(ctl::ListBox3)->isVisible());
    ASSERT_EQ(w->get(ctl::ListBox1)->ListCount(), 49);  // blank, 47 steps, blank
    EXPECT_EQ(row(w->get(ctl::ListBox1), 1), (QStringList{"0.05", "27.509", "9.764", "4.51", "0.433", "15.238"}));
    EXPECT_EQ(row(w->get(ctl::ListBox1), 47), (QStringList{"2.35", "-64.344", "20.002", "-18.03", "20.352", "-0.31"}));
    EXPECT_EQ(w->get(ctl::ListBox1)->Cell(48, 0), "");

    page(2);  // drag off: the page shows, nothing is filled, nothing said
    EXPECT_EQ(w->get(ctl::PagePanel1)->Value(), 2);
    EXPECT_EQ(w->get(ctl::ListBox3)->ListCount(), 0);
    EXPECT_TRUE(boxes.messages().isEmpty());

    page(3);
    EXPECT_EQ(w->get(ctl::PagePanel1)->Value(), 3);
    EXPECT_TRUE(w->get(ctl::helpcanvas)->isVisible());
    page(0);
    EXPECT_EQ(w->get(ctl::PagePanel1)->Value(), 0);
    EXPECT_TRUE(w->get(ctl::Canvas1)->isVisible());
    EXPECT_EQ(w->N(), n);  // page choices store without advancing

    // An input change on the drag page with drag off switches drag on.
    page(2);
    type(w->get(ctl::theta), "3");
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0], "Projectile drag has been enabled for this feature to work correctly.");
    EXPECT_TRUE(w->get(ctl::Dragcheckbox)->Value());
    EXPECT_GT(w->get(ctl::ListBox3)->ListCount(), 1);
    EXPECT_EQ(w->get(ctl::ListBox4)->ListCount(), 1);
}

TEST_F(TrajectoryWindow, CursorReadoutFollowsTheMouse)
{
    ui::Canvas *c = w->get(ctl::Canvas1);
    c->MouseEnter(*c);
    c->MouseMove(*c, 250, 40);
    EXPECT_EQ(label(ctl::StaticText13), "x = 10.10 m");
    EXPECT_EQ(label(ctl::StaticText12), "y = 14.17 m");
    EXPECT_EQ(label(ctl::StaticText14), "t = 1.17 s");
    EXPECT_EQ(label(ctl::vx_text), "vx = 8.66 m/s");
    EXPECT_EQ(label(ctl::vy_text), "vy = -6.43 m/s");
    EXPECT_EQ(label(ctl::vmag_text), "v = 10.79 m/s");
    EXPECT_EQ(label(ctl::theta_text), q("\u03B8 = -36.59\u00BA"));
    EXPECT_EQ(w->mousex, 250);
    // The plot's crosshair stands at that column.
    EXPECT_EQ(w->plotPicture()->image().pixelColor(250, 5), QColor(255, 128, 0));

    c->MouseMove(*c, 0, 300);
    EXPECT_EQ(label(ctl::StaticText12), "y = 15.00 m");
    EXPECT_EQ(label(ctl::theta_text), q("\u03B8 = 30.00\u00BA"));

    // A steep launch ends before the right edge: past it the strip shows dashes.
    type(w->get(ctl::initialvelocity), "20");
    type(w->get(ctl::theta), "80");
    type(w->get(ctl::verticaldistance), "0");
    c->MouseMove(*c, 100, 0);
    EXPECT_EQ(label(ctl::StaticText13), "x = 3.96 m");
    EXPECT_EQ(label(ctl::theta_text), q("\u03B8 = 67.84\u00BA"));
    c->MouseMove(*c, 353, 0);
    EXPECT_EQ(label(ctl::StaticText13), "---");
    EXPECT_EQ(label(ctl::vmag_text), "---");

    c->MouseMove(*c, 100, 0);
    c->MouseExit(*c);
    EXPECT_EQ(w->canvastag, 0);
    for (ui::Ctl<ui::Label> h : {ctl::StaticText12, ctl::StaticText13, ctl::StaticText14, ctl::vx_text, ctl::vy_text,
                                 ctl::vmag_text, ctl::theta_text})
        EXPECT_EQ(label(h), "---") << h.name;
    EXPECT_NE(w->plotPicture()->image().pixelColor(100, 5), QColor(255, 128, 0));
}

// The pointer as the platform delivers it: onto the plot, then to a column.
void pointAt(ui::Canvas *plot, int column)
{
    const QPoint p(column, 250);
    QEnterEvent enter(p, p, plot->mapToGlobal(p));
    QCoreApplication::sendEvent(plot, &enter);
    QMouseEvent move(QEvent::MouseMove, p, plot->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(plot, &move);
}

// A ball thrown from a cliff top taken as height 0 is below it on the way
// down, and the strip says so with the sign, as the table does.
TEST_F(TrajectoryWindow, ReadoutKeepsTheSignBelowTheLaunchPoint)
{
    type(w->get(ctl::verticaldistance), "0");
    type(w->get(ctl::landing), "-20");
    // T = (5 + sqrt(25 + 2*9.8*20))/9.8 = 2.5939 s; column 400 is t = 0.8*T =
    // 2.0751 s, and y = 5*2.0751 - 4.9*2.0751^2 = -10.72 m.
    pointAt(w->get(ctl::Canvas1), 400);
    EXPECT_EQ(label(ctl::StaticText12), "y = -10.72 m");
    EXPECT_EQ(label(ctl::StaticText13), "x = 17.97 m");
    EXPECT_EQ(label(ctl::StaticText14), "t = 2.08 s");
    EXPECT_EQ(label(ctl::vy_text), "vy = -15.34 m/s");
    test::saveScreenshot(w, QStringLiteral("projectiles_readout_below_cliff_top"));
    // The table agrees: at 2.08 s, y = 5*2.08 - 4.9*2.08^2 = -10.799 m.
    page(1);
    type(w->get(ctl::listboxtime), "2.08");
    EXPECT_EQ(w->get(ctl::ListBox2)->Cell(0, 5), "-10.799");
    EXPECT_TRUE(boxes.messages().isEmpty());

    // The defaults into a pit 10 m below zero: column 450 is t = 0.9*2.8259 s,
    // y = 15 + 5*2.5433 - 4.9*2.5433^2 = -3.98 m.
    reopen();
    page(0);
    type(w->get(ctl::landing), "-10");
    pointAt(w->get(ctl::Canvas1), 450);
    EXPECT_EQ(label(ctl::StaticText12), "y = -3.98 m");
    EXPECT_EQ(label(ctl::StaticText13), "x = 22.03 m");
    EXPECT_EQ(label(ctl::vy_text), "vy = -19.92 m/s");
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// Thrown up and back from 30 m below zero: the range, -8.84 m, lies above the
// peak height, -26.17 m, and sets the scale. At column 100 the ball is still
// rising to the left, and strip and table say so.
TEST_F(TrajectoryWindow, ABackwardThrowReadsLeftwardAndRising)
{
    type(w->get(ctl::theta), "120");
    type(w->get(ctl::landing), "-30");
    type(w->get(ctl::verticaldistance), "-30");
    pointAt(w->get(ctl::Canvas1), 100);
    EXPECT_EQ(label(ctl::StaticText13), "x = -1.77 m");
    EXPECT_EQ(label(ctl::StaticText12), "y = -27.55 m");
    EXPECT_EQ(label(ctl::vx_text), "vx = -5.00 m/s");
    EXPECT_EQ(label(ctl::vy_text), "vy = 5.20 m/s");
    // vy = 5.20 against vx = -5.00: 46.10 degrees above the horizontal to the
    // left, 133.90 measured as the launch angle is; not -46.10, falling.
    EXPECT_EQ(label(ctl::theta_text), q("\u03B8 = 133.90\u00BA"));
    test::saveScreenshot(w, QStringLiteral("projectiles_readout_backward_rising"));

    page(1);
    ui::ListBox *table = w->get(ctl::ListBox1);
    ASSERT_GT(table->ListCount(), 1);
    // 0.05 s in: vy = 8.660 - 0.49 = 8.170 against vx = -5: 180 - atan(8.170/5) = 121.466 degrees.
    EXPECT_EQ(table->Cell(1, 0), "0.05");  // under the blank first row
    EXPECT_EQ(table->Cell(1, 1), "121.466");
    test::saveScreenshot(w, QStringLiteral("projectiles_table_backward"));
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// Thrown down from 1 m below zero to a landing at 0, the ball never gets
// there: the later root is T = (-5 + sqrt(25 - 2*9.8*1))/9.8 = -0.27 s. The
// strip, dashed by the rejection, reads no point before the launch after it.
TEST_F(TrajectoryWindow, NoReadoutOfARejectedFlight)
{
    ui::Canvas *plot = w->get(ctl::Canvas1);
    pointAt(plot, 100);
    EXPECT_EQ(label(ctl::StaticText14), "t = 0.47 s");
    type(w->get(ctl::theta), "-30");
    type(w->get(ctl::verticaldistance), "-1");
    ASSERT_FALSE(boxes.messages().isEmpty());
    EXPECT_EQ(boxes.messages().back(), QString::fromUtf8(kImpossibleFlightMessage.data(), kImpossibleFlightMessage.size()));
    for (int column : {0, 100, 499}) {
        pointAt(plot, column);
        for (std::string_view name : kReadoutLabels)
            EXPECT_EQ(w->engineLabel(name)->Text(), "---") << name << " at " << column;
    }
}

TEST_F(TrajectoryWindow, TablePages)
{
    dragOn();
    page(2);
    ui::ListBox *drag = w->get(ctl::ListBox3);
    ASSERT_EQ(drag->ListCount(), 49);  // blank and 48 steps
    EXPECT_EQ(row(drag, 1), (QStringList{"0.05", "27.506", "9.74", "4.498", "0.432", "15.237"}));
    EXPECT_EQ(row(drag, 48), (QStringList{"2.4", "-66.576", "19.321", "-17.729", "19.586", "-0.82"}));
    type(w->get(ctl::dragtimeenter), "1");
    ASSERT_EQ(w->get(ctl::ListBox4)->ListCount(), 1);
    EXPECT_EQ(row(w->get(ctl::ListBox4), 0), (QStringList{"1.0", "-30.243", "9.536", "-4.803", "8.447", "15.058"}));

    // The drag step limit.
    type(w->get(ctl::incrementsize2), "1000.5");
    QTest::mouseClick(w->get(ctl::PushButton3), Qt::LeftButton);
    EXPECT_EQ(w->get(ctl::incrementsize2)->Text(), "1000");
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0], "The maximum number of rows cannot exceed 1000");
    EXPECT_EQ(drag->ListCount(), 2);
    EXPECT_EQ(drag->Cell(1, 0), "1000.0");
    // A step of 0 ends at once with the blank row.
    type(w->get(ctl::incrementsize2), "0");
    QTest::mouseClick(w->get(ctl::PushButton3), Qt::LeftButton);
    EXPECT_EQ(drag->ListCount(), 1);
    QTest::mouseClick(w->get(ctl::PushButton18), Qt::LeftButton);
    EXPECT_EQ(drag->ListCount(), 0);
    EXPECT_EQ(w->get(ctl::ListBox4)->ListCount(), 1);

    page(1);
    type(w->get(ctl::listboxtime), "2.5");
    EXPECT_EQ(row(w->get(ctl::ListBox2), 0), (QStringList{"2.5", "-66.053", "21.337", "-19.5", "21.651", "-3.125"}));
    type(w->get(ctl::iincrementsizetime), "1");
    QTest::mouseClick(w->get(ctl::PushButton12), Qt::LeftButton);
    EXPECT_EQ(w->get(ctl::ListBox1)->ListCount(), 5);  // 1, 2 and 3 s around the 2.33 s flight
    QTest::mouseClick(w->get(ctl::PushButton17), Qt::LeftButton);
    EXPECT_EQ(w->get(ctl::ListBox1)->ListCount(), 0);
    EXPECT_EQ(w->get(ctl::ListBox2)->ListCount(), 1);
}

// A table cut at its 5,000 rows says so in a last row that runs across the
// list, where the user scrolling for the landing looks; a table that ends
// with the flight, even at exactly 5,000 rows, says nothing more.
TEST_F(TrajectoryWindow, CutTablesSayWhereTheyStop)
{
    const QString note = q("\u2026 the table stops at 5,000 rows");
    const QStringList noteRow{note, "", "", "", "", ""};
    const int cut = int(kMaxTableRows) + 2;  // blank, 5,000 rows, note
    auto expectNoteShownWhole = [&](ui::ListBox *l, const char *shot) {
        ASSERT_EQ(l->columnSpan(l->LastIndex(), 0), 6);
        for (int r = 0; r < l->LastIndex(); r += 1000)
            EXPECT_EQ(l->columnSpan(r, 0), 1) << r;
        QCoreApplication::processEvents();  // the list lays out its scroll range
        l->SetScrollPosition(l->ListCount() - 1);
        QCoreApplication::processEvents();
        const QRect cell = l->visualRect(l->model()->index(l->LastIndex(), 0));
        EXPECT_GE(cell.top(), 0);
        EXPECT_LE(cell.bottom(), l->viewport()->rect().bottom()) << "the last row scrolls into view";
        // The note is wider than a column; across the row it shows whole.
        EXPECT_GT(l->fontMetrics().horizontalAdvance(note) + 8, l->columnWidth(0));
        EXPECT_LE(cell.left() + l->fontMetrics().horizontalAdvance(note) + 8, l->viewport()->width());
        test::saveScreenshot(w, q(shot));
    };
    auto expectNoNote = [&](ui::ListBox *l) {
        for (int r = 0; r < l->ListCount(); ++r) {
            ASSERT_NE(l->Cell(r, 0), note) << r;
            ASSERT_EQ(l->columnSpan(r, 0), 1) << r;
        }
    };
    w->Show();

    // The default launch lasts 2.333 s; every 0.0001 s it needs 23,328 rows.
    page(1);
    ui::ListBox *ideal = w->get(ctl::ListBox1);
    type(w->get(ctl::iincrementsizetime), "0.0001");
    click(w->get(ctl::PushButton12));
    ASSERT_EQ(ideal->ListCount(), cut);
    EXPECT_EQ(ideal->Cell(0, 0), "");
    EXPECT_EQ(row(ideal, cut - 2), (QStringList{"0.5", "0.663", "8.661", "0.1", "4.33", "16.275"}));
    EXPECT_EQ(row(ideal, cut - 1), noteRow);
    expectNoteShownWhole(ideal, "projectiles_ideal_table_stops");
    // Steps of 0.0004666 s reach the landing in exactly 5,000 rows; one of
    // 0.0004665 s would need one more.
    const struct {
        const char *step;
        int rows;  // in the list
        bool stops;
    } idealSteps[] = {{"0.0004666", cut, false}, {"0.0004665", cut, true}, {"0.05", 49, false}};
    for (const auto &c : idealSteps) {
        type(w->get(ctl::iincrementsizetime), q(c.step));
        click(w->get(ctl::PushButton12));
        ASSERT_EQ(ideal->ListCount(), c.rows) << c.step;
        if (c.stops) {
            EXPECT_EQ(row(ideal, c.rows - 1), noteRow) << c.step;
        } else {
            // Blank, the rows to the landing, blank.
            EXPECT_LE(Val(ideal->Cell(c.rows - 2, 5)), 0) << c.step;
            EXPECT_EQ(ideal->Cell(c.rows - 1, 0), "") << c.step;
            expectNoNote(ideal);
        }
    }

    // The drag flight lasts 2.353 s.
    dragOn();
    page(2);
    ui::ListBox *drag = w->get(ctl::ListBox3);
    type(w->get(ctl::incrementsize2), "0.0001");
    click(w->get(ctl::PushButton3));
    ASSERT_EQ(drag->ListCount(), cut);
    EXPECT_EQ(row(drag, cut - 2), (QStringList{"0.5", "0.253", "8.447", "0.037", "4.276", "16.254"}));
    EXPECT_EQ(row(drag, cut - 1), noteRow);
    expectNoteShownWhole(drag, "projectiles_drag_table_stops");
    // 0.0004707 s reaches the landing in exactly 5,000 rows, 0.0004706 s not.
    const struct {
        const char *step;
        int rows;  // in the list
        bool stops;
    } dragSteps[] = {{"0.0004707", cut - 1, false}, {"0.0004706", cut, true}, {"0.05", 49, false}};
    for (const auto &c : dragSteps) {
        type(w->get(ctl::incrementsize2), q(c.step));
        click(w->get(ctl::PushButton3));
        ASSERT_EQ(drag->ListCount(), c.rows) << c.step;
        if (c.stops) {
            EXPECT_EQ(row(drag, c.rows - 1), noteRow) << c.step;
        } else {
            // Blank and the rows to the landing.
            EXPECT_LE(Val(drag->Cell(c.rows - 1, 5)), 0) << c.step;
            expectNoNote(drag);
        }
    }
    // A table rebuilt by an input change says it as well; the row at a
    // chosen time stays a row of the motion.
    type(w->get(ctl::incrementsize2), "0.0001");
    type(w->get(ctl::initialvelocity), "12");
    ASSERT_EQ(drag->ListCount(), cut);
    EXPECT_EQ(row(drag, cut - 1), noteRow);
    EXPECT_EQ(w->get(ctl::ListBox4)->ListCount(), 1);
    EXPECT_NE(w->get(ctl::ListBox4)->Cell(0, 0), note);
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_F(TrajectoryWindow, HelpSlidesForwardAndBack)
{
    page(3);
    QImage first = w->get(ctl::helpcanvas)->grab().toImage();
    for (int i = 0; i < 16; ++i)
        QTest::mouseClick(w->get(ctl::rightbutton), Qt::LeftButton);
    EXPECT_EQ(w->get(ctl::PopupMenuHelp)->ListIndex(), 16);
    EXPECT_EQ(w->get(ctl::PopupMenuHelp)->Text(), "Variable Abbreviations");
    EXPECT_FALSE(w->get(ctl::rightbutton)->Enabled());
    EXPECT_TRUE(w->get(ctl::leftbutton)->Enabled());
    QTest::mouseClick(w->get(ctl::rightbutton), Qt::LeftButton);  // disabled: nothing
    EXPECT_EQ(w->get(ctl::PopupMenuHelp)->ListIndex(), 16);
    QImage last = w->get(ctl::helpcanvas)->grab().toImage();
    EXPECT_NE(first, last);

    QTest::mouseClick(w->get(ctl::leftbutton), Qt::LeftButton);
    EXPECT_EQ(w->get(ctl::PopupMenuHelp)->ListIndex(), 15);
    EXPECT_TRUE(w->get(ctl::rightbutton)->Enabled());
    w->get(ctl::PopupMenuHelp)->SetListIndex(1);
    QTest::mouseClick(w->get(ctl::leftbutton), Qt::LeftButton);
    EXPECT_EQ(w->get(ctl::PopupMenuHelp)->ListIndex(), 0);
    EXPECT_FALSE(w->get(ctl::leftbutton)->Enabled());
    EXPECT_EQ(w->get(ctl::helpcanvas)->grab().toImage(), first);
}

TEST_F(TrajectoryWindow, AboutBox)
{
    EXPECT_FALSE(w->runMenuHandler("FileAbout", -1));  // the application's About follows
    Window2 *about = ui::existing<Window2>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->Visible());
    EXPECT_EQ(about->Title(), "About");
    EXPECT_EQ(about->get(Window2_ctl::Label1)->Text(), "Projectiles");
    EXPECT_EQ(about->get(Window2_ctl::Label2)->Text(), "Version 1.0");
    w->runMenuHandler("FileAbout", -1);
    EXPECT_EQ(ui::existing<Window2>(), about);  // the same box again

    // The small icon at its own size in the corner of the canvas.
    const QImage icon = about->get(Window2_ctl::Canvas1)->grab().toImage();
    EXPECT_NE(icon.pixelColor(10, 10), icon.pixelColor(127, 127));

    // Closing the simulator leaves the box open, and painting the box does
    // not bring the simulator back.
    EXPECT_FALSE(w->runMenuHandler("FileCloseWindow", -1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existing<trajectory>(), nullptr);
    ASSERT_NE(ui::existing<Window2>(), nullptr);
    ui::existing<Window2>()->get(Window2_ctl::Canvas1)->grab();
    EXPECT_EQ(ui::existing<trajectory>(), nullptr);
}

TEST_F(TrajectoryWindow, ImpossibleLandingResetsOnce)
{
    type(w->get(ctl::landing), "30");
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].startsWith("The parameters you have chosen"));
    EXPECT_EQ(w->get(ctl::landing)->Text(), "0");
    EXPECT_EQ(label(ctl::timed), "T = 2.333 s\r");

    // No flight at all from the ground: one message, no endless chain.
    boxes.clear();
    type(w->get(ctl::verticaldistance), "0");
    type(w->get(ctl::initialvelocity), "0");
    EXPECT_EQ(boxes.messages().size(), 1);

    // The landing reset's own recompute finds no flight either: still one
    // message for the one keystroke.
    boxes.clear();
    type(w->get(ctl::landing), "5");
    EXPECT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(w->get(ctl::landing)->Text(), "0");
    EXPECT_EQ(label(ctl::timed), "T = -- s\r");
}

// The least speed that reaches a ledge, v = √(2gh), lands there at its
// peak: 19.6 m/s straight up onto 19.6 m was refused with the message and
// the landing put back to 0. The drag path peaks lower and has no landing.
TEST_F(TrajectoryWindow, ALedgeAtThePeakIsReachedThere)
{
    dragOn();
    struct Case {
        const char *v0, *theta, *landing, *T, *X, *Vf;
    };
    const Case cases[] = {
        {"19.6", "90", "19.6", "T = 2.000 s\r", "X = 0.00 m\r", "Vf = 0.00 m/s\r"},
        {"39.2", "30", "19.6", "T = 2.000 s\r", "X = 67.90 m\r", "Vf = 33.95 m/s\r"},
        {"19.6", "90", "19.59", "T = 2.045 s\r", "X = 0.00 m\r", "Vf = 0.44 m/s\r"},
    };
    for (const Case &c : cases) {
        type(w->get(ctl::landing), "0");
        type(w->get(ctl::initialvelocity), c.v0);
        type(w->get(ctl::theta), c.theta);
        type(w->get(ctl::verticaldistance), "0");
        type(w->get(ctl::landing), c.landing);
        EXPECT_TRUE(boxes.messages().isEmpty()) << c.v0 << " " << c.theta << " " << c.landing;
        EXPECT_EQ(w->get(ctl::landing)->Text(), c.landing);
        EXPECT_EQ(label(ctl::timed), c.T);
        EXPECT_EQ(label(ctl::distanced), c.X);
        EXPECT_EQ(label(ctl::finalvelocityd), c.Vf);
        EXPECT_EQ(label(ctl::heightmaximumdistanced), "Hm = 19.60 m\r");
        EXPECT_EQ(label(ctl::timedrag), "T = -- s\r");
        EXPECT_EQ(label(ctl::basictime), QString("T: ") + QString(c.T).mid(4));
    }
    // At 30º the table's row at 2 s is the ledge: level, at 67.896 m and 19.6 m.
    type(w->get(ctl::landing), "0");
    type(w->get(ctl::initialvelocity), "39.2");
    type(w->get(ctl::theta), "30");
    type(w->get(ctl::landing), "19.6");
    test::saveScreenshot(w, "projectiles_ledge_at_the_peak");
    page(1);
    ui::ListBox *table = w->get(ctl::ListBox1);
    bool seen = false;
    for (int r = 0; r < table->ListCount(); ++r)
        if (table->Cell(r, 0) == "2.0") {
            EXPECT_EQ(row(table, r), (QStringList{"2.0", "0.0", "33.948", "0.0", "67.896", "19.6"}));
            seen = true;
        }
    EXPECT_TRUE(seen);
    page(0);
    EXPECT_TRUE(boxes.messages().isEmpty());

    // A hundredth above the peak the ledge is out of reach.
    type(w->get(ctl::landing), "0");
    type(w->get(ctl::initialvelocity), "19.6");
    type(w->get(ctl::theta), "90");
    type(w->get(ctl::landing), "19.61");
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].startsWith("The parameters you have chosen"));
    EXPECT_EQ(w->get(ctl::landing)->Text(), "0");
    EXPECT_EQ(label(ctl::timed), "T = 4.000 s\r");
}

TEST_F(TrajectoryWindow, RejectedFlightShowsNoNumbersAndNoPath)
{
    // No flight from the ground with no launch speed: the landing reset
    // cannot bring one back, so the last good flight's results must go.
    dragOn();
    type(w->get(ctl::verticaldistance), "0");
    boxes.clear();
    type(w->get(ctl::initialvelocity), "0");
    ASSERT_FALSE(boxes.messages().isEmpty());
    struct Case {
        ui::Ctl<ui::Label> label;
        const char *shows;
    };
    const Case cases[] = {
        {ctl::initialvelocityd, "Vi = -- m/s\r"},
        {ctl::gravityd, "g = -- m/s\u00B2\r"},
        {ctl::thetad, "\u03B8 = -- \u00BA\r"},
        {ctl::timed, "T = -- s\r"},
        {ctl::distanced, "X = -- m\r"},
        {ctl::StaticText22, "Fke = -- J"},
        {ctl::timedrag, "T = -- s\r"},
        {ctl::dragheightmax, "Hm = -- m"},
        {ctl::basictime, "T: -- s\r"},
        {ctl::dragdistance, "D: -- m\r"},
        {ctl::minustime, "-- s\r"},
        {ctl::vfdifference, "-- m/s"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(label(c.label), q(c.shows)) << c.label.name;
    test::saveScreenshot(w, "projectiles_rejected_flight");
    // The plot keeps its frame but draws no path, no dot and no grid, and
    // names no grid size: with no flight there is no extent to fit one to.
    const QImage pathless = w->get(ctl::Canvas1)->grab().toImage();
    for (int y = 2; y < 498; ++y)
        for (int x = 2; x < 498; ++x)
            ASSERT_EQ(pathless.pixelColor(x, y), QColor(250, 250, 250)) << x << "," << y;
    EXPECT_EQ(label(ctl::StaticText11), "");
    EXPECT_EQ(label(ctl::StaticText18), "");

    // A flight again: numbers and paths come back.
    type(w->get(ctl::initialvelocity), "10");
    EXPECT_EQ(label(ctl::initialvelocityd), "Vi = 10.00 m/s\r");
    EXPECT_EQ(label(ctl::basictime), "T: 1.020 s\r");
    EXPECT_EQ(label(ctl::StaticText11), "Gridsize = 1 m");  // a range of 8.84 m
    const QImage plot = w->get(ctl::Canvas1)->grab().toImage();
    int pathPixels = 0;
    for (int y = 2; y < 498; ++y)
        for (int x = 2; x < 498; ++x)
            pathPixels += plot.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(pathPixels, 0);
}

// A real display sends the widget under the pointer a Leave when a modal box
// opens, and forgets that widget only after it, so a box asked for from that
// Leave sends one too; the pointer enters again with its next move once the
// box is gone. The offscreen platform sends neither: this fixture sends them
// itself, and the plot's handlers run inside the box as they would on screen.
class TrajectoryPointer : public TrajectoryWindow {
protected:
    void SetUp() override
    {
        TrajectoryWindow::SetUp();
        boxes.onMessage = [this](const QString &) {
            const QScopedValueRollback<int> nest(depth, depth + 1);
            deepest = std::max(deepest, depth);
            // A box that opened from its own Leave would nest until the
            // stack ran out: a few levels show it.
            if (depth > 3 || !over)
                return;
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(plot(), &leave);
            over = false;
        };
    }
    ui::Canvas *plot() const { return w->get(ctl::Canvas1); }
    void moveOnPlot(QPoint p)
    {
        if (!over) {
            QEnterEvent enter(p, p, plot()->mapToGlobal(p));
            QCoreApplication::sendEvent(plot(), &enter);
            over = true;
        }
        QMouseEvent move(QEvent::MouseMove, p, plot()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plot(), &move);
    }
    void leavePlot()
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(plot(), &leave);
        over = false;
    }

    bool over = false; // the pointer is on the plot
    int depth = 0;     // boxes up
    int deepest = 0;
};

TEST_F(TrajectoryPointer, ImpossibleFlightOpensOneBoxPerInputChange)
{
    type(w->get(ctl::verticaldistance), "0");
    moveOnPlot({250, 250});
    EXPECT_EQ(label(ctl::StaticText13), "x = 4.42 m");

    // No launch speed from the ground: the box, and the Leave it sends.
    type(w->get(ctl::initialvelocity), "0");
    EXPECT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(deepest, 1);
    EXPECT_TRUE(boxes.dropped().isEmpty()) << qPrintable(boxes.dropped().join('|'));
    EXPECT_EQ(label(ctl::timed), "T = -- s\r");
    for (ui::Ctl<ui::Label> h : {ctl::StaticText12, ctl::StaticText13, ctl::theta_text})
        EXPECT_EQ(label(h), "---") << h.name;

    // Dismissed with the pointer still on the plot, which then moves over it
    // and leaves: dashes, and no box.
    moveOnPlot({260, 240});
    moveOnPlot({400, 100});
    leavePlot();
    moveOnPlot({10, 490});
    EXPECT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(label(ctl::timed), "T = -- s\r");
    EXPECT_EQ(label(ctl::StaticText13), "---");

    // The next input change that is still impossible says so once more.
    type(w->get(ctl::theta), "6");
    EXPECT_EQ(boxes.messages().size(), 2);
    EXPECT_EQ(deepest, 1);
    EXPECT_TRUE(boxes.dropped().isEmpty());
    moveOnPlot({300, 300});
    EXPECT_EQ(boxes.messages().size(), 2);

    // A flight again: the pointer reads it out.
    type(w->get(ctl::initialvelocity), "10");
    moveOnPlot({250, 250});
    EXPECT_EQ(label(ctl::StaticText13), "x = 1.06 m");
    EXPECT_EQ(boxes.messages().size(), 2);
}

TEST_F(TrajectoryPointer, NoDragFlightOpensNoBoxAndImpossibleFlightsStillOneEach)
{
    dragOn();
    type(w->get(ctl::gravity), "0");
    moveOnPlot({250, 250});
    moveOnPlot({100, 400});
    leavePlot();
    moveOnPlot({300, 20});
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_EQ(label(ctl::timedrag), "T = -- s\r");

    // Launched level without gravity there is no flight at all: one box.
    type(w->get(ctl::theta), "0");
    EXPECT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(deepest, 1);
    EXPECT_TRUE(boxes.dropped().isEmpty()) << qPrintable(boxes.dropped().join('|'));
    moveOnPlot({260, 240});
    leavePlot();
    moveOnPlot({40, 40});
    EXPECT_EQ(boxes.messages().size(), 1);

    // Upward again: still no drag flight, and nothing more to say.
    type(w->get(ctl::theta), "30");
    moveOnPlot({250, 250});
    leavePlot();
    EXPECT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(label(ctl::timedrag), "T = -- s\r");
    EXPECT_EQ(label(ctl::dragtime), "T: -- s\r");
}

TEST_F(TrajectoryWindow, DisplayCheckAndSliders)
{
    w->get(ctl::dragless)->SetValue(false);
    EXPECT_TRUE(boxes.messages().isEmpty());  // the box's own action says nothing
    type(w->get(ctl::theta), "4");
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0], "You must select 'Show Drag' or 'Show Dragless' or both");
    w->get(ctl::dragless)->SetValue(true);
    boxes.clear();

    w->memory.setN(1);
    w->get(ctl::Slider1)->SetValue(20);
    EXPECT_EQ(w->get(ctl::initialvelocity)->Text(), "20");
    EXPECT_EQ(label(ctl::initialvelocityd), "Vi = 20.00 m/s\r");
    w->get(ctl::Slider3)->SetValue(7);
    EXPECT_EQ(w->get(ctl::verticaldistance)->Text(), "7");
    // The speed slider recomputes through its field and again itself: two
    // stores and two advances, then one more for the height slider's field.
    EXPECT_EQ(w->memory.slot(1)[0], 20);
    EXPECT_EQ(w->memory.slot(2)[0], 20);
    EXPECT_EQ(w->memory.slot(3)[3], 7);
    EXPECT_EQ(w->N(), 4);
}

// Pictures of the window for a person to look at: the plot with drag on, the
// drag table and a help slide.
TEST_F(TrajectoryWindow, Screenshots)
{
    dragOn();
    ui::Canvas *c = w->get(ctl::Canvas1);
    c->MouseEnter(*c);
    c->MouseMove(*c, 180, 100);
    EXPECT_TRUE(w->grab().save("/tmp/projectiles_graph_drag.png"));
    page(2);
    type(w->get(ctl::dragtimeenter), "1.5");
    EXPECT_TRUE(w->grab().save("/tmp/projectiles_drag_table.png"));
    page(3);
    w->get(ctl::PopupMenuHelp)->SetListIndex(4);
    EXPECT_TRUE(w->grab().save("/tmp/projectiles_help_slide.png"));
}

TEST_F(TrajectoryWindow, DragOptionsAndTheMemoryOfInputs)
{
    // The triangle shows and hides the seven drag controls one by one.
    showDragOptions();
    for (ui::Control *c : std::initializer_list<ui::Control *>{w->get(ctl::Placard1), w->get(ctl::Dragcheckbox), w->get(ctl::mass),
                                                               w->get(ctl::kconstant), w->get(ctl::StaticText15), w->get(ctl::StaticText16),
                                                               w->get(ctl::StaticText151)})
        EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
    showDragOptions();
    EXPECT_FALSE(w->get(ctl::mass)->Visible());
    EXPECT_FALSE(w->get(ctl::Placard1)->Visible());
    EXPECT_TRUE(w->get(ctl::Label2)->Visible());

    // Each input change stores into the slot N names, then advances N; the
    // cycle restarts after slot d and keeps rotating past nested recomputes.
    EXPECT_EQ(w->N(), 1);
    type(w->get(ctl::initialvelocity), "7");
    EXPECT_EQ(w->memory.slot(1), (MemorySlot{7, 30, 9.8, 15, 0, 1, 0.05}));
    EXPECT_EQ(w->get(ctl::nfield)->Text(), "2");
    type(w->get(ctl::theta), "4");
    type(w->get(ctl::gravity), "5");
    EXPECT_EQ(w->memory.slot(3)[2], 5);
    EXPECT_EQ(w->N(), 4);
    type(w->get(ctl::verticaldistance), "9");  // stores nothing, restarts, advances
    EXPECT_EQ(w->N(), 1);
    EXPECT_EQ(w->memory.slot(0)[0], 0);
    w->memory.setN(5);  // as nested recomputes can leave it
    type(w->get(ctl::landing), "1");
    EXPECT_EQ(w->N(), 1);
    type(w->get(ctl::landing), "2");
    EXPECT_EQ(w->memory.slot(1)[4], 2);
    // A page choice stores without advancing.
    page(0);
    EXPECT_EQ(w->N(), 2);
    EXPECT_EQ(w->memory.slot(2)[4], 2);
}

TEST_F(TrajectoryWindow, ReopeningStartsAfresh)
{
    type(w->get(ctl::initialvelocity), "33");
    dragOn();
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(ui::existing<trajectory>(), nullptr);
    w = &ui::implicit<trajectory>();
    EXPECT_EQ(w->get(ctl::initialvelocity)->Text(), "10");
    EXPECT_FALSE(w->get(ctl::Dragcheckbox)->Value());
    EXPECT_EQ(w->N(), 1);
    EXPECT_EQ(w->memory.slot(1)[0], 0);
    EXPECT_EQ(label(ctl::initialvelocityd), "Vi = 10.00 m/s\r");
}

TEST_F(TrajectoryWindow, TallDropStaysBoundedAndBeyondTheSearchNothingHangs)
{
    dragOn();
    type(w->get(ctl::verticaldistance), "1000000000");
    EXPECT_GT(Val(w->get(ctl::xfield)->Text()), 1e6);  // millions of seconds of drag flight, found
    // Both tables stop at their bound and say so in their last row.
    const QString note = q("\u2026 the table stops at 5,000 rows");
    page(1);  // the ideal table is built when its page opens
    EXPECT_EQ(w->get(ctl::ListBox1)->ListCount(), int(kMaxTableRows) + 2);
    EXPECT_EQ(w->get(ctl::ListBox1)->Cell(int(kMaxTableRows) + 1, 0), note);
    page(2);
    EXPECT_EQ(w->get(ctl::ListBox3)->ListCount(), int(kMaxTableRows) + 2);
    EXPECT_EQ(w->get(ctl::ListBox3)->Cell(int(kMaxTableRows) + 1, 0), note);
    // No landing within the search's bound, or gravity 0: no drag flight,
    // and the drag table has its blank row only.
    type(w->get(ctl::verticaldistance), "1e300");
    EXPECT_EQ(label(ctl::timedrag), "T = -- s\r");
    EXPECT_EQ(w->get(ctl::ListBox3)->ListCount(), 1);
    type(w->get(ctl::verticaldistance), "15");
    type(w->get(ctl::gravity), "0");
    EXPECT_EQ(label(ctl::timedrag), "T = -- s\r");
    // The table follows the typed gravity at once.
    EXPECT_EQ(w->get(ctl::ListBox3)->ListCount(), 1);
    EXPECT_TRUE(boxes.messages().isEmpty());
}

namespace {

// Every drag number of the Drag and Comparison pages, and every difference,
// as it reads when there is no drag flight.
struct Shown {
    ui::Ctl<ui::Label> label;
    const char *text;
};
const Shown kNoDragFlight[] = {
    {ctl::draginitialvelocity, "Vi = -- m/s\r"},
    {ctl::dragvxvelocity, "Vxi = -- m/s\r"},
    {ctl::dragvyvelocity, "Vyi = -- m/s\r"},
    {ctl::dgravity, "g = -- m/s\u00B2\r"},
    {ctl::dangle, "\u03B8 = -- \u00BA\r"},
    {ctl::timedrag, "T = -- s\r"},
    {ctl::draggingdistance, "X = -- m\r"},
    {ctl::dragfinalvelocity, "Vf = -- m/s\r"},
    {ctl::dragheighttime, "Hmt = -- s"},
    {ctl::dragfke, "Fke = -- J\r"},
    {ctl::dragheightmax, "Hm = -- m"},
    {ctl::dragtime, "T: -- s\r"},
    {ctl::dragdistance, "D: -- m\r"},
    {ctl::compareheightmaxtimedrag, "Hmt: -- s"},
    {ctl::cdheightmax, "Hm: -- m"},
    {ctl::cdfinalvelocity, "Vf: -- m/s"},
    {ctl::minustime, "-- s\r"},
    {ctl::minusdistance, "-- m\r"},
    {ctl::heighttimedifference, "-- s"},
    {ctl::cheightdifference, "-- m"},
    {ctl::vfdifference, "-- m/s"},
};

int pixelsOf(const QImage &image, QColor colour)
{
    int n = 0;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// A grid line through (x, y), vertical or horizontal, within a pixel of it.
bool gridLineNear(const QImage &image, int x, double y, bool vertical)
{
    for (int d = -1; d <= 1; ++d) {
        const QColor c = vertical ? image.pixelColor(x + d, int(y)) : image.pixelColor(x, int(y) + d);
        if (c == QColor(0, 128, 255))
            return true;
    }
    return false;
}

const QColor kDragRed(255, 0, 0);
const QColor kIdealGrey(150, 150, 150);

} // namespace

TEST_F(TrajectoryWindow, NoDragFlightShowsDashesNoDragPathAndNoDragRows)
{
    auto expectNoDragNumbers = [this] {
        for (const Shown &s : kNoDragFlight)
            EXPECT_EQ(label(s.label), q(s.text)) << s.label.name;
    };
    auto shootResultPages = [this](const char *state) {
        for (int tab : {1, 2}) {
            w->get(ctl::TabPanel1)->SetValue(tab);
            test::saveScreenshot(w, QString::fromUtf8("projectiles_%1_%2").arg(q(state), tab == 1 ? "drag" : "comparison"));
        }
        w->get(ctl::TabPanel1)->SetValue(0);
    };
    ui::Canvas *c = w->get(ctl::Canvas1);
    dragOn();
    EXPECT_EQ(label(ctl::timedrag), "T = 2.353 s\r");
    shootResultPages("ordinary");

    // Gravity 0: the ideal flight never ends, and the drag path never comes
    // down, so there is no drag flight to show.
    type(w->get(ctl::gravity), "0");
    expectNoDragNumbers();
    EXPECT_EQ(pixelsOf(c->grab().toImage(), kDragRed), 0);
    // Over the plot the read-out has no flight to follow: it stays at dashes.
    c->MouseEnter(*c);
    for (int x : {0, 250, 499}) {
        c->MouseMove(*c, x, 200);
        for (std::string_view name : kReadoutLabels)
            EXPECT_EQ(w->engineLabel(name)->Text(), "---") << name;
    }
    c->MouseExit(*c);
    expectNoDragNumbers();
    shootResultPages("no_drag_flight");
    page(2);
    ASSERT_EQ(w->get(ctl::ListBox3)->ListCount(), 1);  // the blank row, no motion
    EXPECT_EQ(w->get(ctl::ListBox3)->Cell(0, 0), "");
    page(0);

    // A negative drag constant, typed before the field's mask takes hold: the
    // ideal path and read-out stand, the drag path and numbers do not.
    type(w->get(ctl::gravity), "9.8");
    ui::TextField *k = w->get(ctl::kconstant);
    k->setFocus();
    QTest::keyClick(k, Qt::Key_Home);
    QTest::keyClick(k, '-');
    ASSERT_EQ(w->readInputs().k, -0.05);
    expectNoDragNumbers();
    EXPECT_EQ(label(ctl::timed), "T = 2.333 s\r");
    EXPECT_EQ(label(ctl::basictime), "T: 2.333 s\r");
    const QImage plot = c->grab().toImage();
    EXPECT_EQ(pixelsOf(plot, kDragRed), 0);
    EXPECT_GT(pixelsOf(plot, kIdealGrey), 0);
    shootResultPages("negative_drag_constant");
    c->MouseEnter(*c);
    c->MouseMove(*c, 250, 40);
    EXPECT_EQ(label(ctl::StaticText13), "x = 10.10 m");  // the ideal flight's, as without drag
    EXPECT_EQ(label(ctl::vmag_text), "v = 10.79 m/s");
    c->MouseExit(*c);
    page(2);
    EXPECT_EQ(w->get(ctl::ListBox3)->ListCount(), 1);
    page(0);

    // A drag constant of 0, typed "0" or "0.0": no drag, and so no drag
    // flight to show, as the plot and the drag table already had it.
    for (const char *zero : {"0", "0.0"}) {
        SCOPED_TRACE(zero);
        type(k, zero);
        ASSERT_EQ(k->Text(), zero);
        expectNoDragNumbers();
        EXPECT_EQ(label(ctl::timed), "T = 2.333 s\r");
        EXPECT_EQ(pixelsOf(c->grab().toImage(), kDragRed), 0);
        page(2);
        EXPECT_EQ(w->get(ctl::ListBox3)->ListCount(), 1);
        page(0);
    }
    shootResultPages("drag_constant_0");

    // Nor a drag row at a chosen time.
    page(2);
    type(w->get(ctl::dragtimeenter), "1");
    EXPECT_EQ(row(w->get(ctl::ListBox4), 0), (QStringList{"1.0", "--", "--", "--", "--", "--"}));
    page(0);

    // An ordinary drag constant again: the drag flight is back.
    type(k, "0.05");
    EXPECT_EQ(label(ctl::timedrag), "T = 2.353 s\r");
    EXPECT_EQ(label(ctl::minusdistance), "0.976 m\r");
    EXPECT_GT(pixelsOf(c->grab().toImage(), kDragRed), 0);
    page(2);
    EXPECT_EQ(w->get(ctl::ListBox3)->ListCount(), 49);
    EXPECT_EQ(row(w->get(ctl::ListBox4), 0), (QStringList{"1.0", "-30.243", "9.536", "-4.803", "8.447", "15.058"}));
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// Thrown down at 1000 m/s from 15 m, the ball lands after 30 of the drag
// search's 1 ms steps. The Drag and Comparison pages give the landing, 0.030014
// s and 25.9731 m by hand, short of the 25.9731 m without drag, not the search's
// next step (0.031 s, 26.83 m, a drag flight 0.853 m longer than the ideal one).
TEST_F(TrajectoryWindow, FastThrowDownLandsShortOfTheFlightWithoutDrag)
{
    dragOn();
    type(w->get(ctl::theta), "-30");
    type(w->get(ctl::initialvelocity), "1000");
    const Shown landed[] = {
        {ctl::draginitialvelocity, "Vi = 1000.00 m/s\r"},
        {ctl::dragvyvelocity, "Vyi = -500.00 m/s\r"},
        {ctl::timedrag, "T = 0.030 s\r"},
        {ctl::draggingdistance, "X = 25.97 m\r"},
        {ctl::dragfinalvelocity, "Vf = 998.65 m/s\r"},
        {ctl::dragfke, "Fke = 498648.35 J\r"},
        {ctl::dragheightmax, "Hm = 15.0 m"},
        {ctl::timed, "T = 0.030 s\r"},
        {ctl::distanced, "X = 25.97 m\r"},
        {ctl::basictime, "T: 0.030 s\r"},
        {ctl::dragtime, "T: 0.030 s\r"},
        {ctl::minustime, "0.000 s\r"},  // -0.0000225 s
        {ctl::basicdistance, "D: 25.973 m\r"},
        {ctl::dragdistance, "D: 25.97 m\r"},
        {ctl::minusdistance, "0.000 m\r"},
        {ctl::cfinalvelocity, "Vf: 1000.147 m/s"},
        {ctl::cdfinalvelocity, "Vf: 998.647 m/s"},
        {ctl::vfdifference, "1.5 m/s"},
    };
    for (const Shown &s : landed)
        EXPECT_EQ(label(s.label), q(s.text)) << s.label.name;
    for (int tab : {1, 2}) {
        w->get(ctl::TabPanel1)->SetValue(tab);
        test::saveScreenshot(w, QStringLiteral("projectiles_fast_throw_down_tab%1").arg(tab));
    }
    w->get(ctl::TabPanel1)->SetValue(0);
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// A ball let go with no speed still falls: with drag on, the Drag and
// Comparison pages show its fall, not a flight of 0 s, whatever the launch
// speed's band.
TEST_F(TrajectoryWindow, DroppedBallWithDragShowsItsFall)
{
    dragOn();
    type(w->get(ctl::verticaldistance), "10");
    type(w->get(ctl::theta), "45");
    type(w->get(ctl::kconstant), "0.1");
    type(w->get(ctl::initialvelocity), "0");
    const Shown fall[] = {
        {ctl::draginitialvelocity, "Vi = 0.00 m/s\r"},
        {ctl::dragvxvelocity, "Vxi = 0.00 m/s\r"},
        {ctl::dragvyvelocity, "Vyi = 0.00 m/s\r"},
        {ctl::dgravity, "g = 9.80 m/s\u00B2\r"},
        {ctl::dangle, "\u03B8 = 45.00 \u00BA\r"},
        {ctl::timedrag, "T = 1.463 s\r"},  // a little longer than the 1.429 s without drag
        {ctl::draggingdistance, "X = 0.00 m\r"},
        {ctl::dragfinalvelocity, "Vf = 13.34 m/s\r"},  // short of the 14.00 m/s without drag
        {ctl::dragheighttime, "Hmt = 0.0 s"},
        {ctl::dragfke, "Fke = 89.00 J\r"},
        {ctl::dragheightmax, "Hm = 10.0 m"},
        {ctl::timed, "T = 1.429 s\r"},
        {ctl::dragtime, "T: 1.463 s\r"},
        {ctl::minustime, "-0.035 s\r"},
        {ctl::cdfinalvelocity, "Vf: 13.341 m/s"},  // at the landing, 1.463410 s, not the step past it
        {ctl::vfdifference, "0.659 m/s"},
    };
    for (const Shown &s : fall)
        EXPECT_EQ(label(s.label), q(s.text)) << s.label.name;
    w->get(ctl::TabPanel1)->SetValue(1);
    test::saveScreenshot(w, QStringLiteral("projectiles_dropped_ball_drag"));

    // The drag table follows the fall straight down to the ground.
    page(2);
    ui::ListBox *list = w->get(ctl::ListBox3);
    ASSERT_EQ(list->ListCount(), 31);
    EXPECT_EQ(row(list, 1), QStringList({"0.05", "-90.0", "0.489", "-0.489", "0.0", "9.988"}));
    EXPECT_EQ(row(list, 30), QStringList({"1.5", "-90.0", "13.651", "-13.651", "0.0", "-0.494"}));
    test::saveScreenshot(w, QStringLiteral("projectiles_dropped_ball_drag_table"));
    page(0);

    // Faster than the fastest band: the ball comes down at its terminal
    // speed g/k, after a flight the search finds with the top band's step
    // and then inside that step.
    type(w->get(ctl::initialvelocity), "2e6");
    EXPECT_EQ(label(ctl::timedrag), "T = 144317.605 s\r");
    EXPECT_EQ(label(ctl::dragfinalvelocity), "Vf = 98.00 m/s\r");
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_F(TrajectoryWindow, EveryLabelTheEngineWritesToIsInTheWindow)
{
    const LaunchInputs in;
    for (bool ideal : {false, true})
        for (bool drag : {false, true})
            for (const LabelText &t : resultTexts(in, idealFlight(in), 1.0, ideal, drag))
                EXPECT_NE(w->engineLabel(t.name), nullptr) << t.name;
    for (std::string_view name : kReadoutLabels)
        EXPECT_NE(w->engineLabel(name), nullptr) << name;
    EXPECT_EQ(w->engineLabel("nothing"), nullptr);
}

// Thrown level or downward, or let go, the projectile only falls: on every
// page its peak is the launch point, 15 m at 0 s, and the differences are 0.
TEST_F(TrajectoryWindow, DownwardThrowPeaksAtItsLaunchPoint)
{
    dragOn();
    const Shown peak[] = {
        {ctl::heighttimed, "Hmt = 0.00 s\r"},
        {ctl::dragheightmax, "Hm = 15.0 m"},
        {ctl::dragheighttime, "Hmt = 0.0 s"},
        {ctl::cheightmax, "Hm: 15.0 m"},
        {ctl::compareheightmaxtime, "Hmt: 0.000 s"},
        {ctl::cdheightmax, "Hm: 15.0 m"},
        {ctl::compareheightmaxtimedrag, "Hmt: 0.000 s"},
        {ctl::cheightdifference, "0.0 m"},
        {ctl::heighttimedifference, "0.0 s"},
    };
    struct Case {
        const char *theta;
        const char *idealPeak;  // no line end below level
        const char *flightTime;
    };
    const Case cases[] = {
        {"-30", "Hm = 15.00 m", "T = 1.312 s\r"},
        {"-90", "Hm = 15.00 m", "T = 1.005 s\r"},
        {"0", "Hm = 15.00 m\r", "T = 1.750 s\r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.theta);
        type(w->get(ctl::theta), q(c.theta));
        EXPECT_EQ(label(ctl::heightmaximumdistanced), q(c.idealPeak));
        EXPECT_EQ(label(ctl::timed), q(c.flightTime));
        for (const Shown &s : peak)
            EXPECT_EQ(label(s.label), q(s.text)) << s.label.name;
    }
    // The launch height, not a peak that is not there, sets the plot's scale:
    // the launch point stands at the top edge.
    type(w->get(ctl::theta), "-30");
    EXPECT_EQ(Val(w->get(ctl::EditField2)->Text()), 15);
    EXPECT_EQ(label(ctl::StaticText11), "Gridsize = 10 m");
    test::saveScreenshot(w, QStringLiteral("projectiles_downward_throw"));
    w->get(ctl::TabPanel1)->SetValue(2);
    test::saveScreenshot(w, QStringLiteral("projectiles_downward_throw_comparison"));
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// A ball let go with no speed falls 15 m in 1.750 s at 17.15 m/s: its peak
// is where it starts, and the plot draws its fall down the left edge.
TEST_F(TrajectoryWindow, DroppedBallHasItsPeakAndItsPath)
{
    type(w->get(ctl::initialvelocity), "0");
    const Shown fall[] = {
        {ctl::timed, "T = 1.750 s\r"},
        {ctl::finalvelocityd, "Vf = 17.15 m/s\r"},
        {ctl::distanced, "X = 0.00 m\r"},
        {ctl::heightmaximumdistanced, "Hm = 15.00 m\r"},
        {ctl::heighttimed, "Hmt = 0.00 s\r"},
        {ctl::cheightmax, "Hm: 15.0 m"},
        {ctl::compareheightmaxtime, "Hmt: 0.000 s"},
        {ctl::cfinalvelocity, "Vf: 17.146 m/s"},  // sqrt(2 g 15 m)
        {ctl::StaticText11, "Gridsize = 10 m"},  // 1.5 blocks over the 15 m
        {ctl::StaticText18, "Gridsize = 10 m"},
    };
    for (const Shown &s : fall)
        EXPECT_EQ(label(s.label), q(s.text)) << s.label.name;
    EXPECT_EQ(Val(w->get(ctl::cellsize)->Text()), 1.5);

    // The fall: time dots from the top-left corner down to the ground, all of
    // them at the left edge; the grid line 10 m up lies a third of the way down.
    const QImage plot = w->get(ctl::Canvas1)->grab().toImage();
    const QColor black(0, 0, 0);
    int dotsLeft = 0, dotsElsewhere = 0;
    for (int y = 2; y < 498; ++y)
        for (int x = 2; x < 498; ++x)
            if (plot.pixelColor(x, y) == black)
                ++(x <= 8 ? dotsLeft : dotsElsewhere);
    EXPECT_GT(dotsLeft, 100);
    EXPECT_EQ(dotsElsewhere, 0);
    EXPECT_TRUE(gridLineNear(plot, 250, 500 - 500.0 / 1.5, false));
    test::saveScreenshot(w, QStringLiteral("projectiles_dropped_ball"));
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// Gravity typed as -9.8 pulls down with 9.8 everywhere: the row at a chosen
// time equals the table's own row at that time, on both table pages.
TEST_F(TrajectoryWindow, NegativeGravityRowsMatchTheirTables)
{
    dragOn();
    struct Case {
        int page;
        ui::Ctl<ui::TextField> time;
        ui::Ctl<ui::ListBox> table, row;
        QStringList atOne;
    };
    const Case cases[] = {
        {1, ctl::listboxtime, ctl::ListBox1, ctl::ListBox2, {"1.0", "-28.998", "9.902", "-4.8", "8.66", "15.1"}},
        {2, ctl::dragtimeenter, ctl::ListBox3, ctl::ListBox4, {"1.0", "-30.243", "9.536", "-4.803", "8.447", "15.058"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        type(w->get(ctl::gravity), "9.8");
        page(c.page);
        type(w->get(ctl::gravity), "-9.8");
        type(w->get(c.time), "1");
        ASSERT_EQ(w->get(c.row)->ListCount(), 1);
        EXPECT_EQ(row(w->get(c.row), 0), c.atOne);
        EXPECT_EQ(row(w->get(c.table), 20), c.atOne);  // 20 steps of 0.05 s
        EXPECT_EQ(label(ctl::gravityd), q("g = 9.80 m/s\u00B2\r"));
    }
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// Typing into gravity brings the shown table and its chosen-time row to the
// typed value at once, not one key later.
TEST_F(TrajectoryWindow, TablesFollowTypedGravity)
{
    page(1);
    type(w->get(ctl::listboxtime), "1");
    ui::TextField *g = w->get(ctl::gravity);
    click(g);
    type(g, "1.62");
    EXPECT_EQ(label(ctl::timed), "T = 8.382 s\r");
    ui::ListBox *table = w->get(ctl::ListBox1);
    ASSERT_EQ(table->ListCount(), 170);  // blank, 168 steps of 0.05 s to 8.4 s, blank
    EXPECT_EQ(table->Cell(168, 0), "8.4");
    // vy = 5 - 1.62 = 3.38 m/s, y = 15 + 5 - 0.81 = 19.19 m at 1 s.
    EXPECT_EQ(row(w->get(ctl::ListBox2), 0), (QStringList{"1.0", "21.32", "9.296", "3.38", "8.66", "19.19"}));

    // The drag page alike: the table typed into equals one built afresh.
    dragOn();
    page(2);
    type(w->get(ctl::dragtimeenter), "1");
    type(g, "3.7");
    ui::ListBox *drag = w->get(ctl::ListBox3);
    const int typed = drag->ListCount();
    const QStringList last = row(drag, typed - 1);
    const QStringList atOne = row(w->get(ctl::ListBox4), 0);
    click(w->get(ctl::PushButton3));
    EXPECT_EQ(drag->ListCount(), typed);
    EXPECT_EQ(row(drag, typed - 1), last);
    EXPECT_GT(typed, 49);  // longer than the 9.8 flight's 48 steps
    EXPECT_EQ(atOne, row(drag, 20));
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// Choosing a table page rebuilds its chosen-time row with its table, from
// the inputs changed while another page was shown.
TEST_F(TrajectoryWindow, ChoosingATablePageRefreshesItsRow)
{
    struct Case {
        int page;
        ui::Ctl<ui::TextField> time;
        ui::Ctl<ui::ListBox> row;
        QStringList before, after;
    };
    const Case cases[] = {
        {1, ctl::listboxtime, ctl::ListBox2, {"1.0", "-28.998", "9.902", "-4.8", "8.66", "15.1"},
         {"1.0", "0.662", "17.322", "0.2", "17.321", "20.1"}},
        {2, ctl::dragtimeenter, ctl::ListBox4, {"1.0", "-30.243", "9.536", "-4.803", "8.447", "15.058"},
         {"1.0", "-0.163", "16.476", "-0.047", "16.895", "19.935"}},
    };
    dragOn();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        type(w->get(ctl::initialvelocity), "10");
        page(c.page);
        type(w->get(c.time), "1");
        EXPECT_EQ(row(w->get(c.row), 0), c.before);
        page(0);
        type(w->get(ctl::initialvelocity), "20");
        page(c.page);
        EXPECT_EQ(row(w->get(c.row), 0), c.after);
    }

    // With drag off the drag page lists no rows of an earlier drag flight;
    // its chosen-time row still follows the inputs.
    page(0);
    click(w->get(ctl::Dragcheckbox), QPoint(8, 10));
    ASSERT_FALSE(w->get(ctl::Dragcheckbox)->Value());
    type(w->get(ctl::initialvelocity), "10");
    page(2);
    EXPECT_EQ(w->get(ctl::ListBox3)->ListCount(), 0);
    EXPECT_EQ(row(w->get(ctl::ListBox4), 0), cases[1].before);
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// The grid caption names a power of ten for any extent: 5000 m/s at 45º
// flies 2551 km, in about 2.55 blocks of 1,000,000 m. Where the plot has no
// scale (gravity 0) no grid is named or drawn.
TEST_F(TrajectoryWindow, GridCaptionFitsAnyFlight)
{
    type(w->get(ctl::initialvelocity), "5000");
    type(w->get(ctl::theta), "45");
    EXPECT_EQ(label(ctl::distanced), "X = 2551035.41 m\r");
    EXPECT_EQ(label(ctl::StaticText11), "Gridsize = 1,000,000 m");
    EXPECT_EQ(label(ctl::StaticText18), "Gridsize = 1,000,000 m");
    EXPECT_NEAR(Val(w->get(ctl::cellsize)->Text()), 2.551, 1e-3);
    // Vertical grid lines 500 / 2.551 = 196 pixels apart.
    const QImage plot = w->get(ctl::Canvas1)->grab().toImage();
    EXPECT_TRUE(gridLineNear(plot, 196, 480, true));
    EXPECT_TRUE(gridLineNear(plot, 392, 480, true));
    test::saveScreenshot(w, QStringLiteral("projectiles_grid_million"));

    type(w->get(ctl::gravity), "0");
    EXPECT_EQ(label(ctl::StaticText11), "");
    EXPECT_EQ(label(ctl::StaticText18), "");
    EXPECT_EQ(pixelsOf(w->get(ctl::Canvas1)->grab().toImage(), QColor(0, 128, 255)), 0);
    type(w->get(ctl::gravity), "9.8");
    EXPECT_EQ(label(ctl::StaticText11), "Gridsize = 1,000,000 m");
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// With the mouse resting over the plot, the read-out strip follows typed
// inputs as the crosshair does, and shows dashes where there is no flight.
TEST_F(TrajectoryWindow, ReadoutFollowsInputsUnderARestingMouse)
{
    ui::Canvas *c = w->get(ctl::Canvas1);
    c->MouseEnter(*c);
    c->MouseMove(*c, 250, 40);
    EXPECT_EQ(label(ctl::StaticText13), "x = 10.10 m");
    // 20 m/s: T = (10 + 19.849)/9.8 = 3.046 s, R = 52.75 m; column 250 is half way.
    type(w->get(ctl::initialvelocity), "20");
    EXPECT_EQ(label(ctl::StaticText13), "x = 26.38 m");
    EXPECT_EQ(label(ctl::StaticText14), "t = 1.52 s");
    type(w->get(ctl::gravity), "0");
    for (std::string_view name : kReadoutLabels)
        EXPECT_EQ(w->engineLabel(name)->Text(), "---") << name;
    type(w->get(ctl::gravity), "9.8");
    EXPECT_EQ(label(ctl::StaticText13), "x = 26.38 m");
    // Away from the plot the strip stays at dashes whatever is typed.
    c->MouseExit(*c);
    type(w->get(ctl::initialvelocity), "10");
    EXPECT_EQ(label(ctl::StaticText13), "---");
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// A negative launch speed throws the projectile the other way: -10 m/s at 30º
// is the flight of 10 m/s at 210º (down and to the left, off the plot), and
// -10 m/s at 150º that of 10 m/s at -30º (down and to the right). The
// read-out, the drag results and the drag table follow that one flight, the
// one the plot draws.
TEST_F(TrajectoryWindow, NegativeLaunchSpeedIsOneFlightEverywhere)
{
    struct Case {
        const char *speed, *theta;  // as typed
        const char *mirrorTheta;    // the same flight thrown at +10 m/s
        const char *readoutX;       // at column 250
        const char *dragTime, *dragRange, *dragFinal;
        const char *lastRowTime;    // the drag table's last row, 0.05 s steps
    };
    const Case cases[] = {
        {"-10", "30", "210", "---", "T = 1.335 s\r", "X = -11.18 m\r", "Vf = 19.13 m/s\r", "1.35"},
        {"-10", "150", "-30", "x = 7.50 m", "T = 1.335 s\r", "X = 11.18 m\r", "Vf = 19.13 m/s\r", "1.35"},
    };
    const ui::Ctl<ui::Label> dragShown[] = {ctl::timedrag, ctl::draggingdistance, ctl::dragfinalvelocity,
                                            ctl::dragheightmax, ctl::dragheighttime, ctl::timed, ctl::distanced};
    ui::Canvas *c = w->get(ctl::Canvas1);
    auto readout = [this] {
        QStringList texts;
        for (std::string_view name : kReadoutLabels)
            texts << w->engineLabel(name)->Text();
        return texts;
    };

    // The read-out under the pointer, with the ideal path alone on the plot.
    for (const Case &k : cases) {
        SCOPED_TRACE(k.theta);
        c->MouseEnter(*c);
        type(w->get(ctl::initialvelocity), "10");
        type(w->get(ctl::theta), q(k.mirrorTheta));
        c->MouseMove(*c, 250, 40);
        const QStringList mirrored = readout();
        type(w->get(ctl::initialvelocity), q(k.speed));
        type(w->get(ctl::theta), q(k.theta));
        c->MouseMove(*c, 250, 40);
        EXPECT_EQ(readout(), mirrored);
        EXPECT_EQ(label(ctl::StaticText13), q(k.readoutX));
        const double y = Val(label(ctl::StaticText12).mid(4));
        c->MouseExit(*c);
        if (std::string_view(k.readoutX) == "---")
            continue;  // the flight leaves the plot at its left edge: nothing under the pointer
        // The point read out lies on the grey path drawn at that column.
        const QImage plot = c->grab().toImage();
        const double E = Val(w->get(ctl::EditField2)->Text());
        const int py = int(std::lround(500 - y / E * 500));
        bool onPath = false;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                onPath = onPath || plot.pixelColor(250 + dx, py + dy) == kIdealGrey;
        EXPECT_TRUE(onPath) << "y " << y << " at row " << py;
        test::saveScreenshot(plot, QStringLiteral("projectiles_negative_speed_plot"));
    }

    // The drag results and the drag table.
    dragOn();
    for (const Case &k : cases) {
        SCOPED_TRACE(k.theta);
        type(w->get(ctl::initialvelocity), "10");
        type(w->get(ctl::theta), q(k.mirrorTheta));
        QStringList mirrored;
        for (ui::Ctl<ui::Label> h : dragShown)
            mirrored << label(h);
        type(w->get(ctl::initialvelocity), q(k.speed));
        type(w->get(ctl::theta), q(k.theta));
        QStringList shown;
        for (ui::Ctl<ui::Label> h : dragShown)
            shown << label(h);
        EXPECT_EQ(shown, mirrored);
        EXPECT_EQ(label(ctl::timedrag), q(k.dragTime));
        EXPECT_EQ(label(ctl::draggingdistance), q(k.dragRange));
        EXPECT_EQ(label(ctl::dragfinalvelocity), q(k.dragFinal));

        page(2);
        ui::ListBox *table = w->get(ctl::ListBox3);
        const int last = table->ListCount() - 1;
        ASSERT_GT(last, 1);
        EXPECT_EQ(table->Cell(last, 0), q(k.lastRowTime));
        EXPECT_LE(Val(table->Cell(last, 5)), 0);  // at or below the ground at its end
        EXPECT_GT(Val(table->Cell(last - 1, 5)), 0);  // and above it a step before
        w->get(ctl::TabPanel1)->SetValue(1);
        test::saveScreenshot(w, QString::fromUtf8("projectiles_negative_speed_%1").arg(q(k.theta)));
        w->get(ctl::TabPanel1)->SetValue(0);
        page(0);
    }
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// Launched from the ground at the angle whose tangent is 4 (typed to the
// last digit, 75.96375879507617º) at 159 m/s, the range and the peak height
// come out equal, 1213.97 m each. The plot draws the flight to that one
// scale, from the bottom left corner over the top edge half way to the bottom
// right corner, on 1000 m blocks; the read-out half way shows the peak.
TEST_F(TrajectoryWindow, RangeEqualToPeakHeightDrawsItsFlight)
{
    type(w->get(ctl::initialvelocity), "159");
    type(w->get(ctl::verticaldistance), "0");
    type(w->get(ctl::theta), "75.96375879507617");
    const IdealFlight f = idealFlight(w->readInputs());
    ASSERT_EQ(f.R, f.Hmax);
    const Shown shown[] = {
        {ctl::timed, "T = 31.480 s\r"},
        {ctl::distanced, "X = 1213.97 m\r"},
        {ctl::heightmaximumdistanced, "Hm = 1213.97 m\r"},
        {ctl::StaticText11, "Gridsize = 1000 m"},
        {ctl::StaticText18, "Gridsize = 1000 m"},
    };
    for (const Shown &s : shown)
        EXPECT_EQ(label(s.label), q(s.text)) << s.label.name;
    EXPECT_EQ(Val(w->get(ctl::EditField2)->Text()), Val(Str(f.R)));

    ui::Canvas *c = w->get(ctl::Canvas1);
    c->MouseEnter(*c);
    c->MouseMove(*c, 250, 40);
    const QStringList top{"y = 1213.97 m", "x = 606.99 m", "t = 15.74 s", "vx = 38.56 m/s",
                          "vy = 0.00 m/s", "v = 38.56 m/s", q("\u03B8 = 0.00\u00BA")};
    QStringList readout;
    for (std::string_view name : kReadoutLabels)
        readout << w->engineLabel(name)->Text();
    EXPECT_EQ(readout, top);
    c->MouseMove(*c, 499, 40);
    EXPECT_EQ(label(ctl::StaticText14), "t = 31.42 s");  // the landing column
    c->MouseExit(*c);

    // The path and its dots, the peak against the top edge; the vertical
    // grid line 1000 m out, 500 / 1.214 = 412 pixels from the left.
    const QImage plot = c->grab().toImage();
    EXPECT_GT(pixelsOf(plot, kIdealGrey), 500);
    EXPECT_GT(pixelsOf(plot, QColor(0, 0, 0)), 50);
    bool peak = false;
    for (int x = 245; x <= 255; ++x)
        for (int y = 0; y <= 4; ++y)
            peak = peak || plot.pixelColor(x, y) == kIdealGrey;
    EXPECT_TRUE(peak);
    EXPECT_TRUE(gridLineNear(plot, int(500 / 1.2139735894357739), 480, true));
    test::saveScreenshot(w, QStringLiteral("projectiles_range_equals_height"));
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// Thrown from the ground at 20 m/s and 60º onto a ledge 5 m up, the
// projectile passes the ledge's height on its way up and lands on it coming
// down: after 3.218 s without drag and 3.099 s with it (k 0.05, drag peak
// 14.46 m at 1.69 s), not at the first search step. A ledge at 14.5 m is
// within the ideal flight's reach (peak 15.31 m) but above the drag path's
// peak: there is no drag flight onto it.
TEST_F(TrajectoryWindow, LaunchedBelowTheLandingLandsOnTheWayDown)
{
    dragOn();
    type(w->get(ctl::verticaldistance), "0");
    type(w->get(ctl::initialvelocity), "20");
    type(w->get(ctl::theta), "60");
    type(w->get(ctl::landing), "5");
    const Shown ledge[] = {
        {ctl::timed, "T = 3.218 s\r"},
        {ctl::distanced, "X = 32.18 m\r"},
        {ctl::timedrag, "T = 3.099 s\r"},
        {ctl::draggingdistance, "X = 28.71 m\r"},
        {ctl::dragheightmax, "Hm = 14.46 m"},
        {ctl::dragtime, "T: 3.099 s\r"},
        {ctl::minustime, "0.118 s\r"},
    };
    for (const Shown &s : ledge)
        EXPECT_EQ(label(s.label), q(s.text)) << s.label.name;

    // The drag table runs to the ledge: its last row at or below 5 m, the one
    // before still above it.
    page(2);
    ui::ListBox *table = w->get(ctl::ListBox3);
    const int last = table->ListCount() - 1;
    ASSERT_GT(last, 60);
    EXPECT_EQ(table->Cell(last, 0), "3.1");
    EXPECT_LE(Val(table->Cell(last, 5)), 5);
    EXPECT_GT(Val(table->Cell(last - 1, 5)), 5);
    page(0);
    // The red path reaches the ledge's height on the far side of its peak.
    EXPECT_GT(pixelsOf(w->get(ctl::Canvas1)->grab().toImage(), kDragRed), 200);
    test::saveScreenshot(w, QStringLiteral("projectiles_ledge"));

    type(w->get(ctl::landing), "14.5");
    EXPECT_EQ(label(ctl::timed), "T = 2.173 s\r");
    for (const Shown &s : kNoDragFlight)
        EXPECT_EQ(label(s.label), q(s.text)) << s.label.name;
    EXPECT_EQ(pixelsOf(w->get(ctl::Canvas1)->grab().toImage(), kDragRed), 0);
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// Drag constants far below any that shows, pasted into the field before its
// mask holds it to two decimals: the drag flight is the ideal one, on the
// pages, in the rows and on the plot, where each red time dot covers the
// ideal path's black one.
TEST_F(TrajectoryWindow, TinyDragConstantFliesTheIdealFlight)
{
    for (const char *k : {"0.000000001", "0.000000005", "0.0000001"}) {
        SCOPED_TRACE(k);
        reopen();
        dragOn();
        ui::TextField *field = w->get(ctl::kconstant);
        field->setFocus();
        field->selectAll();
        SetClipboardText(q(k));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(field->Text(), q(k));
        const Shown drag[] = {
            {ctl::timedrag, "T = 2.333 s\r"},
            {ctl::draggingdistance, "X = 20.20 m\r"},
            {ctl::dragfinalvelocity, "Vf = 19.85 m/s\r"},
            {ctl::dragheightmax, "Hm = 16.276 m"},
            {ctl::dragtime, "T: 2.333 s\r"},
            {ctl::cdheightmax, "Hm: 16.276 m"},
            {ctl::minustime, "0.000 s\r"},
            {ctl::minusdistance, "0.000 m\r"},
            {ctl::cheightdifference, "0.0 m"},
            {ctl::vfdifference, "0.0 m/s"},
        };
        for (const Shown &s : drag)
            EXPECT_EQ(label(s.label).toStdString(), s.text) << s.label.name;

        const LaunchInputs in = w->readInputs();
        const IdealFlight f = idealFlight(in);
        const QImage plot = w->get(ctl::Canvas1)->grab().toImage();
        for (int i : {100, 240, 400}) {
            const double u = i / 500.0;
            const int px = int(std::lround(idealSampleX(f, f.T, u) / f.R * 500)) + 3;
            const int py = int(std::lround(500 - idealSampleY(f, in.y0, f.T, u) / f.R * 500)) + 3;
            EXPECT_EQ(plot.pixelColor(px, py), kDragRed) << "dot " << i;
        }
        if (std::string_view(k) == "0.000000001") {
            for (int tab : {1, 2}) {
                w->get(ctl::TabPanel1)->SetValue(tab);
                test::saveScreenshot(w, QStringLiteral("projectiles_drag_constant_1e-9_tab%1").arg(tab));
            }
            w->get(ctl::TabPanel1)->SetValue(0);
        }

        page(1);
        type(w->get(ctl::listboxtime), "1");
        page(2);
        type(w->get(ctl::dragtimeenter), "1");
        EXPECT_EQ(row(w->get(ctl::ListBox4), 0), row(w->get(ctl::ListBox2), 0));
        page(0);
        EXPECT_TRUE(boxes.messages().isEmpty());
    }
}

// Thrown at 1e20 m/s the read-out's vertical velocity, 3e19 m/s at column
// 100, squares past the single-precision range; the speed beside it is
// 1e19*sqrt(75 + 9) = 9.165e19 m/s all the same.
TEST_F(TrajectoryWindow, ReadoutOfAVeryFastThrowShowsItsSpeed)
{
    type(w->get(ctl::initialvelocity), "1e20");
    pointAt(w->get(ctl::Canvas1), 100);
    EXPECT_EQ(label(ctl::vx_text), "vx = 86602541158358810624.00 m/s");
    EXPECT_EQ(label(ctl::vy_text), "vy = 29999998842007715840.00 m/s");
    EXPECT_EQ(label(ctl::vmag_text), "v = 91651515767500832768.00 m/s");
    EXPECT_EQ(label(ctl::theta_text), q("\u03B8 = 19.11\u00BA"));
    test::saveScreenshot(w, QStringLiteral("projectiles_readout_1e20"));
    EXPECT_TRUE(boxes.messages().isEmpty());
}
