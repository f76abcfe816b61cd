#pragma once
// The conversion grid as data: rows 0 to 14 of two texts each, the unit or
// item name and its value. A converting case fills it from the typed value,
// a reference case from fixed texts; the window copies it into its list.
//
// Values are computed in double precision from the units' defined sizes
// (quantities.h) and shown through the plain double number-to-text form
// (num::strDouble, 15 digits) with no rounding before it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::units {

inline constexpr int kGridRows = 15; // rows 0 to 14; the list's row 15 stays empty

struct Grid {
    std::array<std::string, kGridRows> name;
    std::array<std::string, kGridRows> value;
    bool valueFieldVisible = true; // the coefficient tables hide the value field
};

// The case of a unit code (its decimal text, compared exactly) for the typed
// value x; nullopt when the code has no case and the grid keeps what it showed.
std::optional<Grid> convert(std::string_view code, double x);

// The typed value: the decimal parse of the field's text, 0 for no number.
double typedValue(std::string_view text);

} // namespace velmora::units
