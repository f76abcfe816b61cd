// The relativity help window's 95 controls, in the order they are built:
// the page panel, the three pages' figures, texts and buttons, and last the
// header band with its label, so the header lies above everything.

#include "tools/relativity/window/relativityhelp.h"

namespace velmora::relativity {

namespace ctl = relativityhelp_ctl;
using ui::Align;
using ui::rgb;
using ui::Row;

namespace {
constexpr ui::Color kBlack = rgb(0, 0, 0);
constexpr ui::Color kSideBar = rgb(230, 209, 187);
constexpr ui::Color kPlate = rgb(221, 221, 221);
constexpr ui::Color kMirror = rgb(201, 210, 242);
constexpr ui::Color kLight = rgb(255, 234, 24);
constexpr ui::Color kHeaderEdge = rgb(153, 153, 153);

constexpr Row kRows[] = {
    Row{ctl::PagePanel1, 9, 38, 627, 451}.Pages(3),
    Row{ctl::Rectangle1, 47, 58, 8, 151}.Fill(kSideBar).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle2, 47, 55, 41, 4}.Fill(kPlate).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle3, 68, 58, 20, 4}.Fill(kMirror).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle4, 47, 205, 41, 4}.Fill(kPlate).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle5, 68, 202, 20, 4}.Fill(kMirror).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Oval1, 75, 125, 6, 6}.Fill(rgb(251, 255, 66)).Border(kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText1, 96, 122, 9, 20}.Text("L").Size(12).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText2, 117, 52, 224, 164}.Text("This simple apparatus is called a light clock.  This clock's frame observes a photon as it bounces vertically between the mirrors at the top and bottom. The time (refered to as \"To\") that it takes to complete a round trip journey is one second. \r\n \r\nOne characteristic of the light clock is that, if one observes it while it is moving from their external perspective, some seemingly peculiar events seem to take place.\r\n ").Size(11).Multiline().Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle6, 54, 277, 8, 151}.Fill(kSideBar).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle7, 54, 274, 41, 4}.Fill(kPlate).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle8, 75, 277, 20, 4}.Fill(kMirror).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle9, 54, 424, 41, 4}.Fill(kPlate).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle10, 75, 421, 20, 4}.Fill(kMirror).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle11, 146, 277, 8, 151}.Fill(kSideBar).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line14, 176, 282, 0, 0}.To(136, 343).BorderWidth(2).Border(kLight).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle12, 146, 274, 41, 4}.Fill(kPlate).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle13, 167, 277, 20, 4}.Fill(kMirror).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle14, 146, 424, 41, 4}.Fill(kPlate).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle15, 167, 421, 20, 4}.Fill(kMirror).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle16, 238, 277, 8, 151}.Fill(kSideBar).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle17, 238, 274, 41, 4}.Fill(kPlate).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle18, 259, 277, 20, 4}.Fill(kMirror).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle19, 238, 424, 41, 4}.Fill(kPlate).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle20, 259, 421, 20, 4}.Fill(kMirror).Border(kBlack, kBlack).BorderWidth(1).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText3, 227, 244, 68, 23}.Text("Time 1").Size(12).Alignment(Align::Center).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText4, 132, 244, 68, 23}.Text("Time 2").Size(12).Alignment(Align::Center).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText5, 40, 244, 68, 23}.Text("Time 3").Size(12).Alignment(Align::Center).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText6, 33, 340, 9, 20}.Text("L").Size(12).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText7, 211, 342, 24, 20}.Text(".5ct").Size(11).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText8, 117, 342, 24, 20}.Text(".5ct").Size(11).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText9, 116, 427, 27, 20}.Text(".5vt").Size(12).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText10, 212, 429, 27, 20}.Text(".5vt").Size(12).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText11, 360, 51, 256, 239}.Text("Pictured below is the light clock moving at an arbitrary velocity (referred to as \"v\").  We can see the light clock at three different stages in time.  Most importantly, it appears that the light is travelling diagonally and not vertically. Experiments have proven that light, no matter how it is observed, always travells at the same speed (referred to as \"c\").  Since the speed of light is \"c\", and the distance is greater, then it must take more time to traverse this diagonal compared to the time it takes to travel vertically (To).  Using Pythagorean's theorem, we can solve for the time it takes (T).\r\nUsing Pythagorean's theorem, the equation is set up as follows:\r\n Finally, using simple algebra, T can be isolated:").Size(11).Multiline().Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText12, 325, 289, 100, 20}.Text("2L = cTo").Size(12).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText14, 325, 331, 283, 20}.Text("sqrt((.5cTo)² + (.5vT)²) = .5cT").Size(12).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText15, 312, 315, 308, 15}.Text("Using pythagoren's theorem the equation was set up:").Size(11).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText16, 312, 276, 280, 15}.Text("This is the time it takes to go up and down once:").Size(11).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText13, 326, 368, 283, 20}.Text("T = To / sqrt( 1 - v²/c²)").Size(12).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText17, 313, 354, 293, 15}.Text("Finally just using simple algebra T can be isolated:").Size(11).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::PushButton1, 547, 456, 69, 20}.Text("Next").Size(12).TabIndex(0).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText19, 20, 290, 604, 35}.Text("To find the velocity from one frame to another we must visit the Lorentz transformation equations. We first must consider that a object has velocity ux' = dx'/dt' in frame S' therefore ux = dx/dt in S.").Size(11).Multiline().Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText20, 33, 326, 323, 17}.Text("From the transformation equations we have:").Size(11).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText21, 47, 345, 309, 17}.Text("dx = γ(dx' + vdt') [8]").Size(11).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText22, 47, 366, 309, 17}.Text("dt = γ(dt' + vdx'/c²) [9]").Size(11).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText23, 33, 389, 323, 17}.Text("So the velocity in S is:").Size(11).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText24, 47, 410, 309, 17}.Text("ux = dx/dt =  γ(dx' + vdt') / γ(dt' + vdx'/c²)").Size(11).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText25, 65, 429, 227, 17}.Text("= (ux' + v) / (1 + vux'/c²) [10]").Size(11).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText26, 20, 48, 604, 45}.Text("To begin we must first derive the Lorentz transformations. The first step is to assume that the relativistic form of the equation is simply gamma multiplied by the classical form and gamma mulitplied to the classical inverse transformation:").Size(11).Multiline().Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText27, 45, 99, 94, 17}.Text("x = γ(x' + vt') [1]").Size(11).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText28, 45, 118, 94, 17}.Text("x' = γ(x - vt) [2]").Size(11).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText29, 33, 137, 323, 17}.Text("Substituting for x and x' we have:").Size(11).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText30, 45, 157, 180, 17}.Text("ct = γ(ct' + vt') = γ(c+v)t' [3]").Size(11).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText31, 45, 176, 180, 17}.Text("ct' = γ(ct - vt) = γ(c-v)t [4]").Size(11).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText32, 33, 195, 323, 17}.Text("Equation [3] can be substituted into Equation [4] to yield:").Size(11).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText33, 45, 214, 180, 17}.Text("x' = γ[γ(x' + vt') - vt]  [5]").Size(11).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText34, 33, 233, 323, 17}.Text("Equation [5] can be solved for x and t:").Size(11).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText35, 45, 251, 180, 17}.Text("x = γ(x' + vt') [6]").Size(11).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText36, 45, 269, 180, 17}.Text("t = γ(t' + vx'/c²) [7]").Size(11).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::PushButton3, 547, 456, 69, 20}.Text("Next").Size(12).TabIndex(0).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::PushButton5, 471, 456, 69, 20}.Text("Back").Size(12).TabIndex(1).Parent(ctl::PagePanel1).Page(2),
    Row{ctl::StaticText37, 22, 49, 604, 45}.Text("Now that the equation was derived to calculate the velocity from one frame to another, we must investigate how this application calculates such values of time, length and mass. First lets consider gamma:").Size(11).Multiline().Parent(ctl::PagePanel1).Page(3),
    Row{ctl::StaticText38, 68, 89, 149, 18}.Text("γ = 1 / sqrt( 1- v²/c²)").Size(12).Parent(ctl::PagePanel1).Page(3),
    Row{ctl::StaticText39, 38, 162, 569, 19}.Text("The equation for the dilation of time becomes as found by pythagoren's theorem is:").Size(11).Parent(ctl::PagePanel1).Page(3),
    Row{ctl::StaticText40, 68, 186, 241, 18}.Text("T = To / sqrt( 1- v²/c²) = γTo [1]").Size(12).Parent(ctl::PagePanel1).Page(3),
    Row{ctl::StaticText41, 41, 212, 569, 19}.Text("The equation for the mass is analagous to equation [1]:").Size(11).Parent(ctl::PagePanel1).Page(3),
    Row{ctl::StaticText42, 71, 236, 241, 18}.Text("m = mo / sqrt( 1- v²/c²) = γmo [2]").Size(12).Parent(ctl::PagePanel1).Page(3),
    Row{ctl::StaticText43, 41, 263, 569, 19}.Text("The equation for length is inverse, it is:").Size(11).Parent(ctl::PagePanel1).Page(3),
    Row{ctl::StaticText44, 71, 287, 241, 18}.Text("L = Lo*sqrt( 1- v²/c²) = Lo/γ [3]").Size(12).Parent(ctl::PagePanel1).Page(3),
    Row{ctl::PushButton6, 547, 456, 69, 20}.Text("Next").Size(12).TabIndex(0).Disabled().Parent(ctl::PagePanel1).Page(3),
    Row{ctl::PushButton8, 471, 456, 69, 20}.Text("Back").Size(12).TabIndex(1).Parent(ctl::PagePanel1).Page(3),
    Row{ctl::PushButton9, 471, 456, 69, 20}.Text("Back").Size(12).TabIndex(1).Disabled().Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText45, 20, 116, 596, 34}.Text("Since the velocity from one frame to another has been calculated, we can plug this calculated value of velocity into v variable of gamma.").Size(11).Multiline().Parent(ctl::PagePanel1).Page(3),
    Row{ctl::StaticText18, 326, 408, 283, 20}.Text("T/To = 1 / sqrt( 1 - v²/c²) = γ").Size(12).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::StaticText46, 313, 393, 293, 15}.Text("If we set up a  T/To: ratio we have gamma:").Size(11).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line2, 96, 61, 0, 0}.To(102, 61).BorderWidth(1).Border(kBlack).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line4, 99, 122, 0, 0}.To(99, 61).BorderWidth(1).Border(kBlack).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line3, 96, 202, 0, 0}.To(102, 202).BorderWidth(1).Border(kBlack).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line1, 99, 202, 0, 0}.To(99, 141).BorderWidth(1).Border(kBlack).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line6, 33, 279, 0, 0}.To(39, 279).BorderWidth(1).Border(kBlack).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line8, 36, 340, 0, 0}.To(36, 279).BorderWidth(1).Border(kBlack).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line7, 33, 420, 0, 0}.To(39, 420).BorderWidth(1).Border(kBlack).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line5, 36, 420, 0, 0}.To(36, 359).BorderWidth(1).Border(kBlack).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line10, 180, 283, 0, 0}.To(221, 344).BorderWidth(2).Border(kLight).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line11, 232, 360, 0, 0}.To(274, 423).BorderWidth(2).Border(kLight).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line13, 122, 360, 0, 0}.To(84, 420).BorderWidth(2).Border(kLight).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line9, 178, 433, 0, 0}.To(178, 443).BorderWidth(1).Border(kBlack).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line12, 83, 433, 0, 0}.To(83, 443).BorderWidth(1).Border(kBlack).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line15, 269, 431, 0, 0}.To(269, 441).BorderWidth(1).Border(kBlack).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line16, 84, 437, 0, 0}.To(113, 437).BorderWidth(1).Border(kBlack).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line17, 146, 437, 0, 0}.To(175, 437).BorderWidth(1).Border(kBlack).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line18, 170, 438, 0, 0}.To(208, 438).BorderWidth(1).Border(kBlack).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Line19, 240, 435, 0, 0}.To(269, 435).BorderWidth(1).Border(kBlack).Parent(ctl::PagePanel1).Page(1),
    Row{ctl::Rectangle21, 0, 0, 713, 34}.Fill(rgb(7, 63, 128)).Border(kHeaderEdge, kHeaderEdge).BorderWidth(1),
    Row{ctl::StaticText47, 14, 6, 306, 20}.Text("The Light Clock").Size(18).TextColor(rgb(255, 255, 255)).Fill(rgb(7, 63, 128)).Parent(ctl::Rectangle21),
};
} // namespace

std::span<const Row> relativityhelp::Layout() const
{
    return kRows;
}

ui::WindowProps relativityhelp::Properties() const
{
    // The size limits (655 × 488) win over the stated size (635 × 489).
    return ui::WindowProps{}
        .Title("ZudiduvezaviRI Help")
        .Size(635, 489)
        .MinSize(655, 488)
        .MaxSize(655, 488)
        .Type(ui::Frame::Document)
        .Buttons(true, false, false)
        .Resizeable(false);
}

} // namespace velmora::relativity
