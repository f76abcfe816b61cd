#include "tools/projectiles/trajectory.h"

#include "app/app.h"
#include "pictures/pictures.h"
#include "platform/desktop.h"
#include "platform/draw_render.h"
#include "platform/numtext.h"
#include "tools/projectiles/engine/grid.h"
#include "tools/projectiles/engine/motion.h"
#include "tools/projectiles/engine/plot.h"
#include "tools/projectiles/engine/readout.h"
#include "tools/projectiles/engine/texts.h"
#include "tools/projectiles/trajectory_layout.h"

#include <QHeaderView>

#include <cmath>
#include <string>

namespace velmora::projectiles {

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

    // What the layout says of the four lists beyond their rows: no
    // horizontal scroll bar and six columns sharing the width equally, as the
    // framework's lists do by default; the one-row lists are just tall
    // enough for their heading and their one row.
    for (ui::ListBox *list : {ListBox1(), ListBox2(), ListBox3(), ListBox4()}) {
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const int inner = list->height() - 2 * list->frameWidth();
        const QString column = QString::number((list->width() - 2 * list->frameWidth()) / 6);
        list->SetColumnWidths(QStringList(6, column).join(QLatin1Char(',')));
        if (list == ListBox2() || list == ListBox4()) {
            list->horizontalHeader()->setFixedHeight(inner / 2);
            list->SetRowHeight(inner - inner / 2);
        }
    }
}

