#include "tools/optics/window/optics.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "platform/draw_render.h"
#include "platform/numtext.h"
#include "tools/optics/engine/materials.h"
#include "tools/optics/engine/refraction.h"

namespace velmora::optics {

namespace ctl = optics_ctl;

namespace {
const QString kDegreeMark = QStringLiteral("\u00BA");
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}
} // namespace

void optics::opticsmethod()
{
    RefractionInputs in;
    in.n1Text = get(ctl::refrac1)->Text().toStdString();
    in.n2Text = get(ctl::refrac2)->Text().toStdString();
    in.angleText = get(ctl::mainangle)->Text().toStdString();
    in.slider = get(ctl::Slider1)->Value();
    in.windowWidth = Width();
    in.windowHeight = Height();
    const Refraction r = refract(in);
    get(ctl::StaticText22)->SetText(q(r.texts.refraction));
    get(ctl::StaticText23)->SetText(q(r.texts.critical));
    get(ctl::StaticText24)->SetText(q(r.texts.polarizing));
    get(ctl::StaticText16)->SetText(q(r.texts.incident));
    get(ctl::StaticText17)->SetText(q(r.texts.n1));
    get(ctl::StaticText18)->SetText(q(r.texts.n2));
    get(ctl::StaticText26)->SetText(q(r.texts.speed1));
    get(ctl::StaticText27)->SetText(q(r.texts.speed2));
    OpticsPic = draw::renderPicture(r.diagram, kPictureWidth, kPictureHeight);
    get(ctl::opticsgraph)->Refresh(true);
}

void optics::Event_Open()
{
    popup = 1;
    // The caption under the angle slider shows the angle it holds from the
    // start, not a placeholder.
    get(ctl::StaticText4)->SetText(get(ctl::mainangle)->Text() + kDegreeMark);
    opticsmethod();
}

bool optics::_FileCloseWindow_Action()
{
    Close();
    return false;
}

void optics::PopupMenu_Open(ui::Control &c)
{
    auto *menu = dynamic_cast<ui::PopupMenu *>(&c);
    if (!menu)
        return;
    for (const Material &m : kMaterials)
        menu->AddRow(QString::fromUtf8(m.menu));
}

void optics::materialChosen(ui::PopupMenu &menu, ui::TextField *field)
{
    dontchange = 1;
    if (popup == 1)
        if (const char *n = materialIndex(menu.ListIndex()))
            field->SetText(QString::fromUtf8(n));
    dontchange = 0;
    opticsmethod();
}

void optics::PopupMenu1_Change(ui::PopupMenu &p)
{
    materialChosen(p, get(ctl::refrac1));
}

void optics::PopupMenu2_Change(ui::PopupMenu &p)
{
    materialChosen(p, get(ctl::refrac2));
}

void optics::indexTyped(ui::PopupMenu *menu)
{
    if (dontchange == 1)
        return;
    opticsmethod();
    popup = 0;
    menu->SetListIndex(kCustomRow);
    popup = 1;
}

void optics::refrac1_TextChange(ui::TextField &)
{
    indexTyped(get(ctl::PopupMenu1));
}

void optics::refrac2_TextChange(ui::TextField &)
{
    indexTyped(get(ctl::PopupMenu2));
}

void optics::indexSlid(ui::Slider &s, ui::TextField *field, ui::PopupMenu *menu)
{
    field->SetText(Str(double(s.Value()) / 100));
    opticsmethod();
    menu->SetListIndex(kCustomRow);
}

void optics::Slider4_ValueChanged(ui::Slider &s)
{
    indexSlid(s, get(ctl::refrac1), get(ctl::PopupMenu1));
}

void optics::Slider5_ValueChanged(ui::Slider &s)
{
    indexSlid(s, get(ctl::refrac2), get(ctl::PopupMenu2));
}

void optics::mainangle_TextChange(ui::TextField &f)
{
    if (trigger2 == 0) {
        ui::Slider *slider = get(ctl::Slider1);
        const int before = slider->Value();
        trigger = 1;
        // 90 − θi, truncated; the slider keeps a value that is not finite
        // and holds the rest within 0..90.
        slider->SetValue(90 - Val(f.Text()));
        trigger = 0;
        // An angle that leaves the slider where it was still shows in the
        // θi read-out.
        if (slider->Value() == before)
            opticsmethod();
    }
    get(ctl::StaticText4)->SetText(f.Text() + kDegreeMark);
}

void optics::Slider1_ValueChanged(ui::Slider &s)
{
    trigger2 = 1;
    const int v = s.Value();
    if (trigger != 1 && v >= 0 && v <= 90) {
        get(ctl::StaticText4)->SetText(Str(90 - v) + kDegreeMark);
        get(ctl::mainangle)->SetText(Str(90 - v));
    }
    opticsmethod();
    trigger2 = 0;
}

void optics::PushButton1_Action(ui::PushButton &b)
{
    ui::PagePanel *panel = get(ctl::PagePanel1);
    if (panel->Value() == 0) {
        b.SetCaption("Show Graph");
        panel->SetValue(1);
    } else if (panel->Value() == 1) {
        panel->SetValue(0);
        b.SetCaption("More Info");
    }
}

void optics::opticsgraph_Paint(ui::Canvas &, Graphics &g)
{
    if (OpticsPic)
        g.DrawPicture(OpticsPic, 0, 0);
}

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    ui::registerWindow(
        names::optics, [] { ui::implicit<optics>().Show(); }, [] { ui::implicit<optics>().SetVisible(true); });
}

} // namespace velmora::optics
