#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <algorithm>

// Watches the user's thread as the user would feel it: a timer of the loop
// the test runs in ticks every few milliseconds, and the probe keeps the
// longest stretch without a tick. A stretch grows while something holds the
// thread, and also while a nested waiting loop runs (it takes no user input,
// so its own ticks do not count).
class LoopGapProbe : public QObject {
public:
    LoopGapProbe() : level_(QThread::currentThread()->loopLevel())
    {
        clock_.start();
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (QThread::currentThread()->loopLevel() > level_)
                return;
            const qint64 now = clock_.elapsed();
            largest_ = std::max(largest_, now - last_);
            last_ = now;
        });
        timer_.start(5);
    }
    // The longest stretch so far, the one still open included.
    qint64 largestGapMs() const { return std::max(largest_, clock_.elapsed() - last_); }

private:
    int level_;
    QElapsedTimer clock_;
    QTimer timer_;
    qint64 last_ = 0;
    qint64 largest_ = 0;
};

// A bound far above any real pause of the user's thread on a slow, busy
// machine, and far below the waits the hostile servers would cause.
inline constexpr qint64 kGenerousGapMs = 3000;
