// The Optics window, driven through its real controls.

#include "tools/optics/window/optics.h"

#include "tests/support/window_test.h"

#include <QFontMetrics>
#include <QImage>

using namespace velmora;
using namespace velmora::optics;

namespace {

namespace ctl = optics_ctl;

class OpticsWindow : public test::WindowTest<velmora::optics::optics> {
protected:
    QString text(ui::Ctl<ui::TextField> c) { return w->get(c)->Text(); }
    QString label(ui::Ctl<ui::Label> c) { return w->get(c)->Text(); }
    int slider(ui::Ctl<ui::Slider> c) { return w->get(c)->Value(); }
    int row(ui::Ctl<ui::PopupMenu> c) { return w->get(c)->ListIndex(); }
};

} // namespace

TEST_F(OpticsWindow, OpensWithTheLayoutsMedia)
{
    EXPECT_EQ(w->Title(), "Optics");
    EXPECT_EQ(text(ctl::refrac1), "1");
    EXPECT_EQ(text(ctl::refrac2), "2.5");
    EXPECT_EQ(text(ctl::mainangle), "45");
    EXPECT_EQ(w->get(ctl::PopupMenu1)->ListCount(), 27);
    EXPECT_EQ(w->get(ctl::PopupMenu2)->List(26), "Custom");
    // Filling the menus chose nothing.
    EXPECT_EQ(row(ctl::PopupMenu1), -1);
    EXPECT_EQ(row(ctl::PopupMenu2), -1);
    EXPECT_EQ(label(ctl::StaticText22), "θr: 16.4299401894446º");
    EXPECT_EQ(label(ctl::StaticText23), "θc: ");
    EXPECT_EQ(label(ctl::StaticText24), "θp: 68.20º");
    EXPECT_EQ(label(ctl::StaticText16), "θi: 45º");
    EXPECT_EQ(label(ctl::StaticText17), "n₁: 1");
    EXPECT_EQ(label(ctl::StaticText27), "Medium 2:  .40 c");
    EXPECT_EQ(label(ctl::StaticText4), "45º"); // the slider's angle, not the layout's placeholder
    EXPECT_TRUE(w->OpticsPic != nullptr);
}

TEST_F(OpticsWindow, MaterialsWriteTheirIndex)
{
    pick(w->get(ctl::PopupMenu1), 12);
    EXPECT_EQ(text(ctl::refrac1), "1.62");
    EXPECT_EQ(row(ctl::PopupMenu1), 12); // the write did not put the menu on "Custom"
    EXPECT_EQ(slider(ctl::Slider4), 100);
    pick(w->get(ctl::PopupMenu2), 19);
    EXPECT_EQ(text(ctl::refrac2), "1.72");
    EXPECT_EQ(label(ctl::StaticText18), "n₂: 1.72");
    pick(w->get(ctl::PopupMenu2), 26);
    EXPECT_EQ(text(ctl::refrac2), "1.72");
}

TEST_F(OpticsWindow, TypedOrSlidIndexesAreCustom)
{
    pick(w->get(ctl::PopupMenu2), 3);
    type(w->get(ctl::refrac1), "1.4");
    EXPECT_EQ(row(ctl::PopupMenu1), 26);
    EXPECT_EQ(row(ctl::PopupMenu2), 3);
    EXPECT_EQ(slider(ctl::Slider4), 100);
    EXPECT_EQ(label(ctl::StaticText17), "n₁: 1.4");

    w->get(ctl::Slider4)->SetValue(133);
    EXPECT_EQ(text(ctl::refrac1), "1.33");
    EXPECT_EQ(row(ctl::PopupMenu1), 26);
    w->get(ctl::Slider5)->SetValue(250);
    EXPECT_EQ(text(ctl::refrac2), "2.5");
    EXPECT_EQ(row(ctl::PopupMenu2), 26);
}

