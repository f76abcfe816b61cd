// The superposition picture and the texts its sliders write, from the
// window's worked values.

#include "tools/waves/engine/repeating_sum.h"
#include "tools/waves/engine/sine_range.h"
#include "tools/waves/engine/sine_samples.h"
#include "tools/waves/engine/superposition.h"
#include "tests/tools/waves/column_ink.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <iomanip>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

using namespace velmora;
using namespace velmora::waves;
using namespace velmora::waves::ink;
using draw::Op;

namespace {

std::vector<Op> polylines(const draw::DrawList &g)
{
    return g.ofKind(Op::Kind::DrawPolyline);
}

// The least and greatest of the sum over [t0, t1] by hand, within a
// hundredth of a pixel for the waves below. The
// waves of a hundred periods or more in the stretch add up to
// Im(Z(t) e^(i w t)) for any one of their frequencies w, where Z, the sum of
// their phasors A e^(i (2 pi F t + phi)) turned back by w t, changes only at
// the differences of their frequencies: so they take every value from
// -|Z(t)| to |Z(t)| within one period of any moment, short by at most the
// change of the rest and of |Z| over one such period, thousandths of a
// pixel here. Alone, or of one frequency, that is their amplitude; of close
// frequencies, |Z| is the envelope of their beats, which pinches where they
// cancel. The rest, slower, and |Z| are sampled `samples` times.
Span trueSpan(const std::vector<Hz> &waves, double t0, double t1, int samples = 500)
{
    std::vector<Hz> slow, fast;
    for (const Hz &w : waves)
        (std::abs(w.hertz * (t1 - t0)) >= 100 ? fast : slow).push_back(w);
    Span s;
    for (int k = 0; k <= samples; ++k) {
        const double t = t0 + (t1 - t0) * k / samples;
        double y = 0, re = 0, im = 0;
        for (const Hz &w : slow)
            y += w.amp * std::sin(2 * std::numbers::pi * w.hertz * t + w.phase);
        for (const Hz &w : fast) {
            const double turned = 2 * std::numbers::pi * (w.hertz - fast[0].hertz) * t + w.phase;
            re += w.amp * std::cos(turned);
            im += w.amp * std::sin(turned);
        }
        const double envelope = std::sqrt(re * re + im * im);
        s.lo = std::min(s.lo, y - envelope);
        s.hi = std::max(s.hi, y + envelope);
    }
    return s;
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
    // One period per gridline: the wave is back on the axis, rising, at
    // column 100.
    EXPECT_NEAR(w1[100].y, 163, 1e-9);
    EXPECT_LT(w1[101].y, 163);

    // The picture stays what it was when the drawing took pi as 3.14159265
    // with a frequency scale of 8750000, a period of 100.017 columns: the two
    // part by at most a pixel, at the right-hand edge.
    for (int t = 0; t <= 950; ++t)
        ASSERT_NEAR(w1[t].y, 163 + std::sin(2 * 3.14159265 * 8750000 * t) * 100, 1.0) << t;
}

// Every column of a wave and of the sum lies within a pixel of
// A sin(2 pi F t + phi), t = column x time scale / 100 s, whatever the
// frequency's decimals; and where a period is a whole number of columns the
// crests, troughs and crossings fall on the columns worked out by hand.
TEST(SuperpositionDrawing, WavesFollowThePhysics)
{
    struct Mark {
        int column;
        double row;
    };
    struct Case {
        double hertz, timeScale, phase; // as typed: Hz, s per gridline, multiples of pi
        std::vector<Mark> marks;        // rows worked out by hand (63 crest, 163 axis, 263 trough)
    } cases[] = {
        // pi/2: starts at the crest, down through the axis at 0.25 s, the
        // trough at 0.5 s.
        {1, 1, 0.5, {{0, 63}, {25, 163}, {50, 263}, {75, 163}, {100, 63}}},
        // 2 Hz, pi/4: starts 100 sin 45 deg = 70.71 up, half a period
        // later (25 columns) as far down, a period is 50 columns.
        {2, 1, 0.25, {{0, 92.2893}, {25, 233.7107}, {50, 92.2893}, {100, 92.2893}}},
        // A third of a hertz: a period of 3 s, 300 columns.
        {0.33333, 1, 0, {{0, 163}, {75, 63}, {150, 163}, {225, 263}, {300, 163}}},
        // 1.25 Hz at 0.125 s per gridline: 0.15625 turns per gridline, a
        // period of 640 columns.
        {1.25, 0.125, 0, {{0, 163}, {160, 63}, {320, 163}, {480, 263}, {640, 163}}},
        // Half a hertz: 200 columns.
        {0.5, 1, 0, {{0, 163}, {50, 63}, {100, 163}, {150, 263}, {200, 163}}},
        // 0.75 Hz at 0.125 s: 0.09375 turns per gridline, a crest at 1/3 s
        // (column 266.7); 0.3 Hz at 0.0625 s: a period of 5333 columns.
        {0.75, 0.125, 0, {{0, 163}}},
        {0.3, 0.0625, 0, {{0, 163}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.hertz << " Hz, " << c.timeScale << " s, " << c.phase << " pi");
        SuperpositionInputs in = SuperpositionInputs::opening();
        in.waves[0].freq = storedFrequency(c.hertz);
        in.waves[0].offset = storedPhase(c.phase);
        in.timeadjust = c.timeScale;
        in.waves[1].included = in.waves[2].included = false;
        const auto curves = polylines(superpositionDrawing(in));
        ASSERT_EQ(curves.size(), 2u);
        for (const auto &curve : curves) {
            const auto &pts = curve.points;
            ASSERT_EQ(pts.size(), 951u);
            // No zigzag: from one column to the next a wave moves no more
            // than its steepest slope, 2 pi F A x time scale / 100.
            const double steepest = 2 * std::numbers::pi * c.hertz * 100 * c.timeScale / 100;
            for (int t = 0; t <= 950; ++t) {
                const double seconds = t * c.timeScale / 100;
                const double y = 100 * std::sin(2 * std::numbers::pi * c.hertz * seconds + c.phase * std::numbers::pi);
                ASSERT_NEAR(163 - pts[t].y, y, 1.0) << "column " << t;
                if (t > 0) {
                    ASSERT_LE(std::abs(pts[t].y - pts[t - 1].y), steepest + 1e-9) << "column " << t;
                }
            }
            for (const Mark &m : c.marks)
                EXPECT_NEAR(pts[m.column].y, m.row, 0.01) << "column " << m.column;
        }
    }
}

TEST(SuperpositionDrawing, SumFollowsTheIncludedWavesOnly)
{
    SuperpositionInputs in = SuperpositionInputs::opening();
    in.waves[0].included = false;
    in.waves[2].included = false;
    in.waves[1].freq = 230;
    for (double t : {0.0, 1.0, 17.0, 400.0, 950.0})
        EXPECT_DOUBLE_EQ(163 - sumHeight(in, t), waveRow(in, 1, t)) << t;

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
        ASSERT_DOUBLE_EQ(p.y, 163 - std::sin(1.0) * 100); // a positive height stands above the axis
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
        EXPECT_GE(c.points.size(), 951u);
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
        [](SuperpositionInputs &s) { s.waves[0].freq = storedFrequency(0.33333); },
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

// A wave that turns through half a period or more in a column's time: each
// column's ink, for each wave and for the sum, reaches the least and the
// greatest value of that curve over the column's time (column c stands for
// c - 1/2 to c + 1/2 hundredths of a gridline) and no further. At 50 Hz and
// 1 s per gridline one point per column drew sin(pi c) = 0, a flat line;
// 101 Hz drew the 1 Hz picture; 100 and 101 Hz summed drew a plain 1 Hz sine
// in place of beats.
TEST(SuperpositionDrawing, FastWavesSpanTheirRangeInEveryColumn)
{
    struct Case {
        const char *what;
        double timeScale;
        double hertz[3];  // waves one to three
        double phase[3];  // multiples of pi
        bool included[3];
        bool shown[3];
        double amp[3] = {100, 100, 100};
        double within = 1; // px
        double handRule = 0.5; // px, the hand rule against the sum sampled
    } cases[] = {
        {"50 Hz", 1, {50, 1, 1}, {0, 0, 0}, {true, true, true}, {true, false, false}},
        {"101 Hz", 1, {101, 1, 1}, {0, 0, 0}, {true, true, true}, {true, false, false}},
        {"10 Hz at 5 s", 5, {10, 1, 1}, {0, 0, 0}, {true, true, true}, {true, false, false}},
        {"100 and 101 Hz beating", 1, {100, 101, 1}, {0, 0, 0}, {true, true, false}, {true, true, false}},
        {"100 Hz, phase pi/2", 1, {100, 1, 1}, {0.5, 0, 0}, {true, false, false}, {true, false, false}},
        {"99 Hz backwards in time", -1, {99, 1, 1}, {0, 0, 0}, {true, false, false}, {true, false, false}},
        {"440 Hz with 441 Hz and 1 Hz", 1, {440, 441, 1}, {0, 0.3, 0}, {true, true, true}, {true, true, false}},
        {"20 Hz", 1, {20, 1, 1}, {0.25, 0, 0}, {true, false, false}, {true, false, false}},
        // Above 4,096 periods a column the fast wave fills its band: these
        // drew a flat line, on the axis or at the crest, or a false slow wave.
        {"409 kHz", 1, {409e3, 1, 1}, {0, 0, 0}, {true, false, false}, {true, false, false}},
        {"410 kHz", 1, {410e3, 1, 1}, {0, 0, 0}, {true, false, false}, {true, false, false}},
        {"1 MHz", 1, {1e6, 1, 1}, {0, 0, 0}, {true, false, false}, {true, false, false}},
        {"1 MHz, phase pi/2", 1, {1e6, 1, 1}, {0.5, 0, 0}, {true, false, false}, {true, false, false}},
        {"500,010 Hz", 1, {500010, 1, 1}, {0, 0, 0}, {true, false, false}, {true, false, false}},
        {"100 kHz at 5 s", 5, {1e5, 1, 1}, {0, 0, 0}, {true, false, false}, {true, false, false}},
        {"4,100 Hz at 100 s", 100, {4100, 1, 1}, {0, 0, 0}, {true, false, false}, {true, false, false}},
        {"10 kHz at 1000 s", 1000, {1e4, 1, 1}, {0, 0, 0}, {true, false, false}, {true, false, false}},
        {"1 Hz and 500 kHz", 1, {1, 5e5, 1}, {0, 0, 0}, {true, true, false}, {false, false, false}, {100, 50, 100}},
        // 4,095, 4,096 and 4,097 periods a column, alone and beside 1 Hz;
        // at 4,095 the sum's bounded search may fall its few percent short.
        {"409,500 Hz", 1, {409500, 1, 1}, {0, 0, 0}, {true, false, false}, {true, false, false}},
        {"409,600 Hz", 1, {409600, 1, 1}, {0, 0, 0}, {true, false, false}, {true, false, false}},
        {"409,700 Hz", 1, {409700, 1, 1}, {0, 0, 0}, {true, false, false}, {true, false, false}},
        {"1 Hz and 409,500 Hz", 1, {1, 409500, 1}, {0, 0, 0}, {true, true, false}, {false, true, false}, {100, 50, 100}, 5},
        {"1 Hz and 409,600 Hz", 1, {1, 409600, 1}, {0, 0, 0}, {true, true, false}, {false, true, false}, {100, 50, 100}},
        {"1 Hz and 409,700 Hz", 1, {1, 409700, 1}, {0, 0, 0}, {true, true, false}, {false, true, false}, {100, 50, 100}},
        // Fast waves of close frequencies beat: the sum's envelope, not the
        // sum of their amplitudes. 1 MHz and 1,000,001 Hz filled +-200 px in
        // every column; their envelope 200 |cos(pi t)| pinches to the axis
        // at each half second (column 50: +-3.14 px, what it opens in half
        // a column).
        {"1 MHz and 1,000,001 Hz", 1, {1e6, 1000001, 1}, {0, 0, 0}, {true, true, false}, {true, false, false}},
        {"amplitudes 100 and 30: the envelope swings 70 to 130", 1, {1e6, 1000001, 1}, {0, 0, 0}, {true, true, false}, {false, false, false}, {100, 30, 100}},
        {"1 MHz and 1,000,010 Hz", 1, {1e6, 1000010, 1}, {0, 0, 0}, {true, true, false}, {false, false, false}},
        {"1 MHz and 1,000,100 Hz: a beat a column", 1, {1e6, 1000100, 1}, {0, 0, 0}, {true, true, false}, {false, false, false}},
        // Their beats too fit thousands to a column, so the band is full;
        // but the two never crest together (13 periods to 10), so the sum
        // tops out at 199.54, half a pixel inside the envelope.
        {"1 MHz and 1.3 MHz", 1, {1e6, 1.3e6, 1}, {0, 0, 0}, {true, true, false}, {false, false, false}, {100, 100, 100}, 1, 1},
        {"three fast waves", 1, {1e6, 1000001, 1000003}, {0, 0.7, 1.1}, {true, true, true}, {false, false, false}, {50, 80, 30}},
        {"a slow beat and a slow wave", 1, {1e6, 1000000.2, 0.25}, {0, 0, 0.5}, {true, true, true}, {false, false, false}, {100, 100, 50}},
        {"a negative amplitude and phases", 1, {1e6, 1000001, 1}, {0.5, 0.25, 0}, {true, true, false}, {false, false, false}, {-100, 60, 100}},
        {"beats backwards in time", -1, {1e6, 1000001, 1}, {0.3, 0, 0}, {true, true, false}, {false, false, false}},
        {"beats at 5 s", 5, {1e6, 1000000.2, 1}, {0, 0, 0}, {true, true, false}, {false, false, false}},
        {"beats at 100 s", 100, {4100, 4100.01, 1}, {0, 0, 0}, {true, true, false}, {false, false, false}},
        {"the slider's end beating at 1000 s", 1000, {1e4, 10000.001, 1}, {0, 0, 0}, {true, true, false}, {true, false, false}},
        // Close frequencies on either side of 4,096 periods a column beat
        // too. The slower, left with the slow waves, added its amplitude to
        // the faster's in every column: 4,096 and 4,096.01 Hz at 100 s
        // filled +-100 px where the sum 100 cos(0.01 pi t) sin(...) pinches
        // to +-1.57 px at 50 s; 409,600 and 409,601 Hz at 1 s beat for two
        // gridlines, then filled the band, as the rounding of a column's
        // time took 409,600 Hz as at or just past 4,096 periods.
        {"4,096 and 4,096.01 Hz at 100 s", 100, {4096, 4096.01, 1}, {0, 0, 0}, {true, true, false}, {false, false, false}, {50, 50, 100}},
        {"4,096.01 and 4,096.02 Hz at 100 s", 100, {4096.01, 4096.02, 1}, {0, 0, 0}, {true, true, false}, {false, false, false}, {50, 50, 100}},
        {"409,600 and 409,601 Hz", 1, {409600, 409601, 1}, {0, 0, 0}, {true, true, false}, {false, false, false}, {50, 50, 100}},
        {"409,599, 409,600 and 409,601 Hz", 1, {409599, 409600, 409601}, {0, 0, 0}, {true, true, true}, {false, false, false}, {50, 50, 50}},
        // Close frequencies of hundreds of periods a column, sampled at
        // nearly one phase all through the column, where a wave turns a
        // whole or half number of periods from one sample to the next: the
        // columns where the sum swells to its full 100 px were drawn up to
        // 198 px short. Now each is within the few percent (2 px) the
        // sampled search may fall short.
        {"51,200 and 51,200.5 Hz", 1, {51200, 51200.5, 1}, {0, 0, 0}, {true, true, false}, {false, false, false}, {50, 50, 100}, 2},
        {"409,500 and 409,599 Hz", 1, {409500, 409599, 1}, {0, 0, 0}, {true, true, false}, {false, false, false}, {50, 50, 100}, 2},
        {"204,800 and 204,805 Hz", 1, {204800, 204805, 1}, {0, 0, 0}, {true, true, false}, {false, false, false}, {50, 50, 100}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SuperpositionInputs in = SuperpositionInputs::opening();
        in.timeadjust = c.timeScale;
        std::vector<std::vector<Hz>> curves;
        std::vector<Hz> sum;
        for (int i = 0; i < 3; ++i) {
            in.waves[i].freq = storedFrequency(c.hertz[i]);
            in.waves[i].offset = storedPhase(c.phase[i]);
            in.waves[i].included = c.included[i];
            in.waves[i].shown = c.shown[i];
            in.waves[i].amp = c.amp[i];
            const Hz w{c.amp[i], c.hertz[i], c.phase[i] * std::numbers::pi};
            if (c.shown[i])
                curves.push_back({w});
            if (c.included[i])
                sum.push_back(w);
        }
        curves.push_back(sum);
        const auto drawn = polylines(superpositionDrawing(in));
        ASSERT_EQ(drawn.size(), curves.size());
        for (std::size_t k = 0; k < curves.size(); ++k) {
            SCOPED_TRACE(k + 1 == curves.size() ? "the sum" : "a wave");
            for (int col = 0; col <= 950; ++col) {
                const Span ink = inkBetween(drawn[k].points, col - 0.5, col + 0.5);
                const Span truth =
                    trueSpan(curves[k], (col - 0.5) * c.timeScale / 100, (col + 0.5) * c.timeScale / 100);
                ASSERT_NEAR(ink.lo, truth.lo, k + 1 == curves.size() ? c.within : 1.0) << "column " << col;
                ASSERT_NEAR(ink.hi, truth.hi, k + 1 == curves.size() ? c.within : 1.0) << "column " << col;
            }
            // The hand rule for fast waves against the sum itself, sampled
            // 64 times a period of its fastest wave, at a few columns.
            double fastest = 0;
            for (const Hz &w : curves[k])
                fastest = std::max(fastest, std::abs(w.hertz));
            const double periods = fastest * std::abs(c.timeScale) / 100;
            if (periods < 100)
                continue;
            for (int col : {1, 50, 950}) {
                const double t0 = (col - 0.5) * c.timeScale / 100, t1 = (col + 0.5) * c.timeScale / 100;
                const Span dense = sampledSpan(curves[k], t0, t1, std::ceil(64 * periods));
                const Span truth = trueSpan(curves[k], t0, t1);
                ASSERT_NEAR(dense.lo, truth.lo, c.handRule) << "column " << col;
                ASSERT_NEAR(dense.hi, truth.hi, c.handRule) << "column " << col;
            }
        }
    }
}

// 1 MHz and 1,000,001 Hz beat once a second beside 1,500,007 Hz, whose
// beats with them turn thousands of times a column: at the pair's node,
// half a second in, the sum reaches the third wave's 100 px plus the
// 200 sin(pi / 200) = 3.14 px the pair opens in half a column, 103.1 px;
// the three taken as one envelope reached 223 px there, the sum of
// amplitudes 300 px.
TEST(SuperpositionDrawing, BeatingPairBesideAFarFastWave)
{
    SuperpositionInputs in = SuperpositionInputs::opening();
    in.waves[0].shown = false;
    const double hertz[3] = {1e6, 1000001, 1500007};
    std::vector<Hz> sum;
    for (int i = 0; i < 3; ++i) {
        in.waves[i].freq = storedFrequency(hertz[i]);
        sum.push_back({100, hertz[i], 0});
    }
    const auto pts = polylines(superpositionDrawing(in)).at(0).points;
    for (int col : {50, 150}) {
        const Span ink = inkBetween(pts, col - 0.5, col + 0.5);
        const Span dense = sampledSpan(sum, (col - 0.5) / 100, (col + 0.5) / 100, 64 * 15000.07);
        EXPECT_NEAR(ink.lo, -103.1, 0.5) << col;
        EXPECT_NEAR(ink.hi, 103.1, 0.5) << col;
        EXPECT_NEAR(ink.lo, dense.lo, 0.5) << col;
        EXPECT_NEAR(ink.hi, dense.hi, 0.5) << col;
    }
}


// Close frequencies either side of 4,096 periods a column, or one of them
// at exactly 4,096, beating from once in a thousand columns to once a
// column, in pairs and in threes, with random amplitudes (either sign) and
// phases, at time scales where 4,096 periods a column is a whole number of
// hertz and one where it is not. The slower wave was left with the slow
// ones and its amplitude added to the faster's in every column: a full
// band where the beats pinch, and, where the rounding of a column's time
// took a wave of exactly 4,096 periods as more in one column and not in
// the next, beats in some columns and a full band or a sum drawn far short
// of its swing in others. Every column of the sum now lies within a pixel
// of the truth either way.
TEST(SuperpositionDrawing, CloseWavesEitherSideOfThousandsOfPeriodsAColumnBeat)
{
    std::mt19937 random(20261215);
    const auto unit = [&random] { return double(random()) / 4294967296.0; }; // [0, 1)
    for (double timeScale : {0.25, 1.0, 5.0, 100.0, 1000.0, 0.37}) {
        const double threshold = 4096 * 100 / timeScale; // Hz of 4,096 periods a column
        for (int n = 0; n < 6; ++n) {
            const int count = n % 2 == 0 ? 2 : 3;
            const double beat = std::pow(10.0, -3 * unit()); // periods a column, 1e-3 to 1
            // Where 4,096 periods falls between the slowest and the fastest:
            // at the slowest, at the fastest, or anywhere between.
            const double below = n < 2 ? 0 : n < 4 ? beat : beat * unit();
            std::vector<Hz> sum;
            for (int i = 0; i < count; ++i) {
                const double periods = i == 0 ? 0 : i == count - 1 ? 1 : unit();
                const double hertz = threshold + (periods * beat - below) * 100 / timeScale;
                sum.push_back({(unit() < 0.5 ? -1 : 1) * (10 + 90 * unit()), hertz, 2 * std::numbers::pi * unit()});
            }
            const SuperpositionInputs in = overallWaveOf(sum, timeScale);
            SCOPED_TRACE(testing::Message() << std::setprecision(12) << timeScale << " s, " << sum[0].hertz
                                            << " Hz, beats " << beat << " a column, " << count << " waves");
            const auto pts = polylines(superpositionDrawing(in)).at(0).points;
            for (int col = 0; col <= 950; ++col) {
                const Span ink = inkBetween(pts, col - 0.5, col + 0.5);
                // Their envelope turns at most once a column: 200 samples
                // find its greatest within a few hundredths of a pixel.
                const Span truth =
                    trueSpan(sum, (col - 0.5) * timeScale / 100, (col + 0.5) * timeScale / 100, 200);
                ASSERT_NEAR(ink.lo, truth.lo, 1) << "column " << col;
                ASSERT_NEAR(ink.hi, truth.hi, 1) << "column " << col;
            }
        }
    }
}


// Close frequencies of 16 to 4,096 periods a column, in pairs and threes,
// beating from once in a thousand columns to once a column, with random
// amplitudes (either sign) and phases, at several time scales; half of
// them at a whole or a simple fraction of 1,024 periods a column, where the
// samples of a column fall on nearly one phase of every wave (51,200 Hz and
// 51,200.5 Hz at 1 s per gridline were drawn 198 px short where their sum
// swells to 100 px). No column is short by more than the few percent the
// sampled search may fall short (2 % of the amplitudes, and its quarter
// pixel), nor more than a pixel too wide.
TEST(SuperpositionDrawing, CloseWavesOfHundredsOfPeriodsAColumnReachTheirSwell)
{
    std::mt19937 random(20261215);
    const auto unit = [&random] { return double(random()) / 4294967296.0; }; // [0, 1)
    for (double timeScale : {0.25, 1.0, 5.0, 100.0, 1000.0, 0.37}) {
        for (int n = 0; n < 6; ++n) {
            const int count = n % 2 == 0 ? 2 : 3;
            double carrier = std::pow(2.0, 4 + 8 * unit()); // periods a column, 16 to 4,096
            if (n < 3) {
                const double q = 1 + std::floor(4 * unit());
                carrier = std::max(16.0, std::round(carrier * q / 1024) * 1024 / q);
            }
            const double beat = std::pow(10.0, -3 * unit()); // periods a column, 1e-3 to 1
            std::vector<Hz> sum;
            double total = 0;
            for (int i = 0; i < count; ++i) {
                const double periods = i == 0 ? 0 : i == count - 1 ? 1 : unit();
                const Hz w{(unit() < 0.5 ? -1 : 1) * (10 + 90 * unit()), (carrier + periods * beat) * 100 / timeScale,
                           unit() < 0.5 ? 0 : 2 * std::numbers::pi * unit()};
                sum.push_back(w);
                total += std::abs(w.amp);
            }
            const SuperpositionInputs in = overallWaveOf(sum, timeScale);
            SCOPED_TRACE(testing::Message() << std::setprecision(12) << timeScale << " s, " << sum[0].hertz
                                            << " Hz, beats " << beat << " a column, " << count << " waves");
            const auto pts = polylines(superpositionDrawing(in)).at(0).points;
            for (int col = n; col <= 950; col += 11) {
                const Span ink = inkBetween(pts, col - 0.5, col + 0.5);
                const Span truth = denseSpan(sum, (col - 0.5) * timeScale / 100, (col + 0.5) * timeScale / 100);
                const double few = 0.02 * total + 0.25, wide = 1 + 0.0012 * total;
                ASSERT_GE(ink.lo, truth.lo - wide) << "column " << col;
                ASSERT_LE(ink.hi, truth.hi + wide) << "column " << col;
                ASSERT_LE(ink.lo, truth.lo + few) << "column " << col;
                ASSERT_GE(ink.hi, truth.hi - few) << "column " << col;
            }
        }
    }
}

// Two fast waves at round frequencies and round time scales, one of them
// turning a whole or a simple fraction of a period from one even sample of
// a column to the next (1,024 samples a column), so that those samples see
// it at one phase or a few all through the column and only the other wave
// moves: 1,000 and 1,024 Hz at 100 s, a second a column, were drawn
// +-71.4 px in every column where each column holds a whole beat and
// reaches +-100 px. Each column now spans the sum's least and greatest
// within the few percent the sampled search keeps, and never a pixel more.
TEST(SuperpositionDrawing, WavesInStepWithTheSamplesSpanTheirRange)
{
    const double pi = std::numbers::pi;
    struct Case {
        const char *what; // as drawn before
        double timeScale;
        std::vector<Hz> sum;
    } const cases[] = {
        {"rows 90 to 235", 100, {{50, 1000, 0}, {50, 1024, 0}}},
        {"-100 to +2.2 px", 100, {{50, 1000, 0}, {50, 1024, -0.5 * pi}}},
        {"+-142.7 px of 200", 100, {{100, 1000, 0}, {100, 1024, 0}}},
        // 4 : 5, greatest 50 (sin 4x + sin 5x) = 98.50 at x = 0.0549 of a turn
        {"+-67 px of 98.5", 100, {{50, 512, 0}, {50, 640, 0}}},
        {"rows 94 to 231", 200, {{50, 256, 0}, {50, 341.3, 0}}},
        {"rows 82 to 243 of +-97.5", 100, {{50, 384, 0}, {50, 512, 0}}},
        {"up to 51 px short", 10, {{50, 5120, 0}, {50, 4096, 0}}},
        {"+-76 px", 1, {{50, 100000, 0}, {50, 102400, 0}}},
        {"+-76 px", 1, {{50, 200000, 0}, {50, 204800, 0}}},
        {"column 440: -46.7 to 114.6", 5, {{34, 20088.3148, 0}, {80.6, 20479.9991, 0}}},
        {"control, full", 100, {{50, 1010, 0}, {50, 1024, 0}}},
        {"control, full", 10, {{50, 512, 0}, {50, 640, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sum[0].hertz << " and " << c.sum[1].hertz << " Hz at " << c.timeScale
                                        << " s, before " << c.what);
        EXPECT_EQ(expectColumnsTrue(c.sum, c.timeScale), 0);
    }
}

// The 28 pairs of a school set of tuning forks, 50 px each, at 100 and
// 200 s per gridline, where 12 and 19 of them were drawn more than 5 px
// short, by up to 59 px: no column short beyond the few percent that the
// ink of its neighbours does not make up, nor a pixel too wide.
TEST(SuperpositionDrawing, TuningForkPairsSpanTheirRange)
{
    const double forks[] = {256, 288, 320, 341.3, 384, 426.7, 480, 512};
    for (double timeScale : {100.0, 200.0})
        for (std::size_t i = 0; i < std::size(forks); ++i)
            for (std::size_t j = i + 1; j < std::size(forks); ++j) {
                SCOPED_TRACE(testing::Message() << forks[i] << " and " << forks[j] << " Hz at " << timeScale << " s");
                EXPECT_EQ(expectColumnsTrue({{50, forks[i], 0}, {50, forks[j], 0}}, timeScale, 5, int(i + j) % 5, true), 0);
            }
}

// A phase so large that double precision cannot follow a wave through a
// column (a typed phase of -3.8e34) keeps the point a column it always had,
// even for a wave of thousands of periods a column, which fills its band
// with any phase double can follow.
TEST(SuperpositionDrawing, PhaseTooLargeToFollowKeepsOnePointAColumn)
{
    SuperpositionInputs in = SuperpositionInputs::opening();
    in.showSum = false;
    in.waves[0].freq = storedFrequency(1e6);
    in.waves[0].offset = storedPhase(-3.8e34);
    const auto pts = polylines(superpositionDrawing(in)).at(0).points;
    ASSERT_EQ(pts.size(), 951u);
    for (int t = 0; t <= 950; ++t)
        ASSERT_EQ(pts[size_t(t)].y, waveRow(in, 0, t)) << t;
    in.waves[0].offset = storedPhase(0.5);
    const auto band = polylines(superpositionDrawing(in)).at(0).points;
    for (int col : {0, 1, 500, 950}) {
        const Span s = inkBetween(band, col - 0.5, col + 0.5);
        EXPECT_NEAR(s.lo, -100, 1e-6) << col;
        EXPECT_NEAR(s.hi, 100, 1e-6) << col;
    }
}

// The beats of 100 and 101 Hz: the envelope 200 |cos(pi t)| reaches the
// full 200 px at each whole second and pinches to the axis at each half,
// within the 200 sin(pi / 200) = 3.14 px it opens in half a column.
TEST(SuperpositionDrawing, BeatsShowTheirEnvelope)
{
    SuperpositionInputs in = SuperpositionInputs::opening();
    in.waves[0].freq = storedFrequency(100);
    in.waves[1].freq = storedFrequency(101);
    in.waves[2].included = false;
    in.waves[0].shown = false;
    const auto sum = polylines(superpositionDrawing(in)).at(0).points;
    for (int col : {100, 200, 300, 900}) {
        const Span s = inkBetween(sum, col - 0.5, col + 0.5);
        EXPECT_NEAR(s.hi, 200, 0.5) << col;
        EXPECT_NEAR(s.lo, -200, 0.5) << col;
    }
    for (int col : {50, 150, 450, 850}) {
        const Span s = inkBetween(sum, col - 0.5, col + 0.5);
        EXPECT_LT(s.hi, 3.2) << col;
        EXPECT_GT(s.lo, -3.2) << col;
    }
}

// The search reports values the sum really takes, never beyond the truth
// and within its tolerance of it; a term of thousands of periods in the
// stretch widens the rest's range by its amplitude, and two such terms of
// one frequency that cancel add nothing.
TEST(SineSumRange, ReportsValuesTheSumTakes)
{
    const double w = 2 * std::numbers::pi;
    const std::vector<SineTerm> sampled[] = {
        {{100, w * 50, 0}},
        {{100, w * 100, 0}, {-100, w * 100, 0.2}}, // nearly cancelling, one frequency
        {{100, w * 100, 0}, {100, w * 101, 0}},
        {{80, w * 1, 1}, {60, w * 1919, 0.5}, {30, -w * 3, 2}},
    };
    for (std::size_t n = 0; n < std::size(sampled); ++n) {
        SCOPED_TRACE(n);
        const auto &terms = sampled[n];
        const double t0 = 0.2, t1 = 0.21;
        const SineRange r = sineSumRange(terms, t0, t1, 0.25);
        Span truth;
        for (int k = 0; k <= 200000; ++k) {
            const double y = sineSum(terms, t0 + (t1 - t0) * k / 200000);
            truth.lo = std::min(truth.lo, y);
            truth.hi = std::max(truth.hi, y);
        }
        for (const SineValue &v : {r.least, r.greatest}) {
            EXPECT_GE(v.t, t0);
            EXPECT_LE(v.t, t1);
            EXPECT_EQ(v.value, sineSum(terms, v.t));
        }
        EXPECT_NEAR(r.least.value, truth.lo, 0.3);
        EXPECT_NEAR(r.greatest.value, truth.hi, 0.3);
    }

    struct Widened {
        std::vector<SineTerm> terms;
        double least, greatest;
    } widened[] = {
        {{{100, w * 1e6, 0}, {100, w * 1.3e6, 1}}, -200, 200},
        // 100 sin(1 + 6 pi t) runs from 84.15 to 92.78 over the stretch.
        {{{100, w * 1e300, 0}, {100, w * 3, 1}}, 100 * std::sin(1.0) - 100, 100 * std::sin(1 + 0.06 * std::numbers::pi) + 100},
        {{{100, w * 1e6, 0.5}, {-100, w * 1e6, 0.5}}, 0, 0},
    };
    for (const Widened &c : widened) {
        const SineRange r = sineSumRange(c.terms, 0, 0.01, 0.25);
        EXPECT_NEAR(r.least.value, c.least, 1e-9);
        EXPECT_NEAR(r.greatest.value, c.greatest, 1e-9);
        // A widened extreme is no value of the sum at an end: reported
        // there, the picture took the end's own value for it and drew a
        // flat line. It lies inside, either way round in time.
        for (const SineRange &q : {r, sineSumRange(c.terms, 0.01, 0, 0.25)})
            for (const SineValue &v : {q.least, q.greatest}) {
                EXPECT_GT(v.t, 0);
                EXPECT_LT(v.t, 0.01);
            }
    }

    // A stretch of no time is its one value.
    const SineTerm one[] = {{100, w, 0.5}};
    const SineRange at = sineSumRange(one, 0.25, 0.25, 0.25);
    EXPECT_EQ(at.least.value, at.greatest.value);
}

// The samples that choose where to search are taken in single precision,
// as shares of the largest amplitude: waves of 1e-200 or 1e200 px, far
// outside single precision's range, are searched as the same waves of a
// few dozen pixels are, and reach as far in their own unit.
TEST(SineSumRange, AmplitudesOfAnySizeSearchedAlike)
{
    const double w = 2 * std::numbers::pi;
    // 667 and 2,003 periods in the stretch beside a slow wave
    const std::vector<SineTerm> terms = {{35, w * 66700, 0.3}, {-58, w * 200300, 1.1}, {-93, w * 75, 2}};
    const SineRange base = sineSumRange(terms, 0, 0.01, 0.25, INFINITY);
    for (const double scale : {1e-200, 1e-30, 1e30, 1e200}) {
        SCOPED_TRACE(scale);
        std::vector<SineTerm> scaled = terms;
        for (SineTerm &k : scaled)
            k.amp *= scale;
        const SineRange r = sineSumRange(scaled, 0, 0.01, 0.25 * scale, INFINITY);
        EXPECT_NEAR(r.greatest.value / scale, base.greatest.value, 0.02 * 186);
        EXPECT_NEAR(r.least.value / scale, base.least.value, 0.02 * 186);
    }
}

// Frequencies that are whole multiples of one, F0, repeat every 1 / F0, up
// to 4,096 periods of the fastest in it; a stretch of a period or more
// then takes the least and greatest of one period, each at a time inside
// it and as the sum's own value there.
TEST(RepeatingSum, WholeMultiplesOfOneFrequencyRepeat)
{
    const double w = 2 * std::numbers::pi;
    struct Case {
        const char *what;
        std::vector<SineTerm> terms;
        double period; // s, 0 for none
    } const cases[] = {
        {"a wave and its harmonics", {{100, w * 1000, 0}, {50, w * 2000, 0}, {33, w * 3000, 0}}, 0.001},
        {"440 Hz and its harmonics", {{100, w * 440, 0}, {50, w * 880, 0}, {33, w * 1320, 0}}, 1 / 440.0},
        {"a square wave's terms", {{100, w * 100, 0}, {33, w * 300, 0}, {20, w * 500, 0}}, 0.01},
        {"125 and 128 times 8 Hz", {{50, w * 1000, 0}, {50, w * 1024, 0}}, 0.125},
        {"3413 and 2560 times 0.1 Hz", {{50, w * 341.3, 0}, {50, w * 256, 1}}, 10},
        {"one wave", {{50, w * 5, 2}}, 0.2},
        {"either sign of frequency", {{50, -w * 2000, 0}, {50, w * 3000, 0}}, 0.001},
        {"a wave of no height does not count", {{50, w * 1000, 0}, {0, w * 7.3, 0}, {50, w * 3000, 0}}, 0.001},
        {"nor a constant", {{50, w * 1000, 0}, {50, 0, 1}}, 0.001},
        {"1 : root 2", {{50, w * 1000, 0}, {50, w * 1000 * std::numbers::sqrt2, 0}}, 0},
        {"a ten-billionth off 1 : 2", {{50, w * 1000.0000001, 0}, {50, w * 2000, 0}}, 0},
        {"5,000 periods of the fastest in one", {{50, w * 1, 0}, {50, w * 5000, 0}}, 0},
        {"nothing", {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const double period = commonPeriod(c.terms);
        EXPECT_NEAR(period, c.period, 1e-12 * c.period);
        if (c.period == 0)
            continue;
        SineSumRanges ranges(c.terms, 0.25);
        std::vector<Hz> waves;
        for (const SineTerm &k : c.terms)
            waves.push_back({k.amp, k.angular / w, k.phase});
        for (double t0 : {0.3, 977.7}) {
            const double t1 = t0 + 1.1 * period;
            const SineRange r = ranges(t0, t1);
            const Span truth = sampledSpan(waves, t0, t1, 400000);
            for (const SineValue &v : {r.least, r.greatest}) {
                EXPECT_GE(v.t, t0);
                EXPECT_LE(v.t, t1);
                EXPECT_EQ(v.value, sineSum(c.terms, v.t));
            }
            EXPECT_NEAR(r.least.value, truth.lo, 0.3) << t0;
            EXPECT_NEAR(r.greatest.value, truth.hi, 0.3) << t0;
        }
    }
}

// The sums a physics course draws first, whose waves turn tens to thousands
// of periods a column and whose sum never reaches the sum of their
// amplitudes: every seventh column within the few percent of the sampled
// search of the sum sampled densely, and no pixel wider.
TEST(SuperpositionDrawing, HarmonicSeriesSpanTheirRange)
{
    struct Case {
        double timeScale;
        std::vector<Hz> sum;
    } const cases[] = {
        {100, {{100, 1000, 0}, {50, 2000, 0}, {33, 3000, 0}}},
        {10, {{100, 1000, 0}, {50, 2000, 0}, {33, 3000, 0}}},
        {100, {{100, 440, 0}, {50, 880, 0}, {33, 1320, 0}}},
        {10, {{100, 440, 0}, {50, 880, 0}, {33, 1320, 0}}},
        {1, {{100, 440, 0}, {50, 880, 0}, {33, 1320, 0}}},
        {100, {{100, 100, 0}, {33, 300, 0}, {20, 500, 0}}},
        {100, {{50, 1000, 0}, {50, 1024, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sum[0].hertz << " Hz and its partners at " << c.timeScale << " s");
        EXPECT_EQ(expectColumnsTrue(c.sum, c.timeScale, 7), 0);
    }
}

// Waves that turn nearly whole multiples of one frequency, drifting from
// them by hundredths to a few tenths of a period a column (a harmonic
// series a little out of tune, waves in step with the samples and a beating
// pair among them, and two such waves beside a third that is not), and so
// drawn from a few of their periods sampled across each column: every
// third column within the few percent of the sampled search of the sum
// sampled densely, and no pixel wider.
TEST(SuperpositionDrawing, NearHarmonicSumsSpanTheirRange)
{
    struct Case {
        double timeScale;
        std::vector<Hz> sum;
    } const cases[] = {
        {0.3645924217, {{20.7674, 187241.0467, 4.53293}, {90.9923, 374477.5364, 0.941537}, {20.9464, 842572.2088, 4.02939}}},
        {48.72307688, {{81.1399, 2101.67351, 4.67735}, {-83.1517, 1050.827911, 2.91222}, {73.1472, 4203.524704, 0.0542615}}},
        {1.678308834, {{83.8964, 91520.7004, 0.205393}, {90.2109, 152511.5987, 5.10689}, {86.6874, 152546.6942, 3.99547}}},
        {260.9406403, {{49.9188, 1177.279245, 3.3075}, {64.4356, 1176.603167, 0.192964}, {10.6743, 1.217655499, 3.30815}}},
        {0.0213167844, {{-87.9748, 12009316, 0.911159}, {94.3745, 2401863.2, 2.8502}, {-18.5145, 477581.5853, 2.25637}}},
        {22.02694316, {{-81.6708, 6973.517934, 1.98802}, {25.2922, 4648.852055, 1.31037}, {17.599, 2324.973158, 5.57448}}},
        {85.89150882, {{95.6843, 3576.596336, 4.3286}, {-30.6771, 0.05867444648, 3.65635}, {-55.1314, 3576.400703, 1.82363}}},
        {100, {{100, 1000.01, 0}, {50, 2000, 0}, {33, 2999.98, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sum[0].hertz << " Hz and its partners at " << c.timeScale << " s");
        EXPECT_EQ(expectColumnsTrue(c.sum, c.timeScale, 3, 1), 0);
    }
}

// Harmonic series at long time scales, thousands of periods a column, whose
// waves keep their phases against one another: 1,000, 2,000 and 3,000 Hz
// repeat every millisecond and span +-144.05 px of their 183, and from
// 137 s a gridline, 4,096 periods of the fastest a column, were drawn
// +-183 px as if each wave reached its crest wherever the others stood; so
// was 440 Hz's series at 1,000 s. 1,365.33, 2,730.67 and 4,096 Hz, a
// hundredth of a hertz out of tune, drift 0.06 rad a column against one
// another and reach 83 to 117 px, not 183 (the top at row 0 in every
// column, where it never rises above row 46). Checked against the sum
// sampled densely within the few percent, its neighbours counted, and no
// pixel wider; the longer the time scale the sparser the columns, each
// sampled densely over millions of points.
TEST(SuperpositionDrawing, HarmonicSeriesAtLongTimeScalesKeepTheirPhases)
{
    const double pi = std::numbers::pi;
    const std::vector<Hz> series{{100, 1000, 0}, {50, 2000, 0}, {33, 3000, 0}};
    struct Case {
        double timeScale;
        std::vector<Hz> sum;
        int every;
    } const cases[] = {
        {140, series, 7},
        {300, series, 13},
        {500, series, 23},
        {1000, series, 47},
        {100, series, 7},
        {130, series, 7},
        {1000, {{100, 440, 0}, {50, 880, 0}, {33, 1320, 0}}, 23},
        {100, {{100, 1365.33, 0.3 * pi}, {50, 2730.67, -0.7 * pi}, {33, 4096, 0.1 * pi}}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sum[0].hertz << " Hz and its partners at " << c.timeScale << " s");
        EXPECT_EQ(expectColumnsTrue(c.sum, c.timeScale, c.every, 1, true), 0);
    }
}

// Windows sampled in one sweep find what each sampled alone finds: the
// same best samples, at the same times.
TEST(SineSamples, WindowsSampledTogetherAsAlone)
{
    const double w = 2 * std::numbers::pi;
    const std::vector<SineTerm> terms = {{35, w * 1000.3, 0.3}, {-58, w * 2000.1, 1.1}, {-93, w * 7.5, 2}};
    const double length = 0.001, apart = 0.0137, n = 96;
    for (const double windows : {1.0, 2.0, 7.0}) {
        SCOPED_TRACE(windows);
        Samples alone;
        for (double j = 0; j < windows; ++j) {
            const double lo = 3 + j * apart;
            const Samples s = sample(terms, lo, lo + length, n);
            if (s.top > alone.top)
                alone.top = s.top, alone.topT = s.topT;
            if (s.bottom < alone.bottom)
                alone.bottom = s.bottom, alone.bottomT = s.bottomT;
        }
        const Samples together = sampleWindows(terms, 3, length, n, windows, apart);
        EXPECT_NEAR(together.top, alone.top, 1e-4);
        EXPECT_NEAR(together.bottom, alone.bottom, 1e-4);
        EXPECT_NEAR(together.topT, alone.topT, 1e-12);
        EXPECT_NEAR(together.bottomT, alone.bottomT, 1e-12);
    }
}

// A wave nearly in step with the even samples of a column, about half a
// period a step, beside a slow wave, where the search took the best even
// sample: 512 periods a column, the slow wave rising or falling to the
// column's end, whose best sample lay at that end and the fast wave's last
// crest (or trough) up to a period inside, beyond the step searched, 26 px
// short; and 511.1 periods a column, whose samples saw its trough only
// mid-column, where the phase they see drifted past it, not at the start
// where the slow wave was least, 33 px short. Every column reaches the sum
// sampled densely, on its own.
TEST(SuperpositionDrawing, WavesInStepBesideASlowOneReachTheirExtremes)
{
    struct Case {
        double timeScale;
        std::vector<Hz> sum;
    } const cases[] = {
        {243.78522, {{57.4644, 0.009994787626, 1.61818}, {32.039, 210.0218377, 4.39887}}},
        {13.93206932, {{-61.6617, 3668.85149, 4.9388}, {-92.3873, 1.637661034, 0.604335}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sum[1].hertz << " Hz beside " << c.sum[0].hertz << " Hz at "
                                        << c.timeScale << " s");
        EXPECT_EQ(expectColumnsTrue(c.sum, c.timeScale, 1), 0);
    }
}
