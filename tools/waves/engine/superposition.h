#pragma once

// Superposition of up to three sine waves and their sum, as the picture the
// superposition window shows (950 x 325 pixels, y growing downward, the axis
// on rows 162 and 163).
//
// Units as the window keeps them: an amplitude is in pixels at 100 % zoom, a
// frequency is stored as 100 x its value in hertz, a phase constant is typed
// as a multiple of pi and added to the sine's argument in radians, the zoom is in percent and the
// time scale in seconds per gridline (100 pixels). All arithmetic is double.
//
// Each wave is drawn as the physics gives it, y = A sin(2 pi F t + phi), with
// t the time of the column (column x time scale / 100 s) and full-precision
// pi, so any frequency draws as a wave whatever its decimals. A height above
// the axis is drawn upward: the picture's row is 163 - y.
//
// A curve is drawn through its value at each column while that is true to it
// within half a pixel. A curve that turns faster (a period of a few dozen
// columns or less, at the amplitudes shown) is drawn column by column from
// its least to its greatest value over the column's time, so a 50 Hz wave at
// 1 s per gridline fills its band and two close frequencies show their beats
// (sine_range.h).

#include "platform/draw/drawlist.h"

#include <string>
#include <vector>

namespace velmora::waves {

inline constexpr int kSuperWidth = 950;
inline constexpr int kSuperHeight = 325;

struct Wave {
    double amp = 100;    // pixels at 100 % zoom
    double freq = 100;   // 100 x hertz
    double offset = 0;   // radians, added to the argument
    bool shown = false;  // its own curve is drawn
    bool included = true; // it counts in the sum
};

struct SuperpositionInputs {
    Wave waves[3];
    double zoomy = 100;              // percent
    double timeadjust = 1;           // seconds per gridline
    bool showSum = true;

    // The state the window starts from: wave one and the sum shown, all
    // three waves included, 1 Hz, amplitude 100, no phase.
    static SuperpositionInputs opening();
};

// f = Val(text) x 100: the stored form of a frequency typed in hertz.
double storedFrequency(double typedHertz);

// Waves are counted from 0 below (0 is "Wave One").
//
// The phase constant a field stores from the typed value x, which every
// wave's field labels as a multiple of pi: offset = x pi (radians).
double storedPhase(double typed);

// The maximum the six frequency and phase sliders get from a time scale:
// 100 x seconds per gridline, truncated toward zero, kept within 0 and the
// slider's integer range.
int sliderMaximum(double timeadjust);

// The texts the sliders write into their fields.
std::string amplitudeSliderText(int value);          // Str(value)
std::string frequencySliderText(int value);          // Str(value / 10): 35 gives "3.5"
std::string phaseSliderText(int value);              // Str(value / 100): 50 gives "0.5", a phase of pi/2

// The label of gridline k (1..9): Str(k x timeadjust) + " s".
std::string timeLabel(int k, double timeadjust);

// Height of wave i above the axis at a column, in pixels:
//   y = A sin(2 pi F t + phi)
// with A = zoomy / 100 x amp (pixels), F = f / 100 (Hz), phi = offset
// (radians) and t the column's time, t = column x timeadjust / 100 (s): a
// gridline of 100 columns is timeadjust seconds.
double waveHeight(const SuperpositionInputs &in, int wave, double column);

// The picture's row of wave i at a column: 163 - waveHeight.
double waveRow(const SuperpositionInputs &in, int wave, double column);

// Height above the axis of the sum of the included waves at a column.
double sumHeight(const SuperpositionInputs &in, double column);

// The sines of each wave at every column, kept from one picture to the next:
// they depend on the wave's frequency and phase and on the time scale only,
// so a new amplitude, zoom or another wave's input needs none of them again.
struct SuperpositionSines {
    struct Wave {
        // what the sines below were worked out for
        double freq = 0, timeadjust = 0, offset = 0;
        std::vector<double> sines; // empty until worked out
    } waves[3];
};

// The whole picture: white ground, axis, frame, gridlines, time labels, the
// shown waves and the sum on top. Each curve starts at its own value at
// column 0 and runs to column 950; points that are not finite break the
// curve there. A curve drawn by its range instead has, for each column c,
// its value at c - 1/2, its least and greatest values between c - 1/2 and
// c + 1/2 at the columns where it takes them, and its value at c + 1/2. With `sines`, the sines kept there are used where they still
// hold and the others worked out and kept; the picture is the same.
draw::DrawList superpositionDrawing(const SuperpositionInputs &in, SuperpositionSines *sines = nullptr);

} // namespace velmora::waves
