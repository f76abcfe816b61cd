#pragma once

// The oscillation graph, 500 x 300 pixels: white ground, time axis on row
// 150, light-blue gridlines at the eighths, the frame, then the position,
// velocity and acceleration curves (each only when shown) and the two
// auxiliary waves of the spare input page. Column i stands for t = i·Δ
// (Δ = n·2π/500); a value q is drawn on row 150 − mult·q. The curves are
// computed from 0.3·A, so 1 m (m/s, m/s²) spans 0.3·mult pixels.
//
// A curve is drawn through its value at each column while that is true to
// it: while it turns less than a quarter radian a column and its chords sag
// from it by less than half a pixel. A curve that turns faster is drawn
// column by column from its least to its greatest value over the column's
// time (damped_turns.h), so a stiff spring fills its band rather than
// showing a flat line, a slow wave or beats that are not there.

#include "platform/draw/drawlist.h"
#include "tools/oscillations/engine/oscillator.h"

namespace velmora::oscillations {

inline constexpr int kGraphWidth = 500;
inline constexpr int kGraphHeight = 300;

struct GraphRequest {
    Oscillator osc;            // with the full amplitude A
    int row = 0;               // time span row, -1 for none
    double mult = 1;           // vertical zoom factor
    bool showX = true, showV = true, showA = true;
    double A2 = 0, f2 = 0;     // auxiliary waves: amplitude, Hz
    double A3 = 0, f3 = 0;
};

inline constexpr draw::Color kPositionColor = draw::rgb(0, 144, 81);
inline constexpr draw::Color kVelocityColor = draw::rgb(255, 147, 0);
inline constexpr draw::Color kAccelerationColor = draw::rgb(0, 150, 255);

// The whole graph. Every curve starts at its own first sample; points that
// are not finite break a curve.
draw::DrawList oscillationGraph(const GraphRequest &req);

// The zoom rows in percent, and the factor a zoom text gives (Val / 100).
inline constexpr const char *kZoomRows[] = {"25", "50", "100", "250", "500", "1000", "2000", "5000"};
double zoomFactor(double percent);

} // namespace velmora::oscillations
