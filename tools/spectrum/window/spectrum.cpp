#include "tools/spectrum/window/spectrum.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "pictures/pictures.h"
#include "platform/draw_render.h"
#include "tools/spectrum/engine/spectrum.h"

#include <QString>

#include <memory>

namespace velmora::spectrum {

namespace ctl = spectrum_ctl;
using ui::Align;
using ui::rgb;
using ui::Row;

namespace {
constexpr Row kRows[] = {
    // The initial value is set before the handler is bound: the read-outs keep
    // their layout texts until the slider first moves.
    Row{ctl::slider, 68, 209, 572, 35}.Range(0, kSliderMax).Value(500).Steps(1, 1).Live(true),
    Row{ctl::freqdisplay, 516, 378, 216, 20}.Text("Frequency").Size(16).Opaque(),
    Row{ctl::StaticText2, 51, 369, 423, 30}.Text("Type").Size(20).Alignment(Align::Center).Opaque(),
    Row{ctl::wavedisplay, 516, 450, 207, 20}.Text("Wavelength").Size(16).Opaque(),
    Row{ctl::waveCanvas, 68, 400, 388, 70}.NoTabStop(),
    Row{ctl::Label1, 68, 196, 405, 20}
        .Text("Adjust the slider to move through the spectrum")
        .Size(11)
        .TextColor(rgb(102, 102, 102)),
};
} // namespace

std::span<const Row> spectrum::Layout() const
{
    return kRows;
}

ui::WindowProps spectrum::Properties() const
{
    return ui::WindowProps{}
        .Title("Spectrum")
        .Size(800, 534)
        .MinSize(64, 64)
        .MaxSize(32000, 32000)
        .Type(ui::Frame::Document)
        .Buttons(true, true, false)
        .Resizeable(false);
}

void spectrum::Bind()
{
    bind(ctl::slider, &ui::Slider::ValueChanged, &spectrum::slider_ValueChanged);
    bind(ctl::waveCanvas, &ui::Canvas::Paint, &spectrum::waveCanvas_Paint);
    bind(ctl::waveCanvas, &ui::Control::Open, [this](ui::Control &) { freqVal = 500; });
}

void spectrum::AddMenuHandlers()
{
    addMenuHandler("FileCloseWindow", std::function<bool()>([this] { return _FileCloseWindow_Action(); }));
}

bool spectrum::_FileCloseWindow_Action()
{
    Close();
    return true;
}

void spectrum::Event_Open()
{
    // A missing picture leaves the plain background; the read-outs do not need it.
    if (const pictures::Picture low = pictures::EMspectrumLOWRes())
        SetBackdrop(std::make_shared<Picture>(*low));
}

void spectrum::slider_ValueChanged(ui::Slider &s)
{
    const int v = s.Value();
    const Reading r = readingAt(v);
    get(ctl::freqdisplay)->SetText(QString::fromStdString(r.frequency));
    get(ctl::wavedisplay)->SetText(QString::fromStdString(r.wavelength));
    freqVal = v;
    // Below the lowest band no name is shown rather than the last one.
    get(ctl::StaticText2)->SetText(QString::fromStdString(r.band));
    content()->update();
    get(ctl::waveCanvas)->Refresh(true);
}

void spectrum::waveCanvas_Paint(ui::Canvas &c, Graphics &g)
{
    draw::render(waveDrawing(freqVal, c.Height()), g);
}

void spectrum::Event_Paint(Graphics &g)
{
    if (const pictures::Picture full = pictures::EMspectrum())
        g.DrawPicture(*full, 0, 0, Width(), Height(), 0, 0, full->width(), full->height());
    const ui::Slider *s = get(ctl::slider);
    draw::render(markerDrawing(s ? s->Value() : 500), g);
}

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    ui::registerWindow(
        names::spectrum, [] { ui::implicit<spectrum>().Show(); }, [] { ui::implicit<spectrum>().SetVisible(true); });
}

} // namespace velmora::spectrum
