#include "tools/vectors/window/oldvectorWindow.h"

#include "platform/window_names.h"
#include "platform/control_listbox.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/draw_render.h"
#include "platform/numtext.h"

#include <QString>

#include <algorithm>

namespace velmora::vectors {

namespace ctl = oldvectorWindow_ctl;

namespace {
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}
QStringList emptyRow()
{
    return QStringList(5, QString());
}
void writeRow(ui::ListBox &l, int row, const VectorRowTexts &t, bool withNumber)
{
    if (withNumber)
        l.SetCell(row, 0, q(t.number));
    l.SetCell(row, 1, q(t.dx));
    l.SetCell(row, 2, q(t.dy));
    l.SetCell(row, 3, q(t.magnitude));
    l.SetCell(row, 4, q(t.angle));
}
// An overall list with no vectors to sum reads as it does when the window opens.
void writeOverall(ui::ListBox &l, const VectorRowTexts &t, bool anyVectors)
{
    if (anyVectors)
        writeRow(l, 0, t, false);
    else
        for (int c = 1; c < 5; ++c)
            l.SetCell(0, c, QString());
}
} // namespace

double oldvectorWindow::typedUnit() const
{
    return Val(get(ctl::unitlength)->Text());
}

float oldvectorWindow::unit() const
{
    return static_cast<float>(typedUnit());
}

Method oldvectorWindow::method() const
{
    return get(ctl::vectormethodtype)->ListIndex() == 0 ? Method::HeadToTail : Method::FromOrigin;
}

void oldvectorWindow::Bind()
{
    auto striped = [](ui::ListBox &l, Graphics &g, int row, int col) { return ui::stripedRowPaint(l, g, row, col); };
    for (const auto &h : {ctl::vectorlistbox, ctl::overalvectorlistbox, ctl::vectorlistbox2, ctl::overalvectorlistbox1})
        bind(h, &ui::ListBox::CellBackgroundPaint, striped);
    bind(ctl::vectormethodtype, &ui::PopupMenu::Change, &oldvectorWindow::vectormethodtype_Change);
    bind(ctl::vectorcanvas, &ui::Canvas::MouseDown, &oldvectorWindow::vectorcanvas_MouseDown);
    bind(ctl::vectorcanvas, &ui::Canvas::MouseMove, &oldvectorWindow::vectorcanvas_MouseMove);
    bind(ctl::vectorcanvas, &ui::Canvas::Paint, &oldvectorWindow::vectorcanvas_Paint);
    bind(ctl::resetbutton, &ui::PushButton::Action, &oldvectorWindow::resetbutton_Action);
    bind(ctl::unitlength, &ui::TextField::TextChange, &oldvectorWindow::unitlength_TextChange);
    bind(ctl::PushButton1, &ui::PushButton::Action, &oldvectorWindow::PushButton1_Action);
    bind(ctl::vectorlistbox2, &ui::ListBox::CellClick, &oldvectorWindow::vectorlistbox2_CellClick);
    bind(ctl::vectorlistbox2, &ui::ListBox::CellTextChange, &oldvectorWindow::vectorlistbox2_CellTextChange);
    for (const auto &h : {ctl::secondaryaxes, ctl::gridlines, ctl::showbigred, ctl::ShowVectorNumber})
        bind(h, &ui::CheckBox::Action, &oldvectorWindow::option_Action);
    bind(ctl::BevelButton1, &ui::PushButton::Action, &oldvectorWindow::BevelButton1_Action);
    bind(ctl::BevelButton2, &ui::PushButton::Action, &oldvectorWindow::BevelButton2_Action);
}

void oldvectorWindow::AddMenuHandlers()
{
    addMenuHandler("FileCloseWindow", std::function<bool()>([this] { return _FileCloseWindow_Action(); }));
}

bool oldvectorWindow::_FileCloseWindow_Action()
{
    Close();
    return true;
}

void oldvectorWindow::Event_Open()
{
    get(ctl::overalvectorlistbox)->AddRow(emptyRow());
    get(ctl::overalvectorlistbox1)->AddRow(emptyRow());
    state.gridsizevalue = 25;
    vectormethod();
}

