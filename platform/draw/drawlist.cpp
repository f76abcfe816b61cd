#include "platform/draw/drawlist.h"

#include <utility>

namespace velmora::draw {

void DrawList::shape(Op::Kind kind, double a, double b, double c, double d)
{
    Op op;
    op.kind = kind;
    op.a = a;
    op.b = b;
    op.c = c;
    op.d = d;
    ops_.push_back(std::move(op));
}

void DrawList::ForeColor(Color c)
{
    Op op;
    op.kind = Op::Kind::ForeColor;
    op.color = c;
    ops_.push_back(std::move(op));
}

void DrawList::PenWidth(double width) { shape(Op::Kind::PenWidth, width, 0, 0, 0); }

void DrawList::TextFont(std::string family)
{
    Op op;
    op.kind = Op::Kind::TextFont;
    op.text = std::move(family);
    ops_.push_back(std::move(op));
}

void DrawList::TextSize(double points) { shape(Op::Kind::TextSize, points, 0, 0, 0); }

void DrawList::Bold(bool on)
{
    Op op;
    op.kind = Op::Kind::Bold;
    op.flag = on;
    ops_.push_back(std::move(op));
}

void DrawList::Italic(bool on)
{
    Op op;
    op.kind = Op::Kind::Italic;
    op.flag = on;
    ops_.push_back(std::move(op));
}

void DrawList::DrawLine(double x1, double y1, double x2, double y2) { shape(Op::Kind::DrawLine, x1, y1, x2, y2); }
void DrawList::DrawRect(double x, double y, double w, double h) { shape(Op::Kind::DrawRect, x, y, w, h); }
void DrawList::FillRect(double x, double y, double w, double h) { shape(Op::Kind::FillRect, x, y, w, h); }
void DrawList::ClearRect(double x, double y, double w, double h) { shape(Op::Kind::ClearRect, x, y, w, h); }
void DrawList::DrawOval(double x, double y, double w, double h) { shape(Op::Kind::DrawOval, x, y, w, h); }
void DrawList::FillOval(double x, double y, double w, double h) { shape(Op::Kind::FillOval, x, y, w, h); }

void DrawList::DrawPolyline(std::vector<Point> points)
{
    Op op;
    op.kind = Op::Kind::DrawPolyline;
    op.points = std::move(points);
    ops_.push_back(std::move(op));
}

void DrawList::DrawString(std::string text, double x, double y)
{
    Op op;
    op.kind = Op::Kind::DrawString;
    op.a = x;
    op.b = y;
    op.text = std::move(text);
    ops_.push_back(std::move(op));
}

void DrawList::DrawObject(TextShape s, double x, double y)
{
    Op op;
    op.kind = Op::Kind::DrawObject;
    op.a = x;
    op.b = y;
    op.shape = std::move(s);
    ops_.push_back(std::move(op));
}

void DrawList::append(const DrawList &other)
{
    if (&other == this) {  // inserting a vector's own range into it is undefined
        const std::vector<Op> copy = other.ops_;
        ops_.insert(ops_.end(), copy.begin(), copy.end());
        return;
    }
    ops_.insert(ops_.end(), other.ops_.begin(), other.ops_.end());
}

std::vector<Op> DrawList::ofKind(Op::Kind kind) const
{
    std::vector<Op> out;
    for (const Op &op : ops_)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

} // namespace velmora::draw
