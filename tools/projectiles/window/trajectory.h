#pragma once

// The projectile simulator window "Projectiles": launch settings on the left,
// the plot, motion tables and help slides in the middle, the results on the
// right. Every input change reruns the engine on the fields' texts.

#include "pictures/scaling.h"
#include "platform/graphics.h"
#include "platform/window.h"
#include "tools/projectiles/engine/flight.h"
#include "tools/projectiles/engine/memory.h"
#include "tools/projectiles/engine/plot.h"

#include <optional>

#include <cstdint>

namespace velmora::projectiles {

namespace ui = velmora::ui;

// The 184 controls of the simulator window, in creation order (which is
// also their stacking order; see trajectory_layout.cpp for their places).
namespace trajectory_ctl {
inline constexpr ui::Ctl<ui::Placard> Placard1{"Placard1"};
inline constexpr ui::Ctl<ui::Label> StaticText151{"StaticText151"};
inline constexpr ui::Ctl<ui::TextField> mass{"mass"};
inline constexpr ui::Ctl<ui::Label> StaticText15{"StaticText15"};
inline constexpr ui::Ctl<ui::Label> StaticText16{"StaticText16"};
inline constexpr ui::Ctl<ui::TextField> kconstant{"kconstant"};
inline constexpr ui::Ctl<ui::CheckBox> Dragcheckbox{"Dragcheckbox"};
inline constexpr ui::Ctl<ui::PagePanel> PagePanel1{"PagePanel1"};
inline constexpr ui::Ctl<ui::ListBox> ListBox1{"ListBox1"};
inline constexpr ui::Ctl<ui::Label> StaticText36{"StaticText36"};
inline constexpr ui::Ctl<ui::TextField> listboxtime{"listboxtime"};
inline constexpr ui::Ctl<ui::ListBox> ListBox3{"ListBox3"};
inline constexpr ui::Ctl<ui::TextField> dragtimeenter{"dragtimeenter"};
inline constexpr ui::Ctl<ui::ListBox> ListBox4{"ListBox4"};
inline constexpr ui::Ctl<ui::PushButton> PushButton3{"PushButton3"};
inline constexpr ui::Ctl<ui::TextField> incrementsize2{"incrementsize2"};
inline constexpr ui::Ctl<ui::Canvas> Canvas1{"Canvas1"};
inline constexpr ui::Ctl<ui::ListBox> ListBox2{"ListBox2"};
inline constexpr ui::Ctl<ui::PushButton> PushButton17{"PushButton17"};
inline constexpr ui::Ctl<ui::Canvas> Canvas8{"Canvas8"};
inline constexpr ui::Ctl<ui::Label> StaticText13{"StaticText13"};
inline constexpr ui::Ctl<ui::Label> StaticText12{"StaticText12"};
inline constexpr ui::Ctl<ui::Label> vx_text{"vx_text"};
inline constexpr ui::Ctl<ui::Label> vy_text{"vy_text"};
inline constexpr ui::Ctl<ui::Label> theta_text{"theta_text"};
inline constexpr ui::Ctl<ui::Label> StaticText14{"StaticText14"};
inline constexpr ui::Ctl<ui::Label> StaticText361{"StaticText361"};
inline constexpr ui::Ctl<ui::PushButton> PushButton18{"PushButton18"};
inline constexpr ui::Ctl<ui::Shape> Rectangle2{ui::Kind::Rectangle, "Rectangle2"};
inline constexpr ui::Ctl<ui::PopupMenu> PopupMenuHelp{"PopupMenuHelp"};
inline constexpr ui::Ctl<ui::PushButton> rightbutton{"rightbutton"};
inline constexpr ui::Ctl<ui::PushButton> leftbutton{"leftbutton"};
inline constexpr ui::Ctl<ui::Canvas> helpcanvas{"helpcanvas"};
inline constexpr ui::Ctl<ui::PushButton> PushButton12{"PushButton12"};
inline constexpr ui::Ctl<ui::Label> Label7{"Label7"};
inline constexpr ui::Ctl<ui::TextField> iincrementsizetime{"iincrementsizetime"};
inline constexpr ui::Ctl<ui::Label> Label8{"Label8"};
inline constexpr ui::Ctl<ui::Label> Label5{"Label5"};
inline constexpr ui::Ctl<ui::Label> Label9{"Label9"};
inline constexpr ui::Ctl<ui::Label> StaticText362{"StaticText362"};
inline constexpr ui::Ctl<ui::Label> StaticText3611{"StaticText3611"};
inline constexpr ui::Ctl<ui::Label> vmag_text{"vmag_text"};
inline constexpr ui::Ctl<ui::CheckBox> dragless{"dragless"};
inline constexpr ui::Ctl<ui::TextField> yvaluefield{"yvaluefield"};
inline constexpr ui::Ctl<ui::Label> StaticText28{"StaticText28"};
inline constexpr ui::Ctl<ui::TextField> EditField3{"EditField3"};
inline constexpr ui::Ctl<ui::TextField> static1{"static1"};
inline constexpr ui::Ctl<ui::TextField> static2{"static2"};
inline constexpr ui::Ctl<ui::TextField> EditField4{"EditField4"};
inline constexpr ui::Ctl<ui::TextField> a7{"a7"};
inline constexpr ui::Ctl<ui::TextField> b7{"b7"};
inline constexpr ui::Ctl<ui::TextField> c7{"c7"};
inline constexpr ui::Ctl<ui::TextField> d7{"d7"};
inline constexpr ui::Ctl<ui::TextField> cellsize{"cellsize"};
inline constexpr ui::Ctl<ui::TextField> EditField1{"EditField1"};
inline constexpr ui::Ctl<ui::TextField> EditField2{"EditField2"};
inline constexpr ui::Ctl<ui::TextField> a1{"a1"};
inline constexpr ui::Ctl<ui::TextField> a2{"a2"};
inline constexpr ui::Ctl<ui::TextField> a3{"a3"};
inline constexpr ui::Ctl<ui::TextField> a4{"a4"};
inline constexpr ui::Ctl<ui::TextField> a5{"a5"};
inline constexpr ui::Ctl<ui::TextField> b2{"b2"};
inline constexpr ui::Ctl<ui::TextField> b3{"b3"};
inline constexpr ui::Ctl<ui::TextField> b4{"b4"};
inline constexpr ui::Ctl<ui::TextField> b5{"b5"};
inline constexpr ui::Ctl<ui::TextField> c1{"c1"};
inline constexpr ui::Ctl<ui::TextField> c2{"c2"};
inline constexpr ui::Ctl<ui::TextField> c3{"c3"};
inline constexpr ui::Ctl<ui::TextField> c4{"c4"};
inline constexpr ui::Ctl<ui::TextField> c5{"c5"};
inline constexpr ui::Ctl<ui::TextField> d1{"d1"};
inline constexpr ui::Ctl<ui::TextField> d2{"d2"};
inline constexpr ui::Ctl<ui::TextField> d3{"d3"};
inline constexpr ui::Ctl<ui::TextField> d4{"d4"};
inline constexpr ui::Ctl<ui::TextField> d5{"d5"};
inline constexpr ui::Ctl<ui::TextField> job{"job"};
inline constexpr ui::Ctl<ui::TextField> a6{"a6"};
inline constexpr ui::Ctl<ui::TextField> b6{"b6"};
inline constexpr ui::Ctl<ui::TextField> c6{"c6"};
inline constexpr ui::Ctl<ui::TextField> d6{"d6"};
inline constexpr ui::Ctl<ui::Label> StaticText31{"StaticText31"};
inline constexpr ui::Ctl<ui::TextField> xfield{"xfield"};
inline constexpr ui::Ctl<ui::TextField> nfield{"nfield"};
inline constexpr ui::Ctl<ui::TextField> zeenumba{"zeenumba"};
inline constexpr ui::Ctl<ui::TextField> b1{"b1"};
inline constexpr ui::Ctl<ui::PushButton> PushButton9{"PushButton9"};
inline constexpr ui::Ctl<ui::TextField> output99{"output99"};
inline constexpr ui::Ctl<ui::Label> StaticText10{"StaticText10"};
inline constexpr ui::Ctl<ui::Label> StaticText8{"StaticText8"};
inline constexpr ui::Ctl<ui::Label> StaticText6{"StaticText6"};
inline constexpr ui::Ctl<ui::Label> StaticText4{"StaticText4"};
inline constexpr ui::Ctl<ui::Label> StaticText2{"StaticText2"};
inline constexpr ui::Ctl<ui::TextField> initialvelocity{"initialvelocity"};
inline constexpr ui::Ctl<ui::TextField> landing{"landing"};
inline constexpr ui::Ctl<ui::Label> StaticText1{"StaticText1"};
inline constexpr ui::Ctl<ui::Label> StaticText3{"StaticText3"};
inline constexpr ui::Ctl<ui::Label> StaticText5{"StaticText5"};
inline constexpr ui::Ctl<ui::Label> StaticText7{"StaticText7"};
inline constexpr ui::Ctl<ui::Slider> Slider1{"Slider1"};
inline constexpr ui::Ctl<ui::Slider> Slider2{"Slider2"};
inline constexpr ui::Ctl<ui::Slider> Slider3{"Slider3"};
inline constexpr ui::Ctl<ui::Label> StaticText58{"StaticText58"};
inline constexpr ui::Ctl<ui::TextField> theta{"theta"};
inline constexpr ui::Ctl<ui::TextField> verticaldistance{"verticaldistance"};
inline constexpr ui::Ctl<ui::TextField> gravity{"gravity"};
inline constexpr ui::Ctl<ui::PopupMenu> PopupMenu1{"PopupMenu1"};
inline constexpr ui::Ctl<ui::DisclosureTriangle> DisclosureTriangle1{"DisclosureTriangle1"};
inline constexpr ui::Ctl<ui::Label> Label2{"Label2"};
inline constexpr ui::Ctl<ui::Label> Label3{"Label3"};
inline constexpr ui::Ctl<ui::Canvas> Canvas7{"Canvas7"};
inline constexpr ui::Ctl<ui::SegmentedControl> SegmentedControl1{"SegmentedControl1"};
inline constexpr ui::Ctl<ui::PagePanel> TabPanel1{ui::Kind::TabPanel, "TabPanel1"};
inline constexpr ui::Ctl<ui::Label> StaticText20{"StaticText20"};
inline constexpr ui::Ctl<ui::Label> initialvelocityd{"initialvelocityd"};
inline constexpr ui::Ctl<ui::Label> vhorizontalcomponentd{"vhorizontalcomponentd"};
inline constexpr ui::Ctl<ui::Label> vverticalcomponentd{"vverticalcomponentd"};
inline constexpr ui::Ctl<ui::Label> StaticText24{"StaticText24"};
inline constexpr ui::Ctl<ui::Label> finalvelocityd{"finalvelocityd"};
inline constexpr ui::Ctl<ui::Label> gravityd{"gravityd"};
inline constexpr ui::Ctl<ui::Label> StaticText37{"StaticText37"};
inline constexpr ui::Ctl<ui::Label> timed{"timed"};
inline constexpr ui::Ctl<ui::Label> heighttimed{"heighttimed"};
inline constexpr ui::Ctl<ui::Label> StaticText40{"StaticText40"};
inline constexpr ui::Ctl<ui::Label> distanced{"distanced"};
inline constexpr ui::Ctl<ui::Label> heightmaximumdistanced{"heightmaximumdistanced"};
inline constexpr ui::Ctl<ui::Label> StaticText43{"StaticText43"};
inline constexpr ui::Ctl<ui::Label> thetad{"thetad"};
inline constexpr ui::Ctl<ui::Label> StaticText21{"StaticText21"};
inline constexpr ui::Ctl<ui::Label> StaticText22{"StaticText22"};
inline constexpr ui::Ctl<ui::Label> StaticText35{"StaticText35"};
inline constexpr ui::Ctl<ui::Label> draginitialvelocity{"draginitialvelocity"};
inline constexpr ui::Ctl<ui::Label> dragvxvelocity{"dragvxvelocity"};
inline constexpr ui::Ctl<ui::Label> dragvyvelocity{"dragvyvelocity"};
inline constexpr ui::Ctl<ui::Label> dgravity{"dgravity"};
inline constexpr ui::Ctl<ui::Label> StaticText54{"StaticText54"};
inline constexpr ui::Ctl<ui::Label> timedrag{"timedrag"};
inline constexpr ui::Ctl<ui::Label> StaticText57{"StaticText57"};
inline constexpr ui::Ctl<ui::Label> draggingdistance{"draggingdistance"};
inline constexpr ui::Ctl<ui::Label> StaticText60{"StaticText60"};
inline constexpr ui::Ctl<ui::Label> dangle{"dangle"};
inline constexpr ui::Ctl<ui::Label> StaticText64{"StaticText64"};
inline constexpr ui::Ctl<ui::Label> dragheightmax{"dragheightmax"};
inline constexpr ui::Ctl<ui::Label> StaticText48{"StaticText48"};
inline constexpr ui::Ctl<ui::Label> dragfke{"dragfke"};
inline constexpr ui::Ctl<ui::Label> dragheighttime{"dragheighttime"};
inline constexpr ui::Ctl<ui::Label> dragfinalvelocity{"dragfinalvelocity"};
inline constexpr ui::Ctl<ui::Label> StaticText18{"StaticText18"};
inline constexpr ui::Ctl<ui::Label> StaticText23{"StaticText23"};
inline constexpr ui::Ctl<ui::Label> basictime{"basictime"};
inline constexpr ui::Ctl<ui::Label> StaticText39{"StaticText39"};
inline constexpr ui::Ctl<ui::Label> dragtime{"dragtime"};
inline constexpr ui::Ctl<ui::Label> StaticText38{"StaticText38"};
inline constexpr ui::Ctl<ui::Label> StaticText41{"StaticText41"};
inline constexpr ui::Ctl<ui::Label> minustime{"minustime"};
inline constexpr ui::Ctl<ui::Label> basicdistance{"basicdistance"};
inline constexpr ui::Ctl<ui::Label> dragdistance{"dragdistance"};
inline constexpr ui::Ctl<ui::Label> StaticText42{"StaticText42"};
inline constexpr ui::Ctl<ui::Label> StaticText44{"StaticText44"};
inline constexpr ui::Ctl<ui::Label> minusdistance{"minusdistance"};
inline constexpr ui::Ctl<ui::Label> StaticText51{"StaticText51"};
inline constexpr ui::Ctl<ui::Label> cfinalvelocity{"cfinalvelocity"};
inline constexpr ui::Ctl<ui::Label> cdfinalvelocity{"cdfinalvelocity"};
inline constexpr ui::Ctl<ui::Label> StaticText55{"StaticText55"};
inline constexpr ui::Ctl<ui::Label> StaticText56{"StaticText56"};
inline constexpr ui::Ctl<ui::Label> vfdifference{"vfdifference"};
inline constexpr ui::Ctl<ui::Label> cheightdifference{"cheightdifference"};
inline constexpr ui::Ctl<ui::Label> compareheightmaxtimedrag{"compareheightmaxtimedrag"};
inline constexpr ui::Ctl<ui::Label> cdheightmax{"cdheightmax"};
inline constexpr ui::Ctl<ui::Label> StaticText49{"StaticText49"};
inline constexpr ui::Ctl<ui::Label> StaticText50{"StaticText50"};
inline constexpr ui::Ctl<ui::Label> cheightmax{"cheightmax"};
inline constexpr ui::Ctl<ui::Label> compareheightmaxtime{"compareheightmaxtime"};
inline constexpr ui::Ctl<ui::Label> StaticText11{"StaticText11"};
inline constexpr ui::Ctl<ui::Label> chmt{"chmt"};
inline constexpr ui::Ctl<ui::Label> chmtd{"chmtd"};
inline constexpr ui::Ctl<ui::Label> heighttimedifference{"heighttimedifference"};
inline constexpr ui::Ctl<ui::Label> Label1{"Label1"};
inline constexpr ui::Ctl<ui::Label> Label6{"Label6"};
inline constexpr ui::Ctl<ui::PushButton> PushButton15{"PushButton15"};
inline constexpr ui::Ctl<ui::PushButton> PushButton1{"PushButton1"};
inline constexpr ui::Ctl<ui::Shape> Rectangle1{ui::Kind::Rectangle, "Rectangle1"};
inline constexpr ui::Ctl<ui::Label> Label10{"Label10"};
inline constexpr ui::Ctl<ui::Shape> Rectangle3{ui::Kind::Rectangle, "Rectangle3"};
inline constexpr ui::Ctl<ui::Label> Label11{"Label11"};
} // namespace trajectory_ctl

// The controls of its About box.
namespace Window2_ctl {
inline constexpr ui::Ctl<ui::Label> Label1{"Label1"};
inline constexpr ui::Ctl<ui::Label> Label3{"Label3"};
inline constexpr ui::Ctl<ui::Canvas> Canvas1{"Canvas1"};
inline constexpr ui::Ctl<ui::Label> Label2{"Label2"};
} // namespace Window2_ctl

class trajectory : public ui::Window {
public:
    // ---- state
    double maintime = 0;          // ideal flight time of the last pass
    double x = 0;                 // running time of the drag search
    std::int64_t mousex = 0;      // mouse column over the plot
    std::int64_t mousey = 0;
    std::int64_t canvastag = 0;   // 1 while the mouse is over the plot
    PicturePtr projectilePic;     // the plot as last painted
    InputMemory memory;           // slots a to d and the slot number N

