#include "fuzz/format_reference.h"
#include "platform/numtext.h"
#include "tests/platform/services/single_pair.h"
#include "tests/support/german_locale.h"

#include <QDateTime>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace velmora;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Every mask the windows use.
const char* const kMasks[] = {
    "-#.0##", "-#.0#",   "-#.0",     "-#.00",  "-#.00e", "-##.00e", "-0.0##",   "-0.00",  "0.00",
    "0.000",  "0.0##",   "#.00",     "#.000",  "#.000000", "#.000e", "#.##0",  "#.###0", "#.##",
    "#.###",  "#",       "#.####e+", "#.0##",  "#.0###", "-#.0###", "##.#e",   "##.#",   "#.##e",
    "####",   "-#.##e+", "-#.###e+",
};
} // namespace

TEST(NumText, ValReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"12abc", 12},      {"1.", 1},         {".05", 0.05},         {"-.25", -0.25},   {"6.67e-11", 6.67e-11},
        {"2.35e8", 2.35e8}, {"", 0},           {"abc", 0},            {" 5", 5},         {"\t -3", -3},
        {"  -3", -3},       {"+7", 7},         {"1e", 1},             {"1e+", 1},        {"1.5E3x", 1500},
        {"1,5", 1},         {".", 0},          {"-", 0},              {"- 5", 0},        {"00012", 12},
        {"inf", 0},         {"nan", 0},        {"INF", 0},            {"-INF", 0},       {"NaN", 0},
        {"0x1F", 0},        {"1e-999", 0},     {"0e99999999999999999999", 0},            {"5 6", 5},
        {"0.000000000000000000000000000000000000001e40", 10},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(num::val(c.text), c.expected);
        EXPECT_EQ(Val(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST(NumText, ValOverflowGivesInfinityAndUnderflowZero)
{
    EXPECT_EQ(num::val("1e999"), kInf);
    EXPECT_EQ(num::val("-1e999"), -kInf);
    EXPECT_EQ(num::val("1e99999999999999999999"), kInf);
    EXPECT_EQ(num::val("0.0001e-99999999999999999999"), 0.0);
    EXPECT_EQ(num::val("99999e305"), kInf);
    EXPECT_TRUE(std::signbit(num::val("-1e-999")));
}

TEST(NumText, ValIgnoresTheProcessLocale)
{
    // Qt sets the C library's locale from the environment; a decimal comma
    // there must not change how a point is read or written. Without such a
    // locale installed, one is compiled for this test.
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    QTemporaryDir dir;
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", dir.path() + "/de_DE.UTF-8"});
        qputenv("LOCPATH", dir.path().toLocal8Bit());
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "no locale with a decimal comma available";
    }
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5"); // the trap is armed
    EXPECT_EQ(num::val("1.5"), 1.5);
    EXPECT_EQ(num::val("1,5"), 1);
    EXPECT_EQ(num::strDouble(1.5), "1.5");
    EXPECT_EQ(num::strSingle(0.25f), "0.25");
    EXPECT_EQ(num::format(1.5, "-#.00"), "1.50");
    EXPECT_EQ(num::format(12345.0, "-#.00e"), "1.23e4");
    std::setlocale(LC_ALL, saved.c_str());
    qunsetenv("LOCPATH");
}

TEST(NumText, IntegerTruncationIsDefinedEverywhere)
{
    EXPECT_EQ(num::toInt64(kNaN), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(num::toInt64(kInf), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(num::toInt64(-kInf), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(num::toInt64(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(num::toInt64(9223372036854775808.0), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(num::toInt64(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(num::toInt64(9223372036854774784.0), 9223372036854774784LL);
    EXPECT_EQ(num::toInt64(2.9), 2);
    EXPECT_EQ(num::toInt64(-2.9), -2);
    EXPECT_EQ(num::valInt("5.9"), 5);
    EXPECT_EQ(num::valInt("-5.9"), -5);
    EXPECT_EQ(ValInt("1"), 1);
    EXPECT_EQ(ValInt("garbage"), 0);
    EXPECT_EQ(ValInt(""), 0);
}

// The trigonometry of typed degrees: exact at every nonzero whole multiple
// of 90, where the usual factor (a hair short of pi/180) leaves cos 90º at
// 2.7e-14 and tan 90º at 3.8e13; the caller's own radians everywhere else.
TEST(NumText, TrigOfDegreesIsExactAtTheQuarterTurns)
{
    constexpr double k = 0.017453292519943;
    struct Case {
        double degrees, sin, cos, tan;
    } const cases[] = {
        {90, 1, 0, kInf},       {180, 0, -1, 0},         {270, -1, 0, -kInf},     {360, 0, 1, 0},
        {-90, -1, 0, -kInf},    {450, 1, 0, kInf},       {-180, 0, -1, 0},        {9e15, 0, 1, 0},
        {1e300, 0, 1, 0},
    };
    for (const Case &c : cases) {
        const double r = c.degrees * k;
        EXPECT_EQ(num::sinDegrees(c.degrees, r), c.sin) << c.degrees;
        EXPECT_EQ(num::cosDegrees(c.degrees, r), c.cos) << c.degrees;
        EXPECT_EQ(num::tanDegrees(c.degrees, r), c.tan) << c.degrees;
    }
    // Any other angle keeps what the caller's conversion gives, bit for bit.
    for (double degrees : {0.0, 30.0, 45.0, 89.5, 90.000001, -135.0, 1e-300}) {
        const double r = degrees * k;
        EXPECT_EQ(num::sinDegrees(degrees, r), std::sin(r)) << degrees;
        EXPECT_EQ(num::cosDegrees(degrees, r), std::cos(r)) << degrees;
        EXPECT_EQ(num::tanDegrees(degrees, r), std::tan(r)) << degrees;
    }
    EXPECT_TRUE(std::isnan(num::sinDegrees(kInf, kInf)));
    EXPECT_TRUE(std::isnan(num::cosDegrees(kNaN, kNaN)));
}

// A step of a single-precision formula: the float that single arithmetic
// gives wherever single holds the step, the double value where single would
// turn it to INF, 0 or a denormal.
TEST(NumText, SingleStepKeepsFloatsBitsAndWhatFloatCannotHold)
{
    const float a = 0.1f, b = 3.0f;
    EXPECT_EQ(num::singleStep(double(a) * double(b)), double(a * b));
    EXPECT_EQ(num::singleStep(double(a) + double(b)), double(a + b));
    EXPECT_EQ(num::singleStep(double(b) / double(a)), double(b / a));
    EXPECT_EQ(num::singleStep(0.0), 0.0);
    const double overflow = 2e19 * 2e19, underflow = 2e-23 * 2e-23, denormal = 1e-40;
    EXPECT_EQ(num::singleStep(overflow), overflow);
    EXPECT_EQ(num::singleStep(underflow), underflow);
    EXPECT_EQ(num::singleStep(denormal), denormal);
    EXPECT_EQ(num::singleStep(-kInf), -kInf);
    EXPECT_TRUE(std::isnan(num::singleStep(kNaN)));
}

// Every single-precision formula is a round trip through float. The build
// must keep both when an x and a y are paired into one vector register: GCC
// 12 dropped them there and left double's digits.
TEST(NumText, APairOfRoundTripsThroughSingleIsKept)
{
    const test::SinglePair p = test::pairThroughSingle(0.1, 0.3);
    EXPECT_EQ(p.x, std::fabs(double(0.1f) - 0.1));
    EXPECT_EQ(p.y, std::fabs(double(0.3f) - 0.3));
    EXPECT_NE(p.x, 0.0);
    EXPECT_NE(p.y, 0.0);
}

TEST(NumText, CDblReadsThePointFormWhateverTheLocale)
{
    // A German locale groups thousands with "." and would read "9.810" as
    // 9810. It is made the default here, and the C library's locale where the
    // machine has it; a second run of this program starts under
    // LANG=de_DE.UTF-8, which makes it the system locale as well.
    const test::GermanLocale german;
    if (test::GermanLocale::startedGerman()) {
        EXPECT_EQ(QLocale::system().decimalPoint(), QStringLiteral(","));
    }

    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"9.810", 9.81}, {"0.125", 0.125}, {"0.5", 0.5},     {"1.5", 1.5},      {"-2", -2},     {"-0.9795", -0.9795},
        {"1e+20", 1e20}, {"1.5e-05", 1.5e-05}, {"1.", 1},   {" 5", 5},
        // Whole text or nothing; a comma is no separator of any kind.
        {"1,5", 0},      {"1,000", 0},     {"9.810,5", 0}, {"", 0},           {"-", 0},       {"abc", 0},
        {"12abc", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CDbl(QString::fromLatin1(c.text)), c.expected);
    }
    // The texts the plain conversion writes for infinity and NaN read back.
    EXPECT_EQ(CDbl("INF"), kInf);
    EXPECT_EQ(CDbl("-INF"), -kInf);
    EXPECT_TRUE(std::isnan(CDbl("NaN")));
}

TEST(NumText, StrSingleAndDoubleForms)
{
    struct SingleCase {
        float value;
        const char* expected;
    } singles[] = {
        {12.5f, "12.5"},       {100000.f, "100000"}, {0.001f, "0.001"},       {0.2f, "0.2"},
        {0.01f, "0.01"},       {398.6796f, "398.6796"}, {9.999998f, "9.999998"}, {1.f / 3.f, "0.3333333"},
        {-1.f, "-1"},          {268.f, "268"},       {1e7f, "1e+07"},         {1.5e-5f, "1.5e-05"},
        {-0.f, "0"},           {0.f, "0"},
        {std::numeric_limits<float>::infinity(), "INF"},
        {-std::numeric_limits<float>::infinity(), "-INF"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const SingleCase& c : singles) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(num::strSingle(c.value), c.expected);
        EXPECT_EQ(Str(c.value), QString::fromLatin1(c.expected));
    }
    struct DoubleCase {
        double value;
        const char* expected;
    } doubles[] = {
        {133.0 / 100.0, "1.33"}, {88.62794000000001, "88.62794"}, {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"}, {-1, "-1"}, {1e15, "1e+15"}, {123456789012345.0, "123456789012345"},
        {kInf, "INF"}, {-kInf, "-INF"}, {kNaN, "NaN"}, {-0.0, "0"},
    };
    for (const DoubleCase& c : doubles) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(num::strDouble(c.value), c.expected);
        EXPECT_EQ(Str(c.value), QString::fromLatin1(c.expected));
    }
    // Both forms may write different digits for one number.
    EXPECT_EQ(Str(0.1f), "0.1");
    EXPECT_EQ(Str(static_cast<double>(0.1f)), "0.100000001490116");
}

TEST(NumText, StrOfIntegersAndDates)
{
    EXPECT_EQ(Str(268), "268");
    EXPECT_EQ(Str(-1), "-1");
    EXPECT_EQ(Str(int64_t{-9223372036854775807LL - 1}), "-9223372036854775808");
    EXPECT_EQ(Str(5u), "5");
    EXPECT_EQ(Str(18446744073709551615ULL), "18446744073709551615");
    EXPECT_EQ(Str(static_cast<short>(-7)), "-7");
    EXPECT_EQ(Str(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))), "2026-01-02 03:04:05");
}

TEST(NumText, FormatMasks)
{
    struct Case {
        double value;
        const char* mask;
        const char* expected;
    } cases[] = {
        // Solver masks.
        {0.5, "-#.00", ".50"},
        {0, "-#.00", ".00"},
        {-0.001, "-#.00", ".00"},
        {-0.0, "-#.00", ".00"},
        {-1.5, "-#.00", "-1.50"},
        {-1.5, "#.00", "1.50"},
        {1, "-#.0##", "1.0"},
        {1.2, "-#.0##", "1.2"},
        {1.23456, "-#.0##", "1.235"},
        {-0.25, "-#.0##", "-.25"},
        {1.25, "-#.0#", "1.25"},
        {1.255, "-#.0#", "1.25"}, // the double lies below the tie
        {12.34, "-#.0", "12.3"},
        {static_cast<double>(1.115f), "-#.00", "1.12"},
        {10000, "-#.00e", "1.00e4"},
        {2.97e-12, "-#.00e", "2.97e-12"},
        {-2.97e-12, "-#.00e", "-2.97e-12"},
        {static_cast<double>(0.01f), "-#.00e", "1.00e-2"},
        {9.996, "-#.00e", "1.00e1"},
        {-12345, "-##.00e", "-1.23e4"},
        {0, "-#.00e", "0.00e0"},
        // Projectile masks.
        {-0.5, "-0.0##", "-0.5"},
        {3, "-0.00", "3.00"},
        {-2.375, "0.00", "2.38"},
        {0, "0.000", "0.000"},
        {0.05, "0.0##", "0.05"},
        {0.0004, "-0.00", "0.00"},
        // Plain fixed masks.
        {143.76349999999999, "#.000", "143.763"},
        {0.125, "#.00", ".13"},
        {-0.125, "-#.00", "-.13"},
        {9.999, "#.00", "10.00"},
        {0.999, "#.00", "1.00"},
        {1.0 / 3.0, "#.000000", ".333333"},
        {1.5, "#.##0", "1.500"},
        {2, "#.###0", "2.0000"},
        {3, "#.##", "3"},
        {3.14159, "#.##", "3.14"},
        {0.0005, "#.###", ".001"},
        {0.001, "#.##", "0"},
        {1234.5, "#", "1235"},
        {2.5, "#", "3"},
        {0.4, "#", "0"},
        {12.4, "####", "12"},
        {0.25, "#.0##", ".25"},
        {1, "#.0###", "1.0"},
        {-0.00001, "-#.0###", ".0"},
        {-1.23456, "-#.0###", "-1.2346"},
        {99.96, "##.#", "100"},
        {-3.21, "#.##", "3.21"},
        // Scientific masks.
        {123456, "#.000e", "1.235e5"},
        {0.000123, "##.#e", "1.2e-4"},
        {5, "#.##e", "5e0"},
        {1.4959787e11, "#.####e+", "1.496e+11"},
        {1.49605e11, "#.####e+", "1.4961e+11"},
        {2.5e-3, "#.####e+", "2.5e-3"},
        {-0.5, "-#.##e+", "-5e-1"},
        {6.02214076e23, "-#.###e+", "6.022e+23"},
        {1, "-#.###e+", "1e+0"},
        {5e-324, "#.00e", "4.94e-324"},
        {5e-324, "#.00", ".00"},
        {1.7976931348623157e308, "#.##e+", "1.8e+308"},
        // Infinity and NaN, one text under every mask.
        {kInf, "#.00", "INF"},
        {-kInf, "#.00", "-INF"},
        {-kInf, "-#.00e", "-INF"},
        {kNaN, "-#.0##", "NaN"},
        {kNaN, "####", "NaN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.expected);
        EXPECT_EQ(num::format(c.value, c.mask), c.expected);
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.mask)), QString::fromLatin1(c.expected));
    }
}

TEST(NumText, FormatKeepingDigitsWritesWhatAMaskWouldShowAsZeroScientific)
{
    struct Case {
        double value;
        const char* mask;
        const char* expected;
    } cases[] = {
        // No digit, or one, of a value below 1: three significant digits.
        {0.0004, "-#.0##", "4.00e-4"},   // just below the last decimal: ".0"
        {0.0006, "-#.0##", "6.00e-4"},   // just above it: ".001"
        {0.0094, "-#.0##", "9.40e-3"},   // ".009"
        {-1.1055e-5, "-#.0##", "-1.11e-5"},
        {1.2922e-5, "-#.0###", "1.29e-5"},
        {9.934e-5, "-#.0###", "9.93e-5"}, // ".0001"
        {6.4454e-11, "-#.00", "6.45e-11"},
        {-6.4454e-11, "-#.00", "-6.45e-11"},
        {0.0949, "-#.00", "9.49e-2"},   // ".09"
        {0.004, "-#.00", "4.00e-3"},    // ".00"
        {1.2693e-4, "0.000", "1.27e-4"},
        {8.2288e-4, "0.000", "8.23e-4"}, // "0.001", 22 % off
        {0.0018, "0.00", "1.80e-3"},
        {-0.0018, "0.00", "1.80e-3"},    // an unsigned mask stays unsigned
        {0.0094, "0.000", "9.40e-3"},   // "0.009"
        {5e-324, "-#.00", "4.94e-324"},
        // Two digits or more keep the mask's text, trailing zeros it drops included.
        {0.6, "-#.0##", ".6"},
        {-0.8, "-#.0##", "-.8"},
        {0.01, "-#.0##", ".01"},
        {0.0104, "-#.0##", ".01"},
        {0.011, "-#.0##", ".011"},
        {0.1, "-#.00", ".10"},
        {0.095, "-#.00", ".10"},
        {0.0096, "0.000", "0.010"},
        {0.0001, "#.0###", "1.00e-4"}, // ".0001": the mask keeps one digit
        {0.00012, "#.0###", "1.20e-4"},
        {0.00025, "#.0###", "2.50e-4"},
        {0.0012, "#.0###", ".0012"},
        {0.9996, "-#.0##", "1.0"},
        {19.8997, "-#.0##", "19.9"},
        {50.2519, "-#.0##", "50.252"},
        {4668434.62, "-#.00", "4668434.62"},
        {1e20, "-#.00", "100000000000000000000.00"},
        // Exactly 0, the infinities and NaN keep the mask's text.
        {0, "-#.0##", ".0"},
        {-0.0, "-#.00", ".00"},
        {0, "0.000", "0.000"},
        {kInf, "-#.0##", "INF"},
        {-kInf, "0.000", "-INF"},
        {kNaN, "-#.00", "NaN"},
        // A scientific mask already shows a small value.
        {1.2e-7, "#.000e", "1.200e-7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.expected);
        EXPECT_EQ(num::formatKeepingDigits(c.value, c.mask), c.expected);
    }
}

TEST(NumText, FormatKeepingDigitsReadsBackWithinItsRounding)
{
    // Every mask the windows use, over values of every size and sign: the
    // text either is the mask's own, or reads back within the half unit of
    // its third significant digit (0.5 %) and only where the mask's text
    // keeps fewer than two digits of the value.
    std::mt19937_64 rng(86);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 6);
    for (int i = 0; i < 3000; ++i) {
        const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        for (const char* mask : kMasks) {
            const std::string_view m(mask);
            const size_t point = m.find('.');
            const int decimals = point == std::string_view::npos ? 0 : int(m.size() - point - 1);
            const double lastPlace = std::pow(10.0, -decimals);
            const bool scientificMask = m.find('e') != std::string_view::npos;
            const std::string masked = num::format(v, mask);
            const std::string shown = num::formatKeepingDigits(v, mask);
            // Below one unit of the last place the mask keeps a digit at most.
            if (!scientificMask && std::fabs(v) < lastPlace && std::fabs(v) < 1)
                ASSERT_NE(shown, masked) << mask << " " << v;
            if (shown == masked)
                continue;
            const double want = mask[0] == '-' ? v : std::fabs(v);
            ASSERT_LT(std::fabs(v), 1.0) << mask << " " << v;
            ASSERT_NEAR(num::val(shown), want, 0.005 * std::fabs(v)) << mask << " " << v << " " << shown;
            // One digit or none: the value is below ten units of the last place.
            ASSERT_LT(std::fabs(v), 10 * lastPlace) << mask << " " << v << ": " << masked;
        }
    }
}

TEST(NumText, FormatOfHugeValuesPrintsEveryDigit)
{
    std::string s = num::format(1e300, "#");
    EXPECT_EQ(s.size(), 301u);
    EXPECT_EQ(s.substr(0, 20), "10000000000000000525");
    EXPECT_EQ(num::val(s), 1e300);
}

TEST(NumText, FormatAgreesWithTheFullExpansion)
{
    // Values whose exact expansion is short (whole numbers, halves, powers of
    // two) and values just beside them, where a rounded expansion ends in
    // zeros: the shortcut must give the very text of the full expansion.
    std::vector<double> values = {1, 2, 0.5, 0.25, 0.125, 1.5, 2.5, 0.375, 100, 1e15, 1e22, 1e23, 9.995, 0.15,
                                  0.005, 0.0049999999999999999, 99.5, 1023.75, 5e-324, 2.2250738585072014e-308,
                                  std::ldexp(1.0, 100), std::ldexp(1.0, -30), std::ldexp(3.0, -60),
                                  std::ldexp(1.0, 1023), 1.7976931348623157e308, 4503599627370497.0};
    std::mt19937_64 rng(99);
    std::uniform_int_distribution<int64_t> whole(-(int64_t(1) << 53), int64_t(1) << 53);
    std::uniform_int_distribution<int> shift(-80, 80);
    for (int i = 0; i < 400; ++i)
        values.push_back(std::ldexp(static_cast<double>(whole(rng) >> (i % 50)), shift(rng)));
    const size_t base = values.size();
    for (size_t i = 0; i < base; ++i) {
        values.push_back(-values[i]);
        values.push_back(std::nextafter(values[i], 0.0));
        values.push_back(std::nextafter(values[i], kInf));
    }
    std::vector<std::string> masks(std::begin(kMasks), std::end(kMasks));
    for (const char* extra : {"#.0000000000000000000000000", "-0.000000000000000000000000000000000000000000e+", "#"})
        masks.emplace_back(extra);
    for (double v : values)
        for (const std::string& mask : masks)
            ASSERT_EQ(num::format(v, mask), num::formatReference(v, mask)) << mask << " " << num::strDouble(v);
}

TEST(NumText, EveryFormatReadsBackToItself)
{
    // The text a mask shows reads back through Val to a value that the mask
    // shows the same way, for every mask and values of every magnitude.
    std::mt19937_64 rng(12345);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-15, 15);
    for (int i = 0; i < 3000; ++i) {
        double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        if (i % 3 == 0)
            v = static_cast<double>(static_cast<float>(v));
        for (const char* mask : kMasks) {
            std::string shown = num::format(v, mask);
            double back = num::val(shown);
            ASSERT_EQ(num::format(back, mask), shown) << mask << " " << v;
            if (std::string_view(mask).find('e') == std::string_view::npos) {
                ASSERT_NEAR(back, (mask[0] == '-' ? v : std::fabs(v)), 0.5 + 1e-12 * std::fabs(v)) << mask;
            }
        }
    }
}

TEST(NumText, StrReadsBack)
{
    // 15 digits of the largest doubles round past them; the text must stay finite.
    for (double v : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                     std::nextafter(std::numeric_limits<double>::max(), 0.0)})
        EXPECT_EQ(num::val(num::strDouble(v)), v) << num::strDouble(v);

    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int i = 0; i < 2000; ++i) {
        double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        EXPECT_NEAR(num::val(num::strDouble(v)), v, std::fabs(v) * 1e-14);
        float f = static_cast<float>(v);
        EXPECT_NEAR(num::val(num::strSingle(f)), f, std::fabs(f) * 1e-6);
    }
}
