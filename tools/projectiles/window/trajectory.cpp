// The simulator window: its properties, controls, wiring and menus, and its
// registration. The handlers live beside it, one file per panel or page.

#include "tools/projectiles/window/trajectory.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "tools/projectiles/window/trajectory_layout.h"

namespace velmora::projectiles {

namespace ctl = trajectory_ctl;

// ---------------------------------------------------------------- building

ui::WindowProps trajectory::Properties() const
{
    return ui::WindowProps{}
        .Title("Projectiles")
        .Size(1061, 576)
        .MinSize(743, 400)
        .MaxSize(2000, 1500)
        .Type(ui::Frame::Document)
        .Buttons(true, true, false)
        .Resizeable(false);
}

std::span<const ui::Row> trajectory::Layout() const
{
    return trajectoryLayout();
}

void trajectory::CreateControls()
{
    for (int step = 0; step <= 6; ++step)
        createFrom(trajectoryLayoutStep(step));

    // Six columns sharing each list's width equally, as the framework's lists
    // do by default; the one-row lists are just tall enough for their heading
    // and their one row.
    for (ui::ListBox *list : {get(ctl::ListBox1), get(ctl::ListBox2), get(ctl::ListBox3), get(ctl::ListBox4)}) {
        const int inner = list->height() - 2 * list->frameWidth();
        const QString column = QString::number((list->width() - 2 * list->frameWidth()) / 6);
        list->SetColumnWidths(QStringList(6, column).join(QLatin1Char(',')));
        if (list == get(ctl::ListBox2) || list == get(ctl::ListBox4)) {
            list->SetHeadingHeight(inner / 2);
            list->SetRowHeight(inner - inner / 2);
        }
    }
}

void trajectory::Bind()
{
    using T = trajectory;
    bind(ctl::mass, &ui::TextField::MouseDown, &T::mass_MouseDown);
    bind(ctl::mass, &ui::TextField::TextChange, &T::mass_TextChange);
    bind(ctl::kconstant, &ui::TextField::MouseDown, &T::mass_MouseDown);
    bind(ctl::kconstant, &ui::TextField::TextChange, &T::kconstant_TextChange);
    bind(ctl::Dragcheckbox, &ui::CheckBox::Action, &T::Dragcheckbox_Action);
    bind(ctl::ListBox1, &ui::ListBox::CellBackgroundPaint, &T::ListBox1_CellBackgroundPaint);
    bind(ctl::ListBox1, &ui::Control::Open, &T::list_Open);
    bind(ctl::listboxtime, &ui::TextField::TextChange, &T::listboxtime_TextChange);
    bind(ctl::ListBox3, &ui::ListBox::CellTextPaint, &T::ListBox3_CellTextPaint);
    bind(ctl::ListBox3, &ui::ListBox::CellBackgroundPaint, &T::ListBox1_CellBackgroundPaint);
    bind(ctl::ListBox3, &ui::Control::Open, &T::list_Open);
    bind(ctl::dragtimeenter, &ui::TextField::TextChange, &T::dragtimeenter_TextChange);
    bind(ctl::ListBox4, &ui::ListBox::CellTextPaint, &T::ListBox3_CellTextPaint);
    bind(ctl::ListBox4, &ui::Control::Open, &T::list_Open);
    bind(ctl::PushButton3, &ui::PushButton::Action, &T::PushButton3_Action);
    bind(ctl::incrementsize2, &ui::TextField::MouseDown, &T::mass_MouseDown);
    bind(ctl::Canvas1, &ui::Canvas::MouseMove, &T::Canvas1_MouseMove);
    bind(ctl::Canvas1, &ui::Canvas::Paint, &T::Canvas1_Paint);
    bind(ctl::Canvas1, &ui::Canvas::MouseExit, &T::Canvas1_MouseExit);
    bind(ctl::Canvas1, &ui::Canvas::MouseEnter, &T::Canvas1_MouseEnter);
    bind(ctl::Canvas1, &ui::Control::Open, &T::Canvas1_Open);
    bind(ctl::ListBox2, &ui::Control::Open, &T::list_Open);
    bind(ctl::PushButton17, &ui::PushButton::Action, &T::PushButton17_Action);
    bind(ctl::PushButton18, &ui::PushButton::Action, &T::PushButton18_Action);
    bind(ctl::PopupMenuHelp, &ui::Control::Open, &T::PopupMenuHelp_Open);
    bind(ctl::PopupMenuHelp, &ui::PopupMenu::Change, &T::PopupMenuHelp_Change);
    bind(ctl::rightbutton, &ui::PushButton::Action, &T::rightbutton_Action);
    bind(ctl::leftbutton, &ui::PushButton::Action, &T::leftbutton_Action);
    bind(ctl::helpcanvas, &ui::Canvas::Paint, &T::helpcanvas_Paint);
    bind(ctl::PushButton12, &ui::PushButton::Action, &T::PushButton12_Action);
    bind(ctl::dragless, &ui::CheckBox::Action, &T::Dragcheckbox_Action);
    bind(ctl::initialvelocity, &ui::TextField::TextChange, &T::initialvelocity_TextChange);
    bind(ctl::landing, &ui::TextField::MouseDown, &T::mass_MouseDown);
    bind(ctl::landing, &ui::TextField::TextChange, &T::landing_TextChange);
    bind(ctl::Slider1, &ui::Slider::ValueChanged, &T::Slider1_ValueChanged);
    bind(ctl::Slider2, &ui::Slider::ValueChanged, &T::Slider2_ValueChanged);
    bind(ctl::Slider3, &ui::Slider::ValueChanged, &T::Slider3_ValueChanged);
    bind(ctl::theta, &ui::TextField::TextChange, &T::landing_TextChange);
    bind(ctl::verticaldistance, &ui::TextField::TextChange, &T::landing_TextChange);
    bind(ctl::gravity, &ui::TextField::MouseDown, &T::gravity_MouseDown);
    bind(ctl::gravity, &ui::TextField::TextChange, &T::gravity_TextChange);
    bind(ctl::gravity, &ui::TextField::KeyDown, &T::gravity_KeyDown);
    bind(ctl::PopupMenu1, &ui::Control::Open, &T::PopupMenu1_Open);
    bind(ctl::PopupMenu1, &ui::PopupMenu::Change, &T::PopupMenu1_Change);
    bind(ctl::DisclosureTriangle1, &ui::DisclosureTriangle::Action, &T::DisclosureTriangle1_Action);
    bind(ctl::SegmentedControl1, &ui::SegmentedControl::Action, &T::SegmentedControl1_Action);
    bind(ctl::SegmentedControl1, &ui::Control::Open, &T::SegmentedControl1_Open);
}

void trajectory::AddMenuHandlers()
{
    addMenuHandler("FileAbout", std::function<bool()>([] {
                       ui::implicit<Window2>().Show();
                       return false;
                   }));
    addMenuHandler("FileCloseWindow", std::function<bool()>([this] {
                       Close();
                       return false;
                   }));
}

void trajectory::Event_Open()
{
    memory.setN(1);
    canvastag = 1;
}

void trajectory::Event_Paint(Graphics &g)
{
    const double h = Height();
    g.ForeColor = RGB(100, 100, 100);
    g.DrawLine(214, 0, 214, h);
    g.DrawLine(713, 0, 713, h);
    g.ForeColor = RGB(153, 153, 153);
    g.DrawLine(214, 30, 712, 30);
}

// ---------------------------------------------------------------- registration

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    ui::registerWindow(
        names::trajectory, [] { ui::implicit<trajectory>().Show(); }, [] { ui::implicit<trajectory>().SetVisible(true); });
}

} // namespace velmora::projectiles
