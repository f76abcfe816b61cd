#include "platform/fonts.h"

#include <QApplication>
#include <QFontInfo>

#include <algorithm>
#include <cmath>
#include <thread>

#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>
#endif

namespace velmora {

namespace {
constexpr int kDefaultPixelSize = 13;

// fontconfig parses every configuration file of the system before it
// answers its first question, a sixth of the program's start. It needs
// nothing of Qt, so it runs while Qt starts. Qt asks fontconfig to
// initialise again when it lists the fonts; by then that costs nothing.
struct FontListLoad {
    std::thread worker;
    ~FontListLoad() { finish(); }
    void finish()
    {
        if (worker.joinable())
            worker.join();
    }
};

FontListLoad &fontListLoad()
{
    static FontListLoad load;
    return load;
}

#if defined(Q_OS_LINUX)
// A new thread first waits on its creator's processor. Virtual machines that
// pack threads together leave it there for a millisecond or two, while the
// creator keeps the processor busy starting Qt: the font configuration then
// starts that much later. Kept off the creator's processor, the thread
// starts at once wherever another one is free.
void startAwayFromCaller(std::thread &worker)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    const int here = sched_getcpu();
    if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &allowed) || CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(worker.native_handle(), sizeof allowed, &allowed);
}
#endif
} // namespace

void startFontListLoad()
{
#if defined(Q_OS_LINUX)
    // Looked up rather than linked: the library is there exactly when Qt's
    // font database uses it.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    FontListLoad &load = fontListLoad();
    if (init && !load.worker.joinable()) {
        load.worker = std::thread([init] { init(); });
        startAwayFromCaller(load.worker);
    }
#endif
}

QFont defaultFont()
{
    static const QFont font = [] {
        // Two threads initialising fontconfig at once would both do the
        // whole work.
        fontListLoad().finish();
        QFont f = QApplication::font();
        f.setPixelSize(kDefaultPixelSize);
        // Font databases name foundries too ("Nimbus Sans [urw]"): ask what a
        // family resolves to rather than looking for the bare name. Asked at
        // the size the windows use, the face loaded to answer is the one
        // their text is drawn with, not one more.
        for (const char *family : {"Nimbus Sans", "Liberation Sans", "Arial", "Helvetica"}) {
            const QString name = QString::fromLatin1(family);
            QFont candidate = f;
            candidate.setFamily(name);
            if (QFontInfo(candidate).family().startsWith(name))
                return candidate;
        }
        return f;
    }();
    return font;
}

void setTextSize(QFont &f, double size)
{
    if (!(size > 0) || !std::isfinite(size))
        f.setPixelSize(kDefaultPixelSize);
    else
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(std::min(size, 2000.0)))));
}

void installDefaultFont()
{
    static bool done = false;
    if (done || !qApp)
        return;
    done = true;
    QApplication::setFont(defaultFont());
}

} // namespace velmora
