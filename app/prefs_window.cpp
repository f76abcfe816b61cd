#include "app/prefs_window.h"

#include "app/app.h"

namespace velmora::shell {

using ui::Kind;
using ui::kNoIndex;
using ui::Row;

ui::WindowProps prefs::Properties() const
{
    return ui::WindowProps{}
        .Title("Preferences")
        .Size(291, 196)
        .Type(ui::Frame::Document)
        .Buttons(true, false, false)
        .Resizeable(false);
}

std::span<const ui::Row> prefs::Layout() const
{
    static constexpr Row rows[] = {
        Row{Kind::Label, "Label1", kNoIndex, 37, 20, 223, 20}.Text("Rounding").Alignment(ui::Align::Center).TabIndex(1),
        Row{Kind::PopupMenu, "roundingmenu", kNoIndex, 37, 52, 223, 20}.TabIndex(0),
        Row{Kind::Separator, "Separator1", kNoIndex, 20, 84, 251, 14}.TabIndex(3),
        Row{Kind::CheckBox, "CheckUpdateBox", kNoIndex, 46, 110, 334, 20}.Text("Check for updates on launch").TabIndex(2),
        Row{Kind::PushButton, "UpdateButton", kNoIndex, 69, 147, 153, 20}.Text("Check for Updates").TabIndex(4),
    };
    return rows;
}

void prefs::Bind()
{
    bind("roundingmenu", &ui::Control::Open, &prefs::roundingmenu_Open);
    bind("roundingmenu", &ui::PopupMenu::Change, &prefs::roundingmenu_Change);
    bind("CheckUpdateBox", &ui::CheckBox::Action, &prefs::CheckUpdateBox_Action);
    bind("UpdateButton", &ui::PushButton::Action, &prefs::UpdateButton_Action);
}

void prefs::AddMenuHandlers()
{
    addMenuHandler("FileCloseWindow", [this] {
        Close();
        return true;
    });
}

void prefs::roundingmenu_Open(ui::Control &c)
{
    auto &menu = static_cast<ui::PopupMenu &>(c);
    menu.AddRow("Thousandths ");
    menu.AddRow("Hundredths ");
    menu.AddRow("Tenths");
    menu.AddRow("None");
    menu.AddSeparator();
    menu.AddRow("Smart Rounding");
}

// The first showing must show the settings even where the windowing system
// does not activate a window that is merely shown.
void prefs::Event_Open() { showSettings(); }

void prefs::Event_Activate() { showSettings(); }

void prefs::showSettings()
{
    Settings &s = app().settings();
    if (auto *box = CheckUpdateBox())
        box->SetValue(s.checkUpdates() == 1);
    // A type the menu has no row for (only a hand-edited file gives one)
    // leaves the menu as it is.
    if (auto *menu = roundingmenu(); menu && s.roundingType() >= -1 && s.roundingType() < menu->ListCount())
        menu->SetListIndex(int(s.roundingType()));
}

void prefs::roundingmenu_Change(ui::PopupMenu &menu) { app().settings().setRoundingType(menu.ListIndex()); }

void prefs::CheckUpdateBox_Action(ui::CheckBox &box) { app().settings().setCheckUpdates(box.Value() ? 1 : 0); }

void prefs::UpdateButton_Action(ui::PushButton &) { app().UpdateMethod(); }

void prefs::Event_Close()
{
    auto *menu = roundingmenu();
    auto *box = CheckUpdateBox();
    app().settings().save(menu ? menu->ListIndex() : app().settings().roundingType(), box && box->Value());
}

} // namespace velmora::shell
