#pragma once

// The spectrum explorer "Spectrum": one slider sweeps the electromagnetic
// spectrum; the window shows the wavelength, the frequency and the band, a
// sine wave whose density follows the slider, and an orange marker on the
// picture of the spectrum that fills the window.

#include "platform/graphics.h"
#include "platform/window.h"

#include <cstdint>

namespace velmora::spectrum {

namespace ui = velmora::ui;

// The window's controls, each declared once.
namespace spectrum_ctl {
inline constexpr ui::Ctl<ui::Slider> slider{"slider"};
inline constexpr ui::Ctl<ui::Label> freqdisplay{"freqdisplay"};
inline constexpr ui::Ctl<ui::Label> StaticText2{"StaticText2"};
inline constexpr ui::Ctl<ui::Label> wavedisplay{"wavedisplay"};
inline constexpr ui::Ctl<ui::Canvas> waveCanvas{"waveCanvas"};
inline constexpr ui::Ctl<ui::Label> Label1{"Label1"};
} // namespace spectrum_ctl

class spectrum : public ui::Window {
public:
    // The slider value the wave is drawn for: 500 once the canvas has opened.
    std::int64_t freqVal = 0;

    // ---- events (public so tests and benchmarks can raise them directly)
    void slider_ValueChanged(ui::Slider &s);
    void waveCanvas_Paint(ui::Canvas &c, Graphics &g);
    void Event_Open() override;
    void Event_Paint(Graphics &g) override;
    bool _FileCloseWindow_Action();

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;
};

// Registers "spectrum" in the window registry so its menu item and the
// solver's toolbar open it.
void registerWindows();

} // namespace velmora::spectrum
