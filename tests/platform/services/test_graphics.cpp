#include "platform/graphics.h"

#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace velmora;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

bool isWhite(const QImage& img, int x, int y) { return img.pixel(x, y) == qRgb(255, 255, 255); }

// The pixels that are no longer white: their count and bounding box.
struct Ink {
    int count = 0;
    QRect bounds;
};

Ink inkOf(const QImage& img)
{
    Ink ink;
    int l = img.width(), t = img.height(), r = -1, b = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!isWhite(img, x, y)) {
                ++ink.count;
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x);
                b = std::max(b, y);
            }
    if (ink.count)
        ink.bounds = QRect(QPoint(l, t), QPoint(r, b));
    return ink;
}

} // namespace

TEST(Graphics, NewPictureIsWhite32BitWhateverTheDepth)
{
    PicturePtr pic = NewPicture(20, 10, 16);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->Width(), 20);
    EXPECT_EQ(pic->Height(), 10);
    EXPECT_EQ(pic->graphics().Width(), 20);
    EXPECT_EQ(pic->graphics().Height(), 10);
    EXPECT_EQ(pic->image().format(), QImage::Format_RGB32);
    EXPECT_EQ(inkOf(pic->image()).count, 0);
}

TEST(Graphics, RectanglesCoverExactlyTheirBox)
{
    struct Case {
        double pen;
        bool fill;
        int expectedCount;
    } cases[] = {
        {1, true, 5 * 4},
        {1, false, 5 * 4 - 3 * 2},
        {2, false, 5 * 4 - 1 * 0}, // a 2-pixel frame fills a 5x4 box but for nothing
        {1.5, false, -1},
    };
    for (const Case& c : cases) {
        PicturePtr pic = NewPicture(20, 20);
        Graphics& g = pic->graphics();
        g.PenWidth = c.pen;
        g.ForeColor = RGB(255, 0, 0);
        if (c.fill)
            g.FillRect(2, 3, 5, 4);
        else
            g.DrawRect(2, 3, 5, 4);
        Ink ink = inkOf(pic->image());
        EXPECT_EQ(ink.bounds, QRect(2, 3, 5, 4)) << c.pen << c.fill;
        if (c.expectedCount >= 0) {
            EXPECT_EQ(ink.count, c.expectedCount) << c.pen << c.fill;
        }
    }
    // A thick frame on a larger box leaves the inside white.
    PicturePtr pic = NewPicture(20, 20);
    pic->graphics().PenWidth = 2;
    pic->graphics().DrawRect(0, 0, 10, 8);
    EXPECT_EQ(inkOf(pic->image()).count, 10 * 8 - 6 * 4);
    EXPECT_TRUE(isWhite(pic->image(), 2, 2));
    EXPECT_FALSE(isWhite(pic->image(), 1, 1));
}

TEST(Graphics, StateIsKeptAcrossCalls)
{
    PicturePtr pic = NewPicture(30, 30);
    pic->graphics().ForeColor = RGB(0, 128, 255);
    pic->graphics().PenWidth = 3;
    pic->graphics().DrawLine(0, 10, 29, 10);
    pic->graphics().DrawLine(0, 20, 29, 20);
    const QImage& img = pic->image();
    EXPECT_EQ(img.pixel(15, 20), qRgb(0, 128, 255));
    int rows = 0;
    for (int y = 15; y < 30; ++y)
        rows += img.pixel(15, y) == qRgb(0, 128, 255);
    EXPECT_EQ(rows, 3);
    // A line of no length still marks a pixel.
    pic->graphics().PenWidth = 1;
    pic->graphics().DrawLine(5, 2, 5, 2);
    EXPECT_FALSE(isWhite(img, 5, 2));
}

TEST(Graphics, AlphaZeroIsOpaque)
{
    EXPECT_EQ(RGB(1, 2, 3).alpha(), 255);
    EXPECT_EQ(RGB(1, 2, 3, 255).alpha(), 0);
    EXPECT_EQ(RGB(300, -4, 3, 0), QColor(255, 0, 3));
    PicturePtr pic = NewPicture(4, 4);
    pic->graphics().ForeColor = RGB(0, 0, 0, 255);
    pic->graphics().FillRect(0, 0, 4, 4);
    EXPECT_EQ(inkOf(pic->image()).count, 0);
    pic->graphics().ForeColor = RGB(0, 0, 0, 128);
    pic->graphics().FillRect(0, 0, 4, 4);
    QColor c = pic->image().pixelColor(1, 1);
    EXPECT_GT(c.red(), 100);
    EXPECT_LT(c.red(), 155);
}

