#include "tools/thermo/window/thermo_window.h"

#include "platform/desktop.h"
#include "platform/registry.h"
#include "platform/window_names.h"
#include "platform/draw_render.h"
#include "platform/numtext.h"
#include "tools/thermo/engine/graphs.h"
#include "tools/thermo/engine/presets.h"
#include "tools/thermo/window/thermo_layout.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace velmora::thermo {

namespace ctl = Thermowindow_ctl;

namespace {

QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

float single(const ui::TextField *f)
{
    return f ? float(Val(f->Text())) : 0.0f;
}

// A box that is disabled (the medium is Water) keeps its tick but is not in
// force: the run uses the medium's own capacities.
bool variableCapacity(const ui::CheckBox *box)
{
    return box && box->Enabled() && box->Value();
}

// The heating curve has no end of its own; it stops here.
constexpr std::int64_t kHeatingTickCap = 1'000'000;

int framePeriodMs()
{
    double rate = 60;
    if (const QScreen *s = QGuiApplication::primaryScreen())
        if (s->refreshRate() >= 1)
            rate = s->refreshRate();
    return std::max(1, int(1000.0 / rate));
}

} // namespace

Thermowindow::Thermowindow()
{
    m_frame.setTimerType(Qt::PreciseTimer);
    m_frame.setInterval(framePeriodMs());
    QObject::connect(&m_frame, &QTimer::timeout, this, [this] { frame(); });
}

ui::WindowProps Thermowindow::Properties() const
{
    return ui::WindowProps{}
        .Title("Thermodynamics")
        .Size(1024, 706)
        .MinSize(1024, 706)
        .MaxSize(1024, 706)
        .Resizeable(false)
        .Buttons(true, true, false)
        .Type(ui::Frame::Document);
}

std::span<const ui::Row> Thermowindow::Layout() const
{
    return thermoRows();
}

void Thermowindow::Bind()
{
    // Set-up panel.
    bind(ctl::PopupMenu2, &ui::Control::Open, &Thermowindow::PopupMenu2_Open);
    bind(ctl::PopupMenu2, &ui::PopupMenu::Change, &Thermowindow::PopupMenu2_Change);
    bind(ctl::PopupMenu3, &ui::Control::Open, &Thermowindow::PopupMenu3_Open);
    bind(ctl::PopupMenu3, &ui::PopupMenu::Change, &Thermowindow::PopupMenu3_Change);
    for (const auto &f : {ctl::capacitanceA1, ctl::meltspecificA, ctl::capacitanceA2, ctl::solidspecificA,
                          ctl::capacitanceA3, ctl::resistance1})
        bind(f, &ui::TextField::TextChange, &Thermowindow::constantA_TextChange);
    // B's C-Solid reacts to keys as well, so that a key that leaves the text
    // as it is still marks the medium as custom.
    for (const auto &f : {ctl::capacitanceB1, ctl::meltspecificB, ctl::capacitanceB2, ctl::solidspecificB,
                          ctl::capacitanceB3, ctl::resistance2})
        bind(f, &ui::TextField::TextChange, &Thermowindow::constantB_TextChange);
    bind(ctl::capacitanceB1, &ui::TextField::KeyDown, &Thermowindow::capacitanceB1_KeyDown);
    bind(ctl::melt1, &ui::TextField::TextChange, &Thermowindow::melt1_TextChange);
    bind(ctl::vapor1, &ui::TextField::TextChange, &Thermowindow::vapor1_TextChange);
    bind(ctl::melt2, &ui::TextField::TextChange, &Thermowindow::melt2_TextChange);
    bind(ctl::vapor2, &ui::TextField::TextChange, &Thermowindow::vapor2_TextChange);
    bind(ctl::PopupMenu5, &ui::Control::Open, &Thermowindow::PopupMenu5_Open);
    bind(ctl::PopupMenu5, &ui::PopupMenu::Change, &Thermowindow::PopupMenu5_Change);
    bind(ctl::PopupMenu4, &ui::Control::Open, &Thermowindow::PopupMenu4_Open);
    bind(ctl::BevelButton1, &ui::PushButton::Action, &Thermowindow::BevelButton1_Action);
    bind(ctl::BevelButton2, &ui::PushButton::Action, &Thermowindow::BevelButton2_Action);
    bind(ctl::EditField3, &ui::TextField::TextChange, &Thermowindow::EditField3_TextChange);

    // Run controls and graphs.
    bind(ctl::Slider1, &ui::Slider::ValueChanged, &Thermowindow::Slider1_ValueChanged);
    bind(ctl::EditField2, &ui::TextField::TextChange, &Thermowindow::EditField2_TextChange);
    bind(ctl::PopupMenu6, &ui::PopupMenu::Change, &Thermowindow::PopupMenu6_Change);
    bind(ctl::Canvas2, &ui::Canvas::Paint, &Thermowindow::Canvas2_Paint);
    bind(ctl::ListBox1, &ui::ListBox::CellBackgroundPaint, [](ui::ListBox &l, Graphics &g, int row, int col) {
        return ui::stripedRowPaint(l, g, row, col);
    });
    bind(ctl::BevelButton3, &ui::PushButton::Action, &Thermowindow::BevelButton3_Action);
    bind(ctl::BevelButton4, &ui::PushButton::Action, &Thermowindow::BevelButton4_Action);
    bind(ctl::PushButton1, &ui::PushButton::Action, &Thermowindow::PushButton1_Action);
    bind(ctl::PushButton2, &ui::PushButton::Action, &Thermowindow::PushButton2_Action);
    bind(ctl::PushButton3, &ui::PushButton::Action, &Thermowindow::PushButton3_Action);
    bind(ctl::Timer1, &ui::Timer::Action, &Thermowindow::Timer1_Action);
    bind(ctl::Timer2, &ui::Timer::Action, &Thermowindow::Timer2_Action);
    bind(ctl::PopupMenu1, &ui::Control::Open, &Thermowindow::PopupMenu1_Open);
    bind(ctl::PopupMenu1, &ui::PopupMenu::Change, &Thermowindow::PopupMenu1_Change);
    bind(ctl::PopupMenu7, &ui::Control::Open, &Thermowindow::PopupMenu7_Open);
    bind(ctl::Canvas3, &ui::Canvas::Paint, &Thermowindow::gridOnly_Paint);
    bind(ctl::canvas10, &ui::Canvas::Paint, &Thermowindow::gridOnly_Paint);
}

