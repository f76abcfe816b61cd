#include "platform/graphics.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <vector>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

// Coordinates are clipped to a working box before they reach the painter:
// Qt's rasteriser works in fixed point and draws wrongly far beyond the
// surface. The box is the surface with a wide margin, or a fixed square when
// the surface's size is unknown.
constexpr double kLimit = 16384;
constexpr double kMargin = 1024;

bool finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

struct Bounds {
    double left, top, right, bottom;
};

// Qt's span fill for wide vector units leaves the upper halves of the
// vector registers in use when it returns. Until something clears them,
// every older-style vector instruction after it (most of Qt's rasteriser
// and of this program) waits on them: a thick curve, filled span by span,
// drew a third slower for it. Clearing them between lines costs a cycle.
void settleVectorUnits()
{
#if defined(__x86_64__) && !defined(__AVX__) && (defined(__GNUC__) || defined(__clang__))
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        __asm__ volatile("vzeroupper");
#endif
}

Bounds workingBox(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {-kLimit, -kLimit, kLimit, kLimit};
    return {-kMargin, -kMargin, std::min(kLimit, width + kMargin), std::min(kLimit, height + kMargin)};
}

bool tooFar(const Bounds& b, double x, double y, double w = 0, double h = 0)
{
    return !(x <= b.right + kLimit && y <= b.bottom + kLimit && x + w >= b.left - kLimit &&
             y + h >= b.top - kLimit && w <= kLimit && h <= kLimit);
}

// Clips the segment to the working box (Cohen-Sutherland); false when it
// lies wholly outside. Each cut sets one coordinate to the edge exactly and
// moves the other along the slope, so far-off end points lose no precision
// in the part that is drawn.
bool clipSegment(const Bounds& bx, double& x1, double& y1, double& x2, double& y2)
{
    // Keeps the differences below finite (only absurd inputs are moved).
    for (double* v : {&x1, &y1, &x2, &y2})
        *v = std::clamp(*v, -1e300, 1e300);
    auto code = [&](double x, double y) {
        return (x < bx.left ? 1 : x > bx.right ? 2 : 0) | (y < bx.top ? 4 : y > bx.bottom ? 8 : 0);
    };
    int c1 = code(x1, y1), c2 = code(x2, y2);
    for (int step = 0; step < 8; ++step) {
        if (!(c1 | c2))
            return true;
        if (c1 & c2)
            return false;
        const int c = c1 ? c1 : c2;
        double x, y;
        if (c & 3) {
            x = (c & 1) ? bx.left : bx.right;
            y = y1 + (y2 - y1) * ((x - x1) / (x2 - x1));
        } else {
            y = (c & 4) ? bx.top : bx.bottom;
            x = x1 + (x2 - x1) * ((y - y1) / (y2 - y1));
        }
        if (c == c1) {
            x1 = x;
            y1 = y;
            c1 = code(x1, y1);
        } else {
            x2 = x;
            y2 = y;
            c2 = code(x2, y2);
        }
    }
    return !(c1 | c2);
}

// A box clipped to the working box; empty when nothing is left.
QRectF clipBox(const Bounds& bx, double x, double y, double w, double h)
{
    const double l = std::clamp(x, bx.left, bx.right), t = std::clamp(y, bx.top, bx.bottom);
    const double r = std::clamp(x + w, bx.left, bx.right), b = std::clamp(y + h, bx.top, bx.bottom);
    if (!(r > l) || !(b > t))
        return {};
    return QRectF(QPointF(l, t), QPointF(r, b));
}

