// The random user itself: it reaches every kind of control a window has,
// sees a result that reads "nan", and stops a step that never comes back
// with the seed and the step printed.
#include "platform/desktop.h"
#include "platform/http.h"
#include "platform/menu.h"
#include "platform/numtext.h"
#include "platform/window.h"
#include "tests/robustness/random_driver.h"

#include <gtest/gtest.h>

#include <chrono>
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

} // namespace
} // namespace velmora::robustness
