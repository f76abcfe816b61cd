#pragma once

// The oscillations window "Oscillations": a damped mass on a spring or a
// damped pendulum described on the left, its position, velocity and
// acceleration drawn against time in the middle with a read-out under the
// mouse, and the values the graph was drawn from on the right.

#include "platform/draw/drawlist.h"
#include "platform/window.h"
#include "tools/oscillations/engine/graph.h"

namespace velmora::oscillations {

namespace ui = velmora::ui;

namespace GraphWindow_ctl {
using namespace velmora::ui;
// The data panel.
inline constexpr Ctl<GroupBox> GroupBox2{"GroupBox2"};
inline constexpr Ctl<PushButton> PushButton2{"PushButton2"};
inline constexpr Ctl<Label> damp{"damp"}, domega{"domega"}, dfreq{"dfreq"}, doffset{"doffset"},
    dkconstant{"dkconstant"}, denergy{"denergy"}, ddecay{"ddecay"}, dwavelenght{"dwavelenght"},
    dvelocity{"dvelocity"}, dmass{"dmass"}, dlenght{"dlenght"};
// The graph page.
inline constexpr Ctl<PagePanel> PagePanel1{"PagePanel1"};
inline constexpr Ctl<Shape> Rectangle1{Kind::Rectangle, "Rectangle1"};
inline constexpr Ctl<Label> t1{"t1"}, t2{"t2"}, t3{"t3"}, t4{"t4"}, t5{"t5"}, t6{"t6"}, t7{"t7"}, t8{"t8"}, t9{"t9"};
inline constexpr Ctl<Canvas> GraphCanvas{"GraphCanvas"};
inline constexpr Ctl<PushButton> PushButton1{"PushButton1"};
inline constexpr Ctl<PopupMenu> PopupMenu2{"PopupMenu2"};
inline constexpr Ctl<Label> StaticText30{"StaticText30"}, StaticText21{"StaticText21"}, StaticText22{"StaticText22"},
    StaticText20{"StaticText20"};
inline constexpr Ctl<Shape> RoundRectangle1{Kind::RoundRectangle, "RoundRectangle1"},
    RoundRectangle2{Kind::RoundRectangle, "RoundRectangle2"}, RoundRectangle3{Kind::RoundRectangle, "RoundRectangle3"},
    RoundRectangle4{Kind::RoundRectangle, "RoundRectangle4"}, RoundRectangle5{Kind::RoundRectangle, "RoundRectangle5"};
inline constexpr Ctl<Label> Label3{"Label3"}, Label4{"Label4"}, Label5{"Label5"};
inline constexpr Ctl<Label> timeshow{"timeshow"}, xshow{"xshow"}, vshow{"vshow"}, ashow{"ashow"};
inline constexpr Ctl<ComboBox> ComboBox1{"ComboBox1"};
// The formula page.
inline constexpr Ctl<Label> StaticText24{"StaticText24"}, StaticText25{"StaticText25"}, StaticText26{"StaticText26"},
    StaticText27{"StaticText27"}, StaticText28{"StaticText28"}, StaticText29{"StaticText29"},
    StaticText31{"StaticText31"}, StaticText32{"StaticText32"}, StaticText33{"StaticText33"},
    StaticText34{"StaticText34"}, StaticText35{"StaticText35"}, StaticText36{"StaticText36"},
    StaticText37{"StaticText37"}, StaticText38{"StaticText38"}, StaticText39{"StaticText39"},
    StaticText40{"StaticText40"}, StaticText48{"StaticText48"};
// The input page.
inline constexpr Ctl<PagePanel> PagePanel2{"PagePanel2"};
inline constexpr Ctl<GroupBox> GroupBox1{"GroupBox1"};
inline constexpr Ctl<TextField> optfield1{"optfield1"}, optfield2{"optfield2"}, period{"period"},
    amplitude{"amplitude"}, frequencyy{"frequencyy"}, omega{"omega"}, phase{"phase"},
    decayconstant{"decayconstant"};
inline constexpr Ctl<PopupMenu> PopupMenu1{"PopupMenu1"};
inline constexpr Ctl<Label> StaticText1{"StaticText1"}, StaticText5{"StaticText5"}, StaticText6{"StaticText6"},
    StaticText7{"StaticText7"}, StaticText8{"StaticText8"}, StaticText9{"StaticText9"},
    StaticText10{"StaticText10"}, StaticText11{"StaticText11"}, StaticText12{"StaticText12"},
    StaticText13{"StaticText13"}, StaticText14{"StaticText14"}, StaticText15{"StaticText15"},
    StaticText16{"StaticText16"}, StaticText17{"StaticText17"}, StaticText18{"StaticText18"},
    StaticText19{"StaticText19"};
inline constexpr Ctl<CheckBox> showposition{"showposition"}, showvelocity{"showvelocity"},
    showacceleration{"showacceleration"};
// The spare input page, never shown.
inline constexpr Ctl<TextField> amp22{"amp22"}, frequency22{"frequency22"}, amp33{"amp33"}, frequency33{"frequency33"};
inline constexpr Ctl<Label> StaticText2{"StaticText2"}, StaticText41{"StaticText41"}, StaticText42{"StaticText42"},
    StaticText43{"StaticText43"}, StaticText44{"StaticText44"}, StaticText45{"StaticText45"},
    StaticText46{"StaticText46"}, StaticText47{"StaticText47"};
inline constexpr Ctl<Slider> Slider1{"Slider1"}, Slider2{"Slider2"}, Slider3{"Slider3"}, Slider4{"Slider4"};
} // namespace GraphWindow_ctl

class GraphWindow : public ui::Window {
public:
    double mult = 0;            // vertical zoom factor, zoom percent / 100
    draw::DrawList graph;       // the graph as last computed; the canvas replays it

    // Recomputes the graph and repaints it, then refreshes the data panel.
    void MasterMethod();
    // The graph alone, from the fields as they stand.
    void redrawGraph();
    void dmethod();
    GraphRequest readGraph() const;

    void Event_Open() override;
    // The read-out for the pointer at canvas column x.
    void GraphCanvas_MouseMove(ui::Canvas &c, int64_t x, int64_t y);

protected:
    ui::WindowProps Properties() const override;
    void CreateControls() override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    void PushButton2_Action(ui::PushButton &b);
    void PopupMenu2_Open(ui::Control &c);
    void PopupMenu2_Change(ui::PopupMenu &m);
    void ComboBox1_Open(ui::Control &c);
    void ComboBox1_TextChanged(ui::ComboBox &c);
    void PopupMenu1_Open(ui::Control &c);
    void PopupMenu1_Change(ui::PopupMenu &m);
    void constants_TextChange(ui::TextField &f);
    void period_TextChange(ui::TextField &f);
    void frequencyy_TextChange(ui::TextField &f);
    void omega_TextChange(ui::TextField &f);
    double field(const ui::Ctl<ui::TextField> &h) const;
    // A rate field (ω, f, T) as what the graph, read-out and panel show:
    // its "INF" or "NaN" stands for that value, not for 0.
    double rate(const ui::Ctl<ui::TextField> &h) const;
};

void registerWindows();

} // namespace velmora::oscillations