void Thermowindow::AddMenuHandlers()
{
    addMenuHandler("FileCloseWindow", std::function<bool()>([this] {
                       Close();
                       return false;
                   }));
}

// ---------------------------------------------------------------- activation

void Thermowindow::Event_Open()
{
    // The working values are there from the start, also before the window
    // first becomes the active one.
    loadWorkingValues();
}

void Thermowindow::Event_Activate()
{
    loadWorkingValues();
    showChosenGraph();
}

// The model works with what the controls show: coming back to the window
// keeps a typed contact area, time step, graph span and phase points.
void Thermowindow::loadWorkingValues()
{
    areacontact = single(get(ctl::EditField3));
    if (auto *s = get(ctl::Slider1))
        timeinc = float(s->Value() / 50.0);
    overalltime = single(get(ctl::EditField2));
    melttemp1 = single(get(ctl::melt1));
    melttemp2 = single(get(ctl::melt2));
    vaportemp1 = single(get(ctl::vapor1));
    vaportemp2 = single(get(ctl::vapor2));
    activationValues(m_heating);
}

void Thermowindow::showChosenGraph()
{
    auto *graphs = get(ctl::PopupMenu6);
    auto *canvas = get(ctl::Canvas2);
    if (!graphs || !canvas)
        return;
    if (graphs->ListCount() == 1) // the heating curve's single graph
        thermoPicture = phasepic;
    else if (graphs->ListIndex() == 0)
        thermoPicture = temptime;
    else if (graphs->ListIndex() == 1)
        thermoPicture = entropytime;
    canvas->Refresh(true);
}

// ---------------------------------------------------------------- set-up panel

void Thermowindow::PopupMenu2_Open(ui::Control &c)
{
    auto &p = static_cast<ui::PopupMenu &>(c);
    for (std::string_view row : kMediumRows)
        p.AddRow(q(row));
    p.SetListIndex(0);
}

