#pragma once
// The circuit simulator's window "Circuit Simulator" with its own menu bar:
// the part chooser and its preview, and the button that opens the resistor
// colour-code calculator. It assembles and solves no circuits.

#include "platform/window.h"

namespace velmora::circuits {

namespace ui = velmora::ui;

namespace circuitsim_ctl {
inline constexpr ui::Ctl<ui::Label> partLabel{"partLabel"};
inline constexpr ui::Ctl<ui::PopupMenu> itemSelectPopUp{"itemSelectPopUp"};
inline constexpr ui::Ctl<ui::Canvas> displayCanvas{"displayCanvas"};
inline constexpr ui::Ctl<ui::PushButton> resistorButton{"resistorButton"};
inline constexpr ui::Ctl<ui::Label> boardNote{"boardNote"};
} // namespace circuitsim_ctl

// The window's own menu bar: File with Close Window and Exit, the standard
// Edit items, and a Select menu of the circuit parts.
ui::MenuBar *circuitMenuBar();

class circuitSim : public ui::Window {
protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    void displayCanvas_Paint(ui::Canvas &c, Graphics &g);
};

// Registers circuitSim in the window registry.
void registerWindows();

} // namespace velmora::circuits
