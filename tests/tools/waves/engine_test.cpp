// The superposition picture and the texts its sliders write, from the
// window's worked values.

#include "tools/waves/engine/superposition.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <cmath>
#include <limits>

using namespace velmora;
using namespace velmora::waves;
using draw::Op;

namespace {

std::vector<Op> polylines(const draw::DrawList &g)
{
    return g.ofKind(Op::Kind::DrawPolyline);
}

} // namespace

TEST(SuperpositionInputs, PhaseIsAMultipleOfPi)
{
    EXPECT_DOUBLE_EQ(storedPhase(1), M_PI);
    EXPECT_DOUBLE_EQ(storedPhase(0.5), M_PI / 2);
    EXPECT_DOUBLE_EQ(storedPhase(-2), -2 * M_PI);
    // A phase slider at 50 writes "0.5": half of pi.
    EXPECT_EQ(phaseSliderText(50), "0.5");
    EXPECT_EQ(phaseSliderText(25), "0.25");
    EXPECT_DOUBLE_EQ(storedFrequency(3.5), 350);
}

TEST(SuperpositionInputs, SliderTexts)
{
    EXPECT_EQ(frequencySliderText(35), "3.5");
    EXPECT_EQ(frequencySliderText(100), "10");
    EXPECT_EQ(amplitudeSliderText(100), "100");
    EXPECT_EQ(amplitudeSliderText(0), "0");
}

TEST(SuperpositionInputs, SliderMaximaFollowTheTimeScale)
{
    struct Case {
        double scale;
        int maximum;
    } cases[] = {
        {0.5, 50}, {0.29, 28}, {1, 100}, {0, 0}, {-3, 0},
        {std::nan(""), 0}, {1e300, INT_MAX}, {std::numeric_limits<double>::infinity(), INT_MAX},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sliderMaximum(c.scale), c.maximum) << c.scale;
}

TEST(SuperpositionInputs, TimeLabels)
{
    EXPECT_EQ(timeLabel(1, 1), "1 s");
    EXPECT_EQ(timeLabel(9, 1), "9 s");
    EXPECT_EQ(timeLabel(3, 0.5), "1.5 s");
    EXPECT_EQ(timeLabel(4, 0), "0 s");
}

TEST(SuperpositionDrawing, OpeningPicture)
{
    const SuperpositionInputs in = SuperpositionInputs::opening();
    const draw::DrawList g = superpositionDrawing(in);

    // Axis two pixels thick, the frame, nine gridlines and nine labels.
    const auto lines = g.ofKind(Op::Kind::DrawLine);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0].b, 163);
    EXPECT_EQ(lines[1].b, 162);
    EXPECT_EQ(lines[2].a, 100);
    EXPECT_EQ(lines[10].a, 900);
    const auto labels = g.ofKind(Op::Kind::DrawString);
    ASSERT_EQ(labels.size(), 9u);
    EXPECT_EQ(labels[0].text, "1 s");
    EXPECT_EQ(labels[0].a, 105);
    EXPECT_EQ(labels[0].b, 320);
    EXPECT_EQ(labels[8].text, "9 s");

    // Wave one and the sum; the sum (all three waves included) is three
    // times wave one.
    const auto curves = polylines(g);
    ASSERT_EQ(curves.size(), 2u);
    const auto &w1 = curves[0].points;
    const auto &sum = curves[1].points;
    ASSERT_EQ(w1.size(), 951u);
    EXPECT_EQ(w1.front(), (draw::Point{0, 163}));
    EXPECT_LT(w1[1].y, 163); // it first rises
    double lo = 1e9, hi = -1e9;
    for (const auto &p : w1) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    EXPECT_NEAR(lo, 63, 0.01);
    EXPECT_NEAR(hi, 263, 0.01);
    for (int t = 0; t <= 950; t += 37)
        EXPECT_NEAR(sum[t].y - 163, 3 * (w1[t].y - 163), 1e-6) << t;
    // About one period per gridline: the wave is back on the axis, rising,
    // near column 100.
    EXPECT_NEAR(w1[100].y, 163, 1.0);
}

