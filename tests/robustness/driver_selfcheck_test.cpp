// The random user itself: it reaches every kind of control a window has,
// sees a result that reads "nan", stops a step that never comes back with the
// seed and the step printed, holds the program (not its own checks) to the
// hang limit, and looks again at a text once it changes.
#include "platform/desktop.h"
#include "platform/http.h"
#include "platform/menu.h"
#include "platform/numtext.h"
#include "platform/window.h"
#include "tests/robustness/random_driver.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <cmath>
#include <map>
#include <thread>

namespace velmora::robustness {
namespace {

namespace ui = velmora::ui;

std::map<QString, int> g_fired;

// A window with one control of every kind a user acts on, and one careless
// result: the square root of the field, printed by Qt's own conversion.
class sampleWindow : public ui::Window {
public:
    ui::TextField *field() { return control<ui::TextField>("field"); }
    ui::Label *result() { return control<ui::Label>("result"); }

protected:
    ui::WindowProps Properties() const override { return ui::WindowProps{}.Title("Sample").Size(520, 360); }
    std::span<const ui::Row> Layout() const override
    {
        static constexpr ui::Row rows[] = {
            ui::Row{ui::Kind::TextField, "field", ui::kNoIndex, 10, 10, 120, 22}.Text("4"),
            ui::Row{ui::Kind::Label, "result", ui::kNoIndex, 140, 10, 200, 20}.Text("2"),
            ui::Row{ui::Kind::PushButton, "go", ui::kNoIndex, 10, 40, 80, 22}.Text("Go").Default(),
            ui::Row{ui::Kind::CheckBox, "check", ui::kNoIndex, 100, 40, 80, 22}.Text("Check"),
            ui::Row{ui::Kind::Slider, "slider", ui::kNoIndex, 10, 70, 200, 22}.Range(0, 100),
            ui::Row{ui::Kind::PopupMenu, "choice", ui::kNoIndex, 220, 70, 120, 22}.Text("one\rtwo\rthree"),
            ui::Row{ui::Kind::ListBox, "list", ui::kNoIndex, 10, 100, 200, 100}.Text("a\rb\rc\rd"),
            ui::Row{ui::Kind::Canvas, "canvas", ui::kNoIndex, 220, 100, 150, 100},
            ui::Row{ui::Kind::SegmentedControl, "segments", ui::kNoIndex, 10, 210, 200, 24}.Text("L\rM\rR").Widths("60,60,60"),
            ui::Row{ui::Kind::TabPanel, "tabs", ui::kNoIndex, 220, 210, 250, 120}.Text("First\rSecond"),
        };
        return rows;
    }
    void Bind() override
    {
        bind("field", &ui::TextField::TextChange, [this](ui::TextField &f) {
            ++g_fired["type"];
            result()->SetText(QString::number(std::sqrt(Val(f.Text()))));
        });
        bind("go", &ui::PushButton::Action, [](ui::PushButton &) { ++g_fired["button"]; });
        bind("check", &ui::CheckBox::Action, [](ui::CheckBox &) { ++g_fired["check"]; });
        bind("slider", &ui::Slider::ValueChanged, [](ui::Slider &) { ++g_fired["slider"]; });
        bind("choice", &ui::PopupMenu::Change, [](ui::PopupMenu &) { ++g_fired["popup"]; });
        bind("list", &ui::ListBox::Change, [](ui::ListBox &) { ++g_fired["list"]; });
        bind("canvas", &ui::Canvas::MouseDown, [](ui::Canvas &, int64_t, int64_t) {
            ++g_fired["canvas press"];
            return true;
        });
        bind("canvas", &ui::Canvas::MouseDrag, [](ui::Canvas &, int64_t, int64_t) { ++g_fired["canvas drag"]; });
        bind("canvas", &ui::Canvas::MouseMove, [](ui::Canvas &, int64_t, int64_t) { ++g_fired["canvas move"]; });
        bind("segments", &ui::SegmentedControl::Action, [](ui::SegmentedControl &, int) { ++g_fired["segment"]; });
        bind("tabs", &ui::PagePanel::Change, [](ui::PagePanel &) { ++g_fired["tab"]; });
    }
    void AddMenuHandlers() override
    {
        addMenuHandler("FileCloseWindow", [this] {
            ++g_fired["menu"];
            Close();
            return true;
        });
    }
};

// Far above any real step or window opening, however loaded the machine:
// only the step that never comes back is held to a short limit.
constexpr int kNoHangLimitMs = 10 * 60 * 1000;
constexpr int kStuckLimitMs = 300;

// A window that echoes what the user typed or pasted, as it was entered:
// into a field, and into the cells of a list whose editor a click opens.
// Whatever such an echo shows is the user's own text, never a finding.
constexpr ui::MenuDef kEditBar[] = {
    {0, "EditMenu", "&Edit"},
    {1, "EditCopy", "Copy"},
    {1, "EditPaste", "Paste"},
    {1, "EditSelectAll", "Select All"},
};

class echoWindow : public ui::Window {
protected:
    // A bar of its own, so that pastes by the Edit menu are frequent.
    ui::WindowProps Properties() const override
    {
        static ui::MenuBar *bar = new ui::MenuBar(kEditBar);
        return ui::WindowProps{}.Title("Echo").Size(420, 260).Menus(bar);
    }
    std::span<const ui::Row> Layout() const override
    {
        static constexpr ui::Row rows[] = {
            ui::Row{ui::Kind::TextField, "field", ui::kNoIndex, 10, 10, 120, 22}.Text("1"),
            ui::Row{ui::Kind::Label, "echo", ui::kNoIndex, 140, 10, 260, 20}.Text("1"),
            ui::Row{ui::Kind::ListBox, "cells", ui::kNoIndex, 10, 40, 200, 120}.Text("0\r0\r0"),
            ui::Row{ui::Kind::Label, "cellEcho", ui::kNoIndex, 220, 40, 180, 20}.Text("0"),
        };
        return rows;
    }
    void Bind() override
    {
        bind("field", &ui::TextField::TextChange,
             [this](ui::TextField &f) { control<ui::Label>("echo")->SetText("You typed " + f.Text()); });
        bind("cells", &ui::ListBox::CellClick, [](ui::ListBox &l, int row, int col, int, int) {
            if (row < 0 || row >= l.ListCount())
                return false;
            l.EditCell(row, col);
            return true;
        });
        bind("cells", &ui::ListBox::CellTextChange, [this](ui::ListBox &l, int row, int col) {
            control<ui::Label>("cellEcho")->SetText(l.Cell(row, col) + " kg");
        });
    }
};

// A window whose button never comes back. The short limit starts when the
// button's handler does, so a slow opening or a slow earlier step on a busy
// machine is never taken for the hang. Its opening is slower than that limit
// on purpose, as any opening may be on a loaded machine.
class stuckWindow : public ui::Window {
public:
    void Event_Open() override { std::this_thread::sleep_for(std::chrono::milliseconds(2 * kStuckLimitMs)); }

protected:
    std::span<const ui::Row> Layout() const override
    {
        static constexpr ui::Row rows[] = {ui::Row{ui::Kind::PushButton, "stuck", ui::kNoIndex, 10, 10, 80, 22}.Text("Stuck")};
        return rows;
    }
    void Bind() override
    {
        bind("stuck", &ui::PushButton::Action, [](ui::PushButton &) {
            setHangLimitMs(kStuckLimitMs);
            for (;;)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        });
    }
};

// A window that asks for its message again whenever the pointer leaves its
// canvas, as the projectile plot once did: the Leave a box's own opening
// sends asks for a second box inside the first.
class leaveBoxWindow : public ui::Window {
protected:
    ui::WindowProps Properties() const override { return ui::WindowProps{}.Title("Leave").Size(320, 200); }
    std::span<const ui::Row> Layout() const override
    {
        static constexpr ui::Row rows[] = {
            ui::Row{ui::Kind::Canvas, "canvas", ui::kNoIndex, 10, 10, 150, 150},
            ui::Row{ui::Kind::PushButton, "warn", ui::kNoIndex, 180, 10, 80, 22}.Text("Warn"),
        };
        return rows;
    }
    void Bind() override
    {
        bind("canvas", &ui::Canvas::MouseExit, [](ui::Canvas &) { MsgBox(QStringLiteral("left")); });
        bind("warn", &ui::PushButton::Action, [](ui::PushButton &) { MsgBox(QStringLiteral("warned")); });
    }
};

// The driver's clock in the checks of the hang limit: it stands still unless
// a handler or a check moves it, so that no step is slow however loaded the
// machine, and a step is as slow as the check says.
std::atomic<int64_t> g_fakeNowMs{1000000};
int64_t fakeNow() { return g_fakeNowMs.load(); }
struct FakeClock {
    FakeClock() { setDriverClock(fakeNow); }
    ~FakeClock() { setDriverClock(nullptr); }
};

// A window whose button takes twice the hang limit on the driver's clock, and
// then comes back. Its first press is the hang; a second press would mean the
// driver let it pass, and ends the run with words of its own.
std::atomic<int> g_slowPresses{0};
class slowWindow : public ui::Window {
protected:
    std::span<const ui::Row> Layout() const override
    {
        static constexpr ui::Row rows[] = {ui::Row{ui::Kind::PushButton, "slow", ui::kNoIndex, 10, 10, 80, 22}.Text("Slow")};
        return rows;
    }
    void Bind() override
    {
        bind("slow", &ui::PushButton::Action, [](ui::PushButton &) {
            if (++g_slowPresses > 1) {
                std::fprintf(stderr, "the slow step was not taken for a hang\n");
                std::_Exit(3);
            }
            g_fakeNowMs += 2 * kStuckLimitMs;
        });
    }
};

// A window whose button asks three times in a row for a message, as a field
// that rejects every key of a long entry does. Each box, once up, waits twice
// the hang limit on the driver's clock before the user answers it; the
// program itself takes no time at all.
class askingWindow : public ui::Window {
protected:
    std::span<const ui::Row> Layout() const override
    {
        static constexpr ui::Row rows[] = {ui::Row{ui::Kind::PushButton, "ask", ui::kNoIndex, 10, 10, 80, 22}.Text("Ask")};
        return rows;
    }
    void Bind() override
    {
        bind("ask", &ui::PushButton::Action, [](ui::PushButton &) {
            for (int i = 0; i < 3; ++i) {
                // Inside the box's modal loop, before the user can answer.
                QTimer::singleShot(5, [] { g_fakeNowMs += 2 * kStuckLimitMs; });
                MsgBox(QStringLiteral("Not possible"));
            }
        });
    }
};

// A window whose shown texts of every kind a check sets by hand: the title,
// two captions, a field, a popup and a table long enough to be sampled.
class shownWindow : public ui::Window {
protected:
    ui::WindowProps Properties() const override { return ui::WindowProps{}.Title("Shown").Size(520, 400); }
    std::span<const ui::Row> Layout() const override
    {
        static constexpr ui::Row rows[] = {
            ui::Row{ui::Kind::Label, "first", ui::kNoIndex, 10, 10, 200, 20}.Text("caption"),
            ui::Row{ui::Kind::Label, "second", ui::kNoIndex, 220, 10, 200, 20}.Text("caption"),
            ui::Row{ui::Kind::TextField, "field", ui::kNoIndex, 10, 40, 120, 22}.Text("1"),
            ui::Row{ui::Kind::PopupMenu, "choice", ui::kNoIndex, 140, 40, 120, 22}.Text("one\rtwo"),
            ui::Row{ui::Kind::ListBox, "table", ui::kNoIndex, 10, 80, 400, 250},
        };
        return rows;
    }
};

constexpr ui::MenuDef kBar[] = {
    {0, "FileMenu", "&File"},
    {1, "FileCloseWindow", "Close Window"},
};

class DriverSelfCheck : public ::testing::Test {
protected:
    // A menu item the random user picks may ask the network: it never leaves
    // the machine here.
    http::CannedFetcher canned;
    http::ScopedFetcher useCanned{&canned};

