// The random user over every window the application can open.
//
// Each window is opened as the menus open it: every menu item the
// application handles is picked once, and the window it brings up (if any)
// gets a long random sequence of typing, pasting, clicks, drags, keys,
// slider moves, list and popup choices, tabs, resizes, closes and menu picks.
// A new tool is covered the moment it registers with the application.
//
// Environment: VELMORA_RANDOM_SEED, VELMORA_RANDOM_STEPS, VELMORA_RANDOM_HANG_MS,
// VELMORA_RANDOM_TRACE (see random_driver.h).
#include "app/app.h"
#include "app/menu_table.h"
#include "app/windows.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "tests/robustness/random_driver.h"
#include "tests/robustness/shown_text.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <map>
#include <set>

#ifndef VELMORA_RANDOM_LONG
#define VELMORA_RANDOM_LONG 0
#endif

namespace velmora::robustness {
namespace {

// The short pass of every test run, and the long one run on demand.
constexpr uint64_t kDefaultSeed = VELMORA_RANDOM_LONG ? 20261213 : 1;
constexpr int kDefaultSteps = VELMORA_RANDOM_LONG ? 5000 : 300;

// ---------------------------------------------------------------- start-up

// Builds the application's menu bar from the shell's table and routes the
// application's menu actions through the dispatcher, for shells that do not
// do so themselves yet.
void wireMenusLikeTheShell()
{
    if (!ui::applicationMenuBar()) {
        static std::vector<ui::MenuDef> defs;
        std::map<std::string, int> depth;
        for (const shell::MenuRow &r : shell::mainMenuRows()) {
            const int d = r.parent.empty() ? 0 : depth[r.parent] + 1;
            depth[r.name] = d;
            static std::vector<std::string> keys; // effectiveShortcut returns copies
            keys.reserve(1000);
            keys.push_back(shell::effectiveShortcut(r));
            defs.push_back({d, r.name.c_str(), r.caption.c_str(), keys.back().empty() ? nullptr : keys.back().c_str(), r.index});
        }
        ui::setApplicationMenuBar(new ui::MenuBar(defs, qApp));
    }
    for (const std::string &name : App::handlerNames()) {
        const QString n = QString::fromStdString(name);
        if (!ui::dispatcher().hasAppHandler(n))
            ui::dispatcher().addAppHandler(n, [name] { return app().runHandler(name); });
    }
}

template <class A>
constexpr bool shellStartsItself()
{
    return requires(A &a) { a.startUp(); };
}

template <class A>
void startApplication(A &a)
{
    if constexpr (shellStartsItself<A>())
        a.startUp();
    else
        wireMenusLikeTheShell();
}

// The first shell asks the network and shows its box past the platform's
// seams; its update check would leave the machine and block on the box.
const char *const kUpdateCheckBypassesSeams =
    "the shell's update check asks the network and shows its box past the platform's seams";

void ensureStarted()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    files::setTestModeEnabled(true);
    http::setDefaultTimeoutMs(2000);
    startApplication(app());
    if (!shellStartsItself<App>())
        leaveOutMenuItem(QStringLiteral("InternetCheckforUpdates"));
    registerAllWindows();
}

// ---------------------------------------------------------------- the windows

struct Target {
    std::string label; // the test's name
    std::string item;  // the menu item that opens it ("" = opened by name)
    std::string name;  // the registered window name, when opened by name
};

template <class A>
std::vector<std::string> registeredWindowNames(A &a)
{
    if constexpr (requires { a.windowNames(); }) {
        std::vector<std::string> out;
        for (const auto &n : a.windowNames())
            out.push_back(std::string(n));
        return out;
    } else {
        return {};
    }
}

std::vector<Target> targets()
{
    ensureStarted();
    std::vector<Target> out;
    for (const std::string &item : App::handlerNames())
        out.push_back({item, item, ""});
    // Windows the application registers but no menu item of its own opens.
    for (const std::string &name : registeredWindowNames(app())) {
        std::string label = "window_";
        for (char c : name)
            label += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        out.push_back({label, "", name});
    }
    return out;
}

// Windows left out of the run, each with the reason. Empty: every window runs.
const std::map<std::string, std::string> &skipped()
{
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> t;
        if (!shellStartsItself<App>())
            t["InternetCheckforUpdates"] = kUpdateCheckBypassesSeams;
        return t;
    }();
    return table;
}

