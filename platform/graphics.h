#pragma once
// Drawing: off-screen pictures and the graphics context that canvases,
// windows, list cells and pictures are painted through.
//
// The context keeps its drawing state (colour, pen width, font) in the
// object, as the windows expect it to survive from one call to the next;
// a QPainter would lose it when it ends. Each call opens a painter on the
// device (or uses one held open by a Batch, or an outside painter), applies
// the state, draws with antialiasing off and closes it again.
//
// Rectangles follow one rule everywhere: a box given by its top-left corner
// (x, y), width w and height h covers exactly the pixels x .. x+w-1 and
// y .. y+h-1. FillRect fills that box; DrawRect draws a frame PenWidth pixels
// thick inside it; DrawOval/FillOval draw the ellipse inscribed in it.
// Coordinates are doubles and are passed as computed. Calls with a
// non-finite coordinate draw nothing; lines and rectangles far outside the
// surface are clipped to a working range first, so nothing overflows.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPen>
#include <QString>

#include <memory>
#include <span>

class QPaintDevice;
class QPainter;

namespace velmora {

// A colour from red, green and blue, with an optional fourth value in which
// 0 is opaque and 255 fully transparent.
QColor RGB(int red, int green, int blue, int alpha = 0);

// A text shape drawn with Graphics::DrawObject: the text is rotated about its
// reference point, the middle of its baseline. Rotation is in radians;
// negative turns anticlockwise on screen (-pi/2 reads from bottom to top).
struct StringShape {
    QString Text;
    QString TextFont;      // "" or "System": the application's font
    double TextSize = 0;   // points; 0: the application's size
    bool Bold = false;
    bool Italic = false;
    QColor FillColor = Qt::black;
    double Rotation = 0;
};

class Picture;

class Graphics {
public:
    // Drawing state, kept from one call to the next until set again.
    QColor ForeColor = Qt::black;
    double PenWidth = 1;
    QString TextFont;      // "" or "System": the application's font
    double TextSize = 0;   // points; 0: the application's size
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    // A context on a paint device (a widget inside its paint event, or an
    // image). Width and Height are the device's unless given. If a painter
    // is already open on the device when a call draws, the call draws
    // through it and restores its state afterwards.
    explicit Graphics(QPaintDevice* device);
    Graphics(QPaintDevice* device, int width, int height);
    // A context on a painter someone else holds open (a list cell): the
    // painter's state is saved and restored around each call.
    Graphics(QPainter* painter, int width, int height);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    void DrawLine(double x1, double y1, double x2, double y2);
    // Each segment exactly as DrawLine draws it, all in one pass over the
    // painter (a long curve of short segments without a pen per segment).
    void DrawLines(std::span<const QLineF> segments);
    void DrawRect(double x, double y, double w, double h);
    void FillRect(double x, double y, double w, double h);
    // Clears the box to the surface's background: white on a picture, the
    // widget's window colour on a widget.
    void ClearRect(double x, double y, double w, double h);
    void DrawOval(double x, double y, double w, double h);
    void FillOval(double x, double y, double w, double h);

    // Text from the left end of its baseline, on one line.
    void DrawString(const QString& text, double x, double y);
    void DrawObject(const StringShape& shape, double x, double y);
    double StringWidth(const QString& text) const;
    double TextHeight() const;
    double TextAscent() const;

    // A picture at its own size with its top-left corner at (x, y), or its
    // source rectangle stretched into the destination rectangle (each axis
    // separately). A null or empty picture draws nothing.
    void DrawPicture(const Picture* picture, double x, double y);
    void DrawPicture(const std::shared_ptr<Picture>& picture, double x, double y);
    void DrawPicture(const QImage& image, double x, double y);
    void DrawPicture(const Picture* picture, double dx, double dy, double dw, double dh, double sx, double sy,
                     double sw, double sh);
    void DrawPicture(const std::shared_ptr<Picture>& picture, double dx, double dy, double dw, double dh,
                     double sx, double sy, double sw, double sh);
    void DrawPicture(const QImage& image, double dx, double dy, double dw, double dh, double sx, double sy,
                     double sw, double sh);

    // The font that text is drawn in with the current state.
    QFont currentFont() const;
    QPen linePen() const;

    // Keeps one painter open on the device for a run of calls (a whole paint
    // event); the state is still applied per call.
    class Batch {
    public:
        explicit Batch(Graphics& g);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Graphics& g_;
    };

private:
    template <typename Fn>
    void paint(Fn&& fn);
    QPainter* begin();
    void end(QPainter* p);

    QPaintDevice* device_ = nullptr;
    QPainter* outside_ = nullptr;       // painter held by the caller
    std::unique_ptr<QPainter> batch_;   // painter held open by a Batch
    QPainter* borrowed_ = nullptr;      // a painter found open on the device
    int batchDepth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// An off-screen picture: 32-bit RGB, white when made. Pictures are shared by
// reference (PicturePtr); assigning one to another variable never copies it.
class Picture {
public:
    // The colour depth the windows ask for is accepted and ignored: every
    // picture is 32-bit so colours stay exact.
    Picture(int width, int height, int depth = 32);
    explicit Picture(const QImage& image);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }
    // The picture's one graphics context, whose state persists.
    Graphics& graphics() { return graphics_; }

private:
    QImage image_;
    Graphics graphics_;
};

using PicturePtr = std::shared_ptr<Picture>;

// A new white picture; the depth is accepted and ignored.
PicturePtr NewPicture(int width, int height, int depth = 32);

} // namespace velmora
