#include "tools/calculators/window/resistorcalc.h"

namespace velmora::calculators {

namespace ctl = resistorcalc_ctl;

namespace {

constexpr ui::Color kLead = ui::rgb(76, 76, 76);

constexpr ui::Row kRows[] = {
    ui::Row{ctl::StaticText7, 36, 150, 98, 20}.Text("First Band").Alignment(ui::Align::Right).Size(12),
    ui::Row{ctl::StaticText8, 49, 189, 85, 20}.Text("Second Band").Alignment(ui::Align::Right).Size(12),
    ui::Row{ctl::StaticText9, 58, 228, 76, 20}.Text("Third Band").Alignment(ui::Align::Right).Size(12),
    ui::Row{ctl::Rectangle2, 29, 48, 58, 7}.Fill(kLead).BorderWidth(0),
    ui::Row{ctl::RoundRectangle1, 87, 20, 181, 60}
        .Fill(ui::rgb(234, 208, 173))
        .Border(ui::rgb(102, 102, 102))
        .BorderWidth(2)
        .Corners(16, 16),
    ui::Row{ctl::band, 0, 129, 22, 16, 56}.Fill(ui::rgb(255, 255, 255)).BorderWidth(0).Parent(ctl::RoundRectangle1),
    ui::Row{ctl::band, 1, 169, 22, 16, 56}.Fill(ui::rgb(255, 255, 255)).BorderWidth(0).Parent(ctl::RoundRectangle1),
    ui::Row{ctl::band, 2, 208, 22, 16, 56}.Fill(ui::rgb(255, 255, 255)).BorderWidth(0).Parent(ctl::RoundRectangle1),
    ui::Row{ctl::Rectangle4, 267, 47, 58, 7}.Fill(kLead).BorderWidth(0),
    ui::Row{ctl::bandpopup, 0, 163, 154, 109, 20},
    ui::Row{ctl::bandpopup, 1, 163, 192, 109, 20},
    ui::Row{ctl::bandpopup, 2, 163, 230, 109, 20},
    ui::Row{ctl::calcText, 0, 103, 360, 26}.Text("Untitled").Size(20).Alignment(ui::Align::Center),
    ui::Row{ctl::resistanceText, 0, 257, 360, 83}.Text("R = 1\u03A9").Size(36).Alignment(ui::Align::Center),
};

} // namespace

ui::WindowProps resistorcalc::Properties() const
{
    return ui::WindowProps{}
        .Title("Resistor Color Code Calculator")
        .Size(360, 346)
        .MinSize(300, 300)
        .MaxSize(1000, 1000)
        .Type(ui::Frame::Floating)
        .Buttons(true, false, false)
        .Place(ui::Placement::ParentWindow);
}

std::span<const ui::Row> resistorcalc::Layout() const { return kRows; }

void resistorcalc::Bind()
{
    bind(ctl::bandpopup, &ui::Control::Open, &resistorcalc::bandpopup_Open);
    bind(ctl::bandpopup, &ui::PopupMenu::Change, &resistorcalc::bandpopup_Change);
}

void resistorcalc::bandpopup_Open(ui::Control &c)
{
    auto &popup = static_cast<ui::PopupMenu &>(c);
    for (const BandColour &colour : kBandColour)
        popup.AddRow(QString::fromUtf8(colour.name));
    popup.SetListIndex(0);
}

void resistorcalc::bandpopup_Change(ui::PopupMenu &p)
{
    const int k = p.ListIndex();
    if (k >= 0 && k < kBandColours) {
        if (auto *b = get(ctl::band, p.Index()))
            b->SetFillColor(ui::rgb(kBandColour[k].red, kBandColour[k].green, kBandColour[k].blue));
    }
    bandMethod();
}

void resistorcalc::bandMethod()
{
    int digit[3];
    for (int i = 0; i < 3; ++i) {
        auto *p = get(ctl::bandpopup, i);
        digit[i] = p ? p->ListIndex() : -1;
    }
    get(ctl::resistanceText)->SetText(QString::fromStdString(resistanceText(digit[0], digit[1], digit[2])));
    const std::string formula = resistanceFormula(digit[0], digit[1], digit[2]);
    if (!formula.empty())
        get(ctl::calcText)->SetText(QString::fromStdString(formula));
}

} // namespace velmora::calculators
