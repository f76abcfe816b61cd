#include "tools/calculators/window/lab_report.h"

#include "platform/numtext.h"
#include "tools/calculators/window/data_list.h"

#include <algorithm>

namespace velmora::calculators {

namespace ctl = labreport_ctl;

namespace {

constexpr ui::Color kWhiteText = ui::rgb(255, 254, 254);
constexpr const char *kDataTitle = "Lab Data \u2014 enter into the values column";

constexpr ui::Row kRows[] = {
    ui::Row{ctl::LabBox, 0, 70, 512, 288}.Columns(4).Locks(true, true, true, true),
    ui::Row{ctl::DataPopUp, 137, 13, 69, 20},
    ui::Row{ctl::Label1, 20, 12, 105, 20}.Text("Number of terms"),
    ui::Row{ctl::Label2, 317, 12, 83, 20}.Text("Actual Value"),
    ui::Row{ctl::actualField, 412, 13, 80, 22}.Fill(ui::rgb(255, 255, 255)).TextColor(ui::rgb(0, 0, 0)),
    ui::Row{ctl::ResultsBox, 0, 363, 512, 57}.Columns(3).Locks(true, true, true, false),
    ui::Row{ctl::Rectangle1, 0, 45, 512, 25}.Fill(ui::rgb(7, 63, 128)).BorderWidth(0).Locks(true, true, true, false),
    ui::Row{ctl::Label3, 8, 47, 461, 20}.Text(kDataTitle).Bold().TextColor(kWhiteText).Parent(ctl::Rectangle1),
    ui::Row{ctl::Label4, 20, 340, 461, 20}.Text(kDataTitle).Bold().TextColor(kWhiteText),
    ui::Row{ctl::Rectangle2, 0, 338, 512, 25}.Fill(ui::rgb(102, 102, 102)).BorderWidth(0).Locks(true, true, true, false),
    ui::Row{ctl::Label5, 8, 340, 461, 20}.Text("Lab Data Calculations").Bold().TextColor(kWhiteText).Parent(ctl::Rectangle2),
};

} // namespace

ui::WindowProps LabReport::Properties() const
{
    return ui::WindowProps{}.Title("VadAduz").Size(512, 425).MinSize(512, 425).MaxSize(32000, 425);
}

std::span<const ui::Row> LabReport::Layout() const { return kRows; }

void LabReport::Bind()
{
    bind(ctl::LabBox, &ui::Control::Open, &LabReport::LabBox_Open);
    bind(ctl::DataPopUp, &ui::Control::Open, &LabReport::DataPopUp_Open);
    bind(ctl::ResultsBox, &ui::Control::Open, &LabReport::ResultsBox_Open);
    bind(ctl::DataPopUp, &ui::PopupMenu::Change, &LabReport::DataPopUp_Change);
    bind(ctl::LabBox, &ui::ListBox::CellClick, &LabReport::LabBox_CellClick);
    bind(ctl::LabBox, &ui::ListBox::CellTextChange, &LabReport::LabBox_CellTextChange);
    bind(ctl::LabBox, &ui::ListBox::CellKeyDown, &LabReport::LabBox_CellKeyDown);
    bind(ctl::LabBox, &ui::ListBox::CellBackgroundPaint, &ui::stripedRowPaint);
    bind(ctl::actualField, &ui::TextField::TextChange, [this](ui::TextField &) { mainCalcMethod(); });
}

void LabReport::AddMenuHandlers()
{
    addToolMenuHandlers(*this);
    addMenuHandler(QStringLiteral("FileCloseWindow"), [this] {
        Close();
        return true;
    });
}

void LabReport::LabBox_Open(ui::Control &c)
{
    auto &list = static_cast<ui::ListBox &>(c);
    list.SetHasHeading(true);
    list.SetHeadings({QStringLiteral("#"), QStringLiteral("Value"), QStringLiteral("Difference from Avg"),
                      QStringLiteral("Percent Error")});
}

void LabReport::DataPopUp_Open(ui::Control &c)
{
    auto &popup = static_cast<ui::PopupMenu &>(c);
    for (int i = 1; i <= kMaxLabTerms; ++i)
        popup.AddRow(Str(i));
    popup.SetListIndex(7);  // 8 terms
}

void LabReport::ResultsBox_Open(ui::Control &c)
{
    auto &list = static_cast<ui::ListBox &>(c);
    list.SetHasHeading(true);
    list.SetHeadings({QStringLiteral("Overall Average"), QStringLiteral("Standard Deviation"),
                      QStringLiteral("Overall Percent Error")});
    list.AddRow(QStringList{QString(), QString(), QString()});
}

void LabReport::DataPopUp_Change(ui::PopupMenu &p)
{
    auto *list = get(ctl::LabBox);
    if (!list)
        return;
    const int n = std::clamp(p.ListIndex() + 1, 1, kMaxLabTerms);
    const int before = list->ListCount();
    // Rows that stay keep their typed measurements; new rows start at "0".
    std::vector<QStringList> rows;
    for (int i = 0; i < n; ++i) {
        const QString typed = i < before ? list->Cell(i, 1) : QStringLiteral("0");
        rows.push_back({Str(i + 1), typed, QStringLiteral("0"), QStringLiteral("0")});
    }
    list->DeleteAllRows();
    list->AddRows(rows);
    // The stored measurements go with the cells, so the average is always
    // taken over what the list shows.
    value.fill(0);
    difference.fill(0);
    for (int i = 0; i < n; ++i)
        value[size_t(i)] = labMeasurement(rows[size_t(i)][1].toStdString());
    // The opening builds the first rows; every later change recomputes, so
    // no statistic is left from the old number of terms.
    if (before > 0)
        mainCalcMethod();
}

bool LabReport::LabBox_CellClick(ui::ListBox &l, int row, int col, int, int)
{
    if (col != 1)
        return false;
    l.EditCell(row, col);
    return true;
}

void LabReport::LabBox_CellTextChange(ui::ListBox &l, int row, int)
{
    if (row < 0 || row >= int(value.size()))
        return;
    value[size_t(row)] = labMeasurement(l.Cell(row, 1).toStdString());
    mainCalcMethod();
}

bool LabReport::LabBox_CellKeyDown(ui::ListBox &l, int row, int col, const QString &key)
{
    return dataListKeyDown(l, row, col, key, col, col);
}

void LabReport::mainCalcMethod()
{
    auto *list = get(ctl::LabBox);
    auto *popup = get(ctl::DataPopUp);
    auto *results = get(ctl::ResultsBox);
    if (!list || !popup || !results)
        return;
    const int n = std::clamp(popup->ListIndex() + 1, 1, kMaxLabTerms);
    std::vector<float> stored(value.begin(), value.begin() + n);
    std::vector<std::string> cells;
    for (int i = 0; i < n; ++i)
        cells.push_back(list->Cell(i, 1).toStdString());
    const LabStatistics s = labStatistics(stored, cells, get(ctl::actualField)->Text().toStdString());
    for (int i = 0; i < n; ++i) {
        difference[size_t(i)] = s.difference[size_t(i)];
        list->SetCell(i, 2, QString::fromStdString(s.differenceText[size_t(i)]));
        list->SetCell(i, 3, QString::fromStdString(s.percentErrorText[size_t(i)]));
    }
    results->SetCell(0, 0, QString::fromStdString(s.average));
    results->SetCell(0, 1, QString::fromStdString(s.deviation));
    results->SetCell(0, 2, QString::fromStdString(s.percentError));
}

} // namespace velmora::calculators
