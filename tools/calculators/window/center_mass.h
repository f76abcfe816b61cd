#pragma once
// The centre-of-mass calculator "Center of Mass for a System of Particles":
// the mass and position of up to 24 particles on a line, typed into a list,
// give x = Σ xᵢ·mᵢ / Σ mᵢ at every keystroke, beside a picture of the formula.

#include "platform/window.h"
#include "tools/calculators/engine/centre_of_mass.h"

namespace velmora::calculators {

namespace ui = velmora::ui;

namespace centermass_ctl {
inline constexpr ui::Ctl<ui::ListBox> LabBox{"LabBox"};
inline constexpr ui::Ctl<ui::Shape> Rectangle1{"Rectangle1"};
inline constexpr ui::Ctl<ui::Label> Label3{"Label3"};
inline constexpr ui::Ctl<ui::Label> Label4{"Label4"};
inline constexpr ui::Ctl<ui::Shape> Rectangle2{"Rectangle2"};
inline constexpr ui::Ctl<ui::Label> Label5{"Label5"};
inline constexpr ui::Ctl<ui::Canvas> Canvas1{"Canvas1"};
inline constexpr ui::Ctl<ui::Label> FinalCalc{"FinalCalc"};
} // namespace centermass_ctl

class CenterMassWindow : public ui::Window {
public:
    // Each row's particle as last read from its cells.
    Particle particles[kParticles]{};

    void mainCalcMethod();

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    void LabBox_Open(ui::Control &c);
    bool LabBox_CellClick(ui::ListBox &l, int row, int col, int x, int y);
    void LabBox_CellTextChange(ui::ListBox &l, int row, int col);
    bool LabBox_CellKeyDown(ui::ListBox &l, int row, int col, const QString &key);
    void Canvas1_Paint(ui::Canvas &c, Graphics &g);
};

} // namespace velmora::calculators
