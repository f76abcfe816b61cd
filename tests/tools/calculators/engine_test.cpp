// The calculators' arithmetic: key sequences of the button calculator, the
// quadratic solver's roots and graph, lab statistics, centre of mass, resistor
// bands and the number bin, checked against the texts a user would read.

#include "tools/calculators/engine/button_calculator.h"
#include "tools/calculators/engine/centre_of_mass.h"
#include "tools/calculators/engine/lab_statistics.h"
#include "tools/calculators/engine/number_bin.h"
#include "tools/calculators/engine/quadratic.h"
#include "tools/calculators/engine/resistor_code.h"

#include "platform/num/num.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace velmora;
using namespace velmora::calculators;

namespace {

// ---------------------------------------------------------------- button calculator

double parse(std::string_view t) { return num::val(t); }

// Plays keys on the registers: digits and text are typed onto the display,
// "+", "-", "x", "/" are the operator keys, "=" Equals, "C" Clear Display,
// "K" the keypad's Clear.
CalcRegisters play(const std::vector<std::string> &keys)
{
    CalcRegisters r;
    for (const std::string &k : keys) {
        if (k == "+") operatorPress(r, CalcOp::Add, parse);
        else if (k == "-") operatorPress(r, CalcOp::Subtract, parse);
        else if (k == "x") operatorPress(r, CalcOp::Multiply, parse);
        else if (k == "/") operatorPress(r, CalcOp::Divide, parse);
        else if (k == "=") equals(r, parse);
        else if (k == "C") clearDisplay(r);
        else if (k == "K") keypadClear(r);
        else r.display += k;
    }
    return r;
}

struct KeyCase {
    std::vector<std::string> keys;
    std::string display, upper;
};

TEST(ButtonCalculator, KeySequencesShowTheDisplayAndUpperLine)
{
    const KeyCase cases[] = {
        {{}, "", "0+0 ="},
        {{"="}, "", "0+0 ="},
        {{"5", "+"}, "", "5 +"},
        {{"5", "+", "3", "="}, "8", "5 + 3 ="},
        {{"5", "+", "3", "=", "="}, "8", "5 + 3 ="},
        {{"5", "+", "3", "=", "x", "2", "="}, "16", "8 x 2 ="},
        {{"9", "-", "4", "="}, "5", "9 - 4 ="},
        {{"8", "/", "2", "="}, "4", "8 / 2 ="},
        {{"12.5", "+"}, "", "12.5 +"},
        // A chained operator completes the pending one first.
        {{"5", "+", "3", "+"}, "", "8 +"},
        {{"5", "+", "3", "+", "2", "="}, "10", "8 + 2 ="},
        {{"5", "+", "3", "-"}, "", "8 -"},
        {{"5", "+", "3", "-", "1", "="}, "7", "8 - 1 ="},
        {{"2", "x", "3", "x", "4", "/", "6", "="}, "4", "24 / 6 ="},
        {{"7", "/", "0", "="}, "INF", "7 / 0 ="},
        {{"0", "/", "0", "="}, "NaN", "0 / 0 ="},
        {{"+"}, "", " +"},
        {{"5", "+", "C"}, "", ""},
        {{"5", "+", "C", "="}, "", ""},
        // Keypad Clear forgets the operator: Equals leaves "=" and the display.
        {{"+", "K", "4", "="}, "4", "="},
        {{"0.1", "+", "0.2", "="}, "0.3", "0.1 + 0.2 ="},
        // Operands show as the numbers they were read as.
        {{"-00", "+"}, "", "0 +"},
        {{"1.", "x", "0.50", "="}, "0.5", "1 x 0.5 ="},
        {{"1e300", "x", "1e300", "="}, "INF", "1e+300 x 1e+300 ="},
    };
    for (const KeyCase &c : cases) {
        std::string seq;
        for (const auto &k : c.keys)
            seq += k + " ";
        const CalcRegisters r = play(c.keys);
        EXPECT_EQ(r.display, c.display) << seq;
        EXPECT_EQ(r.upper, c.upper) << seq;
    }
}

TEST(ButtonCalculator, RegistersFollowTheStateTable)
{
    CalcRegisters r = play({"5", "+", "3", "="});
    EXPECT_EQ(r.prev, "5");
    EXPECT_EQ(r.part, "1");
    EXPECT_EQ(r.decision, "0");
    EXPECT_EQ(r.docalc, 0);

    r = play({"5", "+", "C"});
    EXPECT_EQ(r.decision, "1");
    EXPECT_EQ(r.docalc, 0);
    EXPECT_EQ(r.part, "1");

    // Divide is code 3 and multiply code 4.
    EXPECT_EQ(play({"1", "/"}).part, "3");
    EXPECT_EQ(play({"1", "x"}).part, "4");
    // After a chained press the result is the left operand.
    r = play({"5", "+", "3", "-"});
    EXPECT_EQ(r.prev, "8");
    EXPECT_EQ(r.part, "2");
    EXPECT_EQ(r.docalc, 1);
}

struct FnCase {
    CalcFunction f;
    std::string input, display, upper;
};

TEST(ButtonCalculator, FunctionKeysWorkInDegreesAndSinglePrecision)
{
    const FnCase cases[] = {
        {CalcFunction::Log, "1000", "3", "log(1000) ="},
        {CalcFunction::Sin, "30", "0.5", "sin(30\u00BA) ="},
        {CalcFunction::Cos, "60", "0.5", "cos(60\u00BA) ="},
        // Whole multiples of 90° are exact; tan has no finite value there.
        {CalcFunction::Cos, "90", "0", "cos(90\u00BA) ="},
        {CalcFunction::Tan, "90", "INF", "tan(90\u00BA) ="},
        {CalcFunction::Sin, "180", "0", "sin(180\u00BA) ="},
        // An angle beyond the single range has none.
        {CalcFunction::Tan, "1e39", "NaN", "tan(INF\u00BA) ="},
        {CalcFunction::Acos, "0.5", "60", "acos(0.5) ="},
        {CalcFunction::Asin, "1", "90", "asin(1) ="},
        {CalcFunction::Atan, "1", "45", "atan(1) ="},
        {CalcFunction::Acos, "-1", "180", "acos(-1) ="},
        {CalcFunction::Acos, "2", "NaN", "acos(2) ="},
        {CalcFunction::CubeRoot, "27", "3", "\u00B3\u221A27 ="},
        {CalcFunction::CubeRoot, "8", "2", "\u00B3\u221A8 ="},
        // The real cube root of a negative number.
        {CalcFunction::CubeRoot, "-8", "-2", "\u00B3\u221A-8 ="},
        {CalcFunction::CubeRoot, "-27", "-3", "\u00B3\u221A-27 ="},
        {CalcFunction::CubeRoot, "-0.001", "-0.1", "\u00B3\u221A-0.001 ="},
        {CalcFunction::Reciprocal, "3", "0.3333333", "1/3 = "},
        {CalcFunction::Reciprocal, "", "INF", "1/0 = "},
        {CalcFunction::Square, "3", "9", "3\u00B2 = "},
        {CalcFunction::Square, "2e19", "INF", "2e+19\u00B2 = "},
        {CalcFunction::Cube, "2", "8", "2\u00B3 = "},
        // A negative base in brackets: -3² would read −9.
        {CalcFunction::Square, "-3", "9", "(-3)\u00B2 = "},
        {CalcFunction::Cube, "-2", "-8", "(-2)\u00B3 = "},
        {CalcFunction::Square, "-0", "0", "0\u00B2 = "},
        {CalcFunction::TenPower, "2", "100", "10^2"},
        {CalcFunction::TenPower, "39", "INF", "10^39"},
        {CalcFunction::SquareRoot, "16", "4", "\u221A16 ="},
        {CalcFunction::SquareRoot, "-1", "NaN", "\u221A-1 ="},
        {CalcFunction::Ln, "0", "-INF", "ln(0) ="},
        {CalcFunction::Log, "-5", "NaN", "log(-5) ="},
        {CalcFunction::ExpPower, "1", "2.718282", "e^(1) ="},
        {CalcFunction::ExpPower, "89", "INF", "e^(89) ="},
        {CalcFunction::Cos, "", "1", "cos(0\u00BA) ="},
        {CalcFunction::Sin, "abc", "0", "sin(0\u00BA) ="},
        {CalcFunction::Square, "16777217", "2.81475e+14", "1.677722e+07\u00B2 = "},
    };
    for (const FnCase &c : cases) {
        const KeyResult k = functionKey(c.f, c.input);
        EXPECT_EQ(k.display, c.display) << c.upper;
        EXPECT_EQ(k.upper, c.upper) << c.input;
    }
}

TEST(ButtonCalculator, ConstantKeysIgnoreTheDisplay)
{
    EXPECT_EQ(constantKey(CalcConstant::g).display, "9.8");
    EXPECT_EQ(constantKey(CalcConstant::g).upper, "g = ");
    EXPECT_EQ(constantKey(CalcConstant::k).display, "8.999999e+09");  // 9e9 as a single
    EXPECT_EQ(constantKey(CalcConstant::G).display, "6.67e-11");
    EXPECT_EQ(constantKey(CalcConstant::pi).display, "3.141592");
    EXPECT_EQ(constantKey(CalcConstant::pi).upper, "\u03C0 = ");
    EXPECT_EQ(constantKey(CalcConstant::e).display, "2.718281");
}

TEST(ButtonCalculator, MemoryKeysStoreAddRecallAndClear)
{
    float m = 0;
    EXPECT_EQ(memoryKey(MemoryKey::Store, "12.5", m).upper, "M = 12.5");
    EXPECT_EQ(memoryKey(MemoryKey::Add, "2.5", m).upper, "M = 15");
    const KeyResult r = memoryKey(MemoryKey::Recall, "7", m);
    EXPECT_EQ(r.display, "15");
    EXPECT_EQ(memoryKey(MemoryKey::Store, "", m).display, "");  // the display stays as it is
    EXPECT_EQ(memoryKey(MemoryKey::Clear, "9", m).upper, "M = 0");
    EXPECT_EQ(memoryKey(MemoryKey::Recall, "9", m).display, "0");
}

// ---------------------------------------------------------------- quadratic

struct RootCase {
    const char *a, *b, *c;
    std::string r1, r2;
    QuadraticWarning warning;
};

void expectRoots(const RootCase &c)
{
    SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c);
    const QuadraticSolution s = solveQuadratic(c.a, c.b, c.c);
    EXPECT_EQ(s.result1, c.r1);
    EXPECT_EQ(s.result2, c.r2);
    EXPECT_EQ(s.warning, c.warning);
}

