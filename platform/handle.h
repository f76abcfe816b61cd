#pragma once
// Typed control handles: each control of a window is declared once, as a
// constexpr handle that carries its kind and name. The layout row and the
// lookup both take the handle, so a misspelt name is a compile error (there
// is no such handle) and a kind that does not fit the class is one too.
//
//   namespace ctl {
//   inline constexpr ui::Ctl<ui::TextField> mass{"mass"};
//   inline constexpr ui::Ctl<ui::Shape> eqOval{ui::Kind::Oval, "eqOval"}; // a class of several kinds
//   }
//   ui::Row{ctl::mass, 10, 40, 80, 22}.Text("0")          // a single control
//   ui::Row{ctl::eqOval, i, 10, 40, 12, 12}               // element i of a control array
//   ui::TextField *f = window.get(ctl::mass);             // nullptr only before the build
//   ui::Shape *o = window.get(ctl::eqOval, 2);
//   bind(ctl::mass, &ui::TextField::TextChange, &speedWindow::mass_TextChange);
#include "platform/control.h"

namespace velmora::ui {

class Label;
class TextField;
class PushButton;
class CheckBox;
class SegmentedControl;
class PagePanel;
class DisclosureTriangle;
class Placard;
class Separator;
class GroupBox;
class Shape;
class Line;
class Toolbar;
class PopupMenu;
class ComboBox;
class ListBox;
class Slider;
class Canvas;
class HTMLViewer;
class Timer;

// The kinds a control class is made for; the first one is the default.
template <class C>
struct ControlKinds;
#define VELMORA_CONTROL_KINDS(C, ...)                                                                                  \
    template <>                                                                                                      \
    struct ControlKinds<C> {                                                                                         \
        static constexpr Kind kinds[] = {__VA_ARGS__};                                                               \
    };
VELMORA_CONTROL_KINDS(Label, Kind::Label)
VELMORA_CONTROL_KINDS(TextField, Kind::TextField)
VELMORA_CONTROL_KINDS(PushButton, Kind::PushButton, Kind::BevelButton)
VELMORA_CONTROL_KINDS(CheckBox, Kind::CheckBox)
VELMORA_CONTROL_KINDS(SegmentedControl, Kind::SegmentedControl)
VELMORA_CONTROL_KINDS(PagePanel, Kind::PagePanel, Kind::TabPanel)
VELMORA_CONTROL_KINDS(DisclosureTriangle, Kind::DisclosureTriangle)
VELMORA_CONTROL_KINDS(Placard, Kind::Placard)
VELMORA_CONTROL_KINDS(Separator, Kind::Separator)
VELMORA_CONTROL_KINDS(GroupBox, Kind::GroupBox)
VELMORA_CONTROL_KINDS(Shape, Kind::Rectangle, Kind::RoundRectangle, Kind::Oval)
VELMORA_CONTROL_KINDS(Line, Kind::Line)
VELMORA_CONTROL_KINDS(Toolbar, Kind::Toolbar)
VELMORA_CONTROL_KINDS(PopupMenu, Kind::PopupMenu)
VELMORA_CONTROL_KINDS(ComboBox, Kind::ComboBox)
VELMORA_CONTROL_KINDS(ListBox, Kind::ListBox)
VELMORA_CONTROL_KINDS(Slider, Kind::Slider)
VELMORA_CONTROL_KINDS(Canvas, Kind::Canvas)
VELMORA_CONTROL_KINDS(HTMLViewer, Kind::HTMLViewer)
VELMORA_CONTROL_KINDS(Timer, Kind::Timer)
#undef VELMORA_CONTROL_KINDS

// What every handle shares, whatever its class: the layout row takes this.
struct CtlBase {
    Kind kind;
    const char *name;
};

template <class C>
struct Ctl : CtlBase {
    using Class = C;
    consteval Ctl(const char *n) : CtlBase{ControlKinds<C>::kinds[0], n} { check(); }
    consteval Ctl(Kind k, const char *n) : CtlBase{k, n} { check(); }

private:
    consteval void check() const
    {
        bool fits = false;
        for (Kind k : ControlKinds<C>::kinds)
            fits = fits || k == kind;
        if (!fits)
            throw "this kind of control is not made by the handle's class";
        if (name == nullptr || name[0] == '\0')
            throw "a control needs a name";
    }
};

} // namespace velmora::ui
