#include "tools/orbits/window/orbits.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "pictures/pictures.h"
#include "platform/desktop.h"
#include "platform/draw_render.h"
#include "platform/numtext.h"
#include "tools/orbits/engine/diagram.h"
#include "tools/orbits/engine/planets.h"
#include "tools/orbits/engine/quantities.h"
#include "tools/orbits/window/gravityWindow.h"

namespace velmora::orbits {

namespace ctl = orbits_ctl;

namespace {
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}
std::string s(const QString &t)
{
    return t.toStdString();
}
} // namespace

// ---- methods

void orbits::orbitmethod()
{
    OrbitPic = draw::renderPicture(orbitDiagram(get(ctl::Slider1)->Value(), get(ctl::Slider2)->Value()),
                                   kOrbitPictureSize, kOrbitPictureSize);
    get(ctl::Canvas1)->Refresh(true);
    // Every path that reshapes the orbit redraws it here, after the axes are
    // written: the read-out must not keep describing the orbit before.
    showReadout();
}

void orbits::showReadout()
{
    if (!readoutColumn)
        return;
    const Readout r = cursorReadout(Val(get(ctl::aaxis)->Text()), Val(get(ctl::baxis)->Text()),
                                    get(ctl::Slider1)->Value(), get(ctl::Slider2)->Value(), *readoutColumn);
    get(ctl::xinau)->SetText(q(r.x));
    get(ctl::yinau)->SetText(q(r.y));
}

void orbits::maincalc()
{
    const OrbitTexts t =
        orbitTexts(Val(get(ctl::aaxis)->Text()), Val(get(ctl::baxis)->Text()), Val(get(ctl::ecc)->Text()));
    get(ctl::op)->SetText(q(t.period));
    get(ctl::cir)->SetText(q(t.circumference));
    get(ctl::sc)->SetText(q(t.scale));
    get(ctl::av)->SetText(q(t.velocity));
    get(ctl::Perihelion)->SetText(q(t.perihelion));
    get(ctl::aphelion)->SetText(q(t.aphelion));
    get(ctl::focusdistance)->SetText(q(t.focus));
}

void orbits::scrollmethod()
{
    if (onandoff != 1)
        return;
    const ScrollTexts t = scrollShape(get(ctl::Slider1)->Value(), get(ctl::Slider2)->Value(), graphscale);
    get(ctl::ecc)->SetText(q(t.ecc));
    get(ctl::aaxis)->SetText(q(t.a));
    get(ctl::baxis)->SetText(q(t.b));
    orbitmethod();
    maincalc();
}

// ---- window events

void orbits::Event_Open()
{
    get(ctl::PagePanel1)->SetValue(1);
    trigger = 1;
    onandoff = 1;
    get(ctl::Canvas1)->Refresh(true);
}

bool orbits::_FileCloseWindow_Action()
{
    // Hidden, not closed: the menus show it again as it was left.
    SetVisible(false);
    return false;
}

// ---- control events

void orbits::Canvas1_MouseMove(ui::Canvas &, std::int64_t x, std::int64_t)
{
    readoutColumn = x;
    showReadout();
}

void orbits::Canvas1_Paint(ui::Canvas &, Graphics &g)
{
    if (OrbitPic)
        g.DrawPicture(OrbitPic, 0, 0);
}

void orbits::Canvas1_Open(ui::Control &)
{
    get(ctl::Canvas1)->Refresh(true);
}

void orbits::Canvas2_Paint(ui::Canvas &, Graphics &g)
{
    // The solar-system picture as the canvas's backdrop; blank when it is missing.
    if (const pictures::Picture pic = pictures::picture("solarsystem"))
        g.DrawPicture(*pic, 0, 0);
}

void orbits::Slider2_ValueChanged(ui::Slider &)
{
    if (trigger == 1)
        scrollmethod();
}

bool orbits::StaticText40_MouseDown(ui::Label &, int, int)
{
    get(ctl::PagePanel1)->SetValue(2);
    return false;
}

bool orbits::StaticText41_MouseDown(ui::Label &, int, int)
{
    get(ctl::PagePanel1)->SetValue(0);
    return false;
}

void orbits::PopupMenu1_Open(ui::Control &)
{
    ui::PopupMenu *p = get(ctl::PopupMenu1);
    for (std::size_t i = 1; i < kPlanetRows.size(); ++i)
        p->AddRow(QString::fromUtf8(kPlanetRows[i].name));
    p->SetListIndex(kOpeningRow);
}

void orbits::PopupMenu1_Change(ui::PopupMenu &p)
{
    onandoff = 0;
    const PlanetChoice c = choosePlanet(p.ListIndex(), s(get(ctl::aaxis)->Text()), s(get(ctl::ecc)->Text()));
    get(ctl::aaxis)->SetText(q(c.aText));
    get(ctl::ecc)->SetText(q(c.eText));
    get(ctl::baxis)->SetText(q(c.bText));
    get(ctl::Slider1)->SetValue(400);
    // With A = 0 the ratio has no value: the slider stays where it is.
    if (c.slider2)
        get(ctl::Slider2)->SetValue(*c.slider2);
    maincalc();
    orbitmethod();
    graphscale = c.graphscale;
    onandoff = 1;
}

void orbits::PushButton1_Action(ui::PushButton &)
{
    trigger = 0;
    const double a = Val(get(ctl::aaxis)->Text());
    const double b = Val(get(ctl::baxis)->Text());
    const CalculateResult r = calculateOrbit(a, b);
    if (r.minorLarger)
        MsgBox(QString::fromUtf8(kMajorMinorMessage));
    // The message box may have let the window close.
    if (!get(ctl::ecc))
        return;
    graphscale = r.graphscale;
    get(ctl::ecc)->SetText(q(r.ecc));
    get(ctl::Slider1)->SetValue(400);
    if (r.slider2)
        get(ctl::Slider2)->SetValue(*r.slider2);
    trigger = 1;
    maincalc();
    orbitmethod();
}

void orbits::au1_TextChange(ui::TextField &f)
{
    get(ctl::m1)->SetText(q(auToMetresText(Val(f.Text()))));
}

void orbits::m2_TextChange(ui::TextField &f)
{
    get(ctl::au2)->SetText(q(metresToAuText(Val(f.Text()))));
}

void orbits::PushButton2_Action(ui::PushButton &b)
{
    ui::PagePanel *panel = get(ctl::PagePanel1);
    if (panel->Value() == 0 || panel->Value() == 2) {
        panel->SetValue(1);
        b.SetCaption("More Info");
    } else if (panel->Value() == 1) {
        panel->SetValue(0);
        b.SetCaption("Show Graph");
    }
}

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    ui::registerWindow(
        names::orbits, [] { ui::implicit<orbits>().Show(); }, [] { ui::implicit<orbits>().SetVisible(true); });
    ui::registerWindow(names::gravityWindow, [] { ui::implicit<gravityWindow>().Show(); });
}

} // namespace velmora::orbits