// n·10^-places as typed: decimal(-1961, 2) is "-19.61".
std::string decimal(long long n, int places)
{
    const bool negative = n < 0;
    std::string s = std::to_string(negative ? -n : n);
    while (int(s.size()) <= places)
        s.insert(0, "0");
    if (places > 0)
        s.insert(s.size() - std::size_t(places), ".");
    return negative ? "-" + s : s;
}

TEST(Quadratic, RootsForRealComplexDoubleAndLinearEquations)
{
    const RootCase cases[] = {
        {"1", "-3", "2", "2", "1", QuadraticWarning::None},
        {"-1", "0", "4", "-2", "2", QuadraticWarning::None},
        {"2", "1", "-1", "0.5", "-1", QuadraticWarning::None},
        {"1", "2", "5", " (-2.00 + 4.00i)/2.00", " (-2.00 - 4.00i)/2.00", QuadraticWarning::Complex},
        {"-1", "2", "-2", " (-2.00 + 2.00i)/-2.00", " (-2.00 - 2.00i)/-2.00", QuadraticWarning::Complex},
        // A double root: the complex form with no imaginary part, no warning.
        {"1", "2", "1", " (-2.00 + .00i)/2.00", " (-2.00 - .00i)/2.00", QuadraticWarning::None},
        {"0", "2", "4", "-2", "", QuadraticWarning::Linear},
        // No x at all: no roots and no picture.
        {"0", "0", "5", "", "", QuadraticWarning::None},
        {"", "", "", "", "", QuadraticWarning::None},
        // The root 0 of x² + 0.1x, not the 1.02e-9 that a b·b rounded to
        // single precision left.
        {"1", "0.1", "0", "0", "-0.1", QuadraticWarning::None},
        // The small root where −b and √E cancel comes from c/(a·r), in the
        // field of its ± form: "+" first, the larger when a > 0.
        {"1", "-3000.3", "1", "3000.3", "0.0003333", QuadraticWarning::None},
        {"1", "-123456.7", "1", "123456.7", "8.100005e-06", QuadraticWarning::None},
        {"1", "-1e10", "1", "1e+10", "1e-10", QuadraticWarning::None},
        {"1", "3000.3", "1", "-0.0003333", "-3000.3", QuadraticWarning::None},
        {"-1", "-3000.3", "1", "-3000.3", "0.0003332999", QuadraticWarning::None},
        {"x", "1", "-1", "1", "", QuadraticWarning::Linear},
        // Discriminants of ±1e-46, which are 0 in single precision: real
        // roots 2 and 1 (0.99999984 for the coefficients as single
        // precision holds them), and a complex pair with its warning.
        {"1e-23", "-3e-23", "2e-23", "2", "0.9999998", QuadraticWarning::None},
        {"1e-23", "-2e-23", "1.25e-23", " (2e-23 + 1e-23i)/2e-23", " (2e-23 - 1e-23i)/2e-23",
         QuadraticWarning::Complex},
    };
    for (const RootCase &c : cases)
        expectRoots(c);
}

