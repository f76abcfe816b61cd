// The Orbits window's layout: its settings, its 72 controls in creation order
// and the binding of their events.

#include "tools/orbits/window/orbits.h"

namespace velmora::orbits {

namespace {

namespace ctl = orbits_ctl;
using ui::Row;

constexpr ui::Color kBoxFill = ui::rgb(230, 230, 230);
constexpr ui::Color kBoxBorder = ui::rgb(153, 153, 153);

constexpr Row label(ui::Ctl<ui::Label> c, int l, int t, int w, int h, const char *text, double size)
{
    return Row{c, l, t, w, h}.Text(text).Size(size);
}

// A control on a page of PagePanel1 (0 information, 1 graph, 2 more information).
constexpr Row onPage(int page, Row r)
{
    return r.Parent(ctl::PagePanel1).Page(page + 1);
}

constexpr Row box(ui::Ctl<ui::Shape> c, int l, int t, int w, int h)
{
    return Row{c, l, t, w, h}.Fill(kBoxFill).Border(kBoxBorder).BorderWidth(1);
}

constexpr Row line(ui::Ctl<ui::Line> c, int x1, int y1, int x2, int y2)
{
    return Row{c, x1, y1, 0, 0}.To(x2, y2).TextColor(ui::rgb(0, 0, 0)).BorderWidth(1);
}

constexpr Row kRows[] = {
    Row{ctl::PagePanel1, 262, 6, 457, 475}.Pages(3),
    // page 1: the graph
    onPage(1, Row{ctl::Canvas1, 298, 16, 400, 400}.NoTabStop()),
    onPage(1, Row{ctl::Slider2, 274, 16, 14, 400}.Value(200).Range(0, 400).Steps(1, 20).Vertical().Live(true)),
    onPage(1, Row{ctl::Slider1, 296, 450, 400, 22}.Value(200).Range(0, 400).Steps(1, 20).Live(true)),
    onPage(1, Row{ctl::Rectangle3, 298, 422, 398, 20}.Fill(kBoxFill).Border(ui::rgb(128, 128, 128)).BorderWidth(1)),
    // No position until the pointer has been over the orbit.
    label(ctl::xinau, 314, 423, 99, 19, "X:", 11).Parent(ctl::Rectangle3),
    label(ctl::yinau, 425, 423, 89, 19, "Y:", 11).Parent(ctl::Rectangle3),
    // page 0: Kepler's laws and the first equations
    onPage(0, Row{ctl::Canvas2, 291, 20, 403, 201}.NoTabStop()),
    onPage(0, label(ctl::StaticText11, 293, 229, 100, 20, "Kepler's Laws", 12).Bold()),
    onPage(0, label(ctl::StaticText12, 293, 250, 413, 79,
                    "1. Planets move about their orbit in an ellipse, the sun sits at one focus.\r\n"
                    "2. Planets sweep out equal areas in equal times\r\n"
                    "3. The square of the period of the orbit of a planet is proportional to the mean distance "
                    "from the Sun cubed.",
                    11)
                  .Multiline()),
    onPage(0, label(ctl::StaticText18, 291, 307, 100, 20, "Notes", 12).Bold()),
    onPage(0, label(ctl::StaticText19, 293, 331, 413, 23,
                    "A is equal to half of the major axis and B is equal to half of the minor axis.", 11)
                  .Multiline()),
    onPage(0, label(ctl::StaticText21, 291, 353, 100, 20, "Equations", 12).Bold()),
    onPage(2, label(ctl::StaticText33, 283, 24, 197, 20, "Equations, continued.", 12).Bold()),
    onPage(0, box(ctl::Rectangle4, 278, 384, 113, 74)),
    label(ctl::StaticText22, 278, 438, 113, 20, "Equation of an Ellipse", 10)
        .Alignment(ui::Align::Center)
        .Parent(ctl::Rectangle4),
    label(ctl::StaticText23, 306, 397, 12, 20, "x²", 11).Parent(ctl::Rectangle4),
    label(ctl::StaticText24, 305, 417, 12, 20, "a²", 11).Parent(ctl::Rectangle4),
    label(ctl::StaticText25, 322, 407, 10, 18, "+", 11).Parent(ctl::Rectangle4),
    label(ctl::StaticText26, 336, 397, 12, 20, "y²", 11).Parent(ctl::Rectangle4),
    label(ctl::StaticText27, 335, 417, 12, 20, "b²", 11).Parent(ctl::Rectangle4),
    label(ctl::StaticText28, 352, 407, 24, 18, "= 1", 11).Parent(ctl::Rectangle4),
    line(ctl::Line3, 303, 416, 315, 416).Parent(ctl::Rectangle4),
    line(ctl::Line4, 333, 416, 345, 416).Parent(ctl::Rectangle4),
    onPage(0, box(ctl::Rectangle5, 399, 384, 113, 74)),
    label(ctl::StaticText29, 415, 409, 84, 18, "p² = a³", 11).Alignment(ui::Align::Center).Parent(ctl::Rectangle5),
    onPage(0, label(ctl::StaticText30, 399, 439, 113, 20, "Period of an Orbit", 10).Alignment(ui::Align::Center)),
    onPage(0, box(ctl::Rectangle6, 520, 384, 186, 73)),
    label(ctl::StaticText32, 522, 409, 180, 18, "C = π[ 3(a+b) - √((3a+b)(a+3b))", 11)
        .Alignment(ui::Align::Center)
        .Parent(ctl::Rectangle6),
    onPage(0,
           label(ctl::StaticText31, 557, 439, 113, 20, "Circumference of Orbit", 10).Alignment(ui::Align::Center)),
    onPage(0, label(ctl::StaticText40, 668, 460, 42, 20, "More >", 11).Alignment(ui::Align::Right)),
    // page 2: more equations
    onPage(2, box(ctl::Rectangle7, 283, 62, 163, 74)),
    label(ctl::StaticText38, 283, 69, 163, 20, "e² = 1 - (b²/a²)", 11)
        .Alignment(ui::Align::Center)
        .Parent(ctl::Rectangle7),
    label(ctl::StaticText39, 283, 98, 160, 36, "Eccentricity of an Orbit,\r\nwhere a > b", 11)
        .Alignment(ui::Align::Center)
        .Multiline()
        .Parent(ctl::Rectangle7),
    onPage(2, box(ctl::Rectangle9, 476, 62, 163, 74)),
    label(ctl::StaticText34, 479, 76, 160, 20, "V = C / T", 11).Alignment(ui::Align::Center).Parent(ctl::Rectangle9),
    label(ctl::StaticText35, 479, 103, 160, 20, "Average Velocity", 11)
        .Alignment(ui::Align::Center)
        .Parent(ctl::Rectangle9),
    onPage(2, label(ctl::StaticText41, 662, 452, 48, 20, " < back", 11).Alignment(ui::Align::Right)),
    onPage(2, label(ctl::StaticText42, 283, 155, 197, 20, "Notes", 12).Bold()),
    onPage(2, label(ctl::StaticText43, 284, 181, 423, 21,
                    "The maximum width of the orbit graph is the major axis, or 2a.", 11)
                  .Multiline()),
    // Input Conditions
    Row{ctl::GroupBox1, 15, 14, 229, 447}.Text("Input Conditions"),
    Row{ctl::baxis, 123, 130, 80, 22}.Size(12).Parent(ctl::GroupBox1),
    Row{ctl::aaxis, 123, 97, 80, 22}.Size(12).Parent(ctl::GroupBox1),
    Row{ctl::ecc, 123, 165, 80, 21}.Size(12).Parent(ctl::GroupBox1),
    Row{ctl::PopupMenu1, 32, 61, 195, 20}.Text("Select Planet").Value(0).Size(11).Parent(ctl::GroupBox1),
    label(ctl::StaticText1, 99, 131, 10, 20, "B:", 11).Parent(ctl::GroupBox1),
    label(ctl::StaticText2, 99, 98, 10, 20, "A:", 11).Parent(ctl::GroupBox1),
    label(ctl::StaticText3, 213, 132, 25, 20, "AU", 11).Parent(ctl::GroupBox1),
    label(ctl::StaticText4, 213, 95, 25, 20, "AU", 11).Parent(ctl::GroupBox1),
    label(ctl::StaticText5, 39, 166, 70, 20, "Eccentricity:", 11).Alignment(ui::Align::Right).Parent(ctl::GroupBox1),
    Row{ctl::PushButton1, 66, 415, 128, 20}.Text("Calculate").Size(12).Default().Parent(ctl::GroupBox1),
    Row{ctl::Oval1, 77, 102, 12, 12}.Fill(ui::rgb(16, 127, 64)).BorderWidth(0).Parent(ctl::GroupBox1),
    Row{ctl::Oval2, 77, 135, 12, 12}.Fill(ui::rgb(252, 128, 8)).BorderWidth(0).Parent(ctl::GroupBox1),
    // Calculations
    Row{ctl::GroupBox2, 733, 13, 240, 448}.Text("Calculations"),
    Row{ctl::GroupBox3, 748, 288, 212, 121}.Parent(ctl::GroupBox2),
    Row{ctl::au1, 762, 334, 50, 22}.Size(12).Parent(ctl::GroupBox3),
    label(ctl::StaticText13, 817, 336, 25, 20, "AU = ", 11).Parent(ctl::GroupBox3),
    Row{ctl::m1, 848, 334, 80, 22}.Size(12).Parent(ctl::GroupBox3),
    label(ctl::StaticText14, 936, 336, 16, 20, "m", 11).Parent(ctl::GroupBox3),
    label(ctl::StaticText15, 754, 296, 204, 20, "Converters", 11)
        .Bold()
        .Alignment(ui::Align::Center)
        .Parent(ctl::GroupBox3),
    Row{ctl::m2, 760, 367, 80, 22}.Size(12).Parent(ctl::GroupBox3),
    label(ctl::StaticText16, 847, 369, 32, 20, "m =", 11).Parent(ctl::GroupBox3),
    Row{ctl::au2, 878, 367, 50, 22}.Size(12).Parent(ctl::GroupBox3),
    label(ctl::op, 753, 42, 204, 20, "Orbital Period:", 13).Parent(ctl::GroupBox2),
    label(ctl::cir, 754, 75, 204, 20, "Circumference:", 13).Parent(ctl::GroupBox2),
    label(ctl::av, 754, 203, 204, 20, "Average Velocity:", 13).Parent(ctl::GroupBox2),
    label(ctl::StaticText17, 936, 369, 25, 20, "AU", 11).Parent(ctl::GroupBox2),
    label(ctl::sc, 753, 235, 204, 20, "Scale:", 13).Parent(ctl::GroupBox2),
    label(ctl::Perihelion, 754, 107, 204, 20, "Perihelion:", 13).Parent(ctl::GroupBox2),
    label(ctl::aphelion, 754, 139, 204, 20, "Aphelion:", 13).Parent(ctl::GroupBox2),
    label(ctl::focusdistance, 754, 171, 204, 20, "Focus Distance:", 13).Parent(ctl::GroupBox2),
    Row{ctl::PushButton2, 849, 423, 112, 21}.Text("More Info").Size(12).Parent(ctl::GroupBox2),
};

} // namespace

ui::WindowProps orbits::Properties() const
{
    return ui::WindowProps{}
        .Title("Orbits")
        .Size(993, 481)
        .MinSize(64, 64)
        .MaxSize(32000, 32000)
        .Buttons(true, true, false)
        .Resizeable(false);
}

std::span<const ui::Row> orbits::Layout() const
{
    return kRows;
}

void orbits::Bind()
{
    using O = orbits;
    bind(ctl::Canvas1, &ui::Canvas::MouseMove, &O::Canvas1_MouseMove);
    bind(ctl::Canvas1, &ui::Canvas::Paint, &O::Canvas1_Paint);
    bind(ctl::Canvas1, &ui::Control::Open, &O::Canvas1_Open);
    bind(ctl::Canvas2, &ui::Canvas::Paint, &O::Canvas2_Paint);
    bind(ctl::Slider2, &ui::Slider::ValueChanged, &O::Slider2_ValueChanged);
    bind(ctl::Slider1, &ui::Slider::ValueChanged, &O::Slider2_ValueChanged);
    bind(ctl::StaticText40, &ui::Label::MouseDown, &O::StaticText40_MouseDown);
    bind(ctl::StaticText41, &ui::Label::MouseDown, &O::StaticText41_MouseDown);
    bind(ctl::PopupMenu1, &ui::Control::Open, &O::PopupMenu1_Open);
    bind(ctl::PopupMenu1, &ui::PopupMenu::Change, &O::PopupMenu1_Change);
    bind(ctl::PushButton1, &ui::PushButton::Action, &O::PushButton1_Action);
    bind(ctl::au1, &ui::TextField::TextChange, &O::au1_TextChange);
    bind(ctl::m2, &ui::TextField::TextChange, &O::m2_TextChange);
    bind(ctl::PushButton2, &ui::PushButton::Action, &O::PushButton2_Action);
}

void orbits::AddMenuHandlers()
{
    addMenuHandler("FileCloseWindow", [this] { return _FileCloseWindow_Action(); });
}

} // namespace velmora::orbits
