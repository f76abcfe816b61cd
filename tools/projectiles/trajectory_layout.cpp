// Layout of the projectile simulator window: every control with its place
// (window coordinates, also inside containers), page, texts and class values,
// in creation order.

#include "tools/projectiles/trajectory_layout.h"

#include <array>
#include <cstring>

namespace velmora::projectiles {

namespace {

using ui::Align;
using ui::Kind;
using ui::Row;

constexpr ui::Color kDrag = ui::rgb(220, 0, 0);
constexpr ui::Color kHeaderFill = ui::rgb(7, 63, 128);
constexpr ui::Color kHeaderText = ui::rgb(255, 254, 254);
constexpr ui::Color kBlack = ui::rgb(0, 0, 0);
constexpr ui::Color kWhite = ui::rgb(255, 255, 255);

constexpr Row row(Kind k, const char *name, int l, int t, int w, int h)
{
    return Row{k, name, ui::kNoIndex, l, t, w, h};
}

constexpr Row label(const char *name, int l, int t, int w, int h, const char *text, double size)
{
    return row(Kind::Label, name, l, t, w, h).Text(text).Size(size);
}

constexpr Row field(const char *name, int l, int t, int w, int h, const char *text, double size)
{
    return row(Kind::TextField, name, l, t, w, h).Text(text).Size(size);
}

// A label on one of the result tabs (1 Ideal, 2 Drag, 3 Comparison).
constexpr Row onTab(int tab, Row r)
{
    return r.Parent("TabPanel1").Page(tab);
}

// A control on one of the pages (1 graph, 2 ideal table, 3 drag table, 4 help).
constexpr Row onPage(int page, Row r)
{
    return r.Parent("PagePanel1").Page(page);
}

// The memory grid below the window: columns a to d, rows 1 to 7.
constexpr int kGridX[] = {248, 340, 432, 520};
constexpr int kGridY[] = {885, 903, 920, 937, 954, 971, 987};
constexpr Row cell(const char *name)
{
    const int col = name[0] - 'a';
    const int line = name[1] - '1';
    return field(name, kGridX[col], kGridY[line], 20, 5, line == 2 ? "9.8" : "", 12);
}

constexpr Row kRows[] = {
    // ---- creation step 0
    row(Kind::Placard, "Placard1", 20, 444, 174, 116).Hidden().TabIndex(141),
    label("StaticText151", 40, 518, 20, 20, "k =", 11).Parent("Placard1").Hidden().Alignment(Align::Right)
        .Help("The drag coefficient of the projectile"),
    field("mass", 72, 485, 80, 22, "1", 11).Parent("Placard1").Hidden().Help("Mass of Projectile - Optional")
        .TabIndex(1),
    label("StaticText15", 40, 485, 20, 20, "m =", 11).Parent("Placard1").Hidden().Alignment(Align::Right)
        .Help("Mass of the Projectile"),
    label("StaticText16", 164, 485, 28, 21, "Kg", 11).Parent("Placard1").Hidden(),
    field("kconstant", 74, 518, 78, 22, ".05", 11).Parent("Placard1").Hidden().Help("Linear Drag Coefficient")
        .TabIndex(4),
    row(Kind::CheckBox, "Dragcheckbox", 31, 453, 153, 20).Text("Enable and Show Drag").Size(11).Parent("Placard1")
        .Hidden().Help("Click this to show the drag graph alongside the ideal graph").TabIndex(5),
    row(Kind::PagePanel, "PagePanel1", 214, 29, 500, 549).Pages(6).TabIndex(2),
    onPage(2, row(Kind::ListBox, "ListBox1", 234, 80, 460, 396).Columns(6).Heading().Size(12)),
    onPage(2, label("StaticText36", 234, 490, 129, 20, "Find the values at t =", 12)),
    onPage(2, field("listboxtime", 365, 489, 54, 22, "", 12)),
    onPage(3, row(Kind::ListBox, "ListBox3", 234, 80, 460, 396).Columns(6).Heading().Size(12)),
    onPage(3, field("dragtimeenter", 365, 489, 54, 22, "", 12)),
    onPage(3, row(Kind::ListBox, "ListBox4", 234, 523, 460, 35).Columns(6).Heading().Size(12)),
    onPage(3, row(Kind::PushButton, "PushButton3", 234, 47, 98, 20).Text("Generate").Size(12)),
    onPage(3, field("incrementsize2", 421, 47, 54, 22, "0.05", 12)),
    onPage(1, row(Kind::Canvas, "Canvas1", 214, 29, 500, 500)),
    onPage(2, row(Kind::ListBox, "ListBox2", 234, 523, 460, 35).Columns(6).Heading().Size(12)),
    onPage(2, row(Kind::PushButton, "PushButton17", 596, 47, 98, 20).Text("Clear Data").Size(12)),
    onPage(1, row(Kind::Canvas, "Canvas8", 214, 529, 500, 47)),
    label("StaticText13", 380, 534, 90, 16, "---", 11).Parent("Canvas8").Page(1).Multiline()
        .Help("The current horizontal position of the projectile"),
    label("StaticText12", 380, 554, 88, 16, "---", 11).Parent("Canvas8").Page(1).Multiline()
        .Help("The current vertical position of the projectile"),
    label("vx_text", 483, 534, 87, 16, "---", 11).Parent("Canvas8").Page(1)
        .Help("The current horizontal velocity of the projectile"),
    label("vy_text", 483, 554, 100, 16, "---", 11).Parent("Canvas8").Page(1)
        .Help("The current vertical velocity of the projectile"),
    label("theta_text", 590, 554, 64, 16, "---", 11).Parent("Canvas8").Page(1)
        .Help("The current angle of the projectile"),
    label("StaticText14", 234, 535, 127, 34, "---", 16).Parent("Canvas8").Page(1)
        .Help("The current time of the projectile"),
    onPage(3, label("StaticText361", 234, 490, 129, 20, "Find the values at t =", 12)),
    onPage(3, row(Kind::PushButton, "PushButton18", 596, 47, 98, 20).Text("Clear Data").Size(12)),
    onPage(4, row(Kind::Rectangle, "Rectangle2", 215, 480, 497, 98).Fill(kWhite).Border(kWhite).BorderWidth(1)),
    row(Kind::PopupMenu, "PopupMenuHelp", 279, 538, 370, 20).Parent("Rectangle2").Page(4),

    // ---- creation step 1
    row(Kind::PushButton, "rightbutton", 661, 538, 32, 20).Text(">").Parent("Rectangle2").Page(4),
    row(Kind::PushButton, "leftbutton", 235, 538, 32, 20).Text("<").Parent("Rectangle2").Page(4).Disabled(),
    onPage(4, row(Kind::Canvas, "helpcanvas", 215, 30, 498, 488)),
    onPage(2, row(Kind::PushButton, "PushButton12", 234, 47, 98, 20).Text("Generate").Size(12)),
    onPage(2, label("Label7", 343, 46, 65, 20, "data every", 0)),
    onPage(2, field("iincrementsizetime", 421, 47, 54, 22, "0.05", 12)),
    onPage(2, label("Label8", 483, 46, 65, 20, "s", 0)),
    onPage(3, label("Label5", 343, 46, 90, 20, "data every", 0)),
    onPage(3, label("Label9", 483, 46, 90, 20, "s", 0)),
    onPage(2, label("StaticText362", 431, 490, 21, 20, "s", 12)),
    onPage(3, label("StaticText3611", 431, 490, 129, 20, "s", 12)),
    onPage(1, label("vmag_text", 590, 534, 85, 16, "---", 11).Help("The current overall velocity of the projectile")),
    row(Kind::CheckBox, "dragless", 33, 954, 161, 20).Text("Ideal Projectile Motion").Size(12).Value(1),
    field("yvaluefield", 351, 851, 1, 1, "0.01", 12).Hidden(),
    label("StaticText28", 324, 1051, 100, 20, "something>>>", 11).Multiline(),
    field("EditField3", 276, 1019, 20, 20, "", 12).Hidden(),
    field("static1", 343, 1019, 20, 20, "", 12),
    field("static2", 411, 1019, 20, 20, "", 12),
    field("EditField4", 479, 1019, 20, 20, "", 12),
    cell("a7"),
    cell("b7"),
    cell("c7"),
    cell("d7"),
    field("cellsize", 255, 840, 20, 20, "20", 12).Hidden(),
    field("EditField1", 311, 840, 20, 20, "20", 12).Hidden(),
    field("EditField2", 367, 840, 20, 20, "", 12).Hidden(),
    cell("a1"),
    cell("a2"),
    cell("a3"),
    cell("a4"),

    // ---- creation step 2
    cell("a5"),
    cell("b2"),
    cell("b3"),
    cell("b4"),
    cell("b5"),
    cell("c1"),
    cell("c2"),
    cell("c3"),
    cell("c4"),
    cell("c5"),
    cell("d1"),
    cell("d2"),
    cell("d3"),
    cell("d4"),
    cell("d5"),
    field("job", 423, 840, 20, 20, "0", 12),
    cell("a6"),
    cell("b6"),
    cell("c6"),
    cell("d6"),
    label("StaticText31", 555, 900, 100, 20, "", 11).Multiline().Help("Distance Traveled by Projectile"),
    field("xfield", 342, 856, 10, 22, "0.01", 12).Hidden(),
    field("nfield", 354, 833, 9, 22, "", 12).Hidden(),
    field("zeenumba", 340, 877, 80, 22, "", 12).Hidden(),
    cell("b1").Parent("zeenumba"),
    row(Kind::PushButton, "PushButton9", 486, 790, 35, 20).Text(">").Size(12).Bold(),
    field("output99", 214, 899, 11, 119, "", 12).Hidden(),
    label("StaticText10", 165, 299, 37, 20, "m/s\u00B2", 14),
    label("StaticText8", 157, 376, 28, 21, "m", 14),
    label("StaticText6", 157, 219, 28, 21, "m", 14),

    // ---- creation step 3
    label("StaticText4", 157, 135, 28, 21, "\u00BA", 13),
    label("StaticText2", 157, 59, 28, 21, "m/s", 14),
    field("initialvelocity", 67, 59, 80, 22, "10", 11).Help("The initial velocity of the Projectile").TabIndex(0),
    field("landing", 67, 376, 80, 22, "0", 11).Help("Final vertical height of Projectile - Optional").TabIndex(4),
    label("StaticText1", 33, 56, 22, 20, "v\u1D62 =", 14).Alignment(Align::Right)
        .Help("The initial velocity of the projectile"),
    label("StaticText3", 33, 135, 20, 20, "\u03B8 =", 14).Alignment(Align::Right)
        .Help("The launch angle of the projectile"),
    label("StaticText5", 33, 218, 20, 20, "y\u1D62 =", 14).Alignment(Align::Right)
        .Help("The initial height of the projectile"),
    label("StaticText7", 33, 376, 20, 20, "y = ", 14).Alignment(Align::Right)
        .Help("The final height of the projectile"),
    row(Kind::Slider, "Slider1", 33, 93, 160, 16).Range(0, 250).Steps(1, 20).Live(true).TabIndex(99),
    row(Kind::Slider, "Slider2", 33, 171, 160, 18).Range(0, 90).Steps(1, 20).Live(true).TabIndex(100),
    row(Kind::Slider, "Slider3", 33, 252, 160, 18).Range(0, 250).Steps(1, 20).Live(true).TabIndex(103),
    label("StaticText58", 33, 298, 20, 20, "g =", 14).Alignment(Align::Right)
        .Help("The strength of gravity acting on the projectile"),
    field("theta", 67, 136, 80, 22, "30", 11).Help("Angle that the Projectile is launched").TabIndex(1),
    field("verticaldistance", 68, 218, 80, 22, "15", 11).Help("Vertical Height Projectile is launched from - Optional")
        .TabIndex(2),
    field("gravity", 65, 298, 91, 22, "9.8", 11).Help("Gravity").TabIndex(3),
    row(Kind::PopupMenu, "PopupMenu1", 33, 330, 160, 20).TabIndex(106),
    row(Kind::DisclosureTriangle, "DisclosureTriangle1", 33, 414, 18, 18).TabIndex(107),
    label("Label2", 54, 414, 148, 20, "Advanced Drag Options", 11),
    label("Label3", 601, 789, 100, 20, "Untitled", 0),
    row(Kind::Canvas, "Canvas7", 214, -1, 500, 32),
    row(Kind::SegmentedControl, "SegmentedControl1", 255, 3, 419, 24).Parent("Canvas7")
        .Text("Graph\rIdeal Table\rDrag Table\rHelp").Widths("104,104,104,104"),
    row(Kind::TabPanel, "TabPanel1", 738, 42, 303, 515).Text("Ideal\r\nDrag\r\nComparison").Size(13),
    onTab(1, label("StaticText20", 769, 88, 80, 20, "Velocity:", 13).Bold()),
    onTab(1, label("initialvelocityd", 780, 112, 120, 19, "Vi: ", 12).Help("The initial velocity of the projectile")),
    onTab(1, label("vhorizontalcomponentd", 799, 136, 120, 19, "Vx: ", 12)
                 .Help("The initial horizontal velocity of the projectile")),
    onTab(1, label("vverticalcomponentd", 799, 160, 120, 18, "Vy: ", 12)
                 .Help("The initial vertical velocity of the projectile")),
    onTab(1, label("StaticText24", 769, 207, 132, 20, "Gravity: ", 13).Bold()),
    onTab(1, label("finalvelocityd", 780, 183, 120, 19, "Vf: ", 12).Help("The final velocity of the projectile")),
    onTab(1, label("gravityd", 780, 232, 120, 18, "Ay: ", 12)
                 .Help("The acceleration or strength of gravity acting on the projectile")),
    onTab(1, label("StaticText37", 769, 304, 132, 20, "Time:", 13).Bold()),

    // ---- creation step 4
    onTab(1, label("timed", 779, 328, 120, 20, "T: ", 12).Help("The total time the projectile is in flight")),
    onTab(1, label("heighttimed", 779, 352, 120, 20, "Hmt: ", 12)
                 .Help("The time it takes the projectile to reach maximum height")),
    onTab(1, label("StaticText40", 770, 376, 132, 20, "Distance:", 13).Bold()),
    onTab(1, label("distanced", 781, 400, 120, 20, "X: ", 12).Help("The final horizontal position of the projectile")),
    onTab(1, label("heightmaximumdistanced", 781, 424, 120, 20, "Hm: ", 12)
                 .Help("The maximum height achieved by the projectile")),
    onTab(1, label("StaticText43", 770, 255, 132, 20, "Launch Angle:", 13).Bold()),
    onTab(1, label("thetad", 780, 280, 120, 20, "A = ", 12).Help("The initial launch angle of the projectile")),
    onTab(1, label("StaticText21", 769, 448, 132, 20, "Energy:", 13).Bold()),
    onTab(1, label("StaticText22", 780, 472, 120, 20, "Fke: ", 12).Help("The final kinetic energy of the projectile")),
    onTab(2, label("StaticText35", 769, 88, 71, 20, "Velocity:", 13).Bold()),
    onTab(2, label("draginitialvelocity", 780, 112, 120, 20, "Vi =", 12).TextColor(kDrag)
                 .Help("The initial velocity of the projectile")),
    onTab(2, label("dragvxvelocity", 799, 135, 120, 20, "Vx =", 12).TextColor(kDrag)
                 .Help("The initial horizontal velocity of the projectile")),
    onTab(2, label("dragvyvelocity", 799, 160, 120, 20, "Vy =", 12).TextColor(kDrag)
                 .Help("The initiial vertical velocity of the projectile")),
    onTab(2, label("dgravity", 780, 232, 120, 18, "g =", 12).TextColor(kDrag)
                 .Help("The strength or acceleration of gravity acting on the projectile")),
    onTab(2, label("StaticText54", 769, 304, 132, 20, "Time:", 13).Bold()),
    onTab(2, label("timedrag", 779, 328, 120, 20, "T =", 12).TextColor(kDrag)
                 .Help("The total time the projectile is in flight")),
    onTab(2, label("StaticText57", 770, 376, 132, 20, "Distance:", 13).Bold()),
    onTab(2, label("draggingdistance", 781, 400, 120, 20, "X =", 12).TextColor(kDrag)
                 .Help("The final horizontal position of the projectile")),
    onTab(2, label("StaticText60", 770, 255, 132, 20, "Launch Angle:", 13).Bold()),
    onTab(2, label("dangle", 780, 280, 120, 20, "\u03B8 = ", 12).TextColor(kDrag)
                 .Help("The initial launch angle of the projectile")),
    onTab(2, label("StaticText64", 769, 207, 132, 20, "Gravity: ", 13).Bold()),
    onTab(2, label("dragheightmax", 781, 424, 78, 20, "Hm =", 12).TextColor(kDrag)
                 .Help("The maximum height achieved by the projectile")),
    onTab(2, label("StaticText48", 769, 448, 141, 20, "Energy:", 13).Bold()),
    onTab(2, label("dragfke", 780, 472, 120, 20, "Fke =", 12).TextColor(kDrag)
                 .Help("The final kinetic energy of the projectile")),
    onTab(2, label("dragheighttime", 779, 352, 120, 20, "Hmt =", 12).TextColor(kDrag)
                 .Help("The time it takes the projectile to reach maximum height")),
    onTab(2, label("dragfinalvelocity", 780, 183, 100, 20, "Vf =", 12).TextColor(kDrag)
                 .Help("The final velocity of the projectile")),
    onTab(2, label("StaticText18", 769, 496, 230, 16, "Gridsize:", 13).Bold().Multiline().TextColor(kBlack)
                 .Help("This is the length accross each block")),
    onTab(3, label("StaticText23", 769, 88, 50, 20, "Time: ", 13).Bold()),
    onTab(3, label("basictime", 784, 113, 130, 18, "T:", 12)),
    onTab(3, label("StaticText39", 764, 239, 132, 20, "Distance:", 12).Bold()),

    // ---- creation step 5
    onTab(3, label("dragtime", 784, 133, 136, 18, "T:", 12).TextColor(kDrag)),
    onTab(3, label("StaticText38", 784, 153, 30, 18, "T - ", 12)),
    onTab(3, label("StaticText41", 807, 153, 28, 19, "T =", 12).TextColor(kDrag)),
    onTab(3, label("minustime", 842, 153, 81, 19, "", 12).Italic()),
    onTab(3, label("basicdistance", 784, 261, 130, 18, "D:", 12)),
    onTab(3, label("dragdistance", 784, 280, 136, 18, "D:", 12).TextColor(kDrag)),
    onTab(3, label("StaticText42", 784, 299, 30, 18, "D -", 12)),
    onTab(3, label("StaticText44", 805, 299, 28, 18, "D =", 12).TextColor(kDrag)),
    onTab(3, label("minusdistance", 833, 299, 81, 18, "", 12).Italic()),
    onTab(3, label("StaticText51", 764, 379, 132, 20, "Final Velocity:", 13).Bold()),
    onTab(3, label("cfinalvelocity", 784, 403, 136, 18, "Vf:", 12)),
    onTab(3, label("cdfinalvelocity", 784, 423, 130, 18, "Vf:", 12).TextColor(kDrag)),
    onTab(3, label("StaticText55", 784, 442, 30, 18, "Vf -", 12)),
    onTab(3, label("StaticText56", 808, 442, 30, 18, "Vf =", 12).TextColor(kDrag)),
    onTab(3, label("vfdifference", 838, 442, 81, 18, "", 12).Italic()),
    onTab(3, label("cheightdifference", 851, 353, 76, 18, "", 12).Italic()),
    onTab(3, label("compareheightmaxtimedrag", 784, 192, 130, 18, "Hmt:", 12).TextColor(kDrag)),
    onTab(3, label("cdheightmax", 784, 335, 130, 18, "Hm:", 12).TextColor(kDrag)),
    onTab(3, label("StaticText49", 784, 353, 30, 18, "Hm -", 12)),
    onTab(3, label("StaticText50", 816, 353, 35, 18, "Hm =", 12).TextColor(kDrag)),
    onTab(3, label("cheightmax", 784, 317, 130, 18, "Hm:", 12)),
    onTab(3, label("compareheightmaxtime", 784, 173, 121, 18, "Hmt:", 12)),
    onTab(1, label("StaticText11", 769, 496, 214, 16, "Gridsize:", 13).Bold().Multiline()
                 .Help("This is the length accross each block")),
    onTab(3, label("chmt", 784, 211, 38, 18, "Hmt -", 12)),
    onTab(3, label("chmtd", 823, 211, 40, 18, "Hmt =", 12).TextColor(kDrag)),
    onTab(3, label("heighttimedifference", 869, 211, 62, 18, "", 12)),
    onTab(2, label("Label1", 769, 524, 264, 20, "Roll mouse over terms to see an explanation", 11).TextColor(kBlack)),
    onTab(1, label("Label6", 769, 524, 264, 20, "Roll mouse over terms to see an explanation", 11)),
    row(Kind::PushButton, "PushButton15", 780, 636, 227, 20).Text("Help and Examples").Hidden(),
    row(Kind::PushButton, "PushButton1", 248, 748, 131, 21).Text("Track Drag").Hidden(),

    // ---- creation step 6
    row(Kind::Rectangle, "Rectangle1", 0, 0, 215, 31).Fill(kHeaderFill).Border(kHeaderFill, kBlack).BorderWidth(1),
    label("Label10", 0, 6, 215, 20, "Projectile Settings", 15).Bold().Parent("Rectangle1").Alignment(Align::Center)
        .TextColor(kHeaderText),
    row(Kind::Rectangle, "Rectangle3", 713, 0, 348, 31).Fill(kHeaderFill).Border(kHeaderFill, kBlack).BorderWidth(1),
    label("Label11", 713, 6, 348, 20, "Projectile Calculations", 15).Bold().Parent("Rectangle3")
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
