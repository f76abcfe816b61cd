// The vector calculator's 44 controls in the order they are built (later ones
// lie on top), its menu bar, and the help window's page.

#include "platform/hosts.h"
#include "platform/menu.h"
#include "tools/vectors/window/vectorWindow.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora::vectors {

namespace {
using ui::Align;
using ui::rgb;
using ui::Row;
namespace ctl = vectorWindow_ctl;

constexpr ui::Color kBand = rgb(7, 63, 128);
constexpr ui::Color kShadow = rgb(10, 81, 0);
constexpr ui::Color kTitle = rgb(255, 254, 254);

constexpr Row kRows[] = {
    Row{ctl::GroupBox1, 20, 238, 196, 105}.Text("Data"),
    Row{ctl::DegreeLabel, 195, 302, 12, 20}.Text("º").Alignment(Align::Right).Parent(ctl::GroupBox1),
    Row{ctl::vectorData, 238, 24, 385, 412}.Columns(5).NoHorizontalScrollBar().TabIndex(0).Locks(true, true, false, true),
    Row{ctl::enterPopUp, 92, 72, 134, 20}.TabIndex(1),
    Row{ctl::Rectangle1, 238, 0, 385, 24}
        .Fill(rgb(128, 128, 128))
        .Border(rgb(128, 128, 128), rgb(127, 127, 127))
        .BorderWidth(1),
    Row{ctl::Label12, 259, 1, 155, 20}.Text("Vector Data").Size(14).Bold().TextColor(kShadow).Parent(ctl::Rectangle1),
    Row{ctl::Label13, 258, 0, 182, 20}.Text("Vector Data").Size(14).Bold().TextColor(kTitle).Parent(ctl::Rectangle1),
    Row{ctl::Rectangle2, 620, 0, 817, 24}.Fill(kBand).Border(kBand, rgb(0, 0, 0)).BorderWidth(0),
    Row{ctl::Label10, 640, 2, 155, 20}.Text("Calculations").Size(14).Bold().TextColor(kShadow).Parent(ctl::Rectangle2),
    Row{ctl::Label11, 639, 1, 182, 20}.Text("Calculations").Size(14).Bold().TextColor(kTitle).Parent(ctl::Rectangle2),
    Row{ctl::quadrantControl, 20, 134, 121, 24}.Text("1\r2\r3\r4").Widths("30,30,30,30").TabIndex(5),
    Row{ctl::Label2, 20, 111, 134, 20}.Text("Vector is in quadrant").Alignment(Align::Center),
    Row{ctl::magField, 120, 271, 76, 22}.TabIndex(7),
    Row{ctl::angleField, 120, 305, 76, 22}.TabIndex(8),
    Row{ctl::vectorNumPopup, 92, 38, 76, 20}.TabIndex(9),
    Row{ctl::Label14, 20, 39, 61, 20}.Text("Vector #"),
    Row{ctl::angleControl, 20, 202, 196, 24}.Text("Horizontal\rVertical").Widths("98,98").TabIndex(11),
    Row{ctl::Label3, 20, 178, 196, 20}.Text("Angle is measured from the").Alignment(Align::Center),
    Row{ctl::Label15, 20, 0, 182, 20}.Text("Vector Input").Size(14).Bold().TextColor(kTitle),
    Row{ctl::Rectangle3, 0, 0, 238, 24}.Fill(kBand).Border(kBand, rgb(0, 0, 0)).BorderWidth(0),
    Row{ctl::Label16, 21, 1, 155, 20}.Text("Vector Input").Size(14).Bold().TextColor(kShadow).Parent(ctl::Rectangle3),
    Row{ctl::Label17, 20, 0, 182, 20}.Text("Vector Input").Size(14).Bold().TextColor(kTitle).Parent(ctl::Rectangle3),
    Row{ctl::Label18, 20, 73, 61, 20}.Text("Enter via"),
    Row{ctl::quadrantCanvas, 166, 111, 50, 50}.NoTabStop(),
    Row{ctl::DataStringOne, 30, 272, 78, 20}.Text("Magnitude").Alignment(Align::Right),
    Row{ctl::DataStringTwo, 30, 306, 78, 20}.Text("Angle").Alignment(Align::Right),
    Row{ctl::nextButton, 120, 396, 96, 20}.Text("Next").Default().TabIndex(19).Locks(true, false, false, true),
    Row{ctl::previousButton, 20, 396, 96, 20}.Text("Previous").TabIndex(20).Locks(true, false, false, true),
    Row{ctl::nextButton1, 673, 396, 117, 20}.Text("More Info").TabIndex(22).Locks(false, false, true, true),
    Row{ctl::Label21, 637, 33, 208, 20}.Text("Overall Components").Bold(),
    // second half
    Row{ctl::xnetText, 686, 58, 208, 20}.Text("Σx ="),
    Row{ctl::ynetText, 686, 81, 208, 20}.Text("Σy ="),
    Row{ctl::Label22, 637, 105, 208, 20}.Text("Resultant Magnitude ").Bold(),
    Row{ctl::resultantMagnitude, 655, 129, 208, 20}.Text("M ="),
    Row{ctl::Label23, 637, 159, 208, 20}.Text("Resultant Horizontal Angle ").Bold(),
    Row{ctl::resultantAngleOne, 683, 195, 168, 20}.Text("θ ="),
    Row{ctl::resultantAngleTwo, 683, 262, 208, 20}.Text("ɸ ="),
    Row{ctl::resultCanvas1, 641, 191, 30, 30}.NoTabStop(),
    Row{ctl::resultCanvas2, 641, 259, 30, 30}.NoTabStop(),
    Row{ctl::Label24, 641, 227, 208, 20}.Text("Resultant Vertical Angle ").Bold(),
    Row{ctl::Label25, 637, 294, 208, 20}.Text("Angle from origin").Bold(),
    Row{ctl::anglefromOrigin, 655, 326, 208, 20}.Text("θ ="),
    Row{ctl::xnetStatic, 655, 58, 37, 20}.Text("Σx ="),
    Row{ctl::ynetStatic, 655, 76, 37, 29}.Text("Σy ="),
};

constexpr ui::MenuDef kMenu[] = {
    {0, "FileMenu", "&File"},
    {1, "FileCloseWindow", "Close Window", "Ctrl+W"},
    {1, "FileQuit", "E&xit"},
    {0, "EditMenu", "&Edit"},
    {1, "EditUndo", "&Undo", "Ctrl+Z"},
    {1, "EditSeparator1", "-"},
    {1, "EditCut", "Cu&t", "Ctrl+X"},
    {1, "EditCopy", "&Copy", "Ctrl+C"},
    {1, "EditPaste", "&Paste", "Ctrl+V"},
    {1, "EditClear", "&Delete"},
    {1, "EditSeparator2", "-"},
    {1, "EditSelectAll", "Select &All", "Ctrl+A"},
    {0, "Navigation", "Navigation "},
    {1, "PreviousVector", "Previous Vector", "Ctrl+["},
    {1, "UntitledNextVector", "Next Vector", "Ctrl+]"},
    {1, "UntitledSeparator", "-"},
    {1, "NavigationChooseQuadrantOne", "Choose Quadrant 1", "Ctrl+1"},
    {1, "NavigationChooseQuadrantTwo", "Choose Quadrant 2", "Ctrl+2"},
    {1, "NavigationChooseQuadrantThree", "Choose Quadrant 3", "Ctrl+3"},
    {1, "NavigationChooseQuadrantFour", "Choose Quadrant 4", "Ctrl+4"},
    {1, "UntitledSeparator0", "-"},
    {1, "NavigationChangeAngleReference", "Change Angle Reference", "Ctrl+R"},
    {0, "FeaturesMenu", "Features"},
    {1, "FeaturesShowmainformulawindow", "Show main formula window"},
    {1, "UntitledSeparator1", "-"},
    {1, "FeaturesCalculator", "Calculator"},
    {1, "FeaturesCircuits", "Circuits"},
    {1, "FeaturesForceDiagrams", "Force Diagrams"},
    {1, "FeaturesSuperposition", "Superposition"},
    {1, "FeaturesVadAduz", "VadAduz"},
    {1, "FeaturesMotionAnalysis", "Motion Analysis"},
    {1, "FeaturesZudiduvezaviRI", "ZudiduvezaviRI"},
    {1, "FeaturesSpectrum", "Spectrum"},
    {1, "FeaturesOrbits", "Orbits"},
    {1, "FeaturesOscillations", "Oscillations"},
    {1, "FeaturesOptics", "Optics"},
    {1, "FeaturesPeriodicTable", "Periodic Table"},
    {1, "FeaturesProjectiles", "Projectiles "},
    {1, "FeaturesQuadratic", "Quadratic"},
    {1, "FeaturesUnitConverter", "Unit Converter"},
    {1, "FeaturesVectors", "Vector Calc"},
    {0, "InternetMenu", "Internet"},
    {1, "InternetGotoMakerSite", "Go to "},  // followed by the maker's domain
    {1, "InternetEmailSupport", "Email "},    // followed by the support address
    {1, "InternetCheckforUpdates", "Check for Updates"},
    {1, "UntitledSeparator3", "-"},
    {1, "InternetGotoHyperPhysicsReference", "Go to HyperPhysics Reference"},
};

// ---- the help window's page

constexpr const char *kIntro =
    "A vector is represented as an arrow — if the vector is slanted than we can say the vector has components in "
    "the x and y-directions, that is, there is a certain amount of the quantity in each direction. \n\n"
    "For example, if a plane is moving at 100 MPH at 60º North of East then it is moving at 50 MPH east and 86.60 "
    "MPH north. In this example, the magnitude of the vector is 100 MPH and the angle is 60º. The problem can be "
    "visualized with the vector triangle below:\n\n"
    "A vector is comprised of two parts: The magnitude and the direction of the vector expressed as theta θ. The "
    "magnitude is the hypotenuse of the triangle and the adjacent and opposite sides represent the x and "
    "y-components, respectively.";

constexpr const char *kAddition =
    "It is often needed to find the vector sum of various vectors. The magnitudes and angles cannot be directly "
    "added, but rather each vector must be broken up into their respective x and y-components and added together "
    "as follows:\n"
    "\n"
    "Let A represent any vector quantity (velocity, force, etc)\n"
    "\n"
    "\t\tVector One:   Ax₁ = A₁·cosθ₁            \t\tAy₁ = A₁·sinθ₁\n"
    "\t\tVector Two:   Ax₂ = A₂·cosθ₂            \t\tAy₂ = A₂·sinθ₂\n"
    "\n"
    "\t\t\tΣx = Ax₁ + Ax₂          \t\t\tΣy = Ay₁ + Ay₂\n"
    "\n"
    "The overall magnitude and angle of the resultant vector can be found using\n"
    "\n"
    "\t\tMagnitude:    M  = sqrt( (Σx)² + (Σy)² )\n"
    "\t\tOverall Angle:   θ = atan(Σy / Σx)\n";

constexpr const char *kExample = "Find the velocity in the x and y-directions is simply a matter of applying right "
                                 "angle trig:\n\nVx = Vcosθ = (100 MPH)cos(60º) = 50 MPH East\n"
                                 "Vy = Vsinθ = (100 MPH)sin(60º) = 86.60 MPH North";

namespace hctl = vectorHelp_ctl;
// The introduction's three paragraphs take twelve lines at text size 13: its
// box grows to hold them and a gap, and all that lies below moves down with it.
constexpr int kIntroGrowth = 72;
constexpr Row kHelpRows[] = {
    Row{hctl::Label1, 20, 47, 503, 152 + kIntroGrowth}.Text(kIntro).Size(13).Multiline(),
    Row{hctl::Rectangle1, 0, 0, 544, 35}.Fill(kBand).Border(kBand).BorderWidth(0),
    Row{hctl::Label2, 20, -2, 355, 32}
        .Text("Much to do about vectors\n")
        .Size(22)
        .Bold()
        .TextColor(kTitle)
        .Parent(hctl::Rectangle1),
    Row{hctl::Label3, 20, 315 + kIntroGrowth, 504, 279}.Text(kAddition).Size(13).Multiline(),
    Row{hctl::Rectangle2, 40, 461 + kIntroGrowth, 374, 2}.Fill(rgb(0, 0, 0)).Border(rgb(0, 0, 0)).BorderWidth(0).Parent(hctl::Label3),
    Row{hctl::Label4, 40, 431 + kIntroGrowth, 15, 38}.Text("+").Size(20).Bold().Parent(hctl::Label3),
    Row{hctl::Canvas1, 34, 199 + kIntroGrowth, 75, 100}.NoTabStop(),
    Row{hctl::Label5, 128, 199 + kIntroGrowth, 371, 107}.Text(kExample).Multiline(),
};
} // namespace

