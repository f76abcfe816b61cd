#include "platform/fonts.h"

#include <QApplication>
#include <QFontInfo>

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
