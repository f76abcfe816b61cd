// The random user over every window the application can open.
//
// Each window is opened as the menus open it: every menu item the
// application handles is picked once, and the window it brings up (if any)
// gets a long random sequence of typing, pasting, clicks, drags, keys,
// slider moves, list and popup choices, tabs, resizes, closes and menu picks,
// with the pointer resting on canvases while message boxes open and close.
// A new tool is covered the moment it registers with the application.
//
// Environment: VELMORA_RANDOM_SEED, VELMORA_RANDOM_STEPS, VELMORA_RANDOM_HANG_MS,
// VELMORA_RANDOM_TRACE (see random_driver.h).
#include "app/app.h"
#include "app/prefs_file.h"
#include "app/windows.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "tests/robustness/random_driver.h"
#include "tests/robustness/shown_text.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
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
constexpr int kDefaultSteps = VELMORA_RANDOM_LONG ? 20000 : 500;

// ---------------------------------------------------------------- start-up

void ensureStarted()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    files::setTestModeEnabled(true);
    http::setDefaultTimeoutMs(2000);
    app().startUp();
    registerAllWindows();
}

// ---------------------------------------------------------------- the windows

struct Target {
    std::string label; // the test's name
    std::string item;  // the menu item that opens it ("" = opened by name)
    std::string name;  // the registered window name, when opened by name
};

void PrintTo(const Target &t, std::ostream *os) { *os << t.label; }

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
    static const std::map<std::string, std::string> table = {};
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
    static const std::vector<Known> table = {
        {"Quadratic.a_field", "run together",
         "keys the sweep aims at another window's field reach the quadratic solver's field once that window "
         "came to the front, and the driver does not credit them to it: the text is the user's own"},
    };
    return table;
}

// What each field gets in the sweep: the ends of the single and double
// ranges and past them, the texts the decimal parse reads as 0, and a
// number too long for any double.
QStringList edgeValues()
{
    return {QString(), QStringLiteral("0"), QStringLiteral("-0"), QStringLiteral("1e308"), QStringLiteral("1e309"),
            QStringLiteral("-1e309"), QStringLiteral("3.5e38"), QStringLiteral("-3.5e38"), QStringLiteral("1e-400"),
            QStringLiteral("4.9e-324"), QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("1e"),
            QStringLiteral("-"), QStringLiteral("."), QStringLiteral("-99999999999999999999"),
            QString(400, QLatin1Char('9')), QStringLiteral("12abc"), QStringLiteral("0.0000001"), QStringLiteral("1")};
}

void closeEverything()
{
    ui::closeAllWindows();
    settle();
}

// Each window's run starts as a fresh launch would, so that it replays alike
// alone and after the others: no preferences file, the solver's first opening
// still to come, an empty clipboard.
void startAfresh()
{
    closeEverything();
    QFile::remove(app().settings().filePath());
    app().settings().setRoundingType(shell::Settings::kDefaultRoundingType);
    app().settings().setCheckUpdates(0);
    app().launchDone = 0;
    SetClipboardText(QString());
}

class RandomInput : public ::testing::TestWithParam<Target> {
protected:
    void SetUp() override
    {
        ensureStarted();
        startAfresh();
    }
    void TearDown() override { closeEverything(); }
};

// The preferences file, when the run left one, still reads as the program
// wrote it: the header, a whole number, and the launch flag.
QString preferencesTrouble()
{
    const QString path = app().settings().filePath();
    if (!files::exists(path))
        return {};
    const QStringList lines = files::readLines(path);
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    if (lines.size() != 3 || lines[0] != QLatin1String(shell::kPrefsHeader) || !whole.match(lines[1]).hasMatch() ||
        (lines[2] != QLatin1String("0") && lines[2] != QLatin1String("1")))
        return QStringLiteral("the preferences file reads: \"%1\"").arg(lines.join(QStringLiteral("\\n")));
    return {};
}