void Thermowindow::PopupMenu3_Open(ui::Control &c)
{
    PopupMenu2_Open(c);
}

void Thermowindow::PopupMenu2_Change(ui::PopupMenu &p)
{
    applyPreset(false, p.ListIndex());
}

void Thermowindow::PopupMenu3_Change(ui::PopupMenu &p)
{
    applyPreset(true, p.ListIndex());
}

void Thermowindow::applyPreset(bool systemB, int row)
{
    if (auto *box = get(systemB ? ctl::varcheck2 : ctl::varcheck1))
        box->SetEnabled(variableCapacityOffered(row));
    nochange = 1;
    if (const Medium *m = mediumForRow(row)) {
        // Each write runs the field's own handler, which mirrors the phase
        // points; nochange keeps the popup on the chosen medium meanwhile.
        const std::pair<ui::Ctl<ui::TextField>, std::string_view> writes[] = {
            {systemB ? ctl::capacitanceB1 : ctl::capacitanceA1, m->cSolid},
            {systemB ? ctl::meltspecificB : ctl::meltspecificA, m->latentMelt},
            {systemB ? ctl::capacitanceB2 : ctl::capacitanceA2, m->cLiquid},
            {systemB ? ctl::solidspecificB : ctl::solidspecificA, m->latentVapor},
            {systemB ? ctl::capacitanceB3 : ctl::capacitanceA3, m->cVapor},
            {systemB ? ctl::melt2 : ctl::melt1, m->melt},
            {systemB ? ctl::vapor2 : ctl::vapor1, m->vapor},
        };
        for (const auto &[h, text] : writes)
            if (auto *f = get(h))
                f->SetText(q(text));
        if (m->debye)
            (systemB ? debye2 : debye1) = *m->debye;
        if (auto *f = get(systemB ? ctl::resistance2 : ctl::resistance1))
            f->SetText(q(m->resistance));
    }
    nochange = 0;
}

void Thermowindow::constantA_TextChange(ui::TextField &)
{
    if (nochange == 0)
        if (auto *p = get(ctl::PopupMenu2))
            p->SetListIndex(kCustomRow);
}

void Thermowindow::constantB_TextChange(ui::TextField &)
{
    if (nochange == 0)
        if (auto *p = get(ctl::PopupMenu3))
            p->SetListIndex(kCustomRow);
}

bool Thermowindow::capacitanceB1_KeyDown(ui::TextField &f, const QString &)
{
    constantB_TextChange(f);
    return false;
}

void Thermowindow::melt1_TextChange(ui::TextField &f)
{
    melttemp1 = single(&f);
    constantA_TextChange(f);
}

void Thermowindow::vapor1_TextChange(ui::TextField &f)
{
    vaportemp1 = single(&f);
    constantA_TextChange(f);
}

void Thermowindow::melt2_TextChange(ui::TextField &f)
{
    melttemp2 = single(&f);
    constantB_TextChange(f);
}

void Thermowindow::vapor2_TextChange(ui::TextField &f)
{
    vaportemp2 = single(&f);
    constantB_TextChange(f);
}

void Thermowindow::PopupMenu5_Open(ui::Control &c)
{
    auto &p = static_cast<ui::PopupMenu &>(c);
    for (std::string_view row : kArrangementRows)
        p.AddRow(q(row));
    p.SetListIndex(0);
}

void Thermowindow::PopupMenu5_Change(ui::PopupMenu &p)
{
    const int row = p.ListIndex();
    if (row != 0 && row != 1)
        return;
    const DiagramTitles t = diagramTitles(row);
    if (auto *l = get(ctl::bath1))
        l->SetText(q(t.upper));
    if (auto *l = get(ctl::bath2))
        l->SetText(q(t.lower));
}

void Thermowindow::PopupMenu4_Open(ui::Control &c)
{
    auto &p = static_cast<ui::PopupMenu &>(c);
    p.AddRow(QStringLiteral("Infinite"));
    p.AddRow(QStringLiteral("Finite"));
    p.SetListIndex(0);
}

void Thermowindow::BevelButton1_Action(ui::PushButton &)
{
    popupincrement2 = std::min<std::int64_t>(popupincrement2 + 1, 1);
    if (auto *p = get(ctl::PopupMenu5))
        p->SetListIndex(int(popupincrement2));
    if (auto *b = get(ctl::BevelButton1))
        b->SetEnabled(false);
    if (auto *b = get(ctl::BevelButton2))
        b->SetEnabled(true);
}

