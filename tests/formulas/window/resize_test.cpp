// The resize rules at the sizes the window is opened and dragged to.
#include <gtest/gtest.h>

#include "formulas/window/resize.h"

using namespace velmora::formulas;

TEST(SolverResize, AtTheOpenedSize)
{
    ResizeTargets t = designGeometry();
    resizedMethod(t, 1200, 594);
    EXPECT_EQ(t.blueRectangle.width, 837);
    EXPECT_EQ(t.descriptionRectangle.width, 799);
    EXPECT_EQ(t.descriptionRectangleSquare.width, 799);
    EXPECT_EQ(t.RoundRectangle1.width, 799);
    EXPECT_EQ(t.sliderRoundRec.width, 799);
    EXPECT_EQ(t.RoundRectangle1.height, 289);
    EXPECT_EQ(t.descriptionText.width, 771);
    EXPECT_EQ(t.abbreviationListbox.width, 756);
    EXPECT_EQ(t.abbreviationListbox.top, 456);
    EXPECT_EQ(t.varSlider.width, 355);
    EXPECT_EQ(t.forwardOneButton.left, 1145);
    EXPECT_EQ(t.formularect.width, 534);
    EXPECT_EQ(t.formulaCanvas.left, 741);
    EXPECT_EQ(t.sectionList.height, 594);
    EXPECT_EQ(t.equationList.height, 594);
    EXPECT_EQ(t.equationList.width, 208) << "the lists keep their widths";
}

TEST(SolverResize, AtTheDesignSizeAndRepeatedCallsAgree)
{
    ResizeTargets t = designGeometry();
    resizedMethod(t, 1040, 594);
    EXPECT_EQ(t.RoundRectangle1.width, 639);
    EXPECT_EQ(t.descriptionText.width, 611);
    ResizeTargets again = t;
    resizedMethod(again, 1040, 594);
    EXPECT_EQ(again.formulaCanvas.left, t.formulaCanvas.left);
    EXPECT_EQ(again.abbreviationListbox.top, t.abbreviationListbox.top);
    // An odd free width truncates the centred canvas position.
    resizedMethod(t, 1401, 800);
    EXPECT_EQ(t.formularect.width, 735);
    EXPECT_EQ(t.formulaCanvas.left, 641 + (735 - 333) / 2);
}
