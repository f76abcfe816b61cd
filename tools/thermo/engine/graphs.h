#pragma once

// The graphs as draw lists: the background of the graph canvas, the three
// 415 × 415 graph pictures a run starts with (grid, frame, temperature
// labels), and the dots each tick of the exchange adds. The window replays
// the lists on its pictures and canvas; the tests read them directly.
//
// Coordinates are pixels of the picture or canvas (x right, y down), given as
// doubles as computed.

#include "platform/draw/drawlist.h"
#include "tools/thermo/engine/exchange.h"

#include <string>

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

// A new graph picture as Start prepares it: white, the grid, the frame and,
// on the temperature graph only, thirteen temperature labels.
draw::DrawList pictureBackground(Graph g, float ta0, float tb0);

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
void entropyDots(const Dots &d, draw::DrawList &out);

} // namespace velmora::thermo