    void SetUp() override
    {
        ui::closeAllWindows();
        settle();
        g_fired.clear();
    }
    void TearDown() override
    {
        ui::closeAllWindows();
        settle();
    }
};

TEST_F(DriverSelfCheck, ReachesEveryKindOfControlAndSeesACarelessResult)
{
    // A bar of its own so that this check needs no application shell.
    static ui::MenuBar *bar = new ui::MenuBar(kBar);
    ui::MenuBar *before = ui::applicationMenuBar();
    if (!before)
        ui::setApplicationMenuBar(bar);
    desktop::Recorder recorder;
    setHangLimitMs(kNoHangLimitMs); // this run looks at what is reached, not at time
    RandomDriver driver(QStringLiteral("sample"), 7, [] { ui::implicit<sampleWindow>().Show(); });
    ASSERT_TRUE(driver.openTarget());
    driver.run(600);
    EXPECT_EQ(driver.stepsDone(), 600);

    for (const char *what : {"type", "button", "check", "slider", "popup", "list", "canvas press", "canvas drag",
                             "canvas move", "segment", "tab"})
        EXPECT_GT(g_fired[what], 0) << what;
    if (!before) {
        EXPECT_GT(g_fired["menu"], 0);
    }

    bool sawNan = false;
    for (const Finding &f : driver.findings())
        if (f.where == QLatin1String("sampleWindow.result") && f.text.contains(QLatin1String("nan")))
            sawNan = true;
    EXPECT_TRUE(sawNan) << "the square root of a negative number shows as \"nan\" and must be reported";
}

TEST_F(DriverSelfCheck, WhatTheUserTypedOrPastedIsNeverAFindingWhereverItIsEchoed)
{
    desktop::Recorder recorder;
    setHangLimitMs(kNoHangLimitMs);
    RandomDriver driver(QStringLiteral("echo"), 5, [] { ui::implicit<echoWindow>().Show(); });
    ASSERT_TRUE(driver.openTarget());
    driver.run(1000);
    QStringList found;
    for (const Finding &f : driver.findings())
        found << QStringLiteral("step %1: %2 \"%3\" %4").arg(f.step).arg(f.where, f.text, f.what);
    EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(QLatin1Char('\n')));
}

TEST_F(DriverSelfCheck, ABoxAskedForFromTheLeaveOfAnotherIsAFinding)
{
    desktop::Recorder recorder;
    setHangLimitMs(kNoHangLimitMs);
    RandomDriver driver(QStringLiteral("leave"), 3, [] { ui::implicit<leaveBoxWindow>().Show(); });
    driver.watchBoxes(recorder);
    ASSERT_TRUE(driver.openTarget());
    driver.run(300);
    EXPECT_TRUE(driver.messages.contains(QStringLiteral("warned")));
    QStringList found;
    for (const Finding &f : driver.findings())
        if (f.where == QLatin1String("message box in leaveBoxWindow") && f.what.contains(QLatin1String("same window")))
            found << f.text;
    EXPECT_TRUE(found.contains(QStringLiteral("left"))) << "the canvas's exit handler asks for a box inside the box";
}

TEST(DriverSelfCheckDeath, AStepThatNeverComesBackEndsTheRunWithSeedAndStep)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            desktop::Recorder recorder;
            setHangLimitMs(kNoHangLimitMs);
            RandomDriver driver(QStringLiteral("stuck"), 11, [] { ui::implicit<stuckWindow>().Show(); });
            driver.openTarget();
            driver.run(100000);
        },
        "hung.*\n.*window stuck \\(window seed 11\\), step [0-9]+: .*stuck");
}

