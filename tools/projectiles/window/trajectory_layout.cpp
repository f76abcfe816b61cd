// Layout of the projectile simulator window: every control with its place
// (window coordinates, also inside containers), page, texts and class values,
// in creation order.

#include "tools/projectiles/window/trajectory_layout.h"

#include "tools/projectiles/window/trajectory.h"

#include <array>
#include <cstring>

namespace velmora::projectiles {

namespace {

namespace ctl = trajectory_ctl;
using ui::Align;
using ui::Row;

constexpr ui::Color kDrag = ui::rgb(220, 0, 0);
constexpr ui::Color kHeaderFill = ui::rgb(7, 63, 128);
constexpr ui::Color kHeaderText = ui::rgb(255, 254, 254);
constexpr ui::Color kBlack = ui::rgb(0, 0, 0);
constexpr ui::Color kWhite = ui::rgb(255, 255, 255);

constexpr Row row(ui::CtlBase c, int l, int t, int w, int h)
{
    return Row{c, l, t, w, h};
}

constexpr Row label(ui::Ctl<ui::Label> c, int l, int t, int w, int h, const char *text, double size)
{
    return row(c, l, t, w, h).Text(text).Size(size);
}

constexpr Row field(ui::Ctl<ui::TextField> c, int l, int t, int w, int h, const char *text, double size)
{
    return row(c, l, t, w, h).Text(text).Size(size);
}

// A label on one of the result tabs (1 Ideal, 2 Drag, 3 Comparison).
constexpr Row onTab(int tab, Row r)
{
    return r.Parent(ctl::TabPanel1).Page(tab);
}

// A control on one of the pages (1 graph, 2 ideal table, 3 drag table, 4 help).
constexpr Row onPage(int page, Row r)
{
    return r.Parent(ctl::PagePanel1).Page(page);
}

// The memory grid below the window: columns a to d, rows 1 to 7.
constexpr int kGridX[] = {248, 340, 432, 520};
constexpr int kGridY[] = {885, 903, 920, 937, 954, 971, 987};
constexpr Row cell(ui::Ctl<ui::TextField> c)
{
    const int col = c.name[0] - 'a';
    const int line = c.name[1] - '1';
    return field(c, kGridX[col], kGridY[line], 20, 5, line == 2 ? "9.8" : "", 12);
}

constexpr Row kRows[] = {
    // ---- creation step 0
    row(ctl::Placard1, 20, 444, 174, 116).Hidden().TabIndex(141),
    label(ctl::StaticText151, 40, 518, 20, 20, "k =", 11).Parent(ctl::Placard1).Hidden().Alignment(Align::Right)
        .Help("The drag coefficient of the projectile"),
    field(ctl::mass, 72, 485, 80, 22, "1", 11).Parent(ctl::Placard1).Hidden().Help("Mass of Projectile - Optional")
        .TabIndex(1),
    label(ctl::StaticText15, 40, 485, 20, 20, "m =", 11).Parent(ctl::Placard1).Hidden().Alignment(Align::Right)
        .Help("Mass of the Projectile"),
    label(ctl::StaticText16, 164, 485, 28, 21, "Kg", 11).Parent(ctl::Placard1).Hidden(),
    field(ctl::kconstant, 74, 518, 78, 22, ".05", 11).Parent(ctl::Placard1).Hidden().Help("Linear Drag Coefficient")
        .TabIndex(4),
    row(ctl::Dragcheckbox, 31, 453, 153, 20).Text("Enable and Show Drag").Size(11).Parent(ctl::Placard1)
        .Hidden().Help("Click this to show the drag graph alongside the ideal graph").TabIndex(5),
    row(ctl::PagePanel1, 214, 29, 500, 549).Pages(6).TabIndex(2),
    onPage(2, row(ctl::ListBox1, 234, 80, 460, 396).Columns(6).Heading().Size(12).NoHorizontalScrollBar()),
    onPage(2, label(ctl::StaticText36, 234, 490, 129, 20, "Find the values at t =", 12)),
    onPage(2, field(ctl::listboxtime, 365, 489, 54, 22, "", 12)),
    onPage(3, row(ctl::ListBox3, 234, 80, 460, 396).Columns(6).Heading().Size(12).NoHorizontalScrollBar()),
    onPage(3, field(ctl::dragtimeenter, 365, 489, 54, 22, "", 12)),
    onPage(3, row(ctl::ListBox4, 234, 523, 460, 35).Columns(6).Heading().Size(12).NoHorizontalScrollBar()),
    onPage(3, row(ctl::PushButton3, 234, 47, 98, 20).Text("Generate").Size(12)),
    onPage(3, field(ctl::incrementsize2, 421, 47, 54, 22, "0.05", 12)),
    onPage(1, row(ctl::Canvas1, 214, 29, 500, 500)),
    onPage(2, row(ctl::ListBox2, 234, 523, 460, 35).Columns(6).Heading().Size(12).NoHorizontalScrollBar()),
    onPage(2, row(ctl::PushButton17, 596, 47, 98, 20).Text("Clear Data").Size(12)),
    onPage(1, row(ctl::Canvas8, 214, 529, 500, 47)),
    label(ctl::StaticText13, 380, 534, 90, 16, "---", 11).Parent(ctl::Canvas8).Page(1).Multiline()
        .Help("The current horizontal position of the projectile"),
    label(ctl::StaticText12, 380, 554, 88, 16, "---", 11).Parent(ctl::Canvas8).Page(1).Multiline()
        .Help("The current vertical position of the projectile"),
    label(ctl::vx_text, 483, 534, 87, 16, "---", 11).Parent(ctl::Canvas8).Page(1)
        .Help("The current horizontal velocity of the projectile"),
    label(ctl::vy_text, 483, 554, 100, 16, "---", 11).Parent(ctl::Canvas8).Page(1)
        .Help("The current vertical velocity of the projectile"),
    label(ctl::theta_text, 590, 554, 64, 16, "---", 11).Parent(ctl::Canvas8).Page(1)
        .Help("The current angle of the projectile"),
    label(ctl::StaticText14, 234, 535, 127, 34, "---", 16).Parent(ctl::Canvas8).Page(1)
        .Help("The current time of the projectile"),
    onPage(3, label(ctl::StaticText361, 234, 490, 129, 20, "Find the values at t =", 12)),
    onPage(3, row(ctl::PushButton18, 596, 47, 98, 20).Text("Clear Data").Size(12)),
    onPage(4, row(ctl::Rectangle2, 215, 480, 497, 98).Fill(kWhite).Border(kWhite).BorderWidth(1)),
    row(ctl::PopupMenuHelp, 279, 538, 370, 20).Parent(ctl::Rectangle2).Page(4),

    // ---- creation step 1
    row(ctl::rightbutton, 661, 538, 32, 20).Text(">").Parent(ctl::Rectangle2).Page(4),
    row(ctl::leftbutton, 235, 538, 32, 20).Text("<").Parent(ctl::Rectangle2).Page(4).Disabled(),
    onPage(4, row(ctl::helpcanvas, 215, 30, 498, 488)),
    onPage(2, row(ctl::PushButton12, 234, 47, 98, 20).Text("Generate").Size(12)),
    onPage(2, label(ctl::Label7, 343, 46, 65, 20, "data every", 0)),
    onPage(2, field(ctl::iincrementsizetime, 421, 47, 54, 22, "0.05", 12)),
    onPage(2, label(ctl::Label8, 483, 46, 65, 20, "s", 0)),
    onPage(3, label(ctl::Label5, 343, 46, 90, 20, "data every", 0)),
    onPage(3, label(ctl::Label9, 483, 46, 90, 20, "s", 0)),
    onPage(2, label(ctl::StaticText362, 431, 490, 21, 20, "s", 12)),
    onPage(3, label(ctl::StaticText3611, 431, 490, 129, 20, "s", 12)),
    onPage(1, label(ctl::vmag_text, 590, 534, 85, 16, "---", 11).Help("The current overall velocity of the projectile")),
    row(ctl::dragless, 33, 954, 161, 20).Text("Ideal Projectile Motion").Size(12).Value(1),
    field(ctl::yvaluefield, 351, 851, 1, 1, "0.01", 12).Hidden(),
    label(ctl::StaticText28, 324, 1051, 100, 20, "something>>>", 11).Multiline(),
    field(ctl::EditField3, 276, 1019, 20, 20, "", 12).Hidden(),
    field(ctl::static1, 343, 1019, 20, 20, "", 12),
    field(ctl::static2, 411, 1019, 20, 20, "", 12),
    field(ctl::EditField4, 479, 1019, 20, 20, "", 12),
    cell(ctl::a7),
    cell(ctl::b7),
    cell(ctl::c7),
    cell(ctl::d7),
    field(ctl::cellsize, 255, 840, 20, 20, "20", 12).Hidden(),
    field(ctl::EditField1, 311, 840, 20, 20, "20", 12).Hidden(),
    field(ctl::EditField2, 367, 840, 20, 20, "", 12).Hidden(),
    cell(ctl::a1),
    cell(ctl::a2),
    cell(ctl::a3),
    cell(ctl::a4),

    // ---- creation step 2
    cell(ctl::a5),
    cell(ctl::b2),
    cell(ctl::b3),
    cell(ctl::b4),
    cell(ctl::b5),
    cell(ctl::c1),
    cell(ctl::c2),
    cell(ctl::c3),
    cell(ctl::c4),
    cell(ctl::c5),
    cell(ctl::d1),
    cell(ctl::d2),
    cell(ctl::d3),
    cell(ctl::d4),
    cell(ctl::d5),
    field(ctl::job, 423, 840, 20, 20, "0", 12),
    cell(ctl::a6),
    cell(ctl::b6),
    cell(ctl::c6),
    cell(ctl::d6),
    label(ctl::StaticText31, 555, 900, 100, 20, "", 11).Multiline().Help("Distance Traveled by Projectile"),
    field(ctl::xfield, 342, 856, 10, 22, "0.01", 12).Hidden(),
    field(ctl::nfield, 354, 833, 9, 22, "", 12).Hidden(),
    field(ctl::zeenumba, 340, 877, 80, 22, "", 12).Hidden(),
    cell(ctl::b1).Parent(ctl::zeenumba),
    row(ctl::PushButton9, 486, 790, 35, 20).Text(">").Size(12).Bold(),
    field(ctl::output99, 214, 899, 11, 119, "", 12).Hidden(),
    label(ctl::StaticText10, 165, 299, 37, 20, "m/s\u00B2", 14),
    label(ctl::StaticText8, 157, 376, 28, 21, "m", 14),
    label(ctl::StaticText6, 157, 219, 28, 21, "m", 14),

    // ---- creation step 3
    label(ctl::StaticText4, 157, 135, 28, 21, "\u00BA", 13),
    label(ctl::StaticText2, 157, 59, 28, 21, "m/s", 14),
    field(ctl::initialvelocity, 67, 59, 80, 22, "10", 11).Help("The initial velocity of the Projectile").TabIndex(0),
    field(ctl::landing, 67, 376, 80, 22, "0", 11).Help("Final vertical height of Projectile - Optional").TabIndex(4),
    label(ctl::StaticText1, 33, 56, 22, 20, "v\u1D62 =", 14).Alignment(Align::Right)
        .Help("The initial velocity of the projectile"),
    label(ctl::StaticText3, 33, 135, 20, 20, "\u03B8 =", 14).Alignment(Align::Right)
        .Help("The launch angle of the projectile"),
    label(ctl::StaticText5, 33, 218, 20, 20, "y\u1D62 =", 14).Alignment(Align::Right)
        .Help("The initial height of the projectile"),
    label(ctl::StaticText7, 33, 376, 20, 20, "y = ", 14).Alignment(Align::Right)
        .Help("The final height of the projectile"),
    row(ctl::Slider1, 33, 93, 160, 16).Range(0, 250).Steps(1, 20).Live(true).TabIndex(99),
    row(ctl::Slider2, 33, 171, 160, 18).Range(0, 90).Steps(1, 20).Live(true).TabIndex(100),
    row(ctl::Slider3, 33, 252, 160, 18).Range(0, 250).Steps(1, 20).Live(true).TabIndex(103),
    label(ctl::StaticText58, 33, 298, 20, 20, "g =", 14).Alignment(Align::Right)
        .Help("The strength of gravity acting on the projectile"),
    field(ctl::theta, 67, 136, 80, 22, "30", 11).Help("Angle that the Projectile is launched").TabIndex(1),
    field(ctl::verticaldistance, 68, 218, 80, 22, "15", 11).Help("Vertical Height Projectile is launched from - Optional")
        .TabIndex(2),
    field(ctl::gravity, 65, 298, 91, 22, "9.8", 11).Help("Gravity").TabIndex(3),
    row(ctl::PopupMenu1, 33, 330, 160, 20).TabIndex(106),
    row(ctl::DisclosureTriangle1, 33, 414, 18, 18).TabIndex(107),
    label(ctl::Label2, 54, 414, 148, 20, "Advanced Drag Options", 11),
    label(ctl::Label3, 601, 789, 100, 20, "Untitled", 0),
    row(ctl::Canvas7, 214, -1, 500, 32),
    row(ctl::SegmentedControl1, 255, 3, 419, 24).Parent(ctl::Canvas7)
        .Text("Graph\rIdeal Table\rDrag Table\rHelp").Widths("104,104,104,104"),
    row(ctl::TabPanel1, 738, 42, 303, 515).Text("Ideal\r\nDrag\r\nComparison").Size(13),
    onTab(1, label(ctl::StaticText20, 769, 88, 80, 20, "Velocity:", 13).Bold()),
    onTab(1, label(ctl::initialvelocityd, 780, 112, 120, 19, "Vi: ", 12).Help("The initial velocity of the projectile")),
    onTab(1, label(ctl::vhorizontalcomponentd, 799, 136, 120, 19, "Vx: ", 12)
                 .Help("The initial horizontal velocity of the projectile")),
    onTab(1, label(ctl::vverticalcomponentd, 799, 160, 120, 18, "Vy: ", 12)
                 .Help("The initial vertical velocity of the projectile")),
    onTab(1, label(ctl::StaticText24, 769, 207, 132, 20, "Gravity: ", 13).Bold()),
    onTab(1, label(ctl::finalvelocityd, 780, 183, 120, 19, "Vf: ", 12).Help("The final velocity of the projectile")),
    onTab(1, label(ctl::gravityd, 780, 232, 120, 18, "Ay: ", 12)
                 .Help("The acceleration or strength of gravity acting on the projectile")),
    onTab(1, label(ctl::StaticText37, 769, 304, 132, 20, "Time:", 13).Bold()),

    // ---- creation step 4
    onTab(1, label(ctl::timed, 779, 328, 120, 20, "T: ", 12).Help("The total time the projectile is in flight")),
    onTab(1, label(ctl::heighttimed, 779, 352, 120, 20, "Hmt: ", 12)
                 .Help("The time it takes the projectile to reach maximum height")),
    onTab(1, label(ctl::StaticText40, 770, 376, 132, 20, "Distance:", 13).Bold()),
    onTab(1, label(ctl::distanced, 781, 400, 120, 20, "X: ", 12).Help("The final horizontal position of the projectile")),
    onTab(1, label(ctl::heightmaximumdistanced, 781, 424, 120, 20, "Hm: ", 12)
                 .Help("The maximum height achieved by the projectile")),
    onTab(1, label(ctl::StaticText43, 770, 255, 132, 20, "Launch Angle:", 13).Bold()),
    onTab(1, label(ctl::thetad, 780, 280, 120, 20, "A = ", 12).Help("The initial launch angle of the projectile")),
    onTab(1, label(ctl::StaticText21, 769, 448, 132, 20, "Energy:", 13).Bold()),
    onTab(1, label(ctl::StaticText22, 780, 472, 120, 20, "Fke: ", 12).Help("The final kinetic energy of the projectile")),
    onTab(2, label(ctl::StaticText35, 769, 88, 71, 20, "Velocity:", 13).Bold()),
    onTab(2, label(ctl::draginitialvelocity, 780, 112, 120, 20, "Vi =", 12).TextColor(kDrag)
                 .Help("The initial velocity of the projectile")),
    onTab(2, label(ctl::dragvxvelocity, 799, 135, 120, 20, "Vx =", 12).TextColor(kDrag)
                 .Help("The initial horizontal velocity of the projectile")),
    onTab(2, label(ctl::dragvyvelocity, 799, 160, 120, 20, "Vy =", 12).TextColor(kDrag)
                 .Help("The initiial vertical velocity of the projectile")),
    onTab(2, label(ctl::dgravity, 780, 232, 120, 18, "g =", 12).TextColor(kDrag)
                 .Help("The strength or acceleration of gravity acting on the projectile")),
    onTab(2, label(ctl::StaticText54, 769, 304, 132, 20, "Time:", 13).Bold()),
    onTab(2, label(ctl::timedrag, 779, 328, 120, 20, "T =", 12).TextColor(kDrag)
                 .Help("The total time the projectile is in flight")),
    onTab(2, label(ctl::StaticText57, 770, 376, 132, 20, "Distance:", 13).Bold()),
    onTab(2, label(ctl::draggingdistance, 781, 400, 120, 20, "X =", 12).TextColor(kDrag)
                 .Help("The final horizontal position of the projectile")),
    onTab(2, label(ctl::StaticText60, 770, 255, 132, 20, "Launch Angle:", 13).Bold()),
    onTab(2, label(ctl::dangle, 780, 280, 120, 20, "\u03B8 = ", 12).TextColor(kDrag)
                 .Help("The initial launch angle of the projectile")),
    onTab(2, label(ctl::StaticText64, 769, 207, 132, 20, "Gravity: ", 13).Bold()),
    onTab(2, label(ctl::dragheightmax, 781, 424, 78, 20, "Hm =", 12).TextColor(kDrag)
                 .Help("The maximum height achieved by the projectile")),
    onTab(2, label(ctl::StaticText48, 769, 448, 141, 20, "Energy:", 13).Bold()),
    onTab(2, label(ctl::dragfke, 780, 472, 120, 20, "Fke =", 12).TextColor(kDrag)
                 .Help("The final kinetic energy of the projectile")),
    onTab(2, label(ctl::dragheighttime, 779, 352, 120, 20, "Hmt =", 12).TextColor(kDrag)
                 .Help("The time it takes the projectile to reach maximum height")),
    onTab(2, label(ctl::dragfinalvelocity, 780, 183, 100, 20, "Vf =", 12).TextColor(kDrag)
                 .Help("The final velocity of the projectile")),
    onTab(2, label(ctl::StaticText18, 769, 496, 230, 16, "Gridsize:", 13).Bold().Multiline().TextColor(kBlack)
                 .Help("This is the length accross each block")),
    onTab(3, label(ctl::StaticText23, 769, 88, 50, 20, "Time: ", 13).Bold()),
    onTab(3, label(ctl::basictime, 784, 113, 130, 18, "T:", 12)),
    onTab(3, label(ctl::StaticText39, 764, 239, 132, 20, "Distance:", 12).Bold()),

    // ---- creation step 5
    onTab(3, label(ctl::dragtime, 784, 133, 136, 18, "T:", 12).TextColor(kDrag)),
    onTab(3, label(ctl::StaticText38, 784, 153, 30, 18, "T - ", 12)),
    onTab(3, label(ctl::StaticText41, 807, 153, 28, 19, "T =", 12).TextColor(kDrag)),
    onTab(3, label(ctl::minustime, 842, 153, 81, 19, "", 12).Italic()),
    onTab(3, label(ctl::basicdistance, 784, 261, 130, 18, "D:", 12)),
    onTab(3, label(ctl::dragdistance, 784, 280, 136, 18, "D:", 12).TextColor(kDrag)),
    onTab(3, label(ctl::StaticText42, 784, 299, 30, 18, "D -", 12)),
    onTab(3, label(ctl::StaticText44, 805, 299, 28, 18, "D =", 12).TextColor(kDrag)),
    onTab(3, label(ctl::minusdistance, 833, 299, 81, 18, "", 12).Italic()),
    onTab(3, label(ctl::StaticText51, 764, 379, 132, 20, "Final Velocity:", 13).Bold()),
    onTab(3, label(ctl::cfinalvelocity, 784, 403, 136, 18, "Vf:", 12)),
    onTab(3, label(ctl::cdfinalvelocity, 784, 423, 130, 18, "Vf:", 12).TextColor(kDrag)),
    onTab(3, label(ctl::StaticText55, 784, 442, 30, 18, "Vf -", 12)),
    onTab(3, label(ctl::StaticText56, 808, 442, 30, 18, "Vf =", 12).TextColor(kDrag)),
    onTab(3, label(ctl::vfdifference, 838, 442, 81, 18, "", 12).Italic()),
    onTab(3, label(ctl::cheightdifference, 851, 353, 76, 18, "", 12).Italic()),
    onTab(3, label(ctl::compareheightmaxtimedrag, 784, 192, 130, 18, "Hmt:", 12).TextColor(kDrag)),
    onTab(3, label(ctl::cdheightmax, 784, 335, 130, 18, "Hm:", 12).TextColor(kDrag)),
    onTab(3, label(ctl::StaticText49, 784, 353, 30, 18, "Hm -", 12)),
    onTab(3, label(ctl::StaticText50, 816, 353, 35, 18, "Hm =", 12).TextColor(kDrag)),
    onTab(3, label(ctl::cheightmax, 784, 317, 130, 18, "Hm:", 12)),
    onTab(3, label(ctl::compareheightmaxtime, 784, 173, 121, 18, "Hmt:", 12)),
    onTab(1, label(ctl::StaticText11, 769, 496, 214, 16, "Gridsize:", 13).Bold().Multiline()
                 .Help("This is the length accross each block")),
    onTab(3, label(ctl::chmt, 784, 211, 38, 18, "Hmt -", 12)),
    onTab(3, label(ctl::chmtd, 823, 211, 40, 18, "Hmt =", 12).TextColor(kDrag)),
    onTab(3, label(ctl::heighttimedifference, 869, 211, 62, 18, "", 12)),
    onTab(2, label(ctl::Label1, 769, 524, 264, 20, "Roll mouse over terms to see an explanation", 11).TextColor(kBlack)),
    onTab(1, label(ctl::Label6, 769, 524, 264, 20, "Roll mouse over terms to see an explanation", 11)),
    row(ctl::PushButton15, 780, 636, 227, 20).Text("Help and Examples").Hidden(),
    row(ctl::PushButton1, 248, 748, 131, 21).Text("Track Drag").Hidden(),

    // ---- creation step 6
    row(ctl::Rectangle1, 0, 0, 215, 31).Fill(kHeaderFill).Border(kHeaderFill, kBlack).BorderWidth(1),
    label(ctl::Label10, 0, 6, 215, 20, "Projectile Settings", 15).Bold().Parent(ctl::Rectangle1).Alignment(Align::Center)
        .TextColor(kHeaderText),
    row(ctl::Rectangle3, 713, 0, 348, 31).Fill(kHeaderFill).Border(kHeaderFill, kBlack).BorderWidth(1),
    label(ctl::Label11, 713, 6, 348, 20, "Projectile Calculations", 15).Bold().Parent(ctl::Rectangle3)
        .Alignment(Align::Center).TextColor(kHeaderText),
};

static_assert(std::size(kRows) == 184, "the window has 184 controls");

// Controls that the layout gives no keyboard number follow the numbered ones
// of their container, in creation order.
const std::array<Row, 184> &rows()
{
    static const std::array<Row, 184> all = [] {
        std::array<Row, 184> a{};
        for (std::size_t i = 0; i < a.size(); ++i) {
            a[i] = kRows[i];
            if (a[i].tabIndex < 0)
                a[i].tabIndex = 200 + int(i);
        }
        return a;
    }();
    return all;
}

// The creation steps hold 30, 30, 30, 30, 30, 30 and 4 controls.
constexpr std::size_t kStepStart[] = {0, 30, 60, 90, 120, 150, 180, 184};

} // namespace

std::span<const ui::Row> trajectoryLayout()
{
    return rows();
}

std::span<const ui::Row> trajectoryLayoutStep(int step)
{
    if (step < 0 || step > 6)
        return {};
    return std::span<const ui::Row>(rows()).subspan(kStepStart[step], kStepStart[step + 1] - kStepStart[step]);
}

} // namespace velmora::projectiles
