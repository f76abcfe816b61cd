#pragma once
// Celsius, Fahrenheit and Kelvin, each from any of the three. Double
// precision, in the fixed order of operations below (it decides the last
// digits): Fahrenheit to Celsius subtracts 32 and then multiplies by the
// double nearest 5/9, nothing divides by 1.8; nothing is clamped at absolute
// zero.

#include "tools/units/engine/grid.h"

namespace velmora::units {

struct Temperatures {
    double celsius = 0, fahrenheit = 0, kelvin = 0;
};

// code 90: x in °C; 91: x in °F; 92: x in K. Other codes give all zero.
Temperatures temperatures(int code, double x);

// The grid of a temperature code ("Celsius", "Fahrenheit", "Kelvin").
Grid temperatureGrid(int code, double x);

} // namespace velmora::units