TEST_P(RandomInput, NoCrashNoHangNoUnseemlyText)
{
    const Target &t = GetParam();
    if (auto it = skipped().find(t.label); it != skipped().end())
        GTEST_SKIP() << it->second;

    const RunSettings s = settingsFromEnvironment({kDefaultSeed, kDefaultSteps});
    setHangLimitMs(s.hangMs);
    const QString label = QString::fromStdString(t.label);
    std::function<void()> open;
    if (!t.item.empty())
        open = [item = QString::fromStdString(t.item)] { ui::dispatcher().run(item, -1, nullptr); };
    else
        open = [name = t.name] { app().openWindow(name); };
    RandomDriver driver(label, windowSeed(s.seed, label), open);
    const QString replay = QStringLiteral("VELMORA_RANDOM_SEED=%1 %2 --gtest_filter='*RandomInput.*/%3'")
                               .arg(s.seed)
                               .arg(QCoreApplication::applicationFilePath(), label);
    driver.replayHint = replay;

    desktop::Recorder recorder;
    driver.watchBoxes(recorder);
    http::CannedFetcher canned;
    // While the window opens, the update check finds a newer release, so that
    // the update window opens too; afterwards the server answers anything.
    canned.answer = [&](const QUrl &) { return driver.opening() ? QByteArray("9.5") : driver.randomHttpAnswer(); };
    http::ScopedFetcher useCanned(&canned);

    if (!driver.openTarget())
        GTEST_SKIP() << t.label << " opens no window of its own (a web link, a message or a window already open)";
    ui::Window *w = driver.target();
    ASSERT_NE(w, nullptr);
    const QString windowClass = windowClassName(*w);

    driver.run(s.steps);
    const int randomSteps = driver.stepsDone();
    EXPECT_EQ(randomSteps, s.steps);
    // Then every field of the window in turn gets each edge of the number range.
    driver.sweepFields(edgeValues());
    const int sweepSteps = driver.stepsDone() - randomSteps;

    QStringList failures, routed;
    // Message boxes are fixed texts; none may carry a careless number either.
    QStringList seen;
    for (const QString &m : driver.messages) {
        if (seen.contains(m))
            continue;
        seen << m;
        for (const QString &what : unseemlyParts(m))
            failures << QStringLiteral("message box \"%1\": %2").arg(m.left(80), what);
    }
    for (const Finding &f : driver.findings()) {
        // The replay stops right after the finding's step (a finding of the
        // field sweep needs every random step before it).
        const int replaySteps = f.step < randomSteps ? f.step + 1 : s.steps;
        const QString line = QStringLiteral("step %1: %2 shows \"%3\": %4\n  replay: VELMORA_RANDOM_STEPS=%5 VELMORA_RANDOM_TRACE=1 %6")
                                 .arg(QString::number(f.step), f.where, f.text, f.what, QString::number(replaySteps),
                                      replay);
        bool known = false;
        for (const Known &k : knownFindings())
            if (f.where.startsWith(QLatin1String(k.where)) && f.what.contains(QLatin1String(k.what))) {
                routed << line + QStringLiteral(" [known: %1]").arg(QLatin1String(k.fault));
                known = true;
            }
        if (!known)
            failures << line;
    }
    std::printf("random input: %s (%s) window seed %llu: %d random steps and %d field entries (%s), no crash, no hang; "
                "%lld findings (%lld known); %lld message boxes; other windows reached: %s\n",
                qPrintable(windowClass), t.label.c_str(), static_cast<unsigned long long>(windowSeed(s.seed, label)),
                randomSteps, sweepSteps,
                RandomDriver::realPointer() ? "real pointer and boxes on an X server" : "pointer events sent by the driver",
                static_cast<long long>(failures.size() + routed.size()),
                static_cast<long long>(routed.size()), static_cast<long long>(driver.messages.size()),
                qPrintable(driver.otherWindowsReached().join(QStringLiteral(", "))));
    std::printf("  slowest step: %lld ms in the program, then %lld ms in the driver's checks (%s); in all %lld ms in "
                "the program, %lld ms in the checks, at most %lld ms after one step, and %lld ms with a message box "
                "waiting for the user\n",
                static_cast<long long>(driver.slowestStepMs()), static_cast<long long>(driver.slowestStepChecksMs()),
                qPrintable(driver.slowestStep()), static_cast<long long>(driver.programMs()),
                static_cast<long long>(driver.checksMs()), static_cast<long long>(driver.slowestChecksMs()),
                static_cast<long long>(driver.readingMs()));
    for (const QString &m : seen)
        std::printf("  message box x%lld: \"%s\"\n", static_cast<long long>(driver.messages.count(m)),
                    qPrintable(QString(m).replace(QLatin1Char('\r'), QLatin1Char(' ')).left(100)));
    for (const QString &r : routed)
        std::printf("  %s\n", qPrintable(r));
    // Closing every window is where the preferences are written last.
    closeEverything();
    const QString prefs = preferencesTrouble();
    EXPECT_TRUE(prefs.isEmpty()) << qPrintable(prefs) << "\nreplay: " << qPrintable(replay);
    EXPECT_TRUE(failures.isEmpty()) << "seed " << s.seed << ", window " << t.label << ":\n"
                                    << qPrintable(failures.join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, RandomInput, ::testing::ValuesIn(targets()),
                         [](const ::testing::TestParamInfo<Target> &i) { return i.param.label; });

} // namespace
} // namespace velmora::robustness
