#pragma once
// How the solver window re-places its right-hand panels for a new size.
// Pure geometry, so the rules are checked without a window.

namespace velmora::formulas {

struct Geometry {
    int left = 0, top = 0, width = 0, height = 0;
};

// The controls the resize moves or stretches, with their current geometry.
struct ResizeTargets {
    Geometry sectionList, equationList, blueRectangle, descriptionRectangle,
        descriptionRectangleSquare, RoundRectangle1, descriptionText, abbreviationListbox,
        sliderRoundRec, varSlider, forwardOneButton, formularect, formulaCanvas;
};

// The laid-out geometry of those controls at the design size 1040 x 594.
ResizeTargets designGeometry();

// Lays the targets out for content width w and height h, each step from the
// controls' current values, in the window's order.
void resizedMethod(ResizeTargets &t, int w, int h);

} // namespace velmora::formulas
