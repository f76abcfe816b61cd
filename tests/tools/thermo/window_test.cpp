// The thermodynamics window driven as a user would: choosing media and the
// arrangement, typing constants, starting and stopping runs, reading the
// read-outs and the table, switching graphs, and the contact-area dialog.

#include "tools/thermo/window/thermo_window.h"

#include "platform/desktop.h"
#include "platform/registry.h"
#include "platform/window_names.h"
#include "platform/numtext.h"
#include "tests/support/window_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace velmora;
using namespace velmora::thermo;
namespace ctl = velmora::thermo::Thermowindow_ctl;

namespace {

class ThermoWindow : public ::testing::Test {
protected:
    Thermowindow *w = nullptr;
    desktop::Recorder boxes;

    void SetUp() override
    {
        static bool registered = false;
        if (!registered) {
            registerWindows();
            registered = true;
        }
        ASSERT_TRUE(ui::openWindow(names::Thermowindow));
        w = ui::existing<Thermowindow>();
        ASSERT_NE(w, nullptr);
    }

    void TearDown() override
    {
        if (auto *d = ui::existing<contactwindow>())
            d->Close();
        if (auto *t = ui::existing<Thermowindow>())
            t->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Replaces the field's text keystroke by keystroke, as typing over a
    // selection does.
    static void type(ui::TextField *f, const QString &text)
    {
        f->selectAll();
        if (text.isEmpty())
            QTest::keyClick(f, Qt::Key_Backspace);
        else
            QTest::keyClicks(f, text);
    }

    QString text(const ui::Ctl<ui::Label> &h) const { return w->get(h)->Text(); }
    QString text(const ui::Ctl<ui::TextField> &h) const { return w->get(h)->Text(); }

    void start() { QTest::mouseClick(w->get(ctl::PushButton1), Qt::LeftButton); }
    void stop() { QTest::mouseClick(w->get(ctl::PushButton2), Qt::LeftButton); }

    // Runs the event loop flat out, as the application's own loop does,
    // until the condition holds (QTest::qWaitFor would sleep between passes
    // and so slow the timer down).
    template <class Pred>
    static bool spin(Pred pred, int timeoutMs = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!pred()) {
            if (clock.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        return true;
    }

    // Fires the run's timer tick after tick, as the event loop would, until
    // the run ends by itself: as many ticks however fast the machine.
    bool runToEnd(std::size_t ticks = 10'000'000)
    {
        auto *timer = w->get(ctl::Timer1);
        for (std::size_t i = 0; w->running() && i < ticks; ++i)
            w->Timer1_Action(*timer);
        return !w->running();
    }

    // Fires `n` ticks of a run going on.
    void ticks(std::size_t n)
    {
        auto *timer = w->get(ctl::Timer1);
        for (std::size_t i = 0; w->running() && i < n; ++i)
            w->Timer1_Action(*timer);
        w->flush();
    }

    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << w->get(ctl::ListBox1)->Cell(r, c);
        return cells;
    }

    void choose(const ui::Ctl<ui::PopupMenu> &h, int row) { w->get(h)->SetListIndex(row); }

    // Pixels in the temperature dots' two colours.
    static int dotPixels(const QImage &img)
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == QColor(25, 25, 125) || img.pixelColor(x, y) == QColor(59, 120, 59);
        return n;
    }
};

} // namespace

TEST_F(ThermoWindow, OpensWithWaterOnBothSidesAndTheBath)
{
    EXPECT_EQ(w->Title(), "Thermodynamics");
    EXPECT_EQ(w->Width(), 1024);
    EXPECT_EQ(w->Height(), 706);
    EXPECT_EQ(w->MinWidth(), 1024);
    EXPECT_EQ(w->MaxHeight(), 706);

    const char *water[] = {"0.505", "79.847", "1.0", "598.139", "0.497", "273.15", "373.15", "4"};
    const ui::Ctl<ui::TextField> a[] = {ctl::capacitanceA1, ctl::meltspecificA, ctl::capacitanceA2, ctl::solidspecificA,
                                        ctl::capacitanceA3, ctl::melt1,         ctl::vapor1,        ctl::resistance1};
    const ui::Ctl<ui::TextField> b[] = {ctl::capacitanceB1, ctl::meltspecificB, ctl::capacitanceB2, ctl::solidspecificB,
                                        ctl::capacitanceB3, ctl::melt2,         ctl::vapor2,        ctl::resistance2};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(text(a[i]), water[i]);
        EXPECT_EQ(text(b[i]), water[i]);
    }
    EXPECT_EQ(w->get(ctl::PopupMenu2)->Text(), "Water");
    EXPECT_EQ(w->get(ctl::PopupMenu3)->Text(), "Water");
    EXPECT_FALSE(w->get(ctl::varcheck1)->Enabled());
    EXPECT_FALSE(w->get(ctl::varcheck2)->Enabled());
    EXPECT_EQ(text(ctl::systemtemp), "400");
    EXPECT_EQ(text(ctl::bathvolume), "10");
    EXPECT_EQ(w->get(ctl::PopupMenu5)->Text(), "Infinite Heat Bath");
    EXPECT_EQ(text(ctl::bath1), "System");
    EXPECT_EQ(text(ctl::bath2), "Heat Bath");
    EXPECT_FALSE(w->get(ctl::BevelButton2)->Enabled());
    EXPECT_TRUE(w->get(ctl::BevelButton1)->Enabled());
    EXPECT_EQ(w->get(ctl::PopupMenu1)->Text(), "Systems");
    ASSERT_EQ(w->get(ctl::PopupMenu6)->ListCount(), 2);
    EXPECT_EQ(w->get(ctl::PopupMenu6)->Text(), "Temperature (K) vs Time (s)");
    EXPECT_EQ(w->get(ctl::PopupMenu6)->List(1), "Entropy (J/K) vs Time (s)");
    // The time read-out names the time, not the bath's temperature.
    EXPECT_EQ(text(ctl::StaticText28), "T = n/a");
    EXPECT_EQ(text(ctl::StaticText33), "(0.10 s)");
    EXPECT_FALSE(w->get(ctl::PushButton3)->Visible());
    EXPECT_EQ(w->get(ctl::ListBox1)->ListCount(), 0);
    // The contact-area field shows the area the model starts with.
    EXPECT_EQ(text(ctl::EditField3), "0.15");
    EXPECT_EQ(w->areacontact, 0.15f);
    EXPECT_EQ(w->timeinc, 0.1f);
    EXPECT_EQ(w->overalltime, 750.0f);
    EXPECT_EQ(w->melttemp1, 273.15f);
    EXPECT_EQ(w->vaportemp2, 373.15f);
    EXPECT_EQ(w->shownPicture(), nullptr);
}

