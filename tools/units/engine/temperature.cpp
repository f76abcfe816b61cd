#include "tools/units/engine/temperature.h"

#include "platform/num/num.h"

namespace velmora::units {

namespace {
constexpr double kCelsiusToFahrenheit = 1.8;
constexpr double kFahrenheitToCelsius = 0.5555555555555556;
constexpr double kFahrenheitOffset = 32.0;
constexpr double kKelvinOffset = 273.15;
} // namespace

Temperatures temperatures(int code, double x)
{
    Temperatures t;
    switch (code) {
    case 90: // °F = (°C × 1.8) + 32,  K = °C + 273.15
        t.celsius = x * 1.0;
        t.fahrenheit = (x * kCelsiusToFahrenheit) + kFahrenheitOffset;
        t.kelvin = x + kKelvinOffset;
        break;
    case 91: // °C = (°F − 32) × 5/9,  K = °C + 273.15
        t.celsius = (x - kFahrenheitOffset) * kFahrenheitToCelsius;
        t.fahrenheit = x * 1.0;
        t.kelvin = ((x - kFahrenheitOffset) * kFahrenheitToCelsius) + kKelvinOffset;
        break;
    case 92: // °C = K − 273.15,  °F = ((K − 273.15) × 1.8) + 32
        t.celsius = x - kKelvinOffset;
        t.fahrenheit = ((x - kKelvinOffset) * kCelsiusToFahrenheit) + kFahrenheitOffset;
        t.kelvin = x * 1.0;
        break;
    default:
        break;
    }
    return t;
}

Grid temperatureGrid(int code, double x)
{
    const Temperatures t = temperatures(code, x);
    Grid g;
    g.name[0] = "Celsius";
    g.name[1] = "Fahrenheit";
    g.name[2] = "Kelvin";
    g.value[0] = num::strDouble(t.celsius);
    g.value[1] = num::strDouble(t.fahrenheit);
    g.value[2] = num::strDouble(t.kelvin);
    return g;
}

} // namespace velmora::units
