// The superposition window driven as a user would: typing into the fields,
// moving the sliders, ticking the boxes and switching pages.

#include "tools/waves/window/superposition.h"

#include "platform/numtext.h"
#include "tests/support/window_test.h"
#include "tests/tools/waves/column_ink.h"
#include "tests/tools/waves/exact_band.h"
#include "tools/waves/engine/sine_range.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <thread>

using namespace velmora;
using namespace velmora::waves;
namespace ctl = velmora::waves::superposition_ctl;
namespace ink = velmora::waves::ink;
using draw::Op;

namespace {

class SuperpositionWindow : public test::WindowTest<superposition> {
protected:
    std::size_t curves() const { return w->superPic.ofKind(Op::Kind::DrawPolyline).size(); }

    // A picture typed into the fields, field by field, and the columns
    // whose ink is held to the band worked exactly.
    struct TypedPicture {
        const char *T;
        std::vector<std::pair<ui::TextField *, const char *>> fields;
        std::vector<exact::Wave> waves;
        std::vector<int> columns;
        const char *shot;
    };

    // Each picture typed in turn over the last: the ink of each column
    // reaches its band, with its neighbours', within 2 % of the amplitudes
    // and a quarter pixel, and the pen's width, and passes its own by no
    // more than the pen.
    void expectTypedBands(const std::vector<TypedPicture> &pictures);

    // A picture of all three waves typed, each its amplitude, frequency
    // and phase as the fields take them.
    using Typed3 = std::array<std::array<const char *, 3>, 3>;
    TypedPicture allThree(const char *T, const Typed3 &typed, std::vector<int> columns, const char *shot)
    {
        const std::array<std::array<ctl::Ctl<ui::TextField>, 3>, 3> fields = {{{ctl::aamp1, ctl::ff1, ctl::ooffset1},
                                                                             {ctl::aamp2, ctl::ff2, ctl::ooffset2},
                                                                             {ctl::aamp3, ctl::ff3, ctl::ooffset3}}};
        TypedPicture p{T, {}, {}, std::move(columns), shot};
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t k = 0; k < 3; ++k)
                p.fields.push_back({w->get(fields[i][k]), typed[i][k]});
            p.waves.push_back({std::stod(typed[i][0]), exact::parse(typed[i][1]), storedPhase(std::stod(typed[i][2]))});
        }
        return p;
    }
};

} // namespace

TEST_F(SuperpositionWindow, OpensWithItsLayoutAndTheFirstPicture)
{
    EXPECT_EQ(w->Title(), "Superposition");
    EXPECT_EQ(w->Width(), 998);
    EXPECT_EQ(w->Height(), 594);
    EXPECT_EQ(w->controls().size(), 73u);
    for (const auto *pi : {&ctl::pi1, &ctl::pi2, &ctl::pi3})
        EXPECT_EQ(w->get(*pi)->Text(), "pi");
    EXPECT_EQ(w->get(ctl::PushButton1)->Caption(), "More Info");
    EXPECT_EQ(w->get(ctl::PagePanel1)->Value(), 0);
    EXPECT_TRUE(w->get(ctl::superwave)->Value());
    EXPECT_TRUE(w->get(ctl::w1)->Value());
    EXPECT_FALSE(w->get(ctl::w2)->Value());
    EXPECT_FALSE(w->get(ctl::w3)->Value());
    for (const auto *c : {&ctl::CheckBox1, &ctl::CheckBox2, &ctl::CheckBox3})
        EXPECT_TRUE(w->get(*c)->Value());
    // The phase field reads "2" (twice pi, no shift) and the opening state
    // has no phase.
    EXPECT_EQ(w->get(ctl::ooffset1)->Text(), "2");
    EXPECT_EQ(w->state.waves[0].offset, 0);
    EXPECT_EQ(w->get(ctl::scalee)->Text(), "69400");
    EXPECT_EQ(w->superPic, superpositionDrawing(SuperpositionInputs::opening()));
    EXPECT_EQ(curves(), 2u);
}

TEST_F(SuperpositionWindow, FieldsStoreTheirValuesAndRedraw)
{
    type(w->get(ctl::aamp2), "50");
    EXPECT_EQ(w->state.waves[1].amp, 50);
    type(w->get(ctl::ff3), "2.5");
    EXPECT_EQ(w->state.waves[2].freq, 250);
    type(w->get(ctl::zoomzoomzoom), "abc");
    EXPECT_EQ(w->state.zoomy, 0);
    for (const auto &c : w->superPic.ofKind(Op::Kind::DrawPolyline))
        for (const auto &p : c.points)
            ASSERT_EQ(p.y, 163);
    // The old frequency-scale field beyond the window's edge changes nothing.
    type(w->get(ctl::zoomzoomzoom), "100");
    const draw::DrawList before = w->superPic;
    type(w->get(ctl::scalee), "1000");
    EXPECT_EQ(w->superPic, before);
}

// y = A sin(2 pi f t + phi) with phi = pi/2 is +A at t = 0: wave one starts at
// the crest and goes down through the axis at 0.25 s, whether the phase is
// typed or set with the slider. The other two waves (1 Hz, no phase) add
// nothing at t = 0, so the overall wave starts at the crest too.
TEST_F(SuperpositionWindow, HalfPiPhaseStartsAtTheCrest)
{
    const auto check = [this](const char *how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(w->get(ctl::ooffset1)->Text(), "0.5");
        const auto curves = w->superPic.ofKind(Op::Kind::DrawPolyline);
        ASSERT_EQ(curves.size(), 2u);
        const auto &wave = curves[0].points;
        const auto &sum = curves[1].points;
        EXPECT_NEAR(wave[0].y, 63, 1e-9);
        EXPECT_NEAR(sum[0].y, 63, 1e-9);
        EXPECT_LT(wave[24].y, 163);
        EXPECT_NEAR(wave[25].y, 163, 1e-9);
        EXPECT_GT(wave[26].y, 163);
        EXPECT_NEAR(wave[50].y, 263, 1e-9);
    };
    type(w->get(ctl::ooffset1), "0.5");
    check("typed");
    type(w->get(ctl::ooffset1), "0");
    w->get(ctl::Slider10)->SetValue(50);
    check("slider");

    // On screen: at 0.12 s wave one stands 100 cos(0.24 pi) = 72.9 px above
    // the axis (row 90); mirrored it would stand at row 236.
    w->Show();
    const QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
    test::saveScreenshot(w->grab().toImage(), "superposition_phase_half_pi");
    const QColor up = canvas.pixelColor(12, 90);
    EXPECT_GT(up.red(), 200);
    EXPECT_LT(up.blue(), 100);
    EXPECT_EQ(canvas.pixelColor(12, 236), QColor(Qt::white));
}