QFont makeFont(const QString& family, double size, bool bold, bool italic, bool underline)
{
    QFont f = defaultFont();
    if (!family.isEmpty() && family.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0)
        f.setFamily(family);
    setTextSize(f, size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

} // namespace

QColor RGB(int red, int green, int blue, int alpha)
{
    auto c = [](int v) { return std::clamp(v, 0, 255); };
    return QColor(c(red), c(green), c(blue), 255 - c(alpha));
}

// ---- Graphics ---------------------------------------------------------------

Graphics::Graphics(QPaintDevice* device)
    : device_(device), width_(device ? device->width() : 0), height_(device ? device->height() : 0)
{
}

Graphics::Graphics(QPaintDevice* device, int width, int height) : device_(device), width_(width), height_(height) {}

Graphics::Graphics(QPainter* painter, int width, int height) : outside_(painter), width_(width), height_(height) {}

Graphics::~Graphics() = default;

QPainter* Graphics::begin()
{
    if (outside_) {
        outside_->save();
        return outside_;
    }
    if (batch_)
        return batch_.get();
    if (!device_)
        return nullptr;
    if (device_->paintingActive()) {
        // Someone else's painter is open on the device: draw through it,
        // leaving its state as it was.
        QPaintEngine* engine = device_->paintEngine();
        QPainter* active = engine ? engine->painter() : nullptr;
        if (!active)
            return nullptr;
        active->save();
        borrowed_ = active;
        return active;
    }
    if (device_->devType() == QInternal::Image && static_cast<QImage*>(device_)->isNull())
        return nullptr;
    auto* p = new QPainter;
    if (!p->begin(device_)) {
        delete p;
        return nullptr;
    }
    return p;
}

void Graphics::end(QPainter* p)
{
    if (p == outside_) {
        p->restore();
    } else if (p == borrowed_) {
        p->restore();
        borrowed_ = nullptr;
    } else if (p != batch_.get()) {
        p->end();
        delete p;
    }
}

template <typename Fn>
void Graphics::paint(Fn&& fn)
{
    QPainter* p = begin();
    if (!p)
        return;
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setRenderHint(QPainter::TextAntialiasing, true);
    p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    fn(*p);
    end(p);
    settleVectorUnits();
}

Graphics::Batch::Batch(Graphics& g) : g_(g)
{
    if (g_.batchDepth_++ == 0 && !g_.outside_ && g_.device_ && !g_.device_->paintingActive()) {
        if (g_.device_->devType() == QInternal::Image && static_cast<QImage*>(g_.device_)->isNull())
            return;
        auto p = std::make_unique<QPainter>();
        if (p->begin(g_.device_))
            g_.batch_ = std::move(p);
    }
}

Graphics::Batch::~Batch()
{
    if (--g_.batchDepth_ == 0 && g_.batch_) {
        g_.batch_->end();
        g_.batch_.reset();
    }
}

QFont Graphics::currentFont() const { return makeFont(TextFont, TextSize, Bold, Italic, Underline); }

// Lines and polylines share one pen: a width that is no number draws 1 px,
// and square caps mark a line of no length as its point.
QPen Graphics::linePen() const
{
    QPen pen(ForeColor);
    pen.setWidthF(std::isfinite(PenWidth) ? std::clamp(PenWidth, 0.0, 10000.0) : 1.0);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!finite({x1, y1, x2, y2}) || !clipSegment(workingBox(width_, height_), x1, y1, x2, y2))
        return;
    paint([&](QPainter& p) {
        p.setPen(linePen());
        if (x1 == x2 && y1 == y2) // a line of no length still marks its point
            p.drawPoint(QPointF(x1, y1));
        else
            p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    });
}

void Graphics::DrawLines(std::span<const QLineF> segments)
{
    const auto box = workingBox(width_, height_);
    std::vector<QLineF> lines;
    std::vector<QPointF> points; // segments of no length still mark their point
    lines.reserve(segments.size());
    // A curve wholly inside the working box (the usual case) needs no
    // clipping segment by segment; a value that is no number fails the test.
    auto in = [&box](const QPointF& p) {
        return p.x() >= box.left && p.x() <= box.right && p.y() >= box.top && p.y() <= box.bottom;
    };
    const bool allInside =
        std::all_of(segments.begin(), segments.end(), [&](const QLineF& s) { return in(s.p1()) && in(s.p2()); });
    for (const QLineF& s : segments) {
        double x1 = s.x1(), y1 = s.y1(), x2 = s.x2(), y2 = s.y2();
        if (!allInside && (!finite({x1, y1, x2, y2}) || !clipSegment(box, x1, y1, x2, y2)))
            continue;
        if (x1 == x2 && y1 == y2)
            points.emplace_back(x1, y1);
        else
            lines.emplace_back(x1, y1, x2, y2);
    }
    if (lines.empty() && points.empty())
        return;
    paint([&](QPainter& p) {
        p.setPen(linePen());
        // Separate lines of one colour: the order they are drawn in leaves
        // the same pixels. A thick pen's lines go to Qt one at a time, the
        // vector units settled after each (see settleVectorUnits); Qt draws
        // a batch line by line too, so that leaves the same pixels as well.
        if (p.pen().widthF() > 1) {
            for (const QLineF& l : lines) {
                p.drawLines(&l, 1);
                settleVectorUnits();
            }
        } else if (!lines.empty()) {
            p.drawLines(lines.data(), int(lines.size()));
        }
        if (!points.empty())
            p.drawPoints(points.data(), int(points.size()));
    });
}

