#pragma once

// The visual vector adder "Vector Addition": vectors clicked onto a grid head
// to tail or all from the origin (at most 128), or typed into a table on the
// "Manual Input" tab, drawn with the candidate vector under the pointer and
// their overall vector.

#include "platform/graphics.h"
#include "platform/window.h"
#include "tools/vectors/engine/adder.h"
#include "tools/vectors/engine/grid_drawing.h"

#include <memory>

namespace velmora::vectors {

namespace ui = velmora::ui;

namespace oldvectorWindow_ctl {
inline constexpr ui::Ctl<ui::Shape> RoundRectangle1{ui::Kind::RoundRectangle, "RoundRectangle1"};
inline constexpr ui::Ctl<ui::Label> xtext{"xtext"};
inline constexpr ui::Ctl<ui::Label> ytext{"ytext"};
inline constexpr ui::Ctl<ui::Label> magnitudetext{"magnitudetext"};
inline constexpr ui::Ctl<ui::Label> vectorangle{"vectorangle"};
inline constexpr ui::Ctl<ui::PopupMenu> vectormethodtype{"vectormethodtype"};
inline constexpr ui::Ctl<ui::Canvas> vectorcanvas{"vectorcanvas"};
inline constexpr ui::Ctl<ui::PushButton> resetbutton{"resetbutton"};
inline constexpr ui::Ctl<ui::Label> StaticText1{"StaticText1"};
inline constexpr ui::Ctl<ui::TextField> unitlength{"unitlength"};
inline constexpr ui::Ctl<ui::Label> StaticText2{"StaticText2"};
inline constexpr ui::Ctl<ui::Label> StaticText3{"StaticText3"};
inline constexpr ui::Ctl<ui::PushButton> PushButton1{"PushButton1"};
inline constexpr ui::Ctl<ui::PagePanel> TabPanel1{ui::Kind::TabPanel, "TabPanel1"};
inline constexpr ui::Ctl<ui::ListBox> vectorlistbox{"vectorlistbox"};
inline constexpr ui::Ctl<ui::ListBox> overalvectorlistbox{"overalvectorlistbox"};
inline constexpr ui::Ctl<ui::Label> StaticText5{"StaticText5"};
inline constexpr ui::Ctl<ui::Label> StaticText4{"StaticText4"};
inline constexpr ui::Ctl<ui::ListBox> vectorlistbox2{"vectorlistbox2"};
inline constexpr ui::Ctl<ui::Label> StaticText6{"StaticText6"};
inline constexpr ui::Ctl<ui::CheckBox> secondaryaxes{"secondaryaxes"};
inline constexpr ui::Ctl<ui::CheckBox> gridlines{"gridlines"};
inline constexpr ui::Ctl<ui::CheckBox> showbigred{"showbigred"};
inline constexpr ui::Ctl<ui::Shape> Rectangle1{ui::Kind::Rectangle, "Rectangle1"};
inline constexpr ui::Ctl<ui::CheckBox> ShowVectorNumber{"ShowVectorNumber"};
inline constexpr ui::Ctl<ui::Label> StaticText7{"StaticText7"};
inline constexpr ui::Ctl<ui::ListBox> overalvectorlistbox1{"overalvectorlistbox1"};
inline constexpr ui::Ctl<ui::Label> StaticText8{"StaticText8"};
inline constexpr ui::Ctl<ui::Label> StaticText9{"StaticText9"};
inline constexpr ui::Ctl<ui::Label> StaticText10{"StaticText10"};
inline constexpr ui::Ctl<ui::PopupMenu> PopupMenu1{"PopupMenu1"};
inline constexpr ui::Ctl<ui::PushButton> BevelButton1{ui::Kind::BevelButton, "BevelButton1"};
inline constexpr ui::Ctl<ui::PushButton> BevelButton2{ui::Kind::BevelButton, "BevelButton2"};
inline constexpr ui::Ctl<ui::PushButton> PushButton2{"PushButton2"};
} // namespace oldvectorWindow_ctl

class oldvectorWindow : public ui::Window {
public:
    GridState state;
    // The grid and the listed vectors, drawn; the pointer's layer is drawn
    // over it at each paint. The lists keep their storage between moves.
    PicturePtr vectorPicture;
    draw::DrawList backgroundList, nextBackground, foregroundList;

    void vectormethod();
    void calculateoverallvector();
    void Event_Open() override;

    // ---- control events
    void vectormethodtype_Change(ui::PopupMenu &p);
    bool vectorcanvas_MouseDown(ui::Canvas &c, std::int64_t x, std::int64_t y);
    void vectorcanvas_MouseMove(ui::Canvas &c, std::int64_t x, std::int64_t y);
    void vectorcanvas_Paint(ui::Canvas &c, Graphics &g);
    void resetbutton_Action(ui::PushButton &b);
    void unitlength_TextChange(ui::TextField &f);
    void PushButton1_Action(ui::PushButton &b);
    bool vectorlistbox2_CellClick(ui::ListBox &l, int row, int col, int x, int y);
    void vectorlistbox2_CellTextChange(ui::ListBox &l, int row, int col);
    void option_Action(ui::CheckBox &c);
    void BevelButton1_Action(ui::PushButton &b);
    void BevelButton2_Action(ui::PushButton &b);
    bool _FileCloseWindow_Action();

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    // The unit length as typed into "Each Gridline Represents", and as the
    // window keeps it, in single: what lays the vectors out and reads them
    // back takes the first, so that it can count how far single moved it.
    double typedUnit() const;
    float unit() const;
    void showReadout(const PointerReadout &r);
    // Lays every vector out afresh from its row at the unit and by the method
    // in force, and redraws.
    void layOutAfresh();
    Method method() const;
};

} // namespace velmora::vectors
