#pragma once

// The vector calculator "Vector Calculator": 24 vectors entered by magnitude
// and angle (with quadrant and reference axis) or by components, listed in
// the middle, their sums, resultant magnitude and compass angles on the
// right, with its own menu bar and a help window ("More Info").

#include "platform/graphics.h"
#include "platform/window.h"
#include "tools/vectors/engine/calculator.h"

#include <string>

namespace velmora::ui {
class MenuBar;
}

namespace velmora::vectors {

namespace ui = velmora::ui;

namespace vectorWindow_ctl {
inline constexpr ui::Ctl<ui::GroupBox> GroupBox1{"GroupBox1"};
inline constexpr ui::Ctl<ui::Label> DegreeLabel{"DegreeLabel"};
inline constexpr ui::Ctl<ui::ListBox> vectorData{"vectorData"};
inline constexpr ui::Ctl<ui::PopupMenu> enterPopUp{"enterPopUp"};
inline constexpr ui::Ctl<ui::Shape> Rectangle1{ui::Kind::Rectangle, "Rectangle1"};
inline constexpr ui::Ctl<ui::Label> Label12{"Label12"};
inline constexpr ui::Ctl<ui::Label> Label13{"Label13"};
inline constexpr ui::Ctl<ui::Shape> Rectangle2{ui::Kind::Rectangle, "Rectangle2"};
inline constexpr ui::Ctl<ui::Label> Label10{"Label10"};
inline constexpr ui::Ctl<ui::Label> Label11{"Label11"};
inline constexpr ui::Ctl<ui::SegmentedControl> quadrantControl{"quadrantControl"};
inline constexpr ui::Ctl<ui::Label> Label2{"Label2"};
inline constexpr ui::Ctl<ui::TextField> magField{"magField"};
inline constexpr ui::Ctl<ui::TextField> angleField{"angleField"};
inline constexpr ui::Ctl<ui::PopupMenu> vectorNumPopup{"vectorNumPopup"};
inline constexpr ui::Ctl<ui::Label> Label14{"Label14"};
inline constexpr ui::Ctl<ui::SegmentedControl> angleControl{"angleControl"};
inline constexpr ui::Ctl<ui::Label> Label3{"Label3"};
inline constexpr ui::Ctl<ui::Label> Label15{"Label15"};
inline constexpr ui::Ctl<ui::Shape> Rectangle3{ui::Kind::Rectangle, "Rectangle3"};
inline constexpr ui::Ctl<ui::Label> Label16{"Label16"};
inline constexpr ui::Ctl<ui::Label> Label17{"Label17"};
inline constexpr ui::Ctl<ui::Label> Label18{"Label18"};
inline constexpr ui::Ctl<ui::Canvas> quadrantCanvas{"quadrantCanvas"};
inline constexpr ui::Ctl<ui::Label> DataStringOne{"DataStringOne"};
inline constexpr ui::Ctl<ui::Label> DataStringTwo{"DataStringTwo"};
inline constexpr ui::Ctl<ui::PushButton> nextButton{"nextButton"};
inline constexpr ui::Ctl<ui::PushButton> previousButton{"previousButton"};
inline constexpr ui::Ctl<ui::PushButton> nextButton1{"nextButton1"};
inline constexpr ui::Ctl<ui::Label> Label21{"Label21"};
inline constexpr ui::Ctl<ui::Label> xnetText{"xnetText"};
inline constexpr ui::Ctl<ui::Label> ynetText{"ynetText"};
inline constexpr ui::Ctl<ui::Label> Label22{"Label22"};
inline constexpr ui::Ctl<ui::Label> resultantMagnitude{"resultantMagnitude"};
inline constexpr ui::Ctl<ui::Label> Label23{"Label23"};
inline constexpr ui::Ctl<ui::Label> resultantAngleOne{"resultantAngleOne"};
inline constexpr ui::Ctl<ui::Label> resultantAngleTwo{"resultantAngleTwo"};
inline constexpr ui::Ctl<ui::Canvas> resultCanvas1{"resultCanvas1"};
inline constexpr ui::Ctl<ui::Canvas> resultCanvas2{"resultCanvas2"};
inline constexpr ui::Ctl<ui::Label> Label24{"Label24"};
inline constexpr ui::Ctl<ui::Label> Label25{"Label25"};
inline constexpr ui::Ctl<ui::Label> anglefromOrigin{"anglefromOrigin"};
inline constexpr ui::Ctl<ui::Label> xnetStatic{"xnetStatic"};
inline constexpr ui::Ctl<ui::Label> ynetStatic{"ynetStatic"};
} // namespace vectorWindow_ctl

// The text a click on a quadrant picture answers with.
inline constexpr const char *kNotClickable =
    "No ... this is not a clickable item. Change the quadrant and angle reference using the buttons instead! :) ";

class vectorWindow : public ui::Window {
public:
    // ---- state: each row's quadrant, reference and entry mode; the list's
    // cells hold the typed texts
    VectorTable vectors;
    std::string quadrantName;        // picture of the current vector's quadrant
    std::string quadrantNameResult1; // the resultant's, horizontal reference
    std::string quadrantNameResult2; // the resultant's, vertical reference

