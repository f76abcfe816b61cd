#include "platform/draw/drawlist.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace velmora::draw;

TEST(DrawList, RecordsEachCallWithItsArgumentsInOrder)
{
    DrawList d;
    d.ForeColor(rgb(76, 76, 76));
    d.PenWidth(3);
    d.TextFont("Helvetica");
    d.TextSize(9);
    d.Bold(true);
    d.Italic(false);
    d.DrawLine(0, 125, 300, 125.5);
    d.DrawRect(0, 0, 300, 250);
    d.FillRect(1, 2, 3, 4);
    d.ClearRect(5, 6, 7, 8);
    d.DrawOval(-9, 10, 20, 20);
    d.FillOval(10, 20, 6, 6);
    d.DrawPolyline({{0, 0}, {10, 5}, {20, 0}});
    d.DrawString("Time (s) >", 252, 137);
    TextShape title{"Velocity (m/s) >", "", 9, false, false, rgb(76, 76, 76), -1.57079632};
    d.DrawObject(title, 15, 40);

    ASSERT_EQ(d.size(), 15u);
    using K = Op::Kind;
    const K kinds[] = {K::ForeColor, K::PenWidth, K::TextFont, K::TextSize, K::Bold,         K::Italic,
                       K::DrawLine,  K::DrawRect, K::FillRect, K::ClearRect, K::DrawOval,    K::FillOval,
                       K::DrawPolyline, K::DrawString, K::DrawObject};
    for (std::size_t i = 0; i < d.size(); ++i)
        EXPECT_EQ(d[i].kind, kinds[i]) << i;

    EXPECT_EQ(d[0].color, 0x4C4C4Cu);
    EXPECT_EQ(d[1].a, 3);
    EXPECT_EQ(d[2].text, "Helvetica");
    EXPECT_EQ(d[3].a, 9);
    EXPECT_TRUE(d[4].flag);
    EXPECT_FALSE(d[5].flag);
    EXPECT_EQ((std::array{d[6].a, d[6].b, d[6].c, d[6].d}), (std::array{0.0, 125.0, 300.0, 125.5}));
    EXPECT_EQ((std::array{d[10].a, d[10].b, d[10].c, d[10].d}), (std::array{-9.0, 10.0, 20.0, 20.0}));
    EXPECT_EQ(d[12].points, (std::vector<Point>{{0, 0}, {10, 5}, {20, 0}}));
    EXPECT_EQ(d[13].text, "Time (s) >");
    EXPECT_EQ(d[13].a, 252);
    EXPECT_EQ(d[13].b, 137);
    EXPECT_EQ(d[14].shape, title);
    EXPECT_EQ(d[14].a, 15);
    EXPECT_EQ(d[14].b, 40);

    // Reading by kind keeps the order; values that are not finite are kept
    // as given (the replay leaves them out).
    d.FillOval(std::nan(""), 0, 6, 6);
    const auto dots = d.ofKind(K::FillOval);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[0].a, 10);
    EXPECT_TRUE(std::isnan(dots[1].a));
}

TEST(DrawList, ColoursAndJoining)
{
    EXPECT_EQ(rgb(255, 128, 0), 0x00FF8000u);
    EXPECT_EQ(rgb(300, -5, 17), 0x00FF0011u);  // clamped
    EXPECT_EQ(rgb(1, 2, 3, 255), 0xFF010203u);
    constexpr Color c = rgb(10, 20, 30, 40);
    static_assert(red(c) == 10 && green(c) == 20 && blue(c) == 30 && transparency(c) == 40);

    DrawList a, b;
    a.ForeColor(1);
    b.DrawLine(0, 0, 1, 1);
    a.append(b);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1], b[0]);
    a.append(a);  // onto itself: doubles
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[2], a[0]);
    EXPECT_EQ(a[3], b[0]);
    DrawList same;
    same.ForeColor(1);
    same.DrawLine(0, 0, 1, 1);
    same.append(same);
    EXPECT_EQ(a, same);
}
