// The mask formatting as it was before its short-expansion shortcut: every
// value whose rounded digits end in zeros is expanded to all of its exact
// digits. Slow, and kept only so that the fuzz targets and the number tests
// can check the program's format against it bit for bit.
#include "fuzz/format_reference.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora::num {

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
    d.digits.reserve(static_cast<size_t>(precision));
    for (size_t i = 0; i < e; ++i)
        if (isDigit(text[i]))
            d.digits.push_back(text[i]);
    int exp = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exp);
    d.exp10 = exp;
    return d;
}

// At least `need` exact leading digits of value (value finite and > 0).
// A rounded expansion is exact in its first `need` digits unless a carry ran
// through the digits after them, which leaves them all zero; only then is
// the full exact expansion worked out.
Decimal exactLeading(double value, int need)
{
    int precision = std::clamp(need + 20, 1, kExactDigits);
    Decimal d = toDecimal(value, precision);
    if (precision < kExactDigits) {
        bool allZero = std::all_of(d.digits.begin() + std::min<std::ptrdiff_t>(need, ssize(d.digits)), d.digits.end(),
                                   [](char c) { return c == '0'; });
        if (allZero)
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

namespace {

std::string strInt(int64_t value)
{
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

} // namespace

std::string formatReference(double value, std::string_view maskText)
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

} // namespace velmora::num
