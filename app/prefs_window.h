#pragma once
#include "platform/window.h"

namespace velmora::shell {

// The preferences window: the rounding type and the launch check, shown from
// the settings store at every activation, stored back at every change, and
// written to the preferences file whenever the window closes.
class prefs : public ui::Window {
public:
    ui::Label *Label1() const { return control<ui::Label>("Label1"); }
    ui::PopupMenu *roundingmenu() const { return control<ui::PopupMenu>("roundingmenu"); }
    ui::CheckBox *CheckUpdateBox() const { return control<ui::CheckBox>("CheckUpdateBox"); }
    ui::PushButton *UpdateButton() const { return control<ui::PushButton>("UpdateButton"); }

    void Event_Open() override;
    void Event_Activate() override;
    void Event_Close() override;

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    void showSettings();
    void roundingmenu_Open(ui::Control &);
    void roundingmenu_Change(ui::PopupMenu &);
    void CheckUpdateBox_Action(ui::CheckBox &);
    void UpdateButton_Action(ui::PushButton &);
};

} // namespace velmora::shell