// ---------------------------------------------------------------- drawing

void oldvectorWindow::vectormethod()
{
    ui::Canvas *c = get(ctl::vectorcanvas);
    GridOptions o;
    o.method = method();
    o.secondaryAxes = get(ctl::secondaryaxes)->Value();
    o.guidelines = get(ctl::gridlines)->Value();
    o.vectorNumbers = get(ctl::ShowVectorNumber)->Value();
    o.overallVector = get(ctl::showbigred)->Value();
    // Only what follows the pointer is drawn again at each move; the grid and
    // the listed vectors are redrawn only when they change.
    gridBackground(nextBackground, state, o, c->Width(), c->Height());
    if (!vectorPicture || nextBackground != backgroundList || vectorPicture->Width() != c->Width() ||
        vectorPicture->Height() != c->Height()) {
        std::swap(backgroundList, nextBackground);
        draw::rerenderPicture(vectorPicture, backgroundList, c->Width(), c->Height());
    }
    gridForeground(foregroundList, state, o, unit(), c->Width(), c->Height());
    c->Refresh(true);
}

void oldvectorWindow::vectorcanvas_Paint(ui::Canvas &c, Graphics &g)
{
    if (vectorPicture)
        g.DrawPicture(vectorPicture, 0, 0, c.Width(), c.Height(), 0, 0, vectorPicture->Width(), vectorPicture->Height());
    draw::render(foregroundList, g);
}

// ---------------------------------------------------------------- mouse input

void oldvectorWindow::vectorcanvas_MouseMove(ui::Canvas &c, std::int64_t x, std::int64_t y)
{
    showReadout(pointerMoved(state, x, y, unit(), c.Width(), c.Height(), method()));
    vectormethod();
}

void oldvectorWindow::showReadout(const PointerReadout &r)
{
    get(ctl::xtext)->SetText(q(r.xtext));
    get(ctl::ytext)->SetText(q(r.ytext));
    get(ctl::magnitudetext)->SetText(q(r.magnitudetext));
    get(ctl::vectorangle)->SetText(r.angle ? q(*r.angle) : QStringLiteral("Angle = "));
}

void oldvectorWindow::unitlength_TextChange(ui::TextField &)
{
    layOutAfresh();
}

void oldvectorWindow::layOutAfresh()
{
    ui::Canvas *c = get(ctl::vectorcanvas);
    if (!c || !vectorPicture)
        return; // not yet open
    // Every vector, typed or clicked, keeps its row and is drawn afresh at
    // the unit and by the method in force, and what reads the pointer reads
    // it so; the overall rows, in units, stay.
    scaleVectors(state, typedUnit(), method());
    if (state.candidate)
        showReadout(candidateReadout(state, unit(), c->Width(), c->Height(), method()));
    vectormethod();
}

bool oldvectorWindow::vectorcanvas_MouseDown(ui::Canvas &c, std::int64_t, std::int64_t)
{
    const auto row = addClickedVector(state, typedUnit(), c.Width(), c.Height(), method());
    if (!row) {
        MsgBox(QString::fromUtf8(kTooManyVectors));
        return false;
    }
    ui::ListBox *list = get(ctl::vectorlistbox);
    list->AddRow(emptyRow());
    writeRow(*list, list->LastIndex(), *row, true);
    vectormethod();
    calculateoverallvector();
    return false;
}

void oldvectorWindow::calculateoverallvector()
{
    // Both overall rows are the sum of every vector on the grid, clicked or
    // typed, each with all its digits: the sum of the vectors drawn.
    const Overall o = overallOfGrid(state);
    state.vxsum = o.sx;
    state.vysum = o.sy;
    writeOverall(*get(ctl::overalvectorlistbox), o.row, state.count() > 0);
    writeOverall(*get(ctl::overalvectorlistbox1), o.row, state.count() > 0);
}

// ---------------------------------------------------------------- manual input

bool oldvectorWindow::vectorlistbox2_CellClick(ui::ListBox &l, int row, int col, int, int)
{
    l.EditCell(row, col);
    return false;
}

