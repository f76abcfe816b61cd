#include "platform/num/num.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace velmora {
namespace num {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

const char* nonFiniteText(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-INF" : "INF";
}

// The leading digits of a finite, positive value's exact decimal expansion:
// value = d0.d1d2... x 10^exp10, d0 != '0'.
struct Decimal {
    std::string digits;
    int exp10 = 0;
};

// Every double's exact expansion has fewer than 770 significant digits.
constexpr int kExactDigits = 770;

Decimal toDecimal(double value, int precision)
{
    char buf[kExactDigits + 32];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
    std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    size_t e = text.find('e');
    Decimal d;
    // "d" or "d.ddd": the digits are the leading one and those after the point.
    d.digits.reserve(e);
    d.digits.push_back(text[0]);
    if (e > 2)
        d.digits.append(text.data() + 2, e - 2);
    int exp = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exp);
    d.exp10 = exp;
    return d;
}

// The number of significant digits of value's exact decimal expansion, or
// more, given exp10, the decimal order of its leading digit (value finite,
// > 0). value = m * 2^e with m odd: for e < 0 it is m * 5^-e / 10^-e, and
// m * 5^-e is odd, so the last nonzero digit sits exactly -e places after
// the point; for e >= 0 value is whole and has no digit after the point.
int exactDigitsAtMost(double value, int exp10)
{
    int e2 = 0;
    const double fraction = std::frexp(value, &e2); // value = fraction * 2^e2, fraction in [0.5, 1)
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    const int e = e2 - 53 + std::countr_zero(mantissa);
    return exp10 + 1 + std::max(0, -e);
}

// At least `need` exact leading digits of value (value finite and > 0).
// A rounded expansion is exact in its first `need` digits unless a carry ran
// through the digits after them, which leaves them all zero. Those zeros are
// the true digits when the whole exact expansion fits in the rounded one
// (whole numbers, halves, quarters: most values shown); only otherwise is
// the full exact expansion worked out.
Decimal exactLeading(double value, int need)
{
    int precision = std::clamp(need + 20, 1, kExactDigits);
    Decimal d = toDecimal(value, precision);
    if (precision < kExactDigits) {
        bool allZero = std::all_of(d.digits.begin() + std::min<ptrdiff_t>(need, ssize(d.digits)), d.digits.end(),
                                   [](char c) { return c == '0'; });
        // A carry into a new leading digit raises d.exp10 by one, which only
        // overstates the count and so errs on the side of the full expansion.
        if (allZero && exactDigitsAtMost(value, d.exp10) > precision)
            d = toDecimal(value, kExactDigits);
    }
    return d;
}

// Rounds to n significant digits, ties away from zero (on the exact digits
// a tie needs no special case: a next digit of 5 or more rounds up).
// Returns false when the result is zero.
bool roundSignificant(const Decimal& in, int n, Decimal& out)
{
    if (n < 0)
        return false;
    if (n == 0) {
        if (in.digits.empty() || in.digits[0] < '5')
            return false;
        out.digits = "1";
        out.exp10 = in.exp10 + 1;
        return true;
    }
    out.digits.assign(static_cast<size_t>(n), '0');
    for (int i = 0; i < n && i < ssize(in.digits); ++i)
        out.digits[static_cast<size_t>(i)] = in.digits[static_cast<size_t>(i)];
    out.exp10 = in.exp10;
    char next = n < ssize(in.digits) ? in.digits[static_cast<size_t>(n)] : '0';
    if (next >= '5') {
        int i = n - 1;
        while (i >= 0 && out.digits[static_cast<size_t>(i)] == '9') {
            out.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++out.digits[static_cast<size_t>(i)];
        } else {
            // 9.99 -> 10.0: the mantissa carries into the next power of ten.
            out.digits.insert(out.digits.begin(), '1');
            out.digits.pop_back();
            ++out.exp10;
        }
    }
    return true;
}

struct Mask {
    bool sign = false;       // leading "-"
    int minInt = 0;          // required integer digits
    int maxFrac = 0;         // fraction placeholders
    int minFrac = 0;         // up to the last "0" of the fraction
    bool scientific = false; // "e"
    bool expPlus = false;    // "e+"
};

