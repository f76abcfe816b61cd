// The simulator's passes: the inputs read from the fields, the engine run on
// them, the plot and the result labels written, and the recompute every input
// change goes through.

#include "tools/projectiles/window/trajectory.h"

#include "platform/desktop.h"
#include "platform/draw_render.h"
#include "platform/numtext.h"
#include "tools/projectiles/engine/grid.h"
#include "tools/projectiles/engine/plot.h"
#include "tools/projectiles/engine/texts.h"

#include <QScopedValueRollback>

#include <cmath>

namespace velmora::projectiles {

namespace ctl = trajectory_ctl;

namespace {

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

const char *const kDisplayMessage = "You must select 'Show Drag' or 'Show Dragless' or both";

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

} // namespace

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
    const DragSearchResult r = searchDragFlightTime(in, bandSpeed);
    x = r.time;
    const std::optional<double> Td = r.flightTime();
    get(ctl::xfield)->SetText(Td ? Str(*Td) : QString());
}

std::optional<double> trajectory::dragFlightTime() const
{
    // The search leaves the field empty when there is no drag flight; any
    // other text is a flight time, read back as the field gives it.
    const QString text = get(ctl::xfield)->Text();
    if (text.isEmpty())
        return std::nullopt;
    return Val(text);
}

void trajectory::maincalc()
{
    const LaunchInputs in = readInputs();
    const std::optional<double> Td = dragFlightTime();
    const IdealFlight f = idealFlight(in);
    maintime = f.T;
    if (!f.possible()) {
        rejectFlight();
        return;
    }
    // Without an extent (no scale for the plot) no earlier flight's extent
    // may choose the grid: the field is emptied and no grid is chosen.
    const std::optional<double> e = f.extent();
    get(ctl::EditField2)->SetText(e ? Str(*e) : QString());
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

    for (const LabelText &t : resultTexts(in, f, Td, get(ctl::dragless)->Value(), get(ctl::Dragcheckbox)->Value()))
        if (ui::Label *l = engineLabel(t.name))
            l->SetText(QString::fromStdString(t.text));

    showPlot(req);
}

void trajectory::rejectFlight()
{
    // Nothing of the last good flight stays under inputs that have no
    // flight, not even while the message is up: dashes for its numbers, the
    // plot without its paths.
    for (const LabelText &t : rejectedResultTexts(get(ctl::dragless)->Value(), get(ctl::Dragcheckbox)->Value()))
        if (ui::Label *l = engineLabel(t.name))
            l->SetText(QString::fromStdString(t.text));
    // No flight, no extent: no grid is chosen, none drawn and none named.
    get(ctl::EditField2)->SetText(QString());
    gridcalc();
    showPlot(pathlessPlot());
    if (quietRejection)
        return;
    // One message for the input change that made the flight impossible. The
    // landing reset may bring a flight back; the recompute it starts belongs
    // to the same change and says nothing more.
    MsgBox(qs(kImpossibleFlightMessage));
    const QScopedValueRollback<bool> quiet(quietRejection, true);
    get(ctl::landing)->SetText(QStringLiteral("0"));
}

void trajectory::pointerPass()
{
    const QScopedValueRollback<bool> quiet(quietRejection, true);
    maincalc();
}

void trajectory::showPlot(const PlotRequest &req)
{
    plotShown = req;
    plotStale = true;
    get(ctl::Canvas1)->Refresh();
}

PlotRequest trajectory::pathlessPlot() const
{
    PlotRequest req = plotShown.value_or(PlotRequest{});
    req.cells = Val(get(ctl::cellsize)->Text());
    req.ideal = false;
    req.drag = false;
    req.crosshair = false;
    req.width = get(ctl::Canvas1)->Width();
    req.height = get(ctl::Canvas1)->Height();
    return req;
}

const PicturePtr &trajectory::plotPicture()
{
    if (plotShown && plotStale) {
        draw::rerenderPicture(projectilePic, plotOps(*plotShown), plotShown->width, plotShown->height);
        plotStale = false;
    }
    return projectilePic;
}

void trajectory::gridcalc()
{
    const QString extent = get(ctl::EditField2)->Text();
    const double V = Val(extent);
    const double E = Val(extent);
    // Where no grid fits the extent the plot draws none (a count of 0 spaces
    // no lines) and the caption names none, rather than an earlier flight's.
    const std::optional<GridChoice> grid = chooseGrid(E, V);
    get(ctl::cellsize)->SetText(grid ? Str(grid->count) : QStringLiteral("0"));
    get(ctl::StaticText11)->SetText(grid ? QString::fromStdString(grid->caption) : QString());
    get(ctl::StaticText18)->SetText(get(ctl::StaticText11)->Text());
}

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
    if (readoutLive)
        showReadout(true);
    if (tables)
        refreshShownTable();
    advance();
}

// The plot again from the fields as they stand, the inputs stored, without
// the display check and without advancing the slot: what the drag switch,
// the page choices and the drag table's Generate do.
void trajectory::replot()
{
    zerocalc();
    maincalc();
    inputfields();
}

} // namespace velmora::projectiles
