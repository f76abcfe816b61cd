// The force diagram window's 56 controls, in the order they are built (which
// is also their stacking order: later controls lie above earlier ones).

#include "tools/forces/window/fbdsim.h"

namespace velmora::forces {

namespace ctl = fbdsim_ctl;
using ui::Align;
using ui::rgb;
using ui::Row;

namespace {
constexpr ui::Color kMassOne = rgb(0, 0, 254);
constexpr ui::Color kMassTwo = rgb(16, 127, 64);
constexpr ui::Color kDotIdle = rgb(128, 128, 128);

// Input row r: its field, name and unit at their tops.
constexpr Row fieldRow(int r, int top) { return Row{ctl::field, r, 85, top, 80, 22}.TabIndex(2 + r); }
constexpr Row nameRow(int r, int top, const char *text)
{
    return Row{ctl::variableName, r, 41, top, 32, 20}.Text(text).Alignment(Align::Right);
}
constexpr Row unitRow(int r, int top, const char *text)
{
    return Row{ctl::unitName, r, 177, top, 32, 20}.Text(text).Alignment(Align::Left);
}
constexpr Row dotRow(int r, int top, ui::Color fill)
{
    return Row{ctl::OvalSelection, r, 17, top, 14, 14}.Fill(fill).Border(rgb(0, 0, 0)).BorderWidth(0);
}

constexpr Row kRows[] = {
    Row{ctl::diagramBackdrop, 223, 31, 800, 508}.NoTabStop(),
    Row{ctl::subCalcText1, 572, 458, 800, 24}.Text("a").Parent(ctl::diagramBackdrop),
    Row{ctl::subCalcText2, 572, 479, 800, 24}.Text("a").Parent(ctl::diagramBackdrop),
    Row{ctl::subCalcText3, 572, 502, 800, 24}.Text("a").Parent(ctl::diagramBackdrop),
    Row{ctl::accelText, 279, 461, 281, 62}.Text("a").Size(20).Multiline().Parent(ctl::diagramBackdrop),
    Row{ctl::Canvas3, 950, 289, 25, 25}.Help("Show the help pages").NoTabStop().Parent(ctl::diagramBackdrop),
    Row{ctl::Canvas4, 950, 388, 25, 25}.Help("Show the help pages").NoTabStop().Parent(ctl::diagramBackdrop),
    Row{ctl::m2fy, 280, 402, 536, 20}.Text("m2").Size(17).TextColor(kMassTwo).Parent(ctl::diagramBackdrop),
    Row{ctl::m2fx, 280, 372, 536, 20}.Text("m2:").Size(17).TextColor(kMassTwo).Parent(ctl::diagramBackdrop),
    Row{ctl::m1fx, 280, 278, 555, 20}.Text("m1:").Size(17).TextColor(kMassOne).Parent(ctl::diagramBackdrop),
    Row{ctl::m1fy, 280, 309, 509, 20}.Text("m1:").Size(17).TextColor(kMassOne).Parent(ctl::diagramBackdrop),
    Row{ctl::RangeBox, 17, 333, 188, 216}.Text("Dynamic Range").TabIndex(1),
    Row{ctl::RangeSlider, 34, 363, 150, 23}.Range(0, 100).Value(0).Steps(1, 20).Live(true).TabIndex(0).Parent(
        ctl::RangeBox),
    Row{ctl::Label11, 34, 392, 63, 20}.Text("Start at:").Alignment(Align::Center).Parent(ctl::RangeBox),
    Row{ctl::startField, 101, 392, 66, 22}.Text("0").TabIndex(1).Parent(ctl::RangeBox),
    Row{ctl::unitStart, 173, 391, 28, 20}.Text("m").Parent(ctl::RangeBox),
    Row{ctl::Label1, 29, 507, 163, 42}
        .Text("Use the slider to change the selected variable in real time")
        .Size(11)
        .TextColor(rgb(102, 102, 102))
        .Alignment(Align::Center)
        .Multiline()
        .Parent(ctl::RangeBox),
    Row{ctl::Label12, 37, 425, 63, 20}.Text("End at:").Alignment(Align::Center).Parent(ctl::RangeBox),
    Row{ctl::EndField, 101, 425, 66, 22}.Text("100").TabIndex(2).Parent(ctl::RangeBox),
    Row{ctl::unitEnd, 173, 424, 28, 20}.Text("m").Parent(ctl::RangeBox),
    Row{ctl::incText, 37, 468, 148, 20}.Text("∆ = 1").Alignment(Align::Center).Parent(ctl::RangeBox),
    Row{ctl::fbdToolbar1, 0, 0, 0, 0},
    Row{ctl::Rectangle1, 0, 0, 223, 31}.Fill(rgb(7, 63, 128)).Border(rgb(7, 63, 128), rgb(0, 0, 0)).BorderWidth(0),
    Row{ctl::Label10, 0, 6, 215, 20}
        .Text("Initial Conditions")
        .Size(15)
        .Bold()
        .TextColor(rgb(255, 254, 254))
        .Alignment(Align::Center)
        .Parent(ctl::Rectangle1),
    Row{ctl::Rectangle3, 223, 0, 805, 31}
        .Fill(rgb(230, 230, 230))
        .Border(rgb(230, 230, 230), rgb(179, 179, 179))
        .BorderWidth(1),
    Row{ctl::NameDisplay, 243, 6, 359, 20}
        .Text("1 - Block pulled along with a tension")
        .Size(16)
        .Bold()
        .TextColor(rgb(25, 25, 25))
        .Parent(ctl::Rectangle3),
    fieldRow(0, 75),
    nameRow(0, 75, "m₁ = "),
    unitRow(0, 75, "kg"),
    fieldRow(1, 110),
    nameRow(1, 110, "m₂ ="),
    unitRow(1, 110, "kg"),
    fieldRow(2, 145),
    nameRow(2, 145, "θ₁ = "),
    unitRow(2, 145, "º"),
    fieldRow(4, 214),
    nameRow(4, 215, "φ = "),
    unitRow(4, 214, "º"),
    fieldRow(3, 180),
    nameRow(3, 180, "θ₁ = "),
    unitRow(3, 180, "º"),
    fieldRow(5, 248),
    nameRow(5, 249, "µk = "),
    fieldRow(6, 282),
    nameRow(6, 283, "µs = "),
    unitRow(5, 248, "kg"),
    unitRow(6, 282, "kg"),
    Row{ctl::frictionCheckbox, 17, 41, 130, 20}.Text("Include Friction").Value(1).TabIndex(0),
    dotRow(6, 287, kDotIdle),
    dotRow(5, 253, kDotIdle),
    dotRow(4, 219, kDotIdle),
    dotRow(3, 185, kDotIdle),
    dotRow(2, 151, kDotIdle),
    dotRow(1, 116, kDotIdle),
    dotRow(0, 81, rgb(15, 127, 254)),
    Row{ctl::Rectangle4, 223, 538, 803, 31}.Fill(rgb(255, 255, 255)).Border(rgb(0, 0, 0)).BorderWidth(0),
};
} // namespace

std::span<const Row> fbdsim::Layout() const
{
    return kRows;
}

ui::WindowProps fbdsim::Properties() const
{
    return ui::WindowProps{}
        .Title("Free Body Diagram Situations")
        .Size(1026, 569)
        .MinSize(64, 64)
        .MaxSize(32000, 32000)
        .Type(ui::Frame::Document)
        .Buttons(true, true, false)
        .Resizeable(false)
        // Code that writes a row's text, even the text it holds, solves again.
        .EqualTextFires();
}

} // namespace velmora::forces
