// A toolbar's captions give way in size, down to a floor, before an item goes
// into the overflow.
#include "platform/window.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ui = velmora::ui;

namespace {

struct Bar {
    QWidget host;
    ui::Toolbar *bar = new ui::Toolbar(&host);
    int base = 0;

    explicit Bar(int width)
    {
        // Short captions under their icons keep their width as the size
        // falls; long ones narrow with it.
        for (const char *caption : {"Kinematics", "Go", "Projectiles", "A", "Forces", "Periodic Table", "x",
                                    "Thermodynamics", "Up", "Oscillations", "Motion", "B", "Waves", "Calculators",
                                    "C", "Circuits", "y", "It"})
            bar->AddButton(QString::fromLatin1(caption));
        base = QFontInfo(bar->font()).pixelSize();
        host.resize(width + 20, 120);
        bar->setGeometry(0, 0, width, bar->sizeHint().height());
        host.show();
        QCoreApplication::processEvents();
    }

    int captionSize() const { return QFontInfo(bar->font()).pixelSize(); }

    bool everyItemOnTheBar() const
    {
        for (QAction *a : bar->actions()) {
            QWidget *w = bar->widgetForAction(a);
            if (!w || !w->isVisible() || !bar->rect().contains(w->geometry()))
                return false;
        }
        return true;
    }
};

} // namespace

// Each width gets a bar of its own, built at that width as a window builds it.
TEST(ToolbarFit, CaptionsShrinkOneSizeAtATimeAsTheBarNarrowsAndEveryItemStays)
{
    const Bar wide(1900);
    EXPECT_EQ(wide.captionSize(), wide.base);
    EXPECT_TRUE(wide.everyItemOnTheBar());

    int previous = wide.base;
    for (int width = 1400; width > 500; width -= 4) {
        const Bar b(width);
        const int px = b.captionSize();
        EXPECT_LE(px, previous) << "at " << width;
        EXPECT_GE(px, previous - 1) << "a size was skipped at " << width;
        if (px > b.base * 3 / 4 + 1) // above the floor nothing may overflow
            EXPECT_TRUE(b.everyItemOnTheBar()) << "at " << width << " px " << px;
        previous = px;
    }
    EXPECT_LT(previous, wide.base - 1) << "the sweep never made the captions give way";
}

// The search measures only sizes near its answer, yet answers as a scan from
// the full size downwards would: the largest size that fits, else the floor.
TEST(ToolbarFit, TheSizeSearchAgreesWithAScanFromTheTop)
{
    struct Case {
        std::string what;
        std::function<int(int)> needed;
    };
    const std::vector<Case> cases = {
        {"proportional", [](int px) { return 90 * px; }},
        {"a large part that keeps its width", [](int px) { return 700 + 20 * px; }},
        {"icons wider than small captions", [](int px) { return 60 * std::max(px, 11); }},
        {"narrowing faster than the size", [](int px) { return 7 * px * px; }},
        {"uneven steps", [](int px) { return 80 * px + (px % 2 ? 30 : 0) - (px == 12 ? 25 : 0); }},
        {"one size only", [](int px) { return px > 0 ? 1000 : 0; }},
    };
    for (const Case &c : cases) {
        for (int base : {13, 16, 4}) {
            const int smallest = std::max(1, int(base * 0.75 + 0.5));
            for (int width = -5; width <= c.needed(base) + 50; width += 3) {
                int scan = base;
                while (scan > smallest && c.needed(scan) > width)
                    --scan;
                EXPECT_EQ(ui::detail::largestFittingSize(base, smallest, width, c.needed), scan)
                    << c.what << ", base " << base << ", width " << width;
            }
        }
    }
}