void Graphics::FillRect(double x, double y, double w, double h)
{
    if (!finite({x, y, w, h}))
        return;
    const QRectF r = clipBox(workingBox(width_, height_), x, y, w, h);
    if (r.isEmpty())
        return;
    paint([&](QPainter& p) { p.fillRect(r, ForeColor); });
}

void Graphics::DrawRect(double x, double y, double w, double h)
{
    if (!finite({x, y, w, h}) || !(w > 0) || !(h > 0))
        return;
    const double pw = std::isfinite(PenWidth) ? std::max(1.0, PenWidth) : 1.0;
    // The frame is four filled bands inside the box, so the box covers
    // exactly w x h pixels whatever the pen width.
    const Bounds bx = workingBox(width_, height_);
    auto box = [&](double l, double t, double bw, double bh) { return clipBox(bx, l, t, bw, bh); };
    const QRectF bands[4] = {box(x, y, w, std::min(pw, h)), box(x, y + h - std::min(pw, h), w, std::min(pw, h)),
                             box(x, y, std::min(pw, w), h), box(x + w - std::min(pw, w), y, std::min(pw, w), h)};
    paint([&](QPainter& p) {
        for (const QRectF& r : bands)
            if (!r.isEmpty())
                p.fillRect(r, ForeColor);
    });
}

void Graphics::ClearRect(double x, double y, double w, double h)
{
    if (!finite({x, y, w, h}))
        return;
    const QRectF r = clipBox(workingBox(width_, height_), x, y, w, h);
    if (r.isEmpty())
        return;
    QColor background = Qt::white;
    if (device_ && device_->devType() == QInternal::Widget)
        background = static_cast<QWidget*>(device_)->palette().color(QPalette::Window);
    paint([&](QPainter& p) { p.fillRect(r, background); });
}

void Graphics::DrawOval(double x, double y, double w, double h)
{
    if (!finite({x, y, w, h}) || !(w > 0) || !(h > 0))
        return;
    if (tooFar(workingBox(width_, height_), x, y, w, h))
        return;
    const double pw = std::isfinite(PenWidth) ? std::clamp(PenWidth, 1.0, std::min(w, h)) : 1.0;
    paint([&](QPainter& p) {
        QPen pen(ForeColor);
        pen.setWidthF(pw);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The stroke is centred on the path: inset by half the pen so it
        // stays inside the box.
        p.drawEllipse(QRectF(x + pw / 2, y + pw / 2, w - pw, h - pw));
    });
}

void Graphics::FillOval(double x, double y, double w, double h)
{
    if (!finite({x, y, w, h}) || !(w > 0) || !(h > 0))
        return;
    if (tooFar(workingBox(width_, height_), x, y, w, h))
        return;
    paint([&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ForeColor);
        p.drawEllipse(QRectF(x, y, w, h));
    });
}

void Graphics::DrawString(const QString& text, double x, double y)
{
    if (text.isEmpty() || !finite({x, y}) || tooFar(workingBox(width_, height_), x, y))
        return;
    paint([&](QPainter& p) {
        p.setFont(currentFont());
        p.setPen(ForeColor);
        p.drawText(QPointF(x, y), text);
    });
}

