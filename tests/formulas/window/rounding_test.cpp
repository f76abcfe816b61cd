// The texts the solver writes: results by rounding type (smart rounding at
// its single-precision limits included), restored values, and the sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "formulas/window/numbers.h"
#include "formulas/window/rounding.h"

using namespace velmora::formulas;

namespace {
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
} // namespace

TEST(Rounding, EveryTypeOnATableOfValues)
{
    struct Case { std::int64_t type; float value; std::optional<std::string> text; } cases[] = {
        // thousandths
        {0, 1.23456f, "1.235"}, {0, 0.5f, ".5"}, {0, -2.0f, "-2.0"}, {0, 0.0f, ".0"},
        {0, kNaN, "--"}, {0, -0.0004f, ".0"}, {0, 1234.5678f, "1234.568"},
        // hundredths
        {1, 12.345f, "12.35"}, {1, 3.0f, "3.0"}, {1, -0.25f, "-.25"}, {1, kNaN, "--"},
        // tenths
        {2, 2.25f, "2.3"}, {2, -7.04f, "-7.0"}, {2, 0.04f, ".0"}, {2, kNaN, "--"}, {2, -kInf, "-INF"},
        // none: the single's plain text
        {3, 12.5f, "12.5"}, {3, 1.0f / 3.0f, "0.3333333"}, {3, 100000.0f, "100000"},
        {3, kNaN, "--"}, {3, -4.0f, "-4"}, {3, kInf, "INF"},
        // smart rounding
        {5, 0.0f, "0"}, {5, -0.0f, "0"}, {5, kNaN, "--"}, {5, -kNaN, "--"}, {5, -0.005f, "-5.00e-3"},
        {5, 12.345f, "12.35"}, {5, -20000.0f, "-2.00e4"}, {5, 0.5f, ".50"},
        {5, 0.01f, "1.00e-2"}, {5, std::nextafter(0.01f, 1.0f), ".01"},
        {5, 10000.0f, "10000.00"}, {5, std::nextafter(10000.0f, 1e9f), "1.00e4"},
        {5, -10000.0f, "-10000.00"}, {5, 1e-30f, "1.00e-30"}, {5, 3.0e38f, "3.00e38"},
        {5, kInf, "INF"}, {5, -kInf, "-INF"},
        // no format: nothing written
        {4, 1.0f, std::nullopt}, {6, 1.0f, std::nullopt}, {-1, 1.0f, std::nullopt},
        {4, kNaN, std::nullopt}, {6, kNaN, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(roundingText(c.value, c.type), c.text) << "type " << c.type << " value " << c.value;
}

// A row's value remembered from its text and written back on a return to the
// equation: the short forms where they hold the value, every digit it needs
// where they would cut some.
TEST(Rounding, RestoredValuesReadBackAsTheValueTheyHeld)
{
    struct Case { const char *remembered, *restored; } cases[] = {
        // What the short forms show in full comes back in them.
        {"0", "0"}, {"-0", "0"}, {"0.0005", "5.00e-4"}, {"-0.0005", "-5.00e-4"}, {"250000", "2.50e5"},
        {"0.001", "0.001"}, {"12.5", "12.5"}, {"100000", "100000"}, {"-3.25", "-3.25"}, {"0.1", "0.1"},
        {"-6.67e-11", "-6.67e-11"}, {"2.43", "2.43"}, {"898.76", "898.76"}, {"8.99e9", "8.99e9"},
        {"1e39", "1.00e39"}, {"1e400", "INF"}, {"-1e400", "-INF"}, {"--", "--"},
        // What they would cut comes back with every digit.
        {"1.23456789e8", "123456789"}, {"299792458", "299792458"}, {"8.987551e9", "8.987551e9"},
        {"-6.6743e-11", "-6.6743e-11"}, {"0.000123456", "1.23456e-4"}, {"100000.5", "100000.5"},
        {"1.2345e20", "1.2345e20"}, {"0.0000123", "1.23e-5"}, {"1234567.8", "1234567.8"},
        {"3.14159265", "3.14159265"}, {"12.345678", "12.345678"}, {"0.00123456789", "0.00123456789"},
        {"-99999.99", "-99999.99"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(restoredText(rowValue(c.remembered)), c.restored) << c.remembered;

    // Whatever the value, its restored text reads back as exactly it.
    std::vector<double> values{std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::min(), 0.001, 100000.0};
    for (int exponent = -310; exponent <= 308; exponent += 7)
        for (double mantissa : {1.0, 1.23456789012345, 9.999999999999999, 1.0 / 3.0, 2.0 / 3.0 * std::numbers::pi})
            values.push_back(mantissa * std::pow(10.0, exponent));
    for (double v : values)
        for (double value : {v, -v, static_cast<double>(static_cast<float>(v))}) {
            const std::string text = restoredText(value);
            EXPECT_EQ(rowValue(text), value) << text;
        }
}

// A row's text read back, as the memory, the solve and the sweep read it: the
// solver's own texts for a result without a finite number keep their meaning,
// everything else is the decimal parse.
TEST(Rounding, RowTextsReadBack)
{
    struct Case { const char *text; double value; } cases[] = {
        {"--", kNaN}, {"INF", kInf}, {"-INF", -kInf}, {"12.35", 12.35}, {"-5.00e-3", -0.005},
        {"0", 0}, {"", 0}, {"abc", 0}, {"-", 0}, {"---", 0}, {"--5", 0}, {"inf", 0}, {"NaN", 0},
    };
    for (const Case &c : cases) {
        const double v = rowValue(c.text);
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(v)) << c.text;
        else
            EXPECT_EQ(v, c.value) << c.text;
    }
}

// Whatever the solver writes into a row for a value that is not finite, as a
// result under any rounding type with a format, as a restored value or as a
// sweep step, reads back as that value, never as 0.
TEST(Rounding, NonFiniteTextsReadBackAsTheirValue)
{
    for (float value : {kNaN, kInf, -kInf}) {
        std::vector<std::string> texts{restoredText(value), sweepText(value)};
        for (std::int64_t type : {0, 1, 2, 3, 5})
            texts.push_back(roundingText(value, type).value_or("no text"));
        for (const std::string &text : texts) {
            const float back = static_cast<float>(rowValue(text));
            if (std::isnan(value))
                EXPECT_TRUE(std::isnan(back)) << text;
            else
                EXPECT_EQ(back, value) << text;
        }
    }
}

TEST(Rounding, SweepValuesAndStep)
{
    struct Case { float a, b; int position; const char *text; } cases[] = {
        {0, 100, 37, "37.00"}, {0, 100, 0, ".00"}, {-10, 10, 25, "-5.00"},
        {10, 0, 100, ".00"}, {10, 0, 50, "5.00"}, {0, 1, 33, ".33"}, {5, 5, 70, "5.00"},
        {0, 100, 100, "100.00"},
        // Infinite ends: no number to write.
        {kInf, kInf, 50, "--"},
        // Ends of ±3e38 span 6e38, beyond single precision; the start is written whole.
        {-3e38f, 3e38f, 0, "-300000000549775575777803994281145270272.00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sweepText(sweepValue(c.a, c.b, c.position)), c.text) << c.a << ".." << c.b << " @" << c.position;
    EXPECT_EQ(stepCaption(-10, 10), "\u2206 = 0.2");
    EXPECT_EQ(stepCaption(0, 1), "\u2206 = 0.01");
    EXPECT_EQ(stepCaption(0, 100), "\u2206 = 1");
    EXPECT_EQ(stepCaption(10, 0), "\u2206 = -0.1");
    // Every value swept between ends of ±3e38 lies inside single precision,
    // though the span does not: the middle is 0 within the span's rounding.
    EXPECT_LE(std::fabs(sweepValue(-3e38f, 3e38f, 50)), 6e38 * 1e-15);
    EXPECT_FLOAT_EQ(sweepValue(-3e38f, 3e38f, 75), 1.5e38f);
    EXPECT_EQ(stepCaption(-2e38f, 2e38f), "\u2206 = 3.99999987211428e+36");
}

TEST(Rounding, SweepPositionNearestATypedValue)
{
    struct Case { float a, b, value; std::optional<int> position; } cases[] = {
        {0, 100, 4, 4}, {0, 100, 4.4f, 4}, {0, 100, 4.6f, 5}, {0, 100, 250, 100}, {0, 100, -3, 0},
        {10, 0, 2.5f, 75}, {-10, 10, -5, 25}, {0, 1, 0.33f, 33}, {0, 0.3f, 0.3f, 100},
        {-3e38f, 3e38f, 0, 50},
        {5, 5, 5, std::nullopt}, {0, 100, kInf, std::nullopt}, {0, 100, kNaN, std::nullopt},
        {0, kInf, 1, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sweepPositionNearest(c.a, c.b, c.value), c.position) << c.a << ".." << c.b << " at " << c.value;
}
