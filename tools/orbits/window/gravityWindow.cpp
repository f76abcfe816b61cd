#include "tools/orbits/window/gravityWindow.h"

#include "platform/numtext.h"
#include "tools/orbits/engine/gravity.h"

namespace velmora::orbits {

namespace {

namespace ctl = gravityWindow_ctl;
using ui::Row;

constexpr ui::Color kBlack = ui::rgb(0, 0, 0);
constexpr ui::Color kHeaderText = ui::rgb(255, 254, 254);

constexpr Row caption(ui::Ctl<ui::Label> c, int l, int t, int w, const char *text)
{
    return Row{c, l, t, w, 20}.Text(text).Alignment(ui::Align::Right).TextColor(kBlack).Opaque();
}
constexpr Row unit(ui::Ctl<ui::Label> c, int l, int t, const char *text)
{
    return Row{c, l, t, 42, 20}.Text(text).Alignment(ui::Align::Left).TextColor(kBlack).Opaque();
}
constexpr Row field(ui::Ctl<ui::TextField> c, int l, int t, const char *text)
{
    return Row{c, l, t, 85, 22}.Text(text);
}
constexpr Row header(ui::Ctl<ui::Label> c, int t, int w, const char *text, ui::CtlBase bar)
{
    return Row{c, 11, t, w, 20}.Text(text).Size(16).TextColor(kHeaderText).Parent(bar);
}
constexpr Row list(ui::Ctl<ui::ListBox> c, int t, int h, int columns)
{
    // Equal columns across the window's width.
    return Row{c, 0, t, 642, h}
        .Columns(columns)
        .Widths(columns == 5 ? "128,128,128,128,128" : "160,160,160,160")
        .NoHorizontalScrollBar();
}

constexpr Row kRows[] = {
    Row{ctl::Rectangle1, 0, 0, 643, 40}
        .Fill(ui::rgb(204, 204, 204))
        .Border(ui::rgb(204, 204, 204), ui::rgb(153, 153, 153))
        .BorderWidth(1)
        .Locks(true, true, true, false),
    Row{ctl::PlanetPopUp, 117, 9, 181, 20}.Parent(ctl::Rectangle1),
    Row{ctl::Label1, 28, 9, 84, 20}.Text("Orbital Body:").TextColor(kBlack).Parent(ctl::Rectangle1),
    list(ctl::gravBox, 315, 196, 5).Locks(true, true, true, false),
    caption(ctl::Label2, 42, 68, 161, "Mass of Planetary Body:"),
    unit(ctl::Label3, 309, 66, "kg"),
    field(ctl::planetMassField, 215, 66, "5.98e24"),
    caption(ctl::Label4, 42, 102, 161, "Radius of Planetary Body:"),
    unit(ctl::Label5, 309, 101, "m"),
    field(ctl::planetRadiusField, 215, 100, "6.38e6"),
    caption(ctl::Label6, -13, 138, 216, "Distance from center of planet:"),
    unit(ctl::Label7, 309, 136, "m"),
    field(ctl::radiusCenterField, 215, 136, ""),
    caption(ctl::Label8, 22, 172, 181, "Mass of Secondary Object:"),
    unit(ctl::Label9, 309, 170, "kg"),
    field(ctl::secondMass, 215, 170, "100"),
    caption(ctl::Label10, 343, 100, 161, "Distance from the Sun:"),
    unit(ctl::Label11, 613, 100, "m"),
    field(ctl::sunDIstanceField, 516, 98, "1.49e11"),
    Row{ctl::Rectangle2, 0, 290, 642, 25}.Fill(ui::rgb(30, 103, 128)).BorderWidth(0).Locks(true, true, true, false),
    header(ctl::multiplesHeader, 293, 407, "Calculations as multiples of the planetary radius", ctl::Rectangle2),
    Row{ctl::Rectangle3, 0, 511, 642, 25}
        .Fill(ui::rgb(56, 149, 128))
        .Border(ui::rgb(204, 204, 204), ui::rgb(128, 128, 128))
        .BorderWidth(1)
        .Locks(true, true, true, false),
    header(ctl::multiplesHeader2, 514, 407, "Calculations as measured from the sun", ctl::Rectangle3),
    list(ctl::gravSunBox, 535, 57, 5).Locks(true, true, true, true),
    caption(ctl::Label12, 343, 66, 161, "Mass of the sun:"),
    unit(ctl::Label13, 613, 66, "kg"),
    field(ctl::sunMassField, 516, 64, "2e30"),
    Row{ctl::Rectangle4, 0, 219, 642, 25}.Fill(ui::rgb(7, 63, 128)).BorderWidth(0).Locks(true, true, true, false),
    header(ctl::multiplesHeader4, 222, 538, "Calculations as measured from the center of the planetary body",
           ctl::Rectangle4),
    list(ctl::calcBox, 243, 47, 4).Locks(true, true, true, false),
};

QStringList texts(const auto &cells)
{
    QStringList out;
    for (const auto &c : cells)
        out << QString::fromUtf8(std::string_view(c));
    return out;
}

} // namespace

ui::WindowProps gravityWindow::Properties() const
{
    return ui::WindowProps{}
        .Title("Gravitational Inspector")
        .Size(642, 592)
        .MinSize(642, 592)
        .MaxSize(32000, 32000)
        .Buttons(true, true, true)
        .Resizeable(true);
}

std::span<const ui::Row> gravityWindow::Layout() const
{
    return kRows;
}

void gravityWindow::Bind()
{
    using W = gravityWindow;
    bind(ctl::PlanetPopUp, &ui::Control::Open, &W::PlanetPopUp_Open);
    bind(ctl::PlanetPopUp, &ui::PopupMenu::Change, &W::PlanetPopUp_Change);
    bind(ctl::gravBox, &ui::Control::Open, &W::gravBox_Open);
    bind(ctl::gravBox, &ui::ListBox::CellBackgroundPaint, &ui::stripedRowPaint);
    for (auto f : {ctl::planetMassField, ctl::planetRadiusField, ctl::radiusCenterField, ctl::secondMass,
                   ctl::sunDIstanceField, ctl::sunMassField})
        bind(f, &ui::TextField::TextChange, &W::field_TextChange);
    bind(ctl::gravSunBox, &ui::Control::Open, &W::gravSunBox_Open);
    bind(ctl::gravSunBox, &ui::ListBox::CellBackgroundPaint, &ui::stripedRowPaint);
    bind(ctl::calcBox, &ui::Control::Open, &W::calcBox_Open);
    bind(ctl::calcBox, &ui::ListBox::CellBackgroundPaint, &ui::stripedRowPaint);
}

void gravityWindow::AddMenuHandlers()
{
    addMenuHandler("FileCloseWindow", [this] {
        Close();
        return true;
    });
}

void gravityWindow::Event_Open()
{
    get(ctl::PlanetPopUp)->SetListIndex(kOpeningBody);
}

void gravityWindow::PlanetPopUp_Open(ui::Control &)
{
    ui::PopupMenu *p = get(ctl::PlanetPopUp);
    for (const Body &b : kBodies)
        p->AddRow(QString::fromUtf8(b.name));
}

void gravityWindow::PlanetPopUp_Change(ui::PopupMenu &p)
{
    const int i = p.ListIndex();
    if (i >= 0 && i < int(kBodies.size())) {
        const BodyTexts t = bodyTexts(kBodies[std::size_t(i)]);
        get(ctl::planetMassField)->SetText(QString::fromStdString(t.mass));
        get(ctl::planetRadiusField)->SetText(QString::fromStdString(t.radius));
        get(ctl::sunDIstanceField)->SetText(QString::fromStdString(t.distance));
    }
    MainCalcMethod();
}

void gravityWindow::gravBox_Open(ui::Control &)
{
    ui::ListBox *l = get(ctl::gravBox);
    l->SetHasHeading(true);
    l->SetHeadings(texts(kMultiplesHeadings));
    std::vector<QStringList> rows(11, QStringList{"0", "0", "0", "0", "0"});
    l->AddRows(rows);
}

void gravityWindow::gravSunBox_Open(ui::Control &)
{
    ui::ListBox *l = get(ctl::gravSunBox);
    l->SetHasHeading(true);
    l->SetHeadings(texts(kSunHeadings));
    l->AddRow(QStringList{"", "", "", "", ""});
}

void gravityWindow::calcBox_Open(ui::Control &)
{
    ui::ListBox *l = get(ctl::calcBox);
    l->SetHasHeading(true);
    l->SetHeadings(texts(kDistanceHeadings));
    l->AddRow(QStringList{"", "", "", ""});
}

void gravityWindow::field_TextChange(ui::TextField &)
{
    MainCalcMethod();
}

void gravityWindow::MainCalcMethod()
{
    // The lists exist only once their Open handlers ran; a change before
    // that has nothing to write into.
    ui::ListBox *multiples = get(ctl::gravBox);
    ui::ListBox *sun = get(ctl::gravSunBox);
    ui::ListBox *distance = get(ctl::calcBox);
    if (!multiples || !sun || !distance || multiples->ListCount() < 11 || sun->ListCount() < 1 ||
        distance->ListCount() < 1)
        return;
    GravityInputs in;
    in.M = Val(get(ctl::planetMassField)->Text());
    in.R = Val(get(ctl::planetRadiusField)->Text());
    in.r = Val(get(ctl::radiusCenterField)->Text());
    in.m = Val(get(ctl::secondMass)->Text());
    in.d = Val(get(ctl::sunDIstanceField)->Text());
    in.Ms = Val(get(ctl::sunMassField)->Text());
    const GravityTables t = gravityTables(in);
    for (int k = 1; k <= 10; ++k)
        for (int c = 0; c < 5; ++c)
            multiples->SetCell(k, c, QString::fromStdString(t.multiples[std::size_t(k - 1)][std::size_t(c)]));
    for (int c = 0; c < 5; ++c)
        sun->SetCell(0, c, QString::fromStdString(t.sun[std::size_t(c)]));
    for (int c = 0; c < 4; ++c)
        distance->SetCell(0, c, QString::fromStdString(t.distance[std::size_t(c)]));
}

} // namespace velmora::orbits