// A perfect square typed in decimals, (x − 9.8)² as 1, −19.6, 96.04, is no
// perfect square once its coefficients are singles: it showed 9.801681 and
// 9.79832, or (19.80 ± 0.006225538i)/2.00 with the complex warning, where the
// hand has the double root. Its discriminant is 0, so it reads as one.
TEST(Quadratic, PerfectSquaresTypedInDecimalsHaveTheirDoubleRoot)
{
    const RootCase cases[] = {
        {"1", "-3", "2", "2", "1", QuadraticWarning::None},
        {"1", "-19.6", "96.04", " (19.60 + .00i)/2.00", " (19.60 - .00i)/2.00", QuadraticWarning::None},
        {"1", "-19.8", "98.01", " (19.80 + .00i)/2.00", " (19.80 - .00i)/2.00", QuadraticWarning::None},
        {"1", "-0.6", "0.09", " (0.6 + .00i)/2.00", " (0.6 - .00i)/2.00", QuadraticWarning::None},
        {"4", "4.4", "1.21", " (-4.40 + .00i)/8.00", " (-4.40 - .00i)/8.00", QuadraticWarning::None},
        // Opening downward, and −2e-5·(x − 100)².
        {"-1", "19.6", "-96.04", " (-19.60 + .00i)/-2.00", " (-19.60 - .00i)/-2.00", QuadraticWarning::None},
        {"-2e-5", "4e-3", "-0.2", " (-0.004 + .00i)/-4e-05", " (-0.004 - .00i)/-4e-05", QuadraticWarning::None},
        // A hundredth off the square in c: E = ∓0.04, roots 9.8 ± 0.1i
        // with the warning, or 9.9 and 9.7.
        {"1", "-19.6", "96.05", " (19.60 + 0.1999931i)/2.00", " (19.60 - 0.1999931i)/2.00",
         QuadraticWarning::Complex},
        {"1", "-19.6", "96.03", "9.900025", "9.699975", QuadraticWarning::None},
        {"1", "-0.6", "0.0901", " (0.6 + 0.01999907i)/2.00", " (0.6 - 0.01999907i)/2.00", QuadraticWarning::Complex},
        {"1", "-0.6", "0.0899", "0.3100003", "0.2899998", QuadraticWarning::None},
    };
    for (const RootCase &c : cases)
        expectRoots(c);
}

// (x − 9.8)² with every coefficient scaled by 10^k is still a perfect square,
// from sizes whose squares underflow single precision to sizes whose squares
// overflow it, and a hundredth off it in c is still not.
TEST(Quadratic, PerfectSquaresAtEverySize)
{
    for (int k = -30; k <= 30; ++k) {
        SCOPED_TRACE("scaled by 1e" + std::to_string(k));
        const double s = std::pow(10.0, k);
        EXPECT_EQ(quadraticDiscriminant(s, -19.6 * s, 96.04 * s), 0.0);
        EXPECT_LT(quadraticDiscriminant(s, -19.6 * s, 96.05 * s), 0.0);
        EXPECT_GT(quadraticDiscriminant(s, -19.6 * s, 96.03 * s), 0.0);
    }
}

// Two distinct roots close beside their size: E is small beside b², but
// where single holds the coefficients as typed it carries no rounding, and
// the roots stay two. They read as one double root where E fell within a few
// units of single of b², 0.07 % apart: 1000 and 1001 read (2001.00 ± .00i)/2.00.
TEST(Quadratic, CloseDistinctRootsStayTwo)
{
    const RootCase cases[] = {
        {"1", "-2001", "1001000", "1001", "1000", QuadraticWarning::None},
        {"1", "-1449", "524900", "725", "724", QuadraticWarning::None},
        {"1", "-1447", "523452", "724", "723", QuadraticWarning::None},
        {"-1", "8191", "-16773120", "4095", "4096", QuadraticWarning::None},
        // E = 1 beside b² of 2.8e14, the largest b single holds to the unit.
        {"8388608", "-16777215", "8388607", "1", "0.9999999", QuadraticWarning::None},
        // (x − 100)(x − 100.1): two roots, those of b as single holds it
        // (−200.1000061), which moves E from 0.01 to 0.0124.
        {"1", "-200.1", "10010", "100.1058", "99.99423", QuadraticWarning::None},
        {"1", "-0.2001", "0.01001", "0.1001015", "0.09999853", QuadraticWarning::None},
        // The perfect square keeps its double root.
        {"1", "-19.6", "96.04", " (19.60 + .00i)/2.00", " (19.60 - .00i)/2.00", QuadraticWarning::None},
    };
    for (const RootCase &c : cases)
        expectRoots(c);
}