void Thermowindow::BevelButton2_Action(ui::PushButton &)
{
    popupincrement2 = std::max<std::int64_t>(popupincrement2 - 1, 0);
    if (auto *b = get(ctl::BevelButton1))
        b->SetEnabled(true);
    if (auto *b = get(ctl::BevelButton2))
        b->SetEnabled(false);
    if (auto *p = get(ctl::PopupMenu5))
        p->SetListIndex(int(popupincrement2));
}

void Thermowindow::EditField3_TextChange(ui::TextField &f)
{
    setContactArea(f.Text(), false);
}

void Thermowindow::setContactArea(const QString &text, bool fromDialog)
{
    const float area = float(Val(text));
    // The panel's field shows the number the dialog's text gave, as the
    // model reads it.
    if (fromDialog)
        if (auto *f = get(ctl::EditField3))
            f->SetText(Str(area));
    areacontact = area;
}

// ---------------------------------------------------------------- run controls

bool Thermowindow::running() const
{
    const auto *t = get(ctl::Timer1);
    return t && t->Mode() != ui::Timer::ModeOff;
}

void Thermowindow::PushButton1_Action(ui::PushButton &)
{
    if (auto *t = get(ctl::Timer2))
        t->SetMode(ui::Timer::ModeOff);
    m_frame.stop();
    auto *selector = get(ctl::PopupMenu1);
    const bool exchange = !selector || selector->ListIndex() == 0;
    const Inputs in = readInputs();
    if (exchange) {
        // Nothing of a run that cannot start may stay on screen as if it
        // belonged to the new inputs.
        const std::vector<std::string> bad = nonPositiveInputs(in);
        if (!bad.empty()) {
            if (auto *t = get(ctl::Timer1))
                t->SetMode(ui::Timer::ModeOff);
            clearResults();
            MsgBox(QString::fromStdString(nonPositiveMessage(bad)));
            return;
        }
    }
    // The caption shows the time of the run that went before, until the
    // first tick of this one.
    prepcase2();

    const float th = single(get(ctl::phasetemp));
    const float ta0 = single(get(ctl::systemtemp));
    const float tb0 = single(get(ctl::bathtemp));

    m_run.start(ta0, tb0);
    m_haveLast = false;
    m_pending.clear();
    m_dirty = false;
    showNote({});
    if (exchange) {
        // The read-outs show the new run from its first moment, whether or
        // not a tick ever moves it on; the unseen clock caption keeps the
        // last run's time until the first tick.
        m_last = firstMoment(m_run.state(), in);
        m_haveLast = true;
        showReadouts();
    }
    if (auto *list = get(ctl::ListBox1)) {
        list->DeleteAllRows();
        const ExchangeRun *run = &m_run;
        list->SetRowSource(
            [run](int row, int col) {
                const auto &rows = run->rows();
                return row >= 0 && size_t(row) < rows.size() ? QString::fromStdString(cellText(rows[size_t(row)], col))
                                                              : QString();
            },
            0);
    }

    temptime = NewPicture(kPictureSize, kPictureSize, 16);
    entropytime = NewPicture(kPictureSize, kPictureSize, 16);
    phasepic = NewPicture(kPictureSize, kPictureSize, 16);
    draw::render(pictureBackground(Graph::Temperature, ta0, tb0), temptime->graphics());
    m_entropyScale = EntropyScale{};
    draw::render(pictureBackground(Graph::Entropy, ta0, tb0, m_entropyScale), entropytime->graphics());
    draw::render(pictureBackground(Graph::Heating, ta0, tb0), phasepic->graphics());

    // The graph shows the new run's empty pictures, not the last run's curves.
    showChosenGraph();

    if (exchange) {
        if (auto *t = get(ctl::Timer1))
            t->SetMode(ui::Timer::ModeMultiple);
    } else {
        m_heatingState = HeatingState{};
        m_heatingState.temperature = th;
        m_heatingTicks = 0;
        m_heatingPending = {};
        if (auto *t = get(ctl::Timer2))
            t->SetMode(ui::Timer::ModeMultiple);
    }
}

