#include "tools/vectors/window/vectorWindow.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "pictures/pictures.h"
#include "platform/control_listbox.h"
#include "platform/desktop.h"
#include "platform/num/num.h"
#include "platform/numtext.h"
#include "tools/vectors/window/oldvectorWindow.h"

#include <QString>

namespace velmora::vectors {

namespace ctl = vectorWindow_ctl;

namespace {
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}
std::string s(const QString &t)
{
    return t.toStdString();
}

// The whole named picture stretched over the canvas; nothing when it is
// missing or cannot be loaded.
void drawStretched(ui::Canvas &c, Graphics &g, const std::string &name)
{
    if (name.empty())
        return;
    const pictures::Picture pic = pictures::picture(name);
    if (pic && !pic->isNull())
        g.DrawPicture(*pic, 0, 0, c.Width(), c.Height(), 0, 0, pic->width(), pic->height());
}

// What a typed cell shows in the list: the number it counts as, so a text
// that is not a number (or only half typed) shows the 0 it is read as.
QString shown(const std::string &typed)
{
    double v = num::val(typed);
    if (v == 0)
        v = 0; // no "-0"
    return Str(v);
}

constexpr ui::Color kRed = ui::rgb(255, 0, 0);
constexpr ui::Color kBlack = ui::rgb(0, 0, 0);
} // namespace

int vectorWindow::current() const
{
    const auto *p = get(ctl::vectorNumPopup);
    const int r = p ? p->ListIndex() : 0;
    return r < 0 ? 0 : r >= kVectorCount ? kVectorCount - 1 : r;
}

void vectorWindow::Bind()
{
    bind(ctl::vectorData, &ui::ListBox::CellBackgroundPaint, [](ui::ListBox &l, Graphics &g, int row, int col) {
        return ui::stripedRowPaint(l, g, row, col);
    });
    bind(ctl::vectorData, &ui::ListBox::Change, &vectorWindow::vectorData_Change);
    bind(ctl::vectorData, &ui::ListBox::CellClick, &vectorWindow::vectorData_CellClick);
    bind(ctl::enterPopUp, &ui::PopupMenu::Change, &vectorWindow::enterPopUp_Change);
    bind(ctl::quadrantControl, &ui::SegmentedControl::Action, &vectorWindow::quadrantControl_Action);
    bind(ctl::magField, &ui::TextField::TextChange, &vectorWindow::magField_TextChange);
    bind(ctl::angleField, &ui::TextField::TextChange, &vectorWindow::angleField_TextChange);
    bind(ctl::vectorNumPopup, &ui::PopupMenu::Change, &vectorWindow::vectorNumPopup_Change);
    bind(ctl::angleControl, &ui::SegmentedControl::Action, &vectorWindow::angleControl_Action);
    bind(ctl::quadrantCanvas, &ui::Canvas::Paint, &vectorWindow::quadrantCanvas_Paint);
    bind(ctl::quadrantCanvas, &ui::Canvas::MouseDown, &vectorWindow::quadrantCanvas_MouseDown);
    bind(ctl::nextButton, &ui::PushButton::Action, &vectorWindow::nextButton_Action);
    bind(ctl::previousButton, &ui::PushButton::Action, &vectorWindow::previousButton_Action);
    bind(ctl::nextButton1, &ui::PushButton::Action, &vectorWindow::nextButton1_Action);
    bind(ctl::resultCanvas1, &ui::Canvas::Paint, &vectorWindow::resultCanvas1_Paint);
    bind(ctl::resultCanvas1, &ui::Canvas::MouseDown, &vectorWindow::quadrantCanvas_MouseDown);
    bind(ctl::resultCanvas2, &ui::Canvas::Paint, &vectorWindow::resultCanvas2_Paint);
    bind(ctl::resultCanvas2, &ui::Canvas::MouseDown, &vectorWindow::quadrantCanvas_MouseDown);
}