TEST_F(DriverSelfCheck, ATextLeftUnchangedIsLookedAtAgainOnceItChanges)
{
    RandomDriver driver(QStringLiteral("shown"), 1, [] { ui::implicit<shownWindow>().Show(); });
    ASSERT_TRUE(driver.openTarget());
    ui::Window *w = driver.target();
    ASSERT_NE(w, nullptr);
    auto *table = w->control<ui::ListBox>("table");
    table->SetColumnCount(2);
    for (int r = 0; r < 300; ++r)
        table->AddRow(QStringList{QString::number(r), QStringLiteral("1.5")});

    // Each place shows a sound text over several looks, then a faulty one,
    // then the sound one again. The same fault at a second place, and the
    // faults of a table's cells, first and past the rows a huge table skips,
    // are each a finding of their own.
    struct Case {
        const char *where;
        QString fault;
        std::function<void(const QString &)> show;
    };
    const Case cases[] = {
        {"shownWindow title", QStringLiteral("inf"), [w](const QString &t) { w->SetTitle(QStringLiteral("Shown ") + t); }},
        {"shownWindow.first", QStringLiteral("nan"),
         [w](const QString &t) { w->control<ui::Label>("first")->SetText(t + QStringLiteral(" m/s")); }},
        {"shownWindow.second", QStringLiteral("nan"),
         [w](const QString &t) { w->control<ui::Label>("second")->SetText(t + QStringLiteral(" m/s")); }},
        {"shownWindow.field", QStringLiteral("1e+"), [w](const QString &t) { w->control<ui::TextField>("field")->SetText(t); }},
        {"shownWindow.choice", QStringLiteral("-0"),
         [w](const QString &t) {
             auto *p = w->control<ui::PopupMenu>("choice");
             p->AddRow(t);
             p->SetListIndex(p->ListCount() - 1);
         }},
        {"shownWindow.table", QStringLiteral("NAN"), [table](const QString &t) { table->SetCell(0, 1, t); }},
        {"shownWindow.table", QStringLiteral("-0.0"), [table](const QString &t) { table->SetCell(250, 0, t); }},
    };
    int step = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where + (QStringLiteral(" showing ") + c.fault).toStdString());
        const size_t before = driver.findings().size();
        c.show(QStringLiteral("2.5"));
        for (int i = 0; i < 3; ++i)
            driver.checkNow(step++);
        EXPECT_EQ(driver.findings().size(), before);
        c.show(c.fault);
        const int changed = step;
        driver.checkNow(step++);
        ASSERT_EQ(driver.findings().size(), before + 1);
        const Finding &f = driver.findings().back();
        EXPECT_EQ(f.step, changed);
        EXPECT_EQ(f.where, QLatin1String(c.where));
        EXPECT_TRUE(f.what.contains(c.fault)) << qPrintable(f.what);
        c.show(QStringLiteral("2.5"));
        driver.checkNow(step++);
        EXPECT_EQ(driver.findings().size(), before + 1);
    }
}

