#pragma once
// The display scale factor the windows choose a picture's size variant by:
// above 1 they draw the large variant (name ending in 144) scaled to the
// area being painted, otherwise the small one (name ending in 72) at its own
// size. It is one value for the whole program, asked by the quadratic
// solver's canvases and help window and by the projectile simulator's About
// box.

namespace velmora::pictures {

// Always 0, so the small variants are the ones drawn.
float ScalingFactor();

}  // namespace velmora::pictures
