#include "tools/units/engine/catalogue.h"

#include <iterator>

namespace velmora::units {

namespace {

constexpr Entry kLength[] = {
    {"Inches", "1"},      {"Feet", "2"},        {"Yards", "3"},  {"Miles", "4"},      {"", ""},
    {"Milimeters", "6"},  {"Centimeters", "7"}, {"Meters", "8"}, {"Kilometers", "9"}, {"", ""},
    {"Astronomical Unit", "11"}, {"Light Years", "12"},
};
constexpr Entry kMass[] = {
    {"Ounces (Troy)", "28"}, {"Pounds", "29"}, {"Tons", "30"}, {"", ""}, {"Grams", "32"}, {"Kilograms", "33"},
};
constexpr Entry kTime[] = {
    {"Nanoseconds", "14"}, {"Microseconds", "15"}, {"Milliseconds", "16"}, {"Seconds", "17"}, {"Minutes", "18"},
    {"Hours", "19"},       {"Days", "20"},         {"Weeks", "21"},        {"Months", "22"},  {"Years", "23"},
};
constexpr Entry kForce[] = {{"Newtons", "63"}, {"Dyns", "64"}, {"Pound Force", "65"}};
constexpr Entry kVolume[] = {
    {"Pint", "80"}, {"Quart", "81"}, {"Gallon", "82"}, {"Liter", "83"}, {"Meter Cubed", "84"},
};
constexpr Entry kEnergy[] = {
    {"BTU", "85"}, {"Calories", "86"}, {"Electron Volts", "87"}, {"Joules", "88"}, {"Watt-Hours", "89"},
};
constexpr Entry kTemperature[] = {{"Celsius", "90"}, {"Fahrenheit", "91"}, {"Kelvin", "92"}};
constexpr Entry kSpeed[] = {
    {"Miles/hour", "71"},      {"Miles/minute", "72"},      {"Feet/hour", "73"},     {"Feet/minute", "74"},
    {"Feet/second", "75"},     {"Kilometers/hour", "76"},   {"Kilometers/minute", "77"}, {"Meters/second", "78"},
};
constexpr Entry kPressure[] = {
    {"Atmospheres", "66"}, {"Bars", "67"}, {"Centimeters of mercury", "68"}, {"Inches of mercury", "69"},
    {"Pascals", "70"},
};
constexpr Entry kConstants[] = {
    {"Abbreviations A-M", "100"}, {"Abbreviations N-Z", "101"}, {"", ""},
    {"Fundamental", "102"},       {"", ""},                     {"Common Greek Letters", "103"},
    {"", ""},                     {"Heat of Fusions", "104"},   {"", ""},
    {"Planets' Mass", "105"},     {"Planets' Radius", "106"},   {"Planets' Distance", "107"},
    {"Orbital Period", "108"},    {"Orbital Velocity", "109"},  {"Escape Velocity", "110"},
    {"", ""},                     {"Math Symbols", "111"},      {"", ""},
    {"Particle Masses", "112"},   {"Particle Charges", "113"},  {"", ""},
    {"Notation", "114"},
};

const Category kCategories[] = {
    {"Length", kLength},   {"Mass", kMass},         {"Time", kTime},
    {"Force", kForce},     {"Volume", kVolume},     {"Energy", kEnergy},
    {"Temperature", kTemperature}, {"Speed", kSpeed}, {"Pressure", kPressure},
    {"", {}},              {"Constants & Data", kConstants, true},
};

constexpr const char *SEP = "-----------------------------"; // 29 hyphens
constexpr const char *kPicker[] = {
    "--------- Select Unit ----------",
    "Inches", "Feet", "Yards", "Miles", SEP, "Milimeters", "Centimeters", "Meters", "Kilometers", SEP,
    "Astronomical Units", "Light Years", SEP,
    "Nanoseconds", "Microseconds", "Milliseconds", "Seconds", "Minutes", "Hours", "Days", "Weeks", "Months", "Years",
    SEP, "Degrees", "Radians", SEP, "Ounces (Troy)", "Pounds", "Tons", SEP, "Grams", "Kilograms", SEP,
    "Calorie", "Joule", "Watt-hour", "Kilowatt-hour", SEP,
    "Planets' Distance (m)", "Planets' Gravity (m/s\u00B2)", "Planets' Mass (kg)", "Planets' Radius (m)",
    "Orbital Period (days)", "Orbital Velocity (m/s)", "Escape Velocity (m/s)", SEP,
    "Speed Conversions", SEP, "m/s", "km/h", "feet/s", "mph", SEP, "Constants", SEP,
    "Static Friction Coefficients", "Kinetic Friction Coefficients", SEP, "Projecile Drag Coefficients", SEP,
    "Scientific Notation Converter",
};
static_assert(std::size(kPicker) == 63);

} // namespace

std::span<const Category> categories()
{
    return kCategories;
}

const Category *categoryNamed(std::string_view name)
{
    for (const Category &c : kCategories)
        if (name == c.name)
            return &c;
    return nullptr;
}

std::string_view codeOfEntry(std::string_view text)
{
    if (text.empty())
        return {};
    for (const Category &c : kCategories)
        for (const Entry &e : c.entries)
            if (text == e.text)
                return e.code;
    return {};
}

std::span<const char *const> pickerRows()
{
    return kPicker;
}

} // namespace velmora::units
