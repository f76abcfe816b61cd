// The texts the solver writes: results by rounding type (smart rounding at
// its single-precision limits included), restored values, and the sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

TEST(Rounding, RestoredValuesReadBackAsTheirShownDigits)
{
    struct Case { float value; const char *text; } cases[] = {
        {0.0f, "0"}, {0.0005f, "5.00e-4"}, {-0.0005f, "-5.00e-4"}, {250000.0f, "2.50e5"},
        {0.001f, "0.001"}, {12.5f, "12.5"}, {100000.0f, "100000"}, {-3.25f, "-3.25"},
        {kInf, "INF"}, {-kInf, "-INF"}, {kNaN, "--"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(restoredText(c.value), c.text) << c.value;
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
        // Ends beyond the singles: no number to write, or an infinite one.
        {kInf, kInf, 50, "--"}, {-3e38f, 3e38f, 50, "INF"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sweepText(sweepValue(c.a, c.b, c.position)), c.text) << c.a << ".." << c.b << " @" << c.position;
    EXPECT_EQ(stepCaption(-10, 10), "\u2206 = 0.2");
    EXPECT_EQ(stepCaption(0, 1), "\u2206 = 0.01");
    EXPECT_EQ(stepCaption(0, 100), "\u2206 = 1");
    EXPECT_EQ(stepCaption(10, 0), "\u2206 = -0.1");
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
