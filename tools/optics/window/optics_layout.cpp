// The Optics window's layout: its settings, its 55 controls in creation
// order and the binding of their events.

#include "tools/optics/window/optics.h"

namespace velmora::optics {

namespace {

namespace ctl = optics_ctl;
using ui::Row;

constexpr ui::Color kBlack = ui::rgb(0, 0, 0);
constexpr ui::Color kGrey = ui::rgb(153, 153, 153);
constexpr ui::Color kBanner = ui::rgb(7, 63, 128);

constexpr Row label(ui::Ctl<ui::Label> c, int l, int t, int w, int h, const char *text, double size, int tab)
{
    return Row{c, l, t, w, h}.Text(text).Size(size).TextColor(kBlack).Opaque().TabIndex(tab);
}
constexpr Row inMedia(Row r)
{
    return r.Parent(ctl::GroupBox1);
}
constexpr Row inResults(Row r)
{
    return r.Parent(ctl::GroupBox2);
}
// Page 0 the diagram, page 1 the formulas.
constexpr Row onPage(int page, Row r)
{
    return r.Parent(ctl::PagePanel1).Page(page + 1);
}
constexpr Row line(ui::Ctl<ui::Line> c, int x1, int y1, int x2, int y2, int width, ui::Color colour)
{
    return Row{c, x1, y1, 0, 0}.To(x2, y2).BorderWidth(width).TextColor(colour);
}

constexpr Row kRows[] = {
    Row{ctl::GroupBox1, 17, 13, 184, 308}.TabIndex(0),
    inMedia(Row{ctl::PopupMenu1, 26, 66, 163, 19}.Size(11).TabIndex(0)),
    inMedia(Row{ctl::refrac1, 73, 97, 92, 22}.Text("1").Size(12).TabIndex(1)),
    inMedia(label(ctl::StaticText3, 21, 97, 41, 20, "n₁:", 13, 2).Alignment(ui::Align::Right)),
    inMedia(Row{ctl::refrac2, 73, 205, 92, 21}.Text("2.5").Size(12).TabIndex(3)),
    inMedia(label(ctl::StaticText9, 21, 205, 41, 20, "n₂:", 13, 4).Alignment(ui::Align::Right)),
    inMedia(Row{ctl::Slider4, 26, 129, 163, 16}.Value(100).Range(100, 300).Steps(0, 0).Live(true).TabIndex(5)),
    inMedia(Row{ctl::Slider5, 26, 239, 163, 16}.Value(200).Range(100, 300).Steps(0, 0).Live(true).TabIndex(6)),
    inMedia(label(ctl::StaticText11, 19, 21, 178, 20, "Initial Conditions", 12, 7)
                .Bold()
                .Alignment(ui::Align::Center)),
    inMedia(Row{ctl::mainangle, 73, 280, 92, 22}.Text("45").Size(12).TabIndex(8)),
    inMedia(label(ctl::StaticText13, 43, 282, 19, 20, "θi:", 13, 9).Alignment(ui::Align::Right)),
    inMedia(label(ctl::StaticText2, 19, 41, 178, 23, "Medium One", 11, 10).Alignment(ui::Align::Center)),
    inMedia(Row{ctl::PopupMenu2, 26, 174, 163, 19}.Size(11).TabIndex(11)),
    inMedia(label(ctl::StaticText5, 21, 149, 176, 23, "Medium Two", 11, 12).Alignment(ui::Align::Center)),
    inMedia(label(ctl::StaticText12, 156, 279, 19, 20, "º", 13, 13).Alignment(ui::Align::Right)),
    label(ctl::StaticText1, 619, 278, 185, 20, "Color Legend", 11, 1).Bold().Alignment(ui::Align::Center),
    label(ctl::StaticText10, 613, 21, 190, 20, "Calculations", 12, 5).Bold().Alignment(ui::Align::Center),
    Row{ctl::PushButton1, 51, 333, 113, 20}.Text("More Info").Size(12).TabIndex(6),
    Row{ctl::PagePanel1, 205, -1, 404, 368}.Pages(2).TabIndex(23),
    // the diagram page
    onPage(0, Row{ctl::opticsgraph, 269, 15, 332, 332}.NoTabStop()),
    onPage(0, Row{ctl::Slider1, 229, 53, 18, 261}.Value(45).Range(0, 90).Steps(1, 180).Vertical().Live(true).TabIndex(1)),
    onPage(0, label(ctl::StaticText4, 218, 326, 39, 20, "0º", 12, 2).Alignment(ui::Align::Center)),
    onPage(0, label(ctl::StaticText14, 208, 14, 53, 34, "Incident\r\nAngle", 10, 3)
                  .Alignment(ui::Align::Center)
                  .Multiline()),
    // the formula page
    onPage(1, label(ctl::StaticText29, 225, 53, 261, 22, "Snell's Law:      n₁·sin(θi) = n₂·sin(θr)", 12, 5)),
    onPage(1, label(ctl::StaticText30, 225, 81, 374, 44,
                    "Where θi is the incident angle of the light, θr is the refracted (bent) angle of the light and "
                    "n₁ and n₂ represent the indices of refractions of the mediums.",
                    11, 6)
                  .Multiline()),
    onPage(1, label(ctl::StaticText31, 225, 137, 346, 25, "Polarizing (aka Brewster) Angle:       θp = atan(n₂/n₁)",
                    12, 7)),
    onPage(1, label(ctl::StaticText32, 225, 164, 374, 44,
                    "When polarized light of a particular incident angle known as the polarizing or Brewster angle "
                    "goes between two different media, there will be no reflection.",
                    11, 8)
                  .Multiline()),
    onPage(1, label(ctl::StaticText33, 225, 227, 346, 25, "Critical Angle:       θc = asin(n₂/n₁)\r\n", 12, 9)),
    onPage(1, label(ctl::StaticText34, 225, 250, 374, 44,
                    "The angle of incident light when total internal reflection occurs", 11, 10)
                  .Multiline()),
    onPage(1, label(ctl::StaticText35, 224, 278, 346, 25, "Speed through the medium:     v = c/n", 12, 11)),
    onPage(1, label(ctl::StaticText36, 224, 302, 374, 32,
                    "Light slows down when going through a medium of a higher index of refraction", 11, 12)
                  .Multiline()),
    onPage(0, line(ctl::Line4, 269, 347, 601, 347, 1, kGrey)),
    onPage(0, line(ctl::Line5, 601, 15, 601, 347, 1, kGrey)),
    onPage(1, Row{ctl::RoundRectangle1, 216, 19, 373, 22}
                  .Fill(kBanner)
                  .Border(kBanner)
                  .BorderWidth(0)
                  .Corners(16, 16)
                  .TabIndex(13)),
    Row{ctl::StaticText28, 226, 19, 246, 20}
        .Text("More Information")
        .Size(14)
        .Bold()
        .TextColor(ui::rgb(255, 254, 254))
        .Parent(ctl::RoundRectangle1)
        .TabIndex(0),
    // the results
    Row{ctl::GroupBox2, 619, 15, 184, 331}.TabIndex(26),
    inResults(line(ctl::Line1, 684, 306, 791, 306, 2, ui::rgb(0, 0, 255))),
    inResults(line(ctl::Line2, 684, 321, 791, 321, 2, ui::rgb(176, 211, 255))),
    inResults(line(ctl::Line3, 684, 336, 791, 336, 2, ui::rgb(173, 3, 0))),
    inResults(label(ctl::StaticText15, 629, 45, 112, 20, "Initial Conditions", 11, 7).Bold()),
    inResults(label(ctl::StaticText16, 647, 65, 142, 20, "θi:", 11, 8)),
    inResults(label(ctl::StaticText17, 647, 79, 142, 20, "n1:", 11, 9)),
    inResults(label(ctl::StaticText18, 647, 95, 142, 20, "n2:", 11, 10)),
    inResults(label(ctl::StaticText19, 629, 114, 112, 20, "Angle of Refraction", 11, 11).Bold()),
    inResults(label(ctl::StaticText20, 629, 148, 112, 20, "Critical Angle", 11, 12).Bold()),
    inResults(label(ctl::StaticText21, 629, 178, 112, 20, "Polarization Angle", 11, 13).Bold()),
    inResults(label(ctl::StaticText22, 647, 132, 142, 20, "θr:", 11, 14)),
    inResults(label(ctl::StaticText23, 647, 164, 142, 20, "θc:", 11, 15)),
    inResults(label(ctl::StaticText24, 647, 194, 142, 20, "θp:", 11, 16)),
    inResults(label(ctl::StaticText25, 629, 210, 137, 20, "Speed through medium", 11, 17).Bold()),
    inResults(label(ctl::StaticText26, 647, 225, 142, 20, "Medium 1:", 11, 18)),
    inResults(label(ctl::StaticText27, 647, 244, 142, 20, "Medium 2:", 11, 19)),
    inResults(label(ctl::StaticText6, 629, 294, 46, 20, "Incident", 10, 20)),
    inResults(label(ctl::StaticText7, 629, 309, 46, 20, "Reflected", 10, 21)),
    inResults(label(ctl::StaticText8, 629, 324, 46, 20, "Refracted", 10, 22)),
};

} // namespace

ui::WindowProps optics::Properties() const
{
    return ui::WindowProps{}
        .Title("Optics")
        .Size(819, 366)
        .MinSize(819, 366)
        .MaxSize(819, 366)
        .Buttons(true, true, false)
        .Resizeable(false);
}

std::span<const ui::Row> optics::Layout() const
{
    return kRows;
}

void optics::Bind()
{
    using O = optics;
    bind(ctl::PopupMenu1, &ui::Control::Open, &O::PopupMenu_Open);
    bind(ctl::PopupMenu1, &ui::PopupMenu::Change, &O::PopupMenu1_Change);
    bind(ctl::refrac1, &ui::TextField::TextChange, &O::refrac1_TextChange);
    bind(ctl::refrac2, &ui::TextField::TextChange, &O::refrac2_TextChange);
    bind(ctl::Slider4, &ui::Slider::ValueChanged, &O::Slider4_ValueChanged);
    bind(ctl::Slider5, &ui::Slider::ValueChanged, &O::Slider5_ValueChanged);
    bind(ctl::mainangle, &ui::TextField::TextChange, &O::mainangle_TextChange);
    bind(ctl::PopupMenu2, &ui::Control::Open, &O::PopupMenu_Open);
    bind(ctl::PopupMenu2, &ui::PopupMenu::Change, &O::PopupMenu2_Change);
    bind(ctl::PushButton1, &ui::PushButton::Action, &O::PushButton1_Action);
    bind(ctl::opticsgraph, &ui::Canvas::Paint, &O::opticsgraph_Paint);
    bind(ctl::Slider1, &ui::Slider::ValueChanged, &O::Slider1_ValueChanged);
}

void optics::AddMenuHandlers()
{
    addMenuHandler("FileCloseWindow", [this] { return _FileCloseWindow_Action(); });
}

} // namespace velmora::optics
