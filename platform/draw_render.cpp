#include "platform/draw_render.h"

#include <vector>

namespace velmora::draw {

namespace {

QString text(const std::string &s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

QColor toQColor(Color c)
{
    return RGB(red(c), green(c), blue(c), transparency(c));
}

void render(const DrawList &list, Graphics &g)
{
    Graphics::Batch batch(g);
    for (const Op &op : list) {
        switch (op.kind) {
        case Op::Kind::ForeColor:
            g.ForeColor = toQColor(op.color);
            break;
        case Op::Kind::PenWidth:
            g.PenWidth = op.a;
            break;
        case Op::Kind::TextFont:
            g.TextFont = text(op.text);
            break;
        case Op::Kind::TextSize:
            g.TextSize = op.a;
            break;
        case Op::Kind::Bold:
            g.Bold = op.flag;
            break;
        case Op::Kind::Italic:
            g.Italic = op.flag;
            break;
        case Op::Kind::DrawLine:
            g.DrawLine(op.a, op.b, op.c, op.d);
            break;
        case Op::Kind::DrawRect:
            g.DrawRect(op.a, op.b, op.c, op.d);
            break;
        case Op::Kind::FillRect:
            g.FillRect(op.a, op.b, op.c, op.d);
            break;
        case Op::Kind::ClearRect:
            g.ClearRect(op.a, op.b, op.c, op.d);
            break;
        case Op::Kind::DrawOval:
            g.DrawOval(op.a, op.b, op.c, op.d);
            break;
        case Op::Kind::FillOval:
            g.FillOval(op.a, op.b, op.c, op.d);
            break;
        case Op::Kind::DrawPolyline:
            // Each segment on its own, so a point that is not finite drops
            // only the two segments that meet there.
            if (op.points.size() > 1) {
                std::vector<QLineF> segments;
                segments.reserve(op.points.size() - 1);
                for (std::size_t i = 1; i < op.points.size(); ++i)
                    segments.emplace_back(op.points[i - 1].x, op.points[i - 1].y, op.points[i].x, op.points[i].y);
                g.DrawLines(segments);
            }
            break;
        case Op::Kind::DrawString:
            g.DrawString(text(op.text), op.a, op.b);
            break;
        case Op::Kind::DrawObject: {
            StringShape s;
            s.Text = text(op.shape.text);
            s.TextFont = text(op.shape.font);
            s.TextSize = op.shape.size;
            s.Bold = op.shape.bold;
            s.Italic = op.shape.italic;
            s.FillColor = toQColor(op.shape.color);
            s.Rotation = op.shape.rotation;
            g.DrawObject(s, op.a, op.b);
            break;
        }
        }
    }
}

PicturePtr renderPicture(const DrawList &list, int width, int height)
{
    PicturePtr pic = NewPicture(width, height);
    render(list, pic->graphics());
    return pic;
}

void rerenderPicture(PicturePtr &picture, const DrawList &list, int width, int height)
{
    if (!picture || picture.use_count() != 1 || picture->Width() != width || picture->Height() != height) {
        picture = renderPicture(list, width, height);
        return;
    }
    // A fresh context in its default state, on a white picture, as a new
    // picture would start.
    picture->image().fill(Qt::white);
    Graphics g(&picture->image(), width, height);
    render(list, g);
}

} // namespace velmora::draw
