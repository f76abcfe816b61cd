#pragma once

// The projectile simulator window "Projectiles": launch settings on the left,
// the plot, motion tables and help slides in the middle, the results on the
// right. Every input change reruns the engine on the fields' texts.

#include "pictures/scaling.h"
#include "platform/graphics.h"
#include "platform/window.h"
#include "tools/projectiles/engine/flight.h"
#include "tools/projectiles/engine/memory.h"
#include "tools/projectiles/trajectory_controls.h"

#include <cstdint>

namespace velmora::projectiles {

namespace ui = velmora::ui;

class trajectory : public ui::Window {
public:
    // ---- one accessor per control, looked up by name on every call
#define VELMORA_ACCESSOR(Class, name) \
    ui::Class *name() const { return control<ui::Class>(QStringLiteral(#name)); }
    VELMORA_TRAJECTORY_CONTROLS(VELMORA_ACCESSOR)
#undef VELMORA_ACCESSOR

    // ---- state
    double maintime = 0;          // ideal flight time of the last pass
    double x = 0;                 // running time of the drag search
    std::int64_t mousex = 0;      // mouse column over the plot
    std::int64_t mousey = 0;
    std::int64_t canvastag = 0;   // 1 while the mouse is over the plot
    PicturePtr canvaspic;         // the plot being drawn
    PicturePtr projectilePic;     // the finished plot the canvas shows
    InputMemory memory;           // slots a to d and the slot number N

    std::int64_t N() const { return memory.n(); }

    // ---- engine routines
    void inputfields();
    void zerocalc();
    void maincalc();
    void gridcalc();
    void listboxmethod();
    void listboxmethod_idealtime() { listboxmethod(); }
    void listboxmethod2();
    void idealtimetable();
    void dragtimetable();
    float ScalingFactor() const { return pictures::ScalingFactor(); }

    // The inputs as the fields parse them.
    LaunchInputs readInputs() const;

    // ---- window events
    void Event_Open() override;
    void Event_Paint(Graphics &g) override;

    // ---- control events (public so tests can raise the hover events that
    // the offscreen platform does not deliver)
    bool mass_MouseDown(ui::TextField &f, int x, int y);
    void mass_TextChange(ui::TextField &f);
    void kconstant_TextChange(ui::TextField &f);
    void Dragcheckbox_Action(ui::CheckBox &c);
    bool ListBox1_CellBackgroundPaint(ui::ListBox &l, Graphics &g, int row, int col);
    void ListBox1_Open(ui::Control &c);
    void ListBox2_Open(ui::Control &c);
    void ListBox3_Open(ui::Control &c);
    void ListBox4_Open(ui::Control &c);
    bool theta_MouseDown(ui::TextField &f, int x, int y);
    bool verticaldistance_MouseDown(ui::TextField &f, int x, int y);
    bool listboxtime_MouseDown(ui::TextField &f, int x, int y);
    void listboxtime_TextChange(ui::TextField &f);
    bool ListBox3_CellTextPaint(ui::ListBox &l, Graphics &g, int row, int col, int x, int y);
    void dragtimeenter_TextChange(ui::TextField &f);
    void PushButton3_Action(ui::PushButton &b);
    void Canvas1_MouseMove(ui::Canvas &c, std::int64_t x, std::int64_t y);
    void Canvas1_Paint(ui::Canvas &c, Graphics &g);
    void Canvas1_MouseExit(ui::Canvas &c);
    void Canvas1_MouseEnter(ui::Canvas &c);
    void Canvas1_Open(ui::Control &c);
    void PushButton17_Action(ui::PushButton &b);
    void PushButton18_Action(ui::PushButton &b);
    void PopupMenuHelp_Open(ui::Control &c);
    void PopupMenuHelp_Change(ui::PopupMenu &p);
    void rightbutton_Action(ui::PushButton &b);
    void leftbutton_Action(ui::PushButton &b);
    void helpcanvas_Paint(ui::Canvas &c, Graphics &g);
    void PushButton12_Action(ui::PushButton &b);
    void initialvelocity_TextChange(ui::TextField &f);
    void landing_TextChange(ui::TextField &f);
    void Slider1_ValueChanged(ui::Slider &s);
    void Slider2_ValueChanged(ui::Slider &s);
    void Slider3_ValueChanged(ui::Slider &s);
    bool gravity_MouseDown(ui::TextField &f, int x, int y);
    void gravity_TextChange(ui::TextField &f);
    bool gravity_KeyDown(ui::TextField &f, const QString &key);
    void PopupMenu1_Open(ui::Control &c);
    void PopupMenu1_Change(ui::PopupMenu &p);
    void DisclosureTriangle1_Action(ui::DisclosureTriangle &t);
    void SegmentedControl1_Action(ui::SegmentedControl &s, int index);
    void SegmentedControl1_Open(ui::Control &c);

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void CreateControls() override;
    void AddMenuHandlers() override;

private:
    // The recompute every input change runs: optional empty guard, display
    // check, engine, optional table of the page shown, slot advance.
    void recompute(const ui::TextField *guarded, bool tables);
    void displayCheck();
    void refreshShownTable();
    void advance();
    void setHeadings(ui::ListBox *list);
};

// The simulator's About box.
class Window2 : public ui::Window {
public:
    ui::Label *Label1() const { return control<ui::Label>(QStringLiteral("Label1")); }
    ui::Label *Label3() const { return control<ui::Label>(QStringLiteral("Label3")); }
    ui::Canvas *Canvas1() const { return control<ui::Canvas>(QStringLiteral("Canvas1")); }
    ui::Label *Label2() const { return control<ui::Label>(QStringLiteral("Label2")); }

    void Canvas1_Paint(ui::Canvas &c, Graphics &g);

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
};

// Registers "trajectory" with the application so its menus and toolbar open it.
void registerWindows();

} // namespace velmora::projectiles