// A third of a hertz has a period of 3 s, 300 columns at 1 s per gridline:
// one smooth rise to the crest at 0.75 s, not a curve flipping sign at
// every column.
TEST_F(SuperpositionWindow, AThirdOfAHertzIsASmoothWave)
{
    type(w->get(ctl::ff1), "0.33333");
    click(w->get(ctl::CheckBox2), QPoint(8, 10));
    click(w->get(ctl::CheckBox3), QPoint(8, 10));
    const auto curves = w->superPic.ofKind(Op::Kind::DrawPolyline);
    ASSERT_EQ(curves.size(), 2u);
    for (const auto &curve : curves) {
        const auto &pts = curve.points;
        // 2 pi x 0.33333 Hz x 100 px x 0.01 s = 2.09 px a column at most.
        for (int t = 1; t <= 950; ++t)
            ASSERT_LE(std::abs(pts[t].y - pts[t - 1].y), 2.0944) << t;
        for (int t = 1; t <= 75; ++t)
            ASSERT_LT(pts[t].y, pts[t - 1].y) << t; // rising to the crest
        EXPECT_NEAR(pts[1].y, 163 - 2.0943, 1e-3);
        EXPECT_NEAR(pts[75].y, 63, 0.01);
        EXPECT_NEAR(pts[150].y, 163, 0.01);
        EXPECT_NEAR(pts[225].y, 263, 0.01);
        EXPECT_NEAR(pts[300].y, 163, 0.01);
    }

    // On screen the band below the rising curve stays clear: at 0.2 s the
    // curve stands at row 122, and row 200 of that column is white.
    w->Show();
    const QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
    test::saveScreenshot(w->grab().toImage(), "superposition_third_of_a_hertz");
    EXPECT_EQ(canvas.pixelColor(20, 200), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(21, 100), QColor(Qt::white));
    EXPECT_NE(canvas.pixelColor(75, 63), QColor(Qt::white));
}

TEST_F(SuperpositionWindow, EveryPhaseIsAMultipleOfPi)
{
    // "1" in each field is a phase of pi: each wave drawn alone is the
    // unshifted one mirrored about the axis.
    const ui::Ctl<ui::TextField> *fields[] = {&ctl::ooffset1, &ctl::ooffset2, &ctl::ooffset3};
    const ui::Ctl<ui::Slider> *sliders[] = {&ctl::Slider10, &ctl::Slider11, &ctl::Slider12};
    const ui::Ctl<ui::CheckBox> *shows[] = {&ctl::w1, &ctl::w2, &ctl::w3};
    w->get(ctl::superwave)->SetValue(false);
    w->get(ctl::w1)->SetValue(false);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        w->get(*shows[i])->SetValue(true);
        type(w->get(*fields[i]), "0");
        const double unshifted = w->superPic.ofKind(Op::Kind::DrawPolyline)[0].points[5].y - 163;
        type(w->get(*fields[i]), "1");
        EXPECT_DOUBLE_EQ(w->state.waves[i].offset, M_PI);
        const double shifted = w->superPic.ofKind(Op::Kind::DrawPolyline)[0].points[5].y - 163;
        EXPECT_NE(unshifted, 0);
        EXPECT_NEAR(shifted, -unshifted, 1e-4);
        // Every phase slider writes a hundredth: 50 is half of pi.
        w->get(*sliders[i])->SetValue(50);
        EXPECT_EQ(w->get(*fields[i])->Text(), "0.5");
        EXPECT_DOUBLE_EQ(w->state.waves[i].offset, M_PI / 2);
        w->get(*shows[i])->SetValue(false);
    }
}

TEST_F(SuperpositionWindow, InfoPageNamesTimeInTheFormula)
{
    QTest::mouseClick(w->get(ctl::PushButton1), Qt::LeftButton);
    test::saveScreenshot(w, "superposition_info");
    const QString text = w->get(ctl::StaticText27)->Text();
    EXPECT_TRUE(text.contains(QString::fromUtf8("y = A\u00b7sin(2\u03c0ft + \u03c9)"))) << text.toStdString();
    EXPECT_TRUE(text.contains("t = time in seconds"));
}

TEST_F(SuperpositionWindow, SlidersWriteTheirFields)
{
    w->get(ctl::Slider2)->SetValue(35);
    EXPECT_EQ(w->get(ctl::ff1)->Text(), "3.5");
    EXPECT_EQ(w->state.waves[0].freq, 350);
    w->get(ctl::Slider5)->SetValue(40);
    EXPECT_EQ(w->get(ctl::aamp3)->Text(), "40");
    EXPECT_EQ(w->state.waves[2].amp, 40);
    w->get(ctl::Slider9)->SetValue(25);
    EXPECT_EQ(w->get(ctl::zoomzoomzoom)->Text(), "25");
    EXPECT_EQ(w->state.zoomy, 25);
}

TEST_F(SuperpositionWindow, TimeScaleSetsSliderMaximaWithoutTouchingFrequencies)
{
    const ui::Ctl<ui::Slider> *sliders[] = {&ctl::Slider2, &ctl::Slider4, &ctl::Slider6,
                                            &ctl::Slider10, &ctl::Slider11, &ctl::Slider12};
    struct Case {
        const char *text;
        int maximum;
    } cases[] = {{"0.5", 50}, {"0.29", 28}, {"1", 100}, {"0", 0}, {"1e400", INT_MAX}, {"2", 200}};
    for (const Case &c : cases) {
        type(w->get(ctl::EditField1), c.text);
        for (const auto *s : sliders)
            EXPECT_EQ(w->get(*s)->Maximum(), c.maximum) << c.text;
        // The frequencies stay as typed, even where a slider was pushed to 0.
        EXPECT_EQ(w->get(ctl::ff1)->Text(), "1") << c.text;
        EXPECT_EQ(w->state.waves[0].freq, 100) << c.text;
    }
    EXPECT_EQ(w->state.timeadjust, 2);
    EXPECT_EQ(w->superPic.ofKind(Op::Kind::DrawString)[0].text, "2 s");
}

