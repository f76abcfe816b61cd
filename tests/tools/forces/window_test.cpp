// The force diagram window driven as a user would: picking scenarios on the
// toolbar, typing into the rows, switching friction, sweeping a row with the
// Dynamic Range slider and the Select menu, and the help icons.

#include "tools/forces/window/fbdsim.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "tools/forces/engine/scenarios.h"
#include "tests/support/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::forces;
namespace ctl = velmora::forces::fbdsim_ctl;

namespace {

QString q(const char *s)
{
    return QString::fromUtf8(s);
}
QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

class ForceWindow : public ::testing::Test {
protected:
    desktop::Recorder boxes;
    fbdsim *w = nullptr;

    void SetUp() override { open(); }

    // Rows take the focus (and so the sweep) only in the active window.
    void open()
    {
        w = &ui::implicit<fbdsim>();
        w->Show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    void TearDown() override
    {
        if (auto *f = ui::existing<fbdsim>())
            f->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ui::TextField *field(int r) const { return w->get(ctl::field, r); }
    QString label(const ui::Ctl<ui::Label> &h) const { return w->get(h)->Text(); }
    QString accel() const { return label(ctl::accelText); }
    QString sub(int i) const
    {
        const ui::Ctl<ui::Label> subs[] = {ctl::subCalcText1, ctl::subCalcText2, ctl::subCalcText3};
        return label(subs[i]);
    }
    QStringList equations() const
    {
        return {label(ctl::m1fx), label(ctl::m1fy), label(ctl::m2fx), label(ctl::m2fy)};
    }
    QStringList expectedEquations(int selection, bool friction) const
    {
        QStringList out;
        for (std::string_view line : equationLines(*scenarioFor(selection), friction))
            out << q(line);
        return out;
    }
    int rowsShown() const
    {
        int n = 0;
        for (int r = 0; r < 7; ++r)
            n += field(r)->Visible() ? 1 : 0;
        return n;
    }
    bool accelIsWarning() const
    {
        const ui::Label *a = w->get(ctl::accelText);
        return a->font().pixelSize() == 14 && a->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
    }
    bool accelIsResult() const
    {
        const ui::Label *a = w->get(ctl::accelText);
        return a->font().pixelSize() == 20 && a->palette().color(QPalette::WindowText) == QColor(0, 0, 0);
    }

    bool subIsWarning(int i) const
    {
        const ui::Ctl<ui::Label> subs[] = {ctl::subCalcText1, ctl::subCalcText2, ctl::subCalcText3};
        const ui::Label *l = w->get(subs[i]);
        return l->font().pixelSize() == 14 && l->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
    }
    bool subIsPlain(int i) const
    {
        const ui::Ctl<ui::Label> subs[] = {ctl::subCalcText1, ctl::subCalcText2, ctl::subCalcText3};
        const ui::Label *l = w->get(subs[i]);
        return l->font().pixelSize() == 13 && l->palette().color(QPalette::WindowText) == QColor(0, 0, 0);
    }

    void pick(const char *caption) { w->get(ctl::fbdToolbar1)->Press(q(caption)); }

    // Replaces the row's text keystroke by keystroke, as typing over a selection does.
    void type(int r, const QString &text)
    {
        clickRow(r);
        field(r)->selectAll();
        QTest::keyClicks(field(r), text);
    }
    void clickRow(int r) { QTest::mouseClick(field(r), Qt::LeftButton, {}, QPoint(10, 10)); }
    void setFriction(bool on)
    {
        if (w->get(ctl::frictionCheckbox)->Value() != on)
            QTest::mouseClick(w->get(ctl::frictionCheckbox), Qt::LeftButton, {}, QPoint(8, 10));
        ASSERT_EQ(w->get(ctl::frictionCheckbox)->Value(), on);
    }
    void menu(const char *item) { ui::dispatcher().run(q(item), -1, w); }
};

} // namespace

TEST_F(ForceWindow, OpensOnScenarioAWithFrictionOn)
{
    EXPECT_EQ(w->Title(), "Free Body Diagram Situations");
    EXPECT_EQ(w->Width(), 1026);
    EXPECT_EQ(w->Height(), 569);
    EXPECT_EQ(w->forceSelection, 1);
    EXPECT_EQ(label(ctl::NameDisplay), "Block pulled along with a tension");
    EXPECT_TRUE(w->get(ctl::frictionCheckbox)->Value());
    EXPECT_EQ(rowsShown(), 6);
    EXPECT_FALSE(w->get(ctl::OvalSelection, 6)->Visible());
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(field(r)->Text(), "0") << r;
    EXPECT_EQ(field(5)->Text(), "9.8");
    EXPECT_EQ(w->get(ctl::variableName, 2)->Text(), q("φ ="));
    EXPECT_EQ(w->get(ctl::unitName, 5)->Text(), q("m/s²"));
    EXPECT_EQ(w->forceDiagramName, "fbd_simA");
    EXPECT_EQ(equations(), expectedEquations(1, true));
    // 0/0: no acceleration, and both limits .00.
    EXPECT_EQ(accel(), "Not enough tension to cause an acceleration");
    EXPECT_TRUE(accelIsWarning());
    EXPECT_EQ(sub(0), "Min Tension to overcome static friction: .00 N");
    EXPECT_EQ(sub(1), "Min Tension to move at a constant speed: .00 N");
    EXPECT_EQ(sub(2), "");
    // The sweep box names the row it sweeps, m₁, from the start.
    EXPECT_EQ(w->get(ctl::RangeBox)->Caption(), q("Dynamic Range of m₁ ="));
    EXPECT_EQ(label(ctl::unitStart), "kg");
    EXPECT_EQ(label(ctl::unitEnd), "kg");
    EXPECT_EQ(label(ctl::incText), q("∆ = 1"));
    EXPECT_EQ(w->get(ctl::OvalSelection, 0)->FillColor(), ui::rgb(15, 127, 255));
}

TEST_F(ForceWindow, TypingSolvesAndFrictionSwitchesTextsAndPicture)
{
    type(0, "2");
    type(1, "9.8");
    type(3, "0.5");
    type(4, "0.6");
    EXPECT_EQ(accel(), q("a = .00m/s²"));
    EXPECT_TRUE(accelIsResult()) << "a warning gives way to a result";
    EXPECT_EQ(sub(0), "Min Tension to overcome static friction: 11.76 N");
    EXPECT_EQ(sub(1), "Min Tension to move at a constant speed: 9.80 N");

    setFriction(false);
    EXPECT_EQ(accel(), q("a = 4.90m/s²"));
    EXPECT_EQ(sub(0), "Min Tension to overcome static friction: 11.76 N");
    EXPECT_EQ(sub(1), "Min Tension to move at a constant speed: .00 N");
    EXPECT_EQ(w->forceDiagramName, "fbd_simA_alt");
    EXPECT_EQ(equations(), expectedEquations(1, false));
    EXPECT_EQ(field(3)->Text(), "0.5") << "the coefficient keeps its text";

    setFriction(true);
    EXPECT_EQ(w->forceDiagramName, "fbd_simA");
    EXPECT_EQ(accel(), q("a = .00m/s²"));

    // Not a number reads 0.
    type(1, "abc");
    EXPECT_EQ(accel(), "Not enough tension to cause an acceleration");
    EXPECT_TRUE(accelIsWarning());
}

TEST_F(ForceWindow, EveryScenarioSetsItselfUp)
{
    for (const Scenario &s : scenarios()) {
        pick(std::string(s.caption).c_str());
        SCOPED_TRACE(std::string(s.caption));
        EXPECT_EQ(w->forceSelection, s.selection);
        EXPECT_EQ(label(ctl::NameDisplay), q(s.name));
        EXPECT_EQ(rowsShown(), s.rowsShown);
        for (int r = 0; r < s.rowsShown; ++r) {
            EXPECT_EQ(w->get(ctl::variableName, r)->Text(), q(s.rows[size_t(r)].label));
            EXPECT_EQ(w->get(ctl::unitName, r)->Text(), q(s.rows[size_t(r)].unit));
            EXPECT_EQ(field(r)->Text(), r == s.gRow ? "9.8" : "0");
        }
        EXPECT_EQ(w->forceDiagramName, std::string(s.picture));
        EXPECT_EQ(equations(), expectedEquations(s.selection, true));
        EXPECT_FALSE(accel().isEmpty());
    }
}

TEST_F(ForceWindow, WorkedValuesThroughTheRows)
{
    struct {
        const char *caption;
        std::vector<const char *> rows; // from row 0; nullptr keeps the row
        bool friction;
        const char *accel;
        const char *sub1;
    } cases[] = {
        {"B", {"30", nullptr, "0.3", "0.5"}, false, "a = 4.90m/s²", "Min Angle to overcome static friction > 26.57º"},
        {"C", {"2", "30", "0", "0"}, false, "a = 4.90m/s²", ""},
        {"D", {"0", "30", "10"}, true, "a = -- m/s²", ""},
        {"E", {"2", "1", nullptr, "0.5"}, false, "a = 3.27 m/s²\rT = 6.53 N",
         "Min coefficient of friction for system to remain at rest: .50"},
        {"E", {"2", "1", nullptr, "0.5"}, true, "a = .00 m/s²\rT = 9.80 N",
         "Min coefficient of friction for system to remain at rest: .50"},
        {"F", {"2", "30", "2"}, false, "a = 2.45m/s²\rT = 14.70 N", "Min static friction for system to remain at rest > .58"},
        // m1 would slide down the ramp: holding it takes µs of at least 0.9 / 1.732.
        {"F", {"2", "30", "0.1", nullptr, "0.2", "0.3"}, true, "M₂ is too small to overcome the friction or gravity of m₁",
         "Min static friction for system to remain at rest > .52"},
        {"G", {"4", "30", "1"}, false, "a = 1.96m/s²\rT = 11.76 N", ""},
        {"H", {"1", "30", "2", "60"}, false, "a = -4.02m/s²\rT = 8.92 N", ""},
        {"I", {"2", "30", "2", "30"}, false, "a = .00m/s²\rT = 9.80 N", ""},
        {"J", {"3", "2"}, true, "a = 1.96m/s²\rT = 23.52 N", "Tension between m₁ and m₂:  T = 23.52 N"},
        {"K", {"3", "2"}, true, "Mass two must be larger than mass one", "Tension between m₁ and m₂:  T = 23.52 N"},
        {"L", {"2", "30"}, true, "a = 5.20m/s²\rT = 30.00 N", ""},
        {"M", {"1", "30", "60"}, false, "T₁ = 4.90N\rT₂ =8.49 N", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        setFriction(c.friction);
        pick(c.caption);
        for (size_t r = 0; r < c.rows.size(); ++r)
            if (c.rows[r])
                type(int(r), q(c.rows[r]));
        EXPECT_EQ(accel(), q(c.accel));
        EXPECT_EQ(sub(0), q(c.sub1));
    }
}

// One block far heavier than the other, friction on: the rope's tension is
// the lighter block's, m1·(a + µk·g) = 2·(9.8 + 1.96) in E, where the heavy
// block's m2·g − m2·a left 22.00, 32.00 and .00 N. The heavy mass is typed
// last, over the rows of the worked example.
TEST_F(ForceWindow, ARopeBesideAHeavyMassKeepsItsTension)
{
    struct {
        const char *caption;
        std::vector<const char *> rows; // from row 0; nullptr keeps the row
        int heavyRow;
        std::vector<const char *> heavy;
        const char *accel;
    } cases[] = {
        {"E", {"2", nullptr, nullptr, ".2", ".3"}, 1, {"3000000", "30000000", "300000000"},
         "a = 9.80 m/s²\rT = 23.52 N"},
        {"F", {"2", "30", nullptr, nullptr, ".2"}, 2, {"3000000", "30000000", "300000000"},
         "a = 9.80m/s²\rT = 32.79 N"},
        {"H", {nullptr, "60", "1", "30", nullptr, ".1"}, 0, {"5000000", "50000000", "500000000"},
         "a = 8.00m/s²\rT = 13.75 N"},
        {"I", {nullptr, "30", "5", "60", nullptr, ".1"}, 0, {"10000000"}, "a = -5.75m/s²\rT = 68.73 N"},
    };
    setFriction(true);
    for (const auto &c : cases) {
        pick(c.caption);
        for (size_t r = 0; r < c.rows.size(); ++r)
            if (c.rows[r])
                type(int(r), q(c.rows[r]));
        for (const char *heavy : c.heavy) {
            SCOPED_TRACE(std::string(c.caption) + " " + heavy);
            type(c.heavyRow, q(heavy));
            EXPECT_EQ(accel(), q(c.accel));
            EXPECT_TRUE(accelIsResult());
        }
        if (std::string(c.caption) == "E")
            velmora::test::saveScreenshot(w, "fbdsim_E_heavy_mass_two");
    }
    // J: the tension line beside the warning, 2·m1·m2·g / (m1 + m2) → 39.20 N.
    pick("J");
    type(0, "2");
    type(1, "300000000");
    EXPECT_EQ(accel(), q("Mass one must be larger than mass two"));
    EXPECT_EQ(sub(0), q("Tension between m₁ and m₂:  T = 39.20 N"));
}

// C and D rope a block along a ramp: the y-line balances the weight's
// normal component, N = m₁g·cosθ − T·sinφ, the N the x-line and a use.
// C: N = 19.6·cos 30 − 5·sin 20 = 16.97 − 1.71 = 15.26 N,
//    a = (9.80 − 4.70 − 0.2·15.26) / 2 = 1.02 m/s².
// D: N = 16.97 − 15·sin 20 = 11.84 N, a = (14.10 − 9.80 − 0.2·11.84) / 2 = .96,
//    and without friction (14.10 − 9.80) / 2 = 2.15 (C: (9.80 − 4.70) / 2 = 2.55).
TEST_F(ForceWindow, RopedAlongARampTheYLineHoldsTheNormalComponent)
{
    const QString yLine = q("m₁:    ΣFy = N + T·sinφ - m₁g·cosθ = 0");
    struct {
        const char *caption;
        const char *tension;
        bool friction;
        const char *xLine, *accel;
    } cases[] = {
        {"C", "5", true, "m₁:    ΣFx = m₁g·sinθ - T·cosφ - µ(m₁g·cosθ - T·sinφ) = m₁a", "a = 1.02m/s²"},
        {"C", "5", false, "m₁:    ΣFx = m₁g·sinθ - T·cosφ = m₁a", "a = 2.55m/s²"},
        {"D", "15", true, "m₁:    ΣFx = T·cosφ - m₁g·sinθ - µ(m₁g·cosθ - T·sinφ) = m₁a", "a = .96m/s²"},
        {"D", "15", false, "m₁:    ΣFx = T·cosφ - m₁g·sinθ = m₁a", "a = 2.15m/s²"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.caption << (c.friction ? " with friction" : " without friction"));
        setFriction(c.friction);
        pick(c.caption);
        const char *rows[] = {"2", "30", c.tension, "20", nullptr, "0.2", "0.3"};
        for (int r = 0; r < 7; ++r)
            if (rows[r])
                type(r, q(rows[r]));
        EXPECT_EQ(label(ctl::m1fx), q(c.xLine));
        EXPECT_EQ(label(ctl::m1fy), yLine);
        EXPECT_EQ(accel(), q(c.accel));
        const ui::Label *y = w->get(ctl::m1fy);
        EXPECT_EQ(y->shownText(), y->text()) << "the line is shown whole";
    }
    pick("C");
    setFriction(true);
    velmora::test::saveScreenshot(w, "fbdsim_C_ramp_normal");
}

TEST_F(ForceWindow, ValuesComeBackPerScenarioExceptG)
{
    type(0, "2.50");
    type(5, "5");
    pick("B");
    EXPECT_EQ(field(0)->Text(), "0") << "B's first row is its own";
    type(0, "30");
    pick("A");
    EXPECT_EQ(field(0)->Text(), "2.5");
    EXPECT_EQ(field(5)->Text(), "9.8") << "the set-up writes g again";
    pick("B");
    EXPECT_EQ(field(0)->Text(), "30");
    // Scenarios without secondary lines keep them empty.
    pick("C");
    type(0, "3");
    EXPECT_EQ(sub(0), "");
    EXPECT_EQ(sub(2), "");

    // Closing forgets everything.
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open();
    EXPECT_EQ(w->forceSelection, 1);
    EXPECT_EQ(field(0)->Text(), "0");
}

TEST_F(ForceWindow, FrictionOffShowsTheOtherLinesOnEverySwitch)
{
    setFriction(false);
    for (const char *c : {"D", "J", "K", "L"}) {
        pick(c);
        const int sel = scenarioForCaption(c)->selection;
        EXPECT_EQ(equations(), expectedEquations(sel, false)) << c;
    }
    // L keeps its picture when the switch changes; J and K have one either way.
    setFriction(true);
    EXPECT_EQ(w->forceDiagramName, "fbd_simL");
    pick("J");
    setFriction(false);
    EXPECT_EQ(w->forceDiagramName, "fbd_simJ");
    // D's set-up picture is the friction one whatever the switch says.
    pick("D");
    EXPECT_EQ(w->forceDiagramName, "fbd_simD");
    setFriction(true);
    setFriction(false);
    EXPECT_EQ(w->forceDiagramName, "fbd_simD_alt");
}

TEST_F(ForceWindow, DynamicRangeSweepsTheFocusedRow)
{
    clickRow(5); // g
    EXPECT_EQ(w->fieldSelection, 5);
    EXPECT_EQ(w->get(ctl::OvalSelection, 5)->FillColor(), ui::rgb(15, 127, 255));
    EXPECT_EQ(w->get(ctl::OvalSelection, 0)->FillColor(), ui::rgb(128, 128, 128));
    EXPECT_EQ(w->get(ctl::RangeBox)->Caption(), "Dynamic Range of g =");
    EXPECT_EQ(label(ctl::unitStart), q("m/s²"));
    EXPECT_EQ(label(ctl::unitEnd), q("m/s²"));
    clickRow(3);
    EXPECT_EQ(label(ctl::unitStart), "") << "µk has no unit";

    type(0, "2");
    type(1, "10");
    clickRow(1); // T
    w->get(ctl::startField)->SetText("2");
    w->get(ctl::EndField)->SetText("3");
    EXPECT_EQ(label(ctl::incText), q("∆ = 0.01"));
    EXPECT_EQ(field(1)->Text(), "10") << "editing the ends moves nothing";

    w->get(ctl::RangeSlider)->SetValue(50);
    EXPECT_EQ(field(1)->Text(), "2.5");
    EXPECT_EQ(accel(), q("a = 1.25m/s²"));

    menu("SelectIncrementSlider");
    EXPECT_EQ(w->get(ctl::RangeSlider)->Value(), 51);
    EXPECT_EQ(field(1)->Text(), "2.51");
    menu("SelectDecrementSlider");
    menu("SelectDecrementSlider");
    EXPECT_EQ(field(1)->Text(), "2.49");

    w->get(ctl::RangeSlider)->SetValue(100);
    menu("SelectIncrementSlider");
    EXPECT_EQ(w->get(ctl::RangeSlider)->Value(), 100);
    EXPECT_EQ(field(1)->Text(), "3");

    w->get(ctl::startField)->SetText("abc");
    w->get(ctl::EndField)->SetText("4");
    EXPECT_EQ(label(ctl::incText), q("∆ = 0.04"));
    w->get(ctl::RangeSlider)->SetValue(50);
    EXPECT_EQ(field(1)->Text(), "2");

    // A switch keeps the swept row and names it as the new scenario does:
    // row 1 is T in A and m₂ in E.
    pick("E");
    EXPECT_EQ(w->fieldSelection, 1);
    EXPECT_EQ(w->get(ctl::RangeBox)->Caption(), q("Dynamic Range of m₂ ="));
    EXPECT_EQ(label(ctl::unitStart), "kg");
    EXPECT_EQ(label(ctl::unitEnd), "kg");
    EXPECT_EQ(w->get(ctl::OvalSelection, 1)->FillColor(), ui::rgb(15, 127, 255));

    // A scenario that hides the swept row sweeps its first row instead.
    clickRow(4); // µs in E
    pick("J");
    EXPECT_EQ(w->fieldSelection, 0);
    EXPECT_FALSE(field(4)->Visible());
    EXPECT_EQ(w->get(ctl::RangeBox)->Caption(), q("Dynamic Range of m₁ ="));
    EXPECT_EQ(label(ctl::unitStart), "kg");
    EXPECT_EQ(w->get(ctl::OvalSelection, 0)->FillColor(), ui::rgb(15, 127, 255));
    EXPECT_EQ(w->get(ctl::OvalSelection, 4)->FillColor(), ui::rgb(128, 128, 128));
    w->get(ctl::RangeSlider)->SetValue(25);
    EXPECT_EQ(field(0)->Text(), "1");
    EXPECT_EQ(w->fieldArray.value(10, 0), 1.0f);
}

TEST_F(ForceWindow, HelpIconsHoverAndExplain)
{
    ui::Canvas *one = w->get(ctl::Canvas3);
    ui::Canvas *two = w->get(ctl::Canvas4);
    EXPECT_EQ(one->toolTip(), "Show the help pages");
    EXPECT_EQ(w->helptag, 0);
    w->Canvas3_MouseEnter(*two);
    EXPECT_EQ(w->helptag, 1);
    const QImage hovered = two->grab().toImage();
    w->Canvas3_MouseExit(*two);
    EXPECT_EQ(w->helptag, 0);
    const QImage rest = two->grab().toImage();
    EXPECT_NE(hovered, rest) << "orange under the mouse, grey at rest";

    pick("L"); // one mass: both icons still explain
    QTest::mouseClick(one, Qt::LeftButton, {}, QPoint(12, 12));
    QTest::mouseClick(two, Qt::LeftButton, {}, QPoint(12, 12));
    ASSERT_EQ(boxes.messages().size(), 2);
    EXPECT_TRUE(boxes.messages()[0].startsWith("These are the net force expressions for mass one."));
    EXPECT_TRUE(boxes.messages()[1].startsWith("These are the net force expressions for mass two."));
    EXPECT_TRUE(boxes.messages()[1].endsWith("x and y-directions"));
}

TEST_F(ForceWindow, OpenedByNameAndClosedByTheMenu)
{
    registerWindows();
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existing<fbdsim>(), nullptr);
    EXPECT_TRUE(ui::openWindow(names::fbdsim));
    w = ui::existing<fbdsim>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->runMenuHandler("FileCloseWindow", -1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existing<fbdsim>(), nullptr);
}

TEST_F(ForceWindow, ScreenshotsOfScenes)
{
    type(0, "2");
    type(1, "15");
    type(2, "20");
    type(3, "0.3");
    type(4, "0.4");
    QImage a = w->grab().toImage();
    EXPECT_FALSE(a.isNull());
    pick("H");
    type(0, "4");
    type(1, "60");
    type(2, "1");
    type(3, "30");
    type(5, "0.1");
    QImage h = w->grab().toImage();
    pick("M");
    type(0, "1");
    type(1, "30");
    type(2, "60");
    QImage m = w->grab().toImage();
    velmora::test::saveScreenshot(a, "fbdsim_A");
    velmora::test::saveScreenshot(h, "fbdsim_H");
    velmora::test::saveScreenshot(m, "fbdsim_M");
    // The diagram is drawn: the canvas is not one flat colour.
    const QImage canvas = w->get(ctl::diagramBackdrop)->grab().toImage();
    int distinct = 0;
    const QRgb first = canvas.pixel(0, 0);
    for (int y = 0; y < canvas.height(); y += 7)
        for (int x = 0; x < canvas.width(); x += 7)
            distinct += canvas.pixel(x, y) != first ? 1 : 0;
    EXPECT_GT(distinct, 50);
}

TEST_F(ForceWindow, TabGoesFromTheSwitchThroughTheSweepToTheRows)
{
    w->get(ctl::frictionCheckbox)->setFocus();
    QList<QWidget *> order;
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget();
    }
    const QList<QWidget *> expected = {w->get(ctl::RangeSlider), w->get(ctl::startField), w->get(ctl::EndField),
                                       field(0), field(1), field(2), field(3), field(4), field(5),
                                       w->get(ctl::frictionCheckbox)};
    EXPECT_EQ(order, expected) << "row 6 is hidden in scenario A";
    // Tabbing into a row makes it the swept one, as a click does.
    EXPECT_EQ(w->fieldSelection, 5);
}

TEST_F(ForceWindow, AWarningIsRedAndAResultBlackAgain)
{
    pick("G");
    EXPECT_EQ(accel(), q("M₁ is too small to overcome friction or the weight of m₂"));
    EXPECT_TRUE(accelIsWarning());
    pick("H"); // no mass: dashes in the style left from before
    EXPECT_EQ(accel(), "a = --");
    EXPECT_TRUE(accelIsWarning());
    type(0, "2");
    EXPECT_TRUE(accelIsResult());
    pick("G");
    velmora::test::saveScreenshot(w, "fbdsim_G_warning");
}

// A rope pulling up harder than the weight (T·sin φ = 26.0 N > m1·g = 19.6 N)
// lifts the block: the friction term would push it on to 9.10 m/s². It has
// no friction, so a = T·cos φ / m1, and the window says it lifts off.
TEST_F(ForceWindow, ABlockLiftedOffItsSurfaceHasNoFrictionAndTheWindowSaysSo)
{
    const char *lifted = "The block lifts off the surface: no friction.";
    type(0, "2");
    type(1, "30");
    type(2, "60");
    type(3, "0.5");
    type(4, "0.8");
    EXPECT_EQ(accel(), q("a = 7.50m/s²"));
    EXPECT_TRUE(accelIsResult());
    EXPECT_EQ(sub(0), "Min Tension to overcome static friction: 13.15 N");
    EXPECT_EQ(sub(1), "Min Tension to move at a constant speed: 10.50 N");
    EXPECT_EQ(sub(2), lifted);
    EXPECT_TRUE(subIsWarning(2));
    EXPECT_TRUE(subIsPlain(0));
    const ui::Label *line = w->get(ctl::subCalcText3);
    EXPECT_EQ(line->shownText(), line->text()) << "the warning is shown whole";
    EXPECT_EQ(line->shownFont().pixelSize(), 14);
    velmora::test::saveScreenshot(w, "fbdsim_A_lifts_off");

    // Pressing on the surface again, the block has its friction back and the warning goes.
    type(1, "20");
    EXPECT_EQ(accel(), q("a = 4.43m/s²"));
    EXPECT_EQ(sub(2), "");

    // F's ramp tipped past upright: no coefficient holds m1, so the warning
    // takes that line, in red, until the ramp is back below 90 degrees.
    pick("F");
    type(0, "2");
    type(1, "120");
    type(2, "2");
    type(4, "0.5");
    type(5, "0.4");
    EXPECT_EQ(accel(), q("a = .66m/s²\rT = 18.29 N"));
    EXPECT_EQ(sub(0), q("Block m₁ lifts off its surface: no friction on it."));
    EXPECT_TRUE(subIsWarning(0));
    EXPECT_EQ(sub(1), "Mass two such that the system remains at rest < 1.73 kg");
    EXPECT_TRUE(subIsPlain(1));
    velmora::test::saveScreenshot(w, "fbdsim_F_lifts_off");
    type(1, "30");
    EXPECT_EQ(sub(0), "Min static friction for system to remain at rest > .58");
    EXPECT_TRUE(subIsPlain(0)) << "an ordinary line is black again";

    // H with both ramps tipped past upright: the longest of the warnings.
    pick("H");
    type(0, "4");
    type(1, "120");
    type(2, "1");
    type(3, "150");
    type(5, "0.1");
    EXPECT_EQ(sub(0), "Both blocks lift off their surfaces: no friction.");
    EXPECT_EQ(w->get(ctl::subCalcText1)->shownFont().pixelSize(), 14);
    velmora::test::saveScreenshot(w, "fbdsim_H_lifts_off");
}

// Small results typed as a student would: a 5 g hanger on a 1 kg cart
// needs a coefficient of m2/m1 = 0.005, which read .00; its acceleration and
// tension, 0.049 / 1.005 = 0.0488, read .05. Each line is shown whole, the
// acceleration at its full size.
TEST_F(ForceWindow, SmallResultsReadInTheSmallFormThroughTheRows)
{
    setFriction(false);
    pick("E");
    type(0, "1");
    type(1, "0.005");
    type(2, "9.8");
    EXPECT_EQ(sub(0), "Min coefficient of friction for system to remain at rest: 5.00e-3");
    EXPECT_EQ(accel(), q("a = 4.88e-2 m/s²\rT = 4.88e-2 N"));
    EXPECT_TRUE(accelIsResult());
    const ui::Label *a = w->get(ctl::accelText);
    EXPECT_EQ(a->shownText(), a->text());
    EXPECT_EQ(a->shownFont().pixelSize(), 20) << "the two lines fit without shrinking";
    EXPECT_EQ(w->get(ctl::subCalcText1)->shownText(), sub(0));
    velmora::test::saveScreenshot(w, "fbdsim_E_5g_hanger");

    // A 2 g hanger pasted in under half a kilogram.
    type(0, "0.5");
    QApplication::clipboard()->setText("0.002");
    clickRow(1);
    field(1)->selectAll();
    QTest::keyClick(field(1), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field(1)->Text(), "0.002");
    EXPECT_EQ(sub(0), "Min coefficient of friction for system to remain at rest: 4.00e-3");

    // The control: two and more digits keep the mask's text.
    type(0, "0.452");
    type(1, "0.353");
    EXPECT_EQ(accel(), q("a = 4.30 m/s²\rT = 1.94 N"));
    EXPECT_EQ(sub(0), "Min coefficient of friction for system to remain at rest: .78");

    // A 2 g block pulled level, µs 0.2: the static limit µs·m·g = 3.92e-3 N, which read .00 N.
    pick("A");
    type(0, "0.002");
    type(1, "0");
    type(2, "0");
    type(4, "0.2");
    EXPECT_EQ(sub(0), "Min Tension to overcome static friction: 3.92e-3 N");
    EXPECT_EQ(sub(1), "Min Tension to move at a constant speed: .00 N");
    velmora::test::saveScreenshot(w, "fbdsim_A_2g_block");

    // 1 kg balancing 2 kg on a 30º ramp is at rest by hand: .00, not a remainder of rounding.
    pick("F");
    type(0, "2");
    type(1, "30");
    type(2, "1");
    EXPECT_EQ(accel(), q("a = .00m/s²\rT = 9.80 N"));
    EXPECT_EQ(sub(0), "Min static friction for system to remain at rest > .00");
    // A gram more on the rope: a = 9.8·.001 / 3.001 = 3.27e-3, with a blank before the unit.
    type(2, "1.001");
    EXPECT_EQ(accel(), q("a = 3.27e-3 m/s²\rT = 9.81 N"));
    velmora::test::saveScreenshot(w, "fbdsim_F_a_gram_more");
}

namespace {
struct SceneLabel {
    QString text;
    QRectF box; // the ink, in picture pixels
};

// Every text of a scene's drawing with the box its glyphs cover, moved by the
// translations of the groups around it (a block's name turns with the block;
// its box is taken upright, which is close enough at the block's centre).
std::vector<SceneLabel> sceneLabels(const QString &file)
{
    std::vector<SceneLabel> labels;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return labels;
    QXmlStreamReader xml(&f);
    std::vector<QPointF> shifts{QPointF()};
    static const QRegularExpression translate(QStringLiteral("translate\\(([-0-9.]+),([-0-9.]+)\\)"));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("g")) {
            QPointF shift = shifts.back();
            const auto m = translate.match(xml.attributes().value("transform").toString());
            if (m.hasMatch())
                shift += QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
            shifts.push_back(shift);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            shifts.pop_back();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("text")) {
            const auto a = xml.attributes();
            QFont font(a.value("font-family").toString());
            font.setPixelSize(a.value("font-size").toInt());
            font.setItalic(a.value("font-style") == QLatin1String("italic"));
            font.setBold(a.value("font-weight") == QLatin1String("bold"));
            const QPointF at = shifts.back() + QPointF(a.value("x").toDouble(), a.value("y").toDouble());
            const QString anchor = a.value("text-anchor").toString();
            const QString text = xml.readElementText();
            const QFontMetricsF fm(font);
            const double advance = fm.horizontalAdvance(text);
            const double left = anchor == "middle" ? -advance / 2 : anchor == "end" ? -advance : 0;
            labels.push_back({text, fm.tightBoundingRect(text).translated(at + QPointF(left, 0))});
        }
    }
    return labels;
}
} // namespace

TEST(ForceScenes, TheDualRampLabelsStandClearOfEachOther)
{
    for (const char *scene : {"fbd_simH", "fbd_simI", "fbd_simH_alt", "fbd_simI_alt"}) {
        SCOPED_TRACE(scene);
        const auto labels = sceneLabels(QStringLiteral(VELMORA_SCENE_ART "/%1.svg").arg(scene));
        ASSERT_GT(labels.size(), 10u);
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(labels[i].box.intersects(labels[j].box))
                    << labels[i].text.toStdString() << " and " << labels[j].text.toStdString();
    }
}
