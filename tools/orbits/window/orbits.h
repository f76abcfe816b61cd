#pragma once

// The Orbits window: a planet or typed semi-axes on the left, the orbit
// picture with its two reshaping sliders (or two information pages) in the
// middle, the orbit's quantities and two AU/metre converters on the right.

#include "platform/graphics.h"
#include "platform/window.h"

#include <cstdint>
#include <optional>

namespace velmora::orbits {

namespace ui = velmora::ui;

// The 72 controls, in creation order.
namespace orbits_ctl {
inline constexpr ui::Ctl<ui::PagePanel> PagePanel1{"PagePanel1"};
inline constexpr ui::Ctl<ui::Canvas> Canvas1{"Canvas1"};
inline constexpr ui::Ctl<ui::Slider> Slider2{"Slider2"};
inline constexpr ui::Ctl<ui::Slider> Slider1{"Slider1"};
inline constexpr ui::Ctl<ui::Shape> Rectangle3{ui::Kind::Rectangle, "Rectangle3"};
inline constexpr ui::Ctl<ui::Label> xinau{"xinau"};
inline constexpr ui::Ctl<ui::Label> yinau{"yinau"};
inline constexpr ui::Ctl<ui::Canvas> Canvas2{"Canvas2"};
inline constexpr ui::Ctl<ui::Label> StaticText11{"StaticText11"};
inline constexpr ui::Ctl<ui::Label> StaticText12{"StaticText12"};
inline constexpr ui::Ctl<ui::Label> StaticText18{"StaticText18"};
inline constexpr ui::Ctl<ui::Label> StaticText19{"StaticText19"};
inline constexpr ui::Ctl<ui::Label> StaticText21{"StaticText21"};
inline constexpr ui::Ctl<ui::Label> StaticText33{"StaticText33"};
inline constexpr ui::Ctl<ui::Shape> Rectangle4{ui::Kind::Rectangle, "Rectangle4"};
inline constexpr ui::Ctl<ui::Label> StaticText22{"StaticText22"};
inline constexpr ui::Ctl<ui::Label> StaticText23{"StaticText23"};
inline constexpr ui::Ctl<ui::Label> StaticText24{"StaticText24"};
inline constexpr ui::Ctl<ui::Label> StaticText25{"StaticText25"};
inline constexpr ui::Ctl<ui::Label> StaticText26{"StaticText26"};
inline constexpr ui::Ctl<ui::Label> StaticText27{"StaticText27"};
inline constexpr ui::Ctl<ui::Label> StaticText28{"StaticText28"};
inline constexpr ui::Ctl<ui::Line> Line3{"Line3"};
inline constexpr ui::Ctl<ui::Line> Line4{"Line4"};
inline constexpr ui::Ctl<ui::Shape> Rectangle5{ui::Kind::Rectangle, "Rectangle5"};
inline constexpr ui::Ctl<ui::Label> StaticText29{"StaticText29"};
inline constexpr ui::Ctl<ui::Label> StaticText30{"StaticText30"};
inline constexpr ui::Ctl<ui::Shape> Rectangle6{ui::Kind::Rectangle, "Rectangle6"};
inline constexpr ui::Ctl<ui::Label> StaticText32{"StaticText32"};
inline constexpr ui::Ctl<ui::Label> StaticText31{"StaticText31"};
inline constexpr ui::Ctl<ui::Label> StaticText40{"StaticText40"};
inline constexpr ui::Ctl<ui::Shape> Rectangle7{ui::Kind::Rectangle, "Rectangle7"};
inline constexpr ui::Ctl<ui::Label> StaticText38{"StaticText38"};
inline constexpr ui::Ctl<ui::Label> StaticText39{"StaticText39"};
inline constexpr ui::Ctl<ui::Shape> Rectangle9{ui::Kind::Rectangle, "Rectangle9"};
inline constexpr ui::Ctl<ui::Label> StaticText34{"StaticText34"};
inline constexpr ui::Ctl<ui::Label> StaticText35{"StaticText35"};
inline constexpr ui::Ctl<ui::Label> StaticText41{"StaticText41"};
inline constexpr ui::Ctl<ui::Label> StaticText42{"StaticText42"};
inline constexpr ui::Ctl<ui::Label> StaticText43{"StaticText43"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox1{"GroupBox1"};
inline constexpr ui::Ctl<ui::TextField> baxis{"baxis"};
inline constexpr ui::Ctl<ui::TextField> aaxis{"aaxis"};
inline constexpr ui::Ctl<ui::TextField> ecc{"ecc"};
inline constexpr ui::Ctl<ui::PopupMenu> PopupMenu1{"PopupMenu1"};
inline constexpr ui::Ctl<ui::Label> StaticText1{"StaticText1"};
inline constexpr ui::Ctl<ui::Label> StaticText2{"StaticText2"};
inline constexpr ui::Ctl<ui::Label> StaticText3{"StaticText3"};
inline constexpr ui::Ctl<ui::Label> StaticText4{"StaticText4"};
inline constexpr ui::Ctl<ui::Label> StaticText5{"StaticText5"};
inline constexpr ui::Ctl<ui::PushButton> PushButton1{"PushButton1"};
inline constexpr ui::Ctl<ui::Shape> Oval1{ui::Kind::Oval, "Oval1"};
inline constexpr ui::Ctl<ui::Shape> Oval2{ui::Kind::Oval, "Oval2"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox2{"GroupBox2"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox3{"GroupBox3"};
inline constexpr ui::Ctl<ui::TextField> au1{"au1"};
inline constexpr ui::Ctl<ui::Label> StaticText13{"StaticText13"};
inline constexpr ui::Ctl<ui::TextField> m1{"m1"};
inline constexpr ui::Ctl<ui::Label> StaticText14{"StaticText14"};
inline constexpr ui::Ctl<ui::Label> StaticText15{"StaticText15"};
inline constexpr ui::Ctl<ui::TextField> m2{"m2"};
inline constexpr ui::Ctl<ui::Label> StaticText16{"StaticText16"};
inline constexpr ui::Ctl<ui::TextField> au2{"au2"};
inline constexpr ui::Ctl<ui::Label> op{"op"};
inline constexpr ui::Ctl<ui::Label> cir{"cir"};
inline constexpr ui::Ctl<ui::Label> av{"av"};
inline constexpr ui::Ctl<ui::Label> StaticText17{"StaticText17"};
inline constexpr ui::Ctl<ui::Label> sc{"sc"};
inline constexpr ui::Ctl<ui::Label> Perihelion{"Perihelion"};
inline constexpr ui::Ctl<ui::Label> aphelion{"aphelion"};
inline constexpr ui::Ctl<ui::Label> focusdistance{"focusdistance"};
inline constexpr ui::Ctl<ui::PushButton> PushButton2{"PushButton2"};
} // namespace orbits_ctl

class orbits : public ui::Window {
public:
    // ---- state
    std::int64_t onandoff = 0; // 1: slider moves reshape the orbit
    double graphscale = 0;     // AU that the full slider travel stands for
    std::int64_t trigger = 0;  // 1: the sliders' handler calls scrollmethod
    PicturePtr OrbitPic;       // the picture built last
    // The column the pointer was last at over the picture; none before the
    // first move. The read-out is kept for it whenever the orbit changes.
    std::optional<std::int64_t> readoutColumn;

    // ---- methods
    void orbitmethod();
    void maincalc();
    void scrollmethod();
    void showReadout();

    // ---- window events
    void Event_Open() override;

    // ---- control events (public so tests can raise what the offscreen
    // platform does not deliver)
    void Canvas1_MouseMove(ui::Canvas &c, std::int64_t x, std::int64_t y);
    void Canvas1_Paint(ui::Canvas &c, Graphics &g);
    void Canvas1_Open(ui::Control &c);
    void Canvas2_Paint(ui::Canvas &c, Graphics &g);
    void Slider2_ValueChanged(ui::Slider &s);
    bool StaticText40_MouseDown(ui::Label &l, int x, int y);
    bool StaticText41_MouseDown(ui::Label &l, int x, int y);
    void PopupMenu1_Open(ui::Control &c);
    void PopupMenu1_Change(ui::PopupMenu &p);
    void PushButton1_Action(ui::PushButton &b);
    void au1_TextChange(ui::TextField &f);
    void m2_TextChange(ui::TextField &f);
    void PushButton2_Action(ui::PushButton &b);
    bool _FileCloseWindow_Action();

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;
};

// Registers "orbits" and "gravityWindow" in the window registry.
void registerWindows();

} // namespace velmora::orbits
