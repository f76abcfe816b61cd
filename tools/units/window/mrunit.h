#pragma once

// The unit converter window "Unit Converter & Data Table": a category list,
// the chosen category's units, the value to convert and the conversion grid,
// in which the typed value stands converted into every unit of the kind, or
// a reference table of "Constants & Data" stands. A click on a grid row puts
// its value text on the clipboard. All state lives in the controls: the unit
// code of the chosen entry in the hidden field `decision`.

#include "platform/graphics.h"
#include "platform/window.h"

namespace velmora::units {

namespace ui = velmora::ui;

// The window's controls, each declared once.
namespace mrunit_ctl {
inline constexpr ui::Ctl<ui::PopupMenu> PopupMenu1{"PopupMenu1"};
inline constexpr ui::Ctl<ui::Label> StaticText1{"StaticText1"};
inline constexpr ui::Ctl<ui::TextField> unitfield{"unitfield"};
inline constexpr ui::Ctl<ui::TextField> decision{"decision"};
inline constexpr ui::Ctl<ui::ListBox> formulalist{"formulalist"};
inline constexpr ui::Ctl<ui::ListBox> partlist{"partlist"};
inline constexpr ui::Ctl<ui::TextField> EditField1{"EditField1"};
inline constexpr ui::Ctl<ui::Label> Label1{"Label1"};
inline constexpr ui::Ctl<ui::Label> convertLabel{"convertLabel"};
inline constexpr ui::Ctl<ui::ListBox> convertBox{"convertBox"};
} // namespace mrunit_ctl

class mrunit : public ui::Window {
public:
    // The grid's rows: 0 to 14 are written, 15 stays empty.
    static constexpr int kGridListRows = 16;

    // ---- methods
    // Blanks rows 0 to 14 of the grid and shows the value field.
    void clear();
    // Converts the typed value with the stored unit code into the grid; a
    // code without a case leaves the grid as it was.
    void conversionmethod();

    // ---- window events
    void Event_Open() override;

    // ---- control events
    void formulalist_Open(ui::Control &c);
    void formulalist_Change(ui::ListBox &l);
    void partlist_Open(ui::Control &c);
    void partlist_Change(ui::ListBox &l);
    void PopupMenu1_Open(ui::Control &c);
    void PopupMenu1_Change(ui::PopupMenu &p);
    void unitfield_TextChange(ui::TextField &f);
    void convertBox_Open(ui::Control &c);
    bool convertBox_CellClick(ui::ListBox &l, int row, int col, int x, int y);
    bool convertBox_CellTextPaint(ui::ListBox &l, Graphics &g, int row, int col, int x, int y);

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;
};

// Registers "mrunit" in the window registry so its menu item and the solver's
// toolbar open it.
void registerWindows();

} // namespace velmora::units
