// The rules the random run judges shown texts by: the number text's own
// fixed texts pass, what other conversions print does not.
#include "platform/numtext.h"
#include "tests/robustness/shown_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmora::robustness {
namespace {

TEST(ShownText, FlagsWhatOtherConversionsPrint)
{
    const char *bad[] = {"nan", "-nan", "inf", "-inf", "Infinity", "1.#INF", "-1.#IND", "x = nan m/s", "INF.00",
                         "NaN.0", "1.5e", "2e+", "-3.0E-", "-0", "-0.00", "-.00", "v = -0 m", "12\x01", "NaNe5",
                         "-NaN", "+INF"};
    for (const char *t : bad)
        EXPECT_FALSE(unseemlyParts(QString::fromLatin1(t)).isEmpty()) << t;
    EXPECT_FALSE(unseemlyParts(QStringLiteral("a\uFFFDb")).isEmpty());
}

TEST(ShownText, PassesTheNumberTextsOwnWords)
{
    const char *good[] = {"INF", "-INF", "NaN", "0", "-1", "1.00e4", "2.97e-12", "1.4960e+11", ".50", "-0.5",
                          "Velocity (m/s)", "Information", "Infinite series", "Financial", "---", "t = 0 s",
                          "9.0.1", "Built on 2026-12-13 10:00:00", "x-0.5", "1-0", "e", "Line 1\nLine 2\tTab",
                          "Canvas", "nano", "infer"};
    for (const char *t : good)
        EXPECT_TRUE(unseemlyParts(QString::fromLatin1(t)).isEmpty()) << t << ": "
                                                                     << qPrintable(unseemlyParts(QString::fromLatin1(t)).join(", "));
    // Whatever the number text writes for the extremes is fine by these rules.
    const double values[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::nan(""), -0.0, 1e308, 4.9e-324, -1e-300, 0.01};
    const char *masks[] = {"-#.0##", "-#.00e", "-##.00e", "#.####e+", "-#.##e+", "0.00", "-0.0##", "####", "#"};
    for (double v : values) {
        EXPECT_TRUE(unseemlyParts(QString::fromStdString(num::strDouble(v))).isEmpty()) << v;
        EXPECT_TRUE(unseemlyParts(QString::fromStdString(num::strSingle(float(v)))).isEmpty()) << v;
        for (const char *m : masks)
            EXPECT_TRUE(unseemlyParts(QString::fromStdString(num::format(v, m))).isEmpty())
                << v << " " << m << " -> " << num::format(v, m);
    }
}

TEST(ShownText, WhatTheUserTypedIsTheirs)
{
    EXPECT_TRUE(unseemlyParts(QStringLiteral("nan"), {QStringLiteral("nan")}).isEmpty());
    EXPECT_TRUE(unseemlyParts(QStringLiteral("1e+"), {QStringLiteral("1e+")}).isEmpty());
    // Typing "nan" elsewhere does not excuse a result that reads "inf".
    EXPECT_FALSE(unseemlyParts(QStringLiteral("inf"), {QStringLiteral("nan")}).isEmpty());
}

TEST(ShownText, AOneLineEchoOfATwoLineEntryIsTheUsers)
{
    // A one-line label echoing a field shows the field's first line only.
    const QString entry = QStringLiteral("101 -382.72533e 101\nsecond line\r\nthird INF6");
    const QString echo = QStringLiteral("\u03B8i: 101 -382.72533e 101\u00BA");
    EXPECT_FALSE(unseemlyParts(echo, {entry}).isEmpty());
    EXPECT_TRUE(unseemlyParts(echo, enteredTexts(entry)).isEmpty());
    EXPECT_TRUE(unseemlyParts(QStringLiteral("third INF6"), enteredTexts(entry)).isEmpty());
    EXPECT_EQ(enteredTexts(QStringLiteral("1e+")), QStringList{QStringLiteral("1e+")});
    EXPECT_TRUE(enteredTexts(QString()).isEmpty());
}

} // namespace
} // namespace velmora::robustness