// Findings already routed to their owners: window class + control prefix and
// the rule, with the fault. They are printed, not failed, until mended.
struct Known {
    const char *where;
    const char *what;
    const char *fault;
};
const std::vector<Known> &knownFindings()
{
    static const std::vector<Known> table = {};
    return table;
}

void closeEverything()
{
    ui::closeAllWindows();
    settle();
}

class RandomInput : public ::testing::TestWithParam<Target> {
protected:
    void SetUp() override
    {
        ensureStarted();
        closeEverything();
    }
    void TearDown() override { closeEverything(); }
};

TEST_P(RandomInput, NoCrashNoHangNoUnseemlyText)
{
    const Target &t = GetParam();
    if (auto it = skipped().find(t.label); it != skipped().end())
        GTEST_SKIP() << it->second;

    const RunSettings s = settingsFromEnvironment({kDefaultSeed, kDefaultSteps});
    setHangLimitMs(s.hangMs);
    const QString label = QString::fromStdString(t.label);
    bool opening = true;
    std::function<void()> open;
    if (!t.item.empty())
        open = [item = QString::fromStdString(t.item)] { ui::dispatcher().run(item, -1, nullptr); };
    else
        open = [name = t.name] { app().openWindow(name); };
    RandomDriver driver(label, windowSeed(s.seed, label), open);

    desktop::Recorder recorder;
    recorder.onMessage = [&driver](const QString &text) { driver.messages << text; };
    http::CannedFetcher canned;
    // While the window opens, the update check finds a newer release, so that
    // the update window opens too; afterwards the server answers anything.
    canned.answer = [&](const QUrl &) { return opening ? QByteArray("9.5") : driver.randomHttpAnswer(); };
    http::ScopedFetcher useCanned(&canned);

    if (!driver.openTarget())
        GTEST_SKIP() << t.label << " opens no window of its own (a web link, a message or a window already open)";
    opening = false;
    ui::Window *w = driver.target();
    ASSERT_NE(w, nullptr);
    const QString windowClass = windowClassName(*w);

    driver.run(s.steps);

    QStringList failures, routed;
    for (const Finding &f : driver.findings()) {
        const QString line = QStringLiteral("step %1: %2 shows \"%3\": %4").arg(f.step).arg(f.where, f.text, f.what);
        bool known = false;
        for (const Known &k : knownFindings())
            if (f.where.startsWith(QLatin1String(k.where)) && f.what.contains(QLatin1String(k.what))) {
                routed << line + QStringLiteral(" [known: %1]").arg(QLatin1String(k.fault));
                known = true;
            }
        if (!known)
            failures << line;
    }
    std::printf("random input: %s (%s) seed %llu: %d steps, no crash, no hang; %lld texts a user should never see "
                "(%lld known); %lld message boxes; other windows reached: %s\n",
                qPrintable(windowClass), t.label.c_str(), static_cast<unsigned long long>(windowSeed(s.seed, label)),
                driver.stepsDone(), static_cast<long long>(failures.size() + routed.size()),
                static_cast<long long>(routed.size()), static_cast<long long>(driver.messages.size()),
                qPrintable(driver.otherWindowsReached().join(QStringLiteral(", "))));
    for (const QString &r : routed)
        std::printf("  %s\n", qPrintable(r));
    EXPECT_EQ(driver.stepsDone(), s.steps);
    EXPECT_TRUE(failures.isEmpty()) << "seed " << s.seed << ", window " << t.label << ":\n"
                                    << qPrintable(failures.join(QLatin1Char('\n')))
                                    << "\nreplay with VELMORA_RANDOM_SEED=" << s.seed
                                    << " VELMORA_RANDOM_TRACE=1 and this test's filter";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, RandomInput, ::testing::ValuesIn(targets()),
                         [](const ::testing::TestParamInfo<Target> &i) { return i.param.label; });

} // namespace
} // namespace velmora::robustness
