#include "platform/draw_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace velmora;
using draw::DrawList;
using draw::rgb;

namespace {

bool isWhite(const QImage &img, int x, int y) { return img.pixel(x, y) == qRgb(255, 255, 255); }

// The bounding box of the pixels in the box that are no longer white.
QRect inkIn(const QImage &img, const QRect &box)
{
    QRect ink;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (!isWhite(img, x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A drawing that uses every kind of call, with state carried between them.
DrawList sampler()
{
    DrawList d;
    d.ForeColor(rgb(255, 0, 0));
    d.FillRect(2, 3, 5, 4);
    d.ForeColor(rgb(0, 0, 255));
    d.PenWidth(3);
    d.DrawLine(10, 20, 60, 20);
    d.DrawRect(70, 2, 20, 10);  // still blue, 3 pixels thick
    d.PenWidth(1);
    d.ForeColor(rgb(0, 160, 0));
    d.FillOval(10, 30, 20, 20);
    d.DrawOval(40, 30, 20, 20);
    d.FillRect(70, 30, 20, 20);
    d.ClearRect(75, 35, 10, 10);
    d.ForeColor(rgb(0, 0, 0));
    d.DrawPolyline({{10, 60}, {50, 60}, {std::nan(""), 0}, {50, 70}, {90, 70}});
    d.TextFont("System");
    d.TextSize(20);
    d.Bold(true);
    d.DrawString("Hi", 10, 100);
    d.Bold(false);
    d.Italic(true);
    d.DrawString("Vy", 50, 100);
    d.DrawObject({"Position (m) >", "", 12, false, false, rgb(76, 76, 76), -std::numbers::pi / 2}, 110, 60);
    return d;
}

} // namespace

TEST(DrawRender, ShapesAndTextLandOnTheirPixels)
{
    PicturePtr pic = draw::renderPicture(sampler(), 130, 120);
    ASSERT_TRUE(pic);
    const QImage &img = pic->image();
    ASSERT_EQ(img.size(), QSize(130, 120));

    // The filled box covers exactly its 5 x 4 pixels.
    EXPECT_EQ(inkIn(img, QRect(0, 0, 9, 9)), QRect(2, 3, 5, 4));
    EXPECT_EQ(img.pixel(6, 6), qRgb(255, 0, 0));

    // The colour and pen width carry to the next calls: a 3-pixel line and a
    // 3-pixel frame in blue.
    EXPECT_EQ(inkIn(img, QRect(10, 15, 51, 10)).height(), 3);
    EXPECT_EQ(img.pixel(30, 20), qRgb(0, 0, 255));
    EXPECT_EQ(inkIn(img, QRect(65, 0, 30, 15)), QRect(70, 2, 20, 10));
    EXPECT_EQ(img.pixel(72, 4), qRgb(0, 0, 255));
    EXPECT_TRUE(isWhite(img, 73, 5));

    // Ovals inside their box, filled or hollow; a cleared hole in a box.
    EXPECT_EQ(img.pixel(20, 40), qRgb(0, 160, 0));
    EXPECT_TRUE(isWhite(img, 10, 30));
    EXPECT_TRUE(QRect(10, 30, 20, 20).contains(inkIn(img, QRect(8, 28, 24, 24))));
    EXPECT_TRUE(isWhite(img, 50, 40));
    EXPECT_EQ(img.pixel(40, 40), qRgb(0, 160, 0));
    EXPECT_EQ(img.pixel(71, 31), qRgb(0, 160, 0));
    EXPECT_TRUE(isWhite(img, 80, 40));

    // The polyline breaks at the point that is not a number: both of its
    // good segments are drawn, nothing joins them.
    EXPECT_EQ(img.pixel(30, 60), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(70, 70), qRgb(0, 0, 0));
    EXPECT_TRUE(inkIn(img, QRect(51, 59, 39, 10)).isNull());
    EXPECT_TRUE(inkIn(img, QRect(49, 62, 3, 7)).isNull());

    // Text sits on its baseline, right of its start: "Hi" about 14 pixels
    // tall above y = 100 and nothing left of x = 10.
    const QRect hi = inkIn(img, QRect(0, 75, 48, 45));
    ASSERT_FALSE(hi.isNull());
    EXPECT_GE(hi.left(), 10);
    EXPECT_LE(hi.bottom(), 100);
    EXPECT_GE(hi.height(), 10);
    EXPECT_LE(hi.height(), 22);
    const QRect vy = inkIn(img, QRect(48, 75, 50, 45));
    ASSERT_FALSE(vy.isNull());
    EXPECT_GT(vy.bottom(), 100);  // the descender of "y"

    // The turned title reads upwards, centred on its point: its letters
    // stand left of the baseline x = 110, only the descenders cross it.
    const QRect title = inkIn(img, QRect(96, 0, 34, 120));
    ASSERT_FALSE(title.isNull());
    EXPECT_GT(title.height(), 3 * title.width());
    EXPECT_NEAR(title.center().y(), 60, 4);
    EXPECT_LE(title.left(), 102);
    EXPECT_LE(title.right(), 114);
}

TEST(DrawRender, ReplayDrawsAsTheCallsWould)
{
    // The same calls made on a context by hand give the same pixels.
    PicturePtr direct = NewPicture(130, 120);
    Graphics &g = direct->graphics();
    g.ForeColor = RGB(255, 0, 0);
    g.FillRect(2, 3, 5, 4);
    g.ForeColor = RGB(0, 0, 255);
    g.PenWidth = 3;
    g.DrawLine(10, 20, 60, 20);
    g.DrawRect(70, 2, 20, 10);
    g.PenWidth = 1;
    g.ForeColor = RGB(0, 160, 0);
    g.FillOval(10, 30, 20, 20);
    g.DrawOval(40, 30, 20, 20);
    g.FillRect(70, 30, 20, 20);
    g.ClearRect(75, 35, 10, 10);
    g.ForeColor = RGB(0, 0, 0);
    g.DrawLine(10, 60, 50, 60);
    g.DrawLine(50, 70, 90, 70);
    g.TextFont = "System";
    g.TextSize = 20;
    g.Bold = true;
    g.DrawString("Hi", 10, 100);
    g.Bold = false;
    g.Italic = true;
    g.DrawString("Vy", 50, 100);
    StringShape s;
    s.Text = "Position (m) >";
    s.TextSize = 12;
    s.FillColor = RGB(76, 76, 76);
    s.Rotation = -std::numbers::pi / 2;
    g.DrawObject(s, 110, 60);

    PicturePtr replayed = draw::renderPicture(sampler(), 130, 120);
    EXPECT_TRUE(replayed->image() == direct->image());
}

TEST(DrawRender, PolylinesDrawAsTheirSegmentsOneByOne)
{
    // A long wavy curve, partly beyond the picture and through a point that
    // is not finite, at several pen widths: the same pixels as its segments
    // drawn one DrawLine at a time.
    std::vector<draw::Point> curve;
    for (int x = -5; x <= 205; ++x)
        curve.push_back({double(x), 60 + 70 * std::sin(x * 0.37)});
    curve[100].y = std::nan("");
    for (double width : {1.0, 2.0, 4.0}) {
        PicturePtr direct = NewPicture(200, 120);
        Graphics &g = direct->graphics();
        g.ForeColor = RGB(20, 40, 200);
        g.PenWidth = width;
        for (std::size_t i = 1; i < curve.size(); ++i)
            g.DrawLine(curve[i - 1].x, curve[i - 1].y, curve[i].x, curve[i].y);
        DrawList d;
        d.ForeColor(rgb(20, 40, 200));
        d.PenWidth(width);
        d.DrawPolyline(curve);
        EXPECT_TRUE(draw::renderPicture(d, 200, 120)->image() == direct->image()) << width;
    }
}

TEST(DrawRender, StateStaysOnTheContextAndBadListsDrawNothing)
{
    PicturePtr pic = NewPicture(20, 20);
    DrawList d;
    d.ForeColor(rgb(10, 20, 30));
    d.PenWidth(4);
    d.TextSize(15);
    d.Bold(true);
    draw::render(d, pic->graphics());
    EXPECT_EQ(pic->graphics().ForeColor, QColor(10, 20, 30));
    EXPECT_EQ(pic->graphics().PenWidth, 4);
    EXPECT_EQ(pic->graphics().TextSize, 15);
    EXPECT_TRUE(pic->graphics().Bold);

    const double nan = std::nan(""), inf = INFINITY;
    DrawList bad;
    bad.ForeColor(rgb(0, 0, 0, 255));  // fully transparent
    bad.FillRect(0, 0, 20, 20);
    bad.ForeColor(rgb(0, 0, 0));
    bad.DrawLine(nan, 0, 5, 5);
    bad.FillRect(0, 0, inf, 5);
    bad.DrawOval(0, 0, 5, nan);
    bad.FillOval(1e300, 0, 5, 5);
    bad.DrawPolyline({});
    bad.DrawPolyline({{3, 3}});
    bad.DrawPolyline({{nan, 1}, {5, 5}, {inf, 2}});
    bad.DrawString("", 5, 5);
    bad.DrawString("x", nan, 5);
    bad.DrawObject({"x", "", 9, false, false, 0, nan}, 5, 5);
    PicturePtr clean = draw::renderPicture(bad, 20, 20);
    EXPECT_TRUE(inkIn(clean->image(), QRect(0, 0, 20, 20)).isNull());

    // A picture of no size is none, whatever the list.
    PicturePtr none = draw::renderPicture(sampler(), 0, 0);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->image().isNull());
}
