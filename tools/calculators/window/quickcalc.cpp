#include "tools/calculators/window/quickcalc.h"

#include "platform/keys.h"
#include "platform/numtext.h"

#include <QPushButton>
#include <QValidator>

namespace velmora::calculators {

namespace ctl = quickcalc_ctl;

namespace {

// Whether the display's typing limit takes the text; before its first change
// the display has none and takes anything.
bool withinLimit(const ui::TextField &f, QString text)
{
    const QValidator *v = f.validator();
    int pos = 0;
    return !v || v->validate(text, pos) != QValidator::Invalid;
}

// An operand in the point form the display takes and the results are
// written in, whatever the machine's locale.
double operandParse(std::string_view text)
{
    return CDbl(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

struct FunctionButton {
    ui::Ctl<ui::PushButton> button;
    CalcFunction function;
};
constexpr FunctionButton kFunctionButtons[] = {
    {ctl::PushButton8, CalcFunction::Reciprocal}, {ctl::PushButton9, CalcFunction::Square},
    {ctl::PushButton10, CalcFunction::Cube},      {ctl::PushButton11, CalcFunction::TenPower},
    {ctl::PushButton15, CalcFunction::SquareRoot}, {ctl::PushButton16, CalcFunction::CubeRoot},
    {ctl::PushButton17, CalcFunction::Log},       {ctl::PushButton33, CalcFunction::Ln},
    {ctl::PushButton34, CalcFunction::Cos},       {ctl::PushButton35, CalcFunction::Sin},
    {ctl::PushButton18, CalcFunction::Tan},       {ctl::PushButton36, CalcFunction::ExpPower},
    {ctl::PushButton37, CalcFunction::Acos},      {ctl::PushButton38, CalcFunction::Asin},
    {ctl::PushButton19, CalcFunction::Atan},
};

struct ConstantButton {
    ui::Ctl<ui::PushButton> button;
    CalcConstant constant;
};
constexpr ConstantButton kConstantButtons[] = {
    {ctl::PushButton20, CalcConstant::pi}, {ctl::PushButton40, CalcConstant::g}, {ctl::PushButton41, CalcConstant::G},
    {ctl::PushButton39, CalcConstant::k},  {ctl::PushButton42, CalcConstant::e},
};

struct MemoryButton {
    ui::Ctl<ui::PushButton> button;
    MemoryKey key;
};
constexpr MemoryButton kMemoryButtons[] = {
    {ctl::PushButton21, MemoryKey::Clear},
    {ctl::PushButton22, MemoryKey::Recall},
    {ctl::PushButton23, MemoryKey::Store},
    {ctl::PushButton12, MemoryKey::Add},
};

constexpr ui::Row key(ui::Ctl<ui::PushButton> h, int left, int top, const char *caption, bool focus = false)
{
    const ui::Row r = ui::Row{h, left, top, 70, 36}.Text(caption).Size(24);
    return focus ? r : r.NoTabStop();
}

constexpr ui::Row kRows[] = {
    ui::Row{ctl::Rectangle1, 1, 0, 275, 81}.Fill(ui::rgb(212, 241, 210)).BorderWidth(0),
    ui::Row{ctl::uppertext, 15, 7, 249, 20}.Text("0+0 =").Size(15).TextColor(ui::rgb(0, 0, 0)).Parent(ctl::Rectangle1),
    ui::Row{ctl::maindisplay, 12, 35, 252, 34}
        .Size(24)
        .TextColor(ui::rgb(47, 94, 58))
        .Fill(ui::rgb(216, 234, 221))
        .Parent(ctl::Rectangle1),
    key(ctl::PushButton3, 0, 80, "+"),
    key(ctl::PushButton4, 69, 80, "-", true),
    key(ctl::PushButton5, 138, 80, "x", true),
    key(ctl::PushButton6, 206, 80, "/", true),
    ui::Row{ctl::Rectangle2, -1, 115, 275, 5}.Fill(ui::rgb(230, 230, 230)).BorderWidth(0),
    key(ctl::PushButton21, 0, 118, "MC"),
    key(ctl::PushButton22, 69, 118, "MR"),
    key(ctl::PushButton23, 138, 118, "MS"),
    key(ctl::PushButton12, 206, 118, "M+"),
    ui::Row{ctl::Rectangle3, 0, 153, 275, 5}.Fill(ui::rgb(230, 230, 230)).BorderWidth(0),
    key(ctl::PushButton8, 0, 157, "1/x"),
    key(ctl::PushButton9, 69, 157, "x\u00B2"),
    key(ctl::PushButton10, 138, 157, "x\u00B3"),
    key(ctl::PushButton11, 206, 157, "10\u02E3"),
    key(ctl::PushButton15, 0, 189, "\u00B2\u221A"),
    key(ctl::PushButton16, 69, 189, "\u00B3\u221A"),
    key(ctl::PushButton17, 138, 189, "log"),
    key(ctl::PushButton33, 206, 189, "ln"),
    key(ctl::PushButton34, 0, 222, "cos"),
    key(ctl::PushButton35, 69, 222, "sin"),
    key(ctl::PushButton18, 138, 222, "tan"),
    key(ctl::PushButton36, 206, 222, "e\u02E3"),
    key(ctl::PushButton37, 0, 255, "acos"),
    key(ctl::PushButton38, 69, 255, "asin"),
    key(ctl::PushButton19, 137, 255, "atan"),
    key(ctl::PushButton20, 206, 255, "\u03C0"),
    key(ctl::PushButton40, 0, 288, "g"),
    key(ctl::PushButton41, 69, 288, "G"),
    key(ctl::PushButton39, 138, 288, "k"),
    key(ctl::PushButton42, 206, 288, "e"),
    ui::Row{ctl::PushButton7, 14, 337, 118, 20}.Text("Clear Display").Size(12),
    ui::Row{ctl::PushButton1, 145, 336, 118, 21}.Text("Equals").Size(12).Default(),
};

} // namespace

ui::WindowProps quickcalc::Properties() const
{
    return ui::WindowProps{}
        .Title("QuickCalc")
        .Size(275, 374)
        .MinSize(200, 300)
        .MaxSize(300, 500)
        .Resizeable(false)
        .Type(ui::Frame::Floating)
        .Buttons(true, false, false);
}

std::span<const ui::Row> quickcalc::Layout() const { return kRows; }

void quickcalc::Bind()
{
    bind(ctl::PushButton3, &ui::PushButton::Action, [this](ui::PushButton &) { operatorKey(CalcOp::Add); });
    bind(ctl::PushButton4, &ui::PushButton::Action, [this](ui::PushButton &) { operatorKey(CalcOp::Subtract); });
    bind(ctl::PushButton5, &ui::PushButton::Action, [this](ui::PushButton &) { operatorKey(CalcOp::Multiply); });
    bind(ctl::PushButton6, &ui::PushButton::Action, [this](ui::PushButton &) { operatorKey(CalcOp::Divide); });
    bind(ctl::PushButton1, &ui::PushButton::Action, [this](ui::PushButton &) { equalsKey(); });
    bind(ctl::PushButton7, &ui::PushButton::Action, [this](ui::PushButton &) { clearKey(); });
    for (const FunctionButton &b : kFunctionButtons) {
        const CalcFunction f = b.function;
        bind(b.button, &ui::PushButton::Action, [this, f](ui::PushButton &) { functionKeyPressed(f); });
    }
    for (const ConstantButton &b : kConstantButtons) {
        const CalcConstant c = b.constant;
        bind(b.button, &ui::PushButton::Action, [this, c](ui::PushButton &) { constantKeyPressed(c); });
    }
    for (const MemoryButton &b : kMemoryButtons) {
        const MemoryKey k = b.key;
        bind(b.button, &ui::PushButton::Action, [this, k](ui::PushButton &) { memoryKeyPressed(k); });
    }
    bind(ctl::maindisplay, &ui::TextField::KeyDown, &quickcalc::maindisplay_KeyDown);
    bind(ctl::maindisplay, &ui::TextField::TextChange, &quickcalc::maindisplay_TextChange);
}

void quickcalc::AddMenuHandlers()
{
    // Close Window only hides the calculator: its registers wait for the next opening.
    addMenuHandler(QStringLiteral("FileCloseWindow"), [this] {
        SetVisible(false);
        return false;
    });
}

void quickcalc::Event_Open()
{
    // As on a desktop calculator, a key clicked leaves the keyboard focus in
    // the display, so the digits typed next go there; the keys that are Tab
    // stops stay Tab stops.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setFocusPolicy(b->focusPolicy() == Qt::ClickFocus ? Qt::NoFocus : Qt::TabFocus);
    if (auto *d = get(ctl::maindisplay))
        d->SetFocus();
}

void quickcalc::keepTypingInDisplay()
{
    // A key reached with Tab and pressed with the space bar hands the focus
    // back as well.
    auto *d = get(ctl::maindisplay);
    QWidget *f = focusWidget();
    if (d && f != d && dynamic_cast<ui::PushButton *>(f))
        d->SetFocus();
}

void quickcalc::Event_Activate()
{
    if (auto *d = get(ctl::maindisplay))
        d->SetFocus();
}

void quickcalc::pull()
{
    m_regs.display = get(ctl::maindisplay)->Text().toStdString();
    m_regs.upper = get(ctl::uppertext)->Text().toStdString();
}

void quickcalc::push()
{
    get(ctl::uppertext)->SetText(QString::fromStdString(m_regs.upper));
    writeDisplay(QString::fromStdString(m_regs.display));
}

void quickcalc::writeDisplay(const QString &text)
{
    m_writing = true;
    auto *d = get(ctl::maindisplay);
    d->SetText(text);
    // A text written by code gets its caret at the start, so that a long one
    // shows its start. Digits typed after a key's result go on from its end,
    // though, as after digits typed by hand: a result that typing can extend
    // always fits the display whole. A result beyond the typing limit keeps
    // its start in view, and typing starts a new number there.
    if (withinLimit(*d, text))
        d->SetSelection(int(text.size()), 0);
    m_writing = false;
}

void quickcalc::operatorKey(CalcOp op)
{
    pull();
    operatorPress(m_regs, op, operandParse);
    push();
    keepTypingInDisplay();
}

void quickcalc::equalsKey()
{
    pull();
    equals(m_regs, operandParse);
    push();
    keepTypingInDisplay();
}

void quickcalc::clearKey()
{
    pull();
    clearDisplay(m_regs);
    push();
    keepTypingInDisplay();
}

void quickcalc::functionKeyPressed(CalcFunction f)
{
    const KeyResult k = functionKey(f, get(ctl::maindisplay)->Text().toStdString());
    get(ctl::uppertext)->SetText(QString::fromStdString(k.upper));
    writeDisplay(QString::fromStdString(k.display));
    keepTypingInDisplay();
}

void quickcalc::constantKeyPressed(CalcConstant c)
{
    const KeyResult k = constantKey(c);
    get(ctl::uppertext)->SetText(QString::fromStdString(k.upper));
    writeDisplay(QString::fromStdString(k.display));
    keepTypingInDisplay();
}

void quickcalc::memoryKeyPressed(MemoryKey key)
{
    const KeyResult k = memoryKey(key, get(ctl::maindisplay)->Text().toStdString(), m_memory);
    get(ctl::uppertext)->SetText(QString::fromStdString(k.upper));
    writeDisplay(QString::fromStdString(k.display));
    keepTypingInDisplay();
}

bool quickcalc::maindisplay_KeyDown(ui::TextField &, const QString &)
{
    // The keypad's operator keys work as the on-screen ones; its Clear
    // forgets the pending operator. Other keys go to the display.
    struct Pad {
        int code;
        CalcOp op;
    };
    static constexpr Pad pads[] = {
        {69, CalcOp::Add}, {78, CalcOp::Subtract}, {75, CalcOp::Divide}, {67, CalcOp::Multiply}};
    for (const Pad &p : pads) {
        if (ui::AsyncKeyDown(p.code)) {
            operatorKey(p.op);
            return true;
        }
    }
    if (ui::AsyncKeyDown(71)) {
        pull();
        keypadClear(m_regs);
        push();
    }
    return false;
}

void quickcalc::maindisplay_TextChange(ui::TextField &f)
{
    // The mask limits what is typed; results the keys write stay as written.
    if (!m_writing)
        holdTypingLimit(f);
    // One leading minus sign, nine whole digits, the point and four decimals.
    f.SetMask(QStringLiteral("-999999999.####"));
    m_shown = f.Text();
}

void quickcalc::holdTypingLimit(ui::TextField &f)
{
    // The mask alone stops holding once a result it would refuse (a long
    // number, an exponent, INF or NaN) stands in the display: any edit of
    // that text passes, so a paste could glue digits to "-INF" far past the
    // limit. Deleting still edits such a result; typing after it starts a new
    // number, as on a desktop calculator. Whatever would break the limit is
    // refused, as it is in any number.
    const QString before = m_shown;
    const QString now = f.Text();
    if (withinLimit(f, before) || withinLimit(f, now))
        return;
    const ui::EditedSpan span = ui::editedSpan(before, now);
    const QString typed = span.inserted(now);
    if (typed.isEmpty())
        return;
    const bool fresh = withinLimit(f, typed);
    writeDisplay(fresh ? typed : before);
    f.SetSelection(fresh ? int(typed.size()) : int(span.head), 0);
}

} // namespace velmora::calculators