TEST_F(ThermoWindow, MediaFillOneSideAndEditsMarkItCustom)
{
    choose(ctl::PopupMenu2, 1); // Aluminum for A
    EXPECT_EQ(text(ctl::capacitanceA1), "0.242");
    EXPECT_EQ(text(ctl::solidspecificA), "2582");
    EXPECT_EQ(text(ctl::vapor1), "2792");
    EXPECT_EQ(text(ctl::resistance1), "0.0045455");
    EXPECT_EQ(w->debye1, 380.0f);
    EXPECT_EQ(w->melttemp1, 933.47f);
    EXPECT_EQ(w->vaportemp1, 2792.0f);
    EXPECT_TRUE(w->get(ctl::varcheck1)->Enabled());
    EXPECT_EQ(w->get(ctl::PopupMenu2)->Text(), "Aluminum");
    EXPECT_EQ(text(ctl::capacitanceB1), "0.505"); // B untouched
    EXPECT_EQ(w->melttemp2, 273.15f);

    choose(ctl::PopupMenu3, 2); // Copper for B
    EXPECT_EQ(w->debye2, 310.0f);
    EXPECT_EQ(w->melttemp2, 1356.0f);
    EXPECT_EQ(w->vaportemp2, 2835.0f);
    EXPECT_EQ(text(ctl::vapor2), "2835");
    EXPECT_EQ(text(ctl::resistance2), "0.0025974");
    EXPECT_EQ(text(ctl::capacitanceA1), "0.242");

    // Typing into a constant switches that side to Custom and keeps every text.
    type(w->get(ctl::meltspecificA), "90");
    EXPECT_EQ(w->get(ctl::PopupMenu2)->Text(), "Custom");
    EXPECT_EQ(text(ctl::capacitanceA1), "0.242");
    EXPECT_EQ(w->debye1, 380.0f);
    // A key that changes nothing in B's C-Solid still makes B custom.
    QTest::keyClick(w->get(ctl::capacitanceB1), Qt::Key_Left);
    EXPECT_EQ(w->get(ctl::PopupMenu3)->Text(), "Custom");
    EXPECT_EQ(text(ctl::capacitanceB1), "0.092");
    // A typed phase point goes straight to the model.
    type(w->get(ctl::melt2), "1000");
    EXPECT_EQ(w->melttemp2, 1000.0f);
    type(w->get(ctl::melt1), "abc");
    EXPECT_EQ(w->melttemp1, 0.0f);

    // Water after a ticked Lead disables the box but leaves it ticked.
    choose(ctl::PopupMenu2, 3);
    w->get(ctl::varcheck1)->SetValue(true);
    choose(ctl::PopupMenu2, 0);
    EXPECT_FALSE(w->get(ctl::varcheck1)->Enabled());
    EXPECT_TRUE(w->get(ctl::varcheck1)->Value());
    EXPECT_EQ(w->debye1, 86.0f);
    EXPECT_EQ(text(ctl::melt1), "273.15");
}

TEST_F(ThermoWindow, WaterAgainstWaterAndTheCaptions)
{
    EXPECT_EQ(text(ctl::StaticText56), "C-boil:");
    EXPECT_EQ(text(ctl::StaticText64), "C-boil:");
    // The "T =" label leaves the table's cells uncovered.
    auto *list = w->get(ctl::ListBox1);
    auto *label = w->get(ctl::StaticText31);
    const QRect cells(list->mapTo(w, QPoint(0, 0)), list->size());
    const QRect caption(label->mapTo(w, QPoint(0, 0)), label->size());
    EXPECT_FALSE(cells.intersects(caption));

    // A: water at 400 K, 2 g; B: water (ice) at 50 K, 10 g.
    QTest::mouseClick(w->get(ctl::BevelButton1), Qt::LeftButton); // finite systems
    start();
    ticks(1);
    stop();
    EXPECT_EQ(text(ctl::finaltemp), "Tf = 107.5612 K");
    // B takes in the heat A gave off.
    EXPECT_EQ(row(0), (QStringList{"0.1", "398.6796", "50.2599", row(0)[3], row(0)[4]}));
}

TEST_F(ThermoWindow, NextAndPreviousSwitchTheArrangement)
{
    QTest::mouseClick(w->get(ctl::BevelButton1), Qt::LeftButton);
    EXPECT_EQ(w->get(ctl::PopupMenu5)->Text(), "Finite Systems");
    EXPECT_EQ(text(ctl::bath1), "System A");
    EXPECT_EQ(text(ctl::bath2), "System B");
    EXPECT_FALSE(w->get(ctl::BevelButton1)->Enabled());
    EXPECT_TRUE(w->get(ctl::BevelButton2)->Enabled());
    QTest::mouseClick(w->get(ctl::BevelButton2), Qt::LeftButton);
    EXPECT_EQ(w->get(ctl::PopupMenu5)->Text(), "Infinite Heat Bath");
    EXPECT_EQ(text(ctl::bath2), "Heat Bath");
    EXPECT_EQ(w->get(ctl::GroupBox4)->Caption(), "Heat Bath Options (B)");
}

TEST_F(ThermoWindow, TheDefaultRunFillsTheTableAndStopsAtEquilibrium)
{
    start();
    EXPECT_TRUE(w->running());
    ASSERT_TRUE(runToEnd());
    auto *list = w->get(ctl::ListBox1);
    ASSERT_EQ(list->ListCount(), 4091);
    EXPECT_EQ(list->Heading(0), "Time (S)");
    EXPECT_EQ(list->Heading(4), "Bath Entropy (J/K)");
    // A gives off 2 × 0.497 × 1.32043 = 1.31251 cal at about 399.34 K, which
    // the bath takes in at 50 K: −0.01375159 and +0.109831 J/K.
    EXPECT_EQ(row(0), (QStringList{"0.1", "398.6796", "50", "-0.01375159", "0.109831"}));
    const QStringList last = row(4090);
    EXPECT_LT(std::abs(Val(last[1]) - 50), 0.01);
    // The read-outs show the last row.
    EXPECT_EQ(text(ctl::StaticText28), "T = " + last[0] + " s");
    EXPECT_EQ(text(ctl::StaticText26), "Ta = " + last[1] + " K");
    EXPECT_EQ(text(ctl::StaticText27), "Tb = 50 K");
    EXPECT_EQ(text(ctl::finaltemp), "Tf = 50 K");
    EXPECT_EQ(text(ctl::entropydisplay1), "S = " + last[3] + " J/K");
    EXPECT_EQ(text(ctl::entropydisplay2), "S = " + last[4] + " J/K");
    EXPECT_EQ(w->shownPicture(), w->temperaturePicture());

    // A second Start shows the new run from its first moment, before any
    // tick: its start temperatures at 0 s and a graph with no dots yet; only
    // the unseen clock caption keeps the previous run's time until a tick.
    w->get(ctl::PushButton1)->Push();
    EXPECT_EQ(text(ctl::StaticText28), "T = 0 s");
    EXPECT_EQ(text(ctl::StaticText26), "Ta = 400 K");
    EXPECT_EQ(text(ctl::StaticText27), "Tb = 50 K");
    EXPECT_EQ(text(ctl::entropydisplay1), "S = 0 J/K");
    EXPECT_EQ(text(ctl::timeentropy), "T = " + last[0] + " s");
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(w->shownPicture(), w->temperaturePicture());
    EXPECT_EQ(dotPixels(w->get(ctl::Canvas2)->grab().toImage()), 0);
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(list->ListCount(), 4091);
}