// Every pair of consecutive integer roots up to 4,095 and 4,096, where
// every coefficient is exact in single, opening up or down and on either
// side of 0, reads as its two roots exactly; and so does 1000 and 1001
// scaled by any power of two single's range holds.
TEST(Quadratic, ConsecutiveIntegerRootsAtEverySize)
{
    int wrong = 0;
    for (long long n = 0; n <= 4095; ++n)
        for (int side : {1, -1})
            for (int opening : {1, -1}) {
                const long long low = side > 0 ? n : -n - 1, high = low + 1;  // the roots
                const std::string a = std::to_string(opening), b = std::to_string(-opening * (low + high)),
                                  c = std::to_string(opening * low * high);
                const QuadraticSolution s = solveQuadratic(a, b, c);
                // The "+" root is the larger when a > 0.
                const std::string plus = num::strSingle(float(opening > 0 ? high : low));
                const std::string minus = num::strSingle(float(opening > 0 ? low : high));
                if (s.result1 != plus || s.result2 != minus || s.warning != QuadraticWarning::None) {
                    ADD_FAILURE() << a << " " << b << " " << c << ": " << s.result1 << ", " << s.result2;
                    if (++wrong > 10)
                        return;
                }
            }
    auto text = [](double v) {  // digits enough to read back as v
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.17g", v);
        return std::string(buf);
    };
    for (int k = -70; k <= 54; ++k) {
        const double s = std::ldexp(1.0, k);
        SCOPED_TRACE("roots scaled by 2^" + std::to_string(k));
        EXPECT_EQ(quadraticDiscriminant(1, -2001 * s, 1001000 * s * s), s * s);
        const QuadraticSolution q = solveQuadratic("1", text(-2001 * s), text(1001000 * s * s));
        EXPECT_EQ(q.result1, num::strSingle(float(1001 * s)));
        EXPECT_EQ(q.result2, num::strSingle(float(1000 * s)));
    }
}

// Roots a tenth, a hundredth or a thousandth apart, typed as decimals, up to
// 1,000 such steps from 0 and scaled by 1e-15 to 1e15: two real roots, each
// within a fifth of their distance of its hand value (single's rounding of
// the coefficients moves them that much, 100.1058 and 99.99423 for 100.1 and
// 100), with no warning.
TEST(Quadratic, CloseDecimalRootsStayTwo)
{
    auto expectTwo = [](const std::string &b, const std::string &c, double high, double low) {
        const QuadraticSolution s = solveQuadratic("1", b, c);
        const double r1 = num::val(s.result1), r2 = num::val(s.result2), apart = (high - low) / 5;
        EXPECT_TRUE(s.warning == QuadraticWarning::None && std::fabs(r1 - high) < apart && std::fabs(r2 - low) < apart)
            << "1 " << b << " " << c << ": " << s.result1 << ", " << s.result2;
    };
    for (int places = 1; places <= 3; ++places) {
        const double unit = std::pow(10.0, -places);
        for (long long n = 1; n <= 1000; ++n)  // the roots n and n + 1 units
            expectTwo(decimal(-(2 * n + 1), places), decimal(n * (n + 1), 2 * places), (n + 1) * unit, n * unit);
    }
    for (int k = -15; k <= 15; ++k) {
        const std::string e = "e" + std::to_string(k), e2 = "e" + std::to_string(2 * k);
        expectTwo("-200.1" + e, "10010" + e2, 100.1 * std::pow(10.0, k), 100 * std::pow(10.0, k));
    }
}

// The complex pair "(N ± Si)/D" read back as the roots N/D ± (S/D)i.
struct ReadRoots {
    double re, im;
};
ReadRoots readComplexPair(const std::string &text)
{
    const size_t open = text.find('('), plus = text.find(" + "), i = text.find("i)/");
    const double n = num::val(text.substr(open + 1)), s = num::val(text.substr(plus + 3));
    const double d = num::val(text.substr(i + 3));
    return {n / d, s / d};
}

TEST(Quadratic, ComplexRootsKeepTheDigitsThatMakeTheRoots)
{
    // "-#.00" alone cut 0.7746 to .77 and 2a = 0.004 to .00.
    const RootCase cases[] = {
        {"0.002", "1", "200", " (-1.00 + 0.7745967i)/0.004", " (-1.00 - 0.7745967i)/0.004", QuadraticWarning::Complex},
        {"0.004", "0.1", "1", " (-0.1 + 0.07745967i)/0.008", " (-0.1 - 0.07745967i)/0.008", QuadraticWarning::Complex},
        {"0.001", "0", "0.001", " (.00 + 0.002i)/0.002", " (.00 - 0.002i)/0.002", QuadraticWarning::Complex},
        {"0.5", "-0.5", "1", " (0.5 + 1.32i)/1.00", " (0.5 - 1.32i)/1.00", QuadraticWarning::Complex},
        // Three significant digits or more keep the mask.
        {"1", "2", "5", " (-2.00 + 4.00i)/2.00", " (-2.00 - 4.00i)/2.00", QuadraticWarning::Complex},
        {"-3", "12.5", "-40", " (-12.50 + 17.99i)/-6.00", " (-12.50 - 17.99i)/-6.00", QuadraticWarning::Complex},
    };
    for (const RootCase &c : cases)
        expectRoots(c);

    // Over a spread of sizes, the fraction reads as −b/2a ± √(4ac − b²)/2a
    // to within the half a hundredth that "-#.00" may round a number of three
    // significant digits by.
    const char *as[] = {"0.0005", "0.002", "0.03", "0.7", "1", "9", "-0.004", "-250"};
    const char *bs[] = {"0", "0.01", "0.3", "-1", "4.5", "-60"};
    const char *cs[] = {"0.0007", "0.2", "3", "-0.5", "200", "-9000"};
    for (const char *a : as)
        for (const char *b : bs)
            for (const char *c : cs) {
                const double fa = float(num::val(a)), fb = float(num::val(b)), fc = float(num::val(c));
                const double disc = fb * fb - 4 * fa * fc;
                if (disc >= 0)
                    continue;
                const ReadRoots r = readComplexPair(solveQuadratic(a, b, c).result1);
                const double re = -fb / (2 * fa), im = std::sqrt(-disc) / (2 * fa);
                const double scale = std::hypot(re, im);
                EXPECT_NEAR(r.re, re, 0.01 * scale) << a << " " << b << " " << c;
                EXPECT_NEAR(r.im, im, 0.01 * scale) << a << " " << b << " " << c;
            }
}