void vectorWindow::AddMenuHandlers()
{
    addMenuHandler("PreviousVector", std::function<bool()>([this] { return _PreviousVector_Action(); }));
    addMenuHandler("UntitledNextVector", std::function<bool()>([this] { return _UntitledNextVector_Action(); }));
    addMenuHandler("NavigationChooseQuadrantOne", std::function<bool()>([this] { return chooseQuadrant(1); }));
    addMenuHandler("NavigationChooseQuadrantTwo", std::function<bool()>([this] { return chooseQuadrant(2); }));
    addMenuHandler("NavigationChooseQuadrantThree", std::function<bool()>([this] { return chooseQuadrant(3); }));
    addMenuHandler("NavigationChooseQuadrantFour", std::function<bool()>([this] { return chooseQuadrant(4); }));
    addMenuHandler("NavigationChangeAngleReference",
                   std::function<bool()>([this] { return _NavigationChangeAngleReference_Action(); }));
    addMenuHandler("FileCloseWindow", std::function<bool()>([this] { return _FileCloseWindow_Action(); }));
}

// ---------------------------------------------------------------- opening

void vectorWindow::Event_Open()
{
    // The list first: switching to vector 1 reads its first row.
    ui::ListBox *list = get(ctl::vectorData);
    list->SetHasHeading(true);
    list->SetHeadings({QStringLiteral("#"), QStringLiteral("Mag"), QStringLiteral("Angle(º)"), QStringLiteral("X"),
                       QStringLiteral("Y")});
    std::vector<QStringList> rows;
    for (int r = 0; r < kVectorCount; ++r)
        rows.push_back({Str(r + 1), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
    list->AddRows(rows);

    ui::PopupMenu *entry = get(ctl::enterPopUp);
    entry->AddRow(QStringLiteral("Mag+Direction"));
    entry->AddRow(QStringLiteral("Components"));
    entry->SetListIndex(0);
    enterPopUp_Change(*entry); // the captions, whether or not the index moved

    get(ctl::quadrantControl)->SetSelected(0);
    get(ctl::angleControl)->SetSelected(0);
    for (VectorRow &v : vectors)
        v = VectorRow{};
    quadrantName = "quad1horizontal";
    get(ctl::quadrantCanvas)->Refresh(true);

    ui::PopupMenu *num = get(ctl::vectorNumPopup);
    for (int r = 1; r <= kVectorCount; ++r)
        num->AddRow(Str(r));
    if (num->ListIndex() == 0)
        vectorNumPopup_Change(*num);
    else
        num->SetListIndex(0);
}

bool vectorWindow::_FileCloseWindow_Action()
{
    Close();
    return true;
}

// ---------------------------------------------------------------- entry

void vectorWindow::enterPopUp_Change(ui::PopupMenu &p)
{
    const int m = p.ListIndex();
    const bool components = m > 0;
    get(ctl::angleControl)->SetEnabled(!components);
    get(ctl::DataStringOne)->SetText(components ? QStringLiteral("X =") : QStringLiteral("Magnitude ="));
    get(ctl::DataStringTwo)->SetText(components ? QStringLiteral("Y =") : QStringLiteral("Angle ="));
    get(ctl::DegreeLabel)->SetText(components ? QString() : QStringLiteral("º"));
    const ui::PopupMenu *num = get(ctl::vectorNumPopup);
    if (!num || num->ListIndex() < 0 || m < 0)
        return;
    VectorRow &row = vectors[static_cast<size_t>(current())];
    const Entry was = row.entry;
    row.entry = components ? Entry::Components : Entry::MagDirection;
    if (was == Entry::MagDirection && row.entry == Entry::Components)
        keepVectorForComponentEntry(row);
    if (was == Entry::Components && row.entry == Entry::MagDirection) {
        // The vector stays what its components made it; the controls and the
        // quadrant picture show the quadrant and reference it now has.
        keepVectorForMagnitudeEntry(row);
        get(ctl::quadrantControl)->SetSelected(row.quadrant - 1);
        get(ctl::angleControl)->SetSelected(row.fromVertical ? 1 : 0);
        quadrantMethod();
    }
}

void vectorWindow::quadrantControl_Action(ui::SegmentedControl &, int index)
{
    if (index < 0 || index > 3)
        return;
    vectors[static_cast<size_t>(current())].quadrant = index + 1;
    quadrantMethod();
    vectorMethod();
}

void vectorWindow::angleControl_Action(ui::SegmentedControl &, int index)
{
    vectors[static_cast<size_t>(current())].fromVertical = index != 0;
    quadrantMethod();
    vectorMethod();
}

void vectorWindow::magField_TextChange(ui::TextField &)
{
    fieldChanged(true);
}

void vectorWindow::angleField_TextChange(ui::TextField &)
{
    fieldChanged(false);
}

void vectorWindow::fieldChanged(bool first)
{
    const int r = current();
    VectorRow &row = vectors[static_cast<size_t>(r)];
    const QString text = first ? get(ctl::magField)->Text() : get(ctl::angleField)->Text();
    const bool components = get(ctl::enterPopUp)->ListIndex() > 0;
    const int column = (components ? 3 : 1) + (first ? 0 : 1);
    std::string &cell = components ? (first ? row.cells.x : row.cells.y) : (first ? row.cells.mag : row.cells.angle);
    cell = s(text);
    get(ctl::vectorData)->SetCell(r, column, shown(cell));
    if (switching_)
        return; // the switch recomputes once both fields are filled
    if (components) {
        const float x = static_cast<float>(Val(get(ctl::magField)->Text()));
        const float y = static_cast<float>(Val(get(ctl::angleField)->Text()));
        if (auto quad = quadrantOfComponents(x, y)) {
            get(ctl::quadrantControl)->SetSelected(*quad - 1);
            row.quadrant = *quad;
        }
    }
    vectorMethod();
}

// ---------------------------------------------------------------- vectors

void vectorWindow::vectorData_Change(ui::ListBox &l)
{
    const int r = l.ListIndex();
    if (r < 0 || r >= kVectorCount)
        return; // no row selected: the current vector stays
    get(ctl::vectorNumPopup)->SetListIndex(r);
}

bool vectorWindow::vectorData_CellClick(ui::ListBox &, int, int, int, int)
{
    return false;
}

void vectorWindow::vectorNumPopup_Change(ui::PopupMenu &p)
{
    const int r = p.ListIndex();
    if (r < 0 || r >= kVectorCount)
        return;
    showRow(r);
}

void vectorWindow::showRow(int r)
{
    VectorRow &row = vectors[static_cast<size_t>(r)];
    if (row.quadrant >= 1 && row.quadrant <= 4)
        get(ctl::quadrantControl)->SetSelected(row.quadrant - 1);
    get(ctl::enterPopUp)->SetListIndex(static_cast<int>(row.entry));
    get(ctl::angleControl)->SetSelected(row.fromVertical ? 1 : 0);
    ui::ListBox *list = get(ctl::vectorData);
    if (list->ListIndex() != r)
        list->SetListIndex(r);

    const bool components = row.entry == Entry::Components;
    switching_ = true;
    get(ctl::magField)->SetText(q(components ? row.cells.x : row.cells.mag));
    get(ctl::angleField)->SetText(q(components ? row.cells.y : row.cells.angle));
    switching_ = false;
    if (components) {
        const float x = static_cast<float>(Val(get(ctl::magField)->Text()));
        const float y = static_cast<float>(Val(get(ctl::angleField)->Text()));
        if (auto quad = quadrantOfComponents(x, y)) {
            get(ctl::quadrantControl)->SetSelected(*quad - 1);
            row.quadrant = *quad;
        }
    }
    vectorMethod();
    get(ctl::magField)->setFocus();
}

void vectorWindow::nextButton_Action(ui::PushButton &)
{
    const int r = current();
    if (r < kVectorCount - 1)
        get(ctl::vectorNumPopup)->SetListIndex(r + 1);
}

void vectorWindow::previousButton_Action(ui::PushButton &)
{
    const int r = current();
    if (r > 0)
        get(ctl::vectorNumPopup)->SetListIndex(r - 1);
}

void vectorWindow::nextButton1_Action(ui::PushButton &)
{
    ui::implicit<vectorHelp>().SetVisible(true);
}

// ---------------------------------------------------------------- menu

bool vectorWindow::_PreviousVector_Action()
{
    get(ctl::previousButton)->Push();
    return true;
}

bool vectorWindow::_UntitledNextVector_Action()
{
    get(ctl::nextButton)->Push();
    return true;
}

bool vectorWindow::chooseQuadrant(int quadrant)
{
    get(ctl::quadrantControl)->SetSelected(quadrant - 1);
    vectors[static_cast<size_t>(current())].quadrant = quadrant;
    quadrantMethod();
    vectorMethod();
    return true;
}

bool vectorWindow::_NavigationChangeAngleReference_Action()
{
    VectorRow &row = vectors[static_cast<size_t>(current())];
    row.fromVertical = !row.fromVertical;
    get(ctl::angleControl)->SetSelected(row.fromVertical ? 1 : 0);
    quadrantMethod();
    vectorMethod();
    return true;
}

// ---------------------------------------------------------------- results

void vectorWindow::vectorMethod()
{
    const int r = current();
    const Resultant res = recompute(vectors, r);
    // Write back the cells the evaluation rewrote.
    ui::ListBox *list = get(ctl::vectorData);
    for (int i = 0; i < kVectorCount && i < list->ListCount(); ++i) {
        const VectorRow &row = vectors[static_cast<size_t>(i)];
        const VectorCells &c = row.cells;
        const std::string *texts[] = {&c.mag, &c.angle, &c.x, &c.y};
        const std::optional<WrittenNumber> *written[] = {&row.writtenMag, &row.writtenAngle, &row.writtenX,
                                                         &row.writtenY};
        const int typedFirst = row.entry == Entry::Components ? 3 : 1; // the two typed columns
        for (int col = 1; col <= 4; ++col) {
            // A typed cell shows what it counts as; one written at a mode
            // switch shows what was written.
            const bool typed = (col == typedFirst || col == typedFirst + 1) &&
                               !readsAsWritten(*texts[col - 1], *written[col - 1]);
            const QString t = typed ? shown(*texts[col - 1]) : q(*texts[col - 1]);
            if (list->Cell(i, col) != t)
                list->SetCell(i, col, t);
        }
    }
    get(ctl::xnetText)->SetText(q(res.xnetText));
    get(ctl::ynetText)->SetText(q(res.ynetText));
    get(ctl::resultantMagnitude)->SetText(q(res.magnitudeText));
    get(ctl::resultantAngleOne)->SetText(q(res.angleOne));
    get(ctl::resultantAngleTwo)->SetText(q(res.angleTwo));
    get(ctl::anglefromOrigin)->SetText(q(res.fromOrigin));
    get(ctl::xnetText)->SetTextColor(res.xNegative ? kRed : kBlack);
    get(ctl::ynetText)->SetTextColor(res.yNegative ? kRed : kBlack);
    quadrantNameResult1 = res.pictureOne;
    quadrantNameResult2 = res.pictureTwo;
    get(ctl::resultCanvas1)->Refresh(true);
    get(ctl::resultCanvas2)->Refresh(true);
}

void vectorWindow::quadrantMethod()
{
    const VectorRow &row = vectors[static_cast<size_t>(current())];
    const std::string name = quadrantPicture(row.quadrant, row.fromVertical);
    if (!name.empty())
        quadrantName = name;
    get(ctl::quadrantCanvas)->Refresh(true);
}

void vectorWindow::quadrantCanvas_Paint(ui::Canvas &c, Graphics &g)
{
    drawStretched(c, g, quadrantName);
}

void vectorWindow::resultCanvas1_Paint(ui::Canvas &c, Graphics &g)
{
    drawStretched(c, g, quadrantNameResult1);
}

void vectorWindow::resultCanvas2_Paint(ui::Canvas &c, Graphics &g)
{
    drawStretched(c, g, quadrantNameResult2);
}

bool vectorWindow::quadrantCanvas_MouseDown(ui::Canvas &, std::int64_t, std::int64_t)
{
    MsgBox(QString::fromUtf8(kNotClickable));
    return false;
}

// ---------------------------------------------------------------- help

void vectorHelp::Bind()
{
    bind(vectorHelp_ctl::Canvas1, &ui::Canvas::Paint, &vectorHelp::Canvas1_Paint);
}

void vectorHelp::Canvas1_Paint(ui::Canvas &c, Graphics &g)
{
    drawStretched(c, g, "PlaneVector");
}

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    ui::registerWindow(
        names::vectorWindow, [] { ui::implicit<vectorWindow>().Show(); },
        [] { ui::implicit<vectorWindow>().SetVisible(true); });
    ui::registerWindow(names::vectorHelp, [] { ui::implicit<vectorHelp>().SetVisible(true); });
    ui::registerWindow(names::oldvectorWindow, [] { ui::implicit<oldvectorWindow>().Show(); });
}

} // namespace velmora::vectors
