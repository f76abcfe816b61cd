// The simulator's About box.

#include "tools/projectiles/window/trajectory.h"

#include "pictures/pictures.h"

namespace velmora::projectiles {

ui::WindowProps Window2::Properties() const
{
    return ui::WindowProps{}
        .Title("About")
        .Size(237, 236)
        .MinSize(64, 64)
        .MaxSize(32000, 32000)
        .Type(ui::Frame::Document)
        .Buttons(true, false, false)
        .Resizeable(false);
}

std::span<const ui::Row> Window2::Layout() const
{
    using ui::Align;
    using ui::Row;
    static constexpr Row rows[] = {
        Row{Window2_ctl::Label1, 54, 154, 128, 19}.Text("Projectiles").Size(16).Alignment(Align::Center),
        Row{Window2_ctl::Label3, 7, 197, 223, 19}
            .Text("Ideal and linear-drag flight")
            .Size(10)
            .Alignment(Align::Center),
        Row{Window2_ctl::Canvas1, 54, 14, 128, 128},
        Row{Window2_ctl::Label2, 54, 177, 128, 19}.Text("Version 1.0").Size(11).Alignment(Align::Center),
    };
    return rows;
}

void Window2::Bind()
{
    bind(Window2_ctl::Canvas1, &ui::Canvas::Paint, &Window2::Canvas1_Paint);
}

void Window2::Canvas1_Paint(ui::Canvas &, Graphics &g)
{
    // The factor is asked without going through the simulator window, so
    // repainting the box never brings a closed simulator back.
    const float factor = pictures::ScalingFactor();
    if (double(factor) > 1.0) {
        const pictures::Picture big = pictures::icon144();
        if (big && !big->isNull())
            g.DrawPicture(*big, 0, 0, g.Width(), g.Height(), 0, 0, big->width(), big->height());
    } else {
        const pictures::Picture small = pictures::icon72();
        if (small && !small->isNull())
            g.DrawPicture(*small, 0, 0);
    }
}

} // namespace velmora::projectiles
