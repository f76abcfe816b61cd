#pragma once

// What the diagram canvas and the two help icons draw, as data: named
// pictures stretched over a box in the canvas's own pixels. The window
// draws these operations; nothing here needs a screen.

#include <string>
#include <string_view>
#include <vector>

namespace velmora::forces {

struct PictureOp {
    std::string picture; // a named picture
    double x = 0, y = 0, width = 0, height = 0;
};

// The diagram canvas: the current picture stretched over the whole canvas,
// or nothing when no picture is set.
std::vector<PictureOp> diagramOps(std::string_view picture, double width, double height);

// A help icon: orange while the mouse is over either icon (helpTag 1), grey
// at rest (0), nothing for any other tag; stretched over the icon's area.
std::vector<PictureOp> helpIconOps(long long helpTag, double width, double height);

// The help texts of the icons beside mass one's and mass two's equations.
extern const std::string_view kMassOneHelp;
extern const std::string_view kMassTwoHelp;

} // namespace velmora::forces
