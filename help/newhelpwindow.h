#pragma once

// The help browser: a striped list of topics on the left; to its right a dark
// blue band naming the chosen topic above a page panel with one page per
// topic. Pages 0 to 4 explain the program in general (the welcome page
// carries the logo); pages 5 to 21 each show one tool's icon above a short
// text about that tool. Choosing a topic is the window's only action besides
// a click on the logo.

#include "platform/canvas.h"
#include "platform/control_listbox.h"
#include "platform/controls.h"
#include "platform/window.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace velmora::help {

namespace ui = velmora::ui;

namespace newhelpwindow_ctl {
// Outside the pages.
inline constexpr ui::Ctl<ui::Shape> Rectangle1{ui::Kind::Rectangle, "Rectangle1"};
inline constexpr ui::Ctl<ui::Label> HeaderLabel{"HeaderLabel"};
inline constexpr ui::Ctl<ui::ListBox> Listbox1{"Listbox1"};
inline constexpr ui::Ctl<ui::PagePanel> PagePanel1{"PagePanel1"};
// Pages 0 to 4.
inline constexpr ui::Ctl<ui::Label> Label1{"Label1"};
inline constexpr ui::Ctl<ui::Label> Label2{"Label2"};
inline constexpr ui::Ctl<ui::Shape> Oval1{ui::Kind::Oval, "Oval1"};
inline constexpr ui::Ctl<ui::Shape> Oval2{ui::Kind::Oval, "Oval2"};
inline constexpr ui::Ctl<ui::Shape> Oval3{ui::Kind::Oval, "Oval3"};
inline constexpr ui::Ctl<ui::Label> Label3{"Label3"};
inline constexpr ui::Ctl<ui::Label> Label4{"Label4"};
inline constexpr ui::Ctl<ui::Label> Label5{"Label5"};
inline constexpr ui::Ctl<ui::Canvas> Canvas1{"Canvas1"};
// The tool pages' texts, pages 5 to 21.
inline constexpr ui::Ctl<ui::Label> StaticText32{"StaticText32"};
inline constexpr ui::Ctl<ui::Label> Label01{"Label01"};
inline constexpr ui::Ctl<ui::Label> Label02{"Label02"};
inline constexpr ui::Ctl<ui::Label> Label03{"Label03"};
inline constexpr ui::Ctl<ui::Label> Label04{"Label04"};
inline constexpr ui::Ctl<ui::Label> Label05{"Label05"};
inline constexpr ui::Ctl<ui::Label> Label06{"Label06"};
inline constexpr ui::Ctl<ui::Label> Label07{"Label07"};
inline constexpr ui::Ctl<ui::Label> Label08{"Label08"};
inline constexpr ui::Ctl<ui::Label> Label09{"Label09"};
inline constexpr ui::Ctl<ui::Label> Label10{"Label10"};
inline constexpr ui::Ctl<ui::Label> Label12{"Label12"};
inline constexpr ui::Ctl<ui::Label> Label13{"Label13"};
inline constexpr ui::Ctl<ui::Label> Label14{"Label14"};
inline constexpr ui::Ctl<ui::Label> Label15{"Label15"};
inline constexpr ui::Ctl<ui::Label> Label16{"Label16"};
inline constexpr ui::Ctl<ui::Label> Label17{"Label17"};
// The tool pages' icons, pages 5 to 21.
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas{"ImageCanvas"};
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas1{"ImageCanvas1"};
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas2{"ImageCanvas2"};
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas3{"ImageCanvas3"};
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas4{"ImageCanvas4"};
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas5{"ImageCanvas5"};
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas6{"ImageCanvas6"};
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas7{"ImageCanvas7"};
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas8{"ImageCanvas8"};
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas9{"ImageCanvas9"};
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas10{"ImageCanvas10"};
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas11{"ImageCanvas11"};
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas12{"ImageCanvas12"};
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas13{"ImageCanvas13"};
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas14{"ImageCanvas14"};
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas15{"ImageCanvas15"};
inline constexpr ui::Ctl<ui::Canvas> ImageCanvas16{"ImageCanvas16"};
} // namespace newhelpwindow_ctl

// The topic list's rows; row n shows page n.
inline constexpr int kTopicCount = 22;
extern const std::array<const char *, kTopicCount> kTopics;

// One tool page: its icon canvas, the picture that canvas draws, and its text.
struct ToolPage {
    int page;
    ui::Ctl<ui::Canvas> icon;
    const char *picture;
    ui::Ctl<ui::Label> text;
};
inline constexpr int kFirstToolPage = 5;
extern const std::array<ToolPage, kTopicCount - kFirstToolPage> kToolPages;

class newhelpwindow : public ui::Window {
public:
    void Listbox1_Open(ui::Control &c);
    void Listbox1_Change(ui::ListBox &list);
    void Canvas1_Paint(ui::Canvas &c, Graphics &g);
    bool Canvas1_MouseDown(ui::Canvas &c, std::int64_t x, std::int64_t y);
    bool _FileCloseWindow_Action();

    // The dots of the page on solving for a variable, set at the start of
    // their notation lines wherever the text wraps.
    void placeDots();

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void CreateControls() override;
    void AddMenuHandlers() override;
    void Event_Open() override;
    void Event_Resized() override;

private:
    void _CreateControls0();
    void _CreateControls1();
};

} // namespace velmora::help
