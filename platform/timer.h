#pragma once
// Timers: mode 0 off, 1 single, 2 repeating; the period in ms (0 = as often as
// the event loop allows). The action runs on the UI thread between other
// events. A timer may switch itself off inside its own action (the action
// still runs to its end); timers die with their window.
#include "platform/control.h"

#include <QObject>
#include <functional>

class QTimer;

namespace velmora::ui {

class Timer : public QObject, public Control {
public:
    explicit Timer(QObject *parent);
    QWidget *widget() override { return nullptr; }

    enum Modes { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };
    int Mode() const { return m_mode; }
    void SetMode(int m);
    int Period() const { return m_period; }
    void SetPeriod(int ms);
    // Restarts the period from now.
    void Reset();
    bool isRunning() const;

    std::function<void(Timer &)> Action;

private:
    void tick();
    QTimer *m_timer;
    int m_mode = ModeOff;
    int m_period = 1000;
};

// Runs fn once, as soon as the event now being handled is done (a single-shot
// timer of period 0). Nothing runs if context is gone by then.
void callLater(QObject *context, std::function<void()> fn);

// Runs fn once, after the first paint of any visible window is done, so that
// work nobody is waiting for does not hold up the first picture on screen.
// Should nothing paint (no window shows), fn runs after fallbackMs instead.
void afterFirstPaint(QObject *context, std::function<void()> fn, int fallbackMs = 2000);

} // namespace velmora::ui
