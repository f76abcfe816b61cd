#pragma once
// Ends the process right after the first paint of a top-level window, so a
// start-up is timed from the process's start to a painted main window. Both
// start-up programs end through this one filter, so they stop at the same
// moment; each prints its peak resident memory up to then for compare.sh,
// and whether Qt Network is mapped yet (nothing before the first paint needs it).

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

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
                std::printf("qt_network_mapped %s\n", networkMapped() ? "yes" : "no");
                std::printf("window %dx%d\n", w->width(), w->height());
                std::fflush(nullptr);
                // Nothing after the first paint belongs to the measurement.
                std::_Exit(0);
            }
        }
        return false;
    }

private:
    static bool networkMapped()
    {
        std::ifstream maps("/proc/self/maps");
        std::string line;
        while (std::getline(maps, line))
            if (line.find("libQt6Network") != std::string::npos)
                return true;
        return false;
    }
};
