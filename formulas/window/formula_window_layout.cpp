// The solver window's controls, in creation order (which is also their
// stacking order). The row controls sit directly in the window rather than in
// their row boxes: the platform finds a container by name only, which cannot
// tell the five boxes apart, and the rows are shown and hidden control by
// control anyway.
#include "formulas/window/formula_window.h"

namespace velmora::formulas {

namespace {

namespace ctl = formulaWindow_ctl;

using ui::Align;
using ui::rgb;
using ui::Row;

constexpr ui::Color kRowGrey = rgb(230, 230, 230);
constexpr ui::Color kDotGrey = rgb(153, 153, 153);

constexpr Row box(int i, int top, ui::Color fill)
{
    return Row{ctl::eqRectangle, i, 379, top, 245, 30}
        .Corners(16, 16).Border(rgb(179, 179, 179)).BorderWidth(1).Fill(fill).TabIndex(5 + i);
}
constexpr Row dot(int i, int left, int top, ui::Color fill)
{
    return Row{ctl::eqOval, i, left, top, 12, 12}.BorderWidth(0).Fill(fill);
}
constexpr Row label(int i, int left, int top, int height, const char *text)
{
    return Row{ctl::varText, i, left, top, 40, height}.Text(text).Size(16).Alignment(Align::Right);
}
constexpr Row field(int i, int top)
{
    return Row{ctl::eqField, i, 451, top, 95, 30}
        .Size(16).Alignment(Align::Right).Fill(rgb(255, 255, 255)).TabIndex(5 + i);
}
constexpr Row unit(int i, int top, const char *text)
{
    return Row{ctl::unitText, i, 554, top + 4, 65, 20}.Text(text).Size(16);
}

constexpr Row kRows[] = {
    // Sweep group (1-10)
    Row{ctl::sliderRoundRec, 379, 220, 642, 30}
        .Corners(16, 16).Border(rgb(153, 153, 153)).BorderWidth(1).Fill(rgb(255, 254, 254)).TabIndex(19),
    Row{ctl::varSlider, 785, 226, 200, 23}
        .Parent(ctl::sliderRoundRec).Range(0, 100).Steps(1, 20).Live(true).TabIndex(0),
    Row{ctl::forwardOneButton, 990, 224, 23, 20}.Parent(ctl::sliderRoundRec).Text(">").TabIndex(6),
    Row{ctl::backOneButton, 756, 224, 23, 20}.Parent(ctl::sliderRoundRec).Text("<").TabIndex(7),
    Row{ctl::slideVarName, 391, 223, 50, 22}
        .Parent(ctl::sliderRoundRec).Text(" a = ").Size(14).Alignment(Align::Right).TabIndex(13),
    Row{ctl::initalSliderVal, 452, 224, 70, 22}
        .Parent(ctl::sliderRoundRec).Text("0").Fill(rgb(255, 254, 254)).TabIndex(14),
    Row{ctl::toText, 526, 223, 19, 22}.Parent(ctl::sliderRoundRec).Text("to").Size(14).TabIndex(15),
    Row{ctl::slideUnitName, 620, 221, 54, 26}.Parent(ctl::sliderRoundRec).Text("m").Size(14).TabIndex(17),
    Row{ctl::finalSliderVal, 545, 223, 70, 22}
        .Parent(ctl::sliderRoundRec).Text("100").Fill(rgb(255, 254, 254)).TabIndex(18),
    Row{ctl::incText, 681, 221, 72, 26}.Parent(ctl::sliderRoundRec).Text("\u2206 = 1").Size(14).TabIndex(19),
    // Title bar (11-13)
    Row{ctl::blueRectangle, 363, 0, 677, 28}.Fill(rgb(0, 64, 141)).BorderWidth(0).TabIndex(2),
    Row{ctl::formulaNameDropShadow, 381, -1, 339, 30}
        .Parent(ctl::blueRectangle).Text("Horizontal Position").Size(18).Bold().TextColor(rgb(0, 0, 0)).TabIndex(1),
    Row{ctl::formulaName, 380, -2, 452, 30}
        .Parent(ctl::blueRectangle).Text("Horizontal Position").Size(18).Bold().TextColor(rgb(255, 255, 255)).TabIndex(0),
    // Formula picture box (14-18)
    Row{ctl::formularect, 641, 39, 380, 169}
        .Corners(16, 16).Border(rgb(102, 102, 102)).BorderWidth(1).Fill(rgb(243, 243, 243)).TabIndex(13),
    Row{ctl::formulaCanvas, 661, 59, 333, 125}.Parent(ctl::formularect).NoTabStop().TabIndex(0),
    Row{ctl::selectionOval, 819, 191, 12, 12}
        .Parent(ctl::formularect).Hidden().Fill(rgb(179, 179, 179)).BorderWidth(0).TabIndex(1),
    Row{ctl::SelectionOval2, 834, 191, 12, 12}
        .Parent(ctl::formularect).Hidden().Fill(rgb(204, 204, 204)).BorderWidth(0).TabIndex(2),
    Row{ctl::eqExpression, 641, 109, 380, 71}
        .Parent(ctl::formularect).Hidden().Text("Expression").Multiline().Alignment(Align::Center).TabIndex(3),
    // Row 2 (19-23)
    box(2, 109, kRowGrey), dot(2, 390, 118, kDotGrey), label(2, 403, 113, 20, "a = "), field(2, 109),
    unit(2, 109, "m/s\u00b2"),
    // Description box (24-27)
    Row{ctl::RoundRectangle1, 379, 283, 644, 291}
        .Corners(16, 16).Border(rgb(102, 102, 102)).BorderWidth(1).Fill(rgb(255, 255, 255)).TabIndex(16),
    Row{ctl::descriptionRectangleSquare, 379, 295, 644, 6}
        .Parent(ctl::RoundRectangle1).Fill(rgb(102, 102, 102)).BorderWidth(0).TabIndex(1),
    Row{ctl::descriptionText, 399, 313, 604, 139}
        .Parent(ctl::RoundRectangle1).Text("Verbal Description").Multiline().Size(15).TabIndex(4),
    Row{ctl::abbreviationListbox, 399, 446, 604, 108}
        .Parent(ctl::RoundRectangle1).Size(15).Columns(2).Widths("35").TabIndex(5),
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
    Row{ctl::unitText, 4, 554, 182, 65, 20}.Text("m").Size(16),
    Row{ctl::eqOval, 4, 389, 187, 12, 12}.BorderWidth(0).Fill(rgb(0, 255, 0)).Border(rgb(0, 128, 64)),
    // Lists (48-49)
    Row{ctl::sectionList, 0, 27, 160, 561}.Size(14).TabIndex(0),
    Row{ctl::equationList, 159, 27, 208, 561}.Size(14).Text("0").TabIndex(1),
    // Description bar (50-52)
    Row{ctl::descriptionRectangle, 379, 269, 644, 32}
        .Corners(16, 16).BorderWidth(0).Fill(rgb(102, 102, 102)).TabIndex(17),
    Row{ctl::formulaName2, 395, 270, 339, 32}
        .Parent(ctl::descriptionRectangle).Text("Equation Information").Size(16).Bold().TextColor(rgb(0, 0, 0)).TabIndex(0),
    Row{ctl::formulaName1, 394, 269, 339, 32}
        .Parent(ctl::descriptionRectangle).Text("Equation Information").Size(16).Bold().TextColor(rgb(255, 255, 255)).TabIndex(1),
    // Toolbar (53)
    Row{ctl::FormulaToolbar1, 0, 0, 0, 0},
    // Section and equation header bars (54-59)
    Row{ctl::blueRectangle1, 0, 0, 160, 28}.Fill(rgb(56, 149, 233)).BorderWidth(0).TabIndex(20),
    Row{ctl::formulaName3, 6, -1, 93, 30}
        .Parent(ctl::blueRectangle1).Text("Section").Size(18).Bold().TextColor(rgb(0, 0, 0)).TabIndex(0),
    Row{ctl::formulaName6, 5, -2, 93, 30}
        .Parent(ctl::blueRectangle1).Text("Section").Size(18).Bold().TextColor(rgb(255, 254, 254)).TabIndex(1),
    Row{ctl::blueRectangle2, 159, 0, 207, 28}.Fill(rgb(30, 103, 234)).BorderWidth(0).TabIndex(21),
    Row{ctl::formulaName4, 168, -1, 93, 30}
        .Parent(ctl::blueRectangle2).Text("Equation").Size(18).Bold().TextColor(rgb(0, 0, 0)).TabIndex(0),
    Row{ctl::formulaName5, 167, -2, 93, 30}
        .Parent(ctl::blueRectangle2).Text("Equation").Size(18).Bold().TextColor(rgb(255, 254, 254)).TabIndex(1),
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