void Thermowindow::clearResults()
{
    m_run.start(0, 0);
    m_haveLast = false;
    m_pending.clear();
    m_dirty = false;
    if (auto *list = get(ctl::ListBox1)) {
        list->DeleteAllRows();
        if (list->HasRowSource())
            list->SetRowSourceCount(0);
    }
    for (const auto &h : {ctl::StaticText26, ctl::StaticText27, ctl::StaticText28, ctl::finaltemp, ctl::timeentropy,
                          ctl::entropydisplay1, ctl::entropydisplay2, ctl::runNote})
        if (auto *l = get(h))
            l->SetText(QString());
    temptime = entropytime = phasepic = thermoPicture = nullptr;
    if (auto *canvas = get(ctl::Canvas2))
        canvas->Refresh(true);
}

void Thermowindow::prepcase2()
{
    if (auto *l = get(ctl::timeentropy))
        l->SetText(QString::fromStdString(timeText(m_run.state().time)));
}

void Thermowindow::PushButton2_Action(ui::PushButton &)
{
    for (const auto &h : {ctl::Timer1, ctl::Timer2})
        if (auto *t = get(h))
            t->SetMode(ui::Timer::ModeOff);
    flush();
}

void Thermowindow::PushButton3_Action(ui::PushButton &)
{
    ui::implicit<contactwindow>().SetVisible(true);
}

Inputs Thermowindow::readInputs() const
{
    Inputs in;
    Body &a = in.a;
    a.t0 = single(get(ctl::systemtemp));
    a.mass = single(get(ctl::systemvolume));
    a.resistance = single(get(ctl::resistance1));
    a.cSolid = single(get(ctl::capacitanceA1));
    a.cLiquid = single(get(ctl::capacitanceA2));
    a.cVapor = single(get(ctl::capacitanceA3));
    a.latentMelt = single(get(ctl::meltspecificA));
    a.latentVapor = single(get(ctl::solidspecificA));
    a.variable = variableCapacity(get(ctl::varcheck1));
    a.debye = debye1;
    a.melt = melttemp1;
    a.vapor = vaportemp1;
    Body &b = in.b;
    b.t0 = single(get(ctl::bathtemp));
    b.mass = single(get(ctl::bathvolume));
    b.resistance = single(get(ctl::resistance2));
    b.cSolid = single(get(ctl::capacitanceB1));
    b.cLiquid = single(get(ctl::capacitanceB2));
    b.cVapor = single(get(ctl::capacitanceB3));
    b.latentMelt = single(get(ctl::meltspecificB));
    b.latentVapor = single(get(ctl::solidspecificB));
    b.variable = variableCapacity(get(ctl::varcheck2));
    b.debye = debye2;
    b.melt = melttemp2;
    b.vapor = vaportemp2;
    const auto *arrangement = get(ctl::PopupMenu5);
    in.finite = arrangement && arrangement->ListIndex() == 1;
    in.dt = timeinc;
    in.area = areacontact;
    in.span = overalltime;
    return in;
}

void Thermowindow::Timer1_Action(ui::Timer &timer)
{
    const Inputs in = readInputs();
    const Tick t = m_run.tick(in);
    if (t.recorded) {
        m_last = t;
        m_haveLast = true;
        m_pending.push_back(t.dots);
    }
    if (t.recorded || t.ending != Ending::Running)
        markDirty();
    if (t.ending != Ending::Running) {
        timer.SetMode(ui::Timer::ModeOff);
        flush();
        // A run that ends before the temperatures meet says why, so that it
        // does not pass for a finished one.
        showNote(endingNote(t.ending, in, m_run.rowCap()));
    }
}

void Thermowindow::showNote(const std::string &text)
{
    if (auto *l = get(ctl::runNote))
        l->SetText(QString::fromStdString(text));
}

void Thermowindow::markDirty()
{
    m_dirty = true;
    if (!m_frame.isActive())
        m_frame.start();
}

void Thermowindow::frame()
{
    if (m_dirty)
        flush();
    else
        m_frame.stop();
}

