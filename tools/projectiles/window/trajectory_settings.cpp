// The settings panel on the left: launch fields and sliders, the gravity
// presets and the advanced drag options.

#include "tools/projectiles/window/trajectory.h"

#include "platform/numtext.h"

namespace velmora::projectiles {

namespace ctl = trajectory_ctl;

namespace {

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

} // namespace

void trajectory::initialvelocity_TextChange(ui::TextField &f)
{
    if (f.Text().isEmpty())
        return;
    // The recompute rebuilds the table of the page shown; a hidden ideal
    // table is rebuilt when its page is opened.
    recompute(nullptr, true);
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
    f.SetMask(QStringLiteral("0.##"));
    recompute(nullptr, true);
}

void trajectory::Slider1_ValueChanged(ui::Slider &s)
{
    // The field's own recompute runs first; the slider's follows it.
    get(ctl::initialvelocity)->SetText(Str(std::int64_t(s.Value())));
    recompute(nullptr, false);
}

void trajectory::Slider2_ValueChanged(ui::Slider &s)
{
    // The field's own recompute runs first; the slider's follows it.
    get(ctl::theta)->SetText(Str(std::int64_t(s.Value())));
    recompute(nullptr, false);
}

void trajectory::Slider3_ValueChanged(ui::Slider &s)
{
    get(ctl::verticaldistance)->SetText(Str(std::int64_t(s.Value())));
}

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
    // The table of the page shown follows the typed gravity, as it follows
    // every other input; the refresh the key started came before the key
    // changed the text.
    recompute(&f, true);
}

bool trajectory::gravity_MouseDown(ui::TextField &, int, int)
{
    recompute(nullptr, true);
    return false;
}

void trajectory::DisclosureTriangle1_Action(ui::DisclosureTriangle &)
{
    const bool show = !get(ctl::mass)->Visible();
    for (ui::Control *c : std::initializer_list<ui::Control *>{get(ctl::StaticText15), get(ctl::mass), get(ctl::StaticText16), get(ctl::StaticText151),
                                                               get(ctl::kconstant), get(ctl::Placard1), get(ctl::Dragcheckbox)})
        c->SetVisible(show);
}

void trajectory::Dragcheckbox_Action(ui::CheckBox &)
{
    replot();
}

bool trajectory::mass_MouseDown(ui::TextField &f, int, int)
{
    f.SetFocus();
    return false;
}

} // namespace velmora::projectiles
