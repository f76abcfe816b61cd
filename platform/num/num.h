#pragma once
// Number text core: the decimal parse, the plain number-to-text conversion and
// the format masks, in pure C++ on std::from_chars/to_chars with no Qt, so that
// the tools' physics engines and their tests link it alone.
//
// Qt calls setlocale(LC_ALL, "") on Unix, after which strtod, printf and stod
// honour a decimal comma, so none of them may be used for number text here.

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {
namespace num {

// Decimal parse. Leading blanks (space, tab) are skipped; then the longest
// leading number is read: optional sign, digits, optional point and digits,
// optional exponent (e/E, optional sign, digits). The point is the only
// decimal separator. "" or text not starting with a number gives 0; "inf",
// "nan" and hex are not numbers ("0x1F" reads 0). Overflow gives +/-infinity,
// underflow +/-0.
double val(std::string_view text);

// Truncation toward zero to a 64-bit integer, defined for every input:
// NaN gives INT64_MIN, values beyond the range saturate.
int64_t toInt64(double value);

// A preferences line: val, then truncated toward zero.
int64_t valInt(std::string_view text);

// Plain number to text, single-precision form: at most 7 significant digits,
// trailing zeros dropped (as "%.7g": "398.6796", "0.3333333", "1e+07").
// Whole numbers print as bare digits. Infinity prints "INF"/"-INF", NaN "NaN";
// negative zero prints "0".
std::string strSingle(float value);

// Double-precision form: at most 15 significant digits ("%.15g"), so the
// double 88.62794000000001 prints "88.62794".
std::string strDouble(double value);

// Integers print as bare digits.
std::string strInt(int64_t value);
std::string strUInt(uint64_t value);

// A date and time to the second: "YYYY-MM-DD HH:MM:SS".
std::string strDateTime(int year, int month, int day, int hour, int minute, int second);

// Format mask. The mask is: an optional leading "-" (print the sign when the
// shown value is negative; without it the absolute value is printed), the
// integer placeholders ("#" optional digit, "0" required digit), optionally
// "." and the fraction placeholders, optionally "e" (scientific) or "e+"
// (scientific with the exponent's sign always shown).
//  - The exact binary value is rounded, exact ties away from zero.
//  - Fraction: as many decimals as placeholders; trailing zeros are dropped
//    down to the last "0" placeholder; no point when no decimal remains.
//  - An integer part of "#" only prints nothing when the shown value is below
//    1 (".50"); if nothing at all would be printed, the text is "0".
//  - Scientific: the mantissa is always in [1, 10) after rounding (carried:
//    the float 0.01 under "-#.00e" gives "1.00e-2"); the exponent is unpadded
//    and signed only when negative, or always with "e+" ("1.496e+11").
//  - A value that is shown as zero prints without sign.
//  - Infinity and NaN print "INF", "-INF" and "NaN" under every mask.
// Characters other than these in the mask are ignored.
std::string format(double value, std::string_view mask);

// A read-out through a fixed-decimal mask that still tells a small value from
// 0. A value below 1 whose mask keeps no significant digit of it or a single
// one (".0", ".00", "0.000"; ".001" under "#.0##", where ".6" keeps three)
// reads as 0, or as a value nearly twice its size (0.00051 as "0.001"), so
// such a value is written instead in the scientific form the solver writes
// small results in, three significant digits ("1.11e-5"), with a sign only
// where the mask prints one.
// Every other value, exactly 0 and the infinities and NaN included, keeps
// format's text, as does every value under a scientific mask.
std::string formatKeepingDigits(double value, std::string_view mask);

// Sine, cosine and tangent of an angle typed in degrees. Each tool turns its
// degrees into radians in a way of its own (most with a factor a hair short
// of pi/180), and `radians` is that conversion, used as it is. At a nonzero
// whole multiple of 90 degrees the shortfall would leave cos 90º at 6e-17 and
// tan 90º at 1.6e16, shown as a tiny or a huge number, so there the exact
// value is given: 0, 1 or -1, and for the tangent of an odd multiple of 90
// the infinity with the sign of the sine (tan 90º = INF, tan 270º = -INF).
// A multiple of 90 in double divides by 90 exactly, so no rounding misplaces
// a large angle.
double sinDegrees(double degrees, double radians);
double cosDegrees(double degrees, double radians);
double tanDegrees(double degrees, double radians);

// One step of a single-precision formula (a product, square, sum or quotient
// of singles), worked out in double and handed back rounded to single where
// single holds it as a normal number or it is exactly 0: for one operation
// on singles that is the very float that single arithmetic gives. Single
// cannot hold every step whose result it can hold, though ((2e19)² is INF in
// float, (2e-23)² is 0), so where rounding would make the step infinite, 0 or
// a denormal, the double value itself comes back and the formula's result is
// rounded once, at its end. NaN and the infinities pass through.
double singleStep(double exact);

} // namespace num

} // namespace velmora
