#include "formulas/window/formula_window.h"

#include <QColor>
#include <QPalette>

#include "platform/program.h"
#include "platform/registry.h"
#include "platform/window_names.h"
#include "formulas/catalogue/catalogue.h"
#include "formulas/window/mouse_press.h"
#include "formulas/window/numbers.h"
#include "formulas/window/resize.h"
#include "formulas/window/rounding.h"
#include "formulas/window/tables.h"
#include "platform/menu.h"

namespace velmora::formulas {

namespace ctl = formulaWindow_ctl;

namespace {

constexpr ui::Color kUnknownBox = ui::rgb(255, 255, 255);
constexpr ui::Color kUnknownDot = ui::rgb(0, 255, 0);
constexpr ui::Color kOtherBox = ui::rgb(230, 230, 230);
constexpr ui::Color kOtherDot = ui::rgb(125, 125, 125);
constexpr ui::Color kInputDot = ui::rgb(0, 125, 255);

QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int keyCode(const QString &key)
{
    return key.isEmpty() ? -1 : static_cast<int>(key.at(0).unicode());
}

float parseSingle(const QString &text)
{
    return static_cast<float>(parseVal(text.toStdString()));
}

// A row's text as a single; "--" and "INF" keep their meaning (see rowValue).
float rowSingle(const QString &text)
{
    return static_cast<float>(rowValue(text.toStdString()));
}

// Every key release sets the sweep captions' colour; a new palette for the
// colour a caption already has costs more than the keystroke's solve.
void setCaptionColour(ui::Label *label, ui::Color colour)
{
    const QPalette &p = label->palette();
    if (p.isBrushSet(QPalette::Active, QPalette::WindowText) && p.isBrushSet(QPalette::Inactive, QPalette::WindowText)
        && p.isBrushSet(QPalette::Disabled, QPalette::WindowText)
        && p.color(QPalette::Active, QPalette::WindowText) == colour.toQColor()
        && p.color(QPalette::Inactive, QPalette::WindowText) == colour.toQColor()
        && p.color(QPalette::Disabled, QPalette::WindowText) == colour.toQColor())
        return;
    label->SetTextColor(colour);
}

} // namespace

formulaWindow::formulaWindow() = default;

template <class C>
void formulaWindow::keep(const ui::Ctl<C> &h, QPointer<C> &slot)
{
    on(h, [&slot](C &c) { slot = &c; });
}

template <class C>
void formulaWindow::keep(const ui::Ctl<C> &h, std::array<QPointer<C>, 5> &kept)
{
    on(h, [&kept](C &c) {
        if (c.Index() >= 0 && c.Index() < 5)
            kept[static_cast<std::size_t>(c.Index())] = &c;
    });
}

class formulaWindow::SelectionHeld {
public:
    explicit SelectionHeld(formulaWindow &w) : w_(w), outer_(!w.selectionHeld_)
    {
        if (!outer_)
            return;
        w_.heldSection_ = w_.sectionList_ ? w_.sectionList_->ListIndex() : -1;
        w_.heldEquation_ = w_.equationList_ ? w_.equationList_->ListIndex() : -1;
        w_.selectionHeld_ = true;
    }
    ~SelectionHeld()
    {
        if (outer_)
            w_.selectionHeld_ = false;
    }
    SelectionHeld(const SelectionHeld &) = delete;
    SelectionHeld &operator=(const SelectionHeld &) = delete;

private:
    formulaWindow &w_;
    bool outer_;
};

// ---------------------------------------------------------------- settings

std::int64_t formulaWindow::roundingType() const
{
    return ui::program().roundingType();
}

void formulaWindow::setRoundingType(std::int64_t type)
{
    ui::program().setRoundingType(type);
}

std::int64_t formulaWindow::checkUpdates() const
{
    return ui::program().checkUpdates();
}

int formulaWindow::currentKey() const
{
    return equationKey(sectionIndex(), equationIndex());
}

// ---------------------------------------------------------------- wiring

void formulaWindow::Bind()
{
    keep(ctl::sectionList, sectionList_);
    keep(ctl::equationList, equationList_);
    keep(ctl::eqField, fields_);
    keep(ctl::eqOval, dots_);
    keep(ctl::eqRectangle, boxes_);
    keep(ctl::varText, varTexts_);
    keep(ctl::unitText, unitTexts_);
    keep(ctl::slideVarName, slideVarName_);
    keep(ctl::slideUnitName, slideUnitName_);
    keep(ctl::toText, toText_);
    keep(ctl::incText, incText_);
    keep(ctl::eqExpression, eqExpression_);
    keep(ctl::initalSliderVal, initalSliderVal_);
    keep(ctl::finalSliderVal, finalSliderVal_);
    keep(ctl::varSlider, varSlider_);
    keep(ctl::backOneButton, backOneButton_);
    keep(ctl::forwardOneButton, forwardOneButton_);

    bind(ctl::sectionList, &ui::ListBox::Change, &formulaWindow::sectionList_Change);
    bind(ctl::sectionList, &ui::ListBox::KeyDown, &formulaWindow::sectionList_KeyDown);
    bind(ctl::sectionList, &ui::ListBox::CellBackgroundPaint, &ui::stripedRowPaint);
    bind(ctl::sectionList, &ui::Control::Open, &formulaWindow::sectionList_Open);
    bind(ctl::equationList, &ui::ListBox::Change, &formulaWindow::equationList_Change);
    bind(ctl::equationList, &ui::ListBox::KeyDown, &formulaWindow::equationList_KeyDown);
    bind(ctl::equationList, &ui::ListBox::CellBackgroundPaint, &ui::stripedRowPaint);
    bind(ctl::equationList, &ui::Control::Open, &formulaWindow::equationList_Open);

    // The dot lies on its box and answers a press as the box does.
    for (ui::Ctl<ui::Shape> shape : {ctl::eqRectangle, ctl::eqOval})
        on(shape, [this](ui::Shape &c) {
            const int index = c.Index();
            onMousePress(c.widget(), [this, index](int, int) { return eqRectangle_MouseDown(index); });
        });
    // Presses on a row's label or unit, on the sweep captions and on the
    // picture's box change nothing and go on as usual.
    for (ui::Ctl<ui::Label> label : {ctl::varText, ctl::unitText, ctl::slideVarName, ctl::slideUnitName, ctl::incText})
        bind(label, &ui::Label::MouseDown, [](ui::Label &, int, int) { return false; });
    bind(ctl::eqField, &ui::TextField::TextChange, &formulaWindow::eqField_TextChange);
    bind(ctl::eqField, &ui::TextField::KeyDown, &formulaWindow::eqField_KeyDown);
    bind(ctl::eqField, &ui::TextField::MouseDown, &formulaWindow::eqField_MouseDown);
    bind(ctl::eqField, &ui::TextField::KeyUp, &formulaWindow::eqField_KeyUp);
    // Only the user's edits move the slider; the solver's and the slider's
    // own writes leave it alone.
    on(ctl::eqField, [this](ui::TextField &f) {
        QObject::connect(&f, &QLineEdit::textEdited, &f, [this, &f] { sliderFollowsTypedValue(f); });
    });

    bind(ctl::varSlider, &ui::Slider::ValueChanged, &formulaWindow::varSlider_ValueChanged);
    bind(ctl::forwardOneButton, &ui::PushButton::Action, &formulaWindow::forwardOneButton_Action);
    bind(ctl::backOneButton, &ui::PushButton::Action, &formulaWindow::backOneButton_Action);
    bind(ctl::initalSliderVal, &ui::TextField::TextChange, &formulaWindow::initalSliderVal_TextChange);
    bind(ctl::finalSliderVal, &ui::TextField::TextChange, &formulaWindow::initalSliderVal_TextChange);

    bind(ctl::formulaCanvas, &ui::Canvas::Paint, &formulaWindow::formulaCanvas_Paint);
    bind(ctl::abbreviationListbox, &ui::Control::Open, &formulaWindow::abbreviationListbox_Open);
    bind(ctl::abbreviationListbox, &ui::ListBox::CellBackgroundPaint, &formulaWindow::abbreviationListbox_CellBackgroundPaint);
    bind(ctl::abbreviationListbox, &ui::ListBox::Change, &formulaWindow::abbreviationListbox_Change);

    // The toolbar builds its items as it is made, before anything opens.
    on(ctl::FormulaToolbar1, [this](ui::Toolbar &bar) {
        for (const ToolbarItem &item : toolbarItems()) {
            if (item.flexibleSpace) {
                bar.AddFlexibleSpace();
                QAction *space = bar.actions().isEmpty() ? nullptr : bar.actions().back();
                if (space) {
                    space->setText(q(item.caption));
                    space->setObjectName(q(item.name));
                }
                continue;
            }
            const pictures::PictureSet set = pictures::imageSet(item.picture);
            QAction *action = bar.AddButton(q(item.caption), set ? set->icon : QIcon());
            if (action)
                action->setObjectName(q(item.name));
        }
        bar.Action = [this](ui::Toolbar &t, const QString &caption) { FormulaToolbar1_Action(t, caption); };
    });
}

void formulaWindow::AddMenuHandlers()
{
    addMenuHandler("SelectEquationField", [this](int index) { return _SelectEquationField_Action(index); });
    addMenuHandler("DeleteFields", std::function<bool()>([this] { return _DeleteFields_Action(); }));
    addMenuHandler("SelectIncrementSlider", std::function<bool()>([this] { return _SelectIncrementSlider_Action(); }));
    addMenuHandler("SelectDecrementSlider", std::function<bool()>([this] { return _SelectDecrementSlider_Action(); }));
    addMenuHandler("FileCloseWindow", std::function<bool()>([this] {
                       Close();
                       return true;
                   }));
}

// ---------------------------------------------------------------- opening

void formulaWindow::Event_Open()
{
    SetWidth(1200);
    SetMinWidth(1200);
    if (ui::program().launchDone == 0)
        OpenMethod();
    memory_.resetForOpen();
    // The section list already shows its first row; the first equation must
    // still be rebuilt from the state just reset, so its handler runs here.
    if (get(ctl::sectionList)->ListIndex() == 0)
        sectionList_Change(*get(ctl::sectionList));
    else
        get(ctl::sectionList)->SetListIndex(0);
    get(ctl::equationList)->SetListIndex(0);
    launchComplete_ = 1;
    ui::program().launchDone = 1;
}

void formulaWindow::OpenMethod()
{
    // The folder, the preferences file (read, or created with the tour) and
    // the launch-time update check, which answers later in the background.
    ui::program().runFirstOpenSetup();
}

void formulaWindow::Event_Activate()
{
    get(ctl::blueRectangle)->SetFillColor(ui::rgb(0, 64, 141));
    get(ctl::blueRectangle2)->SetFillColor(ui::rgb(30, 103, 234));
    get(ctl::blueRectangle1)->SetFillColor(ui::rgb(56, 149, 233));
}

void formulaWindow::Event_Deactivate()
{
    get(ctl::blueRectangle)->SetFillColor(ui::rgb(55, 55, 55));
    get(ctl::blueRectangle2)->SetFillColor(ui::rgb(97, 97, 97));
    get(ctl::blueRectangle1)->SetFillColor(ui::rgb(135, 135, 135));
}

void formulaWindow::resizedMethod()
{
    struct Bound {
        ui::Control *control;
        Geometry ResizeTargets::*member;
    };
    const Bound bound[] = {
        {get(ctl::sectionList), &ResizeTargets::sectionList},
        {get(ctl::equationList), &ResizeTargets::equationList},
        {get(ctl::blueRectangle), &ResizeTargets::blueRectangle},
        {get(ctl::descriptionRectangle), &ResizeTargets::descriptionRectangle},
        {get(ctl::descriptionRectangleSquare), &ResizeTargets::descriptionRectangleSquare},
        {get(ctl::RoundRectangle1), &ResizeTargets::RoundRectangle1},
        {get(ctl::descriptionText), &ResizeTargets::descriptionText},
        {get(ctl::abbreviationListbox), &ResizeTargets::abbreviationListbox},
        {get(ctl::sliderRoundRec), &ResizeTargets::sliderRoundRec},
        {get(ctl::varSlider), &ResizeTargets::varSlider},
        {get(ctl::forwardOneButton), &ResizeTargets::forwardOneButton},
        {get(ctl::formularect), &ResizeTargets::formularect},
        {get(ctl::formulaCanvas), &ResizeTargets::formulaCanvas},
    };
    ResizeTargets t;
    for (const Bound &b : bound) {
        if (!b.control)
            return; // still being built
        t.*b.member = Geometry{b.control->Left(), b.control->Top(), b.control->Width(), b.control->Height()};
    }
    velmora::formulas::resizedMethod(t, Width(), Height());
    for (const Bound &b : bound) {
        const Geometry &g = t.*b.member;
        if (b.control->Width() != g.width)
            b.control->SetWidth(g.width);
        if (b.control->Height() != g.height)
            b.control->SetHeight(g.height);
        if (b.control->Left() != g.left)
            b.control->SetLeft(g.left);
        if (b.control->Top() != g.top)
            b.control->SetTop(g.top);
    }
}

// ---------------------------------------------------------------- lists

void formulaWindow::sectionList_Open(ui::Control &)
{
    ui::ListBox *list = get(ctl::sectionList);
    list->SetSelectionRequired(true);
    for (std::string_view name : sectionNames())
        list->AddRow(q(name));
    list->SetListIndex(0);
}

void formulaWindow::sectionList_Change(ui::ListBox &list)
{
    const int s = list.ListIndex();
    if (s < 0 || s >= kSectionCount)
        return;
    ui::ListBox *equations = get(ctl::equationList);
    equations->DeleteAllRows();
    for (std::string_view name : equationNames(s))
        equations->AddRow(q(name));
    equations->SetListIndex(0);
}

namespace {
// Up and Down move the selection of a list one row, stopping at its ends.
void moveSelection(ui::ListBox &list, int code)
{
    const int row = list.ListIndex() + (code == 30 ? -1 : 1);
    if (row >= 0 && row < list.ListCount())
        list.SetListIndex(row);
}
} // namespace

bool formulaWindow::sectionList_KeyDown(ui::ListBox &list, const QString &key)
{
    switch (keyCode(key)) {
    case 29:
        get(ctl::equationList)->SetListIndex(0);
        get(ctl::equationList)->SetFocus();
        break;
    case 30:
    case 31:
        moveSelection(list, keyCode(key));
        break;
    default:
        break;
    }
    return true;
}

void formulaWindow::equationList_Open(ui::Control &)
{
    get(ctl::equationList)->SetSelectionRequired(true);
    get(ctl::equationList)->SetListIndex(0);
}

void formulaWindow::equationList_Change(ui::ListBox &)
{
    const int key = currentKey();
    // Without a selected section there is no equation to restore.
    if (!SolverMemory::keyInRange(key))
        return;
    for (int i = 0; i < 5; ++i)
        get(ctl::eqField, i)->SetText(q(restoredText(memory_.field(i, key))));
    changeEventFlag_ = 1;
    redirector();
    changeEventFlag_ = 0;
    get(ctl::formulaCanvas)->Refresh(true);
    setSweepEnabled(false);
    get(ctl::slideVarName)->SetText("--");
    get(ctl::slideUnitName)->SetText("--");
}

bool formulaWindow::equationList_KeyDown(ui::ListBox &list, const QString &key)
{
    switch (keyCode(key)) {
    case 28:
        get(ctl::sectionList)->SetFocus();
        break;
    case 29:
        get(ctl::eqField, 0)->SetFocus();
        break;
    case 30:
    case 31:
        moveSelection(list, keyCode(key));
        break;
    default:
        break;
    }
    return true;
}

// ---------------------------------------------------------------- dispatch and rows

void formulaWindow::redirector()
{
    runCatalogueRoutine(sectionAt(sectionIndex()), *this);
}

void formulaWindow::fieldNum(std::int64_t n)
{
    for (int i = 0; i < 5; ++i) {
        const bool shown = i < n;
        get(ctl::eqField, i)->SetVisible(shown);
        get(ctl::unitText, i)->SetVisible(shown);
        get(ctl::eqRectangle, i)->SetVisible(shown);
        get(ctl::eqOval, i)->SetVisible(shown);
        get(ctl::varText, i)->SetVisible(shown);
        if (ui::MenuItem *item = ui::menuItem("SelectEquationField", i))
            item->SetVisible(shown);
    }
    // Only called while an equation row is selected: no -1 to read as 0.
    const int key = sectionIndex() * 10 + equationIndex();
    if (memory_.selection(key) == -1)
        memory_.setSelection(key, n);
    for (int j = 0; j < 5; ++j) {
        const bool unknown = j == memory_.selection(key) - 1;
        setBox(j, unknown ? kUnknownBox : kOtherBox);
        setDot(j, unknown ? kUnknownDot : kOtherDot);
    }
}

void formulaWindow::roundingMethod(float value)
{
    const int key = currentKey();
    if (memory_.selection(key) < 0)
        return;
    const std::optional<std::string> text = roundingText(value, roundingType());
    if (!text)
        return;
    // An unknown of 0 (before the opening has chosen any) names no row.
    const std::int64_t row = memory_.selection(key);
    if (row < 1 || row > 5)
        return;
    field(static_cast<int>(row - 1))->SetText(q(*text));
}

void formulaWindow::fieldInputMethod()
{
    const int key = currentKey();
    const std::int64_t r = fieldInputSelection_;
    if (r >= 0 && r < 5) {
        slideVarName_->SetText(varTexts_[static_cast<std::size_t>(r)]->Text());
        slideUnitName_->SetText(unitTexts_[static_cast<std::size_t>(r)]->Text());
    }
    const bool input = memory_.selection(key) != r + 1;
    const ui::Color colour = input ? ui::rgb(0, 0, 0) : ui::rgb(130, 130, 130);
    for (ui::Label *l : {slideVarName_.data(), toText_.data(), slideUnitName_.data(), incText_.data()})
        setCaptionColour(l, colour);
    setSweepEnabled(input);
    incText_->SetEnabled(input);
    if (!input) {
        slideVarName_->SetText("--");
        slideUnitName_->SetText("--");
    }
}

void formulaWindow::setSweepEnabled(bool enabled)
{
    initalSliderVal_->SetEnabled(enabled);
    finalSliderVal_->SetEnabled(enabled);
    varSlider_->SetEnabled(enabled);
    backOneButton_->SetEnabled(enabled);
    forwardOneButton_->SetEnabled(enabled);
}

void formulaWindow::setDot(int row, ui::Color c)
{
    if (ui::Shape *s = row >= 0 && row < 5 ? dots_[static_cast<std::size_t>(row)].data() : nullptr)
        s->SetFillColor(c);
}

void formulaWindow::setBox(int row, ui::Color c)
{
    if (ui::Shape *s = row >= 0 && row < 5 ? boxes_[static_cast<std::size_t>(row)].data() : nullptr)
        s->SetFillColor(c);
}

void formulaWindow::chooseUnknown(int index)
{
    const int key = currentKey();
    // Without a selected section there is no equation to give an unknown.
    if (index < 0 || index > 4 || !SolverMemory::keyInRange(key))
        return;
    for (int r = 0; r < 5; ++r) {
        setBox(r, r == index ? kUnknownBox : kOtherBox);
        setDot(r, r == index ? kUnknownDot : kOtherDot);
    }
    memory_.setSelection(key, index + 1);
    setDot(static_cast<int>(fieldInputSelection_), kInputDot);
    setDot(static_cast<int>(memory_.selection(key) - 1), kUnknownDot);
}

bool formulaWindow::eqRectangle_MouseDown(int index)
{
    chooseUnknown(index);
    return false;
}

void formulaWindow::eqField_TextChange(ui::TextField &f)
{
    const SelectionHeld held(*this);
    // A result shown as "--" is remembered as no number, and "INF" as the
    // infinity: restored, they show as they were shown. Every other text is
    // remembered with all its digits, which the restored text keeps.
    memory_.setField(f.Index(), currentKey(), rowValue(f.Text().toStdString()));
    redirector();
}

bool formulaWindow::eqField_KeyDown(ui::TextField &f, const QString &key)
{
    const int i = f.Index();
    switch (keyCode(key)) {
    case 13:
    case 3:
    case 31:
        if (i < 4 && get(ctl::eqField, i + 1)->Visible()) {
            get(ctl::eqField, i + 1)->SetFocus();
            f.SelectAll();
            return true;
        }
        return false;
    case 30:
        if (i > 0) {
            get(ctl::eqField, i - 1)->SetFocus();
            f.SelectAll();
            return true;
        }
        return false;
    case 28:
        get(ctl::equationList)->SetFocus();
        return true;
    default:
        return false;
    }
}

bool formulaWindow::eqField_MouseDown(ui::TextField &f, int, int)
{
    const SelectionHeld held(*this);
    fieldInputSelection_ = f.Index();
    fieldInputMethod();
    const std::int64_t unknown = memory_.selection(currentKey());
    for (int r = 0; r < 5; ++r) {
        if (r == unknown - 1)
            setDot(r, kUnknownDot);
        else if (r == fieldInputSelection_)
            setDot(r, kInputDot);
        else
            setDot(r, kOtherDot);
    }
    return false;
}

void formulaWindow::eqField_KeyUp(ui::TextField &f, const QString &)
{
    const SelectionHeld held(*this);
    const int i = f.Index();
    fieldInputSelection_ = i;
    fieldInputMethod();
    const std::int64_t unknown = memory_.selection(currentKey());
    for (int r = 0; r < 5; ++r)
        if (r != i)
            setDot(r, kOtherDot);
    setDot(static_cast<int>(fieldInputSelection_), kInputDot);
    setDot(static_cast<int>(unknown - 1), kUnknownDot);
}

// ---------------------------------------------------------------- sweep

void formulaWindow::varSlider_ValueChanged(ui::Slider &s)
{
    if (sliderFollowingTyping_)
        return;
    const float a = parseSingle(initalSliderVal_->Text());
    const float b = parseSingle(finalSliderVal_->Text());
    if (ui::TextField *target = field(static_cast<int>(fieldInputSelection_)))
        target->SetText(q(sweepText(sweepValue(a, b, s.Value()))));
}

void formulaWindow::sliderFollowsTypedValue(ui::TextField &f)
{
    const SelectionHeld held(*this);
    // The unknown's field is the solver's to write, and the sweep never drives it.
    if (memory_.selection(currentKey()) == f.Index() + 1)
        return;
    const float a = parseSingle(initalSliderVal_->Text());
    const float b = parseSingle(finalSliderVal_->Text());
    // "--" or "INF" pasted into a row names no step: the slider stays.
    const std::optional<int> position = sweepPositionNearest(a, b, rowSingle(f.Text()));
    if (!position)
        return;
    sliderFollowingTyping_ = true;
    varSlider_->SetValue(*position);
    sliderFollowingTyping_ = false;
}

void formulaWindow::forwardOneButton_Action(ui::PushButton &)
{
    get(ctl::varSlider)->SetValue(get(ctl::varSlider)->Value() + 1);
}

void formulaWindow::backOneButton_Action(ui::PushButton &)
{
    get(ctl::varSlider)->SetValue(get(ctl::varSlider)->Value() - 1);
}

void formulaWindow::initalSliderVal_TextChange(ui::TextField &)
{
    const float a = parseSingle(get(ctl::initalSliderVal)->Text());
    const float b = parseSingle(get(ctl::finalSliderVal)->Text());
    get(ctl::incText)->SetText(q(stepCaption(a, b)));
}

// ---------------------------------------------------------------- picture and abbreviations

void formulaWindow::formulaCanvas_Paint(ui::Canvas &, Graphics &g)
{
    if (!formulaGraphicName_ || formulaGraphicName_->isNull())
        return;
    const QImage &image = *formulaGraphicName_;
    g.DrawPicture(image, 0, 0, g.Width(), g.Height(), 0, 0, image.width(), image.height());
}

void formulaWindow::abbreviationListbox_Open(ui::Control &)
{
    ui::ListBox *list = get(ctl::abbreviationListbox);
    list->SetHeading(0, "Abbreviation");
    list->SetHeading(1, "Meaning");
    list->SetColumnAlignment(0, ui::Align::Center);
    for (int i = 0; i < 5; ++i)
        list->AddRow(QStringList{QString(), QString()});
}

bool formulaWindow::abbreviationListbox_CellBackgroundPaint(ui::ListBox &, Graphics &g, int row, int column)
{
    const bool shaded = column == 1 && row % 2 == 0;
    g.ForeColor = shaded ? QColor(240, 240, 240) : QColor(255, 255, 255);
    g.FillRect(0, 0, g.Width(), g.Height());
    return false;
}

void formulaWindow::abbreviationListbox_Change(ui::ListBox &list)
{
    list.SetListIndex(-1);
}

// ---------------------------------------------------------------- toolbar and menus

void formulaWindow::FormulaToolbar1_Action(ui::Toolbar &, const QString &caption)
{
    const ToolbarItem *item = toolbarItemForCaption(caption.toStdString());
    if (!item)
        return;
    ui::openWindow(std::string(item->window), item->makeVisibleOnly ? ui::OpenMode::Visible : ui::OpenMode::Show);
}

bool formulaWindow::_SelectEquationField_Action(int index)
{
    chooseUnknown(index);
    return false;
}

bool formulaWindow::_DeleteFields_Action()
{
    for (int i = 0; i < 5; ++i)
        get(ctl::eqField, i)->SetText("0");
    return true;
}

bool formulaWindow::_SelectIncrementSlider_Action()
{
    get(ctl::forwardOneButton)->Push();
    return true;
}

bool formulaWindow::_SelectDecrementSlider_Action()
{
    get(ctl::backOneButton)->Push();
    return true;
}

// ---------------------------------------------------------------- FrameHost

int formulaWindow::sectionIndex() const
{
    if (selectionHeld_)
        return heldSection_;
    return sectionList_ ? sectionList_->ListIndex() : -1;
}

int formulaWindow::equationIndex() const
{
    if (selectionHeld_)
        return heldEquation_;
    return equationList_ ? equationList_->ListIndex() : -1;
}

std::string formulaWindow::fieldText(int row) const
{
    const ui::TextField *f = field(row);
    return f ? f->Text().toStdString() : std::string();
}

void formulaWindow::setFieldText(int row, std::string_view text)
{
    if (ui::TextField *f = field(row))
        f->SetText(q(text));
}

void formulaWindow::setFormulaPicture(std::string_view name)
{
    formulaGraphicName_ = pictures::picture(name);
}

void formulaWindow::setTitle(std::string_view text)
{
    get(ctl::formulaName)->SetText(q(text));
}

std::string formulaWindow::title() const
{
    return get(ctl::formulaName)->Text().toStdString();
}

void formulaWindow::setTitleShadow(std::string_view text)
{
    get(ctl::formulaNameDropShadow)->SetText(q(text));
}

void formulaWindow::setDescription(std::string_view text)
{
    get(ctl::descriptionText)->SetText(q(text));
}

void formulaWindow::setVarText(int row, std::string_view text)
{
    if (ui::Label *l = row >= 0 && row < 5 ? varTexts_[static_cast<std::size_t>(row)].data() : nullptr)
        l->SetText(q(text));
}

void formulaWindow::setUnitText(int row, std::string_view text)
{
    if (ui::Label *l = row >= 0 && row < 5 ? unitTexts_[static_cast<std::size_t>(row)].data() : nullptr)
        l->SetText(q(text));
}

void formulaWindow::setAbbreviationCell(int row, int column, std::string_view text)
{
    get(ctl::abbreviationListbox)->SetCell(row, column, q(text));
}

void formulaWindow::setEquationExpression(std::string_view text)
{
    eqExpression_->SetText(q(text));
}

// ---------------------------------------------------------------- registration

namespace {
// The pictures the window shows as it opens: its toolbar's and the first
// equation's. They are read on a thread of their own while the window's
// fonts and controls are made, and taken when the toolbar and the catalogue
// routine ask for them.
void readOpeningPicturesAhead()
{
    std::vector<std::string_view> names;
    for (const ToolbarItem &item : toolbarItems())
        if (!item.picture.empty())
            names.push_back(item.picture);
    if (const Section *first = sectionAt(0))
        if (const Equation *e = equationAt(*first, 0); e && !e->picture.empty())
            names.push_back(e->picture);
    pictures::readAhead(names);
}
} // namespace

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    ui::registerWindow(
        names::formulaWindow,
        [] {
            readOpeningPicturesAhead();
            ui::implicit<formulaWindow>().Show();
        },
        [] { ui::implicit<formulaWindow>().SetVisible(true); });
}

} // namespace velmora::formulas
