#include "tools/projectiles/window/trajectory.h"

#include "app/app.h"
#include "pictures/pictures.h"
#include "platform/desktop.h"
#include "platform/numtext.h"
#include "tools/projectiles/engine/grid.h"
#include "tools/projectiles/engine/motion.h"
#include "tools/projectiles/engine/plot.h"
#include "tools/projectiles/engine/readout.h"
#include "tools/projectiles/engine/texts.h"
#include "tools/projectiles/window/plot_render.h"
#include "tools/projectiles/window/trajectory_layout.h"

#include <cmath>
#include <string>

namespace velmora::projectiles {

namespace ctl = trajectory_ctl;

namespace {

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Gravity presets: caption and the text written into the gravity field.
struct Preset {
    const char *caption;
    const char *value;
};
constexpr Preset kPresets[] = {
    {"Mercury", "3.7"}, {"Venus", "8.87"},  {"Earth", "9.8"},    {"Mars", "3.711"}, {"Jupiter", "24.79"}, {"Saturn", "10.44"},
    {"Uranus", "8.87"}, {"Neptune", "11.15"}, {"Pluto", "0.58"}, {"Sun", "274"},    {"Moon", "1.62"},     {"Custom", nullptr},
};
constexpr int kCustomPreset = 11;

constexpr const char *kHelpTitles[] = {
    "Welcome",
    "Introduction to Projectile Motion",
    "Horizontally Launched Projectiles",
    "Projectile Angle Properties",
    "Velocity Components",
    "Velocity Components through Time",
    "Maximum Height Properties",
    "Example I \u2014 Finding Max Height (1)",
    "Example I \u2014 Finding Max Height (2)",
    "Example I \u2014 Finding Final Horizontal Position",
    "Example I \u2014 Finding the Magnitude of Velocity",
    "Example I \u2014 Finding the Angle",
    "Example II \u2014Horizontally Luanched Projectile from a Height",
    "Example III \u2014 Example III \u2014 Angled Launch from a Height (1)",
    "Example III \u2014 Example III \u2014 Angled Launch from a Height (2)",
    "Drag Projectile Motion \u2014 Vertical and Horizontal Position",
    "Variable Abbreviations",
};
constexpr int kLastSlide = 16;

const char *const kDisplayMessage = "You must select 'Show Drag' or 'Show Dragless' or both";
const char *const kDragEnabledMessage = "Projectile drag has been enabled for this feature to work correctly.";
const char *const kRowLimitMessage = "The maximum number of rows cannot exceed 1000";

// The labels the engine's texts are addressed to by name: the results of
// the three tabs and the read-out strip under the plot.
constexpr ui::Ctl<ui::Label> kEngineLabels[] = {
    ctl::draginitialvelocity, ctl::dragvxvelocity, ctl::dragvyvelocity, ctl::dgravity, ctl::dangle, ctl::timedrag,
    ctl::draggingdistance, ctl::dragfinalvelocity, ctl::dragheighttime, ctl::dragfke, ctl::dragheightmax,
    ctl::initialvelocityd, ctl::vhorizontalcomponentd, ctl::vverticalcomponentd, ctl::finalvelocityd, ctl::gravityd,
    ctl::thetad, ctl::timed, ctl::distanced, ctl::heightmaximumdistanced, ctl::heighttimed, ctl::StaticText22,
    ctl::basictime, ctl::dragtime, ctl::minustime, ctl::basicdistance, ctl::dragdistance, ctl::minusdistance,
    ctl::compareheightmaxtime, ctl::compareheightmaxtimedrag, ctl::heighttimedifference, ctl::cheightmax,
    ctl::cdheightmax, ctl::cheightdifference, ctl::cfinalvelocity, ctl::cdfinalvelocity, ctl::vfdifference,
    ctl::StaticText12, ctl::StaticText13, ctl::StaticText14, ctl::vx_text, ctl::vy_text, ctl::vmag_text,
    ctl::theta_text,
};

QStringList cellsOf(const MotionRow &row)
{
    QStringList cells;
    cells.reserve(6);
    char buf[400];
    for (double v : {row.t, row.angle, row.speed, row.vy, row.x, row.y})
        cells << QString::fromLatin1(buf, qsizetype(motionCellChars(v, buf, sizeof buf)));
    return cells;
}

} // namespace

float ScalingFactor()
{
    return 0.0f;
}

// ---------------------------------------------------------------- building

ui::WindowProps trajectory::Properties() const
{
    return ui::WindowProps{}
        .Title("Projectiles")
        .Size(1061, 576)
        .MinSize(743, 400)
        .MaxSize(2000, 1500)
        .Type(ui::Frame::Document)
        .Buttons(true, true, false)
        .Resizeable(false);
}

std::span<const ui::Row> trajectory::Layout() const
{
    return trajectoryLayout();
}

void trajectory::CreateControls()
{
    for (int step = 0; step <= 6; ++step)
        createFrom(trajectoryLayoutStep(step));

    // Six columns sharing each list's width equally, as the framework's lists
    // do by default; the one-row lists are just tall enough for their heading
    // and their one row.
    for (ui::ListBox *list : {get(ctl::ListBox1), get(ctl::ListBox2), get(ctl::ListBox3), get(ctl::ListBox4)}) {
        const int inner = list->height() - 2 * list->frameWidth();
        const QString column = QString::number((list->width() - 2 * list->frameWidth()) / 6);
        list->SetColumnWidths(QStringList(6, column).join(QLatin1Char(',')));
        if (list == get(ctl::ListBox2) || list == get(ctl::ListBox4)) {
            list->SetHeadingHeight(inner / 2);
            list->SetRowHeight(inner - inner / 2);
        }
    }
}

void trajectory::Bind()
{
    using T = trajectory;
    bind(ctl::mass, &ui::TextField::MouseDown, &T::mass_MouseDown);
    bind(ctl::mass, &ui::TextField::TextChange, &T::mass_TextChange);
    bind(ctl::kconstant, &ui::TextField::MouseDown, &T::mass_MouseDown);
    bind(ctl::kconstant, &ui::TextField::TextChange, &T::kconstant_TextChange);
    bind(ctl::Dragcheckbox, &ui::CheckBox::Action, &T::Dragcheckbox_Action);
    bind(ctl::ListBox1, &ui::ListBox::CellBackgroundPaint, &T::ListBox1_CellBackgroundPaint);
    bind(ctl::ListBox1, &ui::Control::Open, &T::ListBox1_Open);
    bind(ctl::listboxtime, &ui::TextField::TextChange, &T::listboxtime_TextChange);
    bind(ctl::ListBox3, &ui::ListBox::CellTextPaint, &T::ListBox3_CellTextPaint);
    bind(ctl::ListBox3, &ui::ListBox::CellBackgroundPaint, &T::ListBox1_CellBackgroundPaint);
    bind(ctl::ListBox3, &ui::Control::Open, &T::ListBox3_Open);
    bind(ctl::dragtimeenter, &ui::TextField::TextChange, &T::dragtimeenter_TextChange);
    bind(ctl::ListBox4, &ui::ListBox::CellTextPaint, &T::ListBox3_CellTextPaint);
    bind(ctl::ListBox4, &ui::Control::Open, &T::ListBox4_Open);
    bind(ctl::PushButton3, &ui::PushButton::Action, &T::PushButton3_Action);
    bind(ctl::incrementsize2, &ui::TextField::MouseDown, &T::mass_MouseDown);
    bind(ctl::Canvas1, &ui::Canvas::MouseMove, &T::Canvas1_MouseMove);
    bind(ctl::Canvas1, &ui::Canvas::Paint, &T::Canvas1_Paint);
    bind(ctl::Canvas1, &ui::Canvas::MouseExit, &T::Canvas1_MouseExit);
    bind(ctl::Canvas1, &ui::Canvas::MouseEnter, &T::Canvas1_MouseEnter);
    bind(ctl::Canvas1, &ui::Control::Open, &T::Canvas1_Open);
    bind(ctl::ListBox2, &ui::Control::Open, &T::ListBox2_Open);
    bind(ctl::PushButton17, &ui::PushButton::Action, &T::PushButton17_Action);
    bind(ctl::PushButton18, &ui::PushButton::Action, &T::PushButton18_Action);
    bind(ctl::PopupMenuHelp, &ui::Control::Open, &T::PopupMenuHelp_Open);
    bind(ctl::PopupMenuHelp, &ui::PopupMenu::Change, &T::PopupMenuHelp_Change);
    bind(ctl::rightbutton, &ui::PushButton::Action, &T::rightbutton_Action);
    bind(ctl::leftbutton, &ui::PushButton::Action, &T::leftbutton_Action);
    bind(ctl::helpcanvas, &ui::Canvas::Paint, &T::helpcanvas_Paint);
    bind(ctl::PushButton12, &ui::PushButton::Action, &T::PushButton12_Action);
    bind(ctl::dragless, &ui::CheckBox::Action, &T::Dragcheckbox_Action);
    bind(ctl::initialvelocity, &ui::TextField::TextChange, &T::initialvelocity_TextChange);
    bind(ctl::landing, &ui::TextField::MouseDown, &T::mass_MouseDown);
    bind(ctl::landing, &ui::TextField::TextChange, &T::landing_TextChange);
    bind(ctl::Slider1, &ui::Slider::ValueChanged, &T::Slider1_ValueChanged);
    bind(ctl::Slider2, &ui::Slider::ValueChanged, &T::Slider2_ValueChanged);
    bind(ctl::Slider3, &ui::Slider::ValueChanged, &T::Slider3_ValueChanged);
    bind(ctl::theta, &ui::TextField::TextChange, &T::landing_TextChange);
    bind(ctl::verticaldistance, &ui::TextField::TextChange, &T::landing_TextChange);
    bind(ctl::gravity, &ui::TextField::MouseDown, &T::gravity_MouseDown);
    bind(ctl::gravity, &ui::TextField::TextChange, &T::gravity_TextChange);
    bind(ctl::gravity, &ui::TextField::KeyDown, &T::gravity_KeyDown);
    bind(ctl::PopupMenu1, &ui::Control::Open, &T::PopupMenu1_Open);
    bind(ctl::PopupMenu1, &ui::PopupMenu::Change, &T::PopupMenu1_Change);
    bind(ctl::DisclosureTriangle1, &ui::DisclosureTriangle::Action, &T::DisclosureTriangle1_Action);
    bind(ctl::SegmentedControl1, &ui::SegmentedControl::Action, &T::SegmentedControl1_Action);
    bind(ctl::SegmentedControl1, &ui::Control::Open, &T::SegmentedControl1_Open);
}

void trajectory::AddMenuHandlers()
{
    addMenuHandler("FileAbout", std::function<bool()>([] {
                       ui::implicit<Window2>().Show();
                       return false;
                   }));
    addMenuHandler("FileCloseWindow", std::function<bool()>([this] {
                       Close();
                       return false;
                   }));
}

void trajectory::Event_Open()
{
    memory.setN(1);
    canvastag = 1;
}

void trajectory::Event_Paint(Graphics &g)
{
    const double h = Height();
    g.ForeColor = RGB(100, 100, 100);
    g.DrawLine(214, 0, 214, h);
    g.DrawLine(713, 0, 713, h);
    g.ForeColor = RGB(153, 153, 153);
    g.DrawLine(214, 30, 712, 30);
}

// ---------------------------------------------------------------- engine routines

ui::Label *trajectory::engineLabel(std::string_view name) const
{
    for (const ui::Ctl<ui::Label> &h : kEngineLabels)
        if (name == h.name)
            return get(h);
    return nullptr;
}

LaunchInputs trajectory::readInputs() const
{
    LaunchInputs in;
    in.v0 = Val(get(ctl::initialvelocity)->Text());
    in.theta = Val(get(ctl::theta)->Text());
    in.y0 = Val(get(ctl::verticaldistance)->Text());
    in.g = Val(get(ctl::gravity)->Text());
    in.landing = Val(get(ctl::landing)->Text());
    in.mass = Val(get(ctl::mass)->Text());
    in.k = Val(get(ctl::kconstant)->Text());
    return in;
}

void trajectory::inputfields()
{
    memory.store(readInputs());
}

void trajectory::zerocalc()
{
    if (!get(ctl::Dragcheckbox)->Value())
        return;
    const LaunchInputs in = readInputs();
    x = 0;
    // The speed band is read with the point-only parse as well: the field
    // holds what the user typed or what this window wrote itself.
    const double bandSpeed = std::fabs(Val(get(ctl::initialvelocity)->Text()));
    const DragSearchResult r = searchDragFlightTime(in, bandSpeed, get(ctl::kconstant)->Text() == QStringLiteral("0"));
    x = r.time;
    get(ctl::xfield)->SetText(Str(x));
}

void trajectory::maincalc()
{
    const LaunchInputs in = readInputs();
    const double Td = Val(get(ctl::xfield)->Text());
    const IdealFlight f = idealFlight(in);
    maintime = f.T;
    if (!f.possible()) {
        MsgBox(qs(kImpossibleFlightMessage));
        get(ctl::landing)->SetText(QStringLiteral("0"));
        return;
    }
    if (const auto e = f.extent())
        get(ctl::EditField2)->SetText(Str(*e));
    gridcalc();

    PlotRequest req;
    req.inputs = in;
    req.flight = f;
    req.dragTime = Td;
    req.cells = Val(get(ctl::cellsize)->Text());
    req.ideal = get(ctl::dragless)->Value();
    req.drag = get(ctl::Dragcheckbox)->Value();
    req.graphShown = get(ctl::PagePanel1)->Value() == 0;
    req.crosshair = canvastag == 1;
    req.mouseX = mousex;
    req.width = get(ctl::Canvas1)->Width();
    req.height = get(ctl::Canvas1)->Height();
    canvaspic = renderPlot(plotOps(req), req.width, req.height);

    for (const LabelText &t : resultTexts(in, f, Td, get(ctl::dragless)->Value(), get(ctl::Dragcheckbox)->Value()))
        if (ui::Label *l = engineLabel(t.name))
            l->SetText(QString::fromStdString(t.text));

    projectilePic = canvaspic;
    get(ctl::Canvas1)->Refresh();
}

void trajectory::gridcalc()
{
    const QString extent = get(ctl::EditField2)->Text();
    const double V = Val(extent);
    const double E = Val(extent);
    if (const auto grid = chooseGrid(E, V)) {
        get(ctl::cellsize)->SetText(Str(grid->count));
        get(ctl::StaticText11)->SetText(QString::fromUtf8(grid->caption));
    }
    get(ctl::StaticText18)->SetText(get(ctl::StaticText11)->Text());
}

void trajectory::setHeadings(ui::ListBox *list)
{
    QStringList headings;
    for (std::string_view h : kMotionHeadings)
        headings << qs(h);
    list->SetHeadings(headings);
}

void trajectory::listboxmethod()
{
    const double T = maintime;
    const LaunchInputs in = readInputs();
    const double step = Val(get(ctl::iincrementsizetime)->Text());
    ui::ListBox *list = get(ctl::ListBox1);
    list->DeleteAllRows();
    setHeadings(list);
    const MotionTable table = idealMotionTable(in, T, step);
    std::vector<QStringList> rows;
    rows.reserve(table.rows.size() + 2);
    rows.push_back(QStringList{QString()});
    for (const MotionRow &r : table.rows)
        rows.push_back(cellsOf(r));
    rows.push_back(QStringList{QString()});
    list->AddRows(rows);
}

void trajectory::listboxmethod2()
{
    if (!get(ctl::Dragcheckbox)->Value()) {
        MsgBox(QString::fromUtf8(kDragEnabledMessage));
        get(ctl::Dragcheckbox)->SetValue(true);
    }
    // The table ends at the drag flight time of the inputs as they stand,
    // whichever way drag was just switched on.
    zerocalc();
    const LaunchInputs in = readInputs();
    const double step = Val(get(ctl::incrementsize2)->Text());
    const double Td = Val(get(ctl::xfield)->Text());
    ui::ListBox *list = get(ctl::ListBox3);
    list->DeleteAllRows();
    setHeadings(list);
    const MotionTable table = dragMotionTable(in, Td, step);
    std::vector<QStringList> rows;
    rows.reserve(table.rows.size() + 1);
    rows.push_back(QStringList{QString()});
    for (const MotionRow &r : table.rows)
        rows.push_back(cellsOf(r));
    list->AddRows(rows);
}

void trajectory::idealtimetable()
{
    ui::ListBox *list = get(ctl::ListBox2);
    list->DeleteAllRows();
    const MotionRow row = idealMotionAt(readInputs(), Val(get(ctl::listboxtime)->Text()));
    list->AddRow(cellsOf(row));
}

void trajectory::dragtimetable()
{
    ui::ListBox *list = get(ctl::ListBox4);
    list->DeleteAllRows();
    const MotionRow row = dragMotionAt(readInputs(), Val(get(ctl::dragtimeenter)->Text()));
    list->AddRow(cellsOf(row));
}

// ---------------------------------------------------------------- the recompute rule

void trajectory::displayCheck()
{
    if (!get(ctl::dragless)->Value() && !get(ctl::Dragcheckbox)->Value())
        MsgBox(QString::fromUtf8(kDisplayMessage));
}

void trajectory::refreshShownTable()
{
    const int page = get(ctl::PagePanel1)->Value();
    if (page == 1) {
        listboxmethod();
        idealtimetable();
    } else if (page == 2) {
        listboxmethod2();
        dragtimetable();
    }
}

void trajectory::advance()
{
    memory.advance();
    get(ctl::nfield)->SetText(Str(memory.n()));
}

void trajectory::recompute(const ui::TextField *guarded, bool tables)
{
    if (guarded && guarded->Text().isEmpty())
        return;
    displayCheck();
    inputfields();
    zerocalc();
    maincalc();
    if (tables)
        refreshShownTable();
    advance();
}

// ---------------------------------------------------------------- settings

void trajectory::initialvelocity_TextChange(ui::TextField &f)
{
    if (f.Text().isEmpty())
        return;
    recompute(&f, true);
    // On the ideal table's page the recompute has just rebuilt this table
    // from the same inputs; building it a second time would show the same.
    if (get(ctl::PagePanel1)->Value() != 1) {
        get(ctl::ListBox1)->DeleteAllRows();
        listboxmethod();
    }
}

void trajectory::landing_TextChange(ui::TextField &f)
{
    recompute(&f, true);
}

void trajectory::mass_TextChange(ui::TextField &)
{
    recompute(nullptr, true);
}

void trajectory::kconstant_TextChange(ui::TextField &f)
{
    if (f.Text().isEmpty())
        return;
    displayCheck();
    f.SetMask(QStringLiteral("0.##"));
    inputfields();
    zerocalc();
    maincalc();
    refreshShownTable();
    advance();
}

void trajectory::Slider1_ValueChanged(ui::Slider &s)
{
    get(ctl::initialvelocity)->SetText(Str(std::int64_t(s.Value())));
    displayCheck();
    inputfields();
    zerocalc();
    maincalc();
    advance();
}

void trajectory::Slider2_ValueChanged(ui::Slider &s)
{
    get(ctl::theta)->SetText(Str(std::int64_t(s.Value())));
    displayCheck();
    inputfields();
    zerocalc();
    maincalc();
    advance();
}

void trajectory::Slider3_ValueChanged(ui::Slider &s)
{
    get(ctl::verticaldistance)->SetText(Str(std::int64_t(s.Value())));
}

// ---------------------------------------------------------------- gravity

void trajectory::PopupMenu1_Open(ui::Control &)
{
    ui::PopupMenu *p = get(ctl::PopupMenu1);
    for (const Preset &preset : kPresets)
        p->AddRow(QString::fromUtf8(preset.caption));
    p->SetListIndex(2);
}

void trajectory::PopupMenu1_Change(ui::PopupMenu &p)
{
    const int i = p.ListIndex();
    if (i >= 0 && i < kCustomPreset)
        get(ctl::gravity)->SetText(QString::fromUtf8(kPresets[i].value));
    refreshShownTable();
}

bool trajectory::gravity_KeyDown(ui::TextField &, const QString &)
{
    get(ctl::PopupMenu1)->SetListIndex(kCustomPreset);
    return false;
}

void trajectory::gravity_TextChange(ui::TextField &f)
{
    recompute(&f, false);
}

bool trajectory::gravity_MouseDown(ui::TextField &, int, int)
{
    recompute(nullptr, true);
    return false;
}

// ---------------------------------------------------------------- drag options

void trajectory::DisclosureTriangle1_Action(ui::DisclosureTriangle &)
{
    const bool show = !get(ctl::mass)->Visible();
    for (ui::Control *c : std::initializer_list<ui::Control *>{get(ctl::StaticText15), get(ctl::mass), get(ctl::StaticText16), get(ctl::StaticText151),
                                                               get(ctl::kconstant), get(ctl::Placard1), get(ctl::Dragcheckbox)})
        c->SetVisible(show);
}

void trajectory::Dragcheckbox_Action(ui::CheckBox &)
{
    zerocalc();
    maincalc();
    inputfields();
}

bool trajectory::mass_MouseDown(ui::TextField &f, int, int)
{
    f.SetFocus();
    return false;
}

// ---------------------------------------------------------------- pages

void trajectory::SegmentedControl1_Open(ui::Control &)
{
    get(ctl::SegmentedControl1)->SetSelected(0);
}

void trajectory::SegmentedControl1_Action(ui::SegmentedControl &, int index)
{
    switch (index) {
    case 0:
        get(ctl::PagePanel1)->SetValue(0);
        zerocalc();
        maincalc();
        inputfields();
        break;
    case 1:
        get(ctl::PagePanel1)->SetValue(1);
        get(ctl::ListBox1)->DeleteAllRows();
        zerocalc();
        maincalc();
        inputfields();
        listboxmethod();
        break;
    case 2:
        get(ctl::PagePanel1)->SetValue(2);
        if (get(ctl::Dragcheckbox)->Value()) {
            get(ctl::ListBox3)->DeleteAllRows();
            zerocalc();
            maincalc();
            inputfields();
            listboxmethod2();
        }
        break;
    case 3:
        get(ctl::PagePanel1)->SetValue(3);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- plot

void trajectory::Canvas1_Open(ui::Control &)
{
    maincalc();
}

void trajectory::Canvas1_Paint(ui::Canvas &, Graphics &g)
{
    if (projectilePic)
        g.DrawPicture(projectilePic, 0, 0);
}

void trajectory::Canvas1_MouseEnter(ui::Canvas &)
{
    canvastag = 1;
}

void trajectory::Canvas1_MouseMove(ui::Canvas &, std::int64_t X, std::int64_t Y)
{
    const Readout r = cursorReadout(readInputs(), X);
    if (r.kind == Readout::Kind::Values) {
        const auto texts = readoutTexts(r);
        for (std::size_t i = 0; i < texts.size(); ++i)
            engineLabel(kReadoutLabels[i])->SetText(QString::fromStdString(texts[i]));
    } else if (r.kind == Readout::Kind::Dashes) {
        for (std::string_view name : kReadoutLabels)
            engineLabel(name)->SetText(QStringLiteral("---"));
    }
    mousex = X;
    mousey = Y;
    maincalc();
}

void trajectory::Canvas1_MouseExit(ui::Canvas &)
{
    for (std::string_view name : kReadoutLabels)
        engineLabel(name)->SetText(QStringLiteral("---"));
    canvastag = 0;
    maincalc();
}

// ---------------------------------------------------------------- tables

void trajectory::ListBox1_Open(ui::Control &)
{
    setHeadings(get(ctl::ListBox1));
}

void trajectory::ListBox2_Open(ui::Control &)
{
    setHeadings(get(ctl::ListBox2));
}

void trajectory::ListBox3_Open(ui::Control &)
{
    setHeadings(get(ctl::ListBox3));
}

void trajectory::ListBox4_Open(ui::Control &)
{
    setHeadings(get(ctl::ListBox4));
}

bool trajectory::ListBox1_CellBackgroundPaint(ui::ListBox &l, Graphics &g, int row, int col)
{
    return ui::stripedRowPaint(l, g, row, col);
}

bool trajectory::ListBox3_CellTextPaint(ui::ListBox &, Graphics &g, int, int, int, int)
{
    g.ForeColor = RGB(220, 0, 0);
    return false;
}

void trajectory::PushButton12_Action(ui::PushButton &)
{
    get(ctl::ListBox1)->DeleteAllRows();
    listboxmethod_idealtime();
}

void trajectory::PushButton3_Action(ui::PushButton &)
{
    const double step = Val(get(ctl::incrementsize2)->Text());
    if (step > 1000) {
        get(ctl::incrementsize2)->SetText(QStringLiteral("1000"));
        MsgBox(QString::fromUtf8(kRowLimitMessage));
    }
    get(ctl::ListBox3)->DeleteAllRows();
    zerocalc();
    maincalc();
    inputfields();
    listboxmethod2();
}

void trajectory::PushButton17_Action(ui::PushButton &)
{
    get(ctl::ListBox1)->DeleteAllRows();
}

void trajectory::PushButton18_Action(ui::PushButton &)
{
    get(ctl::ListBox3)->DeleteAllRows();
}

void trajectory::listboxtime_TextChange(ui::TextField &)
{
    idealtimetable();
}

void trajectory::dragtimeenter_TextChange(ui::TextField &)
{
    dragtimetable();
}

// ---------------------------------------------------------------- help slides

void trajectory::PopupMenuHelp_Open(ui::Control &)
{
    ui::PopupMenu *p = get(ctl::PopupMenuHelp);
    for (const char *title : kHelpTitles)
        p->AddRow(QString::fromUtf8(title));
    p->SetListIndex(0);
}

void trajectory::PopupMenuHelp_Change(ui::PopupMenu &p)
{
    const int i = p.ListIndex();
    get(ctl::helpcanvas)->Refresh();
    get(ctl::leftbutton)->SetEnabled(i != 0);
    get(ctl::rightbutton)->SetEnabled(i != kLastSlide);
}

void trajectory::rightbutton_Action(ui::PushButton &)
{
    const int i = get(ctl::PopupMenuHelp)->ListIndex();
    if (i < kLastSlide)
        get(ctl::PopupMenuHelp)->SetListIndex(i + 1);
}

void trajectory::leftbutton_Action(ui::PushButton &)
{
    const int i = get(ctl::PopupMenuHelp)->ListIndex();
    if (i > 0)
        get(ctl::PopupMenuHelp)->SetListIndex(i - 1);
}

void trajectory::helpcanvas_Paint(ui::Canvas &, Graphics &g)
{
    const int i = get(ctl::PopupMenuHelp)->ListIndex();
    if (i < 0 || i > kLastSlide)
        return;
    const pictures::Picture pic = pictures::picture("rhelppage" + std::to_string(i));
    if (!pic || pic->isNull())
        return;
    g.DrawPicture(*pic, 0, 0, g.Width(), g.Height(), 0, 0, pic->width(), pic->height());
}

// ---------------------------------------------------------------- About box

ui::WindowProps Window2::Properties() const
{
    return ui::WindowProps{}
        .Title("About")
        .Size(237, 236)
        .MinSize(64, 64)
        .MaxSize(32000, 32000)
        .Type(ui::Frame::Document)
        .Buttons(true, false, false)
        .Resizeable(false);
}

std::span<const ui::Row> Window2::Layout() const
{
    using ui::Align;
    using ui::Row;
    static constexpr Row rows[] = {
        Row{Window2_ctl::Label1, 54, 154, 128, 19}.Text("Projectiles").Size(16).Alignment(Align::Center),
        Row{Window2_ctl::Label3, 7, 197, 223, 19}
            .Text("Ideal and linear-drag flight")
            .Size(10)
            .Alignment(Align::Center),
        Row{Window2_ctl::Canvas1, 54, 14, 128, 128},
        Row{Window2_ctl::Label2, 54, 177, 128, 19}.Text("Version 1.0").Size(11).Alignment(Align::Center),
    };
    return rows;
}

void Window2::Bind()
{
    bind(Window2_ctl::Canvas1, &ui::Canvas::Paint, &Window2::Canvas1_Paint);
}

void Window2::Canvas1_Paint(ui::Canvas &, Graphics &g)
{
    // The factor is asked without going through the simulator window, so
    // repainting the box never brings a closed simulator back.
    const float factor = ScalingFactor();
    if (double(factor) > 1.0) {
        const pictures::Picture big = pictures::icon144();
        if (big && !big->isNull())
            g.DrawPicture(*big, 0, 0, g.Width(), g.Height(), 0, 0, big->width(), big->height());
    } else {
        const pictures::Picture small = pictures::icon72();
        if (small && !small->isNull())
            g.DrawPicture(*small, 0, 0);
    }
}

// ---------------------------------------------------------------- registration

void registerWindows()
{
    app().registerWindow(
        "trajectory", [] { ui::implicit<trajectory>().Show(); }, [] { ui::implicit<trajectory>().SetVisible(true); });
}

} // namespace velmora::projectiles
