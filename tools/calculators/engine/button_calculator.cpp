#include "tools/calculators/engine/button_calculator.h"

#include "platform/num/num.h"

#include <cmath>

namespace velmora::calculators {

namespace {

struct OpInfo {
    const char *code;
    const char *after;    // sign after an operand
    const char *between;  // sign between operands
};

OpInfo info(CalcOp op)
{
    switch (op) {
    case CalcOp::Add: return {"1", " +", " + "};
    case CalcOp::Subtract: return {"2", " -", " - "};
    case CalcOp::Divide: return {"3", " /", " / "};
    case CalcOp::Multiply: return {"4", " x", " x "};
    }
    return {"1", " +", " + "};
}

// The operator a code in `part` stands for; false for any other text.
bool opOf(const std::string &part, CalcOp &op)
{
    if (part == "1") op = CalcOp::Add;
    else if (part == "2") op = CalcOp::Subtract;
    else if (part == "3") op = CalcOp::Divide;
    else if (part == "4") op = CalcOp::Multiply;
    else return false;
    return true;
}

double apply(CalcOp op, double p, double d)
{
    switch (op) {
    case CalcOp::Add: return p + d;
    case CalcOp::Subtract: return p - d;
    case CalcOp::Divide: return p / d;
    case CalcOp::Multiply: return p * d;
    }
    return 0;
}

std::string single(float v) { return num::strSingle(v); }

// A negative base of a power in brackets: -3² reads as −(3²) = −9, while
// the key squares −3.
std::string powerBase(float x, const std::string &text) { return x < 0 ? "(" + text + ")" : text; }

// An operand as the upper line shows it: the number the operation read, so
// that typed forms such as "-00" or "1." read as the number they stand for.
// An empty operand stays empty.
std::string operandText(const std::string &text, CalcParse parse)
{
    return text.empty() ? text : num::strDouble(parse(text));
}

} // namespace

void operatorPress(CalcRegisters &r, CalcOp op, CalcParse parse)
{
    const OpInfo next = info(op);
    CalcOp pending;
    if (r.decision != "0" && opOf(r.part, pending)) {
        // Chained: the pending operation first, then wait with the new one.
        const double result = apply(pending, parse(r.prev), parse(r.display));
        r.prev = num::strDouble(result);
        r.upper = r.prev + next.after;
    } else {
        r.upper = operandText(r.display, parse) + next.after;
        r.prev = r.display;
    }
    r.display.clear();
    r.part = next.code;
    r.decision = "1";
    r.docalc = 1;
}

void equals(CalcRegisters &r, CalcParse parse)
{
    if (r.docalc != 1)
        return;
    r.upper = "=";
    r.decision = "0";
    CalcOp op;
    if (opOf(r.part, op)) {
        const double result = apply(op, parse(r.prev), parse(r.display));
        r.upper = operandText(r.prev, parse) + info(op).between + operandText(r.display, parse) + " =";
        r.display = num::strDouble(result);
    }
    r.docalc = 0;
}

void clearDisplay(CalcRegisters &r)
{
    r.docalc = 0;
    r.upper.clear();
    r.display.clear();
    r.prev.clear();
}

void keypadClear(CalcRegisters &r)
{
    r.display.clear();
    r.upper.clear();
    r.prev.clear();
    r.part = "0";
}

// Degrees to radians as the keys have always converted them (a hair below
// pi/180), and radians to degrees.
constexpr double kDegToRad = 0.017453292519943;
constexpr double kRadToDeg = 57.29577951308232;

namespace {

enum class Trig { Sin, Cos, Tan };

// sin, cos or tan of an angle in degrees (radians = degrees · 0.017453292519943).
// The angle is first reduced to less than a turn, which fmod does exactly, so
// a turn more or less changes nothing and a huge angle does not magnify the
// factor's error. At a whole multiple of 90° the value is the exact one
// (0, 1 or −1), not the 2.6e-14 the factor leaves of cos 90°; tan there is
// sin/cos with cos exactly 0, the same infinity 1/x shows for 1/0, with the
// sign of sin: tan 90° = INF, tan 270° = tan −90° = −INF. Other angles are
// converted as they always were; an infinite angle has no value (NaN).
double trigDegrees(Trig f, double degrees)
{
    const double r = std::fmod(degrees, 360.0);  // in (−360, 360), NaN for ±INF
    if (std::fmod(r, 90.0) == 0) {
        const int quarter = (static_cast<int>(r / 90.0) + 4) % 4;  // 0°, 90°, 180°, 270°
        static constexpr double sines[] = {0, 1, 0, -1}, cosines[] = {1, 0, -1, 0};
        const double s = sines[quarter], c = cosines[quarter];
        switch (f) {
        case Trig::Sin: return s;
        case Trig::Cos: return c;
        case Trig::Tan: return s / c;
        }
    }
    const double radians = r * kDegToRad;
    switch (f) {
    case Trig::Sin: return std::sin(radians);
    case Trig::Cos: return std::cos(radians);
    case Trig::Tan: return std::tan(radians);
    }
    return 0;
}

} // namespace

KeyResult functionKey(CalcFunction f, std::string_view displayText)
{
    const float x = static_cast<float>(num::val(displayText));
    const double xd = x;
    const std::string X = single(x);
    float y = 0;
    std::string upper;
    switch (f) {
    case CalcFunction::Reciprocal:  // 1 / x
        y = float(1.0 / xd);
        upper = "1/" + X + " = ";
        break;
    case CalcFunction::Square:  // x·x in single precision
        y = x * x;
        upper = powerBase(x, X) + "\u00B2 = ";
        break;
    case CalcFunction::Cube:  // (x·x)·x in single precision
        y = (x * x) * x;
        upper = powerBase(x, X) + "\u00B3 = ";
        break;
    case CalcFunction::TenPower:  // 10^x
        y = float(std::pow(10.0, xd));
        upper = "10^" + X;
        break;
    case CalcFunction::SquareRoot:
        y = float(std::sqrt(xd));
        upper = "\u221A" + X + " =";
        break;
    case CalcFunction::CubeRoot:  // x^(1/3), and −(−x)^(1/3) for a negative x
        // The power function has no real value for a negative base.
        y = float(xd < 0 ? -std::pow(-xd, 0.3333333333333333) : std::pow(xd, 0.3333333333333333));
        upper = "\u00B3\u221A" + X + " =";
        break;
    case CalcFunction::Log:  // ln x / ln 10
        y = float(std::log(xd) / std::log(10.0));
        upper = "log(" + X + ") =";
        break;
    case CalcFunction::Ln:
        y = float(std::log(xd));
        upper = "ln(" + X + ") =";
        break;
    case CalcFunction::Cos:  // x in degrees
        y = float(trigDegrees(Trig::Cos, xd));
        upper = "cos(" + X + "\u00BA) =";
        break;
    case CalcFunction::Sin:
        y = float(trigDegrees(Trig::Sin, xd));
        upper = "sin(" + X + "\u00BA) =";
        break;
    case CalcFunction::Tan:
        y = float(trigDegrees(Trig::Tan, xd));
        upper = "tan(" + X + "\u00BA) =";
        break;
    case CalcFunction::ExpPower:  // e^x
        y = float(std::pow(2.718281828459045, xd));
        upper = "e^(" + X + ") =";
        break;
    case CalcFunction::Acos:  // result in degrees
        y = float(std::acos(xd) * kRadToDeg);
        upper = "acos(" + X + ") =";
        break;
    case CalcFunction::Asin:
        y = float(std::asin(xd) * kRadToDeg);
        upper = "asin(" + X + ") =";
        break;
    case CalcFunction::Atan:
        y = float(std::atan(xd) * kRadToDeg);
        upper = "atan(" + X + ") =";
        break;
    }
    return {single(y), upper};
}

KeyResult constantKey(CalcConstant c)
{
    switch (c) {
    case CalcConstant::k: return {single(9e9f), "k = "};
    case CalcConstant::g: return {single(9.8f), "g = "};
    case CalcConstant::G: return {single(6.67e-11f), "G = "};
    case CalcConstant::pi: return {single(3.141592f), "\u03C0 = "};
    case CalcConstant::e: return {single(2.718281f), "e = "};
    }
    return {};
}

KeyResult memoryKey(MemoryKey k, std::string_view displayText, float &memory)
{
    const float x = static_cast<float>(num::val(displayText));
    KeyResult out{std::string(displayText), ""};
    switch (k) {
    case MemoryKey::Clear: memory = 0; break;
    case MemoryKey::Store: memory = x; break;
    case MemoryKey::Add: memory = memory + x; break;
    case MemoryKey::Recall: out.display = single(memory); break;
    }
    out.upper = "M = " + single(memory);
    return out;
}

} // namespace velmora::calculators