TEST_F(DriverSelfCheck, WhatATableStillShowsOfTheUsersTypingStaysTheirsHoweverMuchIsTypedAfter)
{
    // A table of more cells than the driver keeps typed texts for a control:
    // a cell still showing what the user typed long ago is no finding.
    RandomDriver driver(QStringLiteral("shown"), 1, [] { ui::implicit<shownWindow>().Show(); });
    ASSERT_TRUE(driver.openTarget());
    auto *table = driver.target()->control<ui::ListBox>("table");
    table->SetColumnCount(2);
    for (int r = 0; r < 300; ++r)
        table->AddRow(QStringList{QString::number(r), QStringLiteral("1.5")});
    const QString where = QStringLiteral("shownWindow.table");
    int step = 0;
    driver.noteUserTyped(where, QStringLiteral("-inf"));
    table->SetCell(0, 1, QStringLiteral("-inf"));
    driver.checkNow(step++);
    for (int r = 1; r < 200; ++r) {
        const QString typed = QString::number(r) + QStringLiteral(".25");
        driver.noteUserTyped(where, typed);
        table->SetCell(r, 1, typed);
        driver.checkNow(step++);
    }
    EXPECT_TRUE(driver.findings().empty()) << qPrintable(driver.findings().front().where + QLatin1Char(' ') +
                                                         driver.findings().front().text);
    // Once the cell shows something else, the old text is no longer kept for it.
    table->SetCell(0, 1, QStringLiteral("2.5"));
    driver.checkNow(step++);
    for (int r = 1; r < 100; ++r)
        driver.noteUserTyped(where, QString::number(r) + QStringLiteral(".75"));
    table->SetCell(0, 1, QStringLiteral("-inf"));
    driver.checkNow(step++);
    ASSERT_EQ(driver.findings().size(), 1u);
    EXPECT_EQ(driver.findings().back().where, where);
}

