#pragma once

// The superposition window "Superposition": three sine waves set by their
// amplitude, frequency and phase, each shown or hidden and included in the
// overall wave or not, drawn with their sum on one canvas. Every input
// writes one value of the state and redraws the picture; the canvas only
// replays the last picture.

#include "platform/draw/drawlist.h"
#include "platform/window.h"
#include "tools/waves/engine/superposition.h"

namespace velmora::waves {

namespace ui = velmora::ui;

namespace superposition_ctl {
using namespace velmora::ui;
inline constexpr Ctl<PagePanel> PagePanel1{"PagePanel1"};
inline constexpr Ctl<Placard> Placard2{"Placard2"};
inline constexpr Ctl<Label> StaticText7{"StaticText7"};
inline constexpr Ctl<Label> StaticText9{"StaticText9"};
inline constexpr Ctl<TextField> zoomzoomzoom{"zoomzoomzoom"};
inline constexpr Ctl<Label> StaticText10{"StaticText10"};
inline constexpr Ctl<Slider> Slider9{"Slider9"};
inline constexpr Ctl<TextField> EditField1{"EditField1"};
inline constexpr Ctl<Label> StaticText22{"StaticText22"};
inline constexpr Ctl<Placard> Placard1{"Placard1"};
inline constexpr Ctl<Label> StaticText23{"StaticText23"};
inline constexpr Ctl<Label> StaticText27{"StaticText27"};
inline constexpr Ctl<Canvas> Canvas1{"Canvas1"};
// The three wave groups.
inline constexpr Ctl<GroupBox> GroupBox1{"GroupBox1"}, GroupBox2{"GroupBox2"}, GroupBox3{"GroupBox3"};
inline constexpr Ctl<CheckBox> CheckBox1{"CheckBox1"}, CheckBox2{"CheckBox2"}, CheckBox3{"CheckBox3"};
inline constexpr Ctl<Slider> Slider1{"Slider1"}, Slider3{"Slider3"}, Slider5{"Slider5"};     // amplitude
inline constexpr Ctl<Slider> Slider2{"Slider2"}, Slider4{"Slider4"}, Slider6{"Slider6"};     // frequency
inline constexpr Ctl<Slider> Slider10{"Slider10"}, Slider11{"Slider11"}, Slider12{"Slider12"}; // phase
inline constexpr Ctl<TextField> aamp1{"aamp1"}, aamp2{"aamp2"}, aamp3{"aamp3"};
inline constexpr Ctl<TextField> ff1{"ff1"}, ff2{"ff2"}, ff3{"ff3"};
inline constexpr Ctl<TextField> ooffset1{"ooffset1"}, ooffset2{"ooffset2"}, ooffset3{"ooffset3"};
inline constexpr Ctl<Label> StaticText1{"StaticText1"}, StaticText3{"StaticText3"}, StaticText5{"StaticText5"};
inline constexpr Ctl<Label> StaticText2{"StaticText2"}, StaticText4{"StaticText4"}, StaticText6{"StaticText6"};
inline constexpr Ctl<Label> StaticText8{"StaticText8"}, StaticText25{"StaticText25"}, StaticText26{"StaticText26"};
inline constexpr Ctl<Label> StaticText13{"StaticText13"}, StaticText14{"StaticText14"}, StaticText15{"StaticText15"};
inline constexpr Ctl<Label> pi1{"pi1"}, pi2{"pi2"}, pi3{"pi3"};
// The fourth wave and the old frequency-scale field, laid out beyond the window's edge.
inline constexpr Ctl<GroupBox> GroupBox4{"GroupBox4"};
inline constexpr Ctl<CheckBox> CheckBox4{"CheckBox4"};
inline constexpr Ctl<Slider> Slider7{"Slider7"}, Slider8{"Slider8"};
inline constexpr Ctl<TextField> amp4{"amp4"}, f4{"f4"};
inline constexpr Ctl<Label> StaticText11{"StaticText11"}, StaticText12{"StaticText12"}, StaticText16{"StaticText16"};
inline constexpr Ctl<CheckBox> w4{"w4"};
inline constexpr Ctl<TextField> scalee{"scalee"};
inline constexpr Ctl<Placard> DataControl1{"DataControl1"};
// The legend row.
inline constexpr Ctl<CheckBox> w1{"w1"}, w2{"w2"}, w3{"w3"}, superwave{"superwave"};
inline constexpr Ctl<Shape> Oval1{Kind::Oval, "Oval1"}, Oval2{Kind::Oval, "Oval2"}, Oval3{Kind::Oval, "Oval3"},
    Oval5{Kind::Oval, "Oval5"};
inline constexpr Ctl<PushButton> PushButton1{"PushButton1"};
} // namespace superposition_ctl

class superposition : public ui::Window {
public:
    SuperpositionInputs state;   // what the picture is drawn from
    draw::DrawList superPic;     // the picture last drawn; empty before the first
    SuperpositionSines sines;    // kept between pictures

    // Draws the picture anew from the state and repaints the canvas.
    void supermethod();

    void Event_Open() override;

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    void amplitudeChanged(int wave, ui::TextField &f);
    void frequencyChanged(int wave, ui::TextField &f);
    void phaseChanged(int wave, ui::TextField &f);
    void EditField1_TextChange(ui::TextField &f);
    void zoomzoomzoom_TextChange(ui::TextField &f);
    void PushButton1_Action(ui::PushButton &b);
    void CheckBox4_Action(ui::CheckBox &b);
    void Canvas1_Paint(ui::Canvas &c, Graphics &g);
};

void registerWindows();

} // namespace velmora::waves
