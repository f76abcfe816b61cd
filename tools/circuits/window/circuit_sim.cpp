#include "tools/circuits/window/circuit_sim.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "pictures/pictures.h"

namespace velmora::circuits {

namespace ctl = circuitsim_ctl;

namespace {

// The parts, in the order of the part popup and of the Select menu.
constexpr const char *kParts = "Wire\rResistor\rVoltage Source (+/-)\rVoltage Source (-/+)";

constexpr ui::MenuDef kBar[] = {
    {0, "FileMenu", "&File"},
    {1, "FileCloseWindow", "Close Window", "Ctrl+W"},
    {1, "UntitledSeparator", "-"},
    {1, "FileQuit", "E&xit", "Ctrl+Q"},
    {0, "EditMenu", "&Edit"},
    {1, "EditUndo", "&Undo", "Ctrl+Z"},
    {1, "EditSeparator1", "-"},
    {1, "EditCut", "Cu&t", "Ctrl+X"},
    {1, "EditCopy", "&Copy", "Ctrl+C"},
    {1, "EditPaste", "&Paste", "Ctrl+V"},
    {1, "EditClear", "&Delete"},
    {1, "EditSeparator2", "-"},
    {1, "EditSelectAll", "Select &All", "Ctrl+A"},
    {0, "selectmenu", "Select"},
    {1, "SelectPart", "Wire", "Ctrl+1", 0},
    {1, "SelectPart", "Resistor", "Ctrl+2", 1},
    {1, "SelectPart", "Voltage Source (+/-)", "Ctrl+3", 2},
    {1, "SelectPart", "Voltage Source (-/+)", "Ctrl+4", 3},
};

constexpr ui::Row kRows[] = {
    ui::Row{ctl::partLabel, 20, 20, 60, 20}.Text("Part"),
    ui::Row{ctl::itemSelectPopUp, 80, 20, 170, 22}.Text(kParts).Value(0),
    ui::Row{ctl::displayCanvas, 270, 8, 60, 45},
    ui::Row{ctl::resistorButton, 20, 70, 230, 24}.Text("Resistor Color Code Calculator"),
    ui::Row{ctl::boardNote, 20, 110, 320, 60}
        .Text("Circuits cannot be assembled or solved in this version.")
        .Multiline()
        .TextColor(ui::rgb(102, 102, 102)),
};

} // namespace

ui::MenuBar *circuitMenuBar()
{
    static ui::MenuBar *bar = new ui::MenuBar(kBar);
    return bar;
}

ui::WindowProps circuitSim::Properties() const
{
    return ui::WindowProps{}
        .Title("Circuit Simulator")
        .Size(360, 190)
        .MinSize(360, 190)
        .Menus(circuitMenuBar());
}

std::span<const ui::Row> circuitSim::Layout() const { return kRows; }

void circuitSim::Bind()
{
    bind(ctl::itemSelectPopUp, &ui::PopupMenu::Change, [this](ui::PopupMenu &) { get(ctl::displayCanvas)->Refresh(); });
    bind(ctl::displayCanvas, &ui::Canvas::Paint, &circuitSim::displayCanvas_Paint);
    bind(ctl::resistorButton, &ui::PushButton::Action,
         [](ui::PushButton &) { ui::openWindow(names::resistorcalc, ui::OpenMode::Visible); });
}

void circuitSim::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("FileCloseWindow"), [this] {
        Close();
        return true;
    });
    addMenuHandler(QStringLiteral("SelectPart"), [this](int index) {
        get(ctl::itemSelectPopUp)->SetListIndex(index);
        return true;
    });
}

void circuitSim::displayCanvas_Paint(ui::Canvas &, Graphics &g)
{
    // The plain wide picture of the chosen part.
    pictures::Picture pic;
    switch (get(ctl::itemSelectPopUp)->ListIndex()) {
    case 0: pic = pictures::wire_wide(); break;
    case 1: pic = pictures::resistor_wide(); break;
    case 2: pic = pictures::battery_wide_forwards(); break;
    case 3: pic = pictures::battery_wide_backwards(); break;
    default: break;
    }
    if (pic)
        g.DrawPicture(*pic, 0, 0);
}

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    ui::registerWindow(
        names::circuitSim, [] { ui::implicit<circuitSim>().Show(); },
        [] { ui::implicit<circuitSim>().SetVisible(true); });
}

} // namespace velmora::circuits