std::span<const Row> vectorWindow::Layout() const
{
    return kRows;
}

ui::MenuBar *vectorWindow::vectorMenu()
{
    static ui::MenuBar *bar = [] {
        static const std::string site = std::string("Go to ") + shell::Hosts::makerDomain;
        static const std::string mail = std::string("Email ") + shell::Hosts::supportAddress;
        static std::vector<ui::MenuDef> defs(std::begin(kMenu), std::end(kMenu));
        for (ui::MenuDef &d : defs) {
            if (std::string_view(d.name) == "InternetGotoMakerSite")
                d.text = site.c_str();
            else if (std::string_view(d.name) == "InternetEmailSupport")
                d.text = mail.c_str();
        }
        return new ui::MenuBar(defs);
    }();
    return bar;
}

ui::WindowProps vectorWindow::Properties() const
{
    return ui::WindowProps{}
        .Title("Vector Calculator")
        .Size(844, 436)
        .MinSize(844, 436)
        .MaxSize(32000, 32000)
        .Type(ui::Frame::Document)
        .Buttons(true, false, false)
        .Resizeable(true)
        .Menus(vectorMenu());
}

std::span<const Row> vectorHelp::Layout() const
{
    return kHelpRows;
}

ui::WindowProps vectorHelp::Properties() const
{
    return ui::WindowProps{}
        .Title("")
        .Size(544, 590 + kIntroGrowth + 6)
        .Type(ui::Frame::Floating)
        .Buttons(true, false, false)
        .Resizeable(false);
}

} // namespace velmora::vectors
