#pragma once

// The About window: the logo, the product's name, its version and the rights
// notice. A click on the version tells when the program was built; a click on
// the logo tells the story behind it.

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/window.h"

#include <cstdint>

namespace velmora::help {

namespace ui = velmora::ui;

namespace aboutwindow_ctl {
inline constexpr ui::Ctl<ui::Label> Label1{"Label1"};
inline constexpr ui::Ctl<ui::Label> Label2{"Label2"};
inline constexpr ui::Ctl<ui::Label> Label3{"Label3"};
inline constexpr ui::Ctl<ui::Canvas> Canvas1{"Canvas1"};
} // namespace aboutwindow_ctl

class aboutwindow : public ui::Window {
public:
    bool Label2_MouseDown(ui::Label &l, int x, int y);
    void Canvas1_Paint(ui::Canvas &c, Graphics &g);
    bool Canvas1_MouseDown(ui::Canvas &c, std::int64_t x, std::int64_t y);
    bool _FileCloseWindow_Action();

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;
};

} // namespace velmora::help