// The entropies the default run ends with: A gave off 1,808 cal on its way
// from 400 K vapour to 50 K ice, −6.199 cal/K by hand; the bath took the
// heat in at 50 K. The read-outs, the table and the graph agree.
TEST_F(ThermoWindow, TheDefaultRunEndsWithTheEntropyTheSecondLawAsks)
{
    start();
    ASSERT_TRUE(runToEnd());
    const QStringList last = row(w->get(ctl::ListBox1)->ListCount() - 1);
    EXPECT_EQ(text(ctl::entropydisplay1), "S = " + last[3] + " J/K");
    EXPECT_EQ(text(ctl::entropydisplay2), "S = " + last[4] + " J/K");
    const double system = Val(text(ctl::entropydisplay1).mid(4)), bath = Val(text(ctl::entropydisplay2).mid(4));
    EXPECT_NEAR(system, -25.9, 0.02 * 25.9);
    EXPECT_NEAR(bath, 151.3, 0.02 * 151.3);
    EXPECT_NEAR(system + bath, 125, 0.02 * 125);
    EXPECT_EQ(w->get(ctl::ListBox1)->Heading(3), "System Entropy (J/K)");

    // The entropy graph: 20 J/K a grid square, 180 J/K at the top line down
    // to −60 J/K at the bottom one, so both curves stay in the picture; the
    // last dots stand where the last row's values lie on that scale.
    QTest::mouseClick(w->get(ctl::BevelButton3), Qt::LeftButton);
    ASSERT_EQ(w->shownPicture(), w->entropyPicture());
    const EntropyScale scale = w->entropyGraphScale();
    EXPECT_EQ(entropyLabelText(scale, 1), "180");
    EXPECT_EQ(entropyLabelText(scale, 13), "-60");
    const QImage &pic = w->entropyPicture()->image();
    int highest = pic.height(), lowest = -1, red = 0;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (pic.pixelColor(x, y) == QColor(235, 0, 0)) {
                highest = std::min(highest, y);
                lowest = std::max(lowest, y);
                ++red;
            }
    EXPECT_GT(red, 100);
    EXPECT_NEAR(highest, scale.y(Val(last[4])), 1.5);
    EXPECT_NEAR(lowest, scale.y(Val(last[3])) + 2, 1.5);
    // The labels are drawn: grey text at the left edge by the top line.
    int grey = 0;
    for (int y = 15; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            grey += pic.pixelColor(x, y) != QColor(255, 255, 255) && pic.pixelColor(x, y) != QColor(238, 243, 254);
    EXPECT_GT(grey, 10);
    velmora::test::saveScreenshot(w->get(ctl::Canvas2)->grab().toImage(), "thermo_entropy_default");
    if (!qEnvironmentVariableIsEmpty("VELMORA_SCREENSHOTS"))
        velmora::test::saveScreenshot(w, "thermo_window_entropy");
}

TEST_F(ThermoWindow, TheGasModelFieldsChangeNoResult)
{
    start();
    ASSERT_TRUE(runToEnd());
    const QStringList last = row(4090);
    for (const auto &h : {ctl::systempressure, ctl::systemmol, ctl::bathpressure, ctl::bathmol})
        w->get(h)->SetText("1e9");
    w->get(ctl::boundary)->SetValue(false);
    start();
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(row(4090), last);
}

TEST_F(ThermoWindow, StopHaltsTheRunAndShowsWhereItStopped)
{
    // A slow run: a hundred times the resistance.
    type(w->get(ctl::resistance1), "400");
    start();
    ticks(51);
    stop();
    EXPECT_FALSE(w->running());
    const int rows = w->get(ctl::ListBox1)->ListCount();
    EXPECT_EQ(size_t(rows), w->run().rows().size());
    QTest::qWait(50);
    EXPECT_EQ(w->get(ctl::ListBox1)->ListCount(), rows);
    const QStringList last = row(rows - 1);
    EXPECT_EQ(text(ctl::StaticText28), "T = " + last[0] + " s");
    EXPECT_EQ(text(ctl::StaticText26), "Ta = " + last[1] + " K");
    // Stop with nothing running changes nothing.
    stop();
    EXPECT_EQ(w->get(ctl::ListBox1)->ListCount(), rows);
}

TEST_F(ThermoWindow, AStartThatCannotRunSaysWhatMustBePositiveAndClearsTheResults)
{
    struct Case {
        ui::Ctl<ui::TextField> field;
        const char *typed;
        const char *name;
    };
    const Case cases[] = {
        {ctl::EditField3, "0", "Contact area"},         {ctl::EditField3, "-1", "Contact area"},
        {ctl::systemvolume, "", "System A: m"},         {ctl::systemtemp, "0", "System A: To"},
        {ctl::bathtemp, "1e39", "Heat Bath: To"},       {ctl::resistance1, "abc", "System A: R"},
        {ctl::capacitanceA3, "-2", "System A: C-Vapor"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        start();
        ASSERT_TRUE(runToEnd());
        ASSERT_GT(w->get(ctl::ListBox1)->ListCount(), 0);
        const QString before = text(c.field);
        type(w->get(c.field), c.typed);
        boxes.clear();
        start();
        EXPECT_FALSE(w->running());
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0], QString("To start, these must be positive numbers:\r\n") + c.name);
        EXPECT_EQ(w->get(ctl::ListBox1)->ListCount(), 0);
        EXPECT_EQ(w->shownPicture(), nullptr);
        for (const auto &h : {ctl::StaticText26, ctl::StaticText27, ctl::StaticText28, ctl::finaltemp})
            EXPECT_EQ(text(h), "");
        if (std::string_view(c.typed) == "0" && std::string_view(c.field.name) == ctl::systemtemp.name)
            velmora::test::saveScreenshot(w, "thermo_refused_start");
        type(w->get(c.field), before);
    }
    // Two at once, in one box.
    type(w->get(ctl::systemvolume), "-2");
    type(w->get(ctl::capacitanceA2), "0");
    boxes.clear();
    start();
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0], "To start, these must be positive numbers:\r\nSystem A: m\r\nSystem A: C-Liquid");

    // Finite systems: B's mass counts too.
    type(w->get(ctl::systemvolume), "2");
    type(w->get(ctl::capacitanceA2), "1.0");
    QTest::mouseClick(w->get(ctl::BevelButton1), Qt::LeftButton);
    type(w->get(ctl::bathvolume), "0");
    boxes.clear();
    start();
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0], "To start, these must be positive numbers:\r\nSystem B: m");
}

TEST_F(ThermoWindow, RunsThatCannotMoveEndCleanly)
{
    // A tiny contact area: the step is too small to move anything.
    type(w->get(ctl::EditField3), "1e-30");
    start();
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(w->get(ctl::ListBox1)->ListCount(), 0);
    EXPECT_TRUE(boxes.messages().isEmpty());
    // A huge contact area: each step lands on the next phase point or on
    // the bath, and each latent heat still passes, in a step of its own.
    type(w->get(ctl::EditField3), "1e6");
    start();
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(row(0), (QStringList{"0.1", "373.15", "50", row(0)[3], row(0)[4]}));
    EXPECT_EQ(row(1), (QStringList{"0.2", "373.15", "50", row(1)[3], row(1)[4]}));
    EXPECT_EQ(row(2), (QStringList{"0.3", "273.15", "50", row(2)[3], row(2)[4]}));
    EXPECT_EQ(row(4), (QStringList{"0.5", "50", "50", row(4)[3], row(4)[4]}));
    EXPECT_GT(Val(row(4)[3]) + Val(row(4)[4]), 0);
    // The entropy A's default run ends with, −25.9 J/K.
    EXPECT_NEAR(Val(row(4)[3]), -25.9, 0.02 * 25.9);
    EXPECT_EQ(w->get(ctl::ListBox1)->ListCount(), 5);
}

TEST_F(ThermoWindow, GraphChoiceAndTimeControls)
{
    start();
    ASSERT_TRUE(runToEnd());
    QTest::mouseClick(w->get(ctl::BevelButton3), Qt::LeftButton); // Next graph
    EXPECT_EQ(w->get(ctl::PopupMenu6)->ListIndex(), 1);
    EXPECT_EQ(w->shownPicture(), w->entropyPicture());
    QTest::mouseClick(w->get(ctl::BevelButton3), Qt::LeftButton);
    EXPECT_EQ(w->get(ctl::PopupMenu6)->ListIndex(), 1);
    QTest::mouseClick(w->get(ctl::BevelButton4), Qt::LeftButton);
    QTest::mouseClick(w->get(ctl::BevelButton4), Qt::LeftButton);
    EXPECT_EQ(w->get(ctl::PopupMenu6)->ListIndex(), 0);
    EXPECT_EQ(w->shownPicture(), w->temperaturePicture());

    w->get(ctl::Slider1)->SetValue(1);
    EXPECT_EQ(w->timeinc, 0.02f);
    EXPECT_EQ(text(ctl::StaticText33), "( .02 s )");
    w->get(ctl::Slider1)->SetValue(50);
    EXPECT_EQ(w->timeinc, 1.0f);
    EXPECT_EQ(text(ctl::StaticText33), "( 1 s )");
    // The span follows the text as typed.
    type(w->get(ctl::EditField2), "1000");
    EXPECT_EQ(w->overalltime, 1000.0f);
    start();
    ticks(1);
    stop();
    EXPECT_EQ(row(0)[0], "1");
}