    // The current vector's row, 0 to 23.
    int current() const;

    // ---- methods
    void vectorMethod();
    void quadrantMethod();

    // ---- window events
    void Event_Open() override;

    // ---- control events
    void vectorData_Change(ui::ListBox &l);
    bool vectorData_CellClick(ui::ListBox &l, int row, int col, int x, int y);
    void enterPopUp_Change(ui::PopupMenu &p);
    void quadrantControl_Action(ui::SegmentedControl &s, int index);
    void angleControl_Action(ui::SegmentedControl &s, int index);
    void magField_TextChange(ui::TextField &f);
    void angleField_TextChange(ui::TextField &f);
    void vectorNumPopup_Change(ui::PopupMenu &p);
    void nextButton_Action(ui::PushButton &b);
    void previousButton_Action(ui::PushButton &b);
    void nextButton1_Action(ui::PushButton &b);
    void quadrantCanvas_Paint(ui::Canvas &c, Graphics &g);
    void resultCanvas1_Paint(ui::Canvas &c, Graphics &g);
    void resultCanvas2_Paint(ui::Canvas &c, Graphics &g);
    bool quadrantCanvas_MouseDown(ui::Canvas &c, std::int64_t x, std::int64_t y);

    // ---- menu actions
    bool _PreviousVector_Action();
    bool _UntitledNextVector_Action();
    bool chooseQuadrant(int q);
    bool _NavigationChangeAngleReference_Action();
    bool _FileCloseWindow_Action();

    // The window's own menu bar, one for the whole run.
    static ui::MenuBar *vectorMenu();

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    // Stores a typed field text into the current row and recomputes.
    void fieldChanged(bool first);
    void showRow(int r);
    bool switching_ = false; // filling the fields for another vector
};

// The help window "More Info" shows.
namespace vectorHelp_ctl {
inline constexpr ui::Ctl<ui::Label> Label1{"Label1"};
inline constexpr ui::Ctl<ui::Shape> Rectangle1{ui::Kind::Rectangle, "Rectangle1"};
inline constexpr ui::Ctl<ui::Label> Label2{"Label2"};
inline constexpr ui::Ctl<ui::Label> Label3{"Label3"};
inline constexpr ui::Ctl<ui::Shape> Rectangle2{ui::Kind::Rectangle, "Rectangle2"};
inline constexpr ui::Ctl<ui::Label> Label4{"Label4"};
inline constexpr ui::Ctl<ui::Canvas> Canvas1{"Canvas1"};
inline constexpr ui::Ctl<ui::Label> Label5{"Label5"};
} // namespace vectorHelp_ctl

class vectorHelp : public ui::Window {
public:
    void Canvas1_Paint(ui::Canvas &c, Graphics &g);

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
};

// Registers the vector windows in the window registry.
void registerWindows();

} // namespace velmora::vectors
