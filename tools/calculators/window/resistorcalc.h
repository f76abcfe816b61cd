#pragma once
// The resistor colour-code calculator "Resistor Color Code Calculator": three
// colour popups paint the bands of a drawn resistor and give its resistance
// and the formula R = (10·first + second) × 10^third.

#include "platform/window.h"
#include "tools/calculators/engine/resistor_code.h"

namespace velmora::calculators {

namespace ui = velmora::ui;

namespace resistorcalc_ctl {
inline constexpr ui::Ctl<ui::Label> StaticText7{"StaticText7"};
inline constexpr ui::Ctl<ui::Label> StaticText8{"StaticText8"};
inline constexpr ui::Ctl<ui::Label> StaticText9{"StaticText9"};
inline constexpr ui::Ctl<ui::Shape> Rectangle2{"Rectangle2"};
inline constexpr ui::Ctl<ui::Shape> RoundRectangle1{ui::Kind::RoundRectangle, "RoundRectangle1"};
inline constexpr ui::Ctl<ui::Shape> band{"band"};  // 0 first digit, 1 second digit, 2 multiplier
inline constexpr ui::Ctl<ui::Shape> Rectangle4{"Rectangle4"};
inline constexpr ui::Ctl<ui::PopupMenu> bandpopup{"bandpopup"};
inline constexpr ui::Ctl<ui::Label> calcText{"calcText"};
inline constexpr ui::Ctl<ui::Label> resistanceText{"resistanceText"};
} // namespace resistorcalc_ctl

class resistorcalc : public ui::Window {
public:
    // Computes the resistance from the three popups and writes both texts.
    void bandMethod();

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;

private:
    void bandpopup_Open(ui::Control &c);
    void bandpopup_Change(ui::PopupMenu &p);
};

} // namespace velmora::calculators
