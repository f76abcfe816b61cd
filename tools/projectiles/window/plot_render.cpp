#include "tools/projectiles/window/plot_render.h"

namespace velmora::projectiles {

PicturePtr renderPlot(const std::vector<PlotOp> &ops, int width, int height)
{
    PicturePtr pic = NewPicture(width, height, 16);
    Graphics &g = pic->graphics();
    Graphics::Batch batch(g);
    for (const PlotOp &op : ops) {
        switch (op.kind) {
        case PlotOp::Kind::SetColor:
            g.ForeColor = RGB(int(op.rgb >> 16) & 0xFF, int(op.rgb >> 8) & 0xFF, int(op.rgb) & 0xFF);
            break;
        case PlotOp::Kind::SetPenWidth:
            g.PenWidth = op.a;
            break;
        case PlotOp::Kind::FillRect:
            g.FillRect(op.a, op.b, op.c, op.d);
            break;
        case PlotOp::Kind::DrawRect:
            g.DrawRect(op.a, op.b, op.c, op.d);
            break;
        case PlotOp::Kind::Line:
            g.DrawLine(op.a, op.b, op.c, op.d);
            break;
        case PlotOp::Kind::FillOval:
            g.FillOval(op.a, op.b, op.c, op.d);
            break;
        case PlotOp::Kind::DrawOval:
            g.DrawOval(op.a, op.b, op.c, op.d);
            break;
        }
    }
    return pic;
}

} // namespace velmora::projectiles
