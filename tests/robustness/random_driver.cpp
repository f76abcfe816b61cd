#include "tests/robustness/random_driver.h"

#include "platform/canvas.h"
#include "platform/control_listbox.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "tests/robustness/shown_text.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unistd.h>

namespace velmora::robustness {

// ---------------------------------------------------------------- watchdog

namespace {

// What the run is doing now, kept in plain memory so the crash handler and
// the watchdog can print it without taking locks or allocating.
char g_context[2048] = "";

int64_t steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::atomic<DriverClock> g_clock{steadyMs};
int64_t nowMs() { return g_clock.load()(); }

// When the program's part of the step under way began, and when the driver's
// own checks after it did; kIdle while there is none. The hang limit holds
// the program; the checks answer to a far wider bound of their own, so that a
// slow check on a loaded machine is never taken for the program's hang while
// a check that never ends still stops the run.
constexpr int64_t kIdle = std::numeric_limits<int64_t>::min();
std::atomic<int64_t> g_stepStartedMs{kIdle};
std::atomic<int64_t> g_checksStartedMs{kIdle};
std::atomic<int> g_hangMs{5000};
constexpr int kChecksLimitFactor = 12;

int64_t checksLimitMs() { return int64_t(g_hangMs.load()) * kChecksLimitFactor; }

// A message box on a real display waits for the user: from the moment its
// modal loop runs until the driver, as the user, answers it, the time is the
// user's (the driver looks at a box only every few milliseconds, moves the
// pointer and waits for the X server's answer), not the program's. A step
// that raises a box at every key would otherwise pass the hang limit on a
// loaded machine with the program itself idle. The reading of the step under
// way: since when a box has stood unanswered (kIdle while none does), and
// how long the boxes already answered stood. A box left unanswered past the
// checks' wide bound still ends the run.
std::atomic<int64_t> g_readingSinceMs{kIdle};
std::atomic<int64_t> g_readMs{0};

int64_t readingMs(int64_t now)
{
    const int64_t since = g_readingSinceMs.load();
    return g_readMs.load() + (since == kIdle ? 0 : now - since);
}

void writeAll(const char *s)
{
    size_t n = std::strlen(s);
    while (n > 0) {
        ssize_t k = ::write(2, s, n);
        if (k <= 0)
            return;
        s += k;
        n -= size_t(k);
    }
}

[[noreturn]] void hung(const char *what, int64_t limitMs)
{
    writeAll("\n*** random input run hung: ");
    writeAll(what);
    char num[32];
    std::snprintf(num, sizeof num, " within %lld ms\n", static_cast<long long>(limitMs));
    writeAll(num);
    writeAll(g_context);
    writeAll("\n");
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

constexpr const char *kProgramHung = "the step did not come back";
constexpr const char *kChecksHung = "the driver's own checks after the step did not come back";
constexpr const char *kBoxHung = "a message box was not answered";

void onFatalSignal(int sig)
{
    writeAll("\n*** random input run crashed (signal ");
    char num[16];
    std::snprintf(num, sizeof num, "%d", sig);
    writeAll(num);
    writeAll(")\n");
    writeAll(g_context);
    writeAll("\n");
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void startGuards()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
            std::signal(sig, onFatalSignal);
        std::thread([] {
            for (;;) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                // Read again after the clock: a watchdog that slept long
                // between the two reads must not charge one step's start to
                // the next. The boxes' reading is read before the clock, so
                // that a box answered in between is never left out of it.
                if (const int64_t started = g_stepStartedMs.load(); started != kIdle) {
                    const int64_t since = g_readingSinceMs.load();
                    const int64_t read = g_readMs.load();
                    const int64_t now = nowMs();
                    const int64_t reading = read + (since == kIdle ? 0 : now - since);
                    if (now - started - reading > g_hangMs.load() && g_stepStartedMs.load() == started)
                        hung(kProgramHung, g_hangMs.load());
                    if (since != kIdle && now - since > checksLimitMs() && g_readingSinceMs.load() == since)
                        hung(kBoxHung, checksLimitMs());
                }
                if (const int64_t started = g_checksStartedMs.load();
                    started != kIdle && nowMs() - started > checksLimitMs() && g_checksStartedMs.load() == started)
                    hung(kChecksHung, checksLimitMs());
            }
        }).detach();
    });
}

void setContext(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const size_t n = std::min(size_t(utf8.size()), sizeof g_context - 1);
    std::memcpy(g_context, utf8.constData(), n);
    g_context[n] = '\0';
}

// Holds the program to the hang limit for as long as it lives: an action and
// the events it leaves, or the window's opening. A part that came back past
// the limit is a hang too, though the watchdog did not look at the moment.
// The time boxes stood waiting for the user is left out.
class StepWatch {
public:
    StepWatch()
    {
        g_readMs.store(0);
        g_stepStartedMs.store(m_started);
    }
    ~StepWatch() { g_stepStartedMs.store(kIdle); }
    int64_t stop()
    {
        const int64_t now = nowMs();
        const int64_t took = now - m_started - readingMs(now);
        g_stepStartedMs.store(kIdle);
        if (took > g_hangMs.load())
            hung(kProgramHung, g_hangMs.load());
        return took;
    }

private:
    const int64_t m_started = nowMs();
};

// Times the driver's own checks after a step, apart from the program.
class ChecksWatch {
public:
    ChecksWatch() { g_checksStartedMs.store(m_started); }
    ~ChecksWatch() { g_checksStartedMs.store(kIdle); }
    int64_t stop()
    {
        g_checksStartedMs.store(kIdle);
        return nowMs() - m_started;
    }

private:
    const int64_t m_started = nowMs();
};

// ---------------------------------------------------------------- events