// On the driver's clock, every step's checks take three times the hang limit
// and linger long enough for the watchdog to look at them; the program takes
// no time at all. The run goes on, and the step's two times are kept apart.
TEST(DriverSelfCheckDeath, TheHangLimitHoldsTheProgramNotTheDriversChecks)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            http::CannedFetcher canned;
            http::ScopedFetcher useCanned(&canned);
            desktop::Recorder recorder;
            FakeClock clock;
            setHangLimitMs(kStuckLimitMs);
            RandomDriver driver(QStringLiteral("sample"), 7, [] { ui::implicit<sampleWindow>().Show(); });
            driver.afterStepCheck = [](int) {
                g_fakeNowMs += 3 * kStuckLimitMs;
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
            };
            driver.openTarget();
            driver.run(5);
            std::fprintf(stderr, "steps %d; program %lld ms, slowest step %lld ms then checks %lld ms; checks %lld ms\n",
                         driver.stepsDone(), static_cast<long long>(driver.programMs()),
                         static_cast<long long>(driver.slowestStepMs()), static_cast<long long>(driver.slowestStepChecksMs()),
                         static_cast<long long>(driver.checksMs()));
            // Straight out, as the hang would: the child's windows and fonts
            // are left as they are, not reported as leaks.
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "steps 5; program 0 ms, slowest step 0 ms then checks 900 ms; checks 4500 ms");
}

