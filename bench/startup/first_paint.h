#pragma once
// Ends the process right after the first paint of a top-level window, so a
// start-up is timed from the process's start to a painted main window. Both
// start-up programs end through this one filter, so they stop at the same
// moment; each prints its peak resident memory up to then for compare.sh.

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            auto *w = qobject_cast<QWidget *>(obj);
            if (w && w->window()->isVisible() && w == w->window()) {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("peak_rss_kib %ld\n", usage.ru_maxrss);
                std::fflush(nullptr);
                // Nothing after the first paint belongs to the measurement.
                std::_Exit(0);
            }
        }
        return false;
    }
};