// Every ±(p·x + q)² with p and q of up to two decimals reads as its double
// root −q/p, with no warning; c moved off the square by a thousandth of
// itself gives the complex pair and its warning, or two real roots, at their
// hand values.
TEST(Quadratic, SweepOfPerfectSquaresAndTheirNeighbours)
{
    int squares = 0;
    for (int pd = 0; pd <= 2; ++pd)
        for (int qd = 0; qd <= 2; ++qd)
            for (int sign : {1, -1})
                for (long long P = 1; P <= 40; P += 3)
                    for (long long Q = -61; Q <= 61; Q += 4) {
                        const long long A = sign * P * P, B = sign * 2 * P * Q, C = sign * Q * Q;
                        const std::string a = decimal(A, 2 * pd), b = decimal(B, pd + qd), c = decimal(C, 2 * qd);
                        SCOPED_TRACE(a + " " + b + " " + c);
                        ++squares;
                        const QuadraticSolution s = solveQuadratic(a, b, c);
                        EXPECT_EQ(s.warning, QuadraticWarning::None);
                        ASSERT_NE(s.result1.find(" + .00i)/"), std::string::npos) << s.result1;
                        EXPECT_NE(s.result2.find(" - .00i)/"), std::string::npos) << s.result2;
                        // −b and 2a to their shown digits: "-#.00" or the plain single.
                        const ReadRoots r = readComplexPair(s.result1);
                        const double root = -double(Q) / double(P) * std::pow(10.0, pd - qd);
                        const double twoA = 2 * double(A) * std::pow(10.0, -2 * pd);
                        EXPECT_NEAR(r.re, root, (0.005 + 1e-6 * std::fabs(root * twoA)) / std::fabs(twoA));

                        // c by a thousandth of itself (one significant digit) off the square.
                        long long step = 1;
                        while (step * 10 <= std::llabs(C))
                            step *= 10;
                        for (int side : {1, -1}) {
                            const std::string c2 = decimal(C * 1000 + side * step, 2 * qd + 3);
                            SCOPED_TRACE(c2);
                            const double dc = side * double(step) * std::pow(10.0, -2 * qd - 3);
                            const double E = -4 * double(A) * std::pow(10.0, -2 * pd) * dc;  // by hand
                            const double half = std::sqrt(std::fabs(E)) / std::fabs(twoA);  // the roots' ± part
                            const QuadraticSolution t = solveQuadratic(a, b, c2);
                            if (E < 0) {
                                EXPECT_EQ(t.warning, QuadraticWarning::Complex);
                                const ReadRoots z = readComplexPair(t.result1);
                                EXPECT_NEAR(std::fabs(z.im), half, 0.01 * half);
                            } else {
                                EXPECT_EQ(t.warning, QuadraticWarning::None);
                                const double r1 = num::val(t.result1), r2 = num::val(t.result2);
                                EXPECT_NEAR(std::fabs(r1 - r2), 2 * half, 0.02 * half);
                            }
                        }
                    }
    EXPECT_GT(squares, 2000);
}

// The discriminant off the edge is the one b² − 4ac always was, bit for bit,
// over random coefficients of one to seven digits at any decimal place;
// only within the coefficients' rounding is it 0: a unit of single (two
// half-units) of b² and of 4ac each at most, and none at all where every
// coefficient is exact in single.
TEST(Quadratic, DiscriminantKeepsItsBitsAwayFromZero)
{
    std::mt19937_64 rng(20261215);
    auto coefficient = [&rng] {
        std::uniform_int_distribution<int> digits(0, 7), exponent(-6, 4), coin(0, 1);
        const int n = digits(rng);
        if (n == 0)
            return 0.0;
        long long top = 1;
        for (int i = 0; i < n; ++i)
            top *= 10;
        const long long mantissa = std::uniform_int_distribution<long long>(1, top - 1)(rng);
        const std::string text = std::to_string(coin(rng) ? -mantissa : mantissa) + "e" + std::to_string(exponent(rng));
        return num::val(text);
    };
    int zeroed = 0;
    for (int i = 0; i < 200000; ++i) {
        const double at = coefficient(), bt = coefficient(), ct = coefficient();
        const float a = float(at), b = float(bt), c = float(ct);
        SCOPED_TRACE(std::to_string(at) + " " + std::to_string(bt) + " " + std::to_string(ct));
        const double bb = double(b) * double(b), ac4 = (4.0 * double(a)) * double(c);
        const double before = bb - ac4;
        const double E = quadraticDiscriminant(at, bt, ct);
        if (E == 0 && before != 0) {
            EXPECT_FALSE(a == at && b == bt && c == ct);
            EXPECT_LE(std::fabs(before), std::numeric_limits<float>::epsilon() * (bb + std::fabs(ac4)) * (1 + 1e-6));
            ++zeroed;
        } else {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(E), std::bit_cast<std::uint64_t>(before));
        }
    }
    // Random coefficients are next to never a perfect square.
    EXPECT_LT(zeroed, 20);
}

