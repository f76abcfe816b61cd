#pragma once

// The thirteen force scenarios as the window sets them up: name, input rows
// (label and unit), the row that gets g = 9.8 m/s², the diagram pictures and
// the eight equation lines (four with friction, four without, each group in
// the order m1 x, m1 y, m2 x, m2 y). Texts are UTF-8, spacing as shown.

#include <array>
#include <string_view>

#include "tools/forces/engine/solution.h"

namespace velmora::forces {

struct InputRow {
    std::string_view label;
    std::string_view unit;
};

struct Scenario {
    std::string_view caption;   // the toolbar button, "A" to "M"
    int selection;              // 1 to 13
    std::string_view name;      // shown over the diagram
    int rowsShown;              // rows 0 .. rowsShown-1 are visible
    int gRow;                   // the row the set-up writes "9.8" into
    std::array<InputRow, 7> rows; // labels and units of the shown rows
    std::string_view picture;   // set by the set-up (and by the friction switch when on)
    std::string_view pictureNoFriction; // chosen by the friction switch when off; empty: keep
    std::array<std::string_view, 8> equations;
    bool pictureFollowsSwitch;  // A to C pick their picture by the switch also at set-up
};

// The scenarios A to M, in the order the toolbar tests its captions.
const std::array<Scenario, 13> &scenarios();

// The scenario of a toolbar caption, or nullptr for any other caption.
const Scenario *scenarioForCaption(std::string_view caption);
// The scenario of a selection 1 to 13, or nullptr.
const Scenario *scenarioFor(int selection);

// The diagram picture for a scenario and the friction switch, as the switch
// picks it: A to K have one (J and K the same either way); L, M and anything
// else keep the current picture (empty result).
std::string_view diagramFor(int selection, bool friction);

// The equation lines shown on m1fx, m1fy, m2fx, m2fy: texts 0-3 with
// friction, 4-7 without.
std::array<std::string_view, 4> equationLines(const Scenario &s, bool friction);

// The toolbar in its order: a flexible space, the buttons A to M (with their
// icon set names), a flexible space.
struct ToolItem {
    std::string_view property; // "ToolItem11" ...
    std::string_view caption;  // "Untitled" for the spaces
    std::string_view iconSet;  // empty for the spaces
    bool flexibleSpace;
};
const std::array<ToolItem, 15> &toolItems();

} // namespace velmora::forces
