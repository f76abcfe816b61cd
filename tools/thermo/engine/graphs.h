#pragma once

// The graphs as draw lists: the background of the graph canvas, the three
// 415 × 415 graph pictures a run starts with (grid, frame, the labels of the
// temperature and entropy scales), and the dots each tick of the exchange
// adds. The window replays the lists on its pictures and canvas; the tests
// read them directly.
//
// Coordinates are pixels of the picture or canvas (x right, y down), given as
// doubles as computed.

#include "platform/draw/drawlist.h"
#include "tools/thermo/engine/exchange.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::thermo {

inline constexpr int kPictureSize = 415;                      // the graph pictures
inline constexpr int kCanvasWidth = 415, kCanvasHeight = 417; // the canvas they are shown on

inline constexpr draw::Color kHotDot = draw::rgb(25, 25, 125);  // the body that started hotter
inline constexpr draw::Color kColdDot = draw::rgb(59, 120, 59); // the other body
inline constexpr draw::Color kEntropyDot = draw::rgb(235, 0, 0);
inline constexpr draw::Color kHeatingDot = draw::rgb(0, 0, 0);

enum class Graph { Temperature, Entropy, Heating };

// The canvas's own background, seen while no picture is on show: white, pale
// blue lines every 30 pixels (none across the middle) and a grey frame.
draw::DrawList canvasBackground();

// The entropy graph's vertical scale. Each 30-pixel grid square stands for
// `step` J/K, a step of 1, 2 or 5 × 10ⁿ; the grid line at y = 30k − 1
// (k = 1 to 13) stands for (top − k)·step and carries that label. A scale
// holds a value that lies between the first and the thirteenth line.
struct EntropyScale {
    std::int64_t top = 7; // in steps: the middle line (k = 7) stands for 0
    double step = 1;      // J/K per grid square

    double value(int k) const { return double(top - k) * step; }
    // The height of an entropy dot's top-left corner.
    double y(double s) const { return -1.0 + (double(top) * step - s) / step * 30.0; }
    bool holds(double s) const { return s >= value(13) && s <= value(1); }
    bool operator==(const EntropyScale &) const = default;
};

// The smallest scale that holds every value from low to high and 0, with
// the values centred between the first and the thirteenth line. With nothing
// but 0 to hold: 1 J/K a square, 0 on the middle line. The graph of a run
// shows the scale of every value in its table so far, and is drawn anew from
// the table when that changes, so its picture depends on the table alone.
EntropyScale entropyScale(double low, double high);

// A new graph picture as Start prepares it: white, the grid, the frame and,
// on the temperature graph, thirteen temperature labels; on the entropy
// graph, the thirteen labels of its scale.
draw::DrawList pictureBackground(Graph g, float ta0, float tb0, const EntropyScale &entropy = {});
// An entropy label's text: the plain text of its value as a float.
std::string entropyLabelText(const EntropyScale &scale, int k);

// The temperature a label names: the labels stand one pixel above the grid
// lines at y = 30k − 1 and give the temperature the dots have at that line,
// the higher start temperature at the top (y = 0), the lower at the bottom
// (y = 415).
float labelTemperature(int k, float ta0, float tb0);
// Its text, under the mask "##.#".
std::string labelText(int k, float ta0, float tb0);

// A tick's dots, each a 2 × 2 oval outline with its top-left corner at the
// point: the temperature dots (the body that started hotter first) and the
// entropy dots.
void temperatureDots(const Dots &d, draw::DrawList &out);
void entropyDots(const Dots &d, const EntropyScale &scale, draw::DrawList &out);

// The whole entropy picture at a scale: its background and the dots of every
// row of the table, placed on the time axis by the span in seconds. A dot
// that would land on the pixel of the one drawn before it for the same side
// is left out, and so is every row right of the picture.
draw::DrawList entropyPicture(const EntropyScale &scale, const std::vector<Sample> &rows, float span);

} // namespace velmora::thermo
