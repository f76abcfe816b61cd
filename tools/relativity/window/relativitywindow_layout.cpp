// The relativity window's 87 controls, in the order they are built.

#include "tools/relativity/window/relativitywindow.h"

namespace velmora::relativity {

namespace ctl = relativitywindow_ctl;
using ui::Align;
using ui::rgb;
using ui::Row;
using ui::Ctl;

namespace {
constexpr ui::Color kGrey = rgb(230, 230, 230);

// An observation read-out: the letter, a colon and a blank until Calculate.
constexpr Row readout(Ctl<ui::Label> h, Ctl<ui::GroupBox> box, int left, int top, const char *prefix, int width = 165)
{
    return Row{h, left, top, width, 20}.Text(prefix).Size(11).Parent(box);
}
// The four read-outs of a box, from the top line (v) down (t).
#define VELMORA_READOUTS(box, left, top, v, l, m, t)                                                                  \
    readout(ctl::t, ctl::box, left, (top) + 89, "t: "), readout(ctl::m, ctl::box, left, (top) + 66, "m: "),            \
        readout(ctl::l, ctl::box, left, (top) + 43, "L: "), readout(ctl::v, ctl::box, left, (top) + 20, "v: ")

constexpr Row observationBox(Ctl<ui::GroupBox> h, int left, int top, const char *caption, int tab)
{
    return Row{h, left, top, 195, 120}.Text(caption).Size(11).TabIndex(tab).Parent(ctl::PagePanel2).Page(1);
}
constexpr Row planeBox(Ctl<ui::GroupBox> h, int left, const char *caption, int tab)
{
    return Row{h, left, 12, 194, 175}.Text(caption).Size(12).TabIndex(tab).Parent(ctl::PagePanel2).Page(1);
}
constexpr Row caption(Ctl<ui::Label> h, Ctl<ui::GroupBox> box, int left, int top, int w, int hgt, const char *text,
                      const char *tip, int tab)
{
    return Row{h, left, top, w, hgt}.Text(text).Size(11).Alignment(Align::Right).Help(tip).TabIndex(tab).Parent(box);
}
constexpr Row field(Ctl<ui::TextField> h, Ctl<ui::GroupBox> box, int left, int top, int tab)
{
    return Row{h, left, top, 80, 22}.Size(12).TabIndex(tab).Parent(box);
}
constexpr Row unit(Ctl<ui::Label> h, Ctl<ui::GroupBox> box, int left, int top, const char *text, int tab)
{
    return Row{h, left, top, 30, 20}.Text(text).Size(11).Alignment(Align::Left).TabIndex(tab).Parent(box);
}

constexpr const char *kTipV = "Velocity of the frame from an outside observer";
constexpr const char *kTipL = "Initial Lenght of the object";
constexpr const char *kTipM = "Initial mass of object";
constexpr const char *kTipT = "Duration of trip as perceived by the frame";

// The twelve controls of a reference plane box, bottom row first. x is the
// column of the captions (44 for plane 1), dx the offset of this plane.
#define VELMORA_PLANE(box, dx, mcapLeft, mcapW, mcapTop, mcapH, c1, c2, c3, c4, f1, f2, f3, f4, u1, u2, u3, u4)        \
    unit(ctl::u4, ctl::box, 160 + (dx), 149, "s", 0), caption(ctl::c4, ctl::box, 44 + (dx), 149, 18, 20, "to:", kTipT, 1), \
        field(ctl::f4, ctl::box, 71 + (dx), 147, 2), unit(ctl::u3, ctl::box, 160 + (dx), 114, "kg", 3),                 \
        caption(ctl::c3, ctl::box, mcapLeft, mcapTop, mcapW, mcapH, "mo:", kTipM, 4),                                    \
        field(ctl::f3, ctl::box, 71 + (dx), 113, 5), unit(ctl::u2, ctl::box, 160 + (dx), 82, "m", 6),                   \
        caption(ctl::c2, ctl::box, 44 + (dx), 82, 18, 20, "Lo:", kTipL, 7), field(ctl::f2, ctl::box, 71 + (dx), 80, 8), \
        unit(ctl::u1, ctl::box, 160 + (dx), 50, "c", 9), caption(ctl::c1, ctl::box, 44 + (dx), 50, 18, 20, "v:", kTipV, 10), \
        field(ctl::f1, ctl::box, 71 + (dx), 48, 11)

constexpr Row kRows[] = {
    // Lies below the window's bottom edge: never seen.
    Row{ctl::Placard1, -1, 601, 659, 64}.TabIndex(0),
    Row{ctl::PushButton1, 262, 523, 120, 20}.Text("Calculate").Size(12).TabIndex(1).Default(),
    // The converters lie beyond the right edge until "Show Converters" widens the window.
    Row{ctl::GroupBox4, 670, 14, 189, 122}.Text("Convert m/s to c").Size(12).TabIndex(8),
    Row{ctl::msc, 697, 52, 113, 22}.Size(12).TabIndex(3).Parent(ctl::GroupBox4),
    Row{ctl::StaticText3, 818, 52, 30, 20}.Text("m/s").Size(12).TabIndex(4).Parent(ctl::GroupBox4),
    Row{ctl::StaticText20, 736, 86, 13, 20}.Text("=").Size(14).TabIndex(5).Parent(ctl::GroupBox4),
    Row{ctl::cdisplay, 757, 87, 52, 22}.Size(12).Fill(kGrey).TabIndex(6).Parent(ctl::GroupBox4),
    Row{ctl::StaticText21, 816, 88, 30, 20}.Text("c").Size(12).TabIndex(7).Parent(ctl::GroupBox4),
    Row{ctl::GroupBox5, 670, 153, 189, 122}.Text("Convert c to m/s").Size(12).TabIndex(13),
    Row{ctl::StaticText30, 683, 226, 13, 20}.Text("=").Size(12).TabIndex(0).Parent(ctl::GroupBox5),
    Row{ctl::msdisplay, 701, 225, 113, 22}.Size(12).Fill(kGrey).TabIndex(9).Parent(ctl::GroupBox5),
    Row{ctl::StaticText1, 822, 225, 30, 20}.Text("m/s").Size(12).TabIndex(10).Parent(ctl::GroupBox5),
    Row{ctl::cms, 761, 192, 52, 22}.Size(12).TabIndex(11).Parent(ctl::GroupBox5),
    Row{ctl::StaticText32, 820, 193, 30, 20}.Text("c").Size(12).TabIndex(12).Parent(ctl::GroupBox5),
    Row{ctl::PushButton2, 21, 523, 142, 20}.Text("Show Converters").Size(12).TabIndex(14),
    Row{ctl::PushButton3, 469, 523, 146, 20}.Text("More Info").Size(12).TabIndex(34),
    Row{ctl::PagePanel2, -1, -2, 646, 520}.Pages(2).TabIndex(15),
    observationBox(ctl::GroupBox9, 422, 382, "Plane #3 observes plane #2 as", 68),
    VELMORA_READOUTS(GroupBox9, 442, 381, bp3p2v1, bp3p2l1, bp3p2m1, bp3p2t1),
    observationBox(ctl::GroupBox6, 427, 260, "Plane #3 observes plane #1 as", 65),
    VELMORA_READOUTS(GroupBox6, 447, 260, bp3p1v1, bp3p1l1, bp3p1m1, bp3p1t1),
    observationBox(ctl::GroupBox10, 217, 382, "Plane #2 observes plane #3 as", 69),
    VELMORA_READOUTS(GroupBox10, 237, 381, bp2p3v1, bp2p3l1, bp2p3m1, bp2p3t1),
    observationBox(ctl::GroupBox7, 222, 260, "Plane #2 observes plane #1 as", 66),
    VELMORA_READOUTS(GroupBox7, 242, 260, p2p1v1, p2p1L1, p2p1m1, p2p1t1),
    observationBox(ctl::GroupBox11, 16, 382, "Plane #1 observes plane #3 as", 70),
    VELMORA_READOUTS(GroupBox11, 36, 381, p1p3v1, p1p3l1, p1p3m1, p1p3t1),
    observationBox(ctl::GroupBox8, 16, 260, "Plane #1 observes plane #2 as", 67),
    readout(ctl::p1p2t1, ctl::GroupBox8, 35, 349, "t: "),
    readout(ctl::p1p2m1, ctl::GroupBox8, 35, 326, "m: ", 167),
    readout(ctl::p1p2L1, ctl::GroupBox8, 35, 303, "L: ", 166),
    readout(ctl::p1p2v1, ctl::GroupBox8, 35, 280, "v: "),
    planeBox(ctl::GroupBox1, 16, "Reference Plane #1", 12),
    VELMORA_PLANE(GroupBox1, 0, 42, 20, 114, 20, StaticText4, StaticText6, StaticText8, StaticText10, p1velocity,
                  p1lenght, p1mass, p1time, StaticText5, StaticText7, StaticText9, StaticText11),
    planeBox(ctl::GroupBox3, 426, "Reference Plane #3", 38),
    VELMORA_PLANE(GroupBox3, 413, 446, 29, 112, 22, StaticText22, StaticText24, StaticText26, StaticText28,
                  p3velocity, p3lenght, p3mass, p3time, StaticText23, StaticText25, StaticText27, StaticText29),
    planeBox(ctl::GroupBox2, 221, "Reference Plane #2", 25),
    VELMORA_PLANE(GroupBox2, 205, 238, 29, 114, 20, StaticText12, StaticText14, StaticText16, StaticText18,
                  p2velocity, p2lenght, p2mass, p2time, StaticText13, StaticText15, StaticText17, StaticText19),
    // The note alone says what a velocity's sign means: it takes the room
    // down to the observation boxes, so it wraps at the size of the read-outs
    // rather than shrinking to one unreadable line.
    Row{ctl::StaticText2, 18, 207, 599, 48}
        .Text("Note: All given velocities are relative to an outside observer of the frames. A positive velocity "
              "indicates motion to the right, negative velocity indicates velocity to the left and no velocity "
              "indicates the frame is stationary.\r\n")
        .Size(11)
        .Multiline()
        .Alignment(Align::Center)
        .TabIndex(63)
        .Parent(ctl::PagePanel2)
        .Page(1),
};
#undef VELMORA_READOUTS
#undef VELMORA_PLANE
} // namespace

std::span<const Row> relativitywindow::Layout() const
{
    return kRows;
}

ui::WindowProps relativitywindow::Properties() const
{
    // The height limits (599) lie above the layout height: the window opens 599 tall.
    return ui::WindowProps{}
        .Title("ZudiduvezaviRI")
        .Size(kNarrow, 560)
        .MinSize(kNarrow, 599)
        .MaxSize(kNarrow, 599)
        .Type(ui::Frame::Document)
        .Place(ui::Placement::MainScreen)
        .Buttons(true, true, false)
        .Resizeable(false);
}

} // namespace velmora::relativity