void trajectory::Bind()
{
    using T = trajectory;
    bind("mass", &ui::TextField::MouseDown, &T::mass_MouseDown);
    bind("mass", &ui::TextField::TextChange, &T::mass_TextChange);
    bind("kconstant", &ui::TextField::MouseDown, &T::mass_MouseDown);
    bind("kconstant", &ui::TextField::TextChange, &T::kconstant_TextChange);
    bind("Dragcheckbox", &ui::CheckBox::Action, &T::Dragcheckbox_Action);
    bind("ListBox1", &ui::ListBox::CellBackgroundPaint, &T::ListBox1_CellBackgroundPaint);
    bind("ListBox1", &ui::Control::Open, &T::ListBox1_Open);
    bind("listboxtime", &ui::TextField::MouseDown, &T::listboxtime_MouseDown);
    bind("listboxtime", &ui::TextField::TextChange, &T::listboxtime_TextChange);
    bind("ListBox3", &ui::ListBox::CellTextPaint, &T::ListBox3_CellTextPaint);
    bind("ListBox3", &ui::ListBox::CellBackgroundPaint, &T::ListBox1_CellBackgroundPaint);
    bind("ListBox3", &ui::Control::Open, &T::ListBox3_Open);
    bind("dragtimeenter", &ui::TextField::TextChange, &T::dragtimeenter_TextChange);
    bind("ListBox4", &ui::ListBox::CellTextPaint, &T::ListBox3_CellTextPaint);
    bind("ListBox4", &ui::Control::Open, &T::ListBox4_Open);
    bind("PushButton3", &ui::PushButton::Action, &T::PushButton3_Action);
    bind("incrementsize2", &ui::TextField::MouseDown, &T::mass_MouseDown);
    bind("Canvas1", &ui::Canvas::MouseMove, &T::Canvas1_MouseMove);
    bind("Canvas1", &ui::Canvas::Paint, &T::Canvas1_Paint);
    bind("Canvas1", &ui::Canvas::MouseExit, &T::Canvas1_MouseExit);
    bind("Canvas1", &ui::Canvas::MouseEnter, &T::Canvas1_MouseEnter);
    bind("Canvas1", &ui::Control::Open, &T::Canvas1_Open);
    bind("ListBox2", &ui::Control::Open, &T::ListBox2_Open);
    bind("PushButton17", &ui::PushButton::Action, &T::PushButton17_Action);
    bind("PushButton18", &ui::PushButton::Action, &T::PushButton18_Action);
    bind("PopupMenuHelp", &ui::Control::Open, &T::PopupMenuHelp_Open);
    bind("PopupMenuHelp", &ui::PopupMenu::Change, &T::PopupMenuHelp_Change);
    bind("rightbutton", &ui::PushButton::Action, &T::rightbutton_Action);
    bind("leftbutton", &ui::PushButton::Action, &T::leftbutton_Action);
    bind("helpcanvas", &ui::Control::Open, [](ui::Control &) {});
    bind("helpcanvas", &ui::Canvas::Paint, &T::helpcanvas_Paint);
    bind("PushButton12", &ui::PushButton::Action, &T::PushButton12_Action);
    bind("iincrementsizetime", &ui::TextField::TextChange, [](ui::TextField &) {});
    bind("dragless", &ui::CheckBox::Action, &T::Dragcheckbox_Action);
    bind("EditField4", &ui::TextField::TextChange, [](ui::TextField &) {});
    bind("initialvelocity", &ui::TextField::TextChange, &T::initialvelocity_TextChange);
    bind("landing", &ui::TextField::MouseDown, &T::mass_MouseDown);
    bind("landing", &ui::TextField::TextChange, &T::landing_TextChange);
    bind("Slider1", &ui::Slider::ValueChanged, &T::Slider1_ValueChanged);
    bind("Slider2", &ui::Slider::ValueChanged, &T::Slider2_ValueChanged);
    bind("Slider3", &ui::Slider::ValueChanged, &T::Slider3_ValueChanged);
    bind("theta", &ui::TextField::MouseDown, &T::theta_MouseDown);
    bind("theta", &ui::TextField::TextChange, &T::landing_TextChange);
    bind("verticaldistance", &ui::TextField::MouseDown, &T::verticaldistance_MouseDown);
    bind("verticaldistance", &ui::TextField::TextChange, &T::landing_TextChange);
    bind("gravity", &ui::TextField::MouseDown, &T::gravity_MouseDown);
    bind("gravity", &ui::TextField::TextChange, &T::gravity_TextChange);
    bind("gravity", &ui::TextField::KeyDown, &T::gravity_KeyDown);
    bind("PopupMenu1", &ui::Control::Open, &T::PopupMenu1_Open);
    bind("PopupMenu1", &ui::PopupMenu::Change, &T::PopupMenu1_Change);
    bind("DisclosureTriangle1", &ui::DisclosureTriangle::Action, &T::DisclosureTriangle1_Action);
    bind("SegmentedControl1", &ui::SegmentedControl::Action, &T::SegmentedControl1_Action);
    bind("SegmentedControl1", &ui::Control::Open, &T::SegmentedControl1_Open);
    bind("PushButton15", &ui::PushButton::Action, [](ui::PushButton &) {});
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

LaunchInputs trajectory::readInputs() const
{
    LaunchInputs in;
    in.v0 = Val(initialvelocity()->Text());
    in.theta = Val(theta()->Text());
    in.y0 = Val(verticaldistance()->Text());
    in.g = Val(gravity()->Text());
    in.landing = Val(landing()->Text());
    in.mass = Val(mass()->Text());
    in.k = Val(kconstant()->Text());
    return in;
}

void trajectory::inputfields()
{
    memory.store(readInputs());
}

void trajectory::zerocalc()
{
    if (!Dragcheckbox()->Value())
        return;
    const LaunchInputs in = readInputs();
    x = 0;
    // The speed band is read with the point-only parse as well: the field
    // holds what the user typed or what this window wrote itself.
    const double bandSpeed = std::fabs(Val(initialvelocity()->Text()));
    const DragSearchResult r = searchDragFlightTime(in, bandSpeed, kconstant()->Text() == QStringLiteral("0"));
    x = r.time;
    xfield()->SetText(Str(x));
}

void trajectory::maincalc()
{
    const LaunchInputs in = readInputs();
    const double Td = Val(xfield()->Text());
    const IdealFlight f = idealFlight(in);
    maintime = f.T;
    if (!f.possible()) {
        MsgBox(qs(kImpossibleFlightMessage));
        landing()->SetText(QStringLiteral("0"));
        return;
    }
    if (const auto e = f.extent())
        EditField2()->SetText(Str(*e));
    gridcalc();

    PlotRequest req;
    req.inputs = in;
    req.flight = f;
    req.dragTime = Td;
    req.cells = Val(cellsize()->Text());
    req.ideal = dragless()->Value();
    req.drag = Dragcheckbox()->Value();
    req.graphShown = PagePanel1()->Value() == 0;
    req.crosshair = canvastag == 1;
    req.mouseX = mousex;
    req.width = Canvas1()->Width();
    req.height = Canvas1()->Height();
    canvaspic = draw::renderPicture(plotOps(req), req.width, req.height);

    for (const LabelText &t : resultTexts(in, f, Td, dragless()->Value(), Dragcheckbox()->Value()))
        if (ui::Label *l = control<ui::Label>(qs(t.name)))
            l->SetText(QString::fromStdString(t.text));

    projectilePic = canvaspic;
    Canvas1()->Refresh();
}

void trajectory::gridcalc()
{
    const QString extent = EditField2()->Text();
    const double V = Val(extent);
    const double E = Val(extent);
    if (const auto grid = chooseGrid(E, V)) {
        cellsize()->SetText(Str(grid->count));
        StaticText11()->SetText(QString::fromUtf8(grid->caption));
    }
    StaticText18()->SetText(StaticText11()->Text());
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
    const double step = Val(iincrementsizetime()->Text());
    ui::ListBox *list = ListBox1();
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
    if (!Dragcheckbox()->Value()) {
        MsgBox(QString::fromUtf8(kDragEnabledMessage));
        Dragcheckbox()->SetValue(true);
    }
    // The table ends at the drag flight time of the inputs as they stand,
    // whichever way drag was just switched on.
    zerocalc();
    const LaunchInputs in = readInputs();
    const double step = Val(incrementsize2()->Text());
    const double Td = Val(xfield()->Text());
    ui::ListBox *list = ListBox3();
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
    ui::ListBox *list = ListBox2();
    list->DeleteAllRows();
    const MotionRow row = idealMotionAt(readInputs(), Val(listboxtime()->Text()));
    list->AddRow(cellsOf(row));
}

void trajectory::dragtimetable()
{
    ui::ListBox *list = ListBox4();
    list->DeleteAllRows();
    const MotionRow row = dragMotionAt(readInputs(), Val(dragtimeenter()->Text()));
    list->AddRow(cellsOf(row));
}

// ---------------------------------------------------------------- the recompute rule

void trajectory::displayCheck()
{
    if (!dragless()->Value() && !Dragcheckbox()->Value())
        MsgBox(QString::fromUtf8(kDisplayMessage));
}

void trajectory::refreshShownTable()
{
    const int page = PagePanel1()->Value();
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
    nfield()->SetText(Str(memory.n()));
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
    if (PagePanel1()->Value() != 1) {
        ListBox1()->DeleteAllRows();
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
    initialvelocity()->SetText(Str(std::int64_t(s.Value())));
    displayCheck();
    inputfields();
    zerocalc();
    maincalc();
    advance();
}

void trajectory::Slider2_ValueChanged(ui::Slider &s)
{
    theta()->SetText(Str(std::int64_t(s.Value())));
    displayCheck();
    inputfields();
    zerocalc();
    maincalc();
    advance();
}

void trajectory::Slider3_ValueChanged(ui::Slider &s)
{
    verticaldistance()->SetText(Str(std::int64_t(s.Value())));
}

bool trajectory::theta_MouseDown(ui::TextField &, int, int)
{
    return false;
}

bool trajectory::verticaldistance_MouseDown(ui::TextField &, int, int)
{
    return false;
}

bool trajectory::listboxtime_MouseDown(ui::TextField &, int, int)
{
    return false;
}

// ---------------------------------------------------------------- gravity

void trajectory::PopupMenu1_Open(ui::Control &)
{
    ui::PopupMenu *p = PopupMenu1();
    for (const Preset &preset : kPresets)
        p->AddRow(QString::fromUtf8(preset.caption));
    p->SetListIndex(2);
}

void trajectory::PopupMenu1_Change(ui::PopupMenu &p)
{
    const int i = p.ListIndex();
    if (i >= 0 && i < kCustomPreset)
        gravity()->SetText(QString::fromUtf8(kPresets[i].value));
    refreshShownTable();
}

bool trajectory::gravity_KeyDown(ui::TextField &, const QString &)
{
    PopupMenu1()->SetListIndex(kCustomPreset);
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
    const bool show = !mass()->Visible();
    for (ui::Control *c : std::initializer_list<ui::Control *>{StaticText15(), mass(), StaticText16(), StaticText151(),
                                                               kconstant(), Placard1(), Dragcheckbox()})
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
    SegmentedControl1()->SetSelected(0);
}

void trajectory::SegmentedControl1_Action(ui::SegmentedControl &, int index)
{
    switch (index) {
    case 0:
        PagePanel1()->SetValue(0);
        zerocalc();
        maincalc();
        inputfields();
        break;
    case 1:
        PagePanel1()->SetValue(1);
        ListBox1()->DeleteAllRows();
        zerocalc();
        maincalc();
        inputfields();
        listboxmethod();
        break;
    case 2:
        PagePanel1()->SetValue(2);
        if (Dragcheckbox()->Value()) {
            ListBox3()->DeleteAllRows();
            zerocalc();
            maincalc();
            inputfields();
            listboxmethod2();
        }
        break;
    case 3:
        PagePanel1()->SetValue(3);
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
            control<ui::Label>(qs(kReadoutLabels[i]))->SetText(QString::fromStdString(texts[i]));
    } else if (r.kind == Readout::Kind::Dashes) {
        for (std::string_view name : kReadoutLabels)
            control<ui::Label>(qs(name))->SetText(QStringLiteral("---"));
    }
    mousex = X;
    mousey = Y;
    maincalc();
}

void trajectory::Canvas1_MouseExit(ui::Canvas &)
{
    for (std::string_view name : kReadoutLabels)
        control<ui::Label>(qs(name))->SetText(QStringLiteral("---"));
    canvastag = 0;
    maincalc();
}

// ---------------------------------------------------------------- tables

void trajectory::ListBox1_Open(ui::Control &)
{
    setHeadings(ListBox1());
}

void trajectory::ListBox2_Open(ui::Control &)
{
    setHeadings(ListBox2());
}

void trajectory::ListBox3_Open(ui::Control &)
{
    setHeadings(ListBox3());
}

void trajectory::ListBox4_Open(ui::Control &)
{
    setHeadings(ListBox4());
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
    ListBox1()->DeleteAllRows();
    listboxmethod_idealtime();
}

void trajectory::PushButton3_Action(ui::PushButton &)
{
    const double step = Val(incrementsize2()->Text());
    if (step > 1000) {
        incrementsize2()->SetText(QStringLiteral("1000"));
        MsgBox(QString::fromUtf8(kRowLimitMessage));
    }
    ListBox3()->DeleteAllRows();
    zerocalc();
    maincalc();
    inputfields();
    listboxmethod2();
}

void trajectory::PushButton17_Action(ui::PushButton &)
{
    ListBox1()->DeleteAllRows();
}

void trajectory::PushButton18_Action(ui::PushButton &)
{
    ListBox3()->DeleteAllRows();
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
    ui::PopupMenu *p = PopupMenuHelp();
    for (const char *title : kHelpTitles)
        p->AddRow(QString::fromUtf8(title));
    p->SetListIndex(0);
}

void trajectory::PopupMenuHelp_Change(ui::PopupMenu &p)
{
    const int i = p.ListIndex();
    helpcanvas()->Refresh();
    leftbutton()->SetEnabled(i != 0);
    rightbutton()->SetEnabled(i != kLastSlide);
}

void trajectory::rightbutton_Action(ui::PushButton &)
{
    const int i = PopupMenuHelp()->ListIndex();
    if (i < kLastSlide)
        PopupMenuHelp()->SetListIndex(i + 1);
}

void trajectory::leftbutton_Action(ui::PushButton &)
{
    const int i = PopupMenuHelp()->ListIndex();
    if (i > 0)
        PopupMenuHelp()->SetListIndex(i - 1);
}

void trajectory::helpcanvas_Paint(ui::Canvas &, Graphics &g)
{
    const int i = PopupMenuHelp()->ListIndex();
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
    using ui::Kind;
    using ui::Row;
    static constexpr Row rows[] = {
        Row{Kind::Label, "Label1", ui::kNoIndex, 54, 154, 128, 19}.Text("Projectiles").Size(16).Alignment(Align::Center),
        Row{Kind::Label, "Label3", ui::kNoIndex, 7, 197, 223, 19}
            .Text("Ideal and linear-drag flight")
            .Size(10)
            .Alignment(Align::Center),
        Row{Kind::Canvas, "Canvas1", ui::kNoIndex, 54, 14, 128, 128},
        Row{Kind::Label, "Label2", ui::kNoIndex, 54, 177, 128, 19}.Text("Version 1.0").Size(11).Alignment(Align::Center),
    };
    return rows;
}

void Window2::Bind()
{
    bind("Canvas1", &ui::Canvas::Paint, &Window2::Canvas1_Paint);
}

void Window2::Canvas1_Paint(ui::Canvas &, Graphics &g)
{
    // The factor is asked without going through the simulator window, so
    // repainting the box never brings a closed simulator back.
    const float factor = pictures::ScalingFactor();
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
        names::trajectory, [] { ui::implicit<trajectory>().Show(); }, [] { ui::implicit<trajectory>().SetVisible(true); });
}

} // namespace velmora::projectiles
