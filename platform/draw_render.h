#pragma once
// Replays a draw list (platform/draw/drawlist.h) on a graphics context.

#include "platform/draw/drawlist.h"
#include "platform/graphics.h"

namespace velmora::draw {

// The colour as the graphics context takes it.
QColor toQColor(Color c);

// Draws the list's calls through g in order. The list's state changes are
// made on g and stay there afterwards, as if the calls had been made on g
// directly; the calls run through one painter.
void render(const DrawList &list, Graphics &g);

// A new white picture of the given size with the list drawn into it through
// the picture's own context, which starts in its default state.
PicturePtr renderPicture(const DrawList &list, int width, int height);

// The same picture as renderPicture gives, drawn into `picture` itself when
// it already has that size and no one else holds it (a window redrawing its
// picture at every mouse move then allocates nothing); otherwise a new one.
void rerenderPicture(PicturePtr &picture, const DrawList &list, int width, int height);

} // namespace velmora::draw
