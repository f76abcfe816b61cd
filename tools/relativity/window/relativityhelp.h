#pragma once

// The relativity help window "ZudiduvezaviRI Help": three pages of text and
// figures ("The Light Clock", "Lorentz Transformations", "More Equations")
// under a dark blue header that names the page shown, with Back and Next
// buttons on every page. Opened by the relativity window's "More Info".

#include "platform/window.h"

namespace velmora::relativity {

namespace ui = velmora::ui;

// The window's controls, each declared once, in the order they are built.
namespace relativityhelp_ctl {
inline constexpr ui::Ctl<ui::PagePanel> PagePanel1{"PagePanel1"};
inline constexpr ui::Ctl<ui::Shape> Rectangle1{ui::Kind::Rectangle, "Rectangle1"};
inline constexpr ui::Ctl<ui::Shape> Rectangle2{ui::Kind::Rectangle, "Rectangle2"};
inline constexpr ui::Ctl<ui::Shape> Rectangle3{ui::Kind::Rectangle, "Rectangle3"};
inline constexpr ui::Ctl<ui::Shape> Rectangle4{ui::Kind::Rectangle, "Rectangle4"};
inline constexpr ui::Ctl<ui::Shape> Rectangle5{ui::Kind::Rectangle, "Rectangle5"};
inline constexpr ui::Ctl<ui::Shape> Oval1{ui::Kind::Oval, "Oval1"};
inline constexpr ui::Ctl<ui::Label> StaticText1{"StaticText1"};
inline constexpr ui::Ctl<ui::Label> StaticText2{"StaticText2"};
inline constexpr ui::Ctl<ui::Shape> Rectangle6{ui::Kind::Rectangle, "Rectangle6"};
inline constexpr ui::Ctl<ui::Shape> Rectangle7{ui::Kind::Rectangle, "Rectangle7"};
inline constexpr ui::Ctl<ui::Shape> Rectangle8{ui::Kind::Rectangle, "Rectangle8"};
inline constexpr ui::Ctl<ui::Shape> Rectangle9{ui::Kind::Rectangle, "Rectangle9"};
inline constexpr ui::Ctl<ui::Shape> Rectangle10{ui::Kind::Rectangle, "Rectangle10"};
inline constexpr ui::Ctl<ui::Shape> Rectangle11{ui::Kind::Rectangle, "Rectangle11"};
inline constexpr ui::Ctl<ui::Line> Line14{"Line14"};
inline constexpr ui::Ctl<ui::Shape> Rectangle12{ui::Kind::Rectangle, "Rectangle12"};
inline constexpr ui::Ctl<ui::Shape> Rectangle13{ui::Kind::Rectangle, "Rectangle13"};
inline constexpr ui::Ctl<ui::Shape> Rectangle14{ui::Kind::Rectangle, "Rectangle14"};
inline constexpr ui::Ctl<ui::Shape> Rectangle15{ui::Kind::Rectangle, "Rectangle15"};
inline constexpr ui::Ctl<ui::Shape> Rectangle16{ui::Kind::Rectangle, "Rectangle16"};
inline constexpr ui::Ctl<ui::Shape> Rectangle17{ui::Kind::Rectangle, "Rectangle17"};
inline constexpr ui::Ctl<ui::Shape> Rectangle18{ui::Kind::Rectangle, "Rectangle18"};
inline constexpr ui::Ctl<ui::Shape> Rectangle19{ui::Kind::Rectangle, "Rectangle19"};
inline constexpr ui::Ctl<ui::Shape> Rectangle20{ui::Kind::Rectangle, "Rectangle20"};
inline constexpr ui::Ctl<ui::Label> StaticText3{"StaticText3"};
inline constexpr ui::Ctl<ui::Label> StaticText4{"StaticText4"};
inline constexpr ui::Ctl<ui::Label> StaticText5{"StaticText5"};
inline constexpr ui::Ctl<ui::Label> StaticText6{"StaticText6"};
inline constexpr ui::Ctl<ui::Label> StaticText7{"StaticText7"};
inline constexpr ui::Ctl<ui::Label> StaticText8{"StaticText8"};
inline constexpr ui::Ctl<ui::Label> StaticText9{"StaticText9"};
inline constexpr ui::Ctl<ui::Label> StaticText10{"StaticText10"};
inline constexpr ui::Ctl<ui::Label> StaticText11{"StaticText11"};
inline constexpr ui::Ctl<ui::Label> StaticText12{"StaticText12"};
inline constexpr ui::Ctl<ui::Label> StaticText14{"StaticText14"};
inline constexpr ui::Ctl<ui::Label> StaticText15{"StaticText15"};
inline constexpr ui::Ctl<ui::Label> StaticText16{"StaticText16"};
inline constexpr ui::Ctl<ui::Label> StaticText13{"StaticText13"};
inline constexpr ui::Ctl<ui::Label> StaticText17{"StaticText17"};
inline constexpr ui::Ctl<ui::PushButton> PushButton1{"PushButton1"};
inline constexpr ui::Ctl<ui::Label> StaticText19{"StaticText19"};
inline constexpr ui::Ctl<ui::Label> StaticText20{"StaticText20"};
inline constexpr ui::Ctl<ui::Label> StaticText21{"StaticText21"};
inline constexpr ui::Ctl<ui::Label> StaticText22{"StaticText22"};
inline constexpr ui::Ctl<ui::Label> StaticText23{"StaticText23"};
inline constexpr ui::Ctl<ui::Label> StaticText24{"StaticText24"};
inline constexpr ui::Ctl<ui::Label> StaticText25{"StaticText25"};
inline constexpr ui::Ctl<ui::Label> StaticText26{"StaticText26"};
inline constexpr ui::Ctl<ui::Label> StaticText27{"StaticText27"};
inline constexpr ui::Ctl<ui::Label> StaticText28{"StaticText28"};
inline constexpr ui::Ctl<ui::Label> StaticText29{"StaticText29"};
inline constexpr ui::Ctl<ui::Label> StaticText30{"StaticText30"};
inline constexpr ui::Ctl<ui::Label> StaticText31{"StaticText31"};
inline constexpr ui::Ctl<ui::Label> StaticText32{"StaticText32"};
inline constexpr ui::Ctl<ui::Label> StaticText33{"StaticText33"};
inline constexpr ui::Ctl<ui::Label> StaticText34{"StaticText34"};
inline constexpr ui::Ctl<ui::Label> StaticText35{"StaticText35"};
inline constexpr ui::Ctl<ui::Label> StaticText36{"StaticText36"};
inline constexpr ui::Ctl<ui::PushButton> PushButton3{"PushButton3"};
inline constexpr ui::Ctl<ui::PushButton> PushButton5{"PushButton5"};
inline constexpr ui::Ctl<ui::Label> StaticText37{"StaticText37"};
inline constexpr ui::Ctl<ui::Label> StaticText38{"StaticText38"};
inline constexpr ui::Ctl<ui::Label> StaticText39{"StaticText39"};
inline constexpr ui::Ctl<ui::Label> StaticText40{"StaticText40"};
inline constexpr ui::Ctl<ui::Label> StaticText41{"StaticText41"};
inline constexpr ui::Ctl<ui::Label> StaticText42{"StaticText42"};
inline constexpr ui::Ctl<ui::Label> StaticText43{"StaticText43"};
inline constexpr ui::Ctl<ui::Label> StaticText44{"StaticText44"};
inline constexpr ui::Ctl<ui::PushButton> PushButton6{"PushButton6"};
inline constexpr ui::Ctl<ui::PushButton> PushButton8{"PushButton8"};
inline constexpr ui::Ctl<ui::PushButton> PushButton9{"PushButton9"};
inline constexpr ui::Ctl<ui::Label> StaticText45{"StaticText45"};
inline constexpr ui::Ctl<ui::Label> StaticText18{"StaticText18"};
inline constexpr ui::Ctl<ui::Label> StaticText46{"StaticText46"};
inline constexpr ui::Ctl<ui::Line> Line2{"Line2"};
inline constexpr ui::Ctl<ui::Line> Line4{"Line4"};
inline constexpr ui::Ctl<ui::Line> Line3{"Line3"};
inline constexpr ui::Ctl<ui::Line> Line1{"Line1"};
inline constexpr ui::Ctl<ui::Line> Line6{"Line6"};
inline constexpr ui::Ctl<ui::Line> Line8{"Line8"};
inline constexpr ui::Ctl<ui::Line> Line7{"Line7"};
inline constexpr ui::Ctl<ui::Line> Line5{"Line5"};
inline constexpr ui::Ctl<ui::Line> Line10{"Line10"};
inline constexpr ui::Ctl<ui::Line> Line11{"Line11"};
inline constexpr ui::Ctl<ui::Line> Line13{"Line13"};
inline constexpr ui::Ctl<ui::Line> Line9{"Line9"};
inline constexpr ui::Ctl<ui::Line> Line12{"Line12"};
inline constexpr ui::Ctl<ui::Line> Line15{"Line15"};
inline constexpr ui::Ctl<ui::Line> Line16{"Line16"};
inline constexpr ui::Ctl<ui::Line> Line17{"Line17"};
inline constexpr ui::Ctl<ui::Line> Line18{"Line18"};
inline constexpr ui::Ctl<ui::Line> Line19{"Line19"};
inline constexpr ui::Ctl<ui::Shape> Rectangle21{ui::Kind::Rectangle, "Rectangle21"};
inline constexpr ui::Ctl<ui::Label> StaticText47{"StaticText47"};
} // namespace relativityhelp_ctl

class relativityhelp : public ui::Window {
public:
    // Page names as the header shows them, by page (0 to 2).
    static constexpr const char *kPageNames[3] = {"The Light Clock", "Lorentz Transformations", "More Equations"};

    // ---- control events (public so tests can raise them directly)
    void PushButton1_Action(ui::PushButton &b); // page 1 "Next", page 3 "Back": to page 2
    void PushButton3_Action(ui::PushButton &b); // page 2 "Next": to page 3
    void PushButton5_Action(ui::PushButton &b); // page 2 "Back": to page 1
    bool _FileCloseWindow_Action();

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    void showPage(int page);
};

} // namespace velmora::relativity
