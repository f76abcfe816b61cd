#include "tools/relativity/window/relativitywindow.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "platform/desktop.h"
#include "platform/numtext.h"
#include "tools/relativity/engine/converters.h"
#include "tools/relativity/engine/frames.h"
#include "tools/relativity/window/relativityhelp.h"

#include <QString>

namespace velmora::relativity {

namespace ctl = relativitywindow_ctl;

namespace {
// The four read-outs of each box, in the engine's box order.
struct BoxLabels {
    ui::Ctl<ui::Label> v, l, m, t;
};
constexpr BoxLabels kBoxLabels[kBoxCount] = {
    {ctl::p1p2v1, ctl::p1p2L1, ctl::p1p2m1, ctl::p1p2t1},     {ctl::p2p1v1, ctl::p2p1L1, ctl::p2p1m1, ctl::p2p1t1},
    {ctl::p1p3v1, ctl::p1p3l1, ctl::p1p3m1, ctl::p1p3t1},     {ctl::bp3p1v1, ctl::bp3p1l1, ctl::bp3p1m1, ctl::bp3p1t1},
    {ctl::bp2p3v1, ctl::bp2p3l1, ctl::bp2p3m1, ctl::bp2p3t1}, {ctl::bp3p2v1, ctl::bp3p2l1, ctl::bp3p2m1, ctl::bp3p2t1},
};
struct PlaneFields {
    ui::Ctl<ui::TextField> v, l, m, t;
};
constexpr PlaneFields kPlaneFields[3] = {
    {ctl::p1velocity, ctl::p1lenght, ctl::p1mass, ctl::p1time},
    {ctl::p2velocity, ctl::p2lenght, ctl::p2mass, ctl::p2time},
    {ctl::p3velocity, ctl::p3lenght, ctl::p3mass, ctl::p3time},
};
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}
} // namespace

void relativitywindow::Bind()
{
    bind(ctl::PushButton1, &ui::PushButton::Action, &relativitywindow::PushButton1_Action);
    bind(ctl::msc, &ui::TextField::TextChange, &relativitywindow::msc_TextChange);
    bind(ctl::cms, &ui::TextField::TextChange, &relativitywindow::cms_TextChange);
    bind(ctl::PushButton2, &ui::PushButton::Action, &relativitywindow::PushButton2_Action);
    bind(ctl::PushButton3, &ui::PushButton::Action, &relativitywindow::PushButton3_Action);
}

void relativitywindow::AddMenuHandlers()
{
    addMenuHandler("FileCloseWindow", std::function<bool()>([this] { return _FileCloseWindow_Action(); }));
}

bool relativitywindow::_FileCloseWindow_Action()
{
    Close();
    return true;
}

void relativitywindow::PushButton1_Action(ui::PushButton &)
{
    std::array<Plane, 3> planes;
    for (int k = 0; k < 3; ++k) {
        const PlaneFields &f = kPlaneFields[k];
        planes[k] = Plane{Val(get(f.v)->Text()), Val(get(f.l)->Text()), Val(get(f.m)->Text()), Val(get(f.t)->Text())};
    }
    const auto boxes = observeAll(planes);
    if (!boxes) {
        // Every read-out keeps what the last accepted calculation showed.
        MsgBox(QString::fromUtf8(kFasterThanLight));
        return;
    }
    for (int b = 0; b < kBoxCount; ++b) {
        const Observation &o = (*boxes)[b];
        get(kBoxLabels[b].v)->SetText(q(o.speed));
        get(kBoxLabels[b].l)->SetText(q(o.length));
        get(kBoxLabels[b].m)->SetText(q(o.mass));
        get(kBoxLabels[b].t)->SetText(q(o.time));
    }
}

void relativitywindow::msc_TextChange(ui::TextField &f)
{
    get(ctl::cdisplay)->SetText(q(metresPerSecondToC(f.Text().toStdString())));
}

void relativitywindow::cms_TextChange(ui::TextField &f)
{
    get(ctl::msdisplay)->SetText(q(cToMetresPerSecond(f.Text().toStdString())));
}

void relativitywindow::PushButton2_Action(ui::PushButton &b)
{
    // The width alone records whether the converters are shown; the window's
    // limits move with it so the user still cannot resize it.
    if (Width() == kNarrow) {
        SetMaxWidth(kWide);
        SetMinWidth(kWide);
        SetWidth(kWide);
        b.SetCaption("Hide Converters");
    } else {
        SetMinWidth(kNarrow);
        SetMaxWidth(kNarrow);
        SetWidth(kNarrow);
        b.SetCaption("Show Converters");
    }
}

void relativitywindow::PushButton3_Action(ui::PushButton &)
{
    ui::implicit<relativityhelp>().Show();
}

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    ui::registerWindow(
        names::relativitywindow, [] { ui::implicit<relativitywindow>().Show(); },
        [] { ui::implicit<relativitywindow>().SetVisible(true); });
    ui::registerWindow(
        names::relativityhelp, [] { ui::implicit<relativityhelp>().Show(); },
        [] { ui::implicit<relativityhelp>().SetVisible(true); });
}

} // namespace velmora::relativity
