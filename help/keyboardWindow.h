#pragma once

// The keyboard-shortcut sheet: a floating window showing how the formula
// solver is driven from the keyboard, a picture of the keys above five
// numbered hints.

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace velmora::help {

namespace ui = velmora::ui;

namespace keyboardWindow_ctl {
inline constexpr ui::Ctl<ui::Canvas> Canvas1{"Canvas1"};
inline constexpr ui::Ctl<ui::Label> Label1{"Label1"};
inline constexpr ui::Ctl<ui::Label> Label2{"Label2"};
inline constexpr ui::Ctl<ui::Label> Label3{"Label3"};
inline constexpr ui::Ctl<ui::Label> Label4{"Label4"};
inline constexpr ui::Ctl<ui::Label> Label5{"Label5"};
inline constexpr ui::Ctl<ui::Label> Label6{"Label6"};
inline constexpr ui::Ctl<ui::Label> Label7{"Label7"};
inline constexpr ui::Ctl<ui::Label> Label8{"Label8"};
inline constexpr ui::Ctl<ui::Label> Label9{"Label9"};
inline constexpr ui::Ctl<ui::Label> Label10{"Label10"};
} // namespace keyboardWindow_ctl

class keyboardWindow : public ui::Window {
public:
    void Canvas1_Paint(ui::Canvas &c, Graphics &g);

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
};

} // namespace velmora::help
