#include "tools/oscillations/window/graph_window.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "platform/draw_render.h"
#include "platform/numtext.h"
#include "tools/oscillations/engine/inputs.h"

namespace velmora::oscillations {

namespace ctl = GraphWindow_ctl;
using ui::Align;
using ui::Row;

namespace {

constexpr ui::Color kWhiteText = ui::rgb(255, 254, 254);
constexpr ui::Color kHeading = ui::rgb(7, 63, 128);
constexpr ui::Color kFieldYellow = ui::rgb(254, 255, 208);
constexpr const char *kOmegaTip = "Omega in radians a second";

constexpr Row text(ui::CtlBase h, int l, int t, int w, int hgt, const char *s, double size)
{
    return Row{h, l, t, w, hgt}.Text(s).Size(size);
}

// The graph page, the formula page and the input pages hold their controls
// on page 0 or 1 of their panel.
constexpr Row graphPage(Row r) { return r.Parent(ctl::PagePanel1).Page(1); }
constexpr Row formulaPage(Row r) { return r.Parent(ctl::PagePanel1).Page(2).Help(kOmegaTip); }
constexpr Row inputPage(Row r) { return r.Parent(ctl::PagePanel2).Page(1); }
constexpr Row sparePage(Row r) { return r.Parent(ctl::PagePanel2).Page(2); }
constexpr Row inGroup(Row r) { return r.Parent(ctl::GroupBox1); }
constexpr Row dataLine(ui::CtlBase h, int top, const char *s) { return text(h, 772, top, 166, 20, s, 14); }
constexpr Row heading(ui::CtlBase h, int l, int t, int w, int hgt, const char *s)
{
    return formulaPage(text(h, l, t, w, hgt, s, 13).Bold().TextColor(kHeading));
}
constexpr Row timeLabel(ui::CtlBase h, int l, int w, const char *s)
{
    return text(h, l, 347, w, 13, s, 11).Alignment(Align::Center).Parent(ctl::Rectangle1);
}

constexpr Row kRows0[] = {
    text(ctl::GroupBox2, 754, 32, 175, 426, "Calculations and Data", 12),
    text(ctl::PushButton2, 793, 418, 97, 20, "More Info", 12).Parent(ctl::GroupBox2),
    dataLine(ctl::damp, 54, "A:"),
    dataLine(ctl::domega, 80, "\u03c9:"),
    dataLine(ctl::dfreq, 106, "f:"),
    dataLine(ctl::doffset, 132, "\u03b4:"),
    dataLine(ctl::dkconstant, 157, "k:"),
    dataLine(ctl::denergy, 257, "Eo:"),
    dataLine(ctl::ddecay, 207, "b:"),
    dataLine(ctl::dwavelenght, 331, "\u03bbo:").Hidden(),
    dataLine(ctl::dvelocity, 356, "V:").Hidden(),
    dataLine(ctl::dmass, 182, "M:"),
    dataLine(ctl::dlenght, 232, "L:"),
    Row{ctl::PagePanel1, 219, 6, 526, 498}.Pages(2).Value(0),
    graphPage(Row{ctl::Rectangle1, 232, 343, 500, 20}.Fill(ui::rgb(255, 254, 254)).Border(ui::rgb(0, 0, 0)).BorderWidth(1)),
    timeLabel(ctl::t1, 233, 24, "0"),
    timeLabel(ctl::t2, 288, 24, "\u03c0/4"),
    timeLabel(ctl::t3, 343, 24, "\u03c0/2"),
    timeLabel(ctl::t4, 397, 38, "3\u03c0/4"),
    timeLabel(ctl::t5, 465, 13, "\u03c0"),
    timeLabel(ctl::t6, 508, 33, "5\u03c0/4"),
    timeLabel(ctl::t7, 571, 37, "6\u03c0/4"),
    timeLabel(ctl::t8, 638, 38, "7\u03c0/4"),
    timeLabel(ctl::t9, 706, 19, "2\u03c0"),
    graphPage(Row{ctl::GraphCanvas, 232, 44, 500, 300}.NoTabStop()),
    graphPage(text(ctl::PushButton1, 433, 418, 130, 20, "Analyze", 12).Default()),
    graphPage(Row{ctl::PopupMenu2, 345, 419, 50, 19}.Size(12)),
    graphPage(text(ctl::StaticText30, 232, 419, 110, 19, "Choose Time Scale:", 11)),
    graphPage(text(ctl::StaticText21, 402, 417, 10, 21, "s", 12)),
    graphPage(text(ctl::StaticText22, 714, 418, 16, 20, "%", 12)),
};

constexpr Row kRows1[] = {
    graphPage(text(ctl::StaticText20, 599, 416, 37, 22, "Zoom:", 11)),
    formulaPage(text(ctl::StaticText24, 262, 92, 102, 20, "\u03c9 = sqrt( k/m)", 12)),
    formulaPage(text(ctl::StaticText25, 397, 89, 102, 20, "\u03c9 = sqrt( g/L )", 12)),
    formulaPage(text(ctl::StaticText26, 254, 115, 102, 20, "Mass on Spring", 11).Alignment(Align::Center)),
    formulaPage(text(ctl::StaticText27, 392, 115, 102, 20, "Simple Pendulum", 11).Alignment(Align::Center)),
    heading(ctl::StaticText28, 245, 64, 119, 20, "Finding Omega"),
    formulaPage(text(ctl::StaticText29, 534, 89, 102, 20, "\u03c9 = 2\u03c0/T*", 12)),
    formulaPage(text(ctl::StaticText31, 530, 115, 122, 20, "*Period of Oscillation", 11).Alignment(Align::Center)),
    formulaPage(text(ctl::StaticText32, 263, 182, 102, 20, "f = 1/T", 12)),
    heading(ctl::StaticText34, 245, 149, 119, 20, "Finding Frequency"),
    formulaPage(text(ctl::StaticText33, 263, 247, 205, 19, "x = A\u00b7cos(\u03c9t + \u03b4)", 12)),
    heading(ctl::StaticText35, 245, 214, 377, 20, "Position, Velocity and Acceleration"),
    formulaPage(text(ctl::StaticText36, 262, 277, 205, 19, "v = dx/dt = -\u03c9A\u00b7sin(\u03c9t + \u03b4)", 12)),
    formulaPage(text(ctl::StaticText37, 262, 307, 205, 19, "a = dv/dt = -\u03c9\u00b2A\u00b7cos(\u03c9t + \u03b4)", 12)),
    heading(ctl::StaticText38, 245, 340, 377, 20, "Damped Functions"),
    formulaPage(text(ctl::StaticText39, 263, 372, 205, 19, "A = Ao\u00b7exp(-bt/2m)", 12)),
    formulaPage(text(ctl::StaticText40, 263, 398, 372, 55,
                     "The equation above is substituted into the position equation and differentiated once for "
                     "velocity and again for acceleration. If no mass is entered and a damping constant is entered, "
                     "the program assumes the mass to be one kilogram.",
                     11)
                    .Multiline()),
    // The legend chips carry the colours of the curves they name.
    graphPage(Row{ctl::RoundRectangle3, 571, 12, 150, 25}.Fill(ui::rgb(15, 127, 254)).BorderWidth(0).Corners(16, 16)),
    Row{ctl::Label5, 582, 15, 130, 18}.Text("Acceleration").Bold().Alignment(Align::Center).TextColor(kWhiteText)
        .Parent(ctl::RoundRectangle3),
    graphPage(Row{ctl::RoundRectangle1, 240, 12, 150, 25}.Fill(ui::rgb(16, 127, 64)).BorderWidth(0).Corners(16, 16)),
    Row{ctl::Label3, 240, 15, 150, 18}.Text("Position").Bold().Alignment(Align::Center).TextColor(kWhiteText)
        .Parent(ctl::RoundRectangle1),
    graphPage(Row{ctl::RoundRectangle4, 234, 374, 494, 26}.Fill(ui::rgb(255, 254, 254)).Border(ui::rgb(128, 128, 128))
                  .BorderWidth(1).Corners(16, 16)),
    text(ctl::timeshow, 246, 379, 100, 16, "t =", 11).Bold().TextColor(ui::rgb(0, 0, 0)).Parent(ctl::RoundRectangle4),
    text(ctl::ashow, 615, 379, 101, 16, "A:", 11).Bold().TextColor(ui::rgb(15, 127, 254)).Parent(ctl::RoundRectangle4),
    text(ctl::vshow, 492, 379, 100, 16, "V:", 11).Bold().TextColor(ui::rgb(252, 128, 8)).Parent(ctl::RoundRectangle4),
    text(ctl::xshow, 369, 379, 100, 16, "X:", 11).Bold().TextColor(ui::rgb(0, 128, 64)).Parent(ctl::RoundRectangle4),
    graphPage(Row{ctl::ComboBox1, 639, 418, 70, 20}),
    formulaPage(Row{ctl::RoundRectangle5, 237, 17, 499, 34}.Fill(kHeading).BorderWidth(0).Corners(16, 16)).Help(nullptr),
    text(ctl::StaticText48, 257, 24, 272, 20, "More Information", 15).Bold().TextColor(ui::rgb(255, 255, 255))
        .Parent(ctl::RoundRectangle5),
    graphPage(Row{ctl::RoundRectangle2, 405, 12, 150, 25}.Fill(ui::rgb(252, 128, 8)).BorderWidth(0).Corners(16, 16)),
};

constexpr Row field(ui::CtlBase h, int top, const char *s)
{
    return inGroup(Row{h, 66, top, 80, 22}.Text(s).Size(12));
}
constexpr Row nameLabel(ui::CtlBase h, int top, const char *s, double size, const char *tip)
{
    return inGroup(text(h, 29, top, 27, 20, s, size).Alignment(Align::Right).Help(tip));
}

constexpr Row kRows2[] = {
    Row{ctl::Label4, 450, 15, 60, 18}.Text("Velocity").Bold().Alignment(Align::Center).TextColor(kWhiteText)
        .Parent(ctl::RoundRectangle2),
    Row{ctl::PagePanel2, 0, 6, 216, 463}.Pages(2).Value(0),
    inputPage(text(ctl::GroupBox1, 15, 26, 189, 432, "Input Conditions", 12)),
    field(ctl::optfield1, 101, "10").Fill(kFieldYellow).Disabled(),
    field(ctl::optfield2, 135, "5").Fill(kFieldYellow).Disabled(),
    field(ctl::period, 170, "").Fill(kFieldYellow),
    field(ctl::amplitude, 213, "10"),
    field(ctl::frequencyy, 245, ""),
    field(ctl::omega, 277, ""),
    field(ctl::phase, 309, "0"),
    field(ctl::decayconstant, 341, "2"),
    inGroup(Row{ctl::PopupMenu1, 35, 63, 149, 19}.Size(11)),
    nameLabel(ctl::StaticText5, 103, "k:", 11, "Spring Constant/Length"),
    nameLabel(ctl::StaticText6, 135, "m:", 11, "Mass on spring/gravity"),
    inGroup(text(ctl::StaticText7, 151, 103, 31, 20, "N/m", 11)),
    inGroup(text(ctl::StaticText8, 151, 135, 27, 20, "Kg", 11)),
    nameLabel(ctl::StaticText9, 279, "\u03c9:", 12, "The number of radians a second the wave completes"),
    inGroup(text(ctl::StaticText10, 152, 277, 41, 22, "rads/s", 11)),
    nameLabel(ctl::StaticText11, 170, "Tp:", 11, "Time it takes to complete one cycle in seconds"),
    inGroup(text(ctl::StaticText12, 151, 170, 27, 20, "s", 11)),
    nameLabel(ctl::StaticText1, 247, "f:", 11, "Frequency (cycles per second) in Hertz"),
    inGroup(text(ctl::StaticText13, 152, 245, 41, 22, "Hz", 11)),
    nameLabel(ctl::StaticText14, 215, "A:", 11, "Amplitude (Height) of wave in meters"),
    inGroup(text(ctl::StaticText15, 152, 213, 41, 22, "m", 11)),
    nameLabel(ctl::StaticText16, 311, "\u03b4:", 12, "Delta (offset of horizontal wave position) in meters"),
    inGroup(text(ctl::StaticText17, 152, 309, 41, 22, "rads", 11)),
    nameLabel(ctl::StaticText18, 343, "b:", 12, "Decay constant"),
    inGroup(text(ctl::StaticText19, 152, 341, 41, 22, "kg/s", 11)),
    inputPage(text(ctl::showposition, 66, 370, 150, 20, "Show Position", 11).Value(1)),
    inputPage(text(ctl::showvelocity, 66, 394, 150, 20, "Show Velocity", 11).Value(1)),
};

constexpr Row kRows3[] = {
    inputPage(text(ctl::showacceleration, 66, 418, 150, 20, "Show Acceleration", 11).Value(1)),
    sparePage(Row{ctl::amp22, 53, 66, 80, 22}.Size(12)),
    sparePage(Row{ctl::frequency22, 53, 132, 80, 22}.Size(12)),
    sparePage(text(ctl::StaticText2, 16, 134, 27, 20, "f:", 11).Alignment(Align::Right)
                  .Help("Frequency (cycles per second) in Hertz")),
    sparePage(text(ctl::StaticText41, 141, 132, 41, 22, "Hz", 11)),
    sparePage(text(ctl::StaticText42, 16, 68, 27, 20, "A:", 11).Alignment(Align::Right)
                  .Help("Amplitude (Height) of wave in meters")),
    sparePage(text(ctl::StaticText43, 141, 66, 41, 22, "M", 11)),
    sparePage(Row{ctl::Slider1, 53, 100, 80, 16}.Range(0, 200).Value(100).Steps(1, 100)),
    sparePage(Row{ctl::Slider2, 53, 166, 80, 16}.Range(0, 3).Value(1).Steps(1, 1)),
    sparePage(Row{ctl::amp33, 53, 213, 80, 22}.Size(12)),
    sparePage(Row{ctl::frequency33, 53, 279, 80, 22}.Size(12)),
    sparePage(text(ctl::StaticText44, 16, 281, 27, 20, "f:", 11).Alignment(Align::Right)
                  .Help("Frequency (cycles per second) in Hertz")),
    sparePage(text(ctl::StaticText45, 141, 279, 41, 22, "Hz", 11)),
    sparePage(text(ctl::StaticText46, 16, 215, 27, 20, "A:", 11).Alignment(Align::Right)
                  .Help("Amplitude (Height) of wave in meters")),
    sparePage(text(ctl::StaticText47, 141, 213, 41, 22, "M", 11)),
    sparePage(Row{ctl::Slider3, 53, 247, 80, 16}.Range(0, 1000).Value(200).Steps(1, 100)),
    sparePage(Row{ctl::Slider4, 53, 313, 80, 16}.Range(0, 1000).Value(200).Steps(1, 100)),
};

std::string utf8(const QString &s)
{
    return s.toStdString();
}

} // namespace

ui::WindowProps GraphWindow::Properties() const
{
    return ui::WindowProps{}
        .Title("Oscillations")
        .Size(948, 469)
        .MinSize(948, 469)
        .MaxSize(948, 469)
        .Type(ui::Frame::Document)
        .Resizeable(false)
        .Buttons(true, true, false);
}

void GraphWindow::CreateControls()
{
    createFrom(kRows0);
    createFrom(kRows1);
    createFrom(kRows2);
    createFrom(kRows3);
    // The rate fields follow one another on the user's edits only: a text
    // one of them writes into another starts no further rewriting, so the
    // four-decimal texts can never chase each other.
    for (const auto *f : {&ctl::optfield1, &ctl::optfield2, &ctl::period, &ctl::frequencyy, &ctl::omega,
                          &ctl::frequency22})
        get(*f)->SetUserEditsOnly(true);
}

void GraphWindow::Bind()
{
    bind(ctl::PushButton2, &ui::PushButton::Action, &GraphWindow::PushButton2_Action);
    bind(ctl::GraphCanvas, &ui::Canvas::MouseMove, &GraphWindow::GraphCanvas_MouseMove);
    bind(ctl::GraphCanvas, &ui::Canvas::Paint, [this](ui::Canvas &, Graphics &g) { draw::render(graph, g); });
    bind(ctl::PushButton1, &ui::PushButton::Action, [this](ui::PushButton &) { MasterMethod(); });
    bind(ctl::PopupMenu2, &ui::Control::Open, &GraphWindow::PopupMenu2_Open);
    bind(ctl::PopupMenu2, &ui::PopupMenu::Change, &GraphWindow::PopupMenu2_Change);
    bind(ctl::ComboBox1, &ui::Control::Open, &GraphWindow::ComboBox1_Open);
    bind(ctl::ComboBox1, &ui::ComboBox::TextChange, &GraphWindow::ComboBox1_TextChanged);
    bind(ctl::optfield1, &ui::TextField::TextChange, &GraphWindow::constants_TextChange);
    bind(ctl::optfield2, &ui::TextField::TextChange, &GraphWindow::constants_TextChange);
    bind(ctl::period, &ui::TextField::TextChange, &GraphWindow::period_TextChange);
    bind(ctl::frequencyy, &ui::TextField::TextChange, &GraphWindow::frequencyy_TextChange);
    bind(ctl::omega, &ui::TextField::TextChange, &GraphWindow::omega_TextChange);
    // The spare frequency field reruns the frequency edit on the main field.
    bind(ctl::frequency22, &ui::TextField::TextChange,
         [this](ui::TextField &) { frequencyy_TextChange(*get(ctl::frequencyy)); });
    bind(ctl::PopupMenu1, &ui::Control::Open, &GraphWindow::PopupMenu1_Open);
    bind(ctl::PopupMenu1, &ui::PopupMenu::Change, &GraphWindow::PopupMenu1_Change);
    for (const auto *box : {&ctl::showposition, &ctl::showvelocity, &ctl::showacceleration})
        bind(*box, &ui::CheckBox::Action, [this](ui::CheckBox &) { redrawGraph(); });
    bind(ctl::Slider1, &ui::Slider::ValueChanged, [this](ui::Slider &s) { get(ctl::amp22)->SetText(Str(s.Value())); });
}

void GraphWindow::AddMenuHandlers()
{
    addMenuHandler("AboutMenu", std::function<bool()>([] { return false; }));
    addMenuHandler("FileCloseWindow", std::function<bool()>([this] {
                       Close();
                       return false;
                   }));
}

void GraphWindow::Event_Open()
{
    get(ctl::PopupMenu2)->SetListIndex(0);
    mult = 1.0;
}

double GraphWindow::field(const ui::Ctl<ui::TextField> &h) const
{
    return Val(get(h)->Text());
}

double GraphWindow::rate(const ui::Ctl<ui::TextField> &h) const
{
    return rateValue(utf8(get(h)->Text()));
}

GraphRequest GraphWindow::readGraph() const
{
    GraphRequest r;
    r.osc.m = effectiveMass(utf8(get(ctl::optfield2)->Text()));
    r.osc.b = field(ctl::decayconstant);
    r.osc.A = field(ctl::amplitude);
    r.osc.delta = field(ctl::phase);
    r.osc.omega = rate(ctl::omega);
    r.row = get(ctl::PopupMenu2)->ListIndex();
    r.mult = mult;
    r.showX = get(ctl::showposition)->Value();
    r.showV = get(ctl::showvelocity)->Value();
    r.showA = get(ctl::showacceleration)->Value();
    r.A2 = field(ctl::amp22);
    r.f2 = field(ctl::frequency22);
    r.A3 = field(ctl::amp33);
    r.f3 = field(ctl::frequency33);
    return r;
}

void GraphWindow::redrawGraph()
{
    graph = oscillationGraph(readGraph());
    get(ctl::GraphCanvas)->Refresh(true);
}

void GraphWindow::MasterMethod()
{
    redrawGraph();
    dmethod();
}

void GraphWindow::dmethod()
{
    PanelInputs in;
    in.k = field(ctl::optfield1);
    in.M = field(ctl::optfield2);
    in.b = field(ctl::decayconstant);
    in.A = field(ctl::amplitude);
    in.f = rate(ctl::frequencyy);
    in.delta = field(ctl::phase);
    in.omega = rate(ctl::omega);
    in.pendulum = get(ctl::PopupMenu1)->ListIndex() == 1;
    const PanelTexts p = panelTexts(in);
    auto set = [this](const ui::Ctl<ui::Label> &h, const std::string &s) { get(h)->SetText(QString::fromStdString(s)); };
    set(ctl::damp, p.amp);
    set(ctl::domega, p.omega);
    set(ctl::dfreq, p.freq);
    set(ctl::doffset, p.offset);
    set(ctl::dkconstant, p.kconstant);
    set(ctl::dmass, p.mass);
    set(ctl::ddecay, p.decay);
    set(ctl::dlenght, p.length);
    set(ctl::denergy, p.energy);
}

void GraphWindow::GraphCanvas_MouseMove(ui::Canvas &, int64_t x, int64_t)
{
    Oscillator o;
    o.m = effectiveMass(utf8(get(ctl::optfield2)->Text()));
    o.b = field(ctl::decayconstant);
    o.A = field(ctl::amplitude);
    o.delta = field(ctl::phase);
    o.omega = rate(ctl::omega);
    const Readout r = readout(o, get(ctl::PopupMenu2)->ListIndex(), double(x), get(ctl::showposition)->Value(),
                              get(ctl::showvelocity)->Value(), get(ctl::showacceleration)->Value());
    get(ctl::timeshow)->SetText(QString::fromStdString(r.time));
    get(ctl::xshow)->SetText(QString::fromStdString(r.x));
    get(ctl::vshow)->SetText(QString::fromStdString(r.v));
    get(ctl::ashow)->SetText(QString::fromStdString(r.a));
}

void GraphWindow::PushButton2_Action(ui::PushButton &b)
{
    ui::PagePanel *panel = get(ctl::PagePanel1);
    if (panel->Value() == 0) {
        b.SetCaption("Show Graph");
        panel->SetValue(1);
    } else if (panel->Value() == 1) {
        b.SetCaption("More Info");
        panel->SetValue(0);
    }
}

void GraphWindow::PopupMenu2_Open(ui::Control &)
{
    get(ctl::PopupMenu2)->AddRows({"2\u03c0", "4\u03c0", "6\u03c0", "8\u03c0"});
}

void GraphWindow::PopupMenu2_Change(ui::PopupMenu &m)
{
    const char *const *labels = timeLabels(m.ListIndex());
    const ui::Ctl<ui::Label> *t[] = {&ctl::t1, &ctl::t2, &ctl::t3, &ctl::t4, &ctl::t5,
                                     &ctl::t6, &ctl::t7, &ctl::t8, &ctl::t9};
    for (int i = 0; i < 9; ++i)
        get(*t[i])->SetText(QString::fromUtf8(labels[i]));
    MasterMethod();
}

void GraphWindow::ComboBox1_Open(ui::Control &)
{
    ui::ComboBox *box = get(ctl::ComboBox1);
    for (const char *r : kZoomRows)
        box->AddRow(r);
    // The window opens at 100 %, and the box says so.
    box->SetListIndex(2);
}

void GraphWindow::ComboBox1_TextChanged(ui::ComboBox &c)
{
    mult = zoomFactor(Val(c.Text()));
    MasterMethod();
}

void GraphWindow::PopupMenu1_Open(ui::Control &)
{
    ui::PopupMenu *m = get(ctl::PopupMenu1);
    m->AddRows({"Mass on a Spring", "Pendulum"});
    m->SetListIndex(0);
}

void GraphWindow::PopupMenu1_Change(ui::PopupMenu &m)
{
    const SystemCaptions c = systemCaptions(m.ListIndex());
    get(ctl::StaticText5)->SetText(QString::fromUtf8(c.name1));
    get(ctl::StaticText6)->SetText(QString::fromUtf8(c.name2));
    get(ctl::StaticText7)->SetText(QString::fromUtf8(c.unit1));
    get(ctl::StaticText8)->SetText(QString::fromUtf8(c.unit2));
    // The fields are enabled by the first choice, the one the opening makes:
    // that one leaves the rates empty, later ones rework them from the new
    // constants.
    const bool chosenBefore = get(ctl::optfield1)->Enabled();
    get(ctl::optfield1)->SetText(QString::fromUtf8(c.field1));
    get(ctl::optfield1)->SetEnabled(true);
    get(ctl::optfield2)->SetEnabled(true);
    if (chosenBefore)
        constants_TextChange(*get(ctl::optfield1));
}

void GraphWindow::constants_TextChange(ui::TextField &)
{
    // Written texts start no edit of their own, so f and T are written here
    // with ω, from the ω itself rather than from its text.
    const RateTexts t = ratesFromConstants(field(ctl::optfield1), field(ctl::optfield2));
    get(ctl::omega)->SetText(QString::fromStdString(t.omega));
    get(ctl::frequencyy)->SetText(QString::fromStdString(t.frequency));
    get(ctl::period)->SetText(QString::fromStdString(t.period));
}

void GraphWindow::period_TextChange(ui::TextField &f)
{
    const LinkedTexts t = fromPeriod(Val(f.Text()));
    get(ctl::frequencyy)->SetText(QString::fromStdString(t.first));
    get(ctl::omega)->SetText(QString::fromStdString(t.second));
}

void GraphWindow::frequencyy_TextChange(ui::TextField &f)
{
    const LinkedTexts t = fromFrequency(Val(f.Text()));
    get(ctl::period)->SetText(QString::fromStdString(t.first));
    get(ctl::omega)->SetText(QString::fromStdString(t.second));
}

void GraphWindow::omega_TextChange(ui::TextField &f)
{
    const LinkedTexts t = fromOmega(Val(f.Text()));
    get(ctl::frequencyy)->SetText(QString::fromStdString(t.first));
    get(ctl::period)->SetText(QString::fromStdString(t.second));
}

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    ui::registerWindow(
        names::GraphWindow, [] { ui::implicit<GraphWindow>().Show(); },
        [] { ui::implicit<GraphWindow>().SetVisible(true); });
}

} // namespace velmora::oscillations