TEST_F(ThermoWindow, ComingBackKeepsTheTypedWorkingValues)
{
    type(w->get(ctl::EditField3), "0.3");
    w->get(ctl::Slider1)->SetValue(25);
    type(w->get(ctl::EditField2), "500");
    type(w->get(ctl::melt1), "250");
    w->Event_Activate();
    EXPECT_EQ(w->areacontact, 0.3f);
    EXPECT_EQ(w->timeinc, 0.5f);
    EXPECT_EQ(w->overalltime, 500.0f);
    EXPECT_EQ(w->melttemp1, 250.0f);
}

TEST_F(ThermoWindow, TheContactDialogWritesTheAreaOfTheOpenWindowOnly)
{
    ASSERT_TRUE(ui::openWindow(names::contactwindow));
    auto *d = ui::existing<contactwindow>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Title(), "Untitled");
    auto *field = d->get(contactwindow_ctl::EditField1);
    EXPECT_EQ(field->Text(), "0.15");
    type(field, "0.3");
    EXPECT_EQ(w->areacontact, 0.3f);
    EXPECT_EQ(text(ctl::EditField3), "0.3");
    type(field, "0,3"); // a comma is no decimal point
    EXPECT_EQ(w->areacontact, 0.0f);
    EXPECT_EQ(text(ctl::EditField3), "0");
    type(field, "1e-3x");
    EXPECT_EQ(w->areacontact, 0.001f);
    EXPECT_EQ(text(ctl::EditField3), "0.001");
    QTest::mouseClick(d->get(contactwindow_ctl::PushButton1), Qt::LeftButton);
    EXPECT_FALSE(d->Visible());
    EXPECT_EQ(ui::existing<contactwindow>(), d); // hidden, not closed

    // With the thermodynamics window closed, typing opens nothing.
    w->runMenuHandler("FileCloseWindow", -1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(ui::existing<Thermowindow>(), nullptr);
    type(field, "2");
    EXPECT_EQ(ui::existing<Thermowindow>(), nullptr);
}

TEST_F(ThermoWindow, CloseWindowEndsARun)
{
    type(w->get(ctl::resistance1), "4000");
    start();
    ticks(11);
    ASSERT_TRUE(w->running());
    EXPECT_FALSE(w->runMenuHandler("FileCloseWindow", -1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existing<Thermowindow>(), nullptr);
    QTest::qWait(20);
    // Reopening starts afresh.
    ASSERT_TRUE(ui::openWindow(names::Thermowindow));
    w = ui::existing<Thermowindow>();
    EXPECT_EQ(text(ctl::resistance1), "4");
    EXPECT_FALSE(w->running());
}

TEST_F(ThermoWindow, TheGraphsMidRunShowTheDots)
{
    QTest::mouseClick(w->get(ctl::BevelButton1), Qt::LeftButton); // finite systems
    start();
    ticks(3001);
    stop();
    auto *canvas = w->get(ctl::Canvas2);
    const QImage temperature = canvas->grab().toImage();
    QTest::mouseClick(w->get(ctl::BevelButton3), Qt::LeftButton);
    const QImage entropy = canvas->grab().toImage();
    velmora::test::saveScreenshot(temperature, "thermo_temperature");
    velmora::test::saveScreenshot(entropy, "thermo_entropy");
    if (!qEnvironmentVariableIsEmpty("VELMORA_SCREENSHOTS")) {
        velmora::test::saveScreenshot(w, "thermo_window");
        w->get(ctl::TabPanel1)->SetValue(1);
        velmora::test::saveScreenshot(w, "thermo_table");
        w->get(ctl::TabPanel1)->SetValue(0);
    }
    auto count = [](const QImage &img, QColor c) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == c;
        return n;
    };
    // The pictures hold the dots in their exact colours.
    const QImage &temp = w->temperaturePicture()->image();
    const QImage &ent = w->entropyPicture()->image();
    EXPECT_GT(count(temp, QColor(25, 25, 125)), 50); // A, which started hotter
    EXPECT_GT(count(temp, QColor(59, 120, 59)), 50); // B
    EXPECT_EQ(count(temp, QColor(235, 0, 0)), 0);
    EXPECT_GT(count(ent, QColor(235, 0, 0)), 50);
    EXPECT_EQ(count(ent, QColor(25, 25, 125)), 0);
    // The canvas shows the chosen one.
    EXPECT_NE(temperature, entropy);
    EXPECT_EQ(w->shownPicture(), w->entropyPicture());
}

TEST_F(ThermoWindow, TheHeatingCurveRunsWhenItsSimulationIsChosen)
{
    // The selector offers only the heat exchange; a second row, as code may
    // add it, switches the window to the heating curve.
    auto *selector = w->get(ctl::PopupMenu1);
    selector->AddRow("Heating curve");
    selector->SetListIndex(1);
    EXPECT_EQ(w->get(ctl::PagePanel1)->Value(), 2);
    EXPECT_FALSE(w->get(ctl::Slider1)->Visible());
    ASSERT_EQ(w->get(ctl::PopupMenu6)->ListCount(), 1);
    EXPECT_EQ(w->get(ctl::PopupMenu6)->Text(), "Temperature (K) vs. Heat (Cal)");

    start();
    auto *timer2 = w->get(ctl::Timer2);
    EXPECT_EQ(w->get(ctl::Timer1)->Mode(), ui::Timer::ModeOff);
    EXPECT_EQ(timer2->Mode(), ui::Timer::ModeMultiple);
    ASSERT_TRUE(spin([this] { return w->get(ctl::StaticText28)->Text().startsWith("T: 2"); }));
    // Stop ends this run too.
    stop();
    EXPECT_EQ(timer2->Mode(), ui::Timer::ModeOff);
    EXPECT_TRUE(text(ctl::StaticText27).startsWith("Q: "));
    auto *list = w->get(ctl::ListBox1);
    ASSERT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->Cell(0, 0), "in Kelvin");
    EXPECT_EQ(list->Cell(0, 1), "in Calories");
    EXPECT_EQ(list->Heading(2), "0");
    EXPECT_EQ(w->shownPicture(), w->heatingPicture());
}