TEST_F(SuperpositionWindow, BoxesShowAndIncludeWaves)
{
    QTest::mouseClick(w->get(ctl::w2), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_TRUE(w->state.waves[1].shown);
    EXPECT_EQ(curves(), 3u);
    w->get(ctl::superwave)->SetValue(false);
    EXPECT_EQ(curves(), 2u);
    w->get(ctl::CheckBox1)->SetValue(false);
    EXPECT_FALSE(w->state.waves[0].included);

    w->get(ctl::w4)->SetValue(true);
    w->get(ctl::CheckBox4)->SetValue(false);
    EXPECT_FALSE(w->get(ctl::w4)->Value());
    w->get(ctl::CheckBox4)->SetValue(true);
    EXPECT_FALSE(w->get(ctl::w4)->Value());
}

TEST_F(SuperpositionWindow, MoreInfoTogglesThePage)
{
    ui::PushButton *b = w->get(ctl::PushButton1);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(w->get(ctl::PagePanel1)->Value(), 1);
    EXPECT_EQ(b->Caption(), "Show Graph");
    EXPECT_TRUE(w->get(ctl::StaticText27)->Text().startsWith("The principle of wave superposition"));
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(w->get(ctl::PagePanel1)->Value(), 0);
    EXPECT_EQ(b->Caption(), "More Info");
}

TEST_F(SuperpositionWindow, CloseWindowAndReopenStartsAfresh)
{
    type(w->get(ctl::aamp1), "7");
    EXPECT_TRUE(w->runMenuHandler("FileCloseWindow", 0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existing<superposition>(), nullptr);
    w = &ui::implicit<superposition>();
    EXPECT_EQ(w->state.waves[0].amp, 100);
    EXPECT_EQ(w->get(ctl::aamp1)->Text(), "100");
}

TEST_F(SuperpositionWindow, PictureOnScreen)
{
    QTest::mouseClick(w->get(ctl::w2), Qt::LeftButton, {}, QPoint(8, 10));
    type(w->get(ctl::ff2), "2");
    type(w->get(ctl::aamp2), "50");
    w->Show();
    const QImage img = w->grab().toImage();
    test::saveScreenshot(img, "superposition");
    // The canvas shows the picture: the first gridline near the top, where
    // every curve has already crossed back to the axis.
    const QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
    EXPECT_EQ(canvas.pixelColor(100, 20), QColor(128, 190, 255));
    EXPECT_EQ(canvas.pixelColor(0, 100), QColor(125, 125, 125)); // the frame
}

namespace {

// The rows of a canvas column that hold ink of a colour (within a few
// units per channel, for the edges the painter smooths).
std::pair<int, int> rowsOf(const QImage &canvas, int x, QColor colour)
{
    int top = -1, bottom = -1;
    for (int y = 1; y < canvas.height() - 1; ++y) {
        const QColor c = canvas.pixelColor(x, y);
        if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
            std::abs(c.blue() - colour.blue()) < 40) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    return {top, bottom};
}

// The overall wave's (black) ink in each of the columns xs spans rows top
// to bottom, each within `within` rows.
// Every seventh column from 3 to 947 spans rows `top` to `bottom` in
// `colour`, each within `within`: a band solid across the picture.
void expectBandInEveryColumn(const QImage &canvas, QColor colour, double top, double bottom, double within)
{
    for (int x = 3; x < 948; x += 7) {
        const auto [from, to] = rowsOf(canvas, x, colour);
        EXPECT_NEAR(from, top, within) << "column " << x;
        EXPECT_NEAR(to, bottom, within) << "column " << x;
    }
}
void expectOverallRows(const QImage &canvas, std::initializer_list<int> xs, int top, int bottom, double within)
{
    const QColor black(25, 25, 25);
    for (int x : xs) {
        const auto [from, to] = rowsOf(canvas, x, black);
        EXPECT_NEAR(from, top, within) << "column " << x;
        EXPECT_NEAR(to, bottom, within) << "column " << x;
    }
}

// The overall wave pinches to the axis (row 163) in each of the columns xs:
// no ink farther than `reach` rows from it.
void expectPinched(const QImage &canvas, std::initializer_list<int> xs, int reach)
{
    const QColor black(25, 25, 25);
    for (int x : xs) {
        const auto [from, to] = rowsOf(canvas, x, black);
        EXPECT_GE(from, 163 - reach) << "column " << x;
        EXPECT_LE(to, 163 + reach) << "column " << x;
    }
}

// Wave One's orange band, 100 px either side of the axis (rows 63 to 263),
// in every 31st column of the canvas.
void expectFullBand(const QImage &canvas, const char *how)
{
    SCOPED_TRACE(how);
    const QColor orange(255, 147, 0);
    for (int x = 3; x < 948; x += 31) {
        const auto [top, bottom] = rowsOf(canvas, x, orange);
        EXPECT_NEAR(top, 63, 2) << "column " << x;
        EXPECT_NEAR(bottom, 263, 2) << "column " << x;
    }
}

} // namespace

// 50 Hz at 1 s per gridline turns half a period a column: one point a
// column fell on sin(pi c) = 0 and drew a flat line on the axis. Each column
// now spans the band the wave covers, 100 px either side of the axis
// (rows 63 to 263). At 5 s per gridline the frequency slider's end reads
// "50", and already "10" was a flat line; both fill the band.
TEST_F(SuperpositionWindow, FastWaveFillsItsBand)
{
    click(w->get(ctl::superwave), QPoint(8, 10)); // the wave alone
    w->Show();
    const auto check = [&](const char *how) { expectFullBand(w->get(ctl::Canvas1)->grab().toImage(), how); };
    type(w->get(ctl::ff1), "50");
    test::saveScreenshot(w->grab().toImage(), "superposition_50_hz");
    check("50 Hz at 1 s");

    type(w->get(ctl::EditField1), "5");
    w->get(ctl::Slider2)->SetValue(500);
    EXPECT_EQ(w->get(ctl::ff1)->Text(), "50");
    check("50 Hz at 5 s");
    w->get(ctl::Slider2)->SetValue(100);
    EXPECT_EQ(w->get(ctl::ff1)->Text(), "10");
    check("10 Hz at 5 s");
    const auto labels = w->superPic.ofKind(Op::Kind::DrawString);
    EXPECT_EQ(labels[0].text, "5 s");
}

// 100 Hz and 101 Hz beat once a second: the overall wave swells to 200 px
// either side of the axis at each whole second and pinches to the axis at
// each half second, where one point a column drew a plain 1 Hz sine.
TEST_F(SuperpositionWindow, CloseFrequenciesShowBeats)
{
    click(w->get(ctl::w1), QPoint(8, 10)); // the overall wave alone
    type(w->get(ctl::ff1), "100");
    type(w->get(ctl::ff2), "101");
    click(w->get(ctl::CheckBox3), QPoint(8, 10));
    type(w->get(ctl::aamp1), "50");
    type(w->get(ctl::aamp2), "50");
    w->Show();
    const QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
    test::saveScreenshot(w->grab().toImage(), "superposition_beats");
    // Full swell at 1 s to 9 s: 100 px either side, rows 63 to 263 with the
    // pen's 2 px.
    expectOverallRows(canvas, {100, 300, 500, 800}, 61, 265, 2);
    // Pinched at the half seconds: the 4 px pen reaches the columns 2.5
    // either side, where the envelope is 100 sin(2.5 pi / 100) = 7.8 px.
    expectPinched(canvas, {50, 250, 650}, 11);
}

// Above 4,096 periods a column a wave drew its value at the column's ends
// again: at 1 s per gridline the ends of 1 MHz fall on whole periods, a flat
// line on the axis (at the crest with phase pi/2). At 1000 s per gridline
// the frequency slider's end, "10000", turns 100,000 periods a column and
// drew a flat line too. Each column now spans the band, rows 63 to 263.
TEST_F(SuperpositionWindow, WaveOfThousandsOfPeriodsAColumnFillsItsBand)
{
    click(w->get(ctl::superwave), QPoint(8, 10)); // the wave alone
    w->Show();
    const auto check = [&](const char *how) { expectFullBand(w->get(ctl::Canvas1)->grab().toImage(), how); };
    type(w->get(ctl::ff1), "1000000");
    test::saveScreenshot(w->grab().toImage(), "superposition_1_mhz");
    check("1 MHz at 1 s");
    type(w->get(ctl::ooffset1), "0.5");
    check("1 MHz at 1 s, phase pi/2");
    type(w->get(ctl::ooffset1), "0");
    type(w->get(ctl::ff1), "410000");
    check("410 kHz at 1 s");

    type(w->get(ctl::EditField1), "1000");
    EXPECT_EQ(w->get(ctl::Slider2)->Maximum(), 100000);
    w->get(ctl::Slider2)->setFocus();
    QTest::keyClick(w->get(ctl::Slider2), Qt::Key_End);
    EXPECT_EQ(w->get(ctl::ff1)->Text(), "10000");
    test::saveScreenshot(w->grab().toImage(), "superposition_slider_end_1000_s");
    check("the slider's end at 1000 s");
    EXPECT_EQ(w->superPic.ofKind(Op::Kind::DrawString)[0].text, "1000 s");
}

// 1 Hz of 100 px and 500 kHz of 50 px: the overall wave is the 1 Hz sine
// widened by 50 px either way; one point a column drew the bare 1 Hz sine
// (column 924 on rows 63.0 to 63.4, where the sum spans 13.0 to 113.4). At
// the crests and troughs, where the slow part is nearly level and the 4 px
// pen adds no more than its 2 px, each column spans rows 11 to 115 (crests)
// or 211 to 315 (troughs).
TEST_F(SuperpositionWindow, FastWaveWidensASlowOne)
{
    click(w->get(ctl::w1), QPoint(8, 10)); // the overall wave alone
    type(w->get(ctl::ff2), "500000");
    type(w->get(ctl::aamp2), "50");
    click(w->get(ctl::CheckBox3), QPoint(8, 10));
    w->Show();
    const QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
    test::saveScreenshot(w->grab().toImage(), "superposition_1_hz_and_500_khz");
    expectOverallRows(canvas, {24, 125, 525, 924}, 11, 115, 1.5);
    expectOverallRows(canvas, {75, 175, 475, 874}, 211, 315, 1.5);
}

// 1 MHz and 1,000,001 Hz, 100 px each, beat once a second: their envelope
// 200 |cos(pi t)| swells to 200 px at each whole second and pinches to the
// axis at each half. Each distinct fast frequency widened the band by its
// whole amplitude, as if the crests lined up in every column, so the
// overall wave filled +-200 px everywhere. At zoom 50 % the swell spans
// rows 63 to 263 (61 to 265 with the 4 px pen); at the half seconds the pen
// reaches the columns 2.5 either side, where the envelope is
// 100 sin(2.5 pi / 100) = 7.8 px.
TEST_F(SuperpositionWindow, FastWavesOfCloseFrequenciesShowBeats)
{
    click(w->get(ctl::w1), QPoint(8, 10)); // the overall wave alone
    click(w->get(ctl::CheckBox3), QPoint(8, 10));
    type(w->get(ctl::ff1), "1000000");
    type(w->get(ctl::ff2), "1000001");
    type(w->get(ctl::zoomzoomzoom), "50");
    w->Show();
    const QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
    test::saveScreenshot(w->grab().toImage(), "superposition_fast_beats");
    expectOverallRows(canvas, {100, 300, 500, 900}, 61, 265, 2);
    expectPinched(canvas, {50, 250, 650, 850}, 11);
}

// 4,096 Hz and 4,096.01 Hz of 50 px each at 100 s per gridline, a second a
// column: 4,096 and 4,096.01 periods a column, on either side of where a
// wave is taken to fill its band. Their sum 100 cos(0.01 pi t) sin(...)
// swells to 100 px at each 100 s and pinches to the axis at 50 s, 150 s,
// 250 s, ...; the slower was added with its whole amplitude in every column,
// a solid band from row 63 to 263. At 1 s per gridline 409,600 Hz and
// 409,601 Hz beat the same way, where they beat for two gridlines and then
// filled the band to the right edge.
TEST_F(SuperpositionWindow, CloseWavesAtThousandsOfPeriodsAColumnBeat)
{
    click(w->get(ctl::w1), QPoint(8, 10)); // the overall wave alone
    click(w->get(ctl::CheckBox3), QPoint(8, 10));
    type(w->get(ctl::aamp1), "50");
    type(w->get(ctl::aamp2), "50");
    type(w->get(ctl::EditField1), "100");
    type(w->get(ctl::ff1), "4096");
    type(w->get(ctl::ff2), "4096.01");
    w->Show();
    const auto check = [&](const char *how, std::initializer_list<int> full, std::initializer_list<int> pinched) {
        SCOPED_TRACE(how);
        const QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
        // Full swell: 100 px either side, rows 61 to 265 with the 4 px pen.
        expectOverallRows(canvas, full, 61, 265, 2);
        // The pen reaches the columns 2.5 either side of the node, where
        // the envelope is 100 sin(2.5 pi / 100) = 7.8 px.
        expectPinched(canvas, pinched, 11);
    };
    EXPECT_EQ(w->superPic.ofKind(Op::Kind::DrawString)[0].text, "100 s");
    test::saveScreenshot(w->grab().toImage(), "superposition_4096_hz_beats");
    check("4,096 and 4,096.01 Hz at 100 s", {100, 200, 300, 900}, {50, 150, 250, 850});

    type(w->get(ctl::EditField1), "1");
    type(w->get(ctl::ff1), "409600");
    type(w->get(ctl::ff2), "409601");
    test::saveScreenshot(w->grab().toImage(), "superposition_409600_hz_beats");
    check("409,600 and 409,601 Hz at 1 s", {100, 500, 900}, {50, 250, 650, 850});
}

// 51,200 Hz and 51,200.5 Hz of 50 px each at 1 s per gridline: 512 periods
// a column, beating every 2 s, so the sum 100 cos(0.5 pi t) sin(...) swells
// to 100 px at 0, 2, 4, ... s and pinches to the axis at 1, 3, 5, ... s.
// Sampled a half period apart, at their zero crossings, the columns before
// each swell were drawn above the axis only and those after it below only,
// up to 99 px short on the other side (the pen's width hid the one column
// of the swell itself, drawn flat).
TEST_F(SuperpositionWindow, CloseWavesOfHundredsOfPeriodsAColumnSwell)
{
    click(w->get(ctl::w1), QPoint(8, 10)); // the overall wave alone
    click(w->get(ctl::CheckBox3), QPoint(8, 10));
    type(w->get(ctl::aamp1), "50");
    type(w->get(ctl::aamp2), "50");
    type(w->get(ctl::ff1), "51200");
    type(w->get(ctl::ff2), "51200.5");
    w->Show();
    const QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
    test::saveScreenshot(w->grab().toImage(), "superposition_51200_hz_beats");
    // A tenth of a second either side of a swell: 100 cos(0.05 pi) = 98.8 px
    // either side, rows 62 to 264 with the 4 px pen.
    expectOverallRows(canvas, {190, 210, 390, 410, 590, 610, 790, 810}, 62, 264, 2);
    // The pen reaches the columns 2.5 either side of the node, where the
    // envelope is 100 sin(0.0125 pi) = 3.9 px.
    expectPinched(canvas, {100, 300, 500, 700, 900}, 7);
}

// 1,000 Hz and 1,024 Hz of 50 px each at 100 s per gridline, a second a
// column: each column holds 24 beats, each of about a thousand periods, so
// every column swells to 100 px either side, rows 63 to 263 (61 to 265 with
// the 4 px pen). The column's even samples, 1,024 of them, fell on one
// phase of 1,024 Hz all through it, and the overall wave was drawn from
// row 90 to row 235 in every column; typing 10 s per gridline, where it
// was already full, keeps it full.
TEST_F(SuperpositionWindow, WavesInStepWithAColumnsSamplesFillTheBand)
{
    click(w->get(ctl::w1), QPoint(8, 10)); // the overall wave alone
    click(w->get(ctl::CheckBox3), QPoint(8, 10));
    type(w->get(ctl::aamp1), "50");
    type(w->get(ctl::aamp2), "50");
    type(w->get(ctl::EditField1), "100");
    type(w->get(ctl::ff1), "1000");
    type(w->get(ctl::ff2), "1024");
    w->Show();
    EXPECT_EQ(w->superPic.ofKind(Op::Kind::DrawString)[0].text, "100 s");
    test::saveScreenshot(w->grab().toImage(), "superposition_1000_and_1024_hz");
    const auto full = [&](const char *how) {
        SCOPED_TRACE(how);
        const QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
        expectOverallRows(canvas, {3, 50, 101, 250, 333, 499, 640, 777, 900, 946}, 61, 265, 2);
    };
    full("1000 and 1024 Hz at 100 s");
    type(w->get(ctl::EditField1), "10");
    full("1000 and 1024 Hz at 10 s");
}

// A wave and its second and third harmonics a little out of tune, 1,000.01,
// 2,000 and 2,999.98 Hz of 80, 40 and 26 px at 100 s per gridline: a
// column, a second, holds a thousand periods of the first, and the three
// drift a hundredth of a period a column against each other, so the band
// the overall wave fills swells and shrinks across the picture. Each pixel
// column reaches the least and greatest the sum takes in its second, found
// by sampling it densely, within the few percent of the search, and goes no
// farther than the sum does in the seconds its 4 px pen reaches.
TEST_F(SuperpositionWindow, AHarmonicSeriesOutOfTuneFillsItsChangingBand)
{
    click(w->get(ctl::w1), QPoint(8, 10)); // the overall wave alone
    type(w->get(ctl::EditField1), "100");
    type(w->get(ctl::aamp1), "80");
    type(w->get(ctl::aamp2), "40");
    type(w->get(ctl::aamp3), "26");
    type(w->get(ctl::ff1), "1000.01");
    type(w->get(ctl::ff2), "2000");
    type(w->get(ctl::ff3), "2999.98");
    w->Show();
    test::saveScreenshot(w->grab().toImage(), "superposition_harmonics_out_of_tune");
    const QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
    const std::vector<ink::Hz> sum{{80, 1000.01, 0}, {40, 2000, 0}, {26, 2999.98, 0}};
    const double few = 0.02 * 146 + 1; // and a pixel for the rows
    const QColor black(25, 25, 25);
    double narrowest = INFINITY, widest = 0;
    for (int x = 20; x < 940; x += 23) {
        const ink::Span own = ink::denseSpan(sum, x - 0.5, x + 0.5);
        const ink::Span pen = ink::denseSpan(sum, x - 2.5, x + 2.5);
        const auto [top, bottom] = rowsOf(canvas, x, black);
        EXPECT_LE(top, 163 - own.hi + few) << "column " << x;
        EXPECT_GE(bottom, 163 - own.lo - few) << "column " << x;
        EXPECT_GE(top, 163 - pen.hi - 3) << "column " << x;
        EXPECT_LE(bottom, 163 - pen.lo + 3) << "column " << x;
        narrowest = std::min(narrowest, own.hi - own.lo);
        widest = std::max(widest, own.hi - own.lo);
    }
    EXPECT_GT(widest - narrowest, 20); // the band does change
}

// 8,000 and 12,000 Hz, 2 : 3, repeat together every 0.25 ms and reach only
// +-95.1 of their 100 px; the 443 Hz wave beside them meets their crest and
// their trough in every column at 50 s per gridline, so the overall wave
// spans +-125.1 px, rows 37.9 to 288.1, and the 4 px pen two rows more
// (36 to 290). Its columns were drawn from -108.2 to -116.4 px, the
// crests of the fastest wave searched rather than the pair's.
TEST_F(SuperpositionWindow, ALockedPairBesideAThirdWaveReachesItsTroughs)
{
    click(w->get(ctl::w1), QPoint(8, 10)); // the overall wave alone
    type(w->get(ctl::aamp1), "60");
    type(w->get(ctl::ff1), "8000");
    type(w->get(ctl::aamp2), "40");
    type(w->get(ctl::ff2), "12000");
    type(w->get(ctl::aamp3), "30");
    type(w->get(ctl::ff3), "443");
    type(w->get(ctl::EditField1), "50");
    w->Show();
    const QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
    test::saveScreenshot(w->grab().toImage(), "superposition_locked_pair");
    expectOverallRows(canvas, {3, 100, 250, 500, 777, 918, 946}, 36, 290, 1.5);
}

// 2,500 Hz and 5,002.6 Hz, 1 : 2 drifting 2.6 turns a second, beside
// 0.7 Hz at 100 s a gridline, typed key by key: the 2,500 Hz wave fills its
// band in every column, and every build before drew it at its crest beside
// the rest, a flat band of +-100 px in every column (rows 61 to 264 with the
// pen), where a column of the sum reaches 83 to 100 px either way. Now the
// columns checked reach the sum's greatest and least (worked with exact
// phases) and are no wider than theirs and their neighbours' by more than
// the rule, 2 % of the amplitudes and a quarter pixel, and the pen; and a
// good part of the picture's pixel columns, whose ink joins a column to its
// neighbours, stop short of the band's edges.
TEST_F(SuperpositionWindow, APairDriftingBesideASlowWaveIsNoWiderThanTheSum)
{
    click(w->get(ctl::w1), QPoint(8, 10)); // the overall wave alone
    for (const auto &[field, text] : {std::pair{&ctl::EditField1, "100"}, {&ctl::aamp1, "30"}, {&ctl::ff1, "2500"},
                                      {&ctl::ooffset1, "1"}, {&ctl::aamp2, "40"}, {&ctl::ff2, "5002.6"},
                                      {&ctl::ooffset2, "0.5"}, {&ctl::aamp3, "30"}, {&ctl::ff3, "0.7"},
                                      {&ctl::ooffset3, "1"}})
        type(w->get(*field), text);
    w->Show();
    const QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
    test::saveScreenshot(w->grab().toImage(), "superposition_drifting_pair");
    const std::vector<exact::Wave> waves = {{30, exact::parse("2500"), storedPhase(1)},
                                            {40, exact::parse("5002.6"), storedPhase(0.5)},
                                            {30, exact::parse("0.7"), storedPhase(1)}};
    const double few = 0.02 * 100 + 0.25, pen = 3;
    for (const int x : {19, 51, 99, 131, 499, 531, 739}) {
        double lo = INFINITY, hi = -INFINITY;
        for (const int c : {x - 1, x, x + 1}) {
            const ink::Span band = exact::band(waves, exact::parse("100"), c);
            lo = std::min(lo, band.lo);
            hi = std::max(hi, band.hi);
        }
        const ink::Span own = exact::band(waves, exact::parse("100"), x);
        const auto [top, bottom] = rowsOf(canvas, x, QColor(25, 25, 25));
        EXPECT_GE(top, 163 - hi - few - pen) << "column " << x;
        EXPECT_LE(top, 163 - own.hi + pen) << "column " << x;
        EXPECT_LE(bottom, 163 - lo + few + pen) << "column " << x;
        EXPECT_GE(bottom, 163 - own.lo - pen) << "column " << x;
    }
    int shortOfEdge = 0;
    for (int x = 3; x < 948; ++x) {
        const auto [top, bottom] = rowsOf(canvas, x, QColor(25, 25, 25));
        shortOfEdge += top > 62 || bottom < 264;
    }
    EXPECT_GT(shortOfEdge, 100);
}

void SuperpositionWindow::expectTypedBands(const std::vector<TypedPicture> &pictures)
{
    const double pen = 3;
    for (const TypedPicture &p : pictures) {
        SCOPED_TRACE(p.T);
        type(w->get(ctl::EditField1), p.T);
        for (const auto &[field, text] : p.fields)
            type(field, text);
        w->Show();
        const QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
        test::saveScreenshot(w->grab().toImage(), p.shot);
        double total = 0;
        for (const exact::Wave &wave : p.waves)
            total += std::abs(wave.amp);
        const double few = 0.02 * total + 0.25;
        for (const int x : p.columns) {
            double lo = INFINITY, hi = -INFINITY;
            for (const int c : {x - 1, x, x + 1}) {
                const ink::Span band = exact::band(p.waves, exact::parse(p.T), c);
                lo = std::min(lo, band.lo);
                hi = std::max(hi, band.hi);
            }
            const ink::Span own = exact::band(p.waves, exact::parse(p.T), x);
            const auto [top, bottom] = rowsOf(canvas, x, QColor(25, 25, 25));
            EXPECT_GE(top, 163 - hi - few - pen) << "column " << x;
            EXPECT_LE(top, 163 - own.hi + pen) << "column " << x;
            EXPECT_LE(bottom, 163 - lo + few + pen) << "column " << x;
            EXPECT_GE(bottom, 163 - own.lo - pen) << "column " << x;
        }
    }
}

// A wave at the frequency of a pair's member is one wave with it: 60 px and
// 5 px of 5,000 Hz in opposite phase beside 10 px of 4,001 Hz at 100 s a
// gridline reach +-65 px (rows 98 to 228 and the pen), where the 5 px wave
// added at its whole height beside the pair filled rows 86 to 239 in every
// column. And 5 px beating with 60 px at 1 Hz beside 10 px of 60,000 Hz at
// 5 s a gridline swell to +-75 px at column 100 (5 s) and pinch to
// +-65.07 px at column 90 (4.5 s), where every column was +-75. Typed as a
// student types them, the second over the first.
TEST_F(SuperpositionWindow, AWaveMovingWithAPairsMemberIsOneWaveWithIt)
{
    click(w->get(ctl::w1), QPoint(8, 10)); // the overall wave alone
    const std::vector<TypedPicture> pictures = {
        {"100",
         {{w->get(ctl::aamp1), "60"}, {w->get(ctl::ff1), "5000"}, {w->get(ctl::ooffset1), "0"},
          {w->get(ctl::aamp2), "5"}, {w->get(ctl::ff2), "5000"}, {w->get(ctl::ooffset2), "1"},
          {w->get(ctl::aamp3), "10"}, {w->get(ctl::ff3), "4001"}, {w->get(ctl::ooffset3), "0"}},
         {{60, exact::parse("5000"), storedPhase(0)}, {5, exact::parse("5000"), storedPhase(1)},
          {10, exact::parse("4001"), storedPhase(0)}},
         {19, 131, 500, 739, 931},
         "superposition_wave_with_a_pairs_member"},
        {"5",
         {{w->get(ctl::ff1), "100100"}, {w->get(ctl::ooffset2), "0"}, {w->get(ctl::ff2), "100101"},
          {w->get(ctl::ff3), "60000"}},
         {{60, exact::parse("100100"), storedPhase(0)}, {5, exact::parse("100101"), storedPhase(0)},
          {10, exact::parse("60000"), storedPhase(0)}},
         {90, 95, 100, 110, 120},
         "superposition_beats_beside_a_pair"},
    };
    expectTypedBands(pictures);
    // the hand values of the band that the rows are held to
    const std::vector<exact::Wave> beats = pictures[1].waves;
    EXPECT_NEAR(exact::band(pictures[0].waves, exact::parse("100"), 500).hi, 65, 1e-3);
    EXPECT_NEAR(exact::band(beats, exact::parse("5"), 100).hi, 75, 1e-3);
    EXPECT_NEAR(exact::band(beats, exact::parse("5"), 90).hi,
                std::sqrt(3625 - 600 * std::cos(0.05 * std::numbers::pi)) + 10, 0.01);
}

// A wave beating slowly with a locked pair's member, typed in: 60 px of
// 7,225 Hz, 5 px of 7,225.5 Hz and 45 px of 14,460 Hz at 100 s a gridline
// span +-110 px at column 500 (the 2 : 1 pair drifting ten turns a column,
// the small wave in phase), where the band ran from row 51 to row 227; and
// two laser lines 100 kHz apart beside the second harmonic, 50 px of
// 5e14 Hz and 10 px of 5.000000001e14 Hz at pi beside 20 px of 1e15 Hz at
// pi/2, at 0.001 s, reach +45.625 and -80 px in every column, where the top
// stepped from row 115 to row 81 at column 235.
TEST_F(SuperpositionWindow, AWaveBeatingSlowlyWithAPairsMemberMovesItsWave)
{
    click(w->get(ctl::w1), QPoint(8, 10)); // the overall wave alone
    const std::vector<TypedPicture> pictures = {
        allThree("100", {{{"60", "7225", "0"}, {"5", "7225.5", "0"}, {"45", "14460", "0"}}}, {100, 301, 500, 501, 777},
                 "superposition_wave_beating_with_a_pairs_member"),
        allThree("0.001", {{{"50", "5e14", "1"}, {"10", "5.000000001e14", "1"}, {"20", "1e15", "0.5"}}},
                 {200, 234, 236, 500, 900}, "superposition_laser_lines_beside_their_harmonic"),
    };
    expectTypedBands(pictures);
    EXPECT_NEAR(exact::band(pictures[0].waves, exact::parse("100"), 500).hi, 110, 0.02);
    EXPECT_NEAR(exact::band(pictures[1].waves, exact::parse("0.001"), 500).hi, 45.625, 1e-3);
    EXPECT_NEAR(exact::band(pictures[1].waves, exact::parse("0.001"), 500).lo, -80, 1e-3);
}

// Beats and drifts of many turns a column, typed in: the band each column
// draws, a period of the beat or of the drift at a time, is the band worked
// exactly, across the picture.
TEST_F(SuperpositionWindow, ABeatOrDriftOfManyTurnsAColumnIsTakenAPeriodAtATime)
{
    click(w->get(ctl::w1), QPoint(8, 10)); // the overall wave alone
    const std::vector<TypedPicture> pictures = {
        allThree("2000", {{{"16", "999.83", "0.5"}, {"69", "750", "0.25"}, {"6", "750.5", "0"}}},
                 {100, 333, 500, 777, 901}, "superposition_beat_as_fast_as_the_drift"),
        allThree("10", {{{"43", "100019.9", "0.75"}, {"42", "80000", "1.25"}, {"61", "99999.9", "0.75"}}},
                 {100, 333, 500, 777, 901}, "superposition_beat_beside_a_lock_barely_drifting"),
    };
    expectTypedBands(pictures);
}

// The same waves drawn after another time scale are the picture drawn
// alone: 50 px of 1e8 Hz, 30 px of 100000001 Hz and 40 px of 200000010 Hz
// at 0.01 s, then 100 s typed key by key (passing 1 and 10), then 0.01 s
// again, drew a solid band at the sum of the amplitudes, column 275
// +-119.72 where the sum spans -119.72 to +60.91.
TEST_F(SuperpositionWindow, TheSameWavesAfterAnotherTimeScaleAreThePictureDrawnAlone)
{
    click(w->get(ctl::w1), QPoint(8, 10)); // the overall wave alone
    const TypedPicture p = allThree("0.01", {{{"50", "1e8", "0"}, {"30", "100000001", "0"}, {"40", "200000010", "0"}}},
                                    {100, 275, 600, 900}, "superposition_after_another_time_scale");
    type(w->get(ctl::EditField1), p.T);
    for (const auto &[field, text] : p.fields)
        type(field, text);
    const draw::DrawList first = w->superPic;
    type(w->get(ctl::EditField1), "100");
    type(w->get(ctl::EditField1), "0.01");
    EXPECT_TRUE(w->superPic == first);
    draw::DrawList alone;
    std::thread([&] { alone = superpositionDrawing(w->state); }).join();
    EXPECT_TRUE(w->superPic == alone);
    expectTypedBands({p});
    const ink::Span column275 = exact::band(p.waves, exact::parse("0.01"), 275);
    EXPECT_NEAR(column275.lo, -119.72, 0.01);
    EXPECT_NEAR(column275.hi, 60.91, 0.01);
}

namespace {

// Types `text` into `f` a key at a time, as a user does, and returns the
// most evaluations of the sum that any one keystroke's picture took.
std::uint64_t typeCounting(ui::TextField *f, const QString &text)
{
    f->setFocus();
    f->selectAll();
    std::uint64_t most = 0;
    for (const QChar key : text) {
        const std::uint64_t before = sumEvaluations();
        QTest::keyClicks(f, QString(key));
        most = std::max(most, sumEvaluations() - before);
    }
    return most;
}

// A picture of 951 columns at a few thousand evaluations each, where one
// searched at every crest of a locked pair took billions.
constexpr std::uint64_t kAtOnce = 5'000'000;

} // namespace

// 1 MHz and 1.5 MHz, locked 2 : 3, beside 101 Hz at 1,000 s a gridline,
// typed as a student would, the time scale first, then the third wave, then
// the pair: each change of a field froze the window for seconds, the pair
// searched at every one of its 5 million crests a column. Its band, +110.00
// to -97.24 px (rows 53 to 260.2), and the 4 px pen fill rows 51 to 262 in
// every column, and no keystroke's picture takes more than a few thousand
// evaluations of the sum a column.
TEST_F(SuperpositionWindow, ALockedPairOfMegahertzBesideAThirdWaveAnswersAtOnce)
{
    click(w->get(ctl::w1), QPoint(8, 10)); // the overall wave alone
    std::uint64_t most = typeCounting(w->get(ctl::EditField1), "1000");
    for (const auto &[field, text] : {std::pair{&ctl::aamp3, "20"}, {&ctl::ff3, "101"}, {&ctl::ooffset3, "0.5"},
                                      {&ctl::aamp1, "30"}, {&ctl::ff1, "1000000"}, {&ctl::ooffset1, "1"},
                                      {&ctl::aamp2, "60"}, {&ctl::ff2, "1500000"}, {&ctl::ooffset2, "0.25"}})
        most = std::max(most, typeCounting(w->get(*field), text));
    EXPECT_LE(most, kAtOnce);
    w->Show();
    const QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
    test::saveScreenshot(w->grab().toImage(), "superposition_locked_megahertz");
    expectOverallRows(canvas, {3, 100, 250, 500, 777, 918, 946}, 51, 262, 1.5);
}

// Two light waves, 4e14 and 6e14 Hz, exactly 2 : 3, typed into the opening
// window (100 px and 1 Hz each, 1 s a gridline, the third wave still in the
// sum) froze it for minutes. Together they reach +-190.6 of their 200 px
// wherever the 1 Hz wave stands: at 0.75 s it stands at -100 px, and the
// overall wave's top lies at 90.6 px (row 72.4, the pen to 70); at 0.25 s it
// stands at +100, and the bottom lies at -90.6 px (row 253.6, the pen to 256).
TEST_F(SuperpositionWindow, TwoLightWavesInTheOpeningWindowAnswerAtOnce)
{
    const std::uint64_t most =
        std::max(typeCounting(w->get(ctl::ff1), "4e14"), typeCounting(w->get(ctl::ff2), "6e14"));
    EXPECT_LE(most, kAtOnce);
    w->Show();
    const QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
    test::saveScreenshot(w->grab().toImage(), "superposition_light_waves");
    const QColor black(25, 25, 25);
    EXPECT_NEAR(rowsOf(canvas, 75, black).first, 70, 1.5);
    EXPECT_NEAR(rowsOf(canvas, 25, black).second, 256, 1.5);
    for (const int x : {24, 25, 26, 74, 75, 76})
        EXPECT_GE(rowsOf(canvas, x, black).second - rowsOf(canvas, x, black).first, 160) << "column " << x;
}

// Green light, 5.6e14 Hz, typed into wave one of the opening window turns
// 5.6e12 periods in each column at 1 s a gridline: its own curve is a solid
// band, 100 px either side of the axis (rows 63 to 263, the pen a pixel
// beyond), in every column. From about half a second on, one step of a
// double time moves its phase by a tenth of a turn and more, and the band
// frayed into strokes of any height (columns 400, 650 and 900 spanned 182,
// 152 and 181 of its 200 rows). The same wave alone in the overall wave,
// waves two and three left out, is the same band.
TEST_F(SuperpositionWindow, GreenLightIsASolidBandInEveryColumn)
{
    click(w->get(ctl::superwave), QPoint(8, 10)); // wave one's own curve alone
    type(w->get(ctl::ff1), "5.6e14");
    w->Show();
    const QColor orange(255, 147, 0), black(25, 25, 25);
    QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
    test::saveScreenshot(w->grab().toImage(), "superposition_green_light");
    expectBandInEveryColumn(canvas, orange, 62, 263, 1.5);

    click(w->get(ctl::superwave), QPoint(8, 10));
    click(w->get(ctl::w1), QPoint(8, 10)); // the overall wave alone
    click(w->get(ctl::CheckBox2), QPoint(8, 10));
    click(w->get(ctl::CheckBox3), QPoint(8, 10));
    canvas = w->get(ctl::Canvas1)->grab().toImage();
    expectBandInEveryColumn(canvas, black, 61, 264, 1.5);
}

// Three waves of light in whole multiples of 2e14 Hz, 60 px at phase 0, 40 px
// at 0.3 pi and 30 px at 0.1 pi (2e14, 4e14 and 6e14 Hz), keep their phases
// against one another: the overall wave spans one period's range, -98.67 to
// +95.15 px (rows 67.85 to 261.67, with the 4 px pen 66 to 263.5), in every
// column; from about 3.9 s it fell into a scribble that sank below the axis.
TEST_F(SuperpositionWindow, AHarmonicSeriesOfLightSpansOnePeriodsRangeInEveryColumn)
{
    click(w->get(ctl::w1), QPoint(8, 10)); // the overall wave alone
    for (const auto &[field, text] : {std::pair{&ctl::aamp1, "60"}, {&ctl::ff1, "2e14"}, {&ctl::aamp2, "40"},
                                      {&ctl::ff2, "4e14"}, {&ctl::ooffset2, "0.3"}, {&ctl::aamp3, "30"},
                                      {&ctl::ff3, "6e14"}, {&ctl::ooffset3, "0.1"}})
        type(w->get(*field), text);
    w->Show();
    const QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
    test::saveScreenshot(w->grab().toImage(), "superposition_light_harmonics");
    const QColor black(25, 25, 25);
    expectBandInEveryColumn(canvas, black, 66, 263.5, 1.5);
}

// 4e14 and 6e14 Hz, exactly 2 : 3, typed into the opening window with wave
// three left out of the sum: at 100 px each they reach +-190.6 px, past
// both edges of the canvas in every column; at 50 px each +-95.3 px, rows
// 67.7 to 258.3 (the pen to 65.7 and 260.3). Values at phases double
// cannot place left white teeth in the one and spans as short as rows 149
// to 210 in the other.
TEST_F(SuperpositionWindow, TwoLightWavesAloneFillTheirBandInEveryColumn)
{
    click(w->get(ctl::CheckBox3), QPoint(8, 10)); // wave three left out
    type(w->get(ctl::ff1), "4e14");
    type(w->get(ctl::ff2), "6e14");
    w->Show();
    const QColor black(25, 25, 25);
    QImage canvas = w->get(ctl::Canvas1)->grab().toImage();
    test::saveScreenshot(w->grab().toImage(), "superposition_light_pair_alone");
    expectBandInEveryColumn(canvas, black, 1, canvas.height() - 2, 1);
    type(w->get(ctl::aamp1), "50");
    type(w->get(ctl::aamp2), "50");
    canvas = w->get(ctl::Canvas1)->grab().toImage();
    expectBandInEveryColumn(canvas, black, 65.7, 260.3, 1.5);
}
