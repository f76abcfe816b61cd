// The unit converter's tables: a typed value converted per kind into the
// texts the grid shows, the reference tables row by row, the catalogue and
// the codes that have no case.

#include "tools/units/engine/catalogue.h"
#include "tools/units/engine/grid.h"
#include "tools/units/engine/quantities.h"
#include "tools/units/engine/reference.h"
#include "tools/units/engine/temperature.h"

#include "platform/num/num.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace velmora;
using namespace velmora::units;

namespace {

Grid grid(std::string_view code, double x)
{
    auto g = convert(code, x);
    EXPECT_TRUE(g.has_value()) << code;
    return g ? *g : Grid{};
}

std::string text(double v)
{
    return num::strDouble(v);
}

// ---- conversions: code, typed value, grid row, the text shown there
struct Cell {
    const char *code;
    double x;
    int row;
    std::string shown;
};

class Conversions : public ::testing::TestWithParam<Cell> {};

TEST_P(Conversions, ShowTheValueInEachUnit)
{
    const Cell &c = GetParam();
    const Grid g = grid(c.code, c.x);
    EXPECT_EQ(g.value[c.row], c.shown) << "code " << c.code << " x " << c.x << " row " << c.row;
}

// Every unit is its defined size: one of each into the SI unit of its kind,
// and the conversions that rounded factors got wrong (5280 ft once showed
// 0.99792 mi, 60 mi/h 87.997494 ft/s, a year 12.0083 months). The expected
// texts are the exact decimal quotients to 15 digits.
INSTANTIATE_TEST_SUITE_P(
    Length, Conversions,
    ::testing::Values(Cell{"2", 5280, 3, "1"}, Cell{"4", 1, 1, "5280"}, Cell{"4", 1, 0, "63360"},
                      Cell{"3", 1, 1, "3"}, Cell{"1", 1, 1, "0.0833333333333333"}, Cell{"1", 1, 7, "0.0254"},
                      Cell{"2", 1, 7, "0.3048"}, Cell{"3", 1, 7, "0.9144"}, Cell{"4", 1, 7, "1609.344"},
                      Cell{"1", 1, 5, "25.4"}, Cell{"8", 1, 0, "39.3700787401575"},
                      Cell{"9", 1, 3, "0.621371192237334"}, Cell{"11", 1, 7, "149597870700"},
                      // a light year is c times the Julian year of 365.25 days
                      Cell{"12", 1, 7, "9.4607304725808e+15"}, Cell{"12", 1, 10, "63241.0770842663"},
                      Cell{"8", 2, 8, "0.002"}, Cell{"7", 1, 5, "10"}, Cell{"8", -3, 6, "-300"}));

INSTANTIATE_TEST_SUITE_P(
    Time, Conversions,
    ::testing::Values(Cell{"23", 1, 8, "12"}, Cell{"22", 12, 9, "1"}, Cell{"23", 1, 6, "365.25"},
                      Cell{"23", 1, 3, "31557600"}, Cell{"22", 1, 6, "30.4375"}, Cell{"22", 1, 9, "0.0833333333333333"},
                      Cell{"21", 1, 6, "7"}, Cell{"20", 1, 7, "0.142857142857143"}, Cell{"20", 1, 5, "24"},
                      Cell{"17", 90, 4, "1.5"}, Cell{"18", 90, 5, "1.5"}, Cell{"14", 1, 9, "3.1688087814029e-17"},
                      Cell{"19", 2.5, 5, "2.5"}));

INSTANTIATE_TEST_SUITE_P(Mass, Conversions,
                         ::testing::Values(Cell{"28", 1, 4, "31.1034768"}, Cell{"29", 1, 5, "0.45359237"},
                                           Cell{"29", 1, 4, "453.59237"}, Cell{"30", 1, 1, "2000"},
                                           Cell{"30", 1, 5, "907.18474"}, Cell{"29", 1, 2, "0.0005"},
                                           Cell{"29", 1, 0, "14.5833333333333"}, Cell{"29", 1, 1, "1"},
                                           Cell{"33", 1, 1, "2.20462262184878"}, Cell{"33", 1, 4, "1000"}));

INSTANTIATE_TEST_SUITE_P(
    ForceAndPressure, Conversions,
    ::testing::Values(Cell{"63", 1, 1, "100000"}, Cell{"64", 1, 0, "1e-05"}, Cell{"65", 1, 0, "4.4482216152605"},
                      Cell{"65", 1, 1, "444822.16152605"}, Cell{"65", 10, 0, "44.482216152605"},
                      Cell{"63", 2, 2, "0.449617886199421"}, Cell{"66", 1, 4, "101325"}, Cell{"67", 1, 4, "100000"},
                      Cell{"68", 1, 4, "1333.22387415"}, Cell{"69", 1, 4, "3386.388640341"},
                      Cell{"66", 1, 1, "1.01325"}, Cell{"66", 1, 2, "75.9999891725611"},
                      Cell{"66", 1, 3, "29.9212555797485"}, Cell{"69", 1, 2, "2.54"},
                      Cell{"70", 1, 0, "9.86923266716013e-06"}, Cell{"70", 1, 1, "1e-05"}));

INSTANTIATE_TEST_SUITE_P(
    Speed, Conversions,
    ::testing::Values(Cell{"71", 60, 1, "1"}, Cell{"71", 60, 4, "88"}, Cell{"72", 1, 0, "60"},
                      Cell{"71", 1, 7, "0.44704"}, Cell{"78", 1, 0, "2.2369362920544"}, Cell{"73", 5280, 0, "1"},
                      Cell{"75", 1, 7, "0.3048"}, Cell{"76", 1, 7, "0.277777777777778"}, Cell{"76", 36, 7, "10"},
                      Cell{"77", 1, 2, "196850.393700787"}, Cell{"74", 60, 4, "1"}, Cell{"78", 1, 5, "3.6"}));

INSTANTIATE_TEST_SUITE_P(
    VolumeAndEnergy, Conversions,
    ::testing::Values(Cell{"80", 2, 1, "1"}, Cell{"80", 2, 2, "0.25"}, Cell{"80", 1, 3, "0.473176473"},
                      Cell{"81", 1, 3, "0.946352946"}, Cell{"82", 1, 3, "3.785411784"}, Cell{"83", 1, 4, "0.001"},
                      Cell{"84", 1, 2, "264.172052358148"}, Cell{"83", 1, 0, "2.11337641886519"},
                      Cell{"85", 1, 3, "1055.05585262"}, Cell{"86", 1, 3, "4.1868"}, Cell{"86", 1000, 3, "4186.8"},
                      Cell{"89", 1, 3, "3600"}, Cell{"87", 1, 3, "1.602176634e-19"},
                      Cell{"85", 1, 1, "251.995761111111"}, Cell{"88", 1, 2, "6.24150907446076e+18"},
                      // a BTU into electron volts, once 0.14 % off, and back
                      Cell{"85", 1, 2, "6.58514067819067e+21"}, Cell{"87", 1e22, 0, "1.51857044347116"},
                      Cell{"88", 2.50, 3, "2.5"}));

INSTANTIATE_TEST_SUITE_P(
    Temperature, Conversions,
    ::testing::Values(Cell{"90", 100, 1, "212"}, Cell{"90", 100, 2, "373.15"}, Cell{"90", 37, 1, text(37 * 1.8 + 32)},
                      Cell{"90", -40, 1, "-40"}, Cell{"90", -40, 2, text(-40 + 273.15)},
                      Cell{"91", 212, 0, "100"}, Cell{"91", 212, 2, "373.15"},
                      Cell{"91", 0, 0, text(-32 * 0.5555555555555556)},
                      Cell{"92", 0, 0, "-273.15"}, Cell{"92", 0, 1, text(-273.15 * 1.8 + 32)},
                      Cell{"92", 300, 0, text(300 - 273.15)}, Cell{"92", 300, 1, text((300 - 273.15) * 1.8 + 32)},
                      Cell{"92", -5, 0, text(-5 - 273.15)}));

INSTANTIATE_TEST_SUITE_P(
    HiddenPicker, Conversions,
    ::testing::Values(Cell{"25", 180, 0, "180"}, Cell{"25", 180, 1, text(180 * 3.141592653589793 / 180)},
                      Cell{"26", 1, 1, "1"}, Cell{"26", 1, 0, "57.2957795130823"},
                      Cell{"36", 3600, 2, "1"}, Cell{"35", 1, 1, "4.184"},
                      Cell{"37", 1, 0, "860.420650095602"}, Cell{"38", 1, 1, "3600000"},
                      Cell{"53", 1, 0, "0.44704"}, Cell{"53", 1, 1, "1.609344"}, Cell{"53", 60, 2, "88"},
                      Cell{"53", 1, 3, "1"}, Cell{"52", 1, 0, "0.3048"}, Cell{"50", 1, 1, "3.6"}, Cell{"62", 1234.5678, 0, "1.23e+3"},
                      Cell{"114", 1234.5678, 0, "1.235e+3"}, Cell{"114", -0.00012346, 0, "-1.235e-4"},
                      Cell{"114", 0, 0, "0e+0"}));

// ---- the shape of every converting kind
TEST(ConversionGrid, NamesAndGapsOfEachKind)
{
    const Grid length = grid("11", 1);
    const char *lengthNames[] = {"Inches",      "Feet",   "Yards",      "Miles", "", "Milimeters",
                                 "Centimeters", "Meters", "Kilometers", "",      "Astron. Unit",
                                 "Light Year",  "",       "",           ""};
    for (int r = 0; r < kGridRows; ++r)
        EXPECT_EQ(length.name[r], lengthNames[r]) << r;
    for (int r : {4, 9, 12, 13, 14})
        EXPECT_EQ(length.value[r], "") << r;

    const Grid mass = grid("32", 1);
    EXPECT_EQ(mass.name[2], "Tons (Short)");
    EXPECT_EQ(mass.name[3], "");
    EXPECT_EQ(mass.value[3], "");
    EXPECT_EQ(mass.value[6], "");

    EXPECT_EQ(grid("65", 1).name[2], "Pounds");
    EXPECT_EQ(grid("68", 1).name[2], "Cm. of mercury");
    EXPECT_EQ(grid("68", 1).name[3], "In. of mercury");
    EXPECT_EQ(grid("77", 1).name[6], "Kilometers/min");
    EXPECT_EQ(grid("53", 1).name[3], "m/h");

    // past each kind's last unit, both columns are empty
    for (auto [code, used] : std::initializer_list<std::pair<const char *, int>>{
             {"63", 3}, {"66", 5}, {"71", 8}, {"80", 5}, {"85", 5}, {"90", 3}, {"14", 10}, {"62", 1}})
        for (int r = used; r < kGridRows; ++r) {
            const Grid g = grid(code, 7);
            EXPECT_EQ(g.name[r], "") << code << " row " << r;
            EXPECT_EQ(g.value[r], "") << code << " row " << r;
        }
}

TEST(ConversionGrid, EverySourceShowsItsValueInItsOwnRow)
{
    for (const Quantity *q : quantities())
        for (std::size_t u = 0; u < q->units.size(); ++u) {
            const int code = q->units[u].code;
            const Grid g = *convert(std::to_string(code), 12.5);
            EXPECT_EQ(g.value[q->rows[u]], "12.5") << "code " << code;
        }
}

// Every pair of units of every kind, there and back: the value computed in
// the second unit, converted back, shows the typed value again.
TEST(ConversionGrid, EveryRoundTripReturnsTheTypedValue)
{
    for (const Quantity *q : quantities())
        for (const Unit &a : q->units)
            for (const Unit &b : q->units)
                for (const char *typed : {"1", "2.5", "12", "60", "5280", "0.001", "123.456", "-7"}) {
                    const double there = convertUnit(num::val(typed), a, b);
                    EXPECT_EQ(text(convertUnit(there, b, a)), typed) << a.code << " to " << b.code << " and back";
                }
}

// The grid shows the same values the round trip starts from.
TEST(ConversionGrid, TheGridShowsTheConvertedValues)
{
    const Unit *feet = nullptr, *miles = nullptr;
    ASSERT_EQ(quantityOf(2, &feet), quantityOf(4, &miles));
    EXPECT_EQ(grid("2", 7).value[3], text(convertUnit(7, *feet, *miles)));
    EXPECT_EQ(quantityOf(5, nullptr), nullptr);
    EXPECT_EQ(quantityOf(90, nullptr), nullptr); // temperatures add an offset
}

TEST(ConversionGrid, ZeroAndNonNumbersConvertZero)
{
    EXPECT_EQ(typedValue(""), 0);
    EXPECT_EQ(typedValue("abc"), 0);
    EXPECT_EQ(typedValue("2.50"), 2.5);
    const Grid g = grid("8", typedValue("abc"));
    for (int r : {0, 1, 2, 3, 5, 6, 7, 8, 10, 11})
        EXPECT_EQ(g.value[r], "0") << r;
}

TEST(ConversionGrid, HugeValuesReachTheTextAsInfinity)
{
    EXPECT_EQ(grid("85", 1e300).value[2], "INF");
    EXPECT_EQ(grid("85", -1e300).value[2], "-INF");
}

TEST(Dispatch, CodesWithoutACaseLeaveTheGrid)
{
    for (const char *code : {"", "0", "5", "10", "13", "24", "27", "31", "34", "39", "40", "46", "48", "49", "54",
                             "55", "56", "59", "61", "79", "93", "99", "115", "01", " 1", "1.0", "1 ", "-1", "abc",
                             "1000000000000"})
        EXPECT_FALSE(convert(code, 1).has_value()) << '"' << code << '"';
}

TEST(Dispatch, EightyThreeCodesHaveACase)
{
    int cases = 0;
    for (int c = 0; c < 200; ++c)
        cases += convert(std::to_string(c), 1).has_value();
    EXPECT_EQ(cases, 83);
}

TEST(Dispatch, OnlyTheCoefficientTablesHideTheValueField)
{
    for (int c = 0; c < 200; ++c) {
        auto g = convert(std::to_string(c), 1);
        if (g) {
            EXPECT_EQ(g->valueFieldVisible, !(c == 57 || c == 58 || c == 60)) << c;
        }
    }
}

// ---- reference tables: every written row, the rest blank
struct TableCase {
    const char *code;
    std::vector<std::pair<std::string, std::string>> rows;
};

class ReferenceTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(ReferenceTables, ShowTheirTextsExactlyWhateverIsTyped)
{
    const TableCase &t = GetParam();
    for (double x : {0.0, 5.0, -1e300}) {
        const Grid g = grid(t.code, x);
        for (int r = 0; r < kGridRows; ++r) {
            const auto expected = r < int(t.rows.size()) ? t.rows[r] : std::pair<std::string, std::string>{};
            EXPECT_EQ(g.name[r], expected.first) << t.code << " row " << r;
            EXPECT_EQ(g.value[r], expected.second) << t.code << " row " << r;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ConstantsAndData, ReferenceTables,
    ::testing::Values(
        TableCase{"100",
                  {{"a", "Acceleration"}, {"A", "Amps"}, {"ATM", "Atmospheres"}, {"c", "Light Speed"},
                   {"C", "Coulombs"}, {"g", "Gravity"}, {"H", "Height"}, {"Hz", "Hertz"}, {"J", "Joules"},
                   {"K", "Kelvin"}, {"Kg", "Kilogram"}, {"L", "Length"}, {"m", "Meters"},
                   {"m/s", "meters/second"}}},
        TableCase{"101", {{"Nm", "Newton-Meter"}}},
        TableCase{"102",
                  {{"\xCF\x80", "3.141592654"}, {"e", "2.718281828"}, {"", ""}, {"g", "9.81"}, {"G", "6.67e-11"},
                   {"k", "9e9"}, {"H", ""}}},
        TableCase{"103",
                  {{"\xCE\xB1", "Alpha"}, {"\xCE\xB2", "Beta"}, {"\xCE\xB4", "Delta"}, {"\xCE\xB5", "Epsilon"},
                   {"\xCE\xB3", "Gamma"}, {"\xCE\xBB", "Lamda"}, {"\xCE\xBC", "Mu"}, {"\xCE\xBD", "Nu"},
                   {"\xCF\x80", "Pi"}, {"\xCF\x81", "Rho"}, {"\xCF\x83", "Sigma"}, {"\xCF\x84", "Tau"},
                   {"\xCF\x88", "Psi"}, {"\xCF\x89", "Omega"}, {"\xCF\x95", "Phi"}}},
        TableCase{"104", {{"Water", "333.5 kJ/Kg"}}},
        TableCase{"111",
                  {{"\xE2\x88\x91", "Sigma"}, {"\xE2\x88\x86", "Delta"}, {"\xE2\x8A\xA5", "Perpindicular"}}},
        TableCase{"112",
                  {{"Electron", "9.10938e-31"}, {"Proton", "1.6726e-27"}, {"Neutron", "1.6749e-27"}, {"", ""},
                   {"Alpha", "6.65e-27"}, {"Beta", "9.10938e-31"}, {"Gamma", "0"}}},
        TableCase{"113",
                  {{"Electron", "-1.60217e-19"}, {"Proton", "1.60217e-19"}, {"Neutron", "0"}, {"", ""},
                   {"Alpha", "2+"}, {"Beta", "1-"}, {"Gamma", "0"}}},
        TableCase{"57",
                  {{"Alum. on Steel", "0.61"}, {"Cop. on Steel", "0.53"}, {"Glass on Glass", "0.94"},
                   {"Ice on Ice", "0.1"}, {"Steel on Steel", "0.74"}, {"Wood on Wood", ".35"}}},
        TableCase{"58",
                  {{"Alum. on Steel", "0.47"}, {"Cop. on Steel", "0.36"}, {"Glass on Glass", "0.4"},
                   {"Ice on Ice", "0.03"}, {"Steel on Steel", "0.57"}, {"Wood on Wood", "0.2"}}},
        TableCase{"60",
                  {{"Airfoil", "0.045"}, {"Bullet", "0.295"}, {"Sphere", "0.4"}, {"Prism", "1.14"},
                   {"Flat Plate", "1.28"}}}));

std::vector<std::pair<std::string, std::string>> bodies(std::vector<std::string> v)
{
    const char *names[] = {"Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 0; i < 9; ++i)
        rows.push_back({names[i], v[i]});
    rows.push_back({"", ""});
    rows.push_back({"Moon", v[9]});
    rows.push_back({"", ""});
    rows.push_back({"Sun", v[10]});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Planets, ReferenceTables,
    ::testing::Values(
        TableCase{"105", bodies({"3.302e23", "48.685e23", "59.736e23", "6.4185e23", "18986e23", "5684.6e23",
                                 "868.32e23", "1024.3e23", "0.15e23", "7.35e22", "1.99e30"})},
        // the Sun's radius in metres, like every other radius
        TableCase{"106", bodies({"2440e3", "6052e3", "6378e3", "3397e3", "71492e3", "60268e3", "25559e3",
                                 "24622e3", "1151e3", "1737.1e3", "6.96e8"})},
        TableCase{"107", bodies({"57.9e9", "108.2e9", "149.6e9", "227.9e9", "778.6e9", "1433.5e9", "2872.5e9",
                                 "4495.1e9", "5870e9", "n/a", "n/a"})},
        TableCase{"108", bodies({"88.0", "224.7", "365.2", "687.0", "4331", "10747", "30589", "59800", "90588",
                                 "27.3", "n/a"})},
        TableCase{"109", bodies({"47900", "35000", "29800", "24100", "13100", "9700", "6800", "5400", "4700",
                                 "1000", "n/a"})},
        // the Sun's escape velocity is √(2GM/R), about 617.7 km/s
        TableCase{"110", bodies({"4300", "10400", "11200", "5000", "59500", "35500", "21300", "23500", "1100",
                                 "2400", "617700"})}));

TEST(Planets, TheSunsEscapeVelocityFollowsFromItsMassAndRadius)
{
    const double g = 6.674e-11, mass = num::val(grid("105", 0).value[12]), radius = num::val(grid("106", 0).value[12]);
    const double escape = num::val(grid("110", 0).value[12]);
    EXPECT_NEAR(escape, std::sqrt(2 * g * mass / radius), 0.001 * escape);
    // and the Earth's row, as a check that the formula fits the table
    const double earth = std::sqrt(2 * g * num::val(grid("105", 0).value[2]) / num::val(grid("106", 0).value[2]));
    EXPECT_NEAR(num::val(grid("110", 0).value[2]), earth, 0.01 * earth);
}

// ---- the catalogue
TEST(Catalogue, CategoriesAndTheirEntries)
{
    const char *names[] = {"Length", "Mass",     "Time", "Force", "Volume", "Energy", "Temperature", "Speed",
                           "Pressure", "", "Constants & Data"};
    ASSERT_EQ(categories().size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_STREQ(categories()[i].name, names[i]);
    EXPECT_EQ(categoryNamed("Length")->entries.size(), 12u);
    EXPECT_EQ(categoryNamed("Constants & Data")->entries.size(), 22u);
    EXPECT_TRUE(categoryNamed("Constants & Data")->hidesValueField);
    EXPECT_TRUE(categoryNamed("")->entries.empty());
    EXPECT_EQ(categoryNamed("Nothing"), nullptr);
    EXPECT_STREQ(categoryNamed("Constants & Data")->entries[21].text, "Notation");
}

TEST(Catalogue, EveryEntrysCodeHasACaseAndItsRowInTheGrid)
{
    for (const Category &c : categories())
        for (std::size_t row = 0; row < c.entries.size(); ++row) {
            const Entry &e = c.entries[row];
            EXPECT_EQ(codeOfEntry(e.text), e.code);
            if (!*e.text)
                continue;
            auto g = convert(e.code, 1);
            ASSERT_TRUE(g.has_value()) << e.text;
            if (c.hidesValueField)
                continue;
            // the unit converted from shows the typed value in its list row
            EXPECT_EQ(g->value[row], "1") << c.name << " row " << row;
            EXPECT_NE(g->name[row], "") << c.name << " row " << row;
        }
    EXPECT_EQ(codeOfEntry("Astronomical Unit"), "11");
    EXPECT_EQ(codeOfEntry("Light Years"), "12");
    EXPECT_EQ(codeOfEntry("Tons"), "30");
    EXPECT_EQ(codeOfEntry("Heat of Fusions"), "104");
    EXPECT_EQ(codeOfEntry(""), "");
    EXPECT_EQ(codeOfEntry("Furlongs"), "");
}

TEST(Catalogue, HiddenPickerRows)
{
    const auto rows = pickerRows();
    ASSERT_EQ(rows.size(), 63u);
    EXPECT_STREQ(rows[0], "--------- Select Unit ----------");
    EXPECT_STREQ(rows[5], "-----------------------------");
    EXPECT_STREQ(rows[11], "Astronomical Units");
    EXPECT_STREQ(rows[41], "Planets' Gravity (m/s\xC2\xB2)");
    EXPECT_STREQ(rows[60], "Projecile Drag Coefficients");
    EXPECT_STREQ(rows[62], "Scientific Notation Converter");
    // a row's index is its code: the picker's conversions agree with its names
    EXPECT_EQ(convert("25", 1)->name[0], "Degrees");
    EXPECT_EQ(convert("35", 1)->name[0], rows[35]);
}

} // namespace
