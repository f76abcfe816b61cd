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
//
// The pointer: a hover over a canvas leaves it resting there, and the message
// boxes the program opens meanwhile meet it as on a desktop: opening a modal
// box sends the widget under the pointer a Leave, and the pointer enters
// again once the box is gone. On an X server (Xvfb) the pointer is the real
// one and the boxes are real modal boxes, which the driver dismisses with
// Return after moving the pointer into or out of a canvas; elsewhere (the
// offscreen platform) the driver sends those Leave and Enter events itself.
// A box asked for while one over the same window was up (the platform drops
// it) and modal loops nested more than two deep are findings. The time a real
// box stands waiting for the user, from its modal loop's start to the
// driver's answer, counts against no step's hang limit: a step that raises a
// box at every key of a long entry spends most of its time there, waiting on
// the driver's own looks at the box and the X server's answers to its
// pointer moves. A box never answered still ends the run, past the wide
// bound of the driver's checks.
#include <QHash>
#include <QObject>
#include <QPoint>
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

namespace velmora::desktop {
class Recorder;
} // namespace velmora::desktop

namespace velmora::robustness {

struct RunSettings {
    uint64_t seed = 1;
    int steps = 300;
    int hangMs = 5000;  // the program taking longer over a step (and the events it leaves), boxes' reading aside, is a hang
    bool trace = false; // print every step's action
};

// The run's settings: the defaults given, overridden by VELMORA_RANDOM_SEED,
// VELMORA_RANDOM_STEPS, VELMORA_RANDOM_HANG_MS and VELMORA_RANDOM_TRACE.
RunSettings settingsFromEnvironment(RunSettings defaults);

// A seed of its own for one window, stable across builds.
uint64_t windowSeed(uint64_t runSeed, const QString &windowKey);

// The bound the program must come back within from a step's action and the
// events it leaves, or from opening the window; the watchdog aborts past it.
// The driver's own checks after a step are timed apart and never count
// against it (a check that never ends meets a far wider bound of its own).
void setHangLimitMs(int ms);

// The clock steps are timed by, in milliseconds: the steady clock unless a
// test gives its own (nullptr gives the steady clock back).
using DriverClock = int64_t (*)();
void setDriverClock(DriverClock clock);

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
    // The step the program took longest over (its action and the events it
    // left), which it was, and how long the driver's checks after it took.
    int64_t slowestStepMs() const { return m_slowestMs; }
    int64_t slowestStepChecksMs() const { return m_slowestChecksMs; }
    QString slowestStep() const { return m_slowest; }
    // The whole run's time in the program and in the driver's checks, and
    // the longest checks after any one step.
    int64_t programMs() const { return m_programMs; }
    int64_t checksMs() const { return m_checksMs; }
    int64_t slowestChecksMs() const { return m_slowestChecksAnyMs; }
    // The whole run's time with a message box waiting for the user, from its
    // modal loop's start to the driver's answer: counted in no step's time.
    int64_t readingMs() const { return m_readingMs; }
    // A check of the caller's own, run after every step with the driver's
    // checks and timed with them.
    std::function<void(int step)> afterStepCheck;
    // Looks at every shown text and at the boxes now, as after step `step`.
    void checkNow(int step);
    // Takes `text` as typed by the user into the control named `where`, as
    // the driver's own typing does.
    void noteUserTyped(const QString &where, const QString &text) { noteTyped(where, text); }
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

    // Takes the message boxes the recorder catches: their texts go to
    // `messages`, and on an X server they are shown as real boxes.
    void watchBoxes(desktop::Recorder &recorder);
    // Whether the pointer is a real one: a platform that sends Enter and
    // Leave as the pointer moves (an X server).
    static bool realPointer();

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
    int64_t runWatched(const std::function<void()> &act);
    int64_t runChecks();
    void noteStepTimes(const QString &step, int64_t programMs, int64_t checksMs);
    void checkShownTexts(int step);
    void checkText(const QString &where, const QString &text, int step, const QStringList &typed);
    void boxOpening(const QString &text);
    void checkBoxes(int step);
    void boxFinding(int step, const QString &text, const QString &what);
    void hover(QWidget *canvas, const std::vector<QPoint> &path, bool leave);
    void movePointer(QPoint global);
    void dismissBox(int tick);
    void readingStarts();
    // One box answered, or (noneLeft) none left up at all.
    void readingEnds(bool noneLeft = false);
    std::vector<QWidget *> visibleCanvases() const;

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
    // The text each place showed at the last look, and whether the rules met
    // anything in it, what the user typed aside. A text the rules meet nothing
    // in has no fault whatever was typed meanwhile (what was typed only
    // excuses), so it is not matched again while it stands.
    struct LastSeen {
        bool known = false;
        bool suspect = false;
        QString text;
    };
    struct Place {
        LastSeen shown;
        QHash<qint64, LastSeen> cells; // by row and column
    };
    QHash<QString, Place> m_lastSeen;
    std::vector<Finding> m_findings;
    std::map<QString, int> m_windowsSeen;
    QString m_lastOpen;
    bool m_opening = false;
    // The boxes: the recorder that catches them, how many it had dropped at
    // the last look, and the pointer they meet.
    desktop::Recorder *m_boxes = nullptr;
    qsizetype m_droppedSeen = 0;
    bool m_realPointer = false;
    QString m_stepWindow;          // the window of the step under way
    QPointer<QWidget> m_pointerOn; // the canvas the pointer rests on, if any
    QPoint m_pointerAt;
    // A generator of its own for what happens while a box is up, so that the
    // user's steps are the same whether boxes are real or recorded.
    std::mt19937_64 m_boxRng;
    QObject m_timers; // the context of the driver's timers, gone with it
    int64_t m_slowestMs = 0;
    int64_t m_slowestChecksMs = 0;
    QString m_slowest;
    int64_t m_programMs = 0;
    int64_t m_checksMs = 0;
    int64_t m_slowestChecksAnyMs = 0;
    // Boxes waiting for the user now, and the time they waited, in the run
    // and in the step under way.
    int m_boxesWaiting = 0;
    int64_t m_readingMs = 0;
    int64_t m_stepReadingMs = 0;
    int m_stepBoxes = 0;
};

// "Class.control(index)": the place a text is shown.
QString controlKey(const ui::Control &c);
QString windowClassName(const ui::Window &w);

} // namespace velmora::robustness