TEST(Quadratic, FormulaTermsCarryTheCoefficients)
{
    QuadraticSolution s = solveQuadratic("1", "-3", "2");
    EXPECT_EQ(s.bterm, "3");
    EXPECT_EQ(s.squareterm, "(-3)\u00B2 - 4(1)(2)");
    EXPECT_EQ(s.dterm, "2(1)");
    EXPECT_EQ(solveQuadratic("0", "2", "4").dterm, "2(0)");
    // −b written as single precision holds it, as b is in squareterm.
    s = solveQuadratic("1", "0.1", "0");
    EXPECT_EQ(s.bterm, "-0.1");
    EXPECT_EQ(s.squareterm, "(0.1)\u00B2 - 4(1)(0)");
}

int ticks(const draw::DrawList &g) { return int(g.ofKind(draw::Op::Kind::FillRect).size()); }

// The curve's lines: the segments of its polylines.
int curveLines(const draw::DrawList &g)
{
    int n = 0;
    for (const draw::Op &op : g.ofKind(draw::Op::Kind::DrawPolyline))
        n += int(op.points.size()) - 1;
    return n;
}

std::vector<draw::Point> curvePoints(const draw::DrawList &g)
{
    std::vector<draw::Point> all;
    for (const draw::Op &op : g.ofKind(draw::Op::Kind::DrawPolyline))
        all.insert(all.end(), op.points.begin(), op.points.end());
    return all;
}

TEST(Quadratic, GraphDrawsFrameAxesTicksAndCurve)
{
    // Empty fields, tick step 5: 26 ticks on each half-axis, no curve.
    draw::DrawList g = quadraticGraph("", "", "", 1, 1, 1);
    ASSERT_GE(g.size(), 6u);
    EXPECT_EQ(g[0].kind, draw::Op::Kind::ForeColor);
    EXPECT_EQ(g[0].color, draw::rgb(175, 175, 175));
    EXPECT_EQ(g[2].kind, draw::Op::Kind::DrawRect);
    EXPECT_EQ(g[2].c, 266);
    const auto axes = g.ofKind(draw::Op::Kind::DrawLine);
    ASSERT_EQ(axes.size(), 2u);
    // The horizontal axis stops at 260.
    EXPECT_EQ(axes[1].c, 260);
    EXPECT_EQ(ticks(g), 4 * 26);
    EXPECT_EQ(curveLines(g), 0);
    // A tick every unit: the touching ticks of each half-axis make one box,
    // from the first tick to the last (133 units out, 2 pixels wide).
    g = quadraticGraph("", "", "", 1, 1, 0);
    const auto boxes = g.ofKind(draw::Op::Kind::FillRect);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].a, 134);
    EXPECT_EQ(boxes[0].c, 134);
    EXPECT_EQ(boxes[0].d, 7);
    EXPECT_EQ(ticks(quadraticGraph("", "", "", 1, 1, 2)), 4 * 13);
    EXPECT_EQ(ticks(quadraticGraph("", "", "", 1, 1, 4)), 4);
    EXPECT_EQ(ticks(quadraticGraph("", "", "", 1, 1, -1)), 0);
    // Ticks beyond the canvas are left out: at scale 100 only ±1 falls on it.
    EXPECT_EQ(ticks(quadraticGraph("", "", "", 100, 100, 0)), 4);

    // A straight line spans the whole canvas, in red at pen width 2.
    g = quadraticGraph("0", "2", "1", 1, 1, 1);
    EXPECT_GT(curveLines(g), 200);
    EXPECT_EQ(g.ofKind(draw::Op::Kind::ForeColor).back().color, draw::rgb(255, 0, 0));
    EXPECT_EQ(g.ofKind(draw::Op::Kind::PenWidth).back().a, 2);

    // y = x²: one stretch while |y| ≤ 266, up to |x| about 16.3, with a
    // point about every pixel rather than every twentieth of one.
    g = quadraticGraph("1", "0", "0", 1, 1, 1);
    EXPECT_EQ(g.ofKind(draw::Op::Kind::DrawPolyline).size(), 1u);
    double maxX = 0;
    for (const draw::Point &p : curvePoints(g))
        maxX = std::max(maxX, std::fabs(p.x - 133));
    EXPECT_NEAR(maxX, 16.3, 0.06);
    EXPECT_LT(curveLines(g), 700);

    // A very narrow parabola: the single line into the centre, no right branch.
    g = quadraticGraph("200000", "0", "0", 100, 1, 1);
    ASSERT_EQ(curveLines(g), 1);
    EXPECT_NEAR(curvePoints(g).back().x, 133 + 100 * 0.0035, 0.05);
    EXPECT_LT(curvePoints(g).front().y, 0);

    // Coefficients that overflow make no line to a point that is not finite.
    for (const draw::Point &p : curvePoints(quadraticGraph("1e38", "-1e38", "0", 1, 1, 1)))
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

// ---------------------------------------------------------------- lab statistics

