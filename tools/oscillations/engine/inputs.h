#pragma once

// The oscillations window's input rules: the two systems (mass on a spring,
// pendulum), ω from their constants, and the period T (s), frequency f (Hz)
// and angular frequency ω (rad/s) fields that follow one another. Every
// value written into a field is Format(value, "-#.0###"); a division by zero
// writes "INF" and a root of a negative ratio "NaN". The edits of these
// fields read such a text as 0, as any text that is no number; what the
// window draws and lists from them reads it as the value it stands for.
// Double precision throughout.

#include <string>
#include <string_view>

namespace velmora::oscillations {

struct SystemCaptions {
    const char *name1, *name2, *unit1, *unit2; // "k:", "M:", "N/m", "kg"
    const char *field1;                        // the first field's new text
};

// Row 0 "Mass on a Spring", row 1 "Pendulum" (9.8 m/s² put into the field).
SystemCaptions systemCaptions(int row);

// Format(v, "-#.0###").
std::string fieldText(double v);

// The value a rate field's text stands for, for the graph, the read-out and
// the data panel: Val of the text, except that the texts fieldText gives for
// an infinite or not-a-number value ("INF", "-INF", "NaN") stand for that
// value rather than the 0 that Val reads, so that nothing drawn or listed
// contradicts the fields.
double rateValue(std::string_view text);

struct LinkedTexts {
    std::string first, second;
};

// New constants: ω = √(k/m) (√(g/L) for the pendulum), then f = ω/2π and T = 1/f from that ω. f and T
// follow ω as its field shows it (rateValue): rounded to four decimals, or
// infinite or not a number as it is: a mass or length of 0 gives ω and f
// "INF" and T ".0", a negative ratio "NaN" in all three.
struct RateTexts {
    std::string omega, frequency, period;
};
RateTexts ratesFromConstants(double k, double m);
// A period T typed: f = 1/T, then ω = 2π/T.
LinkedTexts fromPeriod(double T);
// A frequency f typed: T = 1/f, then ω = 2π·f.
LinkedTexts fromFrequency(double f);
// An ω typed: f = ω/2π, then T = 1/f.
LinkedTexts fromOmega(double omega);

} // namespace velmora::oscillations
