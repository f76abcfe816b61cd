#pragma once

// The product logo, shared by the About window and the help browser's welcome
// page: the picture scaled to fill the whole canvas, and the story a click on
// it tells.

#include "platform/canvas.h"
#include "platform/graphics.h"

#include <string_view>

namespace velmora::help {

// The story shown when the logo is clicked: one paragraph, no line breaks.
extern const std::string_view kLogoAnecdote;

// Draws the named picture over the whole canvas, each axis scaled by its own
// factor. A picture that cannot be loaded draws nothing.
void paintStretched(std::string_view pictureName, ui::Canvas &c, Graphics &g);

} // namespace velmora::help