// After the default run, inputs with which no step can move the run on: a
// mass so large that a whole row limit of ticks passes 1.3e6 cal (0.0375 ×
// 350 K × 0.1 s a tick), where moving 1e13 g of vapour by one float step at
// 400 K takes 1e13 × 0.497 × 3.05e-5 = 1.5e8 cal, or a time constant beyond
// float's range. (A kilotonne, 1e9 g, would take 15,000 cal a float step:
// it cools, slowly, to the row limit.) The run ends before its first row; the
// read-outs and the graph show the new run's start, not the last run's end,
// and a note says why it ended.
TEST_F(ThermoWindow, ARunThatCannotMoveShowsItsStartAndSaysWhy)
{
    const QString tooSmall = "The run stopped: one time step is too small to change the temperatures.";
    struct Case {
        ui::Ctl<ui::TextField> field;
        const char *typed;
        QString note;
    };
    const Case cases[] = {
        {ctl::systemvolume, "1e13", tooSmall},
        {ctl::systemvolume, "1e30", tooSmall},
        {ctl::EditField3, "1e-30", tooSmall},
        // R·C·m / A = 1e38 × 0.497 × 2 / 0.15 is beyond float's range.
        {ctl::resistance1, "1e38", "The run stopped: the inputs are too large or too small to work with."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        start();
        ASSERT_TRUE(runToEnd());
        ASSERT_EQ(text(ctl::StaticText28), "T = 409.1158 s");
        ASSERT_EQ(text(ctl::StaticText26), "Ta = 50.00999 K");
        // A run that met the bath needs no word.
        EXPECT_EQ(text(ctl::runNote), "");
        if (&c == &cases[0])
            velmora::test::saveScreenshot(w, "thermo_run_finished");

        const QString before = text(c.field);
        type(w->get(c.field), c.typed);
        start();
        ASSERT_TRUE(runToEnd());
        EXPECT_EQ(w->get(ctl::ListBox1)->ListCount(), 0);
        EXPECT_EQ(text(ctl::StaticText28), "T = 0 s");
        EXPECT_EQ(text(ctl::StaticText26), "Ta = 400 K");
        EXPECT_EQ(text(ctl::StaticText27), "Tb = 50 K");
        EXPECT_EQ(text(ctl::runNote), c.note);
        EXPECT_TRUE(w->get(ctl::runNote)->Visible());
        EXPECT_TRUE(boxes.messages().isEmpty());
        // The graph is the new run's, with its grid and no curve.
        EXPECT_EQ(w->shownPicture(), w->temperaturePicture());
        EXPECT_EQ(dotPixels(w->get(ctl::Canvas2)->grab().toImage()), 0);
        // The note stands on the table's tab as well.
        w->get(ctl::TabPanel1)->SetValue(1);
        EXPECT_TRUE(w->get(ctl::runNote)->isVisible());
        w->get(ctl::TabPanel1)->SetValue(0);
        if (&c == &cases[0])
            velmora::test::saveScreenshot(w, "thermo_run_too_small_a_step");
        if (&c == &cases[3])
            velmora::test::saveScreenshot(w, "thermo_run_out_of_range");
        type(w->get(c.field), before);
    }
}

// A run far too slow for the table: A's mass of 1e4 g gives τ ≈ 132,500 s,
// and the table's 1,000,000 rows at 0.1 s end at T ≈ 100958 s with A still
// condensing at 373.15 K, far from the bath. The note says the run did not finish; the next
// Start takes it away.
TEST_F(ThermoWindow, ARunAtTheRowLimitSaysItHasNotReachedTheBath)
{
    type(w->get(ctl::systemvolume), "1e4");
    start();
    ASSERT_TRUE(runToEnd());
    auto *list = w->get(ctl::ListBox1);
    ASSERT_EQ(list->ListCount(), 1'000'000);
    const QStringList last = row(999'999);
    EXPECT_EQ(text(ctl::StaticText28), "T = 100958.3 s");
    EXPECT_EQ(text(ctl::StaticText26), "Ta = 373.15 K");
    EXPECT_EQ(text(ctl::StaticText28), "T = " + last[0] + " s");
    EXPECT_EQ(text(ctl::StaticText26), "Ta = " + last[1] + " K");
    EXPECT_EQ(text(ctl::runNote), "The run stopped at 1,000,000 rows: A has not yet reached the bath's temperature.");
    velmora::test::saveScreenshot(w, "thermo_run_row_limit");

    type(w->get(ctl::systemvolume), "2");
    w->get(ctl::PushButton1)->Push();
    EXPECT_EQ(text(ctl::runNote), "");
    EXPECT_EQ(text(ctl::StaticText26), "Ta = 400 K");
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(text(ctl::runNote), "");
    EXPECT_EQ(text(ctl::StaticText28), "T = 409.1158 s");
}

// An edit during a run that leaves an input no run can use ends the run
// where it stood, and says which input; the read-outs keep the last row.
TEST_F(ThermoWindow, AnEditThatStopsARunSaysWhichInput)
{
    struct Case {
        ui::Ctl<ui::TextField> field;
        const char *typed;
        const char *note;
    };
    const Case cases[] = {
        {ctl::systemvolume, "0", "An edit stopped the run. This must be a positive number:\r\nSystem A: m"},
        {ctl::EditField3, "-1", "An edit stopped the run. This must be a positive number:\r\nContact area"},
        {ctl::systemtemp, "abc", "An edit stopped the run. This must be a positive number:\r\nSystem A: To"},
    };
    type(w->get(ctl::resistance1), "400"); // a slow run
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString before = text(c.field);
        start();
        ticks(51);
        type(w->get(c.field), c.typed);
        ASSERT_TRUE(runToEnd());
        const int rows = w->get(ctl::ListBox1)->ListCount();
        ASSERT_GT(rows, 50);
        const QStringList last = row(rows - 1);
        EXPECT_EQ(text(ctl::StaticText28), "T = " + last[0] + " s");
        EXPECT_EQ(text(ctl::StaticText26), "Ta = " + last[1] + " K");
        EXPECT_EQ(text(ctl::runNote), c.note);
        EXPECT_TRUE(boxes.messages().isEmpty());
        if (&c == &cases[0])
            velmora::test::saveScreenshot(w, "thermo_run_stopped_by_edit");
        type(w->get(c.field), before);
    }
    // A refused Start clears the note with the other results.
    type(w->get(ctl::systemvolume), "0");
    start();
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(text(ctl::runNote), "");
}

// Aluminium, 2 g at 400 K, against water, 10 g at 300 K, 1 s steps. With
// constant capacities they meet at (0.242·2·400 + 10·300)/(0.484 + 10) =
// 304.62 K. Ticked, aluminium's capacity follows Debye's law, 0.242 × D(T/380)
// = 0.231 cal/(g·K) at 400 K, 0.224 at 300 K: A gives off about 2 × 0.227 ×
// 95.6 = 43.4 cal and they meet near 304.4 K. Entropies by hand: B
// 10 × ln(304.36/300) × 4.184 = +0.604 J/K, A about −2 × 0.227 ×
// ln(400/304.37) × 4.184 = −0.519 J/K.
TEST_F(ThermoWindow, AluminiumsVariableCapacityFollowsDebyesLaw)
{
    QTest::mouseClick(w->get(ctl::BevelButton1), Qt::LeftButton); // finite systems
    choose(ctl::PopupMenu2, 1);                                    // Aluminum for A
    type(w->get(ctl::bathtemp), "300");
    w->get(ctl::Slider1)->SetValue(50);

    start();
    ASSERT_TRUE(runToEnd());
    const int constantRows = w->get(ctl::ListBox1)->ListCount();
    QStringList last = row(constantRows - 1);
    EXPECT_NEAR(Val(last[1]), 304.62, 0.03);
    EXPECT_NEAR(Val(last[2]), 304.62, 0.03);

    auto *box = w->get(ctl::varcheck1);
    ASSERT_TRUE(box->Enabled());
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->Value());
    start();
    ASSERT_TRUE(runToEnd());
    const int rows = w->get(ctl::ListBox1)->ListCount();
    last = row(rows - 1);
    EXPECT_NEAR(Val(last[1]), 304.4, 0.05);
    EXPECT_NEAR(Val(last[2]), 304.4, 0.05);
    EXPECT_LT(Val(last[1]), 304.62 - 0.2);
    EXPECT_NEAR(Val(last[3]), -0.519, 0.01);
    EXPECT_NEAR(Val(last[4]), 0.604, 0.01);
    // About as long as with constant capacities, not hundreds of thousands of rows.
    EXPECT_LT(rows, 2 * constantRows);
    EXPECT_EQ(text(ctl::StaticText26), "Ta = " + last[1] + " K");
    EXPECT_EQ(text(ctl::StaticText27), "Tb = " + last[2] + " K");
    velmora::test::saveScreenshot(w, "thermo_debye_aluminium");
}

