#pragma once
// A random user: from a seed, types, pastes, clicks, drags, presses keys,
// moves sliders, picks list rows, tabs and menu items in one window (and in
// whatever windows it opens), and watches that every step comes back within a
// bound and that no shown text is one a user should never see.
//
// A step that does not come back in time, or a crash, prints the seed, the
// window, the step and the action, then aborts the run, so that
//   VELMORA_RANDOM_SEED=<seed> VELMORA_RANDOM_STEPS=<step+1> VELMORA_RANDOM_TRACE=1 <test program> --gtest_filter=...
// replays it exactly (the seed of each window is derived from the run's seed
// and the window's menu item, so other windows do not change its sequence).
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <typeindex>
#include <vector>

class QWidget;

namespace velmora::ui {
class Control;
class Window;
} // namespace velmora::ui

namespace velmora::robustness {

struct RunSettings {
    uint64_t seed = 1;
    int steps = 300;
    int hangMs = 5000;  // a step (and the events it leaves) taking longer is a hang
    bool trace = false; // print every step's action
};

// The run's settings: the defaults given, overridden by VELMORA_RANDOM_SEED,
// VELMORA_RANDOM_STEPS, VELMORA_RANDOM_HANG_MS and VELMORA_RANDOM_TRACE.
RunSettings settingsFromEnvironment(RunSettings defaults);

// A seed of its own for one window, stable across builds.
uint64_t windowSeed(uint64_t runSeed, const QString &windowKey);

// The bound a step must come back within; the watchdog aborts past it.
void setHangLimitMs(int ms);

// Menu items the random user never picks (FileQuit always: it ends the run).
void leaveOutMenuItem(const QString &name);

// Delivers queued events, timers and deferred deletions a few times over.
void settle();

struct Finding {
    int step = 0;
    QString where; // window class, control name and index
    QString text;  // the text shown
    QString what;  // what is wrong with it
};

class RandomDriver {
public:
    // `open` brings the window up as the menus do; it is called again when the
    // window was closed during the run.
    RandomDriver(QString label, uint64_t seed, std::function<void()> open);
    ~RandomDriver();

    // Opens the window; false when the call opened no window at all.
    bool openTarget();
    ui::Window *target() const;
    // Runs the steps; a hang or a crash ends the process with the replay data.
    void run(int steps);

    // Types each value into every field of the window a user can type into,
    // one after another, each followed by Tab, with the same watch and checks.
    void sweepFields(const QStringList &values);

    int stepsDone() const { return m_done; }
    // The longest step of the run (action and the events it left), and which it was.
    int64_t slowestStepMs() const { return m_slowestMs; }
    QString slowestStep() const { return m_slowest; }
    const std::vector<Finding> &findings() const { return m_findings; }
    // Windows the run reached besides its own (opened by menu items or buttons).
    QStringList otherWindowsReached() const;
    // How to run this window's sequence again (printed with a hang or crash).
    QString replayHint;
    // Messages the program showed through the message box seam, in order.
    QStringList messages;
    // Answers of the canned fetcher, one chosen at random per request.
    QByteArray randomHttpAnswer();
    // True while the driver opens (or reopens) its window.
    bool opening() const { return m_opening; }

private:
    struct Action {
        QString what;
        std::function<void()> run;
    };

    uint64_t pick(uint64_t n) { return n ? m_rng() % n : 0; }
    bool chance(int percent) { return int(pick(100)) < percent; }
    ui::Window *chooseWindow();
    Action chooseAction(ui::Window *w);
    Action controlAction(ui::Window *w, ui::Control *c);
    Action menuAction(ui::Window *w);
    Action keyAction(QWidget *to, const QString &where);
    Action windowClickAction(ui::Window *w);
    QString randomText(bool forTyping);
    QString randomNumberText();
    void typeInto(QWidget *w, const QString &text);
    void noteFocusedEdits(QWidget *keyTarget);
    void noteTyped(const QString &key, const QString &text);
    void checkShownTexts(int step);
    void checkText(const QString &where, const QString &text, int step);

    QString m_label;
    uint64_t m_seed;
    std::mt19937_64 m_rng;
    std::mt19937_64 m_httpRng;
    std::function<void()> m_open;
    std::type_index m_targetType{typeid(void)};
    bool m_haveTarget = false;
    int m_done = 0;
    int m_step = 0;
    std::map<QString, QStringList> m_typed;
    std::map<QString, bool> m_reported;
    std::vector<Finding> m_findings;
    std::map<QString, int> m_windowsSeen;
    QString m_lastOpen;
    bool m_opening = false;
    int64_t m_slowestMs = 0;
    QString m_slowest;
};

// "Class.control(index)": the place a text is shown.
QString controlKey(const ui::Control &c);
QString windowClassName(const ui::Window &w);

} // namespace velmora::robustness
