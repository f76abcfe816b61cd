#include "tools/calculators/window/center_mass.h"

#include "pictures/pictures.h"
#include "platform/numtext.h"
#include "tools/calculators/window/data_list.h"

namespace velmora::calculators {

namespace ctl = centermass_ctl;

namespace {

constexpr ui::Color kWhiteText = ui::rgb(255, 254, 254);

constexpr ui::Row kRows[] = {
    ui::Row{ctl::LabBox, 0, 25, 512, 247}.Columns(3).Locks(true, true, true, false),
    ui::Row{ctl::Rectangle1, 0, 0, 512, 25}.Fill(ui::rgb(7, 63, 128)).BorderWidth(0).Locks(true, true, true, false),
    ui::Row{ctl::Label3, 8, 2, 461, 20}.Text("Position and Mass Data").Bold().TextColor(kWhiteText).Parent(ctl::Rectangle1),
    ui::Row{ctl::Label4, 20, 273, 461, 20}.Text("Lab Data \u2014 enter into the values column").Bold().TextColor(kWhiteText),
    ui::Row{ctl::Rectangle2, 0, 271, 512, 25}.Fill(ui::rgb(102, 102, 102)).BorderWidth(0).Locks(true, true, true, false),
    ui::Row{ctl::Label5, 8, 273, 461, 20}
        .Text("Center of Mass Calculations\r\n")
        .Bold()
        .TextColor(kWhiteText)
        .Parent(ctl::Rectangle2),
    ui::Row{ctl::Canvas1, 20, 305, 300, 75},
    ui::Row{ctl::FinalCalc, 299, 327, 193, 25}.Text("= ").Size(24).TextColor(ui::rgb(0, 0, 0)),
};

} // namespace

ui::WindowProps CenterMassWindow::Properties() const
{
    return ui::WindowProps{}
        .Title("Center of Mass for a System of Particles")
        .Size(512, 400)
        .MinSize(512, 400)
        .MaxSize(32000, 400)
        .Background(ui::rgb(245, 245, 255));
}

std::span<const ui::Row> CenterMassWindow::Layout() const { return kRows; }

void CenterMassWindow::Bind()
{
    bind(ctl::LabBox, &ui::Control::Open, &CenterMassWindow::LabBox_Open);
    bind(ctl::LabBox, &ui::ListBox::CellClick, &CenterMassWindow::LabBox_CellClick);
    bind(ctl::LabBox, &ui::ListBox::CellTextChange, &CenterMassWindow::LabBox_CellTextChange);
    bind(ctl::LabBox, &ui::ListBox::CellKeyDown, &CenterMassWindow::LabBox_CellKeyDown);
    bind(ctl::LabBox, &ui::ListBox::CellBackgroundPaint, &ui::stripedRowPaint);
    bind(ctl::Canvas1, &ui::Canvas::Paint, &CenterMassWindow::Canvas1_Paint);
}

void CenterMassWindow::AddMenuHandlers()
{
    addToolMenuHandlers(*this);
    addMenuHandler(QStringLiteral("FileCloseWindow"), [this] {
        Close();
        return true;
    });
}

void CenterMassWindow::LabBox_Open(ui::Control &c)
{
    auto &list = static_cast<ui::ListBox &>(c);
    list.SetHasHeading(true);
    list.SetHeadings({QStringLiteral("#"), QStringLiteral("Mass (kg)"), QStringLiteral("Position (m)")});
    std::vector<QStringList> rows;
    for (int i = 0; i < kParticles; ++i)
        rows.push_back({Str(i + 1), QStringLiteral("0"), QStringLiteral("0")});
    list.AddRows(rows);
}

bool CenterMassWindow::LabBox_CellClick(ui::ListBox &l, int row, int col, int, int)
{
    if (col != 1 && col != 2)
        return false;
    l.EditCell(row, col);
    return true;
}

void CenterMassWindow::LabBox_CellTextChange(ui::ListBox &l, int row, int)
{
    if (row < 0 || row >= kParticles)
        return;
    particles[row] = particleFromCells(l.Cell(row, 1).toStdString(), l.Cell(row, 2).toStdString());
    mainCalcMethod();
}

bool CenterMassWindow::LabBox_CellKeyDown(ui::ListBox &l, int row, int col, const QString &key)
{
    return dataListKeyDown(l, row, col, key, 1, 2);
}

void CenterMassWindow::mainCalcMethod()
{
    get(ctl::FinalCalc)->SetText(QString::fromStdString(centreOfMassText(particles)));
}

void CenterMassWindow::Canvas1_Paint(ui::Canvas &c, Graphics &g)
{
    if (auto pic = pictures::CenterMassFormula())
        g.DrawPicture(*pic, 0, 0, c.Width(), c.Height(), 0, 0, pic->width(), pic->height());
}

} // namespace velmora::calculators