// Two finite systems through the window, each run to its end at the step
// the slider gives, against hand heat balances:
// - water at 373 K (just below its boiling point, so liquid) and water at
//   283 K, 10 g each: they meet at (373 + 283)/2 = 328 K, the difference
//   falling by 0.15/4 × (1/10 + 1/10) = 0.0075 of itself a second, from 90 K
//   to 0.01 K in ln(9000)/0.0075 ≈ 1,210 s, with 41.84·ln(328/373) =
//   −5.38 J/K and 41.84·ln(328/283) = +6.17 J/K; no condensation heat.
// - ice at 260 K and water at 300 K, 10 g each: the ice warms to 273.15 K
//   with 66.4 cal, the water cools to it with 268.5 cal, and the 202.1 cal
//   left melt 2.53 g: both end at 273.15 K, with 4.184·(5.05·ln(273.15/260)
//   + 202.1/273.15) = +4.14 J/K and 41.84·ln(273.15/300) = −3.92 J/K.
// - aluminium at 4 K with its Debye capacity, 2 g, and water at 300 K, 10 g:
//   0.484·∫ D(T/380) dT from 4 K = 10·(300 − T) at 291.61 K, +2.25 and
//   −1.19 J/K, at either step. Its "R:" typed as 220 makes it "Custom" and
//   the run as slow as that resistance asks, about 6,100 s.
// - a copper block, 200 g from boiling water at 373 K, into 500 g of water
//   at 293 K: Tf = (500·293 + 18.4·373)/518.4 = 295.8395 K, S_A =
//   2092·ln(Tf/293) = +20.176 J/K, S_B = 76.99·ln(Tf/373) = −17.842 J/K; the
//   gap closes at 0.0375·(1/500 + 1/18.4) a second, to 0.01 K in about
//   4,250 s. Near the end a 0.1 s tick moves the water by less than half a
//   float step, and the water keeps that heat until it shows.
TEST_F(ThermoWindow, FiniteRunsEndAtTheHeatBalanceAtEitherStep)
{
    struct Case {
        const char *what;
        int medium, mediumB;
        bool debye;    // A's "Variable Heat Capacitance" ticked
        const char *ta0, *ma, *tb0, *mb;
        const char *r; // A's "R:" typed over the preset, or null
        int slider;    // 50: 1 s, 5: 0.1 s
        double tf, sa, sb;
        double seconds; // about
        const char *shot; // screenshot name, or null
    };
    const Case cases[] = {
        {"water below its boiling point, 1 s", 0, 0, false, "373", "10", "283", "10", nullptr, 50, 328, -5.38, 6.17,
         1210, "thermo_water_below_boiling"},
        {"water below its boiling point, 0.1 s", 0, 0, false, "373", "10", "283", "10", nullptr, 5, 328, -5.38, 6.17,
         1210, nullptr},
        {"ice and water, 1 s", 0, 0, false, "260", "10", "300", "10", nullptr, 50, 273.15, 4.14, -3.92, 2090,
         "thermo_ice_and_water"},
        {"ice and water, 0.1 s", 0, 0, false, "260", "10", "300", "10", nullptr, 5, 273.15, 4.14, -3.92, 2090, nullptr},
        {"copper into water, 1 s", 0, 2, false, "293", "500", "373", "200", nullptr, 50, 295.8395, 20.176, -17.842,
         4250, nullptr},
        {"copper into water, 0.1 s", 0, 2, false, "293", "500", "373", "200", nullptr, 5, 295.8395, 20.176, -17.842,
         4250, "thermo_copper_into_water"},
        {"aluminium at 4 K, 1 s", 1, 0, true, "4", "2", "300", "10", "220", 50, 291.61, 2.25, -1.19, 6100, nullptr},
        {"aluminium at 4 K, 0.1 s", 1, 0, true, "4", "2", "300", "10", "220", 5, 291.61, 2.25, -1.19, 6100, nullptr},
    };
    QTest::mouseClick(w->get(ctl::BevelButton1), Qt::LeftButton); // finite systems
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        choose(ctl::PopupMenu2, c.medium);
        choose(ctl::PopupMenu3, c.mediumB);
        auto *box = w->get(ctl::varcheck1);
        if (box->Value() != c.debye)
            QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(box->Value(), c.debye);
        type(w->get(ctl::systemtemp), c.ta0);
        type(w->get(ctl::systemvolume), c.ma);
        type(w->get(ctl::bathtemp), c.tb0);
        type(w->get(ctl::bathvolume), c.mb);
        if (c.r) {
            type(w->get(ctl::resistance1), c.r);
            ASSERT_EQ(w->get(ctl::PopupMenu2)->Text(), "Custom");
            ASSERT_EQ(w->debye1, 380.0f);
        }
        w->get(ctl::Slider1)->SetValue(c.slider);
        start();
        ASSERT_TRUE(runToEnd());
        const int rows = w->get(ctl::ListBox1)->ListCount();
        ASSERT_GT(rows, 100);
        const QStringList last = row(rows - 1);
        // Where float can no longer move a body at 0.1 s steps, the heat it
        // cannot show yet waits in reserve: every run meets, with no note.
        EXPECT_EQ(text(ctl::runNote), "");
        EXPECT_NEAR(Val(last[1]), c.tf, 0.02);
        EXPECT_NEAR(Val(last[2]), c.tf, 0.02);
        EXPECT_NEAR(Val(last[3]), c.sa, 0.01);
        EXPECT_NEAR(Val(last[4]), c.sb, 0.01);
        EXPECT_NEAR(Val(last[0]), c.seconds, 0.05 * c.seconds);
        EXPECT_EQ(text(ctl::StaticText26), "Ta = " + last[1] + " K");
        EXPECT_EQ(text(ctl::StaticText27), "Tb = " + last[2] + " K");
        EXPECT_EQ(text(ctl::StaticText28), "T = " + last[0] + " s");
        if (c.shot)
            velmora::test::saveScreenshot(w, c.shot);
    }
}

// The bath's "To:" typed anew during a run turns the heat back, and the
// body passes on each plateau what it passed there the other way:
// - the default run, its bath raised to 400 K at 300 s with A ice at
//   50.58 K: the ice warms to 273.15 K in 26.9·ln(349.42/126.85) = 27 s and
//   melts back its 159.7 cal in 159.7/(0.0375·126.85) = 34 s (so at 340 s
//   it is still melting), warms as water to 373.15 K by about 444 s (at
//   420 s it is liquid), boils back its 1,196.3 cal in 1,188 s and ends
//   vapour at 400 K, as it started: S_A = 4.184·2·0.497·ln(399.99/400) ≈
//   −0.0001 J/K.
// - water at 300 K in a 250 K bath, raised back to 300 K at 45 s with 3.4
//   cal frozen: it melts back those 3.4 cal in 3.4 s and warms, at 60 s
//   to 300 − 26.85·e^(−11.6/53.3) = 278.4 K and at 100 s to 289.8 K, on to
//   300 K with S_A ≈ 0.
TEST_F(ThermoWindow, ABathRaisedMidRunTakesBackThePlateausLatentHeat)
{
    struct Probe {
        double time, low, high; // s; K
    };
    struct Case {
        const char *what;
        const char *ta0, *bath;
        double editAt;
        const char *typed;
        Probe probes[2];
    };
    const Case cases[] = {
        {"the default run", "400", "50", 300, "400", {{340, 273.15, 273.15}, {420, 300, 373}}},
        {"freezing water", "300", "250", 45, "300", {{60, 275, 299}, {100, 285, 295}}},
    };
    for (const Case &c : cases) {
        for (const int slider : {5, 50}) {
            const double dt = slider / 50.0;
            SCOPED_TRACE(std::string(c.what) + (slider == 5 ? ", 0.1 s" : ", 1 s"));
            type(w->get(ctl::systemtemp), c.ta0);
            type(w->get(ctl::bathtemp), c.bath);
            w->get(ctl::Slider1)->SetValue(slider);
            start();
            ticks(std::size_t(std::lround(c.editAt / dt)));
            ASSERT_TRUE(w->running());
            type(w->get(ctl::bathtemp), c.typed);
            ASSERT_TRUE(runToEnd());
            EXPECT_EQ(text(ctl::runNote), "");
            for (const Probe &p : c.probes) {
                const double ta = Val(row(int(std::lround(p.time / dt)) - 1)[1]);
                EXPECT_GE(ta, p.low) << p.time << " s";
                EXPECT_LE(ta, p.high) << p.time << " s";
            }
            const QStringList last = row(w->get(ctl::ListBox1)->ListCount() - 1);
            EXPECT_NEAR(Val(last[1]), Val(c.typed), 0.01);
            EXPECT_EQ(text(ctl::StaticText26), "Ta = " + last[1] + " K");
            EXPECT_EQ(text(ctl::entropydisplay1), "S = " + last[3] + " J/K");
            EXPECT_NEAR(Val(last[3]), 0, 0.01);
            if (slider == 5 && c.editAt == 300)
                velmora::test::saveScreenshot(w, "thermo_bath_raised");
        }
    }
}

