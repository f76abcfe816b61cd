// The periodic table window driven as a user would: hovering and clicking the
// element tiles, editing the two amounts and pressing Clear.

#include "tools/periodic/window/tabulon.h"

#include "platform/canvas.h"
#include "platform/control_listbox.h"
#include "platform/controls.h"
#include "tests/support/window_test.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::periodic;
namespace ctl = velmora::periodic::tabulon_ctl;

namespace {

QString q(const char *s) { return QString::fromUtf8(s); }

class PeriodicWindow : public test::WindowTest<tabulon> {
protected:
    ui::Canvas *tileNamed(const char *name)
    {
        auto i = tileByName(name);
        EXPECT_TRUE(i.has_value()) << name;
        return i ? w->tile(*i) : nullptr;
    }
    // The mouse moving over a tile with no button held.
    void hover(const char *name)
    {
        ui::Canvas *c = tileNamed(name);
        ASSERT_NE(c, nullptr);
        const QPointF at(c->width() / 2.0, c->height() / 2.0);
        QMouseEvent move(QEvent::MouseMove, at, c->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c, &move);
    }
    void press(const char *name)
    {
        ui::Canvas *c = tileNamed(name);
        ASSERT_NE(c, nullptr);
        click(c);
    }
    QStringList readout() const
    {
        return {w->get(ctl::an)->Text(), w->get(ctl::en)->Text(), w->get(ctl::amm)->Text(), w->get(ctl::ic)->Text()};
    }
    QString total() const { return w->get(ctl::acctotal)->Text(); }
};

TEST_F(PeriodicWindow, OpensWithItsInitialTexts)
{
    EXPECT_EQ(w->Title(), "Tabulon");
    EXPECT_EQ(w->Width(), 622);
    EXPECT_EQ(w->Height(), 538);
    EXPECT_EQ(readout(), (QStringList{"--", "--", "--", "--"}));
    EXPECT_EQ(total(), "");
    EXPECT_EQ(w->get(ctl::molefield)->Text(), "1");
    EXPECT_EQ(w->get(ctl::gramfield2)->Text(), "100");
    EXPECT_EQ(w->get(ctl::molefield2)->Text(), "1");
    EXPECT_EQ(w->get(ctl::ListBox1)->ListCount(), 0);
    for (int i = 0; i < kTileCount; ++i) ASSERT_NE(w->tile(i), nullptr) << i;
}

TEST_F(PeriodicWindow, HoverShowsTheElementUnderTheMouse)
{
    struct Case {
        const char *tile;
        QStringList texts;
    } cases[] = {
        {"Canvas2", {"1", "Hydrogen", "1.00794", "+1"}},
        {"Canvas83", {"2", "Helium", "4.0026", "--"}},
        {"Canvas89", {"62", "Samarium", "150.36", "+3"}},
        {"Canvas84", {"57", "Lanthanum", q(kTiles[56].amm), q(kTiles[56].ic)}},
        {"Canvas98", {"89", q(kTiles[88].en), q(kTiles[88].amm), q(kTiles[88].ic)}},
        {"Canvas111", {"102", "Nobelium", q(kTiles[101].amm), q(kTiles[101].ic)}},
        {kTiles[109].tile, {"110", q(kTiles[109].en), q(kTiles[109].amm), "--"}},
        {"Canvas9", {"4", "Beryllium", "9.012182", "+2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tile);
        hover(c.tile);
        EXPECT_EQ(readout(), c.texts);
    }
}

TEST_F(PeriodicWindow, ClickFillsDetailsAndAddsToTheTotal)
{
    press("Canvas2"); // hydrogen
    EXPECT_EQ(w->get(ctl::elementsname)->Text(), "Hydrogen");
    EXPECT_EQ(w->get(ctl::meltingpoint)->Text(), q("-258.975º C"));
    EXPECT_EQ(w->get(ctl::heatoffusion)->Text(), " .05868 kJ/mol");
    EXPECT_EQ(total(), "1.00794 g/mol");
    EXPECT_EQ(w->get(ctl::moleresult)->Text(), "1.008");
    EXPECT_EQ(w->get(ctl::molefield2)->Text(), "99.212");
    ASSERT_EQ(w->get(ctl::ListBox1)->ListCount(), 1);
    EXPECT_EQ(w->get(ctl::ListBox1)->Cell(0, 0), "Hydrogen  - 1.00794");

    type(w->get(ctl::molefield), "2");
    EXPECT_EQ(w->get(ctl::moleresult)->Text(), "2.02");

    press("Canvas3"); // lithium
    EXPECT_EQ(total(), "7.94894 g/mol");
    EXPECT_EQ(w->get(ctl::moleresult)->Text(), "15.898");
    EXPECT_EQ(w->get(ctl::molefield2)->Text(), "12.580");
    EXPECT_EQ(w->get(ctl::ListBox1)->Cell(1, 0), "Lithium  - 6.941");
    // clicks do not touch the hover read-out
    EXPECT_EQ(readout(), (QStringList{"--", "--", "--", "--"}));
}

TEST_F(PeriodicWindow, MendedMassesReachTheTotal)
{
    press("Canvas11"); // calcium
    press("Canvas73"); // fluorine
    press("Canvas73");
    EXPECT_EQ(total(), "78.0748 g/mol");
    EXPECT_EQ(w->get(ctl::ListBox1)->Cell(1, 0), "Flourine  - 18.9984");
    press("Canvas99"); // thorium
    EXPECT_EQ(w->get(ctl::atomicmass)->Text(), "232.0381");
    press("Canvas32"); // osmium: melting below boiling
    EXPECT_EQ(w->get(ctl::meltingpoint)->Text(), q("3027º C"));
    EXPECT_EQ(w->get(ctl::boilingpoint)->Text(), q("5012º C"));
}

TEST_F(PeriodicWindow, ClearResetsTheCalculatorButNotTheDetails)
{
    hover("Canvas58");
    press("Canvas58");
    press("Canvas68");
    click(w->get(ctl::PushButton2));
    EXPECT_EQ(total(), "n/a");
    EXPECT_EQ(w->get(ctl::ListBox1)->ListCount(), 0);
    EXPECT_EQ(w->get(ctl::molefield)->Text(), "1");
    EXPECT_EQ(w->get(ctl::moleresult)->Text(), "");
    EXPECT_EQ(w->get(ctl::gramfield2)->Text(), "100");
    EXPECT_EQ(w->get(ctl::molefield2)->Text(), "");
    EXPECT_EQ(readout(), (QStringList{"--", "--", "--", "--"}));
    EXPECT_EQ(w->get(ctl::elementsname)->Text(), "Oxygen (O)");
    // a zero total: grams 0, moles the fixed text of a division by zero
    type(w->get(ctl::molefield), "3");
    EXPECT_EQ(w->get(ctl::moleresult)->Text(), "0.00");
    type(w->get(ctl::gramfield2), "50");
    EXPECT_EQ(w->get(ctl::molefield2)->Text(), "INF");
    type(w->get(ctl::gramfield2), "");
    EXPECT_EQ(w->get(ctl::molefield2)->Text(), "NaN");
    click(w->get(ctl::PushButton2));
    click(w->get(ctl::PushButton2));
    EXPECT_EQ(total(), "n/a");
    press("Canvas2");
    EXPECT_EQ(total(), "1.00794 g/mol");
}

TEST_F(PeriodicWindow, ClosingWindowMenuOnlyHides)
{
    press("Canvas2");
    EXPECT_TRUE(w->runMenuHandler("FileCloseWindow", 0));
    EXPECT_FALSE(w->Visible());
    w->Show();
    EXPECT_EQ(total(), "1.00794 g/mol");
    tabulon &fresh = reopen();
    EXPECT_EQ(fresh.get(ctl::acctotal)->Text(), "");
    EXPECT_EQ(fresh.get(ctl::ListBox1)->ListCount(), 0);
}

TEST_F(PeriodicWindow, Screenshot)
{
    w->Show();
    hover("Canvas89");
    press("Canvas2");
    press("Canvas68");
    QImage img = w->grab().toImage();
    ASSERT_FALSE(img.isNull());
    if (const char *out = std::getenv("VELMORA_SCREENSHOT_DIR"))
        img.save(QString::fromLocal8Bit(out) + "/tabulon.png");
}

} // namespace
