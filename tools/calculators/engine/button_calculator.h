#pragma once
// The button calculator: its registers and the four operations, the function,
// constant and memory keys. Everything is text in and text out, as the window
// shows it.
//
// Precision: the four operations read their operands with the whole-text
// conversion in the point form, in which the display takes them and the
// results are written, whatever the machine's locale (passed in, so the
// engine stays free of the platform), and work in double precision; results
// are written with the plain double conversion. The one-touch keys read the
// display with the decimal parse, round the operand to single precision,
// compute in the precision each key names and round the result to single
// precision; they write with the plain single conversion.

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::calculators {

// The calculator's registers: the display, the upper line and the hidden
// registers behind them.
struct CalcRegisters {
    std::string display;          // the number being typed, or the last result
    std::string upper = "0+0 =";  // the calculation so far
    std::string prev;             // the left operand, or the running result
    std::string part;             // "1" add, "2" subtract, "3" divide, "4" multiply
    std::string decision = "0";   // "1" once an operator waits for its operand
    int64_t docalc = 0;           // 1 while Equals has something to complete
};

enum class CalcOp { Add, Subtract, Multiply, Divide };

// The conversion of a register's text to a number.
using CalcParse = double (*)(std::string_view);

// The upper line shows each operand as the number the operation read
// ("-00" shows 0); an empty operand shows nothing.
//
// An operator key, on screen or on the keypad. A first press takes the display
// as the left operand; a chained press first completes the pending operation
// (5 + 3 - shows 8) and then waits with the new operator. Arms Equals.
void operatorPress(CalcRegisters &r, CalcOp op, CalcParse parse);

// Equals: completes the pending operation when armed (5 + 3 = gives 8 and the
// upper line "5 + 3 ="); does nothing otherwise.
void equals(CalcRegisters &r, CalcParse parse);

// "Clear Display": empties the display, the upper line and the left operand
// and disarms Equals; the pending operator stays.
void clearDisplay(CalcRegisters &r);

// The keypad's Clear: empties the display, the upper line and the left
// operand and forgets the pending operator.
void keypadClear(CalcRegisters &r);

// What a one-touch key writes.
struct KeyResult {
    std::string display;
    std::string upper;
};

enum class CalcFunction {
    Reciprocal,  // 1/x
    Square,      // x²
    Cube,        // x³
    TenPower,    // 10ˣ
    SquareRoot,  // ²√
    CubeRoot,    // ³√ (the real root: −2 for −8)
    Log,         // log
    Ln,          // ln
    Cos,         // cos, degrees
    Sin,         // sin, degrees
    Tan,         // tan, degrees
    ExpPower,    // eˣ
    Acos,        // acos, degrees
    Asin,        // asin, degrees
    Atan,        // atan, degrees
};

// A function key applied to the display's text.
KeyResult functionKey(CalcFunction f, std::string_view displayText);

enum class CalcConstant { k, g, G, pi, e };

// A constant key: its value and its name in the upper line.
KeyResult constantKey(CalcConstant c);

// The memory row: one stored number (single precision, 0 at the start).
enum class MemoryKey { Clear, Recall, Store, Add };

// MC empties the memory, MS stores the display's number, M+ adds it, MR puts
// the memory into the display. The upper line shows the memory.
KeyResult memoryKey(MemoryKey k, std::string_view displayText, float &memory);

} // namespace velmora::calculators