// On a real display the time a box stands waiting for the user is the
// user's: three boxes in one step, each read for twice the hang limit, are no
// hang, and the step's time in the program stays 0.
TEST(DriverSelfCheckDeath, TheTimeABoxWaitsForTheUserIsNotTheProgramsTime)
{
    if (!RandomDriver::realPointer())
        GTEST_SKIP() << "real message boxes need an X server (scripts/with-xvfb.sh)";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            http::CannedFetcher canned;
            http::ScopedFetcher useCanned(&canned);
            desktop::Recorder recorder;
            FakeClock clock;
            setHangLimitMs(kStuckLimitMs);
            RandomDriver driver(QStringLiteral("asking"), 17, [] { ui::implicit<askingWindow>().Show(); });
            driver.watchBoxes(recorder);
            driver.openTarget();
            driver.run(30);
            const long long boxes = driver.messages.count(QStringLiteral("Not possible"));
            std::fprintf(stderr, "steps %d; program %lld ms; %s\n", driver.stepsDone(),
                         static_cast<long long>(driver.programMs()),
                         boxes > 0 && driver.readingMs() == boxes * 2 * kStuckLimitMs ? "every box read for 600 ms"
                                                                                        : "boxes read otherwise");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "steps 30; program 0 ms; every box read for 600 ms");
}

// A step that comes back past the limit on the driver's clock is a hang at
// that very step, whether or not the watchdog looked while it ran; and checks
// that never come back are named as the driver's own, past a bound of their own.
TEST(DriverSelfCheckDeath, OnTheDriversClockASlowStepIsAHangAtOnceAndEndlessChecksAreTheDriversOwn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            desktop::Recorder recorder;
            FakeClock clock;
            setHangLimitMs(kStuckLimitMs);
            RandomDriver driver(QStringLiteral("slow"), 13, [] { ui::implicit<slowWindow>().Show(); });
            driver.openTarget();
            driver.run(100000);
        },
        "hung: the step did not come back within 300 ms\n.*window slow \\(window seed 13\\), step [0-9]+: .*slowWindow");
    EXPECT_DEATH(
        {
            http::CannedFetcher canned;
            http::ScopedFetcher useCanned(&canned);
            desktop::Recorder recorder;
            FakeClock clock;
            setHangLimitMs(kStuckLimitMs);
            RandomDriver driver(QStringLiteral("sample"), 7, [] { ui::implicit<sampleWindow>().Show(); });
            driver.afterStepCheck = [](int) {
                g_fakeNowMs += 100 * kStuckLimitMs;
                for (;;)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
            };
            driver.openTarget();
            driver.run(10);
        },
        "hung: the driver's own checks after the step did not come back within [0-9]+ ms\n.*window sample \\(window seed 7\\), step 0:");
}

} // namespace
} // namespace velmora::robustness
