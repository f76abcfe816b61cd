#pragma once
// The quadratic solver "Quadratic": a, b and c typed into the equation give
// the roots, the quadratic formula with the numbers filled in, a warning
// picture for complex roots and for a = 0, and the graph of the polynomial
// with two scale sliders and a tick-spacing menu. A question mark opens two
// pages of picture help in `helpwindow`.

#include "platform/window.h"
#include "tools/calculators/engine/quadratic.h"

#include <cstdint>

namespace velmora::calculators {

namespace ui = velmora::ui;

namespace quadratic_ctl {
inline constexpr ui::Ctl<ui::TextField> a_field{"a_field"};
inline constexpr ui::Ctl<ui::TextField> b_field{"b_field"};
inline constexpr ui::Ctl<ui::TextField> c_field{"c_field"};
inline constexpr ui::Ctl<ui::Label> bterm{"bterm"};
inline constexpr ui::Ctl<ui::Label> squareterm{"squareterm"};
inline constexpr ui::Ctl<ui::Label> dterm{"dterm"};
inline constexpr ui::Ctl<ui::Label> resultfield1{"resultfield1"};
inline constexpr ui::Ctl<ui::Label> resultfield2{"resultfield2"};
inline constexpr ui::Ctl<ui::Canvas> errorcanvas{"errorcanvas"};
inline constexpr ui::Ctl<ui::Canvas> Canvas3{"Canvas3"};
inline constexpr ui::Ctl<ui::Canvas> Canvas1{"Canvas1"};
inline constexpr ui::Ctl<ui::Slider> Slider1{"Slider1"};
inline constexpr ui::Ctl<ui::Slider> Slider2{"Slider2"};
inline constexpr ui::Ctl<ui::PopupMenu> scalemenu{"scalemenu"};
} // namespace quadratic_ctl

class Quadratic : public ui::Window {
public:
    // The warning shown under the solutions and the help icon's hover state.
    QuadraticWarning warningtag = QuadraticWarning::None;
    int64_t helptag = 0;

    // Solves again for the three coefficient texts.
    void main();
    void Event_Paint(Graphics &g) override;

    // Hover events of the help icon (public: the offscreen platform sends no hover).
    void Canvas3_MouseEnter(ui::Canvas &c);
    void Canvas3_MouseExit(ui::Canvas &c);

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    void coefficient_TextChange(ui::TextField &f);
    void Canvas1_Paint(ui::Canvas &c, Graphics &g);
    void errorcanvas_Paint(ui::Canvas &c, Graphics &g);
    void Canvas3_Paint(ui::Canvas &c, Graphics &g);
    bool Canvas3_MouseDown(ui::Canvas &c, int64_t x, int64_t y);
    void redrawGraph();
};

namespace helpwindow_ctl {
inline constexpr ui::Ctl<ui::PushButton> PushButton2{"PushButton2"};  // <
inline constexpr ui::Ctl<ui::PushButton> PushButton1{"PushButton1"};  // >
} // namespace helpwindow_ctl

// Two pages of picture help for the quadratic solver, turned with "<" and ">".
class helpwindow : public ui::Window {
public:
    int64_t slideval = 0;  // 0 page 1, 1 page 2

    void Event_Paint(Graphics &g) override;

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
};

} // namespace velmora::calculators