void sendKey(QWidget *w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {})
{
    if (!w)
        return;
    QPointer<QWidget> guard(w);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    if (!guard)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

void sendMouse(QWidget *w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (!w)
        return;
    const QPointF local(p);
    const QPointF scene = w->window() ? QPointF(w->mapTo(w->window(), p)) : local;
    const QPointF global(w->mapToGlobal(p));
    QMouseEvent e(type, local, scene, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void click(QWidget *w, QPoint p, bool twice = false)
{
    QPointer<QWidget> guard(w);
    sendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    if (guard)
        sendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    if (twice && guard) {
        sendMouse(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
        if (guard)
            sendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
}

struct NamedKey {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char *text;
    const char *name;
};

// Keys a user presses in any window: Return, Enter, arrows, Tab, Escape and
// the editing keys.
const NamedKey kKeys[] = {
    {Qt::Key_Return, Qt::NoModifier, "\r", "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "\r", "Enter"},
    {Qt::Key_Up, Qt::NoModifier, "", "Up"},
    {Qt::Key_Down, Qt::NoModifier, "", "Down"},
    {Qt::Key_Left, Qt::NoModifier, "", "Left"},
    {Qt::Key_Right, Qt::NoModifier, "", "Right"},
    {Qt::Key_Tab, Qt::NoModifier, "\t", "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "", "Shift+Tab"},
    {Qt::Key_Escape, Qt::NoModifier, "\x1b", "Escape"},
    {Qt::Key_Backspace, Qt::NoModifier, "\b", "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "\x7f", "Delete"},
    {Qt::Key_Home, Qt::NoModifier, "", "Home"},
    {Qt::Key_End, Qt::NoModifier, "", "End"},
    {Qt::Key_PageUp, Qt::NoModifier, "", "PageUp"},
    {Qt::Key_PageDown, Qt::NoModifier, "", "PageDown"},
    {Qt::Key_A, Qt::ControlModifier, "\x01", "Ctrl+A"},
    {Qt::Key_C, Qt::ControlModifier, "\x03", "Ctrl+C"},
    {Qt::Key_X, Qt::ControlModifier, "\x18", "Ctrl+X"},
    {Qt::Key_V, Qt::ControlModifier, "\x16", "Ctrl+V"},
    {Qt::Key_Z, Qt::ControlModifier, "\x1a", "Ctrl+Z"},
    {Qt::Key_Plus, Qt::KeypadModifier, "+", "keypad +"},
    {Qt::Key_Minus, Qt::KeypadModifier, "-", "keypad -"},
    {Qt::Key_Asterisk, Qt::KeypadModifier, "*", "keypad *"},
    {Qt::Key_Slash, Qt::KeypadModifier, "/", "keypad /"},
    {Qt::Key_Clear, Qt::NoModifier, "", "Clear"},
};

Qt::Key keyForChar(QChar ch)
{
    const ushort u = ch.toUpper().unicode();
    if (u >= 0x20 && u < 0x7f)
        return Qt::Key(u);
    return Qt::Key_unknown;
}

QString visibleSnippet(const QString &t)
{
    QString s = t.left(60);
    if (t.size() > 60)
        s += QStringLiteral("...(%1 chars)").arg(t.size());
    for (QChar &c : s)
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
    return s;
}

bool interactive(ui::Window *w, ui::Control *c)
{
    QWidget *wid = c->widget();
    if (!wid || !wid->isEnabled())
        return false;
    return w->isVisible() ? wid->isVisible() : wid->isVisibleTo(w);
}

bool shown(ui::Window *w, ui::Control *c)
{
    QWidget *wid = c->widget();
    return wid && wid->isVisibleTo(w);
}

uint64_t kindWeight(ui::Kind k)
{
    switch (k) {
    case ui::Kind::TextField:
        return 24;
    case ui::Kind::ListBox:
    case ui::Kind::PopupMenu:
    case ui::Kind::ComboBox:
    case ui::Kind::Slider:
    case ui::Kind::Canvas:
    case ui::Kind::PushButton:
    case ui::Kind::BevelButton:
        return 10;
    case ui::Kind::CheckBox:
    case ui::Kind::SegmentedControl:
    case ui::Kind::TabPanel:
    case ui::Kind::PagePanel:
    case ui::Kind::DisclosureTriangle:
    case ui::Kind::Toolbar:
        return 6;
    case ui::Kind::HTMLViewer:
    case ui::Kind::Timer:
        return 0;
    default:
        return 1;
    }
}

// The items of a bar a user can pick, with the bar that defines them.
struct Pickable {
    QAction *action;
    ui::MenuItem *item; // nullptr when the action belongs to no known bar
};

void collectActions(const QList<QAction *> &actions, std::vector<Pickable> &out)
{
    for (QAction *a : actions) {
        if (!a || a->isSeparator() || !a->isVisible())
            continue;
        if (QMenu *m = a->menu()) {
            collectActions(m->actions(), out);
            continue;
        }
        ui::MenuItem *item = nullptr;
        if (auto *bar = dynamic_cast<ui::MenuBar *>(a->parent())) {
            for (ui::MenuItem *it : bar->items())
                if (it->action() == a)
                    item = it;
        }
        out.push_back({a, item});
    }
}

// Menu items whose pick ends the whole run rather than anything in a window.
QStringList &leftOutItems()
{
    static QStringList names{QStringLiteral("FileQuit")};
    return names;
}
bool endsTheRun(const QString &name) { return leftOutItems().contains(name); }

} // namespace

// ---------------------------------------------------------------- settings

RunSettings settingsFromEnvironment(RunSettings d)
{
    bool ok = false;
    if (qint64 v = qEnvironmentVariable("VELMORA_RANDOM_SEED").toLongLong(&ok); ok)
        d.seed = uint64_t(v);
    if (int v = qEnvironmentVariableIntValue("VELMORA_RANDOM_STEPS", &ok); ok && v >= 0)
        d.steps = v;
    if (int v = qEnvironmentVariableIntValue("VELMORA_RANDOM_HANG_MS", &ok); ok && v > 0)
        d.hangMs = v;
    if (qEnvironmentVariableIntValue("VELMORA_RANDOM_TRACE", &ok); ok)
        d.trace = qEnvironmentVariableIntValue("VELMORA_RANDOM_TRACE") != 0;
    return d;
}

uint64_t windowSeed(uint64_t runSeed, const QString &windowKey)
{
    // FNV-1a over the key's UTF-16 units, then mixed with the run's seed.
    uint64_t h = 1469598103934665603ull;
    for (QChar c : windowKey) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    uint64_t z = runSeed + h + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

void leaveOutMenuItem(const QString &name)
{
    if (!leftOutItems().contains(name))
        leftOutItems() << name;
}

void setHangLimitMs(int ms) { g_hangMs.store(std::max(1, ms)); }

void setDriverClock(DriverClock clock) { g_clock.store(clock ? clock : steadyMs); }

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString windowClassName(const ui::Window &w)
{
    // Named on every look at every window, so each class is demangled once.
    static std::unordered_map<std::type_index, QString> names;
    auto [it, added] = names.try_emplace(std::type_index(typeid(w)));
    if (!added)
        return it->second;
    const char *mangled = typeid(w).name();
    int status = 0;
    char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    const int colon = name.lastIndexOf(QLatin1String("::"));
    it->second = colon >= 0 ? name.mid(colon + 2) : name;
    return it->second;
}

QString controlKey(const ui::Control &c)
{
    // Built for every shown control after every step: plain appends, no format.
    QString s = c.ownerWindow() ? windowClassName(*c.ownerWindow()) : QStringLiteral("?");
    s.reserve(s.size() + c.Name().size() + 16);
    s += QLatin1Char('.');
    s += c.Name();
    if (c.Index() != ui::kNoIndex) {
        s += QLatin1Char('(');
        s += QString::number(c.Index());
        s += QLatin1Char(')');
    }
    return s;
}

// ---------------------------------------------------------------- driver

RandomDriver::RandomDriver(QString label, uint64_t seed, std::function<void()> open)
    : m_label(std::move(label)), m_seed(seed), m_rng(seed), m_httpRng(seed ^ 0x5bd1e9955bd1e995ull),
      m_open(std::move(open)), m_realPointer(realPointer()), m_boxRng(seed ^ 0x2545f4914f6cdd1dull)
{
    startGuards();
}

bool RandomDriver::realPointer() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// ---------------------------------------------------------------- the pointer and the boxes

namespace {
// How often the driver looks at a box that is up, and how long it lets the X
// server's answer to a pointer move come in.
constexpr int kBoxTickMs = 15;
constexpr int kPointerSettleMs = 10;
} // namespace

void RandomDriver::watchBoxes(desktop::Recorder &recorder)
{
    m_boxes = &recorder;
    m_droppedSeen = recorder.dropped().size();
    recorder.showBoxes = m_realPointer;
    recorder.onMessage = [this](const QString &text) { boxOpening(text); };
}

void RandomDriver::boxOpening(const QString &text)
{
    messages << text;
    const int depth = desktop::boxesUp();
    if (depth > 2)
        boxFinding(m_step, text,
                   QStringLiteral("a message box opened with %1 others up: modal loops nested %2 deep").arg(depth - 1).arg(depth));
    // Past two boxes the nesting is a finding already; a program that asked
    // again from every Leave would otherwise nest until the stack ran out.
    if (m_boxes)
        m_boxes->showBoxes = m_realPointer && depth <= 2;
    if (depth > 2)
        return;
    if (m_realPointer) {
        // The box is shown once this returns; its modal loop runs the timers,
        // the first at once: from then on the box waits for the user.
        QTimer::singleShot(0, &m_timers, [this] { readingStarts(); });
        QTimer::singleShot(kBoxTickMs, &m_timers, [this] { dismissBox(0); });
        return;
    }
    QPointer<QWidget> rest = m_pointerOn;
    QPoint at = m_pointerAt;
    if (rest) {
        // As a display does: the Leave goes out before the widget under the
        // pointer is forgotten, so a box asked for from that Leave meets it too.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(rest, &leave);
        m_pointerOn = nullptr;
    }
    // While reading, the user may move the pointer onto a canvas of a window
    // the box keeps from the user, or off it.
    if (m_boxRng() % 100 < 50) {
        const std::vector<QWidget *> canvases = visibleCanvases();
        rest = nullptr;
        if (!canvases.empty() && m_boxRng() % 100 < 70) {
            rest = canvases[m_boxRng() % canvases.size()];
            at = QPoint(int(m_boxRng() % uint64_t(std::max(1, rest->width()))), int(m_boxRng() % uint64_t(std::max(1, rest->height()))));
        }
    }
    if (!rest)
        return;
    // The box is gone once the program's handler returns; the pointer, where
    // it rests, enters that canvas, and often moves on a little.
    const bool nudge = m_boxRng() % 100 < 50;
    QTimer::singleShot(0, &m_timers, [this, rest, at, nudge] {
        if (!rest || m_pointerOn || !rest->isVisible())
            return;
        m_pointerOn = rest;
        m_pointerAt = at;
        QEnterEvent enter{QPointF(at), QPointF(at), QPointF(rest->mapToGlobal(at))};
        QApplication::sendEvent(rest, &enter);
        if (nudge && rest && m_pointerOn == rest) {
            m_pointerAt = at + QPoint(2, 1);
            sendMouse(rest, QEvent::MouseMove, m_pointerAt, Qt::NoButton, Qt::NoButton);
        }
    });
}

std::vector<QWidget *> RandomDriver::visibleCanvases() const
{
    std::vector<QWidget *> canvases;
    for (ui::Window *w : ui::openWindows())
        if (!w->isClosing() && w->isVisible())
            for (ui::Control *c : w->controls())
                if (c->kind() == ui::Kind::Canvas && c->widget() && c->widget()->isVisible())
                    canvases.push_back(c->widget());
    return canvases;
}

void RandomDriver::readingStarts()
{
    ++m_stepBoxes;
    if (m_boxesWaiting++ == 0)
        g_readingSinceMs.store(nowMs());
}

void RandomDriver::readingEnds(bool noneLeft)
{
    if (noneLeft)
        m_boxesWaiting = 0;
    else if (m_boxesWaiting == 0 || --m_boxesWaiting > 0)
        return;
    const int64_t since = g_readingSinceMs.load();
    if (since == kIdle)
        return;
    const int64_t read = nowMs() - since;
    // Added before the start is cleared: the watchdog, reading in the other
    // order, may count this box twice for a moment, never not at all.
    g_readMs.fetch_add(read);
    g_readingSinceMs.store(kIdle);
    m_readingMs += read;
    m_stepReadingMs += read;
}

void RandomDriver::dismissBox(int tick)
{
    if (desktop::boxesUp() == 0) {
        readingEnds();
        return;
    }
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        // Not shown yet, or another box's turn: look again. A box that never
        // shows is the program's to answer for, no longer the user's to read.
        if (tick < 200)
            QTimer::singleShot(kBoxTickMs, &m_timers, [this, tick] { dismissBox(tick + 1); });
        else
            readingEnds();
        return;
    }
    if (tick < 3 && m_boxRng() % 100 < 70) {
        // While reading, the user moves the pointer: onto a canvas of a window
        // the box keeps from the user, or off it.
        const std::vector<QWidget *> canvases = visibleCanvases();
        if (!canvases.empty() && m_boxRng() % 100 < 70) {
            QWidget *c = canvases[m_boxRng() % canvases.size()];
            const QPoint p(int(m_boxRng() % uint64_t(std::max(1, c->width()))), int(m_boxRng() % uint64_t(std::max(1, c->height()))));
            QCursor::setPos(c->mapToGlobal(p));
        } else {
            QCursor::setPos(box->mapToGlobal(QPoint(box->width() / 2, box->height() - 8)));
        }
        QTimer::singleShot(kBoxTickMs, &m_timers, [this, tick] { dismissBox(tick + 1); });
        return;
    }
    QPointer<QMessageBox> guard(box);
    // Answered: what the box's closing brings is the program's again.
    readingEnds();
    sendKey(box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    if (guard && guard->isVisible())
        guard->done(QMessageBox::Ok);
    // Once the box is gone the pointer, wherever it is, moves on a little.
    if (m_boxRng() % 100 < 60)
        QTimer::singleShot(kBoxTickMs, &m_timers, [] { QCursor::setPos(QCursor::pos() + QPoint(2, 1)); });
}

void RandomDriver::checkBoxes(int step)
{
    if (!m_boxes)
        return;
    const QStringList &dropped = m_boxes->dropped();
    if (dropped.size() < m_droppedSeen)
        m_droppedSeen = 0; // the recorder was cleared
    for (qsizetype i = m_droppedSeen; i < dropped.size(); ++i)
        boxFinding(step, dropped[i],
                   QStringLiteral("a message box asked for while one over the same window was up (the platform dropped it)"));
    m_droppedSeen = dropped.size();
}

void RandomDriver::boxFinding(int step, const QString &text, const QString &what)
{
    const QString where = QStringLiteral("message box in %1").arg(m_stepWindow);
    const QString key = where + QLatin1Char('|') + what.left(40) + QLatin1Char('|') + text;
    if (m_reported.count(key))
        return;
    m_reported[key] = true;
    m_findings.push_back({step, where, visibleSnippet(text), what});
}

void RandomDriver::movePointer(QPoint global)
{
    QCursor::setPos(global);
    // The X server answers the move with Enter, Leave and Motion events.
    QElapsedTimer t;
    t.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPointerSettleMs);
    while (t.elapsed() < kPointerSettleMs);
}

void RandomDriver::hover(QWidget *canvas, const std::vector<QPoint> &path, bool leave)
{
    QPointer<QWidget> guard(canvas);
    if (m_realPointer) {
        for (const QPoint &p : path) {
            if (!guard)
                return;
            movePointer(guard->mapToGlobal(p));
        }
        if (leave && guard)
            movePointer(guard->mapToGlobal(QPoint(-6, -6)));
        return;
    }
    if (m_pointerOn && m_pointerOn != guard) {
        // The pointer comes from another canvas.
        QPointer<QWidget> from = m_pointerOn;
        m_pointerOn = nullptr;
        QEvent out(QEvent::Leave);
        QApplication::sendEvent(from, &out);
    }
    for (const QPoint &p : path) {
        if (!guard)
            return;
        m_pointerAt = p;
        // Entered first, and again after a box that opened meanwhile sent the
        // canvas a Leave.
        if (m_pointerOn != guard) {
            m_pointerOn = guard;
            QEnterEvent enter{QPointF(p), QPointF(p), QPointF(guard->mapToGlobal(p))};
            QApplication::sendEvent(guard, &enter);
        }
        if (guard)
            sendMouse(guard, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    }
    if (leave && guard && m_pointerOn == guard) {
        m_pointerOn = nullptr;
        QEvent out(QEvent::Leave);
        QApplication::sendEvent(guard, &out);
    }
}

RandomDriver::~RandomDriver() = default;

ui::Window *RandomDriver::target() const
{
    if (!m_haveTarget)
        return nullptr;
    for (ui::Window *w : ui::openWindows())
        if (!w->isClosing() && std::type_index(typeid(*w)) == m_targetType)
            return w;
    return nullptr;
}

bool RandomDriver::openTarget()
{
    std::vector<ui::Window *> before = ui::openWindows();
    setContext(QStringLiteral("window %1 (window seed %2): opening the window\nreplay: %3").arg(m_label).arg(m_seed).arg(replayHint));
    {
        StepWatch watch;
        m_opening = true;
        m_open();
        settle();
        m_opening = false;
        watch.stop();
    }
    if (m_haveTarget)
        return target() != nullptr;
    for (ui::Window *w : ui::openWindows()) {
        if (std::find(before.begin(), before.end(), w) == before.end() && !w->isClosing()) {
            m_targetType = std::type_index(typeid(*w));
            m_haveTarget = true;
            return true;
        }
    }
    // The item may make an open window visible or bring it to the front.
    return false;
}

QStringList RandomDriver::otherWindowsReached() const
{
    QStringList out;
    ui::Window *t = target();
    const QString own = t ? windowClassName(*t) : QString();
    for (const auto &[name, steps] : m_windowsSeen)
        if (name != own)
            out << QStringLiteral("%1 (%2 steps)").arg(name).arg(steps);
    return out;
}

QByteArray RandomDriver::randomHttpAnswer()
{
    static const char *answers[] = {"",     "9.01", "9.02", "10",  "1e999", "-5", "nan",
                                    "9.0.1", "<html><body>Not found</body></html>", "99999999999999999999999"};
    // A generator of its own: requests come when timers and replies say, and
    // drawing from the user's generator then would shift every later step,
    // so that a replay no longer met a finding at its step.
    return QByteArray(answers[m_httpRng() % std::size(answers)]);
}

ui::Window *RandomDriver::chooseWindow()
{
    ui::Window *t = target();
    if (!t) {
        // Closed during the run (its close item, its close box): open it again as the menus do.
        m_opening = true;
        m_open();
        settle();
        m_opening = false;
        t = target();
    }
    std::vector<ui::Window *> others;
    for (ui::Window *w : ui::openWindows())
        if (w != t && !w->isClosing())
            others.push_back(w);
    if (!t || (!others.empty() && chance(12)))
        return others.empty() ? nullptr : others[pick(others.size())];
    return t;
}

QString RandomDriver::randomNumberText()
{
    static const char *fixed[] = {
        "0", "-0", "1", "-1", "0.5", ".5", "-.25", "1.", "12abc", "6.67e-11", "2.35e8", "1e308", "1e309",
        "-1e309", "1e-320", "1e-400", "4.9e-324", "3.4028235e38", "3.5e38", "-3.5e38", "1.17549435e-38",
        "1e", "1e+", "1e-", "e5", ".", "-", "+", "+5", "--5", "1..2", "1.2.3", "0x1F", "1,5", "1 000",
        "9223372036854775807", "9223372036854775808", "-9223372036854775809", "2147483648", "-2147483649",
        "1000", "1001", "128", "129", "100000", "0.0001", "299792458", "0.9999999", "1.0000001",
    };
    switch (pick(4)) {
    case 0:
        return QString::fromLatin1(fixed[pick(std::size(fixed))]);
    case 1: { // an integer of any size and sign
        QString s = chance(40) ? QStringLiteral("-") : QString();
        const int digits = 1 + int(pick(chance(80) ? 6 : 40));
        for (int i = 0; i < digits; ++i)
            s += QChar('0' + int(pick(10)));
        return s;
    }
    case 2: { // a decimal, sometimes with an exponent
        QString s = chance(40) ? QStringLiteral("-") : QString();
        s += QString::number(pick(1000));
        s += QLatin1Char('.') + QString::number(pick(100000));
        if (chance(50)) {
            s += chance(50) ? QLatin1Char('e') : QLatin1Char('E');
            if (chance(50))
                s += chance(50) ? QLatin1Char('-') : QLatin1Char('+');
            s += QString::number(pick(chance(70) ? 12 : 400));
        }
        return s;
    }
    default: { // a value around the edges of the ranges windows clamp to
        static const long long edges[] = {0, 1, 2, 3, 4, 5, 9, 10, 11, 99, 100, 101, 127, 255, 256, 999, 1000, 1001, 9999, 10000, 65535, 65536};
        long long v = edges[pick(std::size(edges))];
        return QString::number(chance(30) ? -v : v);
    }
    }
}

QString RandomDriver::randomText(bool forTyping)
{
    static const char *words[] = {"", " ", "  5", "5 ", "nan", "inf", "-inf", "NaN", "INF", "-INF",
                                  "abc", "x", "=", "()", "%", "$", "\\", "'", "\"", "&", "<b>bold</b>",
                                  "%s%n", "\t", "1/0", "0/0", "sqrt(-1)"};
    const int kind = int(pick(100));
    if (kind < 55)
        return randomNumberText();
    if (kind < 75)
        return QString::fromLatin1(words[pick(std::size(words))]);
    if (kind < 90 || forTyping) { // letters and symbols
        static const QString alphabet = QStringLiteral(
            "abcxyzABCXYZ0123456789.,;:-+*/=()[]{}!?#@$%^&_~|<> 'µ°²√πΩ€é");
        QString s;
        const int n = 1 + int(pick(12));
        for (int i = 0; i < n; ++i)
            s += alphabet[int(pick(alphabet.size()))];
        return s;
    }
    // very long text, as a paste brings it
    QString unit = chance(50) ? QStringLiteral("9") : randomNumberText() + QLatin1Char(' ');
    if (unit.isEmpty())
        unit = QStringLiteral("x");
    QString s;
    const int n = chance(50) ? 400 : 5000;
    while (s.size() < n)
        s += unit;
    if (chance(30))
        s += QStringLiteral("\nsecond line\r\nthird");
    return s;
}

void RandomDriver::noteTyped(const QString &key, const QString &text)
{
    // The newest texts are kept: a text noted again moves to the end, so a
    // field's current text is never the one dropped to make room.
    //
    // A text the control still shows is kept past that bound: a table's
    // cells each keep what was typed into them, and a table of more cells
    // than the bound would otherwise lose the oldest while it is on screen.
    QStringList &list = m_typed[key];
    for (const QString &t : enteredTexts(text)) {
        list.removeOne(t);
        list << t;
    }
    if (list.size() <= 64)
        return;
    const auto place = m_lastSeen.constFind(key);
    auto stillShown = [&](const QString &t) {
        if (place == m_lastSeen.cend())
            return false;
        if (place->shown.known && place->shown.text == t)
            return true;
        for (const LastSeen &cell : place->cells)
            if (cell.known && cell.text == t)
                return true;
        return false;
    };
    for (qsizetype i = 0; i < list.size() && list.size() > 64;) {
        if (stillShown(list[i]))
            ++i;
        else
            list.removeAt(i);
    }
}

void RandomDriver::noteFocusedEdits(QWidget *keyTarget)
{
    // A paste, cut, undo or key, by keyboard or by the Edit menu, makes the
    // text of the edit it lands in the user's own, wherever that edit lies:
    // a field, a combo box's edit, a list's cell editor or any other edit a
    // control holds. It is credited to the control that holds it.
    std::vector<QWidget *> candidates{keyTarget, QApplication::focusWidget()};
    for (ui::Window *w : ui::openWindows())
        candidates.push_back(w->focusWidget());
    for (QWidget *x : candidates) {
        if (!x)
            continue;
        QString text;
        if (auto *c = qobject_cast<QComboBox *>(x))
            text = c->currentText();
        else if (auto *le = qobject_cast<QLineEdit *>(x))
            text = le->text();
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(x))
            text = spin->text();
        else if (auto *te = qobject_cast<QPlainTextEdit *>(x))
            text = te->toPlainText().left(2000);
        else if (auto *te = qobject_cast<QTextEdit *>(x))
            text = te->toPlainText().left(2000);
        else
            continue;
        ui::Control *owner = nullptr;
        for (QWidget *up = x; up && !owner; up = up->parentWidget())
            owner = dynamic_cast<ui::Control *>(up);
        noteTyped(owner ? controlKey(*owner) : QStringLiteral("?"), text);
        for (QWidget *up = x->parentWidget(); up; up = up->parentWidget())
            if (auto *cb = qobject_cast<QComboBox *>(up))
                noteTyped(owner ? controlKey(*owner) : QStringLiteral("?"), cb->currentText());
    }
}

void RandomDriver::typeInto(QWidget *w, const QString &text)
{
    QPointer<QWidget> guard(w);
    for (QChar ch : text) {
        if (!guard)
            return;
        if (ch == QLatin1Char('\t'))
            sendKey(w, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        else
            sendKey(w, keyForChar(ch), Qt::NoModifier, QString(ch));
        if (guard && qEnvironmentVariableIntValue("VELMORA_RANDOM_TRACE") > 1)
            if (auto *le = qobject_cast<QLineEdit *>(w))
                std::fprintf(stderr, "      typed '%s': \"%s\"\n", qPrintable(QString(ch)), qPrintable(le->text()));
    }
    // Keys reach whichever field has the focus once another window came to
    // the front, so what the focused fields now hold is the user's own text.
    noteFocusedEdits(guard);
}

RandomDriver::Action RandomDriver::keyAction(QWidget *to, const QString &where)
{
    const NamedKey &k = kKeys[pick(std::size(kKeys))];
    QPointer<QWidget> p(to);
    return {QStringLiteral("key %1 to %2").arg(QLatin1String(k.name), where), [this, p, k] {
                sendKey(p, k.key, k.mods, QString::fromLatin1(k.text));
                noteFocusedEdits(p);
            }};
}

RandomDriver::Action RandomDriver::menuAction(ui::Window *w)
{
    std::vector<Pickable> items;
    if (QMenuBar *bar = w->windowMenuBar())
        collectActions(bar->actions(), items);
    if (items.empty() && ui::applicationMenuBar()) {
        for (ui::MenuItem *it : ui::applicationMenuBar()->items())
            if (it->action() && !it->action()->isSeparator() && it->Count() == 0 && it->Visible())
                items.push_back({it->action(), it});
    }
    std::erase_if(items, [](const Pickable &p) { return p.item && endsTheRun(p.item->Name()); });
    if (items.empty())
        return {QStringLiteral("no menu item in %1").arg(windowClassName(*w)), [] {}};
    Pickable p = items[pick(items.size())];
    QPointer<ui::Window> win(w);
    if (!p.item) {
        QPointer<QAction> a(p.action);
        return {QStringLiteral("menu \"%1\" in %2").arg(p.action->text(), windowClassName(*w)), [a] {
                    if (a)
                        a->trigger();
                }};
    }
    const QString name = p.item->Name();
    const int index = p.item->Index();
    return {QStringLiteral("menu %1%2 (\"%3\") in %4")
                .arg(name, index >= 0 ? QStringLiteral("[%1]").arg(index) : QString(), p.item->Text(),
                     windowClassName(*w)),
            [this, win, name, index] {
                // The window whose bar was used is the front window of the pick.
                ui::dispatcher().run(name, index, win && !win->isClosing() ? win.data() : nullptr);
                noteFocusedEdits(nullptr);
            }};
}

RandomDriver::Action RandomDriver::windowClickAction(ui::Window *w)
{
    QWidget *content = w->content() ? w->content() : w;
    const QPoint p(int(pick(std::max(1, content->width()))), int(pick(std::max(1, content->height()))));
    QWidget *hit = content->childAt(p);
    if (!hit)
        hit = content;
    if (qobject_cast<QComboBox *>(hit) || qobject_cast<QComboBox *>(hit->parentWidget()))
        return {QStringLiteral("no click (a popup list) in %1").arg(windowClassName(*w)), [] {}};
    const QPoint local = hit->mapFrom(content, p);
    QPointer<QWidget> h(hit);
    return {QStringLiteral("click at (%1, %2) in %3 on %4")
                .arg(p.x())
                .arg(p.y())
                .arg(windowClassName(*w), QString::fromLatin1(hit->metaObject()->className())),
            [h, local] {
                if (h)
                    click(h, local);
            }};
}

RandomDriver::Action RandomDriver::controlAction(ui::Window *w, ui::Control *c)
{
    const QString where = controlKey(*c);
    QWidget *wid = c->widget();
    QPointer<QWidget> guard(wid);
    auto randomPoint = [this](QWidget *x, int margin) {
        const int wd = std::max(1, x->width()), ht = std::max(1, x->height());
        return QPoint(int(pick(wd + 2 * margin)) - margin, int(pick(ht + 2 * margin)) - margin);
    };

    switch (c->kind()) {
    case ui::Kind::TextField: {
        auto *f = static_cast<ui::TextField *>(c);
        const int what = int(pick(100));
        if (what < 45 && !f->isReadOnly()) {
            const QString text = randomText(true).left(40);
            const bool replace = chance(70);
            return {QStringLiteral("type \"%1\" into %2%3").arg(visibleSnippet(text), where, replace ? " (all selected)" : ""),
                    [this, guard, f, text, replace, where] {
                        if (!guard)
                            return;
                        f->setFocus();
                        if (replace)
                            f->selectAll();
                        else
                            f->setCursorPosition(int(pick(f->text().size() + 1)));
                        noteTyped(where, text);
                        typeInto(f, text);
                        if (guard)
                            noteTyped(where, f->text());
                    }};
        }
        if (what < 65 && !f->isReadOnly()) {
            const QString text = randomText(false);
            const bool byMenu = chance(50);
            QPointer<ui::Window> win(w);
            return {QStringLiteral("paste \"%1\" into %2 by %3").arg(visibleSnippet(text), where, byMenu ? "EditPaste" : "Ctrl+V"),
                    [this, guard, win, f, text, byMenu, where] {
                        if (!guard)
                            return;
                        SetClipboardText(text);
                        f->setFocus();
                        if (chance(70))
                            f->selectAll();
                        noteTyped(where, text);
                        noteTyped(where, QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
                        if (byMenu)
                            ui::dispatcher().run(QStringLiteral("EditPaste"), -1, win && !win->isClosing() ? win.data() : nullptr);
                        else
                            sendKey(f, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
                        if (guard)
                            noteTyped(where, f->text());
                        noteFocusedEdits(nullptr); // the Edit menu pastes wherever the focus is
                    }};
        }
        if (what < 85)
            return keyAction(wid, where);
        const QPoint p = randomPoint(wid, 0);
        return {QStringLiteral("click at (%1, %2) in %3").arg(p.x()).arg(p.y()).arg(where), [guard, p] {
                    if (guard)
                        click(guard, p);
                }};
    }
    case ui::Kind::PushButton:
    case ui::Kind::BevelButton:
    case ui::Kind::CheckBox:
    case ui::Kind::DisclosureTriangle: {
        if (chance(15))
            return keyAction(wid, where);
        const QPoint p(wid->width() / 2, wid->height() / 2);
        return {QStringLiteral("click %1").arg(where), [guard, p] {
                    if (guard)
                        click(guard, p);
                }};
    }
    case ui::Kind::SegmentedControl: {
        auto *s = static_cast<ui::SegmentedControl *>(c);
        if (s->SegmentCount() == 0)
            return {QStringLiteral("no segment in %1").arg(where), [] {}};
        const int i = int(pick(s->SegmentCount()));
        QPointer<QPushButton> b(s->segmentButton(i));
        return {QStringLiteral("click segment %1 of %2").arg(i).arg(where), [b] {
                    if (b)
                        click(b, QPoint(b->width() / 2, b->height() / 2));
                }};
    }
    case ui::Kind::PagePanel:
    case ui::Kind::TabPanel: {
        auto *panel = static_cast<ui::PagePanel *>(c);
        QPointer<QTabBar> tabs(panel->tabBar());
        if (!tabs || tabs->count() == 0 || !tabs->isVisible())
            return {QStringLiteral("no tab to pick in %1").arg(where), [] {}};
        const int i = int(pick(tabs->count()));
        return {QStringLiteral("click tab %1 of %2").arg(i).arg(where), [tabs, i] {
                    if (tabs)
                        click(tabs, tabs->tabRect(i).center());
                }};
    }
    case ui::Kind::PopupMenu:
    case ui::Kind::ComboBox: {
        auto *box = static_cast<QComboBox *>(static_cast<QWidget *>(wid));
        if (c->kind() == ui::Kind::ComboBox && chance(40)) {
            const QString text = randomText(true).left(30);
            return {QStringLiteral("type \"%1\" into %2").arg(visibleSnippet(text), where), [this, guard, box, text, where] {
                        if (!guard || !box->lineEdit())
                            return;
                        box->lineEdit()->selectAll();
                        noteTyped(where, text);
                        typeInto(box->lineEdit(), text);
                        if (guard)
                            noteTyped(where, box->currentText());
                    }};
        }
        // A row picked from the list: the keys a user moves the choice with.
        static const NamedKey keys[] = {{Qt::Key_Down, Qt::NoModifier, "", "Down"},
                                        {Qt::Key_Up, Qt::NoModifier, "", "Up"},
                                        {Qt::Key_Home, Qt::NoModifier, "", "Home"},
                                        {Qt::Key_End, Qt::NoModifier, "", "End"},
                                        {Qt::Key_PageDown, Qt::NoModifier, "", "PageDown"},
                                        {Qt::Key_PageUp, Qt::NoModifier, "", "PageUp"}};
        const NamedKey k = keys[pick(std::size(keys))];
        const int times = 1 + int(pick(3));
        return {QStringLiteral("choose by %1 x%2 in %3").arg(QLatin1String(k.name)).arg(times).arg(where), [guard, k, times] {
                    for (int i = 0; i < times && guard; ++i)
                        sendKey(guard, k.key, k.mods);
                }};
    }
    case ui::Kind::ListBox: {
        auto *list = static_cast<ui::ListBox *>(c);
        QPointer<ui::ListBox> l(list);
        if (QWidget *editor = list->activeEditor(); editor && chance(60)) {
            const QString text = randomText(true).left(30);
            QPointer<QWidget> ed(editor);
            return {QStringLiteral("type \"%1\" into the cell editor of %2").arg(visibleSnippet(text), where),
                    [this, ed, text, where] {
                        noteTyped(where, text);
                        if (ed)
                            typeInto(ed, text);
                        if (ed)
                            if (auto *le = qobject_cast<QLineEdit *>(ed.data()))
                                noteTyped(where, le->text());
                        if (ed && chance(50))
                            sendKey(ed, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                    }};
        }
        if (chance(25))
            return keyAction(wid, where);
        const int rows = list->ListCount();
        const int cols = std::max(1, list->ColumnCount());
        const int row = rows > 0 && chance(85) ? int(pick(rows)) : rows + int(pick(3)); // below the last row too
        const int col = int(pick(cols));
        const bool twice = chance(20);
        return {QStringLiteral("%1 row %2 column %3 of %4").arg(twice ? "double-click" : "click").arg(row).arg(col).arg(where),
                [l, row, col, twice] {
                    if (!l)
                        return;
                    QRect r = l->visualRect(l->model()->index(std::min(row, std::max(0, l->ListCount() - 1)), col));
                    QPoint p = r.isValid() ? r.center() : QPoint(5, l->viewport()->height() - 3);
                    if (row >= l->ListCount())
                        p = QPoint(p.x(), std::min(l->viewport()->height() - 2, r.bottom() + 10));
                    click(l->viewport(), p, twice);
                }};
    }
    case ui::Kind::Slider: {
        auto *s = static_cast<ui::Slider *>(c);
        QPointer<ui::Slider> sl(s);
        if (chance(50)) {
            const int span = std::max(1, s->maximum() - s->minimum());
            const int target = s->minimum() - span / 10 + int(pick(uint64_t(span + span / 5 + 1)));
            const int moves = 1 + int(pick(5));
            return {QStringLiteral("drag %1 to %2 in %3 moves").arg(where).arg(target).arg(moves), [sl, target, moves] {
                        if (!sl)
                            return;
                        sl->setSliderDown(true);
                        const int from = sl->value();
                        for (int i = 1; i <= moves && sl; ++i)
                            sl->setSliderPosition(from + (target - from) * i / moves);
                        if (sl)
                            sl->setSliderDown(false);
                    }};
        }
        static const NamedKey keys[] = {{Qt::Key_Left, Qt::NoModifier, "", "Left"},  {Qt::Key_Right, Qt::NoModifier, "", "Right"},
                                        {Qt::Key_Up, Qt::NoModifier, "", "Up"},      {Qt::Key_Down, Qt::NoModifier, "", "Down"},
                                        {Qt::Key_Home, Qt::NoModifier, "", "Home"},  {Qt::Key_End, Qt::NoModifier, "", "End"},
                                        {Qt::Key_PageUp, Qt::NoModifier, "", "PageUp"}, {Qt::Key_PageDown, Qt::NoModifier, "", "PageDown"}};
        const NamedKey k = keys[pick(std::size(keys))];
        return {QStringLiteral("key %1 to %2").arg(QLatin1String(k.name), where), [sl, k] {
                    if (sl)
                        sendKey(sl, k.key, k.mods);
                }};
    }
    case ui::Kind::Canvas: {
        const int what = int(pick(100));
        if (what < 35) {
            const QPoint p = randomPoint(wid, 4);
            const bool twice = chance(15);
            return {QStringLiteral("%1 at (%2, %3) on %4").arg(twice ? "double-click" : "click").arg(p.x()).arg(p.y()).arg(where),
                    [guard, p, twice] {
                        if (guard)
                            click(guard, p, twice);
                    }};
        }
        if (what < 70) {
            std::vector<QPoint> path;
            const int n = 2 + int(pick(8));
            for (int i = 0; i < n; ++i)
                path.push_back(randomPoint(wid, i == 0 ? 0 : 60));
            return {QStringLiteral("drag on %1 from (%2, %3) to (%4, %5) in %6 moves")
                        .arg(where, QString::number(path.front().x()), QString::number(path.front().y()),
                             QString::number(path.back().x()), QString::number(path.back().y()),
                             QString::number(n - 1)),
                    [guard, path] {
                        if (!guard)
                            return;
                        sendMouse(guard, QEvent::MouseButtonPress, path.front(), Qt::LeftButton, Qt::LeftButton);
                        for (size_t i = 1; i < path.size() && guard; ++i)
                            sendMouse(guard, QEvent::MouseMove, path[i], Qt::NoButton, Qt::LeftButton);
                        if (guard)
                            sendMouse(guard, QEvent::MouseButtonRelease, path.back(), Qt::LeftButton, Qt::NoButton);
                    }};
        }
        if (what < 90) {
            std::vector<QPoint> path;
            const int n = 1 + int(pick(6));
            for (int i = 0; i < n; ++i)
                path.push_back(randomPoint(wid, 0));
            const bool leave = chance(30);
            return {QStringLiteral("hover over %1 through %2 points%3").arg(where).arg(n).arg(leave ? ", then out" : ""),
                    [this, guard, path, leave] {
                        if (guard)
                            hover(guard, path, leave);
                    }};
        }
        return keyAction(wid, where);
    }
    case ui::Kind::Toolbar: {
        auto *bar = static_cast<QToolBar *>(static_cast<QWidget *>(wid));
        QList<QAction *> acts;
        for (QAction *a : bar->actions())
            if (!a->isSeparator() && a->isVisible() && a->isEnabled() && !a->text().isEmpty())
                acts << a;
        if (acts.isEmpty())
            return {QStringLiteral("no tool button in %1").arg(where), [] {}};
        QPointer<QAction> a(acts[int(pick(acts.size()))]);
        return {QStringLiteral("tool button \"%1\" of %2").arg(a->text(), where), [a] {
                    if (a)
                        a->trigger();
                }};
    }
    case ui::Kind::HTMLViewer:
    case ui::Kind::Timer:
        return {QStringLiteral("nothing on %1").arg(where), [] {}};
    default: { // labels, shapes, placards, group boxes: some of them take clicks
        const QPoint p = randomPoint(wid, 0);
        return {QStringLiteral("click at (%1, %2) on %3").arg(p.x()).arg(p.y()).arg(where), [guard, p] {
                    if (guard)
                        click(guard, p);
                }};
    }
    }
}

RandomDriver::Action RandomDriver::chooseAction(ui::Window *w)
{
    const int what = int(pick(100));
    if (what < 62) {
        // Controls a user works with weigh more than the decoration around
        // them, which still gets its share of clicks.
        std::vector<ui::Control *> controls;
        std::vector<uint64_t> upTo;
        uint64_t total = 0;
        for (ui::Control *c : w->controls())
            if (interactive(w, c)) {
                total += kindWeight(c->kind());
                controls.push_back(c);
                upTo.push_back(total);
            }
        if (!controls.empty()) {
            const uint64_t r = pick(total);
            const size_t i = size_t(std::upper_bound(upTo.begin(), upTo.end(), r) - upTo.begin());
            return controlAction(w, controls[std::min(i, controls.size() - 1)]);
        }
    }
    if (what < 76)
        return menuAction(w);
    if (what < 88) {
        QWidget *to = w->focusWidget() ? w->focusWidget() : (w->content() ? w->content() : w);
        return keyAction(to, windowClassName(*w) + QStringLiteral(" (focus)"));
    }
    if (what < 96)
        return windowClickAction(w);
    QPointer<ui::Window> win(w);
    if (what < 97) {
        // The user brings the window to the front (a click on its title bar):
        // the offscreen platform activates nothing by itself.
        return {QStringLiteral("bring %1 to the front").arg(windowClassName(*w)), [win] {
                    if (win && !win->isClosing() && win->isVisible()) {
                        win->activateWindow();
                    }
                }};
    }
    if (what < 99) {
        const int wd = std::max(w->MinWidth(), std::min(w->MaxWidth(), 64 + int(pick(1500))));
        const int ht = std::max(w->MinHeight(), std::min(w->MaxHeight(), 64 + int(pick(1000))));
        return {QStringLiteral("resize %1 to %2 x %3").arg(windowClassName(*w)).arg(wd).arg(ht), [win, wd, ht] {
                    if (win && !win->isClosing())
                        win->resize(wd, ht + (win->height() - win->Height()));
                }};
    }
    return {QStringLiteral("close box of %1").arg(windowClassName(*w)), [win] {
                if (win && !win->isClosing())
                    win->close();
            }};
}

void RandomDriver::run(int steps)
{
    for (m_step = 0; m_step < steps; ++m_step) {
        ui::Window *w = nullptr;
        Action a;
        {
            setContext(QStringLiteral("window %1 (window seed %2), step %3: choosing (reopening the window if closed)")
                           .arg(m_label, QString::number(m_seed), QString::number(m_step)));
            StepWatch watch;
            w = chooseWindow();
            watch.stop();
        }
        if (!w)
            break;
        a = chooseAction(w);
        m_stepWindow = windowClassName(*w);
        ++m_windowsSeen[m_stepWindow];
        const QString ctx = QStringLiteral("window %1 (window seed %2), step %3: %4\nreplay: VELMORA_RANDOM_STEPS=%5 "
                                           "VELMORA_RANDOM_TRACE=1 %6")
                                .arg(m_label, QString::number(m_seed), QString::number(m_step), a.what,
                                     QString::number(m_step + 1), replayHint);
        setContext(ctx);
        if (qEnvironmentVariableIntValue("VELMORA_RANDOM_TRACE"))
            std::fprintf(stderr, "[%s %d] %s\n", qPrintable(m_label), m_step, qPrintable(a.what));
        const int64_t programMs = runWatched([&a] { a.run(); });
        if (qEnvironmentVariableIntValue("VELMORA_RANDOM_TRACE")) {
            if (m_stepBoxes > 0)
                std::fprintf(stderr, "    %lld ms in the program, %lld ms with one of %d boxes waiting for the user\n",
                             static_cast<long long>(programMs), static_cast<long long>(m_stepReadingMs), m_stepBoxes);
            QStringList open;
            for (ui::Window *x : ui::openWindows())
                if (!x->isClosing())
                    open << windowClassName(*x) + (x->isVisible() ? QString() : QStringLiteral(" (hidden)"));
            const QString now = open.join(QStringLiteral(", "));
            if (now != m_lastOpen)
                std::fprintf(stderr, "    open windows: %s\n", qPrintable(now));
            m_lastOpen = now;
        }
        noteStepTimes(QStringLiteral("step %1, %2").arg(m_step).arg(a.what), programMs, runChecks());
        m_done = m_step + 1;
    }
    setContext(QStringLiteral("window %1 (window seed %2): after the last step").arg(m_label).arg(m_seed));
}

void RandomDriver::sweepFields(const QStringList &values)
{
    ui::Window *w = target();
    if (!w)
        return;
    m_stepWindow = windowClassName(*w);
    // Names first: a field's handler may rebuild the window or close it.
    std::vector<std::pair<QString, int>> fields;
    for (ui::Control *c : w->controls())
        if (c->kind() == ui::Kind::TextField && interactive(w, c) && !static_cast<ui::TextField *>(c)->isReadOnly())
            fields.emplace_back(c->Name(), c->Index());
    for (const auto &[name, index] : fields) {
        for (const QString &value : values) {
            ui::Window *now = target();
            if (!now)
                return;
            auto *f = now->control<ui::TextField>(name, index);
            if (!f || !interactive(now, f))
                break;
            const QString where = controlKey(*f);
            const QString what = QStringLiteral("type \"%1\" into %2 (all selected)").arg(visibleSnippet(value), where);
            setContext(QStringLiteral("window %1, field sweep, step %2: %3\nreplay: %4").arg(m_label).arg(m_step).arg(what, replayHint));
            if (qEnvironmentVariableIntValue("VELMORA_RANDOM_TRACE"))
                std::fprintf(stderr, "[%s sweep %d] %s\n", qPrintable(m_label), m_step, qPrintable(what));
            const int64_t programMs = runWatched([&] {
                QPointer<ui::TextField> guard(f);
                f->setFocus();
                f->selectAll();
                noteTyped(where, value);
                if (value.size() > 40) {
                    SetClipboardText(value);
                    sendKey(f, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
                    // The Edit menu's shortcut pastes wherever the focus is,
                    // which on a real display is the front window's field.
                    noteFocusedEdits(guard);
                } else {
                    typeInto(f, value);
                }
                if (guard)
                    noteTyped(where, guard->text());
                if (guard)
                    sendKey(guard, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            });
            noteStepTimes(QStringLiteral("field sweep, step %1, %2").arg(m_step).arg(what), programMs, runChecks());
            ++m_step;
            ++m_done;
        }
    }
}

int64_t RandomDriver::runWatched(const std::function<void()> &act)
{
    m_stepReadingMs = 0;
    m_stepBoxes = 0;
    StepWatch watch;
    act();
    settle();
    // No box waits any more: none is read into the next step.
    if (desktop::boxesUp() == 0)
        readingEnds(true);
    return watch.stop();
}

void RandomDriver::checkNow(int step)
{
    checkBoxes(step);
    checkShownTexts(step);
}

int64_t RandomDriver::runChecks()
{
    ChecksWatch watch;
    checkNow(m_step);
    if (afterStepCheck)
        afterStepCheck(m_step);
    return watch.stop();
}

void RandomDriver::noteStepTimes(const QString &step, int64_t programMs, int64_t checksMs)
{
    m_programMs += programMs;
    m_checksMs += checksMs;
    m_slowestChecksAnyMs = std::max(m_slowestChecksAnyMs, checksMs);
    if (programMs > m_slowestMs || m_slowest.isEmpty()) {
        m_slowestMs = programMs;
        m_slowestChecksMs = checksMs;
        m_slowest = step;
    }
}

void RandomDriver::checkText(const QString &where, const QString &text, int step, const QStringList &typed)
{
    for (const QString &what : unseemlyParts(text, typed)) {
        const QString key = where + QLatin1Char('|') + what;
        if (m_reported.count(key))
            continue;
        m_reported[key] = true;
        m_findings.push_back({step, where, visibleSnippet(text), what});
    }
}

namespace {
bool showsLaidOutText(const ui::Window &w, const ui::Label &l)
{
    for (const ui::Row &row : w.layoutRows())
        if (row.text && row.index == l.Index() && l.Name() == QLatin1String(row.name))
            return l.Text() == QString::fromUtf8(row.text);
    return false;
}
} // namespace

void RandomDriver::checkShownTexts(int step)
{
    // What was typed into any field: a label that repeats a field's text as
    // typed (an input echo) shows the user's own text, and so does a window
    // that takes a value from another one (the number bin, the contact-area
    // dialog, the calculators sharing their values). Gathered once a pass,
    // and only when a text the rules meet something in needs it.
    QStringList typed;
    bool typedGathered = false;
    auto check = [&](LastSeen &seen, const QString &where, const QString &text) {
        if (!seen.known || seen.text != text) {
            seen.known = true;
            seen.text = text;
            seen.suspect = !unseemlyParts(text).isEmpty();
        }
        if (!seen.suspect)
            return;
        if (!typedGathered) {
            for (const auto &entry : m_typed)
                typed += entry.second;
            typedGathered = true;
        }
        checkText(where, text, step, typed);
    };
    for (ui::Window *w : ui::openWindows()) {
        if (w->isClosing())
            continue;
        const QString title = windowClassName(*w) + QStringLiteral(" title");
        check(m_lastSeen[title].shown, title, w->windowTitle());
        for (ui::Control *c : w->controls()) {
            if (!shown(w, c))
                continue;
            const QString where = controlKey(*c);
            switch (c->kind()) {
            case ui::Kind::Label:
                // A caption still as the layout wrote it is the window's own
                // prose, never a converted number: a help page may well name
                // "INF" and "NAN" to explain them.
                if (!showsLaidOutText(*w, *static_cast<ui::Label *>(c)))
                    check(m_lastSeen[where].shown, where, static_cast<QLabel *>(static_cast<QWidget *>(c->widget()))->text());
                break;
            case ui::Kind::TextField:
                check(m_lastSeen[where].shown, where, static_cast<ui::TextField *>(c)->text());
                break;
            case ui::Kind::PopupMenu:
            case ui::Kind::ComboBox:
                check(m_lastSeen[where].shown, where, static_cast<QComboBox *>(static_cast<QWidget *>(c->widget()))->currentText());
                break;
            case ui::Kind::ListBox: {
                auto *l = static_cast<ui::ListBox *>(c);
                Place &place = m_lastSeen[where];
                const int rows = l->ListCount();
                // The rows a user sees first and last; huge tables are sampled.
                for (int r = 0; r < rows; r = (r < 100 || r >= rows - 100) ? r + 1 : rows - 100)
                    for (int col = 0; col < l->ColumnCount(); ++col)
                        check(place.cells[(qint64(r) << 32) | qint64(uint32_t(col))], where, l->Cell(r, col));
                break;
            }
            default:
                break;
            }
        }
    }
}

} // namespace velmora::robustness
