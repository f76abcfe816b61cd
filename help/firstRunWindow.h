#pragma once

// The first-run tour: five pages introducing the formula solver, each passed
// only after "Got it!" is ticked. Shown on the program's first start and from
// the Help menu; every activation starts it again at its first page.

#include "platform/controls.h"
#include "platform/window.h"

namespace velmora::help {

namespace ui = velmora::ui;

namespace firstRunWindow_ctl {
inline constexpr ui::Ctl<ui::PushButton> PushButton1{"PushButton1"};
inline constexpr ui::Ctl<ui::PagePanel> PagePanel1{"PagePanel1"};
inline constexpr ui::Ctl<ui::Label> Label2{"Label2"};
inline constexpr ui::Ctl<ui::Label> Label4{"Label4"};
inline constexpr ui::Ctl<ui::Label> Label6{"Label6"};
inline constexpr ui::Ctl<ui::Shape> Oval1{ui::Kind::Oval, "Oval1"};
inline constexpr ui::Ctl<ui::Shape> RoundRectangle1{ui::Kind::RoundRectangle, "RoundRectangle1"};
inline constexpr ui::Ctl<ui::Label> Label1{"Label1"};
inline constexpr ui::Ctl<ui::Shape> RoundRectangle2{ui::Kind::RoundRectangle, "RoundRectangle2"};
inline constexpr ui::Ctl<ui::Label> Label9{"Label9"};
inline constexpr ui::Ctl<ui::Shape> RoundRectangle3{ui::Kind::RoundRectangle, "RoundRectangle3"};
inline constexpr ui::Ctl<ui::Label> Label10{"Label10"};
inline constexpr ui::Ctl<ui::Shape> RoundRectangle4{ui::Kind::RoundRectangle, "RoundRectangle4"};
inline constexpr ui::Ctl<ui::Label> Label11{"Label11"};
inline constexpr ui::Ctl<ui::Shape> RoundRectangle5{ui::Kind::RoundRectangle, "RoundRectangle5"};
inline constexpr ui::Ctl<ui::Label> Label13{"Label13"};
inline constexpr ui::Ctl<ui::Label> Label12{"Label12"};
inline constexpr ui::Ctl<ui::Label> Label7{"Label7"};
inline constexpr ui::Ctl<ui::Shape> Oval2{ui::Kind::Oval, "Oval2"};
inline constexpr ui::Ctl<ui::PushButton> PushButton2{"PushButton2"};
inline constexpr ui::Ctl<ui::CheckBox> CheckBox1{"CheckBox1"};
} // namespace firstRunWindow_ctl

// The prompts when "Got it!" is not ticked.
inline constexpr const char *kTickBeforeNext = "Click the 'Got it' checkbox before clicking the next button.";
inline constexpr const char *kTickBeforeClose = "Click the 'Got it' checkbox before clicking the close button.";

class firstRunWindow : public ui::Window {
public:
    void PushButton1_Action(ui::PushButton &b);
    void PushButton2_Action(ui::PushButton &b);
    void Event_Open() override;
    void Event_Activate() override;
    void Event_Deactivate() override;

    // True while the tour's own prompt is on the screen. The activation that
    // follows closing it must not throw the user back to the first page.
    bool promptShowing = false;

private:
    bool skipNextActivate_ = false;
    void prompt(const char *text);

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
};

} // namespace velmora::help