TEST(LabStatistics, AverageDeviationAndPercentErrors)
{
    LabStatistics s = labStatistics({2, 4, 6}, {"2", "4", "6"}, "5");
    EXPECT_EQ(s.differenceText, (std::vector<std::string>{"-2", "0", "2"}));
    EXPECT_EQ(s.percentErrorText, (std::vector<std::string>{"-60", "-20", "20"}));
    EXPECT_EQ(s.average, "4");
    EXPECT_EQ(s.deviation, "2");
    EXPECT_EQ(s.percentError, "-20");

    // The average is rounded to single precision before the differences.
    s = labStatistics({1, 1, 2}, {"1", "1", "2"}, "1");
    EXPECT_EQ(s.average, "1.333333");
    EXPECT_EQ(s.differenceText[0], "-0.3333334");
    EXPECT_EQ(s.differenceText[2], "0.6666666");

    // No actual value: percent errors divide by zero.
    s = labStatistics({5, 0}, {"5", "0"}, "");
    EXPECT_EQ(s.percentErrorText, (std::vector<std::string>{"INF", "NaN"}));
    EXPECT_EQ(s.percentError, "INF");

    // One term: the sample deviation is not a number.
    EXPECT_EQ(labStatistics({3}, {"3"}, "3").deviation, "NaN");
    // Text that is not a number counts as 0.
    EXPECT_EQ(labStatistics({0, 4}, {"abc", "4"}, "2").average, "2");
}

// Measurements of physical constants: the data, the differences and the
// deviation all lie inside single precision, only the squared differences do
// not (1e-70 for Planck's constant, 1e44 for Avogadro's number).
TEST(LabStatistics, DeviationOfMeasurementsOfAnySize)
{
    struct Case {
        std::vector<std::string> cells;
        const char *actual;
        double deviation; // by hand: √(Σ (xᵢ − x̄)² / (n − 1))
    };
    std::vector<Case> cases = {
        // x̄ = 6.6e-34, d = −1e-35, 0, 1e-35: √(2e-70 / 2)
        {{"6.5e-34", "6.6e-34", "6.7e-34"}, "6.626e-34", 1e-35},
        // Boltzmann: x̄ = 1.38e-23, √(2e-50 / 2)
        {{"1.37e-23", "1.38e-23", "1.39e-23"}, "1.381e-23", 1e-25},
        // x̄ = 6.0e23, d = 0, 1e22, −1e22: √(2e44 / 2)
        {{"6.0e23", "6.1e23", "5.9e23"}, "6.022e23", 1e22},
        // the control, the size of g
        {{"9.7", "9.8", "9.9"}, "9.81", 0.1},
    };
    // 2, 4 and 6 give √(8 / 2) = 2; scaled by 10^k, the deviation is 2·10^k.
    for (int k = -30; k <= 30; ++k) {
        const std::string e = "e" + std::to_string(k);
        cases.push_back({{"2" + e, "4" + e, "6" + e}, "1", 2 * std::pow(10.0, k)});
    }
    for (const Case &c : cases) {
        std::vector<float> stored;
        for (const std::string &t : c.cells)
            stored.push_back(labMeasurement(t));
        const LabStatistics s = labStatistics(stored, c.cells, c.actual);
        const double shown = num::val(s.deviation);
        EXPECT_NEAR(shown / c.deviation, 1.0, 1e-5) << c.cells[0] << ": " << s.deviation;
        // The difference column beside it agrees with the deviation.
        EXPECT_NEAR(std::abs(num::val(s.differenceText[2])) / c.deviation, 1.0, 1e-5) << c.cells[0];
    }
}

// Kept as students have always seen them: equal measurements show the noise
// of single-precision sums, not 0.
TEST(LabStatistics, EqualMeasurementsShowSinglePrecisionNoise)
{
    const std::vector<float> stored(8, 0.7f);
    const std::vector<std::string> cells(8, "0.7");
    const LabStatistics s = labStatistics(stored, cells, "0.7");
    EXPECT_EQ(s.deviation, "6.372004e-08");
    // Only the leading number of "6.5x10^-34" is read.
    EXPECT_EQ(labMeasurement("6.5x10^-34"), 6.5f);
}

TEST(LabStatistics, TwentyTermsAtOnce)
{
    std::vector<float> stored;
    std::vector<std::string> cells;
    for (int i = 1; i <= kMaxLabTerms; ++i) {
        stored.push_back(float(i));
        cells.push_back(std::to_string(i));
    }
    const LabStatistics s = labStatistics(stored, cells, "10.5");
    EXPECT_EQ(s.average, "10.5");
    EXPECT_EQ(s.percentError, "0");
    EXPECT_EQ(s.deviation, "5.91608");
    EXPECT_EQ(s.differenceText.size(), 20u);
}

// ---------------------------------------------------------------- centre of mass

std::string centre(std::initializer_list<std::pair<const char *, const char *>> rows)
{
    Particle p[kParticles];
    int i = 0;
    for (auto [m, x] : rows)
        p[i++] = particleFromCells(m, x);
    return centreOfMassText(p);
}

TEST(CentreOfMass, MomentOverTotalMass)
{
    EXPECT_EQ(centre({{"5", "0"}}), "= .00 m");
    EXPECT_EQ(centre({{"2", "1"}, {"6", "5"}}), "= 4.00 m");
    // Positions keep their fractions; a negative centre keeps its sign.
    EXPECT_EQ(centre({{"1", "1.5"}}), "= 1.50 m");
    EXPECT_EQ(centre({{"1", "-1.5"}}), "= -1.50 m");
    EXPECT_EQ(centre({{"1.5", "2"}, {"0.5", "-2"}}), "= 1.00 m");
    EXPECT_EQ(centre({{"3", "1"}, {"0", "100"}}), "= 1.00 m");
    // No mass: no centre.
    EXPECT_EQ(centre({{"0", "3"}}), "= ");
    EXPECT_EQ(centre({}), "= ");
    EXPECT_EQ(centre({{"1", "-1"}, {"-1", "1"}}), "= ");
}

TEST(CentreOfMass, SumsBeyondSinglePrecision)
{
    // The Sun and Jupiter: the moment 1.48e39 kg·m lies past the largest
    // single; the centre 1.898e27 · 7.785e11 / 1.9909e30 = 7.42e8 m lies
    // just outside the Sun.
    EXPECT_EQ(centre({{"1.989e30", "0"}, {"1.898e27", "7.785e11"}}), "= 742174134.49 m");
    // 1e20 as a double is exact, as a single it is 1.00000002e20.
    EXPECT_EQ(centre({{"2", "1e20"}, {"2", "0"}}), "= 50000000000000000000.00 m");
    // The Earth and the Moon move only in the digits single precision lost
    // (it gave 4668435.00).
    EXPECT_EQ(centre({{"5.972e24", "0"}, {"7.342e22", "3.844e8"}}), "= 4668434.62 m");
}