TEST(Graphics, OvalsAreInscribed)
{
    PicturePtr pic = NewPicture(20, 20);
    Graphics& g = pic->graphics();
    g.FillOval(2, 2, 10, 10);
    Ink ink = inkOf(pic->image());
    EXPECT_TRUE(QRect(2, 2, 10, 10).contains(ink.bounds)) << ink.bounds.x() << "," << ink.bounds.width();
    EXPECT_FALSE(isWhite(pic->image(), 7, 7));
    EXPECT_TRUE(isWhite(pic->image(), 2, 2));

    PicturePtr outline = NewPicture(20, 20);
    outline->graphics().PenWidth = 2;
    outline->graphics().DrawOval(2, 2, 12, 12);
    ink = inkOf(outline->image());
    EXPECT_TRUE(QRect(2, 2, 12, 12).contains(ink.bounds));
    EXPECT_TRUE(isWhite(outline->image(), 8, 8));
}

TEST(Graphics, PicturesAreDrawnAtSizeOrStretched)
{
    PicturePtr src = NewPicture(2, 2);
    src->image().setPixel(0, 0, qRgb(255, 0, 0));
    src->image().setPixel(1, 1, qRgb(0, 0, 255));

    PicturePtr dst = NewPicture(20, 20);
    dst->graphics().DrawPicture(src, 3, 4);
    EXPECT_EQ(dst->image().pixel(3, 4), qRgb(255, 0, 0));
    EXPECT_EQ(dst->image().pixel(4, 5), qRgb(0, 0, 255));
    EXPECT_EQ(inkOf(dst->image()).count, 2);

    // Source stretched into the destination, each axis on its own.
    PicturePtr wide = NewPicture(20, 20);
    wide->graphics().DrawPicture(src, 0, 0, 20, 10, 0, 0, 2, 2);
    EXPECT_EQ(wide->image().pixel(9, 4), qRgb(255, 0, 0));
    EXPECT_EQ(wide->image().pixel(10, 5), qRgb(0, 0, 255));
    EXPECT_EQ(wide->image().pixel(19, 9), qRgb(0, 0, 255));
    EXPECT_TRUE(isWhite(wide->image(), 0, 10));

    // A named picture held as a QImage draws the same way.
    QImage named(1, 1, QImage::Format_ARGB32);
    named.fill(qRgb(0, 255, 0));
    wide->graphics().DrawPicture(named, 0, 15, 5, 5, 0, 0, 1, 1);
    EXPECT_EQ(wide->image().pixel(4, 19), qRgb(0, 255, 0));

    // Nothing to draw draws nothing.
    PicturePtr empty = NewPicture(10, 10);
    empty->graphics().DrawPicture(PicturePtr(), 0, 0);
    empty->graphics().DrawPicture(PicturePtr(), 0, 0, 10, 10, 0, 0, 5, 5);
    empty->graphics().DrawPicture(QImage(), 0, 0);
    empty->graphics().DrawPicture(src, 0, 0, 10, 10, 0, 0, 0, 0);
    EXPECT_EQ(inkOf(empty->image()).count, 0);
}

TEST(Graphics, PicturesAreSharedByReference)
{
    PicturePtr a = NewPicture(5, 5);
    PicturePtr b = a;
    b->graphics().FillRect(0, 0, 1, 1);
    EXPECT_FALSE(isWhite(a->image(), 0, 0));
}

TEST(Graphics, BadCoordinatesNeverCrash)
{
    PicturePtr pic = NewPicture(20, 20);
    Graphics& g = pic->graphics();
    g.DrawLine(kNaN, 0, 5, 5);
    g.DrawLine(0, 0, kInf, 5);
    g.FillRect(0, 0, kNaN, 5);
    g.DrawRect(kInf, 0, 5, 5);
    g.DrawOval(0, 0, kInf, 5);
    g.FillOval(1e300, 0, 5, 5);
    g.DrawString("x", kNaN, 10);
    g.DrawString("x", 1e300, 10);
    g.DrawPicture(pic, kNaN, 0);
    g.FillRect(0, 0, -5, 5);
    EXPECT_EQ(inkOf(pic->image()).count, 0);

    // Far-off end points are clipped, not dropped: the visible part shows.
    g.DrawLine(-1e300, 5, 1e300, 5);
    Ink ink = inkOf(pic->image());
    EXPECT_EQ(ink.bounds, QRect(0, 5, 20, 1));
    g.FillRect(-1e300, -1e300, 2e300, 2e300);
    EXPECT_EQ(inkOf(pic->image()).count, 400);

    // A picture too large or empty is refused, and drawing on it is harmless.
    PicturePtr none = NewPicture(0, 0);
    none->graphics().FillRect(0, 0, 10, 10);
    EXPECT_EQ(none->Width(), 0);
    PicturePtr huge = NewPicture(1 << 30, 1 << 30);
    huge->graphics().DrawLine(0, 0, 10, 10);
    EXPECT_EQ(huge->Width(), 0);
}

