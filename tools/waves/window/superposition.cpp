#include "tools/waves/window/superposition.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "platform/draw_render.h"
#include "platform/numtext.h"

namespace velmora::waves {

namespace ctl = superposition_ctl;
using ui::Row;

namespace {

constexpr ui::Color kBlack = ui::rgb(0, 0, 0);

constexpr Row label(ui::CtlBase h, int l, int t, int w, int hgt, const char *text, double size = 12)
{
    return Row{h, l, t, w, hgt}.Text(text).Size(size);
}

constexpr const char *kExplanation =
    "The principle of wave superposition is that different waves add to form new overall wave. Waves either have "
    "constructive or destructive interference. In constructive interference the amplitude of both waves add to form "
    "an even bigger amplitude whereas in destructive interference the amplitudes can cancel.\r\n"
    "\r\n"
    "The equation of a wave is simply:\r\n"
    "\r\n"
    "y = A\u00b7sin(2\u03c0ft + \u03c9)\r\n"
    "\r\n"
    "A = amplitude in meters\r\n"
    "f = frequency of the wave in hertz\r\n"
    "t = time in seconds\r\n"
    "\u03c9 = phase constant\r\n"
    "\r\n"
    "If you have more than one wave, the superimposed wave  is simply the sum of all the present waves\r\n"
    "\r\n"
    "y = y\u2081 + y\u2082 + y\u2083 ...";

constexpr Row kRows[] = {
    Row{ctl::PagePanel1, 9, 4, 980, 374}.Pages(2).Value(0),
    Row{ctl::Placard2, 20, 338, 950, 35}.Parent(ctl::PagePanel1).Page(1),
    label(ctl::StaticText7, 38, 346, 143, 20, "Time Scale per gridline:").Parent(ctl::Placard2),
    label(ctl::StaticText9, 647, 345, 39, 20, "Zoom:").Parent(ctl::Placard2),
    Row{ctl::zoomzoomzoom, 699, 344, 47, 21}.Text("100").Size(12).Alignment(ui::Align::Center).Parent(ctl::Placard2),
    label(ctl::StaticText10, 754, 346, 14, 19, "%").Parent(ctl::Placard2),
    Row{ctl::Slider9, 786, 348, 163, 17}.Range(0, 100).Value(100).Steps(1, 1).Parent(ctl::Placard2),
    Row{ctl::EditField1, 186, 344, 58, 22}.Text("1").Parent(ctl::Placard2),
    label(ctl::StaticText22, 256, 346, 51, 20, "seconds").Parent(ctl::Placard2),
    Row{ctl::Placard1, 20, 15, 950, 351}.Parent(ctl::PagePanel1).Page(2),
    label(ctl::StaticText23, 33, 30, 211, 19, "More Information", 16).Bold().Parent(ctl::Placard1),
    Row{ctl::StaticText27, 33, 61, 916, 285}.Text(kExplanation).Multiline().Parent(ctl::Placard1),
    Row{ctl::Canvas1, 20, 13, 950, 325}.Parent(ctl::PagePanel1).Page(1),

    Row{ctl::GroupBox1, 20, 390, 300, 134}.Text("Wave One").Size(12),
    Row{ctl::CheckBox1, 33, 415, 119, 20}.Text("Include Wave").Size(12).Value(1).Parent(ctl::GroupBox1),
    Row{ctl::Slider1, 42, 498, 60, 16}.Range(0, 100).Value(100).Steps(1, 20).Parent(ctl::GroupBox1),
    Row{ctl::Slider2, 114, 497, 60, 16}.Range(0, 100).Value(100).Steps(0, 0).Parent(ctl::GroupBox1),
    Row{ctl::aamp1, 42, 465, 60, 22}.Text("100").Size(12).Parent(ctl::GroupBox1),
    Row{ctl::ff1, 114, 465, 60, 22}.Text("1").Size(12).Parent(ctl::GroupBox1),
    label(ctl::StaticText1, 42, 435, 60, 20, "Amplitude", 11).Alignment(ui::Align::Center).Parent(ctl::GroupBox1),
    label(ctl::StaticText2, 113, 435, 61, 20, "Frequency", 11).Alignment(ui::Align::Center).Parent(ctl::GroupBox1),
    Row{ctl::Slider10, 216, 497, 60, 16}.Range(0, 100).Value(0).Steps(0, 1).Parent(ctl::GroupBox1),
    Row{ctl::ooffset1, 216, 465, 60, 22}.Text("2").Size(12).Parent(ctl::GroupBox1),
    label(ctl::StaticText8, 205, 436, 88, 19, "Phase Constant", 11).Alignment(ui::Align::Center).Parent(ctl::GroupBox1),
    label(ctl::StaticText13, 182, 466, 24, 20, "Hz", 11).Parent(ctl::GroupBox1),
    label(ctl::pi1, 282, 466, 24, 20, "\u03c0", 11).Parent(ctl::GroupBox1),

    Row{ctl::GroupBox2, 344, 390, 300, 134}.Text("Wave Two").Size(12),
    Row{ctl::CheckBox2, 357, 415, 119, 20}.Text("Include Wave").Size(12).Value(1).Parent(ctl::GroupBox2),
    Row{ctl::Slider3, 369, 497, 60, 16}.Range(0, 100).Value(100).Steps(1, 20).Parent(ctl::GroupBox2),
    Row{ctl::Slider4, 441, 497, 60, 14}.Range(0, 100).Value(100).Steps(0, 20).Parent(ctl::GroupBox2),
    Row{ctl::aamp2, 369, 464, 60, 22}.Text("100").Size(12).Parent(ctl::GroupBox2),
    Row{ctl::ff2, 441, 464, 60, 22}.Text("1").Size(12).Parent(ctl::GroupBox2),
    label(ctl::StaticText3, 369, 437, 60, 18, "Amplitude", 11).Alignment(ui::Align::Center).Parent(ctl::GroupBox2),
    label(ctl::StaticText4, 441, 435, 60, 20, "Frequency", 11).Alignment(ui::Align::Center).Parent(ctl::GroupBox2),
    label(ctl::StaticText14, 510, 466, 24, 20, "Hz", 11).Parent(ctl::GroupBox2),
    Row{ctl::Slider11, 541, 494, 60, 16}.Range(0, 100).Value(0).Steps(0, 1).Parent(ctl::GroupBox2),
    Row{ctl::ooffset2, 541, 462, 60, 22}.Text("0").Size(12).Parent(ctl::GroupBox2),
    label(ctl::pi2, 607, 463, 24, 20, "\u03c0", 11).Parent(ctl::GroupBox2),
    label(ctl::StaticText25, 527, 436, 88, 19, "Phase Constant", 11).Alignment(ui::Align::Center).Parent(ctl::GroupBox2),

    Row{ctl::GroupBox3, 670, 390, 300, 134}.Text("Wave Three").Size(12),
    Row{ctl::CheckBox3, 683, 415, 119, 20}.Text("Include Wave").Size(12).Value(1).Parent(ctl::GroupBox3),
    Row{ctl::Slider5, 698, 495, 60, 13}.Range(0, 100).Value(100).Steps(1, 20).Parent(ctl::GroupBox3),
    Row{ctl::Slider6, 770, 496, 60, 13}.Range(0, 100).Value(100).Steps(0, 20).Parent(ctl::GroupBox3),
    Row{ctl::aamp3, 698, 462, 60, 22}.Text("100").Size(12).Parent(ctl::GroupBox3),
    Row{ctl::ff3, 770, 463, 60, 22}.Text("1").Size(12).Parent(ctl::GroupBox3),
    label(ctl::StaticText5, 698, 435, 60, 20, "Amplitude", 11).Alignment(ui::Align::Center).Parent(ctl::GroupBox3),
    label(ctl::StaticText6, 770, 435, 60, 20, "Frequency", 11).Alignment(ui::Align::Center).Parent(ctl::GroupBox3),
    label(ctl::StaticText15, 837, 464, 24, 20, "Hz", 11).Parent(ctl::GroupBox3),
    Row{ctl::Slider12, 868, 492, 60, 16}.Range(0, 100).Value(0).Steps(0, 1).Parent(ctl::GroupBox3),
    Row{ctl::ooffset3, 868, 460, 60, 22}.Text("0").Size(12).Parent(ctl::GroupBox3),
    label(ctl::pi3, 934, 461, 24, 20, "\u03c0", 11).Parent(ctl::GroupBox3),
    label(ctl::StaticText26, 854, 436, 88, 19, "Phase Constant", 11).Alignment(ui::Align::Center).Parent(ctl::GroupBox3),

    Row{ctl::GroupBox4, 948, 841, 259, 134}.Text("Wave Four").Size(12),
    Row{ctl::CheckBox4, 961, 864, 119, 20}.Text("Include Wave").Size(12).Value(1).Parent(ctl::GroupBox4),
    Row{ctl::Slider7, 976, 947, 100, 16}.Range(0, 100).Value(0).Steps(1, 20).Parent(ctl::GroupBox4),
    Row{ctl::Slider8, 1088, 947, 100, 16}.Range(0, 200000).Value(0).Steps(1, 20).Parent(ctl::GroupBox4),
    Row{ctl::amp4, 976, 914, 100, 22}.Text("100").Size(12).Parent(ctl::GroupBox4),
    Row{ctl::f4, 1088, 914, 85, 22}.Text("55555").Size(12).Parent(ctl::GroupBox4),
    label(ctl::StaticText11, 976, 892, 100, 20, "Amplitude", 11).Alignment(ui::Align::Center).Parent(ctl::GroupBox4),
    label(ctl::StaticText12, 1088, 892, 85, 20, "Frequency", 11).Alignment(ui::Align::Center).Parent(ctl::GroupBox4),
    label(ctl::StaticText16, 1180, 915, 24, 20, "Hz").Parent(ctl::GroupBox4),

    Row{ctl::w1, 271, 552, 175, 20}.Text("Show Wave One").Size(12).Value(1),
    Row{ctl::Oval3, 422, 554, 15, 15}.Fill(ui::rgb(15, 127, 254)).BorderWidth(0).Parent(ctl::w1),
    Row{ctl::w2, 442, 552, 175, 20}.Text("Show Wave Two").Size(12).Value(0),
    Row{ctl::Oval5, 594, 554, 15, 15}.Fill(ui::rgb(16, 127, 1)).BorderWidth(0).Parent(ctl::w2),
    Row{ctl::w3, 613, 551, 175, 20}.Text("Show Wave Three").Size(12).Value(0),
    Row{ctl::superwave, 42, 552, 175, 20}.Text("Show the Overall Wave").Size(12).Value(1),
    Row{ctl::w4, 870, 733, 181, 20}.Text("Show Wave Four").Size(12).Value(0),
    Row{ctl::scalee, 183, 660, 110, 22}.Text("69400"),
    // The data-navigation strip has no source and shows nothing: a plain panel.
    Row{ctl::DataControl1, -20, 728, 410, 1},
    Row{ctl::PushButton1, 873, 547, 97, 21}.Text("More Info"),
    Row{ctl::Oval1, 22, 554, 15, 15}.Fill(ui::rgb(0, 0, 0)).BorderWidth(0),
    Row{ctl::Oval2, 250, 554, 15, 15}.Fill(ui::rgb(252, 128, 8)).BorderWidth(0),
};

} // namespace

ui::WindowProps superposition::Properties() const
{
    return ui::WindowProps{}
        .Title("Superposition")
        .Size(998, 594)
        .Type(ui::Frame::Document)
        .Resizeable(false)
        .Buttons(true, true, false);
}

std::span<const Row> superposition::Layout() const
{
    return kRows;
}

void superposition::Bind()
{
    const ui::Ctl<ui::TextField> *amps[] = {&ctl::aamp1, &ctl::aamp2, &ctl::aamp3};
    const ui::Ctl<ui::TextField> *freqs[] = {&ctl::ff1, &ctl::ff2, &ctl::ff3};
    const ui::Ctl<ui::TextField> *phases[] = {&ctl::ooffset1, &ctl::ooffset2, &ctl::ooffset3};
    const ui::Ctl<ui::Slider> *ampSliders[] = {&ctl::Slider1, &ctl::Slider3, &ctl::Slider5};
    const ui::Ctl<ui::Slider> *freqSliders[] = {&ctl::Slider2, &ctl::Slider4, &ctl::Slider6};
    const ui::Ctl<ui::Slider> *phaseSliders[] = {&ctl::Slider10, &ctl::Slider11, &ctl::Slider12};
    const ui::Ctl<ui::CheckBox> *includes[] = {&ctl::CheckBox1, &ctl::CheckBox2, &ctl::CheckBox3};
    const ui::Ctl<ui::CheckBox> *shows[] = {&ctl::w1, &ctl::w2, &ctl::w3};

    for (int i = 0; i < 3; ++i) {
        bind(*amps[i], &ui::TextField::TextChange, [this, i](ui::TextField &f) { amplitudeChanged(i, f); });
        bind(*freqs[i], &ui::TextField::TextChange, [this, i](ui::TextField &f) { frequencyChanged(i, f); });
        bind(*phases[i], &ui::TextField::TextChange, [this, i](ui::TextField &f) { phaseChanged(i, f); });
        // A slider only writes its field; the field's own handler stores and draws.
        bind(*ampSliders[i], &ui::Slider::ValueChanged, [this, i, amps](ui::Slider &s) {
            get(*amps[i])->SetText(QString::fromStdString(amplitudeSliderText(s.Value())));
        });
        bind(*freqSliders[i], &ui::Slider::ValueChanged, [this, i, freqs](ui::Slider &s) {
            get(*freqs[i])->SetText(QString::fromStdString(frequencySliderText(s.Value())));
        });
        bind(*phaseSliders[i], &ui::Slider::ValueChanged, [this, i, phases](ui::Slider &s) {
            get(*phases[i])->SetText(QString::fromStdString(phaseSliderText(s.Value())));
        });
        bind(*includes[i], &ui::CheckBox::Action, [this, i](ui::CheckBox &b) {
            state.waves[i].included = b.Value();
            supermethod();
        });
        bind(*shows[i], &ui::CheckBox::Action, [this, i](ui::CheckBox &b) {
            state.waves[i].shown = b.Value();
            supermethod();
        });
    }
    bind(ctl::superwave, &ui::CheckBox::Action, [this](ui::CheckBox &b) {
        state.showSum = b.Value();
        supermethod();
    });
    bind(ctl::zoomzoomzoom, &ui::TextField::TextChange, &superposition::zoomzoomzoom_TextChange);
    bind(ctl::Slider9, &ui::Slider::ValueChanged,
         [this](ui::Slider &s) { get(ctl::zoomzoomzoom)->SetText(Str(s.Value())); });
    bind(ctl::EditField1, &ui::TextField::TextChange, &superposition::EditField1_TextChange);

    // The fourth wave's controls and the old frequency-scale field, all
    // beyond the window's edge, feed nothing but still redraw: the waves are
    // drawn from their frequencies in hertz alone.
    auto redraw = [this](auto &) { supermethod(); };
    bind(ctl::scalee, &ui::TextField::TextChange, redraw);
    bind(ctl::amp4, &ui::TextField::TextChange, redraw);
    bind(ctl::f4, &ui::TextField::TextChange, redraw);
    bind(ctl::w4, &ui::CheckBox::Action, redraw);
    bind(ctl::Slider7, &ui::Slider::ValueChanged, [this](ui::Slider &s) { get(ctl::amp4)->SetText(Str(s.Value())); });
    bind(ctl::Slider8, &ui::Slider::ValueChanged, [this](ui::Slider &s) { get(ctl::f4)->SetText(Str(s.Value())); });
    bind(ctl::CheckBox4, &ui::CheckBox::Action, &superposition::CheckBox4_Action);

    bind(ctl::PushButton1, &ui::PushButton::Action, &superposition::PushButton1_Action);
    bind(ctl::Canvas1, &ui::Canvas::Paint, &superposition::Canvas1_Paint);
    bind(ctl::Canvas1, &ui::Control::Open, [](ui::Control &c) { static_cast<ui::Canvas &>(c).Refresh(true); });
    bind(ctl::Slider2, &ui::Control::Open, [this](ui::Control &) { supermethod(); });
}

void superposition::AddMenuHandlers()
{
    addMenuHandler("FileCloseWindow", std::function<bool()>([this] {
                       Close();
                       return true;
                   }));
}

void superposition::Event_Open()
{
    for (const auto *pi : {&ctl::pi1, &ctl::pi2, &ctl::pi3})
        get(*pi)->SetText("pi");
    state = SuperpositionInputs::opening();
    supermethod();
}

void superposition::supermethod()
{
    superPic = superpositionDrawing(state, &sines);
    if (auto *c = get(ctl::Canvas1))
        c->Refresh(true);
}

void superposition::amplitudeChanged(int wave, ui::TextField &f)
{
    state.waves[wave].amp = Val(f.Text());
    supermethod();
}

void superposition::frequencyChanged(int wave, ui::TextField &f)
{
    state.waves[wave].freq = storedFrequency(Val(f.Text()));
    supermethod();
}

void superposition::phaseChanged(int wave, ui::TextField &f)
{
    state.waves[wave].offset = storedPhase(Val(f.Text()));
    supermethod();
}

void superposition::zoomzoomzoom_TextChange(ui::TextField &f)
{
    state.zoomy = Val(f.Text());
    supermethod();
}

void superposition::EditField1_TextChange(ui::TextField &f)
{
    state.timeadjust = Val(f.Text());
    // Changing a range raises no ValueChanged, so a slider pushed down to a
    // lower maximum leaves its field, and the frequency in it, as typed.
    const int m = sliderMaximum(state.timeadjust);
    for (const auto *s : {&ctl::Slider2, &ctl::Slider4, &ctl::Slider6, &ctl::Slider10, &ctl::Slider11, &ctl::Slider12})
        get(*s)->SetMaximum(m);
    supermethod();
}

void superposition::CheckBox4_Action(ui::CheckBox &b)
{
    supermethod();
    if (!b.Value())
        get(ctl::w4)->SetValue(false);
}

void superposition::PushButton1_Action(ui::PushButton &b)
{
    if (b.Caption() == QLatin1String("More Info")) {
        get(ctl::PagePanel1)->SetValue(1);
        b.SetCaption("Show Graph");
    } else {
        get(ctl::PagePanel1)->SetValue(0);
        b.SetCaption("More Info");
    }
}

void superposition::Canvas1_Paint(ui::Canvas &, Graphics &g)
{
    draw::render(superPic, g);
}

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    ui::registerWindow(
        names::superposition, [] { ui::implicit<superposition>().Show(); },
        [] { ui::implicit<superposition>().SetVisible(true); });
}

} // namespace velmora::waves
