#pragma once

// The Gravitational Inspector: a body chosen from its popup or typed, and
// three tables of acceleration, force, orbital speed and period, at one to
// ten body radii, at a typed distance and about the sun. Every change of a
// field recomputes all three.

#include "platform/window.h"

namespace velmora::orbits {

namespace ui = velmora::ui;

namespace gravityWindow_ctl {
inline constexpr ui::Ctl<ui::Shape> Rectangle1{ui::Kind::Rectangle, "Rectangle1"};
inline constexpr ui::Ctl<ui::PopupMenu> PlanetPopUp{"PlanetPopUp"};
inline constexpr ui::Ctl<ui::Label> Label1{"Label1"};
inline constexpr ui::Ctl<ui::ListBox> gravBox{"gravBox"};
inline constexpr ui::Ctl<ui::Label> Label2{"Label2"};
inline constexpr ui::Ctl<ui::Label> Label3{"Label3"};
inline constexpr ui::Ctl<ui::TextField> planetMassField{"planetMassField"};
inline constexpr ui::Ctl<ui::Label> Label4{"Label4"};
inline constexpr ui::Ctl<ui::Label> Label5{"Label5"};
inline constexpr ui::Ctl<ui::TextField> planetRadiusField{"planetRadiusField"};
inline constexpr ui::Ctl<ui::Label> Label6{"Label6"};
inline constexpr ui::Ctl<ui::Label> Label7{"Label7"};
inline constexpr ui::Ctl<ui::TextField> radiusCenterField{"radiusCenterField"};
inline constexpr ui::Ctl<ui::Label> Label8{"Label8"};
inline constexpr ui::Ctl<ui::Label> Label9{"Label9"};
inline constexpr ui::Ctl<ui::TextField> secondMass{"secondMass"};
inline constexpr ui::Ctl<ui::Label> Label10{"Label10"};
inline constexpr ui::Ctl<ui::Label> Label11{"Label11"};
inline constexpr ui::Ctl<ui::TextField> sunDIstanceField{"sunDIstanceField"};
inline constexpr ui::Ctl<ui::Shape> Rectangle2{ui::Kind::Rectangle, "Rectangle2"};
inline constexpr ui::Ctl<ui::Label> multiplesHeader{"multiplesHeader"};
inline constexpr ui::Ctl<ui::Shape> Rectangle3{ui::Kind::Rectangle, "Rectangle3"};
inline constexpr ui::Ctl<ui::Label> multiplesHeader2{"multiplesHeader2"};
inline constexpr ui::Ctl<ui::ListBox> gravSunBox{"gravSunBox"};
inline constexpr ui::Ctl<ui::Label> Label12{"Label12"};
inline constexpr ui::Ctl<ui::Label> Label13{"Label13"};
inline constexpr ui::Ctl<ui::TextField> sunMassField{"sunMassField"};
inline constexpr ui::Ctl<ui::Shape> Rectangle4{ui::Kind::Rectangle, "Rectangle4"};
inline constexpr ui::Ctl<ui::Label> multiplesHeader4{"multiplesHeader4"};
inline constexpr ui::Ctl<ui::ListBox> calcBox{"calcBox"};
} // namespace gravityWindow_ctl

class gravityWindow : public ui::Window {
public:
    void MainCalcMethod();
    void Event_Open() override;

    void PlanetPopUp_Open(ui::Control &c);
    void PlanetPopUp_Change(ui::PopupMenu &p);
    void gravBox_Open(ui::Control &c);
    void gravSunBox_Open(ui::Control &c);
    void calcBox_Open(ui::Control &c);
    void field_TextChange(ui::TextField &f);

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;
};

} // namespace velmora::orbits
