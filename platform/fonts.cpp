#include "platform/fonts.h"

#include <QApplication>
#include <QFontDatabase>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
constexpr int kDefaultPixelSize = 13;
} // namespace

QFont defaultFont()
{
    static const QFont font = [] {
        QFont f = QApplication::font();
        const QStringList installed = QFontDatabase::families();
        for (const char *family : {"Nimbus Sans", "Liberation Sans", "Arial", "Helvetica"}) {
            if (installed.contains(QString::fromLatin1(family))) {
                f.setFamily(QString::fromLatin1(family));
                break;
            }
        }
        f.setPixelSize(kDefaultPixelSize);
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
