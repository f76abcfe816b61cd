#pragma once

// The relativity window "ZudiduvezaviRI": three reference planes, each a
// velocity (units of c, as an outside observer measures it), a rest length, a
// rest mass and a proper time; Calculate fills six boxes with what each plane
// observes of each other plane. "Show Converters" widens the window to reveal
// two speed converters; "More Info" opens the explanatory help window.

#include "platform/window.h"

namespace velmora::relativity {

namespace ui = velmora::ui;

// The window's controls, each declared once.
namespace relativitywindow_ctl {
inline constexpr ui::Ctl<ui::Placard> Placard1{"Placard1"};
inline constexpr ui::Ctl<ui::PushButton> PushButton1{"PushButton1"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox4{"GroupBox4"};
inline constexpr ui::Ctl<ui::TextField> msc{"msc"};
inline constexpr ui::Ctl<ui::Label> StaticText3{"StaticText3"};
inline constexpr ui::Ctl<ui::Label> StaticText20{"StaticText20"};
inline constexpr ui::Ctl<ui::TextField> cdisplay{"cdisplay"};
inline constexpr ui::Ctl<ui::Label> StaticText21{"StaticText21"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox5{"GroupBox5"};
inline constexpr ui::Ctl<ui::Label> StaticText30{"StaticText30"};
inline constexpr ui::Ctl<ui::TextField> msdisplay{"msdisplay"};
inline constexpr ui::Ctl<ui::Label> StaticText1{"StaticText1"};
inline constexpr ui::Ctl<ui::TextField> cms{"cms"};
inline constexpr ui::Ctl<ui::Label> StaticText32{"StaticText32"};
inline constexpr ui::Ctl<ui::PushButton> PushButton2{"PushButton2"};
inline constexpr ui::Ctl<ui::PushButton> PushButton3{"PushButton3"};
inline constexpr ui::Ctl<ui::PagePanel> PagePanel2{"PagePanel2"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox9{"GroupBox9"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox6{"GroupBox6"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox10{"GroupBox10"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox7{"GroupBox7"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox11{"GroupBox11"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox8{"GroupBox8"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox1{"GroupBox1"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox2{"GroupBox2"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox3{"GroupBox3"};
inline constexpr ui::Ctl<ui::Label> p1p2v1{"p1p2v1"};
inline constexpr ui::Ctl<ui::Label> p1p2L1{"p1p2L1"};
inline constexpr ui::Ctl<ui::Label> p1p2m1{"p1p2m1"};
inline constexpr ui::Ctl<ui::Label> p1p2t1{"p1p2t1"};
inline constexpr ui::Ctl<ui::Label> p2p1v1{"p2p1v1"};
inline constexpr ui::Ctl<ui::Label> p2p1L1{"p2p1L1"};
inline constexpr ui::Ctl<ui::Label> p2p1m1{"p2p1m1"};
inline constexpr ui::Ctl<ui::Label> p2p1t1{"p2p1t1"};
inline constexpr ui::Ctl<ui::Label> p1p3v1{"p1p3v1"};
inline constexpr ui::Ctl<ui::Label> p1p3l1{"p1p3l1"};
inline constexpr ui::Ctl<ui::Label> p1p3m1{"p1p3m1"};
inline constexpr ui::Ctl<ui::Label> p1p3t1{"p1p3t1"};
inline constexpr ui::Ctl<ui::Label> bp3p1v1{"bp3p1v1"};
inline constexpr ui::Ctl<ui::Label> bp3p1l1{"bp3p1l1"};
inline constexpr ui::Ctl<ui::Label> bp3p1m1{"bp3p1m1"};
inline constexpr ui::Ctl<ui::Label> bp3p1t1{"bp3p1t1"};
inline constexpr ui::Ctl<ui::Label> bp2p3v1{"bp2p3v1"};
inline constexpr ui::Ctl<ui::Label> bp2p3l1{"bp2p3l1"};
inline constexpr ui::Ctl<ui::Label> bp2p3m1{"bp2p3m1"};
inline constexpr ui::Ctl<ui::Label> bp2p3t1{"bp2p3t1"};
inline constexpr ui::Ctl<ui::Label> bp3p2v1{"bp3p2v1"};
inline constexpr ui::Ctl<ui::Label> bp3p2l1{"bp3p2l1"};
inline constexpr ui::Ctl<ui::Label> bp3p2m1{"bp3p2m1"};
inline constexpr ui::Ctl<ui::Label> bp3p2t1{"bp3p2t1"};
inline constexpr ui::Ctl<ui::TextField> p1velocity{"p1velocity"};
inline constexpr ui::Ctl<ui::TextField> p1lenght{"p1lenght"};
inline constexpr ui::Ctl<ui::TextField> p1mass{"p1mass"};
inline constexpr ui::Ctl<ui::TextField> p1time{"p1time"};
inline constexpr ui::Ctl<ui::TextField> p2velocity{"p2velocity"};
inline constexpr ui::Ctl<ui::TextField> p2lenght{"p2lenght"};
inline constexpr ui::Ctl<ui::TextField> p2mass{"p2mass"};
inline constexpr ui::Ctl<ui::TextField> p2time{"p2time"};
inline constexpr ui::Ctl<ui::TextField> p3velocity{"p3velocity"};
inline constexpr ui::Ctl<ui::TextField> p3lenght{"p3lenght"};
inline constexpr ui::Ctl<ui::TextField> p3mass{"p3mass"};
inline constexpr ui::Ctl<ui::TextField> p3time{"p3time"};
inline constexpr ui::Ctl<ui::Label> StaticText4{"StaticText4"};
inline constexpr ui::Ctl<ui::Label> StaticText5{"StaticText5"};
inline constexpr ui::Ctl<ui::Label> StaticText6{"StaticText6"};
inline constexpr ui::Ctl<ui::Label> StaticText7{"StaticText7"};
inline constexpr ui::Ctl<ui::Label> StaticText8{"StaticText8"};
inline constexpr ui::Ctl<ui::Label> StaticText9{"StaticText9"};
inline constexpr ui::Ctl<ui::Label> StaticText10{"StaticText10"};
inline constexpr ui::Ctl<ui::Label> StaticText11{"StaticText11"};
inline constexpr ui::Ctl<ui::Label> StaticText12{"StaticText12"};
inline constexpr ui::Ctl<ui::Label> StaticText13{"StaticText13"};
inline constexpr ui::Ctl<ui::Label> StaticText14{"StaticText14"};
inline constexpr ui::Ctl<ui::Label> StaticText15{"StaticText15"};
inline constexpr ui::Ctl<ui::Label> StaticText16{"StaticText16"};
inline constexpr ui::Ctl<ui::Label> StaticText17{"StaticText17"};
inline constexpr ui::Ctl<ui::Label> StaticText18{"StaticText18"};
inline constexpr ui::Ctl<ui::Label> StaticText19{"StaticText19"};
inline constexpr ui::Ctl<ui::Label> StaticText22{"StaticText22"};
inline constexpr ui::Ctl<ui::Label> StaticText23{"StaticText23"};
inline constexpr ui::Ctl<ui::Label> StaticText24{"StaticText24"};
inline constexpr ui::Ctl<ui::Label> StaticText25{"StaticText25"};
inline constexpr ui::Ctl<ui::Label> StaticText26{"StaticText26"};
inline constexpr ui::Ctl<ui::Label> StaticText27{"StaticText27"};
inline constexpr ui::Ctl<ui::Label> StaticText28{"StaticText28"};
inline constexpr ui::Ctl<ui::Label> StaticText29{"StaticText29"};
inline constexpr ui::Ctl<ui::Label> StaticText2{"StaticText2"};
} // namespace relativitywindow_ctl

class relativitywindow : public ui::Window {
public:
    // Widths of the window with the converters hidden and shown.
    static constexpr int kNarrow = 644;
    static constexpr int kWide = 886;

    // ---- control events (public so tests can raise them directly)
    void PushButton1_Action(ui::PushButton &b);
    void msc_TextChange(ui::TextField &f);
    void cms_TextChange(ui::TextField &f);
    void PushButton2_Action(ui::PushButton &b);
    void PushButton3_Action(ui::PushButton &b);
    bool _FileCloseWindow_Action();

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;
};

// Registers "relativitywindow" and its help window "relativityhelp".
void registerWindows();

} // namespace velmora::relativity
