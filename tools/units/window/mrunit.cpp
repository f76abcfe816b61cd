#include "tools/units/window/mrunit.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "platform/control_listbox.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/layout.h"
#include "platform/numtext.h"
#include "tools/units/engine/catalogue.h"
#include "tools/units/engine/grid.h"

#include <QFontInfo>

namespace velmora::units {

namespace ctl = mrunit_ctl;
using ui::Align;
using ui::Row;

namespace {

QString q(const char *s)
{
    return QString::fromUtf8(s);
}
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

constexpr Row kRows[] = {
    Row{ctl::PopupMenu1, 360, -60, 172, 20}.Hidden().Size(11),
    Row{ctl::StaticText1, 393, 370, 249, 20}
        .Text("Click Converted Unit to Copy to Clipboard")
        .Size(9)
        .Alignment(Align::Center),
    Row{ctl::unitfield, 393, 38, 249, 20}.Size(12),
    Row{ctl::decision, 553, -61, 31, 22}.Hidden().Size(12),
    Row{ctl::formulalist, 0, 0, 195, 397}.Size(12).Heading(),
    Row{ctl::partlist, 194, 0, 175, 397}.Size(12).Heading(),
    Row{ctl::EditField1, 256, -61, 80, 22}.Size(12),
    Row{ctl::Label1, 394, 9, 247, 20}.Text("Convert from").Alignment(Align::Center),
    Row{ctl::convertLabel, 392, 61, 249, 20}.Text("--").Size(12).Alignment(Align::Center),
    Row{ctl::convertBox, 393, 93, 249, 272}.Columns(2),
};

} // namespace

ui::WindowProps mrunit::Properties() const
{
    return ui::WindowProps{}
        .Title("Unit Converter & Data Table")
        .Size(668, 397)
        .MinSize(668, 397)
        .MaxSize(668, 397)
        .Type(ui::Frame::Floating)
        .Buttons(true, true, false)
        .Resizeable(true);
}

std::span<const Row> mrunit::Layout() const
{
    return kRows;
}

void mrunit::Bind()
{
    bind(ctl::PopupMenu1, &ui::Control::Open, &mrunit::PopupMenu1_Open);
    bind(ctl::PopupMenu1, &ui::PopupMenu::Change, &mrunit::PopupMenu1_Change);
    bind(ctl::unitfield, &ui::TextField::TextChange, &mrunit::unitfield_TextChange);
    bind(ctl::formulalist, &ui::ListBox::CellBackgroundPaint, &ui::stripedRowPaint);
    bind(ctl::formulalist, &ui::Control::Open, &mrunit::formulalist_Open);
    bind(ctl::formulalist, &ui::ListBox::Change, &mrunit::formulalist_Change);
    bind(ctl::partlist, &ui::Control::Open, &mrunit::partlist_Open);
    bind(ctl::partlist, &ui::ListBox::CellBackgroundPaint, &ui::stripedRowPaint);
    bind(ctl::partlist, &ui::ListBox::Change, &mrunit::partlist_Change);
    bind(ctl::convertBox, &ui::Control::Open, &mrunit::convertBox_Open);
    bind(ctl::convertBox, &ui::ListBox::CellBackgroundPaint, &ui::stripedRowPaint);
    bind(ctl::convertBox, &ui::ListBox::CellClick, &mrunit::convertBox_CellClick);
    bind(ctl::convertBox, &ui::ListBox::CellTextPaint, &mrunit::convertBox_CellTextPaint);
}

void mrunit::AddMenuHandlers()
{
    // "About" goes on to the application's handler.
    addMenuHandler("About", std::function<bool()>([] { return false; }));
    addMenuHandler("FileCloseWindow", std::function<bool()>([this] {
                       Close();
                       return false;
                   }));
}

void mrunit::Event_Open()
{
    clear();
}

// ---- the grid

void mrunit::clear()
{
    get(ctl::unitfield)->SetVisible(true);
    ui::ListBox *box = get(ctl::convertBox);
    for (int col = 0; col < 2; ++col)
        for (int r = 0; r < kGridRows; ++r)
            box->SetCell(r, col, QString());
}

void mrunit::conversionmethod()
{
    const double x = typedValue(get(ctl::unitfield)->Text().toStdString());
    get(ctl::unitfield)->SetVisible(true);
    const auto grid = convert(get(ctl::decision)->Text().toStdString(), x);
    if (!grid)
        return;
    clear();
    ui::ListBox *box = get(ctl::convertBox);
    for (int r = 0; r < kGridRows; ++r)
        box->SetCell(r, 0, q(grid->name[r]));
    for (int r = 0; r < kGridRows; ++r)
        box->SetCell(r, 1, q(grid->value[r]));
    get(ctl::unitfield)->SetVisible(grid->valueFieldVisible);
}

void mrunit::convertBox_Open(ui::Control &c)
{
    auto &box = static_cast<ui::ListBox &>(c);
    for (int r = 0; r < kGridListRows; ++r)
        box.AddRow(QStringList{QString(), QString()});
}

bool mrunit::convertBox_CellClick(ui::ListBox &l, int row, int, int, int)
{
    // Whichever column is clicked, the row's value is what a user copies.
    SetClipboardText(l.Cell(row, 1));
    return false;
}

bool mrunit::convertBox_CellTextPaint(ui::ListBox &l, Graphics &g, int row, int col, int x, int)
{
    // The source unit's row stands out: the grid row at the unit list's selection.
    g.Bold = get(ctl::partlist)->ListIndex() == row;
    // Fifteen digits in exponent form ("-1.70107795023251e-13") are wider than
    // the value column: such a text is drawn smaller rather than cut, which
    // would drop its exponent.
    constexpr int kSmallestSize = 8; // pixels
    const QString text = l.Cell(row, col);
    const double room = g.Width() - 2 * x;
    for (int size = QFontInfo(l.font()).pixelSize(); size > kSmallestSize && g.StringWidth(text) > room;)
        g.TextSize = --size;
    return false;
}

// ---- choosing

void mrunit::formulalist_Open(ui::Control &c)
{
    auto &list = static_cast<ui::ListBox &>(c);
    list.SetHeading(0, "Choose Conversion");
    for (const Category &cat : categories())
        list.AddRow(q(cat.name));
}

void mrunit::partlist_Open(ui::Control &c)
{
    static_cast<ui::ListBox &>(c).SetHeading(0, "Convert From");
}

void mrunit::PopupMenu1_Open(ui::Control &c)
{
    QStringList rows;
    for (const char *r : pickerRows())
        rows << q(r);
    static_cast<ui::PopupMenu &>(c).AddRows(rows);
}

void mrunit::formulalist_Change(ui::ListBox &l)
{
    ui::ListBox *units = get(ctl::partlist);
    units->DeleteAllRows();
    // The unit converted from belongs to the old category: forget it, so that
    // typing converts nothing until a unit of the new one is chosen.
    get(ctl::decision)->SetText(QString());
    get(ctl::convertLabel)->SetText("--");
    clear();
    if (l.ListIndex() < 0)
        return;
    const Category *cat = categoryNamed(l.Text().toStdString());
    if (!cat)
        return;
    if (cat->hidesValueField)
        get(ctl::unitfield)->SetVisible(false);
    std::vector<QStringList> rows;
    rows.reserve(cat->entries.size());
    for (const Entry &e : cat->entries)
        rows.push_back(QStringList{q(e.text)});
    if (!rows.empty())
        units->AddRows(rows);
}

void mrunit::partlist_Change(ui::ListBox &l)
{
    const QString text = l.ListIndex() >= 0 ? l.Text() : QString();
    const std::string_view code = codeOfEntry(text.toStdString());
    if (!code.empty())
        get(ctl::decision)->SetText(QString::fromLatin1(code.data(), qsizetype(code.size())));
    conversionmethod();
    get(ctl::unitfield)->SetFocus();
    get(ctl::convertLabel)->SetText(text + " to");
    get(ctl::convertBox)->Refresh();
}

void mrunit::PopupMenu1_Change(ui::PopupMenu &p)
{
    get(ctl::decision)->SetText(Str(p.ListIndex()));
    conversionmethod();
}

void mrunit::unitfield_TextChange(ui::TextField &)
{
    conversionmethod();
}

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    ui::registerWindow(
        names::mrunit, [] { ui::implicit<mrunit>().Show(); }, [] { ui::implicit<mrunit>().SetVisible(true); });
}

} // namespace velmora::units
