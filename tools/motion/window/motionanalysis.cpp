#include "tools/motion/window/motionanalysis.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "platform/draw_render.h"
#include "platform/numtext.h"

namespace velmora::motion {

namespace ctl = motionanalysis_ctl;
using ui::Align;
using ui::Row;

namespace {

constexpr ui::Color kPanelBorder = ui::rgb(102, 102, 102);
constexpr ui::Color kPanelFill = ui::rgb(255, 254, 254);

constexpr const char *kMoreInfo =
    "The position, velocity, and acceleration functions all have an interconnected relationship. The equations are "
    "related with a few derivatives from calculus.\r\n\r\n"
    "Position as a function of time is given by:\r\n\r\n"
    "x(t) = x\u1d62 + v\u1d62t + \u00bd\u00b7at\u00b2\r\n\r\n"
    "If one takes the first derivative (that is the slope of every point of the position graph), one finds the "
    "velocity function:\r\n\r\n"
    "d/dt[x\u1d62 + v\u1d62t + \u00bd\u00b7at\u00b2] = v\u1d62 + at\r\n\r\n"
    "therefore, v(t) = v\u1d62 + at \r\n\r\n"
    "Again, if we take the first derivative of the velocity function (or second derivative of the displacement "
    "equation), we find the acceleration function:\r\n\r\n"
    "d/dt[v\u1d62 + at] = a\r\n\r\n"
    "therefore,  a(t) = a\r\n\r\n"
    "Since the acceleration function is not dependent on time, it will always stay the same for this simple case. "
    "In summary, the velocity function is the first derivative of the position function and acceleration is the "
    "second derivative of the position equation.";

constexpr Row tab(int page, Row r) { return r.Parent(ctl::TabPanel1).Page(page + 1); }
constexpr Row graphsPage(Row r) { return tab(0, r); }
constexpr Row text(ui::CtlBase h, int l, int t, int w, int hgt, const char *s, double size = 0)
{
    return Row{h, l, t, w, hgt}.Text(s).Size(size);
}
constexpr Row list(ui::CtlBase h, int l, int t, int w, int hgt)
{
    return tab(1, Row{h, l, t, w, hgt}.Columns(4).Heading().Size(11));
}
constexpr Row panel(ui::CtlBase h, int l, int t)
{
    return graphsPage(Row{h, l, t, 300, 70}.Fill(kPanelFill).Border(kPanelBorder).BorderWidth(1).Corners(16, 16));
}
constexpr Row zoomSlider(ui::CtlBase h, int l, int t) { return Row{h, l, t, 155, 20}.Range(1, 100).Value(10).Steps(0, 20); }
constexpr Row valueLabel(ui::CtlBase h, int l, const char *s)
{
    return text(h, l, 363, 110, 23, s, 14).Bold().Alignment(Align::Right);
}
constexpr Row inGroup(Row r) { return r.Parent(ctl::GroupBox1); }
constexpr Row heading(ui::CtlBase h, int t, int hgt, const char *s)
{
    return inGroup(text(h, 25, t, 177, hgt, s, 11).Alignment(Align::Center));
}
constexpr Row stepButton(ui::CtlBase h, int l, int t, const char *s)
{
    return inGroup(text(h, l, t, 22, 22, s).NoTabStop());
}

constexpr Row kRows0[] = {
    Row{ctl::TabPanel1, 226, 12, 1005, 421}.Text("Graphs\rData Table\rMore Info").Value(0),
    graphsPage(Row{ctl::vgraph, 582, 92, 300, 250}.NoTabStop()),
    graphsPage(text(ctl::StaticText1, 255, 63, 300, 17, "Position (m) vs. Time (s)", 16).Alignment(Align::Center)),
    graphsPage(text(ctl::StaticText2, 582, 63, 299, 17, "Velocity (m/s) vs. Time (s)", 16).Alignment(Align::Center)),
    graphsPage(text(ctl::StaticText3, 910, 64, 300, 23, "Acceleration (m/s\u00b2) vs. Time (s)", 16)
                   .Alignment(Align::Center)),
    graphsPage(Row{ctl::agraph, 910, 92, 300, 250}.NoTabStop()),
    list(ctl::motionlist, 248, 64, 961, 262),
    graphsPage(Row{ctl::pgraph, 255, 92, 300, 250}.NoTabStop()),
    list(ctl::motionlist1, 248, 372, 961, 35),
    tab(1, Row{ctl::customtime, 400, 338, 80, 22}.Text("")),
    tab(1, text(ctl::StaticText11, 489, 339, 23, 20, "s")),
    tab(1, text(ctl::StaticText12, 258, 338, 132, 20, "Specific time point = ")),
    tab(1, text(ctl::StaticText13, 871, 337, 216, 20, "Time increment =").Alignment(Align::Right)),
    tab(1, Row{ctl::timewidthfield, 1097, 337, 80, 22}.Text("0.25")),
    tab(1, text(ctl::StaticText14, 1186, 338, 23, 20, "s")),
    tab(2, text(ctl::StaticText15, 242, 58, 966, 355, kMoreInfo).Multiline()),
    panel(ctl::RoundRectangle1, 255, 352),
    text(ctl::StaticText8, 275, 395, 45, 20, "Zoom:", 11).Parent(ctl::RoundRectangle1),
    zoomSlider(ctl::Slider1, 324, 397).Parent(ctl::RoundRectangle1),
    text(ctl::zoomtexta, 491, 392, 48, 20, "= 100%", 11).Parent(ctl::RoundRectangle1),
    text(ctl::time1, 275, 363, 110, 23, "Time = ", 14).Parent(ctl::RoundRectangle1),
    valueLabel(ctl::positiontext, 425, "\u2206Y = ").Parent(ctl::RoundRectangle1),
    panel(ctl::RoundRectangle2, 582, 352),
    text(ctl::StaticText9, 597, 395, 45, 20, "Zoom:", 11).Parent(ctl::RoundRectangle2),
    zoomSlider(ctl::Slider2, 654, 398).Parent(ctl::RoundRectangle2),
    text(ctl::time2, 597, 363, 110, 23, "Time = ", 14).Parent(ctl::RoundRectangle2),
    text(ctl::zoomtextb, 821, 390, 48, 20, "= 100%", 11).Parent(ctl::RoundRectangle2),
    valueLabel(ctl::velocitytext, 752, "V = ").Parent(ctl::RoundRectangle2),
    // A second set under the acceleration graph, covered by its panel.
    graphsPage(text(ctl::Label2, 931, 395, 45, 20, "Zoom:", 11)),
    graphsPage(zoomSlider(ctl::Slider6, 979, 399)),
};

constexpr Row kRows1[] = {
    graphsPage(text(ctl::zoomtexta2, 1146, 394, 48, 20, "= 100%", 11)),
    graphsPage(text(ctl::time5, 931, 363, 110, 23, "Time = ", 11)),
    graphsPage(text(ctl::positiontext2, 1063, 363, 110, 23, "\u2206Y = ", 11).Alignment(Align::Right)),
    panel(ctl::RoundRectangle3, 910, 354),
    text(ctl::StaticText10, 931, 395, 45, 20, "Zoom:", 11).Parent(ctl::RoundRectangle3),
    zoomSlider(ctl::Slider3, 983, 398).Parent(ctl::RoundRectangle3),
    text(ctl::time3, 931, 363, 110, 23, "Time = ", 14).Parent(ctl::RoundRectangle3),
    text(ctl::zoomtextc, 1150, 395, 48, 20, "= 100%", 11).Parent(ctl::RoundRectangle3),
    valueLabel(ctl::accelerationtext, 1080, "A =").Parent(ctl::RoundRectangle3),
    text(ctl::GroupBox1, 25, 14, 177, 421, "Initial Conditions"),
    heading(ctl::StaticText4, 42, 22, "Initial Position (m)"),
    inGroup(Row{ctl::initialposition, 73, 64, 80, 22}.Text("0").TabIndex(0)),
    inGroup(Row{ctl::initialvelocity, 73, 122, 80, 22}.Text("30").TabIndex(1)),
    heading(ctl::StaticText5, 99, 23, "Initial Velocity (m/s)"),
    heading(ctl::StaticText6, 156, 21, "Acceleration (m/s\u00b2)"),
    inGroup(Row{ctl::accelerationfield, 73, 180, 80, 22}.Text("-4").TabIndex(2)),
    heading(ctl::StaticText7, 215, 22, "Time (s)"),
    inGroup(Row{ctl::timefield, 73, 238, 80, 22}.Text("10").TabIndex(3)),
    inGroup(text(ctl::checkgrid, 46, 368, 139, 20, "Include Gridlines").Value(1).TabIndex(4)),
    stepButton(ctl::BevelButton7, 160, 64, ">"),
    stepButton(ctl::BevelButton8, 160, 122, ">"),
    stepButton(ctl::BevelButton9, 160, 180, ">"),
    stepButton(ctl::BevelButton10, 160, 238, ">"),
    stepButton(ctl::BevelButton11, 45, 64, "<"),
    stepButton(ctl::BevelButton12, 45, 122, "<"),
    stepButton(ctl::BevelButton13, 45, 238, "<"),
    stepButton(ctl::BevelButton14, 45, 180, "<"),
    inGroup(text(ctl::tracercheck, 45, 395, 139, 20, "Include Tracers").Value(1).TabIndex(5)),
    inGroup(Row{ctl::Slider4, 45, 274, 135, 19}.Range(1, 100).Value(1).Steps(1, 20).TabIndex(6)),
};

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

void setRow(ui::ListBox &l, const TableRow &r)
{
    QStringList cells;
    for (const std::string &c : r)
        cells << q(c);
    l.AddRow(cells);
}

} // namespace

ui::WindowProps motionanalysis::Properties() const
{
    return ui::WindowProps{}
        .Title("Motion Analysis")
        .Size(1251, 453)
        .Type(ui::Frame::Document)
        .Resizeable(false)
        .Buttons(true, true, false);
}

void motionanalysis::CreateControls()
{
    createFrom(kRows0);
    createFrom(kRows1);
}

void motionanalysis::Bind()
{
    bind(ctl::TabPanel1, &ui::PagePanel::Change, [this](ui::PagePanel &) { mainmethod(); });
    for (const auto *c : {&ctl::pgraph, &ctl::vgraph, &ctl::agraph})
        bind(*c, &ui::Canvas::MouseMove, &motionanalysis::graph_MouseMove);
    auto painter = [this](draw::DrawList MotionGraphs::*which) {
        return [this, which](ui::Canvas &, Graphics &g) {
            if (drawn)
                draw::render(pictures.*which, g);
        };
    };
    bind(ctl::pgraph, &ui::Canvas::Paint, painter(&MotionGraphs::position));
    bind(ctl::vgraph, &ui::Canvas::Paint, painter(&MotionGraphs::velocity));
    bind(ctl::agraph, &ui::Canvas::Paint, painter(&MotionGraphs::acceleration));

    const QStringList headings = {"Time (s)", "Position (m)", "Velocity (m/s)", QString::fromUtf8("Acceleration (m/s\u00b2)")};
    bind(ctl::motionlist, &ui::Control::Open,
         [headings](ui::Control &c) { static_cast<ui::ListBox &>(c).SetHeadings(headings); });
    bind(ctl::motionlist1, &ui::Control::Open,
         [headings](ui::Control &c) { static_cast<ui::ListBox &>(c).SetHeadings(headings); });
    bind(ctl::motionlist, &ui::ListBox::CellBackgroundPaint, &ui::stripedRowPaint);
    bind(ctl::customtime, &ui::TextField::TextChange, [this](ui::TextField &) { specificRow(true); });
    bind(ctl::timewidthfield, &ui::TextField::TextChange, [this](ui::TextField &) { listmethod(); });

    bind(ctl::Slider1, &ui::Slider::ValueChanged, [this](ui::Slider &s) { zoomChanged(zoomA, ctl::zoomtexta, s); });
    bind(ctl::Slider6, &ui::Slider::ValueChanged, [this](ui::Slider &s) { zoomChanged(zoomA, ctl::zoomtexta, s); });
    bind(ctl::Slider2, &ui::Slider::ValueChanged, [this](ui::Slider &s) { zoomChanged(ZoomB, ctl::zoomtextb, s); });
    bind(ctl::Slider3, &ui::Slider::ValueChanged, [this](ui::Slider &s) { zoomChanged(ZoomC, ctl::zoomtextc, s); });

    bind(ctl::initialposition, &ui::TextField::TextChange, [this](ui::TextField &f) { inputChanged(motion.xo, f); });
    bind(ctl::initialvelocity, &ui::TextField::TextChange, [this](ui::TextField &f) { inputChanged(motion.vi, f); });
    bind(ctl::accelerationfield, &ui::TextField::TextChange, [this](ui::TextField &f) { inputChanged(motion.A, f); });
    bind(ctl::timefield, &ui::TextField::TextChange, [this](ui::TextField &f) { inputChanged(motion.time, f); });

    auto redraw = [this](ui::CheckBox &) {
        mainmethod();
        UpdateCanvasMethod();
    };
    bind(ctl::checkgrid, &ui::CheckBox::Action, redraw);
    bind(ctl::tracercheck, &ui::CheckBox::Action, redraw);

    bind(ctl::BevelButton7, &ui::PushButton::Action, [this](ui::PushButton &) { step(motion.xo, ctl::initialposition, 1); });
    bind(ctl::BevelButton8, &ui::PushButton::Action, [this](ui::PushButton &) { step(motion.vi, ctl::initialvelocity, 1); });
    bind(ctl::BevelButton9, &ui::PushButton::Action, [this](ui::PushButton &) { step(motion.A, ctl::accelerationfield, 1); });
    bind(ctl::BevelButton10, &ui::PushButton::Action, [this](ui::PushButton &) { step(motion.time, ctl::timefield, 1); });
    bind(ctl::BevelButton11, &ui::PushButton::Action, [this](ui::PushButton &) { step(motion.xo, ctl::initialposition, -1); });
    bind(ctl::BevelButton12, &ui::PushButton::Action, [this](ui::PushButton &) { step(motion.vi, ctl::initialvelocity, -1); });
    bind(ctl::BevelButton13, &ui::PushButton::Action, [this](ui::PushButton &) { step(motion.time, ctl::timefield, -1); });
    bind(ctl::BevelButton14, &ui::PushButton::Action, [this](ui::PushButton &) { step(motion.A, ctl::accelerationfield, -1); });

    bind(ctl::Slider4, &ui::Slider::ValueChanged, [this](ui::Slider &s) {
        get(ctl::timefield)->SetText(Str(s.Value()));
        mainmethod();
    });
}

void motionanalysis::AddMenuHandlers()
{
    // Close Window only hides: the inputs, zooms and page wait for the next opening.
    addMenuHandler("FileCloseWindow", std::function<bool()>([this] {
                       SetVisible(false);
                       return true;
                   }));
}

void motionanalysis::Event_Open()
{
    motion.xo = Val(get(ctl::initialposition)->Text());
    motion.vi = Val(get(ctl::initialvelocity)->Text());
    motion.A = Val(get(ctl::accelerationfield)->Text());
    motion.time = Val(get(ctl::timefield)->Text());
    zoomA = ZoomB = ZoomC = 1.0f;
    get(ctl::checkgrid)->SetValue(true);
    // The graphs are there when the window first shows, drawn before any paint.
    mainmethod();
}

void motionanalysis::mainmethod()
{
    if (get(ctl::TabPanel1)->Value() != 0) {
        listmethod();
        return;
    }
    GraphInputs in;
    in.motion = motion;
    in.zoomA = zoomA;
    in.ZoomB = ZoomB;
    in.ZoomC = ZoomC;
    in.xtime = xtime;
    in.grid = get(ctl::checkgrid)->Value();
    in.tracer = get(ctl::tracercheck)->Value();
    in.W = get(ctl::pgraph)->Width();
    in.H = get(ctl::pgraph)->Height();
    pictures = motionGraphs(in);
    drawn = true;
}

void motionanalysis::UpdateCanvasMethod()
{
    for (const auto *c : {&ctl::pgraph, &ctl::vgraph, &ctl::agraph})
        get(*c)->Refresh(true);
}

void motionanalysis::listmethod()
{
    // Every row is listed, but only those on screen are ever formatted: the
    // list asks for their cells, from the motion as it stands now. A table
    // cut at its bound ends in one row more that says so, where the user
    // scrolls to look for the end.
    const MotionTableRows rows = motionTableRows(motion, get(ctl::timewidthfield)->Text().toStdString());
    get(ctl::motionlist)->SetRowSource(
        [m = motion, step = rows.step, count = rows.count](int row, int col) {
            if (row < count)
                return q(tableCell(m, step, row, col));
            return col == 0 ? QString::fromUtf8(kTableStopNote) : QString();
        },
        rows.count + (rows.stopped ? 1 : 0));
    specificRow(false);
}

void motionanalysis::specificRow(bool absolute)
{
    ui::ListBox *l = get(ctl::motionlist1);
    l->DeleteAllRows();
    setRow(*l, motion::specificRow(motion, get(ctl::customtime)->Text().toStdString(), absolute));
}

void motionanalysis::graph_MouseMove(ui::Canvas &, int64_t x, int64_t)
{
    xtime = double(x);
    readoutShown = true;
    showReadout();
    mainmethod();
    UpdateCanvasMethod();
}

void motionanalysis::showReadout()
{
    const MotionReadout r = motionReadout(motion, xtime, get(ctl::pgraph)->Width());
    auto colour = [](ui::Label *l, Sign s) {
        if (s == Sign::Positive)
            l->SetTextColor(ui::rgb(0, 0, 0));
        else if (s == Sign::Negative)
            l->SetTextColor(ui::rgb(255, 0, 0));
    };
    colour(get(ctl::positiontext), r.xSign);
    colour(get(ctl::velocitytext), r.vSign);
    colour(get(ctl::accelerationtext), r.aSign);
    get(ctl::accelerationtext)->SetText(q(r.acceleration));
    get(ctl::velocitytext)->SetText(q(r.velocity));
    get(ctl::positiontext)->SetText(q(r.position));
    for (const auto *t : {&ctl::time1, &ctl::time2, &ctl::time3})
        get(*t)->SetText(q(r.time));
}

void motionanalysis::inputChanged(double &property, ui::TextField &f)
{
    property = Val(f.Text());
    // Once shown, the read-out follows the inputs at the tracer's place, so
    // that it never contradicts the graphs under it.
    if (readoutShown)
        showReadout();
    mainmethod();
    UpdateCanvasMethod();
}

void motionanalysis::step(double &property, const ui::Ctl<ui::TextField> &field, double by)
{
    property += by;
    mainmethod();
    get(field)->SetText(Str(property));
    if (readoutShown)
        showReadout();
}

void motionanalysis::zoomChanged(float &zoom, const ui::Ctl<ui::Label> &label, ui::Slider &s)
{
    zoom = zoomFromSlider(s.Value());
    mainmethod();
    get(label)->SetText(q(zoomLabel(zoom)));
    UpdateCanvasMethod();
}

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    ui::registerWindow(
        names::motionanalysis, [] { ui::implicit<motionanalysis>().Show(); },
        [] { ui::implicit<motionanalysis>().SetVisible(true); });
}

} // namespace velmora::motion