// Water at 400 K against the bath at 300 K, 1 s steps. The contact passes
// 0.15/4 × 73.15 ≈ 2.74 cal/s whether A cools or is held, so condensing 2 g
// takes 2 × 598.139 / 2.74 ≈ 436 s from the step that lands A on 373.15 K,
// at 9 s (it reaches the point after 8.3 s); 20 g takes ten times as long,
// from 83 s on (82.9 s).
TEST_F(ThermoWindow, APlateauLastsAsLongAsItsLatentHeatTakes)
{
    type(w->get(ctl::bathtemp), "300");
    w->get(ctl::Slider1)->SetValue(50);
    struct Case {
        const char *mass;
        double from, length; // s
    };
    const Case cases[] = {{"2", 9, 436}, {"20", 83, 4360}};
    double lengths[2] = {};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mass);
        type(w->get(ctl::systemvolume), c.mass);
        start();
        ASSERT_TRUE(runToEnd());
        const int rows = w->get(ctl::ListBox1)->ListCount();
        // The rows at which A was held near its boiling point.
        double from = -1, to = -1;
        QString was = row(0)[1];
        for (int r = 1; r < rows; ++r) {
            const QStringList now = row(r);
            if (now[1] == was && std::abs(Val(now[1]) - 373.15) < 1) {
                if (from < 0)
                    from = Val(row(r - 1)[0]);
                to = Val(now[0]);
            }
            was = now[1];
        }
        EXPECT_NEAR(from, c.from, 0.02 * c.from);
        EXPECT_NEAR(to - from, c.length, 0.02 * c.length);
        lengths[&c - cases] = to - from;
        // After the plateau the water cools on to the bath.
        EXPECT_LT(std::abs(Val(row(rows - 1)[1]) - 300), 0.01);
    }
    EXPECT_NEAR(lengths[1] / lengths[0], 10, 0.1);
}

// A box disabled by choosing Water keeps its tick but is not in force: the
// run is the Water run to the digit (10 ticks in, A is at about 387.0 K;
// it meets the bath at 50.00999 K after 409.1 s). The same box enabled again,
// by "Custom" with Lead's Debye temperature, does change the run.
TEST_F(ThermoWindow, ADisabledVariableCapacityBoxIsNotInForce)
{
    auto table = [this] {
        QList<QStringList> rows;
        for (int r = 0; r < w->get(ctl::ListBox1)->ListCount(); ++r)
            rows << row(r);
        return rows;
    };
    start();
    ASSERT_TRUE(runToEnd());
    const QList<QStringList> water = table();
    ASSERT_EQ(water.size(), 4091);
    EXPECT_NEAR(Val(water[9][1]), 387.0, 0.05);
    EXPECT_EQ(water.back()[1], "50.00999");

    choose(ctl::PopupMenu2, 3); // Lead
    auto *box = w->get(ctl::varcheck1);
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->Value());
    choose(ctl::PopupMenu2, 0); // Water again
    ASSERT_FALSE(box->Enabled());
    ASSERT_TRUE(box->Value());
    start();
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(table(), water);
    EXPECT_EQ(text(ctl::StaticText26), "Ta = 50.00999 K");

    // Enabled, the ice below 273.15 K follows Debye's law with Θ = 86 K.
    choose(ctl::PopupMenu2, 4); // Custom: Water's values stay
    ASSERT_TRUE(box->Enabled());
    start();
    ASSERT_TRUE(runToEnd());
    const QList<QStringList> debye = table();
    EXPECT_NE(debye, water);
    EXPECT_EQ(debye[9], water[9]); // the vapour's capacity is not the solid's
}

// 100 kg of water at 300 K with 1 g of copper at 350 K through 1e-4 m², 1 s
// steps. A float step of the water at 300 K is worth 3 cal, of the copper
// 3e-6 cal, and a tick passes 2.5e-5 cal a kelvin: the water shows nothing
// of a tick for most of the run while the copper still moves. They meet at
// (1e5·300 + 0.092·350)/(1e5 + 0.092) = 300.000046 K, the gap closing at
// 2.5e-5·(1e-5 + 1/0.092) = 2.7174e-4 a second, to 0.01 K after
// ln(5000)/2.7174e-4 = 31,343 s, with S_A = 4.184·1e5·ln(Tf/300) =
// +0.0642 J/K and S_B = 4.184·0.092·ln(Tf/350) = −0.0593 J/K.
TEST_F(ThermoWindow, AHeavyBodyAgainstALightOneGoesOnToTheBalance)
{
    QTest::mouseClick(w->get(ctl::BevelButton1), Qt::LeftButton); // finite systems
    choose(ctl::PopupMenu3, 2);                                    // Copper for B
    type(w->get(ctl::systemtemp), "300");
    type(w->get(ctl::systemvolume), "100000");
    type(w->get(ctl::bathtemp), "350");
    type(w->get(ctl::bathvolume), "1");
    type(w->get(ctl::EditField3), "0.0001");
    w->get(ctl::Slider1)->SetValue(50);
    start();
    ASSERT_TRUE(runToEnd());
    const int rows = w->get(ctl::ListBox1)->ListCount();
    EXPECT_NEAR(rows, 31343, 0.01 * 31343);
    const QStringList last = row(rows - 1);
    EXPECT_EQ(text(ctl::runNote), "");
    EXPECT_EQ(last[1], "300.0001"); // 300.000046 to the float step
    EXPECT_NEAR(Val(last[2]), 300.000046, 0.01);
    EXPECT_NEAR(Val(last[3]), 0.0642, 0.01);
    EXPECT_NEAR(Val(last[4]), -0.0593, 0.01);
    EXPECT_EQ(text(ctl::StaticText28), "T = " + last[0] + " s");
    EXPECT_EQ(text(ctl::StaticText26), "Ta = 300.0001 K");
    EXPECT_EQ(text(ctl::StaticText27), "Tb = " + last[2] + " K");
    velmora::test::saveScreenshot(w, "thermo_heavy_water_light_copper");
}

