#pragma once

// The motion analysis window "Motion Analysis": initial position, velocity,
// acceleration and time span on the left; on the right three graphs
// (position, velocity, acceleration against time) with a read-out and a
// tracer under the mouse, a data table, and an explanation. The graphs are
// computed whenever an input changes and the canvases only replay them.

#include "platform/draw/drawlist.h"
#include "platform/window.h"
#include "tools/motion/engine/graphs.h"

namespace velmora::motion {

namespace ui = velmora::ui;

namespace motionanalysis_ctl {
using namespace velmora::ui;
inline constexpr Ctl<TabPanel> TabPanel1{Kind::TabPanel, "TabPanel1"};
inline constexpr Ctl<Canvas> pgraph{"pgraph"}, vgraph{"vgraph"}, agraph{"agraph"};
inline constexpr Ctl<ListBox> motionlist{"motionlist"}, motionlist1{"motionlist1"};
inline constexpr Ctl<TextField> initialposition{"initialposition"}, initialvelocity{"initialvelocity"},
    accelerationfield{"accelerationfield"}, timefield{"timefield"}, customtime{"customtime"},
    timewidthfield{"timewidthfield"};
inline constexpr Ctl<Slider> Slider1{"Slider1"}, Slider2{"Slider2"}, Slider3{"Slider3"}, Slider4{"Slider4"},
    Slider6{"Slider6"};
inline constexpr Ctl<CheckBox> checkgrid{"checkgrid"}, tracercheck{"tracercheck"};
inline constexpr Ctl<PushButton> BevelButton7{Kind::BevelButton, "BevelButton7"},
    BevelButton8{Kind::BevelButton, "BevelButton8"}, BevelButton9{Kind::BevelButton, "BevelButton9"},
    BevelButton10{Kind::BevelButton, "BevelButton10"}, BevelButton11{Kind::BevelButton, "BevelButton11"},
    BevelButton12{Kind::BevelButton, "BevelButton12"}, BevelButton13{Kind::BevelButton, "BevelButton13"},
    BevelButton14{Kind::BevelButton, "BevelButton14"};
inline constexpr Ctl<Shape> RoundRectangle1{Kind::RoundRectangle, "RoundRectangle1"},
    RoundRectangle2{Kind::RoundRectangle, "RoundRectangle2"}, RoundRectangle3{Kind::RoundRectangle, "RoundRectangle3"};
inline constexpr Ctl<GroupBox> GroupBox1{"GroupBox1"};
inline constexpr Ctl<Label> StaticText1{"StaticText1"}, StaticText2{"StaticText2"}, StaticText3{"StaticText3"},
    StaticText4{"StaticText4"}, StaticText5{"StaticText5"}, StaticText6{"StaticText6"}, StaticText7{"StaticText7"},
    StaticText8{"StaticText8"}, StaticText9{"StaticText9"}, StaticText10{"StaticText10"},
    StaticText11{"StaticText11"}, StaticText12{"StaticText12"}, StaticText13{"StaticText13"},
    StaticText14{"StaticText14"}, StaticText15{"StaticText15"}, Label2{"Label2"};
inline constexpr Ctl<Label> time1{"time1"}, time2{"time2"}, time3{"time3"}, time5{"time5"};
inline constexpr Ctl<Label> positiontext{"positiontext"}, positiontext2{"positiontext2"},
    velocitytext{"velocitytext"}, accelerationtext{"accelerationtext"};
inline constexpr Ctl<Label> zoomtexta{"zoomtexta"}, zoomtextb{"zoomtextb"}, zoomtextc{"zoomtextc"},
    zoomtexta2{"zoomtexta2"};
} // namespace motionanalysis_ctl

class motionanalysis : public ui::Window {
public:
    Motion motion;                      // x₀, v₀, a and the span T, as the fields read
    float zoomA = 0, ZoomB = 0, ZoomC = 0;
    double xtime = 0;                   // tracer column
    bool readoutShown = false;          // the pointer has been over a graph
    MotionGraphs pictures;              // the graphs last drawn
    bool drawn = false;                 // false until the graphs are first drawn

    // Draws the three graphs while "Graphs" is in front, else rebuilds the table.
    void mainmethod();
    void listmethod();
    void UpdateCanvasMethod();

    void Event_Open() override;
    // The read-out and tracer for the pointer at column x of any graph.
    void graph_MouseMove(ui::Canvas &c, int64_t x, int64_t y);

protected:
    ui::WindowProps Properties() const override;
    void CreateControls() override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    void inputChanged(double &property, ui::TextField &f);
    void step(double &property, const ui::Ctl<ui::TextField> &field, double by);
    void zoomChanged(float &zoom, const ui::Ctl<ui::Label> &label, ui::Slider &s);
    void specificRow(bool absolute);
    // The read-out labels for the motion at tracer column xtime.
    void showReadout();
};

void registerWindows();

} // namespace velmora::motion
