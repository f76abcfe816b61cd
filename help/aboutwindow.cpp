#include "help/aboutwindow.h"

#include "platform/build_info.h"
#include "help/logo.h"
#include "platform/desktop.h"

#include <QString>

namespace velmora::help {

namespace ctl = aboutwindow_ctl;
using ui::Align;
using ui::Row;

ui::WindowProps aboutwindow::Properties() const
{
    return ui::WindowProps{}.Title("").Size(228, 240).Buttons(true, false, false).Resizeable(false);
}

std::span<const ui::Row> aboutwindow::Layout() const
{
    static constexpr Row rows[] = {
        Row{ctl::Label1, 0, 136, 228, 23}.Text("Velmora").Size(18).Bold().Alignment(Align::Center),
        Row{ctl::Label2, 0, 166, 228, 20}.Text("Version 9.0.1").Size(12).Alignment(Align::Center),
        Row{ctl::Label3, 0, 198, 228, 31}
            .Text("Copyright \u00A9 Velmora Labs.\r\nAll rights reserved.")
            .Size(10)
            .Alignment(Align::Center)
            .Multiline(),
        Row{ctl::Canvas1, 64, 20, 100, 100}.NoTabStop(),
    };
    return rows;
}

void aboutwindow::Bind()
{
    bind(ctl::Label2, &ui::Label::MouseDown, &aboutwindow::Label2_MouseDown);
    bind(ctl::Canvas1, &ui::Canvas::Paint, &aboutwindow::Canvas1_Paint);
    bind(ctl::Canvas1, &ui::Canvas::MouseDown, &aboutwindow::Canvas1_MouseDown);
}

void aboutwindow::AddMenuHandlers()
{
    addMenuHandler("FileCloseWindow", [this] { return _FileCloseWindow_Action(); });
}

bool aboutwindow::Label2_MouseDown(ui::Label &, int, int)
{
    MsgBox(QStringLiteral("Built on ") + QString::fromStdString(buildDate()));
    return false;
}

void aboutwindow::Canvas1_Paint(ui::Canvas &c, Graphics &g)
{
    paintStretched("vlmrLogo", c, g);
}

bool aboutwindow::Canvas1_MouseDown(ui::Canvas &, std::int64_t, std::int64_t)
{
    MsgBox(QString::fromUtf8(kLogoAnecdote.data(), static_cast<qsizetype>(kLogoAnecdote.size())));
    return false;
}

bool aboutwindow::_FileCloseWindow_Action()
{
    Close();
    return true;
}

} // namespace velmora::help