TEST(CentreOfMass, SmallCentresReadBackAsTheirHandValues)
{
    struct Row {
        const char *what;
        std::initializer_list<std::pair<const char *, const char *>> particles;
        const char *shown;
        double hand; // m
    };
    const Row rows[] = {
        // Σmx/Σm = 2.657e-26 · 1.128e-10 / 4.650e-26, from the carbon.
        {"CO", {{"1.993e-26", "0"}, {"2.657e-26", "1.128e-10"}}, "= 6.45e-11 m", 6.4454e-11},
        {"CO, the oxygen on the left", {{"1.993e-26", "0"}, {"2.657e-26", "-1.128e-10"}}, "= -6.45e-11 m", -6.4454e-11},
        {"HCl, from the hydrogen", {{"1.674e-27", "0"}, {"5.807e-26", "1.275e-10"}}, "= 1.24e-10 m", 1.2393e-10},
        {"control: the Earth and the Moon", {{"5.972e24", "0"}, {"7.342e22", "3.844e8"}}, "= 4668434.62 m", 4668434.62},
        // Around the last decimal of "-#.00" and the second digit it keeps.
        {"just below .01", {{"1", "0.004"}}, "= 4.00e-3 m", 0.004},
        {"just above .01", {{"1", "0.006"}}, "= 6.00e-3 m", 0.006},
        {"one digit, .09", {{"1", "0.094"}}, "= 9.40e-2 m", 0.094},
        {"two digits, .11", {{"1", "0.11"}}, "= .11 m", 0.11},
        {"negative, just below .01", {{"1", "-0.004"}}, "= -4.00e-3 m", -0.004},
    };
    for (const Row &r : rows) {
        const std::string shown = centre(r.particles);
        EXPECT_EQ(shown, r.shown) << r.what;
        EXPECT_NEAR(num::val(shown.substr(2)), r.hand, 0.01 * std::fabs(r.hand)) << r.what << ": " << shown;
    }
    // A centre exactly on the origin keeps the mask's text.
    EXPECT_EQ(centre({{"1.993e-26", "0"}, {"2.657e-26", "0"}}), "= .00 m");
}

// ---------------------------------------------------------------- resistor

struct BandCase {
    int d1, d2, n;
    std::string text, formula;
};

TEST(ResistorCode, BandsGiveResistanceAndFormula)
{
    const BandCase cases[] = {
        {0, 0, 0, "R = 0 \u03A9", "R = ((0  x 10) + 0) x 10\u2070"},
        {1, 0, 2, "R = 1 k\u03A9", "R = ((1  x 10) + 0) x 10\u00B2"},
        {4, 7, 3, "R = 47 k\u03A9", "R = ((4  x 10) + 7) x 10\u00B3"},
        {3, 3, 1, "R = 330 \u03A9", "R = ((3  x 10) + 3) x 10\u00B9"},
        {1, 0, 5, "R = 1 M\u03A9", "R = ((1  x 10) + 0) x 10\u2075"},
        {8, 8, 1, "R = 880 \u03A9", "R = ((8  x 10) + 8) x 10\u00B9"},
        {8, 8, 8, "R = 8800 M\u03A9", "R = ((8  x 10) + 8) x 10\u2078"},
        // Held as 4 700 000 256 Ω in single precision; the digits past the
        // bands' two are not shown.
        {4, 7, 8, "R = 4700 M\u03A9", "R = ((4  x 10) + 7) x 10\u2078"},
        {0, 0, 8, "R = 0 \u03A9", "R = ((0  x 10) + 0) x 10\u2078"},
    };
    for (const BandCase &c : cases) {
        EXPECT_EQ(resistanceText(c.d1, c.d2, c.n), c.text) << c.d1 << c.d2 << c.n;
        EXPECT_EQ(resistanceFormula(c.d1, c.d2, c.n), c.formula) << c.d1 << c.d2 << c.n;
    }
    EXPECT_EQ(resistanceFormula(1, 0, -1), "");

    // Every band combination reads its exact value, in the unit its size takes.
    for (int d1 = 0; d1 < kBandColours; ++d1)
        for (int d2 = 0; d2 < kBandColours; ++d2)
            for (int n = 0; n < kBandColours; ++n) {
                long long ohms = 10 * d1 + d2;
                for (int k = 0; k < n; ++k)
                    ohms *= 10;
                const long long unit = ohms < 1000 ? 1 : ohms < 1000000 ? 1000 : 1000000;
                const char *name = unit == 1 ? " \u03A9" : unit == 1000 ? " k\u03A9" : " M\u03A9";
                std::string value = std::to_string(ohms / unit);
                if (const long long rest = ohms % unit) {
                    std::string fraction = std::to_string(unit + rest).substr(1);
                    value += "." + fraction.substr(0, fraction.find_last_not_of('0') + 1);
                }
                EXPECT_EQ(resistanceText(d1, d2, n), "R = " + value + name) << d1 << d2 << n;
            }
    EXPECT_STREQ(kBandColour[7].name, "Purple (7)");
    EXPECT_EQ(kBandColour[3].green, 147);
}

// ---------------------------------------------------------------- number bin

TEST(NumberBin, ValuesListNewestFirstOnce)
{
    std::vector<float> v;
    EXPECT_TRUE(binRows(v).empty());
    v.push_back(binValue("5"));
    v.push_back(binValue("7"));
    v.push_back(binValue("abc"));
    v.push_back(binValue("0.1"));
    EXPECT_EQ(binRows(v), (std::vector<std::string>{"0.1", "0", "7", "5"}));
}

} // namespace
