// The stored factor tables of every converting kind. Each cell is the one
// operation on the typed value x that gives that grid row's value.

#include "tools/units/engine/quantities.h"

#include "platform/num/num.h"

namespace velmora::units {

namespace {

constexpr Factor M(double k) { return Factor{k, false}; } // x × k
constexpr Factor D(double k) { return Factor{k, true}; }  // x ÷ k

// ---- Length: inches … light years; rows 4 and 9 are the grid's gaps.
constexpr Source kLength[] = {
    {1, {M(1), D(12), D(36), D(63360), M(25.4), M(2.54), M(0.0254), M(2.54e-5), M(1.69788e-13), M(2.68484e-18)}},
    {2, {M(12), M(1), D(3), M(0.000189), M(304.8), M(30.48), M(0.3048), M(0.0003048), M(2.03746e-12), M(3.22181e-17)}},
    {3, {M(36), M(3), M(1), D(1760), M(914.4), M(91.44), M(0.9144), M(0.0009144), M(6.11238e-12), M(9.66532e-17)}},
    {4, {M(63360), M(5280), M(1760), M(1), M(1609340), M(160934), M(1609.34), M(1.60934), M(1.07578e-8), M(1.70111e-13)}},
    {6, {M(0.0393701), M(0.00328084), M(0.00109361), M(6.21373e-7), M(1), M(0.1), M(0.001), M(1e-6), M(6.68458e-15),
         M(1.05702e-19)}},
    {7, {M(0.393701), M(0.0328084), M(0.0109361), M(6.21373e-6), M(10), M(1), M(0.01), M(1e-5), M(6.68458e-14),
         M(1.05702e-18)}},
    {8, {M(39.3701), M(3.28084), M(1.09361), M(0.000621373), M(1000), M(100), M(1), M(0.001), M(6.68458e-12),
         M(1.05702e-16)}},
    {9, {M(39370.1), M(3280.84), M(1093.61), M(0.621373), M(1000000), M(100000), M(1000), M(1), M(6.68458e-9),
         M(1.05702e-13)}},
    {11, {M(5.88969e12), M(4.90807e11), M(1.63602e11), M(9.29561e7), M(1.49598e14), M(1.49598e13), M(1.49598e11),
          M(1.49598e8), M(1), M(1.58129e-5)}},
    {12, {M(3.72462e17), M(3.10385e16), M(1.03462e16), M(5.87852e12), M(9.46053e18), M(9.46053e17), M(9.46053e15),
          M(9.46053e12), M(63239.7), M(1)}},
};
constexpr Quantity kLengthQ{
    {"Inches", "Feet", "Yards", "Miles", "", "Milimeters", "Centimeters", "Meters", "Kilometers", "", "Astron. Unit",
     "Light Year", "", "", ""},
    {0, 1, 2, 3, 5, 6, 7, 8, 10, 11},
    10,
    kLength};

// ---- Time: a month is 730 hours and a year 365.253 days, as the table has it.
constexpr Source kTime[] = {
    {14, {M(1), M(0.001), M(1e-06), M(1e-09), M(1.66667e-11), M(2.77778e-13), M(1.15741e-14), M(1.65344e-15),
          M(3.80518e-16), M(3.16878e-17)}},
    {15, {M(1000), M(1), M(0.001), M(1e-06), M(1.66667e-08), M(2.77778e-10), M(1.15741e-11), M(1.65344e-12),
          M(3.80518e-13), M(3.16878e-14)}},
    {16, {M(1e+06), M(1000), M(1), M(0.001), M(1.66667e-05), M(2.77778e-07), M(1.15741e-08), M(1.65344e-09),
          M(3.80518e-10), M(3.16878e-11)}},
    {17, {M(1e+09), M(1e+06), M(1000), M(1), M(0.0166667), M(0.000277778), M(1.15741e-05), M(1.65344e-06),
          M(3.80518e-07), M(3.16878e-08)}},
    {18, {M(6e+10), M(6e+07), M(60000), M(60), M(1), M(0.0166667), M(0.000694444), M(9.92063e-05), M(2.28311e-05),
          M(1.90127e-06)}},
    {19, {M(3.6e+12), M(3.6e+09), M(3600000), M(3600), M(60), M(1), M(0.0416667), M(0.00595238), M(0.00136986),
          M(0.000114076)}},
    {20, {M(8.64e+13), M(8.64e+10), M(86400000), M(86400), M(1440), M(24), M(1), M(0.142857), M(0.0328767),
          M(0.00273782)}},
    {21, {M(6.048e+14), M(6.048e+11), M(604800000), M(604800), M(10080), M(168), M(7), M(1), M(0.230137),
          M(0.0191648)}},
    {22, {M(2.628e+15), M(2.628e+12), M(2.628e+09), M(2628000), M(43800), M(730), M(30.4167), M(4.34524), M(1),
          M(0.0832755)}},
    {23, {M(3.15579e+16), M(3.15579e+13), M(31557900000), M(31557900), M(525965), M(8766.08), M(365.253),
          M(52.1791), M(12.0083), M(1)}},
};
constexpr Quantity kTimeQ{
    {"Nanoseconds", "Microseconds", "Milliseconds", "Seconds", "Minutes", "Hours", "Days", "Weeks", "Months", "Years",
     "", "", "", "", ""},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    10,
    kTime};

// ---- Mass: troy ounces, pounds, short tons, grams, kilograms; row 3 a gap.
constexpr Source kMass[] = {
    {28, {M(1), M(0.0685715), M(3.42857e-05), M(31.1035), M(0.0311035)}},
    {29, {M(14.5833), M(1), M(0.000499999), M(453.592), M(0.453592)}},
    {30, {M(29166.7), M(2000), M(1), M(907185), M(907.185)}},
    {32, {M(0.0321507), M(0.00220462), M(1.10231e-06), M(1), M(0.001)}},
    {33, {M(32.1507), M(2.20462), M(0.00110231), M(1000), M(1)}},
};
constexpr Quantity kMassQ{
    {"Ounces (Troy)", "Pounds", "Tons (Short)", "", "Grams", "Kilograms", "", "", "", "", "", "", "", "", ""},
    {0, 1, 2, 4, 5},
    5,
    kMass};

// ---- Force.
constexpr Source kForce[] = {
    {63, {M(1), M(100000), M(0.2248)}},
    {64, {M(1e-05), M(1), M(2.248e-06)}},
    {65, {M(4.4482), M(444822), M(1)}},
};
constexpr Quantity kForceQ{{"Newtons", "Dyns", "Pounds", "", "", "", "", "", "", "", "", "", "", "", ""},
                           {0, 1, 2},
                           3,
                           kForce};

// ---- Pressure.
constexpr Source kPressure[] = {
    {66, {M(1), M(1.01325), M(76), M(29.921255), M(101325)}},
    {67, {M(0.98692327), M(1), M(75.006168), M(29.529983), M(100000)}},
    {68, {M(0.013157895), M(0.013332237), M(1), M(0.39370073), M(1333.2237)}},
    {69, {M(0.033421057), M(0.033863887), M(2.5400004), M(1), M(3386.3886)}},
    {70, {M(9.8692327e-06), M(1e-05), M(0.00075006168), M(0.00029529983), M(1)}},
};
constexpr Quantity kPressureQ{
    {"Atmospheres", "Bars", "Cm. of mercury", "In. of mercury", "Pascals", "", "", "", "", "", "", "", "", "", ""},
    {0, 1, 2, 3, 4},
    5,
    kPressure};

// ---- Speed: the mile-per-hour factors are the table's own approximations.
constexpr Source kSpeed[] = {
    {71, {M(1), M(0.016666192), M(5280), M(87.997494), M(1.4666249), M(1.6092982), M(0.026821636), M(0.44702727)}},
    {72, {M(60), M(1), M(316800), M(5280), M(88), M(96.56064), M(1.609344), M(26.8224)}},
    {73, {D(5280), M(3.156574e-06), M(1), M(0.0166667), M(0.0002778), M(0.0003048), M(5.08001e-06), M(8.47e-05)}},
    {74, {M(0.01136396), M(0.00018939394), M(60), M(1), M(0.016666667), M(0.018288), M(0.0003048), M(0.00508)}},
    {75, {M(0.6818376), M(0.011363636), M(3600), M(60), M(1), M(1.09728), M(0.018288), M(0.3048)}},
    {76, {M(0.62138889), M(0.010356187), M(3280.84), M(54.680665), M(0.911344), M(1), M(0.016666667), M(0.27777778)}},
    {77, {M(37.283333), M(0.62137119), M(196848), M(3280.84), M(54.680665), M(60), M(1), M(16.666667)}},
    {78, {M(2.237), M(0.037282272), M(11811), M(196.85039), M(3.28084), M(3.6), M(0.06), M(1)}},
};
constexpr Quantity kSpeedQ{{"Miles/hour", "Miles/minute", "Feet/hour", "Feet/minute", "Feet/second", "Kilometers/hour",
                            "Kilometers/min", "Meters/second", "", "", "", "", "", "", ""},
                           {0, 1, 2, 3, 4, 5, 6, 7},
                           8,
                           kSpeed};

// ---- Volume: US liquid pint, quart and gallon, litre, cubic metre.
constexpr Source kVolume[] = {
    {80, {M(1.0), M(0.5), M(0.125), M(0.47317647), M(0.00047317647)}},
    {81, {M(2.0), M(1.0), M(0.25), M(0.94635295), M(0.00094635295)}},
    {82, {M(8.0), M(4.0), M(1.0), M(3.7854118), M(0.0037854118)}},
    {83, {M(2.1133764), M(1.0566882), M(0.26417205), M(1.0), M(0.001)}},
    {84, {M(2113.3764), M(1056.6882), M(264.17205), M(1000.0), M(1.0)}},
};
constexpr Quantity kVolumeQ{{"Pint", "Quart", "Gallon", "Liter", "Meter Cubed", "", "", "", "", "", "", "", "", "", ""},
                            {0, 1, 2, 3, 4},
                            5,
                            kVolume};

// ---- Energy: 1 BTU = 1055.0559 J, 1 cal = 4.1868 J, 1 Wh = 3600 J. The
// electron-volt cells both ways rest on the exact joules per electron volt.
constexpr double kEv = kJoulesPerElectronVolt;
constexpr Source kEnergy[] = {
    {85, {M(1.0), M(251.99576), M(1055.0559 / kEv), M(1055.0559), M(0.29307107)}},
    {86, {M(0.0039683207), M(1.0), M(4.1868 / kEv), M(4.1868), M(0.001163)}},
    {87, {M(kEv / 1055.0559), M(kEv / 4.1868), M(1.0), M(kEv), M(kEv / 3600.0)}},
    {88, {M(0.00094781712), M(0.2388459), M(1.0 / kEv), M(1.0), M(0.00027777778)}},
    {89, {M(3.4121416), M(859.84523), M(3600.0 / kEv), M(3600.0), M(1.0)}},
};
constexpr Quantity kEnergyQ{
    {"BTU", "Calories", "Electron Volts", "Joules", "Watt-Hours", "", "", "", "", "", "", "", "", "", ""},
    {0, 1, 2, 3, 4},
    5,
    kEnergy};

// ---- The hidden picker's energy set (calorie here is 4.184 J).
constexpr Source kPickerEnergy[] = {
    {35, {M(1), M(4.184), M(0.00116222), M(1.16222e-06)}},
    {36, {M(0.239006), M(1), M(0.000277778), M(2.77778e-07)}},
    {37, {M(860.421), M(3600), M(1), M(0.001)}},
    {38, {M(860421), M(3600000), M(1000), M(1)}},
};
constexpr Quantity kPickerEnergyQ{
    {"Calorie", "Joule", "Watt-hour", "Kilowatt-hour", "", "", "", "", "", "", "", "", "", "", ""},
    {0, 1, 2, 3},
    4,
    kPickerEnergy};

// ---- The hidden picker's speed set.
constexpr Source kPickerSpeed[] = {
    {50, {M(1), M(3.6), M(3.281), M(2.237)}},
    {51, {M(0.277778), M(1), M(0.911389), M(0.621389)}},
    {52, {M(0.304785), M(1.097226), M(1), M(0.681804)}},
    {53, {M(0.447), M(1.6092), M(1.466607), M(1)}},
};
constexpr Quantity kPickerSpeedQ{{"m/s", "km/h", "feet/s", "m/h", "", "", "", "", "", "", "", "", "", "", ""},
                                 {0, 1, 2, 3},
                                 4,
                                 kPickerSpeed};

constexpr const Quantity *kAll[] = {&kLengthQ, &kTimeQ,   &kMassQ,   &kForceQ,       &kPressureQ,
                                    &kSpeedQ,  &kVolumeQ, &kEnergyQ, &kPickerEnergyQ, &kPickerSpeedQ};

} // namespace

std::span<const Quantity *const> quantities()
{
    return kAll;
}

const Quantity *quantityOf(int code, const Source **source)
{
    for (const Quantity *q : kAll)
        for (const Source &s : q->sources)
            if (s.code == code) {
                if (source)
                    *source = &s;
                return q;
            }
    return nullptr;
}

Grid convertQuantity(const Quantity &q, const Source &s, double x)
{
    Grid g;
    for (int r = 0; r < kGridRows; ++r)
        g.name[r] = q.labels[r] ? q.labels[r] : "";
    std::array<double, kMaxUnits> values{};
    for (int i = 0; i < q.units; ++i)
        values[i] = s.to[i].apply(x);
    for (int i = 0; i < q.units; ++i)
        g.value[q.rows[i]] = num::strDouble(values[i]);
    return g;
}

} // namespace velmora::units