void Thermowindow::flush()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    if (m_haveLast) {
        if (auto *l = get(ctl::timeentropy))
            l->SetText(QString::fromStdString(timeText(m_last.sample.time)));
        showReadouts();
    }
    if (auto *list = get(ctl::ListBox1)) {
        if (!m_run.rows().empty() && list->Heading(0) != QLatin1String(kHeadings[0]))
            for (int c = 0; c < 5; ++c)
                list->SetHeading(c, QString::fromUtf8(kHeadings[c]));
        if (list->HasRowSource())
            list->SetRowSourceCount(int(std::min<size_t>(m_run.rows().size(), size_t(INT32_MAX))));
    }
    if (!m_pending.empty() && temptime && entropytime) {
        draw::DrawList temp;
        for (const Dots &d : m_pending)
            temperatureDots(d, temp);
        draw::render(temp, temptime->graphics());
        // The entropy graph is drawn anew from the table whenever the range
        // of its values outgrows its scale.
        const EntropyScale scale = entropyScale(m_run.entropyLow(), m_run.entropyHigh());
        if (scale != m_entropyScale) {
            m_entropyScale = scale;
            entropytime = NewPicture(kPictureSize, kPictureSize, 16);
            draw::render(thermo::entropyPicture(scale, m_run.rows(), overalltime), entropytime->graphics());
        } else {
            draw::DrawList entropy;
            for (const Dots &d : m_pending)
                entropyDots(d, m_entropyScale, entropy);
            draw::render(entropy, entropytime->graphics());
        }
    }
    m_pending.clear();
    if (!m_heatingPending.empty() && phasepic) {
        draw::render(m_heatingPending, phasepic->graphics());
        m_heatingPending = {};
        if (auto *l = get(ctl::StaticText28))
            l->SetText(QString::fromStdString(heatingTemperatureText(m_heatingState.temperature)));
        if (auto *l = get(ctl::StaticText27))
            l->SetText(QString::fromStdString(heatingHeatText(m_heatingState.heat)));
    }
    showChosenGraph();
}

void Thermowindow::showReadouts()
{
    const Sample &s = m_last.sample;
    auto set = [this](const ui::Ctl<ui::Label> &h, const std::string &text) {
        if (auto *l = get(h))
            l->SetText(QString::fromStdString(text));
    };
    set(ctl::finaltemp, finalTempText(m_last.tf));
    set(ctl::StaticText26, systemTempText(s.ta));
    set(ctl::StaticText27, bathTempText(s.tb));
    set(ctl::StaticText28, timeText(s.time));
    set(ctl::entropydisplay1, entropyText(s.sa));
    set(ctl::entropydisplay2, entropyText(s.sb));
}

// ---------------------------------------------------------------- graphs

void Thermowindow::Slider1_ValueChanged(ui::Slider &s)
{
    timeinc = float(s.Value() / 50.0);
    if (auto *l = get(ctl::StaticText33))
        l->SetText("( " + Format(timeinc, "#.##") + " s )");
}

void Thermowindow::EditField2_TextChange(ui::TextField &f)
{
    overalltime = single(&f);
}

void Thermowindow::PopupMenu6_Change(ui::PopupMenu &)
{
    // The chosen graph shows at once, running or not.
    showChosenGraph();
}

void Thermowindow::BevelButton3_Action(ui::PushButton &)
{
    popupincrement = std::min<std::int64_t>(popupincrement + 1, 1);
    if (auto *p = get(ctl::PopupMenu6))
        p->SetListIndex(int(popupincrement));
}

void Thermowindow::BevelButton4_Action(ui::PushButton &)
{
    popupincrement = std::max<std::int64_t>(popupincrement - 1, 0);
    if (auto *p = get(ctl::PopupMenu6))
        p->SetListIndex(int(popupincrement));
}

void Thermowindow::PopupMenu1_Open(ui::Control &c)
{
    auto &p = static_cast<ui::PopupMenu &>(c);
    p.AddRow(QStringLiteral("Systems"));
    p.SetListIndex(0);
}

