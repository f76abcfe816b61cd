// The two table pages: the ideal and the drag motion tables, each with its
// one-row table at a chosen time.

#include "tools/projectiles/window/trajectory.h"

#include "platform/desktop.h"
#include "platform/numtext.h"
#include "tools/projectiles/engine/motion.h"
#include "tools/projectiles/engine/texts.h"

namespace velmora::projectiles {

namespace ctl = trajectory_ctl;

namespace {

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

const char *const kDragEnabledMessage = "Projectile drag has been enabled for this feature to work correctly.";

const char *const kRowLimitMessage = "The maximum number of rows cannot exceed 1000";

QStringList cellsOf(const MotionRow &row)
{
    QStringList cells;
    cells.reserve(6);
    char buf[400];
    for (double v : {row.t, row.angle, row.speed, row.vy, row.x, row.y})
        cells << QString::fromLatin1(buf, qsizetype(motionCellChars(v, buf, sizeof buf)));
    return cells;
}

// A table cut at its bound ends in a row saying so, where the user scrolling
// for the landing looks; the note is wider than a column, so it runs across
// the whole row.
void addTableRows(ui::ListBox *list, std::vector<QStringList> rows, const MotionTable &table)
{
    const bool stopped = table.end == TableEnd::Capped;
    if (stopped)
        rows.push_back(QStringList{qs(kTableStopNote)});
    list->AddRows(rows);
    if (stopped)
        list->setSpan(list->LastIndex(), 0, 1, list->ColumnCount());
}

} // namespace

void trajectory::setHeadings(ui::ListBox *list)
{
    QStringList headings;
    for (std::string_view h : kMotionHeadings)
        headings << qs(h);
    list->SetHeadings(headings);
}

void trajectory::listboxmethod()
{
    const double T = maintime;
    const LaunchInputs in = readInputs();
    const double step = Val(get(ctl::iincrementsizetime)->Text());
    ui::ListBox *list = get(ctl::ListBox1);
    list->DeleteAllRows();
    setHeadings(list);
    const MotionTable table = idealMotionTable(in, T, step);
    std::vector<QStringList> rows;
    rows.reserve(table.rows.size() + 2);
    rows.push_back(QStringList{QString()});
    for (const MotionRow &r : table.rows)
        rows.push_back(cellsOf(r));
    // A cut table ends with its note in place of the closing blank row.
    if (table.end != TableEnd::Capped)
        rows.push_back(QStringList{QString()});
    addTableRows(list, std::move(rows), table);
}

void trajectory::listboxmethod2()
{
    if (!get(ctl::Dragcheckbox)->Value()) {
        MsgBox(QString::fromUtf8(kDragEnabledMessage));
        get(ctl::Dragcheckbox)->SetValue(true);
    }
    // The table ends at the drag flight time of the inputs as they stand,
    // whichever way drag was just switched on.
    zerocalc();
    const LaunchInputs in = readInputs();
    const double step = Val(get(ctl::incrementsize2)->Text());
    ui::ListBox *list = get(ctl::ListBox3);
    list->DeleteAllRows();
    setHeadings(list);
    const MotionTable table = dragMotionTable(in, dragFlightTime(), step);
    std::vector<QStringList> rows;
    rows.reserve(table.rows.size() + 2);
    rows.push_back(QStringList{QString()});
    for (const MotionRow &r : table.rows)
        rows.push_back(cellsOf(r));
    addTableRows(list, std::move(rows), table);
}

void trajectory::idealtimetable()
{
    ui::ListBox *list = get(ctl::ListBox2);
    list->DeleteAllRows();
    const MotionRow row = idealMotionAt(readInputs(), Val(get(ctl::listboxtime)->Text()));
    list->AddRow(cellsOf(row));
}

void trajectory::dragtimetable()
{
    ui::ListBox *list = get(ctl::ListBox4);
    list->DeleteAllRows();
    const LaunchInputs in = readInputs();
    const MotionRow row = dragMotionAt(in, Val(get(ctl::dragtimeenter)->Text()));
    QStringList cells = cellsOf(row);
    // A drag constant of 0 or less is no drag at all: like the drag results
    // and the drag table, the row has no drag motion to show.
    if (!(in.k > 0))
        for (int c = 1; c < cells.size(); ++c)
            cells[c] = QStringLiteral("--");
    list->AddRow(cells);
}

void trajectory::list_Open(ui::Control &c)
{
    setHeadings(dynamic_cast<ui::ListBox *>(&c));
}

bool trajectory::ListBox1_CellBackgroundPaint(ui::ListBox &l, Graphics &g, int row, int col)
{
    return ui::stripedRowPaint(l, g, row, col);
}

bool trajectory::ListBox3_CellTextPaint(ui::ListBox &, Graphics &g, int, int, int, int)
{
    g.ForeColor = RGB(220, 0, 0);
    return false;
}

void trajectory::PushButton12_Action(ui::PushButton &)
{
    get(ctl::ListBox1)->DeleteAllRows();
    listboxmethod();
}

void trajectory::PushButton3_Action(ui::PushButton &)
{
    const double step = Val(get(ctl::incrementsize2)->Text());
    if (step > 1000) {
        get(ctl::incrementsize2)->SetText(QStringLiteral("1000"));
        MsgBox(QString::fromUtf8(kRowLimitMessage));
    }
    get(ctl::ListBox3)->DeleteAllRows();
    replot();
    listboxmethod2();
}

void trajectory::PushButton17_Action(ui::PushButton &)
{
    get(ctl::ListBox1)->DeleteAllRows();
}

void trajectory::PushButton18_Action(ui::PushButton &)
{
    get(ctl::ListBox3)->DeleteAllRows();
}

void trajectory::listboxtime_TextChange(ui::TextField &)
{
    idealtimetable();
}

void trajectory::dragtimeenter_TextChange(ui::TextField &)
{
    dragtimetable();
}

} // namespace velmora::projectiles
