// The Spectrum window, driven through its slider.
#include "tests/support/window_test.h"
#include "tools/spectrum/engine/spectrum.h"
#include "tools/spectrum/window/spectrum.h"

#include <QImage>
#include <QTest>


using namespace velmora;
namespace ctl = velmora::spectrum::spectrum_ctl;
using SpectrumWindow = velmora::spectrum::spectrum;

namespace {

class Spectrum : public test::WindowTest<SpectrumWindow> {
protected:
    QString band() const { return w->get(ctl::StaticText2)->Text(); }
    QString frequency() const { return w->get(ctl::freqdisplay)->Text(); }
    QString wavelength() const { return w->get(ctl::wavedisplay)->Text(); }
};

} // namespace

TEST_F(Spectrum, OpensWithTheLayoutTextsAndTheWaveAt500)
{
    EXPECT_EQ(w->Title(), "Spectrum");
    EXPECT_EQ(w->Width(), 800);
    EXPECT_EQ(w->Height(), 534);
    EXPECT_EQ(frequency(), "Frequency");
    EXPECT_EQ(band(), "Type");
    EXPECT_EQ(wavelength(), "Wavelength");
    EXPECT_EQ(w->get(ctl::slider)->Value(), 500);
    EXPECT_EQ(w->freqVal, 500);
    test::saveScreenshot(w, "spectrum_open");
}

TEST_F(Spectrum, TheSliderNamesTheBandAndReadsOut)
{
    struct Case {
        int value;
        const char *band, *frequency, *wavelength;
    };
    const Case cases[] = {
        {1000, "X-Rays and Gamma Rays", "Frequency: 3e19 Hz", "Wavelength: 1e-11 m"},
        // Ultraviolet from 400 nm, visible light from 750 nm down to it.
        {680, "Ultraviolet", "Frequency: 9.9e14 Hz", "Wavelength: 3e-7 m"},
        {672, "Ultraviolet", nullptr, nullptr},
        {671, "Visible Light", "Frequency: 7.4e14 Hz", "Wavelength: 4e-7 m"},
        {670, "Visible Light", "Frequency: 7.2e14 Hz", "Wavelength: 4.2e-7 m"},
        {656, "Visible Light", "Frequency: 4.6e14 Hz", "Wavelength: 6.5e-7 m"}, // the red hydrogen line
        {652, "Visible Light", "Frequency: 4e14 Hz", "Wavelength: 7.4e-7 m"},
        {651, "Infared", "Frequency: 3.9e14 Hz", "Wavelength: 7.7e-7 m"},
        {500, "Infared", "Frequency: 3e12 Hz", "Wavelength: 1e-4 m"},
        {300, "Microwaves Radar", nullptr, nullptr},
        {100, "Shortwave Radio", nullptr, nullptr},
        {16, "AM Radio", nullptr, nullptr},
        // Below the lowest band no band is named, not the last one shown.
        {15, "", nullptr, nullptr},
        {0, "", "Frequency: 3e5 Hz", "Wavelength: 1e3 m"},
    };
    for (const Case &c : cases) {
        w->get(ctl::slider)->SetValue(c.value);
        EXPECT_EQ(band(), c.band) << c.value;
        if (c.frequency) {
            EXPECT_EQ(frequency(), c.frequency) << c.value;
        }
        if (c.wavelength) {
            EXPECT_EQ(wavelength(), c.wavelength) << c.value;
        }
        EXPECT_EQ(w->freqVal, c.value);
    }
}

TEST_F(Spectrum, KeysMoveTheSliderAndTheMarkerMovesWithIt)
{
    ui::Slider *s = w->get(ctl::slider);
    s->setFocus();
    QTest::keyClick(s, Qt::Key_Right);
    EXPECT_EQ(s->Value(), 501);
    EXPECT_EQ(band(), "Infared");

    s->SetValue(1000);
    QImage right = w->grab().toImage();
    test::saveScreenshot(w, "spectrum_1000");
    s->SetValue(0);
    QImage left = w->grab().toImage();
    test::saveScreenshot(w, "spectrum_0");
    // The orange marker stands at x = 680 − 585·p: near 651 at 1000, near 66 at 0.
    const QColor marker(255, 155, 0);
    const int y = 150;
    auto orangeAt = [&](const QImage &img, int x) {
        const qreal dpr = img.devicePixelRatio();
        return img.pixelColor(int(x * dpr), int(y * dpr)) == marker;
    };
    EXPECT_TRUE(orangeAt(right, int(spectrum::markerX(1000))));
    EXPECT_FALSE(orangeAt(right, int(spectrum::markerX(0))));
    EXPECT_TRUE(orangeAt(left, int(spectrum::markerX(0))));
}

TEST_F(Spectrum, CloseWindowAndReopenStartsAgain)
{
    w->get(ctl::slider)->SetValue(900);
    ASSERT_TRUE(w->runMenuHandler("FileCloseWindow", -1)); // File > Close Window with the window in front
    EXPECT_EQ(ui::existing<SpectrumWindow>(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = &ui::implicit<SpectrumWindow>();
    EXPECT_EQ(w->get(ctl::slider)->Value(), 500);
    EXPECT_EQ(band(), "Type");
}
