#include "help/newhelpwindow.h"

#include "help/logo.h"
#include "platform/desktop.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <QtMath>

namespace velmora::help {

namespace ctl = newhelpwindow_ctl;
using ui::rgb;
using ui::Row;

const std::array<const char *, kTopicCount> kTopics = {
    "Welcome to the Velmora Help",
    "Using a formula - solving for a variable",
    "Using a formula - using the slider",
    "Number Bin",
    "General FAQ",
    "Motion Analysis",
    "Vectors",
    "Force Diagrams",
    "Projectiles",
    "Circuits",
    "Optics",
    "Orbits",
    "Spectrum",
    "ZudiduvezaviRI",
    "Superposition",
    "Oscillations",
    "Gravity Inspector",
    "Center of Mass",
    "VadAduz",
    "Calculator",
    "Quadratic",
    "Unit Converter",
};

// The Superposition page shows the waves icon, the Oscillations page the
// pendulum one: the pictures' names do not follow the topics'.
const std::array<ToolPage, kTopicCount - kFirstToolPage> kToolPages = {{
    {5, ctl::ImageCanvas, "toolbar_motionAnalysis", ctl::StaticText32},
    {6, ctl::ImageCanvas1, "toolbar_vectors", ctl::Label01},
    {7, ctl::ImageCanvas2, "toolbar_forcediagram", ctl::Label02},
    {8, ctl::ImageCanvas3, "toolbar_lobwell", ctl::Label03},
    {9, ctl::ImageCanvas4, "toolbar_circuits", ctl::Label04},
    {10, ctl::ImageCanvas5, "toolbar_optics", ctl::Label05},
    {11, ctl::ImageCanvas6, "toolbar_orbits", ctl::Label06},
    {12, ctl::ImageCanvas7, "toolbar_spectrum", ctl::Label07},
    {13, ctl::ImageCanvas8, "toolbar_zudiduvezaviri", ctl::Label08},
    {14, ctl::ImageCanvas9, "toolbar_oscillations", ctl::Label09},
    {15, ctl::ImageCanvas10, "toolbar_oscillations2", ctl::Label10},
    {16, ctl::ImageCanvas11, "toolbar_gravity", ctl::Label12},
    {17, ctl::ImageCanvas12, "toolbar_centerofmass", ctl::Label13},
    {18, ctl::ImageCanvas13, "toolbar_vadAduz", ctl::Label14},
    {19, ctl::ImageCanvas14, "toolbar_calculator", ctl::Label15},
    {20, ctl::ImageCanvas15, "toolbar_quadratic", ctl::Label16},
    {21, ctl::ImageCanvas16, "toolbar_unitconverter", ctl::Label17},
}};

namespace {

// ---------------------------------------------------------------- page texts

constexpr const char *kSolvingText =
    "The general formula window marks its variable fields with the following notation:\r\n"
    "\r\n"
    "\tGray Dot \u2014 an inactive field\r\n"
    "\tBlue Dot \u2014 the value you are trying to change\r\n"
    "\tGreen Dot \u2014 the variable you are solving for\r\n"
    "\r\n"
    "As you type values into the blue field, the number in the green field updates live. The formula window can "
    "be driven entirely from the keyboard, including choosing a different variable to solve for. The main thing "
    "to remember is that the arrow keys let you jump quickly between fields and formulas.";

constexpr const char *kSliderText =
    "Moving the slider changes the value in the blue field, so you see at once how the number in the green field "
    "responds.\r\n"
    "\r\n"
    "The slider always has a range of 100 steps between the values typed at its two ends, so each step is their "
    "difference divided by 100: from 0 to 100 the increment is 1, and from 0 to 1000 it is 10. Negative ranges "
    "work too: -100 to 100 gives an increment of 2.";

constexpr const char *kNumberBinText =
    "The Number Bin is a place to store numbers and get them back while you use the various parts of "
    "Velmora.\r\n"
    "\r\n"
    "Add a value to the list; when you need it again later, just click it in the list and it is copied to the "
    "clipboard, ready to be pasted.";

constexpr const char *kFaqText =
    "Q: How do I enter scientific notation?\r\n"
    "A: Type the power of ten after an e: 2.35e8 enters 2.35x10\u2078.\r\n"
    "\r\n"
    "Q: What does INF or NAN mean?\r\n"
    "A: INF stands for infinity and NAN for not-a-number. They show up when you ask for something you "
    "shouldn't, such as dividing by zero.\r\n"
    "\r\n"
    "Q: The formula gave a result of zero. What gives?\r\n"
    "A: Check the rounding setting in the Preferences. The number is most likely very close to zero and is "
    "being rounded to zero.\r\n"
    "\r\n"
    "Q: Why is Velmora so unbelievably amazing?!\r\n"
    "A: It just is.";

constexpr const char *kMotionText =
    "The Motion Analysis tool quickly shows you plots of distance and velocity against time for motion with a "
    "constant acceleration.\r\n"
    "\r\n"
    "Enter an initial position, an initial velocity, an acceleration and a time span to see the position-time, "
    "velocity-time and acceleration-time graphs. They are drawn again whenever you change a value, and each graph "
    "can be zoomed to look closer.\r\n"
    "\r\n"
    "Drag the mouse over a graph to see at once how position or velocity relates to time. For an exact value, "
    "the data table gives the instantaneous velocity or position at a time you type in.\r\n";

constexpr const char *kVectorsText =
    "The Vectors tool adds vectors given either by their components or by their magnitudes and angles. For a "
    "magnitude and an angle, choose whether the angle is measured from the horizontal or from the vertical, and "
    "in which quadrant the vector lies.\r\n"
    "\r\n"
    "The sums of the components and the magnitude and angle of the overall resultant are shown on the right of "
    "the window.";

constexpr const char *kForcesText =
    "The Force Diagrams tool works with thirteen of the most common free-body-diagram situations. Choose a "
    "situation from the toolbar and enter its values; the results are computed at once, as long as the numbers "
    "you enter make physical sense. For most situations the acceleration is computed; others also give the "
    "tensions or the friction needed.\r\n";

constexpr const char *kProjectilesText =
    "Projectiles allow you to enter an initial angle, initial height, and initial velocity to be able to calculate "
    "various quanities such as total horizontal distance, max height, final velocity, and so on.";

constexpr const char *kCircuitsText =
    "The Circuits tool builds resistor circuits with one or more voltage sources and computes the current "
    "through each resistor, the voltage across it and the power it uses, at points of the circuit.\r\n"
    "\r\n"
    "Choose a three-branch parallel, a two-branch parallel or a series circuit. Every vertical branch of a "
    "parallel circuit MUST hold a resistor for the tool to work. Each part can then be inspected on its own.";

constexpr const char *kOpticsText =
    "Optics allow you to examine how a light ray will bend from one medium to another due to certain indices of "
    "refraction. You can select different medium from the popup menus and use a slider to change in incident "
    "angle.";

constexpr const char *kOrbitsText =
    "The Orbits tool takes the lengths of the orbit's semi-axes a and b in AU (astronomical units): 1 AU is "
    "about 1.496x10\u00B9\u00B9 m, the mean distance from the Earth to the Sun.\r\n"
    "\r\n"
    "Press Return or click Calculate to graph the orbit and perform the calculations. The sliders below and to "
    "the left of the graph change the orbit, its graph and the calculations at once. As in the other tools, "
    "dragging the mouse over the graph updates the values below instantly.";

constexpr const char *kSpectrumText =
    "The Spectrum tool explores the relation between the frequency and the wavelength of an electromagnetic "
    "wave: their product is the speed of light, c = f\u03BB, and every such wave travels through a vacuum at "
    "about 3x10\u2078 m/s.\r\n"
    "\r\n"
    "Move the slider to change the wavelength and frequency in real time across the spectrum, with a picture of "
    "the wave below.";

// ---------------------------------------------------------------- layout

constexpr ui::Color kBlack = rgb(0, 0, 0);
constexpr int kDotSize = 14;
constexpr int kDotInset = 9; // from the text's left edge, inside its tab indent

// A control on page `page` of the panel (pages count from 0 here, from 1 in
// a layout row).
constexpr Row onPage(Row r, int page)
{
    return r.Parent(ctl::PagePanel1).Page(page + 1);
}

// The texts of pages 1 to 4 widen with the window and wrap anew.
constexpr Row generalText(const ui::Ctl<ui::Label> &h, int page, int top, const char *text)
{
    return onPage(Row{h, 276, top, 354, 332}.Text(text).TextColor(kBlack).Multiline().Locks(true, true, true, false),
                  page);
}

constexpr Row dot(const ui::Ctl<ui::Shape> &h, int top, ui::Color fill)
{
    return Row{h, 276 + kDotInset, top, kDotSize, kDotSize}.Fill(fill).BorderWidth(0).Parent(ctl::Label2).Page(2);
}

// A tool page's icon and text; page 5 stands 7 pixels higher than the rest.
constexpr Row toolIcon(const ui::Ctl<ui::Canvas> &h, int page)
{
    return onPage(Row{h, 276, page == 5 ? 47 : 54, 64, 64}.NoTabStop(), page);
}
constexpr Row toolText(const ui::Ctl<ui::Label> &h, int page, int height, const char *text)
{
    return onPage(Row{h, 276, page == 5 ? 123 : 130, 347, height}
                      .Text(text)
                      .TextColor(kBlack)
                      .Multiline()
                      .Locks(false, false, false, false),
                  page);
}

// The layout in creation order: the first part holds thirty controls, the
// second the rest, all of which lie on pages of the panel made in the first.
constexpr Row kRows[] = {
    Row{ctl::Rectangle1, 256, -1, 394, 35}.Fill(rgb(7, 63, 128)).BorderWidth(0).Locks(true, true, true, false),
    Row{ctl::HeaderLabel, 274, 6, 374, 22}
        .Text("Welcome to the Velmora Help")
        .Font("System")
        .Size(16)
        .Bold()
        .TextColor(rgb(255, 254, 254))
        .Parent(ctl::Rectangle1),
    Row{ctl::Listbox1, 0, 0, 257, 440}.Font("System").NoHorizontalScrollBar().Locks(true, true, false, true),
    Row{ctl::PagePanel1, 256, 34, 394, 406}.Pages(kTopicCount).Value(0).Locks(true, true, true, false),
    onPage(Row{ctl::Label1, 388, 89, 242, 93}
               .Text("Welcome to the Velmora Help Files. Click away to gain some knowledge!")
               .Size(16)
               .TextColor(kBlack)
               .Multiline(),
           0),
    generalText(ctl::Label2, 1, 46, kSolvingText),
    dot(ctl::Oval1, 46 + 53, rgb(153, 153, 153)),
    dot(ctl::Oval2, 46 + 70, rgb(15, 127, 254)),
    dot(ctl::Oval3, 46 + 88, rgb(33, 254, 6)),
    generalText(ctl::Label3, 2, 47, kSliderText),
    generalText(ctl::Label4, 3, 46, kNumberBinText),
    generalText(ctl::Label5, 4, 54, kFaqText),
    toolText(ctl::StaticText32, 5, 300, kMotionText),
    toolText(ctl::Label01, 6, 300, kVectorsText),
    toolText(ctl::Label02, 7, 300, kForcesText),
    toolText(ctl::Label03, 8, 300, kProjectilesText),
    toolText(ctl::Label04, 9, 225, kCircuitsText),
    toolText(ctl::Label05, 10, 217, kOpticsText),
    toolText(ctl::Label06, 11, 300, kOrbitsText),
    toolText(ctl::Label07, 12, 300, kSpectrumText),
    toolText(ctl::Label08, 13, 192,
             "In ZudiduvezaviRI you can see how time and length is perceived from one reference frame to another. "
             "Do note the velocity is entered in as a fraction of the speed of light \u2014 80% of the speed of "
             "light is entered in as 0.80c"),
    toolText(ctl::Label09, 14, 198,
             "In superposition you can add up to three different waves with different amplitudes and frequencies."),
    toolText(ctl::Label10, 15, 225,
             "In Oscillations you can explore the characteristics of either a pendulum or a mass on a spring."),
    onPage(Row{ctl::Canvas1, 276, 54, 100, 100}.NoTabStop(), 0),
    toolIcon(ctl::ImageCanvas, 5),
    toolIcon(ctl::ImageCanvas1, 6),
    toolIcon(ctl::ImageCanvas2, 7),
    toolIcon(ctl::ImageCanvas3, 8),
    toolIcon(ctl::ImageCanvas4, 9),
    toolIcon(ctl::ImageCanvas5, 10),
    // Second part.
    toolIcon(ctl::ImageCanvas6, 11),
    toolIcon(ctl::ImageCanvas7, 12),
    toolIcon(ctl::ImageCanvas8, 13),
    toolIcon(ctl::ImageCanvas9, 14),
    toolIcon(ctl::ImageCanvas10, 15),
    toolIcon(ctl::ImageCanvas11, 16),
    toolText(ctl::Label12, 16, 225,
             "Calculate the gravitational acceleration, force, orbital velocity, and orbital time period all at once "
             "to get the perspective all in one glance."),
    toolIcon(ctl::ImageCanvas12, 17),
    toolText(ctl::Label13, 17, 225, "Find the center of mass in a system of particles along an axis"),
    toolIcon(ctl::ImageCanvas13, 18),
    toolText(ctl::Label14, 18, 225, "Calculate the average and standard deviation on a set of data points"),
    toolIcon(ctl::ImageCanvas14, 19),
    toolText(ctl::Label15, 19, 225, "It calculates numbers and stuff, k?"),
    toolIcon(ctl::ImageCanvas15, 20),
    toolText(ctl::Label16, 20, 225, "Solves quadratic equations with a little flair"),
    toolIcon(ctl::ImageCanvas16, 21),
    toolText(ctl::Label17, 21, 225,
             "Convert between dozens of qualities such as length, speed, velocity, and more."),
};
constexpr std::size_t kFirstPart = 30;
static_assert(std::size(kRows) == 47);

} // namespace

ui::WindowProps newhelpwindow::Properties() const
{
    return ui::WindowProps{}
        .Title("Velmora Help")
        .Size(650, 440)
        .MinSize(650, 440)
        .MaxSize(32000, 32000)
        .Type(ui::Frame::Document)
        .Buttons(true, true, true)
        .Resizeable(true);
}

std::span<const ui::Row> newhelpwindow::Layout() const
{
    return kRows;
}

void newhelpwindow::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

void newhelpwindow::_CreateControls0()
{
    createFrom(std::span<const Row>(kRows).first(kFirstPart));
}

void newhelpwindow::_CreateControls1()
{
    createFrom(std::span<const Row>(kRows).subspan(kFirstPart));
}

void newhelpwindow::Bind()
{
    bind(ctl::Listbox1, &ui::Control::Open, &newhelpwindow::Listbox1_Open);
    bind(ctl::Listbox1, &ui::ListBox::Change, &newhelpwindow::Listbox1_Change);
    bind(ctl::Listbox1, &ui::ListBox::CellBackgroundPaint, &ui::stripedRowPaint);
    bind(ctl::Canvas1, &ui::Canvas::Paint, &newhelpwindow::Canvas1_Paint);
    bind(ctl::Canvas1, &ui::Canvas::MouseDown, &newhelpwindow::Canvas1_MouseDown);
    for (const ToolPage &p : kToolPages) {
        const char *picture = p.picture;
        bind(p.icon, &ui::Canvas::Paint, [picture](ui::Canvas &c, Graphics &g) { paintStretched(picture, c, g); });
    }
}

void newhelpwindow::AddMenuHandlers()
{
    addMenuHandler("FileCloseWindow", [this] { return _FileCloseWindow_Action(); });
}

void newhelpwindow::Event_Open()
{
    placeDots();
}

void newhelpwindow::Event_Resized()
{
    // The texts of the general pages wrap anew as the window widens.
    placeDots();
}

void newhelpwindow::Listbox1_Open(ui::Control &c)
{
    auto &list = static_cast<ui::ListBox &>(c);
    std::vector<QStringList> rows;
    rows.reserve(kTopics.size());
    for (const char *topic : kTopics)
        rows.push_back({QString::fromUtf8(topic)});
    list.AddRows(rows);
    list.SetListIndex(0);
}

void newhelpwindow::Listbox1_Change(ui::ListBox &list)
{
    get(ctl::HeaderLabel)->SetText(list.Text());
    // No selection (-1) leaves the page last shown.
    get(ctl::PagePanel1)->SetValue(list.ListIndex());
}

void newhelpwindow::Canvas1_Paint(ui::Canvas &c, Graphics &g)
{
    paintStretched("vlmrLogo", c, g);
}

bool newhelpwindow::Canvas1_MouseDown(ui::Canvas &, std::int64_t, std::int64_t)
{
    MsgBox(QString::fromUtf8(kLogoAnecdote.data(), static_cast<qsizetype>(kLogoAnecdote.size())));
    return false;
}

bool newhelpwindow::_FileCloseWindow_Action()
{
    Close();
    return false;
}

void newhelpwindow::placeDots()
{
    ui::Label *text = get(ctl::Label2);
    if (!text)
        return;
    // Lay the text out as the label draws it: word-wrapped to its width, each
    // line on a whole pixel, the font's leading between lines.
    QString shown = text->text();
    const QFontMetrics fm(text->font());
    QString laid = shown;
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, text->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const QRect box = text->contentsRect();
    const qreal leading = fm.leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        height = qCeil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();

    // The three notation lines are the ones that begin with a tab.
    const ui::Ctl<ui::Shape> dots[] = {ctl::Oval1, ctl::Oval2, ctl::Oval3};
    int from = 0;
    for (const auto &d : dots) {
        const int at = shown.indexOf(QLatin1Char('\t'), from);
        ui::Shape *shape = get(d);
        if (at < 0 || !shape)
            return;
        from = at + 1;
        const QTextLine line = layout.lineForTextPosition(at);
        if (!line.isValid())
            return;
        const int top = text->Top() + box.top() + qRound(line.y() + (line.height() - kDotSize) / 2);
        shape->SetLeft(text->Left() + box.left() + kDotInset);
        shape->SetTop(top);
    }
}

} // namespace velmora::help
