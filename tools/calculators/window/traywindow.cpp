#include "tools/calculators/window/traywindow.h"

#include "platform/desktop.h"
#include "platform/numtext.h"
#include "tools/calculators/engine/number_bin.h"

namespace velmora::calculators {

namespace ctl = traywindow_ctl;

namespace {

constexpr ui::Row kRows[] = {
    ui::Row{ctl::PushButton1, 26, 15, 103, 20}.Text("Insert Value").Default(),
    ui::Row{ctl::newval, 147, 14, 80, 22},
    ui::Row{ctl::StaticText4, 0, 48, 253, 13}
        .Text("Click a value below to copy it to the clipboard")
        .Size(10)
        .Alignment(ui::Align::Center),
    ui::Row{ctl::traylistbox, 0, 73, 253, 168}.Columns(2).Widths("50,180"),
    ui::Row{ctl::StaticText41, 65, 253, 123, 13}.Text("Row # 5 = ").Size(12).Alignment(ui::Align::Center),
    ui::Row{ctl::valuefield, 65, 278, 123, 22},
    ui::Row{ctl::BevelButton1, 65, 312, 123, 22}.Text("Clear List").NoTabStop(),
};

} // namespace

ui::WindowProps traywindow::Properties() const
{
    return ui::WindowProps{}
        .Title("Number Bin")
        .Size(253, 354)
        .MinSize(253, 354)
        .MaxSize(253, 354)
        .Resizeable(false)
        .Type(ui::Frame::Floating)
        .Buttons(true, false, false);
}

std::span<const ui::Row> traywindow::Layout() const { return kRows; }

void traywindow::Bind()
{
    bind(ctl::traylistbox, &ui::Control::Open, &traywindow::traylistbox_Open);
    bind(ctl::PushButton1, &ui::PushButton::Action, &traywindow::PushButton1_Action);
    bind(ctl::traylistbox, &ui::ListBox::CellClick, &traywindow::traylistbox_CellClick);
    bind(ctl::traylistbox, &ui::ListBox::CellBackgroundPaint, &ui::stripedRowPaint);
    bind(ctl::BevelButton1, &ui::PushButton::Action, &traywindow::BevelButton1_Action);
}

void traywindow::traylistbox_Open(ui::Control &c)
{
    auto &list = static_cast<ui::ListBox &>(c);
    list.SetHasHeading(true);
    list.SetHeadings({QStringLiteral("#"), QStringLiteral("Value")});
    rebuildList();
}

void traywindow::Event_Activate() { rebuildList(); }

void traywindow::rebuildList()
{
    auto *list = get(ctl::traylistbox);
    if (!list)
        return;
    const std::vector<std::string> values = binRows(binValues());
    std::vector<QStringList> rows;
    rows.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        rows.push_back({Str(int64_t(i) + 1), QString::fromStdString(values[i])});
    list->DeleteAllRows();
    list->AddRows(rows);
}

void traywindow::PushButton1_Action(ui::PushButton &)
{
    binValues().push_back(binValue(get(ctl::newval)->Text().toStdString()));
    rebuildList();
    get(ctl::newval)->SetText(QString());
}

bool traywindow::traylistbox_CellClick(ui::ListBox &l, int row, int, int, int)
{
    // The value is copied whichever column was clicked.
    const QString value = l.Cell(row, 1);
    SetClipboardText(value);
    get(ctl::valuefield)->SetText(value);
    get(ctl::StaticText41)->SetText(QStringLiteral("Row # ") + Str(int64_t(row) + 1) + QStringLiteral(" ="));
    return false;
}

void traywindow::BevelButton1_Action(ui::PushButton &)
{
    binValues().clear();
    rebuildList();
}

} // namespace velmora::calculators