// With its R of 1/385, 2 g of copper through 0.15 m² has a time constant of
// 0.0025974·0.092·2/0.15 = 0.0032 s, far below a tick: the first tick
// brings it to its partner, and no further.
// - Against the default bath at 50 K: 4.184·0.184·ln(50/400) = −1.6009 J/K;
//   the bath takes in 0.184·350 = 64.4 cal at 50 K, +5.3890 J/K.
// - Against 10 g of ice at 50 K: (0.184·400 + 5.05·50)/5.234 = 62.30417 K,
//   4.184·0.184·ln(Tf/400) = −1.4315 J/K, 4.184·5.05·ln(Tf/50) = +4.6485 J/K.
// The preset's R shows whole in its field.
TEST_F(ThermoWindow, CopperMeetsTheBathOrWaterInOneTick)
{
    struct Case {
        const char *what;
        bool finite;
        int slider;
        const char *time;
        double tf, sa, sb; // K, J/K
        const char *shot;
    };
    const Case cases[] = {
        {"the bath, 0.1 s", false, 5, "0.1", 50, -1.6009, 5.3890, "thermo_copper_into_the_bath"},
        {"the bath, 1 s", false, 50, "1", 50, -1.6009, 5.3890, nullptr},
        {"water, 0.1 s", true, 5, "0.1", 62.30417, -1.4315, 4.6485, "thermo_copper_against_ice"},
        {"water, 1 s", true, 50, "1", 62.30417, -1.4315, 4.6485, nullptr},
    };
    choose(ctl::PopupMenu2, 2); // Copper for A
    auto *r = w->get(ctl::resistance1);
    ASSERT_EQ(r->Text(), "0.0025974");
    EXPECT_LT(r->fontMetrics().horizontalAdvance(r->Text()), r->width() - 8);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if ((w->get(ctl::PopupMenu5)->ListIndex() == 1) != c.finite)
            QTest::mouseClick(w->get(c.finite ? ctl::BevelButton1 : ctl::BevelButton2), Qt::LeftButton);
        ASSERT_EQ(text(ctl::bath2), c.finite ? "System B" : "Heat Bath");
        w->get(ctl::Slider1)->SetValue(c.slider);
        start();
        ASSERT_TRUE(runToEnd());
        ASSERT_EQ(w->get(ctl::ListBox1)->ListCount(), 1);
        const QStringList last = row(0);
        EXPECT_EQ(last[0], c.time);
        EXPECT_NEAR(Val(last[1]), c.tf, 1e-4);
        EXPECT_EQ(last[2], last[1]);
        EXPECT_NEAR(Val(last[3]), c.sa, 0.001);
        EXPECT_NEAR(Val(last[4]), c.sb, 0.001);
        EXPECT_EQ(text(ctl::StaticText28), "T = " + last[0] + " s");
        EXPECT_EQ(text(ctl::StaticText26), "Ta = " + last[1] + " K");
        EXPECT_EQ(text(ctl::StaticText27), "Tb = " + last[2] + " K");
        EXPECT_EQ(text(ctl::runNote), "");
        if (c.shot)
            velmora::test::saveScreenshot(w, c.shot);
    }
}

// A heavy A passes the contact's heat, not whole float steps of its own
// temperature (one of 100 kg of water at 300 K is worth 3 cal).
// - 10 g of ice at 273.15 K in a 100 kg tank of water at 300 K through
//   2.5 m²: the contact passes (2.5/4)·26.85 = 16.78 cal/s, so melting
//   798.5 cal takes 47.6 s, and the water closes its last 26.84 K to
//   0.01 K in (10/0.625)·ln(2,684) = 126.3 s more: 173.9 s in all.
// - 1 g of copper at 350 K against 100 kg of aluminium at 300 K through
//   0.15 m² meets it in one tick at (24200·300 + 0.092·350)/24200.092 =
//   300.00019 K, having passed 0.092·49.99981 = 4.600 cal: S_A =
//   4.184·24200·ln(Tf/300) = +0.06415 J/K, S_B = 4.184·0.092·ln(Tf/350) =
//   −0.05934 J/K.
TEST_F(ThermoWindow, AHeavyAPassesTheContactsHeat)
{
    QTest::mouseClick(w->get(ctl::BevelButton1), Qt::LeftButton); // finite systems
    type(w->get(ctl::systemtemp), "300");
    type(w->get(ctl::systemvolume), "100000");
    type(w->get(ctl::bathtemp), "273.15");
    type(w->get(ctl::bathvolume), "10");
    type(w->get(ctl::EditField3), "2.5");
    w->get(ctl::Slider1)->SetValue(5);
    start();
    ASSERT_TRUE(runToEnd());
    const int rows = w->get(ctl::ListBox1)->ListCount();
    int melting = 0;
    for (int r = 0; r < rows; ++r)
        melting += row(r)[2] == "273.15";
    EXPECT_NEAR(melting * 0.1, 47.6, 0.02 * 47.6);
    const QStringList last = row(rows - 1);
    EXPECT_NEAR(Val(last[0]), 173.9, 0.01 * 173.9);
    EXPECT_EQ(text(ctl::StaticText28), "T = " + last[0] + " s");
    EXPECT_NEAR(Val(last[1]), 299.9893, 0.001);
    EXPECT_LE(std::abs(Val(last[2]) - Val(last[1])), 0.01);
    EXPECT_EQ(text(ctl::runNote), "");
    velmora::test::saveScreenshot(w, "thermo_ice_in_a_tank");

    choose(ctl::PopupMenu2, 1); // Aluminum for A
    choose(ctl::PopupMenu3, 2); // Copper for B
    type(w->get(ctl::systemvolume), "100000");
    type(w->get(ctl::bathtemp), "350");
    type(w->get(ctl::bathvolume), "1");
    type(w->get(ctl::EditField3), "0.15");
    start();
    ASSERT_TRUE(runToEnd());
    ASSERT_EQ(w->get(ctl::ListBox1)->ListCount(), 1);
    const QStringList met = row(0);
    EXPECT_EQ(met[0], "0.1");
    EXPECT_EQ(met[1], "300.0002");
    EXPECT_EQ(met[2], "300.0002");
    EXPECT_NEAR(Val(met[3]), 0.06415, 0.00001);
    EXPECT_NEAR(Val(met[4]), -0.05934, 0.00001);
    EXPECT_EQ(text(ctl::StaticText26), "Ta = 300.0002 K");
    EXPECT_EQ(text(ctl::StaticText27), "Tb = 300.0002 K");
    EXPECT_EQ(text(ctl::runNote), "");
    velmora::test::saveScreenshot(w, "thermo_copper_meets_heavy_aluminium");
}

// A litre of water at 300 K in a bath typed to 330 K warms through the
// default 0.15 m² with τ = 4·1,000/0.15 = 26,667 s, a few float steps a tick.
// After 10,000 ticks of 0.1 s it stands at 330 − 30·e^(−1,000/26,667) =
// 301.1042 K, S_A = 4.184·1,000·ln(301.1042/300) = +15.371 J/K and the
// bath's −4.184·1,000·1.1042/330 = −14.000 J/K. At the slider's left end,
// 0.02 s, row 37,500 (750 s) reads 330 − 30·e^(−750/26,667) = 300.832 K, and
// A passes 301 K at 26,667·ln(30/29) = 904 s.
TEST_F(ThermoWindow, AHeavyBodyInTheBathWarmsAtTheContactsPace)
{
    type(w->get(ctl::systemtemp), "300");
    type(w->get(ctl::systemvolume), "1000");
    type(w->get(ctl::bathtemp), "330");
    ASSERT_EQ(text(ctl::EditField3), "0.15");
    start();
    ticks(10'000);
    ASSERT_TRUE(w->running());
    ASSERT_EQ(w->get(ctl::ListBox1)->ListCount(), 10'000);
    const QStringList r = row(9'999);
    EXPECT_EQ(r[0], "999.9029");
    EXPECT_EQ(r[1], "301.1042");
    EXPECT_EQ(r[2], "330");
    EXPECT_NEAR(Val(r[3]), 15.371, 0.01);
    EXPECT_NEAR(Val(r[4]), -14.000, 0.01);
    EXPECT_EQ(text(ctl::StaticText26), "Ta = 301.1042 K");
    EXPECT_EQ(text(ctl::StaticText28), "T = 999.9029 s");
    velmora::test::saveScreenshot(w, "thermo_litre_in_the_bath");
    stop();

    w->get(ctl::Slider1)->SetValue(1);
    ASSERT_EQ(w->get(ctl::StaticText33)->Text(), "( .02 s )");
    start();
    ticks(50'000);
    const QStringList at750 = row(37'499);
    EXPECT_NEAR(Val(at750[0]), 750, 0.2);
    EXPECT_NEAR(Val(at750[1]), 300.832, 0.0005);
    const int rows = w->get(ctl::ListBox1)->ListCount();
    ASSERT_EQ(rows, 50'000);
    int first = 0;
    while (first < rows - 1 && Val(row(first)[1]) < 301)
        ++first;
    EXPECT_NEAR(Val(row(first)[0]), 904, 0.005 * 904);
}
