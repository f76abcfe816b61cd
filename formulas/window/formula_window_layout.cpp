// The solver window's controls, in creation order (which is also their
// stacking order). The row controls sit directly in the window rather than in
// their row boxes: the platform finds a container by name only, which cannot
// tell the five boxes apart, and the rows are shown and hidden control by
// control anyway.
#include "formulas/window/formula_window.h"

namespace velmora::formulas {

namespace {

using ui::Align;
using ui::Kind;
using ui::kNoIndex;
using ui::rgb;
using ui::Row;

constexpr ui::Color kRowGrey = rgb(230, 230, 230);
constexpr ui::Color kDotGrey = rgb(153, 153, 153);

constexpr Row box(int i, int top, ui::Color fill)
{
    return Row{Kind::RoundRectangle, "eqRectangle", i, 379, top, 245, 30}
        .Corners(16, 16).Border(rgb(179, 179, 179)).BorderWidth(1).Fill(fill).TabIndex(5 + i);
}
constexpr Row dot(int i, int left, int top, ui::Color fill)
{
    return Row{Kind::Oval, "eqOval", i, left, top, 12, 12}.BorderWidth(0).Fill(fill);
}
constexpr Row label(int i, int left, int top, int height, const char *text)
{
    return Row{Kind::Label, "varText", i, left, top, 40, height}.Text(text).Size(16).Alignment(Align::Right);
}
constexpr Row field(int i, int top)
{
    return Row{Kind::TextField, "eqField", i, 451, top, 95, 30}
        .Size(16).Alignment(Align::Right).Fill(rgb(255, 255, 255)).TabIndex(5 + i);
}
constexpr Row unit(int i, int top, const char *text)
{
    return Row{Kind::Label, "unitText", i, 554, top + 4, 65, 20}.Text(text).Size(16);
}

constexpr Row kRows[] = {
    // Sweep group (1-10)
    Row{Kind::RoundRectangle, "sliderRoundRec", kNoIndex, 379, 220, 642, 30}
        .Corners(16, 16).Border(rgb(153, 153, 153)).BorderWidth(1).Fill(rgb(255, 254, 254)).TabIndex(19),
    Row{Kind::Slider, "varSlider", kNoIndex, 785, 226, 200, 23}
        .Parent("sliderRoundRec").Range(0, 100).Steps(1, 20).Live(true).TabIndex(0),
    Row{Kind::PushButton, "forwardOneButton", kNoIndex, 990, 224, 23, 20}.Parent("sliderRoundRec").Text(">").TabIndex(6),
    Row{Kind::PushButton, "backOneButton", kNoIndex, 756, 224, 23, 20}.Parent("sliderRoundRec").Text("<").TabIndex(7),
    Row{Kind::Label, "slideVarName", kNoIndex, 391, 223, 50, 22}
        .Parent("sliderRoundRec").Text(" a = ").Size(14).Alignment(Align::Right).TabIndex(13),
    Row{Kind::TextField, "initalSliderVal", kNoIndex, 452, 224, 70, 22}
        .Parent("sliderRoundRec").Text("0").Fill(rgb(255, 254, 254)).TabIndex(14),
    Row{Kind::Label, "toText", kNoIndex, 526, 223, 19, 22}.Parent("sliderRoundRec").Text("to").Size(14).TabIndex(15),
    Row{Kind::Label, "slideUnitName", kNoIndex, 620, 221, 54, 26}.Parent("sliderRoundRec").Text("m").Size(14).TabIndex(17),
    Row{Kind::TextField, "finalSliderVal", kNoIndex, 545, 223, 70, 22}
        .Parent("sliderRoundRec").Text("100").Fill(rgb(255, 254, 254)).TabIndex(18),
    Row{Kind::Label, "incText", kNoIndex, 681, 221, 72, 26}.Parent("sliderRoundRec").Text("\u2206 = 1").Size(14).TabIndex(19),
    // Title bar (11-13)
    Row{Kind::Rectangle, "blueRectangle", kNoIndex, 363, 0, 677, 28}.Fill(rgb(0, 64, 141)).BorderWidth(0).TabIndex(2),
    Row{Kind::Label, "formulaNameDropShadow", kNoIndex, 381, -1, 339, 30}
        .Parent("blueRectangle").Text("Horizontal Position").Size(18).Bold().TextColor(rgb(0, 0, 0)).TabIndex(1),
    Row{Kind::Label, "formulaName", kNoIndex, 380, -2, 452, 30}
        .Parent("blueRectangle").Text("Horizontal Position").Size(18).Bold().TextColor(rgb(255, 255, 255)).TabIndex(0),
    // Formula picture box (14-18)
    Row{Kind::RoundRectangle, "formularect", kNoIndex, 641, 39, 380, 169}
        .Corners(16, 16).Border(rgb(102, 102, 102)).BorderWidth(1).Fill(rgb(243, 243, 243)).TabIndex(13),
    Row{Kind::Canvas, "formulaCanvas", kNoIndex, 661, 59, 333, 125}.Parent("formularect").NoTabStop().TabIndex(0),
    Row{Kind::Oval, "selectionOval", kNoIndex, 819, 191, 12, 12}
        .Parent("formularect").Hidden().Fill(rgb(179, 179, 179)).BorderWidth(0).TabIndex(1),
    Row{Kind::Oval, "SelectionOval2", kNoIndex, 834, 191, 12, 12}
        .Parent("formularect").Hidden().Fill(rgb(204, 204, 204)).BorderWidth(0).TabIndex(2),
    Row{Kind::Label, "eqExpression", kNoIndex, 641, 109, 380, 71}
        .Parent("formularect").Hidden().Text("Expression").Multiline().Alignment(Align::Center).TabIndex(3),
    // Row 2 (19-23)
    box(2, 109, kRowGrey), dot(2, 390, 118, kDotGrey), label(2, 403, 113, 20, "a = "), field(2, 109),
    unit(2, 109, "m/s\u00b2"),
    // Description box (24-27)
    Row{Kind::RoundRectangle, "RoundRectangle1", kNoIndex, 379, 283, 644, 291}
        .Corners(16, 16).Border(rgb(102, 102, 102)).BorderWidth(1).Fill(rgb(255, 255, 255)).TabIndex(16),
    Row{Kind::Rectangle, "descriptionRectangleSquare", kNoIndex, 379, 295, 644, 6}
        .Parent("RoundRectangle1").Fill(rgb(102, 102, 102)).BorderWidth(0).TabIndex(1),
    Row{Kind::Label, "descriptionText", kNoIndex, 399, 313, 604, 139}
        .Parent("RoundRectangle1").Text("Verbal Description").Multiline().Size(15).TabIndex(4),
    Row{Kind::ListBox, "abbreviationListbox", kNoIndex, 399, 446, 604, 108}
        .Parent("RoundRectangle1").Size(15).Columns(2).Widths("35").TabIndex(5),
    // Row 1 (28-32)
    box(1, 74, kRowGrey), dot(1, 389, 83, kDotGrey), label(1, 404, 78, 20, "a = "), unit(1, 74, "s"), field(1, 74),
    // Row 0 (33-37)
    box(0, 39, kRowGrey), dot(0, 390, 48, rgb(0, 125, 255)), label(0, 404, 43, 20, "a = "), field(0, 39),
    unit(0, 39, "m/s"),
    // Row 3 (38-42)
    box(3, 144, kRowGrey), field(3, 144), dot(3, 389, 152, kDotGrey), label(3, 403, 148, 20, "a = "),
    unit(3, 144, "m"),
    // Row 4 (43-47)
    box(4, 178, rgb(247, 247, 247)), label(4, 403, 180, 24, "x = "), field(4, 178),
    Row{Kind::Label, "unitText", 4, 554, 182, 65, 20}.Text("m").Size(16),
    Row{Kind::Oval, "eqOval", 4, 389, 187, 12, 12}.BorderWidth(0).Fill(rgb(0, 255, 0)).Border(rgb(0, 128, 64)),
    // Lists (48-49)
    Row{Kind::ListBox, "sectionList", kNoIndex, 0, 27, 160, 561}.Size(14).TabIndex(0),
    Row{Kind::ListBox, "equationList", kNoIndex, 159, 27, 208, 561}.Size(14).Text("0").TabIndex(1),
    // Description bar (50-52)
    Row{Kind::RoundRectangle, "descriptionRectangle", kNoIndex, 379, 269, 644, 32}
        .Corners(16, 16).BorderWidth(0).Fill(rgb(102, 102, 102)).TabIndex(17),
    Row{Kind::Label, "formulaName2", kNoIndex, 395, 270, 339, 32}
        .Parent("descriptionRectangle").Text("Equation Information").Size(16).Bold().TextColor(rgb(0, 0, 0)).TabIndex(0),
    Row{Kind::Label, "formulaName1", kNoIndex, 394, 269, 339, 32}
        .Parent("descriptionRectangle").Text("Equation Information").Size(16).Bold().TextColor(rgb(255, 255, 255)).TabIndex(1),
    // Toolbar (53)
    Row{Kind::Toolbar, "FormulaToolbar1", kNoIndex, 0, 0, 0, 0},
    // Section and equation header bars (54-59)
    Row{Kind::Rectangle, "blueRectangle1", kNoIndex, 0, 0, 160, 28}.Fill(rgb(56, 149, 233)).BorderWidth(0).TabIndex(20),
    Row{Kind::Label, "formulaName3", kNoIndex, 6, -1, 93, 30}
        .Parent("blueRectangle1").Text("Section").Size(18).Bold().TextColor(rgb(0, 0, 0)).TabIndex(0),
    Row{Kind::Label, "formulaName6", kNoIndex, 5, -2, 93, 30}
        .Parent("blueRectangle1").Text("Section").Size(18).Bold().TextColor(rgb(255, 254, 254)).TabIndex(1),
    Row{Kind::Rectangle, "blueRectangle2", kNoIndex, 159, 0, 207, 28}.Fill(rgb(30, 103, 234)).BorderWidth(0).TabIndex(21),
    Row{Kind::Label, "formulaName4", kNoIndex, 168, -1, 93, 30}
        .Parent("blueRectangle2").Text("Equation").Size(18).Bold().TextColor(rgb(0, 0, 0)).TabIndex(0),
    Row{Kind::Label, "formulaName5", kNoIndex, 167, -2, 93, 30}
        .Parent("blueRectangle2").Text("Equation").Size(18).Bold().TextColor(rgb(255, 254, 254)).TabIndex(1),
};

static_assert(std::size(kRows) == 59, "the solver window creates 59 controls");

} // namespace

std::span<const ui::Row> formulaWindow::Layout() const
{
    return kRows;
}

ui::WindowProps formulaWindow::Properties() const
{
    return ui::WindowProps{}
        .Title("Velmora")
        .Size(1040, 594)
        .MinSize(1040, 594)
        .MaxSize(32000, 32000)
        .Type(ui::Frame::Document)
        .Resizeable(true)
        .Background(rgb(230, 230, 230));
}

} // namespace velmora::formulas
