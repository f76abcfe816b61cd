// The unit sizes of every converting kind, each the unit's definition in SI
// units. The order of a kind's units is the order of its grid rows.

#include "tools/units/engine/quantities.h"

#include "platform/num/num.h"

namespace velmora::units {

namespace {

// ---- Definitions the tables share.
constexpr double kInch = 0.0254;          // m
constexpr double kFoot = 0.3048;          // m
constexpr double kYard = 0.9144;          // m
constexpr double kMile = 1609.344;        // m
constexpr double kMinute = 60;            // s
constexpr double kHour = 3600;            // s
constexpr double kDay = 86400;            // s
constexpr double kJulianYear = 365.25 * kDay; // s, the year of the light year
constexpr double kSpeedOfLight = 299792458;  // m/s
constexpr double kPound = 0.45359237;     // kg
constexpr double kPint = 0.473176473e-3;  // m³, US liquid pint
constexpr double kWattHour = 3600;        // J

// ---- Length (m): inches … light years; rows 4 and 9 are the grid's gaps.
constexpr Unit kLength[] = {
    {1, kInch},   {2, kFoot}, {3, kYard}, {4, kMile}, {6, 1e-3}, {7, 1e-2}, {8, 1}, {9, 1e3},
    {11, 149597870700},                   // astronomical unit
    {12, kSpeedOfLight * kJulianYear},    // light year
};
constexpr Quantity kLengthQ{
    {"Inches", "Feet", "Yards", "Miles", "", "Milimeters", "Centimeters", "Meters", "Kilometers", "", "Astron. Unit",
     "Light Year", "", "", ""},
    {0, 1, 2, 3, 5, 6, 7, 8, 10, 11},
    kLength};

// ---- Time (s): a month is a twelfth of the year, so a year is 12 months.
constexpr Unit kTime[] = {
    {14, 1e-9}, {15, 1e-6},    {16, 1e-3},     {17, 1},  {18, kMinute}, {19, kHour}, {20, kDay}, {21, 7 * kDay},
    {22, kJulianYear / 12}, {23, kJulianYear},
};
constexpr Quantity kTimeQ{
    {"Nanoseconds", "Microseconds", "Milliseconds", "Seconds", "Minutes", "Hours", "Days", "Weeks", "Months", "Years",
     "", "", "", "", ""},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    kTime};

// ---- Mass (kg): troy ounces, pounds, short tons, grams, kilograms; row 3 a gap.
constexpr Unit kMass[] = {
    {28, 31.1034768e-3}, {29, kPound}, {30, 2000 * kPound}, {32, 1e-3}, {33, 1},
};
constexpr Quantity kMassQ{
    {"Ounces (Troy)", "Pounds", "Tons (Short)", "", "Grams", "Kilograms", "", "", "", "", "", "", "", "", ""},
    {0, 1, 2, 4, 5},
    kMass};

// ---- Force (N): newton, dyne, pound-force.
constexpr Unit kForce[] = {{63, 1}, {64, 1e-5}, {65, 4.4482216152605}};
constexpr Quantity kForceQ{{"Newtons", "Dyns", "Pounds", "", "", "", "", "", "", "", "", "", "", "", ""},
                           {0, 1, 2},
                           kForce};

// ---- Pressure (Pa): standard atmosphere, bar, conventional cm and inch of mercury, pascal.
constexpr Unit kPressure[] = {
    {66, 101325}, {67, 1e5}, {68, 1333.22387415}, {69, 3386.388640341}, {70, 1},
};
constexpr Quantity kPressureQ{
    {"Atmospheres", "Bars", "Cm. of mercury", "In. of mercury", "Pascals", "", "", "", "", "", "", "", "", "", ""},
    {0, 1, 2, 3, 4},
    kPressure};

// ---- Speed (m/s): a length per time, each from the definitions above.
constexpr Unit kSpeed[] = {
    {71, kMile / kHour}, {72, kMile / kMinute}, {73, kFoot / kHour}, {74, kFoot / kMinute},
    {75, kFoot},         {76, 1e3 / kHour},     {77, 1e3 / kMinute}, {78, 1},
};
constexpr Quantity kSpeedQ{{"Miles/hour", "Miles/minute", "Feet/hour", "Feet/minute", "Feet/second", "Kilometers/hour",
                            "Kilometers/min", "Meters/second", "", "", "", "", "", "", ""},
                           {0, 1, 2, 3, 4, 5, 6, 7},
                           kSpeed};

// ---- Volume (m³): US liquid pint, quart (2 pints) and gallon (8 pints), litre, cubic metre.
constexpr Unit kVolume[] = {{80, kPint}, {81, 2 * kPint}, {82, 8 * kPint}, {83, 1e-3}, {84, 1}};
constexpr Quantity kVolumeQ{{"Pint", "Quart", "Gallon", "Liter", "Meter Cubed", "", "", "", "", "", "", "", "", "", ""},
                            {0, 1, 2, 3, 4},
                            kVolume};

// ---- Energy (J): the international-table BTU and calorie.
constexpr Unit kEnergy[] = {
    {85, 1055.05585262}, {86, 4.1868}, {87, kJoulesPerElectronVolt}, {88, 1}, {89, kWattHour},
};
constexpr Quantity kEnergyQ{
    {"BTU", "Calories", "Electron Volts", "Joules", "Watt-Hours", "", "", "", "", "", "", "", "", "", ""},
    {0, 1, 2, 3, 4},
    kEnergy};

// ---- The hidden picker's energy set (J): its calorie is the thermochemical
// 4.184 J, as all of that set's own factors have it.
constexpr Unit kPickerEnergy[] = {{35, 4.184}, {36, 1}, {37, kWattHour}, {38, 1000 * kWattHour}};
constexpr Quantity kPickerEnergyQ{
    {"Calorie", "Joule", "Watt-hour", "Kilowatt-hour", "", "", "", "", "", "", "", "", "", "", ""},
    {0, 1, 2, 3},
    kPickerEnergy};

// ---- The hidden picker's speed set (m/s); "m/h" is miles per hour.
constexpr Unit kPickerSpeed[] = {{50, 1}, {51, 1e3 / kHour}, {52, kFoot}, {53, kMile / kHour}};
constexpr Quantity kPickerSpeedQ{{"m/s", "km/h", "feet/s", "m/h", "", "", "", "", "", "", "", "", "", "", ""},
                                 {0, 1, 2, 3},
                                 kPickerSpeed};

constexpr const Quantity *kAll[] = {&kLengthQ, &kTimeQ,   &kMassQ,   &kForceQ,        &kPressureQ,
                                    &kSpeedQ,  &kVolumeQ, &kEnergyQ, &kPickerEnergyQ, &kPickerSpeedQ};

} // namespace

std::span<const Quantity *const> quantities()
{
    return kAll;
}

const Quantity *quantityOf(int code, const Unit **unit)
{
    for (const Quantity *q : kAll)
        for (const Unit &u : q->units)
            if (u.code == code) {
                if (unit)
                    *unit = &u;
                return q;
            }
    return nullptr;
}

// The ratio first: a unit into itself is then x × 1, and the factors of the
// two directions are reciprocals to the last bits.
double convertUnit(double x, const Unit &from, const Unit &to)
{
    return x * (from.size / to.size);
}

Grid convertQuantity(const Quantity &q, const Unit &from, double x)
{
    Grid g;
    for (int r = 0; r < kGridRows; ++r)
        g.name[r] = q.labels[r] ? q.labels[r] : "";
    std::array<double, kMaxUnits> values{};
    for (std::size_t i = 0; i < q.units.size(); ++i)
        values[i] = convertUnit(x, from, q.units[i]);
    for (std::size_t i = 0; i < q.units.size(); ++i)
        g.value[q.rows[i]] = num::strDouble(values[i]);
    return g;
}

} // namespace velmora::units