TEST(SuperpositionDrawing, SumFollowsTheIncludedWavesOnly)
{
    SuperpositionInputs in = SuperpositionInputs::opening();
    in.waves[0].included = false;
    in.waves[2].included = false;
    in.waves[1].freq = 230;
    for (double t : {0.0, 1.0, 17.0, 400.0, 950.0})
        EXPECT_DOUBLE_EQ(163 + sumOffset(in, t), waveRow(in, 1, t)) << t;

    in.waves[1].included = false;
    const auto curves = polylines(superpositionDrawing(in));
    for (const auto &p : curves.back().points)
        ASSERT_EQ(p.y, 163);
}

TEST(SuperpositionDrawing, FlatCasesAndEmptyPicture)
{
    SuperpositionInputs in = SuperpositionInputs::opening();
    in.timeadjust = 0;
    in.waves[0].offset = 1;
    const auto flat = polylines(superpositionDrawing(in));
    for (const auto &p : flat[0].points)
        ASSERT_DOUBLE_EQ(p.y, 163 + std::sin(1.0) * 100);
    const auto zeroLabels = superpositionDrawing(in).ofKind(Op::Kind::DrawString);
    EXPECT_EQ(zeroLabels[8].text, "0 s");

    in = SuperpositionInputs::opening();
    in.zoomy = 0;
    for (const auto &c : polylines(superpositionDrawing(in)))
        for (const auto &p : c.points)
            ASSERT_EQ(p.y, 163);

    in = SuperpositionInputs::opening();
    in.waves[0].amp = -100;
    EXPECT_GT(polylines(superpositionDrawing(in))[0].points[1].y, 163); // mirrored

    in = SuperpositionInputs::opening();
    in.waves[0].shown = false;
    in.showSum = false;
    EXPECT_TRUE(polylines(superpositionDrawing(in)).empty());
}

TEST(SuperpositionDrawing, SameInputsSamePicture)
{
    SuperpositionInputs in = SuperpositionInputs::opening();
    in.waves[1].shown = true;
    in.waves[1].offset = 2;
    EXPECT_EQ(superpositionDrawing(in), superpositionDrawing(in));
}

TEST(SuperpositionDrawing, ExtremeValuesStillComplete)
{
    const double inf = std::numeric_limits<double>::infinity();
    SuperpositionInputs in = SuperpositionInputs::opening();
    in.waves[0].amp = inf;
    in.waves[1].shown = true;
    in.waves[1].freq = 1e308;
    in.waves[2].shown = true;
    in.waves[2].amp = 1e300;
    in.zoomy = 1e10;
    const auto curves = polylines(superpositionDrawing(in));
    ASSERT_EQ(curves.size(), 4u);
    for (const auto &c : curves)
        EXPECT_EQ(c.points.size(), 951u);
}

TEST(SuperpositionDrawing, KeptSinesGiveTheSamePicture)
{
    // One set of kept sines through a run of edits, each picture compared
    // with one drawn from nothing.
    SuperpositionSines kept;
    SuperpositionInputs in = SuperpositionInputs::opening();
    in.waves[1].shown = true;
    const std::function<void(SuperpositionInputs &)> edits[] = {
        [](SuperpositionInputs &s) { s.waves[0].amp = 37; },
        [](SuperpositionInputs &s) { s.waves[1].freq = 250; },
        [](SuperpositionInputs &s) { s.waves[2].offset = storedPhase(0.5); },
        [](SuperpositionInputs &s) { s.zoomy = 300; },
        [](SuperpositionInputs &s) { s.timeadjust = 0.29; },
        [](SuperpositionInputs &s) { s.waves[0].included = false; },
        [](SuperpositionInputs &s) { s.waves[2].shown = true; },
        [](SuperpositionInputs &s) { s.scaleFactor = 69400; },
        [](SuperpositionInputs &s) { s.waves[1].offset = -0.0; },
        [](SuperpositionInputs &s) { s.waves[1].freq = 1e300; },
        [](SuperpositionInputs &s) { s.waves[1].freq = 100; },
        [](SuperpositionInputs &s) { s.showSum = false; },
        [](SuperpositionInputs &s) { s.showSum = true; },
    };
    EXPECT_EQ(superpositionDrawing(in, &kept), superpositionDrawing(in));
    for (std::size_t k = 0; k < std::size(edits); ++k) {
        edits[k](in);
        EXPECT_EQ(superpositionDrawing(in, &kept), superpositionDrawing(in)) << "edit " << k;
    }
}