void oldvectorWindow::vectorlistbox2_CellTextChange(ui::ListBox &l, int, int)
{
    // The table takes over the grid: the vectors clicked before leave it as
    // the reset takes them away, and the count becomes the table's rows.
    ui::ListBox *mouse = get(ctl::vectorlistbox);
    if (mouse->ListCount() > 0) {
        mouse->DeleteAllRows();
        ui::ListBox *overall = get(ctl::overalvectorlistbox);
        overall->DeleteAllRows();
        overall->AddRow(emptyRow());
        keepTypedVectors(state);
        state.vectorinc = std::min<std::int64_t>(l.ListCount(), kMaxGridVectors);
    }
    // No candidate vector until the pointer is back over the grid, so the
    // strip that reads it out shows no values either.
    state.candidate = false;
    get(ctl::xtext)->SetText(QStringLiteral("\u2206X = "));
    get(ctl::ytext)->SetText(QStringLiteral("\u2206Y ="));
    get(ctl::magnitudetext)->SetText(QStringLiteral("Magnitude ="));
    get(ctl::vectorangle)->SetText(QStringLiteral("Angle = "));
    const ManualEntry entry =
        get(ctl::PopupMenu1)->ListIndex() == 1 ? ManualEntry::MagnitudeDirection : ManualEntry::Components;
    std::vector<ManualRow> rows;
    for (int r = 0; r < l.ListCount(); ++r)
        rows.push_back({l.Cell(r, 1).toStdString(), l.Cell(r, 2).toStdString(), l.Cell(r, 3).toStdString(),
                        l.Cell(r, 4).toStdString()});
    placeManualHeads(state, rows, entry, typedUnit(), method());
    calculateoverallvector();
    vectormethod();
}

void oldvectorWindow::BevelButton1_Action(ui::PushButton &)
{
    if (!addTypedVector(state)) {
        MsgBox(QString::fromUtf8(kTooManyVectors));
        return;
    }
    get(ctl::vectorlistbox2)->AddRow(emptyRow());
}

void oldvectorWindow::BevelButton2_Action(ui::PushButton &)
{
    if (state.vectorinc <= 0)
        return;
    // The last vector made goes, from its list, the grid and the overall
    // rows alike: the last typed vector is the table's last row, the last
    // clicked one the mouse list's.
    ui::ListBox *l = get(lastVectorTyped(state) ? ctl::vectorlistbox2 : ctl::vectorlistbox);
    removeLastVector(state);
    if (l->ListCount() > 0)
        l->RemoveRow(l->LastIndex());
    calculateoverallvector();
    vectormethod();
}

// ---------------------------------------------------------------- options and reset

void oldvectorWindow::option_Action(ui::CheckBox &)
{
    vectormethod();
}

void oldvectorWindow::vectormethodtype_Change(ui::PopupMenu &)
{
    // At once, and from the rows: a clicked vector kept where it was clicked
    // would be drawn, head to tail, as another vector than its row names, and
    // the old picture would stand under the new method's name until the
    // pointer moved.
    layOutAfresh();
}

void oldvectorWindow::resetbutton_Action(ui::PushButton &)
{
    get(ctl::vectorlistbox)->DeleteAllRows();
    ui::ListBox *overall = get(ctl::overalvectorlistbox);
    overall->DeleteAllRows();
    overall->AddRow(emptyRow());
    // The typed vectors stay, with their rows, drawn and summed.
    keepTypedVectors(state);
    calculateoverallvector();
    vectormethod();
}

void oldvectorWindow::PushButton1_Action(ui::PushButton &)
{
    state.vectorinc = 5;
    for (int i = 1; i <= 5; ++i) {
        state.typed[i] = false; // the sample gives heads, not components, and no rows to sum
        state.xunits[i] = 0;
        state.yunits[i] = 0;
        state.unitsRounding[i] = {};
    }
    state.xfvector[3] = 200;
    state.yfvector[3] = -100;
    state.headRounding[3] = {};
    vectormethod();
}

} // namespace velmora::vectors
