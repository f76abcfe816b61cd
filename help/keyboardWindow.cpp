#include "help/keyboardWindow.h"

#include "help/logo.h"

namespace velmora::help {

namespace ctl = keyboardWindow_ctl;
using ui::Align;
using ui::Row;

namespace {
// The large circled digits of the hints.
constexpr Row digit(const ui::Ctl<ui::Label> &h, int top, const char *text)
{
    return Row{h, 25, top, 37, 51}.Text(text).Size(36).Alignment(Align::Left);
}
constexpr Row hint(const ui::Ctl<ui::Label> &h, int top, int height, const char *text)
{
    return Row{h, 63, top, 381, height}.Text(text).Alignment(Align::Left).Multiline();
}
} // namespace

ui::WindowProps keyboardWindow::Properties() const
{
    return ui::WindowProps{}
        .Title("Keyboard Shortcuts")
        .Size(490, 488)
        .Type(ui::Frame::Floating)
        .Buttons(true, false, false)
        .Resizeable(true);
}

std::span<const ui::Row> keyboardWindow::Layout() const
{
    // Digits and texts pair by their place on the screen, not by their names.
    static constexpr Row rows[] = {
        Row{ctl::Canvas1, 44, 20, 400, 175}.NoTabStop(),
        digit(ctl::Label1, 207, "\u2780"),
        hint(ctl::Label2, 269, 42,
             "Jump between the section list and the equation list by using the left and right arrow keys."),
        digit(ctl::Label3, 261, "\u2781"),
        hint(ctl::Label4, 215, 42, "Use the up and down arrow keys to select different sections of equations"),
        hint(ctl::Label5, 362, 54,
             "After selecting an equation, jump to the equation fields by using the right arrow key. Go back to "
             "the equation list with the left-arrow key."),
        digit(ctl::Label6, 308, "\u2782"),
        hint(ctl::Label7, 324, 32, "Use the up and down arrow keys to select an invidual equation"),
        digit(ctl::Label8, 358, "\u2783"),
        hint(ctl::Label9, 428, 42,
             "Use the up and down arrow keys or the return key to navigate between the equation fields"),
        digit(ctl::Label10, 419, "\u2784"),
    };
    return rows;
}

void keyboardWindow::Bind()
{
    bind(ctl::Canvas1, &ui::Canvas::Paint, &keyboardWindow::Canvas1_Paint);
}

void keyboardWindow::Canvas1_Paint(ui::Canvas &c, Graphics &g)
{
    paintStretched("keyboardshortcuts", c, g);
}

} // namespace velmora::help
