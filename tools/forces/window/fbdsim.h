#pragma once

// The force diagram window "Free Body Diagram Situations": a toolbar of
// thirteen scenarios (A to M), the input rows and the friction switch at the
// left, the Dynamic Range sweep below them, and the scenario's diagram with
// its equations, results and two help icons. Every change of a row, of the
// switch or of the sweep solves the scenario again through the engine.

#include "platform/graphics.h"
#include "platform/window.h"
#include "tools/forces/engine/dynamic_range.h"
#include "tools/forces/engine/scenarios.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora::forces {

namespace ui = velmora::ui;

// The window's controls, each declared once.
namespace fbdsim_ctl {
inline constexpr ui::Ctl<ui::Canvas> diagramBackdrop{"diagramBackdrop"};
inline constexpr ui::Ctl<ui::Label> subCalcText1{"subCalcText1"};
inline constexpr ui::Ctl<ui::Label> subCalcText2{"subCalcText2"};
inline constexpr ui::Ctl<ui::Label> subCalcText3{"subCalcText3"};
inline constexpr ui::Ctl<ui::Label> accelText{"accelText"};
inline constexpr ui::Ctl<ui::Canvas> Canvas3{"Canvas3"};
inline constexpr ui::Ctl<ui::Canvas> Canvas4{"Canvas4"};
inline constexpr ui::Ctl<ui::Label> m2fy{"m2fy"};
inline constexpr ui::Ctl<ui::Label> m2fx{"m2fx"};
inline constexpr ui::Ctl<ui::Label> m1fx{"m1fx"};
inline constexpr ui::Ctl<ui::Label> m1fy{"m1fy"};
inline constexpr ui::Ctl<ui::GroupBox> RangeBox{"RangeBox"};
inline constexpr ui::Ctl<ui::Slider> RangeSlider{"RangeSlider"};
inline constexpr ui::Ctl<ui::Label> Label11{"Label11"};
inline constexpr ui::Ctl<ui::TextField> startField{"startField"};
inline constexpr ui::Ctl<ui::Label> unitStart{"unitStart"};
inline constexpr ui::Ctl<ui::Label> Label1{"Label1"};
inline constexpr ui::Ctl<ui::Label> Label12{"Label12"};
inline constexpr ui::Ctl<ui::TextField> EndField{"EndField"};
inline constexpr ui::Ctl<ui::Label> unitEnd{"unitEnd"};
inline constexpr ui::Ctl<ui::Label> incText{"incText"};
inline constexpr ui::Ctl<ui::Toolbar> fbdToolbar1{"fbdToolbar1"};
inline constexpr ui::Ctl<ui::Shape> Rectangle1{ui::Kind::Rectangle, "Rectangle1"};
inline constexpr ui::Ctl<ui::Label> Label10{"Label10"};
inline constexpr ui::Ctl<ui::Shape> Rectangle3{ui::Kind::Rectangle, "Rectangle3"};
inline constexpr ui::Ctl<ui::Label> NameDisplay{"NameDisplay"};
// The input rows: arrays of seven, element r of each making up row r.
inline constexpr ui::Ctl<ui::TextField> field{"field"};
inline constexpr ui::Ctl<ui::Label> variableName{"variableName"};
inline constexpr ui::Ctl<ui::Label> unitName{"unitName"};
inline constexpr ui::Ctl<ui::Shape> OvalSelection{ui::Kind::Oval, "OvalSelection"};
inline constexpr ui::Ctl<ui::CheckBox> frictionCheckbox{"frictionCheckbox"};
inline constexpr ui::Ctl<ui::Shape> Rectangle4{ui::Kind::Rectangle, "Rectangle4"};
} // namespace fbdsim_ctl

class fbdsim : public ui::Window {
public:
    // ---- state
    std::int64_t forceSelection = 0; // the scenario shown, 1 (A) to 13 (M)
    std::string forceDiagramName;    // the named picture the diagram canvas draws; empty: none
    std::array<std::array<std::string, 8>, kScenarioCount + 1> eqString{}; // equation lines by scenario
    std::int64_t fieldSelection = 0; // the row the Dynamic Range slider drives
    RowMemory fieldArray;            // the last value of each row, per scenario
    std::int64_t helptag = 0;        // 1 while the mouse is over a help icon

    // ---- methods
    void ChooseImageMethod();
    void FieldNum(std::int64_t n);
    void OvalMethod();
    void BlockAMethod();
    void mainCalcMethod();

    // ---- window events
    void Event_Open() override;

    // ---- control events (public so tests can raise what the offscreen
    // platform does not deliver, such as hovering)
    void fbdToolbar1_Action(ui::Toolbar &t, const QString &caption);
    void frictionCheckbox_Action(ui::CheckBox &c);
    void diagramBackdrop_Paint(ui::Canvas &c, Graphics &g);
    void field_TextChange(ui::TextField &f);
    bool field_MouseDown(ui::TextField &f, int x, int y);
    void field_Open(ui::Control &c);
    void field_GotFocus(ui::TextField &f);
    void RangeSlider_ValueChanged(ui::Slider &s);
    void startField_TextChange(ui::TextField &f);
    void EndField_TextChange(ui::TextField &f);
    bool _SelectIncrementSlider_Action();
    bool _SelectDecrementSlider_Action();
    bool _FileCloseWindow_Action();
    void Canvas3_Open(ui::Control &c);
    void Canvas3_Paint(ui::Canvas &c, Graphics &g);
    void Canvas3_MouseEnter(ui::Canvas &c);
    void Canvas3_MouseExit(ui::Canvas &c);
    bool Canvas3_MouseDown(ui::Canvas &c, std::int64_t x, std::int64_t y);
    bool Canvas4_MouseDown(ui::Canvas &c, std::int64_t x, std::int64_t y);

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    // The set-up a toolbar button (and the opening, for A) runs.
    void setUp(const Scenario &s);
    // Equation lines 0-3 or 4-7 of the scenario by the friction switch.
    void showEquationLines();
};

// Registers "fbdsim" in the window registry so its menu item and the solver's
// toolbar open it.
void registerWindows();

} // namespace velmora::forces
