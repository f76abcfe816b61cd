#pragma once

// The controls of the thermodynamics window and of its contact-area dialog,
// each declared once as a typed handle.

#include "platform/handle.h"

namespace velmora::thermo {

namespace Thermowindow_ctl {
namespace ui = velmora::ui;
// ---- result side: the tab panel, its graph page and its table page
inline constexpr ui::Ctl<ui::PagePanel> TabPanel1{ui::Kind::TabPanel, "TabPanel1"};
inline constexpr ui::Ctl<ui::PopupMenu> PopupMenu6{"PopupMenu6"};
inline constexpr ui::Ctl<ui::PushButton> BevelButton4{ui::Kind::BevelButton, "BevelButton4"};
inline constexpr ui::Ctl<ui::PushButton> BevelButton3{ui::Kind::BevelButton, "BevelButton3"};
inline constexpr ui::Ctl<ui::Canvas> Canvas2{"Canvas2"};
inline constexpr ui::Ctl<ui::Label> StaticText28{"StaticText28"};
inline constexpr ui::Ctl<ui::Label> StaticText27{"StaticText27"};
inline constexpr ui::Ctl<ui::Label> StaticText26{"StaticText26"};
inline constexpr ui::Ctl<ui::Label> StaticText80{"StaticText80"};
inline constexpr ui::Ctl<ui::TextField> EditField2{"EditField2"};
inline constexpr ui::Ctl<ui::Label> StaticText81{"StaticText81"};
inline constexpr ui::Ctl<ui::Label> StaticText32{"StaticText32"};
inline constexpr ui::Ctl<ui::Label> StaticText33{"StaticText33"};
inline constexpr ui::Ctl<ui::Slider> Slider1{"Slider1"};
inline constexpr ui::Ctl<ui::ListBox> ListBox1{"ListBox1"};
inline constexpr ui::Ctl<ui::Label> StaticText31{"StaticText31"};
// beside Stop and Start, on both tabs: why a run ended before the temperatures met
inline constexpr ui::Ctl<ui::Label> runNote{"runNote"};

// ---- set-up side
inline constexpr ui::Ctl<ui::PagePanel> PagePanel1{"PagePanel1"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox1{"GroupBox1"};
inline constexpr ui::Ctl<ui::PopupMenu> PopupMenu5{"PopupMenu5"};
inline constexpr ui::Ctl<ui::PushButton> BevelButton2{ui::Kind::BevelButton, "BevelButton2"};
inline constexpr ui::Ctl<ui::PushButton> BevelButton1{ui::Kind::BevelButton, "BevelButton1"};
inline constexpr ui::Ctl<ui::Shape> RoundRectangle1{ui::Kind::RoundRectangle, "RoundRectangle1"};
inline constexpr ui::Ctl<ui::Label> bath2{"bath2"};
inline constexpr ui::Ctl<ui::Shape> RoundRectangle2{ui::Kind::RoundRectangle, "RoundRectangle2"};
inline constexpr ui::Ctl<ui::Label> bath1{"bath1"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox3{"GroupBox3"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox4{"GroupBox4"};

// System A
inline constexpr ui::Ctl<ui::Label> StaticText4{"StaticText4"};
inline constexpr ui::Ctl<ui::PopupMenu> PopupMenu2{"PopupMenu2"};
inline constexpr ui::Ctl<ui::CheckBox> varcheck1{"varcheck1"};
inline constexpr ui::Ctl<ui::Label> StaticText2{"StaticText2"};
inline constexpr ui::Ctl<ui::TextField> systemtemp{"systemtemp"};
inline constexpr ui::Ctl<ui::Label> StaticText3{"StaticText3"};
inline constexpr ui::Ctl<ui::Label> StaticText5{"StaticText5"};
inline constexpr ui::Ctl<ui::TextField> systemvolume{"systemvolume"};
inline constexpr ui::Ctl<ui::Label> StaticText6{"StaticText6"};
inline constexpr ui::Ctl<ui::Label> StaticText24{"StaticText24"};
inline constexpr ui::Ctl<ui::TextField> capacitanceA1{"capacitanceA1"};
inline constexpr ui::Ctl<ui::Label> StaticText41{"StaticText41"};
inline constexpr ui::Ctl<ui::Label> StaticText55{"StaticText55"};
inline constexpr ui::Ctl<ui::TextField> meltspecificA{"meltspecificA"};
inline constexpr ui::Ctl<ui::Label> StaticText58{"StaticText58"};
inline constexpr ui::Ctl<ui::Label> StaticText47{"StaticText47"};
inline constexpr ui::Ctl<ui::TextField> capacitanceA2{"capacitanceA2"};
inline constexpr ui::Ctl<ui::Label> StaticText69{"StaticText69"};
inline constexpr ui::Ctl<ui::Label> StaticText56{"StaticText56"};
inline constexpr ui::Ctl<ui::TextField> solidspecificA{"solidspecificA"};
inline constexpr ui::Ctl<ui::Label> StaticText53{"StaticText53"};
inline constexpr ui::Ctl<ui::Label> StaticText51{"StaticText51"};
inline constexpr ui::Ctl<ui::TextField> capacitanceA3{"capacitanceA3"};
inline constexpr ui::Ctl<ui::Label> StaticText49{"StaticText49"};
inline constexpr ui::Ctl<ui::Label> StaticText25{"StaticText25"};
inline constexpr ui::Ctl<ui::TextField> resistance1{"resistance1"};
inline constexpr ui::Ctl<ui::Label> StaticText57{"StaticText57"};
inline constexpr ui::Ctl<ui::Label> StaticText67{"StaticText67"};
inline constexpr ui::Ctl<ui::TextField> vapor1{"vapor1"};
inline constexpr ui::Ctl<ui::Label> StaticText77{"StaticText77"};
inline constexpr ui::Ctl<ui::TextField> melt1{"melt1"};
inline constexpr ui::Ctl<ui::Label> StaticText74{"StaticText74"};

// System B
inline constexpr ui::Ctl<ui::Label> StaticText11{"StaticText11"};
inline constexpr ui::Ctl<ui::PopupMenu> PopupMenu3{"PopupMenu3"};
inline constexpr ui::Ctl<ui::CheckBox> varcheck2{"varcheck2"};
inline constexpr ui::Ctl<ui::Label> StaticText62{"StaticText62"};
inline constexpr ui::Ctl<ui::TextField> bathtemp{"bathtemp"};
inline constexpr ui::Ctl<ui::Label> StaticText73{"StaticText73"};
inline constexpr ui::Ctl<ui::Label> StaticText59{"StaticText59"};
inline constexpr ui::Ctl<ui::TextField> bathvolume{"bathvolume"};
inline constexpr ui::Ctl<ui::Label> StaticText65{"StaticText65"};
inline constexpr ui::Ctl<ui::Label> StaticText60{"StaticText60"};
inline constexpr ui::Ctl<ui::TextField> capacitanceB1{"capacitanceB1"};
inline constexpr ui::Ctl<ui::Label> StaticText42{"StaticText42"};
inline constexpr ui::Ctl<ui::Label> StaticText63{"StaticText63"};
inline constexpr ui::Ctl<ui::TextField> meltspecificB{"meltspecificB"};
inline constexpr ui::Ctl<ui::Label> StaticText71{"StaticText71"};
inline constexpr ui::Ctl<ui::Label> StaticText48{"StaticText48"};
inline constexpr ui::Ctl<ui::TextField> capacitanceB2{"capacitanceB2"};
inline constexpr ui::Ctl<ui::Label> StaticText72{"StaticText72"};
inline constexpr ui::Ctl<ui::Label> StaticText64{"StaticText64"};
inline constexpr ui::Ctl<ui::TextField> solidspecificB{"solidspecificB"};
inline constexpr ui::Ctl<ui::Label> StaticText54{"StaticText54"};
inline constexpr ui::Ctl<ui::Label> StaticText52{"StaticText52"};
inline constexpr ui::Ctl<ui::TextField> capacitanceB3{"capacitanceB3"};
inline constexpr ui::Ctl<ui::Label> StaticText50{"StaticText50"};
inline constexpr ui::Ctl<ui::Label> StaticText61{"StaticText61"};
inline constexpr ui::Ctl<ui::TextField> resistance2{"resistance2"};
inline constexpr ui::Ctl<ui::Label> StaticText70{"StaticText70"};
inline constexpr ui::Ctl<ui::Label> StaticText78{"StaticText78"};
inline constexpr ui::Ctl<ui::TextField> vapor2{"vapor2"};
inline constexpr ui::Ctl<ui::Label> StaticText79{"StaticText79"};
inline constexpr ui::Ctl<ui::Label> StaticText75{"StaticText75"};
inline constexpr ui::Ctl<ui::TextField> melt2{"melt2"};
inline constexpr ui::Ctl<ui::Label> StaticText76{"StaticText76"};

// Contact area
inline constexpr ui::Ctl<ui::Label> StaticText82{"StaticText82"};
inline constexpr ui::Ctl<ui::TextField> EditField3{"EditField3"};
inline constexpr ui::Ctl<ui::Label> StaticText83{"StaticText83"};
inline constexpr ui::Ctl<ui::Label> StaticText66{"StaticText66"};

// ---- run buttons, timers and the read-outs below the window's edge
inline constexpr ui::Ctl<ui::PushButton> PushButton3{"PushButton3"};
inline constexpr ui::Ctl<ui::PushButton> PushButton2{"PushButton2"};
inline constexpr ui::Ctl<ui::PushButton> PushButton1{"PushButton1"};
inline constexpr ui::Ctl<ui::Timer> Timer1{"Timer1"};
inline constexpr ui::Ctl<ui::Timer> Timer2{"Timer2"};
inline constexpr ui::Ctl<ui::Label> finaltemp{"finaltemp"};
inline constexpr ui::Ctl<ui::Label> timeentropy{"timeentropy"};
inline constexpr ui::Ctl<ui::Label> entropydisplay1{"entropydisplay1"};
inline constexpr ui::Ctl<ui::Label> entropydisplay2{"entropydisplay2"};

// ---- outside the visible area: the simulation selector and the heating curve's inputs
inline constexpr ui::Ctl<ui::Label> StaticText1{"StaticText1"};
inline constexpr ui::Ctl<ui::PopupMenu> PopupMenu1{"PopupMenu1"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox6{"GroupBox6"};
inline constexpr ui::Ctl<ui::Label> StaticText39{"StaticText39"};
inline constexpr ui::Ctl<ui::TextField> phaseheat{"phaseheat"};
inline constexpr ui::Ctl<ui::PopupMenu> PopupMenu4{"PopupMenu4"};
inline constexpr ui::Ctl<ui::CheckBox> stefancheck{"stefancheck"};
inline constexpr ui::Ctl<ui::TextField> areafield{"areafield"};
inline constexpr ui::Ctl<ui::TextField> emmistivity{"emmistivity"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox5{"GroupBox5"};
inline constexpr ui::Ctl<ui::TextField> phasetemp{"phasetemp"};
inline constexpr ui::Ctl<ui::Label> StaticText36{"StaticText36"};
inline constexpr ui::Ctl<ui::Label> StaticText35{"StaticText35"};
inline constexpr ui::Ctl<ui::PopupMenu> PopupMenu7{"PopupMenu7"};
inline constexpr ui::Ctl<ui::Canvas> Canvas3{"Canvas3"};
inline constexpr ui::Ctl<ui::Canvas> canvas10{"canvas10"};
inline constexpr ui::Ctl<ui::Canvas> Canvas4{"Canvas4"};
// Never seen and read by nothing: spare labels of the heating curve's set and
// the fields of a gas model that no computation uses.
inline constexpr ui::Ctl<ui::Label> StaticText45{"StaticText45"};
inline constexpr ui::Ctl<ui::Canvas> Canvas11{"Canvas11"};
inline constexpr ui::Ctl<ui::Label> StaticText37{"StaticText37"};
inline constexpr ui::Ctl<ui::TextField> phasemass{"phasemass"};
inline constexpr ui::Ctl<ui::Label> StaticText16{"StaticText16"};
inline constexpr ui::Ctl<ui::Label> StaticText17{"StaticText17"};
inline constexpr ui::Ctl<ui::Label> StaticText46{"StaticText46"};
inline constexpr ui::Ctl<ui::Label> StaticText18{"StaticText18"};
inline constexpr ui::Ctl<ui::Label> StaticText19{"StaticText19"};
inline constexpr ui::Ctl<ui::Label> StaticText43{"StaticText43"};
inline constexpr ui::Ctl<ui::Label> StaticText44{"StaticText44"};
inline constexpr ui::Ctl<ui::Label> StaticText38{"StaticText38"};
inline constexpr ui::Ctl<ui::Label> StaticText40{"StaticText40"};
inline constexpr ui::Ctl<ui::Label> StaticText34{"StaticText34"};
inline constexpr ui::Ctl<ui::TextField> EditField1{"EditField1"};
inline constexpr ui::Ctl<ui::Label> StaticText7{"StaticText7"};
inline constexpr ui::Ctl<ui::TextField> systempressure{"systempressure"};
inline constexpr ui::Ctl<ui::Label> StaticText8{"StaticText8"};
inline constexpr ui::Ctl<ui::Label> StaticText20{"StaticText20"};
inline constexpr ui::Ctl<ui::TextField> systemmol{"systemmol"};
inline constexpr ui::Ctl<ui::Label> StaticText21{"StaticText21"};
inline constexpr ui::Ctl<ui::Label> StaticText15{"StaticText15"};
inline constexpr ui::Ctl<ui::TextField> bathpressure{"bathpressure"};
inline constexpr ui::Ctl<ui::Label> StaticText13{"StaticText13"};
inline constexpr ui::Ctl<ui::Label> StaticText22{"StaticText22"};
inline constexpr ui::Ctl<ui::TextField> bathmol{"bathmol"};
inline constexpr ui::Ctl<ui::Label> StaticText23{"StaticText23"};
inline constexpr ui::Ctl<ui::CheckBox> boundary{"boundary"};
} // namespace Thermowindow_ctl

namespace contactwindow_ctl {
namespace ui = velmora::ui;
inline constexpr ui::Ctl<ui::PushButton> PushButton1{"PushButton1"};
inline constexpr ui::Ctl<ui::TextField> EditField1{"EditField1"};
inline constexpr ui::Ctl<ui::Label> StaticText1{"StaticText1"};
inline constexpr ui::Ctl<ui::Label> StaticText2{"StaticText2"};
} // namespace contactwindow_ctl

} // namespace velmora::thermo
