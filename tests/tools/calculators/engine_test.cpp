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

#include <cmath>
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
        {CalcFunction::Cos, "90", "2.648454e-14", "cos(90\u00BA) ="},
        {CalcFunction::Tan, "90", "3.775788e+13", "tan(90\u00BA) ="},
        {CalcFunction::Sin, "180", "5.296908e-14", "sin(180\u00BA) ="},
        {CalcFunction::Acos, "0.5", "60", "acos(0.5) ="},
        {CalcFunction::Asin, "1", "90", "asin(1) ="},
        {CalcFunction::Atan, "1", "45", "atan(1) ="},
        {CalcFunction::Acos, "-1", "180", "acos(-1) ="},
        {CalcFunction::Acos, "2", "NaN", "acos(2) ="},
        {CalcFunction::CubeRoot, "27", "3", "\u00B3\u221A27 ="},
        {CalcFunction::CubeRoot, "8", "2", "\u00B3\u221A8 ="},
        {CalcFunction::CubeRoot, "-8", "NaN", "\u00B3\u221A-8 ="},
        {CalcFunction::Reciprocal, "3", "0.3333333", "1/3 = "},
        {CalcFunction::Reciprocal, "", "INF", "1/0 = "},
        {CalcFunction::Square, "3", "9", "3\u00B2 = "},
        {CalcFunction::Square, "2e19", "INF", "2e+19\u00B2 = "},
        {CalcFunction::Cube, "2", "8", "2\u00B3 = "},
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
        {"1", "0.1", "0", "1.024455e-09", "-0.1", QuadraticWarning::None},
        {"x", "1", "-1", "1", "", QuadraticWarning::Linear},
    };
    for (const RootCase &c : cases) {
        const QuadraticSolution s = solveQuadratic(c.a, c.b, c.c);
        EXPECT_EQ(s.result1, c.r1) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(s.result2, c.r2) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(s.warning, c.warning) << c.a << " " << c.b << " " << c.c;
    }
}

TEST(Quadratic, FormulaTermsCarryTheCoefficients)
{
    QuadraticSolution s = solveQuadratic("1", "-3", "2");
    EXPECT_EQ(s.bterm, "3");
    EXPECT_EQ(s.squareterm, "(-3)\u00B2 - 4(1)(2)");
    EXPECT_EQ(s.dterm, "2(1)");
    EXPECT_EQ(solveQuadratic("0", "2", "4").dterm, "2(0)");
    // −b widened from single precision, written in the double form.
    s = solveQuadratic("1", "0.1", "0");
    EXPECT_EQ(s.bterm, "-0.100000001490116");
    EXPECT_EQ(s.squareterm, "(0.1)\u00B2 - 4(1)(0)");
}

int count(const std::vector<GraphOp> &ops, int red, int green, int blue)
{
    int n = 0;
    for (const GraphOp &o : ops)
        n += o.red == red && o.green == green && o.blue == blue;
    return n;
}

TEST(Quadratic, GraphDrawsFrameAxesTicksAndCurve)
{
    // Empty fields, tick step 5: 26 ticks on each half-axis, no curve.
    auto ops = quadraticGraph("", "", "", 1, 1, 1);
    EXPECT_EQ(count(ops, 175, 175, 175), 1);
    EXPECT_EQ(count(ops, 100, 100, 100), 2);
    EXPECT_EQ(count(ops, 150, 150, 150), 4 * 26);
    EXPECT_EQ(count(ops, 255, 0, 0), 0);
    // The horizontal axis stops at 260.
    EXPECT_EQ(ops[2].x2, 260);
    EXPECT_EQ(count(quadraticGraph("", "", "", 1, 1, 0), 150, 150, 150), 4 * 133);
    EXPECT_EQ(count(quadraticGraph("", "", "", 1, 1, 4), 150, 150, 150), 4);
    EXPECT_EQ(count(quadraticGraph("", "", "", 1, 1, -1), 150, 150, 150), 0);

    // A straight line spans the whole canvas.
    ops = quadraticGraph("0", "2", "1", 1, 1, 1);
    EXPECT_GT(count(ops, 255, 0, 0), 200);

    // y = x²: both branches run from the vertex to the top edge, at |x| = √133.
    ops = quadraticGraph("1", "0", "0", 1, 1, 1);
    double maxX = 0, minY = 300;
    for (const GraphOp &o : ops)
        if (o.red == 255 && o.green == 0) {
            maxX = std::max({maxX, std::fabs(o.x1 - 133), std::fabs(o.x2 - 133)});
            minY = std::min({minY, o.y1, o.y2});
        }
    EXPECT_NEAR(maxX, 11.53, 0.5);
    EXPECT_LT(minY, 0);
    // Samples a twentieth of a unit apart make strokes of about a pixel each.
    EXPECT_LT(count(ops, 255, 0, 0), 300);

    // A very narrow parabola: the single line into the centre, and no right branch.
    ops = quadraticGraph("200000", "0", "0", 100, 1, 1);
    ASSERT_EQ(count(ops, 255, 0, 0), 1);
    EXPECT_NEAR(ops.back().x2, 133 + 100 * 0.0035, 0.05);
    EXPECT_LT(ops.back().y1, 0);
    // Ticks beyond the canvas are left out: at scale 100 only ±1 falls on it.
    EXPECT_EQ(count(quadraticGraph("", "", "", 100, 100, 0), 150, 150, 150), 4);

    // Coefficients that overflow make no line to a point that is not finite.
    ops = quadraticGraph("1e38", "-1e38", "0", 1, 1, 1);
    for (const GraphOp &o : ops)
        EXPECT_TRUE(std::isfinite(o.x1) && std::isfinite(o.y1) && std::isfinite(o.x2) && std::isfinite(o.y2));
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
        {4, 7, 8, "R = 4700.000256 M\u03A9", "R = ((4  x 10) + 7) x 10\u2078"},
        {0, 0, 8, "R = 0 \u03A9", "R = ((0  x 10) + 0) x 10\u2078"},
    };
    for (const BandCase &c : cases) {
        EXPECT_EQ(resistanceText(c.d1, c.d2, c.n), c.text) << c.d1 << c.d2 << c.n;
        EXPECT_EQ(resistanceFormula(c.d1, c.d2, c.n), c.formula) << c.d1 << c.d2 << c.n;
    }
    EXPECT_EQ(resistanceFormula(1, 0, -1), "");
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