TEST_F(OpticsWindow, AngleFieldAndSliderFollowEachOther)
{
    type(w->get(ctl::mainangle), "30");
    EXPECT_EQ(slider(ctl::Slider1), 60);
    EXPECT_EQ(label(ctl::StaticText4), "30º");
    type(w->get(ctl::mainangle), "30.7");
    EXPECT_EQ(slider(ctl::Slider1), 59);
    EXPECT_EQ(label(ctl::StaticText4), "30.7º");
    EXPECT_EQ(label(ctl::StaticText16), "θi: 30.7º");
    type(w->get(ctl::mainangle), "30.2"); // the same slider step: the read-out still follows
    EXPECT_EQ(label(ctl::StaticText16), "θi: 30.2º");
    type(w->get(ctl::mainangle), "");
    EXPECT_EQ(slider(ctl::Slider1), 90);
    EXPECT_EQ(label(ctl::StaticText4), "º");
    w->get(ctl::mainangle)->SetText("1e999"); // no finite number: the slider stays
    EXPECT_EQ(slider(ctl::Slider1), 90);
    type(w->get(ctl::mainangle), "-40"); // beyond the range: held at its end
    EXPECT_EQ(slider(ctl::Slider1), 90);

    w->get(ctl::Slider1)->SetValue(20);
    EXPECT_EQ(text(ctl::mainangle), "70");
    EXPECT_EQ(label(ctl::StaticText4), "70º");
    EXPECT_EQ(label(ctl::StaticText16), "θi: 70º");
}

TEST_F(OpticsWindow, TotalInternalReflection)
{
    type(w->get(ctl::refrac1), "1.5");
    type(w->get(ctl::refrac2), "1");
    type(w->get(ctl::mainangle), "50");
    EXPECT_EQ(label(ctl::StaticText22), "θr: ");
    EXPECT_EQ(label(ctl::StaticText23), "θc: 41.81º");
    EXPECT_EQ(label(ctl::StaticText24), "θp: 33.69º");
    type(w->get(ctl::refrac2), "0");
    EXPECT_EQ(label(ctl::StaticText27), "Medium 2:  INF c");
}

TEST_F(OpticsWindow, PagesAndReopening)
{
    ui::PushButton *b = w->get(ctl::PushButton1);
    click(b);
    EXPECT_EQ(w->get(ctl::PagePanel1)->Value(), 1);
    EXPECT_EQ(b->Caption(), "Show Graph");
    EXPECT_TRUE(w->get(ctl::StaticText29)->isVisibleTo(w));
    EXPECT_FALSE(w->get(ctl::opticsgraph)->isVisibleTo(w));
    click(b);
    EXPECT_EQ(w->get(ctl::PagePanel1)->Value(), 0);
    EXPECT_EQ(b->Caption(), "More Info");

    type(w->get(ctl::refrac1), "1.9");
    EXPECT_FALSE(w->runMenuHandler("FileCloseWindow", -1));
    EXPECT_EQ(ui::existing<velmora::optics::optics>(), nullptr);
    reopen();
    EXPECT_EQ(text(ctl::refrac1), "1");
}

TEST_F(OpticsWindow, TheRayDiagramIsDrawn)
{
    w->Show();
    const QImage img = w->get(ctl::opticsgraph)->grab().toImage();
    test::saveScreenshot(w, "optics");
    ASSERT_EQ(img.width(), 332);
    EXPECT_EQ(QColor(img.pixel(20, 150)), QColor(208, 246, 255)); // medium 1
    EXPECT_EQ(QColor(img.pixel(300, 30)), QColor(192, 225, 255)); // medium 2
    EXPECT_EQ(QColor(img.pixel(166, 20)), QColor(0, 84, 147));    // the boundary
    EXPECT_EQ(QColor(img.pixel(83, 83)), QColor(0, 0, 240));      // the incident ray at 45º
}

TEST_F(OpticsWindow, TheAngleSlidersCaptionShowsWhole)
{
    // Both lines, descenders included, inside the label.
    ui::Label *l = w->get(ctl::StaticText14);
    const QFontMetrics fm(l->font());
    const QRect need = fm.boundingRect(l->contentsRect(), int(l->alignment()) | Qt::TextWordWrap, l->text());
    EXPECT_TRUE(l->contentsRect().contains(need)) << need.height() << " in " << l->contentsRect().height();
}

