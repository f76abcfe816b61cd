#include "tools/thermo/window/graph_draw.h"

#include <QString>

namespace velmora::thermo {

void drawOps(Graphics &g, const DrawList &ops)
{
    Graphics::Batch batch(g);
    for (const DrawOp &op : ops) {
        g.ForeColor = RGB(op.color.r, op.color.g, op.color.b);
        switch (op.kind) {
        case DrawOp::Kind::Line:
            g.DrawLine(op.x, op.y, op.w, op.h);
            break;
        case DrawOp::Kind::Rect:
            g.DrawRect(op.x, op.y, op.w, op.h);
            break;
        case DrawOp::Kind::FillRect:
            g.FillRect(op.x, op.y, op.w, op.h);
            break;
        case DrawOp::Kind::Oval:
            g.DrawOval(op.x, op.y, op.w, op.h);
            break;
        case DrawOp::Kind::Text:
            g.DrawString(QString::fromStdString(op.text), op.x, op.y);
            break;
        }
    }
}

} // namespace velmora::thermo
