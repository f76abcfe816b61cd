#pragma once
// The number bin "Number Bin": numbers collected while the program runs,
// newest first; a click on a row copies its value to the clipboard. The values
// are kept for the whole run (binValues()), so they outlive the window.

#include "platform/window.h"

namespace velmora::calculators {

namespace ui = velmora::ui;

namespace traywindow_ctl {
inline constexpr ui::Ctl<ui::PushButton> PushButton1{"PushButton1"};  // Insert Value
inline constexpr ui::Ctl<ui::TextField> newval{"newval"};
inline constexpr ui::Ctl<ui::Label> StaticText4{"StaticText4"};
inline constexpr ui::Ctl<ui::ListBox> traylistbox{"traylistbox"};
inline constexpr ui::Ctl<ui::Label> StaticText41{"StaticText41"};
inline constexpr ui::Ctl<ui::TextField> valuefield{"valuefield"};
inline constexpr ui::Ctl<ui::PushButton> BevelButton1{ui::Kind::BevelButton, "BevelButton1"};  // Clear List
} // namespace traywindow_ctl

class traywindow : public ui::Window {
public:
    void Event_Activate() override;
    // Lists the collected values again, newest first.
    void rebuildList();

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;

private:
    void traylistbox_Open(ui::Control &c);
    void PushButton1_Action(ui::PushButton &b);
    bool traylistbox_CellClick(ui::ListBox &l, int row, int col, int x, int y);
    void BevelButton1_Action(ui::PushButton &b);
};

} // namespace velmora::calculators