TEST_F(OpticsWindow, RaysAreDrawnAtTheTypedAngle)
{
    type(w->get(ctl::refrac2), "1");
    type(w->get(ctl::mainangle), "60");
    w->Show();
    const QImage img = w->get(ctl::opticsgraph)->grab().toImage();
    test::saveScreenshot(w, "optics-60");
    // Halfway along each ray at 60º from the normal through (166, 166).
    EXPECT_EQ(QColor(img.pixel(118, 83)), QColor(0, 0, 240));      // incident, towards (70.16, 0)
    EXPECT_EQ(QColor(img.pixel(118, 249)), QColor(190, 190, 255)); // reflected, towards (70.16, 332)
    EXPECT_EQ(QColor(img.pixel(214, 249)), QColor(175, 5, 5));     // refracted, towards (261.84, 332)
}

TEST_F(OpticsWindow, WaterOnBothSidesBendsNoRay)
{
    w->Show();
    pick(w->get(ctl::PopupMenu1), 3);
    pick(w->get(ctl::PopupMenu2), 3);
    for (const char *angle : {"89", "60", "1"}) {
        type(w->get(ctl::mainangle), angle);
        EXPECT_EQ(label(ctl::StaticText22), QString("θr: %1º").arg(angle));
    }
}

TEST_F(OpticsWindow, ARayLeavingAlongTheBoundaryIsAtNinety)
{
    // n₁·sin θi = n₂·sin θr = n₂ gives θr = 90º: shown, and the refracted ray
    // drawn down the boundary from P, over the reflected one.
    w->Show();
    struct Case {
        int material; // both media, or -1 to type the indices
        const char *n1, *n2, *angle;
    } cases[] = {
        {3, "1.33", "1.33", "90"}, // water on both sides, grazing incidence
        {-1, "2", "1", "30"},      // θi at the critical angle asin(1/2)
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.angle);
        if (c.material >= 0) {
            pick(w->get(ctl::PopupMenu1), c.material);
            pick(w->get(ctl::PopupMenu2), c.material);
        } else {
            type(w->get(ctl::refrac1), c.n1);
            type(w->get(ctl::refrac2), c.n2);
        }
        type(w->get(ctl::mainangle), c.angle);
        EXPECT_EQ(text(ctl::refrac1), c.n1);
        EXPECT_EQ(text(ctl::refrac2), c.n2);
        EXPECT_EQ(label(ctl::StaticText22), "θr: 90º");
        const QImage img = w->get(ctl::opticsgraph)->grab().toImage();
        test::saveScreenshot(w, QString("optics-along-the-boundary-%1").arg(c.angle));
        const auto red = [&](int y) {
            return QColor(img.pixel(166, y)) == QColor(175, 5, 5) || QColor(img.pixel(167, y)) == QColor(175, 5, 5);
        };
        EXPECT_TRUE(red(250));
        EXPECT_TRUE(red(320));
        EXPECT_FALSE(red(100)); // nothing refracted above P
    }
}

TEST_F(OpticsWindow, AnAngleOutsideZeroToNinetyShowsNoResult)
{
    w->Show();
    // Whether any ray's colour is in the diagram.
    auto rayDrawn = [this] {
        const QImage img = w->get(ctl::opticsgraph)->grab().toImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c(img.pixel(x, y));
                if (c == QColor(0, 0, 240) || c == QColor(190, 190, 255) || c == QColor(175, 5, 5))
                    return true;
            }
        return false;
    };
    type(w->get(ctl::refrac2), "1.5");
    for (auto [angle, shot] : {std::pair{"120", "optics-120"}, {"-30", "optics-minus-30"}}) {
        SCOPED_TRACE(angle);
        type(w->get(ctl::mainangle), angle);
        EXPECT_EQ(label(ctl::StaticText16), QString("θi: %1º").arg(angle));
        EXPECT_EQ(label(ctl::StaticText4), QString("%1º").arg(angle));
        EXPECT_EQ(label(ctl::StaticText22), "θr: --");
        EXPECT_EQ(label(ctl::StaticText23), "θc: ");
        EXPECT_EQ(label(ctl::StaticText24), "θp: 56.31º");
        EXPECT_FALSE(rayDrawn());
        test::saveScreenshot(w, shot);
    }
    EXPECT_EQ(slider(ctl::Slider1), 90); // at the end nearer -30

    type(w->get(ctl::mainangle), "30");
    EXPECT_EQ(label(ctl::StaticText16), "θi: 30º");
    EXPECT_EQ(label(ctl::StaticText22).left(9), "θr: 19.47");
    EXPECT_TRUE(rayDrawn());
    test::saveScreenshot(w, "optics-30");
}
