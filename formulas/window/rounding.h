#pragma once
// The texts the solver writes into its value fields: a solved result by the
// rounding type, a remembered value restored on an equation choice, and the
// sweep slider's values and step.
#include <cstdint>
#include <optional>
#include <string>

namespace velmora::formulas {

// Rounding types: 0 thousandths, 1 hundredths, 2 tenths, 3 none, 5 smart.
// Any other type (4 is the preferences menu's separator) yields no text, and
// the unknown's field keeps what it shows. A result that is not a number
// shows as "--" under every type with a format: no number is its answer
// (a height never reached, the root of a negative), and a 0 would pass for
// one. The infinities show as "INF" and "-INF".
std::optional<std::string> roundingText(float value, std::int64_t roundingType);

// A remembered row value as the equation list writes it back into its field:
// 0 as "0", a value from 0.001 to 100000 as the single's plain text and any
// other in the "-#.00e" form, as long as that text reads back as the value
// itself; otherwise the shorter of the plain and the exponent texts that do
// ("123456789" or "8.987551e9", not "1.23e8" or "8.99e9"), so that the row and
// the solve it feeds come back unchanged. A
// remembered "no number" comes back as "--".
std::string restoredText(double value);

// The sweep: position 0..100 between start a and end b.
float sweepValue(float a, float b, int position);
// "--" for a value that is not a number (typed ends beyond the singles).
std::string sweepText(float value);
// The position whose value lies nearest a typed value, held within 0..100;
// none when the ends are equal or a number is not finite.
std::optional<int> sweepPositionNearest(float a, float b, float value);
// Caption of the step label, "∆ = " and (b - a) / 100.
std::string stepCaption(float a, float b);

} // namespace velmora::formulas