void Thermowindow::PopupMenu1_Change(ui::PopupMenu &p)
{
    auto *graphs = get(ctl::PopupMenu6);
    if (graphs)
        graphs->DeleteAllRows();
    const bool systems = p.ListIndex() == 0;
    if (auto *panel = get(ctl::PagePanel1))
        panel->SetValue(systems ? 0 : 2);
    for (const auto &h : {ctl::StaticText32, ctl::StaticText33})
        if (auto *l = get(h))
            l->SetVisible(systems);
    if (auto *s = get(ctl::Slider1))
        s->SetVisible(systems);
    if (graphs) {
        if (systems) {
            graphs->AddRow(QStringLiteral("Temperature (K) vs Time (s)"));
            graphs->AddRow(QStringLiteral("Entropy (J/K) vs Time (s)"));
        } else {
            graphs->AddRow(QStringLiteral("Temperature (K) vs. Heat (Cal)"));
        }
        graphs->SetListIndex(0);
    }
    for (const auto &h : {ctl::Timer1, ctl::Timer2})
        if (auto *t = get(h))
            t->SetMode(ui::Timer::ModeOff);
}

void Thermowindow::Canvas2_Paint(ui::Canvas &, Graphics &g)
{
    draw::render(canvasBackground(), g);
    if (thermoPicture)
        g.DrawPicture(thermoPicture, 0, 0, kCanvasWidth, kCanvasHeight, 0, 0, thermoPicture->Width(),
                      thermoPicture->Height());
}

void Thermowindow::gridOnly_Paint(ui::Canvas &, Graphics &g)
{
    draw::render(canvasBackground(), g);
}

// ---------------------------------------------------------------- heating curve

void Thermowindow::PopupMenu7_Open(ui::Control &c)
{
    auto &p = static_cast<ui::PopupMenu &>(c);
    p.AddRow(QStringLiteral("Ice-Water-Vapor"));
    m_heating = iceWaterVapor();
    p.SetListIndex(0);
}

void Thermowindow::Timer2_Action(ui::Timer &timer)
{
    HeatingInputs in;
    in.dq = single(get(ctl::phaseheat));
    in.area = single(get(ctl::areafield));
    in.emissivity = single(get(ctl::emmistivity));
    in.radiate = get(ctl::stefancheck) && get(ctl::stefancheck)->Value();
    HeatingTick t = heatingStep(m_heatingState, m_heating, in);
    m_heatingPending.append(t.dots);
    if (auto *list = get(ctl::ListBox1); list && list->ListCount() != 2) {
        list->DeleteAllRows();
        list->SetHeadings({QStringLiteral("Temperature"), QStringLiteral("Heat"), QStringLiteral("0"), QString(),
                           QString()});
        list->AddRow(QStringList{QStringLiteral("in Kelvin"), QStringLiteral("in Calories")});
        list->AddRow(QString());
    }
    markDirty();
    if (++m_heatingTicks >= kHeatingTickCap) {
        timer.SetMode(ui::Timer::ModeOff);
        flush();
    }
}

// ---------------------------------------------------------------- the dialog

ui::WindowProps contactwindow::Properties() const
{
    return ui::WindowProps{}
        .Title("Untitled")
        .Size(514, 64)
        .Resizeable(false)
        .Buttons(true, true, false)
        .Type(ui::Frame::Sheet);
}

std::span<const ui::Row> contactwindow::Layout() const
{
    return contactRows();
}

void contactwindow::Bind()
{
    bind(contactwindow_ctl::PushButton1, &ui::PushButton::Action, &contactwindow::PushButton1_Action);
    bind(contactwindow_ctl::EditField1, &ui::TextField::TextChange, &contactwindow::EditField1_TextChange);
}

void contactwindow::PushButton1_Action(ui::PushButton &)
{
    Hide();
}

void contactwindow::EditField1_TextChange(ui::TextField &f)
{
    // Only an open thermodynamics window takes the value; a closed one is
    // not brought back by typing here.
    if (auto *w = ui::existing<Thermowindow>())
        w->setContactArea(f.Text(), true);
}

// ---------------------------------------------------------------- registration

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    ui::registerWindow(
        names::Thermowindow, [] { ui::implicit<Thermowindow>().Show(); },
        [] { ui::implicit<Thermowindow>().SetVisible(true); });
    ui::registerWindow(
        names::contactwindow, [] { ui::implicit<contactwindow>().Show(); },
        [] { ui::implicit<contactwindow>().SetVisible(true); });
}

} // namespace velmora::thermo
