// The visual adder's 34 controls in the order they are built (later ones lie
// on top). The window cannot be resized; the two buttons below its content
// area are never seen.

#include "tools/vectors/window/oldvectorWindow.h"

namespace velmora::vectors {

namespace {
using ui::Align;
using ui::rgb;
using ui::Row;
namespace ctl = oldvectorWindow_ctl;

constexpr const char *kHeadings = "#\r∆X\r∆Y\rMagnitude\rAngle (º)";
constexpr const char *kWidths = "30,50,50, 70, 100";

// A control on page `page` (1 Mouse Input, 2 Manual Input, 3 Options).
constexpr Row onTab(int page, Row r)
{
    return r.Parent(ctl::TabPanel1).Page(page);
}
constexpr Row list(Row r)
{
    return r.Columns(5).Widths(kWidths).Heading(kHeadings).Size(11);
}

constexpr Row kRows[] = {
    Row{ctl::RoundRectangle1, 411, 515, 668, 22}.Fill(rgb(230, 230, 230)).Border(rgb(76, 76, 76)).BorderWidth(1).Corners(
        16, 16),
    Row{ctl::xtext, 424, 516, 100, 20}.Text("∆X = ").Size(11).Parent(ctl::RoundRectangle1),
    Row{ctl::ytext, 573, 515, 100, 20}.Text("∆Y =").Size(11).Parent(ctl::RoundRectangle1),
    Row{ctl::magnitudetext, 722, 515, 170, 20}.Text("Magnitude =").Size(11).Parent(ctl::RoundRectangle1),
    Row{ctl::vectorangle, 911, 515, 100, 20}.Text("Angle = ").Size(11).Parent(ctl::RoundRectangle1),
    Row{ctl::vectormethodtype, 61, 37, 280, 20}.Text("Head to Tail Method\rAll Vectors from Origin").Value(0),
    Row{ctl::vectorcanvas, 409, 14, 670, 493}.NoTabStop(),
    Row{ctl::resetbutton, 112, 515, 170, 20}.Text("Reset Vector Grid"),
    Row{ctl::StaticText1, 68, 81, 143, 17}.Text("Each Gridline Represents").Size(11),
    Row{ctl::unitlength, 209, 78, 56, 22}.Text("1"),
    Row{ctl::StaticText2, 277, 80, 46, 19}.Text("unit(s)").Size(11),
    Row{ctl::StaticText3, 61, 14, 280, 18}.Text("Method").Size(11).Bold().Alignment(Align::Center),
    Row{ctl::PushButton1, -31, 592, 80, 20}.Text("Untitled"),
    Row{ctl::TabPanel1, 26, 118, 365, 385}.Text("Mouse Input\rManual Input\rOptions"),
    onTab(1, list(Row{ctl::vectorlistbox, 42, 209, 331, 199})),
    onTab(1, list(Row{ctl::overalvectorlistbox, 42, 448, 331, 37})),
    onTab(1, Row{ctl::StaticText5, 42, 420, 331, 16}.Text("Overall Vector").Size(11).Bold().Alignment(Align::Center)),
    onTab(1, Row{ctl::StaticText4, 42, 179, 331, 18}.Text("Individual Vectors").Size(11).Bold().Alignment(
                 Align::Center)),
    onTab(2, list(Row{ctl::vectorlistbox2, 43, 248, 330, 146})),
    onTab(2, Row{ctl::StaticText6, 43, 224, 331, 18}.Text("Individual Vectors").Size(11).Bold().Alignment(
                 Align::Center)),
    onTab(3, Row{ctl::secondaryaxes, 82, 173, 227, 19}.Text("Include Secondary Axes").Value(1)),
    onTab(3, Row{ctl::gridlines, 82, 202, 252, 19}.Text("Include Guidelines to Vector Head").Value(1)),
    onTab(3, Row{ctl::showbigred, 82, 264, 227, 19}.Text("      Show Overall Vector").Value(1)),
    Row{ctl::Rectangle1, 107, 268, 12, 12}.Fill(rgb(255, 0, 0)).Border(rgb(0, 0, 0)).BorderWidth(1).Parent(
        ctl::showbigred),
    onTab(3, Row{ctl::ShowVectorNumber, 82, 233, 227, 19}.Text("Show Vector Numbers").Value(1)),
    onTab(2, Row{ctl::StaticText7, 43, 435, 331, 16}.Text("Overall Vector").Size(11).Bold().Alignment(Align::Center)),
    onTab(2, list(Row{ctl::overalvectorlistbox1, 43, 454, 331, 37})),
    onTab(2, Row{ctl::StaticText8, 43, 188, 112, 18}.Text("Enter vectors by:")),
    onTab(1, Row{ctl::StaticText9, 42, 155, 331, 18}
                 .Text("Use the mouse on the grid to enter vectors")
                 .Size(11)
                 .Alignment(Align::Center)),
    onTab(2, Row{ctl::StaticText10, 36, 158, 331, 18}
                 .Text("Enter the vectors in with your keyboard below")
                 .Size(11)
                 .Alignment(Align::Center)),
    onTab(2, Row{ctl::PopupMenu1, 165, 187, 202, 20}.Text("Components\rMagnitude and Direction").Value(0)),
    onTab(2, Row{ctl::BevelButton1, 43, 393, 160, 22}.Text("Add a Vector Position").NoTabStop()),
    onTab(2, Row{ctl::BevelButton2, 213, 393, 160, 22}.Text("Delete a Vector Position").NoTabStop()),
    Row{ctl::PushButton2, 258, 607, 35, 20}.Text("+"),
};
} // namespace

std::span<const Row> oldvectorWindow::Layout() const
{
    return kRows;
}

ui::WindowProps oldvectorWindow::Properties() const
{
    return ui::WindowProps{}
        .Title("Vector Addition")
        .Size(1099, 551)
        .MinSize(64, 64)
        .MaxSize(32000, 32000)
        .Type(ui::Frame::Document)
        .Buttons(true, true, false)
        .Resizeable(false);
}

} // namespace velmora::vectors
