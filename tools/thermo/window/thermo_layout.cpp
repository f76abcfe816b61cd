// The thermodynamics window's controls in creation order, and the contact-
// area dialog's. Positions are window content coordinates.

#include "tools/thermo/window/thermo_layout.h"

#include "tools/thermo/window/thermo_controls.h"

namespace velmora::thermo {

namespace {

namespace ctl = Thermowindow_ctl;
using ui::Row;

constexpr ui::Color kNavy = ui::rgb(0, 0, 128);

// Captions stand right-aligned before their field, units left-aligned after it.
constexpr Row caption(ui::CtlBase h, int l, int t, int w, int hgt, const char *text, double size = 11)
{
    return Row{h, l, t, w, hgt}.Text(text).Size(size).Alignment(ui::Align::Right);
}
constexpr Row unit(ui::CtlBase h, int l, int t, int w, int hgt, const char *text)
{
    return Row{h, l, t, w, hgt}.Text(text).Size(11).Alignment(ui::Align::Left);
}
constexpr Row field(ui::CtlBase h, int l, int t, const char *text)
{
    return Row{h, l, t, 80, 18}.Text(text).Size(10);
}
constexpr Row graphsTab(Row r)
{
    return r.Parent(ctl::TabPanel1).Page(1);
}
constexpr Row tableTab(Row r)
{
    return r.Parent(ctl::TabPanel1).Page(2);
}
constexpr Row inA(Row r)
{
    return r.Parent(ctl::GroupBox3);
}
constexpr Row inB(Row r)
{
    return r.Parent(ctl::GroupBox4);
}
constexpr Row inSetup(Row r)
{
    return r.Parent(ctl::GroupBox1);
}

constexpr Row kRows[] = {
    // ---- result side
    Row{ctl::TabPanel1, 502, 11, 504, 630}.Text("Graphs\rTable"),
    graphsTab(Row{ctl::PopupMenu6, 550, 64, 251, 22}),
    graphsTab(Row{ctl::BevelButton4, 821, 64, 70, 22}.Text("Previous").NoTabStop()),
    graphsTab(Row{ctl::BevelButton3, 904, 64, 60, 22}.Text("Next").NoTabStop()),
    graphsTab(Row{ctl::Canvas2, 550, 102, 415, 417}.NoTabStop()),
    // The run's time read-out names the time before the first run, too.
    graphsTab(Row{ctl::StaticText28, 550, 523, 100, 20}.Text("T = n/a").Size(11)),
    graphsTab(Row{ctl::StaticText27, 869, 523, 100, 20}.Size(11)),
    graphsTab(Row{ctl::StaticText26, 869, 542, 100, 20}.Size(11)),
    graphsTab(Row{ctl::StaticText80, 550, 584, 94, 15}.Text("Graph time span:").Size(11)),
    graphsTab(Row{ctl::EditField2, 652, 581, 56, 22}.Text("750")),
    graphsTab(Row{ctl::StaticText81, 719, 582, 22, 17}.Text("s").Size(11)),
    graphsTab(Row{ctl::StaticText32, 778, 577, 100, 20}.Text("Time Increment:").Size(11)),
    graphsTab(Row{ctl::StaticText33, 778, 597, 89, 13}.Text("(0.10 s)").Size(9).Alignment(ui::Align::Center)),
    graphsTab(Row{ctl::Slider1, 880, 581, 84, 18}.Range(1, 50).Value(5).Steps(1, 1).Live(true)),
    tableTab(Row{ctl::ListBox1, 521, 95, 471, 483}.Columns(5).Heading().Size(11).Widths("16%,19%,19%,22%,20%")),
    // below the table, clear of its cells
    tableTab(Row{ctl::StaticText31, 548, 584, 100, 20}.Text("T =").Size(11)),

    // ---- set-up side
    Row{ctl::PagePanel1, 8, 1, 471, 705}.Pages(3),
    Row{ctl::GroupBox1, 19, 32, 456, 654}.Parent(ctl::PagePanel1).Page(1),
    inSetup(Row{ctl::PopupMenu5, 42, 45, 255, 22}),
    inSetup(Row{ctl::BevelButton2, 309, 45, 70, 22}.Text("Previous").Disabled().NoTabStop()),
    inSetup(Row{ctl::BevelButton1, 388, 45, 60, 22}.Text("Next").NoTabStop()),
    inSetup(Row{ctl::RoundRectangle1, 133, 184, 243, 120}
                .Fill(ui::rgb(13, 114, 236))
                .Border(ui::rgb(7, 63, 128))
                .BorderWidth(4)
                .Corners(16, 16)),
    Row{ctl::bath2, 140, 233, 230, 20}
        .Text("Infinite Heat Bath")
        .Size(18)
        .Bold()
        .Alignment(ui::Align::Center)
        .TextColor(ui::rgb(255, 254, 254))
        .Parent(ctl::RoundRectangle1),
    inSetup(Row{ctl::RoundRectangle2, 187, 87, 141, 100}
                .Fill(ui::rgb(21, 162, 2))
                .Border(ui::rgb(16, 127, 1))
                .BorderWidth(4)
                .Corners(16, 16)),
    Row{ctl::bath1, 190, 127, 136, 20}
        .Text("System")
        .Size(18)
        .Bold()
        .Alignment(ui::Align::Center)
        .TextColor(ui::rgb(255, 254, 254))
        .Parent(ctl::RoundRectangle2),
    inSetup(Row{ctl::GroupBox3, 34, 332, 207, 309}.Text("System Options (A)")),
    inSetup(Row{ctl::GroupBox4, 257, 332, 203, 309}.Text("Heat Bath Options (B)")),

    // System A
    inA(Row{ctl::StaticText4, 42, 368, 58, 20}.Text("Medium:").Size(11).Alignment(ui::Align::Right)),
    inA(Row{ctl::PopupMenu2, 110, 367, 104, 21}),
    inA(Row{ctl::varcheck1, 56, 400, 166, 21}.Text("Variable Heat Capacitance").Size(11)),
    inA(caption(ctl::StaticText2, 79, 427, 23, 18, "To:")),
    inA(field(ctl::systemtemp, 108, 430, "400")),
    inA(unit(ctl::StaticText3, 197, 429, 23, 18, "K")),
    inA(caption(ctl::StaticText5, 79, 447, 23, 18, "m:")),
    inA(field(ctl::systemvolume, 108, 450, "2")),
    inA(unit(ctl::StaticText6, 197, 449, 23, 18, "g")),
    inA(caption(ctl::StaticText24, 45, 467, 57, 18, "C-Solid:")),
    inA(field(ctl::capacitanceA1, 108, 470, "1")),
    inA(unit(ctl::StaticText41, 197, 469, 40, 21, "Cal/gK")),
    inA(caption(ctl::StaticText55, 45, 488, 57, 18, "C-melt:", 10).TextColor(kNavy)),
    inA(field(ctl::meltspecificA, 108, 490, "1")),
    inA(unit(ctl::StaticText58, 197, 489, 40, 21, "Cal/g").TextColor(kNavy)),
    inA(caption(ctl::StaticText47, 45, 508, 57, 18, "C-Liquid:")),
    inA(field(ctl::capacitanceA2, 108, 510, "1")),
    inA(unit(ctl::StaticText69, 197, 509, 40, 21, "Cal/gK")),
    inA(caption(ctl::StaticText56, 45, 529, 57, 18, "C-boil:", 10).TextColor(kNavy)),
    inA(field(ctl::solidspecificA, 108, 531, "1")),
    inA(unit(ctl::StaticText53, 197, 530, 40, 21, "Cal/g").TextColor(kNavy)),
    inA(caption(ctl::StaticText51, 45, 549, 57, 18, "C-Vapor:")),
    inA(field(ctl::capacitanceA3, 108, 551, "1")),
    inA(unit(ctl::StaticText49, 197, 550, 40, 21, "Cal/gK")),
    inA(caption(ctl::StaticText25, 35, 570, 67, 18, "R:")),
    inA(field(ctl::resistance1, 108, 571, "4")),
    inA(unit(ctl::StaticText57, 197, 570, 40, 21, "K-m/W")),
    inSetup(caption(ctl::StaticText67, 26, 590, 76, 18, "Vapor Temp:")),
    inA(field(ctl::vapor1, 108, 591, "373.15")),
    inA(unit(ctl::StaticText77, 197, 590, 40, 21, "K")),
    inA(field(ctl::melt1, 108, 612, "273.15")),
    inA(unit(ctl::StaticText74, 197, 611, 40, 21, "K")),

    // System B
    inB(Row{ctl::StaticText11, 264, 368, 58, 20}.Text("Medium:").Size(11).Alignment(ui::Align::Right)),
    inB(Row{ctl::PopupMenu3, 332, 367, 104, 21}),
    inB(Row{ctl::varcheck2, 270, 400, 166, 21}.Text("Variable Heat Capacitance").Size(11)),
    inB(caption(ctl::StaticText62, 298, 427, 23, 18, "To:")),
    inB(field(ctl::bathtemp, 329, 427, "50")),
    inB(unit(ctl::StaticText73, 416, 425, 23, 18, "K")),
    inB(caption(ctl::StaticText59, 298, 447, 23, 18, "m:")),
    inB(field(ctl::bathvolume, 329, 447, "10")),
    inB(unit(ctl::StaticText65, 416, 445, 23, 18, "g")),
    inB(caption(ctl::StaticText60, 264, 468, 57, 18, "C-Solid:")),
    inB(field(ctl::capacitanceB1, 329, 468, "1")),
    inB(unit(ctl::StaticText42, 416, 466, 40, 21, "Cal/gK")),
    inB(caption(ctl::StaticText63, 264, 489, 57, 18, "C-melt:", 10).TextColor(kNavy)),
    inB(field(ctl::meltspecificB, 329, 488, "1")),
    inB(unit(ctl::StaticText71, 416, 487, 40, 21, "Cal/g").TextColor(kNavy)),
    inB(caption(ctl::StaticText48, 264, 509, 57, 18, "C-Liquid:")),
    inB(field(ctl::capacitanceB2, 329, 509, "1")),
    inB(unit(ctl::StaticText72, 416, 507, 40, 21, "Cal/gK")),
    inB(caption(ctl::StaticText64, 264, 530, 57, 18, "C-boil:", 10).TextColor(kNavy)),
    inB(field(ctl::solidspecificB, 329, 529, "1")),
    inB(unit(ctl::StaticText54, 416, 528, 40, 21, "Cal/g").TextColor(kNavy)),
    inB(caption(ctl::StaticText52, 264, 551, 57, 18, "C-Vapor:")),
    inB(field(ctl::capacitanceB3, 329, 550, "1")),
    inB(unit(ctl::StaticText50, 416, 549, 40, 21, "Cal/gK")),
    inB(caption(ctl::StaticText61, 258, 571, 63, 18, "R:")),
    inB(field(ctl::resistance2, 328, 570, "4")),
    inB(unit(ctl::StaticText70, 415, 569, 40, 21, "K-m/W")),
    inSetup(caption(ctl::StaticText78, 251, 592, 70, 18, "Vapor Temp:")),
    inB(field(ctl::vapor2, 328, 591, "373.15")),
    inB(unit(ctl::StaticText79, 415, 590, 40, 21, "K")),
    inSetup(caption(ctl::StaticText75, 250, 613, 71, 18, "Melt Temp:")),
    inB(field(ctl::melt2, 329, 612, "273.15")),
    inB(unit(ctl::StaticText76, 416, 611, 40, 21, "K")),

    // Contact area: the field shows the area the model starts with.
    inSetup(Row{ctl::StaticText82, 34, 653, 154, 20}.Text("Thermal Contact Area:")),
    inSetup(Row{ctl::EditField3, 187, 653, 80, 22}.Text("0.15")),
    inSetup(Row{ctl::StaticText83, 278, 653, 100, 20}.Text("m²")),
    // System A's melting-point caption stands on the window, over the panel's edge.
    Row{ctl::StaticText66, 1, 610, 101, 18}.Text("Melt Temp:").Size(11).Alignment(ui::Align::Right),

    // ---- run buttons and timers
    // Why a run ended before the temperatures met, where Start was pressed.
    Row{ctl::runNote, 502, 650, 327, 34}.Size(11).Multiline(),
    Row{ctl::PushButton3, 749, 663, 80, 20}.Text("Options").Hidden(),
    Row{ctl::PushButton2, 837, 663, 80, 20}.Text("Stop"),
    Row{ctl::PushButton1, 926, 663, 80, 20}.Text("Start").Default(),
    Row{ctl::Timer1, 0, 0, 0, 0}.Period(0),
    Row{ctl::Timer2, 0, 0, 0, 0}.Period(0),

    // ---- below, above and beside the visible area
    Row{ctl::finaltemp, 415, 733, 100, 20}.Size(11),
    Row{ctl::timeentropy, 530, 734, 100, 20}.Text("T = n/a").Size(11),
    Row{ctl::entropydisplay1, 844, 733, 100, 20}.Text("S1 =").Size(11),
    Row{ctl::entropydisplay2, 844, 751, 100, 20}.Text("S2 = ").Size(11),
    Row{ctl::StaticText1, 25, -81, 127, 23}.Text("Select Simulation:"),
    Row{ctl::PopupMenu1, 153, -80, 322, 22},
    Row{ctl::GroupBox6, 87, 1145, 441, 173}.Text("Initial Conditions"),
    Row{ctl::StaticText39, 114, 738, 130, 21}.Text("Energy/second").Size(11).Parent(ctl::GroupBox6),
    Row{ctl::phaseheat, 229, 737, 80, 22}.Text("3000").Parent(ctl::GroupBox6),
    Row{ctl::PopupMenu4, 355, 1249, 110, 20}.Hidden().Parent(ctl::GroupBox6),
    Row{ctl::stefancheck, 97, 1298, 338, 20}.Text("Radiate Heat as a function of temperature").Hidden().Parent(ctl::GroupBox6),
    Row{ctl::areafield, 139, 1296, 80, 22}.Text("10").Parent(ctl::GroupBox6),
    Row{ctl::emmistivity, 445, 1296, 80, 22}.Text("1").Parent(ctl::GroupBox6),
    Row{ctl::GroupBox5, 646, 1134, 185, 184}.Text("Hot Resevoir"),
    Row{ctl::phasetemp, 646, 1296, 80, 22}.Text("255").Parent(ctl::GroupBox5),
    Row{ctl::StaticText36, 735, 1297, 20, 21}.Text("K").Size(11).Parent(ctl::GroupBox5),
    Row{ctl::StaticText35, 532, 1298, 67, 20}.Text("Medium:").Size(11),
    Row{ctl::PopupMenu7, 598, 1297, 148, 21},
    Row{ctl::Canvas3, 1097, -384, 415, 417}.NoTabStop(),
    Row{ctl::canvas10, 1113, -174, 415, 417}.NoTabStop(),
    Row{ctl::Canvas4, 700, 996, 329, 322}.NoTabStop(),
    inB(Row{ctl::StaticText45, 295, 544, 38, 20}),
    Row{ctl::Canvas11, 201, 1079, 208, 239}.NoTabStop(),
    Row{ctl::StaticText37, 114, 738, 130, 21}.Text("Initial Mass:").Size(11).Parent(ctl::GroupBox6),
    Row{ctl::phasemass, 229, 737, 80, 22}.Text("5").Parent(ctl::GroupBox6),
    Row{ctl::StaticText16, 342, 1298, 143, 20}.Text("Heat Bath").Alignment(ui::Align::Center).Hidden().Parent(ctl::GroupBox6),
    Row{ctl::StaticText17, 342, 1298, 143, 20}
        .Text("Ta, Va, Pa, Na")
        .Size(10)
        .Alignment(ui::Align::Center)
        .Hidden()
        .Parent(ctl::StaticText16),
    Row{ctl::StaticText46, 425, 1298, 16, 20}.Text("ε:").Size(14).Parent(ctl::StaticText17),
    Row{ctl::StaticText18, 391, 1168, 63, 22}.Text("System").Alignment(ui::Align::Center).Hidden().Parent(ctl::GroupBox6),
    Row{ctl::StaticText19, 393, 1193, 58, 20}
        .Text("Pb, Tb, Nb")
        .Size(10)
        .Alignment(ui::Align::Center)
        .Hidden()
        .Parent(ctl::GroupBox6),
    Row{ctl::StaticText43, 97, 1298, 38, 20}.Text("Area:").Parent(ctl::stefancheck),
    Row{ctl::StaticText44, 229, 1298, 38, 20}.Text("m²").Parent(ctl::Canvas11),
    Row{ctl::StaticText38, 732, 1297, 20, 21}.Text("Kg").Size(11).Parent(ctl::GroupBox5),
    Row{ctl::StaticText40, 732, 1298, 54, 20}.Text("Cal/s").Size(11).Parent(ctl::GroupBox5),
    Row{ctl::StaticText34, 531, 1297, 130, 21}.Text("Initial Temperature:").Size(11),
    Row{ctl::EditField1, 55, 1296, 80, 22},
    Row{ctl::StaticText7, 232, 1082, 23, 18}.Text("P:").Size(11).Alignment(ui::Align::Right).Hidden().Parent(ctl::Canvas11),
    Row{ctl::systempressure, 266, 1080, 80, 22}.Text("3").Hidden().Parent(ctl::Canvas11),
    Row{ctl::StaticText8, 355, 1081, 23, 18}.Text("ATM").Size(11).Hidden().Parent(ctl::Canvas11),
    Row{ctl::StaticText20, 232, 1113, 23, 18}.Text("N:").Size(11).Alignment(ui::Align::Right).Hidden().Parent(ctl::Canvas11),
    Row{ctl::systemmol, 266, 1111, 80, 22}.Text("1").Hidden().Parent(ctl::Canvas11),
    Row{ctl::StaticText21, 355, 1112, 23, 18}.Text("mol").Size(11).Hidden().Parent(ctl::Canvas11),
    Row{ctl::StaticText15, 521, 1098, 23, 18}.Text("P:").Size(11).Alignment(ui::Align::Right).Hidden(),
    Row{ctl::bathpressure, 555, 1096, 80, 22}.Text("3").Hidden(),
    Row{ctl::StaticText13, 644, 1097, 23, 18}.Text("ATM").Size(11).Hidden(),
    Row{ctl::StaticText22, 521, 1129, 23, 18}.Text("N:").Size(11).Alignment(ui::Align::Right).Hidden(),
    Row{ctl::bathmol, 555, 1127, 80, 22}.Text("1").Hidden(),
    Row{ctl::StaticText23, 644, 1128, 23, 18}.Text("mol").Size(11).Hidden(),
    Row{ctl::boundary, 172, 1001, 307, 20}.Text(" Impermeable boundary between systems").Value(1).Hidden(),
};

namespace dlg = contactwindow_ctl;

constexpr Row kContactRows[] = {
    Row{dlg::PushButton1, 414, 21, 80, 20}.Text("Close").Default(),
    Row{dlg::EditField1, 189, 22, 80, 22}.Text("0.15"),
    Row{dlg::StaticText1, 32, 21, 145, 20}.Text("Thermal Contact Area:"),
    Row{dlg::StaticText2, 281, 21, 22, 23}.Text("m²"),
};

} // namespace

std::span<const ui::Row> thermoRows()
{
    return kRows;
}

std::span<const ui::Row> contactRows()
{
    return kContactRows;
}

} // namespace velmora::thermo
