#include "tools/periodic/window/tabulon.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "pictures/pictures.h"
#include "platform/canvas.h"
#include "platform/control_listbox.h"
#include "platform/controls.h"

#include <QString>

namespace velmora::periodic {

namespace ctl = tabulon_ctl;
using ui::Align;
using ui::rgb;
using ui::Row;

namespace {
// The window is fixed at the table's width. The detail panel, the quick-search
// box and the line beside them are made and written to like every other
// control but stand to the right of that width, off screen.
constexpr int kWidth = 622;
constexpr int kHeight = 538;
constexpr ui::Color kGrey = rgb(102, 102, 102);
constexpr ui::Color kBlack = rgb(0, 0, 0);
constexpr ui::Color kReadout = rgb(76, 76, 76);

// A bold grey caption of the detail panel and a plain black value beside it.
constexpr Row caption(ui::Ctl<ui::Label> c, int l, int t, int w, double size, int tab)
{
    return Row{c, l, t, w, 20}.Size(size).Bold().TextColor(kGrey).Alignment(Align::Left).TabIndex(tab);
}
constexpr Row value(ui::Ctl<ui::Label> c, int l, int t, int w, double size, int tab)
{
    return Row{c, l, t, w, 20}.Size(size).TextColor(kBlack).Alignment(Align::Left).TabIndex(tab);
}

// In creation order (the tiles follow, made from the tile table).
constexpr Row kRows[] = {
    Row{ctl::StaticText5, 653, 218, 111, 20}.Text("Series:").Size(11).Bold().TextColor(kBlack).Alignment(Align::Left).TabIndex(4),
    value(ctl::series, 695, 218, 111, 11, 14).Text("Series:"),
    Row{ctl::acctotal, 201, 464, 197, 19}.Size(14).Alignment(Align::Center).TabIndex(21),
    Row{ctl::PushButton2, 259, 501, 81, 20}.Text("Clear").Size(12).TabIndex(22),
    ui::lineRow(ctl::Line3.name, 387, 433, 387, 539).Border(rgb(114, 114, 114)).BorderWidth(1),
    Row{ctl::molefield, 428, 457, 33, 22}.Text("1").Size(12).TabIndex(24),
    Row{ctl::StaticText16, 465, 457, 40, 20}.Text("mol =").Size(12).Alignment(Align::Left).TabIndex(25),
    Row{ctl::moleresult, 506, 457, 65, 22}.Size(12).TabIndex(26),
    Row{ctl::StaticText17, 576, 459, 24, 17}.Text("g").Size(12).Alignment(Align::Left).TabIndex(27),
    Row{ctl::ListBox1, 0, 432, 195, 106}.Size(12).NoHorizontalScrollBar().TabIndex(28),
    Row{ctl::gramfield2, 428, 494, 59, 22}.Text("100").Size(12).TabIndex(29),
    Row{ctl::StaticText13, 493, 497, 24, 17}.Text("g =").Size(12).Alignment(Align::Left).TabIndex(30),
    Row{ctl::molefield2, 521, 494, 48, 22}.Text("1").Size(12).TabIndex(31),
    Row{ctl::StaticText15, 577, 495, 40, 20}.Text("mol").Size(12).Alignment(Align::Left).TabIndex(32),
    // The group titles begin with blanks, as they were always written.
    Row{ctl::GroupBox1, 647, 105, 241, 110}.Text("             General Information").Size(12).TabIndex(33),
    caption(ctl::StaticText2, 659, 132, 100, 12, 1).Text("Element's Name:").Parent(ctl::GroupBox1),
    caption(ctl::StaticText3, 659, 158, 86, 12, 2).Text("Atomic Mass:").Parent(ctl::GroupBox1),
    caption(ctl::StaticText4, 659, 184, 111, 12, 3).Text("Atomic Number:").Parent(ctl::GroupBox1),
    value(ctl::elementsname, 766, 132, 100, 12, 11).Parent(ctl::GroupBox1),
    value(ctl::atomicmass, 750, 158, 79, 12, 12).Parent(ctl::GroupBox1),
    value(ctl::atomicnumber, 764, 184, 111, 12, 13).Parent(ctl::GroupBox1),
    Row{ctl::GroupBox2, 647, 222, 246, 299}.Text("            Additional Information").Size(12).TabIndex(34),
    caption(ctl::StaticText6, 662, 241, 111, 11, 5).Text("Atomic Radius:").Parent(ctl::GroupBox2),
    caption(ctl::StaticText7, 662, 262, 111, 11, 6).Text("Atomic Volume:").Parent(ctl::GroupBox2),
    caption(ctl::StaticText8, 662, 283, 111, 11, 7).Text("Melting Point:").Parent(ctl::GroupBox2),
    caption(ctl::StaticText9, 662, 305, 111, 11, 8).Text("Boiling Point:").Parent(ctl::GroupBox2),
    caption(ctl::StaticText10, 662, 326, 111, 11, 9).Text("Heat of Fusion:").Parent(ctl::GroupBox2),
    caption(ctl::StaticText11, 662, 348, 111, 11, 10).Text("Ionic Charge:").Parent(ctl::GroupBox2),
    value(ctl::atomicradius, 752, 241, 111, 11, 15).Parent(ctl::GroupBox2),
    value(ctl::atomicvolume, 758, 263, 111, 11, 16).Parent(ctl::GroupBox2),
    value(ctl::meltingpoint, 747, 284, 111, 11, 17).Parent(ctl::GroupBox2),
    value(ctl::boilingpoint, 743, 305, 111, 11, 18).Parent(ctl::GroupBox2),
    value(ctl::heatoffusion, 754, 326, 111, 11, 19).Parent(ctl::GroupBox2),
    value(ctl::oxystates, 739, 348, 111, 11, 20).Parent(ctl::GroupBox2),
    Row{ctl::StaticText1, 640, 35, 87, 20}.Text("Quick Search:").Size(12).TextColor(kBlack).Alignment(Align::Left).TabIndex(35),
    Row{ctl::StaticText18, 730, 62, 152, 31}
        .Text("Type in Element Name or Symbol and Press Return.")
        .Size(10)
        .TextColor(rgb(128, 128, 128))
        .Alignment(Align::Left)
        .Multiline()
        .TabIndex(36),
    Row{ctl::ComboBox1, 730, 34, 156, 22}.Size(12).TabIndex(37),
    ui::lineRow(ctl::Line1.name, 627, 20, 627, 588).Border(rgb(179, 179, 179)).BorderWidth(1),
    Row{ctl::Rectangle1, 0, 0, 624, 23}.Fill(kGrey).Border(kGrey).BorderWidth(0).TabIndex(38),
    Row{ctl::Label1, 11, 1, 580, 20}
        .Text("Instructions \u2014 Hover your mouse over an elment and click it to add its atomic weight")
        .Size(11)
        .TextColor(rgb(255, 254, 254))
        .Alignment(Align::Left)
        .Parent(ctl::Rectangle1)
        .TabIndex(0),
    Row{ctl::an, 65, 375, 90, 20}.Text("--").Size(13).TextColor(kReadout).Alignment(Align::Center).TabIndex(149),
    Row{ctl::amm, 329, 376, 125, 19}.Text("--").Size(13).TextColor(kReadout).Alignment(Align::Center).TabIndex(150),
    Row{ctl::ic, 461, 375, 89, 20}.Text("--").Size(13).TextColor(kReadout).Alignment(Align::Center).TabIndex(151),
    Row{ctl::en, 167, 375, 150, 20}.Text("--").Size(13).TextColor(kReadout).Alignment(Align::Center).TabIndex(152),
};

QString q(const char *s) { return QString::fromUtf8(s); }
QString q(const std::string &s) { return QString::fromStdString(s); }
} // namespace

ui::WindowProps tabulon::Properties() const
{
    return ui::WindowProps{}
        .Title("Tabulon")
        .Size(kWidth, kHeight)
        .MinSize(kWidth, kHeight)
        .MaxSize(kWidth, kHeight)
        .Buttons(true, true, false)
        .Resizeable(false)
        .Background(rgb(255, 255, 255));
}

std::span<const ui::Row> tabulon::Layout() const { return kRows; }

void tabulon::CreateControls()
{
    createFrom(Layout());
    // The tiles come from the tile table, above the rest so they take the mouse.
    for (int i = 0; i < kTileCount; ++i) {
        const ElementTile &t = kTiles[static_cast<size_t>(i)];
        const Row row = Row{ui::Kind::Canvas, t.tile, ui::kNoIndex, t.rect.left, t.rect.top, t.rect.width,
                            t.rect.height}
                            .NoTabStop();
        ui::Canvas *c = dynamic_cast<ui::Canvas *>(createControl(row));
        m_tiles[static_cast<size_t>(i)] = c;
        // Connected here: Bind has already run for the layout's controls.
        if (c) {
            c->MouseMove = [this, i](ui::Canvas &, int64_t, int64_t) { tileMouseMove(i); };
            c->MouseDown = [this, i](ui::Canvas &, int64_t, int64_t) { return tileMouseDown(i); };
        }
    }
}

ui::Canvas *tabulon::tile(int i) const
{
    if (i < 0 || i >= kTileCount) return nullptr;
    return m_tiles[static_cast<size_t>(i)];
}

void tabulon::Bind()
{
    bind(ctl::PushButton2, &ui::PushButton::Action, &tabulon::PushButton2_Action);
    bind(ctl::molefield, &ui::TextField::TextChange, &tabulon::molefield_TextChange);
    bind(ctl::gramfield2, &ui::TextField::TextChange, &tabulon::gramfield2_TextChange);
    bind(ctl::ListBox1, &ui::ListBox::CellBackgroundPaint, &ui::stripedRowPaint);
}

void tabulon::AddMenuHandlers()
{
    addMenuHandler("FileCloseWindow", [this] {
        // Only hidden: the total and the list are there again when it is shown.
        // Taken over, so that the application's own Close Window does not close it.
        Hide();
        return true;
    });
}

void tabulon::Event_Paint(Graphics &g)
{
    // The table's whole look is this picture; without it the tiles still work.
    static const pictures::Picture backdrop = pictures::PeriodicTableBackdrop();
    if (backdrop && !backdrop->isNull())
        g.DrawPicture(*backdrop, 0, 20, Width(), Height() - 115, 0, 0, backdrop->width(), backdrop->height());
}

void tabulon::tileMouseMove(int i)
{
    if (i < 0 || i >= kTileCount) return;
    const ElementTile &t = kTiles[static_cast<size_t>(i)];
    get(ctl::an)->SetText(q(t.an));
    get(ctl::en)->SetText(q(t.en));
    get(ctl::amm)->SetText(q(t.amm));
    get(ctl::ic)->SetText(q(t.ic));
}

bool tabulon::tileMouseDown(int i)
{
    if (i >= 0 && i < kTileCount) showElement(recordOfTile(kTiles[static_cast<size_t>(i)]));
    return false;
}

void tabulon::showElement(const ElementRecord &r)
{
    get(ctl::elementsname)->SetText(q(r.elementsname));
    get(ctl::atomicmass)->SetText(q(r.atomicmass));
    get(ctl::atomicnumber)->SetText(q(r.atomicnumber));
    get(ctl::series)->SetText(q(r.series));
    get(ctl::atomicradius)->SetText(q(r.atomicradius));
    get(ctl::atomicvolume)->SetText(q(r.atomicvolume));
    get(ctl::meltingpoint)->SetText(q(r.meltingpoint));
    get(ctl::boilingpoint)->SetText(q(r.boilingpoint));
    get(ctl::heatoffusion)->SetText(q(r.heatoffusion));
    get(ctl::oxystates)->SetText(q(r.oxystates));
    get(ctl::acctotal)->SetText(q(molar.add(r)));
    calc();
    get(ctl::ListBox1)->AddRow(q(molar.rows.back()));
}

void tabulon::calc()
{
    const std::string moles = get(ctl::molefield)->Text().toStdString();
    const std::string grams = get(ctl::gramfield2)->Text().toStdString();
    get(ctl::moleresult)->SetText(q(gramsOfAmount(moles, molar.accumulator, "0.000")));
    get(ctl::molefield2)->SetText(q(molesInMass(grams, molar.accumulator)));
}

void tabulon::PushButton2_Action(ui::PushButton &)
{
    molar.clear();
    get(ctl::acctotal)->SetText("n/a");
    calc();
    get(ctl::ListBox1)->DeleteAllRows();
    get(ctl::molefield)->SetText("1");
    get(ctl::moleresult)->SetText("");
    get(ctl::gramfield2)->SetText("100");
    get(ctl::molefield2)->SetText("");
    for (auto label : {ctl::an, ctl::en, ctl::amm, ctl::ic}) get(label)->SetText("--");
}

void tabulon::molefield_TextChange(ui::TextField &f)
{
    get(ctl::moleresult)->SetText(q(gramsOfAmount(f.Text().toStdString(), molar.accumulator, "0.00")));
}

void tabulon::gramfield2_TextChange(ui::TextField &f)
{
    get(ctl::molefield2)->SetText(q(molesInMass(f.Text().toStdString(), molar.accumulator)));
}

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    ui::registerWindow(
        names::tabulon, [] { ui::implicit<tabulon>().Show(); }, [] { ui::implicit<tabulon>().SetVisible(true); });
}

} // namespace velmora::periodic