    std::int64_t N() const { return memory.n(); }

    // ---- engine routines
    void inputfields();
    void zerocalc();
    void maincalc();
    void gridcalc();
    void listboxmethod();
    void listboxmethod2();
    void idealtimetable();
    void dragtimetable();
    float ScalingFactor() const { return pictures::ScalingFactor(); }

    // The plot of the last pass, drawn when first asked for after it; null
    // before the first pass.
    const PicturePtr &plotPicture();

    // The inputs as the fields parse them.
    LaunchInputs readInputs() const;
    // The drag flight time the last search left, as its text reads back;
    // none when that search found no drag flight.
    std::optional<double> dragFlightTime() const;
    // The label an engine text is addressed to; nullptr for a name the
    // window does not show.
    ui::Label *engineLabel(std::string_view name) const;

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
    void list_Open(ui::Control &c); // the four lists' headings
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
    void replot();
    void displayCheck();
    void refreshShownTable();
    void advance();
    void setHeadings(ui::ListBox *list);
    // A pass only says what the plot shows; the canvas draws it when it is
    // painted, so that typing is not slowed by drawing.
    void showPlot(const PlotRequest &req);
    PlotRequest pathlessPlot() const;
    // The end of a pass whose inputs give no flight.
    void rejectFlight();
    // The pass the plot's pointer handlers run: it reports no rejected
    // flight, for opening the message would send the plot a Leave that runs
    // the pass again.
    void pointerPass();
    // The read-out strip for the mouse column: values, dashes, or (for a
    // column with no read-out of its own) dashes only when `stale` says the
    // labels' values belong to earlier inputs.
    void showReadout(bool stale);

    // Set while a pass must not report a rejected flight: a pointer pass, or
    // the recompute the landing reset starts after the message has been shown.
    bool quietRejection = false;
    // The mouse has moved over the plot since it last entered: the read-out
    // strip shows the flight at its column, and follows input changes.
    bool readoutLive = false;

    std::optional<PlotRequest> plotShown;  // what the canvas shows
    bool plotStale = false;                // projectilePic is older than plotShown
};

// The simulator's About box.
class Window2 : public ui::Window {
public:
    void Canvas1_Paint(ui::Canvas &c, Graphics &g);

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
};

// Registers "trajectory" in the window registry so its menus and toolbar open it.
void registerWindows();

} // namespace velmora::projectiles
