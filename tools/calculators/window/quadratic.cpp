#include "tools/calculators/window/quadratic.h"

#include "pictures/pictures.h"
#include "pictures/scaling.h"
#include "platform/draw_render.h"

namespace velmora::calculators {

namespace ctl = quadratic_ctl;

namespace {

constexpr const char *kResultHelp = "Quadratric formula results";

constexpr ui::Row kRows[] = {
    ui::Row{ctl::a_field, 21, 28, 74, 22}
        .Alignment(ui::Align::Right)
        .Fill(ui::rgb(255, 255, 255))
        .TextColor(ui::rgb(0, 0, 0))
        .Help("The \"a\" coefficient of a quadratic equation"),
    ui::Row{ctl::b_field, 144, 27, 73, 22}
        .Alignment(ui::Align::Right)
        .Fill(ui::rgb(255, 255, 255))
        .TextColor(ui::rgb(0, 0, 0))
        .Help("The \"b\" coefficient of a quadratic equation"),
    ui::Row{ctl::c_field, 265, 28, 74, 22}
        .Alignment(ui::Align::Right)
        .Fill(ui::rgb(255, 255, 255))
        .TextColor(ui::rgb(0, 0, 0))
        .Help("The \"c\" coefficient of a quadratic equation"),
    ui::Row{ctl::bterm, 86, 144, 58, 20}.Text("-b").Size(16).Alignment(ui::Align::Right),
    ui::Row{ctl::squareterm, 185, 144, 186, 20}.Text("b\u00B2 - 4ac").Size(16).Alignment(ui::Align::Left),
    ui::Row{ctl::dterm, 92, 176, 277, 20}.Text("2a").Size(16).Alignment(ui::Align::Center),
    ui::Row{ctl::resultfield1, 84, 250, 255, 22}.Size(16).Alignment(ui::Align::Left).Help(kResultHelp),
    ui::Row{ctl::resultfield2, 84, 285, 246, 22}.Size(16).Alignment(ui::Align::Left).Help(kResultHelp),
    ui::Row{ctl::errorcanvas, 5, 314, 393, 35},
    ui::Row{ctl::Canvas3, 346, 183, 25, 25}.Help("Show the help pages"),
    ui::Row{ctl::Canvas1, 427, 45, 266, 266}.NoTabStop(),
    ui::Row{ctl::Slider1, 543, 321, 118, 23}
        .Range(1, 100)
        .Value(1)
        .Steps(1, 1)
        .Help("Use this slider to expand the graph horizontally"),
    ui::Row{ctl::Slider2, 704, 79, 15, 233}
        .Range(1, 100)
        .Value(1)
        .Steps(1, 1)
        .Vertical()
        .Help("Use this slider to expand the graph vertically"),
    ui::Row{ctl::scalemenu, 470, 319, 61, 20}
        .Text("1\r5\r10\r50\r100")
        .Value(0)
        .Help("Choose how often you want the tick marks on the graph to appear"),
};

std::string text(ui::TextField *f) { return f ? f->Text().toStdString() : std::string(); }

// A picture's small variant at its own size, or its large variant over the
// whole area when the display is scaled up.
void drawVariant(Graphics &g, const pictures::Picture &small, const pictures::Picture &large)
{
    if (double(pictures::ScalingFactor()) > 1) {
        if (large)
            g.DrawPicture(*large, 0, 0, g.Width(), g.Height(), 0, 0, large->width(), large->height());
    } else if (small) {
        g.DrawPicture(*small, 0, 0);
    }
}

} // namespace

ui::WindowProps Quadratic::Properties() const
{
    return ui::WindowProps{}
        .Title("Quadratic")
        .Size(740, 360)
        .MinSize(740, 360)
        .MaxSize(740, 360)
        .Resizeable(false)
        .Buttons(true, true, false)
        .Place(ui::Placement::MainScreen);
}

std::span<const ui::Row> Quadratic::Layout() const { return kRows; }

void Quadratic::Bind()
{
    bind(ctl::a_field, &ui::TextField::TextChange, &Quadratic::coefficient_TextChange);
    bind(ctl::b_field, &ui::TextField::TextChange, &Quadratic::coefficient_TextChange);
    bind(ctl::c_field, &ui::TextField::TextChange, &Quadratic::coefficient_TextChange);
    bind(ctl::Canvas1, &ui::Canvas::Paint, &Quadratic::Canvas1_Paint);
    bind(ctl::errorcanvas, &ui::Canvas::Paint, &Quadratic::errorcanvas_Paint);
    bind(ctl::Canvas3, &ui::Canvas::Paint, &Quadratic::Canvas3_Paint);
    bind(ctl::Canvas3, &ui::Canvas::MouseEnter, &Quadratic::Canvas3_MouseEnter);
    bind(ctl::Canvas3, &ui::Canvas::MouseExit, &Quadratic::Canvas3_MouseExit);
    bind(ctl::Canvas3, &ui::Canvas::MouseDown, &Quadratic::Canvas3_MouseDown);
    bind(ctl::Slider1, &ui::Slider::ValueChanged, [this](ui::Slider &) { redrawGraph(); });
    bind(ctl::Slider2, &ui::Slider::ValueChanged, [this](ui::Slider &) { redrawGraph(); });
    bind(ctl::scalemenu, &ui::PopupMenu::Change, [this](ui::PopupMenu &) { redrawGraph(); });
    // Ticks start every 5 units.
    bind(ctl::scalemenu, &ui::Control::Open, [](ui::Control &c) { static_cast<ui::PopupMenu &>(c).SetListIndex(1); });
}

void Quadratic::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("FileCloseWindow"), [this] {
        Close();
        return true;
    });
}

