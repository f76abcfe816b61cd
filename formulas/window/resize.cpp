#include "formulas/window/resize.h"

namespace velmora::formulas {

ResizeTargets designGeometry()
{
    ResizeTargets t;
    t.sectionList = {0, 27, 160, 561};
    t.equationList = {159, 27, 208, 561};
    t.blueRectangle = {363, 0, 677, 28};
    t.descriptionRectangle = {379, 269, 644, 32};
    t.descriptionRectangleSquare = {379, 295, 644, 6};
    t.RoundRectangle1 = {379, 283, 644, 291};
    t.descriptionText = {399, 313, 604, 139};
    t.abbreviationListbox = {399, 446, 604, 108};
    t.sliderRoundRec = {379, 220, 642, 30};
    t.varSlider = {785, 226, 200, 23};
    t.forwardOneButton = {990, 224, 23, 20};
    t.formularect = {641, 39, 380, 169};
    t.formulaCanvas = {661, 59, 333, 125};
    return t;
}

void resizedMethod(ResizeTargets &t, int w, int h)
{
    t.sectionList.height = h;
    t.equationList.height = h;
    t.blueRectangle.width = w - t.blueRectangle.left;
    t.descriptionRectangle.width = w - t.descriptionRectangle.left - 22;
    t.descriptionRectangleSquare.width = t.descriptionRectangle.width;
    t.RoundRectangle1.width = w - t.RoundRectangle1.left - 22;
    t.RoundRectangle1.height = h - t.RoundRectangle1.top - 22;
    t.descriptionText.width = w - t.descriptionText.left - 30;
    t.abbreviationListbox.width = w - t.abbreviationListbox.left - 45;
    t.abbreviationListbox.top = h - t.abbreviationListbox.height - 30;
    t.sliderRoundRec.width = w - t.sliderRoundRec.left - 22;
    t.varSlider.width = w - t.varSlider.left - 60;
    t.forwardOneButton.left = w - 55;
    t.formularect.width = w - t.formularect.left - 25;
    const double centred = t.formularect.left + 0.5 * (t.formularect.width - t.formulaCanvas.width);
    t.formulaCanvas.left = static_cast<int>(centred);
}

} // namespace velmora::formulas
