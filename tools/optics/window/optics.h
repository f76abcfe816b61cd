#pragma once

// The Optics window: two media, each from a table of refractive indices,
// typed or set by a slider, and the incident angle typed or set by a slider;
// the ray diagram (or the formulas) in the middle, the refraction, critical
// and polarizing angles and the speeds of light on the right.

#include "platform/graphics.h"
#include "platform/window.h"

#include <cstdint>

namespace velmora::optics {

namespace ui = velmora::ui;

// The 55 controls, in creation order.
namespace optics_ctl {
inline constexpr ui::Ctl<ui::GroupBox> GroupBox1{"GroupBox1"};
inline constexpr ui::Ctl<ui::PopupMenu> PopupMenu1{"PopupMenu1"};
inline constexpr ui::Ctl<ui::TextField> refrac1{"refrac1"};
inline constexpr ui::Ctl<ui::Label> StaticText3{"StaticText3"};
inline constexpr ui::Ctl<ui::TextField> refrac2{"refrac2"};
inline constexpr ui::Ctl<ui::Label> StaticText9{"StaticText9"};
inline constexpr ui::Ctl<ui::Slider> Slider4{"Slider4"};
inline constexpr ui::Ctl<ui::Slider> Slider5{"Slider5"};
inline constexpr ui::Ctl<ui::Label> StaticText11{"StaticText11"};
inline constexpr ui::Ctl<ui::TextField> mainangle{"mainangle"};
inline constexpr ui::Ctl<ui::Label> StaticText13{"StaticText13"};
inline constexpr ui::Ctl<ui::Label> StaticText2{"StaticText2"};
inline constexpr ui::Ctl<ui::PopupMenu> PopupMenu2{"PopupMenu2"};
inline constexpr ui::Ctl<ui::Label> StaticText5{"StaticText5"};
inline constexpr ui::Ctl<ui::Label> StaticText12{"StaticText12"};
inline constexpr ui::Ctl<ui::Label> StaticText1{"StaticText1"};
inline constexpr ui::Ctl<ui::Label> StaticText10{"StaticText10"};
inline constexpr ui::Ctl<ui::PushButton> PushButton1{"PushButton1"};
inline constexpr ui::Ctl<ui::PagePanel> PagePanel1{"PagePanel1"};
inline constexpr ui::Ctl<ui::Canvas> opticsgraph{"opticsgraph"};
inline constexpr ui::Ctl<ui::Slider> Slider1{"Slider1"};
inline constexpr ui::Ctl<ui::Label> StaticText4{"StaticText4"};
inline constexpr ui::Ctl<ui::Label> StaticText14{"StaticText14"};
inline constexpr ui::Ctl<ui::Label> StaticText29{"StaticText29"};
inline constexpr ui::Ctl<ui::Label> StaticText30{"StaticText30"};
inline constexpr ui::Ctl<ui::Label> StaticText31{"StaticText31"};
inline constexpr ui::Ctl<ui::Label> StaticText32{"StaticText32"};
inline constexpr ui::Ctl<ui::Label> StaticText33{"StaticText33"};
inline constexpr ui::Ctl<ui::Label> StaticText34{"StaticText34"};
inline constexpr ui::Ctl<ui::Label> StaticText35{"StaticText35"};
inline constexpr ui::Ctl<ui::Label> StaticText36{"StaticText36"};
inline constexpr ui::Ctl<ui::Line> Line4{"Line4"};
inline constexpr ui::Ctl<ui::Line> Line5{"Line5"};
inline constexpr ui::Ctl<ui::Shape> RoundRectangle1{ui::Kind::RoundRectangle, "RoundRectangle1"};
inline constexpr ui::Ctl<ui::Label> StaticText28{"StaticText28"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox2{"GroupBox2"};
inline constexpr ui::Ctl<ui::Line> Line1{"Line1"};
inline constexpr ui::Ctl<ui::Line> Line2{"Line2"};
inline constexpr ui::Ctl<ui::Line> Line3{"Line3"};
inline constexpr ui::Ctl<ui::Label> StaticText15{"StaticText15"};
inline constexpr ui::Ctl<ui::Label> StaticText16{"StaticText16"};
inline constexpr ui::Ctl<ui::Label> StaticText17{"StaticText17"};
inline constexpr ui::Ctl<ui::Label> StaticText18{"StaticText18"};
inline constexpr ui::Ctl<ui::Label> StaticText19{"StaticText19"};
inline constexpr ui::Ctl<ui::Label> StaticText20{"StaticText20"};
inline constexpr ui::Ctl<ui::Label> StaticText21{"StaticText21"};
inline constexpr ui::Ctl<ui::Label> StaticText22{"StaticText22"};
inline constexpr ui::Ctl<ui::Label> StaticText23{"StaticText23"};
inline constexpr ui::Ctl<ui::Label> StaticText24{"StaticText24"};
inline constexpr ui::Ctl<ui::Label> StaticText25{"StaticText25"};
inline constexpr ui::Ctl<ui::Label> StaticText26{"StaticText26"};
inline constexpr ui::Ctl<ui::Label> StaticText27{"StaticText27"};
inline constexpr ui::Ctl<ui::Label> StaticText6{"StaticText6"};
inline constexpr ui::Ctl<ui::Label> StaticText7{"StaticText7"};
inline constexpr ui::Ctl<ui::Label> StaticText8{"StaticText8"};
} // namespace optics_ctl

class optics : public ui::Window {
public:
    // ---- state: guards against the nested change events
    std::int64_t trigger = 0;    // 1 while the angle field sets the angle slider
    std::int64_t trigger2 = 0;   // 1 while the angle slider's handler runs
    std::int64_t popup = 0;      // 1 lets a material menu write its index
    std::int64_t dontchange = 0; // 1 while a material menu writes its index
    PicturePtr OpticsPic;        // the ray diagram built last

    void opticsmethod();
    void Event_Open() override;

    void PopupMenu_Open(ui::Control &c);
    void PopupMenu1_Change(ui::PopupMenu &p);
    void PopupMenu2_Change(ui::PopupMenu &p);
    void refrac1_TextChange(ui::TextField &f);
    void refrac2_TextChange(ui::TextField &f);
    void Slider4_ValueChanged(ui::Slider &s);
    void Slider5_ValueChanged(ui::Slider &s);
    void mainangle_TextChange(ui::TextField &f);
    void Slider1_ValueChanged(ui::Slider &s);
    void PushButton1_Action(ui::PushButton &b);
    void opticsgraph_Paint(ui::Canvas &c, Graphics &g);
    bool _FileCloseWindow_Action();

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    void materialChosen(ui::PopupMenu &menu, ui::TextField *field);
    void indexTyped(ui::PopupMenu *menu);
    void indexSlid(ui::Slider &s, ui::TextField *field, ui::PopupMenu *menu);
};

// Registers "optics" in the window registry.
void registerWindows();

} // namespace velmora::optics