TEST(Graphics, TextSitsOnItsBaseline)
{
    PicturePtr pic = NewPicture(60, 40);
    Graphics& g = pic->graphics();
    g.TextSize = 12;
    g.DrawString("X", 10, 30);
    Ink ink = inkOf(pic->image());
    ASSERT_GT(ink.count, 0);
    EXPECT_GE(ink.bounds.left(), 9);
    EXPECT_LE(ink.bounds.bottom(), 30);
    EXPECT_GE(ink.bounds.top(), 30 - std::ceil(g.TextAscent()));
    EXPECT_GT(g.StringWidth("XX"), g.StringWidth("X"));
    EXPECT_GT(g.TextHeight(), g.TextAscent());
    const double small = g.StringWidth("Hello");
    g.TextSize = 24;
    EXPECT_GT(g.StringWidth("Hello"), small * 1.5);
    g.Bold = true;
    EXPECT_TRUE(g.currentFont().bold());
}

TEST(Graphics, RotatedTextIsCentredOnItsPoint)
{
    PicturePtr pic = NewPicture(40, 100);
    StringShape shape;
    shape.Text = "VELOCITY";
    shape.TextSize = 9;
    shape.FillColor = RGB(76, 76, 76);
    shape.Rotation = -1.57079632;
    pic->graphics().DrawObject(shape, 15, 50);
    Ink ink = inkOf(pic->image());
    ASSERT_GT(ink.count, 0);
    EXPECT_GT(ink.bounds.height(), 2 * ink.bounds.width());
    EXPECT_NEAR(ink.bounds.center().y(), 50, 4);
    // The baseline runs up the line x = 15: the glyphs lie to its left.
    EXPECT_LE(ink.bounds.right(), 16);
}

TEST(Graphics, ContextsOnDevicesAndOutsidePainters)
{
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        Graphics g(&img);
        EXPECT_EQ(g.Width(), 10);
        Graphics::Batch batch(g);
        g.ForeColor = RGB(0, 0, 0);
        g.FillRect(0, 0, 2, 2);
        g.ForeColor = RGB(255, 0, 0);
        g.FillRect(2, 2, 2, 2);
    }
    EXPECT_EQ(img.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(3, 3), qRgb(255, 0, 0));

    // A list cell paints through a painter held by the list, translated to
    // the cell; the painter's own state is left as it was.
    QPainter painter(&img);
    painter.translate(5, 5);
    painter.setPen(Qt::green);
    Graphics cell(&painter, 5, 5);
    cell.ForeColor = RGB(0, 0, 255);
    cell.FillRect(0, 0, 1, 1);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    // A context on the device itself draws through the painter found open.
    Graphics onDevice(&img);
    onDevice.ForeColor = RGB(0, 255, 0);
    onDevice.FillRect(1, 1, 1, 1); // translated by the open painter
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    painter.end();
    EXPECT_EQ(img.pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(6, 6), qRgb(0, 255, 0));
}

TEST(Graphics, ClearRectWhitensAPicture)
{
    PicturePtr pic = NewPicture(10, 10);
    pic->graphics().FillRect(0, 0, 10, 10);
    pic->graphics().ClearRect(0, 0, 10, 10);
    EXPECT_EQ(inkOf(pic->image()).count, 0);
}

namespace {
// A widget painting through a context, as a canvas does in its paint event.
class PaintedWidget : public QWidget {
public:
    bool batched = false;
    void paintEvent(QPaintEvent*) override
    {
        Graphics g(this);
        std::unique_ptr<Graphics::Batch> batch;
        if (batched)
            batch = std::make_unique<Graphics::Batch>(g);
        g.ForeColor = RGB(255, 255, 255);
        g.FillRect(0, 0, g.Width(), g.Height());
        g.ForeColor = RGB(10, 20, 30);
        g.FillRect(5, 5, 10, 10);
        g.ClearRect(7, 7, 2, 2);
    }
};
} // namespace

TEST(Graphics, WidgetPaintsThroughAContext)
{
    for (bool batched : {false, true}) {
        PaintedWidget w;
        w.batched = batched;
        w.resize(40, 30);
        const QImage img = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(img.pixel(5, 5), qRgb(10, 20, 30));
        EXPECT_EQ(img.pixel(14, 14), qRgb(10, 20, 30));
        EXPECT_EQ(img.pixel(15, 15), qRgb(255, 255, 255));
        EXPECT_EQ(img.pixelColor(7, 7), w.palette().color(QPalette::Window));
    }
}

TEST(Graphics, PicturesFromImagesAndOntoThemselves)
{
    // An image of a kind no painter takes is converted once, so it can be drawn on.
    QImage indexed(4, 4, QImage::Format_Indexed8);
    indexed.setColorCount(1);
    indexed.setColor(0, qRgb(255, 255, 255));
    indexed.fill(0);
    Picture pic(indexed);
    pic.graphics().FillRect(0, 0, 2, 2);
    EXPECT_EQ(pic.image().pixel(1, 1), qRgb(0, 0, 0));

    // Drawn onto itself, a picture draws from its own state before the call.
    pic.graphics().DrawPicture(&pic, 2, 2);
    EXPECT_EQ(pic.image().pixel(3, 3), qRgb(0, 0, 0));
    EXPECT_EQ(inkOf(pic.image()).count, 8);
    EXPECT_TRUE(isWhite(pic.image(), 3, 1));
}