Mask parseMask(std::string_view mask)
{
    Mask m;
    size_t i = 0;
    if (i < mask.size() && mask[i] == '-') {
        m.sign = true;
        ++i;
    }
    int intCount = 0;
    int leftmostZero = -1;
    for (; i < mask.size() && mask[i] != '.' && mask[i] != 'e' && mask[i] != 'E'; ++i) {
        if (mask[i] == '#' || mask[i] == '0') {
            if (mask[i] == '0' && leftmostZero < 0)
                leftmostZero = intCount;
            ++intCount;
        }
    }
    if (leftmostZero >= 0)
        m.minInt = intCount - leftmostZero;
    if (i < mask.size() && mask[i] == '.') {
        for (++i; i < mask.size() && mask[i] != 'e' && mask[i] != 'E'; ++i) {
            if (mask[i] == '#' || mask[i] == '0') {
                ++m.maxFrac;
                if (mask[i] == '0')
                    m.minFrac = m.maxFrac;
            }
        }
    }
    if (i < mask.size() && (mask[i] == 'e' || mask[i] == 'E')) {
        m.scientific = true;
        m.expPlus = mask.substr(i + 1).find('+') != std::string_view::npos;
    }
    return m;
}

void appendFraction(std::string& out, std::string frac, int minFrac)
{
    while (ssize(frac) > minFrac && frac.back() == '0')
        frac.pop_back();
    if (!frac.empty()) {
        out.push_back('.');
        out += frac;
    }
}

} // namespace

