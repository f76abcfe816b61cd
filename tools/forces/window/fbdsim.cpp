#include "tools/forces/window/fbdsim.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "pictures/pictures.h"
#include "platform/desktop.h"
#include "platform/numtext.h"
#include "tools/forces/engine/diagram.h"
#include "tools/forces/engine/solution.h"

#include <QString>

namespace velmora::forces {

namespace ctl = fbdsim_ctl;

namespace {
QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Draws the engine's picture operations; a picture that cannot be loaded
// draws nothing.
void drawOps(Graphics &g, const std::vector<PictureOp> &ops)
{
    for (const PictureOp &op : ops) {
        const pictures::Picture pic = pictures::picture(op.picture);
        if (pic && !pic->isNull())
            g.DrawPicture(*pic, op.x, op.y, op.width, op.height, 0, 0, pic->width(), pic->height());
    }
}

void setBackdrop(ui::Control &c, std::string_view name)
{
    const pictures::Picture pic = pictures::picture(name);
    if (pic && !pic->isNull())
        static_cast<ui::Canvas &>(c).SetBackdrop(std::make_shared<Picture>(*pic));
}
} // namespace

void fbdsim::Bind()
{
    // Backdrops first, as the layout sets them before the other properties.
    on(QLatin1String(ctl::diagramBackdrop.name), [](ui::Control &c) { setBackdrop(c, "fbd_testImage"); });
    bind(ctl::diagramBackdrop, &ui::Canvas::Paint, &fbdsim::diagramBackdrop_Paint);

    // The two help icons share every handler but the click's text.
    for (const auto &icon : {ctl::Canvas3, ctl::Canvas4}) {
        on(QLatin1String(icon.name), [this](ui::Control &c) {
            setBackdrop(c, "battery_tall_backwards_clicked");
            c.Open = [this](ui::Control &cc) { Canvas3_Open(cc); };
        });
        bind(icon, &ui::Canvas::Paint, &fbdsim::Canvas3_Paint);
        bind(icon, &ui::Canvas::MouseExit, &fbdsim::Canvas3_MouseExit);
        bind(icon, &ui::Canvas::MouseEnter, &fbdsim::Canvas3_MouseEnter);
    }
    bind(ctl::Canvas3, &ui::Canvas::MouseDown, &fbdsim::Canvas3_MouseDown);
    bind(ctl::Canvas4, &ui::Canvas::MouseDown, &fbdsim::Canvas4_MouseDown);

    // Mass one's equation lines hide the diagram behind them.
    for (const auto &label : {ctl::m1fx, ctl::m1fy})
        on(QLatin1String(label.name), [](ui::Control &c) { static_cast<ui::Label &>(c).SetTransparent(false); });

    bind(ctl::RangeSlider, &ui::Slider::ValueChanged, &fbdsim::RangeSlider_ValueChanged);
    bind(ctl::startField, &ui::TextField::TextChange, &fbdsim::startField_TextChange);
    bind(ctl::EndField, &ui::TextField::TextChange, &fbdsim::EndField_TextChange);

    // The toolbar makes its buttons as it is created.
    on(QLatin1String(ctl::fbdToolbar1.name), [this](ui::Control &c) {
        auto &bar = static_cast<ui::Toolbar &>(c);
        for (const ToolItem &item : toolItems()) {
            if (item.flexibleSpace) {
                bar.AddFlexibleSpace();
                continue;
            }
            const pictures::PictureSet set = pictures::imageSet(item.iconSet);
            if (QAction *a = bar.AddButton(q(item.caption), set ? set->icon : QIcon()))
                a->setObjectName(q(item.property));
        }
    });
    bind(ctl::fbdToolbar1, &ui::Toolbar::Action, &fbdsim::fbdToolbar1_Action);

    bind(ctl::field, &ui::TextField::TextChange, &fbdsim::field_TextChange);
    bind(ctl::field, &ui::TextField::MouseDown, &fbdsim::field_MouseDown);
    on(QLatin1String(ctl::field.name), [this](ui::Control &c) { c.Open = [this](ui::Control &cc) { field_Open(cc); }; });
    bind(ctl::field, &ui::TextField::GotFocus, &fbdsim::field_GotFocus);

    bind(ctl::frictionCheckbox, &ui::CheckBox::Action, &fbdsim::frictionCheckbox_Action);
}

void fbdsim::AddMenuHandlers()
{
    addMenuHandler("FileCloseWindow", std::function<bool()>([this] { return _FileCloseWindow_Action(); }));
    addMenuHandler("SelectIncrementSlider", std::function<bool()>([this] { return _SelectIncrementSlider_Action(); }));
    addMenuHandler("SelectDecrementSlider", std::function<bool()>([this] { return _SelectDecrementSlider_Action(); }));
}

// ---------------------------------------------------------------- opening

void fbdsim::Event_Open()
{
    BlockAMethod();
    get(ctl::subCalcText1)->SetText(QString());
    get(ctl::subCalcText2)->SetText(QString());
    get(ctl::subCalcText3)->SetText(QString());
    // Each write stores the row again and solves.
    for (int row = 0; row < 7; ++row)
        get(ctl::field, row)->SetText(q(fieldArray.text(static_cast<int>(forceSelection), row)));
    showEquationLines();
}

bool fbdsim::_FileCloseWindow_Action()
{
    Close();
    return true;
}

// ---------------------------------------------------------------- scenarios

void fbdsim::BlockAMethod()
{
    setUp(*scenarioFor(1));
}

void fbdsim::setUp(const Scenario &s)
{
    get(ctl::NameDisplay)->SetText(q(s.name));
    forceSelection = s.selection;
    FieldNum(s.rowsShown);
    for (int r = 0; r < s.rowsShown; ++r)
        get(ctl::variableName, r)->SetText(q(s.rows[static_cast<size_t>(r)].label));
    // Runs the row's text change even when it already reads 9.8, so g is
    // stored for this scenario (and solved, still on the other rows' texts).
    get(ctl::field, s.gRow)->SetText(QStringLiteral("9.8"));
    for (int r = 0; r < s.rowsShown; ++r)
        get(ctl::unitName, r)->SetText(q(s.rows[static_cast<size_t>(r)].unit));
    if (s.pictureFollowsSwitch)
        ChooseImageMethod();
    else
        forceDiagramName = std::string(s.picture);
    get(ctl::diagramBackdrop)->Refresh(true);
    for (size_t k = 0; k < 8; ++k)
        eqString[static_cast<size_t>(s.selection)][k] = std::string(s.equations[k]);
    // The Dynamic Range names the row it sweeps in this scenario; a row the
    // scenario hides cannot be swept, so the first row takes its place.
    if (fieldSelection < 0 || fieldSelection >= s.rowsShown)
        fieldSelection = 0;
    OvalMethod();
}

void fbdsim::fbdToolbar1_Action(ui::Toolbar &, const QString &caption)
{
    if (const Scenario *s = scenarioForCaption(caption.toStdString()))
        setUp(*s);
    get(ctl::subCalcText1)->SetText(QString());
    get(ctl::subCalcText2)->SetText(QString());
    get(ctl::subCalcText3)->SetText(QString());
    for (int row = 0; row < 7; ++row)
        get(ctl::field, row)->SetText(q(fieldArray.text(static_cast<int>(forceSelection), row)));
    mainCalcMethod();
    showEquationLines();
}

void fbdsim::showEquationLines()
{
    if (forceSelection < 1 || forceSelection > kScenarioCount)
        return;
    const auto &lines = eqString[static_cast<size_t>(forceSelection)];
    const size_t first = get(ctl::frictionCheckbox)->Value() ? 0 : 4;
    get(ctl::m1fx)->SetText(q(lines[first]));
    get(ctl::m1fy)->SetText(q(lines[first + 1]));
    get(ctl::m2fx)->SetText(q(lines[first + 2]));
    get(ctl::m2fy)->SetText(q(lines[first + 3]));
}

void fbdsim::ChooseImageMethod()
{
    const std::string_view name = diagramFor(static_cast<int>(forceSelection), get(ctl::frictionCheckbox)->Value());
    if (!name.empty())
        forceDiagramName = std::string(name);
}

void fbdsim::FieldNum(std::int64_t n)
{
    for (int i = 0; i < 7; ++i) {
        const bool shownRow = i < n;
        get(ctl::field, i)->SetVisible(shownRow);
        get(ctl::unitName, i)->SetVisible(shownRow);
        get(ctl::variableName, i)->SetVisible(shownRow);
        get(ctl::OvalSelection, i)->SetVisible(shownRow);
    }
}

void fbdsim::frictionCheckbox_Action(ui::CheckBox &)
{
    showEquationLines();
    ChooseImageMethod();
    get(ctl::diagramBackdrop)->Refresh(true);
    mainCalcMethod();
}

void fbdsim::diagramBackdrop_Paint(ui::Canvas &c, Graphics &g)
{
    drawOps(g, diagramOps(forceDiagramName, c.Width(), c.Height()));
}

// ---------------------------------------------------------------- solving

void fbdsim::mainCalcMethod()
{
    Rows rows{};
    for (int r = 0; r < 7; ++r)
        rows[static_cast<size_t>(r)] = rowValue(get(ctl::field, r)->Text().toStdString());
    const Solution s = solve(static_cast<int>(forceSelection), rows, get(ctl::frictionCheckbox)->Value());

    // The warning style of the results box: red, in 14 points.
    const auto warningStyle = [](ui::Label &l) {
        l.SetTextSize(14);
        l.SetTextColor(ui::rgb(255, 0, 0));
    };
    ui::Label *accel = get(ctl::accelText);
    if (s.style == Style::Result) {
        accel->SetTextSize(20);
        accel->SetTextColor(ui::rgb(0, 0, 0));
    } else if (s.style == Style::Warning) {
        warningStyle(*accel);
    }
    if (s.accel)
        accel->SetText(q(*s.accel));
    if (s.showSub1)
        get(ctl::subCalcText1)->SetVisible(true);
    const ui::Ctl<ui::Label> subs[] = {ctl::subCalcText1, ctl::subCalcText2, ctl::subCalcText3};
    for (size_t i = 0; i < 3; ++i) {
        if (!s.sub[i])
            continue;
        // A secondary line holding a warning (a block off its surface) takes
        // the warning style; any other text the layout's, so none stays red.
        ui::Label *line = get(subs[i]);
        if (s.subWarning == static_cast<int>(i)) {
            warningStyle(*line);
        } else {
            line->SetTextSize(0);
            line->SetTextColor(ui::rgb(0, 0, 0));
        }
        line->SetText(q(*s.sub[i]));
    }
}

// ---------------------------------------------------------------- input rows

void fbdsim::field_TextChange(ui::TextField &f)
{
    fieldArray.store(static_cast<int>(forceSelection), f.Index(), rowValue(f.Text().toStdString()));
    mainCalcMethod();
}

bool fbdsim::field_MouseDown(ui::TextField &, int, int)
{
    return false;
}

void fbdsim::field_Open(ui::Control &) {}

void fbdsim::field_GotFocus(ui::TextField &f)
{
    fieldSelection = f.Index();
    OvalMethod();
}

void fbdsim::OvalMethod()
{
    for (int i = 0; i < 7; ++i)
        get(ctl::OvalSelection, i)->SetFillColor(ui::rgb(128, 128, 128));
    const int sel = static_cast<int>(fieldSelection);
    if (sel < 0 || sel > 6)
        return;
    get(ctl::OvalSelection, sel)->SetFillColor(ui::rgb(15, 127, 255));
    get(ctl::RangeBox)->SetCaption(QStringLiteral("Dynamic Range of ") + get(ctl::variableName, sel)->Text());
    get(ctl::unitStart)->SetText(get(ctl::unitName, sel)->Text());
    get(ctl::unitEnd)->SetText(get(ctl::unitName, sel)->Text());
}

// ---------------------------------------------------------------- Dynamic Range

void fbdsim::RangeSlider_ValueChanged(ui::Slider &s)
{
    ui::TextField *row = get(ctl::field, static_cast<int>(fieldSelection));
    if (!row)
        return;
    // The row's own text change stores the value and solves.
    row->SetText(q(sweptText(get(ctl::startField)->Text().toStdString(), get(ctl::EndField)->Text().toStdString(),
                             s.Value())));
}

void fbdsim::startField_TextChange(ui::TextField &)
{
    get(ctl::incText)->SetText(
        q(stepLabel(get(ctl::startField)->Text().toStdString(), get(ctl::EndField)->Text().toStdString())));
}

void fbdsim::EndField_TextChange(ui::TextField &f)
{
    startField_TextChange(f);
}

bool fbdsim::_SelectIncrementSlider_Action()
{
    ui::Slider *s = get(ctl::RangeSlider);
    s->SetValue(s->Value() + 1);
    return true;
}

bool fbdsim::_SelectDecrementSlider_Action()
{
    ui::Slider *s = get(ctl::RangeSlider);
    s->SetValue(s->Value() - 1);
    return true;
}

// ---------------------------------------------------------------- help icons

void fbdsim::Canvas3_Open(ui::Control &)
{
    helptag = 0;
}

void fbdsim::Canvas3_Paint(ui::Canvas &, Graphics &g)
{
    drawOps(g, helpIconOps(helptag, g.Width(), g.Height()));
}

void fbdsim::Canvas3_MouseEnter(ui::Canvas &c)
{
    helptag = 1;
    c.Refresh(true);
}

void fbdsim::Canvas3_MouseExit(ui::Canvas &c)
{
    helptag = 0;
    c.Refresh(true);
}

bool fbdsim::Canvas3_MouseDown(ui::Canvas &, std::int64_t, std::int64_t)
{
    MsgBox(q(kMassOneHelp));
    return false;
}

bool fbdsim::Canvas4_MouseDown(ui::Canvas &, std::int64_t, std::int64_t)
{
    MsgBox(q(kMassTwoHelp));
    return false;
}

// ---------------------------------------------------------------- registration

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    ui::registerWindow(
        names::fbdsim, [] { ui::implicit<fbdsim>().Show(); }, [] { ui::implicit<fbdsim>().SetVisible(true); });
}

} // namespace velmora::forces
