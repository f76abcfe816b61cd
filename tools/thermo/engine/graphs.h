#pragma once

// The graphs as drawing operations: the background of the graph canvas, the
// three 415 × 415 graph pictures a run starts with (grid, frame, temperature
// labels), and the dots each tick of the exchange or the heating curve adds.
// The window replays the operations on its pictures and canvas; the tests
// read them directly.
//
// Coordinates are pixels of the picture or canvas (x right, y down), given as
// doubles as computed. Rectangles are top-left corner, width and height;
// lines their two end points; text the left end of its baseline.

#include "tools/thermo/engine/exchange.h"

#include <string>
#include <vector>

namespace velmora::thermo {

struct Rgb {
    int r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb &) const = default;
};

struct DrawOp {
    enum class Kind { Line, Rect, FillRect, Oval, Text };
    Kind kind = Kind::Line;
    Rgb color;
    double x = 0, y = 0, w = 0, h = 0; // a line runs from (x, y) to (w, h)
    std::string text;
};
using DrawList = std::vector<DrawOp>;

inline constexpr int kPictureSize = 415;               // the graph pictures
inline constexpr int kCanvasWidth = 415, kCanvasHeight = 417; // the canvas they are shown on

inline constexpr Rgb kHotDot{25, 25, 125};    // the body that started hotter
inline constexpr Rgb kColdDot{59, 120, 59};   // the other body
inline constexpr Rgb kEntropyDot{235, 0, 0};
inline constexpr Rgb kHeatingDot{0, 0, 0};

enum class Graph { Temperature, Entropy, Heating };

// The canvas's own background, seen while no picture is on show: white, pale
// blue lines every 30 pixels (none across the middle) and a grey frame.
DrawList canvasBackground();

// A new graph picture as Start prepares it: white, the grid, the frame and,
// on the temperature graph only, thirteen temperature labels.
DrawList pictureBackground(Graph g, float ta0, float tb0);

// The temperature a label names: the labels stand one pixel above the grid
// lines at y = 30k − 1 and give the temperature the dots have at that line,
// the higher start temperature at the top (y = 0), the lower at the bottom
// (y = 415).
float labelTemperature(int k, float ta0, float tb0);
// Its text, under the mask "##.#".
std::string labelText(int k, float ta0, float tb0);

// A tick's dots: the temperature dots (hotter body first) and the entropy dots.
void temperatureDots(const Dots &d, DrawList &out);
void entropyDots(const Dots &d, DrawList &out);

} // namespace velmora::thermo