double val(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t start = i;
    size_t intDigits = 0, fracDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++intDigits;
    }
    const size_t intEnd = i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++fracDigits;
        }
    }
    if (intDigits + fracDigits == 0)
        return 0.0;
    size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            end = j;
        }
    }
    double result = 0.0;
    auto res = std::from_chars(text.data() + start, text.data() + end, result, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Decide between overflow and underflow from the decimal order of
        // the first significant digit plus the exponent.
        long long order = 0;
        size_t k = start;
        while (k < intEnd && text[k] == '0')
            ++k;
        if (k < intEnd) {
            order = static_cast<long long>(intEnd - k);
        } else {
            size_t f = intEnd + 1;
            while (f < end && text[f] == '0')
                ++f;
            order = -static_cast<long long>(f - intEnd - 1);
        }
        size_t e = text.find_first_of("eE", intEnd);
        long long exponent = 0;
        if (e != std::string_view::npos && e < end) {
            size_t j = e + 1;
            bool expNeg = false;
            if (text[j] == '+' || text[j] == '-') {
                expNeg = text[j] == '-';
                ++j;
            }
            for (; j < end; ++j)
                exponent = std::min<long long>(exponent * 10 + (text[j] - '0'), 1'000'000'000LL);
            if (expNeg)
                exponent = -exponent;
        }
        result = order + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (res.ec != std::errc()) {
        result = 0.0;
    }
    return negative ? -result : result;
}

int64_t toInt64(double value)
{
    if (std::isnan(value))
        return std::numeric_limits<int64_t>::min();
    if (value >= 9223372036854775808.0)
        return std::numeric_limits<int64_t>::max();
    if (value < -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int64_t valInt(std::string_view text) { return toInt64(val(text)); }

namespace {

template <typename F>
std::string strGeneral(F value, int precision)
{
    if (!std::isfinite(value))
        return nonFiniteText(static_cast<double>(value));
    if (value == 0)
        return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    return std::string(buf, res.ptr);
}

} // namespace

std::string strSingle(float value) { return strGeneral(value, 7); }
std::string strDouble(double value)
{
    std::string text = strGeneral(value, 15);
    // Within a hair of the largest double, 15 digits round past it and the
    // text would read back as an infinity; the shortest exact form does not.
    if (std::fabs(value) > 1e308 && std::isfinite(value) && !std::isfinite(val(text))) {
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, value);
        text.assign(buf, res.ptr);
    }
    return text;
}

std::string strInt(int64_t value)
{
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string strUInt(uint64_t value)
{
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string strDateTime(int year, int month, int day, int hour, int minute, int second)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

std::string format(double value, std::string_view maskText)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const Mask m = parseMask(maskText);
    const bool negative = std::signbit(value);
    const double a = std::fabs(value);

    std::string body;
    bool shownZero = true;
    if (m.scientific) {
        Decimal r;
        std::string frac(static_cast<size_t>(m.maxFrac), '0');
        int exponent = 0;
        char lead = '0';
        if (a != 0 && roundSignificant(exactLeading(a, m.maxFrac + 2), m.maxFrac + 1, r)) {
            shownZero = false;
            lead = r.digits[0];
            frac = r.digits.substr(1);
            exponent = r.exp10;
        }
        body.push_back(lead);
        appendFraction(body, frac, m.minFrac);
        body.push_back('e');
        if (exponent < 0)
            body.push_back('-');
        else if (m.expPlus)
            body.push_back('+');
        body += strInt(exponent < 0 ? -static_cast<int64_t>(exponent) : exponent);
    } else {
        std::string intPart;
        std::string frac(static_cast<size_t>(m.maxFrac), '0');
        if (a != 0) {
            // Significant digits down to the last decimal place shown.
            Decimal d = exactLeading(a, 1);
            int n = d.exp10 + 1 + m.maxFrac;
            if (n >= 0)
                d = exactLeading(a, n + 1);
            Decimal r;
            if (roundSignificant(d, n, r)) {
                shownZero = false;
                auto digitAt = [&](int place) -> char {
                    int idx = r.exp10 - place;
                    return idx >= 0 && idx < ssize(r.digits) ? r.digits[static_cast<size_t>(idx)] : '0';
                };
                for (int p = r.exp10; p >= 0; --p)
                    intPart.push_back(digitAt(p));
                for (int k = 0; k < m.maxFrac; ++k)
                    frac[static_cast<size_t>(k)] = digitAt(-(k + 1));
            }
        }
        if (ssize(intPart) < m.minInt)
            intPart.insert(0, static_cast<size_t>(m.minInt) - intPart.size(), '0');
        body = intPart;
        appendFraction(body, frac, m.minFrac);
        if (body.empty())
            body = "0";
    }
    if (m.sign && negative && !shownZero)
        body.insert(body.begin(), '-');
    return body;
}

namespace {
// The significant digits that a fixed-decimal text with `decimals` places
// keeps of a value below 1: from its first non-zero decimal down to the last
// place, a trailing zero the mask dropped included (".6" under "#.0##" keeps
// three, ".001" one, ".0" none); rounded up to 1 it keeps one more than its
// decimals ("1.0").
int digitsKeptBelowOne(std::string_view text, int decimals)
{
    const size_t point = text.find('.');
    if (std::any_of(text.begin(), text.begin() + std::min(point, text.size()),
                    [](char ch) { return ch >= '1' && ch <= '9'; }))
        return decimals + 1;
    if (point == std::string_view::npos)
        return 0;
    const size_t first = text.find_first_of("123456789", point);
    return first == std::string_view::npos ? 0 : decimals - static_cast<int>(first - point - 1);
}
} // namespace

std::string formatKeepingDigits(double value, std::string_view mask)
{
    std::string text = format(value, mask);
    const Mask m = parseMask(mask);
    if (!std::isfinite(value) || value == 0 || std::fabs(value) >= 1 || m.scientific
        || digitsKeptBelowOne(text, m.maxFrac) >= 2)
        return text;
    return format(value, m.sign ? "-#.00e" : "#.00e");
}

namespace {
// 0..3 for a nonzero whole multiple of 90 degrees (the quarter turns modulo
// a full turn), -1 for any other angle, zero, infinities and NaN included.
int quarterTurns(double degrees)
{
    if (degrees == 0.0 || !std::isfinite(degrees) || std::fmod(degrees, 90.0) != 0.0)
        return -1;
    double turns = std::fmod(degrees / 90.0, 4.0);
    if (turns < 0.0)
        turns += 4.0;
    return static_cast<int>(turns);
}
} // namespace

double sinDegrees(double degrees, double radians)
{
    switch (quarterTurns(degrees)) {
    case 0: case 2: return 0.0;
    case 1: return 1.0;
    case 3: return -1.0;
    default: return std::sin(radians);
    }
}

double cosDegrees(double degrees, double radians)
{
    switch (quarterTurns(degrees)) {
    case 0: return 1.0;
    case 1: case 3: return 0.0;
    case 2: return -1.0;
    default: return std::cos(radians);
    }
}

double tanDegrees(double degrees, double radians)
{
    switch (quarterTurns(degrees)) {
    case 0: case 2: return 0.0;
    case 1: return std::numeric_limits<double>::infinity();
    case 3: return -std::numeric_limits<double>::infinity();
    default: return std::tan(radians);
    }
}

double singleStep(double exact)
{
    const float s = static_cast<float>(exact);
    if (exact == 0.0 || (std::isfinite(s) && std::fabs(s) >= std::numeric_limits<float>::min()))
        return static_cast<double>(s);
    return exact;
}

} // namespace num

} // namespace velmora
