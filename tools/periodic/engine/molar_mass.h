#pragma once
// The molar-mass calculator: a running total in g/mol of the elements clicked,
// and two conversions with it, grams of an amount in mol (total × mol) and
// mol in a mass in grams (grams ÷ total). All arithmetic in double precision;
// typed amounts are read with num::val (text that is no number reads 0).
// A zero total makes the quotient infinite (or NaN for 0 g): it is shown as
// num::format's fixed "INF" / "NaN", never computed further. A result below 1
// that the mask would show as 0 or with one digit (25 mg of gold, "0.000"
// mol) is written in scientific form, 1.27e-4 (num::formatKeepingDigits).
#include <string>
#include <string_view>
#include <vector>

#include "tools/periodic/engine/element_data.h"

namespace velmora::periodic {

// m = n · M  (n in mol, M in g/mol, m in g), with the mask "0.00" or "0.000"
std::string gramsOfAmount(std::string_view molText, double total, std::string_view mask);
// n = m / M  (m in g, M in g/mol, n in mol), shown with "0.000"
std::string molesInMass(std::string_view gramText, double total);

struct MolarMass {
    double accumulator = 0; // g/mol
    std::vector<std::string> rows;

    // Adds one element; returns the total's text, "1.00794 g/mol".
    std::string add(const ElementRecord& record);
    void clear();
    std::string totalText() const;
};

} // namespace velmora::periodic