void Quadratic::coefficient_TextChange(ui::TextField &) { main(); }

void Quadratic::main()
{
    const QuadraticSolution s =
        solveQuadratic(text(get(ctl::a_field)), text(get(ctl::b_field)), text(get(ctl::c_field)));
    if (s.warning != warningtag) {
        warningtag = s.warning;
        get(ctl::errorcanvas)->Refresh();
    }
    get(ctl::resultfield1)->SetText(QString::fromStdString(s.result1));
    get(ctl::resultfield2)->SetText(QString::fromStdString(s.result2));
    get(ctl::bterm)->SetText(QString::fromStdString(s.bterm));
    get(ctl::squareterm)->SetText(QString::fromStdString(s.squareterm));
    get(ctl::dterm)->SetText(QString::fromStdString(s.dterm));
    redrawGraph();
}

void Quadratic::redrawGraph()
{
    if (auto *c = get(ctl::Canvas1))
        c->Refresh();
}

void Quadratic::Canvas1_Paint(ui::Canvas &c, Graphics &g)
{
    auto *s1 = get(ctl::Slider1);
    auto *s2 = get(ctl::Slider2);
    auto *menu = get(ctl::scalemenu);
    if (!s1 || !s2 || !menu)
        return;
    const draw::DrawList graph = quadraticGraph(text(get(ctl::a_field)), text(get(ctl::b_field)),
                                                text(get(ctl::c_field)), s1->Value(), s2->Value(),
                                                menu->ListIndex(), c.Width(), c.Height());
    // Drawn off screen and put on the canvas in one call.
    PicturePtr pic = draw::renderPicture(graph, c.Width(), c.Height());
    g.DrawPicture(pic, 0, 0);
}

void Quadratic::errorcanvas_Paint(ui::Canvas &, Graphics &g)
{
    if (warningtag == QuadraticWarning::Complex)
        drawVariant(g, pictures::real_warning72(), pictures::real_warning144());
    else if (warningtag == QuadraticWarning::Linear)
        drawVariant(g, pictures::one_solution72(), pictures::one_solution144());
}

void Quadratic::Canvas3_Paint(ui::Canvas &, Graphics &g)
{
    if (helptag == 0)
        drawVariant(g, pictures::gray_questionmark72(), pictures::gray_questionmark144());
    else if (helptag == 1)
        drawVariant(g, pictures::orange_questionmark72(), pictures::orange_questionmark144());
}

void Quadratic::Canvas3_MouseEnter(ui::Canvas &c)
{
    helptag = 1;
    c.Refresh();
}

void Quadratic::Canvas3_MouseExit(ui::Canvas &c)
{
    helptag = 0;
    c.Refresh();
}

bool Quadratic::Canvas3_MouseDown(ui::Canvas &, int64_t, int64_t)
{
    ui::implicit<helpwindow>().SetVisible(true);
    return false;
}

void Quadratic::Event_Paint(Graphics &g)
{
    // The backdrop draws the equation and the formula around the fields.
    if (auto pic = pictures::image144())
        g.DrawPicture(*pic, 0, 0, 769, 380, 0, 0, pic->width(), pic->height());
}

// ---------------------------------------------------------------- helpwindow

namespace {
namespace hctl = helpwindow_ctl;
constexpr ui::Row kHelpRows[] = {
    ui::Row{hctl::PushButton2, 297, 3, 25, 20}.Text("<").Disabled(),
    ui::Row{hctl::PushButton1, 327, 3, 25, 20}.Text(">"),
};
} // namespace

ui::WindowProps helpwindow::Properties() const
{
    return ui::WindowProps{}
        .Title("")
        .Size(360, 396)
        .MinSize(64, 64)
        .Type(ui::Frame::Floating)
        .Buttons(true, false, false)
        .Place(ui::Placement::ParentWindow);
}

std::span<const ui::Row> helpwindow::Layout() const { return kHelpRows; }

void helpwindow::Bind()
{
    bind(hctl::PushButton1, &ui::PushButton::Action, [this](ui::PushButton &) {
        if (slideval == 0) {
            slideval = 1;
            get(hctl::PushButton1)->SetEnabled(false);
            get(hctl::PushButton2)->SetEnabled(true);
        }
        if (content())
            content()->update();
    });
    bind(hctl::PushButton2, &ui::PushButton::Action, [this](ui::PushButton &) {
        if (slideval == 1) {
            slideval = 0;
            get(hctl::PushButton2)->SetEnabled(false);
            get(hctl::PushButton1)->SetEnabled(true);
        }
        if (content())
            content()->update();
    });
}

void helpwindow::Event_Paint(Graphics &g)
{
    if (slideval != 0)
        drawVariant(g, pictures::helppage2_72(), pictures::helppage2_144());
    else
        drawVariant(g, pictures::helppage1_72(), pictures::helppage1_144());
}

} // namespace velmora::calculators