void Graphics::DrawObject(const StringShape& shape, double x, double y)
{
    if (shape.Text.isEmpty() || !finite({x, y, shape.Rotation}) || tooFar(workingBox(width_, height_), x, y))
        return;
    paint([&](QPainter& p) {
        const QFont font = makeFont(shape.TextFont, shape.TextSize, shape.Bold, shape.Italic, false);
        p.setFont(font);
        p.setPen(shape.FillColor);
        const double w = QFontMetricsF(font, p.device()).horizontalAdvance(shape.Text);
        p.translate(x, y);
        p.rotate(shape.Rotation * 180.0 / std::numbers::pi);
        p.drawText(QPointF(-w / 2, 0), shape.Text);
    });
}

double Graphics::StringWidth(const QString& text) const
{
    QPaintDevice* dev = outside_ ? outside_->device() : device_;
    return QFontMetricsF(currentFont(), dev).horizontalAdvance(text);
}

double Graphics::TextHeight() const
{
    QPaintDevice* dev = outside_ ? outside_->device() : device_;
    return QFontMetricsF(currentFont(), dev).height();
}

double Graphics::TextAscent() const
{
    QPaintDevice* dev = outside_ ? outside_->device() : device_;
    return QFontMetricsF(currentFont(), dev).ascent();
}

void Graphics::DrawPicture(const QImage& image, double x, double y)
{
    DrawPicture(image, x, y, image.width(), image.height(), 0, 0, image.width(), image.height());
}

void Graphics::DrawPicture(const QImage& image, double dx, double dy, double dw, double dh, double sx, double sy,
                           double sw, double sh)
{
    if (image.isNull() || !finite({dx, dy, dw, dh, sx, sy, sw, sh}) || !(dw > 0) || !(dh > 0) || !(sw > 0) ||
        !(sh > 0))
        return;
    if (tooFar(workingBox(width_, height_), dx, dy, dw, dh))
        return;
    if (&image == device_) // a picture drawn onto itself draws from a copy
    {
        const QImage copy = image.copy();
        paint([&](QPainter& p) { p.drawImage(QRectF(dx, dy, dw, dh), copy, QRectF(sx, sy, sw, sh)); });
        return;
    }
    paint([&](QPainter& p) { p.drawImage(QRectF(dx, dy, dw, dh), image, QRectF(sx, sy, sw, sh)); });
}

void Graphics::DrawPicture(const Picture* picture, double x, double y)
{
    if (picture)
        DrawPicture(picture->image(), x, y);
}

void Graphics::DrawPicture(const std::shared_ptr<Picture>& picture, double x, double y)
{
    DrawPicture(picture.get(), x, y);
}

void Graphics::DrawPicture(const Picture* picture, double dx, double dy, double dw, double dh, double sx, double sy,
                           double sw, double sh)
{
    if (picture)
        DrawPicture(picture->image(), dx, dy, dw, dh, sx, sy, sw, sh);
}

void Graphics::DrawPicture(const std::shared_ptr<Picture>& picture, double dx, double dy, double dw, double dh,
                           double sx, double sy, double sw, double sh)
{
    DrawPicture(picture.get(), dx, dy, dw, dh, sx, sy, sw, sh);
}

// ---- Picture ----------------------------------------------------------------

namespace {
QImage whiteImage(int width, int height)
{
    // Sizes beyond any screen are refused rather than attempted.
    if (width <= 0 || height <= 0 || width > 32768 || height > 32768)
        return QImage();
    QImage img(width, height, QImage::Format_RGB32);
    if (!img.isNull())
        img.fill(Qt::white);
    return img;
}
} // namespace

Picture::Picture(int width, int height, int /*depth*/) : image_(whiteImage(width, height)), graphics_(&image_) {}

namespace {
// Only 32-bit images can be painted on; others are converted once.
QImage paintable(const QImage& image)
{
    if (image.isNull())
        return image;
    if (image.hasAlphaChannel())
        return image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32
                   ? image
                   : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}
} // namespace

Picture::Picture(const QImage& image) : image_(paintable(image)), graphics_(&image_) {}

PicturePtr NewPicture(int width, int height, int depth) { return std::make_shared<Picture>(width, height, depth); }

} // namespace velmora
